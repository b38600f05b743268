/*
 * Finds ledger items whose links to the URA and IRA tables are missing or repeated, and prints
 * them as an HTML table. The ledger passed in supplies the table names, so one statement builder
 * serves the different ledgers, with the kind of check changing only the last condition.
 * NapisiProvjeruVeza binds the entity and the year, runs the statement and writes the rows in the
 * order the query gives them. The column aliases of the statement are the names by which the
 * report reads its fields, so the two have to change together.
 */
#include "ledger/ProvjeraVezaStavki.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

namespace ledger {

namespace {

// Tells the ledger whose statement leaves out the VAT book of the account, by its prefix.
// UpitProvjereVeza asks twice, for the joins and for the condition on them, and both answers must
// agree or the condition would name a table that is not joined.
bool bezKnjigeKonta(const Knjiga& k) {
    return QString::fromLatin1(k.prefiks) == QLatin1String("Obrtnici");
}

} // namespace

QString NaslovProvjereVeza(VrstaProvjereVeza vrsta) {
    return vrsta == VrstaProvjereVeza::NemajuVezu
               ? QStringLiteral("SVE STAVKE KOJE NEMAJU VEZU NA KNJIGE URA/IRA")
               : QStringLiteral("SVE STAVKE KOJE IMAJU VIŠE OD JEDNE VEZE NA "
                                "KNJIGE URA/IRA");
}

// For the prefix "Obrtnici" and the year 2014 the title begins "Obrtnici knjiženje 2014. - ".
QString NaslovIzvjestajaProvjereVeza(const Knjiga& knjiga, int godina, VrstaProvjereVeza vrsta) {
    return QString::fromLatin1(knjiga.prefiks) + QStringLiteral(" knjiženje ") + QString::number(godina) +
           QStringLiteral(". - ") + NaslovProvjereVeza(vrsta);
}

QString UpitProvjereVeza(const Knjiga& k, VrstaProvjereVeza vrsta) {
    const QString z = k.Tablica("Zaglavlja"), s = k.Tablica("Stavke"), d = k.Tablica("DokumentiKnjizenja"),
                  ura = k.Tablica("URA"), ira = k.Tablica("IRA"), kp = QString::fromLatin1(k.kontniPlan);
    // Voucher, document, description and item are inner joins, since an item without them cannot
    // be judged. Partner and account are left joins, so an item without a partner is still listed.
    QString sql =
        "SELECT " + z + ".Datum, " + z + ".Broj, " + s + ".RedniBroj, " + kp +
        ".Konto, PoslovniPartneri.Naziv1 AS Naziv1PP, " + s + ".Opis, " + s + ".Dugovni, " + s +
        ".Potrazni, " + d +
        ".Naziv AS NazivDokumenta, OpisiDokumenataKnjizenja.Naziv AS "
        "NazivOpisaDokumenta FROM " +
        z + " INNER JOIN " + d + " ON " + d + ".ID = " + z +
        ".DokumentKnjizenjaID INNER JOIN OpisiDokumenataKnjizenja ON OpisiDokumenataKnjizenja.ID = " + d +
        ".OpisDokumentaKnjizenjaID INNER JOIN " + s + " ON " + s + ".ZaglavljeID = " + z +
        ".ID LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = " + s + ".PoslovniPartnerID LEFT JOIN " +
        kp + " ON " + kp + ".ID = " + s + ".KontoID ";
    if (!bezKnjigeKonta(k))
        sql += "LEFT JOIN PorezneKnjige ON PorezneKnjige.ID = " + kp +
               ".KnjigaID LEFT JOIN OpisiPoreznihKnjiga ON OpisiPoreznihKnjiga.ID = "
               "PorezneKnjige.OpisPorezneKnjigeID ";
    sql += "WHERE " + z + ".RadnaOrganizacijaID = CAST(:RO AS uuid) AND " + z +
           ".Godina = :GODINA AND OpisiDokumenataKnjizenja.Naziv IN ('URA', 'IRA', 'BLA') ";
    // This condition also drops items with no account or with an account that has no VAT book,
    // because the left joins give them NULL and NULL IN (...) is not true.
    if (!bezKnjigeKonta(k))
        sql += "AND OpisiPoreznihKnjiga.Naziv IN ('URA', 'IRA', 'BLA') ";
    // The links are tested in subqueries and not joined, so an item with three URA rows appears
    // once in the list and not three times. The two books are counted separately: two rows in URA
    // list the item, one row in each book does not.
    if (vrsta == VrstaProvjereVeza::NemajuVezu)
        sql += "AND NOT EXISTS (SELECT 1 FROM " + ura + " WHERE " + ura + ".StavkaID = " + s +
               ".ID) AND NOT EXISTS (SELECT 1 FROM " + ira + " WHERE " + ira + ".StavkaID = " + s + ".ID) ";
    else
        sql += "AND ((SELECT count(*) FROM " + ura + " WHERE " + ura + ".StavkaID = " + s +
               ".ID) > 1 OR (SELECT count(*) FROM " + ira + " WHERE " + ira + ".StavkaID = " + s +
               ".ID) > 1) ";
    // Item numbers start over in each voucher, so they order the list only within a date and
    // voucher number.
    sql += "ORDER BY " + z + ".Datum, " + z + ".Broj, " + s + ".RedniBroj";
    return sql;
}

int NapisiProvjeruVeza(ado::TADOConnection& conn, const Knjiga& knjiga, const QString& ro, int godina,
                       VrstaProvjereVeza vrsta) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitProvjereVeza(knjiga, vrsta));
    // The braces of a GUID are taken off a copy of the text, so the parameter is bound in the bare
    // form and the caller's string stays as it was.
    q.Parameters.ParamByName("RO").SetValue(QString(ro).remove('{').remove('}'));
    q.Parameters.ParamByName("GODINA").SetValue(godina);
    q.Open();
    const QString naslov = NaslovIzvjestajaProvjereVeza(knjiga, godina, vrsta);
    // The record count is passed before the first row is written, which is why the query is opened
    // first; RepStep below then runs once per row.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    framework::izvjestaj::RepPocetakHTML(naslov);
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepHeader(QStringLiteral("WELMO"), framework::izvjestaj::HtmlTekst(naslov));
    framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" style=\"width: 100%\">"));
    framework::izvjestaj::RepWrite(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
    // The eight headings match the eight cells written per row in order and alignment, so a new
    // column needs an entry here and a cell in the loop.
    const struct {
        const char* naslov;
        bool desno;
    } kolone[] = {{"Datum", false}, {"Dokument", false},         {"Broj", true},    {"R.br.", true},
                  {"Konto", false}, {"Poslovni partner", false}, {"Dugovni", true}, {"Potražni", true}};
    for (const auto& k : kolone)
        framework::izvjestaj::RepWrite(QStringLiteral("<th class=\"okvirTB\" style=\"text-align: ") +
                                       (k.desno ? QStringLiteral("right") : QStringLiteral("left")) +
                                       QStringLiteral("\"><b>") + QString::fromUtf8(k.naslov) +
                                       QStringLiteral("</b></th>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</tr></thead>"));
    int n = 0;
    // The text goes into the cell as it is, so names from the database pass through HtmlTekst
    // before they get here, while dates, numbers and amounts are given directly.
    auto celija = [](const QString& tekst, bool desno) {
        return QStringLiteral("<td class=\"cell\"") +
               (desno ? QStringLiteral(" style=\"text-align: right; white-space: nowrap\"") : QString()) +
               QStringLiteral(">") + tekst + QStringLiteral("</td>");
    };
    // n grows together with Next, so it equals the rows written and is 0 for an empty result,
    // which still gives a complete page with its headings.
    for (; !q.Eof(); q.Next(), ++n) {
        framework::izvjestaj::RepWrite(
            QStringLiteral("<tr>") +
            celija(q.FieldByName("Datum").AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy.")),
                   false) +
            celija(framework::izvjestaj::HtmlTekst(q.FieldByName("NazivDokumenta").AsString()), false) +
            celija(q.FieldByName("Broj").AsString() + QStringLiteral("."), true) +
            celija(q.FieldByName("RedniBroj").AsString() + QStringLiteral("."), true) +
            celija(framework::izvjestaj::HtmlTekst(q.FieldByName("Konto").AsString()), false) +
            celija(framework::izvjestaj::HtmlTekst(q.FieldByName("Naziv1PP").AsString()), false) +
            celija(shell::FormatirajIznos(q.FieldByName("Dugovni").AsCurrency(), 2), true) +
            celija(shell::FormatirajIznos(q.FieldByName("Potrazni").AsCurrency(), 2), true) +
            QStringLiteral("</tr>"));
        framework::izvjestaj::RepStep();
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</table>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    return n;
}

} // namespace ledger
