// The split of an item's quantity over attribute values on the test database: the proposal
// from the initial sale quantities, the reasons that stop it, a new row's quantity and the
// closing question; and the dialog refusing to open for goods without attributes.
#include "pos/dijalozi/AtributiStavke.h"

#include "pos/dijalozi/TfrmPOSUnosAtributaRobe.h"
#include "pos/tests/BlagajnaTestOkolina.h"

#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using postest::g;
using postest::id;

// Each test starts with a goods classifier, a required size attribute linked to it and a temporary
// receipt header at position 1. `stavka` adds an item through the sales module, so it has a real
// ID and a classifier looked up from the database. The functions under test then write rows into
// the till's attribute table, and `redovi` reads them back as text for comparison. The header must
// exist before an item is added, and attribute links must be in place before the initial write.
class AtributiStavke : public ::testing::Test {
protected:
    // Declared before `b`, which is built from it: members are initialised in the order of
    // declaration.
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString klasifikator, velicina, boja;

    void SetUp() override {
        // The links name attributes by ID, so they are removed before the attributes.
        c.Execute("DELETE FROM FakturiranjeKlasifikatoriAtributi");
        c.Execute("DELETE FROM FakturiranjeAtributi");
        klasifikator = id(c, "INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Majice')");
        // Sizes S 2, M 5, L 3 (T = 10) and XL 0; colours red 1, blue 1 (T = 2).
        velicina = atribut("Veličina", 10, {{"S", 2}, {"M", 5}, {"L", 3}, {"XL", 0}});
        // Stored but not linked to the classifier, so only a test that adds the link gets colour
        // rows.
        boja = atribut("Boja", 2, {{"Crvena", 1}, {"Plava", 1}});
        c.Execute("INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID, ObavezanUnos) "
                  "VALUES (" +
                  g(klasifikator) + ", " + g(velicina) + ", 1)");
        // Empty text means success. A fatal failure here makes gtest skip the test body, which
        // could not add an item without the header.
        ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    }
    // Runs after failed tests too, so links, attributes and goods do not reach the next test.
    void TearDown() override {
        c.Execute("DELETE FROM FakturiranjeKlasifikatoriAtributi");
        c.Execute("DELETE FROM FakturiranjeAtributi");
        c.Execute("DELETE FROM FakturiranjeRoba");
    }

    // `ukupno` is stored as given and not summed from `vrijednosti`, so the caller must keep them
    // in step, as in 2 + 5 + 3 + 0 = 10. The texts go into the SQL unescaped: an apostrophe in one
    // would end the literal.
    QString atribut(const QString& naziv, int ukupno, const QList<QPair<QString, int>>& vrijednosti) {
        const QString a =
            id(c, "INSERT INTO FakturiranjeAtributi (Naziv, UkupnaInitKolicinaProdaja) VALUES ('" + naziv +
                      "', " + QString::number(ukupno) + ")");
        for (const auto& v : vrijednosti)
            c.Execute("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost, InitKolicinaProdaja) "
                      "VALUES (" +
                      g(a) + ", '" + v.first + "', " + QString::number(v.second) + ")");
        return a;
    }

    pos::dijalozi::StavkaAtributa stavka(double kolicina) {
        pos::prodaja::RobaZaStavku r = b.roba("Majica", 10, 25);
        // Has to come before `KlasifikatorRobe` below, which reads the classifier of these goods
        // from the database.
        c.Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + g(klasifikator) +
                  " WHERE ID = " + g(r.ID));
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
        pos::dijalozi::StavkaAtributa s;
        s.stavkaID = upis.DodajStavku(r, kolicina, std::nullopt, b.datum);
        s.robaID = r.ID;
        s.klasifikatorID = pos::dijalozi::KlasifikatorRobe(c, r.ID);
        s.kolicina = kolicina;
        return s;
    }

    // The item's rows as "value quantity", by attribute and value.
    QStringList redovi(const pos::dijalozi::StavkaAtributa& s) {
        QStringList out;
        ado::TADOQuery q;
        q.SetConnection(&c);
        // Descending attribute names put "Veličina" before "Boja"; within an attribute the values
        // sort as text, so L, M, S and not by size.
        q.SQL.SetText(
            "SELECT v.Vrijednost, t.Kolicina FROM " + b.t.StavkeAtributi +
            " t JOIN FakturiranjeAtributiStavke v ON v.ID = t.AtributStavkaID JOIN FakturiranjeAtributi a "
            "ON a.ID = t.AtributID WHERE t.StavkaID = " +
            g(s.stavkaID) + " ORDER BY a.Naziv DESC, v.Vrijednost");
        q.Open();
        for (; !q.Eof(); q.Next())
            out << q.FieldByName("Vrijednost").AsString() + " " + q.FieldByName("Kolicina").AsString();
        return out;
    }
};

TEST_F(AtributiStavke, QuantityIsSplitOnlyWhenTheAttributesTotalDividesIt) {
    struct SlucajAtributa {
        double kolicina;
        QStringList ocekivano;
    };
    // 20 / 10 = 2: S 4, M 10, L 6; 15 and 5 do not divide: zeros; XL (0) never gets a row.
    for (const SlucajAtributa& s :
         {SlucajAtributa{20, {"L 6", "M 10", "S 4"}}, SlucajAtributa{15, {"L 0", "M 0", "S 0"}},
          SlucajAtributa{5, {"L 0", "M 0", "S 0"}}}) {
        // A new item for each quantity, because the initial write refuses an item that already has
        // rows.
        const pos::dijalozi::StavkaAtributa st = stavka(s.kolicina);
        QStringList greske;
        EXPECT_EQ(pos::dijalozi::ObaviInicijalniUpis(c, b.t.StavkeAtributi, st, greske), "");
        // A quantity that does not divide is no error: for 15 the rows are written with 0 and no
        // message is collected.
        EXPECT_TRUE(greske.isEmpty());
        EXPECT_EQ(redovi(st), s.ocekivano) << s.kolicina;
    }
}

TEST_F(AtributiStavke, TwoRequiredAttributesAreEachSplitOnTheirOwn) {
    // Must precede the write, which takes its attributes from the links of the classifier.
    c.Execute(
        "INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID, ObavezanUnos) VALUES (" +
        g(klasifikator) + ", " + g(boja) + ", 1)");
    const pos::dijalozi::StavkaAtributa st = stavka(10);
    QStringList greske;
    EXPECT_EQ(pos::dijalozi::ObaviInicijalniUpis(c, b.t.StavkeAtributi, st, greske), "");
    // Sizes 10 / 10 = 1; colours 10 / 2 = 5.
    EXPECT_EQ(redovi(st), (QStringList{"L 3", "M 5", "S 2", "Crvena 5", "Plava 5"}));
    // The sum of the quantities over both attributes, 10 + 10, and not the number of rows, which
    // is 5.
    EXPECT_EQ(pos::dijalozi::DajBrojUpisanih(c, b.t.StavkeAtributi, st.stavkaID), 20);
}

TEST_F(AtributiStavke, ReasonsStopTheInitialWrite) {
    const pos::dijalozi::StavkaAtributa st = stavka(10);
    QStringList greske;
    ASSERT_EQ(pos::dijalozi::ObaviInicijalniUpis(c, b.t.StavkeAtributi, st, greske), "");
    // The same item again: the rows of the first write are now the reason to refuse.
    EXPECT_EQ(pos::dijalozi::ObaviInicijalniUpis(c, b.t.StavkeAtributi, st, greske),
              "- Već postoji zapis o atributima.\r\n");
    // Breaks two rules at once, to show that the checks do not stop at the first: both reasons
    // come back in one text, each ended by a line break.
    pos::dijalozi::StavkaAtributa pola = stavka(1.5);
    pola.klasifikatorID = pos::dijalozi::kBezKlasifikatora;
    EXPECT_EQ(
        pos::dijalozi::ObaviInicijalniUpis(c, b.t.StavkeAtributi, pola, greske),
        "- Ne postoje atributi za taj klasifikator.\r\n- Količina u stavkama mora biti cijeli broj.\r\n");
    EXPECT_EQ(pos::dijalozi::DajBrojUpisanih(c, b.t.StavkeAtributi, pola.stavkaID), 0);
}

// Needs no database. The suite has its own name because gtest does not allow TEST and TEST_F to
// share one.
TEST(AtributiStavkePravila, NewRowProposalAndClosingQuestion) {
    // Takes the item's quantity first and the quantity already split second: 10 - 7 = 3. When
    // nothing is left, or too much is split (10 - 12 = -2), the proposal is 0.
    EXPECT_EQ(pos::dijalozi::PrijedlogNovogReda(10, 7), 3);
    EXPECT_EQ(pos::dijalozi::PrijedlogNovogReda(10, 10), 0);
    EXPECT_EQ(pos::dijalozi::PrijedlogNovogReda(10, 12), 0);
    // The arguments stand the other way round here: the split quantity first, then the item's.
    EXPECT_EQ(pos::dijalozi::PitanjeZatvaranjaAtributa(12, 10),
              QString("Količina po upisanim atributima (12)\r\nje različita od količine u stavkama (10).\r\n"
                      "Želite završiti s upisom atributa robe?"));
    // Equal totals raise no question, and neither does an item with nothing split at all.
    EXPECT_FALSE(pos::dijalozi::PitanjeZatvaranjaAtributa(10, 10));
    EXPECT_FALSE(pos::dijalozi::PitanjeZatvaranjaAtributa(0, 10));
}

TEST_F(AtributiStavke, DialogProposesTheSplitAndAsksWhenClosingOnADifferentTotal) {
    const pos::dijalozi::StavkaAtributa st = stavka(20);
    // Answers the message boxes in place of a user; otherwise the closing question would wait for
    // a click.
    testsupport::ScriptedDialogs dijalozi;
    pos::dijalozi::TfrmPOSUnosAtributaRobe d(nullptr, c, b.t.StavkeAtributi, st, "Majica");
    // Makes the initial write for the item: 20 / 10 = 2 gives S 4, M 10 and L 6, hence three rows
    // and a total of 20.
    EXPECT_EQ(d.Pripremi(), "");
    EXPECT_EQ(d.grdAtributi->rowCount(), 3);
    testsupport::SlikaProzora(d, "pos-atributi-robe.png", QSize(720, 360));
    EXPECT_EQ(d.DajBrojUpisanih(), 20);
    // M from 10 to 12: 22 of 20; No keeps the dialog open, Yes closes it.
    for (int red = 0; red < 3; ++red)
        if (d.grdAtributi->item(red, pos::dijalozi::TfrmPOSUnosAtributaRobe::kKolicina)->text() == "10")
            d.grdAtributi->item(red, pos::dijalozi::TfrmPOSUnosAtributaRobe::kKolicina)->setText("12");
    // `setText` raises the grid's change signal as a typed edit would, and the new total is 4 + 12
    // + 6.
    EXPECT_EQ(d.DajBrojUpisanih(), 22);
    // Set before the click, because the question is asked inside `btnZatvoriClick`.
    dijalozi.answer(QMessageBox::No, "Količina po upisanim atributima (22)");
    d.btnZatvoriClick();
    // 0 is the result of a dialog that has not been closed.
    EXPECT_EQ(d.result(), 0);
    dijalozi.answer(QMessageBox::Yes, "je različita od količine u stavkama (20).");
    d.btnZatvoriClick();
    EXPECT_EQ(d.result(), framework::mrOk);
}

TEST_F(AtributiStavke, DialogRefusesGoodsWithoutAttributes) {
    // Removed before the item is made: the goods still have a classifier, but no attribute belongs
    // to it.
    c.Execute("DELETE FROM FakturiranjeKlasifikatoriAtributi");
    const pos::dijalozi::StavkaAtributa st = stavka(2);
    pos::dijalozi::TfrmPOSUnosAtributaRobe d(nullptr, c, b.t.StavkeAtributi, st, "Majica");
    // The text opens with a line break, so a caller can put it straight after a heading.
    EXPECT_EQ(d.Pripremi(), "\r\n- Nisu definirani atributi robe.");
}

} // namespace
