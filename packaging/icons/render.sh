#!/usr/bin/env bash
# Renders the icon's PNG sizes for the hicolor theme from zadeduza.svg (needs rsvg-convert, Debian's
# librsvg2-bin). The PNGs are committed, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" zadeduza.svg -o "zadeduza-$size.png"
done
