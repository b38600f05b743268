/*
 * Three queries over the same receipts feed the page: the sums per day, the amounts on documents
 * per day and document kind, and the list of kinds that become columns. All three are opened
 * before the first piece of the page is written, so a failing query aborts without a half-built
 * report. The document amounts wait in a hash and are matched to the day rows in memory. Running
 * totals grow as the rows are written and end in the closing row.
 */
#include "pos/izvjestaji/ProdajaPoDokumentima.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include <QHash>
#include <vector>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Gives the bare condition without the word WHERE, and relies on the caller's FROM naming the
// receipt headers z and the document kinds d. Both ends of the period are included.
QString UvjetProdajePoDokumentima(const ParametriPOS& p) {
    QString w = QStringLiteral("z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_);
    if (p.jedinica.jedan())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    // A chosen kind replaces the Izlazni = 1 test instead of adding to it, so that kind is
    // reported whatever its Izlazni value is.
    w += p.dokument.jedan() ? QStringLiteral(" AND z.DokumentFakturiranjaID = ") + KljucSql(p.dokument.id)
                            : QStringLiteral(" AND d.Izlazni = 1");
    return w;
}

namespace {

// One document column. TekIznos is overwritten on every day row, while UkuIznos keeps growing
// until the closing row prints it.
struct recNaDokument {
    QString ID, Naziv;
    rtl::Currency TekIznos, UkuIznos;
};

} // namespace

void IspisiProdajuPoDokumentima(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    // The shared tail keeps the three queries on the same set of receipts. Were one of them
    // narrowed alone, amounts could turn up for a day or a kind that has no row or column.
    const QString od = QStringLiteral(" FROM POSBlagajnaZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                                      "z.DokumentFakturiranjaID WHERE ") +
                       UvjetProdajePoDokumentima(p);
    const QString poruka = QStringLiteral("Nije uspio dohvat podataka:");
    // The day's payments over all its receipts, whatever their kind: one row per day.
    auto dani = OtvoriPOSUpit(
        conn,
        QStringLiteral(
            "SELECT z.Datum, isnull(sum(z.Gotovina), 0) AS IznosGotovina, isnull(sum(z.Kartice), 0) AS "
            "IznosKartice, isnull(sum(z.Kredit), 0) AS IznosKredit, isnull(sum(z.Ostalo), 0) AS IznosOstalo, "
            "sum(isnull(z.Gotovina, 0) + isnull(z.Kartice, 0) + isnull(z.Kredit, 0) + isnull(z.Ostalo, 0)) "
            "AS UkupnoPromet") +
            od + QStringLiteral(" GROUP BY z.Datum ORDER BY z.Datum"),
        poruka);
    // Grouping leaves at most one row per date and kind. Pairs without an amount are simply absent
    // and are read as zero later.
    auto naDokumente = OtvoriPOSUpit(
        conn,
        QStringLiteral("SELECT z.Datum, d.ID AS DokumentID, sum(isnull(z.IznosNaDokument, 0)) AS "
                       "IznosNaDokument") +
            od + QStringLiteral(" AND isnull(z.IznosNaDokument, 0) <> 0 GROUP BY z.Datum, d.ID"),
        poruka);
    // The key in the sort separates kinds that share a name, so each keeps its own column in a
    // steady place.
    auto vrste =
        OtvoriPOSUpit(conn,
                      QStringLiteral("SELECT DISTINCT d.ID, d.Naziv") + od +
                          QStringLiteral(" AND isnull(z.IznosNaDokument, 0) <> 0 ORDER BY d.Naziv, d.ID"),
                      poruka);
    // The heading, the day rows and the closing row all walk this list in its order, which is what
    // keeps their cells aligned.
    std::vector<recNaDokument> stupci;
    for (vrste->First(); !vrste->Eof(); vrste->Next())
        stupci.push_back({vrste->FieldByName(QStringLiteral("ID")).AsString(),
                          vrste->FieldByName(QStringLiteral("Naziv")).AsString(),
                          {},
                          {}});
    QHash<QString, rtl::Currency> iznosiDana; // day (ISO) + kind -> amount
    // The key is the ISO date directly followed by the kind's key: 5 March 2024 starts it with
    // "2024-03-05". The lookup in the day loop must build the text in exactly the same way.
    for (naDokumente->First(); !naDokumente->Eof(); naDokumente->Next())
        iznosiDana.insert(naDokumente->FieldByName(QStringLiteral("Datum")).AsDate().toString(Qt::ISODate) +
                              naDokumente->FieldByName(QStringLiteral("DokumentID")).AsString(),
                          naDokumente->FieldByName(QStringLiteral("IznosNaDokument")).AsCurrency());

    // The order of calls matters from here: the page head starts the parameter table, the
    // parameter rows go into it, and ZaglavljePOS closes it.
    GlavaPOSStranice(p.modul + QStringLiteral(" - Analiza po dokumentima"));
    if (p.jedinica.jedan())
        ParametarPOS(QStringLiteral("Poslovna jedinica:"), p.jedinica.naziv);
    if (p.dokument.jedan())
        ParametarPOS(QStringLiteral("Dokument:"), p.dokument.naziv);
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    if (p.izradjen)
        ParametarPOS(QStringLiteral("Dokument izrađen:"),
                     p.sada.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    ZaglavljePOS(p.modul, QStringLiteral("Analiza po dokumentima"));
    const bool imaStupaca = !stupci.empty();
    // With document columns the heading has two rows and the fixed cells span both. For three
    // kinds the first row covers 6 + 3 + 1 = 10 columns and the second holds only the three names.
    // Without kinds there is one row and no span.
    const QString dva = imaStupaca ? QStringLiteral("rowspan=\"2\"") : QString();
    const QString rb = QStringLiteral("okvirRB");
    QString glava = QStringLiteral("<tr>") + CelijaPOS(QStringLiteral("okvirLRB"), "right",
                                                       QStringLiteral("<b>Redni<br>broj</b>"), dva);
    for (const char* n :
         {"Datum<br>prodaje", "Iznos<br>gotovine", "Iznos<br>kartica", "Iznos<br>kredit", "Iznos<br>ostalo"})
        glava +=
            CelijaPOS(rb, "right", QStringLiteral("<b>") + QLatin1String(n) + QStringLiteral("</b>"), dva);
    if (imaStupaca)
        glava += CelijaPOS(rb, "left", QStringLiteral("<b>IZNOSI NA DOKUMENTE</b>"),
                           QStringLiteral("colspan=\"%1\"").arg(stupci.size()));
    glava += CelijaPOS(rb, "right", QStringLiteral("<b>Ukupan<br>promet</b>"), dva) + QStringLiteral("</tr>");
    if (imaStupaca) {
        glava += QStringLiteral("<tr>");
        // The kind's name comes from the database and CelijaPOS writes its html as given, so it is
        // escaped here.
        for (const recNaDokument& s : stupci)
            glava +=
                CelijaPOS(rb, "right", QStringLiteral("<b>") + HtmlTekst(s.Naziv) + QStringLiteral("</b>"));
        glava += QStringLiteral("</tr>");
    }
    GlavaTablicePOS(glava);
    const QString c = QStringLiteral("cell");
    rtl::Currency gotovina, kartice, kredit, ostalo, promet;
    int redni = 0;
    for (dani->First(); !dani->Eof(); dani->Next()) {
        framework::izvjestaj::RepStep();
        const QDate dan = dani->FieldByName(QStringLiteral("Datum")).AsDate();
        const rtl::Currency g = dani->FieldByName(QStringLiteral("IznosGotovina")).AsCurrency();
        const rtl::Currency k = dani->FieldByName(QStringLiteral("IznosKartice")).AsCurrency();
        const rtl::Currency kr = dani->FieldByName(QStringLiteral("IznosKredit")).AsCurrency();
        const rtl::Currency o = dani->FieldByName(QStringLiteral("IznosOstalo")).AsCurrency();
        // The query's total covers only cash, cards, credit and other. The document amounts are
        // added in the loop below: 100 cash and 50 by card give 150, and 30 on a document raises
        // it to 180.
        rtl::Currency ukupno = dani->FieldByName(QStringLiteral("UkupnoPromet")).AsCurrency();
        QString red = QStringLiteral("<tr>") + CelijaPOS(c, "right", QString::number(++redni)) +
                      CelijaPOS(c, "right", DatumPOS(dan)) + CelijaPOS(c, "right", IznosPOS(g)) +
                      CelijaPOS(c, "right", IznosPOS(k)) + CelijaPOS(c, "right", IznosPOS(kr)) +
                      CelijaPOS(c, "right", IznosPOS(o));
        for (recNaDokument& s : stupci) {
            // A missing pair yields a default Currency, which also clears the amount left from the
            // previous day.
            s.TekIznos = iznosiDana.value(dan.toString(Qt::ISODate) + s.ID);
            s.UkuIznos = s.UkuIznos + s.TekIznos;
            ukupno = ukupno + s.TekIznos;
            red += CelijaPOS(c, "right", IznosPOS(s.TekIznos));
        }
        // Written only after the document loop, because the last cell needs the finished day
        // total.
        RepWrite(red + CelijaPOS(c, "right", IznosPOS(ukupno)) + QStringLiteral("</tr>"));
        gotovina = gotovina + g;
        kartice = kartice + k;
        kredit = kredit + kr;
        ostalo = ostalo + o;
        // Adds the total after the document amounts went in, so the closing figure is the sum of
        // the printed day totals.
        promet = promet + ukupno;
    }
    const QString t = QStringLiteral("okvirT");
    // The label spans the ordinal and the date. This row is written even when the period has no
    // receipts.
    QString kraj = QStringLiteral("<tr>") +
                   CelijaPOS(t, "right", QStringLiteral("UKUPNO:"), QStringLiteral("colspan=\"2\"")) +
                   CelijaPOS(t, "right", IznosPOS(gotovina)) + CelijaPOS(t, "right", IznosPOS(kartice)) +
                   CelijaPOS(t, "right", IznosPOS(kredit)) + CelijaPOS(t, "right", IznosPOS(ostalo));
    for (const recNaDokument& s : stupci)
        kraj += CelijaPOS(t, "right", IznosPOS(s.UkuIznos));
    RepWrite(kraj + CelijaPOS(t, "right", IznosPOS(promet)) + QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
