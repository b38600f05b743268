// The user's sales settings: the row made on the first opening, the posting sides shown and
// stored as "Dugovna" unless "Potražna" is stored, a save only on "&Potvrdi", and the period
// buttons.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace sales;

namespace {

const QString kMoj = "UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)";

class PostavkeProdaje : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
        // The clerk's own settings start anew; the posting sides are the shipped ones.
        db().Execute("DELETE FROM FakturiranjePostavke WHERE " + kMoj);
        dugovna = salestest::isporuceniRed("Strane", "Naziv = 'Dugovna'");
        potrazna = salestest::isporuceniRed("Strane", "Naziv = 'Potražna'");
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        delete forma.data();
        testsupport::postaviNeutralneKuke();
    }
    TfrmFakturiranjePostavke& otvori() {
        forma = new TfrmFakturiranjePostavke(nullptr, db());
        forma->RunCreate();
        forma->show();
        return *forma;
    }
    // The side columns of the general ledger's page, as "name,name,...".
    QString strane() {
        return tekst("SELECT concat_ws(',', s1.Naziv, s2.Naziv, s3.Naziv, s4.Naziv, s5.Naziv) FROM "
                     "FakturiranjePostavke p "
                     "LEFT JOIN Strane s1 ON s1.ID = p.PravilaKnjizenjaKontoUkupnoStranaID "
                     "LEFT JOIN Strane s2 ON s2.ID = p.PravilaKnjizenjaKontoPrihodStranaID "
                     "LEFT JOIN Strane s3 ON s3.ID = p.PravilaKnjizenjaKontoPDV10StranaID "
                     "LEFT JOIN Strane s4 ON s4.ID = p.PravilaKnjizenjaKontoPDV22StranaID "
                     "LEFT JOIN Strane s5 ON s5.ID = p.PravilaKnjizenjaKontoPDV23StranaID WHERE " +
                     kMoj);
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjePostavke> forma; // closing deletes the window
    QString dugovna, potrazna;
};

TEST_F(PostavkeProdaje, AFirstOpeningMakesTheRowAndAConfirmStoresTheDebitSides) {
    auto& f = otvori();
    EXPECT_EQ(tekst("SELECT count(*) || ':' || count(KnjizenjeOdDatuma) || ':' || "
                    "count(PravilaKnjizenjaKontoPrihodStranaID) "
                    "FROM FakturiranjePostavke WHERE " +
                    kMoj),
              "1:0:0");
    EXPECT_TRUE(f.findChild<QRadioButton*>("PravilaKnjizenjaKontoPrihodStranaID_Dugovna")->isChecked());
    f.pcPostavke->setCurrentIndex(3);
    testsupport::SlikaProzora(f, "postavke-prodaje-knjizenje-ira.png");
    f.btnPotvrdi->click();
    EXPECT_EQ(strane(), "Dugovna,Dugovna,Dugovna,Dugovna,Dugovna");
}

// Each ledger's posting page names its group of rules.
TEST_F(PostavkeProdaje, ThePostingPagesNameTheirRules) {
    auto& f = otvori();
    struct Slucaj {
        const char *stranica, *grupa;
    };
    for (const Slucaj& s : {Slucaj{"Financijsko - knjiženje IRA", "Pravila knjiženja:"},
                            Slucaj{"Neprofitno - knjiženje IRA", "Pravila knjiženja izlaznih računa:"}}) {
        SCOPED_TRACE(s.stranica);
        QWidget* stranica = nullptr;
        for (int i = 0; i < f.pcPostavke->count(); ++i)
            if (f.pcPostavke->tabText(i) == QString::fromUtf8(s.stranica))
                stranica = f.pcPostavke->widget(i);
        ASSERT_TRUE(stranica);
        QStringList grupe;
        for (const QGroupBox* g : stranica->findChildren<QGroupBox*>())
            grupe << g->title();
        EXPECT_EQ(grupe, QStringList{QString::fromUtf8(s.grupa)});
    }
}

TEST_F(PostavkeProdaje, AStoredCreditSideStaysAndALostSideBecomesDebit) {
    // The total's side turned to the credit side and confirmed in the window.
    {
        auto& f = otvori();
        f.findChild<QRadioButton*>("PravilaKnjizenjaKontoUkupnoStranaID_Potražna")->setChecked(true);
        f.btnPotvrdi->click();
        delete forma.data();
    }
    ASSERT_EQ(strane(), "Potražna,Dugovna,Dugovna,Dugovna,Dugovna");
    // A stored side whose row is gone: the window only ever stores a listed side, so only SQL
    // leaves such a key behind.
    db().Execute("UPDATE FakturiranjePostavke SET PravilaKnjizenjaKontoPrihodStranaID = gen_random_uuid() "
                 "WHERE " +
                 kMoj);
    auto& f = otvori();
    EXPECT_TRUE(f.findChild<QRadioButton*>("PravilaKnjizenjaKontoUkupnoStranaID_Potražna")->isChecked());
    EXPECT_TRUE(f.findChild<QRadioButton*>("PravilaKnjizenjaKontoPrihodStranaID_Dugovna")->isChecked());
    // The user turns the 25 % line to the credit side.
    f.findChild<QRadioButton*>("PravilaKnjizenjaKontoPDV22StranaID_Potražna")->setChecked(true);
    f.btnPotvrdi->click();
    EXPECT_EQ(strane(), "Potražna,Dugovna,Dugovna,Potražna,Dugovna");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjePostavke WHERE " + kMoj).toInt(), 1);
}

TEST_F(PostavkeProdaje, OnlyConfirmSavesTheDefaultsAndCopies) {
    // The shipped cheque, another method than the shipped default (a bank transfer).
    const QString nacin = salestest::isporuceniRed("FakturiranjeNaciniPlacanja", "Oznaka = 'C'");
    ASSERT_FALSE(nacin.isEmpty());
    for (const bool potvrdi : {false, true}) {
        auto& f = otvori();
        auto* combo = f.findChild<QComboBox*>("DefNacinPlacanjaID");
        ASSERT_GE(combo->findText("Ček"), 0);
        combo->setCurrentIndex(combo->findText("Ček"));
        f.findChild<QLineEdit*>("BrojPrimjerakaRacuna")->setText("3");
        f.findChild<QDateEdit*>("KnjizenjeOdDatuma")->setDate(QDate(2026, 2, 1));
        (potvrdi ? f.btnPotvrdi : f.btnZatvori)->click();
        EXPECT_EQ(tekst("SELECT concat_ws('|', DefNacinPlacanjaID, BrojPrimjerakaRacuna, "
                        "to_char(KnjizenjeOdDatuma, 'DD.MM.YYYY')) FROM FakturiranjePostavke WHERE " +
                        kMoj),
                  potvrdi ? nacin + "|3|01.02.2026" : "")
            << (potvrdi ? "confirmed" : "closed");
        delete forma.data();
    }
}

TEST_F(PostavkeProdaje, ACountThatIsNotANumberIsRefusedAndNothingIsWritten) {
    auto& f = otvori();
    f.findChild<QLineEdit*>("BrojPrimjerakaGotovinskihRacuna")->setText("dva");
    f.findChild<QLineEdit*>("BrojPrimjerakaRacuna")->setText("2");
    seam.answer(QMessageBox::Ok, "mora biti cijeli broj");
    framework::Guard([&] { f.btnPotvrdiClick(); });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(tekst("SELECT coalesce(BrojPrimjerakaRacuna, 0) FROM FakturiranjePostavke WHERE " + kMoj), "0");
    EXPECT_TRUE(f.isVisible());
}

// The payment methods the settings' default and every document are picked from, by whose mark a
// fiscalized receipt reports its payment (the shipped G cash, K cards, T transfer, C cheque, O
// other, with the e-invoice's payment codes), are the administration's: a sales clerk with every
// right of sales and of the till, over his own login, changes no mark or code and adds or deletes
// no method; a holder of the important data's right keeps them.
TEST(NaciniPlacanja, ASalesClerkChangesNoPaymentMethodAndTheImportantDataRightKeepsThem) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString referent = "nacini_" + pid, cuvar = "nacini_vazni_" + pid;
    auto napadac = testsupport::vezaNovogKorisnika(referent, "Nacini-1");
    for (const char* modul : {"Prodaja", "POS blagajna"})
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(referent, QString::fromUtf8(modul), QString::fromLatin1(o));
    const auto stanje = [] {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT string_agg(concat_ws(':', Oznaka, Naziv, KodNacinaPlacanja), ' ' ORDER BY "
                           "Oznaka, Naziv) FROM FakturiranjeNaciniPlacanja")
            .toString()
            .toStdString();
    };
    // As a new installation ships them.
    const std::string isporuceni =
        "C:Ček:20 G:Gotovina:10 K:Kartice:48 O:Ostalo:ZZZ T:Transakcijski račun:30";
    ASSERT_EQ(stanje(), isporuceni);
    testsupport::provjeriOdbijenePromjene(
        *napadac,
        {
            "UPDATE FakturiranjeNaciniPlacanja SET Oznaka = 'T' WHERE Oznaka = 'G'",
            "UPDATE FakturiranjeNaciniPlacanja SET KodNacinaPlacanja = '30' WHERE Oznaka = 'K'",
            "INSERT INTO FakturiranjeNaciniPlacanja (Oznaka, Naziv) VALUES ('G', 'Druga gotovina')",
            "DELETE FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'O'",
        },
        {"FakturiranjeNaciniPlacanja"});
    EXPECT_EQ(stanje(), isporuceni);

    auto vazni = testsupport::vezaNovogKorisnika(cuvar, "Nacini-2");
    testsupport::dajOpcePravoKorisniku(cuvar, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    vazni->Execute("UPDATE FakturiranjeNaciniPlacanja SET KodNacinaPlacanja = '31' WHERE Oznaka = 'C'");
    EXPECT_EQ(stanje(), "C:Ček:31 G:Gotovina:10 K:Kartice:48 O:Ostalo:ZZZ T:Transakcijski račun:30");
    vazni->Execute("UPDATE FakturiranjeNaciniPlacanja SET KodNacinaPlacanja = '20' WHERE Oznaka = 'C'");
    EXPECT_EQ(stanje(), isporuceni);
}

TEST(PeriodPostavkiProdaje, TheFourPeriodButtons) {
    const QDate danas(2026, 3, 1);
    const struct {
        char gumb;
        QDate pocetak; // the stored start of the period
        QDate od, doDatuma;
    } slucajevi[] = {
        {'D', {2024, 5, 5}, {2026, 3, 1}, {2026, 3, 1}},   {'J', {2024, 5, 5}, {2026, 2, 28}, {2026, 2, 28}},
        {'G', {2024, 5, 5}, {2024, 1, 1}, {2024, 12, 31}}, {'G', {}, {2026, 1, 1}, {2026, 12, 31}},
        {'T', {2024, 5, 5}, {2026, 1, 1}, {2026, 12, 31}},
    };
    for (const auto& c : slucajevi) {
        const auto [od, doDatuma] = PeriodPostavki(QChar(c.gumb), danas, c.pocetak);
        EXPECT_EQ(od, c.od) << c.gumb;
        EXPECT_EQ(doDatuma, c.doDatuma) << c.gumb;
    }
}

} // namespace
