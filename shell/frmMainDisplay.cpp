// The main window's display settings: icon size of the ribbon, scale of the window in front,
// the on-screen keyboards and touch-screen mode.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "shell/TouchKeyboard.h"
#include "shell/frmMain.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <cmath>
#include <memory>

namespace shell {

namespace {

// Added to or taken from both the ribbon panel and its tool bars on an icon size change, so the
// two stay in step.
constexpr int kVisinaPomaka = 18;

// Scales a window and every control in it by mult / div.
void skaliraj(QWidget* w, int mult, int div) {
    // Multiplies before dividing, in whole numbers, so the fraction is dropped: 105 at 110 / 100
    // becomes 115.
    auto scale = [mult, div](int v) { return v * mult / div; };
    // A font set in pixels reports a point size of -1, so it is scaled through its pixel size
    // instead.
    QFont f = w->font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * mult / div);
    else if (f.pixelSize() > 0)
        f.setPixelSize(scale(f.pixelSize()));
    w->setFont(f);
    w->resize(scale(w->width()), scale(w->height()));
    // Only the direct children are moved and resized here. Dialogs and other separate windows
    // owned by the form are skipped, since their position is not relative to it.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) {
            child->move(scale(child->x()), scale(child->y()));
            child->resize(scale(child->width()), scale(child->height()));
        }
}

// Searches each page at any depth, including pages whose tab is hidden, so bars not on screen
// change size too.
QList<QToolBar*> alatneTrake(QTabWidget* pcRibbon) {
    QList<QToolBar*> trake;
    for (int i = 0; i < pcRibbon->count(); ++i)
        trake += pcRibbon->widget(i)->findChildren<QToolBar*>();
    return trake;
}

} // namespace

// "p" raises the bar by one step and "s" lowers it; any other value leaves it untouched. A bar
// designed at 50 goes to 68 and returns to exactly 50.
bool TfrmMain::podesiAlatnuTraku(QWidget* traka, const QString& nacin) {
    // From the bar's designed height (kept with the bar), not from the height a layout or
    // the tool bar's own icon layout happens to give it now.
    int visina = traka->property("visinaTrake").toInt();
    // A missing property reads as 0, so the first call starts from the bar's current height and
    // stores the result for later calls.
    if (visina <= 0)
        visina = traka->height();
    if (nacin == "p")
        visina += kVisinaPomaka;
    else if (nacin == "s")
        visina -= kVisinaPomaka;
    else
        return true;
    traka->setProperty("visinaTrake", visina);
    traka->setFixedHeight(visina);
    return true;
}

// The change is relative to the present height, so a second call in a row would add the step
// again. Callers check MaleIkone first and update it afterwards.
void TfrmMain::PovecajIkone() {
    const QList<QToolBar*> trake = alatneTrake(pcRibbon);
    for (QToolBar* t : trake)
        t->setIconSize(QSize(32, 32));
    // setFixedHeight sets the minimum and maximum alike, so minimumHeight() gives back the height
    // fixed last time.
    pnlRibbon->setFixedHeight(pnlRibbon->minimumHeight() + kVisinaPomaka);
    for (QToolBar* t : trake)
        podesiAlatnuTraku(t, "p");
}

void TfrmMain::SmanjiIkone() {
    const QList<QToolBar*> trake = alatneTrake(pcRibbon);
    for (QToolBar* t : trake)
        t->setIconSize(QSize(16, 16));
    pnlRibbon->setFixedHeight(pnlRibbon->minimumHeight() - kVisinaPomaka);
    for (QToolBar* t : trake)
        podesiAlatnuTraku(t, "s");
}

// Does nothing when the ribbon already has the requested size, which lets the start-up sequence
// call it again after a second login.
void TfrmMain::PostaviVelicinuIkona(bool male) {
    if (male && !MaleIkone) {
        SmanjiIkone();
        MaleIkone = true;
    } else if (!male && MaleIkone) {
        PovecajIkone();
        MaleIkone = false;
    }
}

void TfrmMain::btnVelicinaIkonaClick() {
    if (MaleIkone) {
        PovecajIkone();
        MaleIkone = false;
    } else {
        SmanjiIkone();
        MaleIkone = true;
    }
}

void TfrmMain::btnSlovaPovecajClick() {
    if (tsMain->count() == 0)
        return;
    if (QWidget* w = formaKartice(tsMain->currentIndex())) {
        skaliraj(w, 110, 100);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            // Leaving the maximised state and entering it again makes the MDI area fit the resized
            // form to its space.
            sub->showMinimized();
            sub->showMaximized();
        }
    }
}

void TfrmMain::btnSlovaSmanjiClick() {
    if (tsMain->count() == 0)
        return;
    if (QWidget* w = formaKartice(tsMain->currentIndex())) {
        // Works on the present size, not the original one: a 12 point font enlarged to 13.2 comes
        // back as 11.88.
        skaliraj(w, 90, 100);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->showMinimized();
            sub->showMaximized();
        }
    }
}

void TfrmMain::btnVirtualnaTipkovnicaClick() {
    if (!TipkovnicaPrikazana) {
        PrikazVirtualneTipkovnice();
    } else {
        keybQWERTZ->hide();
        TipkovnicaPrikazana = false;
    }
}

void TfrmMain::btnKalkulatorPovrataNovcaClick() {
    try {
        // The pointer owns the form although the main window is passed along, so it is destroyed
        // on leaving the block, also after an exception. A form that is not a dialog is dropped
        // without being shown.
        std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
            QStringLiteral("TfrmKalkulatorPovrataNovca"), this, {}));
        if (auto* dlg = qobject_cast<QDialog*>(w.get()))
            framework::ShowModal(*dlg);
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Greška pri izlasku iz frmKalkulatorPovrataNovca.\r\n") +
                            QString::fromUtf8(e.what()));
    }
}

void TfrmMain::PrikazVirtualneTipkovnice() {
    // Signals are blocked so that this hide, done only to place the keyboard anew, is not reported
    // to whoever listens to it.
    keybQWERTZ->blockSignals(true);
    keybQWERTZ->hide();
    keybQWERTZ->blockSignals(false);
    const int x = geometry().left() + 20;
    // Half way down the window: top 100 and height 800 give 500.
    const int y = int(std::lround(geometry().top() + height() / 2.0));
    if (x > 0 && y > 0) {
        keybQWERTZ->move(x, y);
        keybQWERTZ->show();
    }
    // The login loop resets this zoom to 1.0 and reads it from the settings file only after an
    // automatic login has failed.
    keybQWERTZ->setZoom(loginKeyboardZoom);
    TipkovnicaPrikazana = true;
}

// Only clears the flag, so the next click of the keyboard button shows the keyboard instead of
// hiding it.
void TfrmMain::keybQWERTZClose() {
    TipkovnicaPrikazana = false;
}

void TfrmMain::PrikaziTipkovnicuQWERTZ(QPoint polozaj, double zoom) {
    keybQWERTZ->move(polozaj);
    keybQWERTZ->show();
    keybQWERTZ->raise();
    keybQWERTZ->setZoom(zoom);
}

void TfrmMain::SakrijTipkovnicuQWERTZ() {
    keybQWERTZ->hide();
}

QSize TfrmMain::VelicinaNumerickeTipkovnice() const {
    return keybNumPad->size();
}

void TfrmMain::SakrijNumerickuTipkovnicu() {
    keybNumPad->hide();
}

void TfrmMain::PostaviTipkovnicuNaEkranu(QWidget* dijalog, const QString& mjesto) {
    if (!radnoMjesto_.PrikaziTouchKeyBoard)
        return;
    if (mjesto == QLatin1String("POSDijalog") && dijalog) {
        const QRect okvir = dijalog->frameGeometry();
        // QRect::right() is the last column inside the frame, hence the + 1: a dialog at 100 and
        // 400 wide ends at 499 and the keyboard starts at 500.
        keybNumPad->move(okvir.right() + 1, okvir.top());
    } else {
        // Also taken for "POSDijalog" when no dialog is given.
        keybNumPad->move(NumPadX, NumPadY);
    }
    keybNumPad->show();
    keybNumPad->raise();
}

// Takes the action's check mark as the source and copies it to both flags, so setChecked must come
// before this call, as in FormShow.
void TfrmMain::PodesiTouchScreen() {
    if (actTouchScreen->isChecked()) {
        radnoMjesto_.TouchScreen = true;
        radnoMjesto_.PrikaziTouchKeyBoard = true;
        actTouchScreen->setToolTip(QString::fromUtf8("Touchscreen uključen"));
        // The numeric keyboard goes beside an open POS sale screen; those screens are
        // registered with the window caption "POS Izdavanje računa".
        for (QMdiSubWindow* sub : mdiArea->subWindowList())
            if (sub->widget() &&
                sub->widget()->windowTitle().startsWith(QString::fromUtf8("POS Izdavanje računa"))) {
                keybNumPad->show();
                // One open sale screen is enough, as there is a single numeric keyboard.
                break;
            }
    } else {
        radnoMjesto_.TouchScreen = false;
        radnoMjesto_.PrikaziTouchKeyBoard = false;
        actTouchScreen->setToolTip(QString::fromUtf8("Touchscreen isključen"));
        keybNumPad->hide();
    }
}

} // namespace shell
