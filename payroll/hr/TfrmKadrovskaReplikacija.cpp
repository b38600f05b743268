/*
 * Shows two employee lists side by side and copies the rows selected on the left into the entity
 * RadnaOrganizacijaID. The constructor builds the queries and grids, FormShow opens the queries,
 * and btnReplicirajClick steps qOstali through the selected rows, copies each employee and
 * requeries both lists. This relies on grid rows and query records standing in the same order.
 */
#include "payroll/hr/TfrmKadrovskaReplikacija.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "payroll/hr/Kopiranje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace payroll::hr {

namespace {

// Names the module for the rights check and the activity log, whichever modul the form was opened
// with; FModul serves the caption.
const QString kModul = QStringLiteral("Kadrovska evidencija");

} // namespace

TfrmKadrovskaReplikacija::TfrmKadrovskaReplikacija(QWidget* owner, const QString& modul, const QString& ro,
                                                   const QString& naziv)
    : TfrmInheritForm(owner), FModul(modul.isEmpty() ? kModul : modul), RadnaOrganizacijaID(ro),
      NazivRadneOrganizacije(naziv) {
    setObjectName(QStringLiteral("frmKadrovskaReplikacija"));
    SetCaption(FModul + QStringLiteral(" - Replikacija"));
    // Both lists take their entity from ro here, so changing RadnaOrganizacijaID later would move
    // the target of the copy but not the lists.
    qOstali = Query(QStringLiteral("qOstali"), SqlDjelatnikaOstalihOrganizacija(ro));
    qTrenutni = Query(QStringLiteral("qTrenutni"), SqlDjelatnikaOrganizacije(ro));
    auto* glavni = new QVBoxLayout(this);
    auto* liste = new QHBoxLayout;
    auto* lijevo = new QWidget(this);
    auto* l = new QVBoxLayout(lijevo);
    l->addWidget(new QLabel(QStringLiteral("Djelatnici u ostalim radnim organizacijama:"), lijevo));
    auto* desno = new QWidget(this);
    auto* d = new QVBoxLayout(desno);
    lblURadnoj = new QLabel(desno);
    lblURadnoj->setObjectName(QStringLiteral("lblURadnoj"));
    d->addWidget(lblURadnoj);
    grdOstali = Grid(lijevo, AddDataSource(qOstali), QStringLiteral("grdOstali"));
    grdOstali->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // selectedRows() returns a row only when all its columns are selected, so the copy depends on
    // whole-row selection.
    grdOstali->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdURadnoj = Grid(desno, AddDataSource(qTrenutni), QStringLiteral("grdURadnoj"));
    liste->addWidget(lijevo, 1);
    liste->addWidget(desno, 1);
    glavni->addLayout(liste, 1);
    auto* gumbi = new QHBoxLayout;
    btnRepliciraj = new QPushButton(QStringLiteral("&Repliciraj"), this);
    btnRepliciraj->setObjectName(QStringLiteral("btnRepliciraj"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnRepliciraj);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    framework::On(btnRepliciraj, &QPushButton::clicked, this, [this] { btnReplicirajClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmKadrovskaReplikacija::FormShow() {
    TfrmInheritForm::FormShow();
    lblURadnoj->setText(QStringLiteral("Djelatnici u radnoj organizaciji: ") + NazivRadneOrganizacije);
    qOstali->Open();
    qTrenutni->Open();
    framework::shellHooks().UpisiAktivnost(NazivRadneOrganizacije, kModul, QStringLiteral("Replikacija"),
                                           QStringLiteral("Pristup"), QString());
}

void TfrmKadrovskaReplikacija::btnReplicirajClick() {
    if (!framework::shellHooks().ProvjeriPravoModula(kModul, QStringLiteral("Dodavanje"), true))
        return;
    framework::HourglassCursor();
    QList<int> redovi;
    for (const QModelIndex& i : grdOstali->selectionModel()->selectedRows())
        redovi << i.row();
    // selectedRows() promises no order; sorted, the rows are copied in list order and last() is
    // the highest row number, which the step after the loop needs.
    std::sort(redovi.begin(), redovi.end());
    try {
        for (int r : redovi) {
            // Grid rows count from 0 and records from 1, so row 4 is record 5. The ID below is
            // read from the record made current here.
            qOstali->SetRecNo(r + 1);
            KopirajDjelatnika(*qOstali->Connection(), qOstali->FieldByName("ID").AsString(),
                              RadnaOrganizacijaID);
        }
    } catch (...) {
        framework::NormalCursor();
        throw;
    }
    QString zapamceni;
    // Remembers the employee after the last selected row while the old record numbers still hold.
    // With rows 2 and 4 selected of 10, 4 + 1 < 10 and record 6 is remembered; with row 9
    // selected, 10 < 10 fails and zapamceni stays empty.
    if (!redovi.isEmpty() && redovi.last() + 1 < qOstali->RecordCount()) {
        qOstali->SetRecNo(redovi.last() + 2);
        zapamceni = qOstali->FieldByName("ID").AsString();
    }
    qOstali->Requery();
    qTrenutni->Requery();
    if (!qOstali->IsEmpty()) {
        grdOstali->clearSelection();
        // Falls back to the first record when no employee followed the selection or the remembered
        // one is no longer listed.
        if (zapamceni.isEmpty() || !qOstali->Locate(QStringLiteral("ID"), zapamceni))
            qOstali->First();
    }
    framework::NormalCursor();
    framework::shellHooks().UpisiAktivnost(NazivRadneOrganizacije, kModul, QStringLiteral("Replikacija"),
                                           QStringLiteral("Replikacija obavljena"), QString());
}

} // namespace payroll::hr
