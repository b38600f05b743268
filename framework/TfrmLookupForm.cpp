/*
 * Runs a modal pick list over a data set that the caller supplies through SetLookupDataSet before
 * showing it. FormShow records the data set's own filter, and the search box, the column filter
 * and the status list then narrow the rows through PostaviFilter, which adds to that recorded
 * filter rather than replacing it. Keys arrive through eventFilter, except releases in the grid,
 * which come through its OnKeyUp. Closing goes through done, which restores the recorded filter
 * and finds the chosen row again by its ID, so handlers must read the row's values before calling
 * it.
 */
#include "framework/TfrmLookupForm.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/NatpisPolja.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace framework {

namespace {
// Each pair holds the label shown to the user and the data set column that cbPPStatusiChange tests
// with "=1", so the second text must match a column name exactly.
const char* const kStatusi[][2] = {{"Kupac", "Kupac"},
                                   {"Dobavljač", "Dobavljac"},
                                   {"Proizvođač", "Proizvodjac"},
                                   {"Uvoznik", "Uvoznik"},
                                   {"Prijevoznik", "Prijevoznik"},
                                   {"Neprofitna organizacija", "NeprofitnaOrganizacija"},
                                   {"Proračunska organizacija", "ProracunskaOrganizacija"},
                                   {"Interna organizacijska jedinica", "InternaOrganizacijskaJedinica"},
                                   {"Nije u sustavu PDV-a", "NijeUSustavuPDVa"},
                                   {"Ne dozvoli prodaju na dokument", "NeDozvoliProdajuNaDokument"},
                                   {"Prodaja na odgodu", "ProdajaNaOdgodu"},
                                   {"Prodaja na kredit", "ProdajaNaKredit"},
                                   {"Ugovorni partner", "UgovorniPartner"},
                                   {"Kupac ulja za loženje", "KupacUljeZaLozenje"},
                                   {"Kupac plavog dizela", "KupacPlaviDizel"},
                                   {"Kategorija 1", "Kategorija1"},
                                   {"Kategorija 2", "Kategorija2"}};

// Fields of these types are compared with "=" in btnFiltrirajClick; the rest, text included, are
// matched with LIKE.
bool isFilterValueType(ado::TFieldType t) {
    switch (t) {
    case ado::ftSmallint:
    case ado::ftInteger:
    case ado::ftLargeint:
    case ado::ftBoolean:
    case ado::ftFloat:
    case ado::ftCurrency:
    case ado::ftBCD:
    case ado::ftDate:
    case ado::ftDateTime:
        return true;
    default:
        return false;
    }
}
} // namespace

TfrmLookupForm::TfrmLookupForm(QWidget* owner) : TModalDialog(owner), dsLookup(Own<ado::TDataSource>()) {
    setWindowTitle(QStringLiteral("Lookup"));
    setMinimumWidth(850);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Pretraživanje:"), this), 0, 0);
    edtPretrazivanje = new QLineEdit(this);
    g->addWidget(edtPretrazivanje, 0, 1, 1, 9);
    grdLookup = new TDBGrid(this);
    grdLookup->SetEditing(false);
    grdLookup->SetDataSource(dsLookup);
    g->addWidget(grdLookup, 1, 0, 1, 10);
    g->addWidget(new QLabel(QStringLiteral("Podatak:"), this), 2, 0);
    cblTraziPo = new QComboBox(this);
    g->addWidget(cblTraziPo, 2, 1);
    auto* lblVrijednost = new QLabel(QStringLiteral("&Vrijednost:"), this);
    g->addWidget(lblVrijednost, 2, 2);
    edtTrazi = new QComboBox(this);
    edtTrazi->setEditable(true);
    lblVrijednost->setBuddy(edtTrazi); // Alt+V, shown underlined rather than as "&"

    g->addWidget(edtTrazi, 2, 3);
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Osvježi"), this);
    lblStatus = new QLabel(QStringLiteral("Status:"), this);
    cbPPStatusi = new QComboBox(this);
    // The status pair stays hidden until FormShow meets the partner query.
    lblStatus->hide();
    cbPPStatusi->hide();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    g->addWidget(btnFiltriraj, 2, 4);
    g->addWidget(BitBtn1, 2, 5);
    g->addWidget(lblStatus, 2, 6);
    g->addWidget(cbPPStatusi, 2, 7);
    g->addWidget(btnPrikazi, 2, 8);
    g->addWidget(btnZatvori, 2, 9);
    // Without this a dialog lets Enter press one of its buttons; here eventFilter decides what
    // Enter does.
    for (QPushButton* b : {btnFiltriraj, BitBtn1, btnPrikazi, btnZatvori})
        b->setAutoDefault(false);

    On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    On(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The activated signal reports choices by the user only, so FormShow has to call
    // cblTraziPoChange itself after setting the index.
    On(cblTraziPo, &QComboBox::activated, this, [this] { cblTraziPoChange(); });
    On(grdLookup, &QAbstractItemView::clicked, this, [this] { grdLookupCellClick(); });
    On(grdLookup, &QAbstractItemView::doubleClicked, this, [this] { grdLookupDblClick(); });
    grdLookup->OnKeyUp = [this](QKeyEvent* e) { grdLookupKeyUp(e->key(), e->text()); };
    edtPretrazivanje->installEventFilter(this);
    edtTrazi->installEventFilter(this);
    grdLookup->installEventFilter(this);
}

void TfrmLookupForm::SetLookupDataSet(ado::TDataSet* ds) {
    dsLookup->SetDataSet(ds);
}

ado::TDataSet* TfrmLookupForm::LookupDataSet() const {
    return dsLookup->DataSet();
}

QString TfrmLookupForm::KreirajTekuciFilter(const QString& polje, const QString& text) {
    QString t = text.trimmed();
    // A lone "%" counts as no text, so it gives no condition instead of one that matches every
    // non-null value.
    if (t.isEmpty() || (t.startsWith('%') ? t.mid(1) : t).isEmpty())
        return {};
    t = t.simplified();
    t.replace(' ', '%');
    if (!t.startsWith('%'))
        t.prepend('%');
    // One word: "boj" has become "%boj" and ends as LIKE '%boj%'.
    if (!t.mid(1).contains('%'))
        return polje + QStringLiteral(" LIKE ") + ado::QuotedFilterStr(t + '%');
    // Several words may stand in any order: "boja zid" becomes "%boja%zid" and then two
    // conditions, '%boja%' AND '%zid%'. Empty parts from doubled "%" signs are skipped, and text
    // made only of them gives an empty filter.
    QStringList terms;
    for (const QString& part : t.split('%', Qt::SkipEmptyParts))
        terms << polje + QStringLiteral(" LIKE ") + ado::QuotedFilterStr('%' + part + '%');
    return terms.join(QStringLiteral(" AND "));
}

// Puts a condition on top of the filter the data set had when the form opened; an empty one
// returns to that filter. With "Aktivan=1" saved and active, "Sifra=5" gives "Aktivan=1 AND
// Sifra=5". A saved filter text that was not switched on is ignored. An exception while filtering
// is swallowed, so the controls and the cursor are still restored below.
void TfrmLookupForm::PostaviFilter(const QString& sadrzajFiltera) {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return;
    HourglassCursor();
    ds->DisableControls();
    try {
        if (savedFiltered_ && !savedFilter_.trimmed().isEmpty()) {
            ds->SetFilter(sadrzajFiltera.isEmpty() ? savedFilter_
                                                   : savedFilter_ + QStringLiteral(" AND ") + sadrzajFiltera);
            ds->SetFiltered(true);
        } else if (!sadrzajFiltera.isEmpty()) {
            ds->SetFilter(sadrzajFiltera);
            ds->SetFiltered(true);
        } else {
            ds->SetFiltered(false);
            ds->SetFilter(QString());
        }
    } catch (const std::exception&) {
    }
    // The caption also serves as state: btnFiltrirajClick compares it with "&Daj sve" to tell
    // whether to filter or to show everything, so the two literals must stay equal.
    btnFiltriraj->setText(sadrzajFiltera.isEmpty() ? QStringLiteral("&Filtriraj")
                                                   : QStringLiteral("&Daj sve"));
    ds->EnableControls();
    NormalCursor();
}

void TfrmLookupForm::PopuniComboPPStatusi() {
    // Filling an empty combo box selects its first item; blocked signals keep that from setting a
    // filter.
    cbPPStatusi->blockSignals(true);
    cbPPStatusi->clear();
    cbPPStatusi->addItem(QString());
    // The 100 spaces push the column name out of sight behind the label, while cbPPStatusiChange
    // can still read it from the item text.
    for (const auto& s : kStatusi)
        cbPPStatusi->addItem(QString::fromUtf8(s[0]) + QString(100, ' ') + QString::fromUtf8(s[1]));
    cbPPStatusi->setCurrentIndex(0);
    cbPPStatusi->blockSignals(false);
    On(cbPPStatusi, &QComboBox::currentIndexChanged, this, [this] { cbPPStatusiChange(); });
}

void TfrmLookupForm::cbPPStatusiChange() {
    // The column name starts 100 places after the label's end: at 105 for the five letters of
    // "Kupac", at 131 for the longest label. Taking 100 characters from 99 therefore skips the
    // label and holds the whole name, and trimming drops the spaces. The blank first item yields
    // no name and so no status filter.
    const QString column = cbPPStatusi->currentText().mid(99, 100).trimmed();
    statusniFilter_ = column.isEmpty() ? QString() : column + QStringLiteral("=1");
    tekuciFilter_ = statusniFilter_;
    edtTrazi->setEditText(QString());
    PostaviFilter(tekuciFilter_);
}

// Scales the visible columns in proportion to fill the grid, leaving some room spare. With widths
// 100 and 200 and a viewport of 670, the divisor is 335 and the columns become 200 and 400. The
// sum must be complete before any width changes. The added 35 also keeps the divisor above zero
// when no column is visible, and the 64-bit product cannot overflow.
void TfrmLookupForm::FixColumnWidth() {
    int sum = 0;
    for (int c = 0; c < grdLookup->ColumnCount(); ++c)
        if (!grdLookup->isColumnHidden(c))
            sum += grdLookup->ColumnWidth(c);
    const int width = grdLookup->viewport()->width();
    for (int c = 0; c < grdLookup->ColumnCount(); ++c)
        if (!grdLookup->isColumnHidden(c))
            grdLookup->SetColumnWidth(
                c, static_cast<int>(static_cast<qint64>(grdLookup->ColumnWidth(c)) * width / (sum + 35)));
}

void TfrmLookupForm::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    // FormShow runs before the centring below because it sets the size that is centred.
    Guard([this] { FormShow(); });
    // In the middle of the screen's free area, whole, whatever size the form took: a
    // display without a window manager does not place it.
    if (QScreen* s = screen()) {
        const QRect podrucje = s->availableGeometry();
        QRect r(QPoint(), size().boundedTo(podrucje.size()));
        r.moveCenter(podrucje.center());
        if (r.size() != size())
            resize(r.size());
        move(r.topLeft());
    }
}

void TfrmLookupForm::resizeEvent(QResizeEvent* e) {
    TModalDialog::resizeEvent(e);
    // Explicit widths win over fitting, and a derived form can switch fitting off through
    // prilagodiStupce_.
    if (ColumnWidths.isEmpty() && prilagodiStupce_)
        FixColumnWidth();
}

void TfrmLookupForm::FormShow() {
    if (QScreen* s = screen())
        resize(s->availableGeometry().width() - 100, s->availableGeometry().height() - 150);
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return;
    // The key column is hidden before the widths are handed out, since the list below counts
    // visible columns only.
    for (int c = 0; c < grdLookup->ColumnCount(); ++c)
        if (ado::TField* f = grdLookup->ColumnField(c); f && f->FieldName() == QLatin1String("ID"))
            grdLookup->setColumnHidden(c, true);
    // A given width list applies to the visible columns in order, as far as it goes.
    if (!ColumnWidths.isEmpty()) {
        const QStringList widths = ColumnWidths.split(',');
        int next = 0;
        for (int c = 0; c < grdLookup->ColumnCount() && next < widths.size(); ++c) {
            if (grdLookup->isColumnHidden(c))
                continue;
            bool ok = false;
            // An entry that is not a number still uses up its column: "80,,200" sets the first and
            // third visible columns and leaves the second as it was.
            const int w = widths[next++].trimmed().toInt(&ok);
            if (ok)
                grdLookup->SetColumnWidth(c, w);
        }
    }
    cblTraziPo->clear();
    poljaTraziPo_.clear();
    // The combo box and poljaTraziPo_ grow together, so an index in one is valid in the other; the
    // list keeps the field names that filters need, the combo box their captions. Names ending in
    // "ID" are left out.
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const ado::TField& f = ds->Fields(i);
        if (f.Visible() && !f.FieldName().endsWith(QLatin1String("ID"))) {
            cblTraziPo->addItem(NatpisPolja(f));
            poljaTraziPo_ << f.FieldName();
        }
    }
    if (cblTraziPo->count() > 0) {
        cblTraziPo->setCurrentIndex(0);
        cblTraziPoChange();
    }
    // The state must be saved before anything calls PostaviFilter, which builds on it, and done
    // puts it back.
    savedFilter_ = ds->Filter();
    savedFiltered_ = ds->Filtered();
    savedOnFilterRecord_ = ds->OnFilterRecord;
    tekuciFilter_.clear();
    vrijednosniFilter_.clear();
    statusniFilter_.clear();
    // The data set's name alone decides whether the status list appears.
    if (ds->Name() == QLatin1String("qPoslovniPartneri")) {
        PopuniComboPPStatusi();
        lblStatus->show();
        cbPPStatusi->show();
    }
    edtPretrazivanje->setFocus();
}

QString TfrmLookupForm::searchFieldText() const {
    ado::TDataSet* ds = LookupDataSet();
    ado::TField* f = ds ? ds->FindField(LookupResultField) : nullptr;
    return f ? f->AsString() : QString();
}

void TfrmLookupForm::copyRowIntoSearch() {
    edtPretrazivanje->setText(searchFieldText());
}

void TfrmLookupForm::edtPretrazivanjeKeyDown(int key) {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return;
    if (key == Qt::Key_Down) {
        ds->Next();
        grdLookup->setFocus();
    } else if (key == Qt::Key_Up) {
        ds->Prior();
        grdLookup->setFocus();
    }
}

// Runs on release, when the edit already holds the typed character. Text with "%" filters by
// words; other text searches for the first row that starts with it. F6 moves to the value box,
// where releasing F6 again applies the filter.
void TfrmLookupForm::edtPretrazivanjeKeyUp(int key, const QString& text) {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds || ds->FieldCount() < 2)
        return;
    tekuciFilter_.clear();
    if (key == Qt::Key_F6) {
        edtTrazi->setFocus();
        return;
    }
    const QString typed = edtPretrazivanje->text();
    const QString second = ds->Fields(1).FieldName();
    if (key == Qt::Key_Backspace) {
        // Without "%" a deletion does nothing more, because completing the text again would put
        // the deleted letters straight back.
        if (typed.trimmed().contains('%'))
            PostaviFilter(KreirajTekuciFilter(second, typed));
        return;
    }
    if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() > 254)
        return;
    if (typed.contains('%')) {
        PostaviFilter(KreirajTekuciFilter(second, typed));
        return;
    }
    // The word filter is lifted first, so the search covers the rows it had hidden.
    PostaviFilter(QString());
    ado::TField* column = grdLookup->ColumnField(1);
    if (!column)
        return;
    if (ds->Locate(column->FieldName(), typed, ado::loCaseInsensitive | ado::loPartialKey)) {
        const QString found = ds->Fields(1).AsString();
        edtPretrazivanje->setText(found);
        // Only the completed part is selected. Typing "bo" and finding "Bojler" selects "jler",
        // from position 2 for 4 characters, and the next key overwrites it.
        edtPretrazivanje->setSelection(static_cast<int>(typed.size()),
                                       static_cast<int>(found.size() - typed.size()));
    } else if (key != Qt::Key_L && key != Qt::Key_N) {
        edtPretrazivanje->clear();
    }
}

void TfrmLookupForm::grdLookupCellClick() {
    copyRowIntoSearch();
}

ado::TDataSet* TfrmLookupForm::tipkaZaPretrazivanje(int key, const QString& text) {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return nullptr;
    if (key == Qt::Key_F6) {
        edtTrazi->setFocus();
        return nullptr;
    }
    const int code = text.isEmpty() ? 0 : text[0].unicode();
    // Digits and unaccented letters, such as "a" with code 97, go on to the search; a space, code
    // 32, or a key without text copies the current row.
    if (code < 48 || code >= 128) {
        copyRowIntoSearch();
        return nullptr;
    }
    return ds;
}

void TfrmLookupForm::grdLookupKeyUp(int key, const QString& text) {
    ado::TDataSet* ds = tipkaZaPretrazivanje(key, text);
    if (!ds)
        return;
    edtPretrazivanje->setFocus();
    // Inserting replaces the selected completion, so letters typed in the grid extend the search
    // text.
    edtPretrazivanje->insert(text);
    const QString typed = edtPretrazivanje->text();
    if (ds->Locate(LookupResultField, typed, ado::loCaseInsensitive | ado::loPartialKey)) {
        const QString found = searchFieldText();
        edtPretrazivanje->setText(found);
        edtPretrazivanje->setSelection(static_cast<int>(typed.size()),
                                       static_cast<int>(found.size() - typed.size()));
    } else {
        // A character that leads nowhere is taken back: with "Bo" typed and "x" added, "Box" finds
        // no row and the edit returns to "Bo".
        QString t = typed;
        t.chop(1);
        edtPretrazivanje->setText(t);
    }
}

void TfrmLookupForm::grdLookupDblClick() {
    ado::TDataSet* ds = LookupDataSet();
    try {
        // A missing key field or a failed assignment is swallowed, and the form still closes with
        // mrOk.
        if (Field && ds)
            Field->SetValue(ds->FieldByName(LookupKeyField).Value());
    } catch (const std::exception&) {
    }
    done(mrOk);
}

void TfrmLookupForm::cblTraziPoChange() {
    poljeIndex_ = cblTraziPo->currentIndex();
    // The value typed for the previous column is dropped; for a lookup field the box is then
    // filled with the values to choose from, otherwise it stays free for typing.
    edtTrazi->clear();
    ado::TDataSet* ds = LookupDataSet();
    if (!ds || poljeIndex_ < 0 || poljeIndex_ >= poljaTraziPo_.size())
        return;
    ado::TField* f = ds->FindField(poljaTraziPo_[poljeIndex_]);
    if (!f || !f->Lookup() || !f->LookupDataSet)
        return;
    ado::TDataSet* l = f->LookupDataSet;
    if (!l->Active() || l->FieldCount() < 2)
        return;
    QString previous;
    bool first = true;
    for (int row = 0; row < l->RecordCount(); ++row) {
        const QString v = l->DisplayTextAt(row, 1);
        // Only neighbouring repeats are skipped: A, A, B gives A, B, while A, B, A keeps all
        // three. The first flag lets an empty value in the first row be added, although it equals
        // the initial previous.
        if (first || v != previous)
            edtTrazi->addItem(v);
        previous = v;
        first = false;
    }
}

void TfrmLookupForm::edtTraziKeyUp(int key) {
    if (key == Qt::Key_F6) {
        tekuciFilter_.clear();
        btnFiltrirajClick();
    }
}

void TfrmLookupForm::btnFiltrirajClick() {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return;
    if (btnFiltriraj->text() == QLatin1String("&Daj sve")) {
        tekuciFilter_.clear();
    } else {
        const QString value = edtTrazi->currentText();
        vrijednosniFilter_.clear();
        if (!value.isEmpty() && poljeIndex_ >= 0 && poljeIndex_ < poljaTraziPo_.size()) {
            const QString polje = poljaTraziPo_[poljeIndex_];
            ado::TField* f = ds->FindField(polje);
            // A numeric, boolean or date field needs the exact value, as in Sifra = '12'; a text
            // field matches the value anywhere, as in Mjesto LIKE '%Split%'.
            vrijednosniFilter_ =
                f && isFilterValueType(f->DataType())
                    ? polje + QStringLiteral(" = ") + ado::QuotedFilterStr(value)
                    : polje + QStringLiteral(" LIKE ") + ado::QuotedFilterStr('%' + value + '%');
        }
        // With status "Kupac=1" and that text value, the filter becomes Kupac=1 AND Mjesto LIKE
        // '%Split%'; with just one of them set, that one stands alone.
        if (!statusniFilter_.isEmpty() && !vrijednosniFilter_.isEmpty())
            tekuciFilter_ = statusniFilter_ + QStringLiteral(" AND ") + vrijednosniFilter_;
        else if (!statusniFilter_.isEmpty() || !vrijednosniFilter_.isEmpty())
            tekuciFilter_ = statusniFilter_.isEmpty() ? vrijednosniFilter_ : statusniFilter_;
    }
    PostaviFilter(tekuciFilter_);
    grdLookup->setFocus();
}

void TfrmLookupForm::BitBtn1Click() {
    // The cast gives null for a missing data set or one of another kind, and the button then does
    // nothing.
    if (auto* q = dynamic_cast<ado::TCustomADODataSet*>(LookupDataSet()))
        q->Requery();
}

void TfrmLookupForm::btnPrikaziClick() {
    ado::TDataSet* ds = LookupDataSet();
    // Key and name are written in separate try blocks, so a failure with one does not stop the
    // other. Both come before done, which may move the current row.
    try {
        if (Field && ds)
            Field->SetValue(ds->FieldByName(LookupKeyField).Value());
    } catch (const std::exception&) {
    }
    try {
        if (Edit && ds)
            Edit->setText(ds->FieldByName(LookupResultField).AsString());
    } catch (const std::exception&) {
    }
    done(mrOk);
}

void TfrmLookupForm::done(int result) {
    ado::TDataSet* ds = LookupDataSet();
    // The restoring runs once, on cancel as well as on OK; a later call passes its result straight
    // through.
    if (ds && !restored_) {
        restored_ = true;
        QVariant id;
        try {
            // The ID is read while the chosen row is still current, since changing the filter
            // below can move the data set. A data set without an ID field leaves it null.
            id = ds->FieldByName(QStringLiteral("ID")).Value();
        } catch (const std::exception&) {
        }
        bool found = false;
        try {
            ds->OnFilterRecord = savedOnFilterRecord_;
            ds->SetFilter(savedFilter_);
            ds->SetFiltered(savedFiltered_);
            // The row is looked up under the restored filter, which brings the data set back to
            // it.
            found = !id.isNull() && ds->Locate(QStringLiteral("ID"), id);
        } catch (const std::exception&) {
        }
        // mrOk survives only if the row was found again, so a caller that gets it can rely on the
        // data set standing on the chosen row. A null ID or a failed restore turns OK into
        // mrCancel.
        if (!found || result != mrOk)
            result = mrCancel;
    }
    TModalDialog::done(result);
}

bool TfrmLookupForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return TModalDialog::eventFilter(watched, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    const bool press = e->type() == QEvent::KeyPress;
    // Ctrl+Delete is swallowed here and never reaches the grid.
    if (watched == grdLookup && press && ke->key() == Qt::Key_Delete &&
        (ke->modifiers() & Qt::ControlModifier))
        return true;
    // Enter in the search box or the list takes the current row, as "Potvrdi" does.
    if (press && (watched == edtPretrazivanje || watched == grdLookup) &&
        (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
        !(ke->modifiers() & ~Qt::KeypadModifier)) {
        Guard([this] { btnPrikaziClick(); });
        return true;
    }
    if (watched == edtPretrazivanje) {
        if (press)
            Guard([&] { edtPretrazivanjeKeyDown(ke->key()); });
        else
            Guard([&] { edtPretrazivanjeKeyUp(ke->key(), ke->text()); });
    } else if (watched == edtTrazi && !press) {
        Guard([&] { edtTraziKeyUp(ke->key()); });
    }
    // The handlers only add to normal key handling: returning false lets the widget process the
    // key too. On a press that happens after the handler, which is why searching waits for the
    // release.
    return false;
}

} // namespace framework
