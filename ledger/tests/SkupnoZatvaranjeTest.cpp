// Matching many pairs at once, as the bookkeeper's connection calls it: one voucher's items
// matched pair by pair and a twin voucher's items matched by one batch end alike in every row
// (items, links, the voucher's summary), the open amounts are the hand-worked ones, a batch
// that the pair-by-pair matching would refuse at some pair is refused with the same message
// and writes nothing, and batches of many workstations over the same items in opposite orders
// never wait for each other in a circle.
#include "KorisnikKnjigovodstva.h"
#include "ledger/Uparivanje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace ledgertest;

namespace {

rtl::Currency iznos(const char* t) {
    return *rtl::Currency::parse(QString::fromLatin1(t));
}

// The items of the fixture on the customers' account, numbered 1 .. 6: two invoices, a
// payment, a credit note of the first invoice, a second payment and a third invoice. The
// voucher is balanced by a seventh item on the bank account: debit 100 + 70 - 30 + 40 = 180,
// credit 120 + 50 = 170, so 10 on the bank's credit side.
const char* const kIznosi[][2] = {{"100", "0"}, {"70", "0"}, {"0", "120"},
                                  {"-30", "0"}, {"0", "50"}, {"40", "0"}};

struct Nalog {
    QString zaglavlje;
    std::vector<QString> stavke; // stavke[i] is item number i + 1
};

// The fixture's voucher entered by the bookkeeper in the journal window.
Nalog nalog(const QDate& datum) {
    std::vector<StavkaTemeljnice> v;
    for (const auto& i : kIznosi)
        v.push_back({"1200", i[0], i[1], subjekt().partner, "Stavka " + QString::number(v.size() + 1)});
    v.push_back({"1000", "0", "10"});
    const UnesenaTemeljnica t = unesiTemeljnicu(datum, "Stavka", v);
    Nalog n{t.zaglavlje, {}};
    for (qsizetype i = 0; i < t.stavke.size() && i < qsizetype(std::size(kIznosi)); ++i)
        n.stavke.push_back(t.stavke[i]);
    EXPECT_EQ(n.stavke.size(), std::size(kIznosi)) << "the fixture's voucher not entered";
    return n;
}

// A pair by the items' numbers (0: an item that does not exist).
struct Par {
    int s1, s2;
    const char *dug, *pot;
};

ledger::ParZatvaranja par(const Nalog& n, const Par& p) {
    const auto id = [&n](int i) {
        return i == 0 ? QStringLiteral("{6B1C3E52-0000-4000-8000-000000000000}") : n.stavke[i - 1];
    };
    return {id(p.s1), id(p.s2), iznos(p.dug), iznos(p.pot)};
}

// Each pair in turn through the per-pair function; the message of the first refusal.
QString jednoPoJedno(ado::TADOConnection& c, const Nalog& n, const std::vector<Par>& parovi) {
    for (const Par& p : parovi) {
        const ledger::ParZatvaranja z = par(n, p);
        try {
            ledger::ZatvoriStavku(c, ledger::Financijsko(), z.stavka1ID, z.stavka2ID, z.iznosDug, z.iznosPot);
        } catch (const ado::EDatabaseError& e) {
            return e.message();
        }
    }
    return {};
}

QString skupno(ado::TADOConnection& c, const Nalog& n, const std::vector<Par>& parovi) {
    std::vector<ledger::ParZatvaranja> z;
    for (const Par& p : parovi)
        z.push_back(par(n, p));
    try {
        EXPECT_EQ(ledger::ZatvoriParove(c, ledger::Financijsko(), z), static_cast<int>(z.size()));
    } catch (const ado::EDatabaseError& e) {
        return e.message();
    }
    return {};
}

// Every row a matching touches, without keys and times: the voucher's items, the links between
// them (their items by number) and the voucher's header.
QStringList retci(ado::TADOConnection& c, const Nalog& n) {
    const QString z = kljuc(n.zaglavlje);
    QStringList r;
    const QString bez = " - 'id' - 'zaglavljeid' - 'inserttime' - 'updatetime'";
    for (const QString& sql :
         {"SELECT s.RedniBroj || ' ' || (to_jsonb(s)" + bez +
              ")::text FROM FinancijskoStavke s WHERE "
              "s.ZaglavljeID = " +
              z + " ORDER BY s.RedniBroj",
          "SELECT a.RedniBroj || '-' || b.RedniBroj || ' ' || (to_jsonb(x) - 'stavka1id' - 'stavka2id'" +
              bez +
              ")::text FROM FinancijskoVeze x JOIN FinancijskoStavke a ON a.ID = x.Stavka1ID JOIN "
              "FinancijskoStavke b ON b.ID = x.Stavka2ID WHERE a.ZaglavljeID = " +
              z + " OR b.ZaglavljeID = " + z + " ORDER BY a.RedniBroj, b.RedniBroj, x.Iznos1, x.Iznos2",
          "SELECT (to_jsonb(h) - 'broj'" + bez + ")::text FROM FinancijskoZaglavlja h WHERE h.ID = " + z}) {
        ado::TADOQuery q(nullptr, QStringLiteral("qRetci"));
        q.SetConnection(&c);
        q.SQL.SetText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        r << "--";
    }
    return r;
}

// The open amounts of the customer's items 1 .. 6.
QString otvorenoSvih(ado::TADOConnection& c, const Nalog& n) {
    return skalar(c, "SELECT string_agg(DugovniOtvoren::text || '/' || PotrazniOtvoren::text, ' ' ORDER BY "
                     "RedniBroj) FROM FinancijskoStavke WHERE ZaglavljeID = " +
                         kljuc(n.zaglavlje) + " AND KontoID = " + kljuc(konto("1200")));
}

} // namespace

// The pairs: an invoice closes part of a payment's credit, a second invoice the rest of it, a
// credit note closes its invoice (a same-side pairing), a payment closes an invoice from its
// own side, an invoice closes that payment's rest. Worked by hand: item 1 100 - 60 - 30 = 10
// open, item 2 70 - 60 - 10 = 0, the payment 120 - 60 - 60 = 0, the credit note -30 + 30 = 0,
// the second payment 50 - 10 - 40 = 0, the third invoice 40 - 40 = 0. The links' marks, by item 1
// and amount: the credit note's 0 (same side), the four payments' and invoices' 1.
TEST(SkupnoZatvaranje, ABatchEndsAsThePairsOneByOne) {
    ado::TADOConnection& c = korisnik();
    const std::vector<Par> parovi = {
        {1, 3, "0", "60"}, {2, 3, "0", "60"}, {1, 4, "-30", "0"}, {5, 2, "10", "0"}, {6, 5, "0", "40"}};
    const Nalog a = nalog(QDate(2025, 8, 1)), b = nalog(QDate(2025, 8, 1));
    const QStringList prije = retci(c, b);
    EXPECT_EQ(jednoPoJedno(c, a, parovi), QString());
    EXPECT_EQ(skupno(c, b, parovi), QString());
    const QString ocekivano = "10.0000/0.0000 0.0000/0.0000 0.0000/0.0000 0.0000/0.0000 0.0000/0.0000 "
                              "0.0000/0.0000";
    EXPECT_EQ(otvorenoSvih(c, a), ocekivano);
    EXPECT_EQ(otvorenoSvih(c, b), ocekivano);
    EXPECT_EQ(
        skalar(c, "SELECT string_agg(Iks::text, '' ORDER BY s.RedniBroj, Iznos1) FROM FinancijskoVeze v "
                  "JOIN FinancijskoStavke s ON s.ID = v.Stavka1ID WHERE s.ZaglavljeID = " +
                      kljuc(b.zaglavlje)),
        "01111");
    const QStringList poJedan = retci(c, a), odjednom = retci(c, b);
    EXPECT_NE(odjednom, prije);
    EXPECT_EQ(odjednom, poJedan);
    // Reopened, the batch's items are as they were.
    for (const QString& s : b.stavke)
        ledger::OtvoriStavku(c, ledger::Financijsko(), s);
    EXPECT_EQ(otvorenoSvih(c, b), "100.0000/0.0000 70.0000/0.0000 0.0000/120.0000 -30.0000/0.0000 "
                                  "0.0000/50.0000 40.0000/0.0000");
}

// Each batch is refused at the pair where the per-pair function refuses, with its very message,
// and nothing of the batch is written (also not the pairs before it).
TEST(SkupnoZatvaranje, ABatchIsRefusedWhereThePairsAreAndWritesNothing) {
    ado::TADOConnection& c = korisnik();
    const struct {
        const char* opis;
        std::vector<Par> parovi;
        const char* poruka;
    } slucajevi[] = {
        {"two pairs take more than the payment's credit",
         {{1, 3, "0", "60"}, {2, 3, "0", "70"}},
         "Otvoreni iznos stavke \"Stavka 3\" ne može biti manji od 0 ni veći od iznosa stavke (dugovni "
         "otvoreno 0.0000, potražni otvoreno -10.0000)."},
        {"the invoice's side closed twice over",
         {{1, 3, "0", "60"}, {1, 5, "0", "50"}},
         "Otvoreni iznos stavke \"Stavka 1\" ne može biti manji od 0 ni veći od iznosa stavke (dugovni "
         "otvoreno -10.0000, potražni otvoreno 0.0000)."},
        {"an item with itself",
         {{1, 3, "0", "60"}, {2, 2, "0", "10"}},
         "Stavka se ne može zatvoriti sama sa sobom."},
        {"a counter item that is gone",
         {{1, 3, "0", "60"}, {2, 0, "0", "10"}},
         "Protustavka ne postoji (možda ju je obrisao drugi korisnik)."},
        {"an item that is gone",
         {{0, 3, "0", "10"}},
         "Stavka koja se zatvara ne postoji (možda ju je obrisao drugi korisnik)."},
        {"nothing to close after a good pair",
         {{1, 3, "0", "60"}, {2, 5, "0", "0"}},
         "Iznos zatvaranja je 0."},
        {"the first refusal wins over a later one",
         {{1, 3, "0", "200"}, {2, 2, "0", "10"}},
         "Otvoreni iznos stavke \"Stavka 1\" ne može biti manji od 0 ni veći od iznosa stavke (dugovni "
         "otvoreno -100.0000, potražni otvoreno 0.0000)."},
    };
    for (const auto& s : slucajevi) {
        const Nalog a = nalog(QDate(2025, 9, 1)), b = nalog(QDate(2025, 9, 1));
        const QStringList prije = retci(c, b);
        EXPECT_EQ(jednoPoJedno(c, a, s.parovi), QString::fromUtf8(s.poruka)) << s.opis;
        EXPECT_EQ(skupno(c, b, s.parovi), QString::fromUtf8(s.poruka)) << s.opis;
        EXPECT_EQ(retci(c, b), prije) << s.opis;
    }
    // Items of another entity are not matched together, in a batch as one by one.
    const QString ro =
        skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.') RETURNING ID");
    const QString z =
        skalar(c, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, "
                  "Broj) VALUES (" +
                      kljuc(ro) + ", " + kljuc(subjekt().dokument) + ", '2025-09-02', 1) RETURNING ID");
    const QString tudja = stavka(c, z, 1, "1200", "0", "100");
    Nalog b = nalog(QDate(2025, 9, 1));
    const QStringList prije = retci(c, b);
    try {
        ledger::ZatvoriParove(
            c, ledger::Financijsko(),
            {{b.stavke[0], b.stavke[2], {}, iznos("10")}, {b.stavke[1], tudja, {}, iznos("10")}});
        ADD_FAILURE() << "items of two entities matched";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Stavke pripadaju različitim poslovnim subjektima."));
    }
    EXPECT_EQ(retci(c, b), prije);
    EXPECT_EQ(ledger::ZatvoriParove(c, ledger::Financijsko(), {}), 0);
}

// Eight workstations match batches over the same items, half of them in the opposite order, and
// reopen them: no batch fails for waiting in a circle (a batch refused because the others closed
// its items is no fault), and every item's open amount is what its links leave of it.
TEST(SkupnoZatvaranje, BatchesOverTheSameItemsInOppositeOrdersDoNotDeadlock) {
    ado::TADOConnection& c = korisnik();
    const Nalog n = nalog(QDate(2025, 10, 1));
    const std::vector<ledger::ParZatvaranja> naprijed = {{n.stavke[0], n.stavke[2], {}, iznos("1")},
                                                         {n.stavke[1], n.stavke[4], {}, iznos("1")},
                                                         {n.stavke[5], n.stavke[2], {}, iznos("1")}};
    const std::vector<ledger::ParZatvaranja> natrag(naprijed.rbegin(), naprijed.rend());
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < 8; ++i)
        veze.push_back(novaVezaKorisnika());
    std::vector<QString> greske(8);
    std::vector<std::thread> niti;
    for (int i = 0; i < 8; ++i)
        niti.emplace_back([&, i] {
            for (int k = 0; k < 10 && greske[i].isEmpty(); ++k) {
                try {
                    ledger::ZatvoriParove(*veze[i], ledger::Financijsko(), i % 2 ? natrag : naprijed);
                    if (k % 2)
                        ledger::OtvoriStavku(*veze[i], ledger::Financijsko(), n.stavke[2]);
                } catch (const ado::EDatabaseError& e) {
                    // A batch may find an item closed by the others; anything else is a fault.
                    if (!e.message().contains(QString::fromUtf8("ne može biti manji od 0")))
                        greske[i] = e.message();
                }
            }
        });
    for (auto& t : niti)
        t.join();
    for (const QString& g : greske)
        EXPECT_EQ(g, QString());
    // Each batch took 1 of every customer's item of its pairs; what is open is the amount less the
    // links.
    EXPECT_EQ(
        skalar(c,
               "SELECT count(*) FROM FinancijskoStavke s WHERE s.ZaglavljeID = " + kljuc(n.zaglavlje) +
                   " AND s.KontoID = " + kljuc(konto("1200")) +
                   " AND (s.DugovniOtvoren <> s.Dugovni - (SELECT COALESCE(sum(v.Iznos2), 0) FROM "
                   "FinancijskoVeze v WHERE v.Stavka1ID = s.ID AND s.Dugovni <> 0) OR s.PotrazniOtvoren <> "
                   "s.Potrazni - (SELECT COALESCE(sum(v.Iznos2), 0) FROM FinancijskoVeze v WHERE v.Stavka2ID "
                   "= s.ID))"),
        "0");
    EXPECT_GT(
        skalar(c, "SELECT count(*) FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID = v.Stavka1ID "
                  "WHERE s.ZaglavljeID = " +
                      kljuc(n.zaglavlje))
            .toInt(),
        0);
}

// An amount of more decimals than the parameters' four (a client other than the program may pass
// one) is taken at four decimals by both functions alike: 10.00005 closes 10.0001 (halves away
// from zero), so the invoice keeps 89.9999 and the payment 109.9999.
TEST(SkupnoZatvaranje, BothFunctionsTakeAmountsAtFourDecimals) {
    ado::TADOConnection& c = korisnik();
    const Nalog a = nalog(QDate(2025, 11, 1)), b = nalog(QDate(2025, 11, 1));
    c.Execute("SELECT sp_Zatvori_Stavku(" + kljuc(a.stavke[0]) + ", " + kljuc(a.stavke[2]) +
              ", 0, 10.00005)");
    c.Execute("SELECT sp_Zatvori_Stavke(ARRAY[" + kljuc(b.stavke[0]) + "]::uuid[], ARRAY[" +
              kljuc(b.stavke[2]) + "]::uuid[], ARRAY[0], ARRAY[10.00005])");
    for (const Nalog* n : {&a, &b}) {
        EXPECT_EQ(otvorenoSvih(c, *n), "89.9999/0.0000 70.0000/0.0000 0.0000/109.9999 -30.0000/0.0000 "
                                       "0.0000/50.0000 40.0000/0.0000");
        EXPECT_EQ(
            skalar(c, "SELECT Iznos2::text FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(n->stavke[0])),
            "10.0001");
    }
}
