/*
 * Fills a statement in the 2017 layout from the ledger. One query in the constructor of
 * KnjigeZaObrazac loads the amounts of two years into a map; VrijednostPozicije then picks the
 * figure that suits a position, and PopuniIzKnjiga writes both columns, adds the last position
 * from payroll and has the sums computed at the end. NeprenesenRezultat stands apart and explains
 * in words a result that was not carried to capital.
 */
#include "ledger/gfipod/Punjenje.h"

#include "ledger/gfipod/ZaposleniIzPlaca.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <cmath>

namespace ledger::gfipod {

namespace {

// The contribution of an account's items by its method flags, the first matching rule
// winning; d and p are the sums of its debit and credit amounts.
QString doprinos(const QString& k, const QString& d, const QString& p) {
    return DoprinosPoNacinu(k, {}, d, p);
}

// The investment amount: the debit-side rules only.
QString investicija(const QString& k, const QString& d, const QString& p) {
    const QString dug = "coalesce(" + k + ".KontoDugovni, 0) = 1";
    const QString pot = "coalesce(" + k + ".KontoPotrazni, 0) = 1";
    const QString sal = "coalesce(" + k + ".KontoSaldo, 0) = 1";
    // With d = 500 and p = 120, a debit account gives 500, a debit account with the balance flag
    // 380, and an account with only the credit flag 0, with or without the balance flag.
    return "CASE WHEN " + dug + " AND NOT " + sal + " THEN " + d + " WHEN " + pot + " AND NOT " + sal +
           " THEN 0 WHEN " + dug + " AND " + sal + " THEN " + d + " - " + p + " ELSE 0 END";
}

// Filling and lookup both build their key here, for example "aopoznakagfipodbil|007|2017". The
// column's letter case does not matter, but the code must match exactly: an account coded "7" is
// not found under "007".
QString kljuc(const QString& stupac, const QString& oznaka, int godina) {
    return stupac.toLower() + '|' + oznaka + '|' + QString::number(godina);
}

} // namespace

// With d = 500 and p = 120 the result is 500 for debit, 120 for credit, 380 for debit with
// balance, -380 for credit with balance and 0 without flags. The arguments are spliced in as SQL
// text, so they must be column expressions and not values.
QString DoprinosPoNacinu(const QString& k, const QString& sufiks, const QString& d, const QString& p) {
    // A null flag counts as not set. Without coalesce, NOT over a null would be null, the branch
    // would fail and a plain debit account would contribute 0.
    const QString dug = "coalesce(" + k + ".KontoDugovni" + sufiks + ", 0) = 1";
    const QString pot = "coalesce(" + k + ".KontoPotrazni" + sufiks + ", 0) = 1";
    const QString sal = "coalesce(" + k + ".KontoSaldo" + sufiks + ", 0) = 1";
    return "CASE WHEN " + dug + " AND NOT " + sal + " THEN " + d + " WHEN " + pot + " AND NOT " + sal +
           " THEN " + p + " WHEN " + dug + " AND " + sal + " THEN " + d + " - " + p + " WHEN " + pot +
           " AND " + sal + " THEN " + p + " - " + d + " ELSE 0 END";
}

std::optional<int> GodinaObrasca(const QString& tekst) {
    bool ok = false;
    const int g = tekst.trimmed().toInt(&ok);
    // An empty text, other characters or a short year such as "17" give no value; 2000 and 2099
    // are both accepted.
    if (!ok || g < 2000 || g > 2099)
        return std::nullopt;
    return g;
}

// All database work happens here; iznos() afterwards reads only the map, for the given year and
// the one before.
KnjigeZaObrazac::KnjigeZaObrazac(ado::TADOConnection& conn, const QString& ro, int godina) {
    // The items summed per account and year once, each account's contribution by its method;
    // then each page column groups the accounts by their code. The value adjustment of a code is
    // the contribution in the same year of every correction account linked to an account of that
    // code with items that year, each correction account counted once however many of the code's
    // accounts name it (0292 of both 0220 and 0221).
    const QString sql =
        "WITH s AS (SELECT z.Godina, st.KontoID, sum(coalesce(st.Dugovni, 0))::float8 AS d, "
        "sum(coalesce(st.Potrazni, 0))::float8 AS p, "
        "sum(CASE WHEN z.Datum > make_date(z.Godina, 1, 1) THEN coalesce(st.Dugovni, 0) ELSE 0 END)::float8 "
        "AS di, "
        "sum(CASE WHEN z.Datum > make_date(z.Godina, 1, 1) THEN coalesce(st.Potrazni, 0) ELSE 0 END)::float8 "
        "AS pi "
        "FROM FinancijskoZaglavlja z JOIN FinancijskoStavke st ON st.ZaglavljeID = z.ID "
        "WHERE z.RadnaOrganizacijaID = :RO AND z.Godina IN (:G1, :G2) GROUP BY z.Godina, st.KontoID), "
        "v AS (SELECT s.Godina, s.KontoID, k.AopOznakaGfiPodBil::text AS bil, "
        "k.AopOznakaGfiPodRdg::text AS rdg, k.AopOznakaGfiPodDop::text AS dop, " +
        doprinos("k", "s.d", "s.p") + " AS iznos, " + investicija("k", "s.di", "s.pi") +
        " AS inv FROM s JOIN KontniPlan k ON k.ID = s.KontoID) ";
    // One SELECT per page, with the same columns in the same order as UNION ALL requires. An
    // account coded for several pages counts in each. A correction account needs no code of its
    // own, because it is joined from v without a filter on codes; the LEFT JOIN keeps codes that
    // have no correction.
    QStringList dijelovi;
    for (const char* stupac : {"bil", "rdg", "dop"}) {
        const QString c = QString::fromLatin1(stupac);
        dijelovi
            << "SELECT '" + c +
                   "' AS stupac, g.oznaka, g.Godina, g.bruto, coalesce(i.ispravak, 0) AS ispravak, g.inv "
                   "FROM (SELECT " +
                   c + " AS oznaka, Godina, sum(iznos) AS bruto, sum(inv) AS inv FROM v WHERE coalesce(" + c +
                   ", '') <> '' GROUP BY " + c +
                   ", Godina) g LEFT JOIN (SELECT u.oznaka, u.Godina, sum(a.iznos) AS ispravak FROM "
                   "(SELECT DISTINCT v." +
                   c +
                   " AS oznaka, v.Godina, x.KontoIspravkaID FROM v JOIN KontniPlanKontaIspravka x ON "
                   "x.KontoID = v.KontoID WHERE coalesce(v." +
                   c +
                   ", '') <> '') u JOIN v a ON a.KontoID = u.KontoIspravkaID AND a.Godina = u.Godina "
                   "GROUP BY u.oznaka, u.Godina) i ON i.oznaka = g.oznaka AND i.Godina = g.Godina";
    }
    ado::TADOQuery q(nullptr, QStringLiteral("qGfiPodKnjige"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql + dijelovi.join(QStringLiteral(" UNION ALL ")));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("G1").SetValue(godina - 1);
    q.Parameters.ParamByName("G2").SetValue(godina);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString s = q.FieldByName("stupac").AsString();
        // Restores the full column name, so that the key equals the one built from
        // StupacMapiranja.
        const QString stupac = s == QLatin1String("bil")   ? QStringLiteral("AopOznakaGfiPodBil")
                               : s == QLatin1String("rdg") ? QStringLiteral("AopOznakaGfiPodRdg")
                                                           : QStringLiteral("AopOznakaGfiPodDop");
        iznosi_.insert(kljuc(stupac, q.FieldByName("oznaka").AsString(), q.FieldByName("Godina").AsInteger()),
                       {q.FieldByName("bruto").AsFloat(), q.FieldByName("ispravak").AsFloat(),
                        q.FieldByName("inv").AsFloat()});
    }
}

IznosIzKnjiga KnjigeZaObrazac::iznos(const QString& stupac, const QString& oznaka, int godina) const {
    // A code without items in that year gives a default-constructed IznosIzKnjiga, not an error.
    return iznosi_.value(kljuc(stupac, oznaka, godina));
}

QString VrijednostPozicije(const KnjigeZaObrazac& knjige, int n, int godina) {
    // These positions get an empty text: the sums are computed later and 287 comes from payroll.
    if (JeZbroj(n) || (n >= 186 && n <= 217) || n == 278 || n == kBrojPozicija)
        return {};
    const IznosIzKnjiga i = knjige.iznos(StupacMapiranja(n), Oznaka(n), godina);
    // Net of the value adjustment: 1000 gross with a correction of 250 gives 750. Positions that
    // reach the last return keep the gross amount.
    if (n <= 66 || (n >= 218 && n <= 244))
        return OpciFormat(i.bruto - i.ispravak);
    // The investment figure counts only items dated after 1 January, so an opening balance booked
    // on that day stays out.
    if (n >= 279)
        return OpciFormat(i.investicija);
    return OpciFormat(i.bruto);
}

void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& ro, int godina, IznosiGfiPod& iznosi) {
    // Also clears the note numbers and typed amounts, before the books are read.
    iznosi.obrisi();
    const KnjigeZaObrazac knjige(conn, ro, godina);
    for (int n = 1; n < kBrojPozicija; ++n) {
        iznosi.a[size_t(n)] = VrijednostPozicije(knjige, n, godina - 1);
        iznosi.b[size_t(n)] = VrijednostPozicije(knjige, n, godina);
    }
    iznosi.a[kBrojPozicija] = OpciFormat(ProcitajPlace(conn, ro, godina - 1).neplaceni);
    iznosi.b[kBrojPozicija] = OpciFormat(ProcitajPlace(conn, ro, godina).neplaceni);
    // Must come last, since it reads the cells filled above. It also cuts the amounts to two
    // decimals and empties zeros.
    DajZbrojeve(iznosi);
}

QString NeprenesenRezultat(ado::TADOConnection& conn, const QString& ro, int godina) {
    // The income statement's classes (4 costs, 7 revenues and expenses, 8 the result) net to zero
    // once the result is in capital (9500 or 9510); what is left is the result not carried.
    ado::TADOQuery q(nullptr, QStringLiteral("qNeprenesenRezultat"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT k.Konto, k.Naziv, sum(coalesce(st.Dugovni, 0) - coalesce(st.Potrazni, 0))::numeric(19, 2) AS "
        "saldo FROM FinancijskoZaglavlja z JOIN FinancijskoStavke st ON st.ZaglavljeID = z.ID JOIN "
        "KontniPlan "
        "k ON k.ID = st.KontoID WHERE z.RadnaOrganizacijaID = :RO AND z.Godina = :G AND left(k.Konto, 1) IN "
        "('4', '7', '8') GROUP BY k.Konto, k.Naziv HAVING sum(coalesce(st.Dugovni, 0) - "
        "coalesce(st.Potrazni, 0))::numeric(19, 2) <> 0 ORDER BY k.Konto"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("G").SetValue(godina);
    q.Open();
    long double ukupno = 0;
    QString konta;
    for (q.First(); !q.Eof(); q.Next()) {
        const double saldo = q.FieldByName("saldo").AsFloat();
        ukupno += saldo;
        // The four texts go into one arg() call, which replaces the places in a single pass, so a
        // "%3" within an account name stays as it is.
        konta += QStringLiteral("\r\n- %1 %2: %3 %4")
                     .arg(q.FieldByName("Konto").AsString(), q.FieldByName("Naziv").AsString(),
                          shell::FormatirajIznos(std::abs(saldo), 2),
                          saldo > 0 ? QStringLiteral("duguje") : QStringLiteral("potražuje"));
    }
    // Absorbs the rounding residue of adding doubles. Balances that cancel out, +800 and -800,
    // also give no message.
    if (std::fabs(static_cast<double>(ukupno)) < 0.005)
        return {};
    // Balances are debit minus credit, so costs of 800 and revenues of 1000 leave -200, a profit.
    // konta is appended after arg() has run, so account names are not searched for places to fill.
    return QStringLiteral(
               "Rezultat poslovne %1. godine (%2 %3) nije prenesen u kapital. Saldo na kraju godine "
               "imaju konta:")
               .arg(godina)
               .arg(ukupno < 0 ? QStringLiteral("dobit") : QStringLiteral("gubitak"),
                    shell::FormatirajIznos(std::fabs(static_cast<double>(ukupno)), 2)) +
           konta +
           QStringLiteral("\r\n\r\nDok se dobit ne proknjiži na konto 9500 ili gubitak na konto 9510, aktiva "
                          "(AOP 065) i pasiva (AOP 123) ne mogu biti jednake.");
}

} // namespace ledger::gfipod
