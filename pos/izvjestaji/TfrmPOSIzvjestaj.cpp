/*
 * Provides one window that serves many POS reports, shaped by the OpisPOSIzvjestaja it is given.
 * The constructor builds the controls whose group bits are set, FormShow fills their lists from
 * the database and sets the starting choices, and Parametri gathers everything into a
 * ParametriPOS. btnPrikaziClick checks those values by the kind of report and passes them to
 * PrikaziPOSIzvjestaj. A control the report does not use stays a null pointer, and the later
 * methods test for that instead of looking at the group bits again.
 */
#include "pos/izvjestaji/TfrmPOSIzvjestaj.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/ObrazacEKOPG.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"
#include "pos/izvjestaji/ProdajaPoPartnerima.h"
#include "pos/izvjestaji/RacuniSIznosimaStavki.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pos::izvjestaji {

using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// The combo box is created empty; napuni or the constructor adds its entries later. The window w
// owns it, so the returned pointer must not be deleted by the caller.
QComboBox* izborPOS(QFormLayout* f, QWidget* w, const char* ime, const QString& natpis) {
    auto* c = new QComboBox(w);
    c->setObjectName(QString::fromLatin1(ime));
    f->addRow(natpis, c);
    return c;
}

// Entry 0 is the "all" or blank entry that napuni puts first, so it counts as no choice, just like
// an empty list (-1) or a control this report does not have. Parametri can therefore call this for
// any combo box without testing it.
Izbor izabrano(const QComboBox* c) {
    if (!c || c->currentIndex() <= 0)
        return {};
    return {c->currentData().toString(), c->currentText()};
}

// The empty row label puts the box in the field column, in line with the edits above it.
QCheckBox* kvacica(QFormLayout* f, QWidget* w, const char* ime, const QString& natpis, bool ukljucen) {
    auto* c = new QCheckBox(natpis, w);
    c->setObjectName(QString::fromLatin1(ime));
    c->setChecked(ukljucen);
    f->addRow(QString(), c);
    return c;
}

// Needs the main connection in place, as the period is looked up through it.
QPair<QDate, QDate> razdobljeKnjizenjaPOS() {
    return funkcije::RazdobljeKnjizenja(*framework::shellHooks().connMain);
}

// The workstation's till, its business unit and its initial goods item, where set.
struct PocetnoPOS {
    QString blagajnaID, jedinicaID, inicijalnaRobaID;
};

// Without a till set for the workstation all three fields stay empty. If the till is set but has
// no record, its configured ID is still returned, with no unit and no goods item.
PocetnoPOS pocetnoPOS(ado::TADOConnection& conn) {
    PocetnoPOS r;
    r.blagajnaID = prodaja::uslugeProdaje().DajStanjeGlavnogProzora().kontekst.DefaultPOSBlagajnaID;
    if (r.blagajnaID.isEmpty())
        return r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT b.ID AS BlagajnaID, b.PoslovnaJedinicaID AS JedinicaID, "
                                 "b.InicijalnaRobaID AS RobaID FROM "
                                 "POSBlagajnaBlagajne b WHERE b.ID = ") +
                  KljucSql(r.blagajnaID));
    q.Open();
    if (!q.Eof()) {
        r.jedinicaID = q.FieldByName(QStringLiteral("JedinicaID")).AsString();
        r.inicijalnaRobaID = q.FieldByName(QStringLiteral("RobaID")).AsString();
        r.blagajnaID = q.FieldByName(QStringLiteral("BlagajnaID")).AsString(); // as the lists show keys
    }
    return r;
}

} // namespace

// Some groups need another one beside them, because their handlers use its control without a test:
// gNacinPartnera needs gPartner, gOpcijeKartice needs gRoba, and gObrazac needs gBlagajna. No list
// is read from the database here; that waits for FormShow.
TfrmPOSIzvjestaj::TfrmPOSIzvjestaj(QWidget* owner, const QString& modul, const OpisPOSIzvjestaja& opis)
    : TfrmInheritForm(owner), FModul(modul.isEmpty() ? QStringLiteral("POS blagajna") : modul), Opis(opis) {
    // Drops the leading "T" of the class name, so "TfrmPOSIspisKarticaRobe" gives the object name
    // "frmPOSIspisKarticaRobe".
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    const QString naslov = QString::fromUtf8(opis.naslov);
    // The item card and the analysis by documents carry their module in front of the caption.
    const bool sModulom = QByteArray(opis.klasa) == "TfrmPOSIspisKarticaRobe" ||
                          QByteArray(opis.klasa) == "TfrmPOSIspisAnalizaProdajePoDokumentima";
    SetCaption(sModulom ? FModul + QStringLiteral(" - ") + naslov : naslov);
    const unsigned g = opis.grupe;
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
    // The letter does three jobs: it is the button's caption, the end of its object name, and the
    // code DatumGumb passes on to get the period.
    static const std::pair<char, const char*> hintovi[] = {
        {'D', "Današnji datum"},       {'J', "Jučerašnji datum"}, {'G', "Cijela godina knjiženja"},
        {'T', "Cijela tekuća godina"}, {'P', "Prošla godina"},    {'M', "Prošli mjesec"}};
    for (const auto& [slovo, hint] : hintovi) {
        auto* b = new QPushButton(QString(QLatin1Char(slovo)), datumi);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(slovo));
        b->setToolTip(QString::fromUtf8(hint));
        // In a dialog an auto-default button can be pressed by Enter, which here would replace the
        // dates just typed.
        b->setAutoDefault(false);
        d->addWidget(b);
        // A plain copy is captured because a lambda cannot capture a structured binding before
        // C++20.
        const char s = slovo;
        On(b, &QPushButton::clicked, this, [this, s] { DatumGumb(s); });
    }
    f->addRow((g & gDjelatnikBezOznake) ? QStringLiteral("Datum izdavanja računa:")
                                        : QStringLiteral("Datum knjiženja:"),
              datumi);
    if (g & gIzradjen)
        cbIzradjen =
            kvacica(f, this, "cbIzradjen", QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), true);
    // Leaving "Od datuma:" after typing in it copies it into "Do datuma:" unless it is 1 January of
    // this year; leaving it untouched (straight on to "Prikaži") keeps the period shown.
    if (!(g & (gNacinLimita | gNacinPartnera)) &&
        QByteArray(opis.klasa) != "TfrmPOSIspisAnalizaProdajePoDokumentima") {
        // textEdited reports the user's typing and not text set by code, so filling the edit with
        // setText does not arm the copying.
        On(dtpOdDatuma, &QLineEdit::textEdited, this, [this] { odDatumaUpisan = true; });
        On(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
            if (!odDatumaUpisan)
                return;
            // Cleared before anything else, so each round of typing is copied once and a later
            // visit to the field without typing leaves "Do datuma:" alone.
            odDatumaUpisan = false;
            const QDate od = dtpOdDatuma->Date().toDate();
            // Typing 15 March as the start makes the period that single day. Typing 1 January of
            // this year keeps the end date, which leaves a period from the start of the year. An
            // unreadable date is not copied.
            if (od.isValid() && od != QDate(QDate::currentDate().year(), 1, 1))
                dtpDoDatuma->SetDate(od);
        });
    }
    if (g & gObrazac) {
        f->addRow(new QLabel(QStringLiteral("<b>Izvještajni period:</b>"), this));
        cmbMjesec = izborPOS(f, this, "cmbMjesec", QStringLiteral("Mjesec:"));
        cmbGodina = izborPOS(f, this, "cmbGodina", QStringLiteral("Godina:"));
        for (int m = 1; m <= 12; ++m)
            cmbMjesec->addItem(QString::number(m));
        const int godina = QDate::currentDate().year();
        // Seven years are listed, from five back to one ahead, so the current year always has
        // index 5; FormShow selects it by that number. In 2030 the list would run from 2025 to
        // 2031.
        for (int y = godina - 5; y <= godina + 1; ++y)
            cmbGodina->addItem(QString::number(y));
        // The year is worked out from the list index with the same godina that filled the list, so
        // the two still agree if the window stays open past New Year. An invalid month result
        // leaves both dates as they are.
        const auto promjenaDatuma = [this, godina] {
            const auto r =
                MjesecObrasca(cmbMjesec->currentIndex() + 1, godina - 5 + cmbGodina->currentIndex());
            if (r.first.isValid()) {
                dtpOdDatuma->SetDate(r.first);
                dtpDoDatuma->SetDate(r.second);
            }
        };
        // activated fires for a choice by the user but not for setCurrentIndex, so FormShow can
        // preset month and year without the dates being overwritten here.
        On(cmbMjesec, &QComboBox::activated, this, promjenaDatuma);
        On(cmbGodina, &QComboBox::activated, this, promjenaDatuma);
    }
    if (g & gKartica)
        cmbKartica = izborPOS(f, this, "cmbKartica", QStringLiteral("Kartice:"));
    if (g & gDokument)
        cmbDokument = izborPOS(f, this, "cmbDokument", QStringLiteral("Dokument:"));
    if (g & gRoba)
        cmbRoba = izborPOS(f, this, "cmbRoba",
                           (g & gObrazac) ? QStringLiteral("Artikal / roba:") : QStringLiteral("Roba:"));
    // Both unit groups use the same combo box. They differ later: FormShow gives the obligatory
    // one a blank first entry instead of "Sve", and btnPrikaziClick does not run without a choice.
    if (g & (gJedinica | gJedinicaObvezna))
        cmbPoslovnaJedinica = izborPOS(f, this, "cmbPoslovnaJedinica", QStringLiteral("Poslovna jedinica:"));
    if (g & gBlagajna)
        cmbBlagajna = izborPOS(f, this, "cmbBlagajna", QStringLiteral("POS blagajna:"));
    if (g & gDjelatnik)
        cmbDjelatnik = izborPOS(f, this, "cmbDjelatnik", QStringLiteral("Djelatnik:"));
    if (g & gSmjena)
        cmbSmjena = izborPOS(f, this, "cmbSmjena", QStringLiteral("Smjena:"));
    if (g & gPartner)
        cmbPartner = izborPOS(f, this, "cmbPartner", QStringLiteral("Poslovni partner:"));
    if (g & gNacinPartnera) {
        cmbKontaktPartnera =
            izborPOS(f, this, "cmbKontaktPartnera", QStringLiteral("Poslovna jedinica kupca:"));
        cbPoJedinicamaKupaca = kvacica(f, this, "cbPoJedinicamaKupaca",
                                       QStringLiteral("Analiza po poslovnim jedinicama kupaca"), false);
        // Switching the analysis by units on or off takes back a single unit chosen earlier, so
        // the two settings do not carry over into each other.
        On(cbPoJedinicamaKupaca, &QCheckBox::toggled, this,
           [this] { cmbKontaktPartnera->setCurrentIndex(0); });
        // The buyer's units follow the chosen buyer, and refilling the list also drops a unit that
        // belonged to the previous one. The signal fires as well when FormShow loads the buyers,
        // which gives the units list its blank entry at the start.
        On(cmbPartner, &QComboBox::currentIndexChanged, this, [this] {
            const Izbor p = izabrano(cmbPartner);
            napuni(cmbKontaktPartnera, QString(),
                   QStringLiteral("SELECT ID, OrganizacijskaJedinica FROM PoslovniPartneriKontakti WHERE "
                                  "PoslovniPartnerID = ") +
                       KljucSql(p.jedan() ? p.id : QStringLiteral("00000000-0000-0000-0000-000000000000")) +
                       QStringLiteral(" ORDER BY OrganizacijskaJedinica"));
        });
        f->addRow(new QLabel(QStringLiteral("<b>Načini plaćanja za analizu:</b>"), this));
        // The six boxes share one object name and are told apart by their array index, which must
        // follow the order of NaziviPlacanja and of the payment constants that Parametri uses.
        for (int i = 0; i < BrojPlacanja; ++i)
            cbPlacanja[i] = kvacica(f, this, "cbPlacanje", NaziviPlacanja()[i], true);
        cmbKarticaPlacanja = izborPOS(f, this, "cmbKarticaPlacanja", QStringLiteral("Kartica:"));
        cmbDokumentPlacanja = izborPOS(f, this, "cmbDokumentPlacanja", QStringLiteral("Dokument:"));
    }
    if (g & (gNacinPartnera | gNacinLimita)) {
        // Parametri casts the chosen index straight to NacinPrikaza, so the entries have to stand
        // in the order of that enumeration. The third one is added last, which leaves the first
        // two with the same index in both groups.
        cmbNacinPrikaza = izborPOS(f, this, "cmbNacinPrikaza", QStringLiteral("Način prikaza:"));
        cmbNacinPrikaza->addItems({QStringLiteral("Ukupno za poslovnog partnera"),
                                   QStringLiteral("Po računima poslovnog partnera")});
        if (g & gNacinPartnera)
            cmbNacinPrikaza->addItem(QStringLiteral("Prikaži sve račune (i one bez poslovnog partnera)"));
    }
    if (g & gUvjeti) {
        static const char* const natpisi[] = {"Izlazna količina iz stavki", "Izlazna cijena iz stavki",
                                              "Izlazni iznos iz stavki", "Iznos računa iz zaglavlja"};
        // Row i becomes p.uvjeti[i], and the query picks the column by the same index, so the
        // captions must keep this order.
        for (int i = 0; i < 4; ++i) {
            auto* red = new QWidget(this);
            auto* l = new QHBoxLayout(red);
            l->setContentsMargins(0, 0, 0, 0);
            cbUvjeti[i] = new QCheckBox(QString::fromUtf8(natpisi[i]), red);
            cmbOperacije[i] = new QComboBox(red);
            // The entry's text itself is used as the SQL operator, and DozvoljenaOperacija accepts
            // these same six strings. An entry missing there would leave its condition out of the
            // report.
            cmbOperacije[i]->addItems({QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("="),
                                       QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>")});
            // Index 2 is "=", so an untouched row reads "= 0"; it has no effect until its box is
            // ticked.
            cmbOperacije[i]->setCurrentIndex(2);
            edtVrijednosti[i] = new QLineEdit(QStringLiteral("0"), red);
            edtVrijednosti[i]->setAlignment(Qt::AlignRight);
            l->addWidget(cbUvjeti[i]);
            l->addWidget(cmbOperacije[i]);
            l->addWidget(edtVrijednosti[i]);
            f->addRow(i == 0 ? QStringLiteral("Uvjeti za ispis:") : QString(), red);
        }
        auto* pomoc = new QPushButton(QStringLiteral("?"), this);
        pomoc->setAutoDefault(false);
        f->addRow(QString(), pomoc);
        On(pomoc, &QPushButton::clicked, this, [] {
            ShowMessage(
                QStringLiteral("Uvjeti za ispis\n") + QString(47, QLatin1Char('-')) +
                QStringLiteral(
                    "\n- Na storniranim računima su Izlazna količina\n   i Izlazni iznos u minusu.\n- Svi "
                    "čekirani uvjeti vežu se operatorom AND."));
        });
    }
    if (g & gOpcijeKartice) {
        // The loop goes over the addresses of the members, so that the new edit is stored in the
        // member itself and not in a copy of its null pointer.
        for (auto [edit, natpis] :
             {std::pair{&edtOznakaRobe, "Oznaka:"}, std::pair{&edtKataloskaOznaka, "Kat. oznaka:"},
              std::pair{&edtBarKod, "Bar kod:"}}) {
            *edit = new QLineEdit(this);
            f->addRow(QString::fromUtf8(natpis), *edit);
            // The handler needs to know which edit was left. It captures this copy of the pointer,
            // as the loop variable is gone by the time it runs.
            QLineEdit* e = *edit;
            On(e, &QLineEdit::editingFinished, this, [this, e] { PodesiIzborRobe(e); });
        }
        f->addRow(new QLabel(QStringLiteral("<b>Ostale mogućnosti:</b>"), this));
        cbOpisi =
            kvacica(f, this, "cbOpisi", QStringLiteral("Ispiši opise dokumenata (opis1...opis5)"), false);
        cbOIBIAdresa =
            kvacica(f, this, "cbOIBIAdresa", QStringLiteral("Ispiši OIB i adresu poslovnog partnera"), true);
        cbSerijski = kvacica(f, this, "cbSerijski", QStringLiteral("Ispiši serijske brojeve"), true);
    }
    if (g & gObrazac) {
        f->addRow(new QLabel(QStringLiteral("<b>Mogućnosti prikaza:</b>"), this));
        cbIzradjen = kvacica(f, this, "cbIzradjen", QStringLiteral("Prikaži datum i vrijeme izrade"), true);
        cbNazivRobe = kvacica(f, this, "cbNazivRobe", QStringLiteral("Prikaži naziv izabrane robe"), true);
        cbPoSmjenama = kvacica(f, this, "cbPoSmjenama", QStringLiteral("Ispis po smjenama"), false);
        cbPoDanima = kvacica(f, this, "cbPoDanima", QStringLiteral("Ispis po danima"), false);
        cbEKOPG = kvacica(f, this, "cbEKOPG", QStringLiteral("Obrazac EKO-PG"), true);
        cbPlaviDizel = kvacica(f, this, "cbPlaviDizel", QStringLiteral("Obrazac PLAVI DIZEL"), false);
        cbIzProdaje =
            kvacica(f, this, "cbIzProdaje", QStringLiteral("Dohvati podatke iz modula prodaja"), false);
        // Data from the sales module is not tied to a till, so the choice is locked while the box
        // is ticked. The combo box keeps its value, and Parametri clears the till on its own.
        On(cbIzProdaje, &QCheckBox::toggled, this,
           [this] { cmbBlagajna->setEnabled(!cbIzProdaje->isChecked()); });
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
    // The analysis by receipts and partners: a double click on the bottom panel arms its
    // diagnostic switch.
    if (g & gNacinPartnera)
        prikazUpita = new framework::PrikazUpita(pnlBottom, true);
    // The click goes through a lambda, so the handler is called without the signal's checked
    // argument.
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// The query must return the key in column 0 and the text to show in column 1. The first entry has
// an empty key in either case, which is what lets izabrano treat index 0 as no choice. A null
// combo box is skipped, so FormShow can call this for controls the report does not have.
void TfrmPOSIzvjestaj::napuni(QComboBox* c, const QString& sve, const QString& sql) {
    if (!c)
        return;
    c->clear();
    if (!sve.isNull())
        c->addItem(sve, QString());
    else
        c->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
}

// Runs in a fixed order: lists first, then the workstation's own till, unit and goods, then any
// limit to one unit, and the dates last. Each presetting searches a filled list, so none can be
// moved ahead of the loading. Showing the window again reloads the lists and resets the choices.
void TfrmPOSIzvjestaj::FormShow() {
    TfrmInheritForm::FormShow();
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    const QString roUuid =
        KljucSql(ro.isEmpty() ? QStringLiteral("00000000-0000-0000-0000-000000000000") : ro);
    const bool obvezna = Opis.grupe & gJedinicaObvezna;
    napuni(cmbPoslovnaJedinica, obvezna ? QString() : QStringLiteral("Sve"),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
               roUuid + QStringLiteral(" ORDER BY Naziv"));
    // The form report prints for one till, so its list starts with a blank entry; the other
    // reports may take all tills.
    napuni(cmbBlagajna, (Opis.grupe & gObrazac) ? QString() : QStringLiteral("Sve"),
           QStringLiteral("SELECT ID, Oznaka || ' - ' || isnull(Naziv, '') FROM POSBlagajnaBlagajne WHERE "
                          "RadnaOrganizacijaID = ") +
               roUuid + QStringLiteral(" ORDER BY Oznaka, Naziv"));
    // The group decides both the text and the content: with gDjelatnikBezOznake all employees are
    // listed by name, otherwise just those who have a code, with the code in front.
    napuni(
        cmbDjelatnik, QStringLiteral("Svi"),
        (Opis.grupe & gDjelatnikBezOznake)
            ? QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDjelatnici ORDER BY Naziv")
            : QStringLiteral(
                  "SELECT ID, Oznaka || ' - ' || isnull(Naziv, '') FROM FakturiranjeDjelatnici WHERE Oznaka "
                  "IS NOT NULL ORDER BY Naziv"));
    napuni(cmbSmjena, QStringLiteral("Sve"),
           QStringLiteral(
               "SELECT ID, Oznaka || ' - ' || isnull(Naziv, '') FROM POSBlagajnaSmjene ORDER BY Oznaka"));
    // Loading the buyers changes the current index and so runs the handler set in the constructor,
    // which reads the units list as well.
    napuni(cmbPartner, QStringLiteral("Svi"),
           QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    napuni(cmbRoba, (Opis.grupe & gObrazac) ? QString() : QStringLiteral("Sva"),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv"));
    napuni(cmbKartica, QStringLiteral("Sve"),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKartice ORDER BY Naziv"));
    napuni(cmbKarticaPlacanja, QString(),
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKartice ORDER BY Naziv"));
    napuni(cmbDokumentPlacanja, QString(),
           QStringLiteral(
               "SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE (Izlazni = 1 OR Naziv = 'Ponude') AND "
               "PrikazUPOSBlagajni = 1"));
    // Opis.dokumenti is pasted in as an SQL condition on d and k. It has to be a complete
    // condition when the report has this list, since ORDER BY follows it directly.
    if (cmbDokument)
        napuni(cmbDokument,
               (Opis.grupe & gUvjeti) || QByteArray(Opis.klasa) == "TfrmPOSIspisAnalizaProdajePoDokumentima"
                   ? QStringLiteral("Izlazni")
                   : QStringLiteral("Sve"),
               QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                              "FakturiranjeKlaseDokumenata k ON k.ID "
                              "= d.KlasaID WHERE ") +
                   QString::fromUtf8(Opis.dokumenti) + QStringLiteral(" ORDER BY d.Naziv"));
    // The workstation's till and its unit are chosen first where the report takes them.
    const PocetnoPOS s = pocetnoPOS(*framework::shellHooks().connMain);
    // Without a till on the workstation the first real one, at index 1, is taken. MatchFixedString
    // compares without regard to case, so keys written in different case still match. Index 0 and
    // "not found" (-1) both fail the test below and leave the blank entry.
    if (cmbBlagajna && (Opis.grupe & gObrazac)) {
        const int i = s.blagajnaID.isEmpty()
                          ? (cmbBlagajna->count() > 1 ? 1 : -1)
                          : cmbBlagajna->findData(s.blagajnaID, Qt::UserRole, Qt::MatchFixedString);
        if (i > 0)
            cmbBlagajna->setCurrentIndex(i);
    }
    // The report on cancelled receipts and the one with conditions start on all units even when
    // the workstation has its own.
    if (cmbPoslovnaJedinica && !s.jedinicaID.isEmpty() &&
        QByteArray(Opis.klasa) != "TfrmPOSIspisStorniranihRacuna" && !(Opis.grupe & gUvjeti)) {
        const int i = cmbPoslovnaJedinica->findData(s.jedinicaID, Qt::UserRole, Qt::MatchFixedString);
        if (i > 0)
            cmbPoslovnaJedinica->setCurrentIndex(i);
    }
    // A remote workstation bound to one unit reports on that unit alone: "Sve" and the other units
    // go, the unit stands first (nothing to choose when the entity does not have it).
    if (cmbPoslovnaJedinica) {
        const funkcije::PravilaRadneStanice pravila =
            funkcije::PravilaOveRadneStanice(*framework::shellHooks().connMain, ro);
        if (!pravila.IUDPoslovnaJedinicaID.isEmpty() && !pravila.UvidUOstalePoslovneJedinice) {
            obveznaJedinica_ = pravila.IUDPoslovnaJedinicaID;
            // Keys may come with or without braces and in either case, so both sides are brought
            // to one form before they are compared.
            const auto kljuc = [](QString id) { return id.remove('{').remove('}').toLower(); };
            // Goes from the end because removing an entry moves the later ones down; going
            // forwards would skip the entry after each one removed. "Sve" has an empty key, so it
            // is removed as well.
            for (int i = cmbPoslovnaJedinica->count() - 1; i >= 0; --i)
                if (kljuc(cmbPoslovnaJedinica->itemData(i).toString()) != kljuc(obveznaJedinica_))
                    cmbPoslovnaJedinica->removeItem(i);
            // The blank entry keeps the unit off index 0. There izabrano would take it for no
            // choice, and the unit's name would not reach the report.
            cmbPoslovnaJedinica->insertItem(0, QString(), QString());
            // Qt::UserRole - 1 is the role under which the standard item model keeps an item's
            // flags; setting it to 0 disables the blank entry, so the user cannot pick it.
            cmbPoslovnaJedinica->setItemData(0, 0, Qt::UserRole - 1);
            cmbPoslovnaJedinica->setCurrentIndex(cmbPoslovnaJedinica->count() > 1 ? 1 : 0);
        }
    }
    if (cmbRoba && (Opis.grupe & gObrazac) && !s.inicijalnaRobaID.isEmpty()) {
        const int i = cmbRoba->findData(s.inicijalnaRobaID, Qt::UserRole, Qt::MatchFixedString);
        if (i > 0)
            cmbRoba->setCurrentIndex(i);
    }
    const QDate danas = QDate::currentDate();
    // The usual period is from the first of this month to today; the two reports below replace it
    // with a longer one.
    QPair<QDate, QDate> p{QDate(danas.year(), danas.month(), 1), danas};
    if (QByteArray(Opis.klasa) == "TfrmPOSIspisKarticaRobe")
        p = {QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)};
    else if (QByteArray(Opis.klasa) == "TfrmPOSIspisAnalizaProdajePoDokumentima") {
        // Each end of the bookkeeping period is checked by itself, so a missing start falls back
        // to 1 January and a missing end to 31 December without affecting the other.
        const auto k = razdobljeKnjizenjaPOS();
        p = {k.first.isValid() ? k.first : QDate(danas.year(), 1, 1),
             k.second.isValid() ? k.second : QDate(danas.year(), 12, 31)};
    }
    if (cmbMjesec) {
        cmbMjesec->setCurrentIndex(danas.month() - 1);
        // Index 5 is the current year, as the list begins five years back.
        cmbGodina->setCurrentIndex(5);
    }
    dtpOdDatuma->SetDate(p.first);
    dtpDoDatuma->SetDate(p.second);
}

// Finds the goods by the code just typed and shows them in the list. An empty edit changes
// nothing, so passing through the fields with Tab keeps the goods already chosen.
void TfrmPOSIzvjestaj::PodesiIzborRobe(QLineEdit* polje) {
    if (polje->text().trimmed().isEmpty())
        return;
    // Only one of the three codes may stay filled, because Parametri takes the first filled one in
    // its own order and could otherwise pick an older entry over the new one.
    for (QLineEdit* e : {edtOznakaRobe, edtKataloskaOznaka, edtBarKod})
        if (e != polje) {
            const QSignalBlocker b(e);
            e->clear();
        }
    // The column name comes from these three fixed texts, while the typed value is bound as :v and
    // never becomes part of the SQL.
    const QString stupac = polje == edtOznakaRobe        ? QStringLiteral("Oznaka")
                           : polje == edtKataloskaOznaka ? QStringLiteral("KataloskaOznaka")
                                                         : QStringLiteral("BarCode");
    // When several goods share a code, the first by name is taken.
    const QString id =
        framework::Skalar(
            *framework::shellHooks().connMain,
            QStringLiteral("SELECT ID FROM FakturiranjeRoba WHERE %1 = :v ORDER BY Naziv LIMIT 1")
                .arg(stupac),
            {{QStringLiteral("v"), polje->text().trimmed()}})
            .toString();
    // With no match the list goes back to entry 0, yet the typed code stays in its edit and
    // Parametri still passes it on. Signals are blocked so that this change does not count as the
    // user's choice.
    const QSignalBlocker b(cmbRoba);
    cmbRoba->setCurrentIndex(std::max(0, cmbRoba->findData(id, Qt::UserRole, Qt::MatchFixedString)));
}

// The bookkeeping period is read anew at each click, so a change of it is picked up while the
// window is open.
void TfrmPOSIzvjestaj::DatumGumb(char gumb) {
    const auto d = funkcije::DatumiGumba(gumb, QDate::currentDate(), razdobljeKnjizenjaPOS());
    dtpOdDatuma->SetDate(d.first);
    dtpDoDatuma->SetDate(d.second);
}

// Takes a snapshot of the window and changes nothing in it. Dates are copied as they are, valid or
// not, so the caller has to check them before it runs a query.
ParametriPOS TfrmPOSIzvjestaj::Parametri() const {
    ParametriPOS p;
    p.modul = FModul;
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.od = dtpOdDatuma->Date().toDate();
    p.do_ = dtpDoDatuma->Date().toDate();
    p.sada = QDateTime::currentDateTime();
    p.jedinica = izabrano(cmbPoslovnaJedinica);
    // Holds the limit to one unit even when that unit is missing from the list and nothing could
    // be chosen. Its name stays empty in that case.
    if (!obveznaJedinica_.isEmpty() && p.jedinica.id.isEmpty())
        p.jedinica.id = obveznaJedinica_;
    p.blagajna = izabrano(cmbBlagajna);
    p.djelatnik = izabrano(cmbDjelatnik);
    p.smjena = izabrano(cmbSmjena);
    p.partner = izabrano(cmbPartner);
    p.roba = izabrano(cmbRoba);
    p.kartica = izabrano(cmbKartica);
    p.dokument = izabrano(cmbDokument);
    // The chosen name is set first as the fallback; a filled code edit below replaces it.
    if (p.roba.jedan()) {
        p.robaPolje = QStringLiteral("Naziv");
        p.robaVrijednost = p.roba.naziv;
    }
    // The item card takes the goods by the first filled field: catalogue code, code, bar code, name.
    for (auto [edit, stupac] : {std::pair{edtKataloskaOznaka, "KataloskaOznaka"},
                                std::pair{edtOznakaRobe, "Oznaka"}, std::pair{edtBarKod, "BarCode"}})
        if (edit && !edit->text().trimmed().isEmpty()) {
            p.robaPolje = QLatin1String(stupac);
            p.robaVrijednost = edit->text().trimmed();
            break;
        }
    // The place is not in the list, so it is read separately, and just when one partner is chosen.
    if (p.partner.jedan())
        p.partnerMjesto =
            framework::Skalar(*framework::shellHooks().connMain,
                              QStringLiteral("SELECT Mjesto FROM PoslovniPartneri WHERE ID = :id"),
                              {{QStringLiteral("id"), p.partner.id}})
                .toString();
    if (cbIzradjen)
        p.izradjen = cbIzradjen->isChecked();
    if (cmbNacinPrikaza)
        p.nacin = static_cast<NacinPrikaza>(cmbNacinPrikaza->currentIndex());
    // This box is built together with the payment boxes and their lists, so testing it covers the
    // whole group.
    if (cbPoJedinicamaKupaca) {
        p.poJedinicamaKupaca = cbPoJedinicamaKupaca->isChecked();
        p.kontaktPartnera = izabrano(cmbKontaktPartnera);
        for (int i = 0; i < BrojPlacanja; ++i)
            p.placanja[i] = cbPlacanja[i]->isChecked();
        // A card or document chosen in the list counts only while its payment kind is ticked;
        // otherwise a choice left there would narrow a kind the user has switched off.
        if (p.placanja[Kartice])
            p.kartica = izabrano(cmbKarticaPlacanja);
        if (p.placanja[Dokument])
            p.dokumentPlacanja = izabrano(cmbDokumentPlacanja);
    }
    // The value is passed on as typed; ProcitajVrijednostUvjeta turns it into a number where the
    // query and the heading are made.
    for (int i = 0; i < 4; ++i)
        if (cbUvjeti[i])
            p.uvjeti[i] = {cbUvjeti[i]->isChecked(), cmbOperacije[i]->currentText(),
                           edtVrijednosti[i]->text()};
    // The three boxes of the item card are built together, so one test is enough.
    if (cbOpisi) {
        p.opisiDokumenata = cbOpisi->isChecked();
        p.oibIAdresa = cbOIBIAdresa->isChecked();
        p.serijskiBrojevi = cbSerijski->isChecked();
    }
    // Again one box stands for all those of the form report.
    if (cbEKOPG) {
        p.ekoPG = cbEKOPG->isChecked();
        p.plaviDizel = cbPlaviDizel->isChecked();
        p.poDanima = cbPoDanima->isChecked();
        p.poSmjenama = cbPoSmjenama->isChecked();
        p.izProdaje = cbIzProdaje->isChecked();
        p.nazivRobe = cbNazivRobe->isChecked();
        // The disabled list still holds its choice, so the till has to be cleared here or it would
        // go on limiting the data.
        if (p.izProdaje)
            p.blagajna = {};
    }
    return p;
}

// The checks come in three branches: sales by partner, the form report, and the rest. The first
// two collect their reasons and show them in one message, while the last stops at the first
// condition not met. An early return leaves the window open with its choices intact.
void TfrmPOSIzvjestaj::btnPrikaziClick() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const bool datumi = shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma);
    // Read before the dates are known to be good, because the checks that list reasons work on
    // these values and take the result for the dates separately.
    ParametriPOS p = Parametri();
    if (Opis.grupe & gNacinPartnera) {
        IzboriPartnera i;
        i.datumiIspravni = datumi;
        i.sviPartneri = !p.partner.jedan();
        i.kontaktPartnera = p.kontaktPartnera.naziv;
        i.poJedinicamaKupaca = p.poJedinicamaKupaca;
        const QStringList razlozi = RazloziProdajePoPartnerima(i);
        // The currency check needs two valid dates, so it is skipped without them and the reasons
        // then report the problem. When it fails, the run ends before any reasons are shown.
        if (datumi && !funkcije::RazdobljeUKunama(conn, QDateTime(p.od, QTime()), QDateTime(p.do_, QTime())))
            return;
        if (!razlozi.isEmpty()) {
            ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\n\n") +
                        razlozi.join(QLatin1Char('\n')));
            return;
        }
    } else if (Opis.grupe & gObrazac) {
        const QStringList razlozi = RazloziObrascaEKOPG(p, datumi);
        if (datumi && !funkcije::RazdobljeUKunama(conn, QDateTime(p.od, QTime()), QDateTime(p.do_, QTime())))
            return;
        if (!razlozi.isEmpty()) {
            ShowMessage(razlozi.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            return;
        }
    } else {
        if (!datumi) {
            if (Opis.grupe & gNacinLimita)
                ShowMessage(QStringLiteral("Neispravan datum."));
            return;
        }
        // Just the reports marked jednaValuta are limited in this way; for the others the period
        // may be any valid one.
        if (Opis.jednaValuta &&
            !funkcije::RazdobljeUKunama(conn, QDateTime(p.od, QTime()), QDateTime(p.do_, QTime())))
            return;
        // Ends without a message when the obligatory unit has not been chosen.
        if ((Opis.grupe & gJedinicaObvezna) && !p.jedinica.jedan())
            return;
        if ((Opis.grupe & gOpcijeKartice) && p.smjena.jedan() && p.smjena.naziv.trimmed().isEmpty()) {
            ShowMessage(QStringLiteral("Nije izabrana smjena."));
            return;
        }
    }
    // Shows the user how each value was read: "1.234,50" becomes 1234,5 and text that is not a
    // number becomes 0. It comes after the checks, so a refused run leaves the edits as typed; p
    // was filled earlier and keeps the typed text.
    for (int i = 0; i < 4; ++i)
        if (edtVrijednosti[i])
            edtVrijednosti[i]->setText(ProcitajVrijednostUvjeta(edtVrijednosti[i]->text()).prikaz);
    // The pointer is set just for the analysis by partners, so the query text is not built for
    // other reports.
    if (prikazUpita)
        prikazUpita->Prikazi(UpitProdajePoPartnerima(p));
    // Keeps a second click from starting the report again while it runs. The scope guard enables
    // the button on the way out, also when the report ends with an exception.
    btnPrikazi->setEnabled(false);
    const auto kraj = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    PrikaziPOSIzvjestaj(this, conn, Opis, p);
}

} // namespace pos::izvjestaji
