#!/usr/bin/env bash
# Builds the Debian package into build/packages/ (or $QUELLMAR_BUILD_DIR/packages)
# and checks it with lintian, which must report no errors and no binary
# without its hardening.
#
# The package has a build tree of its own, build/package, that holds only
# what the package holds (the four programs and their data; no tests, no
# benchmarks) and is compiled as Debian compiles its packages: with the flags
# of dpkg-buildflags, hardened (fortify, stack protector, relro, bindnow). A
# later call reuses that tree and rebuilds only what changed; a tree that was
# configured from other sources is built afresh.
# Usage: make-package.sh [-j JOBS] [CMAKE_OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMAR_BUILD_DIR:-$root/build}
tree=$build/package
jobs=$(nproc)
options=()
while (($#)); do
    case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) options+=("$1"); shift ;;
    esac
done

"$root/tools/install-deps.sh"

if [[ -f $tree/CMakeCache.txt ]] &&
    ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$tree/CMakeCache.txt"; then
    echo "make-package: $tree was built from other sources; building it afresh" >&2
    rm -rf "$tree"
fi

# hardening=+all adds bindnow to Debian's default hardening. The flags are
# asked for in the sources' folder, which their file-prefix map names.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { (cd "$root" && dpkg-buildflags --get "$1"); }
ldflags=$(flag LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DBUILD_TESTING=OFF -DQUELLMAR_BUILD_BENCH=OFF \
    -DQUELLMAR_PACKAGE_DIR="$build/packages" \
    "${launcher[@]}" "${options[@]}"
cmake --build "$tree" --parallel "$jobs"
(cd "$tree" && cpack -G DEB)
package=$(ls -t "$build"/packages/*.deb | head -n 1)
report=$(lintian --pedantic --fail-on error "$package") || { echo "$report"; exit 1; }
echo "$report"
# Every binary must carry the hardening it was built with.
if grep -E '(^| )hardening-' <<<"$report"; then
    echo "make-package: $package lacks hardening" >&2
    exit 1
fi
echo "$package"
