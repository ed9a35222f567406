#pragma once
// SIGTERM, SIGINT and SIGHUP (a `kill`, Ctrl+C, a closed terminal or the end of a session) and the
// desktop session's request to save the user's work end the program the ordinary way: the
// handler only wakes the event loop, which then runs `encerrar` there. A second signal while
// that runs ends the program at once, as if no handler were installed.
#include <QObject>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace qlmr {

class TSinaisTermino : public QObject {
    Q_OBJECT
  public:
    // `encerrar` gets the exit status to end with: 128 plus the signal's number, or 0 for the
    // session's request. Only one instance may exist at a time; it needs the application object.
    explicit TSinaisTermino(std::function<void(int codigo)> encerrar, QObject* dono = nullptr);
    // Puts back the handlers that were there before.
    ~TSinaisTermino() override;

    // The status `encerrar` was given, once an ending was asked for.
    std::optional<int> codigo() const { return codigo_; }

  private:
    void instalar();
    void ler_sinal();
    void encerrar_com(int codigo);

    std::function<void(int)> encerrar_;
    QSocketNotifier* aviso_ = nullptr;
    std::optional<int> codigo_;
};

}  // namespace qlmr
