// The currencies as the administration keeps them: the documents' currencies, the conversion
// currencies and the home currency's periods are its important data, while the day's exchange
// rates stay the work of the modules whose menus offer their register.
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <gtest/gtest.h>
#include <memory>

using namespace masterdata;

namespace {

const QStringList kTabliceValuta = {"FakturiranjeValute", "Valute", "ValuteTecajevi"};

QString vlasnikovSkalar(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql).toString();
}

} // namespace

// A clerk with every right of sales, purchasing, reception and the general ledger (the four
// menus with the exchange-rate register) changes, adds and deletes none of the currencies over his
// own login: not the euro's ISO code, not the kuna's fixed conversion rate 7,5345 nor the euro's
// period; in the "Tečajevi" register, which his rights open, he types the day's rate of the
// dollar from his bank's list and it is saved. A holder of the important data's right changes a
// currency.
TEST(Valute, AClerkTypesTheDaysRateButChangesNoCurrency) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    testsupport::postaviNeutralneKuke();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString referent = "valute_" + pid;
    auto veza = testsupport::vezaNovogKorisnika(referent, "Valute-1");
    for (const char* modul : {"Prodaja", "Nabava", "Recepcija", "Financijsko knjigovodstvo"})
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(referent, QString::fromUtf8(modul), QString::fromLatin1(o));
    // The shipped rows are there to be attacked.
    const QString usd = vlasnikovSkalar("SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'USD'");
    ASSERT_FALSE(usd.isEmpty());
    ASSERT_EQ(vlasnikovSkalar("SELECT TecajValute::numeric(9, 4) FROM ValuteTecajevi WHERE Naziv = 'Kuna'"),
              "7.5345");

    testsupport::provjeriOdbijenePromjene(
        *veza,
        {"UPDATE FakturiranjeValute SET TroslovnaOznaka = 'USD' WHERE TroslovnaOznaka = 'EUR'",
         "UPDATE FakturiranjeValute SET Naziv = 'Dolar', Oznaka = 'US$'",
         "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka, Oznaka) VALUES ('Euro', 'EUR', 'EUR')",
         "DELETE FROM FakturiranjeValute WHERE TroslovnaOznaka = 'CHF'",
         "UPDATE Valute SET TroslovnaOznaka = 'HRK' WHERE TroslovnaOznaka = 'EUR'",
         "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Dolar', '$', 'USD')",
         "DELETE FROM Valute", "UPDATE ValuteTecajevi SET TecajValute = 1 WHERE Naziv = 'Kuna'",
         "UPDATE ValuteTecajevi SET DoDatuma = '2023-06-30' WHERE Naziv = 'Euro'",
         "INSERT INTO ValuteTecajevi (Naziv, OdDatuma, DoDatuma) VALUES ('Kuna', '2023-01-01', '2099-12-31')",
         "DELETE FROM ValuteTecajevi"},
        kTabliceValuta);

    testsupport::connOwner().Execute("DELETE FROM FakturiranjeTecajevi WHERE Datum = '2026-03-02'");
    {
        testsupport::ScriptedDialogs poruke;
        ado::TADOConnection* prijasnja = framework::shellHooks().connMain;
        framework::shellHooks().connMain = veza.get();
        auto f = std::make_unique<TfrmSifarnik>(nullptr, QStringLiteral("Nabava"),
                                                *NadjiSifarnik("TfrmFakturiranjeTecajevi"));
        f->RunCreate();
        f->show();
        f->dbnCommand->Button(framework::nbInsert)->click();
        f->qMain->FieldByName("Datum").SetAsDate(QDate(2026, 3, 2));
        f->qMain->FieldByName("ValutaID").SetAsString(usd);
        f->qMain->FieldByName("Tecaj").SetAsFloat(1.0850);
        f->qMain->FieldByName("SrednjiTecaj").SetAsFloat(1.0812);
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        f.reset();
        framework::shellHooks().connMain = prijasnja;
    }
    EXPECT_EQ(
        vlasnikovSkalar("SELECT string_agg(v.TroslovnaOznaka || ' ' || t.Tecaj::numeric(9, 4) || ' ' || "
                        "t.SrednjiTecaj::numeric(9, 4), '; ') FROM FakturiranjeTecajevi t JOIN "
                        "FakturiranjeValute v ON v.ID = t.ValutaID WHERE t.Datum = '2026-03-02'")
            .toStdString(),
        "USD 1.0850 1.0812");
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeTecajevi WHERE Datum = '2026-03-02'");

    const QString prije = testsupport::sazetakRedova(kTabliceValuta);
    auto vazni = testsupport::vezaNovogKorisnika("valute_vazni_" + pid, "Valute-2");
    testsupport::dajOpcePravoKorisniku("valute_vazni_" + pid, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    EXPECT_EQ(vazni->Execute("UPDATE FakturiranjeValute SET Naziv = Naziv || '.' WHERE ID = " +
                             rtl::QuotedStr(usd)),
              1);
    EXPECT_NE(testsupport::sazetakRedova(kTabliceValuta), prije);
    vazni->Execute("UPDATE FakturiranjeValute SET Naziv = left(Naziv, -1) WHERE ID = " + rtl::QuotedStr(usd));
    EXPECT_EQ(testsupport::sazetakRedova(kTabliceValuta), prije);
}
