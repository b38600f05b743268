#pragma once

#include <QString>

namespace ado {
class TADOConnection;
}

namespace framework {

// A window that is no header/items form but stands on a document another module's dialog works
// from (the till's receipt register for the charge-document generation): the current header.
class TekuciDokument {
public:
    virtual ~TekuciDokument() = default;
    // Empty when no document is current.
    virtual QString TekuceZaglavljeID() const = 0;
    // The connection the window reads it on.
    virtual ado::TADOConnection& VezaDokumenta() const = 0;
    // After the dialog wrote: the window reads its list again and stands on the same document.
    virtual void OsvjeziTekuciDokument() = 0;
};

} // namespace framework
