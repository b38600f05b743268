/*
 * Takes the devices' orders into the till's temporary tables and answers with the contents and
 * state of the tables in the room. An order goes from JSON into a TNarudzba, is checked as a
 * whole, gets its header and then its lines, and ends with the request to print the slips. A
 * malformed or refused order is thrown to the caller before anything is written, while errors
 * during the writing go to the request's error log. In the other direction the same TNarudzba is
 * filled from the database and turned into JSON. Names of temporary tables are checked before they
 * become part of a statement.
 */
#include "pos/konobari/StoloviKonobara.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "net/WebRestRute.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/konobari/POSHttpServer.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UpisStavke.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <stdexcept>

using namespace pos::prodaja;

namespace pos::konobari {

namespace {

// A missing or null member counts as 0, but a number sent as a text is refused instead of
// converted.
double brojClana(const Json& o, const char* clan) {
    const auto it = o.find(clan);
    if (it == o.end() || it->is_null())
        return 0;
    if (!it->is_number())
        throw ENeispravnoTijelo(std::string("Član ") + clan + " nije broj.");
    const double v = it->get<double>();
    // Later range checks, rounding and the cast to int rely on a finite value.
    if (!std::isfinite(v))
        throw ENeispravnoTijelo(std::string("Član ") + clan + " nije broj.");
    return v;
}

// The counterpart for texts: missing or null gives an empty text, and other types are refused.
// "Stol": "5" is accepted, "Stol": 5 is not.
QString tekstClanaNarudzbe(const Json& o, const char* clan) {
    const auto it = o.find(clan);
    if (it == o.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw ENeispravnoTijelo(std::string("Član ") + clan + " nije tekst.");
    return QString::fromStdString(it->get<std::string>());
}

// A number as a JSON number when it has at most four decimals, else as a text holding it.
Json brojJson(double v) {
    // 2.5 gives 25000, a whole number, and goes out as a number; 0.12345 gives 1234.5 and goes out
    // as a text. The tolerance absorbs the binary error of the product. Values from 1e15 up are
    // sent as text as well.
    const double x = v * 10000;
    if (std::isfinite(x) && std::fabs(x - std::round(x)) < 1e-6 && std::fabs(v) < 1e15)
        return v;
    return QString::number(v, 'g', 17).toStdString();
}

// The position number of a table mark; none when the mark is no whole number.
std::optional<int> brojStola(const QString& stol) {
    // " 12 " gives 12; "12a" and an empty mark give none. Statements are built from the resulting
    // integer, so the text the device sent does not get into them.
    bool ok = false;
    const int p = stol.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return p;
}

// The price of the goods item in the till unit's valid price lists of the home currency.
QString izvorCjenika(ado::TADOConnection& v, const QString& pj) {
    // NOT EXISTS keeps the row with the highest RedniBroj per list and goods item: of rows 3 and 7
    // only 7 has no later one. The text ends after the first named part, and the caller continues
    // it with a comma and a part of its own. A missing currency or unit becomes NULL, which
    // matches no price list.
    const QString valuta = funkcije::KljucLiteral(funkcije::IDDomaceValute(v, QDateTime::currentDateTime()));
    return "WITH Cjenik AS (SELECT s.RobaID, s.Cijena, s.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke s"
           " JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
           "z.ValutaID = " +
           (valuta.isEmpty() ? QStringLiteral("NULL") : valuta) +
           " AND z.PoslovnaJedinicaID = " + KljucIliNull(pj) +
           " AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s2 WHERE s2.ZaglavljeID = "
           "s.ZaglavljeID"
           " AND s2.RobaID = s.RobaID AND s2.RedniBroj > s.RedniBroj)) ";
}

// Keeps "no value" apart from 0: a caller falls back to another price only when the column is
// null, and a list price of 0 stays 0.
std::optional<double> brojIliNista(const ado::TADOQuery& q, const char* stupac) {
    const ado::TField& f = q.FieldByName(stupac);
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

// Writes one goods line of an order; false when the code names no goods item, or several.
std::optional<QString> upisiLiniju(ado::TADOConnection& v, const ZahtjevKonobara& z,
                                   const NaziviTempTablica& t, int stol, const TStavkaNarudzbe& s,
                                   bool racun) {
    // Used twice below: to find the goods item and to count the items with that code, so that a
    // code shared by two items yields no row instead of an arbitrary one.
    const QString oznaka = rtl::QuotedStr(s.ArtSifra);
    ado::TADOQuery q;
    q.SetConnection(&v);
    // With parameter checking on, a colon in the text of the statement, for example in a code sent
    // by a device, would be taken for a parameter.
    q.SetParamCheck(false);
    // The tax rates are those in force on the newest header date of this table: with rates that
    // start on day 1 and day 100, a table dated day 50 gets the first. The header must therefore
    // exist before the line is written; without one the date is null, no rate matches and both
    // percentages are 0.
    q.SQL.SetText(izvorCjenika(v, z.blagajna.PoslovnaJedinicaID) +
                  ", Datum AS (SELECT MAX(Datum) AS D FROM " + t.Zaglavlja +
                  " WHERE Pozicija = " + QString::number(stol) +
                  ") SELECT r.ID, ISNULL(r.FiskalizacijaNePodlijezeOporezivanju, 0) AS Neoporezivo,"
                  " r.PorezNaDodanuVrijednostID, r.PorezNaPotrosnjuID,"
                  " ISNULL((SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p, Datum WHERE p.ZaglavljeID ="
                  " r.PorezNaDodanuVrijednostID AND p.OdDatuma <= Datum.D ORDER BY p.OdDatuma DESC LIMIT 1), "
                  "0) AS PDVPosto,"
                  " ISNULL((SELECT p.Stopa FROM PoreziNaPotrosnjuStavke p, Datum WHERE p.ZaglavljeID = "
                  "r.PorezNaPotrosnjuID"
                  " AND p.OdDatuma <= Datum.D ORDER BY p.OdDatuma DESC LIMIT 1), 0) AS PNPPosto,"
                  " c.Cijena AS CjenikCijena, c.CijenaSPDV AS CjenikCijenaSPDV, r.CijenaSPDV, r.CijenaEuro, "
                  "r.CijenaSPDVEuro"
                  " FROM FakturiranjeRoba r LEFT JOIN Cjenik c ON c.RobaID = r.ID WHERE r.Oznaka = " +
                  oznaka + " AND (SELECT COUNT(*) FROM FakturiranjeRoba x WHERE x.Oznaka = " + oznaka +
                  ") = 1 LIMIT 1");
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    GotovaStavka g;
    g.RobaID = q.FieldByName("ID").AsString();
    const bool neoporezivo = q.FieldByName("Neoporezivo").AsInteger() == 1;
    // The purpose must agree with the goods' tax treatment: untaxed goods take one with both flags
    // off, the others one with both flags on.
    g.NamjenaID =
        v.ExecuteScalar(neoporezivo ? "SELECT ID FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) = 0 "
                                      "AND ISNULL(PorezUCijeni, 0) = 0 LIMIT 1"
                                    : "SELECT ID FROM FakturiranjeNamjene WHERE Oporezivo = 1 AND "
                                      "PorezUCijeni = 1 LIMIT 1")
            .toString();
    g.PorezNaDodanuVrijednostID = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    g.PorezNaDodanuVrijednostPosto = q.FieldByName("PDVPosto").AsFloat();
    g.PorezNaPotrosnjuID = q.FieldByName("PorezNaPotrosnjuID").AsString();
    g.PorezNaPotrosnjuPosto = q.FieldByName("PNPPosto").AsFloat();
    const auto cjenikSPDV = brojIliNista(q, "CjenikCijenaSPDV");
    // A receipt order keeps the prices without and with VAT apart. Without a list price the goods'
    // euro prices step in, but IzlaznaCijenaCjenik stays empty.
    if (racun) {
        const auto cjenik = brojIliNista(q, "CjenikCijena");
        g.IzlaznaCijenaCjenik = cjenik;
        g.IzlaznaOsnovnaCijena = cjenik ? cjenik : brojIliNista(q, "CijenaEuro");
        g.IzlaznaCijenaCjenikSPDVom = cjenikSPDV ? cjenikSPDV : brojIliNista(q, "CijenaSPDVEuro");
    } else {
        // The list price is the price the line is charged at: with the goods' euro price and no
        // kuna price the line would otherwise look discounted when the receipt is issued.
        g.IzlaznaCijenaCjenik = cjenikSPDV;
        g.IzlaznaOsnovnaCijena = cjenikSPDV ? cjenikSPDV : brojIliNista(q, "CijenaSPDVEuro");
        g.IzlaznaCijenaCjenikSPDVom = g.IzlaznaOsnovnaCijena;
    }
    g.IzlaznaOsnovnaCijenaSPDVom = g.IzlaznaCijenaCjenikSPDVom;
    // The price is the till's, as the catalogue gives it to the devices: the unit's price list
    // with VAT, else the goods' euro price with VAT. What the device sends is not read.
    const double cijena = cjenikSPDV.value_or(brojIliNista(q, "CijenaSPDVEuro").value_or(0));
    q.Close();
    g.IzlaznaCijena = cijena;
    g.IzlaznaKolicina = s.Kolicina;
    g.Slijed = s.Slijed;
    g.kwOrderNarudzba = true;
    // Multiplied in long double and left unrounded, so the discount is worked out from the exact
    // product and the amount is rounded only once.
    const long double iznos = static_cast<long double>(cijena) * s.Kolicina;
    if (racun) {
        // Price 10, quantity 3 and discount 15 give 85 / 100 * 30 = 25.50 as the amount, 1.50 as
        // the discount per unit and 4.50 as the discount of the line. Only the amount is rounded
        // to two decimals.
        g.IzlazniIznos = static_cast<double>(shell::ZaokruziNa(2, (100 - s.Popust) / 100.0L * iznos));
        g.Napomena = NapomenaPoruka(s.Poruke);
        g.IzlazniRabatPosto = s.Popust;
        g.IzlazniRabatCijena = s.Popust / 100.0 * cijena;
        g.IzlazniRabatIznos = static_cast<double>(iznos * s.Popust / 100.0L);
        g.PopustPostoNaStavku = s.Popust;
    } else {
        // A plain order line carries neither discount nor note; its messages arrive as separate
        // lines and are added to the note afterwards.
        g.IzlazniIznos = static_cast<double>(shell::ZaokruziNa(2, iznos));
    }
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = z.blagajna.RadnaOrganizacijaID;
    u.PoslovnaJedinicaID = z.blagajna.PoslovnaJedinicaID;
    UpisStavke upis(v, t, u, stol);
    // The returned id lets the caller attach the messages that follow to this line.
    return upis.UpisiGotovuStavku(g);
}

// ZaprimiNarudzbu / ZaprimiNarudzbuRacuna.
void zaprimi(ZahtjevKonobara& z, bool racun) {
    // An empty body is no error: nothing is written and nothing is printed. The same holds for an
    // order without lines.
    if (z.tijelo.empty())
        return;
    TNarudzba n = ProcitajNarudzbu(z.tijeloKaoObjekt());
    if (n.Stavke.isEmpty())
        return;
    // The order is the signed-in waiter's; its lines are checked before any is written.
    if (!z.konobar.isEmpty())
        n.Operater = z.konobar;
    // Stands outside the try on purpose of control flow: a refusal leaves as an exception and
    // reaches the caller, whereas what fails inside the try is only logged.
    ProvjeriStavkeNarudzbe(z.veza(), n);
    try {
        const NaziviTempTablica t =
            NaziviTempTablica::izZaglavlja(ProvjerenNazivTablice(z.blagajna.NazivTabliceZaglavlja));
        // Header and lines have to belong to one set. The name of the lines table is derived from
        // that of the header table and must match the configured one, ignoring case.
        if (t.Stavke.compare(ProvjerenNazivTablice(z.blagajna.NazivTabliceStavke), Qt::CaseInsensitive) != 0)
            throw std::runtime_error("Tablice POS blagajne ne pripadaju istom skupu.");
        const std::optional<int> stol = brojStola(n.Stol);
        if (!stol)
            throw std::runtime_error(("Stol '" + n.Stol + "' nije broj pozicije.").toStdString());
        ado::TADOConnection& v = z.veza();
        // The table is passed on as the parsed number, so " 07 " is stored as "7" and later
        // lookups by position find it.
        const TPodaciTempZaglavljaPOSBlagajne p = PostaviPodatkeTempZaglavlja(
            n.Operater, QString::number(*stol), z.blagajna.Datum.date(), z.blagajna.SmjenaOznaka,
            z.blagajna.SmjenaID, z.blagajna.PosBlagajnaBlagajnaID, z.blagajna.DokumentFakturiranjaID,
            z.blagajna.PoslovnaJedinicaID, z.blagajna.RadnaOrganizacijaID, t.Stavke, t.Zaglavlja);
        // This call reports failure by a returned text; it is turned into an exception so that it
        // ends in the same log as the rest. It has to come before the lines, which take the date
        // for their tax rates from the header.
        const QString greska = DodajTempZaglavlje(v, z.blagajna.OznakaBlagajne, p);
        if (!greska.isEmpty())
            throw std::runtime_error(greska.toStdString());
        QString zadnja; // the last line this order wrote: its messages follow it
        for (const TStavkaNarudzbe& s : n.Stavke) {
            // DohvatiStol marks the lines it reads out as "Locked". A device that sends them back
            // together with new ones does not get them written a second time.
            if (s.Status != QLatin1String("New"))
                continue;
            // Holds for plain orders only; a receipt order brings its messages in Poruke of the
            // line. "90012" and "9000" count as messages here.
            if (!racun && s.ArtSifra.left(3) == QLatin1String("900")) {
                // A message with no goods line before it in this order goes to the line inserted
                // last on the table, with RedniBroj deciding between equal times.
                const QString cilj = !zadnja.isEmpty()
                                         ? KljucIliNull(zadnja)
                                         : "(SELECT ID FROM " + t.Stavke +
                                               " WHERE Pozicija = " + QString::number(*stol) +
                                               " ORDER BY InsertTime DESC, RedniBroj DESC LIMIT 1)";
                // ISNULL is needed because joining a text to a null gives null, and the message
                // would be lost on a line without a note. Each message is added behind the earlier
                // ones, after a space.
                v.Execute("UPDATE " + t.Stavke + " SET Napomena = ISNULL(Napomena, '') || ' ' || " +
                          rtl::QuotedStr(s.Naziv) + " WHERE ID = " + cilj);
                continue;
            }
            // A code that does not name exactly one goods item writes no line and leaves `zadnja`
            // as it was.
            if (const auto id = upisiLiniju(v, z, t, *stol, s, racun))
                zadnja = *id;
        }
        // Comes after the loop, since the slips are made from the stored lines; when a line
        // throws, this is not reached and nothing is printed.
        PokreniIspisNarudzbeThread(*stol, z.blagajna);
    } catch (const std::exception& e) {
        z.zapisiGresku(QString::fromUtf8(kPrefiksNarudzbe), QString::fromUtf8(e.what()));
    }
}

} // namespace

void ProvjeriStavkeNarudzbe(ado::TADOConnection& veza, const TNarudzba& n) {
    bool popust = false;
    for (const TStavkaNarudzbe& s : n.Stavke) {
        // Lines with another status will not be written, so their values are not judged.
        if (s.Status != QLatin1String("New") || s.ArtSifra.left(3) == QLatin1String("900"))
            continue;
        // Written as the negation of the allowed range, so that a NaN, for which each comparison
        // is false, is refused too. Zero is refused; the largest quantity itself is allowed.
        if (!(s.Kolicina > 0 && s.Kolicina <= kNajvecaKolicina))
            throw ENeispravnoTijelo(QStringLiteral("Neispravna količina stavke %1: %2.")
                                        .arg(s.ArtSifra)
                                        .arg(s.Kolicina)
                                        .toStdString());
        // Both ends are allowed: 0 is no discount and 100 makes the line free.
        if (!(s.Popust >= 0 && s.Popust <= 100))
            throw ENeispravnoTijelo(QStringLiteral("Neispravan popust stavke %1: %2 %.")
                                        .arg(s.ArtSifra)
                                        .arg(s.Popust)
                                        .toStdString());
        // One discounted line is enough to ask for the right. An order without discounts skips the
        // query and is accepted whatever the user's rights are.
        popust = popust || s.Popust != 0;
    }
    // A discount as the till's own user may give one at the sale screen.
    if (popust && veza.ExecuteScalar("SELECT COUNT(*) FROM Prava p WHERE p.UserID = " +
                                     QString::number(framework::UidKorisnika(veza)) +
                                     " AND ISNULL(p.POSNeDozvoliUnosPopusta, 0) = 1")
                          .toInt() > 0)
        throw ENeispravnoTijelo("Nemate pravo unosa popusta.");
}

// Starts no thread itself: the hook decides where the printing runs. As it may run after this
// function has returned, failures arrive through the callback and go to the server's log, not to
// the request.
void PokreniIspisNarudzbeThread(int stol, const TPodaciPOSBlagajne& blagajna) {
    uslugeKonobara().IspisiPrimljenuNarudzbu(stol, blagajna, [](const QString& poruka) {
        ZapisiGreskuPOSHttpServera(QString::fromUtf8(kPrefiksIspisa), poruka);
    });
}

// Checks types only; ranges and rights are left to ProvjeriStavkeNarudzbe. Members it does not
// know are ignored, and a missing or null Stavke gives an order without lines.
TNarudzba ProcitajNarudzbu(const Json& tijelo) {
    TNarudzba n;
    n.Racun = tekstClanaNarudzbe(tijelo, "Racun");
    n.Stol = tekstClanaNarudzbe(tijelo, "Stol");
    n.Operater = tekstClanaNarudzbe(tijelo, "Operater");
    const auto it = tijelo.find("Stavke");
    if (it == tijelo.end() || it->is_null())
        return n;
    if (!it->is_array())
        throw ENeispravnoTijelo("Član Stavke nije lista.");
    for (const Json& l : *it) {
        if (!l.is_object())
            throw ENeispravnoTijelo("Stavka narudžbe nije objekt.");
        TStavkaNarudzbe s;
        s.ArtSifra = tekstClanaNarudzbe(l, "ArtSifra");
        s.RedniBroj = tekstClanaNarudzbe(l, "RedniBroj");
        s.Naziv = tekstClanaNarudzbe(l, "Naziv");
        s.Kolicina = brojClana(l, "Kolicina");
        s.JedCijena = brojClana(l, "JedCijena");
        s.Cijena = brojClana(l, "Cijena");
        s.Popust = brojClana(l, "Popust");
        s.Status = tekstClanaNarudzbe(l, "Status");
        const double slijed = brojClana(l, "Slijed");
        // Checked before the cast, because converting a double outside the range of int is
        // undefined. 2 passes, 2.5 and 3000000000 are refused.
        if (slijed != std::floor(slijed) || std::fabs(slijed) > 2147483647.0)
            throw ENeispravnoTijelo("Član Slijed nije cijeli broj.");
        s.Slijed = static_cast<int>(slijed);
        const auto p = l.find("Poruke");
        if (p != l.end() && !p->is_null()) {
            if (!p->is_array())
                throw ENeispravnoTijelo("Član Poruke nije lista.");
            for (const Json& t : *p) {
                if (!t.is_string())
                    throw ENeispravnoTijelo("Poruka nije tekst.");
                s.Poruke << QString::fromStdString(t.get<std::string>());
            }
        }
        n.Stavke << s;
    }
    return n;
}

// Poruke goes out as an empty list whatever the lines hold. The amounts pass through brojJson, so
// a reader must accept both a number and a text there.
Json NarudzbaKaoJson(const TNarudzba& n) {
    Json stavke = Json::array();
    for (const TStavkaNarudzbe& s : n.Stavke)
        stavke.push_back(Json{{"ArtSifra", s.ArtSifra.toStdString()},
                              {"RedniBroj", s.RedniBroj.toStdString()},
                              {"Naziv", s.Naziv.toStdString()},
                              {"Kolicina", brojJson(s.Kolicina)},
                              {"JedCijena", brojJson(s.JedCijena)},
                              {"Cijena", brojJson(s.Cijena)},
                              {"Popust", brojJson(s.Popust)},
                              {"Poruke", Json::array()},
                              {"Status", s.Status.toStdString()},
                              {"Slijed", s.Slijed}});
    return Json{{"Racun", n.Racun.toStdString()},
                {"Stol", n.Stol.toStdString()},
                {"Operater", n.Operater.toStdString()},
                {"Stavke", std::move(stavke)}};
}

QString NapomenaPoruka(const QStringList& poruke) {
    // " bez leda" and "hladno" become "bez leda  hladno": each message is trimmed and gets a space
    // on both sides, which leaves two between neighbours, and the outer ones are cut at the end.
    QString s;
    for (const QString& p : poruke)
        s += ' ' + p.trimmed() + ' ';
    return s.trimmed();
}

// The name is put into statements unquoted, so it must be a plain identifier: a letter or
// underscore first, then up to 62 letters, digits or underscores. An empty name fails as well. The
// name is returned so that the check can stand inside the expression that builds the statement.
QString ProvjerenNazivTablice(const QString& naziv) {
    static const QRegularExpression ispravan(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!ispravan.match(naziv).hasMatch())
        throw std::runtime_error("Privremene tablice POS blagajne nisu zadane.");
    return naziv;
}

void DohvatiStol(ado::TADOConnection& veza, const TPodaciPOSBlagajne& b, const QString& stol, TNarudzba& n) {
    // Without a table mark or a configured lines table the record stays as the caller passed it.
    if (stol.isEmpty() || b.NazivTabliceStavke.isEmpty())
        return;
    try {
        const std::optional<int> p = brojStola(stol);
        // In this answer Operater does not hold a waiter: it tells whether the position exists, as
        // "TRUE" or "FALSE". A mark that is no number gives "FALSE" without a query.
        n.Operater = p && veza.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaPozicije WHERE stOznaka = " +
                                             QString::number(*p))
                                     .toInt() > 0
                         ? QStringLiteral("TRUE")
                         : QStringLiteral("FALSE");
        n.Stol = stol;
        if (!p)
            return;
        ado::TADOQuery q;
        q.SetConnection(&veza);
        q.SetParamCheck(false);
        // Goods whose code is not numeric are left out, in line with the catalogue, which does not
        // offer them to the devices either.
        q.SQL.SetText(
            "SELECT r.Oznaka, t.RedniBroj, r.Naziv, t.IzlaznaKolicina, t.IzlaznaCijena, t.IzlazniIznos,"
            " t.PopustPostoNaStavku, t.Slijed FROM " +
            ProvjerenNazivTablice(b.NazivTabliceStavke) +
            " t JOIN FakturiranjeRoba r ON r.ID = t.RobaID WHERE t.Pozicija = " + QString::number(*p) +
            " AND isnumeric(r.Oznaka) = 1");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TStavkaNarudzbe s;
            s.ArtSifra = q.FieldByName("Oznaka").AsString();
            s.RedniBroj = q.FieldByName("RedniBroj").AsString();
            s.Naziv = q.FieldByName("Naziv").AsString();
            s.Kolicina = q.FieldByName("IzlaznaKolicina").AsFloat();
            // JedCijena is the price of one unit, Cijena the amount of the whole line.
            s.JedCijena = q.FieldByName("IzlaznaCijena").AsFloat();
            s.Cijena = q.FieldByName("IzlazniIznos").AsFloat();
            s.Popust = q.FieldByName("PopustPostoNaStavku").AsFloat();
            // Tells the line apart from a "New" one, the only status that is written when an order
            // comes in.
            s.Status = QStringLiteral("Locked");
            // A line stored without a sequence is reported as belonging to the first.
            s.Slijed = q.FieldByName("Slijed").IsNull() ? 1 : q.FieldByName("Slijed").AsInteger();
            n.Stavke << s;
        }
    } catch (const std::exception&) {
        // The record keeps what was filled.
    }
}

void DodajStol(ZahtjevKonobara& z, Json& odgovor) {
    TNarudzba n;
    DohvatiStol(z.veza(), z.blagajna, z.parametar("id"), n);
    const Json zapis = NarudzbaKaoJson(n);
    // The members of the record go directly into the answer and not under a name of their own; one
    // that is already there is overwritten.
    for (const auto& [k, v] : zapis.items())
        odgovor[k] = v;
}

void DodajOtvoreneStolove(ZahtjevKonobara& z, Json& odgovor) {
    const Json redovi = net::rest::RedoviKaoJson(
        z.veza(), "SELECT p.stOznaka AS stol, SUM(t.IzlazniIznos)::text AS iznos FROM " +
                      ProvjerenNazivTablice(z.blagajna.NazivTabliceStavke) +
                      " t JOIN POSBlagajnaPozicije p ON p.stOznaka = t.Pozicija GROUP BY p.stOznaka ORDER BY "
                      "p.stOznaka");
    // No open table is answered with null, not with an empty list.
    if (!redovi.is_array()) {
        odgovor["otvoreniStolovi"] = nullptr;
        return;
    }
    Json l = Json::array();
    for (const Json& r : redovi) {
        std::string iznos = r.value("iznos", "");
        // Makes the decimal sign a point whatever the text of the sum uses: "12,50" becomes
        // "12.50".
        for (char& c : iznos)
            if (c == ',')
                c = '.';
        l.push_back(Json{{"stol", r.value("stol", "")}, {"iznos", iznos}, {"operater", ""}});
    }
    odgovor["otvoreniStolovi"] = std::move(l);
}

void DodajSveStolove(ZahtjevKonobara& z, Json& odgovor) {
    // The left join keeps positions without lines; their sum is null, counts as 0 and gives
    // 'unlocked'. The status follows the sum and not the number of lines, so lines that add up to
    // 0 also give 'unlocked'.
    odgovor["stolovi"] = net::rest::RedoviKaoJson(
        z.veza(),
        "SELECT p.stOznaka AS stol, p.prOznaka AS grupa, CASE WHEN ISNULL(SUM(t.IzlazniIznos), 0) <> 0"
        " THEN 'locked' ELSE 'unlocked' END AS status FROM POSBlagajnaPozicije p LEFT JOIN " +
            ProvjerenNazivTablice(z.blagajna.NazivTabliceStavke) +
            " t ON t.Pozicija = p.stOznaka WHERE p.stOznaka IS NOT NULL GROUP BY p.stOznaka, p.prOznaka"
            " ORDER BY p.stOznaka");
}

// Leaves the answer as it is; a device gets no member back from a plain order.
void ZaprimiNarudzbu(ZahtjevKonobara& z, Json&) {
    zaprimi(z, false);
}

void ZaprimiNarudzbuRacuna(ZahtjevKonobara& z, Json& odgovor) {
    zaprimi(z, true);
    // Set once zaprimi has returned, so an order refused by an exception does not get it.
    odgovor["status"] = "ok";
}

} // namespace pos::konobari
