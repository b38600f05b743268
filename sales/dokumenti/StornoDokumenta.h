#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the storno dialog chose for the storno document of the source.
struct ZahtjevStorna {
    QString izvorID;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID;
    QString dokumentID; // the storno's kind
    QDate datum;
    QDate valuta;
    QString poslovniPartnerID;      // empty: the source's buyer
    QString fakturiraID;            // empty: as copied
    QString nacinPlacanjaID;        // empty: as copied
    QString klasaVlasnika;          // class of the form's kind ("Računi", "Gotovinski računi" ...)
    double stornoIznosPredujma = 0; // part of an advance invoice; 0: the whole document
    QString korisnik;
};

struct RezultatStorna {
    QString id;
    int broj = 0;
    bool izvorStorniran = false; // the source got the status "S"
};

// The storno of a sales document: a new open header with the source's data, negated amounts and
// the next number of its kind, unit and year, a negated copy of every item, the reference row
// that links it to the source, and the status "S" on the source (a posted source keeps "K"; a
// partial storno of an advance marks it only when it takes the rest). All in one transaction.
class StornoDokumenta {
public:
    explicit StornoDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    // The kinds whose class contains the text :k, by name.
    static QString SqlVrsta();
    // The buyer's payment term on the date in his sales conditions; 0 when he has none.
    int RokPlacanjaKupca(const QString& poslovniPartnerID, const QDate& datum) const;
    // What the header says it is based on ("" for nothing).
    QString NaTemelju(const QString& zaglavljeID) const;

    // Refusals and failures raise std::runtime_error with the user's message; nothing is written.
    RezultatStorna Storniraj(const ZahtjevStorna& z,
                             const QDateTime& sada = QDateTime::currentDateTime()) const;

    // The part of an advance invoice not yet cancelled: its amount plus the (negative) advances
    // that reference it, each brought to two decimals.
    double PreostaliIznosPredujma(const QString& izvorID) const;

    // Whether the document was fiscalized (it carries a JIR).
    bool Fiskaliziran(const QString& zaglavljeID) const;

    // The storno of a fiscalized receipt is closed at once, paid back in the source's payment
    // kinds (a partial storno of an advance its share in each), with its final fiscal number, and fiscalized
    // through `fiskaliziraj` (unit, header), which answers whether a JIR came back. A storno whose
    // fiscalization failed stays closed and is offered for subsequent fiscalization like any receipt.
    bool ZakljuciIFiskaliziraj(
        const QString& stornoID,
        const std::function<bool(const QString& jedinica, const QString& zaglavlje)>& fiskaliziraj,
        const QDateTime& sada = QDateTime::currentDateTime()) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
