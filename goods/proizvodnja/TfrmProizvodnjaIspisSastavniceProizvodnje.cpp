/*
 * Prints bills of materials with their purchase cost, sales value and margin as an HTML report.
 * The constructor lays out the filters, and Izvrsi checks them, reads the matching bills with one
 * query and works through them in print order. For each bill it takes sales prices from the valid
 * price list, lets KalkulacijaSastavnice break the bill down, fills in missing purchase prices and
 * appends a block to one growing table. That table is kept in tijelo_ and then sent to the report
 * writer. A set SastavnicaID prints that bill alone and puts the unit, date and classifier filters
 * aside.
 */
#include "goods/proizvodnja/TfrmProizvodnjaIspisSastavniceProizvodnje.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/KalkulacijaSastavnice.h"
#include "platform/ado/TADOQuery.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace goods::proizvodnja {

using framework::ShowMessage;
using framework::izvjestaj::HtmlTekst;

namespace {

QString brojIspisa(double x) {
    return shell::FormatirajIznos(rtl::Currency::fromDouble(x), 2);
}

QString kolicinaIspisa(double x) {
    return QLocale(QLocale::Croatian).toString(x, 'f', 6);
}

// The text is inserted as it comes, so names have to pass through HtmlTekst before the call. Both
// places are filled by one arg call, which keeps a "%1" inside the text from being taken for a
// placeholder.
QString celijaIspisa(const QString& t, const char* klasa = nullptr) {
    return klasa ? QStringLiteral("<td class=\"%1\">%2</td>").arg(QLatin1String(klasa), t)
                 : QStringLiteral("<td>%1</td>").arg(t);
}

} // namespace

TfrmProizvodnjaIspisSastavniceProizvodnje::TfrmProizvodnjaIspisSastavniceProizvodnje(
    QWidget* owner, ado::TADOConnection& conn)
    : TfrmDijalogAnalize(owner, conn, QStringLiteral("Proizvodnja"), QStringLiteral("Sastavnice proizvodnje"),
                         QString(), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmProizvodnjaIspisSastavniceProizvodnje"));
    SetCaption(QStringLiteral("Proizvodnja - Sastavnice proizvodnje"));
    FModul = QStringLiteral("Proizvodnja");
    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Datum:"));
    dtpNaDatum = new framework::TKWDateEdit(this);
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    dtpNaDatum->SetDate(QDate::currentDate());
    g->addWidget(new QLabel(QStringLiteral("Na datum:")), 0, 0);
    g->addWidget(dtpNaDatum, 0, 1);
    // Makes one check box across both columns of the given row, so the row numbers passed below
    // must not collide with the date in row 0 or the purchase date in row 6.
    const auto okvir = [&](const char* ime, const char* natpis, bool ukljucen, int red) {
        auto* c = new QCheckBox(QString::fromUtf8(natpis), this);
        c->setObjectName(QString::fromLatin1(ime));
        c->setChecked(ukljucen);
        g->addWidget(c, red, 0, 1, 2);
        return c;
    };
    cbCijenaProizvoda = okvir("cbCijenaProizvoda", "S cijenom got. proizvoda", true, 1);
    cbCijenaRepromaterijala = okvir("cbCijenaRepromaterijala", "S cijenom repromaterijala", true, 2);
    cbRUC = okvir("cbRUC", "S iskazom RUC-a", true, 3);
    cbSamoSCijenom = okvir("cbSamoSCijenom", "Samo sa cijenom iz cjenika", true, 4);
    cbUpozori = okvir("cbUpozori", "Upozori na razliku na prodajnim cijenama", false, 5);
    cbNabavnaNaDatum = new QCheckBox(QStringLiteral("Izračun nabavne cijene na datum:"), this);
    cbNabavnaNaDatum->setObjectName(QStringLiteral("cbNabavnaNaDatum"));
    cbNabavnaNaDatum->setChecked(true);
    dtpNabavnaNaDatum = new framework::TKWDateEdit(this);
    dtpNabavnaNaDatum->setObjectName(QStringLiteral("dtpNabavnaNaDatum"));
    dtpNabavnaNaDatum->SetDate(QDate::currentDate());
    g->addWidget(cbNabavnaNaDatum, 6, 0);
    g->addWidget(dtpNabavnaNaDatum, 6, 1);
    // The box is checked before this connection is made, which fits the date field being enabled
    // at the start; later changes keep the two in step.
    framework::On(cbNabavnaNaDatum, &QCheckBox::toggled, this,
                  [this] { dtpNabavnaNaDatum->setEnabled(cbNabavnaNaDatum->isChecked()); });
    // The organisation's key is written into the statement when the dialog is built, so the list
    // belongs to the organisation of that moment.
    grpJedinica = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovna jedinica:"), QStringLiteral("Sve"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                       "RadnaOrganizacijaID = ") +
            reports::KljucSql(RadnaOrganizacijaID()) + QStringLiteral(" AND Proizvodnja = 1 ORDER BY Naziv"),
        QStringLiteral("Nije izabrana poslovna jedinica."),
        {QStringLiteral("rbPoslovnaJedinicaSve"), QStringLiteral("rbPoslovnaJedinicaJedna"),
         QStringLiteral("lePoslovnaJedinicaNaziv"), QStringLiteral("lbPoslovnaJedinica"),
         QStringLiteral("qPoslovneJedinice")});
    QGridLayout* a = Grupa(tsOsnovno, QStringLiteral("Automatsko zaduženje:"));
    cbAutomatskoPripreme =
        new QCheckBox(QStringLiteral("Prikaži proizvode automatskog zaduženja pripreme"), this);
    cbAutomatskoSkladista =
        new QCheckBox(QStringLiteral("Prikaži proizvode automat. zaduž. skladišta repromaterijala"), this);
    a->addWidget(cbAutomatskoPripreme, 0, 0);
    a->addWidget(cbAutomatskoSkladista, 1, 0);
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, false);
    QGridLayout* p = Grupa(tsOsnovno, QStringLiteral("Poredak ispisa:"));
    rbPoredakNaziv = new QRadioButton(QStringLiteral("Poslovna jedinica, naziv proizvoda"), this);
    rbPoredakKlasifikator =
        new QRadioButton(QStringLiteral("Poslovna jedinica, klasifikator, naziv proizvoda"), this);
    rbPoredakNaziv->setChecked(true);
    p->addWidget(rbPoredakNaziv, 0, 0);
    p->addWidget(rbPoredakKlasifikator, 1, 0);
    QGridLayout* m = Grupa(tsOsnovno, QStringLiteral("Mogućnosti ispisa:"));
    cbSamoAktivni = new QCheckBox(QStringLiteral("Ispiši samo aktivne proizvode"), this);
    cbSamoAktivni->setChecked(true);
    cbIspisKomada = new QCheckBox(QStringLiteral("Ispis komada"), this);
    m->addWidget(cbIspisKomada, 0, 0);
    m->addWidget(cbSamoAktivni, 1, 0);
    QGridLayout* b = Grupa(tsOsnovno, QStringLiteral("Bazna količina:"));
    rbJedinicnaBaza = new QRadioButton(QStringLiteral("Na osnovu jedinične bazne količine"), this);
    rbUnesenaBaza = new QRadioButton(QStringLiteral("Na osnovu unešene bazne količine"), this);
    rbJedinicnaBaza->setChecked(true);
    b->addWidget(rbJedinicnaBaza, 0, 0);
    b->addWidget(rbUnesenaBaza, 1, 0);
}

// The input is checked before anything is read; a fault shows its message and ends the method with
// the earlier tijelo_ untouched.
void TfrmProizvodnjaIspisSastavniceProizvodnje::Izvrsi() {
    const QDate naDatum = dtpNaDatum->Date().toDate();
    if (!naDatum.isValid()) {
        ShowMessage(QStringLiteral("Neispravan datum."));
        dtpNaDatum->setFocus();
        return;
    }
    const bool naDatumNabave = cbNabavnaNaDatum->isChecked();
    const QDate datumNabave = dtpNabavnaNaDatum->Date().toDate();
    // The purchase date matters when its box is checked; otherwise whatever stands in the field is
    // ignored.
    if (naDatumNabave && !datumNabave.isValid()) {
        ShowMessage(QStringLiteral("Neispravan datum za izračun nabavne cijene."));
        dtpNabavnaNaDatum->setFocus();
        return;
    }
    // With a given bill the unit choice does not count, so jedna stays false and pj empty.
    const bool jedna = SastavnicaID.isEmpty() && grpJedinica->rbJedna->isChecked();
    const QString pj = jedna ? Izabrani(*grpJedinica) : QString();
    if (jedna && pj.isEmpty()) {
        ShowMessage(QStringLiteral("Nije izabrana poslovna jedinica."));
        return;
    }
    // A classifier range needs both ends; with one of them empty the bills are not limited by
    // classifier at all.
    const bool raspon = SastavnicaID.isEmpty() && klasifikatori->raspon() &&
                        !klasifikatori->odNaziva().isEmpty() && !klasifikatori->doNaziva().isEmpty();
    auto& conn = veza();
    ado::TADOQuery q(nullptr, QStringLiteral("qSastavnice"));
    q.SetConnection(&conn);
    // The condition has two branches: with :s the bill is found by its ID, without it the filters
    // apply, and a null or 0 parameter turns its own filter off. The test for active products
    // stands outside both, so it also holds for a single bill. A product with several bills up to
    // the date returns all of them, oldest first.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.OdDatuma, CAST(ISNULL(z.BaznaKolicina, 0) AS double precision) AS BaznaKolicina, "
        "z.ProizvodID, r.Naziv AS Proizvod, jm.Oznaka AS JM, z.PoslovnaJedinicaID AS PJID, pj.Naziv AS "
        "PJNaziv, k.Naziv AS KlasifikatorNaziv "
        "FROM ProizvodnjaSastavniceZaglavlja z JOIN FakturiranjeRoba r ON r.ID = z.ProizvodID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
        "WHERE ((CAST(:s AS uuid) IS NOT NULL AND z.ID = CAST(:s AS uuid)) OR (CAST(:s AS uuid) IS NULL AND "
        "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.OdDatuma < :dan AND (CAST(:pj AS uuid) IS NULL OR "
        "z.PoslovnaJedinicaID = CAST(:pj AS uuid)) AND (:priprema = 0 OR "
        "ISNULL(r.ProizvodnjaAutomatskoZaduzenje, "
        "0) = 1) AND (:skladiste = 0 OR ISNULL(r.ProizvodnjaAutomatskoZaduzenjeSklRepro, 0) = 1) AND "
        "(CAST(:klOd AS text) IS NULL OR (k.Naziv >= CAST(:klOd AS text) AND k.Naziv <= CAST(:klDo AS "
        "text))))) "
        "AND (:aktivni = 0 OR ISNULL(r.StatusAktivnosti, 0) = 0) "
        "ORDER BY pj.Naziv, CASE WHEN :poKlasifikatoru = 1 THEN k.Naziv END, r.Naziv, z.OdDatuma"));
    q.Parameters.ParamByName("s").SetValue(SastavnicaID.isEmpty() ? QVariant() : QVariant(SastavnicaID));
    q.Parameters.ParamByName("ro").SetValue(RadnaOrganizacijaID());
    // The limit is the next midnight with a strict "less than": for 15.3. it is 16.3. at 00:00, so
    // a bill dated 15.3. at 14:00 is still included.
    q.Parameters.ParamByName("dan").SetValue(QDateTime(naDatum.addDays(1), QTime(0, 0)));
    q.Parameters.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(pj));
    q.Parameters.ParamByName("priprema").SetValue(cbAutomatskoPripreme->isChecked() ? 1 : 0);
    q.Parameters.ParamByName("skladiste").SetValue(cbAutomatskoSkladista->isChecked() ? 1 : 0);
    q.Parameters.ParamByName("klOd").SetValue(raspon ? QVariant(klasifikatori->odNaziva()) : QVariant());
    // Both ends are null together, since the query tests :klOd alone before it compares with
    // either.
    q.Parameters.ParamByName("klDo").SetValue(raspon ? QVariant(klasifikatori->doNaziva()) : QVariant());
    q.Parameters.ParamByName("aktivni").SetValue(cbSamoAktivni->isChecked() ? 1 : 0);
    // With 0 the CASE gives NULL for every row, so the sort falls through to the product name.
    q.Parameters.ParamByName("poKlasifikatoru").SetValue(rbPoredakKlasifikator->isChecked() ? 1 : 0);
    PrikaziSql(QStringLiteral("-- SQL.Text:\r\n") + q.SQL.Text());
    q.Open();

    // Sales prices follow the currency of the print date; purchase prices get their own currency
    // below, because their date may lie on the other side of a currency change.
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(naDatum, QTime(0, 0)));
    // Reads one price column from the newest line of the unit's valid list. No line and a price of
    // 0 both give 0, and an empty unit matches no list. The column name goes straight into the SQL
    // text, so it must be a fixed name from the code and not user input. Every call is a query of
    // its own, which adds up over long bills.
    const auto cijenaUCjeniku = [&](const QString& roba, const QString& jedinica, const char* stupac) {
        ado::TADOQuery c(nullptr, QStringLiteral("qCijena"));
        c.SetConnection(&conn);
        c.SQL.SetText(
            QStringLiteral(
                "SELECT CAST(s.%1 AS double precision) AS C FROM FakturiranjeProdajniCjenikStavke s "
                "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                "z.Vazeci = 1 AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
                "(CAST(:v AS uuid) IS NULL OR z.ValutaID = CAST(:v AS uuid)) AND s.RobaID = "
                "CAST(:r AS uuid) ORDER BY s.RedniBroj DESC LIMIT 1")
                .arg(QLatin1String(stupac)));
        c.Parameters.ParamByName("pj").SetValue(jedinica.isEmpty() ? QVariant() : QVariant(jedinica));
        c.Parameters.ParamByName("v").SetValue(valuta.isEmpty() ? QVariant() : QVariant(valuta));
        c.Parameters.ParamByName("r").SetValue(roba);
        c.Open();
        return c.IsEmpty() ? 0.0 : c.FieldByName("C").AsFloat();
    };

    const bool sProizvodom = cbCijenaProizvoda->isChecked();
    const bool sRepromaterijalom = cbCijenaRepromaterijala->isChecked();
    const bool sRUC = cbRUC->isChecked();
    const bool unesena = rbUnesenaBaza->isChecked();
    const bool komadi = cbIspisKomada->isChecked();
    // This is the width of the table with all price columns shown: seven, or eight with pieces.
    // The heading, message and margin rows span it.
    const int stupci = komadi ? 8 : 7;
    QString t = QStringLiteral("<table class=\"tablica\">");
    KalkulacijaSastavnice kalk(conn);
    // The default stock unit is the same for all bills, so it is read once ahead of the loop.
    const QString skladiste =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT SkladisnoDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE "
                           "ID = CAST(:ro AS uuid)"),
            {{"ro", RadnaOrganizacijaID()}})
            .toString();
    // With the purchase date switched off, the print date decides the currency.
    const QString valutaNabave =
        funkcije::IDDomaceValute(conn, QDateTime(naDatumNabave ? datumNabave : naDatum, QTime(0, 0)));
    // An invalid date is passed when the box is off. The setting is made before the first bill is
    // calculated, because the same kalk object serves them all.
    kalk.NabavneCijeneNaDan(naDatumNabave ? datumNabave : QDate());
    for (q.First(); !q.Eof(); q.Next()) {
        const QString proizvod = q.FieldByName("ProizvodID").AsString();
        const QString jedinica = q.FieldByName("PJID").AsString();
        const double baza = q.FieldByName("BaznaKolicina").AsFloat();
        double p = cijenaUCjeniku(proizvod, jedinica, "Cijena");
        double pv = cijenaUCjeniku(proizvod, jedinica, "CijenaSPDV");
        // The list price is per unit, while the cost below is calculated for the base quantity, so
        // the price has to be raised to the same measure: a price of 2.50 with a base of 10
        // becomes 25.00.
        if (unesena) {
            p *= baza;
            pv *= baza;
        }
        // Bills without a sales price are dropped here. With an entered base of 0 the
        // multiplication has made pv 0 whatever the list says, so that bill goes on: its heading
        // is printed, a calculation error can still be shown, and the second test further down
        // ends it.
        if (cbSamoSCijenom->isChecked() && pv == 0 && !(unesena && baza == 0))
            continue;
        // Per one unit of the product, or per the bill's base quantity.
        const double faktor = unesena && baza != 0 ? baza : 1;
        // A base quantity of 0 has given a factor of 1, so the calculation does not collapse to
        // zero amounts. Errors come back in k.greska and not as an exception handled here.
        Kalkulacija k = kalk.IzracunajSastavnicu(q.FieldByName("ID").AsString(), naDatum, jedinica, faktor);
        // A raw material without a receipt price: the purchase price of the default stock unit's valid
        // list, in the home currency of the price date.
        if (sRepromaterijalom && k.greska.isEmpty()) {
            // Remembers whether a row was changed, so that the totals are added up again when
            // needed.
            bool iz = false;
            for (RedKalkulacije& r : k.redovi) {
                // Assemblies and rows that already have a price are left as calculated.
                if (r.sklop || r.cijena != Currency())
                    continue;
                const double c =
                    funkcije::DajVrijednostIzVazecegCjenika(conn, RadnaOrganizacijaID(), r.robaID, skladiste,
                                                            valutaNabave, QStringLiteral("NabavnaCijena"));
                // A result of 0 means there is no usable price in the list, and the row keeps its
                // zero.
                if (c == 0)
                    continue;
                r.cijena = Currency::fromDouble(c).roundedTo(4);
                // The amount is taken from the unrounded price and rounded once: 100 pieces at
                // 1.23456 give 123.456, where the rounded price 1.2346 would give 123.46.
                r.iznos = Currency::fromDouble(r.kolicina * c).roundedTo(4);
                iz = true;
            }
            // k.ukupno was added up before the prices were filled in, and both the total row and
            // the margin read it later.
            if (iz)
                ZbrojiKalkulaciju(k);
        }
        t += QStringLiteral("<tr><td colspan=\"%1\">").arg(stupci);
        // When one unit was chosen its name stands in the parameters above the report, so it is
        // repeated here just for a print that may mix units.
        if (jedinica.isEmpty() || !jedna)
            t += QStringLiteral("Posl. jed.: ") + HtmlTekst(q.FieldByName("PJNaziv").AsString()) +
                 QStringLiteral("<br>");
        // The classifier is named when it limits or orders the print, as the reader could not
        // follow the grouping without it.
        if (raspon || rbPoredakKlasifikator->isChecked())
            t += QStringLiteral("Klasifikator: ") + HtmlTekst(q.FieldByName("KlasifikatorNaziv").AsString()) +
                 QStringLiteral("<br>");
        t += QStringLiteral("Proizvod: <b>") + HtmlTekst(q.FieldByName("Proizvod").AsString()) +
             QStringLiteral("</b> (") + HtmlTekst(q.FieldByName("JM").AsString()) +
             QStringLiteral(")<br>Datum sastavnice: ") +
             q.FieldByName("OdDatuma").AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        if (sProizvodom)
            t += QStringLiteral("<br>Prodajna cijena bez PDV-a: ") + brojIspisa(p) +
                 QStringLiteral(" s PDV-om: ") + brojIspisa(pv);
        // A base of 0 is printed as 1, in line with the factor used for the calculation.
        t += (unesena && baza != 0) ? QStringLiteral("<br>Bazna količina: ") + kolicinaIspisa(baza)
                                    : QStringLiteral("<br>Bazna količina:  1");
        t += QStringLiteral("</td></tr>");
        // A failed calculation has no rows or totals worth printing, so its message takes the
        // place of the table and the loop goes on with the next bill.
        if (!k.greska.isEmpty()) {
            t += QStringLiteral("<tr><td colspan=\"%1\"><b>").arg(stupci) + HtmlTekst(k.greska) +
                 QStringLiteral("</b></td></tr><tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(stupci);
            continue;
        }
        // This completes the price test above for an entered base of 0: the calculation went
        // through, there is no sales value, and the bill ends after its heading.
        if (unesena && baza == 0 && pv == 0 && cbSamoSCijenom->isChecked())
            continue;
        // The optional columns appear under the same conditions and in the same order as the cells
        // of the rows below; a change in one place has to be made in the other.
        t += QStringLiteral("<tr><th>Repromaterijal</th><th>JM</th>");
        if (sRepromaterijalom)
            t += QStringLiteral("<th>Nabavna cijena</th>");
        t += QStringLiteral("<th>Količina</th>");
        if (komadi)
            t += QStringLiteral("<th>Komada</th>");
        if (sRepromaterijalom)
            t += QStringLiteral("<th>Nabavni iznos</th>");
        if (sProizvodom)
            t += QStringLiteral("<th>Prodajna cijena</th><th>Prodajni iznos</th>");
        t += QStringLiteral("</tr>");
        // Sums the sales value with VAT of the direct components, for comparison with the
        // product's own price.
        double u = 0;
        for (const RedKalkulacije& r : k.redovi) {
            // Sales prices are looked up for level 1 alone. Deeper rows break an assembly down
            // into its parts, so counting them too would add the same value again: a level 1 row
            // of 2 × 3.00 gives 6.00 and its parts add nothing.
            const double s = r.razina == 1 ? cijenaUCjeniku(r.robaID, jedinica, "CijenaSPDV") : 0;
            if (r.razina == 1)
                u += r.kolicina * s;
            // Every level below the first moves the name by three spaces, so level 1 stands at the
            // edge and level 3 is moved by six.
            const QString uvlaka = QString(QStringLiteral("&nbsp;&nbsp;&nbsp;")).repeated(r.razina - 1);
            t += QStringLiteral("<tr>") + celijaIspisa(uvlaka + HtmlTekst(r.naziv)) +
                 celijaIspisa(HtmlTekst(r.jedinicaMjere));
            if (sRepromaterijalom)
                t += celijaIspisa(brojIspisa(r.cijena.toDouble()), "broj");
            t += celijaIspisa(kolicinaIspisa(r.kolicina), "broj");
            if (komadi)
                t += celijaIspisa(brojIspisa(r.komada), "broj");
            if (sRepromaterijalom)
                t += celijaIspisa(brojIspisa(r.iznos.toDouble()), "broj");
            // Deeper levels get two empty cells in place of the price and amount, which keeps the
            // columns aligned.
            if (sProizvodom)
                t += r.razina == 1 ? celijaIspisa(brojIspisa(s), "broj") +
                                         celijaIspisa(brojIspisa(r.kolicina * s), "broj")
                                   : celijaIspisa(QString()) + celijaIspisa(QString());
            t += QStringLiteral("</tr>");
        }
        const double ukupno = k.ukupno.toDouble();
        if (sRepromaterijalom || sProizvodom || sRUC) {
            // The label spans the columns in front of the first total: name, unit, purchase price
            // and quantity make 4, or 3 without the purchase price, and pieces add one. With
            // everything shown, 5 + 1 + 1 + 1 fills the eight columns.
            t += QStringLiteral("<tr><td colspan=\"%1\"><b>Ukupno:</b></td>")
                     .arg((sRepromaterijalom ? 4 : 3) + (komadi ? 1 : 0));
            if (sRepromaterijalom)
                t +=
                    celijaIspisa(QStringLiteral("<b>") + brojIspisa(ukupno) + QStringLiteral("</b>"), "broj");
            // The empty cell stands under the sales price, so that the sum falls under the sales
            // amount.
            if (sProizvodom)
                t += celijaIspisa(QString()) +
                     celijaIspisa(QStringLiteral("<b>") + brojIspisa(u) + QStringLiteral("</b>"), "broj");
            t += QStringLiteral("</tr>");
        }
        if (sRUC) {
            // The margin compares values without VAT: a price of 10.00 and a cost of 6.40 give
            // 3.60. Both are for the same quantity, one unit or the entered base.
            QString red = QStringLiteral("Razlika u cijeni: ") + brojIspisa(p - ukupno);
            // The warning compares values with VAT and rounds to two decimals first, so
            // differences that would print as 0,00 do not raise it. The sign is turned round in
            // the text: a product at 12.50 with components worth 12.00 shows -0,50.
            if (cbUpozori->isChecked() && rtl::Currency::fromDouble(pv - u).roundedTo(2) != rtl::Currency())
                red += QStringLiteral(" POZOR! RAZLIKA U CIJENI: ") + brojIspisa(u - pv);
            t += QStringLiteral("<tr><td colspan=\"%1\"><b>").arg(stupci) + red +
                 QStringLiteral("</b></td></tr>");
        }
        t += QStringLiteral("<tr><td colspan=\"%1\">&nbsp;</td></tr><tr><td colspan=\"%1\">&nbsp;</td></tr>")
                 .arg(stupci);
    }
    t += QStringLiteral("</table>");
    // The body is kept without the parameters and the page frame, which are added for the report
    // writer alone.
    tijelo_ = t;

    // The writer's calls form one sequence from RepBegin to RepEnd. The closing body and html tags
    // are written by hand after the table and have to come before RepEnd.
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Proizvodnja - Sastavnice proizvodnje"));
    QString param = QStringLiteral("<table><tr><td>Na datum:</td><td>") +
                    naDatum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("</td></tr>");
    if (raspon) {
        // Puts the code in front of the name when there is one, and escapes the joined text once.
        const auto klasifikator = [](const QString& oznaka, const QString& naziv) {
            return HtmlTekst(oznaka.isEmpty() ? naziv : oznaka + QStringLiteral(" - ") + naziv);
        };
        const QString od = klasifikator(klasifikatori->odOznake(), klasifikatori->odNaziva());
        const QString dO = klasifikator(klasifikatori->doOznake(), klasifikatori->doNaziva());
        // When both ends give the same text, a single line names the classifier in place of a
        // range from it to itself.
        param += od == dO
                     ? QStringLiteral("<tr><td>Za klasifikator:</td><td>") + od + QStringLiteral("</td></tr>")
                     : QStringLiteral("<tr><td>Od klasifikatora:</td><td>") + od +
                           QStringLiteral("</td></tr><tr><td>Do klasifikatora:</td><td>") + dO +
                           QStringLiteral("</td></tr>");
    }
    // The purchase date is listed when it was used; otherwise the report does not mention it.
    if (naDatumNabave)
        param += QStringLiteral("<tr><td>Izračun nabavne cijene na datum:</td><td>") +
                 datumNabave.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("</td></tr>");
    if (cbSamoAktivni->isChecked())
        param += QStringLiteral("<tr><td>Filter:</td><td>SAMO AKTIVNI PROIZVODI</td></tr>");
    // This line names the chosen unit for the whole report, because the bill headings leave it out
    // in that case.
    if (jedna)
        param += QStringLiteral("<tr><td>Poslovna jedinica:</td><td>") +
                 HtmlTekst(NazivIzabranog(*grpJedinica)) + QStringLiteral("</td></tr>");
    param += QStringLiteral("</table>");
    framework::izvjestaj::RepAppend(param);
    framework::izvjestaj::RepHeader(QStringLiteral("Proizvodnja"), QStringLiteral("Sastavnice proizvodnje"));
    framework::izvjestaj::RepWrite(t);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace goods::proizvodnja
