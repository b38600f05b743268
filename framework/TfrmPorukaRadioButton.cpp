/*
 * Modal choice between two radio buttons whose texts the caller sets; after mrOk it reads which
 * one is checked.
 */
#include "framework/TfrmPorukaRadioButton.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace framework {

TfrmPorukaRadioButton::TfrmPorukaRadioButton(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    auto* main = new QVBoxLayout(this);
    labPoruka = new QLabel(this);
    labPoruka->setWordWrap(true);
    main->addWidget(labPoruka);
    gbIzbor = new QGroupBox(QStringLiteral("Izaberite:"), this);
    auto* g = new QVBoxLayout(gbIzbor);
    rbIzbor1 = new QRadioButton(gbIzbor);
    rbIzbor2 = new QRadioButton(gbIzbor);
    // Radio buttons with the same parent exclude each other, so with one checked from the start
    // there is a choice to read even if the user touches neither.
    rbIzbor1->setChecked(true);
    g->addWidget(rbIzbor1);
    g->addWidget(rbIzbor2);
    main->addWidget(gbIzbor);
    DodajGumbe(main, btnPrihvati, btnOdustani, mrOk, mrCancel);
}

void TfrmPorukaRadioButton::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    btnOdustani->setFocus();
}

} // namespace framework
