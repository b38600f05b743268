/*
 * Turns a finished stock count into documents: items counted above the book stock go to a surplus
 * document, items below it to a shortage document. Pokreni checks the input first, then does its
 * writing in one transaction: it fills a temporary comparison table, refuses a repeated run,
 * creates the headers and lets SqlStavaka insert the lines of a side in one statement. The
 * comparison table is the shared state, so it has to be filled before the duplicate check, the
 * counting of the sides and the line inserts. A final row in InventuraObrade links the run to its
 * documents, and the next run's duplicate check relies on it.
 */
#include "goods/inventura/ObradaInventure.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <functional>

namespace goods::inventura {

namespace {

const QDate kPocetakEura(2023, 1, 1);

// The direction and debit/credit flags of one document kind. The flag postoji separates a kind
// that was not found from one that exists with its flags all 0.
struct Vrsta {
    int ulazni = 0, izlazni = 0, dugovni = 0, potrazni = 0;
    bool postoji = false;
};

// NULL flags are read as 0, so callers can compare with 1 directly. An unknown id gives the
// default value with postoji false instead of an exception, and Pokreni turns that into a refusal.
Vrsta procitajVrstu(ado::TADOConnection& conn, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(Ulazni, 0) AS U, coalesce(Izlazni, 0) AS I, coalesce(Dugovni, 0) "
                       "AS D, coalesce(Potrazni, 0) AS P FROM FakturiranjeDokumenti WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(Kljuc(id), ado::ftGuid);
    q.Open();
    Vrsta v;
    if (q.IsEmpty())
        return v;
    v.postoji = true;
    v.ulazni = q.FieldByName("U").AsInteger();
    v.izlazni = q.FieldByName("I").AsInteger();
    v.dugovni = q.FieldByName("D").AsInteger();
    v.potrazni = q.FieldByName("P").AsInteger();
    return v;
}

QString datumTekst(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy."));
}

// The statement that writes the lines of one side (the surplus, or the shortage, `izlaz` when its
// kind takes goods out): each source is read once for all items of the side (no lookup per item).
QString SqlStavaka(bool visak, bool izlaz, bool euroKnjizenja, bool euroNaknada, bool web) {
    // D is the count minus the book stock, so it is negative for a shortage. With book 10 and
    // count 7, D is -3: an outgoing kind books K = 3 in IzlaznaKolicina, an incoming kind books K
    // = -3 in UlaznaKolicina. Both take 3 off the stock, so the sign and the column must change
    // together.
    const QString k = izlaz ? QStringLiteral("(-b.D)") : QStringLiteral("b.D");
    // The steps build on each other: r0 picks the side, pr finds the counted line, a collects
    // candidate prices, b chooses among them, c multiplies by K. The price sources are left joins,
    // so an item without a price still gets its line. The purchase price of a counted item comes
    // from zx, or 0 if there is none. An uncounted item takes a nonzero price-list purchase price,
    // else the one from zp. VAT follows the counted line; for uncounted items it is the receipt
    // line's VAT if that has a rate on the count date, else the item's own.
    const QString sql =
        QStringLiteral("WITH r0 AS (SELECT * FROM inventura_usporedba WHERE InventurnoStanje ") +
        (visak ? QStringLiteral(">") : QStringLiteral("<")) +
        QStringLiteral(" StanjeZaliha), "
                       "pr AS (SELECT DISTINCT ON (cs.RobaID) cs.RobaID, cs.ID, cs.UlaznaCijena, "
                       "coalesce(cs.UlaznaCijenaBezPDVa, 0) AS UlaznaCijenaBezPDVa, "
                       "coalesce(cs.UlaznaPDVCijena, 0) AS "
                       "UlaznaPDVCijena, coalesce(cs.UlaznaCijenaSPDVom, 0) AS UlaznaCijenaSPDVom, "
                       "coalesce(cs.ProdajnaCijenaBezPDVa, 0) AS ProdajnaCijenaBezPDVa, "
                       "coalesce(cs.ProdajnaCijenaSPDVom, "
                       "0) AS ProdajnaCijenaSPDVom, coalesce(cs.PovratnaNaknadaCijena, 0) AS "
                       "PovratnaNaknadaCijena, "
                       "cs.PorezNaDodanuVrijednostID FROM FakturiranjeStavke cs JOIN "
                       "FakturiranjeZaglavlja cz ON cz.ID = "
                       "cs.ZaglavljeID JOIN FakturiranjeDokumenti cd ON cd.ID = "
                       "cz.DokumentFakturiranjaID WHERE cd.Naziv = "
                       "'Inventura' AND cz.RadnaOrganizacijaID = :ro AND cz.PoslovnaJedinicaID = :pj "
                       "AND cz.Datum >= :dan "
                       "AND cz.Datum < :sljedeci ORDER BY cs.RobaID, cs.RedniBroj DESC), "
                       "zx AS ") +
        ZadnjeNabavneCijene(QStringLiteral(":xpj"), QStringLiteral(":knjizenje"), euroKnjizenja,
                            QStringLiteral("SELECT RobaID FROM r0")) +
        QStringLiteral(", zp AS ") +
        ZadnjeNabavneCijene(QStringLiteral(":pj"), QStringLiteral(":knjizenje"), euroKnjizenja,
                            QStringLiteral("SELECT RobaID FROM r0")) +
        QStringLiteral(", pl AS ") + CjenikPoRobi(QStringLiteral(":xpj"), QStringLiteral(":valuta")) +
        QStringLiteral(
            ", a AS (SELECT u.RobaID, u.Naziv, u.InventurnoStanje - u.StanjeZaliha AS D, pr.ID IS "
            "NOT NULL AS "
            "Prebrojano, pr.UlaznaCijena, pr.UlaznaCijenaBezPDVa, pr.UlaznaPDVCijena, "
            "pr.UlaznaCijenaSPDVom, "
            "pr.ProdajnaCijenaBezPDVa AS cPCB, pr.ProdajnaCijenaSPDVom AS cPCS, "
            "pr.PovratnaNaknadaCijena AS "
            "cPN, pr.PorezNaDodanuVrijednostID AS cPdv, pl.Cijena, pl.CijenaSPDV, pl.NabavnaCijena, "
            "pl.Rabat_VP, coalesce(pl.Cijena, 0) - coalesce(pl.Cijena, 0) * coalesce(pl.Rabat_VP, 0) "
            "/ 100 AS "
            "CijenaRabat, coalesce(pl.CijenaSPDV, 0) - coalesce(pl.CijenaSPDV, 0) * "
            "coalesce(pl.Rabat_VP, 0) / "
            "100 AS CijenaSPDVRabat, ps.PorezNaDodanuVrijednostID AS pPdv, "
            "r.PorezNaDodanuVrijednostID AS rPdv, "
            "CASE WHEN :euroNaknada THEN coalesce(r.AmbalazaIznosPovratneNaknadeEUR, 0) ELSE "
            "coalesce(r.AmbalazaIznosPovratneNaknade, 0) END AS Naknada, "
            "CASE WHEN pr.ID IS NOT NULL THEN coalesce(zx.Cijena, 0) WHEN coalesce(pl.NabavnaCijena, "
            "0) <> 0 "
            "THEN pl.NabavnaCijena ELSE coalesce(zp.Cijena, 0) END AS Nabavna, "
            "coalesce(pl.NabavnaCijena, 0) <> 0 AND pr.ID IS NULL AS IzCjenika "
            "FROM r0 u JOIN FakturiranjeRoba r ON r.ID = u.RobaID LEFT JOIN pr ON pr.RobaID = "
            "u.RobaID "
            "LEFT JOIN zx ON zx.RobaID = u.RobaID LEFT JOIN zp ON zp.RobaID = u.RobaID "
            "LEFT JOIN pl ON pl.RobaID = u.RobaID LEFT JOIN FakturiranjeStavke ps ON ps.ID = "
            "pl.PrimkaID), "
            "b AS (SELECT a.*, CASE WHEN a.Prebrojano THEN a.cPdv WHEN a.pPdv IS NOT NULL AND ") +
        StopaNaDan(QStringLiteral("a.pPdv"), QStringLiteral("dan")) +
        QStringLiteral(" IS NOT NULL THEN a.pPdv ELSE a.rPdv END AS PdvID, "
                       "CASE WHEN :web THEN a.CijenaRabat WHEN a.Prebrojano THEN a.cPCB ELSE "
                       "coalesce(a.Cijena, 0) END AS PCB, "
                       "CASE WHEN :web THEN round(a.CijenaSPDVRabat, 2) WHEN a.Prebrojano THEN a.cPCS ELSE "
                       "round(coalesce(a.CijenaSPDV, 0), 2) END AS PCS, "
                       "CASE WHEN a.Prebrojano THEN a.cPN ELSE a.Naknada END AS PN FROM a), "
                       "c AS (SELECT b.*, ") +
        k + QStringLiteral(" AS K, CASE WHEN b.IzCjenika THEN round(") + k +
        QStringLiteral(" * b.Nabavna, 4) ELSE b.Nabavna * ") + k +
        QStringLiteral(" END AS NabavniIznos, b.PCB * ") + k +
        QStringLiteral(" AS PIB, CASE WHEN b.Prebrojano THEN round(b.PCS * ") + k +
        QStringLiteral(", 2) ELSE round(") + k +
        QStringLiteral(" * b.PCS, 4) END AS PIS, CASE WHEN b.Prebrojano "
                       "THEN b.PN * ") +
        k + QStringLiteral(" ELSE round(") + k +
        QStringLiteral(
            " * b.PN, 4) END AS PNI FROM b) "
            "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, %1, "
            "UlaznaCijena, "
            "%2, %3, UlaznaCijenaBezPDVa, UlaznaPDVCijena, UlaznaCijenaSPDVom, UlazniIznosBezPDVa, "
            "UlazniPDVIznos, UlazniIznosSPDVom, PorezNaDodanuVrijednostID, "
            "PorezNaDodanuVrijednostPosto, "
            "ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, ProdajniIznosBezPDVa, ProdajniIznosSPDVom, "
            "PovratnaNaknadaCijena, PovratnaNaknadaIznos, RUCIznos, RUCCijena) "
            "SELECT gen_random_uuid(), :z, row_number() OVER (ORDER BY c.Naziv, c.RobaID), c.RobaID, "
            "c.Naziv, c.K, c.UlaznaCijena, c.Nabavna, c.NabavniIznos, c.UlaznaCijenaBezPDVa, "
            "c.UlaznaPDVCijena, c.UlaznaCijenaSPDVom, c.UlaznaCijenaBezPDVa * c.K, c.UlaznaPDVCijena "
            "* c.K, "
            "c.UlaznaCijenaSPDVom * c.K, c.PdvID, ") +
        StopaNaDan(QStringLiteral("c.PdvID"), QStringLiteral("dan")) +
        QStringLiteral(", c.PCB, c.PCS, c.PIB, c.PIS, c.PN, c.PNI, c.PIB - c.NabavniIznos, "
                       "(c.PIB - c.NabavniIznos) / c.K FROM c");
    // Worked example: K = 3, net selling price 10 and purchase price 6 give PIB 30, purchase
    // amount 18, RUCIznos 12 and RUCCijena 4. With K = -3 the amounts turn negative but RUCCijena
    // stays 4, since both parts of the division change sign. K can't be 0, because r0 keeps strict
    // differences. For uncounted items the columns taken from the counted line, such as
    // UlaznaCijenaBezPDVa and its amount, stay NULL.
    QString tekst = sql;
    // The two flags are put into the text as SQL literals, so they are not parameters and the
    // caller must not bind them. The names left with a colon are the ones the caller has to set.
    tekst.replace(QStringLiteral(":euroNaknada"),
                  euroNaknada ? QStringLiteral("true") : QStringLiteral("false"));
    tekst.replace(QStringLiteral(":web"), web ? QStringLiteral("true") : QStringLiteral("false"));
    // The markers %1 to %3 are column names, which can't be bound as parameters. Quantity,
    // purchase price and purchase amount must come from the same side, incoming or outgoing, so
    // the three choices hang on the same flag.
    return tekst.arg(izlaz ? QStringLiteral("IzlaznaKolicina") : QStringLiteral("UlaznaKolicina"),
                     izlaz ? QStringLiteral("IzlaznaNabavnaCijena") : QStringLiteral("UlaznaNabavnaCijena"),
                     izlaz ? QStringLiteral("IzlaznaNabavnaCijenaIznos")
                           : QStringLiteral("UlaznaNabavnaCijenaIznos"));
}

} // namespace

// Two shapes pass: incoming and debit with neither outgoing nor credit, or outgoing without
// incoming, whatever its debit and credit flags. So (1, 0, 1, 0) and (0, 1, 0, 1) pass, while (1,
// 1, 1, 0) fails both tests. A kind that passes therefore has one direction, which Pokreni needs
// to pick the sign and the columns of the shortage lines.
bool ObradaInventure::IspravnaVrstaManjka(int ulazni, int izlazni, int dugovni, int potrazni) {
    if (ulazni == 1 && dugovni == 1 && izlazni != 1 && potrazni != 1)
        return true;
    return izlazni == 1 && ulazni != 1;
}

// The ids decide what is listed, not the line counts. Pokreni sets an id when that side has
// differences, so a run with a surplus alone names one document, and a run where the counts match
// the books gives the first message.
QString RezultatObradeInventure::Poruka() const {
    if (VisakID.isEmpty() && ManjakID.isEmpty())
        return QStringLiteral("Obrada inventure je obavljena bez formiranja dokumenata.");
    QString t =
        QStringLiteral("Obrada inventure je obavljena.\r\n\r\nFormirani su sljedeći dokumenti:\r\n\r\n");
    if (!VisakID.isEmpty())
        t += QStringLiteral("- Inventurni višak, broj %1 (ukupno stavki: %2)\r\n")
                 .arg(VisakBroj)
                 .arg(VisakStavki);
    if (!ManjakID.isEmpty())
        t += QStringLiteral("- Inventurni manjak, broj %1 (ukupno stavki: %2)\r\n")
                 .arg(ManjakBroj)
                 .arg(ManjakStavki);
    return t;
}

// Input that can't be processed is refused with Odbijeno before the transaction starts, so those
// refusals leave nothing to undo. A result with both ids empty is a valid outcome: the comparison
// ran and found no differences.
RezultatObradeInventure ObradaInventure::Pokreni() {
    if (u_.PoslovnaJedinicaID.isEmpty())
        throw Odbijeno("Niste izabrali poslovnu jedinicu.");
    if (!u_.DatumInventure.isValid() || !u_.OdDatuma.isValid() || !u_.DatumKnjizenja.isValid())
        throw Odbijeno("Neispravan datum.");
    // The classifier range is optional but not half-open: with both ends empty all classifiers are
    // taken, and giving one end makes the other required.
    const bool klasifikatori = !u_.OdKlasifikatora.isEmpty() || !u_.DoKlasifikatora.isEmpty();
    if (klasifikatori && u_.OdKlasifikatora.isEmpty())
        throw Odbijeno("Niste izabrali Od klasifikatora.");
    if (klasifikatori && u_.DoKlasifikatora.isEmpty())
        throw Odbijeno("Niste izabrali Do klasifikatora.");
    if (u_.DokumentVisakID.isEmpty())
        throw Odbijeno("Niste izabrali dokument inventurnog viška.");
    if (u_.DokumentManjakID.isEmpty())
        throw Odbijeno("Niste izabrali dokument inventurnog manjka.");
    const Vrsta manjak = procitajVrstu(conn_, u_.DokumentManjakID);
    if (!manjak.postoji ||
        !IspravnaVrstaManjka(manjak.ulazni, manjak.izlazni, manjak.dugovni, manjak.potrazni))
        throw Odbijeno(
            "Dokument inventurnog manjka \r\nmora biti označen kao Ulazni i Dugovni\r\ni ne smije biti "
            "označen kao Izlazni ili Potražni.");
    // The check above has ruled out a kind that is both incoming and outgoing, so this one flag
    // settles the direction of the shortage lines.
    const bool manjakKaoIzlaz = manjak.izlazni == 1;

    const QString ro = Kljuc(u_.RadnaOrganizacijaID), pj = Kljuc(u_.PoslovnaJedinicaID);
    // The count day is the half-open range from its midnight to the next midnight, so documents
    // with a time of day on that date belong to it and those of the next midnight do not.
    const QVariant dan = Ponoc(u_.DatumInventure), sljedeci = Ponoc(u_.DatumInventure.addDays(1));
    // Without this check a date with no count would give every item a counted quantity of 0, and
    // the whole positive book stock would be booked as shortage.
    const int inventura =
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d "
                           "ON d.ID = z.DokumentFakturiranjaID WHERE d.Naziv = 'Inventura' AND "
                           "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.Datum >= "
                           ":dan AND z.Datum < :sljedeci"),
            {{"ro", ro}, {"pj", pj}, {"dan", dan}, {"sljedeci", sljedeci}})
            .toInt();
    if (inventura == 0)
        throw Odbijeno("Na traženi datum ne postoji unos inventure.");

    // The unit whose price list and receipts price the items: the main web warehouse for a
    // customers' consignment warehouse, else the unit itself (one unit for the whole run).
    QString xPoslovnaJedinicaID = pj, PJGlavnoSkladisteID;
    // Several main web warehouses may match. One of the unit's own organisation comes first,
    // because true sorts before false in descending order; name and id then settle ties, so
    // repeated runs pick the same one. No row means the unit isn't a consignment warehouse or
    // there is no main web warehouse.
    const QVariant glavno = framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT g.ID FROM FakturiranjePoslovneJedinice j, FakturiranjePoslovneJedinice g WHERE j.ID = "
            ":pj AND coalesce(j.SkladisteKupciKomisija, 0) = 1 AND g.WebGlavnoSkladiste = 1 ORDER BY "
            "g.RadnaOrganizacijaID = j.RadnaOrganizacijaID DESC, g.Naziv, g.ID LIMIT 1"),
        {{"pj", pj}});
    if (!glavno.isNull()) {
        PJGlavnoSkladisteID = Kljuc(glavno.toString());
        xPoslovnaJedinicaID = PJGlavnoSkladisteID;
    }
    // With this set, selling prices come from the price list less Rabat_VP for counted items too,
    // not from the counted line: a price of 100 with a rebate of 20 gives 80. Otherwise counted
    // items keep the prices of their counted line.
    const bool web = !PJGlavnoSkladisteID.isEmpty();
    // The currency of the price list and of the packaging refund follows the count date, while
    // that of the purchase prices follows the posting date. If HRK is the domestic currency on the
    // first and EUR on the second, the two flags differ, so they can't be merged into one.
    const QString valuta = funkcije::IDDomaceValute(conn_, dan.toDateTime());
    const bool euroNaknada = funkcije::OznakaDomaceValute(conn_, dan.toDateTime()) != QLatin1String("HRK");
    const bool euroKnjizenja =
        funkcije::OznakaDomaceValute(conn_, Ponoc(u_.DatumKnjizenja)) == QLatin1String("EUR");

    // Declared outside the transaction because the function inside fills it by reference and
    // Pokreni returns it afterwards.
    RezultatObradeInventure r;
    // The temporary table lives until this transaction ends, so the steps that read it have to
    // stay inside.
    framework::UTransakciji(conn_, [&] {
        // Two runs of one stock-taking follow each other; the second sees the first one's documents.
        framework::Zakljucaj(conn_, QStringLiteral("ObradaInventure:") + pj);
        // Rows that link to neither document can't block a new run, because the duplicate check
        // joins on those ids. They are cleared so that they don't pile up beside the row written
        // at the end.
        framework::Izvrsi(
            conn_,
            QStringLiteral("DELETE FROM InventuraObrade WHERE PoslovnaJedinicaID = :pj AND DatumInventure "
                           "= :dan AND VisakZaglavljeID IS NULL AND ManjakZaglavljeID IS NULL"),
            {{"pj", pj}, {"dan", u_.DatumInventure}});
        // The comparison of every item moved in the period with its count on the date.
        QString usporedba =
            QStringLiteral("INSERT INTO inventura_usporedba (RobaID, Naziv, StanjeZaliha, InventurnoStanje) "
                           "SELECT s.RobaID, r.Naziv, sum(") +
            KnjiznaKolicina() +
            QStringLiteral(") AS StanjeZaliha, sum(CASE WHEN d.Naziv = 'Inventura' AND z.Datum >= :dan THEN "
                           "coalesce(s.UlaznaKolicina, 0) ELSE 0 END) AS InventurnoStanje "
                           "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
                           "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                           "JOIN FakturiranjeRoba r ON r.ID = s.RobaID ");
        // The inner join leaves out items without a classifier as soon as a range is given. Both
        // ends belong to the range and are compared as codes, in the database's sort order, not as
        // numbers.
        if (klasifikatori)
            usporedba +=
                QStringLiteral("JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID AND k.Oznaka >= "
                               ":odk AND k.Oznaka <= :dok ");
        // The movements run from the start date through the whole count day, and services are left
        // out. Count lines of one item add up: 4 and 6 make 10. An item that moved but wasn't
        // counted stays in with a count of 0, so its positive book stock becomes a shortage. An
        // item with no line in the period doesn't appear at all.
        usporedba +=
            QStringLiteral("WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.Datum >= "
                           ":od AND z.Datum < :sljedeci AND coalesce(r.Usluga, 0) = 0 "
                           "GROUP BY r.Naziv, s.RobaID");
        // Both quantities are stored with four decimals, so a difference that vanishes at that
        // scale gives no line. ON COMMIT DROP lets the next run on the same connection create the
        // table again under the same name.
        framework::Izvrsi(
            conn_, QStringLiteral("CREATE TEMP TABLE inventura_usporedba (RobaID uuid PRIMARY KEY, Naziv "
                                  "citext, StanjeZaliha numeric(19, 4), InventurnoStanje numeric(19, "
                                  "4)) ON COMMIT DROP"));
        ado::TADOQuery u;
        u.SetConnection(&conn_);
        u.CommandTimeout = 600;
        u.SQL.SetText(usporedba);
        u.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
        u.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
        u.Parameters.ParamByName("od").SetValue(Ponoc(u_.OdDatuma));
        u.Parameters.ParamByName("dan").SetValue(dan);
        u.Parameters.ParamByName("sljedeci").SetValue(sljedeci);
        if (klasifikatori) {
            u.Parameters.ParamByName("odk").SetValue(u_.OdKlasifikatora);
            u.Parameters.ParamByName("dok").SetValue(u_.DoKlasifikatora);
        }
        u.ExecSQL();
        const int usporedjeno = u.RowsAffected();
        // PostgreSQL doesn't gather statistics on temporary tables by itself. Without this the
        // planner would guess the size of a table that the following statements join and filter.
        framework::Izvrsi(conn_, QStringLiteral("ANALYZE inventura_usporedba"));
        // No compared items is a refusal, unlike compared items without a difference, which end
        // the run normally further down. The exception leaves the transaction.
        if (usporedjeno == 0)
            throw Odbijeno("Pod izabranim uvjetima ne postoje podaci za obradu inventure.");
        // An earlier run of this stock-taking whose documents still exist and carry goods of this
        // run's comparison: refused, the differences would be booked twice. Goods outside it (a
        // later classifier range) are processed.
        {
            // The overlap is tested against all compared items, including those whose quantities
            // now agree. A single common item is enough to refuse the run, and the message names
            // the documents that hold one, surplus before shortage.
            ado::TADOQuery p;
            p.SetConnection(&conn_);
            p.SQL.SetText(QStringLiteral(
                "SELECT d.Naziv, z.Broj FROM InventuraObrade o JOIN FakturiranjeZaglavlja z ON z.ID IN "
                "(o.VisakZaglavljeID, o.ManjakZaglavljeID) JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID WHERE o.PoslovnaJedinicaID = :pj AND o.DatumInventure = :dan AND "
                "EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN inventura_usporedba u ON u.RobaID = "
                "s.RobaID WHERE s.ZaglavljeID = z.ID) ORDER BY z.ID = o.ManjakZaglavljeID, d.Naziv, z.Broj"));
            p.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
            // Bound as the plain date, not as midnight like the document filters, because the
            // insert at the end of the run stores this same value and the two must be equal for
            // the row to be found.
            p.Parameters.ParamByName("dan").SetValue(u_.DatumInventure);
            p.Open();
            if (!p.IsEmpty()) {
                QStringList dokumenti;
                for (p.First(); !p.Eof(); p.Next())
                    dokumenti << p.FieldByName("Naziv").AsString() + QStringLiteral(", broj ") +
                                     p.FieldByName("Broj").AsString();
                throw Odbijeno(
                    QStringLiteral("Inventura na dan %1 već je obrađena.\r\n\r\nFormirani dokumenti: "
                                   "%2.\r\n\r\nZa ponovnu obradu prvo obrišite te dokumente.")
                        .arg(datumTekst(u_.DatumInventure), dokumenti.join(QStringLiteral("; ")))
                        .toStdString());
            }
        }
        ado::TADOQuery b;
        b.SetConnection(&conn_);
        // Items whose count equals the book stock fall in neither number. The strict comparisons
        // match those in SqlStavaka, so a side counted above 0 here also has rows to insert there.
        b.SQL.SetText(
            QStringLiteral("SELECT count(*) FILTER (WHERE InventurnoStanje > StanjeZaliha) AS V, count(*) "
                           "FILTER (WHERE InventurnoStanje < StanjeZaliha) AS M FROM inventura_usporedba"));
        b.Open();
        const int visakStavki = b.FieldByName("V").AsInteger(), manjakStavki = b.FieldByName("M").AsInteger();
        // This leaves the inner function, not Pokreni. No header and no InventuraObrade row is
        // written, so the same stock-taking can be run again later without being refused.
        if (visakStavki == 0 && manjakStavki == 0)
            return;

        // The lines of one side: the counted item priced from its counted line of the highest line
        // number, the item not counted from the price list; the last purchase price from receipts.
        const auto stavke = [&](const QString& zaglavlje, bool visak) {
            // A surplus is booked as incoming with a positive quantity whatever its document kind;
            // the kind's direction matters for the shortage alone.
            const bool izlaz = !visak && manjakKaoIzlaz;
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.CommandTimeout = 600;
            q.SQL.SetText(SqlStavaka(visak, izlaz, euroKnjizenja, euroNaknada, web));
            q.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
            q.Parameters.ParamByName("pj").SetValue(pj, ado::ftGuid);
            // The price list, and the receipts behind the purchase price of counted items, are
            // read for this unit. The counted lines, and the fallback purchase price of uncounted
            // items, stay with the unit being processed.
            q.Parameters.ParamByName("xpj").SetValue(xPoslovnaJedinicaID, ado::ftGuid);
            // With no domestic currency found, the parameter becomes a NULL of the key type, since
            // PostgreSQL rejects empty text as a uuid.
            if (valuta.isEmpty())
                q.Parameters.ParamByName("valuta").SetValue(QVariant(), ado::ftGuid);
            else
                q.Parameters.ParamByName("valuta").SetValue(Kljuc(valuta), ado::ftGuid);
            q.Parameters.ParamByName("dan").SetValue(dan);
            q.Parameters.ParamByName("sljedeci").SetValue(sljedeci);
            q.Parameters.ParamByName("knjizenje").SetValue(Ponoc(u_.DatumKnjizenja));
            q.Parameters.ParamByName("z").SetValue(Kljuc(zaglavlje), ado::ftGuid);
            q.ExecSQL();
            return q.RowsAffected();
        };
        const auto zaglavlje = [&](const QString& vrsta, int* broj) {
            // The header carries the posting date, not the count date. Its number is not part of
            // the returned id, so it is read back for the final message.
            const QString id = goods::nabava::GodisnjaInicijalizacija::NovoZaglavlje(
                conn_, u_.RadnaOrganizacijaID, pj, vrsta, u_.DatumKnjizenja);
            *broj = framework::Skalar(conn_,
                                      QStringLiteral("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = :id"),
                                      {{"id", Kljuc(id)}})
                        .toInt();
            return id;
        };
        // A failed write undoes the whole run; the message says which write failed.
        const auto pisi = [](const char* poruka, const std::function<void()>& posao) {
            // Odbijeno is caught first so that a refusal keeps its own wording; other exceptions
            // become an Odbijeno that puts the failed step before the technical text. Either way
            // an exception goes on to the transaction, so later steps don't run.
            try {
                posao();
            } catch (const Odbijeno&) {
                throw;
            } catch (const std::exception& e) {
                throw Odbijeno(std::string(poruka) + "\r\n\r\n" + e.what() +
                               "\r\n\r\nNiti jedan dokument inventure nije formiran.");
            }
        };
        // The header has to exist before its lines, which store its id. A side without differences
        // is skipped, so no empty document is created and its id stays empty.
        if (visakStavki > 0) {
            pisi("Neuspjelo formiranje novog zaglavlja.",
                 [&] { r.VisakID = zaglavlje(u_.DokumentVisakID, &r.VisakBroj); });
            pisi("Neuspjelo formiranje stavke.", [&] { r.VisakStavki = stavke(r.VisakID, true); });
        }
        if (manjakStavki > 0) {
            pisi("Neuspjelo formiranje novog zaglavlja.",
                 [&] { r.ManjakID = zaglavlje(u_.DokumentManjakID, &r.ManjakBroj); });
            pisi("Neuspjelo formiranje stavke.", [&] { r.ManjakStavki = stavke(r.ManjakID, false); });
        }
        // Written in the same transaction as the documents, so neither can remain without the
        // other. A side that was skipped is stored as NULL. Without this row, a second run would
        // not find the documents and would book the same differences again.
        framework::Izvrsi(
            conn_,
            QStringLiteral("INSERT INTO InventuraObrade (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DatumInventure, VisakZaglavljeID, ManjakZaglavljeID) VALUES (:ro, :pj, :dan, "
                           ":visak, :manjak)"),
            {{"ro", ro},
             {"pj", pj},
             {"dan", u_.DatumInventure},
             {"visak", r.VisakID.isEmpty() ? QVariant() : QVariant(Kljuc(r.VisakID))},
             {"manjak", r.ManjakID.isEmpty() ? QVariant() : QVariant(Kljuc(r.ManjakID))}});
    });
    return r;
}

} // namespace goods::inventura
