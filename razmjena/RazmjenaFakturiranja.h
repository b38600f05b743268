#pragma once

// The sales data package: the current business entity's sales documents (headers and items) of
// a period, or of every date, with the master and code-list rows they name, written as
// "Fakturiranje_" + OIB + ".zip"; and its import into another installation, where every row is
// placed by its natural key (a partner by tax number, goods by code, a header by entity,
// business unit, document kind, year and number, an item by its header and line number) and
// updated when found, added with a new ID when not. The import is one transaction.

#include "razmjena/IzvozFinancijsko.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/UvozFinancijsko.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace razmjena {

struct OpcijeIzvozaFakturiranje : OpcijeIzvozaFinancijsko {
    QString poslovnaJedinicaID; // empty: every business unit ("Sve")
};

// The package's tables in the order of its table list.
const QStringList& TabliceProdajnogPaketa();

// Writes the package into the work folder; the full path of the ZIP. Throws EPaket with the
// user's message ("Izvoz nije uspio." with the key report, the missing server name ...).
QString IzveziFakturiranje(ado::TADOConnection& conn, const OpcijeIzvozaFakturiranje& o,
                           const Napredak& napredak = {});

struct RezultatUvozaFakturiranje {
    int zaglavlja = 0, stavke = 0;         // added
    int azuriranaZaglavlja = 0, sifre = 0; // headers updated; code-list, partner and goods rows added
};

// Reads a package of the current entity (the options of the ledger import: entity, format, ZIP
// and the local unpack folder). Throws EPaket with the user's message; nothing is then written.
RezultatUvozaFakturiranje UveziFakturiranje(ado::TADOConnection& conn, const OpcijeUvozaFinancijsko& o,
                                            const Napredak& napredak = {});

} // namespace razmjena
