#pragma once

// The certificates and forms of a year's payouts per person: the certificate of paid other
// income, the form DNR of employment income, the breakdown by wage kinds with its
// recapitulation, the certificate of pay for the health insurance (the last months of one
// employee) and the monthly form IPP of the special tax. Every amount is the runs' as the
// calculation stored it; the pages read each part with one statement for all chosen persons and
// payouts.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

// The year-based choice of persons and payouts: both lists in the dialog's grid order (payouts
// newest first, persons by surname and name).
struct UvjetiGodisnjeg {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID;
    QStringList obracuni, djelatnici;
    int godina = 0;        // the report year (the first chosen payout's year of payment)
    int godinaOdabira = 0; // the year in the dialog's year box (the certificate's layout)
    bool ispisDatuma = true;
    QDate datumIspisa;
    // The certificate of paid income: taxable and/or non-taxable wage kinds, one wage kind.
    bool oporezive = true, neoporezive = false;
    QString vrstaZaradeID;
    // The breakdown by wage kinds: its two parts and the unit named in its heading.
    bool specifikacija = true, rekapitulacija = true;
    QString nazivJedinice;
};

// The persons of the list that have a payroll header in one of the payouts (with a wage item of
// such a header when poStavkama), in the list's order.
QStringList DjelatniciSIsplatom(ado::TADOConnection& conn, const QStringList& obracuni,
                                const QStringList& djelatnici, bool poStavkama);

QStringList IspisPotvrdeIsplacenogPrimitka(ado::TADOConnection& conn, const UvjetiGodisnjeg& u);
QStringList IspisObrascaDNR(ado::TADOConnection& conn, const UvjetiGodisnjeg& u);
QStringList IspisSpecifikacijePoVrstamaZarada(ado::TADOConnection& conn, const UvjetiGodisnjeg& u);

// The certificate of pay of one employee over the chosen months of calculation.
struct UvjetiPotvrdeOPlaci {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID, vrstaDohotkaID, djelatnikID;
    QList<QDate> mjeseci;             // the first day of each chosen month of calculation
    QString razdobljeOd, razdobljeDo; // the period as printed
    QDate datumValute;                // decides the currency: euro from 2023 on
    bool ispisDatuma = true;
    QDate datumIspisa;
};
// Empty when the months hold no wage item that enters the average.
QStringList IspisPotvrdeOPlaci(ado::TADOConnection& conn, const UvjetiPotvrdeOPlaci& u);

// The form IPP of a month of payment, the entity's or one unit's.
struct UvjetiIPP {
    QString modul = QStringLiteral("Plaće");
    QString radnaOrganizacijaID, jedinicaID, nazivJedinice;
    int godina = 0, mjesec = 0;
    bool ispisDatuma = true;
    QDate datumIspisa;
};
QStringList IspisObrascaIPP(ado::TADOConnection& conn, const UvjetiIPP& u);

} // namespace payroll::izvjestaji
