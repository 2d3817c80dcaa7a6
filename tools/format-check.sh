#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what the project's .clang-format makes
# of it, and names the files. `tools/format-check.sh --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "Not formatted as .clang-format says (run tools/format-check.sh --fix):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
