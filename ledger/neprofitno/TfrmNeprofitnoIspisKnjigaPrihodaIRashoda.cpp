#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPrihodaIRashoda.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Knjige.h"
#include "ledger/izvjestaji/KnjigaPrihodaIRashoda.h"
#include "ledger/knjizenje/Postavke.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace ledger::neprofitno {

TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::TfrmNeprofitnoIspisKnjigaPrihodaIRashoda(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisKnjigaPrihodaIRashoda"));
    SetCaption(QStringLiteral("Neprofitno knjigovodstvo - Knjiga prihoda i rashoda"));
    auto* glavni = new QVBoxLayout(this);
    auto* period = new QGroupBox(QStringLiteral("&Period:"), this);
    auto* l = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    l->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    l->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    glavni->addWidget(period);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch(1);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::FormShow() {
    TfrmInheritForm::FormShow();
    const knjizenje::PostavkeKnjizenja p =
        knjizenje::UcitajPostavke(*framework::shellHooks().connMain, Neprofitno());
    dtpOdDatuma->SetDate(p.KnjizenjeOdDatuma);
    dtpDoDatuma->SetDate(p.DatumNoveTemeljnice(QDate::currentDate()));
    dtpOdDatuma->setFocus();
}

QString TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::kontoPostavke(const QString& stupac,
                                                                const QString& pitanje) {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    for (;;) {
        const QString konto =
            framework::Skalar(conn,
                              "SELECT p." + framework::Identifikator(stupac) +
                                  "::text FROM NeprofitnoPostavke p JOIN sysusers u ON u.uid = p.UserID "
                                  "WHERE u.login = current_user LIMIT 1")
                .toString();
        if (!konto.isEmpty())
            return konto;
        if (!framework::AskedYes(pitanje))
            return {};
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmNeprofitnoPostavke"), this, {}));
        auto* d = qobject_cast<QDialog*>(w.get());
        if (!d)
            return {};
        framework::ShowModal(*d);
    }
}

void TfrmNeprofitnoIspisKnjigaPrihodaIRashoda::btnPrikaziClick() {
    const QVariant od = dtpOdDatuma->Date(), doD = dtpDoDatuma->Date();
    if (!od.toDate().isValid() || !doD.toDate().isValid() || od.toDate() > doD.toDate()) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    if (od.toDate().year() != doD.toDate().year()) {
        framework::ShowMessage(QStringLiteral("Period mora biti unutar jedne godine."));
        dtpOdDatuma->setFocus();
        return;
    }
    const QString ziro =
        kontoPostavke(QStringLiteral("KontoZiroRacunaID"),
                      QStringLiteral("Nije definiran konto žiro računa.\r\nŽelite ga sada definirati?"));
    if (ziro.isEmpty())
        return;
    const QString blagajna =
        kontoPostavke(QStringLiteral("KontoBlagajneID"),
                      QStringLiteral("Nije definiran konto blagajne.\r\nŽelite ga sada definirati?"));
    if (blagajna.isEmpty())
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    izvjestaji::Filteri f;
    f.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    f.Od = od.toDate();
    f.Do = doD.toDate();
    f.DomacaValuta = funkcije::OznakaDomaceValute(conn, QDateTime(f.Do, QTime(0, 0)));
    btnPrikazi->setEnabled(false);
    izvjestaji::KnjigaPrihodaIRashoda knjiga(conn, ziro, blagajna);
    try {
        izvjestaji::Pokreni(conn, knjiga, f, this);
    } catch (...) {
        btnPrikazi->setEnabled(true);
        throw;
    }
    btnPrikazi->setEnabled(true);
}

} // namespace ledger::neprofitno
