#pragma once

// Booking an issued till receipt into the sales ledger, inside the transaction:
// plain receipts of a day are gathered into one sales document per entity, unit and document
// kind (found again under a lock on those keys, so two tills never open two), a receipt on
// document or on credit gets a document of its own. Equal goods at an equal price and VAT
// without a rebate share one line of a collective document.

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::naplata {

// The receipt as the booking reads it.
struct RacunZaKnjizenje {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID, POSZaglavljeID;
    QDateTime Datum;
    bool zaseban = false; // on document or on credit: a document of its own
    QString OznakaPratecegDokumenta;
    QString StatusKnjizenjaID, MjestoTroskaID, PoslovniPartnerID, PoslovniPartnerKontaktID;
    // On a document of the class "Računi": payment method, cashier, issue time, due date.
    bool klasaRacuni = false;
    QString NacinPlacanjaID, FakturiraID;
    QDateTime FisDatumVrijemeIzdavanja;
    double Gotovina = 0, Cekovi = 0, Kartice = 0, Kredit = 0, Odgoda = 0, Ostalo = 0, Uplata = 0;
};

class KnjizenjeRacuna {
public:
    explicit KnjizenjeRacuna(ado::TADOConnection& conn);

    // The sales document of the receipt (found or added) with the receipt's payments added;
    // its ID. Throws when no document number could be given.
    QString KnjiziZaglavlje(const RacunZaKnjizenje& r);

    // Each item of the written receipt onto a line of the document and linked to it. A line
    // that cannot be written does not stop the booking: the receipt is marked
    // (`PotvrdiZapis` = 0) and the message is added to `upozorenja`. Other errors throw.
    void KnjiziStavke(const RacunZaKnjizenje& r, const QString& fakturiranjeZaglavljeID, QString& upozorenja);

private:
    ado::TADOConnection& conn_;
};

inline constexpr char kProblemInsert[] = "POZOR!\r\n\r\nPostoji problem (INSERT) sa knjiženjem "
                                         "računa!\r\n\r\nOBAVEZNO prijaviti problem u Dravik!";
inline constexpr char kProblemUpdate[] = "POZOR!\r\n\r\nMožda postoji problem (UPDATE) sa knjiženjem "
                                         "računa!\r\n\r\nOBAVEZNO prijaviti problem u Dravik!";

} // namespace pos::naplata
