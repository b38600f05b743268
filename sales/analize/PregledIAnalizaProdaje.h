#pragma once

// The sales overview and analysis: per goods item, business unit and tax rates the quantity sold,
// the purchase value at the chosen basis (planned price, stored purchase amount or last receipt
// price), the price difference and its percentage, the tax and the sales amount of the output
// documents of a period, summed by one grouped statement; the name of the report may say it is a
// commission or a consignment statement.

#include "sales/analize/VrstaPregleda.h"
#include "sales/analize/VrsteRobe.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

enum class CijenaPregleda { Planska, Nabavna, ZadnjaNabavna };

struct ParametriPregledaIAnalize {
    QString RadnaOrganizacijaID;
    QString modul = QStringLiteral("Prodaja");
    QDate od, do_;
    bool vrijemeIzrade = true;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QString DokumentID, Dokument; // empty: the output documents
    QString KlasaID, Klasa;
    QString odKlasifikatora, doKlasifikatora, odNazivaKlasifikatora, doNazivaKlasifikatora;
    bool pojedinacni = false;
    PartneriAnalize partneri = PartneriAnalize::Svi;
    QString GrupaID, Grupa;
    QString KupacID, Kupac;
    QString KontaktID, Kontakt; // one organisational unit of the customer
    QString DobavljacID, Dobavljac;
    OznaceneVrste vrste{true, true, true, true, true, true, true, true, true, true, true, true};
    CijenaPregleda cijena = CijenaPregleda::Planska;
    bool kolicina = true, razlikeUCijeni = true, postotakRUC = true, porezIznos = true, ukupanIznos = true,
         nabavniIznos = true;
    bool komisionaOdjava = false, konsignacijskaOdjava = false;
};

// The report's name under its module: plain, or a commission or consignment statement.
QString NazivPregledaIAnalize(const ParametriPregledaIAnalize& p);
// The business units without a planned price list (the one chosen, or all of the entity).
QStringList JediniceBezPlanskogCjenika(ado::TADOConnection& conn, const ParametriPregledaIAnalize& p);
QString UpitPregledaIAnalize(const ParametriPregledaIAnalize& p);
void IspisiPregledIAnalizu(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaIAnalize& p);

} // namespace sales::analize
