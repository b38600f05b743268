#pragma once

#include "goods/nabava/DatotekaDBF.h"
#include "goods/nabava/TijekUvoza.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// A CSV file of the import: UTF-8, ";" between fields, fields in double quotes may hold ";",
// the first row names the columns. Throws std::runtime_error naming the file when it cannot be
// read or a row has more fields than the header.
TablicaDatoteke CitajCSV(const QString& putanja);

// The CSV import of master data, the sales price list and input and output documents into the
// current entity. The steps run are named by their titles ("Pošte", "Poslovni partneri",
// "Roba/usluge", "Cjenik", "Ulazni dokumenti" ...), each reading its file; every file is
// read and checked before the first write and the run is one transaction, so a broken file
// leaves nothing written. Names and codes match existing rows, so a second run adds nothing.
class UvozIzCSVa {
public:
    explicit UvozIzCSVa(ado::TADOConnection& conn) : conn_(conn) {}
    // `imena` gives a step the name of another file of the folder than its own.
    // Before the files are read the folder's schema.ini is brought in line (UskladiSchemaIni); a
    // stop (PrekidUvoza of `tijek`) leaves nothing of the run written.
    void Pokreni(const QString& mapa, const QString& RadnaOrganizacijaID, const QSet<QString>& koraci,
                 TijekUvoza& tijek, const QHash<QString, QString>& imena = {});

    // The file each step reads, by the step's title.
    static QString Datoteka(const QString& korak);
    // The columns the step reads, in the documented order.
    static QStringList Stupci(const QString& korak);

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
