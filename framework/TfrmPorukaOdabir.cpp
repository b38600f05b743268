/*
 * Modal question with two check boxes that start hidden, so the caller shows and labels those it
 * needs. The answer is mrYes or mrNo together with the state of the boxes.
 */
#include "framework/TfrmPorukaOdabir.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace framework {

TfrmPorukaOdabir::TfrmPorukaOdabir(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    auto* main = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setStyleSheet(QStringLiteral("background: white"));
    auto* col = new QVBoxLayout(panel);
    labPoruka = new QLabel(panel);
    labPoruka->setAlignment(Qt::AlignCenter);
    labPoruka->setWordWrap(true);
    col->addWidget(labPoruka);
    chBox1 = new QCheckBox(panel);
    chBox2 = new QCheckBox(panel);
    chBox1->hide();
    chBox2->hide();
    col->addWidget(chBox1);
    col->addWidget(chBox2);
    main->addWidget(panel, 1);
    DodajGumbe(main, btnPrihvati, btnOdustani, mrYes, mrNo, false);
    // clicked() is emitted for user clicks but not for setChecked(), so the two handlers cannot
    // set each other off. Unticking chBox1 ticks chBox2. The pair is only linked on a click, so
    // the starting state is up to the caller.
    connect(chBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (chOmoguciSamoJedanIzbor)
            chBox2->setChecked(!on);
    });
    connect(chBox2, &QCheckBox::clicked, this, [this](bool on) {
        if (chOmoguciSamoJedanIzbor)
            chBox1->setChecked(!on);
    });
}

void TfrmPorukaOdabir::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    (fokusNaPotvrdi ? btnPrihvati : btnOdustani)->setFocus();
}

} // namespace framework
