#pragma once

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace sales::dokumenti {

// What a buyer's sales conditions valid on a date bring to a sales document header: the
// payment term, the header discounts 1 and 2 and the commission (of the rebate group the
// conditions name, its latest row not after the date) and the order number.
struct UvjetiProdajePartnera {
    int rokPlacanja = 0;
    double rabat1 = 0, rabat2 = 0, provizija = 0;
    QString brojNarudzbenice;
};

// No partner, or a partner without conditions on the date: all zero and empty.
UvjetiProdajePartnera UcitajUvjeteProdajePartnera(ado::TADOConnection& conn, const QString& poslovniPartnerID,
                                                  const QDate& datum);

} // namespace sales::dokumenti
