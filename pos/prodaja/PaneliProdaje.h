#pragma once

// What the goods, classifier, favourites and card panels of the sale screens offer: the
// classifiers with a quick key, the favourites, the active payment cards, the goods a classifier's buttons
// show and the goods of a favourite. Both sale screens read them here; their buttons are built from
// DugmadPanela.

#include "pos/prodaja/RobaProdaje.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// A classifier with a quick key (`BrziPristup`), in the order of the keys; `Rbr` numbers the
// classifiers by name (the button's number).
struct KlasifikatorProdaje {
    QString ID, BrziPristup, Naziv, SlikaMala, Boja;
    int Rbr = 0;
};
// One favourite of the bar, by its `RedniBroj`.
struct FavoritProdaje {
    int RedniBroj = 0;
    QString RobaID, RobaNaziv, SlikaMala;
    bool ispisiNaziv = false;
};

// An active payment card of the card panel, by name; its picture file (in the program's "Ikone").
struct KarticaProdaje {
    QString ID, Naziv, SlikaMala;
};

// Identifiers as the screens compare them: upper case in braces (empty stays empty).
QString KljucProdaje(const QString& id);

QList<KlasifikatorProdaje> UcitajKlasifikatoreProdaje(ado::TADOConnection& conn);
QList<FavoritProdaje> UcitajFavoriteProdaje(ado::TADOConnection& conn);
QList<KarticaProdaje> UcitajKarticeProdaje(ado::TADOConnection& conn);

// The classifier of a quick key; nullptr for an empty or unknown key.
const KlasifikatorProdaje* KlasifikatorPoBrzomPristupu(const QList<KlasifikatorProdaje>& klasifikatori,
                                                       const QString& brziPristup);
// Indexes of the goods the buttons show: of the classifier (every one when empty) whose name
// holds the text (any name when empty), in the goods' order.
QList<int> RobaZaDugmad(const QList<RobaProdaje>& roba, const QString& klasifikatorID,
                        const QString& filterNaziva);
// Index of the goods of an identifier among all goods on sale; -1 when it is not on sale.
int IndeksRobe(const QList<RobaProdaje>& roba, const QString& robaID);

} // namespace pos::prodaja
