# shellcheck shell=bash
# Sourced by scripts/run and scripts/handrun: a throwaway profile in which
# the application finds the fake device program already chosen and every
# outside service pointed at the fake of it that the program serves, all on
# loopback, with a D-Bus session, a keyring and, where needed, a screen of
# its own. Nothing here touches the user's own configuration.
#
# With trial_print set (scripts/run --print-command) each step is printed,
# one command a line, in place of being run, so what is printed is what runs.
trial_print=
# What the trial started, in order, ended in reverse by trial_cleanup.
trial_pids=()
# The profile's folder; trial_remove set: trial_cleanup removes it.
trial_dir=
trial_remove=
# The profile's environment (NAME=VALUE), made by trial_home.
trial_env=()

trial_say() { echo "scripts/${0##*/}: $*" >&2; }

trial_quote() {
  local a q out=
  for a; do printf -v q '%q' "$a"; out+="${out:+ }$q"; done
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

# trial_start [--in TEXT] [--log FILE] CMD...: starts CMD beside the script
# (TEXT its input, FILE its output) and adds it to trial_pids, or prints it.
trial_start() {
  local input='' log=''
  while :; do
    case $1 in
      --in) input=$2; shift 2 ;;
      --log) log=$2; shift 2 ;;
      *) break ;;
    esac
  done
  if [ -n "$trial_print" ]; then
    trial_quote "$@"
    [ -z "$input" ] || printf ' <<< %q' "$input"
    [ -z "$log" ] || printf ' >%q 2>&1' "$log"
    echo ' &'
    return
  fi
  if [ -n "$log" ]; then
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
  [ -z "$trial_print" ] || return 0
  [ ${#trial_pids[@]} -eq 0 ] || pid=${trial_pids[-1]}
  for _ in $(seq 300); do
    "$@" 2>/dev/null && return 0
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

# trial_sweep DIR: ends what is left with DIR as its HOME: the services the
# trial's D-Bus session started on demand (the accessibility bus, dconf).
trial_sweep() {
  local marker="HOME=$1" p pid var left signal=TERM round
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
# to end) and whatever runs in its profile, then removes the profile.
trial_cleanup() {
  trap '' INT TERM HUP
  local i
  for ((i = ${#trial_pids[@]} - 1; i >= 0; i--)); do trial_end "${trial_pids[i]}" "${1:-10}"; done
  trial_pids=()
  if [ -n "$trial_dir" ]; then
    trial_sweep "$trial_dir"
    [ -z "$trial_remove" ] || rm -rf "$trial_dir"
  fi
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
  trial_grace=${1:-10}
  trap 'trial_cleanup "$trial_grace"' EXIT
  trap 'trial_stop 2 "$trial_grace"' INT
  trap 'trial_stop 15 "$trial_grace"' TERM
  trap 'trial_stop 1 "$trial_grace"' HUP
}

# trial_wait PID: waits for PID, which trial_start started, and exits with
# its status.
trial_wait() {
  local status=0 pid left=()
  wait "$1" || status=$?
  for pid in "${trial_pids[@]}"; do [ "$pid" = "$1" ] || left+=("$pid"); done
  trial_pids=("${left[@]}")
  exit "$status"
}

# trial_home DIR: the profile's home, configuration, data, runtime and
# temporary folders, under DIR, which trial_cleanup removes, and trial_env, the
# environment that points there. What the user's own session needs to
# reach its screen is kept: the X authority file lives in the real home, a
# Wayland socket in the real runtime folder.
trial_home() {
  trial_dir=$1 trial_remove=1
  trial_env=(HOME="$1" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
    XDG_CACHE_HOME="$1/cache" XDG_RUNTIME_DIR="$1/run" TMPDIR="$1/tmp" XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}")
  local wayland=${WAYLAND_DISPLAY:-}
  if [ -n "$wayland" ] && [ "${wayland#/}" = "$wayland" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
    trial_env+=(WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$wayland")
  fi
  step mkdir -p "$1/config/PELNOR" "$1/data" "$1/run" "$1/tmp"
  step chmod 700 "$1/run"
}

# trial_settings [WIDTH HEIGHT]: the application's settings, with the
# intro done and every base at the fakes (or a closed loopback port).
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
  [ $# -lt 2 ] || size="width=$1
height=$2"
  trial_write "$trial_dir/config/PELNOR/LIRK ZERERIZ.conf" <<EOF
[settings]
tutorial=false
$size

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
  local data_folder="$trial_dir/config/ZizuderOroVara/LIRK ZERERIZ"
  step mkdir -p "$data_folder"
  trial_feed sqlite3 "$data_folder/lirk_desktop.db" <<EOF
CREATE TABLE Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), deviceName VARCHAR(20),
  deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), deviceVersion VARCHAR(20),
  isDbScanning integer, musicPlaytype integer, dbFileSize integer);
INSERT INTO Device VALUES ('FAKE-0001', '127.0.0.2', 'Living room', 'fake-token-0001', '$1', '1.0', 0, 0, 0);
EOF
}

# trial_bus: the profile's own D-Bus session; the daemon has the
# profile's environment, and so has every service it starts on demand.
trial_bus() {
  unset GNOME_KEYRING_CONTROL
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  trial_start --log "$HOME/dbus.log" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
  trial_until "the trial's D-Bus session (dbus-daemon, see $HOME/dbus.log)" test -S "$XDG_RUNTIME_DIR/bus"
}

trial_bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# trial_keyring MODE: the Secret Service of the profile's own D-Bus session.
#   unlocked  a keyring unlocked with a throwaway password
#   prompting a locked keyring whose password prompt nobody answers
#   failing   a locked keyring that cannot prompt, so every use fails
# One that does not start fails: the bus would start another in its place.
trial_keyring() {
  local keyring=(gnome-keyring-daemon --foreground --components=secrets)
  case $1 in
    unlocked) trial_start --in lirk-trial-keyring --log "$HOME/keyring.log" "${keyring[@]}" --unlock ;;
    prompting)
      step dbus-update-activation-environment DISPLAY
      trial_start --log "$HOME/keyring.log" "${keyring[@]}" --start ;;
    failing) trial_start --log "$HOME/keyring.log" "${keyring[@]}" --start ;;
    *) echo "keyring: unlocked, prompting or failing" >&2; return 2 ;;
  esac
  trial_until "the trial's keyring (gnome-keyring-daemon, see $HOME/keyring.log)" trial_bus_has org.freedesktop.secrets
}

# trial_screen SIZE LOG: a virtual screen of SIZE (WxH) on a free display,
# which becomes DISPLAY. It listens on its network namespace's abstract
# socket alone: a socket file in /tmp/.X11-unix would be shared by screens
# of other namespaces, a real one among them, which may hold its number.
trial_screen() {
  trial_start --log "$2" Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp -nolisten unix
  trial_until "the virtual screen (Xvfb, see $2)" grep -qx '[0-9][0-9]*' "$2" || return 1
  [ -n "$trial_print" ] || DISPLAY=:$(grep -m 1 -x '[0-9][0-9]*' "$2")
  export DISPLAY
}

# trial_fake_device LOG TYPE [ARGS...]: starts the fake device program with
# its services, where the settings point, and waits until it serves.
trial_fake_device() {
  local log=$1 type=$2
  shift 2
  trial_start --log "$log" "$BUILD_DIR/tools/lirk-fake-device" --address 127.0.0.2 --services --device-type "$type" "$@"
  trial_until "the fake device program (see $log)" grep -q '^fake device' "$log"
}
