#pragma once

// The label rows of a print, one per label: price labels and product declarations for the
// lines of goods documents (a receipt's lines) and for goods chosen one by one. Each run is
// one statement over the documents, the goods, their classifier and units, the partner and
// the sales price lists; the price texts and the second-currency amounts are completed from
// the currencies of the date, and a row is repeated for the number of labels it asks for.

#include "goods/naljepnice/RedNaljepnice.h"
#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace goods::naljepnice {

enum class VrstaIspisa { Etikete, Deklaracije };

// The choice of document lines.
struct UvjetiPoPrijemu {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QDate NaDatum; // its year is the documents' year; the date picks the currencies
    QString DokumentID;
    int OdBroja = 0, DoBroja = 0;
    bool StavkeOdDo = false;
    int OdStavke = 0, DoStavke = 0;
    bool KlasifikatoriOdDo = false;
    QString OdKlasifikatora, DoKlasifikatora; // codes, compared as text
    QString DioNaziva;                        // empty: any name
    int VrijemeDohvata = 30;                  // seconds before the statement is cancelled
};

// One goods item of the chosen list, in the order of adding (Sort 1, 2, 3 ...).
struct IzabranaRoba {
    QString ID;
    QString Naziv;
    QString Oznaka;
    int Kolicina = 1;
    int Sort = 0;
};

struct UvjetiPoIzboru {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QDate NaDatum;
    QList<IzabranaRoba> Roba;
    int VrijemeDohvata = 30;
};

// Told the text of each step of a run ("Dohvat podataka...", "Određivanje broja etiketa...",
// "Završni prihvat podataka...").
using KorakPodataka = std::function<void(const QString&)>;

// The rows of the document lines, by document and line number; a line of goods marked for one
// label (declaration) a piece repeated for its quantity rounded up.
QList<RedNaljepnice> PodaciPoPrijemu(ado::TADOConnection& conn, VrstaIspisa vrsta, const UvjetiPoPrijemu& u,
                                     const KorakPodataka& korak = {});
// The rows of the chosen goods in the order of the list, each repeated for its quantity. Price
// labels come only for goods with a line in the unit during the date's year; declarations only
// for goods with a classifier.
QList<RedNaljepnice> PodaciPoIzboru(ado::TADOConnection& conn, VrstaIspisa vrsta, const UvjetiPoIzboru& u,
                                    const KorakPodataka& korak = {});

// The price and currency texts of the rows (the home currency's mark, the second currency,
// its rate and converted prices, the price per second unit, the discounted price, the deposit).
void DovrsiRedove(ado::TADOConnection& conn, const QDate& naDatum, QList<RedNaljepnice>& redovi);

} // namespace goods::naljepnice
