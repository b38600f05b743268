/*
 * Copies the current document of an open sales form into a new one under a date, number, unit,
 * kind and partner chosen by the user. The opener checks the form and runs the dialog modally. The
 * constructor fills the fields from the form's current header and proposes a number, and the
 * confirm handler packs the fields into one request for KopiranjeDokumenta. The source ID is taken
 * once at construction, and the last proposed number is kept beside what the user types.
 */
#include "sales/dokumenti/TfrmFakturiranjeKopirajDokument.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/KopiranjeDokumenta.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace sales::dokumenti {

TfrmFakturiranjeKopirajDokument::TfrmFakturiranjeKopirajDokument(TfrmFakturiranjeKnjizenje& owner)
    : QDialog(&owner), forma_(owner) {
    setWindowTitle(QStringLiteral("Kopiraj u novi dokument"));
    auto* l = new QFormLayout(this);
    dtpDatum = new framework::TKWDateEdit(this);
    edtBroj = new QLineEdit(this);
    edtBroj->setAlignment(Qt::AlignRight);
    lePoslovnaJedinicaNaziv = new QComboBox(this);
    leDokumentNaziv = new QComboBox(this);
    lePoslovniPartner = new QComboBox(this);
    l->addRow(QStringLiteral("Datum:"), dtpDatum);
    l->addRow(QStringLiteral("Broj:"), edtBroj);
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNaziv);
    l->addRow(QStringLiteral("Dokument:"), leDokumentNaziv);
    l->addRow(QStringLiteral("Poslovni partner:"), lePoslovniPartner);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPrikazi->setDefault(true);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });

    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    izvorID_ = forma_.qZaglavlja->FieldByName("ID").AsString();
    PopuniPadajuci(lePoslovnaJedinicaNaziv, conn, DokumentProdaje::SqlJedinicaSubjekta(true),
                   forma_.qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                   {{"ro", PodatakSubjekta(QStringLiteral("ID"))}});
    PopuniPadajuci(leDokumentNaziv, conn, KopiranjeDokumenta::SqlVrsta(forma_.FModul),
                   forma_.qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString());
    PopuniPadajuci(lePoslovniPartner, conn, DokumentProdaje::SqlPartnera(),
                   forma_.qZaglavlja->FieldByName("PoslovniPartnerID").AsString());
    dtpDatum->SetDate(QDate::currentDate());
    // The proposal depends on the kind, unit and date, so it runs after those are set. The change
    // handlers are connected later still: filling a combo box changes its index, and an earlier
    // connection would ask for numbers while the choices are half loaded.
    InicijalizirajBroj();
    framework::On(leDokumentNaziv, &QComboBox::currentIndexChanged, this, [this] { InicijalizirajBroj(); });
    framework::On(lePoslovnaJedinicaNaziv, &QComboBox::currentIndexChanged, this,
                  [this] { InicijalizirajBroj(); });
}

// Writes the next number for the kind, entity, unit and date both to the field and to
// predlozeniBroj_. A number typed by hand is overwritten when the kind or unit changes. With an
// invalid date nothing is touched, so the earlier proposal and text stay.
void TfrmFakturiranjeKopirajDokument::InicijalizirajBroj() {
    if (!dtpDatum->DateValid())
        return;
    documents::PravilaZaglavljaProdaje p(*forma_.qZaglavlja->Connection());
    predlozeniBroj_ =
        p.IduciBroj(documents::KljucBroja{OdabraniID(leDokumentNaziv), PodatakSubjekta("ID"),
                                          OdabraniID(lePoslovnaJedinicaNaziv), dtpDatum->Date().toDate()});
    edtBroj->setText(QString::number(predlozeniBroj_));
}

void TfrmFakturiranjeKopirajDokument::btnPrikaziClick() {
    bool ok = false;
    const int broj = edtBroj->text().toInt(&ok);
    if (!dtpDatum->DateValid()) {
        dtpDatum->setFocus();
        return;
    }
    // An empty text or one such as 12a fails toInt, and the dialog just stays open.
    if (!ok)
        return;
    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    ZahtjevKopije z;
    z.izvorID = izvorID_;
    z.radnaOrganizacijaID = PodatakSubjekta(QStringLiteral("ID"));
    z.poslovnaJedinicaID = OdabraniID(lePoslovnaJedinicaNaziv);
    z.dokumentID = OdabraniID(leDokumentNaziv);
    z.datum = dtpDatum->Date().toDate();
    z.broj = broj;
    // Both numbers travel: with 12 proposed and 20 typed, broj is 20 and predlozeniBroj is 12, so
    // the two can be told apart.
    z.predlozeniBroj = predlozeniBroj_;
    z.poslovniPartnerID = OdabraniID(lePoslovniPartner);
    z.rokPlacanjaSubjekta = PodatakSubjekta(QStringLiteral("ProdajaRokPlacanjaDana"));
    z.klasa = DokumentProdaje(conn).KlasaVrste(z.dokumentID);
    z.korisnik = framework::dokumentServisi().Korisnik();
    QString id;
    try {
        id = KopiranjeDokumenta(conn).Kopiraj(z);
    } catch (const std::exception& e) {
        // On failure the dialog stays open with its values, so the user can change them and
        // confirm again.
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The copy is shown in this form or in a window of its class.
    framework::Guard([&] { PrikaziNastaliDokument(forma_, id); });
    accept();
}

bool OtvoriKopiranjeDokumenta(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    // A form of another class, a closed header query or a null ID gives false before the
    // constructor reads the header.
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    TfrmFakturiranjeKopirajDokument dijalog(*f);
    return framework::ShowModal(dijalog) == QDialog::Accepted;
}

} // namespace sales::dokumenti
