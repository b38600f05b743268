/*
 * Turns a row of twelve push buttons into commands on the data set behind a data source. Clicks
 * run through BtnClick, which calls the hooks and then the data set. In the other direction, the
 * observer passes the data set's notifications to updateButtons, which recomputes every button's
 * enabled state. The setters that affect that state call updateButtons too, so no caller has to
 * refresh by hand. While the whole navigator is off, the buttons' tooltips are swapped for one
 * shared hint.
 */
#include "framework/TDBNavigator.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TDataSource.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>

#include <algorithm>

namespace framework {

// Registered with the data source by SetDataSource and owned by the navigator, so it must be
// removed from the source before the navigator's members are destroyed.
struct TDBNavigator::Observer : ado::DataSetObserver {
    TDBNavigator* nav;
    explicit Observer(TDBNavigator* n) : nav(n) {}
    void dataSetChanged() override { nav->updateButtons(); }
    void recordMoved() override { nav->updateButtons(); }
    void stateChanged() override { nav->updateButtons(); }
};

// The position in the list is the TNavigateBtn value, so the order here, in NavigatorHints and in
// the enum must stay the same.
QStringList NavigatorCaptions() {
    return {"Prvi",     "Prethodni", "Idući",    "Zadnji",  "Dodaj",       "Obriši",
            "Izmijeni", "Potvrdi",   "Odustani", "Osvježi", "Potvrdi sve", "Prekini sve"};
}

QStringList NavigatorHints() {
    return {"Prvi zapis", "Prethodni zapis", "Slijedeći zapis", "Zadnji zapis", "Dodaj", "Obriši",
            "Promijeni",  "Spremi",          "Odustani",        "Osvježi",      "",      ""};
}

TDBNavigator::TDBNavigator(std::initializer_list<TNavigateBtn> visibleButtons, QWidget* parent)
    : QWidget(parent), observer_(std::make_unique<Observer>(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const QStringList captions = NavigatorCaptions();
    const QStringList hints = NavigatorHints();
    for (int i = 0; i < kNavigateBtnCount; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setToolTip(hints[i]);
        b->setAutoDefault(false);
        // Without focus, a click leaves the keyboard in the grid or editor the user was working
        // in.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        layout->addWidget(b);
        buttons_[static_cast<size_t>(i)] = b;
        On(b, &QPushButton::clicked, this, [this, i] { BtnClick(static_cast<TNavigateBtn>(i)); });
        // The filter lets the navigator see mouse events that a disabled button would itself
        // ignore.
        b->installEventFilter(this);
    }
    for (TNavigateBtn b : visibleButtons)
        buttons_[b]->show();
    updateButtons();
}

TDBNavigator::~TDBNavigator() {
    // Detaches the observer while it still exists; the buttons are child widgets and outlive this
    // body, so the updateButtons call inside is still valid.
    SetDataSource(nullptr);
}

bool TDBNavigator::IsVisible(TNavigateBtn b) const {
    // isHidden tells whether the button itself was hidden, so the answer is right even before the
    // parent form is on screen.
    return !buttons_[b]->isHidden();
}

void TDBNavigator::SetCaptions(const QStringList& captions) {
    for (int i = 0; i < kNavigateBtnCount && i < captions.size(); ++i)
        buttons_[static_cast<size_t>(i)]->setText(captions[i]);
}

void TDBNavigator::SetDataSource(ado::TDataSource* ds) {
    // The old source lets go of the observer before the new one gets it, so only one source at a
    // time drives the buttons.
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->addObserver(observer_.get());
    updateButtons();
}

void TDBNavigator::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        updateButtons();
        showDisabledHint();
    }
}

bool TDBNavigator::eventFilter(QObject* watched, QEvent* e) {
    // A click on a grey button of a navigator that is off says what turns it on.
    if (e->type() == QEvent::MouseButtonRelease && !isEnabled() && !disabledHint_.isEmpty() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        auto* b = qobject_cast<QPushButton*>(watched);
        if (b && std::find(buttons_.begin(), buttons_.end(), b) != buttons_.end() &&
            b->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
            ShowMessage(disabledHint_);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TDBNavigator::SetDisabledHint(const QString& hint) {
    disabledHint_ = hint;
    showDisabledHint();
}

void TDBNavigator::showDisabledHint() {
    const bool show = !isEnabled() && !disabledHint_.isEmpty();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // Own tooltips are saved only on the change from not shown to shown. If the hint changes
        // from A to B while the navigator is off, hintShown_ is already true, so A is not saved as
        // a button's own text.
        if (show && !hintShown_)
            ownHints_[i] = buttons_[i]->toolTip();
        buttons_[i]->setToolTip(show ? disabledHint_ : hintShown_ ? ownHints_[i] : buttons_[i]->toolTip());
    }
    hintShown_ = show;
}

void TDBNavigator::updateButtons() {
    ado::TDataSet* ds = dataSource_ ? dataSource_->DataSet() : nullptr;
    const bool active = ds && ds->Active();
    const bool editing = active && ado::InEditModes(ds->State());
    const bool canModify = active && ds->CanModify() && !samoPregled_;
    const bool up = active && !ds->Bof();
    const bool down = active && !ds->Eof();
    // On an active empty list Bof and Eof are both true: the four moves and delete go off, insert
    // stays on, and edit depends on izmjenaNaPraznom_.
    const bool empty = !active || (ds->Bof() && ds->Eof());
    const bool enabled[kNavigateBtnCount] = {up,
                                             up,
                                             down,
                                             down,
                                             canModify,
                                             canModify && !empty,
                                             canModify && !editing && (izmjenaNaPraznom_ || !empty),
                                             canModify && editing,
                                             canModify && editing,
                                             active,
                                             false,
                                             false};
    for (int i = 0; i < kNavigateBtnCount; ++i)
        buttons_[static_cast<size_t>(i)]->setEnabled(enabled[i]);
}

void TDBNavigator::SetIzmjenaNaPraznom(bool dopustena) {
    izmjenaNaPraznom_ = dopustena;
    updateButtons();
}

void TDBNavigator::SetSamoPregled(bool samoPregled) {
    samoPregled_ = samoPregled;
    updateButtons();
}

void TDBNavigator::BtnClick(TNavigateBtn b) {
    ado::TDataSet* ds = dataSource_ ? dataSource_->DataSet() : nullptr;
    // With no data set the hooks are not called either.
    if (!ds)
        return;
    // An exception thrown by the hook leaves before the switch, so the command does not run.
    if (BeforeAction)
        BeforeAction(b);
    switch (b) {
    case nbFirst:
        ds->First();
        break;
    case nbPrior:
        ds->Prior();
        break;
    case nbNext:
        ds->Next();
        break;
    case nbLast:
        ds->Last();
        break;
    case nbInsert:
        ds->Insert();
        break;
    case nbDelete:
        if (PotvrdaBrisanja && !PotvrdaBrisanja())
            return;
        ds->Delete();
        break;
    case nbEdit:
        ds->Edit();
        break;
    case nbPost:
        ds->Post();
        break;
    case nbCancel:
        ds->Cancel();
        break;
    case nbRefresh:
        ds->Refresh();
        break;
    // BeforeAction has already run for these two, but nothing is done to the data set.
    case nbApplyUpdates:
    case nbCancelUpdates:
        break;
    }
}

} // namespace framework
