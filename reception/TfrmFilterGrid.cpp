/*
 * Drives an incremental search over a data set that the caller attaches to dsMain. Typed text goes
 * to Upisano, which narrows the rows if asked, moves the data set to the first match and completes
 * the text from that row. Moving in the list works the other way and writes the current row's
 * value into the box. Both sides share the data set's cursor, and prije_ remembers the typed text
 * to tell typing from deleting.
 */
#include "reception/TfrmFilterGrid.h"

#include "framework/Guard.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace reception {

TfrmFilterGrid::TfrmFilterGrid(QWidget* owner) : framework::TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Traži"));
    setMinimumWidth(850);
    dsMain = new ado::TDataSource(nullptr);
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtPretrazivanje = new QLineEdit(this);
    f->addRow(QStringLiteral("Pretraživanje:"), edtPretrazivanje);
    glavni->addLayout(f);
    grdMain = new framework::TDBGrid(this);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->horizontalHeader()->setStretchLastSection(true);
    grdMain->SetDataSource(dsMain);
    glavni->addWidget(grdMain);
    DodajGumbe(glavni, btnPotvrdi, btnOdustani, framework::mrNone, framework::mrCancel);
    btnPotvrdi->setText(QStringLiteral("&Potvrdi"));
    btnOdustani->setText(QStringLiteral("&Odustani"));
    // textEdited reports only the user's typing; setText does not raise it, so completing the text
    // does not start another search.
    connect(edtPretrazivanje, &QLineEdit::textEdited, this,
            [this](const QString& t) { framework::Guard([&] { Upisano(t); }); });
    connect(grdMain, &QAbstractItemView::clicked, this, [this] { PrepisiRed(); });
    connect(grdMain, &QAbstractItemView::doubleClicked, this, [this] { done(framework::mrOk); });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] {
        PrepisiRed();
        done(framework::mrOk);
    });
    edtPretrazivanje->installEventFilter(this);
    grdMain->installEventFilter(this);
}

TfrmFilterGrid::~TfrmFilterGrid() {
    if (filtarPostavljen_ && DataSet() == filtarPostavljen_)
        filtarPostavljen_->OnFilterRecord = raniji_;
    // dsMain has no owner and is deleted by hand, while the grid is a child that lives until the
    // base destructor runs, so it is detached first.
    grdMain->SetDataSource(nullptr);
    delete dsMain;
}

ado::TDataSet* TfrmFilterGrid::DataSet() const {
    return dsMain->DataSet();
}

void TfrmFilterGrid::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    ado::TDataSet* d = DataSet();
    if (!d)
        return;
    // Decided at showing, when the caller's data set can be attached. Columns ID and Naziv give
    // Naziv; a single column leaves the name empty, and typing then neither searches nor filters.
    if (SearchedFieldName.isEmpty() && grdMain->ColumnCount() > 1)
        if (const ado::TField* polje = grdMain->ColumnField(1))
            SearchedFieldName = polje->FieldName();
    for (int c = 0; c < grdMain->ColumnCount(); ++c)
        if (const ado::TField* polje = grdMain->ColumnField(c);
            polje && polje->FieldName().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            grdMain->setColumnHidden(c, true);
    // Each column as wide as its heading and its texts.
    grdMain->resizeColumnsToContents();
}

QString TfrmFilterGrid::vrijednost() const {
    ado::TDataSet* d = DataSet();
    if (!d || !d->Active() || d->IsEmpty() || SearchedFieldName.isEmpty())
        return {};
    return d->FieldByName(SearchedFieldName.trimmed()).AsString();
}

void TfrmFilterGrid::PrepisiRed() {
    ado::TDataSet* d = DataSet();
    if (d && d->Active() && !d->IsEmpty())
        edtPretrazivanje->setText(vrijednost());
}

// A hit also moves the data set to the found row, which vrijednost then reads; an empty field name
// counts as a miss.
bool TfrmFilterGrid::nadji(const QString& pocetak) {
    ado::TDataSet* d = DataSet();
    return d && d->Active() && !SearchedFieldName.isEmpty() &&
           d->Locate(SearchedFieldName.trimmed(), pocetak, ado::loCaseInsensitive | ado::loPartialKey);
}

void TfrmFilterGrid::Filtriraj(const QString& tekst) {
    ado::TDataSet* d = DataSet();
    if (!d || SearchedFieldName.isEmpty())
        return;
    d->SetFiltered(false);
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return;
    // A wildcard typed is a character of the name: in the pattern it matches any one character,
    // and the rows are then held to the typed beginning exactly (any case).
    QString uzorak;
    bool zamijenjen = false;
    for (const QChar c : t) {
        const bool dzoker =
            c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('*') || c == QLatin1Char('?');
        // Typing 50% makes the pattern 50_%, which also lets 50x through, so pocetak_ keeps 50%
        // for the exact check; Iva needs only the pattern Iva% and leaves pocetak_ empty.
        uzorak += dzoker ? QLatin1Char('_') : c;
        zamijenjen = zamijenjen || dzoker;
    }
    *pocetak_ = zamijenjen ? t : QString();
    // The hook goes in once; later calls only change the text behind pocetak_, which it shares.
    // Installed again, it would take itself for the caller's handler.
    if (!filtarPostavljen_) {
        // The caller's own row filter is kept and asked first; the data set may outlive the list.
        auto raniji = d->OnFilterRecord;
        d->OnFilterRecord = [raniji, pocetak = pocetak_,
                             polje = SearchedFieldName.trimmed()](ado::TDataSet& ds, bool& prihvati) {
            if (raniji)
                raniji(ds, prihvati);
            if (prihvati && !pocetak->isEmpty())
                prihvati = ds.FieldByName(polje).AsString().startsWith(*pocetak, Qt::CaseInsensitive);
        };
        raniji_ = std::move(raniji);
        filtarPostavljen_ = d;
    }
    d->SetFilter(SearchedFieldName.trimmed() + QStringLiteral(" LIKE ") +
                 ado::QuotedFilterStr(uzorak + QLatin1Char('%')));
    d->SetFiltered(true);
}

void TfrmFilterGrid::Upisano(const QString& tekst) {
    if (SearchedFieldName.isEmpty())
        return;
    // Only growing text is completed. With Iv typed and Ivana in the box, Backspace removes the
    // selected ana and leaves Iv, no longer than prije_, so it is not filled in again.
    const bool dopisano = tekst.size() > prije_.size();
    prije_ = tekst;
    if (AutoFilterRecords)
        Filtriraj(tekst);
    const QString t = tekst.trimmed();
    if (!dopisano || t.isEmpty())
        return;
    if (nadji(t)) {
        // The first row's whole value, the part not typed selected: the next key types over it.
        const QString v = vrijednost();
        const int upisano = static_cast<int>(tekst.size());
        edtPretrazivanje->setText(v);
        // A negative length selects backwards and leaves the cursor at the typed end: for Iv and
        // Ivana it is (5, -3), which selects ana.
        edtPretrazivanje->setSelection(static_cast<int>(v.size()), upisano - static_cast<int>(v.size()));
        return;
    }
    // Nothing begins so: the box starts again, unless the letter may be the first of "lj" or "nj".
    const QChar zadnji = t.back().toUpper();
    if (zadnji != QLatin1Char('L') && zadnji != QLatin1Char('N')) {
        edtPretrazivanje->clear();
        prije_.clear();
        // clear() does not raise textEdited, so the filter has to be lifted here.
        if (ado::TDataSet* d = DataSet())
            d->SetFiltered(false);
    }
}

bool TfrmFilterGrid::eventFilter(QObject* o, QEvent* e) {
    ado::TDataSet* d = DataSet();
    const bool redovi = d && d->Active() && !d->IsEmpty();
    if (e->type() == QEvent::KeyPress && o == edtPretrazivanje) {
        // Down, Up and End move the data set itself, then the list gets the focus, and the key's
        // release there copies the new row into the box.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Down:
            if (redovi)
                framework::Guard([d] { d->Next(); });
            break;
        case Qt::Key_Up:
            if (redovi)
                framework::Guard([d] { d->Prior(); });
            break;
        case Qt::Key_End:
            if (redovi)
                framework::Guard([d] { d->Last(); });
            break;
        case Qt::Key_PageDown: {
            grdMain->setFocus();
            QKeyEvent stranica(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            // The sent event passes through this filter again, but the list's key presses are not
            // handled here, so the grid does its own paging.
            QCoreApplication::sendEvent(grdMain, &stranica);
            return true;
        }
        default:
            return false;
        }
        grdMain->setFocus();
        return true;
    }
    // Release, not press: by then the grid has already moved to the row that PrepisiRed copies.
    if (e->type() == QEvent::KeyRelease && o == grdMain) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && k->modifiers().testFlag(Qt::ControlModifier))
            return true;
        const QString znak = k->text();
        // Codes 48 to 127 take in the digits and unaccented letters; an arrow key has no text and
        // a space is 32, so both go on to PrepisiRed.
        if (znak.size() == 1 && znak.front().unicode() >= 48 && znak.front().unicode() <= 127) {
            // A character typed in the list searches from the box again.
            edtPretrazivanje->setFocus();
            bool nadjen = false;
            framework::Guard([&] { nadjen = nadji(znak); });
            if (nadjen) {
                const QString v = vrijednost();
                edtPretrazivanje->setText(v);
                edtPretrazivanje->setSelection(static_cast<int>(v.size()), 1 - static_cast<int>(v.size()));
                prije_ = znak;
            } else {
                edtPretrazivanje->clear();
                prije_.clear();
            }
            return true;
        }
        PrepisiRed();
        return false;
    }
    return framework::TModalDialog::eventFilter(o, e);
}

} // namespace reception
