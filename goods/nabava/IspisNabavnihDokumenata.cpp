/*
 * Answers the questions of a dialog that prints a range of purchase documents: which period, unit
 * and kind to propose, how far the numbers of each kind go, and which headers fall in the chosen
 * range. The Sql texts are only handed out, while the other methods run their own query on the
 * shared connection and return plain values. NajveciBrojevi and Dokumenti read the same header
 * table with the same date limits, but the first filters unit and kind by name and the second by
 * ID.
 */
#include "goods/nabava/IspisNabavnihDokumenata.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

QString IspisNabavnihDokumenata::SqlParametara() {
    // The casts give the null columns a uuid type, which a bare NULL would not carry.
    return QStringLiteral(
        "SELECT CAST(NULL AS uuid) AS DokumentID, CAST(NULL AS uuid) AS PoslovnaJedinicaID");
}

QString IspisNabavnihDokumenata::SqlVrsta() {
    // A flag left null in the table reads as 0, so callers get 0 or the stored value.
    return QStringLiteral(
        "SELECT d.ID, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS Izlazni, "
        "ISNULL(d.NabavaIspisSamoKolicineBezIznosa, 0) AS NabavaIspisSamoKolicineBezIznosa, "
        "ISNULL(d.NabavaIspisSamoNabavneCijene, 0) AS NabavaIspisSamoNabavneCijene, k.Naziv AS "
        "KlasaDokumenata FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
        "d.KlasaID WHERE k.Naziv IN ('Prijemni list', 'Primke po prodajnoj cijeni', 'Nabava', "
        "'Prijemni listovi proizvodnje', 'Primke proizvodnje') ORDER BY d.Naziv");
}

QString IspisNabavnihDokumenata::SqlJedinica() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro "
        "ORDER BY Naziv");
}

std::pair<QDate, QDate> IspisNabavnihDokumenata::Razdoblje(const QDate& danas) const {
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM NabavaPostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    p.Open();
    // Each end falls back on its own: with only KnjizenjeOdDatuma set, to 1 April 2024, and danas
    // in 2024, the period is 1 April to 31 December 2024. No row for the user leaves both ends of
    // the year.
    QDate od(danas.year(), 1, 1), doD(danas.year(), 12, 31);
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeOdDatuma").IsNull())
        od = p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeDoDatuma").IsNull())
        doD = p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    return {od, doD};
}

QVariant IspisNabavnihDokumenata::ZadanaJedinica(const QString& ro) const {
    // The join also requires the default unit to belong to the entity, so a default that points to
    // another entity's unit yields no row.
    return framework::Skalar(conn_,
                             "SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN "
                             "RadneOrganizacije ro ON ro.ID = pj.RadnaOrganizacijaID "
                             "WHERE ro.ID = :ro AND pj.ID = ro.NabavaDefaultPoslovnaJedinicaID",
                             {{"ro", ro}});
}

QVariant IspisNabavnihDokumenata::ZadanaVrsta() const {
    return framework::Skalar(
        conn_,
        QStringLiteral("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Prijemni listovi' LIMIT 1"));
}

QList<std::pair<QString, int>> IspisNabavnihDokumenata::NajveciBrojevi(const QString& ro, const QDate& od,
                                                                       const QDate& doDatuma,
                                                                       const QString& pj,
                                                                       const QString& dok) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qMaxBroj"));
    q.SetConnection(&conn_);
    // The unit is joined loosely, so a header without one still counts until a unit is named; the
    // comparison with pj.Naziv then drops it.
    QString sql = QStringLiteral("SELECT d.Naziv, max(z.Broj) AS Broj FROM FakturiranjeZaglavlja z JOIN "
                                 "FakturiranjeDokumenti d ON d.ID = "
                                 "z.DokumentFakturiranjaID LEFT JOIN FakturiranjePoslovneJedinice pj ON "
                                 "pj.ID = z.PoslovnaJedinicaID WHERE "
                                 "z.RadnaOrganizacijaID = :ro AND z.Datum >= :od AND z.Datum < :do");
    if (!pj.isEmpty())
        sql += QStringLiteral(" AND pj.Naziv = :pj");
    if (!dok.isEmpty())
        sql += QStringLiteral(" AND d.Naziv = :dok");
    q.SQL.SetText(sql + QStringLiteral(" GROUP BY d.Naziv ORDER BY d.Naziv"));
    q.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
    // The end is exclusive and one day on: for 31 December the limit is midnight of 1 January, so
    // a document stamped 15:30 on the last day is still in.
    q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
    // Bound under the same test that put the placeholder into the text; the two tests must change
    // together.
    if (!pj.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(pj);
    if (!dok.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(dok);
    q.Open();
    QList<std::pair<QString, int>> r;
    for (q.First(); !q.Eof(); q.Next())
        r.append({q.FieldByName("Naziv").AsString(), q.FieldByName("Broj").AsInteger()});
    return r;
}

QStringList IspisNabavnihDokumenata::Dokumenti(const QString& ro, const QString& dok, const QString& pj,
                                               const QDate& od, const QDate& doDatuma, int odBroja,
                                               int doBroja) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qDokumenti"));
    q.SetConnection(&conn_);
    // Both ends of the number range are included, and a range turned round, such as 20 to 10,
    // finds nothing. The kind is a fixed condition here, whereas an empty pj takes the documents
    // of all units.
    q.SQL.SetText(QStringLiteral(
                      "SELECT ID, Broj, Datum FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = :ro AND "
                      "DokumentFakturiranjaID = :dok AND Datum >= :od AND Datum < :do AND Broj BETWEEN :b1 "
                      "AND :b2") +
                  (pj.isEmpty() ? QString() : QStringLiteral(" AND PoslovnaJedinicaID = :pj")) +
                  QStringLiteral(" ORDER BY Datum, Broj"));
    q.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(dok, ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(od, QTime(0, 0)));
    q.Parameters.ParamByName("do").SetValue(QDateTime(doDatuma.addDays(1), QTime(0, 0)));
    q.Parameters.ParamByName("b1").SetValue(odBroja);
    q.Parameters.ParamByName("b2").SetValue(doBroja);
    if (!pj.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
    q.Open();
    QStringList ids;
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldByName("ID").AsString();
    return ids;
}

} // namespace goods::nabava
