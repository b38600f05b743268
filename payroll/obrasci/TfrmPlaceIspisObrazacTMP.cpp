/*
 * Lists the payout months of one module with the number of runs in each, and shows the TMP report
 * for the month chosen. FormShow fills mjeseci_ and the table in the same order, and the print
 * uses the selected row as an index into that vector. The figures of the latest print stay in
 * podaci_.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacTMP.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "payroll/obrasci/ObrasciForme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

// Builds the widgets and connects the print button, leaving the months to FormShow. Both print
// options start ticked, so an untouched form prints the date and the shading.
TfrmPlaceIspisObrazacTMP::TfrmPlaceIspisObrazacTMP(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), obrazac_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacTMP"));
    SetCaption(FModul + QStringLiteral(" - Obrazac TMP"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Obračun:")));
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Godina isplate", "Mjesec isplate", "Ukupno obračuna"});
    v->addWidget(grdObracun, 1);
    v->addWidget(new QLabel(QStringLiteral("* Označite mjesec isplate za izvješće")));
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setObjectName(QStringLiteral("cbIspisDatum"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    v->addLayout(d);
    cbOsjencajPolja = new QCheckBox(QStringLiteral("Osjenčaj polja s podacima"));
    cbOsjencajPolja->setObjectName(QStringLiteral("cbOsjencajPolja"));
    cbOsjencajPolja->setChecked(true);
    v->addWidget(cbOsjencajPolja);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
}

void TfrmPlaceIspisObrazacTMP::FormShow() {
    TfrmInheritForm::FormShow();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    // Filled by MjeseciIsplate alongside the months it returns. Entry r of one belongs to entry r
    // of the other, so the loop below reads both with the same index and needs them equally long.
    std::vector<int> obracuna;
    mjeseci_ = obrazac_.MjeseciIsplate(&obracuna);
    grdObracun->setRowCount(static_cast<int>(mjeseci_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const QDate& m = mjeseci_[static_cast<size_t>(r)];
        RedakTablice(grdObracun, r,
                     {QString::number(m.year()), QString::number(m.month()),
                      QString::number(obracuna[static_cast<size_t>(r)])});
    }
    // An empty list leaves no current row, and btnPrikaziClick then does nothing.
    if (mjeseci_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    grdObracun->setFocus();
}

// Works on a whole payout month, not on a single run: a month listed with 3 runs gives one report.
// The figures are computed before Html is called, which takes them as an argument.
void TfrmPlaceIspisObrazacTMP::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    if (r < 0 || r >= static_cast<int>(mjeseci_.size()))
        return;
    const QDate isplata = mjeseci_[static_cast<size_t>(r)];
    podaci_ = obrazac_.Izracunaj(isplata);
    // An empty string stands in for the date when its box is unticked, whatever the date field
    // holds.
    PrikaziObrazac(this, ObrazacTMP::Html(FModul, isplata, podaci_, obrazac_.Poslodavac(),
                                          cbOsjencajPolja->isChecked(),
                                          cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString()));
}

} // namespace payroll::obrasci
