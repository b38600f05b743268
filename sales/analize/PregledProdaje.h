#pragma once

// The sales overview: every goods item sold in the period with its quantity, average price and
// amount, grouped by classifier with the group's and the report's totals, optionally with the
// item's stock at the end of the period (raised by the till's later shifts of the to-date when one
// shift is chosen); from sales documents or, in the till, from till receipts. One statement gives
// the rows, the stock and the sums.

#include "sales/analize/VrsteRobe.h"

#include <QDate>
#include <QString>
#include <QTime>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

enum class PoredakPregleda { Naziv, Oznaka, KataloskaOznaka, Kolicina, Iznos };

struct ParametriPregledaProdaje {
    QString RadnaOrganizacijaID;
    QString modul;
    QString prefiksTablice = QStringLiteral("Fakturiranje"); // or "POSBlagajna"
    QDate od, do_;
    bool vrijeme = false; // the time of day from the header's InsertTime
    QTime odVremena{0, 0}, doVremena{23, 59, 59};
    QString PoslovnaJedinicaID, PoslovnaJedinica, PoslovnaJedinicaOznaka;
    QString DokumentID, Dokument; // empty: the output documents
    QString KlasaID, Klasa;
    QString OdKlasifikatora, DoKlasifikatora, OdKlasifikatoraNaziv, DoKlasifikatoraNaziv; // codes
    QString DobavljacID, Dobavljac, KupacID, Kupac;
    QString DjelatnikID, Djelatnik;
    QString BlagajnaID, Blagajna, SmjenaID, Smjena;
    QString BlagajnaRadneStanice; // the workstation's register: its line width sets the receipt's widths
    int odPozicije = -1, doPozicije = -1; // the till positions' codes; -1: no bound
    bool pdvJedan = false;
    double pdvStopa = 0;
    enum class Pnp { Svi, Jedan, Nula } pnp = Pnp::Svi;
    double pnpStopa = 0;
    OznaceneVrste vrste{};
    bool stanje = true;
    bool vrijemeIzrade = true;
    PoredakPregleda poredak = PoredakPregleda::Naziv;
    bool opadajuce = false;
    PoredakPregleda dodatniPoredak = PoredakPregleda::Naziv;
};

// A till shift's code as a number: the codes are kept as texts, and "10" comes after "2"; null for a
// code that is no whole number.
QString BrojSmjeneSql(const QString& stupac);
QString UpitPregledaProdaje(const ParametriPregledaProdaje& p);
void IspisiPregledProdaje(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaProdaje& p);
// The narrow text for the workstation's receipt printer: name, quantity and amount per row, the
// classifier's and the report's totals, 40 characters a line or 32 where the workstation's register
// prints 32; shown in the viewer and sent to the printer.
void IspisiPregledProdajeNaPOS(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaProdaje& p);

} // namespace sales::analize
