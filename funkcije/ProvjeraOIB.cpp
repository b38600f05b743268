/*
 * Checks the form and control digit of an OIB without the database, and looks up who else carries
 * the number. An empty text from GreskeOIB means a valid number, and ProvjeriOIB turns that into
 * its answer and message. The lookups come in pairs, a Dohvati function that lists the matches as
 * text and a Postoji function that answers whether there is one. They build their SQL here and
 * hand it to linije or postoji, which run it and turn a database error into a message. The lookups
 * don't check the number's form themselves.
 */
#include "funkcije/ProvjeraOIB.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

namespace funkcije {

namespace {

// Lines built from the rows of a query; on an error the routine's sentence and the
// database's message are shown and the lines gathered so far are answered.
QString linije(ado::TADOConnection& conn, const QString& sql, const QString& greska,
               const std::function<QString(const ado::TADOQuery&)>& linija) {
    // Declared outside the try, so the lines added before a failure outlive the catch and are
    // returned.
    QString rezultat;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rezultat += linija(q) + kCRLF;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(greska + kCRLF + e.message());
    }
    return rezultat;
}

// Expects a query that yields a single count. The false after an error reads the same as no match,
// so only the message tells the two apart.
bool postoji(ado::TADOConnection& conn, const QString& sql, const QString& greska) {
    try {
        return conn.ExecuteScalar(sql).toLongLong() > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(greska + kCRLF + e.message());
        return false;
    }
}

// Gives a condition to append after an existing WHERE condition, hence the leading AND, or nothing
// when no record is to be left out. The column name goes in as it stands, so a joined query has to
// pass it qualified, as with d.ID.
QString bezIzuzetog(const QString& stupac, const QString& izuzetiID) {
    if (izuzetiID.isEmpty())
        return {};
    return " AND " + stupac + " IS DISTINCT FROM " + GuidLiteral(izuzetiID);
}

QString polje(const ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(ime).AsString();
}

} // namespace

// Collects the faults of form first and computes the control digit only when there are none, so
// one call reports either the form or the digit, never both.
QString GreskeOIB(const QString& OIB) {
    QString greske;
    if (OIB.length() != 11)
        greske += "- OIB mora imati niz od 11 brojeva." + kCRLF;
    if (!shell::SadrziSamoZnakove(OIB, "1234567890"))
        greske += "- OIB mora sadržavati samo brojeve." + kCRLF;
    // The code below indexes characters 0 to 10 and counts on digits there, so text of another
    // length or with other characters must not get past this return.
    if (!greske.isEmpty())
        return greske;
    // The running value starts at 10 and stays within 1 to 10. For 12345678903 it goes 2, 8, 2, 1,
    // 1, 3, 9, 3, 4, 8 over the first ten digits, so the control digit is 11 - 8 = 3, equal to the
    // last one.
    int a = 10;
    for (int i = 0; i < 10; ++i) {
        int s = (OIB[i].digitValue() + a) % 10;
        // A remainder of 0 counts as 10. In the example above the seventh step has 7 + 3 = 10,
        // remainder 0, taken as 10, and 20 % 11 gives 9.
        if (s == 0)
            s = 10;
        a = (2 * s) % 11;
    }
    int kontrolna = 11 - a;
    // A running value of 1 gives 10, which doesn't fit in one digit and is written as 0.
    if (kontrolna == 10)
        kontrolna = 0;
    if (kontrolna != OIB[10].digitValue())
        greske += "- Neispravna kontrolna znamenka OIB-a." + kCRLF;
    return greske;
}

bool ProvjeriOIB(const QString& OIB, bool prikaziPoruku) {
    const QString greske = GreskeOIB(OIB);
    if (greske.isEmpty())
        return true;
    if (prikaziPoruku)
        framework::ShowMessage("Neispravan OIB:" + kCRLF + greske + kCRLF +
                               "Upišite ispravan OIB ili ga uklonite.");
    return false;
}

QString DohvatiDjelatnikeZaOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID) {
    return linije(conn,
                  "SELECT Ime, Prezime FROM KadrovskaDjelatnici WHERE OIB = " + shell::QuotedStr(OIB) +
                      bezIzuzetog("ID", izuzetiID) + " ORDER BY Prezime, Ime",
                  "Greška pri traženju djelatnika za OIB.",
                  [](const ado::TADOQuery& q) { return "- " + polje(q, "Ime") + " " + polje(q, "Prezime"); });
}

bool PostojiDjelatnikSOIB(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QString& OIB,
                          const QString& izuzetiID) {
    // The join gives a row for each position, so a person with two positions in the entity counts
    // twice; only more than zero matters. An employee without a position there isn't found.
    return postoji(conn,
                   "SELECT count(*) FROM KadrovskaDjelatnici d JOIN KadrovskaDjelatniciRadnaMjesta m"
                   " ON m.DjelatnikID = d.ID WHERE d.OIB = " +
                       shell::QuotedStr(OIB) + " AND m.RadnaOrganizacijaID = " +
                       GuidLiteral(RadnaOrganizacijaID) + bezIzuzetog("d.ID", izuzetiID),
                   "Greška pri traženju djelatnika po OIB-u.");
}

QString DohvatiRadneOrganizacijeZaOIB(ado::TADOConnection& conn, const QString& OIB,
                                      const QString& izuzetiID) {
    return linije(
        conn,
        "SELECT Naziv, Naziv1, Naziv2 FROM RadneOrganizacije WHERE PorezniBroj = " + shell::QuotedStr(OIB) +
            bezIzuzetog("ID", izuzetiID) + " ORDER BY Naziv",
        "Greška pri traženju radne organizacije za OIB.", [](const ado::TADOQuery& q) {
            return "- " + polje(q, "Naziv") + " - " + polje(q, "Naziv1") + " - " + polje(q, "Naziv2");
        });
}

bool PostojiRadnaOrganizacijaSOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID) {
    return postoji(conn,
                   "SELECT count(*) FROM RadneOrganizacije WHERE PorezniBroj = " + shell::QuotedStr(OIB) +
                       bezIzuzetog("ID", izuzetiID),
                   "Greška pri traženju radne organizacije po OIB-u.");
}

QString DohvatiPoslovnePartnereZaOIB(ado::TADOConnection& conn, const QString& OIB,
                                     const QString& izuzetiID) {
    return linije(conn,
                  "SELECT Naziv1, Naziv2 FROM PoslovniPartneri WHERE PorezniBroj = " + shell::QuotedStr(OIB) +
                      bezIzuzetog("ID", izuzetiID) + " ORDER BY Naziv1, Naziv2",
                  "Greška pri traženju poslovnog partnera za OIB.", [](const ado::TADOQuery& q) {
                      return "- " + polje(q, "Naziv1") + " - " + polje(q, "Naziv2");
                  });
}

bool PostojiPoslovniPartnerSOIB(ado::TADOConnection& conn, const QString& OIB, const QString& izuzetiID) {
    return postoji(conn,
                   "SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj = " + shell::QuotedStr(OIB) +
                       bezIzuzetog("ID", izuzetiID),
                   "Greška pri traženju poslovnog partnera po OIB-u.");
}

} // namespace funkcije
