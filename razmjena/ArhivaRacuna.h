#pragma once

// The archive of issued invoices: every fiscalized invoice of a business unit and register in a
// date range written after the fact into the unit's archive (the receipt archiving routine,
// one ZIP per day), and chosen archived invoices brought back into the database, matched by
// their GUID: an existing header or item is overwritten with the archived values, a missing
// one added. An import is one transaction: a file of another module, of another business
// entity or with a value its column cannot take refuses the whole import.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace razmjena {

// "Prodaja" -> "Fakturiranje", "POS blagajna" -> "POSBlagajna".
QString PrefiksTablice(const QString& modul);

struct OpcijeArhiviranja {
    QString modul;               // "Prodaja" or "POS blagajna"
    QString radnaOrganizacijaID; // the current business entity
    QString poslovnaJedinicaID;  // the unit (its fiscal mark, archive folder and format)
    QString fiskalnaOznakaBlagajne;
    QDate odDatuma, doDatuma;
};

// Archives the invoices; the number archived and the folder. Throws EPaket with the collected
// problems or "Pod zadanim uvjetima ne postoje računi za arhiviranje.".
// `korak` hears the invoices archived (0 before the first) of all found.
int ArhivirajRacune(ado::TADOConnection& conn, fiskal::TKWF& kwf, const OpcijeArhiviranja& o,
                    QString* mapa = nullptr, const std::function<void(int gotovo, int ukupno)>& korak = {});

// Unpacks a day's archive into the temporary folder (emptied first) after the package checks;
// the header files ("_Z" + extension), newest first.
QStringList RaspakirajArhivu(const QString& zip, const QString& tempMapa, bool xml);

// What an import tells while it runs: the header files done (called before the first with 0),
// and the warnings gathered, each once, for the user to read when the import has ended (a
// file with more columns than its table: a database not brought up to the archive's version).
struct TijekUvozaArhive {
    std::function<void(int gotovo, int ukupno)> korak;
    QStringList upozorenja;
};

// The warning of a file of `visak` columns more than its table has.
QString UpozorenjeViskaKolona(int visak);

// Imports the header files (and their "_S" item files) of the folder, oldest first, in one
// transaction; the number of invoices. Throws EPaket with the problems; nothing is written then.
int UveziArhiviraneRacune(ado::TADOConnection& conn, const QString& modul, const QString& radnaOrganizacijaID,
                          const QString& tempMapa, const QStringList& datotekeZaglavlja,
                          TijekUvozaArhive* tijek = nullptr);

} // namespace razmjena
