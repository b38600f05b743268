#pragma once

// A till receipt filled from open sales documents: the documents of a kind (of the till's unit,
// a period and a buyer when given; "open" ones have no link yet), and for every marked document,
// in one transaction: its items appended to the open receipt's item table (line numbers from the
// shared counter), its status "F", and, for an outgoing document without a link, a storno
// document of the same kind dated today with negated quantities and amounts, linked to it.

#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UpisStavke.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::izdokumenata {

struct UvjetiDokumenata {
    QString RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, PoslovniPartnerID;
    QDate OdDatuma, DoDatuma;
    bool samoOtvoreni = true;
};

struct DokumentZaRacun {
    QString ID, PoslovniPartner, Opis;
    QDate Datum;
    int Broj = 0;
    double Ukupno = 0;
    bool Izlazni = false;
};

QList<DokumentZaRacun> DohvatiDokumenteZaRacun(ado::TADOConnection& conn, const UvjetiDokumenata& u);
// The items of a document as they go to the receipt: the unit price is the item's own when its
// purpose has the tax in the price, else the amount per unit (0 without a quantity).
QList<prodaja::GotovaStavka> StavkeDokumentaZaRacun(ado::TADOConnection& conn, const QString& ZaglavljeID);

class RacunIzDokumenata {
public:
    RacunIzDokumenata(ado::TADOConnection& conn, prodaja::NaziviTempTablica tablice,
                      prodaja::UvjetiBlagajne uvjeti, int pozicija);
    // The marked documents in order; the numbers of the storno documents made.
    QStringList Prenesi(const QList<DokumentZaRacun>& oznaceni);
    // The storno of one document; its number.
    QString GenerirajDokStorno(const QString& ZaglavljeID);

private:
    ado::TADOConnection& conn_;
    prodaja::NaziviTempTablica t_;
    prodaja::UvjetiBlagajne uvjeti_;
    int pozicija_;
};

} // namespace pos::izdokumenata
