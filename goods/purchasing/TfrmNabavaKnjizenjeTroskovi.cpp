/*
 * Lays out a grid of data-bound edits, one row per cost kind, and computes nothing itself. Field
 * names are put together from the kind's prefix and the column's suffix, and the object names
 * derived from them are what edit() searches by.
 */
#include "goods/purchasing/TfrmNabavaKnjizenjeTroskovi.h"

#include "framework/TDBEdit.h"
#include "goods/purchasing/LanacNabavneCijene.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace purchasing {

namespace {

// The rows in the dialog's order, with their captions.
const std::pair<Trosak, const char*> kRedovi[] = {
    {Trosak::Usluge, "Na računu:"},      {Trosak::Transport, "Prijevoz:"},  {Trosak::Carina, "Carina:"},
    {Trosak::Osiguranje, "Osiguranje:"}, {Trosak::Spedicija, "Špedicija:"}, {Trosak::Trosarina, "Trošarina:"},
    {Trosak::Interni, "Interni:"},       {Trosak::Ostali, "Ostali:"},
};

} // namespace

// The amount column, its caption and the place of the button depend on sIznosima; without it no
// amount field is bound, so the data source need not have any.
TfrmNabavaKnjizenjeTroskovi::TfrmNabavaKnjizenjeTroskovi(QWidget* owner, ado::TDataSource* ds, bool sIznosima)
    : framework::TModalDialog(owner) {
    setObjectName(QStringLiteral("frmNabavaKnjizenjeTroskovi"));
    setWindowTitle(QStringLiteral("Nabava - Knjiženje - Troškovi"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cijena"), this), 0, 2);
    if (sIznosima)
        g->addWidget(new QLabel(QStringLiteral("Iznos"), this), 0, 3);
    int red = 1;
    for (const auto& [t, natpis] : kRedovi) {
        g->addWidget(new QLabel(QString::fromUtf8(natpis), this), red, 0);
        const char* const polja[3] = {"Posto", "Cijena", "Iznos"};
        for (int k = 0; k < (sIznosima ? 3 : 2); ++k) {
            auto* e = new framework::TDBEdit(this);
            // For customs the third column gives "TCarinaIznos" and the object name
            // "dbeTCarinaIznos".
            const QString polje = PrefiksTroska(t) + QLatin1String(polja[k]);
            e->setObjectName(QStringLiteral("dbe") + polje);
            e->SetDataSource(ds);
            e->SetDataField(polje);
            g->addWidget(e, red, k + 1);
        }
        ++red;
    }
    auto* zatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    zatvori->setObjectName(QStringLiteral("btnZatvori"));
    // After the eight rows red is 9, so the button stands below them in the last column used.
    g->addWidget(zatvori, red, sIznosima ? 3 : 2);
    connect(zatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Relies on the "dbe" prefix set in the constructor; change both together.
framework::TDBEdit* TfrmNabavaKnjizenjeTroskovi::edit(const QString& polje) const {
    return findChild<framework::TDBEdit*>(QStringLiteral("dbe") + polje);
}

// Both closing keys end here and are not passed to the base class; other keys keep its handling.
void TfrmNabavaKnjizenjeTroskovi::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        close();
        return;
    }
    framework::TModalDialog::keyPressEvent(e);
}

} // namespace purchasing
