// The settings store over a real INI file of any content: reading never fails, a write reads
// back as written, and every other value stays as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "fuzz/exigir.h"
#include "platform/armazem_config.h"
#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "platform/texto_ini.h"

namespace {

using namespace qlmr;
using fuzz::exigir;

// One scratch folder per fuzzing process, for the targets that must go through real files;
// removed at exit, as libFuzzer leaves through exit().
const qlmr::teste::TPastaTemporaria& pasta() {
    static const qlmr::teste::TPastaTemporaria pasta_do_processo;
    return pasta_do_processo;
}

using TNome = std::pair<std::string, std::string>;  // section, key

char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool mesmo_nome(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

// Names that the file itself uses, so that the checks meet real sections and keys.
std::vector<TNome> nomes_do_texto(const std::string& texto) {
    std::vector<TNome> nomes;
    std::string secao;
    std::size_t inicio = 0;
    while (inicio < texto.size() && nomes.size() < 16) {
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos) fim = texto.size();
        const std::string linha = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        if (linha.starts_with('[') && linha.find(']') != std::string::npos) {
            secao = linha.substr(1, linha.find(']') - 1);
        } else if (const auto igual = linha.find('='); igual != std::string::npos) {
            nomes.emplace_back(secao, linha.substr(0, igual));
        }
    }
    return nomes;
}

std::optional<std::string> ler_sem_falha(const TArmazemConfig& armazem, const TNome& nome) {
    try {
        return armazem.ler(nome.first, nome.second);
    } catch (...) {
        exigir(false);
        return std::nullopt;
    }
}

std::vector<std::optional<std::string>> ler_todos(const TArmazemConfig& armazem,
                                                  const std::vector<TNome>& nomes) {
    std::vector<std::optional<std::string>> valores;
    for (const auto& nome : nomes) valores.push_back(ler_sem_falha(armazem, nome));
    return valores;
}

bool aceito(const TNome& nome, const std::string& valor) {
    return ini::nome_secao_aceito(nome.first) && ini::nome_chave_aceito(nome.second) &&
           ini::valor_aceito(valor);
}

void conferir_escrita(TArmazemConfig& armazem, const std::vector<TNome>& nomes, const TNome& alvo,
                      const std::string& valor) {
    const auto antes = ler_todos(armazem, nomes);
    const std::string texto_antes = ler_arquivo(armazem.caminho());
    try {
        armazem.escrever_texto(alvo.first, alvo.second, valor);
    } catch (const std::runtime_error&) {
        exigir(!aceito(alvo, armazem.codificar ? codificar_texto(valor, armazem.chave) : valor));
        exigir(ler_arquivo(armazem.caminho()) == texto_antes);
        return;
    }
    exigir(ler_sem_falha(armazem, alvo) == valor);
    const auto depois = ler_todos(armazem, nomes);
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const bool mesmo =
            mesmo_nome(nomes[i].first, alvo.first) && mesmo_nome(nomes[i].second, alvo.second);
        if (!mesmo) exigir(depois[i] == antes[i]);
    }
}

void conferir_apagar(TArmazemConfig& armazem, const std::vector<TNome>& nomes,
                     const std::string& secao) {
    const auto antes = ler_todos(armazem, nomes);
    armazem.apagar_secao(secao);
    const auto depois = ler_todos(armazem, nomes);
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (mesmo_nome(nomes[i].first, secao))
            exigir(!depois[i].has_value());
        else
            exigir(depois[i] == antes[i]);
    }
}

// A value with blanks around it is not kept as such by the INI format itself; what the
// program writes plainly (paths) and encoded never has them.
std::string sem_brancos_nas_pontas(std::string valor) {
    while (!valor.empty() && (valor.back() == ' ' || valor.back() == '\t')) valor.pop_back();
    while (!valor.empty() && (valor.front() == ' ' || valor.front() == '\t')) valor.erase(0, 1);
    return valor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados_brutos, std::size_t tamanho) {
    FuzzedDataProvider dados(dados_brutos, tamanho);
    TArmazemConfig armazem;
    armazem.usar_arquivo_ini(pasta() / "config.ini");
    armazem.codificar = dados.ConsumeBool();
    armazem.chave = dados.ConsumeIntegral<std::uint16_t>();
    const TNome alvo{dados.ConsumeRandomLengthString(16), dados.ConsumeRandomLengthString(16)};
    std::string valor = dados.ConsumeRandomLengthString(32);
    if (!armazem.codificar) valor = sem_brancos_nas_pontas(valor);
    const std::string secao_apagada = dados.ConsumeRandomLengthString(16);
    const std::string texto = dados.ConsumeRemainingBytesAsString();
    substituir_arquivo(armazem.caminho(), texto);

    auto nomes = nomes_do_texto(texto);
    nomes.push_back(alvo);
    conferir_escrita(armazem, nomes, alvo, valor);
    // Keys above the first header form a section without a name, which no header can remove.
    if (ini::nome_secao_aceito(secao_apagada)) conferir_apagar(armazem, nomes, secao_apagada);
    return 0;
}
