/*
 * A strip in tooltip colours with a label and a button, hidden at first. mostrar_para stores the
 * page path, writes the page size in megabytes and shows the strip. The button opens the stored
 * path with the desktop's application.
 */
#include "ui/editor/aviso_pagina_grande.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/base/abrir_externo.h"

namespace qlmr {

TAvisoPaginaGrande::TAvisoPaginaGrande(QWidget* pai) : QFrame(pai) {
    setObjectName("aviso_pagina_grande");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    texto_ = new QLabel(this);
    texto_->setForegroundRole(QPalette::ToolTipText);
    botao_abrir = new QPushButton(tr("Abrir no editor do sistema"), this);
    botao_abrir->setObjectName("abrir_externo");
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(6, 2, 6, 2);
    linha->addWidget(texto_, 1);
    linha->addWidget(botao_abrir);
    connect(botao_abrir, &QPushButton::clicked, this, [this] { abrir_documento(caminho_); });
    hide();
}

void TAvisoPaginaGrande::mostrar_para(const QString& caminho, qint64 tamanho) {
    caminho_ = caminho;
    // The size is in binary megabytes with one decimal. For example, 5 242 880 bytes is shown as
    // "5.0".
    const double mb = double(tamanho) / (1024 * 1024);
    texto_->setText(
        tr("Página grande (%1 MB): só o início é mostrado, sem edição.").arg(mb, 0, 'f', 1));
    show();
}

}  // namespace qlmr
