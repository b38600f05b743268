#pragma once

// The consumption-tax return of the period's sales items that carry a consumption-tax rate: the
// old monthly return, one line per tax mark of the goods' classifier and rate, or the return
// PP-MI-PO, one line per municipality (the unit's, else the entity's) and rate with the number of
// business premises. Base and tax of a line come from its own amount, without the document
// discounts; each layout is one statement that groups and sums.

#include "sales/analize/VrsteRobe.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriPorezaNaPotrosnju {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QString KlasaID, Klasa;
    QString DokumentID, Dokument; // empty: the output documents
    QDate od, do_;
    QString odTekst, doTekst, datumSastavljanja; // the texts of the date edits as typed
    bool noviObrazac = true;                     // PP-MI-PO
    OznaceneVrste vrste{};
};

QString UpitPorezaNaPotrosnju(const ParametriPorezaNaPotrosnju& p);
void IspisiObracunPorezaNaPotrosnju(ado::TADOConnection& conn, QWidget* forma,
                                    const ParametriPorezaNaPotrosnju& p);

} // namespace sales::analize
