#pragma once

// The print of goods documents ("Skladišno - Ispis dokumenata"): every goods document of the
// period in full, one after another, in number order: the company's and the document's data, the
// items with their quantities and purchase values, the totals, the remark and the signatures.
// One statement reads every item of the chosen documents with its header.

#include "goods/izvjestaji/FiltriRobe.h"

class QWidget;

namespace goods::izvjestaji {

struct ParametriIspisaDokumenata : FiltriRobe {
    bool ispisUvjeta = false;
    bool zasebnaStranica = true;
};

QString SqlIspisaDokumenata(const ParametriIspisaDokumenata& p);
// False, writing nothing, when no document of the conditions has items.
bool IspisiSkladisneDokumente(ado::TADOConnection& conn, QWidget* forma, const ParametriIspisaDokumenata& p);

} // namespace goods::izvjestaji
