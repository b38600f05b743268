#include "masterdata/PeriodiPDV.h"

#include "funkcije/PlaceDatumi.h"

namespace masterdata {

QString PeriodiPDV::ProvjeriPeriod(bool novi, const QString& ID, const QString& ROID, const QDate& od,
                                   const QDate& doDatuma) const {
    const QString greske =
        funkcije::ProvjeriPeriodeDatuma(conn_, novi ? QStringLiteral("insert") : QStringLiteral("edit"),
                                        tablica_, ID, ROID, kljuc_, od, doDatuma);
    if (greske.isEmpty())
        return {};
    return QStringLiteral("Neispravno upisan datum:\r\n\r\n") + greske;
}

QString PeriodiPDV::UpozorenjeIzmjene(int recNo, int recordCount) {
    return recNo > 0 && recNo < recordCount ? kNijeZadnji : QString();
}

} // namespace masterdata
