#pragma once

// The sales document generator of the document forms ("Generiranje dokumenta prodaje"): the
// current document (an offer, order, delivery note, work order, cancelled advance invoice ...)
// becomes a sales document, with an accompanying charge document when the source kind names one.
// Plain rules; the dialog proposes, asks and shows.

#include "sales/pregled/GeneratorZaduzenja.h"

namespace sales::pregled {

struct PodaciProdaje {
    QString izvorID;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID, dokumentID, poslovniPartnerID, poslovniPartner;
    int broj = 0;
    QDate datum, valuta;
    QString fakturiraID, nacinPlacanjaID; // chosen in the dialog, may be empty
    bool radniNalog = false;              // opened from a service work order
    bool izabranIzlazni = false;          // the source's kind is an output kind
    bool konacniPredujam = false;         // final invoice from a cancelled advance invoice
    QString korisnik;
};

// The checks of the confirm before anything is written, in their order: the year question
// (No stops silently), the reasons against the chosen kind, the unclosed cash invoices of the
// day, the payment method and employee. Empty when the generation may go on; " " for a silent stop.
QString ProvjeriProdaju(ado::TADOConnection& conn, const PodaciProdaje& p, const Pitanje& pitaj);

struct RezultatProdaje {
    QString prodajaID, zaduzenjeID;
    int broj = 0;
    QStringList bezNabavneCijene;
};

// Writes the charge document (when the source kind names a kind for new documents and this is
// no final invoice), the sales document with its types of work and items, the links, the
// reference of a final invoice and the source's status "F", in one transaction.
RezultatProdaje GenerirajProdaju(ado::TADOConnection& conn, const PodaciProdaje& p,
                                 const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::pregled
