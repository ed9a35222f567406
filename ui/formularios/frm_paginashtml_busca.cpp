// The multiple pages dialog's work: the search and the ticks.
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalBlocker>

#include "platform/arquivos.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"

namespace qlmr {

namespace {

const QString titulo_mensagem = QStringLiteral("Quilmaro Profissional");
// The raw bytes let `paginas_marcadas` return the exact path found, even when the display text
// made by `caminho_qt` would not convert back.
constexpr int papel_caminho = Qt::UserRole + 1;  // the path's own bytes, whatever their encoding
// Comparing the current tick with this value tells a real tick change from any other
// `itemChanged`, so no tick is counted twice.
constexpr int papel_marcado = Qt::UserRole + 2;  // the tick last counted

// The list is refreshed at most about twenty times a second.
constexpr qint64 intervalo_mostrar_ms = 50;

// This template is used when a search starts; `modelo_marcas` is used after ticks change.
constexpr const char* modelo_inicio_busca =
    QT_TRANSLATE_NOOP("qlmr::Tform_paginashtml", "%1: Arquivo(s) Selecionado(s)");
constexpr const char* modelo_marcas =
    QT_TRANSLATE_NOOP("qlmr::Tform_paginashtml", "%1: Arquivo(s) Selecionados(s)");

QString texto_encontrados(int quantidade) {
    return QCoreApplication::translate("qlmr::Tform_paginashtml", "%1 Arquivo(s) Encontrado(s)")
        .arg(quantidade);
}

bool marcado(const QListWidgetItem* item) { return item->checkState() == Qt::Checked; }

}  // namespace

bool Tform_paginashtml::iniciar_buscaUpdate() const {
    // Search is possible only with a folder typed in and with neither a search nor an operation
    // running.
    return !pesquisar->text().isEmpty() && !buscando_ && !operando_;
}

void Tform_paginashtml::iniciar_buscaExecute() {
    // A second search started from inside the first would clear the list under it.
    if (buscando_) return;
    total_selecionados = 0;
    escrever_selecionados(modelo_inicio_busca);
    definir_painel(1, {});
    bt_cancel->setEnabled(true);
    buscar_files.raiz = caminho_nativo(pesquisar->text());
    buscar_files.subpastas = subdiretorio->isChecked();
    busca_cancelada = false;
    // Clearing the box means the new list starts with "select all" off.
    selecao->setChecked(false);
    lista_arquivos->clear();
    achados_.clear();
    // An invalid timer makes the first page found show at once.
    desde_mostrar_.invalidate();
    {
        buscando_ = true;
        // The guard clears `buscando_` even if `executar` throws.
        const auto fim_busca = qScopeGuard([this] { buscando_ = false; });
        // The action's rule is rechecked now, because events keep running during the search and
        // its button should already be greyed out.
        lista_acoes->atualizar(lista_acoes->acao("iniciar_busca"));
        buscar_files.executar();
    }
    // Pages found since the last refresh are added here, so none are left out of the list.
    mostrar_achados();
    bt_cancel->setEnabled(false);
    definir_painel(0, busca_cancelada ? tr("Pesquisada Cancelada !")
                                      : tr("Pesquisa Concluída com Sucesso !!!"));
    definir_painel(1, texto_encontrados(lista_arquivos->count()));
    total_somente_leitura = static_cast<int>(buscar_files.somente_leitura);
    if (total_somente_leitura > 0)
        dialogos::mensagem(this,
                           tr("Segundo a pesquisa, %1 arquivo(s) não puderam ser "
                              "adicionados por estarem com o atributo de \"Somente "
                              "Leitura\"")
                               .arg(total_somente_leitura),
                           titulo_mensagem, QMessageBox::Warning);
}

void Tform_paginashtml::buscar_filesBeginScanDir() {
    definir_painel(0, tr("Pesquisando ... Aguarde !"));
}

// Running events here lets the cancel click and painting happen mid-search. A reentrant search
// start is refused through `buscando_`.
void Tform_paginashtml::buscar_filesProgress() { QCoreApplication::processEvents(); }

void Tform_paginashtml::buscar_filesFindFile(const std::string& arquivo) {
    achados_.push_back(arquivo);
    // Shown a few times a second rather than per page: painting the dialog for every page
    // costs far more than the search itself, and the eye can't tell the difference.
    if (!desde_mostrar_.isValid() || desde_mostrar_.elapsed() >= intervalo_mostrar_ms)
        mostrar_achados();
}

void Tform_paginashtml::mostrar_achados() {
    for (const std::string& arquivo : achados_) {
        auto* item = new QListWidgetItem(caminho_qt(arquivo));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(papel_caminho, QByteArray::fromStdString(arquivo));
        // The stored tick matches the unchecked state, so the first real tick counts.
        item->setData(papel_marcado, false);
        lista_arquivos->addItem(item);
    }
    achados_.clear();
    definir_painel(1, texto_encontrados(lista_arquivos->count()));
    desde_mostrar_.start();
}

void Tform_paginashtml::bt_cancelClick() {
    // Once aborted, `executar` returns and `iniciar_buscaExecute` reports the search as cancelled.
    buscar_files.abortar();
    bt_cancel->setEnabled(false);
    busca_cancelada = true;
}

bool Tform_paginashtml::selecionar_todosUpdate() const {
    return lista_arquivos->count() > 0 && !operando_;
}

void Tform_paginashtml::selecionar_todosExecute() {
    const bool todos = selecao->isChecked();
    {
        // Signals are blocked so that `lista_arquivosClickCheck` doesn't run for each item; the
        // count is set in one step below. For example, ticking all of 40 items sets it to 40.
        const QSignalBlocker sem_contagem(lista_arquivos);
        for (int i = 0; i < lista_arquivos->count(); ++i) {
            QListWidgetItem* item = lista_arquivos->item(i);
            item->setCheckState(todos ? Qt::Checked : Qt::Unchecked);
            item->setData(papel_marcado, todos);
        }
    }
    total_selecionados = todos ? lista_arquivos->count() : 0;
    escrever_selecionados(modelo_marcas);
}

std::vector<std::optional<std::string>> Tform_paginashtml::paginas_marcadas() const {
    std::vector<std::optional<std::string>> paginas;
    paginas.reserve(lista_arquivos->count());
    for (int i = 0; i < lista_arquivos->count(); ++i) {
        const QListWidgetItem* item = lista_arquivos->item(i);
        if (marcado(item))
            paginas.emplace_back(item->data(papel_caminho).toByteArray().toStdString());
        else
            paginas.emplace_back();
    }
    return paginas;
}

void Tform_paginashtml::lista_arquivosClickCheck(QListWidgetItem* item) {
    // itemChanged also reports other changes of an item; only a new tick state counts.
    if (marcado(item) == item->data(papel_marcado).toBool()) return;
    {
        // Setting the data emits `itemChanged` again, so signals are blocked to keep this handler
        // from re-entering.
        const QSignalBlocker sem_contagem(lista_arquivos);
        item->setData(papel_marcado, marcado(item));
    }
    // With 3 ticked, unticking one leaves 2.
    total_selecionados += marcado(item) ? 1 : -1;
    escrever_selecionados(modelo_marcas);
}

}  // namespace qlmr
