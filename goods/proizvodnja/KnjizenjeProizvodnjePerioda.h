#pragma once

#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"

namespace goods::proizvodnja {

// The period postings of production: the issue notes of raw material ("Izdatnice proizvodnje") by
// the production issue-note run, the delivery notes ("Primke proizvodnje") by the receipts' run.
const goods::skladiste::OpisKnjizenjaPerioda& KnjizenjeIzdatnicaProizvodnje();
const goods::skladiste::OpisKnjizenjaPerioda& KnjizenjePredatnicaProizvodnje();

} // namespace goods::proizvodnja
