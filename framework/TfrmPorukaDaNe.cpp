/*
 * Modal message with slike beside word-wrapped text and two buttons that close it with mrOk or
 * mrCancel.
 */
#include "framework/TfrmPorukaDaNe.h"

#include <QBoxLayout>
#include <QPushButton>

namespace framework {

TfrmPorukaDaNe::TfrmPorukaDaNe(QWidget* owner) : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Poruka"));
    auto* main = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background: white"));
    auto* row = new QHBoxLayout(panel);
    slike.create(panel, row);
    labPoruka = new QLabel(panel);
    labPoruka->setWordWrap(true);
    row->addWidget(labPoruka, 1);
    main->addWidget(panel, 1);
    DodajGumbe(main, btnPrihvati, btnOdustani, mrOk, mrCancel);
}

// nazivSlike and fokusNaPotvrdi are read here, not in the constructor, so the caller sets them
// before showing. Left alone, fokusNaPotvrdi puts the focus on btnOdustani.
void TfrmPorukaDaNe::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    slike.show(nazivSlike);
    (fokusNaPotvrdi ? btnPrihvati : btnOdustani)->setFocus();
}

} // namespace framework
