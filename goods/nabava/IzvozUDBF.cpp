/*
 * Writes units, classifiers, VAT rates, goods, price lists and charge documents from the database
 * into the DBF tables of an older program, in a folder the caller names. Izvezi runs the sections
 * the caller picked in a fixed order: each reads its rows through redoviIzvoza as texts, shapes
 * them to the older program's codes and column widths, and hands them to the DBF functions. The
 * order matters because the price list looks its unit and goods codes up in SKL.DBF and ROB.DBF,
 * which earlier sections may just have filled. Documents of a period replace those already in the
 * tables for the same dates, while units, classifiers and VAT codes are added only where their
 * code is missing. SljedeciOdDatuma reads the exported headers back to propose where the next
 * period starts.
 */
#include "goods/nabava/IzvozUDBF.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"

#include "goods/nabava/DatotekaDBF.h"
#include "goods/nabava/TablicaDBF.h"
#include "goods/nabava/UvozDatoteka.h"
#include "platform/ado/TADOQuery.h"

#include <QFile>
#include <QHash>
#include <QVariantMap>
#include <stdexcept>

namespace goods::nabava {

namespace {

// These lists give name, type, length and decimals of each column. The rows built in Izvezi are
// plain positional lists, so a column that is added or moved here needs the same change in the
// matching row. The widths also appear as literals in the kodDBF and nazivDBF calls: SKL_X is 2
// wide and its codes are made with width 2.
const QList<PoljeDBF> kSKL{
    {"SKL_X", 'C', 2, 0}, {"NAZIV", 'C', 30, 0}, {"OZNAKA", 'C', 2, 0}, {"NAZ", 'C', 10, 0}};
const QList<PoljeDBF> kKLS{{"KLS_X", 'C', 6, 0}, {"NAZIV", 'C', 30, 0}, {"MALOPROD", 'L', 1, 0}};
const QList<PoljeDBF> kPOR{
    {"POR_X", 'C', 2, 0}, {"OZNAKA", 'C', 2, 0}, {"NAZIV", 'C', 30, 0}, {"STOPA", 'N', 6, 2}};
const QList<PoljeDBF> kROB{{"ROB_X", 'C', 5, 0},  {"NAZIV", 'C', 40, 0},   {"OZNAKA", 'C', 20, 0},
                           {"JM", 'C', 5, 0},     {"BAR_KOD", 'C', 13, 0}, {"KLS_X", 'C', 6, 0},
                           {"POR_X", 'C', 2, 0},  {"LNEMINUS", 'L', 1, 0}, {"AMBALAZA", 'L', 1, 0},
                           {"CIJENA", 'N', 12, 2}};
// DATUM is a character column, filled with a yyyyMMdd text such as 20240331.
const QList<PoljeDBF> kCJE{{"SKL_X", 'C', 2, 0},    {"ROB_X", 'C', 5, 0},   {"DATUM", 'C', 8, 0},
                           {"NAB_BOD", 'N', 12, 2}, {"BODOVA", 'N', 12, 2}, {"VNB_X", 'C', 2, 0}};
// The last three columns hold the document date split into year, month and day. SljedeciOdDatuma
// and the period test in Izvezi join them again.
const QList<PoljeDBF> kTEZ{{"SKL_X", 'C', 2, 0}, {"DOK_X", 'C', 2, 0}, {"BRDOK", 'C', 4, 0},
                           {"GGDOK", 'C', 4, 0}, {"MMDOK", 'C', 2, 0}, {"DDDOK", 'C', 2, 0}};
// It starts with all the columns of kTEZ, which lets one period test serve both tables. As kTES is
// built from kTEZ at start-up, kTEZ must stay above it.
const QList<PoljeDBF> kTES =
    kTEZ + QList<PoljeDBF>{{"STAVKA", 'C', 3, 0},  {"ROB_X", 'C', 5, 0},  {"KOLICINA", 'N', 12, 3},
                           {"CIJENA", 'N', 12, 2}, {"IZNOS", 'N', 12, 2}, {"POR_X", 'C', 2, 0}};

// A code of this system as the older program writes it: the number right-aligned in `sirina`.
QString kodDBF(const QString& oznaka, int sirina) {
    // Going through a number drops leading zeros: "007" in width 5 becomes four blanks and "7". A
    // text that is not a number is only trimmed and aligned. rightJustified pads but does not cut
    // here, so "12345" in width 4 stays five characters long. Callers that compare codes trim the
    // result first.
    bool ok = false;
    const qlonglong n = oznaka.trimmed().toLongLong(&ok);
    return (ok ? QString::number(n) : oznaka.trimmed()).rightJustified(sirina, QLatin1Char(' '));
}

// Runs one SELECT and returns its rows as texts, in the order of the selected columns, which
// callers address by index. Changing a column list therefore means changing the r[n] uses that
// follow it.
QList<QStringList> redoviIzvoza(ado::TADOConnection& conn, const QString& sql, const QVariantMap& v) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvoz"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // The values go in by name, and a name the statement does not use is passed over. This lets
    // Izvezi give the same map to queries that need only some of the parameters, or none.
    for (auto i = v.begin(); i != v.end(); ++i)
        if (ado::TParameter* p = q.Parameters.FindParam(i.key()))
            p->SetValue(i.value());
    q.Open();
    QList<QStringList> r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList red;
        for (int i = 0; i < q.FieldCount(); ++i)
            red << q.Fields(i).AsString();
        r << red;
    }
    return r;
}

// The texts of one column of an existing table (none when the file is missing).
QSet<QString> stupacIzvoza(const QString& putanja, const QString& ime) {
    QSet<QString> s;
    if (!QFile::exists(putanja))
        return s;
    const TablicaDatoteke t = CitajDBF(putanja);
    // The column is looked up once, and a table without it gives an empty set, just as a missing
    // file does. Values are trimmed because the codes are stored padded; lookups must use trimmed
    // codes too.
    const int i = t.Stupac(ime);
    for (const QStringList& r : t.Redovi)
        if (i >= 0)
            s.insert(r[i].trimmed());
    return s;
}

// A name as a table of the older program holds it: cut to its column, without the blanks.
QString nazivDBF(const QString& naziv, int sirina) {
    // The cut comes before the trim, so blanks that end up at the cut edge go as well. Database
    // names and DBF names pass through the same steps, which is what makes them comparable.
    return naziv.left(sirina).trimmed();
}

// The codes of an existing table by their names (NAZIV), each code right-aligned in `sirina`;
// the first row of a name counts.
QHash<QString, QString> kodoviPoNazivu(const QString& putanja, const char* stupac, int sirinaNaziva) {
    QHash<QString, QString> k;
    if (!QFile::exists(putanja))
        return k;
    const TablicaDatoteke t = CitajDBF(putanja);
    const int kod = t.Stupac(QLatin1String(stupac)), naziv = t.Stupac(QStringLiteral("NAZIV"));
    if (kod < 0 || naziv < 0)
        return k;
    // Unit codes are 2 wide and any other column asked for gets 5, the width of ROB_X. A call for
    // a further column would need its own width here.
    const int sirina = QLatin1String(stupac) == QLatin1String("SKL_X") ? 2 : 5;
    for (const QStringList& r : t.Redovi)
        if (!k.contains(nazivDBF(r[naziv], sirinaNaziva)))
            k.insert(nazivDBF(r[naziv], sirinaNaziva), kodDBF(r[kod], sirina));
    return k;
}

QString brojIliNulaDBF(const QString& t) {
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The older program's VAT code of a tax (alias `z`) as SQL: the code where it is a number, else
// the tax's latest rate in percent as a whole number (that program's codes are the rates); null
// for a tax of another code without a rate.
QString porezDBF(const QString& z, const QString& brojcana) {
    // With the alias z, a tax coded "25" gives 25 directly, while one coded "PDV" whose newest
    // rate is 25.00 gives 25 from the subquery. `brojcana` is the whole operator with its pattern,
    // not just a pattern, and is placed right after the column.
    return QStringLiteral(
               "CASE WHEN %1.Oznaka %2 THEN trim(%1.Oznaka) ELSE (SELECT round(s.Stopa)::text FROM "
               "PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = %1.ID ORDER BY s.OdDatuma "
               "DESC LIMIT 1) END")
        .arg(z, brojcana);
}

} // namespace

// Proposes the first day of the next export and returns the last exported day through `zadnji`,
// which stays an invalid date when there is none. With 2024, 03 and 31 as the newest parts,
// `zadnji` is 31 March 2024 and the result 1 April 2024. Without a usable date the result is the
// first day of the month of `danas`.
QDate IzvozUDBF::SljedeciOdDatuma(const QString& mapa, const QDate& danas, QDate& zadnji) {
    zadnji = {};
    const QString putanja = TablicaDBF::Putanja(mapa, QStringLiteral("TEZ.DBF"));
    // The dates are compared as texts: year, month and day in fixed widths sort the same way as
    // the dates themselves. Only rows with document code 15 count.
    QString najveci;
    if (QFile::exists(putanja)) {
        const TablicaDatoteke t = CitajDBF(putanja);
        for (const QStringList& r : t.Redovi)
            if (r[t.Stupac(QStringLiteral("DOK_X"))].trimmed() == QLatin1String("15"))
                najveci = std::max(najveci, r[t.Stupac(QStringLiteral("GGDOK"))].trimmed() +
                                                r[t.Stupac(QStringLiteral("MMDOK"))].trimmed() +
                                                r[t.Stupac(QStringLiteral("DDDOK"))].trimmed());
    }
    zadnji = QDate::fromString(najveci, QStringLiteral("yyyyMMdd"));
    return zadnji.isValid() ? zadnji.addDays(1) : QDate(danas.year(), danas.month(), 1);
}

// Runs the chosen sections one after another. `faza` is told of each step, and `pitaj` is asked
// only when charge documents have codes that are not numbers; both are called without a test, so
// they must be set. Obavijest, in contrast, is tested before each call. There is no rollback
// across the tables: an exception from a later section does not undo what earlier ones wrote.
void IzvozUDBF::Izvezi(const PostavkeIzvozaDBF& p, const std::function<bool(const QString&)>& pitaj,
                       const std::function<void(const QString&)>& faza) {
    const auto dat = [&](const char* ime) { return TablicaDBF::Putanja(p.Mapa, QLatin1String(ime)); };
    const QVariantMap v{{QStringLiteral("ro"), p.RadnaOrganizacijaID},
                        {QStringLiteral("od"), p.OdDatuma},
                        {QStringLiteral("do"), p.DoDatuma}};
    // Accepts digits with optional blanks around them: " 12 " passes, while "12A", "-3" and an
    // empty code do not. The queries that sort by CAST(... AS bigint) rely on this condition,
    // since the cast fails on other texts.
    const QString brojcana = QStringLiteral("~ '^\\s*[0-9]+\\s*$'");
    // A unit whose flag is null is exported like one with 0. The condition names the alias pj, so
    // each query that uses it must join the units under that alias.
    const QString neIzvozi = QStringLiteral("COALESCE(pj.NeIzvoziDokumenteZaduzenjaUDBF, 0) = 0");
    faza(QStringLiteral("Otvaranje konekcije na DBF ..."));
    if (p.Dijelovi.contains(QStringLiteral("Poslovne jedinice"))) {
        faza(QStringLiteral("Obrada poslovnih jedinica ..."));
        QSet<QString> postoje = stupacIzvoza(dat("SKL.DBF"), QStringLiteral("SKL_X"));
        QList<QStringList> novi;
        for (const QStringList& r : redoviIzvoza(
                 conn_,
                 QStringLiteral("SELECT pj.Oznaka, pj.Naziv FROM FakturiranjePoslovneJedinice pj WHERE "
                                "pj.RadnaOrganizacijaID = CAST(:ro AS uuid) AND pj.Oznaka %1 AND %2 ORDER BY "
                                "CAST(pj.Oznaka AS bigint)")
                     .arg(brojcana, neIzvozi),
                 v)) {
            // Codes are compared in their DBF form without blanks. Units "7" and "07" both become
            // "7", so the second is skipped, whether the first came from the file or from this
            // run.
            if (postoje.contains(kodDBF(r[0], 2).trimmed()))
                continue;
            postoje.insert(kodDBF(r[0], 2).trimmed());
            // The unit's kind is read from the start of its name, in capitals only. A unit
            // "PRODAVAONICA 3" with code 7 gets "MP 7" in NAZ; other units get an empty NAZ.
            const bool mp = r[1].startsWith(QLatin1String("MALOPRODAJA")) ||
                            r[1].startsWith(QLatin1String("PRODAVAONICA"));
            novi << QStringList{kodDBF(r[0], 2), r[1], QStringLiteral("MP"),
                                mp ? QStringLiteral("MP ") + r[0].trimmed() : QString()};
        }
        DodajUDBF(dat("SKL.DBF"), kSKL, novi);
    }
    if (p.Dijelovi.contains(QStringLiteral("Klasifikatori"))) {
        faza(QStringLiteral("Obrada klasifikatora ..."));
        QSet<QString> postoje = stupacIzvoza(dat("KLS.DBF"), QStringLiteral("KLS_X"));
        QList<QStringList> novi;
        // Classifier codes are free texts here: they need not be numbers, are not right-aligned,
        // and are trimmed only for the comparison. ROB.DBF stores the same text in its KLS_X, so
        // both places must keep writing it alike.
        for (const QStringList& r :
             redoviIzvoza(conn_,
                          QStringLiteral("SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori WHERE "
                                         "COALESCE(Oznaka, '') <> '' ORDER BY Oznaka"),
                          v))
            if (!postoje.contains(r[0].trimmed())) {
                postoje.insert(r[0].trimmed());
                novi << QStringList{r[0], r[1], QStringLiteral("T")};
            }
        DodajUDBF(dat("KLS.DBF"), kKLS, novi);
    }
    if (p.Dijelovi.contains(QStringLiteral("Porezi"))) {
        faza(QStringLiteral("Obrada PDV-a ..."));
        QSet<QString> postoje = stupacIzvoza(dat("POR.DBF"), QStringLiteral("POR_X"));
        QList<QStringList> novi;
        // Taxes without a number code share a code when their rounded rates are equal. Two such
        // taxes at 25 percent both become "25", and only the first by Oznaka is written. A tax
        // with a numeric code but no rate row is still exported, with 0 in STOPA.
        for (const QStringList& r : redoviIzvoza(
                 conn_,
                 QStringLiteral("SELECT %1, z.Naziv, (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s "
                                "WHERE s.ZaglavljeID = z.ID ORDER BY s.OdDatuma DESC LIMIT 1)::text FROM "
                                "PoreziNaDodanuVrijednostZaglavlja z WHERE %1 IS NOT NULL ORDER BY z.Oznaka")
                     .arg(porezDBF(QStringLiteral("z"), brojcana)),
                 v))
            if (!postoje.contains(kodDBF(r[0], 2).trimmed())) {
                postoje.insert(kodDBF(r[0], 2).trimmed());
                novi << QStringList{kodDBF(r[0], 2), r[0].trimmed(), r[1], brojIliNulaDBF(r[2])};
            }
        DodajUDBF(dat("POR.DBF"), kPOR, novi);
    }
    if (p.Dijelovi.contains(QStringLiteral("Roba/usluge"))) {
        faza(QStringLiteral("Obrada robe ..."));
        faza(QStringLiteral("Dohvat robe ..."));
        QList<QStringList> novi;
        // Goods need a numeric code and a classifier with a code, as the inner join drops the
        // rest; unit of measure and tax may be missing. The final arg applies only to the last
        // literal, because the tax expression before it has already had its own placeholders
        // filled. LNEMINUS is the reverse of the database flag: 1 there gives F. AMBALAZA is T for
        // a positive deposit, and a EUR amount of 0 counts as given, so the other amount is looked
        // at only when the EUR one is null.
        for (const QStringList& r : redoviIzvoza(
                 conn_,
                 QStringLiteral(
                     "SELECT r.Oznaka, r.Naziv, COALESCE(r.KataloskaOznaka, ''), COALESCE(j.Naziv, ''), "
                     "COALESCE(r.BarCode, ''), k.Oznaka, COALESCE(") +
                     porezDBF(QStringLiteral("t"), brojcana) +
                     QStringLiteral(
                         ", ''), COALESCE(r.DozvoljeniOdlazakUMinus, "
                         "0), CASE WHEN COALESCE(r.AmbalazaIznosPovratneNaknadeEUR, "
                         "r.AmbalazaIznosPovratneNaknade, 0) > 0 "
                         "THEN 1 ELSE 0 END, COALESCE(r.CijenaEuro, 0)::text FROM FakturiranjeRoba r JOIN "
                         "FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID AND COALESCE(k.Oznaka, '') "
                         "<> "
                         "'' LEFT "
                         "JOIN FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID LEFT JOIN "
                         "PoreziNaDodanuVrijednostZaglavlja t ON t.ID = r.PorezNaDodanuVrijednostID WHERE "
                         "r.Oznaka %1 "
                         "ORDER BY CAST(r.Oznaka AS bigint)")
                         .arg(brojcana),
                 v))
            novi << QStringList{kodDBF(r[0], 5),
                                r[1],
                                r[2],
                                r[3],
                                r[4],
                                r[5],
                                r[6].isEmpty() ? QString() : kodDBF(r[6], 2),
                                r[7] == QLatin1String("1") ? QStringLiteral("F") : QStringLiteral("T"),
                                r[8] == QLatin1String("1") ? QStringLiteral("T") : QStringLiteral("F"),
                                r[9]};
        faza(QStringLiteral("Izvoz robe u DBF ..."));
        DodajUDBF(dat("ROB.DBF"), kROB, novi);
    }
    if (p.Dijelovi.contains(QStringLiteral("Cjenik"))) {
        faza(QStringLiteral("Obrada robe i prodajnog cjenika ..."));
        // The valid lists of the home currency of "Do datuma" only: the kuna and the euro lists of a
        // unit are not one price list.
        const QString uValuti =
            QStringLiteral("z.ValutaID IS NOT DISTINCT FROM CAST(NULLIF(:valuta, '') AS uuid)");
        // The copy adds :valuta for the two price list queries alone. An empty currency ID turns
        // into NULL, and IS NOT DISTINCT FROM then matches the lists without a currency, where a
        // plain equals sign would match none.
        QVariantMap cjenik = v;
        cjenik.insert(QStringLiteral("valuta"),
                      funkcije::IDDomaceValute(conn_, QDateTime(p.DoDatuma, QTime(0, 0))));
        // Only asks whether such goods exist, hence LIMIT 1. The message does not stop the export;
        // the main query below leaves those goods out by its own condition on r.Oznaka.
        if (!redoviIzvoza(
                 conn_,
                 QStringLiteral(
                     "SELECT 1 FROM FakturiranjeProdajniCjenikStavke s JOIN "
                     "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                     "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID JOIN "
                     "FakturiranjeRoba r ON r.ID = s.RobaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS "
                     "uuid) AND z.Vazeci = 1 AND %2 AND COALESCE(r.Oznaka, '') = '' AND "
                     "COALESCE(pj.Oznaka, '') <> '' AND %1 LIMIT 1")
                     .arg(neIzvozi, uValuti),
                 cjenik)
                 .isEmpty() &&
            Obavijest)
            Obavijest(QStringLiteral("Postoji roba koja nema oznaku."));
        // The predicate accepts each row, so the price table is rebuilt as a whole on each run
        // instead of growing.
        ObrisiIzDBF(dat("CJE.DBF"), [](const auto&) { return true; });
        // A line names its unit and its goods by the codes the older program has under their
        // names (as written, cut to the column); a unit it lacks is added to SKL first. A line
        // that cannot be written is told and left out, and the export goes on.
        QHash<QString, QString> jedinice = kodoviPoNazivu(dat("SKL.DBF"), "SKL_X", 30),
                                robe = kodoviPoNazivu(dat("ROB.DBF"), "ROB_X", 40);
        // Taken once before the loop, so the lines of one run share a single date. It is the day
        // of the export, not a date of the chosen period.
        const QString danas = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        QList<QStringList> novi;
        for (
            const QStringList& r : redoviIzvoza(
                conn_,
                QStringLiteral(
                    "SELECT pj.Oznaka, COALESCE(pj.Naziv, ''), r.Naziv, COALESCE(s.NabavnaCijena, 0)::text, "
                    "COALESCE(s.CijenaSPDV, 0)::text FROM FakturiranjeProdajniCjenikStavke s JOIN "
                    "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                    "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID JOIN FakturiranjeRoba r "
                    "ON r.ID = s.RobaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Vazeci = 1 AND "
                    "%2 AND COALESCE(r.Oznaka, '') <> '' AND COALESCE(pj.Oznaka, '') <> '' AND %1 ORDER BY "
                    "r.Naziv, s.RedniBroj")
                    .arg(neIzvozi, uValuti),
                cjenik)) {
            // The try surrounds one line only, which is what lets the loop go on to the next after
            // a failure.
            try {
                // Stays empty for a unit without a name, and the line is then checked with an
                // empty SKL_X.
                QString skl;
                if (!r[1].trimmed().isEmpty()) {
                    const QString naziv = nazivDBF(r[1], 30);
                    if (!jedinice.contains(naziv)) {
                        DodajUDBF(dat("SKL.DBF"), kSKL, {{kodDBF(r[0], 2), r[1], QString(), QString()}});
                        // Without this entry, the next line of the same unit would add the unit to
                        // SKL.DBF again.
                        jedinice.insert(naziv, kodDBF(r[0], 2));
                    }
                    skl = jedinice.value(naziv);
                }
                // A name of 45 characters is looked up by its first 40, since that is all the
                // older table can hold. Goods whose names agree in those 40 characters therefore
                // get the same code, that of the first row in ROB.DBF.
                const QString naziv = nazivDBF(r[2], 40);
                if (!robe.contains(naziv))
                    throw std::runtime_error(
                        QStringLiteral("datoteka ROB.DBF nema robu tog naziva.").toStdString());
                const QStringList red{skl, robe.value(naziv), danas, r[3], r[4], QStringLiteral("0")};
                // Each row is checked by itself, so that a refusal is thrown inside this line's
                // try. DodajUDBF after the loop is outside it, and an exception there would end
                // the export.
                ProvjeriZaDBF(dat("CJE.DBF"), kCJE, {red}, false);
                novi << red;
            } catch (const std::exception& e) {
                // The text thrown above was made with toStdString, which gives UTF-8, so it is
                // read back as UTF-8 to keep its letters.
                if (Obavijest)
                    Obavijest(QStringLiteral("Stavka cjenika robe \"%1\" nije upisana: %2")
                                  .arg(r[2], QString::fromUtf8(e.what())));
            }
        }
        DodajUDBF(dat("CJE.DBF"), kCJE, novi);
    }
    // The charge documents are the last section, so leaving here skips nothing else. A new section
    // has to go above this line.
    if (!p.Dijelovi.contains(QStringLiteral("Knjiženja")))
        return;
    // Charge documents of own products of the period; codes that are not numbers asked about.
    const QString izvor =
        QStringLiteral("FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
                       "z.PoslovnaJedinicaID JOIN "
                       "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE "
                       "z.RadnaOrganizacijaID = CAST(:ro AS uuid) "
                       "AND z.DokumentFakturiranjaID IN (SELECT ProizvodnjaDokumentZaduzenjaID FROM "
                       "FakturiranjePoslovneJedinice "
                       "UNION SELECT ProizvodnjaDokumentZaduzenjaID FROM FakturiranjeDokumenti) AND z.Datum "
                       "BETWEEN CAST(:od AS date) AND CAST(:do AS date) "
                       "AND ") +
        neIzvozi;
    // Lists the codes in the period's documents that are not numbers, grouped by table; an empty
    // result means there is nothing to ask. With `robe` false only units and document kinds are
    // looked at, and with true the goods of the items as well. An entry looks like "   - 12A -
    // [name]", with the name cut to 20 characters.
    const auto neBrojcane = [&](bool robe) {
        QString popis;
        const QList<std::pair<QString, QString>> grupe{
            {QStringLiteral("FakturiranjePoslovneJedinice.Oznaka:"), QStringLiteral("pj.Oznaka, pj.Naziv")},
            {QStringLiteral("FakturiranjeDokumenti.Oznaka:"), QStringLiteral("d.Oznaka, d.Naziv")},
            {QStringLiteral("FakturiranjeRoba.Oznaka:"), QStringLiteral("r.Oznaka, r.Naziv")}};
        for (int g = 0; g < (robe ? 3 : 2); ++g) {
            // section takes the part before the comma, so "pj.Oznaka, pj.Naziv" gives the code
            // column to test. The COALESCE makes a null code count as not a number; without it the
            // test would be null and the row would be missing from the list.
            const QString sql =
                QStringLiteral("SELECT DISTINCT %1 ").arg(grupe[g].second) +
                izvor.left(izvor.indexOf(QLatin1String(" WHERE"))) +
                (g == 2 ? QStringLiteral(
                              " JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON "
                              "r.ID = s.RobaID")
                        : QString()) +
                izvor.mid(izvor.indexOf(QLatin1String(" WHERE"))) +
                QStringLiteral(" AND NOT COALESCE(%1, '') %2 ORDER BY 1")
                    .arg(grupe[g].second.section(',', 0, 0), brojcana);
            const QList<QStringList> r = redoviIzvoza(conn_, sql, v);
            if (r.isEmpty())
                continue;
            popis += grupe[g].first + QLatin1Char('\n');
            for (const QStringList& x : r)
                popis += QStringLiteral("   - ") + x[0] + QStringLiteral(" - [") + x[1].left(20) +
                         QStringLiteral("]\n");
        }
        return popis;
    };
    // Leaves out the rows that neBrojcane lists, so a yes to the question writes the remaining
    // ones. It also keeps the bigint cast in the ORDER BY to codes it can read.
    const QString uvjetBroj = QStringLiteral(" AND pj.Oznaka %1 AND d.Oznaka %1").arg(brojcana);
    // Tells whether a DBF row falls into the exported period, both end days included. For 1 to 31
    // March 2024, a row with 2024, 03 and 15 gives "20240315" and matches. It looks at the date
    // alone, whatever the unit or document code, and a row with blank date parts sorts before any
    // period and is kept.
    const auto uRazdoblju = [&](const std::function<QString(const char*)>& r) {
        const QString d = r("GGDOK").trimmed() + r("MMDOK").trimmed() + r("DDDOK").trimmed();
        return d >= p.OdDatuma.toString(QStringLiteral("yyyyMMdd")) &&
               d <= p.DoDatuma.toString(QStringLiteral("yyyyMMdd"));
    };
    faza(QStringLiteral("Obrada zaglavlja temeljnica ..."));
    faza(QStringLiteral("Provjera oznaka za zaglavlja temeljnica ..."));
    QString popis = neBrojcane(false);
    // pitaj is called only when the list has entries. A no skips the headers but not the items,
    // which are asked about separately below.
    if (popis.isEmpty() ||
        pitaj(
            QStringLiteral("Postoje zaglavlja s oznakama koje se NE MOGU pretvoriti u broj:\n\n") + popis +
            QStringLiteral("\nŽelite nastaviti s upisom zaglavlja čije se oznake MOGU pretvoriti u broj?"))) {
        faza(QStringLiteral("Dohvat zaglavlja temeljnica ..."));
        const QList<QStringList> z = redoviIzvoza(
            conn_,
            QStringLiteral("SELECT pj.Oznaka, d.Oznaka, z.Broj, to_char(z.Datum, 'YYYYMMDD') ") + izvor +
                uvjetBroj + QStringLiteral(" ORDER BY CAST(pj.Oznaka AS bigint), z.Datum, d.Oznaka, z.Broj"),
            v);
        faza(QStringLiteral("Izvoz zaglavlja temeljnica u DBF ..."));
        QList<QStringList> novi;
        for (const QStringList& r : z) {
            const QDate d = QDate::fromString(r[3], QStringLiteral("yyyyMMdd"));
            novi << QStringList{kodDBF(r[0], 2),
                                kodDBF(r[1], 2),
                                kodDBF(r[2], 4),
                                d.toString(QStringLiteral("yyyy")),
                                d.toString(QStringLiteral("MM")),
                                d.toString(QStringLiteral("dd"))};
        }
        // The new rows are checked before the old ones are removed, so an exception here leaves
        // the period's existing headers in place. Removing before adding lets the same period be
        // exported again without doubling its documents.
        ProvjeriZaDBF(dat("TEZ.DBF"), kTEZ, novi);
        ObrisiIzDBF(dat("TEZ.DBF"), uRazdoblju);
        DodajUDBF(dat("TEZ.DBF"), kTEZ, novi);
    }
    faza(QStringLiteral("Obrada stavaka temeljnica ..."));
    // The list is made anew with the goods included, so units and document kinds already shown for
    // the headers appear again.
    popis = neBrojcane(true);
    if (popis.isEmpty() ||
        pitaj(QStringLiteral("Postoje stavke s oznakama koje se NE MOGU pretvoriti u broj:\n\n") + popis +
              QStringLiteral("\nŽelite nastaviti s upisom stavki čije se oznake MOGU pretvoriti u broj?"))) {
        faza(QStringLiteral("Dohvat stavki temeljnica ..."));
        // The inner joins limit the result to items that have goods, the same set neBrojcane(true)
        // examines.
        const QString sIzvor =
            izvor.left(izvor.indexOf(QLatin1String(" WHERE"))) +
            QStringLiteral(" JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba "
                           "r ON r.ID = s.RobaID") +
            izvor.mid(izvor.indexOf(QLatin1String(" WHERE")));
        const QList<QStringList> st = redoviIzvoza(
            conn_,
            QStringLiteral(
                "SELECT pj.Oznaka, d.Oznaka, z.Broj, to_char(z.Datum, 'YYYYMMDD'), r.Oznaka, s.RedniBroj, "
                "COALESCE(s.UlaznaKolicina, 0)::text, COALESCE(s.ProdajnaCijenaSPDVom, 0)::text, "
                "COALESCE(s.ProdajniIznosSPDVom, 0)::text, round(COALESCE(s.PorezNaDodanuVrijednostPosto, "
                "0))::text ") +
                sIzvor + uvjetBroj + QStringLiteral(" AND r.Oznaka %1").arg(brojcana) +
                QStringLiteral(" ORDER BY CAST(pj.Oznaka AS bigint), z.Datum, d.Oznaka, z.Broj, s.RedniBroj"),
            v);
        faza(QStringLiteral("Izvoz stavki temeljnica u DBF ..."));
        QList<QStringList> novi;
        // The query gives the goods code before the item number, but the table wants STAVKA first,
        // hence r[5] ahead of r[4]. POR_X comes from the item's own rate, rounded to a whole
        // number: 25.00 gives "25", and 5.00 gives a blank and "5".
        for (const QStringList& r : st) {
            const QDate d = QDate::fromString(r[3], QStringLiteral("yyyyMMdd"));
            novi << QStringList{kodDBF(r[0], 2),
                                kodDBF(r[1], 2),
                                kodDBF(r[2], 4),
                                d.toString(QStringLiteral("yyyy")),
                                d.toString(QStringLiteral("MM")),
                                d.toString(QStringLiteral("dd")),
                                kodDBF(r[5], 3),
                                kodDBF(r[4], 5),
                                r[6],
                                r[7],
                                r[8],
                                kodDBF(r[9], 2)};
        }
        // The same order as for the headers: check, remove the period, then add.
        ProvjeriZaDBF(dat("TES.DBF"), kTES, novi);
        ObrisiIzDBF(dat("TES.DBF"), uRazdoblju);
        DodajUDBF(dat("TES.DBF"), kTES, novi);
    }
}

// Reads the newest date from the database, not from the DBF tables, over all organisations and
// units. The code must be exactly '15', without blanks. With no such document, max yields a single
// null.
QVariant IzvozUDBF::ZadnjiTeretniDatum(ado::TADOConnection& conn) {
    return framework::Skalar(
        conn, QStringLiteral(
                  "SELECT max(z.Datum) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                  "z.DokumentFakturiranjaID WHERE d.Oznaka = '15'"));
}

} // namespace goods::nabava
