/*
 * Prints the book as HTML table rows, with each item's credit as income and its debit as expense.
 * Sastavi builds the query for the period's items. Pocetak must run before the first row: it
 * clears the counter and sums, writes the two account balances and the column headings, and reads
 * the totals from 1 January to the day before the period. Redak then adds each item to the period
 * sums, and Kraj combines both pairs of totals into the closing rows. The period query and the
 * earlier totals share one FROM and WHERE text, so both pick items by the same conditions.
 */
#include "ledger/izvjestaji/KnjigaPrihodaIRashoda.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

namespace ledger::izvjestaji {

namespace {

// The items that count for the book: account and voucher kind flagged, of the entity.
const char* const kStavkeKnjige =
    " FROM NeprofitnoStavke s JOIN NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
    "NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN NeprofitnoKontniPlan k ON k.ID = "
    "s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE "
    "COALESCE(k.KnjigaPrihodaIRashoda, "
    "0) = 1 AND COALESCE(d.KnjigaPrihodaIRashoda, 0) = 1 AND z.RadnaOrganizacijaID = CAST(:ro AS uuid)";

// Reads an amount that the statements return as text. Text that does not parse counts as zero
// instead of stopping the book.
rtl::Currency iznos(const QVariant& v) {
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

// The content goes into the cell as markup, exactly as given, so escaping is left to the caller.
QString celija(const QString& poravnanje, const QString& sadrzaj) {
    return QStringLiteral("<td class=\"cell\" style=\"text-align: ") + poravnanje + QStringLiteral("\">") +
           sadrzaj + QStringLiteral("</td>");
}

} // namespace

// The connection is kept by reference and must outlive the report. The two account keys are used
// only for the opening balances.
KnjigaPrihodaIRashoda::KnjigaPrihodaIRashoda(ado::TADOConnection& conn, QString kontoZiroRacuna,
                                             QString kontoBlagajne)
    : conn_(conn), ziro_(std::move(kontoZiroRacuna)), blagajna_(std::move(kontoBlagajne)) {}

// Extends the shared text with the period and the order of the rows. Redak numbers the rows as
// they arrive, so the ORDER BY also decides the numbers in the first column.
Upit KnjigaPrihodaIRashoda::Sastavi(const Filteri& f) const {
    Upit u;
    QString izvor = QString::fromLatin1(kStavkeKnjige);
    // The entity's key is bound through the Upit here, so the placeholder is swapped for what
    // kljuc returns. The search text must match the one in kStavkeKnjige letter for letter;
    // otherwise nothing is replaced and :ro stays in the statement.
    izvor.replace(QStringLiteral("CAST(:ro AS uuid)"), u.kljuc(f.RadnaOrganizacijaID));
    // The upper bound is the start of the day after Do, exclusive, so vouchers with a time of day
    // on the last day still count: with Do on 31 March, everything before 1 April 00:00 is read.
    u.sql = QStringLiteral("SELECT z.Datum, d.Naziv AS Dokument, z.Broj, p.Naziv1 AS Partner, s.Opis, "
                           "s.Potrazni::text AS Prihod, s.Dugovni::text AS Rashod") +
            izvor + QStringLiteral(" AND z.Datum >= ") + u.datum(f.Od) + QStringLiteral(" AND z.Datum < ") +
            u.datum(f.Do) +
            QStringLiteral(" + interval '1 day' ORDER BY z.Datum, d.Naziv, z.Broj, s.RedniBroj");
    return u;
}

// Debit minus credit of one account over the single day of 1 January in the year of Od. A period
// starting on 15 March 2011 thus reads the items of 1 January 2011. The flags for the book are not
// tested here, so every item of the account on that day counts; with no items the result is 0.
rtl::Currency KnjigaPrihodaIRashoda::stanjeKonta(const Filteri& f, const QString& konto) const {
    return iznos(framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT COALESCE(sum(s.Dugovni) - sum(s.Potrazni), 0)::text FROM NeprofitnoStavke s JOIN "
            "NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = CAST(:ro AS "
            "uuid) AND s.KontoID = CAST(:k AS uuid) AND z.Datum >= CAST(:d AS timestamp) AND z.Datum < "
            "CAST(:d AS timestamp) + interval '1 day'"),
        {{QStringLiteral("ro"), f.RadnaOrganizacijaID},
         {QStringLiteral("k"), konto},
         {QStringLiteral("d"), QDate(f.Od.year(), 1, 1)}}));
}

// Starting from zero lets the same object print again without carrying over the earlier run's
// sums. The labels span six columns so that the balance lands under the income column.
void KnjigaPrihodaIRashoda::Pocetak(const Filteri& f) {
    rb_ = 0;
    prihod_ = rashod_ = rtl::Currency();
    // The year's opening state of the bank and the cash desk.
    Red(QStringLiteral("<tr><td colspan=\"6\"><b>Stanje žiro računa:</b></td>") +
        celija(QStringLiteral("right"), Iznos(stanjeKonta(f, ziro_))) + QStringLiteral("<td></td></tr>"));
    Red(QStringLiteral("<tr><td colspan=\"6\"><b>Stanje blagajne:</b></td>") +
        celija(QStringLiteral("right"), Iznos(stanjeKonta(f, blagajna_))) + QStringLiteral("<td></td></tr>"));
    // The state before the period within its year.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The shared text ends inside its WHERE, so further conditions are appended with AND. Here :ro
    // stays a named parameter and is bound below.
    q.SQL.SetText(
        QStringLiteral("SELECT COALESCE(sum(s.Potrazni), 0)::text AS Prihod, COALESCE(sum(s.Dugovni), "
                       "0)::text AS Rashod") +
        QString::fromLatin1(kStavkeKnjige) +
        QStringLiteral(" AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp)"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(f.RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDate(f.Od.year(), 1, 1));
    // Od is excluded because its items already belong to the period, and including them would
    // count them twice in the closing rows. When Od is 1 January the range is empty and both sums
    // are 0.
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(f.Od);
    q.Open();
    prethodniPrihod_ = iznos(q.FieldByName(QStringLiteral("Prihod")).Value());
    prethodniRashod_ = iznos(q.FieldByName(QStringLiteral("Rashod")).Value());
    Red(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
    // These eight headings stand in the same order as the cells Redak writes; a column added or
    // moved in one place has to follow in the other.
    const std::pair<const char*, const char*> naslovi[] = {
        {"R. br.", "right"},          {"Datum", "center"}, {"Dokument", "center"}, {"Broj", "right"},
        {"Poslovni partner", "left"}, {"Opis", "left"},    {"Prihod", "right"},    {"Rashod", "right"}};
    for (const auto& [n, p] : naslovi)
        Red(QStringLiteral("<th class=\"cell\" style=\"text-align: ") + QString::fromLatin1(p) +
            QStringLiteral("; border-bottom: 1px solid gray\">") + QString::fromUtf8(n) +
            QStringLiteral("</th>"));
    Red(QStringLiteral("</tr></thead>"));
}

void KnjigaPrihodaIRashoda::Redak(const ado::TDataSet& r, const Filteri&) {
    const rtl::Currency prihod = Novac(r, QStringLiteral("Prihod"));
    const rtl::Currency rashod = Novac(r, QStringLiteral("Rashod"));
    prihod_ += prihod;
    rashod_ += rashod;
    Red(QStringLiteral("<tr>") + celija(QStringLiteral("right"), QString::number(++rb_)) +
        celija(QStringLiteral("center"), DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDate())) +
        celija(QStringLiteral("center"), Html(r.FieldByName(QStringLiteral("Dokument")).AsString())) +
        celija(QStringLiteral("right"), r.FieldByName(QStringLiteral("Broj")).AsString()) +
        celija(QStringLiteral("left"), Html(r.FieldByName(QStringLiteral("Partner")).AsString())) +
        celija(QStringLiteral("left"), Html(r.FieldByName(QStringLiteral("Opis")).AsString())) +
        celija(QStringLiteral("right"), Iznos(prihod)) + celija(QStringLiteral("right"), Iznos(rashod)) +
        QStringLiteral("</tr>"));
}

// Example: with 500 income and 200 expense before the period and 1000 and 1500 in it, the state is
// 1500 and 1700, the previous balance shows 300 under income and the final balance 200 under
// expense.
void KnjigaPrihodaIRashoda::Kraj(const Filteri&) {
    auto redak = [](const char* oznaka, const QString& prihod, const QString& rashod) {
        Red(QStringLiteral("<tr><td class=\"sum\" colspan=\"6\"><b>") + QString::fromUtf8(oznaka) +
            QStringLiteral("</b></td><td class=\"sum\" style=\"text-align: right\">") + prihod +
            QStringLiteral("</td><td class=\"sum\" style=\"text-align: right\">") + rashod +
            QStringLiteral("</td></tr>"));
    };
    // A balance stands on the side that is larger; the other stays empty.
    auto saldo = [&redak](const char* oznaka, rtl::Currency prihod, rtl::Currency rashod) {
        // A balance of exactly zero is printed on the income side. The negative one is negated,
        // since its column already tells the direction.
        const rtl::Currency s = prihod - rashod;
        redak(oznaka, s >= rtl::Currency() ? Iznos(s) : QString(),
              s < rtl::Currency() ? Iznos(-s) : QString());
    };
    redak("Ukupno u periodu:", Iznos(prihod_), Iznos(rashod_));
    redak("Prethodno stanje:", Iznos(prethodniPrihod_), Iznos(prethodniRashod_));
    redak("Stanje:", Iznos(prihod_ + prethodniPrihod_), Iznos(rashod_ + prethodniRashod_));
    saldo("Prethodni saldo:", prethodniPrihod_, prethodniRashod_);
    saldo("Saldo:", prihod_ + prethodniPrihod_, rashod_ + prethodniRashod_);
}

} // namespace ledger::izvjestaji
