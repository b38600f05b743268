// The chart of accounts as the bookkeeper keeps it on its screen, a new installation's
// ledger data, the rules of an account's statutory marks, and the posting rules the database
// keeps for every writer of items.
#include "KorisnikKnjigovodstva.h"
#include "framework/FormRegistry.h"
#include "framework/TDBNavigator.h"
#include "ledger/Modul.h"
#include "ledger/PravilaKonta.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

class KontniPlan : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        seam.allowUnscriptedNotices(true);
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
    } konta[] = {{"1000", "Transakcijski račun", "Sintetički", "Dugovni", "", "0"},
                 {"1020", "Blagajna", "Sintetički", "Dugovni", "BLA", "0"},
                 {"1200", "Kupci u zemlji", "Analitički", "Dugovni", "IRA", "0"},
                 {"1400", "Pretporez 25%", "Sintetički", "Dugovni", "PDV", "0"},
                 {"2200", "Dobavljači u zemlji", "Analitički", "Potražni", "URA", "0"},
                 {"2400", "Obveza za PDV 25%", "Sintetički", "Potražni", "PDV", "0"},
                 {"4100", "Telefon, internet i poštanske usluge", "Sintetički", "Dugovni", "", "0"},
                 {"7600", "Prihodi od prodaje robe u zemlji", "Sintetički", "Potražni", "BLA", "0"},
                 {"120", "Potraživanja od kupaca u zemlji", "Sintetički", "Dugovni", "", "1"},
                 {"4", "Troškovi prema prirodnim vrstama", "Sintetički", "Dugovni", "", "1"}};
    for (const auto& k : konta) {
        ado::TADOQuery q;
        q.SetConnection(&korisnik());
        q.SQL.SetText(
            "SELECT kp.Naziv, v.Naziv AS Vrsta, t.Naziv AS Tip, COALESCE(o.Naziv, '') AS Opis, "
            "kp.NijeOsnovniKonto::int AS NijeOsnovniKonto FROM KontniPlan kp LEFT JOIN VrsteKonta v ON v.ID "
            "= kp.VrstaKontaID "
            "LEFT JOIN TipoviKonta t ON t.ID = kp.TipKontaID LEFT JOIN OpisiKonta o ON o.ID = kp.OpisKontaID "
            "WHERE kp.Konto = :K");
        q.Parameters.ParamByName("K").SetValue(QString::fromLatin1(k.konto));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << k.konto;
        if (QString(k.konto) != "120") {
            EXPECT_EQ(q.FieldByName("Naziv").AsString(), QString::fromUtf8(k.naziv)) << k.konto;
        }
        EXPECT_EQ(q.FieldByName("Vrsta").AsString(), QString::fromUtf8(k.vrsta)) << k.konto;
        EXPECT_EQ(q.FieldByName("Tip").AsString(), QString::fromUtf8(k.tip)) << k.konto;
        EXPECT_EQ(q.FieldByName("Opis").AsString(), QString::fromUtf8(k.opis)) << k.konto;
        EXPECT_EQ(QString::number(q.FieldByName("NijeOsnovniKonto").AsInteger()), k.nijeOsnovni) << k.konto;
    }
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT string_agg(o.Naziv::text, ',' ORDER BY o.Naziv) FROM "
               "FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
               "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('PST','URA','IRA','BLA','GLB','BI','TEM')"),
        "BI,BLA,GLB,IRA,PST,TEM,URA");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT t.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN TipoviDokumenataKnjizenja t "
                     "ON t.ID = d.TipDokumentaKnjizenjaID WHERE d.Naziv = 'Ulazni računi'"),
              QString::fromUtf8("Dugovni"));
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(Oznaka::text, '' ORDER BY Oznaka) FROM FinancijskoStatusi"),
        "AEKRSZ");
}

// The user's settings row is made empty on the first opening of the settings; the year typed
// moves the posting period only, the spinner moves both periods.
TEST_F(KontniPlan, SettingsMakeTheUsersRowAndFollowTheYear) {
    ado::TADOConnection& c = korisnik();
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE name = session_user");
    c.Execute("DELETE FROM FinancijskoPostavke WHERE UserID = " + uid);
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid), "1");
        f.reject();
    }
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID = " + uid +
                            " AND KnjizenjeGodina IS NULL"),
              "1");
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
    const QString z = zaglavlje(korisnik(), "2025-03-01");
    stavka(korisnik(), z, 1, "1200", "10", "0");
    seam.clear();
    ASSERT_TRUE(f->qMain->Locate("Konto", "1200", {}));
    f->dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_TRUE(
        seam.lastText().contains(QString::fromUtf8("Konto ima stavke knjiženja i ne može se obrisati.")))
        << seam.lastText().toStdString();
    EXPECT_EQ(brojKonta("1200"), 1);
    seam.clear();
    ASSERT_TRUE(f->qMain->Locate("Konto", "1209", {}));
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
    const QString z = zaglavlje(c, "2024-11-30");
    stavka(c, z, 1, "1020", "50", "0");
    stavka(c, z, 2, "1020", "0", "20");
    stavka(c, zaglavlje(c, "2023-11-30"), 1, "1020", "500", "0"); // another year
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

// The chart screen is opened from the ledger's ribbon action through the module's entry point,
// as are the other ledger screens.
TEST_F(KontniPlan, EveryLedgerScreenOpensThroughTheEntryPoint) {
    framework::FormRegistry registar;
    ledger::registriraj(registar);
    for (const char* klasa :
         {"TfrmFinancijskoKontniPlan", "TfrmFinancijskoDokumenti", "TfrmFinancijskoMjestaTroska",
          "TfrmFinancijskoPredlosci", "TfrmFinancijskoUvid", "TfrmFinancijskoPostavke",
          "TfrmDijeljeniMaticniIspisKontnogPlana"})
        EXPECT_TRUE(registar.hasForm(klasa)) << klasa;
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
