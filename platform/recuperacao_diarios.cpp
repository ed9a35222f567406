/*
 * Settles, at start, the journals left by interrupted in-place writes. recuperar_diarios visits
 * the journals in sorted order. recuperar_diario decodes each one, skips live writers, and turns
 * every outcome or error into at most one message. recuperar_pagina compares the page with the
 * journal under the page's lock. In each outcome the journal is unlinked last, so an interruption
 * before that leaves it for the next start.
 */
#include "platform/recuperacao_diarios.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/arquivos.h"
#include "platform/descritores.h"
#include "platform/diario_formato.h"
#include "platform/gravacao_no_lugar.h"
#include "platform/temporarios.h"

namespace qlmr {

namespace {

std::string entre_aspas(const std::string& texto) { return "\"" + texto + "\""; }

std::vector<std::string> nomes_dos_diarios(const std::string& pasta) {
    std::vector<std::string> nomes;
    DIR* listagem = ::opendir(pasta.c_str());
    if (listagem == nullptr) return nomes;
    while (const dirent* entrada = ::readdir(listagem)) {
        const std::string nome = entrada->d_name;
        if (nome.starts_with("diario-")) nomes.push_back(pasta + nome);
    }
    ::closedir(listagem);
    // Sorted so that journals are settled in the same order from one start to the next.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// A copy of bytes no one asked to lose, flushed, under the page's name; returns its path.
std::string guardar(const std::string& pagina, std::string_view bytes) {
    const std::string pasta = pasta_diarios() + "guardadas/";
    criar_pastas(pasta);
    // The page's name is capped at 200 bytes to leave room for the "-XXXXXX" suffix that mkostemp
    // fills in.
    std::string nome = pasta + nome_arquivo(pagina).substr(0, 200) + "-XXXXXX";
    TDescritor arquivo(::mkostemp(nome.data(), O_CLOEXEC));
    if (arquivo.fd() < 0) falhar(errno, nome);
    gravar_tudo(arquivo.fd(), bytes, nome);
    // The copy is flushed and closed, and its folder synced, before the caller unlinks the
    // journal, so a crash can't lose both.
    if (::fsync(arquivo.fd()) != 0 || arquivo.fechar() != 0) falhar(errno, nome);
    sincronizar_pasta(pasta);
    return nome;
}

std::optional<std::string> pagina_sumiu(const TDiario& diario, const std::string& nome_diario) {
    if (::access(nome_diario.c_str(), F_OK) != 0) return std::nullopt;  // another run did it
    const std::string guardado = guardar(diario.caminho, diario.antigo);
    ::unlink(nome_diario.c_str());
    return entre_aspas(diario.caminho) + " is gone since an interrupted write; what it held " +
           "before is kept in " + entre_aspas(guardado) + ".";
}

// Under the page's lock, so a live writer of the same page finishes first.
std::optional<std::string> recuperar_pagina(const TDiario& diario, const std::string& nome_diario) {
    TDescritor pagina(::open(diario.caminho.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    if (pagina.fd() < 0 && errno == ENOENT) return pagina_sumiu(diario, nome_diario);
    if (pagina.fd() < 0) falhar(errno, diario.caminho);
    ::flock(pagina.fd(), LOCK_EX);
    if (::access(nome_diario.c_str(), F_OK) != 0) return std::nullopt;  // another run did it
    const std::string atual = ler_desde_o_inicio(pagina.fd(), diario.caminho);
    // novo holds what somar gives for the complete new bytes, so a match means the write finished.
    if (somar(atual) == diario.novo) {
        ::unlink(nome_diario.c_str());
        return std::nullopt;
    }
    if (atual == diario.antigo) {
        ::unlink(nome_diario.c_str());
        return entre_aspas(diario.caminho) + " is as it was before an interrupted write.";
    }
    // The current bytes are kept before the rewrite, and the journal goes only after it. If the
    // rewrite throws, the journal stays and the next start tries again.
    const std::string guardado = guardar(diario.caminho, atual);
    reescrever_no_lugar(pagina.fd(), diario.antigo, diario.caminho);
    ::unlink(nome_diario.c_str());
    return "Put back " + entre_aspas(diario.caminho) +
           " as it was before an interrupted write; what it held then is kept in " +
           entre_aspas(guardado) + ".";
}

std::optional<std::string> recuperar_diario(const std::string& nome_diario) {
    std::optional<TDiario> diario;
    try {
        diario = decodificar_diario(ler_arquivo(nome_diario));
    } catch (const std::system_error& erro) {
        // A journal that is gone by now was settled by another run, so it gets no message.
        if (erro.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        return "Cannot read the journal " + entre_aspas(nome_diario) + " of an interrupted " +
               "write. " + erro.code().message();
    }
    if (!diario) {
        return "The journal " + entre_aspas(nome_diario) +
               " of an interrupted write is damaged; it is left for you to look at.";
    }
    // A writer that is still running may be in the middle of its write, so its journal is left
    // untouched.
    if (processo_vivo(diario->escritor)) return std::nullopt;
    try {
        return recuperar_pagina(*diario, nome_diario);
    } catch (const std::system_error& erro) {
        return "Cannot put back " + entre_aspas(diario->caminho) + " after an interrupted " +
               "write. " + erro.code().message() + " Its journal " + entre_aspas(nome_diario) +
               " is kept for the next start.";
    }
}

}  // namespace

std::vector<std::string> recuperar_diarios() {
    std::vector<std::string> mensagens;
    try {
        const std::string pasta = pasta_diarios();
        remover_temporarios_mortos(pasta);
        for (const std::string& nome : nomes_dos_diarios(pasta))
            if (auto mensagem = recuperar_diario(nome)) mensagens.push_back(*mensagem);
    } catch (const std::exception& erro) {
        mensagens.push_back(std::string("Cannot look for interrupted writes. ") + erro.what());
    }
    return mensagens;
}

}  // namespace qlmr
