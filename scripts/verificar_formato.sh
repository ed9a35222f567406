#!/usr/bin/env bash
# Fails on a C++ file of the project that clang-format (.clang-format) would change.
set -euo pipefail
cd "$(dirname "$0")/.."
formatador="$(command -v clang-format-14 || command -v clang-format)"
find engine platform estilos resources cli ui tests bench tools fuzz \
     \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 "$formatador" --dry-run --Werror
