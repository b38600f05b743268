/*
 * Posts sales documents to the ledger in batches. The public methods read the posting rules and
 * describe the work as a Posao, a set of SQL texts; Pokreni runs them, one transaction for each
 * batch. Temporary tables carry the data: aut_serija holds the batch, aut_zag its documents,
 * aut_sume their amounts, aut_stavke the items, aut_zapis the finished rows and aut_ira the VAT
 * book. The texts depend on each other through these tables' column names and must run in that
 * order. The outcome gathers in rezultat_, which every run starts afresh.
 */
#include "ledger/automatsko/AutomatskoKnjizenje.h"

#include "funkcije/SqlPomocne.h"
#include "ledger/IzuzecaIRA.h"
#include "ledger/automatsko/PosaoKnjizenja.h"
#include "ledger/automatsko/PravilaKnjizenja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QUuid>
#include <cstring>
#include <exception>
#include <vector>

namespace ledger::automatsko {

namespace {

// An SQL list of the account kinds whose items carry a partner and an open amount. The kind with a
// cost centre stands here and in kSMjestom, because its items carry both.
const QString kAnaliticki = QStringLiteral("('Analitički', 'Analitički s mjestom troška')");
// The audit stamps of the new vouchers and items, given as the ledger's row trigger would fill
// them (the transaction's time, the login), so that the trigger is not called for each row.
const QString kPecati = QStringLiteral("InsertTime, InsertUser, UpdateTime, UpdateUser");
// Four values in the order of the four columns in kPecati; the INSERT statements place the two
// texts by position, so they must change together.
const QString kPecatiVrijednosti =
    QStringLiteral("now()::timestamp, session_user::citext, now()::timestamp, session_user::citext");
const QString kSMjestom = QStringLiteral("('Mjesto troška', 'Analitički s mjestom troška')");
// The start of one statement's run of ascending keys (UzlazniIDSerije): one key of the run's
// millisecond and a random start of the count, made once for the whole statement.
const QString kOsnovaKljuceva = QStringLiteral("WITH kk AS MATERIALIZED (SELECT NoviUzlazniID() AS osnova, "
                                               "floor(random() * 140737488355328)::bigint AS pocetak) ");
// The result works only in a statement that begins with kOsnovaKljuceva and lists kk in its FROM,
// since it refers to that row. The argument is an SQL expression numbering the rows, usually a
// row_number().
QString KljucSerije(const QString& redniBroj) {
    return "UzlazniIDSerije(kk.osnova, kk.pocetak + " + redniBroj + ")";
}
// Where the user sets the rules a message says are missing.
const QString kOpcaPravilaProdaje = QStringLiteral("Prodaja -> Postavke -> Financijsko - knjiženje IRA");
const QString kPravilaDokumenataProdaje =
    QStringLiteral("Prodaja -> Matični podaci -> Dokumenti prodaje -> Pravila knjiženja");

// A text that gives no key literal becomes a typed NULL. In a comparison it then matches no row,
// and in a VALUES list or a CREATE TABLE AS the column still comes out as uuid.
QString L(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}
QString T(const QString& s) {
    return rtl::QuotedStr(s);
}

// A step of a voucher's item list: its place, the amount it takes, the goods kind ('P' products,
// 'O' other, '*' both), the VAT rate (-1: every rate) and the slot.
struct Korak {
    // Decides where the item stands in the voucher. The values need only ascend, gaps do not
    // matter: the item numbers are counted anew with row_number() in this order.
    int ord;
    char vrsta; // 'R' revenue by goods account, 'F' return fee, 'T' consumption tax, 'V' VAT
    char roba;
    // Compared with the rate of the amounts for revenue and VAT steps; fee and tax steps carry -1
    // and are joined by goods kind alone.
    int stopa;
    SlotPravila slot;
};

// Writes the steps as a VALUES table named k, whose column names the joins in StavkeKoraka use.
// The list must not be empty, as SQL has no VALUES without rows; KoraciVrsta sees to that. The
// account, its kind and its side are put in by one arg call, so a percent sign in a rule's text is
// not taken for a placeholder.
QString KoraciSql(const std::vector<Korak>& koraci) {
    QStringList redovi;
    for (const Korak& k : koraci)
        redovi << QStringLiteral("(%1, '%2', '%3', %4, %5, %6, %7)")
                      .arg(k.ord)
                      .arg(QChar(k.vrsta))
                      .arg(QChar(k.roba))
                      .arg(k.stopa)
                      .arg(L(k.slot.Konto), T(k.slot.VK), T(k.slot.Strana));
    return "(VALUES " + redovi.join(", ") + ") AS k(ord, vrsta, roba, stopa, konto, vk, strana)";
}

// The revenue, fee, tax and VAT steps of one goods kind with the slot prefix, in the order the
// vouchers list them: revenue at 0, 10, 13, 5, 25 and 23 %, the fee and the tax.
void KoraciPrihoda(std::vector<Korak>& k, int ord, char roba, const PravilaKnjizenja& p, const QString& pr) {
    // The two arrays are read in parallel. There are fewer slots than rates: 13 % posts by the
    // slot of 10 %, 5 % by that of 23 %, and 25 % by the slot named 22. Rates that share a slot
    // still give separate items, because each has its own place: from ord 10, 5 % stands at 13 and
    // 23 % at 15.
    const int stope[] = {0, 10, 13, 5, 25, 23};
    const char* slot[] = {"Prihod0", "Prihod10", "Prihod10", "Prihod23", "Prihod22", "Prihod23"};
    for (int i = 0; i < 6; ++i)
        k.push_back({ord + i, 'R', roba, stope[i], p.Slot(pr + slot[i])});
    // Fee and tax follow the six revenue places, so one call takes eight numbers: from 10 they are
    // 10 to 17. The next goods kind must start above that.
    k.push_back({ord + 6, 'F', roba, -1, p.Slot(pr + "PovratnaNaknada")});
    k.push_back({ord + 7, 'T', roba, -1, p.Slot(pr + "PorezNaPotrosnju")});
}
// The same sharing of slots as for revenue, without a step for 0 %, which has no VAT. One call
// takes five places, so from 100 they run to 104. A further rate would have to be added here, in
// KoraciPrihoda, in the general rules' own arrays and in kStopeKnjige.
void KoraciPDVa(std::vector<Korak>& k, int ord, char roba, const PravilaKnjizenja& p, const QString& pr) {
    const int stope[] = {10, 13, 5, 25, 23};
    const char* slot[] = {"PDV10", "PDV10", "PDV23", "PDV22", "PDV23"};
    for (int i = 0; i < 5; ++i)
        k.push_back({ord + i, 'V', roba, stope[i], p.Slot(pr + slot[i])});
}

// Amounts of the batch's documents by goods kind, rate, purpose and goods account, to the cent,
// made from the rows of each invoice as its page, e-invoice and fiscal request state them:
// - a rate's row: lines priced without VAT by their amount without VAT (the cents c with
//   c + round(c x rate) = the line), VAT round(base x rate); lines with VAT by their gross, base
//   round(gross / (1 + rate)); lines with consumption tax per pair of rates, base
//   round(gross / (1 + rate + tax)), tax round(base x tax), VAT the rest;
// - the untaxed rows (one per kind: margin scheme, travel agents, works of art, collector's items,
//   the three levies, the rest), the return fee and the consumption tax, each one row;
// - the header's discount 1, discount 2 and commission on every row, each step round(row x %, 2)
//   of what the step before left of it; a discounted rate's VAT round(base x rate) again.
// A row shared by several goods kinds or accounts is split in proportion to their amounts, the
// largest taking what rounding leaves, so that the parts add up to the row. The customer's total
// is the sum of the rows.
const QString kSume = QStringLiteral(R"(
CREATE TEMP TABLE aut_sume ON COMMIT DROP AS
WITH l AS (
  SELECT s.ZaglavljeID,
         CASE WHEN ISNULL(r.Proizvod, 0) = 1 OR ISNULL(r.Poluproizvod, 0) = 1 THEN 'P' ELSE 'O' END AS Roba,
         ISNULL(s.PorezNaDodanuVrijednostPosto, 0)::numeric AS p, ISNULL(s.PorezNaPotrosnjuPosto, 0)::numeric AS t,
         n.Oporezivo AS Op, r.KontoID AS RobaKontoID, vr.Naziv AS RobaVK,
         ISNULL(s.IzlazniIznos, 0) - ISNULL(s.PovratnaNaknadaIznos, 0) AS A, ISNULL(s.PovratnaNaknadaIznos, 0) AS F,
         ROUND(ISNULL(s.PorezNaDodanuVrijednostPosto, 0)::numeric, 2) AS rs,
         ROUND(ISNULL(s.PorezNaPotrosnjuPosto, 0)::numeric, 2) AS ts,
         StavkaBezPdvaPoPravilu(n.PorezUCijeni, pj.PorezNaPotrosnju, pj.PoCijeniSaPDVom,
             pj.OsnovnaCijenaNaDvijeDecimale, r.Predujam) AS neto,
         ISNULL(s.PorezNaDodanuVrijednostPosto, 0) <> 0 OR ISNULL(n.Oporezivo, 0) = 1 AS oporezivo,
         CASE WHEN ISNULL(r.TuristickaPristojba, 0) = 1 THEN 5
              WHEN ISNULL(r.PosebnaNaknadaZaOkolis, 0) = 1 THEN 6
              WHEN ISNULL(r.PosebanPorezNaMotornaVozila, 0) = 1 THEN 7
              WHEN ISNULL(r.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) = 1 THEN 1
              WHEN ISNULL(r.FiskalizacijaPosebanPostupakPutnickeAgencije, 0) = 1 THEN 2
              WHEN ISNULL(r.FiskalizacijaPosebanPostupakUmjetnickaDjela, 0) = 1 THEN 3
              WHEN ISNULL(r.FiskalizacijaPosebanPostupakKolekcionarskiPredmeti, 0) = 1 THEN 4
              ELSE 0 END AS vrsta
  FROM aut_zag a
  JOIN FakturiranjeStavke s ON s.ZaglavljeID = a.ID
  JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
  JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID
  LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID
  LEFT JOIN KontniPlan kr ON kr.ID = r.KontoID
  LEFT JOIN VrsteKonta vr ON vr.ID = kr.VrstaKontaID
  LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID
),
-- Each line's cents on its row: the amount without VAT of a line priced without it.
lc AS (
  SELECT l.*, CASE WHEN NOT l.oporezivo THEN 'N' WHEN l.ts <> 0 THEN 'T' WHEN l.neto THEN 'B' ELSE 'S' END AS nacin,
         ROUND(l.A, 2) AS Ac,
         CASE WHEN NOT (l.oporezivo AND l.ts = 0 AND l.neto) THEN NULL
              WHEN e.e + ROUND(e.e * l.rs / 100, 2) = ROUND(l.A, 2) THEN e.e
              WHEN e.e - 0.01 + ROUND((e.e - 0.01) * l.rs / 100, 2) = ROUND(l.A, 2) THEN e.e - 0.01
              WHEN e.e + 0.01 + ROUND((e.e + 0.01) * l.rs / 100, 2) = ROUND(l.A, 2) THEN e.e + 0.01
              ELSE e.e END AS c
  FROM l CROSS JOIN LATERAL (SELECT ROUND(ROUND(l.A, 2) * 100 / (100 + l.rs), 2) AS e) e
),
-- The consumption tax per pair of rates.
pt AS (
  SELECT y.ZaglavljeID, y.rs, y.b - y.o - ROUND(y.o * y.ts / 100, 2) AS pdv, y.o, ROUND(y.o * y.ts / 100, 2) AS pnp
  FROM (SELECT ZaglavljeID, rs, ts, SUM(Ac) AS b, ROUND(SUM(Ac) * 100 / (100 + rs + ts), 2) AS o
        FROM lc WHERE nacin = 'T' GROUP BY ZaglavljeID, rs, ts) y
),
-- The rows of each document before the discounts: 'S' a rate (base and VAT), 'N' an untaxed kind,
-- 'F' the return fee, 'T' the consumption tax.
redovi AS (
  SELECT x.ZaglavljeID, 'S' AS rk, x.rs AS kljuc,
         x.neto + x.osnBruta + ISNULL(q.o, 0) AS iznos,
         ROUND(x.neto * x.rs / 100, 2) + x.bruto - x.osnBruta + ISNULL(q.pdv, 0) AS pdv
  FROM (SELECT ZaglavljeID, rs, ISNULL(SUM(c) FILTER (WHERE nacin = 'B'), 0) AS neto,
               ISNULL(SUM(Ac) FILTER (WHERE nacin = 'S'), 0) AS bruto,
               ROUND(ISNULL(SUM(Ac) FILTER (WHERE nacin = 'S'), 0) * 100 / (100 + rs), 2) AS osnBruta
        FROM lc WHERE nacin <> 'N' GROUP BY ZaglavljeID, rs) x
  LEFT JOIN (SELECT ZaglavljeID, rs, SUM(o) AS o, SUM(pdv) AS pdv FROM pt GROUP BY ZaglavljeID, rs) q
    ON q.ZaglavljeID = x.ZaglavljeID AND q.rs = x.rs
  UNION ALL
  SELECT ZaglavljeID, 'N', vrsta, ROUND(SUM(A), 2), 0 FROM lc WHERE nacin = 'N' GROUP BY ZaglavljeID, vrsta
  UNION ALL
  SELECT ZaglavljeID, 'F', 0, ROUND(SUM(F), 2), 0 FROM lc GROUP BY ZaglavljeID HAVING SUM(F) <> 0
  UNION ALL
  SELECT ZaglavljeID, 'T', 0, SUM(pnp), 0 FROM pt GROUP BY ZaglavljeID
),
-- The rows after the discounts.
nakon AS (
  SELECT r.ZaglavljeID, r.rk, r.kljuc, d3.x AS iznos,
         CASE WHEN r.rk = 'S' AND (z.d1 <> 0 OR z.d2 <> 0 OR z.d3 <> 0) THEN ROUND(d3.x * r.kljuc / 100, 2)
              ELSE r.pdv END AS pdv
  FROM redovi r
  JOIN FakturiranjeZaglavlja zz ON zz.ID = r.ZaglavljeID
  CROSS JOIN LATERAL (SELECT ROUND(ISNULL(zz.Popust1, 0)::numeric, 6) AS d1, ROUND(ISNULL(zz.Popust2, 0)::numeric, 6) AS d2,
                             ROUND(ISNULL(zz.Provizija, 0)::numeric, 6) AS d3) z
  CROSS JOIN LATERAL (SELECT ROUND(r.iznos, 2) - ROUND(ROUND(r.iznos, 2) * z.d1 / 100, 2) AS x) d1
  CROSS JOIN LATERAL (SELECT d1.x - ROUND(d1.x * z.d2 / 100, 2) AS x) d2
  CROSS JOIN LATERAL (SELECT d2.x - ROUND(d2.x * z.d3 / 100, 2) AS x) d3
),
-- Each row's part of every goods kind, rate, purpose and goods account, weighed by its amount (a
-- part without a return fee takes no share of the fee).
dijelovi AS (
  SELECT ZaglavljeID, Roba, p, Op, RobaKontoID, RobaVK, CASE WHEN nacin = 'N' THEN 'N' ELSE 'S' END AS rk,
         CASE WHEN nacin = 'N' THEN vrsta ELSE rs END AS kljuc,
         SUM(CASE WHEN nacin = 'N' THEN A ELSE A * 100 / (100 + rs + ts) END) AS w
  FROM lc GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
  UNION ALL
  SELECT ZaglavljeID, Roba, p, Op, RobaKontoID, RobaVK, 'F', 0, SUM(F) FROM lc GROUP BY 1, 2, 3, 4, 5, 6
  HAVING SUM(F) <> 0
  UNION ALL
  SELECT ZaglavljeID, Roba, p, Op, RobaKontoID, RobaVK, 'T', 0, SUM(A * ts / (100 + rs + ts))
  FROM lc WHERE nacin = 'T' GROUP BY 1, 2, 3, 4, 5, 6
),
udjeli AS (
  SELECT d.*, n.iznos AS ri, n.pdv AS rp,
         row_number() OVER r AS rn, SUM(d.w) OVER r AS ws
  FROM dijelovi d JOIN nakon n ON n.ZaglavljeID = d.ZaglavljeID AND n.rk = d.rk AND n.kljuc = d.kljuc
  WINDOW r AS (PARTITION BY d.ZaglavljeID, d.rk, d.kljuc
               ORDER BY abs(d.w) DESC, d.Roba, d.p, d.Op, d.RobaKontoID::text
               ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)
),
podijeljeno AS (
  SELECT u.*,
         CASE WHEN u.rn = 1 THEN u.ri - SUM(CASE WHEN u.rn = 1 THEN 0 ELSE ISNULL(ROUND(u.ri * u.w / NULLIF(u.ws, 0), 2), 0) END)
                                         OVER (PARTITION BY u.ZaglavljeID, u.rk, u.kljuc)
              ELSE ISNULL(ROUND(u.ri * u.w / NULLIF(u.ws, 0), 2), 0) END AS di,
         CASE WHEN u.rn = 1 THEN u.rp - SUM(CASE WHEN u.rn = 1 THEN 0 ELSE ISNULL(ROUND(u.rp * u.w / NULLIF(u.ws, 0), 2), 0) END)
                                         OVER (PARTITION BY u.ZaglavljeID, u.rk, u.kljuc)
              ELSE ISNULL(ROUND(u.rp * u.w / NULLIF(u.ws, 0), 2), 0) END AS dp
  FROM udjeli u
)
SELECT ZaglavljeID, Roba, p, Op, RobaKontoID, RobaVK,
       ISNULL(SUM(di + dp) FILTER (WHERE rk IN ('S', 'N')), 0) AS Bruto,
       ISNULL(SUM(di) FILTER (WHERE rk IN ('S', 'N')), 0) AS Neto,
       ISNULL(SUM(dp) FILTER (WHERE rk = 'S'), 0) AS Pdv,
       ISNULL(SUM(di) FILTER (WHERE rk = 'F'), 0) AS Naknada,
       ISNULL(SUM(di) FILTER (WHERE rk = 'T'), 0) AS Porez
FROM podijeljeno
GROUP BY ZaglavljeID, Roba, p, Op, RobaKontoID, RobaVK;
UPDATE aut_zag z SET Ukupno = x.Iznos
FROM (SELECT ZaglavljeID, SUM(Bruto + Naknada + Porez) AS Iznos FROM aut_sume GROUP BY ZaglavljeID) x
WHERE x.ZaglavljeID = z.ID)");

// The steps of the kinds in `vrste` as a join list, a step of both goods kinds ('*') once for
// each, so that each line of the sums finds its steps by equal keys; empty without such a step.
QString KoraciVrsta(const std::vector<Korak>& koraci, const char* vrste, bool* sveStope = nullptr) {
    // For example a step at place 10 for '*' becomes two rows, one for 'P' and one for 'O', both
    // still at place 10. A line of the sums meets just one of them, and grouping by the place
    // later brings the two kinds back into one item.
    std::vector<Korak> k;
    for (const Korak& x : koraci)
        if (std::strchr(vrste, x.vrsta)) {
            for (const char roba : {'P', 'O'})
                if (x.roba == '*' || x.roba == roba) {
                    k.push_back(x);
                    k.back().roba = roba;
                }
            // The flag is only ever lowered here, so the caller must set it to true first. One
            // step without a rate is enough to lower it.
            if (sveStope && x.stopa < 0)
                *sveStope = false;
        }
    return k.empty() ? QString() : KoraciSql(k);
}

// The revenue, fee, tax and VAT items of the steps; `kupac` marks nothing here.
QStringList StavkeKoraka(const std::vector<Korak>& koraci) {
    // Returns up to three INSERT statements, one each for revenue, for fee with tax, and for VAT;
    // a group without steps is left out. They read aut_sume, so they can run only after the sums
    // are made.
    QStringList sql;
    // While every revenue step names a rate, the join can compare goods kind and rate by plain
    // equality. The general rules have one revenue step for all rates (-1), and then the condition
    // with OR is needed, or that step would match nothing.
    bool sveStope = true;
    // An account set on the goods takes precedence over the step's account and brings its own
    // kind, while the side stays the step's. One step can therefore give several items, which Sub,
    // the text of the goods account, keeps apart and in a fixed order. Revenue has no test for
    // zero, so an item of 0 is written too.
    const QString prihodi = KoraciVrsta(koraci, "R", &sveStope);
    if (!prihodi.isEmpty())
        sql << QStringLiteral(R"(
INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac)
SELECT s.ZaglavljeID, k.ord, ISNULL(s.RobaKontoID::text, ''), COALESCE(s.RobaKontoID, k.konto),
       CASE WHEN s.RobaKontoID IS NULL THEN k.vk ELSE s.RobaVK END, k.strana, SUM(s.Neto), false
FROM aut_sume s JOIN %1 ON k.roba = s.Roba AND %2
GROUP BY s.ZaglavljeID, k.ord, s.RobaKontoID, s.RobaVK, k.konto, k.vk, k.strana)")
                   .arg(prihodi, sveStope ? QStringLiteral("k.stopa = s.p")
                                          : QStringLiteral("(k.stopa < 0 OR k.stopa = s.p)"));
    // Both kinds share one statement, and the step's letter chooses which column is summed.
    // Documents where the sum rounds to 0.00 get no item, so a voucher does not list a fee or tax
    // that the document lacks.
    const QString naknade = KoraciVrsta(koraci, "FT");
    if (!naknade.isEmpty())
        sql << QStringLiteral(R"(
INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac)
SELECT s.ZaglavljeID, k.ord, '', k.konto, k.vk, k.strana,
       SUM(CASE k.vrsta WHEN 'F' THEN s.Naknada ELSE s.Porez END), false
FROM aut_sume s JOIN %1 ON k.roba = s.Roba
GROUP BY s.ZaglavljeID, k.ord, k.vrsta, k.konto, k.vk, k.strana
HAVING ROUND(SUM(CASE k.vrsta WHEN 'F' THEN s.Naknada ELSE s.Porez END), 2) <> 0)")
                   .arg(naknade);
    // The item is kept or dropped by the gross of its rate and not by the VAT itself: a rate that
    // was sold at keeps its VAT item even when the VAT rounds to 0.00.
    const QString pdv = KoraciVrsta(koraci, "V");
    if (!pdv.isEmpty())
        sql << QStringLiteral(R"(
INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac)
SELECT s.ZaglavljeID, k.ord, '', k.konto, k.vk, k.strana, SUM(s.Pdv), false
FROM aut_sume s JOIN %1 ON k.roba = s.Roba AND k.stopa = s.p
GROUP BY s.ZaglavljeID, k.ord, k.stopa, k.konto, k.vk, k.strana
HAVING SUM(s.Bruto) <> 0)")
                   .arg(pdv);
    return sql;
}

// The book's rates, with the columns of their base and VAT.
const QString kStopeKnjige[] = {"10", "13", "5", "25", "23"};

// Yields Osnovica10, Porez10, Osnovica13, Porez13 and so on. Places that list the matching values
// walk the same array in the same order, base before VAT, because the INSERT pairs names and
// values by position.
QString NaziviOsnovica() {
    QStringList s;
    for (const QString& r : kStopeKnjige)
        s << "Osnovica" + r << "Porez" + r;
    return s.join(", ");
}

// Sums over the batch's line amounts of each document: `Suma` names one (a column summed over
// the lines that meet a condition), `Spoj` joins them all to the documents `z` in one grouped
// pass over `aut_sume`.
class Zbrojevi {
public:
    // The answer is an SQL expression over the alias zb, not a number. An equal request gets the
    // column already made, so asking for the consumption tax once in a test and again in a sum
    // costs one aggregate.
    QString Suma(const QString& stupac, const QString& uvjet, bool zaokruzi) {
        const QString izraz = "SUM(s." + stupac + ") FILTER (WHERE " + uvjet + ")";
        qsizetype i = izrazi_.indexOf(izraz);
        if (i < 0) {
            izrazi_ << izraz;
            i = izrazi_.size() - 1;
        }
        const QString s = "zb.s" + QString::number(i);
        // A document without a line that meets the condition has NULL in the column, and one
        // without any sums finds no row in the left join. Both must count as 0, since one NULL
        // would make a whole addition NULL.
        return zaokruzi ? "ISNULL(ROUND(" + s + ", 2), 0)" : "ISNULL(" + s + ", 0)";
    }
    // Has to be called after the last Suma: it lists the sums gathered so far, and a column asked
    // for later would be missing from the join. At least one sum must have been asked for, or the
    // select list would end in a comma.
    QString Spoj() const {
        QStringList s;
        for (qsizetype i = 0; i < izrazi_.size(); ++i)
            s << izrazi_[i] + " AS s" + QString::number(i);
        return " LEFT JOIN (SELECT s.ZaglavljeID, " + s.join(", ") +
               " FROM aut_sume s GROUP BY s.ZaglavljeID) zb ON zb.ZaglavljeID = z.ID";
    }

private:
    // The position in this list is the column's number (s0, s1 and so on), so entries are only
    // appended, never removed or moved.
    QStringList izrazi_;
};

// Base and VAT of each rate in the book as sums of `zb` (exact sums of every goods kind's rows).
QString OsnoviceKnjige(Zbrojevi& zb) {
    // Asks for ten sums, two for each rate, and gives them the column names of NaziviOsnovica.
    // They stay unrounded here, being sums of parts already brought to the cent.
    QStringList s;
    for (const QString& r : kStopeKnjige)
        s << zb.Suma(QStringLiteral("Neto"), "s.p = " + r, false) + " AS Osnovica" + r
          << zb.Suma(QStringLiteral("Pdv"), "s.p = " + r, false) + " AS Porez" + r;
    return s.join(", ");
}

} // namespace

AutomatskoKnjizenje::AutomatskoKnjizenje(OkruzenjeKnjizenja okruzenje) : o_(std::move(okruzenje)) {}

// Stays silent when the caller wants no messages or has given no way to show them; the refusals in
// rezultat_ are kept either way.
void AutomatskoKnjizenje::Javi(bool Poruke, const QString& tekst) const {
    if (Poruke && o_.Poruka)
        o_.Poruka(tekst);
}

// Looks up the status keys that the batches write later. A missing status ends the run before
// anything is posted, because the callers return 0 on false. Should several rows have the same
// mark, the lowest key is taken, so repeated runs agree.
bool AutomatskoKnjizenje::PostaviStatuse(const QString& naslov, bool Poruke, bool statusTemeljnice) {
    statusK_ = funkcije::KljucTekst(
        o_.conn.ExecuteScalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K' ORDER BY ID LIMIT 1"));
    if (statusK_.isEmpty()) {
        Javi(Poruke, naslov + "\r\nNije definiran status knjiženja s oznakom K.");
        return false;
    }
    // Cleared before the early return, so that a run which needs no voucher status does not use
    // one left by an earlier run of this object; its headers then get NULL.
    statusA_.clear();
    if (!statusTemeljnice)
        return true;
    statusA_ = funkcije::KljucTekst(
        o_.conn.ExecuteScalar("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'A' ORDER BY ID LIMIT 1"));
    if (statusA_.isEmpty()) {
        Javi(Poruke, naslov + "\r\nNije definiran status knjiženja u financijskom s oznakom A.");
        return false;
    }
    return true;
}

// Runs one prepared job: picks the candidates, posts them batch by batch and returns how many
// documents were posted. The document key serves here just to tell a single posting from a run
// over a period; which documents are taken is already written into the job's selection. A single
// posting has batches of one, shows no progress and ends with a check that the voucher balances.
int AutomatskoKnjizenje::Pokreni(const Posao& posao, const QString& ZaglavljeID, bool Poruke,
                                 const QDate& /*OdDatuma*/, const QDate& /*DoDatuma*/) {
    ado::TADOConnection& c = o_.conn;
    const QString ro = L(o_.RadnaOrganizacijaID);
    const QString dok = L(posao.dokumentKnjizenjaID);
    const bool jedan = !ZaglavljeID.trimmed().isEmpty();
    // The frame's own statements name the general ledger's tables; another ledger's run writes
    // its own.
    const Knjiga& knjiga = posao.glavnaKnjiga ? *posao.glavnaKnjiga : Financijsko();
    // Table names for the ledger being posted to are obtained through this. Texts that name the
    // invoice tables alone, or the temporary tables, go to the database as they are.
    const auto K = [&knjiga](const QString& sql) { return ledger::NaKnjigu(sql, knjiga); };
    const bool financijsko = &knjiga == &Financijsko();

    // Documents linked already but not marked: their status is repaired, no second voucher.
    if (!posao.popravak.isEmpty())
        c.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + L(statusK_) + " WHERE ID IN (" +
                  posao.popravak + ")");

    // The candidates, in posting order.
    QStringList ids, oznake, partneri;
    {
        ado::TADOQuery q(nullptr, QStringLiteral("qDokumentiZaKnjizenje"));
        q.SetConnection(&c);
        q.SQL.SetText(posao.odabir);
        q.Open();
        // The partner column is optional in a job's selection. When it is missing an empty text is
        // stored, so the three lists stay equally long and one index means one document in each of
        // them.
        ado::TField* partner = q.FindField(QStringLiteral("Partner"));
        for (q.First(); !q.Eof(); q.Next()) {
            ids << q.FieldByName("ID").AsString();
            oznake << q.FieldByName("Oznaka").AsString();
            partneri << (partner ? partner->AsString() : QString());
        }
    }
    const int ukupno = static_cast<int>(ids.size());
    // Gathered over all the batches, so that the user gets one message at the end and not one for
    // each document.
    bool bezMjestaTroska = false;

    // One batch: every statement of the documents in `dio` in one transaction. Answers false
    // (and rolls back) on a database error, with its text.
    auto serija = [&](const QStringList& dio, const QList<int>& redovi, QString* greska) -> bool {
        // The temporary tables made below are dropped at commit and vanish on rollback, which lets
        // the next batch create them again under the same names.
        c.BeginTrans();
        try {
            // Runs of the entity wait for one another; after the wait the link table tells what
            // the other run posted.
            c.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" +
                            T(K(QStringLiteral("FakturiranjeFinancijsko")).toLower() + "|" +
                              QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces)) +
                            ", 0))");
            // The second number is the document's position in the whole run, not in the batch. It
            // orders the voucher numbers and keys below, and a document posted again on its own
            // keeps it.
            QStringList vrijednosti;
            for (int i = 0; i < dio.size(); ++i)
                vrijednosti << "(" + L(dio[i]) + ", " + QString::number(redovi[i]) + ")";
            // Documents that were linked to a voucher in the meantime drop out here. A job that
            // appends keeps them: its link is written with ON CONFLICT DO NOTHING, so an existing
            // link stays as it is.
            c.Execute(K("CREATE TEMP TABLE aut_serija ON COMMIT DROP AS SELECT v.ID, v.Ord FROM (VALUES " +
                        vrijednosti.join(", ") + ") AS v(ID, Ord)" +
                        (posao.dodavanje
                             ? QString()
                             : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko "
                                              "f WHERE f.FakturiranjeZaglavljeID = v.ID)"))));
            // The batch's size known to the planner, so that it reads the batch's documents and
            // lines through their keys and not the whole tables, whose size grows with the data.
            c.Execute("ANALYZE aut_serija");
            // The batch's documents held until the commit, in key order, before their amounts and
            // lines are read: a till receipt being booked into one of them at this instant ends
            // first and is posted with it (its voucher else held the document as it was before).
            c.Execute(
                "SELECT z.ID FROM FakturiranjeZaglavlja z JOIN aut_serija a ON a.ID = z.ID ORDER BY z.ID "
                "FOR UPDATE OF z");
            // Held, each document is asked again whether the selection takes it: one changed on
            // another workstation since the list was read (reserved, reopened, without its partner,
            // moved out of the period) is left as it now is. The selection is read through the
            // batch's keys, not over the whole period for each batch.
            c.Execute("DELETE FROM aut_serija WHERE ID NOT IN (SELECT z.ID " + posao.izbor +
                      " AND z.ID IN (SELECT ID FROM aut_serija))");
            // The job's first texts must create aut_zag from aut_serija, with at least the columns
            // the steps below read: ID, Ord, Oznaka, Razlog, Datum, DatumBroja, Broj,
            // TemeljnicaID, PartnerID, MTID, Vezna and Opis. A job that appends also needs
            // PostojecaID and RbOd. A text in Razlog refuses the document.
            for (const QString& s : posao.zaglavlja)
                c.Execute(s);
            // Refused documents: reported with their reason, left as they are.
            {
                // The reasons go into rezultat_ before the batch is committed. If the batch then
                // fails, the loop at the end cuts the list back to its earlier length.
                ado::TADOQuery q(nullptr, QStringLiteral("qOdbijeni"));
                q.SetConnection(&c);
                q.SQL.SetText("SELECT ID, Oznaka, Razlog FROM aut_zag WHERE Razlog IS NOT NULL ORDER BY Ord");
                q.Open();
                for (q.First(); !q.Eof(); q.Next())
                    rezultat_.Odbijeni.append({q.FieldByName("ID").AsString(),
                                               q.FieldByName("Oznaka").AsString(),
                                               q.FieldByName("Razlog").AsString()});
            }
            // Refused documents leave the table before amounts and numbers are made, so they use
            // up no voucher number and get neither items, link nor status.
            c.Execute("DELETE FROM aut_zag WHERE Razlog IS NOT NULL");
            // Opis and BezPartnera are for items that differ from their document. The items built
            // by the methods below leave them out, and so take the document's description and keep
            // their partner.
            c.Execute("CREATE TEMP TABLE aut_stavke (ZaglavljeID uuid, Ord integer, Sub text, KontoID uuid, "
                      "VK text, "
                      "Strana text, Iznos numeric, Kupac boolean, "
                      "Opis text, BezPartnera boolean DEFAULT false) ON COMMIT DROP");
            // The per-document sums below look their rows up by document.
            c.Execute("CREATE INDEX ON aut_zag (ID); ANALYZE aut_zag (ID)");
            // Fills aut_sume and also writes Ukupno into aut_zag, so it must precede the items,
            // whose totals read that column. With kSume, a line of 128.00 with VAT and consumption
            // tax of 25 and 3 % gives base 100.00, tax 3.00 and VAT 25.00. A base of 80.00 at 25 %
            // with a discount of 10 % becomes 72.00, and its VAT 18.00. A row of 10.00 shared by
            // three equal parts becomes 3.34, 3.33 and 3.33.
            c.Execute(posao.sume.isEmpty() ? kSume : posao.sume);
            c.Execute("CREATE INDEX ON aut_sume (ZaglavljeID, p); ANALYZE aut_sume (ZaglavljeID, p)");
            // Items come in any order here; their place in the voucher is settled later from Ord
            // and Sub. A document for which nothing is inserted still gets its number and header.
            for (const QString& s : posao.stavke)
                c.Execute(s);
            // The book rows are prepared from the sums and totals, still keyed by the document,
            // since the voucher and its items have no keys yet. They are tied to the first item
            // further down.
            for (const QString& s : posao.knjiga)
                c.Execute(s);
            // aut_ira is analysed only where the standard book insert below will read it; a job
            // with its own book texts need not have created a table of that name.
            c.Execute(
                posao.knjiga.isEmpty() || !posao.upisKnjige.isEmpty()
                    ? QStringLiteral("ANALYZE aut_stavke (ZaglavljeID)")
                    : QStringLiteral("ANALYZE aut_stavke (ZaglavljeID); ANALYZE aut_ira (ZaglavljeID)"));
            // Numbers: the voucher kind's counter of each year, locked in year order, continues
            // after the highest number in use and the numbers other workstations hold.
            const QString kljuc =
                "'" + K(QStringLiteral("FinancijskoZaglavlja")).toLower() + ".broj|" +
                QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces) + "|" +
                QUuid::fromString(posao.dokumentKnjizenjaID).toString(QUuid::WithoutBraces) + "||' || g";
            // Appended documents keep the voucher they join; only new vouchers take a number.
            const QString nove = posao.dodavanje ? QStringLiteral(" WHERE PostojecaID IS NULL") : QString();
            // The subquery gives one row for each year, so one lock is taken for each voucher kind
            // and year. The locks last until the transaction ends: the highest number read next
            // stays the highest until these vouchers are committed, and a second run waits instead
            // of giving the same number.
            c.Execute("SELECT pg_advisory_xact_lock(hashtextextended(" + kljuc +
                      ", 0)) FROM (SELECT DISTINCT year(DatumBroja) AS g FROM aut_zag" + nove +
                      " ORDER BY 1) y");
            // The base is the larger of two numbers: the highest in the ledger for the year and
            // the highest reserved by other sessions. With 41 in the ledger and 43 reserved
            // elsewhere it is 43, and the first new voucher gets 44. Reservations of this very
            // session are left out. A year without vouchers or reservations starts from 0, so its
            // first number is 1.
            c.Execute("CREATE TEMP TABLE aut_brojevi ON COMMIT DROP AS SELECT y.g, GREATEST("
                      "(SELECT ISNULL(MAX(f.Broj), 0) FROM " +
                      K(QStringLiteral("FinancijskoZaglavlja")) + " f WHERE f.RadnaOrganizacijaID = " + ro +
                      " AND f.DokumentKnjizenjaID = " + dok +
                      " AND f.Datum >= make_date(y.g, 1, 1) AND f.Datum < make_date(y.g + 1, 1, 1)), "
                      "(SELECT ISNULL(MAX(r.Broj), 0) FROM FunkcijeRezervacijeBrojeva r WHERE r.Kljuc = " +
                      kljuc +
                      " AND r.Pid <> pg_backend_pid())) AS Baza FROM (SELECT DISTINCT year(DatumBroja) AS g "
                      "FROM aut_zag" +
                      nove + ") y");
            // Numbers are counted anew for each year, in posting order: with a base of 43 for a
            // year, its two documents get 44 and 45 whatever other years the batch holds. The
            // voucher key uses a second count over the whole batch, since the keys form one run
            // regardless of the year.
            c.Execute(
                kOsnovaKljuceva +
                "UPDATE aut_zag z SET Broj = n.Broj, TemeljnicaID = " + KljucSerije(QStringLiteral("n.rb")) +
                " FROM kk, (SELECT a.ID, b.Baza + row_number() OVER (PARTITION BY b.g ORDER BY a.Ord) AS "
                "Broj, row_number() OVER (ORDER BY a.Ord) AS rb "
                "FROM aut_zag a JOIN aut_brojevi b ON b.g = year(a.DatumBroja)" +
                QString(nove).replace("PostojecaID", "a.PostojecaID") + ") n WHERE n.ID = z.ID");
            // Item numbers in the order of the steps; items appended to a voucher continue after
            // its highest item number.
            if (posao.dodavanje)
                c.Execute("UPDATE aut_zag SET TemeljnicaID = PostojecaID WHERE PostojecaID IS NOT NULL");
            // Several documents may be appended to one voucher, so the count runs over the voucher
            // there: with RbOd 5 the new items become 6, 7 and on across the documents. Otherwise
            // each document has a voucher of its own and the count starts at 1 for it. Item 1
            // matters later, as the header and the book row are taken from it.
            const QString redniBroj =
                posao.dodavanje
                    ? QStringLiteral("(z.RbOd + row_number() OVER (PARTITION BY z.TemeljnicaID "
                                     "ORDER BY z.Ord, s.Ord, s.Sub))::integer")
                    : QStringLiteral("row_number() OVER (PARTITION BY z.Ord ORDER BY s.Ord, s.Sub)::integer");
            // Partner, cost centre, open amounts by the account's kind; amounts to the cent. The new
            // rows' keys ascend (UzlazniIDSerije) in the order they are written, so the run's
            // thousands of vouchers, items and book rows are appended to their key indexes rather
            // than spread over them.
            c.Execute(
                QStringLiteral(
                    "CREATE TEMP TABLE aut_zapis ON COMMIT DROP AS %4SELECT %5 AS ID, z.TemeljnicaID, %3 AS "
                    "RedniBroj, "
                    "s.KontoID, CASE WHEN NOT s.BezPartnera AND (s.Kupac OR s.VK IN %1) THEN z.PartnerID END "
                    "AS PartnerID, CASE WHEN s.VK IN %2 THEN z.MTID END AS MTID, z.Vezna, "
                    "COALESCE(s.Opis, z.Opis) AS Opis, "
                    "CASE WHEN s.Strana = 'Dugovna' THEN ROUND(s.Iznos, 2) WHEN s.Strana = 'Potražna' THEN 0 "
                    "END AS Dugovni, CASE WHEN s.Strana = 'Potražna' THEN ROUND(s.Iznos, 2) "
                    "WHEN s.Strana = 'Dugovna' THEN 0 END AS Potrazni, "
                    "CASE WHEN s.Strana = 'Dugovna' AND s.VK IN %1 THEN ROUND(s.Iznos, 2) "
                    "WHEN s.Strana IN ('Dugovna', 'Potražna') THEN 0 END AS DugovniOtvoren, "
                    "CASE WHEN s.Strana = 'Potražna' AND s.VK IN %1 THEN ROUND(s.Iznos, 2) "
                    "WHEN s.Strana IN ('Dugovna', 'Potražna') THEN 0 END AS PotrazniOtvoren, "
                    "(s.VK IN %2 AND z.MTID IS NULL) AS BezMT "
                    "FROM kk, aut_stavke s JOIN aut_zag z ON z.ID = s.ZaglavljeID")
                    .arg(kAnaliticki, kSMjestom, redniBroj, kOsnovaKljuceva,
                         KljucSerije(QStringLiteral("row_number() OVER (ORDER BY z.Ord, s.Ord, s.Sub)"))));
            // The planner needs the join keys' statistics only.
            c.Execute("ANALYZE aut_zapis (TemeljnicaID, RedniBroj)");
            // BezMT marks items whose account kind calls for a cost centre while the document has
            // none. They are still posted, with an empty cost centre; the user is merely told.
            // Jobs that do not take the cost centre from the business unit skip the question.
            if (posao.mjestoTroskaPJ &&
                c.ExecuteScalar("SELECT count(*) FROM aut_zapis WHERE BezMT").toInt() > 0)
                bezMjestaTroska = true;
            // The header with its status "A"; its sums are the database's own, made from the items.
            c.Execute(
                K("INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                  "Datum, "
                  "PoslovniPartnerID, MjestoTroskaID, Opis, StatusID, " +
                  kPecati + ") SELECT z.TemeljnicaID, ") +
                ro + ", " + dok + ", z.Broj, z.Datum, p.PartnerID, p.MTID, p.Opis, " +
                (statusA_.isEmpty() ? QStringLiteral("NULL::uuid") : L(statusA_)) + ", " +
                kPecatiVrijednosti +
                " FROM aut_zag z LEFT JOIN aut_zapis p ON p.TemeljnicaID = z.TemeljnicaID AND "
                "p.RedniBroj = 1" +
                QString(nove).replace("PostojecaID", "z.PostojecaID"));
            // There is no condition on new vouchers here, unlike in the header insert: appended
            // items belong to a header that exists already. The ORDER BY follows the ascending
            // keys, so the rows reach the key index in its own order.
            c.Execute(
                K("INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                  "MjestoTroskaID, VeznaOznaka, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, " +
                  kPecati +
                  ") SELECT ID, TemeljnicaID, RedniBroj, KontoID, PartnerID, MTID, Vezna, Opis, Dugovni, "
                  "Potrazni, DugovniOtvoren, PotrazniOtvoren, " +
                  kPecatiVrijednosti + " FROM aut_zapis ORDER BY TemeljnicaID, RedniBroj"));
            // A job may write its book by its own texts. They run after the items, so they can
            // refer to the item keys in aut_zapis, and they replace the standard insert below.
            for (const QString& s : posao.upisKnjige)
                c.Execute(s);
            // One book row for each document, hung on item 1 of its voucher. The long column list
            // and the SELECT are matched by position alone, so a column added to one must be added
            // at the same place in the other. The columns for 22 % and VrijednostIsporuke0 are
            // always written as 0.
            if (!posao.knjiga.isEmpty() && posao.upisKnjige.isEmpty())
                c.Execute(K(
                    kOsnovaKljuceva +
                    "INSERT INTO FinancijskoIRA (ID, StavkaID, KnjigaID, DatumDokumenta, DatumIsporuke, "
                    "DatumValute, UkupanIznos, eVrstaDokumenta, eVrstaDokumentaID, BrojIzlaznogRacuna, "
                    "NePodlijezeOporezivanju, PorezNaPotrosnju, VrijednostIsporuke0, " +
                    [] {
                        // The second name in each entry of kIzuzecaIRA is the book's column. The
                        // SELECT below walks the same table, which keeps the exemption columns and
                        // their values in step.
                        QStringList s;
                        for (const auto& i : ledger::kIzuzecaIRA)
                            s << QString::fromLatin1(i[1]);
                        return s.join(", ");
                    }() +
                    ", Osnovica22, Porez22, " + NaziviOsnovica() + ") SELECT " +
                    KljucSerije(QStringLiteral("row_number() OVER (ORDER BY z.Ord)")) +
                    ", s.ID, i.KnjigaID, i.DatumDokumenta, i.DatumIsporuke, "
                    "i.DatumValute, i.UkupanIznos, i.eVrstaDokumenta, i.eVrstaDokumentaID, "
                    "i.BrojIzlaznogRacuna, i.NePodlijezeOporezivanju, i.PorezNaPotrosnju, 0, " +
                    [] {
                        QStringList s;
                        for (const auto& i : ledger::kIzuzecaIRA)
                            s << "i." + QString::fromLatin1(i[1]);
                        return s.join(", ");
                    }() +
                    ", 0, 0, " +
                    [] {
                        // Values for the names given by NaziviOsnovica, taken from the same array
                        // of rates and in the same order of base, then VAT.
                        QStringList s;
                        for (const QString& r : kStopeKnjige)
                            s << "i.Osnovica" + r << "i.Porez" + r;
                        return s.join(", ");
                    }() +
                    " FROM kk, aut_ira i JOIN aut_zag z ON z.ID = i.ZaglavljeID "
                    "JOIN aut_zapis s ON s.TemeljnicaID = z.TemeljnicaID AND s.RedniBroj = 1"));
            // The link is what keeps a document from being posted again: the selections and the
            // start of each batch ask for it. It is written in the same transaction as the
            // voucher, so neither can exist without the other.
            c.Execute(K(kOsnovaKljuceva +
                        "INSERT INTO FakturiranjeFinancijsko (ID, Datum, FakturiranjeZaglavljeID, "
                        "FinancijskoZaglavljeID) SELECT " +
                        KljucSerije(QStringLiteral("row_number() OVER (ORDER BY Ord)")) + ", ") +
                      funkcije::DatumLiteral(o_.Danas) + ", ID, TemeljnicaID FROM kk, aut_zag" +
                      (posao.dodavanje ? QStringLiteral(" ON CONFLICT (FakturiranjeZaglavljeID) DO NOTHING")
                                       : QString()));
            // Refused documents were removed from aut_zag earlier, so they keep their status and
            // can be chosen again by a later run.
            c.Execute("UPDATE FakturiranjeZaglavlja f SET StatusKnjizenjaID = " + L(statusK_) +
                      " FROM aut_zag z WHERE f.ID = z.ID");
            QStringList temeljnice;
            {
                // The keys have to be read before the commit, because aut_zag is dropped by it.
                // There is one entry for each document, so a voucher that several documents were
                // appended to appears several times.
                ado::TADOQuery q(nullptr, QStringLiteral("qNoveTemeljnice"));
                q.SetConnection(&c);
                q.SQL.SetText("SELECT TemeljnicaID FROM aut_zag ORDER BY Ord");
                q.Open();
                for (q.First(); !q.Eof(); q.Next())
                    temeljnice << q.FieldByName("TemeljnicaID").AsString();
            }
            c.CommitTrans();
            // The results are added only once the commit has gone through, so a batch that fails
            // leaves no vouchers or count behind.
            rezultat_.Temeljnice << temeljnice;
            rezultat_.Proknjizeno += static_cast<int>(temeljnice.size());
            return true;
        } catch (const std::exception& e) {
            // The error may have come when no transaction was open, for instance from the commit
            // itself, so that is asked before rolling back. The caller decides whether to try
            // again; nothing is shown to the user here.
            if (c.InTransaction())
                c.RollbackTrans();
            if (greska)
                *greska = funkcije::TekstGreske(e);
            return false;
        }
    };

    // The lower limit of 1 matters: the loop advances by this number and would never end with a
    // batch size of 0.
    const int velicina = jedan ? 1 : qMax(1, o_.VelicinaSerije);
    for (int od = 0; od < ukupno; od += velicina) {
        // The label names the next document's partner where the selection gives one.
        if (!jedan && o_.Napredak)
            o_.Napredak(posao.napredak.contains(QLatin1String("%1"))
                            ? posao.napredak.arg(rezultat_.Proknjizeno + 1) + partneri[od]
                            : posao.napredak + QString::number(rezultat_.Proknjizeno + 1) +
                                  (partneri[od].isEmpty() ? QString() : QStringLiteral(" - ") + partneri[od]),
                        od, ukupno);
        // The last batch may be shorter, since mid stops at the end of the list: 250 documents in
        // batches of 100 give 100, 100 and 50.
        const QStringList dio = ids.mid(od, velicina);
        QList<int> redovi;
        for (int i = 0; i < dio.size(); ++i)
            redovi << od + i;
        // Remembers how many refusals were there before the batch. A failed batch may have added
        // some, and its documents run again one by one, so without cutting the list back those
        // refusals would be reported twice.
        const int prije = static_cast<int>(rezultat_.Odbijeni.size());
        QString greska;
        if (serija(dio, redovi, &greska))
            continue;
        rezultat_.Odbijeni.resize(prije);
        // The batch failed: each of its documents alone, so that one document's fault keeps
        // only that document back.
        for (int i = 0; i < dio.size(); ++i) {
            // A batch of one is not run a second time, as it would fail the same way; its error
            // text from the first attempt is still in greska. In a larger batch every repeated
            // document overwrites that text with its own error.
            const int prijeJednog = static_cast<int>(rezultat_.Odbijeni.size());
            if (dio.size() > 1 && serija({dio[i]}, {redovi[i]}, &greska))
                continue;
            rezultat_.Odbijeni.resize(prijeJednog);
            // The failed document joins the refused ones with the database's error as its reason,
            // and the loop goes on to the next document.
            rezultat_.Odbijeni.append({dio[i], oznake.value(od + i), greska});
            Javi(Poruke,
                 posao.naslov +
                     (financijsko ? QStringLiteral("\r\nNeuspjelo zapisivanje u financijsko zaglavlja:\r\n")
                                  : QStringLiteral("\r\n")) +
                     greska);
        }
    }
    if (bezMjestaTroska)
        Javi(Poruke, posao.naslov + "\r\nNije definirano mjesto troška za poslovnu jedinicu.");
    // A single posting to the general ledger is checked for equal debit and credit. The voucher is
    // committed by then, so an imbalance is reported and not undone. Runs over a period skip this
    // check.
    if (jedan && financijsko && rezultat_.Proknjizeno > 0) {
        const QString t = L(rezultat_.Temeljnice.first());
        const bool uparena =
            c.ExecuteScalar("SELECT (ISNULL(SUM(Dugovni), 0) = ISNULL(SUM(Potrazni), 0))::int FROM "
                            "FinancijskoStavke WHERE ZaglavljeID = " +
                            t)
                .toInt() == 1;
        if (!uparena)
            Javi(Poruke, posao.naslov + "\r\nTemeljnica nije uparena.");
    }
    return rezultat_.Proknjizeno;
}

// Entry for jobs prepared elsewhere. The voucher status is asked for only when the job names the
// general ledger, so a job for another ledger does not fail for want of it. No dates are passed,
// as the period is part of the job's selection.
int AutomatskoKnjizenje::KnjiziPosao(const Posao& posao, const QString& ZaglavljeID, bool Poruke) {
    rezultat_ = {};
    if (!PostaviStatuse(posao.naslov, Poruke, posao.glavnaKnjiga == &Financijsko()))
        return 0;
    return Pokreni(posao, ZaglavljeID, Poruke, {}, {});
}

// ---------------------------------------------------------------------------------------------
// Issued invoices

int AutomatskoKnjizenje::KnjiziIzlazneRacune(const QString& ZaglavljeID, const QString& DokumentID,
                                             bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma,
                                             bool PorukaAkoUvezen) {
    // Emptied before the first possible return, so that a run which stops early does not show the
    // results of the previous one.
    rezultat_ = {};
    const QString naslov = QStringLiteral("Obrada izlaznih računa.");
    ado::TADOConnection& c = o_.conn;
    // Without a usable document kind there are no rules to look for, so the run ends without a
    // message, even when a single invoice was named.
    if (funkcije::KljucLiteral(DokumentID).isEmpty())
        return 0;
    // A posting kind on the sales document kind means that it has rules of its own. If it is
    // empty, the general rules are tried, and opcenito then steers the names of columns and slots
    // through the rest of the method.
    const QString dokumentKnjizenja = funkcije::KljucTekst(
        c.ExecuteScalar("SELECT KnjizenjeDokumentID FROM FakturiranjeDokumenti WHERE ID = " + L(DokumentID)));
    PravilaKnjizenja p;
    bool opcenito = false;
    if (dokumentKnjizenja.isEmpty()) {
        if (p.UcitajOpcenita(c) && p.PrviPrazni().isEmpty()) {
            opcenito = true;
        } else {
            // After this message the method does not return yet: opcenito is still false, so the
            // rules of the document kind are read next, and the run ends there if they are
            // incomplete too.
            const bool vk = p.Procitano() && p.BezVrsteKonta();
            Javi(Poruke,
                 naslov + "\r\nNisu definirana pravila knjiženja\r\n  [" + kOpcaPravilaProdaje + "]" +
                     (vk ? QStringLiteral("\r\nili nisu definirane vrste konta za ta pravila.\r\n  "
                                          "[Financijsko knjigovodstvo -> Matični podaci -> Kontni plan]")
                         : QString()));
        }
    }
    // Combined with the prefixes Proizvodi and Ostalo these nine give eighteen slots. The names
    // must be those that KoraciPrihoda and KoraciPDVa put together, for example ProizvodiPDV10, or
    // a step would ask for a slot that was not read.
    static const QStringList kSlotovi9 = {"Prihod0",  "Prihod10",        "Prihod22",
                                          "Prihod23", "PDV10",           "PDV22",
                                          "PDV23",    "PovratnaNaknada", "PorezNaPotrosnju"};
    if (!opcenito) {
        QStringList slotovi = {"UkupanIznos"};
        for (const QString& g : {QStringLiteral("Proizvodi"), QStringLiteral("Ostalo")})
            for (const QString& s : kSlotovi9)
                slotovi << g + s;
        // One incomplete slot is enough to refuse the run, even if no invoice would use it,
        // because which rates occur is known only later, inside the batches.
        if (!p.Ucitaj(c, DokumentID, "Knjizenje",
                      {"KnjizenjeDokumentID", "KnjizenjeOpis", "KnjizenjeKnjigaIRAID"}, slotovi) ||
            !p.PrviPrazni().isEmpty()) {
            // Any slot without an account kind (or without an account) names the chart of accounts.
            Javi(Poruke,
                 p.Procitano() && p.BezVrsteKonta()
                     ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
                     : naslov + "\r\nNisu definirana pravila knjiženja.\r\n" + kPravilaDokumenataProdaje);
            return 0;
        }
    }
    if (!PostaviStatuse(naslov, Poruke))
        return 0;

    Posao posao;
    posao.naslov = naslov;
    posao.napredak = QStringLiteral("Izlazni račun br. ");
    posao.dokumentKnjizenjaID =
        opcenito ? p.Stupac("PravilaKnjizenjaDokumentID") : p.Stupac("KnjizenjeDokumentID");
    // Under the general rules the cost centre comes from the invoice itself and not from its
    // business unit, so the closing message about the unit's missing cost centre would not fit and
    // is turned off.
    posao.mjestoTroskaPJ = !opcenito;
    const QString opis = opcenito ? p.Stupac("PravilaKnjizenjaOpis") : p.Stupac("KnjizenjeOpis");
    const QString knjiga =
        opcenito ? p.Stupac("PravilaKnjizenjaKnjigaIRAID") : p.Stupac("KnjizenjeKnjigaIRAID");
    const SlotPravila ukupno = opcenito ? p.Slot("Ukupno") : p.Slot("UkupanIznos");
    const QString ro = L(o_.RadnaOrganizacijaID);
    const bool jedan = !ZaglavljeID.trimmed().isEmpty();
    // For a single invoice the key alone decides, and the document kind and period are ignored.
    // For a period the end is the day after DoDatuma, exclusive, so that invoices with a time on
    // the last day are included: up to 31.1. means before 1.2.
    const QString opseg = jedan ? "z.ID = " + L(ZaglavljeID)
                                : "z.DokumentFakturiranjaID = " + L(DokumentID) +
                                      " AND z.Datum >= " + funkcije::DatumLiteral(OdDatuma) +
                                      " AND z.Datum < " + funkcije::DatumLiteral(DoDatuma.addDays(1));
    // Begins at FROM and ends inside the WHERE because it is used twice: with columns and an order
    // for the list, and in Pokreni with a further condition on the batch's keys. It must therefore
    // keep the alias z and have no ORDER BY. The left join on the status lets in invoices that
    // have none yet.
    posao.izbor =
        "FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
        "WHERE z.RadnaOrganizacijaID = " +
        ro +
        " AND z.PoslovniPartnerID IS NOT NULL AND (sk.Oznaka IS NULL OR sk.Oznaka IN ('Z', 'O', 'S')) AND " +
        opseg +
        " AND NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = z.ID)";
    // This order becomes the order of voucher numbers: by date, within a day the invoices not
    // closed first, then by number.
    posao.odabir = "SELECT z.ID, ISNULL(z.FiskalniBroj::text, z.Broj::text) AS Oznaka " + posao.izbor +
                   " ORDER BY z.Datum, ISNULL(z.Zakljucen, 0), z.Broj";
    // Branches of one CASE that turn the exemption flags of the VAT calculation kind into a number
    // from 1 to 10, or 0 when none is set. If several flags are set the first in kIzuzecaIRA wins.
    // The first name of an entry is the flag's column, the second the book's column used further
    // down.
    QStringList izuzece;
    for (int i = 0; i < 10; ++i)
        izuzece << QStringLiteral("WHEN ISNULL(o.%1, 0) = 1 THEN %2")
                       .arg(QString::fromLatin1(ledger::kIzuzecaIRA[i][0]))
                       .arg(i + 1);
    // Decides between two ways of writing an invoice's number and date. Where DatumIzdavanja is
    // empty the condition is NULL, and the CASE falls to the earlier way.
    const QString od2026 = QStringLiteral("(z.DatumIzdavanja >= '2026-01-01'::timestamp)");
    // Number, premises mark and device mark joined by hyphens: 15, P1 and 2 give 15-P1-2. For
    // invoices issued before 2026 the year of Datum follows, as in 15-P1-2/2025.
    const QString brojRacuna =
        "TRIM(ISNULL(z.FiskalniBroj::text, '') || '-' || ISNULL(pj.FiskalnaOznakaPJ, '') || '-' || "
        "ISNULL(d.FiskalnaOznakaBlagajne, ''))";
    // Number, voucher key and total are not known yet, but their columns are created now with a
    // type, since a bare NULL would not become an integer or uuid column. The invoice is booked to
    // the partner in KnjizenjeIRANaKupcaID where one is set. An account given by the VAT
    // calculation kind is carried along with its own kind, to replace the customer account of the
    // rules.
    posao.zaglavlja
        << QStringLiteral(
               "CREATE TEMP TABLE aut_zag ON COMMIT DROP AS SELECT z.ID, a.Ord, "
               "ISNULL(z.FiskalniBroj::text, z.Broj::text) AS Oznaka, NULL::text AS Razlog, "
               "z.Datum, z.Datum AS DatumBroja, NULL::integer AS Broj, NULL::uuid AS TemeljnicaID, "
               "COALESCE(pp.KnjizenjeIRANaKupcaID, z.PoslovniPartnerID) AS PartnerID, "
               "%1 AS MTID, %2 AS BrojKratki, "
               "TRIM(%2 || CASE WHEN %3 THEN '' ELSE '/' || year(z.Datum)::text END) AS BrojRacuna, "
               "CASE WHEN %3 THEN z.DatumIzdavanja ELSE z.Datum END AS DatumDokumenta, "
               "ISNULL(ro.RacuniPozivNaBrojPrefiks, '') || ISNULL(z.FiskalniBroj::text, '') || "
               "ISNULL(ro.RacuniPozivNaBrojSufiks, '') AS Vezna, "
               "(ISNULL(d.FiskalizacijaF2, 0) = 1 AND ISNULL(z.Zakljucen, 0) = 0 AND %3) AS F2, "
               "o.InicijalnaKnjigaIRAID, o.InicijalniKontoID, vo.Naziv AS InicijalniVK, "
               "CASE %4 ELSE 0 END AS Izuzece, z.Valuta, ev.Oznaka AS eVrsta, z.eRacunVrstaDokumentaID, "
               "0::numeric AS Ukupno "
               "FROM aut_serija a JOIN FakturiranjeZaglavlja z ON z.ID = a.ID "
               "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
               "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
               "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
               "LEFT JOIN FakturiranjeObracuniPDVa o ON o.ID = z.FakturiranjeObracunPDVaID "
               "LEFT JOIN KontniPlan ko ON ko.ID = o.InicijalniKontoID "
               "LEFT JOIN VrsteKonta vo ON vo.ID = ko.VrstaKontaID "
               "LEFT JOIN eRacunVrsteDokumenata ev ON ev.ID = z.eRacunVrstaDokumentaID")
               .arg(opcenito ? QStringLiteral("z.MjestoTroskaID") : QStringLiteral("pj.MjestoTroskaID"),
                    brojRacuna, od2026, izuzece.join(' '));
    // Held back: F2 invoices not closed, and invoices already in the output-VAT book (also twice
    // in this batch).
    posao.zaglavlja << QStringLiteral("UPDATE aut_zag SET Razlog = 'Račun fiskaliziran postupkom F2 nije "
                                      "zaključen.' WHERE F2");
    // An invoice counts as the same when number, partner and year of the document agree. The first
    // test looks into the book and so also sees earlier batches of this run; the second numbers
    // equal invoices within the batch, of which the first in posting order is kept. Invoices that
    // already have a reason are passed over. The wording is searched for at the end of this
    // method, so the two texts must change together.
    posao.zaglavlja << QStringLiteral(
        "UPDATE aut_zag z SET Razlog = 'Račun ' || z.BrojKratki || ' je već uvezen u knjigu IRA. ' "
        "WHERE z.Razlog IS NULL AND (EXISTS (SELECT 1 FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID "
        "= "
        "i.StavkaID WHERE i.BrojIzlaznogRacuna = z.BrojRacuna::citext AND s.PoslovniPartnerID = z.PartnerID "
        "AND "
        "year(i.DatumDokumenta) = year(z.DatumDokumenta)) OR z.ID IN (SELECT y.ID FROM (SELECT ID, "
        "row_number() OVER (PARTITION BY BrojRacuna, PartnerID, year(DatumDokumenta) ORDER BY Ord) AS n "
        "FROM aut_zag WHERE Razlog IS NULL) y WHERE y.n > 1))");
    // The description is the rule's text with the invoice number directly behind it, so a space
    // between them has to be part of the rule.
    posao.zaglavlja << "ALTER TABLE aut_zag ADD COLUMN Opis text; UPDATE aut_zag SET Opis = " + T(opis) +
                           " || BrojRacuna";

    // The customer item, then the revenue, fee, tax and VAT steps.
    posao.stavke << QStringLiteral(
                        "INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac) "
                        "SELECT z.ID, 0, '', COALESCE(z.InicijalniKontoID, %1), "
                        "CASE WHEN z.InicijalniKontoID IS NULL THEN %2 ELSE z.InicijalniVK END, %3, "
                        "z.Ukupno, true FROM aut_zag z")
                        .arg(L(ukupno.Konto), T(ukupno.VK), T(ukupno.Strana));
    std::vector<Korak> koraci;
    // The general rules have a single revenue slot: one step takes both goods kinds and every
    // rate. VAT is still split by rate, with the same sharing of slots as in KoraciPDVa.
    if (opcenito) {
        koraci.push_back({10, 'R', '*', -1, p.Slot("Prihod")});
        const int stope[] = {10, 13, 5, 25, 23};
        const char* slot[] = {"PDV10", "PDV10", "PDV23", "PDV22", "PDV23"};
        for (int i = 0; i < 5; ++i)
            koraci.push_back({100 + i, 'V', '*', stope[i], p.Slot(slot[i])});
    } else {
        // Places 10 to 17 and 30 to 37 are revenue, fee and tax of products and other goods, 100
        // to 104 and 120 to 124 their VAT. With the customer at 0, the voucher starts with the
        // receivable and ends with the VAT.
        KoraciPrihoda(koraci, 10, 'P', p, "Proizvodi");
        KoraciPrihoda(koraci, 30, 'O', p, "Ostalo");
        KoraciPDVa(koraci, 100, 'P', p, "Proizvodi");
        KoraciPDVa(koraci, 120, 'O', p, "Ostalo");
    }
    posao.stavke << StavkeKoraka(koraci);

    // The book row: the zero-rated part by the rule mode, the exemption column of the VAT
    // calculation kind, bases and VAT by rate.
    Zbrojevi zb;
    auto Suma = [&zb](const QString& stupac, const QString& uvjet, bool zaokruzi) {
        return zb.Suma(stupac, uvjet, zaokruzi);
    };
    // The zero-rated part that an exemption may claim. Under the document rules it holds the gross
    // of products with Op = 0, the gross of other goods whatever their Op, and the return fee of
    // both.
    const QString np0 = opcenito ? Suma("Bruto", "s.p = 0 AND s.Op = 0", false)
                                 : Suma("Bruto", "s.Roba = 'P' AND s.p = 0 AND s.Op = 0", false) + " + " +
                                       Suma("Bruto", "s.Roba = 'O' AND s.p = 0", false) + " + " +
                                       Suma("Naknada", "s.Roba = 'P'", true) + " + " +
                                       Suma("Naknada", "s.Roba = 'O'", true);
    // The zero-rated part that stays in NePodlijezeOporezivanju in every case. Under the document
    // rules only products are counted here, because other goods with Op = 1 are already in np0 and
    // would be counted twice.
    const QString np1 = opcenito ? Suma("Bruto", "s.p = 0 AND s.Op = 1", true)
                                 : Suma("Bruto", "s.Roba = 'P' AND s.p = 0 AND s.Op = 1", true);
    // No consumption tax is written as NULL and not as 0, so the book tells an invoice without the
    // tax by an empty field. The general rules have no slot for it and always leave it empty.
    const QString ppot = opcenito ? QStringLiteral("NULL::numeric")
                                  : "CASE WHEN " + Suma("Porez", "s.Roba = 'P'", true) + " = 0 AND " +
                                        Suma("Porez", "s.Roba = 'O'", true) + " = 0 THEN NULL ELSE " +
                                        Suma("Porez", "s.Roba = 'P'", true) + " + " +
                                        Suma("Porez", "s.Roba = 'O'", true) + " END";
    // np0 moves into a single exemption column, and only when the VAT calculation kind names a
    // book of its own. With np0 100, np1 20 and exemption 3, the third column gets 100 and
    // NePodlijezeOporezivanju 20; without that book the column stays 0 and the latter is 120.
    QStringList izuzeca;
    for (int i = 0; i < 10; ++i)
        izuzeca << QStringLiteral(
                       "CASE WHEN z.InicijalnaKnjigaIRAID IS NOT NULL AND z.Izuzece = %1 THEN np0 ELSE 0 "
                       "END AS %2")
                       .arg(i + 1)
                       .arg(QString::fromLatin1(ledger::kIzuzecaIRA[i][1]));
    // Must be made before Spoj is called below, because it adds its sums to zb as it builds the
    // text.
    const QString osnovice = OsnoviceKnjige(zb);
    // The inner SELECT computes np0, np1, ppot and the bases once under short names, and the outer
    // one distributes them over the book's columns. The names given here are those that the book
    // insert in Pokreni reads from aut_ira.
    posao.knjiga
        << "CREATE TEMP TABLE aut_ira ON COMMIT DROP AS SELECT z.ID AS ZaglavljeID, "
           "COALESCE(z.InicijalnaKnjigaIRAID, " +
               L(knjiga) +
               ") AS KnjigaID, z.DatumDokumenta, z.Datum AS DatumIsporuke, z.Valuta AS DatumValute, "
               "z.Ukupno AS UkupanIznos, z.eVrsta AS eVrstaDokumenta, z.eRacunVrstaDokumentaID AS "
               "eVrstaDokumentaID, z.BrojRacuna AS BrojIzlaznogRacuna, "
               "CASE WHEN z.InicijalnaKnjigaIRAID IS NOT NULL AND z.Izuzece > 0 THEN 0 ELSE np0 END + np1 "
               "AS NePodlijezeOporezivanju, ppot AS PorezNaPotrosnju, " +
               izuzeca.join(", ") + ", " + NaziviOsnovica() + " FROM (SELECT z.*, " + np0 + " AS np0, " +
               np1 + " AS np1, " + ppot + " AS ppot, " + osnovice + " FROM aut_zag z" + zb.Spoj() + ") z";

    const int n = Pokreni(posao, ZaglavljeID, Poruke, OdDatuma, DoDatuma);
    // The list of invoices already in the book is shown on its own switch, also when Poruke is
    // off. They are recognised by their wording, and other refusals are left to the caller, who
    // finds them in the result.
    if (PorukaAkoUvezen && o_.Poruka) {
        QString izvjestaj;
        for (const OdbijeniDokument& d : rezultat_.Odbijeni)
            if (d.Razlog.contains(QStringLiteral("je već uvezen u knjigu IRA")))
                izvjestaj += "\r\n" + d.Razlog;
        if (!izvjestaj.trimmed().isEmpty())
            o_.Poruka(izvjestaj.trimmed());
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Cash sales

int AutomatskoKnjizenje::KnjiziGotovinskeRacune(const QString& ZaglavljeID, const QString& DokumentID,
                                                bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma) {
    rezultat_ = {};
    const QString naslov = QStringLiteral("Obrada gotovinskih računa.");
    ado::TADOConnection& c = o_.conn;
    static const QStringList kSlotovi9 = {"Prihod0",  "Prihod10",        "Prihod22",
                                          "Prihod23", "PDV10",           "PDV22",
                                          "PDV23",    "PovratnaNaknada", "PorezNaPotrosnju"};
    // Seven slots for the totals and kinds of payment, then the eighteen by goods kind. As with
    // invoices, every one of them must have an account before anything is posted.
    QStringList slotovi = {"UkupanIznos1", "UkupanIznos2", "Gotovina", "Cekovi",
                           "Kartice",      "Kredit",       "Ostalo"};
    for (const QString& g : {QStringLiteral("Proizvodi"), QStringLiteral("Ostalo")})
        for (const QString& s : kSlotovi9)
            slotovi << g + s;
    PravilaKnjizenja p;
    const bool procitano =
        p.Ucitaj(c, DokumentID, "KnjizenjeGR",
                 {"KnjizenjeGRDokumentID", "KnjizenjeGROpis", "KnjizenjeGRKnjigaIRAID"}, slotovi);
    // A failure to read the rules is reported with its own text first; the general message about
    // missing rules follows, and the run ends there.
    if (!procitano && !p.Greska().isEmpty())
        Javi(Poruke, "Obrada gotovinskih računa. " + p.Greska());
    if (!procitano || !p.PrviPrazni().isEmpty()) {
        Javi(Poruke, p.Procitano() && p.BezVrsteKonta()
                         ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
                         : naslov + "\r\nNisu definirana pravila knjiženja.\r\n" + kPravilaDokumenataProdaje);
        return 0;
    }
    if (!PostaviStatuse(naslov, Poruke))
        return 0;
    Posao posao;
    posao.naslov = naslov;
    posao.napredak = QStringLiteral("Gotovinski račun br. ");
    posao.dokumentKnjizenjaID = p.Stupac("KnjizenjeGRDokumentID");
    const QString ro = L(o_.RadnaOrganizacijaID);
    const bool jedan = !ZaglavljeID.trimmed().isEmpty();
    // The period and the order of posting go by the delivery date, and by the document's date
    // where there is none.
    const QString datum = QStringLiteral("COALESCE(z.DatumDopreme, z.Datum)");
    const QString opseg = jedan ? "z.ID = " + L(ZaglavljeID)
                                : "z.DokumentFakturiranjaID = " + L(DokumentID) + " AND " + datum +
                                      " >= " + funkcije::DatumLiteral(OdDatuma) + " AND " + datum + " < " +
                                      funkcije::DatumLiteral(DoDatuma.addDays(1));
    // Shared by the repair and the posting, which differ only in whether a link exists. Unlike
    // with invoices the status is joined strictly, so a sale without one is not taken, and a
    // partner is not required. The document class is tested even for a single sale, so the key of
    // another kind of document finds nothing.
    const QString izbor =
        "FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID "
        "WHERE z.RadnaOrganizacijaID = " +
        ro + " AND kl.Naziv = 'Gotovinski računi' AND sk.Oznaka IN ('Z', 'O', 'S') AND " + opseg;
    // Sales that have a voucher but still bear an open status. Pokreni puts this text into an IN
    // list and corrects their status before choosing candidates; they do not count as posted.
    posao.popravak =
        "SELECT z.ID " + izbor +
        " AND EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = z.ID)";
    posao.izbor =
        izbor +
        " AND NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = z.ID)";
    posao.odabir = "SELECT z.ID, z.Broj::text AS Oznaka " + posao.izbor + " ORDER BY " + datum + ", z.Broj";
    // The voucher's date is its number's year too, so that a sale delivered in another year than
    // its document's never repeats a number of the voucher's year.
    const bool poDatumuDopreme = o_.Danas > QDate(2026, 6, 1);
    // The same expression fills Datum and DatumBroja. In runs after 1 June 2026 it is the delivery
    // date: a sale of 30.12.2026 delivered on 2.1.2027 gets a voucher dated and numbered in 2027.
    // In earlier runs it is the document's date, though the period is still chosen by delivery.
    // DatumDokumenta, meant for the book, remains the document's own date in both cases.
    posao.zaglavlja
        << QStringLiteral(
               "CREATE TEMP TABLE aut_zag ON COMMIT DROP AS SELECT z.ID, a.Ord, z.Broj::text AS Oznaka, "
               "NULL::text AS Razlog, %1 AS Datum, %1 AS DatumBroja, NULL::integer AS Broj, "
               "NULL::uuid AS TemeljnicaID, z.PoslovniPartnerID AS PartnerID, pj.MjestoTroskaID AS MTID, "
               "%2 || z.Broj::text || '/' || year(z.Datum)::text AS Opis, "
               "ISNULL(ro.RacuniPozivNaBrojPrefiks, '') || z.Broj::text || "
               "ISNULL(ro.RacuniPozivNaBrojSufiks, '') AS Vezna, z.Datum AS DatumDokumenta, z.Valuta, "
               "ISNULL(z.Gotovina, 0) AS Gotovina, ISNULL(z.Cekovi, 0) AS Cekovi, "
               "ISNULL(z.Kartice, 0) AS Kartice, ISNULL(z.Kredit, 0) AS Kredit, "
               "ISNULL(z.Ostalo, 0) AS Ostalo, "
               // The receipt's number as it is issued: number, premises and device marks (with
               // the year before 2026), the closed fiscal number for a kind fiscalized later.
               "CASE WHEN z.DatumIzdavanja >= DATE '2026-01-01' THEN "
               "CASE WHEN ISNULL(z.Zakljucen, 0) = 1 AND ISNULL(d.FiskalizacijaF2, 0) = 1 "
               "THEN ISNULL(z.FiskalniBroj::text, '') ELSE ISNULL(z.Broj::text, '') END || '-' || "
               "ISNULL(pj.FiskalnaOznakaPJ::text, '') || '-' || ISNULL(d.FiskalnaOznakaBlagajne::text, '') "
               "ELSE ISNULL(z.Broj::text, '') || '-' || ISNULL(pj.FiskalnaOznakaPJ::text, '') || '-' || "
               "ISNULL(d.FiskalnaOznakaBlagajne::text, '') || '/' || ISNULL(z.Godina::text, '') END "
               "AS BrojRacuna, "
               "0::numeric AS Ukupno "
               "FROM aut_serija a JOIN FakturiranjeZaglavlja z ON z.ID = a.ID "
               "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
               "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID")
               .arg(poDatumuDopreme ? datum : QStringLiteral("z.Datum"), T(p.Stupac("KnjizenjeGROpis")));
    // The receivable and its settlement: two totals (one when the totals and the bank transfer
    // share an account) and one item per payment kind used.
    const bool istiKonto = p.Slot("UkupanIznos1").Konto == p.Slot("UkupanIznos2").Konto &&
                           p.Slot("UkupanIznos1").Konto == p.Slot("Cekovi").Konto;
    // Builds one INSERT for a payment item. The amount and the condition are SQL over aut_zag
    // under the alias z, so a single statement serves the whole batch and picks the documents that
    // have this payment.
    auto placanje = [&](int ord, const QString& slot, const QString& iznos, const QString& uvjet) {
        const SlotPravila s = p.Slot(slot);
        return QStringLiteral(
                   "INSERT INTO aut_stavke (ZaglavljeID, Ord, Sub, KontoID, VK, Strana, Iznos, Kupac) "
                   "SELECT z.ID, %1, '', %2, %3, %4, %5, false FROM aut_zag z WHERE %6")
            .arg(ord)
            .arg(L(s.Konto), T(s.VK), T(s.Strana), iznos, uvjet);
    };
    const QString petSuma = QStringLiteral("(z.Gotovina + z.Cekovi + z.Kartice + z.Kredit + z.Ostalo)");
    posao.stavke << placanje(1, "UkupanIznos1", "z.Ukupno", "true");
    if (!istiKonto)
        posao.stavke << placanje(2, "UkupanIznos2", "z.Ukupno", "true");
    // A sale with nothing entered under the five kinds of payment counts as paid in cash: a total
    // of 50.00 with all five at 0 gives a cash item of 50.00. With 50.00 under cards the sum is no
    // longer 0, so there is no cash item and the card item takes it.
    posao.stavke << placanje(3, "Gotovina", "CASE WHEN " + petSuma + " = 0 THEN z.Ukupno ELSE z.Gotovina END",
                             petSuma + " = 0 OR z.Gotovina <> 0");
    // Left out together with the second total when the three slots share an account.
    if (!istiKonto)
        posao.stavke << placanje(4, "Cekovi", "z.Cekovi", "z.Cekovi <> 0");
    posao.stavke << placanje(5, "Kartice", "z.Kartice", "z.Kartice <> 0");
    posao.stavke << placanje(6, "Kredit", "z.Kredit", "z.Kredit <> 0");
    posao.stavke << placanje(7, "Ostalo", "z.Ostalo", "z.Ostalo <> 0");
    std::vector<Korak> koraci;
    // The payments hold the places 1 to 7, so the revenue can start at 10 with the same layout as
    // for invoices.
    KoraciPrihoda(koraci, 10, 'P', p, "Proizvodi");
    KoraciPrihoda(koraci, 30, 'O', p, "Ostalo");
    KoraciPDVa(koraci, 100, 'P', p, "Proizvodi");
    KoraciPDVa(koraci, 120, 'O', p, "Ostalo");
    posao.stavke << StavkeKoraka(koraci);

    Zbrojevi zb;
    auto Suma = [&zb](const QString& stupac, const QString& uvjet, bool zaokruzi) {
        return zb.Suma(stupac, uvjet, zaokruzi);
    };
    // Both goods kinds are treated alike here: their return fee and their zero-rated gross. A line
    // without a purpose has no Op and is counted as if it were 1; lines with Op = 0 are left out
    // of this column.
    const QString np = Suma("Naknada", "s.Roba = 'P'", true) + " + " + Suma("Naknada", "s.Roba = 'O'", true) +
                       " + " + Suma("Bruto", "s.Roba = 'P' AND s.p = 0 AND ISNULL(s.Op, 1) = 1", true) +
                       " + " + Suma("Bruto", "s.Roba = 'O' AND s.p = 0 AND ISNULL(s.Op, 1) = 1", true);
    // Each sum is asked for twice, but zb answers the second request with the column of the first.
    // When both are 0 the field stays empty, as for invoices.
    const QString ppot = "CASE WHEN " + Suma("Porez", "s.Roba = 'P'", true) + " = 0 AND " +
                         Suma("Porez", "s.Roba = 'O'", true) + " = 0 THEN NULL ELSE " +
                         Suma("Porez", "s.Roba = 'P'", true) + " + " + Suma("Porez", "s.Roba = 'O'", true) +
                         " END";
    // Cash sales use no exemption columns, yet the book insert in Pokreni reads every one of them
    // from aut_ira, so they have to be there with 0.
    QStringList izuzeca;
    for (const auto& i : ledger::kIzuzecaIRA)
        izuzeca << "0 AS " + QString::fromLatin1(i[1]);
    const QString osnovice = OsnoviceKnjige(zb);
    // The book is always the one in the rules, since a cash sale takes none from a VAT calculation
    // kind. Columns without a value are given as typed NULLs, so that aut_ira has the same columns
    // and types as for invoices and one insert serves both.
    posao.knjiga
        << "CREATE TEMP TABLE aut_ira ON COMMIT DROP AS SELECT z.ID AS ZaglavljeID, " +
               L(p.Stupac("KnjizenjeGRKnjigaIRAID")) +
               " AS KnjigaID, z.DatumDokumenta, NULL::timestamp AS DatumIsporuke, z.Valuta AS DatumValute, "
               "z.Ukupno AS UkupanIznos, NULL::text AS eVrstaDokumenta, NULL::uuid AS eVrstaDokumentaID, "
               "z.BrojRacuna AS BrojIzlaznogRacuna, " +
               np + " AS NePodlijezeOporezivanju, " + ppot + " AS PorezNaPotrosnju, " + izuzeca.join(", ") +
               ", " + osnovice + " FROM aut_zag z" + zb.Spoj();
    // The answer counts the newly posted sales. Refused ones and their reasons remain in
    // rezultat_.
    return Pokreni(posao, ZaglavljeID, Poruke, OdDatuma, DoDatuma);
}

} // namespace ledger::automatsko
