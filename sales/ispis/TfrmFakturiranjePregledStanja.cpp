/*
 * Builds a read-only stock grid with a right-aligned total beneath it and fills both from data
 * sources handed in by the caller. PostaviPodatke binds the grid at once but only remembers the
 * source of the total, which showEvent reads on each showing. The caller therefore binds first and
 * shows afterwards, and keeps both sources alive meanwhile, since the dialog does not own them.
 */
#include "sales/ispis/TfrmFakturiranjePregledStanja.h"

#include "framework/TDBGrid.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "sales/ispis/KontekstIspisa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales::ispis {

TfrmFakturiranjePregledStanja::TfrmFakturiranjePregledStanja(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Pregled stanja"));
    auto* lo = new QVBoxLayout(this);
    grdMain = new framework::TDBGrid(this);
    grdMain->SetEditing(false);
    lo->addWidget(grdMain);
    auto* dno = new QHBoxLayout;
    lo->addLayout(dno);
    dbtUkupno = new QLabel(this);
    dbtUkupno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setDefault(true);
    dno->addWidget(dbtUkupno, 1);
    dno->addWidget(btnZatvori);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFakturiranjePregledStanja::PostaviPodatke(ado::TDataSource* poJedinicama, ado::TDataSource* ukupno) {
    grdMain->SetDataSource(poJedinicama);
    ukupno_ = ukupno;
}

void TfrmFakturiranjePregledStanja::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    // The label has no binding, so its text is a snapshot taken at showing. No source, a closed
    // data set or an empty one gives a blank label, not a zero.
    ado::TDataSet* d = ukupno_ ? ukupno_->DataSet() : nullptr;
    dbtUkupno->setText(d && d->Active() && !d->IsEmpty() ? Iznos(d->FieldByName("Stanje").AsFloat(), 3)
                                                         : QString());
}

} // namespace sales::ispis
