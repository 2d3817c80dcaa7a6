#!/usr/bin/env bash
# Pictures of the program under Xvfb: the main window after reading a configuration from the
# simulator, the configuration window, a group's description, the service and site dialogs
# (the modem dialog dialling the simulator's modem); with TOPIC set, that topic's page as well.
# They land in screenshots/. INTERNAL sets the exchange's internal lines; LEVEL=user opens
# the configuration at the user level.
#   [INTERNAL=40] [TOPIC=2] [LEVEL=user] tools/screenshots.sh [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake --build "$build" --target zelvo_screenshots zelvo-sim zelvo_lang >/dev/null
sim=$(find "$build" -name zelvo-sim -type f -perm -u+x | head -n 1)
out=$(mktemp -d)
"$sim" --delay 2 --supervisor-password 4629 --user-password 4629 --internal "${INTERNAL:-24}" --system-phones 4 --external 6 --em 2 --gsm 2 --isdn 4 --no-udp --modem --modem-connect-ms 1500 --tcp-port 0 >"$out/sim.out" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do grep -q '^ready' "$out/sim.out" 2>/dev/null && break; sleep 0.05; done
port=$(awk '$1 == "tcp" { print $3 }' "$out/sim.out")
pty=$(awk '$1 == "pty" { print $2 }' "$out/sim.out")
mkdir -p screenshots
xvfb-run -a -s "-screen 0 1280x900x24" "$build/bin/zelvo_screenshots" --port "$port" --out screenshots \
    --language "${1:-Eng}" --modem "$pty" ${TOPIC:+--topic "$TOPIC"} ${LEVEL:+--$LEVEL}
