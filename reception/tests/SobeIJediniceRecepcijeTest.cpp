// What a new office's receptionist keeps himself, in the windows his menu opens with the module
// "Recepcija": his rooms in the partner register (the flag "Smještajna jedinica:" on "Statusi")
// and the reception's data of his business unit; a new unit and the unit's other data stay the
// sales clerks', and his refusal says so in words.
#include "reception/tests/Recepcija.h"

#include "framework/TDBCheckBox.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

struct SobeIJedinice : ::testing::Test {
    void SetUp() override {
        static int n = 0;
        h.napravi(QStringLiteral("SJ%1").arg(++n), QStringLiteral("recepcioner_sobe_jedinice"));
        prije = kuke.connMain;
        kuke.connMain = h.recepcioner;
    }
    void TearDown() override { kuke.connMain = prije; }

    Hotel h;
    framework::ShellHooks& kuke = framework::shellHooks();
    ado::TADOConnection* prije = nullptr;
};

} // namespace

// The receptionist adds room "Soba 301" in "Poslovni partneri / smještajne jedinice" and ticks
// "Smještajna jedinica:" on the page "Statusi": the room is saved as an accommodation unit.
TEST_F(SobeIJedinice, TheReceptionistMakesARoomInThePartnerRegister) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    sales::TfrmMaticniPoslovniPartneri f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    auto* zastavica = f.findChild<framework::TDBCheckBox*>(QStringLiteral("chkSmjestajnaJedinica"));
    ASSERT_TRUE(zastavica);
    auto* stranice = f.findChild<QTabWidget*>();
    ASSERT_TRUE(stranice);
    bool naStatusima = false;
    for (int i = 0; i < stranice->count(); ++i)
        if (stranice->tabText(i) == QStringLiteral("Statusi"))
            naStatusima = stranice->widget(i)->isAncestorOf(zastavica);
    EXPECT_TRUE(naStatusima) << "the flag is not on the page \"Statusi\"";
    QString natpis;
    if (auto* red = qobject_cast<QFormLayout*>(zastavica->parentWidget()->layout()))
        if (auto* l = qobject_cast<QLabel*>(red->labelForField(zastavica)))
            natpis = l->text();
    EXPECT_EQ(natpis, QString::fromUtf8("Smještajna jedinica:"));

    const QString naziv = "Soba 301-" + h.jedinica.left(8);
    f.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsInsert) << poruke.lastText().toStdString();
    f.qMain->FieldByName(QStringLiteral("Naziv1")).SetValue(naziv);
    zastavica->click();
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT CAST(SmjestajnaJedinica AS int) FROM PoslovniPartneri WHERE Naziv1 = " + lit(naziv)),
        QStringLiteral("1"));
}

// In "Recepcija - Poslovne jedinice" the receptionist types his unit's tourist tax and eVisitor
// service and saves them; a change of the unit's name, a new unit and a delete are refused with a
// message that names who keeps them and the fields he may change, never a table; the unit keeps
// its name and no unit is added.
TEST_F(SobeIJedinice, TheReceptionistKeepsTheReceptionDataOfHisUnitOnly) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    sales::TfrmPoslovneJedinice f(nullptr, QStringLiteral("Recepcija"), h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    f.qMain->FieldByName(QStringLiteral("IznosBoravisnePristojbe")).SetValue(1.33);
    f.qMain->FieldByName(QStringLiteral("NazivEVisitorUsluge")).SetValue(QStringLiteral("Sobe"));
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT IznosBoravisnePristojbe::float8::text || ' ' || NazivEVisitorUsluge FROM "
                    "FakturiranjePoslovneJedinice WHERE ID = " +
                    lit(h.jedinica)),
              QStringLiteral("1.33 Sobe"));

    const auto odbijeno = [&](const char* radnja) {
        const QString t = poruke.lastText();
        EXPECT_FALSE(t.contains(QStringLiteral("FakturiranjePoslovneJedinice"), Qt::CaseInsensitive))
            << radnja << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\"Prodaja\""))) << radnja << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\"Korisnici\""))) << radnja << ": " << t.toStdString();
        return t;
    };
    const QString staroIme =
        tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    f.dbnCommand->Button(framework::nbEdit)->click();
    f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(QStringLiteral("Drugo ime"));
    f.dbnPC->Button(framework::nbPost)->click();
    const QString izmjena = odbijeno("change");
    EXPECT_TRUE(izmjena.contains(QString::fromUtf8("Iznos boravišne pristojbe"))) << izmjena.toStdString();
    EXPECT_TRUE(izmjena.contains(QStringLiteral("Naziv eVisitor usluge"))) << izmjena.toStdString();
    EXPECT_FALSE(izmjena.contains(QStringLiteral("Oznaka posl. prostora"))) << izmjena.toStdString();
    EXPECT_NE(f.qMain->State(), ado::dsBrowse);
    f.dbnPC->Button(framework::nbCancel)->click();
    EXPECT_EQ(tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica)),
              staroIme);

    const QString jedinica =
        tekst("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + lit(h.ro));
    f.dbnCommand->Button(framework::nbInsert)->click();
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse);
    EXPECT_TRUE(odbijeno("insert").contains(QStringLiteral("dodati"))) << poruke.lastText().toStdString();

    poruke.answer(QMessageBox::Yes);
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
    f.dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_TRUE(odbijeno("delete").contains(QStringLiteral("obrisati"))) << poruke.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " + lit(h.ro)),
        jedinica);
}

// Held by the database itself: the receptionist's connection writes the unit's tourist tax, but
// neither its fiscal premises mark nor its name.
TEST_F(SobeIJedinice, TheDatabaseGivesTheReceptionistOnlyTheReceptionColumnsOfAUnit) {
    ado::TADOConnection& r = *h.recepcioner;
    r.Execute("UPDATE FakturiranjePoslovneJedinice SET IznosBoravisnePristojbe = 2.5 WHERE ID = " +
              lit(h.jedinica));
    EXPECT_EQ(
        tekst("SELECT IznosBoravisnePristojbe::float8::text FROM FakturiranjePoslovneJedinice WHERE ID = " +
              lit(h.jedinica)),
        QStringLiteral("2.5"));
    for (const char* sql : {"UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'X1' WHERE ID = ",
                            "UPDATE FakturiranjePoslovneJedinice SET Naziv = 'X' WHERE ID = "}) {
        try {
            r.Execute(QString::fromLatin1(sql) + lit(h.jedinica));
            ADD_FAILURE() << sql << " was written";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << sql;
        }
    }
}

// The receptionist, given the shared registers' right "MaticniPodaci" that his menu's "Artikli:
// robe/usluge" asks, saves his accommodation service in the goods register opened for "Recepcija".
TEST_F(SobeIJedinice, TheReceptionistSavesHisServiceInTheGoodsRegister) {
    pocetniPodaciInstalacije();
    testsupport::dajOpcePravoKorisniku(QStringLiteral("recepcioner_sobe_jedinice"),
                                       QStringLiteral("MaticniPodaci"));
    const QString oznaka = "NS" + h.jedinica.left(6);
    const QString id = robaIzRegistra(h.ro, QString::fromUtf8("Noćenje sa doručkom ") + oznaka, oznaka, true,
                                      "PDV13", {}, h.recepcioner, QStringLiteral("Recepcija"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(tekst("SELECT CAST(Usluga AS int) FROM FakturiranjeRoba WHERE ID = " + lit(id)),
              QStringLiteral("1"));
}
