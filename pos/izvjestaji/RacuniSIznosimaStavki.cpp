/*
 * Builds and prints the list of till receipt lines that meet the chosen conditions, grouped by
 * business unit and then by receipt. The form's choices arrive in ParametriPOS;
 * UpitRacunaSIznosimaStavki turns them into one SELECT with a row per line, and
 * IspisiRacuneSIznosimaStavki walks those rows once and writes the HTML table. The walk detects a
 * new unit or receipt by comparing a row with the one before, so it depends on the query's ORDER
 * BY. Query and heading read the typed values through the same ProcitajVrijednostUvjeta and the
 * same operator test, so the printed conditions match the applied ones.
 */
#include "pos/izvjestaji/RacuniSIznosimaStavki.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include <QLocale>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Gives zero for text that does not parse, so the caller gets a usable number in either case. For
// example "1.234,50" becomes "1234.50" for the parser and 1234,5 in prikaz: the general format
// drops trailing zeros and no thousands separator is put back.
VrijednostUvjeta ProcitajVrijednostUvjeta(const QString& tekst) {
    QString t = tekst.trimmed();
    // The dots must go before the comma becomes one. In the reverse order "1.234,5" would turn
    // into "1.234.5" and then lose its decimal sign too, giving 12345.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<rtl::Currency> c = rtl::Currency::parse(t);
    const rtl::Currency v = c.value_or(rtl::Currency{});
    QString prikaz = QString::number(v.toDouble(), 'g', 15);
    prikaz.replace(QLatin1Char('.'), QLatin1Char(','));
    return {v.toSqlString(), prikaz};
}

// The operator is pasted into the SQL as text, so it has to match one of these six strings
// exactly, without surrounding blanks.
bool DozvoljenaOperacija(const QString& op) {
    static const QStringList ops{QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("="),
                                 QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>")};
    return ops.contains(op);
}

namespace {

// Both arrays are indexed like ParametriPOS::uvjeti and like the rows the form builds: quantity,
// price, line amount, receipt total. A change of order in one place has to be made in all of them,
// or a condition would test another column than its label says.
const char* const stupciUvjeta[] = {"s.IzlaznaKolicina", "s.IzlaznaCijena", "s.IzlazniIznos",
                                    "z.IznosUkupnoPotrazuje"};
const char* const naziviUvjeta[] = {"Izlazna količina ", "Izlazna cijena ", "Izlazni iznos ",
                                    "Iznos računa "};

} // namespace

// The filters work on single lines, so a receipt appears with its matching lines alone, not with
// its whole content. Each chosen filter adds one more AND; a choice left on "all" adds nothing.
QString UpitRacunaSIznosimaStavki(const ParametriPOS& p) {
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_) + QStringLiteral(" AND z.RNProizvodID IS NULL");
    if (p.jedinica.jedan())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    if (p.blagajna.jedan())
        w += QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id);
    if (p.djelatnik.jedan())
        w += QStringLiteral(" AND z.FakturiraID = ") + KljucSql(p.djelatnik.id);
    if (p.smjena.jedan())
        w += QStringLiteral(" AND z.PosBlagajnaSmjenaID = ") + KljucSql(p.smjena.id);
    // A chosen document replaces the test for outgoing documents instead of adding to it, so that
    // document is listed whatever its Izlazni value is.
    w += p.dokument.jedan() ? QStringLiteral(" AND z.DokumentFakturiranjaID = ") + KljucSql(p.dokument.id)
                            : QStringLiteral(" AND d.Izlazni = 1");
    if (p.roba.jedan())
        w += QStringLiteral(" AND s.RobaID = ") + KljucSql(p.roba.id);
    // A condition that is off, or whose operator is not allowed, is passed over. A null column
    // counts as 0, so "= 0" also finds lines with no value. With i = 2, ">" and "1.000" the added
    // test is isnull(s.IzlazniIznos, 0) > one thousand.
    for (int i = 0; i < 4; ++i) {
        const UvjetStavke& u = p.uvjeti[i];
        if (u.ukljucen && DozvoljenaOperacija(u.operacija))
            w += QStringLiteral(" AND isnull(%1, 0) %2 %3")
                     .arg(QLatin1String(stupciUvjeta[i]), u.operacija,
                          ProcitajVrijednostUvjeta(u.vrijednost).sql);
    }
    // The sort order is what keeps the printed groups whole: the unit name first, then the
    // receipt, with z.ID separating receipts that share a date and number, and RedniBroj last for
    // the lines within one. The inner joins also filter: a line without a matching goods item, or
    // a receipt without a matching employee, does not come back.
    return QStringLiteral(
               "SELECT pj.Naziv AS NazivPJ, dj.Naziv AS Djelatnik, z.Broj, z.ID AS fzID, to_char(z.Datum, "
               "'DD.MM.YYYY') "
               "AS DatumKnjizenja, isnull(to_char(z.FisDatumVrijemeIzdavanja, 'DD.MM.YYYY'), '') AS Datum, "
               "isnull(to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI'), '') AS Vrijeme, "
               "isnull(z.IznosUkupnoPotrazuje, "
               "0) AS IznosRacuna, s.RobaNaziv AS NazivRobe, isnull(s.IzlaznaKolicina, 0) AS "
               "stIzlaznaKolicina, "
               "isnull(s.IzlaznaCijena, 0) AS stIzlaznaCijena, isnull(s.IzlazniIznos, 0) AS stIzlazniIznos "
               "FROM "
               "POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
               "POSBlagajnaBlagajne b ON "
               "b.ID = z.POSBlagajnaBlagajnaID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
               "z.PoslovnaJedinicaID "
               "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
               "FakturiranjeKlaseDokumenata kl ON "
               "kl.ID = d.KlasaID JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID JOIN "
               "FakturiranjeRoba r ON "
               "r.ID = s.RobaID") +
           w + QStringLiteral(" ORDER BY pj.Naziv, z.Datum, z.Broj, z.ID, s.RedniBroj");
}

// Works as a single pass: heading and parameters first, then the rows, with a unit's total written
// when the next unit begins or the rows end.
void IspisiRacuneSIznosimaStavki(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitRacunaSIznosimaStavki(p));
    GlavaPOSStranice(QStringLiteral("POS blagajna - Pregled računa s iznosima iz stavki"));
    ParametarPOS(QStringLiteral("Poslovna jedinica:"),
                 p.jedinica.jedan() ? p.jedinica.naziv : QStringLiteral("Sve poslovne jedinice"));
    ParametarPOS(QStringLiteral("POS blagajna:"),
                 p.blagajna.jedan() ? p.blagajna.naziv : QStringLiteral("Sve POS blagajne"));
    if (p.djelatnik.jedan())
        ParametarPOS(QStringLiteral("Djelatnik:"), p.djelatnik.naziv);
    if (p.smjena.jedan())
        ParametarPOS(QStringLiteral("Smjena:"), p.smjena.naziv);
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    // The test is the one the query uses, so a ticked condition with an unknown operator is
    // neither applied nor printed. Operators such as "<" are escaped by HtmlTekst before the <br>
    // is added, as they would otherwise be read as markup.
    QString uvjeti;
    for (int i = 0; i < 4; ++i)
        if (p.uvjeti[i].ukljucen && DozvoljenaOperacija(p.uvjeti[i].operacija))
            uvjeti +=
                HtmlTekst(QString::fromUtf8(naziviUvjeta[i]) + p.uvjeti[i].operacija + QStringLiteral(" ") +
                          ProcitajVrijednostUvjeta(p.uvjeti[i].vrijednost).prikaz) +
                QStringLiteral("<br>");
    if (!uvjeti.isEmpty())
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td valign=\"top\" nowrap><b>Uvjeti ispisa:</b></td><td>") + uvjeti +
            QStringLiteral("</td></tr>"));
    ZaglavljePOS(QStringLiteral("POS blagajna"), QStringLiteral("Pregled računa s iznosima iz stavki"));
    const QString tb = QStringLiteral("okvirTB");
    QString glava = QStringLiteral("<tr>");
    for (const auto& [n, desno] : {std::pair{"Broj računa", true},
                                   {"Datum", true},
                                   {"Vrijeme", false},
                                   {"Djelatnik", false},
                                   {"Naziv robe/usluge", false},
                                   {"Količina", true},
                                   {"Cijena", true},
                                   {"Iznos", true},
                                   {"Iznos računa", true}})
        glava += CelijaPOS(tb, desno ? "right" : "left",
                           QStringLiteral("<b>") + QString::fromUtf8(n) + QStringLiteral("</b>"));
    GlavaTablicePOS(glava + QStringLiteral("</tr>"));
    const QString c = QStringLiteral("cell");
    const QString v = QStringLiteral("valign=\"top\"");
    const QString vb = QStringLiteral("valign=\"top\" nowrap");
    // stavke and racuni belong to the current unit and are cleared at each new one; sveStavke and
    // sviRacuni run through the whole report.
    rtl::Currency stavke, racuni, sveStavke, sviRacuni;
    QString jedinica, racun;
    // Counts the unit blocks begun; 0 means no row has been read yet.
    int jedinica_ = 0;
    // The label spans seven columns and the two sums fill the last two, which makes up the nine
    // columns of the header.
    const auto zbroj = [](const QString& klasa, const QString& natpis, rtl::Currency s, rtl::Currency r) {
        RepWrite(QStringLiteral("<tr>") +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + natpis + QStringLiteral("</b>"),
                           QStringLiteral("colspan=\"7\"")) +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + IznosPOS(s) + QStringLiteral("</b>")) +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + IznosPOS(r) + QStringLiteral("</b>")) +
                 QStringLiteral("</tr>"));
    };
    for (q->First(); !q->Eof(); q->Next()) {
        const QString naziv = q->FieldByName(QStringLiteral("NazivPJ")).AsString();
        const QString fz = q->FieldByName(QStringLiteral("fzID")).AsString();
        // The counter is tested as well as the name, because a first unit with an empty name would
        // equal the initial empty jedinica and get no heading.
        const bool novaJedinica = jedinica_ == 0 || naziv != jedinica;
        if (novaJedinica) {
            // The finished unit's total has to be written before its name and sums are overwritten
            // below.
            if (jedinica_ > 0)
                zbroj(QStringLiteral("okvirT"),
                      QStringLiteral("UKUPNO ZA ") + HtmlTekst(jedinica) + QStringLiteral(":"), stavke,
                      racuni);
            ++jedinica_;
            jedinica = naziv;
            stavke = racuni = {};
            framework::izvjestaj::RepStep();
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(QStringLiteral("okvirB"), "left",
                               QStringLiteral("<b>") + HtmlTekst(naziv) + QStringLiteral("</b>"),
                               QStringLiteral("colspan=\"9\"")) +
                     QStringLiteral("</tr>"));
        }
        // The line amount is added for every row, unlike the receipt total further down.
        const rtl::Currency iznos = q->FieldByName(QStringLiteral("stIzlazniIznos")).AsCurrency();
        stavke = stavke + iznos;
        sveStavke = sveStavke + iznos;
        // These four cells are the same in both row shapes, so they are built once and placed
        // after either the receipt's details or an empty filler.
        const QString stavka =
            CelijaPOS(c, "left", HtmlTekst(q->FieldByName(QStringLiteral("NazivRobe")).AsString()), v) +
            CelijaPOS(c, "right", IznosPOS(q->FieldByName(QStringLiteral("stIzlaznaKolicina")).AsCurrency()),
                      vb) +
            CelijaPOS(c, "right", IznosPOS(q->FieldByName(QStringLiteral("stIzlaznaCijena")).AsCurrency()),
                      vb) +
            CelijaPOS(c, "right", IznosPOS(iznos), vb);
        // Each row of the join repeats its receipt's total, so it is added and shown at the
        // receipt's first row only. A receipt of 100 with matching lines of 20, 30 and 10 adds 60
        // to stavke but 100 to racuni, not 300. A new unit also forces the full row.
        if (novaJedinica || fz != racun) {
            racun = fz;
            const rtl::Currency r = q->FieldByName(QStringLiteral("IznosRacuna")).AsCurrency();
            racuni = racuni + r;
            sviRacuni = sviRacuni + r;
            RepWrite(
                QStringLiteral("<tr>") +
                CelijaPOS(c, "right",
                          q->FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral(". "), v) +
                CelijaPOS(c, "right", q->FieldByName(QStringLiteral("Datum")).AsString(), v) +
                CelijaPOS(c, "left", q->FieldByName(QStringLiteral("Vrijeme")).AsString(), v) +
                CelijaPOS(c, "left", HtmlTekst(q->FieldByName(QStringLiteral("Djelatnik")).AsString()), v) +
                stavka + CelijaPOS(c, "right", IznosPOS(r), vb) + QStringLiteral("</tr>"));
        } else {
            // A further line of the same receipt: the filler over four columns, the four line
            // cells and the empty total cell again make nine.
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(c, "left", QString(), QStringLiteral("colspan=\"4\"")) + stavka +
                     CelijaPOS(c, "right", QString(), v) + QStringLiteral("</tr>"));
        }
    }
    // The loop closes a unit only when another follows, so the last one is closed here; with no
    // rows there is nothing to close.
    if (jedinica_ > 0)
        zbroj(QStringLiteral("okvirT"),
              QStringLiteral("UKUPNO ZA ") + HtmlTekst(jedinica) + QStringLiteral(":"), stavke, racuni);
    // With one unit block the grand total would repeat the line above it, so it is written from
    // two blocks on.
    if (!p.jedinica.jedan() && jedinica_ > 1)
        zbroj(QStringLiteral("okvirTB"), QStringLiteral("U K U P N O:"), sveStavke, sviRacuni);
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
