#pragma once

#include <QString>
#include <QVariant>

namespace ado {
class TADOQuery;
} // namespace ado

namespace goods::proizvodnja {

// The user's production settings: the row of the production settings data module that the login
// opens (dmProizvodnja.qPostavke) and every production form reads, so that a change stored by the
// settings form holds for every form opened after it. nullptr before the login has opened it.
ado::TADOQuery* PostavkeProizvodnje();
// A column of that row; null when the user has no row yet or the settings are not open.
QVariant PostavkaProizvodnje(const QString& stupac);

} // namespace goods::proizvodnja
