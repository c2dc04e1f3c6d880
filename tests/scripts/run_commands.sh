#!/usr/bin/env bash
# What scripts/run would start, read from its --print-command, which takes
# the same way as the run: a trial lays its profile out, then stays in a
# loopback-only namespace with its own bus and keyring beside the fake
# device already chosen; the real-network way leaves the namespace, the
# fake and the loopback address list out. The print is a shell script
# that runs as printed: the profile a variable, what runs in the namespace
# the script its shell is given, no empty line. Also how the options, the
# variable and a missing screen are read, and that the trial's programs
# get none of the user's session but the screen. Nothing is installed,
# built or started here.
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
run SESSION_MANAGER=local/host:@/tmp/.ICE-unix/1 XAUTHORITY=/nonexistent/.Xauthority -- -style fusion
bash -n "$tmp/out" || fail "what is printed is no shell script"
lacks '^$' "an empty line is printed"
has '^profile=\$\(mktemp -d /tmp/lirk-trial\.XXXXXX\)$' "the trial makes no throwaway profile in a variable"
[ "$(grep -c 'XXXXXX' "$tmp/out")" -eq 1 ] || fail "the profile's template is used as its folder"
has '^printf .*"\$token" >"\$profile"/\.lirk-trial$' "the profile gets no marker with the run's token"
reexec="^env -i .* unshare -r?n bash -s <<'INSIDE' &$"
has "$reexec" "the trial leaves the loopback-only namespace out"
has '^INSIDE$' "the namespace's script does not end"
inside() { sed -n "/<<'INSIDE' &\$/,/^INSIDE\$/p" "$tmp/out" | grep -qE -- "$1" || fail "$2"; }
outside() { sed "/<<'INSIDE' &\$/,/^INSIDE\$/d" "$tmp/out" | grep -qE -- "$1" || fail "$2"; }
lacks '--print-command' "the trial's run in its namespace would only print again"
has '^env -i HOME="\$profile" XDG_CONFIG_HOME="\$profile"/config .*XDG_RUNTIME_DIR="\$profile"/run .*DISPLAY=:99 .*LIRK_TRIAL_TOKEN="\$token" .*unshare' \
  "the namespace does not get the profile's environment, the screen and the token"
lacks 'SESSION_MANAGER' "the trial hands the user's session manager on"
lacks 'XAUTHORITY' "the trial names an X authority file that does not exist"
has '^cat > "\$profile"/config/PELNOR/LIRK\\ ZERERIZ.conf <<'"'EOF'"'$' "the profile's settings are not shown"
has '^tutorial=false$' "the settings do not skip the intro"
lacks '^width=' "the trial on a real screen fixes the window's size"
has '^api_rest=http://127\.0\.0\.2:9306/rest$' "the settings do not point at the fakes"
has '^sqlite3 "\$profile"/config/.*lirk_desktop\.db <<'"'EOF'"'$' "the chosen device is not shown"
has "^INSERT INTO Device VALUES .*'127\\.0\\.0\\.2'" "the fake is not the chosen device"
outside 'LIRK\\ ZERERIZ.conf' "the settings are written in the namespace"
before 'LIRK\\ ZERERIZ.conf' unshare "the settings are written after the trial starts"
inside '^export DBUS_SESSION_BUS_ADDRESS=unix:path="\$HOME"/run/bus$' "the namespace's script does not export its bus"
inside '^setsid dbus-daemon --session --nofork --address=unix:path="\$HOME"/run/bus .*&$' "the trial has no D-Bus session of its own"
inside '^setsid gnome-keyring-daemon --foreground .*--unlock <<< [^ ]+ .*&$' "the trial has no unlocked keyring of its own"
inside '^setsid [^ ]*/tools/lirk-fake-device --address 127\.0\.0\.2 --services --device-type DV468 .*&$' "the trial starts no fake device"
inside '^env QTWEBENGINE_DISABLE_SANDBOX=1 LIRK_SCAN_ADDRESSES=127\.0\.0\.2 QT_LOGGING_RULES=default\.info=false [^ ]*/lirk-desktop -style fusion &$' \
  "the trial's application is not given the fake's address and the web engine's sandbox off"
lacks '^(setsid )?Xvfb ' "the trial starts a virtual screen beside a real one"
before ^export\ DBUS '^setsid dbus-daemon' "the bus starts before its address is exported"
before '^setsid dbus-daemon' '^setsid gnome-keyring-daemon' "the keyring starts before its bus"
before '^setsid gnome-keyring-daemon' /lirk-desktop "the application starts before the keyring"
before /tools/lirk-fake-device /lirk-desktop "the application starts before the fake"
before '^trial_traps ' '^profile=' "the profile is made before the trial's traps are set"
[ "$(tail -n 1 "$tmp/out")" = trial_wait ] || fail "the trial does not wait for its namespace at the end"
[ ! -e "$tmp/build" ] || fail "printing the commands built something"
touch "$tmp/xauthority"
run XAUTHORITY="$tmp/xauthority"
has "^env -i .* XAUTHORITY=$tmp/xauthority .*unshare" "the trial does not hand on the X authority file"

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

# No screen at all: the trial makes one, of the size its window gets.
run -u DISPLAY -- --real-network
said 'DISPLAY.*WAYLAND_DISPLAY.*would stop' "the real-network way without a screen does not say that it would stop"
has 'env -u LIRK_SCAN_ADDRESSES .*lirk-desktop$' "the real-network way without a screen prints no command"
run -u DISPLAY
said 'virtual screen' "the trial without a screen does not say where it runs"
bash -n "$tmp/out" || fail "what is printed without a screen is no shell script"
lacks '^$' "an empty line is printed without a screen"
lacks 'DISPLAY=:99' "the trial without a screen is given one"
inside "^setsid Xvfb .*-screen 0 1600x1000x24 .*>\"\\\$HOME\"/xvfb.log 2>&1 &$" "the trial without a screen starts no virtual screen"
inside "^setsid Xvfb .*-nolisten tcp -nolisten unix " "the trial's virtual screen listens beyond its namespace"
inside '^export DISPLAY=:\$\(grep .*"\$HOME"/xvfb.log\)$' "the namespace's script does not export the virtual screen"
has '^width=1600$' "the window does not fill the virtual screen"
has '^height=1000$' "the window does not fill the virtual screen"
before '^setsid Xvfb' /lirk-desktop "the application starts before its virtual screen"
[ ! -e "$tmp/build" ] || fail "printing the commands built something"

# Help starts nothing, whatever else is asked.
for how in "-- --help" "LIRK_REAL_NETWORK=maybe -- --help" "-u DISPLAY -- --real-network --help"; do
  # shellcheck disable=SC2086 # the words of each way
  run $how || fail "--help ($how) fails"
  has '^ *scripts/run \[--real-network\] \[--print-command\] \[--help\]' "--help ($how) prints no usage"
  has '^ *LIRK_JOBS ' "--help ($how) does not name LIRK_JOBS, which sets how many jobs build at once"
  lacks 'cmake|unshare|lirk-desktop' "--help ($how) prints commands"
done
echo "scripts/run commands as expected"
