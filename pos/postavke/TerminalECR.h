#pragma once

// The card-terminal settings page's exchange with an ePay terminal: one action over the
// terminal client of pos/uredaji, its answer and connection state together.

#include "pos/uredaji/ECRTCPMessageProtocol.h"

#include <QString>

namespace pos::postavke {

using StanjeTerminala = uredaji::TState;
using OdgovorTerminala = uredaji::TOdgovor;

struct RazmjenaTerminala {
    OdgovorTerminala odgovor;
    StanjeTerminala stanje = StanjeTerminala::stIdle;
};

// The exchange of one action ("Connect", "Disconnect", "SendRaw", "CustomScreen" ...) with the
// terminal at that address and port ("localhost" and "6666" when blank). Only the device
// "ePay" exchanges messages, and only a non-blank one. With `trag` the trace lines go into
// the answer's message. Each read waits at most `vrijemeCitanjaMs`. Nothing is journaled.
RazmjenaTerminala SendRawTECR_TCPClient(const QString& akcija, const QString& uredjaj, const QString& adresa,
                                        const QString& port, const QString& poruka, bool trag,
                                        int vrijemeCitanjaMs = 32000);

// The message that confirms (1) or rejects (0) a transaction the terminal holds open.
QString PorukaPotvrdeTransakcije(const QString& nazivTerminala, int brojRacuna, bool potvrdi);

} // namespace pos::postavke
