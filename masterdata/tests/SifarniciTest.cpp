// The code-list registers described as data: every one opens on the schema and reads its
// rows, the dated lines follow their header, and the added rules refuse what they should.
#include "masterdata/Sifarnici.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmLookup.h"
#include "masterdata/Modul.h"
#include "masterdata/PrirezOpcine.h"
#include "masterdata/TecajeviKonverzije.h"
#include "masterdata/UvozKPD.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/UslugeMreze.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include <QTabWidget>

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace masterdata;

namespace {

// Fixture for the tests that open forms. googletest builds a new object per test, so the dialog
// recorder starts out empty each time, exists before SetUp runs and is still there during
// TearDown. The hooks and the web service table are global, so whatever a test puts into them has
// to be undone afterwards; tests here replace both connMain and ProvjeriPravoModula and leave part
// of the restoring to TearDown.
class SifarniciForme : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        // Forms take their database connection from this hook, not as an argument, so it must be
        // set before a form is created.
        h.connMain = &testsupport::connMain();
        // The product web service switched off: the units of measure ask it for their e-invoice codes.
        shell::uslugeMreze().PozoviWebApi = [](const QString&, const QString&,
                                               const QMap<QString, QString>&) {
            // An optional without a value stands for no answer at all, which differs from an
            // answer holding an empty JSON object.
            return std::optional<QJsonObject>();
        };
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        shell::uslugeMreze().PozoviWebApi.reset();
    }
    // Stands in for the user at dialogs: it records the texts shown, and can be given an answer or
    // a handler beforehand. lastText() keeps the previous message until clear(), so a test that
    // wants to tie a message to one action clears first.
    testsupport::ScriptedDialogs seam;
};

} // namespace

// Walks the register table itself, so a register added there is covered without touching this
// test. Each one is created by its class name through the registry, the way the shell would ask
// for it, and the title is compared with the descriptor.
TEST_F(SifarniciForme, EveryRegisterOpensThroughTheEntryPoint) {
    framework::FormRegistry registry;
    masterdata::registriraj(registry);
    // A lower bound, not an exact count: new registers may be added freely, while a shortened or
    // empty table fails here instead of letting the loop pass with little or nothing to check.
    ASSERT_GE(Sifarnici().size(), 19u);
    for (const Sifarnik& s : Sifarnici()) {
        ASSERT_TRUE(registry.hasForm(s.klasa)) << s.klasa;
        auto* f = qobject_cast<TfrmSifarnik*>(registry.create(s.klasa, nullptr, {}));
        ASSERT_TRUE(f) << s.klasa;
        f->show();
        // An active dataset means its query ran against the real schema, so a table or column
        // missing from the database shows up here. The last dialog text is added because a failed
        // open is reported to the user in a dialog.
        EXPECT_TRUE(f->qMain->Active()) << s.klasa << ": " << seam.lastText().toStdString();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(s.naslov));
        // A register without dated or numbered lines has a null tablicaStavki, and its qStavke is
        // then left unchecked.
        if (s.tablicaStavki) {
            EXPECT_TRUE(f->qStavke->Active()) << s.klasa;
        }
        // The form was created without a parent, so nothing else would delete it; it goes before
        // the next register opens.
        delete f;
    }
}

// Two bookkeepers at their own workstations change the same bank in the banks' register: the second
// to save is told in Croatian that another user changed the row meanwhile; the data layer's own
// English line stays out of the dialog, and his change is not written over the first.
TEST_F(SifarniciForme, TheSecondOfTwoUsersSavingOneRowIsToldInCroatian) {
    // Logins are shared by the whole database server, so the process id keeps two test runs going
    // on at the same time from taking each other's users.
    const QString pid = "_" + QString::number(QCoreApplication::applicationPid());
    auto ana = testsupport::vezaNovogKorisnika("sifre_ana" + pid, "Sifre-26");
    auto ivo = testsupport::vezaNovogKorisnika("sifre_ivo" + pid, "Sifre-26");
    // The login is read back from the connection instead of being put together again, so the right
    // goes to the user who is really connected.
    for (const QString& login : {ana->Params().User, ivo->Params().User})
        testsupport::dajOpcePravoKorisniku(login, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    // Removes the bank an earlier run may have left, so that the code TSB stands for the one row
    // Ana is about to add and Ivo's Locate cannot land on an old one.
    testsupport::connOwner().Execute("DELETE FROM Banke WHERE Oznaka = 'TSB'");
    const Sifarnik& banke = *NadjiSifarnik("TfrmMaticniBanke");
    // Each works in his own window over his own session.
    const auto kao = [](ado::TADOConnection& veza, const auto& posao) {
        framework::shellHooks().connMain = &veza;
        posao();
    };
    // Declared outside the steps because both windows must stay open side by side; the conflict
    // arises only while each holds its own earlier reading of the row.
    std::unique_ptr<TfrmSifarnik> anin, ivin;
    // Works the form through its navigator buttons, as a user would. Saving sits on the navigator
    // dbnPC, while inserting and editing sit on dbnCommand.
    const auto gumb = [](TfrmSifarnik& f, framework::TNavigateBtn b) {
        (b == framework::nbPost ? f.dbnPC : f.dbnCommand)->Button(b)->click();
    };
    kao(*ana, [&] {
        anin = std::make_unique<TfrmSifarnik>(nullptr, QString(), banke);
        anin->RunCreate();
        anin->show();
        gumb(*anin, framework::nbInsert);
        anin->qMain->FieldByName("Naziv").SetAsString("Banka TS d.d.");
        anin->qMain->FieldByName("Oznaka").SetAsString("TSB");
        gumb(*anin, framework::nbPost);
        EXPECT_EQ(anin->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    });
    // Ivo's window is opened after Ana has saved the new bank, so his dataset reads the row from
    // the database. Had it been opened earlier, Locate would have nothing to find.
    kao(*ivo, [&] {
        ivin = std::make_unique<TfrmSifarnik>(nullptr, QString(), banke);
        ivin->RunCreate();
        ivin->show();
        ASSERT_TRUE(ivin->qMain->Locate("Oznaka", "TSB", {}));
    });
    // An ASSERT inside a lambda leaves just the lambda and the test goes on, so the test checks
    // for itself that the window exists before using it.
    ASSERT_TRUE(ivin);
    // Both open the bank for a change; Ana saves first.
    kao(*ana, [&] {
        gumb(*anin, framework::nbEdit);
        anin->qMain->FieldByName("Naziv").SetAsString("Banka TS d.d. Zagreb");
    });
    // Ivo starts editing before Ana saves. The values he has read are therefore still "Banka TS
    // d.d."; once Ana's "Banka TS d.d. Zagreb" is stored, the row no longer matches what he read,
    // and that mismatch is what his save has to notice.
    kao(*ivo, [&] {
        gumb(*ivin, framework::nbEdit);
        ivin->qMain->FieldByName("Naziv").SetAsString("Banka TS d.d. Split");
    });
    // Both are in editing at once: opening a row for a change does not lock it for the other user,
    // and the conflict comes out at saving.
    ASSERT_EQ(anin->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
    ASSERT_EQ(ivin->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
    kao(*ana, [&] { gumb(*anin, framework::nbPost); });
    EXPECT_EQ(anin->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Cleared so that the text read below can only come from Ivo's save, not from anything shown
    // during the steps before it.
    seam.clear();
    kao(*ivo, [&] { gumb(*ivin, framework::nbPost); });
    const QString dijalog = seam.lastText();
    EXPECT_EQ(dijalog.toStdString(), "Zapis se ne može spremiti: u međuvremenu ga je promijenio ili obrisao "
                                     "drugi korisnik. Učitajte podatke ponovno.");
    // The exact text was compared above; this loop looks for single words of the English line, so
    // a failure shows plainly that it leaked into the dialog and not just that the Croatian
    // wording was changed.
    for (const char* english : {"Row cannot", "located", "updating", "values", "changed"})
        EXPECT_FALSE(dijalog.contains(english, Qt::CaseInsensitive)) << dijalog.toStdString();
    // The refused save leaves Ivo in editing with his text still in the form. The stored name is
    // then read over his own connection, which shows that Ana's change is committed and visible to
    // him.
    EXPECT_EQ(ivin->qMain->State(), ado::dsEdit);
    EXPECT_EQ(ivo->ExecuteScalar("SELECT Naziv FROM Banke WHERE Oznaka = 'TSB'").toString().toStdString(),
              "Banka TS d.d. Zagreb");
    // Leaving a changed row asks whether to save it. The answer is scripted as No beforehand, so
    // Cancel drops Ivo's name instead of trying the refused save again.
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    kao(*ivo, [&] { framework::Guard([&] { ivin->qMain->Cancel(); }); });
    // Each window is closed while the hook still points to its own user's connection: Ivo's was
    // left there by the step above, Ana's is set by the wrapper. The hook then returns to the
    // common connection, because both users' connections end with this test and the pointer would
    // outlive them.
    ivin.reset();
    kao(*ana, [&] { anin.reset(); });
    framework::shellHooks().connMain = &testsupport::connMain();
}

TEST_F(SifarniciForme, RatesByDateFollowTheirHeader) {
    auto& db = testsupport::connMain();
    db.Execute("DELETE FROM CarineZaglavlja WHERE Oznaka LIKE 'TS%'");
    // The key comes back as plain text without braces, so it can be put straight into the SQL for
    // the lines. A key read through a form's field has braces around it and must be trimmed first.
    const QString a =
        db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS1', 'A') RETURNING ID")
            .toString();
    // The second header gets no lines on purpose: moving to it must empty the line dataset, which
    // shows that the lines are read for the current header and not left over from the one before.
    db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS2', 'B') RETURNING ID");
    db.Execute("INSERT INTO CarineStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" + a +
               "', '2020-01-01', 5), ('" + a + "', '2024-01-01', 7)");
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniCarine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS1", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 2);
    // The line from 2020 with rate 5 comes before the one from 2024 with rate 7, so this register
    // lists its dates oldest first. The municipalities' surtax lines run the other way.
    f.qStavke->First();
    EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("Stopa").AsFloat(), 5);
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS2", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 0);
}

// A VAT or consumption tax rate is a percentage from 0 to 100: the register refuses any other
// with its message and keeps the line in editing; the rate's table refuses it as well.
TEST_F(SifarniciForme, TaxRateLinesOutsideZeroToHundredAreRefused) {
    auto& db = testsupport::connMain();
    seam.allowUnscriptedNotices(true);
    // Both tax registers go through the same cases, with the header and line tables taken from
    // their descriptors, so neither table name is written out here.
    for (const char* klasa : {"TfrmMaticniPoreziNaDodanuVrijednost", "TfrmMaticniPoreziNaPotrosnju"}) {
        SCOPED_TRACE(klasa);
        const Sifarnik& opis = *NadjiSifarnik(klasa);
        const QString zaglavlja = QString::fromLatin1(opis.tablica);
        db.Execute("DELETE FROM " + zaglavlja + " WHERE Oznaka = 'TS stope'");
        db.Execute("INSERT INTO " + zaglavlja + " (Oznaka, Naziv) VALUES ('TS stope', 'TS')");
        TfrmSifarnik f(nullptr, QString(), opis);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS stope", {}));
        // The cases stand on both sides of the limits: -0.5 and 100.5 are just outside and
        // refused, while 0 and 100 themselves are accepted. The refused ones come first, so the
        // later saves also show that a refusal does not block the form.
        const struct {
            double stopa;
            bool spremljena;
        } slucajevi[] = {{-100, false}, {-0.5, false}, {100.5, false}, {0, true}, {100, true}, {25, true}};
        // Gives each case its own day in January 2026, so no two lines share a date. The day moves
        // on for refused lines too: the three saved ones fall on the 4th, 5th and 6th.
        int dan = 0;
        for (const auto& c : slucajevi) {
            SCOPED_TRACE(c.stopa);
            seam.clear();
            f.qStavke->Append();
            f.qStavke->FieldByName("OdDatuma").SetValue(QDateTime(QDate(2026, 1, ++dan), QTime(0, 0)));
            f.qStavke->FieldByName("Stopa").SetAsFloat(c.stopa);
            // Guard turns an exception from Post into a dialog, as happens when a user saves. That
            // is why the refusal is read from the recorded text and not caught here.
            framework::Guard([&] { f.qStavke->Post(); });
            if (c.spremljena) {
                EXPECT_EQ(f.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
            } else {
                EXPECT_EQ(seam.lastText(), "Stopa poreza mora biti od 0 do 100 %.");
                EXPECT_EQ(f.qStavke->State(), ado::dsInsert);
                // The refused line is still being inserted, so it is dropped before the next case
                // appends its own.
                f.qStavke->Cancel();
            }
        }
        // Reads the result from the table itself. trim_scale drops trailing zeros, so a stored
        // 25.00 comes out as 25, and ordering by date gives the order of entry: 0, 100, 25. Any
        // refused rate that had slipped in would appear among them.
        EXPECT_EQ(
            db.ExecuteScalar("SELECT string_agg(trim_scale(s.Stopa)::text, ' ' ORDER BY s.OdDatuma) FROM " +
                             QString::fromLatin1(opis.tablicaStavki) + " s JOIN " + zaglavlja +
                             " z ON z.ID = s.ZaglavljeID WHERE z.Oznaka = 'TS stope'")
                .toString(),
            "0 100 25");
        // This update goes past the form and its rule straight to the line table, which has to
        // refuse -100 by itself; other ways of writing to the table do not run the form's check.
        EXPECT_THROW(db.Execute("UPDATE " + QString::fromLatin1(opis.tablicaStavki) +
                                " SET Stopa = -100 WHERE ZaglavljeID = (SELECT ID FROM " + zaglavlja +
                                " WHERE Oznaka = 'TS stope')"),
                     ado::EDatabaseError);
    }
}

// The rules take a plain map of field names and values, so they are tried without a form, a
// fixture or a database. A code of a single space counts as missing, the same as one that was not
// entered.
TEST(Sifarnici, AddedRulesRefuseEmptyCodes) {
    const Sifarnik* banke = NadjiSifarnik("TfrmMaticniBanke");
    ASSERT_TRUE(banke);
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Naziv", "Banka"}, {"Oznaka", " "}}),
              "Oznaka banke je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Oznaka", "ZABA"}}), "");
    const Sifarnik* valute = NadjiSifarnik("TfrmMaticniValute");
    ASSERT_TRUE(valute);
    EXPECT_TRUE(valute->samoVlasnikMijenja);
    // A currency needs two codes, and each has its own message. A field absent from the map is
    // treated as not entered: with just the sign given, the three-letter code is asked for, and
    // the other way round.
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"Oznaka", "€"}}), "Troslovna oznaka valute je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"TroslovnaOznaka", "EUR"}}), "Oznaka valute je obavezan podatak");
}

// The date and the rate may each be missing, which is not the same as zero: a rate of 0 is a
// proper entry saying there is no surtax, while an empty optional means nothing was typed. Missing
// items are collected under one heading, each ending in its own line break, so 2.5.2022 without a
// rate gives two items: not the first of a month, and no rate.
TEST(Sifarnici, SurtaxRowsRefusedAsTheRulesSay) {
    const QString nedostaje = "Morate upisati podatke:\r\n";
    const struct {
        QDate datum;
        std::optional<double> stopa;
        QString poruka;
    } slucajevi[] = {
        {QDate(2023, 7, 1), 18.0, ""},
        {QDate(2024, 1, 1), 0.0, ""},
        {QDate(2024, 1, 1), 10.0, "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!"},
        // the 2024 refusal comes before the collected items
        {QDate(2024, 3, 15), 1.0, "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!"},
        {QDate(2023, 12, 31), 10.0, nedostaje + "- Datum primjene mora biti od 1. u mjesecu.\r\n"},
        {QDate(), std::nullopt,
         nedostaje + "- Niste upisali datum.\r\n- Morate upisati stopu prireza ili 0 ako prireza nema.\r\n"},
        {QDate(2022, 5, 2), std::nullopt,
         nedostaje + "- Datum primjene mora biti od 1. u mjesecu.\r\n- Morate upisati stopu prireza ili 0 "
                     "ako prireza "
                     "nema.\r\n"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ProvjeriPrirez(c.datum, c.stopa), c.poruka);
    }
}

// A new municipality gets its first surtax row (none from 1.1.2017) once saved; a line from
// 2024 with a surtax is refused and stays in editing; editing an older line warns.
TEST_F(SifarniciForme, MunicipalityKeepsItsSurtaxHistory) {
    auto& db = testsupport::connMain();
    // The surtax rows go first because they refer to the municipality; once it is deleted, the
    // subquery would no longer find which rows belonged to it.
    db.Execute("DELETE FROM OpcinePrirez WHERE OpcinaID IN (SELECT ID FROM Opcine WHERE Naziv LIKE 'TS %');"
               "DELETE FROM Opcine WHERE Naziv LIKE 'TS %'");
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qStavke);
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv").SetAsString("TS Općina");
    // The payment orders of the three kinds of income have their boxes and are stored.
    for (const char* c : {"VirmanPlacaPrimateljNaziv3Red", "VirmanPoduzetnikPrimateljModelPravneOsobe",
                          "VirmanHonorarPrimateljPozivNaBrojFizickeOsobe"}) {
        // An edit box is named "edt" followed by its field, so one name serves both to find the
        // box on the form and to fill the field behind it.
        ASSERT_TRUE(f.findChild<QLineEdit*>(QStringLiteral("edt") + c)) << c;
        f.qMain->FieldByName(c).SetAsString(QStringLiteral("TS ") + c);
    }
    // Saving the header does two things: it stores the municipality and adds its first surtax row.
    // Both are checked below in the database, then in the form.
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The field gives the key in braces, 38 characters in all. mid(1, 36) skips the opening brace
    // and takes the 36 characters of the key itself, which is the form the SQL below uses.
    const QString opcina = f.qMain->FieldByName("ID").AsString();
    EXPECT_EQ(
        db.ExecuteScalar("SELECT VirmanHonorarPrimateljPozivNaBrojFizickeOsobe FROM Opcine WHERE ID = '" +
                         opcina.mid(1, 36) + "'")
            .toString(),
        "TS VirmanHonorarPrimateljPozivNaBrojFizickeOsobe");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM OpcinePrirez WHERE OpcinaID = '" + opcina.mid(1, 36) +
                               "' AND VaziOdDatuma = '2017-01-01' AND PrirezPostotak = 0")
                  .toInt(),
              1);
    // The test has not asked for a new reading, so finding the row here means the form refreshed
    // its lines by itself after adding it.
    ASSERT_EQ(f.qStavke->RecordCount(), 1) << "the lines are read again";

    f.qStavke->Append();
    f.qStavke->FieldByName("VaziOdDatuma").SetValue(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    f.qStavke->FieldByName("PrirezPostotak").SetAsFloat(1);
    framework::Guard([&] { f.qStavke->Post(); });
    EXPECT_EQ(seam.lastText(), "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!");
    EXPECT_EQ(f.qStavke->State(), ado::dsInsert);
    // The refused line is corrected in place and posted again, without a new Append: the date
    // typed earlier is still there, and 0 is allowed from 2024 on.
    f.qStavke->FieldByName("PrirezPostotak").SetAsFloat(0);
    framework::Guard([&] { f.qStavke->Post(); });
    ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Read again so that the rows stand in the order of the query and not in the order they were
    // entered.
    f.qStavke->Requery();
    ASSERT_EQ(f.qStavke->RecordCount(), 2);
    f.qStavke->First();
    EXPECT_EQ(f.qStavke->FieldByName("VaziOdDatuma").AsDateTime().date(), QDate(2024, 2, 1))
        << "newest first";
    seam.clear();
    // The dialogs were cleared just before, so an empty list proves that this Edit raised nothing.
    // The newest line, from 1.2.2024, is first; Last() then goes to the one from 1.1.2017, where
    // the same call must warn.
    f.qStavke->Edit();
    EXPECT_TRUE(seam.shown().isEmpty()) << "the newest line is edited without a warning";
    f.qStavke->Cancel();
    f.qStavke->Last();
    f.qStavke->Edit();
    EXPECT_EQ(seam.lastText(), "Pozor! Mijenjate zapis koji nije zadnji.");
    f.qStavke->Cancel();
}

// Partner groups: the lines are typed into the grid and numbered; F8 in the partner column
// offers every partner (inactive ones too) from the name typed so far, and the pick goes into
// the line; a post office chosen for the group names its place.
TEST_F(SifarniciForme, PartnerGroupLinesAreNumberedAndPickedWithF8) {
    auto& db = testsupport::connMain();
    // Groups are deleted before the partners and the post office, because a group and its lines
    // refer to both.
    db.Execute("DELETE FROM GrupePoslovnihPartneraZaglavlja WHERE Naziv LIKE 'TS %';"
               "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'TS %';"
               "DELETE FROM Poste WHERE Naziv = 'TS Pošta'");
    const QString a =
        db.ExecuteScalar(
              "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('TS Alfa', 0) RETURNING ID")
            .toString();
    const QString b =
        db.ExecuteScalar(
              "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('TS Beta', 1) RETURNING ID")
            .toString();
    const QString posta =
        db.ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99991', 'TS Pošta') RETURNING ID")
            .toString();
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniGrupePoslovnihPartnera"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.grdStavke) << "the lines are typed into a grid";
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv").SetAsString("TS Grupa");
    // Choosing the post office fills Mjesto at once, while the header is still being inserted;
    // nothing has been saved at this point.
    f.qMain->FieldByName("PostaID").SetAsString(posta);
    EXPECT_EQ(f.qMain->FieldByName("Mjesto").AsString(), "TS Pošta");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();

    f.qStavke->Append();
    // The number is given as soon as the line is appended, before it is posted. The next append
    // must count on from the saved line and give 2.
    EXPECT_EQ(f.qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    f.qStavke->FieldByName("PoslovniPartnerID").SetAsString(a);
    framework::Guard([&] { f.qStavke->Post(); });
    ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(f.qStavke->FieldByName("PoslovniPartner").AsString(), "TS Alfa")
        << "shown by the partner's name";

    f.qStavke->Append();
    EXPECT_EQ(f.qStavke->FieldByName("RedniBroj").AsInteger(), 2);
    // The column is looked up by its field because its position depends on which columns are
    // hidden. The -1 stays if it is not found, and the check below stops the test before it is
    // used as an index.
    int stupac = -1;
    for (int c = 0; c < f.grdStavke->ColumnCount(); ++c)
        if (f.grdStavke->ColumnField(c)->FieldName() == "PoslovniPartner")
            stupac = c;
    ASSERT_GE(stupac, 0);
    // The partner column is as wide as a name, whatever columns were hidden before it.
    const QFontMetrics fm(f.grdStavke->font());
    EXPECT_GE(f.grdStavke->ColumnWidth(stupac), fm.horizontalAdvance("TS Beta d.o.o., Zagreb, Ilica 1"));
    EXPECT_LT(f.grdStavke->ColumnWidth(0), f.grdStavke->ColumnWidth(stupac)) << "the number stays narrow";
    // F8 works on the selected column and on the text typed there so far, so both are set up
    // first. "ts b" is in lower case and still has to reach "TS Beta", passing over "TS Alfa".
    f.grdStavke->SetSelectedIndex(stupac);
    f.grdStavke->SetGridSearch("ts b");
    QString naPocetku, naslov;
    // The handler takes the user's place while the lookup is open: it notes the title and the row
    // the lookup stands on, then accepts without moving, so that row becomes the pick. The values
    // are copied out because the dialog is available only during the call. The cast to a reference
    // throws if some other dialog turns up.
    seam.onDialog([&](QDialog& d) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(d);
        naslov = l.windowTitle();
        naPocetku = l.LookupDataSet()->FieldByName("Naziv1").AsString();
        return static_cast<int>(QDialog::Accepted);
    });
    // The key is sent as a release. sendEvent delivers it directly and returns after the lookup
    // has been accepted, so the results can be checked on the next lines.
    QKeyEvent f8(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(f.grdStavke, &f8);
    EXPECT_EQ(naslov, "Poslovni partneri");
    EXPECT_EQ(naPocetku, "TS Beta") << "positioned by the typed text, inactive partners offered too";
    // The field's key is in braces and may differ in letter case from the text the database
    // returned, so it is trimmed and lowered before the comparison.
    EXPECT_EQ(f.qStavke->FieldByName("PoslovniPartnerID").AsString().mid(1, 36).toLower(), b);
    framework::Guard([&] { f.qStavke->Post(); });
    // Saves a picture of the last page only when the environment variable names a folder. The
    // checks do not depend on it.
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        f.resize(1100, 700);
        f.pcUnos->setCurrentIndex(f.pcUnos->count() - 1);
        QApplication::processEvents();
        f.grab().save(dir + "/maticni-grupe-partnera.png");
    }
    EXPECT_EQ(db.ExecuteScalar(
                    "SELECT string_agg(p.Naziv1 || ':' || s.RedniBroj, ',' ORDER BY s.RedniBroj) FROM "
                    "GrupePoslovnihPartneraStavke s JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID "
                    "JOIN GrupePoslovnihPartneraZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Naziv = "
                    "'TS Grupa'")
                  .toString(),
              "TS Alfa:1,TS Beta:2");
    seam.clear();
    f.qStavke->First();
    f.qStavke->Edit();
    EXPECT_TRUE(seam.shown().isEmpty()) << "grid lines are no dated periods: no warning on an older line";
    f.qStavke->Cancel();
}

// Goods attributes: a new value line selects the value column; the value is saved under
// its attribute.
TEST_F(SifarniciForme, AttributeValueLineStartsInTheValueColumn) {
    auto& db = testsupport::connMain();
    db.Execute("DELETE FROM FakturiranjeAtributi WHERE Naziv LIKE 'TS %'");
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniAtributiRobe"));
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv").SetAsString("TS Boja");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Places the selection by hand before the append, so the check that follows reads where the
    // new line has put it.
    f.grdStavke->SetSelectedIndex(f.grdStavke->ColumnCount() - 1);
    f.qStavke->Append();
    ASSERT_TRUE(f.grdStavke->SelectedField());
    EXPECT_EQ(f.grdStavke->SelectedField()->FieldName(), "Vrijednost");
    f.qStavke->FieldByName("Vrijednost").SetAsString("Crvena");
    framework::Guard([&] { f.qStavke->Post(); });
    // The test sets just the value and not the line's ZaglavljeID. The join to the attribute's
    // name succeeds only if the form has filled that link itself.
    EXPECT_EQ(db.ExecuteScalar(
                    "SELECT s.Vrijednost FROM FakturiranjeAtributiStavke s JOIN FakturiranjeAtributi a ON "
                    "a.ID = s.ZaglavljeID WHERE a.Naziv = 'TS Boja'")
                  .toString(),
              "Crvena");
}

// KPD 2025 opens only for users with the right to important master data, then only with
// the access right of sales, whatever module asks.
TEST_F(SifarniciForme, KpdRegisterNeedsBothRights) {
    QStringList pitano;
    // Writes down each question as module/right and refuses it. The list is a local captured by
    // reference, so this hook must not be called once the test is over; TearDown puts the neutral
    // hooks back.
    framework::shellHooks().ProvjeriPravoModula = [&](const QString& modul, const QString& pravo, bool) {
        pitano << modul + "/" + pravo;
        return false;
    };
    framework::FormRegistry registry;
    masterdata::registriraj(registry);
    framework::FormArgs args;
    args.Modul = "Nabava";
    // A refused right gives a null form. The caller is Nabava, yet the single question recorded is
    // about Prodaja: the module in the arguments does not decide whose access is checked.
    EXPECT_EQ(registry.create("TfrmMaticniKPD2025", nullptr, args), nullptr);
    EXPECT_EQ(pitano, QStringList{"Prodaja/Pristup"});
}

// The KPD register of a new installation, empty: "Dodaj" writes a code, and the import of the
// statistics office's published classification (codes on six levels under their section
// letters) fills the codes and their sectors, the code added by hand keeping its key; a file
// that is not of that layout is refused whole.
TEST_F(SifarniciForme, TheKpdRegisterAddsACodeAndImportsThePublishedClassification) {
    auto& db = testsupport::connMain();
    // Starts from an empty register. Goods and classifiers that point to a code are set to null
    // first, since their references would stand in the way of the delete. This goes over the
    // owner's connection, while the form and the import use the ordinary one.
    testsupport::vlasnikVeze(db).Execute("UPDATE FakturiranjeRoba SET KpdID = NULL; UPDATE "
                                         "FakturiranjeKlasifikatori SET DefKpdID = NULL; DELETE FROM KPD; "
                                         "DELETE FROM KPDSektori");
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniKPD2025"));
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
    f.qMain->FieldByName("Sektor").SetAsString("A");
    f.qMain->FieldByName("Oznaka").SetAsString("01.11.11");
    f.qMain->FieldByName("Naziv").SetAsString("Pšenica");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The key of the code added by hand is kept, to be compared after the import.
    const QString rucno = db.ExecuteScalar("SELECT ID::text FROM KPD WHERE Oznaka = '01.11.11'").toString();
    ASSERT_FALSE(rucno.isEmpty());
    ASSERT_TRUE(f.findChild<QPushButton*>("btnUvozKPD"));

    const QByteArray datoteka =
        QString::fromUtf8("\xEF\xBB\xBF\"Šifra\";\"Naziv\"\r\n"
                          "\"A\";\"PROIZVODI POLJOPRIVREDE, ŠUMARSTVA I RIBARSTVA\"\r\n"
                          "\"01\";\"Proizvodi poljoprivrede i lova te usluge povezane s njima\"\r\n"
                          "\"01.1\";\"Jednogodišnji usjevi\"\r\n"
                          "\"01.11\";\"Žitarice (osim riže), mahunarke i sjemenje uljarica\"\r\n"
                          "\"01.11.1\";\"Pšenica\"\r\n"
                          "\"01.11.11\";\"Tvrda pšenica\"\r\n"
                          "\"C\";\"PROIZVODI PRERAĐIVAČKE INDUSTRIJE\"\r\n"
                          "\"10\";\"Prehrambeni proizvodi\"\r\n")
            .toUtf8();
    // The import is called directly with the file's contents. The eight codes are the two section
    // letters and the six numbered ones, since a letter is stored as a code as well as a sector.
    const UvezeniKPD u = UveziKPD(db, datoteka);
    EXPECT_EQ(u.sifre, 8);
    EXPECT_EQ(u.sektori, 2);
    // A code takes the sector of the last letter above it in the file: the codes from 01 to
    // 01.11.11 follow A, and 10 follows C. A letter belongs to its own sector.
    EXPECT_EQ(db.ExecuteScalar("SELECT string_agg(Oznaka || ':' || Sektor, ' ' ORDER BY Oznaka) FROM KPD")
                  .toString(),
              "01:A 01.1:A 01.11:A 01.11.1:A 01.11.11:A 10:C A:A C:C");
    // The code that existed already gets the published name in place of "Pšenica", but its row is
    // updated and not replaced. Goods refer to a code by its key, so a new key would break those
    // links.
    EXPECT_EQ(
        db.ExecuteScalar("SELECT ID::text || ' ' || Naziv FROM KPD WHERE Oznaka = '01.11.11'").toString(),
        rucno + " Tvrda pšenica");
    EXPECT_EQ(
        db.ExecuteScalar("SELECT string_agg(Oznaka || ':' || Naziv, ' | ' ORDER BY Oznaka) FROM KPDSektori")
            .toString(),
        "A:PROIZVODI POLJOPRIVREDE, ŠUMARSTVA I RIBARSTVA | C:PROIZVODI PRERAĐIVAČKE INDUSTRIJE");
    // Imported again: nothing doubled.
    UveziKPD(db, datoteka);
    EXPECT_EQ(
        db.ExecuteScalar("SELECT count(*) || '/' || (SELECT count(*) FROM KPDSektori) FROM KPD").toString(),
        "8/2");

    // One file for each kind of refusal: wrong column names, a malformed code, and a code before
    // any section letter. Rows are counted from 1 with the header included, so "1.1", the second
    // line of data, is reported in row 3.
    const struct {
        const char* sadrzaj;
        const char* razlog;
    } lose[] = {
        {"Oznaka;Opis\nA;Područje\n", "Datoteka nema stupce \"Šifra\" i \"Naziv\"."},
        {"Šifra;Naziv\nB;Rudarstvo\n1.1;Krivo\n", "Redak 3: neispravna šifra \"1.1\"."},
        {"Šifra;Naziv\n05;Ugljen\n", "Redak 2: šifra 05 je prije prvog područja (slova)."},
    };
    for (const auto& l : lose) {
        SCOPED_TRACE(l.razlog);
        try {
            UveziKPD(db, QByteArray(l.sadrzaj));
            // Reached only if the import did not throw; without it an accepted file would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(l.razlog));
        }
    }
    // The second bad file has a proper row for section B before its faulty one. Still eight codes
    // means that this row was not kept either.
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM KPD").toInt(), 8);
}

// A conversion rate is refused with every reason at once, each year reason at most once.
TEST(Sifarnici, ConversionRatesRefusedWithTheirReasons) {
    // The values are strings as typed into the form, with dates written day first and a decimal
    // comma in the rate. Each case starts from this accepted record and changes a few fields, so a
    // refusal can only come from those changes.
    const QString glava = "Ne možete nastaviti iz ovih razloga:\r\n";
    const Zapis ispravan = {{"ValutaID", "x"},          {"OdDatuma", "01.01.2023"},
                            {"DoDatuma", "31.12.2099"}, {"IskazivanjeCijenaUDrugojValuti", "1"},
                            {"ValutaIskazaID", "y"},    {"IskazOdDatuma", "01.01.2023"},
                            {"IskazDoDatuma", ""},      {"OperatorPretvaranja", "/"},
                            {"TecajValute", "7,5345"}};
    // Reasons are joined by line breaks with none after the last, unlike the surtax messages. The
    // years allowed are 1910 to 2099: two dates in 1900 give the lower reason once, while 1900
    // with 2100 gives both reasons. A rate of "0" counts as not entered.
    const struct {
        const char* slucaj;
        std::vector<std::pair<const char*, const char*>> promjene;
        QString poruka;
    } slucajevi[] = {
        {"valid", {}, ""},
        {"no currency", {{"ValutaID", ""}}, glava + "- Morate izabrati valutu."},
        {"both dates in 1900",
         {{"OdDatuma", "01.01.1900"}, {"DoDatuma", "31.12.1900"}},
         glava + "- Godina ne može biti manja od 1910."},
        {"one early, one late",
         {{"OdDatuma", "01.01.1900"}, {"DoDatuma", "01.01.2100"}},
         glava + "- Godina ne može biti manja od 1910.\r\n- Godina ne može biti veća od 2099."},
        {"not a date", {{"DoDatuma", "32.13.2020"}}, glava + "- Neispravno upisani datumi valute."},
        {"operator x", {{"OperatorPretvaranja", "x"}}, glava + "- Morate upisati operator pretvaranja."},
        {"display without currency, rate or valid dates",
         {{"ValutaIskazaID", ""}, {"TecajValute", "0"}, {"IskazOdDatuma", "1.1.20x"}},
         glava +
             "- Morate izabrati valutu iskaza.\r\n- Neispravno upisani datumi iskaza.\r\n- Morate upisati "
             "tečaj valute."},
        {"no display: its boxes are not checked",
         {{"IskazivanjeCijenaUDrugojValuti", "0"}, {"OperatorPretvaranja", "x"}, {"TecajValute", ""}},
         ""},
    };
    for (const auto& s : slucajevi) {
        // A fresh copy for each case, so that changes from one do not carry over into the next.
        Zapis z = ispravan;
        for (const auto& [k, v] : s.promjene)
            z[k] = QString::fromUtf8(v);
        EXPECT_EQ(ProvjeriTecajKonverzije(z), s.poruka) << s.slucaj;
    }
}

// A click on the caption "Operator pretvaranja:" tells the two operators; the caption and
// the box carry the same text as their hint.
// The bank's payment orders for net pay sit in the captioned groups of their page, and the
// recipient's model and reference share one caption on both payment-order pages.
TEST_F(SifarniciForme, BankPaymentOrderFieldsSitInTheirGroups) {
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniBanke"));
    f.RunCreate();
    f.show();
    // Climbs from the named control through its parents to the nearest group box and gives its
    // title. A control outside any group box, or a name that is not found, gives "(none)".
    const auto grupa = [&f](const char* ime) {
        for (QWidget* w = f.findChild<QWidget*>(ime); w; w = w->parentWidget())
            if (auto* g = qobject_cast<QGroupBox*>(w))
                return g->title();
        return QString("(none)");
    };
    const struct {
        const char* kontrola;
        const char* grupa;
    } slucajevi[] = {
        {"edtPlaceVirmanZaduzenjeModel", "Nalog za plaćanje u banku:"},
        {"edtPlaceVirmanPrimateljPozivNaBroj", "Nalog za plaćanje u banku:"},
        {"edtPlaceVirmanSifraOpisaPlacanja", "Nalog za plaćanje u banku:"},
        {"chkPlaceSkupniVirman", "Nalog za plaćanje u banku:"},
        {"chkZbrojniNalogPrikazUstege", "Zbrojni nalog za banku:"},
        {"edtDrugiDohociVirmanZaduzenjeModel", "(none)"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(grupa(c.kontrola), QString::fromUtf8(c.grupa)) << c.kontrola;
    for (const char* prefiks : {"Place", "DrugiDohoci"}) {
        // The two boxes must have the same parent, a widget that forms one row of the page. The
        // caption belongs to that row as a whole, so it is looked up in the form layout with the
        // row widget and not with either box.
        auto* model = f.findChild<QWidget*>(QString("edt%1VirmanPrimateljModel").arg(prefiks));
        auto* poziv = f.findChild<QWidget*>(QString("edt%1VirmanPrimateljPozivNaBroj").arg(prefiks));
        ASSERT_TRUE(model && poziv) << prefiks;
        QWidget* red = model->parentWidget();
        EXPECT_EQ(poziv->parentWidget(), red) << prefiks;
        auto* redovi = qobject_cast<QFormLayout*>(red->parentWidget()->layout());
        ASSERT_TRUE(redovi) << prefiks;
        auto* natpis = qobject_cast<QLabel*>(redovi->labelForField(red));
        ASSERT_TRUE(natpis) << prefiks;
        EXPECT_EQ(natpis->text(), "Model i poziv na br. prima.:");
    }
}

TEST_F(SifarniciForme, ConversionOperatorCaptionTellsTheOperators) {
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniValuteTecajevi"));
    f.RunCreate();
    f.show();
    auto* natpis = f.findChild<QLabel*>("lblOperatorPretvaranja");
    ASSERT_TRUE(natpis);
    EXPECT_EQ(natpis->text(), "Operator pretvaranja:");
    // Opening the form may have shown something, so the record is emptied before the click.
    seam.clear();
    QTest::mouseClick(natpis, Qt::LeftButton);
    EXPECT_EQ(seam.lastText(), "Operator pretvaranja je \"/\" ili \"*\"");
    // The hint is compared with the message just shown and not with a second copy of the text, so
    // the two have to stay the same.
    EXPECT_EQ(f.findChild<QWidget*>("edtOperatorPretvaranja")->toolTip(), seam.lastText());
}
