#include "platform/armazem_config.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "platform/pastas_usuario.h"
#include "platform/texto_ini.h"

namespace qlmr {

namespace {

// Only the name part counts: a dot in a folder name is not an extension.
std::string com_extensao_ini(const std::string& caminho) {
    const std::string nome = nome_arquivo(caminho);
    if (nome.empty() || nome.find('.') != std::string::npos) return caminho;
    return caminho + ".INI";
}

bool falta_arquivo(const std::system_error& erro) {
    return erro.code() == std::errc::no_such_file_or_directory ||
           erro.code() == std::errc::not_a_directory;
}

// Only a regular file is read: a pipe or a device named as a style file would block the
// program or never end. What is not there, or can't be read, holds no values.
std::string conteudo_para_ler(const std::string& caminho) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) return {};
    try {
        return ler_arquivo(caminho);
    } catch (const std::exception&) {
        return {};
    }
}

// Before a change, only a missing file may count as empty: anything else would be overwritten.
std::string conteudo_para_alterar(const std::string& caminho) {
    std::error_code erro;
    const auto tipo = std::filesystem::status(caminho, erro).type();
    if (tipo == std::filesystem::file_type::not_found) return {};
    if (tipo == std::filesystem::file_type::directory) {
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), caminho);
    }
    if (tipo != std::filesystem::file_type::regular) {
        throw std::system_error(erro ? erro : std::make_error_code(std::errc::invalid_argument),
                                caminho);
    }
    try {
        return ler_arquivo(caminho);
    } catch (const std::system_error& falha) {
        if (falta_arquivo(falha)) return {};
        throw;
    }
}

// Loads the file, lets `mudanca` give the new text (nullopt: nothing to change) and replaces
// the file whole, so that a crash never leaves it torn.
void alterar_arquivo(const std::string& caminho, bool usuario,
                     const std::function<std::optional<std::string>(const std::string&)>& mudanca) {
    const auto novo = mudanca(conteudo_para_alterar(caminho));
    if (!novo) return;
    if (usuario) std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
    substituir_arquivo(caminho, *novo);
}

// Checked before the file is read, so that a name or value that can't be stored leaves the file
// as it was.
void exigir_guardavel(const std::string& secao, const TArmazemConfig::TValores& guardados) {
    for (const auto& [nome, valor] : guardados) {
        if (!ini::nome_secao_aceito(secao) || !ini::nome_chave_aceito(nome) ||
            !ini::valor_aceito(valor)) {
            throw std::invalid_argument("a name or value that an INI line can't hold");
        }
    }
}

// The whole change is made in memory first. Nothing to change: nullopt, and the file is not
// touched.
std::optional<std::string> texto_alterado(const std::string& atual, const std::string& secao,
                                          const TArmazemConfig::TValores& guardados,
                                          bool apagar_antes) {
    std::string novo = apagar_antes ? ini::apagar_secao(atual, secao) : atual;
    for (const auto& [nome, valor] : guardados) novo = ini::gravar_valor(novo, secao, nome, valor);
    if (guardados.empty() && novo == atual) return std::nullopt;
    return novo;
}

// The system's words for what went wrong, without the path that the caller already has.
std::string motivo(const std::exception& falha) {
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&falha)) {
        return sistema->code().message();
    }
    return falha.what();
}

}  // namespace

void TArmazemConfig::usar_arquivo_ini(const std::string& caminho) {
    apontar(com_extensao_ini(caminho), false);
}

void TArmazemConfig::usar_usuario() { apontar(caminho_config_usuario(), true); }

// What was noted belongs to the file; pointing again at the same file keeps it.
void TArmazemConfig::apontar(std::string caminho, bool usuario) {
    if (caminho != caminho_) {
        redefinidas_.clear();
        erro_escrita_.reset();
    }
    caminho_ = std::move(caminho);
    usuario_ = usuario;
}

std::optional<std::string> TArmazemConfig::ler(const std::string& secao,
                                               const std::string& chave_nome) const {
    auto valor = ini::ler_valor(conteudo_para_ler(caminho_), secao, chave_nome);
    if (!valor || !codificar) return valor;
    return decodificar_se_codificado(*valor, chave).value_or(*valor);
}

std::string TArmazemConfig::ler_texto(const std::string& secao, const std::string& chave_nome,
                                      const std::string& padrao) const {
    return ler(secao, chave_nome).value_or(padrao);
}

void TArmazemConfig::escrever_texto(const std::string& secao, const std::string& chave_nome,
                                    const std::string& valor) {
    escrever_textos(secao, {{chave_nome, valor}});
}

void TArmazemConfig::escrever_textos(const std::string& secao, const TValores& valores) {
    gravar_secao(secao, valores, false);
}

void TArmazemConfig::trocar_secao(const std::string& secao, const TValores& valores) {
    gravar_secao(secao, valores, true);
}

void TArmazemConfig::apagar_secao(const std::string& secao) { trocar_secao(secao, {}); }

void TArmazemConfig::redefinir(const std::string& secao, const std::string& chave_nome,
                               const std::string& padrao) {
    escrever_texto(secao, chave_nome, padrao);
    const TChaveRedefinida nota{secao, chave_nome};
    if (std::find(redefinidas_.begin(), redefinidas_.end(), nota) == redefinidas_.end()) {
        redefinidas_.push_back(nota);
    }
}

void TArmazemConfig::gravar_secao(const std::string& secao, const TValores& valores,
                                  bool apagar_antes) {
    TValores guardados = valores;
    if (codificar) {
        for (auto& [nome, valor] : guardados) valor = codificar_texto(valor, chave);
    }
    const std::string mensagem =
        usuario_
            ? "Failed to set data for '" + (valores.empty() ? secao : valores.front().first) + "'"
            : "Unable to write to " + caminho_;
    try {
        exigir_guardavel(secao, guardados);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(mensagem));
    }
    try {
        alterar_arquivo(caminho_, usuario_, [&](const std::string& atual) {
            return texto_alterado(atual, secao, guardados, apagar_antes);
        });
    } catch (const std::exception& falha) {
        if (!usuario_) std::throw_with_nested(std::runtime_error(mensagem));
        if (!erro_escrita_) erro_escrita_ = TErroEscrita{caminho_, motivo(falha)};
    }
}

std::string caminho_config_usuario() {
    return pasta_base_xdg("XDG_CONFIG_HOME", ".config/") + "QLMR/QLMR.ini";
}

std::string pasta_dados_usuario() {
    return pasta_base_xdg("XDG_DATA_HOME", ".local/share/") + "QLMR/";
}

}  // namespace qlmr
