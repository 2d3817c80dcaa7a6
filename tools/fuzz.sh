#!/usr/bin/env bash
# Builds the fuzz targets (clang, optimised, with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each in turn for SECONDS (default 60) on a scratch copy of its seeds in fuzz/corpus,
# so that the runs never grow the repository. Prints runs, runs per second, coverage and
# findings per target; the inputs of any finding are kept in build-fuzz/findings/<target>.
# Exits non-zero when a target found anything. Installs what it needs on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(frame_receiver udp_reassembly tcp_answer tcp_session transfer config_file oldest_file profile service hex modem_answer site_file)

tools/install-deps.sh

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DZELVO_FUZZ=ON -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF -DZELVO_WITH_QT=OFF
cmake --build "$build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
summary=$(printf '%-16s %12s %10s %8s %9s' target runs runs/s cov findings)
for target in "${targets[@]}"; do
    work="$scratch/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    echo "== $target: ${seconds} s"
    status=0
    # A run that takes 10 s is a hang; leaks are findings too (on by default).
    "$build/fuzz/zelvo_fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    cov=$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1 | cut -d' ' -f2)
    found=$(find "$work/artifacts" -type f | wc -l)
    if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then
        found=1 # ended by a sanitizer or a signal without leaving an input
    fi
    if [ "$found" -ne 0 ]; then
        failed+=("$target")
        mkdir -p "$build/findings/$target"
        cp "$work/log" "$build/findings/$target/"
        find "$work/artifacts" -type f -exec cp {} "$build/findings/$target/" \;
        grep -E 'ERROR|SUMMARY|property broken|runtime error' "$work/log" | head -n 20 || true
    fi
    line=$(printf '%-16s %12s %10s %8s %9s' "$target" "${runs:-?}" "${rate:-?}" "${cov:-?}" "$found")
    echo "$line"
    summary+=$'\n'"$line"
done

echo
echo "$summary"
if [ ${#failed[@]} -ne 0 ]; then
    echo "Findings in: ${failed[*]} (inputs and logs in $build/findings)"
    exit 1
fi
