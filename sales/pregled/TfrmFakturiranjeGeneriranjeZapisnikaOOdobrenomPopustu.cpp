/*
 * Generates the records of approved discounts for a date range, for one business unit or for all
 * of them. FormShow loads the units of the current organisation and proposes the posting period,
 * while the letter buttons replace both dates through DatumGumb. The confirm checks the range and
 * the unit, fills PodaciOdobrenogPopusta and calls GenerirajZapisnikeOOdobrenomPopustu. Its result
 * decides whether the dialog closes or stays open with a message.
 */
#include "sales/pregled/TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include <QApplication>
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

TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu::TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu(
    QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu"));
    SetCaption(QStringLiteral("Generiranje zapisnika o odobrenom popustu"));
    auto* glavni = new QVBoxLayout(this);
    auto* gpj = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    auto* lpj = new QHBoxLayout(gpj);
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gpj);
    // This button has no text of its own because the unit list beside it serves as its caption.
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
    dtpOdDatuma->setToolTip(QStringLiteral("Od datuma:"));
    dtpDoDatuma->setToolTip(QStringLiteral("Do datuma:"));
    ld->addWidget(dtpOdDatuma);
    ld->addWidget(dtpDoDatuma);
    // Each letter does three jobs: it is the button's caption, the end of its object name (D gives
    // btnD) and the code handed to DatumGumb. A new button therefore also needs a letter that
    // DatumiGumba knows.
    const std::pair<char, const char*> gumbi[] = {{'D', "Današnji datum"},
                                                  {'J', "Jučerašnji datum"},
                                                  {'G', "Cijela godina knjiženja"},
                                                  {'T', "Cijela tekuća godina"}};
    for (const auto& [s, savjet] : gumbi) {
        auto* b = new QPushButton(QString(QLatin1Char(s)), gd);
        b->setObjectName(QStringLiteral("btn") + QLatin1Char(s));
        b->setToolTip(QString::fromUtf8(savjet));
        // Push buttons in a dialog are auto-default in Qt, so without this Enter could press a
        // date button and change the range.
        b->setAutoDefault(false);
        ld->addWidget(b);
        // The letter is copied into the lambda because the click comes long after the loop
        // variable is gone. The s = s form is used because a structured binding cannot be captured
        // by plain name before C++20.
        On(b, &QPushButton::clicked, this, [this, s = s] { DatumGumb(s); });
    }
    glavni->addWidget(gd);
    auto* lg = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    lg->addWidget(btnPrikazi);
    lg->addWidget(btnZatvori);
    glavni->addLayout(lg);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString ro = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The braces are stripped from the organisation id before it is quoted into the text. If the
    // id is empty, NULLIF makes it NULL, so the cast does not fail and the comparison matches no
    // unit.
    documents::NapuniIzbor(
        lePoslovnaJedinicaNaziv, conn,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
                       "CAST(NULLIF(%1, '') AS uuid) ORDER BY Naziv")
            .arg(rtl::QuotedStr(QString(ro).remove('{').remove('}'))));
    // Each end of the posting period falls back on its own: if only the end is invalid, the start
    // stays as read and the end becomes 31 December of the current year.
    const QPair<QDate, QDate> k = izvjestaji::RazdobljeKnjizenja(conn);
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(QDateTime(k.first.isValid() ? k.first : QDate(danas.year(), 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(k.second.isValid() ? k.second : QDate(danas.year(), 12, 31), QTime(0, 0)));
    lePoslovnaJedinicaNaziv->setFocus();
}

// The posting period is read again on each click, so the result follows the current setting and
// not the one seen when the dialog opened.
void TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu::DatumGumb(char gumb) {
    const auto d = izvjestaji::DatumiGumba(gumb, QDate::currentDate(),
                                           izvjestaji::RazdobljeKnjizenja(*framework::shellHooks().connMain));
    dtpOdDatuma->SetDate(QDateTime(d.first, QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(d.second, QTime(0, 0)));
}

void TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu::btnPrikaziClick() {
    framework::Guard([this] {
        // Both dates must be valid before they are compared. Equal dates pass, which gives a range
        // of one day.
        if (!dtpOdDatuma->DateValid() || !dtpDoDatuma->DateValid() ||
            dtpOdDatuma->Date().toDate() > dtpDoDatuma->Date().toDate())
            return;
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        // The whole range is tested, and a false answer ends the confirm before anything is
        // generated.
        if (!funkcije::RazdobljeUKunama(conn, dtpOdDatuma->Date().toDateTime(),
                                        dtpDoDatuma->Date().toDateTime()))
            return;
        // An empty unit id is what the choice of all units sends below. Without this stop,
        // choosing a single unit but leaving the list blank would run for all units.
        if (rbPoslovnaJedinicaJedna->isChecked() && documents::Izabrano(lePoslovnaJedinicaNaziv).isEmpty())
            return;
        PodaciOdobrenogPopusta p;
        p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
        p.poslovnaJedinicaID =
            rbPoslovnaJedinicaJedna->isChecked() ? documents::Izabrano(lePoslovnaJedinicaNaziv) : QString();
        p.odDatuma = dtpOdDatuma->Date().toDate();
        p.doDatuma = dtpDoDatuma->Date().toDate();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RezultatOdobrenogPopusta r;
        // The wait cursor is restored on both paths, and the exception goes on to the surrounding
        // Guard.
        try {
            r = GenerirajZapisnikeOOdobrenomPopustu(conn, p);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        // An empty poruka marks success: the message is then built from zapisnika and the dialog
        // closes. Otherwise the generator's own text is shown and the dialog stays open, so the
        // dates or the unit can be changed.
        framework::ShowMessage(r.poruka.isEmpty() ? documents::PorukaGeneriranihZapisnika(r.zapisnika)
                                                  : r.poruka);
        if (r.poruka.isEmpty())
            close();
    });
}

} // namespace sales::pregled
