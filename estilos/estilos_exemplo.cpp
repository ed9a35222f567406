/*
 * Finds the folder of bundled .qlr styles and copies them once into a user folder, writing a flag
 * to the store so later runs copy nothing. The listing, folder creation and copies report failures
 * through error_code instead of throwing.
 */
#include "estilos/estilos_exemplo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "estilos/opcoes_editor.h"

namespace qlmr {

namespace fs = std::filesystem;

namespace {

constexpr const char* chave_exemplos = "EstilosExemplo";

std::vector<fs::path> estilos_em(const std::string& pasta) {
    std::vector<fs::path> estilos;
    std::error_code erro;
    // A folder that can't be opened gives an empty listing; sorting makes the copies run in name
    // order.
    for (const auto& entrada : fs::directory_iterator(pasta, erro))
        if (entrada.path().extension() == ".qlr" && entrada.is_regular_file(erro))
            estilos.push_back(entrada.path());
    std::sort(estilos.begin(), estilos.end());
    return estilos;
}

}  // namespace

std::string pasta_estilos_exemplo(const std::string& pasta_executavel) {
    const std::string pasta = incluir_barra(pasta_executavel);
    for (const std::string& candidata :
         {pasta + "estilos_exemplo/", pasta + "../share/quilmaro/estilos/"})
        if (fs::is_directory(candidata)) return candidata;
    return {};
}

std::vector<std::string> instalar_estilos_exemplo(TArmazemConfig& armazem,
                                                  const std::string& origem,
                                                  const std::string& destino) {
    std::vector<std::string> copiados;
    if (origem.empty() || armazem.ler(secao_config, chave_exemplos)) return copiados;
    std::error_code erro;
    fs::create_directories(destino, erro);
    for (const fs::path& estilo : estilos_em(origem)) {
        const fs::path alvo = fs::path(destino) / estilo.filename();
        // With skip_existing, copy_file returns false for a file already in destino, so it is
        // neither overwritten nor listed; a failed copy is left out too.
        if (fs::copy_file(estilo, alvo, fs::copy_options::skip_existing, erro) && !erro)
            copiados.push_back(estilo.filename().string());
    }
    // The flag is written even when copies failed, so the install is not tried again.
    armazem.escrever_texto(secao_config, chave_exemplos, "1");
    return copiados;
}

}  // namespace qlmr
