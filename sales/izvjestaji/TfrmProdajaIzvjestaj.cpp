/*
 * Builds one report selection form in six variants, driven by a table of descriptors that gives
 * each variant its kind, title and quick date buttons. The constructor creates the controls the
 * kind needs, FormShow then fills the lists from the database and sets the starting dates, and the
 * show button checks the input, packs it into that report's parameter structure and hands it over.
 * Choices a kind does not use stay null, so code shared between kinds has to allow for that. In
 * the filled lists row 0 means "no restriction" and is passed on as an empty string. A workstation
 * bound to one unit overrides whatever the unit list says.
 */
#include "sales/izvjestaji/TfrmProdajaIzvjestaj.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/AnalizaNagrada.h"
#include "sales/izvjestaji/ArtikliPoLotBrojevima.h"
#include "sales/izvjestaji/KarticaEvidencijeRada.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"
#include "sales/izvjestaji/StatistikaProdaje.h"
#include "sales/izvjestaji/StatistikaPromjeneCijena.h"
#include "sales/izvjestaji/StorniraniRacuni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace sales::izvjestaji {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

// The table is built once, on the first call, and the same reference is returned afterwards, so
// references to its entries stay valid until the program ends.
const std::vector<OpisIzvjestaja>& OpisiIzvjestaja() {
    // Each entry holds the class name, the kind, the title, whether the module name goes before
    // the title, and the letters of the quick date buttons. The title of the cancelled invoices
    // already contains "Prodaja - ", so its flag is false. An empty letter string, as for the
    // price changes, gives a form without date buttons.
    static const std::vector<OpisIzvjestaja> o{
        {"TfrmFakturiranjeIspisStatistikaPoPerioduIzdavanjaRacuna", VrstaIzvjestaja::Statistika,
         "Statistika prodaje po periodima izdavanja računa", true, "GTP"},
        {"TfrmFakturiranjeIspisAnalizaNagradaPoDjelatnicima", VrstaIzvjestaja::Nagrade,
         "Analiza nagrada po djelatnicima", true, "DGTJPM"},
        {"TfrmFakturiranjeIspisStorniranihRacuna", VrstaIzvjestaja::Stornirani,
         "Prodaja - Pregled storniranih računa", false, "DGTJ"},
        {"TfrmFakturiranjeIspisKarticaEvidencijeRada", VrstaIzvjestaja::Kartica, "Kartica evidencije rada",
         false, "DGTJPM"},
        {"TfrmFakturiranjeIspisPregledArtikalaPoLotBrojevima", VrstaIzvjestaja::Lot,
         "Pregled artikala po LOT brojevima", true, "DGTJPM"},
        {"TfrmFakturiranjeIspisStatistikaPromjeneCjena", VrstaIzvjestaja::PromjenaCijena,
         "Statistika promjene cijena", true, ""},
    };
    return o;
}

namespace {

// Adds an empty list as the next form row. Rows appear in the order of the calls, and Qt's default
// tab order follows the order of creation, so moving a call moves the field in both.
QComboBox* izbor(QFormLayout* f, QWidget* w, const char* ime, const QString& natpis) {
    auto* c = new QComboBox(w);
    c->setObjectName(QString::fromLatin1(ime));
    f->addRow(natpis, c);
    return c;
}

// The key of the chosen row, or an empty string when the list is null, has no selection (-1) or
// stands on row 0. This depends on napuni putting the "all" entry first: a real record on row 0
// could be seen by the user but would never reach the report.
QString odabrano(const QComboBox* c) {
    return c && c->currentIndex() > 0 ? c->currentData().toString() : QString();
}

// Uses the same test as odabrano, so key and label are empty together and "Svi" or "Sve" is never
// passed on as if it were a name.
QString tekstIzbora(const QComboBox* c) {
    return c && c->currentIndex() > 0 ? c->currentText() : QString();
}

} // namespace

// Only builds controls; the lists stay without records until FormShow runs. The blocks are ordered
// as the rows should appear, which is why conditions on the same kind are repeated instead of
// being gathered in one place.
TfrmProdajaIzvjestaj::TfrmProdajaIzvjestaj(QWidget* owner, const QString& modul, const OpisIzvjestaja& opis)
    : TfrmInheritForm(owner), FModul(modul), Opis(opis) {
    // Drops the leading T of the class name: "TfrmFakturiranjeIspisStorniranihRacuna" becomes
    // "frmFakturiranjeIspisStorniranihRacuna".
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    SetCaption(opis.naslovSModulom && !modul.isEmpty()
                   ? modul + QStringLiteral(" - ") + QString::fromUtf8(opis.naslov)
                   : QString::fromUtf8(opis.naslov));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    auto* datumi = new QWidget(this);
    auto* d = new QHBoxLayout(datumi);
    d->setContentsMargins(0, 0, 0, 0);
    dtpOdDatuma = new framework::TKWDateEdit(datumi);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(datumi);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    d->addWidget(new QLabel(QStringLiteral("Od datuma:"), datumi));
    d->addWidget(dtpOdDatuma);
    d->addWidget(new QLabel(QStringLiteral("Do datuma:"), datumi));
    d->addWidget(dtpDoDatuma);
    // This array, not the descriptor, decides the order of the buttons: the letters "DGTJ" give D,
    // J, G, T. A letter that is missing here gets no button, even if a descriptor names it.
    static const std::pair<char, const char*> hintovi[] = {
        {'D', "Današnji datum"},       {'J', "Jučerašnji datum"}, {'G', "Cijela godina knjiženja"},
        {'T', "Cijela tekuća godina"}, {'P', "Prošla godina"},    {'M', "Prošli mjesec"}};
    for (const auto& [slovo, hint] : hintovi) {
        if (!QByteArray(opis.gumbiDatuma).contains(slovo))
            continue;
        auto* b = new QPushButton(QString(QLatin1Char(slovo)), datumi);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(slovo));
        b->setToolTip(QString::fromUtf8(hint));
        // In a Qt dialog an auto-default button can be pressed by Enter. Turning that off keeps
        // Enter in a field from replacing the dates.
        b->setAutoDefault(false);
        d->addWidget(b);
        // A plain copy, because C++17 does not let a lambda capture a structured binding; captured
        // by value, it also outlives the loop.
        const char s = slovo;
        On(b, &QPushButton::clicked, this, [this, s] { DatumGumb(s); });
    }
    f->addRow(opis.vrsta == VrstaIzvjestaja::Kartica ? QStringLiteral("Datum:")
              : opis.vrsta == VrstaIzvjestaja::Statistika || opis.vrsta == VrstaIzvjestaja::PromjenaCijena
                  ? QStringLiteral("Period:")
                  : QStringLiteral("Datum knjiženja:"),
              datumi);
    // Leaving "Od datuma" copies it into "Do datuma" unless it is 1 January of this year.
    On(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
        // The end date has to be entered after the start date, since leaving the start overwrites
        // it: with 1 to 31 March entered, leaving the start again as 5 March makes the period 5 to
        // 5 March. An invalid start changes nothing.
        const QDate od = dtpOdDatuma->Date().toDate();
        if (od.isValid() && od != QDate(QDate::currentDate().year(), 1, 1))
            dtpDoDatuma->SetDate(od);
    });

    const bool promjena = opis.vrsta == VrstaIzvjestaja::PromjenaCijena;
    // A lambda because two kinds have this list at different places among their rows. The position
    // of the chosen item is passed to the report as a number, so reordering the items changes
    // which chart is drawn.
    const auto vrstaGrafikona = [this](QFormLayout* f) {
        cmbVrstaGrafikona = izbor(f, this, "cmbVrstaGrafikona", QStringLiteral("Vrsta grafikona:"));
        cmbVrstaGrafikona->addItems({QStringLiteral("Linijski"), QStringLiteral("Tankolinijski"),
                                     QStringLiteral("Stupčasti"), QStringLiteral("Površinski"),
                                     QStringLiteral("Tortni")});
    };
    if (opis.vrsta == VrstaIzvjestaja::Statistika) {
        auto* u = new QWidget(this);
        auto* ul = new QHBoxLayout(u);
        ul->setContentsMargins(0, 0, 0, 0);
        cbUsporedba = new QCheckBox(QStringLiteral("Napravi usporedbu perioda"), u);
        dtpUsporedbaOd = new framework::TKWDateEdit(u);
        dtpUsporedbaDo = new framework::TKWDateEdit(u);
        ul->addWidget(cbUsporedba);
        ul->addWidget(dtpUsporedbaOd);
        ul->addWidget(dtpUsporedbaDo);
        f->addRow(QStringLiteral("Period za usporedbu:"), u);
        cmbVrstaStatistike = izbor(f, this, "cmbVrstaStatistike", QStringLiteral("Vrsta statistike"));
        for (const char* v :
             {"Ukupan promet po mjesecima", "Ukupan promet po tjednima", "Ukupan promet po danima",
              "Ukupan promet po satima", "Dnevni prosjek po satima", "Ukupan promet po djelatnicima",
              "Ukupan promet po smjenama", "Ukupan promet po intervalu sati:"})
            cmbVrstaStatistike->addItem(QString::fromUtf8(v));
        // Position 6 is the turnover by shift, offered only in the till module. Removing it moves
        // the hour interval from 6 to 7 places down the list to position 6; btnPrikaziClick
        // recognises the shorter list by its count of 7 and corrects the number. Adding or
        // reordering entries means changing both places.
        if (modul != QLatin1String("POS blagajna"))
            cmbVrstaStatistike->removeItem(6);
        edtPocetniSat = new QLineEdit(QStringLiteral("0"), this);
        edtBrojSati = new QLineEdit(QStringLiteral("8"), this);
        f->addRow(QStringLiteral("Početni sat:"), edtPocetniSat);
        f->addRow(QStringLiteral("Broj sati intervala:"), edtBrojSati);
        vrstaGrafikona(f);
        cmbDokumenti = izbor(f, this, "cmbDokumenti", QStringLiteral("Dokumenti:"));
        cmbDokumenti->addItems({QStringLiteral("Računi"), QStringLiteral("Izlazni dokumenti")});
    }
    // The attendance card has no unit list, so cmbPoslovnaJedinica may be used without a null
    // check only where that kind is ruled out.
    if (opis.vrsta != VrstaIzvjestaja::Kartica)
        cmbPoslovnaJedinica = izbor(f, this, "cmbPoslovnaJedinica", QStringLiteral("Poslovna jedinica:"));
    if (opis.vrsta == VrstaIzvjestaja::Statistika || opis.vrsta == VrstaIzvjestaja::Stornirani)
        cmbDokument = izbor(f, this, "cmbDokument",
                            opis.vrsta == VrstaIzvjestaja::Stornirani ? QStringLiteral("Izlazni dokument:")
                                                                      : QStringLiteral("Dokument:"));
    if (opis.vrsta == VrstaIzvjestaja::Statistika || opis.vrsta == VrstaIzvjestaja::Lot || promjena) {
        cmbKlasifikatorOd = izbor(f, this, "cmbKlasifikatorOd", QStringLiteral("Klasifikatori: Od:"));
        cmbKlasifikatorDo = izbor(f, this, "cmbKlasifikatorDo", QStringLiteral("Do:"));
        // Choosing "Od:" sets "Do:" to the same classifier.
        On(cmbKlasifikatorOd, &QComboBox::activated, this, [this] {
            // The activated signal comes from the user's choice, not from setCurrentIndex, so
            // filling the lists does not trigger it. Both lists are loaded by the same query, so
            // the key is found in the second one; "Svi" is matched by its empty key. "Do:" can
            // still be changed afterwards to widen the range.
            cmbKlasifikatorDo->setCurrentIndex(cmbKlasifikatorDo->findData(cmbKlasifikatorOd->currentData()));
        });
    }
    if (promjena)
        cmbRoba = izbor(f, this, "cmbRoba", QStringLiteral("Artikal / Roba / Proizvod:"));
    if (promjena)
        vrstaGrafikona(f);
    if (opis.vrsta != VrstaIzvjestaja::Lot && !promjena)
        cmbDjelatnik = izbor(f, this, "cmbDjelatnik", QStringLiteral("Djelatnik:"));
    // The shifts are the till's: outside it the group is there, hidden, and says why.
    if (opis.vrsta == VrstaIzvjestaja::Statistika) {
        // The list is created in the other modules too, so reading cmbSmjena for the statistics
        // needs no null check; hidden, it stays on row 0 and gives an empty choice.
        const bool pos = modul == QLatin1String("POS blagajna");
        cmbSmjena = izbor(f, this, "cmbSmjena",
                          pos ? QStringLiteral("Smjena:")
                              : QStringLiteral("Smjena - nije omogućen izbor u modulu prodaje"));
        f->setRowVisible(cmbSmjena, pos);
    }
    if (opis.vrsta == VrstaIzvjestaja::Nagrade && modul == QLatin1String("POS blagajna"))
        cmbBlagajna = izbor(f, this, "cmbBlagajna", QStringLiteral("POS blagajna:"));
    if (opis.vrsta == VrstaIzvjestaja::Nagrade) {
        cbPoRacunima = new QCheckBox(QStringLiteral("Prikaži ispis po računima"), this);
        f->addRow(QString(), cbPoRacunima);
    }
    if (opis.vrsta == VrstaIzvjestaja::Kartica) {
        cbSamoUkupno = new QCheckBox(QStringLiteral("Prikaz samo ukupnog vremena "), this);
        f->addRow(QStringLiteral("Prikaz:"), cbSamoUkupno);
    }
    if (opis.vrsta == VrstaIzvjestaja::Lot) {
        auto* v = new QWidget(this);
        auto* vl = new QVBoxLayout(v);
        vl->setContentsMargins(0, 0, 0, 0);
        // The order of these labels is part of the logic: btnPrikaziClick pairs the box at
        // position i with VrsteRobe()[i], and a box beyond the end of that list counts as
        // "Neoznaceno". A new kind of goods has to be inserted at the same position in both lists.
        static const char* const natpisi[] = {"Usluga",       "Roba",           "Proizvod",
                                              "Poluproizvod", "Trgovačka roba", "Repromaterijal",
                                              "Ambalaža",     "Komisiona roba", "Opasna kemikalija",
                                              "Osnovna roba", "Izvedena roba",  "Neoznačeno"};
        for (const char* n : natpisi) {
            auto* c = new QCheckBox(QString::fromUtf8(n), v);
            // Everything but services starts ticked. The QByteArray makes this a comparison of
            // text; two bare char pointers would be compared by address.
            c->setChecked(QByteArray(n) != "Usluga");
            vl->addWidget(c);
            cbVrsteRobe.push_back(c);
        }
        f->addRow(QStringLiteral("Vrsta:"), v);
    }
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* gumbi = new QHBoxLayout(pnlBottom);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), pnlBottom);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlBottom);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addWidget(pnlBottom);
    // Only the LOT report has this control, and only its branch in btnPrikaziClick may use it.
    if (opis.vrsta == VrstaIzvjestaja::Lot)
        prikazUpita = new framework::PrikazUpita(pnlBottom, true);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

QString TfrmProdajaIzvjestaj::radnaOrganizacija() const {
    return dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// Expects a query with the key in the first column and the label in the second. Clearing first
// lets the form be shown again without doubled rows, but also drops the previous choice. Qt
// selects the first item added to an empty list, so the list ends up on the "all" entry, even when
// the query returns nothing.
void TfrmProdajaIzvjestaj::napuni(QComboBox* c, const QString& sve, const QString& sql) {
    // Lets FormShow call this for every list regardless of the kind of report; for a list that was
    // not built, no query is run.
    if (!c)
        return;
    c->clear();
    c->addItem(sve, QString());
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
}

// The order matters: the unit list is loaded first, then narrowed to the workstation's unit, and
// only then is the company's default looked up in what remains.
void TfrmProdajaIzvjestaj::FormShow() {
    TfrmInheritForm::FormShow();
    const QString ro = radnaOrganizacija();
    // The braces are removed before the cast. An empty company ID becomes NULL instead of a failed
    // cast, and since a comparison with NULL is never true, the list then holds only its "all"
    // entry.
    const QString roUuid = QStringLiteral("CAST(NULLIF(%1, '') AS uuid)")
                               .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}')));
    napuni(cmbPoslovnaJedinica, QStringLiteral("Sve"),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
               roUuid + QStringLiteral(" ORDER BY Naziv"));
    // For cancelled invoices the list takes outgoing documents that have a class. The statistics
    // also take documents of the two invoice classes that are not marked as outgoing; the join
    // leaves out those without a class.
    napuni(
        cmbDokument, QStringLiteral("Svi"),
        Opis.vrsta == VrstaIzvjestaja::Stornirani
            ? QStringLiteral(
                  "SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Izlazni = 1 AND KlasaID IS NOT NULL "
                  "ORDER BY Naziv")
            : QStringLiteral(
                  "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                  "k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi') OR d.Izlazni = 1 "
                  "ORDER BY d.Naziv"));
    // The attendance card lists the active staff that can log in (identifier, OIB and code).
    napuni(cmbDjelatnik, QStringLiteral("Svi"),
           QStringLiteral("SELECT ID, isnull(Oznaka, '') || ' - ' || isnull(Naziv, '') FROM "
                          "FakturiranjeDjelatnici WHERE Oznaka IS NOT NULL") +
               (Opis.vrsta == VrstaIzvjestaja::Kartica
                    ? QStringLiteral(" AND isnull(Identifikator, '') <> '' AND isnull(OIB, '') <> '' AND "
                                     "isnull(NijeAktivan, 0) = 0")
                    : QString()) +
               QStringLiteral(" ORDER BY Naziv"));
    napuni(cmbSmjena, QStringLiteral("Sve smjene"),
           QStringLiteral(
               "SELECT ID, Oznaka || ' - ' || isnull(Naziv, '') FROM POSBlagajnaSmjene ORDER BY Oznaka"));
    napuni(cmbBlagajna, QStringLiteral("Sve"),
           QStringLiteral("SELECT ID, Oznaka || ' - ' || isnull(Naziv, '') FROM POSBlagajnaBlagajne WHERE "
                          "RadnaOrganizacijaID = ") +
               roUuid + QStringLiteral(" ORDER BY Oznaka"));
    // A remote workstation bound to one unit reports on that unit alone (every report with a unit
    // choice; the work-record card has none).
    if (Opis.vrsta != VrstaIzvjestaja::Kartica) {
        const funkcije::PravilaRadneStanice pravila =
            funkcije::PravilaOveRadneStanice(*framework::shellHooks().connMain, ro);
        if (!pravila.IUDPoslovnaJedinicaID.isEmpty() && !pravila.UvidUOstalePoslovneJedinice) {
            obveznaJedinica_ = pravila.IUDPoslovnaJedinicaID;
            // Keys are compared without braces and in lower case, so "{AB12}" and "ab12" count as
            // the same unit.
            const auto kljuc = [](QString id) { return id.remove('{').remove('}').toLower(); };
            // Runs from the end because removing a row shifts those after it; going forwards would
            // skip rows. The "all" entry has an empty key and is removed as well.
            for (int i = cmbPoslovnaJedinica->count() - 1; i >= 0; --i)
                if (kljuc(cmbPoslovnaJedinica->itemData(i).toString()) !=
                    kljuc(pravila.IUDPoslovnaJedinicaID))
                    cmbPoslovnaJedinica->removeItem(i);
            // "Sve" is gone; the unit stands in the first place.
            cmbPoslovnaJedinica->insertItem(0, QString(), QString());
            // Qt's standard item model keeps an item's flags under this role, so 0 makes the blank
            // row impossible to select. The blank row is needed because odabrano reads row 0 as
            // "no choice"; with it the unit stands on row 1 and is read normally.
            cmbPoslovnaJedinica->setItemData(0, 0, Qt::UserRole - 1);
            // If the bound unit is not in the company's list, only the blank row remains and is
            // shown. The reports are still limited to that unit, because btnPrikaziClick takes its
            // key from obveznaJedinica_.
            cmbPoslovnaJedinica->setCurrentIndex(cmbPoslovnaJedinica->count() > 1 ? 1 : 0);
        }
    }
    napuni(cmbRoba, QStringLiteral("Sva"),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba WHERE Naziv IS NOT NULL ORDER BY Naziv"));
    // Here the key is the classifier's code, not an ID, and the label is the code, a space and the
    // name. The LOT report later cuts the label at the first space.
    for (QComboBox* c : {cmbKlasifikatorOd, cmbKlasifikatorDo})
        napuni(
            c, QStringLiteral("Svi"),
            QStringLiteral(
                "SELECT Oznaka, Oznaka || ' ' || isnull(Naziv, '') FROM FakturiranjeKlasifikatori ORDER BY "
                "Oznaka"));
    // The company's default sales unit, where the report takes it.
    if (cmbPoslovnaJedinica && FModul == QLatin1String("Prodaja")) {
        const QString pj =
            dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
        // On a bound workstation the other units are already gone, so the default can only be
        // found if it is that same unit. A result of 0 or less leaves the selection as it was.
        const int i = framework::IndeksKljuca(cmbPoslovnaJedinica, pj);
        if (i > 0)
            cmbPoslovnaJedinica->setCurrentIndex(i);
    }
    const QDate danas = QDate::currentDate();
    // Today alone is the starting period for the statistics and the price changes; the other kinds
    // replace it below.
    QPair<QDate, QDate> p{danas, danas};
    if (Opis.vrsta == VrstaIzvjestaja::Stornirani || Opis.vrsta == VrstaIzvjestaja::Kartica)
        p = {QDate(danas.year(), danas.month(), 1), danas};
    else if (Opis.vrsta == VrstaIzvjestaja::Nagrade || Opis.vrsta == VrstaIzvjestaja::Lot) {
        const auto k = RazdobljeKnjizenja(*framework::shellHooks().connMain);
        // Each end falls back on its own to 1 January or 31 December of this year. With a booking
        // period of 1 January to 31 December and today 10 May, the rewards get the whole period,
        // while the LOT report ends on 10 May.
        p = {k.first.isValid() ? k.first : QDate(danas.year(), 1, 1),
             k.second.isValid() ? (Opis.vrsta == VrstaIzvjestaja::Lot ? danas : k.second)
                                : QDate(danas.year(), 12, 31)};
    }
    dtpOdDatuma->SetDate(p.first);
    dtpDoDatuma->SetDate(p.second);
    if (dtpUsporedbaOd) {
        // Both ends start on the same day a year ago; from 29 February Qt goes to 28 February.
        dtpUsporedbaOd->SetDate(danas.addYears(-1));
        dtpUsporedbaDo->SetDate(danas.addYears(-1));
    }
}

// The booking period is read again at each press, so a change made while the form is open is taken
// into account. Both dates are replaced, whatever was typed before.
void TfrmProdajaIzvjestaj::DatumGumb(char gumb) {
    const auto d =
        DatumiGumba(gumb, QDate::currentDate(), RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(d.first);
    dtpDoDatuma->SetDate(d.second);
}

// Checks run from the cheapest to the dearest: the dates first, then the currency check on the
// database, then the rules of the particular report. Each failed check leaves the form open with
// its input unchanged.
void TfrmProdajaIzvjestaj::btnPrikaziClick() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QDate od = dtpOdDatuma->Date().toDate(), do_ = dtpDoDatuma->Date().toDate();
    // Equal dates are allowed and mean a single day.
    if (!od.isValid() || !do_.isValid() || od > do_) {
        ShowMessage(Opis.vrsta == VrstaIzvjestaja::Stornirani ? QStringLiteral("Neispravan datum.")
                    : Opis.vrsta == VrstaIzvjestaja::Kartica  ? QStringLiteral("Period nije ispravno upisan.")
                                                              : QStringLiteral("Neispravno upisan datum."));
        dtpOdDatuma->setFocus();
        return;
    }
    // Kuna and euro amounts are never summed into one report; the attendance card has none.
    if (Opis.vrsta != VrstaIzvjestaja::Kartica &&
        !funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(do_, QTime(0, 0))))
        return;
    // The comparison dates are checked only when the box is ticked, so an unused field cannot
    // block the report. The currency check covers this period by itself, separately from the main
    // one.
    if (Opis.vrsta == VrstaIzvjestaja::Statistika && cbUsporedba && cbUsporedba->isChecked()) {
        // The comparison period: valid dates first, then one home currency.
        const QDate uOd = dtpUsporedbaOd->Date().toDate(), uDo = dtpUsporedbaDo->Date().toDate();
        if (!uOd.isValid() || !uDo.isValid() || uOd > uDo) {
            ShowMessage(QStringLiteral("Neispravno upisan usporedni datum."));
            dtpUsporedbaOd->setFocus();
            return;
        }
        if (!funkcije::RazdobljeUKunama(conn, QDateTime(uOd, QTime(0, 0)), QDateTime(uDo, QTime(0, 0))))
            return;
    }
    const QString ro = radnaOrganizacija();
    btnPrikazi->setEnabled(false);
    // The guard enables the button again on every way out of the switch, including the early
    // returns and an exception. While it is disabled, a second click cannot start the same report
    // again.
    const auto kraj = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    switch (Opis.vrsta) {
    case VrstaIzvjestaja::Statistika: {
        ParametriStatistike p;
        p.modul = FModul.isEmpty() ? QStringLiteral("Prodaja") : FModul;
        p.radnaOrganizacijaID = ro;
        // Turns the list position into the enum value. In the till all 8 entries are there and the
        // position is used as it is; elsewhere there are 7, so positions 0 to 5 stay and position
        // 6, the hour interval, becomes 7.
        p.vrsta = static_cast<VrstaStatistike>(
            cmbVrstaStatistike->currentIndex() +
            (cmbVrstaStatistike->currentIndex() >= 6 && cmbVrstaStatistike->count() == 7 ? 1 : 0));
        p.od = od;
        p.do_ = do_;
        p.usporedba = cbUsporedba->isChecked();
        p.usporedbaOd = dtpUsporedbaOd->Date().toDate();
        p.usporedbaDo = dtpUsporedbaDo->Date().toDate();
        // The bound unit comes first because an empty key means all units: if that unit were
        // missing from the list, the choice alone would open the report to every unit.
        p.poslovnaJedinicaID = obveznaJedinica_.isEmpty() ? odabrano(cmbPoslovnaJedinica) : obveznaJedinica_;
        p.poslovnaJedinica = tekstIzbora(cmbPoslovnaJedinica);
        p.racuni = cmbDokumenti->currentIndex() == 0;
        p.dokumentID = odabrano(cmbDokument);
        p.dokument = tekstIzbora(cmbDokument);
        p.klasifikatorOd = odabrano(cmbKlasifikatorOd);
        p.klasifikatorDo = odabrano(cmbKlasifikatorDo);
        p.djelatnikID = odabrano(cmbDjelatnik);
        p.djelatnik = tekstIzbora(cmbDjelatnik);
        // The shift limits the report only in the till module; elsewhere the key is always empty.
        p.smjenaID = p.modul == QLatin1String("POS blagajna") ? odabrano(cmbSmjena) : QString();
        p.smjena = tekstIzbora(cmbSmjena);
        p.vrstaGrafikona = cmbVrstaGrafikona->currentIndex();
        p.pocetniSat = edtPocetniSat->text();
        p.brojSati = edtBrojSati->text();
        // A classifier range needs both ends or neither; with only one chosen, the click ends
        // here.
        if (p.klasifikatorOd.isEmpty() != p.klasifikatorDo.isEmpty())
            return;
        QString napomena;
        // The result has three meanings: a null string lets the report go on, a non-null empty
        // string stops it without a message, and a text is shown before stopping. Testing only
        // isEmpty() would mix up the first two. The remark in napomena is shown but does not stop
        // the report.
        const QString greska = ProvjeriStatistiku(p, &napomena);
        if (!greska.isNull()) {
            if (!greska.isEmpty())
                ShowMessage(greska);
            return;
        }
        if (!napomena.isEmpty())
            ShowMessage(napomena);
        PrikaziStatistiku(this, conn, p);
        break;
    }
    case VrstaIzvjestaja::Nagrade: {
        ParametriNagrada p;
        p.modul = FModul.isEmpty() ? QStringLiteral("Prodaja") : FModul;
        p.radnaOrganizacijaID = ro;
        p.od = od;
        p.do_ = do_;
        p.poslovnaJedinicaID = obveznaJedinica_.isEmpty() ? odabrano(cmbPoslovnaJedinica) : obveznaJedinica_;
        p.poslovnaJedinica = tekstIzbora(cmbPoslovnaJedinica);
        p.djelatnikID = odabrano(cmbDjelatnik);
        // The page names the employee as its groups do, by his Ime.
        if (!p.djelatnikID.isEmpty())
            p.djelatnik =
                framework::Skalar(conn,
                                  QStringLiteral("SELECT isnull(Ime, '') FROM FakturiranjeDjelatnici "
                                                 "WHERE ID = CAST(:id AS uuid)"),
                                  {{QStringLiteral("id"), QString(p.djelatnikID).remove('{').remove('}')}})
                    .toString();
        p.poRacunima = cbPoRacunima->isChecked();
        // The till list exists only when this report is opened from the till module; otherwise the
        // key is empty.
        p.blagajnaID = cmbBlagajna ? odabrano(cmbBlagajna) : QString();
        PrikaziNagrade(this, conn, p);
        break;
    }
    case VrstaIzvjestaja::Stornirani: {
        ParametriStorna p;
        p.radnaOrganizacijaID = ro;
        p.od = od;
        p.do_ = do_;
        p.poslovnaJedinicaID = obveznaJedinica_.isEmpty() ? odabrano(cmbPoslovnaJedinica) : obveznaJedinica_;
        p.poslovnaJedinica = tekstIzbora(cmbPoslovnaJedinica);
        p.dokumentID = odabrano(cmbDokument);
        p.dokument = tekstIzbora(cmbDokument);
        p.djelatnikID = odabrano(cmbDjelatnik);
        p.djelatnik = tekstIzbora(cmbDjelatnik);
        PrikaziStornirane(this, conn, p);
        break;
    }
    case VrstaIzvjestaja::Kartica: {
        ParametriKartice p;
        // The module name is passed on even when empty, without the "Prodaja" the other branches
        // put in its place.
        p.modul = FModul;
        p.od = od;
        p.do_ = do_;
        p.djelatnikID = odabrano(cmbDjelatnik);
        // Keeps everything after the first " - ", so "12 - Naziv - dio" gives "Naziv - dio". With
        // "Svi" chosen the text is already empty and stays so.
        p.djelatnik = tekstIzbora(cmbDjelatnik).section(QStringLiteral(" - "), 1);
        p.samoUkupno = cbSamoUkupno->isChecked();
        PrikaziKarticu(this, conn, p);
        break;
    }
    case VrstaIzvjestaja::Lot: {
        ParametriLot p;
        p.modul = FModul.isEmpty() ? QStringLiteral("Prodaja") : FModul;
        p.radnaOrganizacijaID = ro;
        p.od = od;
        p.do_ = do_;
        p.poslovnaJedinicaID = obveznaJedinica_.isEmpty() ? odabrano(cmbPoslovnaJedinica) : obveznaJedinica_;
        p.poslovnaJedinica = tekstIzbora(cmbPoslovnaJedinica);
        p.klasifikatorOd = odabrano(cmbKlasifikatorOd);
        p.klasifikatorDo = odabrano(cmbKlasifikatorDo);
        if (p.klasifikatorOd.isEmpty() != p.klasifikatorDo.isEmpty()) {
            ShowMessage(QStringLiteral("Nije izabran klasifikator."));
            return;
        }
        // Removes the code from the label: "10 Boje i lakovi" gives "Boje i lakovi". A classifier
        // without a name gives an empty string.
        p.klasifikatorOdNaziv = tekstIzbora(cmbKlasifikatorOd).section(QLatin1Char(' '), 1);
        p.klasifikatorDoNaziv = tekstIzbora(cmbKlasifikatorDo).section(QLatin1Char(' '), 1);
        // Pairs the boxes with VrsteRobe() by position; the size check keeps a box without a
        // counterpart from reading past the end and gives it the "unmarked" kind. With no box
        // ticked the list stays empty.
        for (std::size_t i = 0; i < cbVrsteRobe.size(); ++i)
            if (cbVrsteRobe[i]->isChecked())
                p.vrste << (static_cast<qsizetype>(i) < VrsteRobe().size() ? VrsteRobe()[static_cast<int>(i)]
                                                                           : QStringLiteral("Neoznaceno"));
        // The query text is built from p, so this has to come after all its fields are filled; the
        // report below then gets the same parameters.
        prikazUpita->Prikazi(UpitLot(p));
        PrikaziLot(this, conn, p);
        break;
    }
    case VrstaIzvjestaja::PromjenaCijena: {
        ParametriPromjeneCijena p;
        p.modul = FModul.isEmpty() ? QStringLiteral("Prodaja") : FModul;
        p.radnaOrganizacijaID = ro;
        p.od = od;
        p.do_ = do_;
        p.poslovnaJedinicaID = odabrano(cmbPoslovnaJedinica);
        p.poslovnaJedinica = tekstIzbora(cmbPoslovnaJedinica);
        if (!obveznaJedinica_.isEmpty()) {
            p.poslovnaJedinicaID = obveznaJedinica_;
            // In a narrowed list the unit is the last row, after the blank one, so its name is
            // found there without depending on the selection. If the unit was not in the list, the
            // last row is the blank one and the name is empty, while the key still limits the
            // report.
            p.poslovnaJedinica = cmbPoslovnaJedinica->itemText(cmbPoslovnaJedinica->count() - 1);
        }
        p.robaID = odabrano(cmbRoba);
        p.klasifikatorOd = odabrano(cmbKlasifikatorOd);
        p.klasifikatorDo = odabrano(cmbKlasifikatorDo);
        // The same rule of both ends or neither as in the other reports, checked before the chart
        // type is read and the report starts.
        if (p.klasifikatorOd.isEmpty() != p.klasifikatorDo.isEmpty()) {
            ShowMessage(QStringLiteral("Nije izabran klasifikator."));
            return;
        }
        p.vrstaGrafikona = cmbVrstaGrafikona->currentIndex();
        PrikaziPromjeneCijena(this, conn, p);
        break;
    }
    }
}

} // namespace sales::izvjestaji
