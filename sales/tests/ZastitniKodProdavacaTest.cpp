// A sales clerk who may issue cash invoices but may not read the unit's certificate (no member of
// welmo_tajne): his receipt, issued while the fiscal service is unreachable, carries its
// protective code signed with the unit's key in the database and its issue time, and the later
// fiscalization sends it signed the same way. The key is the committed test key
// (fiskal/tests/data/zki-test.pfx, password "zki-test"), stored as the administrator's save of the
// certificate stores it.
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "fiskal/FiskalnePoruke.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

using Fake = testsupport::FakeFiscalService;

// The receipt: 2 pieces at 12,50 with VAT, fiscal number 1 of premises PJ1 and register 7 of the
// entity 69435151530, issued on 2.1.2027 at 14:20:00. Its protective code was worked out of that
// input with the openssl tool over the committed key:
//   printf '%s' '6943515153002.01.2027 14:20:001PJ1725.00' | openssl dgst -sha1 -sign zki-test-key.pem |
//   md5sum
const QDateTime kIzdanProdavcev(QDate(2027, 1, 2), QTime(14, 20, 0));
constexpr const char* kZKIProdavcev = "b79bb29ffe174a34e80b6e077b8c050b";

QString elementZahtjeva(const QByteArray& body, const QString& ime) {
    const QRegularExpression re("<(?:\\w+:)?" + ime + ">([^<]*)</(?:\\w+:)?" + ime + ">");
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The receipt's progress dialog closes by itself after a clean answer; after an error the clerk
// closes it.
void zatvoriDijalogProdavaca(testsupport::ScriptedDialogs& seam, int cekajMs = 30000) {
    seam.onShownDialog([cekajMs](QDialog& d) {
        fiskaltest::doKrajaObrade(d, cekajMs);
        if (d.isVisible())
            d.reject();
    });
}

int portBezServisa() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// The committed test certificate as the openssl tool takes it out of its PKCS#12 file.
QString pemTestnogKljuca(const QString& mapa) {
    const QString pem = mapa + "/zki-test-cert.pem";
    QProcess openssl;
    openssl.start("openssl", {"pkcs12", "-in",
                              qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/zki-test.pfx",
                              "-passin", "pass:zki-test", "-nokeys", "-clcerts", "-out", pem});
    EXPECT_TRUE(openssl.waitForFinished(20000));
    return pem;
}

class ZastitniKodProdavaca : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    QString ro, pj, krajnja, djelatnik, vijak, namjena;
    QString login = "prodavac_zki_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> prodavac;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        env.kwf->setTimeOutZatvaranja(0);
        QFile::copy(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/fiskal/tests/data/zki-test.pfx",
                    env.path("certifikati/zki-test.pfx"));
        QDir().mkpath(env.path("zahtjevi"));
        QDir().mkpath(env.path("odgovori"));
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        // The administrator's entity and unit with the certificate he set in the unit's window:
        // its folder, file and password, and the key his save stores.
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, USustavuPDVa) "
            "VALUES ('Ključ d.o.o.', '69435151530', '2020-01-01', 1)");
        const QString lozinka = shell::sakrijLozinkuZaPostavke("zki-test");
        pj = salestest::redAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja, "
            "FiskalnaOznakaPJ, FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, "
            "FisCertifikatPass, "
            "FisNoviEncodeDecodePass, FisDatumVrijemeSlanja, FisDatumVrijemePrijaveNovogRadnogVremena, "
            "FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (" +
            lit(ro) + ", 'Dućan', 'D', 1, 'PJ1', 'P', '" + env.path("certifikati") + "', 'zki-test.pfx', '" +
            lozinka + "', 1, now(), now(), '" + env.path("zahtjevi") + "', '" + env.path("odgovori") + "')");
        ASSERT_EQ(masterdata::PravilaPoslovneJedinice(testsupport::connOwner())
                      .PohraniKljucCertifikata(pj, env.path("certifikati"), "zki-test.pfx", lozinka),
                  QString());
        // The shipped retail receipts' kind, an outgoing kind of the cash class, given the till's
        // fiscal mark 7 in the document kinds' register.
        const QString klasa =
            salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Gotovinski računi'");
        krajnja = salestest::vrstaDokumenta("Računi krajnja potrošnja");
        ASSERT_FALSE(klasa.isEmpty());
        ASSERT_FALSE(krajnja.isEmpty());
        ASSERT_EQ(
            tekst("SELECT KlasaID || '|' || Izlazni FROM FakturiranjeDokumenti WHERE ID = " + lit(krajnja)),
            klasa + "|1");
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Računi krajnja potrošnja", {{"FiskalnaOznakaBlagajne", "7"}}),
            QString());
        djelatnik =
            novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Identifikator, OIB, "
                 "Oznaka) VALUES (" +
                 lit(ro) + ", 'Ana', 'Ana', '7', '12345678903', 'AN')");
        // The shipped purpose with the tax in the price; the screw at the shipped 25 % saved in the
        // goods register (each test its own code).
        namjena = salestest::namjenaPorezUCijeni();
        static int roba = 0;
        vijak = salestest::robaIzRegistra(ro, "Vijak", "ZKI-V" + QString::number(++roba), "PDV25");
        ASSERT_FALSE(vijak.isEmpty());
        // The clerk the administrator makes with the sales right that issues a receipt.
        prodavac = testsupport::vezaNovogKorisnika(login, "Prodavac-Zki-1");
        testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Pristup");
        testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Dodavanje");
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id,
                                                                 bool ign, bool presk) {
            zatvoriDijalogProdavaca(seam);
            return funkcije::FiskalizirajRacun(*prodavac, *env.kwf, prefiks, id, ign, presk);
        };
    }
    void TearDown() override {
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset();
        testsupport::postaviNeutralneKuke();
    }
    void usmjeri(int port) {
        fiskal::TSOAPParametri s;
        s.URL = fake.url();
        s.Port = port;
        s.Action = fake.action();
        s.Timeout = 3000;
        s.CAFile = fiskaltest::pki().serviceCaPem;
        env.kwf->setSOAPParametri(s);
        env.kwf->setSOAPTestParametri(s);
    }
    QVariant stupac(const QString& col, const QString& id) {
        return testsupport::connOwner().ExecuteScalar("SELECT " + col +
                                                      " FROM FakturiranjeZaglavlja WHERE ID = " + lit(id));
    }
    // The clerk's cash invoice of 2 pieces, saved and closed as the payment dialog closes it, at
    // 14:20 of its day.
    QString izdajRacun() {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {krajnja, ro, pj, kIzdanProdavcev.date()};
        d.fakturiraID = djelatnik;
        sales::dokumenti::NovaStavkaProdaje st;
        st.robaID = vijak;
        st.namjenaID = namjena;
        st.nacin.porezUCijeni = true;
        st.nacin.cijeneSPDVom = true;
        st.vrijednosti.Q = 2;
        st.vrijednosti.C = 12.5;
        st.vrijednosti.V = 25;
        const QString id = sales::dokumenti::SpremiDokumentProdaje(*prodavac, d, {st}).id;
        sales::dokumenti::ZakljucenjeRacuna z;
        z.zaglavljeID = id;
        z.placanje.Iznos = z.placanje.Gotovina = z.placanje.Uplata = rtl::Currency::fromDouble(25);
        sales::dokumenti::PravilaGotovinskogRacuna(*prodavac).Zakljuci(z, kIzdanProdavcev);
        return QUuid::fromString(id).toString(QUuid::WithoutBraces);
    }
};

TEST_F(ZastitniKodProdavaca, AClerkWithoutTheCertificatesPasswordIssuesAReceiptWithItsProtectiveCode) {
    ASSERT_NE(prodavac
                  ->ExecuteScalar("SELECT has_column_privilege('fakturiranjeposlovnejedinice', "
                                  "'fiscertifikatpass', 'SELECT')::int")
                  .toInt(),
              1)
        << "the clerk reads the certificate's password";
    const QString id = izdajRacun();
    // The service is unreachable; the receipt is fiscalized as the cash invoice form does it: the
    // unit's certificate, then the receipt builder.
    usmjeri(portBezServisa());
    seam.allowUnscriptedNotices(true);
    ASSERT_TRUE(funkcije::UcitajFiskalniCertifikatPJ(*prodavac, pj, *env.kwf))
        << seam.lastText().toStdString();
    zatvoriDijalogProdavaca(seam, 3000);
    EXPECT_FALSE(funkcije::FiskalizirajRacun(*prodavac, *env.kwf, "Fakturiranje", id, false, false));
    EXPECT_TRUE(fake.received().empty());
    EXPECT_EQ(stupac("FisZastitniKodIzdavatelja", id).toString(), kZKIProdavcev);
    EXPECT_EQ(stupac("FisZastitniKodJeBezPotpisa", id).toInt(), 0);
    EXPECT_EQ(stupac("to_char(FisDatumVrijemeIzdavanja, 'DD.MM.YYYY HH24:MI:SS')", id).toString(),
              "02.01.2027 14:20:00");
    EXPECT_TRUE(stupac("NULLIF(FisJIR, '')", id).isNull());
    EXPECT_EQ(stupac("FisOznakaNaknadneDostave", id).toInt(), 1);
    // The request was signed on the way (through the database) and kept before the send failed.
    const QStringList zahtjevi = QDir(env.path("zahtjevi")).entryList(QDir::Files);
    ASSERT_EQ(zahtjevi.size(), 1) << zahtjevi.join(',').toStdString();
    EXPECT_EQ(
        elementZahtjeva(fiskaltest::readFile(env.path("zahtjevi/" + zahtjevi.front())).toUtf8(), "ZastKod"),
        kZKIProdavcev);

    // Listed for the later fiscalization at its issue time; sent again once the service is back,
    // with the same code and a signature that verifies with the certificate's public key.
    usmjeri(fake.port());
    fiskalmodul::NaknadnaFiskalizacija naknadna(*prodavac, *env.kwf, "Prodaja", ro);
    const std::vector<fiskalmodul::RacunBezJIR> ponudjeni = naknadna.Ucitaj();
    ASSERT_EQ(ponudjeni.size(), 1u);
    EXPECT_EQ(ponudjeni.front().Datum, kIzdanProdavcev);
    naknadna.Fiskaliziraj(ponudjeni);
    ASSERT_EQ(fake.received().size(), 1u);
    const Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "RacunZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(elementZahtjeva(r.body, "ZastKod"), kZKIProdavcev);
    EXPECT_EQ(elementZahtjeva(r.body, "NakDost"), "true");
    EXPECT_EQ(elementZahtjeva(r.body, "DatVrijeme"), "02.01.2027T14:20:00");
    const QString poslan = env.path("poslan.xml");
    QFile f(poslan);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.body);
    f.close();
    QProcess xmlsec;
    xmlsec.start("xmlsec1", {"--verify", "--trusted-pem", pemTestnogKljuca(env.path("")), "--id-attr:Id",
                             QString(fiskal::FiskalnePoruke::kNamespace) + ":RacunZahtjev", poslan});
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
}

// The clerk's connection reaches neither the key nor a signature of another module: the key's
// table is refused him, and so is the till's signature (he holds only sales rights).
TEST_F(ZastitniKodProdavaca, TheClerkReadsNoKeyAndSignsOnlyAsWhoIssuesSalesReceipts) {
    const auto stanje = [&](const QString& sql) {
        try {
            prodavac->ExecuteScalar(sql);
            return QString();
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    };
    EXPECT_EQ(stanje("SELECT * FROM FiskalniKljucevi"), "42501");
    const QString sazetak = "'\\x" + QString(40, 'b') + "'::bytea";
    EXPECT_EQ(stanje("SELECT FiskalniPotpis(" + lit(pj) + ", 'Prodaja', 'sha1', " + sazetak + ")"),
              QString());
    EXPECT_EQ(stanje("SELECT FiskalniPotpis(" + lit(pj) + ", 'POS blagajna', 'sha1', " + sazetak + ")"),
              "42501");
}

} // namespace
