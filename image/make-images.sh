#!/usr/bin/env bash
# Draws every picture of the program's resource tree with ImageMagick.
# The pictures are our own simple drawings; run this script to regenerate them.
set -euo pipefail
cd "$(dirname "$0")"
C=convert

# Fader caps (vertical fader handle 10 x 40 and the long horizontal one).
fader() { # out, body colour, line colour
  $C -size 10x40 xc:none -fill "$2" -stroke '#202020' -draw "roundrectangle 0,0 9,39 2,2" \
     -stroke "$3" -strokewidth 2 -draw "line 1,19 8,19" "$1"
}
fader Fader.png '#9a9a9a' '#ffffff'
fader "Fader_hover .png" '#c8c8c8' '#00b3ff'
$C -size 40x10 xc:none -fill '#9a9a9a' -stroke '#202020' -draw "roundrectangle 0,0 39,9 2,2" \
   -stroke white -strokewidth 2 -draw "line 19,1 19,8" STGEQ_Fader_H.png
$C -size 40x10 xc:none -fill '#d03030' -stroke '#202020' -draw "roundrectangle 0,0 39,9 2,2" \
   -stroke white -strokewidth 2 -draw "line 19,1 19,8" STGEQ_Fader_Red.png

# Button faces.
$C -size 60x25 gradient:'#5a5a5a'-'#2a2a2a' -fill none -stroke '#808080' -draw "roundrectangle 0,0 59,24 4,4" button.png
$C -size 60x25 gradient:'#1e5a8a'-'#0a2a44' -fill none -stroke '#4090c0' -draw "roundrectangle 0,0 59,24 4,4" button2.png
$C -size 60x25 gradient:'#202020'-'#404040' -fill none -stroke '#00b3ff' -draw "roundrectangle 0,0 59,24 4,4" press.png

# Arrows.
arrow() { # out, colour, points
  $C -size 16x16 xc:none -fill "$2" -stroke none -draw "polygon $3" "$1"
}
arrow up.png '#d0d0d0' "3,11 8,4 13,11"
arrow down.png '#d0d0d0' "3,5 8,12 13,5"
arrow arrow_sans_down.png '#ffffff' "3,6 8,11 13,6"
arrow arrow_sans_down_black.png '#202020' "3,6 8,11 13,6"
arrow arrow_sans_up_black.png '#202020' "3,10 8,5 13,10"

# Transport icons, 40 x 40, normal (light grey) and hover (accent blue).
# The drawing is given as MVG text; COL stands for the icon colour.
icon() { # normal name, hover name, MVG drawing
  local col
  for col in '#c8c8c8' '#00a0e6'; do
    local out="$1.png"
    [ "$col" = '#00a0e6' ] && out="$2.png"
    $C -size 40x40 xc:none -stroke "$col" -fill "$col" -strokewidth 3 \
       -draw "${3//COL/$col}" "$out"
  done
}
icon play play_hover "polygon 12,8 32,20 12,32"
icon pause pause_hover "rectangle 11,8 16,32 rectangle 24,8 29,32"
icon record record_hover "fill #d03030 stroke #d03030 circle 20,20 20,8"
icon record_stop record_stop_hover "fill #d03030 stroke #d03030 rectangle 10,10 30,30"
icon skip-next skip-next_hover "polygon 8,8 24,20 8,32 rectangle 27,8 31,32"
icon skip-previous skip-previous-hover "polygon 32,8 16,20 32,32 rectangle 9,8 13,32"
icon cycle cycle_hover "fill none arc 6,6 34,34 200,500 fill COL polygon 27,3 37,11 25,14"
icon repeat repeat_hover "fill none roundrectangle 6,10 34,30 5,5 fill COL polygon 20,4 28,10 20,16 line 20,15 20,25"
icon shuffling shuffling_hover "fill none line 6,10 30,30 line 6,30 30,10 fill COL polygon 28,4 36,10 28,14 polygon 28,26 36,30 28,36"

# Link pictures: USB plug and a wireless fan.
$C -size 64x64 xc:none -fill '#e0e0e0' -stroke '#e0e0e0' -strokewidth 4 \
   -draw "line 32,8 32,52 line 32,36 18,24 line 32,30 46,20 circle 32,54 32,60 rectangle 14,18 22,26 circle 46,18 46,22 polygon 26,10 32,2 38,10" ic_usb.png
$C -size 128x128 xc:none -fill none -stroke '#e0e0e0' -strokewidth 10 \
   -draw "arc 14,30 114,130 225,315 arc 34,50 94,110 225,315" -fill '#e0e0e0' -stroke none -draw "circle 64,96 64,106" Wifi-128.png

# Program images: a stylised fader-and-wave badge.
badge() { # out, size
  local s=$2 m=$(( $2 - 1 ))
  $C -size ${s}x${s} xc:none -fill '#0a2a44' -stroke '#00a0e6' -strokewidth $(( s / 32 + 1 )) \
     -draw "roundrectangle 1,1 $(( m - 1 )),$(( m - 1 )) $(( s / 6 )),$(( s / 6 ))" \
     -fill '#00a0e6' -stroke none \
     -draw "rectangle $(( s * 3 / 10 )),$(( s / 5 )) $(( s * 3 / 10 + s / 16 )),$(( s * 4 / 5 ))" \
     -draw "rectangle $(( s * 6 / 10 )),$(( s / 5 )) $(( s * 6 / 10 + s / 16 )),$(( s * 4 / 5 ))" \
     -fill '#ffa600' \
     -draw "roundrectangle $(( s * 2 / 10 )),$(( s * 6 / 10 )) $(( s * 4 / 10 + s / 16 )),$(( s * 6 / 10 + s / 10 )) 2,2" \
     -draw "roundrectangle $(( s * 5 / 10 )),$(( s * 3 / 10 )) $(( s * 7 / 10 + s / 16 )),$(( s * 3 / 10 + s / 10 )) 2,2" \
     "$1"
}
badge Qel.png 128
badge Qel_2.png 64
badge qel-256.png 256
$C qel-256.png -define icon:auto-resize=256,64,48,32,16 Qel.ico
rm -f qel-256.png

# Logo: the model name on a dark band.
$C -size 300x90 gradient:'#1a1a1a'-'#000000' -fill '#00a0e6' -font DejaVu-Sans-Bold -pointsize 40 \
   -gravity center -annotate +0+0 'KELV' -fill '#ffa600' -draw "rectangle 40,70 260,74" -quality 90 Vexl-Logo.jpg
