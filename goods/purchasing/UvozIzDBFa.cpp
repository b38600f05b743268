/*
 * Imports retail or catering data from a folder of dBASE tables into the goods database. Pokreni
 * picks the steps of koraciUvozaDBF that fit the variant and the ticked options, then reads and
 * checks the files they need against opisiTablicaDBF. Only after that does it open one
 * transaction, load the files into temporary tables and run the statements in list order, each
 * expanded by prosiriUvozDBF just before execution. Later steps find the rows of earlier ones by
 * their codes, so the list order matters. Inserts skip what is already stored, so a repeated run
 * adds only what is new.
 */
#include "goods/purchasing/UvozIzDBFa.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/purchasing/TablicaDBF.h"
#include "goods/purchasing/UvozDatoteka.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace purchasing {

namespace {

// The columns each table's steps read: numbers that must parse and texts that must fit the
// 50 characters of the target columns.
struct OpisTabliceDBF {
    // Base name without the extension. It must equal the name used in a step's tablice, and its
    // lowercase form gives the temporary table, as in ROB and dbf_rob; VAL and PRI are the
    // exception and share dbf_dobavljaci.
    const char* ime;
    // When false, a missing file counts as an empty table with the expected columns instead of
    // going to the reader.
    bool obavezna;
    QList<OcekivaniStupac> stupci;
    // Further columns required only in the catering variant, appended to stupci before the check.
    QList<OcekivaniStupac> ugostitelji;
};

// For codes, names and other texts that end up in a target column, where a longer value must be
// caught before the import starts writing.
OcekivaniStupac tekst50DBF(const char* n) {
    return {n, false, 50};
}
// For columns that the statements pass through #N. A value that does not parse would otherwise
// stop the SQL cast in the middle of the import.
OcekivaniStupac brojDBF(const char* n) {
    return {n, true, 0};
}
// For texts that are only evaluated and not stored as they are, such as the logical flags, the
// DATUM of a price or the OZNAKA of a business unit; no length limit is needed for them.
OcekivaniStupac tekstDBF(const char* n) {
    return {n, false, 0};
}

// The list is built once and shared, so callers that need more columns must copy an entry's list
// first. Each table named by a step needs an entry here: Pokreni reads files by walking this list,
// and a table without an entry would never be loaded, leaving its statements without their dbf_
// table. The same column name can have different kinds: POR_X is a text code in POR, ROB and REP,
// but a number in TES, where the item step stores it as the tax percentage.
const QList<OpisTabliceDBF>& opisiTablicaDBF() {
    static const QList<OpisTabliceDBF> o{
        {"PTT", true, {tekst50DBF("PTT_X"), tekst50DBF("NAZIV")}, {}},
        {"KDS",
         true,
         {tekst50DBF("KDS_X"), tekst50DBF("NAZ_1"), tekst50DBF("NAZ_2"), tekst50DBF("MAT_BROJ"),
          tekst50DBF("OIB"), tekst50DBF("TELEFON"), tekst50DBF("TELEFAX"), tekst50DBF("KONTAKT"),
          tekst50DBF("PTT_X"), tekst50DBF("ADRESA"), tekst50DBF("MJESTO")},
         {}},
        {"SKL", true, {tekst50DBF("SKL_X"), tekst50DBF("NAZIV"), tekstDBF("OZNAKA")}, {}},
        {"POR", true, {tekst50DBF("POR_X"), tekst50DBF("NAZIV"), brojDBF("STOPA")}, {}},
        {"TRO", true, {tekst50DBF("TRO_X"), tekst50DBF("NAZIV"), brojDBF("STOPA")}, {}},
        {"KLS", true, {tekst50DBF("KLS_X"), tekst50DBF("NAZIV")}, {}},
        {"ROB",
         true,
         {tekst50DBF("ROB_X"), tekst50DBF("NAZIV"), tekst50DBF("JM"), tekst50DBF("BAR_KOD"),
          tekst50DBF("KLS_X"), tekst50DBF("POR_X")},
         {tekstDBF("RAZBROJ"), tekstDBF("LPROKUH"), tekst50DBF("TRO_X")}},
        {"REP",
         true,
         {tekst50DBF("REP_X"), tekst50DBF("NAZIV"), tekst50DBF("JM"), tekst50DBF("KLS_X"),
          tekst50DBF("POR_X")},
         {}},
        {"NOR", true, {tekst50DBF("ROB_X"), brojDBF("BROJ"), tekst50DBF("ROB_Y"), brojDBF("OSN_JED")}, {}},
        {"SAS", true, {tekst50DBF("ROB_X"), brojDBF("BROJ"), tekst50DBF("REP_X"), brojDBF("KOL")}, {}},
        {"CJE",
         true,
         {tekst50DBF("SKL_X"), tekst50DBF("ROB_X"), tekstDBF("DATUM"), brojDBF("BODOVA"), brojDBF("NAB_BOD")},
         {brojDBF("BODOVA2"), brojDBF("BODOVA3")}},
        {"DOK",
         true,
         {tekst50DBF("DOK_X"), tekst50DBF("NAZIV"), tekstDBF("DOK_U"), tekstDBF("DOK_I"), tekstDBF("DOK_FU"),
          tekstDBF("DOK_FI"), tekstDBF("CAT")},
         {}},
        {"TEZ",
         true,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), brojDBF("MMDOK"),
          brojDBF("DDDOK")},
         {}},
        {"TES",
         true,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), brojDBF("MMDOK"),
          brojDBF("DDDOK"), brojDBF("STAVKA"), tekst50DBF("ROB_X"), brojDBF("KOLICINA"), brojDBF("CIJENA"),
          brojDBF("IZNOS"), brojDBF("POR_X")},
         {}},
        {"VAL",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), tekst50DBF("KDS_X"),
          tekst50DBF("RNBR"), tekst50DBF("DOSTBR"), tekst50DBF("OPIS")},
         {}},
        {"PRI",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), tekst50DBF("KDS_X"),
          tekst50DBF("RNBR"), tekst50DBF("DOSTBR"), tekst50DBF("OPIS")},
         {}},
        {"KAS",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), brojDBF("STAVKA"),
          brojDBF("POPUST"), brojDBF("FAK_IZN")},
         {}},
    };
    return o;
}

// One step: the option that runs it, the title of the memo, the variants it belongs to (1 retail,
// 2 catering, 3 both), the tables it reads and its statements.
struct KorakUvozaDBF {
    // Name of the option as it appears in PostavkeUvozaDBF::Podaci. An empty string marks the
    // document steps, which run when at least one of the three posting options is ticked.
    const char* zastavica;
    // UTF-8 text, also put in front of the error message when one of the step's statements fails.
    const char* naslov;
    int varijante;
    // Only the files that the selected steps name here are read, apart from the supplier and KAS
    // files that Pokreni adds itself.
    QStringList tablice;
    // Run one by one in this order; a statement may rely on what the previous ones inserted or on
    // a temporary table they created.
    QStringList sql;
};

// #N(x) a number of a dBASE text, #L(x) a logical, #K(x) a code without the leading blanks (NULL
// when empty), #T(x) a trimmed text (NULL when empty), #D(t) the document date of a row as
// 'yyyymmdd'.
QString prosiriUvozDBF(QString sql) {
    // The argument may not contain parentheses, so macros cannot be nested: once an inner one is
    // expanded, the outer no longer matches and would stay in the SQL as plain text.
    static const QRegularExpression makro(QStringLiteral("#([NLKTD])\\(([^()]*)\\)"));
    // The search starts from the beginning after each replacement, since positions shift. No
    // expansion contains a macro itself, so each pass removes one and the loop ends.
    for (auto m = makro.match(sql); m.hasMatch(); m = makro.match(sql)) {
        const QString x = m.captured(2);
        QString z;
        switch (m.captured(1)[0].toLatin1()) {
        case 'N':
            // Accepts a decimal comma or point: ' 12,50 ' becomes 12.50. A blank text becomes NULL
            // and not zero, so statements that need a zero wrap the macro in COALESCE.
            z = QStringLiteral("CAST(NULLIF(replace(trim(%1), ',', '.'), '') AS numeric)").arg(x);
            break;
        case 'L':
            // NULL and blank count as false, so the result is never NULL and NOT #L(x) can be used
            // without further checks.
            z = QStringLiteral("(upper(trim(COALESCE(%1, ''))) IN ('T', 'Y'))").arg(x);
            break;
        case 'K':
            // Trailing blanks stay part of the code. Inserts and lookups must cut a code in the
            // same way, or rows written by one step are not found by the next; classifiers and
            // units of measure are trimmed on both ends instead, and their lookups use #T.
            z = QStringLiteral("NULLIF(ltrim(%1), '')").arg(x);
            break;
        case 'T':
            z = QStringLiteral("NULLIF(trim(%1), '')").arg(x);
            break;
        default:
            // Only D gets here, because the pattern admits just five letters. Its argument is a
            // table alias and not a column. Year 2023, month 5 and day 7 give '20230507', which
            // sorts as text in date order and can therefore be compared directly with :od and :do.
            z = QStringLiteral(
                    "(trim(%1.ggdok) || lpad(trim(%1.mmdok), 2, '0') || lpad(trim(%1.dddok), 2, '0'))")
                    .arg(x);
        }
        // The match keeps the positions of the text it was run on, so it has to be used before sql
        // changes again.
        sql.replace(m.capturedStart(), m.capturedLength(), z);
    }
    // The casts give the parameters a definite type where the context offers none, as in SELECT
    // :ro or :pj = ''. The replacement is plain text search: a new parameter whose name merely
    // begins with one of these, such as :ro followed by more letters, would be cut in two.
    for (const char* p : {":ro", ":valuta"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS uuid)").arg(QLatin1String(p)));
    for (const char* p : {":pj", ":od", ":do"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS text)").arg(QLatin1String(p)));
    // These four are bound as 0 or 1 and compared with 1 in the statements.
    for (const char* p : {":ulazi", ":izlazi", ":zapisnici", ":ugost"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS int)").arg(QLatin1String(p)));
    // Bound as ISO text, so it needs the cast before it can go into a date column.
    sql.replace(QLatin1String(":danas"), QLatin1String("CAST(:danas AS date)"));
    return sql;
}

// Expects the outer query to name the SKL table s. The step that uses it puts NOT in front, so an
// existing unit is left as it is.
const QString kPostojiPJUvozaDBF = QStringLiteral(
    "EXISTS (SELECT 1 FROM FakturiranjePoslovneJedinice x WHERE x.RadnaOrganizacijaID = :ro AND x.Oznaka = "
    "ltrim(s.skl_x))");

// Builds the steps in the order in which they must run. Postcodes precede partners; taxes,
// classifiers and units of measure precede articles; articles precede recipes and prices; document
// types precede headers, and headers precede items. A lookup by code sees only rows already
// stored, whether from this run or before it. The two document steps cut the fragment dokumenti at
// the text WHERE #D(t) to put their own joins before the condition, so that text must stay
// identical in the fragment and in the cuts. The cut works because macros are expanded only later.
QList<KorakUvozaDBF> koraciUvozaDBF() {
    // Documents of the period, the unit and the ticked kinds: receipts (Ulazni), issues
    // (Izlazni) and price-change records (neither).
    const QString dokumenti = QStringLiteral(
        " JOIN FakturiranjePoslovneJedinice pj ON pj.RadnaOrganizacijaID = :ro AND pj.Oznaka = "
        "ltrim(t.skl_x) "
        "JOIN LATERAL (SELECT d.ID, COALESCE(d.Ulazni, 0) AS Ulazni, COALESCE(d.Izlazni, 0) AS Izlazni, "
        "COALESCE(d.Potrazni, 0) AS Potrazni FROM FakturiranjeDokumenti d WHERE d.Oznaka = ltrim(t.dok_x) "
        "ORDER BY d.ID LIMIT 1) d ON true "
        "WHERE #D(t) BETWEEN :od AND :do AND (:pj = '' OR ltrim(t.skl_x) = :pj) AND ((:ulazi = 1 AND "
        "d.Ulazni = 1) "
        "OR (:izlazi = 1 AND d.Izlazni = 1) OR (:zapisnici = 1 AND d.Ulazni = 0 AND d.Izlazni = 0)) ");
    // A document is identified by organisation, unit, document type, year and number, not by its
    // full date. The header step puts this under NOT EXISTS to skip stored documents; the item
    // step uses it to find the header, so items can also be added to a header from an earlier run.
    // It relies on the aliases pj, d and t of the query around it.
    const QString zaglavlje = QStringLiteral("SELECT z.ID FROM FakturiranjeZaglavlja z WHERE "
                                             "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = pj.ID "
                                             "AND z.DokumentFakturiranjaID = d.ID AND EXTRACT(YEAR FROM "
                                             "z.Datum) = #N(t.ggdok) AND z.Broj = #N(t.brdok)");
    // Inserts only partners whose code is not stored yet. If a code repeats in the file, DISTINCT
    // ON with the order by zapis keeps the record with the lowest number, and a blank name is
    // replaced by the code. Retail runs just this; catering first runs an UPDATE of the existing
    // partners, in which a blank field clears the stored value but an unknown postcode keeps the
    // old PostaID. That update comes first, so it does not go over the partners inserted here.
    const QString partneri = QStringLiteral(
        "INSERT INTO PoslovniPartneri (Oznaka, Naziv1, Naziv2, MaticniBroj, PorezniBroj, Telefon, Telefax, "
        "KontaktOsoba, PostaID, Adresa, Mjesto) SELECT DISTINCT ON (ltrim(k.kds_x)) ltrim(k.kds_x), "
        "COALESCE(#T(k.naz_1), ltrim(k.kds_x)), #T(k.naz_2), #T(k.mat_broj), #T(k.oib), #T(k.telefon), "
        "#T(k.telefax), #T(k.kontakt), (SELECT p.ID FROM Poste p WHERE p.Broj = #K(k.ptt_x) ORDER BY p.ID "
        "LIMIT 1), "
        "#T(k.adresa), #T(k.mjesto) FROM dbf_kds k WHERE #K(k.kds_x) IS NOT NULL AND NOT EXISTS (SELECT 1 "
        "FROM "
        "PoslovniPartneri x WHERE x.Oznaka = ltrim(k.kds_x)) ORDER BY ltrim(k.kds_x), k.zapis");
    // Shared by the two kinds of tax, which have the same shape: a header table with the code and
    // a rate table below it. The arguments are the dBASE table, the header table, the rate table
    // and the code column.
    const auto porezi = [](const char* tablica, const char* zaglavlja, const char* stavke,
                           const char* stupacRobe) {
        // One statement does both inserts: novi returns the generated IDs, and joining them back
        // to izvor by code gives each new header its rate, valid from today. Codes that already
        // exist are not in novi, so neither their name nor their rate changes. A source row with a
        // blank code is ignored, and the code stands in for a blank name.
        return QStringLiteral("WITH izvor AS (SELECT DISTINCT ON (ltrim(p.%4)) ltrim(p.%4) AS Oznaka, "
                              "COALESCE(#T(p.naziv), "
                              "ltrim(p.%4)) AS Naziv, #N(p.stopa) AS Stopa FROM dbf_%1 p WHERE #K(p.%4) IS "
                              "NOT NULL ORDER BY "
                              "ltrim(p.%4), p.zapis), novi AS (INSERT INTO %2 (Oznaka, Naziv) SELECT "
                              "i.Oznaka, i.Naziv FROM "
                              "izvor i WHERE NOT EXISTS (SELECT 1 FROM %2 x WHERE x.Oznaka = i.Oznaka) "
                              "RETURNING ID, Oznaka) "
                              "INSERT INTO %3 (ZaglavljeID, OdDatuma, Stopa) SELECT n.ID, :danas, i.Stopa "
                              "FROM novi n JOIN "
                              "izvor i ON i.Oznaka = n.Oznaka")
            .arg(QLatin1String(tablica), QLatin1String(zaglavlja), QLatin1String(stavke),
                 QLatin1String(stupacRobe));
    };
    // One row per article code, the first by record number, so the insert and the updates that use
    // it as a subquery agree on which duplicate counts. The columns kod_ and naziv_ carry the
    // cleaned code and name next to the raw r.*.
    const QString robaIzvor = QStringLiteral(
        "SELECT DISTINCT ON (ltrim(r.rob_x)) ltrim(r.rob_x) AS kod_, COALESCE(#T(r.naziv), ltrim(r.rob_x)) "
        "AS "
        "naziv_, r.* FROM dbf_rob r WHERE #K(r.rob_x) IS NOT NULL ORDER BY ltrim(r.rob_x), r.zapis");
    // Makes the recipe statements for NOR and SAS, which differ in how a component is coded and
    // how its quantity is stated. NOR tells how many products one unit of the component yields, so
    // osn_jed 4 gives 1 / 4 = 0.25 per product; SAS gives the quantity directly. Rows where that
    // number is blank or zero are dropped, which also keeps the division from meeting a zero. SAS
    // components are looked up with the prefix R-, the one under which the REP step stores its
    // materials.
    const auto sastavnice = [](const char* tablica, const char* komponenta, const char* kolicina) {
        // The new recipes are fixed in a temporary table first, with their IDs, because after the
        // header insert the test for products without a recipe would no longer find them. A
        // product that already has a recipe is left out entirely, items included. Components are
        // numbered from 1 by broj and then by record, so gaps in the source disappear: 10, 20 and
        // 40 become 1, 2 and 3. Both temporary tables are dropped at the end because the NOR and
        // SAS steps may run in the same transaction and create them under the same names.
        return QStringList{
            QStringLiteral(
                "CREATE TEMP TABLE uvoz_nove_sastavnice ON COMMIT DROP AS WITH p AS (SELECT DISTINCT "
                "ltrim(n.rob_x) "
                "AS Oznaka FROM dbf_%1 n WHERE #K(n.rob_x) IS NOT NULL), r AS (SELECT DISTINCT ON (p.Oznaka) "
                "p.Oznaka, "
                "r.ID FROM p JOIN FakturiranjeRoba r ON r.Oznaka = p.Oznaka WHERE NOT EXISTS (SELECT 1 FROM "
                "ProizvodnjaSastavniceZaglavlja z WHERE z.ProizvodID = r.ID) ORDER BY p.Oznaka, r.ID) SELECT "
                "r.Oznaka, r.ID AS ProizvodID, gen_random_uuid() AS ZaglavljeID FROM r")
                .arg(QLatin1String(tablica)),
            QStringLiteral("INSERT INTO ProizvodnjaSastavniceZaglavlja (ID, RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, ProizvodID, "
                           "OdDatuma, BaznaKolicina) SELECT n.ZaglavljeID, :ro, (SELECT ID FROM "
                           "FakturiranjePoslovneJedinice WHERE "
                           "RadnaOrganizacijaID = :ro AND Oznaka = :pj ORDER BY ID LIMIT 1), n.ProizvodID, "
                           ":danas, 1 FROM "
                           "uvoz_nove_sastavnice n"),
            QStringLiteral("UPDATE FakturiranjeRoba SET Proizvod = 1, Repromaterijal = 0 WHERE ID IN (SELECT "
                           "ProizvodID FROM uvoz_nove_sastavnice) AND COALESCE(Proizvod, 0) = 0"),
            QStringLiteral(
                "CREATE TEMP TABLE uvoz_komponente ON COMMIT DROP AS SELECT n.ZaglavljeID, row_number() OVER "
                "(PARTITION BY n.ZaglavljeID ORDER BY #N(s.broj), s.zapis) AS RedniBroj, (SELECT r.ID FROM "
                "FakturiranjeRoba r WHERE r.Oznaka = %2 ORDER BY r.ID LIMIT 1) AS RobaID, %3 AS Kolicina "
                "FROM dbf_%1 "
                "s JOIN uvoz_nove_sastavnice n ON n.Oznaka = ltrim(s.rob_x) WHERE COALESCE(#N(s.%4), 0) <> 0")
                .arg(QLatin1String(tablica), QLatin1String(komponenta), QLatin1String(kolicina),
                     QLatin1String(tablica) == QLatin1String("nor") ? QStringLiteral("osn_jed")
                                                                    : QStringLiteral("kol")),
            QStringLiteral(
                "INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RedniBroj, RobaID, Kolicina) SELECT "
                "ZaglavljeID, RedniBroj, RobaID, Kolicina FROM uvoz_komponente"),
            QStringLiteral(
                "UPDATE FakturiranjeRoba r SET Proizvod = CASE WHEN COALESCE(r.Repromaterijal, 0) = 0 THEN "
                "0 ELSE r.Proizvod END, Repromaterijal = 1, PrikazUProdaji = 1 WHERE r.ID IN (SELECT RobaID "
                "FROM uvoz_komponente)"),
            QStringLiteral("DROP TABLE uvoz_komponente"),
            QStringLiteral("DROP TABLE uvoz_nove_sastavnice"),
        };
    };
    // For prices, the newest row per unit and article wins, and the net price is derived from the
    // gross: 125 at a rate of 25 gives 125 / 1.25 = 100. A price is added only if the list lacks
    // that article at the same price to two decimals. For items, a receipt or price-change record
    // without a unit price derives it: 50 for a quantity of 4 gives 12.50. Issues fill the
    // outgoing columns instead, and a price-change record with Potrazni set stores its amount
    // negated. Items with zero quantity are kept only for price-change records.
    return {
        {"FPoste",
         "Pošte",
         3,
         {"PTT"},
         {QStringLiteral(
             "INSERT INTO Poste (Broj, Naziv) SELECT DISTINCT ON (ltrim(p.ptt_x)) ltrim(p.ptt_x), "
             "#T(p.naziv) FROM dbf_ptt p WHERE #K(p.ptt_x) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Poste "
             "x WHERE x.Broj = ltrim(p.ptt_x)) ORDER BY ltrim(p.ptt_x), p.zapis")}},
        {"FPoslovniPartneri", "Poslovni partneri", 1, {"KDS"}, {partneri}},
        {"FPoslovniPartneri",
         "Poslovni partneri",
         2,
         {"KDS"},
         {QStringLiteral("UPDATE PoslovniPartneri x SET MaticniBroj = #T(k.mat_broj), PorezniBroj = "
                         "#T(k.oib), Telefon = "
                         "#T(k.telefon), Telefax = #T(k.telefax), KontaktOsoba = #T(k.kontakt), PostaID = "
                         "COALESCE((SELECT p.ID "
                         "FROM Poste p WHERE p.Broj = #K(k.ptt_x) ORDER BY p.ID LIMIT 1), x.PostaID), Adresa "
                         "= #T(k.adresa) "
                         "FROM (SELECT DISTINCT ON (ltrim(kds_x)) * FROM dbf_kds ORDER BY ltrim(kds_x), "
                         "zapis) k WHERE x.Oznaka "
                         "= ltrim(k.kds_x)"),
          partneri}},
        {"FPoslovneJedinice",
         "Poslovne jedinice",
         3,
         {"SKL"},
         {QStringLiteral(
              "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, Prodaja, "
              "Nabava, "
              "Skladisno, Proizvodnja) SELECT DISTINCT ON (ltrim(s.skl_x)) :ro, ltrim(s.skl_x), "
              "COALESCE(#T(s.naziv), "
              "ltrim(s.skl_x)), CASE WHEN upper(trim(s.oznaka)) IN ('MP', 'VP') THEN 1 ELSE 0 END, CASE WHEN "
              "upper(trim(s.oznaka)) IN ('MP', 'VP') THEN 1 ELSE 0 END, CASE WHEN upper(trim(s.oznaka)) = "
              "'RM' THEN 1 "
              "ELSE 0 END, CASE WHEN :ugost = 1 AND upper(trim(s.oznaka)) IN ('MP', 'VP') THEN 1 ELSE 0 END "
              "FROM dbf_skl "
              "s WHERE #K(s.skl_x) IS NOT NULL AND (:pj = '' OR ltrim(s.skl_x) = :pj) AND NOT ") +
          kPostojiPJUvozaDBF + QStringLiteral(" ORDER BY ltrim(s.skl_x), s.zapis")}},
        {"FPorezi",
         "Porezi",
         3,
         {"POR"},
         {porezi("por", "PoreziNaDodanuVrijednostZaglavlja", "PoreziNaDodanuVrijednostStavke", "por_x")}},
        {"FPorezNaPotrosnju",
         "Porezi na potrošnju",
         2,
         {"TRO"},
         {porezi("tro", "PoreziNaPotrosnjuZaglavlja", "PoreziNaPotrosnjuStavke", "tro_x")}},
        {"FKlasifikatori",
         "Klasifikatori",
         3,
         {"KLS"},
         {QStringLiteral(
             "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) SELECT DISTINCT ON (trim(k.kls_x)) "
             "trim(k.kls_x), COALESCE(#T(k.naziv), trim(k.kls_x)) FROM dbf_kls k WHERE #T(k.kls_x) IS NOT "
             "NULL AND NOT EXISTS (SELECT 1 FROM FakturiranjeKlasifikatori x WHERE x.Oznaka = "
             "trim(k.kls_x)) ORDER BY trim(k.kls_x), k.zapis")}},
        {"FJediniceMjere",
         "Jedinice mjere",
         3,
         {"ROB"},
         {QStringLiteral(
             "INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) SELECT DISTINCT trim(r.jm), trim(r.jm) "
             "FROM dbf_rob r WHERE #T(r.jm) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
             "FakturiranjeJediniceMjere x WHERE x.Oznaka = trim(r.jm))")}},
        {"FRobaUsluge",
         "Roba/usluge",
         3,
         {"ROB"},
         {QStringLiteral(
              "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, JedinicaMjereID, BarCode, KlasifikatorID, "
              "PorezNaDodanuVrijednostID) SELECT i.kod_, i.naziv_, (SELECT ID FROM FakturiranjeJediniceMjere "
              "WHERE "
              "Oznaka = #T(i.jm) ORDER BY ID LIMIT 1), #T(i.bar_kod), (SELECT ID FROM "
              "FakturiranjeKlasifikatori WHERE "
              "Oznaka = #T(i.kls_x) ORDER BY ID LIMIT 1), (SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja "
              "WHERE "
              "Oznaka = #K(i.por_x) ORDER BY ID LIMIT 1) FROM (") +
              robaIzvor +
              QStringLiteral(
                  ") i WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeRoba x WHERE x.Oznaka = i.kod_)"),
          QStringLiteral(
              "UPDATE FakturiranjeRoba x SET JedinicaMjereID = COALESCE(x.JedinicaMjereID, (SELECT ID FROM "
              "FakturiranjeJediniceMjere WHERE Oznaka = #T(i.jm) ORDER BY ID LIMIT 1)), BarCode = "
              "COALESCE(NULLIF(x.BarCode, ''), #T(i.bar_kod)), PorezNaDodanuVrijednostID = COALESCE((SELECT "
              "ID FROM "
              "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = #K(i.por_x) ORDER BY ID LIMIT 1), "
              "x.PorezNaDodanuVrijednostID) FROM (") +
              robaIzvor +
              QStringLiteral(
                  ") i WHERE x.Oznaka = i.kod_ AND ((x.JedinicaMjereID IS NULL AND #T(i.jm) IS NOT NULL) "
                  "OR (COALESCE(x.BarCode, '') = '' AND #T(i.bar_kod) IS NOT NULL) OR "
                  "x.PorezNaDodanuVrijednostID IS DISTINCT FROM COALESCE((SELECT ID FROM "
                  "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = #K(i.por_x) ORDER BY ID LIMIT 1), "
                  "x.PorezNaDodanuVrijednostID))")}},
        {"FRobaUsluge",
         "Roba/usluge",
         2,
         {"ROB"},
         {QStringLiteral(
              "UPDATE FakturiranjeRoba x SET PorezNaPotrosnjuID = COALESCE((SELECT ID FROM "
              "PoreziNaPotrosnjuZaglavlja "
              "WHERE Oznaka = #K(i.tro_x) ORDER BY ID LIMIT 1), x.PorezNaPotrosnjuID), Proizvod = CASE WHEN "
              "#L(i.razbroj) OR #L(i.lprokuh) THEN 1 ELSE 0 END, Repromaterijal = CASE WHEN #L(i.razbroj) "
              "THEN 0 ELSE 1 "
              "END, ProizvodnjaAutomatskoZaduzenje = CASE WHEN #L(i.razbroj) THEN 1 ELSE "
              "x.ProizvodnjaAutomatskoZaduzenje END, ProizvodnjaAutomatskoZaduzenjeSklRepro = CASE WHEN "
              "#L(i.lprokuh) THEN 1 ELSE x.ProizvodnjaAutomatskoZaduzenjeSklRepro END FROM (") +
          robaIzvor +
          QStringLiteral(
              ") i WHERE x.Oznaka = i.kod_ AND (x.PorezNaPotrosnjuID IS DISTINCT FROM COALESCE((SELECT ID "
              "FROM PoreziNaPotrosnjuZaglavlja WHERE Oznaka = #K(i.tro_x) ORDER BY ID LIMIT 1), "
              "x.PorezNaPotrosnjuID) OR (#L(i.razbroj) AND COALESCE(x.Proizvod, 0) = 0) OR (NOT "
              "#L(i.razbroj) AND COALESCE(x.Repromaterijal, 0) = 0) OR (#L(i.lprokuh) AND "
              "COALESCE(x.ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) = 0))")}},
        {"FRepromaterijali",
         "Repromaterijali",
         2,
         {"REP"},
         {QStringLiteral(
             "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, JedinicaMjereID, KlasifikatorID, "
             "PorezNaDodanuVrijednostID, Repromaterijal) SELECT DISTINCT ON (ltrim(r.rep_x)) 'R-' || "
             "ltrim(r.rep_x), "
             "trim(r.naziv), (SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = #T(r.jm) ORDER BY ID "
             "LIMIT 1), "
             "(SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = #T(r.kls_x) ORDER BY ID LIMIT 1), "
             "(SELECT ID "
             "FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = #K(r.por_x) ORDER BY ID LIMIT 1), 1 FROM "
             "dbf_rep r "
             "WHERE #T(r.naziv) IS NOT NULL AND #K(r.rep_x) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
             "FakturiranjeRoba x WHERE x.Oznaka = 'R-' || ltrim(r.rep_x)) ORDER BY ltrim(r.rep_x), "
             "r.zapis")}},
        {"FNormativi", "Normativi", 2, {"NOR"}, sastavnice("nor", "ltrim(s.rob_y)", "1 / #N(s.osn_jed)")},
        {"FSastavnice", "Sastavnice", 2, {"SAS"}, sastavnice("sas", "'R-' || ltrim(s.rep_x)", "#N(s.kol)")},
        {"FCjenik",
         "Cjenik",
         3,
         {"CJE"},
         {QStringLiteral(
              "CREATE TEMP TABLE uvoz_cjenik ON COMMIT DROP AS SELECT DISTINCT ON (pj.ID, r.ID) pj.ID AS "
              "PoslovnaJedinicaID, r.ID AS RobaID, #N(c.bodova) AS CijenaSPDV, #N(c.nab_bod) AS "
              "NabavnaCijena, "
              "CASE WHEN :ugost = 1 THEN #N(c.bodova2) END AS CijenaSPDVExtra, CASE WHEN :ugost = 1 THEN "
              "#N(c.bodova3) END AS CijenaSPDVParty, (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s "
              "WHERE "
              "s.ZaglavljeID = r.PorezNaDodanuVrijednostID ORDER BY s.OdDatuma DESC LIMIT 1) AS Stopa FROM "
              "dbf_cje c "
              "JOIN FakturiranjePoslovneJedinice pj ON pj.RadnaOrganizacijaID = :ro AND pj.Oznaka = "
              "ltrim(c.skl_x) "
              "JOIN LATERAL (SELECT ID, PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE Oznaka = "
              "ltrim(c.rob_x) "
              "ORDER BY ID LIMIT 1) r ON true WHERE (:pj = '' OR ltrim(c.skl_x) = :pj) ORDER BY pj.ID, r.ID, "
              "trim(c.datum) DESC, c.zapis DESC"),
          QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                         "PoslovnaJedinicaID, ValutaID, "
                         "Naziv, Datum, Vazeci) SELECT DISTINCT :ro, c.PoslovnaJedinicaID, :valuta, 'Cjenik "
                         "iz DBF-a', :danas, 1 "
                         "FROM uvoz_cjenik c WHERE NOT EXISTS (SELECT 1 FROM "
                         "FakturiranjeProdajniCjenikZaglavlja z WHERE "
                         "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = c.PoslovnaJedinicaID AND "
                         "z.ValutaID IS NOT DISTINCT FROM :valuta "
                         "AND z.Vazeci = 1)"),
          QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                         "CijenaSPDV, Cijena, "
                         "NabavnaCijena, CijenaSPDVExtra, CijenaSPDVParty) SELECT z.ID, COALESCE((SELECT "
                         "max(RedniBroj) FROM "
                         "FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = z.ID), 0) + row_number() OVER "
                         "(PARTITION BY z.ID "
                         "ORDER BY c.RobaID), c.RobaID, c.CijenaSPDV, round(c.CijenaSPDV / (1 + "
                         "COALESCE(c.Stopa, 0) / 100), 4), "
                         "c.NabavnaCijena, c.CijenaSPDVExtra, c.CijenaSPDVParty FROM uvoz_cjenik c JOIN "
                         "LATERAL (SELECT ID FROM "
                         "FakturiranjeProdajniCjenikZaglavlja z WHERE z.RadnaOrganizacijaID = :ro AND "
                         "z.PoslovnaJedinicaID = "
                         "c.PoslovnaJedinicaID AND z.ValutaID IS NOT DISTINCT FROM :valuta AND z.Vazeci = 1 "
                         "ORDER BY z.Datum, z.ID LIMIT 1) z ON "
                         "true WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s WHERE "
                         "s.ZaglavljeID = z.ID AND "
                         "s.RobaID = c.RobaID AND round(s.CijenaSPDV, 2) = round(c.CijenaSPDV, 2))"),
          QStringLiteral("DROP TABLE uvoz_cjenik")}},
        {"FDokumenti",
         "Dokumenti",
         3,
         {"DOK"},
         {QStringLiteral("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Nabava, Prodaja) SELECT k.Naziv, "
                         "k.Nabava, k.Prodaja "
                         "FROM (VALUES ('Primke po prodajnoj cijeni', 1, 0), ('Prijemni list', 1, 0), "
                         "('Prodaja', 0, 1), "
                         "('Zapisnik o promjeni cijena', 0, 1), ('Računi', 0, 1)) k (Naziv, Nabava, Prodaja) "
                         "WHERE NOT EXISTS "
                         "(SELECT 1 FROM FakturiranjeKlaseDokumenata x WHERE x.Naziv = k.Naziv)"),
          QStringLiteral(
              "INSERT INTO FakturiranjeDokumenti (KlasaID, Oznaka, Naziv, Ulazni, Izlazni, Dugovni, "
              "Potrazni) SELECT "
              "(SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = CASE WHEN upper(trim(d.cat)) = "
              "'MAL' THEN "
              "'Prijemni list' WHEN #L(d.dok_u) AND #L(d.dok_fu) THEN 'Primke po prodajnoj cijeni' WHEN "
              "#L(d.dok_i) "
              "AND #L(d.dok_fi) THEN 'Prodaja' WHEN NOT #L(d.dok_u) AND NOT #L(d.dok_i) AND (#L(d.dok_fu) OR "
              "#L(d.dok_fi)) THEN 'Zapisnik o promjeni cijena' END ORDER BY ID LIMIT 1), d.Oznaka, "
              "COALESCE(#T(d.naziv), d.Oznaka), #L(d.dok_u)::int, #L(d.dok_i)::int, #L(d.dok_fu)::int, "
              "#L(d.dok_fi)::int FROM (SELECT DISTINCT ON (ltrim(dok_x)) ltrim(dok_x) AS Oznaka, * FROM "
              "dbf_dok WHERE "
              "#K(dok_x) IS NOT NULL ORDER BY ltrim(dok_x), zapis) d WHERE NOT EXISTS (SELECT 1 FROM "
              "FakturiranjeDokumenti x WHERE x.Oznaka = d.Oznaka)"),
          QStringLiteral("INSERT INTO FakturiranjeDokumenti (KlasaID, Oznaka, Naziv, Ulazni, Izlazni, "
                         "Dugovni, Potrazni) SELECT "
                         "(SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi' ORDER BY ID "
                         "LIMIT 1), 'FAK', "
                         "'Računi (Rn)', 0, 1, 0, 1 WHERE :ugost = 0 AND NOT EXISTS (SELECT 1 FROM "
                         "FakturiranjeDokumenti WHERE "
                         "Oznaka = 'FAK')")}},
        {"",
         "Zaglavlja dokumenata",
         3,
         {"TEZ"},
         {QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, "
                         "Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen, PoslovniPartnerID, "
                         "PoslovniPartner, URBroj, "
                         "UlazniDokumentBroj, Opis) SELECT DISTINCT ON (pj.ID, d.ID, #N(t.ggdok), "
                         "#N(t.brdok)) :ro, pj.ID, d.ID, "
                         "to_date(#D(t), 'YYYYMMDD'), #N(t.brdok), to_date(#D(t), 'YYYYMMDD'), #N(t.brdok), "
                         "0, p.ID, p.Naziv1, "
                         "#T(v.rnbr), #T(v.dostbr), #T(v.opis) FROM dbf_tez t") +
          dokumenti.left(dokumenti.indexOf(QLatin1String("WHERE #D(t)"))) +
          QStringLiteral(
              "LEFT JOIN dbf_dobavljaci v ON d.Ulazni = 1 AND ltrim(v.skl_x) = ltrim(t.skl_x) AND "
              "ltrim(v.dok_x) = ltrim(t.dok_x) AND #N(v.brdok) = #N(t.brdok) AND #N(v.ggdok) = #N(t.ggdok) "
              "LEFT JOIN LATERAL (SELECT ID, Naziv1 FROM PoslovniPartneri WHERE Oznaka = ltrim(v.kds_x) "
              "ORDER BY ID LIMIT 1) p ON true ") +
          dokumenti.mid(dokumenti.indexOf(QLatin1String("WHERE #D(t)"))) +
          QStringLiteral("AND NOT EXISTS (") + zaglavlje +
          QStringLiteral(") ORDER BY pj.ID, d.ID, #N(t.ggdok), #N(t.brdok), t.zapis")}},
        {"",
         "Stavke dokumenata",
         3,
         {"TES", "ROB"},
         {QStringLiteral(
              "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
              "IzlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, IzlaznaNabavnaCijena, "
              "IzlaznaNabavnaCijenaIznos, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, "
              "PorezNaDodanuVrijednostPosto, "
              "IzlaznaCijena, IzlazniIznos) SELECT DISTINCT ON (z.ID, t.stavka_) z.ID, t.stavka_, r.ID, "
              "r.Naziv, CASE "
              "WHEN d.Izlazni = 0 THEN t.kol END, CASE WHEN d.Izlazni = 1 THEN t.kol END, CASE WHEN d.Ulazni "
              "= 1 THEN "
              "t.nab END, CASE WHEN d.Ulazni = 1 THEN round(t.kol * t.nab, 2) END, CASE WHEN d.Izlazni = 1 "
              "THEN t.nab "
              "END, CASE WHEN d.Izlazni = 1 THEN round(t.kol * t.nab, 2) END, CASE WHEN d.Izlazni = 1 THEN "
              "NULL WHEN "
              "t.cij <> 0 THEN t.cij ELSE round(t.izn / NULLIF(t.kol, 0), 2) END, CASE WHEN d.Izlazni = 1 "
              "THEN NULL "
              "WHEN d.Ulazni = 0 AND d.Potrazni = 1 THEN -t.izn ELSE t.izn END, #N(t.por_x), CASE WHEN "
              "d.Izlazni = 1 "
              "THEN t.izn / NULLIF(t.kol, 0) END, CASE WHEN d.Izlazni = 1 THEN t.izn END FROM (SELECT s.*, "
              "#N(s.stavka) AS stavka_, COALESCE(#N(s.kolicina), 0) AS kol, COALESCE(#N(s.cijena), 0) AS "
              "cij, "
              "COALESCE(#N(s.iznos), 0) AS izn, {NAB} AS nab FROM dbf_tes s {KAS}) t") +
          dokumenti.left(dokumenti.indexOf(QLatin1String("WHERE #D(t)"))) + QStringLiteral("JOIN LATERAL (") +
          zaglavlje +
          QStringLiteral(
              " ORDER BY z.ID LIMIT 1) z ON true LEFT JOIN LATERAL (SELECT ID, Naziv FROM FakturiranjeRoba "
              "WHERE Oznaka = ltrim(t.rob_x) ORDER BY ID LIMIT 1) r ON true ") +
          dokumenti.mid(dokumenti.indexOf(QLatin1String("WHERE #D(t)"))) +
          QStringLiteral(
              "AND (t.kol <> 0 OR (d.Ulazni = 0 AND d.Izlazni = 0)) AND NOT EXISTS (SELECT 1 FROM "
              "FakturiranjeStavke x WHERE x.ZaglavljeID = z.ID AND x.RedniBroj = t.stavka_) ORDER BY z.ID, "
              "t.stavka_, t.zapis")}},
    };
}

} // namespace

// Everything that can be checked in the files is checked before the transaction starts, so a bad
// file ends the run with an exception while the database is still untouched. Progress goes to
// memo, which is called synchronously and also from inside the transaction.
void UvozIzDBFa::Pokreni(const PostavkeUvozaDBF& p, const std::function<void(const QString&)>& memo) {
    // Used as a bit mask against varijante: 1 & 3 and 2 & 3 are both nonzero, so a step marked 3
    // runs in either variant, while 1 & 2 is zero. The two partner entries, marked 1 and 2,
    // therefore never run together.
    const int varijanta = p.Ugostitelji ? 2 : 1;
    const bool dokumenti = p.Podaci.contains(QStringLiteral("FKnjizenjaUlazi")) ||
                           p.Podaci.contains(QStringLiteral("FKnjizenjaIzlazi")) ||
                           p.Podaci.contains(QStringLiteral("FKnjizenjaZapisnici"));
    // Keeps the order of koraciUvozaDBF, on which the lookups between steps depend; the order in
    // which options were ticked has no influence.
    QList<KorakUvozaDBF> odabrani;
    QStringList tablice;
    for (const KorakUvozaDBF& k : koraciUvozaDBF()) {
        if (!(k.varijante & varijanta))
            continue;
        // A step with a flag needs its own option; a step with an empty flag follows the three
        // posting options together. Which kinds of document are really taken is decided later in
        // SQL by :ulazi, :izlazi and :zapisnici.
        if (*k.zastavica ? !p.Podaci.contains(QLatin1String(k.zastavica)) : !dokumenti)
            continue;
        odabrani << k;
        // Several steps can read the same file, ROB for example, but it is to be read and loaded
        // once.
        for (const QString& t : k.tablice)
            if (!tablice.contains(t))
                tablice << t;
    }
    // The supplier data of the headers comes from a different file in each variant, and KAS is
    // joined only through the {KAS} placeholder, so neither appears in the step list.
    if (dokumenti)
        tablice << (p.Ugostitelji ? QStringLiteral("PRI") : QStringLiteral("VAL")) << QStringLiteral("KAS");
    memo(QStringLiteral("Provjera DBF datoteka"));
    // Every file read and checked before the first write.
    QHash<QString, TablicaDatoteke> procitane;
    for (const OpisTabliceDBF& o : opisiTablicaDBF()) {
        const QString ime = QLatin1String(o.ime);
        // KAS is added for both variants above but read only for catering; the retail statements
        // do not refer to it.
        if (!tablice.contains(ime) || (ime == QLatin1String("KAS") && !p.Ugostitelji))
            continue;
        const QString putanja = TablicaDBF::Putanja(p.Putanja, ime + QStringLiteral(".DBF"));
        // A copy, since the variant's columns are appended and the shared list must not change.
        QList<OcekivaniStupac> stupci = o.stupci;
        if (p.Ugostitelji)
            stupci << o.ugostitelji;
        else if (ime == QLatin1String("TES"))
            stupci << brojDBF("NAB_CIJENA"); // the retail item's purchase price (KAS gives the catering one)
        TablicaDatoteke t;
        // The statements still join the table of an optional file, so it has to exist with its
        // columns even when there is no file. With no rows the LEFT JOIN then simply yields NULLs,
        // and the documents come in without that data.
        if (!o.obavezna && !QFile::exists(putanja)) {
            t.Datoteka = ime + QStringLiteral(".DBF");
            for (const OcekivaniStupac& s : stupci)
                t.Stupci << s.Naziv;
        } else {
            t = CitajDBF(putanja);
            // Runs before the date check below, which indexes rows by the positions of the date
            // columns. TEZ and TES are both mandatory, so neither can reach that check through the
            // branch for a missing file.
            ProvjeriStupce(t, stupci);
        }
        if (ime == QLatin1String("TEZ") || ime == QLatin1String("TES")) {
            // A document date of the period must be a day of the calendar.
            const int g = t.Stupac(QStringLiteral("GGDOK")), m = t.Stupac(QStringLiteral("MMDOK")),
                      d = t.Stupac(QStringLiteral("DDDOK"));
            const QString od = p.OdDatuma.toString(QStringLiteral("yyyyMMdd")),
                          doD = p.DoDatuma.toString(QStringLiteral("yyyyMMdd"));
            // The date is put together as #D does it in SQL, padding and cutting month and day to
            // two characters, so both sides select the same rows. For a period covering the first
            // quarter of 2023, day 31 of month 2 gives '20230231', which lies within the period as
            // text but is no date, and the import stops with the file and record number. Rows
            // outside the period are not checked, because the statements leave them out as well.
            for (int r = 0; r < t.Redovi.size(); ++r) {
                const QString datum = t.Redovi[r][g].trimmed() +
                                      t.Redovi[r][m].trimmed().rightJustified(2, QLatin1Char('0'), true) +
                                      t.Redovi[r][d].trimmed().rightJustified(2, QLatin1Char('0'), true);
                if (datum >= od && datum <= doD &&
                    !QDate::fromString(datum, QStringLiteral("yyyyMMdd")).isValid())
                    throw std::runtime_error(
                        QStringLiteral("Datoteka %1, zapis %2: datum dokumenta %3.%4.%5 nije ispravan.")
                            .arg(t.Datoteka)
                            .arg(t.Zapisi[r])
                            .arg(t.Redovi[r][d].trimmed(), t.Redovi[r][m].trimmed(), t.Redovi[r][g].trimmed())
                            .toStdString());
            }
        }
        procitane.insert(ime, t);
        memo(QStringLiteral("- %1 .. OK").arg(t.Datoteka));
    }
    // The domestic currency is looked up as of the end of the period; when no valid end date is
    // given, today is used for this lookup.
    const QDateTime doDatuma(p.DoDatuma.isValid() ? p.DoDatuma : QDate::currentDate(), QTime(0, 0));
    const QString valuta = funkcije::IDDomaceValute(conn_, doDatuma);
    // One map for all statements, keyed by the names without the colon. The period is bound in the
    // same yyyymmdd form that #D produces, as the two are compared as text. An empty :pj means all
    // units. An empty currency is bound as NULL, which is why the price list statements compare it
    // with IS NOT DISTINCT FROM: an ordinary equality would never match a NULL and would add a new
    // list on every run.
    const QVariantMap parametri{
        {QStringLiteral("ro"), p.RadnaOrganizacijaID},
        {QStringLiteral("pj"), p.PoslovnaJedinicaOznaka.trimmed()},
        {QStringLiteral("od"), p.OdDatuma.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("do"), p.DoDatuma.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("danas"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("valuta"), valuta.isEmpty() ? QVariant() : QVariant(valuta)},
        {QStringLiteral("ulazi"), p.Podaci.contains(QStringLiteral("FKnjizenjaUlazi")) ? 1 : 0},
        {QStringLiteral("izlazi"), p.Podaci.contains(QStringLiteral("FKnjizenjaIzlazi")) ? 1 : 0},
        {QStringLiteral("zapisnici"), p.Podaci.contains(QStringLiteral("FKnjizenjaZapisnici")) ? 1 : 0},
        {QStringLiteral("ugost"), p.Ugostitelji ? 1 : 0},
    };
    memo(QStringLiteral("Uvoz podataka je započeo u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    // The loading and all steps share one transaction, because the temporary tables are created
    // with ON COMMIT DROP and would be gone before the steps could read them. An exception from
    // any statement leaves the lambda and ends the import at that point.
    framework::UTransakciji(conn_, [&] {
        // The hash gives no particular order, which does not matter here, since the temporary
        // tables do not depend on each other.
        for (auto i = procitane.begin(); i != procitane.end(); ++i) {
            // VAL and PRI are never loaded together, as only the variant's own file is selected,
            // so they can share a name and the header step needs just one form of the join.
            const QString ime = i.key() == QLatin1String("VAL") || i.key() == QLatin1String("PRI")
                                    ? QStringLiteral("dbf_dobavljaci")
                                    : QStringLiteral("dbf_") + i.key().toLower();
            UcitajUPrivremenu(conn_, ime, i.value());
        }
        for (const KorakUvozaDBF& k : odabrani) {
            // Taken by value because the placeholders are replaced in the text. They must be
            // filled in before prosiriUvozDBF runs, as what replaces them contains macros too.
            for (QString sql : k.sql) {
                // The purchase price of an item. Catering derives it from KAS: an invoiced amount
                // of 100 less a discount of 10 for a quantity of 4 gives 22.50. A zero quantity or
                // an item without a KAS row gives NULL and no error. Retail takes the price
                // straight from its own column.
                sql.replace(QLatin1String("{NAB}"),
                            p.Ugostitelji
                                ? QStringLiteral("round((#N(k.fak_izn) - COALESCE(#N(k.popust), 0)) / "
                                                 "NULLIF(#N(s.kolicina), 0), 2)")
                                : QStringLiteral("#N(s.nab_cijena)"));
                // A LEFT JOIN, so an item without a KAS row is still imported, only without a
                // purchase price. The key is unit, document type, number, year and item number;
                // codes are compared as text and the rest as numbers, so '007' and '7' match.
                sql.replace(QLatin1String("{KAS}"),
                            p.Ugostitelji
                                ? QStringLiteral("LEFT JOIN dbf_kas k ON ltrim(k.skl_x) = ltrim(s.skl_x) AND "
                                                 "ltrim(k.dok_x) = ltrim(s.dok_x) AND #N(k.brdok) = "
                                                 "#N(s.brdok) AND #N(k.ggdok) = #N(s.ggdok) AND "
                                                 "#N(k.stavka) = #N(s.stavka)")
                                : QString());
                // The CASE on :ugost in the statement is not enough for retail, since PostgreSQL
                // resolves column names before it evaluates anything and the retail check does not
                // require BODOVA2 and BODOVA3. The search is for the unexpanded macro text, so
                // this too has to come before prosiriUvozDBF.
                if (!p.Ugostitelji) {
                    // The retail price list has one price only.
                    sql.replace(QLatin1String("#N(c.bodova2)"), QLatin1String("CAST(NULL AS numeric)"));
                    sql.replace(QLatin1String("#N(c.bodova3)"), QLatin1String("CAST(NULL AS numeric)"));
                }
                // A database message alone does not tell which part of the import failed, so the
                // step's title is put before it and the exception goes on to the transaction and
                // the caller.
                try {
                    IzvrsiSParametrima(conn_, prosiriUvozDBF(sql), parametri);
                } catch (const std::exception& e) {
                    throw std::runtime_error(
                        QStringLiteral("%1 - %2")
                            .arg(QString::fromUtf8(k.naslov), QString::fromUtf8(e.what()))
                            .toStdString());
                }
            }
            // Reported once all statements of the step have run, but while the transaction is
            // still open; a later step can still fail.
            memo(QString::fromUtf8(k.naslov) + QStringLiteral(" .. OK"));
        }
    });
    // Reached only when the transaction call has returned without an exception, so this line in
    // the memo marks a completed run.
    memo(QStringLiteral("Uvoz podataka je završen u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace purchasing
