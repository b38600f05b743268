// An office of two workstations on one database over the network: each workstation's program
// reads the server's address ("host:port") and the database from the postavke.ini of its own data
// folder and signs in over TCP; an invoice saved at one is in the other's register at once, and
// when both had it open, the second to save is refused with the program's own message.
//
// The suite's cluster listens on its Unix socket only (many builds share this machine's ports), so
// the server's side of the network is a loopback relay in front of that socket: the programs'
// side is the network path a second workstation takes (libpq over TCP to 127.0.0.1).
#include "apps/welmo/tests/GodinaNoveInstalacije.h"
#include "framework/PromjeneDokumenta.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"

#include <QLocalSocket>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

using namespace godinatest;

namespace {

// A TCP listener on 127.0.0.1 that passes every connection's bytes both ways to the cluster's
// Unix socket, in a thread of its own (the test's libpq calls block the main thread).
class RelejPrema : public QThread {
public:
    explicit RelejPrema(QString putUticnice) : putUticnice_(std::move(putUticnice)) {}
    ~RelejPrema() override {
        quit();
        wait();
    }
    quint16 pokreni() {
        start();
        while (port_.load() == 0)
            QThread::msleep(5);
        return port_.load();
    }

protected:
    void run() override {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, this] {
            while (QTcpSocket* tcp = server.nextPendingConnection()) {
                auto* lokalna = new QLocalSocket(tcp);
                lokalna->connectToServer(putUticnice_);
                lokalna->waitForConnected(5000);
                QObject::connect(tcp, &QTcpSocket::readyRead, lokalna,
                                 [tcp, lokalna] { lokalna->write(tcp->readAll()); });
                QObject::connect(lokalna, &QLocalSocket::readyRead, tcp,
                                 [tcp, lokalna] { tcp->write(lokalna->readAll()); });
                QObject::connect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
                QObject::connect(lokalna, &QLocalSocket::disconnected, tcp, &QTcpSocket::disconnectFromHost);
                lokalna->write(tcp->readAll());
            }
        });
        port_.store(server.serverPort());
        exec();
    }

private:
    QString putUticnice_;
    std::atomic<quint16> port_{0};
};

// A workstation's data folder, its postavke.ini naming the office's server as the README tells.
struct RadnoMjesto {
    QTemporaryDir mapa;
    RadnoMjesto(quint16 port, const QString& baza) {
        QSettings ini(mapa.filePath("postavke.ini"), QSettings::IniFormat);
        ini.setValue("Database/SQLServer", QStringLiteral("127.0.0.1:%1").arg(port));
        ini.setValue("Database/Name", baza);
    }
    // The program's start: the settings file of the data folder, the server's address as the
    // login reads it, and the clerk's sign-in.
    std::unique_ptr<ado::TADOConnection> prijava(const QString& ime, const QString& lozinka) const {
        const QString prije = shell::PostavkeIniDatoteka;
        shell::PostavkeIniDatoteka = mapa.filePath("postavke.ini");
        const shell::TParametri postavke;
        shell::PostavkeIniDatoteka = prije;
        ado::ConnectionParams p = shell::parametriPosluzitelja(postavke.SQLServer);
        p.Database = postavke.Database;
        p.User = ime;
        p.Password = lozinka;
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
};

} // namespace

class UredViseRadnihMjesta : public GodinaNoveInstalacije {};

TEST_F(UredViseRadnihMjesta, AnInvoiceSavedAtOneWorkstationIsSeenAtTheOtherAndItsSecondEditIsRefused) {
    const ado::ConnectionParams klaster = testsupport::suiteParams();
    RelejPrema relej(klaster.Server + "/.s.PGSQL." + QString::number(klaster.Port));
    const quint16 port = relej.pokreni();
    const RadnoMjesto prvo(port, klaster.Database), drugo(port, klaster.Database);

    const QString ro = tvrtka();
    const auto [pj, fakturira] = jedinicaIDjelatnica(ro);
    const QString kupac = partner("Kupac Jedan d.o.o.", "69435151530");
    const QString stol = roba("Stol", "PDV25");
    // Two sales clerks made in "Korisnici", each at his own workstation.
    korisnik("prodaja_prva", {"Prodaja"});
    korisnik("prodaja_druga", {"Prodaja"});
    const QString pid = "_" + QString::number(QCoreApplication::applicationPid());
    auto ana = prvo.prijava("prodaja_prva" + pid, "Godina-26");
    auto ivo = drugo.prijava("prodaja_druga" + pid, "Godina-26");
    EXPECT_EQ(ana->Params().Server.toStdString(), "127.0.0.1");
    EXPECT_EQ(ana->Params().Port, port);

    const QString racun = GodinaNoveInstalacije::racun(*ana, ro, pj, fakturira, kupac, stol, "Stol", "PDV25",
                                                       4, 250, 25, QDate(2026, 1, 12));
    // 4 × 250,00 = 1.000,00 + 25 % VAT 250,00.
    EXPECT_EQ(skalar(*ivo, "SELECT Broj || ' ' || IznosUkupnoPotrazuje::numeric(19, 2) FROM "
                           "FakturiranjeZaglavlja WHERE ID = '" +
                               racun + "'")
                  .toStdString(),
              "1 1250.00");

    // Both open the invoice; Ana saves a note first (the header form writes its change time with
    // it), then Ivo's save is refused.
    auto promjene = [](ado::TADOConnection& c) {
        return framework::PromjeneDokumenta(c, "FakturiranjeZaglavlja", "FakturiranjeStavke");
    };
    using Op = framework::PromjeneDokumenta::Operacija;
    const auto anaOtvorila = promjene(*ana).Ucitaj(racun);
    const auto ivoOtvorio = promjene(*ivo).Ucitaj(racun);
    EXPECT_EQ(promjene(*ana).Provjeri(Op::SpremanjeZaglavlja, racun, {}, anaOtvorila), QString());
    ana->Execute("UPDATE FakturiranjeZaglavlja SET Napomena = 'Isporuka u petak', UpdateTime = "
                 "localtimestamp WHERE ID = '" +
                 racun + "'");
    EXPECT_EQ(promjene(*ivo).Provjeri(Op::SpremanjeZaglavlja, racun, {}, ivoOtvorio).toStdString(),
              "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(
        skalar(*ivo, "SELECT Napomena FROM FakturiranjeZaglavlja WHERE ID = '" + racun + "'").toStdString(),
        "Isporuka u petak");
}
