/*
 * Works out the defaults of a production order and refuses headers and times that break its rules.
 * The date, time and deadline helpers calculate from their arguments alone; the others query the
 * database through the connection the object holds. Goods data and partner discounts come back as
 * structures that keep their defaults when nothing is found. The checks answer with a message and
 * a field name, or with an empty refusal when nothing is wrong, and share one lookup of control
 * times.
 */
#include "goods/proizvodnja/PravilaNarudzbeniceProizvodnji.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>

namespace goods::proizvodnja {

// Today counts only inside the period, both ends included. For 1 to 31 January, 10 January stays
// as it is, while 10 February becomes 31 January, and so does a day before the period; without an
// end date it is today again.
QDate PravilaNarudzbeniceProizvodnji::DatumNovogZaglavlja(const QDate& danas, const QDate& od,
                                                          const QDate& do_) {
    if (od.isValid() && do_.isValid() && od <= danas && danas <= do_)
        return danas;
    return do_.isValid() ? do_ : danas;
}

bool PravilaNarudzbeniceProizvodnji::UnutarKontrolnogVremena(const QTime& vrijeme, const QTime& od,
                                                             const QTime& do_) {
    // A time not entered counts as midnight: with 08:00 to 16:00 it is refused, with 00:00 to
    // 06:00 it passes.
    const QTime t = vrijeme.isValid() ? vrijeme : QTime(0, 0);
    return od <= t && t <= do_;
}

// 10 March and "15" give 25 March. Text that is empty or not a whole number yields an invalid
// date, as does an invalid starting date.
QDate PravilaNarudzbeniceProizvodnji::Rok(const QDate& datum, const QString& dana) {
    bool ok = false;
    const int n = dana.trimmed().toInt(&ok);
    if (!ok || !datum.isValid())
        return {};
    return datum.addDays(n);
}

// False means there is no limit to check: no ID, no row, or a row lacking either bound. od and do_
// are written only on true.
bool PravilaNarudzbeniceProizvodnji::kontrolnaVremena(const QString& tablica, const QString& id, QTime& od,
                                                      QTime& do_) const {
    if (id.isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT KontrolnoVrijemeOd, KontrolnoVrijemeDo FROM %1 WHERE ID = :id")
                      .arg(framework::Identifikator(tablica)));
    q.Parameters.ParamByName("id").SetValue(id, ado::ftGuid);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("KontrolnoVrijemeOd").IsNull() ||
        q.FieldByName("KontrolnoVrijemeDo").IsNull())
        return false;
    od = q.FieldByName("KontrolnoVrijemeOd").AsDateTime().time();
    do_ = q.FieldByName("KontrolnoVrijemeDo").AsDateTime().time();
    return true;
}

RobaNarudzbe PravilaNarudzbeniceProizvodnji::PodaciRobe(const QString& robaID, const QString& pj,
                                                        const QString& partner, const QDate& datum) const {
    RobaNarudzbe r;
    if (robaID.isEmpty() || !datum.isValid())
        return r;
    const QDateTime dan(datum, QTime(0, 0));
    const QString valuta = funkcije::IDDomaceValute(conn_, dan);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Each LATERAL part picks at most one price row, the one with the highest RedniBroj, and LEFT
    // JOIN keeps the goods when there is none. The VAT rate is the latest starting on or before
    // the date. IS NOT DISTINCT FROM lets a missing currency match a price list without one,
    // whereas a null partner or unit under = matches nothing, so that price source drops out.
    q.SQL.SetText(QStringLiteral(
        "SELECT r.PorezNaDodanuVrijednostID, (SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p WHERE "
        "p.ZaglavljeID = r.PorezNaDodanuVrijednostID AND p.OdDatuma <= :datum ORDER BY p.OdDatuma DESC LIMIT "
        "1) "
        "AS Porez, u.Cijena AS UgovornaCijena, u.Rabat AS UgovorniRabat, c.Cijena AS CjenikCijena, c.Rabat "
        "AS "
        "CjenikRabat, CASE WHEN :datum < '2023-01-01' THEN r.Cijena ELSE r.CijenaEuro END AS OsnovnaCijena, "
        "ISNULL(r.AmbalazaIznosPovratneNaknade, 0) AS NaknadaKn, ISNULL(r.AmbalazaIznosPovratneNaknadeEUR, "
        "0) "
        "AS NaknadaEUR, r.DefPeriodRadaID, r.DefRadnoMjestoID FROM FakturiranjeRoba r "
        "LEFT JOIN LATERAL (SELECT us.Cijena, us.Rabat FROM FakturiranjeUgovorniCjenikStavke us JOIN "
        "  FakturiranjeUgovorniCjenikZaglavlja uz ON uz.ID = us.ZaglavljeID WHERE uz.Vazeci = 1 AND "
        "  uz.PoslovniPartnerID = :partner AND uz.ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid) AND "
        "  us.RobaID = r.ID ORDER BY us.RedniBroj DESC LIMIT 1) u ON true "
        "LEFT JOIN LATERAL (SELECT cs.Cijena, cs.Rabat FROM FakturiranjeProdajniCjenikStavke cs JOIN "
        "  FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND "
        "  cz.PoslovnaJedinicaID = :pj AND cz.ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid) AND "
        "  cs.RobaID = r.ID ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true WHERE r.ID = :roba"));
    auto& p = q.Parameters;
    p.ParamByName("datum").SetValue(dan, ado::ftDateTime);
    p.ParamByName("partner").SetValue(partner.isEmpty() ? QVariant() : QVariant(partner), ado::ftGuid);
    p.ParamByName("valuta").SetValue(valuta.isEmpty() ? QVariant() : QVariant(valuta), ado::ftGuid);
    p.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj), ado::ftGuid);
    p.ParamByName("roba").SetValue(robaID, ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return r;
    r.nadjena = true;
    r.pdvID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    r.porez = q.FieldByName("Porez").AsFloat();
    // The contract price goes before the price list. The test is for null, not zero, so an agreed
    // price of 0 still wins, and the discount comes from the same row as the price.
    if (!q.FieldByName("UgovornaCijena").IsNull()) {
        r.cijena = q.FieldByName("UgovornaCijena").AsFloat();
        r.rabat = q.FieldByName("UgovorniRabat").AsFloat();
    } else if (!q.FieldByName("CjenikCijena").IsNull()) {
        r.cijena = q.FieldByName("CjenikCijena").AsFloat();
        r.rabat = q.FieldByName("CjenikRabat").AsFloat();
    } else {
        // Last choice, the goods' own price, which the query takes from Cijena for dates before
        // 2023 and from CijenaEuro after; rabat keeps its default.
        r.cijena = q.FieldByName("OsnovnaCijena").AsFloat();
    }
    r.naknadaKn = q.FieldByName("NaknadaKn").AsFloat();
    r.naknadaEUR = q.FieldByName("NaknadaEUR").AsFloat();
    r.periodRadaID = q.FieldByName("DefPeriodRadaID").AsString();
    r.radnoMjestoID = q.FieldByName("DefRadnoMjestoID").AsString();
    return r;
}

PopustiPartnera PravilaNarudzbeniceProizvodnji::Popusti(const QString& partner, const QDate& datum) const {
    PopustiPartnera r;
    if (partner.isEmpty() || !datum.isValid())
        return r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The newest terms valid on the date decide, then the newest row of their discount group: with
    // rows from 1 January and 1 June, 15 March takes January's. Terms without an end date stay
    // open, and the join drops terms whose group has no row yet.
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(r.Rabat1, 0) AS Rabat1, ISNULL(r.Rabat2, 0) AS Rabat2, ISNULL(r.Provizija, 0) AS "
        "Provizija "
        "FROM PoslovniPartneriUvjetiProdaje u JOIN FakturiranjeRabatneSkupineStavke r ON r.ZaglavljeID = "
        "u.RabatnaSkupinaID AND r.OdDatuma <= :d WHERE u.PoslovniPartnerID = :p AND u.OdDatuma <= :d AND "
        "(u.DoDatuma >= :d OR u.DoDatuma IS NULL) ORDER BY u.OdDatuma DESC, r.OdDatuma DESC LIMIT 1"));
    q.Parameters.ParamByName("p").SetValue(partner, ado::ftGuid);
    q.Parameters.ParamByName("d").SetValue(QDateTime(datum, QTime(0, 0)), ado::ftDateTime);
    q.Open();
    if (!q.IsEmpty()) {
        r.rabat1 = q.FieldByName("Rabat1").AsFloat();
        r.rabat2 = q.FieldByName("Rabat2").AsFloat();
        r.provizija = q.FieldByName("Provizija").AsFloat();
    }
    return r;
}

Odbijanje PravilaNarudzbeniceProizvodnji::ProvjeriZaglavlje(const ZaglavljeNarudzbenice& z) const {
    if (z.provjeriBroj && z.datum.isValid()) {
        // A new header has no ID; IS DISTINCT FROM then compares it with every stored one, where
        // <> would find nothing. The same number may stand in another year, unit or document kind,
        // so these are part of the condition.
        const QVariant drugi = framework::Skalar(
            conn_,
            "SELECT 1 FROM FakturiranjeZaglavlja WHERE ID IS DISTINCT FROM CAST(:id AS uuid) AND "
            "RadnaOrganizacijaID = :ro AND PoslovnaJedinicaID IS NOT DISTINCT FROM CAST(:pj AS uuid) AND "
            "Broj = :broj AND Godina = :godina AND DokumentFakturiranjaID = :dok LIMIT 1",
            {{"id", z.id.isEmpty() ? QVariant() : QVariant(z.id)},
             {"ro", z.radnaOrganizacijaID},
             {"pj", z.poslovnaJedinicaID.isEmpty() ? QVariant() : QVariant(z.poslovnaJedinicaID)},
             {"broj", z.broj},
             {"godina", z.datum.year()},
             {"dok", z.dokumentID}});
        if (!drugi.isNull())
            return {QStringLiteral("Već postoji zaglavlje s tim brojem."), QStringLiteral("Broj")};
    }
    // A missing date or period bound refuses as well, before any comparison is made.
    if (z.provjeriPeriod && (!z.datum.isValid() || !z.knjizenjeOd.isValid() || !z.knjizenjeDo.isValid() ||
                             z.datum < z.knjizenjeOd || z.datum > z.knjizenjeDo))
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (z.poslovniPartnerID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    QTime od, do_;
    // od and do_ hold times only after kontrolnaVremena returns true, so it has to stay on the
    // left of &&.
    if (kontrolnaVremena(QStringLiteral("ProizvodnjaPeriodiDostave"), z.periodDostaveID, od, do_) &&
        !UnutarKontrolnogVremena(z.dostavnoVrijeme, od, do_))
        return {QStringLiteral("Dostavno vrijeme nije unutar kontrolnog perioda."),
                QStringLiteral("DostavnoVrijeme")};
    return {};
}

// The delivery time's check applied to work: another table, the same rule, and no refusal when the
// period sets no times.
Odbijanje PravilaNarudzbeniceProizvodnji::ProvjeriRadnoVrijeme(const QString& periodRadaID,
                                                               const QTime& radnoVrijeme) const {
    QTime od, do_;
    if (kontrolnaVremena(QStringLiteral("ProizvodnjaPeriodiRada"), periodRadaID, od, do_) &&
        !UnutarKontrolnogVremena(radnoVrijeme, od, do_))
        return {QStringLiteral("Radno vrijeme nije unutar kontrolnog perioda."),
                QStringLiteral("RadnoVrijeme")};
    return {};
}

} // namespace goods::proizvodnja
