/*
 * Works out the annual reconciliation of income tax and surtax for one payroll run, stores it in
 * the run's headers, takes it back again, or lists the employees who stand in its way. One SELECT,
 * built by UpitDjelatnika, serves the three jobs; the action word passed to it decides whether the
 * eligibility conditions are added. Obracunaj reads the year's tax scale, the eligible headers,
 * the year's sums and the annual allowance, works out each correction in memory and then writes in
 * a single transaction. Ponisti clears the same columns in its own transaction, while Provjeri
 * just reads and returns text. The SQL is PostgreSQL's, and the column aliases are the link
 * between the queries and the code that reads them.
 */
#include "payroll/izvjestaji/GodisnjiObracun.h"

#include "funkcije/DopusteniPut.h"
#include "funkcije/PlaceDatumi.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QHash>
#include <cmath>
#include <functional>
#include <utility>

namespace payroll::izvjestaji {

namespace {

const QString kKrajRetka = QStringLiteral("\r\n");

// Tax is rounded to the cent after each step of the calculation, not once at the end, so changing
// the order of the steps can change the result by a cent.
double ZaokruziCent(double v) {
    return static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(v)));
}

// Gives a typed literal such as DATE '2024-01-01'. The type matters: in PostgreSQL the difference
// of two dates is a whole number of days, which the employment window relies on.
QString DatumSql(const QDate& d) {
    return "DATE " + rtl::QuotedStr(d.toString(Qt::ISODate));
}

// The dates of a tax year: the employment window (1 December of the year before to 30 November),
// the allowance window (1 January to 1 December) and the year of payment.
struct Datumi {
    // For 2024 the employment window runs from 2023-12-01 to 2024-11-30, both days included, which
    // is 366 days. The first day of the next year is an exclusive upper bound, so a payment
    // stamped with a time on 31 December still belongs to the year.
    explicit Datumi(int y)
        : radOd(DatumSql(QDate(y - 1, 12, 1))), radDo(DatumSql(QDate(y, 11, 30))),
          sijecanj(DatumSql(QDate(y, 1, 1))), prosinac(DatumSql(QDate(y, 12, 1))),
          sljedeca(DatumSql(QDate(y + 1, 1, 1))) {}
    // Finished SQL literals, quotes included, ready to be joined into a statement as they are.
    QString radOd, radDo, sijecanj, prosinac, sljedeca;
};

// The annual columns of a payroll header, which a pass of the reconciliation writes.
const char* const kStupciGodisnjegObracuna =
    "GodisnjiNetoUkupno, GodisnjaSumaIskoristenoOslobodjenjeIznos, GodisnjaSumaPoreznaOsnovicaIznos, "
    "GodisnjaSumaPorezIznos, GodisnjaSumaPrirezIznos, GodisnjaObvezaIskoristenoOslobodjenjeIznos, "
    "GodisnjaObvezaPoreznaOsnovicaIznos, GodisnjaObvezaPorezIznos, GodisnjaObvezaPrirezIznos, "
    "GodisnjaKorekcijaPoreznaOsnovicaIznos, GodisnjaKorekcijaPorezIznos, GodisnjaKorekcijaPrirezIznos, "
    "GodisnjaPoreznaPrijava";

// The statement that empties those columns, to be given its condition.
QString BrisanjeGodisnjihStupaca() {
    // The list of columns is cut at a comma followed by one space, so the constant has to keep
    // exactly that separator. The same constant also goes whole into num_nonnulls, which ties the
    // clearing and its condition to one set of columns.
    QStringList s;
    for (const QString& c : QString::fromLatin1(kStupciGodisnjegObracuna).split(QStringLiteral(", ")))
        s << c + QStringLiteral(" = NULL");
    // There is no WHERE here: a caller that forgot to append one would empty the annual columns of
    // every header in the table.
    return "UPDATE PlacaZaglavlja SET " + s.join(QStringLiteral(", "));
}

QString PoljeTekst(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsString();
}
double PoljeBroj(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsFloat();
}

// The year's sums of one employee and his annual allowance.
struct Sume {
    // In order: net total, used allowance, tax base, tax and surtax, summed over the employee's
    // headers paid in the year. The values are filled in by position, so the order of the fields
    // must follow the order in which Obracunaj reads them.
    double I = 0, A0 = 0, B0 = 0, T0 = 0, P0 = 0;
};
// Filled in by position as well. A default object counts as not read, so an employee who is absent
// from the allowance query is refused instead of being reckoned with an allowance of zero.
struct Oslobodjenje {
    // The sum of the twelve monthly allowances, each rounded to the cent.
    double A = 0;
    bool procitano = false;
    double mladi = 0; // the young workers' relief share of the year (%), the months' average
};

} // namespace

// Finds the bracket that holds the base, taxes each full bracket below it at that bracket's rate
// and the remainder at its own. With limits 1000 and 2000, rates 20 and 30 and a base of 1500, the
// result is 200, 150 and three zeros. A base equal to a limit stays in the lower bracket, and a
// base at or below zero falls in the first. If no bracket holds the base, the result is five
// zeros.
std::array<double, 5> PorezPoStopama(double b, const GodisnjaLjestvica& l) {
    std::array<double, 5> t{};
    const auto& s = l.stope;
    const auto& g = l.granice;
    // Limit 0 is the floor of the first bracket; limit k is stored at index k - 1.
    const auto granica = [&](int k) { return k == 0 ? 0.0 : g[static_cast<size_t>(k - 1)]; };
    // A bracket whose own limit is zero counts as not in use. For the fifth bracket the limit is
    // just such a switch: its value is never compared with the base, because the bracket is open
    // at the top.
    for (int k = 1; k <= 5; ++k) {
        const double gk = granica(k), gp = granica(k - 1);
        bool drzi = false;
        if (k == 1)
            drzi = b <= gk && gk > 0;
        else if (k < 5)
            drzi = gp < b && b <= gk && gk > 0;
        else
            drzi = b > granica(4) && gk > 0;
        if (!drzi)
            continue;
        // The loop does not stop at the first match, so the array is emptied before each fill.
        // Should the limits not ascend and two brackets match, the later one replaces the earlier
        // instead of mixing with it.
        t = {};
        for (int j = 1; j < k; ++j)
            t[static_cast<size_t>(j - 1)] =
                ZaokruziCent((granica(j) - granica(j - 1)) * s[static_cast<size_t>(j - 1)] / 100);
        // Only the part of the base above the lower limit is taxed at this bracket's rate.
        t[static_cast<size_t>(k - 1)] = ZaokruziCent((b - gp) * s[static_cast<size_t>(k - 1)] / 100);
    }
    return t;
}

// The scale is taken by value, so one municipality's rates do not leak into the next employee's
// calculation.
GodisnjaLjestvica LjestvicaOpcine(GodisnjaLjestvica l, int godina, double prvaStopa, double drugaStopa) {
    // A first rate of zero means that no rate was found for the municipality, and the year's
    // general scale stays. Only the first rate is tested; the second is taken over together with
    // it. The limits and the three higher rates are left as they are.
    if (godina > 2023 && prvaStopa != 0) {
        l.stope[0] = prvaStopa;
        l.stope[1] = drugaStopa;
    }
    return l;
}

GodisnjiObracun::GodisnjiObracun(ado::TADOConnection& conn, QString vrstaDohotkaID)
    : conn_(conn), vrsta_(std::move(vrstaDohotkaID)) {}

// Returns false and leaves the scale untouched when the year has no row. If a year has several
// rows, the one with the lowest ID is used.
bool GodisnjiObracun::Ljestvica(int godina, GodisnjaLjestvica& l) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qPlacaPoreziGodisnjeStope"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(PrvaPoreznaStopa, 0)::float8 AS Stopa1, coalesce(DrugaPoreznaStopa, 0)::float8 AS "
        "Stopa2, "
        "coalesce(TrecaPoreznaStopa, 0)::float8 AS Stopa3, coalesce(CetvrtaPoreznaStopa, 0)::float8 AS "
        "Stopa4, "
        "coalesce(PetaPoreznaStopa, 0)::float8 AS Stopa5, coalesce(PrvaPoreznaGranica, 0)::float8 AS "
        "Granica1, "
        "coalesce(DrugaPoreznaGranica, 0)::float8 AS Granica2, coalesce(TrecaPoreznaGranica, 0)::float8 AS "
        "Granica3, coalesce(CetvrtaPoreznaGranica, 0)::float8 AS Granica4, coalesce(PetaPoreznaGranica, "
        "0)::float8 AS Granica5 FROM PlacaPoreziGodisnjeStope WHERE ZaGodinu = " +
        QString::number(godina) + " ORDER BY ID LIMIT 1");
    q.Open();
    if (q.Eof())
        return false;
    for (int k = 0; k < 5; ++k) {
        // The field names are put together from the loop counter, so the aliases Stopa1 to Stopa5
        // and Granica1 to Granica5 in the SELECT must keep this form.
        l.stope[static_cast<size_t>(k)] = q.FieldByName(QStringLiteral("Stopa%1").arg(k + 1)).AsFloat();
        l.granice[static_cast<size_t>(k)] = q.FieldByName(QStringLiteral("Granica%1").arg(k + 1)).AsFloat();
    }
    return true;
}

// Builds one SELECT over the run's headers. The allowance row valid on 1 January is an inner join,
// so a header without one drops out for every action; residence, municipal rates and the three
// helper sets are outer joins and leave NULLs. Residence is taken on the payment day, the
// municipal rates as in force on 1 January. Nedostaje names the missing master data and is an
// empty string when nothing is missing, because concat_ws skips NULLs.
QString GodisnjiObracun::UpitDjelatnika(const QString& obracunID, const QString& akcija, int y, bool orderIme,
                                        bool razliciteStopePrireza) const {
    const Datumi d(y);
    const QString run = Kljuc(obracunID);
    // The year's runs are chosen by payment date and by kind of income, not by the month they pay
    // for. Obracunaj builds the same condition for its sums, and the two must stay alike, or the
    // checks would look at other headers than the sums do.
    const QString godina = "P.VrstaDohotkaID = " + Kljuc(vrsta_) + " AND P.DatumIsplate >= " + d.sijecanj +
                           " AND P.DatumIsplate < " + d.sljedeca;
    // Length of the employment window in days, both ends counted. Assignment days minus this
    // length give uk: for 2024, someone employed from 1 March without an end has 275 - 366 = -91,
    // a gap. Overlapping assignments can raise it above zero.
    const QString prozor = "(" + d.radDo + " - " + d.radOd + " + 1)";
    // In god, the lowest surtax rate minus the highest is zero when the rate never changed and
    // negative otherwise. OpcinaUk1 counts the year's headers that have a municipality and
    // OpcinaUk2 those that share this header's; 12 and 9 mean that three were paid to another one.
    // In osl the lowest and highest reductions are cut to whole percents, so 20.2 and 20.9 count
    // as equal.
    QString sql =
        // The employee's headers in the year's runs: the surtax rates and the municipalities.
        "WITH god AS (SELECT Z.ID AS ZID, min(coalesce(H.PrirezPostotak, 0)) - "
        "max(coalesce(H.PrirezPostotak, "
        "0)) AS RazlikaPrirezPostotak, count(H.OpcinaID) AS OpcinaUk1, count(*) FILTER (WHERE H.OpcinaID = "
        "Z.OpcinaID) AS OpcinaUk2 FROM PlacaZaglavlja Z JOIN PlacaZaglavlja H ON H.DjelatnikID = "
        "Z.DjelatnikID "
        "JOIN PlacaObracunParametri P ON P.ID = H.ObracunID WHERE Z.ObracunID = " +
        run + " AND " + godina +
        " GROUP BY Z.ID), "
        // The days of the job assignments inside the employment window.
        "rad AS (SELECT Z.ID AS ZID, sum(least(coalesce(M.DoDatuma::date, " +
        d.radDo + "), " + d.radDo + ") - greatest(M.OdDatuma::date, " + d.radOd + ") + 1) - " + prozor +
        " AS uk FROM PlacaZaglavlja Z JOIN KadrovskaDjelatniciRadnaMjesta M ON M.DjelatnikID = "
        "Z.DjelatnikID AND M.OdDatuma::date <= " +
        d.radDo + " AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= " + d.radOd +
        ") WHERE Z.ObracunID = " + run +
        " GROUP BY Z.ID), "
        // The reductions of the allowance rows inside the allowance window.
        "osl AS (SELECT Z.ID AS ZID, trunc(min(coalesce(O.PostoUmanjenjaPorezaZaHRVI, 0))) AS HRVI1, "
        "trunc(max(coalesce(O.PostoUmanjenjaPorezaZaHRVI, 0))) AS HRVI2, "
        "trunc(min(coalesce(O.PostoUmanjenjaPorezaZaPPDS, 0))) AS PPDS1, "
        "trunc(max(coalesce(O.PostoUmanjenjaPorezaZaPPDS, 0))) AS PPDS2 FROM PlacaZaglavlja Z JOIN "
        "KadrovskaDjelatniciOslobodjenja O ON O.DjelatnikID = Z.DjelatnikID AND O.OdDatuma::date <= " +
        d.prosinac + " AND (O.DoDatuma IS NULL OR O.DoDatuma::date >= " + d.sijecanj +
        ") WHERE Z.ObracunID = " + run +
        " GROUP BY Z.ID) "
        "SELECT D.Prezime || ', ' || D.Ime AS Djelatnik, Z.ObracunID::text AS ObracunID, Z.ID::text AS "
        "ZaglavljeID, Z.DjelatnikID::text AS DjelatnikID, Z.OpcinaID::text AS OpcinaID, coalesce(HO.Naziv, "
        "'') "
        "AS OpcinaZaglavlja, coalesce(Z.PoreznaOsnovicaIznos, 0)::float8 AS PoreznaOsnovicaIznos, "
        "coalesce(Z.PorezIznos, 0)::float8 AS PorezIznos, coalesce(Z.IznosIsplataNaRuke, 0)::float8 AS "
        "IznosIsplataNaRuke, coalesce(O.PostoUmanjenjaPorezaZaHRVI, 0)::float8 AS "
        "PostoUmanjenjaPorezaZaHRVI, "
        "coalesce(O.PostoUmanjenjaPorezaZaPPDS, 0)::float8 AS PostoUmanjenjaPorezaZaPPDS, R.OpcinaID::text "
        "AS "
        "ID, coalesce(RO.Naziv, '') AS Opcina, S.ID::text AS OpcinaPorezID, coalesce(S.PrvaPoreznaStopa, "
        "0)::float8 AS PrvaPoreznaStopa, coalesce(S.DrugaPoreznaStopa, 0)::float8 AS DrugaPoreznaStopa, "
        "rad.uk, "
        "god.RazlikaPrirezPostotak, god.OpcinaUk1, god.OpcinaUk2, osl.HRVI1, osl.HRVI2, osl.PPDS1, "
        "osl.PPDS2, "
        "concat_ws(', ', CASE WHEN coalesce(btrim(D.OIB::text), '') = '' THEN 'OIB' END, CASE WHEN "
        "R.OpcinaID "
        "IS NULL THEN 'općina prebivališta' END, CASE WHEN NOT EXISTS (SELECT 1 FROM PlacaDjelatnikPorez X "
        "WHERE X.DjelatnikID = Z.DjelatnikID AND X.GrupaPorezaID IS NOT NULL AND X.VaziOdDatuma::date < " +
        d.sljedeca +
        ") THEN 'porezna grupa' END) AS Nedostaje "
        "FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID JOIN PlacaObracunParametri "
        "P ON "
        "P.ID = Z.ObracunID "
        "JOIN LATERAL (SELECT X.* FROM KadrovskaDjelatniciOslobodjenja X WHERE X.DjelatnikID = Z.DjelatnikID "
        "AND X.OdDatuma::date <= " +
        d.sijecanj + " AND (X.DoDatuma IS NULL OR X.DoDatuma::date >= " + d.sijecanj +
        ") ORDER BY X.OdDatuma DESC LIMIT 1) O ON true "
        "LEFT JOIN LATERAL (SELECT X.OpcinaID FROM KadrovskaDjelatniciPrebivalista X WHERE X.DjelatnikID = "
        "Z.DjelatnikID AND X.OdDatuma::date <= P.DatumIsplate::date AND (X.DoDatuma IS NULL OR "
        "X.DoDatuma::date >= P.DatumIsplate::date) ORDER BY X.OdDatuma DESC LIMIT 1) R ON true "
        "LEFT JOIN Opcine RO ON RO.ID = R.OpcinaID LEFT JOIN Opcine HO ON HO.ID = Z.OpcinaID "
        "LEFT JOIN LATERAL (SELECT X.ID, X.PrirezPostotak, X.PrvaPoreznaStopa, X.DrugaPoreznaStopa FROM "
        "OpcinePrirez X WHERE X.OpcinaID = R.OpcinaID AND X.VaziOdDatuma::date <= " +
        d.sijecanj +
        " ORDER BY X.VaziOdDatuma DESC LIMIT 1) S ON true "
        "LEFT JOIN god ON god.ZID = Z.ID LEFT JOIN rad ON rad.ZID = Z.ID LEFT JOIN osl ON osl.ZID = Z.ID "
        "WHERE "
        "Z.ObracunID = " +
        run;
    // Only this action narrows the list. Undoing and checking need the employees who fail the
    // conditions too.
    if (akcija == QLatin1String("upisi")) {
        // A NULL on either side makes a comparison fail in SQL, so an employee with no job
        // assignment inside the window, whose uk is NULL, is left out here as well.
        sql += " AND rad.uk >= 0 AND god.OpcinaUk1 = god.OpcinaUk2 AND osl.HRVI1 = osl.HRVI2 AND osl.PPDS1 = "
               "osl.PPDS2";
        // A surtax rate that changed during the year is the one obstacle the user's option can
        // lift.
        if (!razliciteStopePrireza)
            sql += QStringLiteral(" AND god.RazlikaPrirezPostotak = 0");
    }
    if (orderIme)
        sql += " ORDER BY D.Prezime, D.Ime";
    return sql;
}

// Reads the rows into plain records, so the query is finished before a caller starts its
// transaction. No error is caught here.
QList<DjelatnikGodisnjeg> GodisnjiObracun::Djelatnici(const QString& obracunID, const QString& akcija, int y,
                                                      bool orderIme, bool razliciteStopePrireza) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    Otvori(q, conn_, UpitDjelatnika(obracunID, akcija, y, orderIme, razliciteStopePrireza),
           {{QStringLiteral("-- qDjelatnici"), QStringLiteral("qDjelatnici.SQL.Text je u "
                                                              "Clipboardu...")}});
    QList<DjelatnikGodisnjeg> l;
    for (; !q.Eof(); q.Next()) {
        DjelatnikGodisnjeg r;
        r.zaglavljeID = PoljeTekst(q, "ZaglavljeID");
        r.djelatnikID = PoljeTekst(q, "DjelatnikID");
        r.djelatnik = PoljeTekst(q, "Djelatnik");
        // This is the municipality stored on the header, which later selects the surtax
        // coefficient. The two municipal tax rates below come from the municipality of residence
        // on the payment day.
        r.opcinaID = PoljeTekst(q, "OpcinaID");
        r.opcina = PoljeTekst(q, "OpcinaZaglavlja");
        r.poreznaOsnovica = PoljeBroj(q, "PoreznaOsnovicaIznos");
        r.porez = PoljeBroj(q, "PorezIznos");
        r.isplataNaRuke = PoljeBroj(q, "IznosIsplataNaRuke");
        r.postoHRVI = PoljeBroj(q, "PostoUmanjenjaPorezaZaHRVI");
        r.postoPPDS = PoljeBroj(q, "PostoUmanjenjaPorezaZaPPDS");
        r.prvaStopa = PoljeBroj(q, "PrvaPoreznaStopa");
        r.drugaStopa = PoljeBroj(q, "DrugaPoreznaStopa");
        r.nedostaje = PoljeTekst(q, "Nedostaje");
        l << r;
    }
    return l;
}

// A failure that stops the pass is reported in greska; employees passed over one by one are named
// in the other texts of the result. Obradjeno counts each employee looked at, korigirano just
// those whose correction goes into the update.
RezultatGodisnjegObracuna GodisnjiObracun::Obracunaj(const QString& obracunID, int y,
                                                     const OpcijeGodisnjegObracuna& o) {
    RezultatGodisnjegObracuna rez;
    GodisnjaLjestvica ljestvica;
    // Without the year's scale no tax can be worked out, so the pass ends before anything is read
    // for the employees or written.
    if (!Ljestvica(y, ljestvica)) {
        rez.greska = "Nisu ažurirane godišnje porezne stope za " + QString::number(y) + ". godinu." +
                     kKrajRetka + "[Plaće -> Matični podaci -> Djelatnici -> Godišnje porezne stope]";
        return rez;
    }
    QList<DjelatnikGodisnjeg> lista;
    try {
        lista = Djelatnici(obracunID, QStringLiteral("upisi"), y, false, o.razliciteStopePrireza);
    } catch (const ado::EDatabaseError& e) {
        rez.greska = "Neuspio dohvat djelatnika iz izabranog obračuna koji ispunjavaju uvjete." + kKrajRetka +
                     kKrajRetka + e.message();
        return rez;
    }
    // Returning here leaves the run as it was, with the annual columns of an earlier pass still in
    // place.
    if (lista.isEmpty()) {
        rez.greska =
            QStringLiteral("Ne postoje djelatnici koji ispunjavaju uvjete za godišnji obračun plaće.");
        return rez;
    }
    const Datumi d(y);
    const QString run = Kljuc(obracunID);
    const QString godina = "P.VrstaDohotkaID = " + Kljuc(vrsta_) + " AND P.DatumIsplate >= " + d.sijecanj +
                           " AND P.DatumIsplate < " + d.sljedeca;
    // The maps are filled and read through GolKljuc, so that a key from one query matches the same
    // key from another.
    QHash<QString, Sume> sume;
    QHash<QString, Oslobodjenje> oslobodjenja;
    QHash<QString, QString> dupli;
    try {
        // The year's sums of every employee of the run, the run's own header included.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // The inner DISTINCT keeps the sums right when an employee has two headers in the run:
        // without it each of his headers of the year would be joined twice and counted twice.
        Otvori(q, conn_,
               "SELECT Z.DjelatnikID::text AS DjelatnikID, sum(coalesce(H.NetoUkupno, 0))::float8 AS I, "
               "sum(coalesce(H.IskoristenoOslobodjenjeIznos, 0))::float8 AS A0, "
               "sum(coalesce(H.PoreznaOsnovicaIznos, "
               "0))::float8 AS B0, sum(coalesce(H.PorezIznos, 0))::float8 AS T0, sum(coalesce(H.PrirezIznos, "
               "0))::float8 AS P0 FROM (SELECT DISTINCT DjelatnikID FROM PlacaZaglavlja WHERE ObracunID = " +
                   run +
                   ") Z JOIN PlacaZaglavlja H ON H.DjelatnikID = Z.DjelatnikID JOIN PlacaObracunParametri P "
                   "ON P.ID "
                   "= H.ObracunID WHERE " +
                   godina + " GROUP BY Z.DjelatnikID",
               {{QStringLiteral("-- qGodisnjaSuma"),
                 QStringLiteral("qGodisnjaSuma.SQL.Text je u Clipboardu...")}});
        for (; !q.Eof(); q.Next())
            sume.insert(GolKljuc(PoljeTekst(q, "DjelatnikID")),
                        {PoljeBroj(q, "I"), PoljeBroj(q, "A0"), PoljeBroj(q, "B0"), PoljeBroj(q, "T0"),
                         PoljeBroj(q, "P0")});
        // The annual allowance: for the first day of each month the allowance row of the day and the
        // tax parameters of the employee's tax group on the day (his tax group row of the latest date
        // on or before it, as the month's payroll takes it, so that a young worker moved to the next
        // age group keeps his year); more than one combination on a day, or none, leaves the
        // employee's year without a value. The young workers' relief share of the year is the
        // average of the months' shares of those tax parameters.
        const QString vd = Kljuc(vrsta_);
        ado::TADOQuery a;
        a.SetConnection(&conn_);
        // Broj counts the parameter rows found for a month: 0 when the allowance, the tax group or
        // its parameters are missing, 2 or more when periods overlap. The year is accepted only if
        // it is 1 in each of the twelve months. A month's amount is the personal factor times the
        // deduction plus the other factors times the base: factors 1 and 0.5 with both amounts at
        // 600 give 900, or 10800 for the year. Relief shares of 100 for six months and 50 for the
        // other six average 75.
        Otvori(
            a, conn_,
            "WITH e AS (SELECT DISTINCT DjelatnikID FROM PlacaZaglavlja WHERE ObracunID = " + run +
                "), m AS (SELECT g::date AS Dan FROM generate_series(" + d.sijecanj + ", " + d.prosinac +
                ", interval '1 month') g), "
                "dp AS (SELECT DISTINCT X.DjelatnikID, X.GrupaPorezaID, m.Dan FROM PlacaDjelatnikPorez X "
                "JOIN e ON e.DjelatnikID = X.DjelatnikID JOIN m ON X.VaziOdDatuma::date = (SELECT "
                "max(Y.VaziOdDatuma::date) FROM PlacaDjelatnikPorez Y WHERE Y.DjelatnikID = X.DjelatnikID "
                "AND Y.VrstaDohotkaID = " +
                vd + " AND Y.VaziOdDatuma::date <= m.Dan) WHERE X.VrstaDohotkaID = " + vd +
                "), "
                "pp AS (SELECT DISTINCT ON (T.GrupaPorezaID, m.Dan) T.GrupaPorezaID, m.Dan, "
                "T.NeoporeziviOsobniOdbitak, T.NeoporezivaOsnovica, T.PostoUmanjenjaPorezaZaMlade FROM "
                "PlacaPorezi T JOIN m ON "
                "T.VaziOdDatuma::date <= m.Dan WHERE T.VrstaDohotkaID = " +
                vd +
                " AND T.GrupaPorezaID IS NOT NULL ORDER BY T.GrupaPorezaID, m.Dan, T.VaziOdDatuma DESC), "
                "mj AS (SELECT e.DjelatnikID, m.Dan, count(pp.Dan) AS Broj, "
                "sum(round(coalesce(O.FaktorOsobni, "
                "0) * coalesce(pp.NeoporeziviOsobniOdbitak, 0) + (coalesce(O.FaktorObitelj, 0) + "
                "coalesce(O.FaktorDjeca, 0) + coalesce(O.FaktorInvalidnost, 0)) * "
                "coalesce(pp.NeoporezivaOsnovica, "
                "0), 2)) AS Iznos, sum(coalesce(pp.PostoUmanjenjaPorezaZaMlade, 0)) AS Mladi FROM e CROSS "
                "JOIN m LEFT JOIN KadrovskaDjelatniciOslobodjenja O ON "
                "O.DjelatnikID = e.DjelatnikID AND O.OdDatuma::date <= m.Dan AND (O.DoDatuma IS NULL OR "
                "O.DoDatuma::date >= m.Dan) LEFT JOIN dp ON dp.DjelatnikID = e.DjelatnikID AND dp.Dan = "
                "m.Dan "
                "AND O.ID IS NOT NULL LEFT JOIN pp ON pp.GrupaPorezaID = dp.GrupaPorezaID AND pp.Dan = m.Dan "
                "GROUP BY e.DjelatnikID, m.Dan) "
                "SELECT DjelatnikID::text AS DjelatnikID, bool_and(Broj = 1) AS Procitano, bool_or(Broj > 1) "
                "AS "
                "Dupli, sum(Iznos)::float8 AS ukOslobodjenje, (sum(Mladi) / 12)::float8 AS PostoMladi FROM "
                "mj GROUP BY DjelatnikID",
            {{QStringLiteral("-- qGodisnjeOslobodjenje"),
              QStringLiteral("qGodisnjeOslobodjenje.SQL.Text je u Clipboardu...")}});
        for (; !a.Eof(); a.Next()) {
            const QString k = GolKljuc(PoljeTekst(a, "DjelatnikID"));
            oslobodjenja.insert(k, {PoljeBroj(a, "ukOslobodjenje"), a.FieldByName("Procitano").AsBoolean(),
                                    PoljeBroj(a, "PostoMladi")});
            if (a.FieldByName("Dupli").AsBoolean())
                dupli.insert(k, {});
        }
    } catch (const ado::EDatabaseError& e) {
        // The queries cover the whole run at once, so a failure cannot be tied to one employee and
        // the message names the whole list.
        QStringList kljucevi;
        for (const DjelatnikGodisnjeg& r : lista)
            kljucevi << r.djelatnikID;
        rez.greska = "Neuspio dohvat godišnjih isplaćenih suma za djelatnika [" + kljucevi.join(", ") +
                     "] u " + QString::number(y) + ". godini." + kKrajRetka + kKrajRetka + e.message();
        return rez;
    }

    // The year's average surtax coefficient of each municipality, read once.
    QHash<QString, double> koeficijenti;
    // One VALUES tuple for each header to be corrected; nothing reaches the database until the
    // loop is over.
    QStringList vrijednosti;
    for (const DjelatnikGodisnjeg& r : lista) {
        ++rez.obradjeno;
        const QString k = GolKljuc(r.djelatnikID);
        // An employee missing from a map gets default values: sums of zero, and an allowance
        // marked as not read, which the test below refuses.
        const Sume s = sume.value(k);
        const Oslobodjenje osl = oslobodjenja.value(k);
        if (!r.nedostaje.isEmpty()) {
            // Without them the annual tax would be owed to no one or worked out on no group.
            rez.odbijeni += "Nisu upisani matični podaci (" + r.nedostaje + ") za djelatnika " + r.djelatnik +
                            "." + kKrajRetka;
            continue;
        }
        if (!osl.procitano) {
            // No correction is worked out from an allowance that was not read.
            rez.odbijeni += "Neuspio dohvat Iznosa oslobođenja * Neoporezive osnovice" + kKrajRetka +
                            "za svaki od 12 mjeseci za djelatnika " + r.djelatnik + "." + kKrajRetka +
                            kKrajRetka + "Mogući uzrok su preklapanje datuma ili dupli matični podaci " +
                            kKrajRetka + "u oslobođenjima djelatnika ili tablicama poreza." + kKrajRetka;
            continue;
        }
        const double A = osl.A;
        // The year's base is the net total less the full annual allowance, not less the allowance
        // used month by month. It goes below zero when the allowance exceeds the net total, and
        // the cases below allow for that.
        const double B = s.I - A;
        const GodisnjaLjestvica lj = LjestvicaOpcine(ljestvica, y, r.prvaStopa, r.drugaStopa);
        // The coefficient depends on the municipality and the year alone, so it is fetched once
        // for each municipality. A header without one gets 0 and thus no surtax.
        if (!koeficijenti.contains(r.opcinaID))
            koeficijenti.insert(r.opcinaID,
                                r.opcinaID.isEmpty()
                                    ? 0.0
                                    : funkcije::PlaceDajProsjecanKFCPrirezaZaOpcinu(
                                          conn_, r.opcinaID, false, QDate(y, 1, 1), QDate(y, 12, 31),
                                          o.decimaleKfcPrireza, o.prikaziUpite));
        const double K = koeficijenti.value(r.opcinaID);
        if (o.prikaziStopeIOpcine)
            rez.stope += "- " + r.djelatnik + " - " + " općina: " + r.opcina +
                         " porez: " + QString::number(r.prvaStopa) + "% " + QString::number(r.drugaStopa) +
                         "% " + QString::number(K) + "%" + kKrajRetka;
        double T = 0;
        const std::array<double, 5> poStopama = PorezPoStopama(B, lj);
        for (double t : poStopama)
            T += t;
        T = ZaokruziCent(T);
        // The young workers' relief: the year's share of the tax on the base up to the first limit,
        // at the first rate (the municipality's lower one), as each month's payroll forgave it.
        if (osl.mladi != 0 && poStopama[0] > 0)
            T -= ZaokruziCent(poStopama[0] * osl.mladi / 100);
        // The two reductions work one after the other, the second on what the first left. A tax of
        // 1000 with 20 and 50 percent becomes 800 and then 400, not the 300 that 70 percent would
        // give.
        if (r.postoHRVI != 0)
            T -= ZaokruziCent(T / 100 * r.postoHRVI);
        if (r.postoPPDS != 0)
            T -= ZaokruziCent(T / 100 * r.postoPPDS);
        T = ZaokruziCent(T);
        // Surtax is taken on the tax after all reliefs, so it has to come after the last rounding
        // of T.
        const double P = ZaokruziCent(T / 100 * K);
        double CB = 0, CT = 0;
        bool prijava = false;
        // The small tolerance keeps binary noise in sums of doubles from making two equal cent
        // amounts look different.
        if (T > s.T0 + 0.000001) {
            // More tax is owed than was withheld, and this run's net pay must cover it with its
            // surtax. With 100 to pay out, 90 of tax and 15 of surtax still due, the result is -5:
            // the employee is named for a tax return and gets no correction.
            if (r.isplataNaRuke - (T - s.T0) - (P - s.P0) < 0) {
                rez.prijava += "- " + r.djelatnik + kKrajRetka;
                continue;
            }
            // The two corrections have opposite signs. CB is what is taken off the base, CT what
            // is added to the tax: a base of 10000 that should be 9000 gives 1000, a tax of 2000
            // that should be 1800 gives -200. The limits further down depend on these signs.
            CB = s.B0 - B;
            CT = T - s.T0;
        } else if (s.T0 - T > r.porez + 0.000001) {
            // The refund is larger than the tax of this run. With the option set it is held to the
            // run's own tax and base: for a refund of 300 and a run's tax of 200, CT is -200, and
            // the employee is flagged and named for a tax return to claim the rest.
            if (o.korekcijaDoIznosa) {
                CB = r.poreznaOsnovica;
                CT = -r.porez;
                prijava = true;
                rez.prijava += "- " + r.djelatnik + kKrajRetka;
            } else if (B <= 0) {
                // With no taxable base left, the whole of the year's base and tax is returned.
                // Using the difference would take off more base than the year had, since B may be
                // negative.
                CB = s.B0;
                CT = -s.T0;
            } else {
                CB = s.B0 - B;
                CT = T - s.T0;
            }
        } else {
            // The refund fits within this run's tax, or there is nothing to correct, so the plain
            // differences are used.
            CB = s.B0 - B;
            CT = T - s.T0;
        }
        CT = ZaokruziCent(CT);
        CB = ZaokruziCent(CB);
        // Surtax follows the correction of the tax, not the difference P - P0, so a refund held to
        // the run's tax holds its surtax as well.
        double CP = ZaokruziCent(CT / 100 * K);
        // Only the tax decides whether a correction is too small. One equal to the minimum is
        // kept, and with a minimum of zero even a zero correction is stored. The test comes before
        // the limits below, which may still change the amount.
        if (std::abs(o.minIznosKorekcije) > std::abs(CT) + 0.000001)
            continue;
        ++rez.korigirano;
        // No year's sum may end below zero (the JOPPD rule), and a refund that would leave a cent or
        // two of tax for the year takes it too.
        if (CB > 0 && s.B0 - CB < -0.000001) {
            // The message has to be built before CB is overwritten, because it shows how far below
            // zero the sum would have ended. The tax and surtax limits follow the same order.
            rez.joppd +=
                "- " + r.djelatnik + " - godišnja razlika u por. osnovici: " + Iznos(s.B0 - CB) + kKrajRetka;
            CB = s.B0;
        }
        if (CT < 0 && s.T0 + CT < -0.000001) {
            rez.joppd +=
                "- " + r.djelatnik + " - godišnja razlika u iznosu poreza: " + Iznos(s.T0 + CT) + kKrajRetka;
            CT = -s.T0;
        }
        if (CP < 0 && s.P0 + CP < -0.000001) {
            rez.joppd +=
                "- " + r.djelatnik + " - godišnja razlika u iznosu prireza: " + Iznos(s.P0 + CP) + kKrajRetka;
            CP = -s.P0;
        }
        // With 200.00 of tax for the year and a correction of -199.99, one cent would remain, so
        // the correction becomes -200.00. This follows the limit above, which has already made
        // sure that the remainder is not negative.
        if (const double ost = ZaokruziCent(s.T0 + CT); CT < 0 && ost > 0 && ost < 0.02) {
            CT = ZaokruziCent(CT - ost);
            rez.cent +=
                "- " + r.djelatnik + " - godišnja razlika u iznosu poreza: " + Iznos(ost) + kKrajRetka;
        }
        if (const double ost = ZaokruziCent(s.P0 + CP); CP < 0 && ost > 0 && ost < 0.02) {
            CP = ZaokruziCent(CP - ost);
            rez.cent +=
                "- " + r.djelatnik + " - godišnja razlika u iznosu prireza: " + Iznos(ost) + kKrajRetka;
        }
        // Fixed notation with four decimals: the default format keeps six significant digits and
        // would write 1234567.89 as 1.23457e+06, losing the cents.
        const auto n = [](double v) { return QString::number(v, 'f', 4); };
        // The order of the values must match the column list of V in the UPDATE below; a swap
        // would go unnoticed, as they are plain numbers.
        vrijednosti << "(" + Kljuc(r.zaglavljeID) + ", " +
                           QStringList{n(s.I), n(s.A0), n(s.B0), n(s.T0), n(s.P0), n(A),
                                       n(B),   n(T),    n(P),    n(CB),   n(CT),   n(CP)}
                               .join(", ") +
                           ", " + (prijava ? QStringLiteral("1") : QStringLiteral("0")) + ")";
    }
    // Clearing, writing and marking the run succeed or fail together, so a failed pass leaves the
    // earlier figures in place.
    conn_.BeginTrans();
    try {
        // A pass stands for the whole run: what an earlier pass stored for an employee it does not
        // correct now (another minimum, another choice) is cleared with the rest.
        conn_.Execute(BrisanjeGodisnjihStupaca() + " WHERE ObracunID = " + run + " AND num_nonnulls(" +
                      QString::fromLatin1(kStupciGodisnjegObracuna) + ") > 0");
        // An empty VALUES list is not valid SQL. The clearing is still committed, but the run is
        // not marked as carrying the annual reconciliation.
        if (vrijednosti.isEmpty()) {
            conn_.CommitTrans();
            return rez;
        }
        // Rows are matched by header and by run, so a header belonging to another run is not
        // touched.
        conn_.Execute(
            "UPDATE PlacaZaglavlja Z SET GodisnjiNetoUkupno = V.I, GodisnjaSumaIskoristenoOslobodjenjeIznos "
            "= "
            "V.A0, GodisnjaSumaPoreznaOsnovicaIznos = V.B0, GodisnjaSumaPorezIznos = V.T0, "
            "GodisnjaSumaPrirezIznos = V.P0, GodisnjaObvezaIskoristenoOslobodjenjeIznos = V.A, "
            "GodisnjaObvezaPoreznaOsnovicaIznos = V.B, GodisnjaObvezaPorezIznos = V.T, "
            "GodisnjaObvezaPrirezIznos "
            "= V.P, GodisnjaKorekcijaPoreznaOsnovicaIznos = V.CB, GodisnjaKorekcijaPorezIznos = V.CT, "
            "GodisnjaKorekcijaPrirezIznos = V.CP, GodisnjaPoreznaPrijava = V.Prijava::kwbit FROM (VALUES " +
            vrijednosti.join(", ") +
            ") AS V(ID, I, A0, B0, T0, P0, A, B, T, P, CB, CT, CP, Prijava) WHERE Z.ID = V.ID AND "
            "Z.ObracunID = " +
            run);
        // A run whose JOPPD was filed and that was reopened for its correction stays open: its
        // correcting return closes it.
        conn_.Execute(
            "UPDATE PlacaObracunParametri SET GodisnjiObracunPlace = 1, PlacaObracunata = CASE WHEN "
            "PredanJOPPD THEN PlacaObracunata ELSE 1 END WHERE ID = " +
            run);
        conn_.CommitTrans();
    } catch (const ado::EDatabaseError& e) {
        // Nothing was stored, so the count of corrections goes back to zero. The number of
        // employees looked at and the texts gathered so far stay in the result.
        conn_.RollbackTrans();
        rez.korigirano = 0;
        rez.greska = e.message();
    }
    return rez;
}

// Uses the list without the eligibility conditions, so an employee who has stopped meeting them
// since the reconciliation still has his figures cleared.
bool GodisnjiObracun::Ponisti(const QString& obracunID, int y, QString& greska) {
    const QList<DjelatnikGodisnjeg> lista = Djelatnici(obracunID, QStringLiteral("ponisti"), y, false);
    if (lista.isEmpty()) {
        greska = QStringLiteral("Ne postoje djelatnici koji ispunjavaju uvjete.");
        return false;
    }
    QStringList kljucevi;
    for (const DjelatnikGodisnjeg& r : lista)
        kljucevi << Kljuc(r.zaglavljeID);
    // The run's marks and its headers' figures change together, so the run cannot be left marked
    // as reconciled with empty columns, or the reverse.
    conn_.BeginTrans();
    try {
        // The run first, reopened on the correction's path when its JOPPD was filed: its
        // employees' rows are held while it stays closed.
        funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::IspravakObracunaPlace, {obracunID});
        // Both marks are removed: the run no longer carries the annual reconciliation and no
        // longer counts as calculated.
        conn_.Execute("UPDATE PlacaObracunParametri SET GodisnjiObracunPlace = NULL, PlacaObracunata = NULL "
                      "WHERE ID = " +
                      Kljuc(obracunID));
        conn_.Execute(BrisanjeGodisnjihStupaca() + " WHERE ID IN (" + kljucevi.join(',') + ")");
        conn_.CommitTrans();
    } catch (const ado::EDatabaseError& e) {
        conn_.RollbackTrans();
        greska = e.message();
        return false;
    }
    return true;
}

// Writes nothing; it returns a text with one section for each chosen check. The text is empty when
// no check is chosen and no master data is missing.
QString GodisnjiObracun::Provjeri(const QString& obracunID, int y,
                                  const std::array<bool, 5>& provjere) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    Otvori(q, conn_, UpitDjelatnika(obracunID, QStringLiteral("provjeri"), y, false));
    struct Odjeljak {
        QString naslov;
        std::function<bool(ado::TADOQuery&)> uvjet;
    };
    // The helper sets are outer joins, so their columns are NULL for an employee who has no row in
    // them. Such an employee is not listed under the heading concerned.
    const auto nula = [](ado::TADOQuery& t, const char* ime) {
        return t.FieldByName(QString::fromLatin1(ime)).IsNull();
    };
    // The position of a section is the index of its flag in provjere, so the order must not change
    // on one side alone. The conditions are the reverse of those added for "upisi" in
    // UpitDjelatnika; a change to one belongs in the other too.
    const std::array<Odjeljak, 5> odjeljci{{
        {QStringLiteral("Prekid rada u firmi:"),
         [&](ado::TADOQuery& t) { return !nula(t, "uk") && t.FieldByName("uk").AsInteger() < 0; }},
        {QStringLiteral("Različit postotak prireza:"),
         [&](ado::TADOQuery& t) {
             // The value is the lowest rate minus the highest, so a change shows as a negative
             // number.
             return !nula(t, "RazlikaPrirezPostotak") &&
                    t.FieldByName("RazlikaPrirezPostotak").AsFloat() != 0;
         }},
        {QStringLiteral("Promjena općine za uplatu poreza:"),
         [&](ado::TADOQuery& t) {
             return !nula(t, "OpcinaUk1") &&
                    t.FieldByName("OpcinaUk1").AsInteger() != t.FieldByName("OpcinaUk2").AsInteger();
         }},
        {QStringLiteral("Različit postotak umanjenja poreza za HRVI:"),
         [&](ado::TADOQuery& t) {
             // The query has already cut both values to whole percents, so reading them as
             // integers loses nothing.
             return !nula(t, "HRVI1") &&
                    t.FieldByName("HRVI1").AsInteger() != t.FieldByName("HRVI2").AsInteger();
         }},
        {QStringLiteral("Različit  postotak umanjenja poreza za PPDS:"),
         [&](ado::TADOQuery& t) {
             return !nula(t, "PPDS1") &&
                    t.FieldByName("PPDS1").AsInteger() != t.FieldByName("PPDS2").AsInteger();
         }},
    }};
    QString tekst;
    // The employees the reconciliation refuses for their missing master data, named whichever
    // checks are chosen.
    QString nepotpuni;
    // One result set is walked again for each section. First is needed every time, because the
    // walk before it ended past the last row.
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldByName("Nedostaje").AsString().isEmpty())
            nepotpuni += "- " + q.FieldByName("Djelatnik").AsString() + " (" +
                         q.FieldByName("Nedostaje").AsString() + ")" + kKrajRetka;
    if (!nepotpuni.isEmpty())
        tekst += kKrajRetka +
                 QStringLiteral("Nepotpuni matični podaci (OIB, općina prebivališta, porezna grupa):") +
                 kKrajRetka + nepotpuni;
    for (size_t i = 0; i < odjeljci.size(); ++i) {
        if (!provjere[i])
            continue;
        tekst += kKrajRetka + odjeljci[i].naslov + kKrajRetka;
        bool ima = false;
        for (q.First(); !q.Eof(); q.Next())
            if (odjeljci[i].uvjet(q)) {
                tekst += "- " + q.FieldByName("Djelatnik").AsString() + kKrajRetka;
                ima = true;
            }
        // A chosen check that finds no one says so, which tells it apart from a check that was not
        // chosen.
        if (!ima)
            tekst += QStringLiteral("- nema djelatnika pod tim uvjetom.") + kKrajRetka;
    }
    return tekst;
}

} // namespace payroll::izvjestaji
