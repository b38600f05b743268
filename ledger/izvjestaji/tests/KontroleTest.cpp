// The pairing and VAT controls on the fixture of FiksturaPocetnogPlana.h (the shipped chart, kinds
// and VAT accounts): the fixture's vouchers all balance; an unbalanced voucher is listed with its
// first description; the VAT posted on the VAT accounts against the VAT books (to the cent), each
// way round. The vouchers a test adds beside the fixture's are written by its own statements: the
// journal window keeps every amount to the cent, and these hold the parts of a cent and the
// unbalanced vouchers an import or another workstation may leave, which the controls exist to find.
#include "ledger/izvjestaji/Kontrole.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvjestaji/tests/FiksturaPocetnogPlana.h"

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

class KontroleTest : public FiksturaPlana {
protected:
    QString dok(const QString& id) {
        return skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(id));
    }
};

TEST_F(KontroleTest, ThePairingControlListsOnlyTheUnbalancedVoucher) {
    KontrolaUparenosti k;
    EXPECT_EQ(redovi(stranica(k, filteri())), QStringList{""});
    const QString z = zaglavljeIzvana(tem, 7, "2026-08-08");
    stavkaIzvana(z, 1, k1000, {}, {}, "", "100", "0");
    stavkaIzvana(z, 2, k4191, {}, uprava, "Krivo", "0", "90");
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

// Both controls run from their forms as the bookkeeper runs them, over July 2026.
class KontroleFormeTest : public KontroleTest {
protected:
    framework::FormRegistry registar;
    QString k2400, drugaRO;

    void SetUp() override {
        KontroleTest::SetUp();
        registriraj(registar);
        k2400 = kontoID("2400");
        ASSERT_FALSE(k2400.isEmpty()) << "the shipped chart's output VAT account";
        drugaRO = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" +
                     sql("Druga d.o.o. " + QString::number(QDateTime::currentMSecsSinceEpoch())) + ")");
    }
    QStringList pokreni(const char* klasa) {
        std::unique_ptr<TfrmFinancijskoIspis> f(
            dynamic_cast<TfrmFinancijskoIspis*>(registar.create(QString::fromLatin1(klasa), nullptr, {})));
        EXPECT_TRUE(f) << klasa;
        if (!f)
            return {};
        f->FormShow();
        f->dtpOdDatuma->SetDate(QDateTime(QDate(2026, 7, 1), QTime()));
        f->dtpDoDatuma->SetDate(QDateTime(QDate(2026, 7, 31), QTime()));
        f->btnPrikaziClick();
        return redovi(procitaj());
    }
    // A voucher of the entity (or of another) with its items "konto:dugovni:potrazni"; the
    // items' IDs in order.
    QStringList temeljnicaSa(const QString& dokument, int broj, const QString& datum,
                             const QStringList& stavke, const QString& radnaOrganizacija = {}) {
        const QString z = zaglavljeIzvana(dokument, broj, datum, radnaOrganizacija);
        QStringList ids;
        int rb = 0;
        for (const QString& s : stavke) {
            const QStringList d = s.split(':');
            ids << stavkaIzvana(z, ++rb, d[0], {}, {}, d.value(3), d[1], d[2]);
        }
        return ids;
    }
    void ura(const QString& stavkaID, const QString& stupciIIznosi) {
        conn.Execute("INSERT INTO FinancijskoURA (StavkaID, " + stupciIIznosi.section('|', 0, 0) +
                     ") VALUES (" + sql(stavkaID) + ", " + stupciIIznosi.section('|', 1) + ")");
    }
    void ira(const QString& stavkaID, const QString& stupciIIznosi) {
        conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, " + stupciIIznosi.section('|', 0, 0) +
                     ") VALUES (" + sql(stavkaID) + ", " + stupciIIznosi.section('|', 1) + ")");
    }
};

// Hand-worked: "Knjiženo" is debit plus credit on the accounts described "PDV" (1400 input,
// 2400 output), "Porez iz knjige" the deductible input VAT of the URA rows plus the VAT of the
// IRA rows of the voucher's items; a voucher is listed when the two differ after rounding to
// the cent. Ordered by document kind ("Bankovni izvod" before "Temeljnica"), then number.
//
//  voucher  date         posted on VAT accounts     books                          listed
//  TEM 10   01.07.       1400 D  20,00              URA 12,50 (25%) + 7,50 (13%)   no
//  TEM 11   02.07.       1400 D  25,01              URA 25,00                      25,01 | 25,00
//  TEM 12   03.07.       2400 C  25,00              IRA 25,00                      no
//  TEM 13   04.07.       2400 C  26,00              IRA 20,00 + 5,99               26,00 | 25,99
//  TEM 14   05.07.       1400 D  25 + 2400 C  25    URA 25 + IRA 25 (reverse)      no
//  TEM 15   06.07.       1400 D  25 + 2400 C  25    URA 25 only                    50,00 | 25,00
//  TEM 16   07.07.       1400 D  -20,00 (storno)    URA -20,00                     no
//  TEM 17   08.07.       1400 D  -20,00 (storno)    URA 20,00                      -20,00 | 20,00
//  TEM 18   09.07.       1400 D  10,004             URA 10,001                     no (both 10,00)
//  TEM 19   10.07.       1400 D  10,005             URA 10,004                     10,01 | 10,00
//  TEM 20   11.07.       1400 D  25 and C 25        URA 25,00                      50,00 | 25,00
//  TEM 21   12.07.       none                       none                           no
//  TEM 22   13.07.       none                       URA 25,00                      0,00 | 25,00
//  TEM 23   14.07.       1400 D  10 + D 20          URA 10 and 20 on two items     no
//  TEM 24   31.07. 18:30 1400 D  1,00               none                           1,00 | 0,00
//  BI 5     20.07.       2400 C  7,00               IRA 7,70                       7,00 | 7,70
//  TEM 30   30.06.       1400 D  1,00               none                           no (before)
//  TEM 32   01.08.       1400 D  1,00               none                           no (after)
//  TEM 33   15.07.       1400 D  1,00 (other entity) none                          no
TEST_F(KontroleFormeTest, TheVatControlFindsEveryVoucherWhoseVatDiffersFromTheBooksToTheCent) {
    const QString p25 = "Pretporez25MSO|", p13 = "Pretporez13MSO|";
    QStringList s = temeljnicaSa(tem, 10, "2026-07-01", {k4191 + ":80:0", k1400 + ":20:0", k2200 + ":0:100"});
    ura(s[2], "Pretporez25MSO, Pretporez13MSO|12.50, 7.50");
    s = temeljnicaSa(tem, 11, "2026-07-02", {k4191 + ":100:0", k1400 + ":25.01:0", k2200 + ":0:125.01"});
    ura(s[2], p25 + "25.00");
    s = temeljnicaSa(tem, 12, "2026-07-03", {k1200 + ":125:0", k7511 + ":0:100", k2400 + ":0:25"});
    ira(s[0], "Porez25|25");
    s = temeljnicaSa(tem, 13, "2026-07-04", {k1200 + ":130:0", k7511 + ":0:104", k2400 + ":0:26"});
    ira(s[0], "Porez25, Porez13|20, 5.99");
    s = temeljnicaSa(tem, 14, "2026-07-05",
                     {k4191 + ":100:0", k1400 + ":25:0", k2400 + ":0:25", k2200 + ":0:100"});
    ura(s[3], p25 + "25");
    ira(s[3], "Porez25|25");
    s = temeljnicaSa(tem, 15, "2026-07-06",
                     {k4191 + ":100:0", k1400 + ":25:0", k2400 + ":0:25", k2200 + ":0:100"});
    ura(s[3], p25 + "25");
    s = temeljnicaSa(tem, 16, "2026-07-07", {k4191 + ":-80:0", k1400 + ":-20:0", k2200 + ":0:-100"});
    ura(s[2], p25 + "-20");
    s = temeljnicaSa(tem, 17, "2026-07-08", {k4191 + ":-80:0", k1400 + ":-20:0", k2200 + ":0:-100"});
    ura(s[2], p25 + "20");
    s = temeljnicaSa(tem, 18, "2026-07-09", {k4191 + ":40:0", k1400 + ":10.004:0", k2200 + ":0:50.004"});
    ura(s[2], p25 + "10.001");
    s = temeljnicaSa(tem, 19, "2026-07-10", {k4191 + ":40:0", k1400 + ":10.005:0", k2200 + ":0:50.005"});
    ura(s[2], p25 + "10.004");
    s = temeljnicaSa(tem, 20, "2026-07-11",
                     {k4191 + ":100:0", k1400 + ":25:0", k1400 + ":0:25", k2200 + ":0:100"});
    ura(s[3], p25 + "25");
    temeljnicaSa(tem, 21, "2026-07-12", {k4191 + ":100:0", k1000 + ":0:100"});
    s = temeljnicaSa(tem, 22, "2026-07-13", {k4191 + ":125:0", k2200 + ":0:125"});
    ura(s[1], p25 + "25");
    s = temeljnicaSa(tem, 23, "2026-07-14",
                     {k4191 + ":120:0", k1400 + ":10:0", k1400 + ":20:0", k2200 + ":0:60", k2200 + ":0:90"});
    ura(s[3], p13 + "10");
    ura(s[4], p25 + "20");
    temeljnicaSa(tem, 24, "2026-07-31 18:30", {k4191 + ":0:1", k1400 + ":1:0"});
    s = temeljnicaSa(bi, 5, "2026-07-20", {k1000 + ":77:0", k7511 + ":0:70", k2400 + ":0:7"});
    ira(s[0], "Porez25|7.70");
    temeljnicaSa(tem, 30, "2026-06-30 23:59", {k4191 + ":0:1", k1400 + ":1:0"});
    temeljnicaSa(tem, 32, "2026-08-01", {k4191 + ":0:1", k1400 + ":1:0"});
    temeljnicaSa(tem, 33, "2026-07-15", {k4191 + ":0:1", k1400 + ":1:0"}, drugaRO);

    const QString t = dok(tem), i = dok(bi);
    EXPECT_EQ(pokreni("TfrmFinancijskoIspisKontrolaPDVa"),
              (QStringList{"20.07.2026.|" + i + "|5|7,00|7,70", "02.07.2026.|" + t + "|11|25,01|25,00",
                           "04.07.2026.|" + t + "|13|26,00|25,99", "06.07.2026.|" + t + "|15|50,00|25,00",
                           "08.07.2026.|" + t + "|17|-20,00|20,00", "10.07.2026.|" + t + "|19|10,01|10,00",
                           "11.07.2026.|" + t + "|20|50,00|25,00", "13.07.2026.|" + t + "|22|0,00|25,00",
                           "31.07.2026.|" + t + "|24|1,00|0,00", ""}));
}

// Each of the six deductible input-VAT columns of a URA row and each of the six VAT columns of an
// IRA row counts: one voucher per column posts 1,00 on the VAT account and holds 1,00 in that
// column only, and none is listed; non-deductible input VAT (posted as a cost) does not count,
// so a voucher with 1,00 of it and no VAT posting is not listed either, while the same voucher
// with the 1,00 in a deductible column is.
TEST_F(KontroleFormeTest, TheVatControlCountsEachVatColumnOfBothBooks) {
    const QStringList uraStupci{"Pretporez5MSO",  "Pretporez10MSO", "Pretporez13MSO",
                                "Pretporez22MSO", "Pretporez23MSO", "Pretporez25MSO"};
    const QStringList iraStupci{"Porez5", "Porez10", "Porez13", "Porez22", "Porez23", "Porez25"};
    int broj = 50;
    for (const QString& c : uraStupci) {
        const QStringList s = temeljnicaSa(tem, ++broj, "2026-07-15", {k1400 + ":1:0", k2200 + ":0:1"});
        ura(s[1], c + "|1");
    }
    for (const QString& c : iraStupci) {
        const QStringList s = temeljnicaSa(tem, ++broj, "2026-07-16", {k1200 + ":1:0", k2400 + ":0:1"});
        ira(s[0], c + "|1");
    }
    QStringList s = temeljnicaSa(tem, 70, "2026-07-17", {k4191 + ":1:0", k2200 + ":0:1"});
    ura(s[1], "Pretporez25NMSO|1");
    s = temeljnicaSa(tem, 71, "2026-07-18", {k4191 + ":1:0", k2200 + ":0:1"});
    ura(s[1], "Pretporez25NMSO, Pretporez5MSO|1, 1");
    EXPECT_EQ(pokreni("TfrmFinancijskoIspisKontrolaPDVa"),
              (QStringList{"18.07.2026.|" + dok(tem) + "|71|0,00|1,00", ""}));
}

// Hand-worked: a voucher is listed when the sum of its debits differs from the sum of its
// credits at all; ordered by date, then number; "Opis" the first description that is not
// empty.
//
//  voucher  date    items (debit / credit, description)                      listed
//  TEM 40   02.07.  100 / -, "A"; - / 100, "B"; -30 / -, ""; - / -30, ""    no (storno balances)
//  TEM 42   03.07.  100,00 / -, ""; - / 99,99, "Drugi"                       Drugi | 100,00 | 99,99
//  TEM 41   03.07.  -50 / -, ""; - / 50, ""                                   (none) | -50,00 | 50,00
//  TEM 43   04.07.  0,0001 / -                                                0,00 | 0,00
//  TEM 44   30.06.  10 / -                                                    no (before)
//  TEM 45   01.08.  10 / -                                                    no (after)
//  TEM 46   10.07.  10 / - (other entity)                                     no
TEST_F(KontroleFormeTest, ThePairingControlFindsEveryUnbalancedVoucherOfThePeriodAndEntity) {
    temeljnicaSa(tem, 40, "2026-07-02",
                 {k1000 + ":100:0:A", k1200 + ":0:100:B", k1000 + ":-30:0", k1200 + ":0:-30"});
    temeljnicaSa(tem, 42, "2026-07-03", {k1000 + ":100:0", k1200 + ":0:99.99:Drugi"});
    temeljnicaSa(tem, 41, "2026-07-03", {k1000 + ":-50:0", k1200 + ":0:50"});
    temeljnicaSa(tem, 43, "2026-07-04", {k1000 + ":0.0001:0"});
    temeljnicaSa(tem, 44, "2026-06-30 23:59", {k1000 + ":10:0"});
    temeljnicaSa(tem, 45, "2026-08-01", {k1000 + ":10:0"});
    temeljnicaSa(tem, 46, "2026-07-10", {k1000 + ":10:0"}, drugaRO);
    const QString t = dok(tem);
    EXPECT_EQ(pokreni("TfrmFinancijskoIspisKontrolaUparenosti"),
              (QStringList{"", "03.07.2026.|" + t + "|41||-50,00|50,00", "",
                           "03.07.2026.|" + t + "|42|Drugi|100,00|99,99", "",
                           "04.07.2026.|" + t + "|43||0,00|0,00", ""}));
}

} // namespace
