#!/usr/bin/env bash
# The stage lines of the scripts. scripts/test's testing line names each
# skipped test with its reason, for a test of gtest's and for one that
# skips by its exit status, from a real ctest run of three such tests. And
# sudo's password is asked for on a line of its own before the installing
# stage starts (as nobody, with a sudo that asks as the real one does and
# an apt-get that installs nothing), which only root can try.
#   script_lines_test.sh SOURCE
set -euo pipefail
root=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/endungslehrer-lines.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$root/scripts/stages.sh"

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}

mkdir "$work/tests"
cat >"$work/tests/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(lines NONE)
enable_testing()
add_test(NAME Runs COMMAND sh -c "echo all well")
add_test(NAME Files.OnAFullDisk COMMAND sh -c "
  echo '[ RUN      ] Files.OnAFullDisk'
  echo 'files_test.cpp:12: Skipped'
  echo 'a small file system needs'
  echo 'the right to mount one'
  echo '[  SKIPPED ] Files.OnAFullDisk (0 ms)'")
set_tests_properties(Files.OnAFullDisk PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME second_user COMMAND sh -c "echo checking; echo 'needs root'; exit 77")
set_tests_properties(second_user PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cmake -S "$work/tests" -B "$work/build" >/dev/null
(cd "$work/build" && ctest >"$work/out" 2>&1)
note=$(el_tests_note "$work/out" "$work/build/Testing/Temporary/LastTest.log")
expected="1 tests passed, 2 skipped (Files.OnAFullDisk: a small file system needs the right to mount one; second_user: needs root)"
[ "$note" = "$expected" ] || fail "the note: $note" "expected:  $expected"

if [ "$(id -u)" -ne 0 ]; then
  echo "sudo's prompt: another user can only be taken by root"
  exit 77
fi
mkdir "$work/bin"
cat >"$work/bin/sudo" <<'SUDO'
#!/bin/sh
# Asks, like sudo, unless it has been told the password (here: once).
case "$1" in
  -n) [ -e "$HOME/told" ] && exit 0; exit 1 ;;
  -v) printf '%s' "$3" | sed "s/%p/$(id -un)/" >&2; read -r password; echo >&2
      : >"$HOME/told"; exit 0 ;;
esac
[ -e "$HOME/told" ] || exit 1
exec "$@"
SUDO
printf '#!/bin/sh\nexit 0\n' >"$work/bin/apt-get"
chmod -R a+rX "$work"
chmod 755 "$work/bin/sudo" "$work/bin/apt-get"
mkdir "$work/home" && chown nobody "$work/home"
lines=$(echo secret | runuser -u nobody -- env HOME="$work/home" PATH="$work/bin:$PATH" \
  bash -c '. "$0/scripts/deps.sh"; . "$0/scripts/stages.sh"
           el_can_install foo && el_stage "installing foo" "" el_install foo' "$root" 2>&1) || true
expected=$'[sudo] password for nobody, to install foo: \ninstalling foo               ok (0 s)'
[ "$lines" = "$expected" ] || fail "the lines:" "$lines" "expected:" "$expected"
