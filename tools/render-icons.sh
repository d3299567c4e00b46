#!/usr/bin/env bash
# Renders the programs' SVG icons to the PNG sizes of the hicolor theme
# (rsvg-convert from Debian's librsvg2-bin). Run after changing an SVG and
# commit the PNGs with it, so the build needs no SVG renderer.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for svg in "$icons"/*.svg; do
    for size in 48 256; do
        mkdir -p "$icons/${size}x${size}"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/$(basename "$svg" .svg).png"
    done
done
