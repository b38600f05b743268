/*
 * Prints the yearly report for the selected employees and payouts, with optional cover sheets and
 * an XML file for delivery on a medium. FormShow loads the payouts and units and calls
 * UcitajDjelatnike, which reloads the employees whenever the unit choice changes. Grid rows carry
 * no IDs: obracuni_, godineIsplate_ and djelatnici_ run parallel to the rows, so rows and vectors
 * must change together and the grids must not be reordered on their own. btnPrikaziClick
 * translates selected rows through these vectors and stores naziv_, which btnKopirajClick later
 * uses to find the file.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacIP.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciForme.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QItemSelectionModel>

#include <algorithm>
#include <set>

namespace payroll::obrasci {

// The search starts afresh for every window of the program run once a new text is typed.
bool TfrmPlaceIspisObrazacIP::prvaPretraga = true;

// Builds the window and its connections; the lists are filled in FormShow. The income type is
// looked up from the module name here because the payout query in FormShow filters by it.
TfrmPlaceIspisObrazacIP::TfrmPlaceIspisObrazacIP(QWidget* owner, const QString& modul,
                                                 const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), obrazac_(VezaObrasca(), radnaOrganizacijaID, modul),
      ro_(radnaOrganizacijaID), vrstaDohotkaID_(VrstaDohotkaModula(VezaObrasca(), modul)) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacIP"));
    SetCaption(FModul + QStringLiteral(" - Obrazac IP"));
    auto* v = new QVBoxLayout(this);
    auto* liste = new QHBoxLayout;
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Datum", "Godina", "Mjesec", "Broj", "Isplata"}, true);
    grdDjelatnici = TablicaObrasca(QStringLiteral("grdDjelatnici"), {"Prezime i ime", "Oznaka"}, true);
    liste->addWidget(grdObracun);
    liste->addWidget(grdDjelatnici);
    v->addLayout(liste, 1);
    auto* oznaci = new QHBoxLayout;
    btnOznaciSveIsplate =
        GumbObrasca(QStringLiteral("btnOznaciSveIsplate"), QStringLiteral("Označi sve isplate u godini:"));
    btnOznaciSveIsplate->setCheckable(true);
    btnOznaciSveDjelatnike =
        GumbObrasca(QStringLiteral("btnOznaciSveDjelatnike"), QStringLiteral("Označi sve djelatnike"));
    btnOznaciSveDjelatnike->setCheckable(true);
    oznaci->addWidget(btnOznaciSveIsplate);
    auto* g = new QHBoxLayout;
    cbGodina = new QComboBox;
    cbGodina->setObjectName(QStringLiteral("cbGodina"));
    cbGodina->setEditable(true);
    oznaci->addWidget(cbGodina);
    oznaci->addStretch();
    edtTrazi = UnosObrasca(QStringLiteral("edtTrazi"));
    btnTrazi = GumbObrasca(QStringLiteral("btnTrazi"), QStringLiteral("Traži"));
    oznaci->addWidget(edtTrazi);
    oznaci->addWidget(btnTrazi);
    oznaci->addWidget(btnOznaciSveDjelatnike);
    v->addLayout(oznaci);
    v->addWidget(IzborJedinice(&rbOrganizacijskeJediniceSve, &rbOrganizacijskeJediniceJedna,
                               &leOrganizacijskaJedinica));
    rbIdentifikatorIzBaze = new QRadioButton(QStringLiteral("iz parametara obračuna"));
    rbIdentifikatorIzBaze->setChecked(true);
    rbIdentifikatorIzListe = new QRadioButton(QStringLiteral("iz donje liste:"));
    cbIdentifikator = new QComboBox;
    cbIdentifikator->addItems({QStringLiteral("1 - za poslodavce kod kojih je obrazac PK"),
                               QStringLiteral("2 - za druge poslodavce (ne popunjavaju stupce 5 i 7)"),
                               QStringLiteral("3 - za isplatu plaća i mirovina iz prethodnih razdoblja")});
    // Starts disabled to match the radio button checked above; the toggled connection below keeps
    // the two in step.
    cbIdentifikator->setEnabled(false);
    g->addWidget(rbIdentifikatorIzBaze);
    g->addWidget(rbIdentifikatorIzListe);
    g->addWidget(cbIdentifikator);
    v->addLayout(g);
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    v->addLayout(d);
    // PanelMedija builds the whole group and returns its controls in one struct. They are copied
    // to the members because the other methods reach them only there.
    const MedijObrasca medij =
        PanelMedija(QStringLiteral("Ispiši popratni list za magnetni medij u"),
                    QStringLiteral("edtIspisPopratniMedijPrimjeraka"), QStringLiteral("cbDostavaNaMediju"));
    cbDostavaNaMediju = medij.dostava;
    pnlMedij = medij.panel;
    edtNazivDatotekeIME = medij.ime;
    edtNazivDatotekeEXT = medij.nastavak;
    cbStorno = medij.storno;
    btnKopiraj = medij.kopiraj;
    cbIspisPopratniList = medij.popratniList;
    edtIspisPopratniMedijPrimjeraka = medij.primjeraka;
    v->addWidget(medij.okvir);
    auto* popratni = new QHBoxLayout;
    // This sheet for paper forms has its own box and copy count and does not depend on delivery on
    // a medium.
    cbIspisPopratniListPapirni = new QCheckBox(QStringLiteral("Ispiši popratni list za papirnate obrasce u"));
    edtIspisPopratniPapirPrimjeraka =
        UnosObrasca(QStringLiteral("edtIspisPopratniPapirPrimjeraka"), QStringLiteral("2"));
    edtIspisPopratniPapirPrimjeraka->setMaximumWidth(60);
    popratni->addWidget(cbIspisPopratniListPapirni);
    popratni->addWidget(edtIspisPopratniPapirPrimjeraka);
    popratni->addWidget(new QLabel(QStringLiteral("primjerka")));
    popratni->addStretch();
    v->addLayout(popratni);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnKopiraj, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnKopirajClick(); }); });
    connect(rbIdentifikatorIzListe, &QRadioButton::toggled, cbIdentifikator, &QWidget::setEnabled);
    connect(btnTrazi, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnTraziClick(); }); });
    // A new search text must start from the top row again; without this the next click would carry
    // on below the last hit of the old text.
    connect(edtTrazi, &QLineEdit::textChanged, this, [this] { Reset(); });
    connect(leOrganizacijskaJedinica, &QComboBox::activated, this,
            [this] { framework::Guard([this] { UcitajDjelatnike(); }); });
    // The chosen unit is cleared first. Setting the index from code does not emit activated, so
    // the employees are loaded once, by the call below.
    connect(rbOrganizacijskeJediniceSve, &QRadioButton::clicked, this, [this] {
        leOrganizacijskaJedinica->setCurrentIndex(-1);
        framework::Guard([this] { UcitajDjelatnike(); });
    });
    connect(btnOznaciSveIsplate, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnOznaciSveIsplateClick(); }); });
    connect(btnOznaciSveDjelatnike, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnOznaciSveDjelatnikeClick(); }); });
    // The button's caption and pressed state refer to the year in the box, so a new year puts them
    // back to "select". Rows already selected stay selected, as setChecked does not emit clicked.
    connect(cbGodina, &QComboBox::currentTextChanged, this, [this] {
        btnOznaciSveIsplate->setChecked(false);
        btnOznaciSveIsplate->setText(QStringLiteral("Označi sve isplate u godini:"));
    });
}

// Fills the year list, the payout grid, the units and the employees, in that order. PopuniJedinice
// must come before UcitajDjelatnike, which looks units up in jedinice_.
void TfrmPlaceIspisObrazacIP::FormShow() {
    TfrmInheritForm::FormShow();
    const int danas = QDate::currentDate().year();
    // Gives the current year and the ten before it, newest first: in 2015 the list runs from 2015
    // to 2005. Item 0 being the current year is what btnOznaciSveIsplateClick falls back on.
    for (int g = danas; g >= danas - 10; --g)
        cbGodina->addItem(QString::number(g));
    dtpDatumIspisa->SetDate(QDate::currentDate());
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&VezaObrasca());
    // Newest payouts come first and those without a payout date last, with 0 as their year.
    // btnPrikaziClick relies on this order both for the year of the report and for listing payouts
    // from the oldest on.
    q.SQL.SetText(
        "SELECT ID::text AS ID, DatumObracuna, GodinaObracuna, MjesecObracuna, BrojObracunaUGodini, "
        "DatumIsplate, coalesce(EXTRACT(YEAR FROM DatumIsplate)::int, 0) AS GodinaIsplate FROM "
        "PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
        " ORDER BY DatumIsplate DESC NULLS LAST");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grdObracun->rowCount();
        grdObracun->insertRow(r);
        // The ID and the year are added for the same row that was just inserted, which keeps the
        // vectors aligned with the grid.
        obracuni_.push_back(q.FieldByName("ID").AsString());
        godineIsplate_.push_back(q.FieldByName("GodinaIsplate").AsInteger());
        RedakTablice(grdObracun, r,
                     {q.FieldByName("DatumObracuna").AsDate().toString(QStringLiteral("dd.MM.yyyy")),
                      q.FieldByName("GodinaObracuna").AsString(), q.FieldByName("MjesecObracuna").AsString(),
                      q.FieldByName("BrojObracunaUGodini").AsString(),
                      q.FieldByName("DatumIsplate").IsNull()
                          ? QString()
                          : q.FieldByName("DatumIsplate").AsDate().toString(QStringLiteral("dd.MM.yyyy"))});
    }
    q.Close();
    pnlMedij->setEnabled(cbDostavaNaMediju->isChecked());
    jedinice_ = PopuniJedinice(leOrganizacijskaJedinica, ro_);
    UcitajDjelatnike();
    // The flag is static and shared by the windows of this class, so it is set again here; a
    // search left halfway in an earlier window would otherwise continue in this one.
    prvaPretraga = true;
    // The proposed name is built from the employer's tax number: 123 gives IP_123_01. The user can
    // change it before printing.
    edtNazivDatotekeIME->setText(QStringLiteral("IP_") + obrazac_.Poslodavac().PorezniBroj.trimmed() +
                                 QStringLiteral("_01"));
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
}

// Reloads the employee grid for the chosen unit or for the whole organisation, and drops the
// previous selection with it.
void TfrmPlaceIspisObrazacIP::UcitajDjelatnike() {
    const bool jedna = rbOrganizacijskeJediniceJedna->isChecked();
    const int j = leOrganizacijskaJedinica->currentIndex();
    // With "one unit" checked but none chosen, the old list stays as it is; jedinice_ cannot be
    // indexed with -1.
    if (jedna && j < 0)
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qDjelatnik"));
    q.SetConnection(&VezaObrasca());
    // An employee can have several workplace rows, and DISTINCT reduces them to one line. The
    // module decides which flag on the workplace is required: "Plaće" takes PrimaPlacu, other
    // modules PrimaDrugiDohodak. Sorting by position means surname, then first name, which also
    // satisfies the rule that DISTINCT queries sort by selected columns.
    q.SQL.SetText(
        "SELECT DISTINCT D.ID::text AS ID, coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') AS Ime, "
        "coalesce(D.OznakaRadnika, '') AS Oznaka FROM KadrovskaDjelatnici D JOIN "
        "KadrovskaDjelatniciRadnaMjesta M ON M.DjelatnikID = D.ID WHERE M.RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) +
        (FModul == QStringLiteral("Plaće") ? QStringLiteral(" AND M.PrimaPlacu = 1")
                                           : QStringLiteral(" AND M.PrimaDrugiDohodak = 1")) +
        (jedna
             ? " AND M.OrganizacijskaJedinicaID = " + funkcije::GuidLiteral(jedinice_[static_cast<size_t>(j)])
             : QString()) +
        " ORDER BY 2, 3");
    q.Open();
    grdDjelatnici->clearSelection();
    grdDjelatnici->setRowCount(0);
    // Emptied together with the grid rows, otherwise row 0 would point to an employee of the
    // previous list.
    djelatnici_.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grdDjelatnici->rowCount();
        grdDjelatnici->insertRow(r);
        djelatnici_.push_back(q.FieldByName("ID").AsString());
        RedakTablice(grdDjelatnici, r,
                     {q.FieldByName("Prezime").AsString() + ", " + q.FieldByName("Ime").AsString(),
                      q.FieldByName("Oznaka").AsString()});
    }
    if (djelatnici_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirani djelatnici."));
    // Nothing is selected in the new list, so the toggle returns to its "select all" state.
    btnOznaciSveDjelatnike->setChecked(false);
    btnOznaciSveDjelatnike->setText(QStringLiteral("Označi sve djelatnike"));
}

// Makes the next click on the search button start at the first row and restores its caption.
void TfrmPlaceIspisObrazacIP::Reset() {
    btnTrazi->setText(QStringLiteral("Traži"));
    prvaPretraga = true;
}

// Finds the next employee whose name contains the text, ignoring case. The first search starts at
// row 0, later ones just below the current row: after a hit in row 4 the next click starts at row
// 5.
void TfrmPlaceIspisObrazacIP::btnTraziClick() {
    const int tekuci = grdDjelatnici->currentRow();
    // Takes the previous hit out of the selection, so that stepping through hits does not collect
    // them all for the report. Other selected rows are left alone.
    if (tekuci >= 0)
        grdDjelatnici->selectionModel()->select(grdDjelatnici->model()->index(tekuci, 0),
                                                QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    const QString trazi = edtTrazi->text().trimmed();
    if (trazi.isEmpty())
        return;
    const int od = prvaPretraga ? 0 : tekuci + 1;
    int nadjen = -1;
    for (int r = std::max(od, 0); r < grdDjelatnici->rowCount() && nadjen < 0; ++r)
        if (grdDjelatnici->item(r, 0)->text().contains(trazi, Qt::CaseInsensitive))
            nadjen = r;
    if (nadjen < 0) {
        // Past the last hit the search is reset and the current row cleared, so the next click
        // begins again from the top. When the very first search finds nothing, there is no state
        // to undo.
        if (!prvaPretraga) {
            Reset();
            grdDjelatnici->setCurrentIndex(QModelIndex());
        }
        return;
    }
    if (prvaPretraga) {
        btnTrazi->setText(QStringLiteral("Traži dalje"));
        prvaPretraga = false;
    }
    // Select without Clear adds the hit to the rows already selected, so the user can gather
    // employees through several searches.
    grdDjelatnici->setCurrentCell(nadjen, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grdDjelatnici->setFocus();
}

// Selects the payouts of the typed year, or clears the selection when the toggle is released.
void TfrmPlaceIspisObrazacIP::btnOznaciSveIsplateClick() {
    bool ok = false;
    const int godina = cbGodina->currentText().trimmed().toInt(&ok);
    // The box is editable and can hold any text. On a bad year the current year is put back and
    // the toggle released, since the click had already pressed it.
    if (!ok) {
        cbGodina->setCurrentIndex(0);
        cbGodina->setFocus();
        btnOznaciSveIsplate->setChecked(false);
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina."));
        return;
    }
    // Qt flips a checkable button before it emits clicked, so this is the new state: true means
    // select.
    const bool dolje = btnOznaciSveIsplate->isChecked();
    grdObracun->clearSelection();
    // In extended mode each selectRow would replace the row selected before it, leaving only the
    // last payout. Multi selection lets the rows add up, and the normal mode returns after the
    // loop.
    grdObracun->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int r = 0; r < grdObracun->rowCount(); ++r)
        if (dolje && godineIsplate_[static_cast<size_t>(r)] == godina)
            grdObracun->selectRow(r);
    grdObracun->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnOznaciSveIsplate->setText(dolje ? QStringLiteral("Odznači sve isplate u godini:")
                                       : QStringLiteral("Označi sve isplate u godini:"));
}

// Works on the employees now in the grid; the state read here is already the one after the click.
void TfrmPlaceIspisObrazacIP::btnOznaciSveDjelatnikeClick() {
    const bool dolje = btnOznaciSveDjelatnike->isChecked();
    if (dolje)
        grdDjelatnici->selectAll();
    else
        grdDjelatnici->clearSelection();
    btnOznaciSveDjelatnike->setText(dolje ? QStringLiteral("Odznači sve djelatnike")
                                          : QStringLiteral("Označi sve djelatnike"));
}

// The two parts are joined without a separator, so the folder text has to end with one. Before a
// successful pass through btnPrikaziClick naziv_ is not yet set.
QString TfrmPlaceIspisObrazacIP::DatotekaXml() const {
    return MapaIzvjestaja() + naziv_;
}

// Collects the selection, checks it, reads the data once, then builds one HTML document from the
// report and the cover sheets. The file is written before the report is shown, from the same
// ispisani_.
void TfrmPlaceIspisObrazacIP::btnPrikaziClick() {
    if (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0)
        return;
    // Sets keep row numbers unique and ascending, whatever order the user clicked them in. The
    // lowest payout row is therefore the one with the latest payout date.
    std::set<int> djelatnici, obracuni;
    for (const QModelIndex& i : grdDjelatnici->selectionModel()->selectedRows())
        djelatnici.insert(i.row());
    for (const QModelIndex& i : grdObracun->selectionModel()->selectedRows())
        obracuni.insert(i.row());
    if (djelatnici.empty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednog djelatnika za izvješće."));
        return;
    }
    if (obracuni.empty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jednu isplatu za izvješće."));
        return;
    }
    // The year of the report is that of the topmost selected payout. With payouts from 2012, 2012
    // and 2011 it is 2012, and the question below is asked once, at the third row. A payout
    // without a date counts as year 0 and so also differs from a dated one.
    const int godina = godineIsplate_[static_cast<size_t>(*obracuni.begin())];
    for (int r : obracuni)
        if (godineIsplate_[static_cast<size_t>(r)] != godina) {
            if (framework::AskYesNo(
                    QStringLiteral("Izabrane godine isplate nisu sve iste!\n\rNije moguće generirati "
                                   "ispravno izvješće.\n\r\n\rŽelite nastaviti generiranje izvješća?"),
                    framework::MessageKind::Information) != QMessageBox::Yes)
                return;
            break;
        }
    bool ok = false;
    // The year box decides only the layout passed to Html: 2010 gives false, 2011 gives true. The
    // figures and the file use godina from the selected payouts.
    const int godinaIzgleda = cbGodina->currentText().trimmed().toInt(&ok);
    if (!ok) {
        framework::ShowMessage(QStringLiteral("Neispravno upisana godina."));
        return;
    }
    QStringList dj, ob;
    for (int r : djelatnici)
        dj << djelatnici_[static_cast<size_t>(r)];
    // The grid lists the newest payout first, so walking the rows backwards hands over the IDs
    // from the oldest payout on.
    for (auto it = obracuni.rbegin(); it != obracuni.rend(); ++it)
        ob << obracuni_[static_cast<size_t>(*it)];
    const PoslodavacIP p = obrazac_.Poslodavac();
    // Findings about the employer are collected here, and the same string goes to Djelatnici
    // below. They are shown only with the message about the file.
    QString provjere = ProvjeriPoslodavcaIP(p, godina);
    ispisani_ = obrazac_.Djelatnici(
        dj, ob, rbIdentifikatorIzListe->isChecked() ? cbIdentifikator->currentText() : QString(), &provjere);
    // Leaving here keeps the previous naziv_, so DatotekaXml still names the earlier file.
    if (ispisani_.empty()) {
        framework::ShowMessage(QStringLiteral("Za izabranog djelatnika nema isplata za izabrani mjesec!"));
        return;
    }
    // Must be stored before DatotekaXml is called below, as that path is built from it.
    naziv_ = edtNazivDatotekeIME->text() + "." + edtNazivDatotekeEXT->text();
    QString upozorenja;
    QString html = obrazac_.Html(FModul, godina, godinaIzgleda > 2010, p, ispisani_,
                                 cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString(), &upozorenja);
    // Text that is not a whole number, including an empty box, counts as one copy; a number is
    // passed on as typed.
    const auto primjeraka = [](const QLineEdit* e) {
        bool broj = false;
        const int n = e->text().trimmed().toInt(&broj);
        return broj ? n : 1;
    };
    // The closing tags are cut off so the cover sheets land inside the same document, then put
    // back once. chop removes a number of characters without comparing them, so the HTML from
    // ObrazacIP must end in exactly this text, line ends included.
    const QString kraj = QStringLiteral("</body>\r\n</html>\r\n");
    html.chop(kraj.size());
    if (cbDostavaNaMediju->isChecked() && cbIspisPopratniList->isChecked())
        html += ObrazacIP::PopratniListMedij(p, godina, static_cast<int>(ispisani_.size()),
                                             cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString(),
                                             primjeraka(edtIspisPopratniMedijPrimjeraka));
    if (cbIspisPopratniListPapirni->isChecked())
        html += ObrazacIP::PopratniListPapir(p, godina, ispisani_,
                                             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                                             primjeraka(edtIspisPopratniPapirPrimjeraka));
    html += kraj;
    if (cbDostavaNaMediju->isChecked()) {
        // The folder may not exist yet; mkpath creates it with its parents and does nothing
        // harmful if it is already there.
        QDir().mkpath(MapaIzvjestaja());
        QString greska;
        // The flag passed to Xml is false when the chosen cbStorno entry starts with 0 and true
        // for other entries. If Spremi fails, its error text goes into the message, and the report
        // is still shown afterwards.
        QString poruka =
            ObrazacIP::Xml(p, godina, !cbStorno->currentText().startsWith(QLatin1Char('0')), ispisani_)
                    .Spremi(DatotekaXml(), &greska)
                ? QStringLiteral("XML datoteka je formirana.")
                : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        if (!provjere.isEmpty())
            poruka += QStringLiteral("\r\nPronađeni su neispravni podaci:\r\n\r\n") + provjere;
        framework::ShowMessage(poruka + QStringLiteral("\r\nLokacija: ") + DatotekaXml());
        btnKopiraj->setEnabled(true);
    }
    PrikaziObrazac(this, html);
    // Html gathered these warnings while building the report; they do not stop the print and are
    // shown after it.
    if (!upozorenja.isEmpty())
        framework::ShowMessage(
            QStringLiteral("POZOR! Ovi podaci (zbog JOPPD obrasca) ne smiju biti u minusu:\r\n\r\n") +
            upozorenja);
}

// Copies the file named by the last print, not by what the name box holds now: a name edited after
// printing has no effect until the next print.
void TfrmPlaceIspisObrazacIP::btnKopirajClick() {
    QString filter = QStringLiteral("XML datoteke (*.xml)");
    PonudiZip(naziv_, filter);
    KopirajNaMedij(this, QStringLiteral("Spremanje IP datoteke na magnetni medij"), DatotekaXml(), filter,
                   QStringLiteral("Datoteka je uspješno kopirana."),
                   QStringLiteral("Kopiranje datoteke nije uspjelo."), false);
}

} // namespace payroll::obrasci
