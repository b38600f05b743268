/*
 * Compares, for each chosen unit and goods item, the money balance of the period with stock times
 * price, and writes a record whose items carry the differences. The unit list, a temporary table
 * of differing goods, the document number, the fiscal data, the header and the items follow one
 * another, each step feeding the next. A unit without differences is left before it takes a
 * number. All units share one transaction, so a failure in the last one also removes the records
 * of the first.
 */
#include "sales/cjenik/GeneratorIzravnanja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::cjenik {

namespace {

// Midnight bounds let the queries use half-open periods: from the first day's midnight up to, but
// not including, the midnight after the last day.
QDateTime ponocIzravnanja(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// A term rounded to the decimals, or as it is.
QString zaokruzi(const QString& izraz, int decimale) {
    // A negative count means no rounding. The term is placed inside a SUM, so each document item
    // is rounded before adding: two items of 0.004 at two decimals give 0, while unrounded they
    // give 0.008. The cast is needed because PostgreSQL rounds to a number of decimals only for
    // numeric.
    return decimale < 0 ? izraz : QStringLiteral("ROUND(CAST(%1 AS numeric), %2)").arg(izraz).arg(decimale);
}

// A named unit wins over the warehouse flags and is returned without a query.
QStringList jediniceIzravnanja(ado::TADOConnection& conn, const PodaciIzravnanja& p) {
    if (!p.poslovnaJedinicaID.isEmpty())
        return {p.poslovnaJedinicaID};
    ado::TADOQuery q(nullptr, QStringLiteral("qJediniceIzravnanja"));
    q.SetConnection(&conn);
    // No flag set means no restriction, so all units of the organisation are taken. Set flags add
    // up: main plus consignment returns the units of either sort, and the unmarked flag adds those
    // that are neither.
    const bool nijedna = !p.glavnoSkladiste && !p.komisionaSkladista && !p.neoznacenaSkladista;
    q.SQL.SetText(QStringLiteral(
        "SELECT ID FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) AND (:sve "
        "= 1 OR "
        "(:neoz = 1 AND ISNULL(WebGlavnoSkladiste, 0) <> 1 AND ISNULL(SkladisteKupciKomisija, 0) <> 1) OR "
        "(:glavno = 1 "
        "AND WebGlavnoSkladiste = 1) OR (:kom = 1 AND SkladisteKupciKomisija = 1)) ORDER BY Naziv, ID"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(p.radnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("sve")).SetValue(nijedna ? 1 : 0);
    q.Parameters.ParamByName(QStringLiteral("neoz")).SetValue(p.neoznacenaSkladista ? 1 : 0);
    q.Parameters.ParamByName(QStringLiteral("glavno")).SetValue(p.glavnoSkladiste ? 1 : 0);
    q.Parameters.ParamByName(QStringLiteral("kom")).SetValue(p.komisionaSkladista ? 1 : 0);
    q.Open();
    QStringList l;
    for (; !q.Eof(); q.Next())
        l << q.Fields(0).AsString();
    return l;
}

} // namespace

RezultatIzravnanja GenerirajZapisnikeOFinancijskomIzravnanju(ado::TADOConnection& conn,
                                                             const PodaciIzravnanja& p,
                                                             const QDateTime& sada) {
    RezultatIzravnanja r;
    // The document kind is found by its name, with the lowest ID taken if there are several. The
    // check stands ahead of every write, so a missing kind returns a message and leaves the data
    // as it was.
    const QString dokument =
        framework::Skalar(conn, "SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o financijskom "
                                "izravnanju' ORDER BY ID LIMIT 1")
            .toString();
    if (dokument.isEmpty()) {
        r.poruka =
            QStringLiteral("Nije definiran dokument s nazivom \"Zapisnik o financijskom izravnanju\".");
        return r;
    }
    // Comes before the price lookup, which reads DatumPrimke of the list entries when
    // zadnjaCijenaIzCjenika is off.
    funkcije::AzurirajDatumPrimkeUCjeniku(conn);
    const QDateTime doDatuma = ponocIzravnanja(p.doDatuma);
    // The currency is that of the period's last day. It selects the valid lists, and hrk selects
    // which of the two packaging fee columns is read.
    const QString H = funkcije::IDDomaceValute(conn, doDatuma);
    const bool hrk = funkcije::OznakaDomaceValute(conn, doDatuma) == QStringLiteral("HRK");
    // The debit side of the balance. It has to be on the same VAT basis as the credit side and the
    // price below, or every taxed item would show a difference.
    const QString iznos = p.sPDVom ? QStringLiteral("ISNULL(s.ProdajniIznosSPDVom, 0)")
                                   : QStringLiteral("ISNULL(s.ProdajniIznosBezPDVa, 0)");
    // The credit side. Without VAT, 125 at a rate of 25 percent becomes 100. The header's two
    // discounts and the commission are then applied one after another, so discounts of 10 and 10
    // percent leave 81, not 80.
    const QString izlaz =
        (p.sPDVom
             ? QStringLiteral("s.IzlazniIznos")
             : QStringLiteral(
                   "ISNULL(s.IzlazniIznos, 0) / (1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100)")) +
        QStringLiteral(" * (1 - ISNULL(z.Popust1, 0) / 100) * (1 - ISNULL(z.Popust2, 0) / 100) * (1 - "
                       "ISNULL(z.Provizija, 0) / 100)");
    // Column name that replaces both %5 markers, so the first price source and its fallback use
    // the same VAT basis.
    const QString cijena = p.sPDVom ? QStringLiteral("CijenaSPDV") : QStringLiteral("Cijena");
    // The surrounding transaction also keeps the temporary table alive: with ON COMMIT DROP it
    // would vanish right after its creation if each statement committed by itself.
    framework::UTransakciji(conn, [&] {
        for (const QString& pj : jediniceIzravnanja(conn, p)) {
            // The price unit: a consignment warehouse takes the main web warehouse's prices.
            const QString glavno =
                framework::Skalar(
                    conn,
                    "SELECT g.ID FROM FakturiranjePoslovneJedinice j JOIN FakturiranjePoslovneJedinice g "
                    "ON g.WebGlavnoSkladiste = 1 WHERE j.ID = :pj AND j.SkladisteKupciKomisija = 1 "
                    "ORDER BY g.ID LIMIT 1",
                    {{"pj", pj}})
                    .toString();
            // Stock and balance are still summed for pj; cj is used only for prices and rebates. A
            // consignment unit falls back to its own lists when no main web warehouse exists.
            const QString cj = glavno.isEmpty() ? pj : glavno;
            // When this holds, goods marked Repromaterijal are left out of the comparison.
            const bool naNabavnoj = funkcije::DajPoNabavnojCijeni(conn, pj);
            // The table lives until commit, so from the second unit on the previous one has to go
            // before the name can be used again.
            framework::Izvrsi(conn, "DROP TABLE IF EXISTS zofi_stavke");
            // Stock is inbound less outbound quantity, and a document flagged both ways counts as
            // inbound only. The balance is debit less credit, and services are left out. A zero or
            // missing price (a) falls back to (b), then to 0. For a consignment unit with a main
            // warehouse the rebate comes off, so 100 with 20 percent gives 80. A row stays only if
            // the two sides differ at two decimals: stock 10 at price 5 against balance 48 stays,
            // against 50.004 it does not. The price expression in WHERE repeats the one behind p
            // and must change together with it.
            framework::Izvrsi(
                conn,
                QStringLiteral(
                    "CREATE TEMP TABLE zofi_stavke ON COMMIT DROP AS SELECT x.*, CASE WHEN :glavno = 1 THEN "
                    "x.Cijena "
                    "- x.Cijena * x.Rabat_VP / 100 ELSE x.Cijena END AS p FROM (SELECT st.RobaID, r.Naziv, "
                    "ISNULL(r.Repromaterijal, 0) AS Repromaterijal, r.PorezNaDodanuVrijednostID, st.Stanje, "
                    "st.Saldo, "
                    "CAST(ISNULL(rv.Rabat_VP, 0) AS numeric) AS Rabat_VP, CAST(COALESCE(NULLIF(a.Cijena, 0), "
                    "b.Cijena, 0) AS numeric) AS Cijena, CAST(ISNULL(CASE WHEN :hrk = 1 THEN "
                    "r.AmbalazaIznosPovratneNaknade ELSE r.AmbalazaIznosPovratneNaknadeEUR END, 0) AS "
                    "numeric) AS "
                    "Naknada FROM (SELECT s.RobaID, "
                    "SUM(CASE WHEN d.Ulazni = 1 THEN %1 ELSE 0 END) - SUM(CASE WHEN d.Izlazni = 1 AND "
                    "ISNULL(d.Ulazni, 0) <> 1 THEN %2 ELSE 0 END) AS Stanje, "
                    "SUM(CASE WHEN d.Dugovni = 1 THEN %3 ELSE 0 END) - SUM(CASE WHEN d.Potrazni = 1 THEN %4 "
                    "ELSE 0 "
                    "END) AS Saldo "
                    "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                    "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON "
                    "r.ID = "
                    "s.RobaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.PoslovnaJedinicaID = "
                    "CAST(:pj AS "
                    "uuid) AND z.Datum >= :od AND z.Datum < :do1 AND ISNULL(r.Usluga, 0) = 0 GROUP BY "
                    "s.RobaID) st "
                    "JOIN FakturiranjeRoba r ON r.ID = st.RobaID "
                    // The valid lists' rebate of the goods.
                    "LEFT JOIN LATERAL (SELECT c.Rabat_VP FROM FakturiranjeProdajniCjenikStavke c JOIN "
                    "FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID WHERE "
                    "l.PoslovnaJedinicaID = "
                    "CAST(:cj AS uuid) AND l.Vazeci = 1 AND l.ValutaID = CAST(:h AS uuid) AND c.RobaID = "
                    "st.RobaID "
                    "ORDER BY c.RedniBroj DESC LIMIT 1) rv ON true "
                    // (a) the valid lists' price set by a debit document: the newest entry, or the newest of
                    // the entries dated with each list's latest such receipt date.
                    "LEFT JOIN LATERAL (SELECT c.%5 AS Cijena FROM FakturiranjeProdajniCjenikStavke c JOIN "
                    "FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID WHERE "
                    "l.PoslovnaJedinicaID = "
                    "CAST(:cj AS uuid) AND l.Vazeci = 1 AND l.ValutaID = CAST(:h AS uuid) AND c.RobaID = "
                    "st.RobaID "
                    "AND CASE WHEN :zadnja = 1 THEN EXISTS (SELECT 1 FROM FakturiranjeStavke ps JOIN "
                    "FakturiranjeZaglavlja pz ON pz.ID = ps.ZaglavljeID JOIN FakturiranjeDokumenti pd ON "
                    "pd.ID = "
                    "pz.DokumentFakturiranjaID WHERE ps.ID = c.PrimkaID AND ISNULL(pd.Dugovni, 0) = 1) ELSE "
                    "c.DatumPrimke = (SELECT MAX(c2.DatumPrimke) FROM FakturiranjeProdajniCjenikStavke c2 "
                    "JOIN "
                    "FakturiranjeStavke ps ON ps.ID = c2.PrimkaID JOIN FakturiranjeZaglavlja pz ON pz.ID = "
                    "ps.ZaglavljeID JOIN FakturiranjeDokumenti pd ON pd.ID = pz.DokumentFakturiranjaID WHERE "
                    "c2.ZaglavljeID = c.ZaglavljeID AND c2.RobaID = st.RobaID AND ISNULL(pd.Dugovni, 0) = 1 "
                    "AND "
                    "c2.DatumPrimke < :do1) END ORDER BY c.RedniBroj DESC LIMIT 1) a ON true "
                    // (b) the unit's lists of the latest date up to the period's end.
                    "LEFT JOIN LATERAL (SELECT c.%5 AS Cijena FROM FakturiranjeProdajniCjenikStavke c JOIN "
                    "FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID WHERE "
                    "l.PoslovnaJedinicaID = "
                    "CAST(:cj AS uuid) AND c.RobaID = st.RobaID AND l.Datum = (SELECT MAX(l2.Datum) FROM "
                    "FakturiranjeProdajniCjenikZaglavlja l2 WHERE l2.PoslovnaJedinicaID = CAST(:cj AS uuid) "
                    "AND "
                    "l2.Datum < :do1) ORDER BY c.RedniBroj DESC LIMIT 1) b ON true) x "
                    "WHERE ROUND(CAST(ISNULL(x.Saldo, 0) AS numeric), 2) <> ROUND(CAST(ISNULL(x.Stanje, 0) * "
                    "CASE "
                    "WHEN :glavno = 1 THEN x.Cijena - x.Cijena * x.Rabat_VP / 100 ELSE x.Cijena END AS "
                    "numeric), 2) "
                    "AND NOT (:nabavna = 1 AND x.Repromaterijal = 1)")
                    .arg(zaokruzi(QStringLiteral("ISNULL(s.UlaznaKolicina, 0)"), p.decimaleStanja),
                         zaokruzi(QStringLiteral("ISNULL(s.IzlaznaKolicina, 0)"), p.decimaleStanja),
                         zaokruzi(iznos, p.decimaleSalda), zaokruzi(izlaz, p.decimaleSalda), cijena),
                {{"glavno", glavno.isEmpty() ? 0 : 1},
                 {"hrk", hrk ? 1 : 0},
                 {"ro", p.radnaOrganizacijaID},
                 {"pj", pj},
                 {"cj", cj},
                 {"h", H},
                 {"od", ponocIzravnanja(p.odDatuma)},
                 {"do1", ponocIzravnanja(p.doDatuma.addDays(1))},
                 {"zadnja", p.zadnjaCijenaIzCjenika ? 1 : 0},
                 {"nabavna", naNabavnoj ? 1 : 0}});
            // Counted before anything is reserved, so a unit that already balances uses up no
            // document number and gets no empty header.
            const int stavki = framework::Skalar(conn, "SELECT COUNT(*) FROM zofi_stavke").toInt();
            if (stavki == 0)
                continue;
            documents::PravilaZaglavljaProdaje pravila(conn);
            // The number is requested for this kind, organisation, unit and last day, inside the
            // same transaction that stores the header using it.
            const int broj = pravila.IduciBrojZakljucano({dokument, p.radnaOrganizacijaID, pj, p.doDatuma});
            fiskal::TFiskalnoZaglavlje fz;
            fz.PoslovnaJedinicaID = pj;
            fz.DokumentFakturiranjaID = dokument;
            fz.Datum = p.doDatuma;
            fz.Broj = broj;
            // Has to run before the header insert, which reads DatumIzdavanja and FiskalniBroj
            // back from fz.
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn, p.radnaOrganizacijaID, &fz, false, sada);
            // The returned ID ties the items below to this header. An invalid issue date is stored
            // as null. For the items, stock 10 at price 5 with balance 48 gives a difference of 2,
            // and a balance of 53 gives -3. When the settlement is without VAT, a rate of 25
            // percent turns the 2 into an amount of 2.5. The rate is the latest one starting no
            // later than the period's last day, or 0 when there is none.
            const QString zaglavlje =
                framework::Skalar(
                    conn,
                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) "
                    "VALUES (:ro, :pj, :dok, :d, :b, :di, :fb, 0) RETURNING ID",
                    {{"ro", p.radnaOrganizacijaID},
                     {"pj", pj},
                     {"dok", dokument},
                     {"d", doDatuma},
                     {"b", broj},
                     {"di", fz.DatumIzdavanja.isValid() ? QVariant(fz.DatumIzdavanja) : QVariant()},
                     {"fb", fz.FiskalniBroj}})
                    .toString();
            // d = stock x price - balance; settled without VAT, its value takes the rate on.
            r.stavki += framework::Izvrsi(
                conn,
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
                "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PovratnaNaknadaCijena, "
                "ProdajnaCijenaSPDVom, StaraProdajnaCijenaSPDVom, ProdajniIznosSPDVom) SELECT :z, "
                "row_number() "
                "OVER (ORDER BY t.Naziv, t.RobaID), t.RobaID, t.Naziv, t.Stanje, "
                "t.PorezNaDodanuVrijednostID, "
                "ISNULL(pdv.Stopa, 0), t.Naknada, t.d, 0, CASE WHEN :spdv = 1 THEN t.d ELSE t.d * (1 + "
                "ISNULL(pdv.Stopa, 0) / 100) END FROM (SELECT u.*, ROUND(CAST(ISNULL(u.Stanje, 0) * u.p - "
                "ISNULL(u.Saldo, 0) AS numeric), 4) AS d FROM zofi_stavke u) t LEFT JOIN LATERAL (SELECT "
                "Stopa FROM "
                "PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = t.PorezNaDodanuVrijednostID AND OdDatuma "
                "< :do1 "
                "ORDER BY OdDatuma DESC LIMIT 1) pdv ON true",
                {{"z", zaglavlje},
                 {"spdv", p.sPDVom ? 1 : 0},
                 {"do1", ponocIzravnanja(p.doDatuma.addDays(1))}});
            // Counts units that really got a record, while stavki adds up the inserted items over
            // all of them.
            ++r.zapisnika;
        }
    });
    return r;
}

} // namespace sales::cjenik
