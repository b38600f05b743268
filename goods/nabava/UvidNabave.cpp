/*
 * Builds the SQL for a filtered list of purchase receipts and for the lookups that feed its
 * filters, and proposes a period from the user's settings. The SQL methods are static and touch no
 * database, so running the text and binding its parameters is left to the caller. Only the period
 * is read here, over the connection held by reference, which must outlive the object.
 */
#include "goods/nabava/UvidNabave.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

QString UvidNabave::SqlParametara() {
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovniPartnerID, CAST(NULL AS uuid) AS "
                          "DokumentID, CAST(NULL AS uuid) AS PoslovnaJedinicaID");
}

// Returns no rows but still has a uuid ID column.
QString UvidNabave::SqlPrazno() {
    return QStringLiteral("SELECT NULL::uuid AS ID WHERE false");
}

QString UvidNabave::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
}

// The inner join leaves out kinds that have no class.
QString UvidNabave::SqlVrsta() {
    return QStringLiteral(
        "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
        "k ON k.ID = d.KlasaID WHERE k.Naziv <> 'Fakturiranje' ORDER BY d.Naziv");
}

QString UvidNabave::SqlJedinica() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv");
}

// Each flag adds its condition together with its placeholder, so the caller binds :ro every time
// and the others only where their flag is true. A receipt without a partner stays listed through
// the LEFT JOIN, with an empty partner name.
QString UvidNabave::SqlDokumenata(bool poVrsti, bool poPartneru, bool poJedinici, bool uRazdoblju) {
    QString sql = QStringLiteral(
        "SELECT z.ID, z.DokumentFakturiranjaID, pj.Oznaka AS \"Posl.Jed\", d.Naziv AS Dokument, z.Datum, "
        "z.Broj, "
        "pp.Naziv1 AS \"Poslovni partner\", z.UlazniDokumentBroj AS \"Dok broj\", z.URBroj AS \"URA broj\", "
        "z.URUkupniIznos AS \"URA Iznos\" FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID "
        "= "
        "z.DokumentFakturiranjaID JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID JOIN "
        "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN PoslovniPartneri pp ON "
        "pp.ID = "
        "z.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = :ro AND k.Naziv IN ('Prijemni list', 'Primke po "
        "prodajnoj "
        "cijeni')");
    if (poVrsti)
        sql += QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    if (poPartneru)
        sql += QStringLiteral(" AND z.PoslovniPartnerID = :partner");
    if (poJedinici)
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    // The end is exclusive: to include 31 March, :do has to be 1 April.
    if (uRazdoblju)
        sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
    return sql + QStringLiteral(" ORDER BY z.Datum, pj.Naziv, d.Naziv, z.Broj");
}

std::pair<QDate, QDate> UvidNabave::Razdoblje(const QDate& danas) const {
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM NabavaPostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    p.Open();
    const QDate od = p.IsEmpty() ? QDate() : p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    const QDate doD = p.IsEmpty() ? QDate() : p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    // With settings of 1 January to 31 December 2024, 15 June 2024 gives an end of 15 June, while
    // 1 February 2025 keeps 31 December. The validity tests matter because a null QDate sorts
    // before every real date and would pass as a start.
    return {od, od.isValid() && doD.isValid() && od <= danas && danas <= doD ? danas : doD};
}

} // namespace goods::nabava
