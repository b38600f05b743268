/*
 * Runs one terminal exchange through the client in uredaji, which fills the answer and the state
 * of a fresh RazmjenaTerminala that is then returned whole, and leaves the building of
 * confirmation messages to ePayInterface.
 */
#include "pos/postavke/TerminalECR.h"

namespace pos::postavke {

RazmjenaTerminala SendRawTECR_TCPClient(const QString& akcija, const QString& uredjaj, const QString& adresa,
                                        const QString& port, const QString& poruka, bool trag,
                                        int vrijemeCitanjaMs) {
    RazmjenaTerminala r;
    uredaji::TECR_TCPClient(akcija, r.odgovor, r.stanje, trag, poruka, port, adresa, uredjaj, nullptr,
                            vrijemeCitanjaMs);
    return r;
}

QString PorukaPotvrdeTransakcije(const QString& nazivTerminala, int brojRacuna, bool potvrdi) {
    return uredaji::ePayInterface::PorukaPotvrde(nazivTerminala, brojRacuna, potvrdi);
}

} // namespace pos::postavke
