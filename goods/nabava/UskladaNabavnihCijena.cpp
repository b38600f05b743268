/*
 * Copies the output purchase prices of transfer items to the matching items of the documents
 * generated from them, and supplies the lookups and default period for choosing the transfers. One
 * source query, built from the optional filters, feeds both the count and the update, so both work
 * under the same conditions. The count runs first, outside the transaction that holds the update.
 * The class beside it hands out SQL text, and reads the database only for the period.
 */
#include "goods/nabava/UskladaNabavnihCijena.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

// Both dates are whole days and both belong to the range. The entity is bound on every call, while
// an empty unit or kind means no filter on it.
int UskladiNabavneCijeneNaInternimDokumentima(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QDate& od, const QDate& doDatuma,
                                              const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                              int* izvornih) {
    // Gives one row per transfer item and link to a generated document (RacunID). Null quantities
    // and prices become 0 here, so a null quantity can match a 0 or null one on the other side.
    // The text ends inside its WHERE clause so that conditions can be appended.
    QString izvor = QStringLiteral(
        "SELECT v.RacunID, s.RobaID, s.RedniBroj, ISNULL(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, "
        "ISNULL(s.IzlaznaNabavnaCijena, 0) AS IzlaznaNabavnaCijena, ISNULL(s.IzlaznaNabavnaCijenaIznos, 0) "
        "AS "
        "IzlaznaNabavnaCijenaIznos FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja z ON z.ID = "
        "v.NaTemeljuID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeStavke s ON "
        "s.ZaglavljeID = "
        "z.ID WHERE v.RacunID IS NOT NULL AND z.RadnaOrganizacijaID = :ro AND z.Datum >= :od AND z.Datum < "
        ":do");
    // A chosen kind replaces the test of the internal transfer flag instead of adding to it, so
    // the flag is not checked for that kind.
    izvor += DokumentID.isEmpty() ? QStringLiteral(" AND ISNULL(d.InternaPrijenosnica, 0) = 1")
                                  : QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    if (!PoslovnaJedinicaID.isEmpty())
        izvor += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    // Per source row the first matching item of the generated document (by line, then ID).
    const QString sql =
        QStringLiteral(
            "UPDATE FakturiranjeStavke SET UlaznaNabavnaCijena = m.IzlaznaNabavnaCijena, "
            "UlaznaNabavnaCijenaIznos = m.IzlaznaNabavnaCijenaIznos FROM (SELECT DISTINCT ON (i.RacunID, "
            "i.RobaID, i.RedniBroj, i.IzlaznaKolicina) g.ID, i.IzlaznaNabavnaCijena, "
            "i.IzlaznaNabavnaCijenaIznos FROM (") +
        izvor +
        QStringLiteral(
            ") i JOIN FakturiranjeStavke g ON g.ZaglavljeID = i.RacunID AND g.RobaID = i.RobaID AND "
            "g.RedniBroj = i.RedniBroj AND ISNULL(g.UlaznaKolicina, 0) = i.IzlaznaKolicina ORDER BY "
            "i.RacunID, i.RobaID, i.RedniBroj, i.IzlaznaKolicina, g.ID) m WHERE FakturiranjeStavke.ID = "
            "m.ID");
    // Binds the same placeholders that the conditions above put into the text, for the count and
    // the update alike. A filter added to one place has to be added to the other.
    const auto parametri = [&](ado::TADOQuery& q) {
        q.Parameters.ParamByName("ro").SetValue(RadnaOrganizacijaID, ado::ftGuid);
        q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
        // The query compares with `<`, so the bound is the midnight after the last day: 31 March
        // becomes 1 April 00:00, and a transfer of 31 March 18:30 is still included.
        q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
        if (!DokumentID.isEmpty())
            q.Parameters.ParamByName("dok").SetValue(DokumentID, ado::ftGuid);
        if (!PoslovnaJedinicaID.isEmpty())
            q.Parameters.ParamByName("pj").SetValue(PoslovnaJedinicaID, ado::ftGuid);
    };
    // Counted before any matching, so it can exceed the result: 10 source rows of which 7 find a
    // matching item give 10 here and at most 7 updated.
    if (izvornih) {
        ado::TADOQuery c(nullptr, QStringLiteral("qIzvor"));
        c.SetConnection(&conn);
        c.SQL.SetText(QStringLiteral("SELECT count(*) AS n FROM (") + izvor + QStringLiteral(") i"));
        parametri(c);
        c.Open();
        *izvornih = c.FieldByName("n").AsInteger();
    }
    ado::TADOQuery u(nullptr, QStringLiteral("cmdUsklada"));
    u.SetConnection(&conn);
    u.SQL.SetText(sql);
    parametri(u);
    int n = 0;
    // The generated documents carry the generator's status, which holds their lines; aligning their
    // purchase prices is this run's own rule.
    framework::UTransakciji(conn, [&] {
        funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::UskladaNabavnihCijena);
        u.ExecSQL();
        n = u.RowsAffected();
    });
    return n;
}

// The casts give the null columns a uuid type, which a bare NULL would not carry.
QString UpitiUskladeNabavnihCijena::SqlParametara() {
    return QStringLiteral(
        "SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS DokumentID");
}

QString UpitiUskladeNabavnihCijena::SqlJedinica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

QString UpitiUskladeNabavnihCijena::SqlPrijenosnica() {
    return QStringLiteral(
        "SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti WHERE InternaPrijenosnica = 1 ORDER "
        "BY Naziv");
}

// Each bound falls back on its own: settings with only a start of 1 March 2024, read on 15 June
// 2024, give 1 March to 31 December 2024.
std::pair<QDate, QDate> UpitiUskladeNabavnihCijena::Razdoblje(ado::TADOConnection& conn, const QDate& danas) {
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    p.Open();
    QDate od(danas.year(), 1, 1), doD(danas.year(), 12, 31);
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeOdDatuma").IsNull())
        od = p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeDoDatuma").IsNull())
        doD = p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    return {od, doD};
}

} // namespace goods::nabava
