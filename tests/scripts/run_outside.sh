#!/usr/bin/env bash
# What the trial starts keeps off the computer's own system bus: in a mount
# namespace of this test's own, a stand-in system bus listens where the
# computer's would (/run/dbus/system_bus_socket) and notes every
# connection; the trial's bus, keyring, virtual screen, fake and
# application connect to it not once, while a web page still loads in the
# trial (the web engine probe, started where the application is, before
# it), with the sanitizer options given to the run. Where no mount
# namespace can be made it is skipped.
#
#   run_outside.sh SOURCE_DIR APP FAKE PROBE
set -euo pipefail
src=$1 app=$2 fake=$3 probe=$4
if [ -z "${LIRK_TEST_OWN_MOUNTS:-}" ]; then
  unshare -m true 2>/dev/null || { echo "no mount namespace can be made here: skipped"; exit 77; }
  exec env LIRK_TEST_OWN_MOUNTS=1 unshare -m --propagation private bash "$0" "$@"
fi
# shellcheck source=tests/scripts/trial_support.sh
. "$(dirname "$0")/trial_support.sh"
unset LIRK_TEST_OWN_MOUNTS
if [ -d /run/dbus ]; then mount -t tmpfs lirk-test /run/dbus; else mount -t tmpfs lirk-test /run && mkdir /run/dbus; fi

python3 - /run/dbus/system_bus_socket "$tmp/system-bus" <<'EOS' &
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
while True:
    client, _ = server.accept()
    with open(sys.argv[2], "a") as notes:
        notes.write("connection\n")
    client.close()
EOS
listener=$!
# A failure ends the listener too: the cleanup waits for what is left.
trap 'kill "$listener" 2>/dev/null || true; finish' EXIT
for _ in $(seq 100); do [ -S /run/dbus/system_bus_socket ] && break; sleep 0.1; done
[ -S /run/dbus/system_bus_socket ] || fail "the stand-in system bus does not listen"
# The stand-in is heard where no address is given.
python3 -c 'import socket; socket.socket(socket.AF_UNIX).connect("/run/dbus/system_bus_socket")'
for _ in $(seq 100); do [ -s "$tmp/system-bus" ] && break; sleep 0.1; done
[ -s "$tmp/system-bus" ] || fail "the stand-in system bus notes no connection"
rm "$tmp/system-bus"

# The application, after the probe on the fake's TIDAL login page.
rm "$tmp/build/lirk-desktop"
cat >"$tmp/build/lirk-desktop" <<EOS
#!/bin/sh
echo "\${ASAN_OPTIONS-unset} \${UBSAN_OPTIONS-unset} \${LSAN_OPTIONS-unset}" >"$tmp/probe.env"
"$probe" http://127.0.0.2:9301/login >"$tmp/probe.out" 2>&1
echo "probe ended \$?" >>"$tmp/probe.out"
exec "$app" "\$@"
EOS
chmod +x "$tmp/build/lirk-desktop"

# Those of a sanitized suite, or stand-ins that nothing here reads.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  LSAN_OPTIONS=${LSAN_OPTIONS:-detect_leaks=0}
log=$tmp/trial.out
mkdir -p "$tmp/t"
PATH="$tmp/bin:$PATH" setsid env --default-signal=INT env -u DISPLAY -u WAYLAND_DISPLAY -u LIRK_REAL_NETWORK \
  -u LIRK_IN_SANDBOX -u LIRK_SCAN_ADDRESSES TMPDIR="$tmp/t" LIRK_BUILD_DIR="$tmp/build" \
  bash "$tmp/root/scripts/run" >"$log" 2>&1 </dev/null &
pid=$!
running+=("$pid")
app_started "$tmp/t" "$pid" trial
for _ in $(seq 600); do grep -q '^probe ended' "$tmp/probe.out" 2>/dev/null && break; alive "$pid" || break; sleep 0.2; done
log=$tmp/probe.env
[ "$(cat "$log")" = "$ASAN_OPTIONS $UBSAN_OPTIONS $LSAN_OPTIONS" ] || fail "the probe in the trial lacks the sanitizer options"
log=$tmp/probe.out
grep -q '^loaded ok ' "$log" && grep -q '^probe ended 0$' "$log" || fail "the web page did not load in the trial"
# The application's network start: the network bearer plugins, loaded
# with it, ask the system bus at once.
bearer=
for _ in $(seq 300); do
  while read -r p program; do
    [ "$program" = lirk-desktop ] && grep -q bearer "/proc/$p/maps" 2>/dev/null && bearer=1
  done <<<"$(in_profile "$profile")"
  [ -z "$bearer" ] || break
  sleep 0.2
done
[ -n "$bearer" ] || fail "the application loaded no network bearer plugin"
sleep 3
log=$tmp/trial.out
alive "$pid" || fail "the trial ended"
kill -TERM "$pid"
ended "$pid" 60 || fail "the trial did not end"
running=()
kill "$listener"
[ ! -e "$tmp/system-bus" ] || fail "what the trial started reached the system bus $(wc -l <"$tmp/system-bus") times"
echo "the trial keeps off the system bus"
