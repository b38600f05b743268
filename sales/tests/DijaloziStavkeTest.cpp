// The small dialogs over a document's item and header: the LOT numbers a goods item can be
// sold from (a hand-worked fixture of inputs and outputs) and the exchange-rate dialog.
#include "documents/SerijskiBrojeviStavke.h"
#include "sales/dokumenti/LotBrojevi.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"
#include "sales/dokumenti/TfrmLOTBrojInic.h"

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sales;
using namespace documents;

namespace {

// Every test starts from the same stock. SetUp empties the document tables, makes two units and
// three goods, and writes ten items whose lots each probe one rule of the listing. For roba in pj
// only L1, L2 and the grown goods' P1 should come out. A new item here changes the row counts, row
// numbers and balances that the tests expect.
class Lotovi : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString pj, pj2, ulazni, izlazni, zapisnik, roba, prirast, ostala;
    // Taken from the clock, because one test passes year 0 and expects the same documents as for
    // the current year.
    const int godina = QDate::currentDate().year();

    // Takes an INSERT without a RETURNING clause or closing semicolon, since the clause is
    // appended here. The ID comes back braced and in upper case.
    QString id(const QString& sql) {
        return "{" + conn.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
    }
    // One item on a header of its own: quantities in and out, pieces in and out.
    void stavka(const QString& dok, const QString& jedinica, const QString& r, const char* lot, double ulaz,
                double izlaz, int godinaDokumenta, double ulazKom = 0, double izlazKom = 0) {
        // The two IDs go in with one arg call and the year with the next, which fills the
        // remaining %3. Day and month are fixed, so godinaDokumenta alone decides which year the
        // item belongs to.
        const QString z = id(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (DokumentFakturiranjaID, "
                                            "PoslovnaJedinicaID, Datum) VALUES ('%1', '%2', '%3-03-01')")
                                 .arg(dok, jedinica)
                                 .arg(godinaDokumenta));
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, LOTBroj, UlaznaKolicina, "
                           "IzlaznaKolicina, UlazKomada, IzlazKomada) VALUES ('%1', '%2', '%3', %4, %5, "
                           "%6, %7)")
                .arg(z, r, QString::fromLatin1(lot))
                .arg(ulaz)
                .arg(izlaz)
                .arg(ulazKom)
                .arg(izlazKom));
    }
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // Items are deleted before the headers they point to through ZaglavljeID.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        const QString ro =
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Farma d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Skladište')");
        pj2 = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Farma')");
        // The shipped receipts (in) and delivery notes (out), and the shipped production receipt
        // made a production record in the production's document kinds register, with the shipped
        // issue of raw material as its issue.
        ulazni = salestest::vrstaDokumenta("Primke");
        izlazni = salestest::vrstaDokumenta("Otpremnice");
        zapisnik = salestest::vrstaDokumenta("Prijemni list proizvodnje");
        const QString repromaterijal = salestest::vrstaDokumenta("Izdatnice reporomaterijala proizvodnje");
        ASSERT_FALSE(ulazni.isEmpty() || izlazni.isEmpty() || zapisnik.isEmpty() || repromaterijal.isEmpty());
        // This mark is what keeps L3 out of the list. Without it the 7 received on that document
        // would count as an ordinary input and the list would have four lots.
        ASSERT_EQ(salestest::postaviVrstuDokumenta(
                      "Prijemni list proizvodnje",
                      {{"ZapisnikOProizvodnji", 1}, {"IzdatnicaRepromaterijalaID", repromaterijal}},
                      "Proizvodnja"),
                  QString());
        // The goods saved in the goods register, each test its own codes; the calf grown on the farm.
        static int broj = 0;
        // SetUp clears the documents but not the goods, so the counter gives each test fresh
        // codes: LOT-S1, LOT-T1 and LOT-M1 in the first, LOT-S2 and so on in the next.
        const QString n = QString::number(++broj);
        roba = salestest::robaIzRegistra(ro, "Sir", "LOT-S" + n, "PDV5");
        // The callback sets ProizvodPrirast on the goods' record. That mark lets P1 appear in the
        // list although it belongs to other goods and to the other unit.
        prirast = salestest::robaIzRegistra(ro, "Tele", "LOT-T" + n, "PDV25", false, [](ado::TDataSet& d) {
            d.FieldByName("ProizvodPrirast").SetValue(1);
        });
        ostala = salestest::robaIzRegistra(ro, "Mlijeko", "LOT-M" + n, "PDV5");
        ASSERT_FALSE(roba.isEmpty() || prirast.isEmpty() || ostala.isEmpty());
        // Together with the issue of 4 and 1 piece below, L1 has 10 - 4 = 6 left by quantity and 2
        // - 1 = 1 by pieces.
        stavka(ulazni, pj, roba, "L1", 10, 0, godina, 2, 0);
        // Received 5 and issued 5: the lot is used up but must still be listed, with 0 left.
        stavka(ulazni, pj, roba, "L2", 5, 0, godina);
        stavka(zapisnik, pj, roba, "L3", 7, 0, godina);   // a production record: no input
        stavka(ulazni, pj, roba, "L0", 9, 0, godina - 1); // last year's
        stavka(ulazni, pj, ostala, "M1", 4, 0, godina);   // other goods
        stavka(ulazni, pj2, roba, "L4", 8, 0, godina);    // the goods in another unit
        stavka(izlazni, pj, roba, "L1", 0, 4, godina, 0, 1);
        stavka(izlazni, pj, roba, "L2", 0, 5, godina);
        // If issues of other units were counted, L1 would show 5 out and 5 left instead of 4 and
        // 6.
        stavka(izlazni, pj2, roba, "L1", 0, 1, godina);   // out of another unit
        stavka(ulazni, pj2, prirast, "P1", 3, 0, godina); // grown goods: every unit and goods
    }
};

TEST_F(Lotovi, LotsOfTheYearWithWhatIsLeft) {
    const QList<sales::dokumenti::StanjeLota> l =
        sales::dokumenti::LotBrojeviZaInicijalizaciju(conn, roba, pj, godina, false);
    // Asserted before the loop, which reads l[0] to l[2]. L3, L0, M1 and L4 must be missing, each
    // for the reason given at its item in SetUp.
    ASSERT_EQ(l.size(), 3);
    const struct {
        const char* lot;
        double ulaz, izlaz, razlika;
    } ocekivano[] = {{"L1", 10, 4, 6}, {"L2", 5, 5, 0}, {"P1", 3, 0, 3}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ocekivano[i].lot);
        EXPECT_EQ(l[i].lotBroj, ocekivano[i].lot);
        EXPECT_DOUBLE_EQ(l[i].ulaz, ocekivano[i].ulaz);
        EXPECT_DOUBLE_EQ(l[i].izlaz, ocekivano[i].izlaz);
        EXPECT_DOUBLE_EQ(l[i].razlika, ocekivano[i].razlika);
    }
    // In pieces only the lots with pieces count; year 0 is the current year.
    const QList<sales::dokumenti::StanjeLota> k =
        sales::dokumenti::LotBrojeviZaInicijalizaciju(conn, roba, pj, 0, true);
    // L2 and P1 were written with 0 pieces both in and out, so they drop out here, although L2
    // stays in the list by quantity with nothing left.
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0].lotBroj, "L1");
    EXPECT_DOUBLE_EQ(k[0].razlika, 1);
    // No goods or no unit: nothing.
    EXPECT_TRUE(sales::dokumenti::LotBrojeviZaInicijalizaciju(conn, {}, pj, godina, false).isEmpty());
    EXPECT_TRUE(sales::dokumenti::LotBrojeviZaInicijalizaciju(conn, roba, {}, godina, false).isEmpty());
}

// The result is a row index into the list. In l, no given lot leads past the exhausted A to B at
// row 1, a given "A" is kept even with 0 left, and the unknown "X" is treated as if none were
// given.
TEST(PocetniLot, TheGivenLotElseTheFirstWithStock) {
    const QList<sales::dokumenti::StanjeLota> l{{"A", 5, 5, 0}, {"B", 3, 1, 2}, {"C", 1, 0, 1}};
    // No lot here has a positive balance, yet a row is still chosen: B with -1 at row 1, not A
    // with 0.
    const QList<sales::dokumenti::StanjeLota> prazni{{"A", 5, 5, 0}, {"B", 1, 2, -1}};
    const struct {
        const QList<sales::dokumenti::StanjeLota>* lotovi;
        const char* trenutni;
        int red;
    } slucajevi[] = {{&l, "", 1},  {&l, "A", 0},     {&l, "C", 2},
                     {&l, "X", 1}, {&prazni, "", 1}, {&prazni, "A", 0}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(sales::dokumenti::PocetniLot(*s.lotovi, QString::fromLatin1(s.trenutni)), s.red)
            << s.trenutni;
    // An empty list has no row to choose, so the result is -1 even when a lot is given.
    EXPECT_EQ(sales::dokumenti::PocetniLot({}, "A"), -1);
}

TEST_F(Lotovi, DialogOpensOnTheCurrentLotAndConfirmsTheChosenOne) {
    // Each handler is set before the call that opens the dialog, because OdaberiPocetniLot returns
    // only once the dialog has been closed, and the handler is what closes it.
    testsupport::ScriptedDialogs seam;
    // An exhausted current LOT is still chosen.
    seam.onShownDialog([](QDialog& d) {
        auto& lot = dynamic_cast<sales::dokumenti::TfrmLOTBrojInic&>(d);
        EXPECT_EQ(lot.grdLotBrojevi->rowCount(), 3);
        // Column 3 holds what is left, shown with a decimal comma and two places: 10 - 4 gives
        // "6,00".
        EXPECT_EQ(lot.grdLotBrojevi->item(0, 3)->text(), "6,00");
        // Row 1 is L2. The current lot was passed as " L2 ", so the spaces around it must not
        // prevent the match, and the result comes back without them.
        EXPECT_EQ(lot.grdLotBrojevi->currentRow(), 1);
        lot.btnPotvrdiClick();
    });
    EXPECT_EQ(sales::dokumenti::OdaberiPocetniLot(nullptr, conn, " L2 ", false, roba, pj, godina), "L2");
    // Without a current LOT the first with stock; cancelled: nothing.
    seam.onShownDialog([](QDialog& d) {
        auto& lot = dynamic_cast<sales::dokumenti::TfrmLOTBrojInic&>(d);
        EXPECT_EQ(lot.grdLotBrojevi->item(lot.grdLotBrojevi->currentRow(), 0)->text(), "L1");
        lot.btnOdustani->click();
    });
    EXPECT_EQ(sales::dokumenti::OdaberiPocetniLot(nullptr, conn, {}, false, roba, pj, godina), "");
    // Without goods the list is empty and "&Potvrdi" closes without a LOT.
    seam.onShownDialog(
        [](QDialog& d) { dynamic_cast<sales::dokumenti::TfrmLOTBrojInic&>(d).btnPotvrdiClick(); });
    EXPECT_EQ(sales::dokumenti::OdaberiPocetniLot(nullptr, conn, {}, false, {}, pj, godina), "");
}

TEST(TecajIValuta, FromTheHeaderOnlyCurrencyAndRateAndTheChoiceWritesTheRow) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::postaviNeutralneKuke();
    // The sales currencies a new installation ships (whose rates the rates' register keeps), among
    // them the dollar by its mark and name.
    const QString usd = salestest::isporuceniRed("FakturiranjeValute", "TroslovnaOznaka = 'USD'");
    ASSERT_FALSE(usd.isEmpty());
    // Counted in the database, so the expected length of the list follows the currencies present
    // instead of a fixed number.
    const int valuta = conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeValute").toInt();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // One row made of constants, with no table behind it, supplies the four header fields. The
    // casts give even the empty currency a proper type.
    q.SQL.SetText("SELECT CAST(NULL AS uuid) AS URUkupniIznosValutaID, CAST(100 AS numeric(19,4)) AS "
                  "URUkupniIznosUStranojValuti, CAST(1.1 AS numeric(19,6)) AS URUkupniIznosTecaj, "
                  "CAST(0 AS numeric(19,4)) AS URUkupniIznos");
    q.Open();
    // With true the dialog works on a header, so both amount fields are hidden. The dialog is
    // never shown, hence the checks use isHidden, which reports only widgets hidden explicitly. It
    // is declared after q, so it is destroyed before the dataset it works on.
    sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosTecajaIValute zaglavlje(q, true);
    EXPECT_TRUE(zaglavlje.dbeIznos->isHidden());
    EXPECT_TRUE(zaglavlje.dbeIznosUStranojValuti->isHidden());
    EXPECT_FALSE(zaglavlje.dbeTecaj->isHidden());
    EXPECT_EQ(zaglavlje.dbeTecaj->DataField(), "URUkupniIznosTecaj");
    // The extra entry is the blank one at index 0, which stands for no currency.
    ASSERT_EQ(zaglavlje.cmbValuta->count(), 1 + valuta);
    EXPECT_EQ(zaglavlje.cmbValuta->itemText(0), QString());
    const int dolar = zaglavlje.cmbValuta->findText("$ - Američki dolar");
    // findText gives -1 when the text is missing and 0 is the blank entry, so only a value above 0
    // is a real currency.
    ASSERT_GT(dolar, 0);
    zaglavlje.cmbValuta->setCurrentIndex(dolar);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // to make the dialog write the currency into the row.
    emit zaglavlje.cmbValuta->activated(dolar);
    EXPECT_EQ(q.FieldByName("URUkupniIznosValutaID").AsString().toUpper(), "{" + usd.toUpper() + "}");
    q.Cancel();
    // From an item every row, bound to the item's purchase price in the currency.
    EXPECT_EQ(sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosTecajaIValute::Stupci(false),
              (QStringList{"UlaznaCijenaUStranojValuti", "UlaznaCijenaValutaID", "UlaznaCijenaTecaj",
                           "IzlaznaCijena"}));
}

// A module decides both the table prefix and the item's columns. Sales modules and the till read
// the outgoing quantity, purchasing and the warehouse the incoming one; a module outside these,
// such as "Financijsko", gets empty column names but still the "Fakturiranje" prefix.
TEST(SerijskiBrojevi, TableAndItemColumnsByModuleAndTheQuestionOnClosing) {
    const struct {
        const char* modul;
        const char* prefiks;
        const char* kolicina;
        const char* roba;
    } moduli[] = {{"Prodaja", "Fakturiranje", "IzlaznaKolicina", "Roba"},
                  {"Recepcija", "Fakturiranje", "IzlaznaKolicina", "Roba"},
                  {"POS blagajna", "POSBlagajna", "IzlaznaKolicina", "Roba"},
                  {"Nabava", "Fakturiranje", "UlaznaKolicina", "RobaNaziv"},
                  {"Skladišno poslovanje", "Fakturiranje", "UlaznaKolicina", "RobaNaziv"},
                  {"Financijsko", "Fakturiranje", "", ""}};
    for (const auto& m : moduli) {
        const QString modul = QString::fromUtf8(m.modul);
        EXPECT_EQ(PrefiksSerijskihBrojeva(modul), m.prefiks) << m.modul;
        EXPECT_EQ(KolonaStavkeZaSerijskeBrojeve(modul, "Kolicina"), m.kolicina) << m.modul;
        EXPECT_EQ(KolonaStavkeZaSerijskeBrojeve(modul, "Roba"), m.roba) << m.modul;
    }
    // An empty text means there is nothing to ask. That holds when no number was entered at all,
    // as with 0 of 3, and when the counts agree.
    EXPECT_EQ(PitanjeZaSerijskeBrojeve(0, 3), "");
    EXPECT_EQ(PitanjeZaSerijskeBrojeve(3, 3), "");
    EXPECT_EQ(
        PitanjeZaSerijskeBrojeve(2, 3),
        "Broj upisanih serijskih brojeva (2) je različit od količine u stavkama (3).\r\nŽelite završiti s "
        "upisom serijskih brojeva?");
    // Too many numbers raise the question as well as too few. The first 36 characters reach just
    // past "(4) ", enough to check the count without repeating the whole text.
    EXPECT_EQ(PitanjeZaSerijskeBrojeve(4, 3).left(36), "Broj upisanih serijskih brojeva (4) ");
}

TEST(SerijskiBrojevi, WrittenAllAtOnceWithoutRowsLackingANumber) {
    ado::TADOConnection& conn = testsupport::connMain();
    // A new random ID, so no rows from earlier runs can belong to this item and the counts below
    // are exact.
    const QString stavka = conn.ExecuteScalar("SELECT gen_random_uuid()").toString();
    // The number made only of spaces is dropped, leaving two of the three rows. They are read back
    // ordered by number, not as written: SN-1 with quantity 2 first, then SN-2 with its
    // description.
    SpremiSerijskeBrojeve(conn, "Fakturiranje", stavka,
                          {{"SN-2", 1, "crni"}, {"  ", 1, {}}, {"SN-1", 2, {}}});
    QList<SerijskiBroj> r = SerijskiBrojeviStavke(conn, "Fakturiranje", stavka);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].serijskiBroj, "SN-1");
    EXPECT_EQ(r[0].kolicina, 2);
    EXPECT_EQ(r[1].opis, "crni");
    // A second writing replaces the rows; the same number twice is kept.
    SpremiSerijskeBrojeve(conn, "Fakturiranje", stavka, {{"SN-3", 1, {}}, {"SN-3", 1, {}}});
    r = SerijskiBrojeviStavke(conn, "Fakturiranje", stavka);
    // Had the second writing added to the first, there would be four rows here.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].serijskiBroj, "SN-3");
    // A prefix that is not one of the known ones is refused with an exception rather than read as
    // an empty list.
    EXPECT_THROW(SerijskiBrojeviStavke(conn, "Fakturiranje x", stavka), std::invalid_argument);
}

} // namespace
