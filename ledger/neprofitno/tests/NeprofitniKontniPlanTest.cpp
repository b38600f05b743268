// The non-profit chart of accounts as the bookkeeper keeps it: the checks of an account's VAT
// positions, the calculation method of each statement and the AOP marks of the statements of
// non-profit bodies (length, the form's last row, its sum rows), and the screen refusing a save
// on the page of the refused column while a sound account is written; the captions' help and
// where the focus goes.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmDijeljeniMaticniIspisKontnogPlana.h"
#include "ledger/neprofitno/PravilaKonta.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlanKontoIspravka.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace neprofitnotest;

namespace {

// Every row of the table is a small account record run through ProvjeriNeprofitniKonto, and both
// halves of the answer are compared: the message and the field it is attached to. A row sets no
// more fields than its rule needs, so a rule that fires too early shows up as a different message.
// The last part checks that the function also tidies the record it is given.
TEST(NeprofitniKontniPlan, AnAccountsMarksAndMethodsAreCheckedInOrder) {
    // Shared by the rows for 001 and 146, which have to be refused with the very same text.
    const char* const zbrojPrRas =
        "Neispravna AOP oznaka za Obrazac PR-RAS-NPF.\r\nUpisali ste AOP oznaku zbroja.";
    const struct {
        // Field and value pairs of one record. The first pair's value labels a failing row, so a
        // row must hold at least one pair. Labels can repeat, as 08 and 215 do, and then the two
        // compared messages tell the rows apart.
        QList<std::pair<const char*, const char*>> polja;
        const char* poruka; // empty: accepted
        // The field named by the refusal, which is not always the one with the bad value: mark 08
        // without a method is reported on KontoSaldo, because the method is what has to be filled
        // in.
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
        // A new record for each row, so that neither values nor changes made by the check carry
        // over to the next one.
        ledger::RedakKonta r;
        for (const auto& [k, v] : s.polja)
            r[k] = QString::fromUtf8(v);
        // The record is passed as a variable that the check may change, not as a constant; the "
        // 201 " case below relies on that.
        const ledger::OdbijanjeKonta o = ledger::neprofitno::ProvjeriNeprofitniKonto(r);
        // An accepted row expects two empty strings. QString treats null and empty as equal in a
        // comparison, so it doesn't matter which of the two the check returns.
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka)) << s.polja.first().second;
        EXPECT_EQ(o.polje, QString::fromUtf8(s.polje)) << s.polja.first().second;
    }
    // The answer is ignored here because the effect on the record is what counts: " 201 " comes
    // back as "201", trimmed in place, so whoever goes on using the record has the value without
    // its spaces.
    ledger::RedakKonta r{{"PDVPozicija_v201401", " 201 "}};
    ledger::neprofitno::ProvjeriNeprofitniKonto(r);
    EXPECT_EQ(r.value("PDVPozicija_v201401"), "201");
}

// The screen: a PR-RAS-NPF sum row refused on the statements' page, nothing written; the
// mark of a revenue row with its method written.
TEST(NeprofitniKontniPlan, TheScreenRefusesASumRowAndWritesASoundMark) {
    // Set up before the form exists, since both the save question and the refusal come as dialogs.
    // The test answers the first by script and reads the second back through lastText().
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    // The form gets only an owner and a module name, no connection, so the shell's hook must
    // already point at the bookkeeper's connection when RunCreate runs.
    framework::shellHooks().connMain = &knjigovodja();
    // Every question about rights is answered with yes, which keeps the module's permissions out
    // of what is tested here.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    {
        // The form lives in its own block so that it is destroyed before the hooks and the
        // connection pointer are put back at the end.
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        // If the dataset did not open, the last dialog's text is printed with the failure, as that
        // is where the reason would be told.
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        ASSERT_TRUE(f.qMain->Locate("Konto", "3211", {}));
        // One complete save of the open account: edit, mark, method, post. The old dialog texts
        // are cleared first so that lastText() afterwards belongs to this save, and the Yes is
        // scripted before Post because the question is asked during it.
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
        // A refused Post leaves the dataset in edit with the typed values still in it; dsBrowse
        // here would mean that the record had gone through.
        EXPECT_EQ(f.qMain->State(), ado::dsEdit);
        EXPECT_EQ(dialogs.lastText(),
                  QString::fromUtf8(
                      "Neispravna AOP oznaka za Obrazac PR-RAS-NPF.\r\nUpisali ste AOP oznaku zbroja."));
        auto* kartice = f.findChild<QTabWidget*>();
        ASSERT_TRUE(kartice);
        // Nothing in the test turned the page, so the current one shows where the refusal took the
        // user: to the page that holds the refused column.
        EXPECT_EQ(kartice->tabText(kartice->currentIndex()),
                  QString::fromUtf8("Statistički izvještaji - neprofitno"));
        // Cancel asks the same question as Post, and No throws the changes away. This has to
        // happen before the next save, which starts with its own Edit and should find the account
        // in browse state, without the refused 005.
        dialogs.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Cancel(); });
        // Same account and same method with only the mark changed, so the difference between
        // refusal and success rests on 005 being a sum row and 006 not.
        spremi("006");
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    // Read from the table after the form is gone, so the result can't come from the form's own
    // buffer. The cast to int turns the boolean method into 1, which gives "006/1" for mark 006
    // with the method set.
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT AopOznakaObrazacPRRASNPF || '/' || KontoPotrazniObrazacPRRASNPF::int "
                     "FROM NeprofitnoKontniPlan WHERE Konto = '3211'"),
              "006/1");
    // The hooks are shared by the whole process. They are made neutral again and connMain returns
    // to the tests' usual connection, otherwise later tests would go on running with this one's
    // settings.
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The value-adjustment links of the card and the overview pages, as the bookkeeper keeps them:
// an account is refused as its own PR-RAS-NPF value-adjustment account (on the statements' page,
// nothing written), another account is written as its link row; an account saved with no link
// gets no row. The PR-RAS-NPF overview with "Prikaz samo prometnih konta" lists the entity's
// accounts with turnover in the posting year 2025 (hand-worked from two vouchers: 1111 D 100,00 /
// 1131 P 100,00 and 1131 D 100,00 / 3511 P 100,00; another entity's 3521 D 50,00 / 1111 P 50,00
// left out), with the link just written; its BIL-NPF sibling's "Ispravak" dialog writes that
// statement's link, and cancelled writes nothing.
TEST(NeprofitniKontniPlan, ValueAdjustmentLinksAndTheOverviewPages) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    // Both entities are newly inserted, so the only turnover they can have is what the vouchers
    // below post. The first is the one the form works for, the second exists to prove that its
    // postings are left out.
    const QString ro =
        skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Kontni plan') "
                          "RETURNING ID");
    const QString drugi = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Druga') "
                                            "RETURNING ID");
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // Answers only the key "ID", with the first entity; any other key gets an empty string. The ID
    // is captured by value, so the hook does not depend on this test's local variable.
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    // The posting year and its dates take in 1 March 2025, the date of the vouchers below; with
    // another period the filtered overviews would not show their turnover.
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "KnjizenjeGodina = 2025, KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31'");
    // Links left by an earlier run or test would spoil the "nema" expectations, so the accounts
    // whose links are checked start without a row.
    vlasnik().Execute("DELETE FROM NeprofitnoKontniPlanKontaIspravka WHERE KontoID IN (SELECT ID FROM "
                      "NeprofitnoKontniPlan WHERE Konto IN ('3512', '3521', '1131', '1111'))");
    const QString tem = ndokument(QStringLiteral("Temeljnica"));
    // Posts one balanced voucher of two lines for the given entity: the amount as debit on the
    // first account and the same amount as credit on the second.
    const auto temeljnica = [&](const QString& entitet, const char* d, const char* p, const char* iznos) {
        ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {entitet,
             tem,
             0,
             QDate(2025, 3, 1),
             {{nkonto(QString::fromLatin1(d)), {}, {}, {}, QStringLiteral("Prijenos"), iznos, "0"},
              {nkonto(QString::fromLatin1(p)), {}, {}, {}, QStringLiteral("Prijenos"), "0", iznos}}});
    };
    temeljnica(ro, "1111", "1131", "100");
    temeljnica(ro, "1131", "3511", "100");
    // If this posting leaked into the first entity's overview, 1111 would show a credit of 50 and
    // a balance of 50 instead of 100, and 3521 would appear as a fourth row.
    temeljnica(drugi, "3521", "1111", "50");
    // Sums up an account's link rows as "PR-RAS link/BIL link" with "-" for an empty side. With no
    // row string_agg yields null and the answer is "nema"; two rows would give two pairs with a
    // comma between them, so a duplicate can't hide.
    const auto veze = [](const char* konto) {
        return skalar(
                   knjigovodja(),
                   "SELECT COALESCE(string_agg(COALESCE(a.Konto, '-') || '/' || COALESCE(b.Konto, '-'), "
                   "','), "
                   "'nema') FROM NeprofitnoKontniPlanKontaIspravka i JOIN NeprofitnoKontniPlan k ON k.ID = "
                   "i.KontoID LEFT JOIN NeprofitnoKontniPlan a ON a.ID = i.KontoIspravkaObrazacPrRasNpfID "
                   "LEFT JOIN NeprofitnoKontniPlan b ON b.ID = i.KontoIspravkaObrazacBilNpfID WHERE k.Konto "
                   "= '" +
                       QString::fromLatin1(konto) + "'")
            .toStdString();
    };
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        auto* kartice = f.findChild<QTabWidget*>();
        ASSERT_TRUE(kartice);
        QStringList stranice;
        for (int i = 0; i < kartice->count(); ++i)
            stranice << kartice->tabText(i);
        // The order of the pages is checked as well as their names. The three overviews follow
        // each other as PR-RAS-NPF, BIL-NPF and G-PR-IZ-NPF, and the indexes 0, 1 and 2 of
        // Pregledi are used below in that same order.
        EXPECT_EQ(stranice.join(", ").toStdString(),
                  "Općenito, Statistički izvještaji - neprofitno, Pregled PR-RAS-NPF, Pregled BIL-NPF, "
                  "Pregled G-PR-IZ-NPF, Statistički izvještaji");
        ASSERT_EQ(f.edtIspravke.size(), 4) << "a link on each statement's group";
        // Saves an account with a link, or without touching the link when veza is empty. An ASSERT
        // in a lambda leaves only the lambda, so after a failed Locate the test itself goes on and
        // the checks that follow fail too.
        const auto spremi = [&](const char* konto, const QString& veza) {
            ASSERT_TRUE(f.qMain->Locate("Konto", konto, {}));
            dialogs.clear();
            dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            framework::Guard([&] {
                f.qMain->Edit();
                if (!veza.isEmpty())
                    f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").SetValue(veza);
                // The link sits in a second dataset, qIspravka, yet only qMain is posted: saving
                // the account has to carry the link along with it.
                f.qMain->Post();
            });
        };
        spremi("3512", nkonto("3512"));
        EXPECT_EQ(dialogs.lastText(),
                  QString::fromUtf8("Konto ispravka mora biti različit od tekućeg konta."));
        // The account must still be open for editing, because the next step corrects the link in
        // this same edit and posts again without a new Edit.
        EXPECT_EQ(f.qMain->State(), ado::dsEdit);
        EXPECT_EQ(kartice->tabText(kartice->currentIndex()),
                  QString::fromUtf8("Statistički izvještaji - neprofitno"));
        EXPECT_EQ(veze("3512"), "nema");
        framework::Guard(
            [&] { f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").SetValue(nkonto("3511")); });
        // A new answer is scripted for the second Post, which asks the question again.
        dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Post(); });
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        // The pair reads "3511/-": the PR-RAS-NPF link is stored and the BIL-NPF side of the same
        // row stays empty.
        EXPECT_EQ(veze("3512"), "3511/-");
        // Edited and posted without touching the link dataset, which must not leave an empty link
        // row behind.
        spremi("3521", {});
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        EXPECT_EQ(veze("3521"), "nema") << "no link, no row";

        // The PR-RAS-NPF overview of the accounts with turnover.
        auto& pregled = f.Pregledi[0];
        kartice->setCurrentWidget(pregled.stranica);
        // Nothing but a change of page comes before this check, so showing the overview has to be
        // enough to have its query open.
        ASSERT_TRUE(pregled.q->Active());
        // The first click switches the turnover filter on and the second one, further down,
        // switches it off again; the box is therefore expected to start unticked.
        pregled.cbPrometna->click();
        // Flattens an overview into one string, a row per account: number, debit, credit, the two
        // balances and the linked account. Amounts have four decimals. An empty link leaves a
        // trailing blank, hence the two spaces before each bar below. The walk ends past the last
        // row, so a caller has to Locate before reading fields again.
        const auto redovi = [](ado::TADOQuery& q) {
            QStringList r;
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList red{q.FieldByName("Konto").AsString()};
                for (const char* polje : {"Dugovni", "Potrazni", "DugovniSaldo", "PotrazniSaldo"})
                    red << q.FieldByName(polje).AsCurrency().toSqlString();
                red << q.FieldByName("Ispravak").AsString();
                r << red.join(' ');
            }
            return r.join(" | ").toStdString();
        };
        // 1131 is credited 100 by the first voucher and debited 100 by the second. Its balances
        // are both zero, but it is still listed, since the filter goes by turnover and not by
        // balance.
        EXPECT_EQ(redovi(*pregled.q), "1111 100.0000 0.0000 100.0000 0.0000  | 1131 100.0000 100.0000 0.0000 "
                                      "0.0000  | 3511 0.0000 100.0000 0.0000 100.0000 ");
        pregled.cbPrometna->click();
        // 3512 has no voucher of this entity, so it can be found only with the filter off. Its
        // link is shown as the account number 3511, not as an ID.
        ASSERT_TRUE(pregled.q->Locate("Konto", "3512", {}));
        EXPECT_EQ(pregled.q->FieldByName("Ispravak").AsString(), "3511")
            << "every account without the filter";
        EXPECT_EQ(pregled.q->FieldByName("AopOznakaObrazacPRRASNPF").DisplayLabel(), "AOP PR-RAS-NPF");
        // The G-PR-IZ-NPF overview reads the same year through its own columns.
        auto& priz = f.Pregledi[2];
        kartice->setCurrentWidget(priz.stranica);
        ASSERT_TRUE(priz.q->Active());
        priz.cbPrometna->click();
        EXPECT_EQ(redovi(*priz.q), "1111 100.0000 0.0000 100.0000 0.0000  | 1131 100.0000 100.0000 0.0000 "
                                   "0.0000  | 3511 0.0000 100.0000 0.0000 100.0000 ");
        EXPECT_EQ(priz.q->FieldByName("AopOznakaObrazacPrIzNpf").DisplayLabel(), "AOP G-PR-IZ-NPF");

        // The BIL-NPF overview's dialog: cancelled, then 1131 given 1111.
        ASSERT_TRUE(f.qMain->Locate("Konto", "1131", {}));
        auto& bil = f.Pregledi[1];
        kartice->setCurrentWidget(bil.stranica);
        ASSERT_TRUE(bil.q->Locate("Konto", "1131", {}));
        // A QPointer turns null when the dialog is destroyed, so the variable never dangles
        // between the two openings and the ASSERT below proves that a live dialog came back each
        // time.
        QPointer<ledger::neprofitno::TfrmNeprofitnoKontniPlanKontoIspravka> d = f.OtvoriIspravak(bil);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Konto ispravka");
        framework::Guard([&] { d->btnOdustani->click(); });
        // Deferred deletes normally wait for the event loop, which this test does not run. Sending
        // them by hand finishes off a closed dialog before the table is read and the next one is
        // opened.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(veze("1131"), "nema");
        d = f.OtvoriIspravak(bil);
        ASSERT_TRUE(d);
        framework::Guard([&] {
            // The cancelled run set no link at all; this one sets 1111 and confirms, and the
            // dialog itself writes the row, with no Post on the card.
            d->qIspravka->FieldByName("KontoIspravkaObrazacBilNpfID").SetValue(nkonto("1111"));
            d->btnPotvrdi->click();
        });
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The mirror image of the first link: the PR-RAS-NPF side is empty and 1111 stands on the
        // BIL-NPF side.
        EXPECT_EQ(veze("1131"), "-/1111");
        EXPECT_EQ(bil.q->FieldByName("Konto").AsString(), "1131") << "the list stays on the account";
        // The overview must show the new link without being reopened, so its query has to be
        // refreshed after the dialog and put back on 1131.
        EXPECT_EQ(bil.q->FieldByName("Ispravak").AsString(), "1111");
        // Back on the card, the account shows the link the dialog wrote.
        kartice->setCurrentIndex(0);
        EXPECT_EQ(f.qMain->FieldByName("Konto").AsString(), "1131");
        // The same identifier may be written with or without braces and in either letter case, so
        // both sides are brought to one form before they are compared.
        EXPECT_EQ(f.qIspravka->FieldByName("KontoIspravkaObrazacBilNpfID")
                      .AsString()
                      .remove('{')
                      .remove('}')
                      .toLower(),
                  QString(nkonto("1111")).remove('{').remove('}').toLower());
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// "Odustani" on the card gives up the value-adjustment link typed with the account: a changed link
// keeps the saved one, one typed for an account without a row writes none, and a new account given
// up leaves neither the account nor a row. The card shows what is saved afterwards.
TEST(NeprofitniKontniPlan, AGivenUpCardKeepsTheSavedLink) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // Takes its argument by value because remove() changes the string in place. An empty link
    // stays empty, so it can be compared with QString().
    const auto kljuc = [](QString id) { return id.remove('{').remove('}').toLower(); };
    const QString id3511 = nkonto("3511"), id3512 = nkonto("3512");
    // Gives the number of link rows and the linked accounts, such as "1 3511". Aggregates without
    // GROUP BY return one row even when nothing matches, so no link reads "0 -", while a row with
    // an empty link would read "1 -" and be told apart from it.
    const auto veza = [](const char* konto) {
        return skalar(knjigovodja(),
                      "SELECT count(*) || ' ' || COALESCE(string_agg(COALESCE(a.Konto, '-'), ','), '-') FROM "
                      "NeprofitnoKontniPlanKontaIspravka i JOIN NeprofitnoKontniPlan k ON k.ID = i.KontoID "
                      "LEFT JOIN NeprofitnoKontniPlan a ON a.ID = i.KontoIspravkaObrazacPrRasNpfID WHERE "
                      "k.Konto = '" +
                          QString::fromLatin1(konto) + "'")
            .toStdString();
    };
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        // Starts a new account and leaves it unsaved, so that the caller decides between posting
        // and giving up. The link is typed while the account itself is not yet in the table.
        const auto novi = [&](const char* konto, const QString& ispravak) {
            framework::Guard([&] {
                f.qMain->Insert();
                f.qMain->FieldByName("Konto").SetAsString(QString::fromLatin1(konto));
                f.qMain->FieldByName("Naziv").SetAsString(QStringLiteral("Ispravak ") + konto);
                if (!ispravak.isEmpty())
                    f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").SetValue(ispravak);
            });
        };
        const auto spremi = [&] {
            dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            framework::Guard([&] { f.qMain->Post(); });
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        };
        // Both datasets have to leave editing together. If only qMain did, the link typed for the
        // abandoned account would still be pending in qIspravka.
        const auto odustani = [&] {
            dialogs.answer(QMessageBox::No, "Želite spremiti promjene?");
            framework::Guard([&] { f.qMain->Cancel(); });
            EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
            EXPECT_FALSE(ado::InEditModes(f.qIspravka->State()));
        };
        // The two starting points of the cases below: 3519 is saved with a link and so has a row,
        // 3518 is saved without one and has none. They are asserted because the later expectations
        // build on them.
        novi("3519", id3511);
        spremi();
        novi("3518", {});
        spremi();
        ASSERT_EQ(veza("3519"), "1 3511");
        ASSERT_EQ(veza("3518"), "0 -");

        const struct {
            const char* konto;
            QString prikazan; // the card's PR-RAS-NPF link after "Odustani"
            const char* redak;
        } slucajevi[] = {{"3519", kljuc(id3511), "1 3511"}, {"3518", QString(), "0 -"}};
        for (const auto& c : slucajevi) {
            // Names the account in each failure inside the loop, including those raised within the
            // odustani lambda.
            SCOPED_TRACE(c.konto);
            ASSERT_TRUE(f.qMain->Locate("Konto", c.konto, {}));
            framework::Guard([&] {
                f.qMain->Edit();
                // 3512 is neither the saved link of 3519 nor the empty one of 3518, so a link that
                // survives giving up would show in the table and on the card in both cases.
                f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").SetValue(id3512);
            });
            odustani();
            EXPECT_EQ(veza(c.konto), c.redak);
            // Away and back: the card reads the saved row again.
            ASSERT_TRUE(f.qMain->Locate("Konto", "3511", {}));
            ASSERT_TRUE(f.qMain->Locate("Konto", c.konto, {}));
            EXPECT_EQ(kljuc(f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").AsString()),
                      c.prikazan);
        }

        novi("3517", id3511);
        odustani();
        EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoKontniPlan WHERE Konto = '3517'"),
                  "0");
        // Searches the whole link table for rows whose account does not exist. With 3517 never
        // stored, a row left behind for it could not be found through the account's number.
        EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoKontniPlanKontaIspravka i LEFT JOIN "
                                        "NeprofitnoKontniPlan k ON k.ID = i.KontoID WHERE k.ID IS NULL"),
                  "0");
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// Two workstations keep the same account's links: the other one confirms 3521's BIL-NPF link in
// the overview's dialog while this one has 3521 open on the card and sets its PR-RAS-NPF link
// and a new name. The database refuses the second link row of the account, so the card's save
// is refused as a whole: the error is told, the new name is not written, the connection is left
// out of any transaction and the other workstation's link stands.
TEST(NeprofitniKontniPlan, ALinkRowTheDatabaseRefusesLeavesTheAccountUnsaved) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // 3521 must start without a link row, so that both workstations believe they are adding the
    // first one.
    vlasnik().Execute("DELETE FROM NeprofitnoKontniPlanKontaIspravka WHERE KontoID IN (SELECT ID FROM "
                      "NeprofitnoKontniPlan WHERE Konto = '3521')");
    // The name is read before anything changes and serves as the expected value after the refused
    // save.
    const QString naziv =
        skalar(knjigovodja(), "SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '3521'");
    // A connection of its own plays the second workstation. It also serves for reading the
    // results, since another session sees only what has been committed.
    const auto drugaRadnaStanica = ledgertest::novaVezaKorisnika();
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate("Konto", "3521", {}));
        // The order matters: the card opens 3521 while it has no link row, and only then does the
        // other side add one. The card's save therefore still tries to insert, and it is this
        // insert that the database refuses.
        framework::Guard([&] { f.qMain->Edit(); });
        ASSERT_EQ(f.qMain->State(), ado::dsEdit);
        {
            // Built directly on the second connection instead of through the form. It is never
            // deleted here; the deferred deletes sent below are left to dispose of it once it has
            // been confirmed.
            auto* d = new ledger::neprofitno::TfrmNeprofitnoKontniPlanKontoIspravka(
                nullptr, *drugaRadnaStanica, nkonto("3521"), "KontoIspravkaObrazacBilNpfID", nullptr);
            d->Pripremi();
            framework::Guard([&] {
                d->qIspravka->FieldByName("KontoIspravkaObrazacBilNpfID").SetValue(nkonto("1111"));
                d->btnPotvrdi->click();
            });
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        framework::Guard([&] {
            // Changing the name gives the save something besides the link, so the test can tell
            // whether the account was written although its link was refused.
            f.qMain->FieldByName("Naziv").SetValue(QStringLiteral("Promijenjeni naziv"));
            f.qIspravka->FieldByName("KontoIspravkaObrazacPrRasNpfID").SetValue(nkonto("3511"));
        });
        dialogs.clear();
        dialogs.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] { f.qMain->Post(); });
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Taj podatak već postoji.")) << "the refusal is told";
        EXPECT_FALSE(knjigovodja().InTransaction()) << "no transaction is left open";
        // Asked over the other connection: the form's own session could see a change that it had
        // made but not committed.
        EXPECT_EQ(skalar(*drugaRadnaStanica, "SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '3521'"),
                  naziv);
        // The surviving row has only the other workstation's half. "3511/1111" would mean that the
        // refused link had been merged into it.
        EXPECT_EQ(
            skalar(*drugaRadnaStanica,
                   "SELECT COALESCE(a.Konto, '-') || '/' || COALESCE(b.Konto, '-') FROM "
                   "NeprofitnoKontniPlanKontaIspravka i JOIN NeprofitnoKontniPlan k ON k.ID = i.KontoID "
                   "LEFT JOIN NeprofitnoKontniPlan a ON a.ID = i.KontoIspravkaObrazacPrRasNpfID LEFT "
                   "JOIN NeprofitnoKontniPlan b ON b.ID = i.KontoIspravkaObrazacBilNpfID WHERE k.Konto "
                   "= '3521'")
                .toStdString(),
            "-/1111");
        ASSERT_TRUE(f.qMain->Locate("Konto", "3521", {}));
        EXPECT_EQ(f.qMain->FieldByName("Naziv").AsString(), naziv) << "the card shows what is stored";
    }
    // Removes the second workstation's link so that later tests don't find 3521 with a BIL-NPF
    // link already set.
    vlasnik().Execute("DELETE FROM NeprofitnoKontniPlanKontaIspravka WHERE KontoID IN (SELECT ID FROM "
                      "NeprofitnoKontniPlan WHERE Konto = '3521')");
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The captions of the card that explain their fields, clicked as help links: "Opis:" (the same
// text is the hint of its edit and of the edit's list button) and the two VAT returns' positions,
// each with its own numbering of rubrics. In browse state a field of the card sends the focus to
// the search box; an overview page keeps it in its grid.
TEST(NeprofitniKontniPlan, TheCaptionsExplainTheirFieldsAndTheSearchBoxTakesTheFocus) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // Title and body of each help text are separated by this line, and all line ends are CR LF,
    // which the comparison takes literally.
    const QString crte = QStringLiteral("\r\n---------------------------------------------------------\r\n");
    const QString opis =
        "Opis" + crte +
        QString::fromUtf8("URA - pri knjiženju u dokumentu s opsiom URA automatski se otvara "
                          "knjiga URA\r\nIRA - pri knjiženju u dokumentu s opsiom IRA "
                          "automatski se otvara knjiga IRA\r\nBLA - pri knjiženju u "
                          "dokumentu s opsiom IRA automatski se otvara knjiga IRA");
    const QString uvod =
        QStringLiteral("Oznaku pozicije upisujete sukladno rednim brojevima rubrika u PDV obrascu.\r\n");
    const struct {
        // The edit's object name is "edt" followed by this field name, for example edtOpisKontaID.
        const char* polje;
        QString natpis, tekst;
    } slucajevi[] = {
        {"OpisKontaID", "Opis:", opis},
        {"PDVPozicija_v201307", "PDV pozicija od 1.7.2013:",
         "PDV pozicija (od 1.7.2013.)" + crte + uvod +
             "I.1. = 101 ... I.10. = 110\r\nII.1. = 201 ... II.14. = 214\r\nIII.1. = 301 ... III.7. = 307"},
        {"PDVPozicija_v201401", "PDV pozicija od 1.1.2014:",
         "PDV pozicija (od 1.1.2014.)" + crte + uvod +
             "I.1. = 101 ... I.10. = 110\r\nII.1. = 201 ... II.15. = 215\r\nIII.1. = 301 ... III.15. = 315"},
    };
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        // Qt reports a focus widget only for the active window, so without this the focus checks
        // at the end would have nothing to look at.
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        for (const auto& c : slucajevi) {
            QWidget* e = f.findChild<QWidget*>(QStringLiteral("edt") + c.polje);
            ASSERT_TRUE(e) << c.polje;
            // The caption is reached through the form layout that ties it to its edit, which also
            // proves that the label belongs to that field. A parent with another kind of layout
            // gives null and stops at the ASSERT below.
            auto* l = qobject_cast<QFormLayout*>(e->parentWidget()->layout());
            auto* natpis = l ? qobject_cast<QLabel*>(l->labelForField(e)) : nullptr;
            ASSERT_TRUE(natpis) << c.polje;
            EXPECT_EQ(natpis->text(), "<a href=\"#\">" + c.natpis + "</a>") << c.polje;
            dialogs.clear();
            // Emits the signal that a click on the link would send. A direct connection runs
            // within the emit, so the help text can be read on the next line.
            emit natpis->linkActivated(QStringLiteral("#"));
            EXPECT_EQ(dialogs.lastText().toStdString(), c.tekst.toStdString()) << c.polje;
        }
        auto* edtOpis = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edtOpisKontaID"));
        ASSERT_TRUE(edtOpis && edtOpis->GumbPopisa());
        EXPECT_EQ(edtOpis->toolTip(), opis);
        EXPECT_EQ(edtOpis->GumbPopisa()->toolTip(), opis);

        // The focus: a field of the card in browse state gives it to the search box.
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse);
        // The search box gives up the focus first, and the grid then takes it, so that the check
        // can't pass merely because the focus was in the box all along.
        f.edtTrazi->clearFocus();
        QWidget* konto = f.findChild<QWidget*>(QStringLiteral("edtKonto"));
        ASSERT_TRUE(konto);
        f.grdMain->setFocus();
        QApplication::processEvents();
        konto->setFocus();
        // Gives a hand-over that is queued rather than done inside the focus event the chance to
        // run before the result is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.edtTrazi);
        // An overview page keeps it in its grid.
        f.pcUnos->setCurrentWidget(f.Pregledi[0].stranica);
        QApplication::processEvents();
        // Focus starts outside the overview again, so that moving into its grid is a real change
        // and a redirect to the search box would have its occasion.
        f.grdMain->setFocus();
        QApplication::processEvents();
        f.Pregledi[0].grid->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Pregledi[0].grid);
    }
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

// The button beside the navigator offers "Ispis kontnog plana", which opens the shared print of the
// chart on this ledger's accounts.
TEST(NeprofitniKontniPlan, TheChartPrintsThisLedgersAccounts) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &knjigovodja();
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // The registry is one per process, so the print form is registered only if nobody has done it
    // yet. Its factory uses the bookkeeper's connection and passes on the module name from the
    // arguments.
    if (!framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana")))
        framework::FormRegistry::instance().registerForm(
            QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"),
            [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                return new ledger::TfrmDijeljeniMaticniIspisKontnogPlana(owner, knjigovodja(), a.Modul);
            });
    std::vector<std::unique_ptr<QWidget>> prozori;
    // Windows that would go to the main window are collected in prozori instead, which then owns
    // them. The lambda refers to this local vector, so the hook must be emptied before the test
    // returns.
    framework::izvjestaj::reportEnvironment().openMdiForm = [&](QWidget* w) { prozori.emplace_back(w); };
    {
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        // The menu is looked at only after this click, since the button is what offers it.
        f.btnIspisi->click();
        ASSERT_TRUE(f.mnuIspis);
        ASSERT_EQ(f.mnuIspis->actions().size(), 1);
        EXPECT_EQ(f.mnuIspis->actions()[0]->text(), "Ispis kontnog plana");
        f.mnuIspis->actions()[0]->trigger();
        // Triggering the action must open exactly one window, and at once: it has to be in the
        // vector as soon as trigger() returns.
        ASSERT_EQ(prozori.size(), 1u);
        auto* ispis = dynamic_cast<ledger::TfrmDijeljeniMaticniIspisKontnogPlana*>(prozori[0].get());
        ASSERT_TRUE(ispis);
        // Compares addresses, so the print must work on the very ledger object that
        // ledger::Neprofitno() returns and not merely on one with the same contents.
        EXPECT_EQ(&ispis->knjiga, &ledger::Neprofitno());
        f.mnuIspis->hide();
        // Each window is detached from any Qt parent and deleted while the form still exists,
        // which leaves the vector as its only owner and the form's destructor with nothing of it
        // to delete.
        for (auto& p : prozori)
            p->setParent(nullptr);
        prozori.clear();
    }
    // From here on the captured vector is about to go out of scope, so the hook lets go of it.
    framework::izvjestaj::reportEnvironment().openMdiForm = nullptr;
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
}

} // namespace
