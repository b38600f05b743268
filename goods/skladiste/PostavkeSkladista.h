#pragma once

// The user's stock settings as a model: the pages of the settings fields with their lookups
// and the user's row of SkladisnoPostavke.

#include "framework/PoljaPostavki.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

QList<framework::StranicaPostavki> StranicePostavkiSkladista();
// The condition selecting the connected user's row; the row is inserted with only its user
// when there is none yet.
QString RedakPostavkiSkladista(ado::TADOConnection& conn);

} // namespace goods::skladiste
