// A month of a company's VAT books (issued and received, every rate, EU goods and services,
// the domestic reverse charge, import, a non-deductible input VAT, a correction) filled into
// the 2026 layout by the bookkeeper through the form: every field of sections I to III and
// line IV against the table worked by hand below, the ObrazacPDV file against the official
// schema, hand entry with its refusals, and the printable form.
#include "KnjigePDV.h"

#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "platform/ado/EDatabaseError.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202301.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>

using namespace taxtest;
using tax::TfrmObrazacPDV;

namespace {

const QDate kOd(2026, 1, 1), kDo(2026, 1, 31);

// January 2026, worked by hand (booked base / base from VAT / VAT):
//  issued:  I.1 3.000,00 reverse charge; I.3 5.000,00 + 1.500,00 EU goods; I.4 1.200,00 EU services;
//           I.8 400,00; I.9 800,00 export; I.11 60,00 at 0 %
//           II.1 pos 202, 5 %: 100,00 / 100,00 / 5,00 (positions 201 to 203 are alike)
//           II.2 pos 201, 13 % 200,00 / 26,00 and 10 % 50,00 / 5,00: 250,00 / 250,00 / 31,00
//           II.3 pos 201 25 % 1.000,00 / 250,00, 22 % 100,00 / 22,01 and 23 % 200,00 / 46,01
//                (from VAT 1.000 + 100,0454... + 200,0434... = 1.300,09), pos 203 services
//                100,00 / 25,01 (from VAT 100,04): 1.400,00 / 1.400,13 / 343,03
//           not counted: a book kept out of the return, a voucher of 1.2., one of another entity,
//           one on an account without a position, a sale on position 204 (II.4 is III.4's copy)
//  received: III.1 pos 301 5 % goods 300,00 / 15,01 (from VAT 300,20); III.2 pos 302 13 %
//           100,00 / 13,00; III.3 pos 301 25 % 2.000,00 / 500,00, a non-deductible 400,00 / 100,00
//           (base only) and pos 303 22 % 50,00 / 11,00 and 23 % 100,00 / 23,00:
//           2.550,00 / 2.150,00 / 534,00
//           III.4 = II.4 reverse charge 1.000,00 / 250,00; III.7 = II.7 EU goods 400,00 / 100,00;
//           III.8 = II.8 EU services 5 % 200,00 / 10,00 (pos 305); III.9 = II.9 10 % services
//           300,00 / 30,00 (pos 308); III.13 = II.13 foreign supplier 800,00 / 200,00; III.14 import
//           4.000,00 / 1.000,00; III.15 correction -50,00
//           not counted: 800,00 / 200,00 in a received-invoice book kept out of the return
//  I. 11.960,00; II. 4.450,00 / 4.450,13 / 969,03; III. 9.650,00 / 9.250,20 / 2.102,01;
//  000 16.410,13; IV. -1.132,98 (refund)
const std::vector<std::pair<const char*, const char*>> kOcekivano = {
    {"edt101osn", "3.000,00"},
    {"edt102osn", "0,00"},
    {"edt103osn", "6.500,00"},
    {"edt104osn", "1.200,00"},
    {"edt105osn", "0,00"},
    {"edt106osn", "0,00"},
    {"edt107osn", "0,00"},
    {"edt108osn", "400,00"},
    {"edt109osn", "800,00"},
    {"edt110osn", "0,00"},
    {"edt111osn", "60,00"},
    {"edt100osn", "11.960,00"},
    {"edt201osnDisable", "100,00"},
    {"edt201osn", "100,00"},
    {"edt201pdv", "5,00"},
    {"edt202osnDisable", "250,00"},
    {"edt202osn", "250,00"},
    {"edt202pdv", "31,00"},
    {"edt203osnDisable", "1.400,00"},
    {"edt203osn", "1.400,13"},
    {"edt203pdv", "343,03"},
    {"edt204osnDisable", "1.000,00"},
    {"edt204osn", "1.000,00"},
    {"edt204pdv", "250,00"},
    {"edt205osn", "0,00"},
    {"edt206osn", "0,00"},
    {"edt207osnDisable", "400,00"},
    {"edt207osn", "400,00"},
    {"edt207pdv", "100,00"},
    {"edt208osnDisable", "200,00"},
    {"edt208osn", "200,00"},
    {"edt208pdv", "10,00"},
    {"edt209osnDisable", "300,00"},
    {"edt209osn", "300,00"},
    {"edt209pdv", "30,00"},
    {"edt210pdv", "0,00"},
    {"edt211pdv", "0,00"},
    {"edt212pdv", "0,00"},
    {"edt213osnDisable", "800,00"},
    {"edt213osn", "800,00"},
    {"edt213pdv", "200,00"},
    {"edt214pdv", "0,00"},
    {"edt215pdv", "0,00"},
    {"edt200osnDisable", "4.450,00"},
    {"edt200osn", "4.450,13"},
    {"edt200pdv", "969,03"},
    {"edt301osnDisable", "300,00"},
    {"edt301osn", "300,20"},
    {"edt301pdv", "15,01"},
    {"edt302osnDisable", "100,00"},
    {"edt302osn", "100,00"},
    {"edt302pdv", "13,00"},
    {"edt303osnDisable", "2.550,00"},
    {"edt303osn", "2.150,00"},
    {"edt303pdv", "534,00"},
    {"edt304osnDisable", "1.000,00"},
    {"edt304osn", "1.000,00"},
    {"edt304pdv", "250,00"},
    {"edt305pdv", "0,00"},
    {"edt306pdv", "0,00"},
    {"edt307osnDisable", "400,00"},
    {"edt307osn", "400,00"},
    {"edt307pdv", "100,00"},
    {"edt308osnDisable", "200,00"},
    {"edt308osn", "200,00"},
    {"edt308pdv", "10,00"},
    {"edt309osnDisable", "300,00"},
    {"edt309osn", "300,00"},
    {"edt309pdv", "30,00"},
    {"edt310pdv", "0,00"},
    {"edt311pdv", "0,00"},
    {"edt312pdv", "0,00"},
    {"edt313osnDisable", "800,00"},
    {"edt313osn", "800,00"},
    {"edt313pdv", "200,00"},
    {"edt314osnDisable", "4.000,00"},
    {"edt314osn", "4.000,00"},
    {"edt314pdv", "1.000,00"},
    {"edt315pdv", "-50,00"},
    {"edt300osnDisable", "9.650,00"},
    {"edt300osn", "9.250,20"},
    {"edt300pdv", "2.102,01"},
    {"edt000osn", "16.410,13"},
    {"edt400pdv", "-1.132,98"},
};

class ObrazacPDV : public KnjigePDV {
protected:
    QString njemacki, austrijski;

    void SetUp() override {
        KnjigePDV::SetUp();
        njemacki = partner("Kupac GmbH", "DE", "123456789");
        austrijski = partner("Klijent GmbH", "AT", "U12345678");
        const QDate d(2026, 1, 15);
        ira(d, "101", {{"TuzemniPrijenosPorezneObveze", "3000"}, {"UkupanIznos", "3000"}});
        red("IRA", d, "103", knjigaEU, {{"IsporukaDobaraUnutarEU", "5000"}}, njemacki);
        red("IRA", kOd, "103", knjigaEU, {{"IsporukaDobaraUnutarEU", "1500"}}, njemacki);
        red("IRA", kDo, "104", knjigaEU, {{"ObavljeneUslugeUnutarEU", "1200"}}, austrijski);
        ira(d, "108", {{"OslobodjenoTuzemstvo", "400"}});
        ira(d, "109", {{"OslobodjenoIzvoz", "800"}});
        ira(d, "111", {{"VrijednostIsporuke0", "60"}});
        ira(d, "202", {{"Osnovica5", "100"}, {"Porez5", "5"}});
        ira(d, "201", {{"Osnovica13", "200"}, {"Porez13", "26"}, {"Osnovica10", "50"}, {"Porez10", "5"}});
        ira(d, "201",
            {{"Osnovica25", "1000"},
             {"Porez25", "250"},
             {"Osnovica22", "100"},
             {"Porez22", "22.01"},
             {"Osnovica23", "200"},
             {"Porez23", "46.01"}});
        ira(d, "203", {{"Osnovica25_Usluge", "100"}, {"Porez25_Usluge", "25.01"}});
        // Not counted: a book kept out of the return, a day after the period, another entity,
        // an account without a position, a sale on position 204.
        red("IRA", d, "201", knjigaIzvan, {{"Osnovica25", "999"}, {"Porez25", "249.75"}});
        ira(QDate(2026, 2, 1), "201", {{"Osnovica25", "80"}, {"Porez25", "20"}});
        const QString drugi = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga d.o.o.')");
        const QString tudji = stavka(nalog(d, temeljnica, drugi), konto("201"));
        db().Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, Osnovica25, Porez25) VALUES (" +
                     lit(tudji) + ", " + lit(knjigaIRA) + ", 40, 10)");
        const QString bezPozicije = stavka(nalog(d, temeljnica), {});
        db().Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, Osnovica25, Porez25) VALUES (" +
                     lit(bezPozicije) + ", " + lit(knjigaIRA) + ", 40, 10)");
        ira(d, "204", {{"Osnovica25", "700"}, {"Porez25", "175"}});

        ura(d, "301", {{"Osnovica25", "2000"}, {"Pretporez25MSO", "500"}});
        ura(d, "301", {{"Osnovica25", "400"}, {"Pretporez25NMSO", "100"}});
        ura(d, "301", {{"Osnovica5", "300"}, {"Pretporez5MSO", "15.01"}});
        ura(d, "302", {{"Osnovica13", "100"}, {"Pretporez13MSO", "13"}});
        ura(d, "303",
            {{"Osnovica22", "50"},
             {"Pretporez22MSO", "11"},
             {"Osnovica23", "100"},
             {"Pretporez23MSO", "23"}});
        ura(d, "304", {{"Osnovica25", "1000"}, {"Pretporez25MSO", "250"}});
        ura(d, "305",
            {{"Osnovica25", "400"},
             {"Pretporez25MSO", "100"},
             {"Osnovica5_Usluge", "200"},
             {"Pretporez5MSO_Usluge", "10"}});
        ura(d, "308", {{"Osnovica10_Usluge", "300"}, {"Pretporez10MSO_Usluge", "30"}});
        ura(d, "311", {{"Osnovica25_Usluge", "800"}, {"Pretporez25MSO_Usluge", "200"}});
        ura(d, "314", {{"Osnovica25", "4000"}, {"Pretporez25MSO", "1000"}});
        ura(d, "315", {{"Pretporez25MSO", "-50"}});
        // Not counted: a received-invoice book kept out of the return.
        const QString uraIzvan = knjigaIzRegistra("URA", "URA interna " + ro.mid(1, 6), true);
        red("URA", d, "301", uraIzvan, {{"Osnovica25", "800"}, {"Pretporez25MSO", "200"}});
    }

    template <class F> F* popunjen() {
        F* f = otvori(new F(nullptr, "Financijsko knjigovodstvo", "PDV"));
        f->dtpDatumOd->SetDate(kOd);
        f->dtpDatumDo->SetDate(kDo);
        f->btnPopuniObrazac->click();
        return f;
    }

    static QString tekstPolja(TfrmObrazacPDV* f, const QString& k) { return f->Polje(k)->text(); }

    // Types into an amount edit and leaves it, as a user does.
    static void upisi(TfrmObrazacPDV* f, const QString& k, const QString& tekst) {
        f->Polje(k)->setText(tekst);
        emit f->Polje(k)->editingFinished();
    }
};

} // namespace

TEST_F(ObrazacPDV, AMonthOfBooksFillsEveryLineAsWorkedByHand) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    EXPECT_EQ(f->Caption(), "Financijsko knjigovodstvo - Obrazac PDV (v.2026.01)");
    EXPECT_EQ(f->Label1->text(), "[v.2026.01]");
    for (const auto& [kontrola, iznos] : kOcekivano)
        EXPECT_EQ(tekstPolja(f, kontrola), iznos) << kontrola;
    EXPECT_FALSE(f->rucnoMijenjano);
    EXPECT_EQ(f->edtPorObveznik_KucniBroj->text(), "12");
    EXPECT_EQ(f->edtKontakt_Telefon->text(), "+38512345678");
    EXPECT_EQ(f->edtPorIspostavaBroj->text(), "3401");
    // The 2023 layout fills by invoices the same.
    auto* stari = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>();
    for (const auto& [kontrola, iznos] : kOcekivano)
        EXPECT_EQ(tekstPolja(stari, kontrola), iznos) << kontrola;
}

TEST_F(ObrazacPDV, TheFileValidatesAgainstTheOfficialSchemaAndCarriesTheFilledAmounts) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    // The bookkeeper asks for the refund of line IV (1.132,98), of which 132,98 is assigned and 200,00
    // goes to the advance, typed into the footer as the other amounts are.
    for (const auto& [e, tekst] : {std::pair{f->edtPovratIznos, "1.132,98"},
                                   {f->edtPredujamIznos, "200"},
                                   {f->edtUstupIznos, "132,98"}}) {
        e->setText(tekst);
        emit e->editingFinished();
    }
    dialogs.clear();
    f->btnPrikazi->click();
    const QString datoteka = f->DatotekaXml();
    EXPECT_TRUE(datoteka.endsWith("izvjestaji/ObrazacPDV.xml")) << datoteka.toStdString();
    ASSERT_TRUE(QFile::exists(datoteka));
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_EQ(greskeSheme(datoteka, izvorProjekta() + "/xsd/pdv-v11-0/ObrazacPDV-v11-0.xsd"), QString());
    QFile d(datoteka);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray b = d.readAll();
    EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF<ObrazacPDV xmlns="));
    EXPECT_TRUE(b.endsWith("</ObrazacPDV>\r\n"));
    for (const char* dio : {"    <Podatak103>6500.00</Podatak103>",
                            "      <Vrijednost>1400.13</Vrijednost>\r\n"
                            "      <Porez>343.03</Porez>",
                            "    <Podatak315>-50.00</Podatak315>", "    <Podatak400>-1132.98</Podatak400>",
                            "    <Podatak660>false</Podatak660>",
                            "<Naziv>Trgovina Lipa &amp; Hrast d.o.o.</Naziv>", "    <PodaciZaUstup/>",
                            "<Uskladjenost dc=\"http://purl.org/dc/terms/conformsTo\">"
                            "ObrazacPDV-v11-0</Uskladjenost>"})
        EXPECT_TRUE(b.contains(dio)) << dio;
    // The typed refund, advance and assignment are filed; the form takes no donations.
    EXPECT_TRUE(
        b.contains("    <Povrat>1132.98</Povrat>\r\n    <PodaciZaUstup/>\r\n    <Predujam>200.00</Predujam>"
                   "\r\n    <UstupPovrata>132.98</UstupPovrata>\r\n"));
    EXPECT_TRUE(b.contains("    <Podatak704>\r\n      <NabavnaVrijednost>0.00</NabavnaVrijednost>"));
}

// Once the return of January is produced ("Prikaži": its file and its printed form), the
// bookkeeper's plain writes to the book rows of January are refused by the database, while
// February's rows stay open and the record of produced returns is his to read only. The return
// of January is produced again as before.
TEST_F(ObrazacPDV, TheBookRowsOfAPeriodWhoseReturnWasProducedAreHeld) {
    const QString veljaca = ura(kDo.addDays(1), "301", {{"Osnovica25", "100"}, {"Pretporez25MSO", "25"}});
    const auto redKnjige = [&](const char* knjiga, const QString& uvjet) {
        return tekst(QStringLiteral("SELECT min(r.ID::text) FROM Financijsko%1 r JOIN FinancijskoStavke s ON "
                                    "s.ID = r.StavkaID JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID "
                                    "WHERE z.RadnaOrganizacijaID = %2 AND %3")
                         .arg(QLatin1String(knjiga), lit(ro), uvjet));
    };
    const QString sijecanj = "z.Datum >= " + sqlDatum(kOd) + " AND z.Datum < " + sqlDatum(kDo.addDays(1));
    const QString uraSijecanj = redKnjige("URA", sijecanj);
    // A row the move below changes: not one already in the book it is moved to.
    const QString iraSijecanj =
        redKnjige("IRA", sijecanj + " AND r.KnjigaID IS DISTINCT FROM " + lit(knjigaIzvan));
    const QString uraVeljaca = redKnjige("URA", "s.ID = " + lit(veljaca));
    ASSERT_FALSE(uraSijecanj.isEmpty());
    ASSERT_FALSE(iraSijecanj.isEmpty());
    const auto pokusaj = [&](const QString& sql) {
        korisnik->BeginTrans();
        QString greska;
        try {
            korisnik->Execute(sql);
        } catch (const ado::EDatabaseError& e) {
            greska = e.message();
        }
        korisnik->RollbackTrans();
        return greska;
    };
    const QString promjenaURA = "UPDATE FinancijskoURA SET Osnovica25 = 1 WHERE ID = " + lit(uraSijecanj);
    ASSERT_EQ(pokusaj(promjenaURA), "");
    // The item of January's row and the vouchers of both months.
    const QString stavkaSijecanj =
        "(SELECT StavkaID FROM FinancijskoURA WHERE ID = " + lit(uraSijecanj) + ")";
    const QString temeljnicaSijecanj =
        "(SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = " + stavkaSijecanj + ")";
    const QString temeljnicaVeljaca =
        "(SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = " + lit(veljaca) + ")";
    const QString brisanjeStavke = "DELETE FROM FinancijskoStavke WHERE ID = " + stavkaSijecanj;
    const QString pomakSijecnja = "UPDATE FinancijskoZaglavlja SET Datum = " + sqlDatum(kDo.addDays(3)) +
                                  " WHERE ID = " + temeljnicaSijecanj;
    ASSERT_EQ(pokusaj(brisanjeStavke), "");
    ASSERT_EQ(pokusaj(pomakSijecnja), "");

    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();

    const QString drzi = "jer je za njegovo razdoblje predan obrazac PDV";
    const struct {
        QString sql, poruka;
    } slucajevi[] = {
        {promjenaURA, "Ne možete mijenjati zapis knjige URA " + drzi},
        {"DELETE FROM FinancijskoURA WHERE ID = " + lit(uraSijecanj),
         "Ne možete brisati zapis knjige URA " + drzi},
        {"UPDATE FinancijskoIRA SET KnjigaID = " + lit(knjigaIzvan) + " WHERE ID = " + lit(iraSijecanj),
         "Ne možete mijenjati zapis knjige IRA " + drzi},
        // A row of February moved onto an item of January.
        {"UPDATE FinancijskoURA SET StavkaID = (SELECT StavkaID FROM FinancijskoURA WHERE ID = " +
             lit(uraSijecanj) + ") WHERE ID = " + lit(uraVeljaca),
         "Ne možete mijenjati zapis knjige URA " + drzi},
        // The rows taken out of the period, or brought into it, through their items and vouchers.
        {brisanjeStavke,
         "Ne možete brisati stavku s knjigom PDV-a jer je za njezino razdoblje predan obrazac PDV"},
        {"UPDATE FinancijskoStavke SET ZaglavljeID = " + temeljnicaVeljaca + " WHERE ID = " + stavkaSijecanj,
         "Ne možete premjestiti stavku s knjigom PDV-a"},
        {"UPDATE FinancijskoStavke SET ZaglavljeID = " + temeljnicaSijecanj + " WHERE ID = " + lit(veljaca),
         "Ne možete premjestiti stavku s knjigom PDV-a"},
        {pomakSijecnja,
         "Ne možete mijenjati temeljnicu sa stavkama knjige PDV-a jer je za njezino razdoblje predan "
         "obrazac PDV"},
        {"UPDATE FinancijskoZaglavlja SET Datum = " + sqlDatum(kOd) + " WHERE ID = " + temeljnicaVeljaca,
         "Ne možete premjestiti temeljnicu sa stavkama knjige PDV-a u razdoblje za koje je predan obrazac "
         "PDV"},
        {"DELETE FROM FinancijskoZaglavlja WHERE ID = " + temeljnicaSijecanj,
         "Ne možete brisati temeljnicu sa stavkama knjige PDV-a"},
        {"DELETE FROM PDVPredaniObrasci", "Nemate pravo na tu radnju u tablici PDVPredaniObrasci"},
        {"INSERT INTO PDVPredaniObrasci (Knjigovodstvo, RadnaOrganizacijaID, DatumOd, DatumDo) VALUES "
         "('Financijsko', " +
             lit(ro) + ", '2026-02-01', '2026-02-28')",
         "Nemate pravo na tu radnju u tablici PDVPredaniObrasci"},
        {"SELECT ZapisiObrazacPDV('Financijsko', " + lit(ro) + ", '2026-02-28', '2026-02-01')",
         "Neispravno razdoblje obrasca PDV."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_TRUE(pokusaj(c.sql).contains(c.poruka)) << pokusaj(c.sql).toStdString();
    }
    EXPECT_EQ(pokusaj("UPDATE FinancijskoURA SET Osnovica25 = 120 WHERE ID = " + lit(uraVeljaca)), "");
    EXPECT_EQ(pokusaj("UPDATE FinancijskoZaglavlja SET Datum = " + sqlDatum(kDo.addDays(5)) +
                      " WHERE ID = " + temeljnicaVeljaca),
              "");
    // The books' numbering gives the period's rows their numbers after the return as before.
    EXPECT_EQ(pokusaj("UPDATE FinancijskoURA SET RbrKnjigeURA = 1 WHERE ID = " + lit(uraSijecanj)), "");
    EXPECT_EQ(tekst("SELECT string_agg(Knjigovodstvo || ' ' || DatumOd || ' ' || DatumDo, ', ') FROM "
                    "PDVPredaniObrasci WHERE RadnaOrganizacijaID = " +
                    lit(ro)),
              "Financijsko 2026-01-01 2026-01-31");

    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();
}

TEST_F(ObrazacPDV, TheFootersAmountsAreCheckedAsTheTypedAmountsAre) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    const struct {
        const char* unos;
        const char* poruka; // empty: taken
    } slucajevi[] = {
        {"abc", "Neispravan iznos: \"abc\"."},
        {"12.5", "Neispravan iznos: \"12.5\"."},
        {"1,234", "Neispravan iznos: \"1,234\"."},
        {"-10,00", "Iznos \"-10,00\" ne smije biti negativan."},
        {"10.000,50", ""},
        {"", ""},
    };
    for (QLineEdit* e : {f->edtPovratIznos, f->edtPredujamIznos, f->edtUstupIznos})
        for (const auto& c : slucajevi) {
            SCOPED_TRACE(e->objectName().toStdString() + " " + c.unos);
            e->setText("5,00");
            emit e->editingFinished();
            dialogs.clear();
            e->setText(c.unos);
            emit e->editingFinished();
            if (*c.poruka) {
                ASSERT_EQ(dialogs.shown().size(), 1);
                EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8(c.poruka)))
                    << dialogs.lastText().toStdString();
                EXPECT_EQ(e->text(), "5,00");
            } else {
                EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
                EXPECT_EQ(e->text(), c.unos);
            }
        }
    // A bad amount put there otherwise stops "Prikaži" before any file is written.
    f->edtPredujamIznos->setText("-1");
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("Iznos \"-1\" ne smije biti negativan."));
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
}

// A book row of the period on an account without a VAT-return position is left out of every
// field: the fill names it, and the file of a return short by it is not written.
TEST_F(ObrazacPDV, ARowOnAnAccountWithoutAPositionIsNamedAndNoFileIsWritten) {
    ira(QDate(2026, 1, 20), "",
        {{"BrojIzlaznogRacuna", "'7-P1-1'"}, {"Osnovica25", "400"}, {"Porez25", "100"}});
    dialogs.clear();
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.startsWith("Konta ovih redova knjiga PDV-a razdoblja nemaju PDV poziciju"))
        << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("\r\n\r\nIRA 7-P1-1, konto " + ro.mid(1, 6) + ", temeljnica "))
        << poruka.toStdString();
    // The general ledger's chart is where the position is typed.
    EXPECT_TRUE(poruka.endsWith("Upišite PDV poziciju (v.2014.01) kontima u kontnom planu (Matični podaci -> "
                                "Kontni plan). Dok je nemaju, XML datoteka obrasca se ne formira."))
        << poruka.toStdString();
    // The rows that have their positions still fill the form as before.
    for (const auto& [kontrola, iznos] : kOcekivano)
        EXPECT_EQ(tekstPolja(f, kontrola), iznos) << kontrola;
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), poruka);
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
}

// A craftsman's row on an account without a position names the craftsmen's own chart, on his
// ribbon tab, as the place to type it; no file is written.
TEST_F(ObrazacPDV, ACraftsmansRowWithoutAPositionNamesTheCraftsmensChart) {
    knjigovodstvo("Obrtnici");
    ira(kOd.addDays(9), "",
        {{"BrojIzlaznogRacuna", "'9-P1-1'"},
         {"UkupanIznos", "500"},
         {"Osnovica25", "400"},
         {"Porez25", "100"}});
    auto* f =
        otvori(new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Knjigovodstvo obrtnika", "PDV"));
    f->dtpDatumOd->SetDate(kOd);
    f->dtpDatumDo->SetDate(kDo);
    f->PodesiZaObracunPremaNaplacenimNaknadama();
    ASSERT_FALSE(f->cb660->isChecked());
    dialogs.clear();
    f->btnPopuniObrazac->click();
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.contains("\r\n\r\nIRA 9-P1-1, konto ")) << poruka.toStdString();
    EXPECT_TRUE(
        poruka.endsWith("Upišite PDV poziciju (v.2014.01) kontima u kontnom planu obrtnika (Obrtnici -> "
                        "Matični podaci -> Kontni plan). Dok je nemaju, XML datoteka obrasca se ne "
                        "formira."))
        << poruka.toStdString();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), poruka);
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
}

// The program's folder is no place for the user's files: with the data folder's XML folder set
// (as the running program sets it) the file goes there, the folder made when missing.
// A craftsman filing by invoices counts his daily turnover (the cash sales) by its books in full:
// a row without a position counts and names no missing position, one on an account with a
// position counts once. Hand-worked: the invoice on position 203 1.000,00 / 250,00; the daily
// book 100,00 at 13 % / 13,00 and 100,00 at 5 % / 5,00; II.1 100,00 / 5,00, II.2 100,00 / 13,00,
// II.3 1.000,00 / 250,00, section II 1.200,00 / 268,00, IV 268,00.
TEST_F(ObrazacPDV, ACraftsmanFilingByInvoicesCountsHisDailyTurnoverByItsBooks) {
    knjigovodstvo("Obrtnici");
    const QString bla = knjigaVrste("BLA");
    ira(kOd.addDays(9), "203", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    red("IRA", kOd.addDays(11), "", bla, {{"UkupanIznos", "113"}, {"Osnovica13", "100"}, {"Porez13", "13"}});
    red("IRA", kOd.addDays(13), "201", bla, {{"UkupanIznos", "105"}, {"Osnovica5", "100"}, {"Porez5", "5"}});
    auto* f =
        otvori(new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Knjigovodstvo obrtnika", "PDV"));
    f->dtpDatumOd->SetDate(kOd);
    f->dtpDatumDo->SetDate(kDo);
    f->PodesiZaObracunPremaNaplacenimNaknadama();
    ASSERT_FALSE(f->cb660->isChecked());
    dialogs.clear();
    f->btnPopuniObrazac->click();
    for (const auto& p : dialogs.shown())
        EXPECT_FALSE(p.text.contains("nemaju PDV poziciju")) << p.text.toStdString();
    provjeriIznose(f,
                   {{"edt201osnDisable", "100,00"},
                    {"edt201osn", "100,00"},
                    {"edt201pdv", "5,00"},
                    {"edt202osnDisable", "100,00"},
                    {"edt202osn", "100,00"},
                    {"edt202pdv", "13,00"},
                    {"edt203osnDisable", "1.000,00"},
                    {"edt203osn", "1.000,00"},
                    {"edt203pdv", "250,00"},
                    {"edt200osnDisable", "1.200,00"},
                    {"edt200osn", "1.200,00"},
                    {"edt200pdv", "268,00"},
                    {"edt000osn", "1.200,00"},
                    {"edt400pdv", "268,00"}},
                   "January 2026");
}

TEST_F(ObrazacPDV, TheFileIsWrittenIntoTheDataFoldersXmlFolder) {
    QTemporaryDir podaci;
    framework::izvjestaj::reportEnvironment().filingFolder = podaci.path() + "/XML/";
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(f->DatotekaXml(), podaci.path() + "/XML/ObrazacPDV.xml");
    EXPECT_TRUE(QFile::exists(podaci.path() + "/XML/ObrazacPDV.xml")) << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(program.filePath("izvjestaji/ObrazacPDV.xml")));
    framework::izvjestaj::reportEnvironment().filingFolder.clear();
}

TEST_F(ObrazacPDV, AFileTheDiskCannotTakeIsReportedAsNotWritten) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    // The e-filing file's place leads to a device that is always full: opening and writing
    // succeed, the data are refused only when they reach the disk.
    const QString datoteka = program.filePath("izvjestaji/ObrazacPDV.xml");
    ASSERT_TRUE(QFile::link("/dev/full", datoteka));
    dialogs.clear();
    f->btnPrikazi->click();
    QString poruka;
    for (const auto& s : dialogs.shown())
        if (s.text.startsWith("XML datoteka"))
            poruka = s.text;
    EXPECT_TRUE(poruka.startsWith("XML datoteka NIJE formirana.\r\n")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << poruka.toStdString();
    EXPECT_TRUE(poruka.endsWith("Lokacija: " + datoteka)) << poruka.toStdString();
    // Nothing the copy button or the user could take for the return is left under its name.
    EXPECT_FALSE(QFileInfo::exists(datoteka));
    EXPECT_FALSE(QFileInfo(datoteka).isSymLink());
}

// Header data outside the schema: the file is refused with the element the schema holds
// against, the findings named, no file is left for the copy and no return is recorded as filed.
TEST_F(ObrazacPDV, HeaderDataOutsideTheSchemaAreReportedAndNoFileIsWritten) {
    const QString predanih = "SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + lit(ro);
    const QString prije = tekst(predanih);
    db().Execute(
        "UPDATE RadneOrganizacije SET PorezniBroj = '1234567890', TelefonKontaktOsobeKnjigovodstvo = "
        "'01/234', EmailKontaktOsobeKnjigovodstvo = 'a@b.hr' WHERE ID = " +
        lit(ro));
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    QFile::remove(program.filePath("izvjestaji/ObrazacPDV.xml"));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8(
            "Obrazac PDV nije formiran ni zapisan kao predan: nedostaju ili nisu ispravni ovi podaci "
            "zaglavlja:\r\n\r\n"
            "- OIB podnositelja obrasca: upisuje ga administrator u podatke poslovnog subjekta (Poslovni "
            "subjekti, stranica \"Općenito\")\r\n"
            "- Telefon kontakt osobe za knjigovodstvo: upisuje ga administrator u podatke poslovnog "
            "subjekta (Poslovni subjekti, stranica \"Kontakt osobe\", polja za knjigovodstvo)\r\n"
            "- E-mail kontakt osobe za knjigovodstvo: upisuje ga administrator u podatke poslovnog "
            "subjekta (Poslovni subjekti, stranica \"Kontakt osobe\", polja za knjigovodstvo)\r\n\r\n"
            "Podaci se mogu i ispraviti u zaglavlju obrasca prije ponovnog pritiska na \"Prikaži\"."));
    EXPECT_FALSE(QFileInfo::exists(program.filePath("izvjestaji/ObrazacPDV.xml")));
    EXPECT_FALSE(QFileInfo::exists(f->DatotekaXml()));
    EXPECT_EQ(tekst(predanih), prije);
    EXPECT_FALSE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_FALSE(f->pnlDatoteka->isEnabled());
}

// An entity made without its tax office: the file would carry an empty office, so "Prikaži"
// refuses it, naming the office and who sets it, with no file and nothing recorded as filed.
// With the office set, the return is produced and recorded for the entity the user works in,
// given as the session gives it (a braced upper-case ID); one chosen while the form was open
// first fills the form with its own data and records nothing.
TEST_F(ObrazacPDV, AReturnWithoutTheTaxOfficeIsRefusedAndAValidOneIsRecordedForTheCurrentEntity) {
    const QString predanih = "SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + lit(ro);
    const QString ispostava =
        tekst("SELECT PoreznaUpravaIspostavaID FROM RadneOrganizacije WHERE ID = " + lit(ro));
    db().Execute("UPDATE RadneOrganizacije SET PoreznaUpravaIspostavaID = NULL WHERE ID = " + lit(ro));
    const QString datoteka = program.filePath("izvjestaji/ObrazacPDV.xml");
    QFile::remove(datoteka);
    const QString prije = tekst(predanih);
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    EXPECT_EQ(f->edtPorIspostavaBroj->text(), "");
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8(
            "Obrazac PDV nije formiran ni zapisan kao predan: nedostaju ili nisu ispravni ovi podaci "
            "zaglavlja:\r\n\r\n"
            "- Broj ispostave područnog ureda: ispostavu porezne uprave upisuje administrator u podatke "
            "poslovnog subjekta (Poslovni subjekti, stranica \"Općenito\", polje \"Porezna "
            "ispostava\")\r\n\r\n"
            "Podaci se mogu i ispraviti u zaglavlju obrasca prije ponovnog pritiska na \"Prikaži\"."));
    EXPECT_FALSE(QFileInfo::exists(datoteka));
    EXPECT_EQ(tekst(predanih), prije);

    // The administrator sets the office; the session names the entity in its own spelling.
    db().Execute("UPDATE RadneOrganizacije SET PoreznaUpravaIspostavaID = " + lit(ispostava) +
                 " WHERE ID = " + lit(ro));
    const QString uSesiji = "{" + QUuid::fromString(ro).toString(QUuid::WithoutBraces).toUpper() + "}";
    framework::izvjestaj::reportEnvironment().currentEntityId = [uSesiji] { return uSesiji; };
    f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    EXPECT_EQ(f->edtPorIspostavaBroj->text(), "3401");
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.lastText().startsWith("XML datoteka je formirana."))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(datoteka));
    EXPECT_EQ(tekst("SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + lit(ro) +
                    " AND Knjigovodstvo = 'Financijsko' AND DatumOd = " + sqlDatum(kOd) +
                    " AND DatumDo = " + sqlDatum(kDo)),
              "1");

    // Another entity chosen while the form is open.
    const QString drugi = novi("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Drugi obrt', "
                               "'69435151530')");
    framework::izvjestaj::reportEnvironment().currentEntityId = [drugi] { return drugi; };
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8("U međuvremenu je izabran drugi poslovni subjekt. Obrazac je popunjen njegovim "
                          "podacima: provjerite razdoblje i iznose pa ponovo pritisnite \"Prikaži\"."));
    EXPECT_EQ(f->edtPorObveznik_Naziv->text(), "Drugi obrt");
    EXPECT_EQ(tekst("SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + lit(drugi)), "0");
}

TEST_F(ObrazacPDV, TypedAmountsAreCheckedAndCountAsHandEntry) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    const struct {
        const char* unos;
        const char* poruka; // empty: taken
    } slucajevi[] = {
        {"abc", "Neispravan iznos: \"abc\"."},
        {"NaN", "Neispravan iznos: \"NaN\"."},
        {"inf", "Neispravan iznos: \"inf\"."},
        {"1,234", "Neispravan iznos: \"1,234\"."},
        {"12.5", "Neispravan iznos: \"12.5\"."},
        {"1e3", "Neispravan iznos: \"1e3\"."},
        {"1.000,00", ""},
        {"-12,5", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.unos);
        dialogs.clear();
        const QString prije = tekstPolja(f, "edt201pdv");
        upisi(f, "edt201pdv", s.unos);
        if (*s.poruka) {
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8(s.poruka)))
                << dialogs.lastText().toStdString();
            EXPECT_TRUE(dialogs.lastText().contains("najviše dvije decimale"));
            EXPECT_EQ(tekstPolja(f, "edt201pdv"), prije);
        } else {
            EXPECT_TRUE(dialogs.shown().isEmpty());
            EXPECT_EQ(tekstPolja(f, "edt201pdv"), s.unos);
        }
    }
    // 5,00 became -12,50 at the end: II. and IV. follow.
    EXPECT_EQ(tekstPolja(f, "edt200pdv"), "951,53");
    EXPECT_EQ(tekstPolja(f, "edt400pdv"), "-1.150,48");
    EXPECT_TRUE(f->rucnoMijenjano);
    // Section VI.1 takes no negative amount; a bad amount stops "Prikaži" before any file.
    dialogs.clear();
    upisi(f, "edt611", "-5,00");
    EXPECT_TRUE(dialogs.lastText().contains("ne smije biti negativan"));
    EXPECT_EQ(tekstPolja(f, "edt611"), "0,00");
    f->Polje("edt630")->setText("NaN");
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("Neispravan iznos: \"NaN\"."));
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    // A fresh fill is no hand entry.
    f->Polje("edt630")->setText("");
    f->btnPopuniObrazac->click();
    EXPECT_FALSE(f->rucnoMijenjano);
    EXPECT_EQ(tekstPolja(f, "edt201pdv"), "5,00");
}

TEST_F(ObrazacPDV, ThePrintedFormShowsTheReturnAndMarksAHandEntry) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    f->cbFormirajXmlDatoteku->click();
    upisi(f, "edt108osn", "0");
    f->edtPovratIznos->setText("12,5");
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(f->DatotekaXml()));
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(d.readAll());
    for (const char* dio :
         {"<title>Financijsko knjigovodstvo - Obrazac PDV (v.2026.01)</title>",
          "Trgovina Lipa &amp; Hrast d.o.o.", "OD <b>01.01.2026.</b> DO <b>31.01.2026.</b>", "-1.132,98",
          "1.400,13", "OBRAČUN SASTAVIO<br>[ručni upis]<br>(ime, prezime i potpis)", "<b>NE</b>",
          ">12,5</span>", "page-break-before: always", "Ana Horvat"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(dio))) << dio;
    // Line I.8 now 0: an empty cell beside the X cells.
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("8. Tuzemne isporuke</span></td><td class=\"br\" align=\"right\" "
                                        "style=\"padding-right: 20mm\">&nbsp;</td>")));
}

TEST_F(ObrazacPDV, APeriodBefore2015IsRefusedAndNothingIsFilled) {
    auto* f =
        otvori(new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Financijsko knjigovodstvo", "PDV"));
    f->dtpDatumOd->SetDate(QDate(2014, 12, 31));
    f->dtpDatumDo->SetDate(kDo);
    dialogs.clear();
    f->btnPopuniObrazac->click();
    EXPECT_TRUE(dialogs.lastText().startsWith(
        "Ovu verziju Obrasca PDV ne možete koristiti za periode prije 1.1.2015."));
    EXPECT_EQ(tekstPolja(f, "edt203pdv"), "");
}

TEST_F(ObrazacPDV, The2023LayoutWritesItsFileAsTheLayoutDescribesIt) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>();
    f->btnPrikazi->click();
    QFile d(f->DatotekaXml());
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    QString napisano = QString::fromUtf8(d.readAll());
    // The two values that differ with every file.
    const QRegularExpression datum(
        "(<Datum dc=\"[^\"]+\">)(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)(</Datum>)");
    const QRegularExpression id(
        "(<Identifikator dc=\"[^\"]+\">)([0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12})(</Identifikator>)");
    ASSERT_TRUE(datum.match(napisano).hasMatch());
    ASSERT_TRUE(id.match(napisano).hasMatch());
    napisano.replace(datum, "\\1#DATUM#\\3");
    napisano.replace(id, "\\1#IDENTIFIKATOR#\\4");
    QFile o(izvorProjekta() + "/tax/tests/data/ObrazacPDV-v10-0-sijecanj-2026.xml");
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(napisano.toStdString(), QString::fromUtf8(o.readAll()).toStdString());
}

// The 2023 layout's schema (ObrazacPDV 10.0) is not held: its file is written, checked for form
// only, the user is told so and that the period is not marked as filed, and nothing is recorded;
// the 2026 layout's file of the same period, validated against its schema, is recorded as filed.
TEST_F(ObrazacPDV, The2023LayoutsFileIsCheckedForFormOnlyAndItsPeriodIsNotMarkedAsFiled) {
    const QString predanih = "SELECT count(*) FROM PDVPredaniObrasci WHERE RadnaOrganizacijaID = " + lit(ro) +
                             " AND DatumOd = " + sqlDatum(kOd) + " AND DatumDo = " + sqlDatum(kDo);
    ASSERT_EQ(tekst(predanih), "0");
    const auto porukaDatoteke = [&] {
        QString poruka;
        for (const auto& d : dialogs.shown())
            if (d.text.startsWith("XML datoteka"))
                poruka = d.text;
        return poruka;
    };
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>();
    ASSERT_TRUE(f->cbFormirajXmlDatoteku->isChecked());
    QFile::remove(framework::izvjestaj::reportEnvironment().reportFile(false));
    dialogs.clear();
    f->btnPrikazi->click();
    EXPECT_TRUE(QFile::exists(f->DatotekaXml()));
    EXPECT_TRUE(f->btnKopirajDatoteku->isEnabled());
    EXPECT_EQ(porukaDatoteke(),
              "XML datoteka je formirana.\r\nLokacija: " + f->DatotekaXml() +
                  QString::fromUtf8("\r\n\r\nDatoteka je provjerena samo na ispravnost oblika XML-a: program "
                                    "nema službenu XML shemu obrasca ObrazacPDV 10.0 pa datoteka nije "
                                    "provjerena prema njoj.\r\nObrazac zato NIJE zapisan kao predan."));
    EXPECT_TRUE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    EXPECT_EQ(tekst(predanih), "0");

    auto* f2026 = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    dialogs.clear();
    f2026->btnPrikazi->click();
    EXPECT_EQ(porukaDatoteke(), "XML datoteka je formirana.\r\nLokacija: " + f2026->DatotekaXml());
    EXPECT_EQ(tekst(predanih), "1");
}

TEST_F(ObrazacPDV, EveryFileHasItsOwnIdentifier) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    const QRegularExpression id("<Identifikator [^>]+>([^<]+)</Identifikator>");
    QStringList identifikatori;
    for (int i = 0; i < 2; ++i) {
        f->FormirajXmlDatoteku();
        QFile d(f->DatotekaXml());
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        identifikatori << id.match(QString::fromUtf8(d.readAll())).captured(1);
    }
    EXPECT_NE(identifikatori[0], identifikatori[1]);
    EXPECT_EQ(identifikatori[0].size(), 36);
}

TEST_F(ObrazacPDV, BankStatementsDatedBeforeTheirPredecessorAreNamedBeforeTheFill) {
    const QString z7 = nalog(QDate(2026, 3, 10), izvodi);
    const QString z8 = nalog(QDate(2026, 3, 9), izvodi);
    db().Execute("UPDATE FinancijskoZaglavlja SET Broj = 7 WHERE ID = " + lit(z7));
    db().Execute("UPDATE FinancijskoZaglavlja SET Broj = 8 WHERE ID = " + lit(z8));
    dialogs.clear();
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().first().text,
              "Provjerite datume oko bankovnih izvoda:\r\n\r\nBankovni izvod br. 8 od 09.03.2026.\r\n");
    EXPECT_EQ(tekstPolja(f, "edt203pdv"), "343,03"); // the fill ran all the same
}

TEST_F(ObrazacPDV, TheWrittenFileIsCopiedWhereTheUserChooses) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    f->btnPrikazi->click();
    ASSERT_TRUE(f->btnKopirajDatoteku->isEnabled());
    const QString cilj = program.filePath("kopija-za-knjigovodju.xml");
    dialogs.clear();
    dialogs.onDialog([&](QDialog& d) {
        auto* izbor = qobject_cast<QFileDialog*>(&d);
        EXPECT_NE(izbor, nullptr);
        EXPECT_EQ(d.windowTitle(), "Kopiranje XML datoteke");
        izbor->selectFile(cilj);
        return int(QDialog::Accepted);
    });
    f->btnKopirajDatoteku->click();
    EXPECT_EQ(dialogs.lastText(), "Datoteka je uspješno kopirana!");
    QFile izvor(f->DatotekaXml()), kopija(cilj);
    ASSERT_TRUE(izvor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), izvor.readAll());
}

TEST_F(ObrazacPDV, ACopyTheDiskCannotTakeIsReportedAsFailed) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    f->btnPrikazi->click();
    ASSERT_TRUE(f->btnKopirajDatoteku->isEnabled());
    // The place the user chooses leads to a device that is always full.
    const QString cilj = program.filePath("puni-disk.xml");
    ASSERT_TRUE(QFile::link("/dev/full", cilj));
    dialogs.clear();
    dialogs.onDialog([&](QDialog& d) {
        qobject_cast<QFileDialog*>(&d)->selectFile(cilj);
        return int(QDialog::Accepted);
    });
    f->btnKopirajDatoteku->click();
    const QString poruka = dialogs.lastText();
    EXPECT_TRUE(poruka.startsWith("Kopiranje datoteke nije uspjelo!\r\n\r\n")) << poruka.toStdString();
    // The reason in the user's words: the disk is full.
    EXPECT_TRUE(poruka.contains(QString::fromUtf8("na disku nema mjesta"))) << poruka.toStdString();
    // No part of the return is left at the chosen place to be filed as the whole.
    EXPECT_FALSE(QFileInfo(cilj).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(cilj));
}

TEST_F(ObrazacPDV, ADatabaseErrorStopsTheFillAndLeavesTheEditsAsTheyWere) {
    auto* f = popunjen<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>();
    upisi(f, "edt201pdv", "7,00");
    // The received-invoice book can no longer be read by the program's users.
    testsupport::connOwner().Execute("REVOKE SELECT ON FinancijskoURA FROM welmo_program");
    struct Vrati {
        ~Vrati() { testsupport::connOwner().Execute("GRANT SELECT ON FinancijskoURA TO welmo_program"); }
    } vrati;
    // Each message notes whether a progress window is still on screen when it is shown.
    struct PorukeSNapretkom : testsupport::ScriptedDialogs {
        QList<bool> napredakOtvoren;
        int message(const framework::MessageRequest& r) override {
            bool otvoren = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                otvoren |= qobject_cast<framework::TfrmProgress*>(w) && w->isVisible();
            napredakOtvoren << otvoren;
            return ScriptedDialogs::message(r);
        }
    } poruke;
    f->btnPopuniObrazac->click();
    ASSERT_EQ(poruke.shown().size(), 1);
    EXPECT_TRUE(poruke.lastText().startsWith("Greška u dohvatu podataka.\r\n\r\n"))
        << poruke.lastText().toStdString();
    EXPECT_TRUE(poruke.lastText().contains("FROM FinancijskoURA B"));
    EXPECT_FALSE(poruke.napredakOtvoren.first()) << "the progress window is closed before the message";
    EXPECT_EQ(tekstPolja(f, "edt201pdv"), "7,00");
    EXPECT_EQ(tekstPolja(f, "edt303pdv"), "534,00");
    EXPECT_TRUE(f->rucnoMijenjano);
    EXPECT_FALSE(f->upisIzBaze);
}
