#pragma once

// Rules of the sales price lists: the header checks (euro from 1.1.2023, kuna before), the
// valid-list toggle, the price arithmetic of an item, and the correction of a whole list for
// a VAT change or a price rise or cut, done in the database as one statement.

#include "platform/ado/TADOConnection.h"

namespace ado {
class TADOQuery;
}

#include <QDate>
#include <QString>

namespace masterdata {

// The reasons a header cannot be saved (each line ending in "\r\n"); empty when it can.
// valuta: the three-letter code of the list's currency, empty when none is chosen.
QString ProvjeriZaglavljeCjenika(const QDate& datum, bool imaValutu, const QString& troslovnaOznaka);
inline const QString kNeMozeteNastaviti = QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n");

// Toggles the validity of a list: a valid one becomes not valid; one that is not valid
// becomes the valid list of its unit and currency, the others that were valid are cleared
// (NULL, and the newest of them 0). One transaction.
void OznaciCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID);

// The number of a new item of a list: one above the list's highest. Taken under the list's
// counter lock, which holds to the end of the transaction open on the connection, so the item
// must be written in that same transaction; two workstations never take the same number.
int SljedeciRedniBrojStavke(ado::TADOConnection& conn, const QString& cjenikID);
// The list's counter lock alone, for statements that number their item themselves.
void ZakljucajBrojeveStavki(ado::TADOConnection& conn, const QString& cjenikID);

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

// Copies the current items of a list (each article's highest RedniBroj) into another list as
// new items numbered 1. From a kuna list into a euro list the kuna items (and those without a
// currency) take the euro currency and their prices at the rate of 31.12.2022 (with VAT to 2
// decimals, the others to 4); other items keep theirs. One INSERT in a transaction; answers
// the items added.
int KopirajCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID);
// The window (form class and module) that shows the document an item of a price list came
// from, by the document's kind: the price-change record, the production receipt, or else the
// purchase receipt.
struct IzvorStavke {
    QString klasa;
    QString modul;
};
IzvorStavke IzvorStavkeCjenika(const QString& vrstaDokumenta);

// The item columns of a copy from one list into another (items as s, their currency as v): from
// a kuna list into a euro list the kuna items (and those without a currency) take the euro
// currency and their prices at the rate of 31.12.2022 (with VAT to 2 decimals, the others to 4);
// otherwise the columns as they are. vrsta: "Prodajni" or "Ugovorni", the lists' kind.
struct IzraziKopijeCjenika {
    QString valuta, cijena, cijenaSPDV, nabavnaCijena, ruc;
};
IzraziKopijeCjenika IzraziKopije(ado::TADOConnection& conn, const QString& vrsta, const QString& izvorID,
                                 const QString& noviID);
// The statement KopirajCjenik runs, and the number of items it copies (the source's articles).
QString UpitKopijeCjenika(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID);
int BrojStavakaZaKopiju(ado::TADOConnection& conn, const QString& izvorID);

// The goods list of a price list's item entry, for the list's entity, business unit and date:
// one row per article, in name order, with its names and codes, picture, deposits, classifier
// and unit names, its VAT rate on the date (Porez), the price of its newest item in the
// entity's valid lists of the unit in the home currency of the date (NabavnaCijena, Cijena,
// CijenaSPDV, ValutaID, OznakaValute; empty without one), and its stock in the entity for the
// year of the date (and the year before when the entity counts it, RobnoStanjeIZaPrethodnuGodinu):
// over all units (Stanje) and in the list's unit (Veleprodaja).
struct ParametriRobeCjenika {
    QString radnaOrganizacijaID, poslovnaJedinicaID;
    QDate datum;
    bool operator==(const ParametriRobeCjenika&) const = default;
};
void OtvoriRobuCjenika(ado::TADOQuery& q, const ParametriRobeCjenika& p);

// What the goods search box seeks for a typed text: a number longer than 7 characters a bar
// code, a shorter one a catalogue code or a code (by the user's setting), each exactly; "#"
// and a text a catalogue code beginning with the rest; any other text a name beginning with
// it, or, when it begins with "%" and holds a further "%" from its third character on, a name
// holding every part between the "%" signs.
struct PretragaRobe {
    QString stupac;     // BarCode, KataloskaOznaka, Oznaka or Naziv
    QString vrijednost; // a number: the exact value
    QString filter;     // a text: the filter expression over the goods list
    QString nema;       // the message when nothing is found
};
PretragaRobe UvjetPretrageRobe(const QString& tekst, bool trazitiPoKataloskojOznaci);

} // namespace masterdata
