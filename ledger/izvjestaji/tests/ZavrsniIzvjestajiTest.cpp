// The templates of the notes to the annual statements as a bookkeeper uses them, a program user
// made by KreirajKorisnika: the workbook's cells as read, the template language filled from the
// small GFI-POD workbook of data/ (written by data/napravi_radne_knjige.py with python's zipfile,
// the figures picked by hand), templates that do not parse refused with their line and nothing
// filled, the registry's editor stored as the row's text, and the filling form from the file to
// the printed page.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/izvjestaji/Modul.h"
#include "ledger/izvjestaji/PredlozakZavrsnihIzvjestaja.h"
#include "ledger/izvjestaji/TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoZavrsniFinancijskiIzvjestaji.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/excel/Workbook.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace izvjestajitest;
using namespace ledger::izvjestaji;

namespace {

QString podaci(const char* ime) {
    return qEnvironmentVariable("WELMO_SOURCE_DIR") + "/ledger/izvjestaji/tests/data/" +
           QString::fromLatin1(ime);
}

std::unique_ptr<excel::Workbook> gfiPod() {
    return excel::Workbook::open(podaci("gfi-pod.xlsx"));
}

const QDate kDanas(2025, 3, 31);

QString procitaj() {
    QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
    EXPECT_TRUE(d.open(QIODevice::ReadOnly));
    return framework::izvjestaj::fromCp1250(d.readAll());
}

QString popuni(const QString& predlozak, const char* knjiga = "gfi-pod.xlsx") {
    auto k = excel::Workbook::open(podaci(knjiga));
    Parametri p;
    AddInitJParams(p, kDanas);
    return PopuniPredlozak(*k, predlozak, p, kDanas);
}

// A block over one cell of the balance sheet, its body "DA".
QString blok(const QString& celija, const QString& usporedba) {
    return "$funct |if| #Bilanca[" + celija + "] " + usporedba + " |begin| DA |end| functend$";
}

// The cells as the workbook holds them: numbers with a decimal comma and no grouping, the date
// of the built-in date format, shared and inline strings, an empty cell; no sheet, or no cell
// address, reads nothing.
TEST(RadnaKnjiga, CellsReadAsTheSpreadsheetHandsThemOver) {
    auto k = gfiPod();
    EXPECT_EQ(k->sheetNames(), QStringList({"RefStr", "Bilanca"}));
    const struct {
        const char *list, *celija;
        std::optional<QString> tekst;
    } slucajevi[] = {
        {"Bilanca", "C5", QString("1234,5")},
        {"Bilanca", "D5", QString("1000000")},
        {"Bilanca", "D6", QString("0,1")},
        {"Bilanca", "C7", QString("-3")},
        {"Bilanca", "C11", QString("tekst")},
        {"Bilanca", "C13", QString("A & B <x>")},
        {"Bilanca", "C12", QString("")},
        {"bilanca", "$C$5", QString("1234,5")},
        {"RefStr", "C3", QString("31.12.2024.")},
        {"RefStr", "F12", QString("12345678903")},
        {"Nema", "C5", std::nullopt},
        {"Bilanca", "C0", std::nullopt},
        {"Bilanca", "5C", std::nullopt},
        {"Bilanca", "XFE1", std::nullopt},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(k->cellText(s.list, s.celija), s.tekst) << s.list << "!" << s.celija;
}

// The same figures from an Excel 97-2003 workbook read the same, and fill a template alike.
TEST(RadnaKnjiga, AnExcel97WorkbookReadsAsTheSameCells) {
    auto k = excel::Workbook::open(podaci("gfi-pod.xls"));
    EXPECT_EQ(k->sheetNames(), QStringList({"RefStr", "Bilanca", "Popuna"}));
    const struct {
        const char *list, *celija;
        std::optional<QString> tekst;
    } slucajevi[] = {
        {"Bilanca", "C5", QString("1234,5")},
        {"Bilanca", "D5", QString("1000000")},
        {"Bilanca", "C11", QString("tekst")},
        {"Bilanca", "C12", QString("")},
        {"bilanca", "$C$9", QString("5")},
        {"RefStr", "C3", QString("31.12.2024.")},
        {"RefStr", "F12", QString("12345678903")},
        {"Nema", "C5", std::nullopt},
        {"Bilanca", "C0", std::nullopt},
        // formula cells answer the result Excel stored: =1+2, =1000+1500, a text, a date
        {"Bilanca", "C8", QString("3")},
        {"Bilanca", "D8", QString("2500")},
        {"Bilanca", "C13", QString("zbroj")},
        {"RefStr", "C4", QString("31.12.2024.")},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(k->cellText(s.list, s.celija), s.tekst) << s.list << "!" << s.celija;
    EXPECT_EQ(
        popuni("{BiljeskaRedniBroj}. " + blok("C9", "&lt;&gt; 0") + " #Bilanca[C5]|&euro;||# {OznakaValute}",
               "gfi-pod.xls"),
        QString::fromUtf8("1. DA 1.234,50 €"));
}

// A workbook of the 1904 date system (Excel for the Mac) counts its dates from 1 January 1904:
// serial 44195 is 31 December 2024 there.
TEST(RadnaKnjiga, ADateOfThe1904SystemReadsAsItsDay) {
    EXPECT_EQ(excel::Workbook::open(podaci("datumi-1904.xlsx"))->cellText("RefStr", "C3"),
              QString("31.12.2024."));
    EXPECT_EQ(popuni("#RefStr[C3]# #Bilanca[C5]|&euro;||#", "datumi-1904.xlsx"),
              QString("31.12.2024. 1.234,50"));
}

TEST(RadnaKnjiga, AFileThatIsNoWorkbookIsRefusedWithItsName) {
    QTemporaryDir d;
    const QString put = d.filePath("izvjestaj.xls");
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Ovo nije radna knjiga.");
    f.close();
    for (const QString& p : {put, d.filePath("nema.xlsx")}) {
        try {
            excel::Workbook::open(p);
            ADD_FAILURE() << "opened " << p.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(p)) << e.what();
        }
    }
}

// The comparison of a block's cell, always against zero whatever number is written; a cell that
// is empty or holds text counts as 0.
TEST(PredlozakZavrsnih, BlocksKeepTheirBodyByTheCellComparedWithZero) {
    const struct {
        const char *celija, *usporedba;
        bool ostaje;
    } slucajevi[] = {
        {"C9", "&lt;&gt; 0", true},   {"C10", "&lt;&gt; 0", true},  {"C6", "&lt;&gt; 0", false},
        {"C12", "&lt;&gt; 0", false}, {"C11", "&lt;&gt; 0", false}, {"C7", "&lt;= 0", true},
        {"C6", "&lt;= 0", true},      {"C8", "&lt;= 0", false},     {"C6", "&gt;= 100", true},
        {"C8", "&gt;= 100", true},    {"C7", "&gt;= 100", false},   {"C8", "&gt; 0", true},
        {"C6", "&gt; 0", false},      {"C7", "&lt; 0", true},       {"C6", "&lt; 0", false},
        {"C6", "= 0", true},          {"C9", "= 0", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(popuni("<p>Prije " + blok(s.celija, s.usporedba) + " poslije</p>"),
                  s.ostaje ? QString("<p>Prije DA poslije</p>") : QString("<p>Prije  poslije</p>"))
            << s.celija << " " << s.usporedba;
}

TEST(PredlozakZavrsnih, NonBreakingSpacesOfAKeptBlockGoAndItsReferencesAreFilled) {
    EXPECT_EQ(
        popuni("$funct |if| #Bilanca[C9]&nbsp;&lt;&gt; 0 |begin| Iznos&nbsp;#Bilanca[C5]|&euro;||# "
               "|end| functend$ i $funct |if| #Bilanca[C6] &lt;&gt; 0 |begin| #Bilanca[D5]# |end| functend$"),
        QString("Iznos1.234,50 i "));
}

// Note numbers: each note counts on and starts its letters again; a sub-note before any note is
// of note 0; anything else between braces goes.
TEST(PredlozakZavrsnih, ParametersNumberTheNotesAndTheRestBetweenBracesGoes) {
    const struct {
        const char *predlozak, *rezultat;
    } slucajevi[] = {
        {"{BiljeskaRedniBroj} {BiljeskaRedniBrojSlovo} {BiljeskaRedniBrojSlovo} {BiljeskaRedniBroj}",
         "1 1A 1B 2"},
        {"{BiljeskaRedniBrojSlovo} {BiljeskaRedniBroj}", "0A 1"},
        {"Iznos u {OznakaValute} na dan {Datum}", "Iznos u € na dan 31.03.2025."},
        {"a{Nepoznat}b <span style=\"{color: red}\">c</span>", "ab <span style=\"\">c</span>"},
        {"zagrada } pa {OznakaValute}", "zagrada } pa €"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(popuni(QString::fromUtf8(s.predlozak)), QString::fromUtf8(s.rezultat)) << s.predlozak;
    QString mnogo = "{BiljeskaRedniBroj}";
    for (int i = 0; i < 27; ++i)
        mnogo += " {BiljeskaRedniBrojSlovo}";
    EXPECT_TRUE(popuni(mnogo).endsWith("1Y 1Z 1AA"));
    // Without the reference sheet the parameters stay as written.
    EXPECT_EQ(popuni("{BiljeskaRedniBroj} {OznakaValute} #Bilanca[C5]#", "bez-refstr.xlsx"),
              QString("{BiljeskaRedniBroj} {OznakaValute} 1234,5"));
}

TEST(PredlozakZavrsnih, CellReferencesAreReplacedByTheirTextOrAmount) {
    const struct {
        const char *predlozak, *rezultat;
    } slucajevi[] = {
        {"<p>Bez ičega.</p>", "<p>Bez ičega.</p>"},
        {"#Bilanca[C5]|&euro;||#", "1.234,50"},
        {"#Bilanca[C5]|€||#", "1.234,50"},
        {"#Bilanca[D5]|kn||# kn", "1.000.000 kn"},
        {"#Bilanca[C5]#", "1234,5"},
        {"#Bilanca[C11]|&euro;||#", "0,00"},
        {"#RefStr[C3]|DD.MM.YYYY.||#", "31.12.2024."},
        {"x # Bilanca[C5] # y", "x # Bilanca[C5] # y"},
        {"a #Nema[C5]# b", "a  b"},
        {"#Bilanca[C13]#", "A &amp; B &lt;x&gt;"},
        {"<span style=\"color:#ff0000;\">#Bilanca[C8]#</span>", "<span style=\"color:#ff0000;\">3</span>"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(popuni(QString::fromUtf8("  ") + QString::fromUtf8(s.predlozak) + "\r\n"),
                  QString::fromUtf8(s.rezultat))
            << s.predlozak;
}

// A template that does not parse is refused with its line, before any cell is read.
TEST(PredlozakZavrsnih, ATemplateThatDoesNotParseIsRefusedWithItsLine) {
    const struct {
        const char* predlozak;
        int redak;
        const char* razlog;
    } slucajevi[] = {
        {"<p>a</p>\n<p>$funct |if| #Bilanca[C5] &lt;&gt; 0 |begin| x |end|</p>", 2, "nema završetak"},
        {"<p>x</p>\n\n<p>functend$</p>", 3, "bez \"$funct\""},
        {"$funct |if| #Bilanca[C5] = 0 |begin|\n$funct |if| #Bilanca[C6] = 0 |begin| a |end| functend$ |end| "
         "functend$",
         2, "unutar drugog bloka"},
        {"$funct |if| #Bilanca[C5] = 0 x |end| functend$", 1, "|begin|"},
        {"\n$funct |if| Bilanca = 0 |begin| x |end| functend$", 2, "nema ćeliju"},
        {"$funct |if| #Bilanca[C5] 0 |begin| x |end| functend$", 1, "nema usporedbu"},
        {"<p>a</p>\n<p>b</p>\n<p>{Datum</p>", 3, "\"{\" bez \"}\""},
    };
    for (const auto& s : slucajevi) {
        const QString poruka = ProvjeriPredlozak(QString::fromUtf8(s.predlozak));
        EXPECT_TRUE(poruka.startsWith(QString("Predložak nije ispravan (redak %1)").arg(s.redak)))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains(QString::fromUtf8(s.razlog))) << poruka.toStdString();
        EXPECT_THROW(popuni(QString::fromUtf8(s.predlozak)), std::runtime_error) << s.predlozak;
    }
    EXPECT_EQ(ProvjeriPredlozak("<p>" + blok("C5", "= 0") + " {Datum} #Bilanca[C5]#</p>"), QString());
}

TEST(PredlozakZavrsnih, TheHelpTextHasItsTenLines) {
    const QStringList r = PomocPredloska().split("\r\n");
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0], QString("U sadržaju na mjestima gdje se treba upisati podatak mora se upisati: "));
    EXPECT_EQ(r[3], QString(32, ' ') + "ili #ExcelSheetNaziv[PoljeIzExcela]|DD.MM.YYYY.||#");
    EXPECT_EQ(r[9], QString(" |end| functend$ "));
    EXPECT_EQ(r[10], QString());
}

// The forms, as the bookkeeper opens them by their class names.
class ZavrsniIzvjestaji : public ::testing::Test {
protected:
    ado::TADOConnection& conn = knjigovoda().conn();
    framework::FormRegistry registar;
    // The report viewers a test opened, as the program's main window would hold them.
    std::vector<std::unique_ptr<QWidget>> prozori;
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir program;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &conn;
        testsupport::connOwner().Execute("DELETE FROM FinancijskoZavrsniFinancijskiIzvjestaj");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &conn;
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        registriraj(registar);
    }
    template <class T> std::unique_ptr<T> forma(const char* klasa) {
        framework::FormArgs a;
        a.Modul = "Financijsko knjigovodstvo";
        std::unique_ptr<T> f(dynamic_cast<T*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        EXPECT_TRUE(f) << klasa;
        return f;
    }
    void predlozak(const QString& naziv, const QString& sadrzaj) {
        conn.Execute("INSERT INTO FinancijskoZavrsniFinancijskiIzvjestaj (Naziv, Sadrzaj) VALUES (" +
                     sql(naziv) + ", " + sql(sadrzaj) + ")");
    }
};

// The registry stores the editor's text as the template's body only, with the signs of its text
// as entities, and loads the editor again from the stored row.
TEST_F(ZavrsniIzvjestaji, TheRegistryStoresTheEditorsTextAsTheTemplate) {
    auto f = forma<TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj>(
        "TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj");
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->pcUnos->tabText(1), QString("Tekst predloška"));
    f->dbnCommand->Button(framework::nbInsert)->click();
    f->qMain->FieldByName("Naziv").SetValue(QString("Bilješke 2024"));
    f->edtSadrzaj->setPlainText(
        "Bilješka {BiljeskaRedniBroj}: $funct |if| #Bilanca[C9] <> 0 |begin| ima |end| "
        "functend$");
    f->dbnPC->Button(framework::nbPost)->click();
    const QString spremljeno =
        conn.ExecuteScalar(
                "SELECT Sadrzaj FROM FinancijskoZavrsniFinancijskiIzvjestaj WHERE Naziv = 'Bilješke 2024'")
            .toString();
    EXPECT_FALSE(spremljeno.contains("<body", Qt::CaseInsensitive)) << spremljeno.toStdString();
    EXPECT_FALSE(spremljeno.contains("<html", Qt::CaseInsensitive)) << spremljeno.toStdString();
    EXPECT_TRUE(spremljeno.contains("#Bilanca[C9] &lt;&gt; 0 |begin|")) << spremljeno.toStdString();
    EXPECT_EQ(popuni(spremljeno).contains("Bilješka 1: ima"), true) << popuni(spremljeno).toStdString();
    // Another row loads its own text; back on the first, the editor holds the stored one.
    predlozak("Drugi", "<p>drugi tekst</p>");
    f->qMain->Close();
    f->qMain->Open();
    EXPECT_EQ(f->edtSadrzaj->toPlainText(),
              QString::fromUtf8("Bilješka {BiljeskaRedniBroj}: $funct |if| "
                                "#Bilanca[C9] <> 0 |begin| ima |end| functend$"));
    f->qMain->Next();
    EXPECT_EQ(f->edtSadrzaj->toPlainText(), QString("drugi tekst"));
    f->btnPomoc->click();
    EXPECT_EQ(dialogs.lastText(), PomocPredloska());
}

TEST_F(ZavrsniIzvjestaji, WithoutTemplatesTheFillingFormSaysSoAndCloses) {
    auto f =
        forma<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>("TfrmFinancijskoZavrsniFinancijskiIzvjestaji");
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(dialogs.lastText(), QString("Ne postoje izvještaji."));
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    f.release(); // freed by its closing
}

// The list of templates is for choosing one: a name typed over a template's, and the row left,
// leaves the saved template as it was.
TEST_F(ZavrsniIzvjestaji, TheTemplateListTakesNoTypedChanges) {
    predlozak("A bilješke", "<p>a</p>");
    predlozak("B bilješke", "<p>b</p>");
    auto f =
        forma<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>("TfrmFinancijskoZavrsniFinancijskiIzvjestaji");
    ASSERT_TRUE(f);
    f->FormShow();
    ASSERT_EQ(f->qMain->RecordCount(), 2);
    testsupport::UpisiUCelijuINapustiRed(*f->grdIzvjestaji, "Naziv", "Upisani naziv");
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY Naziv) FROM "
                                 "FinancijskoZavrsniFinancijskiIzvjestaj")
                  .toString(),
              QString::fromUtf8("A bilješke,B bilješke"));
}

// The import's checks in order, a template that does not parse and a file that is no workbook
// refused with nothing shown, then the filled template, printed as edited and as imported.
TEST_F(ZavrsniIzvjestaji, TheFillingFormFillsChecksAndPrints) {
    predlozak("A prazan", "  ");
    predlozak("B neispravan", "<p>Bilješka</p>\n<p>$funct |if| #Bilanca[C9] &lt;&gt; 0 |begin| x |end|</p>");
    predlozak("C bilješke", "<p>Bilješka {BiljeskaRedniBroj}. Kapital iznosi #Bilanca[C5]|&euro;||# "
                            "{OznakaValute}.</p>\n<p>$funct |if| #Bilanca[C6] &lt;&gt; 0 |begin|Ništa.|end| "
                            "functend$</p>");
    auto f =
        forma<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>("TfrmFinancijskoZavrsniFinancijskiIzvjestaji");
    ASSERT_TRUE(f);
    f->FormShow();
    EXPECT_EQ(f->windowTitle(), QString("Financijsko knjigovodstvo - Završni financijski izvještaji"));
    EXPECT_FALSE(f->btnPrikaziDodatno->isEnabled());
    f->btnUveziExcelGFIPOD->click();
    EXPECT_EQ(dialogs.lastText(), QString("Nije definirana datoteka."));
    f->edtNazivDatoteke->setText(podaci("gfi-pod.xlsx"));
    f->btnUveziExcelGFIPOD->click();
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Nije definirana shema (sadržaj) za uvoz podataka."));
    f->qMain->Next();
    f->btnUveziExcelGFIPOD->click();
    EXPECT_TRUE(dialogs.lastText().startsWith(QString::fromUtf8("Predložak nije ispravan (redak 2)")))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(f->dbSadrzaj.isEmpty());
    EXPECT_FALSE(f->AdvSadrzajIzvjestaj->isEnabled());
    f->qMain->Next();
    f->edtNazivDatoteke->setText(program.filePath("nema.xlsx"));
    f->btnUveziExcelGFIPOD->click();
    EXPECT_TRUE(dialogs.lastText().contains("nema.xlsx")) << dialogs.lastText().toStdString();
    EXPECT_TRUE(f->dbSadrzaj.isEmpty());

    f->edtNazivDatoteke->setText(podaci("gfi-pod.xlsx"));
    f->btnUveziExcelGFIPOD->click();
    EXPECT_EQ(f->dbSadrzaj, QString::fromUtf8("<p>Bilješka 1. Kapital iznosi 1.234,50 €.</p>\n<p></p>"));
    EXPECT_EQ(f->pcMain->currentWidget(), f->tsIzvjestaji);
    EXPECT_TRUE(f->btnPrikaziDodatno->isEnabled());
    EXPECT_TRUE(f->btnPrikaziDodatnoZaPDF->isEnabled());
    EXPECT_TRUE(
        f->AdvSadrzajIzvjestaj->toPlainText().contains(QString::fromUtf8("Kapital iznosi 1.234,50 €.")));

    f->AdvSadrzajIzvjestaj->moveCursor(QTextCursor::End);
    f->AdvSadrzajIzvjestaj->insertPlainText("Dopisano.");
    f->btnPrikaziDodatno->click();
    QString stranica = procitaj();
    EXPECT_TRUE(stranica.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""));
    EXPECT_TRUE(stranica.contains("charset=windows-1250"));
    EXPECT_TRUE(stranica.contains(QString::fromUtf8("<title>Završni financijski izvještaji</title>")));
    EXPECT_TRUE(stranica.contains("Dopisano.")) << stranica.toStdString();
    EXPECT_FALSE(stranica.contains("<body style", Qt::CaseInsensitive));
    EXPECT_TRUE(f->btnPrikaziDodatno->isEnabled());
    f->btnPrikaziDodatnoZaPDF->click();
    stranica = procitaj();
    EXPECT_TRUE(
        stranica.contains(QString::fromUtf8("<body>\r\n<p>Bilješka 1. Kapital iznosi 1.234,50 €.</p>")))
        << stranica.toStdString();
    EXPECT_FALSE(stranica.contains("Dopisano."));
}

// An Excel 97-2003 GFI-POD workbook whose figures are formulas (the totals are): the form fills
// the amounts, keeps the block and writes the text and the date that the formulas last gave.
TEST_F(ZavrsniIzvjestaji, AnExcel97WorkbooksFormulaCellsFillTheTemplate) {
    predlozak("Bilješke", "<p>Kapital #Bilanca[D8]|&euro;||# {OznakaValute}. $funct |if| #Bilanca[C8] &gt; 0 "
                          "|begin|Ima.|end| functend$ #Bilanca[C13]# #RefStr[C4]#</p>");
    auto f =
        forma<TfrmFinancijskoZavrsniFinancijskiIzvjestaji>("TfrmFinancijskoZavrsniFinancijskiIzvjestaji");
    ASSERT_TRUE(f);
    f->FormShow();
    f->edtNazivDatoteke->setText(podaci("gfi-pod.xls"));
    f->btnUveziExcelGFIPOD->click();
    EXPECT_EQ(f->dbSadrzaj, QString::fromUtf8("<p>Kapital 2.500,00 €. Ima. zbroj 31.12.2024.</p>"))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(f->pcMain->currentWidget(), f->tsIzvjestaji);
}

} // namespace
