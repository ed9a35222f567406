#!/usr/bin/env bash
# Starts the window program from the default build. Without a display it says so and fails.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
exec "$raiz/build/default/ui/quilmaro" "$@"
