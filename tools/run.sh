#!/usr/bin/env bash
# Builds Zelvo Program and runs it against the bundled exchange simulator: a mid-size demo
# exchange with every module kind, served on loopback over TCP. From exchange works at once.
# Installs what it needs on a fresh Debian 12 machine. Closing the program stops the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF >/dev/null
cmake --build "$build" --target zelvo zelvo-sim

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the program on (set DISPLAY, or run it under xvfb-run -a)." >&2
    exit 1
fi

bin="$build/bin"
sim=$(find "$build" -name zelvo-sim -type f -perm -u+x | head -n 1)
run="$build/run"
mkdir -p "$run"

# The demo exchange, fresh from the factory: 24 internal lines (4 of them system
# telephones), 6 trunks, 2 E&M, 2 GSM and 4 ISDN channels; both passwords 4629.
"$sim" --software 2.20 --factory --internal 24 --system-phones 4 --external 6 --em 2 --gsm 2 --isdn 4 \
       --no-udp --no-pty --tcp-port 0 >"$run/sim.out" 2>"$run/sim.err" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    grep -q '^ready' "$run/sim.out" 2>/dev/null && break
    sleep 0.05
done
port=$(awk '$1 == "tcp" { print $3 }' "$run/sim.out")
if [ -z "$port" ]; then
    echo "The exchange simulator did not start:" >&2
    cat "$run/sim.err" >&2
    exit 1
fi

# The program's settings for the demo: its TCP link points at the simulator.
settings="$run/zelvo.INI"
if [ ! -f "$settings" ]; then
    printf '[Set]\r\nLang=Eng\r\n[Communic]\r\nLocal=1\r\nIP=127.0.0.1\r\n' >"$settings"
fi
sed -i "/^IPPort=/d" "$settings"
sed -i "s/^\(\[Communic\]\)\r\?$/\1\r\nIPPort=$port\r/" "$settings"

echo "Exchange simulator on 127.0.0.1:$port (passwords 4629)." >&2
"$bin/zelvo" --settings "$settings"
