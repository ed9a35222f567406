#pragma once
// The one-line notice above the source editor while it shows a very large page: only the page's
// start, read-only, and a button that opens the whole page in the desktop's editor.
#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace qlmr {

class TAvisoPaginaGrande : public QFrame {
    Q_OBJECT
  public:
    explicit TAvisoPaginaGrande(QWidget* pai);

    // Tells which page it is and how large.
    void mostrar_para(const QString& caminho, qint64 tamanho);

    QPushButton* botao_abrir = nullptr;

  private:
    QLabel* texto_ = nullptr;
    QString caminho_;
};

}  // namespace qlmr
