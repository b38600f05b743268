// The shared VAT return of 2013.07, 2014.01 and 2015.01 and its annual PDV-K as the bookkeeper
// uses it: a month of each ledger's books filled into the window by invoices, under cash
// accounting and from the craftsmen's books, every amount against a table worked by hand, the
// ObrazacPDV and ObrazacPDVK files against their expected files, the checks and the print.

#include "framework/FormRegistry.h"
#include "framework/PoljaPostavki.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "tax/stari/Modul.h"
#include "tax/stari/PunjenjeObrascaPDVStari.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"
#include "tax/tests/KnjigePDV.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>

namespace {

using namespace tax::stari;
using taxtest::Polja;
using StupciKnjige = taxtest::Stupci;

const QDate kOzujak2015(2015, 3, 1), kOzujak2014(2014, 3, 1), kRujan2013(2013, 9, 1);

class ZajednickiObrazacPDV : public taxtest::KnjigePDV {
protected:
    // The general settings' date from which the craftsmen report VAT by their issued and received
    // invoices (invalid: none), saved by the administrator as the general settings' page
    // "Obrtnici" saves it; gives back the date it held (invalid: none).
    QDate datumPDVPoRacunima(const QDate& datum) {
        const QDate prije = QDate::fromString(
            tekst("SELECT coalesce(ObrtniciDatumPDVPoIzdanimPrimljenimRacunima::date::text, '') FROM "
                  "PostavkeOpce"),
            Qt::ISODate);
        framework::SpremiPostavke(testsupport::connOwner(), QStringLiteral("PostavkeOpce"),
                                  QStringLiteral("ID = (SELECT ID FROM PostavkeOpce LIMIT 1)"),
                                  {{"ObrtniciDatumPDVPoIzdanimPrimljenimRacunima",
                                    "Datum od kada se PDV obračunava temeljem izdanih/primljenih računa:",
                                    framework::VrstaPolja::Datum}},
                                  {datum});
        return prije;
    }
    // The entity's account of a position, the same in the charts' columns of 2013.07 and 2014.01.
    QString kontoObje(const QString& pozicija) {
        const QString kljuc = "Z" + prefiks + pozicija;
        if (!konta.contains(kljuc))
            konta[kljuc] =
                novi("INSERT INTO " + kontniPlan() +
                     " (Konto, Naziv, PDVPozicija_v201401, PDVPozicija_v201307) VALUES ('Z" + pozicija +
                     ro.mid(1, 6) + "', 'Konto " + pozicija + "', '" + pozicija + "', '" + pozicija + "')");
        return konta[kljuc];
    }
    // A VAT-book row on an item of a voucher of the date and kind; gives the item.
    QString knjizi(const char* tablica, const QDate& datum, const QString& pozicija, const QString& knjiga,
                   const StupciKnjige& stupci, const QString& dok = {}) {
        const QString s = stavka(nalog(datum, dok.isEmpty() ? temeljnica : dok), kontoObje(pozicija));
        QStringList imena{"StavkaID", "KnjigaID"}, vrijednosti{lit(s), lit(knjiga)};
        for (auto i = stupci.cbegin(); i != stupci.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO " + prefiks + tablica + " (" + imena.join(", ") + ") VALUES (" +
                     vrijednosti.join(", ") + ")");
        return s;
    }

    // A month of a double-entry ledger, rows A to G of the hand-worked tables and rows that must
    // not count.
    void mjesec(const QDate& m) {
        const QDate d = m.addDays(9);
        // A: three rates on a 201 account, pooled into lines 201 to 203 by their rate.
        knjizi("IRA", d, "201", knjigaIRA,
               {{"Osnovica5", "100"},
                {"Porez5", "5"},
                {"Osnovica13", "200"},
                {"Porez13", "26"},
                {"Osnovica25", "1000"},
                {"Porez25", "250"}});
        // B: 25 % on a 202 account; its tax gives the base 40,016 back.
        knjizi("IRA", d, "202", knjigaIRA, {{"Osnovica25", "40"}, {"Porez25", "10.004"}});
        // C: exempt supplies.
        knjizi("IRA", d, "109", knjigaIRA, {{"OslobodjenoIzvoz", "300"}});
        knjizi("IRA", d, "110", knjigaIRA, {{"VrijednostIsporuke0", "70"}, {"OslobodjenoOstalo", "15"}});
        knjizi("IRA", d, "103", knjigaIRA, {{"IsporukaDobaraUnutarEU", "500"}});
        // D: domestic input tax at 25 %, and services that no domestic line takes.
        knjizi("URA", d, "301", knjigaURA,
               {{"Osnovica25", "400"},
                {"Pretporez25MSO", "100"},
                {"Osnovica5_Usluge", "60"},
                {"Pretporez5MSO_Usluge", "3"}});
        // E: EU acquisition of goods at 25 % and an EU service at 5 %.
        knjizi("URA", d, "305", knjigaURA,
               {{"Osnovica25", "200"},
                {"Pretporez25MSO", "50"},
                {"Osnovica5_Usluge", "20"},
                {"Pretporez5MSO_Usluge", "1"}});
        // F: domestic reverse charge; G: a correction of input tax.
        knjizi("URA", d, "304", knjigaURA, {{"Osnovica25", "80"}, {"Pretporez25MSO", "20"}});
        knjizi("URA", d, "315", knjigaURA, {{"Pretporez25MSO", "-10"}});
        // Not counted: the next month, a book kept out of the return.
        knjizi("IRA", m.addMonths(1), "201", knjigaIRA, {{"Osnovica25", "396"}, {"Porez25", "99"}});
        knjizi("IRA", d, "201", knjigaIzvan, {{"Osnovica25", "308"}, {"Porez25", "77"}});
    }

    TfrmIspisObrazacPDVStari* prozor(const char* klasa, const QString& obrazac = "PDV") {
        framework::FormRegistry r;
        registriraj(r);
        framework::FormArgs a;
        a.Modul = ModulKnjigovodstva(prefiks == "Financijsko"  ? Knjigovodstvo::Financijsko
                                     : prefiks == "Neprofitno" ? Knjigovodstvo::Neprofitno
                                                               : Knjigovodstvo::Obrtnici);
        a.nazivNacina = "Obrazac";
        a.vrijednostNacina = obrazac;
        return otvori(static_cast<TfrmIspisObrazacPDVStari*>(r.create(klasa, nullptr, a)));
    }

    static void razdoblje(TfrmIspisObrazacPDVStari* f, const QDate& od, const QDate& do_) {
        f->dtpDatumOd->SetDate(od);
        f->dtpDatumDo->SetDate(do_);
    }

    // Every amount of lines 000 to 400 of the layout: the listed ones as given, all others 0,00.
    static void provjeri(TfrmIspisObrazacPDVStari* f, const Polja& ocekivano, const std::string& slucaj) {
        SCOPED_TRACE(slucaj);
        QMap<QString, QString> o;
        for (const auto& [k, v] : ocekivano)
            o[k] = QString::fromUtf8(v);
        for (const RedObrasca& r : RedoviObrasca(f->izgled)) {
            QStringList polja;
            if (r.imena == Imena::Golo || QLatin1String(r.kod) == QLatin1String("500") ||
                QLatin1String(r.kod) == QLatin1String("600"))
                continue;
            if (r.stupci == tax::stari::Stupci::Vrijednost)
                polja << r.vrijednost();
            else if (r.stupci == tax::stari::Stupci::Tri)
                polja << r.osnovica() << r.izPoreza() << r.porez();
            else
                polja << r.porez();
            for (const QString& k : polja)
                EXPECT_EQ(f->Polje(k)->text(), o.value(k, "0,00")) << k.toStdString();
        }
    }

    static QString datoteka(TfrmIspisObrazacPDVStari* f) {
        QFile d(f->PutanjaDoXmlDatoteke() + f->NazivXmlDatoteke());
        if (!d.open(QIODevice::ReadOnly))
            return "no file " + d.fileName();
        const QByteArray b = d.readAll();
        if (!b.startsWith("\xEF\xBB\xBF"))
            return "no byte-order mark";
        QString t = QString::fromUtf8(b.mid(3));
        static const QRegularExpression datum(">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</Datum>");
        static const QRegularExpression id(
            ">[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}</Identifikator>");
        t.replace(datum, ">*</Datum>");
        t.replace(id, ">*</Identifikator>");
        return t;
    }
    static QString ocekivanaDatoteka(const QString& naziv) {
        QFile d(izvorProjekta() + "/tax/stari/tests/data/" + naziv);
        return d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : "no expected file " + naziv;
    }
    static QString stranica() {
        QFile html(framework::izvjestaj::reportEnvironment().reportFile(false));
        return html.open(QIODevice::ReadOnly) ? framework::izvjestaj::fromCp1250(html.readAll()) : QString();
    }
    // A double click on a free spot of the bottom panel, between its buttons.
    static void dvostrukiKlikNaDno(TfrmIspisObrazacPDVStari* f) {
        QPoint tocka(-1, f->btnPrikazi->geometry().center().y());
        for (int x = f->btnPomoc->geometry().right(); x < f->btnPrikazi->geometry().left(); ++x)
            if (!f->pnlDolje->childAt(x, tocka.y())) {
                tocka.setX(x);
                break;
            }
        ASSERT_GE(tocka.x(), 0);
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(tocka), f->pnlDolje->mapToGlobal(QPointF(tocka)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->pnlDolje, &e);
    }
};

// March 2015 and March 2014 of the double-entry books by invoices, worked by hand row by row.
const Polja kPoRacunima = {{"edt103osn", "500,00"},
                           {"edt109osn", "300,00"},
                           {"edt110osn", "85,00"},
                           {"edt100osn", "885,00"},
                           {"edt201osnDisable", "100,00"},
                           {"edt201osn", "100,00"},
                           {"edt201pdv", "5,00"},
                           {"edt202osnDisable", "200,00"},
                           {"edt202osn", "200,00"},
                           {"edt202pdv", "26,00"},
                           {"edt203osnDisable", "1.040,00"},
                           {"edt203osn", "1.040,02"},
                           {"edt203pdv", "260,00"},
                           {"edt204osnDisable", "80,00"},
                           {"edt204osn", "80,00"},
                           {"edt204pdv", "20,00"},
                           {"edt207osnDisable", "200,00"},
                           {"edt207osn", "200,00"},
                           {"edt207pdv", "50,00"},
                           {"edt208osnDisable", "20,00"},
                           {"edt208osn", "20,00"},
                           {"edt208pdv", "1,00"},
                           {"edt200osnDisable", "1.640,00"},
                           {"edt200osn", "1.640,02"},
                           {"edt200pdv", "362,00"},
                           {"edt000osn", "2.525,02"},
                           {"edt303osnDisable", "400,00"},
                           {"edt303osn", "400,00"},
                           {"edt303pdv", "100,00"},
                           {"edt304osnDisable", "80,00"},
                           {"edt304osn", "80,00"},
                           {"edt304pdv", "20,00"},
                           {"edt307osnDisable", "200,00"},
                           {"edt307osn", "200,00"},
                           {"edt307pdv", "50,00"},
                           {"edt308osnDisable", "20,00"},
                           {"edt308osn", "20,00"},
                           {"edt308pdv", "1,00"},
                           {"edt315pdv", "-10,00"},
                           {"edt300osnDisable", "700,00"},
                           {"edt300osn", "700,00"},
                           {"edt300pdv", "161,00"},
                           {"edt400pdv", "201,00"}};
// September 2013 in the layout of 2013.07: no 13 %, lines 303 and 304 feed 205 to 210, line 305
// takes all rates and there is no line 315.
const Polja kPoRacunima2013 = {
    {"edt103osn", "500,00"}, {"edt109osn", "300,00"},          {"edt110osn", "85,00"},
    {"edt100osn", "885,00"}, {"edt201osnDisable", "100,00"},   {"edt201osn", "100,00"},
    {"edt201pdv", "5,00"},   {"edt203osnDisable", "1.040,00"}, {"edt203osn", "1.040,02"},
    {"edt203pdv", "260,00"}, {"edt207osnDisable", "80,00"},    {"edt207osn", "80,00"},
    {"edt207pdv", "20,00"},  {"edt200osnDisable", "1.220,00"}, {"edt200osn", "1.220,02"},
    {"edt200pdv", "285,00"}, {"edt000osn", "2.105,02"},        {"edt301osnDisable", "400,00"},
    {"edt301osn", "400,00"}, {"edt301pdv", "100,00"},          {"edt303osnDisable", "80,00"},
    {"edt303osn", "80,00"},  {"edt303pdv", "20,00"},           {"edt305osnDisable", "220,00"},
    {"edt305osn", "220,00"}, {"edt305pdv", "51,00"},           {"edt300osnDisable", "700,00"},
    {"edt300osn", "700,00"}, {"edt300pdv", "171,00"},          {"edt400pdv", "114,00"}};

// The year: the month above and the next month's sale on a 201 account at 25 % (396,00 and 99,00).
Polja uz(const Polja& osnovni, const Polja& izmjene) {
    Polja p = izmjene;
    for (const auto& par : osnovni)
        if (std::none_of(izmjene.begin(), izmjene.end(), [&par](const auto& i) {
                return QLatin1String(i.first) == QLatin1String(par.first);
            }))
            p.push_back(par);
    return p;
}
const Polja kGodina2014 = uz(kPoRacunima, {{"edt203osnDisable", "1.436,00"},
                                           {"edt203osn", "1.436,02"},
                                           {"edt203pdv", "359,00"},
                                           {"edt200osnDisable", "2.036,00"},
                                           {"edt200osn", "2.036,02"},
                                           {"edt200pdv", "461,00"},
                                           {"edt000osn", "2.921,02"},
                                           {"edt400pdv", "300,00"}});
const Polja kGodina2013 = uz(kPoRacunima2013, {{"edt203osnDisable", "1.436,00"},
                                               {"edt203osn", "1.436,02"},
                                               {"edt203pdv", "359,00"},
                                               {"edt200osnDisable", "1.616,00"},
                                               {"edt200osn", "1.616,02"},
                                               {"edt200pdv", "384,00"},
                                               {"edt000osn", "2.501,02"},
                                               {"edt400pdv", "213,00"}});

} // namespace

TEST_F(ZajednickiObrazacPDV, TheDoubleEntryLedgersFillEachLayoutByInvoicesAndWriteTheExpectedFiles) {
    struct Slucaj {
        const char* klasa;
        const char* obrazac;
        QDate od, do_;
        const Polja& ocekivano;
        const char* xml;
    };
    const std::vector<Slucaj> slucajevi = {
        {"TfrmZajednickiIspis_ObrazacPDV_v201501", "PDV", kOzujak2015, QDate(2015, 3, 31), kPoRacunima,
         "ObrazacPDV-v9-0.xml"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "PDV", kOzujak2014, QDate(2014, 3, 31), kPoRacunima,
         "ObrazacPDV-v8-0.xml"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "PDV-K", QDate(2014, 1, 1), QDate(2014, 12, 31),
         kGodina2014, "ObrazacPDVK-v7-0.xml"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307", "PDV", kRujan2013, QDate(2013, 9, 30),
         kPoRacunima2013, "ObrazacPDV-v7-0.xml"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307", "PDV-K", QDate(2013, 1, 1), QDate(2013, 12, 31),
         kGodina2013, "ObrazacPDVK-v6-0.xml"},
    };
    for (const char* knjige : {"Financijsko", "Neprofitno"}) {
        if (QLatin1String(knjige) != QLatin1String("Financijsko"))
            knjigovodstvo(knjige);
        for (const QDate& m : {kOzujak2015, kOzujak2014, kRujan2013})
            mjesec(m);
        for (const Slucaj& c : slucajevi) {
            const std::string slucaj = std::string(knjige) + " " + c.klasa + " " + c.obrazac;
            auto* f = prozor(c.klasa, c.obrazac);
            razdoblje(f, c.od, c.do_);
            // Section VIII of the annual return is typed; a fill shows it formatted.
            if (f->pnlPDVK && QLatin1String(c.obrazac) == QLatin1String("PDV-K")) {
                f->Polje("edt811")->setText("1000");
                f->Polje("edt820")->setText("50");
            }
            f->btnPopuniObrazac->click();
            provjeri(f, c.ocekivano, slucaj);
            dialogs.clear();
            f->btnPrikazi->click();
            EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana.\r\nLokacija: "))
                << dialogs.lastText().toStdString();
            // The ledgers write the same document for the same books.
            EXPECT_EQ(datoteka(f), ocekivanaDatoteka(c.xml)) << slucaj;
            EXPECT_EQ(f->windowTitle(), ModulKnjigovodstva(f->knjigovodstvo) + " - Obrazac " + c.obrazac +
                                            " (" + OznakaVerzijeObrasca(f->izgled) + ")");
        }
    }
}

namespace {

// March 2015 of the general ledger under cash accounting: H (25 %, booked in February, 500,00 of
// 1.250,00 paid in March), I (booked in March, its link not a closing), J (a daily-turnover
// voucher at 13 % with 30,00 at 0 %), K (an exemption booked in February, half paid), an EU
// supply and an EU acquisition by booking date, T (13 % input tax booked in February, paid).
const Polja kNaplaceno = {
    {"edt103osn", "500,00"}, {"edt108osn", "100,00"},        {"edt110osn", "30,00"},
    {"edt100osn", "630,00"}, {"edt202osnDisable", "100,00"}, {"edt202osn", "100,00"},
    {"edt202pdv", "13,00"},  {"edt203osnDisable", "400,00"}, {"edt203osn", "400,00"},
    {"edt203pdv", "100,00"}, {"edt207osnDisable", "200,00"}, {"edt207osn", "200,00"},
    {"edt207pdv", "50,00"},  {"edt200osnDisable", "700,00"}, {"edt200osn", "700,00"},
    {"edt200pdv", "163,00"}, {"edt000osn", "1.330,00"},      {"edt302osnDisable", "100,00"},
    {"edt302osn", "100,00"}, {"edt302pdv", "13,00"},         {"edt307osnDisable", "200,00"},
    {"edt307osn", "200,00"}, {"edt307pdv", "50,00"},         {"edt300osnDisable", "300,00"},
    {"edt300osn", "300,00"}, {"edt300pdv", "63,00"},         {"edt400pdv", "100,00"}};
// The same books by invoices: I and J in line 202, J's 30,00 in line 110, nothing of February.
const Polja kIstoPoRacunima = {
    {"edt103osn", "500,00"},        {"edt110osn", "30,00"},         {"edt100osn", "530,00"},
    {"edt202osnDisable", "200,00"}, {"edt202osn", "200,00"},        {"edt202pdv", "23,00"},
    {"edt207osnDisable", "200,00"}, {"edt207osn", "200,00"},        {"edt207pdv", "50,00"},
    {"edt200osnDisable", "400,00"}, {"edt200osn", "400,00"},        {"edt200pdv", "73,00"},
    {"edt000osn", "930,00"},        {"edt307osnDisable", "200,00"}, {"edt307osn", "200,00"},
    {"edt307pdv", "50,00"},         {"edt300osnDisable", "200,00"}, {"edt300osn", "200,00"},
    {"edt300pdv", "50,00"},         {"edt400pdv", "23,00"}};

// The craftsmen's March 2015: P (25 %, booked in February, half paid through the receipts
// book), Q (paid through a "TEM" book), S (a "BLA" book's invoice at 5 % with 40,00 at 0 %),
// T (25 % input tax of February, half paid), U (an EU acquisition of March).
const Polja kObrtnici2015 = {
    {"edt110osn", "40,00"},         {"edt100osn", "40,00"},  {"edt201osnDisable", "100,00"},
    {"edt201osn", "100,00"},        {"edt201pdv", "5,00"},   {"edt203osnDisable", "500,00"},
    {"edt203osn", "500,00"},        {"edt203pdv", "125,00"}, {"edt207osnDisable", "200,00"},
    {"edt207osn", "200,00"},        {"edt207pdv", "50,00"},  {"edt200osnDisable", "800,00"},
    {"edt200osn", "800,00"},        {"edt200pdv", "180,00"}, {"edt000osn", "840,00"},
    {"edt303osnDisable", "200,00"}, {"edt303osn", "200,00"}, {"edt303pdv", "50,00"},
    {"edt307osnDisable", "200,00"}, {"edt307osn", "200,00"}, {"edt307pdv", "50,00"},
    {"edt300osnDisable", "400,00"}, {"edt300osn", "400,00"}, {"edt300pdv", "100,00"},
    {"edt400pdv", "80,00"}};
// The same books in September 2013 (2013.07): everything by the payments but the "BLA" book,
// whose 0 % does not reach line 110; T on its 301 account in line 301; U unpaid.
const Polja kObrtnici2013 = {
    {"edt201osnDisable", "100,00"}, {"edt201osn", "100,00"},        {"edt201pdv", "5,00"},
    {"edt203osnDisable", "500,00"}, {"edt203osn", "500,00"},        {"edt203pdv", "125,00"},
    {"edt200osnDisable", "600,00"}, {"edt200osn", "600,00"},        {"edt200pdv", "130,00"},
    {"edt000osn", "600,00"},        {"edt301osnDisable", "200,00"}, {"edt301osn", "200,00"},
    {"edt301pdv", "50,00"},         {"edt300osnDisable", "200,00"}, {"edt300osn", "200,00"},
    {"edt300pdv", "50,00"},         {"edt400pdv", "80,00"}};

} // namespace

TEST_F(ZajednickiObrazacPDV, UnderCashAccountingTheGeneralLedgerCountsWhatWasPaidAndLine870ChoosesTheWay) {
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QDate veljaca(2015, 2, 10), d(2015, 3, 10);
    placanje(QDate(2015, 3, 15),
             knjizi("IRA", veljaca, "203", knjigaIRA,
                    {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}}),
             "500");
    placanje(QDate(2015, 3, 20),
             knjizi("IRA", d, "201", knjigaIRA,
                    {{"UkupanIznos", "110"}, {"Osnovica10", "100"}, {"Porez10", "10"}}),
             "110", 0);
    knjizi("IRA", d, "201", knjigaIRA,
           {{"Osnovica13", "100"}, {"Porez13", "13"}, {"VrijednostIsporuke0", "30"}}, blagajna);
    placanje(
        QDate(2015, 3, 5),
        knjizi("IRA", veljaca, "108", knjigaIRA, {{"UkupanIznos", "200"}, {"OslobodjenoTuzemstvo", "200"}}),
        "100", 1, true);
    knjizi("IRA", d, "103", knjigaIRA, {{"IsporukaDobaraUnutarEU", "500"}});
    knjizi("URA", d, "305", knjigaURA, {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}});
    placanje(QDate(2015, 3, 25),
             knjizi("URA", veljaca, "302", knjigaURA,
                    {{"UkupniIznos", "113"}, {"Osnovica13", "100"}, {"Pretporez13MSO", "13"}}),
             "113");

    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    ASSERT_TRUE(f->cb870);
    EXPECT_TRUE(f->cb870->isChecked()) << "the entity pays VAT by collected fees";
    razdoblje(f, kOzujak2015, QDate(2015, 3, 31));
    f->btnPopuniObrazac->click();
    provjeri(f, kNaplaceno, "po naplati");
    // Clearing line 870 asks and fills again by invoices.
    dialogs.answer(QMessageBox::Yes, "Želite popuniti obrazac?");
    f->cb870->click();
    provjeri(f, kIstoPoRacunima, "po računima");
    // The file and the print say how the VAT was counted.
    f->cb870->setChecked(true);
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(datoteka(f).contains("<Podatak870>true</Podatak870>"));
    EXPECT_TRUE(stranica().contains("padding-right: 20mm\">DA</td>"));
}

TEST_F(ZajednickiObrazacPDV, TheCraftsmensBooksCountThePaymentsBeforeTheyReportByInvoices) {
    knjigovodstvo("Obrtnici");
    const QString kpi = knjigaVrste("KPI"), tem = knjigaVrste("TEM"), bla = knjigaVrste("BLA");
    const auto plati = [this](const QDate& datum, const QString& racun, const QString& iznos,
                              const QString& k) {
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" +
                     lit(placanje(datum, racun, iznos)) + ", " + lit(k) + ")");
    };
    for (const QDate& m : {kOzujak2015, kOzujak2014, kRujan2013}) {
        const QDate prije = m.addDays(-20), d = m.addDays(14);
        plati(d,
              knjizi("IRA", prije, "203", knjigaIRA,
                     {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}}),
              "625", kpi);
        plati(d,
              knjizi("IRA", prije, "201", knjigaIRA,
                     {{"UkupanIznos", "100"}, {"Osnovica25", "80"}, {"Porez25", "20"}}),
              "100", tem);
        // The "BLA" book's invoice of the month: 2013.07 and 2014.01 take it by its own date,
        // 2015.01 by the voucher's, so the older layouts' vouchers are dated in the month before.
        knjizi("IRA", m != kOzujak2015 ? prije : d, "", bla,
               {{"Osnovica5", "100"},
                {"Porez5", "5"},
                {"VrijednostIsporuke0", "40"},
                {"DatumDokumenta", taxtest::sqlDatum(d)}});
        plati(d,
              knjizi("URA", prije, "301", knjigaURA,
                     {{"UkupniIznos", "500"}, {"Osnovica25", "400"}, {"Pretporez25MSO", "100"}}),
              "250", kpi);
        knjizi("URA", d, "305", knjigaURA, {{"Osnovica25", "200"}, {"Pretporez25MSO", "50"}});
        // A book kept out of the return stays out of every layout, paid or not: its invoice
        // paid in full in the month adds nothing.
        plati(d,
              knjizi("IRA", prije, "203", knjigaIzvan,
                     {{"UkupanIznos", "500"}, {"Osnovica25", "400"}, {"Porez25", "100"}}),
              "500", kpi);
    }
    // The craftsman reports by invoices from 2016 on; the setting is put back afterwards.
    const QDate prije = datumPDVPoRacunima(QDate(2016, 1, 1));
    const auto vrati = qScopeGuard([&] { datumPDVPoRacunima(prije); });
    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    razdoblje(f, kOzujak2015, QDate(2015, 3, 31));
    f->btnPopuniObrazac->click();
    provjeri(f, kObrtnici2015, "2015.01");
    auto* g = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307");
    razdoblje(g, kRujan2013, QDate(2013, 9, 30));
    g->btnPopuniObrazac->click();
    provjeri(g, kObrtnici2013, "2013.07");
    // 2014.01 fills as 2015.01 does (its daily book by the invoice's own date), and with the bottom
    // panel's switch on it shows each query under its group's heading, in the groups' order.
    auto* h = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401");
    razdoblje(h, kOzujak2014, QDate(2014, 3, 31));
    h->cbFormirajXmlDatoteku->click();
    dvostrukiKlikNaDno(h);
    h->btnPopuniObrazac->click();
    provjeri(h, kObrtnici2015, "2014.01");
    dialogs.clear();
    h->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString trag = dialogs.shown().front().text;
    EXPECT_TRUE(trag.startsWith("Knjigovodstvo obrtnika\r\n\r\n-- Dohvat IRA (108-110:\r\n\r\nSELECT "))
        << trag.toStdString();
    qsizetype iza = 0;
    for (const char* naslov :
         {"-- Dohvat IRA (108-110:", "-- Dohvat IRA (102-107):", "-- Dohvat URA (301 od 301-303):",
          "-- Dohvat URA (304 od 304-315):", "-- Dohvat Knjiga dnevnih prometa (101-110 i 201-215):"}) {
        const qsizetype na = trag.indexOf("\r\n" + QString::fromLatin1(naslov) + "\r\n\r\nSELECT ");
        EXPECT_GE(na, iza) << naslov;
        iza = std::max(na, iza);
    }
    // From the date on, the same month is taken from the books of invoices by booking date; the
    // daily book still counts in full by its books: its 5,00 at 5 % is the tax payable.
    datumPDVPoRacunima(QDate(2015, 1, 1));
    f->btnPopuniObrazac->click();
    EXPECT_EQ(f->Polje("edt203pdv")->text(), "0,00");
    EXPECT_EQ(f->Polje("edt201pdv")->text(), "5,00");
    EXPECT_EQ(f->Polje("edt307pdv")->text(), "50,00");
    EXPECT_EQ(f->Polje("edt207pdv")->text(), "50,00");
    EXPECT_EQ(f->Polje("edt400pdv")->text(), "5,00");
}

// A craftsman who reports by invoices (no date from which he would, so always) counts his daily
// turnover by its books in full, as by the payments: a row without a position counts, and one on
// an account with a position counts once. Hand-worked, March 2026 and the year 2026 alike:
//   invoice on position 203: 1.000,00 / 250,00;
//   daily book: 100,00 at 13 % / 13,00 (no position) and 100,00 at 5 % / 5,00 (its account 201);
//   II.1 100,00 / 5,00, II.2 100,00 / 13,00, II.3 1.000,00 / 250,00, section II 1.200,00 / 268,00,
//   IV 268,00.
TEST_F(ZajednickiObrazacPDV, ACraftsmanFilingByInvoicesCountsHisDailyTurnoverByItsBooks) {
    knjigovodstvo("Obrtnici");
    const QString bla = knjigaVrste("BLA");
    const QDate prije = datumPDVPoRacunima(QDate());
    const auto vrati = qScopeGuard([&] { datumPDVPoRacunima(prije); });
    const QDate d(2026, 3, 10);
    knjizi("IRA", d, "203", knjigaIRA, {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    knjizi("IRA", d, "", bla,
           {{"UkupanIznos", "113"},
            {"Osnovica13", "100"},
            {"Porez13", "13"},
            {"DatumDokumenta", taxtest::sqlDatum(d)}});
    knjizi("IRA", d, "201", bla,
           {{"UkupanIznos", "105"},
            {"Osnovica5", "100"},
            {"Porez5", "5"},
            {"DatumDokumenta", taxtest::sqlDatum(d)}});
    const Polja ocekivano = {
        {"edt201osnDisable", "100,00"},   {"edt201osn", "100,00"},   {"edt201pdv", "5,00"},
        {"edt202osnDisable", "100,00"},   {"edt202osn", "100,00"},   {"edt202pdv", "13,00"},
        {"edt203osnDisable", "1.000,00"}, {"edt203osn", "1.000,00"}, {"edt203pdv", "250,00"},
        {"edt200osnDisable", "1.200,00"}, {"edt200osn", "1.200,00"}, {"edt200pdv", "268,00"},
        {"edt000osn", "1.200,00"},        {"edt400pdv", "268,00"}};
    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    razdoblje(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
    f->btnPopuniObrazac->click();
    provjeri(f, ocekivano, "2015.01, March");
    auto* k = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "PDV-K");
    razdoblje(k, QDate(2026, 1, 1), QDate(2026, 12, 31));
    k->btnPopuniObrazac->click();
    provjeri(k, ocekivano, "PDV-K 2014.01, the year");
}

TEST_F(ZajednickiObrazacPDV, TheFormChecksItsPeriodAndHeaderAndPrintsWhatItShows) {
    mjesec(kOzujak2015);
    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    // A key released in the window has no period edits of the old layouts to move between.
    f->dtpDatumOd->setFocus();
    int tipka = Qt::Key_1;
    f->FormKeyUp(tipka, Qt::NoModifier);
    // 2015.01 refuses a period before 2015 and fills nothing.
    razdoblje(f, QDate(2014, 12, 1), QDate(2014, 12, 31));
    dialogs.clear();
    f->btnPopuniObrazac->click();
    EXPECT_EQ(dialogs.lastText(), "Ovu verziju Obrasca PDV ne možete koristiti za periode prije 1.1.2015.\r\n"
                                  "Za prethodne periode koristite neku od prethodnih verzija obrasca.");
    EXPECT_EQ(f->Polje("edt203pdv")->text(), "");

    razdoblje(f, kOzujak2015, QDate(2015, 3, 31));
    f->Polje("edt831Broj")->setText("2,6");
    f->Polje("edt831")->setText("12.5");
    f->btnPopuniObrazac->click();
    EXPECT_EQ(f->Polje("edt831Broj")->text(), "3");
    EXPECT_EQ(f->Polje("edt830")->text(), "125,00");
    EXPECT_EQ(f->Polje("edt811")->text(), "0,00");
    // A typed amount enters the totals when the focus leaves it, and marks the print.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Polje("edt201osn")->setFocus();
    f->Polje("edt201osn")->setText("1.234,56");
    EXPECT_NE(f->Polje("edt200osn")->text(), "2.774,58");
    f->edtKontakt_Telefon->setFocus();
    EXPECT_EQ(f->Polje("edt200osn")->text(), "2.774,58");
    EXPECT_EQ(f->Polje("edt000osn")->text(), "3.659,58");
    // A telephone of eight characters is reported; the file is written but not to be handed on.
    f->edtKontakt_Telefon->setText("01234567");
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "XML datoteka je formirana.\r\nPronađeni su neispravni podaci:\r\n\r\n"
                                  "Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n"
                                  "- Telefon kontakt osobe za knjigovodstvo\r\n\r\nLokacija: " +
                                      f->PutanjaDoXmlDatoteke() + f->NazivXmlDatoteke() +
                                      testsupport::napomenaBezSheme("ObrazacPDV 9.0"));
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
    const QString d = datoteka(f);
    EXPECT_TRUE(
        d.contains("<Podatak201>\r\n      <Vrijednost>1234.56</Vrijednost>\r\n      <Porez>5.00</Porez>"));
    EXPECT_TRUE(d.contains("<Vrijednost>125.00</Vrijednost>\r\n      <Broj>3</Broj>"));
    EXPECT_FALSE(d.contains("01234567"));
    const QString s = stranica();
    EXPECT_TRUE(s.contains("<title>Financijsko knjigovodstvo - Obrazac PDV (v.2015.01)</title>"));
    EXPECT_TRUE(s.contains("OBRAČUN SASTAVIO<br>[ručni upis]<br>(ime, prezime i potpis)"));
    EXPECT_TRUE(s.contains("broj nekretnina: 3"));
    EXPECT_TRUE(s.contains("padding-right: 20mm\">NE</td>"));
    EXPECT_TRUE(s.contains("page-break-before: always"));
    // A zero prints blank: line 101 has no amount.
    EXPECT_TRUE(
        s.contains("(tuzemni prijenos porezne obveze)</td><td class=\"br\" style=\"text-align: right; "
                   "padding-right: 20mm\">&nbsp;</td>"));
    // A new fill clears the mark; without the box no file is written and no message shown.
    f->btnPopuniObrazac->click();
    f->cbFormirajXmlDatoteku->click();
    QFile::remove(f->PutanjaDoXmlDatoteke() + f->NazivXmlDatoteke());
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(f->PutanjaDoXmlDatoteke() + f->NazivXmlDatoteke()));
    EXPECT_TRUE(stranica().contains("OBRAČUN SASTAVIO<br>(ime, prezime i potpis)"));

    // The monthly return of 2014.01 prints one page; 2013.07 puts the street under the place and
    // reports the header without the second heading.
    auto* g = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401");
    EXPECT_FALSE(g->pnlPDVK->isVisibleTo(g));
    razdoblje(g, kOzujak2014, QDate(2014, 3, 31));
    g->btnPrikazi->click();
    EXPECT_FALSE(stranica().contains("page-break-before"));
    auto* h = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307", "PDV-K");
    EXPECT_TRUE(h->pnlPDVK->isVisibleTo(h));
    razdoblje(h, QDate(2013, 1, 1), QDate(2013, 12, 31));
    h->edtKontakt_Telefon->setText("01234567");
    dialogs.clear();
    h->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(),
              "XML datoteka je formirana.\r\nPronađeni su neispravni podaci za obrazac "
              "e-porezne:\r\n\r\n- Telefon kontakt osobe za knjigovodstvo\r\n\r\nLokacija: " +
                  h->PutanjaDoXmlDatoteke() + h->NazivXmlDatoteke() +
                  testsupport::napomenaBezSheme("ObrazacPDVK 6.0"));
    const QString k = stranica();
    EXPECT_TRUE(k.contains("Trgovina Lipa &amp; Hrast d.o.o.<br>Zagreb<br>Ilica 12"));
    EXPECT_TRUE(
        k.contains("td.b  { padding-top: 0.5mm; padding-bottom: 0.5mm; border-bottom: 1px solid black }"));
    EXPECT_TRUE(k.contains("<title>Financijsko knjigovodstvo - Obrazac PDV-K (v.2013.07)</title>"));
}

TEST_F(ZajednickiObrazacPDV, EachLayoutTitlesItsFormKindAndHelpsInItsOwnWords) {
    const QString pdvK = "---------------------\r\nDostavlja se godišnje za period 1.1. do 31.12.\r\n"
                         "Dostavlja se do kraja veljače za prethodnu godinu.";
    const QString gumbi =
        "\r\n\r\nZa dohvat podataka i popunjavanje obrasca iznosima\r\nkliknite na dugme "
        "\"Popuni obrazac\".\r\n\r\nSvakim klikom na to dugme poništavate postojeći upis\r\n"
        "i ponovo učitavate podatke.\r\n\r\nZa izračun suma prikazanih iznosa kliknite na "
        "\"Izračunaj sume\".";
    const QString pozor = "\r\n\r\nPOZOR: od 1.1.2015 godine nema PDV-K već je PDV kombinacija oba.";
    const QString pdv =
        "OBRAZAC PDV\r\n---------------------\r\nDostavlja se mjesečno i kvartalno, do 20. u "
        "mjesecu za prethodni mjesec.\r\nKvartalna dostava za periode:\r\n- 01.01. - 31.03.\r\n"
        "- 01.04. - 30.06.\r\n- 01.07. - 30.09.\r\n- 01.10. - 31.12.";
    const QString sastavio =
        "OBRAČUN SASTAVIO\r\n-----------------------------\r\nIme i prezime kontakt osobe "
        "za knjigovodstvo.\r\n\r\n";
    const struct {
        const char* klasa;
        const char* obrazac;
        QString pomoc, sastavio;
    } slucajevi[] = {
        {"TfrmZajednickiIspis_ObrazacPDV_v201501", "PDV", pdv + pozor + gumbi,
         sastavio + "Ažurirati u Poslovni subjekti -> Kontakt osobe.\r\n\r\nPOZOR:\r\nAko su iznosi "
                    "popunjavani ručnim upisom\r\nna obrascu će pisati: OBRAČUN SASTAVIO [ručni upis]"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "PDV", pdv + gumbi,
         sastavio + "[Poslovni subjekti - Kontakt osobe]"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "PDV-K", "OBRAZAC PDV-K\r\n\r\n" + pdvK + gumbi,
         sastavio + "[Poslovni subjekti - Kontakt osobe]"},
        {"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307", "PDV-K", "OBRAZAC PDV-K\r\n" + pdvK + gumbi,
         sastavio + "[Poslovni subjekti - Kontakt osobe]"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.klasa) + " " + c.obrazac);
        auto* f = prozor(c.klasa, c.obrazac);
        const auto* naslov = f->findChild<QLabel*>("labNazivObrasca");
        ASSERT_TRUE(naslov);
        EXPECT_EQ(naslov->text(), QString("Obrazac ") + c.obrazac);
        EXPECT_EQ(f->edtDatotekaNaziv->text(), QString("Obrazac") + c.obrazac);
        dialogs.clear();
        f->btnPomoc->click();
        EXPECT_EQ(dialogs.lastText(), c.pomoc);
        auto* oznaka = f->findChild<QLabel*>("labObracunSastavio");
        EXPECT_TRUE(oznaka);
        if (!oznaka)
            continue;
        dialogs.clear();
        emit oznaka->linkActivated("#");
        EXPECT_EQ(dialogs.lastText(), c.sastavio);
    }
}

TEST_F(ZajednickiObrazacPDV, TheLayoutOf2013ReadsTheChartsOwnPositionsOf2013) {
    // An account whose position of 2013.07 is the export line and that has none of 2014.01.
    const QString k = novi("INSERT INTO KontniPlan (Konto, Naziv, PDVPozicija_v201401, PDVPozicija_v201307) "
                           "VALUES ('Y109" +
                           ro.mid(1, 6) + "', 'Izvoz 2013', NULL, '109')");
    const QString s = stavka(nalog(QDate(2013, 9, 12), temeljnica), k);
    db().Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, OslobodjenoIzvoz) VALUES (" + lit(s) +
                 ", " + lit(knjigaIRA) + ", 300)");
    for (const auto& [klasa, ocekivano] :
         {std::pair{"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307", "300,00"},
          std::pair{"TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", "0,00"}}) {
        SCOPED_TRACE(klasa);
        auto* f = prozor(klasa);
        razdoblje(f, kRujan2013, QDate(2013, 9, 30));
        f->btnPopuniObrazac->click();
        EXPECT_EQ(f->Polje("edt109osn")->text(), ocekivano);
        EXPECT_EQ(f->Polje("edt000osn")->text(), ocekivano);
    }
}

// On the screen a line without a base or without a tax shows the cross in that column; line 700,
// a percentage, has no tax column and shows nothing there (and prints it blank).
TEST_F(ZajednickiObrazacPDV, OnlyTheLinesWithoutABaseOrATaxShowTheCross) {
    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    const auto stupac = [f](const char* polje, int s) -> QString {
        QWidget* e = f->Polje(QString::fromLatin1(polje));
        auto* g = qobject_cast<QGridLayout*>(e->parentWidget()->layout());
        if (!g)
            return QStringLiteral("?");
        int red = 0, st = 0, visina = 0, sirina = 0;
        g->getItemPosition(g->indexOf(e), &red, &st, &visina, &sirina);
        QLayoutItem* i = g->itemAtPosition(red, s);
        auto* l = i ? qobject_cast<QLabel*>(i->widget()) : nullptr;
        return l ? l->text() : QString();
    };
    const QString x = QStringLiteral("X  X  X  X  X");
    const struct {
        const char* polje;
        int stupac;
        QString ocekivano;
    } slucajevi[] = {{"edt110osn", 3, x},
                     {"edt000osn", 3, x},
                     {"edt315pdv", 1, x},
                     {"edt400pdv", 1, x},
                     {"edt700", 3, QString()}};
    for (const auto& c : slucajevi)
        EXPECT_EQ(stupac(c.polje, c.stupac), c.ocekivano) << c.polje;

    razdoblje(f, kOzujak2015, QDate(2015, 3, 31));
    f->cbFormirajXmlDatoteku->click();
    f->btnPrikazi->click();
    EXPECT_TRUE(stranica().contains(QString::fromUtf8(
        "odbitka pretporeza (%)</b></td><td class=\"br\" style=\"text-align: right; padding-right: "
        "20mm\">&nbsp;</td><td class=\"b\" style=\"text-align: right; padding-right: 20mm\">&nbsp;</td>")));
}

// The stages the fill names in its progress window: where the payments decide 108 to 110 and 301
// to 303, the invoices' own dates give only 101 to 107 and 304 to 315.
TEST_F(ZajednickiObrazacPDV, TheFillNamesTheLinesEachStageTakes) {
    const RazdobljePunjenja r{ro, kOzujak2015, QDate(2015, 3, 31)};
    const struct {
        Izgled izgled;
        Knjigovodstvo knjigovodstvo;
        NacinPunjenja nacin;
        QStringList ima, nema;
    } slucajevi[] = {
        {Izgled::v201501,
         Knjigovodstvo::Financijsko,
         NacinPunjenja::PoRacunima,
         {"IRA (101-110)", "URA (301-315)"},
         {"IRA (101-107)", "URA (304-315)", "IRA (108-110)"}},
        {Izgled::v201501,
         Knjigovodstvo::Financijsko,
         NacinPunjenja::NaplaceneNaknade,
         {"IRA (101-107)", "IRA (108-110)", "URA (301-303)", "URA (304-315)",
          "Knjiga dnevnih prometa (201-203)"},
         {"IRA (101-110)", "URA (301-315)"}},
        {Izgled::v201401,
         Knjigovodstvo::Obrtnici,
         NacinPunjenja::Obrtnici,
         {"IRA (101-107)", "IRA (108-110)", "URA (301-303)", "URA (304-315)",
          "Knjiga dnevnih prometa (101-110 i 201-215)"},
         {"IRA (101-110)", "URA (301-315)"}},
        {Izgled::v201307,
         Knjigovodstvo::Obrtnici,
         NacinPunjenja::Obrtnici,
         {"IRA (101-110)", "URA (301-307)", "Knjiga dnevnih prometa (101-110 i 201-214)"},
         {"IRA (101-107)", "URA (304-315)"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(static_cast<int>(c.izgled) * 10 + static_cast<int>(c.nacin));
        QStringList faze;
        NapuniZajednickiObrazac(*korisnik, c.izgled, c.knjigovodstvo, c.nacin, r,
                                [&faze](const QString& t) { faze << t; });
        for (const QString& t : c.ima)
            EXPECT_TRUE(faze.contains("Dohvat podataka... " + t)) << t.toStdString();
        for (const QString& t : c.nema)
            EXPECT_FALSE(faze.contains("Dohvat podataka... " + t)) << t.toStdString();
    }
}

// 2014.01 keeps the fill's queries while a double click on the bottom panel has the switch on and
// shows them once, under the module's name, on the next "Prikaži"; 2015.01 has no such switch.
TEST_F(ZajednickiObrazacPDV, TheLayoutOf2014ShowsTheQueriesOfItsFillOnce) {
    mjesec(kOzujak2014);
    auto* f = prozor("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401");
    razdoblje(f, kOzujak2014, QDate(2014, 3, 31));
    f->cbFormirajXmlDatoteku->click();
    dvostrukiKlikNaDno(f);
    EXPECT_TRUE(f->sqlTextPrikazi);
    f->btnPopuniObrazac->click();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString trag = dialogs.shown().front().text;
    EXPECT_TRUE(trag.startsWith("Financijsko knjigovodstvo\r\n\r\n-- Dohvat IRA (101-110):\r\n\r\nSELECT "))
        << trag.toStdString();
    EXPECT_TRUE(trag.contains("\r\n\r\n-- Dohvat URA (za 301 od 301-315):\r\n\r\nSELECT "));
    EXPECT_TRUE(trag.endsWith("\r\n\r\n"));
    EXPECT_FALSE(f->sqlTextPrikazi);
    EXPECT_TRUE(f->sqlTextSadrzaj.isEmpty());
    // Once only: the next fill and show keep nothing.
    f->btnPopuniObrazac->click();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().empty());

    auto* g = prozor("TfrmZajednickiIspis_ObrazacPDV_v201501");
    dvostrukiKlikNaDno(g);
    EXPECT_FALSE(g->sqlTextPrikazi);
}
