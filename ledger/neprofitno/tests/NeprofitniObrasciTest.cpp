// The statements of non-profit bodies as the bookkeeper fills them from the ledger. Two years of
// one entity, worked by hand:
//   2024  1.1. "Početno stanje" 1111 D 1.000,00 / 5111 P 1.000,00
//        15.3. fees            1111 D 200,00 / 3211 P 200,00
//        10.5. rent            4244 D 100,00 / 1111 P 100,00
//         2.9. state donation  1111 D 500,00 / 3511 P 500,00
//   2025  1.1. "Početno stanje" 1111 D 1.600,00, 0221 D 50,00 / 5111 P 1.650,00
//         3.2. equipment       0221 D 400,00 / 1111 P 400,00
//        20.2. fees            1111 D 300,60 / 3211 P 300,60
//         5.3. state donation  1111 D 1.000,00 / 3511 P 1.000,00
//        12.4. rent and bank   4244 D 150,00, 4431 D 20,00 / 1111 P 170,00
//         1.10. fees           1111 D 100,00 / 3211 P 100,00
// Mapped for PR-RAS-NPF (and so S-PR-RAS-NPF): 3211 -> 006 credit, 3511 -> 026 credit, 4244 -> 082
// debit, 4431 -> 106 debit, 1111 -> 141 (the cash accounts), 0221 -> 151 debit; for BIL-NPF:
// 1111 -> 077, 0221 -> 024 (debit balance), 5111 -> 197 (credit balance).
// PR-RAS-NPF 2025 (whole year; column 4 = 2024):
//   006 200 | 400 (300,60 + 100,00, decimals cut)   005 the same; 026 500 | 1000, 025 024 the same
//   001 700 | 1400; 082 100 | 150, 077 057 the same; 106 - | 20, 105 099 " " | 20; 044 100 | 170
//   133 100 | 170; 134 600 | 1230; 135 " " | " "; 139 600 | 1230; 140 " " | " "
//   141 1000 | 1600 (debits of 1 January); 142 700 | 1400 (debits less 141); 143 100 | 570;
//   144 1600 | 2430; 151 - | 400 (the 50,00 of 1 January left out); 157 " " | 400
//   indices: 006 200, 026 200, 082 150, 106 0, 141 160, 142 200, 143 570, 144 151, 001 200, 044 170,
//   134 205, 151 0
// Half-year 2025: 006 200 | 300, 026 - | 1000.
// BIL-NPF 2025 (column 4 = vouchers of 1 January): 077 1600 | 2430 (2.430,60 cut), 076 075 074 the
// same; 024 50 | 450, 023 018 002 the same; 001 1650 | 2880; 197 1650 | 1650, 196 195 145 the same;
// 047 and 202 " "; indices 077 151, 024 900, 197 100, 001 174.
// S-PR-RAS-NPF 2025 (to 31.12.): 944 (code 151) - | 400, 950 " " | 400; 932 (copy of 077) 100 | 150,
// 938 (copy of 106) - | 20, 942 100 | 170; 949 empty (129 empty); the summary line 003 shows row 005.
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazacKonta.h"
#include "ledger/neprofitno/tests/NeprofitniObrazac.h"
#include "platform/excel/Workbook.h"
#include "testsupport/PredlozakRadneKnjige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>

using namespace neprofitnotest;
using namespace ledger::neprofitno;

namespace {

// A table of positions: row, column 4, column 5, column 6 ("" empty, " " a zero sum).
struct Ocekivano {
    int red;
    const char *pre, *tek, *ind;
};

void usporedi(TfrmNeprofitnoIspisObrazac& f, std::initializer_list<Ocekivano> tablica) {
    for (const Ocekivano& o : tablica) {
        const QString n = QString::number(o.red).rightJustified(3, QLatin1Char('0'));
        EXPECT_EQ(f.Edit("preAOP" + n)->text(), QString::fromLatin1(o.pre)) << f.Opis.oznaka << " " << o.red;
        EXPECT_EQ(f.Edit("tekAOP" + n)->text(), QString::fromLatin1(o.tek)) << f.Opis.oznaka << " " << o.red;
        if (o.ind) {
            EXPECT_EQ(f.Edit("indAOP" + n)->text(), QString::fromLatin1(o.ind))
                << f.Opis.oznaka << " " << o.red;
        }
    }
}

TEST(NeprofitniObrasciPravila, NumbersSumsAndIndicesAsTheFormsShapeThem) {
    const struct {
        const char* ulaz;
        int sirina;
        const char* izlaz;
    } brojevi[] = {{"512,75", 12, "         512"},
                   {"3.200.000", 12, "     3200000"},
                   {"1234567890123", 12, "            "},
                   {"-512,9", 12, "        -512"},
                   {"", 12, "            "},
                   {"1000", 3, "   "},
                   {"125", 3, "125"}};
    for (const auto& b : brojevi)
        EXPECT_EQ(OblikujBroj(QString::fromLatin1(b.ulaz), b.sirina, QLatin1Char(' ')),
                  QString::fromLatin1(b.izlaz))
            << b.ulaz;

    const OpisObrasca& o = ObrazacPRRASNPF();
    IznosiObrasca i;
    // Typed amounts: cut and cleaned; a text longer than twelve characters goes.
    i.tek[3] = "1.234,56";
    i.tek[4] = "12345678901234";
    i.pre[129] = "100";
    i.tek[129] = "100";
    i.pre[130] = "80";
    i.tek[130] = "80";
    i.pre[47] = "200";
    i.tek[47] = "250";
    i.pre[48] = "10";
    i.tek[48] = "250";
    i.pre[49] = "-5";
    i.tek[49] = "5";
    i.tek[146] = "12,5"; // typed only: left as it is
    i.tek[156] = "999";  // replaced by 129
    ProvjeriUpisaneIznose(o, i);
    DajZbrojeve(o, i);
    IzracunajIndekse(o, i);
    EXPECT_EQ(i.tek[3], "1234");
    EXPECT_EQ(i.tek[4], "");
    EXPECT_EQ(i.tek[2], "1234");
    EXPECT_EQ(i.tek[131], "-20");
    EXPECT_EQ(i.tek[132], "20");
    // 044 = 047 + 048 + 049 (through 046 and 045) = 255 in column 4, 505 in column 5; 133 = 044 + 20.
    EXPECT_EQ(i.pre[44], "205");
    EXPECT_EQ(i.tek[133], "525");
    EXPECT_EQ(i.tek[134], "709");
    EXPECT_EQ(i.tek[135], " "); // a deficit that is not above zero
    EXPECT_EQ(i.tek[146], "12,5");
    EXPECT_EQ(i.tek[156], "100");
    EXPECT_EQ(i.ind[47], "125");
    EXPECT_EQ(i.ind[48], "   ");
    EXPECT_EQ(i.ind[49], "  0");
    EXPECT_EQ(i.ind[3], "  0");
    EXPECT_EQ(i.pre[1], " "); // a sum of empty terms shows a single space
    // Unticked "Računaj stupac 4": column 4 of every checked row empties, its sums blank.
    ProvjeriUpisaneIznose(o, i, false);
    DajZbrojeve(o, i);
    IzracunajIndekse(o, i);
    EXPECT_EQ(i.pre[47], "");
    EXPECT_EQ(i.pre[46], " ");
    EXPECT_EQ(i.ind[47], "  0");
    EXPECT_EQ(i.pre[146], "");
}

class NeprofitniObrasci : public ObrazacNeprofitnog {
protected:
    void SetUp() override {
        static int n = 0;
        Pripremi("Udruga Obrasci " + QString::number(++n) + "-" +
                 QString::number(QCoreApplication::applicationPid()));
        vlasnik().Execute(
            "UPDATE RadneOrganizacije SET MaticniBroj = '1234567', PorezniBroj = '12345678903', "
            "ImeOdgovorneOsobe = 'Ana Anić', Email = 'udruga@primjer.hr' WHERE ID = " +
            kljuc(ro));
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2024-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2024-01-01', PrikazDoDatuma = '2025-12-31'");
        knjizi("Početno stanje", {2024, 1, 1}, {{"1111", "1000", "0"}, {"5111", "0", "1000"}});
        knjizi("Temeljnica", {2024, 3, 15}, {{"1111", "200", "0"}, {"3211", "0", "200"}});
        knjizi("Temeljnica", {2024, 5, 10}, {{"4244", "100", "0"}, {"1111", "0", "100"}});
        knjizi("Temeljnica", {2024, 9, 2}, {{"1111", "500", "0"}, {"3511", "0", "500"}});
        knjizi("Početno stanje", {2025, 1, 1},
               {{"1111", "1600", "0"}, {"0221", "50", "0"}, {"5111", "0", "1650"}});
        knjizi("Temeljnica", {2025, 2, 3}, {{"0221", "400", "0"}, {"1111", "0", "400"}});
        knjizi("Temeljnica", {2025, 2, 20}, {{"1111", "300.60", "0"}, {"3211", "0", "300.60"}});
        knjizi("Temeljnica", {2025, 3, 5}, {{"1111", "1000", "0"}, {"3511", "0", "1000"}});
        knjizi("Temeljnica", {2025, 4, 12},
               {{"4244", "150", "0"}, {"4431", "20", "0"}, {"1111", "0", "170"}});
        knjizi("Temeljnica", {2025, 10, 1}, {{"1111", "100", "0"}, {"3211", "0", "100"}});
        // The mappings as the bookkeeper makes them in the dialogs (one chart for all entities: cleared
        // first).
        ocistiMapiranja();
        mapiraj(ObrazacPRRASNPF(), "006", "3211", false, true, false);
        mapiraj(ObrazacPRRASNPF(), "026", "3511", false, true, false);
        mapiraj(ObrazacPRRASNPF(), "082", "4244", true, false, false);
        mapiraj(ObrazacPRRASNPF(), "106", "4431", true, false, false);
        mapiraj(ObrazacPRRASNPF(), "141", "1111", true, false, true);
        mapiraj(ObrazacPRRASNPF(), "151", "0221", true, false, false);
        mapiraj(ObrazacBILNPF(), "077", "1111", true, false, true);
        mapiraj(ObrazacBILNPF(), "024", "0221", true, false, true);
        mapiraj(ObrazacBILNPF(), "197", "5111", false, true, true);
    }
    std::unique_ptr<TfrmNeprofitnoIspisObrazac> obrazac(const char* klasa, const char* godina,
                                                        int razdoblje) {
        auto f = Forma<TfrmNeprofitnoIspisObrazac>(klasa);
        EXPECT_TRUE(f) << klasa;
        if (!f)
            return f;
        f->FormShow();
        // The year typed and left, then the period chosen: whatever period the form opened on
        // (early in a year the whole year before), the period's mark follows the typed year.
        f->edtGodina->setText(QString::fromLatin1(godina));
        emit f->edtGodina->editingFinished();
        if (f->cbRazdoblje)
            f->cbRazdoblje->setCurrentIndex(razdoblje);
        f->btnUcitaj->click();
        return f;
    }
};

TEST_F(NeprofitniObrasci, PrRasNpfIsFilledFromTheYearAndItsCashAndInvestmentRows) {
    auto f = obrazac("TfrmNeprofitnoIspisObrazacPRRASNPF", "2025", 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Obrazac PR-RAS-NPF");
    EXPECT_EQ(f->edtAopRazdoblja->text(), "2025-12");
    usporedi(*f, {{6, "200", "400", "200"},     {5, "200", "400", nullptr},    {26, "500", "1000", "200"},
                  {25, "500", "1000", nullptr}, {24, "500", "1000", nullptr},  {1, "700", "1400", "200"},
                  {82, "100", "150", "150"},    {77, "100", "150", nullptr},   {57, "100", "150", nullptr},
                  {106, "", "20", "  0"},       {105, " ", "20", nullptr},     {99, " ", "20", nullptr},
                  {44, "100", "170", "170"},    {133, "100", "170", nullptr},  {134, "600", "1230", "205"},
                  {135, " ", " ", nullptr},     {139, "600", "1230", nullptr}, {140, " ", " ", nullptr},
                  {141, "1000", "1600", "160"}, {142, "700", "1400", "200"},   {143, "100", "570", "570"},
                  {144, "1600", "2430", "151"}, {151, "", "400", "  0"},       {157, " ", "400", nullptr},
                  {3, "", "", "  0"},           {131, " ", " ", nullptr},      {156, "", "", nullptr}});
    // Every mapped row has its "K" button: 109 rows.
    const auto gumbi = f->findChildren<QToolButton*>("btnKontaAOP");
    EXPECT_EQ(gumbi.size(), 109);
    EXPECT_TRUE(std::all_of(gumbi.begin(), gumbi.end(), [](QToolButton* k) { return k->isVisible(); }));

    // The half-year: the same periods of both years to 30 June.
    f->cbRazdoblje->setCurrentIndex(0);
    EXPECT_EQ(f->edtAopRazdoblja->text(), "2025-06");
    f->btnUcitaj->click();
    usporedi(*f, {{6, "200", "300", "150"}, {26, "", "1000", "  0"}});

    // The print: the header's missing data listed, the page written.
    seam.clear();
    f->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().empty());
    const QString poruke = seam.shown().front().text;
    for (const char* t : {"- Neispravan Žiro-račun", "- Neispravna Oznaka županije", "- Neupisano Mjesto",
                          "- Neupisan Telefax za kontakt"})
        EXPECT_TRUE(poruke.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(poruke.contains(QString::fromUtf8("Matični broj")));
    EXPECT_EQ(f->Edit("edtMaticniBroj")->text(), "01234567");
    const QString html = Stranica();
    for (const char* t :
         {"NEPROFITNO KNJIGOVODSTVO - OBRAZAC PR-RAS-NPF (v.5.0.7 od 24.07.2018.)",
          "za razdoblje 01.01. - 30.06.2025.", "P R I H O D I", "R A S H O D I", "DODATNI PODACI",
          "<thead style=\"display: table-header-group\">", "Prihodi od donacija iz državnog proračuna",
          "Neki financijski pokazatelji iz obrasca:", "(popunjava FINA)", "OIB:&nbsp;&nbsp;&nbsp;",
          "<b>VRIJEDNOST OSTVARENIH INVESTICIJA U NOVU DUGOTRAJNU IMOVINU&nbsp;</b>",
          "<b>Ostvarena vrijednost u izvještajnom razdoblju</b>",
          "<b>Stanje na kraju izvještajnog razdoblja</b>"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
}

TEST_F(NeprofitniObrasci, BilNpfAndSPrRasNpfAreFilledFromTheirOwnPeriods) {
    {
        auto f = obrazac("TfrmNeprofitnoIspisObrazacBILNPF", "2025", 0);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->findChild<QLineEdit*>("edtRazdoblje"));
        EXPECT_EQ(f->edtAopRazdoblja->text(), "2025-12");
        usporedi(*f, {{77, "1600", "2430", "151"},
                      {76, "1600", "2430", nullptr},
                      {75, "1600", "2430", nullptr},
                      {74, "1600", "2430", nullptr},
                      {24, "50", "450", "900"},
                      {23, "50", "450", nullptr},
                      {18, "50", "450", nullptr},
                      {2, "50", "450", nullptr},
                      {1, "1650", "2880", "174"},
                      {197, "1650", "1650", "100"},
                      {196, "1650", "1650", nullptr},
                      {145, "1650", "1650", nullptr},
                      {47, " ", " ", nullptr},
                      {202, " ", " ", nullptr},
                      {78, "", "", "  0"}});
    }
    auto f = obrazac("TfrmNeprofitnoIspisObrazacSPRRASNPF", "2025", 3);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edtAopRazdoblja->text(), "2025-12");
    usporedi(*f, {{6, "200", "400", "200"},
                  {944, "", "400", "  0"},
                  {950, " ", "400", ""},
                  {932, "100", "150", "150"},
                  {938, "", "20", "  0"},
                  {942, "100", "170", "170"},
                  {949, "", "", ""},
                  {138, "600", "1230", nullptr}});
    EXPECT_EQ(f->Edit("oznAOP944")->text(), "044");
    // On screen the investments' and the stock's sub-tables carry their own column headings.
    const auto natpisi = f->findChildren<QLabel*>();
    for (const char* t :
         {"Ostvarena vrijed. u istom razdoblju", "O P I S   S T A V K E", "Stanje na kraju izvješt. razdob."})
        EXPECT_TRUE(std::any_of(natpisi.begin(), natpisi.end(), [t](QLabel* l) {
            return l->text().contains(QString::fromUtf8(t));
        })) << t;
    // The spreadsheet: without the chosen template nothing is written, and the user is told.
    QTemporaryDir mapa;
    const QString predlozak = mapa.filePath("SPRRASNPF.xlsx");
    const QString kopija = mapa.filePath("SPRRASNPF_ispunjeni.xlsx");
    f->cbUpisUXLSdatoteku->click();
    f->edtNazivDatoteke->setText(predlozak);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "\r\n- Nije pronađena XLS datoteka.");
    EXPECT_FALSE(QFile::exists(kopija));
    // A workbook without the form's sheet is refused with its reason, and leaves no copy.
    testsupport::napraviPredlozak(predlozak, {{"Naslovna", {{"A1", "Obrazac"}}, {"B2"}, {}}});
    seam.clear();
    const std::size_t otvorenih = prozori.size();
    f->btnPrikazi->click();
    EXPECT_TRUE(seam.lastText().startsWith("Upis podataka u XLS datoteku nije uspio:\r\nRadna knjiga "))
        << seam.lastText().toStdString();
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SPRRASNPF.xlsx"});
    EXPECT_EQ(prozori.size(), otvorenih) << "the print was shown after the refused workbook";
    // The template of the official sheet's shape (its header and amount cells styled, the fees of
    // both years summed in J27) is filled in its copy: the summary line of the fees
    // and the investments land in their cells, the header data too, and the rest stays.
    testsupport::napraviPredlozak(predlozak, {{"Obrazac",
                                               {{"A27", "Članarine"}, {"A71", "Investicije"}},
                                               {"C7", "H7", "C9", "H25", "I25", "H27", "I27", "I71"},
                                               {{"J27", "=H27+I27"}}}});
    const QString prazan = testsupport::dioRadneKnjige(predlozak, "xl/worksheets/sheet1.xml");
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Podaci su spremljeni na mjestu: " + QDir::toNativeSeparators(kopija));
    const auto knjiga = excel::Workbook::open(kopija);
    ASSERT_TRUE(knjiga);
    EXPECT_EQ(knjiga->cellText("Obrazac", "H27").value_or(""), "200");
    EXPECT_EQ(knjiga->cellText("Obrazac", "I27").value_or(""), "400");
    EXPECT_EQ(knjiga->cellText("Obrazac", "I71").value_or(""), "400");
    EXPECT_EQ(knjiga->cellText("Obrazac", "I25").value_or(""), "");
    EXPECT_EQ(knjiga->cellText("Obrazac", "H7").value_or(""), "12345678903");
    EXPECT_EQ(knjiga->cellText("Obrazac", "E7").value_or(""), "01234567");
    EXPECT_EQ(knjiga->cellText("Obrazac", "A27").value_or(""), QString::fromUtf8("Članarine"));
    const QString list = testsupport::dioRadneKnjige(kopija, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(testsupport::celijaXml(list, "J27").contains("<f>H27+I27</f>")) << list.toStdString();
    for (const char* c : {"H27", "I27", "I71", "J27", "A27"})
        EXPECT_EQ(testsupport::atributCelije(list, c, "s"), testsupport::atributCelije(prazan, c, "s")) << c;
    EXPECT_EQ(testsupport::dioRadneKnjige(predlozak, "xl/worksheets/sheet1.xml"), prazan);
    EXPECT_TRUE(f->btnKopiraj->isEnabled());
    // The print: the register's number, the investments' and the stock's sub-tables, the box of
    // the form's check number.
    const QString html = Stranica();
    for (const char* t :
         {"Broj registra (RNO):", "<b>Ostvareno u<br>istom razdoblju<br>tekuće godine</b>",
          "<b>OPIS STAVKE&nbsp;</b>", "<b>Stanje<br>1. siječnja</b>", "Kontrolni broj obrasca", "Broj RNO"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
}

// The mapping dialog: the method refused as the frame says, an account added and removed; one
// column serves PR-RAS-NPF and S-PR-RAS-NPF, BIL-NPF keeps its own.
TEST_F(NeprofitniObrasci, TheMappingDialogAddsAndRemovesAnAccountOfAPosition) {
    auto f = obrazac("TfrmNeprofitnoIspisObrazacSPRRASNPF", "2025", 3);
    ASSERT_TRUE(f);
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacKonta&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), "Neprofitno knjigovodstvo - Obrazac S-PR-RAS-NPF - Konta - AOP: 106");
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), "4431");
        const struct {
            bool d, p, s;
            const char* poruka;
        } odbijeni[] = {
            {false, false, false, "Niste odabrali način obračuna."},
            {true, true, true, "U načinu obračuna ne mogu biti istovremeno označeni i Dugovni i Potražni."},
            {false, false, true, "U načinu obračuna ne može biti označen samo Saldo."},
            {true, false, false, "Niste odabrali konto."}};
        for (const auto& o : odbijeni) {
            seam.clear();
            dlg.cbDugovni->setChecked(o.d);
            dlg.cbPotrazni->setChecked(o.p);
            dlg.cbSaldo->setChecked(o.s);
            dlg.btnDodaj->click();
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(o.poruka));
        }
        // 4241 (telephone) added by its number; the free list shows no mapped account.
        EXPECT_EQ(dlg.leKonto->findText("4431", Qt::MatchStartsWith), -1);
        dlg.leKonto->setCurrentIndex(dlg.leKonto->findText("4241", Qt::MatchStartsWith));
        dlg.cbDugovni->setChecked(true);
        dlg.btnDodaj->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 2);
        // 4431 removed after the question.
        dlg.grdKonta->selectRow(1);
        seam.answer(QMessageBox::Yes, "Želite ukloniti ovaj konto?");
        dlg.btnUkloni->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), "4241");
    });
    f->KontaAOPClick(106);
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT coalesce(AopOznakaObrazacPRRASNPF, '-') || '/' || "
                     "coalesce(AopOznakaObrazacBILNPF, '-') FROM NeprofitnoKontniPlan WHERE Konto = '4431'"),
              "-/-");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT AopOznakaObrazacPRRASNPF FROM NeprofitnoKontniPlan WHERE Konto = '4241'"),
              "106");
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT AopOznakaObrazacBILNPF FROM NeprofitnoKontniPlan WHERE Konto = '1111'"),
        "077");
}

// A year typed and not left that is not a year: the load refuses it with the form's message and
// fills nothing, instead of filling an empty statement over no year.
TEST_F(NeprofitniObrasci, ALoadOverAYearThatIsNotOneIsRefused) {
    auto f = obrazac("TfrmNeprofitnoIspisObrazacPRRASNPF", "2025", 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Edit("tekAOP006")->text(), "400");
    f->edtGodina->setText(QStringLiteral("20x5"));
    seam.clear();
    f->btnUcitaj->click();
    EXPECT_EQ(seam.lastText(), "Neispravno upisana godina razdoblja!");
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year()));
    // Nothing was loaded over the bad year: the amounts of 2025 stay as they were.
    EXPECT_EQ(f->Edit("tekAOP006")->text(), "400");
    EXPECT_TRUE(f->btnUcitaj->isEnabled());
}

// A bookkeeper who may open the statements but not change the chart: the database refuses the
// mapping, and the refusal is shown as the program's error while the dialog and the program go on.
TEST_F(NeprofitniObrasci, AMappingTheDatabaseRefusesIsShownAsAnError) {
    auto f = obrazac("TfrmNeprofitnoIspisObrazacPRRASNPF", "2025", 1);
    ASSERT_TRUE(f);
    const auto izmjena = [](bool da) {
        vlasnik().Execute(QStringLiteral("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE "
                                         "login = '%1'), 'Neprofitno knjigovodstvo', 'Izmjena', %2)")
                              .arg(ledgertest::knjigovodja(), da ? "true" : "false"));
    };
    izmjena(false);
    struct Vrati {
        std::function<void(bool)> izmjena;
        ~Vrati() { izmjena(true); }
    } vrati{izmjena};
    bool prikazano = false;
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacKonta&>(d);
        dlg.FormShow();
        dlg.leKonto->setCurrentIndex(dlg.leKonto->findText("4241", Qt::MatchStartsWith));
        dlg.cbDugovni->setChecked(true);
        seam.clear();
        seam.allowUnscriptedNotices(true);
        dlg.btnDodaj->click();
        prikazano = std::any_of(seam.shown().begin(), seam.shown().end(), [](const auto& s) {
            return s.kind == framework::MessageKind::Error && !s.text.isEmpty();
        });
        EXPECT_EQ(dlg.grdKonta->rowCount(), 1); // still only 4431
    });
    const auto gumbi = f->findChildren<QToolButton*>("btnKontaAOP");
    const auto k106 = std::find_if(gumbi.begin(), gumbi.end(),
                                   [](QToolButton* k) { return k->property("Tag").toInt() == 106; });
    ASSERT_NE(k106, gumbi.end());
    (*k106)->click();
    EXPECT_TRUE(prikazano);
    EXPECT_EQ(skalar(vlasnik(), "SELECT coalesce(AopOznakaObrazacPRRASNPF, '-') FROM NeprofitnoKontniPlan "
                                "WHERE Konto = '4241'"),
              "-");
}

} // namespace
