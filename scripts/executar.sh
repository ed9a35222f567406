#!/usr/bin/env bash
# Shows qlmr at work on a copy of the carried default page in a temporary folder.
set -euo pipefail
bin="$(dirname "$0")/../build/default"
"$bin/cli/qlmr" --help
pasta=$(mktemp -d)
cp "$(dirname "$0")/../resources/_blank.html" "$(dirname "$0")/../resources/screen.gif" "$pasta/"
echo
echo "== qlmr inserir -c 1=#FF0000 -c 7=#000080 $pasta/_blank.html"
"$bin/cli/qlmr" inserir -c 1=#FF0000 -c 7=#000080 "$pasta/_blank.html"
echo "== qlmr verificar $pasta"
"$bin/cli/qlmr" verificar "$pasta"
echo "== last lines of the page:"
tail -n 14 "$pasta/_blank.html"
