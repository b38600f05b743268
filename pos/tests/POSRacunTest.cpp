// The till receipt's model over the cashier's connection: the till the screen opens with (by its
// mark and the current entity) and the clerk who issues the receipts, each refused with the
// start's message when the registers lack them.
#include "pos/sale/POSRacun.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class POSRacunModel : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::POSRacun racun{c, b.t};
};

// The till of the entity by its mark: the fixture's till number 3 with its unit and receipts'
// kind; no mark, a negative one, a mark no till has, or the till of another entity are refused.
TEST_F(POSRacunModel, TheTillIsReadByItsMarkWithinTheEntity) {
    const QString druga = postest::uViticama(postest::subjektIzRegistra({{"Naziv", "Druga d.o.o."}}));
    ASSERT_NE(druga, "{}");
    const struct {
        int oznaka;
        QString ro;
        const char* poruka;
    } slucajevi[] = {
        {3, b.ro, ""},
        {0, b.ro, "U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n"},
        {-4, b.ro, "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = -4\r\n"},
        {7, b.ro, "U matičnim podacima nije definirana POS blagajna s oznakom 7.\r\n"},
        {3, druga, "U matičnim podacima nije definirana POS blagajna s oznakom 3.\r\n"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.oznaka) + " " + s.ro.toStdString());
        pos::BlagajnaRacuna t;
        const framework::Odbijanje o = racun.UcitajBlagajnu(s.oznaka, s.ro, t);
        EXPECT_EQ(o.poruka, QString::fromUtf8(s.poruka));
        EXPECT_TRUE(o.polje.isEmpty());
        if (o)
            continue;
        EXPECT_EQ(t.ID.toUpper(), b.blagajna.toUpper());
        EXPECT_EQ(t.Oznaka, 3);
        EXPECT_EQ(t.RadnaOrganizacijaID.toUpper(), b.ro.toUpper());
        EXPECT_EQ(t.PoslovnaJedinicaID.toUpper(), b.pj.toUpper());
        EXPECT_EQ(t.PoslovnaJedinicaNaziv, "Kavana");
        EXPECT_EQ(t.DefDokumentFakturiranjaID.toUpper(), b.dok.toUpper());
        EXPECT_TRUE(t.PaymentPosID.isEmpty()) << "the till has no card terminal";
    }
}

// The clerk who issues receipts must be active and have an identifier; his identifier comes back.
// A clerk made inactive in the clerks' register, or no clerk at all, is refused.
TEST_F(POSRacunModel, TheIssuingClerkMustBeActive) {
    ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnikIvo, {{"NijeAktivan", 1}}));
    const struct {
        QString djelatnik;
        const char* identifikator;
        bool odbijen;
    } slucajevi[] = {
        {b.djelatnik, "11", false},
        {b.djelatnikIvo, "", true},
        {QString(), "", true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.djelatnik.toStdString());
        QString identifikator = QStringLiteral("staro");
        const framework::Odbijanje o = racun.ProvjeraDjelatnika(s.djelatnik, identifikator);
        EXPECT_EQ(identifikator, QString::fromLatin1(s.identifikator));
        EXPECT_EQ(o.poruka, s.odbijen ? "Nije moguće locirati djelatnika za izdavanje novog računa.\r\n"
                                        "Provjerite da li je djelatnik " +
                                            s.djelatnik + " aktivan i s upisanim potrebnim podacima."
                                      : QString());
    }
}

} // namespace
