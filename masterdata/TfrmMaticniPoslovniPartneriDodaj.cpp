/*
 * Runs a small dialog that adds one business partner and hands its ID and first name back to the
 * caller. The constructor binds the edit boxes to a dataset that opens empty, and FormShow appends
 * the single new row with its key and code already set. Confirming posts that row, which first
 * passes the tax number checks in qMainBeforePost; a refusal there keeps the dialog open, while a
 * database error closes it as cancelled. The main window's title is remembered on show and put
 * back on close.
 */
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/NoviPoslovniPartner.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Upiti.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravilaPoslovnogPartnera.h"
#include "masterdata/SudskiRegistar.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata {

namespace {

// Finds the main window by object name, so this code needs no pointer to it. The result is null
// when no such window exists, and callers must test for that.
QWidget* glavniProzor() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain"))
            return w;
    return nullptr;
}

} // namespace

TfrmMaticniPoslovniPartneriDodaj::TfrmMaticniPoslovniPartneriDodaj(QWidget* owner)
    : TfrmBrzoDodavanje(owner, "PoslovniPartneri",
                        "SELECT ID, Oznaka, Naziv1, Naziv2, PorezniBroj, Adresa, Mjesto, PostaID, DrzavaID, "
                        "Telefon, EMail, KontaktOsoba, KupacGradanin FROM PoslovniPartneri WHERE 1 = 0") {
    setObjectName("frmMaticniPoslovniPartneriDodaj");
    SetCaption("Dodavanje poslovnih partnera");
    Edit(polja, dsMain, "Naziv1", "Naziv 1:");
    Edit(polja, dsMain, "Naziv2", "Naziv 2:");
    Edit(polja, dsMain, "PorezniBroj", "OIB:");
    btnSudskiRegistar = Row(polja, new QPushButton("Sudski registar >"));
    btnSudskiRegistar->setObjectName("btnSudskiRegistar");
    Edit(polja, dsMain, "Adresa", "Adresa:");
    Lookup(polja, dsMain, "PostaID",
           "HR PTT broj:", {"SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj", "Broj", "Naziv"});
    Edit(polja, dsMain, "Mjesto", "Mjesto:");
    Lookup(polja, dsMain, "DrzavaID",
           "Država:", {"SELECT ID, Naziv FROM Drzave ORDER BY Naziv", "Naziv", ""});
    Edit(polja, dsMain, "Telefon", "Telefon:");
    Edit(polja, dsMain, "EMail", "E-mail:");
    Edit(polja, dsMain, "KontaktOsoba", "Kontakt osoba:");
    CheckBox(polja, dsMain, "KupacGradanin", "Kupac građanin");
    // The captions of the e-mail and the post office explain their field as in the register.
    for (const auto& [stupac, pomoc] : PravilaPoslovnogPartnera::PomociPolja())
        if (stupac == "EMail" || stupac == "PostaID")
            PomocNatpisa(findChild<QWidget*>("edt" + stupac), pomoc);
    // An auto-default button in a dialog can be pressed by Enter, which here would start the
    // register lookup while the user is still typing.
    btnSudskiRegistar->setAutoDefault(false);
    framework::On(btnSudskiRegistar, &QPushButton::clicked, this, [this] {
        PopuniRedakIzSudskogRegistra(*qMain, VrstaPopune::PoslovniPartnerDodavanje, this);
    });
    qMain->BeforePost = [this](ado::TDataSet& d) { qMainBeforePost(d); };
    // A new post office writes its name into the place.
    qMain->AfterOpen = [this](ado::TDataSet& d) {
        // Attached in AfterOpen, so it is in place before FormShow appends the row. Clearing the
        // post office keeps the last place name, while choosing another one overwrites a place
        // typed by hand.
        d.FieldByName("PostaID").OnChange = [this](ado::TField& f) {
            if (f.IsNull())
                return;
            qMain->FieldByName("Mjesto").SetAsString(
                qMain->Connection()
                    ->ExecuteScalar("SELECT Naziv FROM Poste WHERE ID = " +
                                    funkcije::GuidLiteral(f.AsString()))
                    .toString());
        };
    };
}

// The order matters: Open attaches the PostaID handler, Append creates the row, and only then can
// the ID and code be written to it.
void TfrmMaticniPoslovniPartneriDodaj::FormShow() {
    TfrmBrzoDodavanje::FormShow();
    if (QWidget* g = glavniProzor()) {
        captionPozivneForme_ = g->windowTitle();
    }
    qMain->Open();
    qMain->Append();
    // The key is made here and not by the database, so it is known before the insert: the
    // duplicate check passes it on and btnPotvrdiClick returns it.
    qMain->FieldByName("ID").SetAsString(framework::NoviGUID());
    qMain->FieldByName("Oznaka").SetAsString(Oznaka(2));
    if (auto* e = findChild<QWidget*>("edtNaziv1"))
        e->setFocus();
}

void TfrmMaticniPoslovniPartneriDodaj::resizeEvent(QResizeEvent* e) {
    TfrmInheritForm::resizeEvent(e);
    framework::shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
}

void TfrmMaticniPoslovniPartneriDodaj::changeEvent(QEvent* e) {
    TfrmInheritForm::changeEvent(e);
    // While the touch keyboard is in use, a visible dialog that loses activation takes it back at
    // once. The visibility test keeps a hidden dialog from doing so.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        framework::shellHooks().PrikaziTouchKeyBoard())
        activateWindow();
}

void TfrmMaticniPoslovniPartneriDodaj::done(int r) {
    // The keyboard goes back to its own place.
    if (framework::shellHooks().PrikaziTouchKeyBoard())
        framework::shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSKnjizenje"));
    TfrmInheritForm::done(r);
}

void TfrmMaticniPoslovniPartneriDodaj::FormClose(framework::TCloseAction& action) {
    // An empty saved title means there is nothing to restore, for example because FormShow found
    // no main window.
    if (QWidget* g = glavniProzor(); g && !captionPozivneForme_.isEmpty())
        g->setWindowTitle(captionPozivneForme_);
    TfrmBrzoDodavanje::FormClose(action);
}

// Reads the country's name by its ID from the row being edited. With no country chosen it returns
// an empty string and runs no query.
QString TfrmMaticniPoslovniPartneriDodaj::nazivDrzave() const {
    const QString id = qMain->FieldByName("DrzavaID").AsString();
    return id.isEmpty()
               ? QString()
               : qMain->Connection()
                     ->ExecuteScalar("SELECT Naziv FROM Drzave WHERE ID = " + funkcije::GuidLiteral(id))
                     .toString();
}

// Runs inside Post. Abort throws, so the row is not written and btnPotvrdiClick goes no further.
void TfrmMaticniPoslovniPartneriDodaj::qMainBeforePost(ado::TDataSet& d) {
    // Only a partner with a tax number is checked; the names are stored as typed.
    const QString oib = d.FieldByName("PorezniBroj").AsString().trimmed();
    if (oib.isEmpty())
        return;
    // The number's validity is checked just for partners that HrvatskiPartner accepts by country
    // name. A foreign number skips this test but still goes through the duplicate check below.
    if (PravilaPoslovnogPartnera::HrvatskiPartner(nazivDrzave()) && !funkcije::ProvjeriOIB(oib, true))
        framework::Abort();
    const QString isti =
        PravilaPoslovnogPartnera(*qMain->Connection()).ObavijestIstiOIB(oib, d.FieldByName("ID").AsString());
    // An empty text means no question is asked. A duplicate is a warning, not a ban: Yes saves the
    // partner anyway, and any other answer stops the post.
    if (!isti.isEmpty() &&
        framework::AskYesNo(isti + "\r\n" + "Želite ipak spremiti ovog poslovnog partnera?") !=
            QMessageBox::Yes)
        framework::Abort();
}

void TfrmMaticniPoslovniPartneriDodaj::btnPotvrdiClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    // Brings text still sitting in the edit boxes into the row, so the test of Naziv1 sees what
    // the user has just typed.
    qMain->UpdateRecord();
    if (qMain->FieldByName("Naziv1").AsString().isEmpty()) {
        framework::ShowMessage("Morate upisati Naziv 1.");
        return;
    }
    const QString modul = "Matični podaci", forma = "Poslovni partneri - Dodavanje";
    try {
        qMain->Post();
    } catch (const ado::EDatabaseError& e) {
        const QString poruka = e.message();
        // The category picks the opening sentence and the database's own message is added after
        // it. A repeated pair of names, for instance, gives the "već postoji" text followed by the
        // server's wording.
        QString tekst =
            e.category() == ado::ErrorCategory::UniqueViolation
                ? "Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!\r\nPotražite ga u popisu "
                  "poslovnih partnera.\r\n\r\n"
            : e.category() == ado::ErrorCategory::DataError
                ? "Nisu uneseni svi podaci ili su krivo uneseni.\r\n\r\n"
                : "Dodavanje poslovnog partnera nije uspjelo!\r\n\r\n";
        tekst += poruka;
        framework::UpisiAktivnost(modul, forma, "Dodavanje nije uspjelo", tekst);
        framework::ShowMessage(tekst);
        // Unlike the missing name above, a database error ends the dialog, and the typed values go
        // with it.
        done(framework::mrCancel);
        return;
    }
    // A silent abort of the checks (EAbort) leaves the dialog open at the row.
    ppID = qMain->FieldByName("ID").AsString();
    ppNaziv1 = qMain->FieldByName("Naziv1").AsString();
    // The same values are also set as dynamic properties, which can be read through a plain
    // QObject pointer without knowing this class. They are set before done ends the dialog.
    setProperty("ppID", ppID);
    setProperty("ppNaziv1", ppNaziv1);
    framework::UpisiAktivnost(modul, forma, "Dodavanje obavljeno",
                              "ID: " + ppID + "\r\n" + "Naziv1: " + ppNaziv1);
    done(framework::mrOk);
}

// Supplies the shared framework function with two callbacks, one that creates this dialog and one
// that shows a message, so that function does not depend on this class.
std::optional<NoviPoslovniPartner> DodajPoslovnogPartnera(QWidget* vlasnik) {
    return framework::DodajPoslovnogPartnera(
        vlasnik, [](QWidget* o) { return new TfrmMaticniPoslovniPartneriDodaj(o); },
        [](const QString& poruka) { framework::ShowMessage(poruka); });
}

} // namespace masterdata
