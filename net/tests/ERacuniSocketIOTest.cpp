/*
 * Drives the e-invoice socket client and its chat windows against a Socket.IO test server. Each
 * test scripts the server's answers first, connects, waits with cekaj until the client's state has
 * changed, and then compares what the server received with what the client shows. Traffic is
 * asynchronous, so a check on its result is valid only after such a wait. The chat manager and the
 * socket are joined through hooks, and the hooks of the fixture record pictures, threads and
 * opened registers. The company rows are written once and shared by the tests.
 */
#include "net/ERacuniSocketIO.h"

#include "SocketIOTestServer.h"
#include "net/ERacuniChat.h"
#include "net/ERacuniChatManager.h"
#include "net/SealedFields.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace net;
using nettest::cekaj;

namespace {

// Text that is not a JSON object gives an empty object, so a malformed message fails the
// comparison that follows instead of stopping the run.
QJsonObject objekt(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The content of a sealed field as the server opens it.
QJsonDocument otvoriERacuniSocketIO(const QString& poruka, const char* polje) {
    // The x-timestamp beside the sealed field takes part in opening it, so both must come from the
    // same message.
    const QJsonObject o = objekt(poruka);
    return QJsonDocument::fromJson(
        OpenSealedField(o.value(polje).toString(), o.value("x-timestamp").toString(), SealPrefix()));
}

// The hooks built by okolina capture this fixture and write into its members, so a socket that
// uses them has to be gone before the fixture is. The tests keep it as a local variable for that
// reason.
class ERacuniSocket : public ::testing::Test {
protected:
    // Runs once, before the first test, so a test that updates RadneOrganizacije changes the rows
    // for those after it. Alfa and Beta are expected in the rooms: Neaktivan 0 and NULL both count
    // as active. Gama is inactive and Delta belongs to the second service.
    static void SetUpTestSuite() {
        // Must be set before anything is sealed, because the tests open the received fields with
        // the same prefix, read back through SealPrefix().
        SetSealPrefix("Tst01");
        // The intermediaries' settings and the entities are the administrator's rows.
        testsupport::connOwner().Execute(R"(
            INSERT INTO PostavkeAPI (ID, Naziv, ApiRootURL) VALUES
                ('e0000000-0000-0000-0000-000000000001', 'eRacuni', 'http://localhost:4000/api'),
                ('e0000000-0000-0000-0000-000000000002', 'Drugi', 'https://posrednik.primjer.hr');
            INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, parametarKorisnik_eRacun, parametarAPI_eRacunID, Neaktivan)
            VALUES ('Alfa d.o.o.', '11111111111', 'ua', 'e0000000-0000-0000-0000-000000000001', 0),
                   ('Beta d.o.o.', '22222222222', 'ub', 'e0000000-0000-0000-0000-000000000001', NULL),
                   ('Gama d.o.o.', '33333333333', 'ug', 'e0000000-0000-0000-0000-000000000001', 1),
                   ('Delta d.o.o.', '44444444444', 'ud', 'e0000000-0000-0000-0000-000000000002', 0);
        )");
    }

    // Returns the environment by value, so a test can change a setting in its copy before handing
    // it to the socket's constructor.
    TERacuniSocketIO::Okolina okolina(const QString& host) {
        TERacuniSocketIO::Okolina o;
        o.veza = &testsupport::connMain();
        o.PorezniBrojSubjekta = [] { return QString("11111111111"); };
        o.Indikator = [this](int s, const QString&) { slike.push_back(s); };
        o.NitPromijenjena = [this](QObject* n) { nit = n; };
        o.OtvoriRegistar = [this](const QString& db) { registri << db; };
        o.produkcija = false;
        o.lokalniHost = host;
        // A short pause keeps a reconnection from slowing the tests; the restart test sets a
        // longer one.
        o.pauzaObnoveMs = 100;
        return o;
    }

    // Picture numbers in the order they were reported. An empty vector proves that the indicator
    // was never touched.
    std::vector<int> slike;
    // Holds the object last reported by the client, and null again once the client has given up.
    QObject* nit = nullptr;
    QStringList registri;
    testsupport::ScriptedDialogs dijalozi;
};

} // namespace

TEST_F(ERacuniSocket, NotificationsBecomeHintListsAndDropDown) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    // Stored before the connection starts, because the client asks for its notifications by itself
    // once it is connected.
    ASSERT_TRUE(server.posalji("/notifications", R"([
        {"oib":"11111111111","notifs":{"ura":[{"id":"u1","BrojRacuna":"R-1","count":2,"ChatFinished":false},
                                              {"id":"u2","BrojRacuna":"R-2","count":0,"ChatFinished":true}],"ira":[]}},
        {"oib":"22222222222","notifs":{"ura":[],"ira":[{"id":"i1","BrojRacuna":"I-9","count":1,"ChatFinished":true}]}}
    ])"));
    TERacuniChatManager chatovi;
    TERacuniSocketIO s(okolina(server.host()), chatovi);
    EXPECT_TRUE(s.GetERacuni("11111111111", "ura").isEmpty()); // before any list
    s.StartConnection();
    // Waiting for the picture, not merely for the connection, ensures that the list has been
    // processed before the hint and the invoices are read. Picture 2 comes with this filled list,
    // 0 with an empty one.
    ASSERT_TRUE(cekaj([&] { return s.Slika() == 2; }, 10000)) << s.Hint().toStdString();
    EXPECT_EQ(nit, s.Nit());

    // The rooms of the two active companies of the service, sealed.
    const QStringList sobe = server.primljeno("join_rooms");
    // One message carries all rooms. The size is asserted because the code below indexes into the
    // list.
    ASSERT_EQ(sobe.size(), 1);
    QJsonArray ocekivano{QJsonObject{{"user", "ua"}, {"oib", "11111111111"}},
                         QJsonObject{{"user", "ub"}, {"oib", "22222222222"}}};
    QJsonArray dobiveno = otvoriERacuniSocketIO(sobe[0], "rooms").array();
    ASSERT_EQ(dobiveno.size(), 2);
    // The test does not depend on the order of the companies: if Beta comes first, the two are
    // swapped before the comparison.
    if (dobiveno[0].toObject()["oib"] != "11111111111")
        dobiveno = QJsonArray{dobiveno[1], dobiveno[0]};
    EXPECT_EQ(dobiveno, ocekivano);
    EXPECT_EQ(server.primljeno("get_notifications"), QStringList{"{}"});

    // Notifications walked from the last to the first; a finished conversation still gives a
    // line, count 0 included.
    EXPECT_EQ(s.Hint(), QString::fromUtf8("Alfa d.o.o.\r\nURA\r\nR-2: 0 poruka\r\nR-1: 2 poruka\r\n\r\n\r\n"
                                          "Beta d.o.o.\r\nIRA\r\nI-9: 1 poruka\r\n\r\n\r\n\r\n"
                                          "Spojen na lokalni eRačuni socket"));
    // Finished conversations are left out here, although the hint lists them. R-1 is open and
    // stays; R-2 is finished and goes, and so does Beta's I-9 below, even with its count of 1.
    EXPECT_EQ(s.GetERacuni("11111111111", "ura"), QStringList{"R-1"});
    EXPECT_TRUE(s.GetERacuni("22222222222", "ira").isEmpty());
    // An unknown list name gives an empty list, not an error.
    EXPECT_TRUE(s.GetERacuni("11111111111", "xyz").isEmpty());

    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(s.CreateDropdown());
    const auto akcije = menu->actions();
    // One heading and one entry: Alfa's empty "ira" list gives no line, and Beta, whose single
    // notification is finished, adds nothing.
    ASSERT_EQ(akcije.size(), 2);
    EXPECT_EQ(akcije[0]->text(), "Alfa d.o.o.");
    EXPECT_FALSE(akcije[0]->isEnabled());
    EXPECT_EQ(akcije[1]->text(), "URA");
    // The register is opened under the upper-case name "URA", while the server's lists use "ura".
    akcije[1]->trigger();
    EXPECT_EQ(registri, QStringList{"URA"});

    // An empty list: picture 0 and only the connected text.
    ASSERT_TRUE(server.posalji("/notifications", "[]"));
    // The new answer reaches the client only when it is asked for, so the test repeats the request
    // the client made on connecting.
    s.Posalji("get_notifications", "{}");
    ASSERT_TRUE(cekaj([&] { return s.Slika() == 0; }, 5000));
    EXPECT_EQ(s.Hint(), QString::fromUtf8("Spojen na lokalni eRačuni socket"));
    EXPECT_TRUE(s.GetERacuni("11111111111", "ura").isEmpty());
}

TEST_F(ERacuniSocket, ChatWindowTalksThroughTheSocket) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(server.posalji("/chat", R"({"id":"u1","user":"ja","notifs":0,"chat":{"finished":false,"chat":[
        {"Date":"2025-03-05T10:00:00Z","Message":"Pozdrav","Source":"Drugi","User":"pero","Seen":["Drugi-pero"]}]}})"));
    TERacuniChatManager chatovi;
    TERacuniSocketIO s(okolina(server.host()), chatovi);
    // The socket takes the manager in its constructor, so the way back from manager to socket can
    // be set only once both exist.
    chatovi.Posalji = [&](const QString& e, const QString& d) { s.Posalji(e, d); };
    chatovi.PorezniBrojSubjekta = [] { return QString("11111111111"); };
    s.StartConnection();
    // Nit() can be null, so it is tested before Connected() is called on it.
    ASSERT_TRUE(cekaj([&] { return s.Nit() && s.Nit()->Connected(); }, 10000));

    TfrmERacuniChat* w = chatovi.OtvoriChat("ura", "R-1", "u1");
    EXPECT_EQ(chatovi.OtvoriChat("ura", "R-1", "u1"), w); // the open window, no second request
    ASSERT_TRUE(cekaj([&] { return w->FMessageList.size() == 1; }, 5000));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("eRačun - R-1"));
    const QStringList trazeno = server.primljeno("get_chat");
    // A single request shows that the second OtvoriChat sent nothing.
    ASSERT_EQ(trazeno.size(), 1);
    // This request travels unsealed and is read directly, unlike send_message and chat_finished.
    // Its oib comes from the manager's PorezniBrojSubjekta hook.
    EXPECT_EQ(objekt(trazeno[0]).value("message").toObject(),
              (QJsonObject{{"db", "ura"}, {"id", "u1"}, {"oib", "11111111111"}}));
    // The user "ja" from the answer gets the program's own source name in front. That is the same
    // source-user form as in the Seen entries and in FSent, so they can be compared.
    EXPECT_EQ(w->FUser, "Welmo-ja");
    EXPECT_EQ(w->FMessageList[0].FSent, "Drugi-pero");

    // Blanks send nothing; text goes sealed.
    w->mMessage->setPlainText("   ");
    // The button is already disabled for blanks, so SendMessage is called directly to test its own
    // check as well.
    EXPECT_FALSE(w->btnSendMessage->isEnabled());
    w->SendMessage();
    w->mMessage->setPlainText("Bok, \"šef\"\n");
    EXPECT_TRUE(w->btnSendMessage->isEnabled());
    w->SendMessage();
    // The editor is emptied at once, without waiting for the server.
    EXPECT_TRUE(w->mMessage->toPlainText().isEmpty());
    ASSERT_TRUE(cekaj([&] { return server.primljeno("send_message").size() == 1; }, 5000));
    // The quotes survive the trip through JSON, and the trailing line break is trimmed. Had the
    // blank text been sent, it would be the first message here.
    EXPECT_EQ(otvoriERacuniSocketIO(server.primljeno("send_message")[0], "message").object(),
              (QJsonObject{{"db", "ura"}, {"id", "u1"}, {"message", QString::fromUtf8("Bok, \"šef\"")}}));

    // The server sends the message back; it is drawn as the user's own.
    ASSERT_TRUE(server.posalji("/emit", R"({"event":"receive_message","data":{"id":"u1","message":
        {"Date":"2025-03-05T10:01:00Z","Message":"Bok","Source":"Welmo","User":"ja","Seen":["Welmo-ja"]}}})"));
    ASSERT_TRUE(cekaj([&] { return w->FMessageList.size() == 2; }, 5000));
    // Seen holds just the sender, which reads as sent. With further names the state becomes read
    // and lists them all.
    EXPECT_EQ(TfrmERacuniChat::StanjeCitanja(w->FMessageList[1].FSeen), "Poslano");
    EXPECT_EQ(TfrmERacuniChat::StanjeCitanja({"Welmo-ja", "Drugi-pero", "Drugi-ana"}),
              QString::fromUtf8("Pročitano\r\nWelmo-ja, Drugi-pero, Drugi-ana"));

    // Closing the conversation: asked for sealed, applied when the server confirms.
    w->SendFinished();
    ASSERT_TRUE(cekaj([&] { return server.primljeno("chat_finished").size() == 1; }, 5000));
    EXPECT_EQ(
        otvoriERacuniSocketIO(server.primljeno("chat_finished")[0], "finished").object().value("finished"),
        true);
    // The request has reached the server, yet the window stays open for writing: the state changes
    // with receive_finished, not with the click.
    EXPECT_FALSE(w->FFinished);
    ASSERT_TRUE(
        server.posalji("/emit", R"({"event":"receive_finished","data":{"id":"u1","finished":true}})"));
    ASSERT_TRUE(cekaj([&] { return w->FFinished; }, 5000));
    EXPECT_EQ(w->btnFinished->text(), "Otvori");
    EXPECT_FALSE(w->mMessage->isEnabled());

    w->close();
    // A deferred deletion is not carried out by close() itself, so it is delivered by hand here.
    // The pointer w must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chatovi.FindChat("u1"), nullptr);
    EXPECT_EQ(chatovi.Count(), 0);
}

TEST_F(ERacuniSocket, ReconnectsAfterARestartAndGivesUpAfterFiveLosses) {
    nettest::SocketIOTestServer server("/eracuni/socket.io", 1, 1);
    ASSERT_TRUE(server.start());
    TERacuniChatManager chatovi;
    chatovi.Posalji = [](const QString&, const QString&) {};
    // Attempts after 0.6, 1.2, ... 3 s: 9 s for the server to come back.
    auto o = okolina(server.host());
    // The fixture's 100 ms would give attempts after 0.1 to 0.5 s, 1.5 s in all, which may be too
    // short for the restart.
    o.pauzaObnoveMs = 600;
    TERacuniSocketIO s(o, chatovi);
    s.StartConnection();
    ASSERT_TRUE(cekaj([&] { return server.primljeno("join_rooms").size() == 1; }, 10000));
    // The server restarts: the connection is found again and the rooms joined again.
    ASSERT_TRUE(server.restart());
    // The loss must be seen first; otherwise the next wait could succeed on the old connection.
    ASSERT_TRUE(cekaj([&] { return s.Slika() == 1; }, 5000));
    ASSERT_TRUE(cekaj([&] { return s.Nit() && s.Nit()->Connected(); }, 10000));
    // One request to each run of the server.
    ASSERT_TRUE(cekaj([&] { return server.primljeno("join_rooms").size() == 2; }, 5000))
        << server.linije().join("\n").toStdString();
    // A lower bound, since the number of attempts depends on how long the server takes to return.
    EXPECT_GE(s.ERacuniSocketReconnectCount, 1);

    // The server goes away for good: attempts until five, then the message once and the
    // chat windows closed.
    chatovi.AddChat(new TfrmERacuniChat(chatovi, "x1", "R-7", "ura"));
    // The test never deletes these windows: giving up closes them, and the deferred deletion below
    // frees them.
    chatovi.AddChat(new TfrmERacuniChat(chatovi, "x2", "R-8", "ira"));
    const int prije = static_cast<int>(dijalozi.shown().size());
    server.stop();
    // The limit has to cover the 9 s of pauses and the time the attempts themselves take.
    ASSERT_TRUE(cekaj([&] { return dijalozi.shown().size() > prije; }, 30000));
    EXPECT_EQ(s.ERacuniSocketReconnectCount, 5);
    EXPECT_TRUE(dijalozi.lastText().startsWith("Izgubila se konekcija sa eRačuni socketom"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chatovi.Count(), 0);
    EXPECT_EQ(s.Nit(), nullptr);
    EXPECT_EQ(nit, nullptr);
    // The condition never holds, so this simply lets half a second pass in which a second message
    // would appear. Its result is ignored on purpose.
    cekaj([] { return false; }, 500);
    EXPECT_EQ(static_cast<int>(dijalozi.shown().size()), prije + 1);
}

TEST_F(ERacuniSocket, NoCompanyNoConnection) {
    TERacuniChatManager chatovi;
    auto o = okolina("localhost:1");
    // Without a WHERE this moves all companies to the second service, leaving none for the client
    // to connect for.
    o.veza->Execute(
        "UPDATE RadneOrganizacije SET parametarAPI_eRacunID = 'e0000000-0000-0000-0000-000000000002'");
    TERacuniSocketIO s(o, chatovi);
    s.StartConnection();
    EXPECT_EQ(s.Nit(), nullptr);
    // With no company the indicator is not even told of a missing connection.
    EXPECT_TRUE(slike.empty());
    // A hook left unset names itself.
    TERacuniSocketIO::Okolina prazna;
    prazna.veza = o.veza;
    // With companies on the service again, the start gets far enough to need the hooks.
    o.veza->Execute(
        "UPDATE RadneOrganizacije SET parametarAPI_eRacunID = 'e0000000-0000-0000-0000-000000000001'");
    TERacuniSocketIO bez(prazna, chatovi);
    try {
        bez.StartConnection();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Indikator"), std::string::npos);
    }
}
