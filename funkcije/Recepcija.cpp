/*
 * Answers reception questions with single SQL statements and moves rooms to a new status. Rooms
 * are rows of PoslovniPartneri, and their stays are rows of PoslovniPartneriKontakti joined by the
 * partner's ID. The status to set is never passed in: it is looked up by a mark on the status
 * table, one for arrival and one for departure. Apart from the arrival update, whose failure is
 * shown to the user, database errors go to the caller.
 */
#include "funkcije/Recepcija.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "shell/CommonSql.h"

namespace funkcije {

bool ProvjeriZauzetostSobe(ado::TADOConnection& conn, const QString& soba, const QDateTime& odDatuma,
                           const QDateTime& doDatuma) {
    if (soba.isEmpty())
        return false;
    // The range shrinks by a day at each end so that stays that only touch it do not count: 10 to
    // 15 June is tested as 11 to 14 June. For one night, 10 to 11 June, a is the 11th and b the
    // 10th, so both BETWEEN tests are empty and the third condition finds a stay over that same
    // night.
    const QString a = shell::QuotedStr(odDatuma.date().addDays(1).toString(Qt::ISODate)) + "::timestamp";
    const QString b = shell::QuotedStr(doDatuma.date().addDays(-1).toString(Qt::ISODate)) + "::timestamp";
    const QString sql = "SELECT count(*) FROM PoslovniPartneriKontakti k"
                        " JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
                        " WHERE p.Naziv1 = " +
                        shell::QuotedStr(soba) +
                        " AND k.SmjestajOdDatuma IS NOT NULL AND k.SmjestajDoDatuma IS NOT NULL AND ("
                        " k.SmjestajOdDatuma BETWEEN " +
                        a + " AND " + b + " OR k.SmjestajDoDatuma BETWEEN " + a + " AND " + b +
                        " OR (k.SmjestajOdDatuma < " + a + " AND k.SmjestajDoDatuma > " + b +
                        ") OR (k.SmjestajOdDatuma > " + a + " AND k.SmjestajDoDatuma < " + b + "))";
    return conn.ExecuteScalar(sql).toLongLong() > 0;
}

QString PretvoriBojuUHtml(int boja) {
    // The digits are written lowest byte first: 0x0080FF has FF, 80 and 00 and gives "#FF8000".
    // Bits above the lower 24 are dropped.
    const uint v = static_cast<uint>(boja);
    return QStringLiteral("#%1%2%3")
        .arg(v & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((v >> 8) & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((v >> 16) & 0xFFu, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool PromijeniStatusNakonPrijave(ado::TADOConnection& conn, const QString& PoslovniPartnerID) {
    if (PoslovniPartnerID.trimmed().isEmpty())
        return true;
    // The aggregate returns one row even from an empty settings table, which then reads as 0,
    // meaning off.
    if (conn.ExecuteScalar("SELECT coalesce(max(RecepcijaNoviPrikazStatusaSoba), 0) FROM PostavkeOpce")
            .toInt() != 1)
        return true;
    const QString id = GuidLiteral(PoslovniPartnerID);
    const bool danas = conn.ExecuteScalar("SELECT count(*) FROM PoslovniPartneriKontakti"
                                          " WHERE PoslovniPartnerID = " +
                                          id +
                                          " AND (SmjestajOdDatuma::date = current_date"
                                          " OR SmjestajDoDatuma::date = current_date)")
                           .toLongLong() > 0;
    // Here false means that the status was left alone and the user has been told; the quiet exits
    // above answer true.
    if (!danas) {
        framework::ShowMessage(
            QStringLiteral("Promjena statusa nakon prijave nije napravljena jer nije na današnji dan. "));
        return false;
    }
    try {
        conn.Execute("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = (SELECT ID FROM"
                     " PoslovniPartneriStatusi WHERE UpdateStatusNakonPrijave = 1 LIMIT 1) WHERE ID = " +
                     id);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Došlo je do greške u promjeni statusa nakon prijave: " + kCRLF + e.message());
        return false;
    }
    return true;
}

bool PostaviStatusGeneralnoCiscenje(ado::TADOConnection& conn, const QString& nazivObrade) {
    if (nazivObrade.trimmed() != QLatin1String("GENERALNO CISCENJE"))
        return false;
    // One statement: the units found, and their new status.
    const QString sql =
        "WITH nadjeni AS (SELECT k.PoslovniPartnerID FROM PoslovniPartneriKontakti k"
        " JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
        " JOIN PoslovniPartneriStatusi s ON s.ID = p.PoslovniPartneriStatusiID"
        " WHERE k.BoravakDoDatuma::date = current_date AND lower(trim(s.Oznaka)) = 'z'),"
        " promjena AS (UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = (SELECT ID FROM"
        " PoslovniPartneriStatusi WHERE UpdateStatusNakonOdjave = 1 LIMIT 1)"
        " WHERE ID IN (SELECT PoslovniPartnerID FROM nadjeni) RETURNING 1)"
        " SELECT (SELECT count(*) FROM nadjeni) + 0 * (SELECT count(*) FROM promjena)";
    // Both parts of the statement see the data as it was before the update, so the count is of
    // rows found with the old status. The second term adds nothing: 3 found and 3 changed give 3 +
    // 0 * 3 = 3.
    return conn.ExecuteScalar(sql).toLongLong() > 0;
}

} // namespace funkcije
