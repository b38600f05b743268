/*
 * Reads and changes the header and item tables whose names `t_` holds, with the position number
 * joining the two. Header rows carry the lock (Aktivan) and the clerk, item rows the course
 * (Slijed) and the line number (RedniBroj). Apart from the connection and the table names the
 * object keeps nothing, so each question goes to the tables again. The current course belongs to
 * the caller, who passes it in by reference to be changed.
 */
#include "pos/prodaja/PozicijeProdaje.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonSql.h"

namespace pos::prodaja {

bool PozicijeProdaje::OtvorenaPozicija(int pozicija) const {
    return conn_
               .ExecuteScalar("SELECT COUNT(*) FROM " + t_.Zaglavlja +
                              " WHERE Pozicija = " + QString::number(pozicija))
               .toInt() > 0;
}

bool PozicijeProdaje::ZauzmiPoziciju(int pozicija) {
    // A NULL in Aktivan counts as free. The NOT EXISTS part matters when a position has several
    // header rows: one locked row then blocks them all. No changed row means false, so a position
    // without a header cannot be locked either.
    return conn_.Execute("UPDATE " + t_.Zaglavlja +
                         " SET Aktivan = 1 WHERE Pozicija = " + QString::number(pozicija) +
                         " AND ISNULL(Aktivan, 0) = 0 AND NOT EXISTS (SELECT 1 FROM " + t_.Zaglavlja +
                         " WHERE Pozicija = " + QString::number(pozicija) + " AND Aktivan = 1)") > 0;
}

PozicijeProdaje::Vlasnik PozicijeProdaje::VlasnikPozicije(int pozicija) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT FakturiraID, FakturiraIME, (SELECT COUNT(*) FROM " + t_.Stavke +
                  " s WHERE s.Pozicija = z.Pozicija) AS Stavki FROM " + t_.Zaglavlja +
                  " z WHERE z.Pozicija = " + QString::number(pozicija) + " LIMIT 1");
    q.Open();
    Vlasnik v;
    if (q.IsEmpty())
        return v;
    const QString id = q.FieldByName("FakturiraID").AsString();
    // The ID is brought to one form, upper case in a single pair of braces, so "ab-1" and "{ab-1}"
    // both give "{AB-1}". An empty ID stays empty instead of becoming "{}", which keeps it usable
    // as the sign for no clerk.
    v.FakturiraID = id.isEmpty() ? id : "{" + id.toUpper().remove('{').remove('}') + "}";
    v.FakturiraIME = q.FieldByName("FakturiraIME").AsString();
    v.stavki = q.FieldByName("Stavki").AsInteger();
    return v;
}

bool PozicijeProdaje::PreuzmiPoziciju(int pozicija, const QString& djelatnikID) {
    const QString d = KljucIliNull(djelatnikID);
    // Finding the clerk and writing the header are one statement: `d` has a row only for an active
    // clerk, and the update joins to it, so without that row nothing changes. RETURNING gives a
    // row for each changed header, and their count is the answer; it is also 0 when the position
    // has no header.
    return conn_
               .ExecuteScalar("WITH d AS (SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ID = " + d +
                              " AND ISNULL(NijeAktivan, 0) = 0), u AS (UPDATE " + t_.Zaglavlja +
                              " z SET FakturiraID = d.ID, FakturiraIME = d.Ime FROM d WHERE z.Pozicija = " +
                              QString::number(pozicija) + " RETURNING 1) SELECT COUNT(*) FROM u")
               .toInt() > 0;
}

QString PozicijeProdaje::PitanjePreuzimanja(int pozicija, const QString& ime) {
    const QString p = QString::number(pozicija);
    return "Poziciju " + p + " je otvorio/la " + ime + ". " + "\r\n" +
           "Da li želite preuzeti rad na poziciji " + p + "? ";
}

std::optional<int> PozicijeProdaje::SljedeciSlijed(int pozicija, std::optional<int> brMinuta,
                                                   const QDateTime& sada) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ISNULL(Slijed, 0) AS Slijed, InsertTime FROM " + t_.Stavke + " WHERE Pozicija = " +
                  QString::number(pozicija) + " ORDER BY ISNULL(Slijed, 0) DESC, InsertTime DESC LIMIT 1");
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    int slijed = q.FieldByName("Slijed").AsInteger();
    const QDateTime upisano = q.FieldByName("InsertTime").AsDateTime();
    // The comparison is strict. With 15 minutes and an item of course 2 written at 12:00:00, the
    // answer at 12:15:00 is still 2 and after that 3. Without a limit, or when the item has no
    // valid time, the course stays. The cast widens the minutes before they are multiplied into
    // seconds.
    if (brMinuta && upisano.isValid() && sada > upisano.addSecs(qint64(*brMinuta) * 60))
        ++slijed;
    return slijed;
}

bool PozicijeProdaje::UpravljanjeSlijedom(const QString& znak, const QString& stavkaID, int& trenutniSlijed) {
    // The last character gives the direction and the next test checks the rest: "+", "-", "P+" and
    // "P-" pass, while "P", "++" and "P++" are refused.
    const int korak = znak.endsWith('+') ? 1 : znak.endsWith('-') ? -1 : 0;
    if (korak == 0 || (znak.size() == 2 && !znak.startsWith('P')) || znak.size() > 2)
        return false;
    if (znak.startsWith('P')) {
        // At course 1 "P-" changes nothing, yet the result is true, because the sign itself was
        // understood.
        if (trenutniSlijed + korak > 0)
            trenutniSlijed += korak;
        return true;
    }
    if (stavkaID.isEmpty())
        return false;
    // The limit is checked inside the UPDATE, against the value stored at that moment. An item
    // without a course counts as 0, so "+" makes it 1 and "-" matches no row. The result does not
    // tell whether a row was changed.
    conn_.Execute("UPDATE " + t_.Stavke + " SET Slijed = ISNULL(Slijed, 0) + " + QString::number(korak) +
                  " WHERE ID = " + KljucIliNull(stavkaID) + " AND ISNULL(Slijed, 0) + " +
                  QString::number(korak) + " > 0");
    return true;
}

QString PozicijeProdaje::RekapitulacijaSlijeda(int pozicija) const {
    const QString crta = QStringLiteral("----------------------------------------------------");
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ISNULL(Slijed, 0) AS Slijed, SUM(ISNULL(IzlazniIznos, 0)) AS Iznos FROM " +
                  t_.Stavke + (pozicija >= 0 ? " WHERE Pozicija = " + QString::number(pozicija) : QString()) +
                  " GROUP BY ISNULL(Slijed, 0) ORDER BY 1");
    q.Open();
    QString tekst = QStringLiteral("Rekapitulacija slijeda\r\n"
                                   "----------------------------------------------------\r\n");
    long double ukupno = 0;
    for (; !q.Eof(); q.Next()) {
        const long double iznos = q.FieldByName("Iznos").AsFloat();
        // The unrounded amounts are added up, so rounding happens once, on the finished total.
        ukupno += iznos;
        tekst += "\r\nSlijed " + QString::number(q.FieldByName("Slijed").AsInteger()) + ": " +
                 rtl::FormatFloat(u"###,###,###,##0.00", iznos);
    }
    // The total as a plain number rounded to cents (no trailing zeros).
    return tekst + "\r\n" + crta + "\r\n" +
           "Ukupno: " + rtl::FormatFloat(u"0.##", shell::ZaokruziNa(2, ukupno));
}

void PozicijeProdaje::PrebaciNaPoziciju(const QStringList& stavkeIDs, int pozicija) {
    // An empty list would produce "IN ()", which is not valid SQL.
    if (stavkeIDs.isEmpty())
        return;
    QStringList kljucevi;
    for (const QString& id : stavkeIDs)
        kljucevi << KljucIliNull(id);
    // Reading the last number, moving the items and renumbering belong in one transaction, since
    // the numbers written in between are only provisional.
    UTransakciji(conn_, [&] {
        const int zadnji = conn_
                               .ExecuteScalar("SELECT ISNULL(MAX(RedniBroj), 0) FROM " + t_.Stavke +
                                              " WHERE Pozicija = " + QString::number(pozicija))
                               .toInt();
        // All moved items get the same number: if the last line is 4, each becomes 5, and on an
        // empty position each becomes 1. That puts them behind the existing lines until the
        // renumbering below gives every line its own number.
        conn_.Execute("UPDATE " + t_.Stavke + " SET RedniBroj = " + QString::number(zadnji + 1) +
                      ", Pozicija = " + QString::number(pozicija) + " WHERE ID IN (" + kljucevi.join(", ") +
                      ")");
        PrenumerirajRedniBrojTempStavke(conn_, t_, pozicija, true);
        return true;
    });
}

QString PozicijeProdaje::FilterPozicije(int pozicija) {
    return "Pozicija = " + QString::number(pozicija);
}

QString PozicijeProdaje::FilterSlijeda(int pozicija, int slijed) {
    return FilterPozicije(pozicija) + " AND Slijed = " + QString::number(slijed);
}

} // namespace pos::prodaja
