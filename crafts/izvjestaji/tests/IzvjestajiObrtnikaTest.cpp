// The craftsmen's reports as the bookkeeper prints them from their forms, over one quarter worked
// by hand (2026, the posting period from 1 January):
//   "Početno stanje" 1.1.:     1000 D 1.000,00 / 2200 Pilana P 1.000,00
//   "Izlazni računi" 10.3.:    1200 Kupac D 1.250,00 / 7500 P 1.000,00 / 2400 P 250,00 (no book row)
//   "Bankovni izvod" 20.3.:    1000 D 500,00 / 1200 Kupac P 500,00 (matched with the invoice)
//   "Temeljnica ulaza" 25.3.:        4000 D 100,00 / 1000 P 100,00
//   "Temeljnica ulaza" 26.3.:        4000 D 10,00 / 1000 P 10,00, its debit then made 10,01 by the owner
//   "Temeljnica ulaza" 5.4.:         4000 D 50,00 / 1000 P 50,00 (after the day of the trial balance)
// Trial balance on 31.3. (opening | turnover | total | balance):
//   1000  1.000,00/0 | 500,00/110,00 | 1.500,00/110,00 | 1.390,00/0
//   1200  0/0 | 1.250,00/500,00 | 1.250,00/500,00 | 750,00/0         class 1: 1.000/0 1.750/610
//   2200  0/1.000,00 | 0/0 | 0/1.000,00 | 0/1.000,00
//   2400  0/0 | 0/250,00 | 0/250,00 | 0/250,00                         class 2: 0/1.000 0/250
//   4000  0/0 | 110,01/0 | 110,01/0 | 110,01/0
//   7500  0/0 | 0/1.000,00 | 0/1.000,00 | 0/1.000,00
//   UKUPNO: 1.000,00 1.000,00 1.860,01 1.860,00 2.860,01 2.860,00 2.250,01 2.250,00
#include "crafts/KnjigeObrtnika.h"
#include "crafts/Modul.h"
#include "crafts/izvjestaji/KnjigaPI.h"
#include "crafts/izvjestaji/ListaTemeljnica.h"
#include "crafts/izvjestaji/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/Uparivanje.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"
#include "platform/rtl/Currency.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace obrtnicitest;
using izvjestajitest::redovi;
using ledger::izvjestaji::TfrmFinancijskoIspis;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

class IzvjestajiObrtnika : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    Obrt obrt;
    QString racun, izvod, nevaljana;
    std::vector<std::unique_ptr<QWidget>> prozori;
    std::unique_ptr<QWidget> forma;

    void SetUp() override {
        static int n = 0;
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        obrt = noviObrt("Izvještaji " + QString::number(++n) + "-" +
                        QString::number(QCoreApplication::applicationPid()));
        postaviKuke(obrt.ro, [] { return QList<QWidget*>{}; });
        postavke(
            "ObrtniciPostavke",
            "KnjizenjeOdDatuma = '2026-01-01', KnjizenjeDoDatuma = '2026-12-31', KnjizenjeGodina = 2026");
        otvoriRazdobljeVlasnika();
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = ledgertest::knjigovodja();
        env.connection = &knjigovodja();
        env.currentEntityId = [this] { return obrt.ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };

        proknjizi("Početno stanje", {2026, 1, 1},
                  {{"1000", {}, "1000", "0"}, {"2200", obrt.dobavljac, "0", "1000"}});
        racun = proknjizi(
            "Izlazni računi", {2026, 3, 10},
            {{"1200", obrt.kupac, "1250", "0"}, {"7500", {}, "0", "1000"}, {"2400", {}, "0", "250"}});
        izvod = proknjizi("Bankovni izvod", {2026, 3, 20},
                          {{"1000", {}, "500", "0"}, {"1200", obrt.kupac, "0", "500"}});
        proknjizi("Temeljnica ulaza", {2026, 3, 25}, {{"4000", {}, "100", "0"}, {"1000", {}, "0", "100"}});
        nevaljana =
            proknjizi("Temeljnica ulaza", {2026, 3, 26}, {{"4000", {}, "10", "0"}, {"1000", {}, "0", "10"}});
        proknjizi("Temeljnica ulaza", {2026, 4, 5}, {{"4000", {}, "50", "0"}, {"1000", {}, "0", "50"}});
        // The payment matched with the invoice it pays; a voucher unbalanced behind the program's back.
        ledger::ZatvoriStavku(knjigovodja(), ledger::Obrtnici(), stavka(racun, "1200"), stavka(izvod, "1200"),
                              rtl::Currency(), *rtl::Currency::parse("500"));
        vlasnik().Execute("UPDATE ObrtniciStavke SET Dugovni = 10.01 WHERE ZaglavljeID = " +
                          kljuc(nevaljana) + " AND Dugovni = 10");
    }
    void TearDown() override {
        forma.reset();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    struct St {
        const char* konto;
        QString partner;
        const char *dug, *pot;
        QString mjesto = {};
    };
    QString proknjizi(const QString& dokument, QDate datum, const std::vector<St>& stavke) {
        ledger::neprofitno::Temeljnica t{obrt.ro, odokument(dokument), 0, datum, {}};
        for (const St& s : stavke)
            t.Stavke.push_back(StavkaTemeljnice{okonto(QString::fromLatin1(s.konto)),
                                                s.partner,
                                                s.mjesto,
                                                {},
                                                QStringLiteral("Stavka"),
                                                QString::fromLatin1(s.dug),
                                                QString::fromLatin1(s.pot)});
        return ledger::neprofitno::Proknjizi(knjigovodja(), t, ledger::Obrtnici());
    }
    static QString stavka(const QString& zaglavlje, const QString& konto) {
        return skalar(vlasnik(),
                      "SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID "
                      "WHERE s.ZaglavljeID = " +
                          kljuc(zaglavlje) + " AND k.Konto = '" + konto + "'");
    }
    // The form of a class as the ribbon opens it.
    template <class T> T* otvori(const char* klasa) {
        framework::FormRegistry registar;
        crafts::izvjestaji::registriraj(registar);
        forma.reset(registar.create(klasa, nullptr, {}));
        T* f = qobject_cast<T*>(forma.get());
        EXPECT_TRUE(f) << klasa;
        if (f)
            f->show();
        return f;
    }
    // The page of the form after "Prikaži" over the period.
    QString ispis(const char* klasa, QDate od, QDate doDatuma,
                  const std::function<void(TfrmFinancijskoIspis&)>& prije = {}) {
        auto* f = otvori<TfrmFinancijskoIspis>(klasa);
        if (!f)
            return {};
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(doDatuma);
        if (prije)
            prije(*f);
        seam.clear();
        f->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << klasa << ": " << p.text.toStdString();
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
    static QString red(const QStringList& r, const QString& pocetak) {
        for (const QString& x : r)
            if (x.startsWith(pocetak + "|"))
                return x;
        return {};
    }
    // Four invoices of 25 % in the book of outgoing invoices, saved as its screen saves them:
    //   1-1-1 10.2. 125,00 (100,00 + 25,00) | 2-1-1 3.3. 250,00 (200,00 + 50,00)
    //   3-1-1 12.3. 62,50 (50,00 + 12,50)   | 4-1-1 20.3. 125,00 (100,00 + 25,00)
    void racuniKnjigeIzlaznih() {
        crafts::KnjigeObrtnika ira(knjigovodja(),
                                   *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaIzlaznihRacuna"), obrt.ro);
        const auto c = [](const char* s) { return *rtl::Currency::parse(QString::fromLatin1(s)); };
        int broj = 0;
        for (const auto& [dan, ukupno, osnovica, porez] :
             {std::tuple{QDate(2026, 2, 10), "125", "100", "25"},
              std::tuple{QDate(2026, 3, 3), "250", "200", "50"},
              std::tuple{QDate(2026, 3, 12), "62.50", "50", "12.50"},
              std::tuple{QDate(2026, 3, 20), "125", "100", "25"}}) {
            crafts::UnosRacuna u;
            u.KnjigaID = knjiga("Knjiga izlaznih računa");
            u.DatumKnjizenja = u.DatumDokumenta = dan;
            u.DatumValute = dan.addDays(15);
            u.PoslovniPartnerID = obrt.kupac;
            u.BrojRacuna = QString::number(++broj) + "-1-1";
            u.Iznosi = {{"UkupanIznos", c(ukupno)}, {"Osnovica25", c(osnovica)}, {"Porez25", c(porez)}};
            ira.SpremiRacun(u);
        }
    }
    // The sum rows of a VAT book's page ("DONOS", "Za prijenos:", ...) by their label, each as
    // "|amount|amount|...|".
    static QMap<QString, QString> zbrojeviKnjige(const QString& html) {
        static const QRegularExpression red("<tr[^>]*>(.*?)</tr>",
                                            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]*>");
        QMap<QString, QString> zbrojevi;
        for (auto m = red.globalMatch(html); m.hasNext();) {
            QString r = m.next().captured(1);
            r.replace(QRegularExpression("</td>\\s*<td[^>]*>"), "|").remove(oznake).replace("&nbsp;", " ");
            const QString oznaka = r.section('|', 0, 0).trimmed();
            if (oznaka.startsWith("DONOS") || oznaka.endsWith(':'))
                zbrojevi[oznaka] = "|" + r.section('|', 1) + "|";
        }
        return zbrojevi;
    }
};

// The trial balance on 31 March from 1 January, the sums of three, two and one characters after
// the accounts that close them, against the table above; the entry after the day left out.
TEST_F(IzvjestajiObrtnika, TheTrialBalanceOnADaySumsEveryLevel) {
    const QString html = ispis("TfrmObrtniciIspisBrutoBilanca", {2026, 3, 1}, {2026, 3, 31});
    EXPECT_EQ(forma->windowTitle(), "Knjigovodstvo obrtnika  - Bruto bilanca");
    EXPECT_FALSE(forma->findChild<framework::TKWDateEdit*>("dtpOdDatuma")->isVisible());
    const QStringList r = redovi(html);
    const struct {
        const char* red;
    } ocekivano[] = {
        {"1000|Žiro račun|1.000,00|0,00|500,00|110,00|1.500,00|110,00|1.390,00|0,00"},
        {"100||1.000,00|0,00|500,00|110,00|1.500,00|110,00|1.390,00|0,00"},
        {"1200|Kupci u zemlji|0,00|0,00|1.250,00|500,00|1.250,00|500,00|750,00|0,00"},
        {"1||1.000,00|0,00|1.750,00|610,00|2.750,00|610,00|2.140,00|0,00"},
        {"2200|Dobavljači u zemlji|0,00|1.000,00|0,00|0,00|0,00|1.000,00|0,00|1.000,00"},
        {"24||0,00|0,00|0,00|250,00|0,00|250,00|0,00|250,00"},
        {"2||0,00|1.000,00|0,00|250,00|0,00|1.250,00|0,00|1.250,00"},
        {"4000|Troškovi materijala|0,00|0,00|110,01|0,00|110,01|0,00|110,01|0,00"},
        {"7||0,00|0,00|0,00|1.000,00|0,00|1.000,00|0,00|1.000,00"},
        {"UKUPNO:|1.000,00|1.000,00|1.860,01|1.860,00|2.860,01|2.860,00|2.250,01|2.250,00"},
    };
    for (const auto& o : ocekivano)
        EXPECT_TRUE(r.contains(QString::fromUtf8(o.red))) << o.red << "\n" << r.join("\n").toStdString();
    EXPECT_TRUE(html.contains("<td class=\"psum3\" style=\"text-align: left\">120</td>"));
    EXPECT_TRUE(html.contains("<td class=\"psum1\" style=\"text-align: left\">4</td>"));
    EXPECT_TRUE(html.contains("<b>Do datuma:</b>"));
    EXPECT_FALSE(html.contains("<b>Od datuma:</b>"));
}

// The trial balance on the last day of the year before the posting period: the form's hidden
// from-date (the posting period's start, 1.1.2026) lies after that day and must not refuse it;
// 2025 has no entries, so every sum is 0.
TEST_F(IzvjestajiObrtnika, TheTrialBalanceTakesADayBeforeThePostingPeriod) {
    auto* f = otvori<TfrmFinancijskoIspis>("TfrmObrtniciIspisBrutoBilanca");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dtpOdDatuma->Date().toDate(), QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    seam.clear();
    f->btnPrikazi->click();
    for (const auto& p : seam.shown())
        ADD_FAILURE() << p.text.toStdString();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    EXPECT_TRUE(html.contains("31.12.2025.")) << html.toStdString();
    EXPECT_TRUE(redovi(html).contains("UKUPNO:|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00"))
        << redovi(html).join("\n").toStdString();
}

// The controls of March: the voucher unbalanced by a cent, and the invoice whose output VAT was
// posted without its row in the book of outgoing invoices.
TEST_F(IzvjestajiObrtnika, TheControlsFlagThePlantedVouchers) {
    const QStringList u = redovi(ispis("TfrmObrtniciIspisKontrolaUparenosti", {2026, 3, 1}, {2026, 3, 31}));
    QStringList uparenost;
    for (const QString& x : u)
        if (x.contains(","))
            uparenost << x;
    EXPECT_EQ(uparenost, QStringList{"26.03.2026.|Temeljnica ulaza|2|Stavka|10,01|10,00"})
        << u.join("\n").toStdString();
    EXPECT_EQ(forma->windowTitle(), "Knjigovodstvo obrtnika - Kontrola uparenosti");

    const QStringList p = redovi(ispis("TfrmObrtniciIspisKontrolaPDVa", {2026, 3, 1}, {2026, 3, 31}));
    QStringList pdv;
    for (const QString& x : p)
        if (x.contains(","))
            pdv << x;
    EXPECT_EQ(pdv, QStringList{"10.03.2026.|Izlazni računi|1|250,00|0,00"}) << p.join("\n").toStdString();
    EXPECT_EQ(forma->windowTitle(), "Knjigovodstvo obrtnika - Kontrola PDVa");
    // The cost-centre card's window keeps its own caption.
    ASSERT_TRUE(otvori<TfrmFinancijskoIspis>("TfrmObrtniciIspisKarticaMjestaTroska"));
    EXPECT_EQ(forma->windowTitle(), "Knjigovodstvo obrtnika - Kartica profitni centar / mjesta troška");
}

// The craftsmen's cost-centre card: "Sva" after the centre "Radionica" was chosen leaves it in the
// look-up, and a click on the one-centre choice takes it again.
TEST_F(IzvjestajiObrtnika, AllCostCentresLeaveTheCardsChosenCentre) {
    skalar(vlasnik(),
           "INSERT INTO MjestaTroska (Oznaka, Naziv, RadnaOrganizacijaID) VALUES ('R', 'Radionica', " +
               kljuc(obrt.ro) + ") RETURNING ID");
    auto* f = otvori<TfrmFinancijskoIspis>("TfrmObrtniciIspisKarticaMjestaTroska");
    ASSERT_TRUE(f);
    f->rbMjestaTroskaJedan->click();
    f->MjestoTroska.edit->setCurrentText("Radionica");
    f->rbMjestaTroskaSvi->click();
    EXPECT_TRUE(f->rbMjestaTroskaSvi->isChecked());
    EXPECT_EQ(f->MjestoTroska.edit->currentText(), "Radionica");
    f->rbMjestaTroskaJedan->click();
    EXPECT_EQ(f->MjestoTroska.edit->currentText(), "Radionica");
}

// The analytic balances, the open items and the account card read the craftsmen's tables: the
// customer's invoice open for what the payment left, the supplier's opening credit, the account
// card's "DONOS" from the start of the posting period.
TEST_F(IzvjestajiObrtnika, TheLedgersReportsReadTheCraftsmansBooks) {
    const QStringList a = redovi(ispis("TfrmObrtniciIspisStanjeAnalitike", {2026, 1, 1}, {2026, 3, 31}));
    const QString sa = a.join("\n");
    EXPECT_TRUE(sa.contains("1.250,00|500,00|750,00|0,00")) << sa.toStdString();
    EXPECT_TRUE(sa.contains("0,00|1.000,00|0,00|1.000,00")) << sa.toStdString();

    const QString o =
        redovi(ispis("TfrmObrtniciIspisOtvoreneStavke", {2026, 1, 1}, {2026, 3, 31})).join("\n");
    EXPECT_TRUE(o.contains("1.250,00|0,00|750,00|0,00")) << o.toStdString();
    EXPECT_TRUE(o.contains("0,00|1.000,00|0,00|1.000,00")) << o.toStdString();
    EXPECT_FALSE(o.contains("0,00|500,00|0,00|0,00")) << o.toStdString();

    const QString k = redovi(ispis("TfrmObrtniciIspisKarticaKonta", {2026, 3, 1}, {2026, 3, 31},
                                   [](TfrmFinancijskoIspis& f) {
                                       f.rbOdDo->setChecked(true);
                                       f.OdKonta.edit->setCurrentText("1000");
                                       f.DoKonta.edit->setCurrentText("1000");
                                   }))
                          .join("\n");
    EXPECT_TRUE(k.contains("1.000,00|0,00|1.000,00")) << k.toStdString();
    EXPECT_TRUE(k.contains("500,00|110,00|390,00")) << k.toStdString();
    EXPECT_TRUE(k.contains("1.500,00|110,00|1.390,00")) << k.toStdString();
    EXPECT_EQ(forma->windowTitle(), "Knjigovodstvo obrtnika - Kartica konta");
}

// The craftsmen's own layouts of the ledger's reports over the quarter: the analytic balances
// with the contact line (the buyer's contact person, address, place and telephone; "-" for the
// supplier, who has no contact person) and the two balances alone; the balances by account over
// one book (a sale of 125,00 entered in the book of receipts and expenses on 31.3. is its only
// item) or over all (seven accounts, the sale's 7510 among them); the open-items statement of the buyer with
// its own head and stamp lines.
TEST_F(IzvjestajiObrtnika, TheCraftsmensBalancesAndStatementKeepTheirOwnLayout) {
    vlasnik().Execute("UPDATE PoslovniPartneri SET KontaktOsoba = 'Ivo Ivić', Adresa = 'Ilica 1', Mjesto = "
                      "'Zagreb', Telefon = '01 234 567' WHERE ID = " +
                      kljuc(obrt.kupac));
    const QString kupac =
        skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.kupac));
    const QString pilana =
        skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.dobavljac));
    const QStringList a = redovi(
        ispis("TfrmObrtniciIspisStanjeAnalitike", {2026, 1, 1}, {2026, 3, 31}, [](TfrmFinancijskoIspis& f) {
            QCheckBox* k = f.findChild<QCheckBox*>("cbKontakt");
            ASSERT_TRUE(k);
            EXPECT_EQ(k->text(), "Podaci o kontakt osobi");
            EXPECT_FALSE(f.findChild<QCheckBox*>("cbSamoNeaktivni"));
            k->setChecked(true);
        }));
    EXPECT_TRUE(
        a.contains(kupac + "Ivo Ivić, Ilica 1, Zagreb, Tel: 01 234 567|1200|1.250,00|500,00|750,00|0,00"))
        << a.join("\n").toStdString();
    EXPECT_TRUE(a.contains(pilana + "-, ,|2200|0,00|1.000,00|0,00|1.000,00")) << a.join("\n").toStdString();

    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    crafts::UnosPrimitka u;
    u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
    u.DokumentID = odokument("Bankovni izvod");
    u.KontoID = okonto("7510");
    u.Opis = "Prodaja";
    u.Datum = QDate(2026, 3, 31);
    u.Red.KnjigaID = u.KnjigaID;
    u.Red.PrimitakGotovina = *rtl::Currency::parse("125");
    kpi.SpremiPrimitak(u);
    const auto poKontima = [&](bool jedna, const QString& knjigaNaziv) {
        return redovi(ispis("TfrmObrtniciIspisStanjePoKontima", {2026, 1, 1}, {2026, 3, 31},
                            [&](TfrmFinancijskoIspis& f) {
                                ASSERT_TRUE(f.rbKnjigaSve && f.rbKnjigaSve->isChecked());
                                EXPECT_EQ(f.rbKnjigaSve->text(), "Sve knjige");
                                if (jedna) {
                                    f.rbKnjigaJedna->setChecked(true);
                                    f.KnjigaKPI.edit->setCurrentText(knjigaNaziv);
                                }
                            }));
    };
    const QStringList jedna = poKontima(true, "Knjiga primitaka i izdataka");
    EXPECT_EQ(jedna.filter(",").size(), 2) << jedna.join("\n").toStdString();
    EXPECT_TRUE(jedna.filter(QRegularExpression("^1\\|7510\\|.*\\|0,00\\|125,00\\|0,00\\|125,00$")).size() ==
                1)
        << jedna.join("\n").toStdString();
    // All books: every account with items, the sale's among them.
    const QStringList sve = poKontima(false, {});
    EXPECT_EQ(sve.filter(QRegularExpression("^\\d+\\|")).size(), 7) << sve.join("\n").toStdString();
    EXPECT_EQ(sve.filter(QRegularExpression("^\\d+\\|7510\\|.*\\|0,00\\|125,00\\|0,00\\|125,00$")).size(), 1)
        << sve.join("\n").toStdString();
    EXPECT_EQ(
        sve.filter(QRegularExpression("^\\d+\\|1000\\|.*\\|1.500,00\\|110,00\\|1.390,00\\|0,00$")).size(), 1)
        << sve.join("\n").toStdString();
    // One book asked for and none named.
    auto* f = otvori<TfrmFinancijskoIspis>("TfrmObrtniciIspisStanjePoKontima");
    ASSERT_TRUE(f);
    f->rbKnjigaJedna->setChecked(true);
    seam.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(seam.shown().size(), 1u);
    EXPECT_EQ(seam.shown()[0].text, "Niste odabrali Knjigu.");

    const QString ios = ispis("TfrmObrtniciIspisIzvodOtvorenihStavki", {2026, 1, 1}, {2026, 3, 31},
                              [&](TfrmFinancijskoIspis& f) {
                                  f.rbPoslovniPartnerJedan->setChecked(true);
                                  f.PoslovniPartner.edit->setCurrentText(kupac);
                              });
    for (const char* t : {"<td> Kontakt osoba: Ivo IvićTelefon: 01 234 567</td>",
                          "(Mjesto i datum) &nbsp; &nbsp; &nbsp; M.P.", "&nbsp; EUR iz ovih razloga",
                          "<br><br>M.P.&nbsp; &nbsp; &nbsp; __________________________________</p>"})
        EXPECT_TRUE(ios.contains(QString::fromUtf8(t))) << t << "\n" << ios.toStdString();
}

// The book of receipts and expenses of March, one entry on the first page: "DONOS:" and the
// numbering from February's entry, the carry-over of the period's sums after the first page, the
// period's sums and "Ukupno:"; the VAT of a receipt paying no invoice flagged by its control.
TEST_F(IzvjestajiObrtnika, TheBookOfReceiptsAndExpensesCarriesItsPages) {
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    const auto c = [](const char* s) { return *rtl::Currency::parse(QString::fromLatin1(s)); };
    const auto unesi = [&](const QDate& d, const char* opis, const char* gotovina, const char* pdv,
                           const char* izdatak) {
        crafts::UnosPrimitka u;
        u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
        u.DokumentID = odokument("Bankovni izvod");
        u.KontoID = okonto(QString::fromLatin1(*izdatak ? "4100" : "7510"));
        u.Opis = QString::fromUtf8(opis);
        u.Datum = d;
        u.Red.KnjigaID = u.KnjigaID;
        u.Red.PrimitakGotovina = c(gotovina);
        u.Red.PrimitakPDV = c(pdv);
        u.Red.IzdatakGotovina = c(izdatak);
        kpi.SpremiPrimitak(u);
    };
    unesi({2026, 2, 15}, "Veljača", "62.50", "12.50", "0");
    unesi({2026, 3, 2}, "Prodaja 1", "125", "25", "0");
    unesi({2026, 3, 5}, "Materijal", "0", "0", "50");

    auto* f = otvori<crafts::izvjestaji::TfrmObrtniciIspisKnjigaPI>("TfrmObrtniciIspisKnjigaPI");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga primitaka i izdataka");
    EXPECT_EQ(f->edtKnjigaKPI->currentText(), "Knjiga primitaka i izdataka");
    EXPECT_EQ(f->edtIspisPortretBrojStavki->text(), "28");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->edtIspisPortretBrojStavki->setText("1");
    seam.clear();
    f->btnPrikazi->click();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    const QStringList r = redovi(html);
    const char* const ocekivano[] = {
        "DONOS:|62,50|||12,50|50,00||||||",
        "2.|02.03.2026.|Prodaja 1",
        "|125,00|||25,00|100,00||||||",
        "Za prijenos:|125,00|0,00|0,00|25,00|100,00|0,00|0,00|0,00|0,00|0,00|0,00",
        "3.|05.03.2026.|Materijal",
        "||||||50,00|||||50,00",
        "01.03.2026. - 31.03.2026.|125,00|||25,00|100,00|50,00|||||50,00",
        "Ukupno:|187,50|||37,50|150,00|50,00|||||50,00",
    };
    qsizetype i = 0;
    for (const char* o : ocekivano) {
        const qsizetype j = r.indexOf(QString::fromUtf8(o), i);
        EXPECT_GE(j, i) << o << "\n" << r.join("\n").toStdString();
        if (j >= 0)
            i = j;
    }
    EXPECT_EQ(html.count("page-break-after: always"), 1);

    const QString k =
        redovi(ispis("TfrmObrtniciIspisKontrolaPDVaUKPI", {2026, 3, 1}, {2026, 3, 31})).join("\n");
    QStringList prodaja;
    for (const QString& x : k.split("\n"))
        if (x.contains("Prodaja 1"))
            prodaja << x;
    ASSERT_EQ(prodaja.size(), 1) << k.toStdString();
    EXPECT_TRUE(prodaja[0].endsWith("|25,00|0,00")) << prodaja[0].toStdString();
    EXPECT_FALSE(k.contains("Materijal")) << k.toStdString();
    EXPECT_FALSE(k.contains("Veljača")) << k.toStdString();
}

// The book of outgoing invoices in the layout of 2011 over the quarter from the posting period's
// start, two invoices on the first page: nothing brought forward, "Za prijenos:" after the second
// invoice with the running sums, "U periodu:" and "Ukupno:" the quarter's:
//   10.2. 125,00 (100,00 + 25,00) | 3.3. 250,00 (200,00 + 50,00) | 12.3. 62,50 (50,00 + 12,50)
//   20.3. 125,00 (100,00 + 25,00)
//   Za prijenos: 375,00 / VAT 75,00; U periodu: 562,50 / 112,50; Ukupno: 562,50 / 112,50
TEST_F(IzvjestajiObrtnika, TheOutgoingInvoiceBookOf2011CarriesItsPageTotals) {
    racuniKnjigeIzlaznih();
    auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga izlaznih računa (v.2011.01)");
    f->leKnjiga->setText("Knjiga izlaznih računa");
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->rbSvi->setChecked(true);
    f->cbIspisKolonaPoreza->setChecked(false);
    f->cbZaPrijenos->setChecked(true);
    f->rbIspisPortret->setChecked(true);
    f->edtIspisPortretBrojStavki->setText("2");
    seam.clear();
    f->btnPrikazi->click();
    for (const auto& p : seam.shown())
        ADD_FAILURE() << p.text.toStdString();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    const QMap<QString, QString> zbrojevi = zbrojeviKnjige(html);
    const struct {
        const char *oznaka, *ukupno, *porez;
    } ocekivano[] = {{"DONOS", "|0,00|", "|0,00|"},
                     {"Za prijenos:", "|375,00|", "|75,00|"},
                     {"U periodu:", "|562,50|", "|112,50|"},
                     {"Ukupno:", "|562,50|", "|112,50|"}};
    for (const auto& o : ocekivano) {
        const QString r = zbrojevi.value(QString::fromUtf8(o.oznaka));
        EXPECT_TRUE(r.contains(o.ukupno) && r.contains(o.porez)) << o.oznaka << ": " << r.toStdString();
    }
    EXPECT_EQ(html.count("page-break-after: always"), 1);
}

// The same book over March alone with only the rates that are not 0: "DONOS" carries February's
// invoice (125,00, base 100,00, VAT 25,00) from the start of the posting period, and only the
// 25 % pair of columns is on the page; each invoice under the number it was entered with.
// U periodu: 437,50 / 350,00 / 87,50; Ukupno: 562,50 / 450,00 / 112,50.
TEST_F(IzvjestajiObrtnika, TheOutgoingInvoiceBookOf2011BringsForwardAndKeepsTheRatesWithVAT) {
    racuniKnjigeIzlaznih();
    auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(f);
    f->leKnjiga->setText("Knjiga izlaznih računa");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    f->rbSvi->setChecked(true);
    f->cbIspisKolonaPoreza->setChecked(true);
    f->cbZaPrijenos->setChecked(false);
    seam.clear();
    f->btnPrikazi->click();
    for (const auto& p : seam.shown())
        ADD_FAILURE() << p.text.toStdString();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    for (const char* broj : {">2-1-1<", ">3-1-1<", ">4-1-1<"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(broj))) << broj;
    EXPECT_FALSE(html.contains(">1-1-1<"));
    EXPECT_TRUE(html.contains(">25%</th>"));
    for (const char* prazna : {">5%</th>", ">10%</th>", ">23%</th>"})
        EXPECT_FALSE(html.contains(QString::fromLatin1(prazna))) << prazna;
    const QMap<QString, QString> zbrojevi = zbrojeviKnjige(html);
    const struct {
        const char *oznaka, *ukupno, *osnovica, *porez;
    } ocekivano[] = {{"DONOS", "|125,00|", "|100,00|", "|25,00|"},
                     {"U periodu:", "|437,50|", "|350,00|", "|87,50|"},
                     {"Ukupno:", "|562,50|", "|450,00|", "|112,50|"}};
    for (const auto& o : ocekivano) {
        const QString r = zbrojevi.value(QString::fromUtf8(o.oznaka));
        EXPECT_TRUE(r.contains(o.ukupno) && r.contains(o.osnovica) && r.contains(o.porez))
            << o.oznaka << ": " << r.toStdString();
    }
}

// The book of incoming invoices in the layout of 2011 by what was paid, over March. Six invoices
// of 25 %, saved as the book's screen saves them, paid through the book of receipts and expenses
// and closed through the auxiliary records as those screens save them (worked by hand; total /
// base / VAT):
//   U1 10.2. 125,00 / 100,00 / 25,00  paid 20.3. 125,00
//   U5 15.2.  40,00 /  32,00 /  8,00  unpaid
//   U2  5.3. 250,00 / 200,00 / 50,00  paid 15.3. 100,00 (share 0,4), closed 25.3. 50,00 (0,2)
//   U6  8.3.  80,00 /  64,00 / 16,00  paid 9.3. 80,00
//   U3 12.3.  62,50 /  50,00 / 12,50  unpaid
//   U4 20.3. 100,00 /  80,00 / 20,00  paid 4.4. (after the period)
// "Plaćeni": the whole book is read; U1 (paid in March), U2, U6, U3 and U4 (dated in March) are
// listed, U5 is not. DONOS U1 + U5; DONOS PLAĆENI U1; U periodu 617,50 / 494,00 / 123,50;
// Plaćeno u periodu 125 + 100 + 80 = 305,00 / 244,00 / 61,00; Nepriznato u periodu 50,00 / 40,00
// / 10,00; Ukupno 165 + 617,50 = 782,50; Ukupno plaćeno 305 + 125 = 430,00.
// "Neplaćeni": March's invoices but U6; U2 by its unpaid share 1 - 150/250 = 0,4 ("RAZLIKA:"
// 100,00 / 80,00 / 20,00) after its payment and closing; U periodu 100 + 62,50 + 100 = 262,50.
// With four lines a page, "Za prijenos" falls after U2's payment: 540,00 / 432,00 / 108,00 carried,
// 225,00 / 180,00 / 45,00 paid, nothing closed yet.
TEST_F(IzvjestajiObrtnika, TheIncomingInvoiceBookOf2011TellsPaidClosedAndUnpaid) {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString pomocne = "Pomoćne evidencije obrta " + pid;
    vlasnik().Execute("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) SELECT '" + pomocne +
                      "', ID FROM OpisiPoreznihKnjiga WHERE Naziv = 'TEM'");
    crafts::KnjigeObrtnika ura(knjigovodja(), *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaUlaznihRacuna"),
                               obrt.ro);
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    const auto c = [](const char* x) { return *rtl::Currency::parse(QString::fromLatin1(x)); };
    QMap<QString, QString> stavke;
    for (const auto& [oznaka, dan, ukupno, osnovica, porez] :
         {std::tuple{"U1", QDate(2026, 2, 10), "125", "100", "25"},
          std::tuple{"U5", QDate(2026, 2, 15), "40", "32", "8"},
          std::tuple{"U2", QDate(2026, 3, 5), "250", "200", "50"},
          std::tuple{"U6", QDate(2026, 3, 8), "80", "64", "16"},
          std::tuple{"U3", QDate(2026, 3, 12), "62.50", "50", "12.50"},
          std::tuple{"U4", QDate(2026, 3, 20), "100", "80", "20"}}) {
        crafts::UnosRacuna u;
        u.KnjigaID = knjiga("Knjiga ulaznih računa");
        u.DatumKnjizenja = u.DatumDokumenta = dan;
        u.DatumValute = dan.addDays(15);
        u.PoslovniPartnerID = obrt.dobavljac;
        u.BrojRacuna = QString::fromLatin1(oznaka);
        u.Iznosi = {{"UkupniIznos", c(ukupno)}, {"Osnovica25", c(osnovica)}, {"Pretporez25MSO", c(porez)}};
        const QString redak = ura.SpremiRacun(u);
        stavke[u.BrojRacuna] =
            skalar(vlasnik(), "SELECT StavkaID FROM ObrtniciURA WHERE ID = " + kljuc(redak));
    }
    for (const auto& [oznaka, dan, iznos, nepriznato] :
         {std::tuple{"U1", QDate(2026, 3, 20), "125", false},
          std::tuple{"U2", QDate(2026, 3, 15), "100", false},
          std::tuple{"U2", QDate(2026, 3, 25), "50", true}, std::tuple{"U6", QDate(2026, 3, 9), "80", false},
          std::tuple{"U4", QDate(2026, 4, 4), "100", false}}) {
        crafts::UnosPrimitka u;
        u.KnjigaID = knjiga(nepriznato ? pomocne : QStringLiteral("Knjiga primitaka i izdataka"));
        u.DokumentID = odokument(nepriznato ? "Temeljnica ulaza" : "Bankovni izvod");
        u.KontoID = okonto("2200");
        u.PoslovniPartnerID = obrt.dobavljac;
        u.Opis = QStringLiteral("Plaćanje ") + QString::fromLatin1(oznaka);
        u.Datum = dan;
        u.Red.KnjigaID = u.KnjigaID;
        if (nepriznato)
            u.Duguje = c(iznos);
        else
            u.Red.IzdatakZiro = c(iznos);
        u.RacunID = stavke.value(QString::fromLatin1(oznaka));
        // The book of receipts and expenses' screen keeps the auxiliary records too.
        kpi.SpremiPrimitak(u);
    }
    const auto knjigaUlaznih = [&](QRadioButton* ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV::*kriterij,
                                   bool zaPrijenos) {
        auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
            "TfrmObrtniciIspisKnjigaUlaznihRacuna_v201101");
        if (!f)
            return QString();
        f->leKnjiga->setText("Knjiga ulaznih računa");
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
        (f->*kriterij)->setChecked(true);
        f->cbIspisKolonaPoreza->setChecked(!zaPrijenos);
        f->cbZaPrijenos->setChecked(zaPrijenos);
        f->rbIspisPortret->setChecked(true);
        f->edtIspisPortretBrojStavki->setText("4");
        seam.clear();
        f->btnPrikazi->click();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << p.text.toStdString();
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    };
    using F = ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV;
    struct Zbroj {
        const char *oznaka, *iznosi; // Neoporezivo | 0 % | 25 % | total | input VAT | deductible | not
    };
    const auto provjeri = [](const QString& html, std::initializer_list<Zbroj> ocekivano) {
        const QMap<QString, QString> z = zbrojeviKnjige(html);
        for (const Zbroj& o : ocekivano)
            EXPECT_TRUE(z.value(QString::fromUtf8(o.oznaka)).endsWith(QString::fromLatin1(o.iznosi)))
                << o.oznaka << ": " << z.value(QString::fromUtf8(o.oznaka)).toStdString();
    };

    const QString placeni = knjigaUlaznih(&F::rbPlaceni, false);
    provjeri(placeni, {{"DONOS", "|0,00|0,00|132,00|165,00|33,00|33,00|0,00|"},
                       {"DONOS PLAĆENI", "|0,00|0,00|100,00|125,00|25,00|25,00|0,00|"},
                       {"DONOS NEPRIZNATO", "|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"},
                       {"U periodu:", "|0,00|0,00|494,00|617,50|123,50|123,50|0,00|"},
                       {"Plaćeno u periodu:", "|0,00|0,00|244,00|305,00|61,00|61,00|0,00|"},
                       {"Nepriznato u periodu:", "|0,00|0,00|40,00|50,00|10,00|10,00|0,00|"},
                       {"Ukupno:", "|0,00|0,00|626,00|782,50|156,50|156,50|0,00|"},
                       {"Ukupno plaćeno:", "|0,00|0,00|344,00|430,00|86,00|86,00|0,00|"},
                       {"Ukupno nepriznato:", "|0,00|0,00|40,00|50,00|10,00|10,00|0,00|"}});
    for (const char* oznaka : {">U1<", ">U2<", ">U6<", ">U3<", ">U4<"})
        EXPECT_TRUE(placeni.contains(QString::fromLatin1(oznaka))) << oznaka;
    EXPECT_FALSE(placeni.contains(">U5<"));
    EXPECT_EQ(placeni.count(">PLAĆENO:<"), 3);
    EXPECT_EQ(placeni.count(">NEPRIZNATO:<"), 1);
    EXPECT_FALSE(placeni.contains("RAZLIKA:"));

    const QString neplaceni = knjigaUlaznih(&F::rbNeplaceni, false);
    provjeri(neplaceni, {{"DONOS", "|0,00|0,00|132,00|165,00|33,00|33,00|0,00|"},
                         {"PLAĆENO:", "|0,00|0,00|80,00|100,00|20,00|20,00|0,00|"},
                         {"NEPRIZNATO:", "|0,00|0,00|40,00|50,00|10,00|10,00|0,00|"},
                         {"RAZLIKA:", "|0,00|0,00|80,00|100,00|20,00|20,00|0,00|"},
                         {"U periodu:", "|0,00|0,00|210,00|262,50|52,50|52,50|0,00|"},
                         {"Ukupno:", "|0,00|0,00|342,00|427,50|85,50|85,50|0,00|"}});
    for (const char* oznaka : {">U2<", ">U3<", ">U4<"})
        EXPECT_TRUE(neplaceni.contains(QString::fromLatin1(oznaka))) << oznaka;
    for (const char* oznaka : {">U1<", ">U5<", ">U6<", "DONOS PLAĆENI", "Plaćeno u periodu:"})
        EXPECT_FALSE(neplaceni.contains(QString::fromUtf8(oznaka))) << oznaka;

    const QString prijenos = knjigaUlaznih(&F::rbPlaceni, true);
    const QMap<QString, QString> z = zbrojeviKnjige(prijenos);
    EXPECT_TRUE(z.value("Za prijenos:").contains("|432,00|540,00|108,00|"))
        << z.value("Za prijenos:").toStdString();
    EXPECT_TRUE(z.value("Za prijenos plaćeni:").contains("|180,00|225,00|45,00|"))
        << z.value("Za prijenos plaćeni:").toStdString();
    EXPECT_EQ(z.value("Za prijenos nepriznato:"), "|" + QStringList(16, "0,00").join('|') + "|");
    EXPECT_EQ(prijenos.count("page-break-after: always"), 1);
}

// The book of outgoing invoices in the layout of 2011, the unpaid ones of March (worked by hand):
//   I1 3.3. 250,00 (200,00 + 50,00) paid 10.3. 125,00 through the book of receipts and expenses
//   I2 5.3.  62,50 (50,00 + 12,50)  paid 6.3. in full; I3 9.3. 100,00 (80,00 + 20,00) unpaid
// I1 by half: "PLAĆENO:" 125,00 / 100,00 / 25,00 and "RAZLIKA:" the same; I2 not listed; I3 whole.
// U periodu 125,00 + 100,00 = 225,00 / 180,00 / 45,00. The craftsmen's own head.
TEST_F(IzvjestajiObrtnika, TheOutgoingInvoiceBookOf2011ListsTheUnpaidShares) {
    crafts::KnjigeObrtnika ira(knjigovodja(), *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaIzlaznihRacuna"),
                               obrt.ro);
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    const auto c = [](const char* x) { return *rtl::Currency::parse(QString::fromLatin1(x)); };
    for (const auto& [oznaka, dan, ukupno, osnovica, porez, placeno, uplata] :
         {std::tuple{"I1", 3, "250", "200", "50", "125", 10},
          std::tuple{"I2", 5, "62.50", "50", "12.50", "62.50", 6},
          std::tuple{"I3", 9, "100", "80", "20", "0", 0}}) {
        crafts::UnosRacuna r;
        r.KnjigaID = knjiga("Knjiga izlaznih računa");
        r.DatumKnjizenja = r.DatumDokumenta = QDate(2026, 3, dan);
        r.DatumValute = r.DatumDokumenta.addDays(15);
        r.PoslovniPartnerID = obrt.kupac;
        r.BrojRacuna = QString::fromLatin1(oznaka);
        r.Iznosi = {{"UkupanIznos", c(ukupno)}, {"Osnovica25", c(osnovica)}, {"Porez25", c(porez)}};
        const QString redak = ira.SpremiRacun(r);
        if (uplata == 0)
            continue;
        crafts::UnosPrimitka u;
        u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
        u.DokumentID = odokument("Bankovni izvod");
        u.KontoID = okonto("1200");
        u.PoslovniPartnerID = obrt.kupac;
        u.Opis = QStringLiteral("Uplata ") + QString::fromLatin1(oznaka);
        u.Datum = QDate(2026, 3, uplata);
        u.Red.KnjigaID = u.KnjigaID;
        u.Red.PrimitakZiro = c(placeno);
        u.RacunID = skalar(vlasnik(), "SELECT StavkaID FROM ObrtniciIRA WHERE ID = " + kljuc(redak));
        kpi.SpremiPrimitak(u);
    }
    auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(
        "TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201101");
    ASSERT_TRUE(f);
    f->leKnjiga->setText("Knjiga izlaznih računa");
    f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    // The due-date choice starts at "Svi"; a click on it picks the unpaid ones, and another
    // criterion keeps it.
    EXPECT_TRUE(f->rbNeplaceniSvi->isChecked());
    f->rbPlaceni->setChecked(true);
    f->rbNeplaceniDoDatuma->click();
    EXPECT_TRUE(f->rbNeplaceni->isChecked());
    f->rbSvi->setChecked(true);
    EXPECT_TRUE(f->rbNeplaceniDoDatuma->isChecked());
    f->rbNeplaceni->setChecked(true);
    f->rbNeplaceniSvi->click();
    f->cbIspisKolonaPoreza->setChecked(true);
    f->cbZaPrijenos->setChecked(false);
    EXPECT_FALSE(f->cbIspisKolonaPorezNaPotrosnju->isHidden());
    f->cbIspisKolonaPorezNaPotrosnju->setChecked(false);
    f->cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setChecked(false);
    seam.clear();
    f->btnPrikazi->click();
    for (const auto& p : seam.shown())
        ADD_FAILURE() << p.text.toStdString();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    const QMap<QString, QString> z = zbrojeviKnjige(html);
    // Total | not taxed | export | domestic | other | 0 % | 25 % base | VAT
    for (const auto& [oznaka, iznosi] :
         {std::pair{"PLAĆENO:", "|125,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00|"},
          std::pair{"RAZLIKA:", "|125,00|0,00|0,00|0,00|0,00|0,00|100,00|25,00|"},
          std::pair{"U periodu:", "|225,00|0,00|0,00|0,00|0,00|0,00|180,00|45,00|"}})
        EXPECT_TRUE(z.value(QString::fromUtf8(oznaka)).endsWith(QString::fromLatin1(iznosi)))
            << oznaka << ": " << z.value(QString::fromUtf8(oznaka)).toStdString();
    EXPECT_TRUE(html.contains(">I1<") && html.contains(">I3<"));
    // The invoice's cells: its text over the document's short name and the voucher's number; the
    // buyer over his post office; the tax numbers (none here) one over the other.
    EXPECT_TRUE(html.contains(QRegularExpression(">I1<br>\\S+ \\d+</td>"))) << html.toStdString();
    EXPECT_TRUE(html.contains("&nbsp;<br>&nbsp;</td>"));
    // Its head pads the cells, its table is in a small type.
    EXPECT_TRUE(html.contains(QRegularExpression("td\\.sum \\{ padding: 1mm \\}\\s*</style>\\s*</head>")))
        << html.left(800).toStdString();
    EXPECT_TRUE(html.contains("style=\"font-size: 2.8mm; width: 100%\">"));
    EXPECT_FALSE(html.contains(">I2<"));
    EXPECT_TRUE(html.contains(">KUPAC (prim. dobra / usluge)</th>"));
    EXPECT_TRUE(html.contains(">Rbr</th>"));
    // Its viewer prints with the book's own margins and no header or footer.
    ASSERT_FALSE(prozori.empty());
    auto* v = dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(prozori.back().get());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->FMarginLeft, "0.39370");
    EXPECT_EQ(v->FMarginTop, "0.19685");
    EXPECT_TRUE(v->FHeader.isEmpty() && v->FFooter.isEmpty());
}

// The craftsman's cash books are offered by the 2011 books beside the invoice books: the book of
// daily turnover by the outgoing one, the book of cash purchases by the incoming one.
TEST_F(IzvjestajiObrtnika, TheInvoiceBooksOf2011OfferTheCashBooks) {
    const QString oznaka = QStringLiteral(" %1").arg(QCoreApplication::applicationPid());
    const QString promet = "Dnevni promet obrta" + oznaka, gotovinski = "Gotovinski ulaz obrta" + oznaka;
    for (const auto& [vrsta, naziv] : {std::pair{"BLA", promet}, std::pair{"GOT", gotovinski}})
        vlasnik().Execute(
            QStringLiteral("INSERT INTO PorezneKnjige (Naziv, OpisPorezneKnjigeID) SELECT '%1', ID FROM "
                           "OpisiPoreznihKnjiga WHERE Naziv = '%2'")
                .arg(naziv, QString::fromLatin1(vrsta)));
    const struct {
        const char* klasa;
        QString nudi, nenudi;
    } forme[] = {{"TfrmObrtniciIspisKnjigaIzlaznihRacuna_v201101", promet, gotovinski},
                 {"TfrmObrtniciIspisKnjigaUlaznihRacuna_v201101", gotovinski, promet}};
    for (const auto& o : forme) {
        auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisKnjigaPDV>(o.klasa);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->qKnjige->Locate("Naziv", o.nudi, 0)) << o.klasa;
        EXPECT_FALSE(f->qKnjige->Locate("Naziv", o.nenudi, 0)) << o.klasa;
    }
}

// The summary of the book over March: first without a depreciation account (the question
// answered No: the expenses in kind whole), then with one (the item on it apart); worked by hand:
//   receipts: cash 125,00 (VAT 25,00), giro 200,00                    -> Ukupni primici 300,00
//   expenses: cash 50,00 (VAT 10,00, deductions 5,00), in kind 30,00 on the depreciation account
//             and 20,00 on another                                     -> Ukupni izdaci 95,00
//   income 205,00
// The craftsman's head names his street, his place and its post office: "Kučanska 7 Kuče, 10410
// Velika Gorica".
TEST_F(IzvjestajiObrtnika, TheSummaryOfReceiptsAndExpensesSplitsTheDepreciation) {
    vlasnik().Execute(
        "UPDATE RadneOrganizacije SET Adresa = 'Kučanska 7', Mjesto = 'Kuče', PostaID = (SELECT "
        "ID FROM Poste WHERE Broj = '10410') WHERE ID = " +
        kljuc(obrt.ro));
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    const auto c = [](const char* s) { return *rtl::Currency::parse(QString::fromLatin1(s)); };
    struct Unos {
        int dan;
        const char *konto, *opis, *gotovina, *ziro, *pdv, *izdatak, *narav, *izdatakPDV, *odbici;
    } const unosi[] = {{2, "7510", "Prodaja", "125", "0", "25", "0", "0", "0", "0"},
                       {3, "7510", "Uplata", "0", "200", "0", "0", "0", "0", "0"},
                       {5, "4100", "Materijal", "0", "0", "0", "50", "0", "10", "5"},
                       {31, "4000", "Amortizacija", "0", "0", "0", "0", "30", "0", "0"},
                       {31, "4100", "Alat", "0", "0", "0", "0", "20", "0", "0"}};
    for (const Unos& x : unosi) {
        crafts::UnosPrimitka u;
        u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
        u.DokumentID = odokument("Bankovni izvod");
        u.KontoID = okonto(QString::fromLatin1(x.konto));
        u.Opis = QString::fromUtf8(x.opis);
        u.Datum = QDate(2026, 3, x.dan);
        u.Red.KnjigaID = u.KnjigaID;
        u.Red.PrimitakGotovina = c(x.gotovina);
        u.Red.PrimitakZiro = c(x.ziro);
        u.Red.PrimitakPDV = c(x.pdv);
        u.Red.IzdatakGotovina = c(x.izdatak);
        u.Red.IzdatakNarav = c(x.narav);
        u.Red.IzdatakPDV = c(x.izdatakPDV);
        u.Red.IzdatakClanak = c(x.odbici);
        kpi.SpremiPrimitak(u);
    }
    const auto pregled = [&] {
        auto* f = otvori<crafts::izvjestaji::TfrmObrtniciIspisKnjigaPI>("TfrmObrtniciIspisPregledKPI");
        EXPECT_TRUE(f && !f->cbZaPrijenos);
        if (!f)
            return QString();
        f->dtpOdDatuma->SetDate(QDate(2026, 3, 1));
        f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
        f->btnPrikazi->click();
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression oznake("<[^>]*>");
        QStringList r;
        for (auto m = red.globalMatch(framework::izvjestaj::fromCp1250(d.readAll())); m.hasNext();) {
            QString x = m.next().captured(1);
            r << x.replace("</td><td", "|<td").remove(oznake).replace("&nbsp;", " ").trimmed();
        }
        return r.join("\n");
    };
    // Without the depreciation account (he cleared the shipped one) the question.
    postavkeObrtnika({{"KontoAmortizacijeID", QString()}});
    seam.answer(QMessageBox::No, "Nije definiran konto amortizacije.");
    const QString bez = pregled();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    for (const char* o : {"1. Primici u gotovini|125,00", "2. Primici na žiro račun|200,00",
                          "4. PDV u primicima|25,00", "Ukupni primici:|300,00", "3. Izdaci u naravi|50,00",
                          "4. Amortizacija|0,00", "5. Odbici|5,00", "6. PDV u izdacima|10,00",
                          "Ukupni izdaci:|95,00", "Razlika između primitaka i izdataka - dohodak:|205,00",
                          "Adresa:|Kučanska 7 Kuče, 10410 Velika Gorica"})
        EXPECT_TRUE(bez.contains(QString::fromUtf8(o))) << o << "\n" << bez.toStdString();
    // Answered Yes, the craftsmen's settings open on their depreciation page, at its account;
    // closed without one, the depreciation stays 0,00.
    framework::FormRegistry& program = framework::FormRegistry::instance();
    if (!program.hasForm("TfrmObrtniciPostavke"))
        crafts::registriraj(program);
    seam.answer(QMessageBox::Yes, "Nije definiran konto amortizacije.");
    QString stranica;
    bool naPolju = false;
    seam.onShownDialog([&](QDialog& d) {
        auto* p = qobject_cast<ledger::TfrmFinancijskoPostavke*>(&d);
        ASSERT_TRUE(p);
        stranica = p->pcPostavke->tabText(p->pcPostavke->currentIndex());
        QWidget* polje = p->findChild<QWidget*>("KontoAmortizacijeID");
        QWidget* fokus = p->focusWidget();
        naPolju = polje && fokus && (fokus == polje || polje->isAncestorOf(fokus));
        d.reject();
    });
    const QString odbijeno = pregled();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(stranica, "Amortizacija");
    EXPECT_TRUE(naPolju);
    EXPECT_TRUE(odbijeno.contains("4. Amortizacija|0,00")) << odbijeno.toStdString();

    postavkeObrtnika({{"KontoAmortizacijeID", okonto("4000")}});
    const QString sa = pregled();
    for (const char* o : {"3. Izdaci u naravi|20,00", "4. Amortizacija|30,00", "Ukupni izdaci:|95,00"})
        EXPECT_TRUE(sa.contains(QString::fromUtf8(o))) << o << "\n" << sa.toStdString();
}

// The overview of the invoice books over March: an outgoing invoice of 250,00 (200,00 + 50,00)
// half paid by a receipt of the book of receipts and expenses: its book's line 250,00 | 125,00 |
// VAT 25 % 25,00 | receipt 100,00; no cash sales; no incoming book paid.
TEST_F(IzvjestajiObrtnika, TheOverviewOfTheInvoiceBooksTakesWhatWasPaid) {
    crafts::KnjigeObrtnika ira(knjigovodja(), *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaIzlaznihRacuna"),
                               obrt.ro);
    const auto c = [](const char* s) { return *rtl::Currency::parse(QString::fromLatin1(s)); };
    crafts::UnosRacuna r;
    r.KnjigaID = knjiga("Knjiga izlaznih računa");
    r.DatumKnjizenja = r.DatumDokumenta = QDate(2026, 3, 4);
    r.DatumValute = QDate(2026, 3, 19);
    r.PoslovniPartnerID = obrt.kupac;
    r.BrojRacuna = "7-1-1";
    r.Iznosi = {{"UkupanIznos", c("250")}, {"Osnovica25", c("200")}, {"Porez25", c("50")}};
    const QString redak = ira.SpremiRacun(r);
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    crafts::UnosPrimitka u;
    u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
    u.DokumentID = odokument("Bankovni izvod");
    u.KontoID = okonto("1200");
    u.PoslovniPartnerID = obrt.kupac;
    u.Opis = "Uplata 7-1-1";
    u.Datum = QDate(2026, 3, 18);
    u.Red.KnjigaID = u.KnjigaID;
    u.Red.PrimitakZiro = c("125");
    u.Red.PrimitakPDV = c("25");
    u.Potrazuje = c("125");
    u.RacunID = skalar(vlasnik(), "SELECT StavkaID FROM ObrtniciIRA WHERE ID = " + kljuc(redak));
    kpi.SpremiPrimitak(u);

    const QStringList p = redovi(ispis("TfrmObrtniciIspisPregledKnjigaIRAIURA", {2026, 3, 1}, {2026, 3, 31}));
    const QStringList ocekivano = {
        "Knjiga|Ukupan iznos|Iznos plaćenog|PDV 5%|PDV 13%|PDV 25%|Ukupni primitak",
        "Knjiga izlaznih gotovinskih računa|0,00|0,00|0,00|0,00|0,00|0,00",
        "Knjiga izlaznih računa|250,00|125,00|0,00|0,00|25,00|100,00",
        "Ukupno:|250,00|125,00|0,00|0,00|25,00|100,00",
        "Ukupno PDV:|25,00|",
        "",
        "Ukupno:|0,00|0,00|0,00|0,00|0,00|0,00",
        "Ukupno PDV:|0,00|",
        ""};
    EXPECT_EQ(p, ocekivano) << p.join("\n").toStdString();
}

// The plan of the quarter against the postings: 4000 planned at 220,02, posted 110,01 on the
// debit side (50,00 %); 7500 planned at 2.000,00, posted 1.000,00 on the credit side (50,00 %); an
// account planned at 0 and one posted without a plan left out. The plan is written by the owner
// (the craftsmen have no screen that writes plans).
TEST_F(IzvjestajiObrtnika, ThePlanAgainstThePostingsGivesTheShareRealised) {
    const QString plan =
        skalar(vlasnik(), "INSERT INTO ObrtniciPlanZaglavlja (RadnaOrganizacijaID, Godina, Proracun, "
                          "Opis) VALUES (" +
                              kljuc(obrt.ro) + ", '2026', 1, 'Plan 2026') RETURNING ID");
    for (const auto& [konto, iznos] :
         {std::pair{"4000", "220.02"}, std::pair{"7500", "2000"}, std::pair{"1000", "0"}})
        vlasnik().Execute("INSERT INTO ObrtniciPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" +
                          kljuc(plan) + ", " + kljuc(okonto(konto)) + ", " + iznos + ")");
    auto* f = otvori<ledger::neprofitno::TfrmNeprofitnoIspisFinancijskiPlan>("TfrmObrtniciIspisPlan");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Financijski plan");
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 3, 31));
    seam.answer(QMessageBox::Ok, "Niste odabrali proračun.");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    f->leProracun->setCurrentIndex(f->leProracun->findText("2026: 1"));
    f->btnPrikazi->click();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QStringList r = redovi(framework::izvjestaj::fromCp1250(d.readAll()));
    const QString s = r.join("\n");
    EXPECT_TRUE(s.contains("|4000|Troškovi materijala i robe|110,01|0,00|110,01|0,00|220,02|50,00"))
        << s.toStdString();
    EXPECT_TRUE(s.contains("|7500|Prihodi od prodaje|0,00|1.000,00|0,00|1.000,00|2.000,00|50,00"))
        << s.toStdString();
    EXPECT_FALSE(s.contains("|1000|")) << s.toStdString();
    EXPECT_FALSE(s.contains("|2400|")) << s.toStdString();
}

// The list of the bank statements of the posting year: a receipt of 125,00 in the book of receipts
// and expenses (its giro receipt 125,00) and the fixture's statement, not in the book:
//   1 (20.3.): 1000 D 500,00 and 1200 P 500,00, neither in the book     -> running balance 0,00
//   2 (22.3.): the receipt's item 7510 P 125,00, in the book (KPI receipt 125,00)
//                                                                       -> running balance 125,00
//   totals: 500,00 / 625,00, KPI 0,00 / 125,00; debit less credit -125,00
TEST_F(IzvjestajiObrtnika, TheVoucherListShowsTheBookOfEachItem) {
    crafts::KnjigeObrtnika kpi(knjigovodja(),
                               *crafts::NadjiOpisKnjige("TfrmObrtniciKnjigaPrimitakaIIzdataka"), obrt.ro);
    crafts::UnosPrimitka u;
    u.KnjigaID = knjiga("Knjiga primitaka i izdataka");
    u.DokumentID = odokument("Bankovni izvod");
    u.KontoID = okonto("7510");
    u.Opis = "Prodaja";
    u.Datum = QDate(2026, 3, 22);
    u.Red.KnjigaID = u.KnjigaID;
    u.Red.PrimitakZiro = *rtl::Currency::parse("125");
    kpi.SpremiPrimitak(u);

    auto* f =
        otvori<crafts::izvjestaji::TfrmObrtniciIspisListaTemeljnica>("TfrmObrtniciIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->leDokument->setCurrentIndex(f->leDokument->findText("Bankovni izvod"));
    EXPECT_EQ(f->edtOdBroja->text(), "1");
    EXPECT_EQ(f->edtDoBroja->text(), "2");
    f->btnPrikazi->click();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    const QStringList r = redovi(html);
    const QString s = r.join("\n");
    for (const char* o :
         {"1000|Žiro račun||Stavka|500,00|0,00|Ovaj bankovni izvod nije u knjizi KPI.",
          "|500,00|500,00|0,00|0,00|0,00|0,00", "|0,00|0,00|", "|0,00|",
          "7510|Prihodi od prodaje za gotovinu||Prodaja|0,00|125,00|0,00|125,00|0,00|0,00",
          "|0,00|125,00|0,00|125,00|0,00|0,00", "|0,00|125,00|", "|125,00|", "|-125,00||0,00|125,00|"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(o))) << o << "\n" << s.toStdString();
    EXPECT_TRUE(r.contains("|500,00|625,00|0,00|125,00|0,00|0,00")) << s.toStdString();
    EXPECT_TRUE(html.contains("<b>Od broja:</b>"));
    EXPECT_FALSE(html.contains("<b>Valuta:</b>"));
}

// The voucher list's partner column of an item on an account kept by partner and cost centre:
// the partner's name followed by the centre's.
TEST_F(IzvjestajiObrtnika, TheVoucherListNamesThePartnerAndTheCostCentre) {
    vlasnik().Execute("UPDATE ObrtniciKontniPlan SET VrstaKontaID = (SELECT ID FROM VrsteKonta WHERE Naziv = "
                      "'Analitički s mjestom troška') WHERE Konto = '2200'");
    const QString mjesto =
        skalar(vlasnik(), "INSERT INTO MjestaTroska (Oznaka, Naziv, RadnaOrganizacijaID) VALUES "
                          "('R', 'Radionica', " +
                              kljuc(obrt.ro) + ") RETURNING ID");
    proknjizi("Temeljnica ulaza", {2026, 3, 27},
              {{"4000", {}, "20", "0"}, {"2200", obrt.dobavljac, "0", "20", mjesto}});
    const QString pilana =
        skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.dobavljac));
    auto* f =
        otvori<crafts::izvjestaji::TfrmObrtniciIspisListaTemeljnica>("TfrmObrtniciIspisListaTemeljnica");
    ASSERT_TRUE(f);
    f->leDokument->setCurrentIndex(f->leDokument->findText("Temeljnica ulaza"));
    f->btnPrikazi->click();
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QStringList r = redovi(framework::izvjestaj::fromCp1250(d.readAll()));
    EXPECT_TRUE(r.contains("2200|Dobavljači u zemlji|" + pilana +
                           "Radionica|Stavka|0,00|20,00|Ovaj bankovni izvod nije u knjizi KPI."))
        << r.join("\n").toStdString();
}

} // namespace
