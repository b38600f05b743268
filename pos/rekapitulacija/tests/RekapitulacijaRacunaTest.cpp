// The recapitulation of receipts: the receipts of the till and kind in a period with their
// items, and the three totals of what is ticked, worked by hand.
#include "pos/rekapitulacija/RekapitulacijaRacuna.h"
#include "pos/rekapitulacija/TfrmPOSRekapitulacijaRacuna.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

namespace {

using postest::g;
using postest::id;

// The tests rest on four saved receipts: 12 with items of 10.00 and 5.50, 13 without items, 14
// with one item of -10.00, and 15 with one of 2.00, dated thirteen days earlier.
class Rekapitulacija : public ::testing::Test {
protected:
    // Must stay above b, which is constructed from it.
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};

    void SetUp() override {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        // The till's unit and receipts' kind are the fixture's, saved in the tills' register.
        racun(12, b.datum, {{"Kava", "10.00"}, {"Sok", "5.50"}});
        racun(13, b.datum, {});
        racun(14, b.datum, {{"Kava", "-10.00"}});
        racun(15, b.datum.addDays(-13), {{"Sok", "2.00"}});
    }
    void racun(int broj, const QDate& datum, const std::vector<std::pair<const char*, const char*>>& stavke) {
        // The receipt's own total is saved as 0, so a total such as 15.50 in the tests can only
        // come from adding up the items.
        const QString z =
            id(c, QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                          "DokumentFakturiranjaID, PosBlagajnaBlagajnaID, Datum, Broj, FisIznosUkupno) "
                          "VALUES (%1, %2, %3, %4, '%5', %6, 0)")
                      .arg(g(b.ro), g(b.pj), g(b.dok), g(b.blagajna), datum.toString(Qt::ISODate))
                      .arg(broj));
        // Line numbers count from 1 in the order given, which is the order the items are expected
        // back in.
        int redni = 0;
        for (const auto& [naziv, iznos] : stavke)
            c.Execute(
                QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                        "IzlazniIznos) VALUES (%1, %2, '%3', 1, %4)")
                    .arg(g(z))
                    .arg(++redni)
                    .arg(naziv, iznos));
    }
    pos::rekapitulacija::UvjetiRekapitulacije uvjeti(const QDate& od, const QDate& doDatuma) const {
        // The empty fifth value is the buyer, so receipts are not narrowed by one.
        return {b.ro, b.pj, b.dok, b.blagajna, {}, od, doDatuma};
    }
    // All three totals go into one string, in the order receipts, items, difference, so a failed
    // check shows them together.
    static QString tri(const QList<pos::rekapitulacija::RacunRekapitulacije>& r) {
        const pos::rekapitulacija::UkupnoRekapitulacije u = pos::rekapitulacija::IzracunajUkupno(r);
        return QString("%1 / %2 / %3")
            .arg(u.racuni.toDouble(), 0, 'f', 2)
            .arg(u.stavke.toDouble(), 0, 'f', 2)
            .arg(u.razlika.toDouble(), 0, 'f', 2);
    }
};

TEST_F(Rekapitulacija, ReceiptsOfThePeriodWithTheirItems) {
    const QList<pos::rekapitulacija::RacunRekapitulacije> dan =
        pos::rekapitulacija::DohvatiRacuneRekapitulacije(c, uvjeti(b.datum, b.datum));
    // Each entry is the receipt number and its count of items, so 13:0 shows that a receipt
    // without items is still listed. Receipt 15 lies outside the day.
    QStringList brojevi;
    for (const auto& r : dan)
        brojevi << r.Broj + ":" + QString::number(r.stavke.size());
    EXPECT_EQ(brojevi, QStringList({"12:2", "13:0", "14:1"}));
    // The saved 5.50 is expected as 5,5 in the text, without the trailing zero.
    EXPECT_EQ(dan[0].stavke[1].tekst(), QString::fromUtf8("Sok | 1 | 5,5€ "));
    // A reversed range is left out: every receipt of the till and kind.
    EXPECT_EQ(
        pos::rekapitulacija::DohvatiRacuneRekapitulacije(c, uvjeti(b.datum, b.datum.addDays(-1))).size(), 4);
}

TEST_F(Rekapitulacija, TotalsOfTickedReceiptsAndItems) {
    // One day only, so r[0], r[1] and r[2] are receipts 12, 13 and 14.
    QList<pos::rekapitulacija::RacunRekapitulacije> r =
        pos::rekapitulacija::DohvatiRacuneRekapitulacije(c, uvjeti(b.datum, b.datum));
    EXPECT_EQ(tri(r), "0.00 / 0.00 / 0.00");
    r[0].oznaci(true);
    EXPECT_EQ(tri(r), "15.50 / 15.50 / 0.00");
    r[0].stavke[1].oznacena = false; // the 5,50 item unticked
    EXPECT_EQ(tri(r), "15.50 / 10.00 / 5.50");
    // Unticking the receipt clears its first item too, so only the 5.50 ticked next remains: 0.00
    // less 5.50 is -5.50.
    r[0].oznaci(false);
    r[0].stavke[1].oznacena = true; // an item of an unticked receipt alone
    EXPECT_EQ(tri(r), "0.00 / 5.50 / -5.50");
    r[0].stavke[1].oznacena = false;
    r[1].oznaci(true); // a receipt without items changes nothing
    EXPECT_EQ(tri(r), "0.00 / 0.00 / 0.00");
    r[2].oznaci(true); // a storno counts with its sign
    EXPECT_EQ(tri(r), "-10.00 / -10.00 / 0.00");
}

TEST_F(Rekapitulacija, DateButtons) {
    struct Slucaj {
        char gumb;
        QDate danas, od, doDatuma;
    };
    // J crosses from 1 March to the last day of February. P starts from 29 February 2028, a day
    // 2027 lacks, and expects its range to end on 28 February.
    const Slucaj slucajevi[] = {
        {'D', {2026, 3, 14}, {2026, 3, 14}, {2026, 3, 14}}, {'J', {2026, 3, 1}, {2026, 2, 28}, {2026, 2, 28}},
        {'T', {2026, 3, 14}, {2026, 1, 1}, {2026, 12, 31}}, {'P', {2028, 2, 29}, {2027, 1, 1}, {2027, 2, 28}},
        {'M', {2026, 2, 10}, {2026, 2, 1}, {2026, 2, 28}},
    };
    for (const Slucaj& s : slucajevi) {
        QDate od, doDatuma;
        ASSERT_TRUE(
            pos::rekapitulacija::DatumiGumbaRekapitulacije(QChar::fromLatin1(s.gumb), s.danas, od, doDatuma))
            << s.gumb;
        EXPECT_EQ(od, s.od) << s.gumb;
        EXPECT_EQ(doDatuma, s.doDatuma) << s.gumb;
    }
}

// Ticking a receipt in the dialog ticks its items; the labels show the three totals.
TEST_F(Rekapitulacija, DialogTicksAReceiptWithItsItems) {
    testsupport::ScriptedDialogs seam;
    // The dialog opens with today as both ends of its period, so receipt 12 is moved to today and
    // the others to yesterday, which leaves one receipt in the tree.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET Datum = CASE WHEN Broj = 12 THEN CURRENT_DATE ELSE CURRENT_DATE - 1 "
        "END");
    pos::rekapitulacija::TfrmPOSRekapitulacijaRacuna d(nullptr, c, b.ro, b.blagajna);
    ASSERT_EQ(d.tvRacuni->topLevelItemCount(), 1);
    QTreeWidgetItem* racun = d.tvRacuni->topLevelItem(0);
    // Emits itemChanged just as a click would, so the path through promjenaOznake is tested.
    racun->setCheckState(0, Qt::Checked);
    EXPECT_EQ(racun->child(1)->checkState(0), Qt::Checked);
    // Only the item is unticked; the receipt stays ticked, hence the difference of 5.50.
    racun->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(d.lblUkupno->text(), QLocale().toString(15.5, 'f', 2));
    EXPECT_EQ(d.lblStavke->text(), QLocale().toString(10.0, 'f', 2));
    EXPECT_EQ(d.lblRazlika->text(), QLocale().toString(5.5, 'f', 2));
}

} // namespace
