#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaPDV.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/KnjigaPDV2011.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ledger::neprofitno {

TfrmNeprofitnoIspisKnjigaPDV::TfrmNeprofitnoIspisKnjigaPDV(QWidget* owner, bool ulazna)
    : TfrmNeprofitnoIspis(owner, ulazna ? QStringLiteral("Knjiga ulaznih računa (v.2011.01)")
                                        : QStringLiteral("Knjiga izlaznih računa (v.2011.01)")),
      ulazna_(ulazna) {
    setObjectName(ulazna ? QStringLiteral("frmNeprofitnoIspisKnjigaUlaznihRacuna_v201101")
                         : QStringLiteral("frmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101"));
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"), this);
    auto* l = new QFormLayout(knjiga);
    leKnjiga = new QComboBox(knjiga);
    leKnjiga->setObjectName(ulazna ? QStringLiteral("leKnjigaURA") : QStringLiteral("leKnjiga"));
    l->addRow(QStringLiteral("Naziv:"), leKnjiga);
    Sadrzaj->addWidget(knjiga);
    auto* ispis = new QGroupBox(QStringLiteral("Ispis:"), this);
    auto* li = new QFormLayout(ispis);
    cbZaPrijenos = new QCheckBox(QStringLiteral("Ispis iznosa ZA PRIJENOS na kraju svake stranice"), ispis);
    cbZaPrijenos->setObjectName(QStringLiteral("cbZaPrijenos"));
    cbZaPrijenos->setChecked(true);
    li->addRow(cbZaPrijenos);
    edtIspisPortretBrojStavki = new QLineEdit(QStringLiteral("30"), ispis);
    edtIspisPortretBrojStavki->setObjectName(QStringLiteral("edtIspisPortretBrojStavki"));
    li->addRow(QStringLiteral("[ispisuj"), edtIspisPortretBrojStavki);
    li->addRow(QString(), new QLabel(QStringLiteral("stavki po A4 stranici]"), ispis));
    Sadrzaj->addWidget(ispis);
}

void TfrmNeprofitnoIspisKnjigaPDV::FormShow() {
    TfrmNeprofitnoIspis::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QString zadana =
        framework::Skalar(
            conn, QStringLiteral("SELECT p.DefKnjigaIRAID::text FROM NeprofitnoPostavke p JOIN "
                                 "sysusers u ON u.uid = p.UserID WHERE u.login = current_user LIMIT 1"))
            .toString();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT k.ID::text AS ID, k.Naziv FROM PorezneKnjige k LEFT JOIN OpisiPoreznihKnjiga "
                       "o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = :opis ORDER BY k.Naziv"));
    q.Parameters.ParamByName(QStringLiteral("opis"))
        .SetValue(ulazna_ ? QStringLiteral("URA") : QStringLiteral("IRA"));
    q.Open();
    leKnjiga->clear();
    for (q.First(); !q.Eof(); q.Next())
        leKnjiga->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                          q.FieldByName(QStringLiteral("ID")).AsString());
    const int i = leKnjiga->findData(zadana);
    if (i >= 0)
        leKnjiga->setCurrentIndex(i);
}

void TfrmNeprofitnoIspisKnjigaPDV::Prikazi() {
    if (!ProvjeriPeriod())
        return;
    if (leKnjiga->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste odabrali knjigu."));
        leKnjiga->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const izvjestaji::Filteri f = FilteriPerioda();
    izvjestaji::KnjigaPDV2011 knjiga(conn, ulazna_,
                                     {leKnjiga->currentData().toString(), leKnjiga->currentText(),
                                      knjizenje::UcitajPostavke(conn, Neprofitno()).KnjizenjeOdDatuma,
                                      cbZaPrijenos->isChecked(), edtIspisPortretBrojStavki->text().toInt()});
    izvjestaji::Pokreni(conn, knjiga, f, this);
}

} // namespace ledger::neprofitno
