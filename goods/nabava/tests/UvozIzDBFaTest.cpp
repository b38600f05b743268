// The dBASE import through its window as a program user with the purchasing rights, on tables of
// the older goods program the test writes with shapelib in code page 852: master data and
// documents equal to the files' rows, a second run adds nothing, a broken file is refused whole;
// the catering edition's taxes, raw materials and bills of materials.
#include "goods/nabava/UvozIzDBFa.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TImportThread.h"
#include "goods/nabava/TablicaDBF.h"
#include "goods/nabava/TfrmNabavaIzvozUDBF.h"
#include "goods/nabava/TfrmNabavaUvozIzDBFa.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>
#include <iconv.h>
#include <shapefil.h>

namespace {

using goods::nabava::TfrmNabavaUvozIzDBFa;

QByteArray u852(const QString& s) {
    iconv_t cd = iconv_open("CP852", "UTF-8");
    QByteArray ul = s.toUtf8(), iz(ul.size() * 2 + 2, '\0');
    char* a = ul.data();
    char* b = iz.data();
    size_t na = static_cast<size_t>(ul.size()), nb = static_cast<size_t>(iz.size());
    iconv(cd, &a, &na, &b, &nb);
    iconv_close(cd);
    iz.truncate(iz.size() - static_cast<qsizetype>(nb));
    return iz;
}

class UvozIzDBFa : public SkladisniDokumentFixture {
protected:
    // The import writes the registers and the important master data (post codes, partners, rates,
    // kinds) as the storekeeper who runs it: he holds the rights of both.
    static void SetUpTestSuite() {
        SkladisniDokumentFixture::SetUpTestSuite();
        for (const char* pravo : {"MaticniPodaci", "VazniMaticniIFiskalniPodaci"})
            testsupport::dajOpcePravoKorisniku(korisnikSkladista(), QString::fromLatin1(pravo));
    }
    QTemporaryDir mapa;
    // A table: "NAME:C:width" or "NAME:N:width:decimals" or "NAME:L" or "NAME:D" (a date
    // 'yyyymmdd'); rows of texts.
    void pisi(const char* tablica, const QStringList& polja, const QList<QStringList>& redovi,
              const char* kod = "LDID/100") {
        DBFHandle h =
            DBFCreateEx(QFile::encodeName(mapa.filePath(QString(tablica) + ".DBF")).constData(), kod);
        ASSERT_TRUE(h);
        for (const QString& p : polja) {
            const QStringList d = p.split(':');
            const DBFFieldType v = d[1] == "N"   ? FTDouble
                                   : d[1] == "L" ? FTLogical
                                   : d[1] == "D" ? FTDate
                                                 : FTString;
            DBFAddField(h, d[0].toLatin1().constData(), v,
                        d[1] == "L"   ? 1
                        : d[1] == "D" ? 8
                                      : d[2].toInt(),
                        d.size() > 3 ? d[3].toInt() : 0);
        }
        for (int r = 0; r < redovi.size(); ++r)
            for (int i = 0; i < polja.size(); ++i) {
                if (polja[i].split(':')[1] == "L")
                    DBFWriteLogicalAttribute(h, r, i, redovi[r][i] == "T" ? 'T' : 'F');
                else if (polja[i].split(':')[1] == "D")
                    DBFWriteAttributeDirectly(h, r, i, redovi[r][i].toLatin1().data());
                else if (polja[i].split(':')[1] == "N")
                    DBFWriteDoubleAttribute(h, r, i, redovi[r][i].toDouble());
                else
                    DBFWriteStringAttribute(h, r, i, u852(redovi[r][i]).constData());
            }
        DBFClose(h);
    }
    // The retail edition's tables: two post offices, two partners, a store, a VAT rate, a
    // classifier, two goods, a receipt kind and one receipt with two items in March 2010.
    void maloprodajneTablice() {
        pisi("PTT", {"PTT_X:C:5", "NAZIV:C:30"}, {{"10000", "Zagreb"}, {"31000", "Osijek"}});
        pisi("KDS",
             {"KDS_X:C:6", "NAZ_1:C:40", "NAZ_2:C:40", "MAT_BROJ:C:13", "OIB:C:11", "TELEFON:C:20",
              "TELEFAX:C:20", "KONTAKT:C:30", "PTT_X:C:5", "ADRESA:C:40", "MJESTO:C:30"},
             {{"   7", QString::fromUtf8("Šećerana Županja d.d."), "", "0123456", "12345678903", "01/111-222",
               "", QString::fromUtf8("Ivić"), "10000", QString::fromUtf8("Ilica 1"), "Zagreb"},
              {"  12", QString::fromUtf8("Đurđa obrt"), QString::fromUtf8("vl. Đurđa Čačić"), "", "", "", "",
               "", "31000", "", "Osijek"}});
        pisi("SKL", {"SKL_X:C:2", "NAZIV:C:30", "OZNAKA:C:2", "NAZ:C:10"},
             {{" 5", QString::fromUtf8("PRODAVAONICA ČAKOVEC"), "MP", ""}});
        pisi("POR", {"POR_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"}, {{"13", "2", "PDV 13%", "13"}});
        pisi("KLS", {"KLS_X:C:6", "NAZIV:C:30", "MALOPROD:L"},
             {{"0101", QString::fromUtf8("Slatkiši"), "T"}});
        pisi("ROB",
             {"ROB_X:C:5", "NAZIV:C:40", "OZNAKA:C:20", "JM:C:5", "BAR_KOD:C:13", "KLS_X:C:6", "POR_X:C:2",
              "RAZBROJ:L", "LPROKUH:L", "TRO_X:C:2", "KOEF_JM:N:10:3", "JM_OSN:C:5", "LRAZBROJ:L",
              "AMBALAZA:L", "KDS_X:C:6"},
             {{"  501", QString::fromUtf8("Čokolada mliječna"), QString::fromUtf8("ČOK-100"), "kom",
               "3850000000017", "0101", "13", "F", "F", "", "0", "", "F", "F", ""},
              {"  502", QString::fromUtf8("Šećer kristal"), "", "kg", "", "0101", "13", "F", "F", "", "0.5",
               "kom", "T", "T", ""}});
        pisi("DOK", {"DOK_X:C:2", "NAZIV:C:30", "DOK_U:L", "DOK_I:L", "DOK_FU:L", "DOK_FI:L", "CAT:C:3"},
             {{"11", QString::fromUtf8("Primka robe"), "T", "F", "T", "F", ""}});
        const QStringList kljuc{"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"};
        pisi("TEZ", kljuc,
             {{" 5", "11", "  15", "2010", "03", "05"}, {" 5", "11", "  16", "2010", "04", "01"}});
        pisi("TES",
             kljuc + QStringList{"STAVKA:C:3", "ROB_X:C:5", "KOLICINA:N:10:3", "NAB_CIJENA:N:12:4",
                                 "CIJENA:N:12:2", "IZNOS:N:12:2", "POR_X:C:2", "CJE_AMB:N:8:2"},
             {{" 5", "11", "  15", "2010", "03", "05", "  1", "  501", "10", "4.2", "6.5", "65", "13", "0"},
              {" 5", "11", "  15", "2010", "03", "05", "  2", "  502", "2.5", "3", "0", "10", "13", "0"},
              {" 5", "11", "  16", "2010", "04", "01", "  1", "  501", "1", "1", "1", "1", "13", "0"}});
        pisi("VAL",
             {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "RNBR:C:20", "DOSTBR:C:20",
              "OPIS:C:40", "VALUTA:C:8", "URA_POR:N:12:2", "URA_IZN:N:12:2", "URA_OSN:N:12:2"},
             {{" 5", "11", "  15", "2010", "   7", "R-77/2010", "OT-5", QString::fromUtf8("Dostava šećera"),
               "20100404", "13", "113", "100"}});
    }
    // The catering edition's items and their calculation.
    const QStringList tesUgostitelji{"SKL_X:C:2",       "DOK_X:C:2",       "BRDOK:C:4",      "GGDOK:C:4",
                                     "MMDOK:C:2",       "DDDOK:C:2",       "STAVKA:C:3",     "ROB_X:C:5",
                                     "KOLICINA:N:10:3", "CIJENA:N:12:2",   "IZNOS:N:12:2",   "POR_X:C:2",
                                     "TRO_X:C:2",       "STOPA_OSN:N:6:2", "STOPA_TRO:N:6:2"};
    const QStringList kasUgostitelji{"SKL_X:C:2",     "DOK_X:C:2",     "BRDOK:C:4",      "GGDOK:C:4",
                                     "STAVKA:C:3",    "POPUST:N:12:2", "FAK_IZN:N:12:2", "TROSKOVI:N:12:2",
                                     "VP_CIJ:N:12:2", "MP_CIJ:N:12:2"};
    std::unique_ptr<TfrmNabavaUvozIzDBFa> otvori(const char* forma = "TfrmNabavaUvozIzDBFa") {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<TfrmNabavaUvozIzDBFa> d(qobject_cast<TfrmNabavaUvozIzDBFa*>(
            framework::FormRegistry::instance().create(forma, nullptr, framework::FormArgs{})));
        EXPECT_TRUE(d);
        d->FormShow();
        d->edtPutanja->setText(mapa.path() + "/");
        d->dtpOdDatuma->SetDate(QDate(2010, 3, 1));
        d->dtpDoDatuma->SetDate(QDate(2010, 3, 31));
        return d;
    }
    QString memo(TfrmNabavaUvozIzDBFa& d) {
        return d.StatusForm ? d.StatusForm->memoMain->toPlainText() : QString();
    }
    std::string redovi(const QString& sql) {
        QStringList r;
        ado::TADOQuery q(nullptr, "q");
        q.SetConnection(&db());
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i)
                c << q.Fields(i).AsString().replace(',', '.'); // numbers with the decimal point
            r << c.join("|");
        }
        return r.join("\n").toStdString();
    }
    std::string stanje() {
        return redovi(
            "SELECT (SELECT count(*) FROM Poste) || '/' || (SELECT count(*) FROM PoslovniPartneri) || '/' || "
            "(SELECT count(*) FROM FakturiranjeRoba) || '/' || (SELECT count(*) FROM FakturiranjeZaglavlja) "
            "|| '/' || (SELECT count(*) FROM FakturiranjeStavke) || '/' || (SELECT count(*) FROM "
            "FakturiranjeProdajniCjenikStavke)");
    }
};

TEST_F(UvozIzDBFa, MasterDataAndReceiptsEqualTheFilesAndASecondRunAddsNothing) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("CJE",
         {"SKL_X:C:2", "ROB_X:C:5", "DATUM:C:8", "BODOVA:N:12:2", "NAB_BOD:N:12:2", "NAB_CIJENA:N:12:2",
          "VNB_X:C:2"},
         {{" 5", "  501", "20090101", "6", "4", "4", "0"},
          {" 5", "  501", "20100101", "6.78", "4.2", "4.2", "0"}});
    auto d = otvori();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Uvoz iz DBF-a za robno knjigovodstvo"));
    EXPECT_TRUE(d->Podaci["FPoste"]->isChecked());
    EXPECT_FALSE(d->Podaci["FCjenik"]->isChecked());
    d->Podaci["FCjenik"]->setChecked(true);
    d->btnPokreni->click();
    EXPECT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(redovi("SELECT Broj, Naziv FROM Poste WHERE Broj IN ('10000', '31000') ORDER BY Broj"),
              "10000|Zagreb\n31000|Osijek");
    EXPECT_EQ(
        redovi(
            "SELECT p.Oznaka, p.Naziv1, COALESCE(p.Naziv2, ''), COALESCE(p.PorezniBroj, ''), "
            "COALESCE(p.KontaktOsoba, ''), o.Broj FROM PoslovniPartneri p JOIN Poste o ON o.ID = p.PostaID "
            "WHERE p.Oznaka IN ('7', '12') ORDER BY p.Oznaka"),
        "12|Đurđa obrt|vl. Đurđa Čačić|||31000\n"
        "7|Šećerana Županja d.d.||12345678903|Ivić|10000");
    EXPECT_EQ(redovi("SELECT Oznaka, Naziv, Prodaja::text, Nabava::text, Skladisno::text FROM "
                     "FakturiranjePoslovneJedinice WHERE "
                     "RadnaOrganizacijaID = " +
                     lit(ro) + " AND Oznaka = '5'"),
              "5|PRODAVAONICA ČAKOVEC|1|1|0");
    EXPECT_EQ(
        redovi(
            "SELECT r.Oznaka, r.Naziv, COALESCE(r.KataloskaOznaka, ''), COALESCE(r.BarCode, ''), j.Oznaka, "
            "k.Naziv, p.Oznaka FROM "
            "FakturiranjeRoba r JOIN FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID JOIN "
            "FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID JOIN PoreziNaDodanuVrijednostZaglavlja "
            "p ON p.ID = r.PorezNaDodanuVrijednostID WHERE r.Oznaka IN ('501', '502') ORDER BY r.Oznaka"),
        "501|Čokolada mliječna|ČOK-100|3850000000017|kom|Slatkiši|13\n"
        "502|Šećer kristal|||kg|Slatkiši|13");
    // 502: half a piece per kilogram, entered in decimals, with a return fee.
    EXPECT_EQ(
        redovi(
            "SELECT r.Oznaka, COALESCE(r.KoeficijentPoJediniciMjere::text, ''), COALESCE(m.Oznaka, ''), "
            "COALESCE(r.UnosUDecimalama, 0), COALESCE(r.AmbalazaIznosPovratneNaknade::text, '') FROM "
            "FakturiranjeRoba r LEFT JOIN FakturiranjeJediniceMjere m ON m.ID = r.MedjuodnosJedinicaMjereID "
            "WHERE r.Oznaka IN ('501', '502') ORDER BY r.Oznaka"),
        "501|0||0|\n502|0.5|kom|1|0.5000");
    EXPECT_EQ(
        redovi(
            "SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s JOIN PoreziNaDodanuVrijednostZaglavlja z "
            "ON z.ID = s.ZaglavljeID WHERE z.Oznaka = '13'"),
        "13");
    // Only the receipt of March; its supplier's invoice from VAL; the items as the files give them.
    EXPECT_EQ(
        redovi("SELECT z.Broj, to_char(z.Datum, 'YYYY-MM-DD'), d.Oznaka, z.PoslovniPartner, z.URBroj, "
               "z.UlazniDokumentBroj FROM "
               "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"),
        "15|2010-03-05|11|Šećerana Županja d.d.|R-77/2010|OT-5");
    EXPECT_EQ(redovi("SELECT s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina, s.UlaznaNabavnaCijena, "
                     "s.UlaznaNabavnaCijenaIznos, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, "
                     "s.PorezNaDodanuVrijednostPosto FROM FakturiranjeStavke s ORDER BY s.RedniBroj"),
              "1|Čokolada mliječna|10|4.2|42|6.5|65|13\n"
              "2|Šećer kristal|2.5|3|7.5|4|10|13");
    // The newest price of the store and goods, in a new valid list of the home currency.
    EXPECT_EQ(
        redovi("SELECT z.Naziv, s.RedniBroj, s.CijenaSPDV, s.NabavnaCijena, s.Cijena FROM "
               "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
               "s.ZaglavljeID"),
        "Cjenik iz DBF-a|1|6.78|4.2|6");
    const std::string prije = stanje();
    d->btnPokreni->click();
    EXPECT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(stanje(), prije);
}

// A price that returns to an earlier one is the price in force again: goods 501 at 10,00, then at
// 12,00, then at 10,00 again in CJE (its newest row each time) gives the lines 10,00, 12,00 and
// 10,00 (RedniBroj 1, 2, 3); a fourth run with 10,00 adds nothing. Worked by hand at 13 %: 10 / 1,13 =
// 8,85 and 12 / 1,13 = 10,62.
TEST_F(UvozIzDBFa, APriceThatReturnsToAnEarlierOneAddsALine) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const QStringList cje{"SKL_X:C:2",      "ROB_X:C:5",         "DATUM:C:8", "BODOVA:N:12:2",
                          "NAB_BOD:N:12:2", "NAB_CIJENA:N:12:2", "VNB_X:C:2"};
    auto d = otvori();
    d->Podaci["FCjenik"]->setChecked(true);
    for (const auto& [datum, cijena] :
         {std::pair{"20100101", "10"}, {"20100201", "12"}, {"20100301", "10"}, {"20100301", "10"}}) {
        pisi(
            "CJE", cje,
            {{" 5", "  501", "20090101", "9", "4", "4", "0"}, {" 5", "  501", datum, cijena, "4", "4", "0"}});
        d->btnPokreni->click();
        ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u")))
            << memo(*d).toStdString();
    }
    EXPECT_EQ(
        redovi("SELECT s.RedniBroj, s.CijenaSPDV, s.Cijena FROM FakturiranjeProdajniCjenikStavke s JOIN "
               "FakturiranjeRoba r ON r.ID = s.RobaID WHERE r.Oznaka = '501' ORDER BY s.RedniBroj"),
        "1|10|8.85\n2|12|10.62\n3|10|8.85");
}

// Each goods' lines are numbered on their own in the unit's list: 501 at 10,00 and 502 at 5,00 are
// both line 1; a second run where 501 is at 12,00 and 502 unchanged adds 501's line 2 (its newest 1
// plus 1), not the list's next number 3, and nothing for 502. Worked by hand at 13 %: 10 / 1,13 =
// 8,85; 5 / 1,13 = 4,42; 12 / 1,13 = 10,62.
TEST_F(UvozIzDBFa, ANewPriceLineFollowsTheGoodsNewestLine) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const QStringList cje{"SKL_X:C:2",      "ROB_X:C:5",         "DATUM:C:8", "BODOVA:N:12:2",
                          "NAB_BOD:N:12:2", "NAB_CIJENA:N:12:2", "VNB_X:C:2"};
    auto d = otvori();
    d->Podaci["FCjenik"]->setChecked(true);
    for (const char* cijena501 : {"10", "12"}) {
        pisi("CJE", cje,
             {{" 5", "  501", "20100101", cijena501, "4", "4", "0"},
              {" 5", "  502", "20100101", "5", "2", "2", "0"}});
        d->btnPokreni->click();
        ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u")))
            << memo(*d).toStdString();
    }
    EXPECT_EQ(redovi("SELECT r.Oznaka, s.RedniBroj, s.CijenaSPDV, s.Cijena FROM "
                     "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
                     "r.Oznaka IN ('501', '502') ORDER BY r.Oznaka, s.RedniBroj"),
              "501|1|10|8.85\n501|2|12|10.62\n502|1|5|4.42");
}

// The price without VAT is of the rate the file's tax of the goods gives, to the cent: 501 under POR
// 25 (25 %) at 9,99 is 9,99 / 1,25 = 7,992 = 7,99, though the program's tax "25" has a rate of 30 %
// written for 2030; 502, whose ROB row names no tax, gets no line.
TEST_F(UvozIzDBFa, ThePriceWithoutVATIsOfTheFilesRateToTheCent) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    // The administrator enters the rate of 2030 in the VAT register.
    ASSERT_EQ(
        salestest::stavkaSifarnika("TfrmMaticniPoreziNaDodanuVrijednost", pdv,
                                   {{"OdDatuma", QDateTime(QDate(2030, 1, 1), QTime(0, 0))}, {"Stopa", 30}},
                                   testsupport::connOwner()),
        "");
    pisi("POR", {"POR_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{"13", "2", "PDV 13%", "13"}, {"25", "1", "PDV 25%", "25"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "OZNAKA:C:20", "JM:C:5", "BAR_KOD:C:13", "KLS_X:C:6", "POR_X:C:2",
          "RAZBROJ:L", "LPROKUH:L", "TRO_X:C:2", "KOEF_JM:N:10:3", "JM_OSN:C:5", "LRAZBROJ:L", "AMBALAZA:L",
          "KDS_X:C:6"},
         {{"  501", QString::fromUtf8("Čokolada mliječna"), "", "kom", "", "0101", "25", "F", "F", "", "0",
           "", "F", "F", ""},
          {"  502", QString::fromUtf8("Šećer kristal"), "", "kg", "", "0101", "", "F", "F", "", "0", "", "F",
           "F", ""}});
    pisi("CJE",
         {"SKL_X:C:2", "ROB_X:C:5", "DATUM:C:8", "BODOVA:N:12:2", "NAB_BOD:N:12:2", "NAB_CIJENA:N:12:2",
          "VNB_X:C:2"},
         {{" 5", "  501", "20100101", "9.99", "4", "4", "0"},
          {" 5", "  502", "20100101", "2", "1", "1", "0"}});
    auto d = otvori();
    d->Podaci["FCjenik"]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(
        redovi("SELECT r.Oznaka, s.CijenaSPDV, s.Cijena FROM FakturiranjeProdajniCjenikStavke s JOIN "
               "FakturiranjeRoba r ON r.ID = s.RobaID WHERE r.Oznaka IN ('501', '502') ORDER BY r.Oznaka"),
        "501|9.99|7.99");
}

// Partners by name: "Mlin Lika" of code 42 follows code 41 of that name in the file, so it is
// named "Mlin Lika - 42" without the tax number and telephone of its row; "Dobavljač d.d.",
// a partner without a code, takes the code 20 and no partner is added for it. Goods 603 came
// without a unit, base unit or barcode; the next run's file has them: kg, kom, the ratio 0.25,
// its barcode and a return fee of 0.5 are filled in, while 601, complete, keeps its ratio 0
// though the file now says 2. 601's producer is partner 41 (its place Osijek), and 603, which
// came without one, gets partner 20 of Split. Supplier 55 of receipt 15's VAL row has no KDS row: it is a
// partner named "55"; post code 21000 of "Dobavljač d.d." has no PTT row: a post office "Split" of the
// partner's place. Nothing is added by the second run.
TEST_F(UvozIzDBFa, APartnerOfAKnownNameIsNamedWithItsCodeAndGoodsAreFilledIn) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    // The register gave the supplier a code; this one came from an older program without it.
    db().Execute("UPDATE PoslovniPartneri SET Oznaka = NULL WHERE ID = " + lit(partner));
    const QStringList kds{"KDS_X:C:6", "NAZ_1:C:40",   "NAZ_2:C:40",   "MAT_BROJ:C:13",
                          "OIB:C:11",  "TELEFON:C:20", "TELEFAX:C:20", "KONTAKT:C:30",
                          "PTT_X:C:5", "ADRESA:C:40",  "MJESTO:C:30"};
    pisi("KDS", kds,
         {{"  41", QString::fromUtf8("Mlin Lika"), "", "", "12345678903", "01/1", "", "", "31000", "",
           "Osijek"},
          {"  42", QString::fromUtf8("Mlin Lika"), "", "", "98765432106", "01/2", "", "Ana", "31000", "",
           "Osijek"},
          {"  20", QString::fromUtf8("Dobavljač d.d."), "", "", "", "", "", "", "21000", "", "Split"}});
    pisi("VAL",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "RNBR:C:20", "DOSTBR:C:20",
          "OPIS:C:40", "VALUTA:C:8", "URA_POR:N:12:2", "URA_IZN:N:12:2", "URA_OSN:N:12:2"},
         {{" 5", "11", "  15", "2010", "  55", "R-55", "", "", "", "13", "113", "100"}});
    const QStringList rob{"ROB_X:C:5",      "NAZIV:C:40", "OZNAKA:C:20", "JM:C:5",     "BAR_KOD:C:13",
                          "KLS_X:C:6",      "POR_X:C:2",  "RAZBROJ:L",   "LPROKUH:L",  "TRO_X:C:2",
                          "KOEF_JM:N:10:3", "JM_OSN:C:5", "LRAZBROJ:L",  "AMBALAZA:L", "KDS_X:C:6"};
    pisi("ROB", rob,
         {{"  601", QString::fromUtf8("Čokolada mliječna"), "", "kom", "3850000000018", "0101", "13", "F",
           "F", "", "0", "", "F", "F", "  41"},
          {"  603", "Sol morska", "", "", "", "0101", "13", "F", "F", "", "0", "", "F", "F", ""}});
    auto d = otvori();
    d->Podaci["FKnjizenjaUlazi"]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(
        redovi("SELECT p.Oznaka, p.Naziv1, z.URBroj FROM FakturiranjeZaglavlja z JOIN PoslovniPartneri p ON "
               "p.ID = z.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = " +
               lit(ro) + " AND z.Broj = 15"),
        "55|55|R-55");
    EXPECT_EQ(redovi("SELECT Broj, Naziv FROM Poste WHERE Broj = '21000'"), "21000|Split");
    EXPECT_EQ(redovi("SELECT Oznaka, Naziv1, COALESCE(PorezniBroj, ''), COALESCE(Telefon, ''), "
                     "COALESCE(KontaktOsoba, '') FROM PoslovniPartneri WHERE Oznaka IN ('41', '42') ORDER BY "
                     "Oznaka"),
              QString::fromUtf8("41|Mlin Lika|12345678903|01/1|\n42|Mlin Lika - 42|||").toStdString());
    EXPECT_EQ(
        redovi("SELECT (ID = " + lit(partner) + ")::text, Naziv1 FROM PoslovniPartneri WHERE Oznaka = '20'"),
        QString::fromUtf8("true|Dobavljač d.d.").toStdString());
    pisi("ROB", rob,
         {{"  601", QString::fromUtf8("Čokolada mliječna"), "", "kom", "3850000000018", "0101", "13", "F",
           "F", "", "2", "", "F", "F", "  41"},
          {"  603", "Sol morska", "", "kg", "3850000000024", "0101", "13", "F", "F", "", "0.25", "kom", "F",
           "T", "  20"}});
    const std::string prije = stanje();
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(redovi("SELECT r.Oznaka, COALESCE(j.Oznaka, ''), COALESCE(m.Oznaka, ''), "
                     "COALESCE(r.KoeficijentPoJediniciMjere::text, ''), COALESCE(r.BarCode, ''), "
                     "COALESCE(r.AmbalazaIznosPovratneNaknade::text, '') FROM FakturiranjeRoba r LEFT JOIN "
                     "FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID LEFT JOIN "
                     "FakturiranjeJediniceMjere m ON "
                     "m.ID = r.MedjuodnosJedinicaMjereID WHERE r.Oznaka IN ('601', '603') ORDER BY r.Oznaka"),
              "601|kom||0|3850000000018|\n603|kg|kom|0.25|3850000000024|0.5000");
    EXPECT_EQ(
        redovi("SELECT Oznaka, COALESCE(ProizvodjacNaziv, ''), COALESCE(ProizvodjacAdresa, ''), "
               "COALESCE(ZemljaPorijekla, '') FROM FakturiranjeRoba WHERE Oznaka IN ('601', '603') ORDER BY "
               "Oznaka"),
        QString::fromUtf8("601|Mlin Lika|Osijek|\n603|Dobavljač d.d.|Split|").toStdString());
}

// Codes the documents use without a row of their own table: receipt 15's third line is goods 777
// at the tax code 9, neither in ROB nor in POR, and receipt 30 is of store 8, not in SKL. The run
// makes goods "777" (with no other data), the tax "9" at 9 % and the unit "8", and takes both
// receipts over.
TEST_F(UvozIzDBFa, CodesTheDocumentsUseWithoutTheirRowsAreTakenOverByTheirCodes) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const QStringList kljuc{"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"};
    pisi("TEZ", kljuc, {{" 5", "11", "  15", "2010", "03", "05"}, {" 8", "11", "  30", "2010", "03", "07"}});
    pisi("TES",
         kljuc + QStringList{"STAVKA:C:3", "ROB_X:C:5", "KOLICINA:N:10:3", "NAB_CIJENA:N:12:4",
                             "CIJENA:N:12:2", "IZNOS:N:12:2", "POR_X:C:2", "CJE_AMB:N:8:2"},
         {{" 5", "11", "  15", "2010", "03", "05", "  1", "  501", "10", "4.2", "6.5", "65", "13", "0"},
          {" 5", "11", "  15", "2010", "03", "05", "  3", "  777", "2", "1", "1.05", "2.1", " 9", "0"},
          {" 8", "11", "  30", "2010", "03", "07", "  1", "  501", "1", "4.2", "6.5", "6.5", "13", "0"}});
    auto d = otvori();
    d->Podaci["FKnjizenjaUlazi"]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(redovi("SELECT Naziv, (PorezNaDodanuVrijednostID IS NULL)::text FROM FakturiranjeRoba WHERE "
                     "Oznaka = '777'"),
              "777|true");
    EXPECT_EQ(redovi("SELECT p.Naziv, s.Stopa FROM PoreziNaDodanuVrijednostZaglavlja p JOIN "
                     "PoreziNaDodanuVrijednostStavke s ON s.ZaglavljeID = p.ID WHERE p.Oznaka = '9'"),
              "9|9");
    EXPECT_EQ(
        redovi(
            "SELECT z.Broj, j.Oznaka, j.Naziv, s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina FROM "
            "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "FakturiranjePoslovneJedinice j ON j.ID = z.PoslovnaJedinicaID WHERE z.RadnaOrganizacijaID = " +
            lit(ro) + " ORDER BY z.Broj, s.RedniBroj"),
        QString::fromUtf8("15|5|PRODAVAONICA ČAKOVEC|1|Čokolada mliječna|10\n"
                          "15|5|PRODAVAONICA ČAKOVEC|3|777|2\n"
                          "30|8|8|1|Čokolada mliječna|1")
            .toStdString());
}

// The retail edition's cost centres, hazardous chemicals and masses, each an option unticked at
// the start: the active cost centre 1 "Ured Zagreb" with its tax number and buyer 71, who then
// buys on credit; the inactive 2 of buyer 72 is left out. Goods 504 "Varikina" is a hazardous
// chemical of group II with its composition, 1.25 kg; 501 is none and weighs 0.1. A second run
// adds nothing.
TEST_F(UvozIzDBFa, CostCentresHazardousChemicalsAndMasses) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("KDS",
         {"KDS_X:C:6", "NAZ_1:C:40", "NAZ_2:C:40", "MAT_BROJ:C:13", "OIB:C:11", "TELEFON:C:20",
          "TELEFAX:C:20", "KONTAKT:C:30", "PTT_X:C:5", "ADRESA:C:40", "MJESTO:C:30"},
         {{"  71", "Gradski ured", "", "", "", "", "", "", "10000", "", "Zagreb"},
          {"  72", QString::fromUtf8("Skladištar obrt"), "", "", "", "", "", "", "10000", "", "Zagreb"}});
    pisi("MTR", {"MTR_X:C:4", "NAZIV:C:30", "OIB:C:11", "KDS_X:C:6", "AKTIVAN:L"},
         {{"   1", "Ured Zagreb", "12345678903", "  71", "T"},
          {"   2", QString::fromUtf8("Skladište"), "", "  72", "F"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "OZNAKA:C:20", "JM:C:5", "BAR_KOD:C:13", "KLS_X:C:6", "POR_X:C:2",
          "KOEF_JM:N:10:3", "JM_OSN:C:5", "LRAZBROJ:L", "AMBALAZA:L", "KDS_X:C:6", "LOTROV:L",
          "GRUPA_OTR:C:10", "SASTAV_OTR:C:60", "NMASA:N:10:3"},
         {{"  501", QString::fromUtf8("Čokolada mliječna"), "", "kom", "", "0101", "13", "0", "", "F", "F",
           "", "F", "", "", "0.1"},
          {"  504", "Varikina", "", "kom", "", "0101", "13", "0", "", "F", "F", "", "T", "II",
           "natrijev hipoklorit < 5 %", "1.25"}});
    auto d = otvori();
    for (const char* z : {"FMjestaTroska", "FOpasneKemikalije", "FMasaRobe"}) {
        EXPECT_FALSE(d->Podaci[z]->isChecked()) << z;
        d->Podaci[z]->setChecked(true);
    }
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(
        redovi("SELECT m.Oznaka, m.Naziv, m.OIB, p.Oznaka, (m.RadnaOrganizacijaID = " + lit(ro) +
               ")::text FROM MjestaTroska m JOIN PoslovniPartneri p ON p.ID = m.KupacID WHERE m.Oznaka IN "
               "('1', '2')"),
        "1|Ured Zagreb|12345678903|71|true");
    EXPECT_EQ(
        redovi("SELECT Oznaka, COALESCE(ProdajaNaKredit, 0) FROM PoslovniPartneri WHERE Oznaka IN ('71', "
               "'72') ORDER BY Oznaka"),
        "71|1\n72|0");
    EXPECT_EQ(
        redovi("SELECT r.Oznaka, COALESCE(r.OpasnaKemikalija, 0), r.Masa, COALESCE(k.NazivKemikalije, ''), "
               "COALESCE(k.SkupinaOpasneKemikalije, ''), COALESCE(k.SastavOpasneKemikalije, '') FROM "
               "FakturiranjeRoba r LEFT JOIN FakturiranjeRobaKemikalije k ON k.RobaID = r.ID WHERE r.Oznaka "
               "IN ('501', '504') ORDER BY r.Oznaka"),
        "501|0|0.1|||\n504|1|1.25|Varikina|II|natrijev hipoklorit < 5 %");
    const QString broj = "SELECT (SELECT count(*) FROM MjestaTroska) || '/' || (SELECT count(*) FROM "
                         "FakturiranjeRobaKemikalije)";
    const std::string prije = stanje() + redovi(broj);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(stanje() + redovi(broj), prije);
}

// The four kinds of goods documents of March 2010, worked by hand from the files:
// - receipt 15 with its supplier's invoice (VAL: due 4.4., VAT 13, total 113, base 100) and
//   receipt 17 without one (no partner, no amounts); its line of quantity 0 is left out; 17's
//   line with CIJENA 0 is priced 10 / 3 = 3.33, its fee 0.5 x 3 = 1.5;
// - receipt 60 of a kind of category "MAL" from its calculation (KAS);
// - issue 40 with its dispatch data (OTP: buyer 12, due 25.3.): 26 / 4 = 6.5 a piece, fee
//   0.5 x 4 = 2, cost 4 x 4.2 = 16.8, taxable with the tax in the price;
// - price-change record 50 of a kind with DOK_FI: the amount 5 negated, the old and new prices of
//   ZPC; its line of quantity 0 is kept;
// - invoice 8 of FAZ/FAS in the default sales unit, kind "FAK": NAM_X "2" 125 at 25 % is 100
//   without VAT; "0" 110 less the fee 20 x 0.5 = 10 is 100, 5 a piece; "1" 50 / 2 = 25; "7" no
//   purpose and no price; a line of quantity 0 is left out.
// Every new header gets the next fiscal number of its kind and unit and today as its issue time.
// A second run adds nothing; after the older program changed a quantity and a line's goods (and
// a price) a third run corrects the quantity and the goods, not the price.
TEST_F(UvozIzDBFa, GoodsDocumentsOfTheFourKindsAndChangedItemsCorrected) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    db().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " + lit(pj) +
                 " WHERE ID = " + lit(ro));
    // The purposes of the initial data.
    for (const char* namjena : {"Oporezivo", "Oporezivo, porez u cijeni", "Neoporezivo"})
        isporuceniId("FakturiranjeNamjene", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(namjena)));
    pisi("DOK", {"DOK_X:C:2", "NAZIV:C:30", "DOK_U:L", "DOK_I:L", "DOK_FU:L", "DOK_FI:L", "CAT:C:3"},
         {{"11", QString::fromUtf8("Primka robe"), "T", "F", "T", "F", ""},
          {"12", QString::fromUtf8("Kalkulacija"), "T", "F", "T", "F", "MAL"},
          {"21", QString::fromUtf8("Otpremnica"), "F", "T", "F", "T", ""},
          {"31", QString::fromUtf8("Zapisnik o sniženju"), "F", "F", "F", "T", ""}});
    const QStringList kljuc{"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"};
    pisi("TEZ", kljuc,
         {{" 5", "11", "  15", "2010", "03", "05"},
          {" 5", "11", "  16", "2010", "04", "01"},
          {" 5", "11", "  17", "2010", "03", "20"},
          {" 5", "12", "  60", "2010", "03", "15"},
          {" 5", "21", "  40", "2010", "03", "10"},
          {" 5", "31", "  50", "2010", "03", "12"}});
    const QStringList stupciTES =
        kljuc + QStringList{"STAVKA:C:3",    "ROB_X:C:5",    "KOLICINA:N:10:3", "NAB_CIJENA:N:12:4",
                            "CIJENA:N:12:2", "IZNOS:N:12:2", "POR_X:C:2",       "CJE_AMB:N:8:2"};
    const auto tes = [&](const QString& kolicina1, const QString& roba2, const QString& cijena1) {
        pisi("TES", stupciTES,
             {{" 5", "11", "  15", "2010", "03", "05", "  1", "  501", kolicina1, "4.2", cijena1, "65", "13",
               "0"},
              {" 5", "11", "  15", "2010", "03", "05", "  2", roba2, "2.5", "3", "0", "10", "13", "0"},
              {" 5", "11", "  15", "2010", "03", "05", "  3", "  501", "0", "1", "1", "1", "13", "0"},
              {" 5", "11", "  17", "2010", "03", "20", "  1", "  502", "3", "2", "0", "10", "13", "0.5"},
              {" 5", "12", "  60", "2010", "03", "15", "  1", "  501", "4", "0", "0", "0", "13", "0"},
              {" 5", "21", "  40", "2010", "03", "10", "  1", "  501", "4", "4.2", "6.5", "26", "13", "0.5"},
              {" 5", "31", "  50", "2010", "03", "12", "  1", "  501", "10", "0", "0", "5", "13", "0"},
              {" 5", "31", "  50", "2010", "03", "12", "  2", "  502", "0", "0", "0", "0", "13", "0"}});
    };
    tes("10", "  502", "6.5");
    pisi("OTP",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "DAT_VAL:D", "OPIS:C:40",
          "OPIS1:C:40"},
         {{" 5", "21", "  40", "2010", "  12", "20100325", "Otpremnica 40", "Napomena kupcu"}});
    pisi("KAS",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "STAVKA:C:3", "POPUST:N:12:2",
          "TROSKOVI:N:12:2", "FAK_IZN:N:12:2", "VP_CIJ:N:12:2", "VP_IZN:N:12:2", "MP_CIJ:N:12:2"},
         {{" 5", "12", "  60", "2010", "  1", "10", "3", "100", "30", "120", "33.9"}});
    pisi("ZPC",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "STAVKA:C:3", "OLD_CIJ:N:12:2",
          "NEW_CIJ:N:12:2"},
         {{" 5", "31", "  50", "2010", "  1", "6.5", "7"}, {" 5", "31", "  50", "2010", "  2", "4", "4.4"}});
    pisi("FAZ", {"DATUM:C:8", "BROJ:C:6", "KDS_X:C:6", "DAT_VAL:C:8", "TEXT_SLO:C:60", "TEXT_FOO:C:60"},
         {{"20100320", "     8", "   7", "20100404", QString::fromUtf8("Račun za robu"), "Hvala"},
          {"20100401", "     9", "   7", "", "", ""}});
    pisi("FAS",
         {"BROJ:C:6", "DATUM:C:8", "STAVKA:C:3", "ROB_X:C:5", "KOLICINA:N:10:3", "IZNOS:N:12:2", "POR_X:C:2",
          "CJE_AMB:N:8:2", "NAM_X:C:1"},
         {{"     8", "20100320", "  1", "  501", "1", "125", "25", "0", "2"},
          {"     8", "20100320", "  2", "  502", "20", "110", "25", "0.5", "0"},
          {"     8", "20100320", "  3", "  501", "2", "50", "25", "0", "1"},
          {"     8", "20100320", "  4", "  502", "1", "10", "25", "0", "7"},
          {"     8", "20100320", "  5", "  501", "0", "1", "25", "0", "2"},
          {"     9", "20100401", "  1", "  501", "1", "1", "25", "0", "2"}});
    auto d = otvori();
    for (const char* z :
         {"FKnjizenjaUlazi", "FKnjizenjaIzlazi", "FKnjizenjaZapisnici", "FKnjizenjaFakturiranje"})
        d->Podaci[z]->setChecked(true);
    d->btnPokreni->click();
    const QString m = memo(*d);
    ASSERT_TRUE(m.contains(QString::fromUtf8("Uvoz podataka je završen u"))) << m.toStdString();
    EXPECT_LT(m.indexOf(QString::fromUtf8("Knjiženja - zaglavlja - fakturiranje .. OK")),
              m.indexOf(QString::fromUtf8("Knjiženja - stavke - ulazi .. OK")));
    const std::string zaglavlja =
        "SELECT d.Oznaka, z.Broj, to_char(z.Datum, 'DD.MM.YYYY'), j.Oznaka, COALESCE(pp.Oznaka || CASE WHEN "
        "z.PoslovniPartner = pp.Naziv1 THEN ' (naziv)' END, ''), "
        "COALESCE(z.URBroj, ''), COALESCE(z.UlazniDokumentBroj, ''), COALESCE(z.Opis, ''), "
        "COALESCE(z.Napomena, ''), COALESCE(to_char(z.Valuta, 'DD.MM.YYYY'), ''), "
        "COALESCE(to_char(z.URValuta, 'DD.MM.YYYY'), ''), COALESCE(z.URPretporez23MSO::text, ''), "
        "COALESCE(z.URUkupniIznos::text, ''), COALESCE(z.UROsnovica23::text, ''), z.FiskalniBroj, "
        "(z.DatumIzdavanja::date = current_date)::text, COALESCE(z.Zakljucen, 0) FROM FakturiranjeZaglavlja "
        "z "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjePoslovneJedinice j "
        "ON "
        "j.ID = z.PoslovnaJedinicaID LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID WHERE "
        "z.RadnaOrganizacijaID = " +
        lit(ro).toStdString() + " ORDER BY d.Oznaka, z.Broj";
    const std::string ocekivanaZaglavlja =
        "11|15|05.03.2010|5|7 (naziv)|R-77/2010|OT-5|Dostava "
        "šećera|||04.04.2010|13.0000|113.0000|"
        "100.0000|1|true|0\n"
        "11|17|20.03.2010|5|||||||||||2|true|0\n"
        "12|60|15.03.2010|5|||||||||||1|true|0\n"
        "21|40|10.03.2010|5|12 (naziv)|||Otpremnica 40|Napomena kupcu||25.03.2010||||1|true|0\n"
        "31|50|12.03.2010|5|||||||||||1|true|0\n"
        "FAK|8|20.03.2010|VP|7 (naziv)|||Račun za robu|Hvala|04.04.2010|||||1|true|0";
    EXPECT_EQ(redovi(QString::fromStdString(zaglavlja)), ocekivanaZaglavlja);
    const auto stavke = [&](const char* vrsta, const char* stupci) {
        return redovi(
            QString("SELECT z.Broj, s.RedniBroj, s.RobaNaziv, %1 FROM FakturiranjeStavke s JOIN "
                    "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID "
                    "= z.DokumentFakturiranjaID LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN "
                    "FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT "
                    "JOIN PoreziNaDodanuVrijednostZaglavlja p ON p.ID = s.PorezNaDodanuVrijednostID WHERE "
                    "d.Oznaka = '%2' ORDER BY z.Broj, s.RedniBroj")
                .arg(QString::fromUtf8(stupci), QString::fromUtf8(vrsta)));
    };
    const char* ulazi =
        "s.UlaznaKolicina, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, s.ProdajnaCijenaSPDVom, "
        "s.ProdajniIznosSPDVom, s.PorezNaDodanuVrijednostPosto, p.Oznaka, s.PovratnaNaknadaCijena, "
        "s.PovratnaNaknadaIznos";
    EXPECT_EQ(stavke("11", ulazi), "15|1|Čokolada mliječna|10|4.2|42|6.5|65|13|13|0|0\n"
                                   "15|2|Šećer kristal|2.5|3|7.5|4|10|13|13|0|0\n"
                                   "17|1|Šećer kristal|3|2|6|3.33|10|13|13|0.5|1.5");
    // Category "MAL": the calculation's invoice amount 100 less the discount 10 is the cost 90, 22.5
    // a piece; the margin 120 - 90 = 30.
    EXPECT_EQ(stavke("12", "s.UlaznaKolicina, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, "
                           "s.UlazniRabatIznos, s.TOstaliIznos, s.RUCIznos, s.UlazniIznosBezPDVa, "
                           "s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom"),
              "60|1|Čokolada mliječna|4|22.5|90|10|3|30|90|30|120|33.9");
    EXPECT_EQ(
        stavke("21",
               "s.IzlaznaKolicina, s.IzlazniIznos, s.IzlaznaCijena, s.PorezNaDodanuVrijednostPosto, "
               "COALESCE(p.Oznaka, '-'), s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, "
               "s.IzlaznaNabavnaCijena, s.IzlaznaNabavnaCijenaIznos, n.Oporezivo || '/' || n.PorezUCijeni, "
               "COALESCE(s.UlaznaKolicina::text, '-')"),
        "40|1|Čokolada mliječna|4|26|6.5|13|-|0.5|2|4.2|16.8|1/1|-");
    EXPECT_EQ(stavke("31", "s.UlaznaKolicina, s.PorezNaDodanuVrijednostPosto, s.ProdajniIznosSPDVom, "
                           "s.StaraProdajnaCijenaSPDVom, s.ProdajnaCijenaSPDVom"),
              "50|1|Čokolada mliječna|10|13|-5|6.5|7\n"
              "50|2|Šećer kristal|0|13|0|4|4.4");
    EXPECT_EQ(stavke("FAK", "s.IzlaznaKolicina, s.IzlazniIznos, s.PorezNaDodanuVrijednostPosto, "
                            "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, COALESCE(n.Oporezivo || '/' || "
                            "n.PorezUCijeni, '-'), "
                            "COALESCE(round(s.IzlaznaCijena, 4)::text, '-')"),
              "8|1|Čokolada mliječna|1|125|25|0|0|1/1|100.0000\n"
              "8|2|Šećer kristal|20|110|25|0.5|10|0/0|5.0000\n"
              "8|3|Čokolada mliječna|2|50|25|0|0|1/0|25.0000\n"
              "8|4|Šećer kristal|1|10|25|0|0|-|-");
    const std::string prije = stanje();
    d->btnPokreni->click();
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(redovi(QString::fromStdString(zaglavlja)), ocekivanaZaglavlja);
    // The older program: receipt 15's first line now 12 pieces at a new price, its second line
    // of the goods 501.
    tes("12", "  501", "9");
    d->btnPokreni->click();
    EXPECT_EQ(stanje(), prije);
    EXPECT_EQ(stavke("11", "s.UlaznaKolicina, s.ProdajnaCijenaSPDVom, s.UlaznaNabavnaCijenaIznos, r.Oznaka"),
              "15|1|Čokolada mliječna|12|6.5|42|501\n15|2|Čokolada mliječna|2.5|4|7.5|501\n"
              "17|1|Šećer kristal|3|3.33|6|502");
}

// Each broken file refuses the whole run with a message naming the file (and the record); nothing
// of the files that were fine is written.
TEST_F(UvozIzDBFa, ABrokenFileIsRefusedWholeWithItsNameAndRecord) {
    seam.allowUnscriptedNotices(true);
    struct Slucaj {
        const char* naziv;
        std::function<void()> pokvari;
        const char* poruka;
        const char* ukljuci = nullptr; // an option the case ticks
    };
    const QList<Slucaj> slucajevi{
        {"truncated",
         [&] {
             QFile f(goods::nabava::TablicaDBF::Putanja(mapa.path(), "KDS.DBF"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(f.size() - 30);
         },
         "Datoteka KDS.DBF je skraćena"},
        {"wrong header",
         [&] {
             QFile f(goods::nabava::TablicaDBF::Putanja(mapa.path(), "POR.DBF"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(64, 'x'));
         },
         "Datoteka POR.DBF nije dBASE tablica"},
        {"too long",
         [&] {
             pisi("KLS", {"KLS_X:C:6", "NAZIV:C:80"}, {{"01", "ok"}, {"02", QString(60, 'z')}});
         },
         "Datoteka KLS.DBF, zapis 2: vrijednost stupca NAZIV dulja je od 50 znakova."},
        {"not a number",
         [&] {
             pisi("POR", {"POR_X:C:2", "NAZIV:C:30", "STOPA:C:6"},
                  {{"25", "PDV", "25"}, {"5", "PDV", "5,0a"}});
         },
         "Datoteka POR.DBF, zapis 2: vrijednost \"5,0a\" stupca STOPA nije broj."},
        // A quantity "nan" is no number: it would be an item of quantity NaN.
        {"not a finite number",
         [&] {
             pisi("TES",
                  {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2", "STAVKA:C:3",
                   "ROB_X:C:5", "KOLICINA:C:10", "NAB_CIJENA:N:12:4", "CIJENA:N:12:2", "IZNOS:N:12:2",
                   "POR_X:C:2", "CJE_AMB:N:8:2"},
                  {{" 5", "11", "  15", "2010", "03", "05", "  1", "  501", "nan", "4.2", "6.5", "65", "13",
                    "0"}});
         },
         "Datoteka TES.DBF, zapis 1: vrijednost \"nan\" stupca KOLICINA nije broj."},
        // The retail items' purchase price is a column the run reads.
        {"purchase price missing",
         [&] {
             pisi("TES",
                  {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2", "STAVKA:C:3",
                   "ROB_X:C:5", "KOLICINA:N:10:3", "CIJENA:N:12:2", "IZNOS:N:12:2", "POR_X:C:2",
                   "CJE_AMB:N:8:2"},
                  {{" 5", "11", "  15", "2010", "03", "05", "  1", "  501", "10", "6.5", "65", "13", "0"}});
         },
         "U datoteci TES.DBF nema stupca NAB_CIJENA."},
        {"code page",
         [&] {
             pisi("PTT", {"PTT_X:C:5", "NAZIV:C:30"}, {{"10000", "Zagreb"}}, "LDID/87");
         },
         "Datoteka PTT.DBF je u kodnoj stranici koju program ne poznaje"},
        // A cost centre's tax number is eleven digits: one with the country prefix is not cut.
        {"tax number too long",
         [&] {
             pisi("MTR", {"MTR_X:C:4", "NAZIV:C:30", "OIB:C:13", "KDS_X:C:6", "AKTIVAN:L"},
                  {{"   1", "Ured Zagreb", "HR12345678903", "", "T"}});
         },
         "Datoteka MTR.DBF, zapis 1: vrijednost stupca OIB dulja je od 11 znakova.", "FMjestaTroska"},
    };
    for (const Slucaj& s : slucajevi) {
        maloprodajneTablice();
        s.pokvari();
        const std::string prije = stanje();
        auto d = otvori();
        if (s.ukljuci)
            d->Podaci[s.ukljuci]->setChecked(true);
        d->btnPokreni->click();
        EXPECT_TRUE(memo(*d).contains(QString::fromUtf8(s.poruka), Qt::CaseInsensitive))
            << s.naziv << ": " << memo(*d).toStdString();
        EXPECT_TRUE(memo(*d).contains("Uvoz podataka je prekinut.")) << s.naziv;
        EXPECT_EQ(stanje(), prije) << s.naziv;
    }
}

// An invoice of the older invoicing in the period needs the entity's default sales unit and the
// kind "FAK" (made by "Dokumenti"): without either the run ends with the step's message and
// nothing is written.
TEST_F(UvozIzDBFa, InvoicesWithoutTheDefaultSalesUnitOrTheirKindEndTheRun) {
    seam.allowUnscriptedNotices(true);
    const struct {
        bool jedinica, dokumenti;
        const char* poruka;
    } slucajevi[]{
        {false, true,
         "Knjiženja - zaglavlja - fakturiranje - Radna organizacija nema zadanu poslovnu jedinicu "
         "prodaje."},
        {true, false,
         "Knjiženja - zaglavlja - fakturiranje - Nema vrste dokumenta s oznakom FAK (uvezite i "
         "dokumente)."},
    };
    for (const auto& c : slucajevi) {
        maloprodajneTablice();
        db().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " +
                     (c.jedinica ? lit(pj) : QString("NULL")) + " WHERE ID = " + lit(ro));
        pisi("FAZ", {"DATUM:C:8", "BROJ:C:6", "KDS_X:C:6", "DAT_VAL:C:8", "TEXT_SLO:C:60", "TEXT_FOO:C:60"},
             {{"20100320", "     8", "   7", "", "", ""}});
        pisi("FAS",
             {"BROJ:C:6", "DATUM:C:8", "STAVKA:C:3", "ROB_X:C:5", "KOLICINA:N:10:3", "IZNOS:N:12:2",
              "POR_X:C:2", "CJE_AMB:N:8:2", "NAM_X:C:1"},
             {{"     8", "20100320", "  1", "  501", "1", "125", "25", "0", "2"}});
        const std::string prije = stanje();
        auto d = otvori();
        d->Podaci["FDokumenti"]->setChecked(c.dokumenti);
        d->Podaci["FKnjizenjaFakturiranje"]->setChecked(true);
        d->btnPokreni->click();
        EXPECT_TRUE(memo(*d).contains(QString::fromUtf8(c.poruka))) << memo(*d).toStdString();
        EXPECT_TRUE(memo(*d).contains("Uvoz podataka je prekinut."));
        EXPECT_EQ(stanje(), prije);
    }
}

// 31 April is no day: a header of the period with that date refuses the run with its file and
// record (a text date lies between 1.4. and 1.5.).
TEST_F(UvozIzDBFa, ADocumentDateThatIsNoDayRefusesTheRun) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("TEZ", {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"},
         {{" 5", "11", "  15", "2010", "03", "05"}, {" 5", "11", "  17", "2010", "04", "31"}});
    const std::string prije = stanje();
    auto d = otvori();
    d->dtpOdDatuma->SetDate(QDate(2010, 3, 1));
    d->dtpDoDatuma->SetDate(QDate(2010, 5, 1));
    d->btnPokreni->click();
    EXPECT_TRUE(memo(*d).contains(
        QString::fromUtf8("Datoteka TEZ.DBF, zapis 2: datum dokumenta 31.04.2010 nije ispravan."),
        Qt::CaseInsensitive))
        << memo(*d).toStdString();
    EXPECT_TRUE(memo(*d).contains("Uvoz podataka je prekinut."));
    EXPECT_EQ(stanje(), prije);
}

// The catering edition: a consumption tax, goods flagged as products by RAZBROJ and LPROKUH, a raw
// material "R-15" and a normative whose zero row is left out; a second run changes nothing.
TEST_F(UvozIzDBFa, CateringTaxesRawMaterialsAndBillsOfMaterials) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("TRO", {"TRO_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{" 3", "1", QString::fromUtf8("Porez na potrošnju 3%"), "3"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "OZNAKA:C:20", "JM:C:5", "BAR_KOD:C:13", "KLS_X:C:6", "POR_X:C:2",
          "RAZBROJ:L", "LPROKUH:L", "TRO_X:C:2", "KOEF_JM:N:10:3", "JM_OSN:C:5", "LRAZBROJ:L", "AMBALAZA:L"},
         {{"    7", QString::fromUtf8("Gulaš"), "", "por", "", "0101", "13", "T", "T", " 3", "0", "", "F",
           "F"},
          {"    3", "Kava", "", "kom", "", "0101", "13", "F", "F", "", "0", "", "F", "F"},
          {"    5", QString::fromUtf8("Šećer"), "", "kg", "", "0101", "13", "F", "F", " 4", "0", "", "F",
           "F"}});
    pisi("REP", {"REP_X:C:5", "NAZIV:C:40", "JM:C:5", "KLS_X:C:6", "POR_X:C:2"},
         {{"   15", "Brašno", "kg", "0101", "13"}});
    pisi("NOR", {"ROB_X:C:5", "BROJ:N:3:0", "ROB_Y:C:5", "OSN_JED:N:10:3"},
         {{"    7", "1", "    3", "4"}, {"    7", "2", "    5", "0"}});
    pisi("PRI",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "RNBR:C:20", "DOSTBR:C:20",
          "OPIS:C:40", "NAB_POR:N:12:2", "NAB_IZN:N:12:2"},
         {});
    pisi("KAS", kasUgostitelji, {{" 5", "11", "  15", "2010", "  1", "5", "50", "0", "0", "0"}});
    pisi("TES", tesUgostitelji,
         {{" 5", "11", "  15", "2010", "03", "05", "  1", "    3", "3", "20", "60", "13", "", "13", "0"}});
    auto d = otvori("TfrmNabavaUvozIzDBFaUgostitelji");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Uvoz iz DBF-a za ugostiteljstvo"));
    EXPECT_FALSE(d->Podaci.contains("FMjestaTroska"));
    for (const char* z : {"FRepromaterijali", "FNormativi", "FKnjizenjaUlazi"})
        d->Podaci[z]->setChecked(true);
    d->btnPokreni->click();
    EXPECT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(redovi("SELECT z.Oznaka, z.Naziv, s.Stopa FROM PoreziNaPotrosnjuZaglavlja z JOIN "
                     "PoreziNaPotrosnjuStavke "
                     "s ON s.ZaglavljeID = z.ID WHERE z.Oznaka = '3'"),
              "3|Porez na potrošnju 3%|3");
    EXPECT_EQ(
        redovi(
            "SELECT r.Oznaka, COALESCE(r.Proizvod, 0)::int, COALESCE(r.Repromaterijal, 0)::int, "
            "COALESCE(r.ProizvodnjaAutomatskoZaduzenje, 0)::int, "
            "COALESCE(r.ProizvodnjaAutomatskoZaduzenjeSklRepro, 0)::int, COALESCE(r.PrikazUProdaji, 0)::int, "
            "COALESCE(t.Oznaka, '') FROM FakturiranjeRoba r LEFT JOIN "
            "PoreziNaPotrosnjuZaglavlja t ON t.ID = r.PorezNaPotrosnjuID WHERE r.Oznaka IN ('3', '5', '7', "
            "'R-15') ORDER BY r.Oznaka"),
        "3|0|1|0|0|1|\n5|0|1|0|0|0|4\n7|1|0|1|1|0|3\nR-15|0|1|0|0|0|");
    // Šećer's consumption tax 4, missing from TRO, is a tax named by its code, with no rate.
    EXPECT_EQ(redovi("SELECT z.Naziv, COALESCE(s.Stopa::text, '') FROM PoreziNaPotrosnjuZaglavlja z JOIN "
                     "PoreziNaPotrosnjuStavke s ON s.ZaglavljeID = z.ID WHERE z.Oznaka = '4'"),
              "4|");
    EXPECT_EQ(redovi("SELECT p.Oznaka, z.BaznaKolicina, s.RedniBroj, k.Oznaka, s.Kolicina FROM "
                     "ProizvodnjaSastavniceZaglavlja z JOIN FakturiranjeRoba p ON p.ID = z.ProizvodID JOIN "
                     "ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba k ON k.ID "
                     "= s.RobaID"),
              "7|1|1|3|0.25");
    // The receipt item's purchase price from the calculation: (50 - 5) / 3.
    EXPECT_EQ(
        redovi(
            "SELECT UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos FROM FakturiranjeStavke"),
        "3|15|45");
    const std::string prije = stanje() + redovi("SELECT count(*) FROM ProizvodnjaSastavniceStavke");
    d->btnPokreni->click();
    EXPECT_EQ(stanje() + redovi("SELECT count(*) FROM ProizvodnjaSastavniceStavke"), prije);
}

// The catering edition's price list has no dates and takes each of its prices: Kava of store 5
// at 1.50 (1.80 extra, 2.00 at a party) and at 1.60, both with 13 % VAT, are two lines, without
// VAT to the cent 1.50 / 1.13 = 1.327 = 1.33 and 1.60 / 1.13 = 1.416 = 1.42.
TEST_F(UvozIzDBFa, TheCateringPriceListWithoutDatesTakesEachPrice) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("TRO", {"TRO_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{" 3", "1", QString::fromUtf8("Porez na potrošnju 3%"), "3"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "JM:C:5", "RAZBROJ:L", "LPROKUH:L", "BAR_KOD:C:13", "KLS_X:C:6",
          "POR_X:C:2", "TRO_X:C:2"},
         {{"    3", "Kava", "kom", "F", "F", "", "0101", "13", " 3"}});
    pisi("CJE",
         {"SKL_X:C:2", "ROB_X:C:5", "NAB_BOD:N:12:2", "BODOVA:N:12:2", "BODOVA2:N:12:2", "BODOVA3:N:12:2",
          "NAB_CIJENA:N:12:2"},
         {{" 5", "    3", "0.9", "1.5", "1.8", "2", "0.9"},
          {" 5", "    3", "0.9", "1.6", "1.9", "2.1", "0.9"}});
    auto d = otvori("TfrmNabavaUvozIzDBFaUgostitelji");
    d->Podaci["FCjenik"]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(
        redovi("SELECT s.RedniBroj, s.CijenaSPDV, s.Cijena, s.CijenaSPDVExtra, s.CijenaSPDVParty, "
               "s.NabavnaCijena FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = "
               "s.RobaID WHERE r.Oznaka = '3' ORDER BY s.CijenaSPDV"),
        "1|1.5|1.33|1.8|2|0.9\n2|1.6|1.42|1.9|2.1|0.9");
}

// A catering price is compared with the goods' newest line only: Kava of store 5 at 1,50, then at
// 1,60, then at 1,50 again gives the lines 1,50, 1,60 and 1,50 (RedniBroj 1, 2, 3), the last one
// though an earlier line has that price; a fourth run at 1,50 adds nothing. Worked by hand at 13 %:
// 1,50 / 1,13 = 1,327 = 1,33 and 1,60 / 1,13 = 1,416 = 1,42.
TEST_F(UvozIzDBFa, ACateringPriceReturningToAnEarlierOneAddsALine) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("TRO", {"TRO_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{" 3", "1", QString::fromUtf8("Porez na potrošnju 3%"), "3"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "JM:C:5", "RAZBROJ:L", "LPROKUH:L", "BAR_KOD:C:13", "KLS_X:C:6",
          "POR_X:C:2", "TRO_X:C:2"},
         {{"    3", "Kava", "kom", "F", "F", "", "0101", "13", " 3"}});
    auto d = otvori("TfrmNabavaUvozIzDBFaUgostitelji");
    d->Podaci["FCjenik"]->setChecked(true);
    for (const char* cijena : {"1.5", "1.6", "1.5", "1.5"}) {
        pisi("CJE",
             {"SKL_X:C:2", "ROB_X:C:5", "NAB_BOD:N:12:2", "BODOVA:N:12:2", "BODOVA2:N:12:2", "BODOVA3:N:12:2",
              "NAB_CIJENA:N:12:2"},
             {{" 5", "    3", "0.9", cijena, "1.8", "2", "0.9"}});
        d->btnPokreni->click();
        ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u")))
            << memo(*d).toStdString();
    }
    EXPECT_EQ(
        redovi("SELECT s.RedniBroj, s.CijenaSPDV, s.Cijena FROM FakturiranjeProdajniCjenikStavke s JOIN "
               "FakturiranjeRoba r ON r.ID = s.RobaID WHERE r.Oznaka = '3' ORDER BY s.RedniBroj"),
        "1|1.5|1.33\n2|1.6|1.42\n3|1.5|1.33");
}

// The catering edition's own layouts: ROB without a catalogue code, unit ratio, base unit,
// decimals or return-fee flag, TES without a purchase price or a return fee, OTP without a
// remark. Worked by hand: receipt 15 (supplier 7 of PRI, its VAT 10 and total 55) with Kava 3
// at (50 - 5) / 3 = 15, 45 in all, and no return fee; issue 40 (buyer 12, "Otpremnica 40")
// with Kava 2 for 8, 4 a piece, no return fee, and neither a remark nor a due date.
TEST_F(UvozIzDBFa, CateringDocumentsFromTheCateringLayouts) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("TRO", {"TRO_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{" 3", "1", QString::fromUtf8("Porez na potrošnju 3%"), "3"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "JM:C:5", "RAZBROJ:L", "LPROKUH:L", "BAR_KOD:C:13", "KLS_X:C:6",
          "POR_X:C:2", "TRO_X:C:2"},
         {{"    3", "Kava", "kom", "F", "F", "", "0101", "13", " 3"}});
    pisi("DOK", {"DOK_X:C:2", "NAZIV:C:30", "DOK_U:L", "DOK_I:L", "DOK_FU:L", "DOK_FI:L", "CAT:C:3"},
         {{"11", QString::fromUtf8("Primka robe"), "T", "F", "T", "F", ""},
          {"21", QString::fromUtf8("Otpremnica"), "F", "T", "F", "T", ""}});
    const QStringList kljuc{"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"};
    pisi("TEZ", kljuc, {{" 5", "11", "  15", "2010", "03", "05"}, {" 5", "21", "  40", "2010", "03", "10"}});
    pisi("TES",
         kljuc + QStringList{"STAVKA:C:3", "ROB_X:C:5", "KOLICINA:N:10:3", "CIJENA:N:12:2", "IZNOS:N:12:2",
                             "POR_X:C:2", "TRO_X:C:2", "STOPA_OSN:N:6:2", "STOPA_TRO:N:6:2"},
         {{" 5", "11", "  15", "2010", "03", "05", "  1", "    3", "3", "20", "60", "13", " 3", "13", "3"},
          {" 5", "21", "  40", "2010", "03", "10", "  1", "    3", "2", "4", "8", "13", " 3", "13", "3"}});
    pisi("PRI",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "RNBR:C:20", "DOSTBR:C:20",
          "OPIS:C:40", "NAB_POR:N:12:2", "NAB_IZN:N:12:2"},
         {{" 5", "11", "  15", "2010", "   7", "R-1", "OT-1", "Kava", "10", "55"}});
    pisi("KAS", kasUgostitelji, {{" 5", "11", "  15", "2010", "  1", "5", "50", "0", "0", "0"}});
    pisi("OTP", {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "KDS_X:C:6", "DAT_VAL:D", "OPIS:C:40"},
         {{" 5", "21", "  40", "2010", "  12", "20100325", "Otpremnica 40"}});
    auto d = otvori("TfrmNabavaUvozIzDBFaUgostitelji");
    for (const char* z : {"FKnjizenjaUlazi", "FKnjizenjaIzlazi"})
        d->Podaci[z]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(redovi("SELECT Oznaka, Naziv, COALESCE(KataloskaOznaka, ''), "
                     "COALESCE(AmbalazaIznosPovratneNaknade::text, ''), COALESCE(UnosUDecimalama, 0) FROM "
                     "FakturiranjeRoba WHERE Oznaka = '3'"),
              "3|Kava|||0");
    EXPECT_EQ(redovi("SELECT d.Oznaka, z.Broj, COALESCE(p.Oznaka, ''), COALESCE(z.URBroj, ''), "
                     "COALESCE(z.Opis, ''), COALESCE(z.Napomena, ''), COALESCE(to_char(z.URValuta, "
                     "'DD.MM.YYYY'), ''), COALESCE(z.URPretporez23MSO::text, ''), "
                     "COALESCE(z.URUkupniIznos::text, '') FROM FakturiranjeZaglavlja z JOIN "
                     "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN PoslovniPartneri "
                     "p ON p.ID = z.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = " +
                     lit(ro) + " ORDER BY d.Oznaka"),
              "11|15|7|R-1|Kava|||10.0000|55.0000\n"
              "21|40|12||Otpremnica 40||||");
    // An empty column is a value not set (0 would read "0").
    EXPECT_EQ(
        redovi("SELECT z.Broj, s.UlaznaKolicina, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, "
               "s.IzlaznaKolicina, s.IzlaznaCijena, s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos FROM "
               "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID ORDER BY "
               "z.Broj"),
        "15|3|15|45||||\n40||||2|4||");
}

// The catering edition's items with the VAT rate of STOPA_OSN (not of POR_X), the consumption tax
// of TRO_X at STOPA_TRO and no return fee. Worked by hand:
// - receipt 15 (kind 11): Kava 3, KAS 50 less 5: 45 / 3 = 15 a piece, 45 in all; VAT kind 13 at
//   the stored 10 %, consumption tax 3 at 3 %; no calculation columns;
// - receipt 60 (kind 12 of category "MAL"): Kava 4, KAS 100 less 10 = 90 in all, 22.5 a piece,
//   sold at MP_CIJ 38.5 for 154; discount 10, costs 2, margin 30 x 4 - 90 = 30, net 90, price
//   without VAT 30, 120 in all; VAT 25 %, consumption tax 3 %;
// - issue 40: Kava 2 for 8, 4 a piece, VAT kind 13 at 13 %, consumption tax 3 %, taxable with
//   the tax in the price;
// - price-change record 50 (DOK_FI): Kava 10 for 5 negated, 4 to 3.5, VAT 13 %, tax 3 %.
// Then PRI names supplier 12 and another invoice for receipt 15: the next run writes them into
// the header taken over before, and adds nothing. Unit 5, a stock unit ("RM"), is a sales unit
// ("MP") in the next run's SKL: it keeps its stock flag and takes sales, purchasing, production,
// prices with VAT and the consumption tax.
TEST_F(UvozIzDBFa, CateringItemsTakeTheConsumptionTaxAndAReceiptHeaderItsSupplierAgain) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    for (const char* namjena : {"Oporezivo", "Oporezivo, porez u cijeni", "Neoporezivo"})
        isporuceniId("FakturiranjeNamjene", "Naziv = " + rtl::QuotedStr(QString::fromUtf8(namjena)));
    const QStringList skl{"SKL_X:C:2", "NAZIV:C:30", "OZNAKA:C:2", "NAZ:C:10"};
    pisi("SKL", skl, {{" 5", "Kuhinja", "RM", ""}});
    pisi("POR", {"POR_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{"13", "2", "PDV 13%", "13"}, {"25", "3", "PDV 25%", "25"}});
    pisi("TRO", {"TRO_X:C:2", "OZNAKA:C:2", "NAZIV:C:30", "STOPA:N:6:2"},
         {{" 3", "1", QString::fromUtf8("Porez na potrošnju 3%"), "3"}});
    pisi("ROB",
         {"ROB_X:C:5", "NAZIV:C:40", "JM:C:5", "RAZBROJ:L", "LPROKUH:L", "BAR_KOD:C:13", "KLS_X:C:6",
          "POR_X:C:2", "TRO_X:C:2"},
         {{"    3", "Kava", "kom", "F", "F", "", "0101", "13", " 3"}});
    pisi("DOK", {"DOK_X:C:2", "NAZIV:C:30", "DOK_U:L", "DOK_I:L", "DOK_FU:L", "DOK_FI:L", "CAT:C:3"},
         {{"11", QString::fromUtf8("Primka robe"), "T", "F", "T", "F", ""},
          {"12", QString::fromUtf8("Kalkulacija"), "T", "F", "T", "F", "MAL"},
          {"21", QString::fromUtf8("Otpremnica"), "F", "T", "F", "T", ""},
          {"31", QString::fromUtf8("Zapisnik o sniženju"), "F", "F", "F", "T", ""}});
    const QStringList kljuc{"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"};
    pisi("TEZ", kljuc,
         {{" 5", "11", "  15", "2010", "03", "05"},
          {" 5", "12", "  60", "2010", "03", "06"},
          {" 5", "21", "  40", "2010", "03", "10"},
          {" 5", "31", "  50", "2010", "03", "12"}});
    pisi("TES", tesUgostitelji,
         {{" 5", "11", "  15", "2010", "03", "05", "  1", "    3", "3", "20", "60", "13", " 3", "10", "3"},
          {" 5", "12", "  60", "2010", "03", "06", "  1", "    3", "4", "0", "154", "25", " 3", "25", "3"},
          {" 5", "21", "  40", "2010", "03", "10", "  1", "    3", "2", "4", "8", "13", " 3", "5", "3"},
          {" 5", "31", "  50", "2010", "03", "12", "  1", "    3", "10", "0", "5", "13", " 3", "25", "3"}});
    pisi("KAS", kasUgostitelji,
         {{" 5", "11", "  15", "2010", "  1", "5", "50", "0", "0", "0"},
          {" 5", "12", "  60", "2010", "  1", "10", "100", "2", "30", "38.5"}});
    pisi("ZPC",
         {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "STAVKA:C:3", "OLD_CIJ:N:12:2",
          "NEW_CIJ:N:12:2"},
         {{" 5", "31", "  50", "2010", "  1", "4", "3.5"}});
    const QStringList pri{"SKL_X:C:2", "DOK_X:C:2",   "BRDOK:C:4", "GGDOK:C:4",      "KDS_X:C:6",
                          "RNBR:C:20", "DOSTBR:C:20", "OPIS:C:40", "NAB_POR:N:12:2", "NAB_IZN:N:12:2"};
    pisi("PRI", pri, {{" 5", "11", "  15", "2010", "   7", "R-1", "OT-1", "Kava", "10", "55"}});
    auto d = otvori("TfrmNabavaUvozIzDBFaUgostitelji");
    for (const char* z : {"FKnjizenjaUlazi", "FKnjizenjaIzlazi", "FKnjizenjaZapisnici"})
        d->Podaci[z]->setChecked(true);
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    // Each step is one line of the memo.
    EXPECT_EQ(memo(*d).count("Roba/usluge .. OK"), 1) << memo(*d).toStdString();
    EXPECT_EQ(memo(*d).count("Poslovne jedinice .. OK"), 1);
    const QString stavke =
        "SELECT z.Broj, COALESCE(s.UlaznaKolicina, s.IzlaznaKolicina), s.UlaznaNabavnaCijena, "
        "s.UlaznaNabavnaCijenaIznos, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, "
        "s.StaraProdajnaCijenaSPDVom, s.IzlaznaCijena, s.IzlazniIznos, COALESCE(p.Oznaka, ''), "
        "s.PorezNaDodanuVrijednostPosto, COALESCE(t.Oznaka, ''), s.PorezNaPotrosnjuPosto, "
        "COALESCE(s.PovratnaNaknadaCijena::text, ''), COALESCE(n.Oporezivo || '/' || n.PorezUCijeni, '') "
        "FROM "
        "FakturiranjeStavke s JOIN "
        "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN PoreziNaDodanuVrijednostZaglavlja p ON "
        "p.ID = s.PorezNaDodanuVrijednostID LEFT JOIN PoreziNaPotrosnjuZaglavlja t ON t.ID = "
        "s.PorezNaPotrosnjuID LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID ORDER BY z.Broj";
    // Each kind's rate is the file's STOPA_OSN, its VAT kind that of POR_X.
    EXPECT_EQ(redovi(stavke), "15|3|15|45|20|60||||13|10|3|3||\n"
                              "40|2||||||4|8|13|5|3|3||1/1\n"
                              "50|10|||3.5|-5|4|||13|25|3|3||\n"
                              "60|4|22.5|90|38.5|154||||25|25|3|3||");
    EXPECT_EQ(
        redovi("SELECT z.Broj, s.UlazniRabatIznos, s.TOstaliIznos, s.RUCIznos, s.UlazniIznosBezPDVa, "
               "s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa FROM FakturiranjeStavke s JOIN "
               "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.UlaznaNabavnaCijena IS NOT NULL "
               "ORDER BY z.Broj"),
        "15||||||\n60|10|2|30|90|30|120");
    const QString zaglavlje =
        "SELECT COALESCE(p.Oznaka, ''), (z.PoslovniPartner = p.Naziv1)::text, z.URBroj, "
        "z.UlazniDokumentBroj, "
        "z.URPretporez23MSO, z.URUkupniIznos FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri p ON "
        "p.ID = z.PoslovniPartnerID WHERE z.Broj = 15";
    EXPECT_EQ(redovi(zaglavlje), "7|true|R-1|OT-1|10|55");
    const QString jedinica =
        "SELECT Prodaja || '' || Nabava || Skladisno || Proizvodnja || PoCijeniSaPDVom || "
        "PorezNaPotrosnju FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
        lit(ro) + " AND Oznaka = '5'";
    EXPECT_EQ(redovi(jedinica), "001000");
    pisi("SKL", skl, {{" 5", "Kuhinja", "MP", ""}});
    pisi("PRI", pri, {{" 5", "11", "  15", "2010", "  12", "R-1a", "OT-2", "Kava", "11", "56"}});
    const std::string prije = stanje();
    d->btnPokreni->click();
    ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("Uvoz podataka je završen u"))) << memo(*d).toStdString();
    EXPECT_EQ(redovi(jedinica), "111111");
    EXPECT_EQ(redovi(zaglavlje), "12|true|R-1a|OT-2|11|56");
    EXPECT_EQ(stanje(), prije);
}

} // namespace

namespace {

using goods::nabava::TfrmNabavaIzvozUDBF;

class IzvozUDBF : public UvozIzDBFa {
protected:
    // The texts of a written table, read back with shapelib (code page 852), one row per record.
    std::string procitaj(const char* tablica, const QStringList& stupci) {
        const QString putanja = goods::nabava::TablicaDBF::Putanja(mapa.path(), QString(tablica) + ".DBF");
        DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb");
        if (!h)
            return "(nema)";
        EXPECT_STREQ(DBFGetCodePage(h), "LDID/100");
        QStringList r;
        for (int i = 0; i < DBFGetRecordCount(h); ++i) {
            if (DBFIsRecordDeleted(h, i))
                continue;
            QStringList c;
            for (const QString& s : stupci) {
                iconv_t cd = iconv_open("UTF-8", "CP852");
                QByteArray ul(DBFReadStringAttribute(h, i, DBFGetFieldIndex(h, s.toLatin1().constData())));
                QByteArray iz(ul.size() * 3 + 3, '\0');
                char* a = ul.data();
                char* b = iz.data();
                size_t na = static_cast<size_t>(ul.size()), nb = static_cast<size_t>(iz.size());
                iconv(cd, &a, &na, &b, &nb);
                iconv_close(cd);
                iz.truncate(iz.size() - static_cast<qsizetype>(nb));
                c << QString::fromUtf8(iz);
            }
            r << c.join("|");
        }
        DBFClose(h);
        return r.join("\n").toStdString();
    }
};

// A retail shop "PRODAVAONICA ČAKOVEC" with the code 3, goods 123 of classifier 0101 at 25 %, a
// valid price list, and a charge document of own products of kind 15 in March 2010 with item 7;
// another one on unit A1 is left out after the question.
TEST_F(IzvozUDBF, TablesReadBackEqualTheEntitysDataAndAPeriodIsReplaced) {
    seam.allowUnscriptedNotices(true);
    const QString pj3 =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
                    lit(ro) + QString::fromUtf8(", 'PRODAVAONICA ČAKOVEC', '3')"));
    const QString pjA =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
                    lit(ro) + ", 'Pogon', 'A1')");
    const QString kls = skladisniId(
        QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('0101', 'Peciva')"));
    const QString jm = isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
    const QString roba123 =
        skladisniId(QString::fromUtf8("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, "
                                      "JedinicaMjereID, PorezNaDodanuVrijednostID, "
                                      "CijenaEuro, BarCode) VALUES ('123', 'Kruh polubijeli', ") +
                    lit(kls) + ", " + lit(jm) + ", " + lit(pdv) + ", 1.5, '3850001')");
    // A list of 2010 is in kuna, the home currency of the period, as its window writes it.
    const QString cz = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Naziv, Datum, Vazeci) SELECT " +
        lit(ro) + ", " + lit(pj3) +
        ", v.ID, 'MP', '2010-01-01', 1 FROM Valute v WHERE v.TroslovnaOznaka = 'HRK'");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                 "NabavnaCijena, CijenaSPDV) "
                 "VALUES (" +
                 lit(cz) + ", 1, " + lit(roba123) + ", 0.9, 1.5)");
    const QString k15 = skladisniId(
        "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, Ulazni) VALUES ('Zaduženje', '15', 1)");
    // Kind 15 is the units' charge document of own products.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET ProizvodnjaDokumentZaduzenjaID = " + lit(k15) +
                 " WHERE ID IN (" + lit(pj3) + ", " + lit(pjA) + ")");
    for (const QString& jedinica : {pj3, pjA}) {
        const QString z =
            skladisniId("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, Datum, Broj) "
                        "VALUES (" +
                        lit(ro) + ", " + lit(jedinica) + ", " + lit(k15) + ", '2010-03-05', 42)");
        db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
                     "ProdajnaCijenaSPDVom, "
                     "ProdajniIznosSPDVom, PorezNaDodanuVrijednostPosto) VALUES (" +
                     lit(z) + ", 7, " + lit(roba123) + ", 20, 1.5, 30, 25)");
    }
    // The folder's last kind-15 document is of 14.3.2010; an older TES row of the period goes.
    pisi("TEZ", {"SKL_X:C:2", "DOK_X:C:2", "BRDOK:C:4", "GGDOK:C:4", "MMDOK:C:2", "DDDOK:C:2"},
         {{" 3", "15", "   1", "2010", "03", "14"}});
    goods::nabava::registriraj(framework::FormRegistry::instance());
    framework::FormArgs a;
    a.Modul = "Prodaja";
    std::unique_ptr<TfrmNabavaIzvozUDBF> d(qobject_cast<TfrmNabavaIzvozUDBF*>(
        framework::FormRegistry::instance().create("TfrmNabavaIzvozUDBF", nullptr, a)));
    ASSERT_TRUE(d);
    d->FormShow();
    EXPECT_EQ(d->windowTitle(), "Prodaja - Izvoz u DBF");
    d->edtOdrediste->setText(mapa.path() + "/");
    d->PodesiDatume();
    EXPECT_EQ(d->dtpDatumZadnjegDokumentaDBF->Date().toDate(), QDate(2010, 3, 14));
    EXPECT_EQ(d->dtpOdDatuma->Date().toDate(), QDate(2010, 3, 15));
    d->dtpOdDatuma->SetDate(QDate(2010, 3, 1));
    d->dtpDoDatuma->SetDate(QDate(2010, 3, 31));
    for (QCheckBox* c : d->Dijelovi)
        c->setChecked(true);
    seam.answer(QMessageBox::Yes,
                QString::fromUtf8("Postoje zaglavlja s oznakama koje se NE MOGU pretvoriti u broj"));
    seam.answer(QMessageBox::Yes,
                QString::fromUtf8("Postoje stavke s oznakama koje se NE MOGU pretvoriti u broj"));
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Izvoz podataka je završen."));
    // shapelib gives the texts without their leading blanks. Classifiers and taxes are of every
    // entity: earlier tests' rows are there too, each code once.
    EXPECT_EQ(procitaj("SKL", {"SKL_X", "NAZIV", "OZNAKA", "NAZ"}), "3|PRODAVAONICA ČAKOVEC|MP|MP 3");
    EXPECT_THAT(procitaj("KLS", {"KLS_X", "NAZIV", "MALOPROD"}), ::testing::HasSubstr("0101|"));
    EXPECT_EQ(procitaj("POR", {"POR_X", "NAZIV", "STOPA"}).find("25|PDV 25%|25.00"),
              procitaj("POR", {"POR_X", "NAZIV", "STOPA"}).rfind("25|PDV 25%|25.00"));
    EXPECT_THAT(procitaj("POR", {"POR_X", "NAZIV", "STOPA"}), ::testing::HasSubstr("25|PDV 25%|25.00"));
    EXPECT_THAT(procitaj("ROB", {"ROB_X", "NAZIV", "JM", "BAR_KOD", "KLS_X", "POR_X", "LNEMINUS", "CIJENA"}),
                ::testing::HasSubstr("123|Kruh polubijeli|kom|3850001|0101|25|T|1.50"));
    const std::string danas = QDate::currentDate().toString("yyyyMMdd").toStdString();
    EXPECT_EQ(procitaj("CJE", {"SKL_X", "ROB_X", "DATUM", "NAB_BOD", "BODOVA"}),
              "3|123|" + danas + "|0.90|1.50");
    EXPECT_EQ(procitaj("TEZ", {"SKL_X", "DOK_X", "BRDOK", "GGDOK", "MMDOK", "DDDOK"}), "3|15|42|2010|03|05");
    EXPECT_EQ(procitaj("TES", {"SKL_X", "BRDOK", "STAVKA", "ROB_X", "KOLICINA", "IZNOS", "POR_X"}),
              "3|42|7|123|20.000|30.00|25");
    // The price list again: only the second run's rows.
    for (QCheckBox* c : d->Dijelovi)
        c->setChecked(c->text() == "Cjenik");
    d->btnPrikazi->click();
    EXPECT_EQ(procitaj("CJE", {"SKL_X", "ROB_X"}), "3|123");
}

// The price list names its units and goods by the older program's codes under their names: goods
// 123, whose name is longer than the 40 characters of ROB's NAZIV, is found by the name as ROB
// holds it; unit "Skladište", missing from SKL, is added there with its code 3. Kifla's purchase
// price 123456789012.5 does not fit the 12 characters of NAB_BOD and Burek, not exported for want
// of a classifier, has no ROB row: each line is told and left out, the rest written, the old
// line gone.
TEST_F(IzvozUDBF, PriceListLinesFindTheirCodesByNameAndALineThatCannotBeWrittenIsLeftOut) {
    seam.allowUnscriptedNotices(true);
    const QString pj3 =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
                    lit(ro) + QString::fromUtf8(", 'Skladište', '3')"));
    const QString kls = skladisniId(
        QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('0102', 'Kruh')"));
    const QString naziv = QString::fromUtf8("Kruh polubijeli narezani u vrećici od 500 grama");
    const QString roba123 =
        skladisniId("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, PorezNaDodanuVrijednostID, "
                    "CijenaEuro) VALUES ('123', '" +
                    naziv + "', " + lit(kls) + ", " + lit(pdv) + ", 1.5)");
    const QString roba124 = skladisniId(
        "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, CijenaEuro) VALUES ('124', 'Kifla', " +
        lit(kls) + ", 0.5)");
    const QString roba126 =
        skladisniId("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, CijenaEuro) VALUES ('126', 'Burek', 2)");
    // A list of 2010 is in kuna, the home currency of the period, as its window writes it.
    const QString cz = skladisniId(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "ValutaID, Naziv, Datum, Vazeci) SELECT " +
        lit(ro) + ", " + lit(pj3) +
        ", v.ID, 'MP', '2010-01-01', 1 FROM Valute v WHERE v.TroslovnaOznaka = 'HRK'");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                 "NabavnaCijena, CijenaSPDV) VALUES (" +
                 lit(cz) + ", 1, " + lit(roba123) + ", 0.9, 1.5), (" + lit(cz) + ", 2, " + lit(roba124) +
                 ", 123456789012.5, 0.5), (" + lit(cz) + ", 3, " + lit(roba126) + ", 1, 2)");
    pisi("CJE", {"SKL_X:C:2", "ROB_X:C:5", "DATUM:C:8", "NAB_BOD:N:12:2", "BODOVA:N:12:2", "VNB_X:C:2"},
         {{" 3", "  123", "20100101", "0.8", "1.4", "0"}});
    goods::nabava::registriraj(framework::FormRegistry::instance());
    const auto izvezi = [&](const QString& dio) {
        framework::FormArgs a;
        a.Modul = "Prodaja";
        std::unique_ptr<TfrmNabavaIzvozUDBF> d(qobject_cast<TfrmNabavaIzvozUDBF*>(
            framework::FormRegistry::instance().create("TfrmNabavaIzvozUDBF", nullptr, a)));
        ASSERT_TRUE(d);
        d->FormShow();
        d->edtOdrediste->setText(mapa.path() + "/");
        d->dtpOdDatuma->SetDate(QDate(2010, 3, 1));
        d->dtpDoDatuma->SetDate(QDate(2010, 3, 31));
        for (QCheckBox* c : d->Dijelovi)
            c->setChecked(c->text() == dio);
        d->btnPrikazi->click();
    };
    izvezi("Roba/usluge");
    EXPECT_EQ(seam.lastText().toStdString(), "Izvoz podataka je završen.");
    // The suite's three goods of the shipped classifier "Roba" go too.
    EXPECT_EQ(procitaj("ROB", {"ROB_X", "NAZIV"}), "100|Vijak M8\n101|Matica M8\n102|Brtva\n123|" +
                                                       naziv.left(40).trimmed().toStdString() +
                                                       "\n124|Kifla");
    seam.clear();
    izvezi("Cjenik");
    EXPECT_EQ(seam.lastText().toStdString(), "Izvoz podataka je završen.");
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    const std::string sve = poruke.join("\n").toStdString();
    EXPECT_THAT(sve, ::testing::HasSubstr("Stavka cjenika robe \"Kifla\" nije upisana: Vrijednost "
                                          "\"123456789012.5"));
    EXPECT_THAT(sve, ::testing::HasSubstr("stupca NAB_BOD ne stane u 12 znakova datoteke CJE.dbf."));
    EXPECT_THAT(sve,
                ::testing::HasSubstr(
                    "Stavka cjenika robe \"Burek\" nije upisana: datoteka ROB.DBF nema robu tog naziva."));
    const std::string danas = QDate::currentDate().toString("yyyyMMdd").toStdString();
    EXPECT_EQ(procitaj("CJE", {"SKL_X", "ROB_X", "DATUM", "NAB_BOD", "BODOVA"}),
              "3|123|" + danas + "|0.90|1.50");
    EXPECT_EQ(procitaj("SKL", {"SKL_X", "NAZIV"}), QString::fromUtf8("3|Skladište").toStdString());
}

// A unit has a valid list in kuna (2010) and one in euro (2023): the export takes the list of the
// home currency of "Do datuma" alone, Kruh at 1,50 (bought at 0,90) for March 2010 and at 0,20
// (0,12) for March 2023.
TEST_F(IzvozUDBF, ThePriceListIsOfTheHomeCurrencyOfTheEndDate) {
    seam.allowUnscriptedNotices(true);
    const QString pj3 =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
                    lit(ro) + QString::fromUtf8(", 'Skladište', '3')"));
    const QString kls = skladisniId(
        QString::fromUtf8("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('0102', 'Kruh')"));
    const QString kruh =
        skladisniId("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, CijenaEuro) "
                    "VALUES ('123', 'Kruh', " +
                    lit(kls) + ", 0.2)");
    for (const auto& [valuta, datum, nabavna, cijena] :
         {std::tuple{"HRK", "2010-01-01", "0.9", "1.5"}, {"EUR", "2023-01-01", "0.12", "0.2"}}) {
        const QString z = skladisniId(
            QString(
                "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "ValutaID, Naziv, Datum, Vazeci) SELECT %1, %2, v.ID, 'MP', '%3', 1 FROM Valute v WHERE "
                "v.TroslovnaOznaka = '%4'")
                .arg(lit(ro), lit(pj3), datum, valuta));
        db().Execute(QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                             "NabavnaCijena, CijenaSPDV) VALUES (%1, 1, %2, %3, %4)")
                         .arg(lit(z), lit(kruh), nabavna, cijena));
    }
    pisi("CJE", {"SKL_X:C:2", "ROB_X:C:5", "DATUM:C:8", "NAB_BOD:N:12:2", "BODOVA:N:12:2", "VNB_X:C:2"}, {});
    goods::nabava::registriraj(framework::FormRegistry::instance());
    const auto izvezi = [&](const QString& dio, int godina) {
        framework::FormArgs a;
        a.Modul = "Prodaja";
        std::unique_ptr<TfrmNabavaIzvozUDBF> d(qobject_cast<TfrmNabavaIzvozUDBF*>(
            framework::FormRegistry::instance().create("TfrmNabavaIzvozUDBF", nullptr, a)));
        ASSERT_TRUE(d);
        d->FormShow();
        d->edtOdrediste->setText(mapa.path() + "/");
        d->dtpOdDatuma->SetDate(QDate(godina, 3, 1));
        d->dtpDoDatuma->SetDate(QDate(godina, 3, 31));
        for (QCheckBox* c : d->Dijelovi)
            c->setChecked(c->text() == dio);
        seam.clear();
        d->btnPrikazi->click();
        EXPECT_EQ(seam.lastText().toStdString(), "Izvoz podataka je završen.") << dio.toStdString();
    };
    izvezi("Roba/usluge", 2010);
    const std::string danas = QDate::currentDate().toString("yyyyMMdd").toStdString();
    for (const auto& [godina, red] : {std::pair{2010, "|0.90|1.50"}, {2023, "|0.12|0.20"}}) {
        izvezi("Cjenik", godina);
        EXPECT_EQ(procitaj("CJE", {"SKL_X", "ROB_X", "DATUM", "NAB_BOD", "BODOVA"}), "3|123|" + danas + red)
            << godina;
    }
}

} // namespace

namespace {

// welmo_program's privileges on the public tables and their columns, one line each.
std::string pravaProgramskihKorisnika() {
    ado::TADOQuery q(nullptr, "q");
    q.SetConnection(&testsupport::connOwner());
    q.SQL.SetText(
        "SELECT string_agg(r, ',' ORDER BY r) FROM (SELECT c.relname || ':' || a.privilege_type AS r FROM "
        "pg_class c, aclexplode(c.relacl) a WHERE c.relnamespace = 'public'::regnamespace AND a.grantee = "
        "'welmo_program'::regrole UNION ALL SELECT c.relname || '.' || t.attname || ':' || a.privilege_type "
        "FROM pg_class c JOIN pg_attribute t ON t.attrelid = c.oid, aclexplode(t.attacl) a WHERE "
        "c.relnamespace = 'public'::regnamespace AND a.grantee = 'welmo_program'::regrole) x");
    q.Open();
    return q.Fields(0).AsString().toStdString();
}

// The modules' tables held by the module rights, as an installation holds them
// (UrediPravaKorisnika once the modules are in the database), for one test: given back to the
// program users afterwards as the test database had them (the public columns where a table
// keeps credentials), so the tests that follow, in any order, still write them.
class TabliceModula {
public:
    TabliceModula() : prije(pravaProgramskihKorisnika()) {
        testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    }
    ~TabliceModula() { vrati(); }
    TabliceModula(const TabliceModula&) = delete;
    TabliceModula& operator=(const TabliceModula&) = delete;
    void vrati() { testsupport::vratiPisanjeProgramskimKorisnicima(); }
    const std::string prije;
};

// The takeover writes business units, which the sales module's right gives: a purchaser with
// the purchasing rights alone is told so in Croatian, and nothing is written.
TEST_F(UvozIzDBFa, AUserWithoutTheRightToWriteUnitsIsToldWhichTable) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    TabliceModula moduli;
    auto nabavljac =
        testsupport::vezaNovogKorisnika(QStringLiteral("nabavljac_dbf"), QStringLiteral("Nabava.2026"));
    for (const char* o : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(QStringLiteral("nabavljac_dbf"), QStringLiteral("Nabava"),
                                             QString::fromLatin1(o));
    const std::string prije = stanje();
    auto& kuke = framework::shellHooks();
    ado::TADOConnection* skladistar = kuke.connMain;
    kuke.connMain = nabavljac.get();
    {
        auto d = otvori();
        for (auto* k : d->Podaci)
            k->setChecked(false);
        d->Podaci["FPoslovneJedinice"]->setChecked(true);
        d->btnPokreni->click();
        EXPECT_EQ(
            seam.lastText().toStdString(),
            "Poslovne jedinice - Nemate pravo na tu radnju u tablici FakturiranjePoslovneJedinice; prava "
            "daje administrator u prozoru \"Korisnici\" (prava modula).");
        EXPECT_THAT(memo(*d).toStdString(), ::testing::EndsWith("Uvoz podataka je prekinut."));
    }
    kuke.connMain = skladistar;
    EXPECT_EQ(stanje(), prije);
    // The tables are the program users' again, as before the test.
    moduli.vrati();
    const std::string poslije = pravaProgramskihKorisnika();
    QSet<QString> a, b;
    for (const QString& r : QString::fromStdString(moduli.prije).split(','))
        a.insert(r);
    for (const QString& r : QString::fromStdString(poslije).split(','))
        b.insert(r);
    EXPECT_EQ(QStringList((a - b).values()).join(",").toStdString(), "");
    EXPECT_EQ(QStringList((b - a).values()).join(",").toStdString(), "");
}

// Nothing ticked: the run only checks, reads no file and writes nothing; its memo is the start
// line, the check done and the end line.
TEST_F(UvozIzDBFa, NothingTickedChecksNoFileAndEnds) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const std::string prije = stanje();
    auto d = otvori();
    for (auto* k : d->Podaci)
        k->setChecked(false);
    d->btnPokreni->click();
    const QStringList redovi = memo(*d).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(redovi.size(), 3) << memo(*d).toStdString();
    EXPECT_TRUE(redovi[0].startsWith(QString::fromUtf8("Uvoz podataka je započeo u ")))
        << memo(*d).toStdString();
    EXPECT_EQ(redovi[1].toStdString(), "Provjera DBF datoteka .. OK");
    EXPECT_TRUE(redovi[2].startsWith(QString::fromUtf8("Uvoz podataka je završen u ")))
        << memo(*d).toStdString();
    EXPECT_EQ(stanje(), prije);
}

// "&Odustani" while the goods step runs: the worker waits at its next statement while the question
// is asked. "Da" ends the run there and rolls it back whole: the post offices and partners of the
// steps before are not left either. "Ne" lets it go through, the bars at the whole run's rows:
// PTT 2, KDS 2, SKL 1, POR 1, KLS 1, ROB 2 (units of measure), ROB 2 (goods), DOK 1, TEZ 1 and
// TES 2 of March = 15; the last step (the receipts' items) at 2 of 2.
TEST_F(UvozIzDBFa, StopQuestionWhileTheGoodsStepRunsRollsTheRunBackOrGoesOn) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const struct {
        int odgovor;
        bool prekinut;
    } slucajevi[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.prekinut ? "Da" : "Ne");
        const std::string prije = stanje();
        auto d = otvori();
        bool pitano = false;
        QString gumbPrijePitanja;
        // The status window exists once the run has begun, before the worker's first line.
        QTimer::singleShot(0, d.get(), [&] {
            ASSERT_TRUE(d->StatusForm);
            QPlainTextEdit* m = d->StatusForm->memoMain;
            QObject::connect(m, &QPlainTextEdit::textChanged, d->StatusForm, [&, m] {
                if (pitano || !m->toPlainText().endsWith("Roba/usluge"))
                    return;
                pitano = true;
                gumbPrijePitanja = d->StatusForm->btnZatvori->text();
                seam.answer(c.odgovor, QString::fromUtf8("Želite prekinuti uvoz podataka?"));
                d->StatusForm->btnZatvori->click();
            });
        });
        d->btnPokreni->click();
        ASSERT_TRUE(pitano) << memo(*d).toStdString();
        EXPECT_EQ(gumbPrijePitanja, "&Odustani");
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_EQ(d->StatusForm->btnZatvori->text(), "&Zatvori");
        const QString m = memo(*d);
        EXPECT_TRUE(m.contains(QString::fromUtf8("Pošte .. OK"))) << m.toStdString();
        if (c.prekinut) {
            EXPECT_TRUE(m.contains(QString::fromUtf8("\nRoba/usluge\nUvoz podataka je prekinut.\n"
                                                     "Uvoz je poništen: ništa od ovog uvoza nije upisano u "
                                                     "bazu.")))
                << m.toStdString();
            EXPECT_FALSE(m.contains(QString::fromUtf8("završen u")));
            EXPECT_EQ(stanje(), prije);
        } else {
            EXPECT_TRUE(m.contains(QString::fromUtf8("\nRoba/usluge .. OK\n"))) << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromUtf8("Uvoz podataka je završen u")));
            EXPECT_EQ(redovi("SELECT Naziv FROM FakturiranjeRoba WHERE Oznaka = '502'"), "Šećer kristal");
            EXPECT_EQ(d->StatusForm->lblSveUkupnoMax->text(), "/15");
            EXPECT_EQ(d->StatusForm->lblSveUkupnoPozicija->text(), "15");
            EXPECT_EQ(d->StatusForm->lblSveUkupnoPosto->text(), "100%");
            EXPECT_EQ(d->StatusForm->pbSveUkupno->value(), 623);
            EXPECT_EQ(d->StatusForm->lblPojedino->text(), QString::fromUtf8("Knjiženja - stavke - ulazi:"));
            EXPECT_EQ(d->StatusForm->lblPojedinoMax->text(), "/2");
            EXPECT_EQ(d->StatusForm->lblPojedinoPozicija->text(), "2");
        }
        // The window then closes by its button alone, which now reads "&Zatvori".
        d->StatusForm->btnZatvori->click();
        EXPECT_FALSE(d->StatusForm->isVisible());
    }
}

// "&Zatvori" pressed right after "Da", while the stopped worker still rolls the run back: the
// status window stays (the import window under it stays out of reach, so the run cannot be
// started again or its window closed under the worker) and closes once the worker has ended.
TEST_F(UvozIzDBFa, ClosingTheStatusWhileTheStoppedRunEndsWaitsForTheWorker) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    const std::string prije = stanje();
    auto d = otvori();
    bool pitano = false, zatvoreno = false, vidljivPoslije = false, radiPoslije = false;
    QTimer::singleShot(0, d.get(), [&] {
        ASSERT_TRUE(d->StatusForm);
        QPlainTextEdit* m = d->StatusForm->memoMain;
        QObject::connect(m, &QPlainTextEdit::textChanged, d->StatusForm, [&, m] {
            if (pitano || !m->toPlainText().endsWith("Roba/usluge"))
                return;
            pitano = true;
            seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite prekinuti uvoz podataka?"));
            d->StatusForm->btnZatvori->click();
            // Handled before the worker's next report: the worker has not ended yet.
            QTimer::singleShot(0, d->StatusForm, [&] {
                zatvoreno = true;
                d->StatusForm->btnZatvori->click();
                vidljivPoslije = d->StatusForm->isVisible();
                radiPoslije = d->StatusForm->Thread != nullptr;
            });
        });
    });
    d->btnPokreni->click();
    ASSERT_TRUE(pitano) << memo(*d).toStdString();
    ASSERT_TRUE(zatvoreno);
    EXPECT_TRUE(radiPoslije);
    EXPECT_TRUE(vidljivPoslije);
    EXPECT_FALSE(d->StatusForm->isVisible());
    EXPECT_TRUE(
        memo(*d).endsWith(QString::fromUtf8("Uvoz podataka je prekinut.\n"
                                            "Uvoz je poništen: ništa od ovog uvoza nije upisano u bazu.")))
        << memo(*d).toStdString();
    EXPECT_EQ(stanje(), prije);
}

// "Da" while the goods step's statement is held by the database (it waits for a lock the test
// holds): the statement is cancelled and the run rolled back at once, without waiting for the
// lock. The sequence the blocked statement would step once past the lock shows that it never got
// there; a fallback releases the lock so that a run the stop does not reach ends all the same.
TEST_F(UvozIzDBFa, AStopCancelsTheStatementThatRunsAndRollsTheRunBack) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    struct Zapreka {
        Zapreka() {
            testsupport::connOwner().Execute(
                "CREATE SEQUENCE test_prekid_seq; GRANT USAGE, SELECT ON SEQUENCE test_prekid_seq TO PUBLIC; "
                "CREATE OR REPLACE FUNCTION test_prekid() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "PERFORM pg_advisory_xact_lock(716902); PERFORM nextval('test_prekid_seq'); RETURN NULL; END "
                "$$; CREATE TRIGGER test_prekid BEFORE INSERT ON FakturiranjeRoba FOR EACH STATEMENT "
                "EXECUTE FUNCTION test_prekid()");
        }
        ~Zapreka() {
            testsupport::connOwner().Execute("DROP TRIGGER IF EXISTS test_prekid ON FakturiranjeRoba; DROP "
                                             "FUNCTION IF EXISTS test_prekid(); DROP SEQUENCE IF EXISTS "
                                             "test_prekid_seq");
        }
    } zapreka;
    const std::string prije = stanje();
    db().Execute("SELECT pg_advisory_lock(716902)");
    bool pusteno = false;
    const auto pusti = [&] {
        if (!pusteno)
            db().Execute("SELECT pg_advisory_unlock(716902)");
        pusteno = true;
    };
    auto d = otvori();
    bool ceka = false;
    QTimer rezerva;
    rezerva.setSingleShot(true);
    QObject::connect(&rezerva, &QTimer::timeout, [&] { pusti(); });
    QTimer::singleShot(0, d.get(), [&] {
        ASSERT_TRUE(d->StatusForm);
        QPlainTextEdit* m = d->StatusForm->memoMain;
        QObject::connect(m, &QPlainTextEdit::textChanged, d->StatusForm, [&, m] {
            if (ceka || !m->toPlainText().endsWith("Roba/usluge"))
                return;
            ceka = true;
            rezerva.start(30000);
            // Once the worker has gone on: its goods statement waits for the lock.
            QTimer::singleShot(0, d->StatusForm, [&] {
                // Seen as the program user the worker logs in as.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return framework::Skalar(
                                   *framework::shellHooks().connMain,
                                   "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type "
                                   "= 'Lock' AND wait_event = 'advisory' AND pid <> "
                                   "pg_backend_pid()",
                                   {})
                                   .toInt() == 1;
                    },
                    20000));
                seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite prekinuti uvoz podataka?"));
                d->StatusForm->btnZatvori->click();
            });
        });
    });
    d->btnPokreni->click();
    rezerva.stop();
    pusti();
    ASSERT_TRUE(ceka) << memo(*d).toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(redovi("SELECT is_called FROM test_prekid_seq"), "False");
    EXPECT_TRUE(
        memo(*d).endsWith(QString::fromUtf8("\nRoba/usluge\nUvoz podataka je prekinut.\n"
                                            "Uvoz je poništen: ništa od ovog uvoza nije upisano u bazu.")))
        << memo(*d).toStdString();
    EXPECT_EQ(stanje(), prije);
}

// "Da" given after the worker had gone through (the question was open while the run was written):
// the window does not claim a stop, it tells that the run is in the database.
TEST_F(UvozIzDBFa, AStopAnsweredAfterTheRunWentThroughSaysItWasWritten) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    auto d = otvori();
    bool pitano = false;
    QString gumb;
    QTimer::singleShot(0, d.get(), [&] {
        ASSERT_TRUE(d->StatusForm && d->StatusForm->Thread);
        QPlainTextEdit* m = d->StatusForm->memoMain;
        QObject::connect(m, &QPlainTextEdit::textChanged, d->StatusForm, [&, m] {
            if (pitano || !m->toPlainText().contains(QString::fromUtf8("Uvoz podataka je završen u")))
                return;
            pitano = true;
            // The worker's last line is in: once its line has been shown it asks nothing more of
            // this thread, so waiting here without serving events keeps the window's own end of the
            // run queued until the question has been answered.
            QTimer::singleShot(0, d->StatusForm, [&] {
                QDeadlineTimer rok(60000);
                while (!d->StatusForm->Thread->isFinished() && !rok.hasExpired())
                    QThread::msleep(2);
                ASSERT_TRUE(d->StatusForm->Thread->isFinished());
                gumb = d->StatusForm->btnZatvori->text();
                seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite prekinuti uvoz podataka?"));
                d->StatusForm->btnZatvori->click();
            });
        });
    });
    d->btnPokreni->click();
    ASSERT_TRUE(pitano) << memo(*d).toStdString();
    EXPECT_EQ(gumb, "&Odustani");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    const QString m = memo(*d);
    EXPECT_TRUE(m.contains(QString::fromUtf8("Uvoz podataka je završen u"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QString::fromUtf8("\nUvoz je već bio dovršen i upisan u bazu.")))
        << m.toStdString();
    EXPECT_FALSE(m.contains(QString::fromUtf8("prekinut"))) << m.toStdString();
    EXPECT_EQ(redovi("SELECT Naziv FROM FakturiranjeRoba WHERE Oznaka = '502'"), "Šećer kristal");
    EXPECT_EQ(d->StatusForm->btnZatvori->text(), "&Zatvori");
}

// The second pass over the cost centres sets their buyers to sale on credit: when the database
// refuses that (here a rule of the installation on the partners), the message is led by that
// pass, and the cost centre of the first pass is not left either.
TEST_F(UvozIzDBFa, TheCostCentresSecondPassNamesItselfInItsFailure) {
    seam.allowUnscriptedNotices(true);
    maloprodajneTablice();
    pisi("KDS",
         {"KDS_X:C:6", "NAZ_1:C:40", "NAZ_2:C:40", "MAT_BROJ:C:13", "OIB:C:11", "TELEFON:C:20",
          "TELEFAX:C:20", "KONTAKT:C:30", "PTT_X:C:5", "ADRESA:C:40", "MJESTO:C:30"},
         {{"  93", "Gradski ured Sisak", "", "", "", "", "", "", "10000", "", "Zagreb"}});
    pisi("MTR", {"MTR_X:C:4", "NAZIV:C:30", "OIB:C:11", "KDS_X:C:6", "AKTIVAN:L"},
         {{"  93", "Ured Sisak", "", "  93", "T"}});
    // Partner 93 is there before the run, so that the first pass finds its buyer.
    {
        auto d = otvori();
        for (auto* k : d->Podaci)
            k->setChecked(false);
        d->Podaci["FPoste"]->setChecked(true);
        d->Podaci["FPoslovniPartneri"]->setChecked(true);
        d->btnPokreni->click();
        ASSERT_TRUE(memo(*d).contains(QString::fromUtf8("završen u"))) << memo(*d).toStdString();
    }
    db().Execute("UPDATE PoslovniPartneri SET ProdajaNaKredit = 0 WHERE Oznaka = '93'");
    struct Pravilo {
        Pravilo() {
            testsupport::connOwner().Execute(
                "CREATE OR REPLACE FUNCTION test_bez_kredita() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "RAISE EXCEPTION 'Kupac % ne kupuje na kredit.', NEW.Oznaka; END $$; CREATE TRIGGER "
                "test_bez_kredita BEFORE UPDATE OF ProdajaNaKredit ON PoslovniPartneri FOR EACH ROW EXECUTE "
                "FUNCTION test_bez_kredita()");
        }
        ~Pravilo() {
            testsupport::connOwner().Execute("DROP TRIGGER IF EXISTS test_bez_kredita ON PoslovniPartneri; "
                                             "DROP FUNCTION IF EXISTS test_bez_kredita()");
        }
    } pravilo;
    const std::string mjesta = redovi("SELECT count(*) FROM MjestaTroska");
    auto d = otvori();
    for (auto* k : d->Podaci)
        k->setChecked(false);
    d->Podaci["FMjestaTroska"]->setChecked(true);
    d->btnPokreni->click();
    EXPECT_THAT(seam.lastText().toStdString(),
                ::testing::StartsWith("Mjesta troška (ažuriranje PP) - Kupac 93 ne kupuje na kredit."));
    EXPECT_THAT(memo(*d).toStdString(), ::testing::EndsWith("Uvoz podataka je prekinut."));
    EXPECT_EQ(redovi("SELECT count(*) FROM MjestaTroska"), mjesta);
}

// The kinds are the administration's important data: a clerk without that right runs the kinds step
// and the missing kinds are added with their classes (a receipt of goods and finance, a change of
// the price alone, a stock issue of neither class) and the invoices' "FAK", as the files mark them.
TEST_F(UvozIzDBFa, AClerkWithoutTheImportantDataAddsTheMissingKinds) {
    seam.allowUnscriptedNotices(true);
    pisi("DOK", {"DOK_X:C:2", "NAZIV:C:30", "DOK_U:L", "DOK_I:L", "DOK_FU:L", "DOK_FI:L", "CAT:C:3"},
         {{"21", QString::fromUtf8("Primka iz veleprodaje"), "T", "F", "T", "F", ""},
          {"22", QString::fromUtf8("Promjena cijene robe"), "F", "F", "T", "F", ""},
          {"23", QString::fromUtf8("Otpremnica bez fakture"), "F", "T", "F", "F", ""}});
    // The administrator takes the storekeeper's right away for the run and gives it back after it.
    const auto pravoCuvara = [](bool da) {
        testsupport::connOwner().Execute(
            "SELECT PostaviPravoKorisnika((SELECT uid FROM sysusers WHERE login = " +
            rtl::QuotedStr(korisnikSkladista()) + "), 'VazniMaticniIFiskalniPodaci', " +
            (da ? "true" : "false") + ")");
    };
    pravoCuvara(false);
    const auto vrati = qScopeGuard([&] { pravoCuvara(true); });
    auto d = otvori();
    for (QCheckBox* k : std::as_const(d->Podaci))
        k->setChecked(false);
    d->Podaci["FDokumenti"]->setChecked(true);
    d->btnPokreni->click();
    EXPECT_TRUE(memo(*d).contains("Uvoz podataka je završen")) << memo(*d).toStdString();
    // The kind's flags as the file marks them: in, out, debit, credit.
    EXPECT_EQ(
        redovi(
            "SELECT d.Oznaka, d.Naziv, k.Naziv, concat_ws('', d.Ulazni::int, d.Izlazni::int, d.Dugovni::int, "
            "d.Potrazni::int) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
            "k.ID = d.KlasaID WHERE d.Oznaka IN ('21', '22', '23', 'FAK') ORDER BY d.Oznaka"),
        "21|Primka iz veleprodaje|Primke po prodajnoj cijeni|1010\n"
        "22|Promjena cijene robe|Zapisnik o promjeni cijena|0010\n"
        "23|Otpremnica bez fakture|Ostali dokumenti|0100\n"
        "FAK|Računi (Rn)|Računi|0101");
    // The class the run had to make itself is of neither purchasing nor sales.
    EXPECT_EQ(
        redovi("SELECT Nabava::int || '|' || Prodaja::int FROM FakturiranjeKlaseDokumenata WHERE Naziv = "
               "'Ostali dokumenti'"),
        "0|0");
}

} // namespace
