#pragma once

// What the generator dialogs of the sales screens share: a choice from a query shown in a combo
// box (ID in the item data, the first column; the text the second), a group of radio buttons
// whose "one" button goes with such a choice, and the user's sales settings.

#include <QString>

class QComboBox;
class QRadioButton;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace documents {

// Fills the combo box from "SELECT ID, text ..." (values only as literals made by the caller's
// helpers); nothing is chosen afterwards.
void NapuniIzbor(QComboBox* c, ado::TADOConnection& conn, const QString& sql);
// The chosen ID, empty when nothing is chosen.
QString Izabrano(const QComboBox* c);
// Chooses the ID when it is in the list, compared as a key (a GUID in any spelling); false when it
// is not.
bool Izaberi(QComboBox* c, const QString& id);
// A choice made in the combo box selects jedan; a click on sve empties the choice; a click on
// jedan moves the focus into the combo box.
void PoveziIzbor(QComboBox* c, QRadioButton* sve, QRadioButton* jedan);
// A column of the connected user's row of FakturiranjePostavke, as text; empty without one.
QString PostavkaProdajeKorisnika(ado::TADOConnection& conn, const QString& stupac);

// The outcome of a record generator: "Nije generiran niti jedan zapisnik.", "Generiran je N
// zapisnik." (N ending in 1, not in 11) or "Generirano je N zapisnika.".
QString PorukaGeneriranihZapisnika(int n);

} // namespace documents
