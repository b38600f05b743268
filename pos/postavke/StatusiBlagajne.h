#pragma once

// The day statuses of a POS till: a day is closed only when no receipt of it is unfinished
// and every receipt of it is posted; a day is deleted only when it has no unfinished receipt
// and no turnover.

#include "pos/postavke/PravilaBlagajne.h"

#include <vector>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace pos::postavke {

class TfrmRegistarPOS;

// The failures of a status row's save (columns POSBlagajnaID, PoslovnaJedinicaID, Datum as
// yyyy-MM-dd, Zakljucena; the entity under "#RO").
std::vector<GreskaPOS> ProvjeriStatusBlagajne(ado::TADOConnection& conn, const ZapisPOS& z);
// The failures of its delete.
std::vector<GreskaPOS> ProvjeriBrisanjeStatusaBlagajne(ado::TADOConnection& conn, const ZapisPOS& z);

// A new status row: the entity's default sales unit and today; the cash-desk row also the
// default cash-invoice document of the general settings.
void NoviStatusPOSBlagajne(TfrmRegistarPOS& forma, ado::TDataSet& d);
void NoviStatusBlagajne(TfrmRegistarPOS& forma, ado::TDataSet& d);

} // namespace pos::postavke
