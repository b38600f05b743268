/*
 * Collects the unit, stock period, record date, document and VAT choice for a change of the VAT
 * rate, and starts the generator of the records. The record date and the chosen VAT together
 * determine the two rate edits, which PodesiPDVStope refills whenever either changes. On
 * confirmation btnPrikaziClick takes a snapshot through Parametri, has it checked, makes sure the
 * record's document exists and only then runs the generator, which can ask and tell the user
 * things through two callbacks. The form stays open after a run.
 */
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/Cijene.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"

#include <QApplication>
#include <QCheckBox>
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

TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza::TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza(
    QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza"));
    SetCaption(QStringLiteral("Generiranje zapisnika o promjeni PDV-a"));
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("&Osnovno"), this);
    auto* f = new QFormLayout(osnovno);
    lePoslovnaJedinicaNaziv = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaNaziv);
    auto* razdoblje = new QGroupBox(QStringLiteral("Stanje zaliha od - do datuma:"), osnovno);
    auto* fr = new QFormLayout(razdoblje);
    dtpOdDatuma = new framework::TKWDateEdit(razdoblje);
    dtpDoDatuma = new framework::TKWDateEdit(razdoblje);
    fr->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    fr->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    f->addRow(razdoblje);
    auto* knjizenje = new QGroupBox(QStringLiteral("Datum knjiženja:"), osnovno);
    auto* fk = new QFormLayout(knjizenje);
    dtpDatumDokumenta = new framework::TKWDateEdit(knjizenje);
    fk->addRow(QStringLiteral("Datum zapisnika:"), dtpDatumDokumenta);
    f->addRow(knjizenje);
    auto* dok = new QGroupBox(QStringLiteral("Na osnovu dokumenta:"), osnovno);
    auto* ld = new QHBoxLayout(dok);
    rbDokumentSvi = new QRadioButton(QStringLiteral("Svi"), dok);
    rbDokumentJedan = new QRadioButton(dok);
    leDokument = new QComboBox(dok);
    ld->addWidget(rbDokumentSvi);
    ld->addWidget(rbDokumentJedan);
    ld->addWidget(leDokument, 1);
    // All documents is the starting choice; Parametri then leaves the document ID empty whatever
    // the list holds.
    rbDokumentSvi->setChecked(true);
    documents::PoveziIzbor(leDokument, rbDokumentSvi, rbDokumentJedan);
    f->addRow(dok);
    lePDVNaziv = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Porez na dodanu vrijednost:"), lePDVNaziv);
    auto* ostalo = new QGroupBox(QStringLiteral("Ostalo:"), osnovno);
    auto* fo = new QFormLayout(ostalo);
    edtStopaPDVStara = new QLineEdit(ostalo);
    edtStopaPDVNova = new QLineEdit(ostalo);
    edtStopaPDVStara->setAlignment(Qt::AlignRight);
    edtStopaPDVNova->setAlignment(Qt::AlignRight);
    fo->addRow(QStringLiteral("Stara stopa PDV-a:"), edtStopaPDVStara);
    fo->addRow(QStringLiteral("Nova stopa PDV-a:"), edtStopaPDVNova);
    cbZadrziPostojeceCijeneSPDVom =
        new QCheckBox(QStringLiteral("Zadrži postojeće cijene s PDV-om:"), ostalo);
    // By default the prices with VAT are kept and the price list is left alone, since the switch
    // below starts off.
    cbZadrziPostojeceCijeneSPDVom->setChecked(true);
    cbNovaCijenaUProdanomCjeniku =
        new QCheckBox(QStringLiteral("Ažuriraj cijene u prodajnom cjeniku:"), ostalo);
    fo->addRow(cbZadrziPostojeceCijeneSPDVom);
    fo->addRow(cbNovaCijenaUProdanomCjeniku);
    f->addRow(ostalo);
    glavni->addWidget(osnovno);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    // Filling the list in FormShow may already fire this while the record date is still unset;
    // PodesiPDVStope then returns without a query.
    On(lePDVNaziv, &QComboBox::currentIndexChanged, this, [this] { PodesiPDVStope(); });
    On(dtpDatumDokumenta, &QLineEdit::editingFinished, this, [this] { PodesiPDVStope(); });
    // Leaving either period edit puts the record on the day after the period.
    for (framework::TKWDateEdit* e : {dtpOdDatuma, dtpDoDatuma})
        On(e, &QLineEdit::editingFinished, this, [this] {
            // A period ending on 31.12.2024 puts the record on 1.1.2025, replacing a record date
            // typed by hand. An invalid end date leaves the record date as it was.
            if (dtpDoDatuma->DateValid())
                dtpDatumDokumenta->SetDate(QDateTime(dtpDoDatuma->Date().toDate().addDays(1), QTime(0, 0)));
            // Called directly because Qt sends editingFinished for the user's edits, not for text
            // set by code, so the new record date would not refresh the rates by itself.
            PodesiPDVStope();
        });
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    documents::NapuniIzbor(
        lePoslovnaJedinicaNaziv, conn,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                       "CAST(NULLIF(%1, '') AS uuid) ORDER BY Naziv")
            .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}'))));
    // Only documents with Dugovni = 1 are offered as the basis.
    documents::NapuniIzbor(
        leDokument, conn,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Dugovni = 1 ORDER BY Naziv"));
    documents::NapuniIzbor(
        lePDVNaziv, conn,
        QStringLiteral("SELECT ID, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Naziv"));
    // The default unit can be picked only once the list has been filled above.
    documents::Izaberi(lePoslovnaJedinicaNaziv, dokumentServisi().PodatakRadneOrganizacije(
                                                    QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")));
    const QDate danas = QDate::currentDate();
    // The defaults follow the same rule as the period edits, with the record on the day after the
    // period: on 15.3.2025 the period is 1.1.2025 to 14.3.2025 and the record is dated 15.3.2025.
    dtpOdDatuma->SetDate(QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(danas.addDays(-1), QTime(0, 0)));
    dtpDatumDokumenta->SetDate(QDateTime(danas, QTime(0, 0)));
    if (lePDVNaziv->count() > 0)
        lePDVNaziv->setCurrentIndex(0);
    // Needed even after the index is set: if the first VAT was already current, Qt reports no
    // change and the rates would stay empty.
    PodesiPDVStope();
    lePoslovnaJedinicaNaziv->setFocus();
}

// Looks up both rates for the chosen VAT on the record date and overwrites whatever the edits
// hold, including rates typed by hand. A later change of date or VAT therefore discards a manual
// correction.
void TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza::PodesiPDVStope() {
    const QString porez = documents::Izabrano(lePDVNaziv);
    // With no valid date or no VAT chosen, the edits keep their previous text; they are not
    // cleared.
    if (!dtpDatumDokumenta->DateValid() || porez.isEmpty())
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QDateTime d = dtpDatumDokumenta->Date().toDateTime();
    // The two lookups differ only in the flag: true gives the old rate and false the new one, both
    // for the same day.
    edtStopaPDVStara->setText(QString::number(funkcije::DajStopuPDVa(conn, porez, true, d)));
    edtStopaPDVNova->setText(QString::number(funkcije::DajStopuPDVa(conn, porez, false, d)));
}

// Makes no judgement of its own: what is missing or invalid is passed on as an empty value for
// ProvjeriPromjenuPoreza to deal with.
PodaciPromjenePoreza TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza::Parametri() const {
    PodaciPromjenePoreza p;
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.poslovnaJedinicaID = documents::Izabrano(lePoslovnaJedinicaNaziv);
    p.porezID = documents::Izabrano(lePDVNaziv);
    p.dokumentID = rbDokumentJedan->isChecked() ? documents::Izabrano(leDokument) : QString();
    // An invalid date becomes a null QDate, so the check can tell it from a real day.
    p.odDatuma = dtpOdDatuma->DateValid() ? dtpOdDatuma->Date().toDate() : QDate();
    p.doDatuma = dtpDoDatuma->DateValid() ? dtpDoDatuma->Date().toDate() : QDate();
    p.datumZapisnika = dtpDatumDokumenta->DateValid() ? dtpDatumDokumenta->Date().toDate() : QDate();
    // The rates go on as the text in the edits, so a value typed by the user counts and nothing is
    // parsed here.
    p.staraStopa = edtStopaPDVStara->text();
    p.novaStopa = edtStopaPDVNova->text();
    p.zadrziCijeneSPDVom = cbZadrziPostojeceCijeneSPDVom->isChecked();
    p.azurirajCjenik = cbNovaCijenaUProdanomCjeniku->isChecked();
    return p;
}

void TfrmFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza::btnPrikaziClick() {
    framework::Guard([this] {
        const PodaciPromjenePoreza p = Parametri();
        // The radio button's state is passed separately because an empty document ID is ambiguous:
        // it can mean all documents, or one document wanted but none selected.
        const QString poruka = ProvjeriPromjenuPoreza(p, rbDokumentJedan->isChecked());
        // The check has three outcomes. An empty text lets the run go on, a text with words is
        // shown and stops it, and a text of spaces only stops it silently. That is why the display
        // tests the trimmed text and the return tests the raw one.
        if (!poruka.trimmed().isEmpty())
            framework::ShowMessage(poruka);
        if (!poruka.isEmpty())
            return;
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        // Done before the wait cursor is set, so the message appears under the normal cursor and
        // nothing has been generated yet.
        if (DokumentZapisnikaOPromjeniPDVa(conn).isEmpty()) {
            framework::ShowMessage(
                QStringLiteral("Nije uspjelo formiranje dokumenta Zapisnik o promjeni PDV-a."));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RezultatPromjenePoreza r;
        try {
            r = GenerirajZapisnikOPromjeniPoreza(conn, p,
                                                 {[](const QString& t) {
                                                      // A question can come in the middle of the run, so
                                                      // the wait cursor is lifted while the user answers.
                                                      // It must be set again afterwards, or the restore at
                                                      // the end of the run would have no matching cursor
                                                      // to remove.
                                                      QApplication::restoreOverrideCursor();
                                                      const bool da = framework::AskedYes(t);
                                                      QApplication::setOverrideCursor(Qt::WaitCursor);
                                                      return da;
                                                  },
                                                  [](const QString& t) { framework::ShowMessage(t); }});
        } catch (...) {
            // Restores the cursor on failure too, then lets the exception go on to Guard; the
            // refresh and the closing message are skipped.
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        // Open price lists are refreshed only when the result asks for it, and before the message,
        // so they are already up to date while the user reads it.
        if (r.cjenik.osvjezi)
            TfrmFakturiranjeZapisnikOPromjeniCijena::OsvjeziOtvoreneCjenike();
        framework::ShowMessage(documents::PorukaGeneriranihZapisnika(r.zapisnika));
    });
}

} // namespace sales::cjenik
