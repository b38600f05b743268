#pragma once

// A fixed set of issued till receipts for the POS reports' tests and benchmark, made by one
// deterministic rule of the receipt's number i (1, 2, 3 ...): two business units and three tills,
// three cashiers, two shifts, cash, card, split, on-document, credit, deferred and other
// payments, cancelling and mixed receipts, tips, buyers with their units, serial numbers, a
// work-order product. pos/izvjestaji/tests/ocekivano.py computes the expected totals from the
// same rule on its own.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace testsupport {

struct POSProbniRacuni {
    QString ro, centar, sjever, blagajna1, blagajna2, blagajna3, ana, ivo, marko, jutarnja, popodnevna;
    QString gotovinski, racunR1, interna, visa, maestro, amex, kava, sok, dizel, kruh, alfa, beta, gama,
        jankomir;
};

// Master data and `broj` receipts, `poDanu` a day from `prviDan` on. Clears earlier receipts and the
// set's own document kinds; the currency, shifts, cards, document classes and unit of a database
// with the shipped initial data are found by their keys and kept (the cards take the set's
// commissions).
POSProbniRacuni NapuniPOSProbneRacune(ado::TADOConnection& conn, int broj, int poDanu, const QDate& prviDan);

} // namespace testsupport
