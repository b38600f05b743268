#pragma once

// The JOPPD return as the e-filing file of schema 1.1: the metadata block, page A with its
// sums and page B with one element P per line, through the one writer of the statutory files.

#include "payroll/obrasci/JoppdStranice.h"
#include "tax/XmlEPorezne.h"

namespace payroll::obrasci {

// The JOPPD schema's namespace (version 1-1).
QString ImenskiProstorJOPPD();

// The metadata of a new file: the identifier is the given one (lower case, no braces) when not
// empty, else a new one.
tax::Metapodaci MetapodaciJOPPD(const QString& identifikator = {});

tax::XmlRedovi XmlObrascaJOPPD(const StranaA& a, const SumeStraneA& s, const std::vector<LinijaB>& linije,
                               const tax::Metapodaci& m);

// An amount as the file writes it: two decimals, "." and no thousands separator.
QString IznosXml(const Currency& c);

} // namespace payroll::obrasci
