/*
 * Keeps an item's four prices in step, net and with PDV, in kuna and in euro, and carries them
 * into the sales price lists. IzracunajCijenu derives three of them from the one named by a
 * column, and StupacNakonPromjenePDVa yields such a column name when the rate changes.
 * CijeneZaProvjeru compares a record with an earlier CijeneZaPDVRobe snapshot to decide whether a
 * check such as NeuskladjeneCijene applies. The calculation and the check work on plain values and
 * take conversions as functions, while AzurirajVazeciCjenik reads and writes the database and asks
 * through a callback before it stores a price.
 */
#include "masterdata/CijeneRobe.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <cmath>

namespace masterdata {

// Rounded results are compared with == and != further down, which works because equal amounts
// rounded to the same n give the same double.
double R(int n, double x) {
    return static_cast<double>(shell::ZaokruziNa(n, static_cast<long double>(x)));
}

PretvorbeValuta PretvorbeIzBaze(ado::TADOConnection& conn) {
    // The lambdas keep this pointer, so the connection must outlive the returned functions; each
    // conversion goes through it when called, not here.
    ado::TADOConnection* c = &conn;
    return {[c](double x) {
                return funkcije::PretvoriIznosUValutuIskaza(*c, false, x, QDateTime(QDate(2022, 1, 1), {}));
            },
            [c](double x) {
                return funkcije::PretvoriIznosUValutuIskaza(*c, false, x, QDateTime(QDate(2023, 1, 1), {}));
            }};
}

// The struct comes in by value, so the caller's prices stay as they were and the result is
// returned. The deposit carries no PDV: it is added after the multiplication and taken off before
// the division. With Cijena 100, a rate of 25 and a deposit of 0.50, CijenaSPDV becomes 125.50. An
// unknown or empty column returns the prices unchanged.
CijeneRobe IzracunajCijenu(const QString& stupac, CijeneRobe c, double stopaPDV, double depozitHRK,
                           double depozitEUR, const PretvorbeValuta& p) {
    const double f = 1 + stopaPDV / 100;
    if (stupac == "Cijena") {
        // The unrounded sum is what gets converted, so rounding to two decimals happens once per
        // result instead of piling up across currencies.
        const double s = depozitHRK + f * c.Cijena;
        c.CijenaSPDV = R(2, s);
        c.CijenaSPDVEuro = R(2, p.C22(s));
        c.CijenaEuro = R(4, p.C22(c.Cijena));
    } else if (stupac == "CijenaSPDV") {
        // Going back from the gross price, 125.50 less 0.50 divided by 1.25 gives 100. Net prices
        // keep four decimals and gross prices two.
        const double b = (c.CijenaSPDV - depozitHRK) / f;
        c.Cijena = R(4, b);
        c.CijenaEuro = R(4, p.C22(b));
        c.CijenaSPDVEuro = R(2, p.C22(c.CijenaSPDV));
    } else if (stupac == "CijenaEuro") {
        const double s = depozitEUR + f * c.CijenaEuro;
        c.CijenaSPDVEuro = R(2, s);
        c.CijenaSPDV = R(2, p.C23(s));
        c.Cijena = R(4, p.C23(c.CijenaEuro));
    } else if (stupac == "CijenaSPDVEuro") {
        const double b = (c.CijenaSPDVEuro - depozitEUR) / f;
        c.CijenaEuro = R(4, b);
        c.Cijena = R(4, p.C23(b));
        c.CijenaSPDV = R(2, p.C23(c.CijenaSPDVEuro));
    }
    return c;
}

// Picks the latest rate whose start date has been reached by the database server's clock, so a
// rate entered ahead of time has no effect until its day. No PDV chosen counts as 0 %.
double StopaPDVaDanas(ado::TADOConnection& conn, const QString& pdvID) {
    if (pdvID.isEmpty())
        return 0;
    return conn
        .ExecuteScalar("SELECT Stopa FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = " +
                       funkcije::GuidLiteral(pdvID) +
                       " AND OdDatuma <= getdate() ORDER BY OdDatuma DESC LIMIT 1")
        .toDouble();
}

// The returned price stays fixed and the others are recalculated from it. Euro goes before kuna,
// and net before gross within a currency, so a new rate normally moves the gross price. With all
// four at zero the result is empty, which IzracunajCijenu treats as nothing to do.
QString StupacNakonPromjenePDVa(const CijeneRobe& c) {
    if (c.CijenaEuro != 0 || c.CijenaSPDVEuro != 0)
        return c.CijenaEuro != 0 ? QStringLiteral("CijenaEuro") : QStringLiteral("CijenaSPDVEuro");
    if (c.Cijena != 0 || c.CijenaSPDV != 0)
        return c.Cijena != 0 ? QStringLiteral("Cijena") : QStringLiteral("CijenaSPDV");
    return {};
}

namespace {

QString cijena(double x, int decimale = 2) {
    return shell::FormatirajIznos(static_cast<long double>(x), decimale);
}

} // namespace

QString NeuskladjeneCijene(const CijeneRobe& c, double stopaPDV, double depozitHRK, double depozitEUR,
                           const PretvorbeValuta& p) {
    if (c.CijenaEuro == 0 && c.CijenaSPDVEuro == 0)
        return {};
    const double f = 1 + stopaPDV / 100;
    const double ocekivana = R(2, depozitEUR + f * c.CijenaEuro);
    // A price worked from kuna carries the kuna deposit converted, and the conversion of the
    // unrounded amount may differ from the rounded euro price by a cent.
    const auto slaze = [&](double s) { return std::abs(s - c.CijenaSPDVEuro) < 0.0105; };
    // The kuna route is tried only when there is a kuna deposit and a conversion was supplied;
    // testing p.C22 first avoids calling an empty function.
    if (slaze(ocekivana) || (depozitHRK != 0 && p.C22 && slaze(R(2, p.C22(depozitHRK) + f * c.CijenaEuro))))
        return {};
    return "Cijena s PDV-om (EUR) " + cijena(c.CijenaSPDVEuro) + " ne odgovara cijeni bez PDV-a " +
           cijena(c.CijenaEuro, 4) + " uz PDV " + QString::number(stopaPDV).replace('.', ',') +
           " %: s tim PDV-om iznosi " + cijena(ocekivana) +
           ".\r\nUpišite cijenu ponovo ili odaberite drugi PDV.";
}

CijeneZaPDV CijeneZaPDVRobe(const ado::TDataSet& d) {
    // Four decimals match the precision of the net prices, so noise beyond them does not count as
    // a change.
    const auto broj = [&d](const char* c) { return R(4, d.FieldByName(QString::fromLatin1(c)).AsFloat()); };
    // Upper case makes the same PDV identifier compare equal however its letters were stored.
    return {broj("CijenaEuro"), broj("CijenaSPDVEuro"), broj("AmbalazaIznosPovratneNaknade"),
            broj("AmbalazaIznosPovratneNaknadeEUR"),
            d.FieldByName(QStringLiteral("PorezNaDodanuVrijednostID")).AsString().toUpper()};
}

bool CijeneZaProvjeru(const ado::TDataSet& d, const std::optional<CijeneZaPDV>& prijeIzmjene) {
    // Outside editing, or without a snapshot, there is nothing to compare with, so the prices
    // count as needing a check.
    if (d.State() != ado::dsEdit || !prijeIzmjene)
        return true;
    const CijeneZaPDV sada = CijeneZaPDVRobe(d);
    const CijeneZaPDV& p = *prijeIzmjene;
    return sada.CijenaEuro != p.CijenaEuro || sada.CijenaSPDVEuro != p.CijenaSPDVEuro ||
           sada.DepozitHRK != p.DepozitHRK || sada.DepozitEUR != p.DepozitEUR || sada.PDV != p.PDV;
}

namespace {

QString troslovna(ado::TADOConnection& conn, const QString& valutaID) {
    return conn
        .ExecuteScalar("SELECT TroslovnaOznaka FROM Valute WHERE ID = " + funkcije::GuidLiteral(valutaID))
        .toString()
        .toUpper();
}

} // namespace

// Works on the list in the currency that is domestic on danas first, then on the one in the other
// currency. The early returns end the whole method, so a first list that already agrees leaves the
// second untouched.
void AzurirajVazeciCjenik(ado::TADOConnection& conn, const QString& ro, const QString& robaID,
                          const CijeneRobe& c, const QDate& danas, const Pitanje& pitaj) {
    const QDateTime sada(danas, QTime(0, 0));
    const QString H = funkcije::IDDomaceValute(conn, sada);
    const QString h = troslovna(conn, H);
    double domaca, domacaSPDV, druga, drugaSPDV;
    QDate drugiDatum;
    if (h == "HRK") {
        domaca = c.Cijena, domacaSPDV = c.CijenaSPDV, druga = c.CijenaEuro, drugaSPDV = c.CijenaSPDVEuro;
        // This date serves only to look up the other currency: one on the far side of the
        // changeover makes IDDomaceValute answer for that period.
        drugiDatum = QDate(2023, 1, 1);
    } else if (h == "EUR") {
        domaca = c.CijenaEuro, domacaSPDV = c.CijenaSPDVEuro, druga = c.Cijena, drugaSPDV = c.CijenaSPDV;
        drugiDatum = QDate(2022, 12, 31);
    } else {
        return;
    }
    const QString O = funkcije::IDDomaceValute(conn, QDateTime(drugiDatum, QTime(0, 0)));
    const QString o = troslovna(conn, O);
    const QString U =
        conn.ExecuteScalar("SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = " +
                           funkcije::GuidLiteral(ro))
            .toString();
    // Without a default sales unit there is no list to look for, and a zero gross price is never
    // offered for entry.
    if (U.isEmpty() || domacaSPDV == 0)
        return;
    QString lista =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE PoslovnaJedinicaID = " +
                           funkcije::GuidLiteral(U) + " AND Vazeci = 1 AND ValutaID = " +
                           funkcije::GuidLiteral(H) + " ORDER BY Datum DESC LIMIT 1")
            .toString();
    if (lista.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "ValutaID, Datum, Vazeci) VALUES (:ro, :pj, :v, :d, 1) RETURNING ID");
        q.Parameters.ParamByName("ro").SetValue(ro);
        q.Parameters.ParamByName("pj").SetValue(U);
        q.Parameters.ParamByName("v").SetValue(H);
        q.Parameters.ParamByName("d").SetValue(sada);
        // Open is used because RETURNING hands back a row, from which the new list's ID is read.
        q.Open();
        lista = q.Fields(0).AsString();
    }
    const funkcije::recCijenaIzCjenika stara =
        funkcije::DajCijenuIzCjenika(conn, ro, "Prodajni", lista, robaID, U, H, QString(), 1);
    const double staraSPDV = stara.Pronadjeno ? stara.CijenaSPDV : 0;
    // Compared at two decimals, as shown to the user. A price not found counts as 0, which also
    // selects the wording that offers to add one.
    if (R(2, staraSPDV) == R(2, domacaSPDV))
        return;
    const QString oznaka = funkcije::KraticaDomaceValute(conn, sada);
    const QString pitanje = staraSPDV != 0
                                ? "Cijena s PDV u Prodajnom cjeniku: " + cijena(staraSPDV) + " " + oznaka +
                                      " je različita od cijene s PDV: " + cijena(domacaSPDV) + " " + oznaka +
                                      ".\r\nDa li želite promijeniti cijenu u Prodajnom " + h + " cjeniku?"
                                : "Ne postoji cijena u Prodajnom " + h +
                                      " cjeniku.\r\nDa li želite dodati cijenu u Prodajni " + h + " cjenik?";
    if (pitaj(pitanje)) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
            "CijenaSPDV) "
            "SELECT :l, ISNULL(MAX(RedniBroj), 0) + 1, :r, :c, :s FROM FakturiranjeProdajniCjenikStavke "
            "WHERE ZaglavljeID = :l");
        q.Parameters.ParamByName("l").SetValue(lista);
        q.Parameters.ParamByName("r").SetValue(robaID);
        q.Parameters.ParamByName("c").SetValue(domaca);
        q.Parameters.ParamByName("s").SetValue(domacaSPDV);
        framework::UTransakciji(conn, [&] {
            // Must come before the insert and in the same transaction, since two users reading the
            // same MAX would otherwise compute the same number.
            ZakljucajBrojeveStavki(conn, lista);
            q.ExecSQL();
        });
    }
    // Reached whether the first question was answered yes or no. The second list is only updated:
    // it must already be valid and contain the item, and neither is created here.
    if (O.isEmpty() || !funkcije::PostojiVazeciCjenikPJ(conn, ro, U, O))
        return;
    const QString drugaLista = funkcije::DajIDCjenika(conn, ro, "Prodajni", U, O, QString(), 1);
    if (drugaLista.isEmpty() || !funkcije::RobaPostojiUCjeniku(conn, drugaLista, robaID))
        return;
    const funkcije::recCijenaIzCjenika u =
        funkcije::DajCijenuIzCjenika(conn, ro, "Prodajni", drugaLista, robaID, U, O, QString(), 1);
    if (R(2, u.CijenaSPDV) == R(2, drugaSPDV))
        return;
    const QString drugaOznaka = funkcije::KraticaDomaceValute(conn, QDateTime(drugiDatum, QTime(0, 0)));
    if (pitaj("Cijena s PDV u Prodajnom cjeniku: " + cijena(u.CijenaSPDV) + " " + drugaOznaka +
              " je različita od cijene s PDV: " + cijena(drugaSPDV) + " " + drugaOznaka +
              ".\r\nDa li želite ažurirati cijenu u Prodajnom " + o + " cjeniku?"))
        funkcije::RobnoUpisiCijenuUVazeciCjenik(conn, ro, robaID, U, O, QString(), QVariant(), druga,
                                                drugaSPDV, true, true, danas);
}

} // namespace masterdata
