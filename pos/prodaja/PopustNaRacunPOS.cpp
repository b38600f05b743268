/*
 * Spreads a whole-receipt discount over the items of a position and brings the header into line.
 * Primijeni locks the items, works out each one in memory through RabatIzPopusta and
 * PreracunajStavku, writes them with a single UPDATE, then stores the percentage and the new
 * total. All of that runs inside UTransakciji, so items and header change together. The condition
 * from uvjet() is shared by the item query, the existence check and the sum, which keeps all three
 * on the same position and course.
 */
#include "pos/prodaja/PopustNaRacunPOS.h"

#include "pos/prodaja/ObracunStavkePOS.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace pos::prodaja {

namespace {

QString brojPopusta(double v) {
    // The number becomes part of the SQL text, so NaN or infinity has to stop here; the exception
    // leaves Primijeni before its UPDATE is sent.
    if (!std::isfinite(v))
        throw std::runtime_error("Neispravan broj u stavci računa.");
    return funkcije::BrojLiteral(v);
}

// Amounts for the numeric columns go through KaoNovac first; quantities, percentages and the
// rebate per unit use brojPopusta directly.
QString novacPopusta(double v) {
    return brojPopusta(KaoNovac(v));
}

} // namespace

double RabatIzPopusta(double p, double d, double f, double g) {
    // The formula below divides by the price.
    if (p == 0)
        return 0;
    using LD = long double;
    // The discounts are chained, not added: price 100 with d = 10, f = 5 and g = 0 leaves 85.5, a
    // rebate of 14.5 % and not 15 %.
    const LD X = (1 - d / 100.0L) * p * (1 - f / 100.0L) * (1 - g / 100.0L);
    return static_cast<double>(shell::ZaokruziNa(4, (1 - X / p) * 100));
}

double ProcitajPostotakPopusta(const QString& tekst) {
    QString t = tekst.trimmed();
    // With the dots gone, 1.234,5 becomes 1234,5, which the Croatian locale reads as 1234.5.
    t.remove('.');
    bool ok = false;
    const double v = QLocale(QLocale::Croatian, QLocale::Croatia).toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0;
}

InicijalniPopustBlagajne ProcitajInicijalniPopust(ado::TADOConnection& conn, const QString& blagajnaID) {
    InicijalniPopustBlagajne p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT ISNULL(InicijalniPopust, 0) AS Posto, ISNULL(InicijalniPopustUkljuciUNacinimaPlacanja, "
        "0) AS UNacinima FROM POSBlagajnaBlagajne WHERE ID = " +
        KljucIliNull(blagajnaID));
    q.Open();
    // A till that is not found keeps the defaults of 0 and false, so no initial discount is
    // applied for it.
    if (!q.Eof()) {
        p.posto = q.FieldByName("Posto").AsFloat();
        p.uNacinimaPlacanja = q.FieldByName("UNacinima").AsInteger() != 0;
    }
    return p;
}

PopustNaRacunPOS::PopustNaRacunPOS(ado::TADOConnection& conn, NaziviTempTablica tablice, int pozicija,
                                   std::optional<int> slijed)
    : conn_(conn), t_(std::move(tablice)), pozicija_(pozicija), slijed_(slijed) {}

// The text names its columns through the alias s, so every query that embeds it must give the
// items table that alias. Without a course it covers the whole position.
QString PopustNaRacunPOS::uvjet() const {
    QString u = "s.Pozicija = " + QString::number(pozicija_);
    if (slijed_)
        u += " AND s.Slijed = " + QString::number(*slijed_);
    return u;
}

bool PopustNaRacunPOS::ImaStavki() const {
    return conn_.ExecuteScalar("SELECT COUNT(*) FROM " + t_.Stavke + " s WHERE " + uvjet()).toInt() > 0;
}

double PopustNaRacunPOS::Primijeni(int kojiPopust, double posto) {
    // Both arguments are checked before the transaction starts, so a bad call touches no row.
    if (kojiPopust != 1 && kojiPopust != 2)
        throw std::invalid_argument("PopustNaRacunPOS::Primijeni: popust 1 ili 2");
    if (!std::isfinite(posto))
        throw std::invalid_argument("PopustNaRacunPOS::Primijeni: neispravan postotak");
    return UTransakciji(conn_, [&] {
        // The items whose goods allow a changed discount, held until the end.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // The lock names s alone because PostgreSQL refuses FOR UPDATE on the nullable side of an
        // outer join. ISNULL also lets through an item whose goods row is missing.
        q.SQL.SetText(
            "SELECT s.ID, s.IzlaznaKolicina, s.IzlaznaCijena, s.PovratnaNaknadaCijena, s.IzlazniIznos, "
            "s.IzlazniRabatPosto, s.PopustPostoNaStavku, s.Popust1PostoNaRacun, s.Popust2PostoNaRacun, "
            "s.IzlaznaNabavnaCijena FROM " +
            t_.Stavke + " s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE " + uvjet() +
            " AND ISNULL(r.PromjenaPopustaKodProdaje, 0) = 0 ORDER BY s.RedniBroj FOR UPDATE OF s");
        q.Open();
        QStringList redovi;
        for (; !q.Eof(); q.Next()) {
            auto d = [&q](const char* k) { return q.FieldByName(k).AsFloat(); };
            IznosiStavke s;
            s.IzlaznaKolicina = d("IzlaznaKolicina");
            s.IzlaznaCijena = d("IzlaznaCijena");
            if (!q.FieldByName("PovratnaNaknadaCijena").IsNull())
                s.PovratnaNaknadaCijena = d("PovratnaNaknadaCijena");
            s.IzlazniIznos = d("IzlazniIznos");
            s.PopustPostoNaStavku = d("PopustPostoNaStavku");
            // Only the chosen discount is replaced and the other is read from the row, so applying
            // the same one again does not stack. An item with its own 10 % and a stored discount 2
            // of 5 % gets, from Primijeni(1, 20), 1 - 0.9 * 0.8 * 0.95, a rebate of 31.6 %.
            s.Popust1PostoNaRacun = kojiPopust == 1 ? posto : d("Popust1PostoNaRacun");
            s.Popust2PostoNaRacun = kojiPopust == 2 ? posto : d("Popust2PostoNaRacun");
            s.IzlazniRabatPosto = RabatIzPopusta(s.IzlaznaCijena, s.PopustPostoNaStavku,
                                                 s.Popust1PostoNaRacun, s.Popust2PostoNaRacun);
            // Must follow the new rebate percentage, which it is told is the changed column; the
            // amounts written below are read from s after it.
            PreracunajStavku(s, PromijenjenaKolona::Rabat);
            const bool imaNabavnu = !q.FieldByName("IzlaznaNabavnaCijena").IsNull();
            // The order of these values must match the column list of v in the UPDATE. The casts
            // there are needed because PostgreSQL types a VALUES column holding only NULL as text.
            redovi << "(" + funkcije::KljucLiteral(q.FieldByName("ID").AsString()) + ", " +
                          brojPopusta(s.IzlaznaKolicina) + ", " + novacPopusta(s.IzlazniIznos) + ", " +
                          brojPopusta(s.IzlazniRabatPosto) + ", " + brojPopusta(s.IzlazniRabatCijena) + ", " +
                          novacPopusta(s.IzlazniRabatIznos) + ", " +
                          (s.PovratnaNaknadaIznos ? novacPopusta(*s.PovratnaNaknadaIznos)
                                                  : QStringLiteral("NULL")) +
                          ", " + brojPopusta(s.PopustPostoNaStavku) + ", " +
                          brojPopusta(s.Popust1PostoNaRacun) + ", " + brojPopusta(s.Popust2PostoNaRacun) +
                          ", " +
                          (imaNabavnu ? novacPopusta(d("IzlaznaNabavnaCijena") * s.IzlaznaKolicina)
                                      : QStringLiteral("NULL")) +
                          ")";
        }
        q.Close();
        // An empty VALUES list would be a syntax error. When no item qualifies, the header's
        // percentage also stays as it was, but the total below is still stored.
        if (!redovi.isEmpty()) {
            conn_.Execute(
                "UPDATE " + t_.Stavke +
                " t SET IzlaznaKolicina = v.k::float8, IzlazniIznos = v.iznos::numeric, IzlazniRabatPosto = "
                "v.rabat::float8, IzlazniRabatCijena = v.rabatCijena::float8, IzlazniRabatIznos = "
                "v.rabatIznos::numeric, PovratnaNaknadaIznos = v.naknada::numeric, PopustPostoNaStavku = "
                "v.d::float8, Popust1PostoNaRacun = v.f::float8, Popust2PostoNaRacun = v.g::float8, "
                "IzlaznaNabavnaCijenaIznos = v.nabavna::numeric FROM (VALUES " +
                redovi.join(", ") +
                ") AS v(id, k, iznos, rabat, rabatCijena, rabatIznos, naknada, d, f, g, nabavna) WHERE t.ID "
                "= "
                "v.id");
            conn_.Execute("UPDATE " + t_.Zaglavlja + " SET Popust" + QString::number(kojiPopust) + " = " +
                          brojPopusta(posto) + " WHERE Pozicija = " + QString::number(pozicija_));
        }
        // Runs after the UPDATE, so it adds the new amounts. It filters by uvjet() alone and
        // therefore includes items whose goods do not allow a changed discount.
        const QString zbroj =
            "(SELECT ISNULL(SUM(s.IzlazniIznos), 0) FROM " + t_.Stavke + " s WHERE " + uvjet() + ")";
        const double ukupno = conn_.ExecuteScalar("SELECT " + zbroj).toDouble();
        conn_.Execute("UPDATE " + t_.Zaglavlja + " SET IznosUkupnoPotrazuje = " + brojPopusta(ukupno) +
                      ", FisIznosUkupno = " + brojPopusta(ukupno) +
                      " WHERE Pozicija = " + QString::number(pozicija_));
        return ukupno;
    });
}

std::optional<double> PopustNaRacunPOS::InicijalizirajPopust1NaRacun(const QString& blagajnaID) {
    const InicijalniPopustBlagajne p = ProcitajInicijalniPopust(conn_, blagajnaID);
    // ImaStavki comes last so that its query runs only when the till's settings call for the
    // discount. The empty result tells the caller that nothing was applied, which a total of 0
    // would not.
    if (!p.uNacinimaPlacanja || p.posto == 0 || !ImaStavki())
        return std::nullopt;
    return Primijeni(1, p.posto);
}

} // namespace pos::prodaja
