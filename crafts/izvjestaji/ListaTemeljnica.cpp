/*
 * Prints the vouchers of one document kind, within a number range of one year, with totals per
 * voucher and for the whole list. The report gets one row per voucher item, and Redak notices a
 * new voucher by the change of ZaglavljeID, closing the previous one before it opens the next.
 * ZakljuciTemeljnicu moves the voucher's sums into the grand totals and carries a balance from
 * voucher to voucher; Kraj closes the last voucher and prints the totals. The form proposes the
 * number range for the chosen kind, checks the input and starts the report.
 */
#include "crafts/izvjestaji/ListaTemeljnica.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace crafts::izvjestaji {

using namespace ledger::izvjestaji;

namespace {

const QString kIznosListe = QStringLiteral("<td class=\"cell\" style=\"text-align: right\">%1</td>");
// %2 continues the style after "text-align: right", so it has to be empty or begin with a
// semicolon.
const QString kZbrojListe = QStringLiteral("<td class=\"sum\" style=\"text-align: right%2\">%1</td>");

// Here stil is the whole style attribute, so unlike %2 of kZbrojListe it takes no leading
// semicolon.
QString prazno(int stupaca, const QString& stil = {}) {
    return QStringLiteral("<td class=\"sum\" colspan=\"%1\" style=\"%2\">&nbsp;</td>").arg(stupaca).arg(stil);
}

} // namespace

// The numbers are shown as typed, while the query takes their integer value: "007" is printed as
// 007 and searched as 7.
void ListaTemeljnica::Parametri(const Filteri&) const {
    Parametar(QStringLiteral("Dokument knjiženja:"), Html(p_.nazivDokumenta));
    Parametar(QStringLiteral("Od broja:"), Html(p_.odBroja));
    Parametar(QStringLiteral("Do broja:"), Html(p_.doBroja));
}

// Items and accounts are inner joins, so a voucher without items does not appear; partner, cost
// centre and book entry are left joins, so an item lacking them stays in the list. COALESCE keeps
// a missing partner name from making the joined text null. The sort order is part of the logic:
// Redak compares each row only with the one before it, so a voucher's items have to arrive
// together.
Upit ListaTemeljnica::Sastavi(const Filteri& f) const {
    Upit u;
    u.sql =
        QStringLiteral(
            "SELECT z.ID AS ZaglavljeID, z.Datum, z.Broj, k.Konto, k.Naziv AS NazivKonta, "
            "COALESCE(pp.Naziv1, '') || "
            "COALESCE(m.Naziv, '') AS Partner, s.Opis, s.Dugovni, s.Potrazni, kpi.ID AS KPIID, o.Naziv AS "
            "OpisKnjige, "
            "kpi.IzdatakZiro, kpi.PrimitakZiro FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON "
            "s.ZaglavljeID = "
            "z.ID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri pp ON pp.ID = "
            "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID LEFT JOIN ObrtniciKPI "
            "kpi ON "
            "kpi.StavkaID = s.ID LEFT JOIN PorezneKnjige b ON b.ID = kpi.KnjigaID LEFT JOIN "
            "OpisiPoreznihKnjiga o "
            "ON o.ID = b.OpisPorezneKnjigeID WHERE z.Godina = ") +
        u.vezi(p_.godina) + QStringLiteral(" AND z.DokumentKnjizenjaID = ") + u.kljuc(p_.dokumentID) +
        QStringLiteral(" AND z.Broj >= ") + u.vezi(p_.odBroja.toInt()) + QStringLiteral(" AND z.Broj <= ") +
        u.vezi(p_.doBroja.toInt()) + UvjetRadneOrganizacije(u, f) +
        QStringLiteral(" ORDER BY z.Broj, z.Datum, s.RedniBroj");
    return u;
}

// An empty temeljnica_ means that no voucher is open yet. In the amounts, 0 and 1 are the item's
// debit and credit, 2 and 3 the KPI expense and receipt, 4 and 5 the PE debit and credit.
void ListaTemeljnica::Pocetak(const Filteri&) {
    temeljnica_.clear();
    temeljnicaIznosi_ = ukupno_ = Iznosi{};
    saldo_ = rtl::Currency();
}

// Writes three rows of ten columns each: the six sums, then expenses and receipts of KPI and PE
// together, then the balance so far. With a KPI expense of 100, a PE debit of 20 and a PE credit
// of 150, expenses are 120, receipts 150, and the balance rises by 30. The balance is not reset
// between vouchers.
void ListaTemeljnica::ZakljuciTemeljnicu() {
    const Iznosi& a = temeljnicaIznosi_;
    QString h = QStringLiteral("<tr>") + prazno(4);
    for (const rtl::Currency& x : a)
        h += kZbrojListe.arg(Iznos(x), QString());
    Red(h + QStringLiteral("</tr>"));
    const rtl::Currency izdaci = a[2] + a[4], primici = a[3] + a[5];
    saldo_ += primici - izdaci;
    Red(QStringLiteral("<tr>") + prazno(6) + kZbrojListe.arg(Iznos(izdaci), QString()) +
        kZbrojListe.arg(Iznos(primici), QString()) + prazno(2) + QStringLiteral("</tr>"));
    Red(QStringLiteral("<tr>") + prazno(6) + kZbrojListe.arg(Iznos(saldo_), QString()) + prazno(3) +
        QStringLiteral("</tr>"));
    for (size_t i = 0; i < a.size(); ++i)
        ukupno_[i] += a[i];
    // Has to stay last, because a refers to this same array and the reset would wipe the sums
    // before they are added to ukupno_.
    temeljnicaIznosi_ = Iznosi{};
}

void ListaTemeljnica::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString zaglavlje = r.FieldByName(QStringLiteral("ZaglavljeID")).AsString();
    if (zaglavlje != temeljnica_) {
        // On the first row there is no earlier voucher to close.
        if (!temeljnica_.isEmpty())
            ZakljuciTemeljnicu();
        temeljnica_ = zaglavlje;
        Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
        Red(QStringLiteral(
                "<tr><td class=\"cell\" colspan=\"10\" style=\"border-bottom: 1px solid gray\">Datum: ") +
            DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
            QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; Broj: ") +
            Html(r.FieldByName(QStringLiteral("Broj")).AsString()) + QStringLiteral("</td></tr>"));
        // Six headings span two rows, and KPI and PE span two columns each. The next row therefore
        // holds only the four subheadings, and both rows have to be written one after the other.
        Red(QStringLiteral(
            "<tr><th class=\"cell\" rowspan=\"2\" style=\"text-align: left\">Konto</th><th class=\"cell\" "
            "rowspan=\"2\" "
            "style=\"text-align: left\">Naziv konta</th><th class=\"cell\" rowspan=\"2\" style=\"text-align: "
            "left\">Posl. part. / Prof. centar / mje. troška</th><th class=\"cell\" rowspan=\"2\" "
            "style=\"text-align: "
            "left\">Opis</th><th class=\"cell\" rowspan=\"2\" style=\"text-align: right\">Dugovni</th><th "
            "class=\"cell\" rowspan=\"2\" style=\"text-align: right\">Potražni</th><th class=\"cell\" "
            "colspan=\"2\" "
            "style=\"text-align: center\">KPI</th><th class=\"cell\" colspan=\"2\" style=\"text-align: "
            "center\">PE</th></tr>"));
        Red(QStringLiteral(
            "<tr><th class=\"cell\" style=\"text-align: right\">Izdatak</th><th class=\"cell\" "
            "style=\"text-align: right\">Primitak</th><th class=\"cell\" style=\"text-align: "
            "right\">Dugovni</th><th class=\"cell\" style=\"text-align: right\">Potražni</th></tr>"));
    }
    const rtl::Currency dug = Novac(r, QStringLiteral("Dugovni")), pot = Novac(r, QStringLiteral("Potrazni"));
    auto t = [&r](const char* polje) {
        return QStringLiteral("<td class=\"cell\">") + Html(r.FieldByName(QLatin1String(polje)).AsString()) +
               QStringLiteral("</td>");
    };
    QString h = QStringLiteral("<tr>") + t("Konto") + t("NazivKonta") + t("Partner") + t("Opis") +
                kIznosListe.arg(Iznos(dug)) + kIznosListe.arg(Iznos(pot));
    // Debit and credit are summed for every item, also for one without a book entry.
    temeljnicaIznosi_[0] += dug;
    temeljnicaIznosi_[1] += pot;
    // An empty KPIID comes from the left join and means the item has no book entry. One text cell
    // takes the place of the four book columns, and sums 2 to 5 stay as they are.
    if (r.FieldByName(QStringLiteral("KPIID")).AsString().isEmpty()) {
        h += QStringLiteral("<td class=\"cell\" colspan=\"4\">Ovaj bankovni izvod nije u knjizi KPI.</td>");
    } else {
        const QString opis = r.FieldByName(QStringLiteral("OpisKnjige")).AsString();
        // Starts at zero, so a book that is neither KPI nor TEM prints four zero amounts. KPI
        // takes the giro amounts of the book entry, while TEM takes the item's own debit and
        // credit.
        Iznosi knjiga{};
        if (opis == QStringLiteral("KPI")) {
            knjiga[2] = Novac(r, QStringLiteral("IzdatakZiro"));
            knjiga[3] = Novac(r, QStringLiteral("PrimitakZiro"));
        } else if (opis == QStringLiteral("TEM")) {
            knjiga[4] = dug;
            knjiga[5] = pot;
        }
        // Starts at 2 because debit and credit were written and summed above.
        for (int i = 2; i < 6; ++i) {
            h += kIznosListe.arg(Iznos(knjiga[size_t(i)]));
            temeljnicaIznosi_[size_t(i)] += knjiga[size_t(i)];
        }
    }
    Red(h + QStringLiteral("</tr>"));
}

// No further row follows to close the last voucher, so it is closed here, before ukupno_ is read.
// Without any rows this step is skipped and the totals print as zero.
void ListaTemeljnica::Kraj(const Filteri&) {
    if (!temeljnica_.isEmpty())
        ZakljuciTemeljnicu();
    // The leading "; " suits kZbrojListe; mid(2) cuts it off for prazno.
    const QString rub = QStringLiteral("; border-top: 3px double gray");
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
    QString h = QStringLiteral("<tr>") + prazno(4, rub.mid(2));
    for (const rtl::Currency& x : ukupno_)
        h += kZbrojListe.arg(Iznos(x), rub);
    Red(h + QStringLiteral("</tr>"));
    const rtl::Currency izdaci = ukupno_[2] + ukupno_[4], primici = ukupno_[3] + ukupno_[5];
    // Under the debit column stands total debit less total credit, so 500 and 480 give 20;
    // expenses and receipts stand under the two KPI columns.
    Red(QStringLiteral("<tr>") + prazno(4, rub.mid(2)) +
        kZbrojListe.arg(Iznos(ukupno_[0] - ukupno_[1]), rub) + prazno(1, rub.mid(2)) +
        kZbrojListe.arg(Iznos(izdaci), rub) + kZbrojListe.arg(Iznos(primici), rub) + prazno(2, rub.mid(2)) +
        QStringLiteral("</tr>"));
    // This equals the balance printed for the last voucher, as both add up the same receipts less
    // expenses.
    Red(QStringLiteral("<tr>") + prazno(6, rub.mid(2)) + kZbrojListe.arg(Iznos(primici - izdaci), rub) +
        prazno(3, rub.mid(2)) + QStringLiteral("</tr>"));
}

namespace {

OpisForme opisListe() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmObrtniciIspisListaTemeljnica");
    o.naslov = QStringLiteral("Knjigovodstvo obrtnika - Lista temeljnica");
    o.knjiga = &ledger::Obrtnici();
    return o;
}

} // namespace

TfrmObrtniciIspisListaTemeljnica::TfrmObrtniciIspisListaTemeljnica(QWidget* owner)
    : TfrmFinancijskoIspisVlastiti(owner, opisListe()) {
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Dokument knjiženja:"));
    auto* l = new QFormLayout;
    leDokument = static_cast<QComboBox*>(Kontrola(new QComboBox, QStringLiteral("leDokument")));
    edtOdBroja = static_cast<QLineEdit*>(Kontrola(new QLineEdit, QStringLiteral("edtOdBroja")));
    edtDoBroja = static_cast<QLineEdit*>(Kontrola(new QLineEdit, QStringLiteral("edtDoBroja")));
    l->addRow(QStringLiteral("Dokument:"), leDokument);
    l->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    l->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    g->addLayout(l);
    // Each change of the document replaces both numbers, including any the user has typed.
    framework::On(leDokument, &QComboBox::currentIndexChanged, this, [this] { PostaviRasponBrojeva(); });
}

void TfrmObrtniciIspisListaTemeljnica::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    ado::TADOQuery q(nullptr, QStringLiteral("qDokumenti"));
    q.SetConnection(&Veza());
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM ObrtniciDokumentiKnjizenja ORDER BY Naziv"));
    q.Open();
    // Adding the first item to an empty combo box selects it, which would start the range query.
    // The blocker lasts to the end of the function, so the reset to -1 is silent too and the user
    // begins with no document chosen.
    const QSignalBlocker b(leDokument);
    leDokument->clear();
    for (; !q.Eof(); q.Next())
        leDokument->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                            q.FieldByName(QStringLiteral("ID")).AsString());
    leDokument->setCurrentIndex(-1);
}

// The first and the last number of the chosen kind in the posting year ("0" without vouchers).
void TfrmObrtniciIspisListaTemeljnica::PostaviRasponBrojeva() {
    // The index is -1 while nothing is selected, and then there is no ID to search by.
    if (leDokument->currentIndex() < 0)
        return;
    Upit u;
    Filteri f;
    f.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // An aggregate without GROUP BY returns exactly one row even when no voucher matches, so the
    // fields can be read without testing Eof. The cast to text lets them go straight into the
    // edits.
    u.sql = QStringLiteral(
                "SELECT COALESCE(MIN(z.Broj), 0)::text AS Od, COALESCE(MAX(z.Broj), 0)::text AS Do FROM "
                "ObrtniciZaglavlja z WHERE z.DokumentKnjizenjaID = ") +
            u.kljuc(leDokument->currentData().toString()) + QStringLiteral(" AND z.Godina = ") +
            u.vezi(ledger::knjizenje::UcitajPostavke(Veza(), ledger::Obrtnici()).KnjizenjeGodina) +
            UvjetRadneOrganizacije(u, f);
    ado::TADOQuery q(nullptr, QStringLiteral("qRaspon"));
    q.SetConnection(&Veza());
    q.SQL.SetText(u.sql);
    u.postavi(q);
    q.Open();
    edtOdBroja->setText(q.FieldByName(QStringLiteral("Od")).AsString());
    edtDoBroja->setText(q.FieldByName(QStringLiteral("Do")).AsString());
}

// The checks run in order, and the first that fails ends the run: the frame's own filters, the
// document, then the numbers.
void TfrmObrtniciIspisListaTemeljnica::Prikazi() {
    Filteri f;
    if (!Provjeri(f, true))
        return;
    if (leDokument->currentIndex() < 0) {
        Zaustavi(leDokument, QStringLiteral("Niste odabrali dokument."));
        return;
    }
    // A number that is not whole stops the run without a word.
    bool od = false, do_ = false;
    // Only the flags matter here; the values are converted again in Sastavi, where toInt would
    // turn bad text into 0. An empty field fails as well. A first number above the last passes and
    // gives a list with no vouchers.
    edtOdBroja->text().trimmed().toInt(&od);
    edtDoBroja->text().trimmed().toInt(&do_);
    if (!od || !do_)
        return;
    // The values are matched by position, so their order has to follow the members of Postavke.
    // The year is read anew from the posting settings, the same source that PostaviRasponBrojeva
    // uses for the proposed range.
    ListaTemeljnica::Postavke p{
        leDokument->currentData().toString(), leDokument->currentText(), edtOdBroja->text().trimmed(),
        edtDoBroja->text().trimmed(),
        ledger::knjizenje::UcitajPostavke(Veza(), ledger::Obrtnici()).KnjizenjeGodina};
    Pokreni(std::make_unique<ListaTemeljnica>(p), f);
}

} // namespace crafts::izvjestaji
