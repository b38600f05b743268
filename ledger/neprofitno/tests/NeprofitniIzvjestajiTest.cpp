// The reports of the non-profit ledger as its bookkeeper prints them from their forms, over one
// small year worked by hand (2025):
//   "Početno stanje" 1.1.: 1111 D 5.000,00 / 5111 P 5.000,00
//   "Temeljnica" 10.2.: 1111 D 400,00 / 3211 P 400,00 (fees)
//   "Temeljnica" 3.3.:  4244 D 300,00 / 1111 P 300,00 (rent)
//   "Temeljnica" 4.3.:  4431 D 20,00 / 1111 P 20,00 (bank charges)
// Trial balance (opening | turnover | total | balance):
//   1111  5.000,00/0 | 400,00/320,00 | 5.400,00/320,00 | 5.080,00/0      group 111, 11, class 1
//   3211  0/0 | 0/400,00 | 0/400,00 | 0/400,00                           group 321, 32, class 3
//   4244  0/0 | 300,00/0 | 300,00/0 | 300,00/0                           group 424, 42
//   4431  0/0 | 20,00/0 | 20,00/0 | 20,00/0                              group 443, 44, class 4 320,00
//   5111  0/5.000,00 | 0/0 | 0/5.000,00 | 0/5.000,00                     class 5
//   Sveukupno: 5.000,00 5.000,00 720,00 720,00 5.720,00 5.720,00 5.400,00 5.400,00
// Balances by account over the year: 1111 5.400,00/320,00 -> 5.080,00 debit. The voucher control
// lists only the voucher the owner unbalanced. Every report form of the ledger reads the
// non-profit tables and writes its page under the ledger's name.
#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TfrmLookupForm.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "ledger/Knjige.h"
#include "ledger/Registri.h"
#include "ledger/Uparivanje.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/neprofitno/Izvjestaji.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisListaTemeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::izvjestaji::TfrmFinancijskoIspis;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

class NeprofitniIzvjestaji : public IzvjestajNeprofitnog {
protected:
    std::unique_ptr<TfrmFinancijskoIspis> forma;
    QString najam;

    void SetUp() override {
        static int n = 0;
        Pripremi("Udruga Izvještaji " + QString::number(++n) + "-" +
                 QString::number(QCoreApplication::applicationPid()));
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2025-01-01', PrikazDoDatuma = '2025-12-31'");
        proknjizi("Početno stanje", {2025, 1, 1}, "1111", "5111", "5000");
        proknjizi("Temeljnica", {2025, 2, 10}, "1111", "3211", "400");
        najam = proknjizi("Temeljnica", {2025, 3, 3}, "4244", "1111", "300");
        proknjizi("Temeljnica", {2025, 3, 4}, "4431", "1111", "20");
    }
    void TearDown() override {
        forma.reset();
        IzvjestajNeprofitnog::TearDown();
    }
    QString proknjizi(const QString& dokument, QDate datum, const char* dug, const char* pot,
                      const char* iznos) {
        auto st = [](const char* k, const char* d, const char* p) {
            return StavkaTemeljnice{
                nkonto(QString::fromLatin1(k)), {}, {}, {}, QStringLiteral("Stavka"), QString::fromLatin1(d),
                QString::fromLatin1(p)};
        };
        return ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro, ndokument(dokument), 0, datum, {st(dug, iznos, "0"), st(pot, "0", iznos)}});
    }
    // The form of the class, shown, over the whole year; its page after "Prikaži".
    QString ispis(const char* klasa, const std::function<void(TfrmFinancijskoIspis&)>& prije = {}) {
        forma = Forma<TfrmFinancijskoIspis>(klasa);
        EXPECT_TRUE(forma) << klasa;
        if (!forma)
            return {};
        forma->dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        if (prije)
            prije(*forma);
        seam.clear();
        forma->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << klasa << ": " << p.text.toStdString();
        return Stranica();
    }
};

TEST_F(NeprofitniIzvjestaji, TheTrialBalanceSplitsOpeningAndTurnoverByLevel) {
    const QString html = ispis("TfrmNeprofitnoIspisBrutoBilanca");
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Bruto bilanca");
    const QStringList r = redovi(html);
    auto red = [&r](const QString& pocetak) {
        for (const QString& x : r)
            if (x.startsWith(pocetak + "|"))
                return x;
        return QString();
    };
    auto naziv = [](const char* k) {
        return skalar(vlasnik(),
                      QString("SELECT left(Naziv, 20) FROM NeprofitnoKontniPlan WHERE Konto = '") + k + "'")
            .trimmed();
    };
    EXPECT_EQ(red("1111"),
              "1111|" + naziv("1111") + "|5.000,00|0,00|400,00|320,00|5.400,00|320,00|5.080,00|0,00");
    EXPECT_EQ(red("3211"), "3211|" + naziv("3211") + "|0,00|0,00|0,00|400,00|0,00|400,00|0,00|400,00");
    EXPECT_EQ(red("4244"), "4244|" + naziv("4244") + "|0,00|0,00|300,00|0,00|300,00|0,00|300,00|0,00");
    EXPECT_EQ(red("5111"), "5111|" + naziv("5111") + "|0,00|5.000,00|0,00|0,00|0,00|5.000,00|0,00|5.000,00");
    // Group 424 and 443 closed apart, two digits 42 and 44, class 4 holding both.
    EXPECT_EQ(red("424"), "424|0,00|0,00|300,00|0,00|300,00|0,00|300,00|0,00");
    EXPECT_EQ(red("44"), "44|0,00|0,00|20,00|0,00|20,00|0,00|20,00|0,00");
    EXPECT_EQ(red("Ukupno Klasa: 4"), "Ukupno Klasa: 4|0,00|0,00|320,00|0,00|320,00|0,00|320,00|0,00");
    EXPECT_TRUE(html.contains("Grupa: <b>443</b>&nbsp;&nbsp;Klasa: <b>4</b>"));
    EXPECT_EQ(red("Sveukupno:"),
              "Sveukupno:|5.000,00|5.000,00|720,00|720,00|5.720,00|5.720,00|5.400,00|5.400,00");
    EXPECT_TRUE(html.contains("<title>\r\nNeprofitno knjigovodstvo - Bruto bilanca\r\n</title>"));
    // The page is wrapped in its print block, closed before the end of the body.
    EXPECT_TRUE(html.contains("<body>\r\n<div class=\"page\">"));
    EXPECT_TRUE(html.contains("</div>\r\n</body>"));
    for (const char* gumb : {"lbOdKonta", "lbDoKonta", "lbFond"})
        EXPECT_TRUE(forma->findChild<QPushButton*>(gumb)) << gumb;

    // One account: the range is the account alone.
    const QString samo = ispis("TfrmNeprofitnoIspisBrutoBilanca", [](TfrmFinancijskoIspis& f) {
        f.rbOdDo->setChecked(true);
        f.OdKonta.edit->setCurrentText("4244");
        f.DoKonta.edit->setCurrentText("4244");
    });
    const QStringList r2 = redovi(samo);
    EXPECT_TRUE(r2.contains("Sveukupno:|0,00|0,00|300,00|0,00|300,00|0,00|300,00|0,00"))
        << r2.join("\n").toStdString();
}

// The trial balance's PDF: on its "Sveukupno" line each of the eight totals stands apart, as on
// every other line (read back from the PDF as a reader copies it).
TEST_F(NeprofitniIzvjestaji, TheTrialBalancePdfSpacesTheGrandTotals) {
    ispis("TfrmNeprofitnoIspisBrutoBilanca");
    const QString pdf = program.path() + "/bilanca.pdf";
    ASSERT_TRUE(framework::izvjestaj::PretvoriHTMLUPDF(pdf, false));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QString sveukupno;
    for (const QString& redak : tekst.split('\n'))
        if (redak.contains("Sveukupno:"))
            sveukupno = redak.simplified();
    EXPECT_EQ(sveukupno, "Sveukupno: 5.000,00 5.000,00 720,00 720,00 5.720,00 5.720,00 5.400,00 5.400,00")
        << tekst.toStdString();
}

// The trial balance opens on 1 January of its to-date's year, whatever the start of the user's
// period (1.3.2025 here); the account card keeps that start. The to-date is 31.12.2025 or a day
// of 2025 between, so the year is 2025.
TEST_F(NeprofitniIzvjestaji, TheTrialBalanceOpensOnTheFirstOfTheYear) {
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "KnjizenjeOdDatuma = '2025-03-01', PrikazOdDatuma = '2025-03-01'");
    const auto datum = [](framework::TKWDateEdit* e) { return e->Date().toDateTime().date(); };
    forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisBrutoBilanca");
    ASSERT_TRUE(forma);
    EXPECT_EQ(datum(forma->dtpOdDatuma), QDate(2025, 1, 1));
    EXPECT_EQ(datum(forma->dtpDoDatuma).year(), 2025);
    forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisKarticaKonta");
    ASSERT_TRUE(forma);
    EXPECT_EQ(datum(forma->dtpOdDatuma), QDate(2025, 3, 1));
}

// The reports open on the user's posting period, whatever his display period says: the to-date
// is today when today lies in the posting period and its end otherwise, the from-date the
// period's start (the trial balance's the first of the to-date's year).
TEST_F(NeprofitniIzvjestaji, TheReportsOpenOnThePostingPeriod) {
    const QDate danas = QDate::currentDate();
    const struct {
        const char* slucaj;
        QDate knjizenjeOd, knjizenjeDo, prikazOd, prikazDo, ocekivaniDo;
    } slucajevi[] = {
        {"today in the posting period, before the display period", danas.addDays(-30), danas.addDays(30),
         danas.addDays(1), danas.addDays(60), danas},
        {"today after the posting period, inside the display period", danas.addDays(-60), danas.addDays(-10),
         danas.addDays(-100), danas.addDays(100), danas.addDays(-10)},
    };
    const auto datum = [](framework::TKWDateEdit* e) { return e->Date().toDateTime().date(); };
    const auto sql = [](QDate d) { return "'" + d.toString(Qt::ISODate) + "'"; };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = " + sql(c.knjizenjeOd) + ", KnjizenjeDoDatuma = " + sql(c.knjizenjeDo) +
                     ", PrikazOdDatuma = " + sql(c.prikazOd) + ", PrikazDoDatuma = " + sql(c.prikazDo));
        forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisKarticaKonta");
        ASSERT_TRUE(forma);
        EXPECT_EQ(datum(forma->dtpOdDatuma), c.knjizenjeOd);
        EXPECT_EQ(datum(forma->dtpDoDatuma), c.ocekivaniDo);
        forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisBrutoBilanca");
        ASSERT_TRUE(forma);
        EXPECT_EQ(datum(forma->dtpOdDatuma), QDate(c.ocekivaniDo.year(), 1, 1));
        EXPECT_EQ(datum(forma->dtpDoDatuma), c.ocekivaniDo);
    }
}

// The "..." buttons of the range pick accounts from the ledger's chart. From 3211 to 4431 the
// year's rows are 3211 (credit 400,00), 4244 (debit 300,00) and 4431 (debit 20,00): turnover and
// total 320,00 / 400,00, balance 320,00 debit and 400,00 credit. A cancelled list changes nothing;
// 3211 picked again on "Od" brings "Do" back to 3211. 4244 picked on "Od" alone is the one account (debit
// 300,00) under one "Konto:" line.
TEST_F(NeprofitniIzvjestaji, TheRangeButtonsPickAccountsOfTheChart) {
    const auto naziv = [](const char* k) {
        return skalar(vlasnik(), QString("SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '") + k + "'")
            .trimmed();
    };
    const auto gumb = [this](const char* ime) {
        auto* b = forma->findChild<framework::TKWLookupButton*>(ime);
        EXPECT_TRUE(b && b->LookupDataSet) << ime;
        return b;
    };
    // The list shown by the button, the account found in it and taken (or the list closed).
    const auto izaberi = [this](framework::TKWLookupButton* b, const QString& konto) {
        seam.onShownDialog([b, konto](QDialog& d) {
            auto& dlg = static_cast<framework::TfrmLookupForm&>(d);
            dlg.PostaviFilter(QString());
            if (konto.isEmpty()) {
                dlg.btnZatvori->click();
                return;
            }
            ASSERT_TRUE(b->LookupDataSet->Locate("Konto", konto, 0)) << konto.toStdString();
            dlg.btnPrikazi->click();
        });
        b->click();
    };
    const QString html = ispis("TfrmNeprofitnoIspisBrutoBilanca", [&](TfrmFinancijskoIspis& f) {
        auto* od = gumb("lbOdKonta");
        auto* do_ = gumb("lbDoKonta");
        ASSERT_TRUE(od && do_);
        ASSERT_TRUE(f.rbSvaKonta->isChecked());
        izaberi(od, "3211");
        EXPECT_EQ(f.OdKonta.tekst(), "3211");
        EXPECT_EQ(f.OdKonta.par->text(), naziv("3211"));
        EXPECT_EQ(f.DoKonta.tekst(), "3211") << "the to-account follows the from-account";
        EXPECT_EQ(f.DoKonta.par->text(), naziv("3211"));
        EXPECT_TRUE(f.rbOdDo->isChecked());
        izaberi(do_, "4431");
        EXPECT_EQ(f.DoKonta.tekst(), "4431");
        EXPECT_EQ(f.DoKonta.par->text(), naziv("4431"));
        EXPECT_EQ(f.OdKonta.tekst(), "3211");
        izaberi(od, QString());
        EXPECT_EQ(f.OdKonta.tekst(), "3211") << "a closed list keeps the account";
        EXPECT_EQ(f.DoKonta.tekst(), "4431");
        // The from-account picked again as it stands brings the to-account back to it; the range
        // is then set once more to 4431 for the report.
        izaberi(od, "3211");
        EXPECT_EQ(f.OdKonta.tekst(), "3211");
        EXPECT_EQ(f.DoKonta.tekst(), "3211") << "picking the same from-account brings the to-account back";
        EXPECT_EQ(f.DoKonta.par->text(), naziv("3211"));
        izaberi(do_, "4431");
        EXPECT_EQ(f.DoKonta.tekst(), "4431");
    });
    QStringList r = redovi(html);
    EXPECT_TRUE(r.contains("Sveukupno:|0,00|0,00|320,00|400,00|320,00|400,00|320,00|400,00"))
        << r.join("\n").toStdString();
    EXPECT_FALSE(html.contains("<td class=\"cell\">1111</td>"));
    EXPECT_FALSE(html.contains("<td class=\"cell\">5111</td>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Od konta:</b></td><td>3211 " + naziv("3211") + "</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Do konta:</b></td><td>4431 " + naziv("4431") + "</td></tr>"));

    const QString jedan = ispis("TfrmNeprofitnoIspisBrutoBilanca", [&](TfrmFinancijskoIspis& f) {
        auto* od = gumb("lbOdKonta");
        ASSERT_TRUE(od);
        izaberi(od, "4244");
        EXPECT_EQ(f.DoKonta.tekst(), "4244");
    });
    r = redovi(jedan);
    EXPECT_TRUE(r.contains("Sveukupno:|0,00|0,00|300,00|0,00|300,00|0,00|300,00|0,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(jedan.contains("<tr><td><b>Konto:</b></td><td>4244 " + naziv("4244") + "</td></tr>"));
    EXPECT_FALSE(jedan.contains("Od konta:"));
}

// "Prikaz profitnog konta": the rows are the general ledger's accounts that the non-profit accounts
// name (1111 as 1000), and the accounts that name none are listed at the end.
TEST_F(NeprofitniIzvjestaji, TheTrialBalanceByProfitAccountNamesTheAccountsWithoutOne) {
    // The chart's page "Statistički izvještaji" ("Konto profitni:") as the bookkeeper saves it.
    knjigovodja().Execute(
        "UPDATE NeprofitnoKontniPlan SET FinancijskoKontoID = (SELECT ID FROM KontniPlan WHERE "
        "Konto = '1000') WHERE Konto = '1111'");
    struct Vrati {
        ~Vrati() {
            knjigovodja().Execute(
                "UPDATE NeprofitnoKontniPlan SET FinancijskoKontoID = NULL WHERE Konto = '1111'");
        }
    } vrati;
    const QString html = ispis("TfrmNeprofitnoIspisBrutoBilanca", [](TfrmFinancijskoIspis& f) {
        QCheckBox* c = f.findChild<QCheckBox*>("cbPrikazProfitnogKonta");
        ASSERT_TRUE(c);
        c->setChecked(true);
    });
    const QStringList r = redovi(html);
    EXPECT_TRUE(r.contains("Sveukupno:|5.000,00|0,00|400,00|320,00|5.400,00|320,00|5.080,00|0,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(html.contains("1000 (1111)"));
    const qsizetype i = html.indexOf("Nisu definirana profitna konta za: <br>");
    ASSERT_GE(i, 0);
    const QString popis = html.mid(i, html.indexOf("</td>", i) - i);
    for (const char* k : {"<br>3211 ", "<br>4244 ", "<br>4431 ", "<br>5111 "})
        EXPECT_TRUE(popis.contains(k)) << k;
    EXPECT_FALSE(popis.contains("1111"));
}

// One fund: only its items (a rent of 50,00 paid from the fund); no fund chosen is refused.
TEST_F(NeprofitniIzvjestaji, TheTrialBalanceOfOneFund) {
    static int n = 0;
    const QString oznaka =
        "F" + QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
    // The fund as its register writes it.
    const QString fond = skalar(knjigovodja(), "INSERT INTO NeprofitnoFondovi (Oznaka, Naziv) VALUES ('" +
                                                   oznaka + "', 'Fond grada') RETURNING ID");
    StavkaTemeljnice d{nkonto("4244"), {}, {}, fond, "Najam iz fonda", "50", "0"};
    StavkaTemeljnice p{nkonto("1111"), {}, {}, fond, "Najam iz fonda", "0", "50"};
    ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument("Temeljnica"), 0, {2025, 5, 5}, {d, p}});

    forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisBrutoBilanca");
    ASSERT_TRUE(forma);
    forma->rbJedanFond->setChecked(true);
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali fond.");

    const QString html = ispis("TfrmNeprofitnoIspisBrutoBilanca", [&](TfrmFinancijskoIspis& f) {
        f.Fond.edit->setCurrentText(oznaka);
        EXPECT_TRUE(f.rbJedanFond->isChecked());
    });
    const QStringList r = redovi(html);
    EXPECT_TRUE(r.contains("Sveukupno:|0,00|0,00|50,00|50,00|50,00|50,00|50,00|50,00"))
        << r.join("\n").toStdString();
    EXPECT_TRUE(html.contains("Fond grada"));
}

// The cards, the balances and the open items of one fund: a member charged 80,00 from the fund and
// 30,00 outside it; with the fund chosen each report shows only the fund's charge and names the
// fund among its parameters, without it both.
TEST_F(NeprofitniIzvjestaji, TheCardsBalancesAndOpenItemsOfOneFund) {
    static int n = 0;
    const QString oznaka =
        "G" + QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
    const QString fond = skalar(knjigovodja(), "INSERT INTO NeprofitnoFondovi (Oznaka, Naziv) VALUES ('" +
                                                   oznaka + "', 'Fond županije') RETURNING ID");
    const QString clan = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Član " + oznaka +
                                               "') RETURNING ID");
    // A charging kind with a type, as the document kinds' register writes it (the open items list
    // the kinds that have one).
    const QString zaduzenje = skalar(
        vlasnik(), "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, TipDokumentaKnjizenjaID) SELECT "
                   "'Zaduženje " +
                       oznaka +
                       "', ID FROM TipoviDokumenataKnjizenja WHERE Naziv IN ('Dugovni', 'Potražni') ORDER BY "
                       "Naziv LIMIT 1 RETURNING ID");
    ASSERT_FALSE(zaduzenje.isEmpty());
    auto clanarina = [&](const QString& f, const QString& opis, const QString& iznos) {
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {ro,
                                       zaduzenje,
                                       0,
                                       {2025, 6, 1},
                                       {StavkaTemeljnice{nkonto("1621"), clan, {}, f, opis, iznos, "0"},
                                        StavkaTemeljnice{nkonto("3211"), {}, {}, f, opis, "0", iznos}}});
    };
    clanarina(fond, "Članarina iz fonda", "80");
    clanarina({}, "Članarina bez fonda", "30");

    auto jedanFond = [&](TfrmFinancijskoIspis& f) {
        if (auto* partner = f.findChild<QRadioButton*>("rbPoslovniPartnerSvi"))
            partner->setChecked(true);
        ASSERT_TRUE(f.rbJedanFond) << f.Opis.klasa.toStdString();
        f.Fond.edit->setCurrentText(oznaka);
        EXPECT_TRUE(f.rbJedanFond->isChecked());
    };
    for (const char* klasa :
         {"TfrmNeprofitnoIspisKarticaKonta", "TfrmNeprofitnoIspisKarticaPoslovnihPartnera",
          "TfrmNeprofitnoIspisOtvoreneStavke"}) {
        SCOPED_TRACE(klasa);
        const QString svi = ispis(klasa, [](TfrmFinancijskoIspis& f) {
            if (auto* partner = f.findChild<QRadioButton*>("rbPoslovniPartnerSvi"))
                partner->setChecked(true);
        });
        EXPECT_TRUE(svi.contains("Članarina iz fonda"));
        EXPECT_TRUE(svi.contains("Članarina bez fonda"));
        const QString html = ispis(klasa, jedanFond);
        EXPECT_TRUE(html.contains("Članarina iz fonda"));
        EXPECT_FALSE(html.contains("Članarina bez fonda"));
        EXPECT_TRUE(html.contains("<b>Fond:</b>") && html.contains("Fond županije"));
    }
    // Balances by account: only the fund's two items.
    const QStringList stanje = redovi(ispis("TfrmNeprofitnoIspisStanjePoKontima", jedanFond));
    QStringList konta;
    for (const QString& x : stanje)
        if (x.contains("|1621|") || x.contains("|3211|") || x.contains("|1111|"))
            konta << x;
    ASSERT_EQ(konta.size(), 2) << stanje.join("\n").toStdString();
    EXPECT_TRUE(konta[0].contains("|1621|") && konta[0].endsWith("|80,00|0,00|80,00|0,00"))
        << konta[0].toStdString();
    EXPECT_TRUE(konta[1].contains("|3211|") && konta[1].endsWith("|0,00|80,00|0,00|80,00"))
        << konta[1].toStdString();
    // Analytic balances: the member owes the fund 80,00, not the 110,00 of both charges.
    const QString analitika = ispis("TfrmNeprofitnoIspisStanjeAnalitike", jedanFond);
    EXPECT_TRUE(analitika.contains("80,00")) << analitika.toStdString();
    EXPECT_FALSE(analitika.contains("110,00")) << analitika.toStdString();
    EXPECT_TRUE(ispis("TfrmNeprofitnoIspisStanjeAnalitike").contains("110,00"));
}

// The partner card's lookup button: a click (or a key released on it) selects one partner, so that
// without a chosen partner the card refuses; with the member chosen the card lists his charge of
// 70,00 under the card's page title.
TEST_F(NeprofitniIzvjestaji, ThePartnerLookupButtonSelectsOnePartner) {
    const QString naziv = "Član Gumba " + ro;
    const QString clan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv + "') RETURNING ID");
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro,
         ndokument("Temeljnica"),
         0,
         {2025, 5, 5},
         {StavkaTemeljnice{nkonto("1621"), clan, {}, {}, QStringLiteral("Članarina svibanj"), "70", "0"},
          StavkaTemeljnice{nkonto("3211"), {}, {}, {}, QStringLiteral("Članarina svibanj"), "0", "70"}}});
    forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisKarticaPoslovnihPartnera");
    ASSERT_TRUE(forma);
    auto* gumb = forma->findChild<QPushButton*>("lbPoslovniPartner");
    ASSERT_TRUE(gumb);
    EXPECT_EQ(gumb->text(), "...");
    forma->rbPoslovniPartnerSvi->click();
    ASSERT_FALSE(forma->rbPoslovniPartnerJedan->isChecked());
    gumb->click();
    EXPECT_TRUE(forma->rbPoslovniPartnerJedan->isChecked());
    forma->PoslovniPartner.edit->hidePopup();
    forma->dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali poslovnog partnera.");
    forma->rbPoslovniPartnerSvi->click();
    QKeyEvent pusten(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(gumb, &pusten);
    EXPECT_TRUE(forma->rbPoslovniPartnerJedan->isChecked()) << "a key released on the button";
    forma->PoslovniPartner.edit->setCurrentText(naziv);
    seam.clear();
    forma->btnPrikazi->click();
    const QString html = Stranica();
    EXPECT_TRUE(html.contains("Neprofitno knjigovodstvo - Kartica poslovnih partera"))
        << html.left(600).toStdString();
    EXPECT_TRUE(html.contains("Članarina svibanj")) << html.toStdString();
    EXPECT_TRUE(html.contains("70,00"));
}

// The partner card of 2025 for a member: charged 100,00 on 5 May (1621 D, voucher 4), a supplier's
// bill of 40,00 on 6 May (2321 P, voucher 5), paid 30,00 on 10 May (1621 P, voucher 6); the
// general vouchers' kind by its shipped short name TEM, the items no book row (no due date). By account:
// 1621 running 100,00 | 0,00 | 100,00, then 100,00 | 30,00 | 70,00, its total 100,00 | 30,00 |
// 70,00; 2321 0,00 | 40,00 | -40,00, closing the member. With 1621 alone chosen: no "Konto:" line,
// the member's total 100,00 | 30,00 | 70,00.
TEST_F(NeprofitniIzvjestaji, ThePartnerCardByAccountWithItsRunningTotals) {
    const QString naziv = "Član Kartice " + ro;
    const QString clan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv + "') RETURNING ID");
    auto temeljnica = [&](QDate datum, StavkaTemeljnice a, StavkaTemeljnice b) {
        ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument("Temeljnica"), 0, datum, {a, b}});
    };
    temeljnica({2025, 5, 5}, StavkaTemeljnice{nkonto("1621"), clan, {}, {}, "Članarina", "100", "0"},
               StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "100"});
    temeljnica({2025, 5, 6}, StavkaTemeljnice{nkonto("2321"), clan, {}, {}, "Nabava", "0", "40"},
               StavkaTemeljnice{nkonto("4244"), {}, {}, {}, "Nabava", "40", "0"});
    temeljnica({2025, 5, 10}, StavkaTemeljnice{nkonto("1621"), clan, {}, {}, "Uplata", "0", "30"},
               StavkaTemeljnice{nkonto("1111"), {}, {}, {}, "Uplata", "30", "0"});
    auto tekst = [](const char* k) {
        return skalar(vlasnik(), QString("SELECT left(Konto || ' ' || Naziv, 20) FROM NeprofitnoKontniPlan "
                                         "WHERE Konto = '") +
                                     k + "'");
    };
    auto tablica = [](const QString& html) {
        QStringList t;
        for (const QString& x : redovi(html))
            if (x.startsWith("Konto: ") || x.startsWith("0") || x.startsWith("1") || x.startsWith("|"))
                t << x;
        return t.join("\n").toStdString();
    };
    const QString svi = ispis("TfrmNeprofitnoIspisKarticaPoslovnihPartnera",
                              [](TfrmFinancijskoIspis& f) { f.rbPoslovniPartnerSvi->setChecked(true); });
    EXPECT_EQ(
        tablica(svi),
        (QStringList{"Konto: " + tekst("1621"), "05.05.2025.||TEM|4|Članarina|100,00|0,00|100,00|0,00|100,00",
                     "10.05.2025.||TEM|6|Uplata|0,00|30,00|100,00|30,00|70,00", "|100,00|30,00|70,00",
                     "Konto: " + tekst("2321"), "06.05.2025.||TEM|5|Nabava|0,00|40,00|0,00|40,00|-40,00",
                     "|0,00|40,00|-40,00"})
            .join("\n")
            .toStdString())
        << svi.toStdString();
    EXPECT_TRUE(
        svi.contains("<b>Poslovni partner:</b></td><td colspan=\"11\" style=\"padding-top: 10mm\">" + naziv));
    const QString c =
        "<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px solid gray; "
        "text-align: ";
    EXPECT_TRUE(svi.contains("<tr>" + c + "center\" rowspan=\"2\">Datum</th>" + c +
                             "center\" rowspan=\"2\">Valuta</th>" + c + "center\" rowspan=\"2\">Dok.</th>" +
                             c + "right\" rowspan=\"2\">Broj</th>" + c + "center\" rowspan=\"2\">Opis</th>"));
    EXPECT_FALSE(svi.contains("UKUPNO ZA SVE"));

    const QString jedan = ispis("TfrmNeprofitnoIspisKarticaPoslovnihPartnera", [](TfrmFinancijskoIspis& f) {
        f.rbPoslovniPartnerSvi->setChecked(true);
        f.rbOdDo->setChecked(true);
        f.OdKonta.edit->setCurrentText("1621");
        f.DoKonta.edit->setCurrentText("1621");
    });
    // The member chosen with 1621 alone: his row between the currency's and the account's.
    const QString clanIKonto =
        ispis("TfrmNeprofitnoIspisKarticaPoslovnihPartnera", [&](TfrmFinancijskoIspis& f) {
            f.PoslovniPartner.edit->setCurrentText(naziv);
            f.rbOdDo->setChecked(true);
            f.OdKonta.edit->setCurrentText("1621");
            f.DoKonta.edit->setCurrentText("1621");
        });
    const qsizetype valuta = clanIKonto.indexOf("<tr><td><b>Valuta:</b></td><td>EUR</td></tr>"),
                    clanRed = clanIKonto.indexOf(
                        "<tr><td style=\"vertical-align: top\"><b>Poslovni partner:</b></td>"
                        "<td style=\"vertical-align: top\">" +
                        naziv),
                    kontoRed = clanIKonto.indexOf("<tr><td><b>Konto:</b></td><td>1621 ");
    EXPECT_TRUE(valuta >= 0 && valuta < clanRed && clanRed < kontoRed)
        << clanIKonto.left(clanIKonto.indexOf("<thead")).toStdString();
    EXPECT_EQ(clanIKonto.count("<b>Od datuma:</b>"), 1);
    EXPECT_EQ(tablica(jedan),
              (QStringList{"05.05.2025.||TEM|4|Članarina|100,00|0,00|100,00|0,00|100,00",
                           "10.05.2025.||TEM|6|Uplata|0,00|30,00|100,00|30,00|70,00", "|100,00|30,00|70,00"})
                  .join("\n")
                  .toStdString());
}

// The open items of 2025 for a member: charged 100,00 on 5 May (1621 D, voucher 4 of "Temeljnica")
// and paid 30,00 on it on 10 May (voucher 5, matched: the payment is closed and not listed, the
// charge open by 70,00, also up to 6 May), a supplier's bill of 40,00 on 6 May (2321 P, voucher 6). Per
// account section: 1621 100,00 | 0,00 | 70,00 | 0,00, then 2321 0,00 | 40,00 | 0,00 | 40,00; the member's
// total 100,00 | 40,00 | 70,00 | 40,00 and his balance 60,00 | 0,00 | 30,00 | 0,00. Chosen alone, he is named
// in the parameter block and has no heading row of his own.
TEST_F(NeprofitniIzvjestaji, TheOpenItemsPartnerByPartnerWithTheirTotalsAndBalance) {
    const QString naziv = "Član Otvoreni " + ro;
    const QString clan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv + "') RETURNING ID");
    auto temeljnica = [&](QDate datum, StavkaTemeljnice a, StavkaTemeljnice b) {
        return ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument("Temeljnica"), 0, datum, {a, b}});
    };
    auto stavka = [](const QString& z) {
        return skalar(knjigovodja(),
                      "SELECT ID FROM NeprofitnoStavke WHERE RedniBroj = 1 AND ZaglavljeID = " + kljuc(z));
    };
    const QString zaduzenje =
        temeljnica({2025, 5, 5}, StavkaTemeljnice{nkonto("1621"), clan, {}, {}, "Članarina", "100", "0"},
                   StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "100"});
    const QString uplata =
        temeljnica({2025, 5, 10}, StavkaTemeljnice{nkonto("1621"), clan, {}, {}, "Uplata", "0", "30"},
                   StavkaTemeljnice{nkonto("1111"), {}, {}, {}, "Uplata", "30", "0"});
    ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), stavka(zaduzenje), stavka(uplata),
                          rtl::Currency(), *rtl::Currency::parse("30"));
    temeljnica({2025, 5, 6}, StavkaTemeljnice{nkonto("2321"), clan, {}, {}, "Nabava", "0", "40"},
               StavkaTemeljnice{nkonto("4244"), {}, {}, {}, "Nabava", "40", "0"});
    auto tekst = [](const char* k) {
        return skalar(
            vlasnik(),
            QString("SELECT left(Konto || ' ' || Naziv, 20) FROM NeprofitnoKontniPlan WHERE Konto = '") + k +
                "'");
    };
    const QStringList ocekivano = {
        "Konto: " + tekst("1621"),
        "05.05.2025.|Temeljnica|4|Članarina||100,00|0,00|70,00|0,00",
        "|100,00|0,00|70,00|0,00",
        "Konto: " + tekst("2321"),
        "06.05.2025.|Temeljnica|6|Nabava||0,00|40,00|0,00|40,00",
        "|0,00|40,00|0,00|40,00",
        "|100,00|40,00|70,00|40,00",
        "|60,00|0,00|30,00|0,00",
    };
    auto tablica = [](const QString& html) {
        QStringList t;
        for (const QString& x : redovi(html))
            if (x.startsWith("Konto: ") || x.startsWith("0") || x.startsWith("|"))
                t << x;
        return t.join("\n").toStdString();
    };
    const QString svi = ispis("TfrmNeprofitnoIspisOtvoreneStavke",
                              [](TfrmFinancijskoIspis& f) { f.rbPoslovniPartnerSvi->setChecked(true); });
    EXPECT_EQ(tablica(svi), ocekivano.join("\n").toStdString()) << svi.toStdString();
    EXPECT_FALSE(svi.contains("Uplata"));
    EXPECT_TRUE(forma->findChildren<QCheckBox*>().isEmpty()) << "no options";
    EXPECT_EQ(
        svi.count("<b>Poslovni partner:</b></td><td colspan=\"10\" style=\"padding-top: 10mm\">" + naziv), 1);
    EXPECT_TRUE(svi.contains("center\" rowspan=\"2\">Valuta</th>") && svi.contains(">Otvoreno</th>"));

    const QString jedan = ispis("TfrmNeprofitnoIspisOtvoreneStavke", [&](TfrmFinancijskoIspis& f) {
        f.PoslovniPartner.edit->setCurrentText(naziv);
    });
    EXPECT_EQ(tablica(jedan), ocekivano.join("\n").toStdString());
    EXPECT_TRUE(jedan.contains("<tr><td><b>Poslovni partner:</b></td><td>" + naziv)) << jedan.toStdString();
    EXPECT_FALSE(jedan.contains("padding-top: 10mm\">" + naziv));

    // Up to 6 May, before the payment's date: the charge is open by 70,00 all the same, as its
    // matching keeps it.
    const QString doSestog = ispis("TfrmNeprofitnoIspisOtvoreneStavke", [](TfrmFinancijskoIspis& f) {
        f.rbPoslovniPartnerSvi->setChecked(true);
        f.dtpDoDatuma->SetDate(QDate(2025, 5, 6));
    });
    EXPECT_EQ(tablica(doSestog), ocekivano.join("\n").toStdString());
}

// The statement of open items goes to one member, named in its form (an empty name is refused).
// A member charged 70,00 on 5 May 2022 (1621 D, voucher 1 of "Temeljnica"; a year of the kuna):
// over the year one row 1 | 05.05.2022. | Temeljnica | Članarina 2022 | 70,00 | 0,00 | 70,00 | 0,00
// under "Konto: 1621 …", the total 70,00 | 0,00 | 70,00 | 0,00, "Saldo 70,00 U našu korist"; the
// confirmation block line by line; the disputed sum asked in euro all the same, and the debtor's
// lines right-aligned by the paragraph's attribute. January to March: nothing of his, the headings,
// a total of zeros, "Saldo 0,00" and the reply part.
TEST_F(NeprofitniIzvjestaji, TheStatementOfOnePartnerItsColumnsTotalsAndReplyPart) {
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "KnjizenjeOdDatuma = '2022-01-01', KnjizenjeDoDatuma = '2022-12-31', PrikazOdDatuma = "
             "'2022-01-01', PrikazDoDatuma = '2022-12-31'");
    const QString naziv = "Član Izvoda " + ro;
    const QString clan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv + "') RETURNING ID");
    ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro,
         ndokument("Temeljnica"),
         0,
         {2022, 5, 5},
         {StavkaTemeljnice{nkonto("1621"), clan, {}, {}, QStringLiteral("Članarina 2022"), "70", "0"},
          StavkaTemeljnice{nkonto("3211"), {}, {}, {}, QStringLiteral("Članarina 2022"), "0", "70"}}});
    forma = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisIzvodOtvorenihStavki");
    ASSERT_TRUE(forma);
    forma->dtpOdDatuma->SetDate(QDate(2022, 1, 1));
    forma->dtpDoDatuma->SetDate(QDate(2022, 12, 31));
    // One partner always: no choice of all of them, and without a name the statement is refused.
    ASSERT_TRUE(forma->rbPoslovniPartnerSvi && forma->rbPoslovniPartnerJedan);
    EXPECT_FALSE(forma->rbPoslovniPartnerSvi->isVisible());
    EXPECT_TRUE(forma->rbPoslovniPartnerJedan->isChecked());
    EXPECT_EQ(forma->rbPoslovniPartnerJedan->text(), "Naziv:");
    EXPECT_TRUE(forma->findChildren<QCheckBox*>().isEmpty()) << "no options";
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali poslovnog partnera.");
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    forma->PoslovniPartner.edit->setCurrentText(naziv);
    seam.clear();
    forma->btnPrikazi->click();
    for (const auto& p : seam.shown())
        ADD_FAILURE() << p.text.toStdString();
    const QString html = Stranica();
    ASSERT_TRUE(html.contains("Članarina 2022")) << html.toStdString();
    // The member named, his address and contacts empty; the columns number, date, document, text,
    // debit, credit and the open parts; the section of 1621 (its text cut to 20 letters) and the
    // total alone (one section: no account total, no balance row).
    EXPECT_TRUE(
        html.contains("<tr><td><b>Poslovni partner:</b></td><td>" + naziv +
                      "</td></tr><tr><td>&nbsp;</td><td>  </td></tr><tr><td>&nbsp;</td><td></td></tr>"))
        << html.left(html.indexOf("<thead")).toStdString();
    const QString c =
        "<th class=\"cell\" style=\"border-right: 1px solid gray; border-bottom: 1px solid gray; "
        "text-align: ";
    EXPECT_TRUE(
        html.contains("<tr>" + c + "right\" rowspan=\"2\">Broj</th>" + c + "left\" rowspan=\"2\">Datum</th>" +
                      c + "left\" rowspan=\"2\">Dokument</th>" + c + "left\" rowspan=\"2\">Opis</th>" + c +
                      "right\" rowspan=\"2\">Dugovni</th>" + c + "right\" rowspan=\"2\">Potražni</th>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(">Otvoreno</th>"));
    const QString konto = skalar(
        vlasnik(), "SELECT left(Konto || ' ' || Naziv, 20) FROM NeprofitnoKontniPlan WHERE Konto = '1621'");
    QStringList tablica;
    for (const QString& x : redovi(html))
        if (x.contains("70,00") || x.startsWith("Konto:"))
            tablica << x;
    EXPECT_EQ(tablica.join("\n").toStdString(),
              ("Konto: " + konto +
               "\n1|05.05.2022.|Temeljnica|Članarina 2022|70,00|0,00|70,00|0,00\n"
               "|70,00|0,00|70,00|0,00")
                  .toStdString());
    EXPECT_TRUE(html.contains("<p> <b> &nbsp; Saldo &nbsp;70,00</b>&nbsp; U našu korist</p>"));
    const QString crte18(18, u'_'), crte23(23, u'_'), crte27(27, u'_'), crte34(34, u'_'), crte127(127, u'_');
    EXPECT_TRUE(html.contains("<p> &nbsp; Osporavamo iskazano stanje u cijelosti &nbsp; - &nbsp; djelomično "
                              "za svotu od &nbsp; " +
                              crte18 + " &nbsp; EUR iz ovih razloga &nbsp; " + crte23 + "<br><br>" + crte127 +
                              "</p>"))
        << html.right(1500).toStdString();
    const QStringList linije = html.split(QRegularExpression("\r?\n"));
    // The confirmation block line by line.
    const qsizetype potvrda = linije.indexOf("<td>Pošiljatelj izvoda</td>");
    ASSERT_GE(potvrda, 2) << html.right(2000).toStdString();
    EXPECT_EQ(linije.mid(potvrda - 2, 16).join("\n").toStdString(),
              QStringList({"<table width=\"100%\">", "<tr>", "<td>Pošiljatelj izvoda</td>",
                           "<td width=\"25%\"></td>", "<td>Potvrđujemo usklađenost stavki</td>", "</tr>",
                           "<tr>", "<td>&nbsp;</td>", "</tr>", "<tr>", "<td><hr><br>M.P.</td>", "<td></td>",
                           "<td><hr><br>(Mjesto i datum) &nbsp; &nbsp; &nbsp; M.P.</td>", "</tr>", "</table>",
                           "<div><br><br><br></div>"})
                  .join("\n")
                  .toStdString());
    const qsizetype duznik = linije.indexOf("<p align=\"right\">Dužnik: " + crte27);
    ASSERT_GE(duznik, 0) << html.right(800).toStdString();
    ASSERT_LT(duznik + 2, linije.size());
    EXPECT_EQ(linije[duznik + 1], "<br><br>");
    EXPECT_EQ(linije[duznik + 2], "M.P.&nbsp; &nbsp; &nbsp; " + crte34 + "</p>");
    EXPECT_FALSE(html.contains("text-align: right\">Dužnik"));

    // With 1621 alone the account's row follows the member's rows.
    forma->rbOdDo->setChecked(true);
    forma->OdKonta.edit->setCurrentText("1621");
    forma->DoKonta.edit->setCurrentText("1621");
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().empty()) << seam.lastText().toStdString();
    const QString jedanKonto = Stranica();
    EXPECT_TRUE(
        jedanKonto.contains("<tr><td><b>Valuta:</b></td><td>HRK</td></tr><tr><td><b>Poslovni "
                            "partner:</b></td><td>" +
                            naziv +
                            "</td></tr><tr><td>&nbsp;</td><td>  </td></tr><tr><td>&nbsp;</td><td></td></"
                            "tr><tr><td><b>Konto:</b></td><td>1621 "))
        << jedanKonto.left(jedanKonto.indexOf("<thead")).toStdString();
    EXPECT_FALSE(jedanKonto.contains("<b>Konto: "));
    forma->rbSvaKonta->setChecked(true);

    // January to March: nothing of his yet, still the headings, a total of zeros and the reply part.
    forma->dtpDoDatuma->SetDate(QDate(2022, 3, 31));
    seam.clear();
    forma->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().empty()) << seam.lastText().toStdString();
    const QString prazna = Stranica();
    EXPECT_TRUE(prazna.contains("<b>Poslovni partner:</b></td><td>" + naziv + "</td></tr>"));
    EXPECT_TRUE(prazna.contains(">Otvoreno</th>"));
    EXPECT_TRUE(redovi(prazna).contains("|0,00|0,00|0,00|0,00")) << redovi(prazna).join("\n").toStdString();
    EXPECT_FALSE(prazna.contains("Članarina 2022"));
    EXPECT_TRUE(prazna.contains("<p> <b> &nbsp; Saldo &nbsp;0,00</b></p>"));
    EXPECT_TRUE(prazna.contains("M.P.&nbsp; &nbsp; &nbsp; " + crte34 + "</p>"));
}

// "Pregled" on the posting screen prints the current voucher (number 3 of "Temeljnica", bank
// charges of 20,00): the entity under "Neprofitna organizacija:", the voucher's date, number and
// document, its two items in order and the totals of both sides.
TEST_F(NeprofitniIzvjestaji, ThePostingScreenPrintsTheCurrentVoucher) {
    framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
        return k == "ID" ? ro : k == "Naziv" ? QStringLiteral("Udruga Ispis") : QString();
    };
    framework::shellHooks().OtvoreneForme = [] { return QList<QWidget*>{}; };
    framework::FormRegistry registar;
    ledger::neprofitno::registriraj(registar);
    framework::FormArgs args;
    args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
    args.VrijednostFiltera = QStringLiteral("Temeljnica");
    std::unique_ptr<ledger::neprofitno::TfrmNeprofitnoKnjizenje> ekran(
        qobject_cast<ledger::neprofitno::TfrmNeprofitnoKnjizenje*>(
            registar.create("TfrmNeprofitnoKnjizenje", nullptr, args)));
    ASSERT_TRUE(ekran);
    ekran->show();
    ASSERT_EQ(ekran->qZaglavlja->FieldByName("Broj").AsInteger(), 3) << "the list stands on the last voucher";
    ASSERT_TRUE(ekran->btnIspisZaglavlja);
    EXPECT_EQ(ekran->btnIspisZaglavlja->text(), "Pregled");
    seam.clear();
    ekran->btnIspisZaglavlja->click();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    const QString html = Stranica();
    EXPECT_TRUE(html.contains("Neprofitno knjigovodstvo - Temeljnica"));
    EXPECT_TRUE(html.contains("<b>Neprofitna organizacija:</b></td><td>Udruga Ispis</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("Datum: 04.03.2025.&nbsp;&nbsp;&nbsp;&nbsp; Broj: 3&nbsp;&nbsp;&nbsp;&nbsp; "
                              "Dokument: Temeljnica"))
        << html.toStdString();
    QStringList stavke;
    for (const QString& r : redovi(html))
        if (r.startsWith("4431|") || r.startsWith("1111|") || r.endsWith("|20,00|20,00"))
            stavke << r;
    ASSERT_EQ(stavke.size(), 3) << redovi(html).join("\n").toStdString();
    EXPECT_TRUE(stavke[0].startsWith("4431|") && stavke[0].endsWith("||Stavka|20,00|0,00"))
        << stavke[0].toStdString();
    EXPECT_TRUE(stavke[1].startsWith("1111|") && stavke[1].endsWith("||Stavka|0,00|20,00"))
        << stavke[1].toStdString();
    EXPECT_TRUE(stavke[2].endsWith("|20,00|20,00"));
}

// The voucher list of the kind "Temeljnica" (numbers 1 to 3 of 2025: fees 400,00, rent 300,00,
// bank charges 20,00): the kind's highest number offered, vouchers 2 and 3 item by item with their
// sums; another posting year lists nothing; a number that is not whole writes nothing.
TEST_F(NeprofitniIzvjestaji, TheVoucherListOfOneKindByNumberInThePostingYear) {
    postavke(knjigovodja(), "NeprofitnoPostavke", "KnjizenjeGodina = 2025");
    auto lista =
        Forma<ledger::neprofitno::TfrmNeprofitnoIspisListaTemeljnica>("TfrmNeprofitnoIspisListaTemeljnica");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->windowTitle(), "Neprofitno knjigovodstvo - Lista temeljnica");
    EXPECT_EQ(lista->edtOdBroja->text(), "1");
    lista->leDokument->setCurrentIndex(lista->leDokument->findText("Temeljnica"));
    ASSERT_EQ(lista->leDokument->currentText(), "Temeljnica");
    EXPECT_EQ(lista->edtDoBroja->text(), "3");
    lista->edtOdBroja->setText("2");
    seam.clear();
    lista->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().empty());
    const QString html = Stranica();
    EXPECT_TRUE(html.contains("Neprofitno knjigovodstvo - Lista temeljnica"));
    EXPECT_TRUE(html.contains("Datum: 03.03.2025.&nbsp;&nbsp;&nbsp;&nbsp; Broj: 2</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("Datum: 04.03.2025.&nbsp;&nbsp;&nbsp;&nbsp; Broj: 3</td>"));
    EXPECT_FALSE(html.contains("Broj: 1</td>"));
    EXPECT_FALSE(html.contains("400,00"));
    EXPECT_TRUE(html.contains("<tr><td><b>Dokument knjiženja:</b></td><td>Temeljnica</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Od broja:</b></td><td>2</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Do broja:</b></td><td>3</td></tr>"));
    EXPECT_FALSE(html.contains("Za godinu"));
    const QStringList r = redovi(html);
    // Each voucher's sum row: debit and credit of its two items.
    EXPECT_TRUE(r.contains("|300,00|300,00")) << r.join("\n").toStdString();
    EXPECT_TRUE(r.contains("|20,00|20,00"));

    // Another posting year: the same numbers name no voucher of it.
    postavke(knjigovodja(), "NeprofitnoPostavke", "KnjizenjeGodina = 2024");
    lista->btnPrikazi->click();
    EXPECT_FALSE(Stranica().contains("Broj: 2</td>"));

    // "5a" is no number: the run stops without a word and writes no page.
    postavke(knjigovodja(), "NeprofitnoPostavke", "KnjizenjeGodina = 2025");
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    lista->edtDoBroja->setText("5a");
    seam.clear();
    lista->btnPrikazi->click();
    EXPECT_TRUE(seam.shown().empty());
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
}

TEST_F(NeprofitniIzvjestaji, TheVoucherControlListsTheVoucherTheOwnerUnbalanced) {
    // The owner adds a line to the rent voucher behind the program's back (his login has no
    // posting period of this ledger to keep).
    vlasnik().Execute("DELETE FROM NeprofitnoPostavke WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
                      "current_user)");
    vlasnik().Execute("INSERT INTO NeprofitnoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni, "
                      "DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                      kljuc(najam) + ", 3, " + kljuc(nkonto("4244")) + ", 5, 0, 0, 0)");
    const QStringList r = redovi(ispis("TfrmNeprofitnoIspisKontrolaUparenosti"));
    QStringList podaci;
    for (const QString& x : r)
        if (x.contains("Temeljnica") || x.contains("Početno"))
            podaci << x;
    ASSERT_EQ(podaci.size(), 1) << r.join("\n").toStdString();
    // Date, kind, number (the second "Temeljnica" of the year), first text, debit, credit.
    EXPECT_EQ(podaci[0], "03.03.2025.|Temeljnica|2|Stavka|305,00|300,00");
}

// The account card of the year for 1111, a form without options: its caption over eight columns,
// "Dokument" in full, the carried-in line 0,00 (the year starts the posting period), the four items
// with their running totals (5.000,00; 5.400,00; 5.400,00 | 300,00 -> 5.100,00; 5.400,00 | 320,00
// -> 5.080,00), then 5.400,00 | 320,00 -> 5.080,00 in the period and in all.
TEST_F(NeprofitniIzvjestaji, TheAccountCardOfTheBankAccount) {
    const QString html = ispis("TfrmNeprofitnoIspisKarticaKonta");
    EXPECT_TRUE(forma->findChildren<QCheckBox*>().isEmpty());
    const qsizetype i = html.indexOf("<tr><td colspan=\"8\" style=\"padding-top: 10mm\"><b>Konto:</b> 1111 ");
    ASSERT_GE(i, 0) << html.toStdString();
    const QString dio = html.mid(i, html.indexOf("Ukupno:", i) + 400 - i);
    EXPECT_TRUE(dio.contains("text-align: center\" rowspan=\"2\">Dokument</th>")) << dio.toStdString();
    EXPECT_TRUE(
        dio.contains("<tr><td class=\"cell\" colspan=\"5\"><b>DONOS:</b></td><td class=\"cell\" "
                     "style=\"text-align: right\">0,00</td><td class=\"cell\" style=\"text-align: "
                     "right\">0,00</td><td class=\"cell\" style=\"text-align: right; white-space: nowrap\" "
                     "colspan=\"3\">0,00</td></tr>"));
    const QStringList r = redovi(dio);
    EXPECT_EQ(
        r.mid(1, 7).join("\n").toStdString(),
        QStringList({"DONOS:|0,00|0,00|0,00", "01.01.2025.|PS|1|Stavka|5.000,00|0,00|5.000,00|0,00|5.000,00",
                     "10.02.2025.|TEM|1|Stavka|400,00|0,00|5.400,00|0,00|5.400,00",
                     "03.03.2025.|TEM|2|Stavka|0,00|300,00|5.400,00|300,00|5.100,00",
                     "04.03.2025.|TEM|3|Stavka|0,00|20,00|5.400,00|320,00|5.080,00",
                     "U periodu:|5.400,00|320,00||5.080,00", "Ukupno:|5.400,00|320,00||5.080,00"})
            .join("\n")
            .toStdString());
    EXPECT_FALSE(html.contains("Svekupno"));
}

// From 1.3. the bank account carries in the opening 5.000,00 and the fees of 10.2. (400,00): DONOS
// 5.400,00 debit. A voucher of 20.2. whose kind has no document type (7,00) is not carried in. The
// period holds the rent and the charges: 0,00/320,00, running -320,00; Ukupno 5.400,00/320,00/5.080,00.
TEST_F(NeprofitniIzvjestaji, TheAccountCardCarriesInTheVouchersBeforeTheFromDate) {
    // The kind saved in the ledger's register of document kinds, its type left empty.
    const QString nazivBezTipa = "Bez tipa " + ro;
    {
        masterdata::TfrmSifarnik r(nullptr, "Neprofitno knjigovodstvo",
                                   ledger::OpisDokumenata(ledger::Neprofitno()));
        r.RunCreate();
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] {
            r.qMain->Append();
            r.qMain->FieldByName("Naziv").SetAsString(nazivBezTipa);
            r.qMain->Post();
        });
        ASSERT_EQ(r.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const QString bezTipa =
        skalar(knjigovodja(), "SELECT ID FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = '" + nazivBezTipa +
                                  "' AND TipDokumentaKnjizenjaID IS NULL");
    ASSERT_FALSE(bezTipa.isEmpty());
    auto st = [](const char* k, const char* d, const char* p) {
        return StavkaTemeljnice{
            nkonto(QString::fromLatin1(k)), {}, {}, {}, QStringLiteral("Bez tipa"), QString::fromLatin1(d),
            QString::fromLatin1(p)};
    };
    ledger::neprofitno::Proknjizi(
        knjigovodja(), {ro, bezTipa, 0, {2025, 2, 20}, {st("1111", "7", "0"), st("3211", "0", "7")}});
    const QString html = ispis("TfrmNeprofitnoIspisKarticaKonta",
                               [](TfrmFinancijskoIspis& f) { f.dtpOdDatuma->SetDate(QDate(2025, 3, 1)); });
    const qsizetype i = html.indexOf("<b>Konto:</b> 1111 ");
    ASSERT_GE(i, 0) << html.toStdString();
    const QString dio = html.mid(i, html.indexOf("Ukupno:", i) + 400 - i);
    EXPECT_TRUE(
        dio.contains("<tr><td class=\"cell\" colspan=\"5\"><b>DONOS:</b></td><td class=\"cell\" "
                     "style=\"text-align: right\">5.400,00</td><td class=\"cell\" style=\"text-align: "
                     "right\">0,00</td><td class=\"cell\" style=\"text-align: right; white-space: nowrap\" "
                     "colspan=\"3\">5.400,00</td></tr>"))
        << dio.toStdString();
    const QStringList r = redovi(dio);
    EXPECT_EQ(r.mid(0, 5).join("\n").toStdString(),
              QStringList({"DONOS:|5.400,00|0,00|5.400,00",
                           "03.03.2025.|TEM|2|Stavka|0,00|300,00|0,00|300,00|-300,00",
                           "04.03.2025.|TEM|3|Stavka|0,00|20,00|0,00|320,00|-320,00",
                           "U periodu:|0,00|320,00||-320,00", "Ukupno:|5.400,00|320,00||5.080,00"})
                  .join("\n")
                  .toStdString());
}

// The options where the bookkeeper looks for them: on the partner card the open parts on the page
// "&Dodatno" itself and the sales document's description and note in the box "Fakturiranje:"; the
// analytic balances' contact line alone on the page "&Kontakt osoba"; the balances by account one
// page "&Period" with the period and the fund, and no document choice.
TEST_F(NeprofitniIzvjestaji, TheReportOptionsStandOnTheirPagesAndBoxes) {
    auto stranica = [](TfrmFinancijskoIspis& f, QWidget* w) {
        while (w && f.pcMain->indexOf(w) < 0)
            w = w->parentWidget();
        return w ? f.pcMain->tabText(f.pcMain->indexOf(w)).toStdString() : std::string();
    };
    auto kartica = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisKarticaPoslovnihPartnera");
    ASSERT_TRUE(kartica);
    QGroupBox* fakturiranje = nullptr;
    for (auto* g : kartica->findChildren<QGroupBox*>())
        if (g->title() == "Fakturiranje:")
            fakturiranje = g;
    ASSERT_TRUE(fakturiranje);
    QStringList uKutiji;
    for (auto* cb : fakturiranje->findChildren<QCheckBox*>())
        uKutiji << cb->objectName() + "=" + cb->text() + (cb->isChecked() ? "+" : "-");
    EXPECT_EQ(uKutiji.join(",").toStdString(), "cbOpisi=Ispiši opise-,cbNapomene=Ispiši napomene-");
    EXPECT_EQ(stranica(*kartica, fakturiranje), "&Dodatno");
    auto* otvoreno = kartica->findChild<QCheckBox*>("cbOtvoreno");
    ASSERT_TRUE(otvoreno);
    EXPECT_EQ(otvoreno->text().toStdString(), "Ispiši podatke o otvorenosti");
    EXPECT_FALSE(otvoreno->isChecked());
    EXPECT_EQ(stranica(*kartica, otvoreno), "&Dodatno");
    EXPECT_FALSE(qobject_cast<QGroupBox*>(otvoreno->parentWidget()));
    EXPECT_EQ(kartica->findChildren<QCheckBox*>().size(), 3);

    auto analitika = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisStanjeAnalitike");
    ASSERT_TRUE(analitika);
    auto* kontakt = analitika->findChild<QCheckBox*>("cbKontakt");
    ASSERT_TRUE(kontakt);
    EXPECT_EQ(kontakt->text().toStdString(), "Ispiši podatke o kontakt osobi");
    EXPECT_FALSE(kontakt->isChecked());
    EXPECT_EQ(stranica(*analitika, kontakt), "&Kontakt osoba");
    EXPECT_EQ(analitika->pcMain->count(), 2);
    EXPECT_EQ(analitika->pcMain->tabText(0).toStdString(), "&Osnovno");

    auto konta = Forma<TfrmFinancijskoIspis>("TfrmNeprofitnoIspisStanjePoKontima");
    ASSERT_TRUE(konta);
    EXPECT_EQ(konta->pcMain->count(), 1);
    EXPECT_EQ(konta->pcMain->tabText(0).toStdString(), "&Period");
    EXPECT_TRUE(konta->rbJedanFond && konta->RadioButton1);
    EXPECT_EQ(stranica(*konta, konta->rbJedanFond), "&Period");
    EXPECT_FALSE(konta->findChild<QWidget*>("leNazivDokumenta"));
    EXPECT_FALSE(konta->findChild<QWidget*>("rbSviDokumenti"));
    EXPECT_TRUE(konta->findChildren<QCheckBox*>().isEmpty());
}

// Two members of one name (their second names differ), one charged 50,00 on 1621, the other billing 20,00 on
// 2321, are one group of the analytic balances: its rows 50,00 | 0,00 | 50,00 | 0,00 | 50,00 and (no name
// again) 0,00 | 20,00 | 0,00 | 20,00 | -20,00, its total 50,00 | 20,00 | 50,00 | 20,00 | 30,00, all in light
// gray since the member before ("Drugi ...", 15,00 on 1621, one row, no total) was white. The grand
// total 65,00 | 20,00 | 65,00 | 20,00 | 45,00.
TEST_F(NeprofitniIzvjestaji, TheAnalyticBalancesGroupPartnersByTheirWholeText) {
    auto partner = [&](const QString& naziv, const QString& naziv2) {
        return skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('" + naziv + "', '" +
                                     naziv2 + "') RETURNING ID");
    };
    const QString isti = "Isti član " + ro, drugi = "Drugi član " + ro;
    const QString a = partner(isti, "Prvi"), b = partner(isti, "Drugi"), c = partner(drugi, "Treći");
    auto temeljnica = [&](QDate datum, StavkaTemeljnice x, StavkaTemeljnice y) {
        ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument("Temeljnica"), 0, datum, {x, y}});
    };
    temeljnica({2025, 5, 5}, StavkaTemeljnice{nkonto("1621"), a, {}, {}, "Članarina", "50", "0"},
               StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "50"});
    temeljnica({2025, 5, 6}, StavkaTemeljnice{nkonto("2321"), b, {}, {}, "Nabava", "0", "20"},
               StavkaTemeljnice{nkonto("4244"), {}, {}, {}, "Nabava", "20", "0"});
    temeljnica({2025, 5, 7}, StavkaTemeljnice{nkonto("1621"), c, {}, {}, "Članarina", "15", "0"},
               StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "15"});
    const QString html = ispis("TfrmNeprofitnoIspisStanjeAnalitike");
    QStringList r;
    for (const QString& x : redovi(html))
        if (x.contains(",00"))
            r << x;
    EXPECT_EQ(r.join("\n").toStdString(),
              QStringList({drugi + "|1621|15,00|0,00|15,00|0,00|15,00",
                           isti + "|1621|50,00|0,00|50,00|0,00|50,00", "|2321|0,00|20,00|0,00|20,00|-20,00",
                           "|50,00|20,00|50,00|20,00|30,00", "|65,00|20,00|65,00|20,00|45,00"})
                  .join("\n")
                  .toStdString());
    const QString bijela = "<td class=\"cell\" style=\"background: #FFFFFF;\">";
    const QString siva = "<td class=\"cell\" style=\"background: #E0E0E0;\">";
    EXPECT_TRUE(
        html.contains(bijela + drugi + "</td>" + bijela + "1621</td>" +
                      "<td class=\"cell\" style=\"background: #FFFFFF; text-align: right; white-space: "
                      "nowrap\">15,00</td>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(siva + isti + "</td>" + siva + "1621</td>"));
    EXPECT_TRUE(
        html.contains(siva + "&nbsp;</td>" + siva + "2321</td>" +
                      "<td class=\"cell\" style=\"background: #E0E0E0; text-align: right; white-space: "
                      "nowrap\">0,00</td>"));
    EXPECT_TRUE(
        html.contains("<td class=\"cell\" style=\"background: #E0E0E0;\" colspan=\"2\">&nbsp;</td><td "
                      "class=\"sum\" style=\"background: #E0E0E0;\">50,00</td>"));
    EXPECT_FALSE(html.contains("background-color"));
    EXPECT_EQ(html.count(">" + isti + "</td>"), 1);
}

// With the contact line two members of one name at other addresses are two groups: the one at
// "Ulica 1" (50,00 on 1621 and 20,00 owed on 2321, one name, two rows and the total 50,00 | 20,00 |
// 50,00 | 20,00 | 30,00), then the one at "Ulica 2" (15,00 on 1621, one row), although the second's
// 1621 sorts between the first's two accounts.
TEST_F(NeprofitniIzvjestaji, TheAnalyticBalancesKeepMembersOfOneNameApartByTheirContact) {
    const QString naziv = "Kontakt član " + ro;
    auto partner = [&](const QString& naziv2, const QString& adresa) {
        return skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa) VALUES ('" + naziv +
                                     "', '" + naziv2 + "', '" + adresa + "') RETURNING ID");
    };
    const QString a = partner("Prvi", "Ulica 1"), b = partner("Drugi", "Ulica 2");
    auto temeljnica = [&](QDate datum, StavkaTemeljnice x, StavkaTemeljnice y) {
        ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument("Temeljnica"), 0, datum, {x, y}});
    };
    temeljnica({2025, 5, 5}, StavkaTemeljnice{nkonto("1621"), a, {}, {}, "Članarina", "50", "0"},
               StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "50"});
    temeljnica({2025, 5, 6}, StavkaTemeljnice{nkonto("1621"), b, {}, {}, "Članarina", "15", "0"},
               StavkaTemeljnice{nkonto("3211"), {}, {}, {}, "Članarina", "0", "15"});
    temeljnica({2025, 5, 7}, StavkaTemeljnice{nkonto("2321"), a, {}, {}, "Nabava", "0", "20"},
               StavkaTemeljnice{nkonto("4244"), {}, {}, {}, "Nabava", "20", "0"});
    const QString html = ispis("TfrmNeprofitnoIspisStanjeAnalitike", [](TfrmFinancijskoIspis& f) {
        f.findChild<QCheckBox*>("cbKontakt")->setChecked(true);
    });
    QStringList r;
    for (const QString& x : redovi(html))
        if (x.contains(",00"))
            r << x;
    EXPECT_EQ(r.join("\n").toStdString(),
              QStringList({naziv + "-, Ulica 1,|1621|50,00|0,00|50,00|0,00|50,00",
                           "|2321|0,00|20,00|0,00|20,00|-20,00", "|50,00|20,00|50,00|20,00|30,00",
                           naziv + "-, Ulica 2,|1621|15,00|0,00|15,00|0,00|15,00",
                           "|65,00|20,00|65,00|20,00|45,00"})
                  .join("\n")
                  .toStdString());
    EXPECT_EQ(html.count(">" + naziv + "<br>-, Ulica 1, </td>"), 1) << html.toStdString();
}

// Two accounts of one number (made for the test) whose texts agree in their first 20 letters
// ("<number> Dugovi članova A" and "... B") are one section of the open items and of the statement,
// their rows by date: B's 10,00 of 1.6. before A's 20,00 of 2.6., although "A" sorts first.
TEST_F(NeprofitniIzvjestaji, TheOpenItemsGoByTheAccountTextCutTo20Letters) {
    const QString naziv = "Član Dva Konta " + ro;
    const QString clan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv + "') RETURNING ID");
    const QString broj = "16" + QString::number(QCoreApplication::applicationPid()).rightJustified(8, '0') +
                         QString::number(QDateTime::currentMSecsSinceEpoch() % 1000).rightJustified(3, '0');
    auto konto = [&](const QString& ime) {
        return skalar(vlasnik(), "INSERT INTO NeprofitnoKontniPlan (Konto, Naziv, VrstaKontaID, TipKontaID) "
                                 "SELECT '" +
                                     broj + "', '" + ime +
                                     "', (SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički'), (SELECT ID "
                                     "FROM TipoviKonta WHERE Naziv = 'Dugovni') RETURNING ID");
    };
    const QString kontoA = konto("Dugovi članova A"), kontoB = konto("Dugovi članova B");
    auto temeljnica = [&](QDate datum, const QString& k, const char* opis, const char* iznos) {
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {ro,
                                       ndokument("Temeljnica"),
                                       0,
                                       datum,
                                       {StavkaTemeljnice{k, clan, {}, {}, opis, iznos, "0"},
                                        StavkaTemeljnice{nkonto("3211"), {}, {}, {}, opis, "0", iznos}}});
    };
    temeljnica({2025, 6, 1}, kontoB, "Dug B", "10");
    temeljnica({2025, 6, 2}, kontoA, "Dug A", "20");
    const QString rez = (broj + " Dugovi članova A").left(20);
    auto tablica = [&](const QString& html) {
        QStringList t;
        for (const QString& x : redovi(html))
            if (x.startsWith("Konto: ") || x.contains("Dug ") || x.startsWith("|"))
                t << x;
        return t.join("\n").toStdString();
    };
    const QString otvorene = ispis("TfrmNeprofitnoIspisOtvoreneStavke", [&](TfrmFinancijskoIspis& f) {
        f.PoslovniPartner.edit->setCurrentText(naziv);
    });
    EXPECT_EQ(tablica(otvorene),
              QStringList({"Konto: " + rez, "01.06.2025.|Temeljnica|4|Dug B||10,00|0,00|10,00|0,00",
                           "02.06.2025.|Temeljnica|5|Dug A||20,00|0,00|20,00|0,00", "|30,00|0,00|30,00|0,00",
                           "|30,00|0,00|30,00|0,00"})
                  .join("\n")
                  .toStdString())
        << otvorene.toStdString();
    const QString izvod = ispis("TfrmNeprofitnoIspisIzvodOtvorenihStavki", [&](TfrmFinancijskoIspis& f) {
        f.PoslovniPartner.edit->setCurrentText(naziv);
    });
    EXPECT_EQ(tablica(izvod),
              QStringList({"Konto: " + rez, "4|01.06.2025.|Temeljnica|Dug B|10,00|0,00|10,00|0,00",
                           "5|02.06.2025.|Temeljnica|Dug A|20,00|0,00|20,00|0,00", "|30,00|0,00|30,00|0,00"})
                  .join("\n")
                  .toStdString())
        << izvod.toStdString();
}

// Two members of one name ("... Prvi" and "... Drugi") owe on 1621 on alternate days: the first
// 10,00 on 1.6. and 20,00 on 3.6., the second 15,00 on 2.6. The open items give each member one
// block, the first's two items with his total and balance 30,00 | 0,00 | 30,00 | 0,00, the
// second's item with 15,00 | 0,00 | 15,00 | 0,00, the blocks in the order the members were entered
// in the partners (their keys).
TEST_F(NeprofitniIzvjestaji, TheOpenItemsKeepEachMemberOfOneNameInOneBlock) {
    const QString naziv = "Isti dužnik " + ro;
    auto partner = [&](const char* naziv2) {
        return skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('" + naziv + "', '" +
                                     QString::fromLatin1(naziv2) + "') RETURNING ID");
    };
    const QString a = partner("Prvi"), b = partner("Drugi");
    auto temeljnica = [&](QDate datum, const QString& p, const char* opis, const char* iznos) {
        ledger::neprofitno::Proknjizi(knjigovodja(),
                                      {ro,
                                       ndokument("Temeljnica"),
                                       0,
                                       datum,
                                       {StavkaTemeljnice{nkonto("1621"), p, {}, {}, opis, iznos, "0"},
                                        StavkaTemeljnice{nkonto("3211"), {}, {}, {}, opis, "0", iznos}}});
    };
    temeljnica({2025, 6, 1}, a, "Dug A1", "10");
    temeljnica({2025, 6, 2}, b, "Dug B", "15");
    temeljnica({2025, 6, 3}, a, "Dug A2", "20");
    const QString html = ispis("TfrmNeprofitnoIspisOtvoreneStavke");
    QStringList t;
    for (const QString& x : redovi(html))
        if (x.startsWith("Poslovni partner:"))
            t << (x.contains(naziv + " Prvi") ? "A" : x.contains(naziv + " Drugi") ? "B" : x);
        else if (x.contains("Dug ") || x.startsWith("|"))
            t << x;
    const QStringList prvi{"A", "01.06.2025.|Temeljnica|4|Dug A1||10,00|0,00|10,00|0,00",
                           "03.06.2025.|Temeljnica|6|Dug A2||20,00|0,00|20,00|0,00", "|30,00|0,00|30,00|0,00",
                           "|30,00|0,00|30,00|0,00"};
    const QStringList drugi{"B", "02.06.2025.|Temeljnica|5|Dug B||15,00|0,00|15,00|0,00",
                            "|15,00|0,00|15,00|0,00", "|15,00|0,00|15,00|0,00"};
    const bool prviPrije = skalar(knjigovodja(), "SELECT CASE WHEN CAST(" + kljuc(a) + " AS uuid) < CAST(" +
                                                     kljuc(b) + " AS uuid) THEN 'da' ELSE 'ne' END") == "da";
    EXPECT_EQ(t.join("\n").toStdString(), (prviPrije ? prvi + drugi : drugi + prvi).join("\n").toStdString())
        << html.toStdString();
}

TEST_F(NeprofitniIzvjestaji, TheBalancesByAccountReadTheNonProfitItems) {
    const QStringList r = redovi(ispis("TfrmNeprofitnoIspisStanjePoKontima"));
    QString bank;
    for (const QString& x : r)
        if (x.contains("|1111|"))
            bank = x;
    EXPECT_TRUE(bank.endsWith("|5.400,00|320,00|5.080,00|0,00")) << r.join("\n").toStdString();
}

// The balances by account over the year, numbered: 1111 5.080,00, 4244 300,00 and 4431 20,00 on the
// debit side, 3211 400,00 and 5111 5.000,00 on the credit side; the total row 5.720,00 | 5.720,00 and
// the balances added up side by side, 5.400,00 | 5.400,00. The ordinal's heading right-aligned, the
// account's number and name centred.
TEST_F(NeprofitniIzvjestaji, TheBalancesByAccountNumberedWithBothBalanceTotals) {
    const QString html = ispis("TfrmNeprofitnoIspisStanjePoKontima");
    QStringList r;
    for (const QString& x : redovi(html))
        if (x.contains(",00"))
            r << x;
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first().toStdString().substr(0, 7), "1|1111|");
    EXPECT_EQ(r.last().toStdString(), "|5.720,00|5.720,00|5.400,00|5.400,00") << r.join("\n").toStdString();
    EXPECT_EQ(r.size(), 6);
    EXPECT_TRUE(html.contains("text-align: right\" rowspan=\"2\">Rbr.</th>"));
    EXPECT_TRUE(html.contains("text-align: center\" rowspan=\"2\">Konto</th>"));
    EXPECT_TRUE(html.contains("text-align: center\" rowspan=\"2\">Naziv konta</th>"));
    EXPECT_TRUE(html.contains("<tr><td class=\"sum\" colspan=\"3\">&nbsp;</td>"));
}

// Every report form of the ledger opens, runs over the ledger's tables without a database error and
// writes its page under the ledger's name.
TEST_F(NeprofitniIzvjestaji, EveryReportFormRunsOverTheNonProfitTables) {
    for (const ledger::izvjestaji::OpisForme& o : ledger::neprofitno::OpisiIzvjestaja()) {
        SCOPED_TRACE(o.klasa.toStdString());
        const QString html = ispis(o.klasa.toLatin1().constData(), [](TfrmFinancijskoIspis& f) {
            if (auto* partner = f.findChild<QRadioButton*>("rbPoslovniPartnerSvi"))
                partner->setChecked(true);
        });
        EXPECT_TRUE(html.contains("Neprofitno knjigovodstvo")) << html.left(400).toStdString();
        EXPECT_TRUE(forma && forma->windowTitle().startsWith("Neprofitno knjigovodstvo - "));
    }
}

} // namespace
