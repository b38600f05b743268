/*
 * Copies rows inside the database with one INSERT ... SELECT, built from the columns the table has
 * at that moment and from the caller's rules. The header goes first, because the ID it returns is
 * what ties the copied items to it. Rule keys are compared with the catalogue's lower-case names,
 * so a key in mixed case would have no effect.
 */
#include "sales/dokumenti/KopijaRedova.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::dokumenti {

namespace {

// Values whose name does not occur in the statement are skipped. Callers can therefore pass one
// full list although some expressions, and their parameters, are left out of the SQL.
void postavi(ado::TADOQuery& q, const QString& sql, const QList<framework::Vrijednost>& vrijednosti) {
    q.SQL.SetText(sql);
    for (const framework::Vrijednost& v : vrijednosti)
        if (ado::TParameter* p = q.Parameters.FindParam(v.first))
            p->SetValue(v.second);
}

// A column the rules give an expression takes it; one they leave out, or an audit column, keeps
// its default; every other column takes the source row's value.
QString popisIzraza(const QStringList& stupci, const PravilaKopije& p, const QString& red,
                    QStringList& ciljni) {
    QStringList izrazi;
    // An expression wins over an exclusion: a column in both izuzeti and izrazi is written with
    // its expression. Names and expressions are appended in the same pass, which keeps the two
    // lists of the INSERT in step.
    for (const QString& s : stupci) {
        const auto izraz = p.izrazi.constFind(s);
        if (izraz == p.izrazi.cend() && (p.izuzeti.contains(s) || AuditStupci().contains(s)))
            continue;
        ciljni << framework::Identifikator(s);
        izrazi << (izraz == p.izrazi.cend() ? red + "." + s : *izraz);
    }
    return izrazi.join(QStringLiteral(", "));
}

} // namespace

// Null means either no row or a null value. The statement is opened as a result set, which is why
// an INSERT ... RETURNING can go through here too.
QVariant SkalarS(ado::TADOConnection& conn, const QString& sql,
                 const QList<framework::Vrijednost>& vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qSkalarS"));
    q.SetConnection(&conn);
    postavi(q, sql, vrijednosti);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

int IzvrsiS(ado::TADOConnection& conn, const QString& sql, const QList<framework::Vrijednost>& vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvrsiS"));
    q.SetConnection(&conn);
    postavi(q, sql, vrijednosti);
    return q.ExecSQL();
}

QStringList StupciTablice(ado::TADOConnection& conn, const QString& tablica) {
    // Generated columns accept no value and identity columns number themselves, so both are left
    // out. An unknown table aggregates to null, which ends as an empty list.
    const QString popis =
        SkalarS(conn,
                "SELECT string_agg(column_name::text, ',' ORDER BY ordinal_position) FROM "
                "information_schema.columns "
                "WHERE table_schema = current_schema() AND table_name = lower(:t) AND is_generated = 'NEVER' "
                "AND is_identity = 'NO'",
                {{"t", tablica}})
            .toString();
    return popis.split(',', Qt::SkipEmptyParts);
}

// "id" is among them so that a copy gets its own key from the column's default instead of the
// source's.
const QSet<QString>& AuditStupci() {
    static const QSet<QString> s{"id",         "inserttime",   "insertuser",  "updatetime",
                                 "updateuser", "insertserver", "updateserver"};
    return s;
}

QString KopirajZaglavlje(ado::TADOConnection& conn, const QString& izvorID, const PravilaKopije& pravila) {
    QStringList ciljni;
    const QString izrazi = popisIzraza(StupciTablice(conn, "FakturiranjeZaglavlja"), pravila, "z", ciljni);
    QList<framework::Vrijednost> v = pravila.vrijednosti;
    v.append({"izvor", izvorID});
    // When the source header does not exist, the SELECT yields no row, nothing is inserted and the
    // returned ID is empty.
    return SkalarS(conn,
                   "INSERT INTO FakturiranjeZaglavlja (" + ciljni.join(", ") + ") SELECT " + izrazi +
                       " FROM FakturiranjeZaglavlja z WHERE z.ID = :izvor RETURNING ID",
                   v)
        .toString();
}

int KopirajStavke(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID,
                  const PravilaKopije& pravila) {
    PravilaKopije p = pravila;
    // Set in a local copy of the rules, this replaces whatever the caller gave for the link to the
    // header and leaves the caller's rules unchanged.
    p.izrazi.insert("zaglavljeid", "CAST(:novi AS uuid)");
    QStringList ciljni;
    const QString izrazi = popisIzraza(StupciTablice(conn, "FakturiranjeStavke"), p, "s", ciljni);
    QList<framework::Vrijednost> v = pravila.vrijednosti;
    v.append({"izvor", izvorID});
    v.append({"novi", noviID});
    // The LEFT JOIN keeps items that have no goods row; their r columns are null, which
    // expressions using r must allow for.
    return IzvrsiS(conn,
                   "INSERT INTO FakturiranjeStavke (" + ciljni.join(", ") + ") SELECT " + izrazi +
                       " FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID"
                       " WHERE s.ZaglavljeID = :izvor ORDER BY s.RedniBroj, s.ID",
                   v);
}

void Negiraj(PravilaKopije& pravila, const QStringList& stupci, const QStringList& koje, const QString& red) {
    for (const QString& k : koje) {
        const QString s = k.toLower();
        // This replaces an expression set earlier for the same column. With red "s", IzlazniIznos
        // becomes "-s.izlazniiznos", so 12.50 is copied as -12.50 and null stays null.
        if (stupci.contains(s))
            pravila.izrazi.insert(s, "-" + red + "." + s);
    }
}

} // namespace sales::dokumenti
