#!/usr/bin/env bash
# Installs the game from a build tree and uses it as a player does, in a real window on a virtual display.
# Usage: smoke.sh BUILD_TREE
set -euo pipefail

source "$(dirname "$0")/common.sh" "$1"

[[ $("$game" --version) == "Tessaly "* ]] || fail "--version names the game"

# The desktop finds the game by its entry, which names the installed program and the icon in the theme.
share=$work/installed/share
entries=("$share"/applications/*.desktop)
[[ ${#entries[@]} == 1 && -f ${entries[0]} ]] || fail "one desktop entry is installed"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
entry_says() { sed -n "s/^$1=//p" "$entry"; }
desktop-file-validate "$entry" >"$log" 2>&1 || fail "the desktop entry is valid"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$log" 2>&1 || fail "the metainfo is valid"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo launches the entry"
[[ $(entry_says Exec) == "$game" ]] || fail "the desktop entry starts the installed program"
[[ $(entry_says Icon) == "$id" ]] || fail "the desktop entry shows the game's icon"
# A PNG's width and height follow its signature and the header's length and name.
png_size() { od -An -tu4 --endian=big -j16 -N8 "$1" | xargs; }
for size in 16 24 32 48 64 128 256; do
  [[ $(png_size "$share/icons/hicolor/${size}x$size/apps/$id.png") == "$size $size" ]] ||
    fail "the icon theme has the icon at $size x $size"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon theme has the icon as a drawing"
compgen -G "$share/tessaly/desktopIcon*" >/dev/null && fail "the desktop's icons are not among the game's pictures"

timeout 20 "$game" 2>"$log" && fail "without a display it exits with an error"
[[ $(wc -l <"$log") == 1 && $(<"$log") == *"no display"* ]] || fail "without a display it says so in one line"

start_display 1024x1200x24

# An empty window is black, whether or not it counts as opaque.
shows_a_picture() { (($(tr -d '\0\377' <"$work/Xvfb_screen0" | wc -c) > 20000)); }
shows_a_picture && fail "the display starts empty"

# Milliseconds, for what must not wait.
now() { echo $(($(date +%s%N) / 1000000)); }
started=$(now)
"$game" --verbose 2>"$log" &
pid=$!
eventually "a window opens" xdotool search --onlyvisible --name '^Tessaly$'
window=$(xdotool search --onlyvisible --name '^Tessaly$')
eventually "the window shows a picture" shows_a_picture
(($(xdotool getwindowgeometry --shell "$window" | sed -n 's/HEIGHT=//p') < 1200)) || fail "the window fits the display"
[[ $(xprop -id "$window" WM_CLASS) == *"\"$(entry_says StartupWMClass)\"" ]] ||
  fail "the window has the class that the desktop entry gives"

# At half size between bars of 140, this is the start button.
click_arrives() {
  xdotool mousemove --window "$window" 300 312 click 1
  grep -q '^touch: 0 at 320, 512$' "$log"
}
# The start screen's four squares, black and white, at points of the design that nothing passes over, wherever the
# window is and whatever its size.
shows_the_whole_backdrop() { shows_the_backdrop_below 1136; }
# Those below a height, as where a notice lies along the top.
shows_the_backdrop_below() {
  local X Y WIDTH HEIGHT WINDOW SCREEN num den left bottom point x y colour
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if ((WIDTH * 1136 < HEIGHT * 640)); then num=$WIDTH den=640; else num=$HEIGHT den=1136; fi
  left=$((X + (WIDTH - 640 * num / den) / 2))
  bottom=$((Y + (HEIGHT + 1136 * num / den) / 2))
  for point in "40 1096 ffffff" "260 1096 ffffff" "60 656 ffffff" "620 1016 000000" "600 656 000000" \
    "40 436 000000" "40 36 000000" "300 36 000000" "600 436 ffffff" "600 36 ffffff" "350 36 ffffff"; do
    read -r x y colour <<<"$point"
    ((y < $1)) || continue
    [[ $(pixel_at $((left + x * num / den)) $((bottom - 1 - y * num / den))) == "$colour" ]] || return 1
  done
}
xdotool windowmove "$window" 0 0
eventually "the window shows the whole start screen" shows_the_whole_backdrop
start_time=$(($(now) - started))
read -r first_width first_height < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' |
  paste -sd ' ')
xdotool windowsize "$window" 400 700
eventually "resized, the window shows the whole start screen" shows_the_whole_backdrop
xdotool windowsize "$window" "$first_width" "$first_height"
eventually "resized back, the window shows the whole start screen" shows_the_whole_backdrop
xmessage -geometry 300x200+100+100 "covering the game" 2>/dev/null &
cover=$!
sleep 1
kill "$cover"
eventually "uncovered, the window shows the whole start screen" shows_the_whole_backdrop
xdotool windowunmap "$window"
sleep 1
xdotool windowmap "$window"
eventually "hidden and shown again, the window shows the whole start screen" shows_the_whole_backdrop
# Without a window manager nothing hands the focus back to a window mapped again, and without it the game stands still.
xdotool windowfocus --sync "$window"

# The display's colours down one column, a line a row from the top.
column_at() {
  local file=$work/Xvfb_screen0 header line colours
  header=$(od -An -tu4 --endian=big -N4 "$file")
  line=$(od -An -tu4 --endian=big -j48 -N4 "$file")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$file")
  od -An -v -tx4 -w"$line" -j $((header + colours * 12)) "$file" | awk -v x=$(($1 + 1)) '{ print $x }'
}
# Rows FIRST to LAST of the column at X show what was BY rows lower down in the column kept as BEFORE.
shows_moved_up() {
  local x=$1 before=$2 first=$3 last=$4 by=$5
  cmp -s <(sed -n "$((first + by + 1)),$((last + by + 1))p" "$before") \
    <(column_at "$x" | sed -n "$((first + 1)),$((last + 1))p")
}
shows_column() { column_at "$1" | cmp -s - "$2"; }
settles() {
  column_at "$1" >"$2"
  sleep 0.3
  shows_column "$1" "$2"
}
# At half size between bars of 140, a notch of the wheel over the shop's tiles, rows 85 to 513, moves them 75 pixels.
xdotool windowsize "$window" 600 568
eventually "at half size, the window shows the whole start screen" shows_the_whole_backdrop
xdotool mousemove --window "$window" 220 392 click 1
eventually "the shop opens and its lists come to rest" settles 220 "$work/shop"
xdotool mousemove --window "$window" 220 300 click 5
eventually "a notch down moves the shop's tiles up by 75 pixels" shows_moved_up 220 "$work/shop" 90 430 75
xdotool click 4
eventually "a notch up moves them back" shows_column 220 "$work/shop"
xdotool mousemove --window "$window" 220 40 click 5
sleep 0.5
shows_column 220 "$work/shop" || fail "a notch over the title moves nothing"
xdotool mousemove --window "$window" 300 540 click 1
eventually "back from the shop, the window shows the whole start screen" shows_the_whole_backdrop

eventually "a click in the resized window lands where it should" click_arrives

timeout 20 "$game" 2>"$work/second" && fail "a second copy on the same data exits with an error"
[[ $(wc -l <"$work/second") == 1 && $(<"$work/second") == *"in use"* ]] ||
  fail "a second copy says in one line that the data is in use"

kill -TERM "$pid"
wait "$pid" || fail "it ends cleanly when asked to"
grep -q '^tessaly:' "$log" && fail "it finds all its assets and has nothing to warn of"
[[ $(sqlite3 "$XDG_DATA_HOME/tessaly/settings.db" 'SELECT key FROM settings') == *GAME_EXTENSION_NUMBER* ]] ||
  fail "its settings are saved under XDG_DATA_HOME"

# Another program that holds the settings locked, with a write of its own under way, holds up neither the start nor a
# change of screen nor the end, each of which a wait for the lock would hold up by seconds.
coproc LOCK { sqlite3 "$XDG_DATA_HOME/tessaly/settings.db"; }
echo "BEGIN EXCLUSIVE; REPLACE INTO settings VALUES ('theirs', 'int', 1); SELECT 'held';" >&"${LOCK[1]}"
read -r held <&"${LOCK[0]}" && [[ $held == held ]] || fail "another program holds the settings"
started=$(now)
"$game" 2>"$log" &
pid=$!
eventually "held by another program, a window opens" xdotool search --onlyvisible --name '^Tessaly$'
window=$(xdotool search --onlyvisible --name '^Tessaly$')
xdotool windowmove "$window" 0 0
eventually "held by another program, the window shows the start screen" shows_the_backdrop_below 700
(($(now) - started < start_time + 1500)) || fail "held by another program, the start screen comes as soon as it did"
xdotool windowsize "$window" 600 568
eventually "held by another program, at half size, the window shows the start screen" shows_the_backdrop_below 700
started=$(now)
xdotool mousemove --window "$window" 220 392 click 1
eventually "held by another program, the shop opens" eval '! shows_the_backdrop_below 700'
(($(now) - started < 1000)) || fail "held by another program, the shop opens at once"
sleep 2
started=$(now)
xdotool mousemove --window "$window" 300 540 click 1
eventually "held by another program, back from the shop" shows_the_backdrop_below 700
(($(now) - started < 1500)) || fail "held by another program, the start screen comes back at once"
started=$(now)
kill -TERM "$pid"
wait "$pid" || fail "held by another program, it ends cleanly when asked to"
(($(now) - started < 1000)) || fail "held by another program, it ends at once"
exec {LOCK[1]}>&-
wait "$LOCK_PID"

# Without a sound card it plays on, and the terminal holds its own line about that and none of the sound library's.
log=$work/without-sound
XDG_DATA_HOME=$work/without-sound-data SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device "$game" 2>"$log" &
pid=$!
eventually "without a sound card it says that it plays without sound" grep -q 'playing without sound' "$log"
[[ $(wc -l <"$log") == 1 ]] || fail "without a sound card the terminal holds the game's line alone"
kill -TERM "$pid"
wait "$pid" || fail "without a sound card it ends cleanly when asked to"
