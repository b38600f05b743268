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
    for (const QString& l : lokacije)
        if (!l.isEmpty() && pet.contains(l.toUpper()))
            return false;
    return true;
}

} // namespace admin
