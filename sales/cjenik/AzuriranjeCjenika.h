#pragma once

// The selling price list after an item of a price-change record is saved: a new item's
// prices become the goods item's current price in the valid list of the record's unit in the
// home currency of the record date (and, when the user agrees, in the prepared lists dated
// after it); an edited item corrects the entry it wrote. The questions are all asked first;
// then every write (a missing valid list, the entries) runs in one transaction, all or none.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

// The saved record item and its header.
struct StavkaZaCjenik {
    QString ID, RobaID;
    long double UlaznaNabavnaCijena = 0, RUCCijena = 0, ProdajnaCijenaBezPDVa = 0, ProdajnaCijenaSPDVom = 0;
    QString RadnaOrganizacijaID, PoslovnaJedinicaID;
    QDate Datum;            // the record date
    QString NazivDokumenta; // the record's kind
    bool izUnosa = true;    // saved from insert (else from edit)
};

// Yes/No questions and notices to the user.
struct RazgovorCjenika {
    std::function<bool(const QString& pitanje)> pitaj;
    std::function<void(const QString& poruka)> obavijesti;
};

struct IshodCjenika {
    QStringList upisaniCjenici; // the lists an entry went into, in the order written
    bool ispravljeno = false;   // an edited item's entry was corrected
    bool stvorenVazeci = false; // the valid list was created
    bool osvjezi = false;       // the open price-list windows are to be requeried
};

// Whether a kind writes no prices ("Zapisnik o odobrenom popustu").
bool BezUpisaUCjenik(const QString& nazivDokumenta);

// The update after an item save; nothing for the kind that writes no prices. A database error
// rolls back every write of the call and propagates.
IshodCjenika AzurirajCjenikIzZapisnika(ado::TADOConnection& conn, const StavkaZaCjenik& s,
                                       const RazgovorCjenika& r, const QDate& danas = QDate::currentDate());

// The update after a generator wrote a record: every item of the header becomes a new price of
// its goods, compared by the price with VAT, in the valid list of the record's unit in the home
// currency of the record date (created, dated danas, when there is none) and, when the user
// agrees, in the newer prepared lists. The questions come first: one per newer list, then one
// per goods whose current price came from a document dated after the record; then every write
// runs in the connection's transaction (or one of its own), as set-based statements.
IshodCjenika AzurirajCjenikIzGeneriranogZapisnika(ado::TADOConnection& conn, const QString& zaglavljeID,
                                                  const RazgovorCjenika& r,
                                                  const QDate& danas = QDate::currentDate());

// The question of a header delete: for every item of the header that set its goods' current
// price in the valid list of the record date, the goods name. Empty for kinds other than the
// three price-change kinds.
QStringList VazeceCijeneZaglavlja(ado::TADOConnection& conn, const QString& zaglavljeID);

} // namespace sales::cjenik
