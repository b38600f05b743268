/*
 * Lets the user pick a payroll run, one cost centre or all, one employee or all and an order, then
 * shows the resulting list for printing. FormShow loads the runs and the cost centres; a run
 * becoming current calls qObracuniAfterScroll, which loads the employees of that run. The ids are
 * kept in obracuni_, mjesta_ and djelatnici_, whose indexes match the table rows and the combo box
 * items, so a list and its widget must be filled together and in the same order. btnPrikaziClick
 * turns the state of the widgets into an IzborKL, gets the rows from lista_ and hands their HTML
 * to PrikaziObrazac.
 */
#include "payroll/obrasci/TfrmPlaceIspisKontrolnaListaPoMjestuTroska.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

namespace {

// The button is made without a parent and gets one from the layout of its group box; that shared
// parent is what makes the buttons of one group exclude each other. An empty caption serves a
// button that stands beside its combo box.
QRadioButton* IzborKLRadio(const char* ime, const char* natpis, bool oznaceno = false) {
    auto* r = new QRadioButton(QString::fromUtf8(natpis));
    r->setObjectName(QString::fromLatin1(ime));
    r->setChecked(oznaceno);
    return r;
}

} // namespace

TfrmPlaceIspisKontrolnaListaPoMjestuTroska::TfrmPlaceIspisKontrolnaListaPoMjestuTroska(
    QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      vrstaDohotkaID_(VrstaDohotkaModula(VezaObrasca(), modul)),
      lista_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisKontrolnaListaPoMjestuTroska"));
    SetCaption(FModul + QStringLiteral(" - Kontrolna lista po mjestu troška"));
    auto* v = new QVBoxLayout(this);
    auto* go = new QGroupBox(QStringLiteral("Obračun:"));
    auto* gol = new QVBoxLayout(go);
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Datum", "Godina", "Mjesec", "Broj", "Isplata"});
    gol->addWidget(grdObracun);
    v->addWidget(go);
    auto* gm = new QGroupBox(QStringLiteral("Mjesto troška:"));
    auto* gml = new QHBoxLayout(gm);
    rbMjestaTroskaSva = IzborKLRadio("rbMjestaTroskaSva", "Sva", true);
    rbMjestaTroskaJedno = IzborKLRadio("rbMjestaTroskaJedno", "");
    leMjestoTroska = new QComboBox;
    leMjestoTroska->setObjectName(QStringLiteral("leMjestoTroska"));
    gml->addWidget(rbMjestaTroskaSva);
    gml->addWidget(rbMjestaTroskaJedno);
    gml->addWidget(leMjestoTroska, 1);
    v->addWidget(gm);
    auto* gd = new QGroupBox(QStringLiteral("Djelatnik:"));
    auto* gdl = new QHBoxLayout(gd);
    rbDjelatniciSvi = IzborKLRadio("rbDjelatniciSvi", "Svi", true);
    rbDjelatniciJedan = IzborKLRadio("rbDjelatniciJedan", "");
    lePrezime = new QComboBox;
    lePrezime->setObjectName(QStringLiteral("lePrezime"));
    gdl->addWidget(rbDjelatniciSvi);
    gdl->addWidget(rbDjelatniciJedan);
    gdl->addWidget(lePrezime, 1);
    v->addWidget(gd);
    auto* gp = new QGroupBox(QStringLiteral("Poredak:"));
    auto* gpl = new QHBoxLayout(gp);
    rbSortPrezime = IzborKLRadio("rbSortPrezime", "Prezime, ime", true);
    rbSortIme = IzborKLRadio("rbSortIme", "Ime, prezime");
    rbSortOznaka = IzborKLRadio("rbSortOznaka", "Oznaka");
    for (QRadioButton* r : {rbSortPrezime, rbSortIme, rbSortOznaka})
        gpl->addWidget(r);
    v->addWidget(gp);
    cbIspisOznake = new QCheckBox(QStringLiteral("Ispis oznake djelatnika"));
    cbIspisOznake->setObjectName(QStringLiteral("cbIspisOznake"));
    v->addWidget(cbIspisOznake);
    auto* dl = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setObjectName(QStringLiteral("cbIspisDatum"));
    dtpDatumIspisa = new framework::TKWDateEdit;
    dl->addWidget(cbIspisDatum);
    dl->addWidget(dtpDatumIspisa);
    v->addLayout(dl);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    // The handlers that query the database run inside Guard; the ones further down only set
    // widgets and are connected directly.
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    // This fires for changes made in code too, so setCurrentCell in FormShow is enough to load the
    // employees of the first run.
    connect(grdObracun, &QTableWidget::currentCellChanged, this,
            [this] { framework::Guard([this] { qObracuniAfterScroll(); }); });
    connect(leMjestoTroska, &QComboBox::activated, this, [this] { qMjestaTroskaAfterScroll(); });
    connect(lePrezime, &QComboBox::activated, this, [this] { rbDjelatniciJedan->setChecked(true); });
    // clicked and activated come from the user only, not from setChecked or setCurrentIndex, so
    // these handlers do not set each other off.
    connect(rbDjelatniciSvi, &QRadioButton::clicked, this, [this] { lePrezime->setCurrentIndex(-1); });
    connect(rbMjestaTroskaSva, &QRadioButton::clicked, this, [this] { leMjestoTroska->setCurrentIndex(-1); });
}

void TfrmPlaceIspisKontrolnaListaPoMjestuTroska::FormShow() {
    TfrmInheritForm::FormShow();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&VezaObrasca());
    // PostgreSQL puts nulls first in a descending order, so NULLS LAST is needed to keep runs
    // without a payout date at the bottom and the latest payout in row 0, which is selected at the
    // start.
    q.SQL.SetText(
        "SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, DatumObracuna, "
        "DatumIsplate FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
        " ORDER BY DatumIsplate DESC NULLS LAST, BrojObracunaUMjesecu DESC");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // The count before the insertion is the index of the new row. One id is pushed for each
        // row, so obracuni_[r] is the run shown in row r; sorting the table alone would break that
        // link.
        const int r = grdObracun->rowCount();
        grdObracun->insertRow(r);
        obracuni_.push_back(q.FieldByName("ID").AsString());
        RedakTablice(grdObracun, r,
                     {q.FieldByName("DatumObracuna").AsDate().toString(QStringLiteral("dd.MM.yyyy")),
                      q.FieldByName("GodinaObracuna").AsString(), q.FieldByName("MjesecObracuna").AsString(),
                      q.FieldByName("BrojObracunaUMjesecu").AsString(),
                      q.FieldByName("DatumIsplate").IsNull()
                          ? QString()
                          : q.FieldByName("DatumIsplate").AsDate().toString(QStringLiteral("dd.MM.yyyy"))});
    }
    q.Close();
    q.SQL.SetText(
        "SELECT ID::text AS ID, coalesce(Naziv, '') AS Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " ORDER BY Naziv");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        mjesta_.push_back(q.FieldByName("ID").AsString());
        leMjestoTroska->addItem(q.FieldByName("Naziv").AsString());
    }
    // A combo box selects its first item as soon as one is added to it while empty. Setting -1
    // leaves no centre chosen, in keeping with the "Sva" button that is on at the start.
    leMjestoTroska->setCurrentIndex(-1);
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    grdObracun->setFocus();
}

// Both employee lists are emptied before the row is checked, so with no valid run they stay empty
// and never hold the people of the previous run. The chosen name is lost as well: if the
// single-employee button is still on, btnPrikaziClick does nothing until a name is picked again.
void TfrmPlaceIspisKontrolnaListaPoMjestuTroska::qObracuniAfterScroll() {
    djelatnici_.clear();
    lePrezime->clear();
    const int r = grdObracun->currentRow();
    if (r < 0 || r >= static_cast<int>(obracuni_.size()))
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qDjelatnici"));
    q.SetConnection(&VezaObrasca());
    // DISTINCT lists an employee once even if he has several headers in the run. With DISTINCT the
    // sort may use only selected columns, hence the positions: 2 is the surname, 3 the first name.
    q.SQL.SetText(
        "SELECT DISTINCT D.ID::text AS ID, coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime "
        "FROM KadrovskaDjelatnici D JOIN PlacaZaglavlja Z ON Z.DjelatnikID = D.ID WHERE Z.ObracunID = " +
        funkcije::GuidLiteral(obracuni_[static_cast<size_t>(r)]) + " ORDER BY 2, 3");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        djelatnici_.push_back(q.FieldByName("ID").AsString());
        lePrezime->addItem(q.FieldByName("Prezime").AsString() + " " + q.FieldByName("Ime").AsString());
    }
    lePrezime->setCurrentIndex(-1);
}

void TfrmPlaceIspisKontrolnaListaPoMjestuTroska::qMjestaTroskaAfterScroll() {
    rbMjestaTroskaJedno->setChecked(true);
    // The name must be cleared here by hand, because setChecked on the next line does not emit the
    // clicked signal that would clear it.
    lePrezime->setCurrentIndex(-1);
    rbDjelatniciSvi->setChecked(true);
}

void TfrmPlaceIspisKontrolnaListaPoMjestuTroska::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    // A single centre or employee asked for but not picked, or no current run, ends the call
    // without a message. These checks also keep the indexes used below from being negative.
    if ((rbMjestaTroskaJedno->isChecked() && leMjestoTroska->currentIndex() < 0) ||
        (rbDjelatniciJedan->isChecked() && lePrezime->currentIndex() < 0) || r < 0 ||
        r >= static_cast<int>(obracuni_.size()))
        return;
    IzborKL izbor;
    izbor.obracunID = obracuni_[static_cast<size_t>(r)];
    // The centre and the employee are set only when their single buttons are on; otherwise the
    // fields keep their default, which stands for all.
    if (rbMjestaTroskaJedno->isChecked())
        izbor.mjestoTroskaID = mjesta_[static_cast<size_t>(leMjestoTroska->currentIndex())];
    if (rbDjelatniciJedan->isChecked())
        izbor.djelatnikID = djelatnici_[static_cast<size_t>(lePrezime->currentIndex())];
    // Surname first is the fallback: it is taken when neither of the other two buttons is on.
    izbor.poredak = rbSortIme->isChecked()      ? PoredakKL::ImePrezime
                    : rbSortOznaka->isChecked() ? PoredakKL::Oznaka
                                                : PoredakKL::PrezimeIme;
    izbor.ispisOznake = cbIspisOznake->isChecked();
    if (cbIspisDatum->isChecked())
        izbor.datumIspisa = dtpDatumIspisa->text();
    std::vector<RedKL> redovi;
    // A failed fetch is reported here with its own heading and ends the call, so a standard
    // exception from Redovi does not reach the Guard around the click.
    try {
        redovi = lista_.Redovi(izbor);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije uspio dohvat podataka.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // No rows is not an error: the user is told that nothing matches, and no blank list is opened.
    if (redovi.empty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje isplate za tražene uvjete."));
        return;
    }
    PrikaziObrazac(this, lista_.Html(izbor, redovi));
}

} // namespace payroll::obrasci
