/*
 * Maps a module caption to the name of its income kind and looks up that name's ID in
 * PlacaVrsteDohotka, handing the ID back as text.
 */
#include "payroll/parametri/ParametriNaDan.h"

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::parametri {

QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul) {
    const QString naziv =
        modul == QStringLiteral("Plaće") ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak");
    return conn
        .ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(naziv) +
                       " LIMIT 1")
        .toString();
}

} // namespace payroll::parametri
