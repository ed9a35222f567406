#!/bin/sh
# Draws the picture the default page shows: the main window, seen in perspective, with the
# source editor open on a page that carries the style block. The result is committed; run this
# only to make it again. Needs ImageMagick 6 (the real one: /usr/bin/convert).
set -eu

destino="${1:-$(dirname "$0")/../resources/screen.gif}"
convert=/usr/bin/convert
trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT

largura=520
altura=440

# The seven codes shown in the colour panel and written into the page in the editor.
set -- "#6699CC" "#FFFFFF" "#C0D8F0" "#003366" "#336699" "#FFFFFF" "#E6EEF7"
codigos="$*"
nomes="Face Destaque 3D Sombra_Escura Sombra Seta Trilha"

janela_base() {
    "$convert" -size ${largura}x${altura} xc:"#D4D0C8" \
        \( -size $((largura - 4))x20 gradient:"#0A246A"-"#A6CAF0" -rotate 0 \) \
        -geometry +2+2 -composite \
        -fill white -font DejaVu-Sans-Bold -pointsize 11 \
        -annotate +8+16 "Quilmaro Profissional - [_blank.html]" \
        -fill "#D4D0C8" -stroke "#404040" -draw "rectangle 488,5 500,17" \
        -draw "rectangle 503,5 515,17" -stroke none \
        -fill black -font DejaVu-Sans -pointsize 11 \
        -annotate +8+36 "Arquivo    Funções    Ferramentas    Ajuda" \
        -stroke "#808080" -draw "line 2,42 517,42" -stroke none \
        "$trabalho/base.png"
}

barra_ferramentas() {
    argumentos=""
    x=6
    for cor in "#4A7EBB" "#E8B04A" "#5AA05A" "#C04040" "#8060A0" "#4A7EBB" "#909090"; do
        argumentos="$argumentos -fill \"#F0F0F0\" -stroke \"#808080\" -draw \"rectangle $x,46 $((x + 22)),68\""
        argumentos="$argumentos -fill \"$cor\" -stroke none -draw \"rectangle $((x + 5)),51 $((x + 17)),63\""
        x=$((x + 26))
    done
    eval "\"$convert\" \"$trabalho/base.png\" $argumentos \"$trabalho/barra.png\""
}

painel_cores() {
    argumentos="-font DejaVu-Sans -pointsize 10"
    y=84
    i=1
    for codigo in $codigos; do
        nome=$(echo "$nomes" | cut -d' ' -f$i | tr _ ' ')
        argumentos="$argumentos -fill black -annotate +10+$((y + 11)) \"$nome\""
        argumentos="$argumentos -fill white -stroke \"#808080\" -draw \"rectangle 10,$((y + 15)) 84,$((y + 31))\""
        argumentos="$argumentos -stroke none -fill black -annotate +14+$((y + 27)) \"$codigo\""
        argumentos="$argumentos -fill \"$codigo\" -stroke \"#404040\" -draw \"rectangle 90,$((y + 15)) 112,$((y + 31))\" -stroke none"
        y=$((y + 44))
        i=$((i + 1))
    done
    eval "\"$convert\" \"$trabalho/barra.png\" $argumentos \"$trabalho/painel.png\""
}

editor() {
    "$convert" "$trabalho/painel.png" \
        -fill "#D4D0C8" -stroke "#808080" -draw "rectangle 122,76 210,94" \
        -fill white -draw "rectangle 212,74 310,94" -stroke none \
        -fill black -font DejaVu-Sans -pointsize 10 \
        -annotate +134+89 "Visualizar" -annotate +222+89 "Código Fonte" \
        -fill white -stroke "#808080" -draw "rectangle 122,94 514,410" -stroke none \
        -fill "#ECE9D8" -draw "rectangle 123,95 146,409" \
        -fill "#FFFFE0" -draw "rectangle 147,95 496,109" \
        "$trabalho/editor.png"

    argumentos="-font DejaVu-Sans-Mono -pointsize 10"
    numero=1
    y=106
    while IFS='|' read -r cor texto; do
        argumentos="$argumentos -fill \"#808080\" -annotate +126+$y \"$(printf '%3d' $numero)\""
        argumentos="$argumentos -fill \"$cor\" -annotate +152+$y '$texto'"
        numero=$((numero + 1))
        y=$((y + 14))
    done <<LINHAS
#008000|<! Gerado por Quilmaro Profissional
#000080|<html>
#000080|<head>
#000080|<title>QLMR </title>
#000080|<style type="text/css">
#008000|<!--
#800000|.titulos { font-size: 20px; }
#008000|-->
#000080|</style>
#000080|</head>
#000080|<body bgcolor="#FFFFFF">
#000000|Sejam Bem Vindos ao Quilmaro
#000080|</body>
#008000|<! InicioCodigo
#000080|</body>
#000080|<STYLE type="text/css">
#800000|BODY {
#800000|scrollbar-face-color:#6699CC;
#800000|scrollbar-highlight-color:#FFFFFF;
#800000|scrollbar-3dlight-color:#C0D8F0;
#800000|scrollbar-darkshadow-color:#003366;
#800000|}
LINHAS
    eval "\"$convert\" \"$trabalho/editor.png\" $argumentos \"$trabalho/texto.png\""

    # The editor's scroll bar, painted with the codes of the panel.
    "$convert" "$trabalho/texto.png" \
        -fill "#E6EEF7" -draw "rectangle 497,95 513,409" \
        -fill "#6699CC" -stroke "#003366" -draw "rectangle 497,95 513,111" \
        -draw "rectangle 497,393 513,409" -draw "rectangle 497,130 513,220" -stroke none \
        -fill white -draw "polygon 505,99 500,107 510,107" -draw "polygon 505,405 500,397 510,397" \
        -fill "#D4D0C8" -stroke "#808080" -draw "rectangle 2,416 517,437" -stroke none \
        -fill black -font DejaVu-Sans -pointsize 10 -annotate +8+431 "Estilo: nenhum" \
        "$trabalho/janela.png"
}

perspectiva() {
    "$convert" -size 389x366 gradient:"#FFFFFF"-"#DCE4EE" \
        \( "$trabalho/janela.png" -bordercolor "#404040" -border 1 -alpha set \
           -virtual-pixel transparent -background none \
           -define distort:viewport=389x366+0+0 \
           -distort Perspective "0,0 24,44  522,0 372,8  522,442 372,352  0,442 24,316" \) \
        \( +clone -background "#000000" -shadow 50x5+6+6 \) \
        -swap 1,2 -background none -layers merge +repage \
        -crop 389x366+0+0 +repage -background white -flatten -alpha off \
        +dither -colors 256 -interlace none "GIF:$destino"
}

janela_base
barra_ferramentas
painel_cores
editor
perspectiva
