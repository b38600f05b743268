/*
 * Lists the salary runs, computes the SPL figures up to the chosen payout and shows them as a
 * printed report, optionally writing the same figures to an existing XLS workbook. Each print
 * recomputes podaci_, and both the HTML and the workbook step read it, so the calculation has to
 * come first. The workbook step needs the checkbox ticked and a file chosen in the dialog. The
 * choice between the two ways of counting workers affects the printed report, while the workbook
 * keeps to the formula.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacSPL.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "platform/excel/WorkbookWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

namespace {

const char* const kFilterXLS = "XLS datoteke (*.xls)";

} // namespace

// The organisation ID is kept in ro_ as well as passed to obrazac_, because btnPrikaziClick needs
// it again to fetch the employer's data.
TfrmPlaceIspisObrazacSPL::TfrmPlaceIspisObrazacSPL(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacSPL"));
    SetCaption(FModul + QStringLiteral(" - Obrazac SPL"));
    auto* v = new QVBoxLayout(this);
    auto* go = new QGroupBox(QStringLiteral("Obračun:"));
    auto* gol = new QVBoxLayout(go);
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Datum", "Godina", "Mjesec", "Broj", "Isplata"});
    gol->addWidget(grdObracun);
    gol->addWidget(new QLabel(QStringLiteral("* Označite isplatu u mjesecu do koje želite izvješće")));
    v->addWidget(go, 1);
    auto* gm = new QGroupBox(QStringLiteral("Mogućnosti:"));
    auto* gml = new QVBoxLayout(gm);
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    gml->addLayout(d);
    cbOsjencajPolja = new QCheckBox(QStringLiteral("Osjenčaj polja s podacima"));
    cbOsjencajPolja->setChecked(true);
    gml->addWidget(cbOsjencajPolja);
    v->addWidget(gm);
    auto* gx = new QGroupBox(QStringLiteral("Izvoz u XLS datoteku:"));
    auto* gxl = new QVBoxLayout(gx);
    cbUpisXLS = new QCheckBox(QStringLiteral("Upis podataka u XLS datoteku"));
    gxl->addWidget(cbUpisXLS);
    auto* dx = new QHBoxLayout;
    pnlDatoteka = new QWidget;
    auto* pl = new QHBoxLayout(pnlDatoteka);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(QStringLiteral("Datoteka:")));
    edtDatoteka = UnosObrasca(QStringLiteral("edtDatoteka"));
    // The user cannot type here; the path comes from btnPotraziClick, so a filled field means that
    // a file was picked in the dialog.
    edtDatoteka->setReadOnly(true);
    edtDatoteka->setPlaceholderText(QStringLiteral("Izaberite XLS datoteku u koju će se podaci upisati:"));
    pl->addWidget(edtDatoteka, 1);
    pnlDatoteka->setEnabled(false);
    dx->addWidget(pnlDatoteka, 1);
    btnPotrazi = GumbObrasca(QStringLiteral("btnPotrazi"), QStringLiteral("Potraži"));
    // The button lies outside pnlDatoteka, so disabling the panel does not reach it and
    // cbUpisXLSClick has to switch both.
    btnPotrazi->setEnabled(false);
    btnKopirajNaMedij = GumbObrasca(QStringLiteral("btnKopirajNaMedij"), QStringLiteral("Kopiraj na medij"));
    btnKopirajNaMedij->setEnabled(false);
    dx->addWidget(btnPotrazi);
    dx->addWidget(btnKopirajNaMedij);
    gxl->addLayout(dx);
    v->addWidget(gx);
    auto* gb = new QGroupBox(QStringLiteral("Način dohvata broja radnika za AOP 01:"));
    auto* gbl = new QVBoxLayout(gb);
    rbBrojRadnikaFormula =
        new QRadioButton(QStringLiteral("Dohvat propisanom formulom: Ukup. sati rada / Ukup. satnica"));
    // The two radio buttons share the group box as parent, which makes them exclude each other.
    // That is why the other methods test just rbBrojRadnikaAlternativni.
    rbBrojRadnikaFormula->setChecked(true);
    rbBrojRadnikaAlternativni =
        new QRadioButton(QStringLiteral("Alternativni dohvat: fizički broj djelatnika u zadanom periodu"));
    gbl->addWidget(rbBrojRadnikaFormula);
    gbl->addWidget(rbBrojRadnikaAlternativni);
    v->addWidget(gb);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    // Bound to toggled, so the slot also runs when code changes the tick, and the panel, the
    // button and the path stay in step with it.
    connect(cbUpisXLS, &QCheckBox::toggled, this, [this] { framework::Guard([this] { cbUpisXLSClick(); }); });
    connect(btnPotrazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotraziClick(); }); });
    connect(btnKopirajNaMedij, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajNaMedijClick(); }); });
}

// Sets the report date back to today each time the form is shown. The rows are filled in the order
// of obracuni_, since btnPrikaziClick uses the row number as an index into it.
void TfrmPlaceIspisObrazacSPL::FormShow() {
    TfrmInheritForm::FormShow();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    obracuni_ = obrazac_.Obracuni();
    grdObracun->setRowCount(static_cast<int>(obracuni_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const ObracunSPL& o = obracuni_[static_cast<size_t>(r)];
        RedakTablice(grdObracun, r,
                     {o.DatumObracuna.toString(QStringLiteral("dd.MM.yyyy")), QString::number(o.Godina),
                      QString::number(o.Mjesec), QString::number(o.Broj),
                      o.DatumIsplate.toString(QStringLiteral("dd.MM.yyyy"))});
    }
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    grdObracun->setFocus();
}

// Shows the report first and writes the workbook after it, from the same figures and employer
// data. With no row selected nothing is computed and podaci_ keeps its earlier values.
void TfrmPlaceIspisObrazacSPL::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    if (r < 0 || r >= static_cast<int>(obracuni_.size()))
        return;
    const ObracunSPL& o = obracuni_[static_cast<size_t>(r)];
    // The second argument selects the alternative worker count; false gives the count by formula.
    podaci_ = obrazac_.Izracunaj(o, rbBrojRadnikaAlternativni->isChecked());
    const PoslodavacTMP poslodavac = PoslodavacStatistike(VezaObrasca(), ro_);
    // With the date box unticked an empty string is passed in place of the date.
    PrikaziObrazac(this, ObrazacSPL::Html(FModul, o.DatumIsplate.date(), podaci_, poslodavac,
                                          cbOsjencajPolja->isChecked(),
                                          cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString()));
    // A ticked box without a chosen file skips the workbook without a message.
    if (cbUpisXLS->isChecked() && !edtDatoteka->text().isEmpty())
        UpisiXLS(o, poslodavac);
}

// Writes the figures to the sheet "Podaci" of the chosen file. If the report used the alternative
// count, podaci_[0] holds that count, so the run is computed again with false and just element 0
// of the result is taken: with 12 by head count and 10 by formula, the report shows 12 and the
// workbook gets 10. The other figures come from podaci_, which stays unchanged for Podaci().
void TfrmPlaceIspisObrazacSPL::UpisiXLS(const ObracunSPL& o, const PoslodavacTMP& r) {
    btnKopirajNaMedij->setEnabled(true);
    if (excel::spreadsheetProgram().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Excel nije instaliran na računalu."));
        return;
    }
    // Errors in the employer data are shown to the user but do not stop the write.
    const QString greske = ObrazacSPL::GreskePoslodavca(r);
    if (!greske.isEmpty())
        framework::ShowMessage(QStringLiteral("PROVJERITE NAVEDENE GREŠKE:\r\n\r\n") + greske);
    // The workbook's worker count is always the prescribed formula's.
    const Currency aop01 =
        rbBrojRadnikaAlternativni->isChecked() ? obrazac_.Izracunaj(o, false)[0] : podaci_[0];
    // Qt keeps override cursors on a stack, so this call needs exactly one restore on whichever
    // path follows. The handlers restore before showing their message, otherwise the box would
    // appear under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        excel::writeCellTexts(edtDatoteka->text(), QStringLiteral("Podaci"),
                              ObrazacSPL::CelijeXLS(o.DatumIsplate.date(), podaci_, aop01, r));
        QApplication::restoreOverrideCursor();
    } catch (const excel::ESpreadsheetMissing&) {
        // A spreadsheet program found missing during the write gets the same message as the check
        // made beforehand, not the general failure text.
        QApplication::restoreOverrideCursor();
        framework::ShowMessage(QStringLiteral("Excel nije instaliran na računalu."));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        framework::ShowMessage(QStringLiteral("Podaci nisu upisani u XLS datoteku: ") +
                               QString::fromUtf8(e.what()));
    }
}

// Clearing the tick also forgets the chosen path, so ticking it again requires a new choice before
// a workbook is written.
void TfrmPlaceIspisObrazacSPL::cbUpisXLSClick() {
    const bool upis = cbUpisXLS->isChecked();
    pnlDatoteka->setEnabled(upis);
    btnPotrazi->setEnabled(upis);
    if (!upis)
        edtDatoteka->clear();
}

// Starts in the folder of the file chosen before, or where Qt decides if there is none. Cancelling
// keeps the earlier path.
void TfrmPlaceIspisObrazacSPL::btnPotraziClick() {
    QFileDialog dlg(this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"),
                    edtDatoteka->text().isEmpty() ? QString() : QFileInfo(edtDatoteka->text()).absolutePath(),
                    QString::fromLatin1(kFilterXLS));
    // Set ahead of the other properties, as Qt expects for this option.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts one file that already exists, so the workbook must be there before the figures are
    // written into it.
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(QStringLiteral("xls"));
    if (framework::ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        edtDatoteka->setText(dlg.selectedFiles().first());
}

// The empty check matters because cbUpisXLSClick clears the path but leaves this button as it was,
// so a click can arrive with no file chosen.
void TfrmPlaceIspisObrazacSPL::btnKopirajNaMedijClick() {
    if (edtDatoteka->text().isEmpty())
        return;
    KopirajNaMedij(this, QStringLiteral("Spremanje XLS datoteke na magnetni medij"), edtDatoteka->text(),
                   QString::fromLatin1(kFilterXLS), QStringLiteral("Datoteka je uspješno kopirana."),
                   QStringLiteral("Kopiranje datoteke nije uspjelo."), false, QStringLiteral("xls"));
}

} // namespace payroll::obrasci
