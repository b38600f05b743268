/*
 * Works a register window with its main rows, contact rows, navigators and search box as a user
 * would, against a test database, and checks both the form's state and what was stored. The
 * fixture refills two tables before each test, opens one form and queues the answers to the
 * questions it will ask. Stored values are read back over the connection the form itself uses, so
 * rows of a transaction still open are seen as well. Several tests open a second window on that
 * connection to check how the windows' work affects one another.
 */
#include "FormFixtures.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/ActingScope.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace framework;
using fixtures::TfrmTestPartneri;

namespace {

// Reads over the form's own connection and therefore also sees rows that are not committed yet.
QVariant scalarRegistryForm(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql);
}

class RegistryForm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables outlive a run, hence IF NOT EXISTS here and the emptying in SetUp. Tests
        // below rely on the constraints: UNIQUE on Sifra gives the duplicate message and NOT NULL
        // on Naziv the one about a missing name. PartnerID has no foreign key, so the database
        // itself would accept a contact without its partner.
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute(
                "CREATE TABLE IF NOT EXISTS TestPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "Sifra citext NOT NULL UNIQUE, Naziv citext NOT NULL, Mjesto citext);"
                "CREATE TABLE IF NOT EXISTS TestKontakti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "PartnerID uuid, Ime citext NOT NULL)");
    }

    void SetUp() override {
        // Tests count on exactly these three rows and on the form opening at A1. Contacts start
        // empty.
        testsupport::connMain().Execute(
            "DELETE FROM TestKontakti; DELETE FROM TestPartneri;"
            "INSERT INTO TestPartneri (Sifra, Naziv, Mjesto) VALUES "
            "('A1', 'Alfa', 'Zagreb'), ('B2', 'Beta', 'Split'), ('C3', 'Gama', 'Pula')");
        form = CreateForm<TfrmTestPartneri>(nullptr, QStringLiteral("Prodaja"));
        shell.forms << form;
        form->show();
        // Keyboard focus belongs to the active window, so the hasFocus() checks need the form to
        // be active.
        QApplication::setActiveWindow(form);
    }

    void TearDown() override {
        // A test that closes the form may already have freed it; the QPointer is null then and
        // there is nothing left to end.
        if (form) {
            if (ado::InEditModes(form->qMain->State())) {
                // Closing a form in edit or insert asks whether to save, so the answer is queued
                // first. No keeps what the test had typed out of the tables.
                seam.answer(QMessageBox::No);
                form->close();
            }
            delete form.data();
        }
        // An unused answer means that a question the test expected was not asked, so it fails the
        // test.
        EXPECT_EQ(seam.pendingAnswers(), 0) << "scripted answers left over";
    }

    void click(TDBNavigator* nav, TNavigateBtn b) {
        // Qt ignores click() on a disabled button without a word, so the state is checked first.
        // The ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(nav->Button(b)->isEnabled()) << "button " << b << " disabled";
        nav->Button(b)->click();
    }
    // Sends real key presses to the control. In an edit that holds a value the text is added to
    // its end: "Alfa" and "!" give "Alfa!".
    void type(QWidget* w, const QString& text) {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    // Joins the texts shown so far, so that a failed check prints what the form told the user.
    QString messages() const {
        QStringList all;
        for (const auto& s : seam.shown())
            all << s.text;
        return all.join(" | ");
    }

    // Shell and seam exist before SetUp makes the form and go only after TearDown has deleted it,
    // so the form still finds them while it closes.
    fixtures::Shell shell;
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmTestPartneri> form;
};

TEST_F(RegistryForm, OpensWithTwoAccessEntriesAndCaptionSplit) {
    EXPECT_EQ(form->qMain->RecordCount(), 3);
    ASSERT_EQ(shell.actions(), QStringList({"Pristup", "Pristup"}));
    EXPECT_EQ(shell.log[0].modul, "Prodaja");
    EXPECT_EQ(shell.log[0].forma, "Partneri");
    EXPECT_TRUE(form->edtTrazi->hasFocus());
    EXPECT_FALSE(form->dbnKontakti->isEnabled())
        << "detail navigators work only while the main row is edited";
}

TEST_F(RegistryForm, InsertAndPostByButtonAsksNothing) {
    click(form->dbnCommand, nbInsert);
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    const QString id = form->qMain->FieldByName("ID").AsString();
    // A uuid in braces: 36 characters and the two braces make 38.
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(form->qMain->RecNo(), 4) << "insert appends at the end";
    EXPECT_EQ(shell.log.last().akcija, "Dodavanje zapisa");
    EXPECT_EQ(shell.log.last().podatak, "ID: " + id);
    EXPECT_TRUE(form->dbnKontakti->isEnabled());
    EXPECT_FALSE(form->btnIspisi->isEnabled());
    EXPECT_TRUE(form->edtSifra->hasFocus()) << "the first control of the entry page gets the focus";
    type(form->edtSifra, "D4");
    type(form->edtNaziv, "Delta");
    click(form->dbnPC, nbPost);
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    // The id is put in with its braces, a form PostgreSQL accepts for a uuid.
    EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE ID = '" + id + "'").toString(),
              "Delta");
    EXPECT_TRUE(form->btnIspisi->isEnabled());
    EXPECT_TRUE(form->edtTrazi->hasFocus());
}

TEST_F(RegistryForm, LeavingAModifiedRowAsksAndNoDiscards) {
    struct Case {
        int answer;
        QString stored;
    };
    for (const Case& c : {Case{QMessageBox::Yes, "Alfa d.o.o."}, Case{QMessageBox::No, "Alfa"}}) {
        // The first round stores "Alfa d.o.o.", so the name is put back, and the requery brings
        // the form in line with the table before the second round.
        testsupport::connMain().Execute("UPDATE TestPartneri SET Naziv = 'Alfa' WHERE Sifra = 'A1'");
        form->qMain->Requery();
        int key = Qt::Key_Asterisk;
        // The keypad asterisk starts the edit, like the navigator's edit button.
        form->FormKeyUp(key, Qt::KeypadModifier);
        ASSERT_EQ(form->qMain->State(), ado::dsEdit);
        type(form->edtNaziv, " d.o.o.");
        form->edtTrazi->setFocus();
        // The question comes up inside the click below, so its answer must be waiting already. The
        // second argument is the text the question has to have.
        seam.answer(c.answer, "Želite spremiti promjene?");
        click(form->dbnScroll, nbNext);
        EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
        EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE Sifra = 'A1'").toString(),
                  c.stored);
    }
}

TEST_F(RegistryForm, ClickingAnotherGridRowAsksToo) {
    click(form->dbnCommand, nbEdit);
    type(form->edtNaziv, "?");
    form->edtTrazi->setFocus();
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    // Row 2 is the third one, C3. Choosing it in the grid is another way of leaving the changed
    // row, so the same question must come first.
    form->grdMain->setCurrentIndex(form->grdMain->Model()->index(2, 0));
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE Sifra = 'A1'").toString(), "Alfa?");
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "C3");
    // Pending events are handled before the grid is compared, so that its current row can catch up
    // with the data set.
    QApplication::processEvents();
    EXPECT_EQ(form->grdMain->currentIndex().row(), 2) << "the grid shows the data set's row";
}

TEST_F(RegistryForm, CancelWithoutTransactionReturnsToTheRow) {
    // B2 is not the first row, so a cancel that wrongly went back to the top would be noticed.
    form->qMain->Locate("Sifra", "B2");
    click(form->dbnCommand, nbEdit);
    EXPECT_EQ(shell.log.last().akcija, "Ažuriranje zapisa");
    EXPECT_TRUE(shell.log.last().podatak.startsWith("Naziv: Beta ID: {"));
    type(form->edtNaziv, "X");
    // The cancel button drops the change without a question, unlike a direct Cancel() of the data
    // set in the next test.
    click(form->dbnPC, nbCancel);
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "B2");
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Beta");
}

TEST_F(RegistryForm, CancelByKeyAsksAndYesSaves) {
    int key = Qt::Key_Asterisk;
    form->FormKeyUp(key, Qt::KeypadModifier);
    type(form->edtNaziv, "!");
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    // Answering Yes turns the cancel into a save: the row leaves the edit and "Alfa!" is stored,
    // although Cancel() was what was called.
    Guard([&] { form->qMain->Cancel(); });
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE Sifra = 'A1'").toString(), "Alfa!");
}

TEST_F(RegistryForm, DetailRowIsChainedToANewMainRow) {
    click(form->dbnCommand, nbInsert);
    const QString id = form->qMain->FieldByName("ID").AsString();
    type(form->edtSifra, "E5");
    type(form->edtNaziv, "Epsilon");
    // A contact needs the ID of a stored partner. Inserting one therefore posts the new main row
    // first and puts it back into edit, so the main navigator can still save or cancel afterwards.
    click(form->dbnKontakti, nbInsert);
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    EXPECT_EQ(form->qMain->State(), ado::dsEdit) << "the main row is saved and stays open";
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestPartneri WHERE ID = '" + id + "'").toInt(), 1);
    ASSERT_EQ(form->qKontakti->State(), ado::dsInsert);
    EXPECT_EQ(form->qKontakti->FieldByName("PartnerID").AsString(), id);
    EXPECT_EQ(form->qKontakti->FieldByName("ID").AsString().size(), 38);
    EXPECT_TRUE(form->edtIme->hasFocus());
    type(form->edtIme, "Ivo");
    click(form->dbnKontakti, nbPost);
    EXPECT_EQ(scalarRegistryForm("SELECT Ime FROM TestKontakti WHERE PartnerID = '" + id + "'").toString(),
              "Ivo");
    click(form->dbnPC, nbPost);
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_FALSE(form->dbnKontakti->isEnabled());
}

TEST_F(RegistryForm, CancelWithTransactionRollsBackDetailRowsToo) {
    // Set before the edit begins, since the transaction is held from the start of the entry until
    // its save or cancel.
    form->useTransactions() = true;
    // Editing a row: its detail rows saved during the edit go with the cancel.
    form->qMain->Locate("Sifra", "C3");
    click(form->dbnCommand, nbEdit);
    click(form->dbnKontakti, nbInsert);
    type(form->edtIme, "Ana");
    click(form->dbnKontakti, nbPost);
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestKontakti").toInt(), 1)
        << "visible inside the transaction";
    EXPECT_TRUE(testsupport::connMain().InTransaction());
    click(form->dbnPC, nbCancel);
    EXPECT_FALSE(testsupport::connMain().InTransaction());
    // The contact had been posted, so only the rollback can have removed it.
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestKontakti").toInt(), 0);
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "C3")
        << "back to the row current before the edit";
    // A new row saved ahead of its detail row is rolled back with it.
    click(form->dbnCommand, nbInsert);
    const QString id = form->qMain->FieldByName("ID").AsString();
    type(form->edtSifra, "F6");
    type(form->edtNaziv, "Fi");
    click(form->dbnKontakti, nbInsert);
    type(form->edtIme, "Iva");
    click(form->dbnKontakti, nbPost);
    click(form->dbnPC, nbCancel);
    // The partner went to the table when its contact was inserted. Both are gone after the cancel,
    // and the list is back at its three rows.
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestPartneri WHERE ID = '" + id + "'").toInt(), 0);
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestKontakti").toInt(), 0);
    EXPECT_EQ(form->qMain->RecordCount(), 3);
}

// One connection, two windows: the partners' window holds its transaction from "Dodaj" to its
// save or cancel. Meanwhile the work of a second window (a plain register of the same rows, a
// routine behind its button) is refused with the reason before it writes, and is not lost with
// the first window's cancel; the first window's own work (its contacts, a routine behind its own
// button, a dialog it opens) goes on. Once the entry ends, the second window's work is saved.
TEST_F(RegistryForm, AnotherWindowsWorkIsRefusedWhileOneWindowHoldsItsEntry) {
    // Each refusal below is compared with this exact text, so a change of the wording has to be
    // made here and in the modal window test too.
    const QString razlog = QStringLiteral("U drugom prozoru je u tijeku nespremljen unos: spremite ga ili "
                                          "odustanite od njega pa ponovite radnju.");
    ado::TADOConnection& veza = testsupport::connMain();
    // Inserts one row in a transaction of its own. Called while the first window holds its entry
    // it joins that transaction instead of committing: R1 and D1 are gone after the cancel further
    // down.
    const auto upisi = [&veza](const QString& sifra) {
        UTransakciji(veza, [&] {
            Izvrsi(veza, "INSERT INTO TestPartneri (Sifra, Naziv) VALUES (:s, 'Rutina')", {{"s", sifra}});
        });
    };
    const auto broj = [](const QString& uvjet) {
        return scalarRegistryForm("SELECT count(*) FROM TestPartneri WHERE " + uvjet).toInt();
    };
    // The routine behind a button of each window, and a dialog the first window opens.
    auto* vlastitiGumb = new QPushButton(QStringLiteral("Rutina"), form->tsOpcenito);
    // On() also makes the window the one acting while the handler runs, and that decides whose
    // work a write counts as.
    On(vlastitiGumb, &QPushButton::clicked, form.data(), [&] { upisi("R1"); });
    auto* dijalogGumb = new QPushButton(QStringLiteral("Dijalog"), form->tsOpcenito);
    On(dijalogGumb, &QPushButton::clicked, form.data(), [&] {
        // The dialog has the first window as its parent, so what its button writes belongs to that
        // window's entry.
        QDialog dlg(form);
        auto* u = new QPushButton(QStringLiteral("Upiši"), &dlg);
        On(u, &QPushButton::clicked, &dlg, [&] { upisi("D1"); });
        ShowModal(dlg);
    });
    QPointer<TfrmTestPartneri> drugi = CreateForm<TfrmTestPartneri>(nullptr, QStringLiteral("Prodaja"));
    drugi->show();
    auto* tudjiGumb = new QPushButton(QStringLiteral("Rutina"), drugi->tsOpcenito);
    On(tudjiGumb, &QPushButton::clicked, drugi.data(), [&] { upisi("T1"); });
    // The second window began changing Beta before the first window's entry.
    ASSERT_TRUE(drugi->qMain->Locate("Sifra", "B2", {}));
    // This edit is begun before any entry is held, so the refusal has to come at its save.
    click(drugi->dbnCommand, nbEdit);
    drugi->qMain->FieldByName("Naziv").SetAsString("Beta d.d.");

    form->useTransactions() = true;
    // From here on the first window holds the transaction on the shared connection.
    click(form->dbnCommand, nbInsert);
    const QString id = form->qMain->FieldByName("ID").AsString();
    type(form->edtSifra, "F6");
    type(form->edtNaziv, "Fi");
    click(form->dbnKontakti, nbInsert);
    type(form->edtIme, "Iva");
    click(form->dbnKontakti, nbPost);
    ASSERT_EQ(scalarRegistryForm("SELECT count(*) FROM TestKontakti").toInt(), 1) << messages().toStdString();
    vlastitiGumb->click();
    // The dialog has a single button, so the first one found is the one that writes D1.
    seam.onShownDialog([](QDialog& d) { d.findChild<QPushButton*>()->click(); });
    dijalogGumb->click();
    EXPECT_EQ(broj("Sifra IN ('R1', 'D1')"), 2) << messages().toStdString();
    // Forgets the messages so far, so that the checks below speak of the second window only.
    seam.clear();

    // The second window: its save, a new row, a delete and its routine, each refused before it writes.
    click(drugi->dbnPC, nbPost);
    EXPECT_EQ(seam.lastText(), razlog);
    EXPECT_EQ(drugi->qMain->State(), ado::dsEdit) << "what he typed is kept for a later save";
    // Cancelling writes nothing and is let through, so the second window can leave its edit while
    // the entry is held.
    click(drugi->dbnPC, nbCancel);
    ASSERT_EQ(drugi->qMain->State(), ado::dsBrowse);
    seam.clear();
    drugi->qMain->Locate("Sifra", "A1", {});
    // An insert is refused as it starts, not at its save, so the data set stays in browse.
    click(drugi->dbnCommand, nbInsert);
    EXPECT_EQ(seam.lastText(), razlog);
    EXPECT_EQ(drugi->qMain->State(), ado::dsBrowse);
    seam.clear();
    // The delete asks first and is refused only after the Yes, so the refusal is the last text
    // shown.
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    click(drugi->dbnCommand, nbDelete);
    EXPECT_EQ(seam.lastText(), razlog);
    seam.clear();
    tudjiGumb->click();
    EXPECT_EQ(seam.lastText(), razlog);
    EXPECT_EQ(broj("Sifra = 'T1' OR Naziv = 'Beta d.d.'"), 0);
    EXPECT_EQ(broj("Sifra = 'A1'"), 1);
    EXPECT_TRUE(veza.InTransaction()) << "the first window's entry goes on";

    // Statements the second window sends as text: a write, also one hidden in a read (a
    // writing WITH) or after a read, is refused before it is done; its reads are answered.
    struct Izravno {
        const char* naziv;
        std::function<void()> rad;
    };
    const Izravno izravni[] = {
        {"Execute INSERT",
         [&] { veza.Execute("INSERT INTO TestPartneri (Sifra, Naziv) VALUES ('E1', 'Izravno')"); }},
        {"Execute UPDATE after a comment",
         [&] {
             // The text starts with a comment, so looking at its beginning is not enough to
             // recognise the write.
             veza.Execute("/* ispravak */ UPDATE TestPartneri SET Naziv = 'Izravno' WHERE Sifra = 'C3'");
         }},
        {"Execute SELECT; DELETE",
         [&] { veza.Execute("SELECT 1; DELETE FROM TestPartneri WHERE Sifra = 'C3'"); }},
        {"ExecuteScalar writing WITH",
         [&] {
             // A reading call with a text that starts with WITH and ends in a SELECT; the INSERT
             // inside still makes it a write.
             veza.ExecuteScalar("WITH n AS (INSERT INTO TestPartneri (Sifra, Naziv) VALUES ('E2', 'Izravno') "
                                "RETURNING 1) SELECT count(*) FROM n");
         }},
        {"query ExecSQL", [&] {
             ado::TADOQuery q;
             q.SetConnection(&veza);
             q.SQL.SetText("DELETE FROM TestPartneri WHERE Sifra = 'C3'");
             q.ExecSQL();
         }}};
    for (const Izravno& c : izravni) {
        seam.clear();
        auto* gumb = new QPushButton(QString::fromUtf8(c.naziv), drugi->tsOpcenito);
        // Each statement runs from a button of the second window, because it is refused for the
        // window acting and not for its text alone.
        On(gumb, &QPushButton::clicked, drugi.data(), c.rad);
        gumb->click();
        EXPECT_EQ(seam.lastText(), razlog) << c.naziv;
        // PostgreSQL refuses further statements in a transaction after one has failed. The entry
        // can go on, and the counts below can be read, because the refused text is stopped before
        // it reaches the server.
        EXPECT_TRUE(veza.InTransaction()) << c.naziv;
    }
    EXPECT_EQ(broj("Sifra IN ('E1', 'E2') OR Naziv = 'Izravno'"), 0);
    EXPECT_EQ(broj("Sifra = 'C3'"), 1);
    seam.clear();
    QVariant procitano;
    auto* citaj = new QPushButton(QStringLiteral("Čitaj"), drugi->tsOpcenito);
    On(citaj, &QPushButton::clicked, drugi.data(), [&] {
        // A plain read over the same connection is answered even though another window holds the
        // entry.
        procitano = veza.ExecuteScalar("SELECT count(*) FROM TestPartneri WHERE Sifra IN ('A1', 'B2', 'C3')");
    });
    citaj->click();
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    EXPECT_EQ(procitano.toInt(), 3);

    // Another window opened and closed from the ribbon meanwhile: it reads its rows, tells
    // nothing, and the first window's entry stays whole.
    const ado::TDataSetState unos = form->qMain->State();
    ASSERT_TRUE(ado::InEditModes(unos));
    {
        QAction naredba(QStringLiteral("Partneri"));
        // Makes the command the one acting, as when a window is opened from the ribbon.
        ado::ActingScope vrpca(&naredba);
        QPointer<TfrmTestPartneri> treci = CreateForm<TfrmTestPartneri>(nullptr, QStringLiteral("Prodaja"));
        treci->show();
        // At least three, because the uncommitted rows of the first window can be seen over the
        // shared connection as well.
        EXPECT_GE(treci->qMain->RecordCount(), 3);
        treci->close();
        delete treci.data();
    }
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    EXPECT_TRUE(veza.InTransaction());
    EXPECT_EQ(form->qMain->State(), unos);
    EXPECT_EQ(form->qMain->FieldByName("ID").AsString(), id);
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Fi");

    // Cancelled, the first window's entry leaves nothing; the second window's row stays as it was.
    click(form->dbnPC, nbCancel);
    EXPECT_FALSE(veza.InTransaction());
    // R1 and D1 went with the first window's rollback, while T1 was refused before it was written.
    EXPECT_EQ(broj("ID = '" + id + "' OR Sifra IN ('R1', 'D1', 'T1')"), 0);
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestKontakti").toInt(), 0);
    EXPECT_EQ(broj("Sifra IN ('A1', 'B2', 'C3')"), 3);

    // With no entry held the same work of the second window is done.
    seam.clear();
    drugi->qMain->Locate("Sifra", "B2", {});
    click(drugi->dbnCommand, nbEdit);
    drugi->qMain->FieldByName("Naziv").SetAsString("Beta d.d.");
    click(drugi->dbnPC, nbPost);
    tudjiGumb->click();
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    // One row is T1 from the routine, the other is Beta under its new name.
    EXPECT_EQ(broj("Sifra = 'T1' OR Naziv = 'Beta d.d.'"), 2);

    // Saved, the first window's entry keeps its own rows only.
    click(form->dbnCommand, nbInsert);
    type(form->edtSifra, "G7");
    type(form->edtNaziv, "Ge");
    click(form->dbnKontakti, nbInsert);
    type(form->edtIme, "Ana");
    click(form->dbnKontakti, nbPost);
    // T1 is stored by now, so a second insert of it would bring the duplicate message. Getting the
    // refusal instead shows that the check comes before the database.
    tudjiGumb->click();
    EXPECT_EQ(seam.lastText(), razlog);
    click(form->dbnPC, nbPost);
    EXPECT_FALSE(veza.InTransaction());
    // F6, R1 and D1 left with the cancelled entry; G7 was saved with the second one, and T1 was
    // written between the two.
    EXPECT_EQ(
        scalarRegistryForm("SELECT string_agg(Sifra::text, ' ' ORDER BY Sifra) FROM TestPartneri").toString(),
        "A1 B2 C3 G7 T1");
    EXPECT_EQ(scalarRegistryForm("SELECT string_agg(Ime::text, ' ') FROM TestKontakti").toString(), "Ana");
    // TearDown knows only the fixture's form, and a QPointer does not own what it points to, so
    // the second window is deleted here.
    delete drugi.data();
}

// A register the ribbon's command opens as a modal window and that holds its entry: the
// handlers it connects plainly find only the command acting, and are the modal window's work
// all the same; a timer's work meanwhile is refused.
TEST_F(RegistryForm, AModalWindowsEntryKeepsItsWorkUnderTheCommandThatOpenedIt) {
    const QString razlog = QStringLiteral("U drugom prozoru je u tijeku nespremljen unos: spremite ga ili "
                                          "odustanite od njega pa ponovite radnju.");
    ado::TADOConnection& veza = testsupport::connMain();
    QAction naredba(QStringLiteral("Partneri"));
    // The scope lasts to the end of the test, so the command counts as acting wherever nothing
    // else takes its place.
    ado::ActingScope vrpca(&naredba);
    QPointer<TfrmTestPartneri> modalni = CreateForm<TfrmTestPartneri>(nullptr, QStringLiteral("Prodaja"));
    // Qt wants the modality set before the window is shown; on a visible window the change would
    // not take effect.
    modalni->setWindowModality(Qt::ApplicationModal);
    modalni->show();
    ASSERT_EQ(QApplication::activeModalWidget(), modalni.data());
    auto* gumb = new QPushButton(QStringLiteral("Upiši"), modalni->tsOpcenito);
    QString greska;
    QObject::connect(gumb, &QPushButton::clicked, [&] {
        // An exception must not pass through a Qt signal, so the handler catches it and keeps the
        // text for the check after the click.
        try {
            Izvrsi(veza, "INSERT INTO TestPartneri (Sifra, Naziv) VALUES ('M2', 'Rutina')", {});
            veza.Execute("UPDATE TestPartneri SET Mjesto = 'Rijeka' WHERE Sifra = 'M2'");
        } catch (const ado::EDatabaseError& e) {
            greska = e.message();
        }
    });
    modalni->useTransactions() = true;
    click(modalni->dbnCommand, nbInsert);
    type(modalni->edtSifra, "M1");
    type(modalni->edtNaziv, "Modalni");
    gumb->click();
    EXPECT_EQ(greska, QString());
    EXPECT_TRUE(seam.shown().isEmpty()) << messages().toStdString();
    // The timer is never started; it only serves as the object acting in the scope below.
    QTimer sat;
    bool odbijen = false;
    {
        ado::ActingScope tajmer(&sat);
        try {
            veza.Execute("INSERT INTO TestPartneri (Sifra, Naziv) VALUES ('S1', 'Sat')");
        } catch (const ado::EDatabaseError& e) {
            // No handler stands between here and the write, so the refusal arrives as an exception
            // and not as a message on the seam.
            odbijen = e.message() == razlog;
        }
    }
    EXPECT_TRUE(odbijen);
    click(modalni->dbnPC, nbPost);
    EXPECT_FALSE(veza.InTransaction());
    // M1 was saved without a place, which coalesce shows as a dash. S1 is missing because it was
    // refused.
    EXPECT_EQ(
        scalarRegistryForm("SELECT string_agg(Sifra || ' ' || coalesce(Mjesto, '-'), ', ' ORDER BY Sifra) "
                           "FROM TestPartneri WHERE Sifra IN ('M1', 'M2', 'S1')")
            .toString(),
        "M1 -, M2 Rijeka");
    delete modalni.data();
}

TEST_F(RegistryForm, TheNavigatorsDeleteAsksFirstAndNoKeepsTheRow) {
    const QString sifra = form->qMain->FieldByName("Sifra").AsString();
    seam.answer(QMessageBox::No, "Želite obrisati zapis?");
    click(form->dbnCommand, nbDelete);
    EXPECT_EQ(seam.pendingAnswers(), 0) << "the question was asked";
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestPartneri WHERE Sifra = '" + sifra + "'").toInt(),
              1);
    EXPECT_EQ(form->qMain->RecordCount(), 3);
    EXPECT_EQ(shell.log.last().akcija, "Brisanje zapisa") << "the command is logged before it is asked";

    // The same row again with the other answer, so the answer alone decides between three rows and
    // two.
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    click(form->dbnCommand, nbDelete);
    EXPECT_EQ(scalarRegistryForm("SELECT count(*) FROM TestPartneri WHERE Sifra = '" + sifra + "'").toInt(),
              0);
    EXPECT_EQ(form->qMain->RecordCount(), 2);
}

TEST_F(RegistryForm, RightsRefusalVetoesButDeleteIsLoggedFirst) {
    // The names of the rights that the shell will deny in this test.
    shell.refused = {"Brisanje", "Dodavanje"};
    click(form->dbnCommand, nbDelete);
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    ASSERT_EQ(seam.shown().size(), 1) << "a user without the right is not asked to confirm";
    EXPECT_EQ(shell.log.last().akcija, "Brisanje zapisa");
    EXPECT_EQ(form->qMain->RecordCount(), 3);
    seam.clear();
    int minus = Qt::Key_Minus;
    // Called directly, the key handler would let its exception out into the test; Guard turns it
    // into the message that is checked next.
    Guard([&] { form->FormKeyUp(minus, Qt::NoModifier); });
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    ASSERT_EQ(seam.shown().size(), 1) << "nor asked by the minus key";
    EXPECT_EQ(form->qMain->RecordCount(), 3);
    seam.clear();
    int key = Qt::Key_Plus;
    Guard([&] { form->FormKeyUp(key, Qt::KeypadModifier); });
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(shell.log.last().akcija, "Brisanje zapisa") << "commands given by key are not logged";
}

TEST_F(RegistryForm, DatabaseErrorsBecomeTheMessages) {
    // A duplicate code.
    click(form->dbnCommand, nbInsert);
    // A1 is already taken, so the UNIQUE constraint on Sifra makes the post fail.
    type(form->edtSifra, "A1");
    type(form->edtNaziv, "Dupla");
    click(form->dbnPC, nbPost);
    EXPECT_EQ(seam.lastText(), "Taj podatak već postoji.");
    EXPECT_EQ(seam.shown().last().kind, MessageKind::Error);
    EXPECT_EQ(form->qMain->State(), ado::dsInsert) << "a failed post leaves the row in insert";
    // The failed row is still in insert and has to be given up before a new one can be started.
    click(form->dbnPC, nbCancel);
    // A missing name: the edit of the column gets the focus, the message names its label.
    click(form->dbnCommand, nbInsert);
    type(form->edtSifra, "G7");
    seam.clear();
    click(form->dbnPC, nbPost);
    // The message uses the label the user sees, "Naziv partnera", and not the column name Naziv.
    EXPECT_EQ(seam.lastText(), "Niste upisali: Naziv partnera");
    EXPECT_TRUE(form->edtNaziv->hasFocus());
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
}

TEST_F(RegistryForm, SavingRequeriesAnotherWindowOnTheSameTable) {
    auto* other = CreateForm<fixtures::TfrmTestPregled>();
    shell.forms << other;
    // Moves off the first row, so that the check after the requery can tell a kept row from a
    // reset to the top.
    other->qPregled->Locate("Naziv", "Gama");
    click(form->dbnCommand, nbInsert);
    type(form->edtSifra, "H8");
    type(form->edtNaziv, "Aaa");
    // Nothing has been posted yet, so the other window must still hold its old rows.
    EXPECT_EQ(other->qPregled->RecordCount(), 3);
    click(form->dbnPC, nbPost);
    EXPECT_EQ(other->qPregled->RecordCount(), 4);
    EXPECT_EQ(other->qPregled->FieldByName("Naziv").AsString(), "Gama") << "relocated on its row";
    delete other;
}

TEST_F(RegistryForm, TheDataModuleIsRefreshedAndTheCurrentEntityKept) {
    // Only the address matters: it is the key under which the query is registered and by which the
    // data module's queries are found.
    static const int dataModule = 0;
    ado::TADOQuery qRadneOrganizacije(&dataModule, "qRadneOrganizacije");
    qRadneOrganizacije.SetConnection(&testsupport::connMain());
    qRadneOrganizacije.SQL.SetText("SELECT ID, Naziv FROM TestPartneri ORDER BY Naziv");
    qRadneOrganizacije.Open();
    qRadneOrganizacije.Locate("Naziv", "Beta");
    // The hook is shared by the whole program, so it is set back to null at the end, before the
    // query that it leads to is gone.
    shellHooks().PodatkovniModul = &dataModule;
    click(form->dbnCommand, nbInsert);
    type(form->edtSifra, "J9");
    type(form->edtNaziv, "Aaa");
    click(form->dbnPC, nbPost);
    EXPECT_EQ(qRadneOrganizacije.RecordCount(), 4);
    // The new "Aaa" sorts first and moves Beta from second to third place. Going back by row
    // number would land on Alfa, so the row has to be found again by its content.
    EXPECT_EQ(qRadneOrganizacije.FieldByName("Naziv").AsString(), "Beta");
    shellHooks().PodatkovniModul = nullptr;
}

TEST_F(RegistryForm, AFailedOpenShowsTheSqlAndLeavesTheWindowEmpty) {
    class TfrmBad : public fixtures::TfrmTestPartneri {
    public:
        // The queries are opened after the constructor has run, so the replaced statement is the
        // one that fails.
        TfrmBad() : TfrmTestPartneri(nullptr, "Prodaja") { qMain->SQL.SetText("SELECT ID FROM NemaTablice"); }
    };
    std::unique_ptr<TfrmBad> bad(CreateForm<TfrmBad>());
    EXPECT_TRUE(seam.lastText().startsWith("Greška pri otvaranju tablice.\r\n"));
    EXPECT_TRUE(seam.lastText().endsWith("\r\n\r\nSELECT ID FROM NemaTablice"));
    EXPECT_FALSE(bad->qMain->Active());
    EXPECT_FALSE(bad->qKontakti->Active()) << "the rest of the creation is skipped";
}

TEST_F(RegistryForm, SearchBoxFindsByPrefixCaseInsensitive) {
    // A small "b" has to find the code B2, by its beginning and whatever the case.
    form->edtTrazi->setText("b");
    form->btnTrazi->click();
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "B2");
    form->edtTrazi->setText("zz");
    form->btnTrazi->click();
    // A search without a match empties the box.
    EXPECT_TRUE(form->edtTrazi->text().isEmpty());
}

TEST_F(RegistryForm, ColumnsShareTheGridWidth) {
    TDBGrid* g = form->grdMain;
    ASSERT_EQ(g->ColumnCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(g->isColumnHidden(c)) << "the key left the list before the rest took its place";
    g->resize(600, 200);
    // The widths 200, 210 and 220 make 630, more than the grid's 600, so the columns have to
    // shrink.
    for (int c = 0; c < 3; ++c)
        g->SetColumnWidth(c, 200 + c * 10);
    form->splVerticalMainMoved();
    // (600 - 630 - 36) / 3 = -22: every column narrows by the same amount.
    EXPECT_EQ(g->ColumnWidth(0), 178);
    EXPECT_EQ(g->ColumnWidth(1), 188);
    EXPECT_EQ(g->ColumnWidth(2), 198);
    g->resize(800, 200);
    // The columns now take 178 + 188 + 198 = 564 of the 800.
    form->splVerticalMainMoved();
    // (800 - 564 - 36) / 3 = 66: and widens alike.
    EXPECT_EQ(g->ColumnWidth(0), 244);
    EXPECT_EQ(g->ColumnWidth(1), 254);
    EXPECT_EQ(g->ColumnWidth(2), 264);
    // Far too narrow a grid: each column keeps its caption and values readable, the list scrolls.
    g->resize(40, 200);
    form->splVerticalMainMoved();
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(g->ColumnWidth(c), g->fontMetrics().horizontalAdvance(g->ColumnTitle(c)))
            << g->ColumnTitle(c).toStdString();
        for (int r = 0; r < g->Model()->rowCount(); ++r) {
            const QString tekst = g->Model()->data(g->Model()->index(r, c), Qt::DisplayRole).toString();
            EXPECT_GT(g->ColumnWidth(c), g->fontMetrics().horizontalAdvance(tekst)) << tekst.toStdString();
        }
        // 244, 254 and 264 are the widths from the step before, so the columns did narrow, though
        // not below their texts.
        EXPECT_LT(g->ColumnWidth(c), 244 + c * 10) << "but narrower than before";
    }
}

TEST_F(RegistryForm, TypingInTheGridOrEnteringThePagesGoesToTheSearchBox) {
    form->grdMain->setFocus();
    QTest::keyClick(form->grdMain, Qt::Key_B);
    // The key typed into the grid reaches the search box only once the pending events have been
    // handled.
    QApplication::processEvents();
    EXPECT_TRUE(form->edtTrazi->hasFocus());
    EXPECT_EQ(form->edtTrazi->text(), "b");
    form->edtSifra->setFocus();
    EXPECT_TRUE(form->edtTrazi->hasFocus()) << "the entry pages are not entered while browsing";
    QTest::keyClick(form->edtTrazi, Qt::Key_Return);
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "B2");
    // Down in the search box goes one row further, from B2 to C3, and hands the focus to the grid.
    QTest::keyClick(form->edtTrazi, Qt::Key_Down);
    EXPECT_EQ(form->qMain->FieldByName("Sifra").AsString(), "C3");
    EXPECT_TRUE(form->grdMain->hasFocus());
}

TEST_F(RegistryForm, EnterMovesToTheNextControlWithTheUsersSetting) {
    shellHooks().EnterKaoTab = [] { return true; };
    click(form->dbnCommand, nbEdit);
    ASSERT_TRUE(form->edtSifra->hasFocus());
    QTest::keyClick(form->edtSifra, Qt::Key_Return);
    EXPECT_TRUE(form->edtNaziv->hasFocus());
    // With Shift held, Enter goes back one control.
    QTest::keyClick(form->edtNaziv, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(form->edtSifra->hasFocus());
    click(form->dbnPC, nbCancel);
}

TEST_F(RegistryForm, AsAnMdiChildItAsksOnClosingAndGoesWithItsWindow) {
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    // The sub-window becomes the parent of the form, so the two have to go together when it
    // closes.
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->show();
    QPointer<QMdiSubWindow> window = sub;
    click(form->dbnCommand, nbEdit);
    type(form->edtNaziv, "+");
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    // The sub-window is what gets closed, yet the form inside must still ask about its unsaved
    // change.
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE Sifra = 'A1'").toString(), "Alfa");
}

TEST_F(RegistryForm, ClosingWhileEditingAsks) {
    click(form->dbnCommand, nbEdit);
    type(form->edtNaziv, "?");
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    // Yes saves the change first and then lets the closing go on, so the name is stored although
    // the form is gone.
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "closing frees the form";
    EXPECT_EQ(scalarRegistryForm("SELECT Naziv FROM TestPartneri WHERE Sifra = 'A1'").toString(), "Alfa?");
}

} // namespace
