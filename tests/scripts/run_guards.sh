#!/usr/bin/env bash
# scripts/run, scripts/handrun and scripts/test stop before they touch
# anything that is not theirs: LIRK_IN_SANDBOX without the profile and
# token of a run of theirs is refused, and a process with the same HOME
# lives on; a profile folder that cannot be made, or would be relative,
# stops them with nothing made outside their folders; a machine where no
# network namespace can be made stops the trial and the hand run, and the
# suite says so; the hand run makes its log folder only once nothing
# refuses it, so a refused one leaves none. Copies of the scripts run, with
# a stand-in setup and cmake, a mkdir and chmod that refuse every path
# outside this test's folder, and a mktemp that takes back and notes a
# folder it made outside it.
#
#   run_guards.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
standin=
finish() {
  [ -z "$standin" ] || kill -KILL "$standin" 2>/dev/null || true
  rm -rf "$tmp"
}
trap finish EXIT
log=$tmp/out
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$log" 2>/dev/null; exit 1; }

mkdir -p "$tmp/root/scripts" "$tmp/bin" "$tmp/nons"
cp "$src/scripts/run" "$src/scripts/handrun" "$src/scripts/test" "$src/scripts/trial-profile.sh" "$tmp/root/scripts/"
printf '#!/bin/sh\n' >"$tmp/root/scripts/setup"
printf '#!/bin/sh\necho "cmake $*" >>"%s/built"\n' "$tmp" >"$tmp/bin/cmake"
for tool in mkdir chmod; do
  cat >"$tmp/bin/$tool" <<EOF
#!/bin/sh
for a; do
  case \$a in
    -* | [0-7][0-7][0-7]) ;;
    "$tmp"/*) ;;
    *) echo "$tool \$a" >>"$tmp/outside"; echo "$tool: \$a is outside the test's folder" >&2; exit 1 ;;
  esac
done
exec /bin/$tool "\$@"
EOF
done
cat >"$tmp/bin/mktemp" <<EOF
#!/bin/sh
made=\$(/bin/mktemp "\$@") || exit
case \$made in
  "$tmp"/*) echo "\$made" ;;
  *) rm -rf "\$made"; echo "mktemp \$made" >>"$tmp/outside"; echo "mktemp: \$made is outside the test's folder" >&2; exit 1 ;;
esac
EOF
printf '#!/bin/sh\necho "unshare: not permitted" >&2\nexit 1\n' >"$tmp/nons/unshare"
chmod +x "$tmp/root/scripts/setup" "$tmp/bin/"* "$tmp/nons/unshare"

# script NAME [VAR=VALUE...]: the copy of scripts/NAME, without a screen,
# its build in $tmp/build; its status in $status.
script() {
  local name=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_TRIAL_TOKEN -u LIRK_TRIAL_PROFILE \
    -u LIRK_HANDRUN_DIR PATH="$tmp/bin:$PATH" LIRK_BUILD_DIR="$tmp/build" TMPDIR="$tmp/t" "$@" \
    timeout 120 bash "$tmp/root/scripts/$name" >"$log" 2>&1 </dev/null || status=$?
}

# A run that believes it is inside another: a stand-in of the same HOME
# lives, and nothing starts.
home=$tmp/home
mkdir -p "$home/run" "$tmp/other" "$tmp/t"
echo other-token >"$home/.lirk-trial"
cases=(
  "LIRK_IN_SANDBOX=1"
  "LIRK_IN_SANDBOX=1 LIRK_TRIAL_TOKEN=other-token"
  "LIRK_IN_SANDBOX=1 LIRK_TRIAL_TOKEN=mine LIRK_TRIAL_PROFILE=$home"
  "LIRK_IN_SANDBOX=1 LIRK_TRIAL_TOKEN=other-token LIRK_TRIAL_PROFILE=$tmp/other"
)
for name in run handrun test; do
  for vars in "${cases[@]}"; do
    env HOME="$home" sleep 600 &
    standin=$!
    # shellcheck disable=SC2086 # each case's words
    script "$name" HOME="$home" XDG_RUNTIME_DIR="$home/run" LIRK_HANDRUN_DIR="$tmp/hr" $vars
    sleep 0.5
    kill -0 "$standin" 2>/dev/null || fail "$name with $vars ended a process of the same HOME"
    [ "$status" -ne 0 ] || fail "$name with $vars goes on"
    grep -q 'LIRK_IN_SANDBOX is set' "$log" || fail "$name with $vars does not say why it stops"
    kill -KILL "$standin"
    wait "$standin" 2>/dev/null || true
    standin=
    [ "$(ls -A "$home")" = "$(printf '.lirk-trial\nrun')" ] || fail "$name with $vars made $(ls -A "$home")"
    [ -z "$(ls -A "$home/run")" ] || fail "$name with $vars started something in $home/run"
    [ ! -e "$tmp/outside" ] || fail "$name with $vars made $(cat "$tmp/outside")"
  done
done

# No profile folder: mktemp fails, or TMPDIR is relative.
mkdir -p "$tmp/cwd"
for name in run handrun test; do
  for where in /nonexistent relative; do
    cd "$tmp/cwd"
    script "$name" TMPDIR="$where" LIRK_HANDRUN_DIR="$tmp/hr"
    cd "$tmp"
    [ ! -e "$tmp/outside" ] || fail "$name with TMPDIR=$where made $(cat "$tmp/outside")"
    [ "$status" -ne 0 ] || fail "$name with TMPDIR=$where goes on"
    grep -q 'profile.*it stops' "$log" || fail "$name with TMPDIR=$where does not say why it stops"
    [ -z "$(ls -A "$tmp/cwd")" ] || fail "$name with TMPDIR=$where made $(ls -A "$tmp/cwd")"
  done
done

# The hand run's own log folder: none where TMPDIR is refused, nor where
# the run stops at a device model it does not know.
for vars in TMPDIR=/nonexistent TMPDIR=relative "LIRK_HANDRUN_DEVICE=none"; do
  rm -rf "$tmp/t" && mkdir -p "$tmp/t"
  cd "$tmp/cwd"
  # shellcheck disable=SC2086 # each case's words
  script handrun $vars
  cd "$tmp"
  [ "$status" -ne 0 ] || fail "handrun with $vars goes on"
  [ ! -e "$tmp/outside" ] || fail "handrun with $vars made $(cat "$tmp/outside")"
  [ -z "$(ls -A "$tmp/t")" ] || fail "handrun with $vars left $(ls -A "$tmp/t")"
  [ -z "$(ls -A "$tmp/cwd")" ] || fail "handrun with $vars made $(ls -A "$tmp/cwd")"
done

# No network namespace: the trial and the hand run stop before they make a
# profile; the suite says so and runs as it is.
for name in run handrun; do
  rm -rf "$tmp/t" && mkdir -p "$tmp/t"
  script "$name" PATH="$tmp/nons:$tmp/bin:$PATH" LIRK_HANDRUN_DIR="$tmp/hr"
  [ "$status" -ne 0 ] || fail "$name without a network namespace goes on"
  grep -q 'no network namespace can be made.*as root.*user namespaces' "$log" \
    || fail "$name without a network namespace does not say how to allow one"
  [ -z "$(ls -A "$tmp/t")" ] || fail "$name without a network namespace made $(ls -A "$tmp/t")"
done
script test PATH="$tmp/nons:$tmp/bin:$PATH"
grep -q 'no network namespace can be made.*runs as it is' "$log" \
  || fail "the suite without a network namespace does not say that it runs as it is"
echo "scripts stop before touching what is not theirs"
