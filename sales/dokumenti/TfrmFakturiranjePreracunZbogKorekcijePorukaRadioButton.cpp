/*
 * Recalculates the prices of a sales form's current document after asking how, and reports the
 * goods that a price control finds without a price. The opener drives both dialogs: it reads the
 * choice from the first while that object is still alive, turns it into parameters for
 * PreracunZbogKorekcije, and then either shows the findings in the second dialog or reads the
 * form's headers again. The dialogs only collect and display; the database work runs from the
 * opener.
 */
#include "sales/dokumenti/TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/PreracunZbogKorekcije.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales::dokumenti {

TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton::
    TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton(QWidget* owner)
    : QDialog(owner) {
    setWindowTitle(QStringLiteral("PRERAČUN ZBOG KOREKCIJE/PROMJENE CIJENA"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Izaberite vrstu preračuna:"), this);
    auto* g = new QVBoxLayout(grupa);
    // The radio buttons exclude each other because they share the parent grupa, where Qt's
    // auto-exclusive rule applies; the check box among them is independent.
    rbCijenaIzCjenika = new QRadioButton(
        QStringLiteral("Izračun novih cijena temeljem cijena u prodajnom/ugovornom cjeniku"), grupa);
    cbKontrolaUgovornogCjenika = new QCheckBox(QStringLiteral("Kontrola ugovornog cjenika"), grupa);
    rbCijenaIzMaticnihPodataka =
        new QRadioButton(QStringLiteral("Izračun novih cijena temeljem promjene u matičnim podacima"), grupa);
    rbKontrolaProdajnogCjenika = new QRadioButton(
        QStringLiteral(
            "Izračun novih cijena temeljem cijena u prodajnom cjeniku uz kontrolu prodajnog cjenika"),
        grupa);
    for (QWidget* w : std::initializer_list<QWidget*>{rbCijenaIzCjenika, cbKontrolaUgovornogCjenika,
                                                      rbCijenaIzMaticnihPodataka, rbKontrolaProdajnogCjenika})
        g->addWidget(w);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    rbCijenaIzCjenika->setChecked(true);
    for (QRadioButton* rb : {rbCijenaIzCjenika, rbCijenaIzMaticnihPodataka, rbKontrolaProdajnogCjenika})
        framework::On(rb, &QRadioButton::clicked, this, [this] { PodesiKontrolu(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { accept(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    // setChecked does not emit clicked, so the check box state for the initial choice must be set
    // by this direct call.
    PodesiKontrolu();
    // Push buttons in a QDialog are auto-default, so the focused one takes Enter in place of
    // btnPotvrdi: pressing Enter right after opening cancels.
    btnOdustani->setFocus();
}

// Only enables or disables the box. A tick survives when another kind is chosen, so whoever reads
// it must also look at rbCijenaIzCjenika.
void TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton::PodesiKontrolu() {
    cbKontrolaUgovornogCjenika->setEnabled(rbCijenaIzCjenika->isChecked());
}

TfrmFakturiranjePreracunZbogKorekcijePorukaGrid::TfrmFakturiranjePreracunZbogKorekcijePorukaGrid(
    QWidget* owner, const QString& razlog, const QList<QPair<QString, QString>>& redovi)
    : QDialog(owner) {
    setWindowTitle(QStringLiteral("PRERAČUN DOKUMENATA ZBOG KOREKCIJE/PROMJENE CIJENA"));
    auto* l = new QVBoxLayout(this);
    gbRazlog = new QGroupBox(razlog, this);
    auto* g = new QVBoxLayout(gbRazlog);
    // One row per pair, partner then goods; the table takes ownership of the items set into it. An
    // empty list leaves just the caption and headers.
    grdStavke = new QTableWidget(static_cast<int>(redovi.size()), 2, gbRazlog);
    grdStavke->setHorizontalHeaderLabels({QStringLiteral("Poslovni partner"), QStringLiteral("Roba")});
    grdStavke->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < redovi.size(); ++i) {
        grdStavke->setItem(i, 0, new QTableWidgetItem(redovi[i].first));
        grdStavke->setItem(i, 1, new QTableWidgetItem(redovi[i].second));
    }
    grdStavke->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(grdStavke);
    l->addWidget(gbRazlog);
    auto* u = new QPushButton(QStringLiteral("&U redu"), this);
    l->addWidget(u);
    framework::On(u, &QPushButton::clicked, this, [this] { accept(); });
}

bool OtvoriPreracunZbogKorekcije(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    TfrmFakturiranjePreracunZbogKorekcijePorukaRadioButton opcije(f);
    if (framework::ShowModal(opcije) != QDialog::Accepted)
        return false;
    ado::TADOConnection& conn = *f->qZaglavlja->Connection();
    const QString id = f->qZaglavlja->FieldByName("ID").AsString();
    // The kind ID here and the class below stay empty when the filter query is closed or has no
    // rows, as there is no record to read them from.
    const QString vrsta =
        f->qFilter->Active() && !f->qFilter->IsEmpty() ? f->qFilter->FieldByName("ID").AsString() : QString();
    ParametriPreracuna p;
    p.zaglavljeID = id;
    p.cijeneIzCjenika = opcije.rbCijenaIzCjenika->isChecked();
    // With the control ticked and the master data kind chosen afterwards, this is false && true,
    // hence false. That kind is sent as all three price flags being false.
    p.kontrolaUgovornogCjenika = p.cijeneIzCjenika && opcije.cbKontrolaUgovornogCjenika->isChecked();
    p.kontrolaProdajnogCjenika = opcije.rbKontrolaProdajnogCjenika->isChecked();
    p.klasa = f->qFilter->Active() && !f->qFilter->IsEmpty() ? f->qFilter->FieldByName("Klasa").AsString()
                                                             : QString();
    p.odabir = vrsta;
    const PreracunZbogKorekcije preracun(conn);
    p.ulazni = preracun.UlaznaVrsta(vrsta);
    p.svaKomisionaSkladista = preracun.SvaKomisionaSkladista(id);
    RezultatPreracuna r;
    try {
        r = preracun.Preracunaj(p);
    } catch (const std::exception& e) {
        framework::ShowMessage("Dohvat podataka za preračun nije uspio!\r\n\r\n" +
                               QString::fromUtf8(e.what()));
        return false;
    }
    // A non-empty control text becomes the grid's caption, and the run counts as not done: the
    // headers are not read again and the caller gets false.
    if (!r.kontrola.isEmpty()) {
        TfrmFakturiranjePreracunZbogKorekcijePorukaGrid grid(f, r.kontrola, r.bezCijene);
        framework::ShowModal(grid);
        return false;
    }
    // Requery runs the header query anew, so the ID saved before the run is used to find the
    // document again. Without items there is no reread and the caller gets false.
    if (r.imaStavaka)
        framework::Guard([&] {
            f->qZaglavlja->Requery();
            f->qZaglavlja->Locate(QStringLiteral("ID"), id);
        });
    return r.imaStavaka;
}

} // namespace sales::dokumenti
