/*
 * Collects the filters and the amount of a price change and runs the generator with them. The
 * constructor only creates and wires the controls; FormShow fills the lists and the starting
 * dates. On btnPrikazi, Parametri reads the widgets once into a PodaciPromjeneCijena, and that
 * same value is checked and then handed to GenerirajZapisnikOPromjeniCijena, so what was checked
 * is what runs. The outcome's message is shown afterwards, and open price lists are reloaded only
 * when items were produced.
 */
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::cjenik {

using framework::dokumentServisi;
using framework::On;

// An empty modul falls back to "Prodaja". The caption is built from FModul, not from the argument,
// so it begins with "Prodaja - " in that case.
TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena::TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena(
    QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul.isEmpty() ? QStringLiteral("Prodaja") : modul) {
    setObjectName(QStringLiteral("frmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena"));
    SetCaption(FModul + QStringLiteral(" - Generiranje zapisnika o promjeni cijena"));
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("&Osnovno"), this);
    auto* f = new QFormLayout(osnovno);
    lePoslovnaJedinicaNaziv = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNaziv);
    auto* datumi = new QWidget(osnovno);
    auto* ld = new QHBoxLayout(datumi);
    ld->setContentsMargins(0, 0, 0, 0);
    dtpOdDatuma = new framework::TKWDateEdit(datumi);
    dtpDoDatuma = new framework::TKWDateEdit(datumi);
    dtpOdDatuma->setToolTip(QStringLiteral("Od datuma:"));
    dtpDoDatuma->setToolTip(QStringLiteral("Do datuma:"));
    ld->addWidget(dtpOdDatuma);
    ld->addWidget(dtpDoDatuma);
    // Each letter serves three times: as the button's text, as the end of its object name and as
    // the code given to DatumGumb. 'G' yields a button named btnG that calls DatumGumb('G'), so
    // changing a letter here changes all three.
    const std::pair<char, const char*> gumbi[] = {{'D', "Današnji datum"},
                                                  {'J', "Jučerašnji datum"},
                                                  {'G', "Cijela godina knjiženja"},
                                                  {'T', "Cijela tekuća godina"}};
    for (const auto& [s, savjet] : gumbi) {
        auto* b = new QPushButton(QString(QLatin1Char(s)), datumi);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(s));
        b->setToolTip(QString::fromUtf8(savjet));
        // Off, so that in a dialog the Enter key does not press one of these buttons and overwrite
        // the period.
        b->setAutoDefault(false);
        ld->addWidget(b);
        // The letter is copied into the lambda, because the binding refers to the local array,
        // which is gone by the time a button is clicked.
        On(b, &QPushButton::clicked, this, [this, s = s] { DatumGumb(s); });
    }
    f->addRow(QStringLiteral("Datum:"), datumi);
    // Qt makes radio buttons exclusive among those with the same parent. The document pair sits on
    // dok and the classifier pair on kl, so checking one in the first pair does not clear the
    // second.
    auto* dok = new QWidget(osnovno);
    auto* ldok = new QHBoxLayout(dok);
    ldok->setContentsMargins(0, 0, 0, 0);
    rbDokumentSvi = new QRadioButton(QStringLiteral("Svi"), dok);
    rbDokumentJedan = new QRadioButton(dok);
    leDokument = new QComboBox(dok);
    ldok->addWidget(rbDokumentSvi);
    ldok->addWidget(rbDokumentJedan);
    ldok->addWidget(leDokument, 1);
    rbDokumentSvi->setChecked(true);
    documents::PoveziIzbor(leDokument, rbDokumentSvi, rbDokumentJedan);
    f->addRow(QStringLiteral("Dokument:"), dok);
    leDokumentIskljuciti = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Isključi dokument:"), leDokumentIskljuciti);
    auto* kl = new QWidget(osnovno);
    auto* lk = new QHBoxLayout(kl);
    lk->setContentsMargins(0, 0, 0, 0);
    rbSviKlasifikatori = new QRadioButton(QStringLiteral("Svi"), kl);
    rbOdDoKlasifikatora = new QRadioButton(kl);
    leOdKlasifikatora = new QComboBox(kl);
    leDoKlasifikatora = new QComboBox(kl);
    lk->addWidget(rbSviKlasifikatori);
    lk->addWidget(rbOdDoKlasifikatora);
    lk->addWidget(leOdKlasifikatora, 1);
    lk->addWidget(leDoKlasifikatora, 1);
    rbSviKlasifikatori->setChecked(true);
    // This ties only the "from" list to the radio buttons; the handlers that follow carry the "to"
    // list along.
    documents::PoveziIzbor(leOdKlasifikatora, rbSviKlasifikatori, rbOdDoKlasifikatora);
    // activated comes only from the user's choice, not from setCurrentIndex, so clearing the list
    // here does not run its own handler and check rbOdDoKlasifikatora again.
    On(rbSviKlasifikatori, &QRadioButton::clicked, this, [this] { leDoKlasifikatora->setCurrentIndex(-1); });
    // A chosen "from" classifier is also the "to" one until that is changed.
    On(leOdKlasifikatora, &QComboBox::activated, this,
       [this] { leDoKlasifikatora->setCurrentIndex(leOdKlasifikatora->currentIndex()); });
    On(leDoKlasifikatora, &QComboBox::activated, this, [this] { rbOdDoKlasifikatora->setChecked(true); });
    f->addRow(QStringLiteral("Klasifikatori:"), kl);
    auto* vrsta = new QWidget(osnovno);
    auto* lv = new QHBoxLayout(vrsta);
    lv->setContentsMargins(0, 0, 0, 0);
    // The order of the items is a contract with Parametri, which decodes this list and the method
    // list by index. New items belong at the end, or the tests there must change too.
    cbVrstaZapisnika = new QComboBox(vrsta);
    cbVrstaZapisnika->addItems({QStringLiteral("Sniženje cijena za"), QStringLiteral("Povećanje cijena za")});
    // The value stays text: Parametri passes it on unparsed, so reading the number is left to the
    // code that receives it.
    edtVrijednostZaPromjenu = new QLineEdit(QStringLiteral("0"), vrsta);
    edtVrijednostZaPromjenu->setAlignment(Qt::AlignRight);
    cbZapisnikNacinObracuna = new QComboBox(vrsta);
    cbZapisnikNacinObracuna->addItems({QStringLiteral("%"), QStringLiteral("€"), QStringLiteral("Masa")});
    lv->addWidget(cbVrstaZapisnika);
    lv->addWidget(edtVrijednostZaPromjenu);
    lv->addWidget(cbZapisnikNacinObracuna);
    f->addRow(QStringLiteral("Vrsta zapisnika i način obračuna:"), vrsta);
    auto* novi = new QGroupBox(QStringLiteral("Podaci za novi dokument:"), osnovno);
    auto* fn = new QFormLayout(novi);
    dtpNaDatum = new framework::TKWDateEdit(novi);
    fn->addRow(QStringLiteral("Na datum:"), dtpNaDatum);
    f->addRow(novi);
    glavni->addWidget(osnovno);
    auto* lg = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    lg->addWidget(btnPrikazi);
    lg->addWidget(btnZatvori);
    glavni->addLayout(lg);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// The lists are filled before the default unit is chosen, as only a loaded row can be selected.
// Opened on 15 May 2024, the form offers the period 1 January to 15 May 2024 and the record date
// 15 May 2024.
void TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The braces are stripped from the ID before it is quoted. NULLIF turns an empty ID into NULL,
    // since casting '' to uuid would raise an error; comparing with NULL matches no row, so the
    // list is then empty.
    documents::NapuniIzbor(
        lePoslovnaJedinicaNaziv, conn,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                       "CAST(NULLIF(%1, '') AS uuid) ORDER BY Naziv")
            .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}'))));
    const QString dugovni =
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Dugovni = 1 ORDER BY Naziv");
    documents::NapuniIzbor(leDokument, conn, dugovni);
    documents::NapuniIzbor(leDokumentIskljuciti, conn, dugovni);
    // The classifiers by their codes, the range compares codes.
    for (QComboBox* c : {leOdKlasifikatora, leDoKlasifikatora})
        documents::NapuniIzbor(
            c, conn,
            QStringLiteral("SELECT Oznaka, Oznaka || ' ' || Naziv FROM FakturiranjeKlasifikatori "
                           "WHERE Oznaka IS NOT NULL ORDER BY Naziv"));
    documents::Izaberi(lePoslovnaJedinicaNaziv, dokumentServisi().PodatakRadneOrganizacije(
                                                    QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")));
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(danas, QTime(0, 0)));
    dtpNaDatum->SetDate(QDateTime(danas, QTime(0, 0)));
}

// Both ends of the period are replaced together, at midnight. The posting period is asked for on
// each click and not kept in the form.
void TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena::DatumGumb(char gumb) {
    const auto d = izvjestaji::DatumiGumba(gumb, QDate::currentDate(),
                                           izvjestaji::RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(QDateTime(d.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(d.second, QTime(0, 0)));
}

// Reads the form and judges nothing. A date field without a valid date becomes a null QDate, and a
// choice switched off by its radio button becomes an empty string, even if its list still shows a
// row.
PodaciPromjeneCijena TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena::Parametri() const {
    PodaciPromjeneCijena p;
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.poslovnaJedinicaID = documents::Izabrano(lePoslovnaJedinicaNaziv);
    p.odDatuma = dtpOdDatuma->DateValid() ? dtpOdDatuma->Date().toDate() : QDate();
    p.doDatuma = dtpDoDatuma->DateValid() ? dtpDoDatuma->Date().toDate() : QDate();
    p.naDatum = dtpNaDatum->DateValid() ? dtpNaDatum->Date().toDate() : QDate();
    p.dokumentID = rbDokumentJedan->isChecked() ? documents::Izabrano(leDokument) : QString();
    p.iskljuciDokumentID = documents::Izabrano(leDokumentIskljuciti);
    if (rbOdDoKlasifikatora->isChecked()) {
        p.odKlasifikatora = documents::Izabrano(leOdKlasifikatora);
        p.doKlasifikatora = documents::Izabrano(leDoKlasifikatora);
    }
    p.povecanje = cbVrstaZapisnika->currentIndex() == 1;
    // Index 1 is the amount and 2 the mass; everything else, including -1 for no selection, counts
    // as a percentage.
    p.nacin = cbZapisnikNacinObracuna->currentIndex() == 1   ? NacinPromjene::Iznos
              : cbZapisnikNacinObracuna->currentIndex() == 2 ? NacinPromjene::Masa
                                                             : NacinPromjene::Posto;
    p.vrijednost = edtVrijednostZaPromjenu->text();
    return p;
}

void TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena::btnPrikaziClick() {
    framework::Guard([this] {
        const PodaciPromjeneCijena p = Parametri();
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        // The two radio states go along with the data because an empty dokumentID alone cannot
        // tell "all documents" from "one document, but none chosen".
        QString poruka =
            ProvjeriPromjenuCijena(p, rbDokumentJedan->isChecked(), rbOdDoKlasifikatora->isChecked());
        // The currency check runs only when the first check had no complaint. If it returns false,
        // the run ends here without a further message.
        if (poruka.isEmpty() && !funkcije::RazdobljeUKunama(conn, QDateTime(p.odDatuma, QTime(0, 0)),
                                                            QDateTime(p.doDatuma, QTime(0, 0))))
            return;
        if (!poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            return;
        }
        // Qt keeps override cursors on a stack, so each one set must be restored once on both
        // paths; otherwise the whole application would keep the wait cursor. After an error the
        // exception is passed on once the cursor is back.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RezultatPromjeneCijena r;
        try {
            r = GenerirajZapisnikOPromjeniCijena(conn, p);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        // Restored before the message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        if (r.stavki > 0)
            TfrmFakturiranjeZapisnikOPromjeniCijena::OsvjeziOtvoreneCjenike();
        framework::ShowMessage(r.poruka);
    });
}

} // namespace sales::cjenik
