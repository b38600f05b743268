/*
 * Loads a parsed file into a temporary table, runs SQL with named values, and gives newly imported
 * document headers their fiscal numbers. The temporary table lives only until commit, so loading
 * and the steps that read it belong in one transaction on one connection. The numbering finds its
 * headers through uvoz_nova_zaglavlja, which must be filled before it is called.
 */
#include "goods/nabava/UvozDatoteka.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace goods::nabava {

// Needs an open transaction: with ON COMMIT DROP, a CREATE that commits by itself would lose the
// table before the insert. `t.Zapisi` runs parallel to `t.Redovi`, and each row needs a cell for
// every column taken.
void UcitajUPrivremenu(ado::TADOConnection& conn, const QString& ime, const TablicaDatoteke& t) {
    // Comes first because the name is pasted into the statements below; a table name cannot be
    // bound as a parameter.
    framework::Identifikator(ime);
    // The file names its columns: only plain names are taken, each once and quoted (a reserved
    // word is a name too); the steps read none of the others.
    static const QRegularExpression obicno(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    QStringList stupci{QStringLiteral("zapis int")};
    // Listing zapis from the start keeps a file column of that name from clashing with the record
    // number.
    QStringList imena{QStringLiteral("zapis")};
    QList<int> uzeti;
    for (int i = 0; i < t.Stupci.size(); ++i) {
        // Headings Sifra, SIFRA, "Iznos kn" and Zapis leave one column, sifra: the second repeats
        // it, the third has a space, the last is taken.
        const QString s = t.Stupci[i].toLower();
        if (!obicno.match(s).hasMatch() || imena.contains(s))
            continue;
        imena << s;
        uzeti << i;
        stupci << QLatin1Char('"') + s + QStringLiteral("\" text");
    }
    // Lets the same name be loaded again within one transaction.
    framework::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(ime));
    framework::Izvrsi(conn,
                      QStringLiteral("CREATE TEMP TABLE %1 (%2) ON COMMIT DROP").arg(ime, stupci.join(", ")));
    QJsonArray redovi;
    for (int r = 0; r < t.Redovi.size(); ++r) {
        QJsonObject o;
        o.insert(QStringLiteral("zapis"), t.Zapisi[r]);
        // The keys are lowercased as the columns were, since json_populate_recordset matches them
        // by exact name and leaves unmatched columns null.
        for (int i : uzeti)
            o.insert(t.Stupci[i].toLower(), t.Redovi[r][i]);
        redovi.append(o);
    }
    // All rows travel as one JSON parameter, so cell text never becomes part of the SQL. An empty
    // file sends an empty array and inserts nothing.
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO %1 SELECT * FROM json_populate_recordset(NULL::%1, CAST(:j AS json))")
            .arg(ime),
        {{QStringLiteral("j"), QString::fromUtf8(QJsonDocument(redovi).toJson(QJsonDocument::Compact))}});
}

int IzvrsiSParametrima(ado::TADOConnection& conn, const QString& sql, const QVariantMap& vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qUvoz"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // Values whose name does not occur in the statement are passed over, so one map can serve
    // several statements.
    for (auto i = vrijednosti.begin(); i != vrijednosti.end(); ++i)
        if (ado::TParameter* p = q.Parameters.FindParam(i.key()))
            p->SetValue(i.value());
    return q.ExecSQL();
}

// Existing numbers are not looked at, so a second call over the same headers would number them
// again. Headers without a kind or unit belong to no counter and get no number.
void DodijeliFiskalneBrojeve(ado::TADOConnection& conn, const QString& ro, const QDateTime& sada) {
    // Per counter (kind and unit) of the new headers: its lock and last number, then the
    // headers numbered on from it in the order of their dates and numbers.
    ado::TADOQuery brojaci(nullptr, "brojaci");
    brojaci.SetConnection(&conn);
    brojaci.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT z.DokumentFakturiranjaID, z.PoslovnaJedinicaID FROM FakturiranjeZaglavlja z JOIN "
        "uvoz_nova_zaglavlja n ON n.ID = z.ID WHERE z.DokumentFakturiranjaID IS NOT NULL AND "
        "z.PoslovnaJedinicaID IS NOT NULL"));
    brojaci.Open();
    for (brojaci.First(); !brojaci.Eof(); brojaci.Next()) {
        const QString dok = brojaci.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString(),
                      pj = brojaci.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
        const int zadnji = fiskal::ZakljucajIDohvatiZadnjiFiskalniBroj(conn, ro, dok, pj, false, sada.date());
        // row_number starts at 1, so a last number of 41 gives three headers 42, 43 and 44. The ID
        // settles ties between equal dates and numbers, and every header gets the same issue time.
        IzvrsiSParametrima(
            conn,
            QStringLiteral(
                "UPDATE FakturiranjeZaglavlja z SET DatumIzdavanja = CAST(:sada AS timestamp), "
                "FiskalniBroj = CAST(:zadnji AS integer) + b.rb FROM (SELECT z.ID, row_number() OVER "
                "(ORDER BY z.Datum, z.Broj, z.ID) AS rb FROM FakturiranjeZaglavlja z JOIN "
                "uvoz_nova_zaglavlja n ON n.ID = z.ID WHERE z.DokumentFakturiranjaID = CAST(:dok AS "
                "uuid) AND z.PoslovnaJedinicaID = CAST(:pj AS uuid)) b WHERE z.ID = b.ID"),
            {{QStringLiteral("sada"), sada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
             {QStringLiteral("zadnji"), zadnji},
             {QStringLiteral("dok"), dok},
             {QStringLiteral("pj"), pj}});
    }
}

} // namespace goods::nabava
