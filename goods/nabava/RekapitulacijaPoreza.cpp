/*
 * Works out a tax recapitulation by VAT rate from the items of purchasing documents and writes it
 * as an HTML table. The conditions go to Redovi, which builds one nested SQL statement from them,
 * leaves the tax arithmetic to the database and returns a row per group; IspisiIzvjestaj then
 * needs nothing but those rows and a title, and adds up the totals itself. The remaining methods
 * supply the page that collects the conditions: lookup statements, a default period, a default
 * unit and a unit's name. The statements bind values as named parameters, and the instance methods
 * share the one connection given to the constructor.
 */
#include "goods/nabava/RekapitulacijaPoreza.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"

#include <QSet>

namespace goods::nabava {

// The one table behind the goods filter: polje is both the key looked up in
// UvjetiRekapitulacije::Vrste and the column name put into the SQL, so it must match a column of
// FakturiranjeRoba exactly. A flag added here also narrows "Neoznačeno", which requires all the
// listed flags to be unset.
const QList<VrstaRobe>& VrsteRobe() {
    static const QList<VrstaRobe> v{{"Usluga", "Usluga"},
                                    {"KomisionaRoba", "Komisiona roba"},
                                    {"Roba", "Roba"},
                                    {"Proizvod", "Proizvod"},
                                    {"Poluproizvod", "Poluproizvod"},
                                    {"TrgovackaRoba", "Trgovačka roba"},
                                    {"Repromaterijal", "Repromaterijal"},
                                    {"Ambalaza", "Ambalaža"},
                                    {nullptr, "Neoznačeno"},
                                    {"OpasnaKemikalija", "Opasna kemikalija"},
                                    {"OsnovnaRoba", "Osnovna roba"},
                                    {"IzvedenaRoba", "Izvedena roba"}};
    return v;
}

// Works in three layers: the innermost query gives one row per item, the middle one groups them,
// and the outermost splits base from VAT. Both taxes are reckoned on the same net price, so the
// consumption tax is taken out first: an item of 128 with 25 % VAT and 3 % consumption tax gives
// 128 / 1.28 = 100 as PNPOsnovica and 3 as its tax, which leaves 125 as the amount that still
// includes VAT. A returnable fee is subtracted at the same point, so it enters neither the base
// nor the VAT of a taxed item.
QList<RedakRekapitulacije> RekapitulacijaPoreza::Redovi(const UvjetiRekapitulacije& u, int dio) const {
    // Per item: the consumption-tax base and amount, the fee, and whether its purpose is untaxed.
    // An item of an untaxed purpose is counted in the VAT base once, whole; the VAT is worked from
    // the taxed items only.
    QString sql = QStringLiteral(
        "SELECT ISNULL(p.Oznaka, '') AS PDVOznaka, ISNULL(p.Naziv, '') AS PDVNaziv, x.PDVPosto, "
        "max(x.pjPovratnaNaknada) AS pjPovratnaNaknada, max(x.pjPorezNaPotrosnju) AS pjPorezNaPotrosnju, "
        "sum(x.PNPOsnovica) AS PorezNaPotrosnjuOsnovica, sum(x.PNPOsnovica / 100 * x.PNP) AS "
        "PorezNaPotrosnjuIznos, "
        "sum(x.Naknada) AS PovratnaNaknadaIznos, sum(x.S) AS Ukupno, "
        "sum(CASE WHEN x.Neoporezivo THEN x.S ELSE 0 END) AS IznosZaNeoporezivo, "
        "sum(CASE WHEN x.Neoporezivo THEN 0 ELSE x.S - x.Naknada - x.PNPOsnovica / 100 * x.PNP END) AS "
        "IznosZaPDV "
        "FROM (SELECT s.PorezNaDodanuVrijednostID, CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS "
        "numeric) AS "
        "PDVPosto, CAST(ISNULL(s.PorezNaPotrosnjuPosto, 0) AS numeric) AS PNP, ISNULL(s.ProdajniIznosSPDVom, "
        "0) AS S, "
        "ISNULL(s.PovratnaNaknadaIznos, 0) AS Naknada, "
        "CASE WHEN ISNULL(s.PorezNaPotrosnjuPosto, 0) <> 0 THEN ISNULL(s.ProdajniIznosSPDVom, 0) / (1 + "
        "CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100 + CAST(s.PorezNaPotrosnjuPosto AS "
        "numeric) "
        "/ 100) ELSE 0 END AS PNPOsnovica, "
        "CASE WHEN ISNULL(pj.PovratnaNaknada, 0) = 1 THEN 1 ELSE 0 END AS pjPovratnaNaknada, "
        "CASE WHEN ISNULL(pj.PorezNaPotrosnju, 0) = 1 THEN 1 ELSE 0 END AS pjPorezNaPotrosnju, "
        "(n.ID IS NOT NULL AND ISNULL(n.Oporezivo, 0) = 0) AS Neoporezivo "
        "FROM FakturiranjeStavke s "
        "INNER JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "INNER JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "INNER JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "INNER JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.Datum >= :od AND z.Datum < "
        ":do");
    // A chosen document kind replaces the input-flag condition instead of adding to it, so the
    // kind is taken whatever its Ulazni flag says.
    sql += u.DokumentID.isEmpty() ? QStringLiteral(" AND ISNULL(d.Ulazni, 0) = 1")
                                  : QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    if (!u.KlasaID.isEmpty())
        sql += QStringLiteral(" AND d.KlasaID = :klasa");
    if (!u.Vrste.isEmpty()) {
        // The ticked kinds are joined with OR, so goods with several flags pass when one of them
        // is ticked. The first loop gathers the "flag not set" tests whose conjunction stands for
        // "Neoznačeno"; ISNULL makes a null flag count as not set.
        QStringList ili, sveZastavice;
        for (const VrstaRobe& v : VrsteRobe())
            if (v.polje)
                sveZastavice << QStringLiteral("ISNULL(r.%1, 0) = 0").arg(QLatin1String(v.polje));
        for (const VrstaRobe& v : VrsteRobe()) {
            // The null polje becomes a null QString, which Qt treats as equal to the "" that
            // stands for "Neoznačeno" in Vrste.
            const QString polje = v.polje ? QString::fromLatin1(v.polje) : QString();
            if (!u.Vrste.contains(polje))
                continue;
            ili << (v.polje
                        ? QStringLiteral("r.%1 = 1").arg(polje)
                        : QLatin1Char('(') + sveZastavice.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
        }
        sql += QStringLiteral(" AND (") + ili.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // The two parts are exact complements, because a null flag is read as 0 in both: each item
    // falls into part 1 or part 2, and the two together give the rows of part 0.
    if (dio == 1)
        sql += QStringLiteral(" AND (ISNULL(r.Proizvod, 0) = 1 OR ISNULL(r.Poluproizvod, 0) = 1)");
    else if (dio == 2)
        sql += QStringLiteral(" AND ISNULL(r.Proizvod, 0) = 0 AND ISNULL(r.Poluproizvod, 0) = 0");
    // The item filters had to be appended before this bracket closes the inner query, so they act
    // on items before the grouping. The LEFT JOIN keeps items without a tax record, with an empty
    // label and name. Tax records that share rate, label and name merge into one row, while a
    // different label at the same rate makes a row of its own.
    sql += QStringLiteral(
        ") x LEFT JOIN PoreziNaDodanuVrijednostZaglavlja p ON p.ID = x.PorezNaDodanuVrijednostID "
        "GROUP BY x.PDVPosto, p.Oznaka, p.Naziv");
    // The base and the VAT of each rate in decimals: base = untaxed + VAT-able / g, VAT = VAT-able
    // × (1 − 1 / g) with g = 1 + rate / 100.
    ado::TADOQuery q(nullptr, QStringLiteral("qPodaci"));
    q.SetConnection(&conn_);
    q.CommandTimeout = 300;
    // With 125 of VAT-able and 40 of untaxed amounts at 25 %, the base is 40 + 125 / 1.25 = 140
    // and the VAT 125 - 100 = 25, together 165. Rounding to four decimals comes after the summing,
    // so the rounding errors of single items do not pile up. The amounts leave as text under names
    // of their own, beside the raw columns of g.*, so that they reach Currency without passing
    // through a double.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT g.*, round(IznosZaNeoporezivo + IznosZaPDV / (1 + PDVPosto / 100), 4)::text AS Osnovica, "
            "round(IznosZaPDV - IznosZaPDV / (1 + PDVPosto / 100), 4)::text AS Iznos, "
            "round(PovratnaNaknadaIznos, 4)::text AS Naknada, round(PorezNaPotrosnjuOsnovica, 4)::text AS "
            "PNPOsn, "
            "round(PorezNaPotrosnjuIznos, 4)::text AS PNPIzn, round(Ukupno, 4)::text AS UkupnoTekst FROM (") +
        sql + QStringLiteral(") g ORDER BY g.PDVPosto, g.PDVOznaka"));
    q.Parameters.ParamByName("ro").SetValue(u.RadnaOrganizacijaID, ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(u.PoslovnaJedinicaID, ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(u.OdDatuma, QTime(0, 0)));
    // The statement compares with "less than", so midnight of the following day takes in the whole
    // last day, whatever time of day a document carries.
    q.Parameters.ParamByName("do").SetValue(QDateTime(u.DoDatuma.addDays(1), QTime(0, 0)));
    // These tests must mirror the ones that built the statement: the parameters dok and klasa
    // exist in it only when their conditions were added.
    if (!u.DokumentID.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(u.DokumentID, ado::ftGuid);
    if (!u.KlasaID.isEmpty())
        q.Parameters.ParamByName("klasa").SetValue(u.KlasaID, ado::ftGuid);
    q.Open();
    // Reads one of the text columns; a text that does not parse as an amount counts as zero.
    const auto novac = [&q](const char* f) {
        return rtl::Currency::parse(q.FieldByName(QLatin1String(f)).AsString()).value_or(rtl::Currency());
    };
    QList<RedakRekapitulacije> r;
    for (q.First(); !q.Eof(); q.Next()) {
        RedakRekapitulacije k;
        k.PDVOznaka = q.FieldByName("PDVOznaka").AsString();
        k.PDVNaziv = q.FieldByName("PDVNaziv").AsString();
        k.PDVPosto = q.FieldByName("PDVPosto").AsFloat();
        k.pjPovratnaNaknada = q.FieldByName("pjPovratnaNaknada").AsInteger() == 1;
        k.pjPorezNaPotrosnju = q.FieldByName("pjPorezNaPotrosnju").AsInteger() == 1;
        k.Osnovica = novac("Osnovica");
        k.Iznos = novac("Iznos");
        k.PovratnaNaknada = novac("Naknada");
        k.PNPOsnovica = novac("PNPOsn");
        k.PNPIznos = novac("PNPIzn");
        k.Ukupno = novac("UkupnoTekst");
        r << k;
    }
    return r;
}

// The unit's settings are read from the first row, which is enough because Redovi works on a
// single unit and repeats its flags in each row. The returnable fee takes precedence: a unit with
// both flags gets the fee column and no consumption-tax columns.
void RekapitulacijaPoreza::IspisiIzvjestaj(const QList<RedakRekapitulacije>& redovi, const QString& naslov) {
    const bool naknada = !redovi.isEmpty() && redovi.first().pjPovratnaNaknada;
    const bool pnp = !naknada && !redovi.isEmpty() && redovi.first().pjPorezNaPotrosnju;
    // Must equal the number of captions collected in glave below: six basic ones, plus one for the
    // fee or two for the consumption tax.
    const int stupaca = naknada ? 7 : pnp ? 8 : 6;
    const auto iznos = [](rtl::Currency c) {
        return framework::izvjestaj::HtmlTekst(shell::FormatirajIznos(c, 2));
    };
    QString h =
        QStringLiteral(
            "<br>\n<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead><tr><td colspan=\"%1\">"
            "<b>%2</b></td></tr><tr>")
            .arg(redovi.isEmpty() ? 0 : stupaca)
            .arg(framework::izvjestaj::HtmlTekst(naslov));
    QStringList glave{"Oznaka", "Naziv", "PDV<br>osnovica", "PDV<br>stopa", "PDV<br>iznos"};
    if (naknada)
        glave << "Povratna<br>naknada";
    if (pnp)
        glave << "PNP<br>osnovica"
              << "PNP<br>iznos";
    glave << "Ukupno";
    for (int i = 0; i < glave.size(); ++i)
        h += QStringLiteral(
                 "<th style=\"border-top: 1px solid gray; %1border-bottom: 1px solid gray\">%2</th>")
                 .arg(i + 1 < glave.size() ? QStringLiteral("border-right: 1px solid gray; ") : QString(),
                      glave[i]);
    h += QStringLiteral("</tr></thead>\n");
    rtl::Currency osnovica, pdv, pnpOsnovica, pnpIznos, ukupno;
    // The distinct rates decide which totals are shown: a base summed over several rates says
    // nothing about the tax due on it, so both base totals stay blank unless there is a single
    // rate. Two rows of the same rate with different labels still count as one rate.
    QSet<double> stope;
    for (const RedakRekapitulacije& r : redovi) {
        framework::izvjestaj::RepStep();
        stope.insert(r.PDVPosto);
        osnovica += r.Osnovica;
        pdv += r.Iznos;
        pnpOsnovica += r.PNPOsnovica;
        pnpIznos += r.PNPIznos;
        ukupno += r.Ukupno;
        // The values go in through one arg call, so a percent sign followed by a digit inside a
        // name is not mistaken for a place marker.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td>"
                            "<td align=\"right\">%5</td>")
                 .arg(framework::izvjestaj::HtmlTekst(r.PDVOznaka),
                      framework::izvjestaj::HtmlTekst(r.PDVNaziv), iznos(r.Osnovica),
                      framework::izvjestaj::HtmlTekst(
                          shell::FormatirajIznos(static_cast<long double>(r.PDVPosto), 2)),
                      iznos(r.Iznos));
        if (naknada)
            h += QStringLiteral("<td align=\"right\">%1</td>").arg(iznos(r.PovratnaNaknada));
        if (pnp)
            h += QStringLiteral("<td align=\"right\">%1</td><td align=\"right\">%2</td>")
                     .arg(iznos(r.PNPOsnovica), iznos(r.PNPIznos));
        h += QStringLiteral("<td align=\"right\">%1</td></tr>\n").arg(iznos(r.Ukupno));
    }
    const bool jednaStopa = stope.size() <= 1;
    h += QStringLiteral(
             "<tr><td class=\"sum\" colspan=\"2\"><b>UKUPNO:</b></td><td class=\"sum\" align=\"right\">%1"
             "</td><td class=\"sum\"></td><td class=\"sum\" align=\"right\">%2</td>")
             .arg(jednaStopa ? iznos(osnovica) : QString(), iznos(pdv));
    // Keeps the total row aligned with the fee column, which gets no sum.
    if (naknada)
        h += QStringLiteral("<td class=\"sum\"></td>");
    if (pnp)
        h += QStringLiteral(
                 "<td class=\"sum\" align=\"right\">%1</td><td class=\"sum\" align=\"right\">%2</td>")
                 .arg(jednaStopa ? iznos(pnpOsnovica) : QString(), iznos(pnpIznos));
    h += QStringLiteral("<td class=\"sum\" align=\"right\">%1</td></tr></table>\n").arg(iznos(ukupno));
    framework::izvjestaj::RepWrite(h);
}

namespace {

// Ready-made SQL, brackets and quotes included, because it is pasted after IN and not bound.
// SqlVrsta and SqlKlasa share it so that both lookups offer the same classes. The classes are
// matched by their stored names, so a class renamed in the database drops out of both.
const char* const kKlaseRekapitulacije = "('Nabava', 'Prijemni list', 'Primke po prodajnoj cijeni', "
                                         "'Inventurne primke', 'Inventurne izdatnice')";

} // namespace

// The casts give the empty columns the uuid type, which a bare NULL would not carry.
QString RekapitulacijaPoreza::SqlParametara() {
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                          "DokumentID, CAST(NULL AS uuid) AS KlasaID");
}

QString RekapitulacijaPoreza::SqlJedinica() {
    return QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

QString RekapitulacijaPoreza::SqlVrsta() {
    return QStringLiteral("SELECT d.ID, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS "
                          "Izlazni, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN "
                          "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN %1 "
                          "ORDER BY d.Naziv")
        .arg(QString::fromUtf8(kKlaseRekapitulacije));
}

QString RekapitulacijaPoreza::SqlKlasa() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeKlaseDokumenata WHERE Naziv IN %1 ORDER BY "
                          "Naziv")
        .arg(QString::fromUtf8(kKlaseRekapitulacije));
}

// Each end is replaced on its own: with only KnjizenjeOdDatuma filled in, the period runs from
// that date to 31 December of the year of danas. A user without a settings row gets the whole
// year.
std::pair<QDate, QDate> RekapitulacijaPoreza::Razdoblje(const QDate& danas) const {
    QDate od(danas.year(), 1, 1), doD(danas.year(), 12, 31);
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    p.Open();
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeOdDatuma").IsNull())
        od = p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    if (!p.IsEmpty() && !p.FieldByName("KnjizenjeDoDatuma").IsNull())
        doD = p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    return {od, doD};
}

// The join demands that the default unit belong to the same entity, so a default that points at
// another entity's unit finds nothing and the search by name takes over.
QVariant RekapitulacijaPoreza::ZadanaJedinica(const QString& ro) const {
    const QVariant pj = framework::Skalar(conn_,
                                          "SELECT pj.ID FROM FakturiranjePoslovneJedinice pj JOIN "
                                          "RadneOrganizacije ro ON ro.ID = pj.RadnaOrganizacijaID "
                                          "WHERE ro.ID = :ro AND pj.ID = ro.ProdajaDefaultPoslovnaJedinicaID",
                                          {{"ro", ro}});
    if (!pj.isNull())
        return pj;
    return framework::Skalar(
        conn_,
        "SELECT ID FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro AND Naziv "
        "= 'Maloprodaja' LIMIT 1",
        {{"ro", ro}});
}

// An empty identifier is passed as null, because an empty text is not a valid uuid; comparing with
// null matches no row, and the name comes back empty.
QString RekapitulacijaPoreza::NazivJedinice(const QString& pj) const {
    return framework::Skalar(conn_, "SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = :id",
                             {{"id", pj.isEmpty() ? QVariant() : QVariant(pj)}})
        .toString();
}

} // namespace goods::nabava
