// A blocking call on the main thread shows the circular progress window while it waits and
// takes it away after; quick calls and calls on other threads show none.
#include "net/CekanjePoziva.h"
#include "framework/TfrmProgress.h"
#include "net/HttpCustom.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using testsupport::FakeHttpsServer;

namespace {

// The visible progress windows and their texts.
QStringList vidljiviProzori() {
    QStringList t;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<framework::TfrmProgressKruzni*>(w); p && p->isVisible())
            t << p->windowTitle() + "|" + p->labPoruka->text();
    return t;
}

class CekanjePoziva : public ::testing::Test {
protected:
    void SetUp() override {
        netio::HttpClient::setDefaultCaFile(server.caFile());
        // The slow call is answered only once the test has looked at the windows during it (the
        // bound only guards against a hang), however late a loaded machine serves the look.
        server.on("GET", "/sporo", [this](const FakeHttpsServer::Request&) {
            for (int i = 0; i < 3000 && !pogledano; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return FakeHttpsServer::Reply::json("{\"ok\":true}");
        });
        server.on("GET", "/brzo", [](const FakeHttpsServer::Request&) {
            return FakeHttpsServer::Reply::json("{\"ok\":true}");
        });
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    // Runs a call with the progress guard, looking at the windows at `nakonMs` into the call.
    QStringList pogledajTijekom(const QString& put, int nakonMs) {
        QStringList vidjeno;
        QTimer::singleShot(nakonMs, [this, &vidjeno] {
            vidjeno = vidljiviProzori();
            pogledano = true;
        });
        net::TCustomIdHTTP http;
        const net::TCekanjePoziva cekanje(http, "Dohvat " + put, "Provjera");
        const netio::HttpResponse r = http.Get(server.url() + put);
        EXPECT_EQ(r.status, 200);
        return vidjeno;
    }

    std::atomic<bool> pogledano{false}; // declared first: it outlives the server and its handlers
    FakeHttpsServer server;
};

} // namespace

TEST_F(CekanjePoziva, ASlowCallShowsTheWindowUntilItsAnswer) {
    EXPECT_EQ(pogledajTijekom("/sporo", 900), QStringList({"Provjera|Dohvat /sporo"}));
    EXPECT_TRUE(vidljiviProzori().isEmpty()) << "the window goes with the answer";
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<framework::TfrmProgressKruzni*>(w)) << "and is freed";
}

TEST_F(CekanjePoziva, QuickCallsAndOtherThreadsShowNone) {
    int pozvan = 0;
    net::TCustomIdHTTP http;
    http.OnProgress = [&pozvan](qint64, qint64) {
        ++pozvan;
        return true;
    };
    {
        const net::TCekanjePoziva cekanje(http, "brzo");
        EXPECT_EQ(http.Get(server.url() + "/brzo").status, 200);
        EXPECT_TRUE(vidljiviProzori().isEmpty());
    }
    EXPECT_GT(pozvan, 0) << "the client's own progress callback still runs";
    EXPECT_TRUE(http.OnProgress) << "and is given back";

    // On a worker thread the call waits without any window.
    QStringList vidjeno;
    QTimer::singleShot(900, [this, &vidjeno] {
        vidjeno = vidljiviProzori();
        pogledano = true;
    });
    std::thread radnik([this] {
        net::TCustomIdHTTP h;
        const net::TCekanjePoziva cekanje(h, "radnik");
        EXPECT_EQ(h.Get(server.url() + "/sporo").status, 200);
    });
    EXPECT_TRUE(testsupport::posluzujDok([this] { return pogledano.load(); }, 30000));
    radnik.join();
    EXPECT_TRUE(vidjeno.isEmpty());
}
