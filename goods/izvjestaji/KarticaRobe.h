#pragma once

// The stock card ("Kartica robe") and the register of retail sales of hazardous chemicals
// ("Očevidnik o opasnim kemikalijama", "Obrazac 4.") over the card's lines. The line query
// (qStavke) and the opening-balance query (qDonos, the item's sums from 1 January to the day
// before the from date) are built from the options; the run is one statement joining them, with
// the running quantity and value and the period sums worked out by the database.

#include "goods/izvjestaji/FiltriRobe.h"

#include <functional>

class QWidget;

namespace goods::izvjestaji {

enum class OsnovaKartice { Nabavna, ProdajnaSPDV, ProdajnaBezPDV };
// "po nabavnoj cijeni", "po prodajnoj cijeni s PDV-om", "po prodajnoj cijeni bez PDV-a"
QString OznakaOsnove(OsnovaKartice o);

struct ParametriKartice : FiltriRobe {
    OsnovaKartice osnova = OsnovaKartice::Nabavna;
    QString robaID;   // one item; empty: every item ("Sva")
    QString robaOpis; // the title of the one item
    bool ocevidnik = false;
    QString datumZakljucivanja; // the register's closing date as the user left its text
    QString lotBroj, serijskiBroj;
    bool iskljuciInterne = false, iskljuciNarudzbenice = false;
    bool grupiraj = false;
    bool ispisiStatus = false, opisUzStavku = false, adresaPP = true, serijskiBrojevi = true;
    bool komadi = false, tezina = false;
    // The lines' attribute quantities and the item's sums per attribute value; one attribute
    // when its ID is given.
    bool atributi = false;
    QString atributID;

    // The whole-goods columns, joins and kind conditions: every item, or the register (which
    // still keeps to the one item when one is chosen).
    bool svaRoba() const { return robaID.isEmpty() || ocevidnik; }
};

QString SqlStavki(const ParametriKartice& p);
QString SqlDonosa(const ParametriKartice& p);
// The statement of the run: every line with its item's opening row, running and period sums.
QString SqlKartice(const ParametriKartice& p);

// The card through the report writer, shown in the viewer (forma: the dialog). A run without
// lines writes the page with its head and the "no data" row.
// uPreglednik false: the report file only, the viewer not opened.
// nakonDohvata: called once the statement has its rows, before the page is written.
void IspisiKarticu(ado::TADOConnection& conn, QWidget* forma, const ParametriKartice& p,
                   bool uPreglednik = true, const std::function<void()>& nakonDohvata = {});
// The register, one form per chemical.
void IspisiOcevidnik(ado::TADOConnection& conn, QWidget* forma, const ParametriKartice& p,
                     const std::function<void()>& nakonDohvata = {});

} // namespace goods::izvjestaji
