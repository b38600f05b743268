#pragma once

// The till balance or closing as printed: plain text lines for the receipt printer and the
// body of the HTML page (between the page head and its end). Built from the run's figures only.

#include "pos/zakljucak/SaldoBlagajne.h"

#include <QStringList>
#include <functional>

namespace pos::zakljucak {

struct OpcijeIspisaSalda {
    QString naslov;           // "Saldo blagajne" or "Zaključak blagajne" (with " - TEST MOD!")
    bool ispisVremena = true; // the line "Vrijeme:"
    // Text for the receipt printer's code page (the identity when not set).
    std::function<QString(const QString&)> pretvori;
};

// The lines between the configured header and footer of till reports.
QStringList TekstSalda(const PodaciSalda& p, const OpcijeIspisaSalda& o);
// The page body: header blocks, payments, breakdowns, SALDO and cancelled receipts.
QStringList HtmlSalda(const PodaciSalda& p, const OpcijeIspisaSalda& o);

// The rate as printed: "25", "5,5".
QString StopaZaIspis(rtl::Currency stopa);

} // namespace pos::zakljucak
