#pragma once

// What the credit sale asks of a buyer: the approved limits and number of unpaid invoices of
// the partner's sales conditions, the partner's sales turnover, the account watched for its
// open items, and its open items in the general ledger. Amounts are exact (rtl::Currency).

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace framework {
class TfrmPorukaDaNeGrid;
}

namespace ado {
class TADOConnection;
}

namespace funkcije {

// One open item (or, for the total, the sums).
struct recFinOtvoreneStavke {
    QString PoslovniPartnerID;
    QString KontoBrojNaziv;
    QString DatumKnjizenja;
    QString DatumValute;
    QString NazivDokumenta;
    int BrojDokumenta = 0;
    rtl::Currency IznosDugovni, IznosPotrazni, IznosDugovniOtvoren, IznosPotrazniOtvoren;
    int UkupanBrojDokumenata = 0;
};
using arrFinOtvoreneStavke = QList<recFinOtvoreneStavke>;

// Sum of the partner's approved limits valid on the date: kind "odgoda" (deferred payment) or
// "dokument" (per document); 0 for another kind.
rtl::Currency DohvatiOdobreniLimitPoslovnogPartnera(ado::TADOConnection& conn, const QString& Vrsta,
                                                    const QString& PoslovniPartnerID, const QDate& Datum);
// Sum of the approved numbers of unpaid invoices valid on the date.
int DohvatiOdobreniBrojNeplacenihRacuna(ado::TADOConnection& conn, const QString& PoslovniPartnerID,
                                        const QDate& Datum);
// The partner's total of credit-side sales documents (all entities, all dates).
rtl::Currency DohvatiSumuPrometaPoslovnogPartnera(ado::TADOConnection& conn,
                                                  const QString& PoslovniPartnerID);
// The account number watched for the partner's open items; empty when the entity's check is
// off or there is no account.
QString DohvatiPostavkeOtvorenihStavkiZaPP(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                           const QString& PoslovniPartnerID);
// The entity's open general-ledger items of partners posted between the dates (of the partner
// and the accounts when given); with `SamoDospjele` only those due by the limit, with
// `SamoUkupno` one total element (none when there is no item).
void DohvatiOtvoreneStavkePoslovnogPartnera(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            const QString& KontoOd, const QString& KontoDo,
                                            const QString& PoslovniPartnerID, const QDate& OdDatuma,
                                            const QDate& DoDatuma, const QDate& DatumDospijeca,
                                            bool SamoDospjele, bool SamoUkupno, arrFinOtvoreneStavke& Stavke);

// The question "OTVORENE STAVKE" before an invoice for a partner with unpaid ones: the title,
// "Želite nastaviti s izdavanjem računa?" with "&Da"/"&Ne" (the focus on "&Ne") and the open
// items in the grid. The caller picks the picture and shows it.
void PripremiPitanjeOtvorenihStavki(framework::TfrmPorukaDaNeGrid& dlg, const QString& naslov,
                                    const arrFinOtvoreneStavke& stavke);

} // namespace funkcije
