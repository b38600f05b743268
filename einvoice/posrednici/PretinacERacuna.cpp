/*
 * Rebuilds the work table through the connection it is given and turns a failure into a message
 * box and a false result.
 */
#include "einvoice/posrednici/PretinacERacuna.h"

#include "framework/Poruke.h"
#include "funkcije/RadneTablice.h"
#include "platform/ado/TADOConnection.h"

#include <exception>

namespace einvoice::posrednici {

bool KreirajTablicuPretinca(ado::TADOConnection& veza) {
    try {
        const QString naziv = QStringLiteral("_tempERacunPretinacZaglavlja");
        // Dropping first keeps the rows of the previous listing out of the new one.
        funkcije::ObrisiRadnuTablicu(veza, naziv);
        funkcije::KreirajRadnuTablicu(veza, funkcije::izgled::PretinacERacuna, naziv);
        return true;
    } catch (const std::exception& e) {
        framework::ErrorBox(
            QStringLiteral("[eRačun] Neuspjelo formiranje tablice spremnika računa (Zaglavlja).\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace einvoice::posrednici
