/*
 * Builds the dialog that makes invoices from the delivery notes of a period, and runs that
 * generation. The constructor lays out the controls and wires the buttons, FormShow fills the
 * lists and proposes the starting choices, and Parametri gathers the choices into one
 * PodaciOtpremnica. The confirm handler hands that structure in turn to the check, to the search
 * for missing contract prices and to the generation. FormShow has to run before the first
 * confirmation, because it sets the invoice kind in dokumentRacunaID_, and Parametri refuses while
 * that is empty.
 */
#include "sales/pregled/TfrmProdajaGeneriranjeRacunaPoOtpremnicama.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/pregled/SkupNovihRacuna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::pregled {

using framework::dokumentServisi;
using framework::On;

namespace {

// Drops the braces of a GUID and quotes the rest for SQL, so {AB} becomes 'AB'. An empty ID
// becomes '', which the statement in FormShow turns into NULL with NULLIF, since casting '' to
// uuid would fail.
QString guidLiteralOtp(const QString& id) {
    return rtl::QuotedStr(QString(id).remove('{').remove('}'));
}

} // namespace

// An empty modul stands for "Prodaja"; other texts are kept for the caption. The lists stay empty
// here, as they need the connection and the entity that FormShow reads.
TfrmProdajaGeneriranjeRacunaPoOtpremnicama::TfrmProdajaGeneriranjeRacunaPoOtpremnicama(QWidget* owner,
                                                                                       const QString& modul)
    : TfrmInheritForm(owner), FModul(modul.isEmpty() ? QStringLiteral("Prodaja") : modul) {
    setObjectName(QStringLiteral("frmProdajaGeneriranjeRacunaPoOtpremnicama"));
    SetCaption(FModul + QStringLiteral(" - Generiranje računa po otpremnicama"));
    auto* glavni = new QVBoxLayout(this);
    auto* otp = new QGroupBox(QStringLiteral("Otpremnice:"), this);
    auto* lo = new QFormLayout(otp);
    dtpOdDatuma = new framework::TKWDateEdit(otp);
    dtpDoDatuma = new framework::TKWDateEdit(otp);
    lo->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    lo->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    // Adds one "all or one" row and hands the new controls back through the reference parameters,
    // so the members are set by this call. Each row gets its own widget as the parent of its two
    // radio buttons: Qt makes buttons of one parent exclude each other, so with a shared parent a
    // choice in one row would clear the others.
    const auto izbor = [&](const char* natpis, const char* sve, QRadioButton*& rbSve, QRadioButton*& rbJedan,
                           QComboBox*& c) {
        auto* red = new QWidget(otp);
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        rbSve = new QRadioButton(QString::fromUtf8(sve), red);
        rbJedan = new QRadioButton(red);
        c = new QComboBox(red);
        l->addWidget(rbSve);
        l->addWidget(rbJedan);
        l->addWidget(c, 1);
        lo->addRow(QString::fromUtf8(natpis), red);
        documents::PoveziIzbor(c, rbSve, rbJedan);
    };
    izbor("Poslovna jedinica:", "Sve", rbPoslovnaJedinicaOtpremniceSve, rbPoslovnaJedinicaOtpremniceJedna,
          lePoslovnaJedinicaOtpremniceNaziv);
    izbor("Poslovni partner:", "Svi", rbPoslovniPartnerSvi, rbPoslovniPartnerJedan, lePoslovniPartner);
    izbor("Dokument:", "Svi", rbDokumentSvi, rbDokumentJedan, leDokumentOtpremnice);
    // Partner and kind start at "all". The unit row gets its start in FormShow, which picks the
    // single unit when the entity has a default one.
    rbPoslovniPartnerSvi->setChecked(true);
    rbDokumentSvi->setChecked(true);
    glavni->addWidget(otp);

    auto* rac = new QGroupBox(QStringLiteral("Računi:"), this);
    auto* lr = new QFormLayout(rac);
    dtpDatumRacuna = new framework::TKWDateEdit(rac);
    lePoslovnaJedinicaRacunaNaziv = new QComboBox(rac);
    leDokumentRacuna = new QComboBox(rac);
    leDjelatnik = new QComboBox(rac);
    leNacinPlacanja = new QComboBox(rac);
    lr->addRow(QStringLiteral("Datum računa:"), dtpDatumRacuna);
    lr->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinicaRacunaNaziv);
    lr->addRow(QStringLiteral("Dokument:"), leDokumentRacuna);
    lr->addRow(QStringLiteral("Fakturira:"), leDjelatnik);
    lr->addRow(QStringLiteral("Način plaćanja:"), leNacinPlacanja);
    cbKontrolaUgovornogCjenika =
        new QCheckBox(QStringLiteral("Kontrola ugovornog cjenika (Cijene bez PDV-a)"), rac);
    cbUpozorenje =
        new QCheckBox(QStringLiteral("Upozorenje kod različite cijene u cjeniku i u otpremnici"), rac);
    lr->addRow(cbKontrolaUgovornogCjenika);
    lr->addRow(cbUpozorenje);
    glavni->addWidget(rac);

    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    // The invoice date follows the period's end as it is typed.
    On(dtpDoDatuma, &QLineEdit::textEdited, this, [this] { dtpDatumRacuna->SetDate(dtpDoDatuma->Date()); });
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Fills every list before it positions any of them, because Izaberi looks for the ID among the
// items already there.
void TfrmProdajaGeneriranjeRacunaPoOtpremnicama::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // Just "Proizvodnja" selects the production column; any other module falls back to sales. The
    // result is one of two fixed words, which is why it can go into the SQL as a column name and
    // into a setting's name below.
    const QString modulStupac =
        FModul == QStringLiteral("Proizvodnja") ? QStringLiteral("Proizvodnja") : QStringLiteral("Prodaja");
    // Both arguments go into one arg call, which replaces %1 and %2 in a single pass. An empty
    // entity ID gives a comparison with NULL and so an empty list; a unit whose module flag is
    // NULL counts as not belonging to the module.
    const QString jedinice =
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                       "RadnaOrganizacijaID = CAST(NULLIF(%1, '') AS uuid) AND ISNULL(%2, 0) = 1 "
                       "ORDER BY Naziv")
            .arg(guidLiteralOtp(ro), modulStupac);
    documents::NapuniIzbor(lePoslovnaJedinicaOtpremniceNaziv, conn, jedinice);
    documents::NapuniIzbor(lePoslovnaJedinicaRacunaNaziv, conn, jedinice);
    documents::NapuniIzbor(lePoslovniPartner, conn,
                           QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    documents::NapuniIzbor(
        leDokumentOtpremnice, conn,
        QStringLiteral(
            "SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE ISNULL(GeneriranjeRacunaPoOtpremnicama, "
            "0) = 1 ORDER BY Naziv"));
    documents::NapuniIzbor(
        leDokumentRacuna, conn,
        QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
                       "ON k.ID = d.KlasaID WHERE k.Naziv = 'Računi' ORDER BY d.Naziv"));
    documents::NapuniIzbor(leDjelatnik, conn,
                           QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime"));
    documents::NapuniIzbor(leNacinPlacanja, conn,
                           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));
    // The setting's name is put together from the module, for example
    // ProdajaDefaultPoslovnaJedinicaID.
    const QString pj =
        dokumentServisi().PodatakRadneOrganizacije(modulStupac + QStringLiteral("DefaultPoslovnaJedinicaID"));
    // The radio button moves to "one" just when the default unit was found in the list, else
    // Parametri would meet a single choice without a value.
    if (documents::Izaberi(lePoslovnaJedinicaOtpremniceNaziv, pj))
        rbPoslovnaJedinicaOtpremniceJedna->setChecked(true);
    documents::Izaberi(lePoslovnaJedinicaRacunaNaziv, pj);
    // The invoice kind is fixed when the window opens.
    dokumentRacunaID_ = PredlozeniDokumentRacuna(conn);
    documents::Izaberi(leDokumentRacuna, dokumentRacunaID_);
    documents::Izaberi(leDjelatnik,
                       documents::PostavkaProdajeKorisnika(conn, QStringLiteral("DefFakturiraID")));
    documents::Izaberi(leNacinPlacanja,
                       documents::PostavkaProdajeKorisnika(conn, QStringLiteral("DefNacinPlacanjaID")));
    // Proposes the whole current month. On 14 February 2025 prvi is 1 February; a month later is 1
    // March and a day back is 28 February, so the length of the month and the turn of the year
    // need no special case.
    const QDate danas = QDate::currentDate();
    const QDate prvi(danas.year(), danas.month(), 1);
    dtpOdDatuma->SetDate(QDateTime(prvi, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(prvi.addMonths(1).addDays(-1), QTime(0, 0)));
    // Set here explicitly, because the link between the two dates hangs on textEdited, which Qt
    // emits for typing and not for text set by code.
    dtpDatumRacuna->SetDate(dtpDoDatuma->Date());
    // The setting may be stored as "True" or as "1"; any other value, an empty one included,
    // leaves the box unticked.
    cbKontrolaUgovornogCjenika->setChecked(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoKontrolaUgovornogCjenika")) ==
            QStringLiteral("True") ||
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoKontrolaUgovornogCjenika")) ==
            QStringLiteral("1"));
}

// Leaves p untouched on false and fills it anew on true. A false carries no reason, so the caller
// can just stay in the dialog. Clerk and payment method are not tested here;
// ProvjeriRacunePoOtpremnicama reports those by message.
bool TfrmProdajaGeneriranjeRacunaPoOtpremnicama::Parametri(PodaciOtpremnica& p) const {
    // Equal dates pass, as a period of one day.
    if (!dtpDatumRacuna->DateValid() || !dtpOdDatuma->DateValid() || !dtpDoDatuma->DateValid() ||
        dtpOdDatuma->Date().toDate() > dtpDoDatuma->Date().toDate())
        return false;
    // A list counts just when its "one" button is checked; under "all" a leftover selection in it
    // is neither tested nor passed on.
    if ((rbPoslovnaJedinicaOtpremniceJedna->isChecked() &&
         documents::Izabrano(lePoslovnaJedinicaOtpremniceNaziv).isEmpty()) ||
        (rbPoslovniPartnerJedan->isChecked() && documents::Izabrano(lePoslovniPartner).isEmpty()) ||
        (rbDokumentJedan->isChecked() && documents::Izabrano(leDokumentOtpremnice).isEmpty()) ||
        documents::Izabrano(lePoslovnaJedinicaRacunaNaziv).isEmpty() || dokumentRacunaID_.isEmpty())
        return false;
    p = {};
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.odDatuma = dtpOdDatuma->Date().toDate();
    p.doDatuma = dtpDoDatuma->Date().toDate();
    p.datumRacuna = dtpDatumRacuna->Date().toDate();
    // An empty ID stands for "all" in this field and in the two after it.
    p.poslovnaJedinicaOtpremnicaID = rbPoslovnaJedinicaOtpremniceJedna->isChecked()
                                         ? documents::Izabrano(lePoslovnaJedinicaOtpremniceNaziv)
                                         : QString();
    p.poslovniPartnerID =
        rbPoslovniPartnerJedan->isChecked() ? documents::Izabrano(lePoslovniPartner) : QString();
    p.dokumentOtpremniceID =
        rbDokumentJedan->isChecked() ? documents::Izabrano(leDokumentOtpremnice) : QString();
    // The text names the chosen kind, else the first of the list.
    p.nazivDokumentaOtpremnice = leDokumentOtpremnice->currentIndex() >= 0
                                     ? leDokumentOtpremnice->currentText()
                                     : leDokumentOtpremnice->itemText(0);
    p.poslovnaJedinicaRacunaID = documents::Izabrano(lePoslovnaJedinicaRacunaNaziv);
    // Comes from the member and not from leDokumentRacuna, so picking another item in that list
    // does not change the kind of the run.
    p.dokumentRacunaID = dokumentRacunaID_;
    p.fakturiraID = documents::Izabrano(leDjelatnik);
    p.nacinPlacanjaID = documents::Izabrano(leNacinPlacanja);
    p.kontrolaUgovornogCjenika = cbKontrolaUgovornogCjenika->isChecked();
    p.upozorenje = cbUpozorenje->isChecked();
    return true;
}

// The steps go from cheap to final: choices, check, contract prices, generation. Each of the first
// three can stop the run with the dialog left open for a correction; it closes after the
// generation.
void TfrmProdajaGeneriranjeRacunaPoOtpremnicama::btnPrikaziClick() {
    framework::Guard([this] {
        PodaciOtpremnica p;
        if (!Parametri(p))
            return;
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        const QString poruka = ProvjeriRacunePoOtpremnicama(conn, p);
        if (!poruka.isEmpty()) {
            // An empty message means the run may go on. The focus is chosen by comparing the whole
            // text, so a reworded message in the check has to be changed here too, or the focus
            // falls to the invoice kind.
            framework::ShowMessage(poruka);
            (poruka == QStringLiteral("Niste izabrali način plaćanja.") ? leNacinPlacanja
             : poruka == QStringLiteral("Niste izabrali djelatnika.")   ? leDjelatnik
                                                                        : leDokumentRacuna)
                ->setFocus();
            return;
        }
        // One missing contract price is enough to stop the run: the list is shown as a report and
        // no invoice is made.
        if (p.kontrolaUgovornogCjenika) {
            const QList<NedostajucaCijena> nedostaje = NedostajuceUgovorneCijene(conn, p);
            if (!nedostaje.isEmpty()) {
                framework::izvjestaj::RepBegin(0, false);
                IspisiNedostajuceCijene(nedostaje);
                framework::izvjestaj::RepEnd(this, false);
                return;
            }
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int n = 0;
        // Override cursors form a stack in Qt, so the one set above needs exactly one restore on
        // either way out. The error is passed on after the restore, without which the wait cursor
        // would stay.
        try {
            n = GenerirajRacunePoOtpremnicama(conn, p,
                                              [](const QString& t) { return framework::AskedYes(t); });
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        framework::ShowMessage(PorukaGeneriranihRacuna(n));
        close();
    });
}

} // namespace sales::pregled
