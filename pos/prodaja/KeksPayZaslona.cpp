/*
 * Runs the payment check with two timers that take turns: keks_ drives the regular checks, greska_
 * the pause after a failure. Klik is the single place that starts keks_, and it stops both timers
 * first, so they never run together. The shared flag zauzeto_ holds a check back while other
 * background work runs. Setting the box from code does not emit clicked, so methods that tick it
 * must call Klik themselves.
 */
#include "pos/prodaja/KeksPayZaslona.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/TimeriProdaje.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "funkcije/KeksPayProvjera.h"
#include "platform/ado/TADOConnection.h"

#include <QCheckBox>
#include <QDateTime>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace pos::prodaja {

// The timers are children of the screen, which deletes them. The screen is also the context of the
// connections, but the lambdas capture this object, so it must live as long as the screen can
// deliver their signals.
KeksPayZaslona::KeksPayZaslona(QWidget* zaslon, ado::TADOConnection& conn, QCheckBox* box, bool& zauzeto)
    : conn_(conn), box_(box), zauzeto_(zauzeto), keks_(new QTimer(zaslon)), greska_(new QTimer(zaslon)) {
    keks_->setObjectName(QString::fromLatin1(Timer(TimerProdaje::KeksPay).naziv));
    greska_->setObjectName(QString::fromLatin1(Timer(TimerProdaje::KeksErrorCheck).naziv));
    QObject::connect(keks_, &QTimer::timeout, zaslon,
                     [this] { framework::Guard([this] { KeksPayAutomatksaProvjera(); }); });
    QObject::connect(greska_, &QTimer::timeout, zaslon,
                     [this] { framework::Guard([this] { PonovoNakonGreske(); }); });
    QObject::connect(box_, &QCheckBox::clicked, zaslon, [this] { framework::Guard([this] { Klik(); }); });
}

// Stores the keys and the date that later ticks use, so it must run before the first check. The
// box is first reset, which leaves it off and disabled when there is no terminal or the setting is
// passive.
void KeksPayZaslona::Pokreni(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                             const QString& BlagajnaID, const QDate& datum, bool imaTerminal, bool pasivan) {
    ro_ = RadnaOrganizacijaID;
    pj_ = PoslovnaJedinicaID;
    blagajna_ = BlagajnaID;
    datum_ = datum;
    box_->setChecked(false);
    box_->setEnabled(false);
    if (imaTerminal && !pasivan) {
        box_->setEnabled(true);
        box_->setChecked(true);
        Klik();
    }
}

void KeksPayZaslona::Klik() {
    greska_->stop();
    keks_->stop();
    if (!box_->isChecked())
        return;
    // Tells a missing or non-numeric interval apart from a stored 0; toInt returns 0 for both.
    bool broj = false;
    const int interval =
        conn_
            .ExecuteScalar(
                "SELECT FTPProvjeriKeksPayUpit_IntervalMinuta FROM FakturiranjePoslovneJedinice WHERE ID = " +
                KljucIliNull(pj_))
            .toString()
            .trimmed()
            .toInt(&broj);
    if (broj && interval >= 1) {
        funkcije::PostaviKeksPayAktivan(conn_, pj_, false);
        keks_->start(interval * 1000);
        return;
    }
    if (!broj || interval == 0) {
        framework::ShowMessage(QStringLiteral("U poslovnim jedinicama nije postavljen Keks-Pay interval."));
        box_->setChecked(false);
    }
}

void KeksPayZaslona::KeksPayAutomatksaProvjera() {
    greska_->stop();
    if (!box_->isChecked() || zauzeto_)
        return;
    funkcije::TFilter f;
    f.FRadnaOrganizacijaID = ro_;
    f.FPoslovnaJedinicaID = pj_;
    f.FPOSBlagajnaID = blagajna_;
    // The filter starts at midnight of the working day, not of today, so a till working past
    // midnight still sees its earlier payments.
    f.FTimestampFilter = true;
    f.Ftimestamp_from = datum_.startOfDay();
    f.Ftimestamp_to = QDateTime::currentDateTime();
    zauzeto_ = true;
    QString rezultat, pogreska;
    try {
        uslugeProdaje().ProvjeriKeksPay(f, rezultat, pogreska);
    } catch (const std::exception&) {
        // A failed check is tried again at the next tick.
    }
    // Freed before the message is shown, so an open message does not hold back other background
    // work.
    zauzeto_ = false;
    if (!rezultat.trimmed().isEmpty())
        framework::ShowMessage(rezultat);
    // A failing check is tried again after five minutes; meanwhile the box says why it is off.
    if (!pogreska.trimmed().isEmpty()) {
        // The original hint is saved once only; a second failure would otherwise save the first
        // error text as the hint.
        if (!napomenaSpremljena_) {
            napomena_ = box_->toolTip();
            napomenaSpremljena_ = true;
        }
        box_->setToolTip(pogreska.trimmed());
        // Unticking from code does not run Klik, which would stop the retry timer started just
        // below.
        box_->setChecked(false);
        keks_->stop();
        greska_->start(300000);
    } else if (napomenaSpremljena_) {
        box_->setToolTip(napomena_);
    }
}

// The repeating timer greska_ fires once per failure, because Klik stops it.
void KeksPayZaslona::PonovoNakonGreske() {
    box_->setChecked(true);
    Klik();
}

} // namespace pos::prodaja
