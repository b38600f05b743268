/*
 * Builds and drives the entry of one received invoice, as a subclass of TfrmKnjigaPDV that
 * supplies the texts, the two pages and the rules. The constructor lays out the domestic and the
 * EU page; PoveziPravila ties changes of the amount columns to PravilaURA, which rewrites columns
 * of qMain, after which IzracunajUkupneIznose refreshes the total boxes. poljaPostotka_, filled
 * while the pages are built, tells the percentage key which rate row the focused field belongs to.
 * The flags knjigaEU and knjigaTPPO decide which page shows and which rules apply. NakonSpremanja
 * runs the optional follow-ups once the row is saved.
 */
#include "ledger/pdv/TfrmFinancijskoURA.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmFinancijskoVlastitaPotrosnja.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ledger::pdv {

namespace {

// Matched by index to StopeURA() in izgradiHR, so order and length must follow that list; a
// seventh slot there would read past this array.
const char* const kNatpisiStopaURA[] = {"25%:", "23%:", "22%:", "13%:", "10%:", "5%:"};

// Finds a slot by its mark, not its position, so one loop over 25, 10 and 5 serves both the goods
// and the services list. An unknown mark yields the first slot rather than an error, so the list
// must not be empty. The result refers into the list passed in, which has to outlive it.
const StopaKnjige& slotURAPoOznaci(const std::vector<StopaKnjige>& stope, int oznaka) {
    for (const StopaKnjige& s : stope)
        if (s.oznaka == oznaka)
            return s;
    return stope.front();
}

// Fills in the general ledger's texts and then overrides them per ledger. prefiks also names the
// table: "Financijsko" gives FinancijskoURA. Designated initializers must keep the order in which
// OpisKnjige declares its members. "Obrtnici" passes through both blocks below, so it gets the
// "Valuta" wording as well as its own titles.
OpisKnjige opisURA(const QString& prefiks) {
    OpisKnjige o{.prefiks = prefiks,
                 .vrsta = "URA",
                 .tablica = prefiks + "URA",
                 .ukupno = "UkupniIznos",
                 .brojRacuna = "BrojUlaznogRacuna",
                 .natpisBroja = "Broj ulaznog računa:",
                 .rbr = "RbrKnjigeURA",
                 .naslov = ModulKnjige(prefiks) + " - Knjiga URA",
                 .forma = "Knjiga URA",
                 .postavkaKnjige = "DefKnjigaURAID",
                 .natpisDospijeca = "Dospjeće dana i datum:",
                 .porukaRbr = "Za ovu Knjigu je generiran Redni broj i podaci o ulaznom računu su "
                              "predani putem sustava ePorezna.",
                 .naslovDodavanje = "Knjiga ulaznih računa - Dodavanje",
                 .naslovIzmjena = "Knjiga ulaznih računa - Izmjena",
                 .nemaKnjiga = "Nema niti jedne knjige URA.",
                 .brisanjeRbr = "Ne možete brisati zapis koji ima generiran Redni broj knjige URA.",
                 .pitanjeBrisanja = "Želite obrisati odabrani zapis u knjizi URA?",
                 .knjigaKonta = "Odabrana knjiga nije knjiga URA.",
                 .stranicaHR = "Knjiga ulaznih računa",
                 .stranicaEU = "Knjiga EU / Prijenos porezne obveze u tuzemstvu"};
    // The non-profit ledger's entry names its header fields after the book and asks its own
    // questions.
    if (prefiks != "Financijsko") {
        o.natpisDospijeca = "Valuta dana i datum:";
        o.natpisKnjige = "Knjiga URA:";
        o.natpisDatuma = "Datum dokumenta:";
        o.pitanjeIznosa = "Iznos računa ne odgovara.\r\nŽelite nastaviti?";
        o.pitanjeBrisanja = "Želite obrisati odabrani zapis?";
        o.dnevnikAzuriranja = true;
    }
    // The craftsmen's entries carry their module before the book.
    if (prefiks == "Obrtnici") {
        o.naslov = "Knjigovodstvo obrtnika - Ulazni računi";
        o.naslovDodavanje = "Knjigovodstvo obrtnika - Knjiga ulaznih računa - Dodavanje";
        o.naslovIzmjena = "Knjigovodstvo obrtnika - Knjiga ulaznih računa - Izmjena";
    }
    return o;
}

} // namespace

TfrmFinancijskoURA::TfrmFinancijskoURA(QWidget* owner, const QString& prefiks)
    : TfrmKnjigaPDV(owner, opisURA(prefiks)) {
    // Relies on the base constructor having built pnlVrh with a QFormLayout; the two boxes are
    // appended below the rows already there.
    auto* vrh = findChild<QWidget*>("pnlVrh");
    auto* l = qobject_cast<QFormLayout*>(vrh->layout());
    chkVlastitaPotrosnja = new QCheckBox("&Vlastita potrošnja", vrh);
    chkVlastitaPotrosnja->setObjectName("chkVlastitaPotrosnja");
    chkNalogZaPlacanje = new QCheckBox("&Nalog za plaćanje", vrh);
    chkNalogZaPlacanje->setObjectName("chkNalogZaPlacanje");
    l->addRow(chkVlastitaPotrosnja);
    l->addRow(chkNalogZaPlacanje);
    // Own consumption and payment orders follow a received invoice of the general ledger only.
    if (prefiks != "Financijsko") {
        // Hiding also switches the function off: NakonSpremanja tests isHidden() on both boxes and
        // starts no follow-up for a hidden one.
        chkVlastitaPotrosnja->hide();
        chkNalogZaPlacanje->hide();
    }
    izgradiHR();
    izgradiEU();
    // The hint beside the domestic non-deductible column, while one of its fields has the focus.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* sada) { lblPostotak->setVisible(domaciNMSO_.contains(sada)); });
}

// Columns are label, base, deductible, non-deductible, input VAT together and row total. The names
// given to Ukupno are the ones IzracunajUkupneIznose passes to PostaviUkupno, so both places must
// change together; for the mark 25 they are "Pretporez25" and "25".
void TfrmFinancijskoURA::izgradiHR() {
    auto* g = new QGridLayout(tsHR);
    const char* const naslovi[] = {"Osnovica", "Pretporez može se odbiti", "Pretporez ne može se odbiti",
                                   "Pretporez ukupno", "Iznos"};
    for (int i = 0; i < 5; ++i)
        g->addWidget(new QLabel(naslovi[i], tsHR), 0, i + 1);
    int r = 1;
    g->addWidget(new QLabel("Neoporezivo:", tsHR), r, 0);
    g->addWidget(PoljeIznosa(tsHR, "Neoporezivo"), r, 1);
    g->addWidget(Ukupno(tsHR, "Neoporezivo"), r, 5);
    ++r;
    // r runs on from the not-taxable row: with six slots the rates take rows 2 to 7, the 0 %
    // supplies row 8, the totals row 9 and the hint row 10.
    for (std::size_t i = 0; i < StopeURA().size(); ++i, ++r) {
        const StopaKnjige& s = StopeURA()[i];
        g->addWidget(new QLabel(NatpisStope(kNatpisiStopaURA[i]), tsHR), r, 0);
        g->addWidget(PoljeIznosa(tsHR, s.osnovica), r, 1);
        auto* mso = PoljeIznosa(tsHR, s.porez);
        auto* nmso = PoljeIznosa(tsHR, s.porezNe);
        g->addWidget(mso, r, 2);
        g->addWidget(nmso, r, 3);
        g->addWidget(Ukupno(tsHR, "Pretporez" + QString::number(s.oznaka)), r, 4);
        g->addWidget(Ukupno(tsHR, QString::number(s.oznaka)), r, 5);
        // Makes the field known to the percentage key, with a copy of its slot; PodijeliPostotkom
        // ignores a field that is not entered here.
        poljaPostotka_.insert(mso, {s, true});
        // The domestic 13 % row's non-deductible field keeps the split at full precision.
        poljaPostotka_.insert(nmso, {s, s.oznaka != 13});
        // Only the fields in this list bring up lblPostotak. The deductible ones and those of the
        // EU page take a percentage too, but without the hint.
        domaciNMSO_ << nmso;
    }
    g->addWidget(new QLabel("Isporuke 0%:", tsHR), r, 0);
    g->addWidget(PoljeIznosa(tsHR, "Osnovica0"), r, 1);
    g->addWidget(Ukupno(tsHR, "Isporuke0"), r, 5);
    ++r;
    g->addWidget(new QLabel("Ukupno:", tsHR), r, 0);
    g->addWidget(Ukupno(tsHR, "Osnovica"), r, 1);
    g->addWidget(Ukupno(tsHR, "MSO"), r, 2);
    g->addWidget(Ukupno(tsHR, "NMSO"), r, 3);
    g->addWidget(Ukupno(tsHR, "Pretporez"), r, 4);
    g->addWidget(Ukupno(tsHR, "HR"), r, 5);
    ++r;
    lblPostotak = new QLabel(opis_.prefiks == "Financijsko"
                                 ? "Umjesto iznosa možete upisati postotak. Npr. za 50%  upišite 50 i "
                                   "pritisnite Shift+5 "
                                 : "Umjesto iznosa možete upisati postotak. Npr: 30% (3, 0, Shift+5).",
                             tsHR);
    lblPostotak->setObjectName("lblPostotak");
    lblPostotak->setWordWrap(true);
    lblPostotak->hide();
    g->addWidget(lblPostotak, r, 0, 1, 6);
    g->setRowStretch(r + 1, 1);
}

// Called for goods with an empty sufiks and for services with "Usluge". The suffix goes into the
// names of the total boxes, so the mark 25 gives "EU25" or "EUUsluge25", the pattern
// IzracunajUkupneIznose repeats.
void TfrmFinancijskoURA::blokEU(QGroupBox* blok, const std::vector<StopaKnjige>& stope,
                                const QString& sufiks) {
    auto* g = new QGridLayout(blok);
    const char* const naslovi[] = {"Osnovica", "Pretporez može se odbiti", "Pretporez ne može se odbiti",
                                   "UKUPNO"};
    for (int i = 0; i < 4; ++i)
        g->addWidget(new QLabel(naslovi[i], blok), 0, i + 1);
    int r = 1;
    for (int oznaka : {25, 10, 5}) {
        const StopaKnjige& s = slotURAPoOznaci(stope, oznaka);
        // The slot marked 10 is shown as 13%, except for "Obrtnici", where it stays 10%. Only the
        // label differs: the columns and the names of the totals keep the mark 10.
        const bool stopa13 = oznaka == 10 && opis_.prefiks != "Obrtnici";
        g->addWidget(new QLabel(stopa13 ? "13%:" : QString::number(oznaka) + "%:", blok), r, 0);
        auto* osnovica = PoljeIznosa(blok, s.osnovica);
        auto* mso = PoljeIznosa(blok, s.porez);
        auto* nmso = PoljeIznosa(blok, s.porezNe);
        if (sufiks.isEmpty()) {
            // The goods fields share their columns with the domestic page.
            osnovica->setObjectName(osnovica->objectName() + "EU");
            mso->setObjectName(mso->objectName() + "EU");
            nmso->setObjectName(nmso->objectName() + "EU");
        }
        g->addWidget(osnovica, r, 1);
        g->addWidget(mso, r, 2);
        g->addWidget(nmso, r, 3);
        g->addWidget(Ukupno(blok, "EU" + sufiks + QString::number(oznaka)), r, 4);
        poljaPostotka_.insert(mso, {s, true});
        poljaPostotka_.insert(nmso, {s, true});
        ++r;
    }
    g->addWidget(new QLabel("Ukupno:", blok), r, 0);
    g->addWidget(Ukupno(blok, "EU" + sufiks + "Osnovica"), r, 1);
    g->addWidget(Ukupno(blok, "EU" + sufiks + "MSO"), r, 2);
    g->addWidget(Ukupno(blok, "EU" + sufiks + "NMSO"), r, 3);
}

void TfrmFinancijskoURA::izgradiEU() {
    auto* v = new QVBoxLayout(tsEU);
    gbDobra = new QGroupBox("D   O   B   R   A", tsEU);
    gbDobra->setObjectName("gbDobra");
    blokEU(gbDobra, StopeURA(), {});
    gbUsluge = new QGroupBox("U   S   L   U   G   E", tsEU);
    gbUsluge->setObjectName("gbUsluge");
    blokEU(gbUsluge, StopeURAUsluge(), "Usluge");
    v->addWidget(gbDobra);
    v->addWidget(gbUsluge);
    auto* ukupno = new QHBoxLayout;
    ukupno->addWidget(new QLabel("Ukupno:", tsEU));
    ukupno->addWidget(Ukupno(tsEU, "EU"));
    v->addLayout(ukupno);
    auto* valuta = new QGroupBox("I Z N O S   U   V A L U T I", tsEU);
    auto* g = new QGridLayout(valuta);
    g->addWidget(new QLabel("Iznos:", valuta), 0, 0);
    g->addWidget(PoljeIznosa(valuta, "IznosUValuti"), 0, 1);
    g->addWidget(new QLabel("Valuta:", valuta), 1, 0);
    // The currency box belongs to the base class and is only moved into this group; it stays the
    // same object for code that holds the pointer.
    cmbValuta->setParent(valuta);
    g->addWidget(cmbValuta, 1, 1);
    g->addWidget(new QLabel("Tečaj:", valuta), 2, 0);
    g->addWidget(PoljeIznosa(valuta, "IznosTecaja"), 2, 1);
    g->addWidget(new QLabel("Iznos u kunama:", valuta), 3, 0);
    g->addWidget(PoljeIznosa(valuta, "IznosUKunama"), 3, 1);
    v->addWidget(valuta);
    v->addStretch(1);
}

// Built anew at each call from the current flags, so a change of book takes effect with the next
// call. A copy kept across such a change would still apply the old book's rules.
PravilaURA TfrmFinancijskoURA::Pravila() const {
    PravilaURA p;
    p.knjigaEU = knjigaEU;
    p.knjigaTPPO = knjigaTPPO;
    p.NeodbitniPretporezIzvanSustava = opis_.prefiks != "Financijsko";
    p.StopaPoNazivuStupca = opis_.prefiks == "Obrtnici";
    return p;
}

// In each handler for a total or a base the rules, if active, first rewrite other columns, and the
// totals are refreshed in either case, so the boxes also follow changes made while the rules are
// held off.
void TfrmFinancijskoURA::PoveziPravila() {
    NaPromjenu("UkupniIznos", [this] {
        if (PravilaAktivna()) {
            // The order matters: Pravila() copies the book flags when it is built and
            // roUSustavuPDV is read at the call, so both must be up to date before the rule runs.
            ProcitajZastaviceKnjige();
            // Every book, EU included: the input VAT of the base written below follows the
            // entity's VAT system on the issue date, not an earlier evaluation.
            ProcijeniSustavPDV();
            Pravila().OsnovicaIzUkupnog(*qMain, DatumDokumenta(), roUSustavuPDV);
        }
        IzracunajUkupneIznose();
    });
    NaPromjenu("Neoporezivo", [this] {
        if (PravilaAktivna()) {
            ProcijeniSustavPDV();
            Pravila().OstatakNakonNeoporezivog(*qMain, DatumDokumenta(), roUSustavuPDV);
        }
        IzracunajUkupneIznose();
    });
    NaPromjenu("Osnovica0", [this] {
        if (PravilaAktivna()) {
            ProcijeniSustavPDV();
            Pravila().OstatakNakonIsporuka0(*qMain, DatumDokumenta(), roUSustavuPDV);
        }
        IzracunajUkupneIznose();
    });
    // Domestic and services slots in one list. The EU goods need no handlers of their own, because
    // they write to the domestic columns.
    std::vector<StopaKnjige> sve = StopeURA();
    sve.insert(sve.end(), StopeURAUsluge().begin(), StopeURAUsluge().end());
    for (const StopaKnjige& s : sve) {
        // The slot is captured by value because sve is gone by the time the handler runs; a
        // reference would dangle.
        NaPromjenu(s.osnovica, [this, s] {
            if (PravilaAktivna()) {
                ProcijeniSustavPDV();
                Pravila().PretporezIzOsnovice(*qMain, s, roUSustavuPDV);
            }
            IzracunajUkupneIznose();
        });
        // The VAT columns have no rule behind them: a split corrected by hand changes the totals
        // and leaves the base as it is.
        NaPromjenu(s.porez, [this] { IzracunajUkupneIznose(); });
        NaPromjenu(s.porezNe, [this] { IzracunajUkupneIznose(); });
    }
}

void TfrmFinancijskoURA::PopuniNoviRed(const StavkaKnjige& s) {
    // The credit side of the journal item becomes the invoice total; the columns listed below
    // start at zero.
    PostaviIznos(*qMain, "UkupniIznos", s.Potrazni);
    for (const char* stupac : {"Neoporezivo", "Osnovica0", "Osnovica10", "Osnovica13"})
        PostaviIznos(*qMain, stupac, {});
}

// Only a row being inserted is grossed up; doing it for a stored row would raise its total by a
// quarter at each opening. Raw 12500 stands for 1.25 with four decimals, so a net 1.000,00 becomes
// 1.250,00.
void TfrmFinancijskoURA::PriPrikazu() {
    // The journal hands over the net amount of an EU or reverse-charge invoice: the total is
    // the gross, and the base-from-total rule gives the net back as the base.
    if ((knjigaEU || knjigaTPPO) && qMain->State() == ado::dsInsert)
        PostaviIznos(*qMain, "UkupniIznos",
                     (Iznos(*qMain, "UkupniIznos") * rtl::Currency::fromRaw(12500)).roundedTo(2));
    // NakonSpremanja skips a hidden box, so saving a stored row again does not post its own
    // consumption once more.
    if (qMain->State() != ado::dsInsert)
        chkVlastitaPotrosnja->hide();
}

// EU and reverse-charge books share the second page. For a book that is reverse-charge only, the
// goods block is retitled to cover services too and the services block disappears; with both flags
// set the page looks as it does for EU.
void TfrmFinancijskoURA::PrikaziStranicuKnjige() {
    const bool eu = knjigaEU || knjigaTPPO;
    pcKnjiga->setTabVisible(0, !eu);
    pcKnjiga->setTabVisible(1, eu);
    pcKnjiga->setCurrentWidget(eu ? tsEU : tsHR);
    const bool samoTPPO = knjigaTPPO && !knjigaEU;
    gbDobra->setTitle(samoTPPO ? "DOBRA / USLUGE" : "D   O   B   R   A");
    gbUsluge->setVisible(!samoTPPO);
}

// Derives the totals from qMain at each call and keeps no running sums; a closed dataset has no
// values to read, hence the early return. A base of 100 with 15 deductible and 10 non-deductible
// shows 25 as input VAT and 125 as the row total.
void TfrmFinancijskoURA::IzracunajUkupneIznose() {
    if (!qMain->Active())
        return;
    const PravilaURA p = Pravila();
    for (const StopaKnjige& s : StopeURA()) {
        const rtl::Currency pretporez = Iznos(*qMain, s.porez) + Iznos(*qMain, s.porezNe);
        PostaviUkupno("Pretporez" + QString::number(s.oznaka), pretporez);
        PostaviUkupno(QString::number(s.oznaka), Iznos(*qMain, s.osnovica) + pretporez);
    }
    PostaviUkupno("Neoporezivo", Iznos(*qMain, "Neoporezivo"));
    PostaviUkupno("Isporuke0", Iznos(*qMain, "Osnovica0"));
    PostaviUkupno("Osnovica", p.UkupnoOsnovica(*qMain));
    PostaviUkupno("MSO", p.UkupnoMSO(*qMain));
    PostaviUkupno("NMSO", p.UkupnoNMSO(*qMain));
    PostaviUkupno("Pretporez", p.UkupnoMSO(*qMain) + p.UkupnoNMSO(*qMain));
    PostaviUkupno("HR", p.UkupnoHR(*qMain));
    // The totals under each EU block add just the three marks the block displays; domestic slots
    // with other marks are left out.
    for (const auto& [sufiks, stope] : {std::pair<QString, const std::vector<StopaKnjige>*>{"", &StopeURA()},
                                        {"Usluge", &StopeURAUsluge()}}) {
        rtl::Currency o, m, n;
        for (int oznaka : {25, 10, 5}) {
            const StopaKnjige& s = slotURAPoOznaci(*stope, oznaka);
            o += Iznos(*qMain, s.osnovica);
            m += Iznos(*qMain, s.porez);
            n += Iznos(*qMain, s.porezNe);
        }
        PostaviUkupno("EU" + sufiks + "Osnovica", o);
        PostaviUkupno("EU" + sufiks + "MSO", m);
        PostaviUkupno("EU" + sufiks + "NMSO", n);
    }
    for (int oznaka : {25, 10, 5}) {
        rtl::Currency red;
        for (const auto* stope : {&StopeURA(), &StopeURAUsluge()}) {
            const StopaKnjige& s = slotURAPoOznaci(*stope, oznaka);
            red += Iznos(*qMain, s.osnovica) + Iznos(*qMain, s.porez) + Iznos(*qMain, s.porezNe);
        }
        PostaviUkupno("EU" + QString::number(oznaka), red);
        PostaviUkupno("EUUsluge" + QString::number(oznaka), red);
    }
    PostaviUkupno("EU", p.UkupnoEU(*qMain));
}

// The rule object clears the columns in qMain, and its return value decides whether the user is
// told.
void TfrmFinancijskoURA::OcistiPoljaDrugeKnjige() {
    if (Pravila().OcistiPoljaDrugeKnjige(*qMain))
        framework::ShowMessage(
            QStringLiteral("Kod tuzemnog prijenosa porezne obaveze ne popunjavaju se polja za usluge!"));
}

ProvjeraKnjige TfrmFinancijskoURA::ProvjeriRed() const {
    return Pravila().Provjeri(*qMain);
}

// Only a book flagged EU gets its own wording; a reverse-charge book without that flag falls back
// to the base class, as a domestic one does.
QString TfrmFinancijskoURA::PitanjeIznosa() const {
    return knjigaEU ? QStringLiteral("Iznos URA računa ne odgovara.\r\nŽelite nastaviti?")
                    : TfrmKnjigaPDV::PitanjeIznosa();
}

// Returns false, with the row untouched, for a widget that is not a registered VAT field,
// including null, so that FormKeyDown can pass the key on.
bool TfrmFinancijskoURA::PodijeliPostotkom(QWidget* polje) {
    const auto it = poljaPostotka_.constFind(polje);
    if (it == poljaPostotka_.constEnd())
        return false;
    // The number just typed may still be only in the control, while the split works on qMain, so
    // the text has to reach the column first.
    if (auto* e = qobject_cast<framework::TDBEdit*>(polje))
        e->UpdateRecord();
    if (!UIzmjeni())
        qMain->Edit();
    Pravila().PodijeliPostotkom(*qMain, it->stopa, it->naCente);
    IzracunajUkupneIznose();
    return true;
}

void TfrmFinancijskoURA::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    // Depending on the keyboard layout the percent sign arrives as its own key or as 5 with Shift,
    // so both forms are accepted.
    if (key == Qt::Key_Percent || (key == Qt::Key_5 && (shift & Qt::ShiftModifier))) {
        QWidget* polje = focusWidget();
        if (PodijeliPostotkom(polje)) {
            // A zeroed key and the return before the base handler mark the stroke as used, and the
            // focus moves on to the next field.
            key = 0;
            focusNextChild();
            return;
        }
    }
    TfrmKnjigaPDV::FormKeyDown(key, shift);
}

// Own consumption comes first, then the payment order, each only if its box is offered and ticked.
// isHidden() asks whether the box itself was hidden, so the test does not depend on the dialog
// still being on screen, as isVisible() would.
void TfrmFinancijskoURA::NakonSpremanja() {
    if (!knjigaEU && !chkVlastitaPotrosnja->isHidden() && chkVlastitaPotrosnja->isChecked()) {
        // The dialog gets its own copy of the item but reads the invoice amounts from qMain, which
        // must stay open on this row until ShowModal returns.
        TfrmFinancijskoVlastitaPotrosnja vp(this, *stavka, qMain);
        vp.Pripremi();
        framework::ShowModal(vp);
    }
    if (!chkNalogZaPlacanje->isHidden() && chkNalogZaPlacanje->isChecked()) {
        // The payment-order screen takes its prefill from the dialog that opens it.
        QVariantMap nalog;
        nalog["PoslovniPartnerID"] = stavka->PoslovniPartnerID;
        // The payee's account (PPRacunID, PPZiroRacun) is the partner's main account, which the
        // order entry takes with the partner from the partner's accounts.
        const rtl::Currency iznos = Pravila().IznosZaPlacanje(*qMain);
        nalog["Iznos"] = QVariant::fromValue(iznos);
        nalog["PozivNaBrojZaduzenja"] = QString::number(stavka->Broj);
        // Model 02 as the order entry keeps models, with the country prefix of the payment code.
        nalog["ModelOdobrenja"] = "HR02";
        nalog["PozivNaBrojOdobrenja"] = stavka->Opis;
        nalog["Opis"] = "plaćanje rn. " + stavka->Opis;
        nalog["Datum"] = qMain->FieldByName("DatumValute").Value();
        nalog["DatumRacuna"] = qMain->FieldByName("DatumDokumenta").Value();
        // The order screen reads the map from this dialog, so the property has to be set before
        // runDocumentDialog is called.
        setProperty("NalogZaPlacanje", nalog);
        // The entry is posted by now: without the payment orders in this session only the
        // order is left out.
        framework::FormRegistry& registar = framework::FormRegistry::instance();
        if (!registar.hasDocumentDialog(kNalogZaPlacanjeIzURA))
            framework::ShowMessage(QStringLiteral("Nalog za plaćanje se ne može otvoriti: modul Nalozi za "
                                                  "plaćanje nije dostupan. Knjiga URA je spremljena."));
        else
            registar.runDocumentDialog(kNalogZaPlacanjeIzURA, *this, iznos.toDouble());
    }
}

} // namespace ledger::pdv
