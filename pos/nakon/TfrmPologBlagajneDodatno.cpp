/*
 * Three amount boxes edit one PologDodatno object, which holds the float and its euro and kuna
 * parts. The object is created on the first show from the float and date set by then; before that,
 * edits and the confirmation do nothing. Edits go in through its setters, and prikazi() writes its
 * amounts back to the boxes while azuriraj_ mutes the handlers. The confirmation asks the object
 * for its warnings and closes with OK only when each is empty or answered Yes.
 */
#include "pos/nakon/TfrmPologBlagajneDodatno.h"

#include "framework/DialogSeam.h"
#include "framework/Guard.h"
#include "funkcije/ValutaZaDatum.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pos::nakon {

namespace {

QDoubleSpinBox* iznos(QWidget* parent, const char* ime) {
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(ime));
    e->setRange(-999999999.99, 999999999.99);
    e->setDecimals(2);
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setLocale(QLocale(QLocale::Croatian, QLocale::Croatia));
    return e;
}

// Returns the button chosen; the caller takes anything but Yes as a refusal.
int upozori(const QString& tekst) {
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Warning;
    r.text = tekst;
    r.buttons = QMessageBox::Yes | QMessageBox::Cancel;
    return framework::dialogSeam().message(r);
}

} // namespace

TfrmPologBlagajneDodatno::TfrmPologBlagajneDodatno(QWidget* owner, ado::TADOConnection& conn)
    : dijalozi::TPOSDijalog(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmPologBlagajneDodatno"));
    auto* l = new QVBoxLayout(this);
    auto* naslov = new QLabel(QStringLiteral("UPIS POLOGA BLAGAJNE"), this);
    QFont f = naslov->font();
    f.setBold(true);
    naslov->setFont(f);
    l->addWidget(naslov);
    lblTecaj = new QLabel(QStringLiteral("FIKSNI TEČAJ KONVERZIJE 1 € = 7.53450 kn"), this);
    lblTecaj->setStyleSheet(QStringLiteral("color: blue"));
    l->addWidget(lblTecaj);
    // Must stay the third item of the dialog's layout, after the title and the rate: showEvent()
    // finds the form with itemAt(2) to reach the row labels.
    auto* forma = new QFormLayout;
    edtPolog = iznos(this, "edtPolog");
    edtPologEUR = iznos(this, "edtPologEUR");
    edtPologHRK = iznos(this, "edtPologHRK");
    edtPolog->setSuffix(QStringLiteral(" €"));
    edtPologEUR->setSuffix(QStringLiteral(" €"));
    edtPologHRK->setSuffix(QStringLiteral(" kn"));
    forma->addRow(QStringLiteral("Ukupno:"), edtPolog);
    forma->addRow(QStringLiteral("- eura:"), edtPologEUR);
    forma->addRow(QStringLiteral("- kuna:"), edtPologHRK);
    l->addLayout(forma);
    l->addLayout(GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani));
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(edtPolog, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (polog_ && azuriraj_)
            polog_->PostaviPolog(v);
    });
    // A part passes through the object first, then all three boxes are redrawn from it, so they
    // show what the object made of the entry.
    connect(edtPologEUR, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!polog_ || !azuriraj_)
            return;
        polog_->PostaviEUR(v);
        prikazi();
    });
    connect(edtPologHRK, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!polog_ || !azuriraj_)
            return;
        polog_->PostaviHRK(v);
        prikazi();
    });
}

// setValue() emits valueChanged, so without the cleared flag a redraw would feed the amounts back
// as edits. The former value is restored, not simply set to true, because the first call comes
// while editing is still off.
void TfrmPologBlagajneDodatno::prikazi() {
    const bool bio = azuriraj_;
    azuriraj_ = false;
    edtPolog->setValue(polog_->Polog());
    edtPologEUR->setValue(polog_->PologEUR());
    edtPologHRK->setValue(polog_->PologHRK());
    azuriraj_ = bio;
}

void TfrmPologBlagajneDodatno::showEvent(QShowEvent* e) {
    dijalozi::TPOSDijalog::showEvent(e);
    // Only the first show builds the object; a later one keeps the amounts entered and ignores a
    // new FPolog or FDatum.
    if (polog_)
        return;
    TecajKonverzije = funkcije::TecajValuteIskaza(conn_, false, kPrviDanEura.startOfDay());
    polog_ = std::make_unique<PologDodatno>(FPolog, FDatum, TecajKonverzije);
    prikazi();
    azuriraj_ = true;
    const bool podjela = polog_->PrikaziPodjelu();
    lblTecaj->setVisible(podjela);
    for (QWidget* w : {static_cast<QWidget*>(edtPologEUR), static_cast<QWidget*>(edtPologHRK)}) {
        w->setVisible(podjela);
        // Hiding a field leaves its label in the row, so the label is hidden separately.
        if (auto* f = qobject_cast<QFormLayout*>(layout()->itemAt(2)->layout()))
            if (QWidget* natpis = f->labelForField(w))
                natpis->setVisible(podjela);
    }
    (podjela ? edtPologHRK : edtPolog)->setFocus();
}

void TfrmPologBlagajneDodatno::keyPressEvent(QKeyEvent* e) {
    // Enter moves on as Tab does (back with Shift); it never confirms.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    dijalozi::TPOSDijalog::keyPressEvent(e);
}

// Before the first show this is the caller's FPolog. Afterwards it is the edited amount, even when
// the dialog was cancelled, so the result of the dialog must be checked before it is read.
double TfrmPologBlagajneDodatno::Polog() const {
    return polog_ ? polog_->Polog() : FPolog;
}
double TfrmPologBlagajneDodatno::PologEUR() const {
    return polog_ ? polog_->PologEUR() : 0;
}
double TfrmPologBlagajneDodatno::PologHRK() const {
    return polog_ ? polog_->PologHRK() : 0;
}

void TfrmPologBlagajneDodatno::btnPotvrdiClick() {
    if (!polog_)
        return;
    const QString podjela = polog_->UpozorenjePodjele();
    if (!podjela.isEmpty() && upozori(podjela) != QMessageBox::Yes)
        return;
    // A refusal of the second warning keeps the dialog open even after a Yes to the first.
    const QString minus = polog_->UpozorenjeMinusa();
    if (!minus.isEmpty() && upozori(minus) != QMessageBox::Yes)
        return;
    done(framework::mrOk);
}

} // namespace pos::nakon
