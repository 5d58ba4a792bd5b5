#!/usr/bin/env bash
# Plays the installed game in a real window with files in the place of its pictures that it must not trust: FIFOs, and
# large pictures still being decoded when the game is asked to end.
# Usage: hostile_pictures.sh BUILD_TREE [MS]
set -euo pipefail

source "$(dirname "$0")/common.sh" "$1"

# The game ends within this of SIGTERM, however many pictures are being decoded: 100 ms, or as given for a build that is
# not optimised, whose steps of a decode take longer.
readonly kEndMs=${2:-100}
pictures=$work/installed/share/tessaly

start_display 1024x1200x24
shows_a_picture() { (($(tr -d '\0\377' <"$work/Xvfb_screen0" | wc -c) > 20000)); }

start_game() {
  rm -rf "$work/data"
  "$game" --data-dir "$work/data" 2>"$log" &
  pid=$!
}
# end_game WHAT: SIGTERM, and the game gone within the bound.
end_game() {
  local start=$EPOCHREALTIME
  kill -TERM "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.002; done
  local ms=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
  wait "$pid" || fail "$1: the game ends cleanly"
  ((ms <= kEndMs)) || fail "$1: the game ends within $kEndMs ms, not $ms"
  echo "$1: ended $ms ms after SIGTERM"
}
# large_png FILE WIDTH HEIGHT: noise at 16 bits a channel, which takes long to decode.
large_png() {
  python3 - "$@" <<'PYTHON'
import os, struct, sys, zlib
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
noise = os.urandom(width * 8 * 64)
rows = b"".join(b"\0" + noise[(y % 64) * width * 8:(y % 64 + 1) * width * 8] for y in range(height))
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 16, 6, 0, 0, 0)) +
              chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
PYTHON
}
baked_sides() { sed -n "s/^\([0-9]*\) \([0-9]*\) $1\$/\1 \2/p" "$pictures/pictures.sides"; }

# A FIFO under the name of a picture of the start screen, and of one that a later screen reads: neither blocks the
# game, which shows its window and ends when asked.
for name in startLayerRes.png helpFingers.png; do
  mv "$pictures/$name" "$work/$name"
  mkfifo "$pictures/$name"
done
start_game
eventually "with FIFOs under pictures' names, the window shows the game" shows_a_picture
sleep 1
end_game "FIFOs under pictures' names"
for name in startLayerRes.png helpFingers.png; do mv -f "$work/$name" "$pictures/$name"; done

# The three pictures that the logo and the start screen read first, at twice their baked sides: the most that the game
# reads in their place. Asked to end at any moment once its window shows, while they are decoded, the game is gone
# within the bound. (Before that, its first frame waits for the logo's picture, and the end waits for that frame.)
for name in logoip5.png startLayerRes.png tileColors.png; do
  read -r width height < <(baked_sides "$name")
  large_png "$pictures/$name" $((width * 2)) $((height * 2))
done
for seconds in 0.1 0.2 0.4; do
  start_game
  eventually "with three large pictures, the window shows the game" shows_a_picture
  sleep "$seconds"
  end_game "$seconds s after the window shows, reading three large pictures"
done
