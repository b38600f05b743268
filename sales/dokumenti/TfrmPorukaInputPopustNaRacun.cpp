/*
 * Builds the discount dialog in code and turns its widgets into two values, Postotak and Vrsta,
 * which are computed from the current widget state on every call. The confirm button passes
 * through btnPotvrdiClick, which asks for both values and either keeps the dialog open with a
 * warning or accepts it. The choice of kind also controls the percentage box, so the two inputs
 * cannot contradict each other when the discounts are being cancelled.
 */
#include "sales/dokumenti/TfrmPorukaInputPopustNaRacun.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "shell/CommonSql.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::dokumenti {

TfrmPorukaInputPopustNaRacun::TfrmPorukaInputPopustNaRacun(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("UNOS POPUSTA NA RAČUN"));
    auto* l = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    labPoruka = new QLabel(QStringLiteral("Postotak popusta na račun:"), this);
    edtPoruka = new QLineEdit(QStringLiteral("0"), this);
    red->addWidget(labPoruka);
    red->addWidget(edtPoruka);
    red->addWidget(new QLabel(QStringLiteral("%"), this));
    l->addLayout(red);
    auto* grupa = new QGroupBox(QStringLiteral("Vrsta popusta:"), this);
    auto* g = new QVBoxLayout(grupa);
    rbVrstaNaCijeliRacun = new QRadioButton(QStringLiteral("Popust na sve stavke"), grupa);
    rbVrstaNaStavkeBezPopusta =
        new QRadioButton(QStringLiteral("Popust na stavke bez upisanog popusta"), grupa);
    rbVrstaPonistiPopust = new QRadioButton(QStringLiteral("Poništi popust u svim stavkama"), grupa);
    for (QRadioButton* b : {rbVrstaNaCijeliRacun, rbVrstaNaStavkeBezPopusta, rbVrstaPonistiPopust})
        g->addWidget(b);
    // Starts with one kind checked, the same one Vrsta falls back to, so the group never opens
    // without a choice.
    rbVrstaNaCijeliRacun->setChecked(true);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    auto* pomoc = new QPushButton(QStringLiteral("?"), this);
    pomoc->setToolTip(QStringLiteral("Pregled postavki za fiskalizaciju"));
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    for (QPushButton* b : {pomoc, btnPotvrdi, btnOdustani})
        gumbi->addWidget(b);
    l->addLayout(gumbi);
    framework::On(pomoc, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            QStringLiteral("Popust će se izračunati samo na robu i usluge\r\nza koje je odobren "
                           "unos popusta kod prodaje."));
    });
    // Both kinds need a percentage, so they reopen the box that the cancelling kind below locks.
    // The signal is clicked, which setChecked in code does not emit.
    for (QRadioButton* b : {rbVrstaNaCijeliRacun, rbVrstaNaStavkeBezPopusta})
        framework::On(b, &QRadioButton::clicked, this, [this] {
            edtPoruka->setEnabled(true);
            edtPoruka->setFocus();
        });
    // Cancelling takes no percentage: the box is reset to 0 and locked, and btnPotvrdiClick lets
    // that 0 through for this kind.
    framework::On(rbVrstaPonistiPopust, &QRadioButton::clicked, this, [this] {
        edtPoruka->setText(QStringLiteral("0"));
        edtPoruka->setEnabled(false);
    });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    edtPoruka->setFocus();
}

long double TfrmPorukaInputPopustNaRacun::Postotak() const {
    bool ok = false;
    const double p = shell::BrojZaSQL(shell::UkloniTocke(edtPoruka->text())).toDouble(&ok);
    return ok ? p : 0;
}

VrstaPopustaNaRacun TfrmPorukaInputPopustNaRacun::Vrsta() const {
    if (rbVrstaNaStavkeBezPopusta->isChecked())
        return VrstaPopustaNaRacun::StavkeBezPopusta;
    if (rbVrstaPonistiPopust->isChecked())
        return VrstaPopustaNaRacun::PonistiPopust;
    return VrstaPopustaNaRacun::SveStavke;
}

// Refuses only the pair of a zero percentage and a kind that needs one. After the warning the
// dialog stays open with the focus back in the box.
void TfrmPorukaInputPopustNaRacun::btnPotvrdiClick() {
    if (Postotak() == 0 && Vrsta() != VrstaPopustaNaRacun::PonistiPopust) {
        framework::WarningBox(QStringLiteral("Morate upisati postotak popusta."));
        edtPoruka->setFocus();
        return;
    }
    accept();
}

} // namespace sales::dokumenti
