// The clerks register: its save checks over other clerks' OIBs and identifiers, the facsimile
// password the server keeps as a digest (set and checked only through its functions, withheld
// from program users), and the register as a user drives it offscreen.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Modul.h"
#include "masterdata/PravilaDjelatnika.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace framework;

namespace {

QString idDjelatnici(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// Reads the stored column directly, past the rules class, to show what the database really keeps.
// This needs a connection that may read the column; a program user's may not.
QString digest(const QString& djelatnik) {
    return db()
        .ExecuteScalar("SELECT Faksimil_LozinkaZaUkljucenje FROM FakturiranjeDjelatnici WHERE ID = " +
                       rtl::QuotedStr(djelatnik))
        .toString();
}

// Each test starts with an empty register and neutral hooks, and opens the form through otvori
// when it needs one. The form is held by a QPointer, which turns null when the form is deleted, so
// a test may delete it itself and TearDown then has nothing to do.
class Djelatnici : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        // The form is constructed without a connection argument, so the shared hook has to hold
        // one before otvori is called.
        h.connMain = &db();
        // The whole table is emptied, not just test rows, because the duplicate checks compare a
        // clerk with all the others and any leftover could change the result.
        db().Execute("DELETE FROM FakturiranjeDjelatnici");
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        if (form) {
            // A test that stops early can leave a record in insert or edit. It is cancelled first,
            // with No ready for a question that may come up, and only then is the form deleted.
            if (ado::InEditModes(form->qMain->State())) {
                seam.answer(QMessageBox::No);
                Guard([this] { form->qMain->Cancel(); });
            }
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    masterdata::TfrmFakturiranjeDjelatnici* otvori() {
        form = new masterdata::TfrmFakturiranjeDjelatnici(nullptr, "Prodaja");
        // The setup runs after the constructor and before show. The window is then made active
        // because Qt gives keyboard focus only to widgets of the active window, and type depends
        // on focus.
        form->RunCreate();
        form->show();
        QApplication::setActiveWindow(form);
        return form.data();
    }
    // Replaces a field's content as a user would: focus, select everything, insert. UpdateRecord
    // then passes the text to the record without waiting for the focus to move on. A missing field
    // ends only this helper, not the calling test, as a fatal assertion returns just from its own
    // function.
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(text);
        e->UpdateRecord();
    }

    testsupport::ScriptedDialogs seam;
    QPointer<masterdata::TfrmFakturiranjeDjelatnici> form;
};

// The list shows the clerk's name alone: its column takes the list's whole width, also after
// the window is made wider, so names and the title are not cut.
TEST_F(Djelatnici, TheListsOnlyColumnTakesTheWholeWidthOfTheList) {
    idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime, NijeAktivan) VALUES ('Ana Horvat-Kovačević', 0)");
    auto* f = otvori();
    framework::TDBGrid* grid = f->grdMain;
    ASSERT_EQ(testsupport::VidljiviStupci(*grid), QStringList{"Ime"});
    for (const QSize velicina : {QSize(900, 600), QSize(1400, 800)}) {
        f->resize(velicina);
        // Lets the resize and the layout that follows reach the grid before its width is measured.
        QApplication::processEvents();
        // The comparison is with the viewport, which leaves out the frame and any scroll bar, and
        // so is the room the column really has.
        EXPECT_EQ(grid->ColumnWidth(0), grid->viewport()->width()) << velicina.width();
        EXPECT_GT(grid->ColumnWidth(0), grid->fontMetrics().horizontalAdvance("Ana Horvat-Kovačević"));
    }
    testsupport::SlikaProzora(*f, QStringLiteral("djelatnici-popis.png"), QSize(1100, 700));
}

// ProvjeriSpremanje takes the record as pairs of field and value and returns one entry per fault,
// in the order OIB, typed identifier, magnetic identifier. An identifier is refused only if both
// clerks are active: Bruno's are free because he is inactive, and Ana's 111 may be kept by a clerk
// who is inactive himself.
TEST_F(Djelatnici, SaveChecksCollectEveryFaultInOrder) {
    const QString ana =
        idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime, OIB, Identifikator, IdentifikatorMagnetni, "
                     "NijeAktivan) VALUES ('Ana', '12345678903', '111', 'M1', 0)");
    idDjelatnici(
        "INSERT INTO FakturiranjeDjelatnici (Ime, Identifikator, IdentifikatorMagnetni, NijeAktivan) "
        "VALUES ('Bruno', '222', 'M2', 1)");
    // A key that no row has makes the record a new clerk. With Ana's own key the same values pass,
    // because the search skips the clerk being saved.
    const QString novi = "{5a1c1b52-0c5e-4a4e-9c3e-000000000001}";
    const QString oib = "- Već postoji djelatnik s tim OIB-om.";
    const QString neispravan = "- Neispravan OIB.";
    const QString ident = "- Već postoji djelatnik s tim identifikatorom.";
    const QString magnetni = "- Već postoji djelatnik s tim magnetnim identifikatorom.";
    const struct {
        const char* naziv;
        masterdata::Zapis zapis;
        QStringList retci;
    } slucajevi[] = {
        {"nothing filled in", {{"ID", novi}}, {}},
        {"another clerk's OIB", {{"ID", novi}, {"OIB", "12345678903"}}, {oib}},
        {"a wrong check digit", {{"ID", novi}, {"OIB", "12345678901"}}, {neispravan}},
        {"an active clerk's identifier", {{"ID", novi}, {"Identifikator", "111"}}, {ident}},
        {"kept while inactive", {{"ID", novi}, {"Identifikator", "111"}, {"NijeAktivan", "1"}}, {}},
        {"an inactive clerk's identifiers are free",
         {{"ID", novi}, {"Identifikator", "222"}, {"IdentifikatorMagnetni", "M2"}},
         {}},
        {"every fault at once",
         {{"ID", novi}, {"OIB", "12345678903"}, {"Identifikator", "111"}, {"IdentifikatorMagnetni", "M1"}},
         {oib, ident, magnetni}},
        {"a clerk's own values",
         {{"ID", ana}, {"OIB", "12345678903"}, {"Identifikator", "111"}, {"IdentifikatorMagnetni", "M1"}},
         {}},
    };
    masterdata::PravilaDjelatnika pravila(db());
    for (const auto& s : slucajevi) {
        QStringList retci;
        for (const masterdata::Greska& g : pravila.ProvjeriSpremanje(s.zapis, false))
            retci << g.redak;
        // Comparing whole lists checks the order of the lines as well as their text.
        EXPECT_EQ(retci, s.retci) << s.naziv;
    }
    // The message has a heading, a blank line and one line per fault, each ending in CRLF. Without
    // faults it is empty, so there is nothing to show.
    EXPECT_EQ(masterdata::PravilaDjelatnika::PorukaSpremanja({{oib, "", ""}, {ident, "", ""}}),
              "POZOR!\r\n\r\n" + oib + "\r\n" + ident + "\r\n");
    EXPECT_EQ(masterdata::PravilaDjelatnika::PorukaSpremanja({}), "");
}

TEST_F(Djelatnici, FacsimilePasswordIsADigestThatOnlyTheServerChecks) {
    const QString zora = idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Zora')");
    masterdata::PravilaDjelatnika pravila(db());
    EXPECT_FALSE(pravila.ImaLozinkuFaksimila(zora));
    // A clerk without a password is not let through by an empty text, so a missing password never
    // counts as a match.
    EXPECT_FALSE(pravila.ProvjeriLozinkuFaksimila(zora, ""));
    pravila.PostaviLozinkuFaksimila(zora, "Tajna");
    // The beginning "$2" marks a bcrypt hash.
    EXPECT_TRUE(digest(zora).startsWith("$2")) << digest(zora).toStdString();
    EXPECT_FALSE(digest(zora).contains("Tajna"));
    EXPECT_TRUE(pravila.ImaLozinkuFaksimila(zora));
    // The match is exact: a change of case or a trailing space is enough to fail.
    for (const auto& [lozinka, dobra] :
         {std::pair{"Tajna", true}, {"tajna", false}, {"", false}, {"Tajna ", false}})
        EXPECT_EQ(pravila.ProvjeriLozinkuFaksimila(zora, lozinka), dobra) << lozinka;
    // A text of 14 characters is refused with a database error; it is not cut to fit and stored.
    EXPECT_THROW(pravila.PostaviLozinkuFaksimila(zora, "predugalozinka"), ado::EDatabaseError);
    // Setting an empty password removes it. The clerk is then back in the state from the start of
    // the test, where the empty text does not pass either.
    pravila.PostaviLozinkuFaksimila(zora, "");
    EXPECT_FALSE(pravila.ImaLozinkuFaksimila(zora));
    EXPECT_FALSE(pravila.ProvjeriLozinkuFaksimila(zora, ""));

    // A program user cannot read the column, sets the password only with the right to
    // maintain users, and checks a typed one either way.
    pravila.PostaviLozinkuFaksimila(zora, "Tajna");
    // The process number in the role name keeps test runs that go on at the same time from sharing
    // a role.
    const QString ime = "djelatnici_" + QString::number(QCoreApplication::applicationPid());
    testsupport::createLoginRole(ime, "Tajna-9");
    testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Tajna-9";
    // The rights depend on who is logged in, so the program user needs a connection of its own.
    ado::TADOConnection korisnik;
    korisnik.Open(p);
    EXPECT_THROW(korisnik.ExecuteScalar("SELECT Faksimil_LozinkaZaUkljucenje FROM FakturiranjeDjelatnici"),
                 ado::EDatabaseError);
    masterdata::PravilaDjelatnika kaoKorisnik(korisnik);
    // The check works although the column cannot be read, since it goes through the server's
    // function.
    EXPECT_TRUE(kaoKorisnik.ProvjeriLozinkuFaksimila(zora, "Tajna"));
    EXPECT_FALSE(kaoKorisnik.ProvjeriLozinkuFaksimila(zora, "Kriva"));
    EXPECT_THROW(kaoKorisnik.PostaviLozinkuFaksimila(zora, "Nova"), ado::EDatabaseError);
    // The refused change has left the earlier password in force.
    EXPECT_TRUE(pravila.ProvjeriLozinkuFaksimila(zora, "Tajna"));
    // Gives the user the right to maintain users. The connection opened earlier is used again
    // below, so the right takes effect without a new login.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO Prava (UserID, Korisnici) SELECT uid, 1 FROM sysusers WHERE login = " +
        rtl::QuotedStr(ime));
    kaoKorisnik.PostaviLozinkuFaksimila(zora, "Nova");
    EXPECT_TRUE(pravila.ProvjeriLozinkuFaksimila(zora, "Nova"));
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " + rtl::QuotedStr(ime) +
        ")");
}

// A database that kept facsimile passwords in clear text gets them as digests when the
// clerks' script runs over it, and the same passwords still pass.
TEST_F(Djelatnici, PasswordsKeptInClearTextAreTakenOverAsDigests) {
    // Written straight into the column, past the function that makes digests, to stand for a
    // password kept in clear text.
    const QString ana = idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime, Faksimil_LozinkaZaUkljucenje) "
                                     "VALUES ('Ana', 'ana1')");
    const QString bez = idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime, Faksimil_LozinkaZaUkljucenje) "
                                     "VALUES ('Bez', '')");
    masterdata::PravilaDjelatnika pravila(db());
    pravila.PostaviLozinkuFaksimila(idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Vec')"),
                                    "v1");
    const QString vec =
        db().ExecuteScalar("SELECT ID FROM FakturiranjeDjelatnici WHERE Ime = 'Vec'").toString();
    const QString stari = digest(vec);
    // The script is found through the environment. Without the variable the path would not lead to
    // the sources, and the assertion below stops the test.
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/0720_sales_djelatnici.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    // The script runs here over a database that already has the clerks' table and rows, so it must
    // be repeatable without losing data.
    db().Execute(schema::withDefinitions(QString::fromUtf8(skripta.readAll())));
    EXPECT_TRUE(digest(ana).startsWith("$2"));
    EXPECT_TRUE(pravila.ProvjeriLozinkuFaksimila(ana, "ana1"));
    // An empty password stays empty. Made into a digest, it would turn a clerk without a password
    // into one who has one.
    EXPECT_EQ(digest(bez), "");
    EXPECT_EQ(digest(vec), stari); // a digest is not hashed again
    EXPECT_TRUE(pravila.ProvjeriLozinkuFaksimila(vec, "v1"));
}

TEST_F(Djelatnici, RegisterSavesAClerkAndRefusesDuplicatesInOneBox) {
    FormRegistry registry;
    masterdata::registriraj(registry);
    EXPECT_TRUE(registry.hasForm("TfrmFakturiranjeDjelatnici"));

    idDjelatnici("INSERT INTO FakturiranjeDjelatnici (Ime, OIB, Identifikator, NijeAktivan) "
                 "VALUES ('Ana', '12345678903', '111', 0)");
    auto* f = otvori();
    EXPECT_EQ(f->windowTitle(), "Djelatnici / Operateri");
    EXPECT_EQ(testsupport::VidljiviStupci(*f->grdMain), QStringList{"Ime"});
    f->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    // The password box takes input only while a record is being inserted or edited. It is filled
    // with setText and not through type, since it is not one of the form's data fields.
    EXPECT_TRUE(f->edtLozinkaFaksimila->isEnabled());
    type("Ime", "Marko");
    type("Naziv", "Marko Marić");
    type("Oznaka", "MM");
    type("OIB", "12345678903");
    type("Identifikator", "111");
    f->edtLozinkaFaksimila->setText("Potpis1");
    // The answer is scripted before the click because the box opens during the save. Both faults
    // are expected in one text, OIB first.
    seam.answer(QMessageBox::Ok, "POZOR!\r\n\r\n- Već postoji djelatnik s tim OIB-om.\r\n"
                                 "- Već postoji djelatnik s tim identifikatorom.\r\n");
    f->dbnPC->Button(nbPost)->click();
    // The refused save leaves the record in insert with what was typed, so only the two faulty
    // fields need correcting below.
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    type("OIB", "94577403194");
    type("Identifikator", "112");
    f->dbnPC->Button(nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_FALSE(f->edtLozinkaFaksimila->isEnabled());
    EXPECT_TRUE(f->edtLozinkaFaksimila->text().isEmpty());
    // The query names every field typed, so finding a row proves that all of them were stored,
    // including those entered before the refused save.
    const QString marko =
        db().ExecuteScalar(
                "SELECT ID FROM FakturiranjeDjelatnici WHERE Ime = 'Marko' AND Naziv = 'Marko Marić' "
                "AND Oznaka = 'MM' AND OIB = '94577403194' AND Identifikator = '112'")
            .toString();
    ASSERT_FALSE(marko.isEmpty());
    // The password typed before the refusal is the one that ends up stored.
    EXPECT_TRUE(masterdata::PravilaDjelatnika(db()).ProvjeriLozinkuFaksimila(marko, "Potpis1"));
    f->pcUnos->setCurrentIndex(f->pcUnos->indexOf(f->findChild<QWidget*>("tsFiskalizacija")));
    testsupport::SlikaProzora(*f, "maticni-djelatnici.png");

    // The identifiers are masked until the administrator shows them.
    auto* e = f->findChild<QLineEdit*>("edtIdentifikator");
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f->btnPrikaziIdentifikatore->isHidden()); // the suite runs as the owner
    // The button's text names what the next click will do, so it changes together with the
    // masking.
    f->btnPrikaziIdentifikatore->click();
    EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f->btnPrikaziIdentifikatore->text(), "Sakrij identifikatore");
    f->btnPrikaziIdentifikatore->click();
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->btnPrikaziIdentifikatore->text(), "Prikaži identifikatore");
}

TEST_F(Djelatnici, OpeningWithSharedIdentifiersWarnsFirst) {
    const struct {
        const char* naziv;
        const char* redovi;
        bool upozorenje;
    } slucajevi[] = {
        {"shared magnetic", "('A', NULL, 'K1', 0), ('B', NULL, 'K1', 0)", true},
        {"shared typed", "('A', '7', NULL, 0), ('B', '7', NULL, 0)", true},
        {"shared with an inactive one", "('A', '7', 'K1', 0), ('B', '7', 'K1', 1)", false},
    };
    for (const auto& s : slucajevi) {
        // SetUp runs once for the test, not for each case, so every case clears the table itself.
        db().Execute("DELETE FROM FakturiranjeDjelatnici");
        db().Execute(QString("INSERT INTO FakturiranjeDjelatnici (Ime, Identifikator, IdentifikatorMagnetni, "
                             "NijeAktivan) VALUES ") +
                     s.redovi);
        if (s.upozorenje)
            seam.answer(QMessageBox::Ok, "Kod aktivnih djelatnika postoje dupli identifikatori.");
        // The record of shown boxes grows over the cases, so only the difference tells whether
        // this opening showed one.
        const auto prije = seam.shown().size();
        otvori();
        EXPECT_EQ(seam.pendingAnswers(), 0) << s.naziv;
        EXPECT_EQ(seam.shown().size() - prije, s.upozorenje ? 1 : 0) << s.naziv;
        // Each case opens its own form. Deleting it here empties the pointer before otvori stores
        // the next one.
        delete form.data();
    }
}

} // namespace
