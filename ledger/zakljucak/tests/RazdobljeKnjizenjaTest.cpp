// The posting period held for every writer, as the bookkeeper (a program user made by
// KreirajKorisnika) meets it: his period is March 2026, February is closed. Over a plain
// connection (what psql gives him) every write of a February voucher, its items and its VAT-book
// rows is refused with the journal's message, and what books nothing (matching, status, note, the
// book's numbering) goes through; a March voucher is written. The program's own paths dated in
// February are refused the same way: the storno and the copy, the year-end transfer and the
// closing of a class (whose dialog also refuses a reversed period and one across the change of
// currency on 1 January 2023).
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "ledger/zakljucak/GodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"
#include "ledger/zakljucak/ZatvaranjeKlase.h"
#include "ledger/zakljucak/tests/PravilaZatvaranja.h"

#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace ledgertest;

namespace {

const QString kIzvan = QStringLiteral("Datum je izvan perioda.");

// What a statement answered: empty when it went through, else the database's message.
QString odgovor(const std::function<void()>& radnja) {
    try {
        radnja();
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

class RazdobljeKnjizenja : public ::testing::Test {
protected:
    QString veljaca, ozujak, stavkaVeljace, stavkaOzujka;
    testsupport::ScriptedDialogs dialogs;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &korisnik();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? subjekt().ro : QString();
        };
        // February is written in the journal window while it is still open, with an input-VAT row
        // on its first item; then March.
        testsupport::postaviRazdobljeKnjizenja(korisnik());
        {
            knjizenjetest::UnosTemeljnice unos("TEM", "Temeljnica", dialogs);
            const Subjekt& s = subjekt();
            std::tie(veljaca, stavkaVeljace) = unos.unesi(
                QDate(2026, 2, 20), "Veljača", {{"1200", "125", "0", s.partner}, {"7600", "0", "125"}});
            ASSERT_FALSE(stavkaVeljace.isEmpty());
            korisnik().Execute(
                "INSERT INTO FinancijskoURA (StavkaID, UkupniIznos, Osnovica25, Pretporez25MSO) VALUES (" +
                kljuc(stavkaVeljace) + ", 125, 100, 25)");
            std::tie(ozujak, stavkaOzujka) = unos.unesi(
                QDate(2026, 3, 10), "Ožujak", {{"1200", "0", "50", s.partner}, {"1000", "50", "0"}});
            ASSERT_FALSE(stavkaOzujka.isEmpty());
        }
        // Then the bookkeeper closes February: his period is March.
        testsupport::postaviRazdobljeKnjizenja(korisnik(), "2026-03-01", "2026-03-31");
    }
    void TearDown() override {
        testsupport::postaviRazdobljeKnjizenja(korisnik());
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
};

TEST_F(RazdobljeKnjizenja, EveryWriteOfAClosedMonthIsRefusedOverAPlainConnection) {
    const Subjekt& s = subjekt();
    const QString novo = "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                         "Broj) VALUES (" +
                         kljuc(s.ro) + ", " + kljuc(s.dokument) + ", ";
    const struct {
        const char* sto;
        QString naredba;
        bool odbijeno;
    } slucajevi[] = {
        {"a voucher dated in February", novo + "'2026-02-27', 9)", true},
        {"a voucher dated in April", novo + "'2026-04-01', 9)", true},
        {"a voucher dated on the period's last day", novo + "'2026-03-31', 9)", false},
        {"an item added to February",
         "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
             kljuc(veljaca) + ", 3, " + kljuc(konto("1000")) + ", 1, 0)",
         true},
        {"a February item's amount",
         "UPDATE FinancijskoStavke SET Dugovni = 126 WHERE ID = " + kljuc(stavkaVeljace), true},
        {"a February item's account",
         "UPDATE FinancijskoStavke SET KontoID = " + kljuc(konto("1000")) +
             " WHERE ID = " + kljuc(stavkaVeljace),
         true},
        {"a March item moved into February",
         "UPDATE FinancijskoStavke SET ZaglavljeID = " + kljuc(veljaca) +
             " WHERE ID = " + kljuc(stavkaOzujka),
         true},
        {"February's voucher moved into March",
         "UPDATE FinancijskoZaglavlja SET Datum = '2026-03-02' WHERE ID = " + kljuc(veljaca), true},
        {"March's voucher moved into February",
         "UPDATE FinancijskoZaglavlja SET Datum = '2026-02-28' WHERE ID = " + kljuc(ozujak), true},
        {"a February item deleted", "DELETE FROM FinancijskoStavke WHERE ID = " + kljuc(stavkaVeljace), true},
        {"February's voucher deleted", "DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(veljaca), true},
        {"a VAT row added to a February item",
         "INSERT INTO FinancijskoIRA (StavkaID, UkupanIznos) VALUES (" + kljuc(stavkaVeljace) + ", 125)",
         true},
        {"a February VAT row's base",
         "UPDATE FinancijskoURA SET Osnovica25 = 99 WHERE StavkaID = " + kljuc(stavkaVeljace), true},
        {"a February VAT row deleted", "DELETE FROM FinancijskoURA WHERE StavkaID = " + kljuc(stavkaVeljace),
         true},
        {"a February VAT row numbered in its book",
         "UPDATE FinancijskoURA SET RbrKnjigeURA = 4 WHERE StavkaID = " + kljuc(stavkaVeljace), false},
        {"February's voucher noted",
         "UPDATE FinancijskoZaglavlja SET Napomena = 'Provjereno' WHERE ID = " + kljuc(veljaca), false},
        {"a February item matched to a March one",
         "SELECT sp_Zatvori_Stavku(" + kljuc(stavkaVeljace) + "::uuid, " + kljuc(stavkaOzujka) +
             "::uuid, 0, 50)",
         false},
        {"a March item changed",
         "UPDATE FinancijskoStavke SET Opis = 'Ispravak' WHERE ID = " + kljuc(stavkaOzujka), false},
    };
    for (const auto& c : slucajevi) {
        korisnik().BeginTrans();
        const QString o = odgovor([&] { korisnik().Execute(c.naredba); });
        korisnik().RollbackTrans();
        EXPECT_EQ(o, c.odbijeno ? kIzvan : QString()) << c.sto;
    }
    EXPECT_EQ(
        skalar(korisnik(), "SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(veljaca)),
        "2");
}

TEST_F(RazdobljeKnjizenja, TheProgramsPostingsDatedInAClosedMonthAreRefused) {
    const Subjekt& s = subjekt();
    const QDate februar(2026, 2, 26);
    ledger::knjizenje::NaredbeTemeljnice naredbe{korisnik(), knjigovodja()};
    const QString pst = ledger::zakljucak::DokumentPocetnogStanja(korisnik());
    zakljucaktest::odaberiPravilaZatvaranja(
        korisnik(), {{"Zatvaranje7DokumentID", s.dokument},
                     {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("7900")}});
    const struct {
        const char* put;
        std::function<void()> radnja;
    } putevi[] = {
        {"storno", [&] { naredbe.Storniraj(veljaca, februar); }},
        {"copy", [&] { naredbe.Kopiraj(ozujak, februar); }},
        {"year-end transfer",
         [&] {
             ledger::zakljucak::ObaviPrijenos(korisnik(), {s.ro, 2025, februar, pst, true, true, false, {}},
                                              {}, {});
         }},
        {"closing of class 7",
         [&] {
             ledger::zakljucak::ZatvoriKlasu(korisnik(), 7, s.ro, {2026, 1, 1}, {2026, 2, 28}, februar);
         }},
    };
    const QString prije = skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja");
    for (const auto& p : putevi)
        EXPECT_EQ(odgovor(p.radnja), kIzvan) << p.put;
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja"), prije) << "nothing written";
    EXPECT_NE(skalar(korisnik(), "SELECT coalesce(s.Oznaka, '') FROM FinancijskoZaglavlja z LEFT JOIN "
                                 "FinancijskoStatusi s ON s.ID = z.StatusID WHERE z.ID = " +
                                     kljuc(veljaca)),
              "S")
        << "the refused storno leaves its source as it was";
    // Within the period the same storno is written.
    EXPECT_FALSE(naredbe.Storniraj(veljaca, {2026, 3, 15}).ID.isEmpty());
}

// The closing's dialog says why before it writes anything: a reversed period, a period whose
// two ends are in different home currencies, a voucher date outside the posting period.
TEST_F(RazdobljeKnjizenja, TheClosingDialogRefusesAReversedOrMixedPeriodAndADateOutsideThePosting) {
    ado::TADOConnection& v = vlasnik();
    if (v.ExecuteScalar("SELECT count(*) FROM ValuteTecajevi WHERE Naziv IN ('Kuna', 'Euro')").toInt() < 2) {
        v.Execute("DELETE FROM ValuteTecajevi WHERE Naziv IN ('Kuna', 'Euro')");
        v.Execute("INSERT INTO ValuteTecajevi (Naziv, OdDatuma, DoDatuma) VALUES ('Kuna', '1994-05-30', "
                  "'2022-12-31'), ('Euro', '2023-01-01', '2099-12-31')");
    }
    zakljucaktest::odaberiPravilaZatvaranja(
        korisnik(), {{"Zatvaranje7DokumentID", subjekt().dokument},
                     {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("7900")}});
    const QString prije = skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja");
    const struct {
        const char* sto;
        QDate od, do_, na;
        const char* poruka; // its beginning
    } slucajevi[] = {
        {"reversed", {2026, 3, 31}, {2026, 3, 1}, {2026, 3, 31}, "Period nije ispravno upisan."},
        {"across the euro", {2022, 12, 1}, {2023, 1, 31}, {2026, 3, 31}, "POZOR!"},
        {"dated in February", {2026, 1, 1}, {2026, 2, 28}, {2026, 2, 28}, "Datum je izvan perioda."},
    };
    for (const auto& c : slucajevi) {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
        k7.dtpOdDatuma->SetDate(c.od);
        k7.dtpDoDatuma->SetDate(c.do_);
        k7.dtpNaDatum->SetDate(c.na);
        dialogs.clear();
        k7.btnPotvrdi->click();
        EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8(c.poruka)))
            << c.sto << ": " << dialogs.lastText().toStdString();
    }
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja"), prije) << "nothing written";
}

} // namespace
