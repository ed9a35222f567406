// Writing the carried files out, each file whole or not at all.
#include <exception>
#include <filesystem>

#include "platform/arquivos.h"
#include "resources/compressor.h"

namespace qlmr {

namespace {

// What counts is whether the folder is there afterwards, however create_directories fared.
bool garantir_pasta(const std::string& pasta) {
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
    return std::filesystem::is_directory(pasta, erro);
}

}  // namespace

bool extrair_arquivos(const std::string& pasta) {
    bool resultado = true;
    for (const TItemCarregado& item : compressor()) {
        const std::string destino = incluir_barra(pasta);
        // An item whose folder can't be made is not written, so it counts as a failure too.
        if (!garantir_pasta(pasta)) {
            resultado = false;
            continue;
        }
        try {
            substituir_arquivo(destino + item.arquivo, conteudo_item(item));
        } catch (const std::exception&) {
            resultado = false;
        }
    }
    return resultado;
}

}  // namespace qlmr
