#pragma once

// The period of the reception's report windows: the group "Datum smještaja:" with "Od datuma:"
// and "Do datuma:" and the six shortcut buttons ("G", "T", "J", "D", "P", "M") that set them.

#include <QList>

class QBoxLayout;
class QGroupBox;
class QPushButton;
class QWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

// Adds the buttons to the layout, each named and hinted as the report windows name them; "G"
// takes the years of the user's sales posting period.
QList<QPushButton*> DodajGumbeDatuma(QWidget* vlasnik, QBoxLayout* l, ado::TADOConnection& conn,
                                     framework::TKWDateEdit* od, framework::TKWDateEdit* do_);

// Makes the two date edits (a week before today to four weeks after it) in their group with the
// buttons.
QGroupBox* RazdobljeSmjestaja(QWidget* vlasnik, ado::TADOConnection& conn, framework::TKWDateEdit*& od,
                              framework::TKWDateEdit*& do_);

} // namespace reception
