/*
 * Builds the path field and its browse button in one tight row, with the field taking the spare
 * width; pressing the button only emits procurar, so the owner must open a chooser and call
 * setText.
 */
#include "ui/widgets/seletor_pagina.h"

#include <QHBoxLayout>

namespace qlmr {

TSeletorPagina::TSeletorPagina(QWidget* pai) : QWidget(pai) {
    setObjectName("file_html");
    setToolTip(tr("Defina um arquivo HTML"));
    campo = new QLineEdit(this);
    campo->setReadOnly(true);
    botao_procurar = new QToolButton(this);
    botao_procurar->setObjectName("file_html_procurar");
    botao_procurar->setText(QStringLiteral("..."));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    linha->addWidget(campo, 1);
    linha->addWidget(botao_procurar);
    connect(botao_procurar, &QToolButton::clicked, this, &TSeletorPagina::procurar);
}

}  // namespace qlmr
