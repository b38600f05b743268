/*
 * Answers what an entity's tax settings were on a given date, and writes two of its own flags. The
 * dated readers build on naDan, which has the database choose between a period valid on the date
 * and the entity's own column, and hands back text that zastavica turns into a flag.
 * USustavuPDVaOdredenNaDan asks a different question, whether anything is entered at all, and so
 * runs its own statement. Nothing is kept between calls.
 */
#include "funkcije/PostavkeSubjektaNaDan.h"

#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "shell/CommonSql.h"

namespace funkcije {

namespace {

// The column of the period valid on the date, else the entity's own column.
// A period row without a value reads as 0 (a flag) or an empty statement.
QVariant naDan(ado::TADOConnection& conn, const QString& ro, const QString& stupac, const QDateTime& datum,
               bool izRadneOrganizacije) {
    // The two replacements must not be null: '0' for flags that may fall back to the entity, ''
    // for columns read from the period alone.
    const QString prazno = izRadneOrganizacije ? QStringLiteral("'0'") : QStringLiteral("''");
    const QString d = shell::SQLDatum(datum);
    const QString id = GuidLiteral(ro);
    // The inner coalesce replaces a null only when a period row was found, so such a row still
    // beats the entity's own flag. A valid period with an empty USustavuPDVa gives '0' even where
    // the entity's flag is 1; the outer coalesce moves on only when no period matches.
    QString sql = "SELECT coalesce((SELECT coalesce(p." + stupac + "::text, " + prazno +
                  ") FROM RadneOrganizacijePravnostIPDV p WHERE p.RadnaOrganizacijaID = " + id +
                  " AND p.OdDatuma <= " + d + " AND (p.DoDatuma IS NULL OR p.DoDatuma >= " + d +
                  ") ORDER BY p.OdDatuma LIMIT 1)";
    // Without this second argument a null result means that no period is valid on the date, which
    // PravnaOsobaRazdobljaNaDan relies on.
    if (izRadneOrganizacije)
        sql += ", (SELECT " + stupac + "::text FROM RadneOrganizacije WHERE ID = " + id + ")";
    sql += ")";
    return conn.ExecuteScalar(sql);
}

// Null and '0' both read as false, so this cannot tell "no" from "not entered";
// USustavuPDVaOdredenNaDan exists for that.
bool zastavica(ado::TADOConnection& conn, const QString& ro, const QString& stupac, const QDateTime& datum) {
    return naDan(conn, ro, stupac, datum, true).toString() == "1";
}

// The column name goes into the statement as it stands, so callers pass a name fixed in the code.
// Only the entity's own column is written: a period valid on the date still decides in the
// readers. True means that the statement raised no database error, not that a row matched.
bool postavi(ado::TADOConnection& conn, const QString& ro, const QString& stupac, bool vrijednost) {
    try {
        conn.Execute("UPDATE RadneOrganizacije SET " + stupac + " = " + (vrijednost ? "1" : "0") +
                     " WHERE ID = " + GuidLiteral(ro));
        return true;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

} // namespace

bool USustavuPDVaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                       const QDateTime& datum) {
    return zastavica(conn, RadnaOrganizacijaID, "USustavuPDVa", datum);
}

// The first EXISTS looks at the dates alone, so a valid period counts as an answer even when its
// flag is empty.
bool USustavuPDVaOdredenNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QDateTime& datum) {
    const QString d = shell::SQLDatum(datum);
    const QString id = GuidLiteral(RadnaOrganizacijaID);
    return conn.ExecuteScalar("SELECT (EXISTS (SELECT 1 FROM RadneOrganizacijePravnostIPDV p WHERE "
                              "p.RadnaOrganizacijaID = " +
                              id + " AND p.OdDatuma <= " + d + " AND (p.DoDatuma IS NULL OR p.DoDatuma >= " +
                              d + ")) OR EXISTS (SELECT 1 FROM RadneOrganizacije WHERE ID = " + id +
                              " AND USustavuPDVa IS NOT NULL))::integer")
               .toInt() == 1;
}

QString PorukaPDVNijeOdreden() {
    return QStringLiteral(
        "Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni subjekt nije upisano je li "
        "danas u sustavu PDV-a (Program > Matični podaci > Poslovni subjekti, stranica \"Pravnost i PDV\"); "
        "upisuje ga administrator.");
}

// Three outcomes: no valid period gives none, a period with the value 1 gives true, and a period
// with 0 or an empty value gives false.
std::optional<bool> PravnaOsobaRazdobljaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QDateTime& datum) {
    const QVariant v = naDan(conn, RadnaOrganizacijaID, "PravnaOsoba", datum, false);
    if (v.isNull())
        return std::nullopt;
    return v.toString() == "1";
}

bool ObracunPremaNaplacenimNaknadamaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QDateTime& datum) {
    return zastavica(conn, RadnaOrganizacijaID, "ObracunPremaNaplacenimNaknadama", datum);
}

bool FiskalizacijaF2NaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                          const QDateTime& datum) {
    return zastavica(conn, RadnaOrganizacijaID, "FiskalizacijaF2", datum);
}

QString DohvatiIzjavuOPDVu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QDateTime& datum) {
    return naDan(conn, RadnaOrganizacijaID, "IzjavaOPDVu", datum, false).toString();
}

bool FiskalizacijaPrimijenjenaNaDan(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                    const QDateTime& datumVrijeme) {
    const QVariant v =
        conn.ExecuteScalar("SELECT to_char(DatumPrimjeneFiskalizacije, 'YYYY-MM-DD\"T\"HH24:MI:SS.MS') FROM "
                           "RadneOrganizacije WHERE ID = " +
                           GuidLiteral(RadnaOrganizacijaID));
    // Null comes from an empty date and equally from an ID that matches no entity.
    if (v.isNull())
        return true;
    const QDateTime primjena = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    // Equality counts as reached: with a start at 08:00:00.000 the answer is true at that very
    // moment and false one millisecond earlier.
    return !(primjena > datumVrijeme);
}

bool PostaviUSustavuPDVa(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, bool vrijednost) {
    return postavi(conn, RadnaOrganizacijaID, "USustavuPDVa", vrijednost);
}

bool PostaviRobnoStanjeZaPrethodnuGodinu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         bool vrijednost) {
    return postavi(conn, RadnaOrganizacijaID, "RobnoStanjeIZaPrethodnuGodinu", vrijednost);
}

} // namespace funkcije
