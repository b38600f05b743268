#pragma once

// Colours of the classifier and goods buttons given in one go: the chosen colours are handed
// out in turn to the classifiers with buttons and, classifier by classifier, to their goods
// (goods with a picture get none); with no colour the colours are cleared. One transaction.

#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

struct ZahtjevBoja {
    QStringList boje;          // colour texts of the ticked colours, in order
    bool klasifikatori = true; // colour the classifiers (and choose which)
    bool proizvodi = true;     // colour the goods
    bool jedanKlasifikator = false;
    QString klasifikatorID; // the one classifier
};

// Row lengths of the turn: the first item of every later row takes the next colour early.
constexpr int kDuljinaRedaKlasifikatora = 99999;
constexpr int kDuljinaRedaRobe = 999;

// The index (from 0) of the colour the k-th item (from 0) gets out of n colours.
int BojaUKrugu(int k, int n, int duljinaReda);

// A classifier with a quick-access key, as the colour dialog lists it.
struct KlasifikatorZaBoje {
    QString ID, Oznaka, Naziv;
};
// The classifiers with a quick-access key, by that key, then mark and name.
QList<KlasifikatorZaBoje> KlasifikatoriBrzogPristupa(ado::TADOConnection& conn);

// Empty after a run, else the message of the check that refused it (nothing written).
QString InicijalizirajBoje(ado::TADOConnection& conn, const ZahtjevBoja& z);

} // namespace pos::prodaja
