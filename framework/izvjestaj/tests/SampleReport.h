/*
 * Fills a test database with the data a report header shows and writes a report of predictable
 * content. prepareReportDatabase alters the schema, stores the header template and adds one entity
 * with a bank and two accounts. writeSampleReport touches no connection itself: it sends its HTML
 * through the shared Rep functions, with formatCents giving the amounts their text. It never calls
 * RepClose, so finishing the report is left to the caller.
 */
#pragma once

// The sample report of the report tests and benchmarks: a ledger card of N rows written
// through the report writer, with a page break every 50 rows and the sum at the end.

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QString>

namespace reporttest {

// The columns and tables the report header reads, with one business entity and its main
// account; answers the entity's braced ID.
inline QString prepareReportDatabase(ado::TADOConnection& conn, const QString& headerTemplate) {
    // The clerk who sets the header up keeps the settings, the entity and its accounts, and the banks.
    if (testsupport::haveTestCluster())
        for (const char* pravo : {"Postavke", "VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
            testsupport::dajOpcePravo(QString::fromLatin1(pravo));
    // The IF NOT EXISTS clauses let this run again on the same database. Accounts and banks are
    // emptied because the bank below has a fixed ID, which a second insert would duplicate.
    // Entities are not deleted, so each call adds another one and the returned ID tells it apart.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE PostavkeOpce ADD COLUMN IF NOT EXISTS IzvjestajZaglavlje citext;"
        "ALTER TABLE RadneOrganizacije ADD COLUMN IF NOT EXISTS Adresa citext,"
        " ADD COLUMN IF NOT EXISTS Adresa_KucniBroj citext, ADD COLUMN IF NOT EXISTS "
        "Adresa_DodatakKucnomBroju citext,"
        " ADD COLUMN IF NOT EXISTS MaticniBroj citext, ADD COLUMN IF NOT EXISTS Telefon citext,"
        " ADD COLUMN IF NOT EXISTS Telefax citext;"
        "CREATE TABLE IF NOT EXISTS Banke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());"
        "ALTER TABLE Banke ADD COLUMN IF NOT EXISTS Naziv citext;"
        "CREATE TABLE IF NOT EXISTS Racuni (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());"
        "ALTER TABLE Racuni ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,"
        " ADD COLUMN IF NOT EXISTS BankaID uuid, ADD COLUMN IF NOT EXISTS Broj citext,"
        " ADD COLUMN IF NOT EXISTS Glavni kwbit;"
        "DELETE FROM Racuni; DELETE FROM Banke;");
    // A copy is needed because replace changes the string in place. Doubling the quotes keeps the
    // template one SQL literal: it's becomes it''s.
    QString templ = headerTemplate;
    conn.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = '" + templ.replace("'", "''") + "'");
    const QString id =
        conn.ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv, Adresa, Adresa_KucniBroj, "
                "Adresa_DodatakKucnomBroju, Mjesto, EMail, PorezniBroj, MaticniBroj, Telefon) VALUES "
                "('Obrt Čakovec d.o.o.', 'Ulica kralja Zvonimira', '12', 'a', 'Đakovo', "
                "'ured@obrt.hr', '12345678903', '0123456', '031/123-456') RETURNING ID")
            .toString();
    // Both accounts belong to the same entity and bank; only the second is flagged Glavni, so
    // ignoring the flag could pick the wrong number.
    conn.Execute("INSERT INTO Banke (ID, Naziv) VALUES ('6f0c9c7e-1d2a-4a55-9a53-000000000001', "
                 "'Zagrebačka banka d.d.');"
                 "INSERT INTO Racuni (RadnaOrganizacijaID, BankaID, Broj, Glavni) VALUES ('" +
                 id + "', '6f0c9c7e-1d2a-4a55-9a53-000000000001', 'HR1000000000000000001', 0), ('" + id +
                 "', '6f0c9c7e-1d2a-4a55-9a53-000000000001', 'HR1210010051863000160', 1)");
    return "{" + id.toUpper() + "}";
}

// An amount of cents as 1.234,56.
inline QString formatCents(qint64 cents) {
    QString whole = QString::number(cents / 100);
    // Dots go in from the right, so earlier inserts don't shift later positions. For 123456 cents
    // whole is "1234", i is 1 and the result is "1.234,56"; three digits or fewer get no dot.
    // Expects cents of zero or more.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, '.');
    // Padding keeps two decimals: 1205 cents gives "12,05".
    return whole + ',' + QString::number(cents % 100).rightJustified(2, '0');
}

// Writes the sample report of the given number of rows through the writer.
inline void writeSampleReport(int rows, QWidget* form) {
    using namespace framework::izvjestaj;
    RepBegin(rows, false);
    RepAppend("Razdoblje: 01.01.2026 - 31.12.2026");
    RepAppend("<br>Konto: 1200");
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite("<html>");
    RepWrite("<head>");
    RepWrite("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
    RepWrite("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">");
    RepWrite("<title>");
    RepWrite(reportViewerTitle(form));
    RepWrite("</title>");
    RepWrite("</head>");
    RepWrite("<body>");
    RepHeader("Financijsko knjigovodstvo", "Kartica konta");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">");
    RepWrite("<thead style=\"display: table-header-group\">");
    RepWrite("<tr><th class=\"cell\">Rb.</th><th class=\"cell\">Opis</th><th class=\"cell\">Iznos</th></tr>");
    RepWrite("</thead>");
    qint64 sum = 0;
    for (int i = 1; i <= rows; ++i) {
        // When RepStep answers false the loop ends early, but the total and closing tags are still
        // written, and the sum covers just the rows written.
        if (!RepStep())
            break;
        // Widening i first keeps the product out of int, which would overflow past row 17179869.
        const qint64 cents = qint64(i) * 125;
        sum += cents;
        // Rows 51, 101 and so on ask for a new page. Without the i > 1 test row 1 would too, since
        // 0 % 50 is 0.
        RepWrite(i > 1 && (i - 1) % 50 == 0 ? "<tr style=\"page-break-before: always\">" : "<tr>", false);
        RepWrite("<td class=\"cell\">" + QString::number(i) + "</td>", false);
        RepWrite("<td class=\"cell\">Stavka čćžšđ ČĆŽŠĐ " + QString::number(i) + "</td>", false);
        RepWrite("<td class=\"cell\" style=\"text-align: right\">" + formatCents(cents) + "</td></tr>");
    }
    // For 50 rows the sum is 125 * 1275 = 159375 cents, shown as 1.593,75; for no rows it is 0,00.
    RepWrite("<tr><td class=\"cell\" colspan=\"2\"><b>Ukupno:</b></td><td class=\"cell\" style=\"text-align: "
             "right\"><b>" +
             formatCents(sum) + "</b></td></tr>");
    RepWrite("</table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace reporttest
