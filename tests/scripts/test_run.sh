#!/usr/bin/env bash
# scripts/test with a stand-in cmake and ctest: the build folder and its
# options, with and without LIRK_SANITIZE, the sanitizers' options handed
# to the tests unless already set, the tests in a throwaway profile with a
# keyring, none of the user's session and a system bus address where no
# bus listens, and what a test left running is
# ended with the profile gone when the suite ends.
#
#   test_run.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
log=$tmp/out
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$log" 2>/dev/null; echo "--- noted:"; cat "$tmp/noted" 2>/dev/null; exit 1; }

mkdir -p "$tmp/root/scripts" "$tmp/bin" "$tmp/t"
cp "$src/scripts/test" "$src/scripts/trial-profile.sh" "$tmp/root/scripts/"
printf '#!/bin/sh\n' >"$tmp/root/scripts/setup"
printf '#!/bin/sh\necho "cmake $*" >>"%s/noted"\n' "$tmp" >"$tmp/bin/cmake"
# The suite: notes where and how it runs, and leaves a program behind.
cat >"$tmp/bin/ctest" <<EOF
#!/bin/bash
{
  echo "ctest \$* in \$PWD"
  echo "ASAN_OPTIONS=\${ASAN_OPTIONS-unset} UBSAN_OPTIONS=\${UBSAN_OPTIONS-unset}"
  echo "HOME=\$HOME LIRK_IN_DBUS=\${LIRK_IN_DBUS-} sandbox=\${QTWEBENGINE_DISABLE_SANDBOX-} session=\${SESSION_MANAGER-none}"
  echo "system bus \${DBUS_SYSTEM_BUS_ADDRESS-unset}"
  echo "suite namespace \${LIRK_SUITE_NETNS-unset}"
  [ -e "\$HOME/run/no-system-bus" ] || echo "no system bus listens"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \\
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets >/dev/null && echo keyring
} >>"$tmp/noted"
sleep 600 &
echo \$! >"$tmp/left"
EOF
chmod +x "$tmp/root/scripts/setup" "$tmp/bin/"*

# suite [VAR=VALUE...]: the copy of scripts/test -R x.
suite() {
  rm -f "$tmp/noted" "$tmp/left"
  env -u LIRK_BUILD_DIR -u LIRK_SANITIZE -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LIRK_IN_SANDBOX -u DISPLAY \
    PATH="$tmp/bin:$PATH" TMPDIR="$tmp/t" SESSION_MANAGER=local/host:@/tmp/.ICE-unix/1 "$@" \
    timeout 120 bash "$tmp/root/scripts/test" -R x >"$log" 2>&1 </dev/null || fail "scripts/test $* failed"
}
noted() { grep -qE -- "$1" "$tmp/noted" || fail "$2"; }

suite
noted "^cmake -S $tmp/root -B $tmp/root/build -G Ninja -DCMAKE_BUILD_TYPE=Debug " "the build is not set up in build"
noted "^ctest --output-on-failure -j[0-9]+ -R x in $tmp/root/build$" "the suite does not run in build"
noted '^ASAN_OPTIONS=unset UBSAN_OPTIONS=unset$' "the suite gets sanitizer options without LIRK_SANITIZE"
noted "^HOME=$tmp/t/lirk-test\\.[^ ]+ LIRK_IN_DBUS=1 sandbox=1 session=none$" \
  "the suite does not run in a profile of its own, with a bus, the web engine's sandbox off and none of the user's session"
noted '^keyring$' "the suite has no keyring"
noted "^system bus unix:path=$tmp/t/lirk-test\\.[^ /]+/run/no-system-bus$" "the suite's system bus address is not in its profile"
noted '^no system bus listens$' "a system bus listens in the suite's profile"
# The network tests fail where their network cannot be made inside it.
if unshare -n true 2>/dev/null || unshare -rn true 2>/dev/null; then
  noted '^suite namespace 1$' "the suite does not tell its tests that it runs in its namespace"
fi
# alive PID: PID runs (a zombie has ended, and waits only for its reaper).
alive() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
left=$(cat "$tmp/left")
for _ in $(seq 50); do alive "$left" || break; sleep 0.2; done
! alive "$left" || fail "what the suite left running ($left) still runs"
[ -z "$(ls -A "$tmp/t")" ] || fail "the suite left $(ls -A "$tmp/t")"

suite LIRK_SANITIZE=1
noted "^cmake -S $tmp/root -B $tmp/root/build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLIRK_SANITIZE=ON " \
  "LIRK_SANITIZE=1 does not set up build-sanitize with the sanitizers"
noted "in $tmp/root/build-sanitize$" "LIRK_SANITIZE=1 does not run the suite in build-sanitize"
noted '^ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1$' \
  "LIRK_SANITIZE=1 does not give the sanitizers their options"

suite LIRK_SANITIZE=1 ASAN_OPTIONS=detect_leaks=1 LIRK_BUILD_DIR="$tmp/mine"
noted "^cmake -S $tmp/root -B $tmp/mine .*-DLIRK_SANITIZE=ON " "LIRK_SANITIZE=1 does not keep the build folder given"
noted '^ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace' "LIRK_SANITIZE=1 replaces the options given"
echo "scripts/test runs as expected"
