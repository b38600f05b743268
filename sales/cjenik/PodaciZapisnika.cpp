/*
 * Builds and runs the queries that give a record its stock figures, last known prices and goods
 * list. SqlStanja returns a subquery that is pasted into larger statements, here by DohvatiStanje
 * and SqlListeRobe, so the stock rule is written once and whoever opens the statement binds its
 * parameters. DohvatiZadnjuCijenu chooses between the price list and the documents, and fills the
 * ZadnjaCijena structure that the price calculation takes. The two SQL builders touch no
 * connection themselves.
 */
#include "sales/cjenik/PodaciZapisnika.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::cjenik {

namespace {

long double brojPolja(ado::TADOQuery& q, const char* polje) {
    return static_cast<long double>(q.FieldByName(QString::fromLatin1(polje)).AsFloat());
}

// The columns of the document item that set a price.
const char* const kStupciCijene =
    "s.UlaznaKolicina, s.UlaznaCijena, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, "
    "s.PorezNaDodanuVrijednostPosto, s.RUCPosto, s.RUCCijena, s.RUCIznos, s.ProdajnaCijenaBezPDVa, "
    "s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, s.PovratnaNaknadaCijena";

} // namespace

QString SqlStanja(bool uJedinici) {
    // The text refers to the outer row r, so the enclosing query must give FakturiranjeRoba that
    // alias. ISNULL turns a sum over no rows into 0. With :god = 2024 it adds the rows of 2024,
    // and those of 2023 only when :prethodna is 1. The :pj parameter exists only in the unit
    // variant.
    return QStringLiteral("(SELECT ROUND(ISNULL(SUM(st.Stanje), 0), 4) FROM FakturiranjeStanje st "
                          "WHERE st.RadnaOrganizacijaID = :ro AND st.RobaID = r.ID%1 "
                          "AND (st.Godina = :god OR (st.Godina = :god - 1 AND :prethodna = 1)))")
        .arg(uJedinici ? QStringLiteral(" AND st.PoslovnaJedinicaID = :pj") : QString());
}

StanjeRobe DohvatiStanje(ado::TADOConnection& conn, const QString& ro, const QString& pj, const QString& roba,
                         int godina) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Both figures come back in one row, the entity's as Stanje and the unit's as Veleprodaja.
    q.SQL.SetText("SELECT " + SqlStanja(false) + " AS Stanje, " + SqlStanja(true) +
                  " AS Veleprodaja FROM FakturiranjeRoba r WHERE r.ID = :r");
    auto& p = q.Parameters;
    p.ParamByName("ro").SetValue(ro);
    // An empty unit is bound as a typed null. Comparing with null matches no row, so the unit
    // figure becomes 0 while the entity figure is unaffected.
    p.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj), ado::ftGuid);
    p.ParamByName("r").SetValue(roba);
    p.ParamByName("god").SetValue(godina);
    p.ParamByName("prethodna")
        .SetValue(framework::Skalar(conn,
                                    "SELECT ISNULL(RobnoStanjeIZaPrethodnuGodinu, 0) FROM RadneOrganizacije "
                                    "WHERE ID = :ro",
                                    {{"ro", ro}})
                      .toInt());
    q.Open();
    // Only an unknown goods item gives no row, and both figures are then 0. An item without stock
    // still has a row.
    if (q.IsEmpty())
        return {};
    return {brojPolja(q, "Stanje"), brojPolja(q, "Veleprodaja")};
}

std::optional<ZadnjaCijena> DohvatiZadnjuCijenu(ado::TADOConnection& conn, bool izCjenika, const QString& pj,
                                                const QDate& datum, const QString& roba) {
    if (roba.isEmpty())
        return std::nullopt;
    const QDateTime dan(datum, QTime(0, 0));
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The currency lookups are inside the block as well, so their failure also ends in the message
    // and an empty result.
    try {
        if (izCjenika) {
            // The left joins keep the goods row even without a price list entry, its price columns
            // then being null. The lateral query takes the entry with the highest RedniBroj, and
            // PrimkaID leads from it to the document item whose prices are read.
            q.SQL.SetText(
                QStringLiteral("SELECT r.ID, %1 FROM FakturiranjeRoba r "
                               "LEFT JOIN LATERAL (SELECT c.PrimkaID FROM FakturiranjeProdajniCjenikStavke c "
                               "JOIN FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID "
                               "WHERE l.Vazeci = 1 AND l.PoslovnaJedinicaID = :pj AND l.ValutaID = :v "
                               "AND c.RobaID = r.ID ORDER BY c.RedniBroj DESC LIMIT 1) c ON true "
                               "LEFT JOIN FakturiranjeStavke s ON s.ID = c.PrimkaID WHERE r.ID = :r")
                    .arg(QLatin1String(kStupciCijene)));
            // The valid list is chosen by currency too, so the home currency of the record's date
            // is needed. :v exists only in this statement, as :d does only in the other one.
            q.Parameters.ParamByName("v").SetValue(funkcije::IDDomaceValute(conn, dan), ado::ftGuid);
        } else {
            // Croatia replaced the kuna with the euro on 1 January 2023. For a record dated in the
            // euro period, documents from before that day are left out, since their prices are in
            // the former currency.
            const bool euro = funkcije::OznakaDomaceValute(conn, dan) == QStringLiteral("EUR");
            // The newest item is decided by document date, then document number, then line number.
            // Items with a zero gross price are skipped, and so are the two named kinds of record,
            // which are matched by their literal names in FakturiranjeDokumenti.
            q.SQL.SetText(
                QStringLiteral("SELECT s.RobaID AS ID, %1 FROM FakturiranjeStavke s "
                               "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                               "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                               "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                               "WHERE z.PoslovnaJedinicaID = :pj AND z.Datum <= :d AND s.RobaID = :r "
                               "AND s.ProdajnaCijenaSPDVom <> 0 AND d.Dugovni = 1 "
                               "AND d.Naziv NOT IN ('Zapisnik o financijskom izravnanju', "
                               "'Zapisnik o odobrenom popustu')%2 "
                               "ORDER BY r.Naziv, z.Datum DESC, z.Broj DESC, s.RedniBroj DESC LIMIT 1")
                    .arg(QLatin1String(kStupciCijene),
                         euro ? QStringLiteral(" AND z.Datum >= '2023-01-01'") : QString()));
            q.Parameters.ParamByName("d").SetValue(dan);
        }
        q.Parameters.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj), ado::ftGuid);
        q.Parameters.ParamByName("r").SetValue(roba);
        q.Open();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Dohvat zadnje cijene nije uspio.\r\n") +
                               QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    // In the price list branch this happens only when the goods item itself does not exist. In the
    // document branch it means that no item met the conditions.
    if (q.IsEmpty())
        return std::nullopt;
    ZadnjaCijena z;
    z.UlaznaNabavnaCijena = brojPolja(q, "UlaznaNabavnaCijena");
    z.RUCPosto = brojPolja(q, "RUCPosto");
    z.RUCCijena = brojPolja(q, "RUCCijena");
    z.ProdajnaCijenaBezPDVa = brojPolja(q, "ProdajnaCijenaBezPDVa");
    z.ProdajnaCijenaSPDVom = brojPolja(q, "ProdajnaCijenaSPDVom");
    z.PovratnaNaknadaCijena = brojPolja(q, "PovratnaNaknadaCijena");
    return z;
}

QString SqlListeRobe() {
    // The VAT rate is the latest one that starts on or before :datum: with rates from 1 January
    // and 1 July, a record of 1 March gets the January rate. Left joins keep goods without a unit
    // of measure or classifier in the list. The unit stock fills %1 and the entity stock %2, so
    // swapping the arguments would swap the two columns.
    return QStringLiteral(
               "SELECT r.ID, r.Naziv, jm.Naziv AS JedinicaMjere, "
               "(SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p WHERE p.ZaglavljeID = "
               "r.PorezNaDodanuVrijednostID AND p.OdDatuma <= :datum ORDER BY p.OdDatuma DESC LIMIT 1) AS "
               "Porez, "
               "(SELECT c.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke c JOIN "
               "FakturiranjeProdajniCjenikZaglavlja l ON l.ID = c.ZaglavljeID WHERE l.Vazeci = 1 AND "
               "l.PoslovnaJedinicaID = :pj AND l.ValutaID = :valuta AND c.RobaID = r.ID ORDER BY c.RedniBroj "
               "DESC "
               "LIMIT 1) AS Cijena, %1 AS Veleprodaja, %2 AS Stanje, r.Naziv2, r.Naziv3, r.Oznaka, "
               "r.KataloskaOznaka, r.BarCode, kl.Naziv AS Klasifikator, r.AmbalazaIznosPovratneNaknade, "
               "r.AmbalazaIznosPovratneNaknadeEUR, r.PorezNaDodanuVrijednostID, r.PorezNaPotrosnjuID, "
               "r.KlasifikatorID, "
               "r.VeleprodajnaMarza AS Marza, r.Slika FROM FakturiranjeRoba r "
               "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
               "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID ORDER BY r.Naziv")
        .arg(SqlStanja(true), SqlStanja(false));
}

} // namespace sales::cjenik
