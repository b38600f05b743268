/*
 * Rounds amounts on incoming and outgoing goods documents to two decimals, after showing the user
 * how many lines are affected. The form itself only gathers the criterion: PrebrojiKorekciju
 * counts the lines, the user confirms, and IspraviIznose then does the work with the same
 * organisation and dates. A successful run is logged and announced with one shared text.
 */
#include "goods/alati/TfrmKorekcijaIznosaURobnomKnjigovodstvu.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/alati/PopravciDokumenata.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace goods::alati {

// The dates are set here and not when the form is shown. They cover the current calendar year, so
// the date check passes even if the user keeps all documents and does not touch them.
TfrmKorekcijaIznosaURobnomKnjigovodstvu::TfrmKorekcijaIznosaURobnomKnjigovodstvu(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmKorekcijaIznosaURobnomKnjigovodstvu"),
               QStringLiteral("Korekcija iznosa u robnom knjigovodstvu")) {
    QGroupBox* g = grupa(QStringLiteral("Kriterij:"));
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    rbSviDokumenti = new QRadioButton(QStringLiteral("Svi dokumenti"), g);
    rbSviDokumenti->setChecked(true);
    l->addRow(rbSviDokumenti);
    rbZaDatum = new QRadioButton(QStringLiteral("Za datum dokumenta:"), g);
    l->addRow(rbZaDatum);
    dtpOdDatuma = datum(g, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(g, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    const int godina = QDate::currentDate().year();
    dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(QDate(godina, 12, 31), QTime(0, 0)));
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Pokreni"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// Returns true only after a completed correction. An invalid date, a period that is refused, a
// declined question, an interruption and an error all give false.
bool TfrmKorekcijaIznosaURobnomKnjigovodstvu::btnPrikaziClick() {
    // Both dates must be dates whichever criterion is chosen.
    for (framework::TKWDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        if (!d->Date().toDate().isValid()) {
            framework::WarningBox(QStringLiteral("Neispravan datum."));
            d->setFocus();
            return false;
        }
    // ... and lie in one home-currency period, whichever criterion is chosen.
    if (!funkcije::RazdobljeUKunama(veza(), QDateTime(dtpOdDatuma->Date().toDate(), QTime(0, 0)),
                                    QDateTime(dtpDoDatuma->Date().toDate(), QTime(0, 0))))
        return false;
    // A null start date stands for all documents. The end date is passed in both cases, so the
    // start date is what tells the two criteria apart.
    const QDate od = rbZaDatum->isChecked() ? dtpOdDatuma->Date().toDate() : QDate();
    const QDate doDatuma = dtpDoDatuma->Date().toDate();
    try {
        // Counting comes first and inside the try block, so a failure while counting is reported
        // in the same way as one during the correction.
        const KorekcijaIznosa n = PrebrojiKorekciju(veza(), radnaOrganizacija(), od, doDatuma);
        // The default is to change nothing: unless the user answers yes, the method leaves before
        // IspraviIznose is called. The first number is the count for incoming lines, the second
        // for outgoing ones.
        if (!framework::AskedYes(
                QStringLiteral("Korekcija iznosa na dvije decimale:\r\n\r\n- ulazni dokumenti "
                               "(ProdajniIznosSPDVom): %1 stavki\r\n- izlazni dokumenti "
                               "(IzlazniIznos): %2 stavki\r\n\r\nŽelite obaviti korekciju?")
                    .arg(n.Ulazni)
                    .arg(n.Izlazni)))
            return false;
        // Created only after the confirmation, so the progress display does not compete with the
        // question, and removed at the end of the block before any message below.
        NapredakAlata napredak(QStringLiteral("Obrada podataka"), QStringLiteral("Obrada podataka"));
        // Takes exactly the arguments used for counting; changing them in one call alone would
        // make the confirmed numbers describe a different set of lines.
        IspraviIznose(veza(), radnaOrganizacija(), od, doDatuma);
    } catch (const Prekinuto&) {
        // An interruption ends quietly. Its handler stands before the general one so that it does
        // not show up as an error.
        return false;
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("- Korekcija iznosa nije uspjela; ništa nije promijenjeno!\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
    // One text serves both the log and the message box, so what is recorded is what the user was
    // told.
    const QString poruka =
        QStringLiteral("- Korekcija iznosa za ulazne dokumente je obavljena.\r\n\r\n- Korekcija "
                       "iznosa za izlazne dokumente je obavljena.");
    framework::UpisiAktivnost(QStringLiteral("Robno"), QStringLiteral("Korekcija iznosa"),
                              QStringLiteral("Ažuriranje"), poruka);
    framework::ShowMessage(poruka);
    return true;
}

} // namespace goods::alati
