/*
 * Supplies the small conversions, lookups and SQL fragments that the stock-taking code puts into
 * its statements. The lookups run a query at once and return an empty or null value when nothing
 * is found, while the fragment builders only return text, which depends on the table aliases and
 * parameters of the statement around it. Some builders take parameter names and add the colon
 * themselves, others take complete SQL expressions, so the two kinds of argument must not be mixed
 * up.
 */
#include "goods/inventura/Inventura.h"

#include "framework/Upit.h"
#include "funkcije/ProvjereDokumenata.h"

#include <QUuid>

namespace goods::inventura {

// Accepts a UUID with or without braces, so applying it twice does no harm. An empty id does not
// come back empty, which is why emptiness has to be tested before the call.
QString Kljuc(const QString& id) {
    return QUuid(id).toString(QUuid::WithoutBraces);
}

QDateTime Ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

QString VrstaInventure(ado::TADOConnection& conn) {
    // The name must match exactly; of several such kinds the one with the lowest ID is taken, so
    // repeated calls agree. The result has braces and capitals and goes through Kljuc before it is
    // bound.
    const QVariant v = framework::Skalar(
        conn,
        QStringLiteral("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Inventura' ORDER BY ID LIMIT 1"));
    return v.isNull() ? QString() : QUuid(v.toString()).toString(QUuid::WithBraces).toUpper();
}

QDate ZadnjiDatumInventure(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QString& PoslovnaJedinicaID) {
    if (PoslovnaJedinicaID.isEmpty())
        return {};
    const QVariant v = framework::Skalar(
        conn,
        QStringLiteral(
            "SELECT max(z.Datum) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
            "z.DokumentFakturiranjaID WHERE d.Naziv = 'Inventura' AND z.RadnaOrganizacijaID = :ro "
            "AND z.PoslovnaJedinicaID = :pj"),
        {{"ro", Kljuc(RadnaOrganizacijaID)}, {"pj", Kljuc(PoslovnaJedinicaID)}});
    // max() over no rows still returns one row holding NULL, which becomes the null date.
    return v.isNull() ? QDate() : v.toDateTime().date();
}

QDate PocetakKnjiznogStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            const QString& PoslovnaJedinicaID, int godina) {
    const bool temeljnica =
        funkcije::PostojiTemeljnicaPocetnogStanja(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, godina);
    // For 2024 this gives 1 January 2024 with an opening-balance document and 1 January 2023
    // without one.
    return QDate(temeljnica ? godina : godina - 1, 1, 1);
}

QString KnjiznaKolicina() {
    // A kind flagged both ways counts both sides: 10 in and 4 out give 6. A kind with neither flag
    // gives 0, whatever its lines hold.
    return QStringLiteral(
        "(CASE WHEN coalesce(d.Ulazni, 0) = 1 THEN coalesce(s.UlaznaKolicina, 0) ELSE 0 END - "
        "CASE WHEN coalesce(d.Izlazni, 0) = 1 THEN coalesce(s.IzlaznaKolicina, 0) ELSE 0 END)");
}

QString CjenikLateral(const QString& roba, const QString& pj, const QString& valuta, const QString& alias) {
    // The price list that sorts first by ID wins before line numbers are compared: with rows 3 and
    // 7 in the first list and row 9 in the second, row 7 is taken. ON true keeps goods that have
    // no row.
    return QStringLiteral(
               "LEFT JOIN LATERAL (SELECT coalesce(cs.Cijena, 0) AS Cijena, coalesce(cs.CijenaSPDV, 0) AS "
               "CijenaSPDV, coalesce(cs.NabavnaCijena, 0) AS NabavnaCijena, coalesce(cs.Rabat_VP, 0) AS "
               "Rabat_VP, "
               "cs.PrimkaID FROM FakturiranjeProdajniCjenikStavke cs JOIN "
               "FakturiranjeProdajniCjenikZaglavlja cz "
               "ON cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND cz.PoslovnaJedinicaID = :%2 AND "
               "cz.ValutaID = "
               ":%3 AND cs.RobaID = %1 ORDER BY cz.ID, cs.RedniBroj DESC LIMIT 1) %4 ON true")
        .arg(roba, pj, valuta, alias);
}

QString ZadnjaNabavnaCijena(const QString& roba, const QString& pj, const QString& datum, bool euro) {
    // The flag splits purchases at 1 January 2023 so that prices of two currencies never mix: for
    // 15 February 2023 with euro set, a purchase from December 2022 is passed over. On equal dates
    // the higher Broj wins.
    return QStringLiteral(
               "(SELECT ns.UlaznaNabavnaCijena FROM FakturiranjeStavke ns JOIN FakturiranjeZaglavlja nz ON "
               "nz.ID = ns.ZaglavljeID JOIN FakturiranjeDokumenti nd ON nd.ID = nz.DokumentFakturiranjaID "
               "WHERE ns.RobaID = %1 AND nz.PoslovnaJedinicaID = %2 AND nd.Ulazni = 1 AND "
               "coalesce(ns.UlaznaNabavnaCijena, 0) <> 0 AND coalesce(nd.InterniPrijemniList, 0) <> 1 AND "
               "nz.Datum <= %3 AND nz.Datum %4 '2023-01-01' ORDER BY nz.Datum DESC, nz.Broj DESC LIMIT 1)")
        .arg(roba, pj, datum, euro ? QStringLiteral(">=") : QStringLiteral("<"));
}

QString ZadnjeNabavneCijene(const QString& pj, const QString& datum, bool euro, const QString& robe) {
    // DISTINCT ON keeps the first row per item, so the ORDER BY must begin with RobaID and then
    // put the newest document first. Goods without a matching purchase have no row at all.
    return QStringLiteral(
               "(SELECT DISTINCT ON (ns.RobaID) ns.RobaID, ns.UlaznaNabavnaCijena AS Cijena FROM "
               "FakturiranjeStavke ns JOIN FakturiranjeZaglavlja nz ON nz.ID = ns.ZaglavljeID JOIN "
               "FakturiranjeDokumenti nd ON nd.ID = nz.DokumentFakturiranjaID WHERE ns.RobaID IN (%1) AND "
               "nz.PoslovnaJedinicaID = %2 AND nd.Ulazni = 1 AND coalesce(ns.UlaznaNabavnaCijena, 0) <> 0 "
               "AND "
               "coalesce(nd.InterniPrijemniList, 0) <> 1 AND nz.Datum <= %3 AND nz.Datum %4 '2023-01-01' "
               "ORDER BY ns.RobaID, nz.Datum DESC, nz.Broj DESC)")
        .arg(robe, pj, datum, euro ? QStringLiteral(">=") : QStringLiteral("<"));
}

QString CjenikPoRobi(const QString& pj, const QString& valuta) {
    // Keeps the same choice of row as CjenikLateral, so the two orders must change together. Goods
    // without a price have no row here, and the joining statement has to supply the 0. Unlike
    // there, pj and valuta are complete expressions such as ":pj".
    return QStringLiteral(
               "(SELECT DISTINCT ON (cs.RobaID) cs.RobaID, coalesce(cs.Cijena, 0) AS Cijena, "
               "coalesce(cs.CijenaSPDV, 0) AS CijenaSPDV, coalesce(cs.NabavnaCijena, 0) AS NabavnaCijena, "
               "coalesce(cs.Rabat_VP, 0) AS Rabat_VP, cs.PrimkaID FROM FakturiranjeProdajniCjenikStavke cs "
               "JOIN "
               "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cz.Vazeci = 1 AND "
               "cz.PoslovnaJedinicaID = %1 AND cz.ValutaID = %2 ORDER BY cs.RobaID, cz.ID, cs.RedniBroj "
               "DESC)")
        .arg(pj, valuta);
}

QString StopaNaDan(const QString& porezID, const QString& datum, bool potrosnja) {
    // The latest start not after the date wins: with 10 from 1 January and 13 from 1 July, 30 June
    // gives 10 and 1 July gives 13. Without a rate the result is NULL.
    return QStringLiteral("(SELECT t.Stopa FROM %3 t WHERE t.ZaglavljeID = %1 AND t.OdDatuma <= :%2 ORDER BY "
                          "t.OdDatuma DESC LIMIT 1)")
        .arg(porezID, datum,
             potrosnja ? QStringLiteral("PoreziNaPotrosnjuStavke")
                       : QStringLiteral("PoreziNaDodanuVrijednostStavke"));
}

} // namespace goods::inventura
