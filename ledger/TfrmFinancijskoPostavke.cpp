/*
 * Shows and saves the settings of one of three ledgers, chosen by the Knjiga object passed in.
 * Static tables describe pages, groups and fields; the constructor builds the controls from them,
 * loads the values and remembers what was shown. Values come from up to three places: the user's
 * own row, the general row with the R2 rules, and the current entity's row with the VAT rate.
 * Confirming checks the input, writes inside one transaction and refreshes the ledger's open
 * settings query. A column's name is also its control's object name, which is how the methods find
 * a field.
 */
#include "ledger/TfrmFinancijskoPostavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "ledger/Podaci.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/rtl/Hook.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/dmMain.h"

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger {

namespace {

using framework::VrstaPolja;
// The page tables below name the kinds of fields by these constants. Rows of kind SifraP and
// PopisP carry a list query; the other kinds have none.
constexpr VrstaPolja BrojP = VrstaPolja::Broj;
constexpr VrstaPolja DatumP = VrstaPolja::Datum;
constexpr VrstaPolja DaNeP = VrstaPolja::DaNe;
constexpr VrstaPolja SifraP = VrstaPolja::Sifra;
constexpr VrstaPolja IznosP = VrstaPolja::Iznos;
constexpr VrstaPolja TekstP = VrstaPolja::Tekst;
constexpr VrstaPolja PopisP = VrstaPolja::Popis;

// The list queries give the stored key first and the text to show second. The order matters,
// because a joined text such as number and name has no column name of its own.
const char* const kDok = "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv";
// The inner join leaves out documents without a description, and the filter goes by the
// description's Naziv, so renaming the description 'URA' in the data would empty this list.
const char* const kDokURA =
    "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o "
    "ON o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'URA' ORDER BY d.Naziv";
const char* const kDokIRA =
    "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o "
    "ON o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv";
// COALESCE is needed because joining with NULL gives NULL in SQL: an account without a name would
// lose its number too. With it, account 1200 without a name is listed as "1200 ".
const char* const kKontaPostavki =
    "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan ORDER BY Konto";
// The pattern tests the first character only: 4, 40 and 4009 are offered, 1400 is not.
const char* const kKonta4 =
    "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan WHERE Konto LIKE '4%' ORDER BY Konto";
const char* const kKonta7 =
    "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan WHERE Konto LIKE '7%' ORDER BY Konto";
// Tax books sit in one table for all ledgers, so this query and kIRA are used by the pages of all
// three, while documents and accounts have a query per ledger.
const char* const kURA = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                         "k.OpisPorezneKnjigeID WHERE o.Naziv = 'URA' ORDER BY k.Naziv";
const char* const kIRA = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                         "k.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY k.Naziv";
// Sorted by BrojMjeseciPerioda rather than by name, so the order does not depend on how the
// periods are called.
const char* const kPeriodi = "SELECT ID, Naziv FROM FinancijskoPeriodiOtplate ORDER BY BrojMjeseciPerioda";
const char* const kProjekti =
    "SELECT ID, COALESCE(Oznaka, '') || ' ' || COALESCE(Naziv, '') FROM FinancijskoProjekti ORDER BY Oznaka";

// Builds three groups of the same shape, A, B and C, and a last one without a title that picks the
// default among them. The result becomes one page of the general ledger's settings.
QList<framework::GrupaPostavki> vlastitaPotrosnja() {
    QList<framework::GrupaPostavki> g;
    // In each row, index 0 is the group's title and 1 to 6 are columns in the order the loop uses
    // them: percentage, description, IRA book, document, cost account, VAT account. Two names
    // swapped here would store a value in the wrong column without any error, since four of the
    // six are plain keys.
    static const char* const stupci[3][7] = {
        {"Grupa A", "VlastitaPotrosnjaAPostotak", "VlastitaPotrosnjaAOpis", "VlastitaPotrosnjaAKnjigaIRAID",
         "VlastitaPotrosnjaADokumentID", "VlastitaPotrosnjaAKontoTroskovaID",
         "VlastitaPotrosnjaAKontoPDVaID"},
        {"Grupa B", "VlastitaPotrosnjaBPostotak", "VlastitaPotrosnjaBOpis", "VlastitaPotrosnjaBKnjigaIRAID",
         "VlastitaPotrosnjaBDokumentID", "VlastitaPotrosnjaBKontoTroskovaID",
         "VlastitaPotrosnjaBKontoPDVaID"},
        {"Grupa C", "VlastitaPotrosnjaCPostotak", "VlastitaPotrosnjaCOpis", "VlastitaPotrosnjaCKnjigaIRAID",
         "VlastitaPotrosnjaCDokumentID", "VlastitaPotrosnjaCKontoTroskovaID",
         "VlastitaPotrosnjaCKontoPDVaID"}};
    static const char* const postoci[3] = {"Postotak A:", "Postotak B:", "Postotak C:"};
    // For i = 1 this gives the group "Grupa B" with "Postotak B:" bound to
    // VlastitaPotrosnjaBPostotak and five more fields. The document list is the IRA one, to match
    // the IRA book, and the two accounts may be any of the chart.
    for (int i = 0; i < 3; ++i)
        g << framework::GrupaPostavki{stupci[i][0],
                                      {{stupci[i][1], postoci[i], IznosP},
                                       {stupci[i][2], "Opis:", TekstP},
                                       {stupci[i][3], "Knjiga IRA:", SifraP, kIRA},
                                       {stupci[i][4], "Dokument:", SifraP, kDokIRA},
                                       {stupci[i][5], "Konto troškova (dugovni):", SifraP, kKontaPostavki},
                                       {stupci[i][6], "Konto PDV-a (potražni):", SifraP, kKontaPostavki}}};
    // The choice is stored as the letter itself, so key and text are the same in each of the three
    // rows; no table stands behind this list.
    g << framework::GrupaPostavki{"",
                                  {{"VlastitaPotrosnjaPretpostavljeno", "Pretpostavljeno:", PopisP,
                                    "SELECT 'A', 'A' UNION ALL SELECT 'B', 'B' UNION ALL SELECT 'C', 'C'"}}};
    return g;
}

// The columns of the R2 rules kept in the general settings, and their one row.
const QStringList kPravilaR2 = {"R2R2IznosKontoID",      "R2R2PretporezKontoID", "R2R2Pretporez13KontoID",
                                "R2R2Pretporez5KontoID", "R2IznosKontoID",       "R2PretporezKontoID",
                                "R2Pretporez13KontoID",  "R2Pretporez5KontoID",  "R2KnjigaURAID",
                                "R2DokumentID"};
// Used both to load and to save the general row. If the table is empty, the subquery gives NULL
// and the condition matches nothing, which is why btnPotvrdiClick counts the rows before it
// writes.
const QString kRedakOpcih = QStringLiteral("ID = (SELECT ID FROM PostavkeOpce LIMIT 1)");

} // namespace

// The pages of the general ledger, nested as page, groups, fields; a field is column, caption,
// kind, and for lists the query. Each column may appear only once, because controls are looked up
// by that name, and it must exist in the settings table. The exceptions are the columns in
// kPravilaR2, which the constructor moves to the general settings; AutomatskoKnjizenjeR2Racuna is
// not among them and stays in the user's row. The page with KnjizenjeGodina has to stay first, as
// the window opens there with the focus in the year.
const QList<framework::StranicaPostavki>& StranicePostavki() {
    static const QList<framework::StranicaPostavki> s = {
        {"Knjiženje",
         {{"",
           {{"KnjizenjeGodina", "Godina:", BrojP},
            {"KnjizenjeOdDatuma", "Period u kojem je dozvoljeno knjiženje: od", DatumP},
            {"KnjizenjeDoDatuma", "do", DatumP},
            {"PrikazOdDatuma", "Period iz kojeg se prikazuju podaci: od", DatumP},
            {"PrikazDoDatuma", "do", DatumP},
            {"InicijalizacijaStavke",
             "Inicijalizacija stavke - na temelju prethodne stavke incijalizira se konto i poslovni partner",
             DaNeP},
            {"ZatvaranjeOdstupanje",
             "Tolerancija kod zatvaranja stavaka kod prikaza stavaka s približnim iznosom: ±", IznosP},
            {"ZatvaranjeNeGledajMjestoTroska", "Uvjet za zatvaranje nije mjesto troška/profitni centar",
             DaNeP},
            {"UnosProjekta", "Omogućen je unos projekta", DaNeP},
            {"DefProjektID", "Pretpostavljeni projekt:", SifraP, kProjekti},
            {"Predlosci", "Ne koristi predloške kod knjiženja", DaNeP}}}}},
        {"Knjige URA/IRA",
         {{"",
           {{"DefKnjigaURAID", "Pretpostavljena knjiga URA:", SifraP, kURA},
            {"DefKnjigaIRAID", "Pretpostavljena knjiga IRA:", SifraP, kIRA}}}}},
        {"Pretpostavljeno",
         {{"Pretpostavljeni dokumenti:",
           {{"DefDokumentID", "Općenito:", SifraP, kDok},
            {"DefDokBankovniIzvodiID", "Bankovni izvodi:", SifraP, kDok},
            {"DefDokUlazniRacuniID", "Ulazni računi:", SifraP, kDok},
            {"DefDokIzlazniRacuniID", "Izlazni računi:", SifraP, kDok},
            {"DefDokBlagajnaID", "Glavna blagajna:", SifraP, kDok},
            {"DefDokDnevniPrometiID", "Dnevni prometi:", SifraP, kDok},
            {"DefDokTemeljniceID", "Temeljnice:", SifraP, kDok},
            {"DefDokPocetnoStanjeID", "Početno stanje:", SifraP, kDok}}}}},
        {"Zatvaranje klase 4",
         {{"",
           {{"Zatvaranje4DokumentID", "Dokument:", SifraP, kDok},
            {"Zatvaranje4RasporedTroskovaKlasa4KontoID", "Konto rasporeda troškova (klasa 4):", SifraP,
             kKonta4},
            {"Zatvaranje4TroskoviKlasa7KontoID", "Konto troškova (klasa 7):", SifraP, kKonta7}}}}},
        {"Zatvaranje klase 7",
         {{"",
           {{"Zatvaranje7DokumentID", "Dokument:", SifraP, kDok},
            {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID",
             "Konto razlike prihoda i rashoda (klasa 7):", SifraP, kKonta7}}}}},
        {"Temeljnica R2 računa",
         {{"Neplaćeni:",
           {{"R2R2IznosKontoID", "Konto računa:", SifraP, kKontaPostavki},
            {"R2R2PretporezKontoID", "Konto pretporeza 25%:", SifraP, kKontaPostavki},
            {"R2R2Pretporez13KontoID", "Konto pretporeza 13%:", SifraP, kKontaPostavki},
            {"R2R2Pretporez5KontoID", "Konto pretporeza 5%:", SifraP, kKontaPostavki}}},
          {"Plaćeni:",
           {{"R2IznosKontoID", "Konto računa:", SifraP, kKontaPostavki},
            {"R2PretporezKontoID", "Konto pretporeza 25%:", SifraP, kKontaPostavki},
            {"R2Pretporez13KontoID", "Konto pretporeza 13%:", SifraP, kKontaPostavki},
            {"R2Pretporez5KontoID", "Konto pretporeza 5%:", SifraP, kKontaPostavki},
            {"R2KnjigaURAID", "Knjiga URA:", SifraP, kURA},
            {"R2DokumentID", "Dokument:", SifraP, kDokURA}}},
          {"", {{"AutomatskoKnjizenjeR2Racuna", "Automatsko knjiženje R2 računa", DaNeP}}}}},
        {"Temeljnica URA uvoz",
         {{"Neplaćeni:",
           {{"UvozIznosKontoID", "Konto računa:", SifraP, kKontaPostavki},
            {"UvozPretporezKontoID", "Konto pretporeza:", SifraP, kKontaPostavki}}},
          {"Plaćeni:",
           {{"UvozPlacenoIznosKontoID", "Konto računa:", SifraP, kKontaPostavki},
            {"UvozPlacenoPretporezKontoID", "Konto pretporeza:", SifraP, kKontaPostavki},
            {"UvozPlacenoKnjigaURAID", "Knjiga URA-uvoz:", SifraP, kURA},
            {"UvozPlacenoDokumentID", "Dokument:", SifraP, kDokURA}}},
          {"", {{"AutomatskoKnjizenjeUvozRacuna", "Automatsko knjiženje uvoznih računa", DaNeP}}}}},
        {"Vlastita potrošnja", vlastitaPotrosnja()},
        {"Kompenzacije", {{"", {{"KompenzacijeDokumentID", "Dokument kompenzacija:", SifraP, kDok}}}}},
        {"Ugovori",
         {{"",
           {{"UgovoriDefPeriodOtplateID", "Period otplate:", SifraP, kPeriodi},
            {"UgovoriDefPocetakOtplateDana", "Početak otplate (dana):", BrojP},
            {"UgovoriDefPocetakOtplateMjeseci", "Početak otplate (mjeseci):", BrojP},
            {"UgovoriDefPocetakOtplateGodina", "Početak otplate (godina):", BrojP},
            {"UgovoriDefPocetakOtplateOdPrvogDana", "Uvijek od prvog dana u mjesecu", DaNeP},
            {"UgovoriDefBrojDanaValute", "Broj dana valute:", BrojP}}}}},
        {"Krediti",
         {{"",
           {{"KreditiMinimalniIznosMjesecneRate", "Minimalni iznos mjesečne rate:", IznosP, nullptr,
             "Krediti - Minimalni iznos mjesečne rate"},
            {"KreditiMaksimalniBrojRata", "Maksimalni broj rata:", BrojP, nullptr,
             "Krediti - Maksimalni broj rata"},
            {"KreditiDefDokumentID", "Inicijalni dokument:", SifraP, kDok},
            {"KreditiDefKontoID", "Inicijalni konto:", SifraP, kKontaPostavki},
            {"KreditiDefPeriodOtplateID", "Period otplate:", SifraP, kPeriodi},
            {"KreditiDefPocetakOtplateDana", "Početak otplate (dana):", BrojP},
            {"KreditiDefPocetakOtplateMjeseci", "Početak otplate (mjeseci):", BrojP},
            {"KreditiDefPocetakOtplateGodina", "Početak otplate (godina):", BrojP},
            {"KreditiDefPocetakOtplateOdPrvogDana", "Uvijek od prvog dana u mjesecu", DaNeP},
            {"KreditiDefBrojDanaValute", "Broj dana valute:", BrojP}}}}}};
    // The list is built on the first call and lives until the program ends, so callers may hold
    // the reference.
    return s;
}

// The pages of the non-profit ledger. One period serves for both posting and display, so the
// columns PrikazOdDatuma and PrikazDoDatuma do not occur, and code shared by the ledgers has to
// expect them to be absent. The R2 rules here have one input-tax account instead of one per rate,
// and they are kept in the user's row, not in the general settings.
const QList<framework::StranicaPostavki>& StranicePostavkiNeprofitno() {
    // The lookup lists of the settings' fields.
    static const char* const qNeprofitnoDokumenti =
        "SELECT ID, Naziv FROM NeprofitnoDokumentiKnjizenja ORDER BY Naziv";
    // Like kDokURA, but over this ledger's own documents; the descriptions joined to them are the
    // same table.
    static const char* const dokURA =
        "SELECT d.ID, d.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
        "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'URA' ORDER BY d.Naziv";
    // The whole chart, for rules that may point to any account. The three queries after it narrow
    // the same list by the first digit of the number.
    static const char* const qNeprofitnoKonta =
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM NeprofitnoKontniPlan ORDER BY Konto";
    static const char* const qNeprofitnoKonta3 =
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM NeprofitnoKontniPlan "
        "WHERE Konto LIKE '3%' ORDER BY Konto";
    static const char* const qNeprofitnoKonta4 =
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM NeprofitnoKontniPlan "
        "WHERE Konto LIKE '4%' ORDER BY Konto";
    // Class 5 is the target of both closings: the pages for class 3 and class 4 each pair an
    // account of their own class with one from this list.
    static const char* const qNeprofitnoKonta5 =
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM NeprofitnoKontniPlan "
        "WHERE Konto LIKE '5%' ORDER BY Konto";
    // Both parts may be missing, so each has its own COALESCE; a fund with only a name is still
    // listed, with a leading space.
    static const char* const qNeprofitnoFondovi =
        "SELECT ID, COALESCE(Oznaka, '') || ' ' || COALESCE(Naziv, '') FROM "
        "NeprofitnoFondovi ORDER BY Oznaka";
    // Several column names equal those of the general ledger, for example KnjizenjeGodina and
    // Predlosci. They do not clash, because a window is built from one ledger's list and reads one
    // ledger's table.
    static const QList<framework::StranicaPostavki> s = {
        {"Knjiženje",
         {{"Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
           {{"KnjizenjeGodina", "Godina:", BrojP},
            {"KnjizenjeOdDatuma", "Od datuma:", DatumP},
            {"KnjizenjeDoDatuma", "Do datuma:", DatumP}}}}},
        {"Knjige URA i IRA",
         {{"Knjige koje su inicijalno ponuđene u izborima:",
           {{"DefKnjigaURAID", "Pretpostavljena knjiga URA:", SifraP, kURA},
            {"DefKnjigaIRAID", "Pretpostavljena knjiga IRA:", SifraP, kIRA}}}}},
        {"Predlošci",
         {{"Pojavljivanje prozora s upitom o zapisivanju predloška:",
           {{"Predlosci", "Automatsko zapisivanje predložaka", DaNeP}}}}},
        {"Pretpostavljeni dokumenti",
         {{"Dokumenti koji se otvaraju pritiskom na gumbove na alatnoj traci:",
           {{"DefDokumentID", "Općenito:", SifraP, qNeprofitnoDokumenti},
            {"DefDokBankovniIzvodiID", "Bankovni izvodi:", SifraP, qNeprofitnoDokumenti},
            {"DefDokUlazniRacuniID", "Ulazni računi:", SifraP, qNeprofitnoDokumenti},
            {"DefDokIzlazniRacuniID", "Izlazni računi:", SifraP, qNeprofitnoDokumenti},
            {"DefDokBlagajnaID", "Glavna blagajna:", SifraP, qNeprofitnoDokumenti},
            {"DefDokDnevniPrometiID", "Dnevni prometi:", SifraP, qNeprofitnoDokumenti},
            {"DefDokTemeljniceID", "Temeljnice:", SifraP, qNeprofitnoDokumenti}}}}},
        {"Zatvaranje klase 3",
         {{"Pravila zatvaranja klase 3:",
           {{"Zatvaranje3DokumentID", "Dokument:", SifraP, qNeprofitnoDokumenti},
            {"Zatvaranje3RasporedPrihodaKlasa3KontoID", "Konto rasporeda prihoda (klasa 3):", SifraP,
             qNeprofitnoKonta3},
            {"Zatvaranje3ObracunKlasa5KontoID", "Konto obračuna prihoda i rashoda (klasa 5):", SifraP,
             qNeprofitnoKonta5}}}}},
        {"Zatvaranje klase 4",
         {{"Pravila zatvaranja klase 4:",
           {{"Zatvaranje4DokumentID", "Dokument:", SifraP, qNeprofitnoDokumenti},
            {"Zatvaranje4RasporedTroskovaKlasa4KontoID", "Konto rasporeda troškova (klasa 4):", SifraP,
             qNeprofitnoKonta4},
            {"Zatvaranje4ObracunKlasa5KontoID", "Konto obračuna prihoda i rashoda (klasa 5):", SifraP,
             qNeprofitnoKonta5}}}}},
        {"Knjiženje plaćenih R2 računa",
         {{"Neplaćeni:",
           {{"R2R2IznosKontoID", "Konto računa:", SifraP, qNeprofitnoKonta},
            {"R2R2PretporezKontoID", "Konto pretporeza:", SifraP, qNeprofitnoKonta},
            {"R2R2KnjigaURAID", "Knjiga URA:", SifraP, kURA}}},
          {"Plaćeni:",
           {{"R2IznosKontoID", "Konto računa:", SifraP, qNeprofitnoKonta},
            {"R2PretporezKontoID", "Konto pretporeza:", SifraP, qNeprofitnoKonta},
            {"R2KnjigaURAID", "Knjiga URA:", SifraP, kURA},
            {"R2DokumentID", "Dokument:", SifraP, dokURA}}},
          {"", {{"AutomatskoKnjizenjeR2Racuna", "Automatsko knjiženje R2 računa", DaNeP}}}}},
        {"Jednostavno knjigovodstvo",
         {{"Jednostavno knjigovodstvo:",
           {{"KontoZiroRacunaID", "Konto žiro računa:", SifraP, qNeprofitnoKonta},
            {"KontoBlagajneID", "Konto blagajne:", SifraP, qNeprofitnoKonta}}}}},
        {"Razno",
         {{"Razne postavke:",
           {{"InicijalizacijaStavke",
             "Inicijalizacija stavke - na temelju prethodne stavke incijalizira se konto i poslovni partner",
             DaNeP},
            {"ZatvaranjeOdstupanje",
             "Tolerancija kod zatvaranja stavaka kod prikaza stavaka s približnim iznosom: ±", IznosP},
            {"DefFondID", "Pretpostavljeni fond:", SifraP, qNeprofitnoFondovi},
            {"UnosFonda", "Fond se unosi", DaNeP}}}}}};
    return s;
}

// The craftsmen's books: the posting period, the books offered first and carried over, the
// depreciation account, and the rules of the paid R2 invoices.
const QList<framework::StranicaPostavki>& StranicePostavkiObrtnici() {
    // The same selection of URA documents as in the other two ledgers, taken from the craftsmen's
    // documents.
    static const char* const dokURA =
        "SELECT d.ID, d.Naziv FROM ObrtniciDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
        "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'URA' ORDER BY d.Naziv";
    // The craftsmen's rules choose from the whole chart, without a narrowing by class.
    static const char* const konta =
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') FROM ObrtniciKontniPlan ORDER BY Konto";
    // This list and the next differ from kURA only in the kind of book: 'GOT' for invoices paid in
    // cash, 'BLA' for daily takings.
    static const char* const got = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON "
                                   "o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = 'GOT' ORDER BY k.Naziv";
    static const char* const bla = "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON "
                                   "o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = 'BLA' ORDER BY k.Naziv";
    // The constructor looks for the page titled "Razno" and adds the VAT rate to its first group.
    // A new title for that page, here or there alone, would leave the rate without a field. The R2
    // columns carry the names listed in kPravilaR2, yet they stay in the user's row, because the
    // constructor moves them only for the general ledger.
    static const QList<framework::StranicaPostavki> s = {
        {"Knjiženje",
         {{"Period u kojem je dozvoljeno knjiženje:",
           {{"KnjizenjeGodina", "Godina:", BrojP},
            {"KnjizenjeOdDatuma", "Od datuma:", DatumP},
            {"KnjizenjeDoDatuma", "Do datuma:", DatumP}}}}},
        {"Knjige URA i IRA",
         {{"Knjige koje su inicijalno ponuđene u izborima:",
           {{"DefKnjigaURAID", "Pretpostavljena knjiga URA:", SifraP, kURA},
            {"DefKnjigaIRAID", "Pretpostavljena knjiga IRA:", SifraP, kIRA},
            {"DefKnjigaURAGotID", "Pretpostavljena knjiga URA za got. račune:", SifraP, got},
            {"DefKnjigaDPID", "Pretpostavljena knjiga dnevnih prometa:", SifraP, bla},
            {"KnjigaURADonosID", "Knjiga URA donos:", SifraP, kURA},
            {"KnjigaIRADonosID", "Knjiga IRA donos:", SifraP, kIRA}}}}},
        {"Amortizacija", {{"Amortizacija:", {{"KontoAmortizacijeID", "Konto:", SifraP, konta}}}}},
        {"Razno", {{"Razno:", {{"Predlosci", "Predlošci:", DaNeP}}}}},
        {"Temeljnica R2 računa",
         {{"Neplaćeni:",
           {{"R2R2IznosKontoID", "Konto računa:", SifraP, konta},
            {"R2R2PretporezKontoID", "Konto pretporeza 25%:", SifraP, konta},
            {"R2R2Pretporez13KontoID", "Konto pretporeza 13%:", SifraP, konta},
            {"R2R2Pretporez5KontoID", "Konto pretporeza 5%:", SifraP, konta}}},
          {"Plaćeni:",
           {{"R2IznosKontoID", "Konto računa:", SifraP, konta},
            {"R2PretporezKontoID", "Konto pretporeza 25%:", SifraP, konta},
            {"R2Pretporez13KontoID", "Konto pretporeza 13%:", SifraP, konta},
            {"R2Pretporez5KontoID", "Konto pretporeza 5%:", SifraP, konta},
            {"R2KnjigaURAID", "Knjiga URA:", SifraP, kURA},
            {"R2DokumentID", "Dokument:", SifraP, dokURA}}},
          {"Pravila knjiženja plaćenih R2 računa:",
           {{"AutomatskoKnjizenjeR2Racuna", "Automatsko knjiženje R2 računa", DaNeP}}}}}};
    return s;
}

// Builds the window in an order that matters: the user's row is made first so that there is
// something to load, the controls next, then the values, and the year box last, since it starts
// from the loaded year. Ledgers are told apart by address, so the caller must pass the object that
// Financijsko(), Neprofitno() or Obrtnici() returns; an equal copy would get the general ledger's
// pages without its special handling.
TfrmFinancijskoPostavke::TfrmFinancijskoPostavke(QWidget* owner, ado::TADOConnection& conn,
                                                 const Knjiga& knjiga)
    : QDialog(owner), conn_(conn), knjiga_(knjiga), tablica_(knjiga.Tablica("Postavke")),
      uid_(UidKorisnika(conn)) {
    setObjectName(QStringLiteral("frm%1Postavke").arg(QString::fromLatin1(knjiga.prefiks)));
    setWindowTitle(QString::fromUtf8(knjiga.modul) + QStringLiteral(" - Postavke"));
    // The user's row, empty, on first opening.
    framework::Izvrsi(
        conn_,
        QStringLiteral("INSERT INTO %1 (ID, UserID) SELECT gen_random_uuid(), :U WHERE NOT EXISTS "
                       "(SELECT 1 FROM %1 WHERE UserID = :U)")
            .arg(tablica_),
        {{"U", uid_}});
    // The insert above adds a row only if the user has none, so opening the window again changes
    // nothing. The row stays even if the user cancels.
    auto* main = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    main->addWidget(pcPostavke);
    // Afterwards polja_ holds the fields of all pages in one flat list. The loop below walks it
    // from the end, because takeAt shifts the later items: going down, the indexes still to be
    // visited do not move. Prepending keeps the order of the page, so R2R2IznosKontoID comes first
    // in poljaOpce_.
    polja_ = framework::DodajStranice(pcPostavke,
                                      &knjiga == &Neprofitno() ? StranicePostavkiNeprofitno()
                                      : &knjiga == &Obrtnici() ? StranicePostavkiObrtnici()
                                                               : StranicePostavki(),
                                      &conn_);
    // The general ledger's R2 rules are the general settings' (one row for all users), where their
    // readers take them: the window shows and saves them there.
    if (&knjiga == &Financijsko())
        for (qsizetype i = polja_.size() - 1; i >= 0; --i)
            if (kPravilaR2.contains(QLatin1String(polja_[i].stupac)))
                poljaOpce_.prepend(polja_.takeAt(i));
    // By now polja_ holds only columns of the user's row; loading before the R2 fields were taken
    // out would read them from the wrong table.
    framework::PostaviVrijednosti(this, polja_, framework::UcitajPostavke(conn_, tablica_, Uvjet(), polja_));
    // The comparison on saving needs the values as the controls give them back, not as the
    // database holds them. A stored value that a control cannot show exactly would otherwise look
    // like a change of the user.
    prikazano_ = framework::ProcitajVrijednosti(this, polja_);
    if (!poljaOpce_.isEmpty()) {
        framework::PostaviVrijednosti(
            this, poljaOpce_,
            framework::UcitajPostavke(conn_, QStringLiteral("PostavkeOpce"), kRedakOpcih, poljaOpce_));
        // Same snapshot for the general row, kept in step with poljaOpce_ by index.
        prikazanoOpce_ = framework::ProcitajVrijednosti(this, poljaOpce_);
        // Changed by whoever keeps the settings of all users; the others see them as they are.
        if (!masterdata::ImaPravo(conn_, QStringLiteral("Postavke")))
            for (const framework::PoljePostavke& p : poljaOpce_)
                if (auto* w = findChild<QWidget*>(QString::fromLatin1(p.stupac))) {
                    // A disabled field cannot be edited, so on saving it equals the snapshot and
                    // the general row is not written for this user.
                    w->setEnabled(false);
                    w->setToolTip(QStringLiteral("Pravila knjiženja R2 računa vrijede za sve korisnike: "
                                                 "mijenja ih korisnik s pravom na postavke."));
                }
    }
    // The craftsman's VAT rate of the entries without an invoice is the craftsman's, one for all his
    // bookkeepers: kept in the current entity's row of the craftsmen's settings, typed on the page
    // "Razno" (without a current entity there is none to keep it for).
    if (&knjiga == &Obrtnici()) {
        // The document services may not be connected in every setup; then the hook throws
        // EHookNotSet, which is swallowed here, and ro_ stays empty for the next step.
        try {
            ro_ = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
        } catch (const rtl::EHookNotSet&) {
        }
        // The second source is asked only if the first gave nothing, so the entity reported by the
        // document services has precedence.
        if (ro_.isEmpty())
            ro_ = TrenutnaRadnaOrganizacija();
        // Anything that is not a GUID counts as no entity. UvjetSubjekta casts the text to uuid,
        // and a malformed value would make each query with it fail.
        if (!funkcije::JeGuid(ro_))
            ro_.clear();
    }
    if (!ro_.isEmpty()) {
        // The rate is not in the page tables, because those fields belong to the user's row. Its
        // own list lets it be loaded and saved with a different table and condition.
        static const QList<framework::PoljePostavke> poljeStope = {
            {"PoreznaStopa", "Stopa PDV-a (%):", IznosP, nullptr, "Stopa PDV-a"}};
        poljaSubjekta_ = poljeStope;
        // The field is added to the existing form of the page's first group, below "Predlošci:".
        // It is found by the page's title, so the place does not depend on the number of pages.
        for (int i = 0; i < pcPostavke->count(); ++i)
            if (pcPostavke->tabText(i) == QStringLiteral("Razno"))
                if (auto* g = pcPostavke->widget(i)->findChild<QGroupBox*>())
                    if (auto* forma = qobject_cast<QFormLayout*>(g->layout()))
                        framework::DodajPolja(forma, poljaSubjekta_, &conn_);
        // Loaded after the control exists, since the values are put into the controls by name. No
        // snapshot is taken: this list is saved whole.
        framework::PostaviVrijednosti(this, poljaSubjekta_,
                                      framework::UcitajPostavke(conn_,
                                                                QStringLiteral("ObrtniciPostavkeSubjekta"),
                                                                UvjetSubjekta(), poljaSubjekta_));
        // polje returns null if the page or its form was not found, so the tooltip is set only on
        // a field that was really made.
        if (QLineEdit* e = polje("PoreznaStopa"))
            e->setToolTip(
                QStringLiteral("Stopa PDV-a obrta kojom se računa PDV primitaka i izdataka upisanih "
                               "bez računa, dok je obrt u sustavu PDV-a; ista je za sve korisnike "
                               "koji vode knjige obrta."));
    }
    // Shown, changed elsewhere.
    if (auto* projekt = findChild<QWidget*>(QStringLiteral("UnosProjekta")))
        projekt->setEnabled(false);
    // Only the general ledger has these two fields; in the other windows polje gives null and the
    // loop does nothing.
    for (const char* kredit : {"KreditiMinimalniIznosMjesecneRate", "KreditiMaksimalniBrojRata"})
        if (QLineEdit* e = polje(kredit))
            e->setToolTip(QString::fromUtf8(
                "NAPOMENA:\r\nIste inicijalne postavke postoje i u matičnim podacima Poslovnih partnera\r\n"
                "i ako su definirane tamo onda ove ovdje neće biti uzete u obzir pri obradi.\r\n"));
    // The year box stands beside the year field, not in place of it: it belongs to no settings
    // column and is not saved. Its purpose is to set the year and the dates in one step.
    updGodina = new QSpinBox;
    updGodina->setObjectName(QStringLiteral("updGodina"));
    // The same limits as in edtGodinaChange, so a year typed into the field fits into the box
    // without being cut to the range.
    updGodina->setRange(1900, 2100);
    // An empty or unreadable year gives 0 from toInt. The box then shows 2008, while the field
    // itself stays empty, so nothing is stored unless the user changes it.
    const int godina = polje("KnjizenjeGodina") ? polje("KnjizenjeGodina")->text().toInt() : 0;
    updGodina->setValue(godina > 0 ? godina : 2008);
    auto* redGodine = new QHBoxLayout;
    redGodine->addWidget(new QLabel(QStringLiteral("Godina:")));
    redGodine->addWidget(updGodina);
    redGodine->addStretch();
    // Inserted at position 0, so the box stands above the pages although it is built after them.
    main->insertLayout(0, redGodine);
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // Recorded once the window is filled, so an exception while loading leaves no entry.
    zapisiAktivnost(QStringLiteral("Pristup"));
    // textEdited fires only for typing, not for setText. So when updGodinaClick writes the year
    // into the field, edtGodinaChange is not called back.
    if (QLineEdit* g = polje("KnjizenjeGodina"))
        framework::On(g, &QLineEdit::textEdited, this, [this] { edtGodinaChange(); });
    // The form opens on its first page, in the year.
    pcPostavke->setCurrentIndex(0);
    if (QLineEdit* g = polje("KnjizenjeGodina"))
        g->setFocus();
    // Connected last, after the first setValue. Connected earlier, merely opening the window would
    // put the first and last day of the year over the loaded dates, and a save would store them.
    framework::On(updGodina, &QSpinBox::valueChanged, this, [this] { updGodinaClick(updGodina->value()); });
}

// Takes a caller straight to one setting: finds the control by its column, turns to the page that
// contains it and gives it the focus. A column that this ledger does not have leaves the window as
// it is.
void TfrmFinancijskoPostavke::PrikaziPolje(const QString& stupac) {
    QWidget* w = findChild<QWidget*>(stupac);
    if (!w)
        return;
    // Pages are tested by ancestry, because the control sits inside a group on the page and not
    // directly in the tab widget. The page has to be current before the focus is set, as a control
    // on a hidden page cannot show it.
    for (int i = 0; i < pcPostavke->count(); ++i)
        if (pcPostavke->widget(i)->isAncestorOf(w))
            pcPostavke->setCurrentIndex(i);
    w->setFocus();
}

// The condition for the user's row in tablica_, for example "UserID = 7". Loading, the check for
// the row and saving all use it, so they meet the same row.
QString TfrmFinancijskoPostavke::Uvjet() const {
    return "UserID = " + QString::number(uid_);
}

// The condition for the entity's row. It is meant for a filled ro_ only: with an empty one the
// cast to uuid would fail, and the callers use it only when the rate field list is filled.
QString TfrmFinancijskoPostavke::UvjetSubjekta() const {
    return "RadnaOrganizacijaID = CAST(" + rtl::QuotedStr(ro_) + " AS uuid)";
}

// Gives null both for a column missing in this ledger and for one whose control is not a line
// edit, such as a date, so callers test the result unless each ledger has the field.
QLineEdit* TfrmFinancijskoPostavke::polje(const char* stupac) const {
    return findChild<QLineEdit*>(QString::fromLatin1(stupac));
}

// The counterpart of polje for dates. The posting period exists in all three ledgers, the display
// period only in one.
QDateEdit* TfrmFinancijskoPostavke::datum(const char* stupac) const {
    return findChild<QDateEdit*>(QString::fromLatin1(stupac));
}

// Follows the typing in the year field: once the text is a year in range, the posting period
// becomes that whole year. For 2024 it is set to 1 January 2024 to 31 December 2024. The display
// period is not touched from here.
void TfrmFinancijskoPostavke::edtGodinaChange() {
    bool ok = false;
    const int g = polje("KnjizenjeGodina")->text().toInt(&ok);
    // Typing passes through unfinished values: on the way to 2024 come 2, 20 and 202, which are
    // all below 1900 and leave the box and the dates alone.
    if (!ok || g < 1900 || g > 2100)
        return;
    // Without the blocker setValue would call updGodinaClick, which would rewrite the field under
    // the user's cursor and also set the display period.
    const QSignalBlocker b(updGodina);
    updGodina->setValue(g);
    datum("KnjizenjeOdDatuma")->setDate(QDate(g, 1, 1));
    datum("KnjizenjeDoDatuma")->setDate(QDate(g, 12, 31));
}

// The other direction: a change of the year box writes the year field and sets every period the
// ledger has to the whole year. Here the display period is included, unlike when the year is
// typed.
void TfrmFinancijskoPostavke::updGodinaClick(int g) {
    if (g <= 1900 || g >= 2100)
        return;
    // The setText here does not come back to edtGodinaChange, so the dates are set once, by the
    // loops below.
    polje("KnjizenjeGodina")->setText(QString::number(g));
    // The display period is the general ledger's only.
    for (const char* s : {"KnjizenjeOdDatuma", "PrikazOdDatuma"})
        if (QDateEdit* e = datum(s))
            e->setDate(QDate(g, 1, 1));
    // The end dates are set after the start dates; a date field missing in this ledger is passed
    // over.
    for (const char* s : {"KnjizenjeDoDatuma", "PrikazDoDatuma"})
        if (QDateEdit* e = datum(s))
            e->setDate(QDate(g, 12, 31));
}

// Runs the checks first, then the writes, then the refresh. Each failed check returns before
// anything is written and leaves the window open with the user's input, so it can be corrected and
// confirmed again.
void TfrmFinancijskoPostavke::btnPotvrdiClick() {
    // The row made on opening may have been deleted meanwhile: saving into nothing is no save.
    if (conn_.ExecuteScalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tablica_, Uvjet()))
            .toInt() == 0) {
        // The update would match no row and end without an error, so the user would believe the
        // settings saved.
        framework::ShowMessage(QStringLiteral("Tablica %1 nije popunjena!").arg(tablica_));
        return;
    }
    // The settings rows of the non-profit ledger and of the craftsmen's books are their module's,
    // and the administration's with the right to the important data: a user with neither is told
    // so instead of the server's refusal.
    if (&knjiga_ != &Financijsko() &&
        !masterdata::ImaPravo(conn_, QStringLiteral("VazniMaticniIFiskalniPodaci")) &&
        !framework::ProvjeriPravoModula(QString::fromUtf8(knjiga_.modul), QStringLiteral("Izmjena"), true)) {
        // A refused attempt is recorded under the same action as a save. The general ledger skips
        // this check, and the module's right is asked only if the user lacks the first one.
        zapisiAktivnost(QStringLiteral("Ažuriranje"));
        return;
    }
    // Null in the other ledgers and without a current entity. An empty field is allowed and skips
    // the range check.
    if (QLineEdit* e = polje("PoreznaStopa"); e && !e->text().trimmed().isEmpty()) {
        // Read by the rule the field is saved by, so that "1.234,5" is checked as 1234,5.
        bool ok = false;
        const double stopa = framework::DecimalniLiteral(e->text()).toDouble(&ok);
        // Both ends are excluded: 0 and 100 are refused, 0,5 and 25 are accepted.
        if (ok && (stopa <= 0 || stopa >= 100)) {
            framework::ShowMessage(QStringLiteral("Stopa PDV-a mora biti veća od 0 i manja od 100 %."));
            return;
        }
    }
    try {
        framework::UTransakciji(conn_, [this] {
            // Only what the user changed is written: a field left as shown keeps its stored value
            // (a posting period the date boxes cannot show, before 1900 or open at one end, is not
            // rewritten by a save of the closing rules).
            const QList<QVariant> vrijednosti = framework::ProcitajVrijednosti(this, polja_);
            // The two lists grow together, so a field and its new value have the same index in
            // both. If only the year was changed, each holds a single entry and one column is
            // written.
            QList<framework::PoljePostavke> promijenjena;
            QList<QVariant> nove;
            for (qsizetype i = 0; i < polja_.size(); ++i)
                if (vrijednosti.value(i) != prikazano_.value(i)) {
                    promijenjena << polja_[i];
                    nove << vrijednosti.value(i);
                }
            // With nothing changed there would be no column to set, so the call is left out.
            if (!promijenjena.isEmpty())
                framework::SpremiPostavke(conn_, tablica_, Uvjet(), promijenjena, nove);
            if (!poljaOpce_.isEmpty()) {
                // The same comparison for the general row, which all users share: two people who
                // change different rules do not put back each other's old values.
                const QList<QVariant> opce = framework::ProcitajVrijednosti(this, poljaOpce_);
                QList<framework::PoljePostavke> promijenjenaOpca;
                QList<QVariant> noveOpce;
                for (qsizetype i = 0; i < poljaOpce_.size(); ++i)
                    if (opce.value(i) != prikazanoOpce_.value(i)) {
                        promijenjenaOpca << poljaOpce_[i];
                        noveOpce << opce.value(i);
                    }
                if (!promijenjenaOpca.isEmpty()) {
                    // Checked only when there is something to write, so an empty PostavkeOpce does
                    // not keep a user from saving his own settings. The exception leaves the
                    // transaction body, and the catch below passes it on.
                    if (conn_.ExecuteScalar(QStringLiteral("SELECT count(*) FROM PostavkeOpce")).toInt() == 0)
                        throw std::runtime_error("Tablica PostavkeOpce nije popunjena!");
                    framework::SpremiPostavke(conn_, QStringLiteral("PostavkeOpce"), kRedakOpcih,
                                              promijenjenaOpca, noveOpce);
                }
            }
            if (!poljaSubjekta_.isEmpty()) {
                // The entity may have no row yet. ON CONFLICT DO NOTHING covers both a row that
                // exists and one that another user inserts at the same moment; the save that
                // follows then finds it.
                framework::Izvrsi(conn_,
                                  QStringLiteral("INSERT INTO ObrtniciPostavkeSubjekta (RadnaOrganizacijaID) "
                                                 "VALUES (CAST(:ro AS uuid)) ON CONFLICT DO NOTHING"),
                                  {{"ro", ro_}});
                // Unlike the two rows above, this one is written on each save, without a
                // comparison with what was shown.
                framework::SpremiPostavke(conn_, QStringLiteral("ObrtniciPostavkeSubjekta"), UvjetSubjekta(),
                                          poljaSubjekta_,
                                          framework::ProcitajVrijednosti(this, poljaSubjekta_));
            }
        });
    } catch (...) {
        // A failed save is recorded too, outside the transaction's body. The bare throw passes on
        // the same exception, and the window stays open because accept is not reached.
        zapisiAktivnost(QStringLiteral("Ažuriranje"));
        throw;
    }
    zapisiAktivnost(QStringLiteral("Ažuriranje"));
    // Every window reads the settings from the open row of its ledger's data module: it shows
    // the saved values at once.
    shell::TdmPostavkeModula* dm = &knjiga_ == &Neprofitno() ? shell::dmNeprofitno
                                   : &knjiga_ == &Obrtnici() ? shell::dmObrtnici
                                                             : shell::dmFinancijsko;
    // The data module may not exist or its query may be closed; then there is nothing to refresh.
    // The read must come after the transaction, or it could fetch the old values.
    if (dm && dm->qPostavke.Active())
        dm->qPostavke.Requery();
    // Reached only after a successful save, so an accepted result tells the caller that the
    // settings were written.
    accept();
}

// Only the non-profit ledger keeps this record. The test is made here, so the constructor and
// btnPotvrdiClick can call it for any ledger; for the other two it does nothing.
void TfrmFinancijskoPostavke::zapisiAktivnost(const QString& akcija) const {
    if (&knjiga_ == &Neprofitno())
        framework::UpisiAktivnost(QString::fromUtf8(knjiga_.modul), QStringLiteral("Postavke"), akcija,
                                  QString());
}

} // namespace ledger
