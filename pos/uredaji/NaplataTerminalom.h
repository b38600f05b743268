#pragma once

// The card part of a till receipt charged on the card terminal before the receipt is
// written, and the approved transactions whose receipt was never written: found before the
// next charge on the same terminal, taken for the receipt of the same amount or reversed on
// the terminal, so that no card is charged twice.

#include "pos/uredaji/ECRTCPMessageProtocol.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

// An approved transaction of a terminal with no receipt linked to it.
struct NeproknjizenaTransakcija {
    QString ID;
    QString BrojPotvrde; // the terminal's transaction number
    qint64 stotinke = 0; // the amount in hundredths
    QString Vrijeme;     // as the journal holds it
    QString NazivTerminala;
};

// The terminal's approved transactions without a receipt, oldest first. Reversed ones and
// reversals themselves are not among them.
QList<NeproknjizenaTransakcija> NadjiNeproknjizene(ado::TADOConnection& conn, const QString& nazivTerminala);

// Reverses the transaction on the terminal (a void request with its number and amount); on
// success the transaction is marked "REVERSED" and the reversal's own row "REVERSAL". The
// texts gathered go to `poruka`.
bool StornirajTransakciju(CRTTCP& terminal, ado::TADOConnection& conn, const NeproknjizenaTransakcija& t,
                          const QString& paymentPosID, int pozicija, QString& poruka);

// What the payment dialog hands to the card step.
struct ZahtjevNaplateTerminalom {
    bool epay_posterminal = false; // the till's card payments go through the terminal
    QString Kartice;               // the receipt's card amount as text ("12,50")
    QString PaymentPosID;          // the till's terminal (PostavkePaymentPOS.ID)
    int Pozicija = 0;              // table position of the receipt
};

class NaplataTerminalom {
public:
    explicit NaplataTerminalom(ado::TADOConnection& conn, int vrijemeCitanjaMs = 32000)
        : conn_(conn), terminal_(conn, vrijemeCitanjaMs) {}

    // The terminal control, for the cashier's answers and the slip printer.
    CRTTCP& Terminal() { return terminal_; }

    // True when the receipt may be written: no terminal payment was needed, or the card was
    // charged now, or an approved transaction of the same amount without a receipt was taken
    // for it. `paymentPosTransakcija` becomes the journal row of the payment. Any text
    // gathered is shown in one message box before it returns.
    bool PayPOSTerminal(const ZahtjevNaplateTerminalom& z, QString& paymentPosTransakcija);

    // The last PayPOSTerminal charged the card now (not a transaction taken from before).
    bool NaplacenoSada() const { return naplacenoSada_; }

    // The receipt of a charged transaction was not written: the transaction, when it is still
    // approved, unreversed and not linked to a receipt, is reversed on the terminal, so the
    // cashier's next try charges the card once. The returned text says what became of the
    // money (empty when there was nothing to reverse).
    QString StornirajBezRacuna(const ZahtjevNaplateTerminalom& z, const QString& paymentPosTransakcija);

private:
    // Approved transactions without a receipt on this terminal: taken, reversed or left. False
    // when the card must not be charged now; `uzeta` set when one was taken for the receipt.
    bool rijesiNeproknjizene(const ZahtjevNaplateTerminalom& z, const QString& nazivTerminala,
                             qint64 stotinke, QString& uzeta, QString& tekst);

    ado::TADOConnection& conn_;
    CRTTCP terminal_;
    bool naplacenoSada_ = false;
};

} // namespace pos::uredaji
