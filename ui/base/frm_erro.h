#pragma once
// `TFormErro`: the report every unhandled error ends in, with the error's text and address and
// how to reach support.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

namespace qlmr {

// "Ocorreu o Seguinte Erro: - <texto> , no endereço: <eight upper-case hex digits>"
QString linha_erro(const QString& texto, quintptr endereco);

class TFormErro : public QDialog {
    Q_OBJECT
  public:
    explicit TFormErro(QWidget* pai = nullptr);

    // Writes the five lines: the error, a blank, the request, a blank, the e-mail.
    void preencher(const QString& texto, quintptr endereco);

    QLabel* Label1 = nullptr;
    QTextEdit* mensagem = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

}  // namespace qlmr
