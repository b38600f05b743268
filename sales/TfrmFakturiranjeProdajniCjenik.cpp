/*
 * Edits the sales price lists of one organisation: the header list is the main dataset and the
 * items page shows the articles of the current header. Two field tables drive both the queries and
 * the input fields, so the SQL and the pages stay in step. Price changes in an item run through
 * one calculation that keeps net price, price with tax and margin consistent. Copying a list is
 * split in two: the button remembers the source and starts a new header, and the items are copied
 * once that header has been posted. An inserted item gets its final number inside a transaction,
 * which the post, cancel and error handlers then end.
 */
#include "sales/TfrmFakturiranjeProdajniCjenik.h"
#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/TfrmProgress.h"
#include "framework/report/ReportEnvironment.h"
#include "sales/TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa.h"
#include "shell/MdiRegistry.h"

#include "framework/Cursor.h"
#include "framework/DialogSeam.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmLookup.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/PravaKorisnika.h"
#include "sales/ProdajniCjenik.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace sales {

namespace {

// Each row gives the page, column, label and, where needed, the field kind and lookup query. The
// table feeds both Stupci for the SELECT and Vezi for the inputs, so a column added here reaches
// both. The :RO mark in the unit lookup is filled from stranice_.Zamjene.
const Polje kPoljaCjenika[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Oznaka", "Oznaka:"},
    {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY "
     "Naziv"},
    {"Općenito", "Datum", "Datum:", Vrsta::Datum},
    {"Općenito", "ValutaID", "Valuta:", Vrsta::Lookup, "SELECT ID, Oznaka, Naziv FROM Valute ORDER BY Naziv"},
    {"Općenito", "Vazeci", "Važeći:", Vrsta::Zastavica},
};

// The columns are written without a table alias because UpitStavki adds "s." to them. FormShow
// looks up NabavnaCijena and RUC by these same names, so renaming a column here means changing it
// there as well.
const Polje kPoljaStavki[] = {
    {"Stavke", "RobaID", "Roba/usluga:", Vrsta::Lookup,
     "SELECT ID, Oznaka, Naziv FROM FakturiranjeRoba ORDER BY Naziv"},
    {"Stavke", "NabavnaCijena", "Nabavna cijena:"},
    {"Stavke", "Cijena", "Cijena:"},
    {"Stavke", "CijenaSPDV", "Cijena s PDV-om:"},
    {"Stavke", "RUC", "RUC:"},
    {"Stavke", "CijenaSPDVExtra", "Ekstra cijena:"},
    {"Stavke", "CijenaSPDVParty", "Akcijska cijena:"},
    {"Stavke", "CijenaSPDV3", "Cijena 3:"},
    {"Stavke", "CijenaSPDV4", "Cijena 4:"},
    {"Stavke", "CijenaSPDV5", "Cijena 5:"},
    {"Stavke", "CijenaSPDV6", "Cijena 6:"},
    {"Stavke", "CijenaSPDV7", "Cijena 7:"},
    {"Stavke", "Rabat", "Rabat %:"},
    {"Stavke", "Rabat_VP", "Rabat VP %:"},
    {"Stavke", "Rabat_akcija", "Rabat akcija %:"},
    {"Stavke", "Akcija", "Akcija:", Vrsta::Zastavica},
    {"Stavke", "BestBuy", "Best-buy:", Vrsta::Zastavica},
    {"Stavke", "PosebnaPonuda", "Posebna ponuda:", Vrsta::Zastavica},
};

} // namespace

// Builds the queries before the fields that are bound to them, then attaches the item events. The
// items are not opened here but in FormShow.
TfrmFakturiranjeProdajniCjenik::TfrmFakturiranjeProdajniCjenik(QWidget* owner, const QString& modul,
                                                               const QString& radnaOrganizacijaID)
    : TfrmInheritAzuriranje(owner, modul), RadnaOrganizacijaID(radnaOrganizacijaID), stranice_(this, pcUnos) {
    setObjectName("frmFakturiranjeProdajniCjenik");
    SetCaption("Prodajni cjenik");
    UseTransactions = true;
    const QString ro = funkcije::GuidLiteral(RadnaOrganizacijaID);
    // Set ahead of the Vezi calls, since the unit lookup in kPoljaCjenika contains :RO.
    stranice_.Zamjene.insert(":RO", ro);
    // RadnaOrganizacijaID has no input field, so it is added to the column list by hand;
    // qMainAfterInsert needs it in the dataset to assign the new header to its organisation.
    qMain->SQL.SetText(
        "SELECT " + Stupci(kPoljaCjenika) +
        ", RadnaOrganizacijaID FROM FakturiranjeProdajniCjenikZaglavlja WHERE RadnaOrganizacijaID = " + ro +
        " ORDER BY Datum");
    // The query's :ID is the header key, hence dsMain as its source. The window starts with
    // current prices only, matching the button text "Prikaži sve cijene".
    qStavke = Query("qStavke", UpitStavki(false), dsMain);
    dsStavke = AddDataSource(qStavke);
    stranice_.Dodaj("Općenito", tsOpcenito);
    stranice_.Vezi(dsMain, kPoljaCjenika);
    btnOznaciVazecim = Row(tsOpcenito, new QPushButton("&Označi kao važeći"));
    framework::On(btnOznaciVazecim, &QPushButton::clicked, this, [this] { OznaciCjenikVazecim(); });
    btnKopiraj = Row(tsOpcenito, new QPushButton("Kopiraj u novi cjenik"));
    btnKopiraj->setObjectName("btnKopiraj");
    btnKopiraj->setToolTip("Inicijalizacija cjenika na osnovu izabranog cjenika");
    framework::On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
    btnIspisiCjenik = Row(tsOpcenito, new QPushButton(QString::fromUtf8("Ispiši")));
    btnIspisiCjenik->setObjectName("btnIspisiCjenik");
    framework::On(btnIspisiCjenik, &QPushButton::clicked, this, [this] { IspisCjenika(); });
    QWidget* s = stranice_.Stranica("Stavke");
    Grid(s, dsStavke, "grdStavke");
    stranice_.Vezi(dsStavke, kPoljaStavki);
    Navigator(s, dsStavke,
              {framework::nbInsert, framework::nbDelete, framework::nbEdit, framework::nbPost,
               framework::nbCancel});
    edtTraziRobu = Row(s, new QLineEdit);
    edtTraziRobu->setObjectName("edtTraziRobu");
    edtTraziRobu->setPlaceholderText("Roba/usluga: broj, #kataloška oznaka, naziv ili %dio%dio");
    // Qt emits editingFinished both on Enter and when the field loses focus, so one search can
    // arrive here twice; edtTraziRobuExit copes by emptying the field first.
    connect(edtTraziRobu, &QLineEdit::editingFinished, this,
            [this] { framework::Guard([this] { edtTraziRobuExit(); }); });
    btnSveCijene = Row(s, new QPushButton("Prikaži sve cijene"));
    btnSveCijene->setObjectName("btnSveCijene");
    framework::On(btnSveCijene, &QPushButton::clicked, this, [this] { PrikaziSveCijene(!SveCijene); });
    btnOtvoriDokument = Row(s, new QPushButton("&Otvori dokument"));
    btnOtvoriDokument->setObjectName("btnOtvoriDokument");
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    btnPromjenaCijena = Row(s, new QPushButton("&Promjena cijena"));
    btnPregledCjenika = Row(s, new QPushButton("Pregled"));
    btnPregledCjenika->setObjectName("btnPregledCjenika");
    framework::On(btnPregledCjenika, &QPushButton::clicked, this, [this] { IspisCjenika(); });
    framework::On(btnPromjenaCijena, &QPushButton::clicked, this, [this] { btnPromjenaCijenaClick(); });
    // Proposes the next item number: a list whose highest number is 7 proposes 8, and an empty
    // list gets 1 because ISNULL turns the missing maximum into 0.
    qStavke->AfterInsert = [this](ado::TDataSet& d) {
        d.FieldByName("RedniBroj")
            .SetValue(qMain->Connection()->ExecuteScalar(
                "SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM FakturiranjeProdajniCjenikStavke WHERE "
                "ZaglavljeID = " +
                funkcije::GuidLiteral(qMain->FieldByName("ID").AsString())));
        d.FieldByName("Cijena").SetAsFloat(0);
        d.FieldByName("CijenaSPDV").SetAsFloat(0);
    };
    // The number shown on insert is only a proposal: the saved one is taken under the list's
    // counter lock in the transaction that writes the item (one of its own while the header is
    // not being edited), so two workstations adding items at once never share a number.
    qStavke->BeforePost = [this](ado::TDataSet& d) {
        // An edited item keeps its number. That matters because the highest number of an article
        // decides which of its prices counts as current.
        if (d.State() != ado::dsInsert)
            return;
        ado::TADOConnection& c = *qMain->Connection();
        // When a transaction is already open the item joins it and the flag stays false, so
        // finishing it is left to whoever began it.
        if (!c.InTransaction()) {
            c.BeginTrans();
            vlastitaTransakcijaStavke_ = true;
        }
        d.FieldByName("RedniBroj").SetValue(SljedeciRedniBrojStavke(c, qMain->FieldByName("ID").AsString()));
    };
    // A successful post commits, a cancel or a failed post rolls back. The first of them clears
    // the flag, so cancelling after a failed post does nothing more, while a second attempt to
    // post begins a new transaction and takes a new number.
    qStavke->AfterPost = [this](ado::TDataSet&) { zavrsiTransakcijuStavke(true); };
    qStavke->AfterCancel = [this](ado::TDataSet&) { zavrsiTransakcijuStavke(false); };
    qStavke->OnPostError = [this](ado::TDataSet&, ado::EDatabaseError&, ado::TDataAction&) {
        zavrsiTransakcijuStavke(false);
    };
    // The change handlers are attached on every open, because PrikaziSveCijene closes the dataset
    // and opens it with another query. The column name is captured by value, as the loop variable
    // is gone by the time a handler runs.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        for (const char* c : {"Cijena", "CijenaSPDV", "RUC"}) {
            const QString stupac = c;
            d.FieldByName(stupac).OnChange = [this, stupac](ado::TField&) {
                if (CijenaGuard)
                    cijenaStavke(stupac);
            };
        }
    };
}

// Serves both the "Ispiši" button of the header page and "Pregled" on the items page. The right
// checked is the view right of "Prodaja", not that of the form's own module.
void TfrmFakturiranjeProdajniCjenik::IspisCjenika() {
    if (!framework::ProvjeriPravoModula("Prodaja", "Pregled", true))
        return;
    // Raises when no module registered the print.
    framework::FormRegistry::instance().runDocumentDialog("IspisProdajnogCjenika", *this, 0);
}

// The items open after the base has shown the form, and the field settings follow because they
// need an open dataset. Columns are hidden by the ending "ID" in any letter case, so a new column
// with that ending disappears from the grids too; its value can still be read through FieldByName.
void TfrmFakturiranjeProdajniCjenik::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    qStavke->Open();
    // The grids show names, not the keys behind them (the article by its name).
    for (ado::TADOQuery* q : {qMain, qStavke})
        for (int i = 0; i < q->FieldCount(); ++i)
            if (q->Fields(i).FieldName().endsWith(QLatin1String("ID"), Qt::CaseInsensitive))
                q->Fields(i).SetVisible(false);
    qStavke->FieldByName("Roba").SetDisplayLabel("Roba/usluga");
    for (const auto& [stupac, naslov] :
         {std::pair{"CijenaSPDVExtra", "Extra cijena"}, std::pair{"CijenaSPDVParty", "Party cijena"},
          std::pair{"CijenaSPDV3", "Cijena 3"}, std::pair{"CijenaSPDV4", "Cijena 4"},
          std::pair{"CijenaSPDV5", "Cijena 5"}, std::pair{"CijenaSPDV6", "Cijena 6"},
          std::pair{"CijenaSPDV7", "Cijena 7"}, std::pair{"Rabat", "Rabat %"},
          std::pair{"Rabat_VP", "Rabat VP %"}, std::pair{"Rabat_akcija", "Rabat akcija %"}})
        qStavke->FieldByName(stupac).SetDisplayLabel(QString::fromUtf8(naslov));
    // A user barred from purchase prices sees neither the purchase price nor the margin and
    // cannot type them; the price rules still keep them.
    BezNabavnihCijena = ImaZabranu(*qMain->Connection(), "NeUvidNabavneCijene");
    // The restriction covers the grid column and the input field separately. The values stay in
    // the dataset, where cijenaStavke goes on reading them.
    for (const char* c : {"NabavnaCijena", "RUC"}) {
        qStavke->FieldByName(c).SetVisible(!BezNabavnihCijena);
        // Inputs are found by the object name "edt" plus the column name; if there is none, only
        // the grid column is affected.
        if (auto* e = findChild<QWidget*>(QStringLiteral("edt") + c)) {
            if (auto* t = qobject_cast<QLineEdit*>(e))
                t->setReadOnly(BezNabavnihCijena);
            // Hiding the whole form row takes the label away with the field; outside a form layout
            // only the field itself can be hidden.
            if (auto* l = qobject_cast<QFormLayout*>(e->parentWidget()->layout()))
                l->setRowVisible(e, !BezNabavnihCijena);
            else
                e->setVisible(!BezNabavnihCijena);
        }
    }
}

// Recalculates the prices after a change in the given column. CijenaGuard is lowered first because
// the writes at the end fire the same OnChange handlers, which would otherwise call this method
// again from within itself.
void TfrmFakturiranjeProdajniCjenik::cijenaStavke(const QString& stupac) {
    CijenaGuard = false;
    try {
        auto broj = [this](const char* c) { return qStavke->FieldByName(c).AsFloat(); };
        const QString roba = funkcije::GuidLiteral(qStavke->FieldByName("RobaID").AsString());
        const QString datum =
            rtl::QuotedStr(qMain->FieldByName("Datum").AsDateTime().date().toString(Qt::ISODate));
        // Takes the newest tax rate that starts on or before the list's date, not today's. With
        // rates starting in March and in June, a list dated in May uses the March one; an article
        // without a matching rate gets 0.
        const double stopa =
            qMain->Connection()
                ->ExecuteScalar(
                    "SELECT isnull((SELECT s.Stopa FROM FakturiranjeRoba r JOIN "
                    "PoreziNaDodanuVrijednostStavke s ON s.ZaglavljeID = r.PorezNaDodanuVrijednostID WHERE "
                    "r.ID = " +
                    roba + " AND s.OdDatuma <= " + datum + " ORDER BY s.OdDatuma DESC LIMIT 1), 0)")
                .toDouble();
        // The domestic currency on the list's date decides which packaging deposit column is read,
        // so a list dated in the kuna period keeps using the kuna amount.
        const bool kuna =
            funkcije::OznakaDomaceValute(*qMain->Connection(), qMain->FieldByName("Datum").AsDateTime())
                .compare("HRK", Qt::CaseInsensitive) == 0;
        const double depozit =
            qMain->Connection()
                ->ExecuteScalar(
                    QString("SELECT isnull(%1, 0) FROM FakturiranjeRoba WHERE ID = ")
                        .arg(kuna ? "AmbalazaIznosPovratneNaknade" : "AmbalazaIznosPovratneNaknadeEUR") +
                    roba)
                .toDouble();
        // All four inputs are read before anything is written back, so the calculation sees one
        // consistent state of the item. The purchase price is only an input and is not written.
        const CijeneStavke c = PromjenaCijeneStavke(
            stupac, {broj("Cijena"), broj("CijenaSPDV"), broj("NabavnaCijena"), broj("RUC")}, stopa, depozit);
        qStavke->FieldByName("Cijena").SetAsFloat(c.Cijena);
        qStavke->FieldByName("CijenaSPDV").SetAsFloat(c.CijenaSPDV);
        qStavke->FieldByName("RUC").SetAsFloat(c.RUC);
    } catch (...) {
        // Without raising the guard here, one failed query would leave later price changes without
        // any recalculation while the form is open.
        CijenaGuard = true;
        throw;
    }
    CijenaGuard = true;
}

// Fills a new header, whether it comes from a plain insert or from btnKopirajClick. The list
// starts the next day: one made on the 14th is dated the 15th, and its name and mark carry that
// date. A copy therefore takes none of these values from its source.
void TfrmFakturiranjeProdajniCjenik::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    const QDate datum = QDate::currentDate().addDays(1);
    const QString tekst = datum.toString("dd.MM.yyyy.");
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    d.FieldByName("Datum").SetValue(QDateTime(datum, QTime(0, 0)));
    d.FieldByName("Naziv").SetAsString("Prodajni cjenik " + tekst);
    d.FieldByName("Oznaka").SetAsString("PC " + tekst);
    // The currency is the domestic one on the list's date, so a list made the day before a
    // currency change already gets the new currency.
    d.FieldByName("ValutaID")
        .SetAsString(funkcije::IDDomaceValute(*qMain->Connection(), QDateTime(datum, QTime(0, 0))));
    d.FieldByName("Vazeci").SetAsBoolean(true);
}

// Checks the header before it is written. The three-letter currency code is queried only when a
// currency is chosen; otherwise it stays an empty string.
void TfrmFakturiranjeProdajniCjenik::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    const QString valuta = d.FieldByName("ValutaID").AsString();
    const QString troslovna = valuta.isEmpty()
                                  ? QString()
                                  : qMain->Connection()
                                        ->ExecuteScalar("SELECT TroslovnaOznaka FROM Valute WHERE ID = " +
                                                        funkcije::GuidLiteral(valuta))
                                        .toString();
    // A null date is passed on as an invalid QDate, so the check can tell a missing date from a
    // real one.
    const QString razlozi = ProvjeriZaglavljeCjenika(
        d.FieldByName("Datum").IsNull() ? QDate() : d.FieldByName("Datum").AsDateTime().date(),
        !valuta.isEmpty(), troslovna);
    // Abort stops the post and leaves KopijaIzvorID untouched, so a copy still goes ahead once the
    // user corrects the header and posts it again.
    if (!razlozi.isEmpty()) {
        framework::ErrorBox(kNeMozeteNastaviti + razlozi);
        framework::Abort();
    }
}

// Finds an article among those of the current list and moves the items grid to it. It does nothing
// on empty text or when there are no items.
void TfrmFakturiranjeProdajniCjenik::edtTraziRobuExit() {
    const QString tekst = edtTraziRobu->text().trimmed();
    if (tekst.isEmpty() || !qStavke->Active() || qStavke->IsEmpty())
        return;
    // Emptied before the search, since the message or the selection dialog below takes the focus
    // and can bring on another editingFinished; that call then finds no text and returns.
    edtTraziRobu->clear();
    // The result holds either a column and value to locate directly, or a filter that may match
    // several articles. It also carries the message shown when nothing is found.
    const PretragaRobe p = UvjetPretrageRobe(tekst, InicijalnoTraziPoKataloskojOznaci);
    // The goods of the list's items, in name order; the first that matches is located.
    ado::TADOQuery roba;
    roba.SetConnection(qMain->Connection());
    roba.SQL.SetText(
        "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM FakturiranjeRoba r WHERE "
        "EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s WHERE s.RobaID = r.ID AND "
        "s.ZaglavljeID = " +
        funkcije::GuidLiteral(qMain->FieldByName("ID").AsString()) + ") ORDER BY r.Naziv");
    roba.Open();
    // An empty filter means a direct lookup. Otherwise the filter is applied and the search
    // succeeds if at least one row is left.
    const bool nadena = p.filter.isEmpty() ? roba.Locate(p.stupac, p.vrijednost, {}) : [&] {
        roba.SetFilter(p.filter);
        roba.SetFiltered(true);
        return !roba.IsEmpty();
    }();
    if (!nadena) {
        framework::ShowMessage(p.nema);
        edtTraziRobu->setFocus();
        return;
    }
    if (!p.filter.isEmpty()) {
        // A text finds a list of articles: the user picks one.
        framework::LookupModul = "FakturiranjeRobaUsluge";
        framework::TfrmLookup dlg(this);
        dlg.setWindowTitle("Izbor artikla - robe/usluge");
        dlg.BitBtn1->setText("F6 &Daj sve");
        dlg.SetLookupDataSet(&roba);
        const bool izabrano = framework::ShowModal(dlg) == QDialog::Accepted && !roba.IsEmpty();
        // The key is read while the filter is still on, because removing it can move the dataset
        // to another row.
        const QString id = izabrano ? roba.FieldByName("ID").AsString() : QString();
        roba.SetFiltered(false);
        if (!izabrano) {
            edtTraziRobu->setFocus();
            return;
        }
        qStavke->Locate("RobaID", id, {});
        return;
    }
    qStavke->Locate("RobaID", roba.FieldByName("ID").AsString(), {});
}

// Only prepares the copy: the items can be written once the new header exists, so the work itself
// waits for qMainAfterPost.
void TfrmFakturiranjeProdajniCjenik::btnKopirajClick() {
    if (ado::InEditModes(qMain->State())) {
        framework::ShowMessage("Niste završili upis zaglavlja.");
        return;
    }
    if (qMain->IsEmpty())
        return;
    // Must be read before Append, after which the current row is the new, empty header.
    KopijaIzvorID = qMain->FieldByName("ID").AsString();
    qMain->Append();
}

// Runs after every header post, but goes past the base call only when btnKopirajClick has left a
// source key.
void TfrmFakturiranjeProdajniCjenik::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    if (KopijaIzvorID.isEmpty())
        return;
    const QString izvor = KopijaIzvorID, novi = d.FieldByName("ID").AsString();
    // Cleared before the copying starts, so that neither a failure below nor a later post of some
    // header copies the items again.
    KopijaIzvorID.clear();
    ado::TADOConnection& c = *qMain->Connection();
    const auto oznaka = [&c](const QString& id) {
        return c
            .ExecuteScalar(
                "SELECT upper(isnull(v.TroslovnaOznaka, '')) FROM FakturiranjeProdajniCjenikZaglavlja z "
                "LEFT JOIN Valute v ON v.ID = z.ValutaID WHERE z.ID = " +
                funkcije::GuidLiteral(id))
            .toString();
    };
    // True only for a kuna source and a euro target; a copy within one currency, or from euro to
    // kuna, leaves the valid mark as it was posted.
    const bool uEure = oznaka(izvor) == "HRK" && oznaka(novi) == "EUR";
    // The switch works for one copy: it puts the query on the clipboard, turns itself off, and the
    // copying then goes on as usual.
    if (PrikaziSQL) {
        PrikaziSQL = false;
        QGuiApplication::clipboard()->setText(UpitKopijeCjenika(c, izvor, novi));
        framework::ShowMessage("SQL.Text je u Clipboardu...");
    }
    // One statement copies the items; the window counts them when it is done.
    auto* napredak = new framework::TfrmProgress(this);
    napredak->setWindowTitle("Kopiranje u novi cjenik");
    napredak->Label1->setText("Kopiranje cjenika u tijeku...");
    napredak->btnOdustani->setEnabled(false);
    int stavaka = 0;
    try {
        stavaka = BrojStavakaZaKopiju(c, izvor);
    } catch (const std::exception& e) {
        napredak->close();
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        framework::ShowMessage("Kopiranje u novi cjenik nije uspjelo!\r\n\r\nGreška u dohvatu cjenika: \r\n" +
                               (db ? db->message() : QString::fromUtf8(e.what())));
        return;
    }
    // The upper limit is at least 1, because Qt shows a progress bar with the range 0 to 0 as a
    // busy indicator without an end.
    napredak->Progress->setRange(0, std::max(1, stavaka));
    napredak->show();
    // Lets the progress window paint itself now, as the copy below blocks the event loop until it
    // returns.
    QApplication::processEvents();
    try {
        framework::HourglassCursor();
        napredak->Progress->setValue(KopirajCjenik(c, izvor, novi));
        framework::NormalCursor();
    } catch (const std::exception& e) {
        framework::NormalCursor();
        const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e);
        framework::ShowMessage("Dodavanje stavki u novi cjenik nije uspjelo!\r\n\r\n" +
                               (db ? db->message() : QString::fromUtf8(e.what())));
    }
    napredak->close();
    // A converted euro list ends as the valid euro list of its unit.
    if (uEure) {
        // qMainAfterInsert proposes new lists as valid, so the mark is taken off first and then
        // set through the same routine as the "Označi kao važeći" button.
        c.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " +
                  funkcije::GuidLiteral(novi));
        // The sales:: prefix is needed: inside the class the bare name means the member function
        // without arguments.
        sales::OznaciCjenikVazecim(c, novi);
    }
    // The statements above go past qMain, so its rows are read again; the position is then
    // restored by key.
    qMain->Requery();
    qMain->Locate("ID", novi, {});
}

// Forgets the pending source. Otherwise the next ordinary new list would receive the items of the
// list whose copy was given up.
void TfrmFakturiranjeProdajniCjenik::qMainAfterCancel(ado::TDataSet& d) {
    KopijaIzvorID.clear();
    TfrmInheritAzuriranje::qMainAfterCancel(d);
}

// Needs the edit right, a current list and no edit in progress. In any other case Abort ends the
// action before the database is touched.
void TfrmFakturiranjeProdajniCjenik::OznaciCjenikVazecim() {
    if (!framework::ProvjeriPravoModula(FModul, "Izmjena", false) || qMain->IsEmpty() ||
        ado::InEditModes(qMain->State()))
        framework::Abort();
    const QString id = qMain->FieldByName("ID").AsString();
    sales::OznaciCjenikVazecim(*qMain->Connection(), id);
    qMain->Requery();
    qMain->Locate("ID", id, {});
}

// Opens the price change dialog for the current list, to the database owner only. The items are
// read again only after the dialog ends with OK.
void TfrmFakturiranjeProdajniCjenik::btnPromjenaCijenaClick() {
    if (ado::InEditModes(qStavke->State())) {
        framework::ShowMessage("Niste završili izmjenu stavke.");
        return;
    }
    if (!JeVlasnikBaze(*qMain->Connection())) {
        framework::ShowMessage("Pristup ovoj obradi ima samo administrator!");
        return;
    }
    TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa dlg(
        this, *qMain->Connection(), qMain->FieldByName("ID").AsString(),
        qMain->FieldByName("PoslovnaJedinicaID").AsString(), qMain->FieldByName("Datum").AsDateTime().date(),
        true);
    if (framework::dialogSeam().showModal(dlg) != framework::mrOk)
        return;
    qStavke->Requery();
}

// As events of all objects pass through here, the sender is compared first. The event always goes
// on to the base, so the click on the bottom panel keeps its usual effect.
bool TfrmFakturiranjeProdajniCjenik::eventFilter(QObject* watched, QEvent* e) {
    // The form watches every event of the application (its base installs it so).
    if (watched == pnlBottom && e->type() == QEvent::MouseButtonPress)
        framework::Guard([this] { PrekidacSQL(); });
    return TfrmInheritAzuriranje::eventFilter(watched, e);
}

// Turns the query display on or off; qMainAfterPost uses it at the next copy and switches it off
// again.
void TfrmFakturiranjeProdajniCjenik::PrekidacSQL() {
    PrikaziSQL = !PrikaziSQL;
    framework::ShowMessage(PrikaziSQL ? "Prikaz upita aktiviran." : "Prikaz upita deaktiviran.");
}

// Opens the document an item's price came from, preferring a window that is already open over a
// new one.
void TfrmFakturiranjeProdajniCjenik::btnOtvoriDokumentClick() {
    if (!framework::ProvjeriPravoModula("Prodaja", "Pregled", true) || !qStavke->Active() ||
        qStavke->IsEmpty())
        return;
    const QString primka = qStavke->FieldByName("PrimkaID").AsString();
    if (primka.isEmpty()) {
        framework::ShowMessage("Ova stavka nije nastala unošenjem primke ni zapisnika o promjeni cijena.");
        return;
    }
    ado::TADOQuery q;
    q.SetConnection(qMain->Connection());
    // PrimkaID holds the key of a document item, not of the document, so the query goes from the
    // item to its header and on to the name of the document kind.
    q.SQL.SetText(
        "SELECT z.ID, z.DokumentFakturiranjaID, d.Naziv FROM FakturiranjeStavke s JOIN "
        "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID WHERE s.ID = " +
        funkcije::GuidLiteral(primka));
    q.Open();
    if (q.IsEmpty())
        return;
    const QString dokument = q.FieldByName("ID").AsString(), vrsta = q.FieldByName("Naziv").AsString();
    const IzvorStavke izvor = IzvorStavkeCjenika(vrsta);
    // An open window of the class moves to the document, switching its kind when it shows
    // another; else a new window opens on the kind.
    for (QWidget* w : framework::OtvoreneForme()) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
        // Qt class names include the namespace, so comparing only the ending lets a name without
        // it match, as "sales::TfrmX" does for "TfrmX".
        if (!f || !QString::fromLatin1(f->metaObject()->className()).endsWith(izvor.klasa))
            continue;
        shell::AktivirajFormu(f);
        // The kind is switched before Locate, because a window filtered to another kind would not
        // list the document. A kind missing from the list leaves the filter alone.
        if (f->cmbFilter->currentText() != vrsta) {
            const int i = f->cmbFilter->findText(vrsta);
            if (i >= 0)
                f->cmbFilter->setCurrentIndex(i);
        }
        f->qZaglavlja->Locate("ID", dokument, {});
        return;
    }
    framework::FormArgs args;
    args.Modul = izvor.modul;
    args.VrijednostFiltera = vrsta;
    auto* f =
        dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(framework::FormRegistry::instance().create(
            izvor.klasa, framework::reportEnvironment().mainWindow, args));
    if (!f)
        return;
    shell::OtvoriMDIFormu(f);
    // The document can be located only after the window is open and its header query active; if it
    // is not, the window just stays on the chosen kind.
    if (f->qZaglavlja->Active())
        f->qZaglavlja->Locate("ID", dokument, {});
}

// The replacement puts the alias before every column but the first, which gets it from "SELECT
// s.": "RobaID, Cijena" becomes "s.RobaID, s.Cijena". An article with items 3, 7 and 9 shows only
// 9 by default, and 9, 7, 3 with the history. This relies on unique numbers within a list; two
// items sharing the highest one would both appear.
QString TfrmFakturiranjeProdajniCjenik::UpitStavki(bool sve) {
    // By default each article's current price (its item with the highest number); with the
    // history every item, the newest of an article first.
    return "SELECT s." + Stupci(kPoljaStavki).replace(", ", ", s.") +
           ", s.ZaglavljeID, s.RedniBroj, s.PrimkaID, (SELECT r.Naziv FROM FakturiranjeRoba r WHERE r.ID = "
           "s.RobaID) AS Roba FROM FakturiranjeProdajniCjenikStavke s WHERE s.ZaglavljeID = :ID" +
           (sve ? QString()
                : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke n WHERE "
                                 "n.ZaglavljeID = s.ZaglavljeID AND n.RobaID = s.RobaID AND n.RedniBroj > "
                                 "s.RedniBroj)")) +
           " ORDER BY Roba, s.RedniBroj DESC";
}

// Changes the items query between current prices and full history. It is refused during an item
// edit, since the dataset has to be closed.
void TfrmFakturiranjeProdajniCjenik::PrikaziSveCijene(bool sve) {
    if (ado::InEditModes(qStavke->State()))
        return;
    // Kept to return to the same item. When the history is switched off an older item is no longer
    // in the result, and Locate then has nothing to find.
    const QString id =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("ID").AsString() : QString();
    SveCijene = sve;
    qStavke->Close();
    qStavke->SQL.SetText(UpitStavki(sve));
    qStavke->Open();
    if (!id.isEmpty())
        qStavke->Locate("ID", id, {});
    btnSveCijene->setText(sve ? "Prikaži zadnju cijenu" : "Prikaži sve cijene");
}

// Ends only a transaction begun by the item's BeforePost; one opened elsewhere is left alone
// because the flag is not set for it.
void TfrmFakturiranjeProdajniCjenik::zavrsiTransakcijuStavke(bool potvrdi) {
    if (!vlastitaTransakcijaStavke_)
        return;
    // Lowered before the commit or rollback, so an exception there cannot leave the flag set for a
    // transaction that belongs to someone else.
    vlastitaTransakcijaStavke_ = false;
    ado::TADOConnection& c = *qMain->Connection();
    if (!c.InTransaction())
        return;
    if (potvrdi)
        c.CommitTrans();
    else
        c.RollbackTrans();
}

} // namespace sales
