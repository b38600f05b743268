#pragma once

// The figures of a till day's balance or closing: payments and tips of the receipts, the
// breakdowns by document kind, card, terminal and VAT rate of the cash receipts, the cancelled
// receipts, the float and the kuna/euro split of the status row, the unit's and company's data.
// Every sum is one set-based statement over the receipt headers (and items), exact decimals.

#include "platform/rtl/Currency.h"
#include "pos/prodaja/SaldoDanaBlagajne.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::zakljucak {

// What a run covers: the day of one till, for a balance optionally one clerk, one shift and
// a range of receipt numbers.
struct UvjetiSalda {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, BlagajnaID;
    QDate Datum;
    QString FakturiraID; // empty: every clerk
    QString SmjenaID;    // empty: every shift
    bool rasponBrojeva = false;
    int OdBroja = 0, DoBroja = 0;
    bool zakljucak = false;
    bool ispisStorniranih = true;
};

struct IznosPoNazivu {
    QString naziv;
    rtl::Currency iznos;
};

struct PorezPoStopi {
    rtl::Currency stopa, osnovica, porez;
};

struct StorniraniRacun {
    QString Djelatnik, DatumKnjizenja, Vrijeme;
    int Broj = 0;
    rtl::Currency IznosStorno, IznosRacuna;
};

struct PodaciSalda {
    QString RasponRacuna;
    rtl::Currency IznosGotovina, IznosCekovi, IznosKartice, IznosKredit, IznosOstalo, IznosOdgode,
        IznosNaDokument, UkupnoPromet;
    rtl::Currency NagradaGotovina, NagradaCekovi, NagradaKartice, NagradaOstalo, UkupnoNagrada;
    QString PrikaziNacinPlacanjaOstaloKao;

    QList<IznosPoNazivu> dokumenti, kartice, terminali;
    QList<PorezPoStopi> porezi;
    rtl::Currency PovratnaNaknada, PNPOsnovica, PNPIznos;
    QList<StorniraniRacun> stornirani;

    // Float and the kuna/euro split (status row, or the changeover recapitulation).
    rtl::Currency Polog, PologHRK, PologEUR, PologNaKrajuHRK, PologNaKrajuEUR;
    rtl::Currency GotovinaHRK, GotovinaEUR;
    bool imaStatus = false;    // the day's status row exists
    bool bioZakljucen = false; // closed before this run

    // Header data of the report.
    QString PJOznaka, PJNaziv, PJAdresa, PJMjesto, PJTelefon;
    QString TvrtkaNaziv, TvrtkaNaziv2, TvrtkaAdresa, TvrtkaPosta, TvrtkaOIB;
    QString BlagajnaOznaka, Valuta, Djelatnik, Smjena;
    QDate Datum;
    QDateTime vrijemeIspisa;
    bool prekinutiRacuni = false; // a balance taken while receipts were interrupted
};

class SaldoBlagajne {
public:
    explicit SaldoBlagajne(ado::TADOConnection& conn) : conn_(conn) {}

    // The run's condition on the receipt headers "z" (range of numbers only when asked).
    QString Uvjet(const UvjetiSalda& u, bool sRasponom) const;

    // The receipts offered for the range of numbers: the day's cash receipts of the unit and
    // till, not of work orders (no clerk or shift condition), by number.
    QString SqlRacunaZaRaspon(const UvjetiSalda& u) const;

    // Range text and totals of the run (the first step: the KEKS Pay move follows on them).
    PodaciSalda Iznosi(const UvjetiSalda& u) const;
    // Breakdowns, cancelled receipts, float and header data.
    void Razrade(const UvjetiSalda& u, PodaciSalda& p) const;
    // Both, without the KEKS Pay move.
    PodaciSalda Prikupi(const UvjetiSalda& u) const;

    // The KEKS Pay amount of the till is shown among the other payments.
    static void PremjestiKeksPay(PodaciSalda& p, rtl::Currency keksPay);

private:
    void iznosi(const UvjetiSalda& u, PodaciSalda& p) const;
    void razrade(const UvjetiSalda& u, PodaciSalda& p) const;
    void porezi(const UvjetiSalda& u, PodaciSalda& p) const;
    // The cancelled receipts; a failure shows its message and leaves the section out.
    bool DohvatiStorniraneRacune(const UvjetiSalda& u, PodaciSalda& p) const;
    void stornirani(const UvjetiSalda& u, PodaciSalda& p) const;
    void zaglavlje(const UvjetiSalda& u, PodaciSalda& p) const;
    void polog(const UvjetiSalda& u, PodaciSalda& p) const;
    ado::TADOConnection& conn_;
};

} // namespace pos::zakljucak
