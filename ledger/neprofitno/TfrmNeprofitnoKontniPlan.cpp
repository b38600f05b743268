/*
 * Extends the generic card form with links from an account to its value-adjustment accounts and
 * with overview pages per statement. The links are a second row, in qIspravka, which redakIspravka
 * keeps in step with the current account as the events of qMain arrive. A save spans both rows:
 * qMainBeforePost checks the values and begins a transaction, qMainAfterPost writes the link row
 * and commits, and a database refusal of either row rolls back. An overview is queried whenever
 * its tab is opened, and returning to the card reads the accounts again.
 */
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"

#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Podaci.h"
#include "ledger/Registri.h"
#include "ledger/neprofitno/PravilaKonta.h"
#include "ledger/neprofitno/Registri.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlanKontoIspravka.h"
#include "masterdata/Polja.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::neprofitno {

namespace {

const char* const kPomocOpisa =
    "Opis\r\n---------------------------------------------------------\r\nURA - pri knjiženju u dokumentu s "
    "opsiom URA automatski se otvara knjiga URA\r\nIRA - pri knjiženju u dokumentu s opsiom IRA automatski "
    "se otvara knjiga IRA\r\nBLA - pri knjiženju u dokumentu s opsiom IRA automatski se otvara knjiga IRA";

// The link columns of an account's row, with the group of the card that shows each (the
// TSI-N / GI-N link is kept but has no group on the card).
const struct {
    // veza is a column of qIspravka; grupa is the object name the constructor searches for, and an
    // entry whose group is not found gets no edit.
    const char *veza, *grupa;
} kVeze[] = {{"KontoIspravkaObrazacPrRasNpfID", "grpObrazacPR-RAS-NPF"},
             {"KontoIspravkaObrazacBilNpfID", "grpObrazacBIL-NPF"},
             {"KontoIspravkaObrazacPrIzNpfID", "grpObrazacG-PR-IZ-NPF"},
             {"KontoIspravkaID", "grpObrasciTSI-POD/GFI-POD"}};
// Includes KontoIspravkaNID, which has no edit. The checks before a save and the decision whether
// to keep the link row go through this list; without that column, a row holding only that link
// would count as empty.
const char* const kSveVeze[] = {"KontoIspravkaID", "KontoIspravkaNID", "KontoIspravkaObrazacPrRasNpfID",
                                "KontoIspravkaObrazacBilNpfID", "KontoIspravkaObrazacPrIzNpfID"};

// Gives one spelling to an id, so that ids can be compared as text: "{AB-1F}" becomes "ab-1f". The
// argument is a copy because it is changed in place.
QString kljucKonta(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

} // namespace

TfrmNeprofitnoKontniPlan::TfrmNeprofitnoKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, OpisKontnogPlana()),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    // The description's hint on its edit, its list button and its caption (a help link), and
    // how the two VAT returns' positions are written on their captions.
    if (auto* opis = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtOpisKontaID"))) {
        opis->setToolTip(QString::fromUtf8(kPomocOpisa));
        if (opis->GumbPopisa())
            opis->GumbPopisa()->setToolTip(QString::fromUtf8(kPomocOpisa));
    }
    PomocNatpisa(*this, QStringLiteral("OpisKontaID"), QString::fromUtf8(kPomocOpisa));
    for (const char* polje : {"PDVPozicija_v201307", "PDVPozicija_v201401"})
        PomocNatpisa(*this, QString::fromLatin1(polje), PomocPDVPozicije(QString::fromLatin1(polje)));
    qIspravka = Query(QStringLiteral("qIspravka"), UpitiKontnogPlana::SqlIspravke());
    ado::TDataSource* dsIspravka = AddDataSource(qIspravka);
    for (const auto& v : kVeze) {
        auto* grupa = findChild<QWidget*>(QString::fromUtf8(v.grupa));
        if (!grupa)
            continue;
        framework::TKWLookupEdit* e =
            Lookup(grupa, dsIspravka, QString::fromLatin1(v.veza), QStringLiteral("Konto ispravka:"),
                   {UpitiKontnogPlana::SqlKontaPoNazivu(), QStringLiteral("Konto"), QStringLiteral("Naziv")});
        // The account's name stands in a second, read-only edit tied to the lookup through Pair.
        // It gets a row of its own only when the group has a form layout.
        auto* naziv = new QLineEdit(grupa);
        naziv->setObjectName(QStringLiteral("edt") + QString::fromLatin1(v.veza) + QStringLiteral("Naziv"));
        naziv->setReadOnly(true);
        e->Pair = naziv;
        if (auto* l = qobject_cast<QFormLayout*>(grupa->layout()))
            l->addRow(QString(), naziv);
        edtIspravke << e;
    }
    // The event handlers of qMain use this object without a null check, so it has to exist before
    // qMain is opened or moved.
    redakIspravka = std::make_unique<RedakIspravkaKonta>(*qMain, *qIspravka, kljucKonta);
    redakIspravka->polja = edtIspravke;

    // Each entry gives the tab's title, the title of the position column, then the column names:
    // position, debit, credit and balance flags, and last the link that the "Ispravak" dialog
    // edits.
    Pregledi = {Pregled{"Pregled PR-RAS-NPF", "AOP PR-RAS-NPF", "AopOznakaObrazacPRRASNPF",
                        "KontoDugovniObrazacPRRASNPF", "KontoPotrazniObrazacPRRASNPF",
                        "KontoSaldoObrazacPRRASNPF", "KontoIspravkaObrazacPrRasNpfID"},
                Pregled{"Pregled BIL-NPF", "AOP BIL-NPF", "AopOznakaObrazacBILNPF",
                        "KontoDugovniObrazacBILNPF", "KontoPotrazniObrazacBILNPF", "KontoSaldoObrazacBILNPF",
                        "KontoIspravkaObrazacBilNpfID"},
                Pregled{"Pregled G-PR-IZ-NPF", "AOP G-PR-IZ-NPF", "AopOznakaObrazacPrIzNpf",
                        "KontoDugovniObrazacPrIzNpf", "KontoPotrazniObrazacPrIzNpf",
                        "KontoSaldoObrazacPrIzNpf", "KontoIspravkaObrazacPrIzNpfID"}};
    // The overview pages stand before "Statistički izvještaji".
    int mjesto = pcUnos->count();
    // Without a tab of that title the pages go to the end. With it at index 4 they are inserted at
    // 4, 5 and 6, as mjesto grows with each insertion, and the found tab moves to 7.
    for (int i = 0; i < pcUnos->count(); ++i)
        if (pcUnos->tabText(i) == QString::fromUtf8("Statistički izvještaji"))
            mjesto = i;
    int n = 0;
    for (Pregled& p : Pregledi) {
        // The number makes the object names distinct: the first page gets "tsPregled1",
        // "cbPrometna1", "qPregled1" and "grdPregled1".
        const QString oznaka = QStringLiteral("Pregled%1").arg(++n);
        p.stranica = new QWidget;
        p.stranica->setObjectName(QStringLiteral("ts") + oznaka);
        auto* l = new QVBoxLayout(p.stranica);
        p.cbPrometna = new QCheckBox(QStringLiteral("Prikaz samo prometnih konta"), p.stranica);
        p.cbPrometna->setObjectName(QStringLiteral("cbPrometna") + QString::number(n));
        l->addWidget(p.cbPrometna);
        // The flag, position and link columns are built into the SQL text, so each page has a
        // query of its own. Its parameters are set in OtvoriPregled().
        p.q = Query(QStringLiteral("q") + oznaka,
                    UpitiKontnogPlana::SqlPregleda(p.dugovni, p.potrazni, p.saldo, p.aop, p.veza));
        auto* okvir = new QWidget(p.stranica);
        auto* lg = new QVBoxLayout(okvir);
        lg->setContentsMargins(0, 0, 0, 0);
        l->addWidget(okvir, 1);
        p.grid = Grid(okvir, AddDataSource(p.q), QStringLiteral("grd") + oznaka);
        p.grid->installEventFilter(this);
        // The overview keeps the focus in browse state: only the card's pages send it to the
        // search box.
        p.stranica->setProperty("neovisnoOZapisu", true);
        pcUnos->insertTab(mjesto++, p.stranica, p.naslov);
        // The handlers keep this address for the life of the form, so the elements of Pregledi
        // must not move or be replaced after the constructor.
        Pregled* pp = &p;
        framework::On(p.cbPrometna, &QCheckBox::clicked, this, [this, pp] { cbPrometnaClick(*pp); });
        // A click in another column only selects; the dialog opens from the "Ispravak" column
        // alone.
        framework::On(p.grid, &QAbstractItemView::clicked, this, [this, pp] {
            if (ado::TField* f = pp->grid->SelectedField(); f && f->FieldName() == QLatin1String("Ispravak"))
                OtvoriIspravak(*pp);
        });
    }
    // Connected after the pages are in place, so a change of the current index caused by inserting
    // them does not run an overview's query.
    framework::On(pcUnos, &QTabWidget::currentChanged, this,
                  [this] { stranicaPromijenjena(pcUnos->currentIndex()); });
}

// The menu is made at the first click and kept; as a child of the form it is deleted with it.
void TfrmNeprofitnoKontniPlan::btnIspisiClick() {
    if (!mnuIspis) {
        mnuIspis = new QMenu(this);
        mnuIspis->setObjectName(QStringLiteral("mnuIspis"));
        framework::On(mnuIspis->addAction(QStringLiteral("Ispis kontnog plana")), &QAction::triggered, this,
                      [this] { mnuIspisKontnogPlanaClick(); });
    }
    // Just above the button.
    mnuIspis->popup(btnIspisi->mapToGlobal(QPoint(0, -mnuIspis->sizeHint().height())));
}

void TfrmNeprofitnoKontniPlan::mnuIspisKontnogPlanaClick() {
    framework::FormArgs args;
    args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
    // The print form is created by its class name, so no header of it is needed here. A null
    // result is treated as a programming error, not as something to tell the user.
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"), this, args);
    if (!w)
        throw std::logic_error("TfrmDijeljeniMaticniIspisKontnogPlana is not registered");
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
}

// An overview is queried again on each visit, so it shows what was saved in the meantime. On the
// way back to the card, qMain is left alone while it is being edited or inserted, because reading
// it again would disturb the unsaved values, and when it is empty, because there is no row to
// return to.
void TfrmNeprofitnoKontniPlan::stranicaPromijenjena(int indeks) {
    for (Pregled& p : Pregledi)
        if (pcUnos->widget(indeks) == p.stranica)
            OtvoriPregled(p);
    // Back on the card, the accounts are read again (links written from an overview included),
    // on the account that was current.
    if (pcUnos->widget(indeks) == tsOpcenito && qMain->Active() && qMain->State() == ado::dsBrowse &&
        !qMain->IsEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto kraj = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // Taken before Requery(), which does not keep the current row; Locate() then finds the
        // account again by this id.
        const QString id = qMain->FieldByName("ID").AsString();
        qMain->Requery();
        qMain->Locate(QStringLiteral("ID"), id, {});
    }
}

// Opens the page's query for the entity and user and dresses its columns. The labels and formats
// come after Open(), when the fields of the result can be found, and the filter comes last, so a
// box ticked on an earlier visit still applies.
void TfrmNeprofitnoKontniPlan::OtvoriPregled(Pregled& p) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto kraj = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    p.q->Close();
    // The entity's id is passed without braces and in lower case, the spelling kljucKonta() gives.
    p.q->Parameters.ParamByName("RO").SetValue(kljucKonta(RadnaOrganizacijaID));
    p.q->Parameters.ParamByName("U").SetValue(UidKorisnika(*qMain->Connection()));
    p.q->Open();
    const ado::TFieldLayoutBatch jednom(*p.q);
    // "Dugovni" and "Potražni" appear twice on purpose: first over this statement's mapping flags,
    // then over the turnover amounts. An empty title hides the column; ID is hidden but must stay
    // in the result, since OtvoriIspravak() reads it.
    const std::pair<QString, QString> stupci[] = {
        {QStringLiteral("ID"), QString()},
        {QStringLiteral("Konto"), QStringLiteral("Konto")},
        {QStringLiteral("Naziv"), QStringLiteral("Naziv")},
        {p.dugovni, QStringLiteral("Dugovni")},
        {p.potrazni, QString::fromUtf8("Potražni")},
        {p.saldo, QStringLiteral("Saldo")},
        {p.aop, p.naslovAop},
        {QStringLiteral("Ispravak"), QStringLiteral("Ispravak")},
        {QStringLiteral("Dugovni"), QStringLiteral("Dugovni")},
        {QStringLiteral("Potrazni"), QString::fromUtf8("Potražni")},
        {QStringLiteral("DugovniSaldo"), QStringLiteral("Dug. saldo")},
        {QStringLiteral("PotrazniSaldo"), QStringLiteral("Pot. saldo")}};
    for (const auto& [polje, naslov] : stupci) {
        ado::TField& f = p.q->FieldByName(polje);
        if (naslov.isEmpty())
            f.SetVisible(false);
        else
            f.SetDisplayLabel(naslov);
    }
    for (const char* iznos : {"Dugovni", "Potrazni", "DugovniSaldo", "PotrazniSaldo"})
        p.q->FieldByName(QLatin1String(iznos)).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    cbPrometnaClick(p);
}

// Does nothing until the page has been opened; OtvoriPregled() calls it again once the query is
// active.
void TfrmNeprofitnoKontniPlan::cbPrometnaClick(Pregled& p) {
    if (!p.q->Active())
        return;
    // The turnover decides, not the balance: an account with debit 100 and credit 100 stays in the
    // list, one with 0 and 0 is left out.
    p.q->SetFilter(QStringLiteral("Dugovni <> 0 OR Potrazni <> 0"));
    p.q->SetFiltered(p.cbPrometna->isChecked());
}

// Returns nullptr when the overview is closed or has no row. Otherwise it returns while the dialog
// is still open, as show() does not wait, so a caller must not expect the link to be written yet.
TfrmNeprofitnoKontniPlanKontoIspravka* TfrmNeprofitnoKontniPlan::OtvoriIspravak(Pregled& p) {
    if (!p.q->Active() || p.q->IsEmpty())
        return nullptr;
    const QString id = p.q->FieldByName("ID").AsString();
    // The dialog works on the link column of this page only and is given the overview's own query.
    // The form is its parent and deletes it at the latest when it is itself deleted.
    auto* d = new TfrmNeprofitnoKontniPlanKontoIspravka(this, *qMain->Connection(), id, p.veza, p.q);
    d->Pripremi();
    d->setWindowModality(Qt::WindowModal);
    d->show();
    return d;
}

bool TfrmNeprofitnoKontniPlan::eventFilter(QObject* o, QEvent* e) {
    // A key pressed in an overview's "Ispravak" column opens the value-adjustment dialog.
    if (e->type() == QEvent::KeyPress)
        for (Pregled& p : Pregledi)
            if (o == p.grid) {
                ado::TField* f = p.grid->SelectedField();
                if (f && f->FieldName() == QLatin1String("Ispravak")) {
                    // An exception must not travel through Qt's event dispatch, so the dialog is
                    // opened inside Guard.
                    framework::Guard([&] { OtvoriIspravak(p); });
                    // The key counts as handled even when no dialog was opened, so the grid does
                    // not act on it as well.
                    return true;
                }
            }
    return TfrmSifarnik::eventFilter(o, e);
}

// In this and the next three handlers the base does its part first, and the link row follows the
// account afterwards.
void TfrmNeprofitnoKontniPlan::qMainAfterScroll(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterScroll(d);
    redakIspravka->NakonPomaka();
}

void TfrmNeprofitnoKontniPlan::qMainAfterEdit(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterEdit(d);
    redakIspravka->NakonIzmjene(d);
}

void TfrmNeprofitnoKontniPlan::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    redakIspravka->NakonDodavanja();
}

// This event comes before qMain leaves its edit state, so the link row is told while the account's
// unsaved values are still there.
void TfrmNeprofitnoKontniPlan::qMainBeforeCancel(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforeCancel(d);
    redakIspravka->PrijeOdustajanja();
}

// Checks the account on a copy, provjera, which also carries the links and an id in the common
// spelling. The record itself gets r, so none of those additions reach the account's own fields.
void TfrmNeprofitnoKontniPlan::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    QStringList stupci{"ID"};
    for (const masterdata::Polje& p : Opis.polja)
        stupci << p.polje;
    RedakKonta r = masterdata::Procitaj(d, stupci);
    RedakKonta provjera = r;
    // A closed link query, or one with neither a row nor an edit in progress, adds no links to the
    // check. Links still being typed do count.
    if (qIspravka->Active() && (ado::InEditModes(qIspravka->State()) || !qIspravka->IsEmpty()))
        for (const char* veza : kSveVeze) {
            const ado::TField& f = qIspravka->FieldByName(QLatin1String(veza));
            if (!f.IsNull())
                provjera.insert(veza, kljucKonta(f.AsString()));
        }
    // Same spelling as the links above, so that the account's id and a link can be compared as
    // text.
    provjera.insert("ID", kljucKonta(r.value("ID")));
    const OdbijanjeKonta o = ProvjeriNeprofitniKonto(provjera);
    // What the check leaves in these two positions is what gets stored; contains() keeps out a
    // column that the form's description does not have.
    for (const char* k : {"PDVPozicija_v201401", "PDVPozicija_v201307"})
        if (r.contains(k))
            r[k] = provjera.value(k);
    if (!o.poruka.isEmpty()) {
        // A refused account stays in its edit state: Abort() leaves by an exception before a
        // transaction is begun, so there is nothing to roll back.
        FokusNaPolje(o.polje);
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    masterdata::Upisi(d, r);
    // The account and its link row are written together or not at all.
    if (ado::TADOConnection* conn = qMain->Connection(); conn && !conn->InTransaction()) {
        // Only a transaction begun here is marked as the form's own. When one is already running,
        // the flag stays false, and its commit or rollback is left to the code that began it.
        conn->BeginTrans();
        vlastitaTransakcija_ = true;
    }
}

// Ends the transaction of qMainBeforePost, by commit for true and by rollback for false. The flag
// is cleared first, so a second call on the same save does nothing.
void TfrmNeprofitnoKontniPlan::zavrsiTransakciju(bool potvrdi) {
    if (!vlastitaTransakcija_)
        return;
    vlastitaTransakcija_ = false;
    ado::TADOConnection* conn = qMain->Connection();
    // The transaction may already have ended by another path; committing or rolling back then
    // would itself fail.
    if (!conn->InTransaction())
        return;
    if (potvrdi)
        conn->CommitTrans();
    else
        conn->RollbackTrans();
}

void TfrmNeprofitnoKontniPlan::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e,
                                              ado::TDataAction& action) {
    // Rolled back before the base deals with the error, so the database holds no locks for this
    // save in the meantime.
    zavrsiTransakciju(false);
    TfrmSifarnik::qMainPostError(d, e, action);
}

void TfrmNeprofitnoKontniPlan::qMainAfterPost(ado::TDataSet& d) {
    // Saved inside the account's transaction, before the base commits it; a row that sets no
    // link is not written.
    if (ado::InEditModes(qIspravka->State())) {
        bool postavljena = false;
        for (const char* veza : kSveVeze)
            postavljena = postavljena || !qIspravka->FieldByName(QLatin1String(veza)).IsNull();
        if (!postavljena)
            qIspravka->Cancel();
        else {
            // Kept in a variable because the catch branch needs it after the rollback and
            // Requery(), when the current row is no longer certain.
            const QString id = d.FieldByName("ID").AsString();
            qIspravka->FieldByName("KontoID").SetAsString(id);
            try {
                qIspravka->Post();
            } catch (ado::EDatabaseError& e) {
                // A link row the database refuses undoes the account's save as well; the list
                // is read again, so that it shows what is stored, and the refusal is told.
                zavrsiTransakciju(false);
                // The account's own Post has already succeeded at this point, so the failure has
                // to be carried over by hand: PostOk is cleared, and the pending link row is
                // dropped before the list is read again.
                PostOk = false;
                qIspravka->Cancel();
                qMain->Requery();
                qMain->Locate(QStringLiteral("ID"), id, {});
                ado::TDataAction action = ado::daFail;
                // The base's handler gets qIspravka instead of qMain, so a refused link is treated
                // like a refused account. If it answers daAbort, the save ends through Abort();
                // otherwise the original exception goes on to the caller.
                TfrmSifarnik::qMainPostError(*qIspravka, e, action);
                if (action == ado::daAbort)
                    framework::Abort();
                throw;
            }
        }
    }
    // Reached when the link row was stored or there was none to store. The commit comes before the
    // base's handler, which therefore works on saved data.
    zavrsiTransakciju(true);
    TfrmSifarnik::qMainAfterPost(d);
    // The saved account may itself be a choice in these lists, so the open ones are read again; a
    // list not yet opened will read it when it opens.
    for (framework::TKWLookupEdit* e : edtIspravke)
        if (e->LookupDataSet->Active())
            static_cast<ado::TADOQuery*>(e->LookupDataSet)->Requery();
    // Comes last, so the link edits are shown from the lists just read.
    redakIspravka->Prikazi();
}

} // namespace ledger::neprofitno
