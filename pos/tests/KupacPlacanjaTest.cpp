// The buyer's tax number in the payment dialog: which numbers are checked, refused or offered
// for a new partner, and a partner added from the typed data that the next receipt then finds
// (the check digits worked out by hand with ISO 7064 MOD 11,10).
#include "pos/naplata/PartnerPoOIB.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class KupacPlacanja : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    // Numbers no other fixture gives a partner.
    const QString novi = QStringLiteral("40719362854");
    const QString postojeci = QStringLiteral("51820473962");

    void SetUp() override {
        c.Execute("UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj IN ('" + novi + "', '" +
                  postojeci + "')");
        c.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 IN ('Zelena tržnica d.o.o.', 'Pekara Klas')");
        c.Execute("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Pekara Klas', '" + postojeci +
                  "')");
    }
};

TEST_F(KupacPlacanja, LeavingTheTaxNumberChecksOnlyCroatianNumbersAndOffersAddingAnUnknownOne) {
    struct Slucaj {
        const char* opis;
        QString oib;
        bool partnerIzabran;
        pos::naplata::KorakOIB korak;
    };
    const Slucaj slucajevi[] = {
        {"empty", QStringLiteral("   "), false, pos::naplata::KorakOIB::Nista},
        {"foreign, letters first, taken as typed", QStringLiteral("DE123"), false,
         pos::naplata::KorakOIB::Nista},
        {"wrong check digit", QStringLiteral("40719362855"), false, pos::naplata::KorakOIB::Neispravan},
        {"too short", QStringLiteral("4071936"), false, pos::naplata::KorakOIB::Neispravan},
        {"wrong check digit with a partner chosen", QStringLiteral("40719362855"), true,
         pos::naplata::KorakOIB::Neispravan},
        {"valid, nobody has it", QStringLiteral(" 40719362854 "), false,
         pos::naplata::KorakOIB::PonudiDodavanje},
        {"valid, nobody has it, a partner chosen", QStringLiteral("40719362854"), true,
         pos::naplata::KorakOIB::Nista},
        {"valid, a partner has it: not chosen by itself", QStringLiteral("51820473962"), false,
         pos::naplata::KorakOIB::Nista},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const pos::naplata::ProcjenaOIB r = pos::naplata::ProcijeniOIB(c, s.oib, s.partnerIzabran);
        EXPECT_EQ(r.korak, s.korak);
        EXPECT_EQ(r.greske.isEmpty(), s.korak != pos::naplata::KorakOIB::Neispravan);
    }
}

TEST_F(KupacPlacanja, APartnerAddedFromTheTypedBuyerIsFoundByTheNextReceipt) {
    const int prije = c.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt();
    // Without "Naziv 1:" nothing is written.
    EXPECT_TRUE(pos::naplata::DodajPartneraIzKupca(c, {QStringLiteral("  "), {}, {}, {}, novi}).isEmpty());
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), prije);

    const QString id = pos::naplata::DodajPartneraIzKupca(
        c, {QStringLiteral("Zelena tržnica d.o.o."), QStringLiteral("Poslovnica 2"),
            QStringLiteral("Ilica 1"), QStringLiteral("Zagreb"), novi});
    ASSERT_FALSE(id.isEmpty());
    const pos::naplata::InfoPartnera info = pos::naplata::ProcitajInfoPartnera(c, id);
    EXPECT_EQ(info.Naziv2, "Poslovnica 2");
    EXPECT_EQ(info.OIB, novi);
    EXPECT_EQ(info.Mjesto, "Zagreb");
    EXPECT_EQ(c.ExecuteScalar("SELECT Adresa FROM PoslovniPartneri WHERE ID = " + postest::g(id)).toString(),
              "Ilica 1");
    // The next receipt with the same number asks nothing.
    EXPECT_EQ(pos::naplata::ProcijeniOIB(c, novi, false).korak, pos::naplata::KorakOIB::Nista);
    // The same name again is refused with the registry's message and adds nothing.
    seam.allowUnscriptedNotices(true);
    EXPECT_TRUE(pos::naplata::DodajPartneraIzKupca(
                    c, {QStringLiteral("Zelena tržnica d.o.o."), QStringLiteral("Poslovnica 2"), {}, {}, {}})
                    .isEmpty());
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), prije + 1);
    // No partner, or one that is not there: empty labels.
    for (const QString& p : {QString(), QStringLiteral("{00000000-0000-0000-0000-000000000001}")}) {
        const pos::naplata::InfoPartnera prazno = pos::naplata::ProcitajInfoPartnera(c, p);
        EXPECT_TRUE(prazno.Naziv2.isEmpty() && prazno.OIB.isEmpty() && prazno.Mjesto.isEmpty());
    }
}

} // namespace
