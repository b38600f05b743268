/*
 * Keeps the financial plans of two ledgers: it numbers, checks, copies, edits and prints them, and
 * compares them with the postings. Most statements name the general ledger's tables and are turned
 * to the chosen ledger by NaKnjigu. Saving a plan header spans several handlers: the insert
 * proposes a number, the handler before the post opens a transaction, locks the numbering and
 * validates, and the handler after the post commits or the error handler rolls back. Both reports
 * build one ordered query and then rely on their state being reset before the first row, carried
 * from row to row and closed after the last.
 */
#include "ledger/planovi/Planovi.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <stdexcept>

namespace ledger::planovi {

using izvjestaji::Html;
using izvjestaji::Iznos;
using izvjestaji::Novac;
using izvjestaji::Parametar;
using izvjestaji::Red;

namespace {

// A statement of the general ledger's plans over the ledger's own tables.
QString Tablice(const Knjiga& knjiga, const QString& sql) {
    return NaKnjigu(sql, knjiga);
}

} // namespace

// Takes the highest number of the entity plus one. An entity without plans gets 1, and gaps are
// not filled: with 1, 2 and 5 in use the result is 6. Two callers can read the same maximum, so
// the number is a mere proposal unless ZakljucajBrojevePlanova was called first in the same
// transaction.
int IduciBrojPlana(ado::TADOConnection& conn, const QString& ro, const Knjiga& knjiga) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(Tablice(
        knjiga,
        QStringLiteral(
            "SELECT COALESCE(MAX(Proracun), 0) + 1 FROM FinancijskoPlanZaglavlja WHERE RadnaOrganizacijaID "
            "= CAST(:ro AS uuid)")));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
    q.Open();
    return q.Fields(0).AsInteger();
}

// Serialises the numbering of one entity in one ledger. The key joins the ledger's prefix with the
// entity's ID in lower case, so the same ID written in either case gives the same lock, while the
// two ledgers do not wait for each other.
void ZakljucajBrojevePlanova(ado::TADOConnection& conn, const QString& ro, const Knjiga& knjiga) {
    // The caller must own a transaction that lasts until the number is written; without one the
    // lock would not cover the time between reading the number and storing it.
    if (!conn.InTransaction())
        throw std::logic_error("A plan number is taken inside a transaction");
    framework::Zakljucaj(conn, QString::fromLatin1(knjiga.prefiks) +
                                   QStringLiteral("PlanZaglavlja.Proracun|") + ro.toLower());
}

// Settles the number a header is saved with. A new plan that still carries the proposal gets a
// fresh one: if 7 was proposed and somebody else has saved 7 meanwhile, it becomes 8. A number the
// user typed, say 12, and the number of an existing plan are kept as they are, and ProvjeraPlana
// then decides whether they collide.
int BrojPlanaZaSpremanje(ado::TADOConnection& conn, const QString& ro, bool novi, int upisani, int predlozeni,
                         const Knjiga& knjiga) {
    // The lock comes before the maximum is read. In the opposite order another save could slip in
    // between and both would store the same number.
    ZakljucajBrojevePlanova(conn, ro, knjiga);
    return novi && upisani == predlozeni ? IduciBrojPlana(conn, ro, knjiga) : upisani;
}

// Returns the message of the first rule the header breaks, or an empty string when it may be
// saved. It writes nothing, so its duplicate test holds until the save only while the caller keeps
// the numbering lock.
QString ProvjeraPlana(ado::TADOConnection& conn, const ZaglavljePlana& z, const Knjiga& knjiga) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The year is part of the duplicate test, so number 3 may exist in both 2023 and 2024. A new
    // plan has an empty ID, which becomes NULL, and IS DISTINCT FROM is then true for every stored
    // row; an ordinary <> would give NULL and find no duplicates. An existing plan is left out of
    // its own count.
    q.SQL.SetText(Tablice(
        knjiga,
        QStringLiteral(
            "SELECT count(*) FROM FinancijskoPlanZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
            "Proracun = :broj AND Godina = :godina AND ID IS DISTINCT FROM CAST(NULLIF(:id, '') AS uuid)")));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(z.RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("broj")).SetValue(z.Proracun);
    q.Parameters.ParamByName(QStringLiteral("godina")).SetValue(z.Godina);
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(z.ID);
    q.Open();
    if (q.Fields(0).AsInteger() > 0)
        return QStringLiteral("Već postoji zaglavlje s tim brojem.");
    bool broj = false;
    const int godina = z.Godina.toInt(&broj);
    // Both tests are needed: the conversion alone would accept 24, and the length alone would
    // accept 20x4.
    if (z.Godina.size() != 4 || !broj)
        return QStringLiteral("Neispravan unos godine.");
    // Either date may be missing, and a plan of a single day passes because equal dates are
    // allowed.
    if (z.OdDatuma.isValid() && z.DoDatuma.isValid() && z.DoDatuma < z.OdDatuma)
        return QStringLiteral("Neispravan unos datuma.");
    // The year must touch the period, and a missing date leaves its side open. Year 2024 fits 1
    // July 2023 to 30 June 2024, but is refused for a period that begins in 2025 or ends in 2023.
    if ((z.OdDatuma.isValid() && godina < z.OdDatuma.year()) ||
        (z.DoDatuma.isValid() && godina > z.DoDatuma.year()))
        return QStringLiteral("Godina je izvan perioda.");
    return {};
}

// Copies a plan's items under a new header in a single statement and returns the new header's ID.
// The aggregate yields exactly one row even for an entity without plans, so z holds one header and
// the cross join repeats each source item once. PostgreSQL runs the insert in s to the end
// although the final SELECT reads only z. The copy takes the next number, the current year and the
// given period; the name is not carried over.
QString KopirajPlan(ado::TADOConnection& conn, const QString& planID, const QString& ro, const QDate& od,
                    const QDate& do_, const Knjiga& knjiga) {
    // The fund column exists in just one of the column sets, so it has to enter the insert list
    // and the select list together; filling one placeholder without the other would shift the
    // values against their columns.
    const QString fond = knjiga.fondovi ? QStringLiteral("FondID, ") : QString();
    conn.BeginTrans();
    try {
        // The number is computed inside the insert below, so the lock has to be held before that
        // statement starts.
        ZakljucajBrojevePlanova(conn, ro, knjiga);
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(Tablice(
            knjiga, QStringLiteral("WITH z AS (INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, "
                                   "Proracun, Godina, OdDatuma, DoDatuma) "
                                   "SELECT CAST(:ro AS uuid), COALESCE(MAX(Proracun), 0) + 1, :godina, "
                                   ":od, :do FROM FinancijskoPlanZaglavlja WHERE "
                                   "RadnaOrganizacijaID = CAST(:ro AS uuid) RETURNING ID), s AS (INSERT "
                                   "INTO FinancijskoPlanStavke (ZaglavljeID, "
                                   "%1KontoID, Opis, MjestoTroskaID, Iznos, Dugovni, Potrazni) SELECT z.ID, "
                                   "%2ps.KontoID, ps.Opis, ps.MjestoTroskaID, "
                                   "ps.Iznos, ps.Dugovni, ps.Potrazni FROM z CROSS JOIN "
                                   "FinancijskoPlanStavke ps WHERE ps.ZaglavljeID = CAST(:plan "
                                   "AS uuid)) SELECT ID FROM z")
                        .arg(fond, knjiga.fondovi ? QStringLiteral("ps.FondID, ") : QString())));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Parameters.ParamByName(QStringLiteral("godina"))
            .SetValue(QString::number(QDate::currentDate().year()));
        // An invalid date is bound as NULL, which leaves that end of the copied plan's period
        // open.
        q.Parameters.ParamByName(QStringLiteral("od"))
            .SetValue(od.isValid() ? QVariant(QDateTime(od, QTime())) : QVariant());
        q.Parameters.ParamByName(QStringLiteral("do"))
            .SetValue(do_.isValid() ? QVariant(QDateTime(do_, QTime())) : QVariant());
        q.Parameters.ParamByName(QStringLiteral("plan")).SetValue(planID);
        q.Open();
        // The new ID is taken while the result is still open, and handed back after the commit.
        const QString id = q.Fields(0).AsString();
        q.Close();
        conn.CommitTrans();
        return id;
    } catch (...) {
        // Undoes header and items together, ends the transaction opened above and leaves the
        // reporting to the caller.
        conn.RollbackTrans();
        throw;
    }
}

void IspisPlana::Parametri(const Filteri&) const {
    // The ledger is recognised by the address of its object, here and throughout the form. A
    // Knjiga must therefore be passed on by reference; a copy of the general ledger would be
    // treated as the non-profit one.
    Parametar(&knjiga_ == &Financijsko() ? QStringLiteral("Radna organizacija:")
                                         : QStringLiteral("Neprofitna organizacija:"),
              Html(organizacija_));
}

// Selects one plan by its key, with a row for each item. The cost centre is optional and therefore
// joined from the left, while the inner join to the items means that a plan without items gives no
// rows at all.
Upit IspisPlana::Sastavi(const Filteri&) const {
    Upit u;
    u.sql = QStringLiteral("SELECT z.ID, z.Proracun, z.Godina, k.Konto, k.Naziv AS \"Naziv konta\", m.Naziv "
                           "AS \"MjTroška\", s.Opis, "
                           "s.Dugovni, s.Potrazni FROM FinancijskoPlanZaglavlja z JOIN FinancijskoPlanStavke "
                           "s ON s.ZaglavljeID "
                           "= z.ID JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN MjestaTroska m ON m.ID = "
                           "s.MjestoTroskaID "
                           "WHERE z.ID = ") +
            u.kljuc(plan_) + QStringLiteral(" ORDER BY z.Proracun, k.Konto");
    // Applied to the finished text, so that the joins as well as the main table are turned to the
    // report's ledger.
    u.sql = NaKnjigu(u.sql, knjiga_);
    return u;
}

// Clears what an earlier run left behind; otherwise a second run would add to the old totals and,
// for the same plan, print no heading.
void IspisPlana::Pocetak(const Filteri&) {
    prethodni_.clear();
    dugovni_ = potrazni_ = rtl::Currency();
}

// Prints one item and adds it to the totals. The plan line and the column headings appear when the
// ID differs from the previous row's; the empty prethodni_ set by Pocetak makes that happen on the
// first row.
void IspisPlana::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString id = r.FieldByName(QStringLiteral("ID")).AsString();
    if (id != prethodni_) {
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr><tr><td colspan=\"8\" style=\"border-bottom: 1px solid "
                           "gray\">Godina: ") +
            Html(r.FieldByName(QStringLiteral("Godina")).AsString()) +
            QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; Proračun: ") +
            r.FieldByName(QStringLiteral("Proracun")).AsString() + QStringLiteral("&nbsp;</td></tr>"));
        QString glava = QStringLiteral("<tr>");
        for (const char* n : {"Konto", "Konto naziv", "Mjesto troška", "Opis", "Dugovni", "Potražni"})
            glava += QStringLiteral("<th class=\"cell\" style=\"text-align: ") +
                     (QString::fromUtf8(n) == QStringLiteral("Konto") ? QStringLiteral("center")
                                                                      : QStringLiteral("left")) +
                     QStringLiteral("; border-bottom: 1px solid gray; border-right: 1px solid gray\">") +
                     QString::fromUtf8(n) + QStringLiteral("</th>");
        Red(glava + QStringLiteral("</tr>"));
        prethodni_ = id;
        // The totals start again with each heading, so what Kraj prints belongs to the plan under
        // the last one.
        dugovni_ = potrazni_ = rtl::Currency();
    }
    const rtl::Currency d = Novac(r, QStringLiteral("Dugovni")), p = Novac(r, QStringLiteral("Potrazni"));
    dugovni_ += d;
    potrazni_ += p;
    // A zero is written out in the item rows, while the totals in Kraj leave its form to Iznos.
    auto iznos = [](rtl::Currency x) { return x == rtl::Currency() ? QStringLiteral(" 0,00 ") : Iznos(x); };
    Red(QStringLiteral("<tr><td class=\"cell\" style=\"text-align: center\">") +
        Html(r.FieldByName(QStringLiteral("Konto")).AsString()) + QStringLiteral("</td><td class=\"cell\">") +
        Html(r.FieldByName(QStringLiteral("Naziv konta")).AsString()) +
        QStringLiteral("</td><td class=\"cell\">") +
        Html(r.FieldByName(QStringLiteral("MjTroška")).AsString()) +
        QStringLiteral("</td><td class=\"cell\">") + Html(r.FieldByName(QStringLiteral("Opis")).AsString()) +
        QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") + iznos(d) +
        QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") + iznos(p) +
        QStringLiteral("</td></tr>"));
}

// The first line places the totals under the debit and credit columns by skipping four cells, the
// second skips five to put the balance under the credit. The balance is credit minus debit: 1000
// credit and 800 debit give 200, the reverse gives -200.
void IspisPlana::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td colspan=\"4\">&nbsp;</td><td class=\"sum\" style=\"text-align: right\">") +
        Iznos(dugovni_) + QStringLiteral("</td><td class=\"sum\" style=\"text-align: right\">") +
        Iznos(potrazni_) + QStringLiteral("</td></tr>"));
    Red(QStringLiteral(
            "<tr><td colspan=\"5\">&nbsp;</td><td class=\"sum\" style=\"text-align: right\">Saldo: ") +
        Iznos(potrazni_ - dugovni_) + QStringLiteral("</td></tr>"));
}

// Compares one account's plan with its balance. For a plan of 1000, a credit balance of 250, a
// plan of 364 days and a report of 91 days, the plan for the period is 1000 / 364 * 91 = 250, the
// percentage is 25 and 750 remains. It depends on its arguments alone, so it can be checked
// without a database.
IzvrsenjePlana IzracunajIzvrsenje(rtl::Currency plan, rtl::Currency saldoDugovni, rtl::Currency saldoPotrazni,
                                  qint64 danaPlana, qint64 danaPerioda, bool neprofitno) {
    IzvrsenjePlana r;
    const rtl::Currency nula;
    r.Plan = plan;
    // A positive credit balance has precedence and the debit balance is used otherwise.
    // AnalizaIzvrsenja's query leaves at most one of them above zero, so no amount is lost by the
    // choice.
    r.Saldo = saldoPotrazni > nula ? saldoPotrazni : saldoDugovni;
    // A plan without a known length, or whose two dates are equal, has no daily rate; the
    // condition also keeps the division away from zero.
    r.PeriodPlan = danaPlana > 0
                       ? rtl::Currency::fromDouble(plan.toDouble() / static_cast<double>(danaPlana) *
                                                   static_cast<double>(danaPerioda))
                       : nula;
    // Division needs a plan, and an account without a balance has nothing to measure, so the ratio
    // is taken when both are non-zero.
    if (plan != nula && r.Saldo != nula) {
        const double q = r.Saldo.toDouble() / plan.toDouble() * 100.0;
        const int cijeli = static_cast<int>(std::trunc(q));
        // The sign marks an exceeded plan. With a plan of 1000 and a balance of 1250 the ratio is
        // 125, the percentage becomes -125 and the remainder -250. The whole-number form cuts the
        // decimals off, so 33.9 gives 33.
        r.Postotak = plan >= r.Saldo ? cijeli : -cijeli;
        // The non-profit ledger's form keeps two decimals and rounds: 1 of 3 gives 33.33 where the
        // other form gives 33.
        r.PostotakNeprofitni = std::round((plan >= r.Saldo ? q : -q) * 100.0) / 100.0;
        r.Ostalo = plan - r.Saldo;
    } else if (plan != nula) {
        // Nothing has been posted, so the whole plan remains and the percentages keep their
        // initial values.
        r.Ostalo = plan;
    } else if (r.Saldo != nula && !neprofitno) {
        // Postings without a plan have no ratio, so the general ledger shows a fixed 200 and the
        // balance as a negative remainder. The non-profit ledger falls through and keeps the
        // initial values.
        r.Postotak = 200;
        r.Ostalo = -r.Saldo;
    }
    return r;
}

// Builds one row per account from two sums. Part b adds up the postings of the period, part p the
// planned amounts, and x joins them fully, so an account with only postings or only a plan still
// appears. The larger side of the turnover becomes the balance: 300 debit and 500 credit give a
// credit balance of 200 and a debit balance of 0. The rows have to be ordered by account, because
// Redak forms its groups by comparing neighbours.
Upit AnalizaIzvrsenja::Sastavi(const Filteri& f) const {
    Upit u;
    const QString ro = u.kljuc(f.RadnaOrganizacijaID);
    const QString plan = u.kljuc(plan_);
    // A document without a description has a NULL name. COALESCE turns that into a plain false;
    // otherwise neither the condition nor its negation would hold and its amounts would drop out
    // of both sums.
    const QString pst = QStringLiteral("(COALESCE(o.Naziv, '') = 'PST')");
    // The chosen plan stands for all headers of its entity with the same number, so several years
    // under one number are added together. Those headers must lie within the report's period; the
    // upper limit is the day after its end with a strict comparison, which keeps a time on the
    // last day inside. DanaPlana, in contrast, is the length of the chosen header alone and
    // repeats in each row.
    u.sql =
        QStringLiteral("WITH b AS (SELECT s.KontoID, SUM(s.Dugovni) FILTER (WHERE ") + pst +
        QStringLiteral(") AS PocetniDugovni, SUM(s.Potrazni) FILTER (WHERE ") + pst +
        QStringLiteral(") AS PocetnoPotrazni, SUM(s.Dugovni) FILTER (WHERE NOT ") + pst +
        QStringLiteral(") AS PrometDugovni, SUM(s.Potrazni) FILTER (WHERE NOT ") + pst +
        QStringLiteral(") AS PrometPotrazni FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON "
                       "s.ZaglavljeID = z.ID JOIN "
                       "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN "
                       "OpisiDokumenataKnjizenja o ON "
                       "o.ID = d.OpisDokumentaKnjizenjaID WHERE z.RadnaOrganizacijaID = ") +
        ro + izvjestaji::UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" GROUP BY s.KontoID), p AS (SELECT ps.KontoID, SUM(ps.Dugovni) AS FinDugovni, "
                       "SUM(ps.Potrazni) AS "
                       "FinPotrazni FROM FinancijskoPlanZaglavlja pz JOIN FinancijskoPlanStavke ps ON "
                       "ps.ZaglavljeID = pz.ID "
                       "JOIN FinancijskoPlanZaglavlja odabrani ON odabrani.ID = ") +
        plan +
        QStringLiteral(" AND odabrani.RadnaOrganizacijaID = pz.RadnaOrganizacijaID AND odabrani.Proracun = "
                       "pz.Proracun WHERE "
                       "pz.OdDatuma >= ") +
        u.datum(f.Od) + QStringLiteral(" AND pz.DoDatuma < ") + u.datum(f.Do.addDays(1)) +
        QStringLiteral(" GROUP BY ps.KontoID), x AS (SELECT COALESCE(b.KontoID, p.KontoID) AS KontoID, "
                       "COALESCE(b.PocetniDugovni, 0) + "
                       "COALESCE(b.PrometDugovni, 0) AS UD, COALESCE(b.PocetnoPotrazni, 0) + "
                       "COALESCE(b.PrometPotrazni, 0) AS UP, "
                       "COALESCE(p.FinDugovni, 0) AS "
                       "FinDugovni, COALESCE(p.FinPotrazni, 0) AS FinPotrazni FROM b FULL JOIN p ON "
                       "p.KontoID = b.KontoID) "
                       "SELECT ") +
        izvjestaji::Konto(f) +
        QStringLiteral(
            " AS Konto, k.Naziv, x.UD AS UkupnoDugovni, x.UP AS UkupnoPotrazni, GREATEST(x.UD - x.UP, 0) AS "
            "SaldoDugovni, GREATEST(x.UP - x.UD, 0) AS SaldoPotrazni, x.FinDugovni, x.FinPotrazni, (SELECT "
            "CAST(DoDatuma AS date) - CAST(OdDatuma AS date) FROM FinancijskoPlanZaglavlja WHERE ID = ") +
        plan + QStringLiteral(") AS DanaPlana FROM x JOIN KontniPlan k ON k.ID = x.KontoID ORDER BY ") +
        izvjestaji::Konto(f);
    // Narrows the plan to one side by replacing a piece of the text built above. The searched
    // words must match that text to the space: if they are changed there, nothing is replaced and
    // the filter disappears without an error. The condition sits in the plan's part, so accounts
    // with postings stay in the report. Another value of strana_ leaves both sides in.
    if (strana_ == 'D')
        u.sql.replace(QStringLiteral("WHERE pz.OdDatuma >= "),
                      QStringLiteral("WHERE ps.Dugovni > 0 AND pz.OdDatuma >= "));
    else if (strana_ == 'P')
        u.sql.replace(QStringLiteral("WHERE pz.OdDatuma >= "),
                      QStringLiteral("WHERE ps.Potrazni > 0 AND pz.OdDatuma >= "));
    u.sql = NaKnjigu(u.sql, knjiga_);
    return u;
}

// Takes the plan's length from one row, which is enough because the column is equal in all of
// them. It has to run before the first Redak. With no row, or with a plan that lacks a date, the
// length is 0 and the plan for the period comes out as zero.
void AnalizaIzvrsenja::PrviRed(const ado::TDataSet* r) {
    danaPlana_ = r && !r->FieldByName(QStringLiteral("DanaPlana")).IsNull()
                     ? r->FieldByName(QStringLiteral("DanaPlana")).AsInteger()
                     : 0;
}

// Empties all four levels of totals and the row-to-row state. The plan's length is not touched
// here; it belongs to PrviRed.
void AnalizaIzvrsenja::Pocetak(const Filteri&) {
    prethodni_.clear();
    prvi_ = true;
    zaglavlje_ = false;
    grupa_ = skupina_ = klasa_ = ukupno_ = Iznosi{};
}

namespace {

// The text goes into the cell as it is, so a caller passes either a formatted number or ready
// markup, and anything else would need Html first.
QString celija(const QString& t, const QString& rub, bool podebljano = false) {
    return QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap; border-top: ") +
           rub + QStringLiteral("\">") +
           (podebljano ? QStringLiteral("<b>") + t + QStringLiteral("</b>") : t) + QStringLiteral("</td>");
}

} // namespace

// Prints one level's total, adds it to the next wider level and clears it for the next group. Each
// amount thus climbs from group to total once, and no level has to be summed again from the rows.
// The target dalje is dereferenced without a test, so it must not be null.
void AnalizaIzvrsenja::Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub) {
    QString red = QStringLiteral("<tr><td colspan=\"2\" style=\"border-top: ") + rub +
                  QStringLiteral("\"><b>") + oznaka + QStringLiteral("</b></td>");
    for (size_t i = 0; i < zbroj.size(); ++i) {
        // Percentages cannot be added, so an empty cell holds their column, which stands before
        // the last amount.
        if (i == 5)
            red += celija(QStringLiteral("&nbsp;"), rub);
        red += celija(Iznos(zbroj[i]), rub, i < 2);
        (*dalje)[i] += zbroj[i];
    }
    Red(red + QStringLiteral("</tr>"));
    zbroj = Iznosi{};
}

// Closes the groups that end before the next account; a null string means that there is no next
// one and closes all. Going from 4012 to 4021 prints the total of 401, going on to 4110 prints 402
// and 40, and class 4 stays open until the first digit changes.
void AnalizaIzvrsenja::Prijelomi(const QString& sljedeci) {
    const bool kraj = sljedeci.isNull();
    const QString tanki = QStringLiteral("1px solid black");
    // The order runs from the narrowest prefix to the widest, because each Zbroj feeds the
    // following one. A change in a shorter prefix is also a change in the longer ones, so a wider
    // total is not printed before its parts have reached it.
    if (kraj || sljedeci.left(3) != prethodni_.left(3))
        Zbroj(Html(prethodni_.left(3)), grupa_, &skupina_, tanki);
    if (kraj || sljedeci.left(2) != prethodni_.left(2))
        Zbroj(Html(prethodni_.left(2)), skupina_, &klasa_, tanki);
    if (kraj || sljedeci.left(1) != prethodni_.left(1))
        Zbroj(QStringLiteral("Ukupno Klasa: ") + Html(prethodni_.left(1)), klasa_, &ukupno_,
              QStringLiteral("3px double black"));
}

// Handles one account: closes finished groups, prints a heading when a new one begins, prints the
// row and adds it to the group. The breaks must come first, while prethodni_ and grupa_ still
// describe the earlier accounts.
void AnalizaIzvrsenja::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    const rtl::Currency finPotrazni = Novac(r, QStringLiteral("FinPotrazni"));
    // The general ledger nets the two sides, the non-profit one takes the credit and falls back to
    // the debit when there is no credit. Planned 1000 credit and 300 debit thus give 700 in the
    // first and 1000 in the second.
    const rtl::Currency plan = !Neprofitno() ? finPotrazni - Novac(r, QStringLiteral("FinDugovni"))
                               : finPotrazni != rtl::Currency() ? finPotrazni
                                                                : Novac(r, QStringLiteral("FinDugovni"));
    // Both lengths are differences between dates and leave one end out, so they match. A report
    // over the whole of 2023 has 364 days, as has a plan for that year, and gets the full plan;
    // from 1 January to 30 June it has 180, so a plan of 3640 gives 1800.
    const IzvrsenjePlana v = IzracunajIzvrsenje(plan, Novac(r, QStringLiteral("SaldoDugovni")),
                                                Novac(r, QStringLiteral("SaldoPotrazni")), danaPlana_,
                                                f.Od.daysTo(f.Do), Neprofitno());
    if (!prvi_)
        Prijelomi(konto);
    // With samoPlan_ set, an account whose plan is zero gets no row of its own.
    const bool ispisi = !samoPlan_ || plan != rtl::Currency();
    // The flag forces a heading above the first printed row even when earlier accounts of the same
    // group were left out. After that a new three-digit prefix is what calls for one.
    if (ispisi && (!zaglavlje_ || konto.left(3) != prethodni_.left(3))) {
        // The tag is left open in the middle of its style; each use has to supply the alignment,
        // close the quote and end the tag.
        const QString th =
            QStringLiteral("<th class=\"cell\" style=\"border-right: 1px solid black; text-align: ");
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr><tr><td colspan=\"10\" style=\"border-bottom: 1px solid "
                           "black\">Grupa: <b>") +
            Html(konto.left(3)) + QStringLiteral("</b>&nbsp;&nbsp;Klasa: <b>") + Html(konto.left(1)) +
            QStringLiteral("</b></td></tr>"));
        // The heading takes two table rows: the columns without a split span both, and the second
        // row fills in just the cells under the two joined captions.
        Red(QStringLiteral("<tr>") + th + QStringLiteral("center\" rowspan=\"2\">Konto</th>") + th +
            QStringLiteral("left\" rowspan=\"2\">Naziv</th>") + th +
            QStringLiteral("center; border-bottom: 1px solid black\" colspan=\"2\">Ukupno</th>") + th +
            QStringLiteral("right\" rowspan=\"2\">Saldo</th>") + th +
            QStringLiteral("center; border-bottom: 1px solid black\" colspan=\"2\">Fin. plan</th>") + th +
            QStringLiteral(
                "right\" rowspan=\"2\">Postotak izvršenja</th><th class=\"cell\" style=\"text-align: right\" "
                "rowspan=\"2\">Ostalo</th></tr>"));
        Red(QStringLiteral("<tr>") + th + QStringLiteral("right\">Duguje</th>") + th +
            QStringLiteral("right\">Potražuje</th>") + th + QStringLiteral("right\">Ukupno</th>") + th +
            QStringLiteral("right\">Period</th></tr>"));
        zaglavlje_ = true;
    }
    // The order is that of the printed columns, and positions carry meaning: from index 3 on the
    // values concern the plan, and the percentage is placed before index 5. Zbroj and Kraj count
    // on the same positions, so a change here has to be made there too.
    const Iznosi x{Novac(r, QStringLiteral("UkupnoDugovni")),
                   Novac(r, QStringLiteral("UkupnoPotrazni")),
                   v.Saldo,
                   v.Plan,
                   v.PeriodPlan,
                   v.Ostalo};
    if (ispisi) {
        const QString rub = QStringLiteral("1px solid black");
        QString red = QStringLiteral("<tr><td class=\"cell\" style=\"border-top: 1px solid black\">") +
                      Html(konto) +
                      QStringLiteral("</td><td class=\"cell\" style=\"border-top: 1px solid black\">") +
                      Html(r.FieldByName(QStringLiteral("Naziv")).AsString()) + QStringLiteral("</td>");
        for (size_t i = 0; i < x.size(); ++i) {
            // The non-profit ledger leaves the plan cells of an account without plan empty.
            const bool prazno = Neprofitno() && i >= 3 && plan == rtl::Currency();
            // The percentage is not one of the summed values and is slipped in ahead of the
            // remainder. The non-profit form leaves a zero empty and prints without trailing
            // zeros, as 33.5; the general ledger prints a whole number with a percent sign, zero
            // included.
            if (i == 5)
                red += celija(prazno || (Neprofitno() && v.PostotakNeprofitni == 0) ? QStringLiteral("&nbsp;")
                              : Neprofitno() ? QString::number(v.PostotakNeprofitni, 'g', 12)
                                             : QString::number(v.Postotak) + QStringLiteral("%"),
                              rub);
            red += celija(prazno ? QStringLiteral("&nbsp;") : Iznos(x[i]), rub);
        }
        Red(red + QStringLiteral("</tr>"));
    }
    // The sums take in the account whether or not its row was printed.
    for (size_t i = 0; i < x.size(); ++i)
        grupa_[i] += x[i];
    // Updated last, because the breaks and the heading above compare the new account with the
    // previous one.
    prethodni_ = konto;
    prvi_ = false;
}

// Closes the groups still open and prints the grand total. Without any rows there is no group to
// close, and the total line shows the zeros set by Pocetak.
void AnalizaIzvrsenja::Kraj(const Filteri&) {
    if (!prvi_)
        Prijelomi(QString());
    // A report limited to planned accounts that printed no heading has no rows either, so the
    // grand total is left out as well.
    if (samoPlan_ && !zaglavlje_)
        return;
    QString red = QStringLiteral(
        "<tr><td>&nbsp;</td></tr><tr><td colspan=\"2\" style=\"border-top: 1px solid black; border-bottom: "
        "3px double black\"><b>Sveukupno:</b></td>");
    for (size_t i = 0; i < ukupno_.size(); ++i) {
        const QString c = QStringLiteral(
            "<td class=\"cell\" style=\"text-align: right; white-space: nowrap; border-top: 1px solid "
            "black; border-bottom: 3px double black\"><b>");
        // Keeps the percentage column empty, as in the group totals, so that the remainder stays
        // under its own heading.
        if (i == 5)
            red += c + QStringLiteral("&nbsp;</b></td>");
        red += c + Iznos(ukupno_[i]) + QStringLiteral("</b></td>");
    }
    Red(red + QStringLiteral("</tr>"));
}

// Describes the form's fields, item columns and lookups for one ledger. Each description is built
// at its first use and lives until the program ends, so the returned reference stays valid for the
// forms. The two differ in more than tables: the non-profit items have a fund, and the general
// ledger offers only accounts not marked with NijeOsnovniKonto.
const masterdata::Sifarnik& OpisPlana(const Knjiga& knjiga) {
    if (&knjiga != &Financijsko()) {
        static const masterdata::Sifarnik neprofitni{
            .klasa = "TfrmNeprofitnoFinancijskiPlanProracun",
            .naslov = "Financijski plan - proračun",
            .tablica = "NeprofitnoPlanZaglavlja",
            .redoslijed = "Proracun",
            .polja = {{"Zaglavlje|Plan:", "Naziv", "Naziv:", masterdata::Vrsta::Tekst},
                      {"Zaglavlje|Plan:", "Godina", "Godina:", masterdata::Vrsta::Tekst},
                      {"Zaglavlje|Plan:", "Proracun", "Proračun br:", masterdata::Vrsta::Tekst},
                      {"Zaglavlje|Plan:", "OdDatuma", "Od datuma:", masterdata::Vrsta::Datum},
                      {"Zaglavlje|Plan:", "DoDatuma", "Do datuma:", masterdata::Vrsta::Datum}},
            .tablicaStavki = "NeprofitnoPlanStavke",
            .redoslijedStavki = "InsertTime, ID",
            .poljaStavki = {{"Stavke", "FondID", "Fond", masterdata::Vrsta::Lookup,
                             "SELECT ID, Oznaka AS Naziv FROM NeprofitnoFondovi ORDER BY Oznaka"},
                            {"Stavke", "KontoID", "Konto", masterdata::Vrsta::Lookup,
                             "SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto", "Konto",
                             "Naziv"},
                            {"Stavke", "MjestoTroskaID", "Mjesto troška", masterdata::Vrsta::Lookup,
                             "SELECT ID, Naziv FROM MjestaTroska ORDER BY Naziv"},
                            {"Stavke", "Opis", "Opis", masterdata::Vrsta::Tekst},
                            {"Stavke", "Dugovni", "Dugovni", masterdata::Vrsta::Tekst},
                            {"Stavke", "Potrazni", "Potražni", masterdata::Vrsta::Tekst}},
            .stavkeUGridu = true,
            .stupciGrida = {{"Proracun", "Proračun"},
                            {"Naziv", "Naziv"},
                            {"Godina", "Godina"},
                            {"OdDatuma", "Od datuma"},
                            {"DoDatuma", "Do datuma"}}};
        return neprofitni;
    }
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoPlanProracun",
        .naslov = "Financijski plan - proračun",
        .tablica = "FinancijskoPlanZaglavlja",
        .redoslijed = "Proracun",
        .polja = {{"Zaglavlje|Plan:", "Naziv", "Naziv:", masterdata::Vrsta::Tekst},
                  {"Zaglavlje|Plan:", "Godina", "Godina:", masterdata::Vrsta::Tekst},
                  {"Zaglavlje|Plan:", "Proracun", "Proračun br:", masterdata::Vrsta::Tekst},
                  {"Zaglavlje|Plan:", "OdDatuma", "Od datuma:", masterdata::Vrsta::Datum},
                  {"Zaglavlje|Plan:", "DoDatuma", "Do datuma:", masterdata::Vrsta::Datum}},
        .tablicaStavki = "FinancijskoPlanStavke",
        .redoslijedStavki = "InsertTime, ID",
        .poljaStavki =
            {{"Stavke", "KontoID", "Konto", masterdata::Vrsta::Lookup,
              "SELECT ID, Konto, Naziv FROM KontniPlan WHERE COALESCE(NijeOsnovniKonto, 0) = 0 ORDER BY "
              "Konto",
              "Konto", "Naziv"},
             {"Stavke", "MjestoTroskaID", "Mjesto troška", masterdata::Vrsta::Lookup,
              "SELECT ID, Naziv FROM MjestaTroska ORDER BY Naziv"},
             {"Stavke", "Opis", "Opis", masterdata::Vrsta::Tekst},
             {"Stavke", "Dugovni", "Dugovni", masterdata::Vrsta::Tekst},
             {"Stavke", "Potrazni", "Potrazni", masterdata::Vrsta::Tekst}},
        .stavkeUGridu = true,
        .stupciGrida = {{"Proracun", "Proracun"},
                        {"Naziv", "Naziv"},
                        {"Godina", "Godina"},
                        {"OdDatuma", "OdDatuma"},
                        {"DoDatuma", "DoDatuma"}}};
    return opis;
}

namespace {

// The button goes to the front of the panel's layout, so of two buttons added in turn the later
// one stands further left. Without autoDefault the Enter key does not press it inside a dialog.
QPushButton* gumbPlana(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    if (auto* l = qobject_cast<QBoxLayout*>(panel->layout()))
        l->insertWidget(0, b);
    return b;
}

QDate datumPolja(ado::TDataSet& d, const char* ime) {
    const ado::TField& f = d.FieldByName(QString::fromLatin1(ime));
    // NULL becomes an invalid date, which ProvjeraPlana takes as a date that was not entered.
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}

// What a new item starts with, kept for the whole run of the program, each ledger its own: the
// description of the last item saved, and the fund and account of the item the cursor stood on.
struct Zapamceno {
    QString opis, fondID, kontoID;
};

// Returns a reference to static storage, so what one form writes is found by the next one opened
// on the same ledger.
Zapamceno& zapamceno(const Knjiga& knjiga) {
    static Zapamceno opce, neprofitno;
    return &knjiga == &Financijsko() ? opce : neprofitno;
}

bool sMjestomTroska(const QString& vrsta) {
    return vrsta == QStringLiteral("Mjesto troška") || vrsta == QStringLiteral("Analitički s mjestom troška");
}

// Finds the column by its field's name, since positions differ between the ledgers. A column may
// have no field and is passed over; -1 means that the field is not shown, and callers that can
// meet it test for it.
int stupacPolja(const framework::TDBGrid& g, const QString& polje) {
    for (int c = 0; c < g.ColumnCount(); ++c)
        if (g.ColumnField(c) && g.ColumnField(c)->FieldName() == polje)
            return c;
    return -1;
}

} // namespace

TfrmFinancijskoPlanProracun::TfrmFinancijskoPlanProracun(QWidget* owner, const QString& modul, QString ro,
                                                         const Knjiga& knjiga)
    : masterdata::TfrmSifarnik(owner, modul, OpisPlana(knjiga)), ro_(std::move(ro)), knjiga_(knjiga) {
    // The parameter ro has already been moved into ro_, so the body must use the member. An empty
    // entity becomes NULL, for which the comparison is true for no row, and the form opens without
    // plans instead of failing on the cast.
    qMain->SQL.SetText(Tablice(
        knjiga,
        QStringLiteral("SELECT ID, RadnaOrganizacijaID, Naziv, Godina, Proracun, OdDatuma, DoDatuma FROM "
                       "FinancijskoPlanZaglavlja WHERE RadnaOrganizacijaID = CAST(NULLIF(") +
            rtl::QuotedStr(ro_) + QStringLiteral(", '') AS uuid) ORDER BY Proracun")));
    btnZaglavljaIspisi = gumbPlana(pnlBottom, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    // Inserted at the front after the print button, so it ends up to the left of it.
    btnStavkeMenuUnosi =
        gumbPlana(pnlBottom, "btnStavkeMenuUnosi", QStringLiteral("Kopiraj dokument u novi"));
    framework::On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });
    framework::On(btnStavkeMenuUnosi, &QPushButton::clicked, this, [this] { btnStavkeMenuUnosiClick(); });
    const bool opce = &knjiga_ == &Financijsko();
    // This account list also stands behind the three lookup fields added to the items below, so it
    // has to exist before them and has to select the account's kind and type, which steer the Tab
    // key.
    qKonta =
        Query(QStringLiteral("qKonta"),
              opce ? QStringLiteral(
                         "SELECT k.ID, k.Konto, k.Naziv, v.Naziv AS VrstaKonta, t.Naziv AS TipKonta FROM "
                         "KontniPlan k LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID LEFT JOIN "
                         "TipoviKonta t ON t.ID = k.TipKontaID WHERE COALESCE(k.NijeOsnovniKonto, 0) = 0 "
                         "ORDER BY k.Konto")
                   : QStringLiteral("SELECT k.ID, k.Konto, k.Naziv, v.Naziv AS VrstaKonta, t.Naziv AS "
                                    "TipKonta FROM NeprofitnoKontniPlan k LEFT JOIN VrsteKonta v ON v.ID = "
                                    "k.VrstaKontaID LEFT JOIN TipoviKonta t ON t.ID = k.TipKontaID ORDER BY "
                                    "k.Konto"));
    // The same accounts in the order of their names, for the list opened from the name's column. A
    // separate query lets that list move its cursor and sort differently without touching the one
    // behind the lookup fields.
    qKontaPoNazivu = Query(QStringLiteral("qKontaPoNazivu"),
                           opce ? QStringLiteral("SELECT ID, Naziv, Konto FROM KontniPlan WHERE "
                                                 "COALESCE(NijeOsnovniKonto, 0) = 0 ORDER BY Naziv, Konto")
                                : QStringLiteral("SELECT ID, Naziv, Konto FROM NeprofitnoKontniPlan ORDER BY "
                                                 "Naziv, Konto"));
    // The cost centres of the plan's entity alone.
    if (auto* mjesta =
            dynamic_cast<ado::TADOQuery*>(qStavke->FieldByName(QStringLiteral("MjestoTroska")).LookupDataSet))
        mjesta->SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = "
                                           "CAST(NULLIF(") +
                            rtl::QuotedStr(ro_) + QStringLiteral(", '') AS uuid) ORDER BY Naziv"));
    // The items page names the plan's number and year above its grid. It edits the items, not
    // the plan's row, so it takes the focus while the plan is browsed.
    if (grdStavke) {
        QWidget* stranica = grdStavke->parentWidget();
        stranica->setProperty("neovisnoOZapisu", true);
        auto* red = new QWidget(stranica);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        for (const auto& [polje, natpis] :
             {std::pair{"Proracun", "Proračun br:"}, std::pair{"Godina", "Godina:"}}) {
            l->addWidget(new QLabel(QString::fromUtf8(natpis), red));
            auto* e = new framework::TDBEdit(red);
            e->setObjectName(QStringLiteral("edtStavke") + QString::fromLatin1(polje));
            e->SetDataSource(dsMain);
            e->SetDataField(QString::fromLatin1(polje));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            l->addWidget(e);
        }
        l->addStretch(1);
        if (auto* forma = qobject_cast<QFormLayout*>(stranica->layout()))
            forma->insertRow(0, red);
        else if (auto* v = qobject_cast<QBoxLayout*>(stranica->layout()))
            v->insertWidget(0, red);
    }
    // The three fields follow from KontoID through qKonta. They hold nothing of their own to save,
    // but change as soon as the item's account changes.
    qStavke
        ->AddLookupField(QStringLiteral("NazivKonta"), ado::ftString, QStringLiteral("KontoID"), qKonta,
                         QStringLiteral("ID"), QStringLiteral("Naziv"))
        .SetDisplayWidth(30);
    qStavke->AddLookupField(QStringLiteral("VrstaKonta"), ado::ftString, QStringLiteral("KontoID"), qKonta,
                            QStringLiteral("ID"), QStringLiteral("VrstaKonta"));
    qStavke->AddLookupField(QStringLiteral("TipKonta"), ado::ftString, QStringLiteral("KontoID"), qKonta,
                            QStringLiteral("ID"), QStringLiteral("TipKonta"));
    // A new item remembers the account (and fund) it was started on, when the settings ask.
    qStavke->BeforeInsert = [this](ado::TDataSet& d) {
        Zapamceno& z = zapamceno(knjiga_);
        const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(*qMain->Connection(), knjiga_);
        // Before the insert the cursor still stands on the current item, so this is the last
        // moment its account and fund can be read. An empty item list has no such row and clears
        // what was remembered.
        const bool naRetku = d.Active() && !d.IsEmpty();
        z.kontoID = p.InicijalizacijaStavke && naRetku ? d.FieldByName(QStringLiteral("KontoID")).AsString()
                                                       : QString();
        z.fondID = p.InicijalizacijaStavke && naRetku && d.FindField(QStringLiteral("FondID"))
                       ? d.FieldByName(QStringLiteral("FondID")).AsString()
                       : QString();
    };
    // The handler installed earlier is kept and called first. Its work is not lost, and the
    // starting values set below have the last word.
    const ado::TDataSetNotifyEvent nakonUmetanja = qStavke->AfterInsert;
    qStavke->AfterInsert = [this, nakonUmetanja](ado::TDataSet& d) {
        if (nakonUmetanja)
            nakonUmetanja(d);
        const Zapamceno& z = zapamceno(knjiga_);
        const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(*qMain->Connection(), knjiga_);
        if (ado::TField* fond = d.FindField(QStringLiteral("FondID")); fond && p.UnosFonda) {
            // The default fund is set first and the remembered one after it, so with both present
            // the new item continues in the fund of the row it was started on.
            if (!p.DefFondID.isEmpty())
                fond->SetAsString(p.DefFondID);
            if (p.InicijalizacijaStavke && !z.fondID.isEmpty())
                fond->SetAsString(z.fondID);
        }
        if (p.InicijalizacijaStavke && !z.kontoID.isEmpty())
            d.FieldByName(QStringLiteral("KontoID")).SetAsString(z.kontoID);
        d.FieldByName(QStringLiteral("Opis")).SetAsString(z.opis);
        // Being read-only is a property of the field, not of the row. The previous item may have
        // locked the cost centre in grdStavkeKeyUp, and without this the new item would begin
        // locked too.
        d.FieldByName(QStringLiteral("MjestoTroskaID")).SetReadOnly(false);
        d.FieldByName(QStringLiteral("MjestoTroska")).SetReadOnly(false);
        // A new item starts with zeros, so that a side left untouched is stored as 0 and not as
        // NULL.
        d.FieldByName(QStringLiteral("Dugovni")).SetValue(0);
        d.FieldByName(QStringLiteral("Potrazni")).SetValue(0);
        if (grdStavke) {
            // Entry begins at the fund where it is shown and may be entered, otherwise at the
            // account.
            const int c = stupacPolja(*grdStavke, d.FindField(QStringLiteral("Fond")) && p.UnosFonda
                                                      ? QStringLiteral("Fond")
                                                      : QStringLiteral("Konto"));
            if (c >= 0)
                grdStavke->SetSelectedIndex(c);
            // The column the new item starts in, also when the cursor was in it already.
            stupac_ = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
            if (grdStavke->isVisible())
                grdStavke->setFocus();
        }
    };
    // An item without an account is dropped without a word: the save is abandoned. A saved
    // item's description is what the next one starts with.
    qStavke->BeforePost = [this](ado::TDataSet& d) {
        if (d.FieldByName(QStringLiteral("KontoID")).AsString().isEmpty()) {
            // The item is cancelled before Abort, which leaves by an exception, so nothing after
            // it would run.
            d.Cancel();
            ado::Abort();
        }
        zapamceno(knjiga_).opis = d.FieldByName(QStringLiteral("Opis")).AsString();
    };
    grdStavke->OnKeyUp = [this](QKeyEvent* e) { grdStavkeKeyUp(e->key(), e->modifiers()); };
    // The account column is not left while the item has no account.
    grdStavke->OnColEnter = [this] {
        stupac_ = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
    };
    grdStavke->OnColExit = [this] {
        // stupac_ holds the column that was entered last, which is the one being left now. The
        // rule applies while an item is being inserted or edited; mere browsing moves freely.
        if (stupac_ != QLatin1String("Konto") || !ado::InEditModes(qStavke->State()) ||
            !qStavke->FieldByName(QStringLiteral("KontoID")).IsNull())
            return;
        // The return waits for the event loop, because the grid is still in the middle of changing
        // its column and would go on to the new one. With the grid as context the call is dropped
        // if the grid is destroyed first.
        QTimer::singleShot(0, grdStavke, [this] {
            const int konto = stupacPolja(*grdStavke, QStringLiteral("Konto"));
            if (konto >= 0)
                grdStavke->SetSelectedIndex(konto);
        });
    };
}

// F8 works in two steps. The press merely brings the focus into the grid, and the list opens on
// the release, in grdStavkeKeyUp, which the grid hears only while it has the focus.
void TfrmFinancijskoPlanProracun::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    masterdata::TfrmSifarnik::FormKeyDown(key, shift);
    if (key != Qt::Key_F8 || !grdStavke || !grdStavke->isVisible())
        return;
    QWidget* fokus = QApplication::focusWidget();
    if (fokus != grdStavke && !grdStavke->isAncestorOf(fokus))
        grdStavke->setFocus();
}

void TfrmFinancijskoPlanProracun::FormShow() {
    // The account lists are opened before the base class shows the form, so the items' lookup
    // fields have data behind them.
    qKonta->Open();
    qKontaPoNazivu->Open();
    masterdata::TfrmSifarnik::FormShow();
    QList<framework::TColumn> stupci;
    if (qStavke->FindField(QStringLiteral("Fond")))
        stupci << framework::TColumn{QStringLiteral("Fond"), QStringLiteral("Fond")};
    stupci << framework::TColumn{QStringLiteral("Konto"), QStringLiteral("Konto")}
           << framework::TColumn{QStringLiteral("NazivKonta"), QStringLiteral("Naziv konta")}
           << framework::TColumn{QStringLiteral("MjestoTroska"), QStringLiteral("Mjesto troška")}
           << framework::TColumn{QStringLiteral("Opis"), QStringLiteral("Opis")}
           << framework::TColumn{QStringLiteral("Dugovni"), QStringLiteral("Dugovni")}
           << framework::TColumn{QStringLiteral("Potrazni"), &knjiga_ == &Financijsko()
                                                                 ? QStringLiteral("Potrazni")
                                                                 : QStringLiteral("Potražni")};
    // Set after the base class has run, so this column list, with the account's name beside its
    // number, is the one that stays.
    grdStavke->SetColumns(stupci);
    // The fund is locked when the settings do not ask for it. Both the key and its displayed
    // lookup are set, because a change through either one would alter the item.
    if (ado::TField* fond = qStavke->FindField(QStringLiteral("FondID"))) {
        const bool unos = knjizenje::UcitajPostavke(*qMain->Connection(), knjiga_).UnosFonda;
        fond->SetReadOnly(!unos);
        qStavke->FieldByName(QStringLiteral("Fond")).SetReadOnly(!unos);
    }
}

// Runs when a key is released, so after a Tab the selected field is the column just reached, and
// the method decides whether to stay there. Shift+Tab is let through, so the user can step back
// into a skipped column. An item without an account has no kind or type to go by and is left
// alone.
void TfrmFinancijskoPlanProracun::grdStavkeKeyUp(int key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_F8) {
        if (ado::InEditModes(qStavke->State()))
            OdaberiIzPopisa();
        return;
    }
    if (key != Qt::Key_Tab || (shift & Qt::ShiftModifier) || !grdStavke->SelectedField() ||
        qStavke->FieldByName(QStringLiteral("KontoID")).IsNull())
        return;
    const QString stupac = grdStavke->SelectedField()->FieldName();
    ado::TField& mjesto = qStavke->FieldByName(QStringLiteral("MjestoTroska"));
    if (stupac == QLatin1String("NazivKonta")) {
        // The account's kind decides whether a cost centre is entered. If so, Tab from the account
        // lands on it; otherwise the cost centre is locked and the cursor jumps over it to the
        // description. The name itself is not a stop on the way forward.
        const bool sMjestom = sMjestomTroska(qStavke->FieldByName(QStringLiteral("VrstaKonta")).AsString());
        mjesto.SetReadOnly(!sMjestom);
        qStavke->FieldByName(QStringLiteral("MjestoTroskaID")).SetReadOnly(!sMjestom);
        qStavke->FieldByName(QStringLiteral("Opis")).SetReadOnly(false);
        grdStavke->SetSelectedIndex(
            stupacPolja(*grdStavke, sMjestom ? QStringLiteral("MjestoTroska") : QStringLiteral("Opis")));
        return;
    }
    if (stupac == QLatin1String("Konto") || stupac == QLatin1String("MjestoTroska") ||
        stupac == QLatin1String("Fond"))
        return;
    // The side the account cannot carry is passed over: to the next column, or on as a Tab
    // from the last one goes.
    const QString tip = qStavke->FieldByName(QStringLiteral("TipKonta")).AsString();
    // For an account of the debit type the credit column is skipped, and the other way round. From
    // the debit column the cursor moves one to the right; the credit column is the last one, so a
    // Tab is sent instead and the grid does what it does at the end of a row.
    if ((tip == QStringLiteral("Dugovni") && stupac == QLatin1String("Potrazni")) ||
        (tip == QStringLiteral("Potražni") && stupac == QLatin1String("Dugovni"))) {
        if (grdStavke->SelectedIndex() + 1 < grdStavke->ColumnCount())
            grdStavke->SetSelectedIndex(grdStavke->SelectedIndex() + 1);
        else
            framework::PosaljiTipku(Qt::Key_Tab);
    }
}

// Picks the list by the column the cursor is in and writes the chosen key into the item. Columns
// without a list leave popis null and F8 does nothing there.
void TfrmFinancijskoPlanProracun::OdaberiIzPopisa() {
    const QString stupac = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
    ado::TDataSet* popis = nullptr;
    QString naslov, kljuc, trazi;
    if (stupac == QLatin1String("Konto") || stupac == QLatin1String("NazivKonta")) {
        // From the name's column the list shows the names before the accounts.
        const bool poNazivu = stupac == QLatin1String("NazivKonta");
        popis = poNazivu ? qKontaPoNazivu : qKonta;
        naslov = QStringLiteral("Kontni plan");
        kljuc = QStringLiteral("KontoID");
        trazi = poNazivu ? QStringLiteral("Naziv") : QStringLiteral("Konto");
    } else if (stupac == QLatin1String("MjestoTroska")) {
        popis = qStavke->FieldByName(QStringLiteral("MjestoTroska")).LookupDataSet;
        naslov = QStringLiteral("Profitni centri / mjesta troška");
        kljuc = QStringLiteral("MjestoTroskaID");
        trazi = QStringLiteral("Naziv");
    }
    if (!popis)
        return;
    framework::LookupModul.clear();
    // The lists are reused from one opening to the next, so a filter left from before is lifted to
    // offer all rows.
    popis->SetFiltered(false);
    // The dialog starts at the first row whose text begins with what was typed in the cell,
    // whatever its case. If there is none, it still opens.
    if (!grdStavke->GridSearch().isEmpty())
        popis->Locate(trazi, grdStavke->GridSearch(), ado::loCaseInsensitive | ado::loPartialKey);
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(naslov);
    dlg.SetLookupDataSet(popis);
    if (framework::ShowModal(dlg) != QDialog::Accepted || popis->IsEmpty())
        return;
    // The key is written, not the shown text, and the name, kind and type follow through the
    // lookups. The Tab then moves on as if the account had been typed.
    qStavke->FieldByName(kljuc).SetAsString(popis->FieldByName(QStringLiteral("ID")).AsString());
    framework::PosaljiTipku(Qt::Key_Tab);
}

void TfrmFinancijskoPlanProracun::qMainAfterInsert(ado::TDataSet& d) {
    masterdata::TfrmSifarnik::qMainAfterInsert(d);
    ado::TADOConnection& conn = *qMain->Connection();
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    // The number is read without a lock, since the user may take minutes over the header. It is
    // remembered so that the save can tell an untouched proposal from a number the user entered.
    predlozeni_ = IduciBrojPlana(conn, ro_, knjiga_);
    d.FieldByName(QStringLiteral("Proracun")).SetValue(predlozeni_);
    d.FieldByName(QStringLiteral("Godina")).SetAsString(QString::number(QDate::currentDate().year()));
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(conn, knjiga_);
    // A date missing from the settings leaves the field empty instead of storing an invalid date.
    if (p.KnjizenjeOdDatuma.isValid())
        d.FieldByName(QStringLiteral("OdDatuma")).SetValue(QDateTime(p.KnjizenjeOdDatuma, QTime()));
    if (p.KnjizenjeDoDatuma.isValid())
        d.FieldByName(QStringLiteral("DoDatuma")).SetValue(QDateTime(p.KnjizenjeDoDatuma, QTime()));
}

// Opens the transaction in which the number is settled, checked and stored. On success it stays
// open when this method returns, and qMainAfterPost or qMainPostError ends it; each way out by an
// exception has to go through odustani first.
void TfrmFinancijskoPlanProracun::qMainBeforePost(ado::TDataSet& d) {
    masterdata::TfrmSifarnik::qMainBeforePost(d);
    ZaglavljePlana z;
    z.ID = d.FieldByName(QStringLiteral("ID")).AsString();
    z.RadnaOrganizacijaID = ro_;
    z.Godina = d.FieldByName(QStringLiteral("Godina")).AsString();
    ado::TADOConnection& conn = *qMain->Connection();
    // The flag records that the transaction was begun here. If the caller already had one open,
    // the check and the number join it, and its end is left to the caller.
    if (!conn.InTransaction()) {
        conn.BeginTrans();
        spremanje_ = true;
    }
    const auto odustani = [&] {
        if (spremanje_ && conn.InTransaction())
            conn.RollbackTrans();
        spremanje_ = false;
    };
    const int upisani = d.FieldByName(QStringLiteral("Proracun")).AsInteger();
    try {
        // The number is settled before the check, because the duplicate test has to see the number
        // that will really be stored.
        z.Proracun =
            BrojPlanaZaSpremanje(conn, ro_, d.State() == ado::dsInsert, upisani, predlozeni_, knjiga_);
    } catch (...) {
        odustani();
        throw;
    }
    // Written back only when it was replaced, so the stored row and the number the user sees
    // agree.
    if (z.Proracun != upisani)
        d.FieldByName(QStringLiteral("Proracun")).SetValue(z.Proracun);
    z.OdDatuma = datumPolja(d, "OdDatuma");
    z.DoDatuma = datumPolja(d, "DoDatuma");
    QString poruka;
    try {
        poruka = ProvjeraPlana(conn, z, knjiga_);
    } catch (...) {
        odustani();
        throw;
    }
    if (!poruka.isEmpty()) {
        // The refused save lets the lock go while the user corrects the header.
        odustani();
        framework::ShowMessage(poruka);
        // Leaves by an exception so that the post does not go on; the record stays open for
        // correction.
        ado::Abort();
    }
}

void TfrmFinancijskoPlanProracun::qMainAfterPost(ado::TDataSet& d) {
    if (spremanje_) {
        // The flag is cleared before the commit, so a commit that throws does not leave it set for
        // the next save.
        spremanje_ = false;
        qMain->Connection()->CommitTrans();
    }
    // The base class continues after the commit, when the plan is stored and the numbering is free
    // for others.
    masterdata::TfrmSifarnik::qMainAfterPost(d);
}

void TfrmFinancijskoPlanProracun::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                                 ado::TDataAction& action) {
    if (spremanje_) {
        spremanje_ = false;
        // The failed post may have ended the transaction already, so it is rolled back only if it
        // is still open. The flag is cleared either way.
        if (qMain->Connection()->InTransaction())
            qMain->Connection()->RollbackTrans();
    }
    masterdata::TfrmSifarnik::qMainPostError(d, e, action);
}

// Copies the current plan and moves to the copy. KopirajPlan begins a transaction of its own and
// undoes it on failure, so the handler below has nothing to restore and only tells the user.
void TfrmFinancijskoPlanProracun::btnStavkeMenuUnosiClick() {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Dodavanje"),
                                        true))
        return;
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    ado::TADOConnection& conn = *qMain->Connection();
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(conn, knjiga_);
    QString id;
    try {
        // The general ledger's copy takes the display period, the non-profit ledger's the posting period.
        const bool opce = &knjiga_ == &Financijsko();
        id = KopirajPlan(conn, qMain->FieldByName(QStringLiteral("ID")).AsString(), ro_,
                         opce ? p.PrikazOdDatuma : p.KnjizenjeOdDatuma,
                         opce ? p.PrikazDoDatuma : p.KnjizenjeDoDatuma, knjiga_);
    } catch (const std::exception&) {
        framework::ShowMessage(QStringLiteral("Greška, dokument nije kopiran."));
        return;
    }
    // The new header was inserted past this query, so the list is read again before the cursor can
    // be placed on it by the returned ID.
    qMain->Requery();
    qMain->Locate(QStringLiteral("ID"), id, {});
}

// Prints the plan under the cursor as it is stored. The report gets the plan's key and the
// entity's name through its constructor; the filter carries the entity but does not choose the
// plan.
void TfrmFinancijskoPlanProracun::btnZaglavljaIspisiClick() {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Pregled"), true))
        return;
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const QString organizacija =
        qMain->Connection()
            ->ExecuteScalar(QStringLiteral("SELECT Naziv FROM RadneOrganizacije WHERE ID = ") +
                            rtl::QuotedStr(ro_))
            .toString();
    IspisPlana ispis(qMain->FieldByName(QStringLiteral("ID")).AsString(), knjiga_, organizacija);
    Filteri f;
    f.RadnaOrganizacijaID = ro_;
    izvjestaji::Pokreni(*qMain->Connection(), ispis, f, this);
}

// Registers one form class under two names, and the ledger passed to it makes the difference. The
// general ledger's form takes the module name from the arguments when one is given, the non-profit
// one has it fixed. The entity is read at each opening, and an open form keeps the one it started
// with in ro_.
void RegistrirajPlanove(framework::FormRegistry& registar) {
    registar.registerForm(
        QStringLiteral("TfrmFinancijskoPlanProracun"),
        [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            auto* f = new TfrmFinancijskoPlanProracun(
                owner, args.Modul.isEmpty() ? QStringLiteral("Financijsko knjigovodstvo") : args.Modul,
                framework::izvjestaj::reportEnvironment().currentEntityId());
            f->RunCreate();
            return f;
        });
    registar.registerForm(QStringLiteral("TfrmNeprofitnoFinancijskiPlanProracun"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmFinancijskoPlanProracun(
                                  owner, QStringLiteral("Neprofitno knjigovodstvo"),
                                  framework::izvjestaj::reportEnvironment().currentEntityId(), Neprofitno());
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::planovi
