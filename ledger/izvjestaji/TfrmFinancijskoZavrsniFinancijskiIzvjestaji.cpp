/*
 * Fills a stored template from an Excel workbook and prints the result. The import takes the
 * template from the grid's current row, checks it, fills it with the workbook and Params, and
 * keeps the outcome twice: unchanged in dbSadrzaj and editable in AdvSadrzajIzvjestaj. Printing
 * picks one of the two and writes it as an HTML page. FormShow has to run before an import, since
 * it fills Params and opens the query; the result controls stay disabled until an import has
 * produced text.
 */
#include "ledger/izvjestaji/TfrmFinancijskoZavrsniFinancijskiIzvjestaji.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvjestaji/UrediHtml.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/excel/Workbook.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace ledger::izvjestaji {

namespace {

// The object name is read as Latin-1 and the caption as UTF-8, since captions such as "&Prikaži"
// hold letters outside ASCII.
QPushButton* gumb(const char* ime, const char* natpis) {
    auto* b = new QPushButton(QString::fromUtf8(natpis));
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

} // namespace

TfrmFinancijskoZavrsniFinancijskiIzvjestaji::TfrmFinancijskoZavrsniFinancijskiIzvjestaji(QWidget* owner,
                                                                                         const QString& modul)
    : TfrmInheritForm(owner), Modul(modul) {
    setObjectName(QStringLiteral("frmFinancijskoZavrsniFinancijskiIzvjestaji"));
    SetCaption(QStringLiteral("Završni financijski izvještaji"));
    qMain = Query(QStringLiteral("qMain"),
                  QStringLiteral("SELECT * FROM FinancijskoZavrsniFinancijskiIzvjestaj ORDER BY Naziv"));
    dsMain = AddDataSource(qMain);

    auto* lo = new QVBoxLayout(this);
    pcMain = new QTabWidget;
    pcMain->setObjectName(QStringLiteral("pcMain"));
    lo->addWidget(pcMain);

    tsGFIPOD = new QWidget;
    tsGFIPOD->setObjectName(QStringLiteral("tsGFIPOD"));
    pcMain->addTab(tsGFIPOD, QStringLiteral("GFI-POD"));
    auto* s = new QVBoxLayout(tsGFIPOD);
    auto* izvjestaji = new QGroupBox(QStringLiteral("Izvještaji:"));
    auto* gi = new QVBoxLayout(izvjestaji);
    grdIzvjestaji = new framework::TDBGrid(izvjestaji);
    grdIzvjestaji->setObjectName(QStringLiteral("grdIzvjestaji"));
    grdIzvjestaji->SetDataSource(dsMain);
    grdIzvjestaji->SetEditing(false);
    gi->addWidget(grdIzvjestaji);
    s->addWidget(izvjestaji, 1);
    auto* izvoz = new QGroupBox(QStringLiteral("Izvoz u XLS datoteku:"));
    auto* gx = new QVBoxLayout(izvoz);
    gx->addWidget(new QLabel(QStringLiteral("Izaberite XLS datoteku u koju će se podaci upisati:")));
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Datoteka:")));
    edtNazivDatoteke = new QLineEdit;
    edtNazivDatoteke->setObjectName(QStringLiteral("edtNazivDatoteke"));
    red->addWidget(edtNazivDatoteke, 1);
    btnPotraziDatoteku = gumb("btnPotraziDatoteku", "Potraži");
    red->addWidget(btnPotraziDatoteku);
    gx->addLayout(red);
    btnUveziExcelGFIPOD = gumb("btnUveziExcelGFIPOD", "Uvezi Excel dokument");
    gx->addWidget(btnUveziExcelGFIPOD, 0, Qt::AlignLeft);
    s->addWidget(izvoz);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnZatvoriOsnovno = gumb("btnZatvoriOsnovno", "&Zatvori");
    dno->addWidget(btnZatvoriOsnovno);
    s->addLayout(dno);

    tsIzvjestaji = new QWidget;
    tsIzvjestaji->setObjectName(QStringLiteral("tsIzvjestaji"));
    pcMain->addTab(tsIzvjestaji, QStringLiteral("Izvještaji"));
    auto* r = new QVBoxLayout(tsIzvjestaji);
    auto* izvjestaj = new QGroupBox(QStringLiteral("Izvještaj:"));
    auto* gr = new QVBoxLayout(izvjestaj);
    AdvSadrzajIzvjestaj = new QTextEdit;
    AdvSadrzajIzvjestaj->setObjectName(QStringLiteral("AdvSadrzajIzvjestaj"));
    tbFormat = AlatiUredjivanja(AdvSadrzajIzvjestaj, izvjestaj);
    gr->addWidget(tbFormat);
    gr->addWidget(AdvSadrzajIzvjestaj, 1);
    r->addWidget(izvjestaj, 1);
    auto* dno2 = new QHBoxLayout;
    btnPrikaziDodatno = gumb("btnPrikaziDodatno", "&Prikaži");
    btnPrikaziDodatnoZaPDF = gumb("btnPrikaziDodatnoZaPDF", "Prikaži za PDF");
    btnZatvoriDodatno = gumb("btnZatvoriDodatno", "&Zatvori");
    dno2->addWidget(btnPrikaziDodatno);
    dno2->addWidget(btnPrikaziDodatnoZaPDF);
    dno2->addStretch();
    dno2->addWidget(btnZatvoriDodatno);
    r->addLayout(dno2);
    // There is nothing to edit or print before the first successful import. The page itself can
    // still be opened, and its close button works.
    omoguciRezultat(false);

    framework::On(btnPotraziDatoteku, &QPushButton::clicked, this, [this] { btnPotraziDatotekuClick(); });
    framework::On(btnUveziExcelGFIPOD, &QPushButton::clicked, this, [this] { btnUveziExcelGFIPODClick(); });
    framework::On(btnPrikaziDodatno, &QPushButton::clicked, this, [this] { btnPrikaziDodatnoClick(); });
    framework::On(btnPrikaziDodatnoZaPDF, &QPushButton::clicked, this,
                  [this] { btnPrikaziDodatnoZaPDFClick(); });
    for (QPushButton* b : {btnZatvoriOsnovno, btnZatvoriDodatno})
        connect(b, &QPushButton::clicked, this, &QWidget::close);
}

// Switches the editor, its tool bar and both print buttons together.
void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::omoguciRezultat(bool da) {
    for (QWidget* w : std::initializer_list<QWidget*>{AdvSadrzajIzvjestaj, tbFormat, btnPrikaziDodatno,
                                                      btnPrikaziDodatnoZaPDF})
        w->setEnabled(da);
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::FormShow() {
    TfrmInheritForm::FormShow();
    // Adds the module name once. With Modul "X" the title becomes "X - Završni financijski
    // izvještaji", and a later show finds the prefix and leaves it.
    if (!windowTitle().startsWith(Modul + QStringLiteral(" - ")))
        SetCaption(Modul + QStringLiteral(" - ") + windowTitle());
    pcMain->setCurrentIndex(0);
    // These parameters are handed to PopuniPredlozak at import; FormClose clears them.
    AddInitJParams(Params);
    // Closing first makes a repeated show read the templates again.
    qMain->Close();
    qMain->Open();
    // The query selects all columns, but the grid is to list the templates by name only.
    for (int c = 0; c < qMain->FieldCount(); ++c)
        qMain->Fields(c).SetVisible(
            qMain->Fields(c).FieldName().compare(QLatin1String("Naziv"), Qt::CaseInsensitive) == 0);
    grdIzvjestaji->setFocus();
    if (!qMain->IsEmpty()) {
        // Keeps the current row if the grid has one, otherwise takes the first, so that an import
        // has a template to read.
        grdIzvjestaji->selectRow(grdIzvjestaji->currentIndex().isValid() ? grdIzvjestaji->currentIndex().row()
                                                                         : 0);
        return;
    }
    framework::ShowMessage(QStringLiteral("Ne postoje izvještaji."));
    // The close waits for the event loop, so the form isn't closed while its show is still
    // running.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    Params.clear();
    action = framework::caFree;
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::btnPotraziDatotekuClick() {
    QFileDialog dlg(this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"), QString(),
                    QStringLiteral("XLS datoteke (*.xls *.xlsx)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(QStringLiteral("xls"));
    // A cancelled dialog leaves the path already entered as it was.
    if (framework::ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        edtNazivDatoteke->setText(dlg.selectedFiles().first());
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::UcitajExcelGFIPOD() {
    // Cleared before the checks, so after a refused or failed import no earlier result remains
    // here. The new text is assigned only once the filling has succeeded.
    dbSadrzaj.clear();
    // The path can also be typed by hand, so it is checked here and not only in the file dialog.
    const QString datoteka = edtNazivDatoteke->text().trimmed();
    if (datoteka.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana datoteka."));
        edtNazivDatoteke->setFocus();
        return;
    }
    // The template comes from the grid's current row. Text of blanks alone counts as none and is
    // refused below.
    const QString sadrzaj = qMain->Active() && !qMain->IsEmpty()
                                ? qMain->FieldByName(QStringLiteral("Sadrzaj")).AsString().trimmed()
                                : QString();
    if (sadrzaj.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana shema (sadržaj) za uvoz podataka."));
        return;
    }
    // A template that does not parse is refused before the workbook is opened; nothing of it
    // is filled.
    const QString greska = ProvjeriPredlozak(sadrzaj);
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        return;
    }
    QString rezultat;
    {
        // The block limits the life of the progress window and the hourglass: both are gone before
        // the result page is shown.
        framework::TfrmProgressKruzni napredak(this);
        napredak.setWindowTitle(QStringLiteral("Uvoz podataka"));
        napredak.labPoruka->setText(QStringLiteral(".xls ..."));
        framework::HourglassCursor();
        // The destructor restores the cursor on each way out: normal completion, the return after
        // an error, and an exception that the handler below doesn't catch.
        struct Strelica {
            ~Strelica() { framework::NormalCursor(); }
        } strelica;
        try {
            std::unique_ptr<excel::Workbook> knjiga = excel::Workbook::open(datoteka);
            // Goes into a local variable first, so an exception halfway leaves dbSadrzaj empty.
            rezultat = PopuniPredlozak(*knjiga, sadrzaj, Params);
        } catch (const std::exception& e) {
            // The workbook is closed and nothing half-filled is shown.
            napredak.close();
            framework::ErrorBox(QString::fromUtf8(e.what()));
            return;
        }
    }
    dbSadrzaj = rezultat;
    // A blank result leaves the user on the first page, with the editor's text and the state of
    // the controls unchanged.
    if (!dbSadrzaj.trimmed().isEmpty()) {
        GenerirajHtmlIzvjestaj(dbSadrzaj);
        pcMain->setCurrentWidget(tsIzvjestaji);
        omoguciRezultat(true);
    }
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::GenerirajHtmlIzvjestaj(const QString& tekst) {
    // The editor parses the HTML into its own document, and toHtml later returns that document
    // written anew, not this string. The text as filled survives only in dbSadrzaj.
    AdvSadrzajIzvjestaj->setHtml(tekst);
}

void TfrmFinancijskoZavrsniFinancijskiIzvjestaji::PrikaziIzvjestaj(bool zaPDF) {
    // Both buttons are off while a report is being made, so a second one can't be started from
    // them. Omoguci turns them on again at every exit, including the early return and an
    // exception.
    btnPrikaziDodatno->setEnabled(false);
    btnPrikaziDodatnoZaPDF->setEnabled(false);
    struct Omoguci {
        TfrmFinancijskoZavrsniFinancijskiIzvjestaji* f;
        ~Omoguci() {
            f->btnPrikaziDodatno->setEnabled(true);
            f->btnPrikaziDodatnoZaPDF->setEnabled(true);
        }
    } omoguci{this};
    // Changes made in the editor reach only the ordinary print. If the user deletes a paragraph
    // there, the ordinary report lacks it, while the PDF variant still has it.
    const QString izvor = zaPDF ? dbSadrzaj.trimmed() : AdvSadrzajIzvjestaj->toHtml().trimmed();
    const QString tekst = RtfToHTMLIspisa(izvor);
    // Tested before RepBegin, so an empty text doesn't leave a report begun and not ended.
    if (tekst.isEmpty())
        return;
    // The page is written strictly in order between RepBegin and RepEnd; the converted text forms
    // the content of the body.
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepWrite(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    framework::izvjestaj::RepWrite(QStringLiteral("<html>"));
    framework::izvjestaj::RepWrite(QStringLiteral("<head>"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    framework::izvjestaj::RepWrite(QStringLiteral("<title>Završni financijski izvještaji</title>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</head>"));
    framework::izvjestaj::RepWrite(QStringLiteral("<body>"));
    framework::izvjestaj::RepWrite(tekst);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace ledger::izvjestaji
