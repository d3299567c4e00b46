#!/usr/bin/env bash
# Builds the Debian package into build/packages/ (or $QUELLMAR_BUILD_DIR/packages)
# and checks it with lintian, which must report no errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMAR_BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$@"
(cd "$build" && cpack -G DEB)
package=$(ls -t "$build"/packages/*.deb | head -n 1)
lintian --fail-on error "$package"
echo "$package"
