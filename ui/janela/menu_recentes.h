#pragma once
// The recent style files as entries "&1 path" .. "&4 path" of a submenu, ahead of its fixed
// last item, followed by a separator. The list is read from the per-user store (section Lista)
// when this is made and written back when it is destroyed, together with its window.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "estilos/lista_recentes.h"

class QAction;
class QMenu;

namespace qlmr {

class TMenuRecentes : public QObject {
  public:
    // Entries go into `menu` before `fixo`; `dono` decides how long the list lives.
    TMenuRecentes(QMenu& menu, QAction& fixo, QObject* dono);
    ~TMenuRecentes() override;

    void adicionar(const QString& caminho);
    void remover(const QString& caminho);
    void limpar();
    std::size_t quantidade() const { return lista_.quantidade(); }

    // What becomes of a chosen entry: it moves to the top (the style was opened), leaves the
    // list (its file is gone), or stays where it was (the user cancelled the opening).
    enum class TDestino { topo, remover, manter };
    // Runs when the user chooses an entry; its answer says what becomes of the entry.
    std::function<TDestino(const QString& caminho)> ao_escolher;

  private:
    void reconstruir();
    void escolher(const QString& caminho);

    QPointer<QMenu> menu_;
    QPointer<QAction> fixo_;
    TListaRecentes lista_;
    QList<QAction*> entradas_;
};

}  // namespace qlmr
