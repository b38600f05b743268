/*
 * Looks up, in one query, the sales conditions of a partner that apply on a date, and copies the
 * single row into a plain struct. Missing input and a missing row both return the struct's
 * defaults, so the caller gets no separate sign that nothing was found.
 */
#include "sales/dokumenti/UvjetiProdajePartnera.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/ado/TADOQuery.h"

namespace sales::dokumenti {

UvjetiProdajePartnera UcitajUvjeteProdajePartnera(ado::TADOConnection& conn, const QString& poslovniPartnerID,
                                                  const QDate& datum) {
    UvjetiProdajePartnera u;
    if (poslovniPartnerID.isEmpty() || !datum.isValid())
        return u;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // When periods overlap, the latest start wins: with rows from 1 January and 1 June, 15 March
    // takes the January row and 15 July the June one. An empty end date means open-ended. The left
    // join keeps conditions without a rebate row, with discounts and commission 0.
    q.SQL.SetText(
        "SELECT ISNULL(u.RokPlacanja, 0) AS RokPlacanja, u.BrojNarudzbenice, ISNULL(r.Rabat1, 0) AS Rabat1, "
        "ISNULL(r.Rabat2, 0) AS Rabat2, ISNULL(r.Provizija, 0) AS Provizija "
        "FROM PoslovniPartneriUvjetiProdaje u "
        "LEFT JOIN LATERAL (SELECT s.Rabat1, s.Rabat2, s.Provizija FROM FakturiranjeRabatneSkupineStavke s "
        "  WHERE s.ZaglavljeID = u.RabatnaSkupinaID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT "
        "1) r "
        "ON true "
        "WHERE u.PoslovniPartnerID = :partner AND u.OdDatuma <= :datum AND (u.DoDatuma >= :datum OR "
        "u.DoDatuma IS "
        "NULL) ORDER BY u.OdDatuma DESC LIMIT 1");
    q.Parameters.ParamByName("partner").SetValue(documents::GuidParametar(poslovniPartnerID), ado::ftGuid);
    q.Parameters.ParamByName("datum").SetValue(QDateTime(datum, QTime(0, 0)));
    q.Open();
    if (q.IsEmpty())
        return u;
    u.rokPlacanja = q.FieldByName("RokPlacanja").AsInteger();
    u.rabat1 = q.FieldByName("Rabat1").AsFloat();
    u.rabat2 = q.FieldByName("Rabat2").AsFloat();
    u.provizija = q.FieldByName("Provizija").AsFloat();
    u.brojNarudzbenice = q.FieldByName("BrojNarudzbenice").AsString();
    return u;
}

} // namespace sales::dokumenti
