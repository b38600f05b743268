/*
 * Builds the table that turns one generic form into the separate ledger reports. napravi fills it
 * block by block, OpisiIzvjestaja keeps the result for the life of the program, and OpisIzvjestaja
 * searches it by class name. Callers hold pointers to the elements, so the list must stay
 * unchanged once built. The control names in it are also the keys by which a report reads its
 * filters, so both sides have to change together.
 */
#include "ledger/izvjestaji/Opisi.h"

#include "ledger/izvjestaji/IzvodOtvorenihStavki.h"
#include "ledger/izvjestaji/KarticaKonta.h"
#include "ledger/izvjestaji/KarticaMjestaTroska.h"
#include "ledger/izvjestaji/KarticaPartnera.h"
#include "ledger/izvjestaji/Kontrole.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "ledger/izvjestaji/PregledPoMjestuTroska.h"
#include "ledger/izvjestaji/StanjeAnalitike.h"
#include "ledger/izvjestaji/StanjePoKontima.h"
#include "ledger/izvjestaji/StanjePoMjestuTroska.h"

namespace ledger::izvjestaji {

namespace {

// Gives back a factory, not a report: each call of the stored function makes a new T. What a
// report gathers in its members while it runs, such as sums and the current partner, is therefore
// not shared between two instances. T must derive from Izvjestaj for the pointer to convert.
template <class T> std::function<std::unique_ptr<Izvjestaj>()> stvori() {
    return [] { return std::make_unique<T>(); };
}

const QString kDodatno = QStringLiteral("&Dodatno");
const QString kOsnovno = QStringLiteral("&Osnovno");

// Each block starts from a new OpisForme, so a field it does not set keeps the type's default and
// not the value of the report above. The order of the blocks is the order of the list.
QList<OpisForme> napravi() {
    QList<OpisForme> l;
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKarticaKonta");
        o.imenaDokumenta = {QStringLiteral("rbDokumentSvi"), QStringLiteral("rbDokumentJedan"),
                            QStringLiteral("leNazivDokumenta")};
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kartica konta");
        // The groups are flags joined with |, so their order here has no effect. Where a group
        // needs more, the block adds it in its own field, as porukaDokumenta does here for
        // gDokument.
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gDokument;
        o.porukaDokumenta = QStringLiteral("Niste odabrali Dokument.");
        o.opcije = {
            opcija(QStringLiteral("cbKolonaDatumUnosa"), QStringLiteral("Datum unosa"), kDodatno, true),
            opcija(QStringLiteral("cbKolonaVrijemeUnosa"), QStringLiteral("Vrijeme unosa"), kDodatno, false),
            opcija(QStringLiteral("cbKolonaDatumIzmjene"), QStringLiteral("Datum izmjene"), kDodatno, false),
            opcija(QStringLiteral("cbKolonaVrijemeIzmjene"), QStringLiteral("Vrijeme izmjene"), kDodatno,
                   false),
            opcija(QStringLiteral("cbKolonaDjelatnikUnosa"), QStringLiteral("Djelatnik koji je unio podatke"),
                   kDodatno, false),
            opcija(QStringLiteral("cbKolonaDjelatnikIzmjene"),
                   QStringLiteral("Djelatnik koji je mijenjao podatke"), kDodatno, false),
            opcija(QStringLiteral("cbIspisDugovniIznos"), QStringLiteral("Ispis stavki dugovni iznos"),
                   kDodatno, true),
            opcija(QStringLiteral("cbIspisPotrazniIznos"), QStringLiteral("Ispis stavki potražni iznos"),
                   kDodatno, true),
            opcija(QStringLiteral("cbBrojRedova"),
                   QStringLiteral("Ispis broja ispisanih redova sa prometom i sveukupno"), kDodatno, true),
        };
        o.izvjestaj = stvori<KarticaKonta>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisOtvoreneStavke");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kartica otvorenih stavki");
        o.grupe =
            gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gMjestoTroska | gPartner | gValuta;
        o.rbRaspon = QStringLiteral("rbKontoOdDo");
        // UpitOtvorenihStavki and OtvoreneStavke::Parametri read this option back by its names:
        // f.Opcija with cbAnalizaDoDatumaValute and f.Datum with dtpDatumValute. A name changed
        // here alone would cut the due-date filter off from its input.
        o.opcije = {opcija(QStringLiteral("cbAnalizaDoDatumaValute"),
                           QStringLiteral("Analiza do datuma dospjeća:"), kOsnovno, false,
                           QStringLiteral("dtpDatumValute"),
                           QStringLiteral("Datum dospijeća nije ispravno upisan."))};
        // Of the descriptions in this list, this one and the analytic balances (with Klik) set
        // prikazUpita; the rest keep the default.
        o.prikazUpita = OpisForme::PrikazUpita::DvostrukiKlik;
        o.izvjestaj = stvori<OtvoreneStavke>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjePoKontima");
        // The names differ from those of the account card (rbSviDokumenti here, rbDokumentSvi
        // there), so the two blocks cannot share one list. The partner card has gDokument too but
        // leaves the names at their default.
        o.imenaDokumenta = {QStringLiteral("rbSviDokumenti"), QStringLiteral("rbDokument"),
                            QStringLiteral("leNazivDokumenta")};
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Stanje po kontima");
        o.grupe = gPeriod | gIzlazDoDatuma | gKontniPlan | gDokument;
        o.porukaDokumenta = QStringLiteral("Niste odabrali Dokument.");
        o.periodBezPoruke = true;
        o.izvjestaj = stvori<StanjePoKontima>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjeAnalitike");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Stanje analitike");
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gBezProvjereValute;
        // cbAnalizaOdDatumaValute must stay first, because godinaPrije is set below through
        // opcije[0]: with a to-date in 2024 the from due date starts on 1 January 2021. As this
        // form has two due dates, the later one is dtpDoDatumaValute, not dtpDatumValute as in the
        // open-item reports.
        o.opcije = {
            opcija(QStringLiteral("cbAnalizaOdDatumaValute"), QStringLiteral("Analiza od datuma dospjeća:"),
                   kOsnovno, false, QStringLiteral("dtpOdDatumaValute"),
                   QStringLiteral("Od datuma dospjeća nije ispravno upisan.")),
            opcija(QStringLiteral("cbAnalizaDoDatumaValute"), QStringLiteral("Analiza do datuma dospjeća:"),
                   kOsnovno, false, QStringLiteral("dtpDoDatumaValute"),
                   QStringLiteral("Do datuma dospjeća nije ispravno upisan.")),
            opcija(QStringLiteral("cbPrikaziSamoKadaSaldoNijeNula"),
                   QStringLiteral("Prikaži samo podatke sa saldom <> 0"), kOsnovno, false),
            opcija(QStringLiteral("cbKontakt"), QStringLiteral("Ispiš podatke o kontakt osobi"), kDodatno,
                   false),
            opcija(QStringLiteral("cbSamoNeaktivni"), QStringLiteral("Prikaži samo neaktivne partnere"),
                   kDodatno, false),
            opcija(QStringLiteral("cbSviOsimNeaktivni"),
                   QStringLiteral("Prikaži sve osim nekativnih partnera"), kDodatno, false),
        };
        // The from due date starts on 1 January three years before the to-date's year.
        o.opcije[0].godinaPrije = 3;
        o.prikazUpita = OpisForme::PrikazUpita::Klik;
        o.izvjestaj = stvori<StanjeAnalitike>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKarticaPoslovnihPartnera");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kartica poslovnih partnera");
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gMjestoTroska | gPartner |
                  gDokument | gValuta | gStanje;
        // The due-date option has the same names as in the open items but stands under kDodatno
        // here, not kOsnovno.
        o.opcije = {
            opcija(QStringLiteral("cbOtvoreno"), QStringLiteral("Ispiši podatke o otvorenosti"), kDodatno,
                   false),
            opcija(QStringLiteral("cbOpisi"), QStringLiteral("Ispiši opise"), kDodatno, false),
            opcija(QStringLiteral("cbNapomene"), QStringLiteral("Ispiši napomene"), kDodatno, false),
            opcija(QStringLiteral("cbAnalizaDoDatumaValute"), QStringLiteral("Analiza do datuma dospjeća:"),
                   kDodatno, false, QStringLiteral("dtpDatumValute"),
                   QStringLiteral("Datum dospjeća nije ispravno upisan.")),
            opcija(QStringLiteral("cbIspisUkupnoNaKraju"),
                   QStringLiteral("Ispis ukupnog prometa i salda na kraju izvještaja"), kDodatno, true),
        };
        o.izvjestaj = stvori<KarticaPartnera>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisIzvodOtvorenihStavki");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Izvod otvorenih stavki");
        o.grupe =
            gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt | gMjestoTroska | gPartner | gValuta;
        o.rbRaspon = QStringLiteral("rbKontoOdDo");
        // The same option and date names as in the open items, which are the ones
        // UpitOtvorenihStavki looks up when it builds the due-date condition.
        o.opcije = {
            opcija(QStringLiteral("cbAnalizaDoDatumaValute"), QStringLiteral("Analiza do datuma dospjeća:"),
                   kOsnovno, false, QStringLiteral("dtpDatumValute"),
                   QStringLiteral("Datum valute nije ispravno upisan.")),
        };
        // Pairs of a control name and its text, in the order given. No other description in this
        // list sets oznake.
        o.oznake = {
            {QStringLiteral("rbOznakaNema"), QStringLiteral("Bez posebne oznake")},
            {QStringLiteral("rbOznakaOpomena"), QStringLiteral("Opomena")},
            {QStringLiteral("rbOznakaOpomenaPredTuzbu"), QStringLiteral("Opomena pred tužbu")},
            {QStringLiteral("rbOznakaPodsjetnikZaPlacanje"), QStringLiteral("Podsjetnik za plaćanje")}};
        o.naslovValute = QStringLiteral("Valuta plaćanja:");
        o.izvjestaj = stvori<IzvodOtvorenihStavki>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisStanjePoMjestuTroska");
        o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Stanje po profitnom centru / mjestu troška");
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gRasponMjesta;
        // The range control has another name here than in the two open-item reports, which use
        // rbKontoOdDo; copying a block from one to the other needs this line checked.
        o.rbRaspon = QStringLiteral("rbOdDoKonta");
        o.izvjestaj = stvori<StanjePoMjestuTroska>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKarticaMjestaTroska");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kartica profitnog centra / mjesta troška");
        // One cost centre (gJednoMjesto) and not a range (gRasponMjesta), hence the message below
        // for when none is chosen; the two range reports set no such message.
        o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gJednoMjesto;
        o.porukaMjesta = QStringLiteral("Niste odabrali profitni centar / mjesto troška.");
        o.izvjestaj = stvori<KarticaMjestaTroska>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisPregledPoMjestuTroska");
        o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Pregled po profitnom centru / mjestu troška");
        // No account groups here, unlike the two cost-centre reports above: the period and the
        // range of cost centres are the groups it has.
        o.grupe = gPeriod | gRasponMjesta;
        o.izvjestaj = stvori<PregledPoMjestuTroska>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKontrolaUparenosti");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kontrola uparenosti");
        // The control compares whole vouchers, so the period is its one group. Narrowed to one
        // account, a voucher with 100 debit on one account and 100 credit on another would count
        // as 100 against 0 and look unbalanced.
        o.grupe = gPeriod;
        o.izvjestaj = stvori<KontrolaUparenosti>();
        l << o;
    }
    {
        OpisForme o;
        o.klasa = QStringLiteral("TfrmFinancijskoIspisKontrolaPDVa");
        o.naslov = QStringLiteral("Financijsko knjigovodstvo - Kontrola PDV-a");
        o.grupe = gPeriod;
        o.izvjestaj = stvori<KontrolaPDVa>();
        l << o;
    }
    return l;
}

} // namespace

// The static is built on the first call and once only, so references and element addresses stay
// valid until the program ends. napravi reads kDodatno and kOsnovno, which are constructed at
// start-up: a first call from another file's static initialiser could come before them.
const QList<OpisForme>& OpisiIzvjestaja() {
    static const QList<OpisForme> opisi = napravi();
    return opisi;
}

// Compares the class name exactly, upper and lower case included, and returns the first match. The
// pointer leads into the static list, so the caller must not delete it. The two annual-statement
// forms that Modul.cpp registers by name are not in the list and give null.
const OpisForme* OpisIzvjestaja(const QString& klasa) {
    // The loop variable has to be a reference: its address is returned, and a copy would be gone
    // by then.
    for (const OpisForme& o : OpisiIzvjestaja())
        if (o.klasa == klasa)
            return &o;
    return nullptr;
}

} // namespace ledger::izvjestaji
