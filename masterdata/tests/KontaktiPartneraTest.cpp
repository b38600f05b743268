// The partner register's contacts are kept by the users of every module whose tab opens the
// register, once the administrator has given the modules' tables to their rights.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

using namespace framework;

namespace {

// A clerk of the module, as the users screen makes him and gives him the module's rights.
std::unique_ptr<ado::TADOConnection> sluzbenik(const QString& login, const QString& modul) {
    // Returns the new user's own connection, so whatever is done through it is subject to that
    // user's rights. The caller owns it and must keep it alive while a form uses it.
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
    // Made like the two clerks but given no module right, so the rights are the only thing that
    // sets this user apart.
    auto bezPrava = testsupport::vezaNovogKorisnika(QStringLiteral("bez_prava_kontakti"),
                                                    QStringLiteral("Kontakti.2026"));
    // The administrator's step after the scripts: the modules' tables to their rights.
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");

    // Adds a contact through the form as the user of veza and returns true only if both the
    // contact and the partner were saved. It always deletes the form and puts the main connection
    // back, so the calls can follow one another.
    const auto dodaj = [&](ado::TADOConnection& veza, const QString& ime) {
        // Must be set before the form is created: the form is given no connection of its own, so
        // this is how it comes to work as the clerk.
        shellHooks().connMain = &veza;
        auto* f = new masterdata::TfrmMaticniPoslovniPartneri(nullptr, QStringLiteral("Nabava"), ro);
        QPointer<QWidget> forma = f;
        f->RunCreate();
        f->show();
        QApplication::setActiveWindow(f);
        bool spremljeno = false;
        // The steps sit in a lambda called at once because a failing ASSERT returns from its
        // function, which has to be void, while dodaj returns bool. A failed step then still
        // reaches the cleanup below.
        [&] {
            ASSERT_TRUE(f->qMain->Locate("Naziv1", "Dobavljač Kontakti", {}));
            f->dbnCommand->Button(nbEdit)->click();
            ASSERT_EQ(f->qMain->State(), ado::dsEdit);
            TDBNavigator* kontakti = nullptr;
            // The form has more than one navigator, so the one for contacts is recognised by its
            // data source. It stays null if none matches, and the ASSERT stops before it is used.
            for (auto* n : f->findChildren<TDBNavigator*>())
                if (n->DataSource() == f->dsKontakti)
                    kontakti = n;
            ASSERT_TRUE(kontakti);
            kontakti->Button(nbInsert)->click();
            // These asserts apply to the user without rights too. He must be able to open the
            // register and begin a new contact; his refusal is expected at saving, and one that
            // came earlier would fail the test.
            ASSERT_EQ(f->qKontakti->State(), ado::dsInsert);
            f->qKontakti->FieldByName("ImeIPrezime").SetAsString(ime);
            f->qKontakti->FieldByName("Telefon").SetAsString("01 555 1234");
            kontakti->Button(nbPost)->click();
            // The partner is posted only once the contact has left insert mode. If the contact was
            // refused, the partner stays in edit and spremljeno becomes false.
            if (f->qKontakti->State() == ado::dsBrowse)
                f->dbnPC->Button(nbPost)->click();
            spremljeno = f->qKontakti->State() == ado::dsBrowse && f->qMain->State() == ado::dsBrowse;
            if (!spremljeno) {
                seam.answer(QMessageBox::No);
                // Drops what was not saved, the contact before its partner, so that the form is
                // not deleted with an edit still open. Only datasets still in an edit mode are
                // cancelled.
                Guard([f] {
                    if (ado::InEditModes(f->qKontakti->State()))
                        f->qKontakti->Cancel();
                    if (ado::InEditModes(f->qMain->State()))
                        f->qMain->Cancel();
                });
            }
        }();
        // QPointer turns null if the form has already been destroyed, and deleting null does
        // nothing, so the form can't be deleted twice.
        delete forma.data();
        // Put back after the form is gone, so the form keeps the clerk's connection for its whole
        // life and later code does not run as the clerk.
        shellHooks().connMain = &db();
        return spremljeno;
    };
    // Counts through db() and not the clerk's connection, so it sees what really reached the
    // database. The join also proves that the contact hangs on the right partner, and a result of
    // 1 that it was saved once.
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

// The "IBAN računi" tab of a saved partner in browse: its buttons are grey and say what turns
// them on; after "Izmijeni" the bookkeeper adds the IBAN with them and it is saved with the
// partner.
TEST(KontaktiPartnera, TheGreyIbanButtonsSayToPressIzmijeniFirst) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('IBAN d.o.o.') RETURNING ID")
            .toString();
    testsupport::connOwner().Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Dobavljač IBAN', 0)");
    auto knjigovoda =
        sluzbenik(QStringLiteral("knjigovoda_iban"), QStringLiteral("Financijsko knjigovodstvo"));
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    shellHooks().connMain = knjigovoda.get();
    auto* f =
        new masterdata::TfrmMaticniPoslovniPartneri(nullptr, QStringLiteral("Financijsko knjigovodstvo"), ro);
    QPointer<QWidget> forma = f;
    f->RunCreate();
    f->show();
    QApplication::setActiveWindow(f);
    // A failed ASSERT leaves only this lambda, so the cancelling, the deletion and the return of
    // the main connection below still run.
    [&] {
        ASSERT_TRUE(f->qMain->Locate("Naziv1", "Dobavljač IBAN", {}));
        TDBNavigator* racuni = nullptr;
        for (auto* n : f->findChildren<TDBNavigator*>())
            if (n->DataSource() == f->dsRacuni)
                racuni = n;
        ASSERT_TRUE(racuni);
        QPushButton* dodaj = racuni->Button(nbInsert);
        // Reads the button anew at each call, as it is asked before the edit and again after
        // saving. Both conditions must hold: the button is disabled and its hint names "Izmijeni".
        const auto uputaNaIzmijeni = [&] {
            return !dodaj->isEnabled() &&
                   dodaj->toolTip().contains(QStringLiteral("najprije pritisnite \"Izmijeni\""));
        };
        EXPECT_TRUE(uputaNaIzmijeni()) << dodaj->toolTip().toStdString();
        f->dbnCommand->Button(nbEdit)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsEdit) << seam.lastText().toStdString();
        ASSERT_TRUE(dodaj->isEnabled());
        // Once the partner is in edit, the hint must change back to the button's ordinary text and
        // not go on asking for "Izmijeni".
        EXPECT_EQ(dodaj->toolTip(), QStringLiteral("Dodaj"));
        dodaj->click();
        ASSERT_EQ(f->qRacuni->State(), ado::dsInsert) << seam.lastText().toStdString();
        f->qRacuni->FieldByName("Broj").SetAsString("HR1723600001101234565");
        racuni->Button(nbPost)->click();
        EXPECT_EQ(f->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
        // The partner is posted only if it is still being edited after the account was saved;
        // either way it must end in browse.
        if (ado::InEditModes(f->qMain->State()))
            f->dbnPC->Button(nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        // Saving returns the partner to browse, so the button must be grey again with the same
        // hint.
        EXPECT_TRUE(uputaNaIzmijeni()) << dodaj->toolTip().toStdString();
    }();
    // Does nothing after a successful run, when both datasets are in browse. After a failed step
    // it drops the open account first and then the partner.
    Guard([f] {
        if (ado::InEditModes(f->qRacuni->State()))
            f->qRacuni->Cancel();
        if (ado::InEditModes(f->qMain->State()))
            f->qMain->Cancel();
    });
    delete forma.data();
    shellHooks().connMain = &db();
    // All the partner's accounts are joined into one string, so a second or repeated account would
    // add a comma and another number and fail the comparison.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT string_agg(r.Broj, ',') FROM Racuni r JOIN PoslovniPartneri p ON "
                                 "p.ID = r.PoslovniPartnerID WHERE p.Naziv1 = 'Dobavljač IBAN'")
                  .toString(),
              "HR1723600001101234565");
}

// The bookkeeper reads the partner's tax number under a Croatian caption: no field of the
// register is captioned in English.
TEST(KontaktiPartnera, TheFieldCaptionsAreCroatian) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Natpisi d.o.o.') RETURNING ID")
            .toString();
    auto knjigovoda =
        sluzbenik(QStringLiteral("knjigovoda_natpisi"), QStringLiteral("Financijsko knjigovodstvo"));
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    shellHooks().connMain = knjigovoda.get();
    auto* f =
        new masterdata::TfrmMaticniPoslovniPartneri(nullptr, QStringLiteral("Financijsko knjigovodstvo"), ro);
    QPointer<QWidget> forma = f;
    f->RunCreate();
    f->show();
    QStringList natpisi;
    // findChildren searches all levels, so labels on the inner tabs are collected too.
    for (auto* l : f->findChildren<QLabel*>())
        natpisi << l->text();
    // This check also guards the loop below, which would pass without testing anything if no
    // labels had been found.
    EXPECT_TRUE(natpisi.contains(QStringLiteral("OIB / PDV broj:"))) << natpisi.join('|').toStdString();
    // The search is case-sensitive and matches any part of a caption, so "VAT No.:" would fail
    // twice, once for each word.
    for (const QString& n : natpisi)
        for (const char* engleski : {"VAT", "No.", "Number"})
            EXPECT_FALSE(n.contains(QLatin1String(engleski))) << n.toStdString();
    delete forma.data();
    shellHooks().connMain = &db();
}
