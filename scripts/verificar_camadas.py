#!/usr/bin/env python3
"""Which way includes go. A file may include only from its own folder or a layer below:
    platform <- engine <- estilos, resources <- cli, ui
and inside ui:
    base <- widgets, editor, previa <- janela, formularios <- comandos <- ui/ itself (main).
Two folders of the same level never include each other, the core (platform, engine, estilos,
resources) includes no Qt, and no two files include each other in a loop (a header and its
source count as one). Prints each fault; exits 1 when there is any.
Usage: verificar_camadas.py [CHECKOUT]"""
import os
import re
import sys

raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
niveis = {
    "platform": 0, "engine": 1, "estilos": 2, "resources": 2, "cli": 3,
    "ui/base": 3, "ui/widgets": 4, "ui/editor": 4, "ui/previa": 4,
    "ui/janela": 5, "ui/formularios": 5, "ui/comandos": 6, "ui": 7,
}
nucleo = {"platform", "engine", "estilos", "resources"}
fontes = (".h", ".hpp", ".cpp", ".cc")
inclusao = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


def camada(caminho):
    """The longest folder of `niveis` that holds the path."""
    partes = caminho.split("/")
    for n in range(len(partes) - 1, 0, -1):
        pasta = "/".join(partes[:n])
        if pasta in niveis:
            return pasta
    return None


def arquivos():
    for topo in ("platform", "engine", "estilos", "resources", "cli", "ui"):
        for pasta, _, nomes in os.walk(os.path.join(raiz, topo)):
            for nome in sorted(nomes):
                if nome.endswith(fontes):
                    yield os.path.relpath(os.path.join(pasta, nome), raiz)


faltas = []
unidades = {}
for arquivo in arquivos():
    de = camada(arquivo)
    dependencias = unidades.setdefault(os.path.splitext(arquivo)[0], set())
    with open(os.path.join(raiz, arquivo), errors="replace") as texto:
        for numero, linha in enumerate(texto, 1):
            m = inclusao.match(linha)
            if not m:
                continue
            incluido = m.group(2)
            if de.split("/")[0] in nucleo and re.match(r"Q[A-Za-z]|qt", incluido):
                faltas.append(f"{arquivo}:{numero}: the core includes Qt ({incluido})")
            para = camada(incluido)
            if m.group(1) != '"' or para is None:
                continue
            dependencias.add(os.path.splitext(incluido)[0])
            if para != de and niveis[para] >= niveis[de]:
                faltas.append(f"{arquivo}:{numero}: {de} includes {incluido} ({para} is not below it)")

estado, pilha = {}, []


def visitar(unidade):
    estado[unidade] = 1
    pilha.append(unidade)
    for outra in sorted(unidades.get(unidade, ())):
        if outra == unidade or outra not in unidades:
            continue
        if estado.get(outra) == 1:
            faltas.append("loop: " + " -> ".join(pilha[pilha.index(outra):] + [outra]))
        elif outra not in estado:
            visitar(outra)
    pilha.pop()
    estado[unidade] = 2


sys.setrecursionlimit(10000)
for unidade in sorted(unidades):
    if unidade not in estado:
        visitar(unidade)

for falta in faltas:
    print(falta)
print(f"{len(faltas)} include(s) against the layers")
sys.exit(1 if faltas else 0)
