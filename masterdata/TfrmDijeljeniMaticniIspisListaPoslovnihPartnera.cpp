/*
 * Lets the user choose columns and a range of names, then has the partner list written and shown.
 * The check boxes start from the defaults of StupciListePartnera, and Stupci turns them back into
 * such a structure when the list is asked for. The name boxes and the two radio buttons keep each
 * other in step through signals. The connection is held by reference, so it must outlive the
 * dialog.
 */
#include "masterdata/TfrmDijeljeniMaticniIspisListaPoslovnihPartnera.h"

#include "framework/Guard.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace masterdata {

TfrmDijeljeniMaticniIspisListaPoslovnihPartnera::TfrmDijeljeniMaticniIspisListaPoslovnihPartnera(
    QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setObjectName("frmDijeljeniMaticniIspisListaPoslovnihPartnera");
    setWindowTitle("Dijeljeni matični podaci - Ispis liste poslovnih partnera");
    // The dialog deletes itself when closed, so it must be created with new and its pointer not
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* main = new QVBoxLayout(this);
    auto* stupci = new QGridLayout;
    main->addLayout(stupci);
    const StupciListePartnera pocetni;
    // Takes the member pointer by reference, creates the box into it and places it at the given
    // row and column of the grid. The object name is "chk" plus ime, so "OIB" gives "chkOIB".
    const auto izbor = [&](QCheckBox*& c, const char* ime, const char* natpis, bool ukljucen, int red,
                           int st) {
        c = new QCheckBox(QString::fromUtf8(natpis));
        c->setObjectName(QStringLiteral("chk") + ime);
        c->setChecked(ukljucen);
        stupci->addWidget(c, red, st);
    };
    izbor(chkNaziv1, "Naziv1", "Naziv 1", pocetni.Naziv1, 0, 0);
    izbor(chkNaziv2, "Naziv2", "Naziv 2", pocetni.Naziv2, 0, 1);
    izbor(chkOIB, "OIB", "OIB", pocetni.OIB, 1, 0);
    izbor(chkMB, "MB", "Matični broj", pocetni.MB, 1, 1);
    izbor(chkAdresa, "Adresa", "Adresa", pocetni.Adresa, 2, 0);
    izbor(chkMjesto, "Mjesto", "Pošta i mjesto", pocetni.Mjesto, 2, 1);
    izbor(chkTelefon, "Telefon", "Telefon", pocetni.Telefon, 3, 0);
    izbor(chkTelefax, "Telefax", "Telefax", pocetni.Telefax, 3, 1);
    izbor(chkTelefon2, "Telefon2", "Telefon 2", pocetni.Telefon2, 4, 0);
    izbor(chkKontaktOsoba, "KontaktOsoba", "Kontakt osoba", pocetni.KontaktOsoba, 5, 0);
    izbor(chkEmail, "Email", "E-mail", pocetni.Email, 5, 1);
    auto* nazivi = new QFormLayout;
    main->addLayout(nazivi);
    // The two radio buttons exclude each other because they end up with the same parent, the
    // dialog; no button group is needed.
    rbSviNazivi = new QRadioButton("Svi nazivi");
    rbRaspon = new QRadioButton("Od - do naziva");
    rbSviNazivi->setChecked(true);
    edtOdNaziva = new QLineEdit;
    edtOdNaziva->setToolTip("A - od početka");
    edtDoNaziva = new QLineEdit;
    edtDoNaziva->setToolTip("ŽŽ - do kraja");
    nazivi->addRow(rbSviNazivi);
    nazivi->addRow(rbRaspon);
    nazivi->addRow("Od naziva:", edtOdNaziva);
    nazivi->addRow("Do naziva:", edtDoNaziva);
    chkUgovorni = new QCheckBox("Ugovorni partneri");
    nazivi->addRow(chkUgovorni);
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnPrikazi = new QPushButton("&Prikaži");
    btnZatvori = new QPushButton("&Zatvori");
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    // Choosing all names empties both ends, so no old range stays in view.
    framework::On(rbSviNazivi, &QRadioButton::clicked, this, [this] {
        edtOdNaziva->clear();
        edtDoNaziva->clear();
    });
    framework::On(rbRaspon, &QRadioButton::clicked, this, [this] { edtOdNaziva->setFocus(); });
    // textEdited comes from the user's typing and not from clear(). With textChanged, clearing the
    // boxes for "Svi nazivi" would switch the choice straight back to the range. setChecked does
    // not emit clicked either, so typing in the "to" box does not throw the focus to the "from"
    // box.
    for (QLineEdit* e : {edtOdNaziva, edtDoNaziva})
        framework::On(e, &QLineEdit::textEdited, this, [this] { rbRaspon->setChecked(true); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

StupciListePartnera TfrmDijeljeniMaticniIspisListaPoslovnihPartnera::Stupci() const {
    // Begins with the structure's defaults, so a member without a check box would keep its
    // default.
    StupciListePartnera s;
    s.Naziv1 = chkNaziv1->isChecked();
    s.Naziv2 = chkNaziv2->isChecked();
    s.OIB = chkOIB->isChecked();
    s.MB = chkMB->isChecked();
    s.Adresa = chkAdresa->isChecked();
    s.Mjesto = chkMjesto->isChecked();
    s.Telefon = chkTelefon->isChecked();
    s.Telefax = chkTelefax->isChecked();
    s.Telefon2 = chkTelefon2->isChecked();
    s.KontaktOsoba = chkKontaktOsoba->isChecked();
    s.Email = chkEmail->isChecked();
    return s;
}

void TfrmDijeljeniMaticniIspisListaPoslovnihPartnera::btnPrikaziClick() {
    const bool raspon = rbRaspon->isChecked();
    // A range needs both ends: "A" with an empty "to" box writes nothing and leaves the dialog
    // open. With all names chosen the ends are not looked at here.
    if (raspon && (edtOdNaziva->text().isEmpty() || edtDoNaziva->text().isEmpty()))
        return;
    // A result of 0 ends the click before RepEnd, so no viewer opens.
    if (NapisiListuPartnera(conn_, Stupci(), raspon, edtOdNaziva->text(), edtDoNaziva->text(),
                            chkUgovorni->isChecked()) == 0)
        return;
    // RepEnd may give no viewer, hence the test. The header and footer are set on the viewer it
    // returns: the header emptied, the footer a single space.
    if (framework::izvjestaj::TfrmIzvjestaj* viewer = framework::izvjestaj::RepEnd(this, false)) {
        viewer->FHeader.clear();
        viewer->FFooter = QStringLiteral(" ");
    }
}

} // namespace masterdata
