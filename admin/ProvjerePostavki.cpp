/*
 * Compares folder paths purely as text, without touching the disk: one check looks for duplicates,
 * the other for a network path's leading separators.
 */
#include "admin/ProvjerePostavki.h"

namespace admin {

bool ProvjeriPutanjeBackupa(const QStringList& mapeOpce, const QStringList& lokacije) {
    QStringList pet;
    for (const QString& m : mapeOpce)
        pet << m.toUpper();
    for (int i = 0; i < pet.size(); ++i)
        for (int j = 0; j < pet.size(); ++j)
            if (i != j && !pet[i].isEmpty() && pet[i] == pet[j])
                return false;
    // An empty location is skipped, or it would match an unset folder among the five.
    for (const QString& l : lokacije)
        if (!l.isEmpty() && pet.contains(l.toUpper()))
            return false;
    return true;
}

QString ProvjeriOdabranuMapu(const QString& stupac, const QString& mapa) {
    // Either slash counts; an empty folder is not a network path, so the network column refuses
    // it.
    const bool mrezna = mapa.startsWith(QLatin1String("\\\\")) || mapa.startsWith(QLatin1String("//"));
    if (stupac == QLatin1String("PutanjaBackupDatotekeNaSQLServeruLokalna") && mrezna)
        return QStringLiteral("Morate izabrati lokalnu putanju.");
    if (stupac == QLatin1String("PutanjaBackupDatotekeNaSQLServeruMrezna") && !mrezna)
        return QStringLiteral("Morate izabrati mrežnu putanju.");
    return {};
}

} // namespace admin
