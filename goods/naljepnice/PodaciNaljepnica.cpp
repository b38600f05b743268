/*
 * Fetches the data behind the labels from PostgreSQL and turns it into rows of named values. Both
 * entry points, one for a range of document numbers and one for a chosen list of goods, build
 * their SQL from the same column and join pieces, read the result with procitaj, pass it to
 * DovrsiRedove for currencies, discount and ready texts, and end with umnozi, which repeats a row
 * once per label. The copies come last so that the calculations run once per row. The SQL text and
 * the parameters set after it must stay in step.
 */
#include "goods/naljepnice/PodaciNaljepnica.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace goods::naljepnice {

namespace {

using rtl::Currency;

// The goods columns every label row carries.
QString stupciRobe(bool masaKaoTekst) {
    // The %1 stands for the caller's price expression, so the result must go through arg. A price
    // of 2.50 with a coefficient of 0.5 gives 5 per unit, and a missing or zero coefficient gives
    // 0 in place of a division error. The weight comes as text or as a number, because procitaj
    // goes by the column's type when it flags a value for number formatting.
    return QStringLiteral(
               " coalesce(r.Naziv, '') AS Naziv, coalesce(r.Naziv2, '') AS Naziv2, coalesce(r.Naziv3, '') AS "
               "Naziv3,"
               " coalesce(r.Oznaka, '') AS Oznaka, coalesce(r.BarCode, '') AS BarKod,"
               " coalesce(r.BarCode, '') AS BarKodEAN13_23mm, coalesce(r.BarCode, '') AS BarKodEAN13_48mm,"
               " coalesce(r.BarCode, '') AS BarKodEAN13_23mm_1, coalesce(r.BarCode, '') AS "
               "BarKodEAN13_48mm_1,"
               " coalesce(r.KataloskaOznaka, '') AS KatOznaka, coalesce(r.InicijalnaPozicija, '') AS "
               "Pozicija,") +
           (masaKaoTekst ? QStringLiteral(" coalesce(r.Masa::text, '') AS Masa,")
                         : QStringLiteral(" CAST(coalesce(r.Masa, 0) AS numeric(19, 4)) AS Masa,")) +
           QStringLiteral(
               " coalesce(jm.Oznaka, '') AS Mjera, coalesce(jm2.Oznaka, '') AS MjeraMedjuodnosa,"
               " k.KlasifikatorCijena, coalesce(k.Oznaka, '') AS KlasifikatorOznaka,"
               " coalesce(k.Naziv, '') AS KlasifikatorNaziv, coalesce(k.SimbolRobe01, '') AS SimbolRobe01,"
               " coalesce(k.SimbolRobe02, '') AS SimbolRobe02, coalesce(k.SimbolRobe03, '') AS SimbolRobe03,"
               " coalesce(k.SimbolRobe04, '') AS SimbolRobe04, coalesce(k.SimbolRobe05, '') AS SimbolRobe05,"
               " coalesce(r.Opis1::text, '') AS Opis1, coalesce(r.Opis2::text, '') AS Opis2,"
               " coalesce(r.ProizvodjacNaziv, '') AS ProizvodjacNaziv,"
               " coalesce(r.ProizvodjacAdresa, '') AS ProizvodjacAdresa,"
               " coalesce(r.ZemljaPorijekla, '') AS ZemljaPorijekla, coalesce(r.Slika, '') AS Slika,"
               " CAST(CASE WHEN coalesce(r.KoeficijentPoJediniciMjere, 0) = 0 THEN 0"
               " ELSE %1 / r.KoeficijentPoJediniciMjere END AS numeric(19, 4)) AS CijenaPoJediniciMjere,");
}

// The units of measure and the price-list lines of the goods item r: the current line of the
// valid lists (c) and the reference line of the lists no longer valid (ref), of the entity, the
// unit and the home currency of the date. An identifier that is missing (a date before the first
// currency period) matches nothing, so the price is 0, never an error.
QString spojeviRobe(bool klasifikatorObavezan) {
    // Declarations pass true, which leaves out goods without a classifier; labels keep them with
    // empty classifier texts. Each lateral query returns one line at most, the one with the
    // highest RedniBroj, so an item found in several lists does not multiply its rows, and ON true
    // keeps an item that has no price.
    return QString(klasifikatorObavezan ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN")) +
           QStringLiteral(
               " FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID"
               " LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID"
               " LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = r.MedjuodnosJedinicaMjereID"
               " LEFT JOIN LATERAL (SELECT cs.CijenaSPDV, cs.Rabat, cs.PrimkaID FROM "
               "FakturiranjeProdajniCjenikStavke cs"
               "   JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID"
               "   WHERE cs.RobaID = r.ID AND cz.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
               "   AND cz.PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND cz.ValutaID = "
               "CAST(nullif(:valuta, '') AS uuid)"
               "   AND cz.Vazeci = 1 ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true"
               " LEFT JOIN LATERAL (SELECT cs.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke cs"
               "   JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID"
               "   WHERE cs.RobaID = r.ID AND cz.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
               "   AND cz.PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND cz.ValutaID = "
               "CAST(nullif(:valuta, '') AS uuid)"
               "   AND coalesce(cz.Vazeci, 0) = 0 ORDER BY cs.RedniBroj DESC LIMIT 1) ref ON true");
}

QString textVrijednost(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Rows are keyed by the column names of the query, so an alias in the SQL is also the name the
// sheet and DovrsiRedove look up. Decimal types are held as Currency and flagged for formatting;
// integers stay plain, which lets KOLICINA be read as a count. A null number keeps its flag
// without a value.
QList<RedNaljepnice> procitaj(ado::TADOQuery& q) {
    QList<RedNaljepnice> redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        RedNaljepnice red;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const ado::TField& f = q.Fields(i);
            PodatakNaljepnice p;
            const ado::TFieldType t = f.DataType();
            p.Broj = t == ado::ftFloat || t == ado::ftBCD || t == ado::ftCurrency;
            if (p.Broj)
                p.Vrijednost = f.IsNull() ? QVariant() : QVariant::fromValue(f.AsCurrency());
            else if (t == ado::ftInteger || t == ado::ftSmallint || t == ado::ftLargeint)
                p.Vrijednost = f.IsNull() ? QVariant() : QVariant(f.AsInteger());
            else
                p.Vrijednost = textVrijednost(f.Value());
            red.insert(f.FieldName(), p);
        }
        redovi.append(red);
    }
    return redovi;
}

// A null counts as zero, so the arithmetic in DovrsiRedove needs no null checks.
Currency iznos(const RedNaljepnice& r, const QString& stupac) {
    const QVariant v = r.value(stupac).Vrijednost;
    return v.isNull() ? Currency() : v.value<Currency>();
}

void postaviIznos(RedNaljepnice& r, const QString& stupac, Currency v) {
    r.insert(stupac, PodatakNaljepnice{QVariant::fromValue(v), true});
}

// Without the number flag the sheet prints the text as given and can cut it to a part.
void postaviTekst(RedNaljepnice& r, const QString& stupac, const QString& v) {
    r.insert(stupac, PodatakNaljepnice{v, false});
}

// Every row repeated to its KOLICINA (0 or 1: once), the copies next to it.
QList<RedNaljepnice> umnozi(const QList<RedNaljepnice>& redovi) {
    QList<RedNaljepnice> sve;
    for (const RedNaljepnice& r : redovi) {
        const int k = std::max(1, r.value(QStringLiteral("KOLICINA")).Vrijednost.toInt());
        for (int i = 0; i < k; ++i)
            sve.append(r);
    }
    return sve;
}

QString domacaValuta(ado::TADOConnection& conn, const QDate& d) {
    return funkcije::IDDomaceValute(conn, QDateTime(d, QTime(0, 0)));
}

} // namespace

QList<RedNaljepnice> PodaciPoPrijemu(ado::TADOConnection& conn, VrstaIspisa vrsta, const UvjetiPoPrijemu& u,
                                     const KorakPodataka& korak) {
    const auto javi = [&korak](const char* tekst) {
        if (korak)
            korak(QString::fromUtf8(tekst));
    };
    const bool deklaracije = vrsta == VrstaIspisa::Deklaracije;
    // The direction is packed into two bits: 2 is incoming only, 1 outgoing only, 3 both and 0
    // neither. The quantity filter further down applies to 1 and 2 only, whereas izlazni, the low
    // bit, is also true for 3.
    const QVariant ulazni = framework::Skalar(
        conn,
        QStringLiteral("SELECT coalesce(Ulazni, 0) * 2 + coalesce(Izlazni, 0) FROM FakturiranjeDokumenti "
                       "WHERE ID = CAST(nullif(:id, '') AS uuid)"),
        {{QStringLiteral("id"), u.DokumentID}});
    const int smjer = ulazni.toInt();
    const bool samoUlazni = smjer == 2, samoIzlazni = smjer == 1, izlazni = (smjer & 1) != 0;
    const QString cijenaRetka = QStringLiteral("coalesce(s.ProdajnaCijenaSPDVom, 0)");
    // Declarations of an outgoing document take the line's amount over its quantity, rounded to
    // two decimals: 10 for 3 pieces gives 3.33, and a quantity of 0 gives 0. The price per unit of
    // measure still starts from the line's own sales price.
    QString cijena = cijenaRetka;
    if (deklaracije && izlazni)
        cijena = QStringLiteral(
            "CASE WHEN coalesce(s.IzlaznaKolicina, 0) = 0 THEN 0"
            " ELSE round(coalesce(s.IzlazniIznos, 0) / CAST(s.IzlaznaKolicina AS numeric), 2) END");
    const QString kolicina =
        deklaracije && izlazni ? QStringLiteral("s.IzlaznaKolicina") : QStringLiteral("s.UlaznaKolicina");
    // Goods with this flag at 1 get a label per piece, the quantity rounded up so that 2.3 gives
    // 3; for the others the query returns 0, which umnozi turns into one label.
    const QString pojedinacno = deklaracije ? QStringLiteral("r.IspisDeklaracijaPojedinacno")
                                            : QStringLiteral("r.IspisEtiketaPojedinacno");
    // Each arg fills only the literal it hangs on. The number %1 is used again in several pieces,
    // so one call over the joined text would put the same expression in all of them.
    QString sql =
        QStringLiteral(
            "SELECT coalesce(ro.Logo, '') AS Logotip, coalesce(ro.Naziv, '') AS PoslovniSubjekt,"
            " coalesce(pj.Naziv, '') AS PoslovnaJedinica, coalesce(pp.Naziv1, '') AS PoslovniPartner,"
            " coalesce(nullif(d.Oznaka, ''), 'Br.') || '-' || coalesce(z.Broj, 0)::text AS DokumentOznaka,"
            " z.Godina::text || '.' AS Godina,") +
        stupciRobe(deklaracije).arg(cijenaRetka) +
        QStringLiteral(" CAST(%1 AS numeric(19, 4)) AS Cijena,"
                       " CAST(coalesce(s.StaraProdajnaCijenaSPDVom, 0) AS numeric(19, 4)) AS StaraCijena,")
            .arg(cijena) +
        (deklaracije ? QStringLiteral(" CAST(0 AS numeric(19, 4)) AS ReferentnaCijena,")
                     : QStringLiteral(" CAST(ref.CijenaSPDV AS numeric(19, 4)) AS ReferentnaCijena,")) +
        QStringLiteral(
            " CAST(coalesce(c.Rabat, 0) AS numeric(19, 4)) AS Rabat,"
            " CAST(coalesce(s.PovratnaNaknadaCijena, 0) AS numeric(19, 4)) AS PovratnaNaknadaCijena,"
            " coalesce(dr.Naziv, '') AS ZemljaUvoza, left(z.Godina::text, 5) AS GodinaUvoza,"
            " CASE WHEN %1 = 1 THEN CAST(ceil(coalesce(%2, 0)) AS integer) ELSE 0 END AS KOLICINA,"
            " coalesce(z.Broj, 0) AS Broj, coalesce(s.RedniBroj, 0) AS RedniBroj"
            " FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID"
            " JOIN FakturiranjeRoba r ON r.ID = s.RobaID"
            " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
            " JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID"
            " LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID"
            " LEFT JOIN Drzave dr ON dr.ID = pp.DrzavaID"
            " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID")
            .arg(pojedinacno, kolicina) +
        spojeviRobe(deklaracije) +
        QStringLiteral(
            " WHERE z.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid) AND z.PoslovnaJedinicaID = "
            "CAST(nullif(:pj, '') AS uuid)"
            " AND z.DokumentFakturiranjaID = CAST(nullif(:dok, '') AS uuid) AND z.Godina = :zagodinu"
            " AND z.Broj BETWEEN :od AND :do");
    if (samoUlazni)
        sql += QStringLiteral(" AND s.UlaznaKolicina > 0");
    else if (samoIzlazni)
        sql += QStringLiteral(" AND s.IzlaznaKolicina > 0");
    if (u.StavkeOdDo)
        sql += QStringLiteral(" AND s.RedniBroj BETWEEN :ods AND :dos");
    // As the classifier is left-joined for labels, this range also drops goods that have none. The
    // upper bound is named dok2 because dok already names the document type.
    if (u.KlasifikatoriOdDo)
        sql += QStringLiteral(" AND k.Oznaka BETWEEN :odk AND :dok2");
    // The text may stand anywhere in the name; LIKE tells upper from lower case, and % or _ typed
    // by the user act as wildcards.
    if (!u.DioNaziva.isEmpty())
        sql += QStringLiteral(" AND r.Naziv LIKE :dio");
    sql += QStringLiteral(" ORDER BY z.Broj, s.RedniBroj");

    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.CommandTimeout = u.VrijemeDohvata;
    const auto param = [&q](const char* ime, const QVariant& v) {
        q.Parameters.ParamByName(QString::fromLatin1(ime)).SetValue(v);
    };
    param("ro", u.RadnaOrganizacijaID);
    param("pj", u.PoslovnaJedinicaID);
    // One date does two things here: it picks the home currency of the price lists, and its year
    // limits the documents.
    param("valuta", domacaValuta(conn, u.NaDatum));
    param("dok", u.DokumentID);
    param("zagodinu", u.NaDatum.year());
    param("od", u.OdBroja);
    param("do", u.DoBroja);
    // These are the same conditions as when the text was built: a filter left out has no parameter
    // in the SQL, so its name must not be set either.
    if (u.StavkeOdDo) {
        param("ods", u.OdStavke);
        param("dos", u.DoStavke);
    }
    if (u.KlasifikatoriOdDo) {
        param("odk", u.OdKlasifikatora);
        param("dok2", u.DoKlasifikatora);
    }
    if (!u.DioNaziva.isEmpty())
        param("dio", '%' + u.DioNaziva + '%');
    javi("Dohvat podataka...");
    q.Open();
    QList<RedNaljepnice> redovi = procitaj(q);
    DovrsiRedove(conn, u.NaDatum, redovi);
    javi(deklaracije ? "Određivanje broja deklaracija..." : "Određivanje broja etiketa...");
    QList<RedNaljepnice> sve = umnozi(redovi);
    javi("Završni prihvat podataka...");
    return sve;
}

QList<RedNaljepnice> PodaciPoIzboru(ado::TADOConnection& conn, VrstaIspisa vrsta, const UvjetiPoIzboru& u,
                                    const KorakPodataka& korak) {
    const auto javi = [&korak](const char* tekst) {
        if (korak)
            korak(QString::fromUtf8(tekst));
    };
    if (u.Roba.isEmpty())
        return {};
    const bool deklaracije = vrsta == VrstaIspisa::Deklaracije;
    // Joined with commas, the identifiers travel as one parameter that the query splits back into
    // a uuid array, so the statement stays the same however many are chosen.
    QStringList ids;
    for (const IzabranaRoba& r : u.Roba)
        ids << r.ID;
    // RobaID ties a fetched row back to its chosen entry below. Price and discount both come from
    // the current price list line, and there is no old price here, so StaraCijena is a constant 0.
    QString sql =
        QStringLiteral(
            "SELECT r.ID AS RobaID, coalesce(ro.Logo, '') AS Logotip,"
            " coalesce(ro.Naziv, '') AS PoslovniSubjekt, coalesce(pj.Naziv, '') AS PoslovnaJedinica,") +
        stupciRobe(deklaracije).arg(QStringLiteral("c.CijenaSPDV")) +
        QStringLiteral(" CAST(c.CijenaSPDV AS numeric(19, 4)) AS Cijena,"
                       " CAST(0 AS numeric(19, 4)) AS StaraCijena,") +
        (deklaracije ? QStringLiteral(" CAST(0 AS numeric(19, 4)) AS ReferentnaCijena,")
                     : QStringLiteral(" CAST(ref.CijenaSPDV AS numeric(19, 4)) AS ReferentnaCijena,")) +
        QStringLiteral(" CAST(coalesce(c.Rabat, 0) AS numeric(19, 4)) AS Rabat,"
                       " CAST(coalesce(r.AmbalazaIznosPovratneNaknade, 0) AS numeric(19, 4)) AS "
                       "PovratnaNaknadaCijena,");
    // Declarations leave partner and document empty and take country and year of import from
    // incoming documents; labels take partner, number and year from the document line that the
    // price list line names in PrimkaID. Both branches must give the same column names, since the
    // rows are used the same way afterwards.
    if (deklaracije)
        sql += QStringLiteral(
            " '' AS PoslovniPartner, '' AS DokumentOznaka, CAST(:zagodinu AS text) || '.' AS Godina,"
            " uv.ZemljaUvoza, uv.GodinaUvoza");
    else
        sql += QStringLiteral(
            " coalesce(pp.Naziv1, '') AS PoslovniPartner,"
            " coalesce(nullif(pd.Oznaka, ''), 'Br.') || '-' || coalesce(pz.Broj, 0)::text AS DokumentOznaka,"
            " coalesce(pz.Godina::text || '.', '') AS Godina, '' AS ZemljaUvoza, '' AS GodinaUvoza");
    sql += QStringLiteral(
               " FROM FakturiranjeRoba r JOIN RadneOrganizacije ro ON ro.ID = CAST(nullif(:ro, '') AS uuid)"
               " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = CAST(nullif(:pj, '') AS uuid)") +
           spojeviRobe(deklaracije);
    // An aggregate without GROUP BY returns exactly one row, so goods without an incoming document
    // stay in the result with an empty country and year, and none is doubled. Labels are stricter:
    // the goods must appear on a document of the entity and unit in the date's year. Their source
    // document is left-joined, so a price line that names none still gives a label.
    if (deklaracije)
        sql += QStringLiteral(
            " LEFT JOIN LATERAL (SELECT max(coalesce(dr.Naziv, '')) AS ZemljaUvoza, "
            "max(left(z.Godina::text, 5)) AS "
            "GodinaUvoza"
            "   FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"
            "   JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
            "   LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID LEFT JOIN Drzave "
            "dr ON dr.ID = pp.DrzavaID"
            "   WHERE s.RobaID = r.ID AND z.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
            "   AND z.PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND d.Ulazni = 1) uv ON true"
            " WHERE r.ID = ANY (CAST(string_to_array(:ids, ',') AS uuid[]))");
    else
        sql += QStringLiteral(
            " LEFT JOIN FakturiranjeStavke ps ON ps.ID = c.PrimkaID"
            " LEFT JOIN FakturiranjeZaglavlja pz ON pz.ID = ps.ZaglavljeID"
            " LEFT JOIN FakturiranjeDokumenti pd ON pd.ID = pz.DokumentFakturiranjaID"
            " LEFT JOIN PoslovniPartneri pp ON pp.ID = pz.PoslovniPartnerID"
            " WHERE r.ID = ANY (CAST(string_to_array(:ids, ',') AS uuid[]))"
            " AND EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z "
            "ON z.ID = s.ZaglavljeID"
            "   WHERE s.RobaID = r.ID AND z.RadnaOrganizacijaID = CAST(nullif(:ro, '') AS uuid)"
            "   AND z.PoslovnaJedinicaID = CAST(nullif(:pj, '') AS uuid) AND z.Godina = :zagodinu)");
    sql += QStringLiteral(" ORDER BY r.Naziv");

    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.CommandTimeout = u.VrijemeDohvata;
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(u.RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(u.PoslovnaJedinicaID);
    q.Parameters.ParamByName(QStringLiteral("valuta")).SetValue(domacaValuta(conn, u.NaDatum));
    // Both branches above use this name, declarations as the printed year and labels as the year
    // filter, so it is set without a condition.
    q.Parameters.ParamByName(QStringLiteral("zagodinu")).SetValue(u.NaDatum.year());
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(ids.join(','));
    javi("Dohvat podataka...");
    q.Open();
    QList<RedNaljepnice> redovi = procitaj(q);
    DovrsiRedove(conn, u.NaDatum, redovi);
    javi(deklaracije ? "Određivanje broja deklaracija..." : "Određivanje broja etiketa...");
    // Each row takes its quantity and place from the chosen list.
    for (RedNaljepnice& r : redovi) {
        const QString id = r.value(QStringLiteral("RobaID")).Vrijednost.toString();
        int kolicina = 1, sort = 0;
        // The list may hold identifiers in another letter case or in braces, so both forms are
        // compared. The loop runs to the end: when goods were chosen twice, the query still
        // returns one row and the last entry decides. Without a match the defaults 1 and 0 stay.
        for (const IzabranaRoba& i : u.Roba)
            if (i.ID.compare(id, Qt::CaseInsensitive) == 0 ||
                QStringLiteral("{%1}").arg(id).compare(i.ID, Qt::CaseInsensitive) == 0) {
                kolicina = i.Kolicina;
                sort = i.Sort;
            }
        // Stored under the name umnozi reads, as this query has no KOLICINA column of its own.
        r.insert(QStringLiteral("KOLICINA"), PodatakNaljepnice{kolicina, false});
        r.insert(QStringLiteral("SORT"), PodatakNaljepnice{sort, false});
    }
    // Sorted before the copies are made, so equal labels stay together; the sort is stable, so
    // goods of equal SORT remain in the query's order by name.
    std::stable_sort(redovi.begin(), redovi.end(), [](const RedNaljepnice& a, const RedNaljepnice& b) {
        return a.value(QStringLiteral("SORT")).Vrijednost.toInt() <
               b.value(QStringLiteral("SORT")).Vrijednost.toInt();
    });
    QList<RedNaljepnice> sve = umnozi(redovi);
    javi("Završni prihvat podataka...");
    return sve;
}

// Completes the rows of both queries in place. Prices are read first and written back, which turns
// nulls into zeros flagged as numbers, and then the derived columns are added under new names. The
// columns read here must therefore be in both SELECT lists.
void DovrsiRedove(ado::TADOConnection& conn, const QDate& naDatum, QList<RedNaljepnice>& redovi) {
    const QDateTime d(naDatum, QTime(0, 0));
    // Two home currencies are needed: the one of the chosen date stands beside the prices, today's
    // stands in the return fee text below.
    const QString domaca = funkcije::KraticaDomaceValute(conn, d);
    const QString danasnja =
        funkcije::KraticaDomaceValute(conn, QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The second currency's label and rate are asked for only when it is to be shown on that date;
    // otherwise the label is empty and the converted amounts are zero.
    const bool druga = funkcije::IskazUDrugojValuti(conn, false, d);
    const QString drugaOznaka = druga ? funkcije::KraticaValuteIskaza(conn, false, d) : QString();
    const double tecaj = druga ? funkcije::TecajValuteIskaza(conn, false, d) : 0.0;
    const auto pretvori = [&](Currency v) {
        return Currency::fromDouble(funkcije::PretvoriIznosUValutuIskaza(conn, false, v.toDouble(), d));
    };
    const QString tekstTecaja = QStringLiteral("(1 € = ") +
                                shell::FormatirajIznos(static_cast<long double>(tecaj), 5) +
                                QStringLiteral(" kn)");
    for (RedNaljepnice& r : redovi) {
        const Currency cijena = iznos(r, QStringLiteral("Cijena"));
        const Currency poJM = iznos(r, QStringLiteral("CijenaPoJediniciMjere"));
        const Currency rabat = iznos(r, QStringLiteral("Rabat"));
        postaviIznos(r, QStringLiteral("Cijena"), cijena);
        postaviIznos(r, QStringLiteral("CijenaPoJediniciMjere"), poJM);
        postaviIznos(r, QStringLiteral("ReferentnaCijena"), iznos(r, QStringLiteral("ReferentnaCijena")));
        postaviTekst(r, QStringLiteral("ValutaVazeca"), domaca);
        postaviTekst(r, QStringLiteral("ValutaKonverzije"), drugaOznaka);
        postaviTekst(r, QStringLiteral("TecajKonverzije"), tekstTecaja);
        const Currency konverzija = druga ? pretvori(cijena) : Currency();
        const Currency konverzijaPoJM = druga ? pretvori(poJM) : Currency();
        postaviIznos(r, QStringLiteral("CijenaKonverzije"), konverzija);
        postaviIznos(r, QStringLiteral("CijenaKonverzijePoJM"), konverzijaPoJM);
        QString cijenaPoJM;
        // Builds a text such as "1 kg = 5,00" with the home currency after it, then a slash and
        // the converted amount when a second currency is shown. Without a unit price the text is
        // empty, so its placeholder prints nothing.
        if (poJM > Currency()) {
            cijenaPoJM = QStringLiteral("1 ") +
                         r.value(QStringLiteral("MjeraMedjuodnosa")).Vrijednost.toString() +
                         QStringLiteral(" = ") + shell::FormatirajIznos(poJM, 2) + ' ' + domaca;
            if (druga && konverzijaPoJM > Currency())
                cijenaPoJM += '/' + shell::FormatirajIznos(konverzijaPoJM, 2) + ' ' + drugaOznaka;
        }
        postaviTekst(r, QStringLiteral("CijenaPoJM"), cijenaPoJM);
        // A discount of 15 on 9.99 gives 9.99 x 0.85 = 8.4915, rounded to 8.49. Zero stands for no
        // discounted price, which also covers a discount of 100.
        Currency sRabatom;
        if (rabat > Currency() && cijena > Currency())
            sRabatom = (cijena * (Currency::fromInt(1) - rabat * Currency::fromDouble(0.01))).roundedTo(2);
        // Kept as text so that goods without a discount print nothing, where a number would print
        // as zero.
        postaviTekst(r, QStringLiteral("CijenaSRabatom"),
                     sRabatom == Currency() ? QString() : shell::FormatirajIznos(sRabatom, 2));
        // Converts the discounted price after its rounding, so the second amount follows from the
        // one printed. This column is a number and prints as zero without a discount.
        postaviIznos(r, QStringLiteral("CijenaKonverzijeSRabatom"),
                     druga && sRabatom != Currency() ? pretvori(sRabatom) : Currency());
        // The caption is part of the text, so without a fee it disappears together with the
        // amount.
        const Currency naknada = iznos(r, QStringLiteral("PovratnaNaknadaCijena"));
        postaviTekst(r, QStringLiteral("PovratnaNaknada"),
                     naknada > Currency() ? QStringLiteral("Povratna naknada: ") +
                                                shell::FormatirajIznos(naknada, 2) + ' ' + danasnja
                                          : QString());
    }
}

} // namespace goods::naljepnice
