#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the project's own sources, with the compile commands of a
# build folder (default build/default). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
executor="$(command -v run-clang-tidy-14 || command -v run-clang-tidy)"
# Generated sources (moc, the packed carried files) are not ours to tidy.
"$executor" -quiet -p "$build" -j "$(nproc)" \
    "$(pwd)/(platform|engine|estilos|resources|cli|ui)/.*\.cpp$" 2>&1 |
    grep -v '^[0-9]* warnings\? generated\.$' | tee "$build/clang-tidy.log" >/dev/null
! grep -E '(warning|error):' "$build/clang-tidy.log"
