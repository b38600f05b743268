/*
 * Lets the user pick one of the LOT numbers held for an item, with its incoming, outgoing and
 * remaining quantities. OdaberiPocetniLot sets the inputs, shows the dialog and returns the
 * choice. Showing it runs FormShow, which loads the lots and selects the starting row, and
 * btnPotvrdiClick then copies the number from the current row into LOTBroj. The inputs must be set
 * before the dialog is shown, because the list is loaded just once, on showing.
 */
#include "sales/dokumenti/TfrmLOTBrojInic.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "shell/CommonSql.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales::dokumenti {

TfrmLOTBrojInic::TfrmLOTBrojInic(ado::TADOConnection& conn, QWidget* owner)
    : framework::TModalDialog(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmLOTBrojInic"));
    setWindowTitle(QStringLiteral("LOT broj - inicijalno"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Lot brojevi:"), this);
    auto* g = new QVBoxLayout(grupa);
    grdLotBrojevi = new QTableWidget(0, 4, grupa);
    grdLotBrojevi->setHorizontalHeaderLabels({"LOT broj", "Ulaz", "Izlaz", "Stanje"});
    grdLotBrojevi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLotBrojevi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLotBrojevi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLotBrojevi->verticalHeader()->hide();
    grdLotBrojevi->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(grdLotBrojevi);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    resize(460, 360);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::On(grdLotBrojevi, &QTableWidget::cellDoubleClicked, this, [this] { btnPotvrdiClick(); });
}

void TfrmLOTBrojInic::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    framework::Guard([this] { FormShow(); });
}

// The old choice and rows are dropped before the query, so a failed load leaves an empty table and
// no LOT number from an earlier opening.
void TfrmLOTBrojInic::FormShow() {
    LOTBroj.clear();
    grdLotBrojevi->setRowCount(0);
    QList<StanjeLota> lotovi;
    try {
        lotovi = LotBrojeviZaInicijalizaciju(conn_, RobaID, PoslovnaJedinicaID, Godina, Komadi);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[qLotBrojevi] Greška: ") + QString::fromUtf8(e.what()));
        return;
    }
    grdLotBrojevi->setRowCount(static_cast<int>(lotovi.size()));
    for (int i = 0; i < lotovi.size(); ++i) {
        const StanjeLota& s = lotovi[i];
        grdLotBrojevi->setItem(i, 0, new QTableWidgetItem(s.lotBroj));
        // The three quantities go into columns 1 to 3, in the order of the headers, after the LOT
        // number in column 0.
        int c = 1;
        for (double v : {s.ulaz, s.izlaz, s.razlika}) {
            auto* item = new QTableWidgetItem(shell::FormatirajIznos(static_cast<long double>(v), 2));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdLotBrojevi->setItem(i, c++, item);
        }
    }
    // Rows are filled in the order of the list and the table is not sorted, so an index into
    // lotovi is also a row number. A negative index means no starting row, and no cell is made
    // current here.
    const int red = PocetniLot(lotovi, TrenutniLOTBroj);
    if (red >= 0)
        grdLotBrojevi->setCurrentCell(red, 0);
}

// Serves the button and a double click on a row. The number is read back from column 0, so that
// column has to keep the plain LOT number.
void TfrmLOTBrojInic::btnPotvrdiClick() {
    const int red = grdLotBrojevi->currentRow();
    const QString lot =
        red >= 0 && grdLotBrojevi->item(red, 0) ? grdLotBrojevi->item(red, 0)->text().trimmed() : QString();
    // No current row, or a row with a blank number, ends like a cancel, so mrOk guarantees a LOT
    // number that is not empty.
    if (lot.isEmpty()) {
        done(framework::mrCancel);
        return;
    }
    LOTBroj = lot;
    done(framework::mrOk);
}

QString OdaberiPocetniLot(QWidget* owner, ado::TADOConnection& conn, const QString& trenutniLot, bool komadi,
                          const QString& robaID, const QString& poslovnaJedinicaID, int godina) {
    TfrmLOTBrojInic d(conn, owner);
    d.TrenutniLOTBroj = trenutniLot.trimmed();
    d.Komadi = komadi;
    d.RobaID = robaID;
    d.PoslovnaJedinicaID = poslovnaJedinicaID;
    d.Godina = godina;
    // An empty text stands for every ending but mrOk, so a caller should keep its present LOT
    // number when it gets one.
    if (framework::ShowModal(d) != framework::mrOk)
        return {};
    return d.LOTBroj.trimmed();
}

} // namespace sales::dokumenti
