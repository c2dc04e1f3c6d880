# shellcheck shell=bash
# Sourced by the tests that start scripts/run's trial for real, with src,
# app and fake set: a copy of the scripts beside a setup and a cmake that
# only note that they ran (a cmake at work notes a second one beside it),
# a build folder with the real programs, and how what a trial started is
# found and waited for. At the end, and after a failure, all that is left
# is ended: the trials' process groups, then whatever has its home or
# temporary folder under $tmp.
tmp=$(mktemp -d)
log=$tmp/out
running=()
finish() {
  local pid p var _
  for pid in "${running[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for _ in 1 2 3; do
    sleep 1
    for p in /proc/[0-9]*; do
      while IFS= read -r -d '' var; do
        case $var in "HOME=$tmp/"* | "TMPDIR=$tmp/"*) kill -KILL "${p#/proc/}" 2>/dev/null || true ;; esac
      done 2>/dev/null <"$p/environ" || true
    done
  done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap finish EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$log" 2>/dev/null; exit 1; }

mkdir -p "$tmp/root/scripts" "$tmp/bin" "$tmp/build/tools"
cp "$src/scripts/run" "$src/scripts/trial-profile.sh" "$tmp/root/scripts/"
printf '#!/bin/sh\necho setup >>"%s/built"\n' "$tmp" >"$tmp/root/scripts/setup"
cat >"$tmp/bin/cmake" <<EOS
#!/bin/sh
echo "cmake \$*" >>"$tmp/built"
mkdir "$tmp/cmake.busy" 2>/dev/null || { echo "CMake Error: another cmake works in this build folder" >&2; exit 1; }
sleep 0.5
rmdir "$tmp/cmake.busy"
EOS
chmod +x "$tmp/bin/cmake"
ln -s "$app" "$tmp/build/lirk-desktop"
ln -s "$fake" "$tmp/build/tools/lirk-fake-device"

alive() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# in_profile DIR: "PID NAME" of each process with DIR as its HOME.
in_profile() {
  local p var
  for p in /proc/[0-9]*; do
    while IFS= read -r -d '' var; do
      [ "$var" = "HOME=$1" ] || continue
      echo "${p#/proc/} $(cat "$p/comm" 2>/dev/null)"
      break
    done 2>/dev/null <"$p/environ" || true
  done
}

# with_var NAME=VALUE: the pids of the processes with it in their environment.
with_var() {
  local p var
  for p in /proc/[0-9]*; do
    while IFS= read -r -d '' var; do
      [ "$var" = "$1" ] || continue
      echo "${p#/proc/}"
      break
    done 2>/dev/null <"$p/environ" || true
  done
}

# ended PID SECONDS: PID ends within SECONDS; its status in $status.
ended() {
  local _
  for _ in $(seq $(($2 * 10))); do
    if ! alive "$1"; then
      status=0
      wait "$1" || status=$?
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# app_started TMPDIR PID NAME: waits until the trial PID, whose TMPDIR it
# is, runs its application beside the bus, the keyring, the virtual screen
# and the fake; its profile in $profile, what runs in it in $procs.
app_started() {
  local program _
  profile='' procs=''
  for _ in $(seq 450); do
    profile=$(ls -d "$1"/*/config/PELNOR 2>/dev/null | head -n 1 || true)
    profile=${profile%/config/PELNOR}
    if [ -n "$profile" ]; then
      procs=$(in_profile "$profile")
      ! grep -q ' lirk-desktop$' <<<"$procs" || break
    fi
    alive "$2" || fail "$3: the trial ended before the application started"
    sleep 0.2
  done
  grep -q ' lirk-desktop$' <<<"$procs" || fail "$3: the application did not start"
  for program in dbus-daemon gnome-keyring-d Xvfb lirk-fake-devic; do
    grep -q " $program\$" <<<"$procs" || fail "$3: no $program runs with the profile as its HOME: $procs"
  done
}

# all_gone NAME: nothing of $procs runs, nothing has $profile as its HOME,
# and the profile is gone.
all_gone() {
  local p program left
  while read -r p program; do
    ! alive "$p" || fail "$1: $program ($p) still runs"
  done <<<"$procs"
  left=$(in_profile "$profile")
  [ -z "$left" ] || fail "$1: left running in the profile: $left"
  [ ! -e "$profile" ] || fail "$1: the profile $profile is left behind"
}
