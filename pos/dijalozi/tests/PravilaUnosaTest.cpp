// The single-value entry of a receipt item: what each column refuses, the storno that needs
// another user's approval, and the dialog putting the opening text back after a refusal.
#include "pos/dijalozi/PravilaUnosa.h"

#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"

#include "testsupport/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One row of the table. The message is compared for accepted rows too, so those must carry an
// empty string, while vrijednost is read only when prihvacen is true; the 0 in a refused row is a
// filler.
struct SlucajUnosa {
    const char* polje;
    bool decimale;
    const char* tekst;
    bool prihvacen;
    double vrijednost;
    const char* poruka;
};

class UnosVrijednosti : public ::testing::TestWithParam<SlucajUnosa> {};

// Each row gets a fresh entry with just the column and the decimals flag set. The approval
// callbacks stay unassigned, so a row with a negative quantity belongs in the storno test below,
// which supplies them.
TEST_P(UnosVrijednosti, AcceptsOrRefusesWithItsMessage) {
    const SlucajUnosa& s = GetParam();
    pos::dijalozi::UnosVrijednostiStavke u;
    u.polje = s.polje;
    u.robaUnosUDecimalama = s.decimale;
    const pos::dijalozi::IshodUnosa r = pos::dijalozi::ProvjeriUnosVrijednosti(u, s.tekst);
    EXPECT_EQ(r.prihvacen, s.prihvacen) << s.tekst;
    // The messages hold Croatian letters, so the bytes are read as UTF-8 before comparing.
    EXPECT_EQ(r.poruka, QString::fromUtf8(s.poruka)) << s.tekst;
    if (s.prihvacen) {
        EXPECT_DOUBLE_EQ(r.vrijednost, s.vrijednost);
    }
}

// The decimals flag binds the quantity alone: "1,5" is refused as a quantity with the flag off,
// yet "0,5" passes as a price with the same flag.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, UnosVrijednosti,
    ::testing::Values(SlucajUnosa{"IzlaznaKolicina", false, "1,5", false, 0,
                                  "Za ovu robu nije omogućen unos količine u decimalama."},
                      SlucajUnosa{"IzlaznaKolicina", false, "2", true, 2, ""},
                      SlucajUnosa{"IzlaznaKolicina", true, "1,5", true, 1.5, ""},
                      // Thousands points are dropped before reading.
                      SlucajUnosa{"IzlaznaKolicina", true, "1.234,5", true, 1234.5, ""},
                      SlucajUnosa{"IzlaznaKolicina", false, "dva", false, 0, "'dva' nije ispravan broj."},
                      // A price of 0 is refused without a word; other columns take it.
                      SlucajUnosa{"IzlaznaCijena", false, "0", false, 0, ""},
                      SlucajUnosa{"IzlaznaCijena", false, "0,5", true, 0.5, ""},
                      SlucajUnosa{"IzlazniIznos", false, "0", true, 0, ""}));

// The cashier's own right is asked first, and when it is missing another user is asked to
// authorise. The same entry object is checked three times, with the answers changed in between.
TEST(UnosVrijednostiStorno, NegativeQuantityOfALimitedCashierNeedsAnotherUsersApproval) {
    QStringList pozvano;
    bool odobreno = false;
    pos::dijalozi::UnosVrijednostiStavke u;
    u.polje = "IzlaznaKolicina";
    u.neDozvoliUnosKolicineUMinusu = true;
    u.pravoModula = [&](const QString& modul, const QString& pravo) {
        pozvano << modul + "/" + pravo;
        return false;
    };
    // odobreno is captured by reference, so setting it to true later changes the answer without
    // assigning the callback again.
    u.autoriziraj = [&](const QString& f, const QString& fm, const QString& naslov, const QString& opis) {
        pozvano << f + "|" + fm + "|" + naslov + "|" + opis;
        return odobreno;
    };
    pos::dijalozi::IshodUnosa r = pos::dijalozi::ProvjeriUnosVrijednosti(u, "-1");
    EXPECT_FALSE(r.prihvacen);
    EXPECT_EQ(r.poruka, "Nemate prava za unos količine u minusu (storniranje).");
    // Comparing the whole list pins the order and the number of calls as well as their texts,
    // including the leading space of the filter.
    EXPECT_EQ(pozvano, (QStringList{"POS blagajna/Dodavanje",
                                    " POSNeDozvoliUnosKolicine = 0 | Modul='POS blagajna' AND "
                                    "Dodavanje=1|Autorizacija korisnika|Pravo dodavanja - POS blagajne"}));
    odobreno = true;
    r = pos::dijalozi::ProvjeriUnosVrijednosti(u, "-1");
    EXPECT_TRUE(r.prihvacen);
    EXPECT_DOUBLE_EQ(r.vrijednost, -1);
    // A cashier without the limit is never asked.
    pozvano.clear();
    // pozvano was emptied just above, so an entry in it now could only come from this last check.
    u.neDozvoliUnosKolicineUMinusu = false;
    EXPECT_TRUE(pos::dijalozi::ProvjeriUnosVrijednosti(u, "-3").prihvacen);
    EXPECT_TRUE(pozvano.isEmpty());
}

TEST(UnosVrijednostiDijalog, RefusedValueBringsBackTheOpeningTextAndKeepsTheDialogOpen) {
    testsupport::ScriptedDialogs dijalozi;
    pos::dijalozi::TfrmPOSKnjizenjeUnos d;
    d.Postavi("Količina:", "IzlaznaKolicina", "2");
    d.FRobaUnosUDecimalama = false;
    d.dbeUnos->setText("1,5");
    d.btnPotvrdi->click();
    EXPECT_EQ(dijalozi.lastText(), "Za ovu robu nije omogućen unos količine u decimalama.");
    EXPECT_EQ(d.dbeUnos->text(), "2");
    // The refusal must leave the result short of OK; the same dialog then takes "3" and closes
    // with it.
    EXPECT_NE(d.result(), framework::mrOk);
    d.dbeUnos->setText("3");
    d.btnPotvrdi->click();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_DOUBLE_EQ(d.vrijednost, 3);
}

} // namespace
