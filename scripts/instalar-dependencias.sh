#!/usr/bin/env bash
# Installs whatever of scripts/pacotes-debian.txt is missing; does nothing when all is there.
set -euo pipefail
lista="$(dirname "$0")/pacotes-debian.txt"
faltando=()
while read -r pacote; do
    case "$pacote" in ''|'#'*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed'; then
        faltando+=("$pacote")
    fi
done < "$lista"
[ ${#faltando[@]} -eq 0 ] && exit 0
echo "Installing: ${faltando[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || true
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${faltando[@]}"
