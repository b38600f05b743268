/*
 * Requests, from values confirmed in a modal dialog, the storno of a sales form's current document
 * together with a sale generated from it. Constructing the dialog already looks up whether the
 * source was turned into a sale before; the opener tests that answer before showing the dialog,
 * and in that case only reports it and marks the source. Otherwise confirming checks the fields
 * and sends one request to StornoIGeneriranjeProdaje, and the resulting sale is shown.
 */
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/StornoIGeneriranjeProdaje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace sales::dokumenti {

TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje::
    TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje(TfrmFakturiranjeKnjizenje& owner)
    : QDialog(&owner), forma_(owner) {
    setWindowTitle(QStringLiteral("Storniraj dokument i generiraj dokument prodaje"));
    auto* l = new QFormLayout(this);
    dtpDatumP = new framework::TKWDateEdit(this);
    edtBrojP = new QLineEdit(this);
    edtBrojP->setAlignment(Qt::AlignRight);
    lePoslovnaJedinicaNazivP = new QComboBox(this);
    leDokumentNazivP = new QComboBox(this);
    lePoslovniPartnerP = new QComboBox(this);
    edtRokPlacanjaDana = new QLineEdit(this);
    dtpRokPlacanjaDatumP = new framework::TKWDateEdit(this);
    leDjelatnik = new QComboBox(this);
    leNacinPlacanja = new QComboBox(this);
    l->addRow(QStringLiteral("Datum:"), dtpDatumP);
    l->addRow(QStringLiteral("Broj:"), edtBrojP);
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNazivP);
    l->addRow(QStringLiteral("Dokument:"), leDokumentNazivP);
    l->addRow(QStringLiteral("Poslovni partner:"), lePoslovniPartnerP);
    auto* rok = new QHBoxLayout;
    rok->addWidget(edtRokPlacanjaDana);
    rok->addWidget(dtpRokPlacanjaDatumP);
    l->addRow(QStringLiteral("Rok plaćanja dana i datum:"), rok);
    l->addRow(QStringLiteral("Fakturira:"), leDjelatnik);
    l->addRow(QStringLiteral("Način plaćanja:"), leNacinPlacanja);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });

    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    izvorID_ = forma_.qZaglavlja->FieldByName("ID").AsString();
    // Looked up in the constructor so that the opener can test it through VecGeneriran() before
    // showing the dialog. A non-empty text means a sale exists, and that text is itself the
    // message shown.
    vecGeneriran_ = StornoIGeneriranjeProdaje(conn).VecGeneriran(izvorID_);
    // The kind comes from the header itself, and its defaults drive the rest: the preselected unit
    // and document, the next kind, and three flags which the dialog does not show and sends on
    // unchanged.
    const QString vrsta = forma_.qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    const ZadanoGeneriranja zadano = DokumentProdaje(conn).ZadanoGeneriranjaVrste(vrsta);
    sljedecaVrsta_ = zadano.sljedecaVrstaID;
    neOpis_ = zadano.neOpis;
    neNapomena_ = zadano.neNapomena;
    neOpisStavke_ = zadano.neOpisStavke;
    dtpDatumP->SetDate(QDate::currentDate());
    // The kind's own default unit is used when it has one, else the default unit of the entity.
    PopuniPadajuci(lePoslovnaJedinicaNazivP, conn, DokumentProdaje::SqlJedinicaSubjekta(false),
                   zadano.poslovnaJedinicaID.isEmpty()
                       ? PodatakSubjekta(QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"))
                       : zadano.poslovnaJedinicaID,
                   {{"ro", PodatakSubjekta(QStringLiteral("ID"))}});
    PopuniPadajuci(leDokumentNazivP, conn, StornoIGeneriranjeProdaje::SqlVrsta(), zadano.dokumentID);
    PopuniPadajuci(lePoslovniPartnerP, conn, DokumentProdaje::SqlPartnera(),
                   forma_.qZaglavlja->FieldByName("PoslovniPartnerID").AsString());
    PopuniPadajuci(leDjelatnik, conn, DokumentProdaje::SqlDjelatnika());
    PopuniPadajuci(leNacinPlacanja, conn, DokumentProdaje::SqlNacinaPlacanja());
    edtRokPlacanjaDana->setText(QString::number(documents::PravilaZaglavljaProdaje::RokPlacanjaDana(
        PodatakSubjekta(QStringLiteral("ProdajaRokPlacanjaDana")))));
    // Worked out from the text just set, so the days field must be filled first: 15 there gives
    // today plus 15 days.
    dtpRokPlacanjaDatumP->SetDate(QDate::currentDate().addDays(edtRokPlacanjaDana->text().toInt()));
    InicijalizirajBrojP();
    // Connected after the combo boxes are filled; otherwise index changes during loading would ask
    // for a number from a half-filled dialog.
    framework::On(leDokumentNazivP, &QComboBox::currentIndexChanged, this, [this] { InicijalizirajBrojP(); });
    framework::On(lePoslovnaJedinicaNazivP, &QComboBox::currentIndexChanged, this,
                  [this] { InicijalizirajBrojP(); });
    // editingFinished comes with Enter or loss of focus, not with setText, so the filling above
    // does not trigger it. The due date is counted from the document date: 45 gives 45 days later,
    // while an empty or non-numeric text gives 30 and stays in the field as typed.
    framework::On(edtRokPlacanjaDana, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int dana = edtRokPlacanjaDana->text().toInt(&ok);
        dtpRokPlacanjaDatumP->SetDate(dtpDatumP->Date().toDate().addDays(ok ? dana : 30));
    });
}

// The number is looked up for the kind, entity, unit and date together and replaces a typed one.
// An invalid date leaves the field as it is, because the key needs a date.
void TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje::InicijalizirajBrojP() {
    if (!dtpDatumP->DateValid())
        return;
    documents::PravilaZaglavljaProdaje p(*forma_.qZaglavlja->Connection());
    edtBrojP->setText(QString::number(p.IduciBroj(
        documents::KljucBroja{OdabraniID(leDokumentNazivP), PodatakSubjekta("ID"),
                              OdabraniID(lePoslovnaJedinicaNazivP), dtpDatumP->Date().toDate()})));
}

void TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje::btnPotvrdiClick() {
    bool ok = false;
    const int broj = edtBrojP->text().toInt(&ok);
    // An invalid date, due date or number stops here without a message and leaves the dialog open.
    if (!dtpDatumP->DateValid() || !dtpRokPlacanjaDatumP->DateValid() || !ok)
        return;
    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    const QDate datum = dtpDatumP->Date().toDate();
    // The question appears only when the years differ, since && stops at a false left side. A
    // December source with a sale dated in January asks; only Yes goes on, and another answer
    // returns to the open dialog.
    if (datum.year() != forma_.qZaglavlja->FieldByName("Datum").AsDateTime().date().year() &&
        framework::AskYesNo(QStringLiteral(
            "Izabrani dokument i dokument prodaje kojeg želite generirati\r\nnisu u istoj knjigovodstvenoj "
            "godini - "
            "provjerite datume!\r\n\r\nŽelite nastaviti generiranje dokumenta pod tim uvjetima?")) !=
            QMessageBox::Yes)
        return;
    // Partner, unit and document are required only when the source's kind names a next kind; with
    // an empty sljedecaVrsta_ blank choices go into the request.
    if (!sljedecaVrsta_.isEmpty() &&
        (OdabraniID(lePoslovniPartnerP).isEmpty() || OdabraniID(lePoslovnaJedinicaNazivP).isEmpty() ||
         OdabraniID(leDokumentNazivP).isEmpty()))
        return;
    ZahtjevGeneriranjaProdaje z;
    z.izvorID = izvorID_;
    z.radnaOrganizacijaID = PodatakSubjekta(QStringLiteral("ID"));
    z.poslovnaJedinicaID = OdabraniID(lePoslovnaJedinicaNazivP);
    z.dokumentID = OdabraniID(leDokumentNazivP);
    z.klasa = DokumentProdaje(conn).KlasaVrste(z.dokumentID);
    z.sljedecaVrstaID = sljedecaVrsta_;
    z.datum = datum;
    z.valuta = dtpRokPlacanjaDatumP->Date().toDate();
    z.broj = broj;
    z.poslovniPartnerID = OdabraniID(lePoslovniPartnerP);
    z.fakturiraID = OdabraniID(leDjelatnik);
    z.nacinPlacanjaID = OdabraniID(leNacinPlacanja);
    z.neInicijalizirajOpis = neOpis_;
    z.neInicijalizirajNapomenu = neNapomena_;
    z.neInitOpisStavke = neOpisStavke_;
    z.korisnik = framework::dokumentServisi().Korisnik();
    RezultatGeneriranjaProdaje r;
    try {
        // A throw leaves the dialog open with its values, and the form keeps showing what it
        // showed.
        r = StornoIGeneriranjeProdaje(conn).Generiraj(z);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The sale is shown in this form or in a window of its class; cash invoice windows already
    // open come to the front on it.
    framework::Guard([&] { PrikaziNastaliDokument(forma_, r.prodajaID, true); });
    accept();
}

bool OtvoriStornoIGeneriranjeProdaje(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    // The constructor dereferences the header query and reads its current row, so another form
    // class, a closed query or a null ID must be turned away first.
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje dijalog(*f);
    // A reservation already turned into a sale: named, marked "F", and nothing more.
    if (!dijalog.VecGeneriran().isEmpty()) {
        framework::ShowMessage(dijalog.VecGeneriran());
        framework::Guard([&] {
            StornoIGeneriranjeProdaje(*f->qZaglavlja->Connection())
                .OznaciGeneriran(f->qZaglavlja->FieldByName("ID").AsString());
        });
        // False even though the source has just been marked, because this call produced no new
        // document.
        return false;
    }
    return framework::ShowModal(dijalog) == QDialog::Accepted;
}

} // namespace sales::dokumenti
