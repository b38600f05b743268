#pragma once

// The KPD work of the classifiers' register: the pick list of the codes of the sectors in use
// that starts on the classifier's code or the entity's activity, the save check of the KPD
// code, and the KPD initialisation that gives the classifier's code to the goods the user
// ticks.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace masterdata {

class TfrmSifarnik;

// The refusal of a classifier's save (empty when it can be saved): a KPD code that is not
// empty and not 8 characters long (only subcategories are given to goods).
QString ProvjeriKlasifikatorKPD(const QString& kpdOznaka);

// The goods of a classifier for the KPD initialisation: "name (code, name of its KPD)" and the
// goods' ID, by name.
struct RobaZaKPD {
    QString tekst;
    QString id;
};
QList<RobaZaKPD> RobaKlasifikatora(ado::TADOConnection& conn, const QString& klasifikatorID);

// Gives the KPD code to the goods named, in one statement; the number of goods changed. No
// goods named changes nothing.
int InicijalizirajKPD(ado::TADOConnection& conn, const QString& kpdID, const QStringList& robaID);

// The register's additions: "..." of the KPD code, "Init >", "KPD izbornik" and the save check
// above.
void KlasifikatoriDodaci(TfrmSifarnik& forma);

} // namespace masterdata
