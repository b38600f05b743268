/*
 * Shows a unit's advance runs in a modal window and hands back the key of the one picked. The
 * caller reads AkontacijaID once the window has closed and does not look at the dialog's result,
 * so an empty key is what tells it that nothing was chosen.
 */
#include "payroll/obracun/TfrmPlaceObracunAkontacije.h"

#include "payroll/obracun/Mreze.h"

#include "payroll/obracun/DokumentObracunaPlace.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obracun {

TfrmPlaceObracunAkontacije::TfrmPlaceObracunAkontacije(QWidget* owner, const QString& radnaOrganizacijaID)
    : QDialog(owner), OwnerForm(owner) {
    setObjectName(QStringLiteral("TfrmPlaceObracunAkontacije"));
    setWindowTitle(QStringLiteral("Plaće - Obračun - Akontacije"));
    auto* l = new QVBoxLayout(this);
    grdObracuni = Mreza(this, "grdObracuni");
    l->addWidget(grdObracuni);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnPrikazi");
    btnZatvori = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnZatvori");
    l->addLayout(gumbi);
    // The first column has no caption because it carries the run's key.
    Napuni(grdObracuni, DokumentObracunaPlace(Veza(), radnaOrganizacijaID).UpitAkontacija(),
           {QString(), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Broj"),
            QStringLiteral("Br. u god."), QStringLiteral("Obračun"), QStringLiteral("Isplata")},
           {});
    resize(560, 320);
    connect(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
}

void TfrmPlaceObracunAkontacije::showEvent(QShowEvent* e) {
    // Cleared at each showing, so giving up cannot return a key from an earlier showing.
    AkontacijaID.clear();
    QDialog::showEvent(e);
}

void TfrmPlaceObracunAkontacije::btnPrikaziClick() {
    // Stored before accept(), since closing the window hands control back to the caller.
    AkontacijaID = Kljuc(grdObracuni);
    accept();
}

void TfrmPlaceObracunAkontacije::btnZatvoriClick() {
    reject();
}

} // namespace payroll::obracun
