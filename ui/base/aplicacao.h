#pragma once
// `aplicacao`: the application object. Every exception that escapes an event handler ends in
// `aplicacaoException`, which shows the error report and ends the program without the main
// window's closing steps.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace qlmr {

class TAplicacao : public QApplication {
    Q_OBJECT
  public:
    TAplicacao(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Shows `TFormErro` with the error and asks the program to end (exit status 1).
    static void aplicacaoException(const QString& texto, quintptr endereco);

    // True once an error has ended the program: an error before the event loop runs must not
    // let it start.
    static bool encerrada_por_erro();

    // For tests: what happens to an escaped error instead of the report.
    using TTratador = std::function<void(const QString& texto, quintptr endereco)>;
    static void definir_tratador(TTratador tratador);
};

// Routes the exception being handled (inside a catch block) to the report; for the few places
// where an error can escape outside an event (idle-time rules).
void tratar_excecao_atual();

// Where the last exception of this thread was thrown, as an offset into its program file; 0
// when it can't be told.
quintptr endereco_ultimo_lancamento();

// Environment the window program needs before the application object exists. Returns false,
// after saying so in one line on stderr, when there is no display to open.
bool preparar_ambiente();

}  // namespace qlmr
