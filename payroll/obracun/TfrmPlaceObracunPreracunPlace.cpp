/*
 * Asks for one amount and hands it to the caller through IznosZaPreracun. Confirming parses the
 * text and closes the dialog as accepted only when it is a number; cancelling closes it as
 * rejected and leaves the field as it was, so the field means something only after an accepted
 * result.
 */
#include "payroll/obracun/TfrmPlaceObracunPreracunPlace.h"

#include "payroll/obracun/Mreze.h"

#include "framework/Poruke.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll::obracun {

TfrmPlaceObracunPreracunPlace::TfrmPlaceObracunPreracunPlace(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TfrmPlaceObracunPreracunPlace"));
    setWindowTitle(QStringLiteral("Preračun plaće"));
    auto* l = new QVBoxLayout(this);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Iznos:"), this));
    edtIznos = new QLineEdit(QStringLiteral("0,00"), this);
    edtIznos->setObjectName(QStringLiteral("edtIznos"));
    edtIznos->setAlignment(Qt::AlignRight);
    red->addWidget(edtIznos);
    l->addLayout(red);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPrikazi");
    btnZatvori = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnZatvori");
    l->addLayout(gumbi);
    connect(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
}

// "1.500,00" becomes "1500.00" and is stored as 1500. An empty field is no number either: the
// message is shown and the dialog stays open with the text kept. Zero and negative amounts pass.
void TfrmPlaceObracunPreracunPlace::btnPrikaziClick() {
    // The points of thousands go, the decimal comma is the user's separator.
    QString t =
        edtIznos->text().trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool broj = false;
    const double iznos = t.toDouble(&broj);
    if (!broj) {
        framework::ShowMessage(QStringLiteral("Niste upisali iznos."));
        return;
    }
    // Stored before accept(), which ends the dialog and lets the caller read it.
    IznosZaPreracun = iznos;
    accept();
}

void TfrmPlaceObracunPreracunPlace::btnZatvoriClick() {
    reject();
}

} // namespace payroll::obracun
