#pragma once

// Placeholders of the receipt templates (a name in "#" signs, optionally followed by a start
// and a length in brackets: #Roba#[30], #RO_Naziv#[5,20]) and the storno check of a receipt.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

struct recPOSRacuniParsirajKonstantu {
    QString Naziv;
    int Pocetak = 1;
    int Duljina = 0;
};

// The placeholder as it stands in the template (brackets included), its start (1 by
// default) and its length (the default when not given or not a number); first occurrence only.
recPOSRacuniParsirajKonstantu POSRacuniParsirajKonstantu(const QString& Predlozak, const QString& Naziv,
                                                         int PretpostavljenaDuljina);
// True when a storno receipt cancels the receipt; false also on error.
bool POSRacunStorniran(ado::TADOConnection& conn, const QString& ZaglavljeID);

} // namespace funkcije
