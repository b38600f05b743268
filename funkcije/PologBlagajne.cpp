/*
 * Reads and saves cash floats, finds the highest receipt number in the till's work tables, and
 * counts or lists the items of an open receipt. Both float routines let one helper choose table,
 * column and key, so a float is read from the same place it was written to. The routines that take
 * a work table's name put it straight into the SQL and therefore check it first with
 * JeNazivTempTablice. Counts fall back to 0 on a database error, whereas saving a float and
 * building the recap show a message.
 */
#include "funkcije/PologBlagajne.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <exception>

namespace funkcije {

namespace {

// Fills the three outputs with the place of the float. They may be partly filled even when the
// result is false, so callers must use them only after true.
bool Polog(const QString& Vrsta, const QString& BlagajnaID, const QString& DokumentID, const QDate& Datum,
           QString& tablica, QString& kolona, QString& kljuc) {
    // The date of the float decides the column, not today's date: 31.12.2022 selects the column
    // without the suffix, 1.1.2023 the EUR one. An invalid date ends up in the first group but is
    // refused by the last line.
    const bool euro = Datum >= QDate(2023, 1, 1);
    if (Vrsta == "FAK") {
        tablica = "FakturiranjeDokumenti";
        kolona = euro ? "ProdajaPologBlagajneEUR" : "ProdajaPologBlagajne";
        kljuc = KljucLiteral(DokumentID);
    } else if (Vrsta == "POS") {
        tablica = "POSBlagajnaBlagajne";
        kolona = euro ? "PologBlagajneEUR" : "PologBlagajne";
        kljuc = KljucLiteral(BlagajnaID);
    } else {
        return false;
    }
    return !kljuc.isEmpty() && Datum.isValid();
}

// A result of 0 can mean no rows or a failed statement; the caller cannot tell them apart.
int Broj(ado::TADOConnection& conn, const QString& sql) {
    try {
        return conn.ExecuteScalar(sql).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// Kitchen and bar split the unsent items without overlap: goods whose NarudzbaProizvodnji is 1
// belong to the kitchen, and goods with any other value or none to the bar. Rows whose RobaID has
// no matching goods drop out of both counts through the inner join.
int ZaSlanje(ado::TADOConnection& conn, const QString& Tablica, int Pozicija, bool kuhinja) {
    if (!JeNazivTempTablice(Tablica))
        return 0;
    return Broj(conn,
                "SELECT COUNT(*) FROM " + Tablica +
                    " t JOIN FakturiranjeRoba r ON r.ID = t.RobaID WHERE "
                    "ISNULL(t.NarudzbaKuhinji, 0) = 0 AND ISNULL(r.NarudzbaProizvodnji, 0) " +
                    (kuhinja ? "= 1" : "<> 1") +
                    (Pozicija >= 0 ? " AND t.Pozicija::text = " + rtl::QuotedStr(QString::number(Pozicija))
                                   : QString()));
}

// Cuts as well as pads, so a long name cannot push the following columns to the right.
QString Sirina(const QString& t, int n) {
    return t.left(n).leftJustified(n, ' ');
}

} // namespace

rtl::Currency RobnoDajPologBlagajne(ado::TADOConnection& conn, const QString& Vrsta,
                                    const QString& BlagajnaID, const QString& DokumentID,
                                    const QDate& Datum) {
    QString tablica, kolona, kljuc;
    if (!Polog(Vrsta, BlagajnaID, DokumentID, Datum, tablica, kolona, kljuc))
        return {};
    try {
        // The amount travels as text straight into Currency and so never passes through a
        // floating-point number. Text that cannot be parsed gives zero.
        return rtl::Currency::parse(
                   conn.ExecuteScalar("SELECT " + kolona + "::text FROM " + tablica + " WHERE ID = " + kljuc)
                       .toString())
            .value_or(rtl::Currency());
    } catch (const std::exception&) {
        return {};
    }
}

bool RobnoSpremiPologBlagajne(ado::TADOConnection& conn, const QString& Vrsta, const QString& BlagajnaID,
                              const QString& DokumentID, const QDate& Datum, rtl::Currency Iznos) {
    QString tablica, kolona, kljuc;
    if (!Polog(Vrsta, BlagajnaID, DokumentID, Datum, tablica, kolona, kljuc))
        return false;
    try {
        // When no row has the key, nothing is updated and the result is false without a message;
        // the message is kept for statements that fail.
        return conn.Execute("UPDATE " + tablica + " SET " + kolona + " = " + Iznos.toSqlString() +
                            " WHERE ID = " + kljuc) > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u funkciji RobnoSpremiPologBlagajne.\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

int DajNajveciBrojPrivremenihTablica(ado::TADOConnection& conn, const QString& Prefiks) {
    int najveci = 0;
    const QStringList tablice = PopisPrekinutihPOSRacuna(conn, Prefiks);
    // The try block encloses the whole loop, so the first failing table ends the search and the
    // highest number found up to then is returned. With 12 and 15 read before the failure, the
    // result is 15.
    try {
        for (const QString& t : tablice) {
            if (!JeNazivTempTablice(t))
                continue;
            const QVariant v = conn.ExecuteScalar("SELECT Broj FROM " + t + " LIMIT 1");
            // An empty table gives a null value and does not take part.
            if (!v.isNull())
                najveci = std::max(najveci, v.toInt());
        }
    } catch (const std::exception&) {
    }
    return najveci;
}

int BrojStavakaZaKuhinju(ado::TADOConnection& conn, const QString& Tablica, int Pozicija) {
    return ZaSlanje(conn, Tablica, Pozicija, true);
}

int BrojStavakaZaSank(ado::TADOConnection& conn, const QString& Tablica, int Pozicija) {
    return ZaSlanje(conn, Tablica, Pozicija, false);
}

int BrojPoslanihStavakaKuhinji(ado::TADOConnection& conn, const QString& Tablica, bool JednaPozicija,
                               int Pozicija) {
    if (!JeNazivTempTablice(Tablica))
        return 0;
    // Here the flag, not the sign of the number, decides whether to filter, and a row without
    // Pozicija counts as position 0.
    return Broj(conn,
                "SELECT COUNT(*) FROM " + Tablica + " WHERE ISNULL(NarudzbaKuhinji, 0) = 1" +
                    (JednaPozicija ? " AND ISNULL(Pozicija, 0) = " + QString::number(Pozicija) : QString()));
}

QString FormirajRekapitulacijuPozicije(ado::TADOConnection& conn, const QString& Tablica, int Pozicija) {
    if (!JeNazivTempTablice(Tablica))
        return {};
    // Quantities are summed by name and unit, so two goods that share both appear as one line. The
    // left join keeps goods without a unit, with an empty unit column.
    const QString sql =
        "SELECT r.Naziv::text AS Naziv, ISNULL(j.Oznaka, '')::text AS Mjera, "
        "ISNULL(SUM(t.IzlaznaKolicina), 0)::text AS Kolicina FROM " +
        Tablica +
        " t JOIN FakturiranjeRoba r ON r.ID = t.RobaID LEFT JOIN FakturiranjeJediniceMjere j ON "
        "j.ID = r.JedinicaMjereID" +
        (Pozicija >= 0 ? " WHERE t.Pozicija = " + QString::number(Pozicija) : QString()) +
        " GROUP BY r.Naziv, j.Oznaka ORDER BY r.Naziv";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    try {
        q.Open();
        if (q.Eof())
            return {};
        QString r = "REKAPITULACIJA POZICIJE " + QString::number(Pozicija) + "\r\n\r\n" +
                    QString::fromUtf8("Naziv robe/usluge              Mjera   Količina\r\n") +
                    QString(47, '-') + "\r\n";
        for (; !q.Eof(); q.Next()) {
            const rtl::Currency kol =
                rtl::Currency::parse(q.FieldByName("Kolicina").AsString()).value_or(rtl::Currency());
            // The widths 30, 5 and 10 with two separating blanks make 47, the length of the dashed
            // line; change them together with the heading. The quantity is padded but not cut, so
            // a very long one widens its line instead of losing digits.
            r += Sirina(q.FieldByName("Naziv").AsString(), 30) + " " +
                 Sirina(q.FieldByName("Mjera").AsString(), 5) + " " +
                 shell::FormatirajIznos2(kol, 3).rightJustified(10, ' ') + "\r\n";
        }
        return r;
    } catch (const std::exception& e) {
        PorukaGreske("Neuspio dohvat stavki za rekapitulaciju pozicija.\r\n\r\n" + TekstGreske(e) +
                     "\r\n\r\n" + sql);
        return {};
    }
}

} // namespace funkcije
