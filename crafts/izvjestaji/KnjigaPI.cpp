/*
 * Prints the craftsmen's book of receipts and expenses and the overview of its sums.
 * TfrmObrtniciIspisKnjigaPI serves both: Prikazi checks the filters, finds the chosen book and
 * either runs a KnjigaPI report or calls PrikaziPregled, which writes out the HTML made by
 * TijeloPregledaKPI. KnjigaPI works as a stream: Sastavi gives the statement, Pocetak the amounts
 * brought forward, Redak takes the rows one at a time and Kraj adds the totals. Its counters and
 * sums live between those calls, so Pocetak has to come first and the rows in the statement's
 * order.
 */
#include "crafts/izvjestaji/KnjigaPI.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace crafts::izvjestaji {

using namespace ledger::izvjestaji;

namespace {

// The order is fixed by use: iznosiKnjige takes places 0 to 3 as receipts with their VAT last, 4
// to 7 as expenses with their VAT last, and 8 as the deductions. The names also go straight into
// the SQL as columns and aliases, so each must be a real column of ObrtniciKPI.
const char* const kIznosi[] = {"PrimitakGotovina", "PrimitakZiro",    "PrimitakNarav",
                               "PrimitakPDV",      "IzdatakGotovina", "IzdatakZiro",
                               "IzdatakNarav",     "IzdatakPDV",      "IzdatakClanak"};

// The nine stored amounts of a row with the two totals: receipts less their VAT, expenses less
// their VAT with the deductions.
KnjigaPI::Iznosi iznosiKnjige(const ado::TDataSet& r) {
    rtl::Currency x[9];
    for (int i = 0; i < 9; ++i)
        x[i] = Novac(r, QLatin1String(kIznosi[i]));
    // The totals sit at places 4 and 10 of eleven, under the two "Ukupno" columns of the head.
    // Receipts of 100.00 and 500.00 with 120.00 VAT total 480.00; expenses of 200.00 with 40.00
    // VAT and 30.00 deductions total 190.00.
    return {x[0], x[1], x[2], x[3], x[0] + x[1] + x[2] - x[3],       x[4],
            x[5], x[6], x[7], x[8], x[4] + x[5] + x[6] - x[7] + x[8]};
}

// prvaCelija is finished HTML and goes in as it is, so the caller passes its text through Html
// first. It has to cover three columns, which with the eleven amounts makes the fourteen of the
// table.
QString redKnjige(const QString& prvaCelija, const KnjigaPI::Iznosi& a, const QString& stil, bool nbsp) {
    QString h = QStringLiteral("<tr>") + prvaCelija;
    for (const rtl::Currency& x : a)
        h += QStringLiteral("<td ") + stil + QStringLiteral(">") + (nbsp ? IznosNbsp(x) : Iznos(x)) +
             QStringLiteral("</td>");
    return h + QStringLiteral("</tr>");
}

const QString kTablica = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
const QString kSivo =
    QStringLiteral("class=\"cell\" style=\"text-align: right; background: #F0F0F0; white-space: nowrap\"");
const QString kZbroj = QStringLiteral("class=\"sum\" style=\"text-align: right; white-space: nowrap\"");

} // namespace

// An entry with several links comes back as several rows, one per link, and Redak prints the
// amounts on the first of them only. The left joins keep an entry that has no link.
Upit KnjigaPI::Sastavi(const Filteri& f) const {
    Upit u;
    // The entry's item may be either end of a link; the CASE takes the other end, whose voucher
    // supplies the date, kind and number shown in Veza.
    const QString strana = QStringLiteral(
        "LEFT JOIN ObrtniciStavke o ON o.ID = CASE WHEN v.Stavka1ID = s.ID THEN v.Stavka2ID ELSE v.Stavka1ID "
        "END "
        "LEFT JOIN ObrtniciZaglavlja oz ON oz.ID = o.ZaglavljeID LEFT JOIN ObrtniciDokumentiKnjizenja od ON "
        "od.ID = oz.DokumentKnjizenjaID ");
    // The ordering keeps Redak right. kpi.ID follows InsertTime so that two entries made at the
    // same moment do not mix their link rows; mixed, an entry would be numbered and summed more
    // than once, because Redak compares only with the row before. The day and month in Veza carry
    // no leading zero: 5 March 2024 reads 5.3.2024.
    u.sql = QStringLiteral(
                "SELECT kpi.ID, z.Datum, s.Opis, pp.Naziv1 AS PoslovniPartner, kpi.PrimitakGotovina, "
                "kpi.PrimitakZiro, kpi.PrimitakNarav, kpi.PrimitakPDV, kpi.IzdatakGotovina, kpi.IzdatakZiro, "
                "kpi.IzdatakNarav, kpi.IzdatakPDV, kpi.IzdatakClanak, CASE WHEN v.ID IS NULL THEN '' ELSE "
                "EXTRACT(DAY FROM oz.Datum)::int || '.' || EXTRACT(MONTH FROM oz.Datum)::int || '.' || "
                "EXTRACT(YEAR FROM oz.Datum)::int || ' ' || COALESCE(od.KratkiNaziv, '') || ' ' || "
                "COALESCE(oz.Broj::text, '') || ' ' || (COALESCE(v.Iznos1, 0) + COALESCE(v.Iznos2, 0))::text "
                "|| ' ' END AS Veza FROM ObrtniciKPI kpi JOIN ObrtniciStavke s ON s.ID = kpi.StavkaID JOIN "
                "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN PoslovniPartneri pp ON pp.ID = "
                "s.PoslovniPartnerID LEFT JOIN ObrtniciVeze v ON v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID ") +
            strana + QStringLiteral("WHERE kpi.KnjigaID = ") + u.kljuc(p_.knjigaID) +
            UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            QStringLiteral(" ORDER BY z.Datum, kpi.InsertTime, kpi.ID, oz.Datum, v.ID");
    return u;
}

// Redak writes this head again after each page break. Three columns span both rows; the second row
// names the five under "Primici" and the six under "Izdaci", in the order of the amounts from
// iznosiKnjige.
void KnjigaPI::Glava() {
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral(
        "<tr><td class=\"okvirLTRB\" rowspan=\"2\" style=\"text-align: right\">Rbr.</td><td "
        "class=\"okvirTRB\" "
        "rowspan=\"2\" style=\"text-align: center\">Nadnevak<br>temeljnice</td><td class=\"okvirTRB\" "
        "rowspan=\"2\" style=\"text-align: right\">Broj/<br>Opis</td><td class=\"okvirTRB\" colspan=\"5\" "
        "style=\"text-align: center\">Primici</td><td class=\"okvirTRB\" colspan=\"6\" style=\"text-align: "
        "center\">Izdaci</td></tr>"));
    QString drugi = QStringLiteral("<tr>");
    for (const char* s : {"U gotovini", "Na žiro", "U naravi", "Porez", "Ukupno", "U gotovini", "Na žiro",
                          "U naravi", "Porez", "Odbici", "Ukupno"})
        drugi += QStringLiteral("<td class=\"okvirRB\" style=\"text-align: center\">") +
                 QString::fromUtf8(s) + QStringLiteral("</td>");
    Red(drugi + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

// The fields Redak changes are all set back here, so a second run does not carry over sums,
// numbering or page position.
void KnjigaPI::Pocetak(const Filteri& f) {
    donos_ = period_ = Iznosi{};
    naStranici_ = 0;
    kapacitet_ = p_.redovaPoStranici;
    prijenos_ = false;
    zadnji_.clear();
    // What the book holds from the start of the posting period to the day before the period.
    Upit u;
    u.sql = QStringLiteral("SELECT COUNT(kpi.PrimitakGotovina) AS Broj");
    for (const char* s : kIznosi)
        u.sql += QStringLiteral(", COALESCE(SUM(kpi.%1), 0) AS %1").arg(QLatin1String(s));
    // The range is half open: with posting from 1 January and a period from 1 April it covers 1
    // January to 31 March, so no entry is both brought forward and listed. A period that starts on
    // the first posting day gives an empty range and zeros.
    u.sql += QStringLiteral(" FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN "
                            "ObrtniciKPI kpi ON kpi.StavkaID = s.ID WHERE kpi.KnjigaID = ") +
             u.kljuc(p_.knjigaID) + UvjetRadneOrganizacije(u, f) + QStringLiteral(" AND z.Datum >= ") +
             u.datum(p_.knjizenjeOd) + QStringLiteral(" AND z.Datum < ") + u.datum(f.Od);
    ado::TADOQuery q(nullptr, QStringLiteral("qDonos"));
    q.SetConnection(&conn_);
    q.SQL.SetText(u.sql);
    u.postavi(q);
    q.Open();
    // The numbering goes on from the earlier entries: after 40 counted ones the first printed is
    // 41. An aggregate without GROUP BY returns one row even when nothing matches, so the fields
    // are read without an IsEmpty test.
    rbr_ = q.FieldByName(QStringLiteral("Broj")).AsInteger();
    donos_ = iznosiKnjige(q);
    Glava();
    QString brojevi = QStringLiteral("<tr>");
    const QStringList stupci = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3/4")};
    // The first three numbers come from stupci, the rest are i + 2, so the columns read 1, 2, 3/4,
    // 5 and so on to 15.
    for (int i = 0; i < 14; ++i)
        brojevi += QStringLiteral("<td class=\"") +
                   (i == 0 ? QStringLiteral("okvirLRB") : QStringLiteral("okvirRB")) +
                   QStringLiteral("\" style=\"text-align: center\">") +
                   (i < 3 ? stupci[i] : QString::number(i + 2)) + QStringLiteral("</td>");
    Red(brojevi + QStringLiteral("</tr>"));
    Red(redKnjige(
        QStringLiteral(
            "<td class=\"cell\" colspan=\"3\" style=\"border-bottom: 1px solid black\">DONOS:</td>"),
        donos_, QStringLiteral("class=\"cell\" style=\"border-bottom: 1px solid gray; text-align: right\""),
        true));
}

void KnjigaPI::Redak(const ado::TDataSet& r, const Filteri&) {
    // The page filled by the row before: its carry-over row, the break, the head again.
    if (prijenos_) {
        // The break waits for a further row, so a book that ends exactly on a full page gets no
        // empty page behind it. period_ does not hold the current row yet, only those already
        // printed.
        Red(redKnjige(
            QStringLiteral("<td class=\"sum\" colspan=\"3\" style=\"text-align: left\">Za prijenos:</td>"),
            period_, kZbroj, false));
        Red(QStringLiteral("</table>"));
        Red(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        Red(kTablica);
        Glava();
        prijenos_ = false;
    }
    const QString id = r.FieldByName(QStringLiteral("ID")).AsString();
    const QString veza = r.FieldByName(QStringLiteral("Veza")).AsString();
    // Only the first row of an entry gets a number and adds to period_: an entry of 100.00 with
    // three links adds 100.00, not 300.00. The first link shares the amounts' row, cut to 30
    // characters; later ones get a row of their own, uncut.
    if (id != zadnji_) {
        const Iznosi a = iznosiKnjige(r);
        Red(QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") + QString::number(++rbr_) +
            QStringLiteral(". </td><td class=\"cell\" style=\"text-align: right\">") +
            DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
            QStringLiteral("</td><td class=\"cell\" colspan=\"12\">") +
            Html(r.FieldByName(QStringLiteral("Opis")).AsString() + QStringLiteral(" ") +
                 r.FieldByName(QStringLiteral("PoslovniPartner")).AsString()) +
            QStringLiteral("</td></tr>"));
        Red(redKnjige(
            QStringLiteral(
                "<td class=\"cell\" colspan=\"3\" style=\"background: #F0F0F0; text-align: right\">") +
                (p_.veze && !veza.isEmpty() ? Html(veza.left(30)) : QStringLiteral("&nbsp;")) +
                QStringLiteral("</td>"),
            a, kSivo, true));
        for (size_t i = 0; i < a.size(); ++i)
            period_[i] += a[i];
        zadnji_ = id;
    } else if (p_.veze) {
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"14\" style=\"background: #F0F0F0\">") +
            Html(veza) + QStringLiteral("</td></tr>"));
    }
    // Counts rows of the result, not table rows printed, and does not count at all when no
    // carry-over is asked for, as && skips the increment. A setting of 28 breaks after 28 rows on
    // the first page and after 32 on the later ones.
    if (p_.zaPrijenos && ++naStranici_ >= kapacitet_) {
        prijenos_ = true;
        naStranici_ = 0;
        kapacitet_ = p_.redovaPoStranici + 4;
    }
}

// Runs also when no row came: the period then shows zeros and "Ukupno:" repeats what was brought
// forward. With 1000.00 brought forward and 250.00 in the period, the last row shows 1250.00.
void KnjigaPI::Kraj(const Filteri& f) {
    Red(redKnjige(QStringLiteral("<td class=\"sum\" colspan=\"3\" style=\"text-align: left\">") +
                      DatumTekst(f.Od) + QStringLiteral(" - ") + DatumTekst(f.Do) + QStringLiteral("</td>"),
                  period_, QStringLiteral("class=\"sum\" style=\"white-space: nowrap\""), true));
    Iznosi ukupno;
    for (size_t i = 0; i < ukupno.size(); ++i)
        ukupno[i] = donos_[i] + period_[i];
    Red(redKnjige(
        QStringLiteral("<td class=\"sum\" colspan=\"3\" style=\"text-align: left\"><b>Ukupno:</b></td>"),
        ukupno, QStringLiteral("class=\"sum\" style=\"white-space: nowrap\""), true));
}

namespace {

// No izvjestaj factory is set, because Prikazi builds the report itself from the settings on this
// form.
OpisForme opisKnjige(bool pregled) {
    OpisForme o;
    o.klasa =
        pregled ? QStringLiteral("TfrmObrtniciIspisPregledKPI") : QStringLiteral("TfrmObrtniciIspisKnjigaPI");
    o.naslov = pregled ? QStringLiteral("Knjigovodstvo obrtnika - Pregled knjige primitaka i izdataka")
                       : QStringLiteral("Knjigovodstvo obrtnika - Knjiga primitaka i izdataka");
    o.grupe = gPeriod;
    o.periodBezPoruke = true;
    o.knjiga = &ledger::Obrtnici();
    return o;
}

} // namespace

TfrmObrtniciIspisKnjigaPI::TfrmObrtniciIspisKnjigaPI(QWidget* owner, bool pregled)
    : TfrmFinancijskoIspisVlastiti(owner, opisKnjige(pregled)), Pregled(pregled) {
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Knjiga:"));
    auto* h = new QHBoxLayout;
    // The cast relies on Kontrola handing back the very widget it was given. The same holds for
    // the other casts in this constructor.
    edtKnjigaKPI = static_cast<QComboBox*>(Kontrola(new QComboBox, QStringLiteral("edtKnjigaKPI")));
    edtKnjigaKPI->setEditable(true);
    // Typed text does not become an item, so the list holds only the books read by FormShow.
    edtKnjigaKPI->setInsertPolicy(QComboBox::NoInsert);
    btnLookupKnjigaKPI = static_cast<QPushButton*>(
        Kontrola(new QPushButton(QStringLiteral("...")), QStringLiteral("btnLookupKnjigaKPI")));
    btnLookupKnjigaKPI->setFixedWidth(32);
    h->addWidget(edtKnjigaKPI, 1);
    h->addWidget(btnLookupKnjigaKPI);
    g->addLayout(h);
    framework::On(btnLookupKnjigaKPI, &QPushButton::clicked, this, [this] { edtKnjigaKPI->showPopup(); });
    // The overview has no paper and page options: the pointers below are not set for it, and
    // Prikazi must turn off to PrikaziPregled before it reads them.
    if (pregled)
        return;
    QVBoxLayout* o = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Orijentacija papira za ispis:"));
    rbIspisPortret = static_cast<QRadioButton*>(
        Kontrola(new QRadioButton(QStringLiteral("Portret")), QStringLiteral("rbIspisPortret")));
    rbIspisPejzaz = static_cast<QRadioButton*>(
        Kontrola(new QRadioButton(QStringLiteral("Pejzaž")), QStringLiteral("rbIspisPejzaz")));
    rbIspisPortret->setChecked(true);
    // 28 here and 11 below are the same numbers Prikazi falls back on, so both places change
    // together.
    edtIspisPortretBrojStavki = static_cast<QLineEdit*>(
        Kontrola(new QLineEdit(QStringLiteral("28")), QStringLiteral("edtIspisPortretBrojStavki")));
    edtIspisPejzazBrojStavki = static_cast<QLineEdit*>(
        Kontrola(new QLineEdit(QStringLiteral("11")), QStringLiteral("edtIspisPejzazBrojStavki")));
    const struct {
        QRadioButton* rb;
        QLineEdit* broj;
        const char* kraj;
    } redovi[] = {{rbIspisPortret, edtIspisPortretBrojStavki, "stavke po A4 stranici]"},
                  {rbIspisPejzaz, edtIspisPejzazBrojStavki, "stavki po A4 stranici]"}};
    for (const auto& r : redovi) {
        auto* l = new QHBoxLayout;
        l->addWidget(r.rb);
        l->addWidget(new QLabel(QStringLiteral("[ispisuj")));
        r.broj->setMaximumWidth(40);
        l->addWidget(r.broj);
        l->addWidget(new QLabel(QString::fromUtf8(r.kraj)));
        l->addStretch(1);
        o->addLayout(l);
    }
    cbZaPrijenos = static_cast<QCheckBox*>(
        Kontrola(new QCheckBox(QStringLiteral("Ispis iznosa ZA PRIJENOS na kraju svake stranice")),
                 QStringLiteral("cbZaPrijenos")));
    cbZaPrijenos->setChecked(true);
    cbIspisujVeze = static_cast<QCheckBox*>(
        Kontrola(new QCheckBox(QStringLiteral("Ispisuj veze")), QStringLiteral("cbIspisujVeze")));
    cbIspisujVeze->setChecked(true);
    o->addWidget(cbZaPrijenos);
    o->addWidget(cbIspisujVeze);
}

void TfrmObrtniciIspisKnjigaPI::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    ado::TADOQuery q(nullptr, QStringLiteral("qKnjigeKPI"));
    q.SetConnection(&Veza());
    q.SQL.SetText(
        QStringLiteral("SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                       "k.OpisPorezneKnjigeID WHERE o.Naziv IN ('KPI', 'TEM') ORDER BY k.Naziv"));
    q.Open();
    // Showing the form again reads the books anew; without clearing, each would be listed twice.
    edtKnjigaKPI->clear();
    // Each name carries its ID as item data, which is where Prikazi takes the key from.
    for (; !q.Eof(); q.Next())
        edtKnjigaKPI->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                              q.FieldByName(QStringLiteral("ID")).AsString());
    const int i = edtKnjigaKPI->findText(QStringLiteral("Knjiga primitaka i izdataka"), Qt::MatchExactly);
    // Without a book of that name the first one is chosen; on an empty list index 0 selects
    // nothing.
    edtKnjigaKPI->setCurrentIndex(i >= 0 ? i : 0);
    dtpOdDatuma->setFocus();
}

void TfrmObrtniciIspisKnjigaPI::Prikazi() {
    Filteri f;
    if (!Provjeri(f))
        return;
    KnjigaPI::Postavke p;
    // The text is matched rather than currentIndex read, since the box is editable and the text
    // may no longer belong to the selected item.
    const int i = edtKnjigaKPI->findText(edtKnjigaKPI->currentText(), Qt::MatchExactly);
    if (i >= 0) {
        p.knjigaID = edtKnjigaKPI->itemData(i).toString();
        p.nazivKnjige = edtKnjigaKPI->itemText(i);
    } else {
        // No book: the statement finds no entries.
        p.knjigaID = QStringLiteral("00000000-0000-0000-0000-000000000000");
    }
    if (Pregled) {
        PrikaziPregled(f, p.knjigaID);
        return;
    }
    p.knjizenjeOd = ledger::knjizenje::UcitajPostavke(Veza(), ledger::Obrtnici()).KnjizenjeOdDatuma;
    p.zaPrijenos = cbZaPrijenos->isChecked();
    p.veze = cbIspisujVeze->isChecked();
    bool broj = false;
    const bool portret = rbIspisPortret->isChecked();
    const int n = (portret ? edtIspisPortretBrojStavki : edtIspisPejzazBrojStavki)->text().toInt(&broj);
    // Text that is no number, or a number of zero or less, falls back to the default of the
    // orientation: "0" or "abc" gives 28 in portrait. A capacity of zero would otherwise fill the
    // page with every row.
    p.redovaPoStranici = broj && n > 0 ? n : (portret ? 28 : 11);
    Pokreni(std::make_unique<KnjigaPI>(Veza(), p), f);
}

// Returns only the contents of the page body; the document frame is left to the caller. The
// organisation and the sums are read in two separate statements.
QString TijeloPregledaKPI(ado::TADOConnection& conn, const ParametriPregledaKPI& p) {
    ado::TADOQuery r(nullptr, QStringLiteral("qRadnaOrganizacija"));
    r.SetConnection(&conn);
    r.SQL.SetText(QStringLiteral(
        "SELECT ro.Naziv, ro.ImeOdgovorneOsobe, ro.Adresa, ro.Mjesto, ro.MaticniBroj, ro.PorezniBroj, "
        "p.Broj AS BrojPoste, p.Naziv AS NazivPoste FROM RadneOrganizacije ro LEFT JOIN "
        "Poste p ON p.ID = ro.PostaID WHERE ro.ID = CAST(:ro AS uuid)"));
    r.Parameters.ParamByName("ro").SetValue(p.RadnaOrganizacijaID);
    r.Open();
    // Each field goes through Html here, so the values are ready for the page and must not be
    // passed through it again.
    auto t = [&r](const char* polje) { return Html(r.FieldByName(QLatin1String(polje)).AsString()); };
    // The book's sums of the period, and the expenses of the items on the depreciation account.
    Upit u;
    // The CASE yields null for items on other accounts, which SUM skips; COALESCE makes the result
    // 0 when no item of the period is on the account.
    u.sql = QStringLiteral("SELECT COALESCE(SUM(CASE WHEN s.KontoID = CAST(NULLIF(") +
            u.vezi(p.KontoAmortizacijeID) +
            QStringLiteral(", '') AS uuid) THEN kpi.IzdatakGotovina + kpi.IzdatakZiro + kpi.IzdatakNarav + "
                           "kpi.IzdatakClanak END), 0) AS Amortizacija");
    for (const char* s : kIznosi)
        u.sql += QStringLiteral(", COALESCE(SUM(kpi.%1), 0) AS %1").arg(QLatin1String(s));
    Filteri f;
    f.RadnaOrganizacijaID = p.RadnaOrganizacijaID;
    u.sql += QStringLiteral(" FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN "
                            "ObrtniciKPI kpi ON kpi.StavkaID = s.ID WHERE kpi.KnjigaID = ") +
             u.kljuc(p.KnjigaID) + UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, p.Od, p.Do);
    ado::TADOQuery q(nullptr, QStringLiteral("qPregled"));
    q.SetConnection(&conn);
    q.SQL.SetText(u.sql);
    u.postavi(q);
    q.Open();
    auto n = [&q](const char* polje) { return Novac(q, QLatin1String(polje)); };
    const rtl::Currency amortizacija = n("Amortizacija");
    const rtl::Currency primici =
        n("PrimitakGotovina") + n("PrimitakZiro") + n("PrimitakNarav") - n("PrimitakPDV");
    // Same rule as for the expenses in iznosiKnjige: deductions added, VAT taken off. The two
    // places have to agree, or the overview and the book would show different totals for one
    // period.
    const rtl::Currency izdaci =
        n("IzdatakGotovina") + n("IzdatakZiro") + n("IzdatakNarav") + n("IzdatakClanak") - n("IzdatakPDV");
    auto tablica = [](const std::vector<std::pair<const char*, rtl::Currency>>& redovi, const char* ukupno,
                      rtl::Currency zbroj) {
        QString h = QStringLiteral("<table style=\"width: 100%\">\r\n");
        for (const auto& [naziv, iznos] : redovi)
            h += QStringLiteral("<tr><td class=\"cell\">") + QString::fromUtf8(naziv) +
                 QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") + Iznos(iznos) +
                 QStringLiteral("</td></tr>\r\n");
        return h + QStringLiteral("<tr><td class=\"sum\">") + QString::fromUtf8(ukupno) +
               QStringLiteral("</td><td class=\"sum\" style=\"text-align: right\">") + Iznos(zbroj) +
               QStringLiteral("</td></tr>\r\n</table>\r\n");
    };
    QString h = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">\r\n");
    const QString adresa = t("Adresa") + QStringLiteral(" ") + t("Mjesto") + QStringLiteral(", ") +
                           t("BrojPoste") + QStringLiteral(" ") + t("NazivPoste");
    for (const auto& [oznaka, vrijednost] :
         {std::pair{"Poslovni subjekt:", t("Naziv")}, std::pair{"Ime i prezime:", t("ImeOdgovorneOsobe")},
          std::pair{"Adresa:", adresa}, std::pair{"JMBG:", t("MaticniBroj")},
          std::pair{"OIB:", t("PorezniBroj")}})
        h += QStringLiteral("<tr><td><b>") + QString::fromUtf8(oznaka) + QStringLiteral("</b></td><td>") +
             vrijednost + QStringLiteral("</td></tr>\r\n");
    h += QStringLiteral(
             "</table>\r\n<div>&nbsp;</div>\r\n<div class=\"naslov\" style=\"text-align: center\">PREGLED "
             "PRIMITAKA I IZDATAKA</div>\r\n<div>&nbsp;</div>\r\n<div style=\"text-align: center\"><b>U "
             "periodu</b>: ") +
         DatumTekst(p.Od) + QStringLiteral(" - ") + DatumTekst(p.Do) +
         QStringLiteral(
             "</div>\r\n<div><br><br><br><br></div>\r\n<div><b>PRIMICI</b></div>\r\n<div><br><br></div>\r\n");
    h += tablica({{"1. Primici u gotovini", n("PrimitakGotovina")},
                  {"2. Primici na žiro račun", n("PrimitakZiro")},
                  {"3. Primici u naravi", n("PrimitakNarav")},
                  {"4. PDV u primicima", n("PrimitakPDV")}},
                 "Ukupni primici:", primici);
    h += QStringLiteral("<div><br><br></div>\r\n<div><b>IZDACI</b></div>\r\n<div><br><br></div>\r\n");
    // Depreciation is taken out of the expenses in kind and given a line of its own without
    // changing the total: 300.00 in kind with 200.00 depreciation prints as 100.00 and 200.00.
    h += tablica({{"1. Izdaci u gotovini", n("IzdatakGotovina")},
                  {"2. Izdaci na žiro račun", n("IzdatakZiro")},
                  {"3. Izdaci u naravi", n("IzdatakNarav") - amortizacija},
                  {"4. Amortizacija", amortizacija},
                  {"5. Odbici", n("IzdatakClanak")},
                  {"6. PDV u izdacima", n("IzdatakPDV")}},
                 "Ukupni izdaci:", izdaci);
    h +=
        QStringLiteral("<div>&nbsp;</div>\r\n<div style=\"border-bottom: 2px solid black\"></div>\r\n<table "
                       "style=\"width: "
                       "100%\"><tr><td><b>Razlika između primitaka i izdataka - dohodak:</b></td><td "
                       "style=\"text-align: "
                       "right\"><b>") +
        Iznos(primici - izdaci) +
        QStringLiteral(
            "</b></td></tr></table>\r\n<div><br><br><br></div>\r\n<table style=\"width: 100%\"><tr><td>Osoba "
            "odgovorna za vođenje<br>knjige primitaka i izdataka</td><td style=\"width: "
            "30%\"></td><td>Potpis "
            "poreznog obveznika</td></tr>\r\n<tr><td style=\"border-bottom: 1px solid black\">&nbsp;</td><td "
            "style=\"text-align: center\">M. P.</td><td style=\"border-bottom: 1px solid "
            "black\">&nbsp;</td></tr></table>\r\n");
    return h;
}

void TfrmObrtniciIspisKnjigaPI::PrikaziPregled(const Filteri& f, const QString& knjigaID) {
    ado::TADOConnection& c = Veza();
    // A lambda, because the account is read before the question and again for the report, so that
    // one defined in between is used. The user's ID is a number turned into text, which needs no
    // quotes in the statement.
    auto konto = [&c] {
        return c
            .ExecuteScalar("SELECT p.KontoAmortizacijeID::text FROM ObrtniciPostavke p WHERE p.UserID = " +
                           QString::number(framework::UidKorisnika(c)) + " LIMIT 1")
            .toString();
    };
    // The question comes only when no account is set, as && stops before AskedYes. Answering no
    // does not end the overview; it goes on with the account still empty.
    if (konto().isEmpty() && framework::AskedYes(QStringLiteral(
                                 "Nije definiran konto amortizacije.\r\nŽelite ga sada definirati?"))) {
        // The settings open modally on their depreciation page, at its account; the setting is
        // read again after.
        framework::FormArgs polje;
        polje.nazivNacina = QStringLiteral("Polje");
        polje.vrijednostNacina = QStringLiteral("KontoAmortizacijeID");
        // The widget has both a parent and a unique_ptr. Its destruction at the end of the block
        // takes it off the parent's list, so it is deleted once. If create gives null or something
        // other than a dialog, the cast below gives null and the overview goes on without the
        // settings.
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmObrtniciPostavke"), this, polje));
        if (auto* d = qobject_cast<QDialog*>(w.get())) {
            d->setWindowState(Qt::WindowNoState);
            framework::ShowModal(*d);
        }
    }
    ParametriPregledaKPI p{f.RadnaOrganizacijaID, knjigaID, konto(), f.Od, f.Do};
    // The body is built before RepBegin, so a query that throws leaves no report begun.
    const QString tijelo = TijeloPregledaKPI(c, p);
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(
        QStringLiteral("Knjigovodstvo obrtnika - Pregled primitaka i izdataka"));
    framework::izvjestaj::RepWrite(tijelo, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace crafts::izvjestaji
