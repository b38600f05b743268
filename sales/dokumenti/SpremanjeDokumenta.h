#pragma once

#include "sales/dokumenti/ObracunStavke.h"
#include "sales/dokumenti/PravilaZaglavljaProdaje.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales {

// A sales document written without a screen (generators, imports, the POS): its header ...
struct NoviDokumentProdaje {
    KljucBroja kljuc;
    QString poslovniPartnerID;
    QString poslovniPartner;
    QString fakturiraID;
    QString nacinPlacanjaID;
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
    NacinObracunaStavke nacin;
    VrijednostiStavke vrijednosti;
};

// What was written.
struct SpremljeniDokument {
    QString id;
    int broj = 0;
    long double iznos = 0;
};

// Writes a whole sales document in one transaction (the connection's, else its own): the next
// number of its counter under the counter's lock, the header, every item computed forward with
// running numbers in one statement, and the header's total from its items. All or nothing.
SpremljeniDokument SpremiDokumentProdaje(ado::TADOConnection& conn, const NoviDokumentProdaje& dokument,
                                         const QList<NovaStavkaProdaje>& stavke);

} // namespace sales
