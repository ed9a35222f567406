#pragma once
// File facts and whole-file reading and replacing, the way the rest of the program needs them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/memoria_grande.h"

namespace qlmr {

// Whole file as bytes. Throws std::system_error (the errno) when it can't be read.
std::string ler_arquivo(const std::string& caminho);

// The same for files of many megabytes: the bytes are not zeroed before they are read, and big
// files get large memory pages.
TBytesGrandes ler_arquivo_grande(const std::string& caminho);

// At most `maximo` bytes from the start of the file, read without waiting on a pipe. Throws
// std::system_error (the errno) when it can't be read.
std::string ler_inicio_arquivo(const std::string& caminho, std::size_t maximo);

// Replaces the file's content with `bytes` so that a reader (or a crash) never sees a torn file:
// the bytes go to a temporary file in the same folder, which is renamed over the target. A
// symbolic link is written through to its target; permission bits (and owner, when allowed) are
// kept. A file without any write permission bit is refused with EACCES before anything is
// written. Throws std::system_error. A writer killed before the rename leaves a hidden
// ".qlmr-XXXXXX" file beside the target (the target itself stays whole); it is safe to delete.
void substituir_arquivo(const std::string& caminho, std::string_view bytes);

// Yes when a file or folder exists at the path (no prompts, no following of dangling links).
// A symbolic link is an entry of its folder, so it counts even when its target is gone.
bool arquivo_existe(const std::string& caminho);

// The analogue of the read-only attribute: no write permission bit at all, or no facts at all.
bool somente_leitura(const std::string& caminho);

// Size in bytes, or -1 when the file can't be found.
std::int64_t tamanho_arquivo(const std::string& caminho);

// What tells one state of a regular file from another: a rename over it changes the inode, a
// rewrite in place the change time (and mostly the size and modification time).
struct TEstadoArquivo {
    std::uint64_t dispositivo = 0, inode = 0;
    std::int64_t tamanho = 0;
    std::int64_t modificado_ns = 0, alterado_ns = 0;
    bool operator==(const TEstadoArquivo&) const = default;
};

// The state of the regular file at the path (links followed), or nullopt for anything else.
std::optional<TEstadoArquivo> estado_arquivo(const std::string& caminho);

// Creation (birth) time in seconds since the epoch, UTC, when the file system records it.
std::optional<std::int64_t> data_criacao(const std::string& caminho);

// Folder of the running executable, with a trailing "/".
std::string pasta_programa();

// Appends "/" to a folder path that does not end with one.
std::string incluir_barra(const std::string& pasta);

// Name without its folder.
std::string nome_arquivo(const std::string& caminho);

}  // namespace qlmr
