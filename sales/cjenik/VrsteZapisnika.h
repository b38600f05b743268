#pragma once

#include <QString>

namespace sales::cjenik {

// The class of the price-change record kinds.
inline const QString kKlasaZapisnika = QStringLiteral("Zapisnik o promjeni cijena");
inline const QString kOdobreniPopust = QStringLiteral("Zapisnik o odobrenom popustu");

// "Zapisnik o promjeni cijena", "Zapisnik o povećanju cijena" or "Zapisnik o sniženju cijena":
// the kinds that start a line from the stock and the last price and ask before a header whose
// items set current prices is deleted. Names compare letter for letter.
inline bool PromjenaCijenaPoZalihi(const QString& naziv) {
    return naziv == QStringLiteral("Zapisnik o promjeni cijena") ||
           naziv == QStringLiteral("Zapisnik o povećanju cijena") ||
           naziv == QStringLiteral("Zapisnik o sniženju cijena");
}

} // namespace sales::cjenik
