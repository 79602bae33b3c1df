# Installs the Debian/Ubuntu packages named in the arguments that are missing.
# Sourced by scripts/run, scripts/test and scripts/fuzz.
el_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages: ${missing[*]}" >&2
    return 1
  fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing ${missing[*]} ..." >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

EL_BUILD_PACKAGES=(g++ cmake make pkg-config libncurses-dev)
EL_TEST_PACKAGES=(libgtest-dev libgmock-dev libvterm-dev dpkg-dev file libxml2-utils)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
EL_FUZZ_PACKAGES=(clang libclang-rt-dev)
