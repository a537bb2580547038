# Shared by scripts/play and scripts/test: paths, compiler cache, configure-and-build.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# The compiler cache lives outside the clone so a fresh clone still builds warm.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/dunefront-ccache}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"

# configure_and_build <build dir> [cmake args...] [-- <targets...>]
configure_and_build() {
  local dir="$1"; shift
  local cmake_args=() targets=()
  while (($#)); do
    if [[ "$1" == "--" ]]; then shift; targets=("$@"); break; fi
    cmake_args+=("$1"); shift
  done
  # Configure only when the build is new or its options changed; ninja re-runs cmake itself
  # when a CMakeLists.txt or a globbed folder changes.
  local wanted="${CC:-} ${CXX:-} ${cmake_args[*]}"
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$root" -B "$dir" -G Ninja "${cmake_args[@]}" >/dev/null
  elif [[ "$(cat "$dir/.configured-with" 2>/dev/null)" != "$wanted" ]]; then
    cmake "$dir" "${cmake_args[@]}" >/dev/null
  fi
  echo "$wanted" >"$dir/.configured-with"
  if ((${#targets[@]})); then
    cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
  else
    cmake --build "$dir" -j "$jobs"
  fi
}
