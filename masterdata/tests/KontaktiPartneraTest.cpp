// The partner register's contacts are kept by the users of every module whose tab opens the
// register, once the administrator has given the modules' tables to their rights.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

using namespace framework;

namespace {

// A clerk of the module, as the users screen makes him and gives him the module's rights.
std::unique_ptr<ado::TADOConnection> sluzbenik(const QString& login, const QString& modul) {
    auto veza = testsupport::vezaNovogKorisnika(login, QStringLiteral("Kontakti.2026"));
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(login, modul, QString::fromLatin1(pravo));
    return veza;
}

} // namespace

// A purchasing clerk and a cashier each open the register from their tab and add a partner's
// contact person on "Poslovne jedinice / Kontakti": it is saved; a user with no module's rights
// is refused.
TEST(KontaktiPartnera, AContactIsAddedByTheUsersOfTheModulesThatOpenTheRegister) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const QString ro =
        db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kontakti d.o.o.') RETURNING ID")
            .toString();
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Dobavljač Kontakti', 0)");
    auto nabava = sluzbenik(QStringLiteral("nabava_kontakti"), QStringLiteral("Nabava"));
    auto blagajna = sluzbenik(QStringLiteral("pos_kontakti"), QStringLiteral("POS blagajna"));
    auto bezPrava = testsupport::vezaNovogKorisnika(QStringLiteral("bez_prava_kontakti"),
                                                    QStringLiteral("Kontakti.2026"));
    // The administrator's step after the scripts: the modules' tables to their rights.
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");

    const auto dodaj = [&](ado::TADOConnection& veza, const QString& ime) {
        shellHooks().connMain = &veza;
        auto* f = new sales::TfrmMaticniPoslovniPartneri(nullptr, QStringLiteral("Nabava"), ro);
        QPointer<QWidget> forma = f;
        f->RunCreate();
        f->show();
        QApplication::setActiveWindow(f);
        bool spremljeno = false;
        [&] {
            ASSERT_TRUE(f->qMain->Locate("Naziv1", "Dobavljač Kontakti", {}));
            f->dbnCommand->Button(nbEdit)->click();
            ASSERT_EQ(f->qMain->State(), ado::dsEdit);
            TDBNavigator* kontakti = nullptr;
            for (auto* n : f->findChildren<TDBNavigator*>())
                if (n->DataSource() == f->dsKontakti)
                    kontakti = n;
            ASSERT_TRUE(kontakti);
            kontakti->Button(nbInsert)->click();
            ASSERT_EQ(f->qKontakti->State(), ado::dsInsert);
            f->qKontakti->FieldByName("ImeIPrezime").SetAsString(ime);
            f->qKontakti->FieldByName("Telefon").SetAsString("01 555 1234");
            kontakti->Button(nbPost)->click();
            if (f->qKontakti->State() == ado::dsBrowse)
                f->dbnPC->Button(nbPost)->click();
            spremljeno = f->qKontakti->State() == ado::dsBrowse && f->qMain->State() == ado::dsBrowse;
            if (!spremljeno) {
                seam.answer(QMessageBox::No);
                Guard([f] {
                    if (ado::InEditModes(f->qKontakti->State()))
                        f->qKontakti->Cancel();
                    if (ado::InEditModes(f->qMain->State()))
                        f->qMain->Cancel();
                });
            }
        }();
        delete forma.data();
        shellHooks().connMain = &db();
        return spremljeno;
    };
    const auto spremljen = [](const QString& ime) {
        return db()
            .ExecuteScalar("SELECT count(*) FROM PoslovniPartneriKontakti k JOIN PoslovniPartneri p ON "
                           "p.ID = k.PoslovniPartnerID WHERE p.Naziv1 = 'Dobavljač Kontakti' AND "
                           "k.ImeIPrezime = '" +
                           ime + "' AND k.Telefon = '01 555 1234'")
            .toInt();
    };
    EXPECT_TRUE(dodaj(*nabava, QStringLiteral("Marko Marić"))) << seam.lastText().toStdString();
    EXPECT_EQ(spremljen(QStringLiteral("Marko Marić")), 1);
    EXPECT_TRUE(dodaj(*blagajna, QStringLiteral("Iva Ivić"))) << seam.lastText().toStdString();
    EXPECT_EQ(spremljen(QStringLiteral("Iva Ivić")), 1);
    EXPECT_FALSE(dodaj(*bezPrava, QStringLiteral("Pero Perić")));
    EXPECT_EQ(spremljen(QStringLiteral("Pero Perić")), 0);
}
