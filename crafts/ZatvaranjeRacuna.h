#pragma once

// A payment item closing an open invoice item of the craftsmen's books: the open invoice items
// of the payment's partner and account on vouchers of debit documents in the posting year, the
// amounts the payment may take (not above the invoice's own), the share of the invoice's VAT the
// payment carries into its receipts-and-expenses entry, and the matching through the database's
// function, after which a paid R2 invoice moves its VAT when the user's settings ask for it.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace crafts {

struct OtvorenaStavka {
    QString ID, Dokument, Opis;
    QDate Datum;
    int Broj = 0;
    rtl::Currency Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren;
    rtl::Currency Pretporez;          // deductible input VAT of its URA row, every rate
    rtl::Currency Porez;              // output VAT of its IRA row, every rate
    rtl::Currency NeodbitniPretporez; // input VAT of its URA row that cannot be deducted, every rate
    rtl::Currency PoreznoNepriznato;  // the amount of its URA row not recognised for tax
};

class ZatvaranjeRacuna {
public:
    explicit ZatvaranjeRacuna(ado::TADOConnection& conn) : conn_(conn) {}

    // The entity's still open items of the partner and account on vouchers of debit documents
    // dated in the year, by date and number.
    std::vector<OtvorenaStavka> Protustavke(const QString& radnaOrganizacijaID, const QString& partnerID,
                                            const QString& kontoID, int godina) const;
    // "Iznos mora biti manji ili jednak od iznosa računa." when the debit entered is above the
    // invoice's credit or the credit entered above its debit; empty when it may be taken.
    static QString Provjeri(const OtvorenaStavka& racun, rtl::Currency dugovni, rtl::Currency potrazni);
    // "Iznos mora biti manji ili jednak od otvorenog iznosa računa." when the debit entered is above
    // what the invoice has open on its credit side now, or the credit entered above what it has
    // open on its debit side, as the database holds it; empty when the matching may take it.
    QString ProvjeriOtvoreno(const QString& racunID, rtl::Currency dugovni, rtl::Currency potrazni) const;
    // The paid share of the invoice: the debit entered over its credit, or the credit entered over
    // its debit (the credit wins); 0 when nothing is entered.
    struct Udio {
        double m = 0;
        rtl::Currency Pretporez, Porez; // the shares of its VAT, to the cent
    };
    static Udio UdioRacuna(const OtvorenaStavka& racun, rtl::Currency dugovni, rtl::Currency potrazni);
    // Closes the payment item against the invoice item by the amounts entered (the invoice's
    // debit side by the credit, its credit side by the debit); then, when the user's craftsmen's
    // settings post paid R2 invoices, the paid share of an R2 invoice moves its VAT. A refusal of
    // the database comes back as ado::EDatabaseError and nothing is matched.
    void Zatvori(const QString& radnaOrganizacijaID, const QString& placanjeID, const QString& racunID,
                 rtl::Currency dugovni, rtl::Currency potrazni,
                 const std::function<void(const QString&)>& poruka) const;

    // When the user's craftsmen's settings post paid R2 invoices, the paid share of an R2
    // invoice moves its VAT (in a transaction of its own); otherwise nothing.
    void PlaceniR2(const QString& radnaOrganizacijaID, const QString& placanjeID, const QString& racunID,
                   rtl::Currency placeno, const std::function<void(const QString&)>& poruka) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace crafts
