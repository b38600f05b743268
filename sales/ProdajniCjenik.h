#pragma once

// Rules of the sales price lists: the header checks (euro from 1.1.2023, kuna before), the
// valid-list toggle, the price arithmetic of an item, and the correction of a whole list for
// a VAT change or a price rise or cut, done in the database as one statement.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace sales {

// The reasons a header cannot be saved (each line ending in "\r\n"); empty when it can.
// valuta: the three-letter code of the list's currency, empty when none is chosen.
QString ProvjeriZaglavljeCjenika(const QDate& datum, bool imaValutu, const QString& troslovnaOznaka);
inline const QString kNeMozeteNastaviti = QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n");

// Toggles the validity of a list: a valid one becomes not valid; one that is not valid
// becomes the valid list of its unit and currency, the others that were valid are cleared
// (NULL, and the newest of them 0). One transaction.
void OznaciCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID);

// An item's prices after one of them changed (the guarded field rules): r the article's VAT
// rate on the list date, d the packaging deposit of the list's currency.
struct CijeneStavke {
    double Cijena = 0, CijenaSPDV = 0, NabavnaCijena = 0, RUC = 0;
};
CijeneStavke PromjenaCijeneStavke(const QString& stupac, CijeneStavke c, double stopa, double depozit);

// A correction of a list's items.
struct KorekcijaCjenika {
    QString cjenikID;
    bool samoZadnjeCijene = true; // only each article's current item (as the list shows them)
    bool bezPDV = false;          // "Korekcija prodajnih cijena bez PDV": prices without VAT follow
    bool zbogPDV = true;          // a new VAT rate; else a rise or cut
    double novaStopa = 0;         // percent, for a VAT change
    bool sviKlasifikatori = true;
    QString odKlasifikatora, doKlasifikatora; // names, both ends included
    QString pocetakNaziva;                    // the articles' names begin with it (LIKE)
    bool povecanje = true;
    double iznos = 0;
    bool postotak = true;
    QDate datum; // the list's date (the VAT rate of each article on it)
};
// Why the correction cannot run ("Nisu izabrani klasifikatori.", "Nije upisana vrijednost
// za sniženje/povećanje cijena."); empty when it can.
QString ProvjeriKorekciju(const KorekcijaCjenika& k);
// Recalculates the items in one UPDATE within a transaction; answers the rows changed.
int KorigirajCjenik(ado::TADOConnection& conn, const KorekcijaCjenika& k);

} // namespace sales
