#pragma once

// "Generiranje računa po nalozima za fakturiranje": every billing order of one frequency not yet
// billed in the current window of that frequency (week, month, quarter, year around the invoice
// date) becomes an open sales invoice with the order's header and items, the VAT rates of the
// invoice date and a link to the order. The whole run is one transaction of set-based statements.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::pregled {

// The frequency names of billing orders.
inline const QString kTjedno = QStringLiteral("Tjedno");
inline const QString kMjesecno = QStringLiteral("Mjesečno");
inline const QString kTromjesecno = QStringLiteral("Tromjesečno");
inline const QString kGodisnje = QStringLiteral("Godišnje");

struct PodaciNaloga {
    QString radnaOrganizacijaID;
    QDate datumRacuna;
    QString frekvencija = kMjesecno;
    QString periodDostaveID;  // empty: every delivery period
    QString dokumentRacunaID; // the kind chosen in the dialog
    QString fakturiraID;      // the employee
    QString nacinPlacanjaID;  // the chosen payment method, for orders without their own
    QString nacinPlacanja;    // its name
    QString periodObracuna;   // the billing-period text; a leading "%" appends it to the order's text
};

// The invoice kind of the run: the initial sales kind of "Nalozi za fakturiranje" when it names
// one, else the chosen kind.
QString DokumentRacunaNaloga(ado::TADOConnection& conn, const QString& izabraniID);

// The checks of the confirm: empty when the run may go on, else the message.
QString ProvjeriRacunePoNalozima(ado::TADOConnection& conn, const PodaciNaloga& p);

// Writes the invoices; the number written. A database error rolls back everything.
int GenerirajRacunePoNalozima(ado::TADOConnection& conn, const PodaciNaloga& p,
                              const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::pregled
