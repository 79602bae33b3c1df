# The Debian/Ubuntu packages the scripts need, and the functions that install
# those that are missing. Sourced by the scripts that build.

EL_BUILD_PACKAGES=(g++ cmake make pkg-config libncurses-dev)
# strace counts the benchmark's writes to coach mode's history, also in its
# short run under ctest; trans-de-en is the dictionary the built-in nouns are
# checked against.
EL_TEST_PACKAGES=(libgtest-dev libgmock-dev libvterm-dev dpkg-dev file libxml2-utils lintian
                   clang-format-14 strace trans-de-en)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
EL_FUZZ_PACKAGES=(clang libclang-rt-dev)
# What cpack needs to find the libraries the Debian package depends on.
EL_PACKAGE_PACKAGES=(file dpkg-dev)

# Prints those of the named packages that are not installed, one a line.
el_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || echo "$pkg"
  done
}

# Fails, saying in one line what to install and how, where this script
# cannot install the named packages: without apt-get, or for a user who is
# neither root nor has sudo. Through sudo, its password is asked for here,
# on a line of its own, before any stage line starts, so that the stage
# that installs neither shows the question in its line nor counts the
# typing in its time.
el_can_install() {
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages: $*" >&2
    return 1
  fi
  [ "$(id -u)" -eq 0 ] && return 0
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Please have these packages installed, as root: apt-get install $*" >&2
    return 1
  fi
  sudo -n true 2>/dev/null || sudo -v -p "[sudo] password for %p, to install $*: "
}

# Installs the named packages with apt-get, as root or through sudo, without
# questions; apt's own output is shown only when it fails.
el_install() {
  el_can_install "$@" || return 1
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/endungslehrer-apt.XXXXXX")
  if "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 &&
     "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >>"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# Installs whichever of the named packages are missing, saying which in one
# line first.
el_install_missing() {
  local missing
  mapfile -t missing < <(el_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  el_can_install "${missing[@]}" || return 1
  echo "Installing ${missing[*]} ..." >&2
  el_install "${missing[@]}"
}
