// The KPD work of the classifiers' register: the save check of the KPD code, the goods a KPD
// initialisation lists, and the initialisation of the ticked ones.
#include "masterdata/KPDKlasifikatora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KlasifikacijaKPD.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

class KPDKlasifikatora : public ::testing::Test {
protected:
    void SetUp() override {
        // Goods are deleted before the classifiers because they point to them through
        // KlasifikatorID.
        db().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test K%';"
                     "DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka LIKE 'TK%'");
        prvi = tekst(
            "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('TK1', 'Voće') RETURNING ID");
        // The codes a new installation ships (the first run's routine), nothing typed.
        shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                              "/shell/" +
                                                              QString::fromLatin1(shell::kDatotekaKPD));
        // The IDs can be looked up only after the codes are loaded. kpd is the code the test
        // assigns, stari the one an article already has.
        kpd = tekst("SELECT CAST(ID AS text) FROM KPD WHERE Oznaka = '01.24.10'");
        stari = tekst("SELECT CAST(ID AS text) FROM KPD WHERE Oznaka = '01.24.21'");
    }
    // Creates an article under the classifier prvi and returns its ID. Without a kpdID the column
    // gets NULL, not an empty string, so the article counts as having no KPD.
    QString roba(const QString& naziv, const QString& kpdID = {}) {
        return tekst("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID, KpdID) VALUES ('" + naziv +
                     "', '" + prvi + "', " + (kpdID.isEmpty() ? QString("NULL") : "'" + kpdID + "'") +
                     ") RETURNING ID");
    }
    QString prvi, kpd, stari;
};

TEST(KPDKlasifikatoraProvjera, OnlyASubcategoryOrNoCodeIsSaved) {
    const QString kratki = "Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci";
    // Exactly six digits pass: 01.11.1 has five and 01.11.111 has seven, so both get the message.
    // Spaces around a code are ignored, and a blank entry means no code, which is allowed.
    const struct {
        const char* kpd;
        QString poruka;
    } slucajevi[] = {{"", ""},         {"  ", ""},         {"01.11.1", kratki},  {"01.1", kratki},
                     {"01.11.11", ""}, {" 01.11.11 ", ""}, {"01.11.111", kratki}};
    for (const auto& c : slucajevi)
        EXPECT_EQ(ProvjeriKlasifikatorKPD(c.kpd), c.poruka) << c.kpd;
}

TEST_F(KPDKlasifikatora, InitialisationChangesOnlyTheTickedGoods) {
    roba("Test K jabuka", stari);
    const QString b = roba("Test K banana");
    roba("Test K cikla");
    // The goods are created as jabuka, banana, cikla but expected by name, so banana is at 0 and
    // jabuka at 2. An article that has a KPD shows its code and name in brackets.
    const QList<RobaZaKPD> popis = RobaKlasifikatora(db(), prvi);
    ASSERT_EQ(popis.size(), 3);
    EXPECT_EQ(popis[0].tekst, "Test K banana");
    EXPECT_EQ(popis[2].tekst, "Test K jabuka (01.24.21, Svježe kruške)");
    // The result is the number of goods changed: one for the single ticked article, and zero for
    // an empty selection, which must not be taken to mean all goods.
    EXPECT_EQ(InicijalizirajKPD(db(), kpd, {b}), 1);
    EXPECT_EQ(InicijalizirajKPD(db(), kpd, {}), 0);
    // Reads all three back in one string. The LEFT JOIN keeps cikla, which has no code and shows
    // as '-', and jabuka must still have its old 01.24.21.
    EXPECT_EQ(tekst("SELECT string_agg(r.Naziv || ':' || coalesce(k.Oznaka, '-'), ' ' ORDER BY r.Naziv) FROM "
                    "FakturiranjeRoba r LEFT JOIN KPD k ON k.ID = r.KpdID WHERE r.Naziv LIKE 'Test K%'"),
              "Test K banana:01.24.10 Test K cikla:- Test K jabuka:01.24.21");
}

} // namespace
