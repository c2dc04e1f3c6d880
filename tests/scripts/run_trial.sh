#!/usr/bin/env bash
# scripts/run's trial started for real, on a virtual screen, with the
# built application and fake device program, the build itself left to a
# stand-in cmake: what it starts has the throwaway profile's environment,
# the bus first of all; Ctrl+C, SIGTERM and SIGHUP, to the script or to its
# process group, end all it started, the application while its screen is
# still there, and remove the profile, SIGINT also
# where it came in ignored; a keyring
# that does not start stops it; two trials at once both run; --help starts
# nothing.
#
#   run_trial.sh SOURCE_DIR APP FAKE
set -euo pipefail
src=$1 app=$2 fake=$3
# shellcheck source=tests/scripts/trial_support.sh
. "$(dirname "$0")/trial_support.sh"
# A build whose application ends at once.
mkdir -p "$tmp/quick/tools"
ln -s "$fake" "$tmp/quick/tools/lirk-fake-device"
printf '#!/bin/sh\necho "application ran, HOME=$HOME"\n' >"$tmp/quick/lirk-desktop"
chmod +x "$tmp/quick/lirk-desktop"

# start NAME BUILD [VAR=VALUE...]: a trial in a session of its own (so its
# process group is its pid), without a screen, with SIGINT not ignored as
# it would be in a background job (unless int_ignored is set); its
# temporary folders under $tmp/t/NAME.
int_ignored=
start() {
  local name=$1 build=$2 reset=(env --default-signal=INT)
  shift 2
  [ -z "$int_ignored" ] || reset=()
  mkdir -p "$tmp/t/$name"
  PATH="$tmp/bin:$PATH" setsid "${reset[@]}" env \
    -u DISPLAY -u WAYLAND_DISPLAY -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_SCAN_ADDRESSES \
    TMPDIR="$tmp/t/$name" LIRK_BUILD_DIR="$build" "$@" \
    bash "$tmp/root/scripts/run" >"$tmp/$name.out" 2>&1 &
  pid=$!
  running+=("$pid")
}

# The signals, each to the script and to its process group, while the
# application runs; SIGINT also to a trial that came in with it ignored,
# as a background job of this script does.
for signal in INT TERM HUP; do
  for target in pid group background; do
    [ $target != background ] || [ $signal = INT ] || continue
    name=$signal-$target
    log=$tmp/$name.out
    int_ignored=
    [ $target != background ] || int_ignored=1
    start "$name" "$tmp/build"
    app_started "$tmp/t/$name" "$pid" "$name"
    sleep 1
    if [ $target = group ]; then kill -s "$signal" -- "-$pid"; else kill -s "$signal" "$pid"; fi
    ended "$pid" 60 || fail "$name: the trial did not end"
    want=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$want" ] || fail "$name: the trial ended with $status, not $want"
    # The application is ended first, with its screen still there: the
    # terminal's Ctrl+C reaches the whole group, the screen among it.
    ! grep -qE 'X11 connection broke|XIO: ' "$log" || fail "$name: the application lost its screen before it was ended"
    all_gone "$name"
    [ -z "$(ls -A "$tmp/t/$name")" ] || fail "$name: temporary files left behind: $(ls -A "$tmp/t/$name")"
    running=()
  done
done

# A keyring that does not start stops the trial before the application.
log=$tmp/keyring.out
mkdir -p "$tmp/nokeyring"
printf '#!/bin/sh\necho "keyring: cannot start" >&2\nexit 1\n' >"$tmp/nokeyring/gnome-keyring-daemon"
chmod +x "$tmp/nokeyring/gnome-keyring-daemon"
start keyring "$tmp/quick" PATH="$tmp/nokeyring:$tmp/bin:$PATH"
ended "$pid" 60 || fail "the trial without a keyring did not end"
[ "$status" -ne 0 ] || fail "the trial without a keyring ended well"
grep -q "keyring.*did not start" "$log" || fail "the trial without a keyring does not say so"
! grep -q 'application ran' "$log" || fail "the application started without the trial's keyring"
[ -z "$(ls -A "$tmp/t/keyring")" ] || fail "the trial without a keyring left $(ls -A "$tmp/t/keyring")"
running=()

# Two trials at once: one builds, the other waits for it, and both run.
rm -f "$tmp/built"
start first "$tmp/quick"
first=$pid
start second "$tmp/quick"
second=$pid
for name in first second; do
  log=$tmp/$name.out
  if [ $name = first ]; then p=$first; else p=$second; fi
  ended "$p" 90 || fail "the $name of two trials at once did not end"
  [ "$status" -eq 0 ] || fail "the $name of two trials at once ended with $status"
  grep -q "application ran, HOME=$tmp/t/$name/" "$log" || fail "the $name of two trials at once did not run in its profile"
  [ -z "$(ls -A "$tmp/t/$name")" ] || fail "the $name of two trials at once left $(ls -A "$tmp/t/$name")"
done
log=$tmp/both.out
cat "$tmp/first.out" "$tmp/second.out" >"$log"
grep -q 'a build is running' "$log" || fail "neither of two trials at once waited for the other's build"
[ "$(grep -c '^cmake --build' "$tmp/built")" -eq 2 ] || fail "two trials at once did not both build"
running=()

# Help starts and builds nothing.
rm -f "$tmp/built"
log=$tmp/help.out
PATH="$tmp/bin:$PATH" bash "$tmp/root/scripts/run" --help >"$log" 2>&1 || fail "--help fails"
grep -q 'scripts/run \[--real-network\]' "$log" || fail "--help prints no usage"
[ ! -e "$tmp/built" ] || fail "--help built: $(cat "$tmp/built")"

echo "scripts/run trials as expected"
