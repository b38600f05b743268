// The print of a craftsman's voucher through "&Pregled" of the posting screen, as his bookkeeper
// opens it on either page: the issued invoice R-1/2026 of 12.03.2026 (customer 1.250,00 on 1200,
// sales 1.000,00 on 7500, VAT 250,00 on 2400) prints under "KNJIGOVODSTVO OBRTNIKA - TEMELJNICA"
// with the entity's name, one row per item in order and the totals 1.250,00 / 1.250,00; the
// names read from the database show as written.
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace obrtnicitest;

namespace {

// Prints a voucher that was posted straight through the ledger and reads the resulting HTML file
// back. SetUp points the report environment at a temporary program folder, the bookkeeper's
// connection and a hook that collects the viewer windows, so one click leaves a file on disk and a
// widget in preglednici. izvjestaj() decodes that file and redovi() cuts it down to rows of text,
// which the test compares with one expected list for both buttons.
class IspisTemeljnice : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;
    QPointer<crafts::TfrmObrtniciKnjizenje> form;
    QTemporaryDir program;
    // Owns the viewers handed over by openMdiForm. The test counts them before and after a click,
    // so the vector may grow but must not be emptied in between.
    std::vector<std::unique_ptr<QWidget>> preglednici;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt("I" + QString::number(++n));
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        // Answers the keys ID and Naziv and gives an empty string for any other. The name holds an
        // "&" on purpose: the heading has to show it as "Hrast &amp; sin", which proves that the
        // entity's name is escaped.
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? obrt.ro : k == "Naziv" ? QStringLiteral("Stolarija Hrast & sin") : QString();
        };
        razdobljeObrtnika("2026-03-01", "2026-03-31");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}, {"AutomatskoKnjizenjeR2Racuna", "0"}});
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        // QTemporaryDir::path() returns no trailing separator, so one is added here.
        env.programFolder = program.path() + "/";
        env.userName = "knjigovodja";
        env.connection = &knjigovodja();
        // The widget passes into a unique_ptr, so the fixture destroys it. The lambda holds this
        // and is therefore tied to the lifetime of the fixture.
        env.openMdiForm = [this](QWidget* w) { preglednici.emplace_back(w); };
    }
    void TearDown() override {
        // The viewers go before the form and before the hooks are put back, so that none of them
        // outlives what it was opened from.
        preglednici.clear();
        // data() is null when the test stopped before creating the form, and deleting null does
        // nothing.
        delete form.data();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    QString izvjestaj() const {
        // This is the path the test removes before each click, so a file that opens was written by
        // that click. An EXPECT is used because gtest's ASSERT macros need a function returning
        // void; if the file is missing, the empty text makes the later comparisons fail too.
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
    // The rows of the report's voucher table, cells joined by " | ".
    static QStringList redovi(const QString& html) {
        // The lazy match ends a row at its first closing tag, and the dot option lets a row run
        // over several lines. The cell pattern has no such option, so a cell is found when it lies
        // on one line.
        QStringList r;
        static const QRegularExpression red(QStringLiteral("<tr>(.*?)</tr>"),
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression celija(QStringLiteral("<td[^>]*>(.*?)</td>"));
        // The date line anchors the search: from it the nearest opening of a "table" class table
        // is looked up backwards, which leaves out the heading tables above. Rows are then taken
        // to the end of the document.
        const qsizetype od = html.indexOf(QStringLiteral("Datum: "));
        for (auto m =
                 red.globalMatch(html.mid(html.lastIndexOf(QStringLiteral("<table class=\"table\""), od)));
             m.hasNext();) {
            QStringList c;
            // Cells keep their HTML entities. Item rows give six cells while the totals row gives
            // three, so the number of separators in a row is checked as well.
            for (auto k = celija.globalMatch(m.next().captured(1)); k.hasNext();)
                c << k.next().captured(1);
            r << c.join(QStringLiteral(" | "));
        }
        return r;
    }
};

TEST_F(IspisTemeljnice, TheVoucherPrintsItsItemsAndTotalsFromEitherPage) {
    // The name carries "<", ">" and "&", so the printed cell must read "Kupac &lt;Bor&gt; &amp;
    // Jela".
    const QString kupac =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac <Bor> & Jela') RETURNING ID");
    const QString dok = odokument(QString::fromUtf8("Izlazni računi"));
    const QString z =
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {obrt.ro,
                                       dok,
                                       0,
                                       QDate(2026, 3, 12),
                                       {{okonto("1200"), kupac, {}, {}, "R-1/2026", "1250", "0"},
                                        {okonto("7500"), {}, {}, {}, "R-1/2026", "0", "1000"},
                                        {okonto("2400"), {}, {}, {}, "PDV R-1/2026", "0", "250"}}},
                                      ledger::Obrtnici());
    // A voucher of the same document printed by mistake would show another day.
    ledger::neprofitno::Proknjizi(knjigovodja(),
                                  {obrt.ro,
                                   dok,
                                   0,
                                   QDate(2026, 3, 13),
                                   {{okonto("1200"), kupac, {}, {}, "R-2/2026", "100", "0"},
                                    {okonto("7500"), {}, {}, {}, "R-2/2026", "0", "100"}}},
                                  ledger::Obrtnici());

    framework::FormRegistry registar;
    crafts::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    args.VrijednostFiltera = QString::fromUtf8("Izlazni računi");
    form =
        qobject_cast<crafts::TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    bool nadjena = false;
    // Two vouchers exist by now, so the wanted one is made current by the key that the posting
    // returned. The result leaves the guarded lambda through nadjena.
    framework::Guard([&] { nadjena = form->qZaglavlja->Locate("ID", z, {}); });
    ASSERT_TRUE(nadjena);
    ASSERT_EQ(form->btnPregled->text(), "&Pregled");
    ASSERT_EQ(form->btnPregledZaglavlja->text(), "&Pregled");

    // The items stand in the order they were posted, 7500 before 2400, not in the order of account
    // codes. The totals add up both sides: 1.250,00 and 1.000,00 + 250,00.
    const QStringList ocekivano = {
        "&nbsp;",
        "Datum: 12.03.2026&nbsp;&nbsp;&nbsp;&nbsp; Broj: 1&nbsp;&nbsp;&nbsp;&nbsp; Dokument: Izlazni računi",
        "Konto | Naziv konta | Posl. part.  / Mje. troška | Opis | Dugovni | Potražni",
        "1200 | Kupci u zemlji | Kupac &lt;Bor&gt; &amp; Jela | R-1/2026 | 1.250,00 | 0,00",
        "7500 | Prihodi od prodaje |  | R-1/2026 | 0,00 | 1.000,00",
        "2400 | Obveza za PDV |  | PDV R-1/2026 | 0,00 | 250,00",
        "&nbsp; | 1.250,00 | 1.250,00",
    };
    for (QPushButton* gumb : {form->btnPregledZaglavlja, form->btnPregled}) {
        // Without this removal the second button could pass on the file left by the first.
        QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
        const size_t prije = preglednici.size();
        gumb->click();
        EXPECT_EQ(preglednici.size(), prije + 1) << gumb->objectName().toStdString();
        const QString html = izvjestaj();
        EXPECT_TRUE(html.contains("<title>\r\nKnjigovodstvo obrtnika - Temeljnica\r\n</title>"));
        EXPECT_TRUE(html.contains("<p class=\"naslov\">KNJIGOVODSTVO OBRTNIKA - TEMELJNICA</p>"));
        EXPECT_TRUE(html.contains("<b>Poslovni subjekt:</b></td><td>Stolarija Hrast &amp; sin</td>"));
        EXPECT_EQ(redovi(html).join("\n").toStdString(), ocekivano.join("\n").toStdString())
            << gumb->objectName().toStdString();
    }
}

} // namespace
