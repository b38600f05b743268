/*
 * Builds a menu button and two extra pages that join the form's tab row only while they are in
 * use. PrikaziKPDStranicu is the one place that adds, fills and removes the pages; the menu
 * actions and the page buttons all go through it. The activity page reads and writes the entity's
 * row directly with its own queries, while the sectors page edits a dataset that stays with the
 * form. Both use the connection of that sectors dataset, also for checking the user's right.
 */
#include "masterdata/KPDIzbornik.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritForm.h"
#include "funkcije/Upiti.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaRobe.h"
#include "platform/ado/TADOQuery.h"
#include "shell/PostavkeIni.h"

#include <QAction>
#include <QDesktopServices>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace masterdata {

namespace {

// The general right that writes the business entity's data (its activity among them).
constexpr const char* kPravoDjelatnosti = "VazniMaticniIFiskalniPodaci";

} // namespace

QString PorukaBezPravaDjelatnosti() {
    return QStringLiteral(
        "Djelatnost poslovnog subjekta (NKD oznaku i sektor) upisuje administrator ili korisnik s pravom "
        "\"Ažuriranje važnih matičnih i fiskalnih podataka\".\r\n\r\nKPD šifre su već učitane i "
        "uključene: šifru KPD-a artikla izaberite na njegovoj kartici bez ovog koraka.");
}

// The form is the parent, so this object lives as long as the form whose signals call it. The
// button is only created here; the caller places it, as the classifier register does below its
// pages.
KPDIzbornik::KPDIzbornik(framework::TfrmInheritForm& forma, QTabWidget* kartice,
                         std::function<QString()> radnaOrganizacija)
    : QObject(&forma), kartice_(kartice), radnaOrganizacija_(std::move(radnaOrganizacija)) {
    btnKPDIzbornik = new QPushButton("KPD izbornik");
    btnKPDIzbornik->setObjectName("btnKPDIzbornik");
    btnKPDIzbornik->setAutoDefault(false);
    auto* izbornik = new QMenu(btnKPDIzbornik);
    actInicijalniKPD = izbornik->addAction("Inicijalni KPD");
    actInicijalniKPD->setObjectName("actInicijalniKPD");
    actSkupineKPD = izbornik->addAction("Skupine KPD");
    actSkupineKPD->setObjectName("actSkupineKPD");
    actKlasus = izbornik->addAction("Klasus aplikacija");
    actKlasus->setObjectName("actKlasus");
    btnKPDIzbornik->setMenu(izbornik);
    framework::On(actInicijalniKPD, &QAction::triggered, &forma, [this] { PrikaziKPDStranicu(1); });
    framework::On(actSkupineKPD, &QAction::triggered, &forma, [this] { PrikaziKPDStranicu(2); });
    framework::On(actKlasus, &QAction::triggered, &forma, [this] { KlasusClick(); });
    // KlasusClick opens addresses only through this function, so a caller can put another one in
    // its place after construction.
    OtvoriAdresu = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    tsKPDDjelatnost = new QWidget;
    tsKPDDjelatnost->setObjectName("tsKPDDjelatnost");
    auto* fd = new QFormLayout(tsKPDDjelatnost);
    edtSifraDjelatnosti = new QLineEdit;
    edtSifraDjelatnosti->setObjectName("edtSifraDjelatnosti");
    edtPodrucjeDjelatnosti = new QLineEdit;
    edtPodrucjeDjelatnosti->setObjectName("edtPodrucjeDjelatnosti");
    fd->addRow("NKD oznaka djelatnosti:", edtSifraDjelatnosti);
    fd->addRow("Sektor djelatnosti:", edtPodrucjeDjelatnosti);
    auto* potvrdi = new QPushButton("Potvrdi");
    potvrdi->setObjectName("btnKPDDjelatnostPotvrdi");
    auto* odustani = new QPushButton("Odustani");
    odustani->setObjectName("btnKPDDjelatnostOdustani");
    fd->addRow(potvrdi);
    fd->addRow(odustani);
    // The query is only defined here. It is opened the first time the sectors page is shown, so a
    // register whose user never opens that page does not read the sectors.
    qKPDSektori = forma.Query("qKPDSektori",
                              "SELECT ID, Oznaka, Naziv, KoristiSe, Opis FROM KPDSektori ORDER BY Oznaka");
    framework::On(potvrdi, &QPushButton::clicked, &forma, [this] {
        // The entity's data are the administration's: a user without that right is told who
        // writes them, before the database would refuse him.
        if (!ImaPravo(*qKPDSektori->Connection(), kPravoDjelatnosti)) {
            framework::ShowMessage(PorukaBezPravaDjelatnosti());
            return;
        }
        // The two typed texts travel as parameters, so quotes in them need no escaping. The entity
        // is asked for at the click, not at construction, so a change of entity in between is
        // followed.
        ado::TADOQuery u;
        u.SetConnection(qKPDSektori->Connection());
        u.SQL.SetText(
            "UPDATE RadneOrganizacije SET SifraDjelatnosti = :s, PodrucjeDjelatnosti = :p WHERE ID = " +
            funkcije::GuidLiteral(radnaOrganizacija_()));
        u.Parameters.ParamByName("s").SetValue(edtSifraDjelatnosti->text().trimmed());
        u.Parameters.ParamByName("p").SetValue(edtPodrucjeDjelatnosti->text().trimmed());
        u.ExecSQL();
        PrikaziKPDStranicu(0);
    });
    framework::On(odustani, &QPushButton::clicked, &forma, [this] { PrikaziKPDStranicu(0); });

    tsKPDSektori = new QWidget;
    tsKPDSektori->setObjectName("tsKPDSektori");
    grdSektori_ = forma.Grid(tsKPDSektori, forma.AddDataSource(qKPDSektori), "grdKPDSektori");
    // A new row's key is no change of the user's: a new row left untouched is dropped, not
    // saved empty.
    qKPDSektori->OnNewRecord = [](ado::TDataSet& d) {
        d.FieldByName("ID").SetAsString(funkcije::NoviGUID());
    };
    auto* povratak = forma.Row(tsKPDSektori, new QPushButton("Povratak"));
    povratak->setObjectName("btnKPDSektoriPovratak");
    framework::On(povratak, &QPushButton::clicked, &forma, [this] {
        // A pending row is settled before the page leaves the tab row: a changed one is posted, an
        // untouched new one dropped. If the post raises, the next line is not reached and the page
        // stays open with the row still in it.
        qKPDSektori->CheckBrowseMode();
        PrikaziKPDStranicu(0);
    });
    // The two pages stand in the row only while the menu has one of them open: a hidden page at
    // the row's end would keep its scroll arrow from reaching the article's last pages.
    tsKPDSektori->setParent(kartice_);
    // Hidden because a child of the tab widget that is not one of its tabs would otherwise be
    // painted over the others. The parent still owns the page and deletes it with itself.
    tsKPDSektori->hide();
    tsKPDDjelatnost->setParent(kartice_);
    tsKPDDjelatnost->hide();
    // The activity and the sectors are typed while the goods row is only browsed.
    for (QWidget* t : {tsKPDDjelatnost, tsKPDSektori})
        t->setProperty("neovisnoOZapisu", true);
}

// Brings the tab row to the wanted state whatever it was before. Going from 1 to 2, the first
// uRedu call removes the activity page and the second adds the sectors page; asking for 2 again
// changes no tab and only reads the sectors anew.
void KPDIzbornik::PrikaziKPDStranicu(int koja) {
    // The index is -1 when the page is not in the row, so a page is neither added twice nor
    // removed twice. removeTab takes the page out without deleting it, which lets the same widget
    // return later with its fields and grid.
    const auto uRedu = [this](QWidget* stranica, const QString& naslov, bool otvorena) {
        const int i = kartice_->indexOf(stranica);
        if (otvorena && i < 0)
            kartice_->addTab(stranica, naslov);
        else if (!otvorena && i >= 0)
            kartice_->removeTab(i);
    };
    uRedu(tsKPDDjelatnost, QStringLiteral("Ažuriranje KPD sektora u radnim organizacijama"), koja == 1);
    uRedu(tsKPDSektori, QStringLiteral("KPD sektori"), koja == 2);
    if (koja == 1) {
        // Read afresh at each showing, so text typed earlier and given up with "Odustani" does not
        // come back. Without a matching entity row both fields are emptied rather than left with
        // old text.
        ado::TADOQuery ro;
        ro.SetConnection(qKPDSektori->Connection());
        ro.SQL.SetText("SELECT SifraDjelatnosti, PodrucjeDjelatnosti FROM RadneOrganizacije WHERE ID = " +
                       funkcije::GuidLiteral(radnaOrganizacija_()));
        ro.Open();
        edtSifraDjelatnosti->setText(ro.IsEmpty() ? QString()
                                                  : ro.FieldByName("SifraDjelatnosti").AsString());
        edtPodrucjeDjelatnosti->setText(ro.IsEmpty() ? QString()
                                                     : ro.FieldByName("PodrucjeDjelatnosti").AsString());
        // Without the right the page still opens for reading. The confirm button checks the right
        // again for itself, since it stays enabled.
        const bool smije = ImaPravo(*qKPDSektori->Connection(), kPravoDjelatnosti);
        edtSifraDjelatnosti->setReadOnly(!smije);
        edtPodrucjeDjelatnosti->setReadOnly(!smije);
        kartice_->setCurrentWidget(tsKPDDjelatnost);
    } else if (koja == 2) {
        // The sectors decide which KPD codes every article may carry: they are changed (and a new
        // installation's added with Insert) by whoever may change the KPD codes themselves.
        const bool smije = ImaPravo(*qKPDSektori->Connection(), "VazniMaticniIFiskalniPodaci");
        grdSektori_->SetEditing(smije);
        grdSektori_->DodavanjeRedova = smije;
        framework::HourglassCursor();
        // An open dataset is read again so that changes made elsewhere since the last showing
        // appear; the first showing opens it.
        if (qKPDSektori->Active())
            qKPDSektori->Requery();
        else
            qKPDSektori->Open();
        framework::TfrmInheritForm::Columns(qKPDSektori,
                                            {{"ID", ""}, {"Oznaka", "S"}, {"KoristiSe", "Koristi se"}});
        framework::NormalCursor();
        kartice_->setCurrentWidget(tsKPDSektori);
    } else {
        // Any value other than 1 and 2 ends here, after both pages have left the row, so index 0
        // is the register's own first page.
        kartice_->setCurrentIndex(0);
    }
}

// The setting is read at each click, so a corrected address works without reopening the form. An
// empty QUrl from AdresaKlasusa means the text is no usable address; the message then quotes the
// setting as written, so the user can find the mistake.
void KPDIzbornik::KlasusClick() {
    const QString postavka = shell::citajPostavku(PravilaRobe::kKlasusKljuc).toString();
    const QUrl url = PravilaRobe::AdresaKlasusa(postavka);
    if (url.isEmpty()) {
        framework::ShowMessage("Adresa Klasus aplikacije u postavkama nije ispravna web adresa:\r\n" +
                               postavka);
        return;
    }
    OtvoriAdresu(url);
}

} // namespace masterdata
