/*
 * Prints the cash receipts that hold lines of negative quantity, with the sum of those lines
 * beside the receipt's own total. UpitStorniranihPOS has the database do the grouping, so each row
 * is already one receipt, and IspisiStorniranePOS adds the rows up by business unit and overall.
 * The unit totals rely on the query sorting by unit name first, as a change of name is what ends a
 * block.
 */
#include "pos/izvjestaji/StorniraniRacuniPOS.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The document class is fixed in the text here, so p.dokument and the other choices not named
// below have no effect on this report.
QString UpitStorniranihPOS(const ParametriPOS& p) {
    QString w =
        QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
        QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
        DatumSqlPOS(p.do_) +
        QStringLiteral(
            " AND kl.Naziv = 'Gotovinski računi' AND s.IzlaznaKolicina < 0 AND z.RNProizvodID IS NULL");
    // The four choices narrow the list only when one value is picked; otherwise the condition is
    // left out and all values pass.
    if (p.jedinica.jedan())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    if (p.blagajna.jedan())
        w += QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id);
    if (p.djelatnik.jedan())
        w += QStringLiteral(" AND z.FakturiraID = ") + KljucSql(p.djelatnik.id);
    if (p.smjena.jedan())
        w += QStringLiteral(" AND z.PosBlagajnaSmjenaID = ") + KljucSql(p.smjena.id);
    // WHERE drops the lines of positive quantity before the sum is made, so IznosStorno covers the
    // negative ones alone while IznosRacuna is the stored total of the whole receipt. With lines
    // of 50, -20 and -5, the last two of negative quantity, IznosStorno is -25. Grouping by z.ID
    // keeps receipts with the same number and date apart.
    return QStringLiteral(
               "SELECT pj.Naziv AS NazivPJ, dj.Naziv AS Djelatnik, z.Broj, to_char(z.Datum, 'DD.MM.YYYY') AS "
               "DatumKnjizenja, isnull(to_char(z.FisDatumVrijemeIzdavanja, 'DD.MM.YYYY'), '') AS Datum, "
               "isnull(to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI'), '') AS Vrijeme, "
               "isnull(sum(s.IzlazniIznos), 0) "
               "AS IznosStorno, isnull(z.IznosUkupnoPotrazuje, 0) AS IznosRacuna FROM POSBlagajnaZaglavlja z "
               "JOIN POSBlagajnaBlagajne b ON b.ID = z.POSBlagajnaBlagajnaID JOIN "
               "FakturiranjePoslovneJedinice pj ON "
               "pj.ID = z.PoslovnaJedinicaID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "JOIN "
               "FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID JOIN FakturiranjeDjelatnici dj ON dj.ID "
               "= "
               "z.FakturiraID JOIN POSBlagajnaStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON "
               "r.ID = "
               "s.RobaID") +
           w +
           QStringLiteral(" GROUP BY z.ID, pj.Naziv, dj.Naziv, z.Datum, z.Broj, z.FisDatumVrijemeIzdavanja, "
                          "z.IznosUkupnoPotrazuje ORDER BY pj.Naziv, z.Datum, z.Broj");
}

// Writes the page in one pass over the rows; a unit's sums are held back until the following unit,
// or the end, shows that the block is complete.
void IspisiStorniranePOS(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitStorniranihPOS(p));
    GlavaPOSStranice(QStringLiteral("POS blagajna - Pregled storniranih računa"));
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
    ZaglavljePOS(QStringLiteral("POS blagajna"), QStringLiteral("Pregled storniranih računa"));
    const QString tb = QStringLiteral("okvirTB");
    GlavaTablicePOS(QStringLiteral("<tr>") + CelijaPOS(tb, "right", QStringLiteral("<b>Broj računa</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Datum</b>")) +
                    CelijaPOS(tb, "left", QStringLiteral("<b>Vrijeme</b>")) +
                    CelijaPOS(tb, "left", QStringLiteral("<b>Djelatnik</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Storno iznos<br>(izlazni iznos)</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Iznos računa<br>(iznos uk. potr.)</b>")) +
                    QStringLiteral("</tr>"));
    const QString c = QStringLiteral("cell");
    // The first two sums are cleared at each unit; the other two are kept for the closing row of
    // the whole report.
    rtl::Currency storno, racuni, sviStorno, sviRacuni;
    QString jedinica;
    // Marks that no unit is open yet, which an empty jedinica could not tell from a unit with an
    // empty name.
    bool prvi = true;
    // The label takes four columns and the sums the remaining two, matching the six in the header.
    const auto zbroj = [](const QString& klasa, const QString& natpis, rtl::Currency s, rtl::Currency r) {
        RepWrite(QStringLiteral("<tr>") +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + natpis + QStringLiteral("</b>"),
                           QStringLiteral("colspan=\"4\"")) +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + IznosPOS(s) + QStringLiteral("</b>")) +
                 CelijaPOS(klasa, "right", QStringLiteral("<b>") + IznosPOS(r) + QStringLiteral("</b>")) +
                 QStringLiteral("</tr>"));
    };
    for (q->First(); !q->Eof(); q->Next()) {
        const QString naziv = q->FieldByName(QStringLiteral("NazivPJ")).AsString();
        // On a change of unit the order matters: the old unit's total is printed with its name and
        // sums still in place, and then they are replaced.
        if (prvi || naziv != jedinica) {
            if (!prvi)
                zbroj(QStringLiteral("okvirT"),
                      QStringLiteral("UKUPNO ZA ") + HtmlTekst(jedinica) + QStringLiteral(":"), storno,
                      racuni);
            prvi = false;
            jedinica = naziv;
            storno = racuni = {};
            framework::izvjestaj::RepStep();
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(QStringLiteral("okvirB"), "left",
                               QStringLiteral("<b>") + HtmlTekst(naziv) + QStringLiteral("</b>"),
                               QStringLiteral("colspan=\"6\"")) +
                     QStringLiteral("</tr>"));
        }
        // Both amounts can be added straight from the row, since the query returns each receipt
        // once.
        const rtl::Currency s = q->FieldByName(QStringLiteral("IznosStorno")).AsCurrency();
        const rtl::Currency r = q->FieldByName(QStringLiteral("IznosRacuna")).AsCurrency();
        storno = storno + s;
        racuni = racuni + r;
        sviStorno = sviStorno + s;
        sviRacuni = sviRacuni + r;
        RepWrite(
            QStringLiteral("<tr>") +
            CelijaPOS(c, "right", q->FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral(". ")) +
            CelijaPOS(c, "right", q->FieldByName(QStringLiteral("Datum")).AsString()) +
            CelijaPOS(c, "left", q->FieldByName(QStringLiteral("Vrijeme")).AsString()) +
            CelijaPOS(c, "left", HtmlTekst(q->FieldByName(QStringLiteral("Djelatnik")).AsString())) +
            CelijaPOS(c, "right", IznosPOS(s)) + CelijaPOS(c, "right", IznosPOS(r)) +
            QStringLiteral("</tr>"));
    }
    // Closes the last unit, which no following row has closed; skipped when the result was empty.
    if (!prvi)
        zbroj(QStringLiteral("okvirT"),
              QStringLiteral("UKUPNO ZA ") + HtmlTekst(jedinica) + QStringLiteral(":"), storno, racuni);
    // Depends on the choice of unit alone, not on how many were found: with all units chosen the
    // row appears after a single unit too, and shows zero sums when there are no receipts.
    if (!p.jedinica.jedan())
        zbroj(QStringLiteral("okvirTB"), QStringLiteral("U K U P N O:"), sviStorno, sviRacuni);
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
