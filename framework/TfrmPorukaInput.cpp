/*
 * Modal prompt for one line of text. Confirming goes through the virtual btnPrihvatiClick(), so a
 * subclass can check the text before the dialog closes. Resizing and closing also call the shell
 * hook that places the on-screen keyboard.
 */
#include "framework/TfrmPorukaInput.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace framework {

TfrmPorukaInput::TfrmPorukaInput(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* main = new QVBoxLayout(this);
    labPoruka = new QLabel(this);
    labPoruka->setWordWrap(true);
    main->addWidget(labPoruka);
    edtPoruka = new QLineEdit(this);
    main->addWidget(edtPoruka);
    // mrNone for btnPrihvati leaves closing with mrOk to btnPrihvatiClick(), connected below.
    DodajGumbe(main, btnPrihvati, btnOdustani, mrNone, mrCancel);
    On(btnPrihvati, &QPushButton::clicked, this, [this] { btnPrihvatiClick(); });
}

void TfrmPorukaInput::setPasswordChar(bool on) {
    edtPoruka->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TfrmPorukaInput::btnPrihvatiClick() {
    done(mrOk);
}

void TfrmPorukaInput::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    const int skala = shellHooks().SkalaEkrana();
    // The scale is a percentage: at 125 a window of 400 x 200 becomes 500 x 250. Zero or less
    // keeps the size.
    if (skala > 0)
        resize(size() * skala / 100);
    edtPoruka->setFocus();
}

void TfrmPorukaInput::resizeEvent(QResizeEvent* e) {
    TModalDialog::resizeEvent(e);
    shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
}

void TfrmPorukaInput::changeEvent(QEvent* e) {
    TModalDialog::changeEvent(e);
    // Takes activation back when another window gets it while the touch keyboard is in use. The
    // visibility test stops this once the dialog is hidden.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        shellHooks().PrikaziTouchKeyBoard())
        activateWindow();
}

void TfrmPorukaInput::done(int r) {
    if (shellHooks().PrikaziTouchKeyBoard())
        shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSKnjizenje"));
    TModalDialog::done(r);
}

} // namespace framework
