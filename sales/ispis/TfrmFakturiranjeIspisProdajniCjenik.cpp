/*
 * Lets the user choose and order the columns of a sales price list and prints it, with an optional
 * copy in an XLSX file. The list widget clbZaIspis and the string list lstKolone are parallel: the
 * same index means the same column, and zamijeni keeps them in step when a row moves. On Prikaži
 * the control states are collected into one OpcijeIspisaCjenika, which feeds both the report and
 * the XLSX export.
 */
#include "sales/ispis/TfrmFakturiranjeIspisProdajniCjenik.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "sales/ispis/IspisProdajnogCjenika.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::ispis {

namespace {

// The layout just places the button, while the parent widget passed in owns it. The pointer is
// returned so that the caller can keep it and connect it later.
QPushButton* gumb(QWidget* roditelj, QLayout* l, const QString& tekst) {
    auto* b = new QPushButton(tekst, roditelj);
    l->addWidget(b);
    return b;
}

} // namespace

TfrmFakturiranjeIspisProdajniCjenik::TfrmFakturiranjeIspisProdajniCjenik(QWidget* owner,
                                                                         ado::TADOConnection& conn,
                                                                         const QString& cjenikID)
    : TfrmInheritForm(owner), CjenikID(cjenikID), conn_(conn) {
    SetCaption(QStringLiteral("Prodaja - Prodajni cjenik"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);

    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* lo = new QHBoxLayout(osnovno);
    auto* lijevo = new QVBoxLayout;
    lo->addLayout(lijevo);
    clbZaIspis = new QListWidget(osnovno);
    lijevo->addWidget(clbZaIspis);
    // Creating the item with the list as parent already inserts it, so each pass adds one row here
    // and one entry to lstKolone at the same index.
    for (const KolonaCjenika& k : KatalogKolonaCjenika()) {
        auto* item = new QListWidgetItem(k.naziv, clbZaIspis);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(k.zadano ? Qt::Checked : Qt::Unchecked);
        lstKolone << k.izraz + " | " + k.zaglavlje;
    }
    auto* gumbi = new QHBoxLayout;
    lijevo->addLayout(gumbi);
    btnGore = gumb(osnovno, gumbi, QStringLiteral("&Gore"));
    btnDolje = gumb(osnovno, gumbi, QStringLiteral("&Dolje"));
    btnOznaciSve = gumb(osnovno, gumbi, QStringLiteral("Označi sve"));
    btnOdznaciSve = gumb(osnovno, gumbi, QStringLiteral("Odznači sve"));
    btnOznaciPretp = gumb(osnovno, gumbi, QStringLiteral("Označi pretp."));

    auto* desno = new QFormLayout;
    lo->addLayout(desno);
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), osnovno);
    rbOdDoKlasifikatora = new QRadioButton(QStringLiteral("Od:"), osnovno);
    rbSviKlasifikatori->setChecked(true);
    leOdKlasifikatora = new QLineEdit(osnovno);
    leDoKlasifikatora = new QLineEdit(osnovno);
    desno->addRow(rbSviKlasifikatori);
    desno->addRow(rbOdDoKlasifikatora, leOdKlasifikatora);
    desno->addRow(QStringLiteral("Do:"), leDoKlasifikatora);
    cbLogotip = new QCheckBox(QStringLiteral("Ispis logotipa"), osnovno);
    cbIspisKlasifikatoraNaSredini =
        new QCheckBox(QStringLiteral("Ispis naziva klasifikatora na sredini"), osnovno);
    cbIspisSamoAktivni = new QCheckBox(QStringLiteral("Ispiši samo aktivne artikle"), osnovno);
    cbIspisSamoAktivni->setChecked(true);
    cbIspisSa4Decimale =
        new QCheckBox(QStringLiteral("'Cijena bez PDV-a' i 'Cijena VP' ispiši sa 4 decimale"), osnovno);
    cbIspisPodatakaIzZaglavlja = new QCheckBox(QStringLiteral("Ispis podataka iz zaglavlja"), osnovno);
    cbIspisPodatakaIzZaglavlja->setChecked(true);
    for (QCheckBox* c : {cbLogotip, cbIspisKlasifikatoraNaSredini, cbIspisSamoAktivni, cbIspisSa4Decimale,
                         cbIspisPodatakaIzZaglavlja})
        desno->addRow(c);

    auto* dodatno = new QWidget(kartice);
    kartice->addTab(dodatno, QStringLiteral("&Dodatno"));
    auto* ld = new QFormLayout(dodatno);
    // These buttons belong to the Dodatno page and the classifier pair to Osnovno. Having
    // different parents keeps the two sets from switching each other off.
    rbIspisLinijaBez = new QRadioButton(QStringLiteral("Ispiši podatke bez linija razdvajanja"), dodatno);
    rbIspisLinijaDonja =
        new QRadioButton(QStringLiteral("Ispiši podatke s donjom linijom razdvajanja"), dodatno);
    rbIspisLinijaSve =
        new QRadioButton(QStringLiteral("Ispiši podatke sa svim linijama razdvajanja"), dodatno);
    rbIspisLinijaBez->setChecked(true);
    ld->addRow(rbIspisLinijaBez);
    ld->addRow(rbIspisLinijaDonja);
    ld->addRow(rbIspisLinijaSve);
    edtSlikaSirina = new QLineEdit(QStringLiteral("30"), dodatno);
    ld->addRow(QStringLiteral("Širina slike:"), edtSlikaSirina);
    ld->addRow(new QLabel(QStringLiteral("mm (milimetara)"), dodatno));

    auto* izvoz = new QWidget(kartice);
    kartice->addTab(izvoz, QStringLiteral("&Izvoz"));
    auto* li = new QFormLayout(izvoz);
    cbUpisUXLSdatoteku = new QCheckBox(QStringLiteral("Upis podataka u XLS datoteku"), izvoz);
    edtNazivDatoteke = new QLineEdit(izvoz);
    // The name cannot be typed: it comes from the default in cbUpisUXLSdatotekuClick or from the
    // file dialog. Field and button start disabled to match the unticked box.
    edtNazivDatoteke->setReadOnly(true);
    edtNazivDatoteke->setEnabled(false);
    btnPotraziDatoteku = new QPushButton(QStringLiteral("Potraži"), izvoz);
    btnPotraziDatoteku->setEnabled(false);
    li->addRow(cbUpisUXLSdatoteku);
    li->addRow(edtNazivDatoteke, btnPotraziDatoteku);

    auto* dno = new QHBoxLayout;
    glavni->addLayout(dno);
    dno->addStretch();
    btnPrikazi = gumb(this, dno, QStringLiteral("&Prikaži"));
    btnZatvori = gumb(this, dno, QStringLiteral("&Zatvori"));

    connect(btnGore, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnGoreClick(); }); });
    connect(btnDolje, &QPushButton::clicked, this, [this] { framework::Guard([this] { btnDoljeClick(); }); });
    connect(btnOznaciSve, &QPushButton::clicked, this, [this] { btnOznaciSveClick(); });
    connect(btnOdznaciSve, &QPushButton::clicked, this, [this] { btnOdznaciSveClick(); });
    connect(btnOznaciPretp, &QPushButton::clicked, this, [this] { btnOznaciPretpClick(); });
    // textEdited reports typing but not setText, so when leOdKlasifikatoraChange copies the start
    // into the end field, the handler of the end field does not run.
    connect(leOdKlasifikatora, &QLineEdit::textEdited, this, [this] { leOdKlasifikatoraChange(); });
    connect(leDoKlasifikatora, &QLineEdit::textEdited, this,
            [this] { rbOdDoKlasifikatora->setChecked(true); });
    // clicked is not emitted by setChecked, so code that ticks the box must update the file
    // controls itself.
    connect(cbUpisUXLSdatoteku, &QCheckBox::clicked, this, [this] { cbUpisUXLSdatotekuClick(); });
    connect(btnPotraziDatoteku, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(
            this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"),
            framework::izvjestaj::reportEnvironment().saveFolder(), QStringLiteral("XLSX datoteke (*.xlsx)"));
        // A cancelled dialog returns an empty string, and the earlier file name is then kept.
        if (!f.isEmpty())
            edtNazivDatoteke->setText(f);
    });
    // A failed print leaves the button usable again.
    connect(btnPrikazi, &QPushButton::clicked, this, [this] {
        framework::Guard([this] { btnPrikaziClick(); });
        btnPrikazi->setEnabled(true);
    });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// Exchanges the contents of two rows and leaves the item objects where they are. Both indexes must
// be valid, as item() returns null outside the list. Only text and check state are carried over,
// so any further data put on an item would have to be swapped here too.
void TfrmFakturiranjeIspisProdajniCjenik::zamijeni(int i, int j) {
    QListWidgetItem* a = clbZaIspis->item(i);
    QListWidgetItem* b = clbZaIspis->item(j);
    const QString t = a->text();
    const Qt::CheckState s = a->checkState();
    a->setText(b->text());
    a->setCheckState(b->checkState());
    b->setText(t);
    b->setCheckState(s);
    // Without the same swap in lstKolone its entries would describe other columns than the rows on
    // screen.
    lstKolone.swapItemsAt(i, j);
    // The selection follows the moved column, so repeated clicks on Gore or Dolje carry the same
    // column further.
    clbZaIspis->setCurrentRow(j);
}

void TfrmFakturiranjeIspisProdajniCjenik::btnGoreClick() {
    const int i = clbZaIspis->currentRow();
    // This also covers a list with no current row, where the index is -1.
    if (i > 0)
        zamijeni(i, i - 1);
}

void TfrmFakturiranjeIspisProdajniCjenik::btnDoljeClick() {
    const int i = clbZaIspis->currentRow();
    // With five rows, index 3 is the last that can move down; index 4 has no row below it.
    if (i >= 0 && i < clbZaIspis->count() - 1)
        zamijeni(i, i + 1);
}

void TfrmFakturiranjeIspisProdajniCjenik::btnOznaciSveClick() {
    for (int i = 0; i < clbZaIspis->count(); ++i)
        clbZaIspis->item(i)->setCheckState(Qt::Checked);
}

void TfrmFakturiranjeIspisProdajniCjenik::btnOdznaciSveClick() {
    for (int i = 0; i < clbZaIspis->count(); ++i)
        clbZaIspis->item(i)->setCheckState(Qt::Unchecked);
}

// Defaults are recognised by column name, so the ticks come out right in whatever order the rows
// are. The order itself is not reset.
void TfrmFakturiranjeIspisProdajniCjenik::btnOznaciPretpClick() {
    const QStringList zadane = ZadaneKoloneCjenika();
    for (int i = 0; i < clbZaIspis->count(); ++i)
        clbZaIspis->item(i)->setCheckState(zadane.contains(clbZaIspis->item(i)->text()) ? Qt::Checked
                                                                                        : Qt::Unchecked);
}

// The end follows every edit of the start: typing 05 puts 05 in both fields and selects a single
// classifier, so a wider range needs the end typed second. Clearing the start empties both but
// leaves the radio buttons unchanged.
void TfrmFakturiranjeIspisProdajniCjenik::leOdKlasifikatoraChange() {
    leDoKlasifikatora->setText(leOdKlasifikatora->text());
    if (!leOdKlasifikatora->text().isEmpty())
        rbOdDoKlasifikatora->setChecked(true);
}

void TfrmFakturiranjeIspisProdajniCjenik::cbUpisUXLSdatotekuClick() {
    const bool ukljuceno = cbUpisUXLSdatoteku->isChecked();
    edtNazivDatoteke->setEnabled(ukljuceno);
    btnPotraziDatoteku->setEnabled(ukljuceno);
    // Switching the export off discards the chosen name, so switching it on again begins with the
    // default web_cjenik.xlsx. The folder text is joined to the name as it is, with no separator
    // added.
    if (!ukljuceno)
        edtNazivDatoteke->clear();
    else if (edtNazivDatoteke->text().isEmpty())
        edtNazivDatoteke->setText(framework::izvjestaj::reportEnvironment().saveFolder() +
                                  QStringLiteral("web_cjenik.xlsx"));
}

void TfrmFakturiranjeIspisProdajniCjenik::btnPrikaziClick() {
    btnPrikazi->setEnabled(false);
    // The width is normalised first and written back, so the field shows the value that the print
    // really uses.
    const int sirina = SirinaSlikeCjenika(edtSlikaSirina->text());
    edtSlikaSirina->setText(QString::number(sirina));
    OpcijeIspisaCjenika o;
    o.CjenikID = CjenikID;
    // Walks the rows from top to bottom, so the order set with Gore and Dolje becomes the order of
    // the printed columns.
    for (int i = 0; i < clbZaIspis->count(); ++i)
        if (clbZaIspis->item(i)->checkState() == Qt::Checked)
            o.Kolone << clbZaIspis->item(i)->text();
    // Both bounds are passed on even when Svi is selected; this flag tells whether a range was
    // asked for.
    o.RasponKlasifikatora = rbOdDoKlasifikatora->isChecked();
    o.OdKlasifikatora = leOdKlasifikatora->text();
    o.DoKlasifikatora = leDoKlasifikatora->text();
    o.Logotip = cbLogotip->isChecked();
    o.KlasifikatorNaSredini = cbIspisKlasifikatoraNaSredini->isChecked();
    o.SamoAktivni = cbIspisSamoAktivni->isChecked();
    o.CetiriDecimale = cbIspisSa4Decimale->isChecked();
    o.PodaciIzZaglavlja = cbIspisPodatakaIzZaglavlja->isChecked();
    // Printing without lines is the fallback when neither of the other two buttons is on.
    o.Linije = rbIspisLinijaSve->isChecked()     ? LinijeCjenika::Sve
               : rbIspisLinijaDonja->isChecked() ? LinijeCjenika::Donja
                                                 : LinijeCjenika::Bez;
    o.SlikaSirina = sirina;
    o.PutanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
    o.RadnaOrganizacijaID = framework::izvjestaj::reportEntityId();
    o.Danas = QDate::currentDate();
    // Generated before the report is opened, because RepBegin needs the row count.
    const IspisCjenika ispis = FormirajProdajniCjenik(conn_, o);
    framework::izvjestaj::RepBegin(ispis.redova, false);
    framework::izvjestaj::RepTrebaSkripte();
    framework::izvjestaj::RepWrite(ispis.pocetak, false);
    // The parameters block sits between the opening part and the table. When it is empty the
    // report header is left out with it.
    if (!ispis.parametri.isEmpty()) {
        framework::izvjestaj::RepAppend(ispis.parametri);
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), QStringLiteral("Prodajni cjenik"));
    }
    framework::izvjestaj::RepWrite(ispis.html, false);
    // Runs on the same options as the report, so both have the same columns and filters. A failed
    // export shows its message and the report is still finished by RepEnd below.
    if (cbUpisUXLSdatoteku->isChecked() && !edtNazivDatoteke->text().isEmpty()) {
        QString greska;
        if (!ZapisiProdajniCjenikXlsx(conn_, o, edtNazivDatoteke->text(), &greska))
            framework::ShowMessage(greska);
    }
    framework::izvjestaj::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace sales::ispis
