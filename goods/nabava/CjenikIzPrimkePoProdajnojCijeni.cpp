/*
 * Carries the selling price of one goods receipt item into the sales price lists of its business
 * unit. The constructor loads the item's goods, unit, date, prices and home currency once, and the
 * other steps work from that snapshot, so a change to the stored item needs a new object. Azuriraj
 * first finds the valid list and the newer ones, puts its questions to the user, and only then
 * writes in one transaction: old rows out, new rows in, then the price-change record. Within a
 * list the row with the highest RedniBroj for the goods counts as the current price, which is why
 * new prices are appended. MozeSeObrisati applies the same rule before an item is deleted.
 */
#include "goods/nabava/CjenikIzPrimkePoProdajnojCijeni.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace goods::nabava {

using rtl::Currency;

namespace {

QVariant guidCjenika(const QString& id) {
    return documents::GuidParametar(id);
}

// Lists of the unit in the home currency (no currency when the date has no home currency).
const char* const kJedinicaIValuta =
    "PoslovnaJedinicaID = CAST(:pj AS uuid) AND ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid)";

// For message texts only; the price comparisons work on the Currency values themselves.
QString dvijeDecimale(Currency c) {
    return shell::FormatirajIznos(c, 2);
}

} // namespace

// Throws when the item or its document header can't be found, so a constructed object has its
// goods, unit and date read from an existing receipt.
CjenikIzPrimkePoProdajnojCijeni::CjenikIzPrimkePoProdajnojCijeni(ado::TADOConnection& conn,
                                                                 const QString& stavkaID)
    : conn_(conn), stavka_(stavkaID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkaPrimke"));
    q.SetConnection(&conn_);
    // The casts to four decimals match the scale of Currency, so the prices arrive without passing
    // through a floating-point value. Null prices and a null quantity count as 0.
    q.SQL.SetText(QStringLiteral(
        "SELECT s.RobaID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, z.Datum, "
        "CAST(ISNULL(s.ProdajnaCijenaBezPDVa, 0) AS numeric(19, 4)) AS ProdajnaCijenaBezPDVa, "
        "CAST(ISNULL(s.ProdajnaCijenaSPDVom, 0) AS numeric(19, 4)) AS ProdajnaCijenaSPDVom, "
        "CAST(ISNULL(s.UlaznaKolicina, 0) AS double precision) AS UlaznaKolicina "
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = :s"));
    q.Parameters.ParamByName("s").SetValue(guidCjenika(stavkaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        throw std::runtime_error("Stavka primke nije pronađena.");
    roba_ = q.FieldByName("RobaID").AsString();
    ro_ = q.FieldByName("RadnaOrganizacijaID").AsString();
    pj_ = q.FieldByName("PoslovnaJedinicaID").AsString();
    datum_ = q.FieldByName("Datum").AsDateTime().date();
    N_ = q.FieldByName("ProdajnaCijenaBezPDVa").AsCurrency();
    G_ = q.FieldByName("ProdajnaCijenaSPDVom").AsCurrency();
    kolicina_ = q.FieldByName("UlaznaKolicina").AsFloat();
    // The home currency is the one on the receipt's date, not today's, so datum_ must be set
    // before this call. It then selects the price lists in both list queries.
    valuta_ = funkcije::IDDomaceValute(conn_, datum_.startOfDay());
}

// If several lists are marked valid, the latest date wins and the ID settles a tie, so repeated
// calls pick the same list. No match gives nullopt, which Azuriraj answers by creating a list.
std::optional<CjenikIzPrimkePoProdajnojCijeni::Cjenik> CjenikIzPrimkePoProdajnojCijeni::VazeciCjenik() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qVazeciCjenik"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE %1 AND "
                                 "ISNULL(Vazeci, 0) = 1 ORDER BY Datum DESC, ID LIMIT 1")
                      .arg(QLatin1String(kJedinicaIValuta)));
    q.Parameters.ParamByName("pj").SetValue(guidCjenika(pj_), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guidCjenika(valuta_), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return Cjenik{q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date()};
}

// Lists not marked valid, dated on or after the valid one, oldest first. A list with the same date
// as the valid one is therefore included.
QList<CjenikIzPrimkePoProdajnojCijeni::Cjenik> CjenikIzPrimkePoProdajnojCijeni::NovijiCjenici() const {
    const auto vazeci = VazeciCjenik();
    ado::TADOQuery q(nullptr, QStringLiteral("qNovijiCjenici"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID, Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE %1 AND "
                                 "ISNULL(Vazeci, 0) = 0 AND (CAST(:od AS date) IS NULL OR Datum >= "
                                 "CAST(:od AS date)) ORDER BY Datum, ID")
                      .arg(QLatin1String(kJedinicaIValuta)));
    q.Parameters.ParamByName("pj").SetValue(guidCjenika(pj_), ado::ftGuid);
    q.Parameters.ParamByName("valuta").SetValue(guidCjenika(valuta_), ado::ftGuid);
    // Without a valid list the parameter is null, which switches the date condition off, so every
    // list of the unit and currency not marked valid is returned.
    q.Parameters.ParamByName("od").SetValue(vazeci ? QVariant(vazeci->datum) : QVariant(), ado::ftDate);
    q.Open();
    QList<Cjenik> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date()});
    return r;
}

CjenikIzPrimkePoProdajnojCijeni::TrenutniRed
CjenikIzPrimkePoProdajnojCijeni::TrenutnaCijena(const QString& cjenikID) const {
    // The goods' row with the list's highest number other than this item's own (they go first),
    // and only when a receipt wrote it.
    ado::TADOQuery q(nullptr, QStringLiteral("qTrenutnaCijena"));
    q.SetConnection(&conn_);
    // PrimkaID holds the ID of a receipt item, not of the receipt, hence the second join to reach
    // the date. The inner query picks the top row before the joins test its origin: if row 3 came
    // from a receipt and row 5 did not, the result is empty and doesn't fall back to row 3.
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(ISNULL(c.Cijena, 0) AS numeric(19, 4)) AS Cijena, CAST(ISNULL(c.CijenaSPDV, 0) AS "
        "numeric(19, 4)) AS CijenaSPDV, pz.Datum AS DatumPrimke FROM (SELECT * FROM "
        "FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :c AND RobaID = :roba AND (PrimkaID IS NULL "
        "OR PrimkaID <> :s) ORDER BY RedniBroj DESC LIMIT 1) c JOIN FakturiranjeStavke ps ON ps.ID = "
        "c.PrimkaID JOIN FakturiranjeZaglavlja pz ON pz.ID = ps.ZaglavljeID"));
    q.Parameters.ParamByName("c").SetValue(guidCjenika(cjenikID), ado::ftGuid);
    q.Parameters.ParamByName("roba").SetValue(guidCjenika(roba_), ado::ftGuid);
    q.Parameters.ParamByName("s").SetValue(guidCjenika(stavka_), ado::ftGuid);
    q.Open();
    TrenutniRed t;
    if (q.IsEmpty())
        return t;
    t.ima = true;
    t.cijena = q.FieldByName("Cijena").AsCurrency();
    t.cijenaSPDV = q.FieldByName("CijenaSPDV").AsCurrency();
    t.datumPrimke = q.FieldByName("DatumPrimke").AsDateTime().date();
    return t;
}

// Decides for one list whether this price may become the current one. With no current receipt
// price, or the same price without VAT, it agrees silently. A current row from a later receipt
// needs the user's yes, one from the same day only brings a notice, and an earlier one is replaced
// without a word.
bool CjenikIzPrimkePoProdajnojCijeni::smijeUpisati(const QString& cjenikID, const Razgovor& r) const {
    const TrenutniRed t = TrenutnaCijena(cjenikID);
    // Compared at full precision: 10.0010 and 10.0000 differ here although both show as 10.00 in
    // the message.
    if (!t.ima || t.cijena == N_)
        return true;
    if (t.datumPrimke > datum_)
        return r.pitaj(QStringLiteral("Pozor!\r\nDatum trenutne primke manji je od datuma u cjeniku.\r\n"
                                      "Trenutna prodajna cijena je: ") +
                       dvijeDecimale(t.cijenaSPDV) + QStringLiteral(" (") + dvijeDecimale(t.cijena) +
                       QStringLiteral(")\r\nŽelite da cijena s ove primke postane prodajna cijena?"));
    if (t.datumPrimke == datum_)
        r.obavijesti(
            QStringLiteral("Pozor!\r\nUnosom ovog dokumenta promijenili ste trenutnu prodajnu cijenu."));
    return true;
}

// Returns whether a price row was written. novaStavka is false when an existing item is saved
// again.
bool CjenikIzPrimkePoProdajnojCijeni::Azuriraj(bool novaStavka, const Razgovor& r) {
    // Every answer first: nothing is written while the user is asked.
    const auto vazeci = VazeciCjenik();
    QStringList cjenici;
    bool novijiDa = false;
    for (const Cjenik& c : NovijiCjenici()) {
        // A no skips this list only; the loop goes on to ask about the next one.
        if (!r.pitaj(QStringLiteral("Postoji cjenik novijeg datuma (") +
                     c.datum.toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral(") od trenutno važećeg cjenika.\r\nŽelite zapisati cijenu i u njega?")))
            continue;
        novijiDa = true;
        if (smijeUpisati(c.id, r))
            cjenici << c.id;
    }
    // If no newer list was accepted, the price is meant for the valid list and this question isn't
    // asked. The short circuit does that, so the order of the two operands matters.
    bool uVazeci =
        !novijiDa ||
        r.pitaj(QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"));
    // Without a valid list there is no current price to compare, and uVazeci stays as it was; the
    // list made below then receives the price.
    if (uVazeci && vazeci)
        uVazeci = smijeUpisati(vazeci->id, r);

    // The price-change record: the valid list's current price with VAT changes for the stock on hand.
    std::optional<Zapisnik> zapisnik;
    // The order of the tests matters: vazeci is checked before vazeci->id is used below, and the
    // setting is read only when a record is possible at all. A value of 1 turns the record off;
    // null counts as 0 and leaves it on.
    if (uVazeci && vazeci && r.zapisnik &&
        framework::Skalar(
            conn_, "SELECT ISNULL(RobnoNeRadiAutomatskuNivelaciju, 0) FROM RadneOrganizacije WHERE ID = :ro",
            {{"ro", guidCjenika(ro_)}})
                .toInt() != 1) {
        ado::TADOQuery q(nullptr, QStringLiteral("qStaraCijena"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT CAST(ISNULL(Cijena, 0) AS numeric(19, 4)) AS Cijena, CAST(ISNULL(CijenaSPDV, 0) AS "
            "numeric(19, 4)) AS CijenaSPDV FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :c AND "
            "RobaID = :roba AND (PrimkaID IS NULL OR PrimkaID <> :s) ORDER BY RedniBroj DESC LIMIT 1"));
        q.Parameters.ParamByName("c").SetValue(guidCjenika(vazeci->id), ado::ftGuid);
        q.Parameters.ParamByName("roba").SetValue(guidCjenika(roba_), ado::ftGuid);
        q.Parameters.ParamByName("s").SetValue(guidCjenika(stavka_), ado::ftGuid);
        q.Open();
        // No earlier row gives a zero price, which the next test rejects: a first price is not a
        // change.
        const Currency stara = q.IsEmpty() ? Currency() : q.FieldByName("CijenaSPDV").AsCurrency();
        // Prices are compared as they are shown, at two decimals: an old price of 12.5040 against
        // a new 12.50 makes no record, 12.51 against 12.50 does.
        if (stara.roundedTo(2) != Currency() && stara.roundedTo(2) != G_.roundedTo(2)) {
            // The item's own quantity is taken off, as the change concerns goods held apart from
            // this receipt: a stock of 15 with 5 on the item gives 10.
            const double stanje =
                funkcije::DajStanjeZaliha(conn_, ro_, pj_, roba_, datum_.year()).toDouble() - kolicina_;
            // The callback is offered the quantity rounded to three decimals and returns the one
            // to use. An empty answer drops only the record; the prices are still written.
            if (const auto k = r.zapisnik(static_cast<double>(shell::ZaokruziNa(3, stanje)))) {
                Zapisnik z;
                z.kolicina = *k;
                z.staraCijenaBezPDVa = q.FieldByName("Cijena").AsFloat();
                z.staraCijenaSPDVom = stara.toDouble();
                zapisnik = z;
            }
        }
    }

    bool promjena = false;
    framework::UTransakciji(conn_, [&] {
        // Removes the item's rows from all lists, not only those chosen now, so saving again
        // doesn't leave two prices from one item. It has to run before the inserts, which carry
        // the same PrimkaID.
        framework::Izvrsi(conn_, "DELETE FROM FakturiranjeProdajniCjenikStavke WHERE PrimkaID = :s",
                          {{"s", guidCjenika(stavka_)}});
        // The record of the price the item set earlier levels nothing now: it is written again
        // below when the item still changes the valid price.
        framework::Izvrsi(
            conn_,
            "DELETE FROM FakturiranjeStavke t USING FakturiranjeZaglavlja z, FakturiranjeDokumenti d "
            "WHERE t.IzlazniDokumentID = :s AND z.ID = t.ZaglavljeID AND d.ID = "
            "z.DokumentFakturiranjaID AND d.Naziv = 'Zapisnik o promjeni cijena'",
            {{"s", guidCjenika(stavka_)}});
        // A unit without a valid list gets one, whether or not this price goes into it.
        QString id = vazeci ? vazeci->id : QString();
        // The new list is dated by the database's current day rather than the receipt's date, and
        // is marked valid so that the next VazeciCjenik call can find it. RETURNING hands back its
        // key for the insert below.
        if (id.isEmpty())
            id = framework::Skalar(
                     conn_,
                     "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                     "PoslovnaJedinicaID, Datum, ValutaID, Vazeci) VALUES (:ro, :pj, "
                     "current_date, :valuta, 1) RETURNING ID",
                     {{"ro", guidCjenika(ro_)}, {"pj", guidCjenika(pj_)}, {"valuta", guidCjenika(valuta_)}})
                     .toString();
        if (uVazeci)
            cjenici << id;
        // |= evaluates its right side each time, so every chosen list gets its row. With || the
        // loop would stop writing after the first success.
        for (const QString& c : cjenici)
            promjena |= UpisiCijenuStavkeUCjenik(c);
        if (!novaStavka)
            promjena |= framework::Izvrsi(conn_,
                                          "UPDATE FakturiranjeProdajniCjenikStavke SET Cijena = :n, "
                                          "CijenaSPDV = :g WHERE ID = (SELECT ID FROM "
                                          "FakturiranjeProdajniCjenikStavke WHERE PrimkaID = :s ORDER BY "
                                          "RedniBroj LIMIT 1)",
                                          {{"n", QVariant::fromValue(N_)},
                                           {"g", QVariant::fromValue(G_)},
                                           {"s", guidCjenika(stavka_)}}) > 0;
        // Runs after the price rows are in place, and only if one was written and the user
        // confirmed a quantity. A failed record throws out of the transaction block, so Azuriraj
        // never reports a price change whose record is lacking.
        if (promjena && zapisnik &&
            !funkcije::GenerirajZapisnikOPromjeniCijena(conn_, stavka_, zapisnik->kolicina, 0, 0, 0,
                                                        zapisnik->staraCijenaBezPDVa,
                                                        zapisnik->staraCijenaSPDVom))
            throw std::runtime_error("Zapisnik o promjeni cijena nije generiran.");
    });
    return promjena;
}

bool CjenikIzPrimkePoProdajnojCijeni::UpisiCijenuStavkeUCjenik(const QString& cjenikID) const {
    // The lock name contains the list's ID, so writers to different lists don't wait for each
    // other. It must be taken before MAX(RedniBroj) is read; otherwise two writers could both see
    // 7 and both insert 8.
    framework::Zakljucaj(conn_, QStringLiteral("FakturiranjeProdajniCjenikStavke:") + cjenikID);
    // The number runs over the whole list, not per goods, and starts at 1 in an empty list. Being
    // the highest, it makes this row the current price of the goods.
    return framework::Izvrsi(
               conn_,
               "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
               "CijenaSPDV, PrimkaID, DatumPrimke) SELECT :c, (SELECT ISNULL(MAX(RedniBroj), 0) + 1 "
               "FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :c), :roba, :n, :g, :s, :datum",
               {{"c", guidCjenika(cjenikID)},
                {"roba", guidCjenika(roba_)},
                {"n", QVariant::fromValue(N_)},
                {"g", QVariant::fromValue(G_)},
                {"s", guidCjenika(stavka_)},
                {"datum", datum_}}) > 0;
}

// Asks only when deleting the item would take away a current price; otherwise it returns true
// without calling pitaj.
bool CjenikIzPrimkePoProdajnojCijeni::MozeSeObrisati(ado::TADOConnection& conn, const QString& stavkaID,
                                                     const std::function<bool(const QString&)>& pitaj) {
    const QDateTime datum =
        framework::Skalar(conn,
                          "SELECT z.Datum FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                          "s.ZaglavljeID WHERE s.ID = :s",
                          {{"s", guidCjenika(stavkaID)}})
            .toDateTime();
    // An item that isn't found has no valid date, and the currency lookup is then skipped.
    const QString valuta = datum.isValid() ? funkcije::IDDomaceValute(conn, datum) : QString();
    // Takes the item's lowest-numbered row in the valid lists of that currency and counts it,
    // giving 1 or 0, if no row for the same goods in that list has a higher number. With the item
    // at 7 and another receipt at 4 the result is 1 and the user is asked; once a row 9 for the
    // goods exists it is 0.
    const int drzi =
        framework::Skalar(conn,
                          "SELECT count(*) FROM (SELECT c.ZaglavljeID, c.RobaID, c.RedniBroj FROM "
                          "FakturiranjeProdajniCjenikStavke c JOIN "
                          "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = c.ZaglavljeID WHERE "
                          "c.PrimkaID = :s AND ISNULL(z.Vazeci, 0) = 1 AND z.ValutaID IS NOT "
                          "DISTINCT FROM CAST(:valuta AS uuid) ORDER BY c.RedniBroj LIMIT 1) p "
                          "WHERE p.RedniBroj = (SELECT max(t.RedniBroj) FROM "
                          "FakturiranjeProdajniCjenikStavke t WHERE t.ZaglavljeID = p.ZaglavljeID "
                          "AND t.RobaID = p.RobaID)",
                          {{"s", guidCjenika(stavkaID)}, {"valuta", guidCjenika(valuta)}})
            .toInt();
    return drzi == 0 || pitaj(QStringLiteral("Brišete važeću cijenu.\r\nŽelite obrisati ovu cijenu?"));
}

} // namespace goods::nabava
