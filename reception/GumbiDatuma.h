#pragma once

// The six period shortcut buttons of the reception's report windows ("G", "T", "J", "D", "P",
// "M"), which set the window's "Od datuma:" and "Do datuma:".

#include <QList>

class QBoxLayout;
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

} // namespace reception
