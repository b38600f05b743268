#pragma once

#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the stock check of a saved item reads.
struct StavkaZaStanje {
    bool izlazni = false;        // the kind issues goods
    bool usluga = false;         // the goods are a service
    bool dozvoljenMinus = false; // the goods may go below zero (DozvoljeniOdlazakUMinus)
    bool istaRoba = false;       // an edited item whose goods stayed: its old quantity is added back
    double stanje = 0;           // the company's stock of the goods
    double staraKolicina = 0;
    double kolicina = 0;
    QString naziv, oznaka, kataloskaOznaka, jedinicaMjere;
};

// The answer: nothing to say, a question that needs Yes and an authorised user (strict
// control), or a warning after which the save goes on.
struct ProvjeraStanja {
    enum class Odluka { Uredu, Pitanje, Upozorenje };
    Odluka odluka = Odluka::Uredu;
    double novoStanje = 0;
    QString poruka;
};

// The negative-stock rule of an item being saved: the new balance is the stock less the
// quantity (plus the old quantity when the goods stayed). Services never count; goods that may
// go below zero skip only the strict question and get the warning instead. strogaKontrola is the company's
// control of negative stock; neUpozoravaj the user's setting that silences the warning.
ProvjeraStanja ProvjeriStanjeStavke(const StavkaZaStanje& s, bool strogaKontrola, bool neUpozoravaj);

// Reads the goods' side of the check into s: names, unit, may-go-below-zero, and whether it is
// a service: marked as one itself or filed under a service classifier (as "Usluge"), since
// services carry no stock. False when the goods do not exist.
bool ProcitajRobuZaStanje(ado::TADOConnection& conn, const QString& robaID, StavkaZaStanje& s);

// The company's stock of the goods in a year (and the previous year as well, when asked),
// from the stock table.
double StanjeRobe(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& robaID,
                  int godina, bool iPrethodnaGodina);

} // namespace sales::dokumenti
