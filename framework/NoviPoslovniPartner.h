#pragma once

// A partner added from a document's entry: the partners' quick-add dialog over the entry.

#include <QString>

class QWidget;

namespace framework {

// The partners' quick-add dialog ("TfrmMaticniPoslovniPartneriDodaj" of the form registry) shown
// modally over the owner: the new partner's key, empty when none was added. A dialog that cannot
// be opened is told ("Greška pri otvaranju forme za unos novog poslovnog partnera!" and why).
QString DodajPoslovnogPartnera(QWidget* owner);

} // namespace framework
