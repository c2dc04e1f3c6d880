# shellcheck shell=bash
# Sourced by scripts/run, scripts/handrun and scripts/test: the build, and a
# throwaway profile in which the application finds the fake device program
# already chosen and every outside service pointed at the fake of it that
# the program serves, all on loopback, with a D-Bus session, a keyring and,
# where needed, a screen of its own. Nothing here touches the user's own
# configuration.
#
# A run has two parts: the outer one builds, makes the profile with a
# token of its own in a marker file, and starts the same script again in a
# loopback-only namespace (trial_enter); the inner one goes on only in that
# profile with that token (trial_inside_check). What is left at the end is
# ended by that token, never by a name or by HOME.
#
# With trial_print set (scripts/run --print-command) each step is printed,
# one command a line, in place of being run, so what is printed is what runs.
# The printed script sources this file for what keeps a run safe: it stops
# at the first failure, refuses a profile mktemp did not make, bounds its
# waits and ends all it started, and removes the profile, as a run does.
trial_print=
# What the trial started, in order, ended in reverse by trial_cleanup.
trial_pids=()
# The profile's folder; trial_remove set: trial_cleanup removes it.
trial_dir=
trial_remove=
# The run's token: everything the inner part starts has it in its
# environment, and trial_sweep ends what is left by it.
trial_token=
# The profile's environment (NAME=VALUE), made by trial_home; the inner
# part and all it starts have only this.
trial_env=()
# The namespace command, made by trial_namespace.
trial_ns=()
# Printed in place of the profile's folder and the token, which only a run
# knows: the outer part's shell variables, and in the namespace the home.
trial_mark_dir=@lirk-profile@
trial_mark_token=@lirk-token@
trial_shown_dir='"$profile"'

trial_say() { echo "scripts/${0##*/}: $*" >&2; }

# trial_usage: the script's header, up to its first command.
trial_usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
}

# trial_default_int ARGS...: runs the script again with SIGINT at its
# default when it came in ignored, as in a background job of a script: a
# trap cannot undo that, and Ctrl+C or kill -INT would do nothing. Until
# then a kill -INT is lost, so it reads with builtins alone and starts only
# env (once to ask, once to start again): the first thing a script does, it
# takes a few milliseconds. A script read from standard input or a pipe
# cannot be read again: it says so.
trial_default_int() {
  local key ignored=
  while read -r key ignored; do [ "$key" != SigIgn: ] || break; ignored=; done 2>/dev/null <"/proc/$$/status" || true
  [ -n "$ignored" ] && (( 0x$ignored & 2 )) || return 0
  if [ ! -f "$0" ] || [ "${BASH_SOURCE[-1]}" != "$0" ]; then
    trial_say "started with SIGINT ignored and read from no file, this run cannot start itself again with it at its default: it ignores Ctrl+C and kill -INT; end it with SIGTERM"
    return 0
  fi
  # The option came with coreutils 9.1.
  if ! env --default-signal=INT --version >/dev/null 2>&1; then
    trial_say "this env cannot set SIGINT back to its default (coreutils 9.1 can): started in the background, this run ignores Ctrl+C and kill -INT; end it with SIGTERM"
    return 0
  fi
  exec env --default-signal=INT bash "$0" "$@"
}

trial_quote_one() {
  local a=$1 out='' piece
  while [[ $a == *@lirk-*@* ]]; do
    piece=${a%%@lirk-*}
    [ -z "$piece" ] || out+=$(printf '%q' "$piece")
    a=${a#"$piece"}
    case $a in
      "$trial_mark_dir"*) out+=$trial_shown_dir a=${a#"$trial_mark_dir"} ;;
      "$trial_mark_token"*) out+='"$token"' a=${a#"$trial_mark_token"} ;;
      *) out+=$(printf '%q' "${a:0:1}") a=${a:1} ;;
    esac
  done
  [ -z "$a" ] && [ -n "$out" ] || out+=$(printf '%q' "$a")
  printf '%s' "$out"
}

trial_quote() {
  local a out=
  for a; do out+="${out:+ }$(trial_quote_one "$a")"; done
  printf '%s' "$out"
}

# step CMD...: runs CMD, or prints it.
step() {
  if [ -n "$trial_print" ]; then trial_quote "$@"; echo; else "$@"; fi
}

# trial_write FILE: writes standard input to FILE, or prints that.
trial_write() {
  if [ -z "$trial_print" ]; then cat >"$1"; return; fi
  printf 'cat > %s <<'"'"'EOF'"'"'\n' "$(trial_quote "$1")"
  cat
  echo EOF
}

# trial_feed CMD...: runs CMD with standard input, or prints both.
trial_feed() {
  if [ -z "$trial_print" ]; then "$@"; return; fi
  printf '%s <<'"'"'EOF'"'"'\n' "$(trial_quote "$@")"
  cat
  echo EOF
}

trial_exec_in() {
  local input=$1
  shift
  if [ -n "$input" ]; then exec "$@" <<<"$input"; else exec "$@"; fi
}

# trial_start [--apart] [--in TEXT | --stdin] [--log FILE] CMD...: starts
# CMD beside the script (TEXT its input, or the script's own, else none;
# FILE its output) and adds it to trial_pids, or prints it. --apart puts
# it in a session of its own, for what the application needs: a Ctrl+C at
# the terminal then reaches the scripts alone, which end the application
# first: a screen that ended with the Ctrl+C would take the application
# down on a broken X connection before its close.
trial_start() {
  local input='' log='' stdin='' apart=''
  while :; do
    case $1 in
      --apart) apart=1; shift ;;
      --in) input=$2; shift 2 ;;
      --stdin) stdin=1; shift ;;
      --log) log=$2; shift 2 ;;
      *) break ;;
    esac
  done
  [ -z "$apart" ] || set -- setsid "$@"
  if [ -n "$trial_print" ]; then
    trial_quote "$@"
    [ -z "$input" ] || printf ' <<< %q' "$input"
    [ -z "$log" ] || printf ' >%s 2>&1' "$(trial_quote "$log")"
    echo ' &'
    echo 'trial_pids+=("$!")'
    return
  fi
  if [ -n "$stdin" ]; then
    trial_exec_in "" "$@" <&0 &
  elif [ -n "$log" ]; then
    trial_exec_in "$input" "$@" >"$log" 2>&1 &
  else
    trial_exec_in "$input" "$@" &
  fi
  trial_pids+=($!)
}

# trial_until WHAT CMD...: waits until CMD succeeds while the last started
# program runs; else says that WHAT did not start and fails.
trial_until() {
  local what=$1 pid='' _
  shift
  if [ -n "$trial_print" ]; then
    echo "trial_until $(trial_quote "$what" "$@")"
    return 0
  fi
  [ ${#trial_pids[@]} -eq 0 ] || pid=${trial_pids[-1]}
  for _ in $(seq 300); do
    "$@" >/dev/null 2>&1 && return 0
    trial_alive "$pid" || break
    sleep 0.1
  done
  trial_say "$what did not start; the trial stops"
  return 1
}

# trial_alive PID: PID runs (a zombie has ended).
trial_alive() {
  local stat
  [ -n "$1" ] && read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# trial_end PID [SECONDS]: ends PID, by force after SECONDS (10).
trial_end() {
  local tries=$(( ${2:-10} * 10 )) _
  if kill -TERM "$1" 2>/dev/null; then
    for _ in $(seq "$tries"); do trial_alive "$1" || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
  fi
  wait "$1" 2>/dev/null || true
}

# trial_sweep TOKEN: ends what is left with the run's TOKEN in its
# environment: the services the trial's D-Bus session started on demand
# (the accessibility bus, dconf), what a hand run's driver left.
trial_sweep() {
  local marker="LIRK_TRIAL_TOKEN=$1" p pid var left signal=TERM round
  for round in $(seq 50); do
    [ "$round" -lt 40 ] || signal=KILL
    left=
    for p in /proc/[0-9]*; do
      pid=${p#/proc/}
      [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
      while IFS= read -r -d '' var; do
        [ "$var" = "$marker" ] || continue
        kill -"$signal" "$pid" 2>/dev/null && left=1
        break
      done 2>/dev/null <"$p/environ" || true
    done
    [ -n "$left" ] || return 0
    sleep 0.1
  done
}

# trial_cleanup [SECONDS]: ends what the trial started (each given SECONDS
# to end) and whatever else has its token, then removes the profile.
trial_cleanup() {
  trap '' INT TERM HUP
  local i
  for ((i = ${#trial_pids[@]} - 1; i >= 0; i--)); do trial_end "${trial_pids[i]}" "${1:-10}"; done
  trial_pids=()
  [ -z "$trial_token" ] || trial_sweep "$trial_token"
  [ -z "$trial_remove" ] || [ -z "$trial_dir" ] || rm -rf "$trial_dir"
}

# trial_stop SIGNAL-NUMBER [SECONDS]: cleans up and exits as ended by it.
trial_stop() {
  trial_cleanup "${2:-10}"
  trap - EXIT
  exit $((128 + $1))
}

# trial_traps [SECONDS]: cleanup at the end, and on Ctrl+C, SIGTERM or the
# terminal's SIGHUP.
trial_traps() {
  if [ -n "$trial_print" ]; then echo "trial_traps${1:+ $1}"; return 0; fi
  trial_grace=${1:-10}
  trap 'trial_cleanup "$trial_grace"' EXIT
  trap 'trial_stop 2 "$trial_grace"' INT
  trap 'trial_stop 15 "$trial_grace"' TERM
  trap 'trial_stop 1 "$trial_grace"' HUP
}

# trial_wait [PID]: waits for PID (the last one) that trial_start started,
# and exits with its status.
trial_wait() {
  local status=0 pid left=()
  if [ -n "$trial_print" ]; then echo trial_wait; return; fi
  [ $# -gt 0 ] || set -- "${trial_pids[-1]}"
  wait "$1" || status=$?
  for pid in "${trial_pids[@]}"; do [ "$pid" = "$1" ] || left+=("$pid"); done
  trial_pids=("${left[@]}")
  exit "$status"
}

# trial_build_lock DIR: one build at a time in a build folder, whichever of
# scripts/run, scripts/handrun and scripts/test runs it; a second waits.
trial_build_lock() {
  local lock=$1/.lirk-build.lock
  if [ -n "$trial_print" ]; then echo "trial_build_lock $(trial_quote "$1")"; return; fi
  mkdir -p "$1"
  # Made only where nothing is: noclobber creates it exclusively, through no link.
  [ -e "$lock" ] || [ -L "$lock" ] || (set -C; : >"$lock") 2>/dev/null || true
  trial_lock_file "$lock"
  # Opened to read and write: that writes nothing into the file and does
  # not wait on a FIFO put there since the check, which looks at what was
  # opened again.
  { exec 9<>"$lock"; } 2>/dev/null || { trial_say "$lock cannot be opened for the build lock; it stops"; exit 1; }
  trial_lock_file "$lock" opened
  flock -n 9 && return
  trial_say "a build is running in $1 (another scripts/run, scripts/handrun or scripts/test); waiting for it to end"
  flock 9
}

# trial_lock_file LOCK [opened]: stops, saying why, unless LOCK is a
# regular file and no link (and, opened, fd 9 is that file). A FIFO there
# would hold the open until a writer came, for ever.
trial_lock_file() {
  local kind
  if [ -L "$1" ]; then
    trial_say "$1 is a symbolic link, which the build lock does not follow; it stops"
    exit 1
  fi
  if [ -f "$1" ] && { [ $# -lt 2 ] || { [ -f /dev/fd/9 ] && [ /dev/fd/9 -ef "$1" ]; }; }; then return 0; fi
  kind=$(stat -c %F "$1" 2>/dev/null) || kind=gone
  trial_say "$1 is no regular file ($kind): the build lock uses only a file of its own; it stops (remove it to go on)"
  exit 1
}

# trial_configured DIR CMAKE-OPTION...: DIR's build is set up, with each
# -DNAME=VALUE in its cache.
trial_configured() {
  local dir=$1 option name line
  shift
  [ -f "$dir/CMakeCache.txt" ] && { [ -f "$dir/build.ninja" ] || [ -f "$dir/Makefile" ]; } || return 1
  for option; do
    name=${option#-D}
    name=${name%%=*}
    line=$(grep -m 1 "^$name:" "$dir/CMakeCache.txt") && [ "${line#*=}" = "${option#*=}" ] || return 1
  done
}

# trial_build DIR [TARGET...] [-- CMAKE-OPTION...]: installs what is missing,
# sets the build up where it is new or lacks an option, and builds TARGET
# (everything without one), under the build lock.
trial_build() {
  local dir=$1 targets=() options=() generator=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do targets+=(--target "$1"); shift; done
  [ $# -eq 0 ] || shift
  options=("$@")
  trial_build_lock "$dir"
  step bash "$root/scripts/setup"
  if ! trial_configured "$dir" "${options[@]}"; then
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    step cmake -S "$root" -B "$dir" "${generator[@]}" "${options[@]}" --log-level=WARNING
  fi
  step cmake --build "$dir" -j"${LIRK_JOBS:-$(nproc)}" "${targets[@]}"
  if [ -n "$trial_print" ]; then echo 'exec 9>&-'; else exec 9>&-; fi
}

# trial_namespace [--or-none]: the loopback-only namespace's command in
# trial_ns, or a stop where none can be made: without one nothing keeps the
# run on loopback. With --or-none (the test suite, whose tests reach only
# their loopback fakes) it says so and goes on with an empty trial_ns.
trial_namespace() {
  if [ "$(id -u)" -eq 0 ]; then trial_ns=(unshare -n); else trial_ns=(unshare -rn); fi
  if [ -n "$trial_print" ]; then echo "trial_namespace${1:+ $1}"; return 0; fi
  "${trial_ns[@]}" true 2>/dev/null && return 0
  if [ "${1:-}" = --or-none ]; then
    trial_say "no network namespace can be made here (as root, or where unprivileged user namespaces are allowed, it can): the suite runs as it is, its tests reaching only their loopback fakes"
    trial_ns=()
    return 0
  fi
  trial_say "no network namespace can be made here, and without one nothing keeps the run on loopback: it stops. Run it as root, or where unprivileged user namespaces are allowed (on Debian: sysctl kernel.unprivileged_userns_clone=1)"
  exit 1
}

# trial_pass NAME...: each NAME that is set goes into trial_env as it is.
trial_pass() {
  local name
  for name; do [ -z "${!name+x}" ] || trial_env+=("$name=${!name}"); done
}

# trial_made DIR: DIR, which mktemp gave, becomes the profile that
# trial_cleanup removes; anything mktemp did not just make for us, empty or
# relative among them, stops the run.
trial_made() {
  if [ "${1#/}" = "$1" ] || [ ! -d "$1" ] || [ -L "$1" ] || [ ! -O "$1" ] || [ -n "$(ls -A "$1")" ]; then
    trial_say "mktemp gave \"$1\", which is no new folder of ours with an absolute path; it stops"
    exit 1
  fi
  trial_dir=$1 trial_remove=1
}

# trial_home NAME: the profile, a new folder NAME.XXXXXX in TMPDIR that
# trial_cleanup removes, with the run's token in its marker, its home,
# configuration, data, runtime and temporary folders, and trial_env, the
# environment the inner part gets: that of the profile, the path, the
# locale, the log rules (QT_LOGGING_RULES), the sanitizer options (a
# sanitized build run without them reports Qt's own leaks and fails) and
# what the user's own session needs to reach its screen: the X authority
# file lives in the real home, a Wayland socket in the real runtime folder. Its system bus address
# names a socket in the profile where no bus listens: what runs in the
# namespace keeps off the host's system bus (the network bearer plugins
# and the keyring call it).
trial_home() {
  local dir xauth=${XAUTHORITY:-${HOME:-}/.Xauthority} wayland=${WAYLAND_DISPLAY:-}
  local template=${TMPDIR:-/tmp}/$1.XXXXXX
  if [ "${template#/}" = "$template" ]; then
    trial_say "TMPDIR ($TMPDIR) is a relative path: the profile must have an absolute one; it stops"
    exit 1
  fi
  if [ -n "$trial_print" ]; then
    echo "profile=\$(mktemp -d $(trial_quote "$template"))"
    echo 'trial_made "$profile"'
    echo 'token=$(cat /proc/sys/kernel/random/uuid)'
    echo 'trial_token=$token'
    echo "printf '%s\\n' \"\$token\" >\"\$profile\"/.lirk-trial"
    dir=$trial_mark_dir trial_token=$trial_mark_token
    trial_dir=$dir trial_remove=1
  else
    dir=$(mktemp -d "$template") || { trial_say "no profile folder can be made in ${TMPDIR:-/tmp}; it stops"; exit 1; }
    trial_made "$dir"
    trial_token=$(cat /proc/sys/kernel/random/uuid)
    printf '%s\n' "$trial_token" >"$dir/.lirk-trial"
  fi
  trial_env=(HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
    XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/run" TMPDIR="$dir/tmp"
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/run/no-system-bus")
  # shellcheck disable=SC2046 # each locale variable is a name of its own
  trial_pass PATH LANG LANGUAGE $(compgen -v LC_ || true) DISPLAY QT_LOGGING_RULES \
    ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
  [ ! -f "$xauth" ] || trial_env+=(XAUTHORITY="$xauth")
  if [ -n "$wayland" ] && [ "${wayland#/}" = "$wayland" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
    trial_env+=(WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$wayland")
  elif [ -n "$wayland" ]; then
    trial_env+=(WAYLAND_DISPLAY="$wayland")
  fi
  step mkdir -p "$dir/config/PELNOR" "$dir/data" "$dir/run" "$dir/tmp"
  step chmod 700 "$dir/run"
}

# trial_enter SCRIPT [ARGS...]: runs SCRIPT again in the namespace, with
# only trial_env, the profile and the token, and exits as it does; printed,
# it is the namespace's shell, whose script the caller prints before
# trial_entered.
trial_enter() {
  local cmd=(env -i "${trial_env[@]}" LIRK_IN_SANDBOX=1 LIRK_TRIAL_PROFILE="$trial_dir"
    LIRK_TRIAL_TOKEN="$trial_token" "${trial_ns[@]}" bash)
  if [ -n "$trial_print" ]; then
    echo "$(trial_quote "${cmd[@]}") -s <<'INSIDE' &"
    trial_shown_dir='"$HOME"'
    export "${trial_env[@]}"
    trial_print_head inside
    echo trial_inside_check
    return
  fi
  trial_start --stdin "${cmd[@]}" "$@"
  trial_wait
}

trial_entered() {
  echo INSIDE
  trial_shown_dir='"$profile"'
  echo 'trial_pids+=("$!")'
  trial_wait
}

# trial_print_head started|inside: the first lines of a printed shell: it
# stops at the first failure, and has this file's functions. The script a
# user starts then sets SIGINT back to its default where it came in
# ignored, as the run does; the namespace's shell, read from its standard
# input, is ended by that script.
trial_print_head() {
  echo 'set -euo pipefail'
  echo ". $(trial_quote "$root/scripts/trial-profile.sh")"
  [ "$1" != started ] || echo 'trial_default_int "$@"'
}

# trial_inside_check: the inner part goes on only in the profile its outer
# part made, with that run's token; anything else, such as LIRK_IN_SANDBOX
# left set in a shell or handed to a hand run's driver, stops here before
# it starts or ends anything.
trial_inside_check() {
  local why= mark=
  if [ -z "${LIRK_TRIAL_TOKEN:-}" ] || [ -z "${LIRK_TRIAL_PROFILE:-}" ]; then
    why="no run handed it a profile and a token"
  elif [ "${HOME:-}" != "$LIRK_TRIAL_PROFILE" ]; then
    why="HOME is not the profile $LIRK_TRIAL_PROFILE"
  elif [ "${HOME#/}" = "$HOME" ] || [ ! -d "$HOME" ] || [ -L "$HOME" ] || [ ! -O "$HOME" ] \
    || [ -L "$HOME/.lirk-trial" ] || ! read -r mark 2>/dev/null <"$HOME/.lirk-trial" \
    || [ "$mark" != "$LIRK_TRIAL_TOKEN" ]; then
    why="the profile $HOME holds no marker with its token"
  fi
  if [ -n "$why" ]; then
    trial_say "LIRK_IN_SANDBOX is set, but $why: this is no inside of a run of it, so it stops and touches nothing (unset LIRK_IN_SANDBOX to start one)"
    exit 2
  fi
  unset LIRK_IN_SANDBOX LIRK_TRIAL_PROFILE
  trial_dir=$HOME trial_token=$LIRK_TRIAL_TOKEN
}

# trial_settings [WIDTH HEIGHT]: the application's settings, with the
# intro done and every base at the fakes (or a closed loopback port); with
# a size, the window's (without one it is maximised, which a screen with no
# window manager ignores).
trial_settings() {
  local closed=http://127.0.0.1:9
  local tidal=http://127.0.0.2:9301
  # The Bugs fake.
  local services=http://127.0.0.2:9302
  # The Qobuz fake, whose member session the device holds.
  local qobuz=http://127.0.0.2:9303
  # The maker's cloud with a sample member (the program prints its login);
  # its beta host is the same server below "/beta", the member API at its root.
  local cloud=http://127.0.0.2:9304
  # The iTunes podcast search and the maker's REST catalogue (radio, podcast).
  local itunes=http://127.0.0.2:9305
  local rest=http://127.0.0.2:9306
  # The video search service the LirkTube search asks.
  local newpipe=http://127.0.0.2:9307
  # The YouTube channel pages the channel page crawls, and their pictures.
  local youtube=http://127.0.0.2:9308
  local size=
  [ $# -lt 2 ] || size="
width=$1
height=$2"
  trial_write "$trial_dir/config/PELNOR/LIRK ZERERIZ.conf" <<EOF
[settings]
tutorial=false$size
[endpoints]
port=9283
port_db=9286
port_img=8192
api_legacyV3_beta=$cloud/beta/legacy/v3
api_legacyV3=$cloud/legacy/v3
api_legacyMod_beta=$cloud/beta/legacy/mod
api_legacyMod=$cloud/legacy/mod
api_rest=$rest/rest
api_itunesSearch=$itunes/search
api_newpipe=$newpipe
tidal_api=$tidal/api1/v1
tidal_loginUrl=$tidal/login
tidal_authUrl=$tidal/auth/v1
tidal_api2=$tidal/api2/v1
redirectUrl=$tidal/service/application/login
tidal_imageUrl=$tidal/images/
qobuz_api=$qobuz/api.json/0.2
bugs_secureUrl=$services
bugs_redirectUrl=$services/service/application/login?app=bugs/callback
bugs_api=$services/open
api_suggestion=http://127.0.0.2:9310
youtube_watchUrl=$closed/watch?v=
youtube_siteUrl=$youtube
youtube_thumbnailUrl=$youtube
EOF
}

# trial_device TYPE: the fake as the chosen device; its token is in clear,
# as a row written before the credential store was used, and moves into
# the store.
trial_device() {
  case $1 in DV237|DV468|DV689|DV794) ;; *) echo "device model: DV237, DV468, DV689 or DV794" >&2; return 2 ;; esac
  local data_folder
  data_folder=$(trial_data_folder)
  step mkdir -p "$data_folder"
  trial_feed sqlite3 "$data_folder/lirk_desktop.db" <<EOF
CREATE TABLE Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), deviceName VARCHAR(20),
  deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), deviceVersion VARCHAR(20),
  isDbScanning integer, musicPlaytype integer, dbFileSize integer);
INSERT INTO Device VALUES ('FAKE-0001', '127.0.0.2', 'Living room', 'fake-token-0001', '$1', '1.0', 0, 0, 0);
EOF
}

# trial_data_folder: where the application keeps its database and its
# installed translation in the profile.
trial_data_folder() {
  echo "$trial_dir/config/ZizuderOroVara/LIRK ZERERIZ"
}

# trial_language en|ko BUILD_DIR: the application starts in that language,
# as the language page leaves Korean for the next start.
trial_language() {
  case $1 in
    en) ;;
    ko)
      step mkdir -p "$(trial_data_folder)/translations"
      step cp "$2/myapp_ko.qm" "$(trial_data_folder)/translations/myapp_ko.qm"
      ;;
    *) echo "language: en or ko" >&2; return 2 ;;
  esac
}

# trial_export NAME=VALUE: exports it, and prints that.
trial_export() {
  export "$1"
  [ -z "$trial_print" ] || echo "export $(trial_quote "$1")"
}

# trial_bus: the profile's own D-Bus session; the daemon has the
# profile's environment, and so has every service it starts on demand.
trial_bus() {
  trial_export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  trial_start --apart --log "$HOME/dbus.log" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
  trial_until "the trial's D-Bus session (dbus-daemon, see $HOME/dbus.log)" test -S "$XDG_RUNTIME_DIR/bus"
}

# trial_keyring MODE: the Secret Service of the profile's own D-Bus session.
#   unlocked  a keyring unlocked with a throwaway password
#   prompting a locked keyring whose password prompt nobody answers
#   failing   a locked keyring that cannot prompt, so every use fails
# One that does not start fails: the bus would start another in its place.
trial_keyring() {
  local keyring=(gnome-keyring-daemon --foreground --components=secrets)
  case $1 in
    unlocked) trial_start --apart --in lirk-trial-keyring --log "$HOME/keyring.log" "${keyring[@]}" --unlock ;;
    prompting)
      step dbus-update-activation-environment DISPLAY
      trial_start --apart --log "$HOME/keyring.log" "${keyring[@]}" --start ;;
    failing) trial_start --apart --log "$HOME/keyring.log" "${keyring[@]}" --start ;;
    *) echo "keyring: unlocked, prompting or failing" >&2; return 2 ;;
  esac
  trial_until "the trial's keyring (gnome-keyring-daemon, see $HOME/keyring.log)" \
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets
}

# trial_screen SIZE LOG: a virtual screen of SIZE (WxH) on a free display,
# which becomes DISPLAY. It listens on its network namespace's abstract
# socket alone: a socket file in /tmp/.X11-unix would be shared by screens
# of other namespaces, a real one among them, which may hold its number.
trial_screen() {
  trial_start --apart --log "$2" Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp -nolisten unix
  trial_until "the virtual screen (Xvfb, see $2)" grep -qx '[0-9][0-9]*' "$2" || return 1
  if [ -n "$trial_print" ]; then
    echo "export DISPLAY=:\$(grep -m 1 -x '[0-9][0-9]*' $(trial_quote "$2"))"
  else
    export DISPLAY=:$(grep -m 1 -x '[0-9][0-9]*' "$2")
  fi
}

# trial_fake_device LOG TYPE [ARGS...]: starts the fake device program with
# its services, where the settings point, and waits until it serves.
trial_fake_device() {
  local log=$1 type=$2
  shift 2
  trial_start --apart --log "$log" "$BUILD_DIR/tools/lirk-fake-device" --address 127.0.0.2 --services --device-type "$type" "$@"
  trial_until "the fake device program (see $log)" grep -q '^fake device' "$log"
}
