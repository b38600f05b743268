// The settings registry of outside APIs: secrets scrambled at rest and masked on screen,
// the required fields, the presets and the reachability test.
#include "net/PostavkeApi.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using framework::TNavigateBtn;
using net::TfrmPostavkeApi;

namespace {

// Reads the table over the main connection, past the form and its dataset, so it shows what was
// really stored. The queries have no WHERE because the tests keep a single row.
QVariant skalar(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql);
}

class PostavkeApi : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    // Turns null by itself when the form is deleted, which lets TearDown tell whether there is
    // still something to close.
    QPointer<TfrmPostavkeApi> form;
    QTemporaryDir dir;
    bool vlasnik = true;

    // The connection hook, the row, the presets file and the two static members have to be ready
    // before CreateForm, since the form is built on them.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // The user keeps the API servers' settings in their window (the settings right); the
        // row he starts from is the administrator's.
        testsupport::dajOpcePravo("Postavke");
        // Leaves the row inserted below as the only one, which the later counts and the queries
        // without WHERE rely on.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
        ado::TADOQuery q;
        q.SetConnection(&testsupport::connOwner());
        q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka, WebApiKey) "
                      "VALUES ('FIS', 'https://fis.primjer.hr', '', :l, :k)");
        // Secrets are inserted already scrambled, the way the form expects to find them. The
        // letter š checks that non-ASCII text survives the way there and back.
        q.Parameters.ParamByName("l").SetValue(net::SakrijTajnuApi("Lozinka-š1"));
        q.Parameters.ParamByName("k").SetValue(net::SakrijTajnuApi("kljuc-123"));
        q.ExecSQL();
        QSettings ini(dir.filePath("api_predlosci.ini"), QSettings::IniFormat);
        // The part before the slash becomes the ini group and is the label under which
        // PrimijeniPredlozak finds the preset.
        ini.setValue("KeksPay produkcija/Naziv", "KeksPay");
        ini.setValue("KeksPay produkcija/Korisnik", "Keks_produkcija");
        ini.setValue("KeksPay produkcija/Lozinka", "");
        ini.setValue("KeksPay produkcija/ApiKey", "ključ-iz-datoteke");
        ini.setValue("KeksPay produkcija/RootURL", "https://keks.primjer.hr/eretailer/");
        // Writes the values to the file now instead of leaving them pending in this object.
        ini.sync();
        TfrmPostavkeApi::DatotekaPredlozaka = dir.filePath("api_predlosci.ini");
        // The flag is read when the function is called, so a test can set `vlasnik` to false and
        // then open another form as a user who is not the owner.
        TfrmPostavkeApi::JeVlasnikBaze = [this] { return vlasnik; };
        form = framework::CreateForm<TfrmPostavkeApi>(nullptr, QStringLiteral("Program"));
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (form) {
            // A test that stopped halfway can leave the row in edit. It is cancelled first so that
            // the form is not deleted with an open change.
            if (ado::InEditModes(form->qMain->State()))
                click(framework::nbCancel);
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    // Insert and edit from the command navigator, post and cancel from the entry page's.
    void click(TNavigateBtn b) {
        auto* nav = (b == framework::nbPost || b == framework::nbCancel) ? form->dbnPC : form->dbnCommand;
        // click() on a disabled button does nothing, and the test would fail later for a reason
        // hard to trace. The ASSERT leaves only this helper, not the test.
        ASSERT_TRUE(nav->Button(b)->isEnabled()) << "button " << b << " disabled";
        nav->Button(b)->click();
    }
};

} // namespace

TEST_F(PostavkeApi, SecretsAreShownMaskedAndWrittenBackScrambled) {
    // text() returns the real content even when the box shows dots, so the masking needs its own
    // check through echoMode.
    EXPECT_EQ(form->edtApiLozinka->text(), QStringLiteral("Lozinka-š1"));
    EXPECT_EQ(form->edtApiLozinka->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form->edtApiKey->echoMode(), QLineEdit::Password);
    const QString prije = skalar("SELECT ApiLozinka FROM PostavkeAPI").toString();
    EXPECT_NE(prije, QStringLiteral("Lozinka-š1"));

    // Posting without touching the secrets writes the same scrambled values back.
    click(framework::nbEdit);
    form->qMain->FieldByName("ApiKorisnickoIme").SetAsString("korisnik");
    click(framework::nbPost);
    // Compared with the earlier stored value and not with the plain text: a secret scrambled a
    // second time on posting would differ here.
    EXPECT_EQ(skalar("SELECT ApiLozinka FROM PostavkeAPI").toString(), prije);
    EXPECT_EQ(skalar("SELECT ApiKorisnickoIme FROM PostavkeAPI").toString(), "korisnik");

    // A cleared password is stored empty; a new key is stored scrambled.
    click(framework::nbEdit);
    form->edtApiLozinka->clear();
    form->edtApiKey->setText("novi-ključ");
    click(framework::nbPost);
    // An empty password stays an empty string in the table instead of becoming the scrambled form
    // of nothing.
    EXPECT_EQ(skalar("SELECT ApiLozinka FROM PostavkeAPI").toString(), "");
    const QString kljuc = skalar("SELECT WebApiKey FROM PostavkeAPI").toString();
    // Two checks belong together: the stored text must not show a piece of the key, and opening it
    // must give the whole key back.
    EXPECT_FALSE(kljuc.contains("novi"));
    EXPECT_EQ(net::OtkrijTajnuApi(kljuc), QStringLiteral("novi-ključ"));

    // The KEKS Pay signature's initial vector goes the same way, masked and scrambled.
    EXPECT_EQ(form->edtVektorPotpisa->echoMode(), QLineEdit::Password);
    click(framework::nbEdit);
    form->edtVektorPotpisa->setText("0102030405060708");
    click(framework::nbPost);
    const QString vektor = skalar("SELECT VektorPotpisa FROM PostavkeAPI").toString();
    EXPECT_FALSE(vektor.contains("0102"));
    EXPECT_EQ(net::OtkrijTajnuApi(vektor), QStringLiteral("0102030405060708"));
}

TEST_F(PostavkeApi, OnlyTheOwnerRevealsTheKey) {
    ASSERT_TRUE(form->btnOcitajWebApi->isEnabled());
    // The button works as a switch: the first click shows the key and the second masks it again.
    form->btnOcitajWebApi->click();
    EXPECT_EQ(form->edtApiKey->echoMode(), QLineEdit::Normal);
    form->btnOcitajWebApi->click();
    EXPECT_EQ(form->edtApiKey->echoMode(), QLineEdit::Password);

    vlasnik = false;
    // A second form is needed because the fixture's one was opened while `vlasnik` was still true.
    // It is deleted by hand below, as TearDown knows only `form`.
    auto* drugi = framework::CreateForm<TfrmPostavkeApi>(nullptr, QStringLiteral("Program"));
    EXPECT_FALSE(drugi->btnOcitajWebApi->isEnabled());
    // The handler is called directly because a disabled button ignores clicks. It has to refuse on
    // its own and leave the key masked.
    drugi->btnOcitajWebApiClick();
    EXPECT_EQ(drugi->edtApiKey->echoMode(), QLineEdit::Password);
    delete drugi;
}

// A program user without the right to the stored credentials opens the settings and
// changes a row: the password and key boxes are empty and off, the stored ones stay.
TEST_F(PostavkeApi, AUserWithoutTheCredentialsEditsTheRestOfTheRow) {
    // The process number keeps the database user's name apart from that of another test run going
    // on at the same time.
    const QString ime = "postavkeapi_" + QString::number(QCoreApplication::applicationPid());
    // A program user who keeps the settings (their right) without the stored credentials.
    testsupport::kreirajKorisnikaPrograma(ime, "Tajna-9");
    testsupport::dajOpcePravoKorisniku(ime, "Postavke");
    // Both stored secrets are read over the main connection before the restricted user starts, to
    // be compared after his change.
    const QString lozinka = skalar("SELECT ApiLozinka FROM PostavkeAPI").toString();
    const QString kljuc = skalar("SELECT WebApiKey FROM PostavkeAPI").toString();
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Tajna-9";
    ado::TADOConnection korisnik;
    korisnik.Open(p);
    // Has to come before CreateForm, so that the new form works with the restricted user's rights.
    framework::shellHooks().connMain = &korisnik;
    QPointer<TfrmPostavkeApi> drugi =
        framework::CreateForm<TfrmPostavkeApi>(nullptr, QStringLiteral("Program"));
    // Its destructor runs even when an ASSERT leaves the test early. Declared after `korisnik`, it
    // is destroyed before it: the form goes first, then the hook returns to the main connection,
    // and only then does the user's connection end.
    struct Zatvori {
        QPointer<TfrmPostavkeApi>& f;
        ~Zatvori() {
            delete f.data();
            framework::shellHooks().connMain = &testsupport::connMain();
        }
    } zatvori{drugi};
    ASSERT_TRUE(drugi->qMain->Active()) << seam.lastText().toStdString();
    EXPECT_FALSE(drugi->edtApiLozinka->isEnabled());
    EXPECT_FALSE(drugi->edtApiKey->isEnabled());
    EXPECT_FALSE(drugi->dbeRootURL->isEnabled()) << "where the password is sent goes with it";
    EXPECT_EQ(drugi->edtApiLozinka->text(), "");
    // The buttons are pressed on this form's own navigators because click() works on the fixture's
    // form.
    drugi->dbnCommand->Button(framework::nbEdit)->click();
    drugi->qMain->FieldByName("ApiKorisnickoIme").SetAsString("blagajnik");
    drugi->dbnPC->Button(framework::nbPost)->click();
    // A refused post would leave the dataset in edit, so browse state shows that the change was
    // accepted without the credentials.
    EXPECT_EQ(drugi->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar("SELECT ApiKorisnickoIme FROM PostavkeAPI").toString(), "blagajnik");
    // The empty boxes must not be written as values: that would wipe the secrets this user can't
    // see.
    EXPECT_EQ(skalar("SELECT ApiLozinka FROM PostavkeAPI").toString(), lozinka);
    EXPECT_EQ(skalar("SELECT WebApiKey FROM PostavkeAPI").toString(), kljuc);
}

TEST_F(PostavkeApi, NameAndRootAreRequired) {
    for (const auto& [polje, poruka] : {std::pair{"Naziv", "Morate upisati naziv. "},
                                        std::pair{"ApiRootURL", "Morate upisati putanju. "}}) {
        SCOPED_TRACE(polje);
        // Forgets the messages of the previous round, so that an older sentence can't satisfy the
        // search below.
        seam.clear();
        click(framework::nbInsert);
        form->qMain->FieldByName("Naziv").SetAsString("rentl");
        form->qMain->FieldByName("ApiRootURL").SetAsString("https://rentl.primjer.hr/v1");
        // Both fields are filled first and then the tested one is emptied. In the first round
        // Naziv goes from "rentl" to "" while the root stays valid, so only one rule is broken.
        form->qMain->FieldByName(polje).SetAsString("");
        click(framework::nbPost);
        EXPECT_TRUE(ado::InEditModes(form->qMain->State()));
        bool nadjena = false;
        // Looks through all messages shown, not just the last. The comparison is exact, including
        // the space at the sentence's end.
        for (const auto& s : seam.shown())
            nadjena = nadjena || s.text == QString::fromUtf8(poruka);
        EXPECT_TRUE(nadjena);
        // The refused row is still being inserted. Without cancelling it, the next round could not
        // start a new insert.
        click(framework::nbCancel);
    }
    EXPECT_EQ(skalar("SELECT count(*) FROM PostavkeAPI").toInt(), 1);
}

TEST_F(PostavkeApi, PresetsOnlyWhileEditing) {
    EXPECT_FALSE(form->gbInicijalnePostavke->isVisible());
    click(framework::nbEdit);
    EXPECT_TRUE(form->gbInicijalnePostavke->isVisible());
    // A preset also replaces what the row already had: the stored password gives way to the
    // preset's empty one, and the name FIS becomes KeksPay.
    form->PrimijeniPredlozak("KeksPay produkcija");
    EXPECT_EQ(form->edtApiLozinka->text(), ""); // the preset's password is empty
    EXPECT_EQ(form->edtApiKey->text(), QStringLiteral("ključ-iz-datoteke"));
    click(framework::nbPost);
    EXPECT_FALSE(form->gbInicijalnePostavke->isVisible());
    EXPECT_EQ(skalar("SELECT Naziv FROM PostavkeAPI").toString(), "KeksPay");
    EXPECT_EQ(skalar("SELECT ApiRootURL FROM PostavkeAPI").toString(), "https://keks.primjer.hr/eretailer/");
    // A second edit checks that the presets come back after a post, and that cancelling hides them
    // just as posting did.
    click(framework::nbEdit);
    EXPECT_TRUE(form->gbInicijalnePostavke->isVisible());
    click(framework::nbCancel);
    EXPECT_FALSE(form->gbInicijalnePostavke->isVisible());
}

TEST_F(PostavkeApi, ReachabilityTestOfARentlRow) {
    testsupport::FakeHttpsServer fake;
    // Makes the client accept the fake server's certificate. The setting is a default shared by
    // the whole process, so it is put back to empty further down.
    netio::HttpClient::setDefaultCaFile(fake.caFile());
    fake.on("GET", "/v1/users/me",
            [](const auto&) { return testsupport::FakeHttpsServer::Reply::json("{}"); });
    click(framework::nbEdit);
    form->qMain->FieldByName("Naziv").SetAsString("rentl");
    // The root ends in /v1 and the form adds the rest, which gives the GET /v1/users/me that the
    // fake answers.
    form->qMain->FieldByName("ApiRootURL").SetAsString(fake.url() + "/v1");
    // The space has to be encoded in the request's address; the check below expects it to arrive
    // unchanged.
    form->edtApiKey->setText("objekt 7");
    click(framework::nbPost);
    seam.clear();
    form->btnProvjeriServerClick();
    // ASSERT and not EXPECT, because the next line takes the first request and there must be one.
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(fake.received()[0].param("apikey"), "objekt 7");
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(seam.shown().last().text, "200 OK");

    // Nobody listening: the failure's sentence.
    click(framework::nbEdit);
    // No server listens on this port, so the connection is refused at once and the test needs no
    // waiting for a timeout.
    form->qMain->FieldByName("ApiRootURL")
        .SetAsString(QStringLiteral("https://127.0.0.1:%1").arg(testsupport::unusedLoopbackPort()));
    click(framework::nbPost);
    form->btnProvjeriServerClick();
    EXPECT_EQ(seam.shown().last().text,
              QStringLiteral("[Greška]: \r\n\r\nPoslužitelj 127.0.0.1 odbija vezu."));
    netio::HttpClient::setDefaultCaFile({});

    const QString snimka = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!snimka.isEmpty()) {
        form->resize(900, 560);
        click(framework::nbEdit);
        QApplication::processEvents();
        form->grab().save(QDir(snimka).filePath("postavke-api.png"));
        click(framework::nbCancel);
    }
}

// The presets the program ships beside itself: every label of the form, the name each gives,
// and no credential or service address of any kind.
TEST_F(PostavkeApi, TheShippedPresetsNameEveryServiceAndCarryNoSecret) {
    // Goes two folders up from the test program and then into bin: a program in /p/build/tests
    // reads /p/bin/api_predlosci.ini.
    const QString datoteka = QCoreApplication::applicationDirPath() + "/../../bin/api_predlosci.ini";
    // QSettings opens a missing file without complaint and shows no groups, so the file's presence
    // is checked first, with its path in the message.
    ASSERT_TRUE(QFileInfo::exists(datoteka)) << datoteka.toStdString();
    QSettings ini(datoteka, QSettings::IniFormat);
    // Maps each preset's label to the service name it must fill in. Labels are unique but names
    // repeat: production and test presets of one service share a name.
    const QMap<QString, QString> ocekivano = {
        {"eVisitor produkcija", "eVisitor"},
        {"eVisitor testna okolina", "eVisitor"},
        {QString::fromUtf8("Moj e-Račun produkcija (server 1)"), "Moj_eRacun"},
        {QString::fromUtf8("Moj e-Račun produkcija (server 2)"), "Moj_eRacun"},
        {QString::fromUtf8("Moj e-Račun testna okolina"), "Moj_eRacun"},
        {"eFaktura produkcija", "eFaktura"},
        {"eFaktura testna okolina", "eFaktura"},
        {"ePoslovanje", "ePoslovanje"},
        {"Dravik posrednik", QString::fromUtf8("Dravik eRačuni")},
        {"Dravik web servis", "welmoapi"},
        {"Rentl", "rentl"},
        {"Sudski registar", "sudski_registar"},
        {"KeksPay testna okolina", "KeksPay"},
        {"KeksPay produkcija", "KeksPay"},
        {"Teya", "teya"},
        {"Teya - Dravik server", "teya"},
        {"Teya - Dravik TEST", "teya"},
        {"Teya - Test server", "teya"}};
    QStringList grupe = ini.childGroups();
    QStringList kljucevi = ocekivano.keys();
    grupe.sort();
    kljucevi.sort();
    // Equality works both ways: a preset missing from the file fails, and so does one added to the
    // file but not to this map. Sorting takes the file's order out of the comparison.
    EXPECT_EQ(grupe, kljucevi);
    for (const QString& g : grupe) {
        ini.beginGroup(g);
        EXPECT_EQ(ini.value("Naziv").toString(), ocekivano.value(g)) << g.toStdString();
        EXPECT_TRUE(ini.value("Lozinka").toString().isEmpty()) << g.toStdString();
        EXPECT_TRUE(ini.value("ApiKey").toString().isEmpty()) << g.toStdString();
        // No service address is guessed: the installer enters each root.
        EXPECT_TRUE(ini.contains("RootURL")) << g.toStdString();
        EXPECT_TRUE(ini.value("RootURL").toString().isEmpty()) << g.toStdString();
        // Closes the group before the next one opens; otherwise the following names would be
        // looked up inside this one.
        ini.endGroup();
    }
}

// Each caption and "?" explains its setting in one message; the authorization's help depends
// on the service's name.
TEST_F(PostavkeApi, CaptionsAndQuestionMarksExplainTheirSettings) {
    // The help texts appear as notices the test has not scripted one by one, so the seam is told
    // to let them pass.
    seam.allowUnscriptedNotices(true);
    struct Slucaj {
        QWidget* kontrola;
        const char* naziv;
        const char* dio;
    };
    // " rentl " with spaces on both sides has to find the Rentl help, so the name is compared
    // without them. Rows for captions leave the name empty.
    const Slucaj slucajevi[] = {
        {form->labWebApiNaziv, "", "Moj_eRacun (produkcija i testna okolina)"},
        {form->Label1, "", "terminalapi/teyasdk/"},
        {form->lbTrajniKolacici, "",
         "Ovisno o postavkama mogu ostati duže vrijeme i nakon zatvaranja programa (ne preporučuje se). "},
        {form->lbJsonPorukeIOdgovori, "",
         "Prikaz poruka i odgovora: Prikazuje korake dohvata u poruci (eRačun-api). "},
        {form->btnHelpAutorizacija, " rentl ", "Za Rentl je potrebno upisati API key"},
        {form->btnHelpAutorizacija, "KeksPay", "KeksPay CID i TID"},
        {form->btnHelpAutorizacija, "welmoapi", "automatsku provjeru narudžbi"},
        {form->btnHelpAutorizacija, "Teya", "API key jednak lozinci"},
        {form->btnHelpAutorizacija, "eFaktura", "nije potrebno upisivati API key"},
        {form->btnHelp, "eFaktura", "TLS bibliotekom"},
        {form->btnHelp, "Moj_eRacun", "ePoslovanje"},
    };
    // One edit serves all the rows and is never posted; TearDown cancels it.
    click(framework::nbEdit);
    for (const Slucaj& c : slucajevi) {
        form->dbeNaziv->setText(QString::fromUtf8(c.naziv));
        const auto prije = seam.shown().size();
        // Buttons can be clicked directly, while a label has no click() and gets a simulated mouse
        // press instead.
        if (auto* b = qobject_cast<QPushButton*>(c.kontrola))
            b->click();
        else
            QTest::mouseClick(c.kontrola, Qt::LeftButton);
        // Messages pile up over the rows, so the count must grow by exactly one. Without a new
        // message, lastText() would return the previous row's text.
        ASSERT_EQ(seam.shown().size(), prije + 1) << c.naziv << " " << c.dio;
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(c.dio))) << seam.lastText().toStdString();
    }
    // The URL help names ePoslovanje only for Moj-eRačun.
    form->dbeNaziv->setText("eFaktura");
    form->btnHelp->click();
    EXPECT_FALSE(seam.lastText().contains("ePoslovanje"));
}
