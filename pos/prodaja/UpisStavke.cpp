/*
 * Keeps the items of an open receipt in its temporary table: adds, changes and deletes them.
 * DodajStavku works out purpose, tax, charge, rebate and purchase price from the goods, while
 * UpisiGotovuStavku stores amounts already known; both take the line number from the same counter.
 * PromijeniStavku reads a row, recalculates it and writes it back only if it is unchanged, and
 * ObrisiStavku deletes and renumbers in one transaction. Standard exceptions during these writes
 * reach the caller as GreskaUpisaStavke with a text for the cashier. Warnings that don't stop the
 * work collect in `poruke`, which each of the four methods empties first, so read them before the
 * next call.
 */
#include "pos/prodaja/UpisStavke.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "funkcije/Cijene.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/Roba.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/UvjetiRobe.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QUuid>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace pos::prodaja {

namespace {

// Number literal for a statement. NaN and infinity are refused while the text is being built, so
// the statement that would carry them is not executed.
QString broj(double v) {
    if (!std::isfinite(v))
        throw GreskaUpisaStavke(QStringLiteral("Neispravan broj u stavci računa."));
    return funkcije::BrojLiteral(v);
}

// As `broj`, but brought to a money value by KaoNovac first. Use it for amounts, and `broj` for
// quantities and percentages that must keep their decimals.
QString novac(double v) {
    return broj(KaoNovac(v));
}

QString novacIliNull(const std::optional<double>& v) {
    return v ? novac(*v) : QStringLiteral("NULL");
}

// The message of a failed write, with the reason the cashier can act on.
QString porukaNeuspjelogUpisa(const std::exception& e) {
    // Stays empty when an error that is not a database error matches none of the known texts; the
    // original message still closes the text.
    QString razlog;
    QString poruka;
    if (auto* db = dynamic_cast<const ado::EDatabaseError*>(&e)) {
        poruka = db->message();
        if (db->category() == ado::ErrorCategory::Connection)
            razlog = QStringLiteral("Došlo je do problema u mreži.");
        else if (db->category() == ado::ErrorCategory::RowNotFound)
            razlog = QStringLiteral("Podaci su u međuvremenu promijenjeni.");
        else
            razlog = poruka;
    } else {
        poruka = QString::fromUtf8(e.what());
        // Lower-cased once, so the patterns compared below must be written in lower case too.
        const QString m = poruka.trimmed().toLower();
        if (m.contains("opća mrežna pogreška") || m.contains("general network error") ||
            m.contains("failed to respond") || m.contains("physical connection is not usable"))
            razlog = QStringLiteral("Došlo je do problema u mreži.");
        else if (m.contains("row cannot be located for updating"))
            razlog = QStringLiteral("Podaci su u međuvremenu promijenjeni.");
    }
    return "Nije uspio upis stavke u tablicu qTempStavke.\r\n" + razlog + "\r\n" +
           "Zatvorite POS i ponovo pokrenite Welmo." + "\r\n\r\n" + poruka;
}

// The failure of a write as the message the cashier sees.
template <class F> auto sPorukom(F&& posao) {
    // A GreskaUpisaStavke passes through unchanged, so a message such as the one from `broj` isn't
    // wrapped in the general text about a failed write.
    try {
        return posao();
    } catch (const GreskaUpisaStavke&) {
        throw;
    } catch (const std::exception& e) {
        throw GreskaUpisaStavke(porukaNeuspjelogUpisa(e));
    }
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is shown as 0,3. The decimal
// point becomes a comma, for display only and not for statements.
QString kolicinaTekst(double v) {
    return QString::number(v, 'g', 15).replace('.', ',');
}

} // namespace

// The base class gets a plain string for handlers that catch std::exception, while `poruka` keeps
// the text ready for a message box.
GreskaUpisaStavke::GreskaUpisaStavke(const QString& p) : std::runtime_error(p.toStdString()), poruka(p) {}

// Gives a warning text, or nothing when the check is off or the goods are exempt. It changes
// nothing and refuses nothing; the callers here add the text to `poruke` after the item is
// written.
std::optional<QString> ProvjeriOdlazakUMinus(const RobaZaStavku& roba, double kolicina,
                                             const UvjetiBlagajne& u) {
    if (!u.KontrolaOdlaskaUMinus || u.RobnoNeUpozoriNaMinus)
        return std::nullopt;
    // Services, products, semi-products, derived goods and goods allowed to go below zero are left
    // out of the stock check.
    if (roba.Usluga || roba.Proizvod || roba.Poluproizvod || roba.IzvedenaRoba ||
        roba.DozvoljeniOdlazakUMinus)
        return std::nullopt;
    // A stock of 2 and a quantity of 5 give -3 and a warning; a stock of 5 and a quantity of 5
    // give 0 and none.
    const double razlika = roba.Stanje - kolicina;
    if (!(razlika < 0))
        return std::nullopt;
    QString t = "Provjerite da li artikal-roba odlazi u minus (" + kolicinaTekst(razlika) + " " +
                roba.JedinicaMjere + ")." + "\r\n\r\n" + "* " + roba.Naziv;
    if (!roba.Oznaka.isEmpty())
        t += " - Oznaka: " + roba.Oznaka;
    if (!roba.KataloskaOznaka.isEmpty())
        t += " - Kat.oznaka: " + roba.KataloskaOznaka;
    t += "\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: " + kolicinaTekst(roba.Stanje) + " " +
         roba.JedinicaMjere;
    return t;
}

// Mind the opposite senses of the flags: a set price or discount flag blocks the change, whereas
// the amount may be changed only when its flag is set. Other columns, the quantity among them, are
// not refused here.
std::optional<QString> ZabranaNaknadnogUnosa(const QString& kolona, const RobaZaStavku& roba) {
    if (kolona == "IzlaznaCijena" && roba.PromjenaCijeneKodProdaje)
        return QStringLiteral("Za ovu robu nije omogućena promjena cijene.");
    if (kolona == "IzlazniIznos" && !roba.PromjenaIznosaKodProdaje)
        return QStringLiteral("Za ovu robu nije omogućena promjena iznosa.");
    if (kolona == "PopustPostoNaStavku" && roba.PromjenaPopustaKodProdaje)
        return QStringLiteral("Za ovu robu nije omogućena promjena popusta.");
    return std::nullopt;
}

// Unlike ZabranaNaknadnogUnosa, which answers for a single column, this gathers both reasons so
// the cashier sees them together. The amount flag plays no part.
std::optional<QString> ZabranaProsirenogUnosa(const RobaZaStavku& roba) {
    QString razlozi;
    if (roba.PromjenaCijeneKodProdaje)
        razlozi += "\r\n- Za ovu robu nije omogućena promjena cijene.";
    if (roba.PromjenaPopustaKodProdaje)
        razlozi += "\r\n- Za ovu robu nije omogućena promjena popusta.";
    if (razlozi.isEmpty())
        return std::nullopt;
    return "Ne možete obaviti ažuriranje iz ovih razloga:\r\n" + razlozi;
}

// The position is optional. When given, new rows are stamped with it and line numbers are counted
// within it; without it, the whole table is one sequence.
UpisStavke::UpisStavke(ado::TADOConnection& conn, NaziviTempTablica tablice, UvjetiBlagajne uvjeti,
                       std::optional<int> pozicija)
    : conn_(conn), t_(std::move(tablice)), u_(std::move(uvjeti)), pozicija_(pozicija) {
    // The names go into the statements: only names of a receipt set are taken.
    if (!funkcije::JeNazivTempTablice(t_.Stavke))
        throw std::invalid_argument("UpisStavke: not a till item table");
}

// Starts with its own space and WHERE, for example " WHERE Pozicija = 3", so it goes straight
// after the table name and can't follow another condition.
QString UpisStavke::uvjetPozicije() const {
    return pozicija_ ? " WHERE Pozicija = " + QString::number(*pozicija_) : QString();
}

// Looks up the customer in the receipt header and asks for the discount valid on the date. A
// header without a customer is passed on as an empty key. The result fits the `popustKupca`
// parameter of DodajStavku, which doesn't look it up itself.
std::optional<double> UpisStavke::PopustKupca(const QDate& datum) const {
    const QVariant kupac =
        conn_.ExecuteScalar("SELECT PoslovniPartnerID FROM " + t_.Zaglavlja + uvjetPozicije() + " LIMIT 1");
    return funkcije::PopustUzStavkuPartnera(conn_, kupac.isNull() ? QString() : kupac.toString(), datum);
}

QString UpisStavke::DodajStavku(const RobaZaStavku& roba, double kolicina, std::optional<double> popustKupca,
                                const QDate& datum, int slijed) {
    poruke.clear();
    // Checked before the first query, so a missing selection costs no line number.
    if (!funkcije::JeGuid(roba.ID))
        throw GreskaUpisaStavke(QStringLiteral("Roba nije izabrana."));
    // One statement writes the item: its line number is held for this connection by the
    // shared counter until the insert, so no transaction is needed around them.
    return sPorukom([&] {
        // Purpose: taxable with the tax in the price, or neither.
        const bool oporezivo = !roba.FiskalizacijaOslobodenoPlacanjaPDVa &&
                               !roba.FiskalizacijaPosebanPostupakOporezivanjaMarze &&
                               !roba.FiskalizacijaNePodlijezeOporezivanju && u_.roUSustavuPDV;
        // One flag serves both columns: the purpose must have Oporezivo and PorezUCijeni both 1 or
        // both 0, never mixed.
        const QString zastavica = oporezivo ? "1" : "0";
        // The purpose found is kept for later items, one slot for taxable and one for the rest. An
        // empty result isn't kept as an answer, so the next item asks again.
        QString& namjenaID = namjene_[oporezivo ? 1 : 0];
        if (namjenaID.isEmpty())
            namjenaID =
                conn_
                    .ExecuteScalar(
                        "SELECT ID FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) = " + zastavica +
                        " AND ISNULL(PorezUCijeni, 0) = " + zastavica + " ORDER BY ID LIMIT 1")
                    .toString();
        // A missing purpose doesn't stop the sale: the item is still written, and the cashier gets
        // this message.
        if (namjenaID.isEmpty())
            poruke << QString("U FakturiranjeNamjene nije definirana stavka\r\ns kolonama Oporezivo=%1 i "
                              "PorezUCijeni=%1.")
                          .arg(oporezivo ? "True" : "False");

        QString pdvID;
        double pdvPosto = 0;
        // Without a purpose even taxable goods fall to the other branch, which takes the zero rate
        // with the latest start date and a percentage of 0.
        if (u_.roUSustavuPDV && oporezivo && !namjenaID.isEmpty()) {
            pdvID = roba.PorezNaDodanuVrijednostID;
            pdvPosto = roba.Porez;
        } else {
            pdvID =
                conn_
                    .ExecuteScalar("SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke WHERE Stopa = 0 "
                                   "ORDER BY OdDatuma DESC LIMIT 1")
                    .toString();
        }

        IznosiStavke s;
        s.IzlaznaKolicina = kolicina;
        // The currency valid on the receipt's date picks which of the two charges applies. The
        // line amount is rounded to 4 decimals: 3 pieces at 0.07 give 0.21. When the charge isn't
        // calculated, neither field is set here.
        if (u_.obracunajPovratnuNaknadu) {
            const bool kune = funkcije::OznakaDomaceValute(conn_, datum.startOfDay()) == "HRK";
            const double f = kune ? roba.AmbalazaIznosPovratneNaknade : roba.AmbalazaIznosPovratneNaknadeEUR;
            s.PovratnaNaknadaCijena = f;
            s.PovratnaNaknadaIznos =
                static_cast<double>(shell::ZaokruziNa(4, static_cast<long double>(kolicina) * f));
        }
        // The customer's discount replaces the rebate of the goods, and isn't added to it, only
        // when the price-list flag is 1 and a discount was given. With 10 for the customer and 5
        // on the goods the line gets 10, otherwise 5.
        s.IzlazniRabatPosto = roba.RabatIzProdajnogCjenika == 1 && popustKupca ? *popustKupca : roba.Rabat;
        s.IzlaznaCijena = roba.xCijenaSPDVom;
        // Must follow the quantity, charge, rebate and price set above; the line amount and rebate
        // amounts written below are taken from `s` after this call.
        ObracunajNovuStavku(s);

        // Purchase price of the line.
        std::optional<double> nabavna;
        // The order of the cases matters: a product with a planned price list takes its price from
        // there, or 0 when none is found, even if it is also marked as a service. Only the last
        // case can leave the price empty, which is then written as NULL.
        if (!u_.PJRobnoPlanskiCjenikID.isEmpty() && roba.Proizvod) {
            const funkcije::recCijenaIzCjenika c = funkcije::DajCijenuIzCjenika(
                conn_, u_.RadnaOrganizacijaID, "Ugovorni", u_.PJRobnoPlanskiCjenikID, roba.ID,
                u_.PoslovnaJedinicaID, {}, {}, 0);
            nabavna = c.Pronadjeno ? c.Cijena : 0;
        } else if (roba.Usluga) {
            nabavna = 0;
        } else {
            nabavna = roba.NabavnaCijenaIzProdajnogCjenika;
        }
        // The purchase amount as its literal at once: an optional built from another one here
        // is taken for uninitialised by the optimiser's flow analysis.
        const QString nabavnaIznos = nabavna ? novac(*nabavna * kolicina) : QStringLiteral("NULL");

        // The key joins the lower-case table name with the position, or "-" without one, so
        // position 3 ends in ".rednibroj|3". UpisiGotovuStavku builds the same key; change both
        // together or the two would number the same rows separately.
        const int redniBroj = static_cast<int>(funkcije::SljedeciBroj(
            conn_, t_.Stavke.toLower() + ".rednibroj|" + (pozicija_ ? QString::number(*pozicija_) : "-"),
            "SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM " + t_.Stavke + uvjetPozicije()));
        // Created here and not by the database, so the key can be returned without reading the row
        // back.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        // Columns and values are two parallel lists. Slijed comes last because its value is chosen
        // further down; a column added before it needs its value in the same place.
        QString stupci =
            "ID, RedniBroj, NamjenaID, RobaID, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, "
            "IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, IzlaznaNabavnaCijena, "
            "IzlaznaNabavnaCijenaIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
            "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, PovratnaNaknadaIznos, "
            "IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena, IzlaznaCijenaCjenikSPDVom, "
            "IzlaznaOsnovnaCijenaSPDVom, PopustPostoNaStavku, Slijed";
        // The list price with tax is rounded to 2 decimals and stored twice, as the price-list
        // price and as the base price.
        const double cijenaSPDV =
            static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(roba.CijenaSPDVom)));
        QString vrijednosti =
            KljucIliNull(id) + ", " + QString::number(redniBroj) + ", " + KljucIliNull(namjenaID) + ", " +
            KljucIliNull(roba.ID) + ", " + broj(s.IzlaznaKolicina) + ", " + novac(s.IzlaznaCijena) + ", " +
            novac(s.IzlazniIznos) + ", " + broj(s.IzlazniRabatPosto) + ", " + broj(s.IzlazniRabatCijena) +
            ", " + novac(s.IzlazniRabatIznos) + ", " + novacIliNull(nabavna) + ", " + nabavnaIznos + ", " +
            KljucIliNull(pdvID) + ", " + broj(pdvPosto) + ", " +
            (u_.obracunajPorezNaPotrosnju
                 ? KljucIliNull(roba.PorezNaPotrosnjuID) + ", " + broj(roba.PorezNaPotrosnjuPosto)
                 : QString("NULL, NULL")) +
            ", " + novacIliNull(s.PovratnaNaknadaCijena) + ", " + novacIliNull(s.PovratnaNaknadaIznos) +
            ", " + novacIliNull(roba.CijenaIzProdajnogCjenika) + ", " + novac(roba.Cijena) + ", " +
            novac(cijenaSPDV) + ", " + novac(cijenaSPDV) + ", 0, ";
        // Fills the Slijed place left open above, so each branch must add exactly one value before
        // further columns follow. With the marks on, the `slijed` argument is not used: code "12"
        // writes 12, a code that isn't a number writes NULL, and "1" writes 1 and also sets
        // NarudzbaKuhinji.
        if (u_.FitoOznakeStavki) {
            // The phytosanitary marks the checks read: the use code (none below 1), code 1 verified.
            bool jeBroj = false;
            const int kod = funkcije::DajKodUporabeRobe(conn_, roba.ID).trimmed().toInt(&jeBroj);
            const int kodUporabe = jeBroj ? kod : 0;
            vrijednosti += kodUporabe >= 1 ? QString::number(kodUporabe) : QStringLiteral("NULL");
            if (kodUporabe == 1) {
                stupci += ", NarudzbaKuhinji";
                vrijednosti += ", 1";
            }
        } else {
            vrijednosti += QString::number(slijed);
        }
        // The column and its value are added as a pair, so both lists stay equally long.
        if (pozicija_) {
            stupci += ", Pozicija";
            vrijednosti += ", " + QString::number(*pozicija_);
        }
        conn_.Execute("INSERT INTO " + t_.Stavke + " (" + stupci + ") VALUES (" + vrijednosti + ")");
        // Checked after the insert, so the warning informs the cashier while the item stays on the
        // receipt.
        if (auto m = ProvjeriOdlazakUMinus(roba, kolicina, u_))
            poruke << *m;
        return id;
    });
}

// Stores an item whose amounts were settled elsewhere: nothing is recalculated, no tax or purpose
// is looked up and the stock isn't checked. Amounts go through `broj` and not `novac`, so they
// aren't brought to money values on the way.
QString UpisStavke::UpisiGotovuStavku(const GotovaStavka& s) {
    poruke.clear();
    if (!funkcije::JeGuid(s.RobaID))
        throw GreskaUpisaStavke(QStringLiteral("Roba nije izabrana."));
    const auto brojIliNull = [](const std::optional<double>& v) {
        return v ? broj(*v) : QStringLiteral("NULL");
    };
    return sPorukom([&] {
        const int redniBroj = static_cast<int>(funkcije::SljedeciBroj(
            conn_, t_.Stavke.toLower() + ".rednibroj|" + (pozicija_ ? QString::number(*pozicija_) : "-"),
            "SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM " + t_.Stavke + uvjetPozicije()));
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        QString stupci =
            "ID, RedniBroj, NamjenaID, RobaID, Napomena, IzlaznaKolicina, IzlaznaCijena, "
            "IzlazniIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
            "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena, "
            "IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom, PopustPostoNaStavku, Slijed";
        QString vrijednosti =
            KljucIliNull(id) + ", " + QString::number(redniBroj) + ", " + KljucIliNull(s.NamjenaID) + ", " +
            KljucIliNull(s.RobaID) + ", " + TekstIliNull(s.Napomena) + ", " + broj(s.IzlaznaKolicina) + ", " +
            broj(s.IzlaznaCijena) + ", " + broj(s.IzlazniIznos) + ", " +
            KljucIliNull(s.PorezNaDodanuVrijednostID) + ", " + brojIliNull(s.PorezNaDodanuVrijednostPosto) +
            ", " + KljucIliNull(s.PorezNaPotrosnjuID) + ", " + brojIliNull(s.PorezNaPotrosnjuPosto) + ", " +
            brojIliNull(s.IzlaznaCijenaCjenik) + ", " + brojIliNull(s.IzlaznaOsnovnaCijena) + ", " +
            brojIliNull(s.IzlaznaCijenaCjenikSPDVom) + ", " + brojIliNull(s.IzlaznaOsnovnaCijenaSPDVom) +
            ", " + brojIliNull(s.PopustPostoNaStavku) + ", " +
            (s.Slijed ? QString::number(*s.Slijed) : QStringLiteral("NULL"));
        // Rebate columns without a value are left out of the statement, so the table's own default
        // applies in place of an explicit NULL.
        for (const auto& [stupac, v] : {std::pair{"IzlazniRabatPosto", &s.IzlazniRabatPosto},
                                        std::pair{"IzlazniRabatCijena", &s.IzlazniRabatCijena},
                                        std::pair{"IzlazniRabatIznos", &s.IzlazniRabatIznos}})
            if (*v) {
                stupci += QStringLiteral(", ") + QLatin1String(stupac);
                vrijednosti += ", " + broj(**v);
            }
        if (s.kwOrderNarudzba) {
            stupci += ", kw_order_narudzba";
            vrijednosti += ", 1";
        }
        if (pozicija_) {
            stupci += ", Pozicija";
            vrijednosti += ", " + QString::number(*pozicija_);
        }
        conn_.Execute("INSERT INTO " + t_.Stavke + " (" + stupci + ") VALUES (" + vrijednosti + ")");
        return id;
    });
}

// Reads the row, replaces the one value the user changed, has PreracunajStavku bring the others in
// line and writes them all back. `roba` is needed only for the stock warning and may be null.
void UpisStavke::PromijeniStavku(const QString& stavkaID, PromijenjenaKolona kolona, double vrijednost,
                                 const RobaZaStavku* roba) {
    poruke.clear();
    // Built once and used in both the SELECT and the UPDATE, so the two address the same row.
    const QString kljuc = funkcije::KljucLiteral(stavkaID);
    if (kljuc.isEmpty())
        throw GreskaUpisaStavke(QStringLiteral("Stavka nije izabrana."));
    // Written by key and the row version read, so a change made meanwhile by another party
    // is not overwritten.
    sPorukom([&] {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // xmin is PostgreSQL's system column with the transaction that wrote the row version; its
        // text is compared again in the UPDATE.
        q.SQL.SetText(
            "SELECT IzlaznaKolicina, IzlaznaCijena, PovratnaNaknadaCijena, IzlazniIznos, IzlazniRabatPosto, "
            "PopustPostoNaStavku, Popust1PostoNaRacun, Popust2PostoNaRacun, IzlaznaNabavnaCijena, xmin::text "
            "AS Verzija "
            "FROM " +
            t_.Stavke + " WHERE ID = " + kljuc);
        q.Open();
        if (q.IsEmpty())
            throw ado::rowNotFoundError();
        auto d = [&q](const char* k) { return q.FieldByName(k).AsFloat(); };
        IznosiStavke s;
        s.IzlaznaKolicina = d("IzlaznaKolicina");
        s.IzlaznaCijena = d("IzlaznaCijena");
        // A missing charge is kept apart from a charge of zero, so the field is set only when the
        // column has a value.
        if (!q.FieldByName("PovratnaNaknadaCijena").IsNull())
            s.PovratnaNaknadaCijena = d("PovratnaNaknadaCijena");
        s.IzlazniIznos = d("IzlazniIznos");
        s.IzlazniRabatPosto = d("IzlazniRabatPosto");
        s.PopustPostoNaStavku = d("PopustPostoNaStavku");
        s.Popust1PostoNaRacun = d("Popust1PostoNaRacun");
        s.Popust2PostoNaRacun = d("Popust2PostoNaRacun");
        // Remembered separately, since the number alone can't tell an unknown purchase price from
        // one of 0.
        const bool imaNabavnu = !q.FieldByName("IzlaznaNabavnaCijena").IsNull();
        const double nabavna = d("IzlaznaNabavnaCijena");
        const QString verzija = q.FieldByName("Verzija").AsString();
        q.Close();
        // An entered price or amount is first made a money value, so the recalculation starts from
        // the figure that will be stored. Quantity and rebate keep their decimals.
        switch (kolona) {
        case PromijenjenaKolona::Kolicina:
            s.IzlaznaKolicina = vrijednost;
            break;
        case PromijenjenaKolona::Cijena:
            s.IzlaznaCijena = KaoNovac(vrijednost);
            break;
        case PromijenjenaKolona::Rabat:
            s.IzlazniRabatPosto = vrijednost;
            break;
        case PromijenjenaKolona::Iznos:
            s.IzlazniIznos = KaoNovac(vrijednost);
            break;
        }
        // Needs the new value already in `s`, and the column, so it knows which figure was entered
        // and which ones to derive.
        PreracunajStavku(s, kolona);
        // The purchase amount follows the new quantity: 2.50 for 4 pieces gives 10.00, and an
        // unknown purchase price leaves it NULL. The count of changed rows shows whether the
        // version still matched.
        const int promijenjeno = conn_.Execute(
            "UPDATE " + t_.Stavke + " SET IzlaznaKolicina = " + broj(s.IzlaznaKolicina) +
            ", IzlaznaCijena = " + novac(s.IzlaznaCijena) + ", IzlazniIznos = " + novac(s.IzlazniIznos) +
            ", IzlazniRabatPosto = " + broj(s.IzlazniRabatPosto) + ", IzlazniRabatCijena = " +
            broj(s.IzlazniRabatCijena) + ", IzlazniRabatIznos = " + novac(s.IzlazniRabatIznos) +
            ", PovratnaNaknadaIznos = " + novacIliNull(s.PovratnaNaknadaIznos) + ", PopustPostoNaStavku = " +
            broj(s.PopustPostoNaStavku) + ", Popust1PostoNaRacun = " + broj(s.Popust1PostoNaRacun) +
            ", Popust2PostoNaRacun = " + broj(s.Popust2PostoNaRacun) + ", IzlaznaNabavnaCijenaIznos = " +
            (imaNabavnu ? novac(nabavna * s.IzlaznaKolicina) : QString("NULL")) + " WHERE ID = " + kljuc +
            " AND xmin::text = " + rtl::QuotedStr(verzija));
        // No row changed means it was deleted or rewritten since the SELECT. That raises the same
        // error as a row not found at the start, and nothing is overwritten.
        if (promijenjeno != 1)
            throw ado::rowNotFoundError();
        if (roba)
            if (auto m = ProvjeriOdlazakUMinus(*roba, s.IzlaznaKolicina, u_))
                poruke << *m;
        return 0;
    });
}

void UpisStavke::ObrisiStavku(const QString& stavkaID) {
    poruke.clear();
    const QString kljuc = funkcije::KljucLiteral(stavkaID);
    // An empty key is quietly ignored here, whereas PromijeniStavku throws for it.
    if (kljuc.isEmpty())
        return;
    sPorukom([&] {
        // Both steps succeed or fail together. If renumbering throws, the delete is rolled back
        // when the transaction was begun here; inside the caller's transaction the error is only
        // passed on and the caller must roll back.
        return UTransakciji(conn_, [&] {
            conn_.Execute("DELETE FROM " + t_.Stavke + " WHERE ID = " + kljuc);
            // The -1 merely fills the parameter when there is no position; the last argument tells
            // whether one is set.
            PrenumerirajRedniBrojTempStavke(conn_, t_, pozicija_.value_or(-1), pozicija_.has_value());
            // UTransakciji keeps the result in a variable before committing, so the work it runs
            // has to return a value.
            return 0;
        });
    });
}

} // namespace pos::prodaja
