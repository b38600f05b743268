#include "pos/dijalozi/TPOSDijalog.h"

#include "framework/ShellHooks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace pos::dijalozi {

TPOSDijalog::TPOSDijalog(QWidget* owner) : TModalDialog(owner) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool TPOSDijalog::tipkovnicaUkljucena() {
    framework::ShellHooks& h = framework::shellHooks();
    return h.PrikaziTouchKeyBoard.isSet() && h.PrikaziTouchKeyBoard();
}

void TPOSDijalog::resizeEvent(QResizeEvent* e) {
    TModalDialog::resizeEvent(e);
    if (tipkovnicaUkljucena())
        framework::shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSDijalog"));
}

void TPOSDijalog::changeEvent(QEvent* e) {
    TModalDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && tipkovnicaUkljucena())
        activateWindow();
}

void TPOSDijalog::done(int r) {
    if (tipkovnicaUkljucena())
        framework::shellHooks().PostaviTipkovnicuNaEkranu(this, QStringLiteral("POSKnjizenje"));
    TModalDialog::done(r);
}

QHBoxLayout* TPOSDijalog::GumbiPotvrdiOdustani(QPushButton*& potvrdi, QPushButton*& odustani) {
    auto* gumbi = new QHBoxLayout;
    potvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    odustani = new QPushButton(QStringLiteral("&Odustani"), this);
    for (QPushButton* b : {potvrdi, odustani}) {
        b->setMinimumHeight(48);
        gumbi->addWidget(b);
    }
    potvrdi->setDefault(true);
    odustani->setAutoDefault(false);
    connect(odustani, &QPushButton::clicked, this, &QDialog::reject);
    return gumbi;
}

} // namespace pos::dijalozi
