#pragma once

// A partner added from a document's entry: the partners' quick-add dialog over the entry.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace framework {

// The partner the quick-add dialog saved: its key and first name line (the dialog's properties
// "ppID" and "ppNaziv1").
struct NoviPoslovniPartner {
    QString id, naziv1;
};

// The quick-add dialog made by `stvori` over the owner, shown modally: the new partner, none when
// the dialog was cancelled or saved nothing. A dialog that cannot be made or shown is told through
// `javi` ("Greška pri otvaranju forme za unos novog poslovnog partnera!" and why) and recorded in
// the program log; a silent abort goes on to the caller.
std::optional<NoviPoslovniPartner> DodajPoslovnogPartnera(QWidget* owner,
                                                          const std::function<QWidget*(QWidget*)>& stvori,
                                                          const std::function<void(const QString&)>& javi);

// The partners' quick-add dialog ("TfrmMaticniPoslovniPartneriDodaj" of the form registry) shown
// modally over the owner: the new partner's key, empty when none was added. A dialog that cannot
// be opened is told in an error box.
QString DodajPoslovnogPartnera(QWidget* owner);

} // namespace framework
