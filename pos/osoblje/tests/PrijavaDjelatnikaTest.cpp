// The staff's sign-in log and their identification at a till: card swipes sign a member in
// and out, the password dialog for staff without a card, and the identification that may
// require an open sign-in.
#include "funkcije/PrijavaDjelatnika.h"
#include "admin/TfrmPostavkeOpce.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/osoblje/TfrmFakturiranjePrijavaOdjavaDjelatnika.h"

#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// These IDs are in upper case without braces, the form to which the tests bring an ID read back
// before they compare it with them.
const QString kRO = QStringLiteral("6B2C0000-0000-4000-8000-000000000001");
const QString kDrugiRO = QStringLiteral("6B2C0000-0000-4000-8000-000000000002");
// Ana and Ivo get fixed IDs because later checks look up their rows; Marko and Petra get generated
// ones, as no check asks for them by ID.
const QString kAna = QStringLiteral("6B2C0000-0000-4000-8000-0000000000A1");
const QString kIvo = QStringLiteral("6B2C0000-0000-4000-8000-0000000000A2");

// The windows under test and the direct checks use this same connection, so a check reads what a
// window has just written.
ado::TADOConnection& db() {
    return testsupport::connMain();
}

// The installation's settings, which the administrator keeps.
ado::TADOConnection& uprava() {
    return testsupport::connOwner();
}

// A stay is open while its Odjava is NULL. The count can exceed 1 when a test inserts several open
// rows itself.
int otvorene(const QString& djelatnik) {
    return db()
        .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjePrijavaOdjavaDjelatnika WHERE DjelatnikID = '" +
                       djelatnik + "' AND Odjava IS NULL")
        .toInt();
}

// Counts open and closed stays alike. Read together with otvorene() it tells closing from
// deleting: after signing in and out otvorene() gives 0 while this still gives 1.
int redovi() {
    return db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjePrijavaOdjavaDjelatnika").toInt();
}

// The staff rows are written once for the whole suite, while the log and the setting are reset
// before each test. A test that adds staff of its own therefore has to delete them again.
class PrijavaDjelatnika : public ::testing::Test {
protected:
    // Identifikator is what a member types and IdentifikatorMagnetni is what his card sends. The
    // lengths matter too: Ana's six characters are the longest typed identifier here, and the
    // tests of confirmation without a click count on that.
    static void SetUpTestSuite() {
        // Ana may work at a till; Ivo has no mark (signs in, is not accepted at a till); Marko
        // has no OIB and Petra is inactive: neither may sign in.
        db().Execute("INSERT INTO FakturiranjeDjelatnici (ID, Ime, Naziv, OIB, Oznaka, Identifikator, "
                     "IdentifikatorMagnetni, NijeAktivan) VALUES "
                     "('" +
                     kAna +
                     "', 'Ana', 'Ana Horvat', '12345678903', '1', '123456', 'K-ANA-77', 0), "
                     "('" +
                     kIvo +
                     "', 'Ivo', 'Ivo Kovač', '23456789014', NULL, '5678', 'K-IVO-11', 0), "
                     "(gen_random_uuid(), 'Marko', 'Marko Babić', NULL, '3', '9999', 'K-MARKO', 0), "
                     "(gen_random_uuid(), 'Petra', 'Petra Jurić', '34567890125', '4', '4444', 'K-PETRA', 1)");
    }
    // Each test starts with an empty log and with sign-in not required, whatever the previous one
    // left behind. Unscripted notices are allowed because the tests provoke many messages and read
    // them afterwards with lastText().
    void SetUp() override {
        db().Execute("DELETE FROM FakturiranjePrijavaOdjavaDjelatnika");
        samoPrijavljenima(false);
        dijalozi.allowUnscriptedNotices(true);
    }

    // "Izdavanje računa samo prijavljenim djelatnicima" ticked or not in the general settings'
    // window, as the administrator saves it.
    static void samoPrijavljenima(bool da) {
        // The setting is saved through the real window and then read back from the table, so a
        // test never goes on unaware that the tick was not stored. A failed ASSERT leaves only
        // this function, not the test that called it.
        admin::TfrmPostavkeOpce f(nullptr, uprava());
        auto* polje = f.findChild<QCheckBox*>("IzdavanjeRacunaSamoPrijavljenimDjelatnicima");
        ASSERT_TRUE(polje);
        polje->setChecked(da);
        f.btnPotvrdiClick();
        ASSERT_EQ(uprava()
                      .ExecuteScalar(
                          "SELECT ISNULL(IzdavanjeRacunaSamoPrijavljenimDjelatnicima, 0) FROM PostavkeOpce")
                      .toInt(),
                  da ? 1 : 0);
    }

    // A swipe: the reader types the first character before the card entry is enabled.
    static void provuci(pos::osoblje::TfrmFakturiranjePrijavaOdjavaDjelatnika& f, const QString& kod) {
        // The entry is still disabled at this point and a disabled widget takes no keys, so the
        // first character goes to the form's own handler. For "K-ANA-77" the form gets "K", the
        // entry gets "-ANA-77", and Return ends the code. The code must not be empty, because
        // at(0) needs a character.
        QChar prvi = kod.at(0);
        f.FormKeyPress(prvi);
        EXPECT_TRUE(f.edtIdentifikator->isEnabled());
        QTest::keyClicks(f.edtIdentifikator, kod.mid(1));
        QTest::keyClick(f.edtIdentifikator, Qt::Key_Return);
        EXPECT_FALSE(f.edtIdentifikator->isEnabled()) << "the entry waits for the next swipe";
    }

    bool prikazano(const QString& dio) const {
        for (const auto& p : dijalozi.shown())
            if (p.text.contains(dio))
                return true;
        return false;
    }

    // GoogleTest builds a new fixture object for each test, so scripts and recorded messages do
    // not carry over from one test to the next.
    testsupport::ScriptedDialogs dijalozi;
};

// The same card toggles the state: with no open stay a swipe inserts a row, with one it fills in
// that row's end. The second swipe must therefore leave one row in the log and none open.
TEST_F(PrijavaDjelatnika, SwipingACardSignsInThenOutAndForeignCardsChangeNothing) {
    pos::osoblje::TfrmFakturiranjePrijavaOdjavaDjelatnika f(nullptr, db(), kRO);
    f.RunCreate();
    f.show();
    EXPECT_TRUE(f.labUputa->text().startsWith("Za prijavu/odjavu provucite karticu."));
    provuci(f, "K-ANA-77");
    EXPECT_EQ(f.labInfo->text(), "Ana Horvat je prijavljen.");
    EXPECT_EQ(otvorene(kAna), 1);
    ASSERT_EQ(f.grdMain->rowCount(), 1);
    EXPECT_EQ(f.grdMain->item(0, 0)->text(), "Ana Horvat");
    // The new row must carry the entity the window was opened for. Case and braces are evened out
    // first, so the comparison rests on the ID alone and not on how the driver writes it.
    EXPECT_EQ(db().ExecuteScalar("SELECT RadnaOrganizacijaID FROM FakturiranjePrijavaOdjavaDjelatnika")
                  .toString()
                  .toUpper()
                  .remove('{')
                  .remove('}'),
              kRO);
    provuci(f, "K-ANA-77");
    EXPECT_EQ(f.labInfo->text(), "Ana Horvat je odjavljen.");
    EXPECT_EQ(otvorene(kAna), 0);
    EXPECT_EQ(redovi(), 1) << "one stay, closed";
    EXPECT_EQ(f.grdMain->rowCount(), 0);

    // The first two codes belong to members who may not sign in and the third to nobody. "ANA-77"
    // is the end of Ana's code: were a partial match enough, it would open a second row and
    // redovi() would give 2. The label must still show the text of the last accepted swipe.
    for (const char* kartica : {"K-MARKO", "K-PETRA", "K-NEPOZNAT", "ANA-77"}) {
        SCOPED_TRACE(kartica);
        provuci(f, kartica);
        EXPECT_EQ(redovi(), 1);
        EXPECT_EQ(f.labInfo->text(), "Ana Horvat je odjavljen.") << "no message, nothing written";
    }
}

// Both stays belong to the other entity, while the window is opened for kRO. The newer one has the
// earlier clock time, 07:30 against 08:00, so the choice has to rest on the full date and time.
TEST_F(PrijavaDjelatnika, TheNewestOpenStayIsClosedWhateverEntityItWasOpenedIn) {
    db().Execute("INSERT INTO FakturiranjePrijavaOdjavaDjelatnika (ID, RadnaOrganizacijaID, DjelatnikID, "
                 "Prijava) VALUES "
                 "('6b2c0000-0000-4000-9000-000000000001', '" +
                 kDrugiRO + "', '" + kAna +
                 "', '2026-12-17 08:00'), "
                 "('6b2c0000-0000-4000-9000-000000000002', '" +
                 kDrugiRO + "', '" + kAna + "', '2026-12-18 07:30')");
    pos::osoblje::TfrmFakturiranjePrijavaOdjavaDjelatnika f(nullptr, db(), kRO);
    f.RunCreate();
    f.show();
    EXPECT_EQ(f.grdMain->rowCount(), 2) << "open stays of all entities are listed";
    provuci(f, "K-ANA-77");
    EXPECT_EQ(f.labInfo->text(), "Ana Horvat je odjavljen.");
    EXPECT_FALSE(db().ExecuteScalar("SELECT Odjava FROM FakturiranjePrijavaOdjavaDjelatnika WHERE ID = "
                                    "'6b2c0000-0000-4000-9000-000000000002'")
                     .isNull());
    // One swipe closes one stay; the older one stays open and would need a swipe of its own.
    EXPECT_TRUE(db().ExecuteScalar("SELECT Odjava FROM FakturiranjePrijavaOdjavaDjelatnika WHERE ID = "
                                   "'6b2c0000-0000-4000-9000-000000000001'")
                    .isNull());
}

// The password here is the member's typed identifier; his card code does not count as one.
TEST_F(PrijavaDjelatnika, ThePasswordDialogSignsInOnlyWithTheMembersPassword) {
    pos::osoblje::TfrmFakturiranjePrijavaOdjavaDjelatnika f(nullptr, db(), kRO);
    f.RunCreate();
    f.show();
    // The flag proves that the dialog really appeared. Without it the expectations inside the
    // lambda could be skipped and the test would still pass.
    bool prikazan = false;
    // The lambda plays the user and has to be registered before the click that opens the dialog.
    dijalozi.onShownDialog([&](QDialog& d) {
        prikazan = true;
        // A cast to a reference throws std::bad_cast when some other dialog turns up, so the steps
        // below cannot run against the wrong window.
        auto& p = dynamic_cast<pos::osoblje::TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika&>(d);
        EXPECT_EQ(p.windowTitle(), "Prijava/odjava");
        // Until a member is chosen neither button is usable, because it depends on his open stay
        // which of the two applies.
        EXPECT_FALSE(p.btnPrijava->isEnabled());
        EXPECT_FALSE(p.btnOdjava->isEnabled());
        // Marko (no OIB) and Petra (inactive) are not offered.
        EXPECT_EQ(p.leDjelatnik->count(), 2);
        p.leDjelatnik->setCurrentIndex(p.leDjelatnik->findText("Ana Horvat"));
        EXPECT_TRUE(p.btnPrijava->isEnabled());
        EXPECT_FALSE(p.btnOdjava->isEnabled());
        const struct {
            const char* lozinka;
            const char* poruka;
        } pogresne[] = {{"", "Identifikator ne može biti prazan."},
                        {"654321", "Neispravan identifikator."},
                        {"K-ANA-77", "Neispravan identifikator."}};
        // All three attempts run in the same dialog, so a refusal must leave it open and write
        // nothing. The message is compared each time, which tells the empty entry from the two
        // wrong ones.
        for (const auto& s : pogresne) {
            p.edtLozinka->setText(s.lozinka);
            p.btnPrijava->click();
            EXPECT_EQ(dijalozi.lastText(), s.poruka);
            EXPECT_EQ(redovi(), 0);
            EXPECT_TRUE(p.isVisible());
        }
        p.edtLozinka->setText("123456");
        p.btnPrijava->click();
    });
    f.btnPrijavaOdjava->click();
    EXPECT_TRUE(prikazan);
    EXPECT_EQ(otvorene(kAna), 1);
    ASSERT_EQ(f.grdMain->rowCount(), 1) << "the window reads its list again";

    // Ana now has an open stay, so the same choice of name enables the opposite button.
    dijalozi.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<pos::osoblje::TfrmFakturiranjeDodajPrijavuOdjavuDjelatnika&>(d);
        p.leDjelatnik->setCurrentIndex(p.leDjelatnik->findText("Ana Horvat"));
        EXPECT_FALSE(p.btnPrijava->isEnabled()) << "a member signed in may only sign out";
        EXPECT_TRUE(p.btnOdjava->isEnabled());
        p.edtLozinka->setText("123456");
        p.btnOdjava->click();
    });
    f.btnPrijavaOdjava->click();
    EXPECT_EQ(otvorene(kAna), 0);
    EXPECT_EQ(f.grdMain->rowCount(), 0);
}

// Each case opens a new dialog, enters one text and confirms. A refusal must give mrAbort, an
// empty member ID and its message; acceptance gives mrOk, the member's ID and no message.
TEST_F(PrijavaDjelatnika, IdentificationAcceptsOnlyStaffWhoMayWorkAtATill) {
    // "5678" and "9999" are real identifiers, of Ivo without a mark and Marko without an OIB, yet
    // they get the same message as the unknown "1111". Ana's card code is refused when typed by
    // hand and accepted in card mode, so the mode decides which of the two codes is compared.
    const struct {
        const char* naziv;
        bool kartica;
        QString unos;
        int rezultat;
        QString djelatnik;
        QString poruka;
    } slucajevi[] = {
        {"empty",
         false,
         "",
         funkcije::TfrmIzborPOSDjelatnika::mrAbort,
         {},
         "Identifikator ne može biti prazan."},
        {"wrong", false, "1111", funkcije::TfrmIzborPOSDjelatnika::mrAbort, {}, "Neispravan identifikator."},
        {"no mark",
         false,
         "5678",
         funkcije::TfrmIzborPOSDjelatnika::mrAbort,
         {},
         "Neispravan identifikator."},
        {"no OIB", false, "9999", funkcije::TfrmIzborPOSDjelatnika::mrAbort, {}, "Neispravan identifikator."},
        {"card code typed by hand",
         false,
         "K-ANA-77",
         funkcije::TfrmIzborPOSDjelatnika::mrAbort,
         {},
         "Neispravan identifikator."},
        {"card", true, "K-ANA-77", framework::mrOk, kAna, {}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Without this the card case, which expects no message, would read the refusal left by the
        // case before it.
        dijalozi.clear();
        funkcije::TfrmIzborPOSDjelatnika d(nullptr, db(), kRO);
        // The option has to be set before show(), which selects the radio button by it.
        d.InicijalnoUkljuciMagnetniIdentifikator = s.kartica;
        d.show();
        EXPECT_FALSE(d.btnPrijavaDjelatnika->isVisible()) << "sign-in is not required";
        EXPECT_EQ(d.rbMagnetnaIdentifikacija->isChecked(), s.kartica);
        d.edtIdentifikator->setText(s.unos);
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), s.rezultat);
        EXPECT_EQ(d.DefaultFakturiraDjelatnikID.toUpper().remove('{').remove('}'), s.djelatnik);
        EXPECT_EQ(dijalozi.lastText(), s.poruka);
    }
    // Typing as many characters as the longest identifier has confirms without a click.
    funkcije::TfrmIzborPOSDjelatnika d(nullptr, db(), kRO);
    d.show();
    // The sixth key reaches the length of the longest identifier and confirms by itself; the other
    // identifiers have four characters.
    QTest::keyClicks(d.edtIdentifikator, "123456");
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_EQ(d.DefaultFakturiraDjelatnikID.toUpper().remove('{').remove('}'), kAna);
}

// Walks one member through refusal, sign-in, repeated sign-in and acceptance in a single dialog,
// then checks that an open stay is necessary but not sufficient.
TEST_F(PrijavaDjelatnika, WithSignInRequiredTheMemberSignsInOnTheSpotThenIsAccepted) {
    // The setting must be in force before the dialog is made, since its sign-in list and buttons
    // depend on it.
    samoPrijavljenima(true);
    funkcije::TfrmIzborPOSDjelatnika d(nullptr, db(), kRO);
    d.InicijalnoUkljuciMagnetniIdentifikator = true;
    d.show();
    EXPECT_TRUE(d.btnPrijavaDjelatnika->isVisible());
    EXPECT_TRUE(d.btnOdjavaDjelatnika->isEnabled());
    // The entry keeps its text through the button clicks below, so this one code serves the
    // sign-out, both sign-ins and the confirmation.
    d.edtIdentifikator->setText("K-ANA-77");
    // Signing out without an open stay only reports it; no row is written to stand for the missing
    // sign-in.
    d.btnOdjavaDjelatnika->click();
    EXPECT_EQ(dijalozi.lastText(), "Djelatnik Ana nije prijavljen. ");
    EXPECT_EQ(redovi(), 0);
    d.btnPrijavaDjelatnika->click();
    EXPECT_EQ(dijalozi.lastText(), "Djelatnik Ana je prijavljen. ");
    EXPECT_EQ(otvorene(kAna), 1);
    EXPECT_EQ(d.grdPrijavljeniDjelatnici->rowCount(), 1);
    // A second sign-in is refused, which keeps the member at one open stay. This differs from a
    // card swipe in the other window, where the second one signs him out.
    d.btnPrijavaDjelatnika->click();
    EXPECT_EQ(dijalozi.lastText(), "Djelatnik Ana je već prijavljen. ");
    EXPECT_EQ(redovi(), 1) << "nothing more is written";
    d.btnPotvrdi->click();
    EXPECT_EQ(d.result(), framework::mrOk);

    // A member who is not signed in is refused; one without a mark signs in but is not accepted.
    funkcije::TfrmIzborPOSDjelatnika ivo(nullptr, db(), kRO);
    ivo.show();
    ivo.edtIdentifikator->setText("5678");
    ivo.btnPrijavaDjelatnika->click();
    EXPECT_EQ(dijalozi.lastText(), "Djelatnik Ivo je prijavljen. ");
    // Ivo has an open stay by now, so the refusal can only come from his missing mark.
    ivo.btnPotvrdi->click();
    EXPECT_EQ(ivo.result(), funkcije::TfrmIzborPOSDjelatnika::mrAbort);
    EXPECT_EQ(dijalozi.lastText(), "Neispravan identifikator.");

    // Closes the stays of both Ana and Ivo but keeps the rows. The refusal below thus shows that a
    // past stay does not count, only an open one.
    db().Execute("UPDATE FakturiranjePrijavaOdjavaDjelatnika SET Odjava = getdate()");
    funkcije::TfrmIzborPOSDjelatnika ponovo(nullptr, db(), kRO);
    ponovo.show();
    ponovo.edtIdentifikator->setText("123456");
    // No click is needed before this check, because the six characters set above have already
    // confirmed the dialog.
    EXPECT_EQ(ponovo.result(), funkcije::TfrmIzborPOSDjelatnika::mrAbort);
    EXPECT_EQ(dijalozi.lastText(),
              "Djelatnik nije prijavljen. Morate se prijaviti kako bi mogli ući u blagajnu!");
}

} // namespace

// What a caller passes changes the dialog: the tills' defaults against the options the cash
// invoices of sales pass (Esc, the signed-in list, a credential shared by members of two
// entities).
TEST_F(PrijavaDjelatnika, TheCallersOptionsDecideEscTheSignedInListAndAClerkSharingACredential) {
    // Changes three options from their defaults; the till cases below use a default-constructed
    // object instead, so they also pin down what the defaults are.
    funkcije::OpcijeIzboraDjelatnika prodaja;
    prodaja.prijavljeniDjelatnici = false;
    prodaja.escZatvara = true;
    prodaja.prednostRadneOrganizacije = false;
    // Two members with the till password 777: "Dora" of the other entity comes first by name,
    // "Zvonko" is the entity's own.
    const QString kDora = QStringLiteral("6B2C0000-0000-4000-8000-0000000000B1");
    const QString kZvonko = QStringLiteral("6B2C0000-0000-4000-8000-0000000000B2");
    // The shared identifier has three characters. It leaves the longest length at six, so "123456"
    // still confirms by itself while "777" needs the click.
    db().Execute("INSERT INTO FakturiranjeDjelatnici (ID, RadnaOrganizacijaID, Ime, Naziv, OIB, Oznaka, "
                 "Identifikator, NijeAktivan) VALUES ('" +
                 kDora + "', '" + kDrugiRO + "', 'Dora', 'Dora Perić', '45678901236', '5', '777', 0), ('" +
                 kZvonko + "', '" + kRO + "', 'Zvonko', 'Zvonko Tomić', '56789012347', '6', '777', 0)");
    samoPrijavljenima(true);
    // Sign-in is required in the first loop and Ana has no open stay. The till refuses her with
    // mrAbort, while the sales options accept her with mrOk: switching off the signed-in list also
    // lifts the demand for an open stay.
    const struct {
        const char* naziv;
        bool prodajni;
        bool esc;         // Esc closes the dialog with Cancel
        bool prijavljeni; // the signed-in list and its buttons are shown
        int rezultat;     // Ana, not signed in, confirms
        QString zajednicki;
    } slucajevi[] = {
        {"till", false, false, true, funkcije::TfrmIzborPOSDjelatnika::mrAbort, kZvonko},
        {"cash invoices", true, true, false, framework::mrOk, kDora},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Builds a new dialog per step, because one that has been closed by Esc already carries a
        // result and cannot serve the next check.
        const auto otvori = [&] {
            return std::make_unique<funkcije::TfrmIzborPOSDjelatnika>(
                nullptr, db(), kRO, s.prodajni ? prodaja : funkcije::OpcijeIzboraDjelatnika{});
        };
        auto d = otvori();
        d->show();
        EXPECT_EQ(d->gbPrijavljeni->isVisible(), s.prijavljeni);
        EXPECT_EQ(d->btnPrijavaDjelatnika->isVisible(), s.prijavljeni);
        // At the till Esc must do nothing: the dialog stays visible and its result stays mrNone.
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_EQ(d->isVisible(), !s.esc);
        EXPECT_EQ(d->result(), s.esc ? framework::mrCancel : framework::mrNone);

        // In the till case the first dialog is still open here; the assignment destroys it once
        // the new one exists.
        d = otvori();
        d->show();
        d->edtIdentifikator->setText("123456");
        EXPECT_EQ(d->result(), s.rezultat);
        // Acceptance under the sales options must not open a stay as a side effect.
        EXPECT_EQ(otvorene(kAna), 0) << "nobody signs in on the way";
    }
    // Without required sign-in the tills take the entity's own member, sales the first by name.
    samoPrijavljenima(false);
    // The credential fits both members, so the case turns on the order of choice: Zvonko belongs
    // to kRO, the entity passed in, and Dora comes before him by name.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        funkcije::TfrmIzborPOSDjelatnika d(nullptr, db(), kRO,
                                           s.prodajni ? prodaja : funkcije::OpcijeIzboraDjelatnika{});
        d.show();
        d.edtIdentifikator->setText("777");
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), framework::mrOk);
        EXPECT_EQ(d.DefaultFakturiraDjelatnikID.toUpper().remove('{').remove('}'), s.zajednicki);
    }
    // SetUp() empties the log but leaves staff alone, so the two extra members must go here. Left
    // behind, they could be offered in the password dialog, whose test expects exactly two names.
    db().Execute("DELETE FROM FakturiranjePrijavaOdjavaDjelatnika");
    db().Execute("DELETE FROM FakturiranjeDjelatnici WHERE ID IN ('" + kDora + "', '" + kZvonko + "')");
}
