#include <dlfcn.h>

#include "ui/base/aplicacao.h"

// The throw site is noted on its way through the C++ runtime's throw entry point, so the
// report can show where an error came from. The runtime's own entry is then called as is.
namespace {
thread_local void* ultimo_lancamento = nullptr;
}

// The compiler knows this entry with an untyped second argument. The reserved name is the point:
// every throw of the program passes here first.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[noreturn]] void __cxa_throw(void* objeto, void* tipo, void (*destruir)(void*)) {
    ultimo_lancamento = __builtin_return_address(0);
    using TLancar = void (*)(void*, void*, void (*)(void*));
    static const auto original = reinterpret_cast<TLancar>(dlsym(RTLD_NEXT, "__cxa_throw"));
    original(objeto, tipo, destruir);
    __builtin_unreachable();
}

namespace qlmr {

quintptr endereco_ultimo_lancamento() {
    Dl_info info{};
    if (!ultimo_lancamento || !dladdr(ultimo_lancamento, &info) || !info.dli_fbase) return 0;
    return reinterpret_cast<quintptr>(ultimo_lancamento) -
           reinterpret_cast<quintptr>(info.dli_fbase);
}

}  // namespace qlmr
