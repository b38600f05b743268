/*
 * Builds the two entry pages of an issued invoice and ties each amount column of the open row to
 * the rules that derive tax, bases and totals. The constructor lays out the controls through the
 * base dialog's PoljeIznosa and Ukupno, with the ledger prefix choosing captions, rows and order.
 * Once the row's dataset is open, PoveziPravila hangs a handler on each amount column, and these
 * handlers end in IzracunajUkupneIznose, which refreshes the total labels. The arithmetic itself
 * sits in PravilaIRA, which Pravila() makes afresh from the current book flags. Labels and totals
 * meet by name, so a key given to Ukupno has to be the one given to PostaviUkupno.
 */
#include "ledger/pdv/TfrmKnjigaIRA.h"

#include "framework/TDBEdit.h"
#include "framework/Upit.h"
#include "ledger/pdv/Okruzenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <vector>

namespace ledger::pdv {

namespace {

// Runs parallel to StopeIRA(): izgradiHR reads both with the same index, so a rate added or moved
// in one has to be added or moved in the other.
const char* const kNatpisiStopaIRA[] = {"25%:", "23%:", "22%:", "13%:", "10%:", "5%:"};

// The order is the row order of the EU page: izgradiEU pairs entry i with its own caption array by
// index. PoveziPravila and PopuniNoviRed walk the same list, so a column added here also gets its
// totals handler and its zero in a new row, but needs a caption at the same position.
const QStringList& stupciEUStranice() {
    static const QStringList s{"IsporukaDobaraUDrugimClanicamaEU",
                               "IsporukaDobaraUnutarEU",
                               "ObavljeneUslugeUnutarEU",
                               "ObavljeneUslugeOsobamaIzvanHR",
                               "SastavljanjeDobaraUDrugojClaniciEU",
                               "IsporukeNPSuEU"};
    return s;
}

// The non-profit ledger's entry names its header fields after the book and asks its own
// question of a total that does not match.
OpisKnjige opisIRA(const QString& prefiks) {
    // The base values are those of the "Financijsko" ledger; the other prefixes overwrite some of
    // them below. The table name is built from the prefix, so "Obrtnici" reads and writes
    // ObrtniciIRA.
    OpisKnjige o{.prefiks = prefiks,
                 .vrsta = "IRA",
                 .tablica = prefiks + "IRA",
                 .ukupno = "UkupanIznos",
                 .brojRacuna = "BrojIzlaznogRacuna",
                 .natpisBroja = "Broj izlaznog računa:",
                 .rbr = "RbrKnjigeIRA",
                 .naslov = ModulKnjige(prefiks) + " - Knjiga IRA",
                 .forma = "Knjiga IRA",
                 .postavkaKnjige = "DefKnjigaIRAID",
                 .natpisDospijeca = "Dospijeće dana i datum:",
                 .porukaRbr = "Za ovu Knjigu je generiran Redni broj.",
                 .naslovDodavanje = "Knjiga izlaznih računa - Dodavanje",
                 .naslovIzmjena = "Knjiga izlaznih računa - Izmjena",
                 .nemaKnjiga = "Nema niti jedne knjige IRA.",
                 .brisanjeRbr = "Ne možete brisati zapis koji ima generiran Redni broj knjige IRA.",
                 .pitanjeBrisanja = "Želite obrisati odabrani zapis u knjizi IRA?",
                 .knjigaKonta = "Odabrana knjiga nije knjiga IRA.",
                 .stranicaHR = "Knjiga HR",
                 .stranicaEU = "Knjiga EU"};
    // Applies to each prefix other than "Financijsko", so "Obrtnici" passes through here too and
    // then gets its own two titles as well.
    if (prefiks != "Financijsko") {
        o.natpisDospijeca = "Valuta dana i datum:";
        o.natpisKnjige = "Knjiga IRA:";
        o.natpisDatuma = "Datum dokumenta:";
        o.pitanjeIznosa = "Iznos računa ne odgovara.\r\nŽelite nastaviti?";
        o.dnevnikAzuriranja = true;
    }
    // The craftsmen's entries carry their module before the book.
    if (prefiks == "Obrtnici") {
        o.naslovDodavanje = "Knjigovodstvo obrtnika - Knjiga izlaznih računa - Dodavanje";
        o.naslovIzmjena = "Knjigovodstvo obrtnika - Knjiga izlaznih računa - Izmjena";
    }
    return o;
}

} // namespace

// The base constructor has to run first: it creates the pages tsHR and tsEU, the data source and
// cmbValuta, which the two builders fill and place.
TfrmKnjigaIRA::TfrmKnjigaIRA(QWidget* owner, const QString& prefiks)
    : TfrmKnjigaPDV(owner, opisIRA(prefiks)) {
    izgradiHR();
    izgradiEU();
}

// The delegated constructor has already built the pages and the queries for an ordinary IRA book,
// so only the description is overwritten here. The table, the number column and the delete
// messages stay those of the prefix's IRA book.
TfrmKnjigaIRA::TfrmKnjigaIRA(QWidget* owner, const QString& prefiks, const VrstaKnjigeIRA& vrsta)
    : TfrmKnjigaIRA(owner, prefiks) {
    opis_.vrsta = vrsta.vrsta;
    opis_.naslov = vrsta.naslov;
    opis_.naslovDodavanje = vrsta.naslovDodavanje;
    opis_.naslovIzmjena = vrsta.naslovIzmjena;
    opis_.nemaKnjiga = vrsta.nemaKnjiga;
    opis_.knjigaKonta = vrsta.knjigaKonta;
    setObjectName(vrsta.imeForme);
    SetCaption(opis_.naslov);
    // The base constructor bound this parameter to "IRA"; without binding it again the list would
    // offer the wrong kind of book. Nothing needs reopening, since qKnjige is first opened by
    // otvoriUpite.
    qKnjige->Parameters.ParamByName("Vrsta").SetValue(opis_.vrsta);
}

void TfrmKnjigaIRA::izgradiHR() {
    auto* g = new QGridLayout(tsHR);
    int r = 0;
    g->addWidget(new QLabel("Osnovica", tsHR), r, 1);
    g->addWidget(new QLabel("Porez", tsHR), r, 2);
    g->addWidget(new QLabel("Iznos", tsHR), r, 3);
    ++r;
    // The non-profit ledger's entry names the not-taxed and exempt amounts as its book does; its
    // book has neither the consumption tax nor the not-taxed amount beside the bases.
    const bool neprofitno = opis_.prefiks != "Financijsko";
    // No book is chosen yet during construction, but this member depends on the prefix alone, so
    // it can already decide the layout.
    const bool knjigaNeprofitnih = Pravila().PrijenosUEUKnjizi;
    if (!knjigaNeprofitnih) {
        g->addWidget(new QLabel(neprofitno ? "Ne podliježe oporezivanju:" : "Neoporezivo:", tsHR), r, 0);
        g->addWidget(PoljeIznosa(tsHR, "NePodlijezeOporezivanju"), r, 1);
        g->addWidget(Ukupno(tsHR, "Neoporezivo"), r, 3);
        ++r;
        g->addWidget(new QLabel("Na potrošnju:", tsHR), r, 0);
        g->addWidget(PoljeIznosa(tsHR, "PorezNaPotrosnju"), r, 2);
        g->addWidget(Ukupno(tsHR, "NaPotrosnju"), r, 3);
        ++r;
    }
    // The rows of the rates in the order of StopeIRA (25, 23, 22, 13, 10, 5); the non-profit book
    // shows 25, 13 and 5 first, and the Tab key passes over its other rates and the 0 % supplies.
    const std::vector<std::size_t> redoslijed = knjigaNeprofitnih
                                                    ? std::vector<std::size_t>{0, 3, 5, 4, 1, 2}
                                                    : std::vector<std::size_t>{0, 1, 2, 3, 4, 5};
    // Click focus leaves the field editable with the mouse while Tab skips it. For the other
    // ledgers the lambda does nothing, so callers need not test the ledger themselves.
    const auto bezTaba = [knjigaNeprofitnih](QWidget* w) {
        if (knjigaNeprofitnih)
            w->setFocusPolicy(Qt::ClickFocus);
    };
    for (const std::size_t i : redoslijed) {
        // i is a position in StopeIRA(), not a screen row: in the non-profit order the second row
        // drawn has i = 3, the 13 % slot, and both caption and columns follow from that.
        const StopaKnjige& s = StopeIRA()[i];
        // The craftsmen's output book names its rows by the tax ("Porez po stopi 25%:").
        g->addWidget(
            new QLabel(opis_.prefiks == QLatin1String("Obrtnici")
                           ? QStringLiteral("Porez po stopi ") + QString::fromLatin1(kNatpisiStopaIRA[i])
                           : NatpisStope(kNatpisiStopaIRA[i]),
                       tsHR),
            r, 0);
        auto* osnovica = PoljeIznosa(tsHR, s.osnovica);
        auto* porez = PoljeIznosa(tsHR, s.porez);
        if (s.oznaka != 25 && s.oznaka != 13 && s.oznaka != 5) {
            bezTaba(osnovica);
            bezTaba(porez);
        }
        g->addWidget(osnovica, r, 1);
        g->addWidget(porez, r, 2);
        // The rate number is the label's key, for example "25", and IzracunajUkupneIznose builds
        // the same key from s.oznaka. The row counter moves on in this last call, after the base
        // and tax fields have been placed in the same row.
        g->addWidget(Ukupno(tsHR, QString::number(s.oznaka)), r++, 3);
    }
    g->addWidget(new QLabel("Vrijednost isporuke 0%:", tsHR), r, 0);
    auto* isporuke0 = PoljeIznosa(tsHR, "VrijednostIsporuke0");
    bezTaba(isporuke0);
    g->addWidget(isporuke0, r, 1);
    g->addWidget(Ukupno(tsHR, "Isporuke0"), r, 3);
    ++r;
    g->addWidget(new QLabel("Ukupno:", tsHR), r, 0);
    g->addWidget(Ukupno(tsHR, "Osnovica"), r, 1);
    g->addWidget(Ukupno(tsHR, "Porez"), r, 2);
    g->addWidget(Ukupno(tsHR, "HR"), r, 3);
    ++r;
    auto* blok = new QGroupBox(neprofitno ? "Oslobođeno / Ne podliježe oporezivanju"
                                          : "Ne podliježe oporezivanju i oslobođene isporuke",
                               tsHR);
    auto* b = new QGridLayout(blok);
    using Natpis = std::pair<const char*, const char*>;
    // Each pair is a caption and the column it edits. The totals handlers are attached by column
    // name, so the order here affects the screen alone.
    const std::vector<Natpis> oslobodjeno =
        knjigaNeprofitnih
            // The non-profit ledger's reverse charge is on its EU page.
            ? std::vector<Natpis>{{"Ne podliježe oporezivanju:", "NePodlijezeOporezivanju"},
                                  {"Oslobođeno - izvoz:", "OslobodjenoIzvoz"},
                                  {"Oslobođeno - u tuzemstvu:", "OslobodjenoTuzemstvo"},
                                  {"Oslobođeno - ostalo:", "OslobodjenoOstalo"}}
            : std::vector<Natpis>{
                  {"Tuzemni prijenos porezne obveze:", "TuzemniPrijenosPorezneObveze"},
                  {neprofitno ? "Oslobođeno - u tuzemstvu:" : "Tuzemne isporuke:", "OslobodjenoTuzemstvo"},
                  {neprofitno ? "Oslobođeno - izvoz:" : "Izvozne isporuke:", "OslobodjenoIzvoz"},
                  {neprofitno ? "Oslobođeno - ostalo:" : "Ostala oslobođenja:", "OslobodjenoOstalo"}};
    int br = 0;
    for (const auto& [natpis, stupac] : oslobodjeno) {
        b->addWidget(new QLabel(natpis, blok), br, 0);
        b->addWidget(PoljeIznosa(blok, stupac), br++, 1);
    }
    b->addWidget(new QLabel("Ukupno:", blok), br, 0);
    b->addWidget(Ukupno(blok, "Oslobodjeno"), br, 1);
    g->addWidget(blok, r, 0, 1, 4);
    g->setRowStretch(r + 1, 1);
}

void TfrmKnjigaIRA::izgradiEU() {
    auto* g = new QGridLayout(tsEU);
    // Captions by position for stupciEUStranice(); the loop below takes natpisi[i] for column i,
    // so the two lists must keep the same length and order.
    const char* const natpisi[] = {"Isporuka dobara u drugim članicama EU:",
                                   "Isporuka dobara unutar EU:",
                                   "Obavljene usluge unutar EU:",
                                   "Obavljene usluge osobama bez sjedišta u HR:",
                                   "Sastavljanje i postavljanje dobara u drugoj članici EU:",
                                   "Isporuke NPS u EU:"};
    int r = 0;
    if (Pravila().PrijenosUEUKnjizi) {
        g->addWidget(new QLabel("Tuzemni prijenos porezne obveze:", tsEU), r, 0);
        g->addWidget(PoljeIznosa(tsEU, "TuzemniPrijenosPorezneObveze"), r, 1);
        ++r;
    }
    for (int i = 0; i < stupciEUStranice().size(); ++i, ++r) {
        g->addWidget(new QLabel(natpisi[i], tsEU), r, 0);
        g->addWidget(PoljeIznosa(tsEU, stupciEUStranice()[i]), r, 1);
    }
    // The non-profit ledger's EU page holds the EU amounts alone: no export, no currency.
    if (Pravila().PrijenosUEUKnjizi) {
        g->addWidget(new QLabel("Ukupno:", tsEU), r, 0);
        g->addWidget(Ukupno(tsEU, "EU"), r++, 1);
        g->setRowStretch(r, 1);
        // The combo was created by izgradiVrh as a child of the dialog and gets no place in a
        // layout on this path, so it is hidden instead of being left lying over the other
        // controls.
        cmbValuta->hide();
        return;
    }
    g->addWidget(new QLabel("Izvozne isporuke:", tsEU), r, 0);
    auto* izvoz = PoljeIznosa(tsEU, "OslobodjenoIzvoz");
    // The domestic page already has a field for this column, and PoljeIznosa names fields after
    // their column. The second name keeps findChild unambiguous; both fields edit the same value
    // of the row.
    izvoz->setObjectName("edtOslobodjenoIzvozEU");
    g->addWidget(izvoz, r++, 1);
    g->addWidget(new QLabel("Ukupno:", tsEU), r, 0);
    g->addWidget(Ukupno(tsEU, "EU"), r++, 1);
    auto* valuta = new QGroupBox("Iznos u valuti", tsEU);
    auto* v = new QGridLayout(valuta);
    v->addWidget(new QLabel("Iznos:", valuta), 0, 0);
    v->addWidget(PoljeIznosa(valuta, "IznosUValuti"), 0, 1);
    v->addWidget(new QLabel("Valuta:", valuta), 1, 0);
    // Moves the combo from the dialog into the currency group; its selection handler was connected
    // in izgradiVrh and stays connected.
    cmbValuta->setParent(valuta);
    v->addWidget(cmbValuta, 1, 1);
    v->addWidget(new QLabel("Tečaj:", valuta), 2, 0);
    v->addWidget(PoljeIznosa(valuta, "IznosTecaja"), 2, 1);
    v->addWidget(new QLabel("Iznos u kunama:", valuta), 3, 0);
    auto* kune = PoljeIznosa(valuta, "IznosUKunama");
    v->addWidget(kune, 3, 1);
    g->addWidget(valuta, r, 0, 1, 2);
    g->setRowStretch(r + 1, 1);
}

// A snapshot of the flags at the moment of the call. Callers ask again each time instead of
// keeping the object, because choosing another book changes knjigaEU and knjigaTPPO.
PravilaIRA TfrmKnjigaIRA::Pravila() const {
    PravilaIRA p;
    p.knjigaEU = knjigaEU;
    p.knjigaTPPO = knjigaTPPO;
    p.PrijenosUEUKnjizi = opis_.prefiks == QLatin1String("Neprofitno");
    return p;
}

// Called by otvoriUpite, when stavka is loaded and qMain is open; the handlers are set on the
// fields of the open dataset, so it cannot run from the constructor.
void TfrmKnjigaIRA::PoveziPravila() {
    // Consumption tax only where the entity pays it.
    bool porezNaPotrosnju = false;
    if (stavka)
        porezNaPotrosnju =
            framework::Skalar(veza(),
                              "SELECT COALESCE(PorezNaPotrosnju, 0) FROM RadneOrganizacije WHERE ID = :ID",
                              {{"ID", stavka->RadnaOrganizacijaID}})
                .toInt() == 1;
    // The non-profit book's page has no such field, and the lookup then returns null.
    if (auto* e = findChild<framework::TDBEdit*>("edtPorezNaPotrosnju"))
        e->setEnabled(porezNaPotrosnju);

    // The book flags are read before the rule so that it works for the book now chosen, and the
    // VAT status is evaluated for the document date when the book is neither EU nor TPPO. The
    // totals are refreshed even when the rules are inactive, as for a stored row before the dialog
    // is shown.
    NaPromjenu("UkupanIznos", [this] {
        if (PravilaAktivna()) {
            ProcitajZastaviceKnjige();
            if (!knjigaEU && !knjigaTPPO)
                ProcijeniSustavPDV();
            Pravila().OsnovicaIzUkupnog(*qMain, DatumDokumenta(), roUSustavuPDV);
        }
        IzracunajUkupneIznose();
    });
    for (const char* stupac : {"NePodlijezeOporezivanju", "VrijednostIsporuke0", "PorezNaPotrosnju"}) {
        // The non-profit book's not-taxed amount is typed beside the bases, not taken from them.
        const bool ostatak =
            !(Pravila().PrijenosUEUKnjizi && QLatin1String(stupac) == "NePodlijezeOporezivanju");
        // These amounts change what remains for the base, so the remainder is worked out again,
        // except in EU and TPPO books and for the non-profit not-taxed amount. ostatak is fixed
        // per column when the handler is made.
        NaPromjenu(stupac, [this, ostatak] {
            if (ostatak && !knjigaEU && !knjigaTPPO && PravilaAktivna())
                Pravila().OstatakOsnovice(*qMain, DatumDokumenta());
            IzracunajUkupneIznose();
        });
    }
    for (const StopaKnjige& s : StopeIRA()) {
        // A changed base recalculates the tax of its own slot. The slot is captured by value,
        // since the handler outlives this loop.
        NaPromjenu(s.osnovica, [this, s] {
            if (!knjigaEU && !knjigaTPPO && PravilaAktivna())
                Pravila().PorezIzOsnovice(*qMain, s);
            IzracunajUkupneIznose();
        });
        // A changed tax refreshes the totals and leaves the base alone, so a tax corrected by hand
        // stays as typed.
        NaPromjenu(s.porez, [this] { IzracunajUkupneIznose(); });
    }
    QStringList ostali = stupciEUStranice();
    ostali << "TuzemniPrijenosPorezneObveze"
           << "OslobodjenoTuzemstvo"
           << "OslobodjenoIzvoz"
           << "OslobodjenoOstalo";
    for (const QString& stupac : ostali)
        NaPromjenu(stupac, [this] { IzracunajUkupneIznose(); });
}

// Relies on what Otvori did before: the book is set and its flags read, and DatumDokumenta is
// filled, which DjeliteljBruta needs. An item whose OpisKonta is "IRA" gives its debit as the
// total, one with "BLA" its credit times DjeliteljBruta for that date; letter case does not
// matter, and another value leaves the total at its default.
void TfrmKnjigaIRA::PopuniNoviRed(const StavkaKnjige& s) {
    PostaviIznos(*qMain, "NePodlijezeOporezivanju", {});
    PostaviIznos(*qMain, "PorezNaPotrosnju", {});
    rtl::Currency ukupno;
    if (s.OpisKonta.compare("IRA", Qt::CaseInsensitive) == 0)
        ukupno = s.Dugovni;
    else if (s.OpisKonta.compare("BLA", Qt::CaseInsensitive) == 0)
        ukupno = s.Potrazni * DjeliteljBruta(DatumDokumenta());
    PostaviIznos(*qMain, "UkupanIznos", ukupno);
    for (const char* stupac : {"VrijednostIsporuke0", "Osnovica10", "Osnovica13"})
        PostaviIznos(*qMain, stupac, {});
    // In a TPPO book the whole total moves to the reverse-charge column and the 25 % base is
    // emptied, so the same amount is not counted in both. This has to follow the setting of
    // UkupanIznos, which is read back here.
    if (knjigaTPPO) {
        PostaviIznos(*qMain, "TuzemniPrijenosPorezneObveze", Iznos(*qMain, "UkupanIznos"));
        PostaviIznos(*qMain, "Osnovica25", {});
    } else {
        PostaviIznos(*qMain, "TuzemniPrijenosPorezneObveze", {});
    }
    QStringList nule{"OslobodjenoIzvoz", "OslobodjenoTuzemstvo", "OslobodjenoOstalo"};
    nule << stupciEUStranice();
    for (const QString& stupac : nule)
        PostaviIznos(*qMain, stupac, {});
}

// Reads the row and writes labels, never the row, so handlers can call it freely. With a base of
// 100.00 and a tax of 25.00 in the 25 slot, the label "25" shows 125.00. A total without a label
// on the current layout, such as "NaPotrosnju" in the non-profit book, is passed over by
// PostaviUkupno.
void TfrmKnjigaIRA::IzracunajUkupneIznose() {
    if (!qMain->Active())
        return;
    const PravilaIRA p = Pravila();
    PostaviUkupno("EU", p.UkupnoEU(*qMain));
    for (const StopaKnjige& s : StopeIRA())
        PostaviUkupno(QString::number(s.oznaka), Iznos(*qMain, s.osnovica) + Iznos(*qMain, s.porez));
    PostaviUkupno("Neoporezivo", Iznos(*qMain, "NePodlijezeOporezivanju"));
    PostaviUkupno("NaPotrosnju", Iznos(*qMain, "PorezNaPotrosnju"));
    PostaviUkupno("Isporuke0", Iznos(*qMain, "VrijednostIsporuke0"));
    PostaviUkupno("Osnovica", p.UkupnoOsnovica(*qMain));
    PostaviUkupno("Porez", p.UkupnoPorez(*qMain));
    PostaviUkupno("Oslobodjeno", p.UkupnoOslobodjeno(*qMain));
    PostaviUkupno("HR", p.UkupnoHR(*qMain));
}

// The base dialog calls this inside BezPravila, after a change of book and again before saving, so
// emptying the columns does not set off the handlers that would fill them again.
void TfrmKnjigaIRA::OcistiPoljaDrugeKnjige() {
    Pravila().OcistiPoljaDrugeKnjige(*qMain);
}

ProvjeraKnjige TfrmKnjigaIRA::ProvjeriRed() const {
    return Pravila().Provjeri(*qMain);
}

} // namespace ledger::pdv
