/*
 * Builds a modal dialog that collects a rejection type and a reason, and closes it with OK only
 * when both are given. KodOdbijanja turns the checked radio button into its code, and the accept
 * handler relies on it to tell whether a type was picked. The widgets stay public members, so the
 * caller can read them after the run.
 */
#include "einvoice/razmjena/OdbijanjeDokumenta.h"

#include "framework/Poruke.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace einvoice::razmjena {

TfrmERacunOdbijanjeDokumenta::TfrmERacunOdbijanjeDokumenta(QWidget* owner) : TModalDialog(owner) {
    setObjectName(QStringLiteral("TfrmERacunOdbijanjeDokumenta"));
    setWindowTitle(QStringLiteral("Odbijanje dokumenta"));
    auto* glavni = new QVBoxLayout(this);
    labPoruka = new QLabel(QStringLiteral("Odaberite tip i upišite razlog odbijana dokumenta"), this);
    glavni->addWidget(labPoruka);
    gbIzbor = new QGroupBox(QStringLiteral("Tip odbijanja:"), this);
    auto* izbor = new QVBoxLayout(gbIzbor);
    // The three buttons share the parent gbIzbor, so Qt lets only one be checked. None is checked
    // at first, which forces a deliberate choice.
    rbOdbijN = new QRadioButton(
        QStringLiteral("Odbijanje zbog neusklađenosti podataka koji ne utječu na obračun poreza "), gbIzbor);
    rbOdbijU = new QRadioButton(
        QStringLiteral("Odbijanje zbog neusklađenosti podataka koji utječu na obračun poreza "), gbIzbor);
    rbOdbijO = new QRadioButton(QStringLiteral("Ostalo "), gbIzbor);
    izbor->addWidget(rbOdbijN);
    izbor->addWidget(rbOdbijU);
    izbor->addWidget(rbOdbijO);
    glavni->addWidget(gbIzbor);
    glavni->addWidget(new QLabel(QStringLiteral("Razlog odbijanja:"), this));
    edtRazlogOdbijanja = new QLineEdit(this);
    glavni->addWidget(edtRazlogOdbijanja);
    auto* gumbi = new QHBoxLayout;
    lbVerzija = new QLabel(this);
    gumbi->addWidget(lbVerzija);
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("Prihvati"), this);
    // As the default button it also answers Enter typed in the reason line.
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
}

QString TfrmERacunOdbijanjeDokumenta::KodOdbijanja() const {
    if (rbOdbijN->isChecked())
        return QStringLiteral("N");
    if (rbOdbijU->isChecked())
        return QStringLiteral("U");
    if (rbOdbijO->isChecked())
        return QStringLiteral("O");
    // Reached until a type is picked; btnPotvrdiClick takes the empty code as "no type".
    return {};
}

void TfrmERacunOdbijanjeDokumenta::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    FormShow();
}

void TfrmERacunOdbijanjeDokumenta::FormShow() {
    // Runs at each show, after the base class has handled the event, so typing can start at once.
    edtRazlogOdbijanja->setFocus();
}

void TfrmERacunOdbijanjeDokumenta::btnPotvrdiClick() {
    // The reason is trimmed first, so "   " counts as missing.
    if (KodOdbijanja().isEmpty() || edtRazlogOdbijanja->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Molimo odaberite tip i razlog odbijanja dokumenta!"));
        // Without done() the dialog stays open and keeps what was entered.
        return;
    }
    done(framework::mrOk);
}

void TfrmERacunOdbijanjeDokumenta::btnOdustaniClick() {
    done(framework::mrCancel);
}

} // namespace einvoice::razmjena
