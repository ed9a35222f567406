#include "engine/formato_pagina.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/bloco_moderno.h"
#include "platform/arquivos.h"

namespace qlmr {

namespace {

struct TResposta {
    TEstadoArquivo estado;
    std::optional<TFormato> formato;
};

// Asked at every idle moment of the window; a page of many megabytes is read whole only when it
// has changed since the last answer.
class TRespostasGuardadas {
  public:
    std::optional<TResposta> procurar(const std::string& pagina) {
        std::lock_guard trava(mutex_);
        const auto achada = respostas_.find(pagina);
        if (achada == respostas_.end()) return std::nullopt;
        return achada->second;
    }
    void guardar(const std::string& pagina, const TResposta& resposta) {
        std::lock_guard trava(mutex_);
        if (respostas_.size() >= limite) respostas_.clear();  // a batch over a big tree
        respostas_[pagina] = resposta;
    }

  private:
    static constexpr std::size_t limite = 1024;
    std::mutex mutex_;
    std::unordered_map<std::string, TResposta> respostas_;
};

TRespostasGuardadas respostas;

// Only a to z are folded: the page's encoding is unknown, so other bytes must match as they are.
bool e_marcador(std::string_view linha) {
    const std::string_view marcador = linha_marcador;
    if (linha.size() != marcador.size()) return false;
    auto maiuscula = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < linha.size(); ++i)
        if (maiuscula(linha[i]) != maiuscula(marcador[i])) return false;
    return true;
}

std::optional<TFormato> formato_dos_bytes(std::string_view bytes) {
    if (std::memchr(bytes.data(), 0, bytes.size())) return std::nullopt;
    try {
        if (!achar_blocos_modernos(bytes).empty()) return TFormato::moderno;
    } catch (const erro_bloco_partido&) {
        return std::nullopt;
    }
    if (comeca_com_marcador(bytes)) return TFormato::classico;
    return std::nullopt;
}

// Pages up to this size are read whole when asked; bigger ones start with this much.
constexpr std::size_t tamanho_cabeca = 64 * 1024;

// A format, or none; itself empty while unknown.
using TSabido = std::optional<std::optional<TFormato>>;

// The classic marker and a modern block before </head> are both near the top: most pages are
// answered by their first bytes. Empty when the rest must be read too.
TSabido ler_cabeca(const std::string& pagina, const TEstadoArquivo& estado) {
    const std::string cabeca = ler_inicio_arquivo(pagina, tamanho_cabeca);
    const auto na_cabeca = formato_dos_bytes(cabeca);
    if (na_cabeca || std::int64_t(cabeca.size()) >= estado.tamanho ||
        cabeca.find('\0') != std::string::npos)
        return TSabido(std::in_place, na_cabeca);
    return std::nullopt;
}

std::optional<TFormato> ler_formato(const std::string& pagina, const TEstadoArquivo& estado) {
    if (const auto pela_cabeca = ler_cabeca(pagina, estado)) return *pela_cabeca;
    const auto bytes = ler_arquivo_grande(pagina);
    return formato_dos_bytes(std::string_view(bytes.data(), bytes.size()));
}

// A file written within the last moments may change again within the same tick of the file
// system's clock, keeping its size and times: such an answer is not kept.
bool estado_assentado(const TEstadoArquivo& estado) {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    const auto agora_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(agora).count();
    return std::max(estado.modificado_ns, estado.alterado_ns) < agora_ns - 2'000'000'000;
}

// The page's format as it stands: kept, or told by `ler` from the file's state (empty when
// `ler` can't tell). An answer read from a file that has been still long enough is kept.
template <class F>
TSabido responder(const std::string& pagina, F&& ler) {
    if (pagina.empty()) return TSabido(std::in_place);
    const auto estado = estado_arquivo(pagina);
    if (!estado) return TSabido(std::in_place);
    if (const auto guardada = respostas.procurar(pagina); guardada && guardada->estado == *estado)
        return TSabido(std::in_place, guardada->formato);
    try {
        const TSabido sabido = ler(*estado);
        if (sabido && estado_assentado(*estado) && estado_arquivo(pagina) == estado)
            respostas.guardar(pagina, {*estado, *sabido});
        return sabido;
    } catch (const std::system_error&) {
        return TSabido(std::in_place);
    }
}

}  // namespace

std::optional<TFormato> formato_pagina(const std::string& pagina) {
    return *responder(pagina, [&](const TEstadoArquivo& estado) {
        return TSabido(std::in_place, ler_formato(pagina, estado));
    });
}

std::optional<std::optional<TFormato>> formato_pela_cabeca(const std::string& pagina) {
    return responder(pagina,
                     [&](const TEstadoArquivo& estado) { return ler_cabeca(pagina, estado); });
}

void anotar_formato(const std::string& pagina, std::optional<TFormato> formato) {
    if (const auto estado = estado_arquivo(pagina)) respostas.guardar(pagina, {*estado, formato});
}

bool comeca_com_marcador(std::string_view bytes) {
    const std::size_t tamanho = std::string_view(linha_marcador).size();
    if (bytes.size() > tamanho && bytes[tamanho] != '\r' && bytes[tamanho] != '\n') return false;
    return e_marcador(bytes.substr(0, tamanho));
}

bool comeca_com_doctype(std::string_view inicio) {
    if (inicio.starts_with("\xEF\xBB\xBF")) inicio.remove_prefix(3);
    const std::size_t texto = inicio.find_first_not_of(" \t\n\f\r");
    return texto != std::string_view::npos && comeca_sem_caixa(inicio.substr(texto), "<!doctype");
}

bool pagina_com_doctype(const std::string& pagina) {
    try {
        return comeca_com_doctype(ler_inicio_arquivo(pagina, 4096));
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace qlmr
