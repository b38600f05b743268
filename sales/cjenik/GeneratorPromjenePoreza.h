#pragma once

// "Generiranje zapisnika o promjeni PDV-a": on a VAT rate change, the VAT-change record of a
// business unit from the goods movements of a period: one header, one item per goods of the
// chosen VAT header moved in the period, with its stock, the old and new rate and the old and
// new prices (the prices with VAT kept, or the net prices kept); optionally every new price
// into the unit's selling price lists (AzurirajCjenikIzGeneriranogZapisnika). The record and the
// price-list writes are one transaction of set-based statements.

#include "sales/cjenik/AzuriranjeCjenika.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

inline const QString kZapisnikOPromjeniPDVa = QStringLiteral("Zapisnik o promjeni PDV-a");

struct PodaciPromjenePoreza {
    QString radnaOrganizacijaID, poslovnaJedinicaID, porezID;
    QString dokumentID; // empty: the movements of every kind
    QDate odDatuma, doDatuma, datumZapisnika;
    QString staraStopa, novaStopa; // the rates as typed ("13", "5,5")
    bool zadrziCijeneSPDVom = true;
    bool azurirajCjenik = false;
};

struct RezultatPromjenePoreza {
    int zapisnika = 0;
    QString zaglavljeID;
    int stavki = 0;
    IshodCjenika cjenik;
};

// A rate as typed: dots dropped, a decimal comma; false when it is no number.
bool ProcitajStopu(const QString& tekst, double& stopa);

// The checks before anything is written: empty when the run may go on; " " for a stop without
// a message (a date, the VAT header or the unit missing).
QString ProvjeriPromjenuPoreza(const PodaciPromjenePoreza& p, bool jedanDokument);

// The shipped kind "Zapisnik o promjeni PDV-a" of its class of the same name; empty when the database
// has none (nothing is added here).
QString DokumentZapisnikaOPromjeniPDVa(ado::TADOConnection& conn);

// Writes the record (nothing when no goods moved) and, when asked, the prices.
RezultatPromjenePoreza GenerirajZapisnikOPromjeniPoreza(ado::TADOConnection& conn,
                                                        const PodaciPromjenePoreza& p,
                                                        const RazgovorCjenika& r,
                                                        const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::cjenik
