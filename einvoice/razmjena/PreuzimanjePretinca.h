#pragma once

// The download of the intermediary's inbox or outbox into the registers of incoming and
// outgoing e-invoices: the period from the parameter dialog, the listing into the work table,
// the documents the register does not hold yet selected and fetched one by one. One message
// text comes back; a cancelled dialog gives an empty one and touches nothing.

#include <QString>

namespace einvoice::razmjena {

QString PreuzmiUlazniPretinac();
QString PreuzmiIzlazniPretinac();

} // namespace einvoice::razmjena
