#!/usr/bin/env bash
# Installs what is missing, builds and starts Numora.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
exec "${QUELLMAR_BUILD_DIR:-$root/build}/numora/app/numora" "$@"
