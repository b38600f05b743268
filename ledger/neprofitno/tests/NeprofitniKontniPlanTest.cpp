// The non-profit chart of accounts as the bookkeeper keeps it: the checks of an account's VAT
// positions, the calculation method of each statement and the AOP marks of the statements of
// non-profit bodies (length, the form's last row, its sum rows), and the screen refusing a save
// on the page of the refused column while a sound account is written.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "ledger/neprofitno/PravilaKonta.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "platform/ado/TADOQuery.h"

#include <QMessageBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

TEST(NeprofitniKontniPlan, AnAccountsMarksAndMethodsAreCheckedInOrder) {
    const char* const zbrojPrRas =
        "Neispravna AOP oznaka za Obrazac PR-RAS-NPF.\r\nUpisali ste AOP oznaku zbroja.";
    const struct {
        QList<std::pair<const char*, const char*>> polja;
        const char* poruka; // empty: accepted
        const char* polje;
    } slucajevi[] = {
        // VAT positions: the January 2014 return's merged rows are named, a list passes step 2.
        {{{"PDVPozicija_v201401", "108"}}, "", ""},
        {{{"PDVPozicija_v201401", "109"}},
         "Neispravno upisana PDV pozicija (v.2014.01): Nova pozicija za 109, 110, 111 je 108.",
         "PDVPozicija_v201401"},
        {{{"PDVPozicija_v201401", "111"}},
         "Neispravno upisana PDV pozicija (v.2014.01)",
         "PDVPozicija_v201401"},
        {{{"PDVPozicija_v201401", "204, 305"}}, "", ""},
        {{{"PDVPozicija_v201307", "215"}},
         "Neispravno upisana PDV pozicija (v.2013.07)",
         "PDVPozicija_v201307"},
        {{{"PDVPozicija_v201401", "215"}}, "", ""},
        // TSI-POD: length, sum row, range, a sound mark, a mark without a method.
        {{{"AopOznakaTromjesecna", "7"}, {"KontoDugovni", "1"}},
         "Neispravno upisana tromjesečna AOP oznaka.",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaTromjesecna", "07"}, {"KontoDugovni", "1"}},
         "Neispravna Tromjesečna AOP oznaka.\r\nUpisali ste AOP oznaku zbroja.",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaTromjesecna", "46"}, {"KontoDugovni", "1"}},
         "Neispravna Tromjesečna AOP oznaka (može biti 01 do 45).",
         "AopOznakaTromjesecna"},
        {{{"AopOznakaTromjesecna", "08"}, {"KontoDugovni", "1"}}, "", ""},
        {{{"AopOznakaTromjesecna", "08"}},
         "Za svaku AOP oznaku morate definirati Način obračuna.",
         "KontoSaldo"},
        // GFI-POD's last row is a sum.
        {{{"AopOznakaGodisnja", "181"}, {"KontoPotrazni", "1"}},
         "Neispravna Godišnja AOP oznaka.\r\nUpisali ste AOP oznaku zbroja.",
         "AopOznakaGodisnja"},
        {{{"AopOznakaGodisnja", "182"}, {"KontoPotrazni", "1"}},
         "Neispravna Godišnja AOP oznaka (može biti 001 do 181).",
         "AopOznakaGodisnja"},
        // "Saldo" alone: accepted for BIL-NPF, refused for PR-RAS-NPF.
        {{{"AopOznakaObrazacBILNPF", "005"}, {"KontoSaldoObrazacBILNPF", "1"}}, "", ""},
        {{{"AopOznakaObrazacPRRASNPF", "003"}, {"KontoSaldoObrazacPRRASNPF", "1"}},
         "U načinu obračuna ne može biti označen samo Saldo.",
         "KontoSaldoObrazacPRRASNPF"},
        {{{"KontoDugovniObrazacPRRASNPF", "1"},
          {"KontoPotrazniObrazacPRRASNPF", "1"},
          {"KontoSaldoObrazacPRRASNPF", "1"}},
         "U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni.",
         "KontoDugovniObrazacPRRASNPF"},
        {{{"AopOznakaObrazacPRRASNPF", "03"}, {"KontoPotrazniObrazacPRRASNPF", "1"}},
         "Neispravno upisana AOP oznaka za Obrazac PR-RAS-NPF.",
         "AopOznakaObrazacPRRASNPF"},
        {{{"AopOznakaObrazacPRRASNPF", "001"}, {"KontoPotrazniObrazacPRRASNPF", "1"}},
         zbrojPrRas,
         "AopOznakaObrazacPRRASNPF"},
        // Entered-only rows of PR-RAS-NPF count as sums for the chart.
        {{{"AopOznakaObrazacPRRASNPF", "146"}, {"KontoPotrazniObrazacPRRASNPF", "1"}},
         zbrojPrRas,
         "AopOznakaObrazacPRRASNPF"},
        {{{"AopOznakaObrazacPRRASNPF", "158"}, {"KontoPotrazniObrazacPRRASNPF", "1"}},
         "Neispravna AOP oznaka (može biti 001 do 157).",
         "AopOznakaObrazacPRRASNPF"},
        {{{"AopOznakaObrazacPRRASNPF", "abc"}, {"KontoPotrazniObrazacPRRASNPF", "1"}},
         "Neispravna AOP oznaka (može biti 001 do 157).",
         "AopOznakaObrazacPRRASNPF"},
        {{{"AopOznakaObrazacBILNPF", "204"}},
         "Za svaku AOP oznaku morate definirati Način obračuna.",
         "KontoSaldoObrazacBILNPF"},
        {{{"AopOznakaObrazacBILNPF", "202"}, {"KontoDugovniObrazacBILNPF", "1"}},
         "Neispravna AOP oznaka za Obrazac BIL-NPF.\r\nUpisali ste AOP oznaku zbroja.",
         "AopOznakaObrazacBILNPF"},
        // G-PR-IZ-NPF: its length focuses its "Saldo"; it has no sum rows.
        {{{"AopOznakaObrazacPrIzNpf", "1"}, {"KontoDugovniObrazacPrIzNpf", "1"}},
         "Neispravno upisana AOP oznaka za Obrazac G-PR-IZ-NPF.",
         "KontoSaldoObrazacPrIzNpf"},
        {{{"AopOznakaObrazacPrIzNpf", "001"}, {"KontoDugovniObrazacPrIzNpf", "1"}}, "", ""},
        {{{"AopOznakaObrazacPrIzNpf", "041"}, {"KontoDugovniObrazacPrIzNpf", "1"}},
         "Neispravna AOP oznaka (može biti 001 do 040).",
         "AopOznakaObrazacPrIzNpf"},
        // A value-adjustment account that is the account itself.
        {{{"ID", "{A}"}, {"KontoIspravkaObrazacPrRasNpfID", "{A}"}},
         "Konto ispravka mora biti različit od tekućeg konta.",
         "KontoIspravkaObrazacPrRasNpfID"},
    };
    for (const auto& s : slucajevi) {
        ledger::RedakKonta r;
        for (const auto& [k, v] : s.polja)
            r[k] = QString::fromUtf8(v);
        const ledger::OdbijanjeKonta o = ledger::neprofitno::ProvjeriNeprofitniKonto(r);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka)) << s.polja.first().second;
        EXPECT_EQ(o.polje, QString::fromUtf8(s.polje)) << s.polja.first().second;
    }
    ledger::RedakKonta r{{"PDVPozicija_v201401", " 201 "}};
    ledger::neprofitno::ProvjeriNeprofitniKonto(r);
    EXPECT_EQ(r.value("PDVPozicija_v201401"), "201");
}

// The screen: a PR-RAS-NPF sum row refused on the statements' page, nothing written; the
// mark of a revenue row with its method written.
TEST(NeprofitniKontniPlan, TheScreenRefusesASumRowAndWritesASoundMark) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        ASSERT_TRUE(f.qMain->Locate("Konto", "3211", {}));
        const auto spremi = [&](const char* aop) {
            dialogs.clear();
            dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            framework::Guard([&] {
                f.qMain->Edit();
                f.qMain->FieldByName("AopOznakaObrazacPRRASNPF").SetAsString(aop);
                f.qMain->FieldByName("KontoPotrazniObrazacPRRASNPF").SetAsString("1");
                f.qMain->Post();
            });
        };
        spremi("005");
        EXPECT_EQ(f.qMain->State(), ado::dsEdit);
        EXPECT_EQ(dialogs.lastText(),
                  QString::fromUtf8(
                      "Neispravna AOP oznaka za Obrazac PR-RAS-NPF.\r\nUpisali ste AOP oznaku zbroja."));
        auto* kartice = f.findChild<QTabWidget*>();
        ASSERT_TRUE(kartice);
        EXPECT_EQ(kartice->tabText(kartice->currentIndex()),
                  QString::fromUtf8("Statistički izvještaji - neprofitno"));
        dialogs.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Cancel(); });
        spremi("006");
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT AopOznakaObrazacPRRASNPF || '/' || KontoPotrazniObrazacPRRASNPF::int "
                     "FROM NeprofitnoKontniPlan WHERE Konto = '3211'"),
              "006/1");
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

} // namespace
