/*
 * Collects the choices for the ID return, has obrazac_ calculate it, and shows the print and, when
 * asked, writes the XML file. Mjeseci reads the runs twice, grouped by payout month and by
 * calculation month; FormShow puts the results in isplate_ and obracuni_ and in the two tables,
 * row for element. btnPrikaziClick combines the current rows of both tables with the options into
 * IzborID and OpcijeIspisaID, and picks the layout by the payout year. The folder in mapa_ is set
 * in FormShow, while naziv_ is renewed at each print, and the copy button uses the two together.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacID.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/KopiranjeXmlDatoteke.h"
#include "tax/MaticniPodaciPDV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

namespace {

QCheckBox* OpcijaID(const char* ime, const char* natpis, bool oznaceno) {
    auto* c = new QCheckBox(QString::fromUtf8(natpis));
    c->setObjectName(QString::fromLatin1(ime));
    c->setChecked(oznaceno);
    return c;
}

} // namespace

TfrmPlaceIspisObrazacID::TfrmPlaceIspisObrazacID(QWidget* owner, const QString& modul,
                                                 const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(std::make_unique<ObrazacID>(VezaObrasca(), radnaOrganizacijaID, modul)) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacID"));
    SetCaption(FModul + QStringLiteral(" - Obrazac ID"));
    auto* v = new QVBoxLayout(this);
    auto* pcMain = new QTabWidget;
    v->addWidget(pcMain);
    auto* tsOsnovno = new QWidget;
    auto* o = new QVBoxLayout(tsOsnovno);
    // Both tables share these headings. The last column gets a check mark instead of text, set in
    // FormShow by its index 4, so a change in the order here must be followed there.
    const QStringList stupci{"Godina", "Mjesec", "Ukupno", "Identifikator", "Poduzet. pl."};
    auto* liste = new QHBoxLayout;
    auto* l1 = new QVBoxLayout;
    l1->addWidget(new QLabel(QStringLiteral("ISPLATE (za točke II. i IV. obrasca):")));
    dbgIsplate = TablicaObrasca(QStringLiteral("dbgIsplate"), stupci);
    l1->addWidget(dbgIsplate);
    auto* l2 = new QVBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("OBRAČUNI (za točku III. obrasca):")));
    dbgObracuni = TablicaObrasca(QStringLiteral("dbgObracuni"), stupci);
    l2->addWidget(dbgObracuni);
    liste->addLayout(l1);
    liste->addLayout(l2);
    o->addLayout(liste);
    auto* oj = new QGroupBox(QStringLiteral("Organizacijska jedinica:"));
    auto* ojl = new QHBoxLayout(oj);
    // The unit buttons and the sort buttons sit in separate group boxes. Radio buttons exclude
    // each other only under the same parent, so the two choices stay independent.
    rbOrganizacijskeJediniceSve = new QRadioButton(QStringLiteral("Sve"));
    rbOrganizacijskeJediniceSve->setChecked(true);
    rbOrganizacijskeJediniceJedna = new QRadioButton;
    leOrganizacijskaJedinica = new QComboBox;
    leOrganizacijskaJedinica->setObjectName(QStringLiteral("leOrganizacijskaJedinica"));
    ojl->addWidget(rbOrganizacijskeJediniceSve);
    ojl->addWidget(rbOrganizacijskeJediniceJedna);
    ojl->addWidget(leOrganizacijskaJedinica, 1);
    o->addWidget(oj);
    auto* sort = new QGroupBox(QStringLiteral("Poredak općina:"));
    auto* sl = new QHBoxLayout(sort);
    rbSortOpcinaNaziv = new QRadioButton(QStringLiteral("Naziv grada / općine"));
    rbSortOpcinaNaziv->setChecked(true);
    rbSortOpcinaSifra = new QRadioButton(QStringLiteral("Šifra grada / općine"));
    sl->addWidget(rbSortOpcinaNaziv);
    sl->addWidget(rbSortOpcinaSifra);
    o->addWidget(sort);
    cbNePrikazujIsplate = OpcijaID("cbNePrikazujIsplate", "Ne prikazuj ISPLATE", false);
    cbNeprikazujObracune = OpcijaID("cbNeprikazujObracune", "Ne prikazuj OBRAČUNE", false);
    cbIspisDatum = OpcijaID("cbIspisDatum", "Ispis datuma sastavljanja izvješća:", true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    auto* dat = new QHBoxLayout;
    dat->addWidget(cbIspisDatum);
    dat->addWidget(dtpDatumIspisa);
    cbIspisOpcine =
        OpcijaID("cbIspisOpcine", "Ispiši pregled poreza i prireza po općinama / gradovima", true);
    cbIspisIdentifikatora = OpcijaID("cbIspisIdentifikatora", "Ispiši pregled identifikatora", true);
    cbIspisPuniNazivRO = OpcijaID("cbIspisPuniNazivRO", "Ispiši puni naziv radne organizacije", false);
    for (QCheckBox* c : {cbNePrikazujIsplate, cbNeprikazujObracune})
        o->addWidget(c);
    o->addLayout(dat);
    for (QCheckBox* c : {cbIspisOpcine, cbIspisIdentifikatora, cbIspisPuniNazivRO})
        o->addWidget(c);
    pcMain->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
    // The call fills the six pointers handed to it, so it has to come before the connections below
    // and before FormShow, which both use those widgets.
    auto* tsEPorezna = StranicaEPorezne(QStringLiteral("ObrazacID"), &cbFormirajXmlDatoteku, &pnlDatoteka,
                                        &edtDatotekaNaziv, &edtDatotekaEXT, &btnKopirajDatoteku);
    pcMain->addTab(tsEPorezna, QStringLiteral("E-porezna"));
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));

    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajDatotekuClick(); }); });
    // The checked state goes straight into setDisabled: ticking "do not show" greys out the table.
    // The table keeps its current row, so btnPrikaziClick has to look at the check box itself when
    // it picks the payout date.
    connect(cbNePrikazujIsplate, &QCheckBox::toggled, dbgIsplate, &QWidget::setDisabled);
    connect(cbNeprikazujObracune, &QCheckBox::toggled, dbgObracuni, &QWidget::setDisabled);
    // Picking a unit turns on the single-unit button. Going back to all units leaves the name in
    // the combo box, but it is not used, since btnPrikaziClick reads the combo box only while the
    // single-unit button is on.
    connect(leOrganizacijskaJedinica, &QComboBox::activated, rbOrganizacijskeJediniceJedna,
            [this] { rbOrganizacijskeJediniceJedna->setChecked(true); });
}

TfrmPlaceIspisObrazacID::~TfrmPlaceIspisObrazacID() = default;

// Gives one element for each year, month, identifier and Poduzetnicka flag, newest month first.
// The same query serves both lists: the year and month come from the payout date or from the
// calculation period. Only the payout list drops runs without a payout date, as they have no
// payout month to be listed under.
std::vector<MjesecID> TfrmPlaceIspisObrazacID::Mjeseci(bool isplate) const {
    const QString godina = isplate ? QStringLiteral("EXTRACT(YEAR FROM O.DatumIsplate)::int")
                                   : QStringLiteral("O.GodinaObracuna");
    const QString mjesec = isplate ? QStringLiteral("EXTRACT(MONTH FROM O.DatumIsplate)::int")
                                   : QStringLiteral("O.MjesecObracuna");
    ado::TADOQuery q(nullptr, isplate ? QStringLiteral("qIsplate") : QStringLiteral("qObracuni"));
    q.SetConnection(&VezaObrasca());
    // The numbers in GROUP BY are positions in the select list: 1 year, 2 month, 5 identifier, 6
    // flag, so a column added in between would shift them. Two runs of March with identifiers 1
    // and 2 therefore make two rows. count skips null dates: three runs of a month with two paid
    // out give Ukupno 2, and max gives the later of the two dates. A run without an identifier
    // gets '0' through the left join and coalesce.
    q.SQL.SetText("SELECT " + godina + " AS Godina, " + mjesec +
                  " AS Mjesec, count(O.DatumIsplate) AS Ukupno, "
                  "max(O.DatumIsplate) AS DatumIsplate, coalesce(I.Identifikator, '0') AS Identifikator, "
                  "coalesce(O.Poduzetnicka, 0) AS Poduzetnicka FROM PlacaObracunParametri O LEFT JOIN "
                  "PlacaIdentifikatoriObrazacId I ON I.ID = O.PlacaIdentifikatorObrazacIdID WHERE "
                  "O.RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(ro_) +
                  " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(obrazac_->VrstaDohotkaID()) +
                  (isplate ? " AND O.DatumIsplate IS NOT NULL" : "") +
                  " GROUP BY 1, 2, 5, 6 ORDER BY 1 DESC, 2 DESC");
    q.Open();
    std::vector<MjesecID> r;
    for (q.First(); !q.Eof(); q.Next()) {
        MjesecID m;
        m.Godina = q.FieldByName("Godina").AsInteger();
        m.Mjesec = q.FieldByName("Mjesec").AsInteger();
        m.Ukupno = q.FieldByName("Ukupno").AsInteger();
        // In the calculation list a month with no payout yet has a null maximum; DatumIsplate then
        // stays an invalid QDate.
        if (!q.FieldByName("DatumIsplate").IsNull())
            m.DatumIsplate = q.FieldByName("DatumIsplate").AsDate();
        m.Identifikator = q.FieldByName("Identifikator").AsString();
        m.Poduzetnicka = q.FieldByName("Poduzetnicka").AsInteger() == 1;
        r.push_back(m);
    }
    return r;
}

void TfrmPlaceIspisObrazacID::FormShow() {
    TfrmInheritForm::FormShow();
    // The file panel stays closed until a print is made with the XML option on.
    pnlDatoteka->setEnabled(false);
    const tax::MaticniPodaciPDV p = tax::DohvatiMaticnePodatkePDV(VezaObrasca(), ro_);
    edtDatotekaNaziv->setText(QStringLiteral("ObrazacID") + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    mapa_ = tax::MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    // Set already here so that the copy button has a file name to work with before the first
    // print.
    naziv_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    isplate_ = Mjeseci(true);
    obracuni_ = Mjeseci(false);
    // The pairs hold pointers to the member vectors, so nothing is copied, and row r of a table
    // shows element r of its vector. btnPrikaziClick relies on this when it turns current rows
    // into elements.
    for (auto [t, l] : {std::pair{dbgIsplate, &isplate_}, std::pair{dbgObracuni, &obracuni_}}) {
        t->setRowCount(static_cast<int>(l->size()));
        for (int r = 0; r < t->rowCount(); ++r) {
            const MjesecID& m = (*l)[static_cast<size_t>(r)];
            RedakTablice(t, r,
                         {QString::number(m.Godina), QString::number(m.Mjesec), QString::number(m.Ukupno),
                          m.Identifikator, QString()});
            // This item replaces the empty text that RedakTablice was given for column 4. Without
            // the ItemIsUserCheckable flag the mark can be seen but not changed by the user.
            auto* c = new QTableWidgetItem;
            c->setCheckState(m.Poduzetnicka ? Qt::Checked : Qt::Unchecked);
            c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            t->setItem(r, 4, c);
        }
        // Selecting the first row also makes it current, and currentRow is what btnPrikaziClick
        // reads.
        if (t->rowCount() > 0)
            t->selectRow(0);
    }
    jedinice_ = PopuniJedinice(leOrganizacijskaJedinica, ro_);
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani obračuni [") + FModul +
                               QStringLiteral("] za izvješće."));
    dbgObracuni->setFocus();
}

void TfrmPlaceIspisObrazacID::btnPrikaziClick() {
    const int ro = dbgObracuni->currentRow(), ri = dbgIsplate->currentRow();
    // A calculation month is required, a payout month is not: with no payout row, isp stays null
    // and the calculation month supplies the date.
    if (obracuni_.empty() || ro < 0 ||
        (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0))
        return;
    const MjesecID& obr = obracuni_[static_cast<size_t>(ro)];
    const MjesecID* isp =
        ri >= 0 && ri < static_cast<int>(isplate_.size()) ? &isplate_[static_cast<size_t>(ri)] : nullptr;
    // The payout year decides both the question below and the layout of the form. It comes from
    // the payout row, or without one from the latest payout date of the calculation month.
    const int godinaIsplate = isp ? isp->Godina : obr.DatumIsplate.year();
    // For years where ZamijenjenJOPPD holds, the user must confirm; an answer other than Yes,
    // closing the box included, stops the print.
    if (ZamijenjenJOPPD(godinaIsplate) &&
        framework::AskYesNo(PitanjeZamijenjenJOPPD(), framework::MessageKind::Information) !=
            QMessageBox::Yes)
        return;
    IzborID izbor;
    if (rbOrganizacijskeJediniceJedna->isChecked())
        izbor.jedinicaID = jedinice_[static_cast<size_t>(leOrganizacijskaJedinica->currentIndex())];
    izbor.identifikator = obr.Identifikator;
    // The calculation month is passed as its first day: year 2012 and month 3 become 1 March 2012.
    izbor.obracun = QDate(obr.Godina, obr.Mjesec, 1);
    // The condition is read as (payouts hidden or no payout row): then the date comes from the
    // calculation month, otherwise from the chosen payout row.
    izbor.isplata = cbNePrikazujIsplate->isChecked() || !isp ? obr.DatumIsplate : isp->DatumIsplate;
    izbor.sortSifra = rbSortOpcinaSifra->isChecked();
    OpcijeIspisaID o;
    o.modul = FModul;
    o.datum = cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString();
    o.opcine = cbIspisOpcine->isChecked();
    o.legenda = cbIspisIdentifikatora->isChecked();
    o.puniNaziv = cbIspisPuniNazivRO->isChecked();
    o.skrijIsplate = cbNePrikazujIsplate->isChecked();
    o.skrijObracune = cbNeprikazujObracune->isChecked();
    pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked());
    btnKopirajDatoteku->setEnabled(cbFormirajXmlDatoteku->isChecked());
    const QString putanja =
        mapa_ + QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    naziv_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    // Payouts up to 2010 take the older layouts, printed only.
    izbor.verzija = VerzijaObrascaID(godinaIsplate);
    // Izracunaj comes after the last field of izbor, the version, has been set. The file and the
    // print both take this one result, so they show the same figures.
    const PodaciID p = obrazac_->Izracunaj(izbor);
    const PodnositeljID s = obrazac_->Podnositelj();
    // The file is written only for the v201101 layout, whatever the check box says for older ones.
    // ZapisiXml returns the text to show to the user, which appears before the print opens.
    if (izbor.verzija == VerzijaID::v201101 && cbFormirajXmlDatoteku->isChecked())
        framework::ShowMessage(obrazac_->ZapisiXml(p, s, izbor, o.skrijIsplate, putanja));
    PrikaziObrazac(this, obrazac_->Html(p, s, izbor, o));
}

// The name is the one stored in FormShow or at the last print; a name typed since then counts only
// after the next print.
void TfrmPlaceIspisObrazacID::btnKopirajDatotekuClick() {
    tax::KopirajXmlDatoteku(this, mapa_, mapa_ + naziv_);
}

} // namespace payroll::obrasci
