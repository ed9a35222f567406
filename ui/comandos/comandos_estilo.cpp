/*
 * Hooks the style file commands onto the window's actions through one TComandosEstilo object,
 * which is a Qt child of `dono` and is created by ligar_comandos_estilo. Each command works on the
 * window, its colour panel and a recent-files menu. Opening a style reads its codes into the
 * panel's colour fields, and saving writes the panel's colours back to a file. carregar is the
 * shared path for Abrir, the recent list and the command line, and TOrigem decides which page
 * takes the colours and when the file reaches the recent list. The constructor also passes the
 * example styles folder and the program's Estilos folder to instalar_estilos_exemplo.
 */
#include "ui/comandos/comandos_estilo.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "estilos/arquivo_estilo.h"
#include "estilos/estilos_exemplo.h"
#include "estilos/info_arquivo.h"
#include "estilos/opcoes_editor.h"
#include "platform/arquivos.h"
#include "platform/nomes_caminho.h"
#include "platform/pasta_arquivos.h"
#include "resources/compressor.h"
#include "ui/base/acoes.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/janela/janela_estilos.h"
#include "ui/janela/menu_recentes.h"
#include "ui/janela/painel_cores.h"

namespace qlmr {

namespace {

// Read when a dialog opens: the translation is installed after static initialisation.
QString filtro_estilos() {
    return QCoreApplication::translate("qlmr::TComandosEstilo", "Quilmaro Estilos (*.qlr)");
}
const QString sufixo_estilos = QStringLiteral("qlr");

// In the program's language, month by name: "17 de dezembro de 2026", "17 December 2026".
std::string data_curta(int ano, int mes, int dia) {
    // The pattern itself is translated, so each language chooses its own word order. QLocale()
    // supplies the month name. For example, (2026, 12, 17) with the untranslated pattern gives "17
    // de dezembro de 2026".
    const QString formato =
        QCoreApplication::translate("qlmr::TComandosEstilo", "d 'de' MMMM 'de' yyyy");
    return QLocale().toString(QDate(ano, mes, dia), formato).toStdString();
}

// Builds the status-panel text from the file's name, size and creation date. When data_criacao
// yields nothing, the date part is left blank and the rest of the text is still shown.
QString texto_info(const QString& caminho) {
    const std::string nativo = caminho_nativo(caminho);
    const auto criacao = data_criacao(nativo);
    return QCoreApplication::translate(
               "qlmr::TComandosEstilo",
               "Nome do Arquivo: %1  -  Tamanho: %2 bytes  -  Data de Criação: %3")
        .arg(QString::fromStdString(nome_arquivo(nativo)))
        .arg(tamanho_arquivo(nativo))
        .arg(criacao ? QString::fromStdString(data_utc(*criacao, data_curta)) : QString());
}

// Where a style is opened from decides which page takes its colours and when the recent list
// learns of the file.
enum class TOrigem { abrir, recentes, linha_comando };

// Lives as a Qt child of `dono`, so it is destroyed with `dono`. Its slots and lambdas capture
// `this`.
class TComandosEstilo : public QObject {
  public:
    TComandosEstilo(TJanelaEstilos& janela, QObject& dono);

  private:
    // Connects the named window action to a member function. The pointer-to-member is captured by
    // value and called on `this` each time the action fires.
    void ligar(const char* acao, void (TComandosEstilo::*execucao)());
    QString pasta_estilos() const;
    void novoExecute();
    void abrirExecute();
    void salvarExecute();
    void salvar_comoExecute();
    void b_salvarClick();
    void limpar_listaExecute();
    void parametro_abrirExecute();
    TMenuRecentes::TDestino MRUClick(const QString& caminho);
    // False when the user cancelled it (text typed in the editor is kept).
    bool carregar(const QString& caminho, TOrigem origem);
    void gravar(const QString& caminho);
    void tornar_atual(const QString& caminho);

    TJanelaEstilos& janela_;
    TPainelCores& painel_;
    TMenuRecentes* recentes_;
};

TComandosEstilo::TComandosEstilo(TJanelaEstilos& janela, QObject& dono)
    : QObject(&dono),
      janela_(janela),
      painel_(janela.painel()),
      recentes_(new TMenuRecentes(janela.menu_reabrir(), *janela.item("limpar_lista"), this)) {
    // The recent menu asks MRUClick what to do with the chosen entry: remove it, move it to the
    // top, or leave it in place.
    recentes_->ao_escolher = [this](const QString& caminho) { return MRUClick(caminho); };
    ligar("novo", &TComandosEstilo::novoExecute);
    ligar("abrir", &TComandosEstilo::abrirExecute);
    ligar("salvar", &TComandosEstilo::salvarExecute);
    ligar("salvar_como", &TComandosEstilo::salvar_comoExecute);
    ligar("limpar_lista", &TComandosEstilo::limpar_listaExecute);
    ligar("parametro_abrir", &TComandosEstilo::parametro_abrirExecute);
    connect(janela.item("b_salvar"), &QAction::triggered, this, &TComandosEstilo::b_salvarClick);
    // Clear List is enabled only while the recent list holds at least one entry.
    janela.acoes().definir_regra(QStringLiteral("limpar_lista"),
                                 [this] { return recentes_->quantidade() > 0; });
    // A new user starts with the example styles in the folder the Open dialog shows.
    TArmazemConfig armazem;
    // The store is prepared before instalar_estilos_exemplo receives it.
    preparar_armazem_opcoes(armazem);
    instalar_estilos_exemplo(armazem, pasta_estilos_exemplo(), caminho_nativo(pasta_estilos()));
}

void TComandosEstilo::ligar(const char* acao, void (TComandosEstilo::*execucao)()) {
    connect(janela_.item(QString::fromLatin1(acao)), &QAction::triggered, this,
            [this, execucao] { (this->*execucao)(); });
}

QString TComandosEstilo::pasta_estilos() const {
    return caminho_qt(pasta_arquivos_programa()) + QStringLiteral("Estilos");
}

// Does nothing unless liberar_editor lets the editor go.
void TComandosEstilo::novoExecute() {
    if (!janela_.liberar_editor()) return;
    // An empty style name makes b_salvarClick route the next save to Salvar Como.
    janela_.definir_arquivo_estilo({});
    painel_.upgrade->setChecked(true);
    painel_.previa_ativa = true;
    // Runs the limpar_config action after the preview has been switched on, then extracts files
    // into the program folder and resets the page, the view and status panel 1.
    janela_.acoes().executar(QStringLiteral("limpar_config"));
    extrair_arquivos(caminho_nativo(caminho_qt(pasta_arquivos_programa())));
    janela_.mostrar_pagina_padrao();
    janela_.mostrar_visualizacao();
    janela_.definir_painel_estado(1, {});
}

void TComandosEstilo::abrirExecute() {
    const QString caminho =
        janela_.executar_abrir(filtro_estilos(), sufixo_estilos, pasta_estilos());
    // A name typed for a file that is not there would read seven empty codes: not a style.
    if (caminho.isEmpty() || !arquivo_existe(caminho_nativo(caminho))) return;
    // A false result from carregar means the user cancelled, and nothing else happens.
    carregar(caminho, TOrigem::abrir);
}

bool TComandosEstilo::carregar(const QString& caminho, TOrigem origem) {
    // Cancelled: the style is not opened, nothing changes.
    if (!janela_.liberar_editor()) return false;
    // The preview is off while the colour fields are filled. It is switched on again at the end
    // only for Abrir and the recent list, and only when upgrade is ticked.
    const TArmazemConfig ini = armazem_estilo(caminho_nativo(caminho));
    painel_.previa_ativa = false;
    // Slots are numbered from 1 while the fields are indexed from 0, so slot 1 fills campos_cor[0]
    // and slot total_slots fills the last field.
    for (int slot = 1; slot <= total_slots; ++slot)
        painel_.campos_cor[slot - 1]->setText(QString::fromStdString(ler_codigo_estilo(ini, slot)));
    tornar_atual(caminho);
    // Abrir adds the file to the recent list before the page is written. The command line adds it
    // only after the page is written. The recent list itself adds nothing here, because MRUClick's
    // `topo` result moves the entry instead.
    if (origem == TOrigem::abrir) recentes_->adicionar(caminho);
    // A file named on the command line fills the default page, and any other origin fills the page
    // now shown.
    const QString pagina =
        origem == TOrigem::linha_comando ? janela_.pagina_padrao() : janela_.pagina_atual();
    painel_.escrever_em(pagina);
    if (origem == TOrigem::linha_comando) recentes_->adicionar(caminho);
    if (origem != TOrigem::linha_comando && painel_.upgrade->isChecked())
        painel_.previa_ativa = true;
    janela_.definir_painel_estado(1, texto_info(caminho));
    return true;
}

// Each save starts from a fresh store, so only the panel's current colours are written.
void TComandosEstilo::gravar(const QString& caminho) {
    TArmazemConfig ini;
    salvar_estilo(ini, caminho_nativo(caminho), painel_.cores());
}

void TComandosEstilo::tornar_atual(const QString& caminho) {
    janela_.definir_arquivo_estilo(caminho);
}

// A cancelled dialog returns an empty name and nothing is saved. Otherwise the file is written,
// becomes the current style, joins the recent list and updates the status text.
void TComandosEstilo::salvar_comoExecute() {
    const QString caminho =
        janela_.executar_salvar(filtro_estilos(), sufixo_estilos, pasta_estilos());
    if (caminho.isEmpty()) return;
    gravar(caminho);
    tornar_atual(caminho);
    recentes_->adicionar(caminho);
    janela_.definir_painel_estado(1, texto_info(caminho));
}

// Writes to the current style's name without asking for one. b_salvarClick sends the action to
// Salvar Como while no name is set.
void TComandosEstilo::salvarExecute() {
    gravar(janela_.arquivo_estilo());
    janela_.definir_painel_estado(1, texto_info(janela_.arquivo_estilo()));
}

void TComandosEstilo::b_salvarClick() {
    janela_.acoes().executar(janela_.arquivo_estilo().isEmpty() ? QStringLiteral("salvar_como")
                                                                : QStringLiteral("salvar"));
}

void TComandosEstilo::limpar_listaExecute() { recentes_->limpar(); }

// A missing file shows a warning and is removed from the list. A cancelled load keeps the entry
// where it is, and a successful load moves it to the top.
TMenuRecentes::TDestino TComandosEstilo::MRUClick(const QString& caminho) {
    if (!arquivo_existe(caminho_nativo(caminho))) {
        dialogos::mensagem(janela_.widget(),
                           QCoreApplication::translate(
                               "qlmr::TComandosEstilo",
                               "O arquivo não existe. Ele pode ter sido excluido ou movido para "
                               "outro diretório. Por precaução ele será excluído desta lista"),
                           QStringLiteral("Quilmaro 1.0"), QMessageBox::Warning);
        return TMenuRecentes::TDestino::remover;
    }
    return carregar(caminho, TOrigem::recentes) ? TMenuRecentes::TDestino::topo
                                                : TMenuRecentes::TDestino::manter;
}

// value(1) returns an empty string when no argument was passed, and then no file is loaded.
void TComandosEstilo::parametro_abrirExecute() {
    const QString argumento = QCoreApplication::arguments().value(1);
    // A name relative to where the program was started would mean nothing in a later run's
    // recent list.
    if (!argumento.isEmpty() && arquivo_existe(caminho_nativo(argumento)))
        carregar(QFileInfo(argumento).absoluteFilePath(), TOrigem::linha_comando);
    // The preview follows the upgrade tick even when no style was opened from the command line.
    if (painel_.upgrade->isChecked()) painel_.previa_ativa = true;
}

}  // namespace

// The object is not stored anywhere. It is owned by `dono` through its QObject parent.
void ligar_comandos_estilo(TJanelaEstilos& janela, QObject& dono) {
    new TComandosEstilo(janela, dono);
}

}  // namespace qlmr
