/*
 * Shows the ID-1 form for one payout year and, when delivery on a medium is chosen, also writes it
 * as an XML file with an optional cover sheet. FormShow fills the years and the units, and
 * btnPrikaziClick gets the rows from obrazac_ and the payer from ip_, then uses them for the
 * checks, the file and the print alike. naziv_ is set only when a file is being made, and
 * DatotekaXml builds the path from it for saving, for the message and for the copy button.
 */
#include "payroll/obrasci/TfrmPlaceIspisObrazacID1.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "payroll/obrasci/ObrasciForme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

TfrmPlaceIspisObrazacID1::TfrmPlaceIspisObrazacID1(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(VezaObrasca(), radnaOrganizacijaID, modul), ip_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacID1"));
    SetCaption(FModul + QStringLiteral(" - Obrazac ID-1"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Označite godinu isplate za izvješče:")));
    grdObracun = TablicaObrasca(QStringLiteral("grdObracun"), {"Godina isplate", "Ukupno obračuna"});
    v->addWidget(grdObracun, 1);
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    v->addLayout(d);
    cbIspisUkupno = new QCheckBox(QStringLiteral("Ispis ukupno na kraju obrasca"));
    cbIspisUkupno->setChecked(true);
    v->addWidget(cbIspisUkupno);
    auto* i = new QHBoxLayout;
    edtIdentifikator = UnosObrasca(QStringLiteral("edtIdentifikator"), QStringLiteral("1"));
    edtIdentifikator->setEnabled(false);
    i->addWidget(new QLabel(QStringLiteral("Identifikator obrasca (1-3):")));
    i->addWidget(edtIdentifikator);
    v->addLayout(i);
    v->addWidget(IzborJedinice(&rbOrganizacijskeJediniceSve, &rbOrganizacijskeJediniceJedna,
                               &leOrganizacijskaJedinica));
    // Going back to all units clears the unit shown, so the combo box does not suggest a limit
    // that is no longer in force.
    connect(rbOrganizacijskeJediniceSve, &QRadioButton::clicked, this,
            [this] { leOrganizacijskaJedinica->setCurrentIndex(-1); });
    // PanelMedija builds the whole panel and returns its widgets; they are kept in members because
    // FormShow and btnPrikaziClick read them later.
    const MedijObrasca medij =
        PanelMedija(QStringLiteral("Ispiši popratni list u"), QStringLiteral("edtIspisPopratniPrimjeraka"));
    cbDostavaNaMediju = medij.dostava;
    pnlMedij = medij.panel;
    edtNazivDatotekeIME = medij.ime;
    edtNazivDatotekeEXT = medij.nastavak;
    cbStorno = medij.storno;
    btnKopiraj = medij.kopiraj;
    cbIspisPopratniList = medij.popratniList;
    edtIspisPopratniPrimjeraka = medij.primjeraka;
    v->addWidget(medij.okvir);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    // The name and path are read at the moment of the click, so the copy is of the file named at
    // the last print with delivery on, not of a name typed into the fields since.
    connect(btnKopiraj, &QPushButton::clicked, this, [this] {
        QString filter = QStringLiteral("XML datoteke (*.xml)");
        PonudiZip(naziv_, filter);
        KopirajNaMedij(this, QStringLiteral("Spremanje datoteke na magnetni medij"), DatotekaXml(), filter,
                       QStringLiteral("Datoteka je uspješno kopirana."),
                       QStringLiteral("Kopiranje datoteke nije uspjelo."), false);
    });
}

void TfrmPlaceIspisObrazacID1::FormShow() {
    TfrmInheritForm::FormShow();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    // The proposed file name is built around the payer's tax number: for a number 123 it would be
    // ID-1_123_01, without the extension, which has its own field.
    edtNazivDatotekeIME->setText(QStringLiteral("ID-1_") + ip_.Poslodavac().PorezniBroj +
                                 QStringLiteral("_01"));
    pnlMedij->setEnabled(cbDostavaNaMediju->isChecked());
    // The ids returned here are later picked by the index of the combo box, so they have to stay
    // in the order of its items.
    jedinice_ = PopuniJedinice(leOrganizacijskaJedinica, ro_);
    std::vector<int> obracuna;
    // GodineIsplate returns the years and fills obracuna with the number of runs for each. The
    // loop reads both at the same index, so they must be equally long.
    godine_ = obrazac_.GodineIsplate(&obracuna);
    grdObracun->setRowCount(static_cast<int>(godine_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r)
        RedakTablice(grdObracun, r,
                     {QString::number(godine_[static_cast<size_t>(r)]),
                      QString::number(obracuna[static_cast<size_t>(r)])});
    if (godine_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
}

// Folder and name are joined with nothing between them, so the folder has to bring its own
// separator. Until a file has been made naziv_ is empty and the result is the folder alone.
QString TfrmPlaceIspisObrazacID1::DatotekaXml() const {
    return MapaIzvjestaja() + naziv_;
}

void TfrmPlaceIspisObrazacID1::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    const bool jedna = rbOrganizacijskeJediniceJedna->isChecked();
    const int j = leOrganizacijskaJedinica->currentIndex();
    // With no year chosen, or a single unit asked for but not picked, the click does nothing and
    // shows no message.
    if (r < 0 || r >= static_cast<int>(godine_.size()) || (jedna && j < 0))
        return;
    const int godina = godine_[static_cast<size_t>(r)];
    // An empty unit id asks for the rows of all units.
    const std::vector<RedID1> redovi =
        obrazac_.Redovi(godina, jedna ? jedinice_[static_cast<size_t>(j)] : QString());
    const PoslodavacIP p = ip_.Poslodavac();
    const QString datum = cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString();
    if (cbDostavaNaMediju->isChecked()) {
        // The name has to be stored before DatotekaXml is called below, as the path is built from
        // it.
        naziv_ = edtNazivDatotekeIME->text() + "." + edtNazivDatotekeEXT->text();
        // The findings do not stop the file: it is still written, and they are added to the
        // message afterwards. An empty text means there is nothing to report.
        const QString provjere = ObrazacID1::ProvjeriIsplatitelja(p, godina) + ObrazacID1::Provjere(redovi);
        // mkpath creates the missing folders on the way and does no harm when the folder already
        // exists.
        QDir().mkpath(MapaIzvjestaja());
        QString greska;
        // The choice in cbStorno becomes a flag by its first character: an entry starting with 0
        // gives false, another one gives true. Spremi returns whether the file was saved and
        // leaves the reason for a failure in greska, which is added to the message.
        QString poruka = ObrazacID1::Xml(p, godina, edtIdentifikator->text(),
                                         !cbStorno->currentText().startsWith(QLatin1Char('0')), redovi)
                                 .Spremi(DatotekaXml(), &greska)
                             ? QStringLiteral("XML datoteka je formirana.")
                             : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        if (!provjere.isEmpty())
            poruka +=
                QStringLiteral(
                    "\r\n\r\nTijekom generiranja digitalnog ID-1 obrasca\r\nutvrđene su nepravilnosti u "
                    "ovim podacima:\r\n\r\n") +
                provjere;
        framework::ShowMessage(poruka + QStringLiteral("\r\nLokacija: ") + DatotekaXml());
        btnKopiraj->setEnabled(true);
    }
    // The print is made with or without the file, from the same rows, so the two agree.
    QString html = ObrazacID1::Html(FModul, godina, p, edtIdentifikator->text(), redovi,
                                    cbIspisUkupno->isChecked(), datum);
    // The cover sheet accompanies the file, so its own check box counts only while delivery on a
    // medium is on. It is inserted into the finished page, which must therefore contain a closing
    // body tag.
    if (cbDostavaNaMediju->isChecked() && cbIspisPopratniList->isChecked()) {
        bool ok = false;
        // A number of copies that cannot be read falls back to one: " 3 " gives 3, while an empty
        // field or "abc" gives 1.
        const int primjeraka = edtIspisPopratniPrimjeraka->text().trimmed().toInt(&ok);
        // The sheet goes before the closing of the page.
        html.insert(html.lastIndexOf(QStringLiteral("</body>")),
                    ObrazacID1::PopratniList(p, godina, redovi,
                                             cbIspisDatum->isChecked()
                                                 ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                 : QString(),
                                             ok ? primjeraka : 1));
    }
    PrikaziObrazac(this, html);
}

} // namespace payroll::obrasci
