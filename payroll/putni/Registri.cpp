/*
 * Describes the registries of travel orders as data: each entry names a window class, its table,
 * the sort order, the fields and the grid columns, and masterdata receives the whole list for
 * registration. Only the price per kilometre adds behaviour. Its rule, ProvjeriCijenuKm, serves as
 * the entry's check and is called again from the navigator handler that CijenikKmDodaci installs,
 * so both paths refuse the same input with the same message.
 */
#include "payroll/putni/Registri.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

namespace payroll::putni {

namespace {

constexpr masterdata::Vrsta Tekst = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta Datum = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta Popis = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta Kvacica = masterdata::Vrsta::Zastavica;

// The price per kilometre: "Odustani" with the price empty is refused as "Potvrdi" is, so that the
// clerk types the price before he leaves the row.
void CijenikKmDodaci(masterdata::TfrmSifarnik& forma) {
    // Assigning BeforeAction replaces the handler already there, so that one is copied first and
    // run ahead of the new test. The new handler refers to forma and may run only while the form
    // exists.
    auto osnovno = forma.dbnPC->BeforeAction;
    forma.dbnPC->BeforeAction = [&forma, osnovno](framework::TNavigateBtn b) {
        if (osnovno)
            osnovno(b);
        // Other buttons pass straight through, and so does a cancel when no row is being edited or
        // inserted.
        if (b != framework::nbCancel || !ado::InEditModes(forma.qMain->State()))
            return;
        // One field is enough for the record, since the rule looks at nothing else.
        const QString poruka = ProvjeriCijenuKm(
            {{QStringLiteral("CijenaPoKm"), forma.qMain->FieldByName("CijenaPoKm").AsString()}});
        if (poruka.isEmpty())
            return;
        // Message and focus must come before Abort, which leaves the handler at once and so keeps
        // the cancel from going ahead.
        framework::ShowMessage(poruka);
        forma.FokusNaPolje(QStringLiteral("CijenaPoKm"));
        framework::Abort();
    };
}

} // namespace

// Only emptiness is tested, with blanks counted as empty; a price of 0 passes.
QString ProvjeriCijenuKm(const masterdata::Zapis& z) {
    return z.value(QStringLiteral("CijenaPoKm")).trimmed().isEmpty()
               ? QStringLiteral("Niste upisali iznos dnevnice.")
               : QString();
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Table and column names must match those in the queries of PutniNalozi.cpp, which read the same
// tables. Designated initialisers have to follow the order in which Sifarnik declares its members.
// The kilometre prices are sorted newest first, the order in which CijenaPoKm searches them.
const std::vector<masterdata::Sifarnik>& RegistriPutnihNaloga() {
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmPutniNaloziVozila",
         .naslov = "Vozila",
         .tablica = "PutniNaloziVozila",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Naziv", "Naziv", "Naziv:", Tekst},
                   {"Općenito|Naziv", "OsobnoVozilo", "Osobno vozilo", Kvacica}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmPutniNaloziRelacije",
         .naslov = "Relacije",
         .tablica = "PutniNaloziRelacije",
         .redoslijed = "OdMjesta",
         .polja = {{"Općenito|Naziv", "OdMjesta", "Relacija od:", Tekst},
                   {"Općenito|Naziv", "DoMjesta", "Relacija do: ", Tekst},
                   {"Općenito|Naziv", "Opis", "Opis:", Tekst},
                   {"Općenito|Naziv", "BrojKm", "Broj kilometara: ", Tekst}},
         .stupciGrida = {{"OdMjesta", "Relacija od"}, {"DoMjesta", "Relacija do"}, {"BrojKm", "Broj km"}}},
        {.klasa = "TfrmPutniNaloziMjestaIzdavanja",
         .naslov = "Mjesta izdavanja",
         .tablica = "PutniNaloziMjestaIzdavanja",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Naziv", "Naziv", "Naziv:", Tekst}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmPutniNaloziCijenikKm",
         .naslov = "Cijenik km",
         .tablica = "PutniNaloziCjenikKm",
         .redoslijed = "OdDatuma DESC",
         .polja = {{"Općenito|Naziv", "OdDatuma", "Od datuma: ", Datum},
                   {"Općenito|Naziv", "CijenaPoKm", "Cijena:", Tekst}},
         .dodaci = CijenikKmDodaci,
         .provjera = ProvjeriCijenuKm,
         .stupciGrida = {{"OdDatuma", "Od datuma"}, {"CijenaPoKm", "Cijena po km"}}},
        {.klasa = "TfrmPutniNaloziCijenikDnevnica",
         .naslov = "Cijenik dnevnica",
         .tablica = "PutniNaloziCjenikDnevnica",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Naziv", "Naziv", "Naziv:", Tekst},
                   {"Općenito|Naziv", "Oznaka", "Oznaka: ", Tekst},
                   {"Općenito|Naziv", "OdDatuma", "Od datuma: ", Datum},
                   {"Općenito|Naziv", "IznosDnevnice", "Iznos dnevnice:", Tekst},
                   {"Općenito|Naziv", "ValutaID", "Valuta:", Popis,
                    "SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv", "Oznaka", "Naziv"}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

void RegistrirajRegistre(framework::FormRegistry& registar) {
    masterdata::RegistrirajSifarnikeModula(registar, RegistriPutnihNaloga());
}

} // namespace payroll::putni
