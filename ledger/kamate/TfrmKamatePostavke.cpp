/*
 * Edits the logged-in user's row of KamatePostavke through fields built from a list of
 * descriptions. The constructor fills polja_, and loading, reading and saving all work from that
 * list. FormShow has to run before btnPotvrdiClick, because it makes sure the row exists and sets
 * redak_, the condition by which the row is loaded and saved.
 */
#include "ledger/kamate/TfrmKamatePostavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::kamate {

using framework::VrstaPolja;

TfrmKamatePostavke::TfrmKamatePostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmKamatePostavke"));
    SetCaption(QStringLiteral("Kamte - Postavke"));
    auto* glavni = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    glavni->addWidget(stranice);
    // The first name of an entry is also the widget's name, by which FormShow finds
    // KnjizenjeOdDatuma, and it matches the column TfrmKamateKnjizenje reads; renaming one means
    // renaming all.
    polja_ = framework::DodajStranice(stranice,
                                      {{"Općenito",
                                        {{"Period u kojem je dozvoljeno knjiženje:",
                                          {{"KnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
                                           {"KnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}},
                                         {"Period iz kojeg se prikazuju podaci:",
                                          {{"PrikazOdDatuma", "Od datuma:", VrstaPolja::Datum},
                                           {"PrikazDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}}},
                                      &conn_);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmKamatePostavke::FormShow() {
    TfrmInheritForm::FormShow();
    // A negative number means the login has no user entry; the exception comes before the INSERT,
    // so no row is made for it.
    const int uid = framework::UidKorisnika(conn_);
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    redak_ = "UserID = " + QString::number(uid);
    // Inserts only when the user has no row yet, so a later opening keeps the stored periods. It
    // must come before the loading below, which reads that row.
    framework::Izvrsi(
        conn_,
        QStringLiteral("INSERT INTO KamatePostavke (UserID) SELECT :u WHERE NOT EXISTS (SELECT 1 FROM "
                       "KamatePostavke WHERE UserID = :u)"),
        {{QStringLiteral("u"), uid}});
    framework::PostaviVrijednosti(
        this, polja_, framework::UcitajPostavke(conn_, QStringLiteral("KamatePostavke"), redak_, polja_));
    framework::UpisiAktivnost(QStringLiteral("Kamte"), QStringLiteral("Postavke"), QStringLiteral("Pristup"),
                              QString());
    if (auto* w = findChild<QWidget*>(QStringLiteral("KnjizenjeOdDatuma")))
        w->setFocus();
}

void TfrmKamatePostavke::btnPotvrdiClick() {
    try {
        // If reading or saving throws, the message is shown and the window stays open with what
        // was typed; accept() is reached only after a successful save.
        framework::SpremiPostavke(conn_, QStringLiteral("KamatePostavke"), redak_, polja_,
                                  framework::ProcitajVrijednosti(this, polja_));
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

} // namespace ledger::kamate
