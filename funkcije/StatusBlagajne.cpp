/*
 * Answers questions about tills and cash desks per business unit and day: whether the day is open
 * or closed, whether its bills are, what was sold and what cash was recorded. The functions build
 * their SQL from shared fragments, with the day condition taken from Dan and the status row found
 * through Zakljucena or StatusTablica. A database error is shown and answered with false, zero or
 * an empty text, or ends in Abort; ZakljucajDanPOSBlagajne alone passes it on to the caller.
 */
#include "funkcije/StatusBlagajne.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <exception>

namespace funkcije {

namespace {

// The rows of one day, whether the column holds a date or a moment of it.
QString Dan(const QString& stupac, const QDate& d) {
    // The half-open range takes in the whole day: for 31 March it runs from 31 March up to, but
    // not including, 1 April, so a row stamped 23:59 counts.
    return stupac + " >= " + DatumLiteral(d) + " AND " + stupac + " < " + DatumLiteral(d.addDays(1));
}

// -1: no row; else the value of Zakljucena (NULL as 0).
int Zakljucena(ado::TADOConnection& conn, const QString& tablica, const QString& kljucKolona,
               const QString& pj, const QString& kljuc, const QDate& d) {
    const QString pjL = KljucLiteral(pj), kL = KljucLiteral(kljuc);
    if (pjL.isEmpty() || kL.isEmpty() || !d.isValid())
        return -1;
    const QVariant v = conn.ExecuteScalar("SELECT ISNULL(Zakljucena, 0) AS Zakljucena FROM " + tablica +
                                          " WHERE PoslovnaJedinicaID = " + pjL + " AND " + kljucKolona +
                                          " = " + kL + " AND " + Dan("Datum", d) + " LIMIT 1");
    // ISNULL in the query has already turned an empty Zakljucena into 0, so a null result here can
    // only mean that no row was found.
    return v.isNull() ? -1 : v.toInt();
}

// The status table and condition for exactly one of the document kind and the till.
bool StatusTablica(const QString& pj, const QString& dok, const QString& blag, QString& tablica,
                   QString& uvjet) {
    // Equal emptiness means that both or neither of the two keys were given, and either way the
    // table could not be chosen. The output arguments are written only when the result is true.
    if (KljucLiteral(pj).isEmpty() || dok.isEmpty() == blag.isEmpty())
        return false;
    const QString k = KljucLiteral(dok.isEmpty() ? blag : dok);
    if (k.isEmpty())
        return false;
    tablica = dok.isEmpty() ? "POSBlagajnaStatusiBlagajne" : "FakturiranjeStatusiBlagajne";
    uvjet = "PoslovnaJedinicaID = " + KljucLiteral(pj) + " AND " +
            (dok.isEmpty() ? "POSBlagajnaID" : "DokumentID") + " = " + k;
    return true;
}

// The fragment names its columns through the alias z, so every query that uses it must give
// POSBlagajnaZaglavlja that alias.
QString RacuniDana(const QString& ro, const QString& pj, const QString& blag, const QDate& d) {
    return "z.RadnaOrganizacijaID = " + NullIli(KljucLiteral(ro)) +
           " AND z.PoslovnaJedinicaID = " + NullIli(KljucLiteral(pj)) +
           " AND z.POSBlagajnaBlagajnaID = " + NullIli(KljucLiteral(blag)) + " AND " + Dan("z.Datum", d);
}

} // namespace

// Open needs a status row that is not closed: Zakljucena gives 0 for it, and -1 when there is no
// row. A day without a row is therefore neither open here nor closed in POSBlagajnaZakljucena, and
// one result is not the negation of the other.
bool POSBlagajnaOtvorena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                         const QString& BlagajnaID, const QDate& Datum) {
    try {
        return Zakljucena(conn, "POSBlagajnaStatusiBlagajne", "POSBlagajnaID", PoslovnaJedinicaID, BlagajnaID,
                          Datum) == 0;
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera otvorenosti POS blagajne (POSBlagajnaStatusiBlagajne).\r\n" +
                     TekstGreske(e));
        return false;
    }
}

// Must run inside a transaction: the advisory lock is held until that transaction ends, and
// outside one it would be gone as soon as the statement finished. Calls with zaZakljucak false
// share the lock and can run side by side; a call with true waits until they have ended and then
// keeps new ones waiting. The result tells whether the day is already closed.
bool ZakljucajDanPOSBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                             const QString& BlagajnaID, const QDate& Datum, bool zaZakljucak) {
    // One advisory key per till and day: it needs no right on the status table and also holds
    // for a day whose status row the closing has yet to find.
    const QString kljuc = "hashtextextended(concat_ws('|', 'POSBlagajnaDan', " +
                          NullIli(KljucLiteral(PoslovnaJedinicaID)) + ", " +
                          NullIli(KljucLiteral(BlagajnaID)) + ", " + DatumLiteral(Datum) + "), 0)";
    // The lock function returns void, so it sits in a subquery and count(*) hands the scalar call
    // an ordinary number.
    conn.ExecuteScalar(QStringLiteral("SELECT count(*) FROM (SELECT ") +
                       (zaZakljucak ? "pg_advisory_xact_lock(" : "pg_advisory_xact_lock_shared(") + kljuc +
                       ")) z");
    // Read after the lock is granted: a call that had to wait for a closing would otherwise decide
    // on the status from before it.
    return Zakljucena(conn, "POSBlagajnaStatusiBlagajne", "POSBlagajnaID", PoslovnaJedinicaID, BlagajnaID,
                      Datum) == 1;
}

bool POSBlagajnaZakljucena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                           const QString& BlagajnaID, const QDate& Datum) {
    try {
        return Zakljucena(conn, "POSBlagajnaStatusiBlagajne", "POSBlagajnaID", PoslovnaJedinicaID, BlagajnaID,
                          Datum) == 1;
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera zaključenosti POS blagajne (POSBlagajnaStatusiBlagajne).\r\n" +
                     TekstGreske(e));
        return false;
    }
}

bool GotovinskaBlagajnaZakljucena(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                  const QString& DokumentID, const QDate& Datum) {
    try {
        return Zakljucena(conn, "FakturiranjeStatusiBlagajne", "DokumentID", PoslovnaJedinicaID, DokumentID,
                          Datum) == 1;
    } catch (const std::exception& e) {
        PorukaGreske(
            "Nije uspjela provjera zaključenosti gotovinske blagajne (FakturiranjeStatusiBlagajne).\r\n" +
            TekstGreske(e));
        return false;
    }
}

QString ProvjeriZakljucenostPrethodnihDana(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                           const QString& BlagajnaID, const QDate& Datum) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID), b = KljucLiteral(BlagajnaID);
    if (pj.isEmpty() || b.isEmpty() || !Datum.isValid())
        return {};
    try {
        // MAX picks the latest open day before Datum: with 3 and 5 March open, a call for 7 March
        // returns 5 March. Only days that have a status row are looked at, so a day without one is
        // not reported.
        const QVariant v = conn.ExecuteScalar(
            "SELECT MAX(Datum) AS Datum FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = " + pj +
            " AND POSBlagajnaID = " + b + " AND Datum < " + DatumLiteral(Datum) +
            " AND ISNULL(Zakljucena, 0) = 0");
        return v.isNull() ? QString() : KratkiDatum(v.toDateTime().date());
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera zaključenosti prethodnih dana POS blagajne "
                     "(POSBlagajnaStatusiBlagajne).\r\n" +
                     TekstGreske(e));
        return {};
    }
}

bool SviPOSRacuniZakljuceni(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                            const QDate& Datum) {
    try {
        // Looks for one bill that is not closed and succeeds when none turns up, so a day without
        // bills counts as all closed. The left join keeps a bill without a status in the search,
        // where it counts as not closed.
        return conn
            .ExecuteScalar(
                "SELECT 1 FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaBlagajne b ON b.ID = "
                "z.POSBlagajnaBlagajnaID LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE " +
                RacuniDana(RadnaOrganizacijaID, PoslovnaJedinicaID, BlagajnaID, Datum) +
                " AND ISNULL(s.Oznaka, '') <> 'Z' LIMIT 1")
            .isNull();
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspjela provjera zaključenosti računa POS blagajne.\r\n" + TekstGreske(e));
        // Neither true nor false would be right when the check could not run, so the call is
        // abandoned after the message.
        ado::Abort();
    }
}

bool POSBlagajnaImaPromet(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                          const QString& BlagajnaID, const QDate& Datum, const QString& DokumentID) {
    try {
        // One bill of the day is enough, so the search stops at the first. An empty DokumentID
        // drops the document condition and bills of every kind count.
        return !conn.ExecuteScalar("SELECT 1 FROM POSBlagajnaZaglavlja z WHERE z.PoslovnaJedinicaID = " +
                                   NullIli(KljucLiteral(PoslovnaJedinicaID)) +
                                   " AND z.POSBlagajnaBlagajnaID = " + NullIli(KljucLiteral(BlagajnaID)) +
                                   " AND " + Dan("z.Datum", Datum) +
                                   (DokumentID.isEmpty() ? QString()
                                                         : " AND z.DokumentFakturiranjaID = " +
                                                               NullIli(KljucLiteral(DokumentID))) +
                                   " LIMIT 1")
                    .isNull();
    } catch (const std::exception& e) {
        PorukaGreske("Nije moguće otvoriti POSBlagajnaZaglavlja za provjeru prometa.\r\n" + TekstGreske(e));
        return false;
    }
}

recDnevniPrometPOSBlagajne DajDnevniPrometPOSBlagajne(ado::TADOConnection& conn,
                                                      const QString& RadnaOrganizacijaID,
                                                      const QString& PoslovnaJedinicaID,
                                                      const QString& BlagajnaID, const QDate& Datum) {
    recDnevniPrometPOSBlagajne r;
    // Both queries share this condition, so payments and items are summed over the same set of
    // bills; a change to only one of them would show up as a difference.
    const QString racuni = RacuniDana(RadnaOrganizacijaID, PoslovnaJedinicaID, BlagajnaID, Datum) +
                           " AND z.RNProizvodID IS NULL";
    rtl::Currency zaglavlja, stavke;
    try {
        // The sum is rounded once, after adding: two payments of 10.004 make 20.008 and then
        // 20.01. It travels as text so that the amount is parsed as a decimal without passing
        // through a double.
        zaglavlja = rtl::Currency::parse(
                        conn.ExecuteScalar(
                                "SELECT ROUND(ISNULL(SUM(ISNULL(z.Gotovina, 0) + ISNULL(z.Cekovi, 0) + "
                                "ISNULL(z.Kartice, 0) + ISNULL(z.Kredit, 0) + ISNULL(z.Odgoda, 0) + "
                                "ISNULL(z.Ostalo, 0) + ISNULL(z.IznosNaDokument, 0)), 0)::numeric, 2)::text "
                                "FROM POSBlagajnaZaglavlja z WHERE " +
                                racuni)
                            .toString())
                        .value_or(rtl::Currency());
    } catch (const std::exception& e) {
        PorukaGreske("Greška pri otvaranju POSBlagajnaZaglavlja za utvrđivanje razlike prometa.\r\n" +
                     TekstGreske(e));
        ado::Abort();
    }
    try {
        stavke =
            rtl::Currency::parse(conn.ExecuteScalar("SELECT ROUND(ISNULL(SUM(s.IzlazniIznos), 0)::numeric, "
                                                    "2)::text FROM POSBlagajnaStavke s JOIN "
                                                    "POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE " +
                                                    racuni)
                                     .toString())
                .value_or(rtl::Currency());
    } catch (const std::exception& e) {
        PorukaGreske("Greška pri otvaranju POSBlagajnaStavke za utvrđivanje razlike prometa.\r\n" +
                     TekstGreske(e));
        ado::Abort();
    }
    r.PrometZaglavlja = zaglavlja.toDouble();
    r.PrometStavki = stavke.toDouble();
    // Compared in the decimal type and not in the doubles handed out above, where rounding could
    // blur the test: 100.00 against 99.99 is a difference, equal sums are none.
    r.RazlikaPrometa = zaglavlja.raw() != stavke.raw();
    return r;
}

rtl::Currency DohvatiIznosIzStatusaBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                            const QString& DokumentID, const QString& BlagajnaID,
                                            const QString& Kolona, const QDate& Datum) {
    QString tablica, uvjet;
    // Kolona is pasted into the SQL as a name, so JeNaziv has to accept it before the statement is
    // built.
    if (!JeNaziv(Kolona) || !Datum.isValid() ||
        !StatusTablica(PoslovnaJedinicaID, DokumentID, BlagajnaID, tablica, uvjet))
        return {};
    try {
        const QVariant v =
            conn.ExecuteScalar("SELECT ROUND(" + Kolona + "::numeric, 4)::text FROM " + tablica + " WHERE " +
                               uvjet + " AND " + Dan("Datum", Datum) + " LIMIT 1");
        return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
    } catch (const std::exception& e) {
        PorukaGreske("Greška u funkciji DohvatiIznosIzStatusaBlagajne().\r\n" + TekstGreske(e));
        return {};
    }
}

// The amounts go into an existing row only: when the day has no status row, nothing is updated,
// none is added and the result is false.
bool UpisiGotovinuUStatuseBlagajne(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                   const QString& DokumentID, const QString& BlagajnaID,
                                   const GotovinaBlagajne& g, const QDate& Datum) {
    QString tablica, uvjet;
    if (!Datum.isValid() || !StatusTablica(PoslovnaJedinicaID, DokumentID, BlagajnaID, tablica, uvjet))
        return false;
    try {
        // One statement: the row keeps its old values unless all six are written.
        return conn.Execute("UPDATE " + tablica + " SET GotovinaHRK = " + g.GotovinaHRK.toSqlString() +
                            ", GotovinaEUR = " + g.GotovinaEUR.toSqlString() +
                            ", IznosPologaHRK = " + g.IznosPologaHRK.toSqlString() +
                            ", IznosPologaEUR = " + g.IznosPologaEUR.toSqlString() +
                            ", IznosPologaNaKrajuHRK = " + g.IznosPologaNaKrajuHRK.toSqlString() +
                            ", IznosPologaNaKrajuEUR = " + g.IznosPologaNaKrajuEUR.toSqlString() + " WHERE " +
                            uvjet + " AND " + Dan("Datum", Datum)) > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u funkciji UpisiGotovinuUStatuseBlagajne().\r\n" + TekstGreske(e));
        return false;
    }
}

} // namespace funkcije
