/*
 * Creates the storno of a sales form's current document from values the user confirms in a modal
 * dialog. The constructor takes the source ID and class from the form, fills the lists, and only
 * then derives the payment term and the number, which depend on the chosen partner, kind, unit and
 * date. Confirming validates the fields, lets StornoDokumenta create the document, writes an
 * activity entry, fiscalizes the storno of a fiscalized cash receipt, and moves the form to the
 * new document.
 */
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/StornoDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace sales::dokumenti {

TfrmFakturiranjeStornirajDokument::TfrmFakturiranjeStornirajDokument(TfrmFakturiranjeKnjizenje& owner,
                                                                     double stornoIznosPredujma)
    : QDialog(&owner), StornoIznosPredujma(stornoIznosPredujma), forma_(owner) {
    setWindowTitle(QStringLiteral("Storniraj dokument"));
    auto* l = new QFormLayout(this);
    lePoslovnaJedinicaNazivP = new QComboBox(this);
    leDokumentNazivP = new QComboBox(this);
    dtpDatumP = new framework::TKWDateEdit(this);
    edtBrojP = new QLineEdit(this);
    edtBrojP->setAlignment(Qt::AlignRight);
    edtRokPlacanjaDana = new QLineEdit(this);
    dtpRokPlacanjaDatumP = new framework::TKWDateEdit(this);
    lePoslovniPartnerP = new QComboBox(this);
    leDjelatnik = new QComboBox(this);
    leNacinPlacanja = new QComboBox(this);
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNazivP);
    l->addRow(QStringLiteral("Dokument:"), leDokumentNazivP);
    l->addRow(QStringLiteral("Datum:"), dtpDatumP);
    l->addRow(QStringLiteral("Broj:"), edtBrojP);
    auto* rok = new QHBoxLayout;
    rok->addWidget(edtRokPlacanjaDana);
    rok->addWidget(dtpRokPlacanjaDatumP);
    l->addRow(QStringLiteral("Rok plaćanja dana i datum:"), rok);
    l->addRow(QStringLiteral("Poslovni partner:"), lePoslovniPartnerP);
    l->addRow(QStringLiteral("Fakturira:"), leDjelatnik);
    l->addRow(QStringLiteral("Način plaćanja:"), leNacinPlacanja);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPrikazi->setDefault(true);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });

    // Defaults, computed once.
    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    izvorID_ = forma_.qZaglavlja->FieldByName("ID").AsString();
    // The class and the kind below come from the filter record; a closed or empty filter leaves
    // them blank. klasa_ is a member because confirming needs it again, for the request and for
    // the fiscalization test.
    klasa_ = forma_.qFilter->Active() && !forma_.qFilter->IsEmpty()
                 ? forma_.qFilter->FieldByName("Klasa").AsString()
                 : QString();
    const QString vrsta = forma_.qFilter->Active() && !forma_.qFilter->IsEmpty()
                              ? forma_.qFilter->FieldByName("ID").AsString()
                              : QString();
    dtpDatumP->SetDate(QDate::currentDate());
    const ZadanoGeneriranja zadano = DokumentProdaje(conn).ZadanoGeneriranjaVrste(vrsta);
    const QString& defJedinica = zadano.poslovnaJedinicaID;
    const QString& defDokument = zadano.dokumentID;
    // The unit picked on the form wins, then the default of the kind, then that of the entity.
    // With no unit on the form and a kind default of 7, unit 7 is selected and the entity's
    // default is not read.
    QString jedinica = forma_.cmbPoslovnaJedinica->currentData().toString();
    if (jedinica.isEmpty())
        jedinica = defJedinica.isEmpty() ? PodatakSubjekta(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"))
                                         : defJedinica;
    const QString ro = PodatakSubjekta(QStringLiteral("ID"));
    PopuniPadajuci(lePoslovnaJedinicaNazivP, conn, DokumentProdaje::SqlJedinicaSubjekta(true), jedinica,
                   {{"ro", ro}});
    PopuniPadajuci(lePoslovniPartnerP, conn, DokumentProdaje::SqlPartnera(),
                   forma_.qZaglavlja->FieldByName("PoslovniPartnerID").AsString());
    // Only kinds whose class contains the form's class.
    PopuniPadajuci(leDokumentNazivP, conn, StornoDokumenta::SqlVrsta(),
                   defDokument.isEmpty() ? forma_.qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString()
                                         : defDokument,
                   {{"k", "%" + klasa_ + "%"}});
    PopuniPadajuci(leDjelatnik, conn, DokumentProdaje::SqlDjelatnika());
    PopuniPadajuci(leNacinPlacanja, conn, DokumentProdaje::SqlNacinaPlacanja());
    // These two calls read the partner, kind, unit and date back from the controls, so they must
    // follow the filling above.
    PodesiRokPlacanja();
    InicijalizirajBrojP();
}

// The due date is the document date plus the resulting days. With an entity setting of 15 and a
// buyer term of 45, the field shows 45 and the due date falls 45 days after the document; a buyer
// term of 0 counts as none and keeps 15.
void TfrmFakturiranjeStornirajDokument::PodesiRokPlacanja() {
    bool ok = false;
    int dana = PodatakSubjekta(QStringLiteral("ProdajaRokPlacanjaDana")).toInt(&ok);
    // toInt fails on an empty or non-numeric setting; a setting of 0 is a valid number and stays
    // 0.
    if (!ok)
        dana = 30;
    const QString partner = OdabraniID(lePoslovniPartnerP);
    const QDate datum = dtpDatumP->Date().toDate();
    if (!partner.isEmpty()) {
        const int rok = StornoDokumenta(*forma_.qZaglavlja->Connection()).RokPlacanjaKupca(partner, datum);
        if (rok != 0)
            dana = rok;
    }
    edtRokPlacanjaDana->setText(QString::number(dana));
    dtpRokPlacanjaDatumP->SetDate(datum.addDays(dana));
}

void TfrmFakturiranjeStornirajDokument::InicijalizirajBrojP() {
    documents::PravilaZaglavljaProdaje p(*forma_.qZaglavlja->Connection());
    edtBrojP->setText(QString::number(p.IduciBroj(
        documents::KljucBroja{OdabraniID(leDokumentNazivP), PodatakSubjekta("ID"),
                              OdabraniID(lePoslovnaJedinicaNazivP), dtpDatumP->Date().toDate()})));
}

void TfrmFakturiranjeStornirajDokument::btnPrikaziClick() {
    // Complaints are collected so that they appear in one message, and trimmed() drops the line
    // break before the first; a bad date and a bad number give two lines. Invalid input also
    // closes the dialog as rejected, so the opener returns false.
    QString poruka;
    bool ok = false;
    edtBrojP->text().toInt(&ok);
    if (!dtpDatumP->DateValid())
        poruka += QStringLiteral("\r\nProvjerite datum.");
    if (!dtpRokPlacanjaDatumP->DateValid())
        poruka += QStringLiteral("\r\nProvjerite datum dospijeća dana i datum.");
    if (!ok)
        poruka += QStringLiteral("\r\nProvjerite broj.");
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka.trimmed());
        reject();
        return;
    }
    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    ZahtjevStorna z;
    z.izvorID = izvorID_;
    z.radnaOrganizacijaID = PodatakSubjekta(QStringLiteral("ID"));
    z.poslovnaJedinicaID = OdabraniID(lePoslovnaJedinicaNazivP);
    z.dokumentID = OdabraniID(leDokumentNazivP);
    z.datum = dtpDatumP->Date().toDate();
    z.valuta = dtpRokPlacanjaDatumP->Date().toDate();
    z.poslovniPartnerID = OdabraniID(lePoslovniPartnerP);
    z.fakturiraID = OdabraniID(leDjelatnik);
    z.nacinPlacanjaID = OdabraniID(leNacinPlacanja);
    z.klasaVlasnika = klasa_;
    z.stornoIznosPredujma = StornoIznosPredujma;
    z.korisnik = framework::dokumentServisi().Korisnik();
    StornoDokumenta storno(conn);
    RezultatStorna r;
    try {
        // A throw here leaves the dialog open with its values and skips the log entry, the
        // fiscalization and the reread below.
        r = storno.Storniraj(z);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Must follow the creation, since the text is built from the result: number 57 gives "Broj
    // storna: 57, " followed by what NaTemelju returns.
    framework::UpisiAktivnost(QStringLiteral("Prodaja"), QStringLiteral("Storniranje dokumenta"),
                              QStringLiteral("Storno obavljen"),
                              QStringLiteral("Broj storna: %1, ").arg(r.broj) + storno.NaTemelju(r.id));
    // The storno of a fiscalized receipt is itself closed and reported at once.
    if (klasa_ == QStringLiteral("Gotovinski računi") && storno.Fiskaliziran(izvorID_)) {
        // The storno already exists at this point, so an error is shown but does not return: the
        // form is still reread and the dialog accepted.
        try {
            storno.ZakljuciIFiskaliziraj(r.id, [](const QString& jedinica, const QString& id) {
                return gotovinskiServisi().FiskalizirajRacun(jedinica, id);
            });
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    // The new storno is not among the rows read earlier, so the query must run again before Locate
    // can make it the current header.
    framework::Guard([&] {
        forma_.qZaglavlja->Requery();
        forma_.qZaglavlja->Locate(QStringLiteral("ID"), r.id);
    });
    accept();
}

// iznos reaches the request unchanged as stornoIznosPredujma. False means a form of another class,
// no current header, or a dialog that ended rejected.
bool OtvoriStornoDokumenta(QWidget& forma, double iznos) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    TfrmFakturiranjeStornirajDokument dijalog(*f, iznos);
    return framework::ShowModal(dijalog) == QDialog::Accepted;
}

} // namespace sales::dokumenti
