#pragma once

// The posting of a till-to-server package's documents into the general ledger, in five steps
// by document class: each step finds the unit's document kinds and their periods and posts them
// by the ledger's posting of the class (issued invoices, cash sales, issue notes); a class whose
// posting is not in the program is listed as not posted, so the clerk sees what waits.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos::uvoz {

struct KorakKnjizenjaUvoza {
    QStringList klase; // FakturiranjeKlaseDokumenata.Naziv of the step
    QString labela;    // the progress text while the step runs
};
const std::vector<KorakKnjizenjaUvoza>& KoraciKnjizenjaUvoza();

struct KnjizenjeUvoza {
    int proknjizeno = 0;
    QStringList linije; // what the steps noticed, each line ending in a line break
};

// The ticks of the import: the posting runs' own messages, and the note of documents already
// imported (issued invoices and receipt notes).
struct PorukeKnjizenjaUvoza {
    bool prikazi = false;
    bool akoUvezen = false;
};

// Runs the steps for the package's unit. With the package's document headers given (an SQL
// list of quoted identifiers, as the import builds it), only headers dated od to do count.
KnjizenjeUvoza ProknjiziUvezeneDokumente(ado::TADOConnection& conn, const QString& PJID,
                                         const QString& listaZaglavljaID, const QDate& od, const QDate& do_,
                                         const std::function<void(const QString&)>& labela = {},
                                         const PorukeKnjizenjaUvoza& poruke = {});

// "* Ukupno proknjiženih dokumena: N." and, when the steps noticed something, the lines.
QString PorukaKnjizenjaUvoza(const KnjizenjeUvoza& k);

} // namespace pos::uvoz
