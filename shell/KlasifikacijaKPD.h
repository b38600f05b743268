#pragma once

// The product classification by activities (KPD 2025) as the statistics office publishes it: a
// CSV file of two columns, "Šifra" and "Naziv", the codes on six levels from the section letter
// ("A") to the subcategory ("01.11.11"), each row under the section letter above it. The sectors
// come from the section letters; codes already in the register keep their key and take the
// file's name and sector, new ones are added; all in one transaction. The register's import and
// the first run's initial data both load it here.

#include <QByteArray>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace shell {

struct UvezeniKPD {
    int sifre = 0;   // codes read (every level)
    int sektori = 0; // section letters among them
};

// Reads and stores the file's content (UTF-8, with or without its byte-order mark; fields
// separated by ";" or ",", double quotes around a field allowed). A file without the two
// columns, a malformed code or a code before the first section letter is refused whole with
// std::runtime_error and its Croatian reason.
UvezeniKPD UveziKPD(ado::TADOConnection& conn, const QByteArray& sadrzaj);

// The name of the classification file that ships beside the initial data.
inline constexpr const char* kDatotekaKPD = "kpd-2025.csv";

// A new database's classification: while the register holds no code, the file is loaded and
// every sector it brings is switched on (its codes are offered to every article), in one
// transaction. The number of codes loaded; 0 when the register already had codes; -1 when it
// had none and there is no such file (nothing is written: the caller tells the user,
// PorukaBezDatotekeKPD). A file that cannot be read or is malformed raises std::runtime_error
// with its Croatian reason.
int UcitajPocetniKPD(ado::TADOConnection& conn, const QString& datoteka);

// The notice of a new database whose classification file was not found: the file named, the
// register that imports it.
QString PorukaBezDatotekeKPD(const QString& datoteka);
// What a user who may not write the important code lists is told at start-up while the register
// holds no code: the administrator loads the classification in its register.
QString PorukaKPDUcitavaAdministrator();

} // namespace shell
