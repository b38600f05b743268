// The buyer of an R1/R2 receipt: the tax number's check digit (worked with the ISO 7064
// MOD 11,10 rule outside the program), the typed buyer stored in the header, a refused or
// cancelled entry leaving the header as it was, and the chosen partner logged.
#include "pos/dijalozi/KupacRacuna.h"

#include "pos/dijalozi/TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2.h"
#include "pos/tests/BlagajnaTestOkolina.h"

#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using postest::g;
using postest::id;

// Checks the buyer at three levels. The tax number rule runs over a table of numbers, and the
// functions that compose the description lines run on literal partners and cost centres. The
// dialog itself is driven against a real receipt header at position 4, whose columns are read back
// after confirming or cancelling. In the dialog tests a partner is chosen by setting its ID in the
// lookup's data set before the confirmation.
struct OIB {
    const char* tekst;
    bool ispravan;
};

class OIBKupca : public ::testing::TestWithParam<OIB> {};

// `GreskeOIBKupca` returns the complaints, so an empty answer means the number is accepted.
TEST_P(OIBKupca, CroatianNumbersNeedTheirCheckDigit) {
    EXPECT_EQ(pos::dijalozi::GreskeOIBKupca(GetParam().tekst).isEmpty(), GetParam().ispravan)
        << GetParam().tekst;
}

// For 12345678903 the remainder after the first ten digits is 8, and 11 - 8 = 3 is the check
// digit; an ending of 1 or 0 therefore fails. Surrounding blanks and the HR prefix do not count,
// ten digits are too few, and an empty number passes because the buyer may have none.
INSTANTIATE_TEST_SUITE_P(Slucajevi, OIBKupca,
                         ::testing::Values(OIB{"", true}, OIB{"12345678903", true}, OIB{"69876543214", true},
                                           OIB{"HR12345678903", true}, OIB{" 12345678903 ", true},
                                           OIB{"12345678901", false}, OIB{"1234567890", false},
                                           OIB{"HR12345678900", false}, OIB{"1234567890a", false},
                                           // Another country's VAT number is taken as typed.
                                           OIB{"DE123456789", true}));

class KupacR1R2 : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    // A member, so a message box raised in any of these tests is caught and its text can be read
    // with `lastText`.
    testsupport::ScriptedDialogs dijalozi;

    // The dialogs and `stupac` use this same position 4; a header elsewhere would not be found.
    void SetUp() override { ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(4)), ""); }
    // One test installs a hook that holds a reference to its local list. Resetting the hooks here
    // keeps later tests from calling it after that list is gone.
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // The column name is pasted into the SQL, so pass only literals. A NULL column reads as empty
    // text, which is what the `isEmpty` checks rely on.
    QString stupac(const char* k) {
        return c.ExecuteScalar(QString("SELECT %1 FROM ").arg(k) + b.t.Zaglavlja + " WHERE Pozicija = 4")
            .toString();
    }
};

TEST_F(KupacR1R2, TypedBuyerIsStoredAndABadTaxNumberRefused) {
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, c, b.t.Zaglavlja, 4);
    d.edtOpis1->setText("Obrt Lovro");
    d.edtOpis3->setText("Ilica 1");
    // Ends in 1 where the check digit has to be 3.
    d.edtOpis4->setText("12345678901");
    testsupport::SlikaProzora(d, "pos-kupac-r1r2.png", QSize(620, 440));
    d.btnPotvrdiClick();
    EXPECT_TRUE(dijalozi.lastText().startsWith("Neispravan OIB:")) << dijalozi.lastText().toStdString();
    EXPECT_NE(d.result(), framework::mrOk);
    // The name was valid, yet it is not stored either: a refused number stops the whole write.
    EXPECT_TRUE(stupac("Opis1").isEmpty());
    // The same dialog is confirmed again, so the other typed lines must have survived the refusal.
    d.edtOpis4->setText("12345678903");
    d.btnPotvrdiClick();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_EQ(stupac("Opis1"), "Obrt Lovro");
    EXPECT_EQ(stupac("Opis3"), "Ilica 1");
    EXPECT_EQ(stupac("Opis4"), "12345678903");
    // A buyer typed by hand has description lines but no link to a partner.
    EXPECT_TRUE(stupac("PoslovniPartnerID").isEmpty());
}

TEST_F(KupacR1R2, CancellingLeavesTheHeaderAsItWas) {
    // Written before the dialog is built, because its fields are expected to hold the header's
    // values straight after construction.
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Opis1 = 'Prije' WHERE Pozicija = 4");
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, c, b.t.Zaglavlja, 4);
    EXPECT_EQ(d.edtOpis1->text(), "Prije");
    d.edtOpis1->setText("Poslije");
    // Goes through the button's own click, so its connection to the cancel result is tested too.
    d.btnOdustani->click();
    EXPECT_EQ(d.result(), framework::mrCancel);
    EXPECT_EQ(stupac("Opis1"), "Prije");
}

TEST_F(KupacR1R2, ChosenPartnerIsStoredAndLogged) {
    const QString partner =
        id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, Mjesto) VALUES ('Kava "
              "d.o.o.', 'Ugostiteljstvo', 'Vlaška 5', 'Zagreb')");
    QStringList zapisano;
    // Installed before the confirmation, which is when the entry is logged. The first argument is
    // left out of the recorded text.
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        zapisano << modul + "|" + forma + "|" + akcija + "|" + podatak;
    };
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, c, b.t.Zaglavlja, 4);
    // `id` returns the GUID in braces, 38 characters; `mid(1, 36)` takes the part between them.
    d.lePoslovniPartner->DataSet()->FieldByName("PoslovniPartnerID").SetValue(partner.mid(1, 36));
    d.btnPotvrdiClick();
    EXPECT_EQ(d.result(), framework::mrOk);
    // Compared in upper case, since the letter case of a GUID read as text may differ from that of
    // the inserted one.
    EXPECT_EQ(stupac("PoslovniPartnerID").toUpper(), partner.mid(1, 36));
    EXPECT_EQ(zapisano,
              QStringList{"POS blagajna|POS - Unos poslovnog partnera za R1/R2 račune|Unos obavljen|"
                          "PoslovniPartnerID: " +
                          partner});
}

// The description lines by the payment of the receipt, worked out by hand from the partner
// and its cost centre.
TEST(OpisiKupca, OnADocumentAndOnCredit) {
    const pos::dijalozi::OpisPartnera p{"Kava d.o.o.", "Ugostiteljstvo", "Vlaška 5",
                                        "Zagreb",      "12345678903",    "Narudžba 7/26"};
    // For payment on a document the tax number goes to the fourth line, the partner's own receipt
    // text to the fifth and the place to the sixth, so the lines do not follow the order of the
    // partner's fields.
    const pos::dijalozi::KupacR1R2 d = pos::dijalozi::PodesiOpiseZaNaDokument("{P}", p);
    EXPECT_EQ((QStringList{d.PoslovniPartnerID, d.Opis1, d.Opis2, d.Opis3, d.Opis4, d.Opis5, d.Opis6}),
              (QStringList{"{P}", "Kava d.o.o.", "Ugostiteljstvo", "Vlaška 5", "12345678903", "Narudžba 7/26",
                           "Zagreb"}));
    // On credit the place comes before the address, with a comma only when both exist: "Zagreb,
    // Vlaška 5", but just "Ilica 1". The partner's second name, tax number and receipt text are
    // not used; the third to fifth lines come from the cost centre, and "OIB: " appears only when
    // it has a number.
    const struct {
        const char* slucaj;
        pos::dijalozi::OpisPartnera partner;
        pos::dijalozi::OpisMjestaTroska mjesto;
        QStringList ocekivano; // Opis1 to Opis6
    } slucajevi[] = {
        {"place and address on one line, the cost centre's OIB marked",
         p,
         {"Skladište Sesvete", "Ulica 2", "Sesvete", "69423018571"},
         {"Kava d.o.o.", "Zagreb, Vlaška 5", "Skladište Sesvete", "Sesvete, Ulica 2", "OIB: 69423018571",
          "stari opis 6"}},
        {"a partner without place and address, a cost centre without anything but its name",
         {"Obrt Lovro", "", "", "", "", ""},
         {"Kuhinja", "", "", ""},
         {"Obrt Lovro", "", "Kuhinja", "", "", "stari opis 6"}},
        {"an address without a place",
         {"Obrt Lovro", "", "Ilica 1", "", "", ""},
         {},
         {"Obrt Lovro", "Ilica 1", "", "", "", "stari opis 6"}},
    };
    for (const auto& s : slucajevi) {
        // The last argument is the sixth line as it stands, and it is handed back unchanged in
        // each case.
        const pos::dijalozi::KupacR1R2 k =
            pos::dijalozi::PodesiOpiseZaKredit("{P}", s.partner, s.mjesto, "stari opis 6");
        EXPECT_EQ((QStringList{k.Opis1, k.Opis2, k.Opis3, k.Opis4, k.Opis5, k.Opis6}), s.ocekivano)
            << s.slucaj;
    }
}

TEST_F(KupacR1R2, ChoosingAPartnerFillsTheDescriptionByThePayment) {
    const QString partner =
        id(c, "INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, Mjesto, PorezniBroj, "
              "OpisNaPOSRacunu) VALUES ('Zrno j.d.o.o.', 'Pržionica', 'Vlaška 5', "
              "'Zagreb', '12345678903', 'Narudžba 7/26')");
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, c, b.t.Zaglavlja, 4);
    d.lePoslovniPartner->DataSet()->FieldByName("PoslovniPartnerID").SetValue(partner.mid(1, 36));
    // Stands in for the cashier leaving the field; this signal makes the dialog fill the
    // description lines.
    emit d.lePoslovniPartner->editingFinished();
    // Lists the sixth line, the place, right after the address. The header carries no credit yet,
    // so these are the lines for payment on a document.
    EXPECT_EQ(
        (QStringList{d.edtOpis1->text(), d.edtOpis2->text(), d.edtOpis3->text(), d.edtOpis6->text(),
                     d.edtOpis4->text(), d.edtOpis5->text()}),
        (QStringList{"Zrno j.d.o.o.", "Pržionica", "Vlaška 5", "Zagreb", "12345678903", "Narudžba 7/26"}));
    d.btnPotvrdiClick();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_EQ(stupac("Opis1"), "Zrno j.d.o.o.");
    EXPECT_EQ(stupac("Opis4"), "12345678903");
    EXPECT_EQ(stupac("Opis6"), "Zagreb");

    // On credit with a cost centre: the credit lines, the sixth line kept.
    const QString mjesto =
        id(testsupport::vlasnikVeze(c),
           "INSERT INTO MjestaTroska (Naziv, KupacID) VALUES ('Kuhinja', " + g(partner) + ")");
    // `OpisiZaPartnera` gets only the position and the partner, so credit and cost centre have to
    // be in the header before the call.
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Kredit = 10, MjestoTroskaID = " + g(mjesto) +
              " WHERE Pozicija = 4");
    // The cost centre has only a name, which leaves the fourth and fifth lines empty. "Zagreb" in
    // the sixth was stored by the confirmation above.
    const pos::dijalozi::KupacR1R2 k = pos::dijalozi::OpisiZaPartnera(c, b.t.Zaglavlja, 4, partner);
    EXPECT_EQ((QStringList{k.Opis1, k.Opis2, k.Opis3, k.Opis4, k.Opis5, k.Opis6}),
              (QStringList{"Zrno j.d.o.o.", "Zagreb, Vlaška 5", "Kuhinja", "", "", "Zagreb"}));
    // No partner: no lines.
    const pos::dijalozi::KupacR1R2 bez = pos::dijalozi::OpisiZaPartnera(c, b.t.Zaglavlja, 4, QString());
    EXPECT_TRUE(
        (QStringList{bez.Opis1, bez.Opis2, bez.Opis3, bez.Opis4, bez.Opis5, bez.Opis6}).join("").isEmpty());
    // Deleted through the connection that inserted it, and before the partner its `KupacID` names.
    // The EXPECT checks above do not end the test, so this cleanup runs even when one fails.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM MjestaTroska WHERE ID = " + g(mjesto));
    c.Execute("DELETE FROM PoslovniPartneri WHERE ID = " + g(partner));
}

TEST_F(KupacR1R2, StoredReceiptOpensWithTheFocusInTheDescription) {
    pos::dijalozi::TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 d(nullptr, c, b.t.Zaglavlja, 4);
    // Called before `show`, so the fields are already restricted when the focus is placed.
    d.SamoOpis();
    d.show();
    // Lets Qt deliver the pending show and focus events before the state is checked.
    QApplication::processEvents();
    EXPECT_FALSE(d.edtOpis1->isEnabled());
    EXPECT_TRUE(d.edtOpis5->isEnabled());
    // Asks the dialog for its own focus widget, which is known even when the window is not the
    // active one on the test machine.
    EXPECT_EQ(d.focusWidget(), d.edtOpis5);
    d.reject();
}

} // namespace
