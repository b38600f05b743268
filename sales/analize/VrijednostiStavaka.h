#pragma once

// The sums over sales lines that the analyses by customers and goods print, as SQL aggregate
// expressions: the VAT rates handled, the purpose's flags (taxable, VAT in the price) and the
// discount factor of the line or of its header. A line of a taxable purpose at a rate not handled
// counts only in the total.

#include <QString>

namespace sales::analize {

// The rates handled, in percent.
inline constexpr int kStopePDVa[] = {5, 10, 13, 22, 23, 25, 6, 12, 24};

// (1 - Popust1/100) * (1 - Popust2/100) * (1 - Provizija/100) of `tablica`, nulls as 0.
QString FaktorPopustaSql(const QString& tablica);
// The rate factor (1 + PorezNaDodanuVrijednostPosto/100) of `tablica`.
QString FaktorStopeSql(const QString& tablica);

class VrijednostiStavaka {
public:
    // stavke: the line table; faktor: the discount factor (an SQL expression, "1" for none);
    // namjene: the table of the line's purpose flags; cijenaPutaKolicina: the line's price times
    // its quantity (empty: from the line's IzlaznaCijena and IzlaznaKolicina); faktorStope: the
    // line's rate factor (empty: FaktorStopeSql of the line table). Over lines summed beforehand by
    // rate, purpose and discounts, the same expressions give the same sums, and the factors can be
    // taken from there, worked out once per sum instead of in every expression that needs them.
    VrijednostiStavaka(const QString& stavke, const QString& faktor,
                       const QString& namjene = QStringLiteral("FakturiranjeNamjene"),
                       const QString& cijenaPutaKolicina = {}, const QString& faktorStope = {});

    // Net before discounts: non-taxable lines (or taxable at 0 %) as stored, lines with VAT in the
    // price divided by their rate factor, lines without it at price times quantity.
    QString iznosNeto() const;
    // Net after discounts: non-taxable lines and lines at 0 % as they are, lines at a rate handled
    // divided by its factor.
    QString osnovica() const;
    // Gross before discounts: non-taxable lines and lines at a rate handled as stored.
    QString iznosBruto() const;
    // The discount net of VAT: non-taxable lines and lines with VAT in the price net, the others as
    // they are.
    QString popust() const;
    // Net after discounts, the non-taxable part by the purpose.
    QString osnovicaPoNamjeni() const;
    // The VAT of the lines at a rate handled; a line of a non-taxable purpose carries none,
    // whatever rate it holds.
    QString pdv() const;
    QString ukupno() const;

private:
    QString s_, d_, n_, cq_, fs_;
    QString stopa() const;
    QString uR() const;
    // The purpose table put in for its placeholder.
    QString saNamjenom(QString izraz) const;
};

} // namespace sales::analize
