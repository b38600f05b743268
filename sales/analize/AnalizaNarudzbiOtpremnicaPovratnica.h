#pragma once

// The product flow of a producing business that delivers to customers and takes goods back: per
// product (and per customer in the individual view) the opening balance, production, production
// orders and their realisation, orders of an order period, deliveries, returns, allowed returns,
// issue notes, internal charges and the resulting stock, summed by one grouped statement over the
// sales items of the period; the document kind's flags decide which family a line feeds. Three
// simulations add the shortage allowed on returns, the excess return and the shortage allowed in
// preparation per row.

#include "sales/analize/VrstaPregleda.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct ParametriAnalizeNarudzbi {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QString odKlasifikatora, doKlasifikatora, odNazivaKlasifikatora, doNazivaKlasifikatora;
    QString PDVID; // one VAT rate of the goods
    bool pojedinacni = false;
    PartneriAnalize partneri = PartneriAnalize::Svi;
    QString GrupaID, Grupa;
    QString odKupca, doKupca; // names (Naziv1)
    // The analysis kinds.
    bool pocetnoStanje = true, proizvodnja = true, narudzbenice = true, realizacija = true, otpremnice = true,
         povratnice = true, dozvoljeniPovrat = false, izdatnice = true, internaZaduzenja = true,
         stanje = true;
    // The orders of the order period: its dates, customer, order kind and number range.
    bool uPeriodu = false, samoTeProizvode = false;
    QDate odNarudzbe, doNarudzbe;
    QString ZaKupcaID, ZaKupca;
    QString NarudzbaDokumentID;
    bool brojevi = false;
    qint64 odBroja = 0, doBroja = 0;
    // The simulations.
    bool simPovrat = false, simPrekomjerni = false, simPriprema = false;
    // Columns shown and decimals.
    bool iznosBezPDV = false, iznosPDV = false, iznosSPDV = false, kilogrami = false;
    int decIznosi = 2, decKolicine = 2, decPostotci = 0;
};

// The results of the simulations of one row.
struct SimulacijaReda {
    long double dozvoljeniManjakKolicina = 0, dozvoljeniManjakKG = 0;
    long double prekomjerniPosto = 0, prekomjerniKolicina = 0, prekomjerniKG = 0;
    long double pripremaKolicina = 0, pripremaKG = 0;
};

// The inputs of the simulations from one row of the statement.
struct UlazSimulacije {
    long double otpremniceKolicina = 0, otpremniceKG = 0, otpremniceIznosSPDV = 0;
    long double povratniceKolicina = 0, povratniceIznosSPDV = 0;
    long double proizvodnjaKolicina = 0, proizvodnjaKG = 0, proizvodnjaIznosSPDV = 0;
    long double kaloPovratPosto = 0, kaloPripremaPosto = 0, koeficijent = 0;
};

SimulacijaReda Simuliraj(const UlazSimulacije& u);

// The analysis kinds that make a report alone (opening balance, production, orders, orders in
// the period, deliveries, returns, allowed returns).
bool ImaVrstuAnalize(const ParametriAnalizeNarudzbi& p);

QString UpitAnalizeNarudzbi(const ParametriAnalizeNarudzbi& p);
void IspisiAnalizuNarudzbi(ado::TADOConnection& conn, QWidget* forma, const ParametriAnalizeNarudzbi& p);

} // namespace sales::analize
