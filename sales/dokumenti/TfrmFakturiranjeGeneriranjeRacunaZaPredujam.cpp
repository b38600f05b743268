/*
 * Issues an advance invoice for an existing base document. The opener sets the base document's
 * key, the buyer flag and the payment method; FormShow then reads the earlier advances and fills
 * the combo boxes from those values, so it has to run after they are set. Confirming gathers the
 * inputs into one request, which RacunZaPredujam first checks and then issues. The result fields
 * are filled and the dialog accepted only after that succeeds, so a refusal or a failure leaves it
 * open with the entries kept.
 */
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeRacunaZaPredujam.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/RacunZaPredujam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace sales::dokumenti {

TfrmFakturiranjeGeneriranjeRacunaZaPredujam::TfrmFakturiranjeGeneriranjeRacunaZaPredujam(
    QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setWindowTitle(QStringLiteral("Generiranje računa za predujam"));
    auto* l = new QFormLayout(this);
    dtpDatumUplatePredujma = new framework::TKWDateEdit(this);
    edtIznosPredujma = new QLineEdit(this);
    // Only digits, "," and "-".
    edtIznosPredujma->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,\\-]*"), this));
    leDokument = new QComboBox(this);
    leStavka = new QComboBox(this);
    leDjelatnik = new QComboBox(this);
    cbPovratPredujma = new QCheckBox(QStringLiteral("Povrat predujma"), this);
    grdPredujmovi = new QTableWidget(0, 3, this);
    grdPredujmovi->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Iznos"), QStringLiteral("Povrat")});
    grdPredujmovi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPredujmovi->horizontalHeader()->setStretchLastSection(true);
    l->addRow(QStringLiteral("Datum uplate predujma:"), dtpDatumUplatePredujma);
    l->addRow(QStringLiteral("Iznos predujma:"), edtIznosPredujma);
    l->addRow(QStringLiteral("Dokument predujma:"), leDokument);
    l->addRow(QStringLiteral("Stavka predujma:"), leStavka);
    l->addRow(QStringLiteral("Djelatnik:"), leDjelatnik);
    l->addRow(cbPovratPredujma);
    l->addRow(QStringLiteral("Plaćeni predujmovi:"), grdPredujmovi);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
}

// Depends on the three given fields: the key selects the listed advances and the preset employee,
// while the buyer flag and payment method decide which document kinds are offered.
void TfrmFakturiranjeGeneriranjeRacunaZaPredujam::FormShow() {
    const QList<IzdaniPredujam> izdani = RacunZaPredujam(conn_).Predujmovi(FFakturiranjeZaglavljaID);
    grdPredujmovi->setRowCount(static_cast<int>(izdani.size()));
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    for (int i = 0; i < izdani.size(); ++i) {
        grdPredujmovi->setItem(i, 0, new QTableWidgetItem(izdani[i].datum.toString("dd.MM.yyyy")));
        grdPredujmovi->setItem(i, 1, new QTableWidgetItem(hr.toString(izdani[i].iznos, 'f', 2)));
        auto* povrat = new QTableWidgetItem;
        povrat->setCheckState(izdani[i].povrat ? Qt::Checked : Qt::Unchecked);
        grdPredujmovi->setItem(i, 2, povrat);
    }
    // Yesterday is offered as the payment date: opened on 1 May, the dialog shows 30 April.
    dtpDatumUplatePredujma->SetDate(QDate::currentDate().addDays(-1));
    // The kinds by buyer and payment method.
    PopuniPadajuci(leDokument, conn_,
                   RacunZaPredujam::SqlVrsta(FPoslovniPartner_KupacGradanin, FNacinPlacanja));
    // The second row is preselected when there is one; a list with fewer than two rows keeps the
    // selection it was filled with.
    if (leDokument->count() > 1)
        leDokument->setCurrentIndex(1);
    PopuniPadajuci(leStavka, conn_, RacunZaPredujam::SqlRobe());
    if (leStavka->count() > 1)
        leStavka->setCurrentIndex(1);
    edtIznosPredujma->setText(QStringLiteral("0"));
    PopuniPadajuci(leDjelatnik, conn_, RacunZaPredujam::SqlDjelatnika(),
                   RacunZaPredujam(conn_).FakturiraTemelja(FFakturiranjeZaglavljaID));
}

void TfrmFakturiranjeGeneriranjeRacunaZaPredujam::btnPotvrdiClick() {
    ZahtjevPredujma z;
    z.temeljID = FFakturiranjeZaglavljaID;
    z.radnaOrganizacijaID = PodatakSubjekta(QStringLiteral("ID"));
    z.dokumentID = OdabraniID(leDokument);
    z.robaID = OdabraniID(leStavka);
    z.fakturiraID = OdabraniID(leDjelatnik);
    // An unreadable date goes on as a null QDate, so the check below sees that there is none.
    z.datumUplate = dtpDatumUplatePredujma->DateValid() ? dtpDatumUplatePredujma->Date().toDate() : QDate();
    // The amount travels as typed text. The field's validator limits the characters but not their
    // order, so this is not yet a checked number.
    z.iznos = edtIznosPredujma->text();
    z.povrat = cbPovratPredujma->isChecked();
    z.korisnik = framework::dokumentServisi().Korisnik();
    // The check returns its complaints as a list, shown joined in one message, so the user can
    // correct several entries at once before trying again.
    const QStringList greske = RacunZaPredujam::Provjeri(z, z.fakturiraID, z.robaID, z.dokumentID);
    if (!greske.isEmpty()) {
        framework::ShowMessage(greske.join(QStringLiteral("\r\n")));
        return;
    }
    // The header key is taken only from a finished run. When Generiraj throws, its text is shown
    // and the return skips accept(), so the opener sees no OK end.
    try {
        const RezultatPredujma r = RacunZaPredujam(conn_).Generiraj(z);
        FZaglavljeID = r.id;
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // From here on the advance invoice exists. These fields tell the opener which document it was
    // given; the unit is that of the base document, not one chosen in this dialog.
    FDokumentFakturiranjaID = z.dokumentID;
    FDokumentFakturiranjaNaziv = leDokument->currentText();
    FDokumentFakturiranjaKlasa = DokumentProdaje(conn_).KlasaVrste(z.dokumentID);
    FPoslovnaJedinicaID = RacunZaPredujam(conn_).PoslovnaJedinicaTemelja(FFakturiranjeZaglavljaID);
    accept();
}

} // namespace sales::dokumenti
