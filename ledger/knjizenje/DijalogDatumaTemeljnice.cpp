/*
 * Modal prompt for a single date that passes the entry to a caller-supplied callback and closes
 * with mrOk only if that callback returns true. Button click and shortcut keys both end in
 * btnPotvrdiClick, so they share the same validation.
 */
#include "ledger/knjizenje/DijalogDatumaTemeljnice.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::knjizenje {

// naredba must hold a callable, because confirming invokes it without testing for empty.
DijalogDatumaTemeljnice::DijalogDatumaTemeljnice(QWidget* owner, const QString& naslov,
                                                 std::function<bool(const QDate&)> naredba)
    : TModalDialog(owner), naredba_(std::move(naredba)) {
    setWindowTitle(naslov);
    auto* l = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Datum:"), this));
    dtpDatum = new framework::TKWDateEdit(this);
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum->SetDate(QDate::currentDate());
    red->addWidget(dtpDatum);
    l->addLayout(red);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

void DijalogDatumaTemeljnice::btnPotvrdiClick() {
    // The separate null test keeps a null date from reaching naredba_; returning here leaves the
    // dialog open for correction.
    if (!dtpDatum->DateValid() || dtpDatum->Date().isNull()) {
        framework::ShowMessage(QStringLiteral("Niste ispravno upisali datum."));
        return;
    }
    // On false the dialog stays open with the date intact, so another can be tried.
    if (naredba_(dtpDatum->Date().toDate()))
        done(framework::mrOk);
}

void DijalogDatumaTemeljnice::keyPressEvent(QKeyEvent* e) {
    // These keys stop here; others, such as Escape, go to the base class.
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        framework::Guard([this] { btnPotvrdiClick(); });
        return;
    }
    TModalDialog::keyPressEvent(e);
}

} // namespace ledger::knjizenje
