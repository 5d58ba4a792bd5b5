# What the tests that play the installed game in a real window share: a scratch folder, the game installed from a
# build tree, and ways to wait and to look.
# Usage: source common.sh BUILD_TREE
work=$(mktemp -d)
# One of the programs started here may have ended already: that is no failure of the test.
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
log=$work/log
game=$work/installed/bin/tessaly

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local deadline=$((SECONDS + 30))
  until "${@:2}" &>/dev/null; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.1
  done
}

# Starts a virtual display, which keeps its picture as a file in the scratch folder.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>"$log" &
  eventually "the virtual display starts" test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
  local header colours
  header=$(od -An -tu4 --endian=big -N4 "$work/Xvfb_screen0")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/Xvfb_screen0")
  first_pixel=$((header + colours * 12))
  line_bytes=$(od -An -tu4 --endian=big -j48 -N4 "$work/Xvfb_screen0")
}

# A pixel of the display as six hex digits, read from the picture that it keeps as a file.
pixel_at() {
  local word
  word=$(od -An -tx4 -j $((first_pixel + $2 * line_bytes + $1 * 4)) -N4 "$work/Xvfb_screen0")
  echo "${word: -6}"
}

cmake --install "$1" --prefix "$work/installed" >"$log"
cd /
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
