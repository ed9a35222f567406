// The notices above the preview about the classic page format.
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QToolButton>

#include "ui/janela/frm_principal.h"

namespace qlmr {

namespace {

// Uses the class's own context, so these free functions share the window's translations as tr() in
// its methods would.
QString tr_avisos(const char* texto) {
    return QCoreApplication::translate("qlmr::Tform_principal", texto);
}

QString texto_usar_moderno() {
    // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens at run time in
    // tr_avisos.
    return tr_avisos(QT_TRANSLATE_NOOP("qlmr::Tform_principal", "Formato Moderno"));
}

QString texto_doctype(const QString& pagina) {
    return tr_avisos(
               QT_TRANSLATE_NOOP("qlmr::Tform_principal",
                                 "%1: a linha de marca do formato clássico esconde o DOCTYPE e os "
                                 "navegadores passam ao modo quirks"))
        .arg(QFileInfo(pagina).fileName());
}

QString texto_classico() {
    return tr_avisos(QT_TRANSLATE_NOOP(
        "qlmr::Tform_principal",
        "Prévia como nos navegadores antigos: os visitantes de hoje não veem estas cores"));
}

}  // namespace

void Tform_principal::criar_avisos() {
    aviso_doctype_ = new TBarraAviso(TBarraAviso::TTipo::alerta, texto_usar_moderno());
    aviso_doctype_->setObjectName(QStringLiteral("aviso_doctype"));
    aviso_classico_ = new TBarraAviso(TBarraAviso::TTipo::informacao, texto_usar_moderno());
    aviso_classico_->setObjectName(QStringLiteral("aviso_classico"));
    for (TBarraAviso* aviso : {aviso_doctype_, aviso_classico_}) {
        aviso->botao_acao->setToolTip(tr("Passa a gravar as páginas no formato moderno"));
        // Both bars' buttons go through usar_formato_moderno, the same route as the menu item.
        connect(aviso, &TBarraAviso::acao, this, &Tform_principal::usar_formato_moderno);
    }
    // Only the classic bar remembers being closed. Once closed, atualizar_avisos keeps it hidden
    // for the rest of this window's life.
    connect(aviso_classico_, &TBarraAviso::fechada, this,
            [this] { aviso_classico_fechado_ = true; });
}

TFormato Tform_principal::formato() const {
    const QAction* moderno = acao(QStringLiteral("formato_moderno"));
    // A missing action counts as classic.
    return moderno && moderno->isChecked() ? TFormato::moderno : TFormato::classico;
}

void Tform_principal::avisar_doctype(const QString& pagina) {
    // Each page is announced once per window; a page already in the set gets no bar again, even
    // after the bar was closed.
    if (paginas_avisadas_.contains(pagina)) return;
    paginas_avisadas_.insert(pagina);
    aviso_doctype_->mostrar(texto_doctype(pagina));
}

void Tform_principal::atualizar_avisos() {
    const bool classico = formato() == TFormato::classico;
    // Here the doctype bar is only hidden, on leaving the classic format.
    if (!classico) aviso_doctype_->hide();
    if (classico && !aviso_classico_fechado_)
        aviso_classico_->mostrar(texto_classico());
    else
        aviso_classico_->hide();
}

// The same as ticking the item in the menu: stored, and the page written again.
void Tform_principal::usar_formato_moderno() {
    QAction* moderno = acao(QStringLiteral("formato_moderno"));
    // trigger() runs the action's own handlers as a click would. An action already checked is left
    // alone, so no extra write is asked for.
    if (moderno && !moderno->isChecked()) moderno->trigger();
}

}  // namespace qlmr
