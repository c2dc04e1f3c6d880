#!/usr/bin/env bash
# What scripts/run would start, read from its --print-command, which takes
# the same way as the run: a trial lays its profile out, then stays in a
# loopback-only namespace with its own bus and keyring beside the fake
# device already chosen; the real-network way leaves the namespace, the
# fake and the loopback address list out. Also how the options, the
# variable and a missing screen are read. Nothing is installed, built or
# started here.
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$tmp/out"; echo "--- errors:"; cat "$tmp/err"; exit 1; }
has() { grep -qE -- "$1" "$tmp/out" || fail "$2"; }
lacks() { ! grep -qE -- "$1" "$tmp/out" || fail "$2"; }
said() { grep -qE -- "$1" "$tmp/err" || fail "$2"; }
line_of() {
  local n
  n=$(grep -nE -- "$1" "$tmp/out" | head -n 1 | cut -d: -f1)
  [ -n "$n" ] || fail "nothing printed matches $1"
  echo "$n"
}
before() { [ "$(line_of "$1")" -lt "$(line_of "$2")" ] || fail "$3"; }

# run [VAR=VALUE...] [-u VAR] [-- ARGS...]: scripts/run --print-command on
# a screen, unless DISPLAY is taken away.
run() {
  local screen=(DISPLAY=:99) vars=() unset=() status=0
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    if [ "$1" = -u ]; then unset+=(-u "$2"); screen=(); shift 2; else vars+=("$1"); shift; fi
  done
  [ $# -eq 0 ] || shift
  env -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_IN_DBUS -u LIRK_SCAN_ADDRESSES -u WAYLAND_DISPLAY "${unset[@]}" \
    LIRK_BUILD_DIR="$tmp/build" TMPDIR=/tmp "${screen[@]}" "${vars[@]}" \
    bash "$root/scripts/run" --print-command "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
  return "$status"
}

# The trial, in order: the profile, the namespace, then in it the bus,
# the keyring, the fake and the application.
run -- -style fusion
profile=$(sed -n 's/^mktemp -d //p' "$tmp/out")
[ -n "$profile" ] || fail "the trial makes no throwaway profile"
reexec="(^| )unshare -r?n bash [^ ]*/scripts/run"
has "$reexec" "the trial leaves the loopback-only namespace out"
has "$reexec -style fusion &$" "the trial's run in its namespace loses the application's arguments"
lacks "$reexec.*--print-command" "the trial's run in its namespace would only print again"
has "^env HOME=$profile XDG_CONFIG_HOME=$profile/config .*XDG_RUNTIME_DIR=$profile/run .*unshare" \
  "the namespace does not get the profile's environment"
has "^cat > $profile/config/PELNOR/LIRK\\\\ ZERERIZ.conf <<'EOF'$" "the profile's settings are not shown"
has '^tutorial=false$' "the settings do not skip the intro"
has '^api_rest=http://127\.0\.0\.2:9306/rest$' "the settings do not point at the fakes"
has "^sqlite3 $profile/config/.*lirk_desktop\\.db <<'EOF'$" "the chosen device is not shown"
has "^INSERT INTO Device VALUES .*'127\\.0\\.0\\.2'" "the fake is not the chosen device"
before 'LIRK\\ ZERERIZ.conf' unshare "the settings are written after the trial starts"
has "^dbus-daemon --session --nofork --address=unix:path=$profile/run/bus .*&$" "the trial has no D-Bus session of its own"
has '^gnome-keyring-daemon --foreground .*--unlock <<< [^ ]+ .*&$' "the trial has no unlocked keyring of its own"
has '/tools/lirk-fake-device --address 127\.0\.0\.2 --services --device-type DV468 .*&$' "the trial starts no fake device"
has '^env LIRK_SCAN_ADDRESSES=127\.0\.0\.2 [^ ]*/lirk-desktop -style fusion &$' "the trial's search is not given the fake's address"
lacks '^Xvfb ' "the trial starts a virtual screen beside a real one"
before unshare ^dbus-daemon "the bus starts outside the namespace"
before ^dbus-daemon ^gnome-keyring-daemon "the keyring starts before its bus"
before ^gnome-keyring-daemon /lirk-desktop "the application starts before the keyring"
before /tools/lirk-fake-device /lirk-desktop "the application starts before the fake"
[ ! -e "$tmp/build" ] || fail "printing the commands built something"

run LIRK_TRIAL_DEVICE=DV794
has '/tools/lirk-fake-device .*--device-type DV794' "the fake's model is not the one asked for"
has "INSERT INTO Device VALUES .*'DV794'" "the chosen device's model is not the one asked for"

# The user's own network, by option and by each value of the variable.
for how in --real-network LIRK_REAL_NETWORK=1 LIRK_REAL_NETWORK=true LIRK_REAL_NETWORK=yes; do
  if [ "$how" = --real-network ]; then run -- --real-network; else run "$how"; fi
  lacks 'unshare' "the real-network way ($how) stays in a namespace"
  lacks 'lirk-fake-device|gnome-keyring|dbus-daemon|mktemp' "the real-network way ($how) starts a piece of the trial"
  lacks 'LIRK_SCAN_ADDRESSES=' "the real-network way ($how) gives the search a fixed address list"
  has 'env -u LIRK_SCAN_ADDRESSES .*lirk-desktop$' "the real-network way ($how) keeps an inherited address list"
done
for value in '' 0 false no; do
  run LIRK_REAL_NETWORK="$value"
  has "$reexec" "LIRK_REAL_NETWORK=$value is not a trial"
done
for value in maybe 2 on; do
  status=0
  run LIRK_REAL_NETWORK="$value" || status=$?
  [ "$status" -ne 0 ] || fail "LIRK_REAL_NETWORK=$value goes on"
  [ ! -s "$tmp/out" ] || fail "LIRK_REAL_NETWORK=$value starts something"
  said "LIRK_REAL_NETWORK=$value.*1, true or yes" "LIRK_REAL_NETWORK=$value is not named as a wrong value"
done

# No screen at all.
status=0
run -u DISPLAY -- --real-network || status=$?
[ "$status" -ne 0 ] || fail "the real-network way without a screen goes on"
[ ! -s "$tmp/out" ] || fail "the real-network way without a screen would build or start something"
said 'DISPLAY.*WAYLAND_DISPLAY' "the real-network way without a screen does not name what is missing"
run -u DISPLAY
said 'virtual screen' "the trial without a screen does not say where it runs"
has "^Xvfb .*>$profile/xvfb.log 2>&1 &$" "the trial without a screen starts no virtual screen"
has "^Xvfb .*-nolisten tcp -nolisten unix " "the trial's virtual screen listens beyond its namespace"
before ^Xvfb /lirk-desktop "the application starts before its virtual screen"
[ ! -e "$tmp/build" ] || fail "printing the commands built something"

# Help starts nothing, whatever else is asked.
run -- --help
has '^ *scripts/run \[--real-network\] \[--print-command\] \[--help\]' "--help prints no usage"
lacks 'cmake|unshare|lirk-desktop' "--help prints commands"
echo "scripts/run commands as expected"
