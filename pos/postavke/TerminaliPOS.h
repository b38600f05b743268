#pragma once

// The card-terminal register's additions: the test preset of the Monri Payments ePay
// terminal, and the demo page that checks the connection, sends a raw message or a custom
// screen and confirms or rejects a transaction the terminal holds open. The demo writes
// nothing to the database; every exchange ends as a line of its log.

#include "pos/postavke/TerminalECR.h"

#include <QString>
#include <functional>

namespace ado {
class TDataSet;
}

namespace pos::postavke {

class TfrmRegistarPOS;

// What the demo reads of the terminal's row.
struct PostavkeTerminala {
    QString Oznaka;         // device name handed to the client ("ePay")
    QString NazivTerminala; // terminal identifier of the confirmation message
    QString TCP_IP;
    QString TCP_Port;
};

class DemoTerminala {
public:
    explicit DemoTerminala(int vrijemeCitanjaMs = 32000) : vrijemeCitanja_(vrijemeCitanjaMs) {}

    PostavkeTerminala Postavke;
    QString Log; // lines joined by CR LF
    // The cashier's answer to a transaction the terminal holds open: true "Potvrdi", false
    // "Odbi". Unset: the question box of the dialog seam.
    std::function<bool(int brojRacuna)> Odluka;

    void Connect(const QString& raw);
    void Posalji(const QString& raw);
    void PrikaziPrilagodjeniZaslon();
    // One exchange: the log text, the exchange, a decision the answer asks for, then the
    // elapsed time and the answer's text.
    void ePaySend(const QString& akcija, const QString& logTekst, const QString& raw);

private:
    void dodaj(const QString& redak);
    void potvrdi(int brojRacuna, bool potvrda, bool automatski);
    int vrijemeCitanja_;
};

// The custom screen the demo shows: always terminal "62350498", message type "090".
QString PorukaPrilagodjenogZaslona();
// The test preset of the Monri Payments ePay terminal into the row being edited.
void PopuniTestniTerminal(ado::TDataSet& d, const QString& putanjaPrograma);
// The buttons of the register's window (preset, demo page).
void PostavkePaymentPOSDodaci(TfrmRegistarPOS& forma);

} // namespace pos::postavke
