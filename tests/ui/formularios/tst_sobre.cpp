// The About box, its link, and the addresses the help and web site commands open.
#include <QDesktopServices>
#include <QtTest>

#include "platform/ajustes_programa.h"
#include "ui/formularios/frm_sobre.h"

using namespace qlmr;

// Stands in for the desktop's browser: records what it was asked to open.
class TNavegadorFalso : public QObject {
    Q_OBJECT
  public:
    // Each address the desktop was asked to open, in order.
    QList<QUrl> abertos;
  public slots:
    // Its name is given to setUrlHandler as a string, so it must stay a slot taking a QUrl.
    void abrir(const QUrl& endereco) { abertos << endereco; }
};

class tst_sobre : public QObject {
    Q_OBJECT

  private slots:
    // Routes every http address opened through QDesktopServices to navegador instead of a browser.
    void initTestCase() { QDesktopServices::setUrlHandler("http", &navegador, "abrir"); }
    // Removes the handler before navegador is destroyed.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("http"); }

    void textos() {
        Tform_sobre sobre;
        QCOMPARE(sobre.windowTitle(), QStringLiteral("Sobre"));
        QCOMPARE(sobre.titulo->text(), QStringLiteral("Quilmaro Profissional"));
        const QStringList linhas = sobre.comment->text().split('\n');
        // Six lines split on newline; the fifth is blank.
        QCOMPARE(linhas.size(), 6);
        QCOMPARE(linhas[1], QStringLiteral("Versão 1.0a"));
        QCOMPARE(linhas[3], QStringLiteral("Criado por: ") + ajustes::credito_autor);
        QCOMPARE(linhas[4], QString());
        QCOMPARE(sobre.urlsite->text(), QStringLiteral("http://") + ajustes::site_fabricante);
    }

    void link_muda_de_cor_e_abre_o_endereco() {
        Tform_sobre sobre;
        sobre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sobre));
        // The link's colour is read from the label palette's WindowText role.
        auto cor = [&] { return sobre.urlsite->palette().color(QPalette::WindowText); };
        QCOMPARE(cor(), QColor(Qt::blue));
        QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // The enter event alone turns the link red; the leave event below turns it back to blue.
        QApplication::sendEvent(sobre.urlsite, &entrada);
        QCOMPARE(cor(), QColor(Qt::red));
        QEvent saida(QEvent::Leave);
        QApplication::sendEvent(sobre.urlsite, &saida);
        QCOMPARE(cor(), QColor(Qt::blue));

        // A click opens the site address and leaves the box open.
        QTest::mouseClick(sobre.urlsite, Qt::LeftButton);
        QCOMPARE(navegador.abertos,
                 QList<QUrl>{QUrl(QStringLiteral("http://") + ajustes::site_fabricante)});
        QVERIFY(sobre.isVisible());
        // Cleared so that later tests start with an empty record.
        navegador.abertos.clear();
    }

  private:
    TNavegadorFalso navegador;
};

QTEST_MAIN(tst_sobre)
#include "tst_sobre.moc"
