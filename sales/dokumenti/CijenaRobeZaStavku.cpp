/*
 * Prices a goods item for a sales document in two steps. ParametriRobeZaglavlja first turns the
 * header into reading parameters: partner, date, currency and the two price-list units, looked up
 * in the database. The conditions read with those parameters then go to IzracunajCijenuStavke,
 * which does arithmetic alone and touches no database. It settles the currency factor first,
 * because every later price is multiplied by it, then the price, the price-list figures, the
 * discount and the fee.
 */
#include "sales/dokumenti/CijenaRobeZaStavku.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "sales/dokumenti/ObracunStavke.h"

#include <QDateTime>

namespace sales::dokumenti {

namespace {

// Brings the rounded amount back to double, the type of the price fields; n is the number of
// decimals.
double z(int n, double x) {
    return static_cast<double>(ObracunStavke::Zaokruzi(n, x));
}

} // namespace

ParametriRobe ParametriRobeZaglavlja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QString& poslovnaJedinicaID, const QString& poslovniPartnerID,
                                     const QDate& datum) {
    ParametriRobe p;
    p.poslovniPartnerID = poslovniPartnerID;
    p.datum = datum;
    p.radnaOrganizacijaID = radnaOrganizacijaID;
    p.poslovnaJedinicaID = poslovnaJedinicaID;
    p.valutaID =
        framework::Skalar(conn,
                          "SELECT ValutaID FROM ValuteTecajevi WHERE OdDatuma <= :d AND DoDatuma >= :d "
                          "AND ValutaID IS NOT NULL LIMIT 1",
                          {{"d", QDateTime(datum, QTime(0, 0))}})
            .toString();
    // A consignment store sells at the main web store's prices.
    const auto jedinica = [&](const QString& pj) -> QString {
        if (pj.isEmpty())
            return pj;
        const bool komisija =
            framework::Skalar(conn,
                              "SELECT ISNULL(SkladisteKupciKomisija, 0) FROM FakturiranjePoslovneJedinice "
                              "WHERE ID = :pj",
                              {{"pj", documents::GuidParametar(pj)}})
                .toInt() == 1;
        if (!komisija)
            return pj;
        const QString glavno =
            framework::Skalar(conn,
                              "SELECT ID FROM FakturiranjePoslovneJedinice WHERE "
                              "RadnaOrganizacijaID = :ro AND WebGlavnoSkladiste = 1 LIMIT 1",
                              {{"ro", documents::GuidParametar(radnaOrganizacijaID)}})
                .toString();
        // Without a main web store a consignment store keeps its own unit, and so its own price
        // lists.
        return glavno.isEmpty() ? pj : glavno;
    };
    p.prodajniCjenikPoslovnaJedinicaID = jedinica(poslovnaJedinicaID);
    p.ugovorCjenikPoslovnaJedinicaID = jedinica(poslovnaJedinicaID);
    // The redirects are read from the unit that remains after the consignment replacement, so a
    // consignment store follows the main store's columns. A blank column leaves that unit in
    // place, separately for contract and sales lists.
    if (!p.ugovorCjenikPoslovnaJedinicaID.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("SELECT UgovorniRabatiCjenikID, ProdajniCjenikID FROM "
                                     "FakturiranjePoslovneJedinice WHERE ID = :pj"));
        q.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(p.ugovorCjenikPoslovnaJedinicaID),
                                                ado::ftGuid);
        q.Open();
        if (!q.IsEmpty()) {
            const QString ugovorni = q.FieldByName("UgovorniRabatiCjenikID").AsString();
            const QString prodajni = q.FieldByName("ProdajniCjenikID").AsString();
            if (!ugovorni.trimmed().isEmpty())
                p.ugovorCjenikPoslovnaJedinicaID = ugovorni;
            if (!prodajni.trimmed().isEmpty())
                p.prodajniCjenikPoslovnaJedinicaID = prodajni;
        }
    }
    return p;
}

CijenaStavke IzracunajCijenuStavke(const UvjetiRobe& u, const OkolnostiStavke& o) {
    CijenaStavke c;
    const double tecaj = o.tecajZaglavlja == 0 ? 1 : o.tecajZaglavlja;
    // The factor stays 1 unless the header's currency is that of the list giving the price. A
    // contract price decides alone: a matching sales list is not looked at then. With rate 7.5 and
    // a matching list, a net price of 10 becomes 75.
    if (!o.valutaZaglavljaID.isEmpty()) {
        if (u.imaUgovornuCijenu()) {
            if (o.valutaZaglavljaID == u.ugovorniCjenikValutaID)
                c.p = tecaj;
        } else if (u.imaProdajnuCijenu() && o.valutaZaglavljaID == u.prodajniCjenikValutaID) {
            c.p = tecaj;
        }
    }
    const double naknada = o.domacaValutaHRK ? u.naknada : u.naknadaEUR;
    const double posebni = u.posebniPorez1 + u.posebniPorez2 + u.posebniPorez3;
    const double sPDV = u.CijenaSPDVom();
    if (o.poCijeniSaPDVom) {
        double C = 0;
        if (o.porezNaPotrosnju) {
            // Both taxes are taken out of the gross price together: 128 with V 25 and P 3 gives PU
            // 3, VU 25 and leaves 100.
            c.PU = z(4, sPDV * o.P / (100 + o.V + o.P));
            c.VU = z(4, sPDV * o.V / (100 + o.V + o.P));
        }
        if (o.neoporezivo)
            C = u.Cijena() + posebni;
        else if (o.porezUCijeni)
            C = sPDV;
        else if (o.porezNaPotrosnju)
            C = sPDV - *c.PU - *c.VU;
        else
            C = (sPDV - (naknada + posebni)) / (o.V / 100 + 1);
        c.C = z(4, C * c.p);
    } else {
        c.C = z(4, u.Cijena() * c.p);
    }
    // A unit without prices with VAT knows the net price; an item whose purpose has the tax in
    // the price is priced with the tax (and the return fee, which is part of such a price).
    const bool netoUBruto = !o.poCijeniSaPDVom && o.porezUCijeni && !o.neoporezivo;
    // The net price already carries the factor, so just the fee is multiplied by it here. Net 100
    // with V 25 and a fee of 1 gives 126 at factor 1.
    const auto uBruto = [&](double neto) {
        if (o.porezNaPotrosnju)
            return z(4, neto * (1 + (o.V + o.P) / 100));
        return z(4, neto * (1 + o.V / 100) + (o.naknadaUpisiva ? (naknada + posebni) * c.p : 0));
    };
    if (netoUBruto)
        c.C = uBruto(c.C);
    c.IzlaznaCijenaCjenik = z(2, u.cijenaIzProdajnogCjenika.value_or(0) * c.p);
    c.IzlaznaOsnovnaCijena = z(2, u.Cijena() * c.p);
    c.IzlaznaCijenaCjenikSPDVom = c.IzlaznaOsnovnaCijenaSPDVom =
        z(o.poCijeniSaPDVom ? 2 : 4, u.cijenaSPDVProdajniCjenik.value_or(0) * c.p);
    // A partner discount that is present wins here even when it is 0; the branch below takes it
    // only when it is not 0, and a promotional discount overrides both.
    c.R = u.RabatIzProdajnogCjenika() && o.popustUzStavku ? *o.popustUzStavku : u.Rabat();
    if (o.cijenaSRabatom && u.imaProdajnuCijenu()) {
        const double cp = *u.cijenaIzProdajnogCjenika;
        // This replaces the price worked out above, starting again from the net list price, so the
        // tax has to be added again. List price 200 with 10 percent gives 180.
        if (u.rabatVP != 0) {
            c.C = z(2, (cp - cp * u.rabatVP / 100) * c.p);
            if (netoUBruto)
                c.C = uBruto(c.C);
        }
        if (o.popustUzStavku.value_or(0) != 0)
            c.R = *o.popustUzStavku;
        if (u.rabatAkcija != 0)
            c.R = u.rabatAkcija;
    }
    if (!o.porezNaPotrosnju && o.naknadaUpisiva)
        c.N = z(2, naknada + posebni);
    return c;
}

} // namespace sales::dokumenti
