/*
 * Lets the user pick one payout month and either one unit or all of them, then shows the report
 * and, where the layout allows it, writes the XML file. FormShow has to run first: it fills the
 * month grid together with mjeseci_, the unit list together with jedinice_, and the folder in
 * mapa_. btnPrikaziClick then turns the current grid row and list index back into a month and a
 * unit through those vectors. mapa_ and naziv_ are also what the copy button reads.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacIDD.h"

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

// Only builds the controls and their connections; no payouts or units are read until FormShow. The
// current tab order and the pointers filled by StranicaEPorezne and GumbiObrasca must be in place
// before the connects below use them.
TfrmPlaceIspisObrazacIDD::TfrmPlaceIspisObrazacIDD(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacIDD"));
    SetCaption(FModul + QStringLiteral(" - Obrazac IDD"));
    auto* v = new QVBoxLayout(this);
    auto* pcMain = new QTabWidget;
    v->addWidget(pcMain);
    auto* tsOsnovno = new QWidget;
    auto* o = new QVBoxLayout(tsOsnovno);
    grdObracun = TablicaObrasca(QStringLiteral("grdObracun"), {"Godina", "Mjesec", "Ukupno"});
    o->addWidget(grdObracun, 1);
    auto* oj = new QGroupBox(QStringLiteral("Organizacijska jedinica:"));
    auto* ojl = new QHBoxLayout(oj);
    rbOrganizacijskeJediniceSve = new QRadioButton(QStringLiteral("Sve"));
    rbOrganizacijskeJediniceSve->setChecked(true);
    rbOrganizacijskeJediniceJedna = new QRadioButton;
    leOrganizacijskaJedinica = new QComboBox;
    ojl->addWidget(rbOrganizacijskeJediniceSve);
    ojl->addWidget(rbOrganizacijskeJediniceJedna);
    ojl->addWidget(leOrganizacijskaJedinica, 1);
    o->addWidget(oj);
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    o->addLayout(d);
    pcMain->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
    auto* tsEPorezna = StranicaEPorezne(QStringLiteral("ObrazacIDD"), &cbFormirajXmlDatoteku, &pnlDatoteka,
                                        &edtDatotekaNaziv, &edtDatotekaEXT, &btnKopirajDatoteku);
    pcMain->addTab(tsEPorezna, QStringLiteral("E-porezna"));
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    // The lambda reads mapa_ and naziv_ at the moment of the click, so it follows the name that
    // the last FormShow or btnPrikaziClick stored.
    connect(btnKopirajDatoteku, &QPushButton::clicked, this,
            [this] { tax::KopirajXmlDatoteku(this, mapa_, mapa_ + naziv_); });
    // The activated signal comes only from a choice by the user, so filling the list in FormShow
    // leaves "Sve" checked.
    connect(leOrganizacijskaJedinica, &QComboBox::activated, this,
            [this] { rbOrganizacijskeJediniceJedna->setChecked(true); });
}

void TfrmPlaceIspisObrazacIDD::FormShow() {
    TfrmInheritForm::FormShow();
    // The file controls stay off until btnPrikaziClick enables them according to the check box.
    pnlDatoteka->setEnabled(false);
    const tax::MaticniPodaciPDV p = tax::DohvatiMaticnePodatkePDV(VezaObrasca(), ro_);
    edtDatotekaNaziv->setText(QStringLiteral("ObrazacIDD") + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    mapa_ = tax::MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    // Must follow the setText above, because the name is read back from the box with its suffix
    // already added.
    naziv_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    std::vector<int> obracuna;
    // Months and their counts come back as two vectors matched by index; row r of the grid shows
    // element r of both. Only mjeseci_ is kept, since later steps need just the month.
    mjeseci_ = obrazac_.MjeseciIsplate(&obracuna);
    grdObracun->setRowCount(static_cast<int>(mjeseci_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r)
        RedakTablice(grdObracun, r,
                     {QString::number(mjeseci_[static_cast<size_t>(r)].year()),
                      QString::number(mjeseci_[static_cast<size_t>(r)].month()),
                      QString::number(obracuna[static_cast<size_t>(r)])});
    jedinice_ = PopuniJedinice(leOrganizacijskaJedinica, ro_);
    if (mjeseci_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    // With the first row made current above, the user can print at once without clicking in the
    // grid.
    grdObracun->setFocus();
}

// Checks the choice, asks about the replaced form, calculates once and feeds the same figures to
// both the file and the report.
void TfrmPlaceIspisObrazacIDD::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    // An empty grid has current row -1, and "one unit" without a chosen unit has index -1; both
    // end here silently, before either value is used as an index.
    if (r < 0 || r >= static_cast<int>(mjeseci_.size()) ||
        (rbOrganizacijskeJediniceJedna->isChecked() && leOrganizacijskaJedinica->currentIndex() < 0))
        return;
    const QDate isplata = mjeseci_[static_cast<size_t>(r)];
    // The question appears only for years where ZamijenjenJOPPD holds. Any answer but Yes leaves
    // before the file name or the panels are touched.
    if (ZamijenjenJOPPD(isplata.year()) &&
        framework::AskYesNo(PitanjeZamijenjenJOPPD(), framework::MessageKind::Information) !=
            QMessageBox::Yes)
        return;
    const QString jedinica = rbOrganizacijskeJediniceJedna->isChecked()
                                 ? jedinice_[static_cast<size_t>(leOrganizacijskaJedinica->currentIndex())]
                                 : QString();
    pnlDatoteka->setEnabled(cbFormirajXmlDatoteku->isChecked());
    btnKopirajDatoteku->setEnabled(cbFormirajXmlDatoteku->isChecked());
    const QString putanja =
        mapa_ + QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
    naziv_ = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    // Payouts up to 2008 take the layout of 2003, which has no e-filing file.
    const VerzijaIDD verzija = VerzijaObrascaIDD(isplata.year());
    const PodaciIDD p = obrazac_.Izracunaj(isplata, jedinica, verzija);
    const PodnositeljIDD s = obrazac_.Podnositelj();
    // With an older layout the ticked box is ignored and the report still appears. ZapisiXml
    // returns the text to show the user.
    if (verzija == VerzijaIDD::v200902 && cbFormirajXmlDatoteku->isChecked())
        framework::ShowMessage(obrazac_.ZapisiXml(p, s, isplata, putanja));
    PrikaziObrazac(this,
                   ObrazacIDD::Html(p, s, isplata,
                                    cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString(), verzija));
}

} // namespace payroll::obrasci
