#!/usr/bin/env bash
# What inserir costs when the pages already carry a block, against the first insertion into
# clean pages, in the same run and on the same tree, for each format:
#  - the same colours again: each page is read and left alone (goal: at most 0.2x);
#  - new colours over coloured pages: each page written once (goal: at most 1.1x).
#   repetir_insercao.sh QLMR TREE [RUNS]
# The tree is left without a block.
set -euo pipefail

qlmr="$1" arvore="$2" rodadas="${3:-3}"
trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"; "$qlmr" restaurar -r "$arvore" >/dev/null' EXIT

cores_a="-c 1=#D4D0C8 -c 7=#808080"
cores_b="-c 1=#0000FF -c 7=#C0C0FF"

# The median wall time, which a busy moment of the machine moves less than the mean, and the
# mean processor time (user + system), which the other programs of the machine barely move.
tempos_csv() { # FILE LINE -> "median cpu" seconds of that result line
    awk -F, -v linha="$2" 'NR == linha + 1 { print $4, $5 + $6 }' "$1"
}

for formato in classic modern; do
    opcao=""
    [ "$formato" = modern ] && opcao="-m"
    inserir_a="'$qlmr' inserir $opcao -r $cores_a '$arvore'"
    echo "== qlmr inserir${opcao:+ $opcao} -r: first, same again, new colours ($formato format, $rodadas runs each)"
    # Every run starts from the state its command meets in use, with nothing dirty in the
    # page cache: clean pages for the first, pages in colours A for the other two.
    hyperfine --style basic --warmup 1 --runs "$rodadas" --export-csv "$trabalho/$formato.csv" \
        --prepare "'$qlmr' restaurar -r '$arvore' >/dev/null; sync" \
        --prepare "$inserir_a >/dev/null; sync" \
        --prepare "$inserir_a >/dev/null; sync" \
        -n "first insertion (baseline)" "$inserir_a" \
        -n "same colours again" "$inserir_a" \
        -n "new colours" "'$qlmr' inserir $opcao -r $cores_b '$arvore'"
    read -r primeira cpu_primeira <<<"$(tempos_csv "$trabalho/$formato.csv" 1)"
    read -r igual cpu_igual <<<"$(tempos_csv "$trabalho/$formato.csv" 2)"
    read -r nova cpu_nova <<<"$(tempos_csv "$trabalho/$formato.csv" 3)"
    awk -v p="$primeira" -v i="$igual" -v n="$nova" -v cp="$cpu_primeira" -v ci="$cpu_igual" \
        -v cn="$cpu_nova" -v f="$formato" 'BEGIN {
        printf "RATIO %s same colours again / first insertion = %.2f (%.3f s / %.3f s; goal: at most 0.2; processor time %.2f)\n", f, i / p, i, p, ci / cp
        printf "RATIO %s new colours / first insertion = %.2f (%.3f s / %.3f s; goal: at most 1.1; processor time %.2f)\n", f, n / p, n, p, cn / cp }'
    echo
done
