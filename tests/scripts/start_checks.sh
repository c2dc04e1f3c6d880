#!/usr/bin/env bash
# Pieces of the start scripts on their own: the build lock writes nothing
# into a file it finds there, makes a new one, and refuses a planted link,
# FIFO or folder at once, saying why; a run started
# with SIGINT ignored, whose env cannot set it back, goes on with a
# warning; scripts/run, started so, sets it back before it runs anything
# else, and a kill -INT ends it from then on, also while it builds; scripts/handrun --help and -h print its usage and build
# nothing; scripts/setup for a user who is not root, without sudo and with
# a package missing, names it, says that installing needs root and stops.
# It changes nothing outside its own folder: the system tools it stands in
# for keep their change time.
#
#   start_checks.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
log=$tmp/out
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$log" 2>/dev/null; exit 1; }

# lock DIR: the build lock taken in DIR; its status in $status. The bound
# only turns a lock that waits for ever into a failure.
lock() {
  status=0
  timeout 30 bash -c '. "$1/scripts/trial-profile.sh"; trial_build_lock "$2"; echo locked' _ "$src" "$1" >"$log" 2>&1 || status=$?
}
mkdir -p "$tmp/linked" "$tmp/plain"
echo kept >"$tmp/target"
ln -s "$tmp/target" "$tmp/linked/.lirk-build.lock"
lock "$tmp/linked"
[ "$(cat "$tmp/target")" = kept ] || fail "the build lock emptied the file its planted link points at"
[ "$status" -ne 0 ] && ! grep -q '^locked$' "$log" || fail "the build lock goes on through a link"
grep -q 'symbolic link' "$log" || fail "the build lock does not say why it refuses a link"
echo kept >"$tmp/plain/.lirk-build.lock"
lock "$tmp/plain"
grep -q '^locked$' "$log" || fail "the build lock is not taken on a file of its own"
[ "$(cat "$tmp/plain/.lirk-build.lock")" = kept ] || fail "the build lock emptied the file it found"
lock "$tmp/new"
grep -q '^locked$' "$log" && [ -f "$tmp/new/.lirk-build.lock" ] && [ ! -s "$tmp/new/.lirk-build.lock" ] \
  || fail "the build lock is not taken on a new empty file"
# A FIFO would hold the lock's open until a writer came.
for planted in fifo folder; do
  mkdir -p "$tmp/$planted"
  if [ "$planted" = fifo ]; then mkfifo "$tmp/$planted/.lirk-build.lock"; else mkdir "$tmp/$planted/.lirk-build.lock"; fi
  lock "$tmp/$planted"
  [ "$status" -ne 124 ] || fail "the build lock waits on a planted $planted"
  [ "$status" -ne 0 ] && ! grep -q '^locked$' "$log" || fail "the build lock goes on with a planted $planted"
  grep -q 'no regular file' "$log" || fail "the build lock does not say why it refuses a planted $planted"
done

# An env without --default-signal (coreutils before 9.1), for a script
# started with SIGINT ignored, as a background job of a script is.
mkdir -p "$tmp/oldenv"
cat >"$tmp/oldenv/env" <<'EOS'
#!/bin/sh
case $1 in --default-signal*) echo "env: unrecognized option '$1'" >&2; exit 125 ;; esac
exec /usr/bin/env "$@"
EOS
chmod +x "$tmp/oldenv/env"
printf '. "%s/scripts/trial-profile.sh"\ntrial_default_int "$@"\necho went on\n' "$src" >"$tmp/started.sh"
(trap '' INT; PATH="$tmp/oldenv:$PATH" bash "$tmp/started.sh") >"$log" 2>&1 || fail "a start with an old env fails"
grep -q '^went on$' "$log" || fail "a start with an old env does not go on"
[ "$(grep -c 'SIGINT' "$log")" -eq 1 ] || fail "a start with an old env gives no one-line warning"

# scripts/run started as a script's background job is, with SIGINT
# ignored: before it has started itself again with SIGINT at its default it
# runs no program but env (stand-ins note any other that finds SIGINT
# ignored), and from then on a kill -INT to it ends it, at once or, while
# it builds, once the build's step at work has ended. Without a screen its
# first line says how to look at the window. Its setup and cmake only say
# that they ran, the cmake slowly.
mkdir -p "$tmp/run/scripts" "$tmp/early" "$tmp/slow" "$tmp/t"
cp "$src/scripts/run" "$src/scripts/trial-profile.sh" "$tmp/run/scripts/"
printf '#!/bin/sh\necho setup\n' >"$tmp/run/scripts/setup"
printf '#!/bin/sh\necho "cmake $*"\nsleep 2\n' >"$tmp/slow/cmake"
for tool in dirname sed cat grep id mkdir; do
  cat >"$tmp/early/$tool" <<EOS
#!/bin/bash
while read -r key value; do [ "\$key" != SigIgn: ] || break; done </proc/self/status
! (( 0x\$value & 2 )) || echo $tool >>"$tmp/early.ran"
PATH='$PATH' exec $tool "\$@"
EOS
done
chmod +x "$tmp/run/scripts/setup" "$tmp/slow/cmake" "$tmp/early/"*
(trap '' INT; PATH="$tmp/early:$PATH" bash "$tmp/run/scripts/run" --help) >"$log" 2>&1 </dev/null || fail "run --help fails"
grep -q '^ *scripts/run \[--real-network\]' "$log" || fail "run --help prints no usage"
[ ! -e "$tmp/early.ran" ] || fail "run started $(tr '\n' ' ' <"$tmp/early.ran")before it set SIGINT back to its default"

# int_ignored PID: PID still ignores SIGINT.
int_ignored() {
  local key value=0
  while read -r key value; do [ "$key" != SigIgn: ] || break; done 2>/dev/null <"/proc/$1/status" || return 1
  (( 0x$value & 2 ))
}
# is_run PID: PID is the run by now, no longer the test's own fork on its
# way there (a SIGINT to that fork would end the test's shell copy, and its
# trap would take the test's folder with it).
is_run() {
  tr '\0' ' ' 2>/dev/null <"/proc/$1/cmdline" | grep -q "$tmp/run/scripts/run"
}
# gone PID: PID ends within a minute; its status in $status.
gone() {
  local _
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || { status=0; wait "$1" || status=$?; return 0; }
    sleep 0.1
  done
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" || true
  return 1
}
for when in started building; do
  PATH="$tmp/slow:$PATH" env -u DISPLAY -u WAYLAND_DISPLAY -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX \
    TMPDIR="$tmp/t" LIRK_BUILD_DIR="$tmp/runbuild" bash "$tmp/run/scripts/run" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    if [ $when = started ]; then is_run "$pid" && ! int_ignored "$pid" && break; else grep -q '^cmake ' "$log" && break; fi
    sleep 0.05
  done
  kill -INT "$pid" 2>/dev/null || true
  gone "$pid" || fail "a background run given kill -INT once $when did not end"
  [ "$status" -eq 130 ] || fail "a background run given kill -INT once $when ended with $status, not 130"
  [ "$(grep -c '^cmake ' "$log")" -le 1 ] || fail "a background run given kill -INT while it built went on building"
done
head -n 1 "$log" | grep -q "scripts/handrun bash -c 'shot" \
  || fail "the first line of a run without a screen does not say how to look at its window"
[ -z "$(ls -A "$tmp/t")" ] || fail "the background runs left $(ls -A "$tmp/t")"

# scripts/handrun's help, with a setup and a cmake that note that they ran.
mkdir -p "$tmp/root/scripts" "$tmp/bin"
cp "$src/scripts/handrun" "$src/scripts/trial-profile.sh" "$tmp/root/scripts/"
printf '#!/bin/sh\necho "setup" >>"%s/built"\n' "$tmp" >"$tmp/root/scripts/setup"
printf '#!/bin/sh\necho "cmake $*" >>"%s/built"\n' "$tmp" >"$tmp/bin/cmake"
chmod +x "$tmp/root/scripts/setup" "$tmp/bin/cmake"
# The fake cloud member's login, as the fake program serves it.
member_value() { sed -n "/^QString $1()/,/^}/s/.*QStringLiteral(\"\(.*\)\").*/\1/p" "$src/tests/support/handrunservices.cpp"; }
member_login="$(member_value memberEmail) / $(member_value memberPassword)"
[ "$member_login" != " / " ] || fail "the fake cloud member's login is not found"
for option in --help -h; do
  PATH="$tmp/bin:$PATH" LIRK_BUILD_DIR="$tmp/build" timeout 60 bash "$tmp/root/scripts/handrun" "$option" >"$log" 2>&1 \
    </dev/null || fail "handrun $option fails"
  grep -q '^ *scripts/handrun \[DRIVER \[ARGS\.\.\.\]\]$' "$log" || fail "handrun $option prints no usage"
  grep -qF "$member_login" "$log" || fail "handrun $option does not name the cloud member's login $member_login"
  [ ! -e "$tmp/built" ] || fail "handrun $option built: $(cat "$tmp/built")"
  [ ! -e "$tmp/build" ] || fail "handrun $option made its build folder"
done

# scripts/setup as uid 1001 on a PATH without sudo, where dpkg-query finds
# every package but xdotool and apt-get notes that it ran.
mkdir -p "$tmp/nosudo"
# Each tool is a small script of the test's own that runs the system's by
# its full path: a link would let the chmod below change the system's file.
tools=(dirname sed cat)
for tool in "${tools[@]}"; do
  printf '#!/bin/sh\nexec %s "$@"\n' "$(command -v "$tool")" >"$tmp/nosudo/$tool"
done
# ctimes TOOL...: each system tool's change time, to show it was left as it was.
ctimes() { local tool; for tool; do stat -L -c '%n %Z' "$(command -v "$tool")"; done; }
before=$(ctimes "${tools[@]}")
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1001 || echo "uid=1001(user) gid=1001(user)"\n' >"$tmp/nosudo/id"
cat >"$tmp/nosudo/dpkg-query" <<'EOS'
#!/bin/sh
for p; do
  case $p in -*) ;; xdotool) echo "xdotool unknown ok not-installed" ;; *) echo "$p install ok installed" ;; esac
done
EOS
printf '#!/bin/sh\necho "apt-get $*" >>"%s/apt"\n' "$tmp" >"$tmp/nosudo/apt-get"
chmod +x "$tmp/nosudo/"*
! PATH="$tmp/nosudo" command -v sudo >/dev/null || fail "the PATH without sudo has one"
status=0
PATH="$tmp/nosudo" "$BASH" "$src/scripts/setup" >"$log" 2>&1 </dev/null || status=$?
[ "$status" -ne 0 ] || fail "setup without root and sudo ends well with a package missing"
grep -q 'xdotool.*needs root' "$log" || fail "setup without root and sudo does not name the package and say that it needs root"
[ ! -e "$tmp/apt" ] || fail "setup without root and sudo ran $(cat "$tmp/apt")"
[ "$(ctimes "${tools[@]}")" = "$before" ] || fail "the check changed the system's own tools: $before, now $(ctimes "${tools[@]}")"
[ -z "$(find "$tmp" -type l ! -path "$tmp/linked/*")" ] || fail "the check planted links outside its lock case"
echo "start script pieces as expected"
