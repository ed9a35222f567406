#pragma once
// File facts and whole-file reading and replacing, the way the rest of the program needs them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/memoria_grande.h"
#include "platform/nomes_caminho.h"  // for the callers that take both

namespace qlmr {

// Whole file as bytes. Throws std::system_error (the errno) when it can't be read.
std::string ler_arquivo(const std::string& caminho);

// The same for files of many megabytes: the bytes are not zeroed before they are read, and big
// files get large memory pages.
TBytesGrandes ler_arquivo_grande(const std::string& caminho);

// At most `maximo` bytes from the start of the file, read without waiting on a pipe. Throws
// std::system_error (the errno) when it can't be read.
std::string ler_inicio_arquivo(const std::string& caminho, std::size_t maximo);

// Replaces the file's content with `bytes` so that a reader (or a crash) never finds it torn.
// Usually the bytes go to a temporary file in the same folder, which is renamed over the target;
// permission bits, owner (when root) and group are kept. Where that rename would change the file
// (see troca_muda_identidade: another owner, hard links, ACLs or extended attributes, a folder
// that can't be written) the file is written in place under a rollback journal instead (see
// gravar_no_lugar; recuperar_diarios finishes what a killed writer left). A symbolic link is
// written through to its target. A file without any write permission bit is refused with EACCES
// before anything is written. Throws std::system_error. A writer killed before the rename leaves
// a hidden ".qlmr-<pid>-XXXXXX" file beside the target (the target itself stays whole); the next
// writer into that folder removes it once that pid no longer runs.
void substituir_arquivo(const std::string& caminho, std::string_view bytes);

// Yes when a file or folder exists at the path (no prompts, no following of dangling links).
// A symbolic link is an entry of its folder, so it counts even when its target is gone.
bool arquivo_existe(const std::string& caminho);

// Why the file can't be read: the errno of opening it for reading, EISDIR for a folder, or 0
// when it can. Reads nothing and does not wait on a pipe.
int erro_leitura(const std::string& caminho);

// Yes for a plain file, after symbolic links: not a folder, device, pipe or socket.
bool arquivo_regular(const std::string& caminho);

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

// Creation (birth) time in seconds since the epoch, UTC. Where the file system keeps no birth
// time, the earlier of the last data and status changes stands in. nullopt without a file.
std::optional<std::int64_t> data_criacao(const std::string& caminho);

// Folder of the running executable, with a trailing "/".
std::string pasta_programa();

}  // namespace qlmr
