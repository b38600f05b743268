/*
 * Describes the simple registries as data and registers them with the shared registry form, which
 * turns each entry into a form over one table. The cost bearers are the exception: their rows
 * belong to a business entity, so they get a subclass that narrows the query and stamps new rows
 * with the entity's key. That key comes from a callback run when the form opens, so it must not be
 * resolved earlier.
 */
#include "assets/Registri.h"

#include "framework/FormRegistry.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace assets {

namespace {

constexpr masterdata::Vrsta TekstR = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisR = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaR = masterdata::Vrsta::Zastavica;

// A group's rate is a percentage of the value written off a year: never below zero.
QString ProvjeriStopuSkupine(const masterdata::Zapis& z) {
    QString t = z.value(QStringLiteral("Stopa")).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.startsWith(QLatin1Char('-')) && t.toDouble() != 0
               ? QStringLiteral("Stopa amortizacijske skupine ne može biti negativna.")
               : QString();
}

} // namespace

const std::vector<masterdata::Sifarnik>& RegistriOsnovnih() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // life of the program. The klasa text is the key by which entries are found again, so it must
    // match the name used at registration. Designated initialisers must keep the order in which
    // the struct declares its members.
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmOsnovnaKnjige",
         .naslov = "Knjige",
         .tablica = "OsnovnaKnjige",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "VrstaKnjigeID", "Vrsta knjige:", PopisR,
                    "SELECT ID, Naziv FROM OsnovnaVrsteKnjiga ORDER BY Naziv"},
                   {"Općenito", "ValutaID", "Valuta:", PopisR,
                    "SELECT ID, Oznaka, Naziv FROM Valute ORDER BY Naziv", "Oznaka", "Naziv"}},
         .obavezna = {{"Naziv", "Niste upisali naziv knjige."},
                      {"ValutaID", "Niste izabrali valutu knjige."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmOsnovnaDokumenti",
         .naslov = "Dokumenti",
         .tablica = "OsnovnaDokumenti",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "NabavnaDuguje", "Nabavna duguje:", KvacicaR},
                   {"Općenito", "NabavnaPotrazuje", "Nabavna potražuje:", KvacicaR},
                   {"Općenito", "IspravakDuguje", "Ispravak duguje:", KvacicaR},
                   {"Općenito", "IspravakPotrazuje", "Ispravak potražuje:", KvacicaR}},
         .obavezna = {{"Naziv", "Niste upisali naziv dokumenta."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmOsnovnaAmortizacijskeSkupine",
         .naslov = "Amortizacijske skupine",
         .tablica = "OsnovnaAmortizacijskeSkupine",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR},
                   {"Općenito", "Stopa", "Stopa: (%)", TekstR},
                   {"Općenito", "AOPOznaka", "AOP oznaka:", TekstR}},
         .obavezna = {{"Naziv", "Niste upisali naziv amortizacijske skupine."}},
         .provjera = ProvjeriStopuSkupine,
         .stupciGrida = {{"Naziv", "Naziv"}, {"Stopa", "Stopa"}},
         .vazniPodaci = true},
        {.klasa = "TfrmOsnovnaNamjene",
         .naslov = "Namjene",
         .tablica = "OsnovnaNamjene",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR}},
         .obavezna = {{"Naziv", "Niste upisali naziv namjene."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmOsnovnaNosiociTroska",
         .naslov = "Nosioci troška",
         .tablica = "OsnovnaNosiociTroska",
         .redoslijed = "Naziv",
         .polja = {{"Općenito", "Naziv", "Naziv:", TekstR}},
         .obavezna = {{"Naziv", "Niste upisali naziv nosioca troška."}},
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

TfrmOsnovnaNosiociTroska::TfrmOsnovnaNosiociTroska(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmSifarnik(owner, modul, masterdata::SifarnikKlase(RegistriOsnovnih(), "TfrmOsnovnaNosiociTroska")),
      ro_(ro) {
    // Replaces the query text so that only this entity's bearers are listed. RadnaOrganizacijaID
    // is selected although the grid does not show it, because the insert handler below writes to
    // that field.
    qMain->SQL.SetText(
        "SELECT ID, Naziv, RadnaOrganizacijaID FROM OsnovnaNosiociTroska WHERE RadnaOrganizacijaID = " +
        funkcije::KljucLiteral(ro_) + " ORDER BY Naziv");
}

void TfrmOsnovnaNosiociTroska::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    // Without the entity's key a new bearer would not meet the query's WHERE condition and would
    // be missing from the list on the next opening. The base handler runs first, so its own
    // defaults are already in place.
    d.FieldByName("RadnaOrganizacijaID").SetAsString(ro_);
}

// Only the cost bearers bring their own factory; it is matched by class name. The lambda holds a
// copy of the function pointer, which outlives this call, and calls it for every form it creates.
void RegistrirajRegistre(framework::FormRegistry& registar, QString (*ro)()) {
    masterdata::RegistrirajSifarnikeModula(
        registar, RegistriOsnovnih(),
        {{"TfrmOsnovnaNosiociTroska",
          [ro](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
              return new TfrmOsnovnaNosiociTroska(owner, modul, ro());
          }}});
}

} // namespace assets
