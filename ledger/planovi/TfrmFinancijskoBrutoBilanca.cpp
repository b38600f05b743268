/*
 * Shows the gross balance of one entity by account and, below it, the ledger items behind the
 * selected account. FormShow proposes the dates, btnPrikaziClick runs the balance query and fills
 * the upper grid, and each change of its current cell makes PrikaziStavke reload the lower one.
 * The grids carry the state between the steps: IDs kept as user data in the first column's cells
 * lead from an account to its items and from an item to its document. PrikaziDokumentUKnjizenju
 * then shows that document in the posting form, using the open ones or creating one.
 */
#include "ledger/planovi/TfrmFinancijskoBrutoBilanca.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/planovi/Bilanca.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger::planovi {

namespace {

// The headings fix the number of columns. The grid is for display only: cells can't be edited, and
// a click selects one whole row.
QTableWidget* grid(const char* ime, const QStringList& naslovi) {
    auto* g = new QTableWidget(0, static_cast<int>(naslovi.size()));
    g->setObjectName(QString::fromLatin1(ime));
    g->setHorizontalHeaderLabels(naslovi);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

QTableWidgetItem* celija(const QString& t, bool iznos = false) {
    auto* c = new QTableWidgetItem(t);
    if (iznos)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

// "###,###,###,##0.00", empty for a missing sum.
QString iznos(const std::optional<rtl::Currency>& x) {
    // A missing sum leaves the cell blank, which keeps it apart from a sum that is present but
    // zero.
    return x ? izvjestaji::Iznos(*x) : QString();
}

} // namespace

TfrmFinancijskoBrutoBilanca::TfrmFinancijskoBrutoBilanca(QWidget* owner, ado::TADOConnection& conn,
                                                         QString radnaOrganizacijaID)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(std::move(radnaOrganizacijaID)) {
    setObjectName(QStringLiteral("frmFinancijskoBrutoBilanca"));
    SetCaption(QStringLiteral("Financijsko knjigovodstvo - Bruto bilanca"));
    auto* v = new QVBoxLayout(this);
    auto* filter = new QHBoxLayout;
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpNaDatum = new framework::TKWDateEdit;
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    btnPrikazi = new QPushButton(QStringLiteral("Prikaži"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    filter->addWidget(new QLabel(QStringLiteral("Od datuma:")));
    filter->addWidget(dtpOdDatuma);
    filter->addWidget(new QLabel(QStringLiteral("Do datuma:")));
    filter->addWidget(dtpNaDatum);
    filter->addWidget(btnPrikazi);
    filter->addStretch();
    v->addLayout(filter);
    // The fill in btnPrikaziClick goes by position: account and name in columns 0 and 1, then the
    // eight amounts in this order. A column moved here must be moved there too.
    grdZaglavlja =
        grid("grdZaglavlja", {QStringLiteral("Konto"), QStringLiteral("Naziv konta"),
                              QStringLiteral("Početno dugovni"), QStringLiteral("Početno potražni"),
                              QStringLiteral("Promet dugovni"), QStringLiteral("Promet potražni"),
                              QStringLiteral("Ukupno dugovni"), QStringLiteral("Ukupno potražni"),
                              QStringLiteral("Saldo dugovni"), QStringLiteral("Saldo potražni")});
    pnlStavke = new QWidget;
    pnlStavke->setObjectName(QStringLiteral("pnlStavke"));
    auto* ps = new QVBoxLayout(pnlStavke);
    ps->setContentsMargins(0, 0, 0, 0);
    grdStavke =
        grid("grdStavke", {QStringLiteral("Datum"), QStringLiteral("Dokument"), QStringLiteral("Broj"),
                           QStringLiteral("Poslovni partner"), QStringLiteral("Opis"),
                           QStringLiteral("Dugovni"), QStringLiteral("Potražni")});
    ps->addWidget(grdStavke);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(grdZaglavlja);
    split->addWidget(pnlStavke);
    v->addWidget(split, 1);
    pnlBottom = new QWidget;
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* b = new QHBoxLayout(pnlBottom);
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"));
    btnOtvoriDokument->setObjectName(QStringLiteral("btnOtvoriDokument"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    b->addWidget(btnOtvoriDokument);
    b->addStretch();
    b->addWidget(btnZatvori);
    v->addWidget(pnlBottom);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(grdStavke, &QTableWidget::cellDoubleClicked, this, [this] { btnOtvoriDokumentClick(); });
    // Fires on any change of the current cell, so a move to another column of the same row also
    // runs the items query again.
    framework::On(grdZaglavlja, &QTableWidget::currentCellChanged, this, [this] { PrikaziStavke(); });
}

// Today when it lies within the display period, otherwise the period's end, even when today is
// before its start. An invalid bound doesn't limit its side. With a period from 1 January to 31
// December 2024, 10 March 2025 gives 31 December 2024, while 5 June 2024 stays as it is.
QDate TfrmFinancijskoBrutoBilanca::ZadaniDatum(const QDate& danas, const QDate& prikazOd,
                                               const QDate& prikazDo) {
    const bool prije = prikazOd.isValid() && danas < prikazOd;
    const bool poslije = prikazDo.isValid() && danas > prikazDo;
    return prije || poslije ? prikazDo : danas;
}

void TfrmFinancijskoBrutoBilanca::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Gives the items panel about half of the form's height, 298 for a form 700 high; the lower
    // limit of 0 keeps a very low form from asking for a negative height.
    pnlStavke->setMinimumHeight(std::max(0, (height() - 103) / 2));
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(conn_);
    const QDate doDatuma = ZadaniDatum(QDate::currentDate(), p.PrikazOdDatuma, p.PrikazDoDatuma);
    dtpNaDatum->SetDate(QDateTime(doDatuma, QTime()));
    // The start: 1 January of the end date's year.
    dtpOdDatuma->SetDate(QDateTime(QDate(doDatuma.year(), 1, 1), QTime()));
    dtpOdDatuma->setFocus();
}

void TfrmFinancijskoBrutoBilanca::btnPrikaziClick() {
    // The period is kept in the members because PrikaziStavke reads it from there: the items go on
    // matching the balance shown even if the dates are edited afterwards without a new display.
    od_ = dtpOdDatuma->Date().toDateTime().date();
    do_ = dtpNaDatum->Date().toDateTime().date();
    Filteri f;
    f.RadnaOrganizacijaID = ro_;
    f.Od = od_;
    f.Do = do_;
    const Upit u = UpitBrutoBilance(f, Razina::Konto);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(u.sql);
    u.postavi(q);
    // Clearing and filling the grid can change its current cell, and each change would run the
    // items query on a half-filled grid. The signals stay blocked to the end of the method, which
    // is why PrikaziStavke is called directly there.
    const QSignalBlocker b(grdZaglavlja);
    grdZaglavlja->setRowCount(0);
    int n = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++n) {
        const RedBilance r = CitajRed(q, Razina::Konto);
        grdZaglavlja->insertRow(n);
        auto* konto = celija(r.Konto);
        // The account's ID travels with its row, hidden in the first cell; PrikaziStavke selects
        // the items by it, not by the account text shown.
        konto->setData(Qt::UserRole, q.FieldByName(QStringLiteral("KontoID")).AsString());
        grdZaglavlja->setItem(n, 0, konto);
        grdZaglavlja->setItem(n, 1, celija(r.Naziv));
        const std::optional<rtl::Currency> iznosi[] = {r.PD,   r.PP,   r.TD,   r.TP,
                                                       r.UD(), r.UP(), r.SD(), r.SP()};
        for (int i = 0; i < 8; ++i)
            grdZaglavlja->setItem(n, 2 + i, celija(iznos(iznosi[i]), true));
    }
    if (n > 0)
        grdZaglavlja->setCurrentCell(0, 0);
    // Called for an empty balance too, so that the items of the previous display are cleared.
    PrikaziStavke();
}

void TfrmFinancijskoBrutoBilanca::PrikaziStavke() {
    grdStavke->setRowCount(0);
    const int red = grdZaglavlja->currentRow();
    // No current row, as after a balance without accounts, leaves the items grid empty.
    if (red < 0 || !grdZaglavlja->item(red, 0))
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The partner is joined from the left, so items without one are still listed, with an empty
    // name.
    q.SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, z.DokumentKnjizenjaID, z.Datum, d.Naziv AS Dokument, z.Broj, "
        "COALESCE(p.Naziv1, '') AS PoslovniPartner, s.Opis, s.Dugovni, s.Potrazni FROM FinancijskoStavke s "
        "JOIN "
        "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
        "z.DokumentKnjizenjaID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE "
        "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND s.KontoID = CAST(:konto AS uuid) AND z.Datum >= :od "
        "AND "
        "z.Datum < :do ORDER BY z.Datum, d.Naziv, z.Broj"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    q.Parameters.ParamByName(QStringLiteral("konto"))
        .SetValue(grdZaglavlja->item(red, 0)->data(Qt::UserRole));
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(od_, QTime()));
    // The upper bound is the midnight after the last day and is itself excluded, so postings with
    // a time of day on the last day are included: to 31 December 2024 means before 1 January 2025
    // 00:00.
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(QDateTime(do_.addDays(1), QTime()));
    int n = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++n) {
        grdStavke->insertRow(n);
        auto* datum =
            celija(izvjestaji::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()));
        // The first cell keeps the header's ID and, one role further, the ID of its document type;
        // btnOtvoriDokumentClick reads both back from the same roles.
        datum->setData(Qt::UserRole, q.FieldByName(QStringLiteral("ZaglavljeID")).AsString());
        datum->setData(Qt::UserRole + 1, q.FieldByName(QStringLiteral("DokumentKnjizenjaID")).AsString());
        grdStavke->setItem(n, 0, datum);
        grdStavke->setItem(n, 1, celija(q.FieldByName(QStringLiteral("Dokument")).AsString()));
        grdStavke->setItem(n, 2, celija(q.FieldByName(QStringLiteral("Broj")).AsString(), true));
        grdStavke->setItem(n, 3, celija(q.FieldByName(QStringLiteral("PoslovniPartner")).AsString()));
        grdStavke->setItem(n, 4, celija(q.FieldByName(QStringLiteral("Opis")).AsString()));
        grdStavke->setItem(n, 5,
                           celija(izvjestaji::Iznos(izvjestaji::Novac(q, QStringLiteral("Dugovni"))), true));
        grdStavke->setItem(n, 6,
                           celija(izvjestaji::Iznos(izvjestaji::Novac(q, QStringLiteral("Potrazni"))), true));
    }
    if (n > 0)
        grdStavke->setCurrentCell(0, 0);
}

void TfrmFinancijskoBrutoBilanca::btnOtvoriDokumentClick() {
    const int red = grdStavke->currentRow();
    // The button can be pressed while no item is listed, and then nothing happens.
    if (red < 0 || !grdStavke->item(red, 0))
        return;
    const QString zaglavlje = grdStavke->item(red, 0)->data(Qt::UserRole).toString();
    if (zaglavlje.isEmpty())
        return;
    // Both the ID and the name of the document type are passed on: an open form is filtered by the
    // ID, a new one is created with the name.
    PrikaziDokumentUKnjizenju(grdStavke->item(red, 0)->data(Qt::UserRole + 1).toString(),
                              grdStavke->item(red, 1)->text(), zaglavlje);
}

void TfrmFinancijskoBrutoBilanca::PrikaziDokumentUKnjizenju(const QString& dokumentKnjizenjaID,
                                                            const QString& dokument,
                                                            const QString& zaglavljeID) {
    const QString klasa = QStringLiteral("TfrmFinancijskoKnjizenje");
    bool nadjen = false;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    for (auto it = otvorene.rbegin(); it != otvorene.rend(); ++it) {
        auto* z = qobject_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(*it);
        // The form is recognised by its class name with the namespaces cut off, as className()
        // returns the qualified name: a::b::TfrmX is compared as TfrmX.
        if (!z ||
            QString::fromLatin1(z->metaObject()->className()).section(QStringLiteral("::"), -1) != klasa)
            continue;
        // The search doesn't stop at the first match: every open posting form is raised and
        // positioned. As the list is walked backwards, the match nearest its start is raised last.
        nadjen = true;
        z->raise();
        z->activateWindow();
        const int i = z->cmbFilter->findData(dokumentKnjizenjaID);
        // The filter is set before the header is looked up, since Locate searches only the rows
        // the dataset holds. A document type not in the list, or one already selected, leaves the
        // filter alone.
        if (i >= 0 && z->cmbFilter->currentIndex() != i) {
            z->cmbFilter->setCurrentIndex(i);
            z->cmbFilterChange();
        }
        if (z->qZaglavlja->Active())
            z->qZaglavlja->Locate(QStringLiteral("ID"), zaglavljeID, {});
    }
    // A new form is made only when none was open; if the class isn't registered, the call ends
    // without a message.
    if (nadjen || !framework::FormRegistry::instance().hasForm(klasa))
        return;
    framework::FormArgs args;
    args.Modul = QStringLiteral("Financijsko knjigovodstvo");
    args.VrijednostFiltera = dokument;
    QWidget* w = framework::FormRegistry::instance().create(klasa, nullptr, args);
    if (!w)
        return;
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
    // The dataset's state is checked only after the form has been handed over for opening, and the
    // lookup is left out if it isn't active.
    if (auto* z = qobject_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w); z && z->qZaglavlja->Active())
        z->qZaglavlja->Locate(QStringLiteral("ID"), zaglavljeID, {});
}

} // namespace ledger::planovi
