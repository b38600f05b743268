#pragma once

// Every goods item sold and, under it, every customer who bought it: quantity, gross amount
// before discounts, discount, purchase amount and margin when asked, net amount, VAT and total,
// summed in the database over the sales documents; filtered by supplier and by one goods item.

#include "sales/analize/AnalizaPoKupcimaIRobi.h"

namespace sales::analize {

QString UpitAnalizePoRobiIKupcima(const ParametriKupacRoba& p);
void IspisiAnalizuPoRobiIKupcima(ado::TADOConnection& conn, QWidget* forma, const ParametriKupacRoba& p);

} // namespace sales::analize
