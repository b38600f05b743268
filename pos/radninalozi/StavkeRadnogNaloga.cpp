/*
 * Keeps the item rows and the header's product of one work order in its working tables. An item
 * method gathers its input, lets the shared calculation functions work out the amounts, and writes
 * the row inside upisNaloga, which makes the write a transaction and turns failures into a message
 * for the cashier. Numbers pass through brojNaloga on their way into the SQL text. Inserting and
 * deleting depend on each other: a new item is numbered from the row count, which is right as long
 * as ObrisiStavku leaves no gaps. The free functions at the end write the header and test stock
 * over the whole order.
 */
#include "pos/radninalozi/StavkeRadnogNaloga.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "funkcije/Cijene.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <cmath>
#include <exception>

using namespace pos::prodaja;

namespace pos::radninalozi {

namespace {

// Infinity and NaN have no plain number literal in SQL, so they are stopped here, before a
// statement is sent. The exception type is the one upisNaloga passes on unchanged.
QString brojNaloga(double v) {
    if (!std::isfinite(v))
        throw GreskaUpisaStavke(QStringLiteral("Neispravan broj u stavci radnog naloga."));
    return funkcije::BrojLiteral(v);
}

// A missing value becomes NULL and not 0, which keeps "no fee applies" apart from a fee of 0.
QString brojIliNullNaloga(const std::optional<double>& v) {
    return v ? brojNaloga(*v) : QStringLiteral("NULL");
}

// A failed write as the cashier sees it; nothing of the call was written.
template <class F> auto upisNaloga(ado::TADOConnection& conn, F&& posao) {
    // The caller's work runs as one transaction, so several statements in it succeed or fail
    // together.
    try {
        return UTransakciji(conn, posao);
    } catch (const GreskaUpisaStavke&) {
        // This message is already worded for the cashier; passed on as it is, it does not get the
        // general prefix added below.
        throw;
    } catch (const std::exception& e) {
        throw GreskaUpisaStavke("Nije uspio upis podataka u tablicu qTempStavke.\r\n" + ado::messageOf(e));
    }
}

// Fifteen significant digits hide binary rounding noise: a sum of 0.1 and 0.2 shows as "0,3", and
// 10.0 as "10". For messages only, since the decimal comma would break an SQL number.
QString kolicinaStanja(double v) {
    return QString::number(v, 'g', 15).replace('.', ',');
}

} // namespace

// Documents of other classes than these four do not influence the price that DodajStavku stores
// with the item. The day is passed as its midnight.
double ZadnjaUlaznaNabavnaCijenaRobe(ado::TADOConnection& conn, const QString& RobaID,
                                     const QString& PoslovnaJedinicaID, const QDate& datum) {
    return funkcije::DajZadnjuNabavnuCijenuPoKlasama(
        conn, RobaID, PoslovnaJedinicaID,
        {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"), QStringLiteral("Prijemni list"),
         QStringLiteral("Interni prijemni list")},
        datum.startOfDay());
}

StavkeRadnogNaloga::StavkeRadnogNaloga(ado::TADOConnection& conn, NaziviTempTablica tablice,
                                       UvjetiBlagajne uvjeti)
    : conn_(conn), t_(std::move(tablice)), u_(std::move(uvjeti)) {}

// No value means that the till does not charge the fee, and the fee columns then become NULL.
// Otherwise the domestic currency on the order's date picks the amount, so an order dated while
// HRK was in use takes the kuna field and one with another domestic currency takes the EUR field.
std::optional<double> StavkeRadnogNaloga::naknada(const RobaZaStavku& roba, const QDate& datum) const {
    if (!u_.obracunajPovratnuNaknadu)
        return std::nullopt;
    return funkcije::OznakaDomaceValute(conn_, datum.startOfDay()) == QLatin1String("HRK")
               ? roba.AmbalazaIznosPovratneNaknade
               : roba.AmbalazaIznosPovratneNaknadeEUR;
}

QString StavkeRadnogNaloga::DodajStavku(const RobaZaStavku& roba, const QDate& datum) {
    // Warnings are dropped first, so the list afterwards belongs to this call alone.
    poruke.clear();
    IznosiStavke s;
    // With a quantity of 1 the fee amount is simply the unit fee rounded to 4 places, with no
    // multiplication.
    s.IzlaznaKolicina = 1;
    s.IzlaznaCijena = roba.xCijenaSPDVom;
    s.IzlazniRabatPosto = roba.Rabat;
    s.PovratnaNaknadaCijena = naknada(roba, datum);
    if (s.PovratnaNaknadaCijena)
        s.PovratnaNaknadaIznos =
            static_cast<double>(shell::ZaokruziNa(4, static_cast<long double>(*s.PovratnaNaknadaCijena)));
    // The amount and both rebate values are not set above, so this has to run before the INSERT
    // reads them.
    ObracunajNovuStavku(s);
    // Of several matching purposes the first by name is taken. With none, NamjenaID is written as
    // NULL and the cashier gets a warning.
    const QVariant namjena =
        conn_.ExecuteScalar("SELECT ID FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) = 1 AND "
                            "ISNULL(PorezUCijeni, 0) = 1 ORDER BY Naziv LIMIT 1");
    if (namjena.isNull())
        poruke << QString::fromUtf8(
            "U FakturiranjeNamjene nije definirana stavka s označenim kolonama Oporezivo i PorezUCijeni.");
    if (auto minus = ProvjeriOdlazakUMinus(roba, s.IzlaznaKolicina, u_))
        poruke << *minus;
    // The lookups are done before the write begins, so the transaction holds just the INSERT, and
    // an error in a lookup reaches the caller without the prefix for failed writes.
    const double zadnja = static_cast<double>(
        shell::ZaokruziNa(2, ZadnjaUlaznaNabavnaCijenaRobe(conn_, roba.ID, u_.PoslovnaJedinicaID, datum)));
    // Made here so that the new item's ID can be returned without a query.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool pnp = u_.obracunajPorezNaPotrosnju;
    upisNaloga(conn_, [&] {
        // The item's number is the row count plus one: with three items the new one gets 4. Money
        // columns go through KaoNovac, while the rebate percentage and unit rebate are written as
        // calculated. Both consumption tax columns are NULL together when the till does not
        // account for that tax.
        conn_.Execute(
            "INSERT INTO " + t_.Stavke +
            " (ID, RedniBroj, NamjenaID, RobaID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, "
            "IzlazniRabatPosto, "
            "IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
            "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, PovratnaNaknadaIznos, "
            "IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena, IzlaznaCijenaCjenikSPDVom, "
            "IzlaznaOsnovnaCijenaSPDVom, "
            "ZadnjaUlaznaNabavnaCijena) SELECT " +
            funkcije::KljucLiteral(id) + ", (SELECT COUNT(*) + 1 FROM " + t_.Stavke + "), " +
            (namjena.isNull() ? QStringLiteral("NULL") : KljucIliNull(namjena.toString())) + ", " +
            KljucIliNull(roba.ID) + ", " + brojNaloga(s.IzlaznaKolicina) + ", " +
            brojNaloga(KaoNovac(s.IzlaznaCijena)) + ", " + brojNaloga(KaoNovac(s.IzlazniIznos)) + ", " +
            brojNaloga(s.IzlazniRabatPosto) + ", " + brojNaloga(s.IzlazniRabatCijena) + ", " +
            brojNaloga(KaoNovac(s.IzlazniRabatIznos)) + ", " + KljucIliNull(roba.PorezNaDodanuVrijednostID) +
            ", " + brojNaloga(roba.Porez) + ", " +
            (pnp ? KljucIliNull(roba.PorezNaPotrosnjuID) : QStringLiteral("NULL")) + ", " +
            (pnp ? brojNaloga(roba.PorezNaPotrosnjuPosto) : QStringLiteral("NULL")) + ", " +
            brojIliNullNaloga(s.PovratnaNaknadaCijena) + ", " + brojIliNullNaloga(s.PovratnaNaknadaIznos) +
            ", " + brojIliNullNaloga(roba.CijenaIzProdajnogCjenika) + ", " +
            brojNaloga(KaoNovac(roba.Cijena)) + ", " +
            brojNaloga(
                static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(roba.CijenaSPDVom)))) +
            ", " +
            brojNaloga(
                static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(roba.CijenaSPDVom)))) +
            ", " + brojNaloga(zadnja));
        return 0;
    });
    return id;
}

// Loads the stored amounts, replaces the one the cashier entered, recalculates the rest and writes
// the row back. The goods row is needed for the stock test only; price and rebate come from the
// item, so a later change of the goods does not alter them.
void StavkeRadnogNaloga::PromijeniStavku(const QString& stavkaID, PromijenjenaKolona kolona,
                                         double vrijednost, const RobaZaStavku& roba) {
    poruke.clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, IzlazniRabatPosto, IzlazniRabatCijena, "
        "IzlazniRabatIznos, PovratnaNaknadaCijena, PovratnaNaknadaIznos FROM " +
        t_.Stavke + " WHERE ID = " + KljucIliNull(stavkaID));
    q.Open();
    // An item that no longer exists is passed over quietly, with nothing written and no warning.
    if (q.Eof())
        return;
    IznosiStavke s;
    s.IzlaznaKolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
    s.IzlaznaCijena = q.FieldByName("IzlaznaCijena").AsFloat();
    s.IzlazniIznos = q.FieldByName("IzlazniIznos").AsFloat();
    s.IzlazniRabatPosto = q.FieldByName("IzlazniRabatPosto").AsFloat();
    s.IzlazniRabatCijena = q.FieldByName("IzlazniRabatCijena").AsFloat();
    s.IzlazniRabatIznos = q.FieldByName("IzlazniRabatIznos").AsFloat();
    // NULL is kept as no value; read as a plain number it could not be told from a fee of 0, and
    // the UPDATE below would write that number.
    if (!q.FieldByName("PovratnaNaknadaCijena").IsNull())
        s.PovratnaNaknadaCijena = q.FieldByName("PovratnaNaknadaCijena").AsFloat();
    if (!q.FieldByName("PovratnaNaknadaIznos").IsNull())
        s.PovratnaNaknadaIznos = q.FieldByName("PovratnaNaknadaIznos").AsFloat();
    // Just the entered field is replaced, so the others still hold the stored values, now partly
    // out of date. PreracunajStavkuNaloga gets the column too, because it must know which value to
    // keep and which to derive.
    switch (kolona) {
    case PromijenjenaKolona::Kolicina:
        s.IzlaznaKolicina = vrijednost;
        break;
    case PromijenjenaKolona::Cijena:
        s.IzlaznaCijena = vrijednost;
        break;
    case PromijenjenaKolona::Rabat:
        s.IzlazniRabatPosto = vrijednost;
        break;
    case PromijenjenaKolona::Iznos:
        s.IzlazniIznos = vrijednost;
        break;
    }
    PreracunajStavkuNaloga(s, kolona);
    // Tested after the recalculation and with the new quantity, also when the price or rebate was
    // what changed. The result is a warning and does not stop the write.
    if (auto minus = ProvjeriOdlazakUMinus(roba, s.IzlaznaKolicina, u_))
        poruke << *minus;
    upisNaloga(conn_, [&] {
        // The unit fee is left out because it does not depend on what the cashier entered; the fee
        // amount is written because it follows the quantity.
        conn_.Execute("UPDATE " + t_.Stavke + " SET IzlaznaKolicina = " + brojNaloga(s.IzlaznaKolicina) +
                      ", IzlaznaCijena = " + brojNaloga(KaoNovac(s.IzlaznaCijena)) +
                      ", IzlazniIznos = " + brojNaloga(KaoNovac(s.IzlazniIznos)) +
                      ", IzlazniRabatPosto = " + brojNaloga(s.IzlazniRabatPosto) +
                      ", IzlazniRabatCijena = " + brojNaloga(s.IzlazniRabatCijena) +
                      ", IzlazniRabatIznos = " + brojNaloga(KaoNovac(s.IzlazniRabatIznos)) +
                      ", PovratnaNaknadaIznos = " + brojIliNullNaloga(s.PovratnaNaknadaIznos) +
                      " WHERE ID = " + KljucIliNull(stavkaID));
        return 0;
    });
}

// Purchase-side counterpart of DodajStavku. `cijenaSPDVom` both picks the goods price and tells
// NovaPrimkaStavke how to read it, so the two must stay in step. Neither a purpose nor stock is
// tested, so `poruke` ends up empty.
QString StavkeRadnogNaloga::DodajPrimku(const RobaZaStavku& roba, const QDate& datum, bool cijenaSPDVom) {
    poruke.clear();
    const bool pnp = u_.obracunajPorezNaPotrosnju;
    // Without consumption tax the calculation gets no rate at all instead of 0, matching the NULL
    // columns written below.
    const PrimkaStavke p = NovaPrimkaStavke(
        cijenaSPDVom ? roba.CijenaSPDVom : roba.Cijena, cijenaSPDVom, roba.Porez,
        pnp ? std::optional<double>(roba.PorezNaPotrosnjuPosto) : std::nullopt, naknada(roba, datum));
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    upisNaloga(conn_, [&] {
        // The purchase price columns UlaznaNabavnaCijena and UlaznaNabavnaCijenaIznos are not
        // filled here; PromijeniPrimku writes them later. Numbering follows the same count plus
        // one as on the sale side.
        conn_.Execute(
            "INSERT INTO " + t_.Stavke +
            " (ID, RedniBroj, RobaID, UlaznaKolicina, UlaznaCijena, PorezNaDodanuVrijednostID, "
            "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, "
            "PovratnaNaknadaIznos, ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, ProdajnaCijenaBezPDVa, "
            "ProdajniIznosBezPDVa) SELECT " +
            funkcije::KljucLiteral(id) + ", (SELECT COUNT(*) + 1 FROM " + t_.Stavke + "), " +
            KljucIliNull(roba.ID) + ", " + brojNaloga(p.UlaznaKolicina) + ", " +
            brojNaloga(KaoNovac(p.UlaznaCijena)) + ", " + KljucIliNull(roba.PorezNaDodanuVrijednostID) +
            ", " + brojNaloga(roba.Porez) + ", " +
            (pnp ? KljucIliNull(roba.PorezNaPotrosnjuID) : QStringLiteral("NULL")) + ", " +
            (pnp ? brojNaloga(roba.PorezNaPotrosnjuPosto) : QStringLiteral("NULL")) + ", " +
            brojIliNullNaloga(p.PovratnaNaknadaCijena) + ", " + brojIliNullNaloga(p.PovratnaNaknadaIznos) +
            ", " + brojIliNullNaloga(p.ProdajnaCijenaSPDVom) + ", " +
            brojIliNullNaloga(p.ProdajniIznosSPDVom) + ", " + brojIliNullNaloga(p.ProdajnaCijenaBezPDVa) +
            ", " + brojIliNullNaloga(p.ProdajniIznosBezPDVa));
        return 0;
    });
    return id;
}

// Stores the three values as given. The amount is not derived from quantity times price, so the
// caller must pass figures that agree, for example 3, 10 and 30.
void StavkeRadnogNaloga::PromijeniPrimku(const QString& stavkaID, double kolicina, double nabavnaCijena,
                                         double nabavniIznos) {
    upisNaloga(conn_, [&] {
        conn_.Execute("UPDATE " + t_.Stavke + " SET UlaznaKolicina = " + brojNaloga(kolicina) +
                      ", UlaznaNabavnaCijena = " + brojNaloga(KaoNovac(nabavnaCijena)) +
                      ", UlaznaNabavnaCijenaIznos = " + brojNaloga(KaoNovac(nabavniIznos)) +
                      " WHERE ID = " + KljucIliNull(stavkaID));
        return 0;
    });
}

// Both statements share one transaction, so a failed renumbering also brings the deleted item
// back.
void StavkeRadnogNaloga::ObrisiStavku(const QString& stavkaID) {
    upisNaloga(conn_, [&] {
        conn_.Execute("DELETE FROM " + t_.Stavke + " WHERE ID = " + KljucIliNull(stavkaID));
        // Keeps the old order and closes the gap: after deleting 2 from 1, 2, 3, 4, the remaining
        // 1, 3, 4 become 1, 2, 3. Without this the next item would be numbered 4 from the row
        // count and share that number with an existing one.
        conn_.Execute("UPDATE " + t_.Stavke +
                      " s SET RedniBroj = n.rb FROM (SELECT ID, row_number() OVER "
                      "(ORDER BY RedniBroj) AS rb FROM " +
                      t_.Stavke + ") n WHERE n.ID = s.ID");
        return 0;
    });
}

// Neither UPDATE has a WHERE, so the header table must hold this work order alone. No transaction
// is opened here and errors come out unwrapped; a caller that needs both updates to stand or fall
// together has to provide the transaction.
void UpisiProizvodNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t, const QString& proizvodID,
                         const ProizvodNaloga& p, const QString& pdvID, double pdv, const QString& pnpID,
                         double pnp) {
    conn.Execute("UPDATE " + t.Zaglavlja + " SET RNProizvodID = " + KljucIliNull(proizvodID) +
                 ", RNPorezNaDodanuVrijednostID = " + KljucIliNull(pdvID) +
                 ", RNPorezNaDodanuVrijednostPosto = " + brojNaloga(pdv) + ", RNPorezNaPotrosnjuID = " +
                 KljucIliNull(pnpID) + ", RNPorezNaPotrosnjuPosto = " + brojNaloga(pnp));
    UpisiKolicinuICijenuProizvoda(conn, t, p);
}

// Can be called alone when quantity or price changes, as it leaves the product and its tax columns
// as they were.
void UpisiKolicinuICijenuProizvoda(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                   const ProizvodNaloga& p) {
    conn.Execute("UPDATE " + t.Zaglavlja + " SET RNKolicina = " + brojNaloga(p.RNKolicina) + ", RNCijena = " +
                 brojNaloga(KaoNovac(p.RNCijena)) + ", RNIznos = " + brojNaloga(KaoNovac(p.RNIznos)) +
                 ", PovratnaNaknadaCijena = " + brojIliNullNaloga(p.PovratnaNaknadaCijena) +
                 ", PovratnaNaknadaIznos = " + brojIliNullNaloga(p.PovratnaNaknadaIznos));
}

// Quantities are summed per goods, because lines can each fit the stock and still exceed it
// together: with 5 in stock, lines of 3 and 4 pass singly, but their sum of 7 does not.
QStringList RobaUMinusu(ado::TADOConnection& conn, const NaziviTempTablica& t, const UvjetiBlagajne& u,
                        const std::function<std::optional<RobaZaStavku>(const QString& robaID)>& roba) {
    QStringList out;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT RobaID, SUM(ISNULL(IzlaznaKolicina, 0)) AS IzlaznaKolicina FROM " + t.Stavke +
                  " GROUP BY RobaID ORDER BY RobaID");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const double kolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
        // The callback is asked once for each goods ID in the order. Goods it does not find are
        // skipped, as are those for which the stock test gives no warning.
        const std::optional<RobaZaStavku> r = roba(q.FieldByName("RobaID").AsString());
        if (!r || !ProvjeriOdlazakUMinus(*r, kolicina, u))
            continue;
        out << "- " + r->Naziv + ", stanje zaliha: " + kolicinaStanja(r->Stanje) +
                   QString::fromUtf8(", količina na radnom nalogu: ") + kolicinaStanja(kolicina);
    }
    return out;
}

} // namespace pos::radninalozi
