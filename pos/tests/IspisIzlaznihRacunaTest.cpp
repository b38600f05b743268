// The print of issued till receipts from the main window: which receipts a number range or a
// date range chooses (never one without a protective code), the default range of the dialog
// (the last receipt of its till and kind this year), and the receipts printed one after another
// as HTML pages.
#include "pos/sale/IspisIzlaznihRacuna.h"
#include "pos/sale/TfrmPOSIspisIzlaznihRacuna.h"

#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

struct IssuedReceiptsPrint : ::testing::Test {
    QTemporaryDir mapa;
    QString ro, pj, blagajna, dokument;
    const int godina = QDate::currentDate().year();

    IssuedReceiptsPrint() {
        testsupport::postaviNeutralneKuke();
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (Oznaka, Naziv, RadnaOrganizacijaID, FiskalnaOznakaPJ) "
            "VALUES ('PJ1', 'Centar', " +
            lit(ro) + ", 'PP1')");
        const QString klasa =
            novi("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        dokument = novi("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi " +
                        QUuid::createUuid().toString(QUuid::WithoutBraces) + "', " + lit(klasa) + ")");
        blagajna = novi(
            "INSERT INTO POSBlagajnaBlagajne (Oznaka, Naziv, PoslovnaJedinicaID, FiskalnaOznakaBlagajne, "
            "DefDokumentFakturiranjaID) VALUES (1, 'Blagajna 1', " +
            lit(pj) + ", '1', " + lit(dokument) + ")");
        // Last year's 7 and 8; this year's 1 to 4, number 3 without a protective code.
        racun(7, QDate(godina - 1, 12, 30), "zki");
        racun(8, QDate(godina - 1, 12, 31), "zki");
        racun(1, QDate(godina, 1, 2), "zki");
        racun(2, QDate(godina, 1, 2), "zki");
        racun(3, QDate(godina, 1, 3), "NEDODIJELJEN ");
        racun(4, QDate(godina, 1, 4), "zki");
    }
    void racun(int broj, const QDate& datum, const char* zki) {
        novi(QString("INSERT INTO POSBlagajnaZaglavlja (Broj, Datum, FisDatumVrijemeIzdavanja, "
                     "RadnaOrganizacijaID, "
                     "PoslovnaJedinicaID, DokumentFakturiranjaID, PosBlagajnaBlagajnaID, "
                     "FisZastitniKodIzdavatelja) VALUES (%1, '%2', '%2 08:00:00', %3, %4, %5, %6, '%7')")
                 .arg(broj)
                 .arg(datum.toString(Qt::ISODate))
                 .arg(lit(ro), lit(pj), lit(dokument), lit(blagajna), QString::fromLatin1(zki)));
    }
    pos::UvjetiIspisaIzlaznih uvjeti(bool zaBroj, int od, int doBroja, QDate odDatuma, QDate doDatuma) {
        return {ro, pj, blagajna, dokument, zaBroj, od, doBroja, odDatuma, doDatuma};
    }
    std::vector<int> brojevi(const pos::UvjetiIspisaIzlaznih& u) {
        std::vector<int> r;
        for (const pos::RacunZaIspis& x : pos::OdaberiRacuneZaIspis(db(), u))
            r.push_back(x.broj);
        return r;
    }
};

TEST_F(IssuedReceiptsPrint, ChosenReceipts) {
    const QDate ovaGodina(godina, 6, 1), prosla(godina - 1, 6, 1);
    struct Slucaj {
        const char* opis;
        pos::UvjetiIspisaIzlaznih u;
        std::vector<int> ocekivano;
    };
    const Slucaj slucajevi[] = {
        {"numbers of this year", uvjeti(true, 1, 8, ovaGodina, ovaGodina), {1, 2, 4}},
        {"numbers of last year", uvjeti(true, 1, 8, prosla, prosla), {7, 8}},
        {"one number", uvjeti(true, 2, 2, ovaGodina, ovaGodina), {2}},
        {"no protective code", uvjeti(true, 3, 3, ovaGodina, ovaGodina), {}},
        {"dates over the new year",
         uvjeti(false, 0, 0, QDate(godina - 1, 12, 31), QDate(godina, 1, 3)),
         {8, 1, 2}},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(brojevi(s.u), s.ocekivano) << s.opis;
    EXPECT_EQ(pos::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina), 4);
    EXPECT_EQ(pos::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina - 1), 8);
    EXPECT_EQ(pos::ZadnjiBrojRacuna(db(), uvjeti(true, 0, 0, {}, {}), godina - 2), 0);
}

TEST_F(IssuedReceiptsPrint, DialogStartsAtTheLastReceiptAndChecksItsInput) {
    testsupport::ScriptedDialogs seam;
    pos::TfrmPOSIspisIzlaznihRacuna dlg(nullptr, db(), "POS blagajna", 0, ro, blagajna, -1);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("POS blagajna - Ispis izlaznih računa"));
    EXPECT_TRUE(dlg.rbZaBroj->isChecked());
    EXPECT_EQ(dlg.leOdBroja->text(), "4");
    EXPECT_EQ(dlg.leDoBroja->text(), "4");
    dlg.leOdBroja->setText("0");
    EXPECT_FALSE(dlg.provjeri());
    EXPECT_EQ(seam.lastText(), "Neispravno upisan broj.");
    // A receipt number given at creation fills both numbers.
    pos::TfrmPOSIspisIzlaznihRacuna zadani(nullptr, db(), "POS blagajna", 2, ro, blagajna, -1);
    EXPECT_EQ(zadani.leOdBroja->text(), "2");
    EXPECT_EQ(zadani.leDoBroja->text(), "2");
}

TEST_F(IssuedReceiptsPrint, RangePrintsEachReceiptAsAPage) {
    const pos::UvjetiIspisaIzlaznih u = uvjeti(true, 1, 4, QDate(godina, 6, 1), QDate(godina, 6, 1));
    const std::vector<pos::RacunZaIspis> racuni = pos::OdaberiRacuneZaIspis(db(), u);
    framework::RepBegin(0, false);
    pos::IspisiOdabraneRacune(db(), u, racuni, true,
                              db().ExecuteScalar("SELECT Naziv FROM FakturiranjeDokumenti "
                                                 "WHERE ID = " +
                                                 lit(dokument))
                                  .toString(),
                              false);
    framework::RepClose(nullptr, false);
    framework::reportEnvironment().ispisNaPosKaoHTML = false;
    QFile f(framework::reportEnvironment().reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_TRUE(html.contains("RN br.: 1-PP1-1"));
    EXPECT_TRUE(html.contains("RN br.: 2-PP1-1"));
    EXPECT_TRUE(html.contains("RN br.: 4-PP1-1"));
    EXPECT_FALSE(html.contains("RN br.: 3-PP1-1"));
    EXPECT_EQ(html.count("page-break-after: always"), 2);
}

} // namespace
