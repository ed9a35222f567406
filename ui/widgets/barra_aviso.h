#pragma once
// A notice above a view, as desktop programs show them: a slim bar with an icon, one line of
// text, an action button and a close button. It never blocks typing; closing only hides it.
#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;

namespace qlmr {

class TBarraAviso : public QFrame {
    Q_OBJECT
  public:
    enum class TTipo { informacao, alerta };

    TBarraAviso(TTipo tipo, const QString& texto_acao, QWidget* pai = nullptr);

    // Shows the bar with this line; the whole line is also its tool tip, for a narrow window.
    void mostrar(const QString& linha);
    QString texto() const;

    QLabel* rotulo = nullptr;
    QToolButton* botao_acao = nullptr;
    QToolButton* botao_fechar = nullptr;

  signals:
    void acao();     // the action button was pressed
    void fechada();  // the user closed the bar
};

}  // namespace qlmr
