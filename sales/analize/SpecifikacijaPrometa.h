#pragma once

// The turnover breakdown: every document line of the chosen document kinds, grouped by
// customer, by the customer's business unit when asked, and by goods item, with quantity, price,
// amount, rebate and the total after the header's discounts (credit-side kinds only), with
// totals per goods item, per customer unit and per customer.

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriSpecifikacije {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID;
    int vrstaPartnera = 0; // 1 internal, 2 external customers
    QString PoslovniPartnerID, PoslovniPartner, KontaktID, Kontakt;
    QString odKlasifikatora, doKlasifikatora;
    // One kind chosen overrides the direction and the invoicing flag.
    QString DokumentID, Dokument;
    bool ulazni = false, sudjelujuUFakturiranju = true;
    bool poJedinicamaKupca = false, ispisiOIBiAdresu = true;
};

QString UpitSpecifikacijePrometa(const ParametriSpecifikacije& p);
void IspisiSpecifikacijuPrometa(ado::TADOConnection& conn, QWidget* forma, const ParametriSpecifikacije& p);

} // namespace sales::analize
