/*
 * Makes issue notes for the materials that production records consumed, by exploding the products
 * of each record through their bills. The free functions at the end fill a request and show the
 * outcome; the class selects the records that have no issue note yet, and for each one writes a
 * header, the items, the two statuses and a link row, all inside one transaction. One SQL text
 * describes the explosion and serves for counting, for inserting the items in one statement and,
 * in growth mode, for building them one by one with quantities and prices taken from the record
 * and its LOT. The link row is what marks a record as done, so selection and writing depend on the
 * same table.
 */
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/StanjePoLOTu.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QStringList>
#include <array>
#include <functional>
#include <stdexcept>

namespace goods::proizvodnja {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The explosion of one record: per item of the record, the bill of its product in force in the
// unit on the record's date (ProizvodnjaSastavnicaNaDan, the rule the costing and the charge
// document share; a base quantity of 0 or none counts as 1), joined with its components and summed
// by component, base quantity and the item's LOT. With
// prices (a unit that keeps its stock at selling prices with VAT) each row also carries the
// component's VAT rate on the date and its price with VAT: the highest current price of the valid
// price lists of the unit in the home currency, else the goods' own price with the rate.
// In growth mode the rows are also kept apart by the record item's quantities and values, which the
// growth items are made of.
const char* kVrijednostiZapisnika =
    "ISNULL(s.UlaznaKolicina, 0) AS zUlaz, ISNULL(s.IzlaznaKolicina, 0) AS zIzlaz, ISNULL(s.UlazKomada, 0) "
    "AS zUlazKomada, ISNULL(s.IzlazKomada, 0) AS zIzlazKomada, ISNULL(s.UlaznaNabavnaCijenaIznos, 0) AS "
    "zUlaznaNabavna, ISNULL(s.IzlaznaNabavnaCijenaIznos, 0) AS zIzlaznaNabavna, s.ProdajnaCijenaSPDVom AS "
    "zPCSPDV, s.ProdajnaCijenaBezPDVa AS zPCBezPDV, s.ProdajniIznosSPDVom AS zPISPDV, "
    "s.ProdajniIznosBezPDVa AS zPIBezPDV";
// Names the aliases given just above, once per stage of the query, so the two lists have to be
// changed together. One call of arg is enough because it fills every %1 in the text with the same
// table alias.
const char* kStupciZapisnika = "%1.zUlaz, %1.zIzlaz, %1.zUlazKomada, %1.zIzlazKomada, %1.zUlaznaNabavna, "
                               "%1.zIzlaznaNabavna, %1.zPCSPDV, %1.zPCBezPDV, %1.zPISPDV, %1.zPIBezPDV";

// Returns text without a final sort: the order is in the column Red, so callers can wrap the query
// and sort outside. It needs :zapisnik, :datum and :pj, and :valuta only with prices. Kolicina is
// not yet divided by the base: 100 pieces produced with 0.5 of a component per base of 10 give 50
// here, and the caller divides by 10 to get 5.
QString eksplozijaSql(bool sCijenama, bool prirast = false) {
    // Goes into both the select list and the GROUP BY of the stage e, as every column that is not
    // summed has to be grouped. Without growth mode it is empty, so two items of 100 and 50 of one
    // product in the same LOT become a single row per component; with it they stay two rows.
    const QString uz = [&](const char* t) {
        return prirast
                   ? QStringLiteral(", ") + QString::fromLatin1(kStupciZapisnika).arg(QString::fromLatin1(t))
                   : QString();
    }("b");
    QString sql =
        QStringLiteral("WITH st AS (SELECT s.RobaID, s.UlaznaKolicina, ISNULL(s.LOTBroj, '') AS LOTBroj, "
                       "s.RedniBroj") +
        (prirast ? QStringLiteral(", ") + QString::fromLatin1(kVrijednostiZapisnika) : QString()) +
        QStringLiteral(
            "  FROM FakturiranjeStavke s WHERE s.ZaglavljeID = :zapisnik), "
            "b AS (SELECT st.*, sz.ID AS SastavnicaID, sz.Baza AS BaznaKolicina FROM st "
            "  CROSS JOIN LATERAL ProizvodnjaSastavnicaNaDan(st.RobaID, CAST(:datum AS date), CAST(:pj AS "
            "uuid), false) sz), "
            "e AS (SELECT k.RobaID, b.BaznaKolicina, b.LOTBroj") +
        uz +
        QStringLiteral(", SUM(ISNULL(b.UlaznaKolicina, 0) * ISNULL(k.Kolicina, 0)) AS Kolicina, "
                       "  MIN(b.RedniBroj) AS RbZapisnika, MIN(k.RedniBroj) AS RbSastavnice "
                       "  FROM b JOIN ProizvodnjaSastavniceStavke k ON k.ZaglavljeID = b.SastavnicaID "
                       "  WHERE k.RobaID IS NOT NULL GROUP BY k.RobaID, b.BaznaKolicina, b.LOTBroj") +
        uz +
        QStringLiteral(") SELECT e.RobaID, r.Naziv AS RobaNaziv, e.BaznaKolicina, e.LOTBroj, e.Kolicina") +
        (prirast ? QStringLiteral(", ") + QString::fromLatin1(kStupciZapisnika).arg(QStringLiteral("e"))
                 : QString()) +
        QStringLiteral(", row_number() OVER (ORDER BY e.RbZapisnika, e.RbSastavnice, r.Naziv, e.LOTBroj, "
                       "e.BaznaKolicina) AS Red");
    // From each valid price list only the goods' last item counts, the one with the highest
    // ordinal number, and of those prices the highest wins. If no list has the goods, MAX gives
    // null and COALESCE goes on to the goods' own price, whose column depends on the record's
    // date: 10 with a rate of 25 becomes 12.5. A price that cannot be found ends as 0, which the
    // callers take as no price.
    if (sCijenama)
        sql += QStringLiteral(
            ", r.PorezNaDodanuVrijednostID AS PdvID, ISNULL(pdv.Stopa, 0) AS PdvPosto, "
            "ISNULL(COALESCE((SELECT MAX(c.CijenaSPDV) FROM FakturiranjeProdajniCjenikZaglavlja cz "
            "    CROSS JOIN LATERAL (SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs "
            "      WHERE cs.ZaglavljeID = cz.ID AND cs.RobaID = e.RobaID ORDER BY cs.RedniBroj DESC LIMIT 1) "
            "c "
            "    WHERE cz.Vazeci = 1 AND cz.PoslovnaJedinicaID = :pj AND cz.ValutaID = :valuta), "
            "  CASE WHEN :datum < '2023-01-01' THEN r.Cijena ELSE r.CijenaEuro END "
            "    * (1 + ISNULL(pdv.Stopa, 0) / 100.0)), 0) AS CijenaSPDVom");
    sql += QStringLiteral(" FROM e JOIN FakturiranjeRoba r ON r.ID = e.RobaID");
    // Added under the same flag as the columns above, which refer to pdv. It takes the latest rate
    // that had started by the record's date, and being an outer join it keeps components that have
    // no rate.
    if (sCijenama)
        sql += QStringLiteral(" LEFT JOIN LATERAL (SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p "
                              "  WHERE p.ZaglavljeID = r.PorezNaDodanuVrijednostID AND p.OdDatuma <= :datum "
                              "  ORDER BY p.OdDatuma DESC LIMIT 1) pdv ON true");
    return sql;
}

// What is needed of a selected record, copied out of the query before anything is written. The
// last two fields are the kind and the unit of the issue note to be made, not those of the record.
struct Zapisnik {
    QString id;
    QDateTime datum;
    QString partnerID, fakturiraID, izdatnicaDokumentID, izdatnicaJedinicaID;
};

// A debugging aid that does nothing unless asked for. The clipboard pointer is checked, while the
// message appears either way.
void uClipboard(bool prikazi, const QString& poruka, const QString& sql) {
    if (!prikazi)
        return;
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(sql);
    framework::ShowMessage(poruka);
}

// An empty text is no valid uuid, so an absent ID has to reach the database as null; a record
// without a partner relies on this.
QVariant guid(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Rounds to four decimals, so 10 / 3 is stored as 3.3333. Amounts and the prices derived from them
// go through it before they are written.
double r4(double v) {
    return static_cast<double>(shell::ZaokruziNa(4, static_cast<long double>(v)));
}
double broj(ado::TADOQuery& q, const char* stupac) {
    return q.FieldByName(QString::fromLatin1(stupac)).AsFloat();
}

// The quantity, pieces and price of a LOT in the unit: its latest incoming item on or before the
// day when that has a price, or with fifo what the LOT's goods issued up to the day (customers' returns
// taken off once), at the average of
// the prices of the inputs they consumed first in, first out; else the sums over all its incoming items
// at their average price.
std::array<double, 3> podaciLOTa(ado::TADOConnection& conn, const QString& jedinica, const QString& roba,
                                 const QString& lot, const QDateTime& dan, bool fifo, bool prikaziSQL) {
    const QString izvor = QStringLiteral(
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
        "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID WHERE ISNULL(d.Ulazni, 0) = 1 AND "
        "h.PoslovnaJedinicaID = :pj AND s.LOTBroj = :lot");
    // Several receipts on the same day are told apart by the document number, the higher one being
    // taken as the later.
    const QString zadnji =
        QStringLiteral("SELECT ISNULL(s.UlaznaKolicina, 0) AS q, ISNULL(s.UlazKomada, 0) AS k, "
                       "ISNULL(s.UlaznaCijena, 0) AS c ") +
        izvor + QStringLiteral(" AND h.Datum <= :dan ORDER BY h.Datum DESC, h.Broj DESC LIMIT 1");
    // Over all its incoming items the LOT's price is their value over their quantity (the mean of
    // their prices when they carry no quantity): a sum of prices is no price.
    const QString svi =
        QStringLiteral("SELECT ISNULL(sum(s.UlaznaKolicina), 0) AS q, ISNULL(sum(s.UlazKomada), 0) AS k, "
                       "ISNULL(CASE WHEN sum(s.UlaznaKolicina) <> 0 THEN sum(s.UlaznaKolicina * "
                       "ISNULL(s.UlaznaCijena, 0))::float8 / sum(s.UlaznaKolicina)::float8 ELSE "
                       "avg(s.UlaznaCijena)::float8 END, 0) AS c ") +
        izvor;
    // Holds quantity, pieces and price in that order and starts as zeros. A price of 0 means that
    // nothing usable was found yet, and each later step tests just that.
    std::array<double, 3> r{};
    // The calculation gets the goods, the LOT and the day, and a result with no issued quantity
    // leaves the zeros in place. A price of 0 is then not returned from here but leads on to the
    // sums over the receipts.
    if (fifo) {
        try {
            const funkcije::TStanjeLOT l = funkcije::IzracunajStanjePoLOTu(
                conn, jedinica, roba, lot, dan, true, [&](const QString& sql) {
                    uClipboard(prikaziSQL, QStringLiteral("qTemp.SQL.Text je u Clipboardu..."), sql);
                });
            // Nothing left the LOT for good (it came back whole, or went out at no weight): its
            // issues give no weight per head, and the LOT's receipts are taken instead.
            if (l.IzdanoKolicina != 0)
                r = {l.IzdanoKolicina, l.IzdanoKomada, l.ProsjecnaCijena};
        } catch (const std::exception&) {
            throw std::runtime_error(QStringLiteral("Greška u dohvatu podataka za SERIJA - LOT broj "
                                                    "(GenerirajIzdatniceTemeljemSastavnica).")
                                         .toStdString());
        }
        if (r[2] != 0)
            return r;
    }
    // Without FIFO the latest receipt is tried first and the sums follow if it has no price; with
    // FIFO only the sums are left to try. The sums replace quantity and pieces as well, so the
    // three values come from one source. Receipts of 100 at price 0 and 50 at price 3 give 150 /
    // 150, a price of 1.
    for (const QString& sql : {zadnji, svi}) {
        if (fifo && sql == zadnji)
            continue;
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("pj").SetValue(guid(jedinica), ado::ftGuid);
        q.Parameters.ParamByName("lot").SetValue(lot, ado::ftString);
        // Only the query for the latest receipt contains :dan, so only there is it bound.
        if (sql == zadnji)
            q.Parameters.ParamByName("dan").SetValue(dan, ado::ftDateTime);
        uClipboard(prikaziSQL, QStringLiteral("qTemp.SQL.Text je u Clipboardu..."), sql);
        try {
            q.Open();
        } catch (const std::exception&) {
            throw std::runtime_error(QStringLiteral("Greška u dohvatu podataka za SERIJA - LOT broj "
                                                    "(GenerirajIzdatniceTemeljemSastavnica).")
                                         .toStdString());
        }
        // The sums have no GROUP BY and so return one row even for an unknown LOT, then with
        // zeros; the latest receipt may return none, which leaves r as it was.
        if (!q.IsEmpty())
            r = {broj(q, "q"), broj(q, "k"), broj(q, "c")};
        if (r[2] != 0)
            break;
    }
    return r;
}

// The items of a growth issue note, one per explosion row, each made of its record item: a growth
// issue note issues the weight gained (the record's quantity in less the quantity out) at the
// record's purchase value gained; a feed issue note issues the pieces at the weight and price of
// their LOT and keeps the record's sales values.
void stavkePrirasta(ado::TADOConnection& conn, const QString& sql,
                    const std::function<void(ado::TParameters&)>& vezi, const QString& izdatnica,
                    const QDateTime& dan, bool izdatnicaPrirasta, bool sCijenama, const QString& namjena,
                    const QString& jedinicaLOTa, bool fifo, bool prikaziSQL) {
    // The explosion is read in the order of Red and each row is written by its own INSERT, because
    // the set of columns differs from row to row. The caller passes vezi to bind the query's
    // parameters, so the text and its binding stay together.
    ado::TADOQuery e;
    e.SetConnection(&conn);
    e.SQL.SetText(sql + QStringLiteral(" ORDER BY Red"));
    vezi(e.Parameters);
    e.Open();
    int rb = 0;
    for (e.First(); !e.Eof(); e.Next()) {
        // A row without a base is left out before it takes an ordinal number, which avoids a
        // division by zero and leaves no gap in the numbering.
        const double baza = broj(e, "BaznaKolicina");
        if (baza == 0)
            continue;
        QList<std::pair<QString, QVariant>> v{
            {QStringLiteral("ZaglavljeID"), izdatnica},
            {QStringLiteral("RedniBroj"), ++rb},
            {QStringLiteral("RobaID"), e.FieldByName("RobaID").AsString()},
            {QStringLiteral("RobaNaziv"), e.FieldByName("RobaNaziv").AsString()}};
        // Sets a column or replaces the value it already has, since an INSERT may name a column
        // only once. IzlaznaKolicina depends on it: the quantity by the bill goes in first and is
        // then replaced by the weight gained or by the pieces at their LOT's weight.
        const auto postavi = [&](const char* stupac, const QVariant& x) {
            const QString ime = QString::fromLatin1(stupac);
            for (auto& p : v)
                if (p.first == ime) {
                    p.second = x;
                    return;
                }
            v.append({ime, x});
        };
        const QString lot = e.FieldByName("LOTBroj").AsString();
        postavi("IzlaznaKolicina", broj(e, "Kolicina") / baza);
        if (!lot.isEmpty())
            postavi("LOTBroj", lot);
        // In a unit without prices the query has no such column, so it must not be read there.
        const double cijenaSPDV = sCijenama ? broj(e, "CijenaSPDVom") : 0;
        // The tax, the purpose and the selling price go in only when a price was found; otherwise
        // these columns are not named in the INSERT at all.
        if (cijenaSPDV != 0) {
            postavi("PorezNaDodanuVrijednostID", e.FieldByName("PdvID").AsString());
            postavi("PorezNaDodanuVrijednostPosto", broj(e, "PdvPosto"));
            if (!namjena.isEmpty())
                postavi("NamjenaID", namjena);
            postavi("IzlaznaCijena", cijenaSPDV);
            postavi("IzlazniIznos", r4(broj(e, "Kolicina") / baza * cijenaSPDV));
        }
        if (izdatnicaPrirasta) {
            // The weight gained is the weight in less the weight out. With 520 in and 500 out it
            // is 20; with purchase values of 1560 and 1500 the amount is 60 and the price 60 / 20
            // = 3.
            const double izlaz = broj(e, "zUlaz") - broj(e, "zIzlaz");
            postavi("IzlazKomada", broj(e, "zIzlazKomada"));
            postavi("IzlaznaKolicina", izlaz);
            // The second test keeps the price from being divided by a gain of zero, and an item
            // with nothing going out gets no purchase values from this branch.
            if (broj(e, "zIzlaz") != 0 && izlaz != 0) {
                const double iznos = r4(broj(e, "zUlaznaNabavna") - broj(e, "zIzlaznaNabavna"));
                postavi("IzlazniIznos", iznos);
                postavi("IzlaznaCijena", r4(iznos / izlaz));
                postavi("IzlaznaNabavnaCijenaIznos", iznos);
                postavi("IzlaznaNabavnaCijena", r4(iznos / izlaz));
            }
        } else {
            // The record gives the number of pieces and the LOT gives weight and price. For 10
            // pieces of a LOT with 250 in 50 pieces the weight per piece is 5, so 50 is issued,
            // and at a price of 2 the amount is 100.
            const double komada = broj(e, "zUlazKomada");
            postavi("UlaznaKolicina", broj(e, "zUlaz"));
            postavi("IzlazKomada", komada);
            const std::array<double, 3> l = podaciLOTa(conn, jedinicaLOTa, e.FieldByName("RobaID").AsString(),
                                                       lot, dan, fifo, prikaziSQL);
            // A LOT that shows no pieces has no weight per piece; 0 is used instead of dividing,
            // and the issued quantity becomes 0 too.
            const double poKomadu = l[1] != 0 ? l[0] / l[1] : 0;
            const double izlaz = r4(komada * poKomadu);
            postavi("IzlaznaKolicina", izlaz);
            postavi("IzlaznaCijena", l[2]);
            postavi("IzlaznaNabavnaCijena", l[2]);
            postavi("IzlazniIznos", r4(izlaz * l[2]));
            postavi("IzlaznaNabavnaCijenaIznos", r4(izlaz * l[2]));
            // These values are passed on as they come from the query, which does not turn their
            // nulls into 0, so a selling price missing on the record is not written as a price of
            // zero.
            for (const auto& [stupac, iz] : {std::pair{"ProdajnaCijenaSPDVom", "zPCSPDV"},
                                             {"ProdajnaCijenaBezPDVa", "zPCBezPDV"},
                                             {"ProdajniIznosSPDVom", "zPISPDV"},
                                             {"ProdajniIznosBezPDVa", "zPIBezPDV"}})
                postavi(stupac, e.FieldByName(QString::fromLatin1(iz)).Value());
            postavi("UlaznaNabavnaCijena", e.FieldByName("zPCBezPDV").Value());
            postavi("UlaznaNabavnaCijenaIznos", e.FieldByName("zPIBezPDV").Value());
        }
        // Columns and parameters are built side by side, the parameters named by position: p0, p1
        // and so on. A column whose name ends in ID gets a cast, because its value is held as text
        // while the column is a uuid; a column added to the list has to fit that naming rule.
        QStringList stupci, parametri;
        for (int i = 0; i < v.size(); ++i) {
            stupci << v[i].first;
            parametri << (v[i].first.endsWith(QLatin1String("ID")) ? QStringLiteral("CAST(:p%1 AS uuid)")
                                                                   : QStringLiteral(":p%1"))
                             .arg(i);
        }
        ado::TADOQuery st;
        st.SetConnection(&conn);
        st.SQL.SetText(QStringLiteral("INSERT INTO FakturiranjeStavke (%1) VALUES (%2)")
                           .arg(stupci.join(QStringLiteral(", ")), parametri.join(QStringLiteral(", "))));
        for (int i = 0; i < v.size(); ++i)
            st.Parameters.ParamByName(QStringLiteral("p%1").arg(i)).SetValue(v[i].second);
        try {
            st.ExecSQL();
        } catch (const std::exception& x) {
            // The error is thrown on and not swallowed, so one item that cannot be written ends
            // the whole run instead of leaving a note with fewer items.
            throw std::runtime_error(
                (QStringLiteral("Greška pri qStavke.Post!") + kCRLF + kCRLF + QString::fromUtf8(x.what()))
                    .toStdString());
        }
    }
}

} // namespace

// Takes either one record by its ID or the open records of a unit, optionally within a period.
// Failures inside the transaction come back as text in greska; a unit that does not exist returns
// early, without a text. Finding no record to process is a success too, so uspjeh does not say
// that a note was made.
RezultatIzdatnica IzdatniceIzSastavnica::Generiraj(const ZahtjevIzdatnica& z) {
    RezultatIzdatnica rez;
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));

    // The unit's flags: a unit that sells at prices with VAT gets priced issue notes.
    bool sCijenama = false;
    try {
        ado::TADOQuery pj;
        pj.SetConnection(&conn_);
        pj.SQL.SetText(QStringLiteral("SELECT ISNULL(Prodaja, 0) AS Prodaja, ISNULL(PoCijeniSaPDVom, 0) AS "
                                      "PoCijeniSaPDVom FROM FakturiranjePoslovneJedinice WHERE ID = :id"));
        pj.Parameters.ParamByName("id").SetValue(guid(z.poslovnaJedinicaID), ado::ftGuid);
        pj.Open();
        if (pj.IsEmpty())
            return rez;
        // Both flags are needed. A unit that sells but keeps its prices without VAT gets notes
        // with quantities only.
        sCijenama =
            pj.FieldByName("Prodaja").AsInteger() == 1 && pj.FieldByName("PoCijeniSaPDVom").AsInteger() == 1;
    } catch (const std::exception&) {
        rez.greska = QStringLiteral(
            "Greška u dohvatu podataka za poslovnu jedinicu (Generiranje izdatnice temeljem sastavnica).");
        return rez;
    }

    // The %1 takes the condition chosen below. Records with a link row are left out, which makes
    // it possible to repeat a run over the same period. The sort by date and number also settles
    // the order in which the new notes get their numbers.
    QString odabir = QStringLiteral(
        "SELECT z.ID, z.Datum, z.PoslovniPartnerID, z.FakturiraID, d.IzdatnicaRepromaterijalaID, "
        "d.PoslovnaJedinicaRepromaterijalaID FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "WHERE ISNULL(d.ZapisnikOProizvodnji, 0) = 1 AND %1 "
        "AND NOT EXISTS (SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze v WHERE v.ZapisnikID = z.ID) "
        "ORDER BY z.Datum, z.Broj");
    // A record named by its ID is looked up by that alone, and unit and period play no part in the
    // selection. The parameters bound further down follow the same distinction and have to be
    // changed with it.
    QString uvjet =
        !z.zapisnikID.isEmpty()
            ? QStringLiteral("z.ID = :zapisnik")
            : QStringLiteral("z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj") +
                  (z.zaPeriod ? QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do") : QString());
    // Growth mode: the unit's documents of the period holding a growth product, of the kind asked
    // for or of every kind of the direction.
    const bool prirast = z.obracunPrirasta && z.zapisnikID.isEmpty();
    // The growth selection returns the same columns as the ordinary one, so the code that reads
    // them serves both. It does not ask for the kind to be a production record; holding at least
    // one growth product is enough.
    if (prirast) {
        odabir = QStringLiteral(
            "SELECT z.ID, z.Datum, z.PoslovniPartnerID, z.FakturiraID, d.IzdatnicaRepromaterijalaID, "
            "d.PoslovnaJedinicaRepromaterijalaID FROM FakturiranjeZaglavlja z "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE %1 AND EXISTS (SELECT 1 "
            "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = z.ID "
            "AND ISNULL(r.ProizvodPrirast, 0) = 1) "
            "AND NOT EXISTS (SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze v WHERE v.ZapisnikID = z.ID) "
            "ORDER BY z.Datum, z.Broj");
        // The period is always part of the growth condition, whatever zaPeriod says. A kind that
        // was asked for takes precedence; without one a growth note looks at output documents and
        // a feed note at input documents.
        uvjet =
            QStringLiteral("z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.Datum >= :od "
                           "AND z.Datum < :do AND ") +
            (!z.dokumentID.isEmpty() ? QStringLiteral("z.DokumentFakturiranjaID = :dok")
             : z.izdatnicaPrirasta   ? QStringLiteral("ISNULL(d.Izlazni, 0) = 1")
                                     : QStringLiteral("ISNULL(d.Ulazni, 0) = 1"));
    }
    // The growth settings: where the issue notes go and where the animals' LOTs came in.
    const auto opcaPostavka = [&](const char* stupac) {
        // A column name cannot be a bound parameter, so it is put into the text by way of
        // Identifikator. The cast lets the uuid settings arrive as plain text.
        return framework::Skalar(conn_, QStringLiteral("SELECT CAST(%1 AS text) FROM PostavkeOpce LIMIT 1")
                                            .arg(framework::Identifikator(QString::fromLatin1(stupac))))
            .toString();
    };
    QString prirastJedinica, prirastDokument, jedinicaLOTa;
    if (prirast) {
        prirastJedinica = opcaPostavka(z.izdatnicaPrirasta ? "RobnoPrirastPoslovnaJedinicaID"
                                                           : "RobnoPrirastRepromaterijalPoslovnaJedinicaID");
        prirastDokument = opcaPostavka(z.izdatnicaPrirasta ? "RobnoPrirastIzdatnicaDokumentID"
                                                           : "RobnoPrirastRepromaterijalDokumentID");
        // The LOT's unit is the feed unit for both kinds of note. In a feed run it is therefore
        // also the unit that issues.
        jedinicaLOTa = opcaPostavka("RobnoPrirastRepromaterijalPoslovnaJedinicaID");
    }

    // From here on this name hides the helper function broj, so fields in the rest of the method
    // are read through FieldByName.
    int broj = 0;
    try {
        // One transaction spans all selected records, not one for each. An exception from any of
        // them leaves the block and is turned into the error text below.
        framework::UTransakciji(conn_, [&] {
            // The records are locked as they are read, so that a run of another workstation waits
            // and then no longer sees them unprocessed.
            ado::TADOQuery qZapisnici;
            qZapisnici.SetConnection(&conn_);
            // The lock is limited to the headers of the records; rows of the joined document kinds
            // stay free for others.
            qZapisnici.SQL.SetText(odabir.arg(uvjet) + QStringLiteral(" FOR UPDATE OF z"));
            auto& p = qZapisnici.Parameters;
            if (!z.zapisnikID.isEmpty()) {
                p.ParamByName("zapisnik").SetValue(guid(z.zapisnikID), ado::ftGuid);
            } else {
                p.ParamByName("ro").SetValue(guid(ro), ado::ftGuid);
                p.ParamByName("pj").SetValue(guid(z.poslovnaJedinicaID), ado::ftGuid);
                if (prirast && !z.dokumentID.isEmpty())
                    p.ParamByName("dok").SetValue(guid(z.dokumentID), ado::ftGuid);
                // The same test as in the conditions above: growth mode has the period in its text
                // even when zaPeriod is off.
                if (z.zaPeriod || prirast) {
                    p.ParamByName("od").SetValue(QDateTime(z.odDatuma, QTime(0, 0)), ado::ftDateTime);
                    // The upper limit is midnight after the last day, compared with less-than. For
                    // a period ending on the 31st it is 00:00 on the 1st, so a record of the 31st
                    // at 15:30 is still included.
                    p.ParamByName("do").SetValue(QDateTime(z.doDatuma.addDays(1), QTime(0, 0)),
                                                 ado::ftDateTime);
                }
            }
            uClipboard(z.prikaziSQL, QStringLiteral("qZapisnici.SQL.Text je u Clipboardu..."),
                       qZapisnici.SQL.Text());
            try {
                qZapisnici.Open();
            } catch (const std::exception& e) {
                throw std::runtime_error(
                    (QStringLiteral(
                         "Greška u otvaranju qZapisnici (Generiranje izdatnice temeljem sastavnica).") +
                     kCRLF + QString::fromUtf8(e.what()))
                        .toStdString());
            }
            // All records are read into the list before the first write, so the loop below does
            // not depend on the open query. In growth mode the target kind and unit come from the
            // settings and are the same for every record; otherwise each record's kind supplies
            // them.
            QList<Zapisnik> zapisnici;
            for (qZapisnici.First(); !qZapisnici.Eof(); qZapisnici.Next())
                zapisnici << Zapisnik{
                    qZapisnici.FieldByName("ID").AsString(),
                    qZapisnici.FieldByName("Datum").AsDateTime(),
                    qZapisnici.FieldByName("PoslovniPartnerID").AsString(),
                    qZapisnici.FieldByName("FakturiraID").AsString(),
                    prirast ? prirastDokument
                            : qZapisnici.FieldByName("IzdatnicaRepromaterijalaID").AsString(),
                    prirast ? prirastJedinica
                            : qZapisnici.FieldByName("PoslovnaJedinicaRepromaterijalaID").AsString()};
            rez.odabranihZapisnika = zapisnici.size();

            framework::StatusiKnjizenja statusi(conn_);
            // The purpose is needed only for priced notes: the first by name that is taxable with
            // the tax contained in the price. When there is none it stays empty and is written as
            // null.
            const QString namjena =
                sCijenama ? framework::Skalar(conn_,
                                              "SELECT ID FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) "
                                              "= 1 AND ISNULL(PorezUCijeni, 0) = 1 ORDER BY Naziv LIMIT 1")
                                .toString()
                          : QString();
            for (const Zapisnik& zap : zapisnici) {
                // Linked by a run that committed while this one waited for the record's lock.
                if (!framework::Skalar(
                         conn_, "SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze WHERE ZapisnikID = :id",
                         {{"id", zap.id}})
                         .isNull()) {
                    // The record was counted when the list was read, so it is taken off again and
                    // the final message does not claim it.
                    --rez.odabranihZapisnika;
                    continue;
                }
                const QString sql = eksplozijaSql(sCijenama, prirast);
                // Binds what the explosion text needs, for the count as well as for both ways of
                // writing items; a parameter added to that text belongs here. :pj is the unit of
                // the request, so the bill and the price lists are looked up there and not in the
                // unit that issues the materials. The currency is that of the record's date.
                const auto vezi = [&](ado::TParameters& q) {
                    q.ParamByName("zapisnik").SetValue(zap.id, ado::ftGuid);
                    q.ParamByName("pj").SetValue(guid(z.poslovnaJedinicaID), ado::ftGuid);
                    q.ParamByName("datum").SetValue(zap.datum, ado::ftDateTime);
                    if (sCijenama)
                        q.ParamByName("valuta").SetValue(guid(funkcije::IDDomaceValute(conn_, zap.datum)),
                                                         ado::ftGuid);
                };
                ado::TADOQuery qSastavnice;
                qSastavnice.SetConnection(&conn_);
                // Counting first means that a record without components takes no number and gets
                // no header.
                qSastavnice.SQL.SetText(QStringLiteral("SELECT count(*) AS n FROM (") + sql +
                                        QStringLiteral(") x"));
                vezi(qSastavnice.Parameters);
                uClipboard(z.prikaziSQL, QStringLiteral("qSastavnice.SQL.Text je u Clipboardu..."), sql);
                try {
                    qSastavnice.Open();
                } catch (const std::exception& e) {
                    throw std::runtime_error((QStringLiteral("Neuspjelo otvaranje qSastavnice.") + kCRLF +
                                              kCRLF + QString::fromUtf8(e.what()))
                                                 .toStdString());
                }
                // Such a record gets neither status nor link and is therefore selected again by
                // the next run. It stays among the selected ones: of 5 records with 1 lacking a
                // bill, the message reports 5 records and 4 documents.
                if (qSastavnice.FieldByName("n").AsInteger() == 0)
                    continue; // no product of the record has a bill in force in the unit
                // A note without its kind and unit would be in no list and move no stock, while the
                // record would count as issued: the whole run is refused instead.
                if (zap.izdatnicaDokumentID.isEmpty() || zap.izdatnicaJedinicaID.isEmpty())
                    throw std::runtime_error(
                        (QStringLiteral("Za vrstu dokumenta zapisnika nisu definirani dokument i poslovna "
                                        "jedinica izdatnice repromaterijala.") +
                         kCRLF + QStringLiteral("Matični podaci -> Dokumenti"))
                            .toStdString());

                ++rez.obradjenihDokumenata;
                // The number runs within the issuing unit, the kind and the year of the record's
                // date, not of the current day. It is asked for anew for each note, after the
                // headers of the earlier notes have been written.
                broj = funkcije::SljedeciBrojDokumentaProdaje(
                    conn_, ro, zap.izdatnicaDokumentID, zap.izdatnicaJedinicaID, zap.datum.date().year());
                // The structure goes in with unit, kind, date and number, and the issue time and
                // the fiscal number are read back from it. That is why the call comes before the
                // header is inserted.
                fiskal::TFiskalnoZaglavlje f;
                f.PoslovnaJedinicaID = zap.izdatnicaJedinicaID;
                f.DokumentFakturiranjaID = zap.izdatnicaDokumentID;
                f.Datum = zap.datum.date();
                f.Broj = broj;
                fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, ro, &f, false);
                ado::TADOQuery h;
                h.SetConnection(&conn_);
                // RETURNING makes the INSERT give back the new ID, so the statement is opened like
                // a query and not executed. The items, the status and the link all need that ID.
                h.SQL.SetText(QStringLiteral(
                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, FakturiraID, DatumIzdavanja, "
                    "FiskalniBroj, Zakljucen) VALUES (:ro, :pj, :dok, :datum, :broj, :partner, :fakturira, "
                    ":izdano, :fiskalni, 0) RETURNING ID"));
                auto& hp = h.Parameters;
                hp.ParamByName("ro").SetValue(guid(ro), ado::ftGuid);
                hp.ParamByName("pj").SetValue(guid(zap.izdatnicaJedinicaID), ado::ftGuid);
                hp.ParamByName("dok").SetValue(guid(zap.izdatnicaDokumentID), ado::ftGuid);
                hp.ParamByName("datum").SetValue(zap.datum, ado::ftDateTime);
                hp.ParamByName("broj").SetValue(broj, ado::ftInteger);
                hp.ParamByName("partner").SetValue(guid(zap.partnerID), ado::ftGuid);
                hp.ParamByName("fakturira").SetValue(guid(zap.fakturiraID), ado::ftGuid);
                // An issue time that was not filled in is written as null.
                hp.ParamByName("izdano").SetValue(
                    f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant(), ado::ftDateTime);
                hp.ParamByName("fiskalni").SetValue(f.FiskalniBroj, ado::ftInteger);
                h.Open();
                const QString izdatnica = h.FieldByName("ID").AsString();

                if (prirast) {
                    stavkePrirasta(conn_, sql, vezi, izdatnica, zap.datum, z.izdatnicaPrirasta, sCijenama,
                                   namjena, jedinicaLOTa, z.obradiPoFifoMetodi, z.prikaziSQL);
                } else {
                    // The items in the order of the explosion.
                    ado::TADOQuery st;
                    st.SetConnection(&conn_);
                    // One statement writes all items. The quantity is divided by the bill's base
                    // here, and an empty LOT, which the explosion uses to group items without one,
                    // becomes null again. The price columns stay null when the price is 0. The
                    // amount starts from the quantity already rounded: 7 / 3 gives 2.3333, and at
                    // a price of 2 the amount is 4.6666, not 4.6667.
                    st.SQL.SetText(
                        QStringLiteral(
                            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                            "IzlaznaKolicina, LOTBroj") +
                        (sCijenama
                             ? QStringLiteral(
                                   ", PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, NamjenaID, "
                                   "IzlaznaCijena, IzlazniIznos")
                             : QString()) +
                        QStringLiteral(
                            ") SELECT :izdatnica, row_number() OVER (ORDER BY x.Red), x.RobaID, x.RobaNaziv, "
                            "x.Kolicina / x.BaznaKolicina, NULLIF(x.LOTBroj, '')") +
                        (sCijenama
                             ? QStringLiteral(
                                   ", CASE WHEN x.CijenaSPDVom <> 0 THEN x.PdvID END, CASE WHEN "
                                   "x.CijenaSPDVom "
                                   "<> 0 "
                                   "THEN x.PdvPosto END, CASE WHEN x.CijenaSPDVom <> 0 THEN CAST(:namjena AS "
                                   "uuid) "
                                   "END, CASE WHEN x.CijenaSPDVom <> 0 THEN x.CijenaSPDVom END, CASE WHEN "
                                   "x.CijenaSPDVom <> 0 THEN round(round(x.Kolicina / x.BaznaKolicina, 4) * "
                                   "x.CijenaSPDVom, 4) END")
                             : QString()) +
                        QStringLiteral(" FROM (") + sql + QStringLiteral(") x ORDER BY x.Red"));
                    // The explosion is embedded in this statement, so its parameters are bound
                    // first and the statement's own two are added after them.
                    vezi(st.Parameters);
                    st.Parameters.ParamByName("izdatnica").SetValue(izdatnica, ado::ftGuid);
                    if (sCijenama)
                        st.Parameters.ParamByName("namjena").SetValue(guid(namjena), ado::ftGuid);
                    try {
                        st.ExecSQL();
                    } catch (const std::exception& e) {
                        throw std::runtime_error((QStringLiteral("Greška pri qStavke.Post!") + kCRLF + kCRLF +
                                                  QString::fromUtf8(e.what()))
                                                     .toStdString());
                    }
                }
                // The statuses after the items: a generated ("A") or processed ("O") document keeps
                // its lines.
                statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izdatnica,
                                      QStringLiteral("A"));
                statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), zap.id, QStringLiteral("O"));
                // Without this row the record would be selected again and issued a second time. It
                // is written in the same transaction as the note, so the two exist together.
                framework::Izvrsi(conn_,
                                  "INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) "
                                  "VALUES (:zapisnik, :izdatnica)",
                                  {{"zapisnik", zap.id}, {"izdatnica", izdatnica}});
                rez.zadnjiZapisnikID = zap.id;
            }
        });
    } catch (const std::exception& e) {
        // The result is started afresh, so counts gathered before the failure do not reach the
        // caller beside the error.
        rez = RezultatIzdatnica{};
        rez.greska = QString::fromUtf8(e.what());
        return rez;
    }
    rez.uspjeh = true;

    rez.poruka = QStringLiteral("Obrada je završena.") + kCRLF + kCRLF +
                 QStringLiteral("Obrađenih zapisnika: ") + QString::number(rez.odabranihZapisnika) +
                 QStringLiteral(".") + kCRLF + QStringLiteral("Obrađenih dokumenata: ") +
                 QString::number(rez.obradjenihDokumenata) + QStringLiteral(".");
    // A single record is reported by its own ID even if this run did nothing for it; a run over
    // many reports the last one it processed.
    const QString zapisnik = !z.zapisnikID.isEmpty() ? z.zapisnikID : rez.zadnjiZapisnikID;
    if (!zapisnik.isEmpty()) {
        const QString izdatnice = funkcije::DohvatiIzdatniceZapisnika(conn_, zapisnik);
        if (!izdatnice.isEmpty())
            rez.poruka += kCRLF + kCRLF +
                          (rez.odabranihZapisnika > 0 ? QStringLiteral("Za dokument je generirana izdatnica")
                                                      : QStringLiteral("Za dokument postoji izdatnica")) +
                          kCRLF + izdatnice;
    }
    return rez;
}

bool GenerirajIzdatniceTemeljemSastavnica(ado::TADOConnection& conn, const QString& zapisnikID,
                                          const QString& pjID, bool zaPeriod, const QDate& odDatuma,
                                          const QDate& doDatuma, bool poruka, bool prikaziSQL) {
    // Fills only the ordinary fields; those of growth mode keep the values the request type gives
    // them.
    ZahtjevIzdatnica z;
    z.zapisnikID = zapisnikID;
    z.poslovnaJedinicaID = pjID;
    z.zaPeriod = zaPeriod;
    z.odDatuma = odDatuma;
    z.doDatuma = doDatuma;
    z.prikaziSQL = prikaziSQL;
    return GenerirajIzdatniceTemeljemSastavnica(conn, z, poruka);
}

bool GenerirajIzdatniceTemeljemSastavnica(ado::TADOConnection& conn, const ZahtjevIzdatnica& z, bool poruka) {
    framework::HourglassCursor();
    // The cursor is set back before any message is shown. An error is shown even when poruka is
    // off, as that flag only governs the closing message.
    const RezultatIzdatnica r = IzdatniceIzSastavnica(conn).Generiraj(z);
    framework::NormalCursor();
    if (!r.greska.isEmpty())
        framework::ShowMessage(r.greska);
    else if (r.uspjeh && poruka)
        framework::ShowMessage(r.poruka);
    return r.uspjeh;
}

} // namespace goods::proizvodnja
