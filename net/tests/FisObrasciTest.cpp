// The phytosanitary dialogs: the buyer's OIB, the catalogue pairing saved on close, and the
// subsequent sales report against the fake service on loopback HTTPS.
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "net/FakturiranjeUparivanjeFisKataloga.h"
#include "net/FisValidacijaKupca.h"
#include "net/POSFitosanitarniSustavPrijavaProdaje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakePhytosanitaryService.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace net;
using testsupport::connMain;

namespace {

void exec(const QString& sql) {
    connMain().Execute(sql);
}

QString skalarFisObrasci(const QString& sql) {
    return connMain().ExecuteScalar(sql).toString();
}

// Alfa d.o.o. with one business unit "PJ1" and till "B2"; goods: two dangerous chemicals
// (one paired with catalogue entry SZB-100 / NK-1, one unpaired) and one ordinary item.
// Receipts 7 (two items of paired goods), 8 (only unpaired goods) and 9 (paired, no seller
// OIB), all awaiting their report.
const char* const kSeed = R"(
DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeRoba;
)";
// The entities and the phytosanitary catalogue are the administrator's rows.
const char* const kSeedAdministratora = R"(
DELETE FROM POSBlagajnaBlagajne; DELETE FROM FakturiranjePoslovneJedinice; DELETE FROM FisKatalog; DELETE FROM RadneOrganizacije;
INSERT INTO RadneOrganizacije (ID, Naziv, PorezniBroj) VALUES
  ('a0000000-0000-4000-8000-000000000001', 'Alfa d.o.o.', '12345678903'),
  ('a0000000-0000-4000-8000-000000000002', 'Beta d.o.o.', NULL);
INSERT INTO FisKatalog (ID, SzbID, NkID, NazivSredstva, NazivIPakiranjeSredstva, OdobrenaKolicina) VALUES
  ('d0000000-0000-4000-8000-000000000001', 'SZB-100', 'NK-1', 'Bakreno sredstvo', 'Bakreno sredstvo, vreća 1 kg', 'cca 1,5 kg.'),
  ('d0000000-0000-4000-8000-000000000002', 'SZB-200', 'NK-9', 'Šumski štit', 'Šumski štit, boca 0,5 l', '0,5 l');
)";
const char* const kSeedJedinice = R"(
INSERT INTO FakturiranjePoslovneJedinice (ID, RadnaOrganizacijaID, Oznaka) VALUES
  ('b0000000-0000-4000-8000-000000000001', 'a0000000-0000-4000-8000-000000000001', 'PJ1');
)";
// The till's key ("c0...1") is the one its register gave it.
const char* const kSeedProdaje = R"(
INSERT INTO FakturiranjeRoba (ID, Naziv, Oznaka, OpasnaKemikalija, FisKatalogID) VALUES
  ('e0000000-0000-4000-8000-000000000001', 'Bakar 1 kg', '101', 1, 'd0000000-0000-4000-8000-000000000001'),
  ('e0000000-0000-4000-8000-000000000002', 'Algicid', '102', 1, NULL),
  ('e0000000-0000-4000-8000-000000000003', 'Lopata', '103', 0, NULL);
INSERT INTO POSBlagajnaZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, POSBlagajnaBlagajnaID, Broj, Datum,
                                  Opis4, FitoPotrebnaPrijavaProdaje, FitoPotvrdaPrijaveProdaje) VALUES
  ('f0000000-0000-4000-8000-000000000007', 'a0000000-0000-4000-8000-000000000001', 'b0000000-0000-4000-8000-000000000001',
   'c0000000-0000-4000-8000-000000000001', 7, '2026-03-14 10:20', '69435151530', 1, 0),
  ('f0000000-0000-4000-8000-000000000008', 'a0000000-0000-4000-8000-000000000001', 'b0000000-0000-4000-8000-000000000001',
   'c0000000-0000-4000-8000-000000000001', 8, '2026-03-14 11:00', NULL, 1, NULL),
  ('f0000000-0000-4000-8000-000000000009', 'a0000000-0000-4000-8000-000000000002', NULL, NULL, 9, '2026-03-15', NULL, 1, 0),
  ('f0000000-0000-4000-8000-000000000010', 'a0000000-0000-4000-8000-000000000001', NULL, NULL, 10, '2026-03-15', NULL, 1, 1);
INSERT INTO POSBlagajnaStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlaznaCijena) VALUES
  ('f0000000-0000-4000-8000-000000000007', 'e0000000-0000-4000-8000-000000000001', 2, 12.5),
  ('f0000000-0000-4000-8000-000000000007', 'e0000000-0000-4000-8000-000000000003', 1, 30),
  ('f0000000-0000-4000-8000-000000000008', 'e0000000-0000-4000-8000-000000000002', 1, 9.99),
  ('f0000000-0000-4000-8000-000000000009', 'e0000000-0000-4000-8000-000000000001', 1.5, 3.333);
)";

const QString R7 = "'{F0000000-0000-4000-8000-000000000007}'";
const QString R8 = "'{F0000000-0000-4000-8000-000000000008}'";
const QString R9 = "'{F0000000-0000-4000-8000-000000000009}'";

class FisObrasci : public ::testing::Test {
protected:
    void SetUp() override {
        exec(kSeed);
        testsupport::connOwner().Execute(kSeedAdministratora);
        exec(kSeedJedinice);
        // The till is the administrator's, made in the tills' register.
        const QString blagajna =
            testsupport::blagajnaIzRegistra({{"Oznaka", 2},
                                             {"PoslovnaJedinicaID", "b0000000-0000-4000-8000-000000000001"},
                                             {"FiskalnaOznakaBlagajne", "2"}},
                                            "a0000000-0000-4000-8000-000000000001");
        ASSERT_FALSE(blagajna.isEmpty());
        exec(QString::fromUtf8(kSeedProdaje).replace("c0000000-0000-4000-8000-000000000001", blagajna));
        framework::shellHooks().connMain = &connMain();
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? QStringLiteral("{A0000000-0000-4000-8000-000000000001}") : QString();
        };
        netio::HttpClient::setDefaultCaFile(fake.server.caFile());
        // The API servers' settings are the administrator's rows.
        testsupport::connOwner().Execute("DELETE FROM PostavkeAPI");
        ado::TADOQuery q;
        q.SetConnection(&testsupport::connOwner());
        q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, WebApiKey) VALUES ('FIS', :r, :k)");
        q.Parameters.ParamByName("r").SetValue(fake.root());
        q.Parameters.ParamByName("k").SetValue(shell::sakrijLozinkuZaPostavke("fis-kljuc-1"));
        q.ExecSQL();
    }
    void TearDown() override {
        netio::HttpClient::setDefaultCaFile({});
        testsupport::postaviNeutralneKuke();
    }

    int brojZahtjevaProdaje() const {
        int n = 0;
        for (const auto& r : fake.server.received())
            n += r.path.endsWith("/sales");
        return n;
    }

    testsupport::FakePhytosanitaryService fake;
    testsupport::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(FisObrasci, BuyerValidationKeepsElevenCharactersAndChecksTheOib) {
    struct Case {
        const char* name;
        const char* typed;
        int result;
        const char* oib;
        const char* message; // part of the message shown, or empty
    };
    const Case cases[] = {
        {"valid", "69435151530", QDialog::Accepted, "69435151530", ""},
        {"scanner types a long code", "69435151530XYZ123", QDialog::Accepted, "69435151530", ""},
        {"empty", "   ", TfrmFisValidacijaKupca::mrAbort, "", "Oib ne može biti prazan."},
        {"control digit wrong", "69435151531", TfrmFisValidacijaKupca::mrAbort, "", "Neispravan OIB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmFisValidacijaKupca d;
        d.OibValidacijeKorisnika = "stari";
        d.show();
        EXPECT_TRUE(d.OibValidacijeKorisnika.isEmpty()) << "emptied on show";
        d.edtOibKupca->setFocus();
        QTest::keyClicks(d.edtOibKupca, QString::fromLatin1(c.typed));
        if (QString::fromLatin1(c.typed).size() > 11) {
            EXPECT_EQ(d.edtOibKupca->text(), "69435151530") << "keys after the 11th are dropped";
        }
        EXPECT_EQ(d.edtOibKupca->echoMode(), QLineEdit::Password);
        dialogs.clear();
        d.btnIzaberi->click();
        EXPECT_EQ(d.result(), c.result);
        EXPECT_EQ(d.OibValidacijeKorisnika, QString::fromLatin1(c.oib));
        if (*c.message)
            EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8(c.message)))
                << dialogs.lastText().toStdString();
        else
            EXPECT_TRUE(dialogs.shown().isEmpty());
    }
    // Text pasted in at once (as some scanners deliver it) is cut when the edit is left.
    TfrmFisValidacijaKupca d;
    d.edtOibKupca->setText("69435151530999");
    d.edtOibKupcaExit();
    EXPECT_EQ(d.edtOibKupca->text(), "69435151530");
    TfrmFisValidacijaKupca odustani;
    odustani.btnOdustani->click();
    EXPECT_EQ(odustani.result(), 2);
}

TEST_F(FisObrasci, PairingRowsAreBuiltAndSavedOnClose) {
    auto* d = new TfrmFakturiranjeUparivanjeFisKataloga;
    d->show();
    auto tekst = [d](const QString& ime) {
        auto* l = d->findChild<QLabel*>(ime);
        return l ? l->text() : QStringLiteral("<nema>");
    };
    // Ordered by name: Algicid, Bakar 1 kg; Lopata is no chemical.
    EXPECT_EQ(tekst("labRbr001"), "1. ");
    EXPECT_EQ(tekst("labOznaka001"), "102");
    EXPECT_EQ(tekst("labNaziv002"), "Bakar 1 kg");
    EXPECT_EQ(tekst("labOznaka002"), "101");
    EXPECT_EQ(tekst("labOznaka003"), "<nema>");
    auto* le1 = d->findChild<framework::TKWLookupEdit*>("leFisKatalogID001");
    auto* le2 = d->findChild<framework::TKWLookupEdit*>("leFisKatalogID002");
    ASSERT_TRUE(le1 && le2);
    EXPECT_EQ(le1->text(), "");
    EXPECT_EQ(le2->text(), "Bakreno sredstvo, vreća 1 kg");
    EXPECT_TRUE(d->findChild<QWidget*>("lbFisKatalogID002"));

    // Algicid gets Šumski štit; the Bakar edit is emptied, which unpairs the item coded 101.
    le1->setText(QStringLiteral("Šumski štit, boca 0,5 l"));
    le2->setText("  ");
    d->btnZatvori->click();
    EXPECT_EQ(skalarFisObrasci("SELECT FisKatalogID FROM FakturiranjeRoba WHERE Oznaka = '102'"),
              "d0000000-0000-4000-8000-000000000002");
    EXPECT_EQ(skalarFisObrasci(
                  "SELECT count(*) FROM FakturiranjeRoba WHERE Oznaka = '101' AND FisKatalogID IS NULL"),
              "1");
    delete d;

    // No dangerous chemicals left: one row saying so, and nothing to save.
    exec("DELETE FROM POSBlagajnaStavke; UPDATE FakturiranjeRoba SET OpasnaKemikalija = 0");
    TfrmFakturiranjeUparivanjeFisKataloga prazno;
    prazno.show();
    EXPECT_EQ(prazno.findChild<QLabel*>("labNaziv000")->text(), QStringLiteral("Nije pronađena stavka. "));
    EXPECT_TRUE(prazno.NaredbaSpremanja().isEmpty());
}

TEST_F(FisObrasci, SalesReportSendsTheItemsOfPairedGoodsAndConfirmsOn200) {
    auto* f = framework::CreateForm<TfrmPOSFitosanitarniSustavPrijavaProdaje>();
    f->show();
    // Receipts of Alfa awaiting a report: 7 and 8 (10 is confirmed, 9 is Beta's).
    ASSERT_EQ(f->qMain->RecordCount(), 2);
    EXPECT_TRUE(f->btnNaknadnaPrijava->isEnabled());

    QString greska;
    const QString tijelo = f->PrijavaProdajeFitosanitarnomSustavu_json(R7 + "," + R8, greska);
    EXPECT_TRUE(greska.isEmpty()) << greska.toStdString();
    // One item: the paired goods of receipt 7 (the shovel is no chemical, the algicide is
    // unpaired). Values worked out by hand from the seed.
    const auto j = nlohmann::ordered_json::parse(tijelo.toStdString());
    const auto ocekivano = nlohmann::ordered_json::parse(R"([{"pppId":"SZB-100","oibSeller":"12345678903",
        "transactionId":"7_PJ1_2_2026","packagingId":"NK-1","quantityPerBasicUnitOfMeasure":"1,5.",
        "quantityPerPackage":"2","pricePerPackage":"12.50","oibCustomer":"69435151530","dateOfSale":"2026-03-14"}])");
    EXPECT_EQ(j, ocekivano) << tijelo.toStdString();

    // Reporting 7: accepted, confirmed with today's date, the list shrinks to 8.
    f->OznaciRed("{F0000000-0000-4000-8000-000000000007}", true);
    dialogs.clear();
    f->PrijavaProdajeFitosanitarnomSustavu(f->OznaceniKaoLista());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    ASSERT_EQ(fake.salesAccepted().size(), 1);
    EXPECT_EQ(skalarFisObrasci("SELECT FitoPotvrdaPrijaveProdaje FROM POSBlagajnaZaglavlja WHERE Broj = 7"),
              "1");
    EXPECT_EQ(
        skalarFisObrasci(
            "SELECT CAST(FitoDatumVrijemePrijaveProdaje AS date) FROM POSBlagajnaZaglavlja WHERE Broj = 7"),
        QDate::currentDate().toString(Qt::ISODate));
    f->OtvoriRacune();
    EXPECT_EQ(f->qMain->RecordCount(), 1);
    f->close();
}

TEST_F(FisObrasci, SalesReportErrorsLeaveTheReceiptsUnconfirmed) {
    TfrmPOSFitosanitarniSustavPrijavaProdaje f;
    f.show();
    const QString potvrde = "SELECT count(*) FROM POSBlagajnaZaglavlja WHERE FitoPotvrdaPrijaveProdaje = 1";
    const QString prije = skalarFisObrasci(potvrde);

    // No paired goods on receipt 8: nothing is sent.
    dialogs.clear();
    f.PrijavaProdajeFitosanitarnomSustavu(R8);
    EXPECT_EQ(dialogs.lastText(), "[Fitosanitarni-sustav] \r\n- Broj stavki: 0");
    // Receipt 9's entity has no OIB.
    f.PrijavaProdajeFitosanitarnomSustavu(R9);
    EXPECT_EQ(dialogs.lastText(),
              "[Fitosanitarni-sustav] \r\n- Nedostaje OIB prodavatelja (Prodavatelj nije validiran).");
    EXPECT_EQ(brojZahtjevaProdaje(), 0);

    // Text that is no GUID never reaches the statement.
    f.PrijavaProdajeFitosanitarnomSustavu("'x') OR 1=1 --");
    EXPECT_EQ(dialogs.lastText(), "[Fitosanitarni-sustav] \r\n- Broj stavki: 0");

    // Status 200 with a verification message is not "[200]": shown, nothing confirmed.
    fake.server.on("POST", "/api/external/v1/sales", [](const testsupport::FakeHttpsServer::Request&) {
        return testsupport::FakeHttpsServer::Reply::json(
            R"({"verificationErrorCode":"W-7","verificationErrorMessage":"Kupac nije registriran."})");
    });
    f.PrijavaProdajeFitosanitarnomSustavu(R7);
    EXPECT_EQ(dialogs.lastText(), "[Fitosanitarni-sustav] \r\n[200]\r\nKupac nije registriran.");
    // Status 400 with the service's error object.
    fake.server.on("POST", "/api/external/v1/sales", [](const testsupport::FakeHttpsServer::Request&) {
        return testsupport::FakeHttpsServer::Reply::json(
            R"({"verificationErrorCode":"S-1","verificationErrorMessage":"Nedostaje podatak."})", 400);
    });
    f.PrijavaProdajeFitosanitarnomSustavu(R7);
    EXPECT_EQ(
        dialogs.lastText(),
        QStringLiteral("[Fitosanitarni-sustav] \r\nFitosanitarni sustav - greška.\r\nNedostaje podatak."));
    // A dropped connection: the client's own sentence, nothing confirmed.
    fake.server.on("POST", "/api/external/v1/sales", [](const testsupport::FakeHttpsServer::Request&) {
        testsupport::FakeHttpsServer::Reply r = testsupport::FakeHttpsServer::Reply::json("{\"a\":1}");
        r.drop = true;
        return r;
    });
    f.PrijavaProdajeFitosanitarnomSustavu(R7);
    EXPECT_EQ(brojZahtjevaProdaje(), 3);
    EXPECT_EQ(skalarFisObrasci(potvrde), prije);
    f.close();
}

// The report right after a sale at the till names the receipt's clerk as seller and, without a
// validated buyer, the entity itself as buyer; a report the system refuses leaves the receipt for
// the later report form.
TEST_F(FisObrasci, TheTillsReportNamesTheClerkAndARefusedOneWaitsForTheLaterReport) {
    exec("INSERT INTO FakturiranjeDjelatnici (ID, RadnaOrganizacijaID, Ime, OIB) VALUES "
         "('a1000000-0000-4000-8000-000000000001', 'a0000000-0000-4000-8000-000000000001', 'Marta', "
         "'94577403194')");
    exec("UPDATE POSBlagajnaZaglavlja SET FakturiraID = 'a1000000-0000-4000-8000-000000000001', Opis4 = "
         "NULL WHERE Broj = 7");
    QString greska;
    const QString tijelo =
        PrijavaProdajeFitosanitarnomSustavu_json(connMain(), R7, greska, VrstaPrijaveProdaje::NaBlagajni);
    EXPECT_TRUE(greska.isEmpty()) << greska.toStdString();
    const auto j = nlohmann::ordered_json::parse(tijelo.toStdString());
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["oibSeller"], "94577403194");
    EXPECT_EQ(j[0]["oibCustomer"], "12345678903");
    // The later report keeps naming the entity as seller and the receipt's buyer.
    const auto n = nlohmann::ordered_json::parse(
        PrijavaProdajeFitosanitarnomSustavu_json(connMain(), R7, greska, VrstaPrijaveProdaje::Naknadna)
            .toStdString());
    EXPECT_EQ(n[0]["oibSeller"], "12345678903");
    EXPECT_EQ(n[0]["oibCustomer"], "");

    // Accepted: confirmed today.
    EXPECT_TRUE(PrijaviProdajuFitosanitarnomSustavu(connMain(), R7, VrstaPrijaveProdaje::NaBlagajni, false))
        << dialogs.lastText().toStdString();
    ASSERT_EQ(fake.salesAccepted().size(), 1);
    EXPECT_TRUE(fake.salesAccepted()[0].contains("94577403194")) << fake.salesAccepted()[0].toStdString();
    EXPECT_EQ(skalarFisObrasci("SELECT FitoPotvrdaPrijaveProdaje FROM POSBlagajnaZaglavlja WHERE Broj = 7"),
              "1");

    // Refused: each refusal in a box of its own, nothing confirmed, the receipt still listed.
    exec("UPDATE POSBlagajnaZaglavlja SET FitoPotvrdaPrijaveProdaje = 0, FitoDatumVrijemePrijaveProdaje = "
         "NULL "
         "WHERE Broj = 7");
    fake.server.on("POST", "/api/external/v1/sales", [](const testsupport::FakeHttpsServer::Request&) {
        return testsupport::FakeHttpsServer::Reply::json(
            R"({"verificationErrorCode":"W-7","verificationErrorMessage":"Kupac nije registriran."})");
    });
    dialogs.clear();
    EXPECT_FALSE(PrijaviProdajuFitosanitarnomSustavu(connMain(), R7, VrstaPrijaveProdaje::NaBlagajni, false));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().front().text, "[Fitosanitarni-sustav] \r\nKupac nije registriran.");
    EXPECT_EQ(dialogs.shown().back().text, "[Fitosanitarni-sustav] \r\n[200]");
    EXPECT_EQ(skalarFisObrasci("SELECT FitoPotvrdaPrijaveProdaje FROM POSBlagajnaZaglavlja WHERE Broj = 7"),
              "0");
    {
        TfrmPOSFitosanitarniSustavPrijavaProdaje f;
        f.show();
        EXPECT_TRUE(f.qMain->Locate("Broj", 7));
        f.close();
    }
    exec("UPDATE POSBlagajnaZaglavlja SET FakturiraID = NULL");
    exec("DELETE FROM FakturiranjeDjelatnici WHERE ID = 'a1000000-0000-4000-8000-000000000001'");
}

// The list of receipts awaiting a report is for reading: an OIB typed over a receipt's, and the
// row left, changes nothing on the issued receipt.
TEST_F(FisObrasci, TheReceiptListTakesNoTypedChanges) {
    TfrmPOSFitosanitarniSustavPrijavaProdaje f;
    f.show();
    ASSERT_EQ(f.qMain->RecordCount(), 2);
    const QString oibi =
        "SELECT string_agg(COALESCE(Opis4, '-'), ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja";
    const QString prije = skalarFisObrasci(oibi);
    f.qMain->First();
    testsupport::UpisiUCelijuINapustiRed(*f.grdMain, "Opis4", "11111111111");
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_EQ(skalarFisObrasci(oibi), prije);
    f.close();
}

TEST_F(FisObrasci, MarkingByHandConfirmsWithoutADateAndSelectionIsKeptByRow) {
    TfrmPOSFitosanitarniSustavPrijavaProdaje f;
    f.show();
    // Nothing selected: the report asks for a receipt.
    dialogs.clear();
    f.btnNaknadnaPrijavaClick();
    EXPECT_EQ(dialogs.lastText(), "Niste izabrali niti jedan račun za prijavu prodaje.");

    f.qMain->Last();
    const QString trenutni = f.qMain->FieldByName("ID").AsString();
    f.SelektirajGrdMain(true);
    EXPECT_EQ(f.Oznaceni().size(), 2);
    EXPECT_EQ(f.qMain->FieldByName("ID").AsString(), trenutni) << "the current row returns";
    EXPECT_EQ(f.OznaceniKaoLista(), R7 + "," + R8);
    f.SelektirajGrdMain(false);
    EXPECT_TRUE(f.Oznaceni().isEmpty());

    f.OznaciRed("{F0000000-0000-4000-8000-000000000008}", true);
    f.btnOznaciPotvrdu->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(skalarFisObrasci("SELECT FitoPotvrdaPrijaveProdaje FROM POSBlagajnaZaglavlja WHERE Broj = 8"),
              "1");
    EXPECT_EQ(
        skalarFisObrasci("SELECT FitoDatumVrijemePrijaveProdaje FROM POSBlagajnaZaglavlja WHERE Broj = 8"),
        "");
    EXPECT_EQ(skalarFisObrasci(
                  "SELECT isnull(FitoPotvrdaPrijaveProdaje, 0) FROM POSBlagajnaZaglavlja WHERE Broj = 7"),
              "0");
    EXPECT_EQ(
        TfrmPOSFitosanitarniSustavPrijavaProdaje::StripNonConforming(QStringLiteral("cca 1,5 kg.\b x2")),
        QStringLiteral("1,5.\b2"));
}
