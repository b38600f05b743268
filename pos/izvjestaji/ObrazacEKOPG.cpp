/*
 * Prints a register of the buyers of one goods item over a period. UpitObrascaEKOPG builds the
 * rows from till receipts or from sales documents under the same column names, so
 * IspisiObrazacEKOPG can print either without knowing the source. The rows go out in query order,
 * as one form or as a new form at each change of day or shift. glavaObrasca opens a form and its
 * list table, and HtmlIspisPodnozjaDokumenta writes the total and closes that table, so the two
 * must stay paired.
 */
#include "pos/izvjestaji/ObrazacEKOPG.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include <QLocale>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Each check adds its own line, so the user sees all missing choices at once, and an empty list
// means the form can be printed. The unit, goods and till checks matter to UpitObrascaEKOPG, which
// puts those ids into the condition without testing them.
QStringList RazloziObrascaEKOPG(const ParametriPOS& p, bool datumiIspravni) {
    QStringList r;
    if (!datumiIspravni)
        r << QStringLiteral("- Neispravno upisani datumi.");
    if (!p.jedinica.jedan())
        r << QStringLiteral("- Niste izabrali poslovnu jedinicu.");
    // The till is required just for receipts, because the sales query has no till condition.
    if (!p.izProdaje && !p.blagajna.jedan())
        r << QStringLiteral("- Niste izabrali POS blagajnu.");
    if (!p.roba.jedan())
        r << QStringLiteral("- Niste izabrali robu.");
    return r;
}

// The last day is found by stepping to the first of the next month and back one day, which takes
// care of month lengths, leap years and December. For 2 and 2024 that is 1.2.2024, then 1.3.2024,
// then 29.2.2024.
QPair<QDate, QDate> MjesecObrasca(int mjesec, int godina) {
    if (godina <= 0 || mjesec < 1 || mjesec > 12)
        return {};
    const QDate prvi(godina, mjesec, 1);
    return {prvi, prvi.addMonths(1).addDays(-1)};
}

// Both SELECTs must give the column names that IspisiObrazacEKOPG looks up, so a column added or
// renamed in one has to follow in the other.
QString UpitObrascaEKOPG(const ParametriPOS& p) {
    // This begins with the concatenation operator, so it must directly follow the expression for
    // the goods name. The codes are wrapped in isnull because one null operand would make the
    // whole text null. A name Dizel with code 12, no bar code and catalogue code K7 gives "Dizel /
    // 12 /  / K7".
    const QString opisRobe =
        QStringLiteral(" || ' / ' || isnull(r.Oznaka, '') || ' / ' || isnull(r.BarCode, '') || ' / ' "
                       "|| isnull(r.KataloskaOznaka, '') AS RobaOpis");
    // The condition is shared by both sources, so in each FROM the alias z has to be the document
    // header and s its items.
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND s.RobaID = ") + KljucSql(p.roba.id) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_) + QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    // The buyer filter is optional. Without it, documents that have no partner stay in the list
    // too, because the partner table is joined with LEFT JOIN.
    if (p.partner.jedan())
        w += QStringLiteral(" AND z.PoslovniPartnerID = ") + KljucSql(p.partner.id);
    // Sales documents take the buyer from the partner record and have no shift of their own. The
    // constant '1' stands in its place, so a split by shift then breaks on the day alone. The
    // condition on d.Izlazni keeps just the output documents.
    if (p.izProdaje)
        return QStringLiteral(
                   "SELECT z.Datum, z.Broj::text AS Broj, isnull(pp.Naziv1, '') AS PPNaziv, "
                   "isnull(pp.Naziv2, '') "
                   "AS PPNaziv2, isnull(pp.PorezniBroj, '') AS PPOIB, isnull(pp.Adresa, '') AS PPAdresa, "
                   "isnull(pp.Mjesto, '') AS PPMjesto, z.InsertTime, isnull(s.IzlaznaKolicina, 0) AS "
                   "Kolicina, "
                   "'1' AS OznakaSmjene, isnull(jm.Oznaka, '') AS Mjera, r.Naziv") +
               opisRobe +
               QStringLiteral(
                   " FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                   "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON "
                   "r.ID = "
                   "s.RobaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID LEFT JOIN "
                   "PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID") +
               w +
               QStringLiteral(
                   " AND d.Izlazni = 1 ORDER BY z.Datum, z.InsertTime, OznakaSmjene, z.Broj, s.RedniBroj");
    // Receipts carry the buyer in their own description fields, and their numbering does not
    // follow the printed order: Opis1 and Opis2 are the name, Opis4 the OIB, Opis3 the address and
    // Opis6 the town. The shift is cast to text so that a receipt without one can yield an empty
    // string. Sorting uses z.Broj, the column itself, and not its text form in the result.
    return QStringLiteral(
               "SELECT z.Datum, z.Broj::text AS Broj, isnull(z.Opis1, '') AS PPNaziv, isnull(z.Opis2, '') AS "
               "PPNaziv2, isnull(z.Opis4, '') AS PPOIB, isnull(z.Opis3, '') AS PPAdresa, isnull(z.Opis6, '') "
               "AS "
               "PPMjesto, z.InsertTime, isnull(s.IzlaznaKolicina, 0) AS Kolicina, isnull(sm.Oznaka::text, "
               "'') "
               "AS OznakaSmjene, isnull(jm.Oznaka, '') AS Mjera, isnull(s.RobaNaziv, '')") +
           opisRobe +
           QStringLiteral(
               " FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
               "FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = "
               "r.JedinicaMjereID LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID LEFT JOIN "
               "POSBlagajnaSmjene sm ON sm.ID = z.PosBlagajnaSmjenaID") +
           w + QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id) +
           QStringLiteral(" ORDER BY z.Datum, z.InsertTime, OznakaSmjene, z.Broj, s.RedniBroj");
}

namespace {

// The seller's details, read once from RadneOrganizacije and repeated in the heading of each form.
struct ProdavateljEKOPG {
    QString naziv, adresa, mjesto, oib, carinskiUred;
};

// A quantity in the general number format: as many decimals as it has, decimal comma.
QString opciBroj(rtl::Currency c) {
    // Built once, on the first call. Group separators are left out, so 1234.5 comes out as 1234,5.
    static const QLocale hr = [] {
        QLocale l(QLocale::Croatian);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    // The trailing zeros of the decimals go, and the comma with them when nothing is left.
    QString t = hr.toString(c.toDouble(), 'f', 4);
    qsizetype n = t.size();
    // The text has four decimals at this point, so the loop stops at the comma at the latest and
    // the zeros of the whole part stay. 12.5 goes from 12,5000 to 12,5, and 100 goes from 100,0000
    // to "100," and then to 100.
    while (n > 0 && t.at(n - 1) == QLatin1Char('0'))
        --n;
    if (n > 0 && t.at(n - 1) == QLatin1Char(','))
        --n;
    t.truncate(n);
    return t;
}

// Declared ahead because glavaObrasca calls it before its definition.
void HtmlIspisZaglavljaTablice();

// Writes everything above the rows of one form and ends with the table left open, so rows must
// follow directly and the footer must close it. When both ekoPG and plaviDizel are set, ekoPG
// decides the box and the second title line. With neither, the box is dropped and the title is the
// general one.
void glavaObrasca(const ParametriPOS& p, const ProdavateljEKOPG& s, const QString& nazivRobe,
                  const QString& smjena, bool poSmjenama) {
    if (p.ekoPG || p.plaviDizel)
        RepWrite(QStringLiteral("<table style=\"width: 100%\"><tr><td style=\"width: 80%\">&nbsp;</td>") +
                 CelijaPOS(QStringLiteral("okvirLTRB"), "center",
                           p.ekoPG ? QStringLiteral("<b>Obrazac EKO-PG</b>")
                                   : QStringLiteral("<b>Obrazac PLAVI DIZEL</b>"),
                           QStringLiteral("style=\"width: 20%\"")) +
                 QStringLiteral("</tr></table>"));
    const QString razdoblje = DatumPOS(p.od) + QStringLiteral(" - ") + DatumPOS(p.do_);
    const QString prvi = p.ekoPG || p.plaviDizel
                             ? QStringLiteral("EVIDENCIJA O KUPCIMA OZNAČENIH PLINSKIH ULJA")
                             : QStringLiteral("EVIDENCIJA O KUPCIMA");
    const QString drugi = p.ekoPG        ? QStringLiteral("ZA NAMJENU GRIJANJA ZA PERIOD ") + razdoblje
                          : p.plaviDizel ? QStringLiteral("OBOJENOG PLAVOM BOJOM ZA PERIOD ") + razdoblje
                                         : QStringLiteral("ZA PERIOD ") + razdoblje;
    RepWrite(
        QStringLiteral("<table style=\"width: 100%\"><tr><td align=\"center\" style=\"font-size: 4mm\"><b>") +
        prvi + QStringLiteral("</b></td></tr><tr><td align=\"center\" style=\"font-size: 4mm\"><b>") + drugi +
        QStringLiteral("</b></td></tr></table>"));
    RepWrite(
        QStringLiteral(
            "<br><table style=\"width: 100%\">"
            "<tr><td style=\"width: 70%\"><b>Naziv trošarinskog obveznika / pravne ili fizičke osobe koja "
            "obavlja prodaju:</b></td><td align=\"right\" style=\"width: 30%\"><b>Carinski "
            "ured:</b></td></tr>"
            "<tr><td>") +
        HtmlTekst(s.naziv) + QStringLiteral("</td><td align=\"right\">") + HtmlTekst(s.carinskiUred) +
        QStringLiteral("</td></tr><tr><td colspan=\"2\"><b>ADRESA:</b> ") + HtmlTekst(s.adresa) +
        QStringLiteral(", ") + HtmlTekst(s.mjesto) +
        QStringLiteral("</td></tr><tr><td colspan=\"2\"><b>OIB:</b> ") + HtmlTekst(s.oib) +
        QStringLiteral("</td></tr></table><br>"));
    if (p.nazivRobe)
        RepWrite(QStringLiteral("<div><b>Naziv robe:</b> ") + HtmlTekst(nazivRobe) +
                 QStringLiteral("</div>"));
    // The shift line depends on the caller's flag and not on the text, so a form split by shift
    // shows the label even when the shift is empty.
    if (poSmjenama)
        RepWrite(QStringLiteral("<div><b>Oznaka smjene:</b> ") + HtmlTekst(smjena) +
                 QStringLiteral("</div>"));
    HtmlIspisZaglavljaTablice();
}

// The list table's heading row, repeated on every printed page.
void HtmlIspisZaglavljaTablice() {
    // The first cell has its own class and a left border, while the others use okvirTRB. The eight
    // columns here must match the cells of the rows and the colspans of the footer.
    const QString k = QStringLiteral("okvirTRB");
    GlavaTablicePOS(QStringLiteral("<tr>") +
                    CelijaPOS(QStringLiteral("okvirLTRB"), "right", QStringLiteral("<b>Red. br.</b>"),
                              QStringLiteral("style=\"border-left: 1px solid #404040\"")) +
                    CelijaPOS(k, "right", QStringLiteral("<b>Datum prodaje</b>")) +
                    CelijaPOS(k, "right", QStringLiteral("<b>Broj</b>")) +
                    CelijaPOS(k, "left", QStringLiteral("<b>Ime i prezime / naziv kupca</b>")) +
                    CelijaPOS(k, "left", QStringLiteral("<b>OIB kupca</b>")) +
                    CelijaPOS(k, "left", QStringLiteral("<b>Adresa kupca</b>")) +
                    CelijaPOS(k, "right", QStringLiteral("<b>Prodana količina</b>")) +
                    CelijaPOS(k, "left", QStringLiteral("<b>JM</b>")) + QStringLiteral("</tr>"));
}

// The total is the sum of the rows since the last heading. It sits in the seventh column, under
// the sold quantity: six columns are spanned before it and the unit column follows.
void HtmlIspisPodnozjaDokumenta(const ParametriPOS& p, rtl::Currency zbroj) {
    RepWrite(
        QStringLiteral("<tr><td colspan=\"6\">&nbsp;</td><td align=\"right\" nowrap>Ukupno:&nbsp;&nbsp;") +
        opciBroj(zbroj) + QStringLiteral("</td><td>&nbsp;</td></tr></table>"));
    RepWrite(QStringLiteral("<br>"));
    // The time comes from the parameters and not from the clock, so all forms of one printout
    // carry the same moment.
    if (p.izradjen)
        RepWrite(QStringLiteral("<br><div><b>Dokument izrađen:</b> ") +
                 p.sada.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("</div>"));
    RepWrite(QStringLiteral(
        "<br><table style=\"width: 100%\"><tr><td style=\"width: 40%\">&nbsp;</td><td align=\"center\" "
        "style=\"width: 20%\">M.P.</td><td style=\"width: 40%\">&nbsp;</td></tr><tr><td>&nbsp;</td>"
        "<td>&nbsp;</td><td align=\"center\" style=\"border-top: 1px solid black\">(potpis ovlaštene "
        "osobe trošarinskog obveznika / pravne ili fizičke osobe - prodavatelja</td></tr></table>"));
}

} // namespace

void IspisiObrazacEKOPG(ado::TADOConnection& conn, const ParametriPOS& p, const QString&) {
    // Both queries are opened before any output, so a failed one is reported before the page is
    // begun.
    auto q = OtvoriPOSUpit(conn, UpitObrascaEKOPG(p));
    auto ro = OtvoriPOSUpit(
        conn, QStringLiteral(
                  "SELECT Naziv, Adresa, Mjesto, PorezniBroj AS OIB, CarinskiUred FROM RadneOrganizacije "
                  "WHERE ID = ") +
                  KljucSql(p.radnaOrganizacijaID));
    const ProdavateljEKOPG s{ro->FieldByName(QStringLiteral("Naziv")).AsString(),
                             ro->FieldByName(QStringLiteral("Adresa")).AsString(),
                             ro->FieldByName(QStringLiteral("Mjesto")).AsString(),
                             ro->FieldByName(QStringLiteral("OIB")).AsString(),
                             ro->FieldByName(QStringLiteral("CarinskiUred")).AsString()};
    GlavaPOSStranice(QStringLiteral("POS blagajna - Obrazac EKO-PG"));
    // GlavaPOSStranice ends by appending the opening tag of a parameter table. This form has no
    // parameter rows and does not call ZaglavljePOS, which would close that table, so the clear
    // has to come straight after it.
    framework::izvjestaj::RepClear();
    const bool poSmjenama = p.poSmjenama;
    const bool dijelovi = p.poDanima || p.poSmjenama;
    const QString c = QStringLiteral("cell");
    // An undivided form gets its heading before the loop, so it is printed even when there are no
    // rows, with an empty goods name. The loop calls First again, so reading the first row here
    // does not skip it.
    if (!dijelovi) {
        q->First();
        glavaObrasca(p, s, q->Eof() ? QString() : q->FieldByName(QStringLiteral("RobaOpis")).AsString(), {},
                     false);
    }
    rtl::Currency zbroj;
    // Counts the rows of the whole printout and is not reset between forms, so the ordinal numbers
    // run on. Zero also means that no form has been opened yet in a divided printout.
    int n = 0;
    QDate dan;
    QString smjena;
    // The fields looked up once for the rows of the period.
    const ado::TField& fBroj = q->FieldByName(QStringLiteral("Broj"));
    const ado::TField& fDatum = q->FieldByName(QStringLiteral("Datum"));
    const ado::TField& fKolicina = q->FieldByName(QStringLiteral("Kolicina"));
    const ado::TField& fMjera = q->FieldByName(QStringLiteral("Mjera"));
    const ado::TField& fOznakaSmjene = q->FieldByName(QStringLiteral("OznakaSmjene"));
    const ado::TField& fPPAdresa = q->FieldByName(QStringLiteral("PPAdresa"));
    const ado::TField& fPPMjesto = q->FieldByName(QStringLiteral("PPMjesto"));
    const ado::TField& fPPNaziv = q->FieldByName(QStringLiteral("PPNaziv"));
    const ado::TField& fPPNaziv2 = q->FieldByName(QStringLiteral("PPNaziv2"));
    const ado::TField& fPPOIB = q->FieldByName(QStringLiteral("PPOIB"));
    for (q->First(); !q->Eof(); q->Next()) {
        framework::izvjestaj::RepStep();
        const QDate d = fDatum.AsDate();
        const QString sm = fOznakaSmjene.AsString();
        if (dijelovi) {
            // A row with no date or no shift stays with the form of the row before it and does not
            // cause a break.
            const QDate noviDan = d.isValid() ? d : dan;
            const QString novaSmjena = sm.isEmpty() ? smjena : sm;
            // A change of day breaks the form in both modes, and a change of shift just in the
            // shift mode. Only neighbouring rows are compared, so the split relies on the query's
            // order. With shifts 1, 1, 2 on one day, forms open at the first and the third row,
            // and the first footer totals two rows.
            const bool rez = n == 0 || noviDan != dan || (poSmjenama && novaSmjena != smjena);
            if (rez) {
                // The footer of the previous form must be written before the sum is cleared and
                // before the next heading, or its table would stay open and its total would be
                // lost.
                if (n > 0) {
                    HtmlIspisPodnozjaDokumenta(p, zbroj);
                    zbroj = {};
                }
                RepWrite(n == 0 ? QStringLiteral("<p></p>")
                                : QStringLiteral("<p style=\"page-break-before: always\"></p>"));
                glavaObrasca(p, s, p.roba.naziv, novaSmjena, poSmjenama);
            }
            dan = noviDan;
            smjena = novaSmjena;
        }
        ++n;
        const rtl::Currency kol = fKolicina.AsCurrency();
        zbroj = zbroj + kol;
        const QString naziv2 = fPPNaziv2.AsString();
        const QString adresa = fPPAdresa.AsString();
        const QString mjesto = fPPMjesto.AsString();
        // A second name line adds another table row. The okvirB class then moves to that lower
        // row, so it marks the end of the buyer's entry and not its middle.
        const QString klasa = naziv2.isEmpty() ? QStringLiteral("okvirB") : c;
        RepWrite(
            QStringLiteral("<tr>") + CelijaPOS(klasa, "right", QString::number(n) + QStringLiteral(".")) +
            CelijaPOS(klasa, "right", DatumPOS(d)) + CelijaPOS(klasa, "right", HtmlTekst(fBroj.AsString())) +
            CelijaPOS(klasa, "left", HtmlTekst(fPPNaziv.AsString()) + QStringLiteral("&nbsp;")) +
            CelijaPOS(klasa, "left", HtmlTekst(fPPOIB.AsString()) + QStringLiteral("&nbsp;")) +
            CelijaPOS(
                klasa, "left",
                HtmlTekst(adresa + (naziv2.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + mjesto) +
                    QStringLiteral("&nbsp;")) +
            CelijaPOS(klasa, "right", opciBroj(kol) + QStringLiteral("&nbsp;")) +
            CelijaPOS(klasa, "left", HtmlTekst(fMjera.AsString())) + QStringLiteral("</tr>"));
        // The second name goes under the name column: three columns before it and four after it
        // make up the eight of the table.
        if (!naziv2.isEmpty())
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(QStringLiteral("okvirB"), "left", QStringLiteral("&nbsp;"),
                               QStringLiteral("colspan=\"3\"")) +
                     CelijaPOS(QStringLiteral("okvirB"), "left", HtmlTekst(naziv2)) +
                     CelijaPOS(QStringLiteral("okvirB"), "left", QStringLiteral("&nbsp;"),
                               QStringLiteral("colspan=\"4\"")) +
                     QStringLiteral("</tr>"));
    }
    // A divided printout without rows has opened no table, so it gets no footer. An undivided one
    // has had its heading written and needs closing even when empty.
    if (!dijelovi || n > 0)
        HtmlIspisPodnozjaDokumenta(p, zbroj);
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
