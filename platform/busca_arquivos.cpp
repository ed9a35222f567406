#include "platform/busca_arquivos.h"

#include "platform/arquivos.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <memory>
#include <vector>

namespace qlmr {

namespace {

char minuscula(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool continuacao_utf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One "?" stands for one character; names are UTF-8, so it takes a whole multi-byte sequence.
std::size_t fim_do_caractere(const std::string& nome, std::size_t i) {
    ++i;
    while (i < nome.size() && continuacao_utf8(nome[i])) ++i;
    return i;
}

}  // namespace

bool nome_confere(const std::string& nome, const std::string& mascara) {
    std::size_t n = 0, m = 0;
    // Where the last "*" was met and how much of the name it had taken, to widen it on mismatch.
    std::size_t estrela = std::string::npos, retomada = 0;
    while (n < nome.size()) {
        if (m < mascara.size() && mascara[m] == '*') {
            estrela = m++;
            retomada = n;
        } else if (m < mascara.size() && mascara[m] == '?') {
            ++m;
            n = fim_do_caractere(nome, n);
        } else if (m < mascara.size() && minuscula(mascara[m]) == minuscula(nome[n])) {
            ++m;
            ++n;
        } else if (estrela != std::string::npos) {
            m = estrela + 1;
            n = retomada = fim_do_caractere(nome, retomada);
        } else {
            return false;
        }
    }
    while (m < mascara.size() && mascara[m] == '*') ++m;
    return m == mascara.size();
}

namespace {

enum class TTipoEntrada { arquivo, pasta, outro };

// Links to files count as files; links to folders are not followed, so no tree can loop.
TTipoEntrada tipo_entrada(const std::string& caminho, unsigned char d_type) {
    struct stat dados {};
    if (d_type == DT_UNKNOWN) {
        if (lstat(caminho.c_str(), &dados) != 0) return TTipoEntrada::outro;
        if (S_ISDIR(dados.st_mode)) return TTipoEntrada::pasta;
        if (S_ISREG(dados.st_mode)) return TTipoEntrada::arquivo;
        if (!S_ISLNK(dados.st_mode)) return TTipoEntrada::outro;
        d_type = DT_LNK;
    }
    if (d_type == DT_DIR) return TTipoEntrada::pasta;
    if (d_type == DT_REG) return TTipoEntrada::arquivo;
    if (d_type == DT_LNK && stat(caminho.c_str(), &dados) == 0 && S_ISREG(dados.st_mode))
        return TTipoEntrada::arquivo;
    return TTipoEntrada::outro;
}

bool ponto_ou_ponto_ponto(const char* nome) {
    return nome[0] == '.' && (nome[1] == '\0' || (nome[1] == '.' && nome[2] == '\0'));
}

std::string com_barra(const std::string& pasta) {
    return !pasta.empty() && pasta.back() == '/' ? pasta : pasta + "/";
}

struct TFecharPasta {
    void operator()(DIR* d) const { closedir(d); }
};

// Clears the running flag however the search ends, a throwing callback included.
struct TMarcaExecucao {
    bool& rodando;
    explicit TMarcaExecucao(bool& r) : rodando(r) { rodando = true; }
    ~TMarcaExecucao() { rodando = false; }
};

enum class TFimListagem { completa, recusada, falhou };

// One folder's listing: reports its matching files as met and collects its subfolders.
class TListagem {
  public:
    TListagem(TBuscaArquivos& busca, const std::atomic<bool>& abortada)
        : busca_(busca), abortada_(abortada) {}

    TFimListagem listar(const std::string& pasta, std::vector<std::string>& subpastas) {
        std::unique_ptr<DIR, TFecharPasta> listagem(opendir(pasta.c_str()));
        if (!listagem) return errno == EACCES ? TFimListagem::recusada : TFimListagem::falhou;
        prefixo_ = com_barra(pasta);
        while (!abortada_) {
            errno = 0;
            const dirent* entrada = readdir(listagem.get());
            if (!entrada) return errno == 0 ? TFimListagem::completa : TFimListagem::falhou;
            if (busca_.ao_ler_entrada) busca_.ao_ler_entrada();
            if (abortada_ || ponto_ou_ponto_ponto(entrada->d_name)) continue;
            tratar(*entrada, subpastas);
        }
        return TFimListagem::completa;
    }

  private:
    void achado() {
        if (busca_.pular_somente_leitura && somente_leitura(caminho_)) {
            ++busca_.somente_leitura;
            if (busca_.ao_pular) busca_.ao_pular(caminho_);
        } else if (busca_.ao_encontrar) {
            busca_.ao_encontrar(caminho_);
        }
    }

    void tratar(const dirent& entrada, std::vector<std::string>& subpastas) {
        nome_.assign(entrada.d_name);
        caminho_.assign(prefixo_).append(nome_);
        switch (tipo_entrada(caminho_, entrada.d_type)) {
            case TTipoEntrada::arquivo:
                if (confere()) achado();
                break;
            case TTipoEntrada::pasta:
                if (busca_.subpastas) subpastas.push_back(caminho_);
                break;
            case TTipoEntrada::outro:
                break;
        }
    }

    bool confere() const {
        for (const std::string& mascara : busca_.mascaras)
            if (nome_confere(nome_, mascara)) return true;
        return false;
    }

    TBuscaArquivos& busca_;
    const std::atomic<bool>& abortada_;
    // Kept between entries so that 50,000 names cost no allocation each.
    std::string prefixo_, nome_, caminho_;
};

}  // namespace

bool TBuscaArquivos::executar() {
    if (rodando_) return false;
    TMarcaExecucao marca(rodando_);
    abortada_ = false;
    somente_leitura = 0;
    TListagem listagem(*this, abortada_);

    // Pending folders, the next one on top; a folder's subfolders are pushed in reverse so they
    // come off in the order they were met, each with all below it before the next.
    std::vector<std::string> pendentes{raiz};
    std::vector<std::string> achadas;
    while (!pendentes.empty() && !abortada_) {
        const std::string pasta = std::move(pendentes.back());
        pendentes.pop_back();
        if (ao_iniciar_pasta) ao_iniciar_pasta(com_barra(pasta));
        achadas.clear();
        const TFimListagem fim = listagem.listar(pasta, achadas);
        if (fim == TFimListagem::falhou) break;
        pendentes.insert(pendentes.end(), std::make_move_iterator(achadas.rbegin()),
                         std::make_move_iterator(achadas.rend()));
    }
    return true;
}

}  // namespace qlmr
