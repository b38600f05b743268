#pragma once

// The analysis by customers: every sales document of the period grouped by customer, by the
// customer's business unit and by document kind, with its gross amount, discount, net base, VAT
// and total after the header's discounts and, when asked, its purchase value and margin; totals
// per kind, per customer unit, per customer (invoices and output documents apart) and over all.

#include "reports/OpcijeIzvjestaja.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriAnalizePoKupcima {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    // Documents: all (svi), all invoices, all output documents or one kind.
    bool sviDokumenti = false, sviIzlazni = false;
    QString DokumentID, Dokument;
    int odBroja = 0, doBroja = 0;
    QString PoslovniPartnerID, PoslovniPartner, KontaktID, Kontakt;
    QString GrupaID, Grupa; // the group view with one group
    bool poJedinicamaKupca = false, ispisiOIBiAdresu = true, ukupnoSviPartneri = true;
    bool nabavnaCijena = false;
    reports::OsnovaNabavneCijene::Osnova osnova = reports::OsnovaNabavneCijene::NabavnaDoDatuma;
    QString PlanskiCjenikID;
};

QString UpitAnalizePoKupcima(const ParametriAnalizePoKupcima& p);
// The last number of each document kind under the dialog's unit, kind and customer.
QString UpitZadnjihBrojevaPoKupcima(const ParametriAnalizePoKupcima& p);
void IspisiAnalizuPoKupcima(ado::TADOConnection& conn, QWidget* forma, const ParametriAnalizePoKupcima& p);

} // namespace sales::analize
