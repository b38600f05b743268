#pragma once

// The checks of a till before it is saved and the values it is saved with: number, business
// unit, documents, fiscal mark, payment method of invoices, the one preset payment method.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos::postavke {

// A row of a register as the rule classes see it: column -> text ("1"/"0" for flags, empty
// for NULL).
using ZapisPOS = QHash<QString, QString>;

// One failed rule: its text (one or more lines), the page and the column it points at.
struct GreskaPOS {
    QString poruka;
    QString stranica;
    QString polje;
};

// The seven preset payment methods of the payment dialog, in the order of their buttons.
const QStringList& NaciniPlacanjaBlagajne();

// A fiscal mark of a till is empty or a whole number from 1 to 999.
bool IspravnaFiskalnaOznaka(const QString& oznaka);

// Every failed rule of a till, in the order they are tested. The connection answers the
// class of the "Na dokument" document and the marks of the unit's other tills.
std::vector<GreskaPOS> ProvjeriBlagajnu(ado::TADOConnection& conn, const ZapisPOS& z);

// The values stored: the checked payment method 1 and the other six NULL, a keypad zoom below
// 1 raised to 1, an empty fiscal mark NULL.
void NormalizirajBlagajnu(ZapisPOS& z, const QString& nacinPlacanja);

// The box shown when a till cannot be saved.
QString PorukaGresaka(const std::vector<GreskaPOS>& greske);

} // namespace pos::postavke
