#pragma once
// What a window shows of a page: the engine asks it to show the page again after a write.
#include <string>

namespace qlmr {

class TExibicao {
  public:
    virtual ~TExibicao() = default;
    // Navigate the preview to the plain file path.
    virtual void navegar(const std::string& pagina) = 0;
    // Load the source editor's text from the page file.
    virtual void recarregar_editor(const std::string& pagina) = 0;
};

}  // namespace qlmr
