#pragma once

// The goods attributes of one document item (size, colour ...): the attributes of the goods'
// classifier and their values, the item's rows, the initial split of the item's quantity over the
// values of the mandatory attributes by their package quantities, the check before closing, and
// the rows written all at once. The dialog TfrmNabavaUnosAtributaRobe shows them.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The item's column for "Roba" (the goods name) or "Kolicina" by the owner's module: purchasing
// and sales only (reception works on sales documents); empty for any other module.
QString KolonaStavkeZaAtribute(const QString& modul, const QString& rijec);

struct RedAtributa {
    QString atributID, atribut;
    QString vrijednostID, vrijednost;
    double kolicina = 0;
    QString opis;
};

struct StavkaZaAtribute {
    QString robaID;
    QString klasifikatorID; // "00000000-0000-0000-0000-000000000000" without a classifier
};
StavkaZaAtribute PodaciStavkeZaAtribute(ado::TADOConnection& conn, const QString& robaID);

struct Izbor {
    QString id, naziv;
};
// The attributes of the classifier, and the values of one attribute (by value).
QList<Izbor> AtributiKlasifikatora(ado::TADOConnection& conn, const QString& klasifikatorID);
QList<Izbor> VrijednostiAtributa(ado::TADOConnection& conn, const QString& atributID);
QList<RedAtributa> AtributiStavke(ado::TADOConnection& conn, const QString& stavkaID);
// Whether the classifier has any attribute whose entry is mandatory.
bool ImaObaveznihAtributa(ado::TADOConnection& conn, const QString& klasifikatorID);

// The reasons, each ending with a line break, why the initial fill cannot run; empty when it can.
QString RazloziInicijalnogUpisa(bool imaRedova, bool imaObaveznih, double kolicina);
// The multiplier of a package: g / l when l is at least 1, g at least l and g / l whole; else 0.
int MnozilacPaketa(int g, int l);
// The rows of the initial fill: for each mandatory attribute of the classifier (by name) its
// values (by value) with an initial quantity above 0, each at that quantity times the package's
// multiplier. The module picks the purchasing or the sales quantities.
QList<RedAtributa> InicijalniAtributi(ado::TADOConnection& conn, const QString& klasifikatorID,
                                      const QString& modul, int kolicina);
// Replaces the item's rows by these in one transaction (rows without attribute or value dropped).
void SpremiAtributeStavke(ado::TADOConnection& conn, const QString& stavkaID,
                          const QList<RedAtributa>& redovi);
// The question before closing when the rows' total (n) differs from the item's quantity (q);
// empty when they agree or nothing was entered.
QString PitanjeZaAtribute(int n, int q);

} // namespace goods::nabava
