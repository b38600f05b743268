#pragma once

// The rules the partner-group register adds to the code-list window: F8 in a line's partner
// column picks from all partners, a post office writes its name into the place, and the web
// button opens the group's web address.

namespace masterdata {

class TfrmSifarnik;

void GrupaPartneraTipka(TfrmSifarnik& forma, int key);
void GrupaPartneraDodaci(TfrmSifarnik& forma);

} // namespace masterdata
