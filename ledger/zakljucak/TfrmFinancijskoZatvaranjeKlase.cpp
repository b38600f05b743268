/*
 * Collects a period and a voucher date for closing one class of a ledger and hands them to
 * ZatvoriKlasu. The constructor builds the widgets from the class number and the ledger, then has
 * FormShow propose dates from the ledger's settings. btnPotvrdiClick checks the right, the dates
 * and the currency of the period before it posts, and shows the refusals of ZatvoriKlasu as
 * messages. The non-profit ledger, recognised by its address, differs in the proposed dates, the
 * activity entry and the closing of the dialog.
 */
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/zakljucak/ZatvaranjeKlase.h"
#include "platform/ado/EDatabaseError.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::zakljucak {

TfrmFinancijskoZatvaranjeKlase::TfrmFinancijskoZatvaranjeKlase(QWidget* owner, int klasa,
                                                               const Knjiga& knjiga)
    : TModalDialog(owner), Klasa(klasa), Knjiga_(knjiga) {
    // The object name joins the ledger's prefix and the class, so dialogs of different ledgers and
    // classes have distinct names: prefix "X" and class 3 give "frmXZatvaranjeKlase3".
    setObjectName(
        QStringLiteral("frm%1ZatvaranjeKlase%2").arg(QString::fromLatin1(knjiga.prefiks)).arg(klasa));
    setWindowTitle(
        QStringLiteral("%1 - Zatvaranje klase %2").arg(QString::fromUtf8(knjiga.modul)).arg(klasa));
    auto* l = new QVBoxLayout(this);
    auto* period = new QGroupBox(QStringLiteral("&Period:"), this);
    auto* pf = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    pf->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    pf->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    l->addWidget(period);
    auto* temeljnica = new QGroupBox(QStringLiteral("&Temeljnica:"), this);
    auto* tf = new QFormLayout(temeljnica);
    dtpNaDatum = new framework::TKWDateEdit(temeljnica);
    dtpNaDatum->setObjectName(QStringLiteral("dtpNaDatum"));
    tf->addRow(QStringLiteral("Datum:"), dtpNaDatum);
    l->addWidget(temeljnica);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    FormShow();
}

void TfrmFinancijskoZatvaranjeKlase::FormShow() {
    const knjizenje::PostavkeKnjizenja p =
        knjizenje::UcitajPostavke(*framework::shellHooks().connMain, Knjiga_);
    const QDate danas = QDate::currentDate();
    // The general ledger offers its display period and today's voucher; the non-profit ledger,
    // which has no display period, its posting period and a voucher on the period's last day.
    const bool neprofitno = &Knjiga_ == &Neprofitno();
    const QDate od = neprofitno ? p.KnjizenjeOdDatuma : p.PrikazOdDatuma;
    const QDate do_ = neprofitno ? p.KnjizenjeDoDatuma : p.PrikazDoDatuma;
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(danas >= od && danas <= do_ ? danas : do_);
    // Reads back the end date set just above, so the order of these lines matters. If the period
    // ended on 31 December 2024 and today is 10 February 2025, the non-profit ledger proposes 31
    // December for the voucher and the others 10 February. If today lies within the period, both
    // propose today.
    dtpNaDatum->SetDate(neprofitno ? dtpDoDatuma->Date().toDate() : danas);
    dtpOdDatuma->setFocus();
}

void TfrmFinancijskoZatvaranjeKlase::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    // The fields are checked in the order they appear in the dialog, and the first one that is
    // invalid or empty gets the focus. Past this loop toDate yields a real date for all three.
    for (framework::TKWDateEdit* e : {dtpOdDatuma, dtpDoDatuma, dtpNaDatum})
        if (!e->DateValid() || e->Date().isNull()) {
            e->setFocus();
            framework::ShowMessage(QStringLiteral("Datum nije ispravno upisan."));
            return;
        }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QDate od = dtpOdDatuma->Date().toDate(), do_ = dtpDoDatuma->Date().toDate();
    // Equal dates pass, as a period of one day is allowed.
    if (od > do_) {
        dtpOdDatuma->setFocus();
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        return;
    }
    // The turnover of one home currency only: the check says which and stops.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime(0, 0)), QDateTime(do_, QTime(0, 0))))
        return;
    // The settings are read again instead of being kept from FormShow, so a period changed while
    // the dialog is open already applies. This test concerns the voucher's date; the turnover
    // period is not compared with the settings.
    if (!knjizenje::UcitajPostavke(conn, Knjiga_).UPeriodu(dtpNaDatum->Date().toDate())) {
        dtpNaDatum->setFocus();
        framework::ShowMessage(QStringLiteral("Datum je izvan perioda."));
        return;
    }
    // Handlers are tried in order, so the one for database errors stands first and passes them on
    // unchanged. Other runtime errors are the refusals ZatvoriKlasu words for the user, such as
    // undefined rules or a class already closed; they are shown and the dialog stays open. Their
    // text was made by toStdString, which yields UTF-8, hence fromUtf8.
    try {
        ZatvoriKlasu(conn, Klasa, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
                     od, do_, dtpNaDatum->Date().toDate(), Knjiga_);
    } catch (const ado::EDatabaseError&) {
        throw;
    } catch (const std::runtime_error& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (&Knjiga_ == &Neprofitno()) {
        // The entry distinguishes class 3 from the rest, so any other class of this ledger would
        // be recorded as class 4.
        const bool tri = Klasa == 3;
        framework::UpisiAktivnost(QString::fromUtf8(Knjiga_.modul),
                                  tri ? QStringLiteral("Zatvaranje klase 3")
                                      : QStringLiteral("Zatvaranje klase 4"),
                                  tri ? QStringLiteral("Obavljeno knjiženje klase 3")
                                      : QStringLiteral("Obavljeno knjiženje klase 4"),
                                  QString());
    }
    framework::ShowMessage(QStringLiteral("Knjiženje klase %1 je završeno.").arg(Klasa));
    // The non-profit ledger's dialog is done once its voucher is posted.
    if (&Knjiga_ == &Neprofitno())
        done(framework::mrOk);
}

} // namespace ledger::zakljucak
