#pragma once

// The HTML print of GFI-POD 2017 in the layout of the official form: the first page with the
// general data, the balance sheet (POD-BIL), the profit and loss account (POD-RDG) and the
// additional data (POD-DOP), each on its own page, written through the report writer. Amounts
// print rounded to whole numbers with a dot between thousands; an empty position prints "0".

#include "ledger/gfipod/Kontrole.h"

namespace ledger::gfipod {

// An amount as the print shows it ("#,##0"): 1234567,5 gives "1.234.568", empty gives "0".
QString IznosIspisa(const QString& tekst);

// The captions of the positions as the form shows them (the labAOP texts), by position.
using NaziviPozicija = std::array<QString, kBrojPozicija + 1>;

// Writes the whole report (RepBegin and RepEnd are the caller's), one progress step per row.
void UpisiHtmlGfiPod(const OpciPodaci& podaci, const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi);

} // namespace ledger::gfipod
