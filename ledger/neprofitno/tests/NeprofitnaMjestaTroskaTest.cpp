// The cost-centre reports of the non-profit ledger as its bookkeeper prints them from their
// forms, over one small year worked by hand (2025). Two accounts kept by cost centre (4245 rent,
// 4435 bank charges), one by partner and cost centre (4236 services; all added to the chart as its
// register writes them) and two cost centres:
//   10.2. 4245 D 300,00 "01 Ured"    / 1111 P 300,00
//   11.3. 4245 D 200,00 "02 Projekt" / 1111 P 200,00
//   12.3. 4435 D 20,00  "01 Ured"    / 1111 P 20,00
//   15.4. 4245 P 50,00  "01 Ured"    / 1111 D 50,00 (a refund)
//   16.5. 4236 D 30,00  "01 Ured"    / 1111 P 30,00 (an account not of the cost-centre kind: on the
//                                                     card only)
// Balances by cost centre (by name) and account (debit, credit, debit balance, credit balance,
// balance):
//   Projekt 4245 200,00 0,00 200,00 0,00 200,00 (one row: no subtotal)
//   Ured    4245 300,00 50,00 250,00 0,00 250,00;  4435 20,00 0,00 20,00 0,00 20,00
//           subtotal 320,00 50,00 270,00 0,00 270,00
//   total 520,00 50,00 470,00 0,00 470,00
// Only 4245: Projekt 200,00 / 0,00; Ured 300,00 / 50,00 -> 250,00; total 500,00 / 50,00 -> 450,00.
// The overview per cost centre: Projekt 200,00 / 0,00 -> 200,00; Ured 320,00 / 50,00 -> 270,00;
// June has no items.
// The card, by cost centre name: Projekt 4245 200,00; Ured 4236 30,00, 4245 300,00 (balance
// 300,00), then the refund 50,00 credit (balance 250,00), sum 300,00 / 50,00; Ured 4435 20,00. The
// general voucher
// kind ships without a document type, which the card does not ask for.
// The bank account 1111 has no cost centre and is in none of them. The card cuts an account's text
// to 20 letters: "4245 Zakupnine po mj", "4236 Usluge po partn", "4435 Bankarske uslug". The
// analytic balances list 1621 alone (4236 is not of the kind "Analitički").
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <functional>
#include <tuple>

using namespace neprofitnotest;
using ledger::izvjestaji::TfrmFinancijskoIspis;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

class NeprofitnaMjestaTroska : public IzvjestajNeprofitnog {
protected:
    std::unique_ptr<TfrmFinancijskoIspis> forma;
    QString udruga, ured, projekt, najmodavac;

    void SetUp() override {
        static int n = 0;
        udruga = "Udruga Mjesta " + QString::number(++n) + "-" +
                 QString::number(QCoreApplication::applicationPid());
        Pripremi(udruga);
        for (const auto& [konto, naziv, vrsta] :
             {std::tuple{"4245", "Zakupnine po mjestu troška", "Mjesto troška"},
              std::tuple{"4435", "Bankarske usluge po mjestu troška", "Mjesto troška"},
              std::tuple{"4236", "Usluge po partneru", "Analitički s mjestom troška"}})
            vlasnik().Execute(
                QStringLiteral(
                    "INSERT INTO NeprofitnoKontniPlan (Konto, Naziv, VrstaKontaID, TipKontaID) SELECT '%1', "
                    "'%2', (SELECT ID FROM VrsteKonta WHERE Naziv = '%3'), "
                    "(SELECT ID FROM TipoviKonta WHERE Naziv = 'Dugovni') WHERE NOT EXISTS (SELECT 1 FROM "
                    "NeprofitnoKontniPlan WHERE Konto = '%1')")
                    .arg(QString::fromLatin1(konto), QString::fromUtf8(naziv), QString::fromUtf8(vrsta)));
        ured = skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                     kljuc(ro) + ", '01', 'Ured') RETURNING ID");
        projekt = skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                                        kljuc(ro) + ", '02', 'Projekt') RETURNING ID");
        najmodavac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Najmodavac Udruge " +
                                           QString::number(n) + "') RETURNING ID");
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2025-01-01', PrikazDoDatuma = '2025-12-31'");
        knjizi({2025, 2, 10}, "4245", ured, "300", "0");
        knjizi({2025, 3, 11}, "4245", projekt, "200", "0");
        knjizi({2025, 3, 12}, "4435", ured, "20", "0");
        knjizi({2025, 4, 15}, "4245", ured, "0", "50");
        knjizi({2025, 5, 16}, "4236", ured, "30", "0");
    }
    void TearDown() override {
        forma.reset();
        IzvjestajNeprofitnog::TearDown();
    }
    // The cost-centre item and its counterpart on the bank account.
    void knjizi(QDate datum, const char* konto, const QString& mjesto, const char* dug, const char* pot) {
        const StavkaTemeljnice trosak{nkonto(QString::fromLatin1(konto)),
                                      najmodavac,
                                      mjesto,
                                      {},
                                      QStringLiteral("Stavka"),
                                      QString::fromLatin1(dug),
                                      QString::fromLatin1(pot)};
        const StavkaTemeljnice banka{
            nkonto("1111"),          {}, {}, {}, QStringLiteral("Stavka"), QString::fromLatin1(pot),
            QString::fromLatin1(dug)};
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {ro, ndokument("Temeljnica"), 0, datum, {trosak, banka}});
    }
    QStringList ispis(const char* klasa, const std::function<void(TfrmFinancijskoIspis&)>& izbor = {}) {
        forma = Forma<TfrmFinancijskoIspis>(klasa);
        EXPECT_TRUE(forma) << klasa;
        if (!forma)
            return {};
        forma->dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        if (izbor)
            izbor(*forma);
        seam.clear();
        forma->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << klasa << ": " << p.text.toStdString();
        return redovi(Stranica());
    }
};

// The centre's name on its first row only, the subtotal only under a centre of two rows; with one
// single account the account's column is left out.
TEST_F(NeprofitnaMjestaTroska, BalancesByCostCentreAndAccountWithTheirSubtotals) {
    const QStringList r = ispis("TfrmNeprofitnoIspisStanjePoMjestuTroska");
    EXPECT_TRUE(forma->windowTitle().startsWith("Neprofitno knjigovodstvo - "))
        << forma->windowTitle().toStdString();
    EXPECT_EQ(r.join("\n").toStdString(),
              QStringList({"Projekt|4245|200,00|0,00|200,00|0,00|200,00",
                           "Ured|4245|300,00|50,00|250,00|0,00|250,00", "|4435|20,00|0,00|20,00|0,00|20,00",
                           "|320,00|50,00|270,00|0,00|270,00", "|520,00|50,00|470,00|0,00|470,00"})
                  .join("\n")
                  .toStdString())
        << r.join("\n").toStdString();
    const QString html = Stranica();
    // The entity before the period.
    EXPECT_TRUE(
        html.contains("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Poslovni subjekt:</b></td><td>" +
                      udruga + "</td></tr><tr><td><b>Od datuma:</b>"))
        << html.toStdString();
    EXPECT_FALSE(html.contains(">Oznaka</th>"));
    EXPECT_TRUE(html.contains(">Konto</th>"));
    // The second centre's rows on the grey ground.
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"background: #E0E0E0;\">Ured</td>"));
    EXPECT_TRUE(html.contains("<td class=\"cell\" style=\"background: #FFFFFF;\">Projekt</td>"));

    const QStringList jedan = ispis("TfrmNeprofitnoIspisStanjePoMjestuTroska", [](TfrmFinancijskoIspis& f) {
        f.rbOdDo->setChecked(true);
        f.OdKonta.edit->setCurrentText("4245");
        f.DoKonta.edit->setCurrentText("4245");
    });
    EXPECT_EQ(jedan.join("\n").toStdString(),
              QStringList({"Projekt|200,00|0,00|200,00|0,00|200,00", "Ured|300,00|50,00|250,00|0,00|250,00",
                           "|500,00|50,00|450,00|0,00|450,00"})
                  .join("\n")
                  .toStdString())
        << jedan.join("\n").toStdString();
    EXPECT_FALSE(Stranica().contains(">Konto</th>"));
}

// One row per cost centre by name, no total; a period without items an empty table.
TEST_F(NeprofitnaMjestaTroska, TheOverviewGivesOneRowPerCostCentre) {
    const QStringList r = ispis("TfrmNeprofitnoIspisPregledPoMjestuTroska");
    EXPECT_EQ(r.join("\n").toStdString(),
              "Projekt|200,00|0,00|200,00|0,00|200,00\nUred|320,00|50,00|270,00|0,00|270,00\n")
        << r.join("\n").toStdString();
    EXPECT_FALSE(forma->rbOdDoMjestaTroska && forma->rbOdDoMjestaTroska->isVisible())
        << "the overview takes every centre";
    const QStringList lipanj = ispis("TfrmNeprofitnoIspisPregledPoMjestuTroska", [](TfrmFinancijskoIspis& f) {
        f.dtpOdDatuma->SetDate(QDate(2025, 6, 1));
        f.dtpDoDatuma->SetDate(QDate(2025, 6, 30));
    });
    EXPECT_EQ(lipanj.join("\n").toStdString(), "");
}

// One cost centre: no centre caption, the headings once, its two accounts each with its sums; an
// empty choice refused with nothing printed.
TEST_F(NeprofitnaMjestaTroska, TheCardOfOneCostCentre) {
    const QStringList r = ispis("TfrmNeprofitnoIspisKarticaMjestaTroska", [](TfrmFinancijskoIspis& f) {
        f.rbMjestaTroskaJedan->setChecked(true);
        f.MjestoTroska.edit->setCurrentText("Ured");
    });
    EXPECT_TRUE(
        Stranica().contains("<tr><td><b>Profitni centar / mjesto troška:</b></td><td>Ured</td></tr>"));
    EXPECT_EQ(
        r.join("\n").toStdString(),
        QStringList({"Konto: 4236 Usluge po partn", "16.05.2025.|TEM|5|Stavka|30,00|0,00|30,00|0,00|30,00",
                     "|30,00|0,00||30,00", "Konto: 4245 Zakupnine po mj",
                     "10.02.2025.|TEM|1|Stavka|300,00|0,00|300,00|0,00|300,00",
                     "15.04.2025.|TEM|4|Stavka|0,00|50,00|300,00|50,00|250,00", "|300,00|50,00||250,00",
                     "Konto: 4435 Bankarske uslug", "12.03.2025.|TEM|3|Stavka|20,00|0,00|20,00|0,00|20,00",
                     "|20,00|0,00||20,00", ""})
            .join("\n")
            .toStdString());
    EXPECT_EQ(Stranica().count(">Datum</th>"), 1);

    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    forma->MjestoTroska.edit->setCurrentText("");
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali profitni centar / mjesto troška.");
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
}

// "Sva" after a chosen centre leaves "Ured" in the look-up and prints every centre (Projekt's
// 200,00 with Ured's items); the one-centre choice clicked again prints Ured alone.
TEST_F(NeprofitnaMjestaTroska, AllCentresKeepTheChosenCentreInItsLookUp) {
    const QStringList svi = ispis("TfrmNeprofitnoIspisKarticaMjestaTroska", [](TfrmFinancijskoIspis& f) {
        f.rbMjestaTroskaJedan->click();
        f.MjestoTroska.edit->setCurrentText("Ured");
        f.rbMjestaTroskaSvi->click();
        EXPECT_EQ(f.MjestoTroska.edit->currentText(), "Ured");
        EXPECT_TRUE(f.rbMjestaTroskaSvi->isChecked());
    });
    EXPECT_TRUE(svi.contains("Profitni centar / mjesto troška: Projekt")) << svi.join("\n").toStdString();
    EXPECT_TRUE(svi.contains("11.03.2025.|TEM|2|Stavka|200,00|0,00|200,00|0,00|200,00"));
    forma->rbMjestaTroskaJedan->click();
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().empty()) << seam.lastText().toStdString();
    EXPECT_TRUE(
        Stranica().contains("<tr><td><b>Profitni centar / mjesto troška:</b></td><td>Ured</td></tr>"));
    EXPECT_FALSE(Stranica().contains("200,00"));
}

TEST_F(NeprofitnaMjestaTroska, TheCostCentreCardRunsItsBalance) {
    // By cost centre name, then account (its number, a blank and its name cut to 20 letters), each
    // with its running balance and its sum; the general vouchers' kind by its shipped short name TEM.
    EXPECT_EQ(
        ispis("TfrmNeprofitnoIspisKarticaMjestaTroska"),
        (QStringList{"Profitni centar / mjesto troška: Projekt", "Konto: 4245 Zakupnine po mj",
                     "11.03.2025.|TEM|2|Stavka|200,00|0,00|200,00|0,00|200,00", "|200,00|0,00||200,00",
                     "Profitni centar / mjesto troška: Ured", "Konto: 4236 Usluge po partn",
                     "16.05.2025.|TEM|5|Stavka|30,00|0,00|30,00|0,00|30,00", "|30,00|0,00||30,00",
                     "Konto: 4245 Zakupnine po mj", "10.02.2025.|TEM|1|Stavka|300,00|0,00|300,00|0,00|300,00",
                     "15.04.2025.|TEM|4|Stavka|0,00|50,00|300,00|50,00|250,00", "|300,00|50,00||250,00",
                     "Konto: 4435 Bankarske uslug", "12.03.2025.|TEM|3|Stavka|20,00|0,00|20,00|0,00|20,00",
                     "|20,00|0,00||20,00", ""}));
}

// The analytic balances take the accounts of the kind "Analitički" alone: the landlord's 15,00 on
// 1621 (1.6.) is listed, his 30,00 on 4236 ("Analitički s mjestom troška") and his cost-centre
// accounts are not; one row, so no partner total, and the grand total 15,00.
TEST_F(NeprofitnaMjestaTroska, TheAnalyticBalancesTakeTheAnalyticAccountsAlone) {
    knjizi({2025, 6, 1}, "1621", {}, "15", "0");
    const QString partner =
        skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(najmodavac));
    QStringList r;
    for (const QString& x : ispis("TfrmNeprofitnoIspisStanjeAnalitike"))
        if (x.contains(",00"))
            r << x;
    EXPECT_EQ(r.join("\n").toStdString(),
              (QStringList{partner + "|1621|15,00|0,00|15,00|0,00|15,00", "|15,00|0,00|15,00|0,00|15,00"})
                  .join("\n")
                  .toStdString());
    // Its only option, the contact line: no contact person (a hyphen), no address or place, no
    // phones; the account's heading left-aligned.
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->findChildren<QCheckBox*>().size(), 1);
    ispis("TfrmNeprofitnoIspisStanjeAnalitike", [](TfrmFinancijskoIspis& f) {
        auto* kontakt = f.findChild<QCheckBox*>("cbKontakt");
        ASSERT_TRUE(kontakt);
        kontakt->setChecked(true);
    });
    const QString html = Stranica();
    EXPECT_TRUE(html.contains(">" + partner + "<br>-, , </td>")) << html.toStdString();
    EXPECT_TRUE(html.contains("left\" rowspan=\"2\">Konto</th>"));
}

} // namespace
