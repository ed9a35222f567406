#!/bin/sh
# Makes the carried picture resources/screen.gif from a real screenshot of the window (source
# editor open on the default page with colours), seen in perspective. Needs a build with the
# window tests (build/default), Xvfb and ImageMagick 6 (the real one: /usr/bin/convert).
set -eu

raiz="$(cd "$(dirname "$0")/.." && pwd)"
destino="${1:-$raiz/resources/screen.gif}"
programa="${QLMR_BUILD:-$raiz/build/default}/tools/figura_janela"
trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT

QLMR_FIGURA="$trabalho/janela.png" QTWEBENGINE_DISABLE_SANDBOX=1 \
    xvfb-run -a -s "-screen 0 1024x768x24" "$programa" >/dev/null

# The default page shows the picture at 389 x 366: a 256-colour GIF without transparency.
/usr/bin/convert "$trabalho/janela.png" -resize 389x366! -matte -virtual-pixel background \
    -background white \
    -distort Perspective '0,0 18,22  389,0 389,0  0,366 18,340  389,366 389,366' \
    -flatten -alpha off +dither -colors 256 -interlace none "GIF:$destino"
