#pragma once

// The filter and dialog controls of this module: a choice from a lookup query shown as a code
// and a name (or a name alone) with its "..." button; the choice is the query's current row.

#include <QString>

class QHBoxLayout;
class QWidget;

namespace ado {
class TADOQuery;
}
namespace framework {
class TKWLookupEdit;
class TKWLookupButton;
} // namespace framework

namespace documents {

struct Izbor {
    ado::TADOQuery* upit = nullptr;
    framework::TKWLookupEdit* oznaka = nullptr; // null when the choice shows a name alone
    framework::TKWLookupEdit* naziv = nullptr;
    framework::TKWLookupButton* gumb = nullptr;
    QWidget* red = nullptr;
    QString stupacOznake, stupacNaziva;

    // The edits show the query's current row.
    void Prikazi() const;
    void Isprazni() const;
    // Nothing chosen: the name edit (trimmed) is empty.
    bool Prazan() const;
    // Locates the ID in the query and shows it; false (edits emptied) when it is not there.
    bool Postavi(const QString& id) const;
    // The ID of the query's current row when something is chosen.
    QString ID() const;
};

Izbor NapraviIzbor(QWidget* roditelj, ado::TADOQuery* upit, const QString& stupacOznake,
                   const QString& stupacNaziva);

} // namespace documents
