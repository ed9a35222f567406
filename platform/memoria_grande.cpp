#include "platform/memoria_grande.h"

#include <sys/mman.h>

#include <cstdint>

namespace qlmr {

namespace {

// Below this the C library keeps freed memory and serves the next call from it, untouched by
// the kernel; above it, it maps fresh memory on every call.
constexpr std::size_t limite_grande = std::size_t(32) << 20;
constexpr std::size_t pagina_grande = std::size_t(2) << 20;

std::size_t arredondar(std::size_t bytes) {
    return (bytes + pagina_grande - 1) / pagina_grande * pagina_grande;
}

// A mapping that starts on a large-page boundary, so all of it can use large pages: one fault
// per 2 MiB instead of one per 4 KiB.
void* mapear_alinhado(std::size_t tamanho) {
    void* bruto = ::mmap(nullptr, tamanho + pagina_grande, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bruto == MAP_FAILED) throw std::bad_alloc();
    auto inicio = reinterpret_cast<std::uintptr_t>(bruto);
    auto alinhado = (inicio + pagina_grande - 1) / pagina_grande * pagina_grande;
    if (alinhado > inicio) ::munmap(bruto, alinhado - inicio);
    std::size_t sobra = pagina_grande - (alinhado - inicio);
    if (sobra) ::munmap(reinterpret_cast<void*>(alinhado + tamanho), sobra);
    return reinterpret_cast<void*>(alinhado);
}

}  // namespace

void* reservar_memoria_grande(std::size_t bytes) {
    if (bytes < limite_grande) return ::operator new(bytes);
    void* memoria = mapear_alinhado(arredondar(bytes));
    ::madvise(memoria, arredondar(bytes), MADV_HUGEPAGE);  // a hint: it works without them
    return memoria;
}

void liberar_memoria_grande(void* memoria, std::size_t bytes) noexcept {
    if (bytes < limite_grande)
        ::operator delete(memoria);
    else
        ::munmap(memoria, arredondar(bytes));
}

}  // namespace qlmr
