/*
 * Builds the common dialog of the ledger reports: a period, room for further groups and a button
 * that runs the report. A derived form adds its groups to Sadrzaj in its constructor and
 * implements Prikazi, which the click handler calls. FormShow fills the period from the posting
 * settings, and Prikazi has to pass ProvjeriPeriod before it takes the report's filters from
 * FilteriPerioda.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

#include "funkcije/ValutaZaDatum.h"

#include "framework/TfrmInheritZaglavljaStavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::neprofitno {

TfrmNeprofitnoIspis::TfrmNeprofitnoIspis(QWidget* owner, const QString& naziv, const Knjiga& knjiga)
    : TfrmInheritForm(owner), Knjiga_(knjiga) {
    SetCaption(QString::fromLatin1(Knjiga_.modul) + QStringLiteral(" - ") + naziv);
    auto* glavni = new QVBoxLayout(this);
    Sadrzaj = new QVBoxLayout;
    auto* period = new QGroupBox(QStringLiteral("&Period:"), this);
    auto* l = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    l->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    l->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    Sadrzaj->addWidget(period);
    glavni->addLayout(Sadrzaj);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch(1);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    // The button is enabled again on every way out: after a report, after a Prikazi that returned
    // early on a failed check, and after an exception, which is then passed on.
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] {
        btnPrikazi->setEnabled(false);
        try {
            Prikazi();
        } catch (...) {
            btnPrikazi->setEnabled(true);
            throw;
        }
        btnPrikazi->setEnabled(true);
    });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmNeprofitnoIspis::FormShow() {
    TfrmInheritForm::FormShow();
    // The settings are read again at each showing, so dates typed at an earlier showing are
    // replaced.
    const knjizenje::PostavkeKnjizenja p =
        knjizenje::UcitajPostavke(*framework::shellHooks().connMain, Knjiga_);
    dtpOdDatuma->SetDate(p.KnjizenjeOdDatuma);
    dtpDoDatuma->SetDate(p.DatumNoveTemeljnice(QDate::currentDate()));
    dtpOdDatuma->setFocus();
}

bool TfrmNeprofitnoIspis::ProvjeriPeriod() {
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    // Validity is tested first because an empty QDate sorts before every real date, so an empty
    // start would pass the comparison. Equal dates are a valid period of one day.
    if (od.isValid() && doD.isValid() && od <= doD)
        return true;
    framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
    dtpOdDatuma->setFocus();
    return false;
}

izvjestaji::Filteri TfrmNeprofitnoIspis::FilteriPerioda() const {
    izvjestaji::Filteri f;
    if (&Knjiga_ != &Neprofitno())
        f.Knjiga_ = &Knjiga_;
    f.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    f.Od = dtpOdDatuma->Date().toDate();
    f.Do = dtpDoDatuma->Date().toDate();
    // The currency is the one of the period's last day: for 1.12.2022 to 31.1.2023 it is asked for
    // 31.1.2023, also for the December rows.
    f.DomacaValuta =
        funkcije::OznakaDomaceValute(*framework::shellHooks().connMain, QDateTime(f.Do, QTime(0, 0)));
    return f;
}

} // namespace ledger::neprofitno
