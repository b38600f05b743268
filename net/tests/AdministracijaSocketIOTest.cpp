/*
 * Tests the Administracija socket client against a local Socket.IO server, from joining a room to
 * the permission dialogs. Network events arrive later, so the tests wait with cekaj until the
 * indicator, the server's record or a dialog shows the expected state, and only then compare.
 * Messages are opened with the same seal prefix the fixture sets before each test.
 */
#include "net/AdministracijaSocketIO.h"

#include "SocketIOTestServer.h"
#include "net/SealedFields.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <gtest/gtest.h>

using namespace net;
using nettest::cekaj;

namespace {

// Opens one sealed member of a message, using the "x-timestamp" sent in the same message. The
// result is the plain bytes: JSON for a room or a request, a bare ID for a withdrawal.
QByteArray otvori(const QString& poruka, const char* polje) {
    const QJsonObject o = QJsonDocument::fromJson(poruka.toUtf8()).object();
    return OpenSealedField(o.value(polje).toString(), o.value("x-timestamp").toString(), SealPrefix());
}

class AdministracijaSocket : public ::testing::Test {
protected:
    void SetUp() override { SetSealPrefix("Tst02"); }

    // The callbacks read and write the fixture's members at the time of the call, so a test can
    // change `subjekt` between two connections. They capture `this`, so the client must not
    // outlive the fixture.
    TAdministracijaSocketIO::Okolina okolina(const QString& host) {
        TAdministracijaSocketIO::Okolina o;
        o.IDSubjekta = [this] { return subjekt.first; };
        o.NazivSubjekta = [this] { return subjekt.second; };
        o.NazivBaze = [] { return QString("KWBazaTest"); };
        o.Indikator = [this](int s, const QString&) { slika = s; };
        o.NitPromijenjena = [this](QObject* n) { nit = n; };
        o.produkcija = false;
        o.lokalniHost = host;
        // A short pause, so that all five reconnects fit well within the 20 seconds the first test
        // allows.
        o.pauzaObnoveMs = 100;
        return o;
    }

    std::pair<QString, QString> subjekt{"{0A1B2C3D-0000-4000-8000-000000000001}",
                                        QString::fromUtf8("Alfa d.o.o.")};
    // Starts at a value no test waits for, so a 3 or 4 can only come from the client.
    int slika = -2;
    QObject* nit = nullptr;
    testsupport::ScriptedDialogs dijalozi;
};

} // namespace

TEST_F(AdministracijaSocket, JoinsTheRoomOfTheEntityAndSwitchesWithIt) {
    nettest::SocketIOTestServer server("/login/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    TAdministracijaSocketIO s(okolina(server.host()));
    s.StartConnection();
    ASSERT_TRUE(cekaj([&] { return slika == 3; }, 10000));
    EXPECT_EQ(s.Hint(), "Spojen na lokalni Administracija socket");
    EXPECT_EQ(nit, s.Nit());
    ASSERT_TRUE(cekaj([&] { return server.primljeno("join_room").size() == 1; }, 5000));
    // The identifier is expected without the braces it has in `subjekt`.
    EXPECT_EQ(QJsonDocument::fromJson(otvori(server.primljeno("join_room")[0], "room")).object(),
              (QJsonObject{{"poslovnisubjektID", "0A1B2C3D-0000-4000-8000-000000000001"},
                           {"poslovnisubjektNaziv", QString::fromUtf8("Alfa d.o.o.")},
                           {"database", "KWBazaTest"}}));

    // A change of entity: the old connection ends without the lost-connection message and
    // the new one joins the new room.
    s.EndConnection();
    // Checked without waiting: EndConnection must have reported the new state and the null thread
    // by the time it returns.
    EXPECT_EQ(slika, 4);
    EXPECT_EQ(nit, nullptr);
    subjekt = {"{0A1B2C3D-0000-4000-8000-000000000002}", "Beta"};
    s.StartConnection();
    // The server keeps the earlier message, so the second room is at index 1.
    ASSERT_TRUE(cekaj([&] { return server.primljeno("join_room").size() == 2; }, 10000));
    EXPECT_EQ(QJsonDocument::fromJson(otvori(server.primljeno("join_room")[1], "room"))
                  .object()["poslovnisubjektNaziv"],
              "Beta");
    // The condition is never true, so this waits the full 300 ms and gives an unwanted message
    // time to appear.
    cekaj([] { return false; }, 300);
    EXPECT_TRUE(dijalozi.shown().isEmpty());

    // Five automatic reconnects after a loss, then the message once.
    server.stop();
    ASSERT_TRUE(cekaj([&] { return !dijalozi.shown().isEmpty(); }, 20000));
    EXPECT_EQ(s.AdministracijaSocketReconnectCount, 5);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izgubila se konekcija sa Administracija socketom"));
    cekaj([] { return false; }, 500);
    EXPECT_EQ(dijalozi.shown().size(), 1);
}

TEST_F(AdministracijaSocket, PermissionRequestsAndAnswersReachTheDialog) {
    nettest::SocketIOTestServer server("/login/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    shell::TdmMain dm;
    dm.connMain.Open(testsupport::suiteParams());
    TAdministracijaSocketIO s(okolina(server.host()));
    // These hooks are static and capture the test's locals by reference, so they have to be
    // cleared before the test ends.
    shell::TfrmIzborAutorizacijaKorisnika::ZatraziPomocNaDaljinu =
        [&](const QString& id, const QString& n, const QString& o) { s.ZatraziDozvolu(id, n, o); };
    shell::TfrmIzborAutorizacijaKorisnika::OtkaziPomocNaDaljinu = [&](const QString& id) {
        s.OtkaziDozvolu(id);
    };
    shell::TfrmIzborAutorizacijaKorisnika::PomocNaDaljinuDostupna = [&] { return s.Nit() != nullptr; };
    {
        // Before the connection there is no one to ask.
        shell::TfrmIzborAutorizacijaKorisnika bez;
        bez.show();
        EXPECT_FALSE(bez.btnPomoc->isVisible());
    }
    s.StartConnection();
    ASSERT_TRUE(cekaj([&] { return slika == 3; }, 10000));

    dijalozi.allowUnscriptedNotices(true);
    auto* prvi = new shell::TfrmIzborAutorizacijaKorisnika;
    prvi->opisPrava = "Izmjena cijene";
    prvi->show();
    EXPECT_TRUE(prvi->btnPomoc->isVisible());
    auto* drugi = new shell::TfrmIzborAutorizacijaKorisnika;
    drugi->show();
    // Each dialog has its own ID before any help is requested; answers are matched to dialogs by
    // it.
    ASSERT_FALSE(prvi->ZahtjevID().isEmpty());
    ASSERT_NE(prvi->ZahtjevID(), drugi->ZahtjevID());
    prvi->btnPomocClick();
    ASSERT_TRUE(cekaj([&] { return server.primljeno("ask_permission").size() == 1; }, 5000));
    const QJsonObject zahtjev =
        QJsonDocument::fromJson(otvori(server.primljeno("ask_permission")[0], "perm")).object();
    EXPECT_EQ(zahtjev["ID"], prvi->ZahtjevID());
    EXPECT_EQ(zahtjev["title"], "Autorizacija korisnika");
    EXPECT_EQ(zahtjev["action"], "Izmjena cijene");

    // Refused: the dialog says so and stays open; an answer for another request changes
    // nothing; granted: the dialog closes as accepted.
    const std::string id1 = prvi->ZahtjevID().toStdString();
    // The raw string is cut in two around the ID: for {X} the server emits "denied_permission"
    // with the data "{X}".
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"denied_permission","data":")" + id1 + R"("})"));
    ASSERT_TRUE(
        cekaj([&] { return prvi->lOdgovor->text() == QString::fromUtf8("Pomoć je odbijena"); }, 5000));
    EXPECT_TRUE(prvi->isVisible());
    // Sent ahead of the valid answer so that it is already on its way when the first dialog
    // closes; the second dialog must still be open and without a result afterwards.
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"accepted_permission","data":"{NEPOZNAT}"})"));
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"accepted_permission","data":")" + id1 + R"("})"));
    ASSERT_TRUE(cekaj([&] { return prvi->result() == QDialog::Accepted; }, 5000));
    EXPECT_FALSE(prvi->isVisible());
    EXPECT_TRUE(drugi->isVisible());
    EXPECT_EQ(drugi->result(), 0);

    // A dialog that asked goes away: its request is withdrawn, the bare ID sealed.
    delete prvi;
    // Deleting the dialog is what triggers the withdrawal, even though its request has already
    // been granted.
    ASSERT_TRUE(cekaj([&] { return server.primljeno("cancel_permission").size() == 1; }, 5000));
    EXPECT_EQ(otvori(server.primljeno("cancel_permission")[0], "perm"), QByteArray(id1.c_str()));
    // This dialog never asked for help, so its end must send nothing; the count is still 1 after
    // the wait.
    delete drugi;
    cekaj([] { return false; }, 300);
    EXPECT_EQ(server.primljeno("cancel_permission").size(), 1);
    // Without this the hooks would keep references to `s`, which is destroyed on return, and a
    // later dialog would call into it.
    shell::TfrmIzborAutorizacijaKorisnika::ZatraziPomocNaDaljinu = nullptr;
    shell::TfrmIzborAutorizacijaKorisnika::OtkaziPomocNaDaljinu = nullptr;
    shell::TfrmIzborAutorizacijaKorisnika::PomocNaDaljinuDostupna = nullptr;
}
