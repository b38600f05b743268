// The cashier keeps the till's goods in the goods register the till's menu opens for him
// ("Artikli: Roba/Usluge", module "POS blagajna", for the holders of "MaticniPodaci"): a new
// article, at the shipped unit, classifier and VAT rate, is saved with the till's rights alone.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

TEST(ArtikliBlagajne, TheCashierSavesANewArticleInTheGoodsRegisterOfHisMenu) {
    const QString ime = "blagajnik_artikli_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Artikli-1");
    // The cashier: the till's rights and the register's general right, none of the sales clerks'.
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("POS blagajna"), QString::fromLatin1(pravo));
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("MaticniPodaci"));
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Artikli-1";
    ado::TADOConnection kasa;
    kasa.Open(p);

    // The shipped rows of a new installation.
    const QString jm = tekst("SELECT ID FROM FakturiranjeJediniceMjere WHERE Oznaka = 'KOM' LIMIT 1");
    const QString roba = tekst("SELECT ID FROM FakturiranjeKlasifikatori WHERE Naziv = 'Roba' LIMIT 1");
    const QString pdv =
        tekst("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'PDV25' LIMIT 1");
    ASSERT_FALSE(jm.isEmpty());
    ASSERT_FALSE(roba.isEmpty());
    ASSERT_FALSE(pdv.isEmpty());
    const QString ro = tekst("SELECT ID FROM RadneOrganizacije ORDER BY Naziv LIMIT 1");

    framework::ShellHooks& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = &kasa;
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    const QString oznaka = "KAVA" + QString::number(QCoreApplication::applicationPid());
    sales::TfrmFakturiranjeRobaUsluge f(nullptr, QStringLiteral("POS blagajna"), ro);
    f.RunCreate();
    f.Pitaj = [](const QString&) { return true; };
    f.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert) << poruke.lastText().toStdString();
    framework::Guard([&] {
        f.qMain->FieldByName("Naziv").SetValue(QString::fromUtf8("Kava s mlijekom ") + oznaka);
        f.qMain->FieldByName("Oznaka").SetValue(oznaka);
        f.qMain->FieldByName("KlasifikatorID").SetValue(roba);
        f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
        f.qMain->FieldByName("PorezNaDodanuVrijednostID").SetValue(pdv);
        f.qMain->FieldByName("Usluga").SetValue(0);
    });
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT r.Naziv || ' ' || z.Oznaka FROM FakturiranjeRoba r JOIN "
              "PoreziNaDodanuVrijednostZaglavlja z ON z.ID = r.PorezNaDodanuVrijednostID WHERE r.Oznaka = " +
              lit(oznaka)),
        QString::fromUtf8("Kava s mlijekom ") + oznaka + " PDV25");
}
