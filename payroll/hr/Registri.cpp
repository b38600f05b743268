/*
 * Describes the HR code lists as data and registers their windows. Each entry names the window
 * class, its table and its fields, and masterdata::TfrmSifarnik is the base that the windows here
 * build on. Organisational units and departments have classes of their own, because their rows are
 * limited to one business entity: the constructors replace the query text after the base has been
 * built. RegistrirajRegistre joins the two parts by giving those two classes their own creating
 * functions.
 */
#include "payroll/hr/Registri.h"

#include "framework/FormRegistry.h"
#include "framework/TKWLookupEdit.h"
#include "payroll/hr/SqlKadrovske.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::hr {

namespace {

// Short names that keep the table of registries below readable.
constexpr masterdata::Vrsta TekstR = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisR = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaR = masterdata::Vrsta::Zastavica;

// Builds the column list from the same description that defines the fields, so a field added there
// reaches the replaced queries too. With the prefix "Odjeli." the departments give "Odjeli.ID,
// Odjeli.Naziv, Odjeli.OrganizacijskaJedinicaID, Odjeli.UredskoOznaka".
QString Stupci(const masterdata::Sifarnik& s, const QString& prefiks) {
    QString r = prefiks + "ID";
    for (const masterdata::Polje& p : s.polja)
        r += ", " + prefiks + QString::fromLatin1(p.polje);
    return r;
}

} // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. The
// klasa text is the key by which SifarnikKlase and RegistrirajRegistre find an entry; it must
// match the texts used there letter for letter. The initialisers have to keep the order in which
// the struct declares its members.
const std::vector<masterdata::Sifarnik>& RegistriKadrovske() {
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmKadrovskaSrodstva",
         .naslov = "Srodstva",
         .tablica = "KadrovskaSrodstva",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Srodstvo:", "Naziv", "Naziv:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaIdentifikacijskeIsprave",
         .naslov = "Identifikacijske isprave",
         .tablica = "IdentifikacijskeIsprave",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Identifikacijska isprava:", "Naziv", "Naziv:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaOrganizacijskeJedinice",
         .naslov = "Organizacijske jedinice",
         .tablica = "OrganizacijskeJedinice",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "UredskoOznaka", "Uredsko - oznaka:", TekstR},
                   {"Općenito", "Telefon", "Telefon:", TekstR},
                   {"Općenito", "Mobitel", "Mobitel:", TekstR},
                   {"Općenito", "KontaktOsoba", "Osoba za kontakt:", TekstR},
                   {"Općenito", "Adresa", "Ulica i broj:", TekstR},
                   {"Općenito", "PostaID", "Pošta:", PopisR,
                    "SELECT ID, Broj, Naziv FROM Poste ORDER BY Broj", "Broj", "Naziv"},
                   {"Općenito", "Mjesto", "Mjesto:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaOdjeli",
         .naslov = "Odjeli",
         .tablica = "Odjeli",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "OrganizacijskaJedinicaID", "Organiz. jedinica:", PopisR,
                    "SELECT ID, Naziv FROM OrganizacijskeJedinice ORDER BY Naziv"},
                   {"Općenito", "UredskoOznaka", "Uredsko - oznaka:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaRadnaMjesta",
         .naslov = "Radna mjesta",
         .tablica = "KadrovskaRadnaMjesta",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "BrojBodova", "Broj bodova:", TekstR},
                   {"Općenito", "StrucnaSpremaID", "Stručna sprema:", PopisR,
                    "SELECT ID, Oznaka, Naziv FROM KadrovskaStrucneSpreme ORDER BY Naziv", "Oznaka", "Naziv"},
                   {"Općenito", "UredskoOznaka", "Uredsko - oznaka:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaRadnoVrijeme",
         .naslov = "Radno vrijeme",
         .tablica = "KadrovskaRadnaVremena",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "SkracenoRadnoVrijeme", "Skraćeno radno vrijeme:", KvacicaR},
                   {"Općenito|Oznaka radnog vremena za JOPPD obrazac: ", "OznakaRadnogVremenaID",
                    "Oznaka radnog vremana:", PopisR,
                    "SELECT ID, Oznaka, Opis FROM KadrovskaOznakeRadnihVremena ORDER BY Oznaka", "Oznaka",
                    "Opis"}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaStrucneSpreme",
         .naslov = "Stručne spreme",
         .tablica = "KadrovskaStrucneSpreme",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "Oznaka", "Oznaka:", TekstR},
                   {"Općenito", "KoeficijentStrucneSpreme", "Koeficijent:", TekstR},
                   {"Općenito", "OsnovicaStrucneSpreme", "Osnovica:", TekstR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaBeneficiraniStaz",
         .naslov = "Beneficirani staž",
         .tablica = "KadrovskaBenificiraniStaz",
         .redoslijed = "Sifra",
         .polja = {{"Općenito", "Sifra", "Šifra:", TekstR}, {"Općenito", "Naziv", "Naziv:", TekstR}},
         .stupciGrida = {{"Sifra", "Šifra"}, {"Naziv", "Naziv"}}},
        {.klasa = "TfrmKadrovskaStatusi",
         .naslov = "Statusi djelatnika",
         .tablica = "KadrovskaStatusiDjelatnika",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "RadNaOdredjeno", "Rad na određeno vrijeme:", KvacicaR}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

TfrmKadrovskaOrganizacijskeJedinice::TfrmKadrovskaOrganizacijskeJedinice(QWidget* owner, const QString& modul,
                                                                         const QString& ro)
    : TfrmSifarnik(owner, modul,
                   masterdata::SifarnikKlase(RegistriKadrovske(), "TfrmKadrovskaOrganizacijskeJedinice")),
      ro_(ro) {
    // RadnaOrganizacijaID is not among the described fields, so it is selected separately;
    // qMainAfterInsert needs it in the data set to fill it. With an empty ro_ the comparison is
    // with NULL, which matches no row, and the list stays empty.
    qMain->SQL.SetText("SELECT " + Stupci(Opis, QString()) +
                       ", RadnaOrganizacijaID FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = " +
                       KljucSql(ro_) + " ORDER BY Naziv");
}

// The base class does its own work on the new row first. Without the entity set here, a saved unit
// would not appear in this window's list, which is filtered by that column.
void TfrmKadrovskaOrganizacijskeJedinice::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(ro_);
}

TfrmKadrovskaOdjeli::TfrmKadrovskaOdjeli(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmSifarnik(owner, modul, masterdata::SifarnikKlase(RegistriKadrovske(), "TfrmKadrovskaOdjeli")) {
    // A department carries no entity itself, so it is reached through its unit; the inner join
    // leaves out departments without one. The prefix is needed because both tables have ID and
    // Naziv, and the bare names would be ambiguous.
    qMain->SQL.SetText(
        "SELECT " + Stupci(Opis, "Odjeli.") +
        " FROM Odjeli JOIN OrganizacijskeJedinice J ON J.ID = Odjeli.OrganizacijskaJedinicaID WHERE "
        "J.RadnaOrganizacijaID = " +
        KljucSql(ro) + " ORDER BY Odjeli.Naziv");
    // The registry's lookup query offers the units of all entities, so it is narrowed here to the
    // same entity as the list. The edit is found by its object name, "edt" followed by the column
    // name; if the name or the data set's type differs, the wider query stays without an error.
    if (auto* j = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtOrganizacijskaJedinicaID")))
        if (auto* q = dynamic_cast<ado::TADOQuery*>(j->LookupDataSet))
            q->SQL.SetText("SELECT ID, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = " +
                           KljucSql(ro) + " ORDER BY Naziv");
}

// The entity is passed as a function, not as a value: ro is called each time one of these windows
// is created, so a window opened after a change of entity gets the new one. The lambdas copy the
// pointer because they run after this function has returned. Registries without an entry in the
// map need no class of their own here.
void RegistrirajRegistre(framework::FormRegistry& registar, QString (*ro)()) {
    masterdata::RegistrirajSifarnikeModula(
        registar, RegistriKadrovske(),
        {{"TfrmKadrovskaOrganizacijskeJedinice",
          [ro](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
              return new TfrmKadrovskaOrganizacijskeJedinice(owner, modul, ro());
          }},
         {"TfrmKadrovskaOdjeli", [ro](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
              return new TfrmKadrovskaOdjeli(owner, modul, ro());
          }}});
}

} // namespace payroll::hr
