#!/usr/bin/env bash
# Draws the two pictures of the information windows and the application icon
# with ImageMagick. Run once by hand after changing a drawing; the results are
# committed (ui/pictures/*.jpg, ui/icons/*.png) and the build only embeds them.
set -euo pipefail
cd "$(dirname "$0")/.."
convert=${CONVERT:-/usr/bin/convert}
serif=DejaVu-Serif
serif_bold=DejaVu-Serif-Bold
serif_italic=DejaVu-Serif-Italic
sans_bold=DejaVu-Sans-Bold
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A bell-shaped saturation dome in a box of the title page: liquid branch on
# the left, vapour branch on the right, the critical point at (cx, top).
# y(x) = base - height * (1 - ((x - cx) / halfwidth)^2)^0.6, with a wider
# liquid half than vapour half, as on a real log p-h chart. Drawn as short
# line segments with round caps: this ImageMagick strokes an open path or
# polyline with a closing chord.
dome_lines() {
    awk 'BEGIN {
        cx = 300; base = 700; height = 220; left = 150; right = 100;
        for (i = -60; i <= 60; i++) {
            u = i / 60; w = (u < 0) ? left : right;
            x = cx + u * w; y = base - height * (1 - u * u) ^ 0.6;
            if (i > -60) printf "line %.1f,%.1f %.1f,%.1f ", px, py, x, y;
            px = x; py = y;
        }
    }'
}

# One isotherm at pressure level y: steep in the liquid, flat under the dome,
# falling to the right in the vapour.
isotherm_path() {
    awk -v y="$1" 'BEGIN {
        cx = 300; base = 700; height = 220; left = 150; right = 100;
        u = sqrt(1 - ((base - y) / height) ^ (1 / 0.6));
        xl = cx - left * u; xr = cx + right * u;
        printf "M %.1f,%.1f L %.1f,%.1f L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f",
            xl - 14, 455, xl, y, xr, y, xr + 40, y + 10, xr + 85, y + 80;
    }'
}

make_form2() {
    local ink='#2b2118' paper='#f3ebd6' accent='#7a2e1c'
    "$convert" -size 578x899 "xc:$paper" \
        -fill none -stroke "$ink" -strokewidth 3 -draw 'rectangle 24,24 548,868' \
        -strokewidth 1 -draw 'rectangle 32,32 540,860' \
        -stroke none -fill "$ink" -font "$serif" -pointsize 15 \
        -gravity north -annotate +0+70 'СПРАВОЧНЫЕ ДАННЫЕ' \
        -fill "$accent" -font "$serif_bold" -pointsize 46 -annotate +0+115 'Аммиак R717' \
        -stroke "$accent" -strokewidth 2 -draw 'line 150,190 428,190' -stroke none \
        -fill "$ink" -font "$serif" -pointsize 28 -annotate +0+212 'Теплофизические свойства' \
        -font "$serif_italic" -pointsize 19 \
        -annotate +0+272 'давление насыщения,' \
        -annotate +0+300 'уравнение состояния пара,' \
        -annotate +0+328 'свойства жидкости' \
        -gravity northwest \
        -fill none -stroke "$ink" -strokewidth 2 \
        -draw 'line 130,440 130,730' -draw 'line 130,730 470,730' \
        -draw 'line 130,440 126,452' -draw 'line 130,440 134,452' \
        -draw 'line 470,730 458,726' -draw 'line 470,730 458,734' \
        -strokewidth 1.5 -draw "path '$(isotherm_path 640)'" \
        -draw "path '$(isotherm_path 560)'" \
        -stroke "$accent" -strokewidth 3 -draw "stroke-linecap round $(dome_lines)" \
        -stroke none -fill "$accent" -draw 'circle 300,480 300,485' \
        -fill "$ink" -font "$serif_italic" -pointsize 18 \
        -annotate +100+455 'p' -annotate +462+758 'h' \
        -font "$serif" -pointsize 22 -gravity north -annotate +0+800 '2012' \
        -quality 92 -sampling-factor 1x1 -strip ui/pictures/form2.jpg
}

# Ammonia, NH3: a nitrogen sphere over three hydrogen spheres, bonds behind.
# A sphere is a radial gradient cut to a disc, its light spot up and left.
sphere() {
    local size=$1 light=$2 dark=$3 out=$4
    local big=$((size * 2))
    "$convert" -size "${big}x${big}" "radial-gradient:$light-$dark" \
        -crop "${size}x${size}+$((size * 13 / 20))+$((size * 13 / 20))" +repage \
        \( -size "${size}x${size}" xc:black -fill white \
           -draw "circle $((size / 2)),$((size / 2)) $((size / 2)),1" \) \
        -alpha off -compose CopyOpacity -composite "$out"
}

make_about() {
    sphere 150 '#b8c8ff' '#10248c' "$work/n.png"
    sphere 96 '#ffffff' '#8a96a8' "$work/h.png"
    "$convert" -size 425x462 'gradient:#0b1e3a-#27507e' \
        -stroke '#c9d3e0' -strokewidth 16 -draw 'stroke-linecap round' \
        -draw 'line 212,175 92,300' -draw 'line 212,175 332,300' -draw 'line 212,175 236,345' \
        -stroke none -fill '#ffffff30' -draw 'ellipse 212,70 34,42 0,360' \
        "$work/h.png" -geometry +44+252 -composite \
        "$work/h.png" -geometry +284+252 -composite \
        "$work/n.png" -geometry +137+100 -composite \
        "$work/h.png" -geometry +188+297 -composite \
        -fill '#f2f5fa' -font "$sans_bold" -pointsize 58 -annotate +200+178 'N' \
        -fill '#1c2a44' -pointsize 30 -annotate +81+311 'H' -annotate +321+311 'H' \
        -annotate +225+356 'H' \
        -fill '#dfe7f2' -font "$serif_italic" -pointsize 34 -annotate +300+404 'NH₃' \
        -quality 92 -sampling-factor 1x1 -strip ui/pictures/about.jpg
}

make_icons() {
    for size in 64 256; do
        "$convert" -background none -density $((96 * size / 64)) ui/icons/r717.svg \
            -resize "${size}x${size}" -depth 8 -strip "ui/icons/r717-$size.png"
    done
}

make_form2
make_about
make_icons
