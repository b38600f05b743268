#include "pos/postavke/TerminalECR.h"

namespace pos {

RazmjenaTerminala SendRawTECR_TCPClient(const QString& akcija, const QString& uredjaj, const QString& adresa,
                                        const QString& port, const QString& poruka, bool trag,
                                        int vrijemeCitanjaMs) {
    RazmjenaTerminala r;
    TECR_TCPClient(akcija, r.odgovor, r.stanje, trag, poruka, port, adresa, uredjaj, nullptr,
                   vrijemeCitanjaMs);
    return r;
}

QString PorukaPotvrdeTransakcije(const QString& nazivTerminala, int brojRacuna, bool potvrdi) {
    return ePayInterface::PorukaPotvrde(nazivTerminala, brojRacuna, potvrdi);
}

} // namespace pos
