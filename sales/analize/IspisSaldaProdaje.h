#pragma once

// The printout of a sales register's balance or closing: the HTML page body and the 40-column
// receipt text for the till's printer.

#include "sales/analize/SaldoProdajneBlagajne.h"

#include <QStringList>
#include <functional>

namespace sales::analize {

struct OpcijeIspisaSaldaProdaje {
    QString naslov;           // the title of the run
    bool ispisVremena = true; // "Ispiši datum i vrijeme zaključka blagajne"
    bool ispisStorniranih = true;
    // The receipt printer's code page; unset: the text as it is.
    std::function<QString(const QString&)> pretvori;
};

// The page from the unit block to the last table (head and closing elements are the caller's).
QStringList HtmlSaldaProdaje(const PodaciSaldaProdaje& p, const OpcijeIspisaSaldaProdaje& o);
// The receipt lines between the printer's header and footer.
QStringList TekstSaldaProdaje(const PodaciSaldaProdaje& p, const OpcijeIspisaSaldaProdaje& o);

} // namespace sales::analize
