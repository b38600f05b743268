// The receipt register's lists over receipts of two years, two tills and two document kinds:
// the filter, the order by year and number, the first page and the pages after it, the
// calculated amounts, the items in the user's order and the receipt total.
#include "pos/registar/EvidencijaRacuna.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using postest::g;
using postest::id;

// Fills the test database with six receipts and checks what the receipt register reads back from
// them. SetUp adds them through racun, keeps the ID of receipt 2 of 2026 in prvi and hangs three
// items on it. The list tests start from uvjeti, open a ModelZaglavljaEvidencije with it and
// compare the numbers collected by brojevi, while the item test runs the SQL of
// SqlStavkiEvidencije directly. The expected rows rest on the exact dates, numbers, tills and
// kinds set here, so changing one receipt moves the results of several tests.
class EvidencijaRacuna : public ::testing::Test {
protected:
    // Declared before b, whose initializer takes it: members are initialized in the order of
    // declaration.
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString druga, drugiDokument, prvi;

    void SetUp() override {
        // Starts from an empty item table, so the three rows added at the end are its only
        // contents.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        // A second till of the unit, made by the administrator in the tills' register.
        druga = postest::uViticama(postest::spremiURegistarPOS(
            "TfrmPOSBlagajne",
            {{"Oznaka", 4}, {"PoslovnaJedinicaID", b.pj}, {"DefDokumentFakturiranjaID", b.dok}}, b.ro));
        // A second kind: the shipped offers.
        drugiDokument = postest::sifra(c, "FakturiranjeDokumenti", "Naziv = 'Ponude' AND Oznaka = 'P'");
        // Numbers restart in the new year: 2025's 7 and 8 come before 2026's 1 and 2.
        prvi = racun(b.blagajna, b.dok, "2026-01-02", 2, "10.00", "20.00");
        racun(b.blagajna, b.dok, "2025-12-31", 8, "0", "0");
        // Entered after number 2 although its number is lower, so the order of entry cannot pass
        // for the order by number.
        racun(b.blagajna, b.dok, "2026-01-02", 1, "5.50", "5.50");
        racun(b.blagajna, b.dok, "2025-12-30", 7, "3.00", "10.00");
        // Same unit, kind and day as prvi: only the till keeps this one out of the one-till list.
        racun(druga, b.dok, "2026-01-02", 3, "1.00", "1.00");
        racun(b.blagajna, drugiDokument, "2026-01-02", 4, "1.00", "1.00");
        // The amounts add up to 2.50 + 1.60 + 5.90 = 10.00, the receipt total expected later.
        for (const auto& [redni, naziv, iznos] :
             {std::tuple{1, "Sok", "2.50"}, {2, "Kava", "1.60"}, {3, "Burek", "5.90"}})
            c.Execute(
                QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlazniIznos) "
                        "VALUES (%1, %2, '%3', %4)")
                    .arg(g(prvi))
                    .arg(redni)
                    .arg(naziv, iznos));
    }
    // Kartice is fixed at 2 here, so what was paid on a receipt is gotovina + 2.
    QString racun(const QString& blagajna, const QString& dok, const char* datum, int broj,
                  const char* gotovina, const char* uplata) {
        return id(
            c,
            QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, POSBlagajnaBlagajnaID, Datum, Broj, Gotovina, Kartice, Uplata) "
                    "VALUES (%1, %2, %3, %4, '%5', %6, %7, 2, %8)")
                .arg(g(b.ro), g(b.pj), g(dok), g(blagajna), datum)
                .arg(broj)
                .arg(gotovina, uplata));
    }
    // The period covers all six receipts. BlagajnaID stays unset, which the list takes as every
    // till; a test case then changes just the condition it is about.
    pos::registar::UvjetiEvidencije uvjeti() const {
        pos::registar::UvjetiEvidencije u;
        u.RadnaOrganizacijaID = b.ro;
        u.DokumentFakturiranjaID = b.dok;
        u.OdDatuma = QDate(2025, 12, 1);
        u.DoDatuma = QDate(2026, 1, 31);
        return u;
    }
    // Counts the rows the model has loaded so far, so after a partial fetch the list is shorter
    // than the whole result. Column 2 holds the receipt number.
    static QStringList brojevi(const pos::registar::ModelZaglavljaEvidencije& m) {
        QStringList l;
        for (int i = 0; i < m.rowCount(); ++i)
            l << m.data(m.index(i, 2)).toString();
        return l;
    }
};

TEST_F(EvidencijaRacuna, ListFiltersAndOrdersByYearThenNumber) {
    struct Slucaj {
        const char* opis;
        std::function<void(pos::registar::UvjetiEvidencije&)> uvjet;
        QStringList brojevi;
    };
    const Slucaj slucajevi[] = {
        {"every till of the kind", [](pos::registar::UvjetiEvidencije&) {}, {"7", "8", "1", "2", "3"}},
        {"one till",
         [this](pos::registar::UvjetiEvidencije& u) { u.BlagajnaID = b.blagajna; },
         {"7", "8", "1", "2"}},
        {"another kind",
         [this](pos::registar::UvjetiEvidencije& u) { u.DokumentFakturiranjaID = drugiDokument; },
         {"4"}},
        {"one day, both ends included",
         [](pos::registar::UvjetiEvidencije& u) { u.OdDatuma = u.DoDatuma = QDate(2025, 12, 31); },
         {"8"}},
        {"a unit without receipts",
         [](pos::registar::UvjetiEvidencije& u) {
             u.PoslovnaJedinicaID = "{00000000-0000-0000-0000-000000000001}";
         },
         {}},
    };
    for (const Slucaj& s : slucajevi) {
        pos::registar::UvjetiEvidencije u = uvjeti();
        s.uvjet(u);
        // A new model for each case, so no rows or conditions of the case before remain.
        pos::registar::ModelZaglavljaEvidencije m(c);
        m.Otvori(u);
        EXPECT_EQ(brojevi(m), s.brojevi) << s.opis;
    }
}

TEST_F(EvidencijaRacuna, FirstPageThenTheRestOnDemand) {
    pos::registar::ModelZaglavljaEvidencije m(c);
    // Both sizes are set before Otvori, which loads the first page. The five receipts then arrive
    // as 1, 3 and 1 rows, the last page being a short one.
    m.PrvaStranica = 1;
    m.Stranica = 3;
    m.Otvori(uvjeti());
    EXPECT_EQ(brojevi(m), QStringList({"7"}));
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(brojevi(m), QStringList({"7", "8", "1", "2"}));
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(brojevi(m), QStringList({"7", "8", "1", "2", "3"}));
    EXPECT_FALSE(m.canFetchMore({}));
    // Rows count from 0: number 3 is the fifth row, index 4.
    EXPECT_EQ(m.redIzBroja(3), 4);
}

TEST_F(EvidencijaRacuna, ChangeToGiveBackOnlyForCashAndTheReceiptTotal) {
    pos::registar::ModelZaglavljaEvidencije m(c);
    m.Otvori(uvjeti());
    // Finds the column by its field name, so the test does not depend on where the column stands;
    // -1 means there is none.
    const int za = [&] {
        for (int i = 0; i < pos::registar::ModelZaglavljaEvidencije::stupci().size(); ++i)
            if (QString(pos::registar::ModelZaglavljaEvidencije::stupci()[i].polje) == "ZaVratiti")
                return i;
        return -1;
    }();
    // Stops the test when the column is missing, before the index is used to read cells.
    ASSERT_GE(za, 0);
    // 2025/7: 10,00 paid for 3,00 in cash; 2025/8: no cash, nothing to give back; 2026/2: 20,00 for 10,00.
    EXPECT_EQ(m.data(m.index(0, za)).toString(), "7,00");
    EXPECT_EQ(m.data(m.index(1, za)).toString(), "0,00");
    EXPECT_EQ(m.data(m.index(3, za)).toString(), "10,00");
    // Row 3 is 2026/2: 10.00 in cash and 2 on cards make 12. The 20.00 in Uplata does not enter
    // the sum.
    EXPECT_EQ(pos::registar::UkupnoPlaceno(m.red(3)).toDouble(), 12.0);
    // Summed from the three items, hence 10 and not the 12 paid.
    EXPECT_EQ(pos::registar::UkupanIznosRacuna(c, prvi).toDouble(), 10.0);
}

TEST_F(EvidencijaRacuna, ItemsInTheUsersOrder) {
    const auto nazivi = [&](const QString& poredak) {
        QStringList l;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(pos::registar::SqlStavkiEvidencije(prvi, poredak));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("RobaNaziv").AsString();
        return l;
    };
    EXPECT_EQ(nazivi("Redni broj"), QStringList({"Sok", "Kava", "Burek"}));
    // An order name that is not known gives the same rows as "Redni broj" and no error.
    EXPECT_EQ(nazivi("nepoznato"), QStringList({"Sok", "Kava", "Burek"}));
}

} // namespace
