/*
 * Keeps one process-wide set of hooks and asks them in order: the proposed kind first, then the
 * decision that takes it.
 */
#include "fiskal/StatusKupcaUsluge.h"

namespace fiskal {

StatusKupcaUsluge& statusKupcaUsluge() {
    static StatusKupcaUsluge u;
    return u;
}

OdabirKupca OdaberiStatusKupcaZaGeneriranje(const QString& dokumentID, bool samoTransakcijski) {
    StatusKupcaUsluge& u = statusKupcaUsluge();
    const QString predlozena = u.DohvatiDokumentZaStatusKupca();
    return u.OdaberiStatusKupca(samoTransakcijski, predlozena, dokumentID);
}

} // namespace fiskal
