#include "sales/analize/VrijednostiStavaka.h"

#include <QStringList>

namespace sales::analize {

QString FaktorPopustaSql(const QString& t) {
    return QStringLiteral(
               "((1 - COALESCE(%1.Popust1, 0)::numeric / 100) * (1 - COALESCE(%1.Popust2, 0)::numeric / "
               "100) * (1 - COALESCE(%1.Provizija, 0)::numeric / 100))")
        .arg(t);
}

QString FaktorStopeSql(const QString& t) {
    return QStringLiteral("(1 + %1.PorezNaDodanuVrijednostPosto::numeric / 100)").arg(t);
}

VrijednostiStavaka::VrijednostiStavaka(const QString& stavke, const QString& faktor, const QString& namjene,
                                       const QString& cijenaPutaKolicina, const QString& faktorStope)
    : s_(stavke), d_(faktor), n_(namjene),
      cq_(cijenaPutaKolicina.isEmpty()
              ? QStringLiteral("COALESCE(%1.IzlaznaCijena, 0) * COALESCE(%1.IzlaznaKolicina, 0)::numeric")
                    .arg(stavke)
              : cijenaPutaKolicina),
      fs_(faktorStope.isEmpty() ? FaktorStopeSql(stavke) : faktorStope) {}

QString VrijednostiStavaka::stopa() const {
    return s_ + QStringLiteral(".PorezNaDodanuVrijednostPosto");
}

QString VrijednostiStavaka::uR() const {
    QStringList r;
    for (int x : kStopePDVa)
        r << QString::number(x);
    return stopa() + QStringLiteral(" IN (") + r.join(", ") + ')';
}

QString VrijednostiStavaka::saNamjenom(QString izraz) const {
    return izraz.replace(QStringLiteral("%N"), n_);
}

QString VrijednostiStavaka::iznosNeto() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 OR (%N.Oporezivo "
                       "= 1 AND %1 = 0) THEN %2.IzlazniIznos WHEN %3 AND %N.PorezUCijeni = 1 THEN "
                       "%2.IzlazniIznos / %4 WHEN %3 AND %N.PorezUCijeni = 0 THEN "
                       "%5 ELSE 0 END), 0)")
            .arg(stopa(), s_, uR(), fs_, cq_));
}

QString VrijednostiStavaka::osnovica() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 OR %1 = 0 THEN %2.IzlazniIznos * %3 "
                       "WHEN %4 THEN %2.IzlazniIznos * %3 / %5 ELSE 0 END), 0)")
            .arg(stopa(), s_, d_, uR(), fs_));
}

QString VrijednostiStavaka::iznosBruto() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 OR %1 THEN %2.IzlazniIznos ELSE 0 "
                       "END), 0)")
            .arg(uR(), s_));
}

QString VrijednostiStavaka::popust() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 THEN %1.IzlazniIznos * (1 - %2) "
                       "WHEN %3 AND %N.PorezUCijeni = 1 THEN %1.IzlazniIznos * (1 - %2) / %4 WHEN "
                       "%3 AND %N.PorezUCijeni = 0 THEN %1.IzlazniIznos / %4 * (1 - %2) ELSE 0 "
                       "END), 0)")
            .arg(s_, d_, uR(), fs_));
}

QString VrijednostiStavaka::osnovicaPoNamjeni() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 THEN %1.IzlazniIznos * %2 WHEN %3 "
                       "THEN %1.IzlazniIznos * %2 / %4 ELSE 0 END), 0)")
            .arg(s_, d_, uR(), fs_));
}

QString VrijednostiStavaka::pdv() const {
    return saNamjenom(
        QStringLiteral("COALESCE(SUM(CASE WHEN %N.Oporezivo = 0 THEN 0 WHEN %1 THEN %2.IzlazniIznos * "
                       "%3 * (1 - 1 / %4) ELSE 0 END), 0)")
            .arg(uR(), s_, d_, fs_));
}

QString VrijednostiStavaka::ukupno() const {
    return QStringLiteral("COALESCE(SUM(%1.IzlazniIznos * %2), 0)").arg(s_, d_);
}

} // namespace sales::analize
