/*
 * Prints the sales review as HTML: one row for each unit, goods and pair of tax rates, with the
 * value columns the user chose, and a totals row. UpitPregledaIAnalize groups and sums; tax base,
 * taxes and margin are then worked out row by row in IspisiPregledIAnalizu. The table kKolonePA
 * drives the head, the rows and the totals, so the three stay in step. The purchase value has
 * three possible sources, all fetched by the statement, and the choice among them is made while
 * printing.
 */
#include "sales/analize/PregledIAnalizaProdaje.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/OpcijeIzvjestaja.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <memory>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepAppend;
using framework::izvjestaj::RepWrite;

// The commission flag wins when both are set. This text goes into the report's heading only; the
// reading window keeps the plain title.
QString NazivPregledaIAnalize(const ParametriPregledaIAnalize& p) {
    if (p.komisionaOdjava)
        return QStringLiteral("Pregled i analiza prodaje - Komisiona odjava");
    if (p.konsignacijskaOdjava)
        return QStringLiteral("Pregled i analiza prodaje - Konsignacijska odjava");
    return QStringLiteral("Pregled i analiza prodaje");
}

// Looks only at the entity and the unit in p; the period and the other filters play no part. An
// empty list means that no unit among those looked at lacks a plan price list.
QStringList JediniceBezPlanskogCjenika(ado::TADOConnection& conn, const ParametriPregledaIAnalize& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT Naziv FROM FakturiranjePoslovneJedinice")
      << QStringLiteral("WHERE RadnaOrganizacijaID = ") + reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND RobnoPlanskiCjenikID IS NULL");
    s.Uvjet(QStringLiteral("ID"), p.PoslovnaJedinicaID);
    s << QStringLiteral("ORDER BY Naziv");
    q.SQL.SetText(s.tekst());
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("Naziv")).AsString();
    return r;
}

// One statement serves all the choices. The partner filter adds its conditions and, for a group, a
// join. The source of the purchase price is not looked at here, so each row carries all three
// candidates.
QString UpitPregledaIAnalize(const ParametriPregledaIAnalize& p) {
    reports::SqlIzvjestaja s;
    // Amounts are summed with the taxes still in them. The rates are the same for all lines of a
    // group, so splitting the sum later gives the same as splitting each line. The last purchase
    // price finds receipts by the names of their document classes, so a class renamed in the table
    // drops out of the lookup. On equal dates the higher number wins, zero prices are passed over,
    // and goods with no such receipt get 0.
    s << QStringLiteral("SELECT FakturiranjeRoba.Naziv,")
      << QStringLiteral("isnull(FakturiranjeRoba.Oznaka, '') AS Oznaka,")
      << QStringLiteral("isnull(FakturiranjeJediniceMjere.Oznaka, '') AS Mjera,")
      << QStringLiteral("FakturiranjeRoba.ID AS RobaID,")
      << QStringLiteral("isnull(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0) AS PDVPosto,")
      << QStringLiteral("isnull(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0) AS PNPPosto,")
      << QStringLiteral("SUM(isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)) AS NabavniIznos,")
      << QStringLiteral("SUM(isnull(FakturiranjeStavke.IzlaznaKolicina, 0)) AS IzlaznaKolicina,")
      << QStringLiteral("SUM(isnull(FakturiranjeStavke.IzlazniIznos, 0)) AS IzlazniIznos,")
      // The newest receipt line of the goods in the row's unit, whatever its date.
      << QStringLiteral(
             "isnull((SELECT ZadnjaStavka.UlaznaNabavnaCijena FROM FakturiranjeStavke ZadnjaStavka")
      << QStringLiteral(
             "  JOIN FakturiranjeZaglavlja ZadnjeZaglavlje ON ZadnjeZaglavlje.ID = ZadnjaStavka.ZaglavljeID")
      << QStringLiteral("  JOIN FakturiranjeDokumenti ZadnjiDokument ON ZadnjiDokument.ID = "
                        "ZadnjeZaglavlje.DokumentFakturiranjaID")
      << QStringLiteral(
             "  JOIN FakturiranjeKlaseDokumenata ZadnjaKlasa ON ZadnjaKlasa.ID = ZadnjiDokument.KlasaID")
      << QStringLiteral("  WHERE ZadnjaKlasa.Naziv IN ('Primke', 'Primke proizvodnje', 'Prijemni list', "
                        "'Interni prijemni list')")
      << QStringLiteral("  AND ZadnjeZaglavlje.PoslovnaJedinicaID = FakturiranjeZaglavlja.PoslovnaJedinicaID")
      << QStringLiteral(
             "  AND ZadnjaStavka.RobaID = FakturiranjeRoba.ID AND ZadnjaStavka.UlaznaNabavnaCijena <> 0")
      << QStringLiteral("  ORDER BY ZadnjeZaglavlje.Datum DESC, ZadnjeZaglavlje.Broj DESC LIMIT 1), 0) AS "
                        "ZadnjaUlaznaNabavnaCijena,")
      << reports::PlanskaCijenaSql(QStringLiteral("FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID"),
                                   QStringLiteral("FakturiranjeRoba.ID")) +
             QStringLiteral(" AS PlanskaCijenaIzUgovornogCjenika")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
      << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
                        "FakturiranjeRoba.JedinicaMjereID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID")
      << QStringLiteral("JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID");
    // The members are joined only when a group is asked for. A partner who belongs to several
    // groups matches several member rows and would multiply the sums; the condition on ZaglavljeID
    // further down keeps only the rows of the chosen group.
    if (p.partneri == PartneriAnalize::Grupa)
        s << QStringLiteral(
            "LEFT JOIN GrupePoslovnihPartneraStavke ON GrupePoslovnihPartneraStavke.PoslovniPartnerID "
            "= FakturiranjeZaglavlja.PoslovniPartnerID");
    // The period is closed at its start and open at the day after its end: with do_ at 31 March
    // the condition is Datum < 1 April, so a document from the evening of 31 March is still in.
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1))
      << QStringLiteral("AND isnull(FakturiranjeDokumenti.ProdajaNeUlaziUAnalizuProdaje, 0) = 0");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // Without a chosen document the output mark selects the documents; with one, its key takes the
    // place of that mark.
    if (p.DokumentID.isEmpty())
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    else
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    s.Uvjet(QStringLiteral("FakturiranjeDokumenti.KlasaID"), p.KlasaID);
    // The marks are compared as text and both ends are included. Goods without a classifier have a
    // null mark and fall out as soon as a range is set. Only the lower end is tested, so
    // doKlasifikatora has to be filled whenever odKlasifikatora is.
    if (!p.odKlasifikatora.isEmpty())
        s << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") +
                 reports::TekstSql(p.odKlasifikatora) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") +
                 reports::TekstSql(p.doKlasifikatora);
    // A partner is internal only when its mark is 1. A null mark counts as external, and so does a
    // document with no partner at all, because the partners are joined with an outer join.
    if (p.partneri == PartneriAnalize::Interni)
        s << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.partneri == PartneriAnalize::Vanjski)
        s << QStringLiteral("AND isnull(PoslovniPartneri.InternaOrganizacijskaJedinica, 0) = 0");
    else if (p.partneri == PartneriAnalize::Grupa)
        s << QStringLiteral("AND GrupePoslovnihPartneraStavke.ZaglavljeID = ") + reports::KljucSql(p.GrupaID);
    else if (p.partneri == PartneriAnalize::Kupac) {
        s << QStringLiteral("AND FakturiranjeZaglavlja.PoslovniPartnerID = ") + reports::KljucSql(p.KupacID);
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerKontaktID"), p.KontaktID);
    }
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    const QString vrste = UvjetVrsteRobe(p.vrste);
    if (!vrste.isEmpty())
        s << vrste.trimmed();
    // The unit and its plan price list are grouped because the price lookups depend on them, and
    // each unit can have its own last receipt. Goods sold in two units therefore give two rows,
    // and as the unit is not selected, the rows do not say which is which.
    s << QStringLiteral(
             "GROUP BY FakturiranjeZaglavlja.PoslovnaJedinicaID, FakturiranjeRoba.ID, "
             "FakturiranjeStavke.PorezNaDodanuVrijednostPosto, FakturiranjeStavke.PorezNaPotrosnjuPosto, "
             "FakturiranjeRoba.Naziv, FakturiranjeRoba.Oznaka, FakturiranjeJediniceMjere.Oznaka, "
             "FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID")
      << QStringLiteral("ORDER BY FakturiranjeRoba.Naziv, FakturiranjeStavke.PorezNaDodanuVrijednostPosto, "
                        "FakturiranjeStavke.PorezNaPotrosnjuPosto, FakturiranjeZaglavlja.PoslovnaJedinicaID");
    return s.tekst();
}

namespace {

// Currency counts in ten-thousandths, so a raw value of 1234500 becomes 123.45. Going on in long
// double spares the later divisions a rounding to four decimals at each step.
long double brojPA(ado::TADOQuery& q, const char* polje) {
    return static_cast<long double>(q.FieldByName(QLatin1String(polje)).AsCurrency().raw()) / 10000.0L;
}

// Holds either one row or the totals, so celijePA can print both. The margin percentage is missing
// on purpose from the sums: it cannot be added up and is derived when printed.
struct ZbrojeviPA {
    long double kolicina = 0, nabavni = 0, razlika = 0, pdv = 0, pnp = 0, iznos = 0;
};

// The columns chosen, in their order: caption and the value of a row (or of the totals).
struct KolonaPA {
    // Points to a flag inside the parameters, so p.*prikaz tells whether the column is wanted.
    bool ParametriPregledaIAnalize::*prikaz;
    const char* naslov;
};
// The order here is the order on the page and has to match the array v in celijePA, which is read
// by the same index. A new column needs an entry in both; one added only here would be read past
// the end of v.
constexpr KolonaPA kKolonePA[] = {
    {&ParametriPregledaIAnalize::kolicina, "Količina"},
    {&ParametriPregledaIAnalize::nabavniIznos, "Nabavni<br>iznos"},
    {&ParametriPregledaIAnalize::razlikeUCijeni, "Razlika<br>u cijeni"},
    {&ParametriPregledaIAnalize::postotakRUC, "RUC<br>%"},
    {&ParametriPregledaIAnalize::porezIznos, "Porez<br>iznos"},
    {&ParametriPregledaIAnalize::ukupanIznos, "Iznos"},
};

// klasa is put directly after the name of the cell's tag, so it has to begin with a space.
QString celijePA(const ParametriPregledaIAnalize& p, const ZbrojeviPA& z, const QString& klasa) {
    // The percentage comes from the sums passed in, which gives the totals row a weighted figure
    // and not an average of the rows: margins of 20 on 80 (25 %) and 30 on 20 (150 %) make 50 on
    // 100, so 50 %. A purchase value of zero gives 0 instead of a division by zero.
    const long double ruc = z.nabavni != 0 ? z.razlika / z.nabavni * 100 : 0;
    const long double v[] = {z.kolicina, z.nabavni, z.razlika, ruc, z.pdv + z.pnp, z.iznos};
    QString t;
    for (size_t i = 0; i < std::size(kKolonePA); ++i)
        if (p.*(kKolonePA[i].prikaz))
            t += QStringLiteral("<td") + klasa +
                 QStringLiteral(" style=\"text-align: right; white-space: nowrap\">") +
                 shell::FormatirajIznos(v[i], 2) + QStringLiteral("</td>");
    return t;
}

// A filter gets its row only when its key is set, so the reader sees just what narrowed the
// figures. The table is closed at the very end, and a new row has to go before that.
void parametriPA(ado::TADOConnection& conn, const ParametriPregledaIAnalize& p) {
    if (!p.PoslovnaJedinicaID.isEmpty())
        reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
    if (!p.KlasaID.isEmpty())
        reports::Parametar(QStringLiteral("Klasa dokumenta:"), HtmlTekst(p.Klasa));
    if (!p.DokumentID.isEmpty())
        reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
    if (!NistaOznaceno(p.vrste))
        RepAppend(QStringLiteral(" <tr><td style=\"vertical-align: top\"><b>Vrsta robe:</b></td><td>") +
                  PopisVrstaRobe(p.vrste) + QStringLiteral("</td></tr>"));
    reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
    reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
    // The currency mark is asked for as of the last day of the period, not as of today, so a
    // report on a past period is labelled by its own date.
    reports::Parametar(QStringLiteral("Valuta:"),
                       HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
    if (p.vrijemeIzrade)
        reports::Parametar(QStringLiteral("Dokument izrađen:"),
                           QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    if (!p.odKlasifikatora.isEmpty()) {
        // A range with equal ends is shown as a single classifier.
        if (p.odKlasifikatora == p.doKlasifikatora) {
            reports::Parametar(QStringLiteral("Za klasifikator:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
        } else {
            reports::Parametar(QStringLiteral("Od klasifikatora:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
            reports::Parametar(QStringLiteral("Do klasifikatora:"),
                               HtmlTekst(p.doKlasifikatora + ' ' + p.doNazivaKlasifikatora));
        }
    }
    if (!p.DobavljacID.isEmpty())
        reports::Parametar(QStringLiteral("Dobavljač:"), HtmlTekst(p.Dobavljac));
    // The last branch takes whatever is neither Planska nor Nabavna, just like the choice of the
    // purchase value in IspisiPregledIAnalizu. Another kind of price has to be added in both
    // places, or caption and figures part ways.
    reports::Parametar(QStringLiteral("Nabavna cijena:"),
                       p.cijena == CijenaPregleda::Planska   ? QStringLiteral("Po planskoj cijeni")
                       : p.cijena == CijenaPregleda::Nabavna ? QStringLiteral("Po nabavnoj cijeni")
                                                             : QStringLiteral("Po zadnjoj nabavnoj cijeni"));
    // Only internal and external partners distinguish the single review from the total one; for a
    // group or a customer, pojedinacni does not change the caption. A customer's contact adds a
    // second row under the same caption.
    const QString vrsta = QStringLiteral("Vrsta pregleda:");
    const bool pojedinacni = p.pojedinacni;
    if (p.partneri == PartneriAnalize::Interni)
        reports::Parametar(vrsta, pojedinacni
                                      ? QStringLiteral("Pojedinačni pregled za interne poslovne jedinice")
                                      : QStringLiteral("Ukupna realizacija za interne poslovne jedinice"));
    else if (p.partneri == PartneriAnalize::Vanjski)
        reports::Parametar(vrsta, pojedinacni
                                      ? QStringLiteral("Pojedinačni pregled za vanjske poslovne partnere")
                                      : QStringLiteral("Ukupna realizacija za vanjske poslovne partnere"));
    else if (p.partneri == PartneriAnalize::Grupa)
        reports::Parametar(vrsta, QStringLiteral("Ukupna realizacija za grupu poslovnih partnera: ") +
                                      HtmlTekst(p.Grupa));
    else if (p.partneri == PartneriAnalize::Kupac) {
        reports::Parametar(vrsta, QStringLiteral("Pojedinačni pregled za kupca: ") + HtmlTekst(p.Kupac));
        if (!p.KontaktID.isEmpty())
            reports::Parametar(vrsta,
                               QStringLiteral("Organizacijska jedinica kupca: ") + HtmlTekst(p.Kontakt));
    }
    RepAppend(QStringLiteral("</table>"));
}

} // namespace

void IspisiPregledIAnalizu(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaIAnalize& p) {
    auto qPregledStavke = std::make_unique<ado::TADOQuery>();
    ado::TADOQuery* q = qPregledStavke.get();
    q->SetConnection(&conn);
    q->CommandTimeout = 120;
    q->SQL.SetText(UpitPregledaIAnalize(p));
    {
        // The window lives only in this block and is gone before the writer opens. Otvori gets a
        // message here, so a failed fetch is told to the user and the run ends before RepBegin,
        // with no report left to close.
        ProzorDohvata prozor(forma, QStringLiteral("Pregled i analiza prodaje"),
                             QStringLiteral("Dohvat podataka..."));
        prozor.Otvori(*q, QStringLiteral("Dohvat podataka nije uspio!"));
    }
    framework::izvjestaj::RepBegin(q->RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Pregled prodaje"));
        parametriPA(conn, p);
        framework::izvjestaj::RepHeader(p.modul, NazivPregledaIAnalize(p));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        QString glava = QStringLiteral(" <thead style=\"display: table-header-group\">\n  <tr><td "
                                       "class=\"okvirLTRB\" style=\"text-align: "
                                       "right\">R.br.</td>");
        for (const char* n : {"Oznaka", "Naziv", "Mjera"})
            glava += QStringLiteral("<td class=\"okvirTRB\" style=\"text-align: left\">") + QLatin1String(n) +
                     QStringLiteral("</td>");
        // Remembers whether at least one value column is chosen; without one the totals row has
        // nothing to total and prints a blank in place of its caption.
        bool ijedna = false;
        for (const KolonaPA& k : kKolonePA)
            if (p.*(k.prikaz)) {
                ijedna = true;
                // The captions hold letters outside Latin-1, so they are read as UTF-8, and they
                // go in unescaped because some contain a line break tag.
                glava += QStringLiteral("<td class=\"okvirTRB\" style=\"text-align: right\">") +
                         QString::fromUtf8(k.naslov) + QStringLiteral("</td>");
            }
        RepWrite(glava + QStringLiteral("</tr>\n </thead>"));
        ZbrojeviPA ukupno;
        int rbr = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            const long double iznos = brojPA(*q, "IzlazniIznos");
            const long double pdvPosto = brojPA(*q, "PDVPosto"), pnpPosto = brojPA(*q, "PNPPosto");
            const long double kolicina = brojPA(*q, "IzlaznaKolicina");
            ZbrojeviPA r;
            // Both rates apply to the same base, so one division takes them out together. An
            // amount of 128 with rates of 25 and 3 gives 128 / 1.28 = 100, and from it taxes of 25
            // and 3. With both rates at 0 the divisor is 1 and the base is the amount itself.
            const long double osnovica = iznos / ((pnpPosto + pdvPosto) / 100 + 1);
            r.kolicina = kolicina;
            r.pnp = pnpPosto * osnovica / 100;
            r.pdv = pdvPosto * osnovica / 100;
            r.iznos = iznos;
            // The plan price and the last purchase price are per piece, so they are multiplied by
            // the quantity and rounded to two decimals: 3 at 1.3333 is 3.9999 and becomes 4.00.
            // NabavniIznos is already a sum of line amounts and is taken as it stands.
            if (p.cijena == CijenaPregleda::Planska)
                r.nabavni = shell::ZaokruziNa(2, kolicina * brojPA(*q, "PlanskaCijenaIzUgovornogCjenika"));
            else if (p.cijena == CijenaPregleda::Nabavna)
                r.nabavni = brojPA(*q, "NabavniIznos");
            else
                r.nabavni = shell::ZaokruziNa(2, kolicina * brojPA(*q, "ZadnjaUlaznaNabavnaCijena"));
            // The margin is measured from the base, so neither tax is part of it: a base of 100
            // with a purchase value of 80 leaves 20. It turns negative when goods are sold below
            // the purchase value.
            r.razlika = osnovica - r.nabavni;
            // The totals add up the row values before they are formatted for display, except that
            // a purchase value made from a price is already rounded by then.
            ukupno.kolicina += r.kolicina;
            ukupno.nabavni += r.nabavni;
            ukupno.razlika += r.razlika;
            ukupno.pdv += r.pdv;
            ukupno.pnp += r.pnp;
            ukupno.iznos += r.iznos;
            QString red = QStringLiteral("  <tr><td class=\"cell\" style=\"text-align: right\">") +
                          QString::number(++rbr) + QStringLiteral(".</td>");
            for (const char* polje : {"Oznaka", "Naziv", "Mjera"})
                red += QStringLiteral("<td class=\"cell\" style=\"text-align: left\">") +
                       HtmlTekst(q->FieldByName(QLatin1String(polje)).AsString()) + QStringLiteral("</td>");
            RepWrite(red + celijePA(p, r, QStringLiteral(" class=\"cell\"")) + QStringLiteral("</tr>"));
            framework::izvjestaj::RepStep();
        }
        // The span of 4 covers the row number, Oznaka, Naziv and Mjera, and has to grow if another
        // fixed column is added. celijePA then writes the same chosen columns as in the head.
        RepWrite(QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"4\" style=\"text-align: right\">") +
                 (ijedna ? QStringLiteral("<b>UKUPNO:</b>") : QStringLiteral("&nbsp;")) +
                 QStringLiteral("</td>") + celijePA(p, ukupno, QStringLiteral(" class=\"okvirT\"")) +
                 QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("</table>"));
    } catch (const ado::EDatabaseError& e) {
        // After this message control goes on below the try, so the report is finished with what
        // has been written so far. Other exceptions take the next branch and do not reach RepEnd.
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + e.message());
    } catch (...) {
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    reports::KrajStranice();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
