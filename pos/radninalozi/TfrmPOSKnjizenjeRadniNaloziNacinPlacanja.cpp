/*
 * Closes a work order held in the temporary tables named by t_. Both confirming buttons run
 * ProvjeriUpisano first and then Obradi, whose bool becomes the modal result; the printing path
 * also asks for a module right in between. Obradi stores the new document ID in
 * POSBlagajnaZaglavljeID before it prints, so the print and the caller use the same ID. The write
 * decides the result, and a failed print does not change it.
 */
#include "pos/radninalozi/TfrmPOSKnjizenjeRadniNaloziNacinPlacanja.h"

#include "pos/radninalozi/IspisRadnogNaloga.h"
#include "pos/radninalozi/ZakljucakRadnogNaloga.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace pos::radninalozi {

// `primke` changes only the window title and the heading; checks, writing and printing are the
// same for both kinds. The connection is kept as a reference and must outlive the dialog, while b
// and t are moved into members.
TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::TfrmPOSKnjizenjeRadniNaloziNacinPlacanja(
    QWidget* owner, ado::TADOConnection& conn, BlagajnaRadnogNaloga b, prodaja::NaziviTempTablica t,
    bool primke, int indexPosPrintera, int oznakaPosPrintera)
    : TModalDialog(owner), conn_(conn), b_(std::move(b)), t_(std::move(t)),
      indexPosPrintera_(indexPosPrintera), oznakaPosPrintera_(oznakaPosPrintera) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeRadniNaloziNacinPlacanja"));
    setWindowTitle(primke ? QStringLiteral("POS - Primke radnih naloga - zaključak")
                          : QStringLiteral("POS -Radni nalozi - zaključak"));
    auto* l = new QVBoxLayout(this);
    labNaslov = new QLabel(primke ? QString::fromUtf8("Zaključak primke radnog naloga")
                                  : QString::fromUtf8("Zaključak radnog naloga"),
                           this);
    QFont f = labNaslov->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    labNaslov->setFont(f);
    l->addWidget(labNaslov);
    auto* gumbi = new QHBoxLayout;
    btnIspisi = new QPushButton(QString::fromUtf8("&Ispiši"), this);
    btnPotvrdiBezIspisa = new QPushButton(QString::fromUtf8("Potvrdi bez ispisa"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    // As the default button, this one also answers Enter, so Enter means closing the order with a
    // print.
    btnIspisi->setDefault(true);
    gumbi->addWidget(btnIspisi);
    gumbi->addWidget(btnPotvrdiBezIspisa);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnIspisi, &QPushButton::clicked, this, [this] { btnIspisiClick(); });
    connect(btnPotvrdiBezIspisa, &QPushButton::clicked, this, [this] { btnPotvrdiBezIspisaClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

// Counts the rows of the temporary items table, whose name is joined into the SQL text. With 0
// rows it warns and returns false, and the callers then leave the dialog open with nothing
// written.
bool TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::ProvjeriUpisano() {
    if (conn_.ExecuteScalar("SELECT COUNT(*) FROM " + t_.Stavke).toInt() > 0)
        return true;
    framework::WarningBox(
        QString::fromUtf8("Radni nalog nije korektan.\r\nNe postoje stavke radnog naloga.\r\n\r\n"
                          "Odustanite od zaključivanja i ponovite izdavanje radnog naloga."));
    return false;
}

// The order is fixed: read the header, settle the price question, write, then print.
bool TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::Obradi(bool IspisiNaPOS) {
    bool dodajCijenu = false;
    const ZaglavljeRadnogNaloga h = ProcitajZaglavljeRadnogNaloga(conn_, t_);
    // The answer is an argument of the write, so it has to be known before ZakljuciRadniNalog is
    // called. Answering No only leaves dodajCijenu false; the order is still closed.
    if (CijenaProizvodaIzvanCjenika(conn_, b_, h))
        dodajCijenu =
            framework::AskYesNo(QString::fromUtf8(
                "U prodajnom cjeniku ne postoji cijena koja je formirana kroz radni nalog.\r\n\r\nŽelite "
                "dodati cijenu proizvoda u prodajni cjenik?")) == QMessageBox::Yes;
    try {
        // The ID is assigned only when the call returns. If it throws GreskaZakljucka, the member
        // keeps its earlier value, two messages follow and the print is skipped.
        POSBlagajnaZaglavljeID = ZakljuciRadniNalog(conn_, b_, t_, dodajCijenu).posZaglavljeID;
    } catch (const GreskaZakljucka& e) {
        framework::ErrorBox(QString::fromUtf8("Tijekom obrade došlo je do ovih grešaka:\r\n\r\n") + e.poruka);
        framework::ErrorBox(QStringLiteral("Upis u POSBlagajnaZaglavlja/Stavke nije uspio!\r\n\r\n"));
        return false;
    }
    // A print that fails does not undo the written work order.
    if (IspisiNaPOS) {
        try {
            // Needs the ID set by the write above as well as the temporary table names, so it
            // cannot be moved ahead of the write.
            IspisiRadniNalog(conn_, b_, POSBlagajnaZaglavljeID, t_.Stavke, t_.Zaglavlja, indexPosPrintera_,
                             oznakaPosPrintera_);
        } catch (const framework::EAbort&) {
            // The printer's own message was shown.
        } catch (const std::exception& e) {
            framework::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    return true;
}

// Both early returns keep the dialog open, so the cashier can still choose another button.
void TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::btnIspisiClick() {
    if (!ProvjeriUpisano())
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pregled"), true))
        return;
    // A failed write closes the dialog with mrCancel, the same result the caller gets from
    // Odustani.
    done(Obradi(true) ? framework::mrOk : framework::mrCancel);
}

// Takes the same path as btnIspisiClick without the print, and without asking for the right to
// Pregled.
void TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::btnPotvrdiBezIspisaClick() {
    if (!ProvjeriUpisano())
        return;
    done(Obradi(false) ? framework::mrOk : framework::mrCancel);
}

void TfrmPOSKnjizenjeRadniNaloziNacinPlacanja::keyPressEvent(QKeyEvent* e) {
    // F12 and Page Down go through the button's handler, so the item and right checks apply to
    // them too. The base class does not see these two keys.
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        btnIspisiClick();
        return;
    }
    TModalDialog::keyPressEvent(e);
}

} // namespace pos::radninalozi
