#pragma once
// Low-level file work shared by the ways of writing a page: a descriptor that always closes,
// whole reads and writes that survive signals, and flushing to disk. Errors throw
// std::system_error (the errno) naming the path given.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace qlmr {

[[noreturn]] void falhar(int erro, const std::string& caminho);

// Closes on every path out, so a throw never leaks a descriptor.
class TDescritor {
  public:
    explicit TDescritor(int fd) : fd_(fd) {}
    ~TDescritor();
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int fd() const { return fd_; }
    // Closing can report a late write error (NFS, full disk); it must not be lost.
    int fechar();

  private:
    int fd_;
};

// Writes all of `bytes` at the current position.
void gravar_tudo(int fd, std::string_view bytes, const std::string& caminho);

// The whole file from its first byte, whatever the current position.
std::string ler_desde_o_inicio(int fd, const std::string& caminho);

// Makes the file hold exactly `bytes`, in place (the same inode), and flushes it to disk. The
// new bytes go first and the size follows, so a reader never sees the file empty.
void reescrever_no_lugar(int fd, std::string_view bytes, const std::string& caminho);

// Flushes a folder's entries (a created, renamed or removed name) to disk.
void sincronizar_pasta(const std::string& pasta);

// Creates the folder and its missing parents, private to the user.
void criar_pastas(const std::string& pasta);

}  // namespace qlmr
