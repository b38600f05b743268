// Matching of ledger items through the database's functions, as the bookkeeper's connection
// calls them: what a closing takes of both items, what a reopening gives back, what is
// refused with nothing written, items held by their links, and twenty workstations matching
// and unmatching the same items at once.
#include "ledger/Uparivanje.h"
#include "KorisnikKnjigovodstva.h"
#include "platform/ado/EDatabaseError.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace ledgertest;

namespace {

rtl::Currency iznosUparivanja(const char* t) {
    return *rtl::Currency::parse(QString::fromLatin1(t));
}

QString otvoreno(const QString& stavkaID) {
    return skalar(korisnik(),
                  "SELECT DugovniOtvoren::text || '/' || PotrazniOtvoren::text FROM FinancijskoStavke "
                  "WHERE ID = " +
                      kljuc(stavkaID));
}

// The customer's items on his account 1200, then each one's counter item on the bank account 1000
// with the sides swapped, so that the voucher balances: the customer's items are its first ones.
std::vector<StavkaTemeljnice> sProtustavkama(const std::vector<std::pair<const char*, const char*>>& kupca) {
    std::vector<StavkaTemeljnice> v;
    for (const auto& [dug, pot] : kupca)
        v.push_back({"1200", dug, pot, subjekt().partner});
    for (const auto& [dug, pot] : kupca)
        v.push_back({"1000", pot, dug});
    return v;
}

} // namespace

// Each case: item 1 and item 2 (debit/credit on the customers' account 1200), the amounts
// closed on item 2's debit and credit side, and the open amounts both items are left with
// (worked by hand), or the refusal. The link's mark: 1 when the counter item is of the opposite
// side (a payment), 0 for a same-side pairing (a credit note).
TEST(Uparivanje, ClosingTakesTheAmountOfBothItemsAndReopeningGivesItBack) {
    ado::TADOConnection& c = korisnik();
    const struct {
        const char* opis;
        const char* d1;
        const char* p1;
        const char* d2;
        const char* p2;
        const char* dug;
        const char* pot;
        const char* otvoreno1;
        const char* otvoreno2;
        int iks;
        const char* odbijanje;
    } slucajevi[] = {
        {"payment closes part of an invoice", "100", "0", "0", "60", "0", "60", "40.0000/0.0000",
         "0.0000/0.0000", 1, nullptr},
        {"payment closes the whole invoice", "100", "0", "0", "100", "0", "100", "0.0000/0.0000",
         "0.0000/0.0000", 1, nullptr},
        {"a credit note closes its invoice", "100", "0", "-100", "0", "-100", "0", "0.0000/0.0000",
         "0.0000/0.0000", 0, nullptr},
        {"invoice closed from the payment's side", "0", "80", "50", "0", "50", "0", "0.0000/30.0000",
         "0.0000/0.0000", 1, nullptr},
        {"more than the invoice is open", "100", "0", "0", "150", "0", "120", "100.0000/0.0000",
         "0.0000/150.0000", 0, "ne može biti manji od 0"},
        {"more than the payment is open", "100", "0", "0", "50", "0", "60", "100.0000/0.0000",
         "0.0000/50.0000", 0, "ne može biti manji od 0"},
        {"nothing to close", "100", "0", "0", "50", "0", "0", "100.0000/0.0000", "0.0000/50.0000", 0,
         "Iznos zatvaranja je 0."},
    };
    for (const auto& s : slucajevi) {
        const QStringList t =
            unesiTemeljnicu(QDate(2025, 5, 10), "Stavka", sProtustavkama({{s.d1, s.p1}, {s.d2, s.p2}}))
                .stavke;
        ASSERT_EQ(t.size(), 4) << s.opis;
        const QString a = t[0], b = t[1];
        const QString prijeA = otvoreno(a), prijeB = otvoreno(b);
        if (s.odbijanje) {
            try {
                ledger::ZatvoriStavku(c, ledger::Financijsko(), a, b, iznosUparivanja(s.dug),
                                      iznosUparivanja(s.pot));
                ADD_FAILURE() << s.opis << ": not refused";
            } catch (const ado::EDatabaseError& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(s.odbijanje)))
                    << s.opis << ": " << e.what();
            }
            EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(a)), "0")
                << s.opis;
        } else {
            ledger::ZatvoriStavku(c, ledger::Financijsko(), a, b, iznosUparivanja(s.dug),
                                  iznosUparivanja(s.pot));
            EXPECT_EQ(skalar(c, "SELECT Iks FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(a)),
                      QString::number(s.iks))
                << s.opis;
        }
        EXPECT_EQ(otvoreno(a), s.otvoreno1) << s.opis;
        EXPECT_EQ(otvoreno(b), s.otvoreno2) << s.opis;
        // Reopening gives both items back what the link took.
        EXPECT_EQ(ledger::OtvoriStavku(c, ledger::Financijsko(), b), s.odbijanje ? 0 : 1) << s.opis;
        EXPECT_EQ(otvoreno(a), prijeA) << s.opis;
        EXPECT_EQ(otvoreno(b), prijeB) << s.opis;
    }
}

// A linked item can be neither changed nor deleted, nor its voucher; removing its one link by
// the link's key frees it, and a link removed already is not removed twice.
TEST(Uparivanje, LinkedItemsAreHeldUntilTheirLinksAreRemoved) {
    ado::TADOConnection& c = korisnik();
    const UnesenaTemeljnica t =
        unesiTemeljnicu(QDate(2025, 6, 1), "Stavka 1",
                        {{"1200", "200", "0", subjekt().partner}, {"1200", "0", "200", subjekt().partner}});
    ASSERT_EQ(t.stavke.size(), 2);
    const QString z = t.zaglavlje, racun = t.stavke[0], uplata = t.stavke[1];
    ledger::ZatvoriStavku(c, ledger::Financijsko(), racun, uplata, rtl::Currency(),
                          rtl::Currency::fromInt(120));
    for (const QString& sql : {"UPDATE FinancijskoStavke SET Opis = 'izmjena' WHERE ID = " + kljuc(racun),
                               "UPDATE FinancijskoStavke SET Dugovni = 300 WHERE ID = " + kljuc(racun),
                               "DELETE FROM FinancijskoStavke WHERE ID = " + kljuc(uplata),
                               "DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(z)}) {
        try {
            c.Execute(sql);
            ADD_FAILURE() << sql.toStdString() << ": not refused";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("Najprije otvorite stavku")))
                << e.what();
        }
    }
    EXPECT_EQ(skalar(c, "SELECT Dugovni::text || Opis FROM FinancijskoStavke WHERE ID = " + kljuc(racun)),
              "200.0000Stavka 1");
    const QString veza = skalar(c, "SELECT ID FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(racun));
    EXPECT_TRUE(ledger::OtvoriVezu(c, ledger::Financijsko(), veza));
    EXPECT_FALSE(ledger::OtvoriVezu(c, ledger::Financijsko(), veza));
    EXPECT_EQ(otvoreno(racun), "200.0000/0.0000");
    c.Execute("UPDATE FinancijskoStavke SET Dugovni = 250 WHERE ID = " + kljuc(racun));
    EXPECT_EQ(otvoreno(racun), "250.0000/0.0000");
    c.Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + kljuc(z));
    EXPECT_EQ(skalar(c, "SELECT count(*) FROM FinancijskoStavke WHERE ZaglavljeID = " + kljuc(z)), "0");
}

// Twenty workstations close two invoices against two payments and reopen them, over and over,
// at once: no call waits forever, and in the end every item's open amount is its amount less
// what its links hold, and none is below 0.
TEST(Uparivanje, TwentyConnectionsMatchingTheSameItemsLeaveConsistentOpenAmounts) {
    ado::TADOConnection& c = korisnik();
    const QString p = subjekt().partner;
    const UnesenaTemeljnica t = unesiTemeljnicu(
        QDate(2025, 7, 1), "Stavka",
        {{"1200", "100", "0", p}, {"1200", "70", "0", p}, {"1200", "0", "90", p}, {"1200", "0", "80", p}});
    ASSERT_EQ(t.stavke.size(), 4);
    const QString z = t.zaglavlje, r1 = t.stavke[0], r2 = t.stavke[1], u1 = t.stavke[2], u2 = t.stavke[3];
    const QString parovi[4][2] = {{r1, u1}, {r2, u1}, {r1, u2}, {u2, r2}};
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < 20; ++i)
        veze.push_back(novaVezaKorisnika());
    std::atomic<int> zatvaranja{0}, odbijanja{0}, greske{0};
    std::mutex m;
    QString prvaGreska;
    const auto greska = [&](const ado::EDatabaseError& e) {
        ++greske;
        std::lock_guard l(m);
        if (prvaGreska.isEmpty())
            prvaGreska = QString::fromUtf8(e.what());
    };
    std::vector<std::thread> niti;
    for (int i = 0; i < 20; ++i)
        niti.emplace_back([&, i] {
            ado::TADOConnection& v = *veze[i];
            for (int k = 0; k < 15; ++k) {
                const auto& par = parovi[(i + k) % 4];
                try {
                    // Pairs 0-2 close an invoice by a credit; pair 3 closes a payment by a debit.
                    if ((i + k) % 4 == 3)
                        ledger::ZatvoriStavku(v, ledger::Financijsko(), par[0], par[1],
                                              rtl::Currency::fromInt(20), rtl::Currency());
                    else
                        ledger::ZatvoriStavku(v, ledger::Financijsko(), par[0], par[1], rtl::Currency(),
                                              rtl::Currency::fromInt(30));
                    ++zatvaranja;
                } catch (const ado::EDatabaseError& e) {
                    if (QString::fromUtf8(e.what()).contains("ne može biti manji od 0"))
                        ++odbijanja;
                    else
                        greska(e);
                }
                try {
                    if (k % 3 == 2)
                        ledger::OtvoriStavku(v, ledger::Financijsko(), par[k % 2]);
                    else if (k % 3 == 1) {
                        const QString veza =
                            skalar(v, "SELECT ID FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(par[0]) +
                                          " ORDER BY random() LIMIT 1");
                        if (!veza.isEmpty())
                            ledger::OtvoriVezu(v, ledger::Financijsko(), veza);
                    }
                } catch (const ado::EDatabaseError& e) {
                    greska(e);
                }
            }
        });
    for (auto& t : niti)
        t.join();
    EXPECT_EQ(greske.load(), 0) << prvaGreska.toStdString();
    EXPECT_GT(zatvaranja.load(), 20);
    EXPECT_GT(odbijanja.load(), 0);
    // Every item: open = amount - what the links hold of it, by the rule of the closing (hand
    // worked: an invoice's link takes Iznos2 of it when it is item 1 and Iznos1 when item 2 ...).
    const QString neslaganja = skalar(c, "WITH v AS (SELECT Stavka1ID AS s, CASE WHEN (SELECT Dugovni FROM "
                                         "FinancijskoStavke WHERE ID = Stavka1ID) <> 0"
                                         " THEN Iznos2 - Iznos1 ELSE 0 END AS d, CASE WHEN (SELECT Dugovni "
                                         "FROM FinancijskoStavke WHERE ID = Stavka1ID)"
                                         " <> 0 THEN 0 ELSE Iznos1 - Iznos2 END AS p FROM FinancijskoVeze"
                                         " UNION ALL SELECT Stavka2ID, Iznos1, Iznos2 FROM FinancijskoVeze)"
                                         " SELECT count(*) FROM FinancijskoStavke s LEFT JOIN (SELECT s AS "
                                         "id, sum(d) AS d, sum(p) AS p FROM v GROUP BY 1)"
                                         " x ON x.id = s.ID WHERE s.ZaglavljeID = " +
                                             kljuc(z) +
                                             " AND (s.DugovniOtvoren <> s.Dugovni - COALESCE(x.d, 0) OR "
                                             "s.PotrazniOtvoren <> s.Potrazni - COALESCE(x.p, 0)"
                                             " OR s.DugovniOtvoren < 0 OR s.PotrazniOtvoren < 0)");
    EXPECT_EQ(neslaganja, "0");
}
