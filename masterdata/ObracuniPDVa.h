#pragma once

// The rules of a VAT calculation kind beyond its fields: a purpose of the items must be
// chosen, a non-taxable kind names its exemption category, and a taxable kind keeps none.

#include <QString>

namespace masterdata {

class TfrmSifarnik;

// What a kind still lacks, as the message "Niste ažurirali ove podatke:" with one line per
// missing datum; empty when nothing is missing.
QString NedostajeObracunuPDVa(bool imaNamjenu, bool oporezivo, bool imaKategoriju);

// The register's save rules: the message above refuses the save; a taxable kind's exemption
// flags are all cleared.
void ObracuniPDVaDodaci(TfrmSifarnik& forma);

} // namespace masterdata
