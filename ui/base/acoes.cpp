#include "ui/base/acoes.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>

#include "ui/base/aplicacao.h"

namespace qlmr {

TListaAcoes::TListaAcoes(QObject* dono) : QObject(dono) {}

QAction* TListaAcoes::criar(const QString& nome, const QString& texto) {
    auto* nova = new QAction(texto, parent());
    nova->setObjectName(nome);
    lista_.append(nova);
    return nova;
}

QAction* TListaAcoes::acao(const QString& nome) const {
    for (QAction* cada : lista_)
        if (cada->objectName() == nome) return cada;
    return nullptr;
}

void TListaAcoes::definir_regra(const QString& nome, TRegra regra) {
    QAction* alvo = acao(nome);
    if (!alvo) return;
    if (regra)
        regras_[alvo] = std::move(regra);
    else
        regras_.erase(alvo);
    atualizar(alvo);
}

bool TListaAcoes::atualizar(QAction* alvo) {
    auto regra = regras_.find(alvo);
    if (regra == regras_.end()) {
        alvo->setEnabled(true);
        return true;
    }
    const bool habilitada = regra->second();
    alvo->setEnabled(habilitada);
    return habilitada;
}

void TListaAcoes::atualizar_acoes() {
    // A rule may open a nested event loop (or a test may pump events inside one); the loop
    // falling idle there must not start the list over.
    if (atualizando_) return;
    atualizando_ = true;
    const auto liberar = qScopeGuard([this] { atualizando_ = false; });
    for (QAction* cada : lista_) atualizar(cada);
}

bool TListaAcoes::executar(const QString& nome) {
    QAction* alvo = acao(nome);
    if (!alvo || !atualizar(alvo)) return false;
    alvo->trigger();
    return true;
}

void TListaAcoes::vigiar_menu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, &TListaAcoes::atualizar_acoes);
}

void TListaAcoes::vigiar_ocioso() {
    auto* despachante = QAbstractEventDispatcher::instance();
    if (!despachante) return;
    // Outside any event handler: an error in a rule is routed to the report here.
    connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        try {
            atualizar_acoes();
        } catch (...) {
            tratar_excecao_atual();
        }
    });
}

}  // namespace qlmr
