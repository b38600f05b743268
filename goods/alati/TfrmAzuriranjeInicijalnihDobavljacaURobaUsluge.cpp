/*
 * Runs AzurirajInicijalneDobavljace for the current entity, limited on request to one unit and to
 * a span of document dates, and reports for how many articles it was done. The constructor sets
 * the current year as the span, and FormShow then preselects the entity's default purchasing unit.
 * btnPrikaziClick checks the inputs, turns the unused limits into empty arguments, runs the update
 * and logs the result.
 */
#include "goods/alati/TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/alati/AlatiArtikala.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <exception>

namespace goods::alati {

TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge::TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmAzuriranjeInicijalnihDobavljacaURobaUsluge"),
               QStringLiteral("Ažuriranje inicijalnih dobavljača u artiklima")) {
    QGroupBox* gK = grupa(QStringLiteral("Kriterij:"));
    auto* l = qobject_cast<QFormLayout*>(gK->layout());
    // Both criterion buttons have gK as parent, which makes them exclude each other; the unit
    // buttons below sit in another group and are not affected.
    rbSvaZaglavlja = new QRadioButton(QStringLiteral("Sva zaglavlja"), gK);
    rbSvaZaglavlja->setChecked(true);
    l->addRow(rbSvaZaglavlja);
    rbZaDatum = new QRadioButton(QStringLiteral("Za datum dokumenta:"), gK);
    l->addRow(rbZaDatum);
    dtpOdDatuma = datum(gK, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(gK, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    const int godina = QDate::currentDate().year();
    dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(QDate(godina, 12, 31), QTime(0, 0)));
    QGroupBox* gJ = grupa(QStringLiteral("Poslovna jedinica:"));
    lePoslovnaJedinica = izborJedinice(gJ, &rbPoslovnaJedinicaSve, &rbPoslovnaJedinicaJedna);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Pokreni"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// The base class goes first, then the default unit is looked up. A NULL default leaves the list as
// it stands.
void TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge::FormShow() {
    TfrmAlat::FormShow();
    const QVariant pj =
        framework::Skalar(veza(),
                          QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{"ro", QUuid(radnaOrganizacija()).toString(QUuid::WithoutBraces)}});
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
}

bool TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge::btnPrikaziClick() {
    // An empty date would give no bound: the dates are required whichever criterion is chosen.
    for (framework::TKWDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        if (!d->Date().toDate().isValid()) {
            // The first empty date gets the focus and the run stops without a message.
            d->setFocus();
            return false;
        }
    // Stops when one unit is asked for but none is chosen; going on would pass no usable unit ID.
    if (rbPoslovnaJedinicaJedna->isChecked() && lePoslovnaJedinica->currentIndex() <= 0)
        return false;
    int n = 0;
    try {
        NapredakAlata napredak(QStringLiteral("Obrada podataka"), QStringLiteral("Obrada podataka"));
        // An empty unit string means all units, and an invalid QDate as the start means all
        // headers. The end date is passed under either criterion.
        n = AzurirajInicijalneDobavljace(
            veza(), radnaOrganizacija(),
            rbPoslovnaJedinicaJedna->isChecked() ? odabrano(lePoslovnaJedinica) : QString(),
            rbZaDatum->isChecked() ? dtpOdDatuma->Date().toDate() : QDate(), dtpDoDatuma->Date().toDate());
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    const QString poruka =
        QStringLiteral("Ažuriranje inicijalnih dobavljača je obavljeno za %1 artikala.").arg(n);
    // Reached only when the update did not throw, also with n equal to 0; the log entry and the
    // message then carry the same text.
    framework::UpisiAktivnost(QStringLiteral("Robno"),
                              QStringLiteral("Ažuriranje inicijalnih dobavljača u artiklima"),
                              QStringLiteral("Ažuriranje"), poruka);
    framework::ShowMessage(poruka);
    return true;
}

} // namespace goods::alati
