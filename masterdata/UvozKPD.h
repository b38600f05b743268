#pragma once

// The import of the product classification by activities (KPD 2025) as the statistics office
// publishes it: a CSV file of two columns, "Šifra" and "Naziv", the codes on six levels from the
// section letter ("A") to the subcategory ("01.11.11"), each row under the section letter above
// it. The sectors come from the section letters; codes already in the register keep their key
// and take the file's name and sector, new ones are added; all in one transaction.

#include <QByteArray>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales {

struct UvezeniKPD {
    int sifre = 0;   // codes read (every level)
    int sektori = 0; // section letters among them
};

// Reads and stores the file's content (UTF-8, with or without its byte-order mark; fields
// separated by ";" or ",", double quotes around a field allowed). A file without the two
// columns, a malformed code or a code before the first section letter is refused whole with
// std::runtime_error and its Croatian reason.
UvezeniKPD UveziKPD(ado::TADOConnection& conn, const QByteArray& sadrzaj);

// The register's addition: "Uvoz iz datoteke..." beside its navigator.
class TfrmSifarnik;
void KPDDodaci(TfrmSifarnik& forma);

} // namespace sales
