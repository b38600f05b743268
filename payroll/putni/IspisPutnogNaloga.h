#pragma once

// The paper of a travel order: the order itself ("Putni nalog": who travels where, why, with what
// and with which advance) and its account ("Putni račun": per diems, transport, other costs, the
// advances paid and the difference to pay out or return), as HTML through the report writer.
// Amounts are printed as stored; the printout only adds them up, each step to the cent.
//
// Two callers: the entry form prints the current order (one of the parts or both), the print by
// period prints every order of a span with both parts. They differ in small ways that
// OpcijeIspisa carries.

#include <QDate>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace payroll::putni {

struct OpcijeIspisa {
    bool nalog = true;
    bool racun = true;
    // The print by period: the occupation (not the title) after "zanimanje ", no employee column
    // in the per diems, the per diem's currency after its amount, sums in the shortest decimal
    // form, today's date on the account, the sign given for the whole run.
    bool poRazdoblju = false;
    QString oznaka; // the currency sign ("€", "Kn"); empty: by the order's year
    QDate danas = QDate::currentDate();
};

// Writes one order (through RepWrite) under the report that is open.
void PisiPutniNalog(ado::TADOConnection& conn, const QString& zaglavljeID, const OpcijeIspisa& o);

// The head of a travel-order report: "Putni nalozi - Dokumenti", print.css, windows-1250 and the
// cells' padding.
void PisiPocetakIspisa();

// "Pregled" of the entry form: the right "Pregled" of "Putni nalozi", then the current order
// (order, account or both, the account on a new page) in the viewer. "Ne postoje stavke za tražene
// uvjete." when the entity has no order.
void Ispis(QWidget* forma, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
           const QString& zaglavljeID, bool nalog, bool racun);

// The print by period: every order of the entity dated in [od, do], both parts each, optionally
// a conditions page first and page breaks between the parts and documents. False when there was
// none ("Ne postoje stavke za tražene uvjete." shown).
bool IspisDokumenata(QWidget* forma, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                     const QDate& od, const QDate& doDatuma, bool uvjeti, bool zasebnaStranica);

} // namespace payroll::putni
