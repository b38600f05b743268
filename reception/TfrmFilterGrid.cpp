#include "reception/TfrmFilterGrid.h"

#include "framework/Guard.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace reception {

TfrmFilterGrid::TfrmFilterGrid(QWidget* owner, const QStringList& naslovi, const QList<QStringList>& redovi)
    : framework::TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Traži"));
    setMinimumWidth(850);
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtPretrazivanje = new QLineEdit(this);
    f->addRow(QStringLiteral("Pretraživanje:"), edtPretrazivanje);
    glavni->addLayout(f);
    grdMain = new QTableWidget(static_cast<int>(redovi.size()), static_cast<int>(naslovi.size()), this);
    grdMain->setHorizontalHeaderLabels(naslovi);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < redovi.size(); ++r)
        for (int c = 0; c < naslovi.size() && c < redovi[r].size(); ++c)
            grdMain->setItem(r, c, new QTableWidgetItem(redovi[r][c]));
    if (!redovi.isEmpty())
        grdMain->selectRow(0);
    glavni->addWidget(grdMain);
    DodajGumbe(glavni, btnPotvrdi, btnOdustani, framework::mrOk, framework::mrCancel);
    btnPotvrdi->setText(QStringLiteral("&Potvrdi"));
    btnOdustani->setText(QStringLiteral("&Odustani"));
    connect(edtPretrazivanje, &QLineEdit::textEdited, this,
            [this](const QString& t) { framework::Guard([&] { Filtriraj(t); }); });
}

void TfrmFilterGrid::Filtriraj(const QString& tekst) {
    const QString t = tekst.trimmed();
    int prvi = -1;
    for (int r = 0; r < grdMain->rowCount(); ++r) {
        const QTableWidgetItem* e = grdMain->item(r, 0);
        const bool vidljiv = t.isEmpty() || (e && e->text().startsWith(t, Qt::CaseInsensitive));
        grdMain->setRowHidden(r, !vidljiv);
        if (vidljiv && prvi < 0)
            prvi = r;
    }
    if (prvi >= 0)
        grdMain->selectRow(prvi);
    else
        grdMain->clearSelection();
}

int TfrmFilterGrid::OdabraniRed() const {
    const QList<QTableWidgetItem*> odabrani = grdMain->selectedItems();
    if (odabrani.isEmpty() || grdMain->isRowHidden(odabrani.first()->row()))
        return -1;
    return odabrani.first()->row();
}

} // namespace reception
