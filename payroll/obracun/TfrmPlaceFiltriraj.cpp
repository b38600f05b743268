/*
 * Asks for a date range and returns it in fOdDatuma and fDoDatuma, which are set only when both
 * fields pass the check, so the caller has to look at the dialog's result before using them.
 */
#include "payroll/obracun/TfrmPlaceFiltriraj.h"

#include "framework/TKWDateEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace payroll::obracun {

TfrmPlaceFiltriraj::TfrmPlaceFiltriraj(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPlaceFiltriraj"));
    setWindowTitle(QStringLiteral("Filtriranje"));
    auto* l = new QFormLayout(this);
    dtpOdDatuma = new framework::TKWDateEdit(this);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(this);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    l->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    l->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    // The year is read once, so both ends rest on the same year even at midnight on New Year's
    // Eve; in 2025 the range runs from 01.01.2024 to 31.12.2026.
    const int godina = QDate::currentDate().year();
    dtpOdDatuma->SetDate(QDate(godina - 1, 1, 1));
    dtpDoDatuma->SetDate(QDate(godina + 1, 12, 31));
    auto* gumbi = new QHBoxLayout;
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnFiltriraj);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    connect(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPlaceFiltriraj::btnFiltrirajClick() {
    // A field that holds no valid date gets the focus and the dialog stays open.
    for (framework::TKWDateEdit* e : {dtpOdDatuma, dtpDoDatuma})
        if (!e->DateValid()) {
            // The first failing field wins: if both are wrong, the start date gets the focus.
            // home(false) moves the cursor to the beginning without selecting text.
            e->setFocus();
            e->home(false);
            return;
        }
    // Reached only after both fields have passed, so the two dates are stored together or not at
    // all.
    fOdDatuma = dtpOdDatuma->Date().toDate();
    fDoDatuma = dtpDoDatuma->Date().toDate();
    accept();
}

} // namespace payroll::obracun
