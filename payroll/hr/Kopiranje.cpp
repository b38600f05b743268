/*
 * Copies table rows by building one INSERT from the column list the database catalogue gives, so a
 * column added to a table is copied without a change here. The copy of an employee chains such
 * inserts in one transaction: the employee row goes first, and the key it gets is written into the
 * child rows. The two list functions at the end only build statement text and touch no connection.
 */
#include "payroll/hr/Kopiranje.h"

#include "payroll/hr/SqlKadrovske.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <exception>

namespace payroll::hr {

namespace {

// Names are in lower case because they are compared with the catalogue's names, which PostgreSQL
// folds to lower case when unquoted. The key is listed since the insert supplies a new one; the
// others are left to the table's own defaults.
const QStringList kRevizija = {"id",         "inserttime",   "insertuser",  "updatetime",
                               "updateuser", "insertserver", "updateserver"};

// Dropped columns stay in pg_attribute and generated ones refuse an inserted value, so both are
// filtered out. An unknown table makes to_regclass answer NULL, which gives an empty list.
QStringList StupciTablice(ado::TADOConnection& conn, const QString& tablica) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT a.attname::text AS Stupac FROM pg_attribute a WHERE a.attrelid = to_regclass(" +
                  rtl::QuotedStr(tablica.toLower()) +
                  ") AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = '' ORDER BY a.attnum");
    q.Open();
    QStringList s;
    for (; !q.Eof(); q.Next())
        s << q.FieldByName("Stupac").AsString();
    return s;
}

} // namespace

QStringList KopirajRedove(ado::TADOConnection& conn, const QString& tablica, const QString& kolona,
                          const QString& vrijednost, const QHash<QString, QString>& zamjene) {
    QStringList ciljevi, izvori;
    for (const QString& s : StupciTablice(conn, tablica)) {
        if (kRevizija.contains(s))
            continue;
        ciljevi << s;
        // A replacement goes into the statement as raw SQL, so the caller must quote it. With
        // "djelatnikid" mapped, that column takes the given expression, while an unmapped
        // "prezime" becomes I.prezime.
        izvori << zamjene.value(s, "I." + s);
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Izvor pairs each source row with its new key once, and both the insert and the final SELECT
    // read that pairing. Selecting from Izvor rather than from RETURNING is what ties the answered
    // order to the source keys.
    q.SQL.SetText("WITH Izvor AS (SELECT gen_random_uuid() AS NoviID, I.* FROM " + tablica + " I WHERE I." +
                  kolona + " = " + KljucSql(vrijednost) + " ORDER BY I.ID), Novi AS (INSERT INTO " + tablica +
                  " (ID, " + ciljevi.join(", ") + ") SELECT I.NoviID, " + izvori.join(", ") +
                  " FROM Izvor I RETURNING ID) SELECT I.NoviID AS ID FROM Izvor I ORDER BY I.ID");
    q.Open();
    QStringList novi;
    for (; !q.Eof(); q.Next())
        novi << q.FieldByName("ID").AsString();
    return novi;
}

// Rows are picked by DjelatnikID, so a table added here must have that column.
const QStringList& TabliceKopijeDjelatnika() {
    static const QStringList t = {"KadrovskaDjelatniciPrebivalista",
                                  "KadrovskaDjelatniciRadnaMjesta",
                                  "KadrovskaDjelatniciGodisnjiOdmori",
                                  "KadrovskaDjelatniciClanoviObitelji",
                                  "KadrovskaDjelatniciOslobodjenja",
                                  "KadrovskaDjelatniciZaposlenja",
                                  "PlacaDjelatnikPorez",
                                  "PlacaDjelatnikDoprinos"};
    return t;
}

QString KopirajDjelatnika(ado::TADOConnection& conn, const QString& djelatnikID, const QString& ro) {
    conn.BeginTrans();
    try {
        const QString novi =
            KopirajRedove(conn, QStringLiteral("KadrovskaDjelatnici"), QStringLiteral("ID"), djelatnikID, {})
                .value(0);
        // No source row leaves the key empty; throwing here reaches the handler below, so the
        // transaction is closed on this path too.
        if (novi.isEmpty())
            throw std::runtime_error("Djelatnik za replikaciju ne postoji.");
        // A replacement for a column the table lacks is ignored, so one map serves all the child
        // tables.
        const QHash<QString, QString> zamjene{
            {QStringLiteral("djelatnikid"), KljucSql(novi)},
            {QStringLiteral("radnaorganizacijaid"), KljucSql(ro)},
            {QStringLiteral("organizacijskajedinicaid"), QStringLiteral("NULL")}};
        for (const QString& t : TabliceKopijeDjelatnika())
            KopirajRedove(conn, t, QStringLiteral("DjelatnikID"), djelatnikID, zamjene);
        conn.CommitTrans();
        return novi;
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// The exclusion goes by OIB and not by key, because a copied employee has a new key but the same
// OIB. DISTINCT folds several work places in one entity into one row; work places in two other
// entities still give two rows.
QString SqlDjelatnikaOstalihOrganizacija(const QString& ro) {
    return "SELECT DISTINCT D.ID, R.Naziv AS RadnaOrganizacija, D.Prezime, D.Ime, D.OIB FROM "
           "KadrovskaDjelatnici D "
           "JOIN KadrovskaDjelatniciRadnaMjesta M ON M.DjelatnikID = D.ID JOIN RadneOrganizacije R ON R.ID = "
           "M.RadnaOrganizacijaID WHERE M.RadnaOrganizacijaID <> " +
           KljucSql(ro) +
           " AND D.OIB NOT IN (SELECT T.OIB FROM KadrovskaDjelatnici T JOIN KadrovskaDjelatniciRadnaMjesta "
           "TM ON "
           "TM.DjelatnikID = T.ID WHERE TM.RadnaOrganizacijaID = " +
           KljucSql(ro) + ") ORDER BY RadnaOrganizacija, D.Prezime, D.Ime, D.OIB";
}

// The key is not selected, so DISTINCT also merges employee records that agree in name and OIB.
QString SqlDjelatnikaOrganizacije(const QString& ro) {
    return "SELECT DISTINCT R.Naziv AS RadnaOrganizacija, D.Prezime, D.Ime, D.OIB FROM KadrovskaDjelatnici D "
           "JOIN "
           "KadrovskaDjelatniciRadnaMjesta M ON M.DjelatnikID = D.ID JOIN RadneOrganizacije R ON R.ID = "
           "M.RadnaOrganizacijaID WHERE M.RadnaOrganizacijaID = " +
           KljucSql(ro) + " ORDER BY RadnaOrganizacija, D.Prezime, D.Ime, D.OIB";
}

} // namespace payroll::hr
