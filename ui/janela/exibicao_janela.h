#pragma once
// The display the style engine refreshes: the main window's preview and source editor.
#include "engine/exibicao.h"

namespace qlmr {

class TPrevia;
class TEditorCodigo;

class TExibicaoJanela : public TExibicao {
  public:
    TExibicaoJanela(TPrevia& web, TEditorCodigo& editor) : web_(web), editor_(editor) {}
    void navegar(const std::string& pagina) override;
    void recarregar_editor(const std::string& pagina) override;

  private:
    TPrevia& web_;
    TEditorCodigo& editor_;
};

}  // namespace qlmr
