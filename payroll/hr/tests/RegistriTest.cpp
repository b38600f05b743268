// The HR registries as the clerk opens them from the ribbon: the organisational units of the
// current entity only, a new unit belonging to it, and the departments of its units only.
#include "Kadrovska.h"

#include "framework/FormRegistry.h"
#include "payroll/hr/Registri.h"

#include <QApplication>

using namespace hrtest;

namespace {

// One test drives two registry windows through their navigators against the test database; the
// other only reads the registry descriptions and needs no fixture. The windows test first plants
// rows of the second entity, so that not finding them later proves the filter. Its order matters:
// the unit saved in the first window supplies the key for the department entered in the second.
class Registri : public KadrovskaTest {};

} // namespace

TEST_F(Registri, UnitsAndDepartmentsAreThoseOfTheCurrentEntity) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString tudja = skalar(v, "INSERT INTO OrganizacijskeJedinice (Naziv, RadnaOrganizacijaID) VALUES "
                                    "('Tuđa jedinica', " +
                                        kljuc(ro2) + ") RETURNING ID");
    // A department is given no entity of its own here; it belongs to the second one only through
    // its unit.
    skalar(v, "INSERT INTO Odjeli (Naziv, OrganizacijskaJedinicaID) VALUES ('Tuđi odjel', " + kljuc(tudja) +
                  ") RETURNING ID");
    payroll::hr::TfrmKadrovskaOrganizacijskeJedinice j(nullptr, "Kadrovska evidencija", ro);
    j.RunCreate();
    j.show();
    EXPECT_FALSE(j.qMain->Locate("Naziv", "Tuđa jedinica"));
    j.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(j.qMain->State(), ado::dsInsert);
    j.qMain->FieldByName("Naziv").SetAsString("Računovodstvo");
    j.dbnPC->Button(framework::nbPost)->click();
    // The test never fills in the entity, so the value has to come from the form. PostgreSQL
    // prints a uuid in lower case without braces, hence the same shape for ro.
    EXPECT_EQ(skalar(referent(), "SELECT RadnaOrganizacijaID::text FROM OrganizacijskeJedinice WHERE Naziv = "
                                 "'Računovodstvo'"),
              QString(ro).remove('{').remove('}').toLower());
    const QString nasa =
        skalar(referent(), "SELECT ID FROM OrganizacijskeJedinice WHERE Naziv = 'Računovodstvo'");
    payroll::hr::TfrmKadrovskaOdjeli o(nullptr, "Kadrovska evidencija", ro);
    o.RunCreate();
    o.show();
    o.dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(o.qMain->State(), ado::dsInsert);
    o.qMain->FieldByName("Naziv").SetAsString("Naš odjel");
    o.qMain->FieldByName("OrganizacijskaJedinicaID").SetAsString(nasa);
    o.dbnPC->Button(framework::nbPost)->click();
    // Reloads the rows through the window's own query, so the new department must pass its filter
    // too.
    o.qMain->Requery();
    EXPECT_TRUE(o.qMain->Locate("Naziv", "Naš odjel"));
    EXPECT_FALSE(o.qMain->Locate("Naziv", "Tuđi odjel"));
}

// Every HR registry is registered under its class, the extended-service codes ordered by code.
TEST(RegistriOpisi, EveryRegistryIsDescribedWithItsOrder) {
    QStringList klase;
    for (const masterdata::Sifarnik& s : payroll::hr::RegistriKadrovske()) {
        klase << QString::fromLatin1(s.klasa);
        // EXPECT_STREQ compares characters; == on two plain char pointers would compare addresses,
        // hence the QString around klasa.
        EXPECT_STREQ(s.redoslijed,
                     QString::fromLatin1(s.klasa) == "TfrmKadrovskaBeneficiraniStaz" ? "Sifra" : "Naziv");
    }
    EXPECT_EQ(klase.size(), 9);
    EXPECT_TRUE(klase.contains("TfrmKadrovskaStatusi"));
}
