// An office of two workstations on one database over the network: each workstation's program
// reads the server's address ("host:port") and the database from the postavke.ini of its own data
// folder and signs in over TCP; an invoice saved at one is in the other's register at once, and
// when both had it open in the invoices' form, the second to save its header or its line there is
// refused with the program's own message.
//
// The suite's cluster listens on its Unix socket only (many builds share this machine's ports), so
// the server's side of the network is a loopback relay in front of that socket: the programs'
// side is the network path a second workstation takes (libpq over TCP to 127.0.0.1).
#include "apps/welmo/tests/GodinaNoveInstalacije.h"
#include "documents/Modul.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "masterdata/Modul.h"
#include "sales/Modul.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"
#include "testsupport/NeutralneKuke.h"

#include <QDateEdit>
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

// A workstation's invoices' form ("Prodaja", the kinds of class "Računi") over its own session: the
// program's hooks name that session's connection, user and entity while the form is made and
// while its user works in it.
class ProzorRacuna {
public:
    ProzorRacuna(ado::TADOConnection& veza, QString ro, QString pj, const QDate& od, const QDate& doDatuma)
        : veza_(veza), ro_(std::move(ro)), pj_(std::move(pj)) {
        radi([&] {
            // The clerk's period of work, chosen in his sales settings window.
            {
                sales::TfrmFakturiranjePostavke postavke(nullptr, veza_);
                postavke.RunCreate();
                postavke.show();
                postavke.findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma"))->setDate(od);
                postavke.findChild<QDateEdit*>(QStringLiteral("KnjizenjeDoDatuma"))->setDate(doDatuma);
                postavke.btnPotvrdi->click();
            }
            framework::FormRegistry registar;
            masterdata::registriraj(registar);
            documents::registriraj(registar);
            sales::registriraj(registar);
            framework::FormArgs args;
            args.Modul = "Prodaja";
            forma_.reset(qobject_cast<sales::dokumenti::TfrmFakturiranjeKnjizenje*>(
                registar.create("TfrmFakturiranjeKnjizenje", nullptr, args)));
            if (!forma_)
                return;
            forma_->show();
            forma_->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
        });
    }
    ~ProzorRacuna() {
        radi([this] {
            if (forma_ && ado::InEditModes(forma_->qZaglavlja->State()))
                framework::Guard([this] { forma_->qZaglavlja->Cancel(); });
            forma_.reset();
        });
    }
    sales::dokumenti::TfrmFakturiranjeKnjizenje* forma() const { return forma_.get(); }
    // The user's work in the form, with the hooks of his session.
    void radi(const std::function<void()>& posao) {
        framework::shellHooks().connMain = &veza_;
        framework::shellHooks().OtvoreneForme = [this] {
            return forma_ ? QList<QWidget*>{forma_.get()} : QList<QWidget*>{};
        };
        framework::dokumentServisi().Korisnik = [this] { return veza_.Params().User; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return framework::NormaliziraniKljuc(ro_);
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return framework::NormaliziraniKljuc(pj_);
            // The office sells without keeping stock: the entity does not check goods going below zero.
            if (kolona == "PravnaOsoba" || kolona == "USustavuPDVa" ||
                kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return "True";
            return {};
        };
        posao();
    }
    // The invoice found in the form's list again and its header opened for a change: its note typed
    // in (spremi saves it with F12).
    void spremiNapomenu(const QString& racun, const QString& napomena) {
        radi([&] {
            framework::Guard([&] {
                forma_->qZaglavlja->Requery();
                EXPECT_TRUE(forma_->qZaglavlja->Locate("ID", framework::NormaliziraniKljuc(racun)));
            });
            forma_->btnZaglavljaClick();
            framework::Guard([&] {
                forma_->qZaglavlja->Edit();
                forma_->qZaglavlja->FieldByName("Napomena").SetValue(napomena);
            });
        });
    }
    // The invoice's line changed in the form: its page of lines, the line opened for a change and its
    // price typed in.
    void izmijeniCijenu(const QString& racun, double cijena) {
        radi([&] {
            framework::Guard([&] {
                forma_->qZaglavlja->Requery();
                EXPECT_TRUE(forma_->qZaglavlja->Locate("ID", framework::NormaliziraniKljuc(racun)));
            });
            forma_->pcZaglavljaStavke->setCurrentWidget(forma_->tsStavke);
            framework::Guard([&] {
                forma_->qStavke->First();
                forma_->qStavke->Edit();
                forma_->qStavke->FieldByName("IzlaznaCijena").SetAsFloat(cijena);
            });
        });
    }
    void spremi() {
        radi([&] { tipka(Qt::Key_F12); });
    }

private:
    void tipka(int k) {
        framework::Guard([&] {
            int dolje = k;
            forma_->FormKeyDown(dolje, Qt::NoModifier);
            forma_->FormKeyUp(k, Qt::NoModifier);
        });
    }
    ado::TADOConnection& veza_;
    QString ro_, pj_;
    std::unique_ptr<sales::dokumenti::TfrmFakturiranjeKnjizenje> forma_;
};

} // namespace

class UredViseRadnihMjesta : public GodinaNoveInstalacije {
protected:
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        GodinaNoveInstalacije::TearDown();
    }
};

TEST_F(UredViseRadnihMjesta, AnInvoiceSavedAtOneWorkstationIsSeenAtTheOtherAndItsSecondEditIsRefused) {
    const ado::ConnectionParams klaster = testsupport::suiteParams();
    RelejPrema relej(klaster.Server + "/.s.PGSQL." + QString::number(klaster.Port));
    const quint16 port = relej.pokreni();
    const RadnoMjesto prvo(port, klaster.Database), drugo(port, klaster.Database);

    const QString ro = tvrtka();
    const auto [pj, fakturira] = jedinicaIDjelatnica(ro);
    const QString kupac = partner("Kupac Jedan d.o.o.", "69435151530");
    const QString stol = roba("Stol", "STOL", "PDV25");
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
    // Both have the invoice open in their invoices' forms, Ivo's listing what Ana saved; both type a
    // note into its header, Ana saves first, then Ivo's save is refused and his form keeps his
    // change unsaved.
    testsupport::postaviNeutralneKuke();
    seam.allowUnscriptedNotices(true);
    const QDate od(2026, 1, 1), doDatuma(2026, 12, 31);
    ProzorRacuna anin(*ana, ro, pj, od, doDatuma), ivin(*ivo, ro, pj, od, doDatuma);
    ASSERT_TRUE(anin.forma() && ivin.forma());
    // Ivo's register lists the invoice Ana saved: number 1, 4 × 250,00 = 1.000,00 + 25 % VAT 250,00.
    ivin.radi(
        [&] { ASSERT_TRUE(ivin.forma()->qZaglavlja->Locate("ID", framework::NormaliziraniKljuc(racun))); });
    EXPECT_EQ(ivin.forma()->qZaglavlja->FieldByName("Broj").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(ivin.forma()->qZaglavlja->FieldByName("IznosUkupnoPotrazuje").AsFloat(), 1250);
    anin.spremiNapomenu(racun, "Isporuka u petak");
    ivin.spremiNapomenu(racun, "Isporuka u ponedjeljak");
    ASSERT_EQ(anin.forma()->qZaglavlja->State(), ado::dsEdit) << seam.lastText().toStdString();
    ASSERT_EQ(ivin.forma()->qZaglavlja->State(), ado::dsEdit) << seam.lastText().toStdString();
    seam.clear();
    anin.spremi();
    EXPECT_EQ(anin.forma()->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ivin.spremi();
    EXPECT_EQ(seam.lastText().toStdString(),
              "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(ivin.forma()->qZaglavlja->State(), ado::dsEdit);
    EXPECT_EQ(
        skalar(*ivo, "SELECT Napomena FROM FakturiranjeZaglavlja WHERE ID = '" + racun + "'").toStdString(),
        "Isporuka u petak");

    // Ivo lets his note go; both change the price of the invoice's line, Ana saves first. Her line
    // carries the time of its change, so Ivo's save is refused by the program's own check (not by
    // the data layer's comparison of the row) and his form keeps his change unsaved.
    ivin.radi([&] { framework::Guard([&] { ivin.forma()->qZaglavlja->Cancel(); }); });
    ASSERT_EQ(ivin.forma()->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString stavka = "SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = '" + racun + "'";
    const QDateTime upisana = ivo->ExecuteScalar(stavka.arg("UpdateTime")).toDateTime();
    anin.izmijeniCijenu(racun, 240);
    ivin.izmijeniCijenu(racun, 260);
    ASSERT_EQ(anin.forma()->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    ASSERT_EQ(ivin.forma()->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    seam.clear();
    anin.spremi();
    EXPECT_EQ(anin.forma()->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_GT(ivo->ExecuteScalar(stavka.arg("UpdateTime")).toDateTime(), upisana);
    ivin.spremi();
    EXPECT_EQ(seam.lastText().toStdString(),
              "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(ivin.forma()->qStavke->State(), ado::dsEdit);
    EXPECT_EQ(skalar(*ivo, stavka.arg("IzlaznaCijena::numeric(19, 2) || ' ' || IzlazniIznos::numeric(19, 2)"))
                  .toStdString(),
              "240.00 1200.00");
}
