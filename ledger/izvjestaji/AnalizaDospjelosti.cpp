#include "ledger/izvjestaji/AnalizaDospjelosti.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// The VAT-book row that makes an item an invoice item, one per item: a row of the issued-invoice
// book before one of the received-invoice book, within a book the row due first (a row without
// any date last), and of rows due on the same day the one of the lowest key. An item may have
// several rows (in both books, or twice in one), and its open amount counts once. The rows
// passed over are found by anti-joins over the item's key, and only rows of the items with a
// partner in the period are read (`kljucevi`), so that the planner can hash the books against
// the period's items instead of looking up each item's rows one by one.
QString RedakKnjige(const QString& kljucevi) {
    const auto dospijece = [](const QString& r) {
        return QStringLiteral("COALESCE(") + r + QStringLiteral(".DatumValute::date, ") + r +
               QStringLiteral(".DatumDokumenta::date + 15, 'infinity'::date)");
    };
    const auto prije = [&](const QString& r, const QString& od) {
        return QStringLiteral("(") + dospijece(r) + QStringLiteral(", ") + r + QStringLiteral(".ID) < (") +
               dospijece(od) + QStringLiteral(", ") + od + QStringLiteral(".ID)");
    };
    return QStringLiteral("SELECT i.StavkaID, 'IRA' AS Knjiga, i.DatumDokumenta::date AS DatumDokumenta, "
                          "i.DatumValute::date AS DatumValute FROM FinancijskoIRA i WHERE i.StavkaID IN (") +
           kljucevi +
           QStringLiteral(
               ") AND NOT EXISTS (SELECT 1 FROM FinancijskoIRA j WHERE j.StavkaID = i.StavkaID AND ") +
           prije(QStringLiteral("j"), QStringLiteral("i")) +
           QStringLiteral(") UNION ALL SELECT a.StavkaID, 'URA', a.DatumDokumenta::date, a.DatumValute::date "
                          "FROM FinancijskoURA a WHERE a.StavkaID IN (") +
           kljucevi +
           QStringLiteral(
               ") AND NOT EXISTS (SELECT 1 FROM FinancijskoIRA j WHERE j.StavkaID = a.StavkaID) AND "
               "NOT EXISTS (SELECT 1 FROM FinancijskoURA j WHERE j.StavkaID = a.StavkaID AND ") +
           prije(QStringLiteral("j"), QStringLiteral("a")) + QStringLiteral(")");
}

// The keys of the items with a partner of the entity (and project) in the period: the items the
// report reads, or more of them where an account range narrows the report further.
QString Kljucevi(Upit& u, const Filteri& f, const QDate& od, const QDate& do_) {
    return QStringLiteral(
               "SELECT s.ID FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = "
               "z.ID WHERE s.PoslovniPartnerID IS NOT NULL") +
           UvjetRadneOrganizacije(u, f) + UvjetProjekta(u, f) + UvjetPerioda(u, od, do_);
}

// The items the report reads, with what their ageing needs: analytic or not, the VAT-book row
// (RedakKnjige; only with `knjiga`, the previous period sums turnover alone) and, for an
// analytic invoice item, its open amount: its open debit and open credit as the matching
// functions keep them on the item, each where it is above zero. Whether an account is analytic
// is worked out once per account (the kind's name is citext, compared without regard to case):
// the fence keeps the planner from comparing the name again for each item and aggregate. The
// account number goes on as text, so that taking it per group compares equal texts byte by
// byte instead of lowering both sides for each item as citext does.
QString Stavke(Upit& u, const Filteri& f, const QDate& od, const QDate& do_, bool knjiga) {
    QString sql = QStringLiteral("SELECT s.PoslovniPartnerID, s.KontoID, ") + Konto(f) +
                  QStringLiteral("::text AS Konto, s.Dugovni, s.Potrazni, k.Analiticka");
    if (knjiga)
        sql += QStringLiteral(
            ", CASE WHEN k.Analiticka AND r.Knjiga IS NOT NULL THEN GREATEST(COALESCE(s.DugovniOtvoren, 0), "
            "0) "
            "+ GREATEST(COALESCE(s.PotrazniOtvoren, 0), 0) ELSE 0 END AS Otvoreno, z.Datum::date AS "
            "DatumTemeljnice, r.Knjiga, r.DatumDokumenta, r.DatumValute");
    sql +=
        QStringLiteral(" FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN "
                       "(SELECT k.ID, k.Konto, k.KontoStari, COALESCE(v.Naziv IN ('Analitički', 'Analitički "
                       "s mjestom troška'), false) AS Analiticka FROM KontniPlan k LEFT JOIN VrsteKonta v ON "
                       "v.ID = k.VrstaKontaID OFFSET 0) k ON k.ID = s.KontoID");
    if (knjiga)
        sql += QStringLiteral(" LEFT JOIN (") + RedakKnjige(Kljucevi(u, f, od, do_)) +
               QStringLiteral(") r ON r.StavkaID = s.ID");
    return sql + QStringLiteral(" WHERE s.PoslovniPartnerID IS NOT NULL") + UvjetRadneOrganizacije(u, f) +
           UvjetProjekta(u, f) + UvjetKonta(u, f) + UvjetPerioda(u, od, do_);
}

} // namespace

Upit UpitDospjelosti(const Filteri& f, const OpcijeDospjelosti& o) {
    Upit u;
    const QString kraj = u.vezi(f.Do, QStringLiteral("date"));
    const QString racun = QStringLiteral("Analiticka AND Knjiga IS NOT NULL AND ");
    QString sql =
        QStringLiteral("SELECT a.*, p.Naziv1, p.KontaktOsoba, p.Adresa, p.Mjesto, p.Telefon, p.Mobitel");
    if (o.prethodniPeriod)
        sql +=
            QStringLiteral(", pp.Dugovni AS PrethodniPeriodDugovni, pp.Potrazni AS PrethodniPeriodPotrazni, "
                           "pp.Dugovni - pp.Potrazni AS PrethodniPeriodSaldo");
    // The items are summed by partner and account first, and the partner joined to the sums.
    sql +=
        QStringLiteral(
            " FROM (SELECT d.PoslovniPartnerID, d.KontoID, MIN(d.Konto)::citext AS Konto, SUM(d.Dugovni) AS "
            "TekuciPeriodDugovni, SUM(d.Potrazni) AS TekuciPeriodPotrazni, SUM(d.Dugovni) - "
            "SUM(d.Potrazni) AS TekuciPeriodSaldo, SUM(d.Otvoreno) FILTER (WHERE ") +
        racun + QStringLiteral("d.Dospijece >= ") + kraj +
        QStringLiteral(") AS Nedospjelo, SUM(d.Otvoreno) FILTER (WHERE ") + racun + kraj +
        QStringLiteral(" - d.Dospijece BETWEEN 1 AND 30) AS DospjeloDo30Dana, SUM(d.Otvoreno) FILTER "
                       "(WHERE ") +
        racun + kraj +
        QStringLiteral(" - d.Dospijece BETWEEN 31 AND 90) AS DospjeloOd30Do90Dana, SUM(d.Otvoreno) "
                       "FILTER (WHERE ") +
        racun + kraj + QStringLiteral(" - d.Dospijece > 90) AS DospjeloPreko90Dana");
    if (o.kriterij)
        // The lower bound against the days from the invoice's date to its due date; the upper
        // one, for a received invoice, against the days from the voucher's date to its due
        // date (or that date + 15 days).
        sql += QStringLiteral(", SUM(d.Otvoreno) FILTER (WHERE ") + racun +
               QStringLiteral("d.Dospijece <= ") + kraj +
               QStringLiteral(" AND d.Dospijece - d.DatumDokumenta > ") +
               u.vezi(o.kriterijOd, QStringLiteral("integer")) +
               QStringLiteral(" AND CASE WHEN d.Knjiga = 'IRA' THEN d.Dospijece - d.DatumDokumenta ELSE "
                              "COALESCE(d.DatumValute, d.DatumTemeljnice + 15) - d.DatumTemeljnice END <= ") +
               u.vezi(o.kriterijDo, QStringLiteral("integer")) + QStringLiteral(") AS DospjeloKriterijOdDo");
    sql +=
        QStringLiteral(
            " FROM (SELECT t.*, COALESCE(t.DatumValute, t.DatumDokumenta + 15) AS Dospijece FROM (") +
        Stavke(u, f, f.Od, f.Do, true) +
        QStringLiteral(") t) d GROUP BY d.PoslovniPartnerID, d.KontoID) a JOIN PoslovniPartneri p ON p.ID = "
                       "a.PoslovniPartnerID");
    if (o.prethodniPeriod)
        sql += QStringLiteral(" LEFT JOIN (SELECT PoslovniPartnerID, KontoID, SUM(Dugovni) AS Dugovni, "
                              "SUM(Potrazni) AS Potrazni FROM (") +
               Stavke(u, f, o.prethodniOd, o.prethodniDo, false) +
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
        // The name compared as the citext column compares (without regard to case), lowered once.
        sql += QStringLiteral("lower(p.Naziv1::text), p.ID, a.Konto");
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
