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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnPrihvati = new QPushButton(QStringLiteral("Prihvati"), this);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    btnPrihvati->setDefault(true);
    buttons->addWidget(btnPrihvati);
    buttons->addWidget(btnOdustani);
    main->addLayout(buttons);
    connect(btnPrihvati, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmPorukaDaNe::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    slike.show(nazivSlike);
    (fokusNaPotvrdi ? btnPrihvati : btnOdustani)->setFocus();
}

} // namespace framework
