/*
 * Adds the choice of an issued-invoices book and the page options to the common period dialog, and
 * runs the KnjigaIRA2011 report with them. The form works on the non-profit ledger only, because
 * its constructor takes no ledger and leaves the base its default. FormShow reads the books and
 * selects the user's default one; Prikazi then reads the controls and builds the report from them.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisKnjigaIzlaznihRacuna.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/KnjigaIRA2011.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ledger::neprofitno {

TfrmNeprofitnoIspisKnjigaIzlaznihRacuna::TfrmNeprofitnoIspisKnjigaIzlaznihRacuna(QWidget* owner)
    : TfrmNeprofitnoIspis(owner, QStringLiteral("Knjiga izlaznih računa (v.2011.01)")) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisKnjigaIzlaznihRacuna_v201101"));
    auto* knjiga = new QGroupBox(QStringLiteral("&Knjiga:"), this);
    auto* l = new QFormLayout(knjiga);
    leKnjigaIRA = new QComboBox(knjiga);
    leKnjigaIRA->setObjectName(QStringLiteral("leKnjigaIRA"));
    l->addRow(QStringLiteral("Naziv:"), leKnjigaIRA);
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

void TfrmNeprofitnoIspisKnjigaIzlaznihRacuna::FormShow() {
    TfrmNeprofitnoIspis::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The settings row is found through the database login (current_user), not through a user
    // known to the program. The ID is cast to text because findData below compares it with the
    // text IDs stored in the list.
    const QString zadana =
        framework::Skalar(
            conn, QStringLiteral("SELECT p.DefKnjigaIRAID::text FROM NeprofitnoPostavke p JOIN "
                                 "sysusers u ON u.uid = p.UserID WHERE u.login = current_user LIMIT 1"))
            .toString();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The condition on o.Naziv also drops the books that have no kind, in spite of the LEFT JOIN.
    q.SQL.SetText(
        QStringLiteral("SELECT k.ID::text AS ID, k.Naziv FROM PorezneKnjige k LEFT JOIN OpisiPoreznihKnjiga "
                       "o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY k.Naziv"));
    q.Open();
    leKnjigaIRA->clear();
    for (q.First(); !q.Eof(); q.Next())
        leKnjigaIRA->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                             q.FieldByName(QStringLiteral("ID")).AsString());
    // Without a default book, or with one that is not listed, findData returns -1 and the first
    // book by name stays selected, as the combo box picked it when it was filled.
    const int i = leKnjigaIRA->findData(zadana);
    if (i >= 0)
        leKnjigaIRA->setCurrentIndex(i);
}

void TfrmNeprofitnoIspisKnjigaIzlaznihRacuna::Prikazi() {
    if (!ProvjeriPeriod())
        return;
    // The index is negative only when the list is empty, since a filled list has a row selected
    // from the start.
    if (leKnjigaIRA->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Niste odabrali knjigu."));
        leKnjigaIRA->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // These are the values FilteriPerioda would give for the non-profit ledger; the period has
    // passed its check, so both dates are valid here.
    izvjestaji::Filteri f;
    f.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    f.Od = dtpOdDatuma->Date().toDate();
    f.Do = dtpDoDatuma->Date().toDate();
    f.DomacaValuta = funkcije::OznakaDomaceValute(conn, QDateTime(f.Do, QTime(0, 0)));
    // The settings are given by position: the book's ID, its name, the start of the posting
    // period, the carry-over rows and the rows per page. A change in the order of the structure's
    // fields has to be followed here.
    izvjestaji::KnjigaIRA2011 knjiga(conn,
                                     {leKnjigaIRA->currentData().toString(), leKnjigaIRA->currentText(),
                                      knjizenje::UcitajPostavke(conn, Neprofitno()).KnjizenjeOdDatuma,
                                      cbZaPrijenos->isChecked(), edtIspisPortretBrojStavki->text().toInt()});
    izvjestaji::Pokreni(conn, knjiga, f, this);
}

} // namespace ledger::neprofitno
