// The touch sale screen's position chooser on the test database: the plan drawn with its
// minimum sizes and colours, a single touch confirming, typed numbers, a position held by
// another cashier, the colours following changes made elsewhere, online orders and signing out.
#include "pos/dijalozi/TfrmPOSPozicijeIzborNovo.h"

#include "pos/dijalozi/UslugeDijaloga.h"
#include "pos/tests/BlagajnaTestOkolina.h"

#include "admin/tests/OpcePostavke.h"
#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using postest::g;

// Red marks a table whose position holds items, lime one without items, whether or not it has a
// header.
const QColor kCrvena(Qt::red);
const QColor kLimeta(0, 255, 0);

// Fixture with three tables in two rooms and a till whose positions 1 and 2 have open headers. The
// database and the dialog services are shared with other tests, so whatever SetUp or a test
// changes there is put back in TearDown.
class IzborPozicijeNovo : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs dijalozi;

    // The layout is emptied first because rows left behind would add rooms and tables to the plan.
    // Headers come before the item, which is written to position 1 only; that difference is what
    // the colour tests rely on.
    void SetUp() override {
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        ASSERT_EQ(testsupport::opcePostavke({{"POSProvjeraAktivnihPozicija", false}}), "");
        // Terrace with tables 1 and 2; a hall drawn smaller than the minimum, with table 7.
        stol("soba1", "Terasa", 10, 10, 400, 300, "stol1", 1, 20, 30, 80, 60, 2);
        stol("soba1", "Terasa", 10, 10, 400, 300, "stol2", 2, 120, 30, 80, 60, 0);
        // The room is 50 x 40 and the table 10 x 10, both below the minimum, so the plan has to
        // enlarge them to 100 x 100 and 30 x 30.
        stol("soba2", "Sala", 420, 10, 50, 40, "stol7", 7, 5, 5, 10, 10, 0);
        for (int p : {1, 2})
            ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(p)), "");
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
        upis.DodajStavku(b.roba("Kava", 1.60, 25), 1, std::nullopt, b.datum);
    }
    // The services are reset because tests install lambdas that capture their local variables by
    // reference; one left in place would reach into a finished test.
    void TearDown() override {
        pos::dijalozi::uslugeDijaloga().PozoviWebApi = nullptr;
        pos::dijalozi::uslugeDijaloga().IdentificirajDjelatnika = nullptr;
        EXPECT_EQ(testsupport::opcePostavke({{"POSProvjeraAktivnihPozicija", false}}), "");
        c.Execute("DELETE FROM FakturiranjeRoba");
        c.Execute("DELETE FROM POSBlagajnaPozicije");
    }

    // Writes one table of the layout. The room has no row of its own: its name, caption and
    // rectangle are repeated with each of its tables, so calls for the same room must pass the
    // same values.
    void stol(const char* soba, const char* oznaka, int l, int t, int w, int h, const char* st, int broj,
              int sl, int stt, int sw, int sh, int cjenik) {
        // Each further arg fills the lowest marker still open, so the chain must keep the order of
        // the columns; swapping two calls would swap two coordinates without an error.
        c.Execute(
            QString("INSERT INTO POSBlagajnaPozicije (prName, prOznaka, prLeft, prTop, prWidth, prHeight, "
                    "stName, stOznaka, stLeft, stTop, stWidth, stHeight, stInitCjenik) VALUES ('%1', '%2', "
                    "%3, %4, %5, %6, '%7', %8, %9, %10, %11, %12, %13)")
                .arg(soba, oznaka)
                .arg(l)
                .arg(t)
                .arg(w)
                .arg(h)
                .arg(st)
                .arg(broj)
                .arg(sl)
                .arg(stt)
                .arg(sw)
                .arg(sh)
                .arg(cjenik));
    }

    // The till's table names are set before show, so they are in place when the plan reads its
    // positions. The dialog is shown without exec, which leaves the test in control and the result
    // at 0 until something confirms or cancels.
    std::unique_ptr<pos::dijalozi::TfrmPOSPozicijeIzborNovo> otvori() {
        auto d = std::make_unique<pos::dijalozi::TfrmPOSPozicijeIzborNovo>(nullptr, c, b.blagajna);
        d->FNazivTabliceZaglavlja = b.t.Zaglavlja;
        d->FNazivTabliceStavke = b.t.Stavke;
        d->show();
        QApplication::processEvents();
        return d;
    }
    // Tells whether a position is marked as held. MAX with ISNULL gives 0 for a position without a
    // header too, so 0 means not held and does not prove that the header exists.
    int aktivan(int p) {
        return c
            .ExecuteScalar("SELECT ISNULL(MAX(Aktivan::int), 0) FROM " + b.t.Zaglavlja +
                           " WHERE Pozicija = " + QString::number(p))
            .toInt();
    }
};

// Checks the built plan in steps: enlarged and unchanged sizes, table colours, then the bar of
// room buttons and what a click on one does.
TEST_F(IzborPozicijeNovo, PlanHasItsMinimumSizesColoursAndRoomBar) {
    auto d = otvori();
    EXPECT_EQ(d->PanelProstora("soba2")->size(), QSize(100, 100));
    EXPECT_EQ(d->PanelStola("stol7")->size(), QSize(30, 30));
    // The picture below the caption line: 30 wide, 30 - 24 high.
    EXPECT_EQ(d->PanelStola("stol7")->findChild<QLabel*>("stol7_IMG")->geometry(), QRect(0, 24, 30, 6));
    // A table above the minimum keeps the rectangle stored in the layout.
    EXPECT_EQ(d->PanelStola("stol1")->geometry(), QRect(20, 30, 80, 60));
    // Built after the dialog came up, the plan is still on screen.
    EXPECT_TRUE(d->PanelStola("stol1")->isVisible());
    EXPECT_TRUE(d->PanelProstora("soba2")->isVisible());
    // Position 1 holds an item, 2 has only its header, 7 nothing.
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol1")), kCrvena);
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol2")), kLimeta);
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol7")), kLimeta);
    EXPECT_EQ(d->PanelStola("stol1")->findChild<QLabel*>("stol1_Natpis")->text(), "1");
    testsupport::SlikaProzora(*d, "pos-izbor-pozicije-1024x768.png", QSize(1024, 768));
    // One room button per room, 39 apart.
    auto* gumb1 = d->findChild<QPushButton*>("btnsoba1");
    auto* gumb2 = d->findChild<QPushButton*>("btnsoba2");
    ASSERT_TRUE(gumb1 && gumb2);
    EXPECT_EQ(gumb1->geometry(), QRect(3, 3, 86, 36));
    EXPECT_EQ(gumb2->geometry(), QRect(3, 42, 86, 36));
    // The bar closes 3 pixels after the last button: 3 + 86 + 3 = 92 wide and 42 + 36 + 3 = 81
    // high. A third room would move the height, not the width.
    EXPECT_EQ(gumb2->parentWidget()->size(), QSize(92, 42 + 36 + 3));
    // Choosing a room only highlights it, cyan against white for the other room. It must not pick
    // a table, hence the check that the edit is still empty.
    gumb2->click();
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelProstora("soba2")),
              QColor(0, 255, 255));
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelProstora("soba1")), QColor(Qt::white));
    EXPECT_TRUE(d->edtPozicija->text().isEmpty());
}

TEST_F(IzborPozicijeNovo, OneTouchOnATableOrItsPictureConfirmsIt) {
    auto d = otvori();
    // The sender is the picture label and not the table's panel, so the handler has to find the
    // table from its child.
    d->KontrolaDblClick(d->PanelStola("stol1")->findChild<QLabel*>("stol1_IMG"));
    EXPECT_EQ(d->result(), framework::mrOk);
    EXPECT_EQ(d->edtPozicija->text(), "1");
    // The price list comes from the layout row: stol1 was stored with stInitCjenik 2.
    EXPECT_EQ(d->InitCjenik, 2);
}

TEST_F(IzborPozicijeNovo, TypedTextThatIsNoPositionEmptiesTheEditAndConfirmsNothing) {
    auto d = otvori();
    // "ab" is no number, while 99 is a number without a table in the layout. Both must end the
    // same way, with an empty edit that a confirmation cannot use.
    for (const char* t : {"ab", "99"}) {
        d->edtPozicija->setText(t);
        d->edtPozicijaChange();
        EXPECT_TRUE(d->edtPozicija->text().isEmpty()) << t;
        d->btnPotvrdiClick();
        EXPECT_EQ(d->result(), 0) << t;
    }
    // A number that is a position moves the raised frame there.
    d->edtPozicija->setText("2");
    d->edtPozicijaChange();
    EXPECT_EQ(d->edtPozicija->text(), "2");
    // The tests read the raised frame through the panel's "tekuci" property; exactly one of the
    // two tables may carry it here.
    EXPECT_TRUE(d->PanelStola("stol2")->property("tekuci").toBool());
    EXPECT_FALSE(d->PanelStola("stol1")->property("tekuci").toBool());
}

// Runs the same held position through the setting off, the setting on with both answers, and then
// a free position with the setting on.
TEST_F(IzborPozicijeNovo, PositionHeldByAnotherCashierIsTakenOnlyAfterUnlocking) {
    // Setting the mark directly in the header stands in for a second cashier who has the position
    // open.
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Aktivan = 1 WHERE Pozicija = 1");
    // Without the check a held position is taken without a question.
    {
        // The inner scope destroys this dialog before the setting changes, so the next part starts
        // with a new chooser.
        auto d = otvori();
        d->edtPozicija->setText("1");
        d->btnPotvrdiClick();
        EXPECT_EQ(d->result(), framework::mrOk);
        EXPECT_TRUE(dijalozi.shown().isEmpty());
    }
    // The administrator turns the check of the active positions on in the general settings.
    ASSERT_EQ(testsupport::opcePostavke({{"POSProvjeraAktivnihPozicija", true}}), "");
    auto d = otvori();
    d->edtPozicija->setText("1");
    // The second custom button leaves the position locked: the chooser stays open, the typed
    // number stays in the edit and the mark in the database is untouched.
    dijalozi.answer(framework::kCustomButtonBase + 1, "Pozicija je zaključana.");
    d->btnPotvrdiClick();
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(d->edtPozicija->text(), "1");
    EXPECT_EQ(aktivan(1), 1);
    // The first custom button unlocks. The same confirmation then succeeds and Aktivan goes from 1
    // to 0.
    dijalozi.answer(framework::kCustomButtonBase, "Pozicija je zaključana.");
    d->btnPotvrdiClick();
    EXPECT_EQ(d->result(), framework::mrOk);
    EXPECT_EQ(aktivan(1), 0);
    // A free position goes through without a word.
    auto slobodna = otvori();
    slobodna->edtPozicija->setText("2");
    // The list of shown dialogs keeps growing and already holds the two lock questions, so the
    // free position is judged by the count not changing.
    const int prije = dijalozi.shown().size();
    slobodna->btnPotvrdiClick();
    EXPECT_EQ(slobodna->result(), framework::mrOk);
    EXPECT_EQ(dijalozi.shown().size(), prije);
}

// Opening the chooser sets Aktivan on the header of position 0 and rejecting clears it. The header
// is inserted first because without a row there would be nothing to mark.
TEST_F(IzborPozicijeNovo, PositionZeroIsMarkedWhileTheChooserIsOpen) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(0)), "");
    auto d = otvori();
    EXPECT_EQ(aktivan(0), 1);
    d->reject();
    EXPECT_EQ(aktivan(0), 0);
    EXPECT_EQ(d->result(), framework::mrCancel);
}

TEST_F(IzborPozicijeNovo, ColoursFollowItemsWrittenElsewhere) {
    auto d = otvori();
    // The first tick runs before any change, so it must leave the colours alone; the changes below
    // are then newer than what the chooser has already seen.
    d->TimerProvjeraAktivnihPozicijaTimer();
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol2")), kLimeta);
    // The pause gives the changes below a later time than the tick above, since the chooser looks
    // for what is newer than its last reading.
    QThread::msleep(5);
    // Another workstation rings up an item on position 2 and deletes the one of position 1.
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 2);
    upis.DodajStavku(b.roba("Sok", 2.99, 13), 1, std::nullopt, b.datum);
    c.Execute("DELETE FROM " + b.t.Stavke + " WHERE Pozicija = 1");
    // Deleting the item by SQL leaves the header's time as it was, so it is moved by hand; the
    // chooser would otherwise have no newer header to notice for position 1.
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET UpdateTime = getdate() WHERE Pozicija = 1");
    d->TimerProvjeraAktivnihPozicijaTimer();
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol2")), kCrvena);
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol1")), kLimeta);
    // Nothing newer: nothing is read again.
    EXPECT_FALSE(d->ProvjeriUkupneIznose());
}

// The service is replaced by a lambda that checks the request and returns two orders, one for a
// table of the plan and one for table 99, which the plan does not have.
TEST_F(IzborPozicijeNovo, OnlineOrderTurnsItsTableBlueAndSelectsItWithoutClosing) {
    QMap<QString, QString> poslano;
    pos::dijalozi::uslugeDijaloga().PozoviWebApi = [&](const QString& op, const QString& metoda,
                                                       const QMap<QString, QString>& p) {
        EXPECT_EQ(op, "getorders");
        EXPECT_EQ(metoda, "POST");
        poslano = p;
        // The table number arrives once as a string and once as a number, so the reader has to
        // cope with both JSON types, and with a table it cannot find.
        return std::optional<QJsonObject>(QJsonObject{
            {"narudzbe", QJsonArray{QJsonObject{{"brojstola", "2"}}, QJsonObject{{"brojstola", 99}}}},
            {"poruka", "ok"}});
    };
    auto d = otvori();
    d->timerProvjeraWelmoServiceNarudzbiTimer();
    EXPECT_EQ(pos::dijalozi::TfrmPOSPozicijeIzbor::BojaPanela(d->PanelStola("stol2")), QColor(Qt::blue));
    EXPECT_EQ(d->edtPozicija->text(), "2");
    EXPECT_FALSE(d->imgNovaNarudzba->isHidden());
    // An order selects its table but must not confirm it; the cashier still decides.
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(poslano.value("narudzbaPreuzeta"), "False");
    // Month first: "MM.dd.yyyy. hh:mm:ss", a day either side of now.
    const QDate jucer = QDate::currentDate().addDays(-1);
    // Only the date part is compared, as the time moves on between the request and the check. For
    // 5 March the text starts with "03.04.", month before day and both padded to two digits.
    EXPECT_TRUE(
        poslano.value("startdate")
            .startsWith(QString::asprintf("%02d.%02d.%04d. ", jucer.month(), jucer.day(), jucer.year())))
        << poslano.value("startdate").toStdString();
}

// The identification is replaced by a queue of answers, so the test can walk through a failure, a
// refused exit, a sign-in and finally an exit.
TEST_F(IzborPozicijeNovo, SigningOutAsksForTheNextCashierOrLeaves) {
    QList<pos::dijalozi::IdentifikacijaDjelatnika> odgovori;
    int pitano = 0;
    pos::dijalozi::uslugeDijaloga().IdentificirajDjelatnika = [&](QWidget*, bool, const QString&) {
        ++pitano;
        // takeFirst needs an entry, so the queue must hold as many answers as the chooser will ask
        // for; asking once too often fails here.
        return odgovori.takeFirst();
    };
    auto d = otvori();
    // A failed identification and a cancel answered No: asked again, then Ivo signs in.
    odgovori = {{3, {}}, {framework::mrCancel, {}}, {framework::mrOk, "{IVO}"}};
    // Three identifications need only this one answer: the failed one is repeated without a
    // question, and just the cancel asks whether to leave.
    dijalozi.answer(QMessageBox::No, "Da li želite izaći iz izdavanja računa ?");
    EXPECT_TRUE(d->IzborOdjaveDjelatnika());
    EXPECT_EQ(pitano, 3);
    EXPECT_EQ(d->izabraniDjelatnik, "{IVO}");
    EXPECT_FALSE(d->izlazIzIzboraDjelatnika);
    // Leaving: Yes closes the chooser with Cancel.
    odgovori = {{pos::dijalozi::kMrContinue, {}}};
    // The continue result leads to the same question as a cancel. Yes makes the method return
    // false, sets the exit flag and closes the chooser.
    dijalozi.answer(QMessageBox::Yes, "Da li želite izaći iz izdavanja računa ?");
    EXPECT_FALSE(d->IzborOdjaveDjelatnika());
    EXPECT_TRUE(d->izlazIzIzboraDjelatnika);
    EXPECT_EQ(d->result(), framework::mrCancel);
}

// The sign-out on the plan is the tills' own "Identifikacija djelatnika": a clerk tied to another
// entity is refused and asked again, as is a wrong identifier; the entity's clerk signs in.
TEST_F(IzborPozicijeNovo, SigningOutSignsInOnlyAClerkOfTheTillsEntity) {
    // The sign-in dialog works on the application's main connection, so that hook is pointed at
    // the test's connection for this test and the old one is kept for the guard.
    ado::TADOConnection* glavna = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &c;
    pos::prodaja::PostaviIdentifikacijuNaPozicijama();
    const auto vrati = qScopeGuard([&] {
        framework::shellHooks().connMain = glavna;
        // The clerks are removed by identifier when the test ends, even if it leaves early, so
        // they cannot be found by a later test.
        testsupport::vlasnikVeze(c).Execute(
            "DELETE FROM FakturiranjeDjelatnici WHERE Identifikator IN ('4712', '4713')");
    });
    const QString drugi =
        testsupport::vlasnikVeze(c)
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.') RETURNING ID")
            .toString();
    // The two clerks differ in the entity they belong to: 4712 is tied to the new one and 4713 to
    // the till's own. Both identifiers exist, so refusing 4712 can only come from the entity.
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Identifikator, OIB, Oznaka) VALUES "
        "('" +
        drugi + "', 'Druga blagajna', '4712', '12345678903', 'D1'), (" + g(b.ro) +
        ", 'Zora', '4713', '12345678903', 'S2')");
    const QString zora =
        c.ExecuteScalar("SELECT ID::text FROM FakturiranjeDjelatnici WHERE Identifikator = '4713'")
            .toString();
    QStringList upisano;
    // One handler is queued for each expected dialog, in this order: the other entity's clerk, an
    // identifier nobody has, and the right clerk.
    for (const char* identifikator : {"4712", "99", "4713"})
        dijalozi.onDialog([identifikator, &upisano](QDialog& d) {
            // The cast proves that the real identification dialog came up. For another dialog the
            // handler returns Rejected instead of using a null pointer.
            auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
            EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
            if (!izbor)
                return int(QDialog::Rejected);
            upisano << identifikator;
            izbor->edtIdentifikator->setText(identifikator);
            izbor->btnPotvrdi->click();
            return izbor->result();
        });
    auto d = otvori();
    EXPECT_TRUE(d->IzborOdjaveDjelatnika());
    // Each handler notes its identifier when it runs, so the list shows that two refusals led to
    // exactly two further prompts.
    EXPECT_EQ(upisano, (QStringList{"4712", "99", "4713"}));
    QStringList poruke;
    for (const auto& p : dijalozi.shown())
        poruke << p.text;
    // The two refusals have different texts, so both must appear among the messages: one for the
    // foreign clerk and one for the unknown identifier.
    EXPECT_TRUE(poruke.contains("Djelatnik s tim identifikatorom ne postoji."))
        << poruke.join('|').toStdString();
    EXPECT_TRUE(poruke.contains("Neispravan identifikator.")) << poruke.join('|').toStdString();
    // Braces and letter case are dropped on comparing, because the same identifier may be written
    // either way by the dialog and by the database.
    EXPECT_EQ(QString(d->izabraniDjelatnik).remove('{').remove('}').toLower(), zora.toLower());
    EXPECT_FALSE(d->izlazIzIzboraDjelatnika);
}

} // namespace
