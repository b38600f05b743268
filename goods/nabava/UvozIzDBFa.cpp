/*
 * Takes the dBASE tables of an older program over into PostgreSQL, for a retail or a catering
 * edition. The work is held as data: lists of steps carry SQL templates, and Pokreni picks the
 * steps by edition and chosen data, reads and checks their files, then in one transaction copies
 * the files into temporary dbf_ tables and runs the statements in list order. Marks in braces are
 * replaced before the # macros are expanded. Steps find partners, goods, kinds and headers by code
 * in the target tables, so master data has to run before documents and headers before items.
 */
#include "goods/nabava/UvozIzDBFa.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/nabava/TablicaDBF.h"
#include "goods/nabava/UvozDatoteka.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <limits>
#include <stdexcept>
#include <utility>

namespace goods::nabava {

namespace {

// The columns each table's steps read: numbers that must parse and texts that must fit the
// 50 characters of the target columns.
struct OpisTabliceDBF {
    // The table's name without an extension. It has to equal the name used in
    // KorakUvozaDBF::tablice: procitajDatotekeDBF selects by it, adds .DBF to get the file and
    // keys the tables it has read with it. In lower case behind dbf_ it also names the temporary
    // table, except for VAL and PRI, which share dbf_dobavljaci.
    const char* ime;
    // False lets the file be absent. The table then counts as empty but still gets the columns
    // listed for the edition, so that the joins on it find their columns and match nothing. True
    // sends the path straight to CitajDBF without asking first whether the file exists.
    bool obavezna;
    // Read in both editions; the edition's own list is appended to it. When a statement of both
    // editions uses a column that is listed for just one of them, naredbaKorakaDBF has to replace
    // that column for the other, because PostgreSQL resolves column names even in a CASE branch
    // that is not taken.
    QList<OcekivaniStupac> stupci;
    QList<OcekivaniStupac> ugostitelji;
    QList<OcekivaniStupac> maloprodaja = {}; // columns the catering edition's files do not have
};

// The four values are the column's name, whether it must be a number, its greatest length and
// whether it is a date; a length of 0 sets no limit. With 50 here a text too long for its target
// is caught while the files are checked, before the transaction starts.
OcekivaniStupac tekst50DBF(const char* n) {
    return {n, false, 50, false};
}
OcekivaniStupac brojDBF(const char* n) {
    return {n, true, 0, false};
}
// Serves columns whose length is left unchecked, such as the logicals read through #L (DOK_U) and
// the free texts (TEXT_SLO).
OcekivaniStupac tekstDBF(const char* n) {
    return {n, false, 0, false};
}
OcekivaniStupac datumDBF(const char* n) {
    return {n, false, 0, true};
}

// Built once, on the first call. procitajDatotekeDBF walks it from top to bottom, so it sets the
// order in which files are read and reported, not the order of the steps. A table that a step
// names but this list lacks would never be read, and the step's statement would fail on a dbf_
// table that nobody created.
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
         {tekstDBF("RAZBROJ"), tekstDBF("LPROKUH"), tekst50DBF("TRO_X")},
         {tekst50DBF("OZNAKA"), brojDBF("KOEF_JM"), tekst50DBF("JM_OSN"), tekstDBF("LRAZBROJ"),
          tekstDBF("AMBALAZA"), tekst50DBF("KDS_X")}},
        {"REP",
         true,
         {tekst50DBF("REP_X"), tekst50DBF("NAZIV"), tekst50DBF("JM"), tekst50DBF("KLS_X"),
          tekst50DBF("POR_X")},
         {}},
        {"NOR", true, {tekst50DBF("ROB_X"), brojDBF("BROJ"), tekst50DBF("ROB_Y"), brojDBF("OSN_JED")}, {}},
        {"SAS", true, {tekst50DBF("ROB_X"), brojDBF("BROJ"), tekst50DBF("REP_X"), brojDBF("KOL")}, {}},
        {"CJE",
         true,
         {tekst50DBF("SKL_X"), tekst50DBF("ROB_X"), brojDBF("BODOVA"), brojDBF("NAB_BOD")},
         {brojDBF("BODOVA2"), brojDBF("BODOVA3")},
         // the retail price list's dates (the newest price of a store's goods is taken)
         {tekstDBF("DATUM")}},
        {"MTR",
         true,
         // the tax number fits MjestaTroska.OIB; a longer one is refused, not cut
         {tekst50DBF("MTR_X"),
          tekst50DBF("NAZIV"),
          {"OIB", false, 11, false},
          tekst50DBF("KDS_X"),
          tekstDBF("AKTIVAN")},
         {}},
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
         {tekst50DBF("TRO_X"), brojDBF("STOPA_OSN"), brojDBF("STOPA_TRO")},
         // the retail item's purchase price and return fee (KAS gives the catering purchase price)
         {brojDBF("NAB_CIJENA"), brojDBF("CJE_AMB")}},
        {"VAL",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), tekst50DBF("KDS_X"),
          tekst50DBF("RNBR"), tekst50DBF("DOSTBR"), tekst50DBF("OPIS"), datumDBF("VALUTA"),
          brojDBF("URA_POR"), brojDBF("URA_IZN"), brojDBF("URA_OSN")},
         {}},
        {"PRI",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), tekst50DBF("KDS_X"),
          tekst50DBF("RNBR"), tekst50DBF("DOSTBR"), tekst50DBF("OPIS"), brojDBF("NAB_POR"),
          brojDBF("NAB_IZN")},
         {}},
        {"OTP",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), tekst50DBF("KDS_X"),
          datumDBF("DAT_VAL"), tekstDBF("OPIS")},
         {},
         {tekstDBF("OPIS1")}},
        {"ZPC",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), brojDBF("STAVKA"),
          brojDBF("OLD_CIJ"), brojDBF("NEW_CIJ")},
         {}},
        {"FAZ",
         true,
         {datumDBF("DATUM"), brojDBF("BROJ"), tekst50DBF("KDS_X"), datumDBF("DAT_VAL"), tekstDBF("TEXT_SLO"),
          tekstDBF("TEXT_FOO")},
         {}},
        {"FAS",
         true,
         {brojDBF("BROJ"), datumDBF("DATUM"), brojDBF("STAVKA"), tekst50DBF("ROB_X"), brojDBF("KOLICINA"),
          brojDBF("IZNOS"), brojDBF("POR_X"), brojDBF("CJE_AMB"), tekst50DBF("NAM_X")},
         {}},
        {"KAS",
         false,
         {tekst50DBF("SKL_X"), tekst50DBF("DOK_X"), brojDBF("BRDOK"), brojDBF("GGDOK"), brojDBF("STAVKA"),
          brojDBF("POPUST"), brojDBF("FAK_IZN"), brojDBF("TROSKOVI"), brojDBF("VP_CIJ"), brojDBF("MP_CIJ")},
         {},
         {brojDBF("VP_IZN")}},
    };
    return o;
}

// One step: the option that runs it, the title of the memo, the variants it belongs to (1 retail,
// 2 catering, 3 both), the tables it reads and its statements.
struct KorakUvozaDBF {
    // Looked up in PostavkeUvozaDBF::Podaci. Several steps may carry the same flag, as the header
    // and item steps of one document kind do; they are then chosen together.
    const char* zastavica;
    // Besides being shown, the title groups steps: chosen neighbours with equal titles are
    // counted, reported and closed by Pokreni as a single step. Two unrelated steps standing side
    // by side must therefore not share a title.
    QString naslov;
    // A bit mask that is tested against 1 or 2, so 3 passes in both editions. A step that differs
    // by edition stands in the list twice, once with 1 and once with 2.
    int varijante;
    // The first name has a special role: redoviKorakaDBF takes the step's row count from that
    // table. The others merely cause their files to be read. Files that a flag needs beyond these,
    // such as KAS for the documents, are added in odabraniKoraciDBF.
    QStringList tablice;
    // Run in list order, so a statement may build on the rows and temporary tables of the one
    // before it. The text is a template: naredbaKorakaDBF has to go over it before prosiriUvozDBF
    // does, because what it puts in place of the marks contains # macros itself.
    QStringList sql;
    // A statement's own error prefix (by its index) where it is not the title and " - ".
    QMap<int, QString> prefiksi = {};
};

// #N(x) a number of a dBASE text, #L(x) a logical, #K(x) a code without the leading blanks (NULL
// when empty), #T(x) a trimmed text (NULL when empty), #D(t) the document date of a row as
// 'yyyymmdd', #A(x) the date of a 'yyyymmdd' text (NULL when empty).
QString prosiriUvozDBF(QString sql) {
    // The argument may hold no parentheses, so a macro takes a plain column or alias such as
    // k.kds_x; something like #N(trim(x)) does not match and would reach the server unexpanded.
    // The expansions contain no macros themselves, so each pass removes one and the loop ends.
    static const QRegularExpression makro(QStringLiteral("#([NLKTDA])\\(([^()]*)\\)"));
    for (auto m = makro.match(sql); m.hasMatch(); m = makro.match(sql)) {
        const QString x = m.captured(2);
        QString z;
        switch (m.captured(1)[0].toLatin1()) {
        // '12,50' becomes 12.50 and a blank field NULL, not 0, which is why the item sources wrap
        // it in COALESCE where an empty amount should count as 0. A text that is no number makes
        // the whole statement fail.
        case 'N':
            z = QStringLiteral("CAST(NULLIF(replace(trim(%1), ',', '.'), '') AS numeric)").arg(x);
            break;
        // COALESCE keeps the result true or false, so an empty field is false and not NULL. The
        // statements rely on this where they write NOT #L(x): with a NULL there the condition
        // would not hold and the row would be passed over.
        case 'L':
            z = QStringLiteral("(upper(trim(COALESCE(%1, ''))) IN ('T', 'Y'))").arg(x);
            break;
        // A code that stands right-aligned in its field, '   7', is matched as '7'. Trailing
        // blanks stay, unlike with #T, so the other side of a comparison has to be cut in the same
        // way, with ltrim and not with trim.
        case 'K':
            z = QStringLiteral("NULLIF(ltrim(%1), '')").arg(x);
            break;
        case 'T':
            z = QStringLiteral("NULLIF(trim(%1), '')").arg(x);
            break;
        case 'A':
            z = QStringLiteral("to_date(NULLIF(trim(%1), ''), 'YYYYMMDD')").arg(x);
            break;
        // #D takes the alias of a row, not a column: ggdok 2024, mmdok 3 and dddok 5 give
        // '20240305'. At this fixed width the order of the texts is the order of the dates, so the
        // result can be compared directly with :od and :do. procitajDatotekeDBF and
        // redoviKorakaDBF build the same text in C++ and have to stay in step with it.
        default:
            z = QStringLiteral(
                    "(trim(%1.ggdok) || lpad(trim(%1.mmdok), 2, '0') || lpad(trim(%1.dddok), 2, '0'))")
                    .arg(x);
        }
        sql.replace(m.capturedStart(), m.capturedLength(), z);
    }
    // The casts give each parameter a type where the server has nothing to infer it from, as in
    // SELECT :ro or :pj = '', above all when the value is NULL. The replacement is plain text: a
    // new parameter whose name begins with one of these, say :rok, would be torn into CAST(:ro AS
    // uuid)k.
    for (const char* p : {":ro", ":valuta"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS uuid)").arg(QLatin1String(p)));
    for (const char* p : {":pj", ":od", ":do"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS text)").arg(QLatin1String(p)));
    for (const char* p : {":ugost", ":fisk"})
        sql.replace(QLatin1String(p), QStringLiteral("CAST(%1 AS int)").arg(QLatin1String(p)));
    sql.replace(QLatin1String(":danas"), QLatin1String("CAST(:danas AS date)"));
    return sql;
}

// Expects the alias s for a row of dbf_skl in the statement it is put into. The entity is part of
// the test, so the same unit code in another entity does not keep the unit from being added to
// this one.
const QString kPostojiPJUvozaDBF = QStringLiteral(
    "EXISTS (SELECT 1 FROM FakturiranjePoslovneJedinice x WHERE x.RadnaOrganizacijaID = :ro AND x.Oznaka = "
    "ltrim(s.skl_x))");

// The goods documents of the period: per kind a header step (receipts with their supplier's
// invoice from VAL or PRI, issues with their dispatch data from OTP, price-change records, the
// older invoicing's FAZ), then per kind an item step that corrects the goods and the quantity of
// an item taken over before and adds the new ones. A new header's id goes to
// uvoz_nova_zaglavlja, whose headers are given their fiscal numbers after the run's steps.
struct VrstaKnjizenja {
    const char* zastavica;
    const char* naslovZaglavlja;
    const char* naslovStavki;
    // Decides, together with the code, which step a TEZ row belongs to. The lookup of the kind
    // uses both, so a row whose code belongs to a kind with other flags yields nothing in this
    // step.
    const char* uvjet;  // the kind's flags in FakturiranjeDokumenti d
    // The name of a temporary table. An empty text switches off the join to it and with it the two
    // lists below. dbf_dobavljaci holds VAL or PRI, whichever of them the edition reads.
    const char* izvor;  // the header's own data (v), or none
    const char* stupci; // the header columns it gives
    // Pairs with `stupci` by position, so a value added here needs its column at the same place
    // there. It may use v, the header's own data, and p, the partner found by v.kds_x; both can be
    // absent for a document, and their values are then NULL.
    const char* vrijednosti;
    // The column a repeated run compares with the file and overwrites when it differs. Prices and
    // amounts of an item taken over before are left as they are.
    const char* stupacKolicine;
    const char* stupciStavke;
    // Pairs with stupciStavke by position. It may use t (the TES row with its numbers converted),
    // d (the kind), z (the header) and r (the goods). Dividing by t.kol is possible for receipts
    // and issues because their rows of quantity 0 are filtered out; price-change records keep such
    // rows, so their list must not divide by it.
    const char* vrijednostiStavke;
    // The catering edition's items: the VAT rate of STOPA_OSN, the consumption tax of TRO_X with
    // the rate of STOPA_TRO, no return fee.
    const char* stupciStavkeUgost;
    // Pairs with stupciStavkeUgost by position. The rates are copied from the row itself, while
    // {PDV} and {TRO} look the tax up by its code and give NULL for a code that is not known, so
    // an item can have a rate without a tax id.
    const char* vrijednostiStavkeUgost;
};

// Purposes of issued items, each the first of its kind by name.
const QString kNeoporezivo = QStringLiteral(
    "(SELECT ID FROM FakturiranjeNamjene WHERE COALESCE(Oporezivo, 0) = 0 ORDER BY Naziv, ID LIMIT 1)");
// Taxable, with the tax not contained in the price. When no such purpose exists the subquery gives
// NULL, and so does the item's NamjenaID.
const QString kOporezivoBezPoreza = QStringLiteral(
    "(SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND COALESCE(PorezUCijeni, 0) = 0 "
    "ORDER BY Naziv, ID LIMIT 1)");
// Taxable, with the tax contained in the price. The issue steps use it for their items in both
// editions, the older invoicing for NAM_X "2" or empty.
const QString kOporezivoSPorezom = QStringLiteral("(SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 "
                                                  "AND PorezUCijeni = 1 ORDER BY Naziv, ID LIMIT 1)");

// Receipts of category MAL are priced from their calculation: with fak_ 1000, pop_ 100, vpi_ 1200
// and kol 10 the purchase price is 90.00, the purchase amount 900 and RUCIznos 1200 - 900 = 300.
// Another receipt takes t.cij as its sales price, or izn / kol when that is 0, so 125 for 10
// pieces gives 12.50. In a price-change record the amount is negated when the kind has Potrazni
// set.
const QList<VrstaKnjizenja>& vrsteKnjizenja() {
    static const QList<VrstaKnjizenja> v{
        {"FKnjizenjaUlazi", "Knjiženja - zaglavlja - ulazi", "Knjiženja - stavke - ulazi",
         "COALESCE(d.Ulazni, 0) = 1 AND COALESCE(d.Dugovni, 0) = 1", "dbf_dobavljaci",
         "PoslovniPartnerID, PoslovniPartner, URBroj, UlazniDokumentBroj, Opis, URValuta, URPretporez23MSO, "
         "URUkupniIznos, UROsnovica23",
         "p.ID, p.Naziv1, #T(v.rnbr), #T(v.dostbr), #T(v.opis), {VALUTA}, {URA_POR}, {URA_IZN}, {URA_OSN}",
         "UlaznaKolicina",
         "UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, ProdajnaCijenaSPDVom, "
         "ProdajniIznosSPDVom, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
         "PovratnaNaknadaCijena, "
         "PovratnaNaknadaIznos, UlazniRabatIznos, TOstaliIznos, RUCIznos, UlazniIznosBezPDVa, "
         "ProdajnaCijenaBezPDVa, ProdajniIznosBezPDVa",
         "t.kol, t.nab, CASE WHEN t.mal_ THEN t.fak_ - t.pop_ ELSE round(t.kol * t.nab, 2) END, CASE WHEN "
         "t.mal_ "
         "THEN t.mpc_ WHEN t.cij <> 0 THEN t.cij ELSE round(t.izn / t.kol, 2) END, t.izn, (SELECT ID FROM "
         "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = #K(t.por_x) ORDER BY ID LIMIT 1), #N(t.por_x), "
         "t.amb, "
         "round(t.amb * t.kol, 2), CASE WHEN t.mal_ THEN t.pop_ END, CASE WHEN t.mal_ THEN t.tro_ END, CASE "
         "WHEN "
         "t.mal_ THEN t.vpi_ - (t.fak_ - t.pop_) END, CASE WHEN t.mal_ THEN t.fak_ - t.pop_ END, CASE WHEN "
         "t.mal_ "
         "THEN t.vpc_ END, CASE WHEN t.mal_ THEN t.vpi_ END",
         "UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, ProdajnaCijenaSPDVom, "
         "ProdajniIznosSPDVom, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, "
         "PorezNaPotrosnjuPosto, UlazniRabatIznos, TOstaliIznos, RUCIznos, UlazniIznosBezPDVa, "
         "ProdajnaCijenaBezPDVa, ProdajniIznosBezPDVa",
         "t.kol, t.nab, CASE WHEN t.mal_ THEN t.fak_ - t.pop_ ELSE round(t.kol * t.nab, 2) END, CASE WHEN "
         "t.mal_ THEN t.mpc_ WHEN t.cij <> 0 THEN t.cij ELSE round(t.izn / t.kol, 2) END, t.izn, {PDV}, "
         "#N(t.stopa_osn), {TRO}, #N(t.stopa_tro), CASE WHEN t.mal_ THEN t.pop_ END, CASE WHEN t.mal_ THEN "
         "t.tro_ END, CASE WHEN t.mal_ THEN t.vpc_ * t.kol - (t.fak_ - t.pop_) END, CASE WHEN t.mal_ THEN "
         "t.fak_ - t.pop_ END, CASE WHEN t.mal_ THEN t.vpc_ END, CASE WHEN t.mal_ THEN t.vpc_ * t.kol END"},
        {"FKnjizenjaIzlazi", "Knjiženja - zaglavlja - izlazi", "Knjiženja - stavke - izlazi",
         "COALESCE(d.Izlazni, 0) = 1 AND COALESCE(d.Potrazni, 0) = 1", "dbf_otp",
         "PoslovniPartnerID, PoslovniPartner, Opis, Napomena, URValuta",
         "p.ID, p.Naziv1, #T(v.opis), #T(v.opis1), #A(v.dat_val)", "IzlaznaKolicina",
         "IzlaznaKolicina, IzlazniIznos, IzlaznaCijena, PorezNaDodanuVrijednostPosto, PovratnaNaknadaCijena, "
         "PovratnaNaknadaIznos, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, NamjenaID",
         "t.kol, t.izn, t.izn / t.kol, #N(t.por_x), t.amb, t.amb * t.kol, t.nab, round(t.kol * t.nab, 2), "
         "{SPOREZOM}",
         "IzlaznaKolicina, IzlazniIznos, IzlaznaCijena, PorezNaDodanuVrijednostID, "
         "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, NamjenaID",
         "t.kol, t.izn, t.izn / t.kol, {PDV}, #N(t.stopa_osn), {TRO}, #N(t.stopa_tro), {SPOREZOM}"},
        {"FKnjizenjaZapisnici", "Knjiženja - zaglavlja - zapisnici", "Knjiženja - stavke - zapisnici",
         "COALESCE(d.Ulazni, 0) = 0 AND COALESCE(d.Izlazni, 0) = 0 AND (COALESCE(d.Dugovni, 0) = 1 OR "
         "COALESCE(d.Potrazni, 0) = 1)",
         "", "", "", "UlaznaKolicina",
         "UlaznaKolicina, PorezNaDodanuVrijednostPosto, ProdajniIznosSPDVom, StaraProdajnaCijenaSPDVom, "
         "ProdajnaCijenaSPDVom",
         "t.kol, #N(t.por_x), CASE WHEN d.Potrazni = 1 THEN -t.izn ELSE t.izn END, t.stara_, t.nova_",
         "UlaznaKolicina, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, "
         "PorezNaPotrosnjuPosto, ProdajniIznosSPDVom, StaraProdajnaCijenaSPDVom, ProdajnaCijenaSPDVom",
         "t.kol, {PDV}, #N(t.stopa_osn), {TRO}, #N(t.stopa_tro), CASE WHEN d.Potrazni = 1 THEN -t.izn ELSE "
         "t.izn END, t.stara_, t.nova_"},
    };
    return v;
}

// Builds the document steps from vrsteKnjizenja and adds the older invoicing after them. Header
// and item steps are gathered in two lists that are joined at the end, because an item looks its
// header up in the database and drops out when the header is not there yet.
QList<KorakUvozaDBF> koraciKnjizenja() {
    // Inner joins: a row whose unit the entity does not have, or whose kind does not exist with
    // the wanted flags, produces nothing. The kind is taken with LIMIT 1 so that two kinds of one
    // code do not double a document. %1 is the condition from VrstaKnjizenja::uvjet.
    const QString jedinicaIVrsta = QStringLiteral(
        " JOIN FakturiranjePoslovneJedinice pj ON pj.RadnaOrganizacijaID = :ro AND pj.Oznaka = "
        "ltrim(t.skl_x) "
        "JOIN LATERAL (SELECT d.ID, COALESCE(d.Potrazni, 0) AS Potrazni FROM FakturiranjeDokumenti d WHERE "
        "d.Oznaka = ltrim(t.dok_x) AND %1 ORDER BY d.ID LIMIT 1) d ON true ");
    // Both ends of the period belong to it. An empty :pj lets the rows of all units through,
    // otherwise the unit's code has to be equal.
    const QString razdoblje =
        QStringLiteral(" WHERE #D(t) BETWEEN :od AND :do AND (:pj = '' OR ltrim(t.skl_x) = :pj) ");
    // Defines when two documents are the same: entity, unit, kind, year (%1) and number (%2).
    // Number 15 of 2023 and number 15 of 2024 are two documents, while a changed day within the
    // year makes no new one. The check against adding a header twice and the search for an item's
    // header both use this text; if they differed, items would miss their headers.
    const QString zaglavlje = QStringLiteral(
        "SELECT z.ID FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID "
        "= "
        "pj.ID AND z.DokumentFakturiranjaID = d.ID AND EXTRACT(YEAR FROM z.Datum) = %1 AND z.Broj = %2");
    // Fills DatumIzdavanja, FiskalniBroj and Zakljucen, in that order. With :fisk = 1 the first
    // two stay NULL until DodijeliFiskalneBrojeve runs at the end of the import; otherwise %1 and
    // %2, the document's own date and number, go in. Zakljucen is 0 either way.
    const QString fiskalno = QStringLiteral(
        "CASE WHEN :fisk = 1 THEN NULL ELSE %1 END, CASE WHEN :fisk = 1 THEN NULL ELSE %2 END, 0");
    // Closes the "WITH n AS (INSERT" that the header statements open. The table it fills is
    // created by Pokreni before the first step; it receives the headers this run has added, not
    // those it has found.
    const QString novaZaglavlja =
        QStringLiteral(" RETURNING ID) INSERT INTO uvoz_nova_zaglavlja SELECT ID FROM n");
    // A LEFT JOIN, so an item with an unknown goods code is not lost; its goods id and name are
    // NULL. LIMIT 1 keeps two goods of one code from doubling the item.
    const QString roba =
        QStringLiteral(" LEFT JOIN LATERAL (SELECT ID, Naziv FROM FakturiranjeRoba WHERE Oznaka = "
                       "ltrim(t.rob_x) ORDER BY ID LIMIT 1) r ON true ");
    // The items of a step: an item taken over before whose goods (or quantity) the older program
    // changed gets the new goods and quantity; a new line is added.
    const auto stavke = [&](const QString& izvor, const QString& spoj, const QString& uvjet,
                            const QString& stupacKolicine, const QString& stupci,
                            const QString& vrijednosti) {
        // IS DISTINCT FROM also treats NULL against a value as a change, so an item left without
        // goods gets them in a later run, once the code is known. An empty stupacKolicine takes
        // the quantity out of both the comparison and the update.
        const QString promjena =
            QStringLiteral(
                "(SELECT Oznaka FROM FakturiranjeRoba WHERE ID = y.RobaID) IS DISTINCT FROM ltrim(t.rob_x)") +
            (stupacKolicine.isEmpty()
                 ? QString()
                 : QStringLiteral(" OR y.%1 IS DISTINCT FROM t.kol").arg(stupacKolicine));
        // The correction comes first and so meets just the items that were there before the step.
        // DISTINCT ON with t.zapis last in the order settles repeated lines of the file: the
        // record standing first wins, in the update as in the insert. The insert passes over line
        // numbers the header already has, which is what lets the import be run again over the same
        // period.
        return QStringList{
            QStringLiteral("UPDATE FakturiranjeStavke x SET RobaID = u.RobaID, RobaNaziv = u.Naziv") +
                (stupacKolicine.isEmpty() ? QString() : QStringLiteral(", %1 = u.kol").arg(stupacKolicine)) +
                QStringLiteral(
                    " FROM (SELECT DISTINCT ON (y.ID) y.ID AS StavkaID, r.ID AS RobaID, r.Naziv, t.kol "
                    "FROM ") +
                izvor + spoj +
                QStringLiteral(" JOIN FakturiranjeStavke y ON y.ZaglavljeID = z.ID AND y.RedniBroj = "
                               "t.stavka_") +
                roba + uvjet + QStringLiteral(" AND (") + promjena +
                QStringLiteral(") ORDER BY y.ID, t.zapis) u WHERE x.ID = u.StavkaID"),
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, ") +
                stupci +
                QStringLiteral(") SELECT DISTINCT ON (z.ID, t.stavka_) z.ID, t.stavka_, r.ID, r.Naziv, ") +
                vrijednosti + QStringLiteral(" FROM ") + izvor + spoj + roba + uvjet +
                QStringLiteral(
                    " AND NOT EXISTS (SELECT 1 FROM FakturiranjeStavke y WHERE y.ZaglavljeID = z.ID AND "
                    "y.RedniBroj = t.stavka_) ORDER BY z.ID, t.stavka_, t.zapis"),
        };
    };
    QList<KorakUvozaDBF> zaglavlja, stavkeKoraci;
    for (const VrstaKnjizenja& v : vrsteKnjizenja()) {
        const QString spojVrste = jedinicaIVrsta.arg(QLatin1String(v.uvjet));
        // A kind without own data has an empty text here, not a null pointer, so the first
        // character tells whether there is a source.
        const bool podaci = *v.izvor;
        // Gives one header per unit, kind, year and number, from the first TEZ record that has
        // them. PostgreSQL wants ORDER BY to begin with the DISTINCT ON expressions, so this list
        // and the one at the end of the statement have to be changed together.
        QString sql =
            QStringLiteral("WITH n AS (INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                           "PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, "
                           "FiskalniBroj, Zakljucen") +
            (podaci ? QStringLiteral(", ") + QLatin1String(v.stupci) : QString()) +
            QStringLiteral(") SELECT DISTINCT ON (pj.ID, d.ID, #N(t.ggdok), #N(t.brdok)) :ro, pj.ID, d.ID, "
                           "to_date(#D(t), 'YYYYMMDD'), #N(t.brdok), ") +
            fiskalno.arg(QStringLiteral("to_date(#D(t), 'YYYYMMDD')"), QStringLiteral("#N(t.brdok)")) +
            (podaci ? QStringLiteral(", ") + QLatin1String(v.vrijednosti) : QString()) +
            QStringLiteral(" FROM dbf_tez t") + spojVrste;
        // A document without own data is still taken over, with these columns NULL. Rows of v
        // without a partner code are ignored as a whole, their invoice numbers and amounts
        // included. Number and year are compared as numbers, so '0015' and '15' meet, while unit
        // and kind are compared as texts.
        if (podaci)
            sql += QStringLiteral(
                       "LEFT JOIN %1 v ON ltrim(v.skl_x) = ltrim(t.skl_x) AND ltrim(v.dok_x) = "
                       "ltrim(t.dok_x) AND "
                       "#N(v.brdok) = #N(t.brdok) AND #N(v.ggdok) = #N(t.ggdok) AND #K(v.kds_x) IS NOT NULL "
                       "LEFT JOIN LATERAL (SELECT ID, Naziv1 FROM PoslovniPartneri WHERE Oznaka = "
                       "ltrim(v.kds_x) "
                       "ORDER BY ID LIMIT 1) p ON true")
                       .arg(QLatin1String(v.izvor));
        sql += razdoblje + QStringLiteral("AND NOT EXISTS (") +
               zaglavlje.arg(QStringLiteral("#N(t.ggdok)"), QStringLiteral("#N(t.brdok)")) +
               QStringLiteral(") ORDER BY pj.ID, d.ID, #N(t.ggdok), #N(t.brdok), t.zapis") + novaZaglavlja;
        // Receipts alone have a header step that differs by edition; the other kinds are written
        // once, for both.
        const bool ulazi = QLatin1String(v.zastavica) == QLatin1String("FKnjizenjaUlazi");
        if (!ulazi) {
            zaglavlja << KorakUvozaDBF{v.zastavica, QString::fromUtf8(v.naslovZaglavlja), 3, {"TEZ"}, {sql}};
        } else {
            zaglavlja << KorakUvozaDBF{v.zastavica, QString::fromUtf8(v.naslovZaglavlja), 1, {"TEZ"}, {sql}};
            // The catering edition writes a receipt's supplier data again into a header taken over
            // before, when its PRI row names a partner (a partner not found keeps the one it has).
            const QString ponovno =
                QStringLiteral(
                    "UPDATE FakturiranjeZaglavlja x SET PoslovniPartnerID = COALESCE(u.pid, "
                    "x.PoslovniPartnerID), PoslovniPartner = CASE WHEN u.pid IS NULL THEN x.PoslovniPartner "
                    "ELSE u.naziv END, URBroj = u.rnbr, UlazniDokumentBroj = u.dostbr, Opis = u.opis, "
                    "URPretporez23MSO = u.por, URUkupniIznos = u.izn FROM (SELECT DISTINCT ON (z.ID) z.ID AS "
                    "zid, p.ID AS pid, p.Naziv1 AS naziv, #T(v.rnbr) AS rnbr, #T(v.dostbr) AS dostbr, "
                    "#T(v.opis) AS opis, #N(v.nab_por) AS por, #N(v.nab_izn) AS izn FROM dbf_tez t") +
                spojVrste +
                QStringLiteral(
                    "JOIN dbf_dobavljaci v ON ltrim(v.skl_x) = ltrim(t.skl_x) AND ltrim(v.dok_x) = "
                    "ltrim(t.dok_x) AND #N(v.brdok) = #N(t.brdok) AND #N(v.ggdok) = #N(t.ggdok) AND "
                    "#K(v.kds_x) IS NOT NULL LEFT JOIN LATERAL (SELECT ID, Naziv1 FROM PoslovniPartneri "
                    "WHERE Oznaka = ltrim(v.kds_x) ORDER BY ID LIMIT 1) p ON true JOIN LATERAL (") +
                zaglavlje.arg(QStringLiteral("#N(t.ggdok)"), QStringLiteral("#N(t.brdok)")) +
                QStringLiteral(" ORDER BY z.ID LIMIT 1) z ON true") + razdoblje +
                QStringLiteral("ORDER BY z.ID, t.zapis, v.zapis) u WHERE x.ID = u.zid");
            // The rewrite stands before the insert and so touches headers that existed already.
            // Those the insert adds carry the data of v from the start and need no second pass.
            zaglavlja << KorakUvozaDBF{
                v.zastavica, QString::fromUtf8(v.naslovZaglavlja), 2, {"TEZ"}, {ponovno, sql}};
        }
        const bool zapisnici = QLatin1String(v.zastavica) == QLatin1String("FKnjizenjaZapisnici");
        // Converts the TES texts once, under the names the value lists use: stavka_, kol, cij, izn
        // and amb, with empty amounts as 0. {NAB}, {MAL} and {KAS} stay open because they depend
        // on the edition. For a price-change record the old and the new price come from the ZPC
        // row of the same unit, kind, number, year and line; without such a row both are NULL.
        const QString izvor =
            QStringLiteral(
                "(SELECT s.*, #N(s.stavka) AS stavka_, COALESCE(#N(s.kolicina), 0) AS kol, "
                "COALESCE(#N(s.cijena), 0) AS cij, COALESCE(#N(s.iznos), 0) AS izn, COALESCE(#N(s.cje_amb), "
                "0) AS amb, {NAB} AS nab, {MAL}") +
            (zapisnici ? QStringLiteral(", #N(c.old_cij) AS stara_, #N(c.new_cij) AS nova_") : QString()) +
            QStringLiteral(" FROM dbf_tes s {KAS}") +
            (zapisnici ? QStringLiteral(
                             " LEFT JOIN dbf_zpc c ON ltrim(c.skl_x) = ltrim(s.skl_x) AND ltrim(c.dok_x) = "
                             "ltrim(s.dok_x) AND #N(c.brdok) = #N(s.brdok) AND #N(c.ggdok) = #N(s.ggdok) AND "
                             "#N(c.stavka) = #N(s.stavka)")
                       : QString()) +
            QStringLiteral(") t");
        // Ties an item to one header, that with the lowest id. The join is an inner one, so an
        // item whose header is in neither this run nor an earlier one is left out.
        const QString spoj = spojVrste + QStringLiteral("JOIN LATERAL (") +
                             zaglavlje.arg(QStringLiteral("#N(t.ggdok)"), QStringLiteral("#N(t.brdok)")) +
                             QStringLiteral(" ORDER BY z.ID LIMIT 1) z ON true");
        // Lines of quantity 0 are no items, except in price-change records.
        const QString uvjet = razdoblje + (zapisnici ? QString() : QStringLiteral("AND t.kol <> 0"));
        // TES stands first because its rows are the ones counted for the progress bar. DOK is
        // needed since {KAS} reads the kind's category from dbf_dok. The two steps have equal
        // titles and sources and differ in their column and value lists; odabraniKoraciDBF keeps
        // the one of the edition.
        stavkeKoraci << KorakUvozaDBF{v.zastavica,
                                      QString::fromUtf8(v.naslovStavki),
                                      1,
                                      {"TES", "ROB", "DOK"},
                                      stavke(izvor, spoj, uvjet, QLatin1String(v.stupacKolicine),
                                             QLatin1String(v.stupciStavke),
                                             QLatin1String(v.vrijednostiStavke))}
                     << KorakUvozaDBF{v.zastavica,
                                      QString::fromUtf8(v.naslovStavki),
                                      2,
                                      {"TES", "ROB", "DOK"},
                                      stavke(izvor, spoj, uvjet, QLatin1String(v.stupacKolicine),
                                             QLatin1String(v.stupciStavkeUgost),
                                             QLatin1String(v.vrijednostiStavkeUgost))};
    }
    // The older invoicing: the entity's default sales unit and the kind "FAK"; the year and the
    // number of DATUM and BROJ.
    const QString racun = QStringLiteral(
        " JOIN RadneOrganizacije ro ON ro.ID = :ro JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
        "ro.ProdajaDefaultPoslovnaJedinicaID JOIN LATERAL (SELECT ID FROM FakturiranjeDokumenti WHERE Oznaka "
        "= "
        "'FAK' ORDER BY ID LIMIT 1) d ON true ");
    // '20240315' gives 2024, the year that `zaglavlje` compares with the year of the header's
    // date.
    const QString godinaRacuna = QStringLiteral("CAST(left(trim(t.datum), 4) AS integer)");
    // The FAZ rows name no unit and no kind; `racun` supplies one of each, so year and number are
    // enough for DISTINCT ON. :pj is not consulted here: a unit chosen for the run does not narrow
    // the invoices taken over.
    zaglavlja << KorakUvozaDBF{
        "FKnjizenjaFakturiranje",
        QStringLiteral("Knjiženja - zaglavlja - fakturiranje"),
        1,
        {"FAZ"},
        {QStringLiteral(
             "WITH n AS (INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
             "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen, "
             "PoslovniPartnerID, PoslovniPartner, Opis, Napomena, Valuta) SELECT DISTINCT ON (") +
         godinaRacuna + QStringLiteral(", #N(t.broj)) :ro, pj.ID, d.ID, #A(t.datum), #N(t.broj), ") +
         fiskalno.arg(QStringLiteral("#A(t.datum)"), QStringLiteral("#N(t.broj)")) +
         QStringLiteral(", p.ID, p.Naziv1, #T(t.text_slo), #T(t.text_foo), #A(t.dat_val) FROM dbf_faz t") +
         racun +
         QStringLiteral(
             "LEFT JOIN LATERAL (SELECT ID, Naziv1 FROM PoslovniPartneri WHERE Oznaka = #K(t.kds_x) "
             "ORDER BY ID LIMIT 1) p ON true WHERE trim(t.datum) BETWEEN :od AND :do AND NOT EXISTS (") +
         zaglavlje.arg(godinaRacuna, QStringLiteral("#N(t.broj)")) + QStringLiteral(") ORDER BY ") +
         godinaRacuna + QStringLiteral(", #N(t.broj), t.zapis") + novaZaglavlja}};
    // NAM_X: "0" non-taxable and "1" taxable at the price without the fee, "2" or empty taxable
    // with the tax taken out of that price.
    const QString osnovica = QStringLiteral("(t.izn - t.amb * t.kol)");
    // With izn 130, amb 0.50, kol 10 and a rate of 25 the amount without the fee is 125. NAM_X "0"
    // or "1" gives the price 125 / 10 = 12.50; "2" or empty first takes the tax out, 125 - (1 - 1
    // / 1.25) * 125 = 100, and gives 10. Another NAM_X passes through both CASEs, leaving purpose
    // and price NULL. The empty quantity column makes a repeated run correct an item's goods but
    // not its quantity.
    stavkeKoraci << KorakUvozaDBF{
        "FKnjizenjaFakturiranje",
        QStringLiteral("Knjiženja - stavke - fakturiranje"),
        1,
        {"FAS", "ROB"},
        stavke(QStringLiteral(
                   "(SELECT s.*, #N(s.stavka) AS stavka_, COALESCE(#N(s.kolicina), 0) AS kol, "
                   "COALESCE(#N(s.iznos), 0) AS izn, COALESCE(#N(s.cje_amb), 0) AS amb, "
                   "COALESCE(#N(s.por_x), 0) AS stopa_, COALESCE(trim(s.nam_x), '') AS nam_ FROM dbf_fas "
                   "s) t"),
               racun + QStringLiteral("JOIN LATERAL (") +
                   zaglavlje.arg(godinaRacuna, QStringLiteral("#N(t.broj)")) +
                   QStringLiteral(" ORDER BY z.ID LIMIT 1) z ON true"),
               QStringLiteral(" WHERE trim(t.datum) BETWEEN :od AND :do AND t.kol <> 0"), QString(),
               QStringLiteral(
                   "IzlaznaKolicina, IzlazniIznos, PorezNaDodanuVrijednostPosto, PovratnaNaknadaCijena, "
                   "PovratnaNaknadaIznos, NamjenaID, IzlaznaCijena"),
               QStringLiteral("t.kol, t.izn, #N(t.por_x), t.amb, t.amb * t.kol, CASE t.nam_ WHEN '0' THEN ") +
                   kNeoporezivo + QStringLiteral(" WHEN '1' THEN ") + kOporezivoBezPoreza +
                   QStringLiteral(
                       " WHEN '2' THEN {SPOREZOM} WHEN '' THEN {SPOREZOM} END, CASE WHEN t.nam_ IN ('0', "
                       "'1') THEN ") +
                   osnovica + QStringLiteral(" / t.kol WHEN t.nam_ IN ('2', '') THEN (") + osnovica +
                   QStringLiteral(" - (1 - 1 / (t.stopa_ / 100 + 1)) * ") + osnovica +
                   QStringLiteral(") / t.kol END"))};
    // These marks mean the same in both editions, so they are settled here, once for the item
    // steps. The two tax lookups refer to the alias t, which the item sources therefore have to
    // keep; their #K is expanded later, by prosiriUvozDBF. Marks that depend on the edition are
    // left in the text.
    for (KorakUvozaDBF& k : stavkeKoraci)
        for (QString& s : k.sql)
            s.replace(QLatin1String("{SPOREZOM}"), kOporezivoSPorezom)
                .replace(QLatin1String("{PDV}"),
                         QLatin1String("(SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = "
                                       "#K(t.por_x) ORDER BY ID LIMIT 1)"))
                .replace(QLatin1String("{TRO}"),
                         QLatin1String("(SELECT ID FROM PoreziNaPotrosnjuZaglavlja WHERE Oznaka = "
                                       "#K(t.tro_x) ORDER BY ID LIMIT 1)"));
    return zaglavlja + stavkeKoraci;
}

// The partners with their post offices, the cost centres and the units.
QList<KorakUvozaDBF> koraciPartneraIJedinica() {
    // A partner's code not known yet: a partner of that name without a code takes it; another
    // one of that name (or a later row of the file with it) makes a partner named with its code,
    // which in the retail edition leaves the tax number, telephones and contact person out.
    const QString noviPartneri =
        QStringLiteral("SELECT DISTINCT ON (ltrim(k.kds_x)) ltrim(k.kds_x) AS kod_, COALESCE(#T(k.naz_1), "
                       "ltrim(k.kds_x)) AS "
                       "naz_, k.* FROM dbf_kds k WHERE #K(k.kds_x) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                       "PoslovniPartneri "
                       "x WHERE x.Oznaka = ltrim(k.kds_x)) ORDER BY ltrim(k.kds_x), k.zapis");
    // Both statements start from the codes not known yet, so a code the first one hands to an
    // existing partner is no longer seen by the second. The first considers the partner with the
    // lowest id of a name and leaves it alone if it has a code. The second marks as `dvojnik` a
    // name that exists or came earlier in the file: codes 7 and 12, both named "Alfa", become
    // "Alfa" and "Alfa - 12".
    const QStringList partneri{
        QStringLiteral(
            "UPDATE PoslovniPartneri x SET Oznaka = u.kod_ FROM (SELECT DISTINCT ON (i.naz_) i.naz_, "
            "i.kod_ FROM (") +
            noviPartneri +
            QStringLiteral(
                ") i ORDER BY i.naz_, i.zapis) u WHERE x.ID = (SELECT p.ID FROM PoslovniPartneri p "
                "WHERE p.Naziv1 = u.naz_ ORDER BY p.ID LIMIT 1) AND COALESCE(x.Oznaka, '') = ''"),
        QStringLiteral(
            "INSERT INTO PoslovniPartneri (Oznaka, Naziv1, Naziv2, MaticniBroj, PorezniBroj, Telefon, "
            "Telefax, "
            "KontaktOsoba, PostaID, Adresa, Mjesto) SELECT i.kod_, CASE WHEN i.dvojnik THEN i.naz_ || ' - ' "
            "|| "
            "i.kod_ ELSE i.naz_ END, #T(i.naz_2), #T(i.mat_broj), CASE WHEN NOT i.dvojnik OR :ugost = 1 THEN "
            "#T(i.oib) END, CASE WHEN NOT i.dvojnik OR :ugost = 1 THEN #T(i.telefon) END, CASE WHEN NOT "
            "i.dvojnik OR :ugost = 1 THEN #T(i.telefax) END, CASE WHEN NOT i.dvojnik OR :ugost = 1 THEN "
            "#T(i.kontakt) END, (SELECT p.ID FROM Poste p WHERE p.Broj = #K(i.ptt_x) ORDER BY p.ID LIMIT 1), "
            "#T(i.adresa), #T(i.mjesto) FROM (SELECT i.*, row_number() OVER (PARTITION BY i.naz_ ORDER BY "
            "i.zapis) > 1 OR EXISTS (SELECT 1 FROM PoslovniPartneri x WHERE x.Naziv1 = i.naz_) AS dvojnik "
            "FROM (") +
            noviPartneri + QStringLiteral(") i) i ORDER BY i.naz_, i.zapis")};
    // The active cost centres of MTR whose code is not known yet (a cost centre of that name
    // without a code takes it); the buyer by its partner code.
    const QString mjestaTroska = QStringLiteral(
        "SELECT DISTINCT ON (ltrim(m.mtr_x)) ltrim(m.mtr_x) AS kod_, COALESCE(#T(m.naziv), ltrim(m.mtr_x)) "
        "AS "
        "naz_, #T(m.oib) AS oib_, (SELECT ID FROM PoslovniPartneri WHERE Oznaka = #K(m.kds_x) ORDER BY ID "
        "LIMIT "
        "1) AS kupac_, m.zapis FROM dbf_mtr m WHERE #K(m.mtr_x) IS NOT NULL AND #L(m.aktivan) AND NOT EXISTS "
        "(SELECT 1 FROM MjestaTroska x WHERE x.Oznaka = ltrim(m.mtr_x)) ORDER BY ltrim(m.mtr_x), m.zapis");
    // Post offices come before partners and partners before cost centres, because PostaID and
    // KupacID are looked up by code as the rows are written. In catering the known partners are
    // rewritten from KDS first and new ones added after; retail leaves the data of partners that
    // have a code unchanged. The third statement of the cost centres works on partners, hence its
    // own error prefix at index 2. The update of the catering units sets flags to 1 and clears
    // none, so flags set by hand survive.
    return {
        {"FPoste",
         "Pošte",
         3,
         {"PTT"},
         {QStringLiteral(
             "INSERT INTO Poste (Broj, Naziv) SELECT DISTINCT ON (ltrim(p.ptt_x)) ltrim(p.ptt_x), "
             "#T(p.naziv) FROM dbf_ptt p WHERE #K(p.ptt_x) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Poste "
             "x WHERE x.Broj = ltrim(p.ptt_x)) ORDER BY ltrim(p.ptt_x), p.zapis")}},
        {"FPoslovniPartneri", "Poslovni partneri", 1, {"KDS"}, partneri},
        {"FPoslovniPartneri",
         "Poslovni partneri",
         2,
         {"KDS"},
         QStringList{QStringLiteral(
             "UPDATE PoslovniPartneri x SET MaticniBroj = #T(k.mat_broj), PorezniBroj = "
             "#T(k.oib), Telefon = "
             "#T(k.telefon), Telefax = #T(k.telefax), KontaktOsoba = #T(k.kontakt), PostaID = "
             "COALESCE((SELECT p.ID "
             "FROM Poste p WHERE p.Broj = #K(k.ptt_x) ORDER BY p.ID LIMIT 1), x.PostaID), Adresa "
             "= #T(k.adresa) "
             "FROM (SELECT DISTINCT ON (ltrim(kds_x)) * FROM dbf_kds ORDER BY ltrim(kds_x), "
             "zapis) k WHERE x.Oznaka "
             "= ltrim(k.kds_x)")} +
             partneri},
        {"FMjestaTroska",
         "Mjesta troška",
         1,
         {"MTR"},
         {QStringLiteral(
              "UPDATE MjestaTroska x SET Oznaka = u.kod_ FROM (SELECT DISTINCT ON (i.naz_) i.naz_, i.kod_ "
              "FROM (") +
              mjestaTroska +
              QStringLiteral(
                  ") i ORDER BY i.naz_, i.zapis) u WHERE x.ID = (SELECT m.ID FROM MjestaTroska m WHERE "
                  "m.Naziv = u.naz_ ORDER BY m.ID LIMIT 1) AND COALESCE(x.Oznaka, '') = ''"),
          QStringLiteral("INSERT INTO MjestaTroska (Oznaka, Naziv, OIB, KupacID, RadnaOrganizacijaID) SELECT "
                         "i.kod_, i.naz_, i.oib_, i.kupac_, :ro FROM (") +
              mjestaTroska + QStringLiteral(") i ORDER BY i.kod_"),
          // The buyers of active cost centres buy on credit.
          QStringLiteral(
              "UPDATE PoslovniPartneri p SET ProdajaNaKredit = 1 FROM dbf_mtr m WHERE #L(m.aktivan) AND "
              "#K(m.kds_x) IS NOT NULL AND p.Oznaka = ltrim(m.kds_x) AND COALESCE(p.ProdajaNaKredit, 0) = "
              "0")},
         {{2, QStringLiteral("Mjesta troška (ažuriranje PP) - ")}}},
        {"FPoslovneJedinice",
         "Poslovne jedinice",
         3,
         {"SKL"},
         {QStringLiteral(
              "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, Prodaja, "
              "Nabava, Skladisno, Proizvodnja, PoCijeniSaPDVom, PorezNaPotrosnju) SELECT DISTINCT ON "
              "(ltrim(s.skl_x)) :ro, ltrim(s.skl_x), COALESCE(#T(s.naziv), ltrim(s.skl_x)), CASE WHEN "
              "upper(trim(s.oznaka)) IN ('MP', 'VP') THEN 1 ELSE 0 END, CASE WHEN upper(trim(s.oznaka)) IN "
              "('MP', 'VP') THEN 1 ELSE 0 END, CASE WHEN upper(trim(s.oznaka)) = 'RM' THEN 1 ELSE 0 END, "
              "u.ugost_, u.ugost_, u.ugost_ FROM dbf_skl s CROSS JOIN LATERAL (SELECT CASE WHEN :ugost = 1 "
              "AND "
              "upper(trim(s.oznaka)) IN ('MP', 'VP') THEN 1 ELSE 0 END AS ugost_) u WHERE #K(s.skl_x) IS NOT "
              "NULL AND (:pj = '' OR ltrim(s.skl_x) = :pj) AND NOT ") +
              kPostojiPJUvozaDBF + QStringLiteral(" ORDER BY ltrim(s.skl_x), s.zapis"),
          // The catering edition sets the flags of a unit taken over before as well.
          QStringLiteral(
              "UPDATE FakturiranjePoslovneJedinice x SET Prodaja = CASE WHEN u.mp THEN 1 ELSE x.Prodaja END, "
              "Nabava = CASE WHEN u.mp THEN 1 ELSE x.Nabava END, Proizvodnja = CASE WHEN u.mp THEN 1 ELSE "
              "x.Proizvodnja END, PoCijeniSaPDVom = CASE WHEN u.mp THEN 1 ELSE x.PoCijeniSaPDVom END, "
              "PorezNaPotrosnju = CASE WHEN u.mp THEN 1 ELSE x.PorezNaPotrosnju END, Skladisno = CASE WHEN "
              "u.rm THEN 1 ELSE x.Skladisno END FROM (SELECT DISTINCT ON (ltrim(s.skl_x)) ltrim(s.skl_x) AS "
              "kod, upper(trim(s.oznaka)) IN ('MP', 'VP') AS mp, upper(trim(s.oznaka)) = 'RM' AS rm FROM "
              "dbf_skl s WHERE #K(s.skl_x) IS NOT NULL AND (:pj = '' OR ltrim(s.skl_x) = :pj) ORDER BY "
              "ltrim(s.skl_x), s.zapis) u WHERE :ugost = 1 AND x.RadnaOrganizacijaID = :ro AND x.Oznaka = "
              "u.kod")}},
    };
}

// The taxes, classifiers, units of measure, goods, raw materials and their bills of materials.
QList<KorakUvozaDBF> koraciRobe() {
    // Writes the tax step for VAT and for consumption tax alike. `stupacRobe` is the code column
    // of the file's table; the code also serves as the name when the name is empty. The arguments
    // are put in before the # macros are expanded, so #K(p.%4) becomes #K(p.por_x) in time.
    const auto porezi = [](const char* tablica, const char* zaglavlja, const char* stavke,
                           const char* stupacRobe) {
        // Done in one statement because the rate line needs the id of the tax header just
        // inserted, which RETURNING hands over. The rate is added for new taxes only, valid from
        // the day of the import: a new code "1" with STOPA 25,00 gives a header and one line of
        // 25.00. A tax whose code exists keeps its rates, whatever the file says.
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
    // One row per goods code, the first record winning, with the code standing in for an empty
    // name. It brings all columns of dbf_rob along, so the goods steps wrap it as i and read any
    // column from there. Records without a code are left out.
    const QString robaIzvor = QStringLiteral(
        "SELECT DISTINCT ON (ltrim(r.rob_x)) ltrim(r.rob_x) AS kod_, COALESCE(#T(r.naziv), ltrim(r.rob_x)) "
        "AS "
        "naziv_, r.* FROM dbf_rob r WHERE #K(r.rob_x) IS NOT NULL ORDER BY ltrim(r.rob_x), r.zapis");
    // `komponenta` is the SQL giving a component's code and `kolicina` its quantity, both over the
    // alias s. For NOR the quantity is 1 / osn_jed, so 4 gives 0.25 of the component per product;
    // for SAS it is KOL itself. The filter on the same column drops rows that are 0 or empty,
    // which also keeps 1 / osn_jed from dividing by zero.
    const auto sastavnice = [](const char* tablica, const char* komponenta, const char* kolicina) {
        // The first table holds the goods of the file that have no bill of materials yet, with
        // header ids made in advance so that headers and components can be linked. Goods that have
        // a bill are left alone, so what Normativi has written is not added to by Sastavnice. The
        // tables are dropped explicitly at the end: both steps use the same names in one
        // transaction, and ON COMMIT DROP would come too late for the second.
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
    // Taxes, classifiers and units of measure come before the goods, which look them up by code,
    // and goods and raw materials before the bills made of them. Raw materials get the prefix
    // 'R-', so REP code 12 is stored as 'R-12' and cannot meet ROB code 12. Within the goods step
    // the retail update has to precede the last statement: it picks goods whose unit or barcode is
    // still empty, and the last statement fills exactly these.
    return {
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
              "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KataloskaOznaka, KoeficijentPoJediniciMjere, "
              "MedjuodnosJedinicaMjereID, AmbalazaIznosPovratneNaknade, JedinicaMjereID, BarCode, "
              "KlasifikatorID, PorezNaDodanuVrijednostID, ProizvodjacNaziv, ProizvodjacAdresa, "
              "ZemljaPorijekla) SELECT i.kod_, i.naziv_, #T(i.oznaka), "
              "#N(i.koef_jm), "
              "(SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = #T(i.jm_osn) ORDER BY ID LIMIT 1), "
              "CASE "
              "WHEN #L(i.ambalaza) THEN 0.5 END, (SELECT ID "
              "FROM "
              "FakturiranjeJediniceMjere "
              "WHERE "
              "Oznaka = #T(i.jm) ORDER BY ID LIMIT 1), #T(i.bar_kod), (SELECT ID FROM "
              "FakturiranjeKlasifikatori WHERE "
              "Oznaka = #T(i.kls_x) ORDER BY ID LIMIT 1), (SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja "
              "WHERE "
              "Oznaka = #K(i.por_x) ORDER BY ID LIMIT 1), {PRNAZ}, {PRADR}, {PRZEM} FROM (") +
              robaIzvor +
              QStringLiteral(
                  ") i WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeRoba x WHERE x.Oznaka = i.kod_)"),
          // Retail goods taken over before whose producer, unit, base unit or barcode is still
          // empty while the file has one take the file's producer, base unit, unit ratio and return
          // fee as well (the unit and the barcode are filled in below).
          QStringLiteral(
              "UPDATE FakturiranjeRoba x SET MedjuodnosJedinicaMjereID = COALESCE((SELECT ID FROM "
              "FakturiranjeJediniceMjere WHERE Oznaka = #T(i.jm_osn) ORDER BY ID LIMIT 1), "
              "x.MedjuodnosJedinicaMjereID), KoeficijentPoJediniciMjere = #N(i.koef_jm), "
              "AmbalazaIznosPovratneNaknade = CASE WHEN #L(i.ambalaza) THEN 0.5 ELSE "
              "x.AmbalazaIznosPovratneNaknade END, ProizvodjacNaziv = CASE WHEN #K(i.kds_x) IS NOT "
              "NULL THEN {PRNAZ} ELSE x.ProizvodjacNaziv END, ProizvodjacAdresa = CASE WHEN "
              "#K(i.kds_x) IS NOT NULL THEN {PRADR} ELSE x.ProizvodjacAdresa END, ZemljaPorijekla = "
              "CASE WHEN #K(i.kds_x) IS NOT NULL THEN {PRZEM} ELSE x.ZemljaPorijekla END FROM (") +
              robaIzvor +
              QStringLiteral(
                  ") i WHERE :ugost = 0 AND x.Oznaka = i.kod_ AND ((COALESCE(x.ProizvodjacNaziv, '') = '' "
                  "AND #K(i.kds_x) IS NOT NULL) OR (x.JedinicaMjereID IS NULL AND "
                  "#T(i.jm) IS NOT NULL) OR (x.MedjuodnosJedinicaMjereID IS NULL AND #T(i.jm_osn) IS "
                  "NOT NULL) OR (COALESCE(x.BarCode, '') = '' AND #T(i.bar_kod) IS NOT NULL))"),
          // Goods the older program counts in decimals are entered in decimals here too.
          QStringLiteral("UPDATE FakturiranjeRoba x SET UnosUDecimalama = 1 FROM (") + robaIzvor +
              QStringLiteral(
                  ") i WHERE x.Oznaka = i.kod_ AND #L(i.lrazbroj) AND COALESCE(x.UnosUDecimalama, 0) = 0"),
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
        {"FMasaRobe",
         "Roba/usluge",
         1,
         {"ROB"},
         {QStringLiteral("UPDATE FakturiranjeRoba x SET Masa = #N(i.nmasa) FROM (") + robaIzvor +
          QStringLiteral(") i WHERE x.Oznaka = i.kod_ AND x.Masa IS DISTINCT FROM #N(i.nmasa)")}},
        {"FOpasneKemikalije",
         "Opasna kemikalija",
         1,
         {"ROB"},
         {QStringLiteral(
              "UPDATE FakturiranjeRoba x SET OpasnaKemikalija = CASE WHEN #L(i.lotrov) THEN 1 ELSE 0 END "
              "FROM (") +
              robaIzvor +
              QStringLiteral(") i WHERE x.Oznaka = i.kod_ AND x.OpasnaKemikalija IS DISTINCT FROM CASE WHEN "
                             "#L(i.lotrov) THEN 1 ELSE 0 END"),
          // A hazardous chemical's data, once per goods.
          QStringLiteral(
              "INSERT INTO FakturiranjeRobaKemikalije (RobaID, NazivKemikalije, SkupinaOpasneKemikalije, "
              "SastavOpasneKemikalije) SELECT DISTINCT ON (r.ID) r.ID, i.naziv_, #T(i.grupa_otr), "
              "#T(i.sastav_otr) FROM (") +
              robaIzvor +
              QStringLiteral(
                  ") i JOIN FakturiranjeRoba r ON r.Oznaka = i.kod_ WHERE #L(i.lotrov) AND NOT EXISTS "
                  "(SELECT 1 FROM FakturiranjeRobaKemikalije k WHERE k.RobaID = r.ID) ORDER BY r.ID, "
                  "i.zapis")}},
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
    };
}

// The price list and the document kinds.
QList<KorakUvozaDBF> koraciCjenikaIVrsta() {
    // The price list passes through a temporary table because header and lines both need its rows.
    // A price of 12.50 at a rate of 25 is stored as 10.00 without VAT. If a goods' newest line is
    // number 3, two new catering prices become 4 and 5, the lower first. Currencies are compared
    // with IS NOT DISTINCT FROM so that a list without one is found again. The kind FAK is added
    // in retail when DOK did not bring it, as the invoicing steps need it.
    return {
        {"FCjenik",
         "Cjenik",
         3,
         {"CJE", "ROB", "POR"},
         // The price without VAT is of the rate the older program's tax of the goods gives (its
         // POR row), rounded to the cent; a row whose goods has no tax there is left out.
         {QStringLiteral(
              "CREATE TEMP TABLE uvoz_cjenik ON COMMIT DROP AS SELECT DISTINCT ON (pj.ID, r.ID{CJE_KLJUC}) "
              "pj.ID AS "
              "PoslovnaJedinicaID, r.ID AS RobaID, #N(c.bodova) AS CijenaSPDV, #N(c.nab_bod) AS "
              "NabavnaCijena, "
              "CASE WHEN :ugost = 1 THEN #N(c.bodova2) END AS CijenaSPDVExtra, CASE WHEN :ugost = 1 THEN "
              "#N(c.bodova3) END AS CijenaSPDVParty, po.Stopa FROM dbf_cje c "
              "JOIN FakturiranjePoslovneJedinice pj ON pj.RadnaOrganizacijaID = :ro AND pj.Oznaka = "
              "ltrim(c.skl_x) "
              "JOIN LATERAL (SELECT ID FROM FakturiranjeRoba WHERE Oznaka = ltrim(c.rob_x) "
              "ORDER BY ID LIMIT 1) r ON true JOIN LATERAL (SELECT x.por_x FROM dbf_rob x WHERE "
              "ltrim(x.rob_x) = ltrim(c.rob_x) ORDER BY x.zapis LIMIT 1) dr ON true JOIN LATERAL (SELECT "
              "#N(y.stopa) AS Stopa FROM dbf_por y WHERE #K(dr.por_x) IS NOT NULL AND ltrim(y.por_x) = "
              "ltrim(dr.por_x) ORDER BY y.zapis LIMIT 1) po ON po.Stopa IS NOT NULL WHERE (:pj = '' OR "
              "ltrim(c.skl_x) = :pj) ORDER BY pj.ID, r.ID, "
              "{CJE_RED}, c.zapis DESC"),
          QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                         "PoslovnaJedinicaID, ValutaID, "
                         "Naziv, Datum, Vazeci) SELECT DISTINCT :ro, c.PoslovnaJedinicaID, :valuta, 'Cjenik "
                         "iz DBF-a', :danas, 1 "
                         "FROM uvoz_cjenik c WHERE NOT EXISTS (SELECT 1 FROM "
                         "FakturiranjeProdajniCjenikZaglavlja z WHERE "
                         "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = c.PoslovnaJedinicaID AND "
                         "z.ValutaID IS NOT DISTINCT FROM :valuta "
                         "AND z.Vazeci = 1)"),
          // A goods' new line follows its newest line of the unit's list (1 without one), and a
          // price equal to that newest line adds nothing.
          QStringLiteral(
              "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
              "CijenaSPDV, Cijena, NabavnaCijena, CijenaSPDVExtra, CijenaSPDVParty) SELECT z.ID, "
              "COALESCE(n.RedniBroj, 0) + row_number() OVER (PARTITION BY z.ID, c.RobaID ORDER BY "
              "c.CijenaSPDV), c.RobaID, c.CijenaSPDV, round(c.CijenaSPDV / (1 + c.Stopa / 100), 2), "
              "c.NabavnaCijena, c.CijenaSPDVExtra, c.CijenaSPDVParty FROM uvoz_cjenik c JOIN "
              "LATERAL (SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja z WHERE "
              "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = c.PoslovnaJedinicaID AND "
              "z.ValutaID IS NOT DISTINCT FROM :valuta AND z.Vazeci = 1 ORDER BY z.Datum, z.ID "
              "LIMIT 1) z ON true LEFT JOIN LATERAL (SELECT s.RedniBroj, s.CijenaSPDV FROM "
              "FakturiranjeProdajniCjenikStavke s WHERE s.ZaglavljeID = z.ID AND s.RobaID = "
              "c.RobaID ORDER BY s.RedniBroj DESC LIMIT 1) n ON true WHERE n.RedniBroj IS NULL OR "
              "NOT COALESCE(round(n.CijenaSPDV, 2) = round(c.CijenaSPDV, 2), false)"),
          QStringLiteral("DROP TABLE uvoz_cjenik")}},
        {"FDokumenti",
         "Dokumenti",
         3,
         {"DOK"},
         // The kinds are the administration's: the owner's routine adds each missing kind with its
         // class for the clerk who runs the import, and changes none that exists.
         {QStringLiteral(
              "SELECT DodajVrstuDokumenta(COALESCE(#T(d.naziv), d.Oznaka), d.Oznaka, "
              "COALESCE(d.Klasa, 'Ostali dokumenti'), 0, "
              "(d.Klasa IN ('Primke po prodajnoj cijeni', 'Prijemni list'))::int, "
              "(d.Klasa IN ('Prodaja', 'Zapisnik o promjeni cijena'))::int, 0, #L(d.dok_u)::int, "
              "#L(d.dok_i)::int, #L(d.dok_fu)::int, #L(d.dok_fi)::int, 0) "
              "FROM (SELECT DISTINCT ON (ltrim(dok_x)) ltrim(dok_x) AS Oznaka, "
              "CASE WHEN upper(trim(cat)) = 'MAL' THEN 'Prijemni list' "
              "WHEN #L(dok_u) AND #L(dok_fu) THEN 'Primke po prodajnoj cijeni' "
              "WHEN #L(dok_i) AND #L(dok_fi) THEN 'Prodaja' "
              "WHEN NOT #L(dok_u) AND NOT #L(dok_i) AND (#L(dok_fu) OR #L(dok_fi)) "
              "THEN 'Zapisnik o promjeni cijena' END AS Klasa, * "
              "FROM dbf_dok WHERE #K(dok_x) IS NOT NULL ORDER BY ltrim(dok_x), zapis) d "
              "WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti x WHERE x.Oznaka = d.Oznaka)"),
          QStringLiteral(
              "SELECT DodajVrstuDokumenta('Računi (Rn)', 'FAK', 'Računi', 0, 0, 1, 0, 0, 1, 0, 1, 0) "
              "WHERE :ugost = 0 AND NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti WHERE Oznaka = 'FAK')")},
         {{1, QStringLiteral("Dokumenti Računi (Rn) - Oznaka: FAK - ")}}},
    };
}

// The order of the run. Documents come last because they look up partners, units, goods and kinds
// that the lists before them have written. odabraniKoraciDBF leaves steps out but keeps this
// order.
QList<KorakUvozaDBF> koraciUvozaDBF() {
    return koraciPartneraIJedinica() + koraciRobe() + koraciCjenikaIVrsta() + koraciKnjizenja();
}

// The steps of the edition and the data chosen, and the files they read.
QList<KorakUvozaDBF> odabraniKoraciDBF(const PostavkeUvozaDBF& p, QStringList& tablice) {
    // The edition as a bit of KorakUvozaDBF::varijante: 1 for retail, 2 for catering.
    const int varijanta = p.Ugostitelji ? 2 : 1;
    const bool ulazi = p.Podaci.contains(QStringLiteral("FKnjizenjaUlazi")),
               izlazi = p.Podaci.contains(QStringLiteral("FKnjizenjaIzlazi")),
               zapisnici = p.Podaci.contains(QStringLiteral("FKnjizenjaZapisnici"));
    QList<KorakUvozaDBF> odabrani;
    // `tablice` is filled as a set in a list. A name entered twice would raise the total of the
    // checking step, which counts a table once, above what the loop over the files can reach.
    for (const KorakUvozaDBF& k : koraciUvozaDBF()) {
        if (!(k.varijante & varijanta))
            continue;
        if (!p.Podaci.contains(QLatin1String(k.zastavica)))
            continue;
        odabrani << k;
        for (const QString& t : k.tablice)
            if (!tablice.contains(t))
                tablice << t;
    }
    // The retail goods' producers are partners of KDS.
    if (!p.Ugostitelji && p.Podaci.contains(QStringLiteral("FRobaUsluge")) &&
        !tablice.contains(QStringLiteral("KDS")))
        tablice << QStringLiteral("KDS");
    // The documents' own data: the supplier's invoice of a receipt, the dispatch data of an
    // issue, the prices of a price-change record, the catering items' calculation.
    if (ulazi)
        tablice << (p.Ugostitelji ? QStringLiteral("PRI") : QStringLiteral("VAL"));
    // OTP, like VAL, PRI, ZPC and KAS around it, is named by no step's own table list, so these
    // can be appended without asking whether they are there already.
    if (izlazi)
        tablice << QStringLiteral("OTP");
    if (zapisnici)
        tablice << QStringLiteral("ZPC");
    // Needed for each of the three kinds, not just for receipts: the item source they share joins
    // dbf_kas through {KAS}, and the statement would fail without the table.
    if (ulazi || izlazi || zapisnici)
        tablice << QStringLiteral("KAS");
    // Both results belong together: the steps returned can run only if the tables named in
    // `tablice` have been read.
    return odabrani;
}

// Every file the steps read, read and checked before the first write.
QHash<QString, TablicaDatoteke> procitajDatotekeDBF(const PostavkeUvozaDBF& p, const QStringList& tablice,
                                                    TijekUvoza& tijek) {
    tijek.Redak(QStringLiteral("Provjera DBF datoteka"));
    // The total is the number of tables, and each table that is read adds 1 below, so the bar ends
    // full.
    tijek.Korak(QStringLiteral("Provjera DBF datoteka"), static_cast<int>(tablice.size()));
    QHash<QString, TablicaDatoteke> procitane;
    for (const OpisTabliceDBF& o : opisiTablicaDBF()) {
        const QString ime = QLatin1String(o.ime);
        if (!tablice.contains(ime))
            continue;
        // Lets a stop take effect between two files. Nothing has been written at this point, so
        // there is nothing to undo.
        tijek.Provjeri();
        const QString putanja = TablicaDBF::Putanja(p.Putanja, ime + QStringLiteral(".DBF"));
        QList<OcekivaniStupac> stupci = o.stupci;
        // The edition's columns are checked together with the common ones, so a file belonging to
        // the other edition is found out here and not by a statement in the middle of the
        // transaction.
        stupci << (p.Ugostitelji ? o.ugostitelji : o.maloprodaja);
        // The goods' hazardous-chemical and mass columns are read with their options only.
        if (ime == QLatin1String("ROB") && !p.Ugostitelji) {
            if (p.Podaci.contains(QStringLiteral("FOpasneKemikalije")))
                stupci << tekstDBF("LOTROV") << tekst50DBF("GRUPA_OTR") << tekstDBF("SASTAV_OTR");
            if (p.Podaci.contains(QStringLiteral("FMasaRobe")))
                stupci << brojDBF("NMASA");
        }
        TablicaDatoteke t;
        // An optional file that does not exist becomes a table with the expected columns and no
        // rows. UcitajUPrivremenu can then create its dbf_ table like the others, and the LEFT
        // JOINs on it simply find no partner, dispatch data or calculation.
        if (!o.obavezna && !QFile::exists(putanja)) {
            t.Datoteka = ime + QStringLiteral(".DBF");
            for (const OcekivaniStupac& s : stupci)
                t.Stupci << s.Naziv;
        } else {
            t = CitajDBF(putanja);
            ProvjeriStupce(t, stupci);
        }
        // Dates outside the period are not checked, as their rows are not taken over. For a period
        // of the whole of March 2024, '20240332' lies between no two of its days and is passed
        // over, but in a period to the end of April it is refused here with its record number,
        // before to_date can meet it.
        if (ime == QLatin1String("TEZ") || ime == QLatin1String("TES")) {
            // A document date of the period must be a day of the calendar.
            const int g = t.Stupac(QStringLiteral("GGDOK")), m = t.Stupac(QStringLiteral("MMDOK")),
                      d = t.Stupac(QStringLiteral("DDDOK"));
            const QString od = p.OdDatuma.toString(QStringLiteral("yyyyMMdd")),
                          doD = p.DoDatuma.toString(QStringLiteral("yyyyMMdd"));
            for (int r = 0; r < t.Redovi.size(); ++r) {
                // Must give the same text as #D in prosiriUvozDBF. The last argument cuts a longer
                // month or day to two characters, as lpad does, so the check and the statements
                // agree on which rows belong to the period.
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
        // Keyed by the table's name, not by its file; the steps, the row counts and
        // dopuniKodoveDBF ask for tables by this key.
        procitane.insert(ime, t);
        tijek.Redak(QStringLiteral("- %1 .. OK").arg(t.Datoteka));
        tijek.Napredak(1);
    }
    // With nothing to read the check itself is done.
    if (tablice.isEmpty())
        tijek.NaKrajRetka(QStringLiteral(" .. OK"));
    return procitane;
}

// The rows of each step for the bars: the records of the table it takes its rows from, of the
// documents those of the period.
QList<int> redoviKorakaDBF(const PostavkeUvozaDBF& p, const QList<KorakUvozaDBF>& odabrani,
                           const QHash<QString, TablicaDatoteke>& procitane) {
    const QString odPerioda = p.OdDatuma.toString(QStringLiteral("yyyyMMdd")),
                  doPerioda = p.DoDatuma.toString(QStringLiteral("yyyyMMdd"));
    // Counts what a step will go through. Tables without a document date count in full, the others
    // by the dates of the period, both ends included. The chosen unit is not considered, so with
    // :pj set the number can be higher than the rows written; it feeds the progress bar and
    // nothing else.
    const auto redovaTablice = [&](const QString& ime) {
        const TablicaDatoteke t = procitane.value(ime);
        const int g = t.Stupac(QStringLiteral("GGDOK")), m = t.Stupac(QStringLiteral("MMDOK")),
                  d = t.Stupac(QStringLiteral("DDDOK")), datum = t.Stupac(QStringLiteral("DATUM"));
        const bool dokument = ime == QLatin1String("TEZ") || ime == QLatin1String("TES");
        const bool racun = ime == QLatin1String("FAZ") || ime == QLatin1String("FAS");
        // Falls back to the full count when a date column is not there, which also keeps the loop
        // below from indexing a row with a negative column. A table that was not read comes as an
        // empty one and counts 0.
        if (!(dokument && g >= 0 && m >= 0 && d >= 0) && !(racun && datum >= 0))
            return static_cast<int>(t.Redovi.size());
        int n = 0;
        for (const QStringList& r : t.Redovi) {
            const QString dan = dokument ? r[g].trimmed() +
                                               r[m].trimmed().rightJustified(2, QLatin1Char('0'), true) +
                                               r[d].trimmed().rightJustified(2, QLatin1Char('0'), true)
                                         : r[datum].trimmed();
            if (dan >= odPerioda && dan <= doPerioda)
                ++n;
        }
        return n;
    };
    QList<int> redovaKoraka;
    // The result runs parallel to `odabrani`. Of neighbouring steps with one title the first gets
    // the rows and the rest 0, so a file used by several of them is counted once in the total.
    // Pokreni therefore looks the number up at the first step of the title.
    for (qsizetype i = 0; i < odabrani.size(); ++i) {
        int n = 0;
        if ((i == 0 || odabrani[i - 1].naslov != odabrani[i].naslov) && !odabrani[i].tablice.isEmpty())
            n = redovaTablice(odabrani[i].tablice.constFirst());
        redovaKoraka << n;
    }
    return redovaKoraka;
}

// The codes the period's documents and the run's other tables name without rows of their own.
void dopuniKodoveDBF(ado::TADOConnection& conn, const PostavkeUvozaDBF& p,
                     const QHash<QString, TablicaDatoteke>& procitane, const QVariantMap& parametri) {
    // The partners the period's documents name without a KDS row come with their code as
    // their name; the post codes of KDS without a PTT row with the partner's place.
    if (procitane.contains(QStringLiteral("KDS"))) {
        // Adds rows to the temporary dbf_ tables, not to the target tables, so the ordinary steps
        // take them over like rows of the file. It has to run after all files are loaded and
        // before the first step.
        QStringList dodani;
        // The join to TEZ limits the codes to documents of the period, since the supplier and
        // dispatch tables are not filtered by date themselves. dbf_dobavljaci was filled from PRI
        // or VAL, which is why its key depends on the edition.
        if (procitane.contains(QStringLiteral("TEZ")))
            for (const char* izvor : {"dbf_dobavljaci", "dbf_otp"})
                if (procitane.contains(QLatin1String(izvor) == QLatin1String("dbf_otp")
                                           ? QStringLiteral("OTP")
                                           : (p.Ugostitelji ? QStringLiteral("PRI") : QStringLiteral("VAL"))))
                    dodani << QStringLiteral(
                                  "SELECT v.kds_x FROM %1 v JOIN dbf_tez t ON ltrim(t.skl_x) = "
                                  "ltrim(v.skl_x) "
                                  "AND ltrim(t.dok_x) = ltrim(v.dok_x) AND #N(t.brdok) = #N(v.brdok) AND "
                                  "#N(t.ggdok) = #N(v.ggdok) WHERE #D(t) BETWEEN :od AND :do")
                                  .arg(QLatin1String(izvor));
        if (procitane.contains(QStringLiteral("FAZ")))
            dodani << QStringLiteral("SELECT v.kds_x FROM dbf_faz v WHERE trim(v.datum) BETWEEN :od AND :do");
        // The new rows are numbered on from the highest record: with 120 records in the file they
        // get 121, 122 and so on, in the order of the codes. They thus sort behind the file's own
        // rows wherever a step takes the first record by zapis. Without a source there is no
        // statement to build.
        if (!dodani.isEmpty())
            IzvrsiSParametrima(
                conn,
                prosiriUvozDBF(
                    QStringLiteral(
                        "INSERT INTO dbf_kds (zapis, kds_x, naz_1, naz_2, mat_broj) SELECT "
                        "COALESCE((SELECT max(zapis) FROM dbf_kds), 0) + row_number() OVER (ORDER "
                        "BY d.kod), d.kod, d.kod, d.kod, d.kod FROM (SELECT DISTINCT ltrim(x.kds_x) "
                        "AS kod FROM (%1) x WHERE #K(x.kds_x) IS NOT NULL) d WHERE NOT EXISTS "
                        "(SELECT 1 FROM dbf_kds k WHERE ltrim(k.kds_x) = d.kod)")
                        .arg(dodani.join(QStringLiteral(" UNION ALL ")))),
                parametri);
        // Stands after the partners are completed but gains nothing from the added ones, as they
        // have no post code. Where several partners share a code, the place of the first record
        // becomes the name of the post office.
        if (procitane.contains(QStringLiteral("PTT")))
            IzvrsiSParametrima(
                conn,
                prosiriUvozDBF(QStringLiteral(
                    "INSERT INTO dbf_ptt (zapis, ptt_x, naziv) SELECT COALESCE((SELECT max(zapis) FROM "
                    "dbf_ptt), 0) + row_number() OVER (ORDER BY d.kod), d.kod, d.mjesto FROM (SELECT "
                    "DISTINCT "
                    "ON (ltrim(k.ptt_x)) ltrim(k.ptt_x) AS kod, k.mjesto FROM dbf_kds k WHERE "
                    "#K(k.ptt_x) IS "
                    "NOT NULL ORDER BY ltrim(k.ptt_x), k.zapis) d WHERE NOT EXISTS (SELECT 1 FROM "
                    "dbf_ptt x "
                    "WHERE ltrim(x.ptt_x) = d.kod)")),
                parametri);
    }
    // Codes the run's other tables use without a row of their own table: the older program's
    // rows for them, named by the code (a tax code is its rate), so that the documents and the
    // price list find their units, taxes and goods.
    const auto dodajKodove = [&](const char* tablica, const char* stupac, const QString& stupci,
                                 const QString& vrijednosti,
                                 const QList<std::pair<const char*, const char*>>& izvori) {
        // A target table that was not read belongs to no chosen step and has no dbf_ table to
        // insert into. This also ends the call for TRO in retail, where no step reads that file.
        if (!procitane.contains(QLatin1String(tablica)))
            return;
        QStringList dijelovi;
        for (const auto& [izvor, kod] : izvori) {
            if (!procitane.contains(QLatin1String(izvor)))
                continue;
            // Codes from documents and invoices are taken for the period only, so units or goods
            // that were used just in older years are not brought in. Codes from the other tables,
            // such as CJE and ROB, are taken whole.
            const bool dokument =
                QLatin1String(izvor) == QLatin1String("TEZ") || QLatin1String(izvor) == QLatin1String("TES");
            const bool racun = QLatin1String(izvor) == QLatin1String("FAS");
            dijelovi << QStringLiteral("SELECT t.%1 AS kod FROM dbf_%2 t%3")
                            .arg(QLatin1String(kod), QString::fromLatin1(izvor).toLower(),
                                 dokument ? QStringLiteral(" WHERE #D(t) BETWEEN :od AND :do")
                                 : racun  ? QStringLiteral(" WHERE trim(t.datum) BETWEEN :od AND :do")
                                          : QString());
        }
        // Without a source the subquery would be empty and the statement would not parse.
        if (dijelovi.isEmpty())
            return;
        const QString cilj = QStringLiteral("dbf_") + QString::fromLatin1(tablica).toLower();
        IzvrsiSParametrima(
            conn,
            prosiriUvozDBF(
                QStringLiteral(
                    "INSERT INTO %1 (zapis, %2, %3) SELECT COALESCE((SELECT max(zapis) FROM %1), 0) "
                    "+ row_number() OVER (ORDER BY d.kod), d.kod, %4 FROM (SELECT DISTINCT "
                    "ltrim(x.kod) AS kod FROM (%5) x WHERE #K(x.kod) IS NOT NULL) d WHERE NOT EXISTS "
                    "(SELECT 1 FROM %1 y WHERE ltrim(y.%2) = d.kod)")
                    .arg(cilj, QLatin1String(stupac), stupci, vrijednosti,
                         dijelovi.join(QStringLiteral(" UNION ALL ")))),
            parametri);
    };
    // A unit added this way has no OZNAKA, so the unit step enters it with its code as its name
    // and without the sales and purchase flags.
    dodajKodove("SKL", "skl_x", QStringLiteral("naziv"), QStringLiteral("d.kod"),
                {{"CJE", "skl_x"}, {"TEZ", "skl_x"}, {"TES", "skl_x"}});
    // Retail only: in catering an item or price whose goods has no ROB row gets none here.
    if (!p.Ugostitelji)
        dodajKodove("ROB", "rob_x", QStringLiteral("naziv"), QStringLiteral("d.kod"),
                    {{"CJE", "rob_x"}, {"TES", "rob_x"}, {"FAS", "rob_x"}});
    dodajKodove("TRO", "tro_x", QStringLiteral("naziv"), QStringLiteral("d.kod"),
                {{"ROB", "tro_x"}, {"TES", "tro_x"}});
    // The code doubles as the rate when it looks like a number: "25" gives 25 and "7,5" gives 7.5
    // after #N. Any other code gets an empty rate, and the price list then leaves out the goods of
    // that tax, because it requires a rate.
    dodajKodove("POR", "por_x", QStringLiteral("naziv, stopa"),
                QStringLiteral("d.kod, CASE WHEN d.kod ~ '^[0-9]+([.,][0-9]+)?$' THEN d.kod END"),
                {{"ROB", "por_x"}, {"TES", "por_x"}});
}

// The older invoicing's documents go into the entity's default sales unit as the kind "FAK":
// without either an invoice of the period cannot be taken over.
void provjeriFakturiranjeDBF(ado::TADOConnection& conn, const KorakUvozaDBF& k,
                             const QVariantMap& parametri) {
    // Called before each step but acts on this title alone. It cannot be moved ahead of the run:
    // the kind FAK may have been added by the step "Dokumenti" a moment earlier in the same
    // transaction.
    if (k.naslov == QStringLiteral("Knjiženja - zaglavlja - fakturiranje")) {
        // The branches of the CASE are tried in order. No invoice in the period gives NULL at
        // once, so an entity without a sales unit can still run the step; otherwise the first lack
        // found, unit before kind, is named.
        const QVariant nedostaje = framework::Skalar(
            conn,
            prosiriUvozDBF(QStringLiteral(
                "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM dbf_faz t WHERE trim(t.datum) BETWEEN "
                ":od "
                "AND :do) THEN NULL WHEN NOT EXISTS (SELECT 1 FROM RadneOrganizacije ro JOIN "
                "FakturiranjePoslovneJedinice pj ON pj.ID = ro.ProdajaDefaultPoslovnaJedinicaID "
                "WHERE "
                "ro.ID = :ro) THEN 'jedinica' WHEN NOT EXISTS (SELECT 1 FROM FakturiranjeDokumenti "
                "WHERE Oznaka = 'FAK') THEN 'vrsta' END")),
            {{QStringLiteral("od"), parametri.value(QStringLiteral("od"))},
             {QStringLiteral("do"), parametri.value(QStringLiteral("do"))},
             {QStringLiteral("ro"), parametri.value(QStringLiteral("ro"))}});
        if (!nedostaje.isNull())
            throw std::runtime_error(
                (k.naslov + QStringLiteral(" - ") +
                 (nedostaje.toString() == QLatin1String("jedinica")
                      ? QStringLiteral("Radna organizacija nema zadanu poslovnu jedinicu prodaje.")
                      : QStringLiteral("Nema vrste dokumenta s oznakom FAK (uvezite i dokumente).")))
                    .toStdString());
    }
}

// A step's statement with the edition's columns in place of its marks.
QString naredbaKorakaDBF(QString sql, bool ugostitelji) {
    // A retail receipt of the kind's category "MAL" takes its figures from the item's
    // calculation (KAS); the catering edition's purchase price always comes from it.
    sql.replace(QLatin1String("{NAB}"),
                ugostitelji ? QStringLiteral("round((#N(k.fak_izn) - COALESCE(#N(k.popust), 0)) / "
                                             "NULLIF(#N(s.kolicina), 0), 2)")
                            : QStringLiteral("CASE WHEN o.mal THEN round((#N(k.fak_izn) - "
                                             "COALESCE(#N(k.popust), 0)) / NULLIF(#N(s.kolicina), 0), 2) "
                                             "ELSE #N(s.nab_cijena) END"));
    // The catering edition's calculation has no wholesale amount.
    sql.replace(
        QLatin1String("{MAL}"),
        QStringLiteral("COALESCE(o.mal, false) AS mal_, #N(k.fak_izn) AS fak_, "
                       "COALESCE(#N(k.popust), 0) AS pop_, #N(k.troskovi) AS tro_, "
                       "#N(k.vp_cij) AS vpc_, %1 AS vpi_, #N(k.mp_cij) AS mpc_")
            .arg(ugostitelji ? QStringLiteral("CAST(NULL AS numeric)") : QStringLiteral("#N(k.vp_izn)")));
    // Supplies the aliases k and o that {NAB} and {MAL} use, so the three marks belong in one
    // statement. The calculation is matched by unit, kind, number, year and line. Both joins keep
    // the item when nothing is found; the category is then NULL, which {MAL} turns into false.
    // LIMIT 1 keeps a kind listed twice in DOK from doubling the items.
    sql.replace(QLatin1String("{KAS}"),
                QStringLiteral("LEFT JOIN dbf_kas k ON ltrim(k.skl_x) = ltrim(s.skl_x) AND "
                               "ltrim(k.dok_x) = ltrim(s.dok_x) AND #N(k.brdok) = "
                               "#N(s.brdok) AND #N(k.ggdok) = #N(s.ggdok) AND "
                               "#N(k.stavka) = #N(s.stavka) LEFT JOIN LATERAL (SELECT upper(trim(o.cat)) "
                               "= 'MAL' AS mal FROM dbf_dok o WHERE ltrim(o.dok_x) = ltrim(s.dok_x) "
                               "ORDER BY o.zapis LIMIT 1) o ON true"));
    // The catering receipts' PRI has the input VAT and the total only.
    sql.replace(QLatin1String("{VALUTA}"),
                ugostitelji ? QStringLiteral("CAST(NULL AS date)") : QStringLiteral("#A(v.valuta)"));
    sql.replace(QLatin1String("{URA_POR}"),
                ugostitelji ? QStringLiteral("#N(v.nab_por)") : QStringLiteral("#N(v.ura_por)"));
    sql.replace(QLatin1String("{URA_IZN}"),
                ugostitelji ? QStringLiteral("#N(v.nab_izn)") : QStringLiteral("#N(v.ura_izn)"));
    // The NULL carries its type so that the expression remains numeric in the SELECT DISTINCT ON;
    // PostgreSQL would otherwise take a bare NULL there for text and refuse it for a numeric
    // column.
    sql.replace(QLatin1String("{URA_OSN}"),
                ugostitelji ? QStringLiteral("CAST(NULL AS numeric)") : QStringLiteral("#N(v.ura_osn)"));
    // The retail goods' producer is a partner of KDS: its name, its place and address,
    // its second name as the country of origin.
    const QString proizvodjac = QStringLiteral(
        "(SELECT %1 FROM dbf_kds k WHERE ltrim(k.kds_x) = #K(i.kds_x) ORDER BY k.zapis LIMIT 1)");
    // A place or an address that is empty leaves no stray blank, because the joined text is
    // trimmed again; with both empty the result is NULL. In catering the columns become typed
    // NULLs, as ROB is not expected to name a producer there.
    for (const auto& [oznaka, izraz] : {
             std::pair{"{PRNAZ}", "#T(k.naz_1)"},
             std::pair{"{PRADR}", "NULLIF(trim(COALESCE(trim(k.mjesto), '') || ' ' || "
                                  "COALESCE(trim(k.adresa), '')), '')"},
             std::pair{"{PRZEM}", "#T(k.naz_2)"},
         })
        sql.replace(QLatin1String(oznaka), ugostitelji ? QStringLiteral("CAST(NULL AS text)")
                                                       : proizvodjac.arg(QLatin1String(izraz)));
    // The retail price list takes the newest price of a store's goods, the catering
    // one each of its prices.
    sql.replace(QLatin1String("{CJE_KLJUC}"),
                ugostitelji ? QStringLiteral(", round(#N(c.bodova), 2)") : QString());
    // In catering this has to be the very expression added by {CJE_KLJUC}, since ORDER BY must
    // begin with the DISTINCT ON list. In retail the key is unit and goods alone, so the text
    // order of the dates, newest first, picks the row; on equal dates the later record wins.
    sql.replace(QLatin1String("{CJE_RED}"), ugostitelji ? QStringLiteral("round(#N(c.bodova), 2)")
                                                        : QStringLiteral("trim(c.datum) DESC"));
    // The CASE on :ugost around these columns would not be enough in retail: the server resolves
    // the names before any value is known, and the file need not have them.
    if (!ugostitelji) {
        // The retail price list has one price only.
        sql.replace(QLatin1String("#N(c.bodova2)"), QLatin1String("CAST(NULL AS numeric)"));
        sql.replace(QLatin1String("#N(c.bodova3)"), QLatin1String("CAST(NULL AS numeric)"));
    } else {
        // The catering edition's goods have no catalogue code, unit ratio, base unit,
        // decimals or return fee, its items no return fee, and its issues take only the
        // buyer and the description of their dispatch data.
        for (const auto& [stupac, prazno] : {
                 // The texts are matched literally, so an expression here has to be spelled
                 // exactly as in the statements, #-macro included; changing one there without the
                 // other brings back a column the catering files need not have. For the same
                 // reason this has to happen before prosiriUvozDBF expands the macros.
                 std::pair{"#T(i.oznaka)", "CAST(NULL AS text)"},
                 std::pair{"#N(i.koef_jm)", "CAST(NULL AS numeric)"},
                 std::pair{"#T(i.jm_osn)", "CAST(NULL AS text)"},
                 std::pair{"#L(i.lrazbroj)", "false"},
                 std::pair{"#L(i.ambalaza)", "false"},
                 std::pair{"#K(i.kds_x)", "CAST(NULL AS text)"},
                 std::pair{"COALESCE(#N(s.cje_amb), 0)", "CAST(NULL AS numeric)"},
                 std::pair{"#T(v.opis1)", "CAST(NULL AS text)"},
                 std::pair{"#A(v.dat_val)", "CAST(NULL AS date)"},
             })
            sql.replace(QLatin1String(stupac), QLatin1String(prazno));
    }
    return sql;
}

} // namespace

// Plans, reads and counts first, then writes in one transaction. An exception from a file, a
// statement or a stop leaves the method by way of UTransakciji or before it, so the closing line
// of the memo appears only after a complete run.
void UvozIzDBFa::Pokreni(const PostavkeUvozaDBF& p, TijekUvoza& tijek) {
    const auto memo = [&tijek](const QString& red) { tijek.Redak(red); };
    memo(QStringLiteral("Uvoz podataka je započeo u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    QStringList tablice;
    // Fills `tablice` as a side result, which the next call needs; the three calls have to stay in
    // this order.
    const QList<KorakUvozaDBF> odabrani = odabraniKoraciDBF(p, tablice);
    const QHash<QString, TablicaDatoteke> procitane = procitajDatotekeDBF(p, tablice, tijek);
    const QList<int> redovaKoraka = redoviKorakaDBF(p, odabrani, procitane);
    qint64 redovaSve = 0;
    for (const int n : redovaKoraka)
        redovaSve += n;
    // The sum is kept in 64 bits and capped, because several large files together could exceed the
    // int the bar takes.
    tijek.Ukupno(static_cast<int>(qMin<qint64>(redovaSve, std::numeric_limits<int>::max())));
    // The domestic currency is the one in force at the end of the period, or today when no valid
    // end date is given.
    const QDateTime doDatuma(p.DoDatuma.isValid() ? p.DoDatuma : QDate::currentDate(), QTime(0, 0));
    const QString valuta = funkcije::IDDomaceValute(conn_, doDatuma);
    // From the changeover on a new header takes the next fiscal number of its counter and the
    // time of the import as its issue time; before it, its number and date.
    const QDateTime sada = QDateTime::currentDateTime();
    // Decided once for the whole run from a single reading of the clock. :fisk leaves the number
    // and issue time empty in the new headers and the call at the end fills them, so both have to
    // follow the same decision even if midnight passes in between.
    const bool fiskalnoBrojenje = sada.date() >= fiskal::kDatumFiskalnogBrojenja;
    // The keys are the parameter names of the statements without the colon. An empty "pj" means
    // all units. An empty currency is passed as NULL, which the price list compares with IS NOT
    // DISTINCT FROM.
    const QVariantMap parametri{
        {QStringLiteral("ro"), p.RadnaOrganizacijaID},
        {QStringLiteral("pj"), p.PoslovnaJedinicaOznaka.trimmed()},
        {QStringLiteral("od"), p.OdDatuma.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("do"), p.DoDatuma.toString(QStringLiteral("yyyyMMdd"))},
        {QStringLiteral("danas"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("valuta"), valuta.isEmpty() ? QVariant() : QVariant(valuta)},
        {QStringLiteral("ugost"), p.Ugostitelji ? 1 : 0},
        {QStringLiteral("fisk"), fiskalnoBrojenje ? 1 : 0},
    };
    // The temporary tables are made with ON COMMIT DROP, so everything that uses them has to stay
    // inside this block.
    framework::UTransakciji(conn_, [&] {
        // QHash gives no fixed order, which does no harm because the tables are loaded
        // independently. VAL and PRI go into one table name; this works because odabraniKoraciDBF
        // asks for just one of them, by edition.
        for (auto i = procitane.begin(); i != procitane.end(); ++i) {
            tijek.Provjeri();
            const QString ime = i.key() == QLatin1String("VAL") || i.key() == QLatin1String("PRI")
                                    ? QStringLiteral("dbf_dobavljaci")
                                    : QStringLiteral("dbf_") + i.key().toLower();
            UcitajUPrivremenu(conn_, ime, i.value());
        }
        // Compares the loaded tables with one another and therefore waits until the last of them
        // is there.
        dopuniKodoveDBF(conn_, p, procitane, parametri);
        IzvrsiSParametrima(
            conn_, QStringLiteral("CREATE TEMP TABLE uvoz_nova_zaglavlja (ID uuid) ON COMMIT DROP"), {});
        int redovaGotovo = 0;
        for (qsizetype i = 0; i < odabrani.size(); ++i) {
            const KorakUvozaDBF& k = odabrani[i];
            tijek.Provjeri();
            // A step's statements share its rows on the bar; the step may go on in the next ones
            // of its title (the catering edition's own statements).
            const bool prvi = i == 0 || odabrani[i - 1].naslov != k.naslov;
            if (prvi) {
                memo(k.naslov);
                tijek.Korak(k.naslov, redovaKoraka[i]);
                redovaGotovo = 0;
            }
            // Goes back to the first step of the title, as that is where redoviKorakaDBF has put
            // the rows, and then counts the statements of the whole group and those in steps
            // before this one.
            qsizetype prvaKoraka = i;
            while (prvaKoraka > 0 && odabrani[prvaKoraka - 1].naslov == k.naslov)
                --prvaKoraka;
            qsizetype naredbiKoraka = 0, naredbiPrije = 0;
            for (qsizetype j = prvaKoraka; j < odabrani.size() && odabrani[j].naslov == k.naslov; ++j) {
                if (j < i)
                    naredbiPrije += odabrani[j].sql.size();
                naredbiKoraka += odabrani[j].sql.size();
            }
            const int redova = redovaKoraka[prvaKoraka];
            provjeriFakturiranjeDBF(conn_, k, parametri);
            // The stop is asked for outside the try block, so it passes through unchanged and does
            // not get a step's title put in front of it as a failed statement does.
            for (qsizetype n = 0; n < k.sql.size(); ++n) {
                tijek.Provjeri();
                const QString sql = naredbaKorakaDBF(k.sql[n], p.Ugostitelji);
                try {
                    IzvrsiSParametrima(conn_, prosiriUvozDBF(sql), parametri);
                } catch (const std::exception& e) {
                    throw std::runtime_error(
                        QStringLiteral("%1%2")
                            .arg(k.prefiksi.value(static_cast<int>(n), k.naslov + QStringLiteral(" - ")),
                                 QString::fromUtf8(e.what()))
                            .toStdString());
                }
                // Spreads the group's rows over its statements: 100 rows and 3 statements reach
                // 33, 66 and 100, reported as 33, 33 and 34. Taking the difference from the
                // rounded position, not a rounded share, makes the parts add up to the total. The
                // product is formed in 64 bits so that it cannot overflow.
                const int sada = naredbiKoraka > 0 ? static_cast<int>(static_cast<qint64>(redova) *
                                                                      (naredbiPrije + n + 1) / naredbiKoraka)
                                                   : redova;
                tijek.Napredak(sada - redovaGotovo);
                redovaGotovo = sada;
            }
            // A step the catering edition carries on with its own statements is one line.
            if (i + 1 == odabrani.size() || odabrani[i + 1].naslov != k.naslov)
                tijek.NaKrajRetka(QStringLiteral(" .. OK"));
        }
        // Runs after the last step, when uvoz_nova_zaglavlja holds the new headers of every kind,
        // and still inside the transaction, so a failure here undoes the import and no header is
        // left without its number. `sada` is the time taken before the transaction; the int of the
        // same name in the loop is out of scope here.
        if (fiskalnoBrojenje)
            DodijeliFiskalneBrojeve(conn_, p.RadnaOrganizacijaID, sada);
    });
    memo(QStringLiteral("Uvoz podataka je završen u ") +
         QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace goods::nabava
