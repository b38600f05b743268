// The accommodation price list's rules as its form calls them: a period against the unit's other
// lists (both ends count), the required values, one price per room and service, the price with
// VAT, and the copy of a list.
#include "reception/tests/Recepcija.h"

#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Cjenik.h"
#include "reception/TfrmFakturiranjeCjenik.h"

#include <gtest/gtest.h>

using namespace reception;

namespace {

class Cjenik : public ::testing::Test {
protected:
    Hotel h;
    QString ljeto;
    void SetUp() override {
        static int n = 0;
        h.napravi(QStringLiteral("C%1").arg(++n), QStringLiteral("recepcioner_cjenik"));
        ljeto = novi("INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "Oznaka, Naziv, "
                     "DatumOd, DatumDo) VALUES (" +
                     lit(h.ro) + ", " + lit(h.jedinica) + ", 'L', 'Ljeto', '2026-07-01', '2026-08-31')");
    }
    ZaglavljeCjenika zaglavlje(QDate od, QDate do_) const {
        return {{}, h.ro, h.jedinica, QStringLiteral("J"), QStringLiteral("Jesen"), od, do_};
    }
};

} // namespace

TEST_F(Cjenik, APeriodMeetingAnotherListOfTheUnitIsRefused) {
    const QString preklapa =
        QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n- Upisano razdoblje prelazi u "
                       "postojeće razdoblje cjenika. ");
    struct Slucaj {
        QDate od, do_;
        bool odbijeno;
    };
    const Slucaj slucajevi[] = {
        {QDate(2026, 9, 1), QDate(2026, 9, 30), false},  // the next day on
        {QDate(2026, 8, 31), QDate(2026, 9, 30), true},  // starts on the last day
        {QDate(2026, 6, 1), QDate(2026, 7, 1), true},    // ends on the first day
        {QDate(2026, 7, 10), QDate(2026, 7, 20), true},  // inside
        {QDate(2026, 6, 1), QDate(2026, 9, 30), true},   // around
        {QDate(2026, 6, 30), QDate(2026, 6, 30), false}, // one day before
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(ProvjeriZaglavljeCjenika(*h.recepcioner, zaglavlje(s.od, s.do_)),
                  s.odbijeno ? preklapa : QString())
            << s.od.toString(Qt::ISODate).toStdString();
    // The list itself being changed does not meet itself; another unit's lists never meet.
    ZaglavljeCjenika isti = zaglavlje(QDate(2026, 7, 1), QDate(2026, 9, 15));
    isti.ID = ljeto;
    EXPECT_TRUE(ProvjeriZaglavljeCjenika(*h.recepcioner, isti).isEmpty());
    ZaglavljeCjenika druga = zaglavlje(QDate(2026, 7, 1), QDate(2026, 7, 31));
    druga.PoslovnaJedinicaID =
        novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
             "VALUES (" +
             lit(h.ro) + ", 'Depandansa', 'DP" + h.ro.left(4) + "')");
    EXPECT_TRUE(ProvjeriZaglavljeCjenika(*h.recepcioner, druga).isEmpty());
}

TEST_F(Cjenik, MissingValuesAreListedInOrder) {
    EXPECT_EQ(ProvjeriZaglavljeCjenika(*h.recepcioner, {}),
              QStringLiteral(
                  "Ne možete nastaviti iz ovih razloga:\r\n- Niste upisali do datuma.\r\n- Niste upisali od "
                  "datuma.\r\n- Niste upisali poslovnu jedinicu. \r\n- Niste upisali oznaku. \r\n- Niste "
                  "upisali naziv. \r\n"));
    EXPECT_EQ(
        ProvjeriZaglavljeCjenika(*h.recepcioner, zaglavlje(QDate(2026, 10, 5), QDate(2026, 10, 1))),
        QStringLiteral(
            "Ne možete nastaviti iz ovih razloga:\r\n- Upisani \"datum od\" je veći od \"datuma do\". "));
}

TEST_F(Cjenik, OnePricePerRoomAndServiceAndTheCopyOfAList) {
    const QString stavka =
        novi("INSERT INTO FakturiranjeCjenikStavke (ZaglavljeID, RedniBroj, PoslovniPartnerID, "
             "RobaID, Cijena, CijenaSPDV) VALUES (" +
             lit(ljeto) + ", 1, " + lit(h.soba101) + ", " + lit(h.nocenje) + ", 106.1947, 120)");
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba101, h.nocenje),
              QStringLiteral("Roba/usluga već postoji za unesenu sobu/apartman. "));
    EXPECT_TRUE(ProvjeriStavkuCjenika(*h.recepcioner, stavka, ljeto, h.soba101, h.nocenje).isEmpty());
    EXPECT_TRUE(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba102, h.nocenje).isEmpty());
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, {}, {}),
              QStringLiteral("Unesite sobu/apartman. "));
    EXPECT_EQ(ProvjeriStavkuCjenika(*h.recepcioner, {}, ljeto, h.soba101, {}),
              QStringLiteral("Unesite robu/uslugu. "));
    // 106,1947 at 13 % VAT is 120,00 with it; 120,00 with it is 106,1947 without.
    EXPECT_DOUBLE_EQ(CijenaSPDV(106.1947, 13, 0), 120.00);
    EXPECT_NEAR(CijenaBezPDV(120, 13, 0), 106.1947, 5e-5);
    EXPECT_DOUBLE_EQ(CijenaSPDV(10, 25, 0.07), 12.57);
    const QString jesen =
        novi("INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
             "Oznaka, Naziv, DatumOd, DatumDo) VALUES (" +
             lit(h.ro) + ", " + lit(h.jedinica) + ", 'J', 'Jesen', '2026-09-01', '2026-10-31')");
    EXPECT_EQ(KopirajCjenik(*h.recepcioner, ljeto, jesen), 1);
    EXPECT_EQ(tekst("SELECT RedniBroj || ' ' || CijenaSPDV::numeric(8,2) FROM FakturiranjeCjenikStavke WHERE "
                    "ZaglavljeID = " +
                    lit(jesen)),
              "1 120.00");
}

// An item's two prices follow each other in the form by the service's VAT rate and its
// packaging fee on the list's first day: 13 % for the night, 25 % and 0,10 for the minibar water.
TEST_F(Cjenik, TheItemsPricesFollowEachOtherInTheForm) {
    const auto pdv = [&](const char* stopa) {
        const QString z =
            novi(QStringLiteral("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv) VALUES "
                                "('%1', 'PDV %1')")
                     .arg(QLatin1String(stopa)));
        db().Execute("INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" +
                     lit(z) + ", '2013-01-01', " + stopa + ")");
        return z;
    };
    db().Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + lit(pdv("13")) +
                 " WHERE ID = " + lit(h.nocenje));
    const QString voda =
        novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga, PorezNaDodanuVrijednostID, "
             "AmbalazaIznosPovratneNaknadeEUR) VALUES ('Voda " +
             h.ro.left(6) + "', 'V" + h.ro.left(6) + "', 0, " + lit(pdv("25")) + ", 0.10)");
    framework::shellHooks().connMain = h.recepcioner;
    TfrmFakturiranjeCjenik f(nullptr, QStringLiteral("Recepcija"), *h.recepcioner, h.ro);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), ljeto));
    struct Slucaj {
        QString roba;
        const char* stupac;
        double unos;
        const char* drugi;
        double ocekivano;
    };
    const Slucaj slucajevi[] = {{h.nocenje, "Cijena", 106.1947, "CijenaSPDV", 120.00},
                                {h.nocenje, "CijenaSPDV", 10.00, "Cijena", 8.849557},
                                {voda, "Cijena", 8.00, "CijenaSPDV", 10.10},
                                {voda, "CijenaSPDV", 10.10, "Cijena", 8.00}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.stupac);
        f.qStavke->Append();
        f.qStavke->FieldByName(QStringLiteral("RobaID")).SetAsString(s.roba);
        f.qStavke->FieldByName(QString::fromLatin1(s.stupac)).SetValue(s.unos);
        EXPECT_NEAR(f.qStavke->FieldByName(QString::fromLatin1(s.drugi)).AsFloat(), s.ocekivano, 5e-5);
        f.qStavke->Cancel();
    }
}
