/*
 * Explodes a product's bill of materials into priced rows and adds them up into a cost. One
 * recursive SQL statement does the walk and prices the goods, and a pass in memory then carries
 * the leaf amounts up to the assemblies above them. Izracunaj first finds the bill in force and
 * hands its ID to IzracunajSastavnicu, which runs the statement, turns a circular bill into an
 * error text, and otherwise calls ZbrojiKalkulaciju. CijenaProizvoda builds on Izracunaj for the
 * cost of one unit, while KrugKomponente leaves its check to a database function. The summing
 * relies on the row order the statement gives.
 */
#include "goods/proizvodnja/KalkulacijaSastavnice.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

namespace goods::proizvodnja {

namespace {

// An empty ID becomes a null parameter, because PostgreSQL cannot cast an empty string to uuid and
// the whole statement would fail.
QVariant guidKalkulacije(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Brings an ID to one spelling, braces and capitals, whatever form it arrives in, so that IDs in
// the result can be compared as text. Empty stays empty, which the callers below use as the sign
// that there is no bill.
QString saZagradama(const QString& id) {
    return id.isEmpty() ? QString() : QUuid(id).toString(QUuid::WithBraces).toUpper();
}

// The bill in force of goods g (the recursive walk's row or the product) on :dan in :pj, else in any unit.
#define WELMO_SASTAVNICA_NA_DAN(g)                                                                           \
    "SELECT * FROM ProizvodnjaSastavnicaNaDan(" g ", CAST(:dan AS date), CAST(:pj AS uuid), true)"

// One statement: the walk (with the path that stops a circle), then once per goods met on the way
// whether it has a bill in force and the purchase price of its newest receipt. Rows come in
// depth-first order by their line numbers.
const char* const kUpit =
    "WITH RECURSIVE k (Razina, SastavnicaID, RobaID, KolicinaUSastavnici, Komada, Kolicina, Put, Krug, "
    "Redoslijed) "
    "AS ("
    " SELECT 1, b.ID, s.RobaID, s.Kolicina, s.Komada,"
    "  CAST(COALESCE(s.Kolicina, 0) AS numeric) / b.Baza * CAST(:kolicina AS numeric),"
    "  ARRAY[b.ProizvodID, s.RobaID], s.RobaID = b.ProizvodID,"
    "  lpad(COALESCE(s.RedniBroj, 0)::text, 9, '0') || s.ID::text"
    " FROM (SELECT h.ID, h.ProizvodID,"
    "   CASE WHEN COALESCE(h.BaznaKolicina, 0) = 0 THEN 1 ELSE h.BaznaKolicina END AS Baza"
    "  FROM ProizvodnjaSastavniceZaglavlja h WHERE h.ID = CAST(:sastavnica AS uuid)) b"
    " JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = b.ID WHERE s.RobaID IS NOT NULL"
    " UNION ALL"
    " SELECT k.Razina + 1, b.ID, s.RobaID, s.Kolicina, s.Komada, k.Kolicina * COALESCE(s.Kolicina, 0) / "
    "b.Baza,"
    "  k.Put || s.RobaID, s.RobaID = ANY (k.Put),"
    "  k.Redoslijed || '/' || lpad(COALESCE(s.RedniBroj, 0)::text, 9, '0') || s.ID::text"
    " FROM k CROSS JOIN LATERAL (" WELMO_SASTAVNICA_NA_DAN(
        "k.RobaID") ") b"
                    " JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = b.ID"
                    " WHERE NOT k.Krug AND s.RobaID IS NOT NULL),"
                    " w AS MATERIALIZED (SELECT * FROM k),"
                    " robe AS MATERIALIZED (SELECT DISTINCT RobaID FROM w),"
                    " sklopovi AS (SELECT r.RobaID FROM robe r WHERE EXISTS (SELECT 1 FROM "
                    "(" WELMO_SASTAVNICA_NA_DAN(
                        "r.RobaID") ") v"
                                    "   JOIN ProizvodnjaSastavniceStavke vs ON vs.ZaglavljeID = v.ID WHERE "
                                    "vs.RobaID IS NOT NULL)),"
                                    " cijene AS (SELECT DISTINCT ON (s.RobaID) s.RobaID, x.Cijena"
                                    "  FROM robe r JOIN FakturiranjeStavke s ON s.RobaID = r.RobaID"
                                    "  JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"
                                    "  JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                                    "  CROSS JOIN LATERAL (SELECT CASE WHEN CAST(:cijeneDo AS timestamp) IS "
                                    "NULL THEN s.UlaznaCijenaBezPDVa ELSE s.UlaznaNabavnaCijena END AS "
                                    "Cijena) x"
                                    "  WHERE d.KlasaID IN (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE "
                                    "Naziv = 'Primke')"
                                    "  AND z.RadnaOrganizacijaID IS NOT DISTINCT FROM (SELECT "
                                    "RadnaOrganizacijaID FROM ProizvodnjaSastavniceZaglavlja WHERE ID = "
                                    "CAST(:sastavnica AS uuid))"
                                    "  AND (CAST(:cijeneDo AS timestamp) IS NULL OR (z.Datum < "
                                    "CAST(:cijeneDo AS timestamp) AND COALESCE(x.Cijena, 0) <> 0))"
                                    "  AND (z.Datum >= DATE '2023-01-01') = CAST(:euro AS boolean)"
                                    "  ORDER BY s.RobaID, z.Datum DESC, x.Cijena DESC NULLS LAST) "
                                    "SELECT w.Razina, w.SastavnicaID, w.RobaID, r.Naziv, j.Oznaka AS "
                                    "JedinicaMjere,"
                                    " CAST(w.KolicinaUSastavnici AS double precision) AS KolicinaUSastavnici,"
                                    " CAST(COALESCE(w.Komada, 0) AS double precision) AS Komada,"
                                    " CAST(round(w.Kolicina, 6) AS double precision) AS Kolicina, w.Krug,"
                                    " (NOT w.Krug AND sk.RobaID IS NOT NULL) AS Sklop, COALESCE(c.Cijena, 0) "
                                    "AS Cijena,"
                                    " round(round(w.Kolicina, 6) * COALESCE(c.Cijena, 0), 4) AS Iznos,"
                                    " CASE WHEN w.Krug THEN array_to_string(ARRAY(SELECT "
                                    "COALESCE(n.Naziv::text, '?') FROM unnest(w.Put)"
                                    "   WITH ORDINALITY p (ID, i) LEFT JOIN FakturiranjeRoba n ON n.ID = "
                                    "p.ID ORDER BY p.i), ' → ') END AS PutNaziva "
                                    "FROM w LEFT JOIN sklopovi sk ON sk.RobaID = w.RobaID LEFT JOIN cijene c "
                                    "ON c.RobaID = w.RobaID"
                                    " LEFT JOIN FakturiranjeRoba r ON r.ID = w.RobaID"
                                    " LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID "
                                    "ORDER BY w.Redoslijed";

#undef WELMO_SASTAVNICA_NA_DAN

} // namespace

// Needs the rows in depth-first order, each assembly directly followed by its own subtree, with
// razina set. Assembly amounts and the total are cleared first, so a second call on the same rows
// does not double them. Example: assembly A (level 1, quantity 2) with leaves of 10 and 6 at level
// 2, then a leaf of 5 at level 1: A gets 16 and a price of 8, and the total is 21.
void ZbrojiKalkulaciju(Kalkulacija& k) {
    k.ukupno = {};
    for (RedKalkulacije& r : k.redovi)
        if (r.sklop)
            r.iznos = {};
    // Each leaf adds its amount to the assemblies above it: the open ones, one per level.
    QVector<int> otvoreni;
    // The open assemblies are kept as row indexes, with levels rising strictly from first to last,
    // so looking at the last one is enough to know what to close.
    for (int i = 0; i < k.redovi.size(); ++i) {
        RedKalkulacije& r = k.redovi[i];
        // A row at the same or a higher level of the tree ends the assemblies before it. With
        // assemblies open at levels 1, 2 and 3, a row of level 2 closes those at 3 and 2 and
        // becomes part of the one at level 1.
        while (!otvoreni.isEmpty() && k.redovi[otvoreni.last()].razina >= r.razina)
            otvoreni.removeLast();
        // An assembly only opens here; it has no amount of its own to pass on, since its cost is
        // that of the leaves below it.
        if (r.sklop) {
            otvoreni.push_back(i);
            continue;
        }
        for (int o : otvoreni)
            k.redovi[o].iznos += r.iznos;
        // Only leaves reach the total. Adding assemblies too would count the same material once
        // per level.
        k.ukupno += r.iznos;
    }
    // An assembly's price: the cost of one unit of it by its bill, to four decimals.
    for (RedKalkulacije& r : k.redovi)
        if (r.sklop && r.kolicina != 0)
            r.cijena = Currency::fromDouble(r.iznos.toDouble() / r.kolicina).roundedTo(4);
}

// Without a product or a valid date the result comes back unfilled and the database is not asked.
Kalkulacija KalkulacijaSastavnice::Izracunaj(const QString& proizvodID, const QDate& datum,
                                             const QString& poslovnaJedinicaID, double kolicina) const {
    Kalkulacija rez;
    if (proizvodID.isEmpty() || !datum.isValid())
        return rez;
    // The product's bill in force in the unit, else in any unit, by the rule every caller shares.
    rez.sastavnicaID = saZagradama(
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT ID FROM ProizvodnjaSastavnicaNaDan(CAST(:p AS uuid), "
                           "CAST(:dan AS date), CAST(:pj AS uuid), true)"),
            {{"p", guidKalkulacije(proizvodID)}, {"dan", datum}, {"pj", guidKalkulacije(poslovnaJedinicaID)}})
            .toString());
    // No bill in force is not an error: the result has no rows and an empty greska, so callers
    // must look at the result to tell this case apart.
    if (rez.sastavnicaID.isEmpty())
        return rez;
    return IzracunajSastavnicu(rez.sastavnicaID, datum, poslovnaJedinicaID, kolicina);
}

// The quantity is scaled by each bill's base quantity, a missing or zero base counting as 1.
// Example: 5 wanted, a base of 10 and 4 of a component give 4 / 10 * 5 = 2; if that component's
// own bill has base 1 and 3 of something, the next level gives 6. Quantities are rounded to six
// decimals only in the output, not between levels.
Kalkulacija KalkulacijaSastavnice::IzracunajSastavnicu(const QString& sastavnicaID, const QDate& datum,
                                                       const QString& poslovnaJedinicaID,
                                                       double kolicina) const {
    Kalkulacija rez;
    rez.sastavnicaID = saZagradama(sastavnicaID);
    rez.imaSastavnicu = !rez.sastavnicaID.isEmpty();
    if (!rez.imaSastavnicu || !datum.isValid())
        return rez;
    // The leaves are priced within the home-currency period of the day their prices stand on.
    const QDate danCijena = cijeneNaDan_.isValid() ? cijeneNaDan_ : datum;
    // The flag picks one side of the currency change-over day in the statement. Without it the
    // newest receipt could carry an amount in the other currency and be summed as if it were in
    // this one.
    const bool euro =
        funkcije::OznakaDomaceValute(conn_, QDateTime(danCijena, QTime(0, 0))) == QLatin1String("EUR");
    ado::TADOQuery q(nullptr, QStringLiteral("qKalkulacijaSastavnice"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QString::fromUtf8(kUpit));
    q.Parameters.ParamByName("sastavnica").SetValue(guidKalkulacije(sastavnicaID));
    q.Parameters.ParamByName("dan").SetValue(datum);
    q.Parameters.ParamByName("euro").SetValue(euro);
    q.Parameters.ParamByName("pj").SetValue(guidKalkulacije(poslovnaJedinicaID));
    q.Parameters.ParamByName("kolicina").SetValue(kolicina);
    // The limit is midnight of the following day and is compared with "less than", so receipts at
    // any hour of the chosen day still count. The parameter also switches the price: when null,
    // the newest receipt's UlaznaCijenaBezPDVa is taken with no upper date, even if zero; when
    // set, UlaznaNabavnaCijena is taken and receipts with a zero or missing price are passed over.
    q.Parameters.ParamByName("cijeneDo")
        .SetValue(cijeneNaDan_.isValid() ? QVariant(QDateTime(cijeneNaDan_.addDays(1), QTime(0, 0)))
                                         : QVariant());
    q.Open();
    QString krug;
    for (q.First(); !q.Eof(); q.Next()) {
        // PutNaziva is filled only on rows that close a circle. The walk does not go below such a
        // row, which is what keeps the recursion finite, and the first circle met is the one
        // reported.
        if (q.FieldByName("Krug").AsBoolean() && krug.isEmpty())
            krug = q.FieldByName("PutNaziva").AsString();
        RedKalkulacije r;
        r.razina = q.FieldByName("Razina").AsInteger();
        r.robaID = saZagradama(q.FieldByName("RobaID").AsString());
        r.naziv = q.FieldByName("Naziv").AsString();
        r.jedinicaMjere = q.FieldByName("JedinicaMjere").AsString();
        r.sastavnicaID = saZagradama(q.FieldByName("SastavnicaID").AsString());
        r.kolicinaUSastavnici = q.FieldByName("KolicinaUSastavnici").AsFloat();
        r.komada = q.FieldByName("Komada").AsFloat();
        r.kolicina = q.FieldByName("Kolicina").AsFloat();
        r.sklop = q.FieldByName("Sklop").AsBoolean();
        // The statement returns a purchase price for assemblies as well, if they were ever
        // received, but it is left out here: their amount and price come from their components in
        // ZbrojiKalkulaciju. Goods count as an assembly only if their bill in force has at least
        // one item with goods.
        if (!r.sklop) {
            r.cijena = q.FieldByName("Cijena").AsCurrency();
            r.iznos = q.FieldByName("Iznos").AsCurrency();
        }
        rez.dubina = std::max(rez.dubina, r.razina);
        rez.redovi.push_back(r);
    }
    // The rows of a circular bill are cut off at the repeat, so any sum of them would be
    // incomplete. They are dropped before summing, and greska is the sign of failure.
    if (!krug.isEmpty()) {
        rez.greska = PorukaKruga(krug);
        rez.redovi.clear();
        return rez;
    }
    ZbrojiKalkulaciju(rez);
    return rez;
}

// A quantity of 1 makes the total the unit cost. A circle throws, since a bare amount cannot carry
// the message; a product without a bill does not throw and gives the total of an unfilled result.
Currency KalkulacijaSastavnice::CijenaProizvoda(const QString& proizvodID, const QDate& datum,
                                                const QString& poslovnaJedinicaID) const {
    const Kalkulacija k = Izracunaj(proizvodID, datum, poslovnaJedinicaID, 1);
    if (!k.greska.isEmpty())
        throw std::runtime_error(k.greska.toStdString());
    return k.ukupno;
}

// With either ID empty there is nothing to check and the text is empty. The database function
// takes the component first and the product second, the reverse of the order here.
QString KalkulacijaSastavnice::KrugKomponente(const QString& proizvodID, const QString& komponentaID) const {
    if (proizvodID.isEmpty() || komponentaID.isEmpty())
        return {};
    return framework::Skalar(
               conn_, QStringLiteral("SELECT ProizvodnjaKrugSastavnice(CAST(:k AS uuid), CAST(:p AS uuid))"),
               {{"k", guidKalkulacije(komponentaID)}, {"p", guidKalkulacije(proizvodID)}})
        .toString();
}

// Expects the circle already written out as text, for instance "A → B → A" when A's bill contains
// B and B's bill contains A again.
QString KalkulacijaSastavnice::PorukaKruga(const QString& krug) {
    return QStringLiteral("Sastavnica ne smije biti kružna: %1.").arg(krug);
}

} // namespace goods::proizvodnja
