#include "platform/gravacao_no_lugar.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/descritores.h"
#include "platform/diario_formato.h"
#include "platform/pastas_usuario.h"
#include "platform/temporarios.h"

namespace qlmr {

namespace {

// Written under a hidden temporary name and linked to its own name only once whole and on
// disk, so a journal file is never torn; a link never replaces another writer's journal.
std::string criar_diario(const TDiario& diario) {
    const std::string pasta = pasta_diarios();
    criar_pastas(pasta);
    for (;;) {
        std::string temporario = modelo_temporario(pasta);
        TDescritor arquivo(::mkostemp(temporario.data(), O_CLOEXEC));
        if (arquivo.fd() < 0) falhar(errno, temporario);
        const std::string nome = pasta + "diario-" + temporario.substr(pasta.size() + 6);
        int erro = 0;
        try {
            gravar_tudo(arquivo.fd(), codificar_diario(diario), temporario);
            if (::fsync(arquivo.fd()) != 0 || arquivo.fechar() != 0) falhar(errno, temporario);
            if (::link(temporario.c_str(), nome.c_str()) != 0) erro = errno;
        } catch (...) {
            ::unlink(temporario.c_str());
            throw;
        }
        ::unlink(temporario.c_str());
        if (erro == EEXIST) continue;
        if (erro != 0) falhar(erro, nome);
        sincronizar_pasta(pasta);
        return nome;
    }
}

// The old bytes back at once after a failed write; when even that fails, the journal stays.
bool desfazer(int pagina, std::string_view antigo, const std::string& alvo) {
    try {
        reescrever_no_lugar(pagina, antigo, alvo);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

std::string pasta_diarios() { return pasta_estado_usuario(); }

void gravar_no_lugar(const std::string& alvo, std::string_view bytes) {
    TDescritor pagina(::open(alvo.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    if (pagina.fd() < 0) falhar(errno, alvo);
    ::flock(pagina.fd(), LOCK_EX);  // released when the descriptor closes
    TDiario diario{processo_atual(), alvo, ler_desde_o_inicio(pagina.fd(), alvo), somar(bytes)};
    const std::string nome_diario = criar_diario(diario);
    try {
        reescrever_no_lugar(pagina.fd(), bytes, alvo);
    } catch (...) {
        if (desfazer(pagina.fd(), diario.antigo, alvo)) ::unlink(nome_diario.c_str());
        throw;
    }
    ::unlink(nome_diario.c_str());
}

}  // namespace qlmr
