// The multiple pages dialog's work: the search, the ticks and the operation.
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalBlocker>

#include "engine/bloco_estilo.h"
#include "platform/arquivos.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"

namespace qlmr {

namespace {

const QString titulo_mensagem = QStringLiteral("Quilmaro Profissional");
constexpr int papel_caminho = Qt::UserRole + 1;  // the path's own bytes, whatever their encoding
constexpr int papel_marcado = Qt::UserRole + 2;  // the tick last counted

constexpr qint64 intervalo_mostrar_ms = 50;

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
    return !pesquisar->text().isEmpty() && !buscando_;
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
    selecao->setChecked(false);
    lista_arquivos->clear();
    achados_.clear();
    desde_mostrar_.invalidate();
    {
        buscando_ = true;
        const auto fim_busca = qScopeGuard([this] { buscando_ = false; });
        lista_acoes->atualizar(lista_acoes->acao("iniciar_busca"));
        buscar_files.executar();
    }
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
        item->setData(papel_marcado, false);
        lista_arquivos->addItem(item);
    }
    achados_.clear();
    definir_painel(1, texto_encontrados(lista_arquivos->count()));
    desde_mostrar_.start();
}

void Tform_paginashtml::bt_cancelClick() {
    buscar_files.abortar();
    bt_cancel->setEnabled(false);
    busca_cancelada = true;
}

bool Tform_paginashtml::selecionar_todosUpdate() const { return lista_arquivos->count() > 0; }

void Tform_paginashtml::selecionar_todosExecute() {
    const bool todos = selecao->isChecked();
    {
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

void Tform_paginashtml::lista_arquivosClickCheck(QListWidgetItem* item) {
    // itemChanged also reports other changes of an item; only a new tick state counts.
    if (marcado(item) == item->data(papel_marcado).toBool()) return;
    {
        const QSignalBlocker sem_contagem(lista_arquivos);
        item->setData(papel_marcado, marcado(item));
    }
    total_selecionados += marcado(item) ? 1 : -1;
    escrever_selecionados(modelo_marcas);
}

bool Tform_paginashtml::iniciar_operacaoUpdate() const {
    if (total_selecionados <= 0) return false;
    return operacao() == operacao_restaurar || hospede_.alguma_cor();
}

void Tform_paginashtml::iniciar_operacaoExecute() {
    const long long total = lista_arquivos->count();
    for (long long i = 0; i < total; ++i) {
        const int tipo = operacao();
        const int valor = static_cast<int>(i * 100 / total);
        if (valor != progresso->value()) {
            progresso->setValue(valor);
            // Painted at once: no events are processed until the last page is done.
            progresso->repaint();
        }
        const QListWidgetItem* item = lista_arquivos->item(static_cast<int>(i));
        if (!marcado(item)) continue;
        const std::string pagina = item->data(papel_caminho).toByteArray().toStdString();
        if (tipo == operacao_inserir)
            gerar_estilos(pagina, hospede_.cores(), nullptr, hospede_.formato());
        else if (tipo == operacao_restaurar)
            restaurar_pagina(pagina);
    }
    progresso->setValue(0);
    dialogos::mensagem(this, tr("Operação Concluída com Sucesso!"), titulo_mensagem,
                       QMessageBox::Warning);
}

}  // namespace qlmr
