/*
 * Runs the voucher window of one cash desk and one posting year: a list of headers, their item
 * lines and the year's totals. The desk comes from the filter box and the year from the user's
 * settings. Field handlers propose numbers, copy partner and service data and compute amounts,
 * while the dataset hooks check a row before it is written and stop it by Abort. Posted vouchers
 * are closed to change except for the note. Sums shown on the headers come from the database, so
 * changes of items are flagged and the list is read again on the way back to it.
 */
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/blagajna/IspisBlagajne.h"
#include "ledger/blagajna/PravilaBlagajne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace ledger::blagajna {

using framework::ShowMessage;

namespace {

// The panel must already have a layout, as the button is added to it without a test. Auto-default
// is off so that Enter in a field does not press the button.
QPushButton* gumbBlagajne(QWidget* panel, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, panel);
    b->setObjectName(QString::fromLatin1(ime));
    b->setAutoDefault(false);
    panel->layout()->addWidget(b);
    return b;
}

// The two sums depend on the document's flags: with Dugovno set, Potrazno not, and items of 10 and
// 5, Primitak is 15 and Izdatak is null. The left joins keep vouchers that have no cost centre,
// kind or partner.
const char* const kZaglavljaBlagajne =
    "SELECT z.ID, z.RedniBroj, z.RadnaOrganizacijaID, z.BlagajnaID, z.DokumentID, z.Datum, z.Broj, "
    "z.MjestoTroskaID, z.VrstaDokumentaID, z.PoslovniPartnerID, z.Opis1, z.Opis2, z.Opis3, z.Napomena, "
    "d.Naziv AS Dokument, m.Naziv AS MjestoTroska, v.Naziv AS VrstaDokumenta, p.Naziv1 AS PoslovniPartner, "
    "(SELECT SUM(s.Iznos) FROM BlagajnaStavke s WHERE s.ZaglavljeID = z.ID AND d.Dugovno = 1) AS Primitak, "
    "(SELECT SUM(s.Iznos) FROM BlagajnaStavke s WHERE s.ZaglavljeID = z.ID AND d.Potrazno = 1) AS Izdatak, "
    "z.InsertTime, z.InsertUser, z.UpdateTime, z.UpdateUser FROM BlagajnaZaglavlja z LEFT JOIN "
    "BlagajnaDokumenti d ON d.ID = z.DokumentID LEFT JOIN MjestaTroska m ON m.ID = z.MjestoTroskaID LEFT "
    "JOIN "
    "BlagajnaVrsteDokumenata v ON v.ID = z.VrstaDokumentaID LEFT JOIN PoslovniPartneri p ON p.ID = "
    "z.PoslovniPartnerID WHERE z.BlagajnaID = CAST(:bl AS uuid) AND "
    "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Godina = :godina ORDER BY z.RedniBroj";

} // namespace

TfrmBlagajnaKnjizenje::TfrmBlagajnaKnjizenje(QWidget* owner, const QString& modul,
                                             const QString& vrijednostFiltera)
    : TfrmInheritZaglavljaStavkeGrid(owner, modul, vrijednostFiltera),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmBlagajnaKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // Read once, while the window is built, so a year changed in the settings counts from the next
    // opening. Without a settings row it is 0, and qZaglavljaBeforeInsert then refuses new
    // vouchers.
    Godina = UcitajPostavkeBlagajne(conn, UidKorisnika(conn)).Godina;
    qFilter->SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM BlagajnaVrste ORDER BY Naziv"));
    qZaglavlja->SQL.SetText(QString::fromLatin1(kZaglavljaBlagajne));
    // The parameters are bound when the query opens, so it takes the desk chosen at that moment.
    // No desk is bound as null, which matches no row, where an empty string would fail in the cast
    // to uuid.
    qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
        qZaglavlja->Parameters.ParamByName(QStringLiteral("bl"))
            .SetValue(blagajnaID().isEmpty() ? QVariant() : QVariant(blagajnaID()));
        qZaglavlja->Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
        qZaglavlja->Parameters.ParamByName(QStringLiteral("godina")).SetValue(Godina);
    };
    Query(QStringLiteral("qDokumenti"),
          QStringLiteral("SELECT ID, Naziv, Opis, Dugovno, Potrazno FROM BlagajnaDokumenti ORDER BY Naziv"));
    qPartneri =
        Query(QStringLiteral("qPartneri"),
              QStringLiteral("SELECT ID, Naziv1, Mjesto, Adresa, Telefon FROM PoslovniPartneri ORDER BY "
                             "Naziv1"));
    // This lambda takes the AfterOpen slot, so the base class's step has to be called by name. It
    // runs first, and the captions and field handlers are set after it.
    qZaglavlja->AfterOpen = [this](ado::TDataSet& d) {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterOpen(d);
        Columns(&d, {{"ID", ""},
                     {"RedniBroj", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"BlagajnaID", ""},
                     {"DokumentID", ""},
                     {"MjestoTroskaID", ""},
                     {"VrstaDokumentaID", ""},
                     {"PoslovniPartnerID", ""},
                     {"MjestoTroska", "Prof. / mj. troška"},
                     {"VrstaDokumenta", "Vrsta dokumenta"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"Opis1", "Opis 1"},
                     {"Opis2", "Opis 2"},
                     {"Opis3", "Opis 3"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        for (const char* iznos : {"Primitak", "Izdatak"})
            if (ado::TField* f = d.FindField(QString::fromLatin1(iznos)))
                f->SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
        // Date and document are both keys of the number sequence, so a change of either proposes a
        // number again and replaces one typed before.
        d.FieldByName(QStringLiteral("Datum")).OnChange = [this](ado::TField&) { predloziBroj(); };
        d.FieldByName(QStringLiteral("DokumentID")).OnChange = [this](ado::TField&) { predloziBroj(); };
        // The partner's name, place with address, and phone are copied into the voucher's own text
        // fields, where they can be edited. The partner list is opened at first use. Clearing the
        // partner, or an ID not in the list, leaves the texts as they are.
        d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [this](ado::TField& f) {
            if (!qPartneri->Active())
                qPartneri->Open();
            if (f.IsNull() || !qPartneri->Locate(QStringLiteral("ID"), f.AsString()))
                return;
            qZaglavlja->FieldByName(QStringLiteral("Opis1"))
                .SetAsString(qPartneri->FieldByName(QStringLiteral("Naziv1")).AsString());
            qZaglavlja->FieldByName(QStringLiteral("Opis2"))
                .SetAsString(qPartneri->FieldByName(QStringLiteral("Mjesto")).AsString() + " " +
                             qPartneri->FieldByName(QStringLiteral("Adresa")).AsString());
            qZaglavlja->FieldByName(QStringLiteral("Opis3"))
                .SetAsString(qPartneri->FieldByName(QStringLiteral("Telefon")).AsString());
        };
    };
    qStavke->SQL.SetText(QStringLiteral("SELECT ID, ZaglavljeID, RedniBroj, UslugaID, Opis, Cijena, "
                                        "Kolicina, Iznos, PorezNaDodanuVrijednostID, "
                                        "PorezNaDodanuVrijednostPosto, InsertTime, InsertUser, UpdateTime, "
                                        "UpdateUser FROM BlagajnaStavke WHERE "
                                        "ZaglavljeID = :ID ORDER BY RedniBroj"));
    // The services with their VAT rate on the current voucher's date.
    qUsluge = Query(
        QStringLiteral("qUsluge"),
        QStringLiteral("SELECT u.ID, u.Naziv, u.Cijena, u.PorezNaDodanuVrijednostID, ISNULL((SELECT "
                       "st.Stopa FROM PoreziNaDodanuVrijednostStavke st WHERE st.ZaglavljeID = "
                       "u.PorezNaDodanuVrijednostID AND st.OdDatuma <= :datum ORDER BY st.OdDatuma DESC "
                       "LIMIT 1), 0) AS Porez FROM BlagajnaUsluge u ORDER BY u.Naziv"));
    // The query takes the latest rate that starts on or before this date, or 0 when there is none.
    // With 23 from 1 January 2010 and 25 from 1 March 2012, a voucher of 15 February 2012 gets 23.
    // Without a voucher or a date, the current time is used.
    qUsluge->BeforeOpen = [this](ado::TDataSet&) {
        const QVariant datum = qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                                   ? qZaglavlja->FieldByName(QStringLiteral("Datum")).Value()
                                   : QVariant(QDateTime::currentDateTime());
        qUsluge->Parameters.ParamByName(QStringLiteral("datum"))
            .SetValue(datum.isNull() ? QVariant(QDateTime::currentDateTime()) : datum);
    };
    // The service's name is not a column of the items: it is looked up in qUsluge by UslugaID, so
    // that query must be open when items are shown.
    qStavke
        ->AddLookupField(QStringLiteral("Usluga"), ado::ftString, QStringLiteral("UslugaID"), qUsluge,
                         QStringLiteral("ID"), QStringLiteral("Naziv"))
        .SetDisplayWidth(30);
    // Reopening the services before the items runs their BeforeOpen again, which binds the date of
    // the voucher whose items are about to show. Without it the rates of the previous voucher's
    // date would remain.
    qStavke->BeforeOpen = [this](ado::TDataSet&) {
        qUsluge->Close();
        qUsluge->Open();
    };
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"ZaglavljeID", ""},
                     {"RedniBroj", ""},
                     {"UslugaID", ""},
                     {"Usluga", "Usluga"},
                     {"Opis", "Opis"},
                     {"Cijena", "Cijena"},
                     {"Kolicina", "Količina"},
                     {"Iznos", "Iznos"},
                     {"PorezNaDodanuVrijednostID", ""},
                     {"PorezNaDodanuVrijednostPosto", "Porez %"},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        d.FieldByName(QStringLiteral("Cijena")).SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
        d.FieldByName(QStringLiteral("Kolicina")).SetDisplayFormat(QStringLiteral("###,###,###,##0.000"));
        d.FieldByName(QStringLiteral("Iznos")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
        d.FieldByName(QStringLiteral("UslugaID")).OnChange = [this](ado::TField&) { uslugaPromijenjena(); };
        // Price and quantity share this handler, so a change of either replaces the amount,
        // including one typed by hand. A typed amount does not work back to the price: it is just
        // rounded by PodesiqStavkeIznos.
        auto racunaj = [this](ado::TField&) {
            const rtl::Currency c = qStavke->FieldByName(QStringLiteral("Cijena")).AsCurrency();
            const rtl::Currency k = qStavke->FieldByName(QStringLiteral("Kolicina")).AsCurrency();
            qStavke->FieldByName(QStringLiteral("Iznos")).SetAsCurrency(IznosStavkeBlagajne(c, k));
        };
        d.FieldByName(QStringLiteral("Cijena")).OnChange = racunaj;
        d.FieldByName(QStringLiteral("Kolicina")).OnChange = racunaj;
        d.FieldByName(QStringLiteral("Iznos")).OnChange = [this](ado::TField& f) { PodesiqStavkeIznos(f); };
    };

    Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("DokumentID"), QStringLiteral("Dokument:"),
           {QStringLiteral("SELECT ID, Naziv FROM BlagajnaDokumenti ORDER BY Naziv")});
    // qZaglavljaBeforePost finds this editor by its object name to put the cursor in it, so the
    // two names must stay the same.
    DateEdit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Datum"), QStringLiteral("Datum:"))
        ->setObjectName(QStringLiteral("dtpDatum"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Broj"), QStringLiteral("Broj:"));
    // The list offers the entity's own cost centres; without an entity the comparison with NULL
    // leaves it empty.
    Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("MjestoTroskaID"),
           QStringLiteral("Prof. / mj troška:"),
           {"SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = " +
            (RadnaOrganizacijaID.isEmpty() ? QStringLiteral("NULL")
                                           : rtl::QuotedStr(RadnaOrganizacijaID) + "::uuid") +
            " ORDER BY Naziv"});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("VrstaDokumentaID"),
           QStringLiteral("Vrsta dokumenta:"),
           {QStringLiteral("SELECT ID, Naziv FROM BlagajnaVrsteDokumenata ORDER BY Naziv")});
    Lookup(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("PoslovniPartnerID"),
           QStringLiteral("Poslovni partner:"),
           {QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"),
            QStringLiteral("Naziv1")});
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Opis1"), QStringLiteral("Opis 1:"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Opis2"), QStringLiteral("Opis 2:"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Opis3"), QStringLiteral("Opis 3:"));
    Edit(pnlZaglavljaUnos, dsZaglavlja, QStringLiteral("Napomena"), QStringLiteral("Napomena:"));

    auto* sume = new QWidget(pnlZaglavljaCommand);
    sume->setObjectName(QStringLiteral("pnlSumeBlagajne"));
    auto* sl = new QHBoxLayout(sume);
    sl->setContentsMargins(0, 0, 0, 0);
    lblPrimici = new QLabel(sume);
    lblPrimici->setObjectName(QStringLiteral("lblPrimici"));
    lblIzdaci = new QLabel(sume);
    lblIzdaci->setObjectName(QStringLiteral("lblIzdaci"));
    lblSaldo = new QLabel(sume);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    for (QLabel* l : {lblPrimici, lblIzdaci, lblSaldo})
        sl->addWidget(l);
    pnlZaglavljaCommand->layout()->addWidget(sume);
    btnZaglavljaPregled = gumbBlagajne(pnlZaglavljaCommand, "btnZaglavljaPregled", QStringLiteral("Pregled"));
    btnStavkePregled = gumbBlagajne(pnlStavkeCommand, "btnStavkePregled", QStringLiteral("Pregled"));
    // Both buttons print the current voucher as a whole, whether pressed on the headers or on the
    // items.
    framework::On(btnZaglavljaPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    framework::On(btnStavkePregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
}

// The ID behind the selected filter entry, not its visible name; empty when nothing is selected.
// The voucher list, new headers and the totals all take their desk from here.
QString TfrmBlagajnaKnjizenje::blagajnaID() const {
    return cmbFilter->currentData().toString();
}

void TfrmBlagajnaKnjizenje::FormCreate() {
    TfrmInheritZaglavljaStavkeGrid::FormCreate();
    Filter = true;
}

// The totals depend on the desk selected in the filter box, so they are read after the base class
// has done its part of the showing.
void TfrmBlagajnaKnjizenje::FormShow() {
    TfrmInheritZaglavljaStavkeGrid::FormShow();
    OsvjeziSume();
}

// The totals are summed anew in the database and not from the rows in the list. They are refreshed
// at showing, after a header is saved or deleted, and after changed items when the user returns to
// the headers.
void TfrmBlagajnaKnjizenje::OsvjeziSume() {
    const SumeBlagajne s =
        SumeBlagajneUGodini(*framework::shellHooks().connMain, RadnaOrganizacijaID, blagajnaID(), Godina);
    lblPrimici->setText(QStringLiteral("Primici: ") + shell::FormatirajIznos(s.primici, 2));
    lblIzdaci->setText(QStringLiteral("Izdaci: ") + shell::FormatirajIznos(s.izdaci, 2));
    lblSaldo->setText(QStringLiteral("Saldo: ") + shell::FormatirajIznos(s.saldo(), 2));
}

// Runs from the change handlers of date and document, so it leaves at once when the header is not
// being edited. On a new voucher the date is filled in while the document is still null, so the
// number appears when the document is picked.
void TfrmBlagajnaKnjizenje::predloziBroj() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    const ado::TField& dok = qZaglavlja->FieldByName(QStringLiteral("DokumentID"));
    const ado::TField& datum = qZaglavlja->FieldByName(QStringLiteral("Datum"));
    if (dok.IsNull() || datum.IsNull())
        return;
    // The desk is taken from the voucher itself, not from the filter box.
    const int broj = PredloziBrojBlagajne(*framework::shellHooks().connMain, RadnaOrganizacijaID,
                                          qZaglavlja->FieldByName(QStringLiteral("BlagajnaID")).AsString(),
                                          dok.AsString(), datum.AsDateTime().date());
    // 0 means no proposal, and the number already in the field stays.
    if (broj > 0)
        qZaglavlja->FieldByName(QStringLiteral("Broj")).SetAsInteger(broj);
}

// The year is tested before the base class's step, and Abort ends the insert there, so no row is
// begun that could not pass the year check.
void TfrmBlagajnaKnjizenje::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    if (Godina <= 0) {
        ShowMessage(QStringLiteral("Nije definirana godina.\r\nPostavke -> Godina"));
        framework::Abort();
    }
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeInsert(d);
}

void TfrmBlagajnaKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(RadnaOrganizacijaID);
    d.FieldByName(QStringLiteral("BlagajnaID")).SetAsString(blagajnaID());
    const QDate danas = QDate::currentDate();
    // A new voucher must be dated in the posting year to be saved. With year 2023 opened in 2024
    // it gets 31 December 2023, otherwise today. The desk is set above, before the date, because
    // writing the date runs predloziBroj.
    const QDate datum = Godina == danas.year() ? danas : QDate(Godina, 12, 31);
    d.FieldByName(QStringLiteral("Datum")).SetAsDateTime(QDateTime(datum, QTime(0, 0)));
}

// The order matters: the lock on posted vouchers, then the header checks, then the order number,
// then the base class's step. Abort at an earlier step keeps the later ones from running.
void TfrmBlagajnaKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (d.State() == ado::dsEdit)
        odbijIzmjenuProknjizene(d);
    ZaglavljeBlagajne z;
    // A new row passes no ID, so its number is compared with the whole sequence; an edited one
    // passes its own in order to be left out.
    z.ID = d.State() == ado::dsInsert ? QString() : d.FieldByName(QStringLiteral("ID")).AsString();
    z.RadnaOrganizacijaID = RadnaOrganizacijaID;
    z.BlagajnaID = d.FieldByName(QStringLiteral("BlagajnaID")).AsString();
    z.DokumentID = d.FieldByName(QStringLiteral("DokumentID")).AsString();
    z.Datum = d.FieldByName(QStringLiteral("Datum")).IsNull()
                  ? QDate()
                  : d.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    z.Broj = d.FieldByName(QStringLiteral("Broj")).AsInteger();
    const QString greska = ProvjeriZaglavljeBlagajne(conn, z, Godina);
    if (!greska.isEmpty()) {
        // The field to focus is told from the first word of the message, so a new wording in
        // ProvjeriZaglavljeBlagajne has to be matched here.
        const char* polje = greska.startsWith(QStringLiteral("Već")) ? "edtBroj" : "dtpDatum";
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(polje)))
            w->setFocus();
        ShowMessage(greska);
        framework::Abort();
    }
    // The order number is taken after the checks, so a refused header does not use one up. An
    // edited header keeps its own.
    if (d.State() == ado::dsInsert)
        d.FieldByName(QStringLiteral("RedniBroj")).SetAsInteger(SljedeciRedniBrojBlagajne(conn));
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforePost(d);
}

// Writing the rounded amount changes the field again and would call this handler from within
// itself; the flag makes the inner call return at once.
void TfrmBlagajnaKnjizenje::PodesiqStavkeIznos(ado::TField& f) {
    if (neOkidajqStavkeIznosChange)
        return;
    neOkidajqStavkeIznosChange = true;
    f.SetAsCurrency(shell::ZaokruziNa(2, f.AsCurrency()));
    neOkidajqStavkeIznosChange = false;
}

void TfrmBlagajnaKnjizenje::qZaglavljaAfterPost(ado::TDataSet& d) {
    // Read again, so that the list shows the names of the document, centre, kind and partner.
    const QString id = d.FieldByName(QStringLiteral("ID")).AsString();
    // Reading again loses the current row, so the ID is kept beforehand and the row is found by it
    // afterwards. The posted test below is skipped when PreskociAfterPost is set, and the base
    // class's step runs then.
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id, {});
    // A posted voucher saved for its note takes no items: the form stays on the headers.
    if (!PreskociAfterPost &&
        !ZabranaIzmjeneBlagajne(*framework::shellHooks().connMain, id, false).isEmpty()) {
        prikaziPanelZaglavlja(false);
        grdZaglavlja->setFocus();
    } else {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterPost(d);
    }
    OsvjeziSume();
}

void TfrmBlagajnaKnjizenje::qZaglavljaAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterDelete(d);
    OsvjeziSume();
}

void TfrmBlagajnaKnjizenje::qZaglavljaAfterScroll(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterScroll(d);
    // The last description is offered on the next item of the same voucher, so moving to another
    // header forgets it.
    zadnjiOpis_.clear();
}

// Returns normally if the current voucher is not posted; otherwise it shows the reason and aborts,
// so callers put it before their own work. The ID comes from the header query even when an item is
// being changed.
void TfrmBlagajnaKnjizenje::odbijProknjizenu(bool brisanje) {
    const QString poruka =
        ZabranaIzmjeneBlagajne(*framework::shellHooks().connMain,
                               qZaglavlja->FieldByName(QStringLiteral("ID")).AsString(), brisanje);
    if (!poruka.isEmpty()) {
        ShowMessage(poruka);
        framework::Abort();
    }
}

// A posted voucher's header is opened for its note: what else changed is judged at the save.
void TfrmBlagajnaKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeEdit(d);
}

// Of a posted voucher only the note may be saved changed, as the database holds it.
void TfrmBlagajnaKnjizenje::odbijIzmjenuProknjizene(const ado::TDataSet& d) {
    // The new value is compared with the one the row was opened with, so a field typed back to its
    // old value does not count as changed. The database is asked once, at the first real change:
    // the answer concerns the whole voucher, so further fields could not alter it. If the voucher
    // is not posted, the save goes on.
    for (const auto& f : d.FieldList())
        if (f->CanModify() && f->FieldName().compare(QStringLiteral("Napomena"), Qt::CaseInsensitive) != 0 &&
            f->Value() != f->OldValue()) {
            odbijProknjizenu(false);
            return;
        }
}

void TfrmBlagajnaKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    // The check precedes the base class's step, so nothing has been done to the voucher when it is
    // refused; true selects the wording for a deletion.
    odbijProknjizenu(true);
    TfrmInheritZaglavljaStavkeGrid::qZaglavljaBeforeDelete(d);
}

void TfrmBlagajnaKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    // An item belongs to its voucher, so adding one to a posted voucher is refused before a row is
    // begun.
    odbijProknjizenu(false);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeInsert(d);
}

void TfrmBlagajnaKnjizenje::qStavkeBeforeEdit(ado::TDataSet& d) {
    odbijProknjizenu(false);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeEdit(d);
}

void TfrmBlagajnaKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    // Deleting an item changes the voucher and does not delete it, hence false and the wording for
    // a change.
    odbijProknjizenu(false);
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforeDelete(d);
}

// Price and VAT are copied into the item, so the line keeps them when the service is changed
// later. Writing the price sets off racunaj: a service at 100 on a line with quantity 2 gives the
// amount 200. With no service, or one not in the list, the line stays as it is.
void TfrmBlagajnaKnjizenje::uslugaPromijenjena() {
    const ado::TField& usluga = qStavke->FieldByName(QStringLiteral("UslugaID"));
    if (usluga.IsNull() || !qUsluge->Locate(QStringLiteral("ID"), usluga.AsString()))
        return;
    qStavke->FieldByName(QStringLiteral("Cijena"))
        .SetAsCurrency(qUsluge->FieldByName(QStringLiteral("Cijena")).AsCurrency());
    qStavke->FieldByName(QStringLiteral("PorezNaDodanuVrijednostID"))
        .SetValue(qUsluge->FieldByName(QStringLiteral("PorezNaDodanuVrijednostID")).Value());
    qStavke->FieldByName(QStringLiteral("PorezNaDodanuVrijednostPosto"))
        .SetValue(qUsluge->FieldByName(QStringLiteral("Porez")).Value());
}

// A fresh line has price 0, amount 0 and quantity 1, so if it is left untouched
// ProvjeriStavkuBlagajne finds it empty. The carried-over description does not count as content
// there.
void TfrmBlagajnaKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterInsert(d);
    d.FieldByName(QStringLiteral("Opis")).SetAsString(zadnjiOpis_);
    d.FieldByName(QStringLiteral("Cijena")).SetAsCurrency(rtl::Currency());
    d.FieldByName(QStringLiteral("Kolicina")).SetAsCurrency(rtl::Currency::fromInt(1));
    d.FieldByName(QStringLiteral("Iznos")).SetAsCurrency(rtl::Currency());
}

void TfrmBlagajnaKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeBeforePost(d);
    // The description is remembered before the line is judged, so it is offered again even after a
    // refused one.
    zadnjiOpis_ = d.FieldByName(QStringLiteral("Opis")).AsString();
    switch (ProvjeriStavkuBlagajne(!d.FieldByName(QStringLiteral("UslugaID")).IsNull(),
                                   d.FieldByName(QStringLiteral("Cijena")).AsCurrency(),
                                   d.FieldByName(QStringLiteral("Iznos")).AsCurrency())) {
    case StavkaBlagajne::Spremi:
        break;
    case StavkaBlagajne::Odbij:
        ShowMessage(QString::fromUtf8(kNemaUslugeStavke));
        // Abort leaves the function by an exception, so control does not run on into the next
        // case, which would discard the typed line.
        framework::Abort();
    case StavkaBlagajne::Izostavi:
        // Cancel drops the empty line and Abort then stops the post that is under way, with no
        // message.
        d.Cancel();
        framework::Abort();
    }
}

void TfrmBlagajnaKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    // The header list now shows old sums. It is not read again here, since that would move the
    // header query while items are being entered; btnZaglavljaClick does it on the way back.
    stavkePromijenjene_ = true;
}

void TfrmBlagajnaKnjizenje::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterDelete(d);
    stavkePromijenjene_ = true;
}

void TfrmBlagajnaKnjizenje::btnZaglavljaClick() {
    // A line still being edited is posted first, so that it passes the item checks and sets
    // stavkePromijenjene_ before the flag is tested below.
    if (ado::InEditModes(qStavke->State()))
        qStavke->Post();
    TfrmInheritZaglavljaStavkeGrid::btnZaglavljaClick();
    if (!stavkePromijenjene_)
        return;
    // Reading the headers again recomputes their receipt and payment columns. Without changed
    // items this is skipped and the list stays as it was.
    stavkePromijenjene_ = false;
    framework::HourglassCursor();
    const QString id = qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id, {});
    OsvjeziSume();
    framework::NormalCursor();
}

void TfrmBlagajnaKnjizenje::btnPregledClick() {
    // The right to the preview is tested before anything else, and with no current voucher the
    // click does nothing.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Glavna blagajna"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    framework::izvjestaj::RepBegin(qStavke->RecordCount(), false);
    // As the report has already begun, a false result still has to close it, through RepClose
    // instead of RepEnd.
    if (IspisiBlagajnu(*framework::shellHooks().connMain, RadnaOrganizacijaID,
                       qZaglavlja->FieldByName(QStringLiteral("ID")).AsString()))
        framework::izvjestaj::RepEnd(this, false);
    else
        framework::izvjestaj::RepClose(this, false);
}

} // namespace ledger::blagajna
