/*
 * Computes interest on invoices after their due date and prints it as an HTML report.
 * IspisiObracunKamata reads the calculation's heading and calls ObracunajKamate, which loads the
 * dated rates once and passes each invoice with its payments to ObracunajRacun. That method splits
 * the invoice's time at the payments, and IzracunajKamatu splits each piece again where the rate
 * changes. Interest travels back up as unrounded sums, an exact integer numerator for the
 * proportional method and a long double for the exponential one, and is rounded to cents for the
 * invoice's total only at the end. The rates must be in ascending date order throughout.
 */
#include "ledger/kamate/ObracunKamata.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <algorithm>
#include <cmath>

namespace ledger::kamate {

namespace {

// A rate in millionths of a percent, read from its decimal text exactly.
rtl::Int128 milijuntiStope(const QString& stopa) {
    const QString t = stopa.trimmed();
    // The sign is taken off first because a whole part of "-0" would parse to 0 and lose it:
    // "-0.5" must give -500000.
    const bool minus = t.startsWith('-');
    const QString bez = minus ? t.mid(1) : t;
    const QString cijeli = bez.section('.', 0, 0);
    // Padding to six digits gives the decimals their weight: "12.75" becomes 12 and "750000", so
    // 12750000. Digits after the sixth are cut off, not rounded.
    QString decimale = bez.section('.', 1, 1).left(6);
    decimale = decimale.leftJustified(6, '0');
    const rtl::Int128 v = static_cast<rtl::Int128>(cijeli.toLongLong()) * 1000000 + decimale.toLongLong();
    return minus ? -v : v;
}

// A quotient rounded half away from zero.
int64_t podijeliKamatu(rtl::Int128 brojnik, rtl::Int128 nazivnik) {
    // Division truncates toward zero and the remainder takes the numerator's sign, hence one test
    // for each direction: 5 / 2 gives 2 remainder 1 and goes to 3, -5 / 2 gives -2 remainder -1
    // and goes to -3. The denominator must be positive.
    rtl::Int128 q = brojnik / nazivnik;
    const rtl::Int128 ostatak = brojnik % nazivnik;
    if (ostatak * 2 >= nazivnik)
        ++q;
    else if (ostatak * 2 <= -nazivnik)
        --q;
    return static_cast<int64_t>(q);
}

// Simple interest in cents of an amount (raw, 1/10000) for days at a rate (millionths of a percent):
// raw x rate x days / (10000 x 1000000 x 100 x 365) units = ... / (10000 x 1000000 x 365) cents.
constexpr rtl::Int128 kNazivnikKamate = static_cast<rtl::Int128>(10000) * 1000000 * 365;

} // namespace

std::vector<StopaKamate> UcitajStopeKamata(ado::TADOConnection& conn, const QString& StopaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The rate is fetched as text so that milijuntiStope can read it without passing through
    // floating point. Rows without a date are left out because they could not start a period, and
    // the LEFT JOIN keeps rates that have no method. IzracunajKamatu relies on the ORDER BY.
    q.SQL.SetText(
        QStringLiteral("SELECT s.OdDatuma, CAST(s.Stopa AS text) AS Stopa, m.Naziv AS Metoda FROM "
                       "KamateStopeStavke s LEFT JOIN KamateMetode m ON m.ID = s.MetodaID WHERE "
                       "s.ZaglavljeID = CAST(:id AS uuid) AND s.OdDatuma IS NOT NULL ORDER BY s.OdDatuma"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(StopaID);
    q.Open();
    std::vector<StopaKamate> r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("OdDatuma")).AsDateTime().date(),
                     q.FieldByName(QStringLiteral("Stopa")).AsString(),
                     q.FieldByName(QStringLiteral("Metoda")).AsString()});
    return r;
}

// Interest for the days after od up to and including do_, so adjoining intervals that share a
// boundary date never count a day twice. An invalid date, an empty interval or a zero amount
// returns early, before missing rates are looked at.
KamataIntervala IzracunajKamatu(const std::vector<StopaKamate>& stope, rtl::Currency iznos, const QDate& od,
                                const QDate& do_) {
    KamataIntervala r;
    if (!od.isValid() || !do_.isValid() || do_ <= od || iznos == rtl::Currency())
        return r;
    const QDate prvi = od.addDays(1);
    // Set when the first interest day lies before the first rate, even if later days of the
    // interval are covered.
    r.bezStope = stope.empty() || prvi < stope.front().odDatuma;
    rtl::Int128 brojnik = 0; // simple interest, over kNazivnikKamate cents
    long double slozena = 0; // compound interest, in cents
    for (size_t i = 0; i < stope.size(); ++i) {
        // A rate holds until the day before the next one starts. From 10 to 31 January with rates
        // dated 1 and 21 January, the slices are 11 to 20 January (10 days) and 21 to 31 January
        // (11 days), together the 21 days between the dates. Of two rates with the same date the
        // earlier in the vector gets an empty slice and is skipped.
        const QDate pocetak = std::max(prvi, stope[i].odDatuma);
        const QDate kraj = i + 1 < stope.size() ? std::min(do_, stope[i + 1].odDatuma.addDays(-1)) : do_;
        if (kraj < pocetak)
            continue;
        RazdobljeKamate d;
        d.od = pocetak;
        d.do_ = kraj;
        // Both end days count, hence the + 1.
        d.dana = static_cast<int>(pocetak.daysTo(kraj)) + 1;
        d.stopa = stope[i].stopa;
        if (stope[i].metoda == QStringLiteral("Proporcionalna")) {
            // 1000.00 at 10 % for 73 days: 10000000 x 10000000 x 73 = 7.3e15, divided by
            // kNazivnikKamate (3.65e12) gives 2000 cents, 20.00. The product is widened to 128
            // bits before multiplying because larger amounts would overflow 64 bits.
            const rtl::Int128 b = static_cast<rtl::Int128>(iznos.raw()) * milijuntiStope(d.stopa) * d.dana;
            brojnik += b;
            // Rounded for this slice's own line only; the total is built from the unrounded b. The
            // factor 100 turns cents into raw units of 1/10000.
            d.kamata = rtl::Currency::fromRaw(podijeliKamatu(b, kNazivnikKamate) * 100);
        } else if (stope[i].metoda == QStringLiteral("Eksponencijalna")) {
            // Millionths of a percent over 1e8 give a fraction: 10 % is 10000000, so 0.1. The
            // amount in cents is then multiplied by (1 + p)^(days / 365) - 1, so 1000.00 over 365
            // days yields 10000 cents, 100.00. Each slice starts from iznos itself, without the
            // interest of earlier slices.
            const long double p = static_cast<long double>(milijuntiStope(d.stopa)) / 1e8L;
            const long double c = static_cast<long double>(iznos.raw()) / 100.0L *
                                  (std::pow(1.0L + p, static_cast<long double>(d.dana) / 365.0L) - 1.0L);
            slozena += c;
            d.kamata = rtl::Currency::fromRaw(static_cast<int64_t>(std::llround(c)) * 100);
        }
        r.razdoblja << d;
    }
    // Handed on unrounded so that ObracunajRacun can add up several intervals and round
    // afterwards.
    r.brojnikProporcionalne = brojnik;
    r.centiSlozene = slozena;
    const int64_t centi =
        podijeliKamatu(brojnik, kNazivnikKamate) + static_cast<int64_t>(std::llround(slozena));
    r.kamata = rtl::Currency::fromRaw(centi * 100);
    return r;
}

// Walks the payments in date order, charging interest on the open amount up to each payment before
// deducting it. For 1000.00 due on 1 March with 400.00 paid on 11 March, calculated to 31 March,
// that is 10 days on 1000.00 and 20 days on 600.00. uplate is taken by value because it is sorted
// here.
RedakObracuna ObracunajRacun(const std::vector<StopaKamate>& stope, const QDate& datum, const QDate& valuta,
                             const QString& opis, rtl::Currency iznos, QList<UplataKamate> uplate,
                             const QDate& doDatuma) {
    RedakObracuna r;
    r.datum = datum;
    r.valuta = valuta;
    r.opis = opis;
    r.iznos = iznos;
    std::stable_sort(uplate.begin(), uplate.end(),
                     [](const UplataKamate& a, const UplataKamate& b) { return a.datum < b.datum; });
    QDate pocetak = valuta;
    rtl::Currency otvoreno = iznos;
    rtl::Int128 brojnik = 0;
    long double slozena = 0;
    // Adds the raw sums, not k.kamata: two intervals of 0.4 cents each make 1 cent together but
    // would vanish if rounded separately. One interval without a rate marks the whole invoice.
    auto dodaj = [&](const KamataIntervala& k) {
        brojnik += k.brojnikProporcionalne;
        slozena += k.centiSlozene;
        r.razdoblja += k.razdoblja;
        r.bezStope = r.bezStope || k.bezStope;
    };
    for (const UplataKamate& u : uplate) {
        // A payment after the calculation's end date earns no interest beyond that date.
        const QDate kraj = std::min(u.datum, doDatuma);
        dodaj(IzracunajKamatu(stope, otvoreno, pocetak, kraj));
        // The start only moves forward. A payment made before the due date yields an empty
        // interval and leaves the start at valuta, yet still lowers the amount that bears interest
        // from then on.
        if (kraj > pocetak)
            pocetak = kraj;
        otvoreno -= u.iznos;
    }
    // The stretch from the last payment to the end date, or the whole period if there were no
    // payments.
    dodaj(IzracunajKamatu(stope, otvoreno, pocetak, doDatuma));
    r.kamata = rtl::Currency::fromRaw(
        (podijeliKamatu(brojnik, kNazivnikKamate) + static_cast<int64_t>(std::llround(slozena))) * 100);
    // The balance after all the payments passed in, including those dated after doDatuma.
    r.otvoreno = otvoreno;
    return r;
}

QList<RedakObracuna> ObracunajKamate(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    const QString stopaID =
        framework::Skalar(conn,
                          QStringLiteral("SELECT StopaID FROM KamateZaglavlja WHERE ID = CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), ZaglavljeID}})
            .toString();
    const QDate doDatuma =
        framework::Skalar(conn,
                          QStringLiteral("SELECT DoDatuma FROM KamateZaglavlja WHERE ID = CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), ZaglavljeID}})
            .toDate();
    const std::vector<StopaKamate> stope = UcitajStopeKamata(conn, stopaID);
    ado::TADOQuery racuni;
    racuni.SetConnection(&conn);
    racuni.SQL.SetText(
        QStringLiteral("SELECT ID, Datum, Valuta, Opis, Iznos FROM KamateRacuni WHERE ZaglavljeID = "
                       "CAST(:id AS uuid) ORDER BY RedniBroj"));
    racuni.Parameters.ParamByName(QStringLiteral("id")).SetValue(ZaglavljeID);
    racuni.Open();
    // One query object serves all invoices; it is closed, given the next invoice's ID and reopened
    // on each pass.
    ado::TADOQuery uplate;
    uplate.SetConnection(&conn);
    uplate.SQL.SetText(QStringLiteral(
        "SELECT Datum, Iznos FROM KamateUplate WHERE RacunID = CAST(:id AS uuid) ORDER BY Datum, RedniBroj"));
    QList<RedakObracuna> r;
    for (; !racuni.Eof(); racuni.Next()) {
        uplate.Close();
        uplate.Parameters.ParamByName(QStringLiteral("id"))
            .SetValue(racuni.FieldByName(QStringLiteral("ID")).AsString());
        uplate.Open();
        QList<UplataKamate> u;
        for (; !uplate.Eof(); uplate.Next())
            u << UplataKamate{uplate.FieldByName(QStringLiteral("Datum")).AsDateTime().date(),
                              uplate.FieldByName(QStringLiteral("Iznos")).AsCurrency()};
        r << ObracunajRacun(stope, racuni.FieldByName(QStringLiteral("Datum")).AsDateTime().date(),
                            racuni.FieldByName(QStringLiteral("Valuta")).AsDateTime().date(),
                            racuni.FieldByName(QStringLiteral("Opis")).AsString(),
                            racuni.FieldByName(QStringLiteral("Iznos")).AsCurrency(), u, doDatuma);
    }
    return r;
}

QString UpozorenjeBezStope(const std::vector<StopaKamate>& stope) {
    // The empty table needs its own message, since front() below requires at least one rate.
    if (stope.empty())
        return QStringLiteral("Tablica nema nijedne kamatne stope; kamata nije obračunata.");
    return "Za razdoblje prije " + stope.front().odDatuma.toString(QStringLiteral("dd.MM.yyyy")) +
           " nema kamatne stope u tablici; kamata za te dane nije obračunata.";
}

// Returns false if the heading is not found, in which case no report has been started, or if
// RepStep returns false between rows. upozorenje may be null and is written only on success.
bool IspisiObracunKamata(ado::TADOConnection& conn, const QString& ZaglavljeID, QString* upozorenje) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    ado::TADOQuery z;
    z.SetConnection(&conn);
    // A partner name stored on the calculation takes precedence over the one in PoslovniPartneri.
    // The LEFT JOINs keep the heading when the partner, rate table or VAT rate is absent, so an
    // empty result means that the ID itself was not found.
    z.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(z.PoslovniPartnerNaziv, p.Naziv1) AS Partner, s.Naziv AS Stopa, z.OdDatuma, "
        "z.DoDatuma, "
        "ISNULL(z.ObracunPDVa, 0) AS PDV, v.Naziv AS PDVNaziv FROM KamateZaglavlja z LEFT JOIN "
        "PoslovniPartneri p ON "
        "p.ID = z.PoslovniPartnerID LEFT JOIN KamateStopeZaglavlja s ON s.ID = z.StopaID LEFT JOIN "
        "PoreziNaDodanuVrijednostZaglavlja v ON v.ID = z.PorezNaDodanuVrijednostID WHERE z.ID = CAST(:id AS "
        "uuid)"));
    z.Parameters.ParamByName(QStringLiteral("id")).SetValue(ZaglavljeID);
    z.Open();
    if (z.IsEmpty())
        return false;
    // Only printed in the heading; the interest of each invoice runs from its own due date.
    const QDate od = z.FieldByName(QStringLiteral("OdDatuma")).AsDateTime().date();
    const QDate do_ = z.FieldByName(QStringLiteral("DoDatuma")).AsDateTime().date();
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Kamate - Obračun"));
    QString param = "<table><tr><td><b>Poslovni partner:</b></td><td>" +
                    HtmlTekst(z.FieldByName(QStringLiteral("Partner")).AsString()) +
                    "</td></tr><tr><td><b>Kamatna stopa:</b></td><td>" +
                    HtmlTekst(z.FieldByName(QStringLiteral("Stopa")).AsString()) +
                    "</td></tr><tr><td><b>Od datuma:</b></td><td>" +
                    od.toString(QStringLiteral("dd.MM.yyyy")) +
                    "</td></tr><tr><td><b>Do datuma:</b></td><td>" +
                    do_.toString(QStringLiteral("dd.MM.yyyy")) + "</td></tr><tr><td><b>Valuta:</b></td><td>" +
                    HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(do_, QTime(0, 0)))) + "</td></tr>";
    if (z.FieldByName(QStringLiteral("PDV")).AsInteger() == 1)
        param += "<tr><td><b>PDV:</b></td><td>" +
                 HtmlTekst(z.FieldByName(QStringLiteral("PDVNaziv")).AsString()) + "</td></tr>";
    framework::izvjestaj::RepAppend(param + "</table>");
    framework::izvjestaj::RepHeader(QStringLiteral("Kamate"), QStringLiteral("Obračun"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" border=\"1\" style=\"border-color: #C0C0C0\"><tr>"
        "<th align=\"center\">Datum</th><th align=\"center\">Datum dospijeća</th><th "
        "align=\"center\">Opis</th><th align=\"center\">Iznos</th><th align=\"center\">Otvoreni "
        "iznos</th><th align=\"center\">Kamata</th><th align=\"center\">Dug</th></tr>"));
    rtl::Currency iznos, otvoreno, kamata, dug;
    bool bezStope = false;
    // All invoices are calculated before the first row is written. The totals add up the already
    // rounded invoice figures, so the interest column agrees with its sum.
    for (const RedakObracuna& r : ObracunajKamate(conn, ZaglavljeID)) {
        bezStope = bezStope || r.bezStope;
        if (!framework::izvjestaj::RepStep())
            return false;
        iznos += r.iznos;
        otvoreno += r.otvoreno;
        kamata += r.kamata;
        dug += r.dug();
        RepWrite("<tr><td>" + r.datum.toString(QStringLiteral("dd.MM.yyyy")) + "</td><td>" +
                 r.valuta.toString(QStringLiteral("dd.MM.yyyy")) + "</td><td>" + HtmlTekst(r.opis) +
                 "</td><td align=\"right\">" + shell::FormatirajIznos(r.iznos, 2) +
                 "</td><td align=\"right\">" + shell::FormatirajIznos(r.otvoreno, 2) +
                 "</td><td align=\"right\">" + shell::FormatirajIznos(r.kamata, 2) +
                 "</td><td align=\"right\">" + shell::FormatirajIznos(r.dug(), 2) + "</td></tr>");
    }
    RepWrite("<tr class=\"sum\"><td colspan=\"3\">Ukupno:</td><td align=\"right\">" +
             shell::FormatirajIznos(iznos, 2) + "</td><td align=\"right\">" +
             shell::FormatirajIznos(otvoreno, 2) + "</td><td align=\"right\">" +
             shell::FormatirajIznos(kamata, 2) + "</td><td align=\"right\">" +
             shell::FormatirajIznos(dug, 2) + "</td></tr></table></body></html>");
    // The rates are loaded again only when a warning is due, because its text needs the first
    // rate's date. Otherwise the caller's string is cleared, so no earlier warning remains in it.
    if (upozorenje)
        *upozorenje = bezStope
                          ? UpozorenjeBezStope(UcitajStopeKamata(
                                conn, framework::Skalar(conn,
                                                        QStringLiteral("SELECT StopaID FROM KamateZaglavlja "
                                                                       "WHERE ID = CAST(:id AS uuid)"),
                                                        {{QStringLiteral("id"), ZaglavljeID}})
                                          .toString()))
                          : QString();
    return true;
}

// Numbers run per organisation and year, so both appear in the key as well as in the query. mid(1,
// 36) skips the literal's first character and keeps the next 36, the length of a uuid as text. The
// date range is half open: for 2024 it runs from 1 January 2024 to before 1 January 2025, which
// also covers times during 31 December. With no calculation in that year the query gives 1.
int SljedeciBrojObracuna(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, int godina) {
    return static_cast<int>(funkcije::SljedeciBroj(
        conn,
        "kamatezaglavlja.broj|" + funkcije::KljucLiteral(RadnaOrganizacijaID).mid(1, 36) + "|" +
            QString::number(godina),
        "SELECT ISNULL(MAX(Broj), 0) + 1 FROM KamateZaglavlja WHERE RadnaOrganizacijaID = " +
            funkcije::KljucLiteral(RadnaOrganizacijaID) +
            " AND Datum >= " + funkcije::DatumLiteral(QDate(godina, 1, 1)) + " AND Datum < " +
            funkcije::DatumLiteral(QDate(godina + 1, 1, 1))));
}

} // namespace ledger::kamate
