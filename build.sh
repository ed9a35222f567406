#!/usr/bin/env bash
# Sets a fresh Debian 12 machine up for the project, then runs a Makefile target:
#   ./build.sh run    install, build and start the program
#   ./build.sh test   install, build and run every test headless
set -euo pipefail
cd "$(dirname "$0")"
./scripts/instalar-dependencias.sh
exec make "${@:-run}"
