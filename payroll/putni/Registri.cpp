#include "payroll/putni/Registri.h"

namespace payroll::putni {

namespace {

constexpr sales::Vrsta Tekst = sales::Vrsta::Tekst;
constexpr sales::Vrsta Datum = sales::Vrsta::Datum;
constexpr sales::Vrsta Popis = sales::Vrsta::Lookup;
constexpr sales::Vrsta Kvacica = sales::Vrsta::Zastavica;

} // namespace

QString ProvjeriCijenuKm(const sales::Zapis& z) {
    return z.value(QStringLiteral("CijenaPoKm")).trimmed().isEmpty()
               ? QStringLiteral("Niste upisali iznos dnevnice.")
               : QString();
}

const std::vector<sales::Sifarnik>& RegistriPutnihNaloga() {
    static const std::vector<sales::Sifarnik> r = {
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
    sales::RegistrirajSifarnikeModula(registar, RegistriPutnihNaloga());
}

} // namespace payroll::putni
