/*
 * Sets up the window for rebate agreements, a header list over an items grid, and then steers it
 * through dataset events. The constructor describes the queries, lookups, entry controls and
 * buttons, while the values that depend on an opening are supplied in the open events. Copying an
 * agreement spans several methods: the button handler keeps the source in KlonID, raises
 * Kloniranje and starts an insert, the header's post then copies the items, and a cancel drops the
 * flag. The event overrides also call the base version, and the checks before a post run ahead of
 * it so that a refused row does not reach it.
 */
#include "masterdata/TfrmFakturiranjeUgovorniRabati.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/UgovorniCjenik.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLayout>
#include <QPushButton>

namespace masterdata {

using framework::On;
using framework::ShowMessage;

namespace {

// The panel must already have a layout, since it is used without a test. The panel becomes the
// button's Qt parent and so owns it. Auto-default is off so that Enter in an entry box of a dialog
// does not press the button.
QPushButton* gumbRabata(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

} // namespace

TfrmFakturiranjeUgovorniRabati::TfrmFakturiranjeUgovorniRabati(QWidget* owner, const QString& modul)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmFakturiranjeUgovorniRabati"));
    SetCaption(modul + QStringLiteral(" - Ugovorni rabati"));
    pnlZaglavljaFilter->hide();
    // The unit and partner are joined with LEFT JOIN, so a header saved without either still
    // appears in the list, with those columns empty.
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.Naziv, z.Oznaka, z.PoslovnaJedinicaID, pj.Naziv AS "
        "PoslovnaJedinica, pj.Oznaka AS PoslovnaJedinicaOznaka, z.PoslovniPartnerID, p.Naziv1 AS "
        "PoslovniPartner, z.Datum, z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser FROM "
        "FakturiranjeUgovorniRabatiZaglavlja z LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
        "z.PoslovnaJedinicaID LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID WHERE "
        "z.RadnaOrganizacijaID = :ro ORDER BY z.Datum"));
    // Runs at each opening. With no company in use the parameter is null, and a comparison with
    // NULL matches no row, so the list opens empty instead of failing on an empty string that is
    // not a GUID.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        qZaglavlja->Parameters.ParamByName("ro").SetValue(
            RadnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(RadnaOrganizacijaID), ado::ftGuid);
    };
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovnaJedinicaID", ""},
                     {"PoslovniPartnerID", ""},
                     {"PoslovnaJedinica", "Poslovna jedinica"},
                     {"PoslovnaJedinicaOznaka", "Oznaka PJ"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT ID, ZaglavljeID, RedniBroj, KlasifikatorID, RobaID, Rabat, InsertTime, InsertUser, "
        "UpdateTime, UpdateUser FROM FakturiranjeUgovorniRabatiStavke WHERE ZaglavljeID = :ID "
        "ORDER BY RedniBroj"));
    // Both lookup sources are read whole, independent of the header shown, so moving between
    // headers does not change what they offer.
    qKlasifikatori =
        Query(QStringLiteral("qKlasifikatori"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka"));
    qRoba =
        Query(QStringLiteral("qRoba"),
              QStringLiteral("SELECT r.ID, r.Naziv, jm.Oznaka AS JM FROM FakturiranjeRoba r LEFT JOIN "
                             "FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID ORDER BY r.Naziv"));
    // The items query carries just the two keys; the readable columns are resolved from the lookup
    // lists. Oznaka and Naziv both hang on KlasifikatorID, and the goods' name and unit of measure
    // both hang on RobaID, so choosing one key settles two columns.
    qStavke
        ->AddLookupField("KlasifikatorOznaka", ado::ftString, "KlasifikatorID", qKlasifikatori, "ID",
                         "Oznaka")
        .SetDisplayWidth(12);
    qStavke
        ->AddLookupField("KlasifikatorNaziv", ado::ftString, "KlasifikatorID", qKlasifikatori, "ID", "Naziv")
        .SetDisplayWidth(30);
    qStavke->AddLookupField("Roba", ado::ftString, "RobaID", qRoba, "ID", "Naziv").SetDisplayWidth(30);
    qStavke->AddLookupField("JM", ado::ftString, "RobaID", qRoba, "ID", "JM").SetDisplayWidth(5);
    // The lookup fields need their sources open before the items are. The test for Active spares
    // reading all goods and classifiers again whenever the items are reopened.
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        if (!qKlasifikatori->Active())
            qKlasifikatori->Open();
        if (!qRoba->Active())
            qRoba->Open();
    };
    qStavke->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"KlasifikatorID", ""},
                     {"RobaID", ""},
                     {"KlasifikatorOznaka", "Klasifikator - oznaka"},
                     {"KlasifikatorNaziv", "Klasifikator - naziv"},
                     {"Roba", "Roba"},
                     {"JM", "JM"},
                     {"Rabat", "Rabat %"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };

    Edit(pnlZaglavljaUnos, dsZaglavlja, "Naziv", "Naziv:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Oznaka", "Oznaka:");
    // The company is written into the lookup's text as a literal with a PostgreSQL cast. Without a
    // company the condition reads "= NULL", which is true for no row, so the box offers no units
    // instead of raising a conversion error.
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
           {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                (RadnaOrganizacijaID.isEmpty() ? QStringLiteral("NULL")
                                               : rtl::QuotedStr(RadnaOrganizacijaID) + "::uuid") +
                " ORDER BY Naziv",
            "Naziv", "Oznaka"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerID",
           "Poslovni partner:", {"SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"});
    // qZaglavljaBeforePost finds this box by the name meDatum to put the focus in it; the two
    // names must stay equal.
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("meDatum"));

    btnZaglavljaIspisi = gumbRabata(pnlZaglavljaCommand, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    btnZaglavljaKloniranje =
        gumbRabata(pnlZaglavljaCommand, "btnZaglavljaKloniranje", QStringLiteral("Kopiraj u novi cjenik"));
    btnZaglavljaKloniranje->setToolTip(QStringLiteral("Inicijalizacija cjenika na osnovu izabranog cjenika"));
    btnStavkeIspisi = gumbRabata(pnlStavkeCommand, "btnStavkeIspisi", QStringLiteral("Ispiši"));
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });
    On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { btnZaglavljaIspisiClick(); });
    On(btnZaglavljaKloniranje, &QPushButton::clicked, this, [this] { btnZaglavljaKloniranjeClick(); });
}

void TfrmFakturiranjeUgovorniRabati::FormCreate() {
    TfrmInheritZaglavljaStavkeGrid::FormCreate();
    Filter = false; // the lists of the company in use, no document kinds
}

void TfrmFakturiranjeUgovorniRabati::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    // The list is read by this column, so a header without it would be gone from the list after
    // the Requery that follows the post.
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
}

void TfrmFakturiranjeUgovorniRabati::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The date is tested before the base's own work. Abort raises an exception, which stops the
    // post and leaves the row in edit with the focus already on the date.
    if (d.FieldByName("Datum").IsNull()) {
        if (auto* datum = findChild<QWidget*>(QStringLiteral("meDatum")))
            datum->setFocus();
        ShowMessage(QStringLiteral("Niste upisali datum."));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

void TfrmFakturiranjeUgovorniRabati::qZaglavljaAfterPost(ado::TDataSet& d) {
    // Read again, so that the list shows the unit and partner just chosen.
    const QString id = d.FieldByName("ID").AsString();
    qZaglavlja->Requery();
    // Requery reads the rows anew, so the cursor is put back on the posted header by the ID saved
    // before it. The base call and the copy below both rely on that position.
    qZaglavlja->Locate("ID", id, {});
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterPost(d);
    if (Kloniranje) {
        // The flag falls before the copy starts, so a failed copy cannot make the next ordinary
        // header receive these items as well. The error is shown and not raised further, which
        // leaves the new header posted.
        Kloniranje = false;
        framework::HourglassCursor();
        try {
            KopirajUgovorneRabate(*qZaglavlja->Connection(), KlonID, d.FieldByName("ID").AsString());
        } catch (const std::exception& e) {
            framework::NormalCursor();
            ShowMessage(QStringLiteral("Dodavanje stavki nije uspjelo!\r\n\r\n") + ado::messageOf(e));
        }
        framework::NormalCursor();
        // The copy writes through the connection, past this dataset, so the grid shows the new
        // items after this reading.
        qStavke->Requery();
    }
    qRoba->Requery();
}

void TfrmFakturiranjeUgovorniRabati::qZaglavljaAfterCancel(ado::TDataSet& d) {
    // Without this, a copy given up halfway would leave the flag set, and the next header typed by
    // hand would receive the items of KlonID.
    Kloniranje = false;
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterCancel(d);
}

// The rule gets both keys as text and answers with a message; an empty answer accepts the item.
// Otherwise the message is shown and Abort stops the post before the base sees the row.
void TfrmFakturiranjeUgovorniRabati::qStavkeBeforePost(ado::TDataSet& d) {
    const QString greska =
        ProvjeriStavkuRabata(d.FieldByName("KlasifikatorID").AsString(), d.FieldByName("RobaID").AsString());
    if (!greska.isEmpty()) {
        ShowMessage(greska);
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
}

// Serves the print buttons of both pages. Without the right to "Pregled" in "Prodaja" it ends
// before the dialog is opened.
void TfrmFakturiranjeUgovorniRabati::btnZaglavljaIspisiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    framework::FormRegistry::instance().runDocumentDialog(QStringLiteral("IspisUgovornihRabata"), *this, 0);
}

void TfrmFakturiranjeUgovorniRabati::btnZaglavljaKloniranjeClick() {
    if (ado::InEditModes(qZaglavlja->State())) {
        ShowMessage(QStringLiteral("Niste završili upis zaglavlja."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // The ID is read before Append, because Append moves to a new row whose ID is not the
    // source's. Copying agreement A thus keeps A in KlonID; when the new header B is posted,
    // qZaglavljaAfterPost copies from A to B. If Append raises, the flag is taken back and the
    // error goes on to the caller.
    KlonID = qZaglavlja->FieldByName("ID").AsString();
    Kloniranje = true;
    try {
        qZaglavlja->Append();
    } catch (...) {
        Kloniranje = false;
        throw;
    }
}

} // namespace masterdata
