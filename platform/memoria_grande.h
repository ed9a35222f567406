#pragma once
// Memory for buffers of many megabytes (a whole page, its list of lines, its rewritten bytes).
// Backed by large memory pages where the system offers them: touching 50 MB of fresh 4 KiB pages
// costs far more than reading or writing the page itself.
#include <cstddef>
#include <new>
#include <vector>

namespace qlmr {

void* reservar_memoria_grande(std::size_t bytes);  // throws std::bad_alloc
void liberar_memoria_grande(void* memoria, std::size_t bytes) noexcept;

template <class T>
struct TAlocadorGrande {
    using value_type = T;
    TAlocadorGrande() = default;
    template <class U>
    TAlocadorGrande(const TAlocadorGrande<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(reservar_memoria_grande(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { liberar_memoria_grande(p, n * sizeof(T)); }

    // Growing a container leaves new elements uninitialised: they are written right after.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... argumentos) {
        ::new (static_cast<void*>(p)) U(static_cast<A&&>(argumentos)...);
    }

    template <class U>
    bool operator==(const TAlocadorGrande<U>&) const noexcept {
        return true;
    }
};

// Bytes of a whole file; growing it leaves the new bytes unset, to be written at once.
using TBytesGrandes = std::vector<char, TAlocadorGrande<char>>;

}  // namespace qlmr
