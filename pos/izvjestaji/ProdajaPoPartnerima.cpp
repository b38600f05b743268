/*
 * The choices of the parameter window are turned into a list of objections, a query and a printed
 * page. The display mode and the split by buyers' units decide both how the query joins, groups
 * and sorts and how the page forms its groups, so the two sides have to change together. The page
 * recognises a group by a changed name between neighbouring rows and therefore depends on the
 * query's order. Amounts travel as an array of seven, the payment kinds in PlacanjePOS order and
 * then the total, so one set of helpers serves every mode.
 */
#include "pos/izvjestaji/ProdajaPoPartnerima.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

#include <algorithm>
#include <array>

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Runs every check instead of stopping at the first, so the user gets all objections together. An
// empty list means that none of the checks objected.
QStringList RazloziProdajePoPartnerima(const IzboriPartnera& i) {
    QStringList r;
    if (!i.datumiIspravni)
        r << QStringLiteral("- Neispravan od-do datuma.");
    if (i.bezJedinice)
        r << QStringLiteral("- Izaberite poslovnu jedinicu");
    if (i.bezBlagajne)
        r << QStringLiteral("- Izaberite POS blagajnu.");
    if (i.bezDokumenta)
        r << QStringLiteral("- Izaberite dokument.");
    if (i.bezPartnera)
        r << QStringLiteral("- Izaberite poslovnog partnera.");
    // Spaces alone count as no unit. A buyer's unit needs its partner because the query looks at
    // the unit only inside the partner's condition.
    if (!i.kontaktPartnera.trimmed().isEmpty() && i.sviPartneri)
        r << QStringLiteral("- Izaberite poslovnog partnera za organizacijsku jedinicu.");
    // One unit already picked and a split over all units exclude each other.
    if (!i.kontaktPartnera.trimmed().isEmpty() && i.poJedinicamaKupaca)
        r << QString::fromUtf8(
            "- Ako je izabrana poslovna jedinica poslovnog partnera tada ne može biti označeno "
            "\"Analiza po poslovnim jedinicama kupca\".");
    return r;
}

// Indexed by PlacanjePOS, so the order must follow the enum. The list is built on the first call
// and lives on, which makes the returned reference good to keep.
const QStringList& NaziviPlacanja() {
    static const QStringList n{QStringLiteral("Gotovina"), QStringLiteral("Kartice"),
                               QStringLiteral("Dokument"), QStringLiteral("Kredit"),
                               QStringLiteral("Odgoda"),   QStringLiteral("Ostalo")};
    return n;
}

namespace {

// The receipt columns in PlacanjePOS order. They differ from the result names below only in the
// third place, where IznosNaDokument is selected as Dokument.
const char* const stupciPlacanja[] = {"Gotovina", "Kartice", "IznosNaDokument", "Kredit", "Odgoda", "Ostalo"};
// The names the query gives its amounts, in the same order with the total last. They are also
// printed as column headings, so renaming one changes the SQL, the reading and the page together.
const char* const poljaIznosa[] = {"Gotovina", "Kartice", "Dokument", "Kredit", "Odgoda", "Ostalo", "Ukupno"};

using Iznosi = std::array<rtl::Currency, 7>;

// Works for any row of the query, since both of its forms return all seven names.
Iznosi iznosiReda(const ado::TADOQuery& q) {
    Iznosi a{};
    for (int i = 0; i < 7; ++i)
        a[i] = q.FieldByName(QLatin1String(poljaIznosa[i])).AsCurrency();
    return a;
}

// The total is added like any other column. It comes from IznosUkupnoPotrazuje and is not
// recomputed from the six payment kinds.
void dodaj(Iznosi& u, const Iznosi& a) {
    for (int i = 0; i < 7; ++i)
        u[i] = u[i] + a[i];
}

QString celijeIznosa(const Iznosi& a, const QString& klasa, bool masno) {
    QString t;
    for (const rtl::Currency& c : a)
        t += CelijaPOS(klasa, "right",
                       masno ? QStringLiteral("<b>") + IznosPOS(c) + QStringLiteral("</b>") : IznosPOS(c));
    return t;
}

} // namespace

// Builds one of two forms over the same conditions: sums per partner for UkupnoZaPartnera, or one
// row per receipt for the other two modes. The amounts and names carry the same aliases in both,
// so the page reads them alike.
QString UpitProdajePoPartnerima(const ParametriPOS& p) {
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_);
    if (p.jedinica.jedan())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + KljucSql(p.jedinica.id);
    if (p.blagajna.jedan())
        w += QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id);
    if (p.dokument.jedan())
        w += QStringLiteral(" AND z.DokumentFakturiranjaID = ") + KljucSql(p.dokument.id);
    // With all six kinds ticked no condition is added, so receipts without any payment amount stay
    // in. With cash and cards ticked, a receipt needs a non-zero amount in at least one of the
    // two. It then comes with all its amounts, including those of kinds not ticked.
    if (std::count(p.placanja.begin(), p.placanja.end(), true) < BrojPlacanja) {
        QStringList ili;
        for (int i = 0; i < BrojPlacanja; ++i)
            if (p.placanja[i])
                ili << QStringLiteral("isnull(z.%1, 0) <> 0").arg(QLatin1String(stupciPlacanja[i]));
        // Nothing ticked must select nothing, and empty brackets would not be valid SQL, hence 1 =
        // 0. The brackets are needed because AND binds tighter than OR.
        w += QStringLiteral(" AND (") +
             (ili.isEmpty() ? QStringLiteral("1 = 0") : ili.join(QStringLiteral(" OR "))) +
             QStringLiteral(")");
    }
    if (p.kartica.jedan())
        w += QStringLiteral(" AND z.KarticaID = ") + KljucSql(p.kartica.id);
    // Tests the same column as the document choice above, so two different kinds set in both
    // places match no receipt.
    if (p.dokumentPlacanja.jedan())
        w += QStringLiteral(" AND z.DokumentFakturiranjaID = ") + KljucSql(p.dokumentPlacanja.id);
    if (p.partner.jedan()) {
        w += QStringLiteral(" AND z.PoslovniPartnerID = ") + KljucSql(p.partner.id);
        if (p.kontaktPartnera.jedan())
            w += QStringLiteral(" AND z.PoslovniPartnerKontaktID = ") + KljucSql(p.kontaktPartnera.id);
    }
    const bool ukupno = p.nacin == NacinPrikaza::UkupnoZaPartnera;
    // SviRacuni keeps receipts without a partner through the LEFT join; the other two modes drop
    // them. The split by buyers' units works the other way round: it joins the contact strictly
    // and drops receipts that have none.
    const QString od =
        QStringLiteral(" FROM POSBlagajnaZaglavlja z ") +
        (p.nacin == NacinPrikaza::SviRacuni ? QStringLiteral("LEFT ") : QString()) +
        QStringLiteral("JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID ") +
        (p.poJedinicamaKupaca ? QString() : QStringLiteral("LEFT ")) +
        QStringLiteral("JOIN PoslovniPartneriKontakti kt ON kt.ID = z.PoslovniPartnerKontaktID");
    // Replaces a missing unit name, so contacts without one are gathered under a single label.
    const QString jedinicaKupca = QStringLiteral("isnull(kt.OrganizacijskaJedinica, 'Neupisan kontakt PJ')");
    if (ukupno) {
        // Without the split the unit column is a constant, which keeps the same fields in the
        // result and puts nothing extra into the grouping.
        QString s = QStringLiteral("SELECT pp.Naziv1 AS PPNaziv, ") +
                    (p.poJedinicamaKupaca ? jedinicaKupca : QStringLiteral("''::citext")) +
                    QStringLiteral(" AS PPOrgJedinica");
        for (int i = 0; i < BrojPlacanja; ++i)
            s += QStringLiteral(", isnull(sum(z.%1), 0) AS %2")
                     .arg(QLatin1String(stupciPlacanja[i]), QLatin1String(poljaIznosa[i]));
        // The 2 refers to the second selected column, the buyer's unit. Grouping goes by the
        // partner's name and not the key, so partners with the same name share a row.
        s += QStringLiteral(", isnull(sum(z.IznosUkupnoPotrazuje), 0) AS Ukupno") + od + w +
             QStringLiteral(" GROUP BY pp.Naziv1") +
             (p.poJedinicamaKupaca ? QStringLiteral(", 2") : QString()) +
             QStringLiteral(" ORDER BY pp.Naziv1") +
             (p.poJedinicamaKupaca ? QStringLiteral(", 2") : QString());
        return s;
    }
    // Receipts without a partner get one common replacement name, so on the page they form a
    // single group.
    QString s = QStringLiteral("SELECT isnull(pp.Naziv1, '') AS PPNaziv, ") + jedinicaKupca +
                QStringLiteral(" AS PPOrgJedinica, z.Datum, z.Broj");
    for (int i = 0; i < BrojPlacanja; ++i)
        s += QStringLiteral(", isnull(z.%1, 0) AS %2")
                 .arg(QLatin1String(stupciPlacanja[i]), QLatin1String(poljaIznosa[i]));
    // The unit takes part in the sort only when the page is split by it; otherwise a partner's
    // receipts run straight by date and number.
    return s + QStringLiteral(", isnull(z.IznosUkupnoPotrazuje, 0) AS Ukupno") + od + w +
           QStringLiteral(" ORDER BY isnull(pp.Naziv1, '')") +
           (p.poJedinicamaKupaca ? QStringLiteral(", 2") : QString()) + QStringLiteral(", z.Datum, z.Broj");
}

void IspisiProdajuPoPartnerima(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitProdajePoPartnerima(p));
    GlavaPOSStranice(QStringLiteral("POS blagajna - Analiza prodaje po poslovnim partnerima"));
    ParametarPOS(QStringLiteral("Poslovna jedinica:"),
                 p.jedinica.jedan() ? p.jedinica.naziv : QStringLiteral("Sve poslovne jedinice"));
    ParametarPOS(QStringLiteral("POS blagajna:"),
                 p.blagajna.jedan() ? p.blagajna.naziv : QStringLiteral("Sve POS blagajne"));
    ParametarPOS(QStringLiteral("Dokument:"),
                 p.dokument.jedan() ? p.dokument.naziv : QStringLiteral("Svi dokumenti"));
    if (p.kontaktPartnera.jedan())
        ParametarPOS(QStringLiteral("Poslovna jedinica kupca:"), p.kontaktPartnera.naziv);
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    if (p.izradjen)
        ParametarPOS(QStringLiteral("Dokument izrađen:"),
                     p.sada.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    // The same test as in the query: the line appears only when the payment kinds really narrow
    // the receipts.
    if (std::count(p.placanja.begin(), p.placanja.end(), true) < BrojPlacanja) {
        QString nacini;
        for (int i = 0; i < BrojPlacanja; ++i) {
            if (!p.placanja[i])
                continue;
            nacini += HtmlTekst(NaziviPlacanja()[i]);
            // The chosen card is shown in brackets beside its own kind, and the document kind
            // likewise below, for example "Kartice [name]".
            if (i == Kartice && p.kartica.jedan())
                nacini += QStringLiteral(" [") + HtmlTekst(p.kartica.naziv) + QStringLiteral("]");
            if (i == Dokument && p.dokumentPlacanja.jedan())
                nacini += QStringLiteral(" [") + HtmlTekst(p.dokumentPlacanja.naziv) + QStringLiteral("]");
            nacini += QStringLiteral(" &nbsp;");
        }
        // Added as a raw row because ParametarPOS would escape the markup between the names; the
        // names were escaped one by one above. It has to come before ZaglavljePOS, which closes
        // the parameter table.
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td valign=\"top\" nowrap><b>Način plaćanja:</b></td><td>") + nacini +
            QStringLiteral("</td></tr>"));
    }
    const bool ukupno = p.nacin == NacinPrikaza::UkupnoZaPartnera;
    // The page's name by display mode and the analysis by buyers' units.
    static const char* const nazivi[2][2] = {{"Analiza prodaje po poslovnim partnerima (po računima)",
                                              "Analiza prodaje po poslovnim jedinicama kupaca (po računima)"},
                                             {"Analiza prodaje po poslovnim partnerima (ukupna)",
                                              "Analiza prodaje po poslovnim jedinicama kupaca (ukupna)"}};
    // The row of the table is picked by the summed mode and the column by the split, so PoRacunima
    // and SviRacuni share their titles.
    ZaglavljePOS(QStringLiteral("POS blagajna"),
                 QString::fromUtf8(nazivi[ukupno ? 1 : 0][p.poJedinicamaKupaca ? 1 : 0]));
    const QString tb = QStringLiteral("okvirTB");
    QString glava = QStringLiteral("<tr>") + CelijaPOS(tb, "left", QStringLiteral("<b>Poslovni partner</b>"));
    if (!ukupno)
        glava += CelijaPOS(tb, "right", QStringLiteral("<b>Datum</b>")) +
                 CelijaPOS(tb, "right", QStringLiteral("<b>Broj</b>"));
    for (const char* n : poljaIznosa)
        glava += CelijaPOS(tb, "right", QStringLiteral("<b>") + QLatin1String(n) + QStringLiteral("</b>"));
    GlavaTablicePOS(glava + QStringLiteral("</tr>"));
    const QString c = QStringLiteral("cell");
    const QString t = QStringLiteral("okvirT");
    // The partner and seven amounts make 8 columns, the date and number bring them to 10. Group
    // headings that fill the row take their span from this.
    const int stupaca = ukupno ? 8 : 10;
    const QString preko = QStringLiteral("colspan=\"%1\"").arg(stupaca);
    const auto b = [](const QString& s) {
        return QStringLiteral("<b>") + HtmlTekst(s) + QStringLiteral("</b>");
    };
    // The label covers the columns before the amounts: one in the summed mode, three with date and
    // number. It is written as html, so names in it must be escaped beforehand, as b does.
    const auto zbroj = [&](const QString& natpis, const Iznosi& a) {
        RepWrite(QStringLiteral("<tr>") +
                 CelijaPOS(t, "right", natpis, ukupno ? QString() : QStringLiteral("colspan=\"3\"")) +
                 celijeIznosa(a, t, true) + QStringLiteral("</tr>"));
    };
    // Here the query already gives one finished row per partner, so no groups or subtotals are
    // needed.
    if (ukupno && !p.poJedinicamaKupaca) {
        for (q->First(); !q->Eof(); q->Next()) {
            framework::izvjestaj::RepStep();
            RepWrite(QStringLiteral("<tr>") +
                     CelijaPOS(c, "left", HtmlTekst(q->FieldByName(QStringLiteral("PPNaziv")).AsString())) +
                     celijeIznosa(iznosiReda(*q), c, false) + QStringLiteral("</tr>"));
        }
    } else {
        QString partner, jedinica;
        Iznosi zaPartnera{}, zaJedinicu{};
        bool prvi = true;
        // Does nothing without the split, so the partner's end can call it in either case. Both of
        // these closing steps read the current names and sums by reference and must run before
        // those are replaced.
        const auto krajJedinice = [&] {
            if (p.poJedinicamaKupaca)
                zbroj(QStringLiteral("Ukupno za ") + b(jedinica) + QStringLiteral(":"), zaJedinicu);
        };
        // The unit is the inner group, so its total is written before the partner's.
        const auto krajPartnera = [&] {
            krajJedinice();
            zbroj(QStringLiteral("Ukupno za kupca ") + b(partner) + QStringLiteral(":"), zaPartnera);
        };
        for (q->First(); !q->Eof(); q->Next()) {
            const QString pn = q->FieldByName(QStringLiteral("PPNaziv")).AsString();
            const QString jn = q->FieldByName(QStringLiteral("PPOrgJedinica")).AsString();
            // The flag gives the first row its heading even when its partner name equals the
            // initial value.
            const bool noviPartner = prvi || pn != partner;
            if (noviPartner) {
                if (!prvi)
                    krajPartnera();
                partner = pn;
                zaPartnera = {};
                framework::izvjestaj::RepStep();
                RepWrite(QStringLiteral("<tr>") +
                         CelijaPOS(ukupno ? QStringLiteral("bojaSiva okvirB") : QStringLiteral("okvirB"),
                                   "left", b(pn), preko) +
                         QStringLiteral("</tr>"));
            }
            // A new partner opens a new unit group even under an unchanged unit name: two partners
            // in a row may both have only "Neupisan kontakt PJ", and their sums must stay apart.
            if (p.poJedinicamaKupaca && (noviPartner || jn != jedinica)) {
                // On a change of partner the previous unit's total was already written by
                // krajPartnera, and a second call would print it twice.
                if (!noviPartner)
                    krajJedinice();
                zaJedinicu = {};
                RepWrite(
                    ukupno ? QStringLiteral("<tr>") +
                                 CelijaPOS(QStringLiteral("bojaSiva okvirB"), "left",
                                           QStringLiteral(
                                               "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; - Poslovna jedinica kupca: ") +
                                               b(jn),
                                           preko) +
                                 QStringLiteral("</tr>")
                           : QStringLiteral("<tr>") + CelijaPOS(c, "left", QString()) +
                                 CelijaPOS(QStringLiteral("bojaSiva"), "left",
                                           QStringLiteral("Poslovna jedinica kupca: ") + b(jn),
                                           QStringLiteral("colspan=\"9\"")) +
                                 QStringLiteral("</tr>"));
            }
            // Updated only after the headings, because the closing of the previous unit above
            // still needs the old name.
            jedinica = jn;
            prvi = false;
            const Iznosi a = iznosiReda(*q);
            dodaj(zaPartnera, a);
            dodaj(zaJedinicu, a);
            // The partner's cell stays blank, as the name stands in the group heading.
            QString red = QStringLiteral("<tr>") + CelijaPOS(c, "left", QString());
            if (!ukupno)
                red += CelijaPOS(c, "right", DatumPOS(q->FieldByName(QStringLiteral("Datum")).AsDate())) +
                       CelijaPOS(c, "right",
                                 q->FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral("."));
            RepWrite(red + celijeIznosa(a, c, false) + QStringLiteral("</tr>"));
        }
        // The last partner has no following row to close it. An empty result writes no totals, and
        // the page ends without a sum over all partners.
        if (!prvi)
            krajPartnera();
    }
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
