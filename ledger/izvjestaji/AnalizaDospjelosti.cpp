#include "ledger/izvjestaji/AnalizaDospjelosti.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// The rows of both VAT books by item, each with its book's rank (the issued-invoice book first)
// and its due date: DatumValute, or DatumDokumenta + 15 days.
QString RedoviKnjiga() {
    return QStringLiteral(
        "SELECT i.StavkaID, i.ID, 1 AS Red, 'IRA' AS Knjiga, i.DatumDokumenta::date AS DatumDokumenta, "
        "i.DatumValute::date AS DatumValute, COALESCE(i.DatumValute::date, i.DatumDokumenta::date + 15) AS "
        "Dospijece FROM FinancijskoIRA i UNION ALL SELECT a.StavkaID, a.ID, 2, 'URA', "
        "a.DatumDokumenta::date, "
        "a.DatumValute::date, COALESCE(a.DatumValute::date, a.DatumDokumenta::date + 15) FROM FinancijskoURA "
        "a");
}

// The accounts with whether each is analytic. Whether an account is analytic is worked out once
// per account (the kind's name is citext, compared without regard to case): the fence keeps the
// planner from comparing the name again for each row it joins.
QString Konta() {
    return QStringLiteral(
        "(SELECT k.ID, k.Konto, k.KontoStari, COALESCE(v.Naziv IN ('Analitički', 'Analitički s mjestom "
        "troška'), false) AS Analiticka FROM KontniPlan k LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID "
        "OFFSET 0) k");
}

// The previous period's items the report sums (turnover alone): analytic or not. The account
// number goes on as text, so that taking it per group compares equal texts byte by byte instead
// of lowering both sides for each item as citext does.
QString StavkePrethodnog(Upit& u, const Filteri& f, const QDate& od, const QDate& do_) {
    return QStringLiteral("SELECT s.PoslovniPartnerID, s.KontoID, ") + Konto(f) +
           QStringLiteral("::text AS Konto, s.Dugovni, s.Potrazni, k.Analiticka FROM FinancijskoZaglavlja z "
                          "JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN ") +
           Konta() + QStringLiteral(" ON k.ID = s.KontoID WHERE s.PoslovniPartnerID IS NOT NULL") +
           UvjetRadneOrganizacije(u, f) + UvjetProjekta(u, f) + UvjetKonta(u, f) + UvjetPerioda(u, od, do_);
}

// The period's items with what their ageing needs, as though every account were analytic: the
// sums of an account that is not are dropped once per partner and account (UpitDospjelosti),
// instead of the account being joined to every item. An invoice item's open amount is its open
// debit and open credit as the matching functions keep them on the item, each where it is above
// zero.
//
// Each item gets the VAT-book row that makes it an invoice item, one per item: a row of the
// issued-invoice book before one of the received-invoice book, within a book the row due first (a
// row without any date last), and of rows due on the same day the one of the lowest key. An item
// may have several rows (in both books, or twice in one), and its open amount counts once. The
// items are joined to the rows of both books and sorted by partner, account, item and that order:
// the first row of each item is the one that counts, and the same order serves the sums by partner
// and account that follow, so the items are sorted once. `Razred` is the item's bucket at the end
// date (0 not due, 1 up to 30 days late, 2 from 31 to 90, 3 over 90; none for an item that is not
// an invoice item or has no due date), worked out here once per item rather than in each sum. With
// `kriterij` the row's book and dates go on for the payment-term criterion. The account is joined
// only for a range of accounts, which it filters.
QString Stavke(Upit& u, const Filteri& f, const QDate& od, const QDate& do_, const QString& kraj,
               bool kriterij) {
    const QString dospijece = QStringLiteral("r.Dospijece");
    QString sql =
        QStringLiteral("SELECT DISTINCT ON (s.PoslovniPartnerID, s.KontoID, s.ID) s.PoslovniPartnerID, "
                       "s.KontoID, s.Dugovni, s.Potrazni, CASE WHEN r.Knjiga IS NOT NULL THEN "
                       "GREATEST(COALESCE(s.DugovniOtvoren, 0), 0) + GREATEST(COALESCE(s.PotrazniOtvoren, "
                       "0), 0) ELSE 0 END AS Otvoreno, CASE WHEN r.Knjiga IS NULL THEN NULL WHEN ") +
        dospijece + QStringLiteral(" >= ") + kraj + QStringLiteral(" THEN 0 WHEN ") + kraj +
        QStringLiteral(" - ") + dospijece + QStringLiteral(" <= 30 THEN 1 WHEN ") + kraj +
        QStringLiteral(" - ") + dospijece + QStringLiteral(" <= 90 THEN 2 WHEN ") + kraj +
        QStringLiteral(" - ") + dospijece + QStringLiteral(" > 90 THEN 3 END AS Razred");
    if (kriterij)
        sql +=
            QStringLiteral(", z.Datum::date AS DatumTemeljnice, r.Knjiga, r.DatumDokumenta, r.DatumValute, "
                           "r.Dospijece");
    sql += QStringLiteral(" FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID");
    const QString konta = UvjetKonta(u, f);
    if (!konta.isEmpty())
        sql += QStringLiteral(" JOIN KontniPlan k ON k.ID = s.KontoID");
    sql += QStringLiteral(" LEFT JOIN (") + RedoviKnjiga() + QStringLiteral(") r ON r.StavkaID = s.ID");
    sql += QStringLiteral(" WHERE s.PoslovniPartnerID IS NOT NULL") + UvjetRadneOrganizacije(u, f) +
           UvjetProjekta(u, f) + konta + UvjetPerioda(u, od, do_);
    sql += QStringLiteral(" ORDER BY s.PoslovniPartnerID, s.KontoID, s.ID, r.Red, COALESCE(r.Dospijece, "
                          "'infinity'::date), r.ID");
    return sql;
}

} // namespace

Upit UpitDospjelosti(const Filteri& f, const OpcijeDospjelosti& o) {
    Upit u;
    // The values stand in the text. Bound, the statement prepared once is planned for them five
    // times and then once for any values: that plan guesses two vouchers for the period and walks
    // the items voucher by voucher and their VAT-book rows item by item, half as fast again over
    // a year's items as the plan for the values given.
    u.doslovno = true;
    const QString kraj = u.vezi(f.Do, QStringLiteral("date"));
    // The partner's contact data only for a report that writes them under the name: the rows the
    // partners are hashed and sorted in stay narrow otherwise.
    const auto kontakt = [&o](const QString& t) {
        return o.kontakt
                   ? QStringLiteral(", %1.KontaktOsoba, %1.Adresa, %1.Mjesto, %1.Telefon, %1.Mobitel").arg(t)
                   : QString();
    };
    QString sql = QStringLiteral("SELECT a.*, p.Naziv1") + kontakt(QStringLiteral("p"));
    if (o.prethodniPeriod)
        sql +=
            QStringLiteral(", pp.Dugovni AS PrethodniPeriodDugovni, pp.Potrazni AS PrethodniPeriodPotrazni, "
                           "pp.Dugovni - pp.Potrazni AS PrethodniPeriodSaldo");
    // The items are summed by partner and account first, the account joined to the sums (an
    // account that is not analytic has no ageing), and the partner to them.
    const QString analiticki = QStringLiteral("CASE WHEN k.Analiticka THEN g.%1 END AS %1");
    sql += QStringLiteral(" FROM (SELECT g.PoslovniPartnerID, g.KontoID, ") + Konto(f) +
           QStringLiteral("::citext AS Konto, g.TekuciPeriodDugovni, g.TekuciPeriodPotrazni, "
                          "g.TekuciPeriodSaldo, ");
    QStringList dobi = {QStringLiteral("Nedospjelo"), QStringLiteral("DospjeloDo30Dana"),
                        QStringLiteral("DospjeloOd30Do90Dana"), QStringLiteral("DospjeloPreko90Dana")};
    if (o.kriterij)
        dobi << QStringLiteral("DospjeloKriterijOdDo");
    QStringList stupci;
    for (const QString& d : dobi)
        stupci << analiticki.arg(d);
    sql += stupci.join(QStringLiteral(", "));
    sql += QStringLiteral(
        " FROM (SELECT d.PoslovniPartnerID, d.KontoID, SUM(d.Dugovni) AS TekuciPeriodDugovni, "
        "SUM(d.Potrazni) "
        "AS TekuciPeriodPotrazni, SUM(d.Dugovni) - SUM(d.Potrazni) AS TekuciPeriodSaldo, SUM(d.Otvoreno) "
        "FILTER (WHERE d.Razred = 0) AS Nedospjelo, SUM(d.Otvoreno) FILTER (WHERE d.Razred = 1) AS "
        "DospjeloDo30Dana, SUM(d.Otvoreno) FILTER (WHERE d.Razred = 2) AS DospjeloOd30Do90Dana, "
        "SUM(d.Otvoreno) FILTER (WHERE d.Razred = 3) AS DospjeloPreko90Dana");
    if (o.kriterij)
        // The lower bound against the days from the invoice's date to its due date; the upper
        // one, for a received invoice, against the days from the voucher's date to its due
        // date (or that date + 15 days).
        sql += QStringLiteral(", SUM(d.Otvoreno) FILTER (WHERE d.Knjiga IS NOT NULL AND d.Dospijece <= ") +
               kraj + QStringLiteral(" AND d.Dospijece - d.DatumDokumenta > ") +
               u.vezi(o.kriterijOd, QStringLiteral("integer")) +
               QStringLiteral(" AND CASE WHEN d.Knjiga = 'IRA' THEN d.Dospijece - d.DatumDokumenta ELSE "
                              "COALESCE(d.DatumValute, d.DatumTemeljnice + 15) - d.DatumTemeljnice END <= ") +
               u.vezi(o.kriterijDo, QStringLiteral("integer")) + QStringLiteral(") AS DospjeloKriterijOdDo");
    sql += QStringLiteral(" FROM (") + Stavke(u, f, f.Od, f.Do, kraj, o.kriterij) +
           QStringLiteral(") d GROUP BY d.PoslovniPartnerID, d.KontoID) g JOIN ") + Konta() +
           QStringLiteral(" ON k.ID = g.KontoID) a JOIN ");
    // In the order of names the partners are numbered in the order of their name and key, read
    // from the index on both: the rows are then sorted by that number, where sorting them by the
    // lowered name compares the names letter by letter under the collation. The name is citext, so
    // its order is that of the lowered name.
    if (o.poredak == PoredakDospjelosti::PoNazivu)
        sql += QStringLiteral("(SELECT q.ID, q.Naziv1") + kontakt(QStringLiteral("q")) +
               QStringLiteral(", row_number() OVER (ORDER BY q.Naziv1, q.ID) AS RedoslijedNaziva FROM "
                              "PoslovniPartneri q) p");
    else
        sql += QStringLiteral("PoslovniPartneri p");
    sql += QStringLiteral(" ON p.ID = a.PoslovniPartnerID");
    if (o.prethodniPeriod)
        sql += QStringLiteral(" LEFT JOIN (SELECT PoslovniPartnerID, KontoID, SUM(Dugovni) AS Dugovni, "
                              "SUM(Potrazni) AS Potrazni FROM (") +
               StavkePrethodnog(u, f, o.prethodniOd, o.prethodniDo) +
               QStringLiteral(
                   ") t WHERE t.Analiticka GROUP BY PoslovniPartnerID, KontoID) pp ON pp.PoslovniPartnerID "
                   "= a.PoslovniPartnerID AND pp.KontoID = a.KontoID");
    sql += QStringLiteral(" ORDER BY ");
    switch (o.poredak) {
    case PoredakDospjelosti::PoDugovnomPrometu:
        sql += QStringLiteral("TekuciPeriodDugovni DESC, lower(p.Naziv1::text)");
        break;
    case PoredakDospjelosti::PoPotraznomPrometu:
        sql += QStringLiteral("TekuciPeriodPotrazni DESC, lower(p.Naziv1::text)");
        break;
    case PoredakDospjelosti::PoSalduPrometa:
        sql += QStringLiteral("TekuciPeriodSaldo DESC, lower(p.Naziv1::text)");
        break;
    case PoredakDospjelosti::PoNazivu:
        sql += QStringLiteral("p.RedoslijedNaziva, a.Konto");
        break;
    }
    u.sql = sql;
    return u;
}

QString BezPrevodenjaUpita(ado::TADOConnection& conn) {
    const QString prije = conn.ExecuteScalar(QStringLiteral("SELECT current_setting('jit')")).toString();
    conn.Execute(QStringLiteral("SET jit = off"));
    return prije;
}

void VratiPrevodenjeUpita(ado::TADOConnection& conn, const QString& prije) {
    if (prije.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT set_config('jit', :prije, false)"));
    q.Parameters.ParamByName(QStringLiteral("prije")).SetValue(prije);
    q.Open();
}

bool KriterijIspravan(const QString& od, const QString& do_, int& kriterijOd, int& kriterijDo) {
    bool a = false, b = false;
    kriterijOd = od.trimmed().toInt(&a);
    kriterijDo = do_.trimmed().toInt(&b);
    if (!a)
        kriterijOd = 0;
    if (!b)
        kriterijDo = 0;
    return kriterijOd > 0 && kriterijDo > 0 && kriterijOd < kriterijDo;
}

QStringList AnalizaDospjelosti::Stupci() const {
    QStringList s;
    if (o_.prethodniPeriod)
        s << QStringLiteral("PrethodniPeriodDugovni") << QStringLiteral("PrethodniPeriodPotrazni")
          << QStringLiteral("PrethodniPeriodSaldo");
    s << QStringLiteral("TekuciPeriodDugovni") << QStringLiteral("TekuciPeriodPotrazni")
      << QStringLiteral("TekuciPeriodSaldo") << QStringLiteral("Nedospjelo")
      << QStringLiteral("DospjeloDo30Dana") << QStringLiteral("DospjeloOd30Do90Dana")
      << QStringLiteral("DospjeloPreko90Dana");
    if (o_.kriterij)
        s << QStringLiteral("DospjeloKriterijOdDo");
    return s;
}

void AnalizaDospjelosti::Parametri(const Filteri&) const {
    switch (o_.poredak) {
    case PoredakDospjelosti::PoDugovnomPrometu:
        Parametar(QStringLiteral("Vrsta ispisa"), QStringLiteral("Poredak po dugovnom prometu"));
        break;
    case PoredakDospjelosti::PoPotraznomPrometu:
        Parametar(QStringLiteral("Vrsta ispisa"), QStringLiteral("Poredak po potražnom prometu"));
        break;
    case PoredakDospjelosti::PoSalduPrometa:
        Parametar(QStringLiteral("Vrsta ispisa"), QStringLiteral("Poredak po saldu prometa"));
        break;
    case PoredakDospjelosti::PoNazivu:
        break;
    }
}

namespace {

const QString kSiva = QStringLiteral("1px solid gray");

// The column after which a gray right border closes a group: the previous period, the
// period, Nedospjelo and the last column.
bool ZatvaraGrupu(const QString& stupac, const QString& zadnji) {
    return stupac == QLatin1String("PrethodniPeriodSaldo") || stupac == QLatin1String("TekuciPeriodSaldo") ||
           stupac == QLatin1String("Nedospjelo") || stupac == zadnji;
}

} // namespace

void AnalizaDospjelosti::Pocetak(const Filteri& f) {
    partner_.clear();
    prvi_ = true;
    bijela_ = true;
    const int n = static_cast<int>(Stupci().size());
    partnerZbroj_ = QList<rtl::Currency>(n);
    ukupno_ = QList<rtl::Currency>(n);
    const QString th = QStringLiteral("<th class=\"cell\" style=\"border-bottom: ") + kSiva +
                       QStringLiteral("; border-right: ") + kSiva + QStringLiteral("; ");
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral("<tr>"));
    Red(th + QStringLiteral("text-align: left\" rowspan=\"2\">Poslovni partner</th>"));
    Red(th + QStringLiteral("text-align: center\" rowspan=\"2\">Konto</th>"));
    if (o_.prethodniPeriod)
        Red(th + QStringLiteral("text-align: center\" colspan=\"3\">Prethodni period<br>od ") +
            DatumTekst(o_.prethodniOd) + QStringLiteral(" do ") + DatumTekst(o_.prethodniDo) +
            QStringLiteral("</th>"));
    Red(th + QStringLiteral("text-align: center\" colspan=\"3\">Za period<br>od ") + DatumTekst(f.Od) +
        QStringLiteral(" do ") + DatumTekst(f.Do) + QStringLiteral("</th>"));
    Red(th + QStringLiteral("text-align: right\" rowspan=\"2\">Nedospjelo<br>iznos</th>"));
    Red(th + QStringLiteral("text-align: center\" colspan=\"") + QString::number(o_.kriterij ? 4 : 3) +
        QStringLiteral("\">Dospjelo - kašnjenje</th>"));
    Red(QStringLiteral("</tr>"));
    Red(QStringLiteral("<tr>"));
    const QString th2 = th + QStringLiteral("text-align: right\">");
    for (int i = 0; i < (o_.prethodniPeriod ? 2 : 1); ++i)
        for (const char* t : {"Dugovni", "Potražni", "Saldo"})
            Red(th2 + QString::fromUtf8(t) + QStringLiteral("</th>"));
    Red(th2 + QStringLiteral("Do 30 dana</th>"));
    Red(th2 + QStringLiteral("30 do 90 dana</th>"));
    Red(th2 + QStringLiteral("Preko 90 dana</th>"));
    if (o_.kriterij)
        Red(th2 + QString::number(o_.kriterijOd) + QStringLiteral(" do ") + QString::number(o_.kriterijDo) +
            QStringLiteral(" dana</th>"));
    Red(QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

void AnalizaDospjelosti::Zbroj(const QList<rtl::Currency>& zbroj, const QString& rub) {
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    QString r = QStringLiteral("<tr><td colspan=\"2\" style=\"") + rub + QStringLiteral("; background: ") +
                boja + QStringLiteral("\">&nbsp;</td>");
    for (const rtl::Currency& x : zbroj)
        r += QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap; ") +
             (rub.contains(QLatin1String("border-bottom"))
                  ? QStringLiteral("border-top: ") + kSiva + QStringLiteral("; border-bottom: ") + kSiva
                  : QStringLiteral("border-top: ") + kSiva) +
             QStringLiteral("; background: ") + boja + QStringLiteral("\">") + Iznos(x) +
             QStringLiteral("</td>");
    Red(r + QStringLiteral("</tr>"));
}

void AnalizaDospjelosti::Redak(const ado::TDataSet& r, const Filteri&) {
    QString partner = Html(r.FieldByName(QStringLiteral("Naziv1")).AsString());
    if (o_.kontakt) {
        const QString osoba = r.FieldByName(QStringLiteral("KontaktOsoba")).AsString();
        const QString tel = r.FieldByName(QStringLiteral("Telefon")).AsString();
        const QString mob = r.FieldByName(QStringLiteral("Mobitel")).AsString();
        partner += QStringLiteral("<br>") +
                   Html((osoba.isEmpty() ? QStringLiteral("-") : osoba) + QStringLiteral(", ") +
                        r.FieldByName(QStringLiteral("Adresa")).AsString() + QStringLiteral(", ") +
                        r.FieldByName(QStringLiteral("Mjesto")).AsString() +
                        (tel.isEmpty() ? QString() : QStringLiteral(", Tel: ") + tel) +
                        (mob.isEmpty() ? QString() : QStringLiteral(", Mobitel: ") + mob));
    }
    // A block per partner by its key: partners may share the first line of their name.
    const QString partnerID = r.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();
    const bool novi = prvi_ || partnerID != partner_;
    if (novi && !prvi_) {
        Zbroj(partnerZbroj_, QStringLiteral("border-bottom: ") + kSiva);
        partnerZbroj_ = QList<rtl::Currency>(partnerZbroj_.size());
        bijela_ = !bijela_;
    }
    prvi_ = false;
    partner_ = partnerID;
    const QString boja = bijela_ ? QStringLiteral("#FFFFFF") : QStringLiteral("#E0E0E0");
    QString red = QStringLiteral("<tr><td class=\"cell\" style=\"background: ") + boja +
                  QStringLiteral("\">") + (novi ? partner : QStringLiteral("&nbsp;")) +
                  QStringLiteral("</td><td class=\"cell\" style=\"background: ") + boja +
                  QStringLiteral("\">") + Html(r.FieldByName(QStringLiteral("Konto")).AsString()) +
                  QStringLiteral("</td>");
    const QStringList stupci = Stupci();
    for (int i = 0; i < stupci.size(); ++i) {
        const rtl::Currency x = Novac(r, stupci[i]);
        partnerZbroj_[i] += x;
        ukupno_[i] += x;
        red += QStringLiteral(
                   "<td class=\"cell\" style=\"text-align: right; white-space: nowrap; background: ") +
               boja +
               (ZatvaraGrupu(stupci[i], stupci.last()) ? QStringLiteral("; border-right: ") + kSiva
                                                       : QString()) +
               QStringLiteral("\">") + Iznos(x) + QStringLiteral("</td>");
    }
    Red(red + QStringLiteral("</tr>"));
}

void AnalizaDospjelosti::Kraj(const Filteri&) {
    if (!prvi_) {
        Zbroj(partnerZbroj_, QStringLiteral("border-bottom: ") + kSiva);
        bijela_ = !bijela_;
    }
    Zbroj(ukupno_, QStringLiteral("border-top: ") + kSiva);
}

} // namespace ledger::izvjestaji
