/*
 * Keeps the recent-files submenu in step with a TListaRecentes. Each add, remove or clear changes
 * the list and then rebuilds every numbered entry before the fixed item. Choosing an entry asks
 * ao_escolher where the entry goes. The list is loaded from the per-user store on construction and
 * saved on destruction.
 */
#include "ui/janela/menu_recentes.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <exception>

#include "platform/armazem_config.h"
#include "ui/base/caminho_nativo.h"

namespace qlmr {

namespace {

TArmazemConfig armazem_usuario() {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    return armazem;
}

}  // namespace

TMenuRecentes::TMenuRecentes(QMenu& menu, QAction& fixo, QObject* dono)
    : QObject(dono), menu_(&menu), fixo_(&fixo) {
    lista_.carregar(armazem_usuario());
    reconstruir();
}

TMenuRecentes::~TMenuRecentes() {
    // Nobody is left to show a message while the window goes away; say it where it can be seen.
    try {
        TArmazemConfig armazem = armazem_usuario();
        lista_.salvar(armazem);
    } catch (const std::exception& erro) {
        qWarning("%s", erro.what());
    }
}

void TMenuRecentes::adicionar(const QString& caminho) {
    lista_.adicionar(caminho_nativo(caminho));
    reconstruir();
}

void TMenuRecentes::remover(const QString& caminho) {
    lista_.remover(caminho_nativo(caminho));
    reconstruir();
}

void TMenuRecentes::limpar() {
    lista_.limpar();
    reconstruir();
}

void TMenuRecentes::reconstruir() {
    // An entry may be the one being triggered right now: it goes once that is over.
    for (QAction* antiga : std::as_const(entradas_)) {
        if (menu_) menu_->removeAction(antiga);
        antiga->deleteLater();
    }
    entradas_.clear();
    // The QPointer members turn null if the menu or its fixed item is destroyed first; the old
    // entries are still dropped.
    if (!menu_ || !fixo_) return;
    int numero = 0;
    for (const std::string& item : lista_.itens()) {
        const QString caminho = caminho_qt(item);
        auto* entrada = new QAction(QStringLiteral("&%1 %2").arg(++numero).arg(caminho), this);
        entrada->setObjectName(QStringLiteral("recente_%1").arg(numero));
        connect(entrada, &QAction::triggered, this, [this, caminho] { escolher(caminho); });
        entradas_ << entrada;
    }
    // The separator comes only with at least one entry, so an empty list leaves just the fixed
    // item.
    if (!entradas_.isEmpty()) {
        auto* separador = new QAction(this);
        separador->setSeparator(true);
        entradas_ << separador;
    }
    menu_->insertActions(fixo_, entradas_);
}

void TMenuRecentes::escolher(const QString& caminho) {
    // With no callback, every chosen entry moves to the top; manter leaves list and menu
    // untouched.
    const TDestino destino = ao_escolher ? ao_escolher(caminho) : TDestino::topo;
    if (destino == TDestino::remover)
        remover(caminho);
    else if (destino == TDestino::topo)
        adicionar(caminho);
}

}  // namespace qlmr
