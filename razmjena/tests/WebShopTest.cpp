// The web-shop interface against shops of our own on loopback: signed requests, orders brought in
// as sales documents once each (a malformed or failed answer leaving nothing), goods, prices and
// stock sent in batches equal to the database, the catalogue file well-formed and put on the FTP
// test server, and the settings form's refusals. The clerk is the suite's program user with the
// sales rights; the administrator keeps the settings with the right to the important data.
#include "razmjena/WebShop.h"
#include "framework/FormRegistry.h"
#include "razmjena/Modul.h"
#include "razmjena/TfrmPostavkeWebAPI.h"
#include "razmjena/TfrmWebApiMarkerExport.h"
#include "razmjena/TfrmWebApiMarkerImport.h"
#include "razmjena/WebShopIzvoz.h"
#include "razmjena/WebShopKatalog.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include "fiskal/ProgramLog.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/CodePage.h"
#include "razmjena/tests/FiksturaRazmjene.h"
#include "shell/KWFunctions.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFtpServer.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <atomic>
#include <gtest/gtest.h>

using namespace razmjenatest;
using testsupport::FakeHttpsServer;

namespace {

// Runs the real order download and goods upload against local HTTPS and FTP servers, then compares
// what those servers received and what the database holds with values worked out by hand. Suite
// setup writes one organisation with its goods, price list and stock, and the tests share those
// rows. They therefore compare document counts before and after, and put back what they change in
// the shared settings. Per-test setup puts the WebAPI row back to a plain Marker transfer over
// HTTPS. Orders come in through ucitaj, goods go out through pokreni or the upload form, and the
// scripted dialogs record each message for the checks.
QString polje(const FakeHttpsServer::Request& r, const QString& ime) {
    // A form body writes a blank as '+', which QUrlQuery leaves as it stands, so it is replaced
    // before the percent decoding. That order keeps a real plus: "a+b%2Bc" gives "a b+c". Doing it
    // after the decoding would turn the encoded plus into a blank too.
    return QUrlQuery(QString::fromUtf8(r.body).replace('+', ' ')).queryItemValue(ime, QUrl::FullyDecoded);
}

// The static strings are shared by the whole suite, while the folder, the server and the dialog
// script are built anew for each test. A handler set with shop.on or a recorded message therefore
// cannot reach the next test, but a changed database row can.
class WebShop : public ::testing::Test {
protected:
    // IDs of the rows SetUpTestSuite inserts, kept as text so that sql() can quote them into
    // statements. They stay empty without a test cluster, in which case SetUp skips the tests
    // before anything reads them.
    static inline QString ro, pj, dokB2C, dokB2B, pdv, majica, tenisice, nepoznata, dostava, knjiga, sapun;
    QTemporaryDir mapa;
    FakeHttpsServer shop;
    testsupport::ScriptedDialogs dijalozi;

    // Appends RETURNING ID to the statement and hands back the new key as text. The text passed in
    // must therefore be a single INSERT with no closing semicolon and no RETURNING of its own.
    static QString id(const QString& s) {
        return testsupport::connOwner().ExecuteScalar(s + " RETURNING ID").toString();
    }

    // The order follows the keys: the organisation before its unit, the VAT rates before the
    // goods, the goods before the price list and stock, and the general settings last, because
    // they point to documents and goods. A failed ASSERT here leaves the remaining rows unwritten.
    static void SetUpTestSuite() {
        if (!testsupport::haveTestCluster())
            return;
        // The four operations on sales are what the order import and the goods run need. The right
        // to the important data is given separately, because reading the stored FTP password
        // depends on it.
        for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula("Prodaja", op);
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        ado::TADOConnection& v = testsupport::connOwner();
        ro = id("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Web trgovina d.o.o.', "
                "'69435151530')");
        // The web mark GSBJ1 is the name under which this unit's stock appears in the goods file,
        // as in "GSBJ1:7.00".
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, WebOznaka, "
                "WebGlavnoSkladiste) VALUES (" +
                sql(ro) + ", 'Skladište', 'S1', 'GSBJ1', 1)");
        // The organisation and its default unit refer to each other. The unit needs the
        // organisation's ID at insert, so the organisation gets its default unit in this second
        // step.
        v.Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " + sql(pj) +
                  " WHERE ID = " + sql(ro));
        dokB2C = id("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Web narudžba B2C', 1)");
        dokB2B = id("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Web narudžba B2B', 1)");
        // The shipped 25 %.
        pdv = v.ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25'")
                  .toString();
        ASSERT_FALSE(pdv.isEmpty()) << "the initial data hold no VAT rate of 25 %";
        // Inserts one item and returns its ID. The bar code is "385" and the item's code, so W-1
        // gets 385W-1, which the goods file must repeat. The third argument goes into
        // PrikazNaWebu: the items with 0 are uploaded, those with 1 are not. UpdateTime is the
        // present moment, so a run asking for changes since an hour ago finds them.
        const auto roba = [&](const QString& oznaka, const QString& naziv, int skriveno,
                              const QString& porez = pdv) {
            return id("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, BarCode, PorezNaDodanuVrijednostID, "
                      "PrikazNaWebu, "
                      "UpdateTime) VALUES (" +
                      sql(oznaka) + ", " + sql(naziv) + ", " + sql("385" + oznaka) + ", " + sql(porez) +
                      ", " + QString::number(skriveno) + ", localtimestamp)");
        };
        majica = roba("W-1", "Majica & kapa", 0);
        tenisice = roba("W-2", "Tenisice <Pro>", 0);
        nepoznata = roba("W-NEP", "Nepoznati proizvod", 1);
        dostava = roba("W-DOST", "Dostava", 1);
        // Two items under the shipped lower rates, 13 % and 5 %.
        const auto stopa = [&](const char* oznaka) {
            return v
                .ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = " +
                               sql(QString::fromLatin1(oznaka)))
                .toString();
        };
        ASSERT_FALSE(stopa("PDV13").isEmpty() || stopa("PDV5").isEmpty())
            << "the initial data hold no VAT rates of 13 % and 5 %";
        // Both items are kept out of the upload by the 1 and serve the business order tests.
        // Orders find goods by their code whatever that column holds.
        knjiga = roba("W-3", "Knjiga", 1, stopa("PDV13"));
        sapun = roba("W-4", "Sapun", 1, stopa("PDV5"));
        // The shipped home currency of today.
        const QString valuta = funkcije::IDDomaceValute(v, QDateTime::currentDateTime());
        ASSERT_FALSE(valuta.isEmpty()) << "the initial data hold no home currency of today";
        const QString cjenik =
            id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, ValutaID, "
               "Vazeci) VALUES (" +
               sql(pj) + ", " + sql(valuta) + ", 1)");
        // The prices agree with the 25 % rate: 10 x 1.25 = 12.50 and 80 x 1.25 = 100. The Marker
        // file must carry the second figure of each pair, so a run that took the price without VAT
        // would show at once.
        v.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                  "CijenaSPDV) "
                  "VALUES (" +
                  sql(cjenik) + ", " + sql(majica) + ", 1, 10, 12.5), (" + sql(cjenik) + ", " +
                  sql(tenisice) + ", 2, 80, 100)");
        // Stock is kept by year, hence the year of now() and not a fixed number. Just W-2 gets a
        // row, so its 7 pieces can be told from the zeros of the other stores.
        v.Execute("INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, "
                  "Stanje, "
                  "UpdateTime) VALUES (" +
                  sql(ro) + ", " + sql(pj) + ", " + sql(tenisice) +
                  ", extract(year FROM now())::int, 7, localtimestamp)");
        // The settings table is meant to hold one row. It is inserted just when the table is
        // empty, so that the UPDATE below, which has no WHERE, has something to change.
        v.Execute(
            "INSERT INTO PostavkeOpceERacuni (ID) SELECT gen_random_uuid() WHERE NOT EXISTS (SELECT 1 FROM "
            "PostavkeOpceERacuni)");
        // Sets which document kind an order of each customer kind becomes, which item stands for
        // the delivery, and which item takes a product the shop knows and the database does not.
        v.Execute("UPDATE PostavkeOpceERacuni SET WebNarudzbaDokumentID = " + sql(dokB2C) +
                  ", WebNarudzbaB2BDokumentID = " + sql(dokB2B) +
                  ", WebNarudzbaDostavaRobaID = " + sql(dostava) + ", WebNarudzbaRobaID = " + sql(nepoznata));
        // The buyers' country is the shipped Croatia.
        ASSERT_EQ(
            v.ExecuteScalar("SELECT count(*) FROM Drzave WHERE Naziv = 'Hrvatska' AND OznakaDvoslovna = 'HR'")
                .toInt(),
            1);
    }

    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
        // The fake server's certificate comes from a test authority, so the client must be told to
        // trust it before a test sends anything. The setting belongs to the class and not to one
        // client, which is why TearDown empties it again.
        netio::HttpClient::setDefaultCaFile(shop.caFile());
        // The sent files are also written to this folder. Pointing it at the test's temporary
        // folder lets the catalogue tests compare the local copy with the uploaded one and has it
        // deleted afterwards.
        razmjena::MapaIzvjestajaWeba() = mapa.path();
        // Sets back the columns that tests change most: the shop kind, the transfer way, the batch
        // size and the last send. Columns not named here or in postavi, such as ftpUpload_Pass,
        // keep what an earlier test wrote until the row is deleted.
        postavi("webApiVrstaMarker = 1, webApiVrstaNivago = 0, webApiVrstaDravik = 0, PrijenosPrekoFTP = 0, "
                "WebApiImportMaksimalnoStavki = 0, WebApiZadnjiPostNaWeb = NULL");
    }
    void TearDown() override { netio::HttpClient::setDefaultCaFile({}); }

    // The entity's settings row as the administrator keeps it, with these columns changed.
    void postavi(const QString& stupci) {
        ado::TADOConnection& v = testsupport::connOwner();
        // The tests of the settings form delete the row, so it is created again here when absent.
        // Without this the UPDATE would quietly match nothing.
        v.Execute("INSERT INTO WebAPI (RadnaOrganizacijaID, Naziv) SELECT " + sql(ro) +
                  ", 'Trgovina' WHERE NOT EXISTS (SELECT 1 FROM WebAPI WHERE RadnaOrganizacijaID = " +
                  sql(ro) + ")");
        // The addresses are written on each call, because every test has its own server with its
        // own url(). The argument is raw SQL put after the fixed columns. It must be a list of
        // assignments and may not name one of the fixed columns, since PostgreSQL refuses two
        // assignments to the same column in one UPDATE.
        v.Execute(
            "UPDATE WebAPI SET WebApiAccessCode = 'ACC-1', WebApiUserCode = 'tajna', WebApiURLImport = " +
            sql(shop.url() + "/import") + ", WebApiURLImportB2B = " + sql(shop.url() + "/importb2b") +
            ", WebApiURLExportNarudzbe = " + sql(shop.url() + "/narudzbe") +
            ", WebApiURLExportNarudzbeB2B = " + sql(shop.url() + "/narudzbeb2b") + ", " + stupci +
            " WHERE RadnaOrganizacijaID = " + sql(ro));
    }

    // Counts the documents of one kind over the program user's connection. The tests read it
    // before and after an import, because documents of earlier tests stay in the table.
    static int dokumenti(const QString& dok) {
        return testsupport::connMain()
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                           sql(dok))
            .toInt();
    }

    // Runs the export as the transfer form starts it and waits for its end on the main thread.
    QString pokreni(const QString& akcija, const QDateTime& moment, bool b2c = true) {
        // The run is given login parameters and not an open connection, so it works under a login
        // of its own. The moment limits the goods to those changed since then.
        razmjena::OpcijeImportaNaWeb o;
        o.akcija = akcija;
        o.zaB2C = b2c;
        o.moment = moment;
        o.radnaOrganizacijaID = ro;
        o.veza = testsupport::suiteParams();
        QString izvjestaj;
        bool gotovo = false;
        // The callback writes into locals of this method by reference, so the method must not
        // return before it has run. The loop on gotovo below ensures that.
        o.kraj = [&](const QString& r) {
            izvjestaj = r;
            gotovo = true;
        };
        auto* t = razmjena::PokreniImportNaWeb(o);
        EXPECT_NE(t, nullptr);
        // A second run asked for meanwhile is not started.
        EXPECT_EQ(razmjena::PokreniImportNaWeb(o), nullptr);
        // Waiting has to process events, not sleep, so that the callback can be delivered to this
        // thread while the run goes on. The 50 is the most milliseconds one round may take before
        // the flag is looked at again.
        while (!gotovo)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return izvjestaj;
    }

    // Presses "Učitaj narudžbe" on the download form with the customer kind chosen.
    void ucitaj(bool b2c) {
        // The form is built on the program user's connection for the suite's organisation.
        // RunCreate comes before show and before the choices are touched, as it does wherever a
        // form is used here.
        razmjena::TfrmWebApiMarkerExport f(nullptr, testsupport::connMain(), ro, "prodavac");
        f.RunCreate();
        f.show();
        (b2c ? f.rbB2C : f.rbB2B)->setChecked(true);
        // Asking for all orders gives the query "limit=0" with no filter, so the answer does not
        // depend on which documents earlier tests left behind.
        f.rbSve->setChecked(true);
        f.btnExportNarudzbeClick();
    }
};

} // namespace

TEST_F(WebShop, RequestsAreSignedAndShapedForEachKind) {
    // The milliseconds are 42 on purpose: the code pads every part, so they appear as 042 and the
    // whole code has 17 digits.
    const QDateTime t(QDate(2026, 3, 15), QTime(9, 30, 5, 42));
    EXPECT_EQ(razmjena::KodZahtjeva(t), "20260315093005042");
    // Digests worked out with another tool: SHA-1 of the code page's bytes, SHA-512 of UTF-8.
    EXPECT_EQ(
        razmjena::PotpisZahtjeva(razmjena::VrstaWebShopa::Marker, "ACC-1", "20260315093005042", "tajna"),
        "329fb1bc6705ee3266486b368a321d27adbf3c0f");
    EXPECT_EQ(
        razmjena::PotpisZahtjeva(razmjena::VrstaWebShopa::Nivago, "ACC-1", "20260315093005042", "tajna"),
        "5c10b5344a56d91042f7ddca927bd1d58dbac6a92e86147cd9695e0c84b80580a44d0190098deb4d709603d4fb7cd5f61e67"
        "e0"
        "870eb214e42e8d4ed2b449192e");
    // Č is one byte, C8, in windows-1250 and two bytes, C4 8C, in UTF-8. The digests of plain
    // ASCII codes come out the same either way, so this case is the one that fixes the encoding
    // for Marker.
    EXPECT_EQ(razmjena::PotpisZahtjeva(razmjena::VrstaWebShopa::Marker, "ACČ", "20260315093005042", "tajna"),
              "576e1dc376a277fc7b8d7a6367d874b25c7663ac");
    // Dravik has no signed requests, so it gets an empty text and no digest.
    EXPECT_EQ(razmjena::PotpisZahtjeva(razmjena::VrstaWebShopa::Dravik, "ACC-1", "1", "tajna"), "");

    razmjena::WebApiPostavke p;
    p.WebApiAccessCode = "ACC-1";
    p.WebApiUserCode = "tajna";
    p.WebApiURLExportNarudzbe = "https://shop/n";
    p.WebApiURLExportNarudzbeB2B = "https://shop/b2b";
    using F = razmjena::FilterNarudzbi;
    // One row pairs a shop kind, a filter and the text typed into it with the address and the
    // first form field they must give. Marker puts the filter into the address, while Nivago keeps
    // the address bare and sends its date filter as a form field ahead of the access code.
    struct Slucaj {
        razmjena::VrstaWebShopa vrsta;
        F::Vrsta filter;
        // The same text goes into all three number boxes of the filter, so the test also shows
        // that the filter's kind picks the box. Text that is no number falls back to a default:
        // "abc" gives gt_id=0, "x" gives id=1 and "?" gives created=1.
        const char* tekst;
        bool b2c;
        const char* url;
        const char* prvoPolje;
    } slucajevi[] = {
        {razmjena::VrstaWebShopa::Marker, F::Sve, "", true, "https://shop/n?limit=0", "accesscode"},
        {razmjena::VrstaWebShopa::Marker, F::VeceOdBroja, "abc", true, "https://shop/n?gt_id=0&limit=0",
         "accesscode"},
        {razmjena::VrstaWebShopa::Marker, F::VeceOdBroja, "41", false, "https://shop/b2b?gt_id=41&limit=0",
         "accesscode"},
        {razmjena::VrstaWebShopa::Marker, F::Broj, "x", true, "https://shop/n?id=1&limit=0", "accesscode"},
        {razmjena::VrstaWebShopa::Marker, F::ZadnjihSati, "?", true, "https://shop/n?created=1&limit=0",
         "accesscode"},
        {razmjena::VrstaWebShopa::Marker, F::DoDatuma, "", true,
         "https://shop/n?from_date_created=2026-04-02&limit=0", "accesscode"},
        {razmjena::VrstaWebShopa::Nivago, F::VeceOdBroja, "41", true, "https://shop/n", "accesscode"},
        {razmjena::VrstaWebShopa::Nivago, F::DoDatuma, "", true, "https://shop/n", "from_date_created"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.url);
        p.vrsta = s.vrsta;
        F f;
        f.vrsta = s.filter;
        f.tekstBroja = f.tekstJednog = f.tekstSati = QString::fromUtf8(s.tekst);
        f.datum = QDate(2026, 4, 2);
        const razmjena::ZahtjevNarudzbi z = razmjena::SastaviZahtjevNarudzbi(p, f, s.b2c, t);
        // This must stop the test, since the checks below take the first and the last field, which
        // an empty list does not have.
        ASSERT_TRUE(z.salje);
        EXPECT_EQ(z.url, QString::fromUtf8(s.url));
        EXPECT_EQ(z.polja.first().first, QString::fromUtf8(s.prvoPolje));
        // The signature closes the list of fields and must be made from the request code of the
        // same moment t. A second reading of the clock would give a digest the shop could not
        // match with the code sent.
        EXPECT_EQ(z.polja.last(),
                  qMakePair(QStringLiteral("signature"),
                            razmjena::PotpisZahtjeva(s.vrsta, "ACC-1", "20260315093005042", "tajna")));
    }
    // For Dravik no order request is built and nothing is posted. The empty answer shows that the
    // call returned without an exchange.
    p.vrsta = razmjena::VrstaWebShopa::Dravik;
    EXPECT_FALSE(razmjena::SastaviZahtjevNarudzbi(p, {}, true, t).salje);
    EXPECT_EQ(razmjena::PosaljiPodatkeNaWeb(p, "<Catalog/>", true), "");
}

// Order 7001 gathers the special cases: blanks around a name, a country code in small letters, an
// empty OIB, an unknown product X-99, a coupon worth 0 and a delivery price given as an attribute.
// Its sum is 25.00 + 100 + 4.50 = 129.50. The order "abc" has no usable number and must be
// refused, while 7002 has no lines and is still imported, so two of the three become documents.
const char* const kNarudzbe = R"(<?xml version="1.0" encoding="UTF-8"?>
<Webshop>
  <WebshopOrder id="7001" cijenaDostave="4.50" total="129.50">
    <FirstName> Ana </FirstName><LastName>Horvat</LastName><OIB></OIB><Email>ana@primjer.hr</Email>
    <Address>Ilica 1</Address><City>Zagreb</City><Country>hr</Country><Phone>01 111</Phone>
    <WebshopOrderItem id="W-1" qty="2" price="12.50" total="25.00"><Title>Majica</Title></WebshopOrderItem>
    <WebshopOrderItem id="X-99" qty="1" price="100" total="100"><Title>Nešto novo</Title></WebshopOrderItem>
    <WebshopOrderExtraItem code="K1" total="0"><Title>Kupon</Title></WebshopOrderExtraItem>
  </WebshopOrder>
  <WebshopOrder id="abc"><FirstName>Bez</FirstName><LastName>Broja</LastName></WebshopOrder>
  <WebshopOrder id="7002"><FirstName>Iva</FirstName><LastName>Kos</LastName><Email>iva@primjer.hr</Email></WebshopOrder>
</Webshop>)";

TEST_F(WebShop, OrdersBecomeSalesDocumentsOnceEachWithTheirLines) {
    shop.on("POST", "/narudzbe", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        r.body = kNarudzbe;
        r.contentType = "text/xml";
        return r;
    });
    const int prije = dokumenti(dokB2C);
    ucitaj(true);
    // The summary is the last message, after those about single orders. It counts two, because the
    // refusal of "abc" does not stop the order that follows it.
    EXPECT_TRUE(dijalozi.lastText().contains("Uvezeno narudžbi: 2")) << dijalozi.lastText().toStdString();
    ASSERT_EQ(dokumenti(dokB2C), prije + 2);
    // The request carried the codes and the signature of its own request code.
    const auto zahtjev = shop.received().back();
    EXPECT_EQ(zahtjev.query, "limit=0");
    // The signature is worked out again from the request code the shop received, since the code
    // comes from the clock and cannot be written down beforehand.
    EXPECT_EQ(polje(zahtjev, "signature"), razmjena::PotpisZahtjeva(razmjena::VrstaWebShopa::Marker, "ACC-1",
                                                                    polje(zahtjev, "requestcode"), "tajna"));
    // Hand-worked lines of order 7001: the known goods, the unknown product on its goods item
    // with the shop's values, the delivery last with quantity 1.
    const QString linije =
        testsupport::connMain()
            .ExecuteScalar("SELECT string_agg(s.RedniBroj || ' ' || s.RobaNaziv || ' ' || "
                           "s.IzlaznaKolicina::numeric(9,2) || ' ' || "
                           "s.IzlaznaCijena::numeric(9,2) || ' ' || s.IzlazniIznos::numeric(9,2) || ' ' || "
                           "s.PorezNaDodanuVrijednostPosto::numeric(9,0), '|' ORDER BY s.RedniBroj) FROM "
                           "FakturiranjeStavke s JOIN "
                           "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Broj = 7001 AND "
                           "z.DokumentFakturiranjaID = " +
                           sql(dokB2C))
            .toString();
    EXPECT_EQ(linije.toStdString(),
              "1 Majica & kapa 2.00 12.50 25.00 25|2 Nepoznati proizvod 1.00 100.00 100.00 25|"
              "3 Dostava 1.00 4.50 4.50 25");
    // The buyer is the trimmed first name and the last name joined by one blank: " Ana " and
    // "Horvat" give "Ana Horvat".
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar(
                      "SELECT p.Naziv1 || '/' || p.EMail FROM FakturiranjeZaglavlja z JOIN PoslovniPartneri "
                      "p ON p.ID = z.PoslovniPartnerID WHERE z.Broj = 7001 AND z.DokumentFakturiranjaID = " +
                      sql(dokB2C))
                  .toString(),
              "Ana Horvat/ana@primjer.hr");
    // The refusal of order "abc" is looked for among all messages, because the summary shown after
    // it is what lastText returns.
    EXPECT_TRUE(std::any_of(dijalozi.shown().begin(), dijalozi.shown().end(), [](const auto& s) {
        return s.text == "Neuspjelo formiranje broja dokumenta narudžbe web shopa.";
    }));
    // The same answer again brings nothing new.
    dijalozi.clear();
    ucitaj(true);
    EXPECT_EQ(dijalozi.lastText(), "Nije bilo narudžbi za uvoz.");
    EXPECT_EQ(dokumenti(dokB2C), prije + 2);
}

// An end customer's total is stored as it arrives, since it holds the VAT. A business customer's
// total comes without it: 100 at 25 % has 25 of VAT, so the line is stored as 125.00.
TEST_F(WebShop, BusinessOrdersAddTheTaxToTheLineAmount) {
    shop.on("POST", "/narudzbeb2b", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        r.body = R"(<Webshop><WebshopOrder id="8001"><OIB>69435151530</OIB><FirstName>Tvrtka</FirstName>
            <WebshopOrderItem id="W-1" qty="4" price="25" total="100"/></WebshopOrder></Webshop>)";
        return r;
    });
    ucitaj(false);
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar("SELECT s.IzlazniIznos::numeric(9,2)::text FROM FakturiranjeStavke s JOIN "
                                 "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Broj = 8001 AND "
                                 "z.DokumentFakturiranjaID = " +
                                 sql(dokB2B))
                  .toString(),
              "125.00");
}

// A business order's line amount is rounded as the documents round: the amount without VAT to
// the cent, and its own VAT of 25% to the cent on it. By hand: 10.01 + round(2.5025, 2) = 12.51
// (unrounded 12.5125); 3 x 3.3333 = 9.9999 gives 10.00 + 2.50 = 12.50. An order whose amount is
// no number is refused with a Croatian message and leaves nothing.
TEST_F(WebShop, BusinessOrderAmountsAreRoundedAsDocumentsRoundThem) {
    shop.on("POST", "/narudzbeb2b", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        r.body = R"(<Webshop><WebshopOrder id="8002"><OIB>69435151530</OIB><FirstName>Tvrtka</FirstName>
            <WebshopOrderItem id="W-1" qty="1" price="10.01" total="10.01"/>
            <WebshopOrderItem id="W-1" qty="3" price="3.3333" total="9.9999"/></WebshopOrder>
            <WebshopOrder id="8003"><OIB>69435151530</OIB><FirstName>Tvrtka</FirstName>
            <WebshopOrderItem id="W-1" qty="1" price="5" total="5,00 EUR"/></WebshopOrder></Webshop>)";
        return r;
    });
    const int prije = dokumenti(dokB2B);
    dijalozi.clear();
    ucitaj(false);
    // One of the two orders arrives. Each order stands or falls alone, so the refusal of 8003 does
    // not take back 8002 from the same answer.
    EXPECT_EQ(dokumenti(dokB2B), prije + 1);
    // string_agg over no rows gives NULL, which toString turns into an empty text. That is how the
    // check on 8003 shows that no line was left.
    const auto linije = [](int broj) {
        return testsupport::connMain()
            .ExecuteScalar("SELECT string_agg(s.IzlazniIznos::text, '|' ORDER BY s.RedniBroj) FROM "
                           "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                           "z.Broj = " +
                           QString::number(broj) + " AND z.DokumentFakturiranjaID = " + sql(dokB2B))
            .toString();
    };
    // The column is read with its own four decimals. 12.5100 and 12.5000 therefore prove that the
    // rounding happened before storing: the unrounded 12.5125 would be visible here.
    EXPECT_EQ(linije(8002), "12.5100|12.5000");
    EXPECT_EQ(linije(8003), "");
    // A decimal comma with a currency is not read as 5 or 500. The message quotes the field's name
    // and its text, so the clerk can see what the shop sent.
    EXPECT_TRUE(std::any_of(dijalozi.shown().begin(), dijalozi.shown().end(), [](const auto& d) {
        return d.text.contains(
            QString::fromUtf8("Narudžba web shopa ima neispravan podatak total: \"5,00 EUR\"."));
    })) << dijalozi.lastText().toStdString();
}

// A business line's VAT is worked on the rate as its row holds it, to the cent with halves away
// from zero. By hand, under the shipped rates: 10.50 at 13 % has 1.365 of VAT, 1.37, so 11.87;
// 0.30 at 5 % has 0.015, 0.02, so 0.32 (a binary 0.015 lies below the half and would give 0.31);
// 9.99 at 5 % has 0.4995, 0.50, so 10.49. Each line keeps its rate.
TEST_F(WebShop, BusinessOrderLinesTakeTheirVatAtTheirOwnRateHalvesUp) {
    shop.on("POST", "/narudzbeb2b", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        // W-3 carries 13 % and W-4 5 %, so one order mixes two rates. W-4 comes twice with
        // different amounts, which must stay two lines.
        r.body = R"(<Webshop><WebshopOrder id="8004"><OIB>69435151530</OIB><FirstName>Tvrtka</FirstName>
            <WebshopOrderItem id="W-3" qty="1" price="10.50" total="10.50"/>
            <WebshopOrderItem id="W-4" qty="3" price="0.10" total="0.30"/>
            <WebshopOrderItem id="W-4" qty="1" price="9.99" total="9.99"/></WebshopOrder></Webshop>)";
        return r;
    });
    dijalozi.clear();
    ucitaj(false);
    // The amounts are shown uncast with four decimals, so 0.3200 is the stored value and not a
    // result of rounding in the query. The rate is read from the line, which shows that each line
    // took its item's rate.
    EXPECT_EQ(
        testsupport::connMain()
            .ExecuteScalar("SELECT string_agg(s.RobaNaziv || ' ' || s.IzlazniIznos::text || ' ' || "
                           "s.PorezNaDodanuVrijednostPosto::numeric(9,2), '|' ORDER BY s.RedniBroj) FROM "
                           "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                           "WHERE z.Broj = 8004 AND z.DokumentFakturiranjaID = " +
                           sql(dokB2B))
            .toString()
            .toStdString(),
        "Knjiga 11.8700 13.00|Sapun 0.3200 5.00|Sapun 10.4900 5.00")
        << dijalozi.lastText().toStdString();
}

// A sales clerk who may not read the stored credentials downloads orders all the same: the
// settings are read without the withheld FTP password, which stays empty for him.
TEST_F(WebShop, AClerkWithoutTheCredentialsRightDownloadsOrders) {
    // A new login with its own connection that gets the sales rights and nothing more. The suite's
    // program user would prove nothing here, because he holds the right to the important data as
    // well.
    auto prodavac = testsupport::vezaNovogKorisnika("prodavac_weba", "Lozinka.2026");
    for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku("prodavac_weba", "Prodaja", op);
    // A password has to be stored first: were the column empty, the empty ftpUpload_Pass checked
    // below would say nothing about the right.
    postavi("ftpUpload_Pass = " + sql(razmjena::SifrirajLozinkuFtp("Ftp-lozinka-1")));
    // The row must still be found and its other columns filled. Just the column he may not read is
    // left out, so the import has the codes it needs to sign its request.
    const razmjena::WebApiPostavke p = razmjena::UcitajWebApiPostavke(*prodavac, ro);
    EXPECT_TRUE(p.postoji);
    EXPECT_EQ(p.WebApiAccessCode, "ACC-1");
    EXPECT_EQ(p.ftpUpload_Pass, "");
    shop.on("POST", "/narudzbe", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        r.body = R"(<Webshop><WebshopOrder id="7101"><FirstName>Marko</FirstName><LastName>Jurić</LastName>
            <Email>marko@primjer.hr</Email><WebshopOrderItem id="W-1" qty="1" price="12.50" total="12.50"/>
            </WebshopOrder></Webshop>)";
        return r;
    });
    const int prije = dokumenti(dokB2C);
    // ucitaj is not used, because it builds the form on the program user's connection. The
    // customer kind is left as the form sets it, which is the end customers: the request goes to
    // /narudzbe and the document is of their kind.
    razmjena::TfrmWebApiMarkerExport f(nullptr, *prodavac, ro, "prodavac_weba");
    f.RunCreate();
    f.show();
    f.rbSve->setChecked(true);
    f.btnExportNarudzbeClick();
    EXPECT_EQ(dijalozi.lastText().toStdString(), "Uvoz narudžbi je obavljen.\r\nUvezeno narudžbi: 1");
    EXPECT_EQ(dokumenti(dokB2C), prije + 1);
    // The download's progress window is gone once the summary is shown; the form stays open.
    for (const auto* w : f.findChildren<framework::TfrmProgressMali*>())
        EXPECT_FALSE(w->isVisible());
}

// An answer beyond any order list a shop sends is refused, not read into memory and imported.
TEST_F(WebShop, AnOversizedOrderAnswerIsRefusedAndImportsNothing) {
    shop.on("POST", "/narudzbe", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply r;
        // The order itself is complete and would be imported. The padding is blanks, which are
        // allowed between elements, so the size is the one thing wrong with the answer. The blanks
        // alone pass the limit by one byte.
        r.body = "<Webshop><WebshopOrder "
                 "id=\"7201\"><FirstName>Veliki</FirstName><LastName>Odgovor</"
                 "LastName><Email>velik@primjer.hr</Email>"
                 "<WebshopOrderItem id=\"W-1\" qty=\"1\" price=\"1\" total=\"1\"/></WebshopOrder>" +
                 QByteArray(razmjena::kNajveciOdgovorWeba + 1, ' ') + "</Webshop>";
        return r;
    });
    const int prije = dokumenti(dokB2C);
    ucitaj(true);
    EXPECT_TRUE(std::any_of(dijalozi.shown().begin(), dijalozi.shown().end(), [](const auto& d) {
        return d.text.startsWith("Greška: ");
    })) << dijalozi.shown().first().text.toStdString();
    EXPECT_EQ(dijalozi.lastText(), "Nije bilo narudžbi za uvoz.");
    EXPECT_EQ(dokumenti(dokB2C), prije);
}

// Whatever goes wrong with the answer, nothing is half written: a malformed document, an HTTP
// error, an order whose product exists nowhere (the unknown-products goods removed meanwhile).
TEST_F(WebShop, AFailedOrMalformedAnswerOrARefusedOrderLeavesNothing) {
    // Each case is one answer with the beginning of the message it must cause. In turn: a wrong
    // root element, a document cut off in a tag, an HTTP error whose status and body are shown, an
    // empty body, and a sound document with a product that cannot be placed.
    struct Slucaj {
        int status;
        QByteArray tijelo;
        const char* poruka;
    } slucajevi[] = {
        {200, "<Narudzbe><WebshopOrder id=\"9001\"/></Narudzbe>", "Neispravna struktura XML datoteke!"},
        {200, "<Webshop><WebshopOrder id=\"9002\"", "Neispravna struktura XML datoteke!"},
        {500, "kvar", "Greška: 500 kvar"},
        {200, "", "Datoteka odgovora je prazna."},
        {200,
         "<Webshop><WebshopOrder "
         "id=\"9003\"><FirstName>Kupac</FirstName><Email>x@y.hr</Email><WebshopOrderItem "
         "id=\"NEMA\"><Title>Kapa"
         "</Title></WebshopOrderItem></WebshopOrder></Webshop>",
         "Roba Kapa ne postoji u bazi podataka!"},
    };
    // The unknown-products setting is pointed at the delivery item and that item's code is
    // cleared, so the fallback finds no goods. Both changes are made once, before the loop,
    // because the other four answers fail before any goods are looked up.
    testsupport::connOwner().Execute("UPDATE PostavkeOpceERacuni SET WebNarudzbaRobaID = " + sql(dostava));
    testsupport::connOwner().Execute("UPDATE FakturiranjeRoba SET Oznaka = NULL WHERE ID = " + sql(dostava));
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        shop.on("POST", "/narudzbe", [&](const FakeHttpsServer::Request&) {
            FakeHttpsServer::Reply r;
            r.status = s.status;
            r.body = s.tijelo;
            return r;
        });
        dijalozi.clear();
        const int prije = dokumenti(dokB2C);
        // Partners are counted too, since an import may create the buyer before it reaches the
        // lines. In the case of order 9003 the refused product must take the buyer "Kupac" back
        // along with the document.
        const int partneri =
            testsupport::connMain().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt();
        ucitaj(true);
        EXPECT_TRUE(std::any_of(dijalozi.shown().begin(), dijalozi.shown().end(), [&](const auto& d) {
            return d.text.startsWith(QString::fromUtf8(s.poruka));
        })) << dijalozi.shown().first().text.toStdString();
        // The summary follows a failure as well, so the failure's own message has to be searched
        // for and cannot be read from lastText.
        EXPECT_EQ(dijalozi.lastText(), "Nije bilo narudžbi za uvoz.");
        EXPECT_EQ(dokumenti(dokB2C), prije);
        EXPECT_EQ(testsupport::connMain().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(),
                  partneri);
    }
    // The rows are shared, so the code and the setting are put back for the later tests. The
    // checks in the loop are EXPECTs, which do not leave the test, so a failed one still gets
    // here.
    testsupport::connOwner().Execute("UPDATE FakturiranjeRoba SET Oznaka = 'W-DOST' WHERE ID = " +
                                     sql(dostava));
    testsupport::connOwner().Execute("UPDATE PostavkeOpceERacuni SET WebNarudzbaRobaID = " + sql(nepoznata));
}

TEST_F(WebShop, GoodsPricesAndStockGoInBatchesEqualToTheDatabase) {
    std::vector<QString> poslano;
    shop.on("POST", "/import", [&](const FakeHttpsServer::Request& r) {
        // Keeps the file as the shop would read it, decoded from the form field, one entry for
        // each request in the order of arrival.
        poslano.push_back(polje(r, "data"));
        FakeHttpsServer::Reply o;
        o.body = "<?xml version=\"1.0\"?><Response type=\"ok\">OK</Response>";
        return o;
    });
    // At most one item in a file, so the two visible goods need two requests and the report has
    // two numbered parts.
    postavi("WebApiImportMaksimalnoStavki = 1");
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-3600);
    const QString izvjestaj = pokreni("merge", moment);
    EXPECT_EQ(izvjestaj.toStdString(),
              "DATOTEKA 1:\r\n- dodavanje podataka robe je uspješno obavljeno.\r\nDATOTEKA 2:\r\n- dodavanje "
              "podataka "
              "robe je uspješno obavljeno.\r\n\r\nPrijenos podataka je uspješno obavljen.");
    // Stops the test when the number differs, since the checks below index both entries. Two also
    // shows that the four items with 1 in PrikazNaWebu were left out.
    ASSERT_EQ(poslano.size(), 2u);
    // By name: Majica first, with the price list's price, the stock and the store list; the
    // ampersand of the name a blank, the angle brackets of the other escaped.
    EXPECT_TRUE(poslano[0].contains("code=\"W-1\" ean_code=\"385W-1\" \r\n     basic_price=\"12.50\" "))
        << poslano[0].toStdString();
    EXPECT_TRUE(poslano[0].contains("<Title><![CDATA[Majica   kapa]]></Title>"));
    // The price is the 100.00 with VAT from the price list. The 7 pieces appear in the total and
    // under GSBJ1, and the other listed stores are written with 0.00 although the database holds
    // no stock for them.
    EXPECT_TRUE(poslano[1].contains(
        "code=\"W-2\" ean_code=\"385W-2\" \r\n     basic_price=\"100.00\" "
        "available_qty=\"7.00\" available_qty_warehouse=\"GSBJ1:7.00,MPBJ1:0.00,"
        "MPBJ2:0.00,MPZG1:0.00,MPZG2:0.00,MPZG3:0.00,MPZG4:0.00,MPZG5:0.00,MPZG6:0.00\">"))
        << poslano[1].toStdString();
    EXPECT_TRUE(poslano[1].contains("<![CDATA[Tenisice <Pro>]]>"));
    for (const QString& x : poslano) {
        // The reader reports an error when it comes to the broken place, so the whole file is read
        // before hasError is asked. Stopping after the first element would miss a file damaged at
        // its end.
        QXmlStreamReader r(x);
        while (!r.atEnd())
            r.readNext();
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    }
    // The time of the last send is written after all batches succeed. A later run can start from
    // it, so it must not move when goods were left unsent.
    EXPECT_FALSE(
        testsupport::connMain()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());

    // The shop refuses: the report says so and the last send stays.
    postavi("WebApiImportMaksimalnoStavki = 0, WebApiZadnjiPostNaWeb = NULL");
    // A second handler for the same address takes the place of the first, so the shop now refuses
    // what it accepted before.
    shop.on("POST", "/import", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply o;
        o.body = "<Response type=\"error\"><message>Nepoznata šifra</message></Response>";
        return o;
    });
    // The run asks for deletion, so the report says "brisanje" where the earlier one said
    // "dodavanje". The shop's own message is quoted before the general line.
    EXPECT_EQ(
        pokreni("delete", moment).toStdString(),
        "DATOTEKA 1:\r\n* Greška: Nepoznata šifra\r\n- brisanje podataka robe nije uspjelo. Pokušajte ponovo."
        "\r\n\r\nPrijenos podataka NIJE obavljen.");
    EXPECT_TRUE(
        testsupport::connMain()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());
    // Nothing changed since the moment, and a shop answering what is no response.
    EXPECT_EQ(pokreni("merge", QDateTime::currentDateTime().addDays(1)),
              "Ne postoje podaci za prijenos robe.");
    shop.on("POST", "/import", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply o;
        o.body = "<html>greška</html>";
        return o;
    });
    // This body is well-formed XML, but its root is not Response. It must count as a failure, not
    // as a success without a message.
    EXPECT_TRUE(pokreni("merge", moment).contains("- Neispravna struktura XML datoteke odgovora!"));
}

// The clerk's goods run on his own login moves the last send, a column he may write.
TEST_F(WebShop, AClerksGoodsRunMovesTheLastSend) {
    auto prodavac = testsupport::vezaNovogKorisnika("prodavac_robe_weba", "Lozinka.2026");
    for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku("prodavac_robe_weba", "Prodaja", op);
    shop.on("POST", "/import", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply o;
        o.body = "<?xml version=\"1.0\"?><Response type=\"ok\">OK</Response>";
        return o;
    });
    razmjena::OpcijeImportaNaWeb o;
    o.moment = QDateTime::currentDateTime().addSecs(-3600);
    o.radnaOrganizacijaID = ro;
    // Params of the clerk's connection make the run log in as he does, so his rights apply to the
    // UPDATE of the last send. With suiteParams the test would pass without checking them.
    o.veza = prodavac->Params();
    QString izvjestaj;
    bool gotovo = false;
    o.kraj = [&](const QString& r) {
        izvjestaj = r;
        gotovo = true;
    };
    ASSERT_NE(razmjena::PokreniImportNaWeb(o), nullptr);
    while (!gotovo)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(izvjestaj.endsWith("Prijenos podataka je uspješno obavljen.")) << izvjestaj.toStdString();
    // The result is read over the owner's connection, so the check depends on what the run wrote
    // and not on what the clerk may read.
    EXPECT_FALSE(
        testsupport::connOwner()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());
}

// The program's end stops the clerk's goods run while the first of two batches is answered: the
// second is not sent, the report says the run was stopped, and the last send stays, so the next
// run takes the unsent goods again.
TEST_F(WebShop, AGoodsRunStoppedBetweenBatchesKeepsTheLastSend) {
    auto prodavac = testsupport::vezaNovogKorisnika("prodavac_prekinute_robe", "Lozinka.2026");
    for (const char* op : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku("prodavac_prekinute_robe", "Prodaja", op);
    postavi("WebApiImportMaksimalnoStavki = 1, WebApiZadnjiPostNaWeb = NULL");
    // The stop flag is shared by the whole program. The guard lowers it even when an ASSERT leaves
    // the test early, otherwise the goods runs of later tests would be stopped as well.
    const auto vrati = qScopeGuard([] { razmjena::PrekidPrijenosaNaWeb() = false; });
    // Atomic because the server's handler raises it while the test's own thread waits and later
    // reads it.
    std::atomic<int> zahtjeva{0};
    shop.on("POST", "/import", [&](const FakeHttpsServer::Request&) {
        ++zahtjeva;
        // Raised before the reply is returned, so the run finds it set by the time it could go on
        // to the second file. Raising it after the answer would leave the outcome to timing.
        razmjena::PrekidPrijenosaNaWeb() = true;
        FakeHttpsServer::Reply o;
        o.body = "<?xml version=\"1.0\"?><Response type=\"ok\">OK</Response>";
        return o;
    });
    razmjena::OpcijeImportaNaWeb o;
    o.moment = QDateTime::currentDateTime().addSecs(-3600);
    o.radnaOrganizacijaID = ro;
    o.veza = prodavac->Params();
    QString izvjestaj;
    bool gotovo = false, uspjeh = false;
    o.kraj = [&](const QString& r) {
        izvjestaj = r;
        gotovo = true;
    };
    // The success callback must stay silent: a stopped run is no success even if each file it sent
    // was accepted.
    o.uspjeh = [&](const QDateTime&) { uspjeh = true; };
    ASSERT_NE(razmjena::PokreniImportNaWeb(o), nullptr);
    while (!gotovo)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(zahtjeva.load(), 1);
    EXPECT_TRUE(izvjestaj.startsWith("DATOTEKA 1:\r\n")) << izvjestaj.toStdString();
    EXPECT_FALSE(izvjestaj.contains("DATOTEKA 2:")) << izvjestaj.toStdString();
    EXPECT_FALSE(izvjestaj.contains(QString::fromUtf8("Prijenos podataka je uspješno obavljen.")))
        << izvjestaj.toStdString();
    // The count of sent files may be 0 or 1, since the stop can be noticed while the first answer
    // is still being received or after it. The closing $ makes this sentence the end of the
    // report.
    EXPECT_TRUE(izvjestaj.contains(
        QRegularExpression("\r\n\r\nPrijenos podataka je prekinut prije kraja i NIJE obavljen \\(poslano "
                           "datoteka: [01] od 2\\)\\.$")))
        << izvjestaj.toStdString();
    EXPECT_FALSE(uspjeh);
    EXPECT_TRUE(
        testsupport::connOwner()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());
}

// The run's report goes into the program log as well as into the activity rows.
TEST_F(WebShop, AGoodsRunWritesItsReportIntoTheProgramLog) {
    shop.on("POST", "/import", [](const FakeHttpsServer::Request&) {
        FakeHttpsServer::Reply o;
        o.body = "<?xml version=\"1.0\"?><Response type=\"ok\">OK</Response>";
        return o;
    });
    // The log goes into the test's temporary folder, so the file read below holds nothing from
    // other runs.
    fiskal::ProgramLog::start(mapa.path() + "/LOG", "welmo");
    pokreni("merge", QDateTime::currentDateTime().addSecs(-3600));
    // Written lines may still be waiting, so they are flushed before the file is opened. Without
    // it the check could read a file that lacks the report.
    fiskal::ProgramLog::flush();
    QFile log(fiskal::ProgramLog::fileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << fiskal::ProgramLog::fileName().toStdString();
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(" - XML odgovor importa robe na Web: DATOTEKA 1:"));
}

TEST_F(WebShop, TheCatalogueFileIsWellFormedAndGoesToTheFtpServer) {
    ado::TADOConnection& v = testsupport::connOwner();
    // The name holds an ampersand and angle brackets, the characters that break an XML file when
    // they are written unescaped.
    const QString brand = id("INSERT INTO FakturiranjeBrand (Naziv) VALUES ('Brod & Co <d.o.o.>')");
    const QString k2 = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('W1', 'Odjeća')");
    // The code W101 begins with W1, and that prefix is the one link between the two rows. The
    // export has to find "Odjeća" by the first two characters.
    id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('W101', 'Majice')");
    const QString k4 =
        v.ExecuteScalar("SELECT ID FROM FakturiranjeKlasifikatori WHERE Oznaka = 'W101'").toString();
    // UpdateTime is set as well, so the item counts as just changed. The classifier and the brand
    // are not taken off afterwards, so later tests find W-1 with them.
    v.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + sql(k4) + ", BrandID = " + sql(brand) +
              ", UpdateTime = localtimestamp WHERE ID = " + sql(majica));
    (void)k2;
    testsupport::FakeFtpServer ftp("webshop", "Ftp-lozinka-1");
    postavi(
        "webApiVrstaMarker = 0, webApiVrstaDravik = 1, PrijenosPrekoFTP = 1, ftpUpload_URL = '127.0.0.1', "
        "ftpUpload_User = 'webshop', ftpUpload_Passive = 1, ftpUpload_Port = " +
        QString::number(ftp.port()) +
        ", ftpUpload_Pass = " + sql(razmjena::SifrirajLozinkuFtp("Ftp-lozinka-1")));
    // The fourth argument gives the file its name: "KWBazaTest" becomes KWBazaTest_FTP.xml in the
    // local folder and on the server.
    razmjena::TfrmWebApiMarkerImport f(nullptr, testsupport::connMain(), ro, "KWBazaTest", "Prodaja");
    f.RunCreate();
    f.show();
    EXPECT_TRUE(f.gbFilterRobe->title().startsWith("Filter robe: [ukupno: "));
    f.btnIzveziRobuNaWebClick();
    // The file can be read as soon as the click returns, since the upload is finished by then.
    const QByteArray poslano = procitaj(ftp.root.path() + "/KWBazaTest_FTP.xml");
    ASSERT_FALSE(poslano.isEmpty()) << dijalozi.lastText().toStdString();
    EXPECT_EQ(poslano, procitaj(mapa.path() + "/KWBazaTest_FTP.xml"));
    QXmlStreamReader r(poslano);
    // The list put is the path of the open elements: a start tag adds its name, an end tag takes
    // the last one away, and a text is judged by where it stands. This tells a brand's Naziv from
    // an item's Naziv.
    QStringList put, brandovi, klasifikacija, oznakeBrandova;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            put << r.name().toString();
        if (r.isEndElement())
            put.removeLast();
        if (r.isCharacters() && put.endsWith("Naziv") && put.contains("Brand"))
            brandovi << r.text().toString();
        if (r.isCharacters() && put.endsWith("Oznaka") && put.contains("Brand"))
            oznakeBrandova << r.text().toString();
        // Takes each text whose parent element's name ends in "Klasifikacija" inside an item, in
        // document order, so code and name of each level come as neighbours.
        if (r.isCharacters() && put.size() >= 2 && put[put.size() - 2].endsWith("Klasifikacija") &&
            put.contains("Roba"))
            klasifikacija << r.text().toString();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    // The parsed name equals the one in the database, so the escaping is undone by a reader. The
    // check on the raw bytes further down shows that the escaping was there at all.
    EXPECT_TRUE(brandovi.contains("Brod & Co <d.o.o.>"));
    // A key is written as the braced text of its GUID, in capitals.
    const QString kljucBranda = "{" + QUuid::fromString(brand).toString(QUuid::WithoutBraces).toUpper() + "}";
    EXPECT_TRUE(oznakeBrandova.contains(kljucBranda)) << oznakeBrandova.join('|').toStdString();
    for (const QString& o : oznakeBrandova)
        EXPECT_TRUE(
            QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(o).hasMatch())
            << o.toStdString();
    EXPECT_TRUE(poslano.contains("<Naziv>Brod &amp; Co &lt;d.o.o.&gt;</Naziv>"));
    // A four-character classifier: its first two characters the first level, itself the second.
    EXPECT_EQ(klasifikacija.mid(0, 4), (QStringList{"W1", "Odjeća", "W101", "Majice"}));
    EXPECT_FALSE(
        testsupport::connMain()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());
    // A wrong password: the upload fails with a message and the last send stays as it was.
    postavi("WebApiZadnjiPostNaWeb = NULL, ftpUpload_Pass = " + sql(razmjena::SifrirajLozinkuFtp("kriva")));
    // A second form, built after the row was changed, so the new password is in use whether or not
    // a form keeps the settings it read at its start.
    razmjena::TfrmWebApiMarkerImport g(nullptr, testsupport::connMain(), ro, "KWBazaTest", "Prodaja");
    g.RunCreate();
    g.show();
    g.btnIzveziRobuNaWebClick();
    EXPECT_TRUE(dijalozi.lastText().startsWith("FTP upload nije uspio:"))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(
        testsupport::connMain()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull());
}

// A server that offers FTPS, and takes no login without it, gets the login and the catalogue with
// the control connection over TLS and its certificate checked; one whose certificate no trusted
// authority issued gets nothing, and the last send stays as it was.
TEST_F(WebShop, TheCatalogueGoesOverFtpsWhereTheServerOffersIt) {
    testsupport::FakeFtpServer ftp("webshop", "Ftp-lozinka-1", 0, false, true);
    postavi(
        "webApiVrstaMarker = 0, webApiVrstaDravik = 1, PrijenosPrekoFTP = 1, ftpUpload_URL = '127.0.0.1', "
        "ftpUpload_User = 'webshop', ftpUpload_Passive = 1, WebApiZadnjiPostNaWeb = NULL, ftpUpload_Port = " +
        QString::number(ftp.port()) +
        ", ftpUpload_Pass = " + sql(razmjena::SifrirajLozinkuFtp("Ftp-lozinka-1")));
    const auto posalji = [] {
        razmjena::TfrmWebApiMarkerImport f(nullptr, testsupport::connMain(), ro, "KWBazaTest", "Prodaja");
        f.RunCreate();
        f.show();
        f.btnIzveziRobuNaWebClick();
    };
    // True means that the column is NULL, that is, no send has been recorded. The first check
    // below therefore expects true and the last one false.
    const auto zadnjiPost = [] {
        return testsupport::connMain()
            .ExecuteScalar("SELECT WebApiZadnjiPostNaWeb FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .isNull();
    };
    // The trusted file is set through HttpClient, yet the FTP upload must obey it too. The refused
    // attempt comes first, while the server's folder and the last send are both empty, so anything
    // left behind by it would show.
    netio::HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().untrustedPem);
    posalji();
    EXPECT_TRUE(dijalozi.lastText().startsWith("FTP upload nije uspio:"))
        << dijalozi.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(ftp.root.path() + "/KWBazaTest_FTP.xml"));
    EXPECT_TRUE(zadnjiPost());
    // Now the authority that issued the server's certificate is trusted. Nothing else has changed
    // since the refusal, so the certificate check is what separated the two runs.
    netio::HttpClient::setDefaultCaFile(testsupport::TestTlsPki::get().caPem);
    posalji();
    const QByteArray poslano = procitaj(ftp.root.path() + "/KWBazaTest_FTP.xml");
    ASSERT_FALSE(poslano.isEmpty()) << dijalozi.lastText().toStdString();
    EXPECT_EQ(poslano, procitaj(mapa.path() + "/KWBazaTest_FTP.xml"));
    EXPECT_FALSE(zadnjiPost());
}

// The administrator's settings form: its refusals in their order, and a saved row with the FTP
// password scrambled at rest.
TEST_F(WebShop, TheSettingsFormRefusesIncompleteRowsAndScramblesThePassword) {
    // The form allows one row for an entity, so the row made in SetUp has to go before Insert can
    // succeed.
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
    razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << (dijalozi.shown().isEmpty()
                                           ? std::string()
                                           : dijalozi.shown().first().text.toStdString());
    f.qMain->Insert();
    // Tries to save and returns the last message. A refusal shows its reason and stops Post with
    // EAbort, which is swallowed here. When nothing is refused, the last message is the question
    // about saving, answered Yes. That question as the result therefore means that the row was
    // saved.
    const auto spremi = [&]() -> QString {
        dijalozi.clear();
        dijalozi.answer(QMessageBox::Yes, "spremiti");
        try {
            f.qMain->Post();
        } catch (const ado::EAbort&) {
        }
        return dijalozi.lastText();
    };
    EXPECT_EQ(spremi(), "Morate odabrati vrstu API-ja.");
    f.rbDravik->setChecked(true);
    f.rbNacinPrijenosaFTP->setChecked(true);
    f.qMain->FieldByName("ftpUpload_URL").SetAsString("ftp.primjer.hr");
    f.qMain->FieldByName("ftpUpload_User").SetAsString("web");
    // The host and the user alone are not enough: the password and the port are still empty.
    EXPECT_EQ(spremi(), "Morate popuniti podatke o FTP serveru za upload podataka.");
    f.edtFtpUpload_Pass->setText("Ftp-lozinka-1");
    f.qMain->FieldByName("ftpUpload_Port").SetAsInteger(21);
    f.qMain->FieldByName("WebApiAutoImportRobe").SetAsInteger(1);
    // 59 is one second below the shortest interval allowed, so it tests the limit itself.
    f.qMain->FieldByName("WebApiAutoImportRobeIntervalSec").SetAsInteger(59);
    EXPECT_TRUE(spremi().startsWith("Ako je uključeno \"Radi automatski import robe na web\""));
    // The refusal also lifts the field to 60. The next attempt therefore passes with nothing typed
    // in between.
    EXPECT_EQ(f.qMain->FieldByName("WebApiAutoImportRobeIntervalSec").AsInteger(), 60);
    EXPECT_EQ(spremi(), "Želite spremiti promjene?");
    EXPECT_FALSE(ado::InEditModes(f.qMain->State()));
    const QString pohranjeno =
        testsupport::connMain()
            .ExecuteScalar("SELECT ftpUpload_Pass FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .toString();
    EXPECT_NE(pohranjeno, "Ftp-lozinka-1");
    // Read back through the transfer's settings, the password is plain again, so the form and the
    // transfer use the same scrambling.
    EXPECT_EQ(razmjena::UcitajWebApiPostavke(testsupport::connMain(), ro).ftpUpload_Pass, "Ftp-lozinka-1");
    // API mode needs the codes and the end customers' import address.
    f.qMain->Edit();
    f.rbNacinPrijenosaAPI->setChecked(true);
    EXPECT_EQ(spremi(), "Morate popuniti parametre i URL za API.");
    // Cancel asks whether to save the changes. The answer No drops the edit, so the saved FTP row
    // stays as it was.
    dijalozi.answer(QMessageBox::No, "spremiti");
    f.qMain->Cancel();
    // A second row for the entity is refused.
    dijalozi.clear();
    // The refusal comes at Insert and not at Post, so the user does not fill in a row that could
    // never be saved.
    try {
        f.qMain->Insert();
    } catch (const ado::EAbort&) {
    }
    EXPECT_EQ(dijalozi.lastText(), "Za sada je predviđeno spajanje sa samo jednim WEB API-jem.");
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
}

// The FTP password is the 8-bit text of the code page: Croatian letters survive the form, the
// row and the transfer's settings; a row stored before as Latin-1 text reads the same. The stored
// forms are worked out from the password's windows-1250 bytes (Š 8A, č E8, ć E6, ž 9E).
TEST_F(WebShop, TheFtpPasswordKeepsItsCroatianLettersAndReadsOlderRows) {
    const QString hrvatska = QString::fromUtf8("Šifra-čćž");
    // The expected stored text is built without the form: the password's bytes are scrambled, and
    // the result is read as windows-1250 to get the characters that the column holds.
    const QString pohranjenaHrvatska =
        rtl::fromWindows1250(shell::SifrirajTekst(QByteArray("\x8A"
                                                             "ifra-\xE8\xE6\x9E")));
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
    {
        razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active());
        f.qMain->Insert();
        f.rbDravik->setChecked(true);
        f.rbNacinPrijenosaFTP->setChecked(true);
        f.qMain->FieldByName("ftpUpload_URL").SetAsString("ftp.primjer.hr");
        f.qMain->FieldByName("ftpUpload_User").SetAsString("web");
        f.qMain->FieldByName("ftpUpload_Port").SetAsInteger(21);
        f.edtFtpUpload_Pass->setText(hrvatska);
        dijalozi.answer(QMessageBox::Yes, "spremiti");
        // No try block here: the row is complete, so a refusal would be an error and its exception
        // should fail the test.
        f.qMain->Post();
    }
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar("SELECT ftpUpload_Pass FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
                  .toString(),
              pohranjenaHrvatska);
    const struct {
        QString pohranjeno, lozinka;
    } slucajevi[] = {
        {pohranjenaHrvatska, hrvatska},
        {QString::fromLatin1(shell::SifrirajTekst("Ftp-lozinka-1")), "Ftp-lozinka-1"},
    };
    // Each stored form is read on both paths, by the transfer's settings and by the form's edit
    // box, because each of them has to unscramble the text by itself or through the other.
    for (const auto& c : slucajevi) {
        testsupport::connOwner().Execute("UPDATE WebAPI SET ftpUpload_Pass = " + sql(c.pohranjeno) +
                                         " WHERE RadnaOrganizacijaID = " + sql(ro));
        EXPECT_EQ(razmjena::UcitajWebApiPostavke(testsupport::connMain(), ro).ftpUpload_Pass, c.lozinka);
        razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
        f.RunCreate();
        f.show();
        EXPECT_EQ(f.edtFtpUpload_Pass->text(), c.lozinka);
    }
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
}

// A password whose scrambled bytes hold a zero byte keeps every character: "šifra" is 9A in the
// code page, and the key's second character 'e' (65) turns it into 9A ^ ~65 = 00, which a text
// column cannot hold. The row keeps one stored character per character of the password, and the
// password reads back whole through the form and the transfer's settings.
TEST_F(WebShop, APasswordWhoseScramblingHoldsAZeroByteIsKeptWhole) {
    const QString lozinka = QString::fromUtf8("šifra-7");
    // Checks the ground the test stands on. With another key the first byte would not be zero, and
    // the rest would pass without trying the case it is meant for.
    ASSERT_EQ(shell::SifrirajTekst("\x9A").at(0), '\0') << "the default key";
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
    {
        razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active());
        f.qMain->Insert();
        f.rbDravik->setChecked(true);
        f.rbNacinPrijenosaFTP->setChecked(true);
        f.qMain->FieldByName("ftpUpload_URL").SetAsString("ftp.primjer.hr");
        f.qMain->FieldByName("ftpUpload_User").SetAsString("web");
        f.qMain->FieldByName("ftpUpload_Port").SetAsInteger(21);
        f.edtFtpUpload_Pass->setText(lozinka);
        dijalozi.answer(QMessageBox::Yes, "spremiti");
        f.qMain->Post();
    }
    const QString pohranjeno =
        testsupport::connMain()
            .ExecuteScalar("SELECT ftpUpload_Pass FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro))
            .toString();
    // Seven characters for the seven of "šifra-7". A text cut at the zero byte would have none,
    // and one that left the zero out would have six.
    EXPECT_EQ(pohranjeno.size(), 7);
    EXPECT_FALSE(pohranjeno.contains(QStringLiteral("ifra"))) << "kept scrambled";
    EXPECT_EQ(razmjena::UcitajWebApiPostavke(testsupport::connMain(), ro).ftpUpload_Pass, lozinka);
    {
        razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
        f.RunCreate();
        f.show();
        EXPECT_EQ(f.edtFtpUpload_Pass->text(), lozinka);
    }
    testsupport::connOwner().Execute("DELETE FROM WebAPI WHERE RadnaOrganizacijaID = " + sql(ro));
}

// The help of the automatic work's switch names the settings file the program runs with, for
// the login "sa"; every other user is sent to the support.
TEST_F(WebShop, TheSwitchHelpNamesTheSettingsFileInUse) {
    razmjena::TfrmPostavkeWebAPI f(nullptr, ro);
    f.RunCreate();
    f.show();
    // The file name and the parameters are global, so both are remembered before they are replaced
    // by the test's own.
    const QString datoteka = shell::PostavkeIniDatoteka;
    shell::TParametri* prijasnji = shell::GlobalniParametri;
    shell::TParametri p;
    shell::GlobalniParametri = &p;
    shell::PostavkeIniDatoteka = QStringLiteral("trgovina.ini");
    // Declared after p, so it runs before p is destroyed and the global pointer never points to a
    // dead object.
    const auto vrati = qScopeGuard([&] {
        shell::PostavkeIniDatoteka = datoteka;
        shell::GlobalniParametri = prijasnji;
    });
    const struct {
        const char* korisnik;
        const char* pomoc;
    } slucajevi[] = {
        {"sa", "Postavke automatskog importa i exporta podataka\r\nbit će uvažene samo ako u datoteci "
               "trgovina.ini\r\npostoji sekcija [WebAPI] s parametrom Aktivan=1"},
        {"prodaja", "Za omogućavanje i onemogućavanje automatskog\r\nimporta i exporta obratite se podršci "
                    "Dravika."},
    };
    for (const auto& c : slucajevi) {
        p.User = QString::fromUtf8(c.korisnik);
        // The label answers to the release of the mouse button, so this one event is a whole click
        // for it. sendEvent returns after the handler has run, and the message can be checked at
        // once.
        QMouseEvent pusten(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        const qsizetype prije = dijalozi.shown().size();
        QCoreApplication::sendEvent(f.lblInfoZaAPI, &pusten);
        EXPECT_EQ(dijalozi.lastText().toStdString(), c.pomoc);
        // The messages pile up over the cases, so the count is compared with the one taken just
        // before the click.
        EXPECT_EQ(dijalozi.shown().size(), prije + 1) << "one click, one message";
    }
}

// Both upload buttons tell every reason they cannot start, in order, and start nothing: the
// settings form's row being edited (which the order timer asks about as well), a missing order
// document of the chosen kind of customers.
TEST_F(WebShop, TheUploadButtonsTellEveryReasonTheyCannotStart) {
    razmjena::registriraj(framework::FormRegistry::instance());
    razmjena::TfrmPostavkeWebAPI postavke(nullptr, ro);
    postavke.RunCreate();
    postavke.show();
    // The services learn from this hook which forms are open. Giving them the settings form lets
    // them see that its row is being edited. The lambda holds a reference to a local, so the hook
    // is emptied at the end of the test.
    framework::shellHooks().OtvoreneForme = [&] { return QList<QWidget*>{&postavke}; };
    // Remembered for the restore at the end, since the statement below empties the shared setting.
    const QString b2b = testsupport::connOwner()
                            .ExecuteScalar("SELECT WebNarudzbaB2BDokumentID FROM PostavkeOpceERacuni LIMIT 1")
                            .toString();
    testsupport::connOwner().Execute("UPDATE PostavkeOpceERacuni SET WebNarudzbaB2BDokumentID = NULL");
    razmjena::TfrmWebApiMarkerImport f(nullptr, testsupport::connMain(), ro, "KWBazaTest", "Prodaja");
    f.RunCreate();
    f.show();
    const QString prvo = QStringLiteral("\r\n- Prvo spremite podatke na formi \"Postavke za web API\""),
                  b2bDokument = QString::fromUtf8(
                      "\r\n- Morate definirati Dokument narudžbe B2B web shopa u Općim postavkama [kartica "
                      "e-Račun].");
    // The first case leaves the B2B document empty but chooses end customers, so that gap must not
    // be reported. The third case has both reasons at once and fixes their order.
    const struct {
        bool uredjuje, zaB2B;
        QString razlozi;
    } slucajevi[] = {
        {true, false, prvo},
        {false, true, b2bDokument},
        {true, true, prvo + b2bDokument},
    };
    for (const auto& c : slucajevi) {
        if (c.uredjuje)
            postavke.qMain->Edit();
        (c.zaB2B ? f.rbB2B : f.rbB2C)->setChecked(true);
        EXPECT_EQ(shell::uslugePoslovnogSubjekta().PostavkeWebAPIUUredjivanju(), c.uredjuje);
        for (QPushButton* gumb : {f.btnIzveziRobuNaWeb, f.btnAzurirajCijeneIStanjeRobeNaWebu}) {
            dijalozi.clear();
            // click goes through the button's own signal, so the test also covers that both
            // buttons are connected to the check.
            gumb->click();
            EXPECT_EQ(dijalozi.lastText().toStdString(),
                      (QString::fromUtf8("Ne možete nastaviti iz ovih razloga:") + c.razlozi).toStdString());
            // A refused click must not leave a run going, otherwise the next button would meet a
            // different reason.
            EXPECT_FALSE(razmjena::ImportNaWebUTijeku());
        }
        // The edit is dropped after each case that began one, so the next case starts from a row
        // at rest.
        if (c.uredjuje) {
            dijalozi.answer(QMessageBox::No, "spremiti");
            postavke.qMain->Cancel();
        }
    }
    testsupport::connOwner().Execute("UPDATE PostavkeOpceERacuni SET WebNarudzbaB2BDokumentID = " +
                                     (b2b.isEmpty() ? QStringLiteral("NULL") : sql(b2b)));
    framework::shellHooks().OtvoreneForme = nullptr;
}

// "Obriši robu na webu" waits for a double click on the group "Filter robe:", a second one locks
// it again; typing into a picker selects "Roba ažurirana od datuma:" and leaves the list as it is
// until the picker is left. The shop's two visible goods were changed today, so a list from 2099
// holds none.
TEST_F(WebShop, TheDeleteButtonWaitsForADoubleClickAndAPickerReloadsWhenLeft) {
    razmjena::TfrmWebApiMarkerImport f(nullptr, testsupport::connMain(), ro, "KWBazaTest", "Prodaja");
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qRobaMARKER->Active()) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(f.rbSlanjeRobeSvaRoba->isChecked());
    // The title with the full count is kept as the measure for "unchanged". It must not already be
    // [0], or the last check would prove nothing.
    const QString sve = f.gbFilterRobe->title();
    EXPECT_NE(sve, "Filter robe: [0]");
    EXPECT_TRUE(sve.startsWith("Filter robe: [")) << sve.toStdString();
    EXPECT_FALSE(f.btnObrisiRobuNaWebu->isEnabled());
    for (const bool omoguceno : {true, false}) {
        QMouseEvent dvoklik(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.gbFilterRobe, &dvoklik);
        EXPECT_EQ(f.btnObrisiRobuNaWebu->isEnabled(), omoguceno);
    }
    // Setting the date from code changes neither the choice nor the list. The key press below is
    // what moves the choice to the goods changed since a date.
    f.dtpZadnjeSlanjeDatum->setDate(QDate(2099, 1, 1));
    QKeyEvent tipka(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QCoreApplication::sendEvent(f.dtpZadnjeSlanjeDatum, &tipka);
    EXPECT_TRUE(f.rbSlanjeRobeOdDatuma->isChecked());
    EXPECT_EQ(f.gbFilterRobe->title(), sve);
    // The typed 2 may have changed the date, so it is set to 2099 again before the picker is left.
    // Just the loss of focus then reloads the list.
    f.dtpZadnjeSlanjeDatum->setDate(QDate(2099, 1, 1));
    QFocusEvent izlaz(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.dtpZadnjeSlanjeDatum, &izlaz);
    EXPECT_EQ(f.gbFilterRobe->title(), "Filter robe: [0]");
}

// A Nivago run sends its reference tables first, each an XML recordset named after its table,
// then the goods with their classifier, brand, discounts and the one store.
TEST_F(WebShop, ANivagoRunSendsTheReferenceTablesBeforeTheGoods) {
    id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('N1', 'Nivago klasa')");
    id("INSERT INTO FakturiranjeBrand (Naziv) VALUES ('Nivago brand')");
    // The store whose price list Nivago reads: W-2 at 80 without VAT, 10 % wholesale discount.
    const QString gszg =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, WebOznaka) "
           "VALUES (" +
           sql(ro) + ", 'Trgovina Zagreb', 'Z1', 'GSZG1')");
    const QString cjenik =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, ValutaID, Vazeci) "
           "VALUES (" +
           sql(gszg) + ", " +
           sql(funkcije::IDDomaceValute(testsupport::connOwner(), QDateTime::currentDateTime())) + ", 1)");
    // The two discounts differ, 5 and 10, so the file shows which of them each figure uses.
    testsupport::connOwner().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, "
        "Cijena, CijenaSPDV, Rabat, Rabat_VP) VALUES (" +
        sql(cjenik) + ", " + sql(tenisice) + ", 1, 80, 100, 5, 10)");
    std::vector<QString> poslano;
    shop.on("POST", "/import", [&](const FakeHttpsServer::Request& r) {
        poslano.push_back(polje(r, "data"));
        FakeHttpsServer::Reply o;
        o.body = "<?xml version=\"1.0\"?><Response type=\"ok\">OK</Response>";
        return o;
    });
    // Just the shop kind is switched. The signature, the addresses and the form field "data" stay
    // as in the Marker runs.
    postavi("webApiVrstaMarker = 0, webApiVrstaNivago = 1");
    const QString izvjestaj = pokreni("merge", QDateTime::currentDateTime().addSecs(-3600));
    EXPECT_TRUE(
        izvjestaj.startsWith("* Prijenos tablice FakturiranjeKlasifikatori je uspješno obavljen.\r\n\r\n"
                             "* Prijenos tablice FakturiranjeBrand je uspješno obavljen.\r\n"))
        << izvjestaj.toStdString();
    EXPECT_TRUE(izvjestaj.endsWith("Prijenos podataka je uspješno obavljen.")) << izvjestaj.toStdString();
    // Two reference tables and at least one goods file. The goods are then taken from the back, so
    // the check does not depend on how many tables go before them.
    ASSERT_GE(poslano.size(), 3u);
    EXPECT_TRUE(poslano[0].contains("FakturiranjeKlasifikatori") && !poslano[0].contains("RowsetSchema"));
    EXPECT_TRUE(poslano[0].contains("Nivago klasa"));
    EXPECT_TRUE(poslano[1].contains("Nivago brand"));
    const QString& roba = poslano.back();
    // W-2 was given no classifier and no brand, so both are sent as empty values and not left out.
    EXPECT_TRUE(roba.contains("code=\"W-2\" basic_price=\"100.00\" KlasifikatorID=''\r\n     BrandID=''\r\n"))
        << roba.toStdString();
    // The wholesale price is 80 less 10 %, 80 x 0.90 = 72.00. The 5.00 is the ordinary discount,
    // sent as it is and not applied to either price.
    EXPECT_TRUE(roba.contains("RabatIzProdajnogCjenika=\"5.00\" Cijena_VPIzProdajnogCjenika=\"72.00\" "
                              "CijenaBezPDVIzProdajnogCjenika=\"80.00\""))
        << roba.toStdString();
    // The total of 7.00 is the stock held in the suite's first unit, while the store list names
    // GSZG1 alone, which has none. The total is therefore not the sum of that list.
    EXPECT_TRUE(roba.contains("available_qty=\"7.00\" available_qty_warehouse=\"GSZG1:0.00\""));
}
