#!/usr/bin/env bash
# Photographs every screen of the phone in both skins at every checked size and lays each
# screen's pictures out side by side on one sheet, so that a look can be judged at a glance.
#
#   scripts/look-sheet.sh [FOLDER]   # default build/look; sheets in FOLDER/sheets
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/look}

cmake --preset release >/dev/null
cmake --build --preset release --target kestrune_tests >/dev/null

rm -rf "$out"
mkdir -p "$out/shots" "$out/sheets"
KESTRUNE_SCREENSHOTS="$out/shots" QT_QPA_PLATFORM=offscreen \
    build/tests/kestrune_tests --gtest_filter='*Shots.*:*Screenshots.*' >"$out/run.log"

# A shot's file is <screen>-<skin>-<W>x<H>.png; one sheet per screen, the sizes in a row for
# each skin, each picture scaled to the same height.
for first in "$out"/shots/*-dark-1080x2400.png; do
    screen=$(basename "$first" -dark-1080x2400.png)
    pictures=()
    for skin in dark light; do
        for size in 1080x2400 720x1600 1080x1920; do
            file="$out/shots/$screen-$skin-$size.png"
            [[ -f $file ]] && pictures+=("$file")
        done
    done
    montage -label '%t' -font Roboto -pointsize 14 -geometry x800+12+12 -tile 3x -background '#303030' \
        -fill white "${pictures[@]}" "$out/sheets/$screen.png"
done
echo "$(ls "$out/sheets" | wc -l) sheets in $out/sheets"
