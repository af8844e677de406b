# The pixels that tell a page of the main window has been shown: the probe
# checks them after a navigation click. Sourced by the window's e2e script
# and by page_switch_time.sh.

# An LCD has shown a frame once any of nine points inside it differs from
# its bezel: no surface colour equals black or (32, 32, 32) exactly.
lcd_checks() {
  local x=$1 y=$2 w=$3 h=$4 bezel=$5 i j
  for i in 1 2 3; do
    for j in 1 2 3; do echo "$((x + w * i / 4)),$((y + h * j / 4))?$bezel"; done
  done
}

# Each page by what tells it from the page shown before it (background,
# bezel, Clipora body; the simulation panel right of the bezel is left
# alone, its values move) and by its LCD showing a frame.
page_checks() {
  case $1 in
    0) echo "803,354=FFFFFF 239,154=FFFFFF 221,154=FFFFFF" ;;
    1) echo "221,154=808080 $(lcd_checks 223 64 480 320 000000)" ;;
    2) echo "239,154=202020 565,154=202020 $(lcd_checks 243 94 320 240 202020)" ;;
    3) echo "245,154=202020 565,154^202020 $(lcd_checks 248 121 240 320 202020)" ;;
    4) echo "239,154=202020 565,154=202020 $(lcd_checks 243 94 320 240 202020)" ;;
    5) echo "221,380^FFFFFF 239,154=202020 $(lcd_checks 243 94 320 240 202020)" ;;
    6) echo "221,154=808080 $(lcd_checks 223 64 480 320 000000)" ;;
  esac
}
