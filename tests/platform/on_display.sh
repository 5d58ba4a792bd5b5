#!/usr/bin/env bash
# Runs a command on a virtual display of its own.
# Usage: on_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/keep_gl_driver.sh"

work=$(mktemp -d)
# One of the programs started here may have ended already: that is no failure of the test.
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
for _ in $(seq 300); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/log"; exit 1; }
DISPLAY=:$(<"$work/display") env "$(keep_gl_driver "$1")" "$@"
