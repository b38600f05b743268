#pragma once

// IspisiNalogeZaPlacanje: payment orders printed onto the banks' HUB 3 forms as an HTML report
// placed in millimetres ("HUB3", "HUB3A" with three slips and their receipt stubs on an A4
// sheet, "HUB3 1+1"), and for HUB 3A also drawn into a PDF, with the standard's 2D code
// (PDF417 of the HUB-3 payment record) made by the shared payment-code routine of funkcije.

#include "funkcije/Hub3.h"
#include "ledger/nalozi/NalogZaPlacanje.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace ledger::nalozi {

// The four description lines of a slip: cut at the first blank from the 26th character on
// (through the blank), else after 25 characters; the invoice date goes into the first empty one.
QStringList LinijeOpisaNaloga(const QString& opis, const QString& datumRacuna);

// The order as the payment code's record (payer name, street and place; recipient name, street
// and place; the recipient's account, model, reference, purpose and description; an amount of
// 0 gives fifteen zeros).
funkcije::Hub3Uplata Hub3IzNaloga(const TNalogZaPlacanje& n);

// The user's slip positions of Postavke are set for the kind ("HUB3", "HUB3A", "HUB3 1+1").
bool PostavkeIspisaNalogaPostoje(ado::TADOConnection& conn, int UserID, const QString& vrsta);

struct RezultatIspisaNaloga {
    bool ispisano = false; // false: the user declined to define the missing settings
    QString pdf;           // the PDF written, when one was asked for and the disk took it whole
    QStringList kodovi;    // per order: the 2D-code image's path (empty without one)
    QStringList greske;    // per order: why its code could not be made (empty when it could)
};

// Prints the first `broj` orders through the report writer and shows the viewer over the form;
// pdfNaziv empty: no PDF; a PDF the disk refuses is told with the system's reason, not opened,
// and none of it is left. Missing settings are asked for first ("Nisu definirane postavke
// ispisa ...") through the personal settings dialog "TfrmPostavkeMoje".
RezultatIspisaNaloga IspisiNalogeZaPlacanje(ado::TADOConnection& conn, const QList<TNalogZaPlacanje>& nalozi,
                                            int broj, QWidget* forma, const QString& vrsta,
                                            const QString& pdfNaziv, bool maska, bool barkod);

} // namespace ledger::nalozi
