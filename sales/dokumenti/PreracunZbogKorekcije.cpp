/*
 * Recalculates the goods lines of existing documents (VAT, prices, rebates, amounts and margins)
 * from the price lists, rebates and planned prices, in a single SQL UPDATE. Preracunaj first
 * gathers conditions and named values, for one header or for a filtered period, and joins them
 * into a common selection "sel". The controls, the test for lines and the UPDATE all start from
 * that same text, so a changed column or condition affects all three. The controls run first and
 * end the work when one of them finds goods; after them one transaction opens the permitted path
 * and writes. The two small queries at the end read a flag of a document kind and a flag of a
 * header's unit.
 */
#include "sales/dokumenti/PreracunZbogKorekcije.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/KopijaRedova.h"

#include <stdexcept>

namespace sales::dokumenti {

namespace {

// The newest row of a goods item in one price list of the given table, in the home currency.
QString cjenik(const QString& tablica, const QString& uvjetZaglavlja) {
    // The text is a subquery for a LATERAL join: it relies on the caller's alias s, and the header
    // condition may also name z, cpj or pj. Both arguments are pasted into the SQL, so they must
    // be fixed program text, not values. Ima is 1 in a found row and NULL after the LEFT JOIN when
    // there is none, which tells a missing row from a row whose price is NULL. With several
    // matching lists the highest RedniBroj wins.
    return "SELECT 1 AS Ima, cs.Cijena, cs.CijenaSPDV, cs.Rabat FROM Fakturiranje" + tablica +
           "CjenikZaglavlja ch JOIN Fakturiranje" + tablica +
           "CjenikStavke cs ON cs.ZaglavljeID = ch.ID WHERE " + uvjetZaglavlja +
           " AND ISNULL(ch.Vazeci, 0) = 1 AND ch.ValutaID = CAST(:valuta AS uuid) AND cs.RobaID = s.RobaID"
           " ORDER BY cs.RedniBroj DESC LIMIT 1";
}

// The planned price of a goods item in a planned (contract) price list: its newest row's price
// less its rebate.
QString planska(const QString& listaID) {
    // A price of 100 with a rebate of 15 gives 100 - 100 / 100 * 15 = 85. listaID is an SQL
    // expression giving the list's key, not the key itself; when it evaluates to NULL no row is
    // found. Unlike the sales lists, this one is not filtered by currency or by Vazeci.
    return "SELECT ISNULL(cs.Cijena, 0) - ISNULL(cs.Cijena, 0) / 100 * ISNULL(cs.Rabat, 0) AS Planska FROM "
           "FakturiranjeUgovorniCjenikStavke cs WHERE cs.ZaglavljeID = " +
           listaID + " AND cs.RobaID = s.RobaID ORDER BY cs.RedniBroj DESC LIMIT 1";
}

} // namespace

// The result has one of two shapes. When a control finds goods, kontrola holds its heading and
// bezCijene the pairs of partner and goods, while upit is not set. Otherwise upit holds the UPDATE
// text, and imaStavaka and promijenjeno tell what the transaction found and did.
RezultatPreracuna PreracunZbogKorekcije::Preracunaj(const ParametriPreracuna& p) const {
    RezultatPreracuna rez;
    QList<framework::Vrijednost> v;
    // Only headers without a posting status, or with the status letter O, are touched. The status
    // table is LEFT JOINed, so the NULL test is needed to keep headers that have no status.
    QStringList uvjeti{"(z.StatusKnjizenjaID IS NULL OR st.Oznaka = 'O')"};
    QDateTime datumValute;
    // With a header ID the period, unit, class, partner, number and odabir conditions are not
    // applied. The status condition and the one on FakturiranjeFinancijsko still are, so even a
    // single named document can yield no lines.
    if (!p.zaglavljeID.isEmpty()) {
        uvjeti << "z.ID = CAST(:zaglavlje AS uuid)";
        v.append({"zaglavlje", p.zaglavljeID});
        datumValute = framework::Skalar(conn_, "SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = :id",
                                        {{"id", p.zaglavljeID}})
                          .toDateTime();
    } else {
        // The last day stands for the whole period when the home currency is looked up, which
        // works only because the next check demands the same currency on the first day.
        datumValute = QDateTime(p.doDatuma, QTime(0, 0));
        // The prices come from the lists of one home currency: a period across the change
        // from kuna to euro is refused before anything is read or written.
        if (funkcije::IDDomaceValute(conn_, QDateTime(p.odDatuma, QTime(0, 0))) !=
            funkcije::IDDomaceValute(conn_, datumValute))
            throw std::runtime_error("U traženom periodu datuma valuta nije ista.");
        // The upper bound is midnight after the last day and is exclusive, so a document dated
        // 23:30 on the last day is still included. Each condition is added together with its
        // value, and the names must stay in step.
        uvjeti << "z.Datum >= CAST(:od AS timestamp)"
               << "z.Datum < CAST(:do AS timestamp)";
        v.append({"od", QDateTime(p.odDatuma, QTime(0, 0))});
        v.append({"do", QDateTime(p.doDatuma.addDays(1), QTime(0, 0))});
        if (!p.poslovnaJedinicaID.isEmpty()) {
            uvjeti << "z.PoslovnaJedinicaID = CAST(:pj AS uuid)";
            v.append({"pj", p.poslovnaJedinicaID});
        }
        if (!p.klasaID.isEmpty()) {
            uvjeti << "d.KlasaID = CAST(:klasaid AS uuid)";
            v.append({"klasaid", p.klasaID});
        }
        // odabir is either empty (no condition), one of three fixed words, or the ID of a document
        // kind. Any other text reaches the uuid cast below and makes the database report an error.
        if (p.odabir == QStringLiteral("ulazni"))
            uvjeti << "ISNULL(d.Ulazni, 0) = 1";
        else if (p.odabir == QStringLiteral("izlazni"))
            uvjeti << "ISNULL(d.Ulazni, 0) = 0";
        else if (p.odabir == QStringLiteral("nabavna cijena je planska"))
            uvjeti << "ISNULL(d.NabavnaCijenaDokumentaJePlanskaCijena, 0) = 1";
        else if (!p.odabir.isEmpty()) {
            uvjeti << "z.DokumentFakturiranjaID = CAST(:odabir AS uuid)";
            v.append({"odabir", p.odabir});
        }
        if (!p.poslovniPartnerID.isEmpty()) {
            uvjeti << "z.PoslovniPartnerID = CAST(:partner AS uuid)";
            v.append({"partner", p.poslovniPartnerID});
        }
        // The number range counts only when both bounds are above zero; a single bound is ignored.
        // Both ends are included.
        if (p.odBroja > 0 && p.doBroja > 0) {
            uvjeti << "z.Broj BETWEEN :brojod AND :brojdo";
            v.append({"brojod", p.odBroja});
            v.append({"brojdo", p.doBroja});
        }
    }
    // Documents that have a row in FakturiranjeFinancijsko are left out, for a single header as
    // well as for a period.
    uvjeti << "NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = z.ID)";
    const QString valuta = funkcije::IDDomaceValute(conn_, datumValute);
    // Without a home currency a NULL is bound. A comparison with NULL is never true, so the
    // contract and sales lists then give no price and the UPDATE leaves the lines as they are.
    v.append({"valuta", valuta.isEmpty() ? QVariant() : QVariant(valuta)});

    // Consignment: the prices of the main web warehouse, and its planned list when it has one.
    QString web, webPlan;
    if (p.svaKomisionaSkladista) {
        ado::TADOQuery q(nullptr, QStringLiteral("qWebSkladiste"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT CAST(ID AS text) AS ID, CAST(RobnoPlanskiCjenikID AS text) AS Plan "
            "FROM FakturiranjePoslovneJedinice WHERE ISNULL(WebGlavnoSkladiste, 0) = 1 LIMIT 1"));
        q.Open();
        if (!q.IsEmpty()) {
            web = q.FieldByName("ID").AsString();
            webPlan = q.FieldByName("Plan").AsString();
        }
    }
    // NULL here is the switch back to the ordinary case: the selection then takes prices from the
    // document's own unit, and planned prices from that unit's planned list. A web warehouse
    // without a planned list therefore still uses the planned list of the document's unit.
    v.append({"web", web.isEmpty() ? QVariant() : QVariant(web)});
    v.append({"webplan", webPlan.isEmpty() ? QVariant() : QVariant(webPlan)});

    // Gives one row per line with goods; lines without goods fall out at the inner join. Each
    // LATERAL part is limited to one row, so none can multiply lines. cpj is the unit whose prices
    // apply (web warehouse or own unit), pj is always the document's own unit, and the sales and
    // planned controls (kpc, kpl) look only at pj's lists. The VAT rate, the rebate header and the
    // partner's discount are the latest ones valid on the document's date, not today's. The text
    // ends after the closing bracket so that a SELECT or further parts can follow.
    const QString selekcija =
        "WITH sel AS (SELECT s.ID AS StavkaID, ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, "
        "ISNULL(d.Ulazni, 0) AS DokumentUlazni, ISNULL(d.NabavnaCijenaDokumentaJePlanskaCijena, 0) AS "
        "Planska, "
        "k.Naziv AS KlasaNaziv, pp.Naziv1 AS NazivPoslovnogPartnera, r.Naziv AS NazivRobe, "
        "r.PorezNaDodanuVrijednostID AS PdvID, CAST(ISNULL((SELECT ps.Stopa FROM "
        "PoreziNaDodanuVrijednostStavke ps "
        "WHERE ps.ZaglavljeID = r.PorezNaDodanuVrijednostID AND ps.OdDatuma <= z.Datum ORDER BY ps.OdDatuma "
        "DESC "
        "LIMIT 1), 0) AS numeric) AS PdvStopa, ISNULL(cpj.PoCijeniSaPDVom, 0) AS SPDVom, "
        "uc.Ima AS UgIma, uc.Cijena AS UgCijena, uc.CijenaSPDV AS UgCijenaSPDV, uc.Rabat AS UgRabat, "
        "pc.Ima AS PrIma, pc.CijenaSPDV AS PrCijenaSPDV, pc.Rabat AS PrRabat, urr.Rabat AS RabatRobe, "
        "urk.Rabat AS RabatKlasifikatora, pop.PopustUzStavku, CAST(ISNULL(pl.Planska, 0) AS numeric) AS "
        "CijenaPlanska, "
        "ISNULL(kpl.Planska, 0) AS KontrolaPlanska, ISNULL(kpc.Cijena, 0) AS KontrolaProdajna "
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
        "JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN StatusiKnjizenja st ON st.ID = z.StatusKnjizenjaID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN FakturiranjePoslovneJedinice cpj ON cpj.ID = ISNULL(CAST(:web AS uuid), z.PoslovnaJedinicaID) "
        "LEFT JOIN LATERAL (" +
        cjenik("Ugovorni", "ch.PoslovniPartnerID = z.PoslovniPartnerID AND ch.PoslovnaJedinicaID = cpj.ID") +
        ") uc ON true LEFT JOIN LATERAL (" + cjenik("Prodajni", "ch.PoslovnaJedinicaID = cpj.ID") +
        ") pc ON true LEFT JOIN LATERAL (" + cjenik("Prodajni", "ch.ID = pj.RobnoProdajniCjenikID") +
        ") kpc ON true "
        "LEFT JOIN LATERAL (SELECT rz.ID FROM FakturiranjeUgovorniRabatiZaglavlja rz WHERE "
        "rz.PoslovnaJedinicaID = "
        "cpj.ID AND rz.PoslovniPartnerID = z.PoslovniPartnerID AND rz.Datum <= z.Datum ORDER BY rz.Datum "
        "DESC LIMIT 1) "
        "urz ON true LEFT JOIN LATERAL (SELECT rs.Rabat FROM FakturiranjeUgovorniRabatiStavke rs WHERE "
        "rs.ZaglavljeID = "
        "urz.ID AND rs.RobaID = s.RobaID LIMIT 1) urr ON true LEFT JOIN LATERAL (SELECT rs.Rabat FROM "
        "FakturiranjeUgovorniRabatiStavke rs WHERE rs.ZaglavljeID = urz.ID AND rs.KlasifikatorID = "
        "r.KlasifikatorID "
        "LIMIT 1) urk ON true "
        "LEFT JOIN LATERAL (SELECT rss.PopustUzStavku FROM PoslovniPartneriUvjetiProdaje u JOIN "
        "FakturiranjeRabatneSkupineStavke rss ON rss.ZaglavljeID = u.RabatnaSkupinaID AND rss.OdDatuma <= "
        "z.Datum "
        "WHERE u.PoslovniPartnerID = z.PoslovniPartnerID AND u.OdDatuma <= z.Datum AND (u.DoDatuma >= "
        "z.Datum OR "
        "u.DoDatuma IS NULL) ORDER BY rss.OdDatuma DESC LIMIT 1) pop ON true "
        "LEFT JOIN LATERAL (" +
        planska("ISNULL(CAST(:webplan AS uuid), pj.RobnoPlanskiCjenikID)") +
        ") pl ON true LEFT JOIN LATERAL (" + planska("pj.RobnoPlanskiCjenikID") + ") kpl ON true WHERE " +
        uvjeti.join(" AND ") + ")";

    // The controls: goods the recalculation would find no price for; nothing is written then.
    struct Kontrola {
        bool radi;
        QString uvjet;
        QString naslov;
        // Column positions for ORDER BY: 1 is the partner, 2 the goods. They depend on the order
        // of the columns in the SELECT below.
        QString redoslijed;
    };
    // The controls run in this order and the first that finds goods ends the run, so the user sees
    // the goods of one control at a time. A price of 0 counts as missing, like no row at all. The
    // contract control also needs cijeneIzCjenika, and the planned one looks only at production
    // receipts whose kind uses planned prices.
    const QList<Kontrola> kontrole{
        {p.cijeneIzCjenika && p.kontrolaUgovornogCjenika, "ISNULL(UgCijena, 0) = 0",
         "Preračun nije moguć jer ova roba nema cijenu u ugovornom cjeniku: ", "1, 2"},
        {p.kontrolaPlanskogCjenika,
         "Planska = 1 AND KlasaNaziv = 'Primke proizvodnje' AND KontrolaPlanska = 0",
         "Preračun nije moguć jer ova roba nema plansku cijenu: ", "2, 1"},
        {p.kontrolaProdajnogCjenika, "KontrolaProdajna = 0",
         "Preračun nije moguć jer ova roba nema cijenu u prodajnom cjeniku: ", "2, 1"}};
    for (const Kontrola& k : kontrole) {
        if (!k.radi)
            continue;
        ado::TADOQuery q(nullptr, QStringLiteral("qKontrolaPreracuna"));
        q.SetConnection(&conn_);
        q.SQL.SetText(selekcija +
                      " SELECT DISTINCT ISNULL(NazivPoslovnogPartnera, '') AS NazivPoslovnogPartnera, "
                      "NazivRobe FROM sel WHERE " +
                      k.uvjet + " ORDER BY " + k.redoslijed);
        // Values are bound by name; a name that does not occur in the text is passed over.
        for (const framework::Vrijednost& x : v)
            if (ado::TParameter* par = q.Parameters.FindParam(x.first))
                par->SetValue(x.second);
        q.Open();
        if (!q.IsEmpty()) {
            rez.kontrola = k.naslov;
            for (; !q.Eof(); q.Next())
                rez.bezCijene.append({q.FieldByName("NazivPoslovnogPartnera").AsString(),
                                      q.FieldByName("NazivRobe").AsString()});
            return rez;
        }
    }

    // The branch of every row: input rows of the receipt and stock-taking classes, output rows of
    // the sales classes; the rest stay as they are, and so do rows without a list price.
    const bool ulazni = p.ulazni || p.klasa == QStringLiteral("Inventura");
    // With odabir empty or set to planned prices the documents can be mixed, so each row takes its
    // direction from its own kind. Otherwise one direction is written into the SQL for all rows,
    // and the caller must set ulazni to match the chosen kind. If it does not match, a goods
    // receipt, for example, fits neither branch and stays unchanged.
    const bool poRedu = p.odabir.isEmpty() || p.odabir == QStringLiteral("nabavna cijena je planska");
    // A class given here replaces the class of every row when the branch is chosen; an empty one
    // lets each row use its own. It is added after the controls because their SQL does not name
    // it.
    v.append({"klasa", p.klasa});
    // Part a finds the net price and rebate, b the branch, c the quantities. The contract list
    // goes before the sales list; PopustUzStavku replaces only a rebate that came from the sales
    // list. Price 125 with 25 % VAT gives Osnovna 100; rebate 10 gives C 90. Output of 2 pieces,
    // without PN and with rounding, is 2 * 112.50 = 225. Input of 10 pieces with UNI 600 has a
    // margin of 900 - 600 = 300, 30 each, 50 %. Without a new price, the output price is worked
    // back from the stored amount: 225 / 2 / 1.25 / 0.9 = 100.
    const QString izracun =
        selekcija + ", a AS (SELECT sel.*, " +
        (poRedu ? QStringLiteral("DokumentUlazni") : QString::number(ulazni ? 1 : 0)) +
        " AS Ulaz, ISNULL(NULLIF(CAST(:klasa AS text), ''), KlasaNaziv) AS Klasa, "
        "CAST(COALESCE(CASE WHEN UgIma = 1 THEN UgCijenaSPDV END, CASE WHEN PrIma = 1 THEN PrCijenaSPDV END) "
        "AS numeric) "
        "/ (1 + PdvStopa / 100) AS Osnovna, "
        "CAST(CASE WHEN UgIma = 1 THEN ISNULL(UgRabat, 0) WHEN RabatRobe IS NOT NULL THEN RabatRobe "
        "WHEN RabatKlasifikatora IS NOT NULL THEN RabatKlasifikatora WHEN PrIma = 1 THEN ISNULL(PrRabat, 0) "
        "ELSE 0 END "
        "AS numeric) AS UgovorniRabat, "
        "(UgIma IS NULL AND RabatRobe IS NULL AND RabatKlasifikatora IS NULL AND PrIma = 1) AS "
        "RabatIzProdajnog FROM sel), "
        "b AS (SELECT a.*, CASE WHEN Ulaz = 1 AND Klasa IN ('Primke proizvodnje', 'Prijemni list', "
        "'Primke po prodajnoj cijeni', 'Inventura') THEN 'U' WHEN Ulaz = 0 AND Klasa IN ('Računi', "
        "'Gotovinski računi', 'Prodaja') THEN 'I' END AS Grana, "
        "CAST(CASE WHEN RabatIzProdajnog AND PopustUzStavku IS NOT NULL THEN PopustUzStavku ELSE "
        "UgovorniRabat END "
        "AS numeric) AS R, Osnovna * (1 - UgovorniRabat / 100) AS C FROM a WHERE ISNULL(Osnovna, 0) <> 0), "
        "c AS (SELECT b.*, s.ID, CAST(ISNULL(s.IzlaznaKolicina, 0) AS numeric) AS Q, "
        "CAST(ISNULL(s.UlaznaKolicina, 0) AS numeric) AS UQ, CAST(ISNULL(s.PovratnaNaknadaCijena, 0) AS "
        "numeric) AS PN, "
        "CASE WHEN Planska = 1 THEN round(CAST(ISNULL(s.UlaznaKolicina, 0) AS numeric) * CijenaPlanska, 2) "
        "ELSE CAST(ISNULL(s.UlaznaNabavnaCijenaIznos, 0) AS numeric) END AS UNI, "
        // A new output price where the mode gives one: from the price list, or from the master data
        // in units that keep net prices.
        "(" +
        QString::number(p.cijeneIzCjenika ? 1 : 0) +
        " = 1 OR SPDVom = 0) AS NovaCijena FROM b JOIN FakturiranjeStavke s ON s.ID = b.StavkaID WHERE Grana "
        "IS NOT "
        "NULL) "
        "UPDATE FakturiranjeStavke s SET PorezNaDodanuVrijednostID = c.PdvID, PorezNaDodanuVrijednostPosto = "
        "c.PdvStopa, "
        // Output branch.
        "IzlaznaCijena = CASE WHEN c.Grana = 'I' AND c.NovaCijena THEN CASE WHEN c.PorezUCijeni = 1 THEN (1 "
        "+ "
        "c.PdvStopa / 100) * c.Osnovna ELSE c.Osnovna END WHEN c.Grana = 'I' AND c.PorezUCijeni = 0 AND c.Q "
        "<> 0 AND "
        "ISNULL(s.IzlazniRabatPosto, 0) < 100 THEN (CAST(ISNULL(s.IzlazniIznos, 0) AS numeric) / c.Q - c.PN) "
        "/ (1 + "
        "c.PdvStopa / 100) / (1 - CAST(ISNULL(s.IzlazniRabatPosto, 0) AS numeric) / 100) ELSE "
        "s.IzlaznaCijena END, "
        "IzlazniRabatPosto = CASE WHEN c.Grana = 'I' AND c.NovaCijena THEN c.R ELSE s.IzlazniRabatPosto END, "
        "IzlazniRabatCijena = CASE WHEN c.Grana = 'I' AND c.NovaCijena THEN c.R * c.Osnovna / 100 ELSE "
        "s.IzlazniRabatCijena END, "
        "IzlazniRabatIznos = CASE WHEN c.Grana = 'I' AND c.NovaCijena THEN c.Q * c.R * c.Osnovna / 100 ELSE "
        "s.IzlazniRabatIznos END, "
        "IzlazniIznos = CASE WHEN c.Grana = 'I' AND c.NovaCijena THEN c.Q * CASE WHEN " +
        QString::number(p.cijeneIzCjenika ? 0 : 1) +
        " = 1 OR c.SPDVom = 1 THEN round(c.PN + (1 + c.PdvStopa / 100) * c.Osnovna * (1 - c.R / 100), 2) "
        "ELSE c.PN + "
        "(1 + c.PdvStopa / 100) * c.Osnovna * (1 - c.R / 100) END ELSE s.IzlazniIznos END, "
        // Input branch.
        "ProdajnaCijenaBezPDVa = CASE WHEN c.Grana = 'U' THEN c.C ELSE s.ProdajnaCijenaBezPDVa END, "
        "ProdajniIznosBezPDVa = CASE WHEN c.Grana = 'U' THEN c.UQ * c.C ELSE s.ProdajniIznosBezPDVa END, "
        "ProdajnaCijenaSPDVom = CASE WHEN c.Grana = 'U' THEN c.PN + round((1 + c.PdvStopa / 100) * c.C, 2) "
        "ELSE "
        "s.ProdajnaCijenaSPDVom END, "
        "ProdajniIznosSPDVom = CASE WHEN c.Grana = 'U' THEN c.UQ * (c.PN + round((1 + c.PdvStopa / 100) * "
        "c.C, 2)) "
        "ELSE s.ProdajniIznosSPDVom END, "
        "UlaznaCijena = CASE WHEN c.Grana = 'U' AND c.Planska = 1 THEN c.CijenaPlanska ELSE s.UlaznaCijena "
        "END, "
        "UlaznaNabavnaCijena = CASE WHEN c.Grana = 'U' AND c.Planska = 1 THEN c.CijenaPlanska ELSE "
        "s.UlaznaNabavnaCijena END, "
        "UlaznaNabavnaCijenaIznos = CASE WHEN c.Grana = 'U' THEN c.UNI ELSE s.UlaznaNabavnaCijenaIznos END, "
        "RUCIznos = CASE WHEN c.Grana = 'U' AND (c.Planska = 1 OR c.Klasa IN ('Prijemni list', 'Inventura')) "
        "THEN "
        "c.UQ * c.C - c.UNI ELSE s.RUCIznos END, "
        "RUCCijena = CASE WHEN c.Grana = 'U' AND (c.Planska = 1 OR c.Klasa IN ('Prijemni list', "
        "'Inventura')) THEN "
        "CASE WHEN c.UQ = 0 THEN 0 ELSE (c.UQ * c.C - c.UNI) / c.UQ END ELSE s.RUCCijena END, "
        "RUCPosto = CASE WHEN c.Grana = 'U' AND (c.Planska = 1 OR c.Klasa IN ('Prijemni list', 'Inventura')) "
        "THEN "
        "CASE WHEN c.UNI = 0 THEN 0 ELSE (c.UQ * c.C / c.UNI - 1) * 100 END ELSE s.RUCPosto END "
        "FROM c WHERE s.ID = c.StavkaID";

    // The text is handed out with its parameter names, not their values, and is set even when no
    // line is found afterwards.
    rez.upit = izracun;
    framework::UTransakciji(conn_, [&] {
        // The recalculation changes processed documents by its own rule: the database lets this
        // transaction past the hold on their lines.
        funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::PreracunZbogKorekcije);
        // A user who may only look at the documents writes the lines of the selected documents only:
        // the selection is read once, for the documents' keys the path is opened for and for
        // whether there is anything to recalculate.
        QList<framework::Vrijednost> kljucevi = v;
        // The path's name goes into a copy, because only the statement below names it; v stays as
        // the UPDATE needs it.
        kljucevi.append({"put", funkcije::NazivPuta(funkcije::DopusteniPut::PreracunZbogKorekcije)});
        // MATERIALIZED makes the database build the array of header keys once, although it is read
        // several times. The first column is the count that is read here; the second is there for
        // its effect and calls OtvoriPut only when there is at least one key. The count is of
        // documents, not lines. This must run before the UPDATE, which relies on the opened path.
        rez.imaStavaka =
            SkalarS(conn_,
                    selekcija +
                        ", k AS MATERIALIZED (SELECT ARRAY(SELECT DISTINCT s.ZaglavljeID FROM sel JOIN "
                        "FakturiranjeStavke s ON s.ID = sel.StavkaID) AS a) SELECT cardinality(k.a), "
                        "CASE WHEN cardinality(k.a) > 0 THEN welmo_putevi.OtvoriPut(CAST(:put AS text), "
                        "k.a) END FROM k",
                    kljucevi)
                .toInt() > 0;
        // imaStavaka can be true while the UPDATE changes nothing: lines without a list price, or
        // of a class that belongs to neither branch, are found by the selection but dropped in the
        // calculation.
        if (rez.imaStavaka)
            rez.promijenjeno = IzvrsiS(conn_, izracun, v);
    });
    return rez;
}

// An empty ID gives false without asking the database. An unset Ulazni counts as 0, the same
// reading as DokumentUlazni in the selection, so both agree on a kind's direction.
bool PreracunZbogKorekcije::UlaznaVrsta(const QString& dokumentID) const {
    return !dokumentID.isEmpty() &&
           framework::Skalar(conn_, "SELECT ISNULL(Ulazni, 0) FROM FakturiranjeDokumenti WHERE ID = :id",
                             {{"id", dokumentID}})
                   .toInt() == 1;
}

// Expects the ID of a saved header and reads the flag from that header's unit; an unset flag
// counts as false. In Preracunaj, the parameter of the same name is what switches the prices to
// the web warehouse.
bool PreracunZbogKorekcije::SvaKomisionaSkladista(const QString& zaglavljeID) const {
    return framework::Skalar(
               conn_,
               "SELECT ISNULL(pj.SkladisteKupciKomisija, 0) FROM FakturiranjeZaglavlja z JOIN "
               "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = :id",
               {{"id", zaglavljeID}})
               .toInt() == 1;
}

} // namespace sales::dokumenti
