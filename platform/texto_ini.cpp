#include "platform/texto_ini.h"

// No wide-character conversion: values are bytes, and Debian's header would otherwise need a
// ConvertUTF.h that it does not ship.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <vector>

namespace qlmr::ini {

namespace {

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";
constexpr std::string_view fim_crlf = "\r\n";

struct TLinha {
    std::string texto;
    std::string fim;
};

// A byte order mark is kept apart so that the first line is read like any other. The reader
// stops at a NUL byte, so from there on the text holds nothing: it is kept as it is, after the
// lines, and never edited.
struct TTextoIni {
    std::string marca;
    std::vector<TLinha> linhas;
    std::string resto;
};

enum class tipo_linha { outra, secao, chave };

struct TClassificacao {
    tipo_linha tipo = tipo_linha::outra;
    std::string_view nome;
};

bool branco(char c) { return c == ' ' || c == '\t'; }

std::string_view aparar(std::string_view s) {
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool mesmo_nome(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return minuscula(x) == minuscula(y);
           });
}

// Line ends as SimpleIni reads them: CR LF, lone CR or lone LF.
TTextoIni dividir(std::string_view texto) {
    TTextoIni resultado;
    if (const std::size_t nulo = texto.find('\0'); nulo != texto.npos) {
        resultado.resto = texto.substr(nulo);
        texto = texto.substr(0, nulo);
    }
    if (texto.starts_with(marca_utf8)) {
        resultado.marca = marca_utf8;
        texto.remove_prefix(marca_utf8.size());
    }
    while (!texto.empty()) {
        const std::size_t fim = texto.find_first_of("\r\n");
        if (fim == std::string_view::npos) {
            resultado.linhas.push_back({std::string(texto), ""});
            break;
        }
        const std::size_t largura = texto.substr(fim).starts_with(fim_crlf) ? 2 : 1;
        resultado.linhas.push_back(
            {std::string(texto.substr(0, fim)), std::string(texto.substr(fim, largura))});
        texto.remove_prefix(fim + largura);
    }
    return resultado;
}

std::string juntar(const TTextoIni& texto) {
    std::string saida = texto.marca;
    for (const auto& linha : texto.linhas) saida += linha.texto + linha.fim;
    return saida + texto.resto;
}

// The same reading of a line that SimpleIni makes, so that the line changed is the one read.
TClassificacao classificar(std::string_view linha) {
    const std::string_view aparada = aparar(linha);
    if (aparada.empty() || aparada.front() == ';' || aparada.front() == '#') return {};
    if (aparada.front() == '[') {
        const std::size_t fecha = aparada.find(']');
        if (fecha == std::string_view::npos) return {};
        return {tipo_linha::secao, aparar(aparada.substr(1, fecha - 1))};
    }
    const std::size_t igual = aparada.find('=');
    if (igual == std::string_view::npos || igual == 0) return {};
    return {tipo_linha::chave, aparar(aparada.substr(0, igual))};
}

void garantir_fim(TLinha& linha) {
    if (linha.fim.empty()) linha.fim = fim_crlf;
}

TLinha linha_chave(std::string_view nome, std::string_view valor) {
    return {std::string(nome) + "=" + std::string(valor), std::string(fim_crlf)};
}

void acrescentar_secao(TTextoIni& texto, const std::string& secao, TLinha chave) {
    if (!texto.linhas.empty()) {
        garantir_fim(texto.linhas.back());
        if (!aparar(texto.linhas.back().texto).empty()) {
            texto.linhas.push_back({"", std::string(fim_crlf)});
        }
    }
    texto.linhas.push_back({"[" + secao + "]", std::string(fim_crlf)});
    texto.linhas.push_back(std::move(chave));
}

bool sem_quebra(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) == s.npos;
}

bool nome_limpo(std::string_view nome) {
    return !nome.empty() && sem_quebra(nome) && aparar(nome) == nome;
}

// SimpleIni gets each line as the writer reads it: a header, a key, or nothing. Left to
// itself it would let a lone "[" run on into the next lines and put the keys after a broken
// header out of reach, where the writer still sees the section before.
std::string texto_para_leitor(std::string_view texto_original) {
    const TTextoIni texto = dividir(texto_original);
    // A line of its own first, so that no line can start with a byte order mark.
    std::string saida = "\n";
    for (const auto& linha : texto.linhas) {
        const TClassificacao tipo = classificar(linha.texto);
        if (tipo.tipo == tipo_linha::secao) {
            saida += "[" + std::string(tipo.nome) + "]";
        } else if (tipo.tipo == tipo_linha::chave) {
            const std::string_view aparada = aparar(linha.texto);
            saida += std::string(tipo.nome) + std::string(aparada.substr(aparada.find('=')));
        }
        saida += '\n';
    }
    return saida;
}

}  // namespace

std::optional<std::string> ler_valor(std::string_view texto, const std::string& secao,
                                     const std::string& chave) {
    // A name with a NUL byte can't be in the file; the C string would cut it short.
    if (secao.find('\0') != secao.npos || chave.find('\0') != chave.npos) return std::nullopt;
    const std::string lido = texto_para_leitor(texto);
    CSimpleIniA leitor;
    if (leitor.LoadData(lido.data(), lido.size()) < 0) return std::nullopt;
    const char* valor = leitor.GetValue(secao.c_str(), chave.c_str(), nullptr);
    if (valor == nullptr) return std::nullopt;
    return std::string(valor);
}

std::string gravar_valor(std::string_view texto_original, const std::string& secao,
                         const std::string& chave, const std::string& valor) {
    TTextoIni texto = dividir(texto_original);
    bool na_secao = false;
    bool achou_chave = false;
    std::optional<std::size_t> onde_inserir;  // last key line of the first such section
    bool primeira_encerrada = false;
    for (std::size_t i = 0; i < texto.linhas.size(); ++i) {
        const TClassificacao linha = classificar(texto.linhas[i].texto);
        if (linha.tipo == tipo_linha::secao) {
            if (onde_inserir) primeira_encerrada = true;
            na_secao = mesmo_nome(linha.nome, secao);
            if (na_secao && !onde_inserir) onde_inserir = i;
            continue;
        }
        if (!na_secao || linha.tipo != tipo_linha::chave) continue;
        if (!primeira_encerrada) onde_inserir = i;
        if (mesmo_nome(linha.nome, chave)) {
            texto.linhas[i] = linha_chave(linha.nome, valor);
            achou_chave = true;
        }
    }
    if (!achou_chave) {
        if (onde_inserir) {
            garantir_fim(texto.linhas[*onde_inserir]);
            texto.linhas.insert(
                texto.linhas.begin() + static_cast<std::ptrdiff_t>(*onde_inserir) + 1,
                linha_chave(chave, valor));
        } else {
            acrescentar_secao(texto, secao, linha_chave(chave, valor));
        }
    }
    return juntar(texto);
}

std::string apagar_secao(std::string_view texto_original, const std::string& secao) {
    TTextoIni texto = dividir(texto_original);
    std::vector<TLinha> restantes;
    std::size_t i = 0;
    // The keys before any header form the section without a name; its comments stay.
    for (; i < texto.linhas.size(); ++i) {
        const tipo_linha tipo = classificar(texto.linhas[i].texto).tipo;
        if (tipo == tipo_linha::secao) break;
        if (tipo != tipo_linha::chave || !secao.empty())
            restantes.push_back(std::move(texto.linhas[i]));
    }
    while (i < texto.linhas.size()) {
        const TClassificacao linha = classificar(texto.linhas[i].texto);
        if (linha.tipo != tipo_linha::secao || !mesmo_nome(linha.nome, secao)) {
            restantes.push_back(std::move(texto.linhas[i++]));
            continue;
        }
        // Whatever follows the last key (blank lines, the next section's comments) stays.
        std::size_t ultima = i;
        std::size_t j = i + 1;
        for (; j < texto.linhas.size(); ++j) {
            const tipo_linha tipo = classificar(texto.linhas[j].texto).tipo;
            if (tipo == tipo_linha::secao) break;
            if (tipo == tipo_linha::chave) ultima = j;
        }
        i = ultima + 1;
    }
    texto.linhas = std::move(restantes);
    return juntar(texto);
}

bool nome_secao_aceito(std::string_view nome) {
    return nome_limpo(nome) && nome.find(']') == nome.npos;
}

bool nome_chave_aceito(std::string_view nome) {
    return nome_limpo(nome) && nome.find('=') == nome.npos && nome.front() != ';' &&
           nome.front() != '#' && nome.front() != '[';
}

bool valor_aceito(std::string_view valor) { return sem_quebra(valor); }

}  // namespace qlmr::ini
