#pragma once
// The About box: name, version, author credit and the maker's address as a link.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace qlmr {

// A label that tells when the mouse enters, leaves or clicks it.
class TRotuloLink : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void entrou();
    void saiu();
    void clicado();

  protected:
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

class Tform_sobre : public QDialog {
    Q_OBJECT
  public:
    explicit Tform_sobre(QWidget* pai = nullptr);

    void urlsiteClick();
    void urlsiteMouseEnter();
    void urlsiteMouseLeave();

    QLabel* logo = nullptr;
    QLabel* titulo = nullptr;
    QLabel* comment = nullptr;
    TRotuloLink* urlsite = nullptr;
    QPushButton* BitBtn1 = nullptr;

  private:
    void pintar_link(const QColor& cor);
};

// The dialog while it is open, else nullptr.
extern Tform_sobre* form_sobre;

}  // namespace qlmr
