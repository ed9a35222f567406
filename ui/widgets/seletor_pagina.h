#pragma once
// The page chooser `file_html`: a read-only field holding a full file path and a browse button.
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace qlmr {

class TSeletorPagina : public QWidget {
    Q_OBJECT
  public:
    explicit TSeletorPagina(QWidget* pai = nullptr);

    QString text() const { return campo->text(); }
    void setText(const QString& caminho) { campo->setText(caminho); }

    QLineEdit* campo = nullptr;
    QToolButton* botao_procurar = nullptr;

  signals:
    void procurar();  // the browse button was pressed
};

}  // namespace qlmr
