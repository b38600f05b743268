// The chart of accounts as the bookkeeper keeps it on its screen, a new installation's
// ledger data, the rules of an account's statutory marks, and the posting rules the database
// keeps for every writer of items.
#include "KorisnikKnjigovodstva.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/Modul.h"
#include "ledger/PravilaKonta.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/TfrmFinancijskoKontniPlanKontoIspravka.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

class KontniPlan : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        seam.allowUnscriptedNotices(true);
        testsupport::postaviRazdobljeKnjizenja(korisnik());
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    std::unique_ptr<ledger::TfrmFinancijskoKontniPlan> otvoriKontniPlan() {
        auto f = std::make_unique<ledger::TfrmFinancijskoKontniPlan>(nullptr, "Financijsko knjigovodstvo");
        f->RunCreate();
        f->show();
        return f;
    }
    int brojKonta(const QString& broj) {
        return vlasnik()
            .ExecuteScalar("SELECT count(*) FROM KontniPlan WHERE Konto = '" + broj + "'")
            .toInt();
    }
    testsupport::ScriptedDialogs seam;
};

} // namespace

// The first login fills the ledger's code lists: the entrepreneurs' chart with kinds, sides
// and VAT-book descriptions, the document kinds with their descriptions and sides, and the
// voucher statuses, so a new entity posts on day one.
TEST_F(KontniPlan, ANewDatabaseHasTheChartTheDocumentKindsAndTheStatuses) {
    korisnik();
    const struct {
        const char* konto;
        const char* naziv;
        const char* vrsta;
        const char* tip;
        const char* opis;
        const char* nijeOsnovni;
        const char* knjiga;
    } konta[] = {
        {"1000", "Transakcijski račun", "Sintetički", "Dugovni", "", "0", ""},
        {"1020", "Blagajna", "Sintetički", "Dugovni", "", "0", ""},
        {"1200", "Kupci u zemlji", "Analitički", "Dugovni", "IRA", "0", ""},
        {"1400", "Pretporez 25%", "Sintetički", "Dugovni", "PDV", "0", "Knjiga ulaznih računa"},
        {"1404", "Pretporez pri uvozu", "Sintetički", "Dugovni", "PDV", "0", "Knjiga ulaznih računa - uvoz"},
        {"1406", "Pretporez pri uvozu (nije plaćeno)", "Sintetički", "Dugovni", "PDV", "0",
         "Knjiga ulaznih računa - neplaćeni uvoz"},
        {"2200", "Dobavljači u zemlji", "Analitički", "Potražni", "URA", "0", ""},
        {"2211", "Dobavljači u inozemstvu - neplaćeni uvozni računi", "Analitički", "Potražni", "URA", "0",
         "Knjiga ulaznih računa - neplaćeni uvoz"},
        {"2400", "Obveza za PDV 25%", "Sintetički", "Potražni", "PDV", "0", "Knjiga izlaznih računa"},
        {"2500", "Dugoročne obveze za zajmove", "Sintetički", "Potražni", "", "0", ""},
        {"4100", "Telefon, internet i poštanske usluge", "Sintetički", "Dugovni", "", "0", ""},
        {"7600", "Prihodi od prodaje robe u zemlji", "Sintetički", "Potražni", "BLA", "0", ""},
        {"9410", "Preneseni gubitak", "Sintetički", "Dugovni", "", "0", ""},
        {"951", "Gubitak poslovne godine", "Sintetički", "Dugovni", "", "1", ""},
        {"9510", "Gubitak poslovne godine", "Sintetički", "Dugovni", "", "0", ""},
        {"120", "Kupci u zemlji", "Sintetički", "Dugovni", "", "1", ""},
        {"4", "Troškovi prema prirodnim vrstama", "Sintetički", "Dugovni", "", "1", ""}};
    for (const auto& k : konta) {
        ado::TADOQuery q;
        q.SetConnection(&korisnik());
        q.SQL.SetText("SELECT kp.Naziv, v.Naziv AS Vrsta, t.Naziv AS Tip, COALESCE(o.Naziv, '') AS Opis, "
                      "kp.NijeOsnovniKonto::int AS NijeOsnovniKonto, COALESCE(pk.Naziv, '') AS Knjiga FROM "
                      "KontniPlan kp "
                      "LEFT JOIN VrsteKonta v ON v.ID = kp.VrstaKontaID LEFT JOIN TipoviKonta t ON t.ID = "
                      "kp.TipKontaID "
                      "LEFT JOIN OpisiKonta o ON o.ID = kp.OpisKontaID LEFT JOIN PorezneKnjige pk ON pk.ID = "
                      "kp.KnjigaID "
                      "WHERE kp.Konto = :K");
        q.Parameters.ParamByName("K").SetValue(QString::fromLatin1(k.konto));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << k.konto;
        EXPECT_EQ(q.FieldByName("Naziv").AsString(), QString::fromUtf8(k.naziv)) << k.konto;
        EXPECT_EQ(q.FieldByName("Vrsta").AsString(), QString::fromUtf8(k.vrsta)) << k.konto;
        EXPECT_EQ(q.FieldByName("Tip").AsString(), QString::fromUtf8(k.tip)) << k.konto;
        EXPECT_EQ(q.FieldByName("Opis").AsString(), QString::fromUtf8(k.opis)) << k.konto;
        EXPECT_EQ(QString::number(q.FieldByName("NijeOsnovniKonto").AsInteger()), k.nijeOsnovni) << k.konto;
        EXPECT_EQ(q.FieldByName("Knjiga").AsString(), QString::fromUtf8(k.knjiga)) << k.konto;
    }
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT string_agg(o.Naziv::text, ',' ORDER BY o.Naziv) FROM "
               "FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
               "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('PST','URA','IRA','BLA','GLB','BI','TEM')"),
        "BI,BLA,BLA,GLB,IRA,PST,TEM,URA,URA,URA"); // the cash desk and the daily turnover both "BLA", the
                                                   // received, the paid R2 and the paid import invoices
                                                   // all "URA"
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT t.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN TipoviDokumenataKnjizenja t "
                     "ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Ulazni računi'"),
              QString::fromUtf8("Dugovni"));
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(Oznaka::text, '' ORDER BY Oznaka) FROM FinancijskoStatusi"),
        "AEKRSZ");
}

// A new user's settings row, whether made with the user or on the first opening of the
// settings, is ready for posting: this year and its periods, the document kinds by their
// descriptions (the kind of received invoices "Ulazni računi", not the paid R2 invoices' kind of
// the same description), the main books of received and issued invoices, the closing rules of
// classes 7 and 4 on the shipped chart, the automatic posting of paid R2 invoices on. The year
// typed moves the posting period only, the spinner moves both periods.
TEST_F(KontniPlan, SettingsMakeTheUsersRowAndFollowTheYear) {
    ado::TADOConnection& c = korisnik();
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE name = session_user");
    const QString ova = QString::number(QDate::currentDate().year());
    const QString ocekivano =
        ova + " 01.01." + ova + "-31.12." + ova +
        " Temeljnica/Bankovni izvod/Ulazni računi/Izlazni računi/Glavna blagajna/Dnevni "
        "prometi/Temeljnica/Početno stanje Knjiga ulaznih računa/Knjiga izlaznih računa";
    const auto postavke = [&] {
        return skalar(
            c,
            "SELECT p.KnjizenjeGodina || ' ' || to_char(p.KnjizenjeOdDatuma, 'DD.MM.YYYY') || '-' || "
            "to_char(p.PrikazDoDatuma, 'DD.MM.YYYY') || ' ' || concat_ws('/', d1.Naziv, d2.Naziv, d3.Naziv, "
            "d4.Naziv, d5.Naziv, d6.Naziv, d7.Naziv, d8.Naziv) || ' ' || concat_ws('/', ku.Naziv, ki.Naziv) "
            "FROM FinancijskoPostavke p "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d1 ON d1.ID = p.DefDokumentID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d2 ON d2.ID = p.DefDokBankovniIzvodiID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d3 ON d3.ID = p.DefDokUlazniRacuniID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d4 ON d4.ID = p.DefDokIzlazniRacuniID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d5 ON d5.ID = p.DefDokBlagajnaID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d6 ON d6.ID = p.DefDokDnevniPrometiID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d7 ON d7.ID = p.DefDokTemeljniceID "
            "LEFT JOIN FinancijskoDokumentiKnjizenja d8 ON d8.ID = p.DefDokPocetnoStanjeID "
            "LEFT JOIN PorezneKnjige ku ON ku.ID = p.DefKnjigaURAID "
            "LEFT JOIN PorezneKnjige ki ON ki.ID = p.DefKnjigaIRAID WHERE p.UserID = " +
                uid);
    };
    // The row as the user administration makes it with a new user (its key and user only).
    vlasnik().Execute("DELETE FROM FinancijskoPostavke WHERE UserID = " + uid);
    vlasnik().Execute("INSERT INTO FinancijskoPostavke (ID, UserID) VALUES (gen_random_uuid(), " + uid + ")");
    EXPECT_EQ(postavke().toStdString(), ocekivano.toStdString());
    // Class 7 by a general voucher onto 7900, class 4 through 4900 into 7000.
    EXPECT_EQ(skalar(c, "SELECT concat_ws('/', d7.Naziv, k7.Konto, d4.Naziv, r4.Konto, t4.Konto) FROM "
                        "FinancijskoPostavke p LEFT JOIN FinancijskoDokumentiKnjizenja d7 ON d7.ID = "
                        "p.Zatvaranje7DokumentID LEFT JOIN KontniPlan k7 ON k7.ID = "
                        "p.Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID LEFT JOIN "
                        "FinancijskoDokumentiKnjizenja d4 ON d4.ID = p.Zatvaranje4DokumentID LEFT JOIN "
                        "KontniPlan r4 ON r4.ID = p.Zatvaranje4RasporedTroskovaKlasa4KontoID LEFT JOIN "
                        "KontniPlan t4 ON t4.ID = p.Zatvaranje4TroskoviKlasa7KontoID WHERE p.UserID = " +
                            uid)
                  .toStdString(),
              "Temeljnica/7900/Temeljnica/4900/7000");
    EXPECT_EQ(skalar(c, "SELECT AutomatskoKnjizenjeR2Racuna FROM FinancijskoPostavke WHERE UserID = " + uid),
              "1");
    vlasnik().Execute("DELETE FROM FinancijskoPostavke WHERE UserID = " + uid);
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid), "1");
        f.reject();
    }
    EXPECT_EQ(postavke().toStdString(), ocekivano.toStdString());
    ledger::TfrmFinancijskoPostavke f(nullptr, c);
    auto* godina = f.findChild<QLineEdit*>("KnjizenjeGodina");
    ASSERT_TRUE(godina);
    f.updGodina->setValue(2024);
    godina->setText("2025");
    f.edtGodinaChange();
    EXPECT_EQ(f.updGodina->value(), 2025);
    f.btnPotvrdiClick();
    EXPECT_EQ(
        skalar(c, "SELECT KnjizenjeGodina || ' ' || to_char(KnjizenjeOdDatuma, 'DD.MM.YYYY') || '-' || "
                  "to_char(KnjizenjeDoDatuma, 'DD.MM.YYYY') || ' ' || to_char(PrikazOdDatuma, 'YYYY') FROM "
                  "FinancijskoPostavke WHERE UserID = " +
                      uid),
        "2025 01.01.2025-31.12.2025 2024");
    f.updGodina->setValue(2100);
    EXPECT_EQ(godina->text(), "2025");
}

// A credit limit typed wrongly on the settings' page "Krediti" is refused by the field's
// title, and nothing of the row is written; a right one is saved.
TEST_F(KontniPlan, TheCreditLimitsAreRefusedByTheirTitles) {
    ado::TADOConnection& c = korisnik();
    // A period the form's date boxes hold, which a save then leaves as it is.
    testsupport::postaviRazdobljeKnjizenja(c, "2026-01-01", "2026-12-31");
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE name = session_user");
    const auto limiti = [&] {
        return skalar(c,
                      "SELECT concat_ws('|', KreditiMaksimalniBrojRata, KreditiMinimalniIznosMjesecneRate, "
                      "KnjizenjeGodina) FROM FinancijskoPostavke WHERE UserID = " +
                          uid);
    };
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        f.findChild<QLineEdit*>("KreditiMaksimalniBrojRata")->setText("12");
        f.findChild<QLineEdit*>("KreditiMinimalniIznosMjesecneRate")->setText("150,00");
        f.btnPotvrdiClick();
    }
    const QString prije = limiti();
    EXPECT_TRUE(prije.startsWith("12|150.0000|")) << prije.toStdString();
    const struct {
        const char* broj;
        const char* iznos;
        const char* poruka;
    } slucajevi[] = {
        {"dvanaest", "150,00", "Polje \"Krediti - Maksimalni broj rata\" mora biti cijeli broj."},
        {"12,5", "150,00", "Polje \"Krediti - Maksimalni broj rata\" mora biti cijeli broj."},
        {"12", "sto", "Polje \"Krediti - Minimalni iznos mjesečne rate\" mora biti broj."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.broj + std::string(" / ") + s.iznos);
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        f.show();
        f.findChild<QLineEdit*>("KreditiMaksimalniBrojRata")->setText(QString::fromUtf8(s.broj));
        f.findChild<QLineEdit*>("KreditiMinimalniIznosMjesecneRate")->setText(QString::fromUtf8(s.iznos));
        f.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2031");
        seam.answer(QMessageBox::Ok);
        QPushButton* potvrdi = nullptr;
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->text() == "&Potvrdi")
                potvrdi = b;
        ASSERT_TRUE(potvrdi);
        potvrdi->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(seam.lastText().toStdString(), s.poruka);
        EXPECT_EQ(limiti(), prije);
        EXPECT_TRUE(f.isVisible());
    }
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        f.findChild<QLineEdit*>("KreditiMaksimalniBrojRata")->setText("24");
        f.findChild<QLineEdit*>("KreditiMinimalniIznosMjesecneRate")->setText("75.5");
        f.btnPotvrdiClick();
    }
    EXPECT_TRUE(limiti().startsWith("24|75.5000|")) << limiti().toStdString();
}

// The bookkeeper, who may not change his posting period, saves a change of his closing rules
// while the period is one the date boxes cannot show (from 1 January 1900, the box's empty
// value, to 2099): the period stays as it is and the rule is written. Changing the period itself
// is still refused by the database, and the rule stays as saved.
TEST_F(KontniPlan, SavingTheClosingRulesLeavesAnUnchangedPeriodAlone) {
    ado::TADOConnection& c = korisnik();
    testsupport::postaviRazdobljeKnjizenja(c);
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE name = session_user");
    const auto stanje = [&] {
        return skalar(c, "SELECT to_char(p.KnjizenjeOdDatuma, 'DD.MM.YYYY') || '-' || "
                         "to_char(p.KnjizenjeDoDatuma, 'DD.MM.YYYY') || ' ' || coalesce(k.Konto, '-') FROM "
                         "FinancijskoPostavke p LEFT JOIN KontniPlan k ON k.ID = "
                         "p.Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID WHERE p.UserID = " +
                             uid);
    };
    const auto odaberi = [](ledger::TfrmFinancijskoPostavke& f, const QString& broj) {
        auto* k = f.findChild<QComboBox*>("Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID");
        EXPECT_TRUE(k);
        const int i = k ? k->findData(QUuid(konto(broj)).toString(QUuid::WithoutBraces)) : -1;
        EXPECT_GE(i, 0) << broj.toStdString();
        if (i >= 0)
            k->setCurrentIndex(i);
    };
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        odaberi(f, "7000");
        EXPECT_NO_THROW(f.btnPotvrdiClick());
    }
    EXPECT_EQ(stanje(), "01.01.1900-31.12.2099 7000");
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        odaberi(f, "7900");
        f.findChild<QDateEdit*>("KnjizenjeOdDatuma")->setDate(QDate(2025, 1, 1));
        QString greska;
        try {
            f.btnPotvrdiClick();
        } catch (const std::exception& e) {
            greska = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(greska.contains(
            QString::fromUtf8("Period knjiženja može mijenjati samo korisnik s pravom ažuriranja postavki.")))
            << greska.toStdString();
    }
    EXPECT_EQ(stanje(), "01.01.1900-31.12.2099 7000");
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        odaberi(f, "7900");
        EXPECT_NO_THROW(f.btnPotvrdiClick());
    }
    EXPECT_EQ(stanje(), "01.01.1900-31.12.2099 7900");
}

// On the chart screen the bookkeeper adds an account and renames it; a number that the chart
// has already, a statutory mark out of its range and the deletion of an account that items
// use are refused with their messages, and nothing of them reaches the database; an account
// without items is deleted.
TEST_F(KontniPlan, TheChartScreenAddsChangesAndRefuses) {
    auto f = otvoriKontniPlan();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    EXPECT_TRUE(f->qMain->Locate("Konto", "1200", {}));
    const auto novi = [&](const QString& broj, const QString& naziv) {
        f->dbnCommand->Button(framework::nbInsert)->click();
        f->qMain->FieldByName("Konto").SetAsString(broj);
        f->qMain->FieldByName("Naziv").SetAsString(naziv);
    };
    novi("1209", "Kupci - sporni");
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(brojKonta("1209"), 1);
    f->dbnCommand->Button(framework::nbEdit)->click();
    f->qMain->FieldByName("Naziv").SetAsString("Kupci - sporna potraživanja");
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(skalar(vlasnik(), "SELECT Naziv FROM KontniPlan WHERE Konto = '1209'"),
              QString::fromUtf8("Kupci - sporna potraživanja"));

    const struct {
        const char* konto;
        const char* stupac;
        const char* vrijednost;
        const char* poruka;
    } odbijeni[] = {
        {"1200", nullptr, nullptr, "Konto 1200 već postoji u kontnom planu (Kupci u zemlji)."},
        {"1201", "AopOznakaTromjesecna", "46", "Neispravna Tromjesečna AOP oznaka (može biti 01 do 45)."},
        {"1202", "PDVPozicija_v201401", "109", "Nova pozicija za 109, 110, 111 je 108."},
    };
    for (const auto& o : odbijeni) {
        seam.clear();
        novi(o.konto, "Odbijeni konto");
        if (o.stupac) {
            f->qMain->FieldByName(o.stupac).SetAsString(o.vrijednost);
            f->qMain->FieldByName("KontoSaldo").SetAsString("1");
            f->qMain->FieldByName("KontoDugovni").SetAsString("1");
        }
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsInsert) << o.konto;
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(o.poruka))) << seam.lastText().toStdString();
        f->dbnPC->Button(framework::nbCancel)->click();
        EXPECT_EQ(
            vlasnik().ExecuteScalar("SELECT count(*) FROM KontniPlan WHERE Naziv = 'Odbijeni konto'").toInt(),
            0)
            << o.konto;
    }
    EXPECT_EQ(brojKonta("1200"), 1);

    // 1200 has an item: its deletion is refused; 1209 has none and goes.
    ASSERT_EQ(unesiTemeljnicu(QDate(2025, 3, 1), "Stavka 1",
                              {{"1200", "10", "0", subjekt().partner}, {"1000", "0", "10"}})
                  .stavke.size(),
              2);
    seam.clear();
    ASSERT_TRUE(f->qMain->Locate("Konto", "1200", {}));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    f->dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Konto ima stavke knjiženja i ne može se obrisati.")))
        << seam.lastText().toStdString();
    EXPECT_EQ(brojKonta("1200"), 1);
    seam.clear();
    ASSERT_TRUE(f->qMain->Locate("Konto", "1209", {}));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite obrisati zapis?"));
    f->dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_EQ(brojKonta("1209"), 0) << seam.lastText().toStdString();
}

// The overview page: an account's debit and credit of the entity in the user's posting year
// with their balance on the larger side; "Prikaz samo prometnih konta" keeps only the accounts
// with turnover.
TEST_F(KontniPlan, TheOverviewShowsTheYearsTurnoverAndItsBalance) {
    ado::TADOConnection& c = korisnik();
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE name = session_user");
    c.Execute("INSERT INTO FinancijskoPostavke (UserID) SELECT " + uid +
              " WHERE NOT EXISTS (SELECT 1 FROM FinancijskoPostavke WHERE UserID = " + uid + ")");
    c.Execute("UPDATE FinancijskoPostavke SET KnjizenjeGodina = 2024 WHERE UserID = " + uid);
    // The cash desk's receipts and payment, balanced on a revenue account (not the bank's 1000).
    unesiTemeljnicu(QDate(2024, 11, 30), "Blagajna",
                    {{"1020", "50", "0"}, {"1020", "0", "20"}, {"7510", "0", "30"}});
    unesiTemeljnicu(QDate(2023, 11, 30), "Blagajna",
                    {{"1020", "500", "0"}, {"7510", "0", "500"}}); // another year
    auto f = otvoriKontniPlan();
    f->RadnaOrganizacijaID = subjekt().ro;
    f->pcUnos->setCurrentIndex(f->pcUnos->count() - 2);
    ASSERT_TRUE(f->qPregled->Active()) << seam.lastText().toStdString();
    ASSERT_TRUE(f->qPregled->Locate("Konto", "1020", {}));
    EXPECT_EQ(f->qPregled->FieldByName("Dugovni").AsString() + " " +
                  f->qPregled->FieldByName("Potrazni").AsString() + " " +
                  f->qPregled->FieldByName("DugovniSaldo").AsString() + " " +
                  f->qPregled->FieldByName("PotrazniSaldo").AsString(),
              "50 20 30 0");
    const int svih = f->qPregled->RecordCount();
    f->cbPrometna->click();
    EXPECT_LT(f->qPregled->RecordCount(), svih);
    EXPECT_TRUE(f->qPregled->Locate("Konto", "1020", {}));
    EXPECT_FALSE(f->qPregled->Locate("Konto", "1000", {}));
    f->cbPrometna->click();
    EXPECT_EQ(f->qPregled->RecordCount(), svih);
}

// The ribbon's actions of the ledger's screens, as the bookkeeper clicks them: refused without
// the module's "Pristup" right, with it each opens its screen as an MDI child captioned with the
// module that opens it (the chart also from the interest and cash-desk tabs).
TEST_F(KontniPlan, TheRibbonActionsOpenTheLedgerScreens) {
    korisnik();
    struct Host : framework::IRibbonHost {
        QSet<QString> prava;
        QMdiArea mdi;
        QWidget* ownerWidget() override { return &mdi; }
        bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool) override {
            return prava.contains(modul + "/" + operacija);
        }
        bool posebnoPravo(const QString&) override { return false; }
        bool jeVlasnikBaze() override { return false; }
        bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&,
                                  bool) override {
            return false;
        }
        void OtvoriMDIFormu(QWidget* forma) override { mdi.addSubWindow(forma)->show(); }
        void ZatvoriOtvoreneForme(const QString&, bool) override {}
    } host;
    framework::FormRegistry registar;
    ledger::registriraj(registar);
    shell::vrpca::Ribbon traka(host, &registar);
    EXPECT_FALSE(traka.izvrsi("actFinancijskoKontniPlan") && !host.mdi.subWindowList().isEmpty());
    EXPECT_TRUE(host.mdi.subWindowList().isEmpty());
    host.prava = {"Financijsko knjigovodstvo/Pristup", "Kamate/Pristup", "Glavna blagajna/Pristup"};
    const struct {
        const char* akcija;
        const char* naslov;
    } akcije[] = {
        {"actFinancijskoKontniPlan", "Financijsko knjigovodstvo - Kontni plan (financijsko knjigovodstvo)"},
        {"actKamateKontniPlan", "Kamate - Kontni plan (financijsko knjigovodstvo)"},
        {"actBlagajnaKontniPlan", "Glavna blagajna - Kontni plan (financijsko knjigovodstvo)"},
        {"actFinancijskoDokumentiKnjizenja", "Financijsko knjigovodstvo - Dokumenti"},
        {"actFinancijskoMjestaTroska", "Financijsko knjigovodstvo - "},
        {"actFinancijskoPredlosci", "Financijsko knjigovodstvo - "},
    };
    for (const auto& a : akcije) {
        seam.clear();
        const qsizetype prije = host.mdi.subWindowList().size();
        EXPECT_TRUE(traka.omogucena(a.akcija)) << a.akcija;
        EXPECT_TRUE(traka.izvrsi(a.akcija)) << a.akcija << " " << seam.lastText().toStdString();
        ASSERT_EQ(host.mdi.subWindowList().size(), prije + 1)
            << a.akcija << " " << seam.lastText().toStdString();
        EXPECT_TRUE(
            host.mdi.subWindowList().last()->widget()->windowTitle().startsWith(QString::fromUtf8(a.naslov)))
            << a.akcija << ": " << host.mdi.subWindowList().last()->widget()->windowTitle().toStdString();
    }
}

// The statutory marks and VAT positions of an account, as the edge cases of the chart give
// them (messages as the screen shows them).
TEST(PravilaKontaPlana, StatutoryMarksAndPositionsAreCheckedInOrder) {
    const struct {
        QList<std::pair<const char*, const char*>> polja;
        const char* poruka; // empty: accepted
        const char* polje;
    } slucajevi[] = {
        {{{"PDVPozicija_v201401", " 101, 215 "}}, "", ""},
        {{{"PDVPozicija_v201401", "111"}},
         "Neispravno upisana PDV pozicija (v.2014.01)",
         "PDVPozicija_v201401"},
        {{{"PDVPozicija_v201401", "109"}},
         "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 109, 110, 111 je 108.",
         "PDVPozicija_v201401"},
        {{{"PDVPozicija_v201401", "109,201"}}, "", ""},
        {{{"PDVPozicija_v201401", "abc"}},
         "Neispravno upisana PDV pozicija (v.2014.01)",
         "PDVPozicija_v201401"},
        {{{"PDVPozicija_v201307", "215"}},
         "Neispravno upisana PDV pozicija (v.2013.07)",
         "PDVPozicija_v201307"},
        {{{"AopOznakaTromjesecna", "7"}, {"KontoSaldo", "1"}, {"KontoDugovni", "1"}},
         "Neispravno upisana tromjesečna AOP oznaka.",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaTromjesecna", "07"}, {"KontoDugovni", "1"}},
         "Neispravna Tromjesečna AOP oznaka (ne može biti redak za zbroj).",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaTromjesecna", "46"}, {"KontoDugovni", "1"}},
         "Neispravna Tromjesečna AOP oznaka (može biti 01 do 45).",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaGfiPodBil", "21"}, {"KontoDugovni", "1"}},
         "Neispravno upisana AOP oznaka GFI-POD-BIL (mora imati 3 znamenke, npr. 021).",
         "AopOznakaGfiPodBil"},
        {{{"AopOznakaGfiPodBil", "002"}, {"KontoDugovni", "1"}},
         "Neispravna AOP oznaka GFI-POD-BIL (ne može biti redak za zbroj).",
         "AopOznakaGfiPodBil"},
        {{{"AopOznakaGfiPodBil", "125"}, {"KontoDugovni", "1"}},
         "Neispravna AOP oznaka GFI-POD-BIL (može biti 001 do 124).",
         "AopOznakaGfiPodBil"},
        {{{"AopOznakaGfiPodDop", "278"}, {"KontoPotrazni", "1"}},
         "Neispravna AOP oznaka GFI-POD-DOP (ne može biti redak za zbroj).",
         "AopOznakaGfiPodDop"},
        {{{"AopOznakaGfiPodDop", "290"}, {"KontoPotrazni", "1"}},
         "Neispravna AOP oznaka GFI-POD-DOP (može biti 218 do 287).",
         "AopOznakaGfiPodDop"},
        {{{"AopOznakaGfiPodDop", "200"}, {"KontoPotrazni", "1"}},
         "Neispravna AOP oznaka GFI-POD-DOP (može biti 218 do 287).",
         "AopOznakaGfiPodDop"},
        {{{"AopOznakaGfiPodRdg", "140"}},
         "Za svaku AOP oznaku morate definirati Način obračuna.",
         "KontoSaldo"},
        {{{"KontoSaldo", "1"}}, "U načinu obračuna ne može biti označen samo Saldo.", "KontoSaldo"},
        {{{"KontoDugovni", "1"}, {"KontoPotrazni", "1"}},
         "U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni.",
         "KontoDugovni"},
        {{{"KontoDugovni", "1"}, {"KontoSaldo", "1"}, {"AopOznakaGfiPodRdg", "140"}}, "", ""},
        {{{"ID", "{A}"}, {"KontoIspravkaID", "{A}"}},
         "Konto ispravka mora biti različit od tekućeg konta.",
         "KontoIspravkaID"},
    };
    for (const auto& s : slucajevi) {
        ledger::RedakKonta r;
        for (const auto& [k, v] : s.polja)
            r[k] = QString::fromUtf8(v);
        const ledger::OdbijanjeKonta o = ledger::ProvjeriKonto(r);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka)) << s.polja.first().second;
        EXPECT_EQ(o.polje, QString::fromUtf8(s.polje)) << s.polja.first().second;
    }
    ledger::RedakKonta r{{"PDVPozicija_v201401", " 101, 215 "}};
    ledger::ProvjeriKonto(r);
    EXPECT_EQ(r.value("PDVPozicija_v201401"), "101, 215");
}

// What the database keeps for every writer of items: an analytic item is open by its amount,
// any other not at all; an account that is not posted to is refused; the voucher's year and
// summary follow its items, whatever a writer puts into them.
TEST_F(KontniPlan, TheDatabaseKeepsTheItemRulesAndTheVoucherSummary) {
    ado::TADOConnection& c = korisnik();
    const QString z = zaglavlje(c, "2025-09-30");
    const struct {
        const char* konto;
        const char* dugovni;
        const char* potrazni;
        const char* otvoreno; // "debit/credit", or the refusal
    } stavke[] = {{"1200", "50", "0", "50.0000/0.0000"},
                  {"1000", "50", "0", "0.0000/0.0000"},
                  {"2200", "0", "-30", "0.0000/-30.0000"},
                  {"12", "5", "0", "nije osnovni konto"}};
    int rb = 0;
    for (const auto& s : stavke) {
        try {
            const QString id = stavka(c, z, ++rb, s.konto, s.dugovni, s.potrazni);
            EXPECT_EQ(
                skalar(c,
                       "SELECT DugovniOtvoren::text || '/' || PotrazniOtvoren::text FROM FinancijskoStavke "
                       "WHERE ID = " +
                           kljuc(id)),
                s.otvoreno)
                << s.konto;
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(s.otvoreno)) << s.konto << ": " << e.what();
        }
    }
    c.Execute("UPDATE FinancijskoZaglavlja SET Dugovni = 999, Datum = '2026-01-02' WHERE ID = " + kljuc(z));
    EXPECT_EQ(
        skalar(c,
               "SELECT Godina || ' ' || Dugovni || ' ' || Potrazni || ' ' || Opis FROM FinancijskoZaglavlja "
               "WHERE ID = " +
                   kljuc(z)),
        "2026 100.0000 -30.0000 Stavka 1");
    c.Execute("DELETE FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z) + " AND RedniBroj = 1");
    EXPECT_EQ(skalar(c, "SELECT Dugovni || ' ' || Opis FROM FinancijskoZaglavlja WHERE ID = " + kljuc(z)),
              "50.0000 Stavka 2");
}

// Items written many at once with their open amounts given (as an automatic posting writes
// them): an account that is not posted to refuses the whole statement, nothing of it written;
// the good items of another statement are written with the open amounts they were given.
TEST_F(KontniPlan, AManyItemInsertWithAnAccountNotPostedToWritesNothing) {
    ado::TADOConnection& c = korisnik();
    const QString z = zaglavlje(c, "2025-10-31");
    auto unos = [&](const QString& drugiKonto) {
        c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni, "
                  "DugovniOtvoren, "
                  "PotrazniOtvoren) SELECT " +
                  kljuc(z) + ", v.rb, k.ID, v.d, v.p, v.d, 0 FROM (VALUES (1, '1200', 40.0, 0.0), (2, '" +
                  drugiKonto + "', 0.0, 40.0)) v(rb, konto, d, p) JOIN KontniPlan k ON k.Konto = v.konto");
    };
    try {
        unos("12");
        ADD_FAILURE() << "an item on an account not posted to was written";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Konto 12 nije osnovni konto")) << e.what();
    }
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z)), "0");
    unos("1000");
    EXPECT_EQ(
        skalar(c,
               "SELECT string_agg(DugovniOtvoren::numeric(19, 2) || '/' || PotrazniOtvoren::numeric(19, 2), "
               "',' ORDER BY RedniBroj) || ' ' || (SELECT Dugovni::numeric(19, 2) || '/' || "
               "Potrazni::numeric(19, 2) FROM FinancijskoZaglavlja WHERE ID = " +
                   kljuc(z) + ") FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z)),
        "40.00/0.00,0.00/0.00 40.00/40.00");
}

// "Konto ispravka:" on the card and in the overview's dialog: the account itself is refused as
// its own correction account and nothing is written; a chosen account is saved in the
// account's correction row; a row without a correction account is written only by the dialog.
TEST_F(KontniPlan, TheCorrectionAccountIsKeptWithTheAccount) {
    auto f = otvoriKontniPlan();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    ASSERT_TRUE(f->edtKontoIspravkaID);
    const QString id1200 = skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '1200'");
    const QString id1000 = skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '1000'");
    const auto redak = [&](const QString& konto) {
        return skalar(vlasnik(),
                      "SELECT count(*) || ' ' || COALESCE(string_agg(ki.Konto::text, ','), '-') FROM "
                      "KontniPlanKontaIspravka i JOIN KontniPlan k ON k.ID = i.KontoID LEFT JOIN "
                      "KontniPlan ki ON ki.ID = i.KontoIspravkaID WHERE k.Konto = '" +
                          konto + "'");
    };
    ASSERT_TRUE(f->qMain->Locate("Konto", "1200", {}));
    f->dbnCommand->Button(framework::nbEdit)->click();
    f->qIspravka->FieldByName("KontoIspravkaID").SetAsString(id1200);
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsEdit);
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta.")))
        << seam.lastText().toStdString();
    f->qIspravka->FieldByName("KontoIspravkaID").SetAsString(id1000);
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(redak("1200"), "1 1000");
    ASSERT_TRUE(f->qMain->Locate("Konto", "1020", {}));
    EXPECT_TRUE(f->edtKontoIspravkaID->text().isEmpty()) << f->edtKontoIspravkaID->text().toStdString();
    ASSERT_TRUE(f->qMain->Locate("Konto", "1200", {}));
    EXPECT_EQ(f->edtKontoIspravkaID->text(), "1000");

    // A new account without a correction account leaves no row behind.
    f->dbnCommand->Button(framework::nbInsert)->click();
    f->qMain->FieldByName("Konto").SetAsString("1208");
    f->qMain->FieldByName("Naziv").SetAsString("Kupci - ispravak");
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(redak("1208"), "0 -");

    // The overview's dialog: "&Odustani" writes nothing, the account itself is refused, an
    // empty correction account is stored.
    for (int i = 0; i < f->pcUnos->count(); ++i)
        if (f->pcUnos->tabText(i) == "Pregled")
            f->pcUnos->setCurrentIndex(i);
    ASSERT_TRUE(f->qPregled->Active()) << seam.lastText().toStdString();
    ASSERT_TRUE(f->qPregled->Locate("Konto", "1208", {}));
    int stupac = 0;
    while (stupac < f->grdPregled->model()->columnCount() &&
           !(f->grdPregled->ColumnField(stupac) &&
             f->grdPregled->ColumnField(stupac)->FieldName() == "Ispravak"))
        ++stupac;
    auto otvori = [&] {
        const QModelIndex celija = f->grdPregled->model()->index(f->qPregled->RecNo() - 1, stupac);
        f->grdPregled->scrollTo(celija);
        QTest::mouseClick(f->grdPregled->viewport(), Qt::LeftButton, {},
                          f->grdPregled->visualRect(celija).center());
        return f->findChild<ledger::TfrmFinancijskoKontniPlanKontoIspravka*>();
    };
    {
        QPointer<ledger::TfrmFinancijskoKontniPlanKontoIspravka> d = otvori();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Konto ispravka");
        d->btnOdustani->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(d);
    }
    EXPECT_EQ(redak("1208"), "0 -");
    QPointer<ledger::TfrmFinancijskoKontniPlanKontoIspravka> d = otvori();
    ASSERT_TRUE(d);
    const QString id1208 = skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '1208'");
    seam.clear();
    d->qIspravka->FieldByName("KontoIspravkaID").SetAsString(id1208);
    d->btnPotvrdi->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta.")));
    EXPECT_EQ(redak("1208"), "0 -");
    d->qIspravka->FieldByName("KontoIspravkaID").Clear();
    d->btnPotvrdi->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);
    EXPECT_EQ(redak("1208"), "1 -");
    EXPECT_EQ(f->qPregled->FieldByName("Konto").AsString(), "1208");
}

// "Odustani" on the card gives up the correction account typed with the account: a changed one
// keeps the saved one, one typed for an account without a row writes none, and a new account given
// up leaves neither the account nor a row. The card shows what is saved afterwards.
TEST_F(KontniPlan, AGivenUpCardKeepsTheSavedCorrectionAccount) {
    auto f = otvoriKontniPlan();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    ASSERT_TRUE(f->edtKontoIspravkaID);
    const QString id1000 = skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '1000'");
    const QString id1020 = skalar(vlasnik(), "SELECT ID FROM KontniPlan WHERE Konto = '1020'");
    const auto redak = [&](const QString& konto) {
        return skalar(vlasnik(),
                      "SELECT count(*) || ' ' || COALESCE(string_agg(ki.Konto::text, ','), '-') FROM "
                      "KontniPlanKontaIspravka i JOIN KontniPlan k ON k.ID = i.KontoID LEFT JOIN "
                      "KontniPlan ki ON ki.ID = i.KontoIspravkaID WHERE k.Konto = '" +
                          konto + "'");
    };
    const auto novi = [&](const QString& broj, const QString& ispravak) {
        f->dbnCommand->Button(framework::nbInsert)->click();
        f->qMain->FieldByName("Konto").SetAsString(broj);
        f->qMain->FieldByName("Naziv").SetAsString("Ispravak vrijednosti " + broj);
        if (!ispravak.isEmpty())
            f->qIspravka->FieldByName("KontoIspravkaID").SetAsString(ispravak);
    };
    novi("1205", id1000);
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    novi("1206", {});
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_EQ(redak("1205"), "1 1000");
    ASSERT_EQ(redak("1206"), "0 -");

    const struct {
        const char* konto;
        const char* prikazan; // the card's correction account after "Odustani"
        const char* redak;    // the account's saved correction rows
    } slucajevi[] = {{"1205", "1000", "1 1000"}, {"1206", "", "0 -"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.konto);
        ASSERT_TRUE(f->qMain->Locate("Konto", c.konto, {}));
        f->dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
        f->qIspravka->FieldByName("KontoIspravkaID").SetAsString(id1020);
        f->dbnPC->Button(framework::nbCancel)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
        EXPECT_FALSE(ado::InEditModes(f->qIspravka->State()));
        EXPECT_EQ(redak(QString::fromLatin1(c.konto)), c.redak);
        // Away and back: the card reads the saved row again.
        ASSERT_TRUE(f->qMain->Locate("Konto", "1020", {}));
        ASSERT_TRUE(f->qMain->Locate("Konto", c.konto, {}));
        EXPECT_EQ(f->edtKontoIspravkaID->text(), QString::fromLatin1(c.prikazan));
    }

    novi("1207", id1000);
    f->dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(brojKonta("1207"), 0);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM KontniPlanKontaIspravka i LEFT JOIN KontniPlan k ON "
                                "k.ID = i.KontoID WHERE k.ID IS NULL"),
              "0");
    // A later save of another account does not carry the given-up row along.
    ASSERT_TRUE(f->qMain->Locate("Konto", "1206", {}));
    f->dbnCommand->Button(framework::nbEdit)->click();
    f->qMain->FieldByName("Naziv").SetAsString("Ispravak vrijednosti kupaca");
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(redak("1206"), "0 -");
    EXPECT_EQ(redak("1205"), "1 1000");
}

// What the database keeps whoever writes: an open amount outside 0 .. the item's amount on its
// side is refused, an account number the chart has is refused, and a voucher summary that went
// wrong is made anew from its items by the journal's refresh.
TEST_F(KontniPlan, TheDatabaseKeepsOpenAmountsNumbersAndTheSummaryRepair) {
    ado::TADOConnection& c = korisnik();
    const QString z = zaglavlje(c, "2025-10-01");
    const struct {
        const char* dugovni;
        const char* potrazni;
        const char* dugovniOtvoren;
        const char* potrazniOtvoren;
        bool prima;
    } otvoreni[] = {{"50", "0", "50", "0", true},    {"50", "0", "20", "0", true},
                    {"50", "0", "60", "0", false},   {"50", "0", "-5", "0", false},
                    {"0", "-30", "0", "-10", true},  {"0", "-30", "0", "5", false},
                    {"0", "-30", "0", "-31", false}, {"0", "0", "0", "1", false}};
    int rb = 100;
    for (const auto& o : otvoreni) {
        bool primljeno = true;
        try {
            c.Execute(
                "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, Dugovni, "
                "Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                kljuc(z) + ", " + QString::number(++rb) + ", " + kljuc(konto("1200")) + ", " +
                kljuc(subjekt().partner) + ", " + o.dugovni + ", " + o.potrazni + ", " + o.dugovniOtvoren +
                ", " + o.potrazniOtvoren + ")");
        } catch (const ado::EDatabaseError&) {
            primljeno = false;
        }
        EXPECT_EQ(primljeno, o.prima)
            << o.dugovni << "/" << o.potrazni << " " << o.dugovniOtvoren << "/" << o.potrazniOtvoren;
    }
    const QString prva = skalar(c, "SELECT ID FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z) +
                                       " ORDER BY RedniBroj LIMIT 1");
    EXPECT_THROW(c.Execute("UPDATE FinancijskoStavke SET DugovniOtvoren = 51 WHERE ID = " + kljuc(prva)),
                 ado::EDatabaseError);

    EXPECT_THROW(c.Execute("INSERT INTO KontniPlan (Konto, Naziv) VALUES ('1200', 'Drugi kupci')"),
                 ado::EDatabaseError);
    EXPECT_EQ(brojKonta("1200"), 1);

    // 50 + 50 + 0 debit, -30 credit. A summary broken by an earlier writer is made right by the refresh;
    // a top-level write of a wrong summary is still not taken.
    const auto sazetak = [&] {
        return skalar(c,
                      "SELECT Dugovni || ' ' || Potrazni FROM FinancijskoZaglavlja WHERE ID = " + kljuc(z));
    };
    EXPECT_EQ(sazetak(), "100.0000 -30.0000");
    testsupport::vlasnikVeze(vlasnik()).Execute(
        "ALTER TABLE FinancijskoZaglavlja DISABLE TRIGGER FinancijskoZaglavlja_prije");
    vlasnik().Execute("UPDATE FinancijskoZaglavlja SET Dugovni = 7, Potrazni = 7 WHERE ID = " + kljuc(z));
    testsupport::vlasnikVeze(vlasnik()).Execute(
        "ALTER TABLE FinancijskoZaglavlja ENABLE TRIGGER FinancijskoZaglavlja_prije");
    ASSERT_EQ(sazetak(), "7.0000 7.0000");
    c.Execute("UPDATE FinancijskoZaglavlja SET Dugovni = 1 WHERE ID = " + kljuc(z));
    EXPECT_EQ(sazetak(), "7.0000 7.0000");
    EXPECT_EQ(skalar(c, "SELECT FinancijskoOsvjezi_Zaglavlje(" + kljuc(z) + ")::int"), "1");
    EXPECT_EQ(sazetak(), "100.0000 -30.0000");
    EXPECT_EQ(skalar(c, "SELECT FinancijskoOsvjezi_Zaglavlje(gen_random_uuid())::int"), "0");
}

// The document kinds' default cost centre is chosen among the current entity's cost centres
// only: another entity's is not offered.
TEST_F(KontniPlan, TheDocumentKindsOfferOnlyTheEntitysCostCentres) {
    const QString tudje = skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv) VALUES (" +
                                                kljuc(subjekt().ro) + ", 'Tuđa trgovina') RETURNING ID");
    masterdata::TfrmSifarnik f(nullptr, "Financijsko knjigovodstvo", ledger::OpisDokumenata());
    f.RunCreate();
    f.show();
    auto* mt = f.findChild<framework::TKWLookupEdit*>("edtPretpostavljenoMjestoTroskaID");
    ASSERT_TRUE(mt && mt->LookupDataSet);
    if (!mt->LookupDataSet->Active())
        mt->LookupDataSet->Open();
    EXPECT_GT(vlasnik().ExecuteScalar("SELECT count(*) FROM MjestaTroska").toInt(), 0);
    EXPECT_FALSE(mt->LookupDataSet->Locate("ID", tudje, {}));
    EXPECT_EQ(mt->LookupDataSet->RecordCount(), 0);
}

// The card's helps: the old number's label names the day before the new chart was activated,
// "PDV pozicija:" clicked explains the positions, "<< UPIŠI" takes the number and name of the
// framework chart's account into the account being added; the templates' "+" names its work and
// says so when the partner dialog is missing.
TEST_F(KontniPlan, TheCardsHelpsAndTheFrameworkChart) {
    korisnik();
    vlasnik().Execute("UPDATE PostavkeOpce SET DatumAktiviranjaNovogKontnogPlana = '2026-01-01'");
    vlasnik().Execute(
        "INSERT INTO KontniPlanOkvirni (Konto, Naziv) SELECT '7609', 'Prihodi od prodaje robe - ostalo' "
        "WHERE NOT EXISTS (SELECT 1 FROM KontniPlanOkvirni WHERE Konto = '7609')");
    auto f = otvoriKontniPlan();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    QStringList natpisi;
    for (auto* l : f->findChildren<QLabel*>())
        natpisi << l->text();
    EXPECT_TRUE(natpisi.contains("Konto stari (do 31.12.2025.):")) << natpisi.join("|").toStdString();

    QLabel* pdv = nullptr;
    for (auto* l : f->findChildren<QLabel*>())
        if (l->text().startsWith("PDV pozicija:"))
            pdv = l;
    ASSERT_TRUE(pdv);
    seam.clear();
    QTest::mouseClick(pdv, Qt::LeftButton);
    EXPECT_TRUE(seam.lastText().contains("III.1.-III.15. = 301-315")) << seam.lastText().toStdString();

    ASSERT_TRUE(f->cmbOkvirniKonto && f->btnAzurirajIzOkvirnogKP);
    EXPECT_EQ(f->btnAzurirajIzOkvirnogKP->text(), "<< UPIŠI");
    f->dbnCommand->Button(framework::nbInsert)->click();
    f->btnAzurirajIzOkvirnogKP->click(); // nothing chosen: nothing taken
    EXPECT_TRUE(f->qMain->FieldByName("Konto").AsString().isEmpty());
    f->cmbOkvirniKonto->setCurrentIndex(f->cmbOkvirniKonto->findText("7609"));
    EXPECT_EQ(f->edtOkvirniNaziv->text(), "Prihodi od prodaje robe - ostalo");
    f->btnAzurirajIzOkvirnogKP->click();
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(vlasnik(), "SELECT Naziv FROM KontniPlan WHERE Konto = '7609'"),
              "Prihodi od prodaje robe - ostalo");
    // The framework chart is the administration's shipped list: the bookkeeper over his own plain
    // login renames, adds or deletes none of its accounts.
    for (const char* napad : {"UPDATE KontniPlanOkvirni SET Naziv = 'Ostali prihodi' WHERE Konto = '7609'",
                              "INSERT INTO KontniPlanOkvirni (Konto, Naziv) VALUES ('7608', 'Prihodi')",
                              "DELETE FROM KontniPlanOkvirni WHERE Konto = '7609'"}) {
        QString stanje;
        try {
            korisnik().Execute(QString::fromLatin1(napad));
        } catch (const ado::EDatabaseError& e) {
            stanje = e.sqlState();
        }
        EXPECT_EQ(stanje, "42501") << napad;
    }
    EXPECT_EQ(skalar(vlasnik(),
                     "SELECT string_agg(Konto || ' ' || Naziv, '|') FROM KontniPlanOkvirni WHERE Konto "
                     "IN ('7608', '7609')"),
              "7609 Prihodi od prodaje robe - ostalo");

    masterdata::TfrmSifarnik predlosci(nullptr, "Financijsko knjigovodstvo", ledger::OpisPredlozaka());
    predlosci.RunCreate();
    auto* plus = predlosci.findChild<QPushButton*>("btnNoviPoslovniPartner");
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->text(), "+");
    EXPECT_EQ(plus->toolTip(), "Dodavanje novog poslovnog partnera");
    // It opens the partners' quick-add; left by "&Odustani" it changes nothing and says nothing.
    seam.clear();
    QString naslov;
    seam.onShownDialog([&naslov](QDialog& d) {
        naslov = d.windowTitle();
        d.reject();
    });
    plus->click();
    EXPECT_EQ(naslov, "Dodavanje poslovnih partnera");
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
}
