#pragma once
// The program's own pictures for the tool bar, the menus and the windows, drawn at any size.
#include <QIcon>
#include <QString>

namespace qlmr {

// Names: novo, abrir, salvar, multiplas, inserir, restaurar, limpar, navegador, ajuda, sair,
// programa, erro. An unknown name gives an empty icon.
QIcon icone(const QString& nome);

}  // namespace qlmr
