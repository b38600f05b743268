/*
 * Asks for the buyer's OIB in a small dialog that stays on top, and hands it on only after
 * ProvjeriOIB has accepted it. Input is limited in two places: the event filter drops surplus keys
 * as they come, and edtOibKupcaExit cuts whatever got past it. The caller learns the outcome from
 * the dialog's result and then reads OibValidacijeKorisnika, which is filled before the dialog
 * closes with Accepted.
 */
#include "net/FisValidacijaKupca.h"

#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/ProvjeraOIB.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace net {

namespace {

// An OIB has 11 characters; a scanner may type more.
constexpr int kDuljinaOIB = 11;

} // namespace

TfrmFisValidacijaKupca::TfrmFisValidacijaKupca(QWidget* Owner) : QDialog(Owner) {
    setObjectName("frmFisValidacijaKupca");
    setWindowTitle(QStringLiteral("Validacija kupca"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    auto* glavni = new QVBoxLayout(this);
    gbKupac = new QGroupBox(QStringLiteral("Kupac:"), this);
    auto* gl = new QVBoxLayout(gbKupac);
    labUpute = new QLabel(QStringLiteral("Očitajte podatke sa 2D ili QR koda ...."), gbKupac);
    edtOibKupca = new QLineEdit(gbKupac);
    edtOibKupca->setObjectName("edtOibKupca");
    // The number shows as masking characters while it is typed or scanned.
    edtOibKupca->setEchoMode(QLineEdit::Password);
    edtOibKupca->installEventFilter(this);
    gl->addWidget(labUpute);
    gl->addWidget(edtOibKupca);
    glavni->addWidget(gbKupac);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnIzaberi = new QPushButton(QStringLiteral("&Izaberi"), this);
    // Enter in the field presses this button, so a scanner that ends its input with Enter confirms
    // by itself.
    btnIzaberi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnIzaberi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnIzaberi, &QPushButton::clicked, this, [this] { btnIzaberiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    connect(edtOibKupca, &QLineEdit::editingFinished, this, [this] { edtOibKupcaExit(); });
}

void TfrmFisValidacijaKupca::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog shown again and cancelled must not return the number of the previous buyer.
    OibValidacijeKorisnika.clear();
    const int skala = framework::shellHooks().SkalaEkrana();
    if (skala > 0) {
        QFont f = font();
        // The scale is a percentage: 150 turns a 10 point font into 15 points. Zero or less leaves
        // the font alone.
        f.setPointSizeF(f.pointSizeF() * skala / 100.0);
        setFont(f);
        adjustSize();
    }
    if (QWidget* glavni = framework::shellHooks().GlavniProzor())
        move(glavni->geometry().center() - rect().center());
}

bool TfrmFisValidacijaKupca::eventFilter(QObject* o, QEvent* e) {
    // Once the text is longer than 10 characters every further key typed into it is dropped.
    if (o == edtOibKupca && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Only printable characters are held back, so Backspace, Enter and the arrow keys still
        // work in a full field.
        if (!k->text().isEmpty() && k->text().at(0).isPrint() &&
            edtOibKupca->text().trimmed().size() > kDuljinaOIB - 1)
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmFisValidacijaKupca::edtOibKupcaExit() {
    // Pasted text does not pass through the key filter and is cut here: of 14 characters the first
    // 11 remain.
    if (edtOibKupca->text().trimmed().size() > kDuljinaOIB - 1)
        edtOibKupca->setText(edtOibKupca->text().left(kDuljinaOIB));
}

void TfrmFisValidacijaKupca::btnIzaberiClick() {
    // Called directly, so the cut does not depend on the field having lost focus first.
    edtOibKupcaExit();
    const QString oib = edtOibKupca->text().trimmed();
    if (oib.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Oib ne može biti prazan."));
        OibValidacijeKorisnika.clear();
        // Abort lets the caller tell a missing or invalid number from a deliberate cancel.
        done(mrAbort);
        return;
    }
    if (funkcije::ProvjeriOIB(oib, true)) {
        OibValidacijeKorisnika = oib;
        done(QDialog::Accepted);
    } else {
        OibValidacijeKorisnika.clear();
        done(mrAbort);
    }
}

} // namespace net
