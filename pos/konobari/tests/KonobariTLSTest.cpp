// The waiters' server over HTTPS: with the settings' TLS on it speaks TLS with the REST server's
// certificate and key (ca.crt and ca.key of its folder), so a device that trusts the certificate
// signs its waiter in and a plain HTTP request gets no answer; with no certificate in the folder
// it does not start and says why.
#include "KonobariTestOkolina.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The REST server's certificate folder, with a certificate for 127.0.0.1 issued by the test
// authority.
const QTemporaryDir& mapaCertifikata() {
    static QTemporaryDir d;
    static const bool napravljena = [] {
        const testsupport::TestTlsPki& pki = testsupport::TestTlsPki::get();
        return QFile::copy(pki.serverCertPem, d.filePath("ca.crt")) &&
               QFile::copy(pki.serverKeyPem, d.filePath("ca.key"));
    }();
    EXPECT_TRUE(napravljena);
    return d;
}

class KonobariPrekoTLS : public konobaritest::Konobari {
protected:
    void pokreni(pos::konobari::OpcijeKonobara o = {}) override {
        const QString mapa = mapaCertifikata().path();
        pos::konobari::TPOSHttpServer(
            [mapa](fiskal::TPOSHttpServerParametri& p) {
                p.Port = 0;
                p.TLS = true;
                p.CertifikatiMapa = mapa;
            },
            o);
    }
};

TEST_F(KonobariPrekoTLS, ADeviceSignsItsWaiterInOverHttpsAndPlainHttpGetsNoAnswer) {
    ASSERT_TRUE(pos::konobari::POSHttpServerAktivan()) << pos::konobari::POSHttpServerGreske().toStdString();
    const int port = pos::konobari::POSHttpServerPort();
    httplib::SSLClient k("127.0.0.1", port);
    k.set_ca_cert_path(testsupport::TestTlsPki::get().caPem.toLocal8Bit().constData());
    k.enable_server_certificate_verification(true);
    k.set_read_timeout(30);
    k.set_default_headers({{"Authorization", "Bearer " + tajna}});
    auto r = k.Get("/api/users?id=11");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"id":"1"})");
    // A device's secret and its waiter's code never cross the network in the clear.
    httplib::Client obicni("127.0.0.1", port);
    obicni.set_read_timeout(5);
    obicni.set_default_headers({{"Authorization", "Bearer " + tajna}});
    auto o = obicni.Get("/api/users?id=11");
    EXPECT_FALSE(o && o->status == 200);
}

TEST_F(KonobariPrekoTLS, WithoutTheCertificateTheServerDoesNotStartAndSaysWhy) {
    pos::konobari::UgasiPOSHttpServer();
    QTemporaryDir prazna;
    pos::konobari::TPOSHttpServer([&prazna](fiskal::TPOSHttpServerParametri& p) {
        p.Port = 0;
        p.TLS = true;
        p.CertifikatiMapa = prazna.path();
    });
    EXPECT_FALSE(pos::konobari::POSHttpServerAktivan());
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().contains(
        QString::fromUtf8("Greška prilikom pokretanja POS HTTP servera: Nema certifikata ili ključa u ")))
        << pos::konobari::POSHttpServerGreske().toStdString();
}

} // namespace
