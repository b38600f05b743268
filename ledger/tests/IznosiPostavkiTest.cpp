// The decimal settings of the three ledgers' settings windows, as the bookkeeper types them: a value
// confirmed once is shown again with the decimal comma ("0,50"), survives an opening confirmed
// without a change as it was stored, and a changed value is stored digit for digit, rounded once by
// its column. Expected values are the hand-written decimals of each column (numeric(19,4), the
// own-consumption percentages numeric(19,6)); rounding half away from zero.
#include "framework/Guard.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/Podaci.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

class IznosiPostavki : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        seam.allowUnscriptedNotices(true);
        // A period the form's date boxes hold, which a save then leaves as it is.
        testsupport::postaviRazdobljeKnjizenja(korisnik(), "2026-01-01", "2026-12-31");
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
};

struct Polje {
    const char* stupac;
    const char* tablica; // the row it is kept in: the user's, or the current entity's
    const char* upisano;
    const char* spremljeno;
    const char* prikazano;
};

struct Prozor {
    const ledger::Knjiga& (*knjiga)();
    QList<Polje> prvi;     // typed into the window's first confirmation
    QList<Polje> promjena; // then changed
};

TEST_F(IznosiPostavki, ADecimalSettingIsShownWithItsCommaAndKeptOrChangedExactly) {
    ado::TADOConnection& c = korisnik();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    // The craftsman's rate is kept for the entity being worked on.
    const QString ro = subjekt().ro;
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    const QList<Prozor> prozori = {
        {&ledger::Financijsko,
         {{"ZatvaranjeOdstupanje", "FinancijskoPostavke", "0,50", "0.5000", "0,50"},
          {"KreditiMinimalniIznosMjesecneRate", "FinancijskoPostavke", "150", "150.0000", "150,00"},
          {"VlastitaPotrosnjaAPostotak", "FinancijskoPostavke", "30", "30.000000", "30,00"},
          {"VlastitaPotrosnjaBPostotak", "FinancijskoPostavke", "0,333333", "0.333333", "0,333333"}},
         {{"ZatvaranjeOdstupanje", "FinancijskoPostavke", "2,00005", "2.0001", "2,0001"},
          {"KreditiMinimalniIznosMjesecneRate", "FinancijskoPostavke", "1.234,5678", "1234.5678",
           "1234,5678"},
          {"VlastitaPotrosnjaAPostotak", "FinancijskoPostavke", "12,345678", "12.345678", "12,345678"},
          {"VlastitaPotrosnjaBPostotak", "FinancijskoPostavke", "", "", ""}}},
        {&ledger::Neprofitno,
         {{"ZatvaranjeOdstupanje", "NeprofitnoPostavke", "0,5", "0.5000", "0,50"}},
         {{"ZatvaranjeOdstupanje", "NeprofitnoPostavke", "0.0001", "0.0001", "0,0001"}}},
        {&ledger::Obrtnici,
         {{"PoreznaStopa", "ObrtniciPostavkeSubjekta", "25", "25.0000", "25,00"}},
         {{"PoreznaStopa", "ObrtniciPostavkeSubjekta", "13,5", "13.5000", "13,50"}}},
    };
    const auto spremljeno = [&](const Polje& p) {
        const QString tablica = QString::fromLatin1(p.tablica);
        const QString uvjet = tablica == QLatin1String("ObrtniciPostavkeSubjekta")
                                  ? "RadnaOrganizacijaID = " + kljuc(ro)
                                  : "UserID = " + uid;
        return skalar(c, QStringLiteral("SELECT coalesce(%1::text, '') FROM %2 WHERE %3")
                             .arg(QString::fromLatin1(p.stupac), tablica, uvjet));
    };
    // Each field typed into a new opening of the window and confirmed; the window closes.
    const auto upisi = [&](const Prozor& w, const QList<Polje>& polja) {
        ledger::TfrmFinancijskoPostavke f(nullptr, c, w.knjiga());
        for (const Polje& p : polja) {
            auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(p.stupac));
            ASSERT_TRUE(e) << p.stupac;
            e->setText(QString::fromUtf8(p.upisano));
        }
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    };
    // A new opening shows each field's stored value; confirmed as it is, it stores nothing else.
    const auto provjeri = [&](const Prozor& w, const QList<Polje>& polja) {
        for (const Polje& p : polja)
            EXPECT_EQ(spremljeno(p).toStdString(), p.spremljeno) << p.stupac;
        ledger::TfrmFinancijskoPostavke f(nullptr, c, w.knjiga());
        for (const Polje& p : polja) {
            auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(p.stupac));
            ASSERT_TRUE(e) << p.stupac;
            EXPECT_EQ(e->text().toStdString(), p.prikazano) << p.stupac;
        }
        f.btnPotvrdiClick();
        for (const Polje& p : polja)
            EXPECT_EQ(spremljeno(p).toStdString(), p.spremljeno) << p.stupac << " after a confirmation";
    };
    for (const Prozor& w : prozori) {
        SCOPED_TRACE(w.knjiga().modul);
        ASSERT_NO_FATAL_FAILURE(upisi(w, w.prvi));
        ASSERT_NO_FATAL_FAILURE(provjeri(w, w.prvi));
        ASSERT_NO_FATAL_FAILURE(upisi(w, w.promjena));
        ASSERT_NO_FATAL_FAILURE(provjeri(w, w.promjena));
    }
}

// A text that is no number is refused by the field's title, the window stays open and the stored
// value stays.
TEST_F(IznosiPostavki, ATextThatIsNoNumberIsRefusedAndTheValueStays) {
    ado::TADOConnection& c = korisnik();
    const QString uid = QString::number(ledger::UidKorisnika(c));
    const auto odstupanje = [&] {
        return skalar(c, "SELECT coalesce(ZatvaranjeOdstupanje::text, '') FROM FinancijskoPostavke WHERE "
                         "UserID = " +
                             uid);
    };
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        f.findChild<QLineEdit*>("ZatvaranjeOdstupanje")->setText("0,50");
        f.btnPotvrdiClick();
    }
    ASSERT_EQ(odstupanje(), "0.5000");
    for (const char* upisano : {"pola", "0,5,0", "1.2.3", "0,5 kn", "1e3"}) {
        SCOPED_TRACE(upisano);
        ledger::TfrmFinancijskoPostavke f(nullptr, c);
        f.show();
        f.findChild<QLineEdit*>("ZatvaranjeOdstupanje")->setText(QString::fromLatin1(upisano));
        seam.answer(QMessageBox::Ok);
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->text() == "&Potvrdi")
                b->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_TRUE(seam.lastText().endsWith("\" mora biti broj.")) << seam.lastText().toStdString();
        EXPECT_EQ(odstupanje(), "0.5000");
        EXPECT_TRUE(f.isVisible());
    }
}

} // namespace

// The first administrator (the database's owner, "dbo" among the users) sets the posting period in
// the window and his postings in the journal are held to it: the window keeps his row by his
// login, as the database's check finds him.
TEST_F(IznosiPostavki, TheFirstAdministratorsPostingPeriodIsTheOneHisPostingsAreHeldTo) {
    ado::TADOConnection& administrator = vlasnik();
    framework::shellHooks().connMain = &administrator;
    const QString uid = QString::number(ledger::UidKorisnika(administrator));
    EXPECT_EQ(uid, "1");
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, administrator);
        f.findChild<QLineEdit*>("KnjizenjeGodina")->setText("2025");
        f.edtGodinaChange();
        f.btnPotvrdiClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    EXPECT_EQ(skalar(administrator,
                     "SELECT concat(KnjizenjeOdDatuma::date, ' ', KnjizenjeDoDatuma::date) FROM "
                     "FinancijskoPostavke WHERE UserID = 1"),
              "2025-01-01 2025-12-31");
    // His vouchers in the journal window: one of 30 June 2025 is posted; one of 2 January 2026 is
    // refused with the database's message and nothing of it is written.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    const QString ro = subjekt().ro;
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    const auto vaucheri = [&](const char* godina) {
        return skalar(administrator,
                      "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                          " AND extract(year FROM Datum) = " + godina);
    };
    const QString prije2026 = vaucheri("2026");
    knjizenjetest::UnosTemeljnice unos("TEM", "Temeljnica", seam);
    EXPECT_FALSE(unos.unesi(QDate(2025, 6, 30), "U razdoblju", {{"1000", "10", "0"}, {"7600", "0", "10"}})
                     .first.isEmpty());
    ledger::knjizenje::TfrmFinancijskoKnjizenje& f = *unos.forma();
    const auto tipka = [&f](int k) {
        framework::Guard([&] {
            int dolje = k, gore = k;
            f.FormKeyDown(dolje, Qt::NoModifier);
            f.FormKeyUp(gore, Qt::NoModifier);
        });
    };
    f.btnZaglavljaClick();
    tipka(Qt::Key_Plus);
    ASSERT_EQ(f.qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    framework::Guard([&] {
        f.qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 1, 2), QTime()));
        f.qZaglavlja->FieldByName("Broj").SetValue(ledger::knjizenje::SljedeciBroj(
            administrator, ro,
            QUuid(f.qZaglavlja->FieldByName("DokumentKnjizenjaID").AsString()).toString(QUuid::WithoutBraces),
            QDate(2026, 1, 2)));
    });
    seam.clear();
    tipka(Qt::Key_F12);
    EXPECT_NE(f.qZaglavlja->State(), ado::dsBrowse);
    EXPECT_TRUE(seam.lastText().contains("Datum je izvan perioda.")) << seam.lastText().toStdString();
    EXPECT_EQ(vaucheri("2026"), prije2026);
}
