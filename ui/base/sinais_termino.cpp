#include "ui/base/sinais_termino.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <stdexcept>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace qlmr {

namespace {

constexpr int sinais[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int total_sinais = static_cast<int>(std::size(sinais));

// Shared with the handler, which may only use async-signal-safe calls: it writes one byte to the
// pipe and the event loop does the rest.
int fd_leitura = -1;
int fd_escrita = -1;
volatile std::sig_atomic_t pedido = 0;
struct sigaction anteriores[total_sinais];

extern "C" void ao_sinal(int numero) {
    if (pedido) {
        // The program is already ending: this one ends it now. The signal is blocked while its
        // handler runs, so it lands, with its default action, as soon as this returns.
        struct sigaction padrao {};
        padrao.sa_handler = SIG_DFL;
        sigaction(numero, &padrao, nullptr);
        raise(numero);
        return;
    }
    pedido = 1;
    const int erro_salvo = errno;
    const unsigned char byte = static_cast<unsigned char>(numero);
    if (::write(fd_escrita, &byte, 1) < 0) {
        // A full pipe already holds a wake-up; nothing else can be done here.
    }
    errno = erro_salvo;
}

}  // namespace

TSinaisTermino::TSinaisTermino(std::function<void(int codigo)> encerrar, QObject* dono)
    : QObject(dono), encerrar_(std::move(encerrar)) {
    if (fd_escrita >= 0) throw std::logic_error("TSinaisTermino: only one may exist");
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("TSinaisTermino: no pipe for the signal handler");
    fd_leitura = fds[0];
    fd_escrita = fds[1];
    pedido = 0;
    aviso_ = new QSocketNotifier(fd_leitura, QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, &TSinaisTermino::ler_sinal);
    for (int i = 0; i < total_sinais; ++i) sigaction(sinais[i], nullptr, &anteriores[i]);
    instalar();
#if QT_CONFIG(sessionmanager)
    // Asked at logout to save the user's work: the window closes as the user would close it.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { encerrar_com(0); });
#endif
}

TSinaisTermino::~TSinaisTermino() {
    for (int i = 0; i < total_sinais; ++i) sigaction(sinais[i], &anteriores[i], nullptr);
    delete aviso_;
    ::close(fd_leitura);
    ::close(fd_escrita);
    fd_leitura = fd_escrita = -1;
}

void TSinaisTermino::instalar() {
    struct sigaction acao {};
    acao.sa_handler = ao_sinal;
    sigemptyset(&acao.sa_mask);
    // Calls interrupted in the middle of the program's own work go on as if nothing happened.
    acao.sa_flags = SA_RESTART;
    for (int sinal : sinais) sigaction(sinal, &acao, nullptr);
}

void TSinaisTermino::ler_sinal() {
    unsigned char byte = 0;
    unsigned char lido = 0;
    while (::read(fd_leitura, &lido, 1) == 1)
        if (byte == 0) byte = lido;
    if (byte != 0) encerrar_com(128 + byte);
}

void TSinaisTermino::encerrar_com(int codigo) {
    if (codigo_) return;
    codigo_ = codigo;
    // From now on a signal ends the program at once, whichever way the ending began.
    pedido = 1;
    aviso_->setEnabled(false);
    encerrar_(codigo);
}

}  // namespace qlmr
