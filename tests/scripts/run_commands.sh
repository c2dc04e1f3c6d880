#!/usr/bin/env bash
# What scripts/run would start, read from its --print-command: a trial stays
# in a loopback-only namespace beside the fake device already chosen; the
# real-network way leaves the namespace, the fake and the loopback address
# list out. Nothing is installed, built or started here.
set -euo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$tmp/out"; exit 1; }
has() { grep -qE -- "$1" "$tmp/out" || fail "$2"; }
lacks() { ! grep -qE -- "$1" "$tmp/out" || fail "$2"; }
line_of() { grep -nE -- "$1" "$tmp/out" | head -n 1 | cut -d: -f1; }

run() { env -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_IN_DBUS -u LIRK_SCAN_ADDRESSES LIRK_BUILD_DIR="$tmp/build" "$@" bash "$root/scripts/run" --print-command >"$tmp/out"; }

# The trial.
run
has '(^| )unshare -r?n( |$)' "the trial leaves the loopback-only namespace out"
has 'lirk-fake-device --address 127\.0\.0\.2 --services' "the trial starts no fake device"
has 'LIRK_SCAN_ADDRESSES=127\.0\.0\.2 .*lirk-desktop' "the trial's search is not given the fake's address"
[ "$(line_of unshare)" -lt "$(line_of "/lirk-desktop( |$)")" ] || fail "the application starts outside the namespace"
[ "$(line_of unshare)" -lt "$(line_of /tools/lirk-fake-device)" ] || fail "the fake starts outside the namespace"
[ ! -e "$tmp/build" ] || fail "printing the commands built something"

# The user's own network, by option and by variable.
for how in option variable; do
  if [ $how = option ]; then
    env -u LIRK_REAL_NETWORK -u LIRK_IN_SANDBOX -u LIRK_IN_DBUS LIRK_BUILD_DIR="$tmp/build" bash "$root/scripts/run" --print-command --real-network >"$tmp/out"
  else
    run LIRK_REAL_NETWORK=1
  fi
  lacks 'unshare' "the real-network way ($how) stays in a namespace"
  lacks 'lirk-fake-device' "the real-network way ($how) starts the fake"
  lacks 'LIRK_SCAN_ADDRESSES=' "the real-network way ($how) gives the search a fixed address list"
  has 'env -u LIRK_SCAN_ADDRESSES .*lirk-desktop$' "the real-network way ($how) keeps an inherited address list"
done
[ ! -e "$tmp/build" ] || fail "printing the commands built something"
echo "scripts/run commands as expected"
