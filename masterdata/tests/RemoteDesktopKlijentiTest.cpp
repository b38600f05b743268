// "Remote Desktop klijenti": the clients of the current business entity, entered on the register's
// window by a user who maintains the business entities. Its unit lists offer the entity's units
// only, each default list those of its module; a client is saved for the entity and by its name;
// "?" explains the rule of the unit it may change.
#include "masterdata/RemoteDesktopKlijenti.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class RemoteDesktopKlijenti : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
        // The administrator gives the right to maintain the business entities; he writes the
        // entities and their units.
        testsupport::dajOpcePravo(QStringLiteral("RadneOrganizacije"));
        ado::TADOConnection& uprava = testsupport::connOwner();
        static int n = 0;
        const QString sufiks = QString::number(++n);
        const auto novi = [&](const QString& sql) {
            return uprava.ExecuteScalar(sql + " RETURNING ID").toString();
        };
        ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + lit("RDK subjekt " + sufiks) + ")");
        druga = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + lit("RDK drugi " + sufiks) + ")");
        const auto jedinica = [&](const QString& subjekt, const char* naziv, int prodaja, int skladisno) {
            return novi(
                QStringLiteral("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, "
                               "Naziv, Prodaja, Skladisno) VALUES (%1, %2, %3, %4, %5)")
                    .arg(lit(subjekt), lit(QString::fromLatin1(naziv).left(3) + sufiks),
                         lit(QString::fromLatin1(naziv) + " " + sufiks))
                    .arg(prodaja)
                    .arg(skladisno));
        };
        trgovina = jedinica(ro, "Trgovina", 1, 0);
        skladiste = jedinica(ro, "Skladište", 0, 1);
        tudja = jedinica(druga, "Tuđa trgovina", 1, 1);
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // The IDs a unit list of the window offers.
    static QStringList lista(masterdata::TfrmSifarnik& f, const char* polje) {
        auto* e = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + QLatin1String(polje));
        EXPECT_TRUE(e) << polje;
        QStringList ids;
        if (!e)
            return ids;
        ado::TDataSet* d = e->LookupDataSet;
        if (!d->Active())
            d->Open();
        for (d->First(); !d->Eof(); d->Next())
            ids << d->FieldByName(QStringLiteral("ID")).AsString().remove('{').remove('}').toLower();
        return ids;
    }

    testsupport::ScriptedDialogs seam;
    QString ro, druga, trgovina, skladiste, tudja;
};

} // namespace

TEST_F(RemoteDesktopKlijenti, AClientOfTheEntityIsSavedWithItsUnitsChosenAmongTheEntitys) {
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    // The window the ribbon's "Remote Desktop klijenti" opens is this register.
    std::unique_ptr<QWidget> otvoren(registar.create("TfrmRemoteDesktopKlijenti", nullptr, {}));
    EXPECT_TRUE(qobject_cast<masterdata::TfrmSifarnik*>(otvoren.get()));
    otvoren.reset();

    std::unique_ptr<masterdata::TfrmSifarnik> f(
        masterdata::NapraviRemoteDesktopKlijente(nullptr, QString(), ro));
    f->show();
    EXPECT_EQ(lista(*f, "ProdajaDefaultPoslovnaJedinicaID"), QStringList{trgovina});
    EXPECT_EQ(lista(*f, "SkladisnoDefaultPoslovnaJedinicaID"), QStringList{skladiste});
    EXPECT_EQ(lista(*f, "NabavaDefaultPoslovnaJedinicaID"), QStringList{});
    EXPECT_EQ(lista(*f, "IUDPoslovnaJedinicaID"), (QStringList{skladiste, trgovina}));

    // A client without its name is refused.
    seam.allowUnscriptedNotices(true);
    f->dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), QStringLiteral("Morate upisati naziv klijenta."));
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);

    f->qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("PC-RECEPCIJA"));
    f->qMain->FieldByName(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")).SetValue(trgovina);
    f->qMain->FieldByName(QStringLiteral("IUDPoslovnaJedinicaID")).SetValue(trgovina);
    f->qMain->FieldByName(QStringLiteral("UvidUOstalePoslovneJedinice")).SetValue(1);
    f->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar("SELECT concat_ws(' ', RadnaOrganizacijaID, ProdajaDefaultPoslovnaJedinicaID, "
                           "IUDPoslovnaJedinicaID, UvidUOstalePoslovneJedinice, InsertUser) FROM "
                           "RemoteDesktopKlijenti WHERE Naziv = 'PC-RECEPCIJA' AND RadnaOrganizacijaID = " +
                           lit(ro))
            .toString(),
        ro + " " + trgovina + " " + trgovina + " 1 " + testsupport::suiteParams().User);

    // The other entity's register lists none of this entity's clients.
    std::unique_ptr<masterdata::TfrmSifarnik> g(
        masterdata::NapraviRemoteDesktopKlijente(nullptr, QString(), druga));
    g->show();
    EXPECT_TRUE(g->qMain->IsEmpty());
    EXPECT_EQ(lista(*g, "ProdajaDefaultPoslovnaJedinicaID"), QStringList{tudja});

    // "?" tells the rule of the unit a client may change.
    seam.clear();
    auto* pomoc = f->findChild<QPushButton*>(QStringLiteral("btnPomoc"));
    ASSERT_TRUE(pomoc);
    pomoc->click();
    EXPECT_EQ(seam.lastText(), masterdata::PomocRemoteDesktopKlijenata());
    EXPECT_TRUE(seam.lastText().contains(QStringLiteral(
        "Ako je PJ za ažuriranje definirana, UVID u ostale PJ je dozvoljen samo ako je ova opcija "
        "čekirana.")));
}
