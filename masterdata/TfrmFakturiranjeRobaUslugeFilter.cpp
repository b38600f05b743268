/*
 * Builds one filter expression for the article list from whatever the dialog's boxes hold and
 * applies it to the data set it was given. The constructor turns the tables of columns and
 * captions into boxes and keeps each box beside its column name, so Izraz can walk those lists and
 * join a term for every box that is filled. btnFiltrirajClick takes that expression once, writes
 * the label from it, sets it on the list and closes. btnKPDClick only fills the KPD code box,
 * which Izraz later reads as typed text.
 */
#include "masterdata/TfrmFakturiranjeRobaUslugeFilter.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmLookup.h"
#include "funkcije/Upiti.h"
#include "masterdata/FilterRegistra.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata {

namespace {

const char* const kTekstovi[][2] = {{"Oznaka", "Oznaka:"},   {"Naziv", "Naziv:"},
                                    {"Naziv2", "Naziv 2:"},  {"Naziv3", "Naziv 3:"},
                                    {"BarCode", "Bar kod:"}, {"KataloskaOznaka", "Kataloška oznaka:"}};
// Picked rows: column, caption, the list (ID then the shown text).
const char* const kOdabiri[][3] = {
    {"PorezNaDodanuVrijednostID", "PDV:",
     "SELECT ID, Oznaka || ' ' || isnull(Naziv, '') FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Oznaka"},
    {"PorezNaPotrosnjuID", "Porez na potrošnju:",
     "SELECT z.ID, isnull((SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = z.ID AND "
     "s.OdDatuma <= LOCALTIMESTAMP ORDER BY s.OdDatuma DESC LIMIT 1)::text, '') || ' ' || isnull(z.Naziv, "
     "'') "
     "FROM PoreziNaPotrosnjuZaglavlja z ORDER BY 2"},
    {"KlasifikatorID", "Klasifikator:",
     "SELECT ID, isnull(Oznaka, '') || ' ' || isnull(Naziv, '') FROM FakturiranjeKlasifikatori ORDER BY "
     "Naziv"}};
// Kept apart from kOdabiri because the KPD row stands between the two groups, both on the form and
// in the expression.
const char* const kOdabiriIza[][3] = {
    {"KontoID", "Konto:", "SELECT ID, Konto || ' ' || isnull(Naziv, '') FROM KontniPlan ORDER BY Konto"},
    {"GrupaProizvodaID",
     "Grupa proizvoda:", "SELECT ID, Naziv FROM FakturiranjeGrupeProizvoda ORDER BY Naziv"}};
// The first text is the column that goes into the filter, the second only the caption, and the two
// may differ: the box shown as Komisija filters KomisionaRoba.
const char* const kVrste[][2] = {{"Roba", "Roba"},
                                 {"Usluga", "Usluga"},
                                 {"Proizvod", "Proizvod"},
                                 {"Poluproizvod", "Poluproizvod"},
                                 {"Repromaterijal", "Repromaterijal"},
                                 {"KomisionaRoba", "Komisija"},
                                 {"OsnovnaRoba", "Osnovna roba"},
                                 {"IzvedenaRoba", "Izvedena roba"},
                                 {"OpasnaKemikalija", "Opasna kemikalija"},
                                 {"TrgovackaRoba", "Trg. roba"}};

// Fills a box from a query whose first column is the ID and second the shown text. The box has no
// parent until the caller adds it to the form, which then owns it.
QComboBox* popis(ado::TADOConnection& conn, const QString& sql) {
    auto* c = new QComboBox;
    // The blank first entry carries no data, so odabrano gives an empty string for it and Izraz
    // adds no term.
    c->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    return c;
}

QString odabrano(const QComboBox* c) {
    return c->currentData().toString();
}

} // namespace

QString KPDOznakaDjelatnosti(const QString& sifraDjelatnosti) {
    // Length is counted after trimming and the characters themselves are not checked: 6201 with
    // spaces around it gives 62.01, while 620 gives an empty string, which btnKPDClick takes as no
    // position to seek.
    const QString s = sifraDjelatnosti.trimmed();
    if (s.size() == 5)
        return s;
    if (s.size() == 4)
        return s.left(2) + '.' + s.mid(2);
    return {};
}

TfrmFakturiranjeRobaUslugeFilter::TfrmFakturiranjeRobaUslugeFilter(QWidget* owner, ado::TADOConnection& conn,
                                                                   ado::TDataSet* artikli, QLabel* lblFilter)
    : TModalDialog(owner), conn_(conn), artikli_(artikli), lblFilter_(lblFilter) {
    setObjectName("frmFakturiranjeRobaUslugeFilter");
    setWindowTitle("Roba / usluge - Filtriranje");
    auto* main = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    main->addLayout(form);
    for (const auto& t : kTekstovi)
        tekstovi.append(DodajTekstPolje(*form, t[0], t[1]));
    for (const auto& o : kOdabiri) {
        odabiri.append({QString::fromLatin1(o[0]), popis(conn, QString::fromUtf8(o[2]))});
        odabiri.last().box->setObjectName(QStringLiteral("cmb") + o[0]);
        form->addRow(QString::fromUtf8(o[1]), odabiri.last().box);
    }
    auto* kpd = new QWidget;
    auto* lkpd = new QHBoxLayout(kpd);
    lkpd->setContentsMargins(0, 0, 0, 0);
    edtKPDOznaka = new QLineEdit;
    edtKPDOznaka->setObjectName("edtKPDOznaka");
    btnKPD = new QPushButton("...");
    btnKPD->setObjectName("btnKPD");
    // Without this a QDialog could take the button as its default, and Enter in a text box would
    // open the code pick.
    btnKPD->setAutoDefault(false);
    lblKPDNaziv = new QLabel;
    lkpd->addWidget(edtKPDOznaka);
    lkpd->addWidget(btnKPD);
    lkpd->addWidget(lblKPDNaziv, 1);
    form->addRow("KPD oznaka:", kpd);
    framework::On(btnKPD, &QPushButton::clicked, this, [this] { btnKPDClick(); });
    for (const auto& o : kOdabiriIza) {
        odabiriIza.append({QString::fromLatin1(o[0]), popis(conn, QString::fromUtf8(o[2]))});
        odabiriIza.last().box->setObjectName(QStringLiteral("cmb") + o[0]);
        form->addRow(QString::fromUtf8(o[1]), odabiriIza.last().box);
    }
    edtCijena = new QLineEdit;
    edtCijena->setObjectName("edtCijena");
    form->addRow("Cijena:", edtCijena);
    auto* podjela = new QWidget;
    auto* p = new QGridLayout(podjela);
    for (const auto& v : kVrste) {
        auto* c = new QCheckBox(QString::fromUtf8(v[1]));
        c->setObjectName(QStringLiteral("chk") + v[0]);
        // The list's size before the append is the box's index, five to a row: index 6 lands in
        // row 1, column 1. The append must therefore stay after addWidget.
        p->addWidget(c, vrste.size() / 5, vrste.size() % 5);
        vrste.append({QString::fromLatin1(v[0]), c});
    }
    form->addRow("Filter podjele robe:", podjela);
    chkBezKPD = new QCheckBox("Prikaži artikle bez KPDa");
    chkPovratnaNaknada = new QCheckBox("Prikaži povartnu naknadu");
    chkSviArtikli = new QCheckBox("Prikaži sve artikle");
    for (QCheckBox* c : {chkBezKPD, chkPovratnaNaknada, chkSviArtikli})
        form->addRow(QString(), c);
    // The filter button gets mrNone because btnFiltrirajClick closes the dialog itself, after the
    // filter is set.
    DodajGumbe(main, btnFiltriraj, btnOdustani, framework::mrNone, framework::mrCancel);
    btnFiltriraj->setText("&Filtriraj");
    btnOdustani->setText("&Odustani");
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    tekstovi.first().edit->setFocus();
}

QString TfrmFakturiranjeRobaUslugeFilter::Izraz() const {
    const QList<TekstKriterij> t = TekstKriteriji(tekstovi);
    // Terms are joined with AND onto the base, so every added term narrows the list. Each term
    // written here ends with a space, which lets the next AND follow directly.
    QString izraz = DodajKriterije(kOsnovaRobe, t, {});
    const auto odaberi = [&izraz](const QList<Odabir>& odabiri) {
        for (const Odabir& o : odabiri)
            if (!odabrano(o.box).isEmpty())
                izraz += "AND " + o.stupac + " = " + ado::QuotedFilterStr(odabrano(o.box)) + " ";
    };
    odaberi(odabiri);
    // The typed code is a prefix: 62 gives KPDOznaka LIKE '62%' and so finds 62.01 as well.
    if (!edtKPDOznaka->text().trimmed().isEmpty())
        izraz += "AND KPDOznaka LIKE " + ado::QuotedFilterStr(edtKPDOznaka->text().trimmed() + "%") + " ";
    odaberi(odabiriIza);
    if (!edtCijena->text().trimmed().isEmpty()) {
        // A typed decimal comma is read as the decimal point; anything else stays text.
        bool broj = false;
        // 12,5 becomes 12.5000 in the expression; 1.234,50 turns into 1.234.50, which is no
        // number, and goes in as quoted text.
        const double cijena = QString(edtCijena->text().trimmed()).replace(',', '.').toDouble(&broj);
        izraz +=
            "AND Cijena = " +
            (broj ? QString::number(cijena, 'f', 4) : ado::QuotedFilterStr(edtCijena->text().trimmed())) +
            " ";
    }
    QStringList zastavice;
    for (const Zastavica& z : vrste)
        if (z.box->isChecked())
            zastavice << z.stupac;
    izraz = DodajKriterije(izraz, {}, zastavice);
    if (chkBezKPD->isChecked())
        izraz += "AND KpdID = NULL ";
    if (chkPovratnaNaknada->isChecked())
        izraz += "AND AmbalazaIznosPovratneNaknadeEUR > 0 ";
    // This term is left out only when all articles are asked for, so an untouched dialog still
    // filters by activity. FiltriranoRoba compares with the bare base, so it is false only if this
    // box is ticked and nothing else is set.
    if (!chkSviArtikli->isChecked())
        izraz += "AND StatusAktivnosti = 0 ";
    return izraz;
}

void TfrmFakturiranjeRobaUslugeFilter::btnFiltrirajClick() {
    const QString izraz = Izraz();
    const bool filtrirano = FiltriranoRoba(izraz);
    // The label follows the expression even when the list refuses it; the dialog closes.
    if (lblFilter_)
        lblFilter_->setText(
            !filtrirano ? QString()
                        : "Filter: " + OpisFiltera(izraz, [this](const QString& stupac, const QString&) {
                              for (const QList<Odabir>* l : {&odabiri, &odabiriIza})
                                  for (const Odabir& o : *l)
                                      if (o.stupac == stupac)
                                          return o.box->currentText();
                              return QString();
                          }));
    framework::HourglassCursor();
    framework::Guard([&] {
        // The list may be null, and then only the label changes. The expression is set before the
        // switch, so turning the filter on does not first apply an earlier expression.
        if (artikli_) {
            artikli_->SetFilter(izraz);
            artikli_->SetFiltered(filtrirano);
        }
    });
    framework::NormalCursor();
    done(framework::mrOk);
}

void TfrmFakturiranjeRobaUslugeFilter::btnKPDClick() {
    // The codes of the sectors in use.
    ado::TADOQuery kpd;
    // The query is declared before the dialog that works on it, so it outlives the dialog and its
    // current row can be read after the pick.
    kpd.SetConnection(&conn_);
    kpd.SQL.SetText(
        "SELECT k.ID, k.Sektor, k.Oznaka, k.Naziv, k.NeKoristiSe FROM KPD k WHERE EXISTS (SELECT 1 "
        "FROM KPDSektori s WHERE s.Oznaka = k.Sektor AND isnull(s.KoristiSe, 0) = 1) ORDER BY "
        "k.Sektor, k.Oznaka");
    kpd.Open();
    if (!RadnaOrganizacijaID.isEmpty()) {
        const QString oznaka = KPDOznakaDjelatnosti(
            conn_
                .ExecuteScalar("SELECT SifraDjelatnosti FROM RadneOrganizacije WHERE ID = " +
                               funkcije::GuidLiteral(RadnaOrganizacijaID))
                .toString());
        if (!oznaka.isEmpty())
            kpd.Locate("Oznaka", oznaka, {});
    }
    framework::LookupModul = "KPD2025";
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle("KPD 2025");
    dlg.SetLookupDataSet(&kpd);
    // A cancelled pick leaves the code and name as they were; with an empty list there would be no
    // row to read.
    if (framework::ShowModal(dlg) != QDialog::Accepted || kpd.IsEmpty())
        return;
    edtKPDOznaka->setText(kpd.FieldByName("Oznaka").AsString());
    lblKPDNaziv->setText(kpd.FieldByName("Naziv").AsString());
    focusNextChild();
}

} // namespace masterdata
