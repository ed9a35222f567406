#!/usr/bin/env bash
# Writes the example style files of resources/estilos_exemplo/ with the built qlmr, so that they
# are in the program's own encoded format. Run from the repository after a build:
#   ./scripts/estilos-exemplo.sh [path/to/qlmr]
# Slots: 1 face, 2 highlight, 3 3dlight, 4 darkshadow, 5 shadow, 6 arrow, 7 track.
set -euo pipefail
cd "$(dirname "$0")/.."
qlmr="${1:-build/default/cli/qlmr}"
pasta=resources/estilos_exemplo
mkdir -p "$pasta"

estilo() {
    local nome=$1
    shift
    rm -f "$pasta/$nome.qlr"
    local argumentos=() i=1
    for cor in "$@"; do
        argumentos+=(-c "$i=$cor")
        i=$((i + 1))
    done
    "$qlmr" estilo "$pasta/$nome.qlr" "${argumentos[@]}" > /dev/null
}

#       name            face    highlight 3dlight darkshadow shadow  arrow   track
estilo cinza_classico  '#D4D0C8' '#FFFFFF' '#D4D0C8' '#404040' '#808080' '#000000' '#EAE8E4'
estilo azul_ceu        '#BFD9F2' '#FFFFFF' '#E3EFFA' '#2B4F73' '#6C93BA' '#1F4E79' '#EEF5FC'
estilo verde_menta     '#BFE3D0' '#FFFFFF' '#E2F4EA' '#2E5E45' '#6FA88A' '#24533B' '#F0FAF4'
estilo areia           '#E6D5B8' '#FFFDF8' '#F3E9D8' '#5C4A2E' '#A8926C' '#5C4A2E' '#F8F2E8'
estilo noite_azul      '#2E3A59' '#5A6A91' '#3E4B6E' '#0B0F1A' '#1B2338' '#C9D6F2' '#151B2B'
estilo grafite         '#3C3F41' '#6A6E71' '#4B4F52' '#121314' '#252728' '#D0D0D0' '#2B2B2B'
estilo vinho           '#6B2737' '#A8566A' '#80384A' '#250C12' '#43161F' '#F2D7DD' '#2E1016'
estilo alto_contraste  '#000000' '#FFFFFF' '#FFFFFF' '#FFFFFF' '#FFFFFF' '#FFFF00' '#000000'
