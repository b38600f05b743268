/*
 * Splits a total into instalment amounts, builds the dated plan and stores it as rows under a
 * header. The steps share no state: IzracunajIznoseRata and AzurirajIznoseRata work on a copy of
 * the amounts, PlanRata takes a count, a rate and a last amount, and ZapisiPlan alone touches the
 * database. An even split leaves the rounding difference in the last instalment, so that the parts
 * add up to the total.
 */
#include "ledger/planovi/Rate.h"

#include "funkcije/PlaceDatumi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace ledger::planovi {

namespace {

rtl::Currency r2(rtl::Currency x) {
    return shell::ZaokruziNa(2, x);
}

// Multiplies the raw integer behind the amount, so the product needs no rounding; n is widened to
// 64 bits before the multiplication.
rtl::Currency puta(int n, rtl::Currency x) {
    return rtl::Currency::fromRaw(static_cast<int64_t>(n) * x.raw());
}

} // namespace

IznosiRata IzracunajIznoseRata(const QString& kolona, IznosiRata u) {
    const rtl::Currency nula;
    if (u.UkupanIznos == nula || u.BrojRata == 0)
        return u;
    const int n = u.BrojRata;
    if (kolona == QStringLiteral("UkupanIznos") || kolona == QStringLiteral("BrojRata")) {
        // 100.00 in 3 instalments gives a rate of 33.33 and a last one of 100.00 - 66.66 = 33.34.
        u.IznosRate = r2(u.UkupanIznos / rtl::Currency::fromInt(n));
        u.IznosZadnjeRate = r2(u.UkupanIznos - puta(n - 1, u.IznosRate));
    } else if (kolona == QStringLiteral("IznosRate") && u.IznosRate != nula) {
        u.IznosZadnjeRate = r2(u.UkupanIznos - puta(n - 1, u.IznosRate));
    } else if (kolona == QStringLiteral("IznosZadnjeRate") && u.IznosZadnjeRate != nula) {
        // A single instalment has no others to share the rest, and n - 1 would be a zero divisor
        // below.
        if (n < 2)
            u.IznosRate = u.IznosZadnjeRate;
        else {
            // The rounded rate may not fit the typed last amount, so that is worked out again:
            // 100.00 in 4 with 20.00 typed gives 80.00 / 3 = 26.67, and the last becomes 100.00 -
            // 80.01 = 19.99.
            u.IznosRate = r2((u.UkupanIznos - u.IznosZadnjeRate) / rtl::Currency::fromInt(n - 1));
            u.IznosZadnjeRate = r2(u.UkupanIznos - puta(n - 1, u.IznosRate));
        }
    }
    return u;
}

IznosiRata AzurirajIznoseRata(const QString& kolona, IznosiRata u) {
    IznosiRata r = IzracunajIznoseRata(kolona, u);
    if (r.IznosZadnjeRate > r.UkupanIznos)
        r = IzracunajIznoseRata(QStringLiteral("BrojRata"), r);
    // Ends at one instalment at the latest. A total of 100.00 in 3 with a typed rate of 60.00
    // leaves -20.00 for the last, so it becomes 2 of 50.00; 0.06 in 10 goes down to 6 of 0.01.
    while (r.IznosZadnjeRate <= rtl::Currency() && r.BrojRata > 1) {
        --r.BrojRata;
        r = IzracunajIznoseRata(QStringLiteral("BrojRata"), r);
    }
    return r;
}

std::vector<Rata> PlanRata(int n, const QDate& pocetak, int mjeseci, int danaValute, rtl::Currency rata,
                           rtl::Currency zadnja) {
    std::vector<Rata> plan;
    QDate datum = pocetak;
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            datum = funkcije::DodajRazdobljeDatumu(0, mjeseci, 0, datum, false);
        Rata r;
        r.Broj = i;
        r.Datum = datum;
        // Counted from this instalment's own date and kept apart from datum, so the days of the
        // due date don't add up over the plan.
        r.DatumValute = funkcije::DodajRazdobljeDatumu(danaValute, 0, 0, datum, false);
        r.Iznos = i < n ? rata : zadnja;
        r.Opis = QString::number(i) + QStringLiteral("-") + QString::number(datum.year());
        plan.push_back(r);
    }
    return plan;
}

int ZapisiPlan(ado::TADOConnection& conn, const QString& tablica, const QString& zaglavljeID,
               const std::vector<Rata>& plan) {
    // The table name is joined into the SQL text, as a name can't be bound as a parameter, so only
    // these two are let through.
    if (tablica != QStringLiteral("MjestaTroskaStavke") &&
        tablica != QStringLiteral("FinancijskoKreditiStavke"))
        throw std::invalid_argument("ZapisiPlan: not an instalment table");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT count(*) FROM ") + tablica +
                  QStringLiteral(" WHERE ZaglavljeID = CAST(:z AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("z")).SetValue(zaglavljeID);
    q.Open();
    if (q.Fields(0).AsInteger() > 0 || plan.empty())
        return 0;
    q.Close();
    // The plan as arrays, unnested into the rows in one statement.
    QStringList rate, datumi, valute, iznosi, opisi;
    for (const Rata& r : plan) {
        rate << QString::number(r.Broj);
        datumi << r.Datum.toString(Qt::ISODate);
        valute << r.DatumValute.toString(Qt::ISODate);
        iznosi << r.Iznos.toSqlString();
        opisi << r.Opis;
    }
    ado::TADOQuery u;
    u.SetConnection(&conn);
    u.SQL.SetText(
        QStringLiteral("INSERT INTO ") + tablica +
        QStringLiteral(
            " (ZaglavljeID, Rata, Datum, DatumValute, Iznos, Opis) SELECT CAST(:z AS uuid), r, d, v, "
            "i, o FROM unnest(CAST(:r AS integer[]), CAST(:d AS timestamp[]), CAST(:v AS "
            "timestamp[]), CAST(:i AS numeric[]), CAST(:o AS text[])) AS t(r, d, v, i, o)"));
    // Builds a PostgreSQL array literal with each element quoted. Backslashes are doubled before
    // the quotes are escaped, otherwise the ones added for the quotes would be doubled too: a"b
    // becomes {"a\"b"}.
    auto niz = [](const QStringList& l) {
        QStringList e;
        for (QString s : l)
            e << QStringLiteral("\"") +
                     s.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
                         .replace(QStringLiteral("\""), QStringLiteral("\\\"")) +
                     QStringLiteral("\"");
        return QStringLiteral("{") + e.join(QLatin1Char(',')) + QStringLiteral("}");
    };
    u.Parameters.ParamByName(QStringLiteral("z")).SetValue(zaglavljeID);
    u.Parameters.ParamByName(QStringLiteral("r")).SetValue(niz(rate));
    u.Parameters.ParamByName(QStringLiteral("d")).SetValue(niz(datumi));
    u.Parameters.ParamByName(QStringLiteral("v")).SetValue(niz(valute));
    u.Parameters.ParamByName(QStringLiteral("i")).SetValue(niz(iznosi));
    u.Parameters.ParamByName(QStringLiteral("o")).SetValue(niz(opisi));
    u.ExecSQL();
    return static_cast<int>(plan.size());
}

} // namespace ledger::planovi
