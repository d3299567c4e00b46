#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-charts-dev qt6-multimedia-dev qt6-webengine-dev
    qtkeychain-qt6-dev qt6-translations-l10n qt6-l10n-tools
    libxtst-dev xvfb xauth dbus libglib2.0-bin libgl1-mesa-dri fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    libzip-dev libsqlite3-dev libpsl-dev
    desktop-file-utils appstream shared-mime-info x11-utils
    dpkg-dev lintian librsvg2-bin man-db bsdextrautils systemd
    python3
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
