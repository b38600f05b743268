/*
 * Finds or inserts business partners with SQL text assembled in code, the values passing through
 * quoting helpers on their way into a statement. A web-shop order is first looked up by a single
 * search key, and only when nothing matches does it go on to the insert, which runs the
 * duplicate-name check itself. Database errors are caught, shown and turned into an empty ID or
 * false, so a caller learns of a failure only through that answer. Nothing is kept between calls.
 */
#include "funkcije/DodavanjePoslovnogPartnera.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QUuid>

namespace funkcije {

bool PostojiPoslovniPartnerSNazivom(ado::TADOConnection& conn, const QString& Naziv1, const QString& Naziv2) {
    if (Naziv1.isEmpty())
        return true;
    QString sql = "SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = " + shell::QuotedStr(Naziv1);
    // The coalesce lets a null Naziv2 compare equal to an empty one. With Naziv1 "Alfa" and no
    // second name, a row "Alfa"/null matches, while "Alfa"/"Beta" does not.
    sql += Naziv2.isEmpty() ? QStringLiteral(" AND coalesce(Naziv2, '') = ''")
                            : " AND Naziv2 = " + shell::QuotedStr(Naziv2);
    try {
        return conn.ExecuteScalar(sql).toLongLong() > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška pri traženju poslovnog partnera po Nazivima." + kCRLF + e.message());
        return false;
    }
}

QString DodajPoslovnogPartnera(ado::TADOConnection& conn, const QString& Naziv1, const QString& Naziv2,
                               const QString& Adresa, const QString& Mjesto, const QString& PorezniBroj,
                               const QString& Telefon, const QString& Email, const QString& DrzavaID) {
    // Tested before the duplicate check, which answers true for an empty name and would bring up
    // the message about an existing partner.
    if (Naziv1.isEmpty())
        return {};
    if (PostojiPoslovniPartnerSNazivom(conn, Naziv1, Naziv2)) {
        framework::ShowMessage("Već postoji poslovni partner s tim nazivom.");
        return {};
    }
    // The key is made here and not by the database, so it can be returned without reading the new
    // row back.
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    // LIMIT 1 keeps the scalar subquery valid when several post offices share the name; with no
    // such post office it yields null and the row still keeps the text of Mjesto.
    const QString posta =
        Mjesto.isEmpty() ? QStringLiteral("null")
                         : "(SELECT ID FROM Poste WHERE Naziv = " + shell::QuotedStr(Mjesto) + " LIMIT 1)";
    const QString drzava = DrzavaID.isEmpty() ? QStringLiteral("null") : GuidLiteral(DrzavaID);
    // The code is one above the highest numeric code; the lock keeps two workstations from
    // taking the same one (the statements run in one transaction).
    const QString sql = "SELECT pg_advisory_xact_lock(hashtext('PoslovniPartneri.Oznaka'));\n"
                        "INSERT INTO PoslovniPartneri (ID, Naziv1, Naziv2, Oznaka, PorezniBroj, Telefon, "
                        "Email, Adresa, Mjesto,"
                        " PostaID, DrzavaID) VALUES (" +
                        GuidLiteral(id) + ", " + TekstIliNull(Naziv1) + ", " + TekstIliNull(Naziv2) +
                        ", (SELECT (coalesce(max(Oznaka::numeric), 0) + 1)::text FROM PoslovniPartneri"
                        " WHERE Oznaka ~ '^[0-9]{1,18}$'), " +
                        TekstIliNull(PorezniBroj) + ", " + TekstIliNull(Telefon) + ", " +
                        TekstIliNull(Email) + ", " + TekstIliNull(Adresa) + ", " + TekstIliNull(Mjesto) +
                        ", " + posta + ", " + drzava + ")";
    // Only codes of 1 to 18 digits take part in the maximum, since casting a code with letters to
    // numeric would fail. Codes "7", "12" and "A-3" give "13"; a table with no numeric code gives
    // "1".
    try {
        conn.Execute(sql);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspjelo dodavanje poslovnog partnera." + kCRLF + kCRLF + e.message() +
                               kCRLF + kCRLF + sql);
        return {};
    }
    return id;
}

QString PronadjiPoslovnogPartneraZaWebShop(ado::TADOConnection& conn, const QString& Naziv,
                                           const QString& PorezniBroj, const QString& Email,
                                           const QString& Telefon, const QString& Adresa,
                                           const QString& Mjesto, const QString& DrzavaID) {
    QString uvjet;
    // The first key that is not blank decides alone. An order whose tax number finds nobody is not
    // searched again by e-mail or name.
    if (!PorezniBroj.trimmed().isEmpty())
        uvjet = "PorezniBroj = " + shell::QuotedStr(PorezniBroj);
    else if (!Email.trimmed().isEmpty())
        uvjet = "Email = " + shell::QuotedStr(Email);
    else if (!Naziv.trimmed().isEmpty())
        uvjet = "Naziv1 = " + shell::QuotedStr(Naziv);
    else
        return {};
    // Two rows are enough to tell a single match from an ambiguous one.
    const QString sql = "SELECT ID FROM PoslovniPartneri WHERE " + uvjet + " LIMIT 2";
    QStringList nadjeni;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            nadjeni << q.FieldByName("ID").AsString();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška pri traženju poslovnog partnera za web shop." + kCRLF + e.message());
        return {};
    }
    if (nadjeni.size() == 1)
        return nadjeni.first();
    if (nadjeni.size() > 1) {
        framework::ShowMessage("Postoji više poslovnih partnera pod ovim uvjetima:" + kCRLF + sql);
        return {};
    }
    // Reached when the tax number or e-mail found nobody and the order has no name to insert
    // under.
    if (Naziv.isEmpty())
        return {};
    // The insert still checks the name, so a new tax number with an already registered name ends
    // in its message and an empty ID.
    return DodajPoslovnogPartnera(conn, Naziv, {}, Adresa, Mjesto, PorezniBroj, Telefon, Email, DrzavaID);
}

} // namespace funkcije
