/*
 * Builds the received-invoice book as one HTML table and supplies the SQL texts and default values
 * around it. A single array of column names drives the select list, the row filter, the reading of
 * each record and the totals, so its order decides which heading an amount lands under. The
 * optional conditions are added to the SQL text first and their parameters are bound later under
 * the same tests. The UpitiKnjigeUlaznihRacuna methods share no state with the book: they return
 * SQL for the caller to run, or read a default from the database.
 */
#include "goods/nabava/KnjigaUlaznihRacunaUDokumentima.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"

#include <array>

namespace goods::nabava {

namespace {

// The amount columns of the incoming invoice, in the order of the book's columns.
const std::array<const char*, 12> kIznosiKnjige{"URUkupniIznos", "URNeoporezivo",    "UROsnovica0",
                                                "UROsnovica22",  "URPretporez22MSO", "URPretporez22NMSO",
                                                "UROsnovica10",  "URPretporez10MSO", "URPretporez10NMSO",
                                                "UROsnovica23",  "URPretporez23MSO", "URPretporez23NMSO"};

// Texts and formatted amounts from the query pass through here before they enter the markup. Dates
// do not need it, since their format yields only digits and dots.
QString kuc(const QString& s) {
    return framework::izvjestaj::HtmlTekst(s);
}

} // namespace

// The count covers document rows only. The header and the totals row are written even when no
// document matches, and the result is then 0 with zero totals.
int IspisiKnjiguUlaznihRacuna(ado::TADOConnection& conn, const UvjetiKnjigeUlaznihRacuna& u) {
    // Both lists come from the same array, so an amount column added there is selected and also
    // counts in the filter. The positions 0 to 11 and the size 12 used further down must then
    // change with it.
    QStringList stupci, barJedan;
    for (const char* s : kIznosiKnjige) {
        stupci << QStringLiteral("ISNULL(z.%1, 0) AS %1").arg(QLatin1String(s));
        // The test is for null and not for zero: a document with twelve nulls is left out, while
        // one with a single stored 0 gets a row of zero amounts.
        barJedan << QStringLiteral("z.%1 IS NOT NULL").arg(QLatin1String(s));
    }
    // The left joins keep a document that has no unit, kind or partner; its cells stay blank. The
    // brackets around the joined OR tests are needed because AND binds tighter: without them a
    // document of another entity or period would pass on any filled amount.
    QString sql =
        QStringLiteral("SELECT pj.Oznaka AS PJ, d.Oznaka AS Dok, z.Datum, z.Broj, pp.Naziv1, z.URBroj, "
                       "z.URDatumDokumenta, z.URValuta, ") +
        stupci.join(QStringLiteral(", ")) +
        QStringLiteral(
            " FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
            "z.PoslovnaJedinicaID LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
            "z.DokumentFakturiranjaID LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
            "WHERE z.RadnaOrganizacijaID = :ro AND z.Datum >= :od AND z.Datum < :do AND (") +
        barJedan.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // An empty ID adds no condition at all, so documents whose column is null are listed too. A
    // given ID leaves those out.
    if (!u.DokumentID.isEmpty())
        sql += QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    if (!u.PoslovnaJedinicaID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    if (!u.PoslovniPartnerID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovniPartnerID = :pp");
    // Documents without a unit come first, and within a unit those without a kind. The unit's code
    // is the first sort key, so its documents stay together.
    sql += QStringLiteral(" ORDER BY pj.Oznaka NULLS FIRST, d.Oznaka NULLS FIRST, z.Datum, z.Broj");
    ado::TADOQuery q(nullptr, QStringLiteral("qPodaci"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ro").SetValue(u.RadnaOrganizacijaID, ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(u.OdDatuma, QTime(0, 0)));
    // The end is the midnight after the last day, compared with "<", so times within that day
    // count. For a range to 31 January the limit is 1 February 00:00, and a document of 31 January
    // 15:30 is included.
    q.Parameters.ParamByName("do").SetValue(QDateTime(u.DoDatuma.addDays(1), QTime(0, 0)));
    // These three tests must match the ones that extended the SQL text, because a parameter exists
    // only where its condition was added.
    if (!u.DokumentID.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(u.DokumentID, ado::ftGuid);
    if (!u.PoslovnaJedinicaID.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(u.PoslovnaJedinicaID, ado::ftGuid);
    if (!u.PoslovniPartnerID.isEmpty())
        q.Parameters.ParamByName("pp").SetValue(u.PoslovniPartnerID, ado::ftGuid);
    q.Open();

    const auto i2 = [](rtl::Currency c) { return kuc(shell::FormatirajIznos(c, 2)); };
    const auto datum = [](const QVariant& v) {
        return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    // The table has 18 columns in two header rows. The second row names the lower line of the
    // cells holding two values: the due date under the invoice date, the zero-rate base under the
    // untaxed part. The rates in the headings differ from the digits in the field names: the
    // fields with 22 stand under 25%, those with 10 under 13% and those with 23 under 5%.
    QString h = QStringLiteral(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead>"
        "<tr><th align=\"left\">PJ</th><th align=\"left\">Dok</th><th align=\"left\">Datum</th><th "
        "align=\"right\">Broj</th><th align=\"left\">Poslovni partner</th><th align=\"right\">Ura "
        "broj</th><th "
        "align=\"left\">Datum</th><th align=\"right\">Ukupan</th><th align=\"right\">Neoporezivo</th><th "
        "align=\"right\">Osnovica</th><th colspan=\"2\">PDV 25%</th><th align=\"right\">Osnovica</th><th "
        "colspan=\"2\">PDV 13%</th><th align=\"right\">Osnovica</th><th colspan=\"2\">PDV 5%</th></tr>"
        "<tr><th></th><th></th><th></th><th></th><th></th><th></th><th align=\"left\">Valuta</th><th "
        "align=\"right\">iznos</th><th align=\"right\">Nula</th><th align=\"right\">25%</th><th "
        "align=\"right\">Može</th><th align=\"right\">Ne može</th><th align=\"right\">13%</th><th "
        "align=\"right\">Može</th><th align=\"right\">Ne može</th><th align=\"right\">5%</th><th "
        "align=\"right\">Može</th><th align=\"right\">Ne može</th></tr></thead>\n");
    std::array<rtl::Currency, 12> zbroj{};
    int redova = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        ++redova;
        std::array<rtl::Currency, 12> v{};
        for (int i = 0; i < 12; ++i) {
            v[i] = q.FieldByName(QLatin1String(kIznosiKnjige[i])).AsCurrency();
            zbroj[i] += v[i];
        }
        // All eight values go into one arg call, which replaces the markers in a single pass. With
        // chained calls a partner name containing "%1" would itself be taken for a marker.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td>%5</td><td "
                            "align=\"right\">%6</td><td>%7<br>%8</td>")
                 .arg(kuc(q.FieldByName("PJ").AsString()), kuc(q.FieldByName("Dok").AsString()),
                      datum(q.FieldByName("Datum").Value()), kuc(q.FieldByName("Broj").AsString()),
                      kuc(q.FieldByName("Naziv1").AsString()), kuc(q.FieldByName("URBroj").AsString()),
                      datum(q.FieldByName("URDatumDokumenta").Value()),
                      datum(q.FieldByName("URValuta").Value()));
        h += QStringLiteral("<td align=\"right\">%1</td><td align=\"right\">%2<br>%3</td>")
                 .arg(i2(v[0]), i2(v[1]), i2(v[2]));
        // From position 3 the amounts run in threes: base, deductible VAT, non-deductible VAT. The
        // loop visits 3, 6 and 9, one group for each rate.
        for (int s = 3; s < 12; s += 3)
            h += QStringLiteral(
                     "<td align=\"right\">%1<br></td><td align=\"right\">%2</td><td align=\"right\">%3</td>")
                     .arg(i2(v[s]), i2(v[s + 1]), i2(v[s + 2]));
        h += QStringLiteral("</tr>\n");
    }
    // The label spans six columns and an empty cell stands under the dates, so the sums start in
    // the eighth column like the amounts above them.
    h += QStringLiteral("<tr><td class=\"sum\" colspan=\"6\"><b>Ukupno:</b></td><td class=\"sum\"></td><td "
                        "class=\"sum\" align=\"right\" nowrap>%1</td><td class=\"sum\" align=\"right\" "
                        "nowrap>%2<br>%3</td>")
             .arg(i2(zbroj[0]), i2(zbroj[1]), i2(zbroj[2]));
    for (int s = 3; s < 12; s += 3)
        h += QStringLiteral(
                 "<td class=\"sum\" align=\"right\" nowrap>%1<br></td><td class=\"sum\" align=\"right\" "
                 "nowrap>%2</td><td class=\"sum\" align=\"right\" nowrap>%3</td>")
                 .arg(i2(zbroj[s]), i2(zbroj[s + 1]), i2(zbroj[s + 2]));
    h += QStringLiteral("</tr></table>\n");
    // The table is written in one call at the end, so an exception while the rows are read leaves
    // no half table in the report.
    framework::izvjestaj::RepWrite(h);
    return redova;
}

// The casts give the null columns the uuid type; a bare NULL would carry no type for the IDs
// chosen later.
QString UpitiKnjigeUlaznihRacuna::SqlParametara() {
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS DokumentID, CAST(NULL AS uuid) AS "
                          "PoslovnaJedinicaID, CAST(NULL AS uuid) AS PoslovniPartnerID");
}

// The inner join uses no column of the class but drops kinds whose class does not exist. The flags
// Ulazni and Izlazni are returned and not filtered on.
QString UpitiKnjigeUlaznihRacuna::SqlDokumenata() {
    return QStringLiteral(
        "SELECT   FakturiranjeDokumenti.ID,   FakturiranjeDokumenti.Naziv,   "
        "FakturiranjeDokumenti.Ulazni,   FakturiranjeDokumenti.Izlazni FROM   FakturiranjeDokumenti   "
        "INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
        "FakturiranjeKlaseDokumenata.ID ORDER BY   FakturiranjeDokumenti.Naziv ");
}

QString UpitiKnjigeUlaznihRacuna::SqlJedinica() {
    return QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

QString UpitiKnjigeUlaznihRacuna::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
}

// Each end falls back on its own, and `danas` supplies only the year. With a stored start of 1
// March 2024, no stored end and a `danas` in 2025, the result is 1 March 2024 to 31 December 2025.
std::pair<QDate, QDate> UpitiKnjigeUlaznihRacuna::Razdoblje(ado::TADOConnection& conn, const QDate& danas) {
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM SkladisnoPostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    p.Open();
    QDate od(danas.year(), 1, 1), doD(danas.year(), 12, 31);
    // The test for an empty result comes first, so no field is read when the user has no settings
    // row.
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeOdDatuma").IsNull())
        od = p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeDoDatuma").IsNull())
        doD = p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    return {od, doD};
}

// Uses the same rule as GodisnjaInicijalizacija, so both propose the same unit for an entity.
QVariant UpitiKnjigeUlaznihRacuna::ZadanaJedinica(ado::TADOConnection& conn,
                                                  const QString& RadnaOrganizacijaID) {
    return GodisnjaInicijalizacija::ZadanaJedinica(conn, RadnaOrganizacijaID);
}

} // namespace goods::nabava
