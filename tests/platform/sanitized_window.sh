#!/usr/bin/env bash
# The game built with the sanitizers, in a real window on each renderer, ends cleanly: what the system's libraries
# keep is no leak of its own. A leak of its own, beside a real window, is still caught.
# Usage: on_display.sh sanitized_window.sh GAME PLATFORM_TESTS
set -euo pipefail
source "$(dirname "$0")/keep_gl_driver.sh"
game=$1 tests=$2

work=$(mktemp -d)
# One of the programs started here may have ended already: that is no failure of the test.
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $1"
  cat "$work/log"
  exit 1
}

for renderer in opengl software; do
  XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=$renderer env "$(keep_gl_driver "$game")" \
    "$game" --verbose 2>"$work/log" &
  pid=$!
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^Tessaly$' &>/dev/null && break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^Tessaly$' &>/dev/null || fail "$renderer: a window opens"
  sleep 3  # Past the logo, into the menu.
  kill -TERM "$pid"
  wait "$pid" || fail "$renderer: under the sanitizers the game ends cleanly"
  grep -q 'LeakSanitizer' "$work/log" && fail "$renderer: the game leaks nothing of its own"
done

env "$(keep_gl_driver "$tests")" "$tests" --gtest_also_run_disabled_tests \
  --gtest_filter=LeakReport.DISABLED_ALeakOfTheGamesOwnBesideARealWindow >"$work/log" 2>&1 &&
  fail "a leak of the game's own fails the run"
grep -q 'leakOfTheGamesOwn' "$work/log" || fail "the leak report names the game's own function"
echo "the game ends cleanly under the sanitizers on both renderers, and a leak of its own is caught"
