#!/usr/bin/env bash
# Builds Zelvo Program and runs it against the bundled exchange simulator: a mid-size demo
# exchange with every module kind, served on loopback over TCP, and through a modem on a
# pseudo-terminal. From exchange works at once; Data > Exchanges shows a demo site that dials
# the same exchange by modem (technician "Demo", password 1234).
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
       --no-udp --modem --tcp-port 0 >"$run/sim.out" 2>"$run/sim.err" &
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

pty=$(awk '$1 == "pty" { print $2 }' "$run/sim.out")

# A demo site: a customer, a dealer, two numbers and a remote-access key, with the check code
# of exactly these connection data. Site files are Windows-1250, as Windows machines write them.
sites="$run/sites"
mkdir -p "$sites"
if [ ! -f "$sites/Demo.pbx" ]; then
    printf '[Z\xe1kazn\xedk]\r\nJm\xe9no=Hotel U Lesa\r\nUlice=Lesn\xed 12\r\nM\xecsto=Brno\r\nPS\xc8=602 00\r\nEmail=recepce@example.cz\r\n[Dealer]\r\nJm\xe9no=Telefony s.r.o.\r\n[Spojen\xed]\r\n\xc8\xedsla=0601234567;0607654321\r\nPbx=1234/56789\r\nKey=0123456789ABCDEF0123456789ABCDEF\r\nSfc=1148726C\r\n[Memo]\r\nThe exchange is in the cellar.=.\r\n' >"$sites/Demo.pbx"
fi

# The program's settings for the demo: its TCP link and its modem point at the simulator, the
# site directory is on and starts at the demo sites.
settings="$run/zelvo.INI"
if [ ! -f "$settings" ]; then
    printf '[Set]\r\nLang=Eng\r\n[Main]\r\nPBX=1\r\n[Communic]\r\nLocal=1\r\nIP=127.0.0.1\r\n[Technik]\r\nDemo=31323334\r\n' >"$settings"
fi
sed -i "/^IPPort=/d; /^Modem=/d; /^PBXRoot=/d" "$settings"
sed -i "s/^\(\[Communic\]\)\r\?$/\1\r\nIPPort=$port\r\nModem=${pty//\//\\/}:38400,N,8,1\r/" "$settings"
sed -i "s/^\(\[Main\]\)\r\?$/\1\r\nPBXRoot=${sites//\//\\/}\r/" "$settings"

echo "Exchange simulator on 127.0.0.1:$port and by modem on $pty (passwords 4629)." >&2
"$bin/zelvo" --settings "$settings"
