#pragma once

// "Generiranje računa po otpremnicama": the delivery notes of a period not yet invoiced become
// one open sales invoice per customer, every note item an invoice item, every note linked to
// its invoice (FakturiranjeRacuniOtpremnice and FakturiranjeVeze) and marked invoiced ("F").
// With the contract price control the notes' goods must first be priced in the customer's
// contract price list in force, and every item's price and rebate are aligned to the prices in
// force on the invoice date. The whole run is one transaction of set-based statements.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

struct PodaciOtpremnica {
    QString radnaOrganizacijaID;
    QDate odDatuma, doDatuma, datumRacuna;
    QString poslovnaJedinicaOtpremnicaID; // empty: every unit
    QString poslovniPartnerID;            // empty: every partner
    QString dokumentOtpremniceID;         // empty: every kind invoiced from delivery notes
    QString nazivDokumentaOtpremnice;     // the note kind named in the invoices' "na temelju" text
    QString poslovnaJedinicaRacunaID, dokumentRacunaID;
    QString fakturiraID, nacinPlacanjaID;
    bool kontrolaUgovornogCjenika = false;
    bool upozorenje = false; // ask before an item is aligned to the price lists
};

// A goods item of a customer's notes that the customer's contract price list in force lacks.
struct NedostajucaCijena {
    QString partner, kataloskaOznaka, roba;
};

// The question asked per differing item when upozorenje is set: true aligns it.
using PitanjeCijene = std::function<bool(const QString& tekst)>;

// The invoice kind of a run, fixed when the window opens: the general setting's kind of invoices
// from delivery notes when set, else the shipped "Računi po otpremnicama" (it moves no goods, which
// the notes took out already), else "Računi"; empty when there is none.
QString PredlozeniDokumentRacuna(ado::TADOConnection& conn);

// The checks of the confirm that carry a message: empty when the run may go on. An invoice kind
// that takes goods out is refused for notes of a kind that took them out already (the goods would
// leave the stock twice), and one that moves no goods for notes whose goods did not leave (they
// would never leave), each naming the kind to choose and where it is set.
QString ProvjeriRacunePoOtpremnicama(ado::TADOConnection& conn, const PodaciOtpremnica& p);

// The goods of the notes the run would invoice that no contract price list in force of the
// note's partner and unit prices, in the home currency of the period's end; ordered by partner
// and goods name.
QList<NedostajucaCijena> NedostajuceUgovorneCijene(ado::TADOConnection& conn, const PodaciOtpremnica& p);

// Writes the report of the missing contract prices into the open report (RepBegin): page head,
// company header, the table of partner, catalogue code and goods name.
void IspisiNedostajuceCijene(const QList<NedostajucaCijena>& redovi);

// Writes the invoices; the number written. Nothing is written when the contract price control
// finds missing prices (the caller shows them first). An invoice kind whose direction does not
// agree with the notes' is refused with the check's message (std::runtime_error) before anything
// is written. A database error rolls back everything.
int GenerirajRacunePoOtpremnicama(ado::TADOConnection& conn, const PodaciOtpremnica& p,
                                  const PitanjeCijene& pitaj,
                                  const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::pregled
