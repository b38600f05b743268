#pragma once

#include "goods/stock/TfrmSkladisnoKnjizenjePerioda.h"

namespace goods::proizvodnja {

// The period postings of production: the issue notes of raw material ("Izdatnice proizvodnje") by
// the production issue-note run, the delivery notes ("Primke proizvodnje") by the receipts' run.
const goods::OpisKnjizenjaPerioda& KnjizenjeIzdatnicaProizvodnje();
const goods::OpisKnjizenjaPerioda& KnjizenjePredatnicaProizvodnje();

} // namespace goods::proizvodnja
