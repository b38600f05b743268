/*
 * Runs a register window, with a list over qMain on the left and its entry pages on the right. The
 * constructor builds and binds the widgets; FormCreate opens qMain and wraps the handlers of the
 * detail queries linked to it. PostOk and CancelOk tell the handlers before a save or cancel that
 * the user has already answered, and the handlers after it clear them, end an open transaction and
 * reset buttons and focus. Starting a detail line during entry saves the main row and reopens it
 * inside the same transaction. Saves and deletes also refresh the other open forms.
 */
#include "framework/TfrmInheritAzuriranje.h"

#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmTrazenje.h"
#include "platform/ado/ActingScope.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace framework {

namespace {

// A page of the entry panel that works apart from the record (marked with the property
// "neovisnoOZapisu"): its fields take the focus in browse state too.
bool NeovisnoOZapisu(const QWidget* w) {
    // The climb starts at the widget itself, so marking a page covers whatever is nested in it. An
    // unset property reads as false, and a null widget gives false.
    for (; w; w = w->parentWidget())
        if (w->property("neovisnoOZapisu").toBool())
            return true;
    return false;
}

const QString kPomocNavigatoraDetalja =
    QStringLiteral("Stavke se dodaju i mijenjaju dok je zapis u izmjeni: najprije pritisnite \"Izmijeni\" "
                   "(ili \"Dodaj\" za novi zapis).");

// The form's property with the activity entry of a new record written for its first line and not
// yet saved by the user.
const char* const kDodavanjeUTijeku = "dodavanjeUTijeku";

} // namespace

// One value for the whole program, not one per form: the ID of the row the user stood on before
// the last insert or edit, to which qMainAfterCancel returns.
QString ZapamceniID;
QString ZapamceniIDRadneOrganizacije;

// Finds the column that ties a detail query to its main row by reading the SQL text. From "SELECT
// * FROM Stavke s WHERE s.ZaglavljeID = :ID" it walks back from " = :ID" to the dot and returns
// "ZaglavljeID". The spacing must match exactly and the first match counts; without one the result
// is empty and DetailNewRecord fills no link.
QString VeznaKolona(const QString& sql) {
    const int p = sql.indexOf(QLatin1String(" = :ID"));
    if (p <= 0)
        return {};
    int start = p;
    while (start > 0 && sql[start - 1].isLetterOrNumber())
        --start;
    return sql.mid(start, p - start);
}

namespace {
// Plus counts from the main keys and from the keypad. The equals key counts too, except on the
// keypad, so where the two share a key no Shift is needed.
bool isMainPlus(int key, Qt::KeyboardModifiers shift) {
    return key == Qt::Key_Plus || (key == Qt::Key_Equal && !(shift & Qt::KeypadModifier));
}

// Asks for the whole of its pages when there is room and scrolls them when there is not, so
// that a register with long pages still fits a small screen.
class PagesScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea limits its own hint to a size based on the font, which would make long pages
    // scroll even on a large screen. The frame is added on both sides, hence twice its width.
    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint() + QSize(f, f);
    }
};
} // namespace

// qMain is not opened here: FormCreate does that, and it also picks up the detail queries
// registered by then.
TfrmInheritAzuriranje::TfrmInheritAzuriranje(QWidget* owner, const QString& modul) : TfrmInheritForm(owner) {
    FModul = modul;
    SetCaption(modul + QStringLiteral(" - ") + QStringLiteral("Ažuriranje"));

    qMain = AddQuery(QStringLiteral("qMain"));
    // A register may list many thousands of rows: it reads the keys on open and each row
    // when it is shown (the data layer reads whole any query the keys cannot serve).
    qMain->FetchKey = QStringLiteral("ID");
    dsMain = AddDataSource(qMain);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    splVerticalMain = new QSplitter(Qt::Horizontal, this);
    root->addWidget(splVerticalMain);

    pnlLeft = new QWidget(splVerticalMain);
    auto* left = new QVBoxLayout(pnlLeft);
    pnlTrazi = new QWidget(pnlLeft);
    auto* trazi = new QHBoxLayout(pnlTrazi);
    trazi->setContentsMargins(0, 0, 0, 0);
    edtTrazi = new QLineEdit(pnlTrazi);
    edtTrazi->setObjectName(QStringLiteral("edtTrazi"));
    btnTrazi = new QPushButton(QStringLiteral("Traži"), pnlTrazi);
    btnTrazi->setAutoDefault(false);
    trazi->addWidget(edtTrazi);
    trazi->addWidget(btnTrazi);
    trazi->addStretch();
    left->addWidget(pnlTrazi);
    pnlGrid = new QWidget(pnlLeft);
    auto* gridLayout = new QVBoxLayout(pnlGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    grdMain = new TDBGrid(pnlGrid);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->SetEditing(false);
    grdMain->SetDataSource(dsMain);
    gridLayout->addWidget(grdMain);
    left->addWidget(pnlGrid, 1);
    pnlNavigator = new QWidget(pnlLeft);
    auto* nav = new QHBoxLayout(pnlNavigator);
    nav->setContentsMargins(0, 0, 0, 0);
    dbnScroll = new TDBNavigator({nbFirst, nbPrior, nbNext, nbLast}, pnlNavigator);
    dbnRefresh = new TDBNavigator({nbRefresh}, pnlNavigator);
    dbnScroll->SetDataSource(dsMain);
    dbnRefresh->SetDataSource(dsMain);
    nav->addWidget(dbnScroll);
    nav->addWidget(dbnRefresh);
    nav->addStretch();
    left->addWidget(pnlNavigator);

    pnlMain = new QWidget(splVerticalMain);
    auto* right = new QVBoxLayout(pnlMain);
    pnlUnos = new QWidget(pnlMain);
    auto* unos = new QVBoxLayout(pnlUnos);
    unos->setContentsMargins(0, 0, 0, 0);
    sbxUnos = new PagesScrollArea(pnlUnos);
    sbxUnos->setObjectName(QStringLiteral("sbxUnos"));
    sbxUnos->setFrameShape(QFrame::NoFrame);
    sbxUnos->setWidgetResizable(true);
    pcUnos = new QTabWidget;
    tsOpcenito = new QWidget;
    pcUnos->addTab(tsOpcenito, QStringLiteral("Općenito"));
    sbxUnos->setWidget(pcUnos);
    unos->addWidget(sbxUnos);
    right->addWidget(pnlUnos, 1);
    pnlBottom = new QWidget(pnlMain);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    dbnCommand = new TDBNavigator({nbInsert, nbDelete, nbEdit}, pnlBottom);
    dbnCommand->SetDataSource(dsMain);
    btnZaglavljaTrazi = new QPushButton(QStringLiteral("&Traži"), pnlBottom);
    btnIspisi = new QPushButton(QStringLiteral("Pregled"), pnlBottom);
    dbnPC = new TDBNavigator({nbPost, nbCancel}, pnlBottom);
    dbnPC->SetDataSource(dsMain);
    for (QPushButton* b : {btnZaglavljaTrazi, btnIspisi})
        b->setAutoDefault(false);
    bottom->addWidget(dbnCommand);
    bottom->addWidget(btnZaglavljaTrazi);
    bottom->addWidget(btnIspisi);
    bottom->addStretch();
    bottom->addWidget(dbnPC);
    right->addWidget(pnlBottom);

    // Events bound by name; each dispatches to the most derived handler.
    On(btnTrazi, &QPushButton::clicked, this, [this] { btnTraziClick(); });
    On(btnZaglavljaTrazi, &QPushButton::clicked, this, [this] { btnZaglavljaTraziClick(); });
    On(btnIspisi, &QPushButton::clicked, this, [this] { btnIspisiClick(); });
    On(splVerticalMain, &QSplitter::splitterMoved, this, [this] { splVerticalMainMoved(); });
    dbnCommand->BeforeAction = [this](TNavigateBtn b) { dbnCommandBeforeAction(b); };
    dbnPC->BeforeAction = [this](TNavigateBtn b) { dbnPCBeforeAction(b); };
    grdMain->OnDrawColumnCell = [this](TDBGridCell& c) { grdMainDrawColumnCell(c); };
    grdMain->OnKeyUp = [this](QKeyEvent* e) {
        int key = e->key();
        grdMainKeyUp(key, e->modifiers(), e->text());
    };
    // Fires only when the focus comes into the pages from outside them; moving from one field to
    // another inside changes nothing. Coming back from another application counts as entering,
    // because the old widget is then null.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && pcUnos->isAncestorOf(now) && !(old && pcUnos->isAncestorOf(old)) && !NeovisnoOZapisu(now))
            Guard([this] { pcUnosEnter(); });
    });

    qMain->BeforeInsert = [this](ado::TDataSet& d) { qMainBeforeInsert(d); };
    qMain->AfterInsert = [this](ado::TDataSet& d) { qMainAfterInsert(d); };
    qMain->BeforeEdit = [this](ado::TDataSet& d) { qMainBeforeEdit(d); };
    qMain->AfterEdit = [this](ado::TDataSet& d) { qMainAfterEdit(d); };
    qMain->BeforePost = [this](ado::TDataSet& d) { qMainBeforePost(d); };
    qMain->AfterPost = [this](ado::TDataSet& d) { qMainAfterPost(d); };
    qMain->BeforeCancel = [this](ado::TDataSet& d) { qMainBeforeCancel(d); };
    qMain->AfterCancel = [this](ado::TDataSet& d) { qMainAfterCancel(d); };
    qMain->BeforeDelete = [this](ado::TDataSet& d) { qMainBeforeDelete(d); };
    qMain->AfterDelete = [this](ado::TDataSet& d) { qMainAfterDelete(d); };
    qMain->AfterScroll = [this](ado::TDataSet& d) { qMainAfterScroll(d); };
    qMain->OnPostError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qMainPostError(d, e, a);
    };
    qMain->OnDeleteError = [this](ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
        qMainDeleteError(d, e, a);
    };
}

void TfrmInheritAzuriranje::FormCreate() {
    TfrmInheritForm::FormCreate();
    HourglassCursor();
    pcUnos->setCurrentIndex(0);
    for (TDBNavigator* n : {dbnScroll, dbnRefresh, dbnCommand, dbnPC})
        n->SetCaptions(NavigatorCaptions());
    // These flags are reset here, so a derived form that wants transactions must set
    // UseTransactions after calling this method.
    UseTransactions = false;
    PreskociAfterPost = false;
    PreskociBeforeEdit = false;
    try {
        qMain->Open();
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Greška pri otvaranju tablice.\r\n") + ado::messageOf(e) +
                    QStringLiteral("\r\n\r\n") + qMain->SQL.Text());
        Abort();
    }
    PrilagodiSirineKolona();

    details_.clear();
    // The registry is asked by plain address. The cast to QWidget* comes first because an object
    // with several base classes can have a different address for each of them, and
    // OsvjeziOtvoreneForme asks with a QWidget* as well.
    for (ado::TDataSet* ds :
         ado::registry::dataSetsOf(static_cast<const void*>(static_cast<QWidget*>(this)))) {
        auto* q = dynamic_cast<ado::TCustomADODataSet*>(ds);
        // A detail is a query whose own DataSource is dsMain, that is, one that follows the
        // current main row. Other queries of the form keep their handlers untouched.
        if (!q || q == qMain || q->DataSource() != dsMain)
            continue;
        if (static_cast<int>(details_.size()) >= kMaxDetails)
            throw std::runtime_error("A registry form has at most 101 detail queries");
        q->Tag = static_cast<int>(details_.size());
        // The detail's own handlers are saved before they are replaced, and the wrappers call them
        // afterwards. Handlers must therefore be set before FormCreate, since a later assignment
        // would replace the wrapper. Running this twice on the same queries would save the
        // wrappers as the old handlers, and they would call themselves without end.
        details_.push_back({q, q->BeforeInsert, q->OnNewRecord, q->AfterInsert, q->AfterScroll, q->AfterPost,
                            q->AfterEdit, q->OnPostError});
        q->BeforeInsert = [this](ado::TDataSet& d) { DetailBeforeInsert(d); };
        q->OnNewRecord = [this](ado::TDataSet& d) { DetailNewRecord(d); };
        q->AfterInsert = [this](ado::TDataSet& d) { DetailAfterInsert(d); };
        // Details share the scroll and post error handlers of qMain, so those two must look at the
        // data set they are given and use detailOf to tell a detail from the main query.
        q->AfterScroll = qMain->AfterScroll;
        q->AfterEdit = [this](ado::TDataSet& d) { DetailAfterEdit(d); };
        q->AfterPost = [this](ado::TDataSet& d) { DetailAfterPost(d); };
        q->OnPostError = qMain->OnPostError;
    }
}

void TfrmInheritAzuriranje::FormShow() {
    TfrmInheritForm::FormShow();
    StaniNaEkran();
    edtTrazi->setFixedWidth(128);
    btnTrazi->setVisible(true);
    edtTrazi->setFocus();
    OnemoguciNavigatoreDetalja();
    PostOk = false;
    // Ends the hourglass that FormCreate switched on, so that it covers both the opening of the
    // query and the fitting of the window.
    NormalCursor();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
}

// Works in three steps: the minimum widths are lowered, a maximised frame inside the main window
// is fitted again, and a window of its own is sized and moved to lie on its screen. The last step
// needs the first, because the minimum size is the lower limit of the new size.
void TfrmInheritAzuriranje::StaniNaEkran() {
    // The buttons under the list and under the fields may narrow to their captions (the style
    // keeps every captioned button 80 wide): with their rows, the form's minimum would be wider
    // than a 1024-pixel screen, and its right side out of reach.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->minimumWidth() == 0 && !b->text().isEmpty())
            b->setMinimumWidth(
                b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b));
    // Every row's minimum is taken again from its buttons.
    for (QWidget* w : findChildren<QWidget*>())
        w->updateGeometry();
    if (layout())
        layout()->activate();
    // A window of the main window's area was maximised before its buttons narrowed: its frame
    // kept the wider minimum, and its right side stood past the area. It takes the area again.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* okvir = qobject_cast<QMdiSubWindow*>(w)) {
            if (okvir->isMaximized() && okvir->mdiArea()) {
                if (okvir->layout())
                    okvir->layout()->activate();
                okvir->setGeometry(okvir->mdiArea()->viewport()->rect());
            }
            break;
        }
    const QScreen* s = screen();
    if (!isWindow() || !s)
        return;
    const QRect avail = s->availableGeometry();
    // Before the window is first mapped its frame is not known: the title bar is allowed for.
    const int frame = frameGeometry().height() > height()
                          ? frameGeometry().height() - height()
                          : style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    // A size set explicitly is kept, otherwise the size hint is used, and then the screen limits
    // it. With 1024 x 728 available and a frame of 38, a hint of 1100 x 800 becomes 1024 x 690.
    // The minimum size is applied last and wins even over the screen.
    QSize size = testAttribute(Qt::WA_Resized) ? this->size() : sizeHint().expandedTo(this->size());
    size = size.boundedTo(QSize(avail.width(), avail.height() - frame)).expandedTo(minimumSize());
    if (size != this->size())
        resize(size);
    QPoint at = pos();
    // QRect::right() is the last pixel inside, hence the + 1. With pixels 0 to 1023 available and
    // a width of 1000, x may be at most 24, so a window at 100 moves to 24. The inner qMax keeps
    // the upper bound from falling below the lower one when the window is wider than the screen;
    // its left edge is then the one that shows.
    at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() + 1 - width())));
    at.setY(qBound(avail.top(), at.y(), qMax(avail.top(), avail.bottom() + 1 - height() - frame)));
    if (at != pos())
        move(at);
}

// The entry has to end before the base class closes the form. If Post throws, the base handling
// below is not reached.
void TfrmInheritAzuriranje::FormClose(TCloseAction& action) {
    if (ado::InEditModes(qMain->State())) {
        if (AskYesNo(QStringLiteral("Želite spremiti promjene?")) == QMessageBox::Yes) {
            // The user has just answered, so PostOk keeps qMainBeforePost from asking the same
            // question again.
            PostOk = true;
            qMain->Post();
        } else {
            // Closed from anywhere (the sign-out closes every window), its entry is its own to end.
            const ado::ActingScope vlastito(this, KljucVlasnika());
            // Rolled back before the Cancel, so qMainAfterCancel finds no open transaction, skips
            // its own rollback and reads the list as it was before the entry.
            if (UseTransactions && qMain->Connection() && qMain->Connection()->InTransaction())
                qMain->Connection()->RollbackTrans();
            CancelOk = true;
            qMain->Cancel();
        }
    }
    TfrmInheritForm::FormClose(action);
}

void TfrmInheritAzuriranje::FormKeyPress(QChar& key) {
    TfrmInheritForm::FormKeyPress(key);
    // Enter moves to the next field and Shift+Enter to the previous one, as focusNextPrevChild
    // takes true for forward. On a page that works apart from the record, Enter keeps its usual
    // meaning.
    if (key == QChar('\r') && EnterKaoTab() && !FokusIzvanZapisa()) {
        const bool back = KeyShift() & Qt::ShiftModifier;
        focusNextPrevChild(!back);
        key = QChar();
    }
}

// The commands on a row work only while it is browsed, so the same characters can be typed into a
// field during entry. Edit needs the asterisk of the keypad, while plus and minus are taken from
// either part of the keyboard.
void TfrmInheritAzuriranje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    const ado::TDataSetState state = qMain->State();
    // Keys typed on a page that edits something else are that page's text, not commands on the row.
    if (state == ado::dsBrowse && !FokusIzvanZapisa()) {
        if (isMainPlus(key, shift)) {
            qMain->Insert();
        } else if (key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier)) {
            qMain->Edit();
        } else if (key == Qt::Key_Minus) {
            // A user without the right is told so before he is asked to confirm.
            if (ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true) &&
                AskYesNo(QStringLiteral("Želite obrisati zapis?")) == QMessageBox::Yes)
                qMain->Delete();
        } else if (key == Qt::Key_F5) {
            qMain->Requery();
        }
    } else if (ado::InEditModes(state) && key == Qt::Key_F12) {
        // PostOk is not set here, so qMainBeforePost asks before it saves; the save button sets
        // the flag and is not asked.
        qMain->Post();
    }
}

void TfrmInheritAzuriranje::btnIspisiClick() {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Pregled"), true))
        Abort();
    shellHooks().PrikaziIspis(this, qMain);
}

// Searches the first column of the list for a value that begins with the typed text, whatever its
// case: "za" stops on "Zagreb". When nothing matches, the box is emptied for a new try.
void TfrmInheritAzuriranje::btnTraziClick() {
    ado::TField* f = grdMain->ColumnField(0);
    if (!f)
        return;
    if (!qMain->Locate(f->FieldName(), edtTrazi->text(), ado::loCaseInsensitive | ado::loPartialKey))
        edtTrazi->clear();
}

void TfrmInheritAzuriranje::btnZaglavljaTraziClick() {
    TfrmTrazenje dlg(this);
    dlg.AQuery = qMain;
    ShowModal(dlg);
}

void TfrmInheritAzuriranje::dbnCommandBeforeAction(TNavigateBtn button) {
    QString akcija;
    switch (button) {
    case nbInsert:
        akcija = QStringLiteral("Dodavanje zapisa");
        break;
    case nbDelete:
        akcija = QStringLiteral("Brisanje zapisa");
        break;
    case nbEdit:
        akcija = QStringLiteral("Ažuriranje zapisa");
        break;
    default:
        return;
    }
    // The row is appended here and Abort then stops the navigator, which would otherwise add a
    // second one. The activity entry has to follow the Append, because the ID is given only in
    // qMainAfterInsert.
    if (button == nbInsert) {
        qMain->Append();
        ZapisiAktivnost(akcija, QStringLiteral("ID: ") + qMain->FieldByName(QStringLiteral("ID")).AsString());
        Abort();
    }
    QString podatak = QStringLiteral("ID: ");
    if (ado::TField* id = qMain->FindField(QStringLiteral("ID")))
        podatak += id->AsString();
    // The name goes in front when the table has one, for example "Naziv: Papir ID: 12"; without
    // that column the text is only "ID: 12".
    if (ado::TField* naziv = qMain->FindField(QStringLiteral("Naziv")))
        podatak = QStringLiteral("Naziv: ") + naziv->AsString() + ' ' + podatak;
    ZapisiAktivnost(akcija, podatak);
    // The navigator's delete asks as the minus key does: a row is never gone by one click. A user
    // without the right is refused first, not asked to confirm what he may not do.
    if (button == nbDelete && (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true) ||
                               !AskedYes(QStringLiteral("Želite obrisati zapis?"))))
        Abort();
}

// Pressing the save or cancel button is itself the answer, so the question in qMainBeforePost or
// qMainBeforeCancel is skipped.
void TfrmInheritAzuriranje::dbnPCBeforeAction(TNavigateBtn button) {
    if (button == nbPost)
        PostOk = true;
    else if (button == nbCancel)
        CancelOk = true;
}

// An arrow moves the row and hands the focus to the list, so the arrows that follow are the list's
// own.
void TfrmInheritAzuriranje::edtTraziKeyUp(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        btnTraziClick();
    } else if (key == Qt::Key_Down) {
        qMain->Next();
        grdMain->setFocus();
    } else if (key == Qt::Key_Up) {
        qMain->Prior();
        grdMain->setFocus();
    }
}

// Does nothing by itself; the constructor binds it to the drawing of the list's cells so that a
// derived form can override it.
void TfrmInheritAzuriranje::grdMainDrawColumnCell(TDBGridCell&) {}

// Keys that move in the list stay with it. Another key goes to the search box and is sent on
// there, so typing over the list begins a search without losing the first character.
void TfrmInheritAzuriranje::grdMainKeyUp(int& key, Qt::KeyboardModifiers shift, const QString& text) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return;
    default:
        edtTrazi->setFocus();
        PosaljiTipku(key, shift, text);
    }
}

// True only when the focus lies in this form and on a page marked as working apart from the
// record. With no focused widget, or one in another window, the answer is false.
bool TfrmInheritAzuriranje::FokusIzvanZapisa() const {
    const QWidget* fokus = QApplication::focusWidget();
    return fokus && isAncestorOf(fokus) && NeovisnoOZapisu(fokus);
}

void TfrmInheritAzuriranje::pcUnosEnter() {
    if (FokusIzvanZapisa())
        return;
    // Lines kept on their own are typed while the record is browsed: their fields keep the focus.
    if (StavkeSpremljenogZapisa && UPoljuDetalja(QApplication::focusWidget()))
        return;
    // While a record is only browsed its fields take no typing, so the focus goes back to the
    // search box. During insert or edit it stays where the user put it.
    if (qMain->State() == ado::dsBrowse)
        edtTrazi->setFocus();
}

void TfrmInheritAzuriranje::qMainBeforeInsert(ado::TDataSet& dataSet) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Dodavanje"), true))
        Abort();
    // While another window's unsaved entry holds the transaction, nothing typed here could be saved.
    if (qMain->Connection())
        qMain->Connection()->CheckHolder();
    // Read before the insert, while the data set still stands on the old row. In an empty list
    // there is nothing to return to, and the empty ID makes qMainAfterCancel skip its search.
    ado::TField* id = dataSet.FindField(QStringLiteral("ID"));
    ZapamceniID = id && !dataSet.IsEmpty() ? id->AsString() : QString();
}

void TfrmInheritAzuriranje::qMainBeforeEdit(ado::TDataSet& dataSet) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Izmjena"), true))
        Abort();
    if (qMain->Connection())
        qMain->Connection()->CheckHolder();
    ado::TField* id = dataSet.FindField(QStringLiteral("ID"));
    ZapamceniID = id ? id->AsString() : QString();
}

void TfrmInheritAzuriranje::qMainBeforeDelete(ado::TDataSet&) {
    if (!ProvjeriPravoModula(FModul, QStringLiteral("Brisanje"), true))
        Abort();
}

// The transaction starts before the row gets its key, and so covers the record and the lines
// entered with it. The key is made here and not awaited from the server, so detail lines can be
// linked to it.
void TfrmInheritAzuriranje::qMainAfterInsert(ado::TDataSet& dataSet) {
    if (UseTransactions) {
        qMain->Connection()->BeginTrans();
        DrziTransakciju(*qMain->Connection());
    }
    dataSet.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    OmoguciSveNavigatore();
    pcUnos->setCurrentIndex(0);
    btnIspisi->setEnabled(false);
    btnZaglavljaTrazi->setEnabled(false);
    FokusirajPrvuKontrolu(pcUnos);
}

void TfrmInheritAzuriranje::qMainAfterEdit(ado::TDataSet&) {
    // PreskociBeforeEdit is set only when DetailBeforeInsert reopens the record it has just saved.
    // With UseTransactions the transaction of the entry is then still open, and a second
    // BeginTrans must not follow.
    if (UseTransactions && !PreskociBeforeEdit) {
        qMain->Connection()->BeginTrans();
        DrziTransakciju(*qMain->Connection());
    }
    OmoguciSveNavigatore();
    btnIspisi->setEnabled(false);
    btnZaglavljaTrazi->setEnabled(false);
    // Back in editing after a new line saved the record: the focus stays where the user types.
    if (!PreskociBeforeEdit)
        FokusirajPrvuKontrolu(pcUnos->currentWidget());
}

void TfrmInheritAzuriranje::qMainBeforePost(ado::TDataSet& dataSet) {
    // Kept for qMainAfterPost, which runs when the data set has already left the insert or edit
    // state and could no longer tell a new record from a changed one.
    qMainState = dataSet.State();
    if (!PostOk) {
        if (AskYesNo(QStringLiteral("Želite spremiti promjene?")) != QMessageBox::Yes) {
            // Answering no turns the save into a cancel: CancelOk stops the second question,
            // qMainAfterCancel puts the list back, and Abort then ends the Post that was under
            // way.
            CancelOk = true;
            qMain->Cancel();
            Abort();
        }
    }
}

// The mirror of qMainBeforePost: answering yes saves the record, and Abort then ends the Cancel,
// which has nothing left to undo.
void TfrmInheritAzuriranje::qMainBeforeCancel(ado::TDataSet&) {
    if (!CancelOk) {
        if (AskYesNo(QStringLiteral("Želite spremiti promjene?")) == QMessageBox::Yes) {
            PostOk = true;
            qMain->Post();
            Abort();
        }
    }
}

void TfrmInheritAzuriranje::qMainAfterPost(ado::TDataSet&) {
    PostOk = false;
    // A save made only because a detail line was begun does not commit, so a later cancel can
    // still undo the record together with its lines.
    if (UseTransactions && !PreskociAfterPost && qMain->Connection()->InTransaction())
        qMain->Connection()->CommitTrans();
    // A new record is recorded once it is saved, by its name where it has one. Written for its
    // first line while the entry still holds the transaction, it is recorded at the entry's own
    // save: "Odustani" rolls it back and nothing was added.
    if (qMainState == ado::dsInsert) {
        QString podatak = QStringLiteral("ID: ");
        if (ado::TField* id = qMain->FindField(QStringLiteral("ID")))
            podatak += id->AsString();
        ado::TField* naziv = qMain->FindField(QStringLiteral("Naziv"));
        if (!naziv)
            naziv = qMain->FindField(QStringLiteral("Naziv1"));
        if (naziv)
            podatak = QStringLiteral("Naziv: ") + naziv->AsString() + ' ' + podatak;
        // Take a new record whose first line is begun. The save for that line finds dsInsert and
        // only keeps the text in the property; the final save finds dsEdit and writes it in the
        // branch below. Without a transaction the row stays whatever the user does next, so it is
        // recorded at once.
        if (PreskociAfterPost && UseTransactions && qMain->Connection()->InTransaction())
            setProperty(kDodavanjeUTijeku, podatak);
        else
            ZapisiAktivnost(QStringLiteral("Dodan zapis"), podatak);
    } else if (!PreskociAfterPost && property(kDodavanjeUTijeku).isValid()) {
        ZapisiAktivnost(QStringLiteral("Dodan zapis"), property(kDodavanjeUTijeku).toString());
        setProperty(kDodavanjeUTijeku, QVariant());
    }
    OsvjeziOtvoreneForme();
    btnIspisi->setEnabled(true);
    btnZaglavljaTrazi->setEnabled(true);
    // A record saved for its new line stays in editing: the focus stays in the line being typed.
    if (PreskociAfterPost)
        return;
    OnemoguciNavigatoreDetalja();
    edtTrazi->setFocus();
}

void TfrmInheritAzuriranje::qMainAfterCancel(ado::TDataSet&) {
    CancelOk = false;
    setProperty(kDodavanjeUTijeku, QVariant());
    // The rollback must come before the Requery, or the list would be read with the rows of the
    // abandoned entry still in it. The Locate comes last, since reading the list again loses the
    // place.
    if (UseTransactions && qMain->Connection()->InTransaction())
        qMain->Connection()->RollbackTrans();
    qMain->Requery();
    if (!ZapamceniID.isEmpty())
        qMain->Locate(QStringLiteral("ID"), ZapamceniID);
    OnemoguciNavigatoreDetalja();
    btnIspisi->setEnabled(true);
    btnZaglavljaTrazi->setEnabled(true);
    edtTrazi->setFocus();
}

void TfrmInheritAzuriranje::qMainAfterDelete(ado::TDataSet&) {
    // The deleted row may have been the last one, and the detail buttons must not stay enabled
    // when no record is left to own the lines.
    if (StavkeSpremljenogZapisa)
        OnemoguciNavigatoreDetalja();
    OsvjeziOtvoreneForme();
}

void TfrmInheritAzuriranje::qMainAfterScroll(ado::TDataSet& dataSet) {
    PrikaziTekstovePolja(this, dataSet);
    // Runs for details too, as FormCreate gave them this handler. Only a move in the main list may
    // change the detail buttons, and not during entry, when they have to stay enabled.
    if (StavkeSpremljenogZapisa && &dataSet == qMain && !ado::InEditModes(qMain->State()))
        OnemoguciNavigatoreDetalja();
    if (Detail* d = detailOf(dataSet); d && d->AfterScrollOld)
        d->AfterScrollOld(dataSet);
}

// Serves the main query and the details. The kinds of error it knows get their own message, put
// the user back in a field and end in daAbort; for others the action stays as it came, unless a
// detail's own handler changes it.
void TfrmInheritAzuriranje::qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e,
                                           ado::TDataAction& action) {
    const QString text = e.message();
    Detail* detail = detailOf(dataSet);
    // The panel is found by name: for a detail query "qStavke" it is "pnlStavkeUnos". It is null
    // when the error belongs to the main query or no such panel exists.
    QWidget* detailPanel =
        detail ? findChild<QWidget*>(QStringLiteral("pnl") + detailWord(dataSet) + QStringLiteral("Unos"))
               : nullptr;
    NormalCursor();
    if (e.category() == ado::ErrorCategory::DataError) {
        ShowMessage(QStringLiteral("Niste ispravno upisali podatke."));
        FokusirajPrvuKontrolu(pcUnos->currentWidget());
        action = ado::daAbort;
    }
    if (e.category() == ado::ErrorCategory::UniqueViolation) {
        pcUnos->setCurrentIndex(0);
        ErrorBox(QStringLiteral("Taj podatak već postoji."));
        FokusirajPrvuKontrolu(detail ? detailPanel : pcUnos->currentWidget());
        action = ado::daAbort;
    }
    if (e.category() == ado::ErrorCategory::NotNullViolation) {
        const QString column = StupacIzGreske(text);
        QString name = column;
        // The page that holds the field is brought to the front before the field takes the focus,
        // so the user sees what is missing. The message prefers the field's display label and
        // falls back on the column name from the server's text.
        if (QWidget* w = KontrolaPolja(this, &dataSet, column, false)) {
            for (int i = 0; i < pcUnos->count(); ++i)
                if (pcUnos->widget(i)->isAncestorOf(w))
                    pcUnos->setCurrentIndex(i);
            w->setFocus();
            if (ado::TField* f = dataSet.FindField(dynamic_cast<TDataAware*>(w)->BoundFieldName()))
                name = f->DisplayLabel();
        }
        ErrorBox(QStringLiteral("Niste upisali: ") + name);
        action = ado::daAbort;
    }
    // The detail's own handler runs last and receives the action already chosen, so it has the
    // final word.
    if (detail && detail->OnPostErrorOld)
        detail->OnPostErrorOld(dataSet, e, action);
}

void TfrmInheritAzuriranje::qMainDeleteError(ado::TDataSet&, ado::EDatabaseError& e,
                                             ado::TDataAction& action) {
    NormalCursor();
    ShowMessage(QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message());
    action = ado::daAbort;
}

bool TfrmInheritAzuriranje::eventFilter(QObject* watched, QEvent* e) {
    const bool swallowed = TfrmInheritForm::eventFilter(watched, e);
    if (!swallowed && watched == edtTrazi && e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // A held key sends repeated releases; skipping them makes one press of an arrow move one
        // row. The base class result is returned unchanged, so the search box still receives the
        // event.
        if (!ke->isAutoRepeat()) {
            int key = ke->key();
            Guard([&] { edtTraziKeyUp(key, ke->modifiers()); });
        }
    }
    return swallowed;
}

void TfrmInheritAzuriranje::splVerticalMainMoved() {
    PrilagodiSirineKolona();
}

// Null means that the data set is no detail, which is how the shared handlers recognise qMain. The
// pointer leads into details_ and must not be kept once that list changes.
TfrmInheritAzuriranje::Detail* TfrmInheritAzuriranje::detailOf(ado::TDataSet& dataSet) {
    for (Detail& d : details_)
        if (d.dataSet == &dataSet)
            return &d;
    return nullptr;
}

// Drops the first letter of the query's name, "qStavke" giving "Stavke", which the callers build
// into "pnlStavkeUnos" and "grdStavke". Renaming a query or one of these widgets alone breaks the
// link without an error.
QString TfrmInheritAzuriranje::detailWord(ado::TDataSet& dataSet) const {
    return dataSet.Name().mid(1);
}

void TfrmInheritAzuriranje::OnemoguciNavigatoreDetalja() {
    // Where lines are kept for a saved record, an existing main row is enough for the detail
    // buttons to work. With an empty or closed list even such a form goes on to disable them.
    if (StavkeSpremljenogZapisa && qMain->Active() && !qMain->IsEmpty()) {
        OmoguciSveNavigatore();
        return;
    }
    for (TDBNavigator* n : findChildren<TDBNavigator*>())
        if (!n->DataSource() || n->DataSource()->DataSet() != qMain) {
            // The lines of a record are kept while the record is in entry: the grey buttons say so.
            if (n->DataSource())
                n->SetDisabledHint(kPomocNavigatoraDetalja);
            n->setEnabled(false);
        }
}

void TfrmInheritAzuriranje::OmoguciSveNavigatore() {
    for (TDBNavigator* n : findChildren<TDBNavigator*>())
        n->setEnabled(true);
}

void TfrmInheritAzuriranje::DetailBeforeInsert(ado::TDataSet& dataSet) {
    // The main row is saved first, so that it exists before a line refers to it, and is then
    // reopened for the user to go on. PreskociAfterPost holds back the commit and the move of the
    // focus, and PreskociBeforeEdit holds back a second BeginTrans. Nothing is saved here when the
    // main row is only browsed.
    if (ado::InEditModes(qMain->State())) {
        PreskociAfterPost = true;
        PostOk = true;
        try {
            // The flag is taken down on failure as well. Left set, it would keep the next ordinary
            // save from committing and from returning the form to browsing.
            qMain->Post();
        } catch (...) {
            PreskociAfterPost = false;
            throw;
        }
        PreskociAfterPost = false;
        PreskociBeforeEdit = true;
        try {
            qMain->Edit();
        } catch (...) {
            PreskociBeforeEdit = false;
            throw;
        }
        PreskociBeforeEdit = false;
    }
    if (Detail* d = detailOf(dataSet); d && d->BeforeInsertOld)
        d->BeforeInsertOld(dataSet);
}

// A new detail row's key and its link to the main row are its defaults, not the user's typing: a
// row left untouched is dropped when the user leaves it (another "Dodaj", another row), never
// saved half empty.
void TfrmInheritAzuriranje::DetailNewRecord(ado::TDataSet& dataSet) {
    dataSet.FieldByName(QStringLiteral("ID")).SetAsString(NoviGUID());
    const QString link = VeznaKolona(ado::registry::sqlTextOf(&dataSet));
    if (!link.isEmpty())
        dataSet.FieldByName(link).SetValue(qMain->FieldByName(QStringLiteral("ID")).Value());
    // The detail's own handler comes after the defaults, so it sees the key and the link and may
    // replace them.
    if (Detail* d = detailOf(dataSet); d && d->OnNewRecordOld)
        d->OnNewRecordOld(dataSet);
}

void TfrmInheritAzuriranje::DetailAfterInsert(ado::TDataSet& dataSet) {
    // The focus is set before the detail's own handler runs, so that handler can still move it
    // elsewhere.
    FokusirajPrvaPoljaDetalja(dataSet);
    if (Detail* d = detailOf(dataSet); d && d->AfterInsertOld)
        d->AfterInsertOld(dataSet);
}

void TfrmInheritAzuriranje::DetailAfterEdit(ado::TDataSet& dataSet) {
    FokusirajPrvaPoljaDetalja(dataSet);
    if (Detail* d = detailOf(dataSet); d && d->AfterEditOld)
        d->AfterEditOld(dataSet);
}

// Climbs from the widget up to the form, because the focus may be in an inner part of a field and
// not in the bound control itself.
bool TfrmInheritAzuriranje::UPoljuDetalja(const QWidget* w) const {
    for (; w && w != this; w = w->parentWidget())
        if (auto* polje = dynamic_cast<const TDataAware*>(w))
            for (const Detail& d : details_)
                if (polje->BoundDataSet() == d.dataSet)
                    return true;
    return false;
}

void TfrmInheritAzuriranje::FokusirajPrvaPoljaDetalja(ado::TDataSet& dataSet) {
    if (QWidget* panel =
            findChild<QWidget*>(QStringLiteral("pnl") + detailWord(dataSet) + QStringLiteral("Unos"))) {
        FokusirajPrvuKontrolu(panel);
        return;
    }
    // Without a panel of their own the lines' first field in the tab order takes the focus (not
    // their list, which is no field), unless the user is typing in one of their fields already.
    if (!StavkeSpremljenogZapisa || UPoljuDetalja(QApplication::focusWidget()))
        return;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the form, and isAncestorOf leaves out widgets beyond it. Hidden, disabled and read-only
    // fields are passed over, since the user could not type there.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        auto* polje = dynamic_cast<TDataAware*>(w);
        if (polje && polje->BoundDataSet() == &dataSet && !qobject_cast<TDBGrid*>(w) && isAncestorOf(w) &&
            w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !polje->BoundReadOnly()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TfrmInheritAzuriranje::DetailAfterPost(ado::TDataSet& dataSet) {
    // After a save the focus goes to the detail's list, for "qStavke" the widget "grdStavke";
    // without such a widget it stays where it was.
    if (auto* grid = findChild<QWidget*>(QStringLiteral("grd") + detailWord(dataSet)))
        grid->setFocus();
    if (Detail* d = detailOf(dataSet); d && d->AfterPostOld)
        d->AfterPostOld(dataSet);
}

void TfrmInheritAzuriranje::PrilagodiSirineKolona() {
    // The shown columns share the width; a hidden one (a key) takes no part.
    QList<int> vidljivi;
    for (int c = 0; c < grdMain->ColumnCount(); ++c)
        if (!grdMain->isColumnHidden(c))
            vidljivi << c;
    if (vidljivi.isEmpty())
        return;
    int s = 0;
    for (int c : vidljivi)
        s += grdMain->ColumnWidth(c);
    // Each shown column gets an equal part of the spare width, with 36 pixels left over. A list
    // 600 wide with columns of 150, 100 and 200 has 114 to share, so each grows by 38. At a width
    // of 400 the sum is -86, and the division drops the fraction to give -28.
    const int share = (grdMain->width() - s - 36) / static_cast<int>(vidljivi.size());
    // Narrowed, a column still shows its caption and the values of the first rows; the rest of a
    // wide list scrolls.
    const QFontMetrics fm = grdMain->fontMetrics();
    // At most 100 rows are measured: asking for a row's values can make the query read it, and a
    // long register would otherwise be read whole just to set widths.
    const int redova = qMin(grdMain->Model()->rowCount(), 100);
    for (int c : vidljivi) {
        int treba = fm.horizontalAdvance(grdMain->ColumnTitle(c));
        for (int r = 0; r < redova; ++r)
            treba =
                qMax(treba,
                     fm.horizontalAdvance(
                         grdMain->Model()->data(grdMain->Model()->index(r, c), Qt::DisplayRole).toString()));
        const int sada = grdMain->ColumnWidth(c);
        // With a share of -28, a column of 150 whose text needs 100 takes the larger of 112 and
        // 122 and becomes 122. If its text needs 140 it stays at 150. Narrowing therefore never
        // widens a column, and takes no more than the share from it.
        grdMain->SetColumnWidth(c, share >= 0 ? sada + share : qMax(qMin(sada, treba + 12), sada + share));
    }
}

void TfrmInheritAzuriranje::OsvjeziOtvoreneForme() {
    for (QWidget* form : OtvoreneForme()) {
        if (form == this)
            continue;
        // The record is already saved or deleted at this point, so a failure in one form is
        // swallowed: the remaining forms are still refreshed and the caller's work goes on.
        try {
            const QString n = form->objectName();
            ado::TDataSet* zaglavlja = nullptr;
            ado::TDataSet* stavke = nullptr;
            QString idZaglavlja, idStavke;
            for (ado::TDataSet* ds : ado::registry::dataSetsOf(static_cast<const void*>(form))) {
                if (ds->ClassName() != QLatin1String("TADOQuery"))
                    continue;
                const QString q = ds->Name().trimmed();
                const ado::TDataSetState s = ds->State();
                // These queries are left alone by form and name. The first only while it is in
                // entry, the others at all times; for the price list form this also means that its
                // header and items are not picked up below.
                if ((n.contains(QLatin1String("frmObrtniciKnjiga")) && q == QLatin1String("qMain") &&
                     ado::InEditModes(s)) ||
                    (n.contains(QLatin1String("frmPOSKnjizenje")) && q == QLatin1String("qKlasifikatori")) ||
                    (n.contains(QLatin1String("frmFakturiranjeProdajniCjenik")) &&
                     (q == QLatin1String("qZaglavlja") || q == QLatin1String("qStavke"))))
                    continue;
                // A closed query has nothing to refresh, and without an ID its place could not be
                // found again, so both are skipped.
                ado::TField* idField = ds->Active() ? ds->FindField(QStringLiteral("ID")) : nullptr;
                if (!idField)
                    continue;
                // Taken before anything is read again, because the refresh loses the current row.
                const QString id = idField->AsString();
                // Headers and items wait until the whole form has been looked through, as either
                // may be listed first and the state of both decides. A form that has only one of
                // the two gets neither refreshed.
                if (q == QLatin1String("qZaglavlja")) {
                    zaglavlja = ds;
                    idZaglavlja = id;
                } else if (q == QLatin1String("qStavke")) {
                    stavke = ds;
                    idStavke = id;
                } else if (!ado::InEditModes(s)) {
                    // A row being entered is not read again under the user's hands.
                    OsvjeziUpitZaTablicu(qMain, ds);
                    if (!id.trimmed().isEmpty())
                        ds->Locate(QStringLiteral("ID"), id);
                }
            }
            // A document whose header or item is being entered keeps its place: read again, its
            // list would stand on another document and the item in entry would go there.
            if (zaglavlja && stavke && !ado::InEditModes(zaglavlja->State()) &&
                !ado::InEditModes(stavke->State())) {
                OsvjeziUpitZaTablicu(qMain, zaglavlja);
                OsvjeziUpitZaTablicu(qMain, stavke);
                // The header finds its row first, and only then is the item looked up among the
                // lines.
                if (!idZaglavlja.trimmed().isEmpty())
                    zaglavlja->Locate(QStringLiteral("ID"), idZaglavlja);
                if (!idStavke.trimmed().isEmpty())
                    stavke->Locate(QStringLiteral("ID"), idStavke);
            }
        } catch (...) {
        }
    }
    // The queries of the shared data module are refreshed whether or not they have an ID. Only
    // qRadneOrganizacije gets its place back; its last known ID is kept between calls, and so
    // still serves when the query is closed at that moment.
    if (const void* dm = shellHooks().PodatkovniModul) {
        for (ado::TDataSet* ds : ado::registry::dataSetsOf(dm)) {
            if (ds->ClassName() != QLatin1String("TADOQuery"))
                continue;
            const bool ro = ds->Name() == QLatin1String("qRadneOrganizacije");
            if (ro && ds->Active())
                if (ado::TField* id = ds->FindField(QStringLiteral("ID")))
                    ZapamceniIDRadneOrganizacije = id->AsString();
            OsvjeziUpitZaTablicu(qMain, ds);
            if (ro && !ZapamceniIDRadneOrganizacije.isEmpty())
                ds->Locate(QStringLiteral("ID"), ZapamceniIDRadneOrganizacije);
        }
    }
}

} // namespace framework
