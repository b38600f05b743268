#pragma once

// The charge document of a goods document whose items are products: a new input document of
// another unit whose items are the products' components, exploded through the bills of materials
// in force on the source's date and priced from the chosen unit's valid sales price list; the
// products' purchase value is shared out over the components by their gross selling value. The
// whole charge document (header, items, the link that marks the source as done and the source's
// status "O") is one transaction, numbered under the shared counter's lock: a source with a link
// row is refused and nothing is written twice; a failure leaves nothing behind. The sales document
// of the products, when asked for, is a second transaction of its own (header and items or neither).

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

struct ZahtjevZaduzenja {
    QString zapisnikID;     // the source header
    QString zapisnikPJID;   // the unit named in the hint of a failed component query, if any
    QString sastavnicePJID; // the unit whose bills of materials are used
    QString prodCjenikPJID; // the unit whose sales price list prices the components
    bool ulazni = true;     // the source's kind is an input kind: input quantities and purchase amounts
    // The charge document as chosen in the dialog.
    QString poslovnaJedinicaID, dokumentID, poslovniPartnerID;
    QDate datum;
    int broj = 0; // the number shown; taken meanwhile by another workstation: the counter's next
};

struct RezultatZaduzenja {
    bool uspjeh = false;
    int brojDokumenata = 0; // charge documents written (0 or 1)
    QString zaduzenjeID;
    int broj = 0;   // the number the charge document was written with
    QString greske; // each entry ends with "\r\n"
    QString poruka; // the closing message of the run
};

class GeneriranjeZaduzenjaIzSastavnica {
public:
    explicit GeneriranjeZaduzenjaIzSastavnica(ado::TADOConnection& conn) : conn_(conn) {}

    // "Za ovaj dokument već je napravljen dokument zaduženja: ..." for the charge document already
    // written from the source; empty when none.
    QString PostojeceZaduzenje(const QString& zapisnikID) const;

    RezultatZaduzenja Generiraj(const ZahtjevZaduzenja& z) const;
    // The message of a component query that failed with the database's error text: with the hint
    // to check the unit's sales flags when the error is a table the statement did not join, naming
    // the unit when one is given.
    static QString PorukaSastavnica(const QString& greska, const QString& zapisnikPJID);
    // The statement of the components (its parameters named), for the user who asks to see it.
    static QString UpitSastavnica();

    // The sales document of the source's products for the kind's sales unit and kind, dated on the
    // charge date and due 15 days later; its ID, empty when it was not written (the message said why;
    // a source without goods gives none and says nothing).
    QString GenerirajDokumentIzlaza(const QString& zapisnikID, const QDate& datum) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::proizvodnja
