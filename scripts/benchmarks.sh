#!/usr/bin/env bash
# Whole-command benchmarks, each against a baseline measured in the same run:
#  1. qlmr inserir -r over a tree of pages against one writer that rewrites the same pages
#     with their own bytes (bench/regravar_sequencial);
#  2. a second identical qlmr inserir -r, and one with new colours, against the first
#     insertion, in both formats (bench/repetir_insercao.sh, on the same tree);
#  3. the peak memory of qlmr inserir -r over a tree ten times smaller;
#  4. the Google Benchmark programs bench/bench_* that are built;
#  5. the window's measures bench/janela/*, when the window program is built.
# Builds nothing: expects the build of `make build` (or QLMR_BUILD=folder).
# PAGINAS (default 20000) and RODADAS (default 3) scale the first three.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(realpath "${QLMR_BUILD:-$raiz/build/default}")"
paginas="${PAGINAS:-20000}"
rodadas="${RODADAS:-3}"
qlmr="$bin/cli/qlmr"
base="$bin/bench/regravar_sequencial"
for programa in "$qlmr" "$base"; do
    [ -x "$programa" ] || { echo "missing $programa: run 'make build' first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }

# On the same disk as the build, not in a tmpfs: replacing files on disk is what costs.
trabalho="$(mktemp -d "$bin/bench-paginas.XXXXXX")"
trap 'rm -rf "$trabalho"' EXIT

# A page of about 20 KB with CR LF lines, as an authoring tool saves it.
modelo_pagina() {
    local linha texto=$'<html>\r\n<head><title>Página</title></head>\r\n<body>\r\n'
    linha=$'<p class="texto">Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor.</p>\r\n'
    for ((i = 0; i < 200; i++)); do texto+="$linha"; done
    printf '%s</body>\r\n</html>\r\n' "$texto"
}

# gerar_arvore FOLDER PAGES: 200 pages per subfolder, written by the shell itself (no forks).
gerar_arvore() {
    local pasta="$1" total="$2" modelo n subpasta
    modelo="$(modelo_pagina)"
    for ((n = 0; n < total; n++)); do
        subpasta="$pasta/s$((n / 200))"
        ((n % 200 == 0)) && mkdir -p "$subpasta"
        printf '<!-- %d -->\r\n%s' "$n" "$modelo" >"$subpasta/p$n.html"
    done
}

media_csv() { # FILE LINE -> mean seconds of that result line
    awk -F, -v linha="$2" 'NR == linha + 1 { print $2 }' "$1"
}

echo "== generating $paginas pages of about $(($(modelo_pagina | wc -c) / 1024)) KB in $trabalho"
arvore="$trabalho/grande"
gerar_arvore "$arvore" "$paginas"
sync

echo
echo "== qlmr inserir -r against one sequential writer, $rodadas runs each"
# Each run starts from clean pages with nothing dirty in the page cache; for the baseline
# the restore finds no block and only reads.
hyperfine --style basic --warmup 1 --runs "$rodadas" --export-csv "$trabalho/lote.csv" \
    --prepare "'$qlmr' restaurar -r '$arvore' >/dev/null; sync" \
    -n "qlmr inserir -r" "'$qlmr' inserir -r -c 1=#D4D0C8 -c 7=#808080 '$arvore'" \
    -n "regravar_sequencial (baseline)" "'$base' '$arvore'"
tempo_qlmr="$(media_csv "$trabalho/lote.csv" 1)"
tempo_base="$(media_csv "$trabalho/lote.csv" 2)"
awk -v q="$tempo_qlmr" -v b="$tempo_base" 'BEGIN {
    printf "RATIO qlmr inserir -r / baseline = %.2f (%.3f s / %.3f s; goal: below 1)\n", q / b, q, b }'

echo
"$raiz/bench/repetir_insercao.sh" "$qlmr" "$arvore" "$rodadas"

echo "== peak memory of qlmr inserir -r"
pico_kb() { # command... -> maximum resident set size in KB
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
    elif command -v python3 >/dev/null; then
        python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
    else
        echo "?"
    fi
}
pequena="$trabalho/pequena"
gerar_arvore "$pequena" "$((paginas / 10))"
pico_pequena="$(pico_kb "$qlmr" inserir -r -c 1=#D4D0C8 "$pequena")"
pico_grande="$(pico_kb "$qlmr" inserir -r -c 1=#D4D0C8 "$arvore")"
echo "$((paginas / 10)) pages: $pico_pequena KB; $paginas pages: $pico_grande KB"
if [[ "$pico_pequena" =~ ^[0-9]+$ && "$pico_grande" =~ ^[0-9]+$ ]]; then
    awk -v p="$pico_pequena" -v g="$pico_grande" -v n="$paginas" 'BEGIN {
        printf "RATIO peak memory %d / %d pages = %.2f (pages x10)\n", n, n / 10, g / p }'
fi

echo
for programa in "$bin"/bench/bench_*; do
    [ -x "$programa" ] || continue
    echo "== $(basename "$programa")"
    "$programa"
done

# The window's measures, headless; each prints its ratios.
for programa in "$bin"/bench/janela/*; do
    [ -x "$programa" ] || continue
    echo "== $(basename "$programa")"
    XDG_CONFIG_HOME="$trabalho/config" XDG_DATA_HOME="$trabalho/dados" QT_QPA_PLATFORM=offscreen \
        QTWEBENGINE_DISABLE_SANDBOX=1 QLMR_PROGRAMA="$qlmr" "$programa"
done
