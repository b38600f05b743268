#include "sales/TfrmRadneOrganizacije.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

namespace {

ado::TADOConnection& db() {
    return testsupport::connMain();
}

class RadneOrganizacijeForm : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [this](const QString&, const QString&, const QString&, const QString& a,
                                  const QString&) { log << a; };
        db().Execute("DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        trenutni = db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) "
                                      "VALUES ('Test RO trenutni', '69435151530') RETURNING ID")
                       .toString();
        framework::FormRegistry registry;
        sales::registriraj(registry);
        ASSERT_TRUE(registry.hasForm("TfrmRadneOrganizacije"));
        QWidget* w = registry.create("TfrmRadneOrganizacije", nullptr, {});
        form = qobject_cast<sales::TfrmRadneOrganizacije*>(w);
        ASSERT_TRUE(form);
        form->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
        form->RunCreate();
        form->show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        if (form) {
            if (ado::InEditModes(form->qMain->State())) {
                seam.answer(QMessageBox::No, "Želite spremiti promjene?");
                Guard([this] { form->qMain->Cancel(); });
            }
            delete form.data();
        }
        db().Execute("DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        testsupport::postaviNeutralneKuke();
    }
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void post() {
        ASSERT_TRUE(form->dbnPC->Button(nbPost)->isEnabled());
        form->dbnPC->Button(nbPost)->click();
    }

    testsupport::ScriptedDialogs seam;
    QStringList log;
    QString trenutni;
    QPointer<sales::TfrmRadneOrganizacije> form;
};

TEST_F(RadneOrganizacijeForm, OpensOnTheEntityInUseWithTheFieldsAsListed) {
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO trenutni");
    EXPECT_TRUE(form->findChild<QWidget*>("edtPostaID")) << "the post office lookup";
    EXPECT_TRUE(form->findChild<QWidget*>("edtEmailKontaktOsobePlace"));
    EXPECT_TRUE(form->pcUnos->isTabVisible(form->pcUnos->indexOf(form->tsFiskalizacija)))
        << "the database owner sees the fiscal page";
}

TEST_F(RadneOrganizacijeForm, ABadOIBKeepsTheRowInEditingUntilMended) {
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    type("Naziv", "  Test RO Alfa&Beta ");
    type("PorezniBroj", "1234567890");
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(), "Ne možete spremiti podatke iz ovih razloga:.\r\n\r\n"
                               "- Neispravno upisan OIB. Predviđeno je 11 znamenki.\r\n");
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO Alfa & Beta")
        << "the name is normalised even when the save is refused";
    type("PorezniBroj", "94577403194");
    seam.clear();
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE Naziv = 'Test RO Alfa & Beta'")
            .toString(),
        "94577403194");
    EXPECT_TRUE(log.contains("Dodavanje zapisa"));
}

TEST_F(RadneOrganizacijeForm, AnEMailFaultShowsItsPage) {
    form->dbnCommand->Button(nbEdit)->click();
    form->pcUnos->setCurrentIndex(0);
    form->qMain->FieldByName("EmailKontaktOsobe").SetAsString("kontakt@");
    post();
    EXPECT_EQ(form->pcUnos->tabText(form->pcUnos->currentIndex()), "Kontakt osobe");
    EXPECT_TRUE(
        seam.lastText().contains("- Neispravna e-mail adresa kontakta u firmi [Kartica Kontakt osobe]."));
}

TEST_F(RadneOrganizacijeForm, TheEntityInUseIsNotDeleted) {
    seam.answer(QMessageBox::Yes);
    Guard([this] { form->qMain->Delete(); });
    EXPECT_TRUE(
        seam.lastText().startsWith("Ne možete obrisati poslovni subjekt na kojem trenutno radite!\r\n"));
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM RadneOrganizacije WHERE ID = '" + trenutni + "'").toInt(),
        1);
    seam.clear();
}

} // namespace
