/*
 * Collects colours and their targets from the controls into a ZahtjevBoja and passes it to
 * InicijalizirajBoje. An empty reply closes the dialog; any other text is shown as a warning and
 * leaves it open for another try. The choices live in the widgets alone, and the signals wired in
 * the constructor keep the check boxes, the radio buttons and the classifier list in step with
 * each other.
 */
#include "pos/prodaja/TfrmIzborPOSBojaZaInicijalizaciju.h"

#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/InicijalizacijaBoja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pos::prodaja {

namespace {

const char* const kOznake[5] = {"1. boja:", "2 boja:", "3 boja:", "4 boja:", "5. boja:"};
// The colour each row starts with. Each name must also stand in kPonuda, because the start is
// looked up there with findData; a missing one would leave its row with nothing chosen.
const char* const kPocetne[5] = {"clYellow", "clLime", "clAqua", "clRed", "clSilver"};
// The constructor dereferences what BojaIzTeksta returns for each of these, so a name added here
// has to be one which that function knows.
const char* const kPonuda[] = {"clYellow",     "clLime",    "clAqua",   "clRed",    "clSilver",
                               "clFuchsia",    "clWhite",   "clBlue",   "clGreen",  "clMaroon",
                               "clNavy",       "clOlive",   "clPurple", "clTeal",   "clGray",
                               "clMoneyGreen", "clSkyBlue", "clCream",  "clMedGray"};

} // namespace

TfrmIzborPOSBojaZaInicijalizaciju::TfrmIzborPOSBojaZaInicijalizaciju(QWidget* owner,
                                                                     ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setObjectName("frmIzborPOSBojaZaInicijalizaciju");
    setWindowTitle("Izbor boja za inicijalizaciju");
    resize(363, 403);
    auto* glavni = new QVBoxLayout(this);
    auto* mreza = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        cbBojaPozadine[i] = new QCheckBox(this);
        cbBojaPozadine[i]->setChecked(true);
        csBojaPozadine[i] = new QComboBox(this);
        for (const char* b : kPonuda) {
            QPixmap uzorak(16, 16);
            uzorak.fill(*BojaIzTeksta(b));
            // The shown text drops the first two characters, so "clYellow" reads "Yellow"; the
            // full name is kept as item data, and that is what goes into the request.
            csBojaPozadine[i]->addItem(QIcon(uzorak), QString::fromLatin1(b).mid(2), QString::fromLatin1(b));
        }
        csBojaPozadine[i]->setCurrentIndex(csBojaPozadine[i]->findData(QString::fromLatin1(kPocetne[i])));
        mreza->addWidget(cbBojaPozadine[i], i, 0);
        mreza->addWidget(new QLabel(kOznake[i], this), i, 1);
        mreza->addWidget(csBojaPozadine[i], i, 2);
        // The lambda takes this row's combo box as a pointer copy, since the loop index is gone by
        // the time the signal fires.
        QComboBox* izbor = csBojaPozadine[i];
        connect(cbBojaPozadine[i], &QCheckBox::toggled, izbor, [izbor](bool ukljuceno) {
            izbor->setEnabled(ukljuceno);
            izbor->setVisible(ukljuceno);
        });
    }
    glavni->addLayout(mreza);
    cbKlasifikatori = new QCheckBox("Klasifikatori", this);
    cbKlasifikatori->setChecked(true);
    cbProizvodi = new QCheckBox("Proizvodi", this);
    cbProizvodi->setChecked(true);
    glavni->addWidget(cbKlasifikatori);
    glavni->addWidget(cbProizvodi);

    gbKlasifikatori = new QGroupBox("Klasifikatori:", this);
    auto* grupa = new QVBoxLayout(gbKlasifikatori);
    rbSviKlasifikatori = new QRadioButton("Svi", gbKlasifikatori);
    rbSviKlasifikatori->setChecked(true);
    rbZaKlasifikator = new QRadioButton("Za:", gbKlasifikatori);
    leZaKlasifikator = new QComboBox(gbKlasifikatori);
    // The empty entry at index 0 stands for no classifier; "Svi" goes back to it.
    leZaKlasifikator->addItem(QString(), QString());
    for (const KlasifikatorZaBoje& k : KlasifikatoriBrzogPristupa(conn_))
        leZaKlasifikator->addItem(k.Oznaka + " - " + k.Naziv, k.ID);
    grupa->addWidget(rbSviKlasifikatori);
    auto* za = new QHBoxLayout;
    za->addWidget(rbZaKlasifikator);
    za->addWidget(leZaKlasifikator, 1);
    grupa->addLayout(za);
    glavni->addWidget(gbKlasifikatori);
    connect(cbKlasifikatori, &QCheckBox::toggled, gbKlasifikatori, [this](bool ukljuceno) {
        gbKlasifikatori->setVisible(ukljuceno);
        gbKlasifikatori->setEnabled(ukljuceno);
    });
    // Connected after the list is filled: the first addItem changes the index from -1 to 0, which
    // would otherwise tick "Za:" and override the "Svi" set as the default.
    connect(leZaKlasifikator, &QComboBox::currentIndexChanged, this,
            [this](int) { rbZaKlasifikator->setChecked(true); });
    connect(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] {
        // Without the blocker the reset to index 0 would run the handler above and tick "Za:"
        // again, undoing the click on "Svi".
        const QSignalBlocker b(leZaKlasifikator);
        leZaKlasifikator->setCurrentIndex(0);
    });
    connect(rbZaKlasifikator, &QRadioButton::clicked, leZaKlasifikator,
            [this] { leZaKlasifikator->setFocus(); });

    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton("&Odustani", this);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addStretch();
    glavni->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

// The colours go into the request in row order with unticked rows left out: rows 1 and 3 ticked
// with their starting colours give "clYellow", "clAqua". With no row ticked the list is empty, and
// it is left to InicijalizirajBoje to answer that.
void TfrmIzborPOSBojaZaInicijalizaciju::btnPotvrdiClick() {
    ZahtjevBoja z;
    for (int i = 0; i < 5; ++i)
        if (cbBojaPozadine[i]->isChecked())
            z.boje << csBojaPozadine[i]->currentData().toString();
    z.klasifikatori = cbKlasifikatori->isChecked();
    z.proizvodi = cbProizvodi->isChecked();
    // The choice inside the group is passed on even when cbKlasifikatori is off and the group
    // hidden. "Za:" ticked with the empty entry gives an empty ID.
    z.jedanKlasifikator = rbZaKlasifikator->isChecked();
    z.klasifikatorID = leZaKlasifikator->currentData().toString();
    const QString greska = InicijalizirajBoje(conn_, z);
    if (!greska.isEmpty()) {
        framework::WarningBox(greska);
        return;
    }
    accept();
}

} // namespace pos::prodaja
