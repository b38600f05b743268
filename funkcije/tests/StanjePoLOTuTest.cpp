// LOT issues valued first in, first out: quantities, pieces and prices worked out by hand.
#include "funkcije/StanjePoLOTu.h"

#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>

namespace {

using namespace funkcije;

class StanjePoLOTu : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString pj, drugaPj, roba, primka, izdatnica;
    int broj = 0;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        pj = conn.ExecuteScalar(
                     "INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Skladište') RETURNING ID")
                 .toString();
        drugaPj = conn.ExecuteScalar(
                          "INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Druga') RETURNING ID")
                      .toString();
        roba = conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Brašno') RETURNING ID")
                   .toString();
        primka = conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Izlazni) VALUES"
                                    " ('Primka', 1, 0) RETURNING ID")
                     .toString();
        izdatnica = conn.ExecuteScalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Izlazni) VALUES"
                                       " ('Izdatnica', 0, 1) RETURNING ID")
                        .toString();
    }

    // One document with one line; an input line carries quantity, pieces and price, an
    // output line quantity and pieces.
    void stavka(bool ulaz, const QString& datum, double kolicina, double komada, double cijena = 0,
                const QString& lot = "L1", const QString& jedinica = {}) {
        const QString z =
            conn.ExecuteScalar("INSERT INTO FakturiranjeZaglavlja (PoslovnaJedinicaID, "
                               "DokumentFakturiranjaID, Datum, Broj)"
                               " VALUES ('" +
                               (jedinica.isEmpty() ? pj : jedinica) + "', '" + (ulaz ? primka : izdatnica) +
                               "', '" + datum + "', " + QString::number(++broj) + ") RETURNING ID")
                .toString();
        const QString k = QString::number(kolicina, 'f', 4);
        const QString c = QString::number(komada, 'f', 4);
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, RedniBroj, LOTBroj, "
            "UlaznaKolicina, UlazKomada,"
            " UlaznaNabavnaCijena, IzlaznaKolicina, IzlazKomada) VALUES ('" +
            z + "', '" + roba + "', 1, '" + lot + "', " + (ulaz ? k : "NULL") + ", " + (ulaz ? c : "NULL") +
            ", " + (ulaz ? QString::number(cijena, 'f', 4) : "NULL") + ", " + (ulaz ? "NULL" : k) + ", " +
            (ulaz ? "NULL" : c) + ")");
    }
    void ulaz(const QString& d, double k, double kom, double c, const QString& lot = "L1") {
        stavka(true, d, k, kom, c, lot);
    }
    void izlaz(const QString& d, double k, double kom, const QString& lot = "L1") {
        stavka(false, d, k, kom, 0, lot);
    }

    TStanjeLOT stanje(const QString& lot = "L1", const QDate& datum = QDate(2024, 12, 31)) {
        return IzracunajStanjePoLOTu(conn, '{' + pj + '}', '{' + roba + '}', lot,
                                     QDateTime(datum, QTime(14, 0)));
    }
};

void ocekuj(const TStanjeLOT& s, double kolicina, double komada, double cijena) {
    EXPECT_NEAR(s.Kolicina, kolicina, 1e-9);
    EXPECT_NEAR(s.Komada, komada, 1e-9);
    EXPECT_NEAR(s.Cijena, cijena, 1e-9);
}

TEST_F(StanjePoLOTu, OneInputOneOutput) {
    ulaz("2024-01-10", 10, 5, 2);
    izlaz("2024-02-01", 4, 2);
    ocekuj(stanje(), 4, 2, 2);
}

TEST_F(StanjePoLOTu, OutputSpanningTwoInputs) {
    ulaz("2024-01-10", 10, 10, 2);
    ulaz("2024-01-20", 10, 10, 3);
    izlaz("2024-02-01", 15, 15);
    izlaz("2024-02-02", 5, 5);
    // (10 x 2 + 5 x 3) / 15 = 2,3333..., then 3.
    ocekuj(stanje(), 20, 20, 35.0 / 15.0 + 3.0);
}

TEST_F(StanjePoLOTu, OutputOfZeroTakesTheAverageInputPrice) {
    ulaz("2024-01-10", 10, 0, 2);
    ulaz("2024-01-20", 10, 0, 4);
    izlaz("2024-02-01", 0, 0);
    ocekuj(stanje(), 0, 0, 3); // (20 + 40) / 20
}

TEST_F(StanjePoLOTu, OutputLargerThanEveryInputIsPricedOnTheCoveredPart) {
    ulaz("2024-01-10", 10, 0, 2);
    ulaz("2024-01-11", 2, 0, 5);
    izlaz("2024-02-01", 15, 0);
    ocekuj(stanje(), 15, 0, 30.0 / 12.0); // (10 x 2 + 2 x 5) / 12
}

TEST_F(StanjePoLOTu, ReturnToTheSupplierLeavesTheRestOfTheInput) {
    ulaz("2024-01-10", 10, 10, 2);
    ulaz("2024-01-12", -4, -4, 9); // back to the supplier: 6 of the first input stay
    ulaz("2024-01-15", 10, 10, 3);
    izlaz("2024-02-01", 8, 8);
    // 6 x 2 + 2 x 3 = 18 for 8.
    ocekuj(stanje(), 8, 8, 18.0 / 8.0);
}

TEST_F(StanjePoLOTu, ReturnBeforeAnyEarlierInputTakesFromTheNextOne) {
    ulaz("2024-01-05", -3, 0, 0);
    ulaz("2024-01-10", 10, 0, 4);
    izlaz("2024-02-01", 7, 0);
    ocekuj(stanje(), 7, 0, 4); // 7 of the 10 are left and all are issued at 4
    izlaz("2024-02-02", 1, 0);
    // Nothing is left for the second issue: it is priced 0 (no covered part).
    ocekuj(stanje(), 8, 0, 4);
}

TEST_F(StanjePoLOTu, CustomerReturnCancelsTheEarlierIssueAndRestoresStock) {
    ulaz("2024-01-10", 10, 0, 2);
    ulaz("2024-01-20", 10, 0, 3);
    izlaz("2024-02-01", 15, 0); // 35 / 15
    izlaz("2024-02-02", -5, 0); // cancels 5 of it at 35 / 15 and gives 5 back to the second input
    izlaz("2024-02-03", 3, 0);  // 3 of the second input at 3
    // Quantities: the first issue is left with 10, the return keeps -5, then 3.
    ocekuj(stanje(), 10 - 5 + 3, 0, 35.0 / 15.0 + 35.0 / 15.0 + 3.0);
}

TEST_F(StanjePoLOTu, OnlyTheLotUnitAndYearUpToTheDateCount) {
    ulaz("2023-12-31", 100, 0, 9); // previous year
    ulaz("2024-01-01", 10, 0, 2);
    ulaz("2024-01-02", 10, 0, 7, ""); // no LOT
    stavka(true, "2024-01-03", 10, 0, 8, "L1", drugaPj);
    izlaz("2024-01-05", 4, 0);
    izlaz("2024-06-01", 4, 0); // after the date asked about
    ocekuj(stanje("L1", QDate(2024, 1, 31)), 4, 0, 2);
    ocekuj(stanje("L1", QDate(2024, 1, 1)), 0, 0, 0); // 1 January: last year's lines are ignored
    ocekuj(stanje("", QDate(2024, 1, 31)), 0, 0, 0);  // an empty LOT matches only lines with an empty LOT
    izlaz("2024-01-06", 2, 0, "");
    ocekuj(stanje("", QDate(2024, 1, 31)), 2, 0, 7);
    ocekuj(stanje("L2"), 0, 0, 0);
}

// The price to value the LOT's goods at: what its issues cost over what they weighed. A sum of the
// lines' unit prices would grow with every issue.
TEST_F(StanjePoLOTu, TheAveragePriceIsTheIssuesValueOverTheirQuantity) {
    const struct {
        const char* lot;
        QList<std::pair<double, double>> ulazi; // quantity, price
        QList<double> izlazi;
        double prosjek;
    } slucajevi[] = {
        {"A", {{10, 2}}, {4}, 2},
        {"B", {{10, 2}, {10, 3}}, {15, 5}, 2.5},    // (10 x 2 + 10 x 3) / 20
        {"C", {{100, 3}, {100, 5}}, {150, 50}, 4},  // (100 x 3 + 100 x 5) / 200
        {"D", {{10, 2}, {10, 3}}, {4, 6}, 2},       // both out of the first input
        {"E", {{10, 2}, {10, 4}}, {0}, 3},          // no quantity: the inputs' average
        {"F", {{10, 2}, {10, 4}}, {5, 5, 5, 5}, 3}, // (10 x 2 + 10 x 4) / 20, not 2 + 2 + 4 + 4
        {"G", {}, {4}, 0},
    };
    for (const auto& s : slucajevi) {
        for (const auto& [k, c] : s.ulazi)
            ulaz("2024-01-10", k, 0, c, s.lot);
        for (double k : s.izlazi)
            izlaz("2024-02-01", k, 0, s.lot);
        EXPECT_NEAR(stanje(s.lot).ProsjecnaCijena, s.prosjek, 1e-9) << s.lot;
    }
}

// A customer's return counts once in what left the LOT: the issue it cancels is lowered, the return
// itself adds nothing more. The three totals keep both, as they always did.
TEST_F(StanjePoLOTu, WhatLeftTheLotCountsACustomersReturnOnce) {
    const struct {
        const char* lot;
        QList<std::array<double, 3>> ulazi;       // quantity, pieces, price
        QList<std::pair<double, double>> izlazi;  // quantity, pieces
        double izdano, komada, prosjek, kolicina; // kolicina: the first total
    } slucajevi[] = {
        // 100 kg at 3 and 100 kg at 5 go out; the second issue comes back whole: 100 kg, 2 head at 3.
        {"A", {{100, 2, 3}, {100, 2, 5}}, {{100, 2}, {100, 2}, {-100, -2}}, 100, 2, 3, 0},
        // 15 out of 10 at 2 and 10 at 3 (35 / 15), 5 of it back, then 3 at 3:
        // (10 x 35 / 15 + 3 x 3) / 13 = 97 / 39.
        {"B", {{10, 0, 2}, {10, 0, 3}}, {{15, 0}, {-5, 0}, {3, 0}}, 13, 0, 97.0 / 39.0, 8},
        // Everything issued comes back: nothing left, the issue's price stays the one to go by.
        {"C", {{10, 1, 4}}, {{10, 1}, {-10, -1}}, 0, 0, 4, -10},
    };
    for (const auto& s : slucajevi) {
        for (const auto& [k, kom, c] : s.ulazi)
            ulaz("2024-01-10", k, kom, c, s.lot);
        for (const auto& [k, kom] : s.izlazi)
            izlaz("2024-02-01", k, kom, s.lot);
        const TStanjeLOT r = stanje(s.lot);
        EXPECT_NEAR(r.IzdanoKolicina, s.izdano, 1e-9) << s.lot;
        EXPECT_NEAR(r.IzdanoKomada, s.komada, 1e-9) << s.lot;
        EXPECT_NEAR(r.ProsjecnaCijena, s.prosjek, 1e-9) << s.lot;
        EXPECT_NEAR(r.Kolicina, s.kolicina, 1e-9) << s.lot;
    }
}

// The caller sees both statements before they run, the inputs' first, each for the LOT, the unit,
// the goods and the year up to the day asked about.
TEST_F(StanjePoLOTu, TheHookSeesEachStatementBeforeItRuns) {
    ulaz("2024-01-10", 10, 0, 2);
    izlaz("2024-02-01", 4, 0);
    QStringList upiti;
    const TStanjeLOT r = IzracunajStanjePoLOTu(conn, '{' + pj + '}', '{' + roba + '}', "L1",
                                               QDateTime(QDate(2024, 3, 5), QTime(14, 0)), true,
                                               [&](const QString& sql) { upiti << sql; });
    EXPECT_NEAR(r.Kolicina, 4, 1e-9);
    ASSERT_EQ(upiti.size(), 2);
    EXPECT_TRUE(upiti[0].contains("d.Ulazni = 1")) << upiti[0].toStdString();
    EXPECT_TRUE(upiti[1].contains("d.Izlazni = 1")) << upiti[1].toStdString();
    for (const QString& u : upiti) {
        EXPECT_TRUE(u.contains("'L1'")) << u.toStdString();
        EXPECT_TRUE(u.contains(pj, Qt::CaseInsensitive)) << u.toStdString();
        EXPECT_TRUE(u.contains(roba, Qt::CaseInsensitive)) << u.toStdString();
    }
    upiti.clear();
    ocekuj(IzracunajStanjePoLOTu(conn, '{' + pj + '}', '{' + roba + '}', "L2",
                                 QDateTime(QDate(2024, 3, 5), QTime(14, 0)), true,
                                 [&](const QString& sql) { upiti << sql; }),
           0, 0, 0);
    EXPECT_EQ(upiti.size(), 1); // no inputs: the outputs are not read
}

TEST_F(StanjePoLOTu, WithoutInputsEverythingIsZero) {
    izlaz("2024-02-01", 4, 4);
    ocekuj(stanje(), 0, 0, 0);
}

} // namespace
