/*
 * Adds one row to FakturiranjePoslovneJedinice from a small dialog and hands the new unit's ID,
 * name and mark back through the pj fields. The constructor sets up an empty query with boxes
 * bound to it, FormShow appends and prefills the row, and btnPotvrdiClick checks it, posts it,
 * logs the result and closes. The state of qMain steers all of this: confirming, cancelling and
 * closing each look at it before they touch the row. The preset pj fields must be filled before
 * the form is shown, because FormShow copies them into the row.
 */
#include "sales/TfrmPoslovneJediniceDodaj.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

TfrmPoslovneJediniceDodaj::TfrmPoslovneJediniceDodaj(QWidget* owner, const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), RadnaOrganizacijaID(radnaOrganizacijaID) {
    setObjectName("frmPoslovneJediniceDodaj");
    SetCaption("Dodavanje poslovne jedinice");
    qMain = AddQuery("qMain");
    qMain->SetConnection(framework::shellHooks().connMain);
    // WHERE 1 = 0 matches no row: the query delivers only the columns, which is all that Append
    // and the bound boxes need.
    qMain->SQL.SetText("SELECT ID, Oznaka, Naziv, RadnaOrganizacijaID, Nabava, Prodaja, PoCijeniSaPDVom, "
                       "PoslovniPartnerID, PoslovniPartnerKontaktID, PoslovniPartnerStrogoOgranici FROM "
                       "FakturiranjePoslovneJedinice WHERE 1 = 0");
    dsMain = AddDataSource(qMain);
    auto* main = new QVBoxLayout(this);
    auto* polja = new QWidget(this);
    main->addWidget(polja);
    Edit(polja, dsMain, "Oznaka", "Oznaka:");
    auto* oznake = Row(polja, new QWidget);
    auto* o = new QHBoxLayout(oznake);
    o->setContentsMargins(0, 0, 0, 0);
    btnPrvaSlobodna = new QPushButton("S");
    btnPrvaSlobodna->setToolTip("Inicijaliziraj prvu slobodnu oznaku");
    btnSljedeca = new QPushButton("+");
    btnSljedeca->setToolTip("Inicijaliziraj sljedeću oznaku");
    o->addWidget(btnPrvaSlobodna);
    o->addWidget(btnSljedeca);
    o->addStretch();
    Edit(polja, dsMain, "Naziv", "Naziv:");
    // Both flags are shown but locked; FormShow sets them to true.
    CheckBox(polja, dsMain, "Nabava", "Nabava:")->setEnabled(false);
    CheckBox(polja, dsMain, "Prodaja", "Prodaja:")->setEnabled(false);
    // The one editable box: the unit is limited to the partner (preset by the caller).
    CheckBox(polja, dsMain, "PoslovniPartnerStrogoOgranici", "Strogo ograniči na PP:");
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnPotvrdi = new QPushButton("&Potvrdi");
    btnOdustani = new QPushButton("&Odustani");
    // In a Qt dialog push buttons are auto-default, so Enter in a box could press one; switched
    // off, Enter neither renumbers nor confirms.
    for (QPushButton* b : {btnPrvaSlobodna, btnSljedeca, btnPotvrdi, btnOdustani})
        b->setAutoDefault(false);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    // Writes straight into the row, so it needs the edit mode FormShow starts. "S" calls it with
    // mode 1 and "+" with mode 2.
    const auto numeriraj = [this](int mod) {
        qMain->FieldByName("Oznaka").SetAsString(
            funkcije::DajSljedeciBrojOznake(*qMain->Connection(), "FakturiranjePoslovneJedinice", "Oznaka",
                                            QString(), QString(), mod, QString()));
    };
    framework::On(btnPrvaSlobodna, &QPushButton::clicked, this, [numeriraj] { numeriraj(1); });
    framework::On(btnSljedeca, &QPushButton::clicked, this, [numeriraj] { numeriraj(2); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] {
        if (ado::InEditModes(qMain->State()))
            qMain->Cancel();
        done(framework::mrCancel);
    });
}

void TfrmPoslovneJediniceDodaj::FormShow() {
    TfrmInheritForm::FormShow();
    qMain->Open();
    qMain->Append();
    ado::TDataSet& d = *qMain;
    // The key is made here, not by the server, so btnPotvrdiClick can return it without reading
    // the row again.
    d.FieldByName("ID").SetAsString(framework::NoviGUID());
    d.FieldByName("Naziv").SetAsString(pjNaziv);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("Nabava").SetAsBoolean(true);
    d.FieldByName("Prodaja").SetAsBoolean(true);
    d.FieldByName("PoCijeniSaPDVom").SetAsBoolean(true);
    // A partner or contact that was not given leaves its column unset; an empty string is not a
    // usable ID.
    for (const auto& [stupac, vrijednost] :
         {std::pair{"PoslovniPartnerID", pjPPID}, std::pair{"PoslovniPartnerKontaktID", pjPPKontaktID}})
        if (!vrijednost.isEmpty())
            d.FieldByName(stupac).SetAsString(vrijednost);
    d.FieldByName("PoslovniPartnerStrogoOgranici").SetAsBoolean(pjPPStrogoOgranici);
    // Mode 2, the same call as the "+" button, so the form opens with a number the user may still
    // overwrite.
    d.FieldByName("Oznaka").SetAsString(funkcije::DajSljedeciBrojOznake(
        *qMain->Connection(), "FakturiranjePoslovneJedinice", "Oznaka", QString(), QString(), 2, QString()));
    if (auto* e = findChild<QWidget*>("edtNaziv"))
        e->setFocus();
}

void TfrmPoslovneJediniceDodaj::FormClose(framework::TCloseAction& action) {
    // Closing the window with the row unconfirmed drops it. After a successful Post the state is
    // no longer dsInsert, so a saved unit is left alone.
    if (qMain->State() == ado::dsInsert)
        qMain->Cancel();
    TfrmInheritForm::FormClose(action);
}

void TfrmPoslovneJediniceDodaj::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (key == Qt::Key_F12 || key == Qt::Key_PageDown)
        btnPotvrdiClick();
}

void TfrmPoslovneJediniceDodaj::btnPotvrdiClick() {
    // A repeated F12 or click after the row has been posted or cancelled ends here, so nothing is
    // posted twice.
    if (!ado::InEditModes(qMain->State()))
        return;
    // F12 and Page Down leave the focus in the box, so its text must be brought into the record
    // before the checks read it.
    qMain->UpdateRecord();
    // Trimming serves the test only. After the message the row stays in insert mode with its
    // values, ready to be corrected.
    if (qMain->FieldByName("Oznaka").AsString().trimmed().isEmpty()) {
        framework::ShowMessage("Morate upisati Oznaku.");
        return;
    }
    if (qMain->FieldByName("Naziv").AsString().trimmed().isEmpty()) {
        framework::ShowMessage("Morate upisati Naziv.");
        return;
    }
    const QString modul = "Matični podaci", forma = "Poslovne jedinice - Dodavanje";
    // A duplicate is told from other failures by SQL Server's English wording; the server's own
    // text follows in both cases. The row is cancelled and the dialog ends with mrCancel, so pjID
    // and pjOznaka are not filled.
    try {
        qMain->Post();
    } catch (const ado::EDatabaseError& e) {
        qMain->Cancel();
        const QString poruka = e.message();
        const QString tekst =
            (poruka.contains("Cannot insert duplicate key in object")
                 ? "Poslovna jedinica s tim Nazivom i Oznakom već postoji!\r\nPotražite je u "
                   "popisu poslovnih jedinica.\r\n\r\n"
                 : "Dodavanje poslovne jedinice nije uspjelo!\r\n\r\n") +
            poruka;
        framework::UpisiAktivnost(modul, forma, "Dodavanje nije uspjelo", tekst);
        framework::ShowMessage(tekst);
        done(framework::mrCancel);
        return;
    }
    // Read back from the row, since the user may have changed the preset name. The dynamic
    // properties below carry the same three values for code that knows the form only as a QObject.
    pjID = qMain->FieldByName("ID").AsString();
    pjNaziv = qMain->FieldByName("Naziv").AsString();
    pjOznaka = qMain->FieldByName("Oznaka").AsString();
    for (const auto& [ime, vrijednost] :
         {std::pair{"pjID", pjID}, std::pair{"pjNaziv", pjNaziv}, std::pair{"pjOznaka", pjOznaka}})
        setProperty(ime, vrijednost);
    framework::UpisiAktivnost(modul, forma, "Dodavanje obavljeno",
                              "ID: " + pjID + "\r\n" + "Naziv: " + pjNaziv);
    done(framework::mrOk);
}

} // namespace sales
