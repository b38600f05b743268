/*
 * Runs the journal window in which vouchers and their items are entered, matched against open
 * counter items, and closed, reserved, cancelled or copied. Event handlers of the two main
 * datasets ask a short-lived Temeljnica model whether a step is allowed; a refusal becomes a
 * message and an abort that stops the dataset. Settings in Postavke, the chosen document type in
 * qFilter and the balance in qStavkeSume steer what is offered. Matching and overview pages are
 * hidden tabs that are filled first and then entered through idiNaStranicu. After the database
 * changes rows behind a dataset, it is requeried and located by key again.
 */
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "framework/DataSetModel.h"
#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "ledger/knjizenje/IspisTemeljnice.h"
#include "ledger/knjizenje/KarticaPartnera.h"
#include "ledger/knjizenje/KnjigePDV.h"
#include "ledger/knjizenje/Predlosci.h"
#include "ledger/knjizenje/Stavka.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoFiltriraj.h"
#include "ledger/knjizenje/TfrmFinancijskoKopirajDokument.h"
#include "ledger/knjizenje/TfrmFinancijskoStornirajDokument.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/MdiRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ledger::knjizenje {

using framework::AskedYes;
using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {
// Rights to edit, delete and print are asked under this module name, and the copying of a voucher
// is logged under it. The modul text handed to the constructor goes to the inherited window and
// the caption, not to these checks.
const QString kModul = QStringLiteral("Financijsko knjigovodstvo");

// Brings a key to one spelling without braces, so that keys from different fields can be compared
// as text and passed on as parameters. Text that QUuid cannot read as a key comes back unchanged,
// so an empty key stays empty for the callers that test isEmpty().
QString bezZagrada(const QString& id) {
    const QUuid u(id);
    return u.isNull() ? id : u.toString(QUuid::WithoutBraces);
}

// An amount field's text: "1.234,56".
QString tekstIznosa(rtl::Currency c) {
    // Rounding to two decimals comes first, so the two digits cut off by chop are zeros. For
    // 1234.56 the SQL text "1234.5600" becomes "1234.56", and the steps below turn it into
    // "1.234,56".
    QString t = c.roundedTo(2).toSqlString();
    t.chop(2);
    // The sign is taken off before the grouping and put back at the end. Left in place it would
    // count as a digit: "-123" has four characters, so the loop would produce "-.123".
    const bool minus = t.startsWith('-');
    if (minus)
        t.remove(0, 1);
    QString cijeli = t.section('.', 0, 0), dec = t.section('.', 1);
    // Dots are inserted from the right, so the positions still to come are not shifted by the ones
    // already placed. For "1234567" i runs 4, then 1, giving "1234.567" and "1.234.567"; for "123"
    // it starts at 0 and nothing is inserted.
    for (int i = cijeli.size() - 3; i > 0; i -= 3)
        cijeli.insert(i, '.');
    return (minus ? "-" : "") + cijeli + "," + dec;
}

// The open amounts are read-only to the user; the journal itself writes them.
void postaviOtvoreni(ado::TDataSet& d, const char* polje, rtl::Currency c) {
    // The lock is lifted for this one write and then set back to what it was, not simply to true.
    // That is why the same function can also write fields that are open to the user, as
    // qStavkeAfterInsert does with Dugovni and Potrazni.
    ado::TField& f = d.FieldByName(QLatin1String(polje));
    const bool samoCitanje = f.ReadOnly();
    f.SetReadOnly(false);
    f.SetAsCurrency(c);
    f.SetReadOnly(samoCitanje);
}

// A null amount counts as zero. The comparisons through raw() further down rely on this: an item
// with an empty credit side and one with 0,00 there are treated alike.
rtl::Currency iznos(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency{} : f.AsCurrency();
}
} // namespace

// The key of the working entity is kept without braces, as are the other keys here. Postavke is
// loaded before postaviUpite; the handlers installed there read it when they run, so a later
// change of the display period needs a reopened list, not new handlers.
TfrmFinancijskoKnjizenje::TfrmFinancijskoKnjizenje(QWidget* owner, const QString& modul,
                                                   const QString& filter)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, filter),
      RadnaOrganizacijaID(bezZagrada(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))) {
    setObjectName(QStringLiteral("frmFinancijskoKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    Postavke = UcitajPostavke(*qZaglavlja->Connection());

    postaviUpite();
    izgradiZaglavlja();
    izgradiStavke();
    izgradiZatvaranje();
    izgradiPregled();
}

// Each call builds a new model over the header dataset's connection, the entity and the current
// user. Nothing is carried from one call to the next, so what the model must know about the
// current voucher or item is passed as an argument.
Temeljnica TfrmFinancijskoKnjizenje::model() const {
    return Temeljnica(*qZaglavlja->Connection(), RadnaOrganizacijaID, dokumentServisi().Korisnik());
}

// The datasets of the window: their texts and parameters are the voucher model's.
void TfrmFinancijskoKnjizenje::postaviUpite() {
    qFilter->SQL.SetText(Temeljnica::SqlVrsteDokumenata());
    qZaglavlja->SQL.SetText(Temeljnica::SqlZaglavlja());
    // The parameters are filled at each opening, not once, because document type and display
    // period change while the window lives. Without a row in qFilter the type is passed as null.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        ParametriPopisaTemeljnica(
            qZaglavlja->Parameters, RadnaOrganizacijaID,
            qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
            Postavke.PrikazOdDatuma, Postavke.PrikazDoDatuma);
    };
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"DokumentKnjizenjaID", ""},
                     {"Godina", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"StatusID", ""},
                     {"Status", "ST"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Profitni centar / mjesto troška"},
                     {"Potrazni", "Potražni"},
                     {"RezerviraoKorisnik", ""},
                     {"DokumentKnjizenja", ""},
                     {"PreuzeoPravoVlasnistvaKorisnik", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // The handler is attached after the opening, to the Datum field of the dataset just
        // opened. It lets a voucher in entry follow its date with its number; see
        // predloziBrojZaDatum for the cases in which it does nothing.
        d.FieldByName("Datum").OnChange = [this](ado::TField&) { predloziBrojZaDatum(); };
    };

    qKonta = Query(QStringLiteral("qKonta"), Temeljnica::SqlKonta());
    qPoslovniPartneri = Query(QStringLiteral("qPoslovniPartneri"), Temeljnica::SqlPoslovniPartneri());
    qMjestaTroska = Query(QStringLiteral("qMjestaTroska"), Temeljnica::SqlMjestaTroska());
    model().PripremiMjestaTroska(*qMjestaTroska);
    qProjekti = Query(QStringLiteral("qProjekti"), Temeljnica::SqlProjekti());
    qStavke->SQL.SetText(Temeljnica::SqlStavke());
    // These lookup fields hold nothing of their own: their values come from the row whose ID
    // equals the item's key field. VrstaKonta decides which fields are open, TipKonta steers the
    // Tab key and OpisKonta the VAT books, so a change of KontoID alone moves all of them.
    qStavke->AddLookupField("Konto", ado::ftString, "KontoID", qKonta, "ID", "Konto").SetDisplayWidth(10);
    qStavke->AddLookupField("NazivKonta", ado::ftString, "KontoID", qKonta, "ID", "Naziv")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("VrstaKonta", ado::ftString, "KontoID", qKonta, "ID", "VrstaKonta");
    qStavke->AddLookupField("OpisKonta", ado::ftString, "KontoID", qKonta, "ID", "OpisKonta");
    qStavke->AddLookupField("TipKonta", ado::ftString, "KontoID", qKonta, "ID", "TipKonta");
    qStavke
        ->AddLookupField("PoslovniPartner", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                         "Naziv1")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("PPZiroRacunID", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                            "ZiroRacunID");
    qStavke->AddLookupField("PPBrojZiroRacuna", ado::ftString, "PoslovniPartnerID", qPoslovniPartneri, "ID",
                            "BrojZiroRacuna");
    qStavke->AddLookupField("MjestoTroska", ado::ftString, "MjestoTroskaID", qMjestaTroska, "ID", "Naziv")
        .SetDisplayWidth(20);
    qStavke->AddLookupField("Projekt", ado::ftString, "ProjektID", qProjekti, "ID", "Oznaka")
        .SetDisplayWidth(12);
    // The lookup fields of the items read from these four lists, so they have to be open before
    // the items are. A list already open is left as it is and not read again.
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        for (ado::TADOQuery* q : {qKonta, qPoslovniPartneri, qMjestaTroska, qProjekti})
            if (!q->Active())
                q->Open();
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"KontoID", ""},
                     {"ProjektID", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroskaID", ""},
                     {"VrstaKonta", ""},
                     {"OpisKonta", ""},
                     {"NazivKonta", "Naziv konta"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"MjestoTroska", "Mjesto troška"},
                     {"VeznaOznaka", "Vezna oznaka"},
                     {"Potrazni", "Potražni"},
                     {"DugovniOtvoren", "Dug. otv."},
                     {"PotrazniOtvoren", "Pot. otv."},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // Opening leaves the two open amounts locked against typing. The journal's own writes go
        // through postaviOtvoreni, which lifts the lock and restores it.
        d.FieldByName("DugovniOtvoren").SetReadOnly(true);
        d.FieldByName("PotrazniOtvoren").SetReadOnly(true);
        // The order matters: the first call unlocks or clears the fields according to the new
        // account's kind, the second then writes the default cost centre with a plain assignment,
        // which needs the field already writable.
        d.FieldByName("KontoID").OnChange = [this](ado::TField&) {
            PodesiPoljaPoVrstiKonta();
            InicirajMjestoTroska();
        };
    };
    // The sums depend on the current row of dsZaglavlja. They are not kept in step by adding up
    // items here; osvjeziSume reads them again after each step that may have changed them.
    qStavkeSume = Query(QStringLiteral("qStavkeSume"), Temeljnica::SqlSumeStavki(), dsZaglavlja);
    // The counter items and the matchings of an item: the model gives their statements when they open.
    qOtvoreneStavke = AddQuery(QStringLiteral("qOtvoreneStavke"));
    // The item being closed as saved; an item without partner or not yet saved gives no row.
    qPregledStavka = AddQuery(QStringLiteral("qPregledStavka"));
    qZatvaranjeStavka = Query(QStringLiteral("qZatvaranjeStavka"), Temeljnica::SqlZatvaranjeStavka());
    qPregled = AddQuery(QStringLiteral("qPregled"));
    // The e-invoice posted to the voucher (bound to its first item), received or sent.
    qFinancijskoUlazniIzlazniERacuni = Query(QStringLiteral("qFinancijskoUlazniIzlazniERacuni"),
                                             Temeljnica::SqlERacunTemeljnice(), dsZaglavlja);
}

void TfrmFinancijskoKnjizenje::FormShow() {
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    // The window can be shown more than once; the check keeps the two tabs from being added a
    // second time.
    if (pcZaglavljaStavke->indexOf(tsZatvaranje) < 0) {
        pcZaglavljaStavke->addTab(tsZatvaranje, QStringLiteral("Za&tvaranje"));
        pcZaglavljaStavke->addTab(tsPregled, QStringLiteral("&Pregled zatvorenosti"));
    }
    // Both pages start hidden, since they make sense only for an item on which matching or its
    // overview was started. AutomatskoZatvori, btnZatvoriClick and btnPregledClick make them
    // visible once their data is read.
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), false);
    if (!qStavkeSume->Active())
        qStavkeSume->Open();
    osvjeziSume();
    PostaviPnlSaldo();
}

void TfrmFinancijskoKnjizenje::FormActivate() {
    TfrmInheritZaglavljaStavkeGrid::FormActivate();
    // Coming back to the window refreshes nothing while a voucher or item is in entry or the
    // matching page is shown. A requery at that point would pull the rows away from under the
    // entry or the match being prepared.
    if (!qZaglavlja->Active() || ado::InEditModes(qZaglavlja->State()) ||
        ado::InEditModes(qStavke->State()) || pcZaglavljaStavke->currentWidget() == tsZatvaranje)
        return;
    const PostavkeKnjizenja prije = Postavke;
    Postavke = UcitajPostavke(*qZaglavlja->Connection());
    const QString id = qZaglavlja->IsEmpty() ? QString() : qZaglavlja->FieldByName("ID").AsString();
    // The dates reach the voucher list only through its BeforeOpen handler, so a changed display
    // period takes a full close and open. The items are closed before their vouchers and opened
    // after them.
    if (Postavke.PrikazOdDatuma != prije.PrikazOdDatuma || Postavke.PrikazDoDatuma != prije.PrikazDoDatuma) {
        qStavke->Close();
        qZaglavlja->Close();
        qZaglavlja->Open();
        qStavke->Open();
        // The voucher that was current may lie outside the new period. Then, or when there was
        // none, the last voucher of the list becomes current.
        if (id.isEmpty() || !qZaglavlja->Locate("ID", id, {}))
            qZaglavlja->Last();
    } else {
        // The bookkeeper's item stays current: found again by its key, or, when it was deleted
        // meanwhile, the row nearest to where it stood.
        const bool saStavkom = qStavke->Active() && !qStavke->IsEmpty();
        const QString stavka = saStavkom ? qStavke->FieldByName("ID").AsString() : QString();
        const int redak = saStavkom ? qStavke->RecNo() : 0;
        qZaglavlja->Requery();
        // The item is only looked for again when the same voucher was found. On another voucher
        // its key and its old row number would mean nothing.
        const bool istaTemeljnica = !id.isEmpty() && qZaglavlja->Locate("ID", id, {});
        if (qStavke->Active()) {
            qStavke->Requery();
            // The old row number is limited to the rows that are left. If the item stood in row 5
            // of 5 and was deleted elsewhere, min(5, 4) puts the cursor on row 4.
            if (istaTemeljnica && saStavkom && !qStavke->IsEmpty() && !qStavke->Locate("ID", stavka, {}))
                qStavke->SetRecNo(std::min(redak, qStavke->RecordCount()));
        }
    }
    osvjeziSume();
    PostaviPnlSaldo();
}

// While sam_ is true, pcZaglavljaStavkeChanging lets any change of page through. The earlier value
// is put back instead of false, so a move made inside another one does not end the permission of
// the outer move.
void TfrmFinancijskoKnjizenje::idiNaStranicu(QWidget* stranica) {
    const bool bilo = sam_;
    sam_ = true;
    pcZaglavljaStavke->setCurrentWidget(stranica);
    sam_ = bilo;
}

bool TfrmFinancijskoKnjizenje::pcZaglavljaStavkeChanging() {
    // The journal's own moves (to and from the matching pages, also with an item in entry).
    if (sam_)
        return true;
    // The matching page is left only by its own buttons; the voucher page not while a header
    // is entered.
    if (pcZaglavljaStavke->currentWidget() == tsZatvaranje)
        return false;
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja)
        return !ado::InEditModes(qZaglavlja->State());
    // From the items page and the closure overview the inherited rule decides whether the page may
    // be left.
    return TfrmInheritZaglavljaStavkeGrid::pcZaglavljaStavkeChanging();
}

void TfrmFinancijskoKnjizenje::FormClose(framework::TCloseAction& action) {
    // An empty voucher list closes without a question. Otherwise uparena reads the sums anew, and
    // an answer of No sets caNone and returns before the payments are sent and before the
    // inherited closing runs.
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty() && !uparena() &&
        !AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?"))) {
        action = framework::caNone;
        return;
    }
    // The payments of e-invoices booked by the bank statements go to the product's own
    // e-invoice service when the entity works with it.
    if (BankovniIzvodi && einvoice::posrednici::DohvatiNazivPosrednika() == QLatin1String("Dravik")) {
        // The returned text is not shown and does not influence the closing, which goes on below.
        const QString dnevnik =
            fiskalmodul::OsvjeziPlacanjaERacuna(*qZaglavlja->Connection(), RadnaOrganizacijaID,
                                                QStringLiteral("Financijsko"), QStringLiteral("SVE"), true);
        Q_UNUSED(dnevnik);
    }
    TfrmInheritZaglavljaStavkeGrid::FormClose(action);
}

// Gives the balance line for the default account of the chosen document type, or no value when the
// type has no such account, the model finds no amount or the reading fails. Only the last case
// shows a message; for the others the panel just stays hidden.
std::optional<QString> TfrmFinancijskoKnjizenje::DohvatiSaldo() {
    const QString konto = bezZagrada(qFilter->FieldByName("PretpostavljeniKontoID").AsString());
    if (konto.isEmpty())
        return std::nullopt;
    // The balance is that of the year in which the display period begins. With a period from 1
    // January 2023 it is 2023, whatever today's date is; without a valid start date the current
    // year is taken.
    const int godina =
        (Postavke.PrikazOdDatuma.isValid() ? Postavke.PrikazOdDatuma : QDate::currentDate()).year();
    const Temeljnica::SaldoKonta saldo = model().Saldo(konto, godina);
    if (!saldo.Greska.isEmpty()) {
        ShowMessage(QStringLiteral("Neuspio dohvat salda.\r\n\r\n") + saldo.Greska);
        return std::nullopt;
    }
    if (!saldo.Iznos)
        return std::nullopt;
    return saldo.Naziv + QStringLiteral(": ") + tekstIznosa(*saldo.Iznos);
}

void TfrmFinancijskoKnjizenje::PostaviPnlSaldo() {
    std::optional<QString> saldo;
    // The balance is read only on the voucher page and for the type "BI". In all other cases no
    // query is made, and the empty value both clears the text and hides the panel.
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja && opisDokumenta() == QLatin1String("BI"))
        saldo = DohvatiSaldo();
    pnlSaldo->setText(saldo.value_or(QString()));
    pnlSaldo->setVisible(saldo.has_value());
}

// Narrows the document types to those meeting uvjet, fills the combo box from them and picks a
// starting type. The name stored under zadanaPostavka has priority; naziv is used when the model
// returns no name for that setting.
void TfrmFinancijskoKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                     const QString& zadanaPostavka) {
    QString trazeni = model().NazivZadaneVrste(zadanaPostavka);
    if (trazeni.isEmpty())
        trazeni = naziv;
    const QString sql = Temeljnica::SqlVrsteDokumenata(qFilter->SQL.Text(), uvjet);
    qFilter->SQL.SetText(sql);
    qFilter->Close();
    qFilter->Open();
    // With signals on, clearing and filling the box would start cmbFilterChange on half-built
    // lists. They stay blocked until the choice is made, and the change is then carried out once
    // by the direct call at the end.
    cmbFilter->blockSignals(true);
    cmbFilter->clear();
    int odabrani = -1;
    for (qFilter->First(); !qFilter->Eof(); qFilter->Next()) {
        cmbFilter->addItem(qFilter->FieldByName("Naziv").AsString(), qFilter->FieldByName("ID").AsString());
        if (qFilter->FieldByName("Naziv").AsString() == trazeni)
            odabrani = cmbFilter->count() - 1;
    }
    // When the wanted name is not among the narrowed types, the first one is chosen.
    cmbFilter->setCurrentIndex(odabrani >= 0 ? odabrani : 0);
    cmbFilter->blockSignals(false);
    cmbFilterChange();
}

void TfrmFinancijskoKnjizenje::cmbFilterChange() {
    // The inherited change goes first, because the code below asks qFilter for the type now chosen
    // and works on the voucher list as it stands after the change.
    TfrmInheritZaglavljaStavkeGrid::cmbFilterChange();
    // Partner and cost centre of the voucher list only for invoices and the cash desk.
    const QString opis = opisDokumenta();
    const bool partner =
        opis == QLatin1String("URA") || opis == QLatin1String("IRA") || opis == QLatin1String("BLA");
    if (qZaglavlja->Active())
        for (const char* polje : {"PoslovniPartner", "MjestoTroska"})
            qZaglavlja->FieldByName(QLatin1String(polje)).SetVisible(partner);
    if (qStavkeSume->Active())
        osvjeziSume();
    PostaviPnlSaldo();
}

// An empty text means that there is no current voucher, either because the list is closed or
// because it has no rows. Callers test for it or hand it to the model, so they need not look at
// the dataset's state themselves.
QString TfrmFinancijskoKnjizenje::idZaglavlja() const {
    return qZaglavlja->Active() && !qZaglavlja->IsEmpty()
               ? bezZagrada(qZaglavlja->FieldByName("ID").AsString())
               : QString();
}

// Works like idZaglavlja, for the current item. During an insert the row is not in the database
// yet, which is why the matching code tests for dsInsert besides testing for an empty key.
QString TfrmFinancijskoKnjizenje::idStavke() const {
    return qStavke->Active() && !qStavke->IsEmpty() ? bezZagrada(qStavke->FieldByName("ID").AsString())
                                                    : QString();
}

// The short code of the chosen document type, such as URA, IRA, BLA, BI or TEM, on which the
// window's special cases branch. Without a chosen type it is empty and equals none of these codes.
QString TfrmFinancijskoKnjizenje::opisDokumenta() const {
    return qFilter->Active() && !qFilter->IsEmpty()
               ? qFilter->FieldByName("OpisDokumentaKnjizenja").AsString()
               : QString();
}

void TfrmFinancijskoKnjizenje::osvjeziSume() {
    if (!qStavkeSume->Active())
        return;
    // The sums come from the database, so an item still in entry is not in them until it is
    // posted.
    qStavkeSume->Requery();
    const rtl::Currency d = iznos(*qStavkeSume, "Dugovni"), p = iznos(*qStavkeSume, "Potrazni");
    // The difference is debit less credit and carries its sign. Sums of 1.000,00 and 1.250,00 give
    // "Ukupno: 1.000,00  1.250,00   Razlika: -250,00".
    lblRazlika->setText(QStringLiteral("Ukupno: ") + tekstIznosa(d) + QStringLiteral("  ") + tekstIznosa(p) +
                        QStringLiteral("   Razlika: ") + tekstIznosa(d - p));
}

// Tells whether the voucher balances, after reading the sums anew so that the answer rests on the
// saved items. The test is for exactly zero in the query's own difference, not in the rounded
// label. A null difference counts as balanced, and so does a closed sums query, in which case no
// question is asked.
bool TfrmFinancijskoKnjizenje::uparena() {
    osvjeziSume();
    return !qStavkeSume->Active() || iznos(*qStavkeSume, "DugovniMinusPotrazni").raw() == 0;
}

// A requery does not keep the place in the list, so the voucher is found again by its key. With an
// empty id, as after a deletion, the cursor stays where the requery left it. The sums follow, as
// they belong to the voucher that is now current.
void TfrmFinancijskoKnjizenje::osvjeziZaglavlja(const QString& id) {
    qZaglavlja->Requery();
    if (!id.isEmpty())
        qZaglavlja->Locate("ID", id, {});
    osvjeziSume();
}

// An item in entry is saved first, so that it takes part in the balance. If its checks refuse it,
// the abort leaves this method at once and the items page stays open with the entry intact.
void TfrmFinancijskoKnjizenje::btnZaglavljaClick() {
    if (ado::InEditModes(qStavke->State()))
        qStavke->Post();
    if (!uparena() && !AskedYes(QStringLiteral("Temeljnica nije uparena. Da li ste završili?")))
        return;
    TfrmInheritZaglavljaStavkeGrid::btnZaglavljaClick();
    // The key is taken before the requery inside starts, as it is the call's argument. The list
    // therefore shows the voucher's new state with the cursor still on it.
    osvjeziZaglavlja(idZaglavlja());
}

// Turns a refusal from the model into a message and an EAbort exception; without a refusal it
// simply returns. In the dataset handlers the lines after a call of odbij thus run only when the
// step is allowed, and the dataset gives up the edit, post or delete when it is not.
void TfrmFinancijskoKnjizenje::odbij(const framework::Odbijanje& o) {
    if (!o)
        return;
    // The refused field's control takes the focus.
    if (o.polje == QLatin1String("Datum"))
        if (auto* w = findChild<QWidget*>(QStringLiteral("deDatum")))
            w->setFocus();
    ShowMessage(o.poruka);
    framework::Abort();
}

void TfrmFinancijskoKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    // The settings choose the starting date, with today as their input, since the booking period
    // may not contain today.
    const QDate datum = Postavke.DatumNoveTemeljnice(QDate::currentDate());
    const QString dok = bezZagrada(qFilter->FieldByName("ID").AsString());
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("DokumentKnjizenjaID").SetAsString(dok);
    // The date is written while the number is still empty. The change handler of Datum returns on
    // an empty Broj, so the number is fetched once, by the line below.
    d.FieldByName("Datum").SetAsDate(datum);
    // The proposal is also remembered in ZaglavljaBroj. Comparing the field with it later is how
    // predloziBrojZaDatum tells a proposed number from a typed one.
    ZaglavljaBroj = SljedeciBroj(*qZaglavlja->Connection(), RadnaOrganizacijaID, dok, datum);
    d.FieldByName("Broj").SetAsInteger(ZaglavljaBroj);
    // A new voucher starts without the description that the items of the previous one were passing
    // on.
    Opis_.clear();
}

// A new voucher moved into another year (December's vouchers entered in January) takes that
// year's next number, unless the bookkeeper typed a number of his own.
void TfrmFinancijskoKnjizenje::predloziBrojZaDatum() {
    // A saved voucher keeps its number when its date is changed; only one still being inserted
    // gets a new proposal.
    if (qZaglavlja->State() != ado::dsInsert)
        return;
    ado::TField& broj = qZaglavlja->FieldByName("Broj");
    const ado::TField& datum = qZaglavlja->FieldByName("Datum");
    // A number other than the last proposal was typed by the user and stays. If 57 was proposed
    // and the field holds 60, nothing happens; if it still holds 57, the number is asked for again
    // with the new date.
    if (broj.IsNull() || datum.IsNull() || broj.AsInteger() != ZaglavljaBroj)
        return;
    // The new proposal replaces the remembered one, so a second change of date is recognised in
    // the same way as the first.
    ZaglavljaBroj =
        SljedeciBroj(*qZaglavlja->Connection(), RadnaOrganizacijaID,
                     bezZagrada(qZaglavlja->FieldByName("DokumentKnjizenjaID").AsString()), datum.AsDate());
    broj.SetAsInteger(ZaglavljaBroj);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    // The check stands before the inherited handler: a refused voucher never enters editing, and
    // the inherited preparations are not made for it.
    odbij(model().ProvjeriIzmjenu(idZaglavlja()));
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeEdit(d);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The date is tested against the settings alone, without a query, because ProvjeriZaglavlje is
    // static and gets no connection.
    odbij(Temeljnica::ProvjeriZaglavlje(Postavke, d.FieldByName("Datum").AsDate()));
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

void TfrmFinancijskoKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    // The key is kept in a variable, since the check, the deletion and the refresh after it must
    // all concern the voucher that was current at the start. The refresh gets an empty key, as the
    // deleted voucher can no longer be found.
    const QString id = idZaglavlja();
    odbij(model().ProvjeriBrisanje(id, Postavke.UPeriodu(d.FieldByName("Datum").AsDate())));
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
    // The model deletes the voucher itself; the dataset's own delete is aborted.
    odbij(model().Obrisi(id));
    osvjeziZaglavlja({});
    framework::Abort();
}

void TfrmFinancijskoKnjizenje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    const QString id = idZaglavlja();
    // Whether a sales invoice exists is asked from the database only for the type IRA and an
    // existing voucher. The conditions stand in this order so that scrolling through other types
    // costs no query.
    btnOtvoriRacun->setEnabled(opisDokumenta() == QLatin1String("IRA") && !id.isEmpty() &&
                               model().ImaRacunProdaje(id));
    // The description carried from item to item belongs to one voucher and must not reach the
    // items of the next.
    Opis_.clear();
    // The sums are those of the voucher now current: a new one's start at 0,00, not at the sums of
    // the voucher entered before it.
    osvjeziSume();
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    odbij(model().ProvjeriIzmjenu(idZaglavlja()));
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(d);
    // The project, account and partner of the item under the cursor carry over to the new one.
    const bool uzmi = Postavke.InicijalizacijaStavke && d.Active() && !d.IsEmpty();
    // The values have to be taken here, before the insert, while the cursor is still on the old
    // item. With the setting off or no item present all three are emptied, so nothing from an
    // earlier insert is left for qStavkeAfterInsert.
    NoviProjektID = uzmi ? bezZagrada(d.FieldByName("ProjektID").AsString()) : QString();
    NoviKontoID = uzmi ? bezZagrada(d.FieldByName("KontoID").AsString()) : QString();
    NoviPoslovniPartnerID = uzmi ? bezZagrada(d.FieldByName("PoslovniPartnerID").AsString()) : QString();
}

void TfrmFinancijskoKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(d);
    d.FieldByName("Opis").SetAsString(Opis_);
    // A new item starts with zeros, not nulls, in all four amounts. The open ones are locked,
    // hence the write through postaviOtvoreni.
    for (const char* f : {"Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"})
        postaviOtvoreni(d, f, {});
    // The default project is written first and may be replaced below by the one carried over from
    // the previous item, which has priority when that setting is on.
    if (Postavke.UnosProjekta && !Postavke.DefProjektID.isEmpty())
        d.FieldByName("ProjektID").SetAsString(Postavke.DefProjektID);
    if (Postavke.InicijalizacijaStavke) {
        if (Postavke.UnosProjekta && !NoviProjektID.isEmpty())
            d.FieldByName("ProjektID").SetAsString(NoviProjektID);
        // The account goes before the partner, because its change handler sets the locks by the
        // kind of account. The test of ReadOnly on the partner below is right only after that.
        if (!NoviKontoID.isEmpty())
            d.FieldByName("KontoID").SetAsString(NoviKontoID);
        if (!NoviPoslovniPartnerID.isEmpty() && !d.FieldByName("PoslovniPartnerID").ReadOnly())
            d.FieldByName("PoslovniPartnerID").SetAsString(NoviPoslovniPartnerID);
    }
    const QString konto = qFilter->FieldByName("PretpostavljeniKontoID").AsString();
    // The first item takes the default account of the document type, even over a carried one. From
    // the second item on the default is not used.
    if (d.FieldByName("RedniBroj").AsInteger() == 1 && !konto.isEmpty())
        d.FieldByName("KontoID").SetAsString(bezZagrada(konto));
    // Needed for the item that got no account at all: no change handler ran for it, and the locks
    // would still be those of the item edited before.
    PodesiPoljaPoVrstiKonta();
}

// Offers the remaining items of a voucher after its first one was saved, from a template found by
// document type, account and partner. When there is none to use, the two flags are set instead,
// and pitajZavrseno stores the finished voucher as a new template.
void TfrmFinancijskoKnjizenje::PrimijeniPredlozak() {
    const QString partner = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    const std::optional<Predlozak> p =
        NadjiPredlozak(*qStavke->Connection(), bezZagrada(qFilter->FieldByName("ID").AsString()),
                       bezZagrada(qStavke->FieldByName("KontoID").AsString()), partner);
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (p) {
        // The template's date is compared with the voucher's date and gives three outcomes.
        // Zamijeni deletes the template and has a new one remembered, Zanemari ends without using
        // or replacing it, and Vrijedi goes on to the offer. A template without a valid date is
        // passed as having none.
        switch (StanjeZaDatum(p->Datum.isValid() ? std::optional<QDate>(p->Datum) : std::nullopt, datum)) {
        case StanjePredloska::Zamijeni:
            ObrisiPredlozak(*qStavke->Connection(), p->ID);
            PamtimPredlozak = PamtimPredlozakPP = true;
            return;
        case StanjePredloska::Zanemari:
            return;
        case StanjePredloska::Vrijedi:
            break;
        }
    }
    // A template without lines is treated like a missing one: nothing is offered, and this voucher
    // will be remembered when it is finished.
    if (!p || p->Linije.isEmpty()) {
        PamtimPredlozak = PamtimPredlozakPP = true;
        return;
    }
    if (!AskedYes(QStringLiteral("Želite dodati ostale stavke po predlošku?")))
        return;
    // The amount of the first item, on the side the template names, is the base from which
    // IznosLinije works out both sides of each line.
    const rtl::Currency prvi = p->Dugovna ? iznos(*qStavke, "Dugovni") : iznos(*qStavke, "Potrazni");
    // While the flag is set, qStavkeAfterPost stops after the inherited part. The lines are thus
    // saved without opening VAT books, applying a template again or asking after each line whether
    // the voucher is finished; that question follows once, when the first item's own handling
    // continues.
    DodajemPoPredlosku = true;
    try {
        for (const LinijaPredloska& l : p->Linije) {
            // The insert takes project, account and partner from the item under the cursor, so the
            // cursor is first put on the last item. The carried account is replaced at once by the
            // line's own.
            qStavke->Last();
            qStavke->Insert();
            qStavke->FieldByName("KontoID").SetAsString(bezZagrada(l.KontoID));
            qStavke->FieldByName("Dugovni").SetAsCurrency(IznosLinije(l.Dugovni, prvi));
            qStavke->FieldByName("Potrazni").SetAsCurrency(IznosLinije(l.Potrazni, prvi));
            qStavke->Post();
        }
    } catch (...) {
        // A refused or failed line must not leave the flag on, or later items typed by hand would
        // skip the steps after saving. The exception itself goes on to the caller.
        DodajemPoPredlosku = false;
        throw;
    }
    DodajemPoPredlosku = false;
}

// Opens the list that fits the column the cursor is in and writes the chosen key to the item. The
// column decides list, title and key field together; in a column without a list popis stays null
// and nothing opens.
void TfrmFinancijskoKnjizenje::OdaberiIzPopisa() {
    ado::TADOQuery* popis = nullptr;
    QString naslov, kljuc;
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    if (stupac_ == QLatin1String("Konto") || stupac_ == QLatin1String("NazivKonta")) {
        popis = qKonta;
        naslov = QStringLiteral("Kontni plan");
        kljuc = QStringLiteral("KontoID");
        // LookupModul is shared with the lookup window and keeps its value between calls. It is
        // therefore set in each branch, and emptied where the list has no module, so that the
        // partner list's module does not stay behind for accounts or cost centres.
        framework::LookupModul.clear();
    } else if (stupac_ == QLatin1String("PoslovniPartner") &&
               (vrsta == QStringLiteral("Analitički") ||
                vrsta == QStringLiteral("Analitički s mjestom troška"))) {
        popis = qPoslovniPartneri;
        naslov = QStringLiteral("Poslovni partneri");
        kljuc = QStringLiteral("PoslovniPartnerID");
        framework::LookupModul = QStringLiteral("MaticniPoslovniPartneri");
    } else if (stupac_ == QLatin1String("MjestoTroska") &&
               !qStavke->FieldByName("MjestoTroskaID").ReadOnly()) {
        popis = qMjestaTroska;
        naslov = QStringLiteral("Profitni centri / mjesta troška");
        kljuc = QStringLiteral("MjestoTroskaID");
        framework::LookupModul.clear();
    }
    if (!popis)
        return;
    framework::TfrmLookup dlg(this);
    dlg.setWindowTitle(naslov);
    dlg.SetLookupDataSet(popis);
    // Accepting an empty list is treated like cancelling, as there is no row to take a key from.
    if (framework::ShowModal(dlg) != QDialog::Accepted || popis->IsEmpty())
        return;
    // The key field is written, not the displayed name, which follows by lookup. For an account
    // this also starts the change handler of KontoID, with its locks and default cost centre.
    qStavke->FieldByName(kljuc).SetAsString(bezZagrada(popis->FieldByName("ID").AsString()));
    // On to the next column, as a Tab would.
    grdStavke->SetSelectedIndex(grdStavke->SelectedIndex() + 1);
}

// Called when the Tab key is released, so the selected column is the one Tab has just reached.
// From there the cursor is moved on, or the item is finished, by comparing the side of the account
// with the side of the document type.
void TfrmFinancijskoKnjizenje::TabUStavkama() {
    // An item without an account is left alone here, since grdStavkeColExit brings the cursor back
    // to the account column.
    if (qStavke->FieldByName("KontoID").IsNull())
        return;
    const auto stupacPolja = [this](const QString& polje) {
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == polje)
                return c;
        return -1;
    };
    const QString gdje = grdStavke->SelectedField() ? grdStavke->SelectedField()->FieldName() : QString();
    if (gdje == QLatin1String("NazivKonta")) {
        // Past the account's name to the first column from the third on that takes input.
        for (int c = 2; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && !grdStavke->ColumnField(c)->ReadOnly()) {
                grdStavke->SetSelectedIndex(c);
                return;
            }
        return;
    }
    const QString tipKonta = qStavke->FieldByName("TipKonta").AsString();
    const QString tipDokumenta = qFilter->FieldByName("TipDokumentaKnjizenja").AsString();
    const QString dug = QStringLiteral("Dugovni"), pot = QStringLiteral("Potražni");
    // When both sides agree, the amount belongs in that column. With a debit account on a debit
    // document type, reaching Potrazni means that Dugovni is done: the item is saved and a new one
    // begun. The same happens when both are credit.
    const bool isti = (tipKonta == dug && tipDokumenta == dug) || (tipKonta == pot && tipDokumenta == pot);
    // When the sides differ, the cursor skips Dugovni. A debit account on a credit document type
    // goes straight on to Potrazni.
    const bool suprotni =
        (tipKonta == dug && tipDokumenta == pot) || (tipKonta == pot && tipDokumenta == dug);
    if (isti && gdje == QLatin1String("Potrazni")) {
        // If the save is refused, its abort leaves before the insert and the cursor stays on the
        // item to be corrected.
        qStavke->Post();
        qStavke->Last();
        qStavke->Insert();
    } else if (suprotni && gdje == QLatin1String("Dugovni")) {
        grdStavke->SetSelectedIndex(stupacPolja(QStringLiteral("Potrazni")));
    }
}

void TfrmFinancijskoKnjizenje::ProvjeriR2Dobavljaca() {
    const QString partner = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    // Locate does more than test that the partner exists: it makes his row current, and the name
    // used in the questions below is read from that row.
    if (partner.isEmpty() || !qPoslovniPartneri->Locate("ID", partner, {}))
        return;
    const QString naziv = qPoslovniPartneri->FieldByName("Naziv1").AsString();
    const Temeljnica t = model();
    const Temeljnica::PrijedlogR2 p =
        t.ProvjeriR2Dobavljaca(partner, bezZagrada(qStavke->FieldByName("KontoID").AsString()),
                               qZaglavlja->FieldByName("Datum").AsDate());
    // The model proposes at most one of two things: another account for this item, or a mark in
    // the partner's master data. Either is carried out only after a Yes.
    if (p.Vrsta == Temeljnica::PrijedlogR2::Vrsta::KontoR2R2) {
        if (AskedYes(naziv + QStringLiteral(" obračunava PDV prema naplaćenoj naknadi.") +
                     QStringLiteral("\r\n\r\n") +
                     QStringLiteral("Da li želite inicijalizirati konto R2 dobavljača?")))
            qStavke->FieldByName("KontoID").SetAsString(p.KontoID);
    } else if (p.Vrsta == Temeljnica::PrijedlogR2::Vrsta::OznaciPartnera) {
        if (AskedYes(
                QStringLiteral("Za partnera ") + naziv +
                QStringLiteral(" u matičnim podacima nije označeno da se PDV obračunava prema naplaćenim "
                               "naknadama.") +
                QStringLiteral("\r\n\r\n") +
                QStringLiteral(
                    "Da li želite za tog dobavljača označiti obračun PDV-a prema naplaćenim naknadama u "
                    "matičnim podacima?"))) {
            // This writes to the partner's master data, not to the voucher. The partner list is
            // read again afterwards, because the items' lookup fields and the next check work on
            // it.
            t.OznaciObracunPoNaplati(partner);
            qPoslovniPartneri->Requery();
        }
    }
}

// Opens or locks partner, cost centre and link mark according to the kind of the item's account.
// Outside editing it returns, since it may clear values and so needs a row in edit or insert.
void TfrmFinancijskoKnjizenje::PodesiPoljaPoVrstiKonta() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const PoljaVrsteKonta polja = PoljaPoVrstiKonta(qStavke->FieldByName("VrstaKonta").AsString());
    const auto polje = [this](const char* kljuc, const char* prikaz, bool dopusteno) {
        ado::TField& f = qStavke->FieldByName(QLatin1String(kljuc));
        // The lock is lifted first so that a value no longer allowed can be cleared, and the final
        // state is set after that. If the account is changed to a kind without partners, the
        // partner already entered is removed and the field locked, so it cannot be saved unseen.
        f.SetReadOnly(false);
        if (!dopusteno && !f.IsNull())
            f.Clear();
        // The key field and the lookup field that shows its name get the same lock, as the grid
        // displays the name while the key is what is stored. The link mark has no such pair, hence
        // its nullptr.
        f.SetReadOnly(!dopusteno);
        if (prikaz)
            qStavke->FieldByName(QLatin1String(prikaz)).SetReadOnly(!dopusteno);
    };
    polje("PoslovniPartnerID", "PoslovniPartner", polja.Partner);
    polje("MjestoTroskaID", "MjestoTroska", polja.MjestoTroska);
    polje("VeznaOznaka", nullptr, polja.VeznaOznaka);
}

// Puts the default cost centre of the document type on an item whose account is of one of the two
// kinds with a cost centre. It runs on each change of account and replaces a cost centre already
// entered.
void TfrmFinancijskoKnjizenje::InicirajMjestoTroska() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString mt = bezZagrada(qFilter->FieldByName("PretpostavljenoMjestoTroskaID").AsString());
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    if (mt.isEmpty() ||
        (vrsta != QStringLiteral("Mjesto troška") && vrsta != QStringLiteral("Analitički s mjestom troška")))
        return;
    // The default is written only if it is among the cost centres offered, since the name shown
    // comes from that list.
    if (qMjestaTroska->Locate("ID", mt, {}))
        qStavke->FieldByName("MjestoTroskaID").SetAsString(mt);
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeEdit(ado::TDataSet& d) {
    // Both keys are passed: the voucher's state can forbid the change, and so can the item's own.
    // A refusal here is also what AutomatskoZatvori catches when it tries to put a browsed item
    // into editing.
    odbij(model().ProvjeriIzmjenuStavke(idZaglavlja(), idStavke()));
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
}

bool TfrmFinancijskoKnjizenje::ProvjeraFinancijskoVeze() {
    return model().Zatvorena(idStavke());
}

void TfrmFinancijskoKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterEdit(d);
    // The locks sit on the fields of the dataset, not on the single item, so after moving to
    // another item they may still be those of the previous account. They are set again as soon as
    // editing begins.
    PodesiPoljaPoVrstiKonta();
}

void TfrmFinancijskoKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    // Asked again at saving, although it was asked at the insert or edit: another workstation may
    // have closed the voucher while the item was being typed.
    odbij(model().ProvjeriIzmjenu(idZaglavlja()));
    // The item's values are gathered for the model and partner, cost centre and link mark are read
    // back from s below, so what ProvjeriStavku leaves there is what gets saved. The amounts go in
    // as raw values, which keeps an empty one distinct from zero.
    PodaciStavke s{bezZagrada(d.FieldByName("KontoID").AsString()),
                   bezZagrada(d.FieldByName("PoslovniPartnerID").AsString()),
                   bezZagrada(d.FieldByName("MjestoTroskaID").AsString()),
                   d.FieldByName("VeznaOznaka").AsString(),
                   d.FieldByName("Dugovni").Value(),
                   d.FieldByName("Potrazni").Value()};
    const Temeljnica t = model();
    const ProvjerenaStavka r = t.ProvjeriStavku(Postavke, qZaglavlja->FieldByName("Datum").AsDate(), s);
    // An item without an account is dropped without a message: the entry is cancelled and the save
    // aborted. The refusal below differs, as it leaves the entry open with its values.
    if (r.BezKonta) {
        d.Cancel();
        framework::Abort();
    }
    if (r.Odbijanje) {
        ShowMessage(r.Odbijanje.poruka);
        framework::Abort();
    }
    // Looks for a document with the same description for this document type and partner in the
    // year of the voucher. It is a question, not a rule: Yes goes on with the save, No returns to
    // the entry.
    const QString isti = t.IstiOpis(bezZagrada(qFilter->FieldByName("ID").AsString()), s.PoslovniPartnerID,
                                    d.FieldByName("Opis").AsString(), idZaglavlja(),
                                    qZaglavlja->FieldByName("Datum").AsDate().year());
    if (!isti.isEmpty() &&
        !AskedYes(QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\n") + isti +
                  QStringLiteral("\r\n") + QStringLiteral("Ipak želite spremiti ovu stavku?")))
        framework::Abort();
    const auto postavi = [&d](const char* polje, const QString& v) {
        ado::TField& f = d.FieldByName(QLatin1String(polje));
        // A value that is already there is not written again, and an empty text matches a null
        // field. Keys are compared without braces, so a mere difference in spelling does not count
        // as a change.
        if (v.isEmpty() ? f.IsNull() : bezZagrada(f.AsString()) == v)
            return;
        // The checked value has to be stored even where the kind of account keeps the field
        // locked, so the lock is lifted for the write and then restored.
        const bool samoCitanje = f.ReadOnly();
        f.SetReadOnly(false);
        f.SetValue(v.isEmpty() ? QVariant() : QVariant(v));
        f.SetReadOnly(samoCitanje);
    };
    postavi("PoslovniPartnerID", s.PoslovniPartnerID);
    postavi("MjestoTroskaID", s.MjestoTroskaID);
    postavi("VeznaOznaka", s.VeznaOznaka);
    // The amounts are written in the form the model returned, and the open amounts are taken from
    // the same result, so the four belong together.
    d.FieldByName("Dugovni").SetAsCurrency(r.Dugovni);
    d.FieldByName("Potrazni").SetAsCurrency(r.Potrazni);
    postaviOtvoreni(d, "DugovniOtvoren", r.DugovniOtvoren);
    postaviOtvoreni(d, "PotrazniOtvoren", r.PotrazniOtvoren);
    // Remembered only after the last check has passed; the next new item of this voucher starts
    // with this description.
    Opis_ = d.FieldByName("Opis").AsString();
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
}

void TfrmFinancijskoKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    // A line added from a template ends here; what follows is done once for the first item that
    // started the template.
    if (DodajemPoPredlosku) {
        TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
        return;
    }
    // Noted before the inherited handler runs, because the test depends on the state the save came
    // from and on the row that is current now.
    const bool novaPrva = qStavkeState == ado::dsInsert && d.FieldByName("RedniBroj").AsInteger() == 1;
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    postaviGumbeZatvaranja();
    const QString opisKonta = d.FieldByName("OpisKonta").AsString();
    // At most one VAT book opens, and the incoming one is tested first. It looks at the credit
    // amount, the outgoing one at the debit amount, each together with document type and account
    // description.
    if (OtvaraURA(opisDokumenta(), opisKonta, iznos(d, "Potrazni")))
        otvoriKnjigu(QStringLiteral("TfrmFinancijskoURA"), true);
    else if (OtvaraIRA(opisDokumenta(), opisKonta, iznos(d, "Dugovni")))
        otvoriKnjigu(QStringLiteral("TfrmFinancijskoIRA"), false);
    // Only the first item of a voucher, newly inserted and of a debit document type, leads to a
    // template, and only while Postavke.Predlosci is false. Saving a changed first item does not
    // offer the lines again.
    if (novaPrva && qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QLatin1String("Dugovni") &&
        !Postavke.Predlosci)
        PrimijeniPredlozak();
    osvjeziSume();
    ZaglavljaRequery = true;
    // An item saved by the matching page's confirmation is matched first; the question
    // follows the match (it moves the journal away from the item).
    if (!potvrdaZatvaranja_)
        pitajZavrseno();
}

// Asks whether a balanced voucher is finished and, on Yes, returns to the voucher page. The result
// tells btnPotvrdiClick whether to go on with another item.
bool TfrmFinancijskoKnjizenje::pitajZavrseno() {
    // The type TEM is never asked about. For the others the balance is read before the question,
    // so an unbalanced voucher passes silently.
    if (opisDokumenta() == QLatin1String("TEM") || !uparena() ||
        !AskedYes(QStringLiteral("Temeljnica je uparena. Da li ste završili?")))
        return false;
    const QString id = idZaglavlja();
    // A template is stored only now, when all items of the voucher are there. Whether it worked or
    // not, both flags are cleared below, so the request does not pass to the next voucher.
    if (PamtimPredlozak) {
        try {
            ZapamtiPredlozak(*qStavke->Connection(), id, PamtimPredlozakPP);
        } catch (const std::exception&) {
            // A template that cannot be stored is simply not written.
        }
        PamtimPredlozak = PamtimPredlozakPP = false;
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
    // The move goes through idiNaStranicu because a plain change of page would be refused while
    // the matching page is shown.
    idiNaStranicu(tsZaglavlja);
    osvjeziZaglavlja(id);
    return true;
}

void TfrmFinancijskoKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    Q_UNUSED(d);
    const QString id = idStavke();
    // The model's rules come first, the user's right to delete second, and the deletion last. The
    // first refusal ends the handler with an abort, so nothing is deleted.
    odbij(model().ProvjeriBrisanjeStavke(Postavke, id));
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Brisanje"), true))
        framework::Abort();
    // The model deletes the item itself; the dataset's own delete is aborted.
    odbij(model().ObrisiStavku(id));
    // The item was deleted behind the dataset's back, so the rows have to be read again before the
    // sums and before the abort ends the dataset's own deletion.
    qStavke->Requery();
    osvjeziSume();
    framework::Abort();
}

void TfrmFinancijskoKnjizenje::qStavkeAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterScroll(d);
    // Keeps the name of the column the cursor is in. The F8 list, the supplier check and
    // grdStavkeColExit go by this name; without a selected field the last one stays.
    if (ado::TField* f = grdStavke->SelectedField())
        stupac_ = f->FieldName();
    postaviGumbeZatvaranja();
}

void TfrmFinancijskoKnjizenje::postaviGumbeZatvaranja() {
    ado::TDataSet& d = *qStavke;
    const bool ima = d.Active() && !d.IsEmpty();
    const rtl::Currency dug = ima ? iznos(d, "Dugovni") : rtl::Currency{},
                        pot = ima ? iznos(d, "Potrazni") : rtl::Currency{},
                        dOtv = ima ? iznos(d, "DugovniOtvoren") : rtl::Currency{},
                        pOtv = ima ? iznos(d, "PotrazniOtvoren") : rtl::Currency{};
    // Matching is offered while something is open, the overview once something is closed. An item
    // of 100,00 with 100,00 open allows only matching, with 40,00 open both, with 0,00 open only
    // the overview. Without an item all four amounts are zero and both buttons are off.
    btnZatvori->setEnabled(dOtv.raw() != 0 || pOtv.raw() != 0);
    btnPregled->setEnabled(dug.raw() != dOtv.raw() || pot.raw() != pOtv.raw());
}

// --- Matching ---

void TfrmFinancijskoKnjizenje::grdStavkeColExit() {
    // The name of the column being left is taken first, as the inherited handler may already
    // change stupac_.
    const QString napusteni = stupac_;
    TfrmInheritZaglavljaStavkeGrid::grdStavkeColExit();
    // Automatic matching also starts on a browsed item (it is put into editing when its link
    // mark has to go); the account check only on an item in entry.
    if (napusteni == QLatin1String("VeznaOznaka")) {
        if (qStavke->Active() && (ado::InEditModes(qStavke->State()) || !qStavke->IsEmpty()))
            AutomatskoZatvori();
    } else if (ado::InEditModes(qStavke->State()) &&
               (napusteni == QLatin1String("Konto") || napusteni == QLatin1String("KontoID")) &&
               qStavke->FieldByName("KontoID").IsNull()) {
        // The item keeps the cursor in the account column until it has an account.
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == napusteni) {
                // The return to the column is queued and runs after the grid has finished the
                // current change of column. Set directly, in the middle of that change, the
                // selection would be overtaken by the move still in progress.
                QMetaObject::invokeMethod(
                    this, [this, c] { grdStavke->SetSelectedIndex(c); }, Qt::QueuedConnection);
                break;
            }
    }
}

// Starts matching by itself when the link mark column is left. It applies to analytic items that
// nothing has been matched with yet, and ends on the matching page if counter items are found;
// otherwise the item stays where it is.
void TfrmFinancijskoKnjizenje::AutomatskoZatvori() {
    const bool dugovni = qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QLatin1String("Dugovni");
    // Matching within the same voucher takes a debit document type with that option switched on
    // and an item that is not the first, as the first has no earlier item to be matched with.
    ZatvoriIstiDokument = dugovni && qFilter->FieldByName("ZatvoriNaIstomDokumentu").AsBoolean() &&
                          qStavke->FieldByName("RedniBroj").AsInteger() != 1;
    // Open amounts equal to the full amounts mean that no part of the item is closed. A new item
    // with zeros everywhere also passes this test.
    const bool otvorena = iznos(*qStavke, "DugovniOtvoren").raw() == iznos(*qStavke, "Dugovni").raw() &&
                          iznos(*qStavke, "PotrazniOtvoren").raw() == iznos(*qStavke, "Potrazni").raw();
    const QString vrsta = qStavke->FieldByName("VrstaKonta").AsString();
    const bool analiticki =
        vrsta == QStringLiteral("Analitički") || vrsta == QStringLiteral("Analitički s mjestom troška");
    const QString oznaka = qStavke->FieldByName("VeznaOznaka").AsString();
    // A link mark can stand in for the partner: with the mark alone the search is still narrow
    // enough to be made.
    const bool imaPartnera = !qStavke->FieldByName("PoslovniPartnerID").IsNull() || !oznaka.isEmpty();
    const bool potrazni =
        qFilter->FieldByName("TipDokumentaKnjizenja").AsString() == QStringLiteral("Potražni");
    if (!otvorena || !analiticki || !imaPartnera || !(potrazni || ZatvoriIstiDokument))
        return;
    // The flag has to be set before the condition is built, because PostaviUvjetZatvaranja reads
    // it to decide whether document types are restricted.
    AutomatskoZatvaranje = true;
    PostaviUvjetZatvaranja();
    // The first search includes the link mark. If it finds nothing, the user may drop the mark and
    // search once more without it; on No the item keeps its mark and its page.
    if (qOtvoreneStavke->IsEmpty() && !oznaka.isEmpty()) {
        if (!AskedYes(QStringLiteral("Nema protustavaka s veznom oznakom ") + oznaka + QStringLiteral(".") +
                      QStringLiteral("\r\n") + QStringLiteral("Želite vidjeti ostale protustavke?")))
            return;
        if (qStavke->State() == ado::dsBrowse) {
            try {
                qStavke->Edit();
            } catch (const framework::EAbort&) {
                return; // the item may not be changed (its message is shown)
            }
        }
        // The condition reads the mark from the item itself, so clearing the field and building
        // the condition again is what widens the search.
        qStavke->FieldByName("VeznaOznaka").Clear();
        PostaviUvjetZatvaranja();
        if (qOtvoreneStavke->IsEmpty()) {
            ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
            return;
        }
    } else if (qOtvoreneStavke->IsEmpty()) {
        // A search within the same voucher that finds nothing ends without a message; the message
        // is for credit document types.
        if (!ZatvoriIstiDokument)
            ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
        return;
    }
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), true);
    // The panel with the item being closed is shown for manual matching only. The page is prepared
    // completely before the move, so it opens with its amounts already proposed.
    pnlZatvaranjeStavka->setVisible(false);
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
}

bool TfrmFinancijskoKnjizenje::eventFilter(QObject* o, QEvent* e) {
    if (o == edtOpis && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // The Enter key presses the default button. While the search box has the focus that is the
        // search, and as soon as it is left it is the confirmation again. The event itself goes on
        // to the inherited filter.
        const bool trazi = e->type() == QEvent::FocusIn;
        btnTrazi->setDefault(trazi);
        btnPotvrdi->setDefault(!trazi);
    }
    return TfrmInheritZaglavljaStavkeGrid::eventFilter(o, e);
}

void TfrmFinancijskoKnjizenje::btnTraziClick() {
    btnPotvrdi->setDefault(true);
    const QString t = edtOpis->text().trimmed();
    // The text is remembered before the box is emptied, so that the next search can go on with it.
    // An empty box searches nothing and leaves the remembered text alone.
    if (!t.isEmpty()) {
        zadnjiOpis_ = t;
        if (!nadiOpis(t, 1))
            ShowMessage(QStringLiteral("Nema takvog podatka."));
    }
    edtOpis->clear();
    grdOtvoreneStavke->setFocus();
}

void TfrmFinancijskoKnjizenje::btnTraziSlijedecegClick() {
    // The search goes on from the row after the current one and does not begin again at the top,
    // so after the last hit the message appears.
    if (zadnjiOpis_.isEmpty() || !nadiOpis(zadnjiOpis_, qOtvoreneStavke->RecNo() + 1))
        ShowMessage(QStringLiteral("Nema takvog podatka."));
    grdOtvoreneStavke->setFocus();
}

// Looks for the text anywhere in the description, ignoring case, from the given row to the last.
// Rows are numbered from 1, and the cursor itself moves during the search, so a hit is already the
// current row when true is returned.
bool TfrmFinancijskoKnjizenje::nadiOpis(const QString& tekst, int odRetka) {
    if (!qOtvoreneStavke->Active())
        return false;
    const int pocetak = qOtvoreneStavke->RecNo();
    for (int r = odRetka; r <= qOtvoreneStavke->RecordCount(); ++r) {
        qOtvoreneStavke->SetRecNo(r);
        if (qOtvoreneStavke->FieldByName("Opis").AsString().contains(tekst, Qt::CaseInsensitive))
            return true;
    }
    // After a search without a hit the cursor goes back to where it stood. In an empty list there
    // is no row to return to.
    if (pocetak > 0)
        qOtvoreneStavke->SetRecNo(pocetak);
    return false;
}

void TfrmFinancijskoKnjizenje::btnZatvoriClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    qStavkeState = ado::dsEdit;
    // Both marks may still be set from an earlier automatic match. They are cleared before the
    // condition is built, so that counter items of every document type are offered.
    AutomatskoZatvaranje = false;
    ZatvoriIstiDokument = false;
    pnlZatvaranjeStavka->setVisible(true);
    const int i = pcZaglavljaStavke->indexOf(tsZatvaranje);
    pcZaglavljaStavke->setTabVisible(i, true);
    PostaviUvjetZatvaranja();
    PredloziIznoseZatvaranja();
    idiNaStranicu(tsZatvaranje);
}

// Builds the condition from the current item and reads two things: the item as saved and the
// counter items that fit it. It is run again after each confirmed match, since the open amounts it
// compares with have changed by then.
void TfrmFinancijskoKnjizenje::PostaviUvjetZatvaranja() {
    UvjetZatvaranja u;
    u.RadnaOrganizacijaID = RadnaOrganizacijaID;
    u.Godina = qZaglavlja->FieldByName("Datum").AsDate().year();
    u.OdDatuma = Postavke.PrikazOdDatuma;
    u.DoDatuma = Postavke.PrikazDoDatuma;
    u.KontoID = bezZagrada(qStavke->FieldByName("KontoID").AsString());
    u.PoslovniPartnerID = bezZagrada(qStavke->FieldByName("PoslovniPartnerID").AsString());
    u.MjestoTroskaID = bezZagrada(qStavke->FieldByName("MjestoTroskaID").AsString());
    u.VeznaOznaka = qStavke->FieldByName("VeznaOznaka").AsString();
    u.TipDokumentaID = bezZagrada(qFilter->FieldByName("TipDokumentaKnjizenjaID").AsString());
    u.NeGledajMjestoTroska = Postavke.ZatvaranjeNeGledajMjestoTroska;
    // Manual matching offers counter items of every document type, automatic matching only
    // those of the other type, unless it closes within the same voucher.
    u.DrugiTip = AutomatskoZatvaranje && !ZatvoriIstiDokument;
    // The id parameter is null for an item not yet saved, which gives no row. The parameter takes
    // effect at opening, hence the close before it and the open after it.
    qZatvaranjeStavka->Close();
    qZatvaranjeStavka->Parameters.ParamByName("id").SetValue(
        qStavke->State() == ado::dsInsert || idStavke().isEmpty() ? QVariant() : QVariant(idStavke()));
    qZatvaranjeStavka->Open();
    Columns(qZatvaranjeStavka, {{"ID", ""},
                                {"ZaglavljeID", ""},
                                {"PoslovniPartner", "Poslovni partner"},
                                {"MjestoTroska", "Mjesto troška"},
                                {"VeznaOznaka", "Vezna oznaka"},
                                {"Potrazni", "Potražni"},
                                {"DugovniOtvoren", "Dug. otv."},
                                {"PotrazniOtvoren", "Pot. otv."}});
    // The amounts to compare with come from the saved item. For a new item and for matching within
    // the same voucher they stay at their default, and the condition has no amount to go by.
    if (!qZatvaranjeStavka->IsEmpty() && !ZatvoriIstiDokument)
        u.Stavka = {iznos(*qZatvaranjeStavka, "DugovniOtvoren"),
                    iznos(*qZatvaranjeStavka, "PotrazniOtvoren")};
    // The choice between all, approximate and equal amounts is shown only when there is an amount
    // to compare.
    pnlFilter->setVisible(u.Stavka.Dugovni.raw() != 0 || u.Stavka.Potrazni.raw() != 0);
    u.Nacin = rbSve->isChecked()         ? NacinZatvaranja::Svi
              : rbPriblizno->isChecked() ? NacinZatvaranja::Priblizan
                                         : NacinZatvaranja::Jednak;
    // Without a tolerance in the settings a message appears, but the search goes on with the value
    // the condition starts with.
    if (u.Nacin == NacinZatvaranja::Priblizan) {
        if (Postavke.ZatvaranjeOdstupanje)
            u.Tolerancija = *Postavke.ZatvaranjeOdstupanje;
        else
            ShowMessage(QStringLiteral(
                "Nije definirana tolernacija kod zatvaranja.\r\nMatični podaci -> Postavke -> Razno"));
    }
    qOtvoreneStavke->Close();
    PostaviProtustavke(*qOtvoreneStavke, u);
    qOtvoreneStavke->Open();
    Columns(qOtvoreneStavke, {{"ID", ""},
                              {"PoslovniPartnerID", ""},
                              {"MjestoTroskaID", ""},
                              {"PoslovniPartner", "Poslovni partner"},
                              {"MjestoTroska", "Mjesto troška"},
                              {"VeznaOznaka", "Vezna oznaka"},
                              {"Potrazni", "Potražni"},
                              {"DugovniOtvoren", "Dug. otv."},
                              {"PotrazniOtvoren", "Pot. otv."}});
}

// Proposes the two amounts from what is open on the item and on the chosen counter item. A new
// item has nothing open yet and goes in as zero; without a counter item the item's amounts are
// dropped too, so no sum is proposed from one side alone.
void TfrmFinancijskoKnjizenje::PredloziIznoseZatvaranja() {
    OtvoreniIznosi x, y;
    if (qStavke->State() != ado::dsInsert && !qStavke->IsEmpty())
        x = {iznos(*qStavke, "DugovniOtvoren"), iznos(*qStavke, "PotrazniOtvoren")};
    if (qOtvoreneStavke->Active() && !qOtvoreneStavke->IsEmpty())
        y = {iznos(*qOtvoreneStavke, "DugovniOtvoren"), iznos(*qOtvoreneStavke, "PotrazniOtvoren")};
    else
        x = {};
    // The namespace is written out because this method has the same name as the free function and
    // would hide it.
    const IznosiZatvaranja i = knjizenje::PredloziIznoseZatvaranja(x, y);
    edtDugovni->setText(tekstIznosa(i.A));
    edtPotrazni->setText(tekstIznosa(i.B));
}

// Adds the settings and the voucher's date and leaves the rest to the model. The open amounts x
// and y are those from before the match, as the caller read them before saving.
void TfrmFinancijskoKnjizenje::ZatvoriPlaceneRacune(const QString& stavka, const QString& protu,
                                                    const OtvoreniIznosi& x, const OtvoreniIznosi& y,
                                                    rtl::Currency a, rtl::Currency b) {
    model().ZatvoriPlaceneRacune(Postavke, qZaglavlja->FieldByName("Datum").AsDateTime(), stavka, protu, x, y,
                                 a, b);
}

// Confirms a match: checks the amounts, saves the item if it is in entry, links it with the
// counter item and reads everything anew. After that it stays on the page, returns to the items or
// begins the next item, depending on what is left open.
void TfrmFinancijskoKnjizenje::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    // Noted now, because the save below takes the dataset out of the insert state and the branches
    // at the end still need to know.
    const bool unos = qStavke->State() == ado::dsInsert;
    const bool ima = qOtvoreneStavke->Active() && !qOtvoreneStavke->IsEmpty();
    Temeljnica::Zatvaranje z;
    z.StavkaID = idStavke();
    z.Unos = unos;
    if (ima) {
        z.ProtustavkaID = bezZagrada(qOtvoreneStavke->FieldByName("ID").AsString());
        z.Y = {iznos(*qOtvoreneStavke, "DugovniOtvoren"), iznos(*qOtvoreneStavke, "PotrazniOtvoren")};
    }
    if (!unos)
        z.X = {iznos(*qStavke, "DugovniOtvoren"), iznos(*qStavke, "PotrazniOtvoren")};
    // The amounts are handed over as typed. The model reads and checks them and returns the
    // accepted values in upisano, and from there on only those are used, not the text of the
    // boxes.
    z.Dugovni = edtDugovni->text();
    z.Potrazni = edtPotrazni->text();
    IznosiZatvaranja upisano;
    if (const framework::Odbijanje o = model().ProvjeriZatvaranje(z, &upisano)) {
        ShowMessage(o.poruka);
        return;
    }
    const QString& protu = z.ProtustavkaID;
    const OtvoreniIznosi &x = z.X, &y = z.Y;
    const rtl::Currency a = upisano.A, b = upisano.B;
    // For a saved item the entered amounts go to ZatvoriStavke as they stand.
    rtl::Currency dug = a, pot = b;
    if (unos) {
        // An item begun on the matching page is completed from its counter item: description,
        // partner, cost centre and link mark. Fields that the kind of account keeps locked are
        // skipped.
        qStavke->FieldByName("Opis").SetValue(qOtvoreneStavke->FieldByName("Opis").Value());
        for (const char* polje : {"PoslovniPartnerID", "MjestoTroskaID", "VeznaOznaka"})
            if (!qStavke->FieldByName(QLatin1String(polje)).ReadOnly())
                qStavke->FieldByName(QLatin1String(polje))
                    .SetValue(qOtvoreneStavke->FieldByName(QLatin1String(polje)).Value());
        qStavke->FieldByName("Dugovni").SetAsCurrency(a);
        qStavke->FieldByName("Potrazni").SetAsCurrency(b);
        // For an item just entered the two amounts reach ZatvoriStavke the other way round from
        // how they are written on the item. With a = 100,00 and b = 0,00 the item gets 100,00 in
        // Dugovni, while dug is 0,00 and pot 100,00. The paid invoices below still get a and b
        // unchanged.
        dug = b;
        pot = a;
    }
    bool spremljena = false;
    if (ado::InEditModes(qStavke->State())) {
        // The flag makes qStavkeAfterPost leave out its question whether the voucher is finished.
        // A Yes there would move away from the item before it is linked. Each way out of the save
        // clears the flag again.
        potvrdaZatvaranja_ = true;
        try {
            // A refused save has already shown its reason, so the abort ends here quietly: nothing
            // is linked and the item stays in entry. Other failures are passed on.
            qStavke->Post();
        } catch (const framework::EAbort&) {
            potvrdaZatvaranja_ = false;
            return;
        } catch (...) {
            potvrdaZatvaranja_ = false;
            throw;
        }
        potvrdaZatvaranja_ = false;
        spremljena = true;
    }
    // The key is read after the save, when the item exists in the database and can be linked.
    const QString stavka = idStavke();
    ZatvoriStavke(*qStavke->Connection(), stavka, protu, dug, pot);
    ZatvoriPlaceneRacune(stavka, protu, x, y, a, b);
    // The link changed the open amounts in the database, not in this dataset. The items are
    // therefore read again and the same one is found by its key before its amounts are looked at.
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    osvjeziSume();
    // The counter items are read anew by building the whole condition again, because the item's
    // own open amount is part of it. The reading is handed over as a function, together with the
    // key field of the list.
    ProcitajNaSljedecemRetku(*qOtvoreneStavke, QStringLiteral("ID"), [this] { PostaviUvjetZatvaranja(); });
    const bool zatvorena =
        iznos(*qStavke, "DugovniOtvoren").raw() == 0 && iznos(*qStavke, "PotrazniOtvoren").raw() == 0;
    if (unos) {
        // The item entered by its counter item is saved and matched: on to the next one,
        // unless the voucher is balanced and the bookkeeper has finished it.
        const bool naZatvaranju = pcZaglavljaStavke->currentWidget() == tsZatvaranje;
        // Which page was shown had to be noted before this call, since it moves to the items page
        // and hides the matching tab.
        btnOdustaniClick();
        if (spremljena && pitajZavrseno())
            return;
        if (naZatvaranju) {
            qStavke->Last();
            qStavke->Insert();
        }
    } else if (zatvorena || qOtvoreneStavke->IsEmpty()) {
        // Nothing is left to match, either because the item is fully closed or because no counter
        // item remains. The question about the voucher follows only if this confirmation also
        // saved the item.
        btnOdustaniClick();
        if (spremljena)
            pitajZavrseno();
    } else {
        // The item is still partly open and counter items remain. Of 100,00 with 60,00 matched,
        // 40,00 is open, and new amounts are proposed from that remainder and the counter item now
        // current.
        PredloziIznoseZatvaranja();
        if (spremljena)
            pitajZavrseno();
    }
}

void TfrmFinancijskoKnjizenje::btnOdustaniClick() {
    // The page is left before its tab is hidden. Hiding the current tab would let the tab widget
    // choose the next page by itself. An item in entry stays in entry.
    idiNaStranicu(tsStavke);
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsZatvaranje), false);
}

void TfrmFinancijskoKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    // Each of the two queries is closed before it gets its statement for the current item, and the
    // tab is shown once both are read.
    qPregledStavka->Close();
    PostaviOdabranuStavku(*qPregledStavka, idStavke());
    qPregledStavka->Open();
    Columns(qPregledStavka, {{"ID", ""},
                             {"DokumentKnjizenjaID", ""},
                             {"Potrazni", "Potražni"},
                             {"DugovniOtvoren", "Dug. otv."},
                             {"PotrazniOtvoren", "Pot. otv."}});
    qPregled->Close();
    PostaviPregledZatvorenosti(*qPregled, idStavke(), false);
    qPregled->Open();
    Columns(qPregled, {{"VezaID", ""},
                       {"ID", ""},
                       {"Potrazni", "Potražni"},
                       {"DugovniOtvoren", "Dug. otv."},
                       {"PotrazniOtvoren", "Pot. otv."}});
    pcZaglavljaStavke->setTabVisible(pcZaglavljaStavke->indexOf(tsPregled), true);
    idiNaStranicu(tsPregled);
}

void TfrmFinancijskoKnjizenje::btnOtvoriJednuStavkuClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    const QString stavka = idStavke();
    // The last argument tells the model what is asked for: false for the one link under the
    // cursor, true for all links of the item. The second tells it whether the overview holds a
    // link at all.
    if (const framework::Odbijanje o =
            model().ProvjeriOtvaranje(stavka, qPregled->Active() && !qPregled->IsEmpty(), false)) {
        ShowMessage(o.poruka);
        return;
    }
    // The link is named by its VezaID from the overview row under the cursor, so this has to run
    // before the overview is read again.
    OtvoriJednuVezu(*qStavke->Connection(), RadnaOrganizacijaID,
                    bezZagrada(qPregled->FieldByName("VezaID").AsString()));
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    qPregledStavka->Requery();
    ProcitajNaSljedecemRetku(*qPregled, QStringLiteral("VezaID"), [this] { qPregled->Requery(); });
    // When the open amounts equal the full amounts again, no link is left to show. An item of
    // 100,00 with 60,00 open keeps the page open for its other links.
    const bool otvorena = iznos(*qStavke, "Dugovni").raw() == iznos(*qStavke, "DugovniOtvoren").raw() &&
                          iznos(*qStavke, "Potrazni").raw() == iznos(*qStavke, "PotrazniOtvoren").raw();
    if (otvorena || qPregled->IsEmpty()) {
        osvjeziSume();
        // Closing goes through the button, so that leaving by hand and leaving from here take the
        // same way.
        btnPregledZatvori->click();
    }
}

void TfrmFinancijskoKnjizenje::btnOtvoriSveStavkeClick() {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    const QString stavka = idStavke();
    if (const framework::Odbijanje o =
            model().ProvjeriOtvaranje(stavka, qPregled->Active() && !qPregled->IsEmpty(), true)) {
        ShowMessage(o.poruka);
        return;
    }
    // No link remains afterwards, so the page is closed without comparing amounts as the opening
    // of a single link does.
    OtvoriSveVeze(*qStavke->Connection(), RadnaOrganizacijaID, stavka);
    qStavke->Requery();
    qStavke->Locate("ID", stavka, {});
    osvjeziSume();
    btnPregledZatvori->click();
}

// --- The documents behind a voucher ---

void TfrmFinancijskoKnjizenje::Ispisi() {
    // The right is asked before the voucher, so a user without it gets the refusal even when the
    // list is empty.
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Pregled"), true) || idZaglavlja().isEmpty())
        return;
    IspisiTemeljnicu(this, *qZaglavlja->Connection(), idZaglavlja(),
                     dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
}

// Shows the sales invoice from which the voucher came. A sales window already open is reused,
// otherwise one is created through the registry; in both cases the document type is set before the
// invoice is looked for.
void TfrmFinancijskoKnjizenje::btnOtvoriRacunClick() {
    const std::optional<Temeljnica::RacunProdaje> r = model().RacunProdajeTemeljnice(idZaglavlja());
    if (!r)
        return;
    const QString& racun = r->ZaglavljeID;
    const QString& vrsta = r->DokumentID;
    framework::TfrmInheritZaglavljaStavkeOsnova* prodaja = nullptr;
    // The window is recognised by its class name and used through the common base class, so the
    // journal needs no header of the sales module. If several are open, the last one in the list
    // is taken.
    for (QWidget* w : framework::OtvoreneForme())
        if (w && w->inherits("sales::dokumenti::TfrmFakturiranjeKnjizenje"))
            prodaja = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
    if (prodaja) {
        shell::AktivirajFormu(prodaja);
        // The sales list depends on its document type, so the type is set in the filter dataset
        // and in the combo box and the change is carried out. Only then can the invoice be among
        // the rows.
        prodaja->qFilter->Locate("ID", vrsta, {});
        const int i = prodaja->cmbFilter->findData(prodaja->qFilter->FieldByName("ID").Value());
        if (i >= 0)
            prodaja->cmbFilter->setCurrentIndex(i);
        prodaja->cmbFilterChange();
    } else {
        if (!framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmFakturiranjeKnjizenje")))
            throw std::logic_error("TfrmFakturiranjeKnjizenje is not registered");
        framework::FormArgs args;
        args.Modul = QStringLiteral("Prodaja");
        // A new window gets the type by name and sets its own filter from it, so the steps of the
        // branch above are not repeated here.
        args.VrijednostFiltera = r->Dokument;
        QWidget* w = framework::FormRegistry::instance().create(QStringLiteral("TfrmFakturiranjeKnjizenje"),
                                                                framework::shellHooks().GlavniProzor(), args);
        prodaja = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        if (!prodaja)
            return;
        shell::OtvoriMDIFormu(w);
    }
    if (prodaja->qZaglavlja->Active())
        prodaja->qZaglavlja->Locate("ID", racun, {});
}

void TfrmFinancijskoKnjizenje::PrikaziERacun(NacinERacuna nacin) {
    // The e-invoice belongs to the current voucher, so a query still open from an earlier call is
    // read again before its row is used.
    ado::TADOQuery& e = *qFinancijskoUlazniIzlazniERacuni;
    if (!e.Active())
        e.Open();
    else
        e.Requery();
    // A row without an invoice number counts as no e-invoice. The message names the attachment or
    // the visualisation, depending on what was asked for.
    if (e.IsEmpty() || e.FieldByName("BrojRacuna").AsString().trimmed().isEmpty()) {
        ShowMessage(nacin == NacinERacuna::Prilog ? QStringLiteral("Za račun ne postoji prilog eRačuna.")
                                                  : QStringLiteral("Za račun ne postoji vizualizacija."));
        return;
    }
    // The progress window while the e-invoice is read (it closes with the call's end).
    auto napredak = std::make_unique<framework::TfrmProgressKruzni>();
    napredak->setWindowTitle(QStringLiteral("Obrada eRačuna"));
    napredak->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
    napredak->Indikator->show();
    napredak->Indikator->setPosition(1);
    // The import below keeps the thread busy, so the progress window gets its chance to be painted
    // here.
    QCoreApplication::processEvents();
    // The filled key column tells a received e-invoice from a sent one. The same answer picks the
    // table name and which of the two key fields of the record is set; the other stays empty.
    const bool ulazni = !e.FieldByName("FinancijskoUlazniERacuni_ID").IsNull();
    const QString tablica =
        ulazni ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
    einvoice::posrednici::recObradaERacunDatoteke o;
    (ulazni ? o.FFinancijskoUlazniERacuniID : o.FFinancijskoIzlazniERacuniID) =
        e.FieldByName("ID").AsString();
    o.FeRacunPosrednikElectronicId = e.FieldByName("eRacunPosrednikElectronicId").AsString();
    o.FeRacunDravikElectronicId = e.FieldByName("eRacunDravikElectronicId").AsString();
    const QString oib = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OIB"));
    const QString t = nacin == NacinERacuna::Prilog ? QStringLiteral("FinancijskoIzlazniERacuni") : tablica;
    // The last three flags come from nacin, each true for its own way of showing. The list of
    // tables is filled for the visualisation only and empty otherwise.
    const QString poruka = einvoice::razmjena::UveziERacunUKnjige(
        o, oib, e.FieldByName("BrojRacuna").AsString(), e.FieldByName("Datum").AsDateTime(),
        nacin == NacinERacuna::Vizualizacija ? QStringList{tablica} : QStringList{}, t, {}, {},
        nacin == NacinERacuna::Vizualizacija, nacin == NacinERacuna::Prilog, nacin == NacinERacuna::XML);
    // The progress window is destroyed before the message, so the two do not stand on the screen
    // together.
    napredak.reset();
    if (!poruka.trimmed().isEmpty())
        ShowMessage(poruka);
}

// --- VAT books ---

void TfrmFinancijskoKnjizenje::otvoriKnjigu(const QString& forma, bool ura) {
    if (!framework::ProvjeriPravoModula(kModul, QStringLiteral("Izmjena"), true))
        return;
    if (idStavke().isEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    const QString opisKonta = qStavke->FieldByName("OpisKonta").AsString();
    // The model of the VAT books supplies the question for this document type and account. An
    // empty text means that the book opens without asking.
    const QString pitanje =
        ura ? PitanjeKnjigeURA(opisDokumenta(), opisKonta) : PitanjeKnjigeIRA(opisDokumenta(), opisKonta);
    if (!pitanje.isEmpty() && !AskedYes(pitanje))
        return;
    // The VAT books' own dialog, by its registered name and the item's key: it reads the item,
    // its account, voucher and the user's default book itself and comes back prepared by its
    // opening protocol (caption with voucher and item number), or nullptr after its own
    // message. The journal reads nothing back.
    if (!framework::FormRegistry::instance().hasForm(forma))
        throw std::logic_error(forma.toStdString() + " is not registered");
    framework::FormArgs args;
    args.Modul = kModul;
    args.VrijednostFiltera = idStavke();
    // The dialog has this window as its parent, yet the pointer destroys it when the method ends.
    // Qt removes a destroyed child from its parent, so it is not deleted twice, and dialogs do not
    // pile up while the journal stays open.
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(forma, this, args));
    if (!w)
        return;
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!dlg)
        throw std::logic_error(forma.toStdString() + " is not a dialog");
    framework::ShowModal(*dlg);
}

void TfrmFinancijskoKnjizenje::btnURAClick() {
    otvoriKnjigu(QStringLiteral("TfrmFinancijskoURA"), true);
}

void TfrmFinancijskoKnjizenje::btnIRAClick() {
    otvoriKnjigu(QStringLiteral("TfrmFinancijskoIRA"), false);
}

// --- Status menu ---

void TfrmFinancijskoKnjizenje::mnuZakljuciTemeljnicuClick() {
    const QString id = idZaglavlja();
    NaredbeTemeljnice n = model().Naredbe();
    // The list is refreshed after a refusal too, because the reason may be a state that this
    // window does not show yet.
    if (const framework::Odbijanje o = n.Zakljuci(id))
        ShowMessage(o.poruka);
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuRezervirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    NaredbeTemeljnice n = model().Naredbe();
    const bool kontrola =
        QVariant(dokumentServisi().PravoKorisnika(QStringLiteral("KontrolaStatusaDokumenata"))).toBool();
    // The model decides whether a question is needed and asks it through the function given here,
    // so it stays free of windows. The right to control document states goes along as a plain
    // flag.
    n.Rezerviraj(id, kontrola, [](const QString& pitanje) { return AskedYes(pitanje); });
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuStornirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    if (!model().MozeStornirati(id))
        return;
    // The dialog calls this function with the chosen date. It returns false when the date is
    // refused or the cancelling fails, so another date can be tried, and true when there is
    // nothing more to do.
    TfrmFinancijskoStornirajDokument dlg(this, [this, id](const QDate& datum) {
        NovaTemeljnica novi;
        // The date is tested against the settings before anything is written.
        if (const framework::Odbijanje o = Temeljnica::ProvjeriDatumNove(Postavke, datum)) {
            ShowMessage(o.poruka);
            return false;
        }
        try {
            novi = model().Naredbe().Storniraj(id, datum);
        } catch (const std::exception&) {
            ShowMessage(QStringLiteral("Greška, dokument nije storniran."));
            return false;
        }
        if (novi.ID.isEmpty()) {
            // Another workstation cancelled or closed it while the dialog was open.
            if (novi.odbijanje)
                ShowMessage(novi.odbijanje.poruka);
            osvjeziZaglavlja(id);
            return true;
        }
        // The cursor goes to the voucher that was created, not back to the one that was cancelled.
        osvjeziZaglavlja(novi.ID);
        return true;
    });
    framework::ShowModal(dlg);
}

void TfrmFinancijskoKnjizenje::mnuKopirajTemeljnicuClick() {
    const QString id = idZaglavlja();
    if (id.isEmpty())
        return;
    // Follows the same pattern as the cancelling: false after a refused date or a failure, true
    // once the copy exists. Here the text of the exception is added to the message.
    TfrmFinancijskoKopirajDokument dlg(this, [this, id](const QDate& datum) {
        QString novi;
        if (const framework::Odbijanje o = Temeljnica::ProvjeriDatumNove(Postavke, datum)) {
            ShowMessage(o.poruka);
            return false;
        }
        try {
            novi = model().Naredbe().Kopiraj(id, datum).ID;
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("Greška, dokument nije kopiran.\r\n\r\n") +
                        QString::fromUtf8(e.what()));
            return false;
        }
        // The number is read back by the new voucher's key, as the copy got it in the database;
        // the activity log and not the user receives it.
        const QString broj = model().OznakaTemeljnice(novi);
        framework::UpisiAktivnost(kModul, QStringLiteral("Kopiranje dokumenta"),
                                  QStringLiteral("Obavljeno kopiranje dokumenta"),
                                  QStringLiteral("Novi dokument broj: ") + broj);
        osvjeziZaglavlja(novi);
        return true;
    });
    framework::ShowModal(dlg);
}

void TfrmFinancijskoKnjizenje::btnFiltrirajClick() {
    // The dialog works directly on the voucher dataset it is given. Its dates are those of the
    // booking period, not of the display period used for the list.
    TfrmFinancijskoFiltriraj dlg(this, *qZaglavlja->Connection(), *qZaglavlja, Postavke.KnjizenjeOdDatuma,
                                 Postavke.KnjizenjeDoDatuma);
    framework::ShowModal(dlg);
}

// Takes back the last status or, with sveStatuse, all of them. From the keyboard Ctrl+X passes
// false and Ctrl+Shift+X true. The right named Postavke is required and is asked before the
// voucher is looked at.
void TfrmFinancijskoKnjizenje::mnuPonistiStatusTemeljniceClick(bool sveStatuse) {
    if (!QVariant(dokumentServisi().PravoKorisnika(QStringLiteral("Postavke"))).toBool()) {
        ShowMessage(QStringLiteral("Nemate potrebna prava."));
        return;
    }
    const QString id = idZaglavlja();
    model().Naredbe().PonistiStatus(id, sveStatuse);
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::Unosnapomene1Click() {
    const QString id = idZaglavlja();
    if (id.isEmpty())
        return;
    framework::TfrmPorukaInput dlg(this);
    dlg.setWindowTitle(QStringLiteral("Unos napomene"));
    dlg.labPoruka->setText(QStringLiteral("Upišite napomenu."));
    // The present note is put in the box, so confirming without a change writes the same text
    // again, and emptying the box hands over an empty note.
    dlg.edtPoruka->setText(qZaglavlja->FieldByName("Napomena").AsString());
    if (framework::ShowModal(dlg) != framework::mrOk)
        return;
    try {
        model().Naredbe().Napomena(id, dlg.edtPoruka->text());
    } catch (const std::exception&) {
        return;
    }
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::mnuOsvjeziTemeljnicuClick() {
    const QString id = idZaglavlja();
    // Without a current voucher there is nothing to recalculate and no message, but the list is
    // still read again.
    if (!id.isEmpty()) {
        model().Naredbe().Osvjezi(id);
        ShowMessage(QStringLiteral("Zaglavlja i stavke temeljnice su osvježeni."));
    }
    osvjeziZaglavlja(id);
}

void TfrmFinancijskoKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // On the matching page F8 leads to the search box and every other key ends here. The inherited
    // keys and the shortcuts for the voucher's status therefore have no effect during a match.
    if (pcZaglavljaStavke->currentWidget() == tsZatvaranje) {
        if (key == Qt::Key_F8)
            edtOpis->setFocus();
        return;
    }
    if (pcZaglavljaStavke->currentWidget() == tsStavke && ado::InEditModes(qStavke->State())) {
        // F8 is used up by the list and does not reach the inherited handler, unlike the Tab key
        // and the supplier check below.
        if (key == Qt::Key_F8) {
            OdaberiIzPopisa();
            return;
        }
        if (stupac_ == QLatin1String("VeznaOznaka"))
            ProvjeriR2Dobavljaca();
        // Only the forward Tab moves the cursor on by the account's side; Shift+Tab goes back
        // without interference.
        if (key == Qt::Key_Tab && !(shift & Qt::ShiftModifier))
            TabUStavkama();
    }
    TfrmInheritZaglavljaStavkeGrid::FormKeyUp(key, shift);
    // The shortcuts below change the state of a whole voucher, so they work on the voucher page
    // only.
    if (pcZaglavljaStavke->currentWidget() != tsZaglavlja)
        return;
    const bool ctrl = shift & Qt::ControlModifier, sh = shift & Qt::ShiftModifier;
    // F12 closes the voucher only when neither the voucher nor an item is in entry; Ctrl+Z makes
    // no such test here.
    const bool pregled = qZaglavlja->State() == ado::dsBrowse && qStavke->State() == ado::dsBrowse;
    if ((ctrl && key == Qt::Key_Z) || (key == Qt::Key_F12 && pregled))
        mnuZakljuciTemeljnicuClick();
    else if (ctrl && key == Qt::Key_R)
        mnuRezervirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_S)
        mnuStornirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_C)
        mnuKopirajTemeljnicuClick();
    else if (ctrl && key == Qt::Key_X)
        mnuPonistiStatusTemeljniceClick(sh);
    else if (ctrl && key == Qt::Key_O)
        mnuOsvjeziTemeljnicuClick();
}

} // namespace ledger::knjizenje
