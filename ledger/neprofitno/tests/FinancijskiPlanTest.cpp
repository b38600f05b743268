// The financial plan of a non-profit body against its ledger, printed by its bookkeeper from the
// report's form. Hand-worked for 2025, plan "2025: 1":
//   3211 fees      planned   800,00, credit 400,00          -> balance 400,00 credit, 50,00 %
//   4244 rent      planned 1.000,00, debit 300,00, credit 50 -> balance 250,00 debit, 25,00 %
//   4431 charges   planned   500,00, no items               -> not listed
//   3511 donations no plan line, credit 1.000,00            -> not listed
//   totals 300,00 / 450,00 / 250,00 / 400,00
// A missing plan is refused with its message.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/report/Cp1250.h"
#include "framework/report/ReportEnvironment.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::neprofitno::StavkaTemeljnice;
using ledger::neprofitno::TfrmNeprofitnoIspisFinancijskiPlan;

namespace {

QStringList redoviPlana(const QString& html) {
    QStringList r;
    static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression oznake("<[^>]*>");
    const qsizetype t = html.indexOf("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
    for (auto m = red.globalMatch(html, t < 0 ? 0 : t); m.hasNext();) {
        const QString unutra = m.next().captured(1);
        if (unutra.contains("<th"))
            continue;
        QStringList c;
        for (auto n = celija.globalMatch(unutra); n.hasNext();)
            c << n.next().captured(1).remove(oznake).replace("&nbsp;", " ").trimmed();
        r << c.join("|");
    }
    return r;
}

class NeprofitniFinancijskiPlan : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    QString ro;
    std::unique_ptr<TfrmNeprofitnoIspisFinancijskiPlan> forma;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Plan " +
                                   QString::number(++n) + "') RETURNING ID");
        framework::shellHooks().connMain = &knjigovodja();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        framework::ReportEnvironment& env = framework::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = ledgertest::knjigovodja();
        env.connection = &knjigovodja();
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [](QWidget*) {};
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31'");
    }
    void TearDown() override {
        forma.reset();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void proknjizi(QDate datum, const char* dug, const char* pot, const char* iznos) {
        auto st = [](const char* k, const char* d, const char* p) {
            return StavkaTemeljnice{
                nkonto(QString::fromLatin1(k)), {}, {}, {}, QStringLiteral("Stavka"), QString::fromLatin1(d),
                QString::fromLatin1(p)};
        };
        ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {ro, ndokument("Temeljnica"), 0, datum, {st(dug, iznos, "0"), st(pot, "0", iznos)}});
    }
    void otvori() {
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        forma.reset(qobject_cast<TfrmNeprofitnoIspisFinancijskiPlan*>(
            registar.create("TfrmNeprofitnoIspisFinancijskiPlan", nullptr, {})));
        ASSERT_TRUE(forma);
        forma->show();
    }
};

TEST_F(NeprofitniFinancijskiPlan, PlannedAccountsWithItemsAgainstTheirPlan) {
    // The plan as the plan entry keeps it (no routine of this ledger writes plans).
    const QString plan =
        skalar(knjigovodja(), "INSERT INTO NeprofitnoPlanZaglavlja (RadnaOrganizacijaID, Godina, "
                              "Proracun) VALUES (" +
                                  kljuc(ro) + ", '2025', 1) RETURNING ID");
    for (const auto& [konto, iznos] : {std::pair{"3211", "800"}, {"4244", "1000"}, {"4431", "500"}})
        knjigovodja().Execute("INSERT INTO NeprofitnoPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" +
                              kljuc(plan) + ", " + kljuc(nkonto(konto)) + ", " + iznos + ")");
    proknjizi({2025, 2, 1}, "1111", "3211", "400");
    proknjizi({2025, 3, 1}, "4244", "1111", "300");
    proknjizi({2025, 3, 10}, "1111", "4244", "50");
    proknjizi({2025, 4, 1}, "1111", "3511", "1000");
    otvori();
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Financijski plan");
    EXPECT_EQ(forma->dtpOdDatuma->Date().toDate(), QDate(2025, 1, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    forma->leProracun->setCurrentIndex(forma->leProracun->findText("2025: 1"));
    forma->btnPrikazi->click();
    QFile d(framework::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly)) << seam.lastText().toStdString();
    const QString html = framework::fromCp1250(d.readAll());
    auto naziv = [](const char* k) {
        return skalar(vlasnik(), QString("SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '") + k + "'");
    };
    EXPECT_EQ(redoviPlana(html).join("\n").toStdString(),
              QStringList({"1|3211|" + naziv("3211") + "|0,00|400,00|0,00|400,00|800,00|50,00",
                           "2|4244|" + naziv("4244") + "|300,00|50,00|250,00|0,00|1.000,00|25,00",
                           "|300,00|450,00|250,00|400,00|"})
                  .join("\n")
                  .toStdString());
}

TEST_F(NeprofitniFinancijskiPlan, NoPlanChosenIsRefused) {
    otvori();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali proračun.");
}

} // namespace
