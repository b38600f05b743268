/*
 * Runs the dialog that posts a period's cash vouchers into one of two ledgers and prints the
 * resulting voucher. FormShow settles the ledger and fills the dates, and btnPotvrdiClick does
 * nothing while no ledger is set. After its checks the click goes through one of the two ledger
 * methods into proknjizi, which leaves the result in zadnjeKnjizenje. The click handler then reads
 * that member to decide on messages and print.
 */
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/blagajna/IspisBlagajne.h"
#include "ledger/blagajna/PravilaBlagajne.h"
#include "shell/CommonForms.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ledger::blagajna {

using framework::On;
using framework::ShowMessage;

// The entity's ID is read once, here. The choice of ledger, the proposed period, the posting and
// the print all use this value.
TfrmBlagajnaKnjizenjeBlagajne::TfrmBlagajnaKnjizenjeBlagajne(QWidget* owner)
    : TfrmInheritForm(owner),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmBlagajnaKnjizenjeBlagajne"));
    SetCaption(QStringLiteral("Knjiženje blagajne"));
    auto* glavni = new QVBoxLayout(this);
    auto* period = new QGroupBox(QStringLiteral("&Period:"), this);
    auto* fp = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    fp->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    fp->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    glavni->addWidget(period);
    auto* temeljnica = new QGroupBox(QStringLiteral("&Temeljnica:"), this);
    auto* ft = new QFormLayout(temeljnica);
    dtpNaDatum = new framework::TKWDateEdit(temeljnica);
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    ft->addRow(QStringLiteral("Datum:"), dtpNaDatum);
    glavni->addWidget(temeljnica);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    On(dtpDoDatuma, &QLineEdit::editingFinished, this, [this] { dtpDoDatumaExit(); });
}

void TfrmBlagajnaKnjizenjeBlagajne::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    knjigovodstvo_ = VrstaKnjigovodstva(conn, RadnaOrganizacijaID);
    if (!knjigovodstvo_) {
        ShowMessage(QStringLiteral("Nije moguće utvrditi vrstu knjigovodstva: poslovni subjekt nije označen "
                                   "kao pravna osoba, a oblik mu nije \"Neprofitna organizacija\".\r\nOznaku "
                                   "\"Pravna osoba\" i oblik subjekta postavlja "
                                   "administrator u prozoru \"Poslovni subjekti\"."));
        // The zero timer runs reject() from the event loop, after FormShow has returned, so the
        // dialog is not closed in the middle of being shown. Until then knjigovodstvo_ stays
        // empty.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    vrstaKnjigovodstva = RijecKnjigovodstva(*knjigovodstvo_);
    SetCaption(*knjigovodstvo_ == Knjigovodstvo::Neprofitno
                   ? QStringLiteral("Blagajna - Knjiženje u Neprofitno knjigovodstvo")
                   : QStringLiteral("Blagajna - Knjiženje u Financijsko knjigovodstvo"));
    const auto [od, do_] = PredlozeniPeriod(conn, RadnaOrganizacijaID, *knjigovodstvo_, QDate::currentDate());
    dtpOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(do_, QTime(0, 0)));
    // The voucher date starts at the end of the proposed period, the same rule that
    // dtpDoDatumaExit applies when the user edits the end date.
    dtpNaDatum->SetDate(QDateTime(do_, QTime(0, 0)));
    dtpOdDatuma->setFocus();
    framework::UpisiAktivnost(QStringLiteral("Blagajna"), "Knjiženje blagajne u " + vrstaKnjigovodstva,
                              QStringLiteral("Pristup"), QString());
}

// Finishing the end date copies it over the voucher date, including one the user has typed. A
// different voucher date therefore has to be entered last. An invalid end date leaves the voucher
// date as it was.
void TfrmBlagajnaKnjizenjeBlagajne::dtpDoDatumaExit() {
    if (dtpDoDatuma->DateValid())
        dtpNaDatum->SetDate(dtpDoDatuma->Date());
}

// Turns an exception from the posting into its message and false. The assignment is then not
// reached, so zadnjeKnjizenje keeps its earlier content and is to be read only after true. The
// rules passed in must be those loaded for the same ledger k.
bool TfrmBlagajnaKnjizenjeBlagajne::proknjizi(Knjigovodstvo k, const PravilaKnjizenjaBlagajne& pravila) {
    try {
        zadnjeKnjizenje = ProknjiziBlagajnu(
            *framework::shellHooks().connMain, RadnaOrganizacijaID, k, pravila, dtpOdDatuma->Date().toDate(),
            dtpDoDatuma->Date().toDate(), dtpNaDatum->Date().toDate(), QDate::currentDate());
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TfrmBlagajnaKnjizenjeBlagajne::ProknjiziUFinancijsko(const PravilaKnjizenjaBlagajne& pravila) {
    return proknjizi(Knjigovodstvo::Financijsko, pravila);
}

bool TfrmBlagajnaKnjizenjeBlagajne::ProknjiziUNeprofitno(const PravilaKnjizenjaBlagajne& pravila) {
    return proknjizi(Knjigovodstvo::Neprofitno, pravila);
}

void TfrmBlagajnaKnjizenjeBlagajne::btnPotvrdiClick() {
    if (!knjigovodstvo_)
        return;
    // The checks run left to right and stop at the first that fails, the period as a whole before
    // the single dates.
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma) ||
        !shell::ProvjeriDatumKontrole(dtpOdDatuma) || !shell::ProvjeriDatumKontrole(dtpDoDatuma) ||
        !shell::ProvjeriDatumKontrole(dtpNaDatum))
        return;
    const Knjigovodstvo k = *knjigovodstvo_;
    const QString modul = k == Knjigovodstvo::Neprofitno ? QStringLiteral("Neprofitno knjigovodstvo")
                                                         : QStringLiteral("Financijsko knjigovodstvo");
    // The right asked for is the one to add in the target ledger's module, not one in the cash
    // desk's.
    if (!framework::ProvjeriPravoModula(modul, QStringLiteral("Dodavanje"), true))
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The rules belong to the logged-in user and the ledger. They are loaded on each click, so a
    // retry works with the current settings.
    const PravilaKnjizenjaBlagajne pravila = UcitajPravila(conn, UidKorisnika(conn), k);
    if (!pravila.potpuna) {
        ShowMessage(PorukaNepotpunihPravila(k));
        return;
    }
    const bool proknjizeno =
        k == Knjigovodstvo::Neprofitno ? ProknjiziUNeprofitno(pravila) : ProknjiziUFinancijsko(pravila);
    if (!proknjizeno)
        return;
    // An empty ZaglavljeID after a successful run means that nothing was posted. The dialog closes
    // as accepted, with no activity entry and no print.
    if (zadnjeKnjizenje.ZaglavljeID.isEmpty()) {
        ShowMessage(QStringLiteral("Nema podataka za knjiženje!"));
        accept();
        return;
    }
    framework::UpisiAktivnost(QStringLiteral("Blagajna"), "Knjiženje blagajne u " + vrstaKnjigovodstva,
                              QStringLiteral("Knjiženje obavljeno"), QString());
    ShowMessage(QStringLiteral("Knjiženje je završeno!"));
    if (!zadnjeKnjizenje.Upozorenje.isEmpty())
        ShowMessage(zadnjeKnjizenje.Upozorenje);
    // accept() ends the dialog but not this method: the print below still uses this and
    // zadnjeKnjizenje, so the object has to outlive it.
    accept();
    // The report opened here is finished by exactly one of RepEnd and RepClose, depending on the
    // result of the print. The posting has already returned successfully by then.
    framework::izvjestaj::RepBegin(zadnjeKnjizenje.Stavaka, false);
    if (IspisiTemeljnicuBlagajne(conn, k, RadnaOrganizacijaID, zadnjeKnjizenje.ZaglavljeID))
        framework::izvjestaj::RepEnd(this, false);
    else
        framework::izvjestaj::RepClose(this, false);
}

} // namespace ledger::blagajna
