#pragma once

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The class of supplier orders and offer requests.
inline constexpr const char* kKlasaNarudzbenica = "Narudžbenice dobavljaču";

// The number of document kinds of that class.
qlonglong BrojVrstaNarudzbenica(ado::TADOConnection& conn);

// Writes into the open report the supplier order for the supplier: the ordering company (with its logo from
// the folder "Logo" beside the program, else the company report header filled with the document's block), the
// business unit, supplier, date, currency and number, the goods with codes and ordered quantities
// and the signature block, `brojPrimjeraka` copies with a page break between them. No prices.
// `email` gets the supplier's e-mail address (empty without one).
void IspisiNarudzbenicuDobavljacu(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                  const QString& NazivDokumenta, int BrojPrimjeraka, QString& email,
                                  const QString& mapaLogotipa);

} // namespace goods::nabava
