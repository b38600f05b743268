// The till receipt's model over the cashier's connection: the till the screen opens with (by its
// mark and the current entity) and the clerk who issues the receipts, each refused with the
// start's message when the registers lack them; the VAT check of a new item; the cancel of a
// position's receipt.
#include "pos/prodaja/POSRacun.h"
#include "pos/prodaja/PozicijeProdaje.h"
#include "pos/prodaja/UpisStavke.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class POSRacunModel : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::prodaja::POSRacun racun{c, b.t};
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
        pos::prodaja::BlagajnaRacuna t;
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

// A new item's rate against the entity's VAT status: VAT shown outside the VAT system is refused,
// and a rate of 0 inside it unless the entity's register allows receipts at rate 0.
TEST_F(POSRacunModel, TheItemsRateFollowsTheEntitysVatStatus) {
    const QString izvan =
        QString::fromUtf8("U Poslovnim subjektima na kartici Općenito \r\noznačeno je da niste u "
                          "sustavu PDV-a.\r\n\r\nStoga ne možete knjižiti stavku s iskazanim "
                          "PDV-om.");
    const QString unutar = QString::fromUtf8(
        "U Poslovnim subjektima na kartici Općenito \r\noznačeno je da ste u sustavu PDV-a.\r\n\r\nStoga ne "
        "možete knjižiti stavku bez iskazanog PDV-a\r\nosim ako na kartici Prodaja ne omogućite izdavanje "
        "računa s PDV stopom 0.");
    const struct {
        bool uSustavuPDV;
        double porez;
        bool nultaStopa; // "Omogući PDV stopu 0 kod izdavanja računa"
        QString poruka;
    } slucajevi[] = {
        {false, 25, false, izvan}, {false, 0, false, {}}, {true, 25, false, {}},
        {true, 0, false, unutar},  {true, 0, true, {}},   {true, 5, true, {}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.uSustavuPDV) + " " + std::to_string(s.porez) + " " +
                     std::to_string(s.nultaStopa));
        ASSERT_TRUE(postest::izmijeniSubjektURegistru(
            b.ro, {{"ProdajaOmoguciPdvNulaKodIzdavanjaRacuna", s.nultaStopa ? 1 : 0}}));
        EXPECT_EQ(racun.ProvjeraPDVaStavke(s.uSustavuPDV, s.porez, b.ro).poruka, s.poruka);
    }
}

// Cancelling a position's receipt drops its items and header and leaves the other positions; the
// activity log's text names the receipt, the day, the till and each item with its quantity.
TEST_F(POSRacunModel, CancellingAPositionDropsOnlyItsReceipt) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    pos::prodaja::UpisStavke prva(c, b.t, b.uvjeti(), 1);
    prva.DodajStavku(b.roba("Kava", 1.60, 25), 2, std::nullopt, b.datum);
    prva.DodajStavku(b.roba("Voda", 1.20, 25), 1.5, std::nullopt, b.datum);
    pos::prodaja::UpisStavke druga(c, b.t, b.uvjeti(), 2);
    druga.DodajStavku(b.roba("Sok", 2.99, 13), 1, std::nullopt, b.datum);
    const QString broj = racun.BrojRacuna(1);
    ASSERT_FALSE(broj.isEmpty());

    EXPECT_EQ(racun.OpisPonistenja(1, QDate(2026, 5, 4), 3),
              "Račun: " + broj +
                  " od 04.05.2026 POS: 3\r\n- Kava  2 (pozicija: 1) \r\n- Voda  1,5 (pozicija: 1) ");
    racun.PonistiPoziciju(1);
    EXPECT_FALSE(racun.PostojiZaglavlje(1));
    EXPECT_EQ(racun.UkupnoStavki(pos::prodaja::PozicijeProdaje::FilterPozicije(1)), rtl::Currency());
    EXPECT_TRUE(racun.OpisPonistenja(1, QDate(2026, 5, 4), 3).isEmpty());
    EXPECT_TRUE(racun.PostojiZaglavlje(2));
    EXPECT_EQ(racun.UkupnoStavki(pos::prodaja::PozicijeProdaje::FilterPozicije(2)),
              *rtl::Currency::parse("2.99"));
}

} // namespace
