/*
 * Lists F1 receipts held in a temporary table, imports them from CSV files and passes the marked
 * ones on to posting. Showing the list form creates the table and opens the import dialog at once.
 * After an import or a posting the status is first updated from the ledger and the list then read
 * again, because the grid shows the status stored in the table. Both forms and the posting dialog
 * work on the same table over the same connection, and the list form drops it at the end.
 */
#include "einvoice/eizvjestavanje/FinancijskoF1UlazniRacuni.h"

#include "einvoice/eizvjestavanje/F1Racuni.h"
#include "einvoice/eizvjestavanje/F1RacuniKnjizenje.h"
#include "einvoice/posrednici/Posrednici.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace einvoice::eizvjestavanje {

TfrmFinancijskoUvozPodatakaF1Racuna::TfrmFinancijskoUvozPodatakaF1Racuna(QWidget* owner,
                                                                         const QString& tablica)
    : registri::TfrmUvozDatotekaERacuna(owner, QStringLiteral("Uvoz podataka iz F1 računa"),
                                        QStringLiteral("F1Racuni"), QStringLiteral(".csv")),
      FTablica(tablica) {
    setObjectName(QStringLiteral("TfrmFinancijskoUvozPodatakaF1Racuna"));
}

void TfrmFinancijskoUvozPodatakaF1Racuna::btnPotvrdiClick() {
    // A confirmation may come before the form was shown; FormShow then runs first, so that
    // Datoteke is not called ahead of it.
    if (!korijen_)
        FormShow();
    const QStringList datoteke = Datoteke();
    // With no file chosen the dialog closes after the message instead of staying open for another
    // try.
    if (datoteke.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Dodajte datoteku za uvoz. "));
        done(framework::mrOk);
        return;
    }
    // Declared outside the block so that the outcome outlives the progress window, which is
    // destroyed at the closing brace, before the messages below appear.
    IshodUvozaF1 ishod;
    {
        auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
        zauzeto->setWindowTitle(QStringLiteral("Uvoz F1 računa"));
        zauzeto->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
        // The tax number of the current organisation decides which files are accepted. If it is
        // empty, the import refuses each file that has content as belonging to another entity.
        const QString oib =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                              {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
                .toString();
        ishod = UveziF1Datoteke(posrednici::vezaPosrednika(), FTablica, oib, datoteke);
    }
    // Both texts can appear after one run, for example when one file belongs to another entity and
    // a second has an unreadable amount. The closing message needs both to be empty; it does not
    // look at the number of rows, so it also appears when the receipts were already in the list.
    if (!ishod.obavijesti.trimmed().isEmpty())
        framework::ShowMessage(ishod.obavijesti);
    if (!ishod.greske.trimmed().isEmpty())
        framework::ShowMessage(ishod.greske);
    if (ishod.obavijesti.trimmed().isEmpty() && ishod.greske.trimmed().isEmpty())
        framework::ShowMessage(QStringLiteral("Završen uvoz podataka. "));
    // Reported as OK even after errors, because other files may have been imported and the list
    // form refreshes only on this result.
    done(framework::mrOk);
}

// The table name is fixed here, one for each form object, but the table itself does not exist
// until FormShow creates it. The handlers therefore test whether qMain is open.
TfrmF1UlazniRacuni::TfrmF1UlazniRacuni(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), TablicaF1(NazivTempTabliceF1()) {
    setObjectName(QStringLiteral("TfrmF1UlazniRacuni"));
    SetCaption(QStringLiteral("F1 ulazni računi"));
    auto* glavni = new QVBoxLayout(this);
    qMain = AddQuery(QStringLiteral("qMain"));
    qMain->SetConnection(&posrednici::vezaPosrednika());
    grdMain = new framework::TDBGrid(this);
    grdMain->SetEditing(false);
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMain->setContextMenuPolicy(Qt::CustomContextMenu);
    grdMain->SetDataSource(AddDataSource(qMain));
    grdMain->SetColumns({{QStringLiteral("StatusKnjizeno"), QStringLiteral("Knjiženo")},
                         {QStringLiteral("BrojRacuna"), QStringLiteral("Broj računa")},
                         {QStringLiteral("OznakaPoslovnogProstora"), QStringLiteral("Oznaka PP")},
                         {QStringLiteral("OznakaNaplatnogUredaja"), QStringLiteral("Oznaka NU")},
                         {QStringLiteral("OIBPrimateljaRacuna"), QStringLiteral("OIB")},
                         {QStringLiteral("DatumIzdavanjaRacuna"), QStringLiteral("Datum izd.")},
                         {QStringLiteral("DatumFiskalizacije"), QStringLiteral("Datum fis.")},
                         {QStringLiteral("Osnovica0"), QStringLiteral("Osnovica 0%")},
                         {QStringLiteral("Porez0"), QStringLiteral("Porez 0%")},
                         {QStringLiteral("Osnovica5"), QStringLiteral("Osnovica 5%")},
                         {QStringLiteral("Porez5"), QStringLiteral("Porez 5%")},
                         {QStringLiteral("Osnovica13"), QStringLiteral("Osnovica 13%")},
                         {QStringLiteral("Porez13"), QStringLiteral("Porez 13%")},
                         {QStringLiteral("Osnovica25"), QStringLiteral("Osnovica 25%")},
                         {QStringLiteral("Porez25"), QStringLiteral("Porez 25%")},
                         {QStringLiteral("UkupniIznosRacuna"), QStringLiteral("Ukupno")},
                         {QStringLiteral("NazivDatoteke"), QStringLiteral("Datoteka")}});
    glavni->addWidget(grdMain, 1);
    auto* dno = new QHBoxLayout;
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), this);
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), this);
    btnUveziRacune = new QPushButton(QStringLiteral("Uzvezi račune"), this);
    btnKnjizenje = new QPushButton(QStringLiteral("Knjiženje"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    // One menu serves both the posting button and the right click on the grid, so both lead to the
    // same action.
    mnuKnjizi = new QMenu(this);
    mnuKnjizi->setToolTipsVisible(true);
    QAction* knjizi = mnuKnjizi->addAction(QStringLiteral("Knjiži F1 račune u knjigovodstvo"));
    framework::On(knjizi, &QAction::triggered, this, [this] { mnuKnjiziERacunURAClick(); });
    // A button with a menu opens it when pressed, so posting hangs on the menu action and the
    // button needs no click handler.
    btnKnjizenje->setMenu(mnuKnjizi);
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnSelecAll, btnUnselectAll, new QLabel(QStringLiteral("Ctrl + Klik"), this),
             new QLabel(QStringLiteral("- označuje / odoznačuje"), this)})
        dno->addWidget(w);
    dno->addStretch();
    dno->addWidget(btnUveziRacune);
    dno->addWidget(btnKnjizenje);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnUveziRacune, &QPushButton::clicked, this, [this] { UveziRacuneForm(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnSelecAll, &QPushButton::clicked, this, [this] {
        if (qMain->Active() && !qMain->IsEmpty())
            grdMain->selectAll();
    });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { grdMain->clearSelection(); });
    // Connected after the data source is set, because a Qt view gets a new selection model along
    // with a new model, and a connection to the old one would no longer report changes.
    connect(grdMain->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selekcijaPromijenjena(); });
    // The position of this signal is relative to the viewport of a scrolling view, not to the grid
    // with its headers, so it is the viewport that converts it to screen coordinates.
    connect(grdMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuKnjizi->popup(grdMain->viewport()->mapToGlobal(p)); });
    resize(1100, 600);
}

// The query is closed before its table is dropped. Without the drop the table would stay until the
// connection's session ends, which can be long after the form is gone.
TfrmF1UlazniRacuni::~TfrmF1UlazniRacuni() {
    qMain->Close();
    funkcije::ObrisiPrivremenuTablicu(posrednici::vezaPosrednika(), TablicaF1);
}

// If the table cannot be created, the query stays closed and no import is offered. Otherwise the
// empty list is opened first, so the form has its columns and data behind the import dialog and
// also after a cancel.
void TfrmF1UlazniRacuni::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - F1 ulazni računi"));
    if (!KreirajTempTablicuF1Racuna(posrednici::vezaPosrednika(), TablicaF1))
        return;
    OsvjeziPopis();
    UveziRacuneForm();
}

// Closing and opening again is what brings in rows and statuses written since the last read.
void TfrmF1UlazniRacuni::OsvjeziPopis() {
    qMain->Close();
    qMain->SQL.SetText(QStringLiteral("SELECT * FROM ") + SqlTablicaF1(TablicaF1) +
                       QStringLiteral(" ORDER BY BrojRacuna"));
    qMain->Open();
}

// Keeps the marked IDs in the order in which they were marked, which the grid's selection does not
// promise. IDs still selected stay in their old order and new ones go to the end: with C, A marked
// before and A, B, C selected now, the result is C, A, B.
void TfrmF1UlazniRacuni::selekcijaPromijenjena() {
    // While the query is closed there are no rows to read IDs from, so the earlier marks are kept.
    if (!qMain->Active())
        return;
    const int polje = qMain->FieldByName(QStringLiteral("ID")).Index();
    QStringList sada;
    for (const QModelIndex& i : grdMain->selectionModel()->selectedRows())
        sada << qMain->ValueAt(i.row(), polje).toString();
    QStringList nova;
    for (const QString& id : oznaceni_)
        if (sada.contains(id))
            nova << id;
    for (const QString& id : sada)
        if (!nova.contains(id))
            nova << id;
    oznaceni_ = nova;
}

// Splits the marked receipts into those already in the ledger, which are only named in a message,
// and the rest, which go to the posting dialog. With three marked and one of them posted, the
// message names one and the dialog gets two.
void TfrmF1UlazniRacuni::mnuKnjiziERacunURAClick() {
    framework::Guard([this] {
        if (!qMain->Active())
            return;
        // Posting writes the general ledger: its right to add.
        if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                            QStringLiteral("Dodavanje"), true))
            return;
        recMainOznaceniRacuni r;
        r.Ftable_Name = TablicaF1;
        QString obavijest;
        const int status = qMain->FieldByName(QStringLiteral("StatusKnjizeno")).Index();
        const int broj = qMain->FieldByName(QStringLiteral("BrojRacuna")).Index();
        const int id = qMain->FieldByName(QStringLiteral("ID")).Index();
        // The outer loop follows the order of marking, and so does the list handed to posting. An
        // ID with no row in the list finds no match and drops out.
        for (const QString& oznacen : oznaceni_)
            for (int red = 0; red < qMain->RecordCount(); ++red) {
                if (qMain->ValueAt(red, id).toString() != oznacen)
                    continue;
                // Only status 1 holds a receipt back. NULL, for no ledger header found, and 0, for
                // a header without a status, both let it through.
                const QVariant s = qMain->ValueAt(red, status);
                if (!s.isNull() && s.toInt() == 1)
                    obavijest += QStringLiteral("\r\n[") + qMain->ValueAt(red, broj).toString() +
                                 QStringLiteral("] F1 Račun je već uvezen u knjigu URA. ");
                else
                    r.FOznaceniRacuniIDs << oznacen;
            }
        if (!obavijest.trimmed().isEmpty())
            framework::ShowMessage(obavijest.trimmed());
        // Ends here when nothing was marked or when the marked receipts were already posted.
        if (r.FOznaceniRacuniIDs.isEmpty())
            return;
        {
            // The block destroys the dialog, and with it closes its queries, before the status is
            // read again. Its result is not used: the ledger itself shows what was posted.
            TfrmF1RacuniKnjizenje d(this, r, QStringLiteral("URA"), QStringLiteral("Financijsko"));
            framework::ShowModal(d);
        }
        ProvjeriStatusF1Racuna(posrednici::vezaPosrednika(), TablicaF1);
        OsvjeziPopis();
    });
}

// Used both at the first showing and by the import button. A further import adds to the same
// table, where receipts already present are not repeated.
void TfrmF1UlazniRacuni::UveziRacuneForm() {
    TfrmFinancijskoUvozPodatakaF1Racuna d(this, TablicaF1);
    if (framework::ShowModal(d) != framework::mrOk)
        return;
    // The update must come before the list is read, otherwise newly imported receipts would appear
    // without their ledger status and could be posted a second time.
    ProvjeriStatusF1Racuna(posrednici::vezaPosrednika(), TablicaF1);
    OsvjeziPopis();
}

} // namespace einvoice::eizvjestavanje
