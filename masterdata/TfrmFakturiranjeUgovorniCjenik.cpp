/*
 * Keeps a company's contract price lists, each a header for a partner, unit, currency and date
 * with its priced items. The constructor sets up both queries, the entry fields and the buttons,
 * and hangs the price rules on the item fields each time the items open. A change of price, margin
 * or goods runs through cijenaStavke, with CijenaGuard stopping its own writes from starting it
 * again. Copying a list takes two steps: the button notes the source and appends a header, and the
 * items follow only once that header is posted. Actions that write straight to the database are
 * followed by a requery.
 */
#include "masterdata/TfrmFakturiranjeUgovorniCjenik.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/UgovorniCjenik.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace masterdata {

using framework::On;
using framework::ShowMessage;

namespace {

const char* const kIznos = "###,###,###,##0.00";

// The panel must already have a layout. Buttons stand in the order of the calls, and autoDefault
// is off so that Enter in an entry field does not press one of them.
QPushButton* gumbCjenika(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

} // namespace

TfrmFakturiranjeUgovorniCjenik::TfrmFakturiranjeUgovorniCjenik(QWidget* owner, const QString& modul)
    : TfrmInheritZaglavljaStavke(owner, modul),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmFakturiranjeUgovorniCjenik"));
    SetCaption(modul + QStringLiteral(" - Ugovorni cjenik"));
    pnlZaglavljaFilter->hide();
    btnKnjizi->hide();
    btnKnjiziMenu->hide();
    // Left joins keep a list visible even when its unit, partner or currency is not set or no
    // longer found.
    qZaglavlja->SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.Naziv, z.Oznaka, z.PoslovnaJedinicaID, pj.Naziv AS "
        "PoslovnaJedinica, pj.Oznaka AS PoslovnaJedinicaOznaka, z.PoslovniPartnerID, p.Naziv1 AS "
        "PoslovniPartner, z.Datum, z.ValutaID, v.Naziv AS Valuta, z.Vazeci, z.InsertTime, z.InsertUser, "
        "z.UpdateTime, z.UpdateUser FROM FakturiranjeUgovorniCjenikZaglavlja z LEFT JOIN "
        "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT JOIN PoslovniPartneri p ON "
        "p.ID = "
        "z.PoslovniPartnerID LEFT JOIN Valute v ON v.ID = z.ValutaID WHERE z.RadnaOrganizacijaID = :ro ORDER "
        "BY "
        "p.Naziv1, z.Datum"));
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        // Bound before every open, so a requery uses the current company too. An empty company
        // becomes NULL, and since a comparison with NULL is never true, the result is then an
        // empty list instead of a failed conversion to a GUID.
        qZaglavlja->Parameters.ParamByName("ro").SetValue(
            RadnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(RadnaOrganizacijaID), ado::ftGuid);
    };
    // The item that counts (the greatest number of a goods item) first.
    // The price of the same goods in the customer's list in force for the unit and the home
    // currency on the list's date shows as the old price.
    const QString stara = QStringLiteral(
        "(SELECT %1 FROM FakturiranjeUgovorniCjenikStavke s2 JOIN FakturiranjeUgovorniCjenikZaglavlja z2 ON "
        "z2.ID = "
        "s2.ZaglavljeID WHERE z2.Vazeci = 1 AND z2.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND "
        "z2.PoslovniPartnerID = z.PoslovniPartnerID AND z2.PoslovnaJedinicaID = z.PoslovnaJedinicaID AND "
        "z2.ValutaID = "
        "(SELECT vt.ValutaID FROM ValuteTecajevi vt WHERE vt.OdDatuma <= z.Datum AND vt.DoDatuma >= z.Datum "
        "LIMIT 1) "
        "AND s2.RobaID = s.RobaID ORDER BY s2.RedniBroj DESC LIMIT 1)");
    // The old-price subquery goes in twice, once for the price and once for the price with VAT,
    // with %1 replaced by the column. It refers to the outer aliases s and z, so those names must
    // stay as they are in this statement. The old price is worked out by the query for each row
    // and is not stored with the item.
    qStavke->SQL.SetText(
        QStringLiteral(
            "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.RobaID, r.Naziv AS Roba, r.Oznaka AS OznakaRobe, "
            "jm.Naziv AS JedinicaMjere, s.NabavnaCijena, ") +
        stara.arg(QStringLiteral("s2.Cijena")) + QStringLiteral(" AS RobaCijena, ") +
        stara.arg(QStringLiteral("s2.CijenaSPDV")) +
        QStringLiteral(" AS RobaCijenaSPDVom, s.Cijena, s.CijenaSPDV, s.ValutaID, s.Rabat, s.Akcija, "
                       "s.BestBuy, s.PosebnaPonuda, "
                       "s.RUC, kl.Oznaka AS RobaKlasifikator, s.InsertTime, s.InsertUser, s.UpdateTime, "
                       "s.UpdateUser FROM "
                       "FakturiranjeUgovorniCjenikStavke s JOIN FakturiranjeUgovorniCjenikZaglavlja z ON "
                       "z.ID = s.ZaglavljeID "
                       "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeJediniceMjere "
                       "jm ON jm.ID = "
                       "r.JedinicaMjereID LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
                       "WHERE s.ZaglavljeID "
                       "= :ID ORDER BY r.Naziv, s.RedniBroj DESC"));
    // The column settings and the change handlers are put on again at every open, requeries
    // included.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"RobaID", ""},
                     {"ValutaID", ""},
                     {"Roba", "Naziv"},
                     {"OznakaRobe", "Oznaka"},
                     {"JedinicaMjere", "JM"},
                     {"NabavnaCijena", "Nabavna cijena"},
                     {"RobaCijena", "Cjenik cijena"},
                     {"RobaCijenaSPDVom", "Cjenik s PDV-om"},
                     {"RobaKlasifikator", ""},
                     {"CijenaSPDV", "Cijena s PDV-om"},
                     {"Rabat", "Rabat %"},
                     {"BestBuy", "Best-buy"},
                     {"PosebnaPonuda", "Pos. ponuda"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        for (const char* c :
             {"NabavnaCijena", "Cijena", "CijenaSPDV", "RUC", "Rabat", "RobaCijena", "RobaCijenaSPDVom"}) {
            d.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QString::fromLatin1(kIznos));
            d.FieldByName(QString::fromLatin1(c)).SetEditFormat(QStringLiteral("##0.00"));
        }
        for (const char* c : {"Cijena", "CijenaSPDV", "NabavnaCijena", "RUC"}) {
            const QString stupac = QString::fromLatin1(c);
            // CijenaGuard true means that the change came from outside the calculation. The
            // handler passes on which column changed, because the calculation starts from that one
            // and derives the others.
            d.FieldByName(stupac).OnChange = [this, stupac](ado::TField&) {
                if (CijenaGuard)
                    cijenaStavke(stupac);
            };
        }
        // A new goods item: the purchase price 0 and the margin and price with VAT that follow.
        d.FieldByName("RobaID").OnChange = [this](ado::TField&) {
            // Stands outside the guard test so that the shown old prices follow the goods even
            // when no calculation is due.
            PrikaziStareCijene();
            if (CijenaGuard && ado::InEditModes(qStavke->State())) {
                // The zero is written first so that both calculations read it. They also read
                // RobaID from the row, so the VAT rate and fee are already those of the goods just
                // chosen.
                qStavke->FieldByName("NabavnaCijena").SetAsFloat(0);
                cijenaStavke(QStringLiteral("NabavnaCijena"));
                cijenaStavke(QStringLiteral("Cijena"));
            }
        };
    };
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        // The base class's step is called by name because this handler takes the event's place;
        // without it that step would not run when the headers open.
        TfrmInheritZaglavljaStavke::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"PoslovnaJedinicaID", ""},
                     {"PoslovniPartnerID", ""},
                     {"ValutaID", ""},
                     {"PoslovnaJedinica", "Poslovna jedinica"},
                     {"PoslovnaJedinicaOznaka", "Oznaka PJ"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"Vazeci", "Važeći"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
    };

    Edit(pnlZaglavljaUnos, dsZaglavlja, "Naziv", "Naziv:");
    Edit(pnlZaglavljaUnos, dsZaglavlja, "Oznaka", "Oznaka:");
    // With no company the condition compares with NULL, so the lookup offers no units at all.
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovnaJedinicaID", "Poslovna jedinica:",
           {"SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                (RadnaOrganizacijaID.isEmpty() ? QStringLiteral("NULL")
                                               : rtl::QuotedStr(RadnaOrganizacijaID) + "::uuid") +
                " ORDER BY Naziv",
            "Naziv", "Oznaka"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "PoslovniPartnerID",
           "Poslovni partner:", {"SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, "ValutaID", "Valuta:",
           {"SELECT ID, Naziv, TroslovnaOznaka FROM Valute ORDER BY Naziv", "Naziv", "TroslovnaOznaka"});
    // qZaglavljaBeforePost finds this field by the name meDatum to put the cursor in it, so the
    // two names must agree.
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, "Datum", "Datum:")->setObjectName(QStringLiteral("meDatum"));

    Lookup(pnlStavkeUnos, dsStavke, "RobaID", "Roba/usluga:",
           {"SELECT ID, Naziv, Oznaka FROM FakturiranjeRoba ORDER BY Naziv", "Naziv", "Oznaka"});
    // The old prices are shown only, each on a labelled row (a placeholder would hide its
    // caption as soon as a price shows).
    auto* stavkeForma = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout());
    // The rows go straight into the panel's form layout, so the items panel must be laid out by a
    // QFormLayout. The two fields are bound to no column; PrikaziStareCijene fills them.
    edtStaraCijena = new QLineEdit(pnlStavkeUnos);
    edtStaraCijena->setReadOnly(true);
    stavkeForma->addRow(QStringLiteral("Stara cijena:"), edtStaraCijena);
    edtStaraCijenaSPDV = new QLineEdit(pnlStavkeUnos);
    edtStaraCijenaSPDV->setReadOnly(true);
    stavkeForma->addRow(QStringLiteral("Stara cijena s PDV-om:"), edtStaraCijenaSPDV);
    Edit(pnlStavkeUnos, dsStavke, "NabavnaCijena", "Nabavna cijena:");
    Edit(pnlStavkeUnos, dsStavke, "Cijena", "Cijena:");
    Edit(pnlStavkeUnos, dsStavke, "CijenaSPDV", "Cijena PDV-om:");
    Lookup(pnlStavkeUnos, dsStavke, "ValutaID",
           "Valuta:", {"SELECT ID, Naziv FROM FakturiranjeValute ORDER BY Naziv", "Naziv"});
    Edit(pnlStavkeUnos, dsStavke, "Rabat", "Rabat %:");
    Edit(pnlStavkeUnos, dsStavke, "RUC", "RUC:");
    CheckBox(pnlStavkeUnos, dsStavke, "Akcija", "Akcija:");
    CheckBox(pnlStavkeUnos, dsStavke, "BestBuy", "Best-buy:");
    CheckBox(pnlStavkeUnos, dsStavke, "PosebnaPonuda", "Posebna ponuda:");

    btnZaglavljaLansiraj =
        gumbCjenika(pnlZaglavljaCommand, "btnZaglavljaLansiraj", QStringLiteral("&Označi kao važeći"));
    btnZaglavljaIspisi = gumbCjenika(pnlZaglavljaCommand, "btnZaglavljaIspisi", QStringLiteral("Pregled"));
    btnZaglavljaKloniranje =
        gumbCjenika(pnlZaglavljaCommand, "btnZaglavljaKloniranje", QStringLiteral("Kopiraj u novi cjenik"));
    btnZaglavljaKloniranje->setToolTip(QStringLiteral("Inicijalizacija cjenika na osnovu izabranog cjenika"));
    btnStavkeInicijalizacija =
        gumbCjenika(pnlStavkeCommand, "btnStavkeInicijalizacija", QStringLiteral("&Inicijalizacija"));
    btnStavkePromjenaCijena =
        gumbCjenika(pnlStavkeCommand, "btnStavkePromjenaCijena", QStringLiteral("&Promjena cijena"));
    btnStavkeIspisi = gumbCjenika(pnlStavkeCommand, "btnStavkeIspisi", QStringLiteral("Pregled"));
    // The classifier filter of the items.
    pnlStavkeCommand->layout()->addWidget(new QLabel(QStringLiteral("Klasifikator:"), pnlStavkeCommand));
    cmbKlasifikator = new QComboBox(pnlStavkeCommand);
    cmbKlasifikator->setObjectName(QStringLiteral("cmbKlasifikator"));
    pnlStavkeCommand->layout()->addWidget(cmbKlasifikator);
    // The object names are Button1 and Button2, matching the handlers Button1Click and
    // Button2Click, while the members have names of their own.
    btnFiltriraj = gumbCjenika(pnlStavkeCommand, "Button1", QStringLiteral("Filtriraj"));
    btnPrikaziSve = gumbCjenika(pnlStavkeCommand, "Button2", QStringLiteral("Prikaži sve"));
    On(btnFiltriraj, &QPushButton::clicked, this, [this] { Button1Click(); });
    On(btnPrikaziSve, &QPushButton::clicked, this, [this] { Button2Click(); });
    // A change of tab lifts the classifier filter, so a list opened later does not show only part
    // of its items.
    On(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this] { Button2Click(); });
    On(btnZaglavljaLansiraj, &QPushButton::clicked, this, [this] { btnZaglavljaLansirajClick(); });
    // Both preview buttons lead to the same print dialog, which is given this form.
    On(btnZaglavljaIspisi, &QPushButton::clicked, this, [this] { btnStavkeIspisiClick(); });
    On(btnStavkeIspisi, &QPushButton::clicked, this, [this] { btnStavkeIspisiClick(); });
    On(btnZaglavljaKloniranje, &QPushButton::clicked, this, [this] { btnZaglavljaKloniranjeClick(); });
    On(btnStavkeInicijalizacija, &QPushButton::clicked, this, [this] { btnStavkeInicijalizacijaClick(); });
    On(btnStavkePromjenaCijena, &QPushButton::clicked, this, [this] { btnStavkePromjenaCijenaClick(); });
}

// Recalculates the current item after the named column has changed. The four amounts, the VAT rate
// and the fee go into PromjenaCijeneUgovorneStavke, and the price, the price with VAT and the
// margin come back. CijenaGuard is down meanwhile, since the writes below would otherwise fire
// OnChange and call this method again.
void TfrmFakturiranjeUgovorniCjenik::cijenaStavke(const QString& stupac) {
    CijenaGuard = false;
    try {
        auto& conn = *qZaglavlja->Connection();
        const auto broj = [this](const char* c) {
            return qStavke->FieldByName(QString::fromLatin1(c)).AsFloat();
        };
        // The rate and the fee are those valid for these goods on the list's date, not on today's,
        // so an older list keeps its own rate.
        const QString roba = qStavke->FieldByName("RobaID").AsString();
        const QDate datum = qZaglavlja->FieldByName("Datum").AsDateTime().date();
        const CijeneUgovorneStavke c = PromjenaCijeneUgovorneStavke(
            stupac, {broj("Cijena"), broj("CijenaSPDV"), broj("NabavnaCijena"), broj("RUC")},
            StopaRobeZaCjenik(conn, roba, datum), NaknadaRobeZaCjenik(conn, roba, datum));
        // The purchase price is only an input and is not written back; the column that was typed
        // may be, with the calculated value.
        qStavke->FieldByName("Cijena").SetAsFloat(c.Cijena);
        qStavke->FieldByName("CijenaSPDV").SetAsFloat(c.CijenaSPDV);
        qStavke->FieldByName("RUC").SetAsFloat(c.RUC);
    } catch (...) {
        // The guard must come up again on a failure too, or later price changes on this form would
        // no longer be calculated.
        CijenaGuard = true;
        throw;
    }
    CijenaGuard = true;
}

// Looks up the price the current goods had before, for the list shown. A closed items query counts
// as no goods, so the method can be called before any list is open.
void TfrmFakturiranjeUgovorniCjenik::PrikaziStareCijene() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    const auto stara =
        StaraCijenaUgovora(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(), roba);
    // The first of the pair is the price and the second the price with VAT. When nothing is found
    // both fields are emptied, so the price of the goods shown before does not linger.
    edtStaraCijena->setText(stara ? shell::FormatirajIznos(static_cast<long double>(stara->first), 2)
                                  : QString());
    edtStaraCijenaSPDV->setText(stara ? shell::FormatirajIznos(static_cast<long double>(stara->second), 2)
                                      : QString());
}

void TfrmFakturiranjeUgovorniCjenik::FormShow() {
    TfrmInheritZaglavljaStavke::FormShow();
    // Cleared first because the form can be shown more than once, and each time would otherwise
    // add the classifiers again.
    cmbKlasifikator->clear();
    ado::TADOQuery q;
    q.SetConnection(qZaglavlja->Connection());
    q.SQL.SetText(QStringLiteral("SELECT Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cmbKlasifikator->addItem(q.FieldByName("Oznaka").AsString() + QStringLiteral(" ") +
                                     q.FieldByName("Naziv").AsString(),
                                 q.FieldByName("Oznaka").AsString());
    // A box that was empty selects its first entry when one is added. The -1 undoes that, and
    // Button1Click reads it as nothing chosen.
    cmbKlasifikator->setCurrentIndex(-1);
}

// Does nothing while an item is being entered, because filtering could take the unfinished row out
// of view.
void TfrmFakturiranjeUgovorniCjenik::Button1Click() {
    if (cmbKlasifikator->currentIndex() < 0 || ado::InEditModes(qStavke->State()))
        return;
    // Compares with the code kept as the entry's data, not with the shown text: for an entry A1
    // Alati the filter is RobaKlasifikator = 'A1'. That column holds the classifier's code, joined
    // in through the goods.
    qStavke->SetFilter(QStringLiteral("RobaKlasifikator = ") +
                       ado::QuotedFilterStr(cmbKlasifikator->currentData().toString()));
    qStavke->SetFiltered(true);
}

void TfrmFakturiranjeUgovorniCjenik::Button2Click() {
    // This also runs on every change of tab, so it touches the list only if a filter is on. The
    // filter text and the chosen classifier stay, and Filtriraj can apply them again.
    if (qStavke->Filtered() && !ado::InEditModes(qStavke->State()))
        qStavke->SetFiltered(false);
}

// Abort leaves by an exception, so a caller goes on past this call only if no item is being
// edited. The actions that rewrite items call it before they start.
void TfrmFakturiranjeUgovorniCjenik::stavkeNisuUUnosu() const {
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Niste završili izmjenu stavke."));
        framework::Abort();
    }
}

void TfrmFakturiranjeUgovorniCjenik::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    Filter = false; // the lists of the company in use, no document kinds
}

void TfrmFakturiranjeUgovorniCjenik::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(RadnaOrganizacijaID);
    // Midnight, so that the date carries no time of day into the comparisons with the validity
    // periods of rates.
    const QDateTime danas(QDate::currentDate(), QTime(0, 0));
    d.FieldByName("Datum").SetAsDateTime(danas);
    const QString valuta = funkcije::IDDomaceValute(*qZaglavlja->Connection(), danas);
    // With no home currency found for today the field stays empty for the user to choose. A copied
    // list starts from these same defaults, because copying also goes through Append.
    if (!valuta.isEmpty())
        d.FieldByName("ValutaID").SetAsString(valuta);
}

void TfrmFakturiranjeUgovorniCjenik::qZaglavljaBeforePost(ado::TDataSet& d) {
    // A list without a date cannot be used: the VAT rate, the fee and the old price are all looked
    // up by it. Abort stops the post and the header stays in entry, with the cursor in the date
    // field.
    if (d.FieldByName("Datum").IsNull()) {
        if (auto* datum = findChild<QWidget*>(QStringLiteral("meDatum")))
            datum->setFocus();
        ShowMessage(QStringLiteral("Niste upisali datum."));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
}

void TfrmFakturiranjeUgovorniCjenik::qZaglavljaAfterPost(ado::TDataSet& d) {
    // Taken before the requery below, which moves the data set away from this row.
    const QString novi = d.FieldByName("ID").AsString();
    if (Kloniranje) {
        // Lowered before the copy is tried, so a failed copy is not repeated at the next post of
        // some other header.
        Kloniranje = false;
        framework::HourglassCursor();
        try {
            // Runs after the post because the copied items need the ID of a saved header. A
            // failure is reported and goes no further: the new header remains and the form carries
            // on with it.
            KopirajUgovorniCjenik(*qZaglavlja->Connection(), KlonID, novi);
        } catch (const std::exception& e) {
            framework::NormalCursor();
            ShowMessage(QStringLiteral("Dodavanje stavki nije uspjelo!\r\n\r\n") + ado::messageOf(e));
        }
        framework::NormalCursor();
    }
    // Read again, so that the list shows the unit, partner and currency just chosen.
    qZaglavlja->Requery();
    // The requery may also put the list elsewhere in the order by partner and date, so it is found
    // again by ID before the base class's step runs on it.
    qZaglavlja->Locate("ID", novi, {});
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
}

void TfrmFakturiranjeUgovorniCjenik::qZaglavljaAfterCancel(ado::TDataSet& d) {
    // If the mark stayed up, the next ordinary new list would be filled with the items of the list
    // once chosen for copying.
    Kloniranje = false;
    TfrmInheritZaglavljaStavke::qZaglavljaAfterCancel(d);
}

void TfrmFakturiranjeUgovorniCjenik::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    // The goods are not chosen yet, so there is no rate to calculate with; the guard keeps the two
    // zeros from starting a calculation.
    CijenaGuard = false;
    d.FieldByName("Cijena").SetAsFloat(0);
    d.FieldByName("CijenaSPDV").SetAsFloat(0);
    CijenaGuard = true;
}

void TfrmFakturiranjeUgovorniCjenik::qStavkeAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    // Read again, so that the goods name and the order of the items hold.
    const QString id = d.FieldByName("ID").AsString();
    // The ID was read first because the requery loses the current row; Locate then brings the user
    // back to the item just saved.
    qStavke->Requery();
    qStavke->Locate("ID", id, {});
}

// Marks the current list as the one in force. It needs the right to change in Prodaja and does
// nothing when no list is open or present.
void TfrmFakturiranjeUgovorniCjenik::OznaciCjenikVazecim() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    framework::HourglassCursor();
    try {
        OznaciUgovorniCjenikVazecim(*qZaglavlja->Connection(), id);
    } catch (...) {
        // The exception is passed on; it is caught here only to put the normal cursor back.
        framework::NormalCursor();
        throw;
    }
    framework::NormalCursor();
    // The change was made directly in the database, so the rows in memory still hold the old
    // Vazeci marks until they are read again.
    qZaglavlja->Requery();
    qZaglavlja->Locate("ID", id, {});
}

// Starts a copy of the current list. Only the new header is opened here; its items are copied in
// qZaglavljaAfterPost, and a cancel in between drops the copy.
void TfrmFakturiranjeUgovorniCjenik::btnZaglavljaKloniranjeClick() {
    if (ado::InEditModes(qZaglavlja->State())) {
        ShowMessage(QStringLiteral("Niste završili upis zaglavlja."));
        return;
    }
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // Must come before Append, which makes the new empty row current, so that the source's ID
    // could no longer be read from it.
    KlonID = qZaglavlja->FieldByName("ID").AsString();
    Kloniranje = true;
    try {
        qZaglavlja->Append();
    } catch (...) {
        // Append can fail before any header is open, and then no cancel would follow to lower the
        // mark.
        Kloniranje = false;
        throw;
    }
}

void TfrmFakturiranjeUgovorniCjenik::btnStavkeInicijalizacijaClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Dodavanje"), true))
        return;
    // An unfinished item would be lost or clash when the items are written and read again, so the
    // entry must be completed first.
    stavkeNisuUUnosu();
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    framework::HourglassCursor();
    try {
        InicijalizirajUgovorniCjenik(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString());
    } catch (...) {
        framework::NormalCursor();
        throw;
    }
    framework::NormalCursor();
    // Only the items are read again; the header row does not move and so the same list stays
    // current.
    qStavke->Requery();
}

void TfrmFakturiranjeUgovorniCjenik::btnStavkePromjenaCijenaClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Izmjena"), true))
        return;
    stavkeNisuUUnosu();
    // Every change the dialog writes passes through the price rules above.
    framework::FormRegistry::instance().runDocumentDialog(QStringLiteral("PromjenaCijenaUgovornogCjenika"),
                                                          *this, 0);
    // Runs whatever the dialog's outcome, since its result is not looked at; after a cancel it
    // simply reads the same items again.
    qStavke->Requery();
}

// Serves the preview buttons of both the headers and the items. Viewing needs only the Pregled
// right, and nothing is requeried because the call is made only to print.
void TfrmFakturiranjeUgovorniCjenik::btnStavkeIspisiClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    framework::FormRegistry::instance().runDocumentDialog(QStringLiteral("IspisUgovornogCjenika"), *this, 0);
}

} // namespace masterdata
