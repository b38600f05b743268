/*
 * Picks the e-invoice norm and validation, then walks the selected documents, positions the list
 * on each through a callback, passes it to the installed engine and gathers the engine's messages
 * into one report.
 */
#include "sales/pregled/SlanjeERacunaUvida.h"

namespace sales::pregled {

NacinSlanjaERacuna OdrediNacinSlanja(const QString& posrednik, bool validacija, const QDate& danas) {
    NacinSlanjaERacuna n{QStringLiteral("EU"), validacija ? QStringLiteral("HITNO") : QStringLiteral("NE")};
    if (posrednik == QLatin1String("ePoslovanje") || danas >= QDate(2026, 1, 1))
        n.norma = QStringLiteral("HR");
    return n;
}

// Built on the first call, so it can be used even while other static objects are being
// initialised.
UslugeERacunaUvida& uslugeERacunaUvida() {
    static UslugeERacunaUvida u;
    return u;
}

QString PosaljiERacuneUvida(const QStringList& izabrani,
                            const std::function<bool(const QString& id, QString& nazivVrste)>& pozicioniraj,
                            const ZahtjevERacunaUvida& zahtjev) {
    QString izvjestaj;
    for (const QString& id : izabrani) {
        // A fresh copy per document, so the kind name written by pozicioniraj does not carry over
        // to the next one.
        ZahtjevERacunaUvida z = zahtjev;
        if (!pozicioniraj(id, z.nazivVrsteDokumenta))
            continue;
        const QString poruka = uslugeERacunaUvida().NapraviIPosaljiERacun(z);
        if (!poruka.trimmed().isEmpty())
            izvjestaj += QStringLiteral("\r\n- ") + poruka;
    }
    return izvjestaj;
}

} // namespace sales::pregled
