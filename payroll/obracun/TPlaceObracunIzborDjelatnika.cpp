/*
 * Lets the user mark the employees for one payroll run and leaves their keys for the caller. The
 * constructor builds the window and reads the run's header and units; the first show loads the
 * list and marks those not yet in the run. Grid and lista_ are filled together in Djelatnici(),
 * and row r of the grid stands for lista_[r]; marking and confirming both rely on that, so the
 * rows must not be sorted or removed on their own. Confirming checks the marked rows, and only a
 * check without an error fills FIzabraniDjelatnici and accepts.
 */
#include "payroll/obracun/TPlaceObracunIzborDjelatnika.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "payroll/obracun/Mreze.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll::obracun {

namespace {

// QString::number() writes a point and no thousands separators whatever the locale, so the
// replacement touches the decimal point alone: 1234.5 becomes "1234,50".
QString DvaDecimalna(double v) {
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Leaves the employee list empty: it is loaded by showEvent(), or by a caller that calls
// Djelatnici() itself.
TPlaceObracunIzborDjelatnika::TPlaceObracunIzborDjelatnika(QWidget* owner, const QString& obracunID,
                                                           bool koristiPredlozak)
    : QDialog(owner), cb_KoristiPredlozak(koristiPredlozak), obracun_(obracunID), izbor_(Veza()) {
    setObjectName(QStringLiteral("PlaceObracunIzborDjelatnika"));
    setWindowTitle(QStringLiteral("Izbor djelatnika"));
    auto* l = new QVBoxLayout(this);
    labObracun = new QLabel(this);
    labObracun->setObjectName(QStringLiteral("labObracun"));
    l->addWidget(labObracun);
    auto* filtar = new QHBoxLayout;
    filtar->addWidget(new QLabel(QStringLiteral("Organizacijska jedinica:"), this));
    cmbFilterOrganizacijskeJedinice = new QComboBox(this);
    cmbFilterOrganizacijskeJedinice->setObjectName(QStringLiteral("cmbFilterOrganizacijskeJedinice"));
    filtar->addWidget(cmbFilterOrganizacijskeJedinice);
    btnPokaziSveDjelatnike = Gumb(this, filtar, QStringLiteral("Prikaži sve"), "btnPokaziSveDjelatnike");
    filtar->addStretch();
    l->addLayout(filtar);
    grdDjelatnici = Mreza(this, "grdDjelatnici");
    // With MultiSelection a click toggles one row and keeps the others, so marks set by the
    // buttons can be corrected one by one.
    grdDjelatnici->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addWidget(grdDjelatnici);
    auto* gumbi = new QHBoxLayout;
    btnSvi = Gumb(this, gumbi, QStringLiteral("&Svi"), "btnSvi");
    btnKojiNisuUObracunu = Gumb(this, gumbi, QStringLiteral("&Koji nisu u obračunu"), "btnKojiNisuUObracunu");
    btnKojiJesuUObracunu = Gumb(this, gumbi, QStringLiteral("&Koji jesu u obračunu"), "btnKojiJesuUObracunu");
    cbKoristiPredlozak = new QCheckBox(QStringLiteral("Koristi predložak"), this);
    cbKoristiPredlozak->setObjectName(QStringLiteral("cbKoristiPredlozak"));
    cbKoristiPredlozak->setChecked(koristiPredlozak);
    gumbi->addWidget(cbKoristiPredlozak);
    gumbi->addStretch();
    btnIzborDjelatnikaPotvrdi = Gumb(this, gumbi, QStringLiteral("&Potvrdi"), "btnIzborDjelatnikaPotvrdi");
    btnIzborDjelatnikaOdustani = Gumb(this, gumbi, QStringLiteral("&Odustani"), "btnIzborDjelatnikaOdustani");
    l->addLayout(gumbi);

    // The run as the header shows it, and the entity's organisational units (no empty item).
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    // The columns are read by position below: 0 to 5 go into the header label as finished text, 6
    // is the entity whose units are listed, and 7 is the calculation date in ISO form for parsing.
    q.SQL.SetText("SELECT O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu, O.BrojObracunaUGodini, "
                  "to_char(O.DatumObracuna, 'DD.MM.YYYY'), to_char(O.DatumIsplate, 'DD.MM.YYYY'), "
                  "O.RadnaOrganizacijaID::text, O.DatumObracuna::date::text "
                  "FROM PlacaObracunParametri O WHERE O.ID = " +
                  funkcije::GuidLiteral(obracunID));
    q.Open();
    // When the run is not found, the label stays empty, dan_ stays invalid and the filter offers
    // no units.
    if (!q.Eof()) {
        labObracun->setText(
            QStringLiteral("Godina: %1   Mjesec: %2   Broj u mjesecu: %3   Broj obračuna/god: %4   "
                           "Datum obračuna: %5   Datum isplate: %6")
                .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                     q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString()));
        dan_ = QDate::fromString(q.Fields(7).AsString(), Qt::ISODate);
        // A second query object, because q has to keep its row while its field 6 is put into this
        // statement.
        ado::TADOQuery j;
        j.SetConnection(&Veza());
        j.SQL.SetText("SELECT ID::text, Naziv FROM OrganizacijskeJedinice WHERE RadnaOrganizacijaID = " +
                      funkcije::GuidLiteral(q.Fields(6).AsString()) + " ORDER BY Naziv");
        j.Open();
        for (; !j.Eof(); j.Next())
            cmbFilterOrganizacijskeJedinice->addItem(j.Fields(1).AsString(), j.Fields(0).AsString());
    }
    // Adding the first item to an empty combo box selects it, so the choice is taken back here.
    // With index -1 currentData().toString() is empty, and the first load is not limited to the
    // first unit.
    cmbFilterOrganizacijskeJedinice->setCurrentIndex(-1);

    // activated comes only from the user's choice, not from setCurrentIndex(), so clearing the
    // filter in code does not load the list by itself.
    connect(cmbFilterOrganizacijskeJedinice, &QComboBox::activated, this,
            [this] { cmbFilterOrganizacijskeJediniceChange(); });
    connect(btnPokaziSveDjelatnike, &QPushButton::clicked, this, [this] { btnPokaziSveDjelatnikeClick(); });
    connect(btnSvi, &QPushButton::clicked, this, [this] { btnSviClick(); });
    connect(btnKojiNisuUObracunu, &QPushButton::clicked, this, [this] { btnKojiNisuUObracunuClick(); });
    connect(btnKojiJesuUObracunu, &QPushButton::clicked, this, [this] { btnKojiJesuUObracunuClick(); });
    connect(btnIzborDjelatnikaPotvrdi, &QPushButton::clicked, this,
            [this] { btnIzborDjelatnikaPotvrdiClick(); });
    connect(btnIzborDjelatnikaOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // finished follows accept() and reject() alike, so the caller finds the last state of the tick
    // box even after a cancelled dialog; until then the field holds the constructor's value.
    connect(this, &QDialog::finished, this,
            [this] { cb_KoristiPredlozak = cbKoristiPredlozak->isChecked(); });
}

// A successful reload drops the marks, so those made under the previous unit are not carried over:
// only rows of the unit now listed can be confirmed.
void TPlaceObracunIzborDjelatnika::cmbFilterOrganizacijskeJediniceChange() {
    Djelatnici();
}

void TPlaceObracunIzborDjelatnika::btnPokaziSveDjelatnikeClick() {
    cmbFilterOrganizacijskeJedinice->setCurrentIndex(-1);
    // Needed explicitly, since the index change above emits no activated signal.
    Djelatnici();
}

void TPlaceObracunIzborDjelatnika::btnSviClick() {
    OznaciUGridu(QStringLiteral("Svi"));
}

void TPlaceObracunIzborDjelatnika::btnKojiNisuUObracunuClick() {
    OznaciUGridu(QStringLiteral("NijeUObracunu"));
}

void TPlaceObracunIzborDjelatnika::btnKojiJesuUObracunuClick() {
    OznaciUGridu(QStringLiteral("UObracunu"));
}

// Show events also come when a window is restored or shown again. Only the first one loads the
// list, otherwise the user's marks would be reset each time.
void TPlaceObracunIzborDjelatnika::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (prikazan_)
        return;
    // Set before loading, so that a further show event arriving while the timer is still pending
    // does not start a second load.
    prikazan_ = true;
    FIzabraniDjelatnici.clear();
    const auto popis = [this] {
        Djelatnici();
        OznaciUGridu(QStringLiteral("NijeUObracunu"));
    };
    // As a window, the list and its notices (the employees left out) come once it is on screen: a
    // message opened while the window is still being shown would leave it at a widget's first size.
    // Set into a page of the older run window, it fills as it is shown.
    if (isWindow())
        QTimer::singleShot(0, this, popis);
    else
        popis();
}

void TPlaceObracunIzborDjelatnika::Djelatnici() {
    // Read into a local list first: on an error the grid and lista_ both keep their former content
    // and still match.
    QList<DjelatnikZaIzbor> lista =
        izbor_.Djelatnici(obracun_, cmbFilterOrganizacijskeJedinice->currentData().toString());
    if (!izbor_.Greska().isEmpty()) {
        framework::ShowMessage(izbor_.Greska());
        return;
    }
    lista_ = lista;
    // Titles and the texts in t below are matched by position; a column added to one needs its
    // counterpart at the same place in the other.
    const QStringList naslovi = {QStringLiteral("U obračunu"),
                                 QStringLiteral("Prezime"),
                                 QStringLiteral("Ime"),
                                 QStringLiteral("OIB"),
                                 QStringLiteral("Oznaka"),
                                 QStringLiteral("Koef. s. s."),
                                 QStringLiteral("Osnovica s. s."),
                                 QStringLiteral("Bodovi"),
                                 QStringLiteral("Prirez %"),
                                 QStringLiteral("Doprinosi iz"),
                                 QStringLiteral("Doprinosi na"),
                                 QStringLiteral("Oslobođenja"),
                                 QStringLiteral("% umanj. dopr. na plaću")};
    // clear() removes the headers and the selection along with the cells, which is why the titles
    // are set again on every load.
    grdDjelatnici->clear();
    grdDjelatnici->setColumnCount(naslovi.size());
    grdDjelatnici->setHorizontalHeaderLabels(naslovi);
    grdDjelatnici->setRowCount(lista_.size());
    for (int r = 0; r < lista_.size(); ++r) {
        const DjelatnikZaIzbor& d = lista_[r];
        const QStringList t = {d.uObracunu ? QStringLiteral("Da") : QStringLiteral("Ne"),
                               d.prezime,
                               d.ime,
                               d.oib,
                               d.oznaka,
                               DvaDecimalna(d.koeficijentStrucneSpreme),
                               DvaDecimalna(d.osnovicaStrucneSpreme),
                               DvaDecimalna(d.brojBodova),
                               DvaDecimalna(d.prirezPostotak),
                               DvaDecimalna(d.doprinosiIz),
                               DvaDecimalna(d.doprinosiNa),
                               DvaDecimalna(d.oslobodjenja),
                               DvaDecimalna(d.postotakUmanjenjaDoprinosaNaPlacu)};
        for (int c = 0; c < t.size(); ++c)
            grdDjelatnici->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    grdDjelatnici->resizeColumnsToContents();
    // NoUpdate makes the cell current without touching the selection; otherwise the first employee
    // could end up marked merely by loading.
    if (!lista_.isEmpty())
        grdDjelatnici->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    // Asked for the same unit as the list, so a change of filter can bring this notice again.
    const QString izostavljeni = IzborDjelatnika::PorukaIzostavljenih(
        izbor_.Izostavljeni(obracun_, cmbFilterOrganizacijskeJedinice->currentData().toString()), dan_);
    if (!izostavljeni.isEmpty())
        framework::ShowMessage(izostavljeni);
    // Repeated employees are only reported here and stay in the grid; confirming takes each key
    // once.
    const QString visestruki = IzborDjelatnika::Visestruki(lista_);
    if (!visestruki.isEmpty())
        framework::ShowMessage(visestruki);
}

// Replaces the marks instead of adding to them: rows the user marked by hand are cleared first.
void TPlaceObracunIzborDjelatnika::OznaciUGridu(const QString& akcija) {
    if (lista_.isEmpty())
        return;
    const int trenutni = grdDjelatnici->currentRow();
    grdDjelatnici->clearSelection();
    for (int r = 0; r < lista_.size(); ++r) {
        // Apart from "Svi", a row is marked when the wish and its state agree. For "NijeUObracunu"
        // the inner comparison is false, so rows with uObracunu false match; for "UObracunu" it is
        // true and the others match.
        const bool oznaci =
            akcija == QLatin1String("Svi") || (akcija == QLatin1String("UObracunu")) == lista_[r].uObracunu;
        // The Rows flag extends the mark from column 0 to the whole row, which isRowSelected()
        // requires when the choice is confirmed.
        if (oznaci)
            grdDjelatnici->selectionModel()->select(grdDjelatnici->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Again NoUpdate, so that returning to the current row does not change the marks just set.
    if (trenutni >= 0)
        grdDjelatnici->setCurrentCell(trenutni, 1, QItemSelectionModel::NoUpdate);
}

void TPlaceObracunIzborDjelatnika::btnIzborDjelatnikaPotvrdiClick() {
    QList<DjelatnikZaIzbor> oznaceni;
    for (int r = 0; r < lista_.size(); ++r)
        if (grdDjelatnici->selectionModel()->isRowSelected(r, QModelIndex()))
            oznaceni << lista_[r];
    // The points and coefficients of a wage kind in hours stop the choice only when the template
    // brings such a line into the payrolls (ticked here, or the older window's entity using it).
    const bool predlozak = cbKoristiPredlozak->isHidden() || cbKoristiPredlozak->isChecked();
    // PredlozakPoSatima() is asked only when the template counts: a visible but unticked box ends
    // the condition before the call. It receives true for a visible box and false for a hidden
    // one.
    const NalazIzbora n = IzborDjelatnika::Provjeri(
        oznaceni, predlozak && izbor_.PredlozakPoSatima(obracun_, !cbKoristiPredlozak->isHidden()));
    // An error ends the attempt before the result is touched, and the marks stay for correction;
    // the warnings below are shown only when there is none.
    if (!n.greska.isEmpty()) {
        framework::ShowMessage(n.greska);
        return;
    }
    for (const QString& u : n.upozorenja)
        framework::ShowMessage(u);
    // Emptied on each confirmation, so a second one, possible while the dialog sits in a page,
    // does not add to the first choice.
    FIzabraniDjelatnici.clear();
    // Keys are compared trimmed, and empty ones are skipped: "A", "A " and "" give the single
    // entry "A", in grid order.
    for (const DjelatnikZaIzbor& d : oznaceni)
        if (!d.id.trimmed().isEmpty() && !FIzabraniDjelatnici.contains(d.id.trimmed()))
            FIzabraniDjelatnici << d.id.trimmed();
    // Read from the run again, so the notices follow the date stored at this moment and not dan_
    // from the constructor.
    const QString dan = funkcije::TekstIliPrazno(
        Veza(), "SELECT DatumObracuna::date::text FROM PlacaObracunParametri WHERE ID = " +
                    funkcije::GuidLiteral(obracun_));
    const QString obavijesti = izbor_.Obavijesti(FIzabraniDjelatnici, QDate::fromString(dan, Qt::ISODate));
    if (!obavijesti.isEmpty())
        framework::ShowMessage(obavijesti);
    // Reached after warnings and notices too, as they only inform. Accepting also runs the
    // finished handler, which completes the result with the tick box.
    accept();
}

} // namespace payroll::obracun
