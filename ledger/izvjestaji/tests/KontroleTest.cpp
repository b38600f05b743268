// The pairing and VAT controls on the fixture of FiksturaIzvjestaja.h: the fixture's vouchers
// all balance; an unbalanced voucher is listed with its first description; the VAT posted on
// the VAT account against the VAT books (to the cent), each way round.
#include "ledger/izvjestaji/Kontrole.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class KontroleTest : public Fikstura {
protected:
    QString dok(const QString& id) {
        return skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(id));
    }
};

TEST_F(KontroleTest, ThePairingControlListsOnlyTheUnbalancedVoucher) {
    KontrolaUparenosti k;
    EXPECT_EQ(redovi(stranica(k, filteri())), QStringList{""});
    const QString z = temeljnica(tem, 7, "2026-08-08");
    stavka(z, 1, k91000, {}, {}, "", "100", "0");
    stavka(z, 2, k94000, {}, uprava, "Krivo", "0", "90");
    EXPECT_EQ(redovi(stranica(k, filteri())),
              (QStringList{"", "08.08.2026.|" + dok(tem) + "|7|Krivo|100,00|90,00", ""}));
}

TEST_F(KontroleTest, TheVatControlComparesTheVatAccountWithTheBooksToTheCent) {
    KontrolaPDVa k;
    // The page's title without the caption's hyphen, the entity's header with it.
    const QString html = stranica(k, filteri());
    EXPECT_TRUE(html.contains(
        QRegularExpression("<title>\\r?\\nFinancijsko knjigovodstvo - Kontrola PDVa\\r?\\n</title>")))
        << html.left(600).toStdString();
    EXPECT_TRUE(html.contains("<h1>Financijsko knjigovodstvo: Kontrola PDV-a</h1>"));
    // TEM 2 posts 100,00 on the VAT account, its received-invoice row holds no VAT yet.
    EXPECT_EQ(redovi(stranica(k, filteri())),
              (QStringList{"05.03.2026.|" + dok(tem) + "|2|100,00|0,00", ""}));
    conn.Execute("UPDATE FinancijskoURA SET Pretporez25MSO = 100.004 WHERE StavkaID = " + sql(racunBeta));
    EXPECT_EQ(redovi(stranica(k, filteri())), QStringList{""});
    // A book's VAT without a posting on the VAT account.
    conn.Execute("UPDATE FinancijskoIRA SET Porez25 = 25 WHERE StavkaID = " + sql(racun1));
    EXPECT_EQ(redovi(stranica(k, filteri())), (QStringList{"15.01.2026.|" + dok(tem) + "|1|0,00|25,00", ""}));
}

} // namespace
