/*
 * Creates an entry and an exit document from a pair of XML files describing a mixture. Choosing a
 * unit downloads the files if its settings ask for it and finds the header file by the unit's
 * mark; the user can also pick a file by hand. Both ways lead to UcitajIzDatoteke, which fills
 * podaci_ and raises ucitano_, the flag that the grid and the confirm button depend on. The
 * filters redraw from podaci_ without reading the file again. Confirming gathers the choices into
 * one request for UvozIzXmlDatoteka and offers to delete the files afterwards.
 */
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace sales::dokumenti {

TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::
    TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setWindowTitle(QStringLiteral("Generiraje dokumenta ulaza i izlaza iz XML datoteke"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto combo = [this] { return new QComboBox(this); };
    lePoslovnaJedinica = combo();
    dtpDatum = new framework::TKWDateEdit(this);
    leDokumentIzlaza = combo();
    leDjelatnik = combo();
    leDokumentUlaza = combo();
    lePoslovnaJedinicaUlaza = combo();
    lePoslovnaJedinicaIzlaza = combo();
    leProizvod = combo();
    lePoslovniPartnerUlaza = combo();
    lePoslovniPartnerIzlaza = combo();
    f->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    f->addRow(QStringLiteral("Datum dokumenata:"), dtpDatum);
    f->addRow(QStringLiteral("Dokument izlaza:"), leDokumentIzlaza);
    f->addRow(QStringLiteral("Djelatnik:"), leDjelatnik);
    f->addRow(QStringLiteral("Dokument ulaza:"), leDokumentUlaza);
    f->addRow(QStringLiteral("Poslovna jedinica ulaza:"), lePoslovnaJedinicaUlaza);
    f->addRow(QStringLiteral("Poslovna jedinica izlaza:"), lePoslovnaJedinicaIzlaza);
    f->addRow(QStringLiteral("Proizvod za dok.  ulaza:"), leProizvod);
    f->addRow(QStringLiteral("Poslovni partner ulaza:"), lePoslovniPartnerUlaza);
    f->addRow(QStringLiteral("Poslovni partner izlaza:"), lePoslovniPartnerIzlaza);
    auto* datoteka = new QHBoxLayout;
    edtNazivDatoteke = new QLineEdit(this);
    // Read-only, so the path comes from the file dialog or from the unit's settings and not from
    // typing.
    edtNazivDatoteke->setReadOnly(true);
    btnPotrazi = new QPushButton(QStringLiteral("Potraži"), this);
    btnUcitajSFtp = new QPushButton(QStringLiteral("Učitaj s FTP"), this);
    datoteka->addWidget(edtNazivDatoteke);
    datoteka->addWidget(btnPotrazi);
    datoteka->addWidget(btnUcitajSFtp);
    f->addRow(QStringLiteral("Datoteka:"), datoteka);
    l->addLayout(f);
    cbSamoSKolicinom = new QCheckBox(QStringLiteral("Samo roba s količinom <> 0"), this);
    cbSamoSKolicinom->setChecked(true);
    rbSvaRoba = new QRadioButton(QStringLiteral("Učitaj svu robu"), this);
    rbSBarkodom = new QRadioButton(QStringLiteral("Učitaj robu koja ima barkod"), this);
    rbBezBarkoda = new QRadioButton(QStringLiteral("Učitaj robu koja nema barkod"), this);
    // The three radio buttons share the dialog as parent, so Qt keeps exactly one of them checked.
    // The check box beside them is an independent filter.
    rbSvaRoba->setChecked(true);
    auto* filter = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cbSamoSKolicinom, rbSvaRoba, rbSBarkodom, rbBezBarkoda})
        filter->addWidget(w);
    l->addLayout(filter);
    labStatus = new QLabel(this);
    l->addWidget(labStatus);
    gbPodaci = new QGroupBox(QStringLiteral("Podaci u XML datoteci:"), this);
    auto* g = new QVBoxLayout(gbPodaci);
    grdZaglavlje = new QTableWidget(0, 2, gbPodaci);
    grdZaglavlje->setHorizontalHeaderLabels(
        {QStringLiteral("Ul. količ."), QStringLiteral("Prod. cijena bez PDV-a")});
    grdStavke = new QTableWidget(0, 5, gbPodaci);
    grdStavke->setHorizontalHeaderLabels({QStringLiteral("BARKOD"), QStringLiteral("Ima"),
                                          QStringLiteral("Naziv robe"), QStringLiteral("xml količina"),
                                          QStringLiteral("KOLIČINA")});
    for (QTableWidget* t : {grdZaglavlje, grdStavke})
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(grdZaglavlje);
    g->addWidget(grdStavke);
    // Stays hidden until prikazi has data to show.
    gbPodaci->hide();
    l->addWidget(gbPodaci);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);

    // The organization limits the three unit lists through :ro. Each list starts at a different
    // default: production for the main unit, purchasing for the entry and sales for the exit.
    const QString ro = PodatakSubjekta(QStringLiteral("ID"));
    const QString jedinica = PodatakSubjekta(QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID"));
    const QString jedinice = DokumentProdaje::SqlJedinicaSubjekta(false);
    PopuniPadajuci(lePoslovnaJedinica, conn_, jedinice, jedinica, {{"ro", ro}});
    PopuniPadajuci(lePoslovnaJedinicaUlaza, conn_, jedinice,
                   PodatakSubjekta(QStringLiteral("NabavaDefaultPoslovnaJedinicaID")), {{"ro", ro}});
    PopuniPadajuci(lePoslovnaJedinicaIzlaza, conn_, jedinice,
                   PodatakSubjekta(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")), {{"ro", ro}});
    // The unit's defaults.
    UvozIzXmlDatoteka uvoz(conn_);
    // Read once, for the unit preselected at opening. A later change of unit reloads the XML file
    // but leaves the kinds, partners and product as they are.
    const ZadanoXmlJedinice zadano = uvoz.ZadanoJedinice(jedinica);
    PopuniPadajuci(leDokumentIzlaza, conn_, UvozIzXmlDatoteka::SqlVrstaIzlaza(), zadano.izlazID);
    PopuniPadajuci(leDokumentUlaza, conn_, UvozIzXmlDatoteka::SqlVrstaUlaza(), zadano.ulazID);
    const QString partneri = DokumentProdaje::SqlPartnera();
    PopuniPadajuci(lePoslovniPartnerUlaza, conn_, partneri, zadano.partnerUlazaID);
    PopuniPadajuci(lePoslovniPartnerIzlaza, conn_, partneri, zadano.partnerIzlazaID);
    PopuniPadajuci(leProizvod, conn_, UvozIzXmlDatoteka::SqlProizvoda(), zadano.proizvodID);
    PopuniPadajuci(leDjelatnik, conn_, UvozIzXmlDatoteka::SqlDjelatnika());
    // The lists and the date are set before the signals below are connected, so filling them
    // starts no download or file reading.
    dtpDatum->SetDate(QDate::currentDate());

    // Copying the index works because both lists are filled by the same query; a different filter
    // or order in one of them would select the wrong partner. The link runs one way: the entry
    // partner can still be changed alone, until the exit partner changes again.
    framework::On(lePoslovniPartnerIzlaza, &QComboBox::currentIndexChanged, this, [this] {
        lePoslovniPartnerUlaza->setCurrentIndex(lePoslovniPartnerIzlaza->currentIndex());
    });
    // The download comes first, so that the search for the file already finds the fresh one.
    framework::On(lePoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] {
        Preuzmi();
        InicijalizirajXmlDatoteku();
    });
    framework::On(btnUcitajSFtp, &QPushButton::clicked, this, [this] {
        Preuzmi();
        InicijalizirajXmlDatoteku();
    });
    // Cancelling the file dialog keeps the earlier path, and the same file is read again, which
    // brings the hidden group back. With no path yet, nothing is read.
    framework::On(btnPotrazi, &QPushButton::clicked, this, [this] {
        gbPodaci->hide();
        const QString izabrana = QFileDialog::getOpenFileName(
            this, QStringLiteral("Otvaranje XML datoteke"),
            UvozIzXmlDatoteka(conn_).PostavkeJedinice(OdabraniID(lePoslovnaJedinica)).mapa,
            QStringLiteral("XML datoteke (*.xml)"));
        if (!izabrana.isEmpty()) {
            edtNazivDatoteke->setText(izabrana);
            labStatus->clear();
        }
        UcitajIzDatoteke();
    });
    // Switching between radio buttons emits toggled for the one released and the one pressed, so
    // prikazi may run twice; it rebuilds the rows from scratch and the result is the same.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{cbSamoSKolicinom, rbSvaRoba, rbSBarkodom, rbBezBarkoda})
        framework::On(b, &QAbstractButton::toggled, this, [this] { prikazi(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // Does for the preselected unit what a change of unit does later. This still runs in the
    // constructor, so the download's message appears before the dialog itself.
    Preuzmi();
    InicijalizirajXmlDatoteku();
}

// The button follows the unit's setting, and a unit without downloading returns silently.
// Otherwise the text returned by the download is shown to the user, whatever its outcome.
void TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::Preuzmi() {
    const UvozIzXmlDatoteka uvoz(conn_);
    const PostavkeXmlJedinice p = uvoz.PostavkeJedinice(OdabraniID(lePoslovnaJedinica));
    btnUcitajSFtp->setEnabled(p.preuzmi);
    if (!p.preuzmi)
        return;
    framework::ShowMessage(UvozIzXmlDatoteka::Preuzmi(uvoz.AdresaServisa(), p.mapa, p.oznaka));
}

// Looks for the header file of the chosen unit and reports in labStatus what is missing: the
// folder, the mark or the file itself. The group is hidden first, so rows of the previous unit do
// not stay on screen.
void TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::InicijalizirajXmlDatoteku() {
    gbPodaci->hide();
    labStatus->clear();
    const PostavkeXmlJedinice p = UvozIzXmlDatoteka(conn_).PostavkeJedinice(OdabraniID(lePoslovnaJedinica));
    if (p.mapa.isEmpty()) {
        labStatus->setText(QStringLiteral("Nije definirana putanja do XML datoteke!"));
        return;
    }
    if (p.oznaka.isEmpty()) {
        labStatus->setText(QStringLiteral("Nije definirana brojčana oznaka XML datoteke!"));
        return;
    }
    // The name is built from the unit's mark: mark 12 gives Label_Header_12.xml in the unit's
    // folder.
    const QString put = QDir(p.mapa).filePath("Label_Header_" + p.oznaka + ".xml");
    if (!QFile::exists(put)) {
        edtNazivDatoteke->clear();
        labStatus->setText(QStringLiteral("XML datoteka ne postoji!"));
        return;
    }
    edtNazivDatoteke->setText(put);
    UcitajIzDatoteke();
}

void TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::UcitajIzDatoteke() {
    if (edtNazivDatoteke->text().isEmpty())
        return;
    // Lowered before reading and raised only after both the parsing and the matching with articles
    // succeed. A failure halfway may leave podaci_ partly filled, and the flag keeps it from being
    // shown or generated.
    ucitano_ = false;
    try {
        podaci_ = UvozIzXmlDatoteka::ProcitajDatoteke(edtNazivDatoteke->text());
        UvozIzXmlDatoteka(conn_).PoveziRobu(podaci_);
        ucitano_ = true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    prikazi();
}

// Redraws both grids from podaci_ and leaves the data untouched, so switching a filter back brings
// the hidden rows back.
void TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::prikazi() {
    if (!ucitano_)
        return;
    // Numbers follow Croatian notation whatever the system's locale: 1234.5 appears as 1.234,50.
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    grdZaglavlje->setRowCount(1);
    grdZaglavlje->setItem(0, 0, new QTableWidgetItem(hr.toString(podaci_.ulaznaKolicina, 'f', 2)));
    grdZaglavlje->setItem(0, 1, new QTableWidgetItem(hr.toString(podaci_.prodajnaCijenaBezPDVa, 'f', 2)));
    grdStavke->setRowCount(0);
    for (const SastojakMjesavine& s : podaci_.sastojci) {
        // A row is skipped if one of the filters rejects it. With the quantity filter on and "has
        // a barcode" chosen, an ingredient with quantity 0 is left out even though its barcode is
        // known.
        if ((cbSamoSKolicinom->isChecked() && s.kolicinaXML == 0) ||
            (rbSBarkodom->isChecked() && !s.imaBarkod) || (rbBezBarkoda->isChecked() && s.imaBarkod))
            continue;
        const int r = grdStavke->rowCount();
        grdStavke->insertRow(r);
        grdStavke->setItem(r, 0, new QTableWidgetItem(s.barkod));
        auto* ima = new QTableWidgetItem;
        ima->setCheckState(s.imaBarkod ? Qt::Checked : Qt::Unchecked);
        grdStavke->setItem(r, 1, ima);
        grdStavke->setItem(r, 2, new QTableWidgetItem(s.robaNaziv));
        grdStavke->setItem(r, 3, new QTableWidgetItem(hr.toString(s.kolicinaXML, 'f', 4)));
        // The computed quantity is rounded to four decimals, so 1.23456 becomes 12345.6, then
        // 12346 and finally 1.2346. An ingredient without a known barcode gets an empty cell,
        // since it takes no part in the generating.
        grdStavke->setItem(
            r, 4,
            new QTableWidgetItem(s.imaBarkod ? hr.toString(std::round(s.kolicina() * 10000) / 10000, 'f', 4)
                                             : QString()));
    }
    // Counts the rows left after filtering, not the ingredients in the file.
    gbPodaci->setTitle(QStringLiteral("Podaci u XML datoteci [stavki: %1]:").arg(grdStavke->rowCount()));
    gbPodaci->show();
}

// Refuses while nothing is loaded or while the view shows just the goods without a barcode, then
// collects the request and generates. The dialog closes only after success; an error leaves it
// open with the choices intact.
void TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke::btnPrikaziClick() {
    if (!ucitano_) {
        framework::ShowMessage(QStringLiteral("Niste učitali podatke iz XML datoteke."));
        return;
    }
    if (rbBezBarkoda->isChecked()) {
        framework::ShowMessage(
            QStringLiteral("GENERIRANJE NIJE MOGUĆE OBAVITI!\r\n- Izabrali ste robu za koju ne "
                           "postoji barkod u bazi."));
        return;
    }
    ZahtjevUvozaXml z;
    z.radnaOrganizacijaID = PodatakSubjekta(QStringLiteral("ID"));
    // An empty or unreadable date goes on as an invalid QDate instead of some default day.
    z.datum = dtpDatum->DateValid() ? dtpDatum->Date().toDate() : QDate();
    z.ulaznaJedinicaID = OdabraniID(lePoslovnaJedinicaUlaza);
    z.izlaznaJedinicaID = OdabraniID(lePoslovnaJedinicaIzlaza);
    z.ulazniDokumentID = OdabraniID(leDokumentUlaza);
    z.izlazniDokumentID = OdabraniID(leDokumentIzlaza);
    z.ulazniPartnerID = OdabraniID(lePoslovniPartnerUlaza);
    z.izlazniPartnerID = OdabraniID(lePoslovniPartnerIzlaza);
    z.proizvodID = OdabraniID(leProizvod);
    z.djelatnikID = OdabraniID(leDjelatnik);
    // The quantity filter is part of the request, so it affects the documents as well as the grid.
    z.samoSKolicinom = cbSamoSKolicinom->isChecked();
    bool nepoznata = false;
    // Looks for an ingredient that will be dropped for lack of a barcode. One with quantity 0 does
    // not count while the quantity filter is on, because that filter leaves it out anyway; with
    // the filter off it does.
    for (const SastojakMjesavine& s : podaci_.sastojci)
        nepoznata = nepoznata || (!s.imaBarkod && !(z.samoSKolicinom && s.kolicinaXML == 0));
    // The notice waits for a request that passes Provjeri, so the user is not told of a generation
    // that would be refused.
    if (nepoznata && UvozIzXmlDatoteka::Provjeri(podaci_, z).isEmpty())
        framework::ShowMessage(QStringLiteral("Generiranje će se obaviti samo za robu koja ima barkod!"));
    try {
        UvozIzXmlDatoteka(conn_).Generiraj(podaci_, z);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Asked only after the documents exist. Both paths are derived from the chosen file name, so
    // the header and the detail file go together; any answer other than Yes keeps them, and the
    // dialog is accepted in either case.
    if (framework::AskYesNo(
            QStringLiteral("Generiranje dokumenata ulaza i izlaza je obavljeno.\r\n\r\nŽelite obrisati "
                           "uvozne XML datoteke?")) == QMessageBox::Yes) {
        QFile::remove(UvozIzXmlDatoteka::DatotekaZaglavlja(edtNazivDatoteke->text()));
        QFile::remove(UvozIzXmlDatoteka::DatotekaDetalja(edtNazivDatoteke->text()));
    }
    accept();
}

// Answers true only if documents were generated; a form of another type and a cancelled dialog
// both give false.
bool OtvoriDokumentIzlazaIzXml(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f)
        return false;
    // The dialog works on the connection of the form's own header query.
    TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke dijalog(f, *f->qZaglavlja->Connection());
    const bool ok = framework::ShowModal(dijalog) == QDialog::Accepted;
    if (ok)
        framework::Guard([&] { f->qZaglavlja->Requery(); });
    return ok;
}

} // namespace sales::dokumenti
