#pragma once

// The tax recapitulation of one business unit: the period's sales items summed per VAT rate and
// consumption-tax rate, with the base, rate and VAT, the consumption-tax or return-fee columns
// where the unit uses them, and the total after the document discounts; one overall section and,
// when the period holds both, one for products and semi-products and one for the other goods.
// Rows, section totals and the same-rate test are all computed by the one statement per section.

#include "sales/analize/VrsteRobe.h"

#include <QDate>
#include <QString>

class QWidget;
namespace ado {
class TADOConnection;
}

namespace sales::analize {

enum class DokumentiRekapitulacije { Svi, Izlazni, Jedan };

struct ParametriRekapitulacijePoreza {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID, PoslovnaJedinica;
    QDate od, do_;
    QString KlasaID, Klasa; // class "one"
    DokumentiRekapitulacije dokumenti = DokumentiRekapitulacije::Svi;
    QString DokumentID, Dokument;
    bool vrijemeIzrade = true;
    OznaceneVrste vrste{};
};

enum class DioRekapitulacije { Ukupno, Proizvodi, Roba };

QString UpitRekapitulacijePoreza(const ParametriRekapitulacijePoreza& p,
                                 DioRekapitulacije dio = DioRekapitulacije::Ukupno);
void IspisiRekapitulacijuPoreza(ado::TADOConnection& conn, QWidget* forma,
                                const ParametriRekapitulacijePoreza& p);

} // namespace sales::analize
