// The SPL values written into the official workbook as the payroll clerk does it: the workbook
// chosen in "Potraži", the employer's data checked, the cells of the worksheet "Podaci" set and
// read back with the program's workbook reader against the hand table of the January 2026 run,
// the copy to a medium, and nothing written when there is no spreadsheet program.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacSPL.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/WorkbookWriter.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace joppdtest;
using namespace payroll::obrasci;

namespace {

QByteArray sadrzaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ObrazacSPLXls : public JoppdTest {
public:
    void SetUp() override {
        JoppdTest::SetUp();
        QDir(mapa.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "referent";
        env.connection = &referent();
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        prozori.clear();
        JoppdTest::TearDown();
    }

    // The official workbook as the user hands it over: a worksheet "Podaci" with its title in A1
    // and its own text in I26, saved as Excel 97 by the spreadsheet program from the fixture.
    QString predlozak() {
        const QString csv = mapa.filePath("Podaci.csv");
        EXPECT_TRUE(QFile::copy(
            qEnvironmentVariable("WELMO_SOURCE_DIR") + "/payroll/obrasci/tests/podaci/Podaci.csv", csv));
        QProcess p;
        p.start(excel::spreadsheetProgram(),
                {"-env:UserInstallation=file://" + mapa.filePath("profil"), "--headless", "--convert-to",
                 "xls", "--outdir", mapa.filePath("spl"), csv});
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString xls = mapa.filePath("spl/Podaci.xls");
        EXPECT_TRUE(QFile::exists(xls)) << p.readAllStandardError().toStdString();
        return xls;
    }

    // A wage kind of regular work that does not enter the hourly fund, made in the registry
    // "Vrste zarada" of the payroll clerk.
    QString redovanRad() {
        const QString naziv = "Redovan rad SPL";
        const QString postoji = id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
        if (!postoji.isEmpty())
            return postoji;
        otvori("TfrmPlaceVrsteZarada");
        novi();
        polje("Naziv", naziv);
        polje("JMZaradaID", id("PlacaJMZarada", "Naziv = 'Iznos bruto'"));
        polje("ObracunDoprinosa", true);
        polje("ObracunPoreza", true);
        polje("RedovanRad", true);
        polje("KoeficijentVrsteZarada", 1);
        polje("StjecateljPrimitakaID", id("PlacaStjecateljiPrimitaka", "Oznaka = '0001'"));
        polje("Primitak_ObvezaDoprinosaID", id("PlacaPrimici_ObvezeDoprinosa", "Oznaka = '0001'"));
        polje("NacinIsplateID", id("PlacaNaciniIsplate", "Oznaka = '1'"));
        polje("OznakaMjesecaUOSiguranjuID", id("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'"));
        polje("NaloziVrstaOsobnogPrimanjaID",
              skalar(referent(), "SELECT ID::text FROM NaloziVrsteOsobnihPrimanja ORDER BY Oznaka LIMIT 1"));
        spremi();
        EXPECT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
        zatvori();
        return id("PlacaVrsteZarada", "Naziv = '" + naziv + "'");
    }

    // The January run of the hand table paid on the day given, alone in its month; two of its
    // employees (gross 1,500.00 and 2,500.00) have a line of regular work of no amount.
    QString isplata(const QDate& dan, int prviOib) {
        const QString run = obracun(2026, 1, dan);
        const QString bruto = vrstaZarade("Plaća JOPPD", "0001", "0001");
        const QString redovan = redovanRad();
        int n = prviOib;
        for (const Red& r : kSijecanj2026) {
            const QString h = calc.DodajDjelatnika(
                run,
                djelatnik(QString::fromUtf8(r.prezime), QString::fromUtf8(r.opcina), oib(++n), r.samoPrviStup,
                          QString::fromUtf8(r.grupaPoreza), QString::fromLatin1(r.faktorDjeca)));
            calc.DodajStavku(h, bruto, QString::fromLatin1(r.bruto));
            if (n == prviOib + 2 || n == prviOib + 3)
                calc.DodajStavku(h, redovan, "0");
        }
        EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        return run;
    }

    std::unique_ptr<TfrmPlaceIspisObrazacSPL> prozor(const QString& run) {
        auto f = std::make_unique<TfrmPlaceIspisObrazacSPL>(nullptr, "Plaće", entitet());
        f->RunCreate();
        f->show();
        for (size_t i = 0; i < f->Obracuni().size(); ++i)
            if (f->Obracuni()[i].ID == run)
                f->grdObracun->setCurrentCell(static_cast<int>(i), 0);
        return f;
    }

    // "Potraži" with the workbook chosen in its dialog; the dialog's title.
    QString izaberi(TfrmPlaceIspisObrazacSPL& f, const QString& xls) {
        QString naslov;
        seam.onDialog([&](QDialog& d) {
            naslov = d.windowTitle();
            qobject_cast<QFileDialog*>(&d)->selectFile(xls);
            return int(QDialog::Accepted);
        });
        f.btnPotrazi->click();
        return naslov;
    }

    std::vector<std::unique_ptr<QWidget>> prozori;
};

} // namespace

TEST_F(ObrazacSPLXls, TheValuesOfThePayoutAreWrittenIntoTheWorksheetPodaci) {
    ASSERT_FALSE(excel::spreadsheetProgram().isEmpty()) << "LibreOffice (libreoffice-calc-nogui) is missing";
    const QString xls = predlozak();
    auto f = prozor(isplata(QDate(2026, 9, 10), 120));
    EXPECT_FALSE(f->btnPotrazi->isEnabled());
    EXPECT_FALSE(f->btnKopirajNaMedij->isEnabled());
    EXPECT_FALSE(f->pnlDatoteka->isEnabled());
    f->cbUpisXLS->click();
    EXPECT_TRUE(f->btnPotrazi->isEnabled());
    EXPECT_TRUE(f->pnlDatoteka->isEnabled());
    EXPECT_EQ(izaberi(*f, xls), "Otvaranje XLS datoteke za upis podataka");
    EXPECT_EQ(f->edtDatoteka->text(), xls);
    // The worksheet keeps the formula count even when the page shows the persons.
    f->rbBrojRadnikaAlternativni->setChecked(true);
    seam.clear();
    f->btnPrikazi->click();
    EXPECT_EQ(iznos(f->Podaci()[0]), "2.00") << "the two persons with regular work";
    // The fixture's entity has its name, OIB, address, payroll contact and e-mail only.
    EXPECT_TRUE(seam.shown().size() >= 1);
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_TRUE(poruke.contains(QString::fromUtf8("PROVJERITE NAVEDENE GREŠKE:\r\n\r\n"
                                                  "- Broj pošte treba imati 5 znamenki\r\n"
                                                  "- Naziv mjesta nije upisan\r\n"
                                                  "- Šifra djelatnosti nije upisana\r\n"
                                                  "- Šifra općine nije upisana\r\n"
                                                  "- Oznaka vlasništva nije upisana\r\n"
                                                  "- Osoba za zastupanje nije upisana\r\n"
                                                  "- Kontakt telefon nije upisan\r\n"
                                                  "- Fax nije upisan\r\n")))
        << poruke.join("|").toStdString();
    EXPECT_TRUE(f->btnKopirajNaMedij->isEnabled());
    // The hand table of the run (see the SPL of the month up to the payout): gross 24,070.00,
    // contributions from pay and tax 7,575.42, net of them 16,494.58, the lowest gross 970.00 and
    // its net 754.58, the highest 7,000.00 and its net 4,450.00, one person at the lowest gross;
    // whole units without grouping, AOP 04 left to the workbook; AOP 01 by the formula: no hours
    // enter the fund of 176.
    auto wb = excel::Workbook::open(xls);
    const std::pair<const char*, const char*> celije[] = {{"A1", "Obrazac SPL"},
                                                          {"B5", "69435151530"},
                                                          {"B7", "JOPPD & proba d.o.o."},
                                                          {"B9", ""},
                                                          {"D9", ""},
                                                          {"B11", "Ilica 3a"},
                                                          {"J7", "2026-09"},
                                                          {"J9", ""},
                                                          {"J13", ""},
                                                          {"J15", ""},
                                                          {"I23", "0"},
                                                          {"I24", "0"},
                                                          {"I25", "24070"},
                                                          {"I26", "zbroj"},
                                                          {"I27", "16494"},
                                                          {"I28", "7575"},
                                                          {"I29", "970"},
                                                          {"I30", "754"},
                                                          {"I31", "7000"},
                                                          {"I32", "0"},
                                                          {"I33", "4450"},
                                                          {"I34", "0"},
                                                          {"I35", "1"},
                                                          {"I36", "0"},
                                                          {"I37", "0"},
                                                          {"G39", ""},
                                                          {"G41", "Ana Anić"},
                                                          {"G43", ""},
                                                          {"G45", ""},
                                                          {"G47", "place@proba.hr"}};
    for (const auto& [adresa, tekst] : celije)
        EXPECT_EQ(wb->cellText("Podaci", adresa).value_or("(nema)"), QString::fromUtf8(tekst)) << adresa;
    // The copy to a medium proposes the workbook and copies it whole; a name typed without an
    // extension gets ".xls".
    const QString cilj = mapa.filePath("medij.xls");
    QString naslov, predlozeno;
    seam.clear();
    seam.onDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        predlozeno = qobject_cast<QFileDialog*>(&d)->selectedFiles().value(0);
        qobject_cast<QFileDialog*>(&d)->selectFile(mapa.filePath("medij"));
        return int(QDialog::Accepted);
    });
    f->btnKopirajNaMedij->click();
    EXPECT_EQ(naslov, "Spremanje XLS datoteke na magnetni medij");
    EXPECT_EQ(predlozeno, xls);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Datoteka je uspješno kopirana."));
    EXPECT_EQ(sadrzaj(cilj), sadrzaj(xls));
    // Cleared, the choice is forgotten and nothing more is written.
    f->cbUpisXLS->click();
    EXPECT_TRUE(f->edtDatoteka->text().isEmpty());
    EXPECT_FALSE(f->btnPotrazi->isEnabled());
}

TEST_F(ObrazacSPLXls, WithoutASpreadsheetProgramNothingIsWritten) {
    const QString xls = mapa.filePath("Podaci.xls");
    {
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("predlozak");
    }
    auto f = prozor(isplata(QDate(2026, 11, 10), 140));
    f->cbUpisXLS->click();
    izaberi(*f, xls);
    const QByteArray put = qgetenv("PATH");
    qputenv("PATH", mapa.path().toLocal8Bit());
    seam.clear();
    f->btnPrikazi->click();
    qputenv("PATH", put);
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_EQ(poruke, QStringList{QString::fromUtf8("Excel nije instaliran na računalu.")});
    EXPECT_EQ(sadrzaj(xls), QByteArray("predlozak"));
    EXPECT_TRUE(f->btnKopirajNaMedij->isEnabled());
}

TEST(ObrazacSPLProvjera, TheEmployersDataChecksOfTheWorkbook) {
    // A complete employer passes; each row changes one value and expects its one line.
    const PoslodavacTMP ispravan{"Proba d.o.o.", "69435151530", "62010",    "Ilica 3a", "Zagreb",
                                 "10000",        "Zagreb",      "Ivo Ivić", "Ana Anić", "0141234567",
                                 "ana@proba.hr", "014123456",   "0",        "133",      "21"};
    EXPECT_EQ(ObrazacSPL::GreskePoslodavca(ispravan), QString());
    const struct {
        QString PoslodavacTMP::*polje;
        const char* vrijednost;
        const char* redak; // "" when it passes
    } slucajevi[] = {
        {&PoslodavacTMP::OIB, "6943515153", "- OIB treba imati 11 znamenki"},
        {&PoslodavacTMP::Naziv, "", "- Naziv podućeza nije upisan"},
        {&PoslodavacTMP::BrojPoste, "1000", "- Broj pošte treba imati 5 znamenki"},
        {&PoslodavacTMP::NazivPoste, "", "- Naziv mjesta nije upisan"},
        {&PoslodavacTMP::NazivPoste, "Aaaaaaaaaaaaaaaaaaaaaaaaa", ""},
        {&PoslodavacTMP::NazivPoste, "Aaaaaaaaaaaaaaaaaaaaaaaaaa",
         "- Naziv mjesta može imati najviše 25 znakova"},
        {&PoslodavacTMP::Adresa, "", "- Adresa nije upisana"},
        {&PoslodavacTMP::Adresa, "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "- Adresa može imati najviše 40 znakova"},
        {&PoslodavacTMP::SifraDjelatnosti, "", "- Šifra djelatnosti nije upisana"},
        {&PoslodavacTMP::SifraDjelatnosti, "6201", "- Šifra djelatnosti mora imati 5 znakova"},
        {&PoslodavacTMP::SifraOpcine, "", "- Šifra općine nije upisana"},
        {&PoslodavacTMP::SifraOpcine, "1000", "- Šifra općine nije ispravna"},
        {&PoslodavacTMP::SifraOpcine, "abc", ""},
        {&PoslodavacTMP::OznakaVlasnistva, "", "- Oznaka vlasništva nije upisana"},
        {&PoslodavacTMP::OznakaVlasnistva, "7", ""},
        {&PoslodavacTMP::OznakaVlasnistva, "8", "- Oznaka vlasništva mora biti broj između 1 i 7"},
        {&PoslodavacTMP::ImeOdgovorneOsobe, "", "- Osoba za zastupanje nije upisana"},
        {&PoslodavacTMP::ImeOdgovorneOsobe, "Ivo I",
         "- Osoba za zastupanje mora imati između 6 i 40 znakova"},
        {&PoslodavacTMP::ImeKontaktOsobe, "", "- Kontakt osoba nije upisana"},
        {&PoslodavacTMP::ImeKontaktOsobe, "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "- Kontakt osoba mora imati između 6 i 40 znakova"},
        {&PoslodavacTMP::Telefon, "", "- Kontakt telefon nije upisan"},
        {&PoslodavacTMP::Telefon, "123456", "- Kontakt telefon mora imati između 7 i 10 znamenki"},
        {&PoslodavacTMP::Telefon, "1234567", ""},
        {&PoslodavacTMP::Telefax, "", "- Fax nije upisan"},
        {&PoslodavacTMP::Telefax, "12345678901", "- Fax mora imati između 7 i 10 znamenki"},
        {&PoslodavacTMP::Email, "", "- E-mail adresa nije upisana"},
        {&PoslodavacTMP::Email, "a@b.h", "- E-mail adresa mora imati između 6 i 100 znakova"},
        {&PoslodavacTMP::Email, "ana.proba.hr", "- E-mail adresa mora imati oznaku @"},
    };
    for (const auto& s : slucajevi) {
        PoslodavacTMP r = ispravan;
        r.*s.polje = QString::fromUtf8(s.vrijednost);
        const QString redak = QString::fromUtf8(s.redak);
        EXPECT_EQ(ObrazacSPL::GreskePoslodavca(r), redak.isEmpty() ? QString() : redak + "\r\n")
            << s.vrijednost;
    }
    // The lines come in the order of the checks.
    PoslodavacTMP r = ispravan;
    r.OIB.clear();
    r.Email = "ana.proba.hr";
    EXPECT_EQ(ObrazacSPL::GreskePoslodavca(r),
              QString::fromUtf8("- OIB treba imati 11 znamenki\r\n- E-mail adresa mora imati oznaku @\r\n"));
}

TEST_F(ObrazacSPLXls, AFailedWriteIsToldAndTheWorkbookKept) {
    // A spreadsheet program that dies at once: the clerk is told, the workbook is as it was.
    const QString xls = mapa.filePath("Podaci.xls");
    {
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("predlozak");
        QFile s(mapa.filePath("soffice"));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\nexit 1\n");
        s.close();
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    auto f = prozor(isplata(QDate(2026, 12, 10), 160));
    f->cbUpisXLS->click();
    izaberi(*f, xls);
    const QByteArray put = qgetenv("PATH");
    qputenv("PATH", mapa.path().toLocal8Bit());
    seam.clear();
    f->btnPrikazi->click();
    qputenv("PATH", put);
    ASSERT_FALSE(seam.shown().empty());
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Podaci nisu upisani u XLS datoteku: Upis u radnu knjigu nije uspio: "
                                "LibreOffice se nije pokrenuo."));
    EXPECT_EQ(sadrzaj(xls), QByteArray("predlozak"));
}
