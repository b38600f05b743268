/*
 * Collects the unit, period, rounding and price choices and hands them to the generator of the
 * records. The constructor only builds the widgets and their links; FormShow later fills the unit
 * list and the starting dates from the shared connection. DatumGumb rewrites the dates from the
 * quick buttons. The widgets are the only state: btnPrikaziClick checks them, takes one snapshot
 * through Parametri, runs the generator on it, shows the outcome and closes the form.
 */
#include "sales/cjenik/TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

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

namespace {

// The decimals typed beside a rounding switch; 4 when they are no number.
int decimaleIzravnanja(QLineEdit* e) {
    // The number used is written back, so the edit shows what the run really takes: " 3 " becomes
    // "3" and gives 3, while "abc" or an empty edit becomes "4" and gives 4.
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    e->setText(QString::number(ok ? n : 4));
    return ok ? n : 4;
}

} // namespace

TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju::
    TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju"));
    SetCaption(QStringLiteral("Generiranje zapisnika o financijskom izravnanju"));
    auto* glavni = new QVBoxLayout(this);
    auto* gpj = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    auto* lpj = new QHBoxLayout(gpj);
    // Both radio buttons have gpj as their parent, and that is what makes Qt treat them as
    // exclusive. With different parents both could be on at once.
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gpj);
    rbPoslovnaJedinicaJedna = new QRadioButton(gpj);
    lePoslovnaJedinicaNaziv = new QComboBox(gpj);
    lpj->addWidget(rbPoslovnaJedinicaSve);
    lpj->addWidget(rbPoslovnaJedinicaJedna);
    lpj->addWidget(lePoslovnaJedinicaNaziv, 1);
    rbPoslovnaJedinicaSve->setChecked(true);
    documents::PoveziIzbor(lePoslovnaJedinicaNaziv, rbPoslovnaJedinicaSve, rbPoslovnaJedinicaJedna);
    glavni->addWidget(gpj);
    auto* gd = new QGroupBox(QStringLiteral("Od datuma:"), this);
    auto* ld = new QHBoxLayout(gd);
    dtpOdDatuma = new framework::TKWDateEdit(gd);
    dtpDoDatuma = new framework::TKWDateEdit(gd);
    ld->addWidget(dtpOdDatuma);
    ld->addWidget(dtpDoDatuma);
    // The letter is the caption, the end of the object name and the argument of DatumGumb, so a
    // new button needs a branch there or a letter that DatumiGumba handles.
    const std::pair<char, const char*> gumbi[] = {{'D', "Današnji datum"},
                                                  {'J', "Jučerašnji datum"},
                                                  {'G', "Cijela godina knjiženja"},
                                                  {'T', "Cijela tekuća godina"},
                                                  {'P', "Prošla godina"}};
    for (const auto& [s, savjet] : gumbi) {
        auto* b = new QPushButton(QString(QLatin1Char(s)), gd);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(s));
        b->setToolTip(QString::fromUtf8(savjet));
        // Keeps Enter in a field of a dialog from pressing one of the date buttons.
        b->setAutoDefault(false);
        ld->addWidget(b);
        // The letter is copied into the handler because the loop variable is gone by the time of a
        // click.
        On(b, &QPushButton::clicked, this, [this, s = s] { DatumGumb(s); });
    }
    glavni->addWidget(gd);
    auto* go = new QGroupBox(QStringLiteral("Ostalo:"), this);
    auto* fo = new QFormLayout(go);
    cbRoundStanje = new QCheckBox(QStringLiteral("Dohvat stanja zaokruži na"), go);
    edtRoundStanje = new QLineEdit(QStringLiteral("4"), go);
    cbRoundSaldo = new QCheckBox(QStringLiteral("Dohvat salda zaokruži na"), go);
    // An untouched form rounds the balance to 2 decimals and leaves the stock unrounded, so
    // Parametri gives decimaleSalda 2 and decimaleStanja -1. The 4 beside the first switch counts
    // only once that switch is on.
    cbRoundSaldo->setChecked(true);
    edtRoundSaldo = new QLineEdit(QStringLiteral("2"), go);
    fo->addRow(cbRoundStanje, edtRoundStanje);
    fo->addRow(cbRoundSaldo, edtRoundSaldo);
    cbZadnjaCijenaIzCjenika = new QCheckBox(QStringLiteral("Dohvat zadnje cijene iz prodajnog cjenika"), go);
    cbTemeljemCijenaSPDVom =
        new QCheckBox(QStringLiteral("Zapisnik generiraj temeljem prodajnih cijena s PDV-om"), go);
    cbTemeljemCijenaSPDVom->setChecked(true);
    fo->addRow(cbZadnjaCijenaIzCjenika);
    fo->addRow(cbTemeljemCijenaSPDVom);
    glavni->addWidget(go);
    gbPoslovneJediniceKomisija = new QGroupBox(QStringLiteral("Poslovne jedinice:"), this);
    auto* lk = new QHBoxLayout(gbPoslovneJediniceKomisija);
    cbGlavnoSkladiste = new QCheckBox(QStringLiteral("Glavno skladište"), gbPoslovneJediniceKomisija);
    cbKomisionaSkladista = new QCheckBox(QStringLiteral("Komisiona skladišta"), gbPoslovneJediniceKomisija);
    cbNeoznacenaSkladista = new QCheckBox(QStringLiteral("Neoznačeno"), gbPoslovneJediniceKomisija);
    for (QCheckBox* c : {cbGlavnoSkladiste, cbKomisionaSkladista, cbNeoznacenaSkladista}) {
        c->setChecked(true);
        lk->addWidget(c);
    }
    glavni->addWidget(gbPoslovneJediniceKomisija);
    // The consignment marks apply only to all units.
    On(rbPoslovnaJedinicaJedna, &QRadioButton::toggled, this,
       [this] { gbPoslovneJediniceKomisija->setEnabled(!rbPoslovnaJedinicaJedna->isChecked()); });
    auto* lg = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    lg->addWidget(btnPrikazi);
    lg->addWidget(btnZatvori);
    glavni->addLayout(lg);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The braces are stripped from the ID before it is quoted. An empty ID turns into NULL, which
    // equals no row, so the list stays empty instead of the cast to uuid failing.
    documents::NapuniIzbor(
        lePoslovnaJedinicaNaziv, conn,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                       "CAST(NULLIF(%1, '') AS uuid) ORDER BY Naziv")
            .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}'))));
    // A unit's own price choice sets the switch.
    On(lePoslovnaJedinicaNaziv, &QComboBox::currentIndexChanged, this, [this] {
        // Runs on each change of unit and overwrites a switch set by hand; a unit with no value
        // stored counts as 0 and turns it off. The link is made after the list is filled, so the
        // filling itself runs no query here.
        cbZadnjaCijenaIzCjenika->setChecked(
            framework::Skalar(*framework::shellHooks().connMain,
                              QStringLiteral("SELECT ISNULL(CijenaIzProdajnogCjenika, 0) FROM "
                                             "FakturiranjePoslovneJedinice WHERE ID = CAST(:pj AS uuid)"),
                              {{QStringLiteral("pj"), documents::Izabrano(lePoslovnaJedinicaNaziv)}})
                .toInt() == 1);
    });
    const QPair<QDate, QDate> k = izvjestaji::RazdobljeKnjizenja(conn);
    const QDate danas = QDate::currentDate();
    // Without a valid posting period the range starts on 1 January of this year.
    const QDate od = k.first.isValid() ? k.first : QDate(danas.year(), 1, 1);
    dtpOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    // The end is today unless the period starts in another year and has a valid end. On 10.3.2025
    // a period of 1.1.2024 to 31.12.2024 is taken whole, while one starting on 1.1.2025 gives
    // 1.1.2025 to 10.3.2025.
    dtpDoDatuma->SetDate(
        QDateTime(od.year() != danas.year() && k.second.isValid() ? k.second : danas, QTime(0, 0)));
}

void TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju::DatumGumb(char gumb) {
    const QDate danas = QDate::currentDate();
    if (gumb == 'D' || gumb == 'J') {
        // Today and yesterday move only the end of the range; the start stays as the user left it.
        dtpDoDatuma->SetDate(QDateTime(gumb == 'D' ? danas : danas.addDays(-1), QTime(0, 0)));
        return;
    }
    if (gumb == 'P') {
        dtpOdDatuma->SetDate(QDateTime(QDate(danas.year() - 1, 1, 1), QTime(0, 0)));
        // The range ends on the same day a year ago, not on 31 December: on 10.3.2025 it is
        // 1.1.2024 to 10.3.2024. From 29 February Qt steps back to 28 February.
        dtpDoDatuma->SetDate(QDateTime(danas.addYears(-1), QTime(0, 0)));
        return;
    }
    // The remaining letters depend on the posting period, which is read again at each click.
    const auto d = izvjestaji::DatumiGumba(gumb, danas,
                                           izvjestaji::RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(QDateTime(d.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(d.second, QTime(0, 0)));
}

// Reads the dates without checking them, so btnPrikaziClick must do that first. Although const, it
// can change the text of the rounding edits through decimaleIzravnanja.
PodaciIzravnanja TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju::Parametri() const {
    PodaciIzravnanja p;
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // An empty unit ID stands for all units.
    p.poslovnaJedinicaID =
        rbPoslovnaJedinicaJedna->isChecked() ? documents::Izabrano(lePoslovnaJedinicaNaziv) : QString();
    p.odDatuma = dtpOdDatuma->Date().toDate();
    p.doDatuma = dtpDoDatuma->Date().toDate();
    // -1 marks a rounding that is switched off; its edit is then neither read nor corrected.
    p.decimaleStanja = cbRoundStanje->isChecked() ? decimaleIzravnanja(edtRoundStanje) : -1;
    p.decimaleSalda = cbRoundSaldo->isChecked() ? decimaleIzravnanja(edtRoundSaldo) : -1;
    p.zadnjaCijenaIzCjenika = cbZadnjaCijenaIzCjenika->isChecked();
    p.sPDVom = cbTemeljemCijenaSPDVom->isChecked();
    // Disabling the group box does not clear its checks, so the three marks are passed on as they
    // stand even when a single unit is chosen.
    p.glavnoSkladiste = cbGlavnoSkladiste->isChecked();
    p.komisionaSkladista = cbKomisionaSkladista->isChecked();
    p.neoznacenaSkladista = cbNeoznacenaSkladista->isChecked();
    return p;
}

void TfrmFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju::btnPrikaziClick() {
    framework::Guard([this] {
        // The validity tests come first, so only valid dates are compared. Equal dates pass and
        // make a period of one day.
        if (!dtpOdDatuma->DateValid() || !dtpDoDatuma->DateValid() ||
            dtpOdDatuma->Date().toDate() > dtpDoDatuma->Date().toDate()) {
            framework::ShowMessage(QStringLiteral("Neispravno upisati datumi."));
            dtpOdDatuma->setFocus();
            return;
        }
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        // A false result ends the run with no message from this method, and the form stays open.
        if (!funkcije::RazdobljeUKunama(conn, dtpOdDatuma->Date().toDateTime(),
                                        dtpDoDatuma->Date().toDateTime()))
            return;
        // This check must come before Parametri: an empty ID there means all units, so a forgotten
        // choice of one unit would run over every unit.
        if (rbPoslovnaJedinicaJedna->isChecked() && documents::Izabrano(lePoslovnaJedinicaNaziv).isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste izabrali poslovnu jedinicu."));
            lePoslovnaJedinicaNaziv->setFocus();
            return;
        }
        // Only a notice; the run goes on after it.
        if (!cbTemeljemCijenaSPDVom->isChecked())
            framework::ShowMessage(
                QStringLiteral("Generira se Zapisnik o financijskom izravnanju na osnovu Cijena BEZ PDV-a!"));
        const PodaciIzravnanja p = Parametri();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RezultatIzravnanja r;
        // Qt keeps override cursors on a stack, so each one set needs one restore. Without the
        // restore in the catch, a failed run would leave the whole application with the wait
        // cursor; the exception then travels on to Guard.
        try {
            r = GenerirajZapisnikeOFinancijskomIzravnanju(conn, p);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        // A message from the generator takes the place of the one made from the number of records.
        framework::ShowMessage(r.poruka.isEmpty() ? documents::PorukaGeneriranihZapisnika(r.zapisnika)
                                                  : r.poruka);
        // Reached only when the generator has returned. After a failed check or an exception the
        // form stays open with its choices.
        close();
    });
}

} // namespace sales::cjenik
