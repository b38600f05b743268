// The direct ePoslovanje calls of an intermediary account against the service's fake:
// availability, AMS publication, a partner's business units, the API key and the
// Fiscalization-2.0 settings, with the service's refusals.

#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/Modul.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/ProvjeraKljucevaPosrednika.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/FormRegistry.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/KWFunctions.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::posrednici;
using namespace einvoice::razmjena;
using testsupport::FakeEInvoiceIntermediary;

namespace {

class RacunPosrednikaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    FakeEInvoiceIntermediary fake{FakeEInvoiceIntermediary::Kind::EPoslovanje};
    const QString kljuc = QString(64, QLatin1Char('a')).replace(10, 6, "0b1c2d");

    void SetUp() override {
        postavkePosrednika() = PostavkePosrednika();
        postavkePosrednika().caDatoteka = fake.server.caFile();
        postavkePosrednika().resolve = {fake.resolve()};
        postavkeEPoslovanja() = {fake.root(), kljuc};
        fake.setIntegratorKey(kljuc);
        fake.addAccount("ana", "lozinka", "kljuc-racuna", "12345678903");
    }
};

TEST_F(RacunPosrednikaTest, AvailabilityAndAmsNeedTheIntegratorKey) {
    EXPECT_TRUE(ProvjeriDostupnostPosrednika());
    EXPECT_EQ(fake.server.received().back().header("Authorization"), kljuc.toUtf8());
    fake.publishOnAms("98765432106");
    EXPECT_TRUE(ProvjeriObjavuNaAMS("98765432106"));
    EXPECT_FALSE(ProvjeriObjavuNaAMS("11111111119"));
    const QString tijelo = QString::fromUtf8(fake.server.received().back().body);
    EXPECT_EQ(tijelo, R"({"schema":"9934","identifier":"11111111119"})");

    // "ok" in lower case is no availability; a wrong key neither.
    fake.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"status":"ok"})"));
    EXPECT_FALSE(ProvjeriDostupnostPosrednika());
    postavkeEPoslovanja().integratorskiKljuc = "krivi";
    EXPECT_FALSE(ProvjeriDostupnostPosrednika());
    EXPECT_FALSE(ProvjeriObjavuNaAMS("98765432106"));
    EXPECT_TRUE(dijalozi.shown().isEmpty());
}

TEST_F(RacunPosrednikaTest, BusinessUnitsOfAPartnerGoToTheClipboard) {
    fake.addBusinessUnit("98765432106", "Skladište Split", "PJ-ST");
    fake.addBusinessUnit("98765432106", "Trgovina Zadar", "PJ-ZD");
    EXPECT_EQ(DohvatiPoslovneJedinicePartnera(fake.root(), "98765432106"),
              "U međuspremnik su vam kopirane oznake poslovnih jedinica.\r\n\r\n"
              "Skladište Split: PJ-ST\r\n\r\nTrgovina Zadar: PJ-ZD\r\n\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Skladište Split: PJ-ST\r\nTrgovina Zadar: PJ-ZD\r\n");
    EXPECT_EQ(DohvatiPoslovneJedinicePartnera(fake.root(), "11111111119"),
              "Ne postoje registrirane poslovne jedinice za poslovnog partnera");
}

TEST_F(RacunPosrednikaTest, TheApiKeyAndTheFiscalizationSettingsOfAnAccount) {
    const nlohmann::ordered_json tijelo{
        {"username", "ana"}, {"password", "lozinka"}, {"softwareId", "Welmo-001"}, {"vatId", "12345678903"}};
    EXPECT_EQ(DohvatiApiKljucPosrednika(tijelo, fake.root()), "kljuc-racuna");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();

    nlohmann::ordered_json kriva = tijelo;
    kriva["password"] = "kriva";
    dijalozi.answer(QMessageBox::Ok,
                    "Nesupješan dohvat api ključa: \r\n\r\n{\"error\":\"invalid credentials\"");
    EXPECT_EQ(DohvatiApiKljucPosrednika(kriva, fake.root()), "");
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);

    fake.setF2Settings(false, true);
    auto f2 = DohvatiF2PostavkePosrednika(fake.root(), " kljuc-racuna ");
    ASSERT_TRUE(f2.has_value());
    EXPECT_EQ((*f2)["AutomaticFiscalizeOutgoingInvoices"], false);
    EXPECT_EQ((*f2)["AutomaticFiscalizeIncomingInvoices"], true);
    // An invalid key: the service's error object, whose "error" the start-up check reads.
    f2 = DohvatiF2PostavkePosrednika(fake.root(), "krivi");
    ASSERT_TRUE(f2.has_value());
    EXPECT_EQ((*f2)["error"], "invalid api key");
    // No answer at all: no object.
    EXPECT_FALSE(
        DohvatiF2PostavkePosrednika(
            QStringLiteral("https://%1:%2/").arg(fake.host()).arg(testsupport::unusedLoopbackPort()), "x")
            .has_value());
}

// The start-up check over the entities, as the administrator who may read the stored credentials:
// only active entities of the second scheme with an ePoslovanje account count; a missing key is
// asked for with the account and stored scrambled; a refused key is named; a switched-off
// automatic fiscalization is listed. Before 2027 an entity outside the VAT system is not checked.
TEST_F(RacunPosrednikaTest, TheStartUpCheckAsksForMissingKeysAndNamesTheRefusedOnes) {
    ado::TADOConnection& c = testsupport::connMain();
    const auto tajna = [](const char* t) {
        return rtl::QuotedStr(QString::fromLatin1(shell::SifrirajTekst(t)));
    };
    testsupport::connOwner().Execute(
        "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Provjera %'; DELETE FROM PostavkeAPI WHERE Naziv "
        "LIKE 'Provjera %'");
    const QString ep =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('Provjera ePoslovanje', " +
                           rtl::QuotedStr(fake.root()) + ") RETURNING ID")
            .toString();
    const QString drugi =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('Provjera drugi', "
                           "'https://moj-eracun.welmo.test/') RETURNING ID")
            .toString();
    struct Subjekt {
        const char* naziv;
        int f2, neaktivan;
        QString api;
        QString kljuc;
    } const subjekti[] = {
        {"Provjera Alfa", 1, 0, ep, tajna("kljuc-racuna")},
        {"Provjera Beta", 1, 0, ep, "NULL"},          // no key yet: asked for with "ana"
        {"Provjera Gama", 1, 0, ep, tajna("krivi")},  // refused
        {"Provjera Delta", 0, 0, ep, tajna("krivi")}, // not in the second scheme
        {"Provjera Epsilon", 1, 0, drugi, tajna("krivi")},
        {"Provjera Zeta", 1, 1, ep, tajna("krivi")}, // inactive
    };
    for (const Subjekt& s : subjekti)
        testsupport::connOwner().Execute(
            QString(
                "INSERT INTO RadneOrganizacije (Naziv, FiskalizacijaF2, Neaktivan, parametarAPI_eRacunID, "
                "parametarKorisnik_eRacun, parametarLozinka_eRacun, parametarWebApiKey_eRacun, "
                "PorezniBroj) VALUES ('%1', %2, %3, '%4', 'ana', %5, %6, '12345678903')")
                .arg(QString::fromUtf8(s.naziv))
                .arg(s.f2)
                .arg(s.neaktivan)
                .arg(s.api, tajna("lozinka"), s.kljuc));
    fake.setF2Settings(false, true);
    const ProvjeraKljuceva r = ProvjeriKljuceveERacuna(c, QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    EXPECT_EQ(r.nevazeci, "Provjera Gama\r\n");
    EXPECT_EQ(r.servisi,
              QString::fromUtf8("Servis za automatsku fiskalizaciju izlaznih eračuna je isključen za "
                                "Provjera Alfa. Servis za automatsku fiskalizaciju izlaznih eračuna je "
                                "isključen za Provjera Beta. "));
    EXPECT_EQ(QString::fromLatin1(shell::SifrirajTekst(
                  c.ExecuteScalar("SELECT parametarWebApiKey_eRacun FROM RadneOrganizacije WHERE Naziv = "
                                  "'Provjera Beta'")
                      .toString()
                      .toLatin1())),
              "kljuc-racuna");
    // Before 2027 only entities in the VAT system on the day are checked: none of these.
    const ProvjeraKljuceva prije = ProvjeriKljuceveERacuna(c, QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
    EXPECT_TRUE(prije.nevazeci.isEmpty());
    EXPECT_TRUE(prije.servisi.isEmpty());
    testsupport::connOwner().Execute(
        "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Provjera %'; DELETE FROM PostavkeAPI WHERE Naziv "
        "LIKE 'Provjera %'");
}

} // namespace

namespace {

// The module's document dialog, as the entity register calls it: body and root in, key out.
TEST_F(RacunPosrednikaTest, TheModulesDialogAnswersTheRegistersKeyRequest) {
    framework::FormRegistry registar;
    einvoice::registriraj(registar);
    QWidget forma;
    forma.setProperty(
        "eRacunApiZahtjev",
        R"({"username":"ana","password":"lozinka","softwareId":"Welmo-001","vatId":"12345678903"})");
    ASSERT_TRUE(registar.runDocumentDialog("DohvatiApiKljucERacuna", forma, 0));
    EXPECT_EQ(forma.property("eRacunApiKljuc").toString(), "kljuc-racuna");
}

} // namespace
