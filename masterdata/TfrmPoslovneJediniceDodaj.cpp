/*
 * Opens an insert-only dataset, fills one new row with defaults and the caller's presets, and
 * posts it when the user confirms. The constructor builds the controls over dsMain, FormShow
 * creates the pending row, and btnPotvrdiClick validates and saves it. The caller therefore sets
 * the presets before the form is shown and reads the results after it closes with mrOk.
 */
#include "masterdata/TfrmPoslovneJediniceDodaj.h"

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

namespace masterdata {

// The condition 1 = 0 matches no row, so opening the query gives only the columns, ready for an
// append, and loads no existing units.
TfrmPoslovneJediniceDodaj::TfrmPoslovneJediniceDodaj(QWidget* owner, const QString& radnaOrganizacijaID)
    : TfrmBrzoDodavanje(owner, "FakturiranjePoslovneJedinice",
                        "SELECT ID, Oznaka, Naziv, RadnaOrganizacijaID, Nabava, Prodaja, PoCijeniSaPDVom, "
                        "PoslovniPartnerID, PoslovniPartnerKontaktID, PoslovniPartnerStrogoOgranici FROM "
                        "FakturiranjePoslovneJedinice WHERE 1 = 0"),
      RadnaOrganizacijaID(radnaOrganizacijaID) {
    setObjectName("frmPoslovneJediniceDodaj");
    SetCaption("Dodavanje poslovne jedinice");
    Edit(polja, dsMain, "Naziv", "Naziv:");
    // Both boxes are display only; their value comes from FormShow, which sets them to true.
    CheckBox(polja, dsMain, "Nabava", "Nabava:")->setEnabled(false);
    CheckBox(polja, dsMain, "Prodaja", "Prodaja:")->setEnabled(false);
    // The one editable box: the unit is limited to the partner (preset by the caller).
    CheckBox(polja, dsMain, "PoslovniPartnerStrogoOgranici", "Strogo ograniči na PP:");
}

// Opening must come before Append, and the field values can be set only while the appended row is
// pending. Nothing is posted here.
void TfrmPoslovneJediniceDodaj::FormShow() {
    TfrmBrzoDodavanje::FormShow();
    qMain->Open();
    qMain->Append();
    ado::TDataSet& d = *qMain;
    d.FieldByName("ID").SetAsString(framework::NoviGUID());
    d.FieldByName("Naziv").SetAsString(pjNaziv);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("Nabava").SetAsBoolean(true);
    d.FieldByName("Prodaja").SetAsBoolean(true);
    d.FieldByName("PoCijeniSaPDVom").SetAsBoolean(true);
    // An empty preset is skipped, so its column keeps whatever the new row holds instead of
    // receiving an empty string.
    for (const auto& [stupac, vrijednost] :
         {std::pair{"PoslovniPartnerID", pjPPID}, std::pair{"PoslovniPartnerKontaktID", pjPPKontaktID}})
        if (!vrijednost.isEmpty())
            d.FieldByName(stupac).SetAsString(vrijednost);
    d.FieldByName("PoslovniPartnerStrogoOgranici").SetAsBoolean(pjPPStrogoOgranici);
    d.FieldByName("Oznaka").SetAsString(Oznaka(2));
    if (auto* e = findChild<QWidget*>("edtNaziv"))
        e->setFocus();
}

// Does nothing unless a row is being edited. A failed check leaves the form open with the row
// still pending, so the user can correct it and confirm again.
void TfrmPoslovneJediniceDodaj::btnPotvrdiClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    // Brings text still sitting in a control into the record, so the checks below see what the
    // user typed last.
    qMain->UpdateRecord();
    // The constructor adds no control for this column, so the check covers the value FormShow
    // assigned.
    if (qMain->FieldByName("Oznaka").AsString().trimmed().isEmpty()) {
        framework::ShowMessage("Morate upisati Oznaku.");
        return;
    }
    if (qMain->FieldByName("Naziv").AsString().trimmed().isEmpty()) {
        framework::ShowMessage("Morate upisati Naziv.");
        return;
    }
    const QString modul = "Matični podaci", forma = "Poslovne jedinice - Dodavanje";
    try {
        qMain->Post();
    } catch (const ado::EDatabaseError& e) {
        // Drops the unsaved row before the form closes; the pj results are not refreshed on this
        // path.
        qMain->Cancel();
        const QString poruka = e.message();
        const QString tekst =
            (e.category() == ado::ErrorCategory::UniqueViolation
                 ? "Poslovna jedinica s tim Nazivom i Oznakom već postoji!\r\nPotražite je u "
                   "popisu poslovnih jedinica.\r\n\r\n"
                 : "Dodavanje poslovne jedinice nije uspjelo!\r\n\r\n") +
            poruka;
        framework::UpisiAktivnost(modul, forma, "Dodavanje nije uspjelo", tekst);
        framework::ShowMessage(tekst);
        done(framework::mrCancel);
        return;
    }
    // Read back from the row, since the user may have changed the preset Naziv.
    pjID = qMain->FieldByName("ID").AsString();
    pjNaziv = qMain->FieldByName("Naziv").AsString();
    pjOznaka = qMain->FieldByName("Oznaka").AsString();
    // The same results are also published as dynamic properties, readable by name without knowing
    // this class.
    for (const auto& [ime, vrijednost] :
         {std::pair{"pjID", pjID}, std::pair{"pjNaziv", pjNaziv}, std::pair{"pjOznaka", pjOznaka}})
        setProperty(ime, vrijednost);
    framework::UpisiAktivnost(modul, forma, "Dodavanje obavljeno",
                              "ID: " + pjID + "\r\n" + "Naziv: " + pjNaziv);
    done(framework::mrOk);
}

} // namespace masterdata
