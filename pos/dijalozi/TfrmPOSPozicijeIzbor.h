#pragma once

// "POS - Izbor pozicije": the floor plan of rooms and tables (PlanPozicija) from which the
// cashier picks a position, by touching its table once or by typing its number. Tables that
// hold an open receipt are red, free ones lime, the current one has a raised frame. This is
// the chooser of the classic sale screen and the drawing that the new screen's chooser
// (TfrmPOSPozicijeIzborNovo) builds on.

#include "pos/dijalozi/PlanPozicija.h"
#include "pos/dijalozi/TPOSDijalog.h"

#include <QColor>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ado {
class TADOConnection;
}

namespace pos::dijalozi {

class TfrmPOSPozicijeIzbor : public TPOSDijalog {
    Q_OBJECT
public:
    // `blagajnaID`: the till chosen at start (its window settings); empty when none.
    TfrmPOSPozicijeIzbor(QWidget* owner, ado::TADOConnection& conn, const QString& blagajnaID = {},
                         const QString& radnaOrganizacijaID = {});

    // The position the caller works on now, 0 for none.
    int TekucaPozicija = 0;

    QScrollArea* sbPozicije;
    QWidget* plan; // the scrolled area's contents: the room panels
    QLineEdit* edtPozicija;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    QFrame* pnlDno;

    // The plan as read; the selected row (a table), or none.
    QList<ProstorPlana> prostori;
    const StolPlana* TekuciStol() const;

    void UcitajProstoreIStolove();
    void ObojiStoloveUProstoru(const QString& stName);
    void UkloniSvePaneleProstoraIStolova();
    // Index of the panel with that name among the dialog's panels; 0 when there is none.
    int IndeksStolaUProstoru(const QString& stName) const;
    // The formatted total of the open classic receipt of the position, or empty.
    QString UkupniIznos(int pozicija) const;
    // A touch on a table panel or its picture: selects it and confirms.
    void KontrolaDblClick(QWidget* kontrola);
    virtual void btnPotvrdiClick();
    void edtPozicijaChange();
    // Moves to the row of the position (the edit is emptied when there is none).
    bool IdiNaPoziciju(int pozicija);
    bool ImaPoziciju(int pozicija) const;

    // For the plan's readers: a table panel and its colour.
    QFrame* PanelStola(const QString& stName) const;
    QFrame* PanelProstora(const QString& prName) const;
    static QColor BojaPanela(const QWidget* panel);
    static void ObojiPanel(QWidget* panel, const QColor& boja);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Once, when first shown: the window size, the plan, the empty edit with the focus.
    virtual void FormShow();
    bool eventFilter(QObject* o, QEvent* e) override;
    // The caption and colour of a table while the plan is built; the classic chooser shows the
    // total and colours by the open sale windows.
    virtual QString NatpisStola(const StolPlana& s);
    virtual QColor BojaStola(const StolPlana& s);
    // Runs before the plan is built and for every room drawn.
    virtual void PrijeGradnje() {}
    virtual void NacrtanProstor(const ProstorPlana&) {}
    // The classic chooser also recolours the tables when it marks the current one.
    virtual bool BojaPriOznaci() const { return true; }
    void PostaviProzor(const ProzorPozicija& p);
    void idiNaRed(int red);

    ado::TADOConnection& conn_;
    QString blagajnaID_, radnaOrganizacijaID_;
    QList<const StolPlana*> redovi_;
    int red_ = -1;
    bool gradnja_ = false; // the row handler is detached while the plan is built
    bool prikazan_ = false;

private:
    void okvirStola(QFrame* stol, bool tekuci);
};

} // namespace pos::dijalozi
