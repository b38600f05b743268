/*
 * Builds one query over POS receipts with a nonzero IznosNaDokument and writes its rows as an HTML
 * table. The value of p.nacin picks between one summed row per partner and each receipt under its
 * partner's heading with a subtotal. The query and the writer both test it, so the selected
 * columns and the printed cells stay in step. Seven amounts pass from SELECT to cells by alias
 * through two parallel arrays. The detailed layout finds its groups by comparing neighbouring
 * names, so it depends on the query's ORDER BY.
 */
#include "pos/izvjestaji/AnalizaLimita.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include <array>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Source columns, paired by index with poljaLimita. An added amount needs an entry in both arrays
// and a change to the 7 in the two loops and in the zbroj array.
const char* const stupciLimita[] = {"Gotovina", "Kartice", "IznosNaDokument",     "Kredit",
                                    "Odgoda",   "Ostalo",  "IznosUkupnoPotrazuje"};
// These names serve three times: as SQL aliases, as the field names read back and as the column
// headings.
const char* const poljaLimita[] = {"Gotovina", "Kartice", "Dokument", "Kredit", "Odgoda", "Ostalo", "Ukupno"};

} // namespace

QString UpitAnalizeLimita(const ParametriPOS& p) {
    const bool ukupno = p.nacin == NacinPrikaza::UkupnoZaPartnera;
    QString s = QStringLiteral("SELECT pp.Naziv1 AS PPNaziv");
    if (!ukupno)
        s += QStringLiteral(", z.Datum, z.Broj");
    // For i = 2 this adds ", isnull(z.IznosNaDokument, 0) AS Dokument", or the sum() form in the
    // summed mode. There isnull stands outside sum because a sum over nothing but nulls is itself
    // null.
    for (int i = 0; i < 7; ++i)
        s += (ukupno ? QStringLiteral(", isnull(sum(z.%1), 0) AS %2")
                     : QStringLiteral(", isnull(z.%1, 0) AS %2"))
                 .arg(QLatin1String(stupciLimita[i]), QLatin1String(poljaLimita[i]));
    // The inner join drops receipts that name no partner. Both ends of the period are included.
    s += QStringLiteral(
             " FROM POSBlagajnaZaglavlja z JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID WHERE "
             "z.RadnaOrganizacijaID = ") +
         KljucSql(p.radnaOrganizacijaID) + QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) +
         QStringLiteral(" AND z.Datum <= ") + DatumSqlPOS(p.do_) +
         QStringLiteral(" AND isnull(z.IznosNaDokument, 0) <> 0");
    if (p.partner.jedan())
        s += QStringLiteral(" AND z.PoslovniPartnerID = ") + KljucSql(p.partner.id);
    // The partner's name is the group key in both modes, and it sorts first so that a partner's
    // receipts arrive together.
    return s + (ukupno ? QStringLiteral(" GROUP BY pp.Naziv1 ORDER BY pp.Naziv1")
                       : QStringLiteral(" ORDER BY pp.Naziv1, z.Datum, z.Broj"));
}

void IspisiAnalizuLimita(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitAnalizeLimita(p));
    const bool ukupno = p.nacin == NacinPrikaza::UkupnoZaPartnera;
    GlavaPOSStranice(QStringLiteral("POS blagajna - Analiza limita i prodaje po poslovnim partnerima"));
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    if (p.izradjen)
        ParametarPOS(QStringLiteral("Dokument izrađen:"),
                     p.sada.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    ZaglavljePOS(QStringLiteral("POS blagajna"),
                 ukupno ? QStringLiteral("Analiza limita i prodaje po poslovnim partnerima (ukupna)")
                        : QStringLiteral("Analiza limita i prodaje po poslovnim partnerima (po računima)"));
    const QString tb = QStringLiteral("okvirTB");
    QString glava = QStringLiteral("<tr>") + CelijaPOS(tb, "left", QStringLiteral("<b>Poslovni partner</b>"));
    if (!ukupno)
        glava += CelijaPOS(tb, "right", QStringLiteral("<b>Datum</b>")) +
                 CelijaPOS(tb, "right", QStringLiteral("<b>Broj</b>"));
    for (const char* n : poljaLimita)
        glava += CelijaPOS(tb, "right", QStringLiteral("<b>") + QLatin1String(n) + QStringLiteral("</b>"));
    GlavaTablicePOS(glava + QStringLiteral("</tr>"));
    const QString c = QStringLiteral("cell");
    const QString t = QStringLiteral("okvirT");
    // Running totals of the current partner, in the order of poljaLimita. Only the detailed mode
    // prints them.
    std::array<rtl::Currency, 7> zbroj{};
    QString partner;
    bool prvi = true;
    // Captures by reference, so it prints whatever zbroj holds at the moment of the call. The
    // label spans 3 columns and 7 amounts follow, which matches the 10 columns of the detailed
    // table.
    const auto kraj = [&] {
        QString r = QStringLiteral("<tr>") + CelijaPOS(t, "right", QStringLiteral("<b>UKUPNO ZA PP:</b>"),
                                                       QStringLiteral("colspan=\"3\""));
        for (const rtl::Currency& z : zbroj)
            r += CelijaPOS(t, "right", QStringLiteral("<b>") + IznosPOS(z) + QStringLiteral("</b>"));
        RepWrite(r + QStringLiteral("</tr>"));
    };
    for (q->First(); !q->Eof(); q->Next()) {
        const QString pn = q->FieldByName(QStringLiteral("PPNaziv")).AsString();
        QString red = QStringLiteral("<tr>");
        if (ukupno) {
            framework::izvjestaj::RepStep();
            red += CelijaPOS(c, "left", HtmlTekst(pn));
        } else {
            // The prvi test is needed because partner starts as an empty string: a first row with
            // an empty name would compare equal and get no heading.
            if (prvi || pn != partner) {
                // The previous partner's subtotal must be written before zbroj is cleared below.
                if (!prvi)
                    kraj();
                prvi = false;
                partner = pn;
                zbroj = {};
                framework::izvjestaj::RepStep();
                RepWrite(QStringLiteral("<tr>") +
                         CelijaPOS(QStringLiteral("okvirB"), "left",
                                   QStringLiteral("<b>") + HtmlTekst(pn) + QStringLiteral("</b>"),
                                   QStringLiteral("colspan=\"10\"")) +
                         QStringLiteral("</tr>"));
            }
            red += CelijaPOS(c, "left", QString()) +
                   CelijaPOS(c, "left", DatumPOS(q->FieldByName(QStringLiteral("Datum")).AsDate())) +
                   CelijaPOS(c, "right",
                             q->FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral("."));
        }
        for (int i = 0; i < 7; ++i) {
            const rtl::Currency a = q->FieldByName(QLatin1String(poljaLimita[i])).AsCurrency();
            zbroj[i] = zbroj[i] + a;
            red += CelijaPOS(c, "right", IznosPOS(a));
        }
        RepWrite(red + QStringLiteral("</tr>"));
    }
    // No later row triggers the last partner's subtotal, so it is written here. With no rows prvi
    // is still true and no subtotal appears.
    if (!ukupno && !prvi)
        kraj();
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
