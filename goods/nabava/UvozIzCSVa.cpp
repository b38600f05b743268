/*
 * Imports a folder of semicolon-separated files into the goods tables within one transaction. A
 * fixed list of steps pairs each file and its expected columns with the SQL that copies its rows.
 * The run first reads and checks the files of the chosen steps and rewrites their amounts for SQL,
 * so a bad cell stops it before any statement runs. It then loads the rows into temporary tables
 * and runs the statements in list order, because later steps look up rows that earlier ones
 * insert. The steps only insert and leave a row they find already present as it is. New document
 * headers get their fiscal numbers last, once the changeover date is reached.
 */
#include "goods/nabava/UvozIzCSVa.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/SchemaIniCSV.h"
#include "goods/nabava/UvozDatoteka.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace goods::nabava {

namespace {

// The message travels as UTF-8 bytes in what(), the encoding in which Pokreni reads an exception's
// text back. As the function never returns, callers go straight on after a failed check without a
// return of their own.
[[noreturn]] void greskaCSV(const QString& poruka) {
    throw std::runtime_error(poruka.toStdString());
}

// Walks the line once with a single flag for being inside quotes, where a semicolon is plain text:
// "a;b";c gives the two fields a;b and c. A quote may also open in the middle of a field and is
// dropped. One left open takes the rest of the line into its field. The caller has already split
// the text at line ends, so a quoted field cannot span two lines.
QStringList poljaCSV(const QString& redak) {
    QStringList p;
    QString polje;
    bool navodnici = false;
    for (int i = 0; i < redak.size(); ++i) {
        const QChar c = redak[i];
        if (navodnici) {
            if (c == QLatin1Char('"') && i + 1 < redak.size() && redak[i + 1] == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character. The second is
                // skipped here, or the next round would take it for the closing one.
                polje += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                navodnici = false;
            } else {
                polje += c;
            }
        } else if (c == QLatin1Char('"')) {
            navodnici = true;
        } else if (c == QLatin1Char(';')) {
            // Trimming happens after the quotes are gone, so spaces at the edges of a quoted field
            // are lost too.
            p << polje.trimmed();
            polje.clear();
        } else {
            polje += c;
        }
    }
    // The last field has no semicolon after it and is added here. A line ending in a semicolon
    // therefore yields one more, empty field: "a;b;" has three.
    p << polje.trimmed();
    return p;
}

// One step: its file, its title, the columns it reads (numbers turned into SQL numbers from the
// decimal comma before loading) and its statements.
struct KorakCSV {
    // Plain Latin letters only, since it is read as Latin-1. It is the default file name and also
    // gives the name of the temporary table that the statements spell out.
    const char* datoteka;
    // The step's key for callers as well as its text in the log, so it must be unique in the list.
    // It holds letters outside ASCII and has to be read as UTF-8.
    const char* naslov;
    QList<OcekivaniStupac> stupci;
    // Run one after another, each seeing what the previous one wrote. Column names are in lower
    // case here because the temporary table has them so.
    QStringList sql;
};

// The number d is the permitted length. Columns given 50 are inserted uncut by their statements,
// while those left at 0 are either shortened with left() in the SQL or only used for lookups.
// Changing one side means changing the other.
OcekivaniStupac csvTekst(const char* n, int d = 0) {
    return {n, false, d};
}
// Marks a column whose decimal comma Pokreni rewrites before loading. The statements cast such a
// column to numeric, so one declared as text by mistake would reach the cast as "12,5" and fail.
OcekivaniStupac csvBroj(const char* n) {
    return {n, true, 0};
}

// The order matters: postal numbers come before the partners that refer to them, goods after the
// measures, classifiers, brands, taxes and partners they look up, and the price list and documents
// after the units and goods. Pokreni runs the chosen steps in this order, whatever the caller's
// set looks like.
const QList<KorakCSV>& koraciCSV() {
    // Columns common to incoming and outgoing documents. Each row is one line of a document and
    // repeats the header's unit, kind, number and date, from which the header is rebuilt.
    const QList<OcekivaniStupac> dokument{csvTekst("POSLOVNA_JEDINICA"),
                                          csvBroj("REDNI_BROJ"),
                                          csvTekst("ROBA_OZNAKA"),
                                          csvTekst("NAZIV_1"),
                                          csvBroj("KOLICINA"),
                                          csvBroj("CIJENA"),
                                          csvBroj("IZNOS"),
                                          csvTekst("DOKUMENT_OZNAKA"),
                                          csvBroj("DOKUMENT_BROJ"),
                                          csvTekst("DOKUMENT_DATUM")};
    // Many rows of a document collapse into one header per unit, document kind, year and number,
    // taken from the row with the lowest zapis. Number 5 of 2024 on three rows gives one header,
    // and number 5 of 2025 another. Rows with an empty key field, or whose unit or kind is not
    // found, give none. IS DISTINCT FROM sorts false first, which puts the current entity's unit
    // ahead. Only headers inserted here are listed for numbering, not those that already existed.
    const auto zaglavlja = [](const char* t) {
        // A unit code is looked up in every entity, the current entity's unit first (units of
        // several entities often share a code such as "VP").
        // From the changeover on a new header is written without its issue time and fiscal
        // number and listed in uvoz_nova_zaglavlja, which the run numbers in its counter.
        return QStringLiteral(
                   "WITH n AS (INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                   "DokumentFakturiranjaID, "
                   "Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) SELECT DISTINCT ON (pj.ID, d.ID, "
                   "EXTRACT(YEAR "
                   "FROM x.dat), x.broj) CAST(:ro AS uuid), pj.ID, d.ID, x.dat, x.broj, CASE WHEN CAST(:fisk "
                   "AS "
                   "integer) = 1 THEN NULL ELSE x.dat END, CASE WHEN CAST(:fisk AS integer) = 1 THEN NULL "
                   "ELSE x.broj END, 0 "
                   "FROM (SELECT c.*, "
                   "to_date(trim(c.dokument_datum), 'DD.MM.YYYY') AS dat, CAST(c.dokument_broj AS numeric) "
                   "AS broj FROM %1 "
                   "c WHERE trim(c.poslovna_jedinica) <> '' AND trim(c.dokument_oznaka) <> '' AND "
                   "trim(c.dokument_datum) "
                   "<> '' AND COALESCE(c.dokument_broj, '') <> '' AND trim(c.roba_oznaka) <> '') x JOIN "
                   "LATERAL (SELECT ID "
                   "FROM FakturiranjePoslovneJedinice WHERE Oznaka = trim(x.poslovna_jedinica) ORDER BY "
                   "RadnaOrganizacijaID IS DISTINCT FROM CAST(:ro AS uuid), ID LIMIT 1) pj ON "
                   "true JOIN LATERAL (SELECT ID FROM FakturiranjeDokumenti WHERE trim(Oznaka) = "
                   "trim(x.dokument_oznaka) "
                   "ORDER BY ID LIMIT 1) d ON true WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeZaglavlja z "
                   "WHERE "
                   "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.PoslovnaJedinicaID = pj.ID AND "
                   "z.DokumentFakturiranjaID = d.ID AND EXTRACT(YEAR FROM z.Datum) = EXTRACT(YEAR FROM "
                   "x.dat) AND z.Broj "
                   "= x.broj) ORDER BY pj.ID, d.ID, EXTRACT(YEAR FROM x.dat), x.broj, x.zapis RETURNING ID) "
                   "INSERT "
                   "INTO uvoz_nova_zaglavlja SELECT ID FROM n")
            .arg(QLatin1String(t));
    };
    // Finds each row's header by the same unit, kind, year and number that zaglavlja used, so that
    // statement must have run first. The tax rate is the latest one starting on or before the
    // document's date: with rates from 2020 and 2023, a document of 2022 takes the first. No rate
    // gives 0. Unknown goods still give a line, with a null RobaID, and IS NOT DISTINCT FROM lets
    // a repeated import recognise that line.
    const auto stavke = [](const char* t, bool ulazne) {
        // %1 is the table, %2 the amount columns and %3 their values, so the last two must stay in
        // the same order and number. Incoming lines also store purchase price times quantity, with
        // a null counted as 0: 2.5 times 4 gives 10.
        return QStringLiteral(
                   "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, %2, "
                   "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto) SELECT z.ID, CAST(x.redni_broj "
                   "AS numeric), "
                   "r.ID, left(trim(x.naziv_1), 50), %3, r.PorezNaDodanuVrijednostID, COALESCE((SELECT "
                   "s.Stopa FROM "
                   "PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = r.PorezNaDodanuVrijednostID AND "
                   "s.OdDatuma <= "
                   "x.dat ORDER BY s.OdDatuma DESC, s.ID LIMIT 1), 0) FROM (SELECT c.*, "
                   "to_date(trim(c.dokument_datum), "
                   "'DD.MM.YYYY') AS "
                   "dat, CAST(c.dokument_broj AS numeric) AS broj FROM %1 c WHERE trim(c.poslovna_jedinica) "
                   "<> '' AND "
                   "trim(c.dokument_oznaka) <> '' AND trim(c.dokument_datum) <> '' AND "
                   "COALESCE(c.dokument_broj, '') <> "
                   "'' AND trim(c.roba_oznaka) <> '') x JOIN LATERAL (SELECT ID FROM "
                   "FakturiranjePoslovneJedinice WHERE "
                   "Oznaka = trim(x.poslovna_jedinica) ORDER BY RadnaOrganizacijaID IS DISTINCT FROM "
                   "CAST(:ro AS uuid), ID LIMIT 1) pj ON true JOIN LATERAL (SELECT "
                   "ID FROM "
                   "FakturiranjeDokumenti WHERE trim(Oznaka) = trim(x.dokument_oznaka) ORDER BY ID LIMIT 1) "
                   "d ON true JOIN "
                   "LATERAL (SELECT ID FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = CAST(:ro "
                   "AS uuid) AND "
                   "z.PoslovnaJedinicaID = pj.ID AND z.DokumentFakturiranjaID = d.ID AND EXTRACT(YEAR FROM "
                   "z.Datum) = "
                   "EXTRACT(YEAR FROM x.dat) AND z.Broj = x.broj ORDER BY z.ID LIMIT 1) z ON true LEFT JOIN "
                   "LATERAL "
                   "(SELECT ID, PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE trim(Oznaka) = "
                   "trim(x.roba_oznaka) "
                   "ORDER BY ID LIMIT 1) r ON true WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeStavke s "
                   "WHERE "
                   "s.ZaglavljeID = z.ID AND s.RedniBroj = CAST(x.redni_broj AS numeric) AND s.RobaID IS NOT "
                   "DISTINCT "
                   "FROM r.ID)")
            .arg(QLatin1String(t),
                 ulazne
                     ? QStringLiteral(
                           "UlaznaKolicina, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, UlaznaNabavnaCijena, "
                           "UlaznaNabavnaCijenaIznos")
                     : QStringLiteral("IzlaznaKolicina, IzlaznaCijena, IzlazniIznos"),
                 ulazne
                     ? QStringLiteral(
                           "CAST(x.kolicina AS numeric), CAST(x.cijena AS numeric), CAST(x.iznos AS "
                           "numeric), CAST(x.nabavna_cijena AS numeric), COALESCE(CAST(x.nabavna_cijena AS "
                           "numeric), 0) * COALESCE(CAST(x.kolicina AS numeric), 0)")
                     : QStringLiteral(
                           "CAST(x.kolicina AS numeric), CAST(x.cijena AS numeric), CAST(x.iznos AS "
                           "numeric)"));
    };
    // Static, because Pokreni keeps pointers to these steps and uses them as hash keys. Where a
    // statement has DISTINCT ON, its ORDER BY ends in zapis so that the earliest row of a
    // duplicate wins. NOT EXISTS lets the same file be imported again without doubling rows. Goods
    // are compared by the name cut to 50 characters, as it is stored, so two names that differ
    // only after that count as one.
    static const QList<KorakCSV> k{
        {"PoslovniPartneri.csv",
         "Pošte",
         {csvTekst("PTT_BROJ", 50)},
         {QStringLiteral(
             "INSERT INTO Poste (Broj) SELECT DISTINCT trim(p.ptt_broj) FROM csv_poslovnipartneri p WHERE "
             "trim(p.ptt_broj) <> '' AND NOT EXISTS (SELECT 1 FROM Poste x WHERE x.Broj = "
             "trim(p.ptt_broj))")}},
        {"PoslovniPartneri.csv",
         "Poslovni partneri",
         {csvTekst("OIB"), csvTekst("NAZIV_1"), csvTekst("NAZIV_2"), csvTekst("ADRESA"), csvTekst("MJESTO"),
          csvTekst("PTT_BROJ"), csvTekst("TELEFON"), csvTekst("TELEFAX"), csvTekst("KONTAKT_OSOBA")},
         {QStringLiteral(
             "INSERT INTO PoslovniPartneri (PorezniBroj, Naziv1, Naziv2, Adresa, Mjesto, PostaID, Telefon, "
             "Telefax, "
             "KontaktOsoba) SELECT DISTINCT ON (p.naziv_1, p.naziv_2) left(p.oib, 11), left(p.naziv_1, 50), "
             "left(p.naziv_2, 50), left(p.adresa, 50), CASE WHEN trim(p.mjesto) <> '' THEN left(p.mjesto, "
             "50) ELSE "
             "(SELECT Naziv FROM Poste WHERE Broj = trim(p.ptt_broj) ORDER BY ID LIMIT 1) END, CASE WHEN "
             "trim(p.mjesto) "
             "<> '' THEN (SELECT ID FROM Poste WHERE Naziv = trim(p.mjesto) ORDER BY ID LIMIT 1) ELSE "
             "(SELECT ID FROM "
             "Poste WHERE Broj = trim(p.ptt_broj) ORDER BY ID LIMIT 1) END, left(p.telefon, 50), "
             "left(p.telefax, 50), "
             "left(p.kontakt_osoba, 50) FROM csv_poslovnipartneri p WHERE NOT EXISTS (SELECT 1 FROM "
             "PoslovniPartneri x "
             "WHERE x.Naziv1 IS NOT DISTINCT FROM p.naziv_1 AND COALESCE(x.Naziv2, '') = COALESCE(p.naziv_2, "
             "'')) "
             "ORDER BY p.naziv_1, p.naziv_2, p.zapis")}},
        {"PoslovneJedinice.csv",
         "Poslovne jedinice",
         {csvTekst("OZNAKA"), csvTekst("NAZIV")},
         {QStringLiteral(
             "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID) SELECT DISTINCT "
             "ON (p.naziv) left(p.oznaka, 50), left(p.naziv, 50), CAST(:ro AS uuid) FROM "
             "csv_poslovnejedinice p WHERE trim(p.naziv) <> '' AND NOT EXISTS (SELECT 1 FROM "
             "FakturiranjePoslovneJedinice x WHERE x.Naziv = p.naziv) ORDER BY p.naziv, p.zapis")}},
        {"Porezi.csv",
         "Porezi",
         {csvTekst("OZNAKA", 50), csvTekst("NAZIV", 50)},
         {QStringLiteral(
             "WITH n AS (INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv) SELECT DISTINCT ON "
             "(ltrim(p.oznaka)) ltrim(p.oznaka), p.naziv FROM csv_porezi p WHERE NOT EXISTS (SELECT 1 FROM "
             "PoreziNaDodanuVrijednostZaglavlja x WHERE x.Oznaka = ltrim(p.oznaka)) ORDER BY "
             "ltrim(p.oznaka), p.zapis RETURNING ID) INSERT INTO PoreziNaDodanuVrijednostStavke "
             "(ZaglavljeID, "
             "OdDatuma) SELECT ID, CAST(:danas AS date) FROM n")}},
        {"JediniceMjere.csv",
         "Jedinice mjere",
         {csvTekst("OZNAKA", 50), csvTekst("NAZIV", 50)},
         {QStringLiteral(
             "INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) SELECT DISTINCT ON (p.oznaka) p.oznaka, "
             "p.naziv FROM csv_jedinicemjere p WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeJediniceMjere x "
             "WHERE x.Oznaka = p.oznaka) ORDER BY p.oznaka, p.zapis")}},
        {"Klasifikatori.csv",
         "Klasifikatori",
         {csvTekst("OZNAKA", 50), csvTekst("NAZIV", 50), csvTekst("BRAND"), csvTekst("TAG", 50)},
         {QStringLiteral(
             "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv, Tagovi, BrandID) SELECT DISTINCT ON "
             "(p.naziv) p.oznaka, p.naziv, NULLIF(p.tag, ''), (SELECT ID FROM FakturiranjeBrand WHERE Naziv "
             "= "
             "p.brand AND trim(p.brand) <> '' ORDER BY ID LIMIT 1) FROM csv_klasifikatori p WHERE NOT EXISTS "
             "(SELECT 1 FROM FakturiranjeKlasifikatori x WHERE x.Naziv = p.naziv) ORDER BY p.naziv, "
             "p.zapis")}},
        {"Brand.csv",
         "Brand",
         {csvTekst("NAZIV", 50)},
         {QStringLiteral("INSERT INTO FakturiranjeBrand (Naziv) SELECT DISTINCT p.naziv FROM csv_brand p "
                         "WHERE NOT EXISTS "
                         "(SELECT 1 FROM FakturiranjeBrand x WHERE x.Naziv = p.naziv)")}},
        {"Artikli.csv",
         "Roba/usluge",
         {csvTekst("OZNAKA"), csvTekst("NAZIV1"), csvBroj("CIJENA"), csvBroj("CIJENASPDV"),
          csvTekst("JEDINICA_MJERE"), csvTekst("PDV"), csvTekst("KLASIFIKATOR"), csvTekst("DOBAVLJAC"),
          csvTekst("KATALOSKA_OZNAKA"), csvTekst("BAR_CODE"), csvTekst("BRAND"), csvTekst("VELICINA"),
          csvTekst("TAGOVI")},
         {QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Cijena, CijenaSPDV, JedinicaMjereID, "
                         "KlasifikatorID, BrandID, "
                         "PorezNaDodanuVrijednostID, DobavljacID, KataloskaOznaka, BarCode, Velicina, "
                         "Tagovi) SELECT DISTINCT ON "
                         "(left(p.naziv1, 50)) left(p.naziv1, 50), left(p.oznaka, 50), "
                         "round(COALESCE(CAST(p.cijena AS numeric), 0), "
                         "2), round(COALESCE(CAST(p.cijenaspdv AS numeric), 0), 2), (SELECT ID FROM "
                         "FakturiranjeJediniceMjere WHERE "
                         "Oznaka = p.jedinica_mjere ORDER BY ID LIMIT 1), (SELECT ID FROM "
                         "FakturiranjeKlasifikatori WHERE Oznaka = "
                         "p.klasifikator ORDER BY ID LIMIT 1), (SELECT ID FROM FakturiranjeBrand WHERE Naziv "
                         "= p.brand ORDER BY ID "
                         "LIMIT 1), (SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = p.pdv "
                         "ORDER BY ID LIMIT 1), "
                         "(SELECT ID FROM PoslovniPartneri WHERE Naziv1 = p.dobavljac ORDER BY ID LIMIT 1), "
                         "NULLIF(left(p.kataloska_oznaka, 50), ''), NULLIF(left(p.bar_code, 50), ''), "
                         "NULLIF(left(p.velicina, 50), "
                         "''), NULLIF(left(p.tagovi, 50), '') FROM csv_artikli p WHERE trim(p.naziv1) <> '' "
                         "AND NOT EXISTS (SELECT 1 "
                         "FROM FakturiranjeRoba x WHERE x.Naziv = left(p.naziv1, 50)) ORDER BY "
                         "left(p.naziv1, 50), p.zapis")}},
        {"Cjenik.csv",
         "Cjenik",
         {csvTekst("POSLOVNA_JEDINICA"), csvTekst("ROBA_OZNAKA"), csvBroj("CIJENA"), csvBroj("CIJENA_SPDV"),
          csvBroj("NABAVNA_CIJENA")},
         {QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, Naziv, "
                         "Datum, PoslovnaJedinicaID, "
                         "ValutaID, Vazeci) SELECT DISTINCT CAST(:ro AS uuid), 'Cjenik iz CSV-a', "
                         "CAST(:danas AS date), pj.ID, "
                         "CAST(:valuta AS uuid), 1 FROM csv_cjenik c JOIN LATERAL (SELECT ID FROM "
                         "FakturiranjePoslovneJedinice WHERE "
                         "Oznaka = ltrim(c.poslovna_jedinica) ORDER BY RadnaOrganizacijaID IS DISTINCT FROM "
                         "CAST(:ro AS uuid), ID LIMIT 1) pj ON true WHERE NOT "
                         "EXISTS (SELECT 1 FROM "
                         "FakturiranjeProdajniCjenikZaglavlja z WHERE z.PoslovnaJedinicaID = pj.ID AND "
                         "z.Vazeci = 1 AND z.ValutaID "
                         "IS NOT DISTINCT FROM CAST(:valuta AS uuid))"),
          QStringLiteral(
              "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
              "CijenaSPDV, "
              "NabavnaCijena) SELECT z.ID, COALESCE((SELECT max(s.RedniBroj) FROM "
              "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba g ON g.ID = s.RobaID "
              "WHERE s.ZaglavljeID = z.ID AND g.Oznaka = c.roba_broj), (SELECT max(s.RedniBroj) FROM "
              "FakturiranjeProdajniCjenikStavke s WHERE s.ZaglavljeID = z.ID), 0) + 1, r.ID, "
              "round(CAST(c.cijena AS "
              "numeric), 2), round(CAST(c.cijena_spdv AS numeric), 2), round(CAST(c.nabavna_cijena AS "
              "numeric), 2) FROM "
              "csv_cjenik c JOIN LATERAL (SELECT ID FROM FakturiranjePoslovneJedinice WHERE Oznaka = "
              "ltrim(c.poslovna_jedinica) ORDER BY RadnaOrganizacijaID IS DISTINCT FROM "
              "CAST(:ro AS uuid), ID LIMIT 1) pj ON true JOIN LATERAL (SELECT z.ID FROM "
              "FakturiranjeProdajniCjenikZaglavlja z WHERE z.PoslovnaJedinicaID = pj.ID AND z.Vazeci = 1 AND "
              "z.ValutaID "
              "IS NOT DISTINCT FROM CAST(:valuta AS uuid) ORDER BY z.Oznaka, z.ID LIMIT 1) z ON true JOIN "
              "LATERAL "
              "(SELECT ID FROM FakturiranjeRoba WHERE Oznaka = ltrim(c.roba_oznaka) ORDER BY ID LIMIT 1) r "
              "ON true "
              "WHERE trim(c.poslovna_jedinica) <> '' AND NOT EXISTS (SELECT 1 FROM "
              "FakturiranjeProdajniCjenikStavke s "
              "WHERE s.ZaglavljeID = z.ID AND s.RobaID = r.ID AND round(s.CijenaSPDV, 2) = "
              "round(CAST(c.cijena_spdv AS "
              "numeric), 2))")}},
        {"UlazniDokumenti.csv",
         "Ulazni dokumenti",
         dokument + QList<OcekivaniStupac>{csvBroj("NABAVNA_CIJENA")},
         {zaglavlja("csv_ulaznidokumenti"), stavke("csv_ulaznidokumenti", true)}},
        {"IzlazniDokumenti.csv",
         "Izlazni dokumenti",
         dokument,
         {zaglavlja("csv_izlaznidokumenti"), stavke("csv_izlaznidokumenti", false)}},
    };
    return k;
}

} // namespace

// Takes the first line that is not blank as the header and the others as rows, and throws if the
// file cannot be opened, has no header or has a row too long for it. A file with a header alone is
// accepted and has no rows. Cells stay text here, as numbers and dates are checked in Pokreni,
// which knows the step.
TablicaDatoteke CitajCSV(const QString& putanja) {
    TablicaDatoteke t;
    t.Datoteka = QFileInfo(putanja).fileName();
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly))
        greskaCSV(t.Datoteka + QStringLiteral(" nije moguće otvoriti."));
    QStringList redovi = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Left in place, a byte order mark would become part of the first column's name, and that
    // column would not be found.
    if (!redovi.isEmpty() && redovi[0].startsWith(QChar(0xFEFF)))
        redovi[0].remove(0, 1);
    int n = 0;
    for (QString r : redovi) {
        ++n;
        r.remove(QLatin1Char('\r'));
        if (r.trimmed().isEmpty())
            continue;
        const QStringList p = poljaCSV(r);
        // Names go to upper case to match the step lists, so the file may write its headers in any
        // case.
        if (t.Stupci.isEmpty()) {
            for (const QString& s : p)
                t.Stupci << s.toUpper();
            continue;
        }
        // Extra fields usually mean a stray semicolon that has shifted the values, so the file is
        // refused, not cut. A semicolon at the end of a full row counts as an extra field too.
        if (p.size() > t.Stupci.size())
            greskaCSV(QStringLiteral("Datoteka %1, redak %2: više polja nego naziva kolona.")
                          .arg(t.Datoteka)
                          .arg(n));
        QStringList red = p;
        // Short rows are filled with empty cells. Later code indexes every row by column position
        // without checking its length.
        while (red.size() < t.Stupci.size())
            red << QString();
        t.Redovi << red;
        // This number becomes zapis in the temporary table, by which the statements choose the
        // first of several duplicates.
        t.Zapisi << n;
    }
    if (t.Stupci.isEmpty())
        greskaCSV(QStringLiteral("Datoteka %1 nema redak s nazivima kolona.").arg(t.Datoteka));
    return t;
}

// The default file name of the step with this title, or an empty string for an unknown title.
QString UvozIzCSVa::Datoteka(const QString& korak) {
    for (const KorakCSV& k : koraciCSV())
        if (QString::fromUtf8(k.naslov) == korak)
            return QLatin1String(k.datoteka);
    return {};
}

// Lists what the file must contain. ROBA_BROJ is not among these names, as Pokreni derives it
// itself. An unknown title gives an empty list.
QStringList UvozIzCSVa::Stupci(const QString& korak) {
    QStringList s;
    for (const KorakCSV& k : koraciCSV())
        if (QString::fromUtf8(k.naslov) == korak)
            for (const OcekivaniStupac& c : k.stupci)
                s << c.Naziv;
    return s;
}

namespace {

// The temporary table a file of the folder is read into.
QString tablicaCSV(const QString& datoteka) {
    // PoslovniPartneri.csv becomes csv_poslovnipartneri. The statements contain these names
    // literally, so this rule and the SQL have to change together.
    return QStringLiteral("csv_") + QFileInfo(datoteka).baseName().toLower();
}

} // namespace

// Here datoteke holds step titles, not file names, and imena maps a title to the file chosen for
// it, with the step's own file name as the default. Any failed check or statement leaves by an
// exception, so the closing log line appears only after a complete run.
void UvozIzCSVa::Pokreni(const QString& mapa, const QString& RadnaOrganizacijaID,
                         const QSet<QString>& datoteke, TijekUvoza& tijek,
                         const QHash<QString, QString>& imena) {
    const auto memo = [&tijek](const QString& red) { tijek.Redak(red); };
    memo(QStringLiteral("Uvoz podataka je započeo u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\n'));
    memo(QStringLiteral("= Provjera datoteka ="));
    UskladiSchemaIni(QDir(mapa).path() + QLatin1Char('/'),
                     QDir(mapa).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name), memo);
    // Each file is read once into a table of its own name; a kind given another file than the
    // kind it shares its file name with (the postal numbers and the partners) reads it from a
    // table of its own.
    QHash<QString, TablicaDatoteke> procitane;
    QHash<QString, QString> datotekeTablica;
    // Only steps whose table differs from the name written in their SQL are entered. All others
    // fall back to tablicaCSV.
    QHash<const KorakCSV*, QString> vlastiteTablice;
    QList<const KorakCSV*> koraci;
    for (const KorakCSV& k : koraciCSV()) {
        const QString ime = QLatin1String(k.datoteka);
        // Chosen by title because the postal numbers and the partners share a file name, yet
        // either can be imported without the other.
        if (!datoteke.contains(QString::fromUtf8(k.naslov)))
            continue;
        tijek.Provjeri();
        const QString odabrana = imena.value(QString::fromUtf8(k.naslov), ime);
        const QString osnova = tablicaCSV(ime);
        QString tablica = osnova;
        // Looks for a name that is free or already holds the same file. If the postal numbers read
        // A.csv into csv_poslovnipartneri and the partners are given B.csv, these get
        // csv_poslovnipartneri_2. With the same file for both, the loop does not run and they
        // share the table.
        for (int n = 2; datotekeTablica.contains(tablica) && datotekeTablica.value(tablica) != odabrana; ++n)
            tablica = osnova + QStringLiteral("_") + QString::number(n);
        if (!procitane.contains(tablica)) {
            procitane.insert(tablica, CitajCSV(QDir(mapa).filePath(odabrana)));
            datotekeTablica.insert(tablica, odabrana);
        }
        if (tablica != osnova)
            vlastiteTablice.insert(&k, tablica);
        // Taken after the insert above, since inserting into the hash can move its entries and
        // would leave an earlier reference dangling.
        TablicaDatoteke& t = procitane[tablica];
        // Present and within their lengths here; the numbers are read below with the thousands dots.
        QList<OcekivaniStupac> stupci = k.stupci;
        for (OcekivaniStupac& s : stupci)
            s.Broj = false;
        ProvjeriStupce(t, stupci);
        // Amounts with the decimal comma ("1.250,5") as numbers.
        for (const OcekivaniStupac& s : k.stupci) {
            if (!s.Broj)
                continue;
            // The position is used below without a test for a missing column, so it relies on
            // ProvjeriStupce having run first.
            const int i = t.Stupac(s.Naziv);
            for (int r = 0; r < t.Redovi.size(); ++r) {
                QString v = t.Redovi[r][i].trimmed();
                // Dots go first as thousands separators, then the comma becomes the decimal point:
                // "1.250,5" turns into 1250.5. This must happen once per table, because a second
                // pass would make 12505 of it. The two steps that can share a table have no number
                // columns.
                v.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
                bool ok = v.isEmpty();
                if (!v.isEmpty())
                    ok = std::isfinite(v.toDouble(&ok)) && ok;
                if (!ok)
                    greskaCSV(
                        QStringLiteral("%1 - datoteka %2, redak %3: vrijednost \"%4\" kolone %5 nije broj.")
                            .arg(QString::fromUtf8(k.naslov), t.Datoteka)
                            .arg(t.Zapisi[r])
                            .arg(t.Redovi[r][i], s.Naziv));
                // Stored only after the check, so that the message above can still quote the cell
                // as the file has it.
                t.Redovi[r][i] = v;
            }
        }
        // A price-list row's goods code is also a number (123.00 is 123), the code its line
        // number is counted on; a row of a unit whose code is no number refuses the file.
        if (QLatin1String(k.datoteka) == QLatin1String("Cjenik.csv") &&
            !t.Stupci.contains(QStringLiteral("ROBA_BROJ"))) {
            // The added column serves the Cjenik statement, which counts on from the highest
            // RedniBroj among the list's lines for goods with this code, else from the list's
            // highest, else from 0. If code 123 has 7 as its highest, a new line gets 8. A file
            // that brings its own ROBA_BROJ keeps it, since the name may occur only once in the
            // table.
            const int jedinica = t.Stupac(QStringLiteral("POSLOVNA_JEDINICA")),
                      kod = t.Stupac(QStringLiteral("ROBA_OZNAKA"));
            t.Stupci << QStringLiteral("ROBA_BROJ");
            for (int r = 0; r < t.Redovi.size(); ++r) {
                QString v = t.Redovi[r][kod].trimmed();
                // Unlike in the amounts, a dot is a decimal point here and is kept, so "1.250"
                // reads as 1.25 and not 1250.
                v.replace(QLatin1Char(','), QLatin1Char('.'));
                bool ok = false;
                const double broj = v.toDouble(&ok);
                // Rows without a unit are let through whatever their code, because the statement
                // that writes the lines leaves them out.
                if (!t.Redovi[r][jedinica].trimmed().isEmpty() && !(ok && std::isfinite(broj)))
                    greskaCSV(QStringLiteral("%1 - datoteka %2, redak %3: oznaka robe \"%4\" nije broj.")
                                  .arg(QString::fromUtf8(k.naslov), t.Datoteka)
                                  .arg(t.Zapisi[r])
                                  .arg(t.Redovi[r][kod]));
                // Rounded to two decimals and written without trailing zeros, so "123,00" becomes
                // 123 and "12,50" becomes 12.5, ready to be compared as text with the goods code.
                // A code that is no number still adds an empty cell, to keep the row as long as
                // the header.
                t.Redovi[r] << (ok ? QString::number(std::round(broj * 100) / 100, 'g', 15) : QString());
            }
        }
        // A document's date is a day of the calendar.
        if (const int i = t.Stupac(QStringLiteral("DOKUMENT_DATUM"));
            i >= 0 && std::any_of(k.stupci.begin(), k.stupci.end(), [](const OcekivaniStupac& c) {
                return c.Naziv == QLatin1String("DOKUMENT_DATUM");
            }))
            for (int r = 0; r < t.Redovi.size(); ++r) {
                const QString datum = t.Redovi[r][i].trimmed();
                // An impossible day such as 31.02.2024 is reported here with its file and line,
                // before to_date meets it in SQL. An empty date passes, as the document statements
                // skip such rows.
                if (!datum.isEmpty() && !QDate::fromString(datum, QStringLiteral("d.M.yyyy")).isValid())
                    greskaCSV(QStringLiteral("%1 - datoteka %2, redak %3: datum \"%4\" nije ispravan.")
                                  .arg(QString::fromUtf8(k.naslov), t.Datoteka)
                                  .arg(t.Zapisi[r])
                                  .arg(datum));
            }
        koraci << &k;
    }
    memo(QStringLiteral("- csv datoteke .. OK\n"));
    // The rows of each step and of the whole run for the bars (a file two kinds read counts twice).
    qint64 redovaSve = 0;
    for (const KorakCSV* k : koraci)
        redovaSve +=
            procitane.value(vlastiteTablice.value(k, tablicaCSV(QLatin1String(k->datoteka)))).Redovi.size();
    // The sum is kept in 64 bits and capped, because the progress call takes an int.
    tijek.Ukupno(static_cast<int>(qMin<qint64>(redovaSve, std::numeric_limits<int>::max())));
    // The currency is looked up for midnight at the start of the current month's last day: a run
    // on 10 February 2024 asks for 29 February.
    const QString valuta = funkcije::IDDomaceValute(
        conn_, QDateTime(QDate(QDate::currentDate().year(), QDate::currentDate().month(),
                               QDate::currentDate().daysInMonth()),
                         QTime(0, 0)));
    // From the changeover on (by today's date) the new document headers take the next fiscal
    // numbers of their counters and the time of the import as their issue time.
    const QDateTime sada = QDateTime::currentDateTime();
    const bool fiskalnoBrojenje = sada.date() >= fiskal::kDatumFiskalnogBrojenja;
    // One set of values serves all statements, each binding just the names it contains. An empty
    // currency is bound as null, which the price-list statements match with IS NOT DISTINCT FROM,
    // where a plain equals sign would match nothing.
    const QVariantMap v{{QStringLiteral("ro"), RadnaOrganizacijaID},
                        {QStringLiteral("danas"), QDate::currentDate().toString(Qt::ISODate)},
                        {QStringLiteral("valuta"), valuta.isEmpty() ? QVariant() : QVariant(valuta)},
                        {QStringLiteral("fisk"), fiskalnoBrojenje ? 1 : 0}};
    // Loading, steps and numbering share one transaction, as the temporary tables last only until
    // its end.
    framework::UTransakciji(conn_, [&] {
        for (auto i = procitane.begin(); i != procitane.end(); ++i) {
            tijek.Provjeri();
            UcitajUPrivremenu(conn_, i.key(), i.value());
        }
        // Created on every run, even before the changeover, because the header statements insert
        // into it in either case.
        IzvrsiSParametrima(
            conn_, QStringLiteral("CREATE TEMP TABLE uvoz_nova_zaglavlja (ID uuid) ON COMMIT DROP"), {});
        for (const KorakCSV* k : koraci) {
            tijek.Provjeri();
            memo(QString::fromUtf8(k->naslov));
            const int redova = static_cast<int>(
                procitane.value(vlastiteTablice.value(k, tablicaCSV(QLatin1String(k->datoteka))))
                    .Redovi.size());
            tijek.Korak(QString::fromUtf8(k->naslov), redova);
            int gotovo = 0;
            for (qsizetype n = 0; n < k->sql.size(); ++n) {
                tijek.Provjeri();
                // A copy, since the list of steps is shared by all runs and must keep its original
                // table names.
                QString sql = k->sql[n];
                // The word boundaries limit the swap to the whole name. As an underscore counts as
                // part of a word, csv_poslovnipartneri is not matched inside
                // csv_poslovnipartneri_2.
                if (vlastiteTablice.contains(k))
                    sql.replace(QRegularExpression(
                                    QStringLiteral("\\b%1\\b").arg(tablicaCSV(QLatin1String(k->datoteka)))),
                                vlastiteTablice.value(k));
                try {
                    IzvrsiSParametrima(conn_, sql, v);
                } catch (const std::exception& e) {
                    // Puts the step's title before the database's message, then throws on, so no
                    // later step runs after a failed one.
                    throw std::runtime_error(
                        (QString::fromUtf8(k->naslov) + QStringLiteral(" - ") + QString::fromUtf8(e.what()))
                            .toStdString());
                }
                // Rows are shared out over the statements, and only the difference is reported, so
                // the parts add up exactly: 5 rows and 2 statements give 2, then 3. The product is
                // taken in 64 bits to avoid overflow. This sada is a row count and hides the
                // import time of the same name inside the loop.
                const int sada = static_cast<int>(static_cast<qint64>(redova) * (n + 1) / k->sql.size());
                tijek.Napredak(sada - gotovo);
                gotovo = sada;
            }
            tijek.NaKrajRetka(QStringLiteral(" .. OK"));
        }
        // Waits until all steps are done, so that the headers of the incoming and outgoing files
        // are all listed and can be numbered together by date. Here sada is again the time of the
        // import.
        if (fiskalnoBrojenje)
            DodijeliFiskalneBrojeve(conn_, RadnaOrganizacijaID, sada);
    });
    memo(QStringLiteral("\nUvoz podataka je završen u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace goods::nabava
