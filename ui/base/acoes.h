#pragma once
// The action list `funcao`: named actions kept in list order, each with an optional update rule
// that decides whether it is enabled. The rules run whenever the program falls idle and when a
// menu opens, so items and buttons bound to an action always follow it.
#include <QAction>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QMenu;

namespace qlmr {

class TListaAcoes : public QObject {
    Q_OBJECT
  public:
    using TRegra = std::function<bool()>;

    explicit TListaAcoes(QObject* dono);

    // Adds an action at the end of the list; its object name is `nome`.
    QAction* criar(const QString& nome, const QString& texto);
    // nullptr when there is no action of that name.
    QAction* acao(const QString& nome) const;
    const QList<QAction*>& acoes() const { return lista_; }

    // Replaces the update rule; an empty rule leaves the action always enabled.
    void definir_regra(const QString& nome, TRegra regra);
    // Runs one action's rule (enabling or disabling it); true when enabled afterwards.
    bool atualizar(QAction* acao);
    // Every rule, in list order.
    void atualizar_acoes();
    // Runs the rule, then the action only if it is enabled. True when it ran.
    bool executar(const QString& nome);

    // Refresh the rules each time the menu is about to show.
    void vigiar_menu(QMenu* menu);
    // Refresh on idle: each time the event loop is about to wait.
    void vigiar_ocioso();

  private:
    QList<QAction*> lista_;
    std::map<QAction*, TRegra> regras_;
    bool atualizando_ = false;
};

}  // namespace qlmr
