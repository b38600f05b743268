#pragma once

// What the fiscal report windows share: the row of the buttons "Prikaži" and "Zatvori" and
// the list of the entity's business units shown as "mark - name" with the unit's key.

#include "funkcije/PravaPoslovneJedinice.h"

#include <QString>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ado {
class TADOQuery;
}

namespace fiskalmodul {

// The buttons right-aligned; "Zatvori" closes the window, "Prikaži" runs naPrikazi.
QHBoxLayout* RedGumbaPrikaziZatvori(QWidget* prozor, QPushButton*& prikazi, QPushButton*& zatvori,
                                    std::function<void()> naPrikazi);

enum class JediniceZaIzbor {
    // Every unit of the entity by name, with its own mark (Oznaka).
    SvePoNazivu,
    // Only units with a premises mark, by that mark, shown with it.
    SFiskalnomOznakom,
};

// Opens q on the entity's units and fills the list row for row (the list's row n is the
// query's visible record n + 1); nothing is chosen. With the rules of a workstation bound to one
// unit only that unit is listed (funkcije::FiltrirajPoPoslovnojJedinici); true when so.
bool UcitajPoslovneJedinice(ado::TADOQuery& q, QComboBox* lista, const QString& ro, JediniceZaIzbor koje,
                            const funkcije::PravilaRadneStanice& pravila = {});

} // namespace fiskalmodul
