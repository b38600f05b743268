// The plant-protection catalogue beside its register: the name of a packaging row, the list
// filter of its dialog, and the update of the catalogue from the phytosanitary system's answer.
#include "masterdata/FisKatalog.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakePhytosanitaryService.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// The parts are trimmed, joined with hyphens, cut to 300 characters, and only then is ".000000 "
// reduced to a blank. With 290 letters, "-1-5" reaches 294 and six characters remain, ".00000", so
// the pattern is incomplete and stays. With 285, "-1-5.000000 " reaches 297, "l-b" fills the 300,
// and shortening leaves 293. Swapping the two steps would change both names. A quantity without a
// unit has no blank after its zeros and is left as it is.
TEST(FisKatalogNaziv, PackagingRowNamesAreCutThenShortened) {
    // 290 characters and "-1-5" put the cut inside ".000000 "; 285 put it after the blank.
    const QString dugi(290, 'A'), kraci(285, 'A');
    const struct {
        const char* slucaj;
        QString proizvod, id, kolicina, tip, ocekivano;
    } slucajevi[] = {
        {"a quantity with its unit", " Zeta ", " NK-1 ", "5.000000 l", " boca ", "Zeta-NK-1-5 l-boca"},
        {"a quantity without a unit", "Zeta", "NK-1", "5.000000", "boca", "Zeta-NK-1-5.000000-boca"},
        {"cut inside the zeros", dugi, "1", "5.000000 l", "boca", dugi + "-1-5.00000"},
        {"cut, then shortened below 300", kraci, "1", "5.000000 l", "boca", kraci + "-1-5 l-b"},
        {"two quantities shortened", "Zeta", "2", "1.000000 l + 1.000000 kg", "set", "Zeta-2-1 l + 1 kg-set"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(NazivIPakiranjeSredstva(c.proizvod, c.id, c.kolicina, c.tip), c.ocekivano) << c.slucaj;
}

// An empty filter gives an empty text, not the leading condition on NazivSredstva by itself.
// Otherwise each typed text adds one condition: equality when its "whole" flag is set, LIKE with %
// on both sides when not. Apostrophes are doubled, so D'Or becomes 'D''Or'. The comparison is
// exact, down to the two blanks before the first AND, because the window shows this same text in
// its label.
TEST(FisKatalogFilter, ConditionsOnTheTypedTextsOnly) {
    const struct {
        const char* slucaj;
        FilterFisKataloga f;
        const char* ocekivano;
    } slucajevi[] = {
        {"nothing typed: unfiltered", {}, ""},
        {"a part of the name",
         {.nazivIPakiranje = "boca"},
         "NazivSredstva <> ''  AND NazivIPakiranjeSredstva LIKE '%boca%'"},
        {"whole identifiers and a part of the name",
         {.szbID = "SZB-1", .nazivSredstva = "Ze", .nkID = "NK-2", .cijeliSzbID = true, .cijeliNkID = true},
         "NazivSredstva <> ''  AND SzbID = 'SZB-1' AND NazivSredstva LIKE '%Ze%' AND NkID = 'NK-2'"},
        {"an apostrophe",
         {.nazivSredstva = "D'Or", .cijeliNazivSredstva = true},
         "NazivSredstva <> ''  AND NazivSredstva = 'D''Or'"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(FilterFisKatalogaTekst(c.f).toStdString(), c.ocekivano) << c.slucaj;
}

// Builds a product as the service sends it. The owner's surrounding blanks and the time in the
// date are there to be removed: the table is expected to hold "Agro d.o.o." and 01.03.2024. The
// end date is left unset, and the test of a refused statement fills it.
net::TOdgovor proizvod(const QString& szb, const QString& naziv, std::vector<net::Tpackaging> pakiranja) {
    net::TOdgovor o;
    o.FPppId = szb;
    o.FProductName = naziv;
    o.FProductDescription = "Fungicid";
    o.FUnitOfMeasure = "l";
    o.FRegistrationDate = "2024-03-01T00:00:00";
    o.FRegistrationOwner = " Agro d.o.o. ";
    o.FPackaging = std::move(pakiranja);
    return o;
}

net::Tpackaging pakiranje(const QString& id, const QString& kolicina, const QString& kod) {
    net::Tpackaging p;
    p.FID = id;
    p.FType = "boca";
    p.FApprovedQuantity = kolicina;
    p.FUsageTypeCode = kod;
    // The usage types end up in one column with a semicolon after each, the last included:
    // "Profesionalna;Neprofesionalna;".
    p.FUsageTypes = {"Profesionalna", "Neprofesionalna"};
    return p;
}

class FisKatalogUpdate : public ::testing::Test {
protected:
    // The prefix "TF-" marks the rows of these tests. They are removed before a test, not after
    // it, so a new test key must carry the prefix to start from an empty state.
    void SetUp() override { db().Execute("DELETE FROM FisKatalog WHERE SzbID LIKE 'TF-%'"); }
    // Puts the rows of a product into one text, the row without a packaging first and shown as
    // "-". The coalesce calls matter: in SQL a NULL makes the whole concatenation NULL, and
    // string_agg leaves such a row out. The name, owner and registration date have no coalesce, so
    // a row lacking one of them would be absent from the result.
    static QString redovi(const QString& szb) {
        return tekst(
            "SELECT string_agg(coalesce(NkID, '-') || '|' || NazivIPakiranjeSredstva || '|' || "
            "coalesce(KodUporabe, '') || '|' || coalesce(Uporaba, '') || '|' || VlasnikRegistracije || "
            "'|' || to_char(DatumRegOd, 'DD.MM.YYYY'), ' / ' ORDER BY NkID NULLS FIRST) FROM FisKatalog "
            "WHERE SzbID = '" +
            szb + "'");
    }
};

TEST_F(FisKatalogUpdate, ARowPerPackagingUpdatedInPlaceOnTheNextDownload) {
    net::TOdgovorList odgovori;
    // The key arrives with blanks and must be stored as "TF-1"; otherwise the second download,
    // which sends it without them, would not find its rows.
    odgovori.Add(proizvod(" TF-1 ", "Zeta",
                          {pakiranje("NK-1", "1.000000 l", "P"), pakiranje("NK-2", "5.000000 l", "P")}));
    odgovori.Add(proizvod("", "Bez ključa", {}));
    QStringList zapis;
    Update_FisKatalog(db(), odgovori, &zapis);
    EXPECT_EQ(zapis.size(), 1) << "the product without its key is skipped";
    EXPECT_EQ(redovi("TF-1"),
              "NK-1|Zeta-NK-1-1 l-boca|P|Profesionalna;Neprofesionalna;|Agro d.o.o.|01.03.2024 / "
              "NK-2|Zeta-NK-2-5 l-boca|P|Profesionalna;Neprofesionalna;|Agro d.o.o.|01.03.2024");
    EXPECT_EQ(tekst("SELECT count(*) FROM FisKatalog WHERE NazivSredstva = 'Bez ključa'").toInt(), 0);

    // Downloaded again with a changed usage code: the same two rows.
    net::TOdgovorList opet;
    opet.Add(proizvod("TF-1", "Zeta",
                      {pakiranje("NK-1", "1.000000 l", "N"), pakiranje("NK-2", "5.000000 l", "N")}));
    // The list of entries is optional and is left out here. Rows are matched by product and
    // packaging together, so the expected count is 2 and not 4.
    Update_FisKatalog(db(), opet);
    EXPECT_EQ(
        tekst("SELECT count(*) || ':' || string_agg(KodUporabe, ',' ORDER BY NkID) FROM FisKatalog WHERE "
              "SzbID = 'TF-1'"),
        "2:N,N");
}

TEST_F(FisKatalogUpdate, AProductThatGainsPackagingsKeepsItsFormerRow) {
    net::TOdgovorList bez;
    bez.Add(proizvod("TF-2", "Omega", {}));
    Update_FisKatalog(db(), bez);
    // Without packagings the product still gets one row, with a NULL NkID, the bare product name
    // and no usage.
    EXPECT_EQ(redovi("TF-2"), "-|Omega|||Agro d.o.o.|01.03.2024");
    net::TOdgovorList sa;
    sa.Add(proizvod("TF-2", "Omega", {pakiranje("NK-9", "10", "P")}));
    Update_FisKatalog(db(), sa);
    // NK-9 does not match the row with the NULL NkID, so it is inserted beside it. The quantity
    // "10" has no unit and goes into the name unchanged.
    EXPECT_EQ(redovi("TF-2"), "-|Omega|||Agro d.o.o.|01.03.2024 / NK-9|Omega-NK-9-10-boca|P|Profesionalna;"
                              "Neprofesionalna;|Agro d.o.o.|01.03.2024");
}

TEST_F(FisKatalogUpdate, ARefusedStatementEndsTheUpdateAtItsProduct) {
    net::TOdgovorList odgovori;
    odgovori.Add(proizvod("TF-3", "Prvi", {}));
    net::TOdgovor los = proizvod("TF-4", "Drugi", {pakiranje("NK-1", "1", "P")});
    // The text is no date, so the database refuses the statement of the middle product.
    los.FRegistrationEndDate = "nije datum";
    odgovori.Add(los);
    odgovori.Add(proizvod("TF-5", "Treći", {}));
    EXPECT_ANY_THROW(Update_FisKatalog(db(), odgovori));
    // Products are written one after another and not as a whole: TF-3, done before the failure,
    // stays, TF-4 leaves nothing behind, and TF-5 is not reached.
    EXPECT_EQ(tekst("SELECT string_agg(SzbID, ',' ORDER BY SzbID) FROM FisKatalog WHERE SzbID LIKE 'TF-%'"),
              "TF-3");
}

class FisKatalogForma : public ::testing::Test {
protected:
    // The hooks are shared by the whole program, so the neutral set goes in first, then the
    // connection and the permission this form needs, and the form is created last, when they are
    // all in place.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        // Two packagings of TF-7 and a TF-8 without any; the counts 3, 2 and 1 in the filter test
        // rest on these rows.
        db().Execute(
            "DELETE FROM FisKatalog WHERE SzbID LIKE 'TF-%';"
            "INSERT INTO FisKatalog (ID, SzbID, NazivSredstva, NkID, NazivIPakiranjeSredstva) VALUES "
            "(gen_random_uuid(), 'TF-7', 'Zeta', 'NK-1', 'Zeta-NK-1-1 l-boca'), "
            "(gen_random_uuid(), 'TF-7', 'Zeta', 'NK-2', 'Zeta-NK-2-5 l-boca'), "
            "(gen_random_uuid(), 'TF-8', 'Omega', NULL, 'Omega')");
        seam.allowUnscriptedNotices(true);
        form = new TfrmSifarnik(nullptr, "Prodaja", *NadjiSifarnik("TfrmFakturiranjeFisKatalog"));
        form->RunCreate();
        form->show();
    }
    void TearDown() override {
        // A test may end with a row still being entered. The answer must be queued before Cancel,
        // which may ask about the changes, and Guard keeps an abort from leaving TearDown.
        if (ado::InEditModes(form->qMain->State())) {
            seam.answer(QMessageBox::No);
            framework::Guard([this] { form->qMain->Cancel(); });
        }
        // QPointer does not own the form, so it is deleted by hand, while the hooks it was created
        // with are still in place.
        delete form.data();
        testsupport::postaviNeutralneKuke();
    }
    // "Filtriraj" with the dialog answered by a button after typing.
    void filtriraj(const std::function<void(TfrmFakturiranjeFisKatalogFilter&)>& unos, const char* gumb) {
        // The handler has to be registered before the click below, because the dialog opens and is
        // answered inside that click. A dialog of another type makes the reference cast throw,
        // which fails the test.
        seam.onDialog([unos, gumb](QDialog& d) {
            auto& f = dynamic_cast<TfrmFakturiranjeFisKatalogFilter&>(d);
            unos(f);
            // The caption is compared with its mnemonic sign, so callers pass "&Filtriraj" and not
            // "Filtriraj".
            for (QPushButton* b : f.findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(gumb))
                    b->click();
            return d.result();
        });
        form->findChild<QPushButton*>("btnFiltriraj")->click();
    }
    // Walks the form's own data set, so the filter in force applies, and counts just the test's
    // rows, since the catalogue may hold others. The cursor is left at the end.
    int vidljivih() {
        int n = 0;
        for (form->qMain->First(); !form->qMain->Eof(); form->qMain->Next())
            if (form->qMain->FieldByName("SzbID").AsString().startsWith("TF-"))
                ++n;
        return n;
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmSifarnik> form;
};

TEST_F(FisKatalogForma, TheFilterDialogNarrowsTheListAndClearsIt) {
    QLabel* natpis = form->findChild<QLabel*>("labFilter");
    ASSERT_TRUE(natpis);
    // The starting count is asserted, because the narrowed counts below mean nothing without it.
    ASSERT_EQ(vidljivih(), 3);
    filtriraj([](TfrmFakturiranjeFisKatalogFilter& d) { d.edtNazivIPakiranje->setText("5 l"); },
              "&Filtriraj");
    // "5 l" occurs in "Zeta-NK-2-5 l-boca" and in neither of the other two names.
    EXPECT_EQ(vidljivih(), 1);
    EXPECT_EQ(natpis->text(), "Filter: NazivSredstva <> ''  AND NazivIPakiranjeSredstva LIKE '%5 l%'");
    // The dialog opens on the filter in use; "Poništi filter" shows the whole list again.
    filtriraj([](TfrmFakturiranjeFisKatalogFilter& d) { EXPECT_EQ(d.edtNazivIPakiranje->text(), "5 l"); },
              "Poništi filter");
    EXPECT_EQ(vidljivih(), 3);
    EXPECT_TRUE(natpis->text().isEmpty());
    // A whole identifier.
    filtriraj(
        [](TfrmFakturiranjeFisKatalogFilter& d) {
            d.edtSzbID->setText("TF-7");
            // With the box ticked the condition is SzbID = 'TF-7', which both packagings of that
            // product meet.
            d.cbSzbID->setChecked(true);
        },
        "&Filtriraj");
    EXPECT_EQ(vidljivih(), 2);
    // A new row is entered over the whole list.
    form->dbnCommand->Button(framework::nbInsert)->click();
    // Under a filter a new row could drop out of sight as soon as it was saved, so inserting has
    // to lift the filter and empty the label.
    EXPECT_FALSE(form->qMain->Filtered());
    EXPECT_TRUE(natpis->text().isEmpty());
}

TEST_F(FisKatalogForma, TheFilterWaitsForAnEditToBeSaved) {
    form->dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    // The expected message is queued together with its answer; no dialog handler is set, as the
    // filter dialog must not open.
    seam.answer(QMessageBox::Ok, "Prvo spremite izmjene.");
    form->findChild<QPushButton*>("btnFiltriraj")->click();
    // No answer left in the queue proves that the message did appear.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // The unsaved row survives the refusal; TearDown cancels it.
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
}

// A new row and its save each run the test that the database's triggers still fire first; a
// failed test stops the save.
TEST_F(FisKatalogForma, TheTriggerTestRunsBeforeANewRowAndItsSave) {
    int provjera = 0;
    bool okida = true;
    // The hook reads okida by reference, so the test switches between passing and failing without
    // installing it again.
    framework::dokumentServisi().ProvjeriOkidanjeTrigera = [&] {
        ++provjera;
        if (!okida)
            framework::Abort();
    };
    form->dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    EXPECT_EQ(provjera, 1);
    form->qMain->FieldByName("SzbID").SetAsString("TF-9");
    form->qMain->FieldByName("NazivSredstva").SetAsString("Sigma");
    okida = false;
    form->dbnPC->Button(framework::nbPost)->click();
    // The refused save has run the check too, which makes two. The form stays in insert with the
    // typed values, so the next click saves them without retyping.
    EXPECT_EQ(provjera, 2);
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
    okida = true;
    form->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(tekst("SELECT count(*) FROM FisKatalog WHERE SzbID = 'TF-9'").toInt(), 1);
}

// "Preuzimanje Fis kataloga" and "&Uvezi": the period's products from the phytosanitary system,
// one row per packaging, the statements on the page "Test".
TEST_F(FisKatalogForma, TheDownloadWritesThePeriodsProductsFromTheService) {
    testsupport::FakePhytosanitaryService fis;
    netio::HttpClient::setDefaultCaFile(fis.server.caFile());
    // These keys lie outside the "TF-" prefix that SetUp clears, so the test removes them itself,
    // here and at its end. Emptying the settings leaves the 'FIS' row below as the one
    // configuration.
    db().Execute("DELETE FROM PostavkeAPI; DELETE FROM FisKatalog WHERE SzbID IN ('SZB-100', 'SZB-200')");
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, WebApiKey) VALUES ('FIS', :r, :k)");
    q.Parameters.ParamByName("r").SetValue(fis.root());
    // The key is stored hidden, as the settings keep it, and the client must send it readable for
    // the fake to accept it.
    q.Parameters.ParamByName("k").SetValue(shell::sakrijLozinkuZaPostavke("fis-kljuc-1"));
    q.ExecSQL();
    form->findChild<QAction*>("mnuPreuzimanje")->trigger();
    EXPECT_TRUE(form->findChild<QWidget*>("pnlOdDoDatuma")->isVisible());
    form->findChild<QPushButton*>("btnUvezi")->click();
    // The default is reset right after the download and before the first ASSERT that follows,
    // which could leave the test early and pass the fake's certificate on to later tests. It also
    // means the download must be finished when the click returns.
    netio::HttpClient::setDefaultCaFile({});
    EXPECT_FALSE(form->findChild<QWidget*>("pnlOdDoDatuma")->isVisible());
    const QString danas = QDate::currentDate().toString("yyyy-MM-dd");
    // Guards the call of back() on the next line, which is undefined on an empty container.
    ASSERT_FALSE(fis.server.received().empty());
    // Nobody typed a period, so both ends are expected to default to the current day.
    EXPECT_EQ(fis.server.received().back().query, "startDate=" + danas + "&endDate=" + danas);
    EXPECT_TRUE(fis.problems().isEmpty()) << fis.problems().join("; ").toStdString();
    EXPECT_EQ(
        tekst("SELECT string_agg(SzbID || '/' || NkID || '/' || NazivIPakiranjeSredstva, ' | ' ORDER BY "
              "SzbID, NkID) FROM FisKatalog WHERE SzbID IN ('SZB-100', 'SZB-200')"),
        "SZB-100/NK-1/Bakreno sredstvo Žuti-NK-1-1 kg-vreća | SZB-100/NK-2/Bakreno sredstvo Žuti-NK-2-5 "
        "kg-vreća | SZB-200/NK-9/Šumski štit-NK-9-0,5 l-boca");
    // The statements run by the update are also shown to the user, so the page must hold the
    // INSERT text and not just a result.
    EXPECT_TRUE(
        form->findChild<QPlainTextEdit*>("memoTest")->toPlainText().contains("INSERT INTO FisKatalog"));
    db().Execute("DELETE FROM PostavkeAPI; DELETE FROM FisKatalog WHERE SzbID IN ('SZB-100', 'SZB-200')");
}

} // namespace
