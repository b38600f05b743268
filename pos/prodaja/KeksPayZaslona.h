#pragma once

// The automatic KEKS Pay check of a sale screen (touch or classic): the box "Keks PAY aktivan",
// the timer that asks the service every interval of the business unit, and the timer that
// switches a failing check on again after five minutes.

#include <QDate>
#include <QString>

class QCheckBox;
class QTimer;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

class KeksPayZaslona {
public:
    // `zauzeto` is the screen kind's background guard: no check starts while it is set, and a
    // check sets it while it runs.
    KeksPayZaslona(QWidget* zaslon, ado::TADOConnection& conn, QCheckBox* box, bool& zauzeto);

    QTimer* timerKeksPay() const { return keks_; }
    QTimer* timerKeksErrorCheck() const { return greska_; }

    // The show step: the box is offered only for a unit with a KEKS Pay terminal (`KeksPayTid`)
    // when the settings file does not keep KEKS Pay passive, and then ticked.
    void Pokreni(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                 const QString& BlagajnaID, const QDate& datum, bool imaTerminal, bool pasivan);
    // The box clicked: ticked, the check runs every interval of the unit (its busy flag freed);
    // a unit without an interval is told and the box goes off.
    void Klik();
    // One check of the till's payments from its working day to now: news shown, a failing
    // check switches itself off for five minutes, the box's hint giving the failure.
    void KeksPayAutomatksaProvjera();
    // Five minutes after a failure: ticked again, as a click.
    void PonovoNakonGreske();

private:
    ado::TADOConnection& conn_;
    QCheckBox* box_;
    bool& zauzeto_;
    QTimer* keks_;
    QTimer* greska_;
    QString ro_, pj_, blagajna_;
    QDate datum_;
    QString napomena_; // the box's own hint, while a failure stands in for it
    bool napomenaSpremljena_ = false;
};

} // namespace pos::prodaja
