/*
 * Collects the conditions for repricing documents and starts the recalculation. The constructor
 * builds the groups and ties each lookup to its radio buttons, FormShow loads the lists and sets
 * the defaults, and btnPotvrdiClick checks the input, has Parametri translate the controls into
 * one parameter record and passes it to PreracunZbogKorekcije. The radio buttons decide what
 * applies: a lookup's value is read only while its single-value button is checked. Loading and
 * running both use the shell's main connection, which must exist before the form is shown.
 */
#include "sales/izvjestaji/TfrmFakturiranjePreracunZbogKorekcije.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::izvjestaji {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// The group box has to be the parent, because the buttons are later gathered for mutual exclusion
// by searching the box's children.
QRadioButton* radio(QWidget* grupa, QLayout* l, const char* ime, const char* natpis) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis), grupa);
    r->setObjectName(QString::fromLatin1(ime));
    l->addWidget(r);
    return r;
}

// An empty string stands for "nothing chosen" throughout the form; Parametri depends on that to
// find a missing value.
QString izbor(const QComboBox* c) {
    return c->currentIndex() >= 0 ? c->currentData().toString() : QString();
}

// The statement must return the ID as its first column and the text to show as its second; the ID
// travels as the item's data.
void napuniIzbor(QComboBox* c, const QString& sql) {
    c->clear();
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    // Qt selects the first item by itself when an empty combo box is filled, which would pass for
    // a choice of the user, so the selection is cleared at the end.
    c->setCurrentIndex(-1);
}

} // namespace

TfrmFakturiranjePreracunZbogKorekcije::TfrmFakturiranjePreracunZbogKorekcije(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjePreracunZbogKorekcije"));
    SetCaption(QStringLiteral("Prodaja - Preračun dokumenata zbog korekcije/promjene prodajnih cijena"));
    auto* glavni = new QVBoxLayout(this);
    const auto grupa = [&](const char* natpis) {
        auto* g = new QGroupBox(QString::fromUtf8(natpis), this);
        auto* l = new QVBoxLayout(g);
        glavni->addWidget(g);
        // Owned by the box and kept in no variable; it is found again as the box's child when the
        // buttons are grouped.
        new QButtonGroup(g);
        return std::pair<QGroupBox*, QVBoxLayout*>{g, l};
    };
    // Each group's radio buttons exclude each other within the group only.
    const auto skupi = [](QGroupBox* g) {
        // Takes in just the buttons that exist at this moment, so it has to be called after the
        // last radio button of the box is created.
        auto* b = g->findChild<QButtonGroup*>();
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            b->addButton(r);
    };
    auto [gpj, lpj] = grupa("Poslovna jedinica:");
    rbPoslovnaJedinicaSve = radio(gpj, lpj, "rbPoslovnaJedinicaSve", "Sve");
    rbPoslovnaJedinicaJedna = radio(gpj, lpj, "rbPoslovnaJedinicaJedna", "Jedna:");
    lePoslovnaJedinicaNaziv = new QComboBox(gpj);
    lpj->addWidget(lePoslovnaJedinicaNaziv);
    rbPoslovnaJedinicaSvaKomisionaSkladista =
        radio(gpj, lpj, "rbPoslovnaJedinicaSvaKomisionaSkladista", "Sva komisiona skladišta");
    skupi(gpj);

    auto [gd, ld] = grupa("Od datuma:");
    auto* datumi = new QWidget(gd);
    auto* dl = new QHBoxLayout(datumi);
    dl->setContentsMargins(0, 0, 0, 0);
    dtpOdDatuma = new framework::TKWDateEdit(datumi);
    dtpDoDatuma = new framework::TKWDateEdit(datumi);
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(dtpDoDatuma);
    // Each letter names its button and is captured by value, so the handler still has its own
    // letter after the loop has ended.
    for (char s : {'D', 'G', 'T', 'J'}) {
        auto* b = new QPushButton(QString(QLatin1Char(s)), datumi);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(s));
        // In a dialog Qt lets an auto-default button with the focus take the Enter key; switching
        // this off leaves Enter to the default button, btnPotvrdi.
        b->setAutoDefault(false);
        dl->addWidget(b);
        On(b, &QPushButton::clicked, this, [this, s] { DatumGumb(s); });
    }
    ld->addWidget(datumi);

    auto [gdok, ldok] = grupa("Dokument:");
    rbDokumentSvi = radio(gdok, ldok, "rbDokumentSvi", "Svi");
    rbDokumentJedan = radio(gdok, ldok, "rbDokumentJedan", "Jedan:");
    leDokument = new QComboBox(gdok);
    ldok->addWidget(leDokument);
    rbDokumentUlazni = radio(gdok, ldok, "rbDokumentUlazni", "Ulazni");
    rbDokumentIzlazni = radio(gdok, ldok, "rbDokumentIzlazni", "Izlazni");
    rbDokumentNabavnaCijenaDokumentaJePlanskaCijena =
        radio(gdok, ldok, "rbDokumentNabavnaCijenaDokumentaJePlanskaCijena",
              "Dokumenti sa planskom nabavnom cijenom");
    skupi(gdok);

    auto [gbr, lbr] = grupa("Brojevi dokumenata:");
    rbRacunSvi = radio(gbr, lbr, "rbRacunSvi", "Svi");
    rbRacunJedan = radio(gbr, lbr, "rbRacunJedan", "Od - do:");
    edtOdBrojaRacuna = new QLineEdit(gbr);
    edtDoBrojaRacuna = new QLineEdit(gbr);
    lbr->addWidget(edtOdBrojaRacuna);
    lbr->addWidget(edtDoBrojaRacuna);
    skupi(gbr);

    auto [gpp, lpp] = grupa("Poslovni partner:");
    rbPoslovniPartnerSvi = radio(gpp, lpp, "rbPoslovniPartnerSvi", "Svi");
    rbPoslovniPartnerJedan = radio(gpp, lpp, "rbPoslovniPartnerJedan", "Jedan:");
    lePoslovniPartner = new QComboBox(gpp);
    lpp->addWidget(lePoslovniPartner);
    skupi(gpp);

    auto [gk, lk] = grupa("Klasa dokumenata:");
    rbKlasaSve = radio(gk, lk, "rbKlasaSve", "Sve");
    rbKlasaJedna = radio(gk, lk, "rbKlasaJedna", "Jedna:");
    leKlasa = new QComboBox(gk);
    lk->addWidget(leKlasa);
    skupi(gk);

    auto [go, lo] = grupa("Ostalo:");
    cbCijenaIzCjenika = new QCheckBox(
        QStringLiteral("Izračun novih cijena temeljem cijena u prodajnom / ugovornom  cjeniku"), go);
    cbKontrolaUgovornogCjenika = new QCheckBox(QStringLiteral("Kontrola ugovornog cjenika"), go);
    cbKontrolaPlanskogCjenika = new QCheckBox(QStringLiteral("Kontrola planskog cjenika"), go);
    cbKontrolaProdajnogCjenika = new QCheckBox(QStringLiteral("Kontrola prodajnog cjenika"), go);
    // The boxes are ticked before their handlers are connected further down, so setting the
    // initial state triggers none of them.
    for (QCheckBox* c : {cbCijenaIzCjenika, cbKontrolaUgovornogCjenika, cbKontrolaPlanskogCjenika,
                         cbKontrolaProdajnogCjenika}) {
        c->setChecked(true);
        lo->addWidget(c);
    }
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* gumbi = new QHBoxLayout(pnlBottom);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), pnlBottom);
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), pnlBottom);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addWidget(pnlBottom);
    // A click on the bottom panel: the recalculation's statement to the clipboard on the next run.
    prikazUpita = new framework::PrikazUpita(pnlBottom, false);

    // A value chosen in a lookup selects its group's single-value button; "all" empties it.
    const auto povezi = [this](QComboBox* c, QRadioButton* jedan,
                               std::initializer_list<QRadioButton*> ostali) {
        // Both activated and clicked come from the user's actions only, not from setCurrentIndex
        // or setChecked. Code that changes a lookup or a button must therefore set its counterpart
        // itself, as FormShow does for the default unit.
        On(c, &QComboBox::activated, this, [jedan] { jedan->setChecked(true); });
        On(jedan, &QRadioButton::clicked, this, [c] { c->setFocus(); });
        for (QRadioButton* r : ostali)
            On(r, &QRadioButton::clicked, this, [c] { c->setCurrentIndex(-1); });
    };
    povezi(lePoslovnaJedinicaNaziv, rbPoslovnaJedinicaJedna,
           {rbPoslovnaJedinicaSve, rbPoslovnaJedinicaSvaKomisionaSkladista});
    povezi(leDokument, rbDokumentJedan,
           {rbDokumentSvi, rbDokumentUlazni, rbDokumentIzlazni,
            rbDokumentNabavnaCijenaDokumentaJePlanskaCijena});
    povezi(lePoslovniPartner, rbPoslovniPartnerJedan, {rbPoslovniPartnerSvi});
    povezi(leKlasa, rbKlasaJedna, {rbKlasaSve});
    // A class restricts the document kinds to its own and resets the choice to "Izlazni".
    On(leKlasa, &QComboBox::activated, this, [this] {
        // Depends on the order of connection: Qt runs handlers in the order they were connected,
        // so the earlier one has already checked rbKlasaJedna when the list is reloaded. Connected
        // the other way round, the first choice of a class would still load the kinds of all
        // classes.
        napuniDokumente();
        // Reloading has emptied the kind lookup, so "Jedan" could be left checked without a value,
        // and Parametri would then refuse the run.
        rbDokumentIzlazni->setChecked(true);
    });
    On(rbDokumentNabavnaCijenaDokumentaJePlanskaCijena, &QRadioButton::clicked, this,
       [this] { cbKontrolaUgovornogCjenika->setChecked(false); });
    // Checking against the contract price list goes with taking prices from the price lists.
    // Disabling the box leaves its tick in place, so Parametri combines the two settings again.
    On(cbCijenaIzCjenika, &QCheckBox::toggled, this,
       [this] { cbKontrolaUgovornogCjenika->setEnabled(cbCijenaIzCjenika->isChecked()); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
}

// The class counts only while its single-value button is checked and a class is chosen; otherwise
// the kinds of all classes are listed. A reload drops the kind chosen before.
void TfrmFakturiranjePreracunZbogKorekcije::napuniDokumente() {
    const QString klasa = rbKlasaJedna->isChecked() ? izbor(leKlasa) : QString();
    napuniIzbor(leDokument,
                QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti") +
                    (klasa.isEmpty() ? QString()
                                     : QStringLiteral(" WHERE KlasaID = ") +
                                           rtl::QuotedStr(QString(klasa).remove('{').remove('}')) +
                                           QStringLiteral("::uuid")) +
                    QStringLiteral(" ORDER BY Naziv"));
}

void TfrmFakturiranjePreracunZbogKorekcije::FormShow() {
    TfrmInheritForm::FormShow();
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    napuniIzbor(
        lePoslovnaJedinicaNaziv,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                       "CAST(NULLIF(%1, '') AS uuid) ORDER BY Naziv")
            .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}'))));
    napuniIzbor(lePoslovniPartner, QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    napuniIzbor(leKlasa, QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKlaseDokumenata ORDER BY Naziv"));
    // Runs after the class list is loaded, which leaves no class selected, so a form shown again
    // with "Jedna" still checked also starts with all document kinds.
    napuniDokumente();
    rbPoslovnaJedinicaSve->setChecked(true);
    rbDokumentIzlazni->setChecked(true);
    rbRacunSvi->setChecked(true);
    rbPoslovniPartnerSvi->setChecked(true);
    rbKlasaSve->setChecked(true);
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(QDate(danas.year(), danas.month(), 1));
    // The last day of the month is the day before the first of the next one, which handles months
    // of any length: in a leap year 1 February leads to 1 March and back to 29 February.
    dtpDoDatuma->SetDate(QDate(danas.year(), danas.month(), 1).addMonths(1).addDays(-1));
    // The company's default sales unit, when it is one of its units.
    const QString pj =
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    const int i = framework::IndeksKljuca(lePoslovnaJedinicaNaziv, pj);
    // A default unit that is missing from the list gives a negative index, and "Sve", checked
    // above, stays in force.
    if (i >= 0) {
        lePoslovnaJedinicaNaziv->setCurrentIndex(i);
        rbPoslovnaJedinicaJedna->setChecked(true);
    }
}

// The letter, today's date and the posting period read from the database together determine the
// pair of dates, which replaces both ends of the range.
void TfrmFakturiranjePreracunZbogKorekcije::DatumGumb(char gumb) {
    const auto d =
        DatumiGumba(gumb, QDate::currentDate(), RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(d.first);
    dtpDoDatuma->SetDate(d.second);
}

// Fills p from the controls and returns true, or returns false with p untouched when a
// single-value button is checked but its value is missing; a range of document numbers needs both
// ends. No message is shown here, and the caller simply stops.
bool TfrmFakturiranjePreracunZbogKorekcije::Parametri(dokumenti::ParametriPreracuna& p) const {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if ((rbPoslovnaJedinicaJedna->isChecked() && izbor(lePoslovnaJedinicaNaziv).isEmpty()) ||
        (rbKlasaJedna->isChecked() && izbor(leKlasa).isEmpty()) ||
        (rbDokumentJedan->isChecked() && izbor(leDokument).isEmpty()) ||
        (rbPoslovniPartnerJedan->isChecked() && izbor(lePoslovniPartner).isEmpty()) ||
        (rbRacunJedan->isChecked() &&
         (edtOdBrojaRacuna->text().trimmed().isEmpty() || edtDoBrojaRacuna->text().trimmed().isEmpty())))
        return false;
    // Clears what the caller's record may hold from before, so fields set only under a condition,
    // such as the document numbers, keep their defaults.
    p = {};
    p.cijeneIzCjenika = cbCijenaIzCjenika->isChecked();
    // The tick can outlive the box being disabled, so it counts only together with prices taken
    // from the price list.
    p.kontrolaUgovornogCjenika = cbKontrolaUgovornogCjenika->isChecked() && p.cijeneIzCjenika;
    p.kontrolaPlanskogCjenika = cbKontrolaPlanskogCjenika->isChecked();
    p.kontrolaProdajnogCjenika = cbKontrolaProdajnogCjenika->isChecked();
    const QString dokument = rbDokumentJedan->isChecked() ? izbor(leDokument) : QString();
    // A single kind counts as incoming when its own record says so: choosing one whose Ulazni is 1
    // sets the flag although the "Ulazni" button is not checked. The database is asked only when a
    // kind is chosen, since the && stops at an empty ID.
    p.ulazni = rbDokumentUlazni->isChecked() ||
               (!dokument.isEmpty() &&
                conn.ExecuteScalar(
                        QStringLiteral("SELECT isnull(Ulazni, 0) FROM FakturiranjeDokumenti WHERE ID = ") +
                        rtl::QuotedStr(QString(dokument).remove('{').remove('}')) + QStringLiteral("::uuid"))
                        .toInt() == 1);
    p.klasa = rbKlasaJedna->isChecked() ? leKlasa->currentText() : QString();
    p.svaKomisionaSkladista = rbPoslovnaJedinicaSvaKomisionaSkladista->isChecked();
    p.poslovnaJedinicaID = rbPoslovnaJedinicaJedna->isChecked() ? izbor(lePoslovnaJedinicaNaziv) : QString();
    p.poslovniPartnerID = rbPoslovniPartnerJedan->isChecked() ? izbor(lePoslovniPartner) : QString();
    p.klasaID = rbKlasaJedna->isChecked() ? izbor(leKlasa) : QString();
    // One field carries either the ID of a document kind or a fixed word for a group of kinds, and
    // a null string when "Svi" is checked. The words are part of the contract with the
    // recalculation, so they can't be reworded here alone.
    p.odabir = !dokument.isEmpty()              ? dokument
               : rbDokumentUlazni->isChecked()  ? QStringLiteral("ulazni")
               : rbDokumentIzlazni->isChecked() ? QStringLiteral("izlazni")
               : rbDokumentNabavnaCijenaDokumentaJePlanskaCijena->isChecked()
                   ? QStringLiteral("nabavna cijena je planska")
                   : QString();
    p.odDatuma = dtpOdDatuma->Date().toDate();
    p.doDatuma = dtpDoDatuma->Date().toDate();
    if (rbRacunJedan->isChecked()) {
        p.odBroja = edtOdBrojaRacuna->text().trimmed().toInt();
        p.doBroja = edtDoBrojaRacuna->text().trimmed().toInt();
    }
    return true;
}

// The steps go from cheap checks to the irreversible one: dates, currency period, parameters,
// rights, the user's confirmation and only then the run. Each refusal returns with the form still
// open, so the entries can be corrected.
void TfrmFakturiranjePreracunZbogKorekcije::btnPotvrdiClick() {
    const QDate od = dtpOdDatuma->Date().toDate(), do_ = dtpDoDatuma->Date().toDate();
    if (!od.isValid() || !do_.isValid() || od > do_) {
        ShowMessage(QStringLiteral("Neispravno upisan datum."));
        dtpOdDatuma->setFocus();
        return;
    }
    // Kuna and euro documents are never repriced by one run.
    if (!funkcije::RazdobljeUKunama(*framework::shellHooks().connMain, QDateTime(od, QTime(0, 0)),
                                    QDateTime(do_, QTime(0, 0))))
        return;
    dokumenti::ParametriPreracuna p;
    if (!Parametri(p))
        return;
    // Two permissions are needed at once, the user's right and the company's setting, and each
    // must be exactly the text "True"; a missing or empty value refuses the run.
    if (dokumentServisi().PravoKorisnika(QStringLiteral("RobnoOmoguciPreracunZbogKorekcije")) !=
            QLatin1String("True") ||
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoOmoguciPreracunZbogKorekcije")) !=
            QLatin1String("True")) {
        ShowMessage(
            QStringLiteral("Nemate potrebna prava za Preračuna dokumenata zbog korekcije prodajnih cijena."));
        return;
    }
    if (!framework::AskedYes(
            QStringLiteral("Preračun će biti obavljen samo za dokumente bez statusa knjiženja te će "
                           "preračunati sve prodajne cijene temeljem traženih uvjeta.\r\n\r\nŽelite "
                           "pokrenuti preračun?")))
        return;
    dokumenti::RezultatPreracuna r;
    // A failed run is reported and leaves the form open with its conditions, ready for another
    // attempt.
    try {
        r = dokumenti::PreracunZbogKorekcije(*framework::shellHooks().connMain).Preracunaj(p);
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Dohvat podataka za preračun nije uspio!\r\n\r\n") + ado::messageOf(e));
        return;
    }
    // The diagnostic display is off again after every run.
    if (!r.upit.isEmpty())
        prikazUpita->Prikazi(r.upit);
    prikazUpita->Iskljuci();
    // Findings of the price list checks are shown in a modal grid instead of a completion message,
    // and the form stays open afterwards so the run can be repeated. The grid is a local object,
    // destroyed on return before its owner.
    if (!r.kontrola.isEmpty()) {
        dokumenti::TfrmFakturiranjePreracunZbogKorekcijePorukaGrid grid(this, r.kontrola, r.bezCijene);
        framework::ShowModal(grid);
        return;
    }
    // Without items the result doesn't tell an interrupted run from one that matched nothing,
    // hence the combined message. The form closes in both cases.
    ShowMessage(
        r.imaStavaka
            ? QStringLiteral("Preračun dokumenata zbog korekcije prodajnih cijena je obavljen.")
            : QStringLiteral("Preračun dokumenata zbog korekcije prodajnih cijena je prekinut ili nije bilo "
                             "podataka pod traženim uvjetima."));
    close();
}

} // namespace sales::izvjestaji
