#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace goods::nabava {

// A dBASE table read whole through shapelib's DBF API: the named columns of every record not
// marked deleted, as text (windows-1250, spaces trimmed). Throws std::runtime_error with the
// reason when the file cannot be opened or a column is missing.
class TablicaDBF {
public:
    // The file in the folder whose name is `ime` regardless of case ("ROB.DBF", "rob.dbf").
    static QString Putanja(const QString& mapa, const QString& ime);
    TablicaDBF(const QString& putanja, const QStringList& stupci);

    int Broj() const { return static_cast<int>(redovi_.size()); }
    const QString& Vrijednost(int red, const QString& stupac) const;

private:
    QStringList stupci_;
    QList<QStringList> redovi_;
};

} // namespace goods::nabava
