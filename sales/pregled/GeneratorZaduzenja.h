#pragma once

// The charge document generator of the document forms ("Generiranje dokumenta zaduženja"): the
// current document becomes a purchasing-side document that takes its goods into a business
// unit, valued at the last purchase price; the selling prices of its items go into the unit's
// selling price lists. Plain rules; the dialog proposes, asks and shows.

#include "sales/pregled/RacunIzDokumenata.h"

namespace sales::pregled {

using Obavijest = std::function<void(const QString& tekst)>;

// Where the source lives: a sales document (its items, linked in FakturiranjeVeze) or an issued
// till receipt (POSBlagajnaStavke, linked in POSBlagajnaZaduzenjaVeze).
enum class IzvorZaduzenja { DokumentProdaje, RacunBlagajne };

// "Za taj dokument napravljen je ..." for a document already made from the source, empty when
// there is none: from the base-document links (only when the made document's kind checks its
// documents), and with saRacunima also from the delivery-note links, which win (the sales
// generator; its first text then ends with CR LF).
QString PorukaVecGeneriran(ado::TADOConnection& conn, const QString& izvorID, bool prodaja,
                           IzvorZaduzenja izvor = IzvorZaduzenja::DokumentProdaje);

// What the dialog proposes from the source: the receiving unit (the contact's charge unit, else
// the partner's, else the source kind's default) and the partner (the one its invoices are
// booked under, when it has one).
struct PrijedlogZaduzenja {
    QString poslovnaJedinicaID;
    QString poslovniPartnerID;
};
PrijedlogZaduzenja PredloziZaduzenje(ado::TADOConnection& conn, const QString& izvorID,
                                     const QString& zadanaJedinicaID,
                                     IzvorZaduzenja izvor = IzvorZaduzenja::DokumentProdaje);
// The header table of the source.
QString TablicaIzvora(IzvorZaduzenja izvor);
// The receiving unit of another partner picked in the dialog.
QString JedinicaPartnera(ado::TADOConnection& conn, const QString& partnerID,
                         const QString& zadanaJedinicaID);

// The largest number of the kind, entity, unit (none: documents without one) and year, + 1.
int SljedeciBroj(ado::TADOConnection& conn, const QString& dokumentID, const QString& radnaOrganizacijaID,
                 const QString& poslovnaJedinicaID, const QDate& datum);

struct PodaciZaduzenja {
    QString izvorID;
    IzvorZaduzenja izvor = IzvorZaduzenja::DokumentProdaje;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID, dokumentID, poslovniPartnerID, poslovniPartner;
    QDate datum;
    int broj = 0;
    bool neInicijalizirajOpis = false, neInicijalizirajNapomenu = false; // of the source kind
};

struct RezultatGeneratora {
    QString id;
    int broj = 0;
    QStringList bezNabavneCijene;   // "Za ... nema nabavne cijene." per goods name
    bool cjenikPromijenjen = false; // a selling price list row was written
};

// Writes the charge document, its items, the link, the source's status "O" and the selling
// prices, in one transaction: all or nothing. A till receipt gives the charge document its
// entity, contact, cost centre, clerk, description and note (none of its payment or fiscal data). The
// price-list questions go to pitaj, its notices to obavijesti.
RezultatGeneratora GenerirajZaduzenje(ado::TADOConnection& conn, const PodaciZaduzenja& p,
                                      const Pitanje& pitaj, const Obavijest& obavijesti);

// The selling prices of one charge item into the valid list of the header's unit in the home
// currency of its date (created, dated danas, when missing) and, when asked, into newer prepared
// lists. True when a price row was written.
bool DodajCijenu(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& zaglavljeID,
                 const QString& stavkaID, const Pitanje& pitaj, const Obavijest& obavijesti,
                 const QDate& danas = QDate::currentDate());
// One price row into the list L unless its current price (an entry that came from a document
// item) is the same, or the user keeps it. True when written.
bool ZapisiUCjenik(ado::TADOConnection& conn, const QString& cjenikID, const QString& stavkaID,
                   const Pitanje& pitaj, const Obavijest& obavijesti);

} // namespace sales::pregled
