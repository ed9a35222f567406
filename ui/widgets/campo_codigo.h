#pragma once
// A colour code field: what the user types or pastes goes in upper case and never makes the text
// longer than seven characters, while a text set by the program is kept exactly as it came (a
// style file may hold a longer or lower-case value). textChanged is the field's change event.
#include <QLineEdit>

namespace qlmr {

class TCampoCodigo : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int max_usuario = 7;

    explicit TCampoCodigo(QWidget* pai = nullptr);

    // Puts user text at the cursor under the field's rule; what does not fit is dropped.
    void inserir_do_usuario(const QString& texto);
    void colar();

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
};

}  // namespace qlmr
