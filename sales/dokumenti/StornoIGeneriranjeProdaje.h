#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the dialog "Storniraj dokument i generiraj dokument prodaje" chose.
struct ZahtjevGeneriranjaProdaje {
    QString izvorID; // the reservation
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // unit of both new documents
    QString dokumentID;         // kind of the sales document
    QString klasa;              // its class ("Računi", "Gotovinski računi", "Prodaja")
    QString sljedecaVrstaID;    // follow-up kind of the source's kind: the charge document; empty: none
    QDate datum;
    QDate valuta;
    int broj = 0; // number of the sales document, as entered
    QString poslovniPartnerID;
    QString fakturiraID;
    QString nacinPlacanjaID;
    bool neInicijalizirajOpis = false, neInicijalizirajNapomenu = false, neInitOpisStavke = false;
    QString korisnik;
};

struct RezultatGeneriranjaProdaje {
    QString zaduzenjeID; // the charge document, empty without a follow-up kind
    int zaduzenjeBroj = 0;
    QString prodajaID;
};

// Turns a reservation into a sale: the charge document that cancels it (when its kind names a
// follow-up kind; quantities and amounts negated), the sales document copied from it, the links
// FakturiranjeVeze and FakturiranjeRacuniOtpremnice, and the status "F" on the source. All or
// nothing.
class StornoIGeneriranjeProdaje {
public:
    explicit StornoIGeneriranjeProdaje(ado::TADOConnection& conn) : conn_(conn) {}

    // The kinds a reservation may be turned into (the classes "Računi", "Gotovinski računi",
    // "Prodaja"), by name.
    static QString SqlVrsta();
    // A source already turned into a sale takes the status "F".
    void OznaciGeneriran(const QString& izvorID) const;

    // "Za taj dokument napravljen je ..." when a document was already generated from the source.
    QString VecGeneriran(const QString& izvorID) const;
    // The checks before generating, as the dialog shows them (empty when all pass): unclosed cash
    // invoices of the kind on the date, the payment method and clerk an invoice needs.
    QString Provjeri(const ZahtjevGeneriranjaProdaje& z) const;
    // Refusals and failures raise std::runtime_error with the user's message.
    RezultatGeneriranjaProdaje Generiraj(const ZahtjevGeneriranjaProdaje& z,
                                         const QDateTime& sada = QDateTime::currentDateTime()) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
