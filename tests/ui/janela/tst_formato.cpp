// The page format chosen in the window: the item "Formato Moderno", kept between runs, every
// write of the window in that format, and the notices above the preview about the classic one.
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>

#include "comum/avaliar_js.h"
#include "comum/pasta_temporaria.h"
#include "engine/bloco_moderno.h"
#include "estilos/formato_escolhido.h"
#include "estilos/opcoes_editor.h"
#include "platform/codificacao.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// Starts with a DOCTYPE and has LF line ends; written classic, it raises the DOCTYPE notice and
// shows in the preview as BackCompat.
const char* pagina_doctype =
    "<!DOCTYPE html>\n<html>\n<head>\n<title>d</title>\n</head>\n<body>x</body>\n</html>\n";
// No DOCTYPE, and CR LF line ends; "Restaurar" must give back exactly these bytes.
const char* pagina_simples = "<html>\r\n<head></head>\r\n<body>x</body>\r\n</html>\r\n";

bool tem(const std::string& bytes, std::string_view parte) {
    return bytes.find(parte) != std::string::npos;
}

// Modern only: both modern marks are present, and neither the leading marker nor the classic "<!
// InicioCodigo" block is left behind.
bool moderna(const std::string& bytes) {
    return tem(bytes, marca_inicio_moderno) && tem(bytes, marca_fim_moderno) &&
           !comeca_com_marcador(bytes) && !tem(bytes, "<! InicioCodigo");
}

// The mirror of moderna: starts with the marker, holds the classic block, and keeps no modern
// start mark.
bool classica(const std::string& bytes) {
    return comeca_com_marcador(bytes) && tem(bytes, "<! InicioCodigo") &&
           !tem(bytes, marca_inicio_moderno);
}

// The value as the per-user store holds it, decoded; "ausente" when absent.
QString guardado() {
    // Read straight from the store, not through the window, so the test sees what was written
    // under the XDG folders set in initTestCase.
    TArmazemConfig cru;
    cru.usar_usuario();
    const auto texto = cru.ler(secao_config, chave_formato_moderno);
    if (!texto) return QStringLiteral("ausente");
    return QString::fromStdString(decodificar_texto(*texto, ajustes::chave_codificacao));
}

}  // namespace

// One window serves every slot; init returns it to a cleared config, the default page and the
// classic format.
class TTesteFormato : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void item_no_menu_funcoes_depois_de_copiar_css();
    void escolha_guardada_entre_execucoes();
    void trocar_reescreve_a_pagina_no_outro_formato();
    void pagina_com_doctype_avisada_uma_vez();
    void botao_do_aviso_passa_ao_moderno();
    void moderno_deixa_a_pagina_em_modo_padrao();
    void lote_escreve_o_formato_escolhido();
    void aviso_classico_fechado_fica_fechado_ate_a_proxima_partida();
    void cleanupTestCase() { janela_.reset(); }

  private:
    // Dereferenced without a check: each slot assumes the window has an action named
    // formato_moderno.
    QAction& item() { return *janela_->item("formato_moderno"); }
    void escolher_formato(TFormato formato);
    void escolher_pagina(const std::string& nome, const char* conteudo);
    void colorir(const char* face);
    std::string pagina() const { return teste::ler(pagina_); }
    QVariant avaliar(const QString& script);

    // config_ and dados_ become the XDG folders, so settings the window stores stay inside the
    // test's own folders.
    teste::TPastaTemporaria pasta_, config_, dados_;
    std::unique_ptr<Tform_principal> janela_;
    std::string pagina_;
};

void TTesteFormato::initTestCase() {
    // Set before criar_programa, so the window made next already sees these folders.
    qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
    qputenv("XDG_DATA_HOME", dados_.caminho().string().c_str());
    qputenv("QLMR_SEM_DIALOGOS", "1");
    janela_ = criar_programa();
    janela_->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela_.get()));
}

void TTesteFormato::init() {
    janela_->executar_acao("limpar_config");
    janela_->mostrar_pagina_padrao();
    // escolher_formato clicks only when the item differs, so if limpar_config left it unchecked
    // nothing is clicked or stored, and escolha_guardada_entre_execucoes then finds "ausente".
    escolher_formato(TFormato::classico);
    // Drains earlier messages, so a slot's own mensagens_mostradas() call reports only what that
    // slot caused.
    dialogos::mensagens_mostradas();
}

// As the user does it: a click on the item when it isn't as wanted.
void TTesteFormato::escolher_formato(TFormato formato) {
    // E.g. wanting moderno with the item unchecked: false != true, so one trigger; wanting
    // classico with it unchecked: false != false, so no click.
    if (item().isChecked() != (formato == TFormato::moderno)) item().trigger();
    QCOMPARE(janela_->formato(), formato);
}

void TTesteFormato::escolher_pagina(const std::string& nome, const char* conteudo) {
    pagina_ = pasta_ / nome;
    teste::gravar(pagina_, conteudo);
    dialogos::proximo_arquivo(QString::fromStdString(pagina_));
    QTest::mouseClick(janela_->seletor().botao_procurar, Qt::LeftButton);
    QCOMPARE(janela_->pagina_atual(), QString::fromStdString(pagina_));
}

// A code typed in full: with the preview on, the page is written at once.
void TTesteFormato::colorir(const char* face) {
    // Field 0 takes the colour under test, which the slots then seek in the written page, e.g.
    // scrollbar-face-color:#C03020; when classic.
    janela_->painel().campos_cor[0]->setText(face);
    janela_->painel().campos_cor[6]->setText("#2040A0");
}

QVariant TTesteFormato::avaliar(const QString& script) {
    return teste::avaliar_js(janela_->previa().page(), script);
}

void TTesteFormato::item_no_menu_funcoes_depois_de_copiar_css() {
    auto* funcoes = janela_->findChild<QMenu*>("Funcoes1");
    QVERIFY(funcoes);
    const QList<QAction*> itens = funcoes->actions();
    const qsizetype copiar = itens.indexOf(janela_->item("copiar_css"));
    QVERIFY(copiar >= 0);
    // value() gives null when copiar_css is the last entry, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(itens.value(copiar + 1), &item());
    QCOMPARE(item().text(), QString("Formato &Moderno"));
    QVERIFY(item().isCheckable());
    QVERIFY(funcoes->toolTipsVisible());
    QVERIFY(item().toolTip().contains("DOCTYPE"));
    QVERIFY(!item().toolTip().contains('\n'));
}

void TTesteFormato::escolha_guardada_entre_execucoes() {
    // Nothing stored until the user chooses: absent reads as classic.
    QCOMPARE(guardado(), QString("ausente"));
    QVERIFY(!item().isChecked());
    for (const TFormato formato : {TFormato::moderno, TFormato::classico}) {
        const bool moderno = formato == TFormato::moderno;
        escolher_formato(formato);
        // Stored as soon as it is chosen: "1" for modern, "0" for classic.
        QCOMPARE(guardado(), QString(moderno ? "1" : "0"));
        // A second window made from the same config folders must start with the stored choice.
        const auto seguinte = criar_programa();
        QCOMPARE(seguinte->item("formato_moderno")->isChecked(), moderno);
        QCOMPARE(seguinte->formato(), formato);
    }
}

void TTesteFormato::trocar_reescreve_a_pagina_no_outro_formato() {
    escolher_pagina("troca.html", pagina_simples);
    colorir("#C03020");
    QVERIFY(classica(pagina()));
    // Switching the format rewrites the open page at once, carrying the colour over.
    escolher_formato(TFormato::moderno);
    QVERIFY(moderna(pagina()));
    QVERIFY(tem(pagina(), "#C03020"));
    escolher_formato(TFormato::classico);
    QVERIFY(classica(pagina()));
    QVERIFY(tem(pagina(), "scrollbar-face-color:#C03020;"));

    // With the preview off the page waits for "Inserir".
    janela_->painel().upgrade->click();
    escolher_formato(TFormato::moderno);
    QVERIFY(classica(pagina()));
    QVERIFY(janela_->executar_acao("inserir"));
    QVERIFY(moderna(pagina()));
    // Preview back on, since the later slots share this window.
    janela_->painel().upgrade->click();

    // "Restaurar" takes either format out.
    QVERIFY(janela_->executar_acao("restaurar"));
    // Byte for byte, CR LF line ends included.
    QCOMPARE(pagina(), std::string(pagina_simples));
}

void TTesteFormato::pagina_com_doctype_avisada_uma_vez() {
    TBarraAviso& aviso = janela_->aviso_doctype();
    QVERIFY(aviso.isHidden());
    escolher_pagina("d.html", pagina_doctype);
    colorir("#C03020");
    QVERIFY(classica(pagina()));  // the notice never holds the write back
    QVERIFY(aviso.isVisible());
    QVERIFY(aviso.texto().contains("DOCTYPE"));
    QVERIFY(aviso.texto().contains("d.html"));
    // The notice stays in the bar above the preview; no message box is shown.
    QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    QTest::mouseClick(aviso.botao_fechar, Qt::LeftButton);
    QVERIFY(aviso.isHidden());

    // Once per page: the same page written again in the classic format says nothing more.
    // The classic block went out with its marker (lines come back with CR LF).
    QVERIFY(janela_->executar_acao("restaurar"));
    QVERIFY(pagina().starts_with("<!DOCTYPE html>\r\n"));
    colorir("#30C020");
    QVERIFY(classica(pagina()));
    QVERIFY(aviso.isHidden());

    // A page without a DOCTYPE says nothing.
    escolher_pagina("sem.html", pagina_simples);
    colorir("#C03020");
    QVERIFY(aviso.isHidden());
}

void TTesteFormato::botao_do_aviso_passa_ao_moderno() {
    TBarraAviso& aviso = janela_->aviso_doctype();
    escolher_pagina("e.html", pagina_doctype);
    colorir("#C03020");
    QVERIFY(aviso.isVisible());
    QVERIFY(janela_->aviso_classico().isVisible());
    // The action button acts as the menu item would: choice stored, page rewritten modern with the
    // DOCTYPE still first, and both notices hidden.
    QTest::mouseClick(aviso.botao_acao, Qt::LeftButton);
    QVERIFY(item().isChecked());
    QCOMPARE(guardado(), QString("1"));
    QVERIFY(moderna(pagina()));
    QVERIFY(pagina().starts_with("<!DOCTYPE html>"));
    QVERIFY(aviso.isHidden());
    QVERIFY(janela_->aviso_classico().isHidden());
}

void TTesteFormato::moderno_deixa_a_pagina_em_modo_padrao() {
    escolher_pagina("modo.html", pagina_doctype);
    // The whole document, comments outside the root element included.
    const QString com_bloco = QStringLiteral(
        "document.compatMode + '|' + "
        "(new XMLSerializer().serializeToString(document).indexOf('%1') >= 0)");
    colorir("#C03020");
    // The classic page puts its marker before the DOCTYPE (classica requires comeca_com_marcador),
    // and the preview reports quirks mode; the long timeout allows for the preview to reload.
    QTRY_COMPARE_WITH_TIMEOUT(avaliar(com_bloco.arg("InicioCodigo")).toString(),
                              QString("BackCompat|true"), 30000);
    escolher_formato(TFormato::moderno);
    // Written modern, the same page loads in standards mode and still holds the modern start mark.
    QTRY_COMPARE_WITH_TIMEOUT(avaliar(com_bloco.arg("Quilmaro Profissional: inicio")).toString(),
                              QString("CSS1Compat|true"), 30000);
}

void TTesteFormato::lote_escreve_o_formato_escolhido() {
    teste::TPastaTemporaria paginas;
    teste::gravar(paginas / "a.htm", pagina_doctype);
    janela_->painel().upgrade->click();  // the preview off: only the batch writes
    colorir("#C03020");
    for (const TFormato formato : {TFormato::moderno, TFormato::classico}) {
        escolher_formato(formato);
        // Answers the next modal dialog, the batch form: search the folder, check the one file
        // found, refresh the actions, start, and return 0.
        dialogos::proximo_modal([&](QDialog& d) {
            auto& lote = static_cast<Tform_paginashtml&>(d);
            lote.pesquisar->setText(QString::fromStdString(paginas.caminho().string()));
            lote.iniciar_buscaExecute();
            lote.lista_arquivos->item(0)->setCheckState(Qt::Checked);
            lote.lista_acoes->atualizar_acoes();
            lote.bt_iniciar->click();
            return 0;
        });
        QVERIFY(janela_->executar_acao("multiplospaginas"));
        // Confirms the queued handler ran, so the batch dialog really opened.
        QVERIFY(dialogos::respostas_consumidas());
        const std::string escrita = teste::ler(paginas / "a.htm");
        QVERIFY(formato == TFormato::moderno ? moderna(escrita) : classica(escrita));
        QVERIFY(tem(escrita, "#C03020"));
    }
    janela_->painel().upgrade->click();
}

void TTesteFormato::aviso_classico_fechado_fica_fechado_ate_a_proxima_partida() {
    TBarraAviso& aviso = janela_->aviso_classico();
    // Shown from the start, since init leaves the classic format chosen.
    QVERIFY(aviso.isVisible());
    QVERIFY(aviso.texto().contains(QStringLiteral("visitantes de hoje")));
    escolher_formato(TFormato::moderno);
    QVERIFY(aviso.isHidden());
    escolher_formato(TFormato::classico);
    QVERIFY(aviso.isVisible());
    // Once closed, it stays hidden through later format switches in this window.
    QTest::mouseClick(aviso.botao_fechar, Qt::LeftButton);
    QVERIFY(aviso.isHidden());
    escolher_formato(TFormato::moderno);
    escolher_formato(TFormato::classico);
    QVERIFY(aviso.isHidden());

    // A new window shows it again: the closing is not stored.
    const auto seguinte = criar_programa();
    QVERIFY(!seguinte->aviso_classico().isHidden());
}

int main(int argc, char** argv) {
    // Without the prepared environment the test exits with 1 before any application is made.
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTesteFormato teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_formato.moc"
