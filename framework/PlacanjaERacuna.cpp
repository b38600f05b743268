/*
 * Holds the program's one set of e-invoice hooks and sends a ledger's payments through it for
 * "Dravik".
 */
#include "framework/PlacanjaERacuna.h"

#include "framework/Guard.h"

namespace framework {

PlacanjaERacuna& placanjaERacuna() {
    static PlacanjaERacuna p;
    return p;
}

void PrijaviPlacanjaERacunaPosredniku(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                      const QString& knjigovodstvo) {
    Guard([&] {
        // Both hooks are called inside Guard, so one left unset raises there too.
        if (placanjaERacuna().NazivPosrednika() == QLatin1String("Dravik"))
            placanjaERacuna().OsvjeziPlacanjaERacuna(veza, radnaOrganizacijaID, knjigovodstvo,
                                                     QStringLiteral("SVE"), true);
    });
}

} // namespace framework
