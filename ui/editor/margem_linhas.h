#pragma once
// The editor's gutter: a strip left of the text that the editor paints with line numbers.
#include <QWidget>

#include "ui/editor/editor_codigo.h"

namespace qlmr {

class TMargemLinhas : public QWidget {
  public:
    explicit TMargemLinhas(TEditorCodigo& editor) : QWidget(&editor), editor_(editor) {
        setObjectName("margem");
    }
    QSize sizeHint() const override { return {editor_.largura_margem(), 0}; }

  protected:
    void paintEvent(QPaintEvent* evento) override { editor_.pintar_margem(evento); }

  private:
    TEditorCodigo& editor_;
};

}  // namespace qlmr
