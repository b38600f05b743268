// The payment dialog's hidden test buttons of the cloud terminal against the loopback Teya
// API: the receipt's number and marks as the payment's reference, its card part in hundredths,
// and the token request, which waits for a device login.
#include "BlagajnaTestOkolina.h"
#include "KukeZaslonaNaplate.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/net/HttpClient.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/uredaji/TeyaSdkConnectionProtocol.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeTeya.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using postest::g;

class TeyaTestGumbi : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    testsupport::FakeTeya teya{"klijent-7", "tajna-9", "WlmTy"};
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        netio::HttpClient::setDefaultCaFile(teya.server.caFile());
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
        // The terminal's test buttons are in its settings window, whose rows are the installation's data.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkePaymentPOS");
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, WebApiKey, ApiLozinka, "
            "VektorPotpisa) VALUES ('Teya', '" +
            teya.server.url() + "', 'S-15', '" + shell::sakrijLozinkuZaPostavke("klijent-7") + "', '" +
            shell::sakrijLozinkuZaPostavke("tajna-9") + "', '" + shell::sakrijLozinkuZaPostavke("WlmTy") +
            "')");
        ASSERT_TRUE(pos::uredaji::SpremiTeyaToken(c, "S-15", "tok-123"));
        testsupport::vlasnikVeze(c).Execute("UPDATE PostavkePaymentPOS SET NazivTerminala = 'TRM00001'");
        ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"FiskalnaOznakaPJ", "PP1"}}));
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                                  {{"FiskalnaOznakaBlagajne", "3"}}, b.ro));
        // Three coffees (4,80), 4,75 of it by card.
        pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
        pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), 1).DodajStavku(kava, 3, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(c, b.t, 1).SpremiUkupanIznos();
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Broj = 41, Kartice = 4.75 WHERE Pozicija = 1");
    }
    void TearDown() override {
        netio::HttpClient::setDefaultCaFile({});
        testsupport::postaviNeutralneKuke();
    }
};

} // namespace

TEST_F(TeyaTestGumbi, TheHiddenButtonsSendThePaymentAndTheTokenRequest) {
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    postest::SpojiZaslonBezPopusta(d, c, b, 1);
    d.Pripremi();
    EXPECT_FALSE(d.btnTeyaTest->isVisibleTo(&d));
    EXPECT_FALSE(d.btnTeyaTokenTest->isVisibleTo(&d));

    d.btnTeyaTest->click();
    ASSERT_FALSE(teya.zahtjevi().isEmpty());
    EXPECT_EQ(teya.zahtjevi().last().first, "/poslink/v3/payment-requests");
    const QJsonObject p = teya.zahtjevi().last().second;
    EXPECT_EQ(p["merchant_reference"].toString(), "41-PP1-3");
    EXPECT_EQ(p["requested_amount"].toObject()["amount"].toString(), "475");
    EXPECT_EQ(p["requested_amount"].toObject()["currency"].toString(), "EUR");

    // The token is asked for after a device login; without one pending nothing is sent.
    const auto poslano = teya.zahtjevi().size();
    d.btnTeyaTokenTest->click();
    EXPECT_EQ(teya.zahtjevi().size(), poslano);
    EXPECT_EQ(seam.lastText(), "[TeyaSdk] Nedostaju podaci za api upit.");
    EXPECT_TRUE(teya.greske().isEmpty()) << teya.greske().join("; ").toStdString();
}
