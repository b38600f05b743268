/*
 * Turns descriptions of code lists into windows: an entry names a table, its fields, lines, checks
 * and rights, and TfrmSifarnik builds queries, pages and grids from it. Five functions supply the
 * entries, napravi joins them into one static list, and the registered factories keep pointers
 * into it. The constructor creates and binds; FormShow then opens the lists, settles the columns
 * and turns editing off for users who may only read. A save is checked in qMainBeforePost,
 * required fields first, then the entry's own rule, and a refusal shows its message and calls
 * Abort.
 */
#include "masterdata/Sifarnici.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "funkcije/Upiti.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/FisKatalog.h"
#include "masterdata/GrupePoslovnihPartnera.h"
#include "masterdata/KPDKlasifikatora.h"
#include "masterdata/ObracuniPDVa.h"
#include "masterdata/PeriodiPDV.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/PravilaKlasifikatora.h"
#include "masterdata/PrirezOpcine.h"
#include "masterdata/SlikeKlasifikatora.h"
#include "masterdata/StopeOpcina.h"
#include "masterdata/TecajeviKonverzije.h"
#include "masterdata/UvozKPD.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"

#include <QBoxLayout>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTabWidget>
#include <iterator>
#include <stdexcept>
#include <string>

namespace masterdata {

namespace {

// What a user who may only read a register of important data is told.
const char* const kSamoPregled =
    "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
    "podataka: ovdje ih možete samo pregledati.";

// T, D, L and Z are short names for the field kinds in the tables below: text, date, lookup and
// check box.
constexpr Vrsta T = Vrsta::Tekst;
constexpr Vrsta D = Vrsta::Datum;
constexpr Vrsta L = Vrsta::Lookup;
constexpr Vrsta Z = Vrsta::Zastavica;

// The dated rate lines shared by the tax and customs registers.
const std::vector<Polje> kStope = {{"Općenito", "OdDatuma", "Od datuma:", D},
                                   {"Općenito", "Stopa", "Stopa:", T}};

// VAT and consumption tax rates are percentages from 0 to 100: the price with tax is divided by
// 100 plus both rates (their tables refuse other rates too).
QString ProvjeriStopuPoreza(ado::TDataSet& d) {
    // Used as the line check, so it runs in the BeforePost of the lines' query. A line without a
    // rate passes, since there is no number to judge.
    const ado::TField& stopa = d.FieldByName("Stopa");
    if (stopa.IsNull())
        return {};
    // Both ends are allowed: 0, 25 and 100 pass, while -1 and 125 return the message, which stops
    // the post.
    const double s = stopa.AsFloat();
    return s >= 0 && s <= 100 ? QString() : QStringLiteral("Stopa poreza mora biti od 0 do 100 %.");
}

// The VAT books of output invoices.
const char* const kKnjigeIRA =
    "SELECT PorezneKnjige.ID, PorezneKnjige.Naziv FROM PorezneKnjige JOIN OpisiPoreznihKnjiga ON "
    "OpisiPoreznihKnjiga.ID = PorezneKnjige.OpisPorezneKnjigeID WHERE OpisiPoreznihKnjiga.Naziv = 'IRA' "
    "ORDER BY PorezneKnjige.Naziv";

// A VAT calculation kind has at most one exemption category.
QString ProvjeriObracunPDVa(const Zapis& z) {
    // Counts the set flags whose column begins with "Neoporezivo", so a new exemption column is
    // covered by its name alone, and a flag of another meaning must not begin that way. With
    // NeoporezivoIzvozneIsporuke and NeoporezivoTuzemneIsporuke both "1", n is 2 and the save is
    // refused.
    int n = 0;
    for (auto it = z.begin(); it != z.end(); ++it)
        if (it.key().startsWith(QLatin1String("Neoporezivo")) && it.value() == QLatin1String("1"))
            ++n;
    // One category or none is accepted; only from the second on does the message come back.
    return n > 1 ? QStringLiteral("Obračun PDV-a može imati samo jednu kategoriju neoporezivog prometa.")
                 : QString();
}

// The classifiers' pages and groups.
const char* const kGrupaKlasifikatora = "Općenito|Grupa - Kategorija - klasifikator:";
// The text before the bar names the page and the text after it the group there. Fields reach the
// same group only through an identical key, which is why these are shared constants.
const char* const kInicijalneVrijednosti =
    "Općenito|Inicijalne vrijednosti kod dodavanja artikala (roba/usluga):";
const char* const kSimboli = "Ostalo|Simboli robe za etikete i deklaracije:";

// The quick-access letter of the POS sale screen is one character.
QString ProvjeriKlasifikator(const Zapis& z) {
    // Blanks around the letter do not count, and an empty field passes: quick access is optional.
    return z.value("BrziPristup").trimmed().size() > 1 ? QStringLiteral("Brzi pristup je jedan znak.")
                                                       : QString();
}

// The e-invoice unit code has at most three characters.
QString ProvjeriJedinicuMjere(const Zapis& z) {
    // The length is taken after trimming, so "KGM " passes and a code of four letters is refused.
    // An empty code passes.
    return z.value("eOznaka").trimmed().size() > 3 ? QStringLiteral("eOznaka ima najviše 3 znaka.")
                                                   : QString();
}

// A sales currency is found by its three-letter ISO code ("EUR"): three letters, nothing else.
QString ProvjeriTroslovnuOznaku(const Zapis& z) {
    // The pattern is compiled once and kept for later calls. Both ends are anchored, so "EUR" and
    // "eur" match, while "EU" and "EUR1" do not.
    static const QRegularExpression triSlova(QStringLiteral("^[A-Za-z]{3}$"));
    const QString oznaka = z.value("TroslovnaOznaka").trimmed();
    // An empty code passes here because the required fields are checked first and have already
    // refused it with their own message.
    return oznaka.isEmpty() || triSlova.match(oznaka).hasMatch()
               ? QString()
               : QStringLiteral("Troslovna oznaka valute ima točno tri slova (npr. EUR).");
}

// The e-invoice unit code: at most three characters, completed from the codes of the product web
// service (none when it is switched off or does not answer), which the caption's click lists with
// their names; a stored code the list lacks joins it when its row is shown.
void JediniceMjereDodaci(TfrmSifarnik& forma) {
    // The form names a text field's edit "edt" plus its column, so this depends on the eOznaka
    // column of the units register. Without that edit there is nothing to complete and the whole
    // step is left out.
    auto* e = forma.findChild<QLineEdit*>("edteOznaka");
    if (!e)
        return;
    // The same limit ProvjeriJedinicuMjere checks at the save, applied already while typing.
    e->setMaxLength(3);
    // The list starts with an empty entry. It is also the only entry when the service gives no
    // answer, and the completer then still works with the codes added row by row below.
    QStringList oznake{QString()};
    QString pomoc;
    // The request is made while the window is being built, because the dodaci run in the form's
    // constructor. An empty optional skips the loop, so a service that does not answer leaves the
    // window usable.
    if (const std::optional<QJsonObject> odgovor =
            shell::uslugeMreze().PozoviWebApi(QStringLiteral("getJM"), QStringLiteral("GET"), {}))
        for (const QJsonValue& v : odgovor->value(QStringLiteral("data")).toArray()) {
            // An element feeds two places: its code goes to the completer's list, and a line of
            // code, colon and name goes to the text shown by the caption.
            const QJsonObject o = v.toObject();
            const QString oznaka = o.value(QStringLiteral("Oznaka")).toString();
            oznake << oznaka;
            pomoc += oznaka + QStringLiteral(": ") + o.value(QStringLiteral("Naziv")).toString() +
                     QStringLiteral("\r\n");
        }
    // The model and the completer both have the edit as their parent, so Qt deletes them together
    // with it and nothing has to be released here.
    auto* popis = new QStringListModel(oznake, e);
    auto* dopuna = new QCompleter(popis, e);
    dopuna->setObjectName(QStringLiteral("eOznakaPopis"));
    // Typing "kg" therefore also offers codes stored in capitals, such as "KGM".
    dopuna->setCaseSensitivity(Qt::CaseInsensitive);
    e->setCompleter(dopuna);
    // The text is captured by value, as it must outlive this function. Trimming removes the line
    // break after the last entry.
    PomocNatpisa(e, [pomoc] { return pomoc.trimmed(); });
    // The handler already set is kept and called first by the new one; plain replacement would
    // silently drop whatever was hooked on to the row change before.
    auto prije = forma.qMain->AfterScroll;
    forma.qMain->AfterScroll = [popis, prije](ado::TDataSet& d) {
        if (prije)
            prije(d);
        const QString oznaka = d.FieldByName("eOznaka").AsString().trimmed();
        // The comparison looks at case, and a code already in the list is not added again, so
        // moving back and forth over the same rows does not make the list grow. The help text
        // keeps only the service's codes.
        if (!oznaka.isEmpty() && !popis->stringList().contains(oznaka)) {
            // A string list model is extended in two steps: a blank row at the end, then its text
            // at the new last index.
            popis->insertRows(popis->rowCount(), 1);
            popis->setData(popis->index(popis->rowCount() - 1), oznaka);
        }
    };
}

// The county code: which forms report it, shown as its hint and on a click of its caption.
void ZupanijeDodaci(TfrmSifarnik& forma) {
    // The text lists the forms that read the code, under a heading underlined with 57 dashes. Keep
    // it in step with those forms when one starts or stops using the code.
    PomocNatpisa(forma.findChild<QWidget*>("edtSifra"),
                 "Šifra\r\n" + QString(57, '-') +
                     "\r\nKoristi se u:\r\n- Financijsko knjigovodstvo: Obrazac TSI-POD\r\n- Financijsko "
                     "knjigovodstvo: Obrazac GFI-POD\r\n- Plaće: Obrazac SPL\r\n- Plaće: Obrazac TMP");
}

// The municipality's JOPPD code is five digits; its rates imported from the tax administration's table.
void OpcineDodaci(TfrmSifarnik& forma) {
    // The edit of column Sifra_5 gets a cap of five characters, and the placeholder tells the user
    // the expected length while the field is empty.
    if (auto* e = forma.findChild<QLineEdit*>("edtSifra_5")) {
        e->setMaxLength(5);
        e->setPlaceholderText("(5 znamenki)");
    }
    // Called whether or not the code's edit was found, since the import of rates does not depend
    // on that field.
    StopeOpcinaDodaci(forma);
}

// The taxes, customs tariffs, discount groups, payment terms, post offices, tax offices and counties.
std::vector<Sifarnik> poreziIUprave() {
    // These entries are positional, so a value means what its place in Sifarnik means. To reach a
    // later member, those before it must be written out, as {}, false or nullptr where unused: the
    // VAT entry spells out "ZaglavljeID", "Stavke" and false only to get to ProvjeriStopuPoreza. A
    // member added in the middle of the struct would shift all of them. The three tax registers at
    // the top also name a right, which the factory asks for before it opens the window.
    return {
        {"TfrmMaticniPoreziNaDodanuVrijednost",
         "Porezi na dodanu vrijednost",
         "PoreziNaDodanuVrijednostZaglavlja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T},
          {"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "UlazniPDV", "Ulazni PDV", Z},
          {"Općenito", "IzlazniPDV", "Izlazni PDV", Z}},
         "PoreziNaDodanuVrijednostStavke",
         "OdDatuma",
         kStope,
         {},
         false,
         "VazniMaticniIFiskalniPodaci",
         "Nemate potrebna prava za ažuriranje važnih matičnih podataka!",
         "ZaglavljeID",
         "Stavke",
         false,
         ProvjeriStopuPoreza},
        {"TfrmMaticniPoreziNaLuksuzneProizvode",
         "Porezi na luksuzne proizvode",
         "PoreziNaLuksuzneProizvodeZaglavlja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}},
         "PoreziNaLuksuzneProizvodeStavke",
         "OdDatuma",
         kStope,
         {},
         false,
         "VazniMaticniIFiskalniPodaci",
         "Nemate potrebna prava za ažuriranje važnih matičnih podataka!"},
        {"TfrmMaticniPoreziNaPotrosnju",
         "Porezi na potrošnju",
         "PoreziNaPotrosnjuZaglavlja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}},
         "PoreziNaPotrosnjuStavke",
         "OdDatuma",
         kStope,
         {},
         false,
         "VazniMaticniIFiskalniPodaci",
         "Nemate potrebna prava za ažuriranje važnih matičnih podataka!",
         "ZaglavljeID",
         "Stavke",
         false,
         ProvjeriStopuPoreza},
        {"TfrmMaticniCarine",
         "Carine",
         "CarineZaglavlja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}},
         "CarineStavke",
         "OdDatuma",
         kStope},
        {"TfrmMaticniRabatneSkupine",
         "Rabatne skupine",
         "FakturiranjeRabatneSkupineZaglavlja",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:", T}, {"Općenito", "Opis", "Opis:", T}},
         "FakturiranjeRabatneSkupineStavke",
         "OdDatuma",
         {{"Općenito", "OdDatuma", "Od datuma:", D},
          {"Općenito", "Rabat1", "Rabat 1:", T},
          {"Općenito", "Rabat2", "Rabat 2:", T},
          {"Općenito", "Provizija", "Provizija:", T},
          {"Općenito", "PopustUzStavku", "Popust uz stavku:", T}}},
        {"TfrmMaticniDospijecaPlacanja",
         "Dospijeća plaćanja",
         "FakturiranjeDospijecaPlacanja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}}},
        {"TfrmMaticniPoste",
         "Pošte",
         "Poste",
         "Broj",
         {{"Općenito", "Broj", "Broj:", T}, {"Općenito", "Naziv", "Naziv:", T}}},
        {"TfrmMaticniPorezneUprave",
         "Porezne uprave",
         "PorezneUprave",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv područnog ureda:", T}}},
        {"TfrmMaticniPorezneUpraveIspostave",
         "Porezne uprave - ispostave",
         "PorezneUpraveIspostave",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv ispostave:", T},
          {"Općenito", "Broj", "Broj ispostave:", T},
          {"Općenito", "PoreznaUpravaID", "Područni ured:", L,
           "SELECT ID, Naziv FROM PorezneUprave ORDER BY Naziv"}}},
        {.klasa = "TfrmMaticniZupanije",
         .naslov = "Županije",
         .tablica = "Zupanije",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T}, {"Općenito", "Sifra", "Šifra:", T}},
         .dodaci = ZupanijeDodaci},
    };
}

// The countries, banks and municipalities, exchange rates, purchase positions, payroll kinds,
// brands, payment purpose codes, currencies and projects.
std::vector<Sifarnik> drzaveBankeIOpcine() {
    // Positional entries again. The municipalities use the longest one: their lines in
    // OpcinePrirez hang on OpcinaID instead of ZaglavljeID and are read by "VaziOdDatuma DESC",
    // newest first, so the flag after the page name must be true for the warning about older rows
    // to pick the right ones. A field with an empty caption, such as
    // PlaceVirmanPrimateljPozivNaBroj, continues the field before it, so their order matters.
    return {
        {"TfrmMaticniDrzave",
         "Države",
         "Drzave",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "OznakaDvoslovna", "Dvoslovna oznaka:", T},
          {"Općenito", "OznakaTroslovna", "Troslovna oznaka:", T},
          {"Općenito", "OznakaBrojcana", "Brojčana oznaka:", T},
          {"Općenito", "OznakaVAT", "VAT oznaka:", T},
          {"Općenito", "OznakaZaJOPPD", "Oznaka za JOPPD:", T}}},
        {"TfrmMaticniBanke",
         "Banke",
         "Banke",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "Oznaka", "Oznaka:", T},
          {"Općenito", "VBDI", "VBDI:", T},
          {"Općenito", "Swift", "SWIFT:", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceVirmanZaduzenjeModel", "Model zaduženja platitelja:", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceVirmanPrimateljModel",
           "Model i poziv na br. prima.:", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceVirmanPrimateljPozivNaBroj", "", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceVirmanBrojRacunaPrimatelja",
           "Broj računa primatelja:", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceVirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:", T},
          {"Plaće|Nalog za plaćanje u banku:", "PlaceSkupniVirman", "Skupni nalog:", Z},
          {"Plaće|Zbrojni nalog za banku:", "ZbrojniNalogPrikazUstege", "Prikaz ustege na ZN:", Z},
          {"Drugi dohoci", "DrugiDohociVirmanZaduzenjeModel", "Model zaduženja platitelja:", T},
          {"Drugi dohoci", "DrugiDohociVirmanPrimateljModel", "Model i poziv na br. prima.:", T},
          {"Drugi dohoci", "DrugiDohociVirmanPrimateljPozivNaBroj", "", T},
          {"Drugi dohoci", "DrugiDohociVirmanBrojRacunaPrimatelja", "Broj računa primatelja:", T},
          {"Drugi dohoci", "DrugiDohociVirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:", T},
          {"Drugi dohoci", "DrugiDohociSkupniVirman", "Skupni nalog:", Z}},
         nullptr,
         nullptr,
         {},
         {{"Oznaka", "Oznaka banke je obavezan podatak"}}},
        {"TfrmMaticniOpcine",
         "Općine",
         "Opcine",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:", T},
          {"Plaće / Drugi dohoci", "PoreznaUpravaIspostavaID", "Porezna ispostava:", L,
           "SELECT i.ID, i.Naziv, u.Naziv AS Ured FROM PorezneUpraveIspostave i LEFT JOIN PorezneUprave u ON "
           "u.ID = "
           "i.PoreznaUpravaID ORDER BY u.Naziv, i.Naziv"},
          {"Plaće / Drugi dohoci", "SifraOpcineREGOS", "Šifra općine za REGOS:", T},
          {"Plaće / Drugi dohoci", "Sifra_5", "Šifra općine za JOPPD:", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljNaziv1Red", "Plaća - primatelj 1. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljNaziv2Red", "Plaća - primatelj 2. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljNaziv3Red", "Plaća - primatelj 3. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljModelPravneOsobe",
           "Plaća - model (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljPozivNaBrojPravneOsobe",
           "Plaća - poziv na br. (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljModelFizickeOsobe",
           "Plaća - model (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPlacaPrimateljPozivNaBrojFizickeOsobe",
           "Plaća - poziv na br. (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljNaziv1Red", "Poduzetnik - primatelj 1. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljNaziv2Red", "Poduzetnik - primatelj 2. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljNaziv3Red", "Poduzetnik - primatelj 3. red:", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljModelPravneOsobe",
           "Poduzetnik - model (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljPozivNaBrojPravneOsobe",
           "Poduzetnik - poziv na br. (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljModelFizickeOsobe",
           "Poduzetnik - model (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanPoduzetnikPrimateljPozivNaBrojFizickeOsobe",
           "Poduzetnik - poziv na br. (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljNaziv1Red", "Drugi dohodak - primatelj 1. red:", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljNaziv2Red", "Drugi dohodak - primatelj 2. red:", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljModelPravneOsobe",
           "Drugi dohodak - model (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljPozivNaBrojPravneOsobe",
           "Drugi dohodak - poziv na br. (pravne osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljModelFizickeOsobe",
           "Drugi dohodak - model (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanHonorarPrimateljPozivNaBrojFizickeOsobe",
           "Drugi dohodak - poziv na br. (fizičke osobe):", T},
          {"Plaće / Drugi dohoci", "VirmanBrojRacunaPrimatelja", "Broj računa primatelja:", T},
          {"Plaće / Drugi dohoci", "VirmanSifraOpisaPlacanja", "Šifra opisa plaćanja:", T},
          {"Plaće / Drugi dohoci", "VirmanPrimateljSifraNamjeneID", "Šifra namjene (HUB-3):", L,
           "SELECT ID, Sifra, Naziv FROM NaloziSifreNamjena ORDER BY Klasifikacija, Sifra", "Sifra",
           "Naziv"}},
         "OpcinePrirez",
         "VaziOdDatuma DESC",
         {{"Porez i Prirez", "VaziOdDatuma", "Od datuma:", D},
          {"Porez i Prirez", "PrirezPostotak", "Prirez:", T},
          {"Porez i Prirez", "PrvaPoreznaStopa", "Prva porezna stopa:", T},
          {"Porez i Prirez", "PrvaPoreznaGranica", "Prva porezna granica:", T},
          {"Porez i Prirez", "DrugaPoreznaStopa", "Druga porezna stopa:", T},
          {"Porez i Prirez", "DrugaPoreznaGranica", "Druga porezna granica:", T}},
         {},
         false,
         nullptr,
         nullptr,
         "OpcinaID",
         "Porez i Prirez",
         true,
         [](ado::TDataSet& d) { return ProvjeriPrirez(d); },
         DodajPrviPrirez,
         false,
         nullptr,
         nullptr,
         nullptr,
         OpcineDodaci},
        {"TfrmFakturiranjeTecajevi",
         "Tečajevi",
         "FakturiranjeTecajevi",
         "Datum",
         {{"Općenito", "Datum", "Datum:", D},
          {"Općenito", "ValutaID", "Valuta:", L,
           "SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Oznaka", "Oznaka", "Naziv"},
          {"Općenito", "Tecaj", "Prodajni tečaj:", T},
          {"Općenito", "SrednjiTecaj", "Srednji tečaj:", T}}},
        {"TfrmNabavaPozicije",
         "Pozicije",
         "FakturiranjePozicije",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}}},
        {"TfrmNaloziVrsteOsobnihPrimanja",
         "Vrste osobnih primanja",
         "NaloziVrsteOsobnihPrimanja",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka:", T},
          {"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "SifraOpisaPlacanja", "Šifra opisa plaćanja:", T}}},
        {"TfrmMaticniBrand", "Brandovi", "FakturiranjeBrand", "Naziv", {{"Općenito", "Naziv", "Naziv:", T}}},
        {"TfrmNaloziSifreNamjena",
         "Nalozi za plaćanje - Šifre namjena",
         "NaloziSifreNamjena",
         "Klasifikacija, Sifra",
         {{"Općenito", "Sifra", "Šifra:", T},
          {"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "Klasifikacija", "Klasifikacija:", T},
          {"Općenito", "Definicija", "Definicija:", T}}},
        {"TfrmMaticniValute",
         "Valute konverzije",
         "Valute",
         "Naziv",
         {{"Općenito", "Naziv", "Naziv:", T},
          {"Općenito", "Oznaka", "Oznaka:", T},
          {"Općenito", "TroslovnaOznaka", "Troslovna oznaka:", T}},
         nullptr,
         nullptr,
         {},
         {{"Oznaka", "Oznaka valute je obavezan podatak"},
          {"TroslovnaOznaka", "Troslovna oznaka valute je obavezan podatak"}},
         true},
        {"TfrmFinancijskoProjekti",
         "Projekti",
         "FinancijskoProjekti",
         "Oznaka",
         {{"Općenito", "Oznaka", "Oznaka projekta:", T}, {"Općenito", "Naziv", "Naziv projekta:", T}}},
    };
}

// The currencies' rates, the classifiers' attributes, the personal deduction, the product
// classification, the supplier items' link codes, the partner groups and the goods attributes.
std::vector<Sifarnik> dodatniSifarnici() {
    // These entries name their members, so unused ones can be left out, but the names must follow
    // the order of declaration. The redoslijed text goes into ORDER BY unchanged and may therefore
    // hold subqueries: the classifiers' attributes are sorted by the names behind KlasifikatorID
    // and AtributID, as the table itself holds only the keys. In the link codes the list names
    // RobaID, which the form replaces with the looked-up name of the goods.
    return {
        {.klasa = "TfrmMaticniValuteTecajevi",
         .naslov = "Tečajevi konverzije valuta",
         .tablica = "ValuteTecajevi",
         .redoslijed = "ValutaID, OdDatuma",
         .polja = {{"Općenito", "ValutaID", "Valuta:", L, "SELECT ID, Naziv FROM Valute ORDER BY Naziv"},
                   {"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "OdDatuma", "Od datuma:", D},
                   {"Općenito", "DoDatuma", "Do datuma:", D},
                   {"Općenito", "IskazivanjeCijenaUDrugojValuti", "Iskazivanje cijena i u drugoj valuti", Z},
                   {"Općenito", "ValutaIskazaID", "Valuta iskaza:", L,
                    "SELECT ID, Naziv FROM Valute ORDER BY Naziv"},
                   {"Općenito", "IskazOdDatuma", "Od datuma iskaza:", D},
                   {"Općenito", "IskazDoDatuma", "Do datuma iskaza:", D},
                   {"Općenito", "OperatorPretvaranja", "Operator pretvaranja:", T},
                   {"Općenito", "TecajValute", "Tečaj konverzije valute:", T}},
         .samoVlasnikMijenja = true,
         .dodaci = TecajKonverzijeDodaci,
         .provjera = ProvjeriTecajKonverzije},
        {.klasa = "TfrmFakturiranjeKlasifikatoriAtributi",
         .naslov = "Klasifikatori atributi ",
         .tablica = "FakturiranjeKlasifikatoriAtributi",
         .redoslijed = "(SELECT k.Naziv FROM FakturiranjeKlasifikatori k WHERE k.ID = KlasifikatorID), "
                       "(SELECT a.Naziv FROM FakturiranjeAtributi a WHERE a.ID = AtributID)",
         .polja = {{"Općenito", "KlasifikatorID", "Klasifikator:", L,
                    "SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Naziv", "Oznaka",
                    "Naziv"},
                   {"Općenito", "AtributID", "Atribut:", L,
                    "SELECT ID, Naziv FROM FakturiranjeAtributi ORDER BY Naziv"},
                   {"Općenito", "ObavezanUnos", "Obavezan unos:", Z}}},
        {.klasa = "TfrmPlaceOsobniOdbitak",
         .naslov = "Osobni odbitak",
         .tablica = "KadrovskaOsobniOdbitak",
         .redoslijed = "OdDatuma DESC, DoDatuma DESC",
         .polja = {{"Općenito", "OdDatuma", "Od datuma:", D},
                   {"Općenito", "DoDatuma", "Do datuma:", D},
                   {"Općenito", "KoefUzdrzavaniClan", "Uzdržavani član:", T},
                   {"Općenito", "KoefPrvoDijete", "Prvo dijete:", T},
                   {"Općenito", "KoefDrugoDijete", "Drugo dijete:", T},
                   {"Općenito", "KoefTreceDijete", "Treće dijete:", T},
                   {"Općenito", "KoefCetvrtoDijete", "Četvrto dijete:", T},
                   {"Općenito", "KoefPetoDijete", "Peto dijete:", T},
                   {"Općenito", "KoefSestoDijete", "Šesto dijete:", T},
                   {"Općenito", "KoefSedmoDijete", "Sedmo dijete:", T},
                   {"Općenito", "KoefOsmoDijete", "Osmo dijete:", T},
                   {"Općenito", "KoefDevetoDijete", "Deveto dijete:", T},
                   {"Općenito", "KoefInvalidnost", "Invalidnost:", T},
                   {"Općenito", "KoefInvalidnost100Posto", "Invalidnost 100%:", T}}},
        {.klasa = "TfrmMaticniKPD2025",
         .naslov = "KPD 2025",
         .tablica = "KPD",
         .redoslijed = "Sektor, Oznaka",
         .polja = {{"Općenito", "Sektor", "Sektor:", T},
                   {"Općenito", "Oznaka", "Oznaka:", T},
                   {"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "NeKoristiSe", "Ne koristi se:", Z}},
         .pravo = "VazniMaticniIFiskalniPodaci",
         .porukaPrava = "Nemate potrebna prava za pregled fiskalnih podataka.",
         .dodaci = KPDDodaci,
         .modulPristupa = "Prodaja"},
        // The link codes of supplier items (purchasing): a supplier's item as incoming
        // e-invoices name it, tied to an own goods item and its quantity factor.
        {.klasa = "TfrmFakturiranjeVezneOznakeERacun",
         .naslov = "Vezne oznake za eRačun",
         .tablica = "FakturiranjeRobaVeznaTablica",
         .redoslijed = "xml_naziv",
         .polja = {{"Općenito", "xml_barcode", "Barcode:", T},
                   {"Općenito", "xml_naziv", "Naziv:", T},
                   {"Općenito", "Kolicina", "Količina:", T},
                   {"Općenito", "RobaID", "Roba:", L,
                    "SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba ORDER BY Naziv", "Oznaka", "Naziv"}},
         .modulPristupa = "Nabava",
         .stupciGrida = {{"xml_barcode", "Barcode"},
                         {"xml_naziv", "Naziv"},
                         {"RobaID", "Povezana roba"},
                         {"Kolicina", "Kolicina"}},
         .brisanjeTijekomIzmjeneOdbijeno = true},
        {.klasa = "TfrmMaticniGrupePoslovnihPartnera",
         .naslov = "Grupe poslovnih partnera",
         .tablica = "GrupePoslovnihPartneraZaglavlja",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Oznaka", "Oznaka:", T},
                   {"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "SkraceniNaziv", "Kratki naziv:", T},
                   {"Općenito", "PorezniBroj", "OIB:", T},
                   {"Općenito", "MaticniBroj", "Matični broj:", T},
                   {"Općenito", "MBS", "MBS:", T},
                   {"Općenito", "Adresa", "Ulica i broj:", T},
                   {"Općenito", "PostaID", "Pošta:", L, "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj",
                    "Broj", "Naziv"},
                   {"Općenito", "Mjesto", "Mjesto:", T},
                   {"Općenito", "DrzavaID", "Država:", L, "SELECT ID, Naziv FROM Drzave ORDER BY Naziv"},
                   {"Kontakt", "Telefon", "Telefon:", T},
                   {"Kontakt", "Telefon2", "Telefon 2:", T},
                   {"Kontakt", "Telefax", "Telefax:", T},
                   {"Kontakt", "Mobitel", "Mobitel:", T},
                   {"Kontakt", "EMail", "E-mail:", T},
                   {"Kontakt", "Web", "Web:", T},
                   {"Kontakt", "KontaktOsoba", "Kontakt osoba:", T}},
         .tablicaStavki = "GrupePoslovnihPartneraStavke",
         .redoslijedStavki = "RedniBroj",
         .poljaStavki = {{"Stavke", "RedniBroj", "R.br.", T},
                         {"Stavke", "PoslovniPartnerID", "Poslovni partner", L,
                          "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"}},
         .stavkeUGridu = true,
         .redniBroj = "RedniBroj",
         .tipkaStavke = GrupaPartneraTipka,
         .dodaci = GrupaPartneraDodaci},
        {.klasa = "TfrmMaticniAtributiRobe",
         .naslov = "Atributi robe",
         .tablica = "FakturiranjeAtributi",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv atributa:", T},
                   {"Općenito", "UkupnaInitKolicinaNabava", "Ukupna inicijalna količina u nabavi:", T},
                   {"Općenito", "UkupnaInitKolicinaProdaja", "Ukupna inicijalna količina u prodaji:", T}},
         .tablicaStavki = "FakturiranjeAtributiStavke",
         .redoslijedStavki = "Vrijednost",
         .poljaStavki = {{"Stavke", "Vrijednost", "Vrijednost", T},
                         {"Stavke", "InitKolicinaNabava", "Inicijalna količina u nabavi", T},
                         {"Stavke", "InitKolicinaProdaja", "Inicijalna količina u prodaji", T}},
         .stavkeUGridu = true,
         .stupacNoveStavke = "Vrijednost"},
    };
}

// The registers of sales, purchasing and the plant-protection products, each group under its comment.
std::vector<Sifarnik> sifarniciProdaje() {
    // Several rules of the sales entries live in their texts. The exemption flags of the VAT
    // calculations must keep the prefix "Neoporezivo", by which ProvjeriObracunPDVa counts them.
    // The classifiers offer only KPD codes of at least 8 characters that are not marked as unused,
    // with a NULL mark read as in use. NULLS FIRST puts goods attributes without an article at the
    // top. The work kinds number their steps in RedniBroj, which both the insert button and the
    // next-number step rely on.
    return {
        // The sales code lists: units of measure, product groups, goods attributes for the
        // waiters' devices, VAT calculation kinds, classifiers and work kinds with their steps.
        {.klasa = "TfrmFakturiranjeJediniceMjere",
         .naslov = "Jedinice mjere",
         .tablica = "FakturiranjeJediniceMjere",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "Oznaka", "Oznaka:", T},
                   {"Općenito", "eOznaka", "eOznaka:", T}},
         .obavezna = {{"Naziv", "Niste upisali naziv jedinice mjere."}},
         .dodaci = JediniceMjereDodaci,
         .provjera = ProvjeriJedinicuMjere},
        {.klasa = "TfrmFakturiranjeGrupeProizvoda",
         .naslov = "Grupe proizvoda",
         .tablica = "FakturiranjeGrupeProizvoda",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "KEUBOznakaID", "KEUB oznaka:", L,
                    "SELECT ID, Oznaka FROM FakturiranjeKEUBOznake ORDER BY Proizvodnja DESC, Oznaka",
                    "Oznaka"}}},
        {.klasa = "TfrmFakturiranjeRobaAtributi",
         .naslov = "Atributi robe",
         .tablica = "FakturiranjeRobaAtributi",
         .redoslijed =
             "(SELECT r.Naziv FROM FakturiranjeRoba r WHERE r.ID = RobaID) NULLS FIRST, Oznaka, Naziv",
         .polja = {{"Općenito|Atributi robe:", "RobaID", "Roba: ", L,
                    "SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba ORDER BY Naziv", "Naziv", "Oznaka"},
                   {"Općenito|Atributi robe:", "Oznaka", "Oznaka:", T},
                   {"Općenito|Atributi robe:", "Naziv", "Naziv:", T}},
         .pravo = "MaticniPodaci",
         .porukaPrava = "Niste ovlašteni za ažuriranje atributa robe."},
        {.klasa = "TfrmFakturiranjeObracuniPDVa",
         .naslov = "Obračuni PDV-a",
         .tablica = "FakturiranjeObracuniPDVa",
         .redoslijed = "Oznaka",
         .polja =
             {{"Općenito", "Oznaka", "Oznaka:", T},
              {"Općenito", "Naziv", "Naziv:", T},
              {"Općenito", "NamjenaID", "Inicijalna vrijednost za oporezivanje stavki:", L,
               "SELECT ID, Naziv FROM FakturiranjeNamjene ORDER BY Naziv"},
              {"Inicijalna knjiga IRA i konto [Financijsko]:", "InicijalnaKnjigaIRAID", "Knjiga IRA:", L,
               kKnjigeIRA},
              {"Inicijalna knjiga IRA i konto [Financijsko]:", "InicijalniKontoID", "Ukupan iznos:", L,
               "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
              {"Inicijalna knjiga IRA i konto [Neprofitno]:", "NeprofitnoInicijalnaKnjigaIRAID",
               "Knjiga IRA:", L, kKnjigeIRA},
              {"Inicijalna knjiga IRA i konto [Neprofitno]:", "NeprofitnoInicijalniKontoID", "Ukupan iznos:",
               L, "SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto", "Konto", "Naziv"},
              // The exemption categories: the regular ones, then those of the EU and third
              // countries.
              {"Neoporezivo", "NeoporezivoTuzemniPrijenosPorezneObveze",
               "Tuzemni prijenos porezne obveze (AE)", Z},
              {"Neoporezivo", "NeoporezivoTuzemneIsporuke", "Tuzemne isporuke (AE)", Z},
              {"Neoporezivo", "NeoporezivoIzvozneIsporuke", "Izvozne isporuke (G)", Z},
              {"Neoporezivo", "NeoporezivoOstalaOslobodjenja", "Ostala oslobođenja (N)", Z},
              {"Neoporezivo", "NeoporezivoCijeliRacunNePodlijezePDVu", "Cijeli račun ne podliježe PDV-u (O)",
               Z},
              {"EU / treće zemlje", "NeoporezivoIsporukeUDrugimClanicamaEU",
               "Isporuke u drugim članicama EU (K)", Z},
              {"EU / treće zemlje", "NeoporezivoIsporukeDobaraUnutarEU", "Isporuke dobara unutar EU (K)", Z},
              {"EU / treće zemlje", "NeoporezivoObavljeneUslugeUnutarEU", "Obavljene usluge unutar EU (K)",
               Z},
              {"EU / treće zemlje", "NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH",
               "Obavljene usluge osobama bez sjedišta u RH (K)", Z},
              {"EU / treće zemlje", "NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU",
               "Sastavljanje i postavljanje dobara u drugoj članici EU (K)", Z},
              {"EU / treće zemlje", "NeoporezivoIsporukeNPSuEU", "Isporuke NPS u EU (K)", Z},
              {"Tekst kod ispisa dokumenta", "TekstKodIspisaDokumenta", "Tekst kod ispisa dokumenta:", T}},
         .dodaci = ObracuniPDVaDodaci,
         .provjera = ProvjeriObracunPDVa,
         .vazniPodaci = true},
        // The currencies of the sales documents, their exchange rates and foreign-currency prices,
        // the payment methods whose mark a fiscalized receipt and whose code an e-invoice report, and
        // the consumption tax's return positions: the administration's important data, opened from
        // the sales, purchasing, ledger and reception tabs.
        {.klasa = "TfrmFakturiranjeValute",
         .naslov = "Valute",
         .tablica = "FakturiranjeValute",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "Oznaka", "Oznaka:", T},
                   {"Općenito", "TroslovnaOznaka", "Troslovna oznaka:", T}},
         .obavezna = {{"Naziv", "Naziv valute je obavezan podatak"},
                      {"TroslovnaOznaka", "Troslovna oznaka valute je obavezan podatak"}},
         .provjera = ProvjeriTroslovnuOznaku,
         .vazniPodaci = true},
        {.klasa = "TfrmFakturiranjeNaciniPlacanja",
         .naslov = "Načini plaćanja",
         .tablica = "FakturiranjeNaciniPlacanja",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Oznaka", "Oznaka:", T},
                   {"Općenito", "Naziv", "Naziv:", T},
                   {"Općenito", "KodNacinaPlacanja", "Kod načina plaćanja (eRačun):", T}},
         .obavezna = {{"Oznaka", "Oznaka načina plaćanja je obavezan podatak"},
                      {"Naziv", "Naziv načina plaćanja je obavezan podatak"}},
         .vazniPodaci = true},
        // The positions of the consumption tax return a classifier reports its goods under.
        {.klasa = "TfrmFakturiranjeKlasifikatoriAOPOznakePNP",
         .naslov = "AOP oznake poreza na potrošnju",
         .tablica = "PoreziNaPotrosnjuAOPOznake",
         .redoslijed = "Oznaka",
         .polja = {{"Općenito", "Oznaka", "Oznaka:", T}, {"Općenito", "Naziv", "Naziv:", T}},
         .obavezna = {{"Oznaka", "AOP oznaka je obavezan podatak"},
                      {"Naziv", "Naziv AOP oznake je obavezan podatak"}},
         .vazniPodaci = true},
        {.klasa = "TfrmFakturiranjeKlasifikatori",
         .naslov = "Grupe - Kategorije - Klasifikatori",
         .tablica = "FakturiranjeKlasifikatori",
         .redoslijed = "Oznaka",
         .polja =
             {{kGrupaKlasifikatora, "BrziPristup", "Brzi pristup:", T},
              {kGrupaKlasifikatora, "Oznaka", "Oznaka:", T},
              {kGrupaKlasifikatora, "Naziv", "Naziv:", T},
              {kGrupaKlasifikatora, "PorezNaPotrosnjuAOPOznakaID", "AOP oznaka:", L,
               "SELECT ID, Oznaka, Naziv FROM PoreziNaPotrosnjuAOPOznake ORDER BY Oznaka", "Oznaka", "Naziv"},
              {kInicijalneVrijednosti, "DefPorezNaDodanuVrijednostID", "PDV:", L,
               "SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Oznaka", "Oznaka",
               "Naziv"},
              {kInicijalneVrijednosti, "DefPorezNaPotrosnjuID", "Porez na potrošnju:", L,
               "SELECT ID, Naziv FROM PoreziNaPotrosnjuZaglavlja ORDER BY Naziv"},
              {kInicijalneVrijednosti, "DefProizvod", "Proizvod:", Z},
              {kInicijalneVrijednosti, "DefRepromaterijal", "Repromaterijal:", Z},
              {kInicijalneVrijednosti, "DefOsnovnaRoba", "Osnovna roba:", Z},
              {kInicijalneVrijednosti, "DefIzvedenaRoba", "Izvedena roba:", Z},
              {kInicijalneVrijednosti, "DefUsluga", "Usluga:", Z},
              {kInicijalneVrijednosti, "DefKontoID", "Konto prihoda:", L,
               "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", "Konto", "Naziv"},
              {kInicijalneVrijednosti, "DefKomisionaRoba", "Komisiona roba:", Z},
              {kInicijalneVrijednosti, "DefProizvodnjaAutomatskoZaduzenje", "Automatsko zaduženje:", Z},
              {kInicijalneVrijednosti, "DefProizvodnjaAutomatskoZaduzenjeSklRepro",
               "Automatsko zaduženje skl. repromaterijala:", Z},
              {kInicijalneVrijednosti, "NarudzbaProizvodnji", "Narudžba proizvodnji:", Z},
              {kInicijalneVrijednosti, "DefIspisEtiketaPojedinacno", "Ispis etiketa pojedinačno:", Z},
              {kInicijalneVrijednosti, "BrandID", "Brand:", L,
               "SELECT ID, Naziv FROM FakturiranjeBrand ORDER BY Naziv"},
              {kInicijalneVrijednosti, "Tagovi", "Tag:", T},
              {kInicijalneVrijednosti, "NePrikazujNaWebu", "Ne prikazuj na Webu:", Z},
              {kInicijalneVrijednosti, "DefKpdID", "KPD oznaka:", L,
               "SELECT ID, Oznaka, Naziv FROM KPD WHERE isnull(NeKoristiSe, 0) = 0 AND length(Oznaka) >= 8 "
               "ORDER BY Oznaka",
               "Oznaka", "Naziv"},
              {"Ostalo|Inicijalne cijene:", "KlasifikatorCijena", "Inicijalna prodajna cijena s PDV-om:", T},
              {"Ostalo|Inicijalne cijene:", "KlasifikatorUlaznaCijena", "Inicijalna ulazna cijena:", T},
              {"Ostalo|Inicijalne cijene:", "KlasifikatorRabat", "Inicijalni prodajni rabat:", T},
              {"Ostalo|Slika:", "SlikaMala", "Mala slika:", T},
              {"Ostalo|Pozadina: ", "BojaPozadineKlasifikatora", "Boja pozdaine: ", Vrsta::Boja},
              {kSimboli, "SimbolRobe01", "Simbol 1:", T},
              {kSimboli, "SimbolRobe02", "Simbol 2:", T},
              {kSimboli, "SimbolRobe03", "Simbol 3:", T},
              {kSimboli, "SimbolRobe04", "Simbol 4:", T},
              {kSimboli, "SimbolRobe05", "Simbol 5:", T}},
         .obavezna = {{"Oznaka", "Niste upisali oznaku klasifikatora."},
                      {"Naziv", "Niste upisali naziv klasifikatora."}},
         .dodaci =
             [](TfrmSifarnik& f) {
                 // The save steps run in this order: the letter, then the KPD code.
                 BrziPristupDodaci(f);
                 KlasifikatoriDodaci(f);
                 SlikeKlasifikatoraDodaci(f);
             },
         .provjera = ProvjeriKlasifikator},
        {.klasa = "TfrmFakturiranjeVrstePosla",
         .naslov = "Vrste posla",
         .tablica = "FakturiranjeVrstePoslaZaglavlja",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv: ", T}, {"Općenito", "PutanjaDoSlike", "Slika:", T}},
         .tablicaStavki = "FakturiranjeVrstePoslaStavke",
         .redoslijedStavki = "RedniBroj",
         .poljaStavki = {{"Stavke", "RedniBroj", "Redni broj", T},
                         {"Stavke", "Naziv", "Naziv", T},
                         {"Stavke", "Opis", "Opis", T}},
         .obavezna = {{"Naziv", "Niste upisali naziv vrste posla."}},
         .stavkeUGridu = true,
         .redniBroj = "RedniBroj",
         .stupacNoveStavke = "Naziv",
         .dodaci = SlikaVrstePoslaDodaci,
         .brisanjeBezStavki = true,
         .umetanjeStavke = true},
        // The local copy of the plant-protection products register, one row per product and
        // approved packaging; the ribbon asks the master-data right before it opens.
        {.klasa = "TfrmFakturiranjeFisKatalog",
         .naslov = "Fitosanitarni katalog",
         .tablica = "FisKatalog",
         .redoslijed = "NazivSredstva",
         .polja = {{"Općenito|Fis katalog:", "NazivIPakiranjeSredstva", "Naziv sredstva / pakiranje:", T},
                   {"Općenito|Fis katalog:", "SzbID", "Identifikator SZB:", T},
                   {"Općenito|Fis katalog:", "NazivSredstva", "Naziv sredstva:", T},
                   {"Općenito|Fis katalog:", "VezaniSzbID", "Vezani SZB identifikator:", T},
                   {"Općenito|Fis katalog:", "OpisSredstva", "Opis sredstva:", T},
                   {"Općenito|Fis katalog:", "JedinicaMjere", "Jedinica mjere:", T},
                   {"Općenito|Fis katalog:", "DatumRegOd", "Datum registracije od:", D},
                   {"Općenito|Fis katalog:", "DatumRegDo", "Datum registracije do:", D},
                   {"Općenito|Fis katalog:", "RokZaProdajuZaliha", "Rok za prodaju zaliha: ", D},
                   {"Općenito|Fis katalog:", "RokZaProdajuIPrimjenuZaliha", "Rok za prodaju i primjenu: ", D},
                   {"Općenito|Fis katalog:", "VlasnikRegistracije", "Vlasnik registracije:", T},
                   {"Općenito|Fis katalog:", "NkID", "Identifikator NK:", T},
                   {"Općenito|Fis katalog:", "OdobrenaKolicina", "Odobrena količina:", T},
                   {"Općenito|Fis katalog:", "TipPakiranja", "Tip pakiranja:", T},
                   {"Općenito|Fis katalog:", "DatumRegistracijePakiranjaOd", "Registracija pak. od:", D},
                   {"Općenito|Fis katalog:", "DatumRegistracijePakiranjaDo", "Registracija pak. do:", D},
                   {"Općenito|Fis katalog:", "KodUporabe", "Kod uporabe:", T},
                   {"Općenito|Fis katalog:", "Uporaba", "Uporaba:", T}},
         .dodaci = FisKatalogDodaci},
    };
}

// The registers of service work orders: groups and kinds of the subjects brought in,
// the subjects, and the stored job descriptions.
std::vector<Sifarnik> sifarniciServisa() {
    // The subjects look up their group and kind in the first two registers here and their unit in
    // the units of measure, so those are filled first. Only the subjects have a required field,
    // Naziv; the {} and nullptr values before it stand for the lines they do not have.
    return {
        {"TfrmServisKlasifikatoriPredmetaRadnihNaloga",
         "Grupe predmeta radnih naloga",
         "ServisKlasifikatoriPredmetaRadnihNaloga",
         "Oznaka",
         {{"Grupa predmeta radnih naloga:", "Naziv", "Naziv:", T},
          {"Grupa predmeta radnih naloga:", "Oznaka", "Oznaka:", T}}},
        {"TfrmServisVrstePredmetaRadnihNaloga",
         "Vrste predmeta radnih naloga",
         "ServisVrstePredmetaRadnihNaloga",
         "Oznaka",
         {{"Vrste predmeta radnih naloga:", "Naziv", "Naziv:", T},
          {"Vrste predmeta radnih naloga:", "Oznaka", "Oznaka:", T}}},
        {"TfrmServisPredmetiRadnihNaloga",
         "Predmeti radnih naloga",
         "ServisPredmetiRadnihNaloga",
         "Naziv",
         {{"Predmeti radnih naloga:", "Naziv", "Naziv:", T},
          {"Predmeti radnih naloga:", "KataloskaOznaka", "Kataloška oznaka:", T},
          {"Predmeti radnih naloga:", "Opis", "Opis:", T},
          {"Predmeti radnih naloga:", "KlasifikatorPredmetaRadnihNalogaID", "Grupa:", L,
           "SELECT ID, Oznaka, Naziv FROM ServisKlasifikatoriPredmetaRadnihNaloga ORDER BY Naziv"},
          {"Predmeti radnih naloga:", "JedinicaMjereID", "Jedinica mjere:", L,
           "SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka"},
          {"Predmeti radnih naloga:", "VrstaPredmetaRadnihNalogaID", "Vrsta:", L,
           "SELECT ID, Oznaka, Naziv FROM ServisVrstePredmetaRadnihNaloga ORDER BY Naziv"},
          {"Predmeti radnih naloga:", "Model", "Model:", T}},
         nullptr,
         nullptr,
         {},
         {{"Naziv", "Morate upisati Naziv."}}},
        {"TfrmServisOpisiRadnihNaloga",
         "Opisi radnih naloga",
         "ServisOpisiRadnihNaloga",
         "Oznaka",
         {{"Opisi radnih naloga:", "Oznaka", "Oznaka:", T}, {"Opisi radnih naloga:", "Opis", "Opis:", T}}},
    };
}

// Every register, group by group in the order the program lists them.
std::vector<Sifarnik> napravi() {
    // The order of the functions below is the order of the finished list. A new group of registers
    // takes effect only once its function is added to this loop.
    std::vector<Sifarnik> s;
    for (auto* dio :
         {&poreziIUprave, &drzaveBankeIOpcine, &dodatniSifarnici, &sifarniciProdaje, &sifarniciServisa}) {
        std::vector<Sifarnik> d = dio();
        // The entries are moved, not copied, out of the temporary vector, which is not used
        // afterwards. The result may still reallocate here, so nobody may keep the address of an
        // entry until the list is complete.
        s.insert(s.end(), std::make_move_iterator(d.begin()), std::make_move_iterator(d.end()));
    }
    return s;
}

} // namespace

const std::vector<Sifarnik>& Sifarnici() {
    // Built at the first call and never changed afterwards. The entries therefore keep their
    // addresses to the end of the program, which RegistrirajSifarnike and callers of NadjiSifarnik
    // depend on.
    static const std::vector<Sifarnik> s = napravi();
    return s;
}

// Finds a register by its exact form class name, letter case included, going through the list in
// order. The pointer leads into the static list, so the caller neither owns nor deletes it.
const Sifarnik* NadjiSifarnik(const QString& klasa) {
    for (const Sifarnik& s : Sifarnici())
        if (klasa == QLatin1String(s.klasa))
            return &s;
    // An unknown class gives nullptr, which callers must expect; SifarnikKlase is the variant that
    // throws.
    return nullptr;
}

// Checks only the required fields. The register's own provjera is a separate step that the form
// runs when this one returns an empty text.
QString ProvjeriSifarnik(const Sifarnik& s, const Zapis& z) {
    // The first missing field in the order of the description decides the message, so the user
    // sees one reason at a time. A value of blanks alone counts as missing.
    for (const ObaveznoPolje& o : s.obavezna)
        if (z.value(o.polje).trimmed().isEmpty())
            return QString::fromUtf8(o.poruka);
    return {};
}

bool UmetniStavku(ado::TADOConnection& conn, const Sifarnik& s, const QString& zaglavljeID, int n) {
    const QString tablica = QString::fromLatin1(s.tablicaStavki);
    const QString broj = QString::fromLatin1(s.redniBroj);
    // Used in the count and the shift, so the lines of other headers keep their numbers.
    const QString uvjet = QString::fromLatin1(s.veznaKolona) + " = " + funkcije::GuidLiteral(zaglavljeID);
    // The shift and the insert belong together: if only the first were kept, the numbering would
    // have a gap at n.
    conn.BeginTrans();
    try {
        // Counted inside the transaction, which has to be closed on this early way out too;
        // otherwise it would stay open on the shared connection.
        if (conn.ExecuteScalar("SELECT count(*) FROM " + tablica + " WHERE " + uvjet).toInt() < 2) {
            conn.RollbackTrans();
            return false;
        }
        // The shift comes before the insert so that number n is free when the new line takes it.
        // Lines below n are not touched.
        conn.Execute("UPDATE " + tablica + " SET " + broj + " = " + broj + " + 1 WHERE " + uvjet + " AND " +
                     broj + " >= " + QString::number(n));
        // The database makes the new key. Naziv is written by its fixed name, so a register that
        // turns umetanjeStavke on needs a Naziv column in its line table; it starts as an empty
        // text for the user to fill in.
        conn.Execute("INSERT INTO " + tablica + " (ID, " + QString::fromLatin1(s.veznaKolona) + ", " + broj +
                     ", Naziv) VALUES (gen_random_uuid(), " + funkcije::GuidLiteral(zaglavljeID) + ", " +
                     QString::number(n) + ", '')");
        conn.CommitTrans();
    } catch (...) {
        // Whatever went wrong, the shift is undone first and the error then goes on to the caller,
        // which must not take the line as inserted.
        conn.RollbackTrans();
        throw;
    }
    return true;
}

namespace {

// The grid's column of a lookup field: its looked-up name.
QString nazivPretrage(const Polje& p) {
    // For RobaID this gives "RobaIDNaziv". The constructor creates the lookup field under this
    // name and FormShow asks for it again, so both must go through this function.
    return QString::fromLatin1(p.polje) + QStringLiteral("Naziv");
}

// A column of the list: its field and, after a colon, the lookup list's column it shows.
std::pair<QString, QString> stupacGrida(const char* stupac) {
    // "KontoNabaveID:Konto" gives the pair KontoNabaveID and Konto; a plain "Naziv" gives Naziv
    // and an empty second part, which callers read as no column chosen.
    const QString s = QString::fromLatin1(stupac);
    return {s.section(QLatin1Char(':'), 0, 0), s.section(QLatin1Char(':'), 1)};
}

// The column list of a SELECT, for example "ID, Oznaka, Naziv". The key always comes first,
// because saving, the link to the lines and the insert button read it, so a description does not
// list ID among its fields.
QString stupci(const std::vector<Polje>& polja) {
    QString s = "ID";
    for (const Polje& p : polja)
        s += QStringLiteral(", ") + p.polje;
    return s;
}

} // namespace

// Builds the window in a fixed order: the main query, the pages with their bound fields, the lines
// when there are any, the lookup columns of the list, and last the register's own additions. The
// lookup lists and the lines only get their statements here; FormShow opens them.
TfrmSifarnik::TfrmSifarnik(QWidget* owner, const QString& modul, const Sifarnik& opis)
    : TfrmInheritAzuriranje(owner, modul), Opis(opis), stranice_(this, pcUnos) {
    // Drops the leading T of the class name: "TfrmMaticniPoste" becomes the object name
    // "frmMaticniPoste".
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    SetCaption(QString::fromUtf8(opis.naslov));
    UseTransactions = true;
    // Table, columns and order come straight from the description as SQL text, so they must be
    // constants of the program and never something a user typed.
    qMain->SQL.SetText("SELECT " + stupci(opis.polja) + " FROM " + opis.tablica + " ORDER BY " +
                       opis.redoslijed);
    // Ties the name "Općenito" to the tab the form already has. It comes before the fields are
    // bound, because most registers place their fields on a page of that name.
    stranice_.Dodaj("Općenito", tsOpcenito);
    for (const Polje& p : opis.polja)
        stranice_.Vezi(dsMain, p);
    // A register without a line table has qStavke, dsStavke and grdStavke unset, so later code
    // tests them before use.
    if (opis.tablicaStavki) {
        const QString vezna = QString::fromLatin1(opis.veznaKolona);
        // The :ID parameter is the key of the row dsMain stands on, so the lines follow the
        // header. The link column is selected as well, although it is hidden later: the next line
        // number is looked up through it.
        qStavke = Query("qStavke",
                        "SELECT " + stupci(opis.poljaStavki) + ", " + vezna + " FROM " + opis.tablicaStavki +
                            " WHERE " + vezna + " = :ID ORDER BY " + opis.redoslijedStavki,
                        dsMain);
        dsStavke = AddDataSource(qStavke);
        // The page may be one that header fields already use, or one of the lines' own, depending
        // on stranicaStavki.
        QWidget* s = stranice_.Stranica(QString::fromUtf8(opis.stranicaStavki));
        if (opis.stavkeUGridu)
            napraviGridStavki(s);
        else {
            Grid(s, dsStavke, "grdStavke");
            // A line field stays on the lines' page, in its group when it names one there
            // ("Vrijednosti|Bruto umanjenje:").
            const QString grupe = QString::fromUtf8(opis.stranicaStavki) + QLatin1Char('|');
            // A line field whose page does not start with the lines' page is moved there. The
            // shared kStope names "Općenito", so in the VAT register, whose lines' page is
            // "Stavke", its date and rate land on "Stavke". Only the page is replaced; the other
            // members are passed on as they are.
            for (const Polje& p : opis.poljaStavki)
                stranice_.Vezi(
                    dsStavke,
                    {QString::fromUtf8(p.stranica).startsWith(grupe) ? p.stranica : opis.stranicaStavki,
                     p.polje, p.natpis, p.vrsta, p.lookupSql, p.prikaz, p.prikaz2});
        }
        Navigator(s, dsStavke,
                  {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
                   framework::nbCancel});
        // Set only when lines are edited through fields; in an editable grid no such warning is
        // given. With the newest line first, any row past the first is an older one, and (1, 2)
        // tells UpozorenjeIzmjene just that. Otherwise the real position counts: the second of
        // three rates passes (2, 3).
        if (!opis.stavkeUGridu)
            qStavke->BeforeEdit = [this](ado::TDataSet& d) {
                // The warning names a row that is not the newest.
                const QString u = Opis.najnovijiPrvi
                                      ? (d.RecNo() > 1 ? PeriodiPDV::UpozorenjeIzmjene(1, 2) : QString())
                                      : PeriodiPDV::UpozorenjeIzmjene(d.RecNo(), d.RecordCount());
                // This is a warning only. There is no Abort here, so the edit goes on after the
                // user closes the box.
                if (!u.isEmpty())
                    framework::WarningBox(u);
            };
        // Installed for lines in fields and in a grid alike, so the register's rule holds however
        // the line was entered.
        if (opis.provjeraStavke)
            qStavke->BeforePost = [this](ado::TDataSet& d) {
                // An empty text means the line may be saved. Otherwise the reason is shown first
                // and Abort then stops the post, so the line does not reach the table.
                const QString poruka = Opis.provjeraStavke(d);
                if (!poruka.isEmpty()) {
                    framework::ShowMessage(poruka);
                    framework::Abort();
                }
            };
    }
    // A lookup column of the list is shown by the name it looks up (the last name of its list),
    // or by the list's column it names after a colon ("KontoNabaveID:Konto").
    for (const auto& [stupac, naslov] : opis.stupciGrida)
        for (const Polje& p : opis.polja)
            if (p.vrsta == Vrsta::Lookup && QLatin1String(p.polje) == stupacGrida(stupac).first) {
                // The column after the colon also becomes part of the query's and the field's
                // name, so one lookup can appear twice in the list, for instance once by account
                // number and once by name.
                const QString prikaz = stupacGrida(stupac).second;
                ado::TADOQuery* lista =
                    Query("qGrid" + QString::fromLatin1(p.polje) + prikaz, QString::fromUtf8(p.lookupSql));
                // Lists collected here are opened by FormShow and refreshed by OsvjeziPopise; one
                // left out would stay closed and its column empty.
                lookupListe_.push_back(lista);
                // Picks the text to show: the column after the colon, else prikaz2, else prikaz.
                // RobaID of the link codes has "Oznaka" and "Naziv", so the list shows the name of
                // the goods and not its code.
                qMain
                    ->AddLookupField(
                        nazivPretrage(p) + prikaz, ado::ftString, p.polje, lista, "ID",
                        !prikaz.isEmpty() ? prikaz : QString::fromLatin1(*p.prikaz2 ? p.prikaz2 : p.prikaz))
                    .SetDisplayWidth(30);
            }
    // Runs last because these functions look for finished edits by name and wrap event handlers
    // that are already set. Anything they add is in place before the first show.
    if (opis.dodaci)
        opis.dodaci(*this);
}

// Builds the editable grid of the lines, with a name column for every lookup and the steps for a
// new line. Called from the constructor after qStavke exists, as the lookup fields are added to
// that query.
void TfrmSifarnik::napraviGridStavki(QWidget* stranica) {
    grdStavke = Row(stranica, new framework::TKWDBGrid(stranica));
    grdStavke->setObjectName("grdStavke");
    // The data source is bound on show, once the columns are final (see FormShow).
    grdStavke->SetEditing(true);
    // A lookup column is shown by the looked-up name, chosen by typing into the grid.
    for (const Polje& p : Opis.poljaStavki)
        if (p.vrsta == Vrsta::Lookup) {
            // The name column is called after the key without its ending: PoslovniPartnerID gives
            // PoslovniPartner. FormShow derives the same name to set the caption, so the two must
            // stay alike.
            QString naziv = QString::fromLatin1(p.polje);
            if (naziv.endsWith("ID"))
                naziv.chop(2);
            // A query of its own for the grid column, kept in lookupListe_ so that FormShow opens
            // it before the lines are read.
            ado::TADOQuery* lista = Query("qLista" + naziv, QString::fromUtf8(p.lookupSql));
            lookupListe_.push_back(lista);
            // A name: as wide as the grid shows a text at most.
            qStavke->AddLookupField(naziv, ado::ftString, p.polje, lista, "ID", QString::fromLatin1(p.prikaz))
                .SetDisplayWidth(30);
        }
    // Prepares a new line: its number first, then the cursor on the column where typing should
    // begin. Both parts are optional and depend on the description.
    qStavke->AfterInsert = [this](ado::TDataSet& d) {
        // The number is taken when the line is begun, not when it is saved, so the user sees it at
        // once and can still change it.
        if (Opis.redniBroj) {
            const QString vezna = QString::fromLatin1(Opis.veznaKolona);
            // One above the highest saved number of this header: after 1, 2 and 5 comes 6, and for
            // a header without lines COALESCE turns the NULL into 0, which gives 1. The header's
            // key is read from the new line itself, so the link column must already be filled when
            // this runs.
            d.FieldByName(Opis.redniBroj)
                .SetAsInteger(qMain->Connection()
                                  ->ExecuteScalar("SELECT COALESCE(MAX(" +
                                                  QString::fromLatin1(Opis.redniBroj) + "), 0) + 1 FROM " +
                                                  Opis.tablicaStavki + " WHERE " + vezna + " = " +
                                                  funkcije::GuidLiteral(d.FieldByName(vezna).AsString()))
                                  .toInt());
        }
        // Compares field names without regard to case and selects the matching column. If none
        // matches, the cursor stays where it is.
        if (Opis.stupacNoveStavke)
            for (int c = 0; c < grdStavke->ColumnCount(); ++c)
                if (grdStavke->ColumnField(c)->FieldName().compare(QLatin1String(Opis.stupacNoveStavke),
                                                                   Qt::CaseInsensitive) == 0)
                    grdStavke->SetSelectedIndex(c);
    };
    // The button exists only for registers with numbered lines that allow inserting in the middle;
    // UmetniStavku needs redniBroj to be set as well.
    if (Opis.umetanjeStavke) {
        auto* b = Row(stranica, new QPushButton("&Umetni", stranica));
        b->setObjectName("btnUmetni");
        b->setToolTip("Umetni stavku na poziciju kursora");
        connect(b, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnUmetniClick(); }); });
    }
    // The hook is looked up at each key, not when the grid is built, and receives the form and the
    // key code. Without one the key does nothing more here.
    grdStavke->OnKeyUp = [this](QKeyEvent* e) {
        if (Opis.tipkaStavke)
            Opis.tipkaStavke(*this, e->key());
    };
}

// Brings the lookup lists up to date, for example after a row was added to a register they read.
// An open list is read again and a closed one is opened, so it can also be called before the first
// show.
void TfrmSifarnik::OsvjeziPopise() {
    for (ado::TADOQuery* lista : lookupListe_)
        if (lista->Active())
            lista->Requery();
        else
            lista->Open();
}

// Completes the window once its data can be read: lists, formats, columns and captions, and then
// the limits for users who may not change the register. It can run more than once, so the steps
// that must not repeat guard themselves.
void TfrmSifarnik::FormShow() {
    // Opened ahead of the inherited step, so that the lookup columns find their lists filled when
    // rows are shown.
    for (ado::TADOQuery* lista : lookupListe_)
        lista->Open();
    TfrmInheritAzuriranje::FormShow();
    // Fields exist only in an open query, hence the test for Active. In this Delphi style of
    // format "nn" stands for minutes.
    for (const Polje& p : Opis.polja)
        if (p.vrsta == Vrsta::Vrijeme && qMain->Active())
            qMain->FieldByName(p.polje).SetDisplayFormat(QStringLiteral("hh:nn"));
    if (qStavke) {
        // Opened after the header's show step, because the lines take their :ID from the header's
        // current row.
        qStavke->Open();
        // The key and the link column are needed by the code but mean nothing to the user, so they
        // are hidden while the fields stay readable.
        qStavke->FieldByName("ID").SetVisible(false);
        qStavke->FieldByName(Opis.veznaKolona).SetVisible(false);
        for (const Polje& p : Opis.poljaStavki) {
            ado::TField& f = qStavke->FieldByName(p.polje);
            f.SetDisplayLabel(QString::fromUtf8(p.natpis));
            // In the grid the key column of a lookup is hidden and the name column takes over its
            // caption. With lines in fields there is no name column, so the key keeps the caption.
            if (p.vrsta == Vrsta::Lookup && Opis.stavkeUGridu) {
                f.SetVisible(false);
                QString naziv = QString::fromLatin1(p.polje);
                // The last two characters are cut without a test, so a lookup field of lines in a
                // grid has to end in "ID".
                naziv.chop(2);
                qStavke->FieldByName(naziv).SetDisplayLabel(QString::fromUtf8(p.natpis));
            }
        }
        // The grid sizes its columns once, when it first has them, and keeps each width at
        // its place: bound before the key and link columns were hidden, the shown columns
        // would keep the widths of the hidden ones.
        if (grdStavke && grdStavke->DataSource() != dsStavke)
            grdStavke->SetDataSource(dsStavke);
    }
    Columns(qMain, {{"ID", ""}});
    // With no list of columns in the description, the grid keeps the columns of the main query.
    if (!Opis.stupciGrida.empty()) {
        QList<framework::TColumn> stupciGrida;
        for (const auto& [stupac, naslov] : Opis.stupciGrida) {
            // A plain field keeps its own name. A lookup is swapped for the name field made in the
            // constructor: the entry RobaID, titled "Povezana roba", ends up showing RobaIDNaziv.
            QString polje = QString::fromLatin1(stupac);
            for (const Polje& p : Opis.polja)
                if (p.vrsta == Vrsta::Lookup && QLatin1String(p.polje) == stupacGrida(stupac).first)
                    polje = nazivPretrage(p) + stupacGrida(stupac).second;
            stupciGrida << framework::TColumn{polje, QString::fromUtf8(naslov)};
        }
        grdMain->SetColumns(stupciGrida);
    }
    // A stricter limit than a user right: only the owner of the database may change such a
    // register, and it is asked again at each show.
    if (Opis.samoVlasnikMijenja) {
        const bool vlasnik = JeVlasnikBaze(*qMain->Connection());
        // Off on every row the list moves to, not only on the first.
        dbnCommand->SetSamoPregled(!vlasnik);
        // With AutoEdit off, typing into a bound field does not put the row into editing.
        dsMain->AutoEdit = vlasnik;
    }
    // A register of important data stays open for reading without the right, unlike one with pravo
    // set, whose factory then returns no window at all.
    if (Opis.vazniPodaci && !ImaPravo(*qMain->Connection(), QStringLiteral("VazniMaticniIFiskalniPodaci"))) {
        // This flag is what odbijSamoPregled reads. It backs up the disabled buttons, as an
        // insert, edit or delete can also be started by other means than the navigator.
        samoPregled_ = true;
        // The navigator keeps add, change and delete off on every row the list moves to.
        dbnCommand->SetSamoPregled(true);
        dsMain->AutoEdit = false;
        // The label doubles as a mark that this part was done. On a second show the handlers below
        // would otherwise be wrapped again, one layer for each show.
        if (!lblSamoPregled) {
            lblSamoPregled = new QLabel(QString::fromUtf8(kSamoPregled), pnlLeft);
            lblSamoPregled->setObjectName(QStringLiteral("lblSamoPregled"));
            lblSamoPregled->setWordWrap(true);
            // Position 0 puts the note above whatever the left panel already holds; a layout of
            // another kind is left as it is.
            if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout()))
                l->insertWidget(0, lblSamoPregled);
            lblSamoPregled->setVisible(true);
            // The lines as well: nothing typed into their grid, no line added or deleted.
            if (qStavke) {
                // Stops typing into line fields from starting an edit; the grid, when there is
                // one, is switched off separately.
                dsStavke->AutoEdit = false;
                if (grdStavke)
                    grdStavke->SetEditing(false);
                // The three events share one treatment, so the loop works on pointers to them and
                // replaces the handlers in place.
                for (auto* dogadjaj :
                     {&qStavke->BeforeInsert, &qStavke->BeforeEdit, &qStavke->BeforeDelete}) {
                    // Copied before the event is overwritten, because the new handler calls it.
                    // For lines in fields this keeps the warning about older rows, which now comes
                    // after the refusal test.
                    auto prije = *dogadjaj;
                    *dogadjaj = [this, prije](ado::TDataSet& d) {
                        // The refusal comes first: Abort leaves the handler, so the earlier one
                        // does not run for a user who may only read.
                        if (odbijSamoPregled())
                            framework::Abort();
                        if (prije)
                            prije(d);
                    };
                }
            }
        }
    }
}

// Answers whether the change must be refused and, if so, has already told the user why. Stopping
// the action is left to the caller, which calls Abort when this returns true.
bool TfrmSifarnik::odbijSamoPregled() {
    if (!samoPregled_)
        return false;
    framework::ShowMessage(QString::fromUtf8(kSamoPregled));
    return true;
}

void TfrmSifarnik::qMainBeforeInsert(ado::TDataSet& d) {
    // Asked before the inherited step, so a refused insert does not start anything there.
    if (odbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeInsert(d);
}

void TfrmSifarnik::qMainBeforeEdit(ado::TDataSet& d) {
    // As with an insert, the refusal has to come before the inherited step begins its work for the
    // edit.
    if (odbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeEdit(d);
}

// The last gate before a header row is written. The inherited checks go first, then the required
// fields, then the register's own rule, and the first one to object ends the save.
void TfrmSifarnik::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    QStringList s;
    for (const ObaveznoPolje& o : Opis.obavezna)
        s << o.polje;
    // Only the required columns are read for this first check.
    QString poruka = ProvjeriSifarnik(Opis, Procitaj(d, s));
    // Reached only when all required fields are filled, so a provjera may treat an empty value as
    // allowed. It receives every field of the description, as a rule can weigh several of them
    // together, like the exemption flags.
    if (poruka.isEmpty() && Opis.provjera) {
        QStringList svi;
        for (const Polje& p : Opis.polja)
            svi << p.polje;
        poruka = Opis.provjera(Procitaj(d, svi));
    }
    // The message has to come before Abort, which leaves this method at once. The row stays
    // unsaved with the user's entries.
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        framework::Abort();
    }
}

// Runs the register's step after a saved row, giving it the connection and the row's key.
// Registers without such a step leave right after the inherited part.
void TfrmSifarnik::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    if (!Opis.nakonSpremanja)
        return;
    const QString poruka = Opis.nakonSpremanja(*qMain->Connection(), d.FieldByName("ID").AsString());
    // The row is already posted at this point, so the text only informs the user and does not undo
    // the save.
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
    // The step works on the database directly and may have added or changed lines, which the open
    // query would not show without reading them again.
    if (qStavke && qStavke->Active())
        qStavke->Requery();
}

// Two separate reasons can stop a delete: the user may only read, or the register forbids deleting
// a header that still has lines.
void TfrmSifarnik::qMainBeforeDelete(ado::TDataSet& d) {
    if (odbijSamoPregled())
        framework::Abort();
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    // Counts the lines of the current header in the open query. A work kind with three steps is
    // refused until the steps are deleted; once the count is 0 the delete goes on.
    if (Opis.brisanjeBezStavki && qStavke && qStavke->Active() && qStavke->RecordCount() > 0) {
        framework::ShowMessage("Brisanje nije dozvoljeno dok postoje stavke.");
        framework::Abort();
    }
}

// Refuses the delete button while the row is being edited or added, for registers that ask for it.
// It sits before the inherited step, so the pending changes are neither saved nor dropped by the
// press. Other buttons pass straight through.
void TfrmSifarnik::dbnCommandBeforeAction(framework::TNavigateBtn button) {
    if (button == framework::nbDelete && Opis.brisanjeTijekomIzmjeneOdbijeno &&
        ado::InEditModes(qMain->State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite promjene!"));
        framework::Abort();
    }
    TfrmInheritAzuriranje::dbnCommandBeforeAction(button);
}

// Inserts an empty line at the cursor's position: it saves what is pending, lets UmetniStavku
// renumber in the database, and then brings the cursor to the new line.
void TfrmSifarnik::btnUmetniClick() {
    // The same lower limit as in UmetniStavku, tested here first on the rows at hand. With fewer
    // than two lines the button does nothing.
    if (!qStavke->Active() || qStavke->RecordCount() < 2)
        return;
    // The renumbering is done by SQL and sees only saved rows, so a line still being typed must be
    // posted first. If its check refuses it, the error ends the click before anything is shifted.
    if (ado::InEditModes(qStavke->State()))
        qStavke->Post();
    // Read after the post, so a number the user has just changed is the one that counts.
    const int n = qStavke->FieldByName(Opis.redniBroj).AsInteger();
    // A false answer means the table was left alone, so there is nothing to read again.
    if (!UmetniStavku(*qMain->Connection(), Opis, qMain->FieldByName("ID").AsString(), n))
        return;
    // The numbers and the new line were written past this query, which still holds the old rows
    // until it is read again.
    qStavke->Requery();
    // Number n now belongs to the inserted line, while the line the cursor was on has become n +
    // 1.
    qStavke->Locate(QString::fromLatin1(Opis.redniBroj), n);
}

// Takes the user to the field of a column, for example from a message about it. Text and lookup
// edits are named "edt" and check boxes "chk" plus the column; an unknown column is ignored.
void TfrmSifarnik::FokusNaPolje(const QString& stupac) {
    QWidget* polje = findChild<QWidget*>("edt" + stupac);
    if (!polje)
        polje = findChild<QWidget*>("chk" + stupac);
    if (!polje)
        return;
    // Climbs from the field through its parents until it meets a widget that is itself a page of
    // pcUnos, since the field may sit inside one or more groups. A field outside the tabs just
    // gets the focus.
    for (QWidget* w = polje; w; w = w->parentWidget())
        if (pcUnos->indexOf(w) >= 0) {
            pcUnos->setCurrentWidget(w);
            break;
        }
    // Done after the page is switched, because a widget on a hidden page cannot take the keyboard
    // focus at once.
    polje->setFocus();
}

// Registers a factory for every entry of the static list. Nothing is created here: rights are
// asked and the window is built each time the registry calls the factory.
void RegistrirajSifarnike(framework::FormRegistry& registar) {
    for (const Sifarnik& s : Sifarnici()) {
        // The lambda outlives this loop, so it keeps a pointer to the entry. That is valid because
        // the list behind Sifarnici is static and no longer changes.
        const Sifarnik* opis = &s;
        registar.registerForm(s.klasa, [opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            // ProvjeriPravo works over the main data module's connection, so dmMain has to exist
            // for the question to be asked. A refused right ends in nullptr, which whoever opens
            // the form must accept as no window.
            if (opis->pravo && shell::dmMain &&
                !ProvjeriPravo(shell::dmMain->connMain, opis->pravo, QString::fromUtf8(opis->porukaPrava)))
                return nullptr;
            // The second question is about a module: the plain "Pristup" right of, say, "Nabava"
            // for the suppliers' link codes. Both questions must be passed when an entry sets
            // both.
            if (opis->modulPristupa &&
                !framework::ProvjeriPravoModula(QString::fromUtf8(opis->modulPristupa), "Pristup", true))
                return nullptr;
            auto* f = new TfrmSifarnik(owner, args.Modul, *opis);
            // A separate step after the constructor, when the object is complete; the window is
            // returned only afterwards.
            f->RunCreate();
            return f;
        });
    }
}

// Looks up a register that the program itself relies on in the given list. The reference points
// into that list, so the list must outlive its use.
const Sifarnik& SifarnikKlase(const std::vector<Sifarnik>& sifarnici, const char* klasa) {
    for (const Sifarnik& s : sifarnici)
        if (qstrcmp(s.klasa, klasa) == 0)
            return s;
    // A missing class is a mistake in the program and not in the data, so it throws with the class
    // name in the text where NadjiSifarnik would return nullptr.
    throw std::logic_error(std::string("no code list ") + klasa);
}

// Registers the code lists a module keeps in its own vector. The factories hold pointers to its
// entries, so the vector must live, unchanged, as long as the registry can open forms. posebni
// maps a class name to its own factory for windows that need more than TfrmSifarnik.
void RegistrirajSifarnikeModula(framework::FormRegistry& registar, const std::vector<Sifarnik>& sifarnici,
                                const std::map<std::string, TvornicaSifarnika>& posebni) {
    for (const Sifarnik& s : sifarnici) {
        const auto p = posebni.find(s.klasa);
        // A special factory is copied out of the map, which therefore need not outlive this call.
        // The default one captures the entry's address and makes a plain TfrmSifarnik.
        TvornicaSifarnika tvornica =
            p != posebni.end() ? p->second : [opis = &s](QWidget* owner, const QString& modul) {
                return new TfrmSifarnik(owner, modul, *opis);
            };
        registar.registerForm(s.klasa, [tvornica](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // The factory only constructs the form; RunCreate follows here for special and plain
            // windows alike, so a factory in posebni must not call it itself.
            TfrmSifarnik* f = tvornica(owner, a.Modul);
            f->RunCreate();
            // Set after RunCreate, with the title taken from the form's own description: module
            // "Nabava" and title "Pozicije" give "Nabava - Pozicije". Without a module the caption
            // from the constructor stays.
            if (!a.Modul.isEmpty())
                f->SetCaption(a.Modul + QStringLiteral(" - ") + QString::fromUtf8(f->Opis.naslov));
            return f;
        });
    }
}

} // namespace masterdata
