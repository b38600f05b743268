#pragma once

// "Pregled stanja" of a goods item, as the price lists and the documents that pick an item open
// it: the item's stock per business unit and in total for a year, by the stock rule of the price
// lists (the year's rows, and the year before's when the entity carries them).

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

// Shows the overview of `robaID` in the entity's year modally over `owner`; an empty item
// shows nothing.
void PrikaziPregledStanja(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                          const QString& robaID, int godina);

} // namespace sales::cjenik
