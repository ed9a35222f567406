#!/usr/bin/env bash
# The modern block as real browsers paint it: a tall page gets the block from the built qlmr,
# and the thumb and track pixels of the page's vertical scrollbar must show the face and track
# colours, in Chromium (its own headless screenshot) and in Firefox ESR (a real window under
# Xvfb: its headless screenshots draw no scrollbar).
#   test_navegadores.sh QLMR
set -euo pipefail

readonly face="#D02020" trilha="#20A040"
readonly largura=800 altura=600
# The page is three screens tall, so the thumb covers about the top third of the track: a
# sixth of the way down is thumb in either browser, a sixth from the bottom is track.
readonly y_polegar=$((altura / 6)) y_trilha=$((altura - altura / 6))
readonly tolerancia=12

# Inside Xvfb: Firefox in a window of the known size at the screen's corner (no window
# manager), the screen taken until the page shows, or a minute has passed.
if [ "${1:-}" = --firefox-no-xvfb ]; then
    pagina="$2" perfil="$3" foto="$4"
    firefox-esr --kiosk -width "$largura" -height "$altura" -profile "$perfil" -no-remote \
        "file://$pagina" >"$perfil.log" 2>&1 &
    firefox=$!
    trap 'kill "$firefox" 2>/dev/null; wait "$firefox" 2>/dev/null || true' EXIT
    for ((tentativa = 0; tentativa < 60; tentativa++)); do
        sleep 1
        import -window root "$foto" 2>/dev/null || continue
        # The page's white shows once it is drawn.
        [ "$(/usr/bin/convert "$foto" -crop 1x1+$((largura / 2))+$((altura / 2)) -format '%[hex:p]' info:)" \
            = FFFFFF ] && [ "$tentativa" -ge 2 ] && exit 0
    done
    echo "Firefox did not draw the page within a minute; its log:" >&2
    cat "$perfil.log" >&2
    exit 1
fi

qlmr="$1"
for programa in chromium firefox-esr xvfb-run import /usr/bin/convert; do
    command -v "$programa" >/dev/null || {
        echo "missing $programa: run scripts/instalar-dependencias.sh" >&2
        exit 1
    }
done

trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT
# The browsers keep their caches and settings here, not in the real home.
export HOME="$trabalho/casa" XDG_CONFIG_HOME="$trabalho/casa/config" XDG_CACHE_HOME="$trabalho/casa/cache"
mkdir -p "$HOME"

pagina="$trabalho/alta.html"
printf '%s\n' '<!DOCTYPE html>' '<html>' '<head>' '<title>Alta</title>' '</head>' \
    "<body style=\"margin: 0; background: #FFFFFF\"><div style=\"height: $((altura * 3))px\"></div></body>" \
    '</html>' >"$pagina"
"$qlmr" inserir -m -c "1=$face" -c "7=$trilha" "$pagina"
[ "$("$qlmr" verificar "$pagina")" = "$pagina: has the block (modern)" ]

# "R G B" of one pixel of a PNG.
pixel() { # FILE X Y
    /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

perto() { (($1 - $2 <= tolerancia && $2 - $1 <= tolerancia)); }

falhas=0
conferir() { # BROWSER FILE X Y PART #RRGGBB
    local r g b er=$((16#${6:1:2})) eg=$((16#${6:3:2})) eb=$((16#${6:5:2}))
    read -r r g b <<<"$(pixel "$2" "$3" "$4")"
    if perto "$r" "$er" && perto "$g" "$eg" && perto "$b" "$eb"; then
        echo "ok   $1: the $5 at ($3,$4) is rgb($r,$g,$b)"
    else
        echo "FAIL $1: the $5 at ($3,$4) is rgb($r,$g,$b), expected $6"
        falhas=$((falhas + 1))
    fi
}

# Chromium: a 17-pixel bar, as the block's webkit rules draw it; its middle column.
foto_chromium="$trabalho/chromium.png"
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$trabalho/chromium-perfil" --window-size="$largura,$altura" \
    --screenshot="$foto_chromium" "file://$pagina" >"$trabalho/chromium.log" 2>&1 ||
    { cat "$trabalho/chromium.log" >&2; exit 1; }
conferir Chromium "$foto_chromium" $((largura - 9)) "$y_polegar" thumb "$face"
conferir Chromium "$foto_chromium" $((largura - 9)) "$y_trilha" track "$trilha"

# Firefox: scrollbar-color in its own 12-pixel bar; overlay scrollbars off, so it stays drawn.
perfil="$trabalho/firefox-perfil"
mkdir -p "$perfil"
cat >"$perfil/user.js" <<'PREFS'
user_pref("widget.gtk.overlay-scrollbars.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
PREFS
foto_firefox="$trabalho/firefox.png"
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --firefox-no-xvfb "$pagina" "$perfil" "$foto_firefox"
conferir Firefox "$foto_firefox" $((largura - 6)) "$y_polegar" thumb "$face"
conferir Firefox "$foto_firefox" $((largura - 6)) "$y_trilha" track "$trilha"

# The pictures, for a person to look at: kept after a failure, or whenever
# QLMR_FOTOS_NAVEGADORES names a folder.
if ((falhas)) || [ -n "${QLMR_FOTOS_NAVEGADORES:-}" ]; then
    destino="${QLMR_FOTOS_NAVEGADORES:-$PWD}"
    cp "$foto_chromium" "$foto_firefox" "$destino"/ && echo "pictures in $destino" >&2
fi
((falhas == 0))
