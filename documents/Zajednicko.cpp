/*
 * Runs small parameterised statements on the caller's connection and builds shared document rules
 * on top of them. KopirajRed composes its INSERT from the catalogue and reads the new ID through
 * Skalar, PrimijeniFiskalniBroj writes back through Izvrsi, and the lookups of document type and
 * payment term go through Skalar. No function here opens a transaction, so a caller that needs
 * several of them to succeed together must hold one itself.
 */
#include "documents/Zajednicko.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace documents {

namespace {
// The text goes in first because the parameters are looked up by the names in it.
void postavi(ado::TADOQuery& q, const QString& sql, const Vrijednosti& v) {
    q.SQL.SetText(sql);
    for (const auto& [ime, vrijednost] : v)
        q.Parameters.ParamByName(ime).SetValue(vrijednost);
}
} // namespace

// No row and a null in the first column both come back as a null QVariant, which the callers here
// turn into an empty string or 0.
QVariant Skalar(ado::TADOConnection& conn, const QString& sql, const Vrijednosti& v) {
    ado::TADOQuery q(nullptr, QStringLiteral("qSkalar"));
    q.SetConnection(&conn);
    postavi(q, sql, v);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

int Izvrsi(ado::TADOConnection& conn, const QString& sql, const Vrijednosti& v) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvrsi"));
    q.SetConnection(&conn);
    postavi(q, sql, v);
    return q.ExecSQL();
}

// Generated and non-updatable columns are left out because a copy cannot write them. A table the
// current schema lacks gives an empty list, not an error.
QStringList StupciZaKopiju(ado::TADOConnection& conn, const QString& tablica, const QStringList& izuzeti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qStupci"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT column_name::text AS Stupac FROM information_schema.columns WHERE table_schema = "
        "current_schema() AND table_name = lower(:t) AND is_generated = 'NEVER' AND is_updatable = 'YES' "
        "ORDER BY ordinal_position"));
    q.Parameters.ParamByName(QStringLiteral("t")).SetValue(framework::Identifikator(tablica));
    q.Open();
    QStringList stupci;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString s = q.Fields(0).AsString();
        if (s.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0 &&
            !izuzeti.contains(s, Qt::CaseInsensitive))
            stupci << framework::Identifikator(s);
    }
    return stupci;
}

QString KopirajRed(ado::TADOConnection& conn, const QString& tablica, const QString& izvorID,
                   const QStringList& izuzeti, const Vrijednosti& postavi) {
    const QString t = framework::Identifikator(tablica);
    QStringList bez = izuzeti;
    // A column that gets a new value must not be copied too, as PostgreSQL rejects an INSERT that
    // names a column twice.
    for (const auto& p : postavi)
        bez << p.first;
    const QStringList stupci = StupciZaKopiju(conn, t, bez);
    // Targets and expressions grow in step, the nth target taking the nth expression. With columns
    // a and b and an integer column Broj set to 5, the statement becomes INSERT INTO t (a, b,
    // Broj) SELECT z.a, z.b, CAST(:Broj AS integer).
    QStringList ciljni = stupci, odabir;
    for (const QString& s : stupci)
        odabir << QStringLiteral("z.") + s;
    // Each set value is cast to its column's type, read from the catalogue.
    ado::TADOQuery q(nullptr, QStringLiteral("qTip"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT format_type(a.atttypid, a.atttypmod) FROM pg_attribute a WHERE a.attrelid = "
                       "to_regclass(lower(:t)) AND a.attname = lower(:s) AND NOT a.attisdropped"));
    // Set values use their column names as parameter names, so the source ID gets a name with
    // trailing underscores to keep clear of them.
    Vrijednosti v{{QStringLiteral("izvor__"), GuidParametar(izvorID)}};
    for (const auto& [ime, vrijednost] : postavi) {
        q.Close();
        q.Parameters.ParamByName(QStringLiteral("t")).SetValue(t);
        q.Parameters.ParamByName(QStringLiteral("s")).SetValue(framework::Identifikator(ime));
        q.Open();
        // Raised before the INSERT is sent, so a wrong name leaves the table as it was.
        if (q.IsEmpty())
            throw std::invalid_argument("No such column: " + ime.toStdString());
        ciljni << ime;
        odabir << QStringLiteral("CAST(:%1 AS %2)").arg(ime, q.Fields(0).AsString());
        v << std::pair{ime, vrijednost};
    }
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (%2) SELECT %3 FROM %1 z WHERE z.ID = CAST(:izvor__ AS uuid) RETURNING ID")
            .arg(t, ciljni.join(QStringLiteral(", ")), odabir.join(QStringLiteral(", ")));
    // RETURNING makes the INSERT yield a row, which is why it runs through Skalar; an unknown
    // izvorID inserts nothing and gives an empty string.
    return Skalar(conn, sql, v).toString();
}

void PrimijeniFiskalniBroj(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& zaglavljeID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qFiskalno"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, "
                       "FiskalniBroj, Zakljucen FROM FakturiranjeZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(zaglavljeID));
    q.Open();
    if (q.IsEmpty())
        return;
    fiskal::TFiskalnoZaglavlje z;
    z.PoslovnaJedinicaID = q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
    z.DokumentFakturiranjaID = q.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString();
    z.Datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    z.Broj = q.FieldByName(QStringLiteral("Broj")).Value();
    z.DatumIzdavanja = q.FieldByName(QStringLiteral("DatumIzdavanja")).AsDateTime();
    z.FiskalniBroj = q.FieldByName(QStringLiteral("FiskalniBroj")).Value();
    z.Zakljucen = q.FieldByName(QStringLiteral("Zakljucen")).AsBoolean();
    // Kept before the call, since the rule works on z through its pointer and may change
    // Zakljucen. A document that was closed beforehand is not written back.
    const bool zakljucen = z.Zakljucen;
    fiskal::ZakljuciDokumentFiskalnimBrojem(conn, radnaOrganizacijaID, &z, false);
    if (zakljucen)
        return;
    Izvrsi(conn,
           QStringLiteral(
               "UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = :di, FiskalniBroj = :fb, Zakljucen = "
               ":zk WHERE ID = :id"),
           {{QStringLiteral("di"), z.DatumIzdavanja.isValid() ? QVariant(z.DatumIzdavanja) : QVariant()},
            {QStringLiteral("fb"), z.FiskalniBroj},
            {QStringLiteral("zk"), z.Zakljucen ? 1 : 0},
            {QStringLiteral("id"), GuidParametar(zaglavljeID)}});
}

QString IDInternePrijenosnice(ado::TADOConnection& conn) {
    // Looked up first: the kind ships with the installation.
    const QString postojeci =
        Skalar(conn,
               QStringLiteral(
                   "SELECT ID FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Interna prijenosnica' LIMIT 1"),
               {})
            .toString();
    if (!postojeci.isEmpty())
        return postojeci;
    // Where it is missing, the owner's routine adds it for the clerk (the kinds are the
    // administration's) and changes none that exists.
    return Skalar(conn, QStringLiteral("SELECT DodajUlazniDokument(:oznaka, :naziv)"),
                  {{QStringLiteral("oznaka"), QStringLiteral("IP")},
                   {QStringLiteral("naziv"), QStringLiteral("Interna prijenosnica")}})
        .toString();
}

QString PopisID(const QStringList& ids) {
    return ids.join(QLatin1Char(','));
}

QString TekstDatuma(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Folds the ways of saying "no ID" into an empty string, so callers need a single isEmpty test;
// other text comes back trimmed.
QString ID(const QVariant& v) {
    if (v.isNull())
        return {};
    const QString s = v.toString().trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1String("{00000000-0000-0000-0000-000000000000")))
        return {};
    return s;
}

} // namespace documents

namespace documents {

// The partner's term overrides the entity's unless it is 0: with 15 for the entity, a partner at
// 45 gives 45 and a partner at 0 gives 15. A 0 on the partner therefore means "not set", not
// payment at once.
int RokPlacanjaDana(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& partnerID,
                    const QDate& datum) {
    bool broj = false;
    int dana =
        Skalar(conn,
               QStringLiteral("SELECT CAST(ProdajaRokPlacanjaDana AS text) FROM RadneOrganizacije WHERE ID = "
                              "CAST(:ro AS uuid)"),
               {{QStringLiteral("ro"), GuidParametar(radnaOrganizacijaID)}})
            .toString()
            .trimmed()
            .toInt(&broj);
    // The flag decides, not the value: a missing entity or a null term gives 30, while a stored 0
    // stays 0.
    if (!broj)
        dana = 30;
    if (partnerID.isEmpty())
        return dana;
    // The outer join keeps the partner's row when no condition is valid on the date, which gives
    // 0. Where several overlap, the one that started last wins; a null DoDatuma is open-ended.
    const int partner =
        Skalar(conn,
               QStringLiteral("SELECT COALESCE(u.RokPlacanja, 0) FROM PoslovniPartneri p LEFT JOIN "
                              "PoslovniPartneriUvjetiProdaje u ON u.PoslovniPartnerID = p.ID AND "
                              "u.OdDatuma <= CAST(:d AS timestamp) AND (u.DoDatuma >= CAST(:d AS "
                              "timestamp) OR u.DoDatuma IS NULL) WHERE p.ID = CAST(:id AS uuid) "
                              "ORDER BY u.OdDatuma DESC NULLS LAST LIMIT 1"),
               {{QStringLiteral("d"), QDateTime(datum, QTime(0, 0))},
                {QStringLiteral("id"), GuidParametar(partnerID)}})
            .toInt();
    return partner != 0 ? partner : dana;
}

} // namespace documents
