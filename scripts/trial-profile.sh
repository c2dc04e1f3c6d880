# shellcheck shell=bash
# Sourced by scripts/run and scripts/handrun: a throwaway profile in which
# the application finds the fake device program already chosen and every
# outside service pointed at the fake of it that the program serves, all on
# loopback. Nothing here touches the user's own configuration.

# What the trial started (the sourcing script adds its own), ended with the
# profile's folder by trial_cleanup.
trial_pids=()
trial_home_dir=
trial_cleanup() {
  local pid
  for pid in "${trial_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -z "$trial_home_dir" ] || rm -rf "$trial_home_dir"
}

# trial_home DIR: the profile's home, configuration, data and runtime
# folders, under DIR, which trial_cleanup removes. What the user's own session needs to reach its screen
# is kept first: the X authority file lives in the real home, a Wayland
# socket in the real runtime folder.
trial_home() {
  export XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority}
  if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${WAYLAND_DISPLAY#/}" = "$WAYLAND_DISPLAY" ] && [ -n "${XDG_RUNTIME_DIR:-}" ]; then
    export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY
  fi
  trial_home_dir=$1
  export HOME="$1" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_CACHE_HOME="$1/cache"
  export XDG_RUNTIME_DIR="$1/run"
  mkdir -p "$XDG_CONFIG_HOME/PELNOR" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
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
  cat > "$XDG_CONFIG_HOME/PELNOR/LIRK ZERERIZ.conf" <<EOF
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
  local data_folder="$XDG_CONFIG_HOME/ZizuderOroVara/LIRK ZERERIZ"
  mkdir -p "$data_folder"
  sqlite3 "$data_folder/lirk_desktop.db" <<EOF
CREATE TABLE Device (deviceID VARCHAR(20), deviceIP VARCHAR(20), deviceName VARCHAR(20),
  deviceLirkToken VARCHAR(30), deviceType VARCHAR(20), deviceVersion VARCHAR(20),
  isDbScanning integer, musicPlaytype integer, dbFileSize integer);
INSERT INTO Device VALUES ('FAKE-0001', '127.0.0.2', 'Living room', 'fake-token-0001', '$1', '1.0', 0, 0, 0);
EOF
}

# trial_keyring MODE: the Secret Service of the profile's own D-Bus session.
#   unlocked  a keyring unlocked with a throwaway password
#   prompting a locked keyring whose password prompt nobody answers
#   failing   a locked keyring that cannot prompt, so every use fails
trial_keyring() {
  case $1 in
    unlocked)
      eval "$(printf 'lirk-trial-keyring' | gnome-keyring-daemon --unlock --components=secrets)" ;;
    prompting)
      dbus-update-activation-environment DISPLAY
      eval "$(gnome-keyring-daemon --start --components=secrets)" ;;
    failing)
      eval "$(gnome-keyring-daemon --start --components=secrets)" ;;
    *) echo "keyring: unlocked, prompting or failing" >&2; return 2 ;;
  esac
  [ -z "${GNOME_KEYRING_PID:-}" ] || trial_pids+=("$GNOME_KEYRING_PID")
}

# The fake device program with its services, where the settings point.
trial_fake_args=(--address 127.0.0.2 --services)

# trial_fake_device LOG TYPE [ARGS...]: starts the fake device program and
# waits until it serves.
trial_fake_device() {
  local log=$1 type=$2
  shift 2
  "$BUILD_DIR/tools/lirk-fake-device" "${trial_fake_args[@]}" --device-type "$type" "$@" >"$log" 2>&1 &
  trial_pids+=($!)
  local _
  for _ in $(seq 100); do grep -q '^fake device' "$log" && break; sleep 0.1; done
}
