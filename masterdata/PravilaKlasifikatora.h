#pragma once

// The quick-access letter of a classifier (the POS sale screen opens the classifier by it):
// an empty letter is stored as none, and a letter is refused when another classifier has it.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace masterdata {

class TfrmSifarnik;

// The refusal of a classifier's letter (empty when it can be saved): another classifier than
// the one with this ID has the same letter (letters compare without regard to case).
QString ProvjeriBrziPristup(ado::TADOConnection& conn, const QString& brziPristup, const QString& id);

// The register's save step: the empty letter cleared, a letter in use refused on its field.
void BrziPristupDodaci(TfrmSifarnik& forma);

} // namespace masterdata
