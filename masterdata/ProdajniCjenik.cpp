/*
 * Maintains sales price lists: checks their headers, numbers and recalculates items, corrects
 * prices in bulk, copies lists, switches the valid one and finds articles. Work on whole lists is
 * done by SQL statements built here, and the methods that change stored rows do so in a
 * transaction that is rolled back and the exception rethrown on failure. An item counts as an
 * article's current one when no item of that article in the list has a higher RedniBroj; the copy
 * and the optional filter of the correction both rest on this. Net price, price with tax and
 * margin (RUC) are stored side by side, so a change to one has to carry over to the others.
 */
#include "masterdata/ProdajniCjenik.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/CijeneRobe.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <QUuid>

namespace masterdata {

QString ProvjeriZaglavljeCjenika(const QDate& datum, bool imaValutu, const QString& troslovnaOznaka) {
    QString s;
    if (!datum.isValid())
        s += "- Niste upisali datum.\r\n";
    if (!imaValutu)
        s += "- Niste izabrali valutu.\r\n";
    // The currency can be judged only against a known date. A list dated 31.12.2022 is refused in
    // EUR and one dated 1.1.2023 in HRK; other currencies pass on both sides.
    if (datum.isValid() && imaValutu) {
        const QString v = troslovnaOznaka.trimmed().toUpper();
        if (datum >= QDate(2023, 1, 1) && v == "HRK")
            s += "- Cjenik od 1.1.2023. godine mora biti u Eurima.\r\n";
        if (datum < QDate(2023, 1, 1) && v == "EUR")
            s += "- Cjenik do 31.12.2022. godine mora biti u Kunama.\r\n";
    }
    return s;
}

void ZakljucajBrojeveStavki(ado::TADOConnection& conn, const QString& cjenikID) {
    funkcije::ZakljucajBrojeveStavkiCjenika(conn, cjenikID);
}

int SljedeciRedniBrojStavke(ado::TADOConnection& conn, const QString& cjenikID) {
    // The lock call must come before the maximum is read, or two sessions could work out the same
    // number. A list without items gives 1.
    ZakljucajBrojeveStavki(conn, cjenikID);
    return framework::Skalar(conn,
                             "SELECT coalesce(max(RedniBroj), 0) + 1 FROM FakturiranjeProdajniCjenikStavke "
                             "WHERE ZaglavljeID = CAST(:l AS uuid)",
                             {{"l", QUuid(cjenikID.trimmed()).toString(QUuid::WithoutBraces)}})
        .toInt();
}

void OtvoriRobuCjenika(ado::TADOQuery& q, const ParametriRobeCjenika& p) {
    ado::TADOConnection& conn = *q.Connection();
    // Without a valid date the list is opened as of today, and the same date then selects the
    // domestic currency, the tax rate and the stock years.
    const QDate datum = p.datum.isValid() ? p.datum : QDate::currentDate();
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(datum, QTime(0, 0)));
    // An empty or malformed ID becomes NULL. Equality with NULL matches no row, so the articles
    // are still listed, but without the stock or price that depends on that ID.
    const auto kljuc = [](const QString& id) {
        const QUuid u(id.trimmed());
        return u.isNull() ? QVariant() : QVariant(u.toString(QUuid::WithoutBraces));
    };
    const bool prethodna =
        framework::Skalar(conn,
                          "SELECT isnull(RobnoStanjeIZaPrethodnuGodinu, 0) FROM RadneOrganizacije WHERE ID = "
                          "CAST(:ro AS uuid)",
                          {{"ro", kljuc(p.radnaOrganizacijaID)}})
            .toInt() == 1;
    q.Close();
    // The stock sums are one grouped pass over the stock rows, the newest valid price one index
    // probe per article.
    q.SQL.SetText(
        "WITH p AS (SELECT CAST(:ro AS uuid) AS ro, CAST(:pj AS uuid) AS pj, CAST(:valuta AS uuid) AS "
        "valuta, "
        "CAST(:datum AS date) AS datum, CAST(:od AS integer) AS od), "
        "st AS (SELECT s.RobaID, sum(s.Stanje) AS Stanje, sum(CASE WHEN s.PoslovnaJedinicaID = p.pj THEN "
        "s.Stanje END) AS Veleprodaja FROM FakturiranjeStanje s, p WHERE s.RadnaOrganizacijaID = p.ro AND "
        "s.Godina BETWEEN p.od AND extract(year FROM p.datum) GROUP BY s.RobaID) "
        "SELECT r.ID, r.Naziv, r.Naziv2, r.Naziv3, r.Oznaka, r.KataloskaOznaka, r.BarCode, r.Slika, "
        "r.AmbalazaIznosPovratneNaknade, r.AmbalazaIznosPovratneNaknadeEUR, k.Naziv AS Klasifikator, "
        "j.Naziv AS JedinicaMjere, r.PorezNaDodanuVrijednostID, (SELECT v.Stopa FROM "
        "PoreziNaDodanuVrijednostStavke v WHERE v.ZaglavljeID = r.PorezNaDodanuVrijednostID AND v.OdDatuma "
        "<= p.datum ORDER BY v.OdDatuma DESC LIMIT 1) AS Porez, r.KlasifikatorID, c.NabavnaCijena, c.Cijena, "
        "c.CijenaSPDV, c.ValutaID, fv.TroslovnaOznaka AS OznakaValute, 0 AS UlaznaCijenaBezPDVa, st.Stanje, "
        "st.Veleprodaja FROM p CROSS JOIN FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
        "LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID "
        "LEFT JOIN LATERAL (SELECT s.NabavnaCijena, s.Cijena, s.CijenaSPDV, s.ValutaID FROM "
        "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = "
        "s.ZaglavljeID "
        "WHERE s.RobaID = r.ID AND z.Vazeci = 1 AND z.RadnaOrganizacijaID = p.ro AND z.PoslovnaJedinicaID = "
        "p.pj AND z.ValutaID = p.valuta ORDER BY z.Datum DESC, s.RedniBroj DESC LIMIT 1) c ON true "
        "LEFT JOIN FakturiranjeValute fv ON fv.ID = c.ValutaID "
        "LEFT JOIN st ON st.RobaID = r.ID ORDER BY r.Naziv, r.ID");
    q.Parameters.ParamByName("ro").SetValue(kljuc(p.radnaOrganizacijaID));
    q.Parameters.ParamByName("pj").SetValue(kljuc(p.poslovnaJedinicaID));
    q.Parameters.ParamByName("valuta").SetValue(kljuc(valuta));
    q.Parameters.ParamByName("datum").SetValue(datum);
    // The first stock year: for a date in 2024 it is 2023 when the organisation also counts the
    // previous year, otherwise 2024.
    q.Parameters.ParamByName("od").SetValue(datum.year() - (prethodna ? 1 : 0));
    q.Open();
}

// Switches the mark on or off. A list that becomes valid replaces the valid lists of the same
// organisation, unit and currency: the newest of them ends with 0 and the rest with NULL. If A
// from January and B from March are valid and C is marked, A gets NULL, B gets 0 and C gets 1.
void OznaciCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID) {
    const QString id = funkcije::GuidLiteral(cjenikID);
    conn.BeginTrans();
    try {
        const bool vazeci =
            conn.ExecuteScalar(
                    "SELECT isnull(Vazeci, 0) FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " + id)
                .toInt() == 1;
        if (vazeci) {
            conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " + id);
        } else {
            // IS NOT DISTINCT FROM lets two lists without a unit count as the same unit, which
            // plain equality would not.
            const QString drugi =
                "FROM FakturiranjeProdajniCjenikZaglavlja c, FakturiranjeProdajniCjenikZaglavlja t "
                "WHERE t.ID = " +
                id +
                " AND c.ID <> t.ID AND c.Vazeci = 1 AND c.RadnaOrganizacijaID IS NOT DISTINCT FROM "
                "t.RadnaOrganizacijaID AND c.PoslovnaJedinicaID IS NOT DISTINCT FROM "
                "t.PoslovnaJedinicaID AND c.ValutaID IS NOT DISTINCT FROM t.ValutaID";
            // Must be read before the next update, because the condition looks for Vazeci = 1 and
            // that update removes it.
            const QString zadnji =
                conn.ExecuteScalar("SELECT c.ID " + drugi + " ORDER BY c.Datum DESC, c.ID LIMIT 1")
                    .toString();
            conn.Execute(
                "UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = NULL WHERE ID IN (SELECT c.ID " +
                drugi + ")");
            conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 1 WHERE ID = " + id);
            // Empty when no other list was valid. Otherwise this puts 0 over the NULL that the
            // update above gave the newest one.
            if (!zadnji.isEmpty())
                conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " +
                             funkcije::GuidLiteral(zadnji));
        }
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// Recalculates an item after the column named in stupac was edited; any other name only refreshes
// the margin. At 25 % tax and a deposit of 0.50, a net price of 100 gives 125.50, and 125.50 typed
// as the price with tax gives 100 back. The deposit carries no tax, so it is added after the
// factor and taken off before the division.
CijeneStavke PromjenaCijeneStavke(const QString& stupac, CijeneStavke c, double stopa, double depozit) {
    const double f = 1 + stopa / 100;
    if (stupac == "Cijena") {
        c.CijenaSPDV = R(2, f * c.Cijena + depozit);
    } else if (stupac == "CijenaSPDV") {
        // The net price is left unrounded, so that the typed price with tax can be reached from it
        // again.
        c.Cijena = (c.CijenaSPDV - depozit) / f;
    } else if (stupac == "RUC") {
        // Without a purchase price there is nothing to add the margin to, so the net price stays.
        // The early return keeps the typed margin from being worked out again below.
        if (c.NabavnaCijena != 0)
            c.Cijena = c.NabavnaCijena + c.RUC;
        return c;
    }
    c.RUC = c.NabavnaCijena != 0 ? c.Cijena - c.NabavnaCijena : 0;
    return c;
}

QString ProvjeriKorekciju(const KorekcijaCjenika& k) {
    // A correction for a new tax rate uses neither the classifiers nor the amount, so neither is
    // required.
    if (k.zbogPDV)
        return {};
    if (!k.sviKlasifikatori && (k.odKlasifikatora.isEmpty() || k.doKlasifikatora.isEmpty()))
        return QStringLiteral("Nisu izabrani klasifikatori.");
    // Only zero is refused; the sign does not matter, because KorigirajCjenik takes it from
    // povecanje.
    if (k.iznos == 0)
        return QStringLiteral("Nije upisana vrijednost za sniženje/povećanje cijena.");
    return {};
}

namespace {

// A computed number as an SQL literal (plain decimal notation).
QString brojZaSql(double x) {
    // Format 'f' never gives an exponent, and QString::number writes a decimal point whatever the
    // locale. 0.00001 becomes 0.0000100000.
    return QString::number(x, 'f', 10);
}

} // namespace

// Corrects the prices in one UPDATE and returns the number of rows changed. Either a new tax rate
// is applied to the items, or an amount or percentage is added to or taken from the price that
// bezPDV selects, with the other price derived from it.
int KorigirajCjenik(ado::TADOConnection& conn, const KorekcijaCjenika& k) {
    const QString cjenik = funkcije::GuidLiteral(k.cjenikID);
    // The items the list shows: every item, or each article's current one (no item of the
    // same article with a higher number), as a condition on the alias s.
    QString stavke = "s.ZaglavljeID = " + cjenik;
    if (k.samoZadnjeCijene)
        stavke += " AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke n WHERE n.ZaglavljeID = "
                  "s.ZaglavljeID AND n.RobaID = s.RobaID AND n.RedniBroj > s.RedniBroj)";
    QString sql;
    if (k.zbogPDV) {
        const QString f = "(1 + " + brojZaSql(k.novaStopa) + " / 100.0)";
        // With bezPDV the price with tax is kept and the net price worked out from it; otherwise
        // the net price is kept. The division is repeated for RUC because expressions in an UPDATE
        // see the row's old values, not the Cijena just assigned.
        sql = k.bezPDV ? "UPDATE FakturiranjeProdajniCjenikStavke s SET Cijena = s.CijenaSPDV / " + f +
                             ", RUC = s.CijenaSPDV / " + f + " - isnull(s.NabavnaCijena, 0)"
                       : "UPDATE FakturiranjeProdajniCjenikStavke s SET CijenaSPDV = round((s.Cijena * " + f +
                             ")::numeric, 2)";
        sql += " WHERE " + stavke;
    } else {
        // The direction comes from povecanje alone: 5 and -5 both lower the price when it is
        // false.
        const double v = k.povecanje ? qAbs(k.iznos) : -qAbs(k.iznos);
        const QString V = brojZaSql(v);
        // Each item's article rate on the list date, restricted by name and classifier range.
        QString izvor =
            "SELECT s.ID, 1 + isnull((SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p WHERE "
            "p.ZaglavljeID = r.PorezNaDodanuVrijednostID AND p.OdDatuma <= " +
            rtl::QuotedStr(k.datum.toString(Qt::ISODate)) +
            " ORDER BY p.OdDatuma DESC LIMIT 1), 0) / 100.0 AS f FROM FakturiranjeProdajniCjenikStavke s "
            "JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = "
            "r.KlasifikatorID WHERE " +
            stavke;
        if (!k.pocetakNaziva.isEmpty())
            izvor += " AND r.Naziv LIKE " + rtl::QuotedStr(k.pocetakNaziva + "%");
        // Both ends of the range are included, in the text order of the names. An article without
        // a classifier has a NULL name and drops out.
        if (!k.sviKlasifikatori)
            izvor += " AND kl.Naziv BETWEEN " + rtl::QuotedStr(k.odKlasifikatora) + " AND " +
                     rtl::QuotedStr(k.doKlasifikatora);
        QString bez, sa;
        // The corrected price is rounded first and the other derived from the rounded value, so
        // the stored pair agrees. Net 100 raised by 10 % at 25 % tax gives 110 and 137.50; a price
        // with tax of 125 lowered by 5 gives 120 and a net of 96. The cast is needed because
        // PostgreSQL's round with a number of places takes numeric.
        if (k.bezPDV) {
            bez = k.postotak ? "round((s.Cijena + s.Cijena * " + V + " / 100.0)::numeric, 2)"
                             : "round((s.Cijena + " + V + ")::numeric, 2)";
            sa = "round((x.f * " + bez + ")::numeric, 2)";
        } else {
            sa = k.postotak ? "round((s.CijenaSPDV + s.CijenaSPDV * " + V + " / 100.0)::numeric, 2)"
                            : "round((s.CijenaSPDV + " + V + ")::numeric, 2)";
            bez = "round((" + sa + " / x.f)::numeric, 2)";
        }
        sql = "UPDATE FakturiranjeProdajniCjenikStavke s SET Cijena = " + bez + ", CijenaSPDV = " + sa +
              ", RUC = " + bez + " - isnull(s.NabavnaCijena, 0) FROM (" + izvor + ") x WHERE x.ID = s.ID";
    }
    conn.BeginTrans();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.ExecSQL();
        const int n = q.RowsAffected();
        conn.CommitTrans();
        return n;
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// Gives the column expressions for copying items between two lists of the same vrsta. They use the
// aliases s for the item and v for its currency, so the query they go into must define both.
// Unless the source is in HRK and the new list in EUR, the columns pass through unchanged.
IzraziKopijeCjenika IzraziKopije(ado::TADOConnection& conn, const QString& vrsta, const QString& izvorID,
                                 const QString& noviID) {
    const auto oznaka = [&](const QString& cjenik) {
        return conn
            .ExecuteScalar("SELECT upper(isnull(v.TroslovnaOznaka, '')) FROM Fakturiranje" +
                           (vrsta == QLatin1String("Ugovorni") ? QStringLiteral("Ugovorni")
                                                               : QStringLiteral("Prodajni")) +
                           "CjenikZaglavlja c LEFT JOIN Valute v ON v.ID = c.ValutaID WHERE c.ID = " +
                           funkcije::GuidLiteral(cjenik))
            .toString();
    };
    IzraziKopijeCjenika e{"s.ValutaID", "s.Cijena", "s.CijenaSPDV", "s.NabavnaCijena", "s.RUC"};
    if (oznaka(izvorID) == "HRK" && oznaka(noviID) == "EUR") {
        // Kuna items (and those without a currency) go over at the rate of the last kuna day.
        const double jedan =
            funkcije::PretvoriIznosUValutuIskaza(conn, false, 1, QDateTime(QDate(2022, 12, 31), {}));
        // The value is divided into 1 below, so a zero has to stop the copy here.
        if (jedan == 0)
            throw std::runtime_error("Nema tečaja za pretvorbu kuna u eure.");
        // Turns the value of one kuna into a divisor. If jedan were 0.125, the divisor would be
        // 8.000000 and 100 would become 12.50.
        const QString tecaj = QString::number(1 / jedan, 'f', 6);
        const QString kune = "isnull(v.TroslovnaOznaka, '') IN ('HRK', '')";
        // Converts item by item, so an item in a third currency keeps its amount. The CASE for the
        // currency uses the same condition, which keeps amount and currency in step.
        const auto pretvori = [&](const QString& stupac, int decimala) {
            return "CASE WHEN " + kune + " THEN round((" + stupac + " / " + tecaj + ")::numeric, " +
                   QString::number(decimala) + ") ELSE " + stupac + " END";
        };
        e.valuta = "CASE WHEN " + kune +
                   " THEN (SELECT e.ID FROM FakturiranjeValute e WHERE e.TroslovnaOznaka = "
                   "'EUR' ORDER BY e.Naziv LIMIT 1) ELSE s.ValutaID END";
        e.cijena = pretvori("s.Cijena", 4);
        e.cijenaSPDV = pretvori("s.CijenaSPDV", 2);
        e.nabavnaCijena = pretvori("s.NabavnaCijena", 4);
        e.ruc = pretvori("s.RUC", 4);
    }
    return e;
}

// Builds the INSERT without running it, though finding the currencies already queries the database
// and may throw. Only each article's current item is taken, and it starts again at number 1 in the
// new list. The left join keeps items without a currency, which the conversion treats as kuna.
QString UpitKopijeCjenika(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID) {
    const QString izvor = funkcije::GuidLiteral(izvorID), novi = funkcije::GuidLiteral(noviID);
    const IzraziKopijeCjenika e = IzraziKopije(conn, QStringLiteral("Prodajni"), izvorID, noviID);
    const QString &valuta = e.valuta, &cijena = e.cijena, &spdv = e.cijenaSPDV, &nabavna = e.nabavnaCijena,
                  &ruc = e.ruc;
    const QString sql =
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, ValutaID, Cijena, "
        "CijenaSPDV, NabavnaCijena, RUC, Akcija, BestBuy, PosebnaPonuda) SELECT gen_random_uuid(), " +
        novi + ", 1, s.RobaID, " + valuta + ", " + cijena + ", " + spdv + ", " + nabavna + ", " + ruc +
        ", s.Akcija, s.BestBuy, s.PosebnaPonuda FROM FakturiranjeProdajniCjenikStavke s LEFT JOIN "
        "FakturiranjeValute v ON v.ID = s.ValutaID WHERE s.ZaglavljeID = " +
        izvor +
        " AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke n WHERE n.ZaglavljeID = "
        "s.ZaglavljeID "
        "AND n.RobaID = s.RobaID AND n.RedniBroj > s.RedniBroj)";
    return sql;
}

IzvorStavke IzvorStavkeCjenika(const QString& vrstaDokumenta) {
    if (vrstaDokumenta == QStringLiteral("Zapisnik o promjeni cijena"))
        return {"TfrmFakturiranjeZapisnikOPromjeniCijena", "Prodaja"};
    if (vrstaDokumenta == QStringLiteral("Prijemni list proizvodnje"))
        return {"TfrmProizvodnjaKnjizenje", "Proizvodnja"};
    // Any other kind, an empty one included, is taken as purchasing.
    return {"TfrmNabavaKnjizenje", "Nabava"};
}

// Counts articles, not items, because a copy takes one item per article as long as no two share
// the highest number.
int BrojStavakaZaKopiju(ado::TADOConnection& conn, const QString& izvorID) {
    return conn
        .ExecuteScalar(
            "SELECT COUNT(DISTINCT RobaID) FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " +
            funkcije::GuidLiteral(izvorID))
        .toInt();
}

int KopirajCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID) {
    // Built before the transaction opens, so a missing exchange rate throws with nothing to roll
    // back.
    const QString sql = UpitKopijeCjenika(conn, izvorID, noviID);
    conn.BeginTrans();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        const int n = q.ExecSQL();
        conn.CommitTrans();
        return n;
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// Turns typed text into an article search. Digits alone give a column and an exact value; anything
// else gives a LIKE filter. In both cases nema holds the message for no match, quoting the text as
// typed.
PretragaRobe UvjetPretrageRobe(const QString& tekst, bool trazitiPoKataloskojOznaci) {
    PretragaRobe p;
    static const QRegularExpression broj(QStringLiteral("^[0-9]+$"));
    const QString navodnici = "\"" + tekst + "\"";
    if (broj.match(tekst).hasMatch()) {
        p.vrijednost = tekst;
        // Eight digits or more are taken as a bar code; with seven or fewer the caller's setting
        // chooses the column.
        if (tekst.size() > 7) {
            p.stupac = "BarCode";
            p.nema = "Ne postoji roba s Bar kodom: " + navodnici;
        } else if (trazitiPoKataloskojOznaci) {
            p.stupac = "KataloskaOznaka";
            p.nema = "Ne postoji roba s Kataloškom oznakom: " + navodnici;
        } else {
            p.stupac = "Oznaka";
            p.nema = "Ne postoji roba s Oznakom: " + navodnici;
        }
        return p;
    }
    QString trazi = tekst;
    p.stupac = "Naziv";
    // A leading # moves the search to the catalogue number, so "#12" looks for numbers starting
    // with 12 while "12" alone is handled above.
    if (trazi.startsWith('#')) {
        p.stupac = "KataloskaOznaka";
        trazi = trazi.mid(1);
    }
    p.nema = "Ne postoji roba " + p.stupac + ": " + navodnici;
    // With a second % further on, the parts may stand in any order: "%vijak%m8" asks for names
    // containing both "vijak" and "m8". A single leading % falls to the branch below, where
    // "%vijak" becomes "%vijak%", and plain "vijak" matches only the beginning.
    if (trazi.startsWith('%') && trazi.indexOf('%', 2) >= 0) {
        QStringList uvjeti;
        for (const QString& dio : trazi.split('%', Qt::SkipEmptyParts))
            uvjeti << p.stupac + " LIKE " + ado::QuotedFilterStr("%" + dio + "%");
        p.filter = uvjeti.join(" AND ");
    } else {
        p.filter = p.stupac + " LIKE " + ado::QuotedFilterStr(trazi + "%");
    }
    return p;
}

} // namespace masterdata
