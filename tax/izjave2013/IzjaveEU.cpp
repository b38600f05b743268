/*
 * Turns the VAT books into the PDV-S statement and supplies the layout data of both EU statements.
 * For PDV-S one query groups and sums the lines, which are read into rows and from there go into
 * the e-filing file or the print. ZP rows arrive ready-made and are only mapped to the print here.
 * The check of the rows returns text and neither changes nor drops a row; the closing message
 * joins that text to the outcome of the file. The ledger prefix selects the tables, the goods
 * columns and some of the wording.
 */
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/PorezniBrojPartnera.h"
#include "tax/izjave2013/IspisIzjava.h"
#include "tax/izjave2013/Izjave2013.h"

#include <stdexcept>

namespace tax::izjave2013 {

// Rounds first, then fixes the decimals as text: 12.5 has its point at position 2, so at most five
// characters are kept and the gap is filled with zeros, giving 12.50, while a text without a point
// gains .00. The cut after the second decimal loses nothing because the rounding came before it.
QString XmlIznos(rtl::Currency c) {
    QString t = c.roundedTo(2).toSqlString();
    const int tocka = t.indexOf(QLatin1Char('.'));
    return tocka < 0 ? t + QStringLiteral(".00")
                     : t.left(tocka + 3).leftJustified(tocka + 3, QLatin1Char('0'));
}

// The caption must match exactly. The empty result for another caption is refused by
// KontniPlanKnjige.
QString PrefiksModula(const QString& modul) {
    if (modul == QLatin1String("Financijsko knjigovodstvo"))
        return QStringLiteral("Financijsko");
    if (modul == QLatin1String("Neprofitno knjigovodstvo"))
        return QStringLiteral("Neprofitno");
    if (modul == QLatin1String("Knjigovodstvo obrtnika"))
        return QStringLiteral("Obrtnici");
    return {};
}

// The prefix becomes part of table names, where an SQL parameter cannot stand, so a value other
// than the three known ones throws before the query text is built.
QString KontniPlanKnjige(const QString& prefiks) {
    if (prefiks != QLatin1String("Financijsko") && prefiks != QLatin1String("Neprofitno") &&
        prefiks != QLatin1String("Obrtnici"))
        throw std::invalid_argument("unknown ledger " + prefiks.toStdString());
    return prefiks == QLatin1String("Financijsko") ? QStringLiteral("KontniPlan") : prefiks + "KontniPlan";
}

QString NaslovForme(const OpisIzjaveEU& o) {
    return QString::fromUtf8(o.modul) + (o.vrsta == VrstaIzjaveEU::ZP
                                             ? QStringLiteral(" - Obrazac ZP (v.2013.07)")
                                             : QStringLiteral(" - Obrazac PDV-S (v.201307)"));
}

// The PDV-S window caption writes the layout as 201307 and the print title as 2013.07, so only ZP
// can share one text for both.
QString NaslovIspisa(const OpisIzjaveEU& o) {
    return o.vrsta == VrstaIzjaveEU::ZP
               ? NaslovForme(o)
               : QString::fromUtf8(o.modul) + QStringLiteral(" - Obrazac PDV-S (v.2013.07)");
}

// Gives one row per country code and number. Partner and country are left-joined, so an item
// lacking them is not dropped by those joins, and missing codes sort first. Books flagged by
// NeUlaziUPDVObrazac stay out; a null flag counts as 0.
QString TekstUpitaPDVS(const UpitIzjave& u) {
    const QString kp = KontniPlanKnjige(u.prefiks);
    // The non-profit ledger and the craftsmen's books have a goods base at 13 % as well.
    const bool trinaest = u.prefiks != QLatin1String("Financijsko");
    // Each rate is rounded before the rates are added: sums of 10.004 and 5.004 give 10.00 + 5.00
    // = 15.00, where rounding 15.008 would give 15.01. The coalesce keeps a column of nulls from
    // turning the whole sum into null.
    const auto zbroj = [](const QStringList& stupci) {
        QStringList d;
        for (const QString& s : stupci)
            d << QStringLiteral("coalesce(round(SUM(B.%1), 2), 0)").arg(s);
        return d.join(QStringLiteral(" + "));
    };
    QStringList dobra{QStringLiteral("Osnovica5"), QStringLiteral("Osnovica10")};
    if (trinaest)
        dobra << QStringLiteral("Osnovica13");
    dobra << QStringLiteral("Osnovica25");
    return QStringLiteral("SELECT D.OznakaVAT AS KodDrzave, V.Broj AS IdentBrojPrimatelja, (") +
           zbroj(dobra) + QStringLiteral(")::numeric(19, 4) AS Dobra, (") +
           zbroj({QStringLiteral("Osnovica5_Usluge"), QStringLiteral("Osnovica10_Usluge"),
                  QStringLiteral("Osnovica25_Usluge")}) +
           QStringLiteral(
               ")::numeric(19, 4) AS Usluge"
               " FROM %1Stavke S JOIN %1URA B ON S.ID = B.StavkaID JOIN %2 K ON K.ID = S.KontoID"
               " JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID"
               " LEFT JOIN PoslovniPartneri PP ON PP.ID = S.PoslovniPartnerID"
               " LEFT JOIN Drzave D ON D.ID = PP.DrzavaID")
               .arg(u.prefiks, kp) +
           SpojPoreznogBrojaBezOznake(QStringLiteral("PP"), QStringLiteral("D"), QStringLiteral("V")) +
           QStringLiteral(
               " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= :Od AND Z.Datum < :DoIskljucivo"
               " AND B.KnjigaID = :Knjiga AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0"
               " GROUP BY D.OznakaVAT, V.Broj ORDER BY D.OznakaVAT NULLS FIRST, V.Broj NULLS FIRST");
}

std::vector<RedakPDVS> DohvatiRetkePDVS(ado::TADOConnection& conn, const UpitIzjave& u) {
    ado::TADOQuery q(nullptr, "qPodaci");
    q.SetConnection(&conn);
    q.SQL.SetText(TekstUpitaPDVS(u));
    q.Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
    q.Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
    q.Parameters.ParamByName("Od").SetValue(QDateTime(u.od, QTime(0, 0)));
    // The upper bound is the exclusive midnight after the last day, so a voucher with a time on
    // that day still counts: for 31 July the test is before 1 August 00:00.
    q.Parameters.ParamByName("DoIskljucivo").SetValue(QDateTime(u.do_.addDays(1), QTime(0, 0)));
    q.Open();
    std::vector<RedakPDVS> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("KodDrzave").AsString(), q.FieldByName("IdentBrojPrimatelja").AsString(),
                     q.FieldByName("Dobra").AsCurrency(), q.FieldByName("Usluge").AsCurrency()});
    return r;
}

// Takes plain pairs of code and number, so the rows of both statements fit. The flags are gathered
// over all rows first, so many bad rows still give one line per kind; an empty result means there
// is no finding.
QString ProvjeriRetkeIzjave(const OpisIzjaveEU& o, const std::vector<std::pair<QString, QString>>& kodIBroj) {
    const bool zp = o.vrsta == VrstaIzjaveEU::ZP;
    // The length limit holds for the general ledger's ZP alone: there 13 characters are a finding
    // and 12 are not, while elsewhere only an empty number is one.
    const bool duljina = zp && QLatin1String(o.prefiks) == QLatin1String("Financijsko");
    bool bezDrzave = false, losBroj = false;
    for (const auto& [kod, broj] : kodIBroj) {
        bezDrzave = bezDrzave || kod.isEmpty();
        losBroj = losBroj || broj.isEmpty() || (duljina && broj.size() > 12);
    }
    QString t;
    if (bezDrzave)
        t += zp ? QStringLiteral("- Postoje stavke bez upisane VAT oznake države primatelja\r\n")
                : QStringLiteral("- Postoje stavke bez upisane VAT oznake države isporučitelja\r\n");
    if (losBroj)
        t += duljina ? QStringLiteral("- Postoje stavke s neupisanim ili neispravnim (>12) PDV "
                                      "identifikacijskim brojem primatelja\r\n")
             : zp ? QStringLiteral("- Postoje stavke bez upisanog PDV identifikacijskog broja primatelja\r\n")
                  : QStringLiteral(
                        "- Postoje stavke bez upisanog PDV identifikacijskog broja isporučitelja\r\n");
    return t;
}

// The path closes the message in either outcome, also when the file was not written.
QString PorukaIzjave(const OpisIzjaveEU& o, bool spremljeno, const QString& greska, const QString& nalazi,
                     const QString& datoteka) {
    const QString prefiks = QString::fromUtf8(o.prefiks);
    const QString status = spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                      : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
    QString t = status;
    if (!nalazi.isEmpty()) {
        // The non-profit ZP and the craftsmen's PDV-S name the e-filing form in the heading; the
        // craftsmen's PDV-S puts the findings in place of the status.
        const bool eporezne = (o.vrsta == VrstaIzjaveEU::ZP && prefiks == QLatin1String("Neprofitno")) ||
                              (o.vrsta == VrstaIzjaveEU::PDVS && prefiks == QLatin1String("Obrtnici"));
        const QString naslov = eporezne
                                   ? QStringLiteral("Pronađeni su neispravni podaci za obrazac e-porezne:")
                                   : QStringLiteral("Pronađeni su neispravni podaci:");
        // The status is replaced only after a successful write; on failure this form keeps it too,
        // because it carries the error text.
        if (o.vrsta == VrstaIzjaveEU::PDVS && prefiks == QLatin1String("Obrtnici") && spremljeno)
            t = naslov + QStringLiteral("\r\n\r\n") + nalazi;
        else
            t += QStringLiteral("\r\n") + naslov + QStringLiteral("\r\n\r\n") + nalazi;
    }
    return t + QStringLiteral("\r\nLokacija: ") + datoteka;
}

// Openings and closings must mirror each other, and the totals come after the lines they sum. With
// no rows the Isporuke element is still written, empty, and both totals are zero.
XmlRedovi XmlObrascaPDVS(const MaticniPodaciPDV& p, const QDate& od, const QDate& do_,
                         const std::vector<RedakPDVS>& redovi, const Metapodaci& m) {
    XmlRedovi x;
    x.Otvori(0, "ObrazacPDVS",
             {{"xmlns", QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPDVS/v1-0")},
              {"verzijaSheme", "1.0"}});
    UpisiMetapodatke(x, m, 2);
    // The same header as ZP's.
    UpisiZaglavljeZP(x, p, od, do_);
    x.Otvori(2, "Tijelo");
    x.Otvori(4, "Isporuke");
    rtl::Currency dobra, usluge;
    int rb = 0;
    for (const RedakPDVS& r : redovi) {
        x.Otvori(4, "Isporuka");
        x.Element(6, "RedBr", QString::number(++rb));
        x.Element(6, "KodDrzave", r.kodDrzave);
        x.Element(6, "PDVID", r.pdvID);
        x.Element(6, "I1", XmlIznos(r.dobra));
        x.Element(6, "I2", XmlIznos(r.usluge));
        x.Zatvori(4, "Isporuka");
        // The totals add the very amounts written in the lines, which the query delivers in whole
        // cents, so lines and totals agree.
        dobra += r.dobra;
        usluge += r.usluge;
    }
    x.Zatvori(4, "Isporuke");
    x.Otvori(4, "IsporukeUkupno");
    x.Element(6, "I1", XmlIznos(dobra));
    x.Element(6, "I2", XmlIznos(usluge));
    x.Zatvori(4, "IsporukeUkupno");
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacPDVS");
    return x;
}

void UpisiHtmlObrascaPDVS(const QString& naslov, const MaticniPodaciPDV& p, const QDate& do_,
                          const std::vector<RedakPDVS>& redovi) {
    IspisIzjaveEU i;
    i.naslov = naslov;
    i.oznaka = QStringLiteral("OBRAZAC PDV-S");
    i.prijava = QStringLiteral("PRIJAVA");
    i.podnaslov =
        QStringLiteral("za stjecanje dobara i primljene usluge iz drugih država članica Europske unije");
    i.stupci = {QStringLiteral("PDV identifikacijski broj isporučitelja<br>(bez koda države)<br>(10)"),
                QStringLiteral("Vrijednost stečenih dobara<br>(u valuti obračuna)<br>(11)"),
                QStringLiteral("Vrijednost primljenih usluga<br>(u valuti obračuna)<br>(12)")};
    // The box numbers run on from (10) to (12) in the headers; there is one total for each of the
    // two amounts of a row.
    i.ukupno = {13, 14};
    i.potpis = {15, 16, 17};
    for (const RedakPDVS& r : redovi)
        i.redovi.push_back({r.kodDrzave, r.pdvID, {r.dobra, r.usluge}});
    UpisiHtmlIzjaveEU(i, p, do_);
}

void UpisiHtmlObrascaZP(const OpisIzjaveEU& o, const MaticniPodaciPDV& p, const QDate& do_,
                        const std::vector<RedakZP>& redovi) {
    IspisIzjaveEU i;
    i.naslov = NaslovIspisa(o);
    i.oznaka = QStringLiteral("OBRAZAC ZP");
    i.prijava = QStringLiteral("ZBIRNA PRIJAVA");
    i.podnaslov = QStringLiteral("za isporuke dobara i usluga u druge države članice Europske unije");
    i.stupci = {
        QStringLiteral("PDV identifikacijski broj primatelja<br>(bez koda države)<br>(10)"),
        QStringLiteral("Vrijednost isporuke dobara<br>(u valuti obračuna)<br>(11)"),
        QStringLiteral("Vrijednost isporuke dobara u postupcima 42 i 63<br>(u valuti obračuna)<br>(12)"),
        QStringLiteral("Vrijednost isporuke dobara u okviru trostranog posla<br>(u valuti "
                       "obračuna)<br>(13)"),
        QStringLiteral("Vrijednost obavljenih usluga<br>(u valuti obračuna)<br>(14)")};
    i.ukupno = {15, 16, 17, 18};
    i.potpis = {19, 20, 21};
    i.lijeviRub = QLatin1String(o.prefiks) == QLatin1String("Financijsko");
    // The four amounts must stay in the order of headers (11) to (14), because the print pairs
    // them with headers and totals by position alone.
    for (const RedakZP& r : redovi)
        i.redovi.push_back({r.kodDrzave, r.pdvID, {r.dobra, r.dobra4263, r.dobraTrostrano, r.usluge}});
    UpisiHtmlIzjaveEU(i, p, do_);
}

} // namespace tax::izjave2013
