#pragma once

// One exchange with an ePay card terminal over TCP, as the card-terminal settings page runs
// it: connect, send one frame, read the terminal's frames until one decides the exchange,
// disconnect. The terminal's frames end with ETX and one check byte; ours are STX, the
// message, ETX, LF.

#include <QString>

namespace pos {

enum class StanjeTerminala { stIdle, stSendingMsg, stWaitingForAck, stWaitingForMsg, stError };

struct OdgovorTerminala {
    QString action;   // outcome code: the event number of a "002" frame, "1[AutoComplete]" ...
    QString lMessage; // messages for the user or the log (the trace lines with the trace on)
    int InvoiceNumber = 0;
    int TransactionStatus = 0;
    QString lIdentifier; // type of the terminal message that decided the outcome ("000" until then)
};

struct RazmjenaTerminala {
    OdgovorTerminala odgovor;
    StanjeTerminala stanje = StanjeTerminala::stIdle;
};

// The exchange of one action ("Connect", "Disconnect", "SendRaw", "CustomScreen" ...) with the
// terminal at that address and port ("localhost" and "6666" when blank). Only the device
// "ePay" exchanges messages, and only a non-blank one. With `trag` the trace lines go into
// the answer's message. Each read waits at most `vrijemeCitanjaMs`.
RazmjenaTerminala RazmijeniSTerminalom(const QString& akcija, const QString& uredjaj, const QString& adresa,
                                       const QString& port, const QString& poruka, bool trag,
                                       int vrijemeCitanjaMs = 32000);

// The message that confirms (1) or rejects (0) a transaction the terminal holds open.
QString PorukaPotvrdeTransakcije(const QString& nazivTerminala, int brojRacuna, bool potvrdi);

} // namespace pos
