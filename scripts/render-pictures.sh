#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# Renders the committed PNG pictures from their SVG sources, and the Windows
# icon from the icon's PNGs. Run it after changing an SVG, and commit the
# results. Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -eu
cd "$(dirname "$0")/../src/resources"

for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icons/quorvel.svg -o "icons/quorvel-$size.png"
done
for picture in info about; do
    rsvg-convert -w 23 -h 23 "pictures/$picture.svg" -o "pictures/$picture.png"
    rsvg-convert -w 46 -h 46 "pictures/$picture.svg" -o "pictures/$picture@2x.png"
done
rsvg-convert -w 32 -h 32 cursors/hand.svg -o cursors/hand.png
# The sizes a browser asks of an installable page's manifest.
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" icons/quorvel.svg -o "../../packaging/web/icons/quorvel-$size.png"
done
# And the icon a phone cuts to its own shape (a circle, a rounded square): the
# page's colour to the edges, the icon within the circle of 40% of the width
# that every such shape keeps. The icon's farthest point, on its rounded
# corners, is 37.9 units from its centre: in a square of 96, 38.4 are kept.
sed -e 's|width="64" height="64" viewBox="0 0 64 64">|width="96" height="96" viewBox="-16 -16 96 96">\n  <rect x="-16" y="-16" width="96" height="96" fill="#3a6ea5"/>|' \
    icons/quorvel.svg | rsvg-convert -w 512 -h 512 -o ../../packaging/web/icons/quorvel-maskable-512.png
# The large sizes are stored as PNG inside the icon, the small ones as bitmaps
# that every Windows version reads.
icotool -c -o icons/quorvel.ico icons/quorvel-16.png icons/quorvel-24.png icons/quorvel-32.png \
    icons/quorvel-48.png icons/quorvel-64.png --raw=icons/quorvel-128.png --raw=icons/quorvel-256.png
