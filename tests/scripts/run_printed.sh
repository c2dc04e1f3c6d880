#!/usr/bin/env bash
# What scripts/run --print-command prints, run as printed, without a
# screen, with the built application and fake device program: SIGTERM and
# SIGINT to it, and Ctrl+C to its process group, end all it started (by
# pid, and all that has the run's token) and remove the profile, as the
# run does, SIGINT also where a script started it in the background, with
# SIGINT ignored; where mktemp fails, or gives no folder of ours, it stops
# with nothing made and nothing started.
#
#   run_printed.sh SOURCE_DIR APP FAKE
set -euo pipefail
src=$1 app=$2 fake=$3
# shellcheck source=tests/scripts/trial_support.sh
. "$(dirname "$0")/trial_support.sh"

# printed NAME [VAR=VALUE...]: the copy of scripts/run's print, in
# $tmp/NAME.sh, its temporary folders under $tmp/t/NAME.
printed() {
  local name=$1
  shift
  mkdir -p "$tmp/t/$name"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_SCAN_ADDRESSES \
    TMPDIR="$tmp/t/$name" LIRK_BUILD_DIR="$tmp/build" "$@" \
    bash "$tmp/root/scripts/run" --print-command >"$tmp/$name.sh" 2>"$tmp/$name.err" || fail "$name: nothing printed"
}

# run_printed NAME [PATH] [background]: runs it in a session of its own,
# with SIGINT at its default as a terminal's shell starts it, or, in the
# background, ignored, as this script's background jobs have it.
run_printed() {
  local start=(env --default-signal=INT)
  [ "${3:-}" != background ] || start=()
  PATH="${2:-$tmp/bin:$PATH}" setsid "${start[@]}" bash "$tmp/$1.sh" >"$tmp/$1.out" 2>&1 </dev/null &
  pid=$!
  running+=("$pid")
}

for how in TERM-pid INT-pid INT-group INT-background; do
  name=$how signal=${how%-*}
  log=$tmp/$name.out
  printed "$name"
  if [ "${how#*-}" = background ]; then run_printed "$name" "$tmp/bin:$PATH" background; else run_printed "$name"; fi
  app_started "$tmp/t/$name" "$pid" "$name"
  token=$(cat "$profile/.lirk-trial")
  sleep 1
  if [ "${how#*-}" = group ]; then kill -s "$signal" -- "-$pid"; else kill -s "$signal" "$pid"; fi
  ended "$pid" 60 || fail "$name: the printed trial did not end"
  want=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$want" ] || fail "$name: the printed trial ended with $status, not $want"
  all_gone "$name"
  left=$(with_var "LIRK_TRIAL_TOKEN=$token")
  [ -z "$left" ] || fail "$name: left running with the run's token: $left"
  [ -z "$(ls -A "$tmp/t/$name")" ] || fail "$name: temporary files left behind: $(ls -A "$tmp/t/$name")"
  running=()
done

# A mktemp that fails (with a path on its output), and one that gives a
# relative path: the printed trial stops before it writes or starts
# anything. Its namespace, were it reached, only notes that it was.
mkdir -p "$tmp/failing" "$tmp/relative" "$tmp/cwd"
for dir in failing relative; do
  cat >"$tmp/$dir/unshare" <<EOS
#!/bin/sh
case "\$*" in *" true") exit 0 ;; esac
echo "unshare \$*" >>"$tmp/entered"
exit 1
EOS
done
printf '#!/bin/sh\necho "%s/half"\nexit 1\n' "$tmp" >"$tmp/failing/mktemp"
printf '#!/bin/sh\necho half\n' >"$tmp/relative/mktemp"
chmod +x "$tmp/failing/"* "$tmp/relative/"*
for dir in failing relative; do
  log=$tmp/$dir.out
  printed "$dir" PATH="$tmp/$dir:$tmp/bin:$PATH"
  cd "$tmp/cwd"
  run_printed "$dir" "$tmp/$dir:$tmp/bin:$PATH"
  ended "$pid" 60 || fail "the printed trial with a $dir mktemp did not end"
  cd "$tmp"
  [ "$status" -ne 0 ] || fail "the printed trial with a $dir mktemp ended well"
  [ ! -e "$tmp/half" ] && [ -z "$(ls -A "$tmp/cwd")" ] || fail "the printed trial with a $dir mktemp made a profile"
  [ ! -e "$tmp/entered" ] || fail "the printed trial with a $dir mktemp went on: $(cat "$tmp/entered")"
  running=()
done
echo "scripts/run's printed trial runs and ends as the run does"
