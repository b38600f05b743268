#pragma once

// The printable VAT return: the page the report writer shows, two printed pages (header and
// sections I to V, then section VI, the refund and the signature), written from the form's
// contents between RepBegin and RepEnd. Both layouts write the same page.

#include "tax/SadrzajObrascaPDV.h"

namespace tax {

void UpisiHtmlObrascaPDV(const SadrzajObrascaPDV& s);

} // namespace tax
