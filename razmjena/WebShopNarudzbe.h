#pragma once

// Orders of a Marker or Nivago web shop brought in as sales documents: the answer document read
// (root Webshop, one WebshopOrder per order), every new order one document of the kind of its
// customers with its partner, goods lines and delivery line. An order whose number already
// stands as a document of the kind and unit this year is skipped, so a download can be repeated;
// each order is written in one transaction, so a refused one leaves nothing behind.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace razmjena {

struct StavkaNarudzbe {
    QString id, code, basic_price, price, qty, total, tax, Title;
};
struct NarudzbaWeba {
    QMap<QString, QString> atributi; // of the order element
    QMap<QString, QString> kupac;    // FirstName, LastName, OIB, Email ...
    QList<StavkaNarudzbe> stavke;
    QList<QMap<QString, QString>> dodatno; // WebshopOrderExtraItem (memo only)
};
// The orders of an answer; false when the root element is not Webshop or the XML cannot be read
// (the reason in `greska`).
bool ProcitajNarudzbe(const QByteArray& xml, QList<NarudzbaWeba>& narudzbe, QString* greska = nullptr);
// The control memo's lines of one order.
QStringList IspisNarudzbe(const NarudzbaWeba& n);

struct PostavkeUvozaNarudzbi {
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // the entity's default sales unit
    QString dokumentID;         // the order kind of the chosen customers
    QString dostavaRobaID;      // the delivery line's goods
    QString nepoznataRobaID;    // the goods of unknown products
    bool zaB2C = true;
};
// The reasons a download cannot start (each line as the form lists it); empty when it can.
QStringList RazloziZaPrekidUvoza(const PostavkeUvozaNarudzbi& p, bool postavkeUUredjivanju,
                                 const QString& urlNarudzbi);

struct RezultatUvozaNarudzbi {
    int uvezeno = 0;
    QStringList poruke; // one per refused order
    QStringList memo;
};
RezultatUvozaNarudzbi UveziNarudzbe(ado::TADOConnection& conn, const PostavkeUvozaNarudzbi& p,
                                    const QList<NarudzbaWeba>& narudzbe);

} // namespace razmjena
