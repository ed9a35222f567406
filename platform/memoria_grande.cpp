#include "platform/memoria_grande.h"

#include <sys/mman.h>

namespace qlmr {

namespace {

// Below this the C library serves and reuses the memory itself, so repeated calls touch no
// fresh pages; above it, it maps fresh memory every time.
constexpr std::size_t limite_grande = std::size_t(32) << 20;

}  // namespace

void* reservar_memoria_grande(std::size_t bytes) {
    if (bytes < limite_grande) return ::operator new(bytes);
    void* memoria =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memoria == MAP_FAILED) throw std::bad_alloc();
    ::madvise(memoria, bytes, MADV_HUGEPAGE);  // a hint: without large pages it still works
    return memoria;
}

void liberar_memoria_grande(void* memoria, std::size_t bytes) noexcept {
    if (bytes < limite_grande)
        ::operator delete(memoria);
    else
        ::munmap(memoria, bytes);
}

}  // namespace qlmr
