#pragma once
// Counts how often a page file was replaced, from the kernel's own record of the folder: every
// rewrite lands by renaming a finished copy over the page, so one rename is one rewrite. The
// kernel folds a repeated event into the one before it, so the other half of each rename (from
// a fresh temporary name) is watched too, to keep them apart.
#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace qlmr::teste {

class TContadorEscritas {
  public:
    TContadorEscritas(const std::string& pasta, std::string nome) : nome_(std::move(nome)) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd_, pasta.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~TContadorEscritas() { ::close(fd_); }
    TContadorEscritas(const TContadorEscritas&) = delete;
    TContadorEscritas& operator=(const TContadorEscritas&) = delete;

    // Rewrites since the last call.
    int novas() {
        int total = 0;
        alignas(inotify_event) char dados[8192];
        for (ssize_t lidos; (lidos = ::read(fd_, dados, sizeof dados)) > 0;) {
            for (ssize_t i = 0; i < lidos;) {
                const auto* evento = reinterpret_cast<const inotify_event*>(dados + i);
                if ((evento->mask & IN_MOVED_TO) && evento->len > 0 && nome_ == evento->name)
                    ++total;
                i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
            }
        }
        return total;
    }

  private:
    std::string nome_;
    int fd_ = -1;
};

}  // namespace qlmr::teste
