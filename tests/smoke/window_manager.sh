#!/usr/bin/env bash
# Plays the installed game in a real window under a window manager, as a desktop player does: another window takes
# the focus, a click is cut by the change of focus, the window is covered and minimised, on both renderers.
# Usage: window_manager.sh BUILD_TREE
set -euo pipefail

source "$(dirname "$0")/common.sh" "$1"

# The game should show its picture within two frames. The bound leaves room for a busy machine, and still fails
# a window that waits out any nap of the game's.
readonly kPictureMs=100

start_display 1280x1200x24
# Without the manager's animation, what the player waits for after a restore is the game alone.
cat >"$work/openbox.xml" <<'XML'
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme><animateIconify>no</animateIconify></theme></openbox_config>
XML
openbox --config-file "$work/openbox.xml" 2>>"$log" &
eventually "the window manager starts" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

# Grey all over, so that it shows where it covers the game.
xmessage -bg '#808080' -fg '#808080' -geometry 300x200+20+20 "another program" 2>/dev/null &
eventually "another window opens" xdotool search --onlyvisible --name '^xmessage$'
other=$(xdotool search --onlyvisible --name '^xmessage$')

# open_game [VARIABLE=VALUE...]: the game in a window of its own at the right of the other, and in front.
open_game() {
  mkdir -p "$XDG_DATA_HOME/tessaly"
  rm -f "$XDG_DATA_HOME/tessaly/settings.db"*
  # As the game writes its file: its table, its version and its mark.
  sqlite3 "$XDG_DATA_HOME/tessaly/settings.db" "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT NOT NULL,
    value NOT NULL) WITHOUT ROWID; INSERT INTO settings VALUES ('coins', 'int', 500); PRAGMA user_version = 1;
    PRAGMA application_id = $((0x54534C59))"
  env "$@" "$game" --verbose 2>"$log" &
  pid=$!
  eventually "a window opens" xdotool search --onlyvisible --name '^Tessaly$'
  window=$(xdotool search --onlyvisible --name '^Tessaly$')
  xdotool windowmove --sync "$window" 400 0
  eventually "the game has the focus" has_focus
}
has_focus() { [[ $(xdotool getactivewindow) == "$window" ]]; }
lacks_focus() { ! has_focus; }
close_game() {
  kill -TERM "$pid"
  wait "$pid" || fail "it ends cleanly when asked to"
}
diamonds() { sqlite3 "$XDG_DATA_HOME/tessaly/settings.db" "SELECT value FROM settings WHERE key = 'coins'"; }

# at DESIGN_X DESIGN_Y: the point of the window (x y) and of the display (x y) that shows that point of the game.
at() {
  local X Y WIDTH HEIGHT WINDOW SCREEN scale
  eval "$(xdotool getwindowgeometry --shell "$window")"
  scale=$((WIDTH * 1136 < HEIGHT * 640 ? WIDTH * 1000 / 640 : HEIGHT * 1000 / 1136))
  local x=$(((WIDTH - 640 * scale / 1000) / 2 + $1 * scale / 1000))
  local y=$(((HEIGHT + 1136 * scale / 1000) / 2 - 1 - $2 * scale / 1000))
  echo "$x $y $((X + x)) $((Y + y))"
}
shows() { [[ $(pixel_at "$1" "$2") == "$3" ]]; }
# time_to COLOUR X Y: milliseconds until that pixel of the display shows that colour, or a failure at the bound.
time_to() {
  local start=$EPOCHREALTIME elapsed
  until shows "$2" "$3" "$1"; do
    elapsed=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
    ((elapsed <= kPictureMs)) || return 1
  done
  echo $(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
}

open_game
# On the start screen: a point of its white square that nothing passes over, and the Shop button.
read -r _ _ white_x white_y < <(at 40 1096)
read -r shop_x shop_y _ _ < <(at 160 358)
eventually "the window shows the start screen" shows "$white_x" "$white_y" ffffff

# Another window takes the focus: the game stands still until it has it back.
xdotool windowactivate --sync "$other"
eventually "without the focus, the game goes to the background" grep -q '^window: in the background' "$log"
stopped=$(sed -n 's/^window: in the background after \([0-9]*\) ticks$/\1/p' "$log" | tail -1)
sleep 1
xdotool windowactivate --sync "$window"
eventually "with the focus back, the game comes to the front" grep -q "^window: in front after $stopped ticks$" "$log"
sleep 0.5
[[ $(grep -c '^window: ' "$log") == 2 ]] || fail "the game left the front once and came back once"

# A press on Shop, let go in the other window; the first click back opens the shop, whether the game has its focus
# back first or the click gives it.
for back in "the focus comes back" "the click brings the focus"; do
  xdotool mousemove --window "$window" "$shop_x" "$shop_y" mousedown 1
  xdotool windowactivate --sync "$other"
  xdotool mousemove --window "$other" 100 100 mouseup 1
  [[ $back == "the focus"* ]] && xdotool windowactivate --sync "$window"
  xdotool mousemove --window "$window" "$shop_x" "$shop_y" click 1
  eventually "the first click after the press cut by the focus opens the shop, $back" \
    shows "$white_x" "$white_y" a54cde # Its bar.
  close_game
  open_game
  eventually "the window shows the start screen" shows "$white_x" "$white_y" ffffff
done
close_game

for renderer in opengl software; do
  open_game SDL_RENDER_DRIVER=$renderer
  eventually "the window shows the start screen" shows "$white_x" "$white_y" ffffff
  # In the shop, a press on a tile skin dragged down the list, held while another window takes the focus and while a
  # window pops up and goes, then let go over a skin: the press was cut, and buys nothing.
  xdotool mousemove --window "$window" "$shop_x" "$shop_y" click 1
  eventually "the shop opens" shows "$white_x" "$white_y" a54cde
  sleep 2
  read -r skin_x skin_y _ _ < <(at 160 400)
  read -r lower_x lower_y _ _ < <(at 160 680)
  for cut in "another window takes the focus" "a window pops up and goes"; do
    xdotool mousemove --window "$window" "$skin_x" "$skin_y" mousedown 1
    sleep 0.1
    xdotool mousemove --window "$window" "$lower_x" "$lower_y"
    sleep 0.2
    if [[ $cut == "another"* ]]; then
      xdotool windowactivate --sync "$other"
      sleep 1
      xdotool windowactivate --sync "$window"
    else
      xmessage -geometry 200x100+500+500 "a question" 2>/dev/null &
      eventually "a window pops up" sh -c "xdotool search --onlyvisible --name '^xmessage$' | grep -vx $other"
      eventually "it takes the focus" sh -c "! xdotool getactivewindow | grep -qx $window"
      kill $!
      eventually "the game has the focus back" has_focus
    fi
    sleep 0.2
    xdotool mouseup 1
    sleep 1
    grep -q "^touch: 0 at 160, 68[0-9]$" "$log" && fail "$renderer, $cut: the release of a press cut by the focus is no touch"
  done
  close_game
  [[ $(diamonds) == 500 ]] || fail "$renderer: a press cut by the focus buys nothing (500 diamonds, now $(diamonds))"
  open_game SDL_RENDER_DRIVER=$renderer
  eventually "the window shows the start screen" shows "$white_x" "$white_y" ffffff
  # A second copy on the same folder says so, and brings forward the copy that plays, wherever that one is.
  for hidden in "behind another window" "minimised"; do
    if [[ $hidden == behind* ]]; then xdotool windowactivate --sync "$other"; else xdotool windowminimize --sync "$window"; fi
    eventually "$hidden, the game has no focus" lacks_focus
    timeout 20 "$game" 2>"$work/second" && fail "a second copy on the same data exits with an error"
    [[ $(wc -l <"$work/second") == 1 && $(<"$work/second") == *"in use"* ]] ||
      fail "a second copy says in one line that the data is in use"
    eventually "$renderer: a second copy brings forward the copy that plays, $hidden" has_focus
    eventually "$renderer: brought forward, the window shows the game" shows "$white_x" "$white_y" ffffff
  done
  for _ in 1 2 3 4 5 6; do
    xdotool windowminimize --sync "$window"
    eventually "minimised, the window is gone" sh -c "! xdotool search --onlyvisible --name '^Tessaly$'"
    sleep 1
    shows "$white_x" "$white_y" ffffff && fail "minimised, the game's picture is gone"
    xdotool windowactivate "$window"
    ms=$(time_to ffffff "$white_x" "$white_y") || fail "$renderer: restored, the window shows the game within $kPictureMs ms"
    echo "$renderer: restored, the picture in $ms ms"
  done
  # Laid over the game and taken away again, the other window keeps the focus.
  xdotool windowactivate --sync "$other"
  xdotool windowmove --sync "$other" $((white_x - 100)) $((white_y - 100))
  sleep 1
  shows "$white_x" "$white_y" 808080 || fail "the other window covers the game"
  xdotool windowmove "$other" 20 20
  ms=$(time_to ffffff "$white_x" "$white_y") || fail "$renderer: uncovered, the window shows the game within $kPictureMs ms"
  echo "$renderer: uncovered, the picture in $ms ms"
  close_game
done
