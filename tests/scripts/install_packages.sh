#!/usr/bin/env bash
# Without apt, install-packages names every package that it cannot find, whatever tells it whether one is there.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A system with a shell and nothing else.
mkdir "$work/bin"
for tool in bash dirname; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
cp "$scripts/install-packages" "$work/"
cat >"$work/packages.txt" <<'LIST'
# One of each kind.
a-tool      play   command:no-such-command
a-library   play   module:no-such-module
a-font      play   font:No Such Font
a-file      play   file:/no/such/file
unprobed    play
a-test-tool tests  command:no-such-command
LIST
status=0
said=$(PATH=$work/bin "$work/install-packages" --tests 2>&1) || status=$?
expected="Please install what your system has for these Debian packages: a-tool a-library a-font a-file unprobed a-test-tool"
if [[ $status != 1 || $said != "$expected" ]]; then
  echo "It said, with status $status: $said"
  exit 1
fi

unprobed=$(awk '!/^#/ && NF == 2 { print $1 }' "$scripts/packages.txt")
if [[ -n $unprobed ]]; then
  echo "Nothing tells on other systems whether these are there: $unprobed"
  exit 1
fi
