/*
 * Builds two statistics, each an SQL query, an HTML table and a chart filled from the same rows:
 * amounts by account, and a customer's turnover and payments by calendar period. In both, Sastavi
 * composes the query, Pocetak resets the totals and creates the chart series, Redak adds each row
 * to the totals and the series, and Kraj prints the totals and saves the chart. Redak addresses
 * the series by index, so Pocetak must have run first and with the same options o_. An optional
 * comparison period adds a second set of columns, totals and series.
 */
#include "ledger/izvjestaji/Statistika.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TDataSet.h"

#include <QRegularExpression>

namespace ledger::izvjestaji {

namespace {

// The page refers to the picture by this fixed name at its start, although the chart gets its
// points only as the rows arrive.
const QString kSlika = QStringLiteral("<div><img src=\"chart1.bmp\" alt=\"\" style=\"width: 100%\"></div>");
const QString kIznosStatistike = QStringLiteral("<td style=\"text-align: right\">");

QString Raspon(const QString& od, const QString& do_) {
    return od + QStringLiteral(" - ") + do_;
}

// Used for the chart points only; the totals are added up as Currency, so they pick up no rounding
// from double.
double Broj(const rtl::Currency& x) {
    return x.toDouble();
}

} // namespace

// Takes the text before the first space, so "1200 Kupci" gives "1200"; an entry without a space
// comes back whole.
QString KodIzListe(const QString& redak) {
    return redak.section(QLatin1Char(' '), 0, 0);
}

// Returns either nothing or a condition that begins with " AND ", so the caller's WHERE needs
// something in front of it. svaKonta is the report's own default set of accounts and is used for
// IzborKonta::Sva alone; a range or a selection replaces it.
QString UvjetKontaStatistike(Upit& u, const Filteri& f, const OpcijeStatistike& o, const QString& svaKonta) {
    switch (o.konta) {
    case IzborKonta::Sva:
        return QStringLiteral(" AND ") + svaKonta;
    case IzborKonta::OdDo:
        return UvjetKonta(u, f);
    case IzborKonta::Izbor: {
        // An empty selection adds no condition, and svaKonta is not applied either.
        if (o.izbor.isEmpty())
            return {};
        QStringList kodovi;
        for (const QString& r : o.izbor)
            kodovi << QStringLiteral("k.Konto = ") + u.tekst(KodIzListe(r));
        // The brackets are needed because AND binds tighter than OR: without them the second and
        // later accounts would escape the conditions on organisation and period.
        return QStringLiteral(" AND (") + kodovi.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    }
    }
    return {};
}

Upit StatistikaTroskova::Sastavi(const Filteri& f) const {
    Upit u;
    // The bounds are compared as text, so '74', '7400' and '79' are inside and '8' is outside.
    const QString sva = o_.prihodi ? QStringLiteral("k.Konto >= '74' AND k.Konto < '8'")
                                   : QStringLiteral("k.Konto LIKE '4%'");
    // Called once for the main period and once for the comparison. Both calls add their values to
    // the same u, because the two subqueries end up in one statement.
    auto troskovi = [&](const QDate& od, const QDate& do_) {
        return QStringLiteral("SELECT FinancijskoStavke.KontoID, SUM(FinancijskoStavke.Dugovni) + "
                              "SUM(FinancijskoStavke.Potrazni) AS Trosak FROM FinancijskoStavke JOIN "
                              "FinancijskoZaglavlja z ON "
                              "z.ID = FinancijskoStavke.ZaglavljeID JOIN KontniPlan k ON k.ID = "
                              "FinancijskoStavke.KontoID "
                              "WHERE true") +
               UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, od, do_) + UvjetKontaStatistike(u, f, o_, sva) +
               QStringLiteral(" GROUP BY FinancijskoStavke.KontoID");
    };
    QString sql = QStringLiteral("SELECT KontniPlan.Konto, KontniPlan.Naziv AS NazivKonta, Troskovi.Trosak");
    if (o_.usporedba)
        sql += QStringLiteral(", COALESCE(UsporedbaTroskovi.Trosak, 0) AS UsporedbaTrosak");
    // The inner join makes the main period decide which accounts are listed. An account with items
    // only in the comparison period doesn't appear, and one missing from the comparison shows 0
    // through the COALESCE above.
    sql += QStringLiteral(" FROM KontniPlan JOIN (") + troskovi(f.Od, f.Do) +
           QStringLiteral(") Troskovi ON KontniPlan.ID = Troskovi.KontoID");
    if (o_.usporedba)
        sql += QStringLiteral(" LEFT JOIN (") + troskovi(o_.usporedbaOd, o_.usporedbaDo) +
               QStringLiteral(") UsporedbaTroskovi ON KontniPlan.ID = UsporedbaTroskovi.KontoID");
    sql += QStringLiteral(" ORDER BY ") +
           (o_.poIznosu ? QStringLiteral("Troskovi.Trosak") : QStringLiteral("KontniPlan.Konto")) +
           (o_.padajuci ? QStringLiteral(" DESC") : QString());
    // The limit works on the sorted rows, so with poIznosu and padajuci it keeps the largest
    // amounts. Zero or less means no limit. The totals cover just the rows that are left.
    if (o_.prvih > 0)
        sql += QStringLiteral(" LIMIT ") + u.vezi(o_.prvih, QStringLiteral("integer"));
    u.sql = sql;
    return u;
}

// The account choice and the limit only: the period is in the table heads and the chart.
void StatistikaTroskova::Parametri(const Filteri& f) const {
    ParametriKonta(f);
    if (o_.prvih > 0)
        framework::izvjestaj::RepAppend(QStringLiteral("<tr><td><b>Prvih ") + QString::number(o_.prvih) +
                                        QStringLiteral(" konta</b></td></tr>"));
}

void StatistikaTroskova::Pocetak(const Filteri&) {
    ukupno_ = ukupnoUsporedba_ = rtl::Currency();
    grafikon_ = Grafikon();
    grafikon_.legenda = o_.usporedba;
    grafikon_.vrsta = o_.torta ? VrstaSerije::Torta : VrstaSerije::Stupci;
    // The order of the series is fixed: Redak writes the main period to serije[0] and the
    // comparison to serije[1]. A pie gets an empty name for its main series.
    grafikon_.DodajSeriju(o_.torta ? QString() : Raspon(o_.odTekst, o_.doTekst));
    if (o_.usporedba)
        grafikon_.DodajSeriju(Raspon(o_.usporedbaOdTekst, o_.usporedbaDoTekst));
    // Account, name and one amount, or two amounts with a comparison; the picture's cell spans
    // them all.
    const int stupaca = o_.usporedba ? 4 : 3;
    Red(QStringLiteral("<tr><td colspan=\"") + QString::number(stupaca) + QStringLiteral("\">") + kSlika +
        QStringLiteral("<div>&nbsp;</div></td></tr>"));
    Red(QStringLiteral("<tr>"));
    Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray; border-right: 1px solid gray; text-align: "
                       "left\">Konto</th>"));
    Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray; border-right: 1px solid gray; text-align: "
                       "left\">Naziv konta</th>"));
    if (!o_.usporedba)
        Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray; text-align: right\">") +
            Html(Raspon(o_.odTekst, o_.doTekst)) + QStringLiteral("</th>"));
    else {
        Red(QStringLiteral(
                "<th style=\"border-bottom: 1px solid gray; border-right: 1px solid gray; text-align: "
                "right\">") +
            Html(Raspon(o_.odTekst, o_.doTekst)) + QStringLiteral("</th>"));
        Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray; text-align: right\">") +
            Html(Raspon(o_.usporedbaOdTekst, o_.usporedbaDoTekst)) + QStringLiteral("</th>"));
    }
    Red(QStringLiteral("</tr>"));
}

void StatistikaTroskova::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    const rtl::Currency t = Novac(r, QStringLiteral("Trosak"));
    QString red = QStringLiteral("<tr><td>") + Html(konto) + QStringLiteral("</td><td>") +
                  Html(r.FieldByName(QStringLiteral("NazivKonta")).AsString()) + QStringLiteral("</td>") +
                  kIznosStatistike + Iznos(t) + QStringLiteral("</td>");
    ukupno_ += t;
    grafikon_.serije[0].tocke.append({konto, Broj(t)});
    // The UsporedbaTrosak column exists in the query only with a comparison, as does the second
    // series, so both are touched only under this option.
    if (o_.usporedba) {
        const rtl::Currency u = Novac(r, QStringLiteral("UsporedbaTrosak"));
        red += kIznosStatistike + Iznos(u) + QStringLiteral("</td>");
        ukupnoUsporedba_ += u;
        grafikon_.serije[1].tocke.append({konto, Broj(u)});
    }
    Red(red + QStringLiteral("</tr>"));
}

void StatistikaTroskova::Kraj(const Filteri&) {
    QString r =
        QStringLiteral("<tr><td colspan=\"2\" class=\"sum\" style=\"text-align: left\">Ukupno:</td><td "
                       "class=\"sum\" style=\"text-align: right\">") +
        Iznos(ukupno_) + QStringLiteral("</td>");
    if (o_.usporedba)
        r += QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + Iznos(ukupnoUsporedba_) +
             QStringLiteral("</td>");
    Red(r + QStringLiteral("</tr>"));
    // Saved last, when the rows have supplied all the points.
    SpremiUMapuIzvjestaja(grafikon_);
}

// One side of the customer's statistics: the periods of the grain from the calendar, each with
// its debit (Promet) and credit (Naplata) sums of the partner's items, numbered in the order.
QString StatistikaKupca::Strana(Upit& u, const Filteri& f, const QDate& od, const QDate& do_) const {
    QString kalendarKljuc, kljucStavke, spoj, period, kalendarUvjet, poredak;
    QDate stavkeOd = od, stavkeDo = do_;
    switch (o_.razdoblje) {
    case Razdoblje::Dnevno:
        kalendarKljuc = QStringLiteral("Datum");
        kljucStavke = QStringLiteral("z.Datum::date AS Datum");
        spoj = QStringLiteral("su.Datum = kal.Datum");
        period = QStringLiteral("to_char(kal.Datum, 'DD.MM.YYYY.')");
        kalendarUvjet = QStringLiteral("Datum >= ") + u.vezi(od, QStringLiteral("date")) +
                        QStringLiteral(" AND Datum <= ") + u.vezi(do_, QStringLiteral("date"));
        poredak = QStringLiteral("kal.Datum");
        break;
    case Razdoblje::Mjesecno:
        kalendarKljuc = QStringLiteral("Godina, Mjesec");
        kljucStavke = QStringLiteral("z.Godina AS Godina, EXTRACT(month FROM z.Datum)::int AS Mjesec");
        spoj = QStringLiteral("su.Godina = kal.Godina AND su.Mjesec = kal.Mjesec");
        period = QStringLiteral("kal.Godina::text || ' - ' || kal.Mjesec::text");
        // Year and month become one number that keeps its order across the turn of the year:
        // November 2023 is 202311 and February 2024 is 202402.
        kalendarUvjet = QStringLiteral("Godina * 100 + Mjesec >= ") +
                        u.vezi(od.year() * 100 + od.month(), QStringLiteral("integer")) +
                        QStringLiteral(" AND Godina * 100 + Mjesec <= ") +
                        u.vezi(do_.year() * 100 + do_.month(), QStringLiteral("integer"));
        // %1 is the place for the direction of the first key; the last key gets its own at the
        // end. Descending thus gives both keys DESC, where a single suffix would reverse the
        // months and leave the years ascending.
        poredak = QStringLiteral("kal.Godina %1, kal.Mjesec");
        // Items are taken from whole months, to match the calendar's rows: 15 March to 10 May
        // becomes 1 March to 31 May.
        stavkeOd = QDate(od.year(), od.month(), 1);
        stavkeDo = QDate(do_.year(), do_.month(), do_.daysInMonth());
        break;
    case Razdoblje::Kvartalno:
    case Razdoblje::Godisnje: {
        const bool kvartal = o_.razdoblje == Razdoblje::Kvartalno;
        kalendarKljuc = kvartal ? QStringLiteral("Godina, Kvartal") : QStringLiteral("Godina");
        // Integer division turns months into quarters: month 3 gives 5 / 3 = 1, month 4 gives 6 /
        // 3 = 2 and month 12 gives 14 / 3 = 4.
        kljucStavke =
            kvartal
                ? QStringLiteral("z.Godina AS Godina, (EXTRACT(month FROM z.Datum)::int + 2) / 3 AS Kvartal")
                : QStringLiteral("z.Godina AS Godina");
        spoj = kvartal ? QStringLiteral("su.Godina = kal.Godina AND su.Kvartal = kal.Kvartal")
                       : QStringLiteral("su.Godina = kal.Godina");
        period = kvartal ? QStringLiteral("kal.Godina::text || ' - ' || kal.Kvartal::text")
                         : QStringLiteral("kal.Godina::text");
        // Quarters are chosen by year alone, so a range from May to June lists all four quarters
        // of that year. The item dates below are widened to whole years to agree with it.
        kalendarUvjet = QStringLiteral("Godina >= ") + u.vezi(od.year(), QStringLiteral("integer")) +
                        QStringLiteral(" AND Godina <= ") + u.vezi(do_.year(), QStringLiteral("integer"));
        poredak = kvartal ? QStringLiteral("kal.Godina %1, kal.Kvartal") : QStringLiteral("kal.Godina");
        stavkeOd = QDate(od.year(), 1, 1);
        stavkeDo = QDate(do_.year(), 12, 31);
        break;
    }
    }
    const QString smjer = o_.padajuci ? QStringLiteral(" DESC") : QString();
    QString red;
    switch (o_.poredak) {
    case PoredakKupca::PoDatumu:
        // Descending by date reverses the whole key.
        red = poredak.contains(QLatin1String("%1")) ? poredak.arg(smjer) + smjer : poredak + smjer;
        break;
    case PoredakKupca::PoPrometu:
        // The same COALESCE as in the output, so periods without items are sorted as 0 and not as
        // null, which PostgreSQL would put at the end when ascending.
        red = QStringLiteral("COALESCE(su.Promet, 0)") + smjer;
        break;
    case PoredakKupca::PoNaplati:
        red = QStringLiteral("COALESCE(su.Naplata, 0)") + smjer;
        break;
    }
    // GROUP BY takes expressions without aliases, so " AS Godina" and the like are cut out:
    // "z.Godina AS Godina" becomes "z.Godina". It works on a copy because the SELECT list below
    // still needs the aliases for the join to kal.
    const QString kljucevi =
        QString(kljucStavke).replace(QRegularExpression(QStringLiteral(" AS \\w+")), QString());
    const QString sume =
        QStringLiteral("SELECT ") + kljucStavke +
        QStringLiteral(
            ", SUM(s.Dugovni) AS Promet, SUM(s.Potrazni) AS Naplata FROM FinancijskoStavke s JOIN "
            "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID JOIN "
            "OpisiKonta ok ON ok.ID = k.OpisKontaID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID LEFT JOIN OpisiDokumenataKnjizenja odk ON odk.ID = "
            "d.OpisDokumentaKnjizenjaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetPartnera(u, f) +
        (o_.pocetnoStanje ? QString() : QStringLiteral(" AND odk.Naziv <> 'PST'")) +
        UvjetKontaStatistike(u, f, o_, QStringLiteral("ok.Naziv = 'IRA'")) +
        UvjetPerioda(u, stavkeOd, stavkeDo) + QStringLiteral(" GROUP BY ") + kljucevi;
    return QStringLiteral("SELECT row_number() OVER (ORDER BY ") + red + QStringLiteral(") AS rn, ") +
           period +
           QStringLiteral(
               " AS Period, COALESCE(su.Promet, 0) AS Promet, COALESCE(su.Naplata, 0) AS Naplata FROM "
               "(SELECT DISTINCT ") +
           kalendarKljuc + QStringLiteral(" FROM Kalendar WHERE ") + kalendarUvjet +
           QStringLiteral(") kal LEFT JOIN (") + sume + QStringLiteral(") su ON ") + spoj;
}

// Without a comparison the query gives three columns, with one it gives six. Redak relies on the
// second three having the names of the first with "Usporedba" in front.
Upit StatistikaKupca::Sastavi(const Filteri& f) const {
    Upit u;
    if (!o_.usporedba) {
        u.sql = QStringLiteral("SELECT m.Period, m.Promet, m.Naplata FROM (") + Strana(u, f, f.Od, f.Do) +
                QStringLiteral(") m ORDER BY m.rn");
        return u;
    }
    // Both sides side by side, paired from their first period on.
    u.sql = QStringLiteral("SELECT m.Period, m.Promet, m.Naplata, c.Period AS UsporedbaPeriod, c.Promet AS "
                           "UsporedbaPromet, c.Naplata AS UsporedbaNaplata FROM (") +
            Strana(u, f, f.Od, f.Do) + QStringLiteral(") m FULL JOIN (") +
            Strana(u, f, o_.usporedbaOd, o_.usporedbaDo) +
            QStringLiteral(") c ON c.rn = m.rn ORDER BY COALESCE(m.rn, c.rn)");
    return u;
}

void StatistikaKupca::Parametri(const Filteri& f) const {
    Parametar(QStringLiteral("Poslovni partner"), Html(f.PartnerNaziv));
    ParametriKonta(f);
    // The selected accounts are listed one to a line; each is passed through Html first, so that
    // only the line breaks added here act as markup.
    if (o_.konta == IzborKonta::Izbor) {
        QString s;
        for (const QString& r : o_.izbor)
            s += Html(r) + QStringLiteral("<br>");
        Parametar(QStringLiteral("Konta"), s);
    }
}

void StatistikaKupca::Pocetak(const Filteri&) {
    for (rtl::Currency& z : zbroj_)
        z = rtl::Currency();
    grafikon_ = Grafikon();
    grafikon_.legenda = o_.usporedba;
    grafikon_.prostorni = o_.prostorni;
    grafikon_.vrsta = o_.linije ? VrstaSerije::Linije : VrstaSerije::Stupci;
    const QString glavni = Raspon(o_.odTekst, o_.doTekst),
                  usporedni = Raspon(o_.usporedbaOdTekst, o_.usporedbaDoTekst);
    // The series are added in the order Redak counts on: turnover, payments, then the same two for
    // the comparison. Without analizaNaplate the payments are left out and the comparison's
    // turnover moves from index 2 to index 1.
    grafikon_.DodajSeriju(glavni + QStringLiteral(" promet"));
    if (o_.analizaNaplate)
        grafikon_.DodajSeriju(glavni + QStringLiteral(" naplata"));
    if (o_.usporedba) {
        grafikon_.DodajSeriju(usporedni + QStringLiteral(" promet usporedba"));
        if (o_.analizaNaplate)
            grafikon_.DodajSeriju(usporedni + QStringLiteral(" naplata usporedba"));
    }
    Red(QStringLiteral("<tr><td colspan=\"6\">") + kSlika + QStringLiteral("</td></tr>"));
    // Either way one table is left open: the one with the picture, or the new one started below
    // for the rows.
    if (!o_.tablica)
        return;
    Red(QStringLiteral("</table>"));
    Red(QStringLiteral("<div>&nbsp;</div>"));
    Red(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
    Red(QStringLiteral("<tr>"));
    const QString th =
        QStringLiteral("<th style=\"border-bottom: 1px solid gray; border-left: 1px solid gray; "
                       "text-align: right\">");
    Red(QStringLiteral("<th style=\"border-bottom: 1px solid gray; text-align: left\">Period</th>"));
    Red(th + QStringLiteral("Promet</th>"));
    if (o_.analizaNaplate)
        Red(th + QStringLiteral("Naplata</th>"));
    if (o_.usporedba) {
        Red(QStringLiteral(
            "<th style=\"border-bottom: 1px solid gray; border-left: 1px solid gray; text-align: "
            "left\">Period</th>"));
        Red(th + QStringLiteral("Promet</th>"));
        if (o_.analizaNaplate)
            Red(th + QStringLiteral("Naplata</th>"));
    }
    Red(QStringLiteral("</tr>"));
}

void StatistikaKupca::Redak(const ado::TDataSet& r, const Filteri&) {
    QString red = QStringLiteral("<tr>");
    // Handles one side of a row. The prefix selects the columns, serija is the side's first series
    // and zbroj its first total; payments go to the next index of each.
    auto strana = [&](const QString& prefiks, int serija, int zbroj) {
        const bool ima = !r.FieldByName(prefiks + QStringLiteral("Period")).IsNull();
        const int celija = o_.analizaNaplate ? 3 : 2;
        // A null period means that this side has run out of rows in the FULL JOIN. Blank cells
        // keep the columns in line, and no point or amount is added.
        if (!ima) {
            for (int i = 0; i < celija; ++i)
                red += QStringLiteral("<td>&nbsp;</td>");
            return;
        }
        const QString period = r.FieldByName(prefiks + QStringLiteral("Period")).AsString();
        const rtl::Currency promet = Novac(r, prefiks + QStringLiteral("Promet"));
        const rtl::Currency naplata = Novac(r, prefiks + QStringLiteral("Naplata"));
        red += QStringLiteral("<td>") + Html(period) + QStringLiteral("</td>") + kIznosStatistike +
               Iznos(promet) + QStringLiteral("</td>");
        zbroj_[zbroj] += promet;
        grafikon_.serije[serija].tocke.append({period, Broj(promet)});
        if (o_.analizaNaplate) {
            red += kIznosStatistike + Iznos(naplata) + QStringLiteral("</td>");
            zbroj_[zbroj + 1] += naplata;
            grafikon_.serije[serija + 1].tocke.append({period, Broj(naplata)});
        }
    };
    strana(QString(), 0, 0);
    // The series index depends on analizaNaplate because unused series are not created, whereas
    // zbroj_ has fixed places: 0 and 1 for the main side, 2 and 3 for the comparison.
    if (o_.usporedba)
        strana(QStringLiteral("Usporedba"), o_.analizaNaplate ? 2 : 1, 2);
    // Only the printing depends on the table option; the work above still has to be done for the
    // chart.
    if (o_.tablica)
        Red(red + QStringLiteral("</tr>"));
}

void StatistikaKupca::Kraj(const Filteri&) {
    if (o_.tablica) {
        const QString sum = QStringLiteral("<td class=\"sum\" style=\"text-align: right\">");
        QString r = QStringLiteral("<tr><td class=\"sum\" style=\"text-align: left\">Ukupno:</td>") + sum +
                    Iznos(zbroj_[0]) + QStringLiteral("</td>");
        if (o_.analizaNaplate)
            r += sum + Iznos(zbroj_[1]) + QStringLiteral("</td>");
        if (o_.usporedba) {
            // The blank cell stands under the comparison's Period column, so its totals fall under
            // their own amounts.
            r += QStringLiteral("<td class=\"sum\" style=\"text-align: left\">&nbsp;</td>") + sum +
                 Iznos(zbroj_[2]) + QStringLiteral("</td>");
            if (o_.analizaNaplate)
                r += sum + Iznos(zbroj_[3]) + QStringLiteral("</td>");
        }
        Red(r + QStringLiteral("</tr>"));
    }
    // Outside the condition, since the chart is saved even when no table is printed.
    SpremiUMapuIzvjestaja(grafikon_);
}

} // namespace ledger::izvjestaji
