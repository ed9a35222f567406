#include "platform/armazem_config.h"

#include <unistd.h>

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

struct TDestino {
    const std::string& caminho;
    bool usuario;
    const std::string& nome;  // the key (or section) named when the write fails
};

// Loads the file, lets `mudanca` give the new text (nullopt: nothing to change) and replaces
// the file whole, so that a crash never leaves it torn.
void alterar_arquivo(const TDestino& destino,
                     const std::function<std::optional<std::string>(const std::string&)>& mudanca) {
    try {
        const auto novo = mudanca(conteudo_para_alterar(destino.caminho));
        if (!novo) return;
        if (destino.usuario) {
            std::filesystem::create_directories(
                std::filesystem::path(destino.caminho).parent_path());
        }
        substituir_arquivo(destino.caminho, *novo);
    } catch (const std::exception&) {
        std::throw_with_nested(
            std::runtime_error(destino.usuario ? "Failed to set data for '" + destino.nome + "'"
                                               : "Unable to write to " + destino.caminho));
    }
}

// The whole change is made in memory first, so a name or value that can't be stored leaves the
// file as it was. Nothing to change: nullopt, and the file is not touched.
std::optional<std::string> texto_alterado(const std::string& atual, const std::string& secao,
                                          const TArmazemConfig::TValores& guardados,
                                          bool apagar_antes) {
    std::string novo = apagar_antes ? ini::apagar_secao(atual, secao) : atual;
    for (const auto& [nome, valor] : guardados) {
        if (!ini::nome_secao_aceito(secao) || !ini::nome_chave_aceito(nome) ||
            !ini::valor_aceito(valor)) {
            throw std::invalid_argument("a name or value that an INI line can't hold");
        }
        novo = ini::gravar_valor(novo, secao, nome, valor);
    }
    if (guardados.empty() && novo == atual) return std::nullopt;
    return novo;
}

}  // namespace

void TArmazemConfig::usar_arquivo_ini(const std::string& caminho) {
    usuario_ = false;
    caminho_ = com_extensao_ini(caminho);
}

void TArmazemConfig::usar_usuario() {
    usuario_ = true;
    caminho_ = caminho_config_usuario();
}

std::optional<std::string> TArmazemConfig::ler(const std::string& secao,
                                               const std::string& chave_nome) const {
    auto valor = ini::ler_valor(conteudo_para_ler(caminho_), secao, chave_nome);
    if (valor && codificar) return decodificar_texto(*valor, chave);
    return valor;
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

void TArmazemConfig::gravar_secao(const std::string& secao, const TValores& valores,
                                  bool apagar_antes) {
    TValores guardados = valores;
    if (codificar) {
        for (auto& [nome, valor] : guardados) valor = codificar_texto(valor, chave);
    }
    const TDestino destino{caminho_, usuario_, valores.empty() ? secao : valores.front().first};
    alterar_arquivo(destino, [&](const std::string& atual) {
        return texto_alterado(atual, secao, guardados, apagar_antes);
    });
}

std::string caminho_config_usuario() {
    return pasta_base_xdg("XDG_CONFIG_HOME", ".config/") + "QLMR/QLMR.ini";
}

std::string pasta_dados_usuario() {
    return pasta_base_xdg("XDG_DATA_HOME", ".local/share/") + "QLMR/";
}

}  // namespace qlmr
