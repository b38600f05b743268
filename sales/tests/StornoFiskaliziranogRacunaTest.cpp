// The storno of a fiscalized cash invoice: the invoice closed and fiscalized through the shared
// receipt builder, then cancelled; the storno is closed at once with the negated payment and its own
// fiscal number and reported to the fake fiscalization service over loopback HTTPS (which checks
// the request against the official schema and its signature), and answered with a JIR.
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/dokumenti/StornoDokumenta.h"

#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace sales;
using namespace sales::dokumenti;
using Fake = testsupport::FakeFiscalService;

namespace {

QString elementStornoFiskaliziranog(const QByteArray& body, const QString& ime) {
    const QRegularExpression re("<(?:\\w+:)?" + ime + ">([^<]*)</(?:\\w+:)?" + ime + ">");
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    return m.hasMatch() ? m.captured(1) : QString();
}

class StornoFiskaliziranog : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    QString ro, pj, krajnja, namjena, djelatnik, roba;

    void SetUp() override {
        // The storno adds a document: the user may add sales documents.
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        testsupport::postaviNeutralneKuke();
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        env.kwf->OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
        const auto& pki = fiskaltest::pki();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeZaglavljaReference; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        // The closed and cancelled statuses are the shipped ones.
        for (const char* oznaka : {"Z", "S"})
            ASSERT_FALSE(
                salestest::isporuceniRed("StatusiKnjizenja", QString("Oznaka = '%1'").arg(oznaka)).isEmpty());
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, "
            "USustavuPDVa) VALUES "
            "('Fisk d.o.o.', '" +
            pki.clientOib + "', '2020-01-01', 1)");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja, "
            "FiskalnaOznakaPJ, FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, "
            "FisCertifikatPass, FisNoviEncodeDecodePass, FisDatumVrijemeSlanja, "
            "FisDatumVrijemePrijaveNovogRadnogVremena, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (" +
            lit(ro) + ", 'Dućan', 'D', 1, 'PJ1', 'P', '" + env.path("certifikati") + "', 'fiskal.pfx', '" +
            shell::sakrijLozinkuZaPostavke(pki.clientPassword) + "', 1, now(), now(), '" +
            env.path("zahtjevi") + "', '" + env.path("odgovori") + "')");
        // The shipped retail receipts' kind of the cash class, given the till's fiscal mark 7 in the
        // document kinds' register.
        krajnja = salestest::vrstaDokumenta("Računi krajnja potrošnja");
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Računi krajnja potrošnja", {{"FiskalnaOznakaBlagajne", "7"}}),
            QString());
        djelatnik =
            novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Identifikator, OIB, "
                 "Oznaka) VALUES (" +
                 lit(ro) + ", 'Ana', 'Ana', '7', '12345678903', 'AN')");
        // The shipped purpose with the tax in the price; the screw at the shipped 25 % saved in the
        // goods register.
        namjena = salestest::namjenaPorezUCijeni();
        roba = salestest::robaIzRegistra(ro, "Vijak", "SFR-V1", "PDV25");
        ASSERT_FALSE(roba.isEmpty());
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // As the program does it: the unit's certificate, then the receipt builder under its progress
    // dialog, which closes by itself after a clean answer.
    bool fiskaliziraj(const QString& jedinica, const QString& zaglavlje) {
        if (!funkcije::UcitajFiskalniCertifikatPJ(db(), jedinica, *env.kwf))
            return false;
        seam.onShownDialog([](QDialog& d) {
            fiskaltest::doKrajaObrade(d, 30000);
            if (d.isVisible())
                d.reject();
        });
        return funkcije::FiskalizirajRacun(db(), *env.kwf, "Fakturiranje", zaglavlje, false, false);
    }
    QString stupac(const QString& col, const QString& id) {
        return db()
            .ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = " + lit(id))
            .toString();
    }
};

TEST_F(StornoFiskaliziranog, TheStornoIsClosedAndFiscalizedWithNegatedAmounts) {
    // A receipt of 2 × 12.50 = 25.00 with VAT, paid 20.00 in cash and 5.00 by card, fiscalized.
    NoviDokumentProdaje d;
    d.kljuc = {krajnja, ro, pj, QDate::currentDate()};
    d.fakturiraID = djelatnik;
    NovaStavkaProdaje s;
    s.robaID = roba;
    s.namjenaID = namjena;
    s.nacin.porezUCijeni = true;
    s.nacin.cijeneSPDVom = true;
    s.vrijednosti.Q = 2;
    s.vrijednosti.C = 12.5;
    s.vrijednosti.V = 25;
    const SpremljeniDokument racun = SpremiDokumentProdaje(db(), d, {s});
    ZakljucenjeRacuna z;
    z.zaglavljeID = racun.id;
    z.placanje.Iznos = rtl::Currency::fromDouble(25);
    z.placanje.Gotovina = rtl::Currency::fromDouble(20);
    z.placanje.Ostalo = rtl::Currency::fromDouble(5);
    z.placanje.Uplata = rtl::Currency::fromDouble(25);
    PravilaGotovinskogRacuna(db()).Zakljuci(z);
    ASSERT_TRUE(fiskaliziraj(pj, racun.id)) << seam.lastText().toStdString();
    ASSERT_EQ(fake.received().size(), 1u);

    StornoDokumenta st(db());
    ASSERT_TRUE(st.Fiskaliziran(racun.id));
    ZahtjevStorna zs;
    zs.izvorID = racun.id;
    zs.radnaOrganizacijaID = ro;
    zs.poslovnaJedinicaID = pj;
    zs.dokumentID = krajnja;
    zs.datum = QDate::currentDate();
    zs.klasaVlasnika = "Gotovinski računi";
    const RezultatStorna r = st.Storniraj(zs);
    EXPECT_TRUE(r.izvorStorniran);
    EXPECT_FALSE(st.Fiskaliziran(r.id));
    ASSERT_TRUE(st.ZakljuciIFiskaliziraj(r.id, [this](const QString& j, const QString& id) {
        return fiskaliziraj(j, id);
    })) << seam.lastText().toStdString();

    ASSERT_EQ(fake.received().size(), 2u);
    const Fake::Received rev = fake.received().back();
    EXPECT_EQ(rev.element, "RacunZahtjev");
    EXPECT_TRUE(rev.schemaValid) << rev.schemaErrors.toStdString();
    EXPECT_TRUE(rev.signatureValid);
    ASSERT_FALSE(rev.jir.isEmpty());
    // The reversal: its own number 2 of the counter, the negated total, base and tax.
    EXPECT_EQ(elementStornoFiskaliziranog(rev.body, "BrOznRac"), "2");
    EXPECT_EQ(elementStornoFiskaliziranog(rev.body, "IznosUkupno"), "-25.00");
    EXPECT_EQ(elementStornoFiskaliziranog(rev.body, "Osnovica"), "-20.00");
    EXPECT_EQ(elementStornoFiskaliziranog(rev.body, "Iznos"), "-5.00");
    EXPECT_EQ(stupac("FisJIR", r.id), rev.jir);
    EXPECT_EQ(stupac("Gotovina || ' ' || Ostalo || ' ' || FisIznosUkupno || ' ' || (SELECT Oznaka FROM "
                     "StatusiKnjizenja WHERE ID = StatusKnjizenjaID)",
                     r.id),
              "-20.0000 -5.0000 -25.0000 Z");
    EXPECT_EQ(stupac("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", racun.id), "S");
    EXPECT_EQ(
        db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE Storniranje = 1 AND "
                           "TemeljniDokumentID = " +
                           lit(racun.id) + " AND RacunID = " + lit(r.id))
            .toInt(),
        1);
}

} // namespace
