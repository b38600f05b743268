#pragma once

#include "documents/PravilaZaglavljaProdaje.h"
#include "sales/dokumenti/ObracunStavke.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// A sales document written without a screen (generators, imports, the POS): its header ...
struct NoviDokumentProdaje {
    documents::KljucBroja kljuc;
    QString poslovniPartnerID;
    QString poslovniPartner; // as typed; the saved header takes the partner register's name
    QString fakturiraID;
    QString nacinPlacanjaID;
    QString poslovniPartnerKontaktID; // the partner's contact (a hotel guest of a room); may be empty
    QDate valuta;
    long double popust1 = 0, popust2 = 0, provizija = 0;
    QString korisnik;
};

// ... and its items: goods, VAT purpose and rate and the values typed; the amounts are
// computed by the item rules.
struct NovaStavkaProdaje {
    QString robaID;
    QString robaNaziv;
    QString namjenaID;
    QString porezNaDodanuVrijednostID;
    QString opis; // the item's text; may be empty
    NacinObracunaStavke nacin;
    VrijednostiStavke vrijednosti;
};

// What was written.
struct SpremljeniDokument {
    QString id;
    int broj = 0;
    long double iznos = 0;
};

// Writes a whole sales document in one statement (part of the connection's transaction when one
// is open): the next number of its counter under the counter's lock, every item computed forward
// with running numbers, and the header with the buyer's name as the partner register holds it and
// its total from its items (by their recapitulation, read before the statement, when the header
// has document discounts). All or nothing.
SpremljeniDokument SpremiDokumentProdaje(ado::TADOConnection& conn, const NoviDokumentProdaje& dokument,
                                         const QList<NovaStavkaProdaje>& stavke);

} // namespace sales::dokumenti
