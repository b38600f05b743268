/*
 * Describes the reception's plain code lists as data and registers them, with two windows of their
 * own, under class names in the form registry. The five simple lists go in without a factory, so
 * the shared code-list window serves them from their descriptions alone. The guest book and the
 * price list come with lambdas that build a dedicated window when it is opened. Both kinds pass
 * through the same registration call and differ in the factory list handed to it.
 */
#include "reception/Sifarnici.h"

#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "reception/TfrmFakturiranjeCjenik.h"
#include "reception/TfrmRecepcijaKnjigaGostiju.h"

namespace reception {

namespace {

// Short names for the field kinds, so that a field in the tables below stays on one line.
constexpr masterdata::Vrsta Tekst = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta Popis = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta Zastavica = masterdata::Vrsta::Zastavica;

} // namespace

const std::vector<masterdata::Sifarnik>& SifarniciRecepcije() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for any caller. In a field, the Popis kind needs one value more than the others:
    // the query that yields the key and the shown name, as DrzavaID has for the countries.
    static const std::vector<masterdata::Sifarnik> r = {
        {.klasa = "TfrmMaticniGranicniPrijelazi",
         .naslov = "Granični prijelazi",
         .tablica = "GranicniPrijelazi",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Granični prijelaz:", "Oznaka", "Oznaka:", Tekst},
                   {"Općenito|Granični prijelaz:", "Naziv", "Naziv: ", Tekst}},
         .modulPristupa = "Recepcija",
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmMaticniVrsteOsobnihDokumenata",
         .naslov = "Vrste osobnih dokumenata",
         .tablica = "VrsteOsobnihDokumenata",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Vrsta osobnog dokumenta:", "Oznaka", "Oznaka:", Tekst},
                   {"Općenito|Vrsta osobnog dokumenta:", "Naziv", "Naziv: ", Tekst}},
         .modulPristupa = "Recepcija",
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmMaticniTuristiOrganizacijaDolaska",
         .naslov = "Organizacija dolaska",
         .tablica = "TuristOrganizacijaDolaska",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Organizacija dolaska", "CodeMI", "Oznaka:", Tekst},
                   {"Općenito|Organizacija dolaska", "Naziv", "Naziv: ", Tekst},
                   {"Općenito|Organizacija dolaska", "Aktivna", "Aktivna: ", Zastavica}},
         .modulPristupa = "Recepcija",
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmMaticniTuristickeAgencije",
         .naslov = "Turističke agencije",
         .tablica = "TuristickeAgencije",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Turistička agencija:", "Naziv", "Naziv: ", Tekst},
                   {"Općenito|Turistička agencija:", "Aktivna", "Aktivna: ", Zastavica},
                   {"Općenito|Turistička agencija:", "Adresa", "Adresa:", Tekst},
                   {"Općenito|Turistička agencija:", "Mjesto", "Mjesto:", Tekst},
                   {"Općenito|Turistička agencija:", "DrzavaID", "Država: ", Popis,
                    "SELECT ID, Naziv FROM Drzave ORDER BY Naziv"},
                   {"Općenito|Turistička agencija:", "PravnaOsoba", "Pravna osoba: ", Zastavica},
                   {"Općenito|Turistička agencija:", "PorezniBroj", "Porezni broj:", Tekst},
                   {"Općenito|Turistička agencija:", "VatNumber", "VAT broj:", Tekst}},
         .modulPristupa = "Recepcija",
         .stupciGrida = {{"Naziv", "Naziv"}}},
        {.klasa = "TfrmMaticniKategorijeBoravisnePristojbe",
         .naslov = "Kategorije boravišne pristojbe",
         .tablica = "KategorijeBoravisnePristojbe",
         .redoslijed = "Naziv",
         .polja = {{"Općenito|Kategorija boravišne pristojbe:", "Oznaka", "Oznaka:", Tekst},
                   {"Općenito|Kategorija boravišne pristojbe:", "Naziv", "Naziv: ", Tekst}},
         .modulPristupa = "Recepcija",
         .stupciGrida = {{"Naziv", "Naziv"}}},
    };
    return r;
}

void RegistrirajSifarnike(framework::FormRegistry& registar) {
    // Static, so these two descriptions live as long as the list from SifarniciRecepcije and are
    // built on the first registration.
    static const std::vector<masterdata::Sifarnik> knjiga = {OpisKnjigeGostiju(), OpisCjenika()};
    masterdata::RegistrirajSifarnikeModula(registar, SifarniciRecepcije(), {});
    masterdata::RegistrirajSifarnikeModula(
        registar, knjiga,
        {{"TfrmRecepcijaKnjigaGostiju",
          [](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
              // An empty module name falls back to "Recepcija". The main connection is read from
              // the shell hooks when the window is created, not at registration, so it must be set
              // before the window is opened.
              return new TfrmRecepcijaKnjigaGostiju(owner,
                                                    modul.isEmpty() ? QStringLiteral("Recepcija") : modul,
                                                    *framework::shellHooks().connMain);
          }},
         {"TfrmFakturiranjeCjenik", [](QWidget* owner, const QString& modul) -> masterdata::TfrmSifarnik* {
              QString ro;
              // A std::exception from this lookup leaves the key empty and the price list still
              // opens, with that empty key. An exception of another type would pass through to the
              // caller.
              try {
                  ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
              } catch (const std::exception&) {
              }
              return new TfrmFakturiranjeCjenik(owner, modul.isEmpty() ? QStringLiteral("Recepcija") : modul,
                                                *framework::shellHooks().connMain, ro);
          }}});
}

} // namespace reception
