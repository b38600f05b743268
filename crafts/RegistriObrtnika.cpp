/*
 * Defines the craftsmen's register screens: tax books by kind, the chart of accounts, the posting
 * templates and the document kinds. Each is a TfrmSifarnik driven by a description (table, fields,
 * required values, grid columns), and the classes here add what a description can't express
 * through dataset events and extra controls. Key handling, page changes and dataset handlers work
 * on the same qMain and qStavke, so the state of those datasets decides what a key or a handler
 * may do. Handlers that override the base mostly call it first and then add their part.
 * RegistrirajRegistre binds form names to factories; the descriptions are static, which lets the
 * factories refer to them later.
 */
#include "crafts/RegistriObrtnika.h"

#include "crafts/KnjigeObrtnika.h"
#include "crafts/Pomocne.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/PravilaKonta.h"
#include "ledger/Registri.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

namespace crafts {

namespace {

constexpr masterdata::Vrsta TekstR = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisR = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaR = masterdata::Vrsta::Zastavica;

const char* const kDokumenti = "SELECT ID, Naziv FROM ObrtniciDokumentiKnjizenja ORDER BY Naziv";
// Returns the code as well as the name, because screens over this chart show both: the Konto field
// of a tax book, and the two default-account columns of TfrmObrtniciDokumenti.
const char* const kKonta = "SELECT ID, Konto, Naziv FROM ObrtniciKontniPlan ORDER BY Konto";

// A tax book's name, document and account in its group, then the flags of its kind.
std::vector<masterdata::Polje> poljaKnjige(const char* grupa,
                                           std::initializer_list<masterdata::Polje> vlastita) {
    // The second member of each entry is a column name that TfrmObrtniciKnjige also puts into its
    // SELECT, so it must exist in PorezneKnjige. The kind's own flags follow the three common
    // fields.
    std::vector<masterdata::Polje> p{{grupa, "Naziv", "Naziv:", TekstR},
                                     {grupa, "DokumentKnjizenjaID", "Dokument:", PopisR, kDokumenti},
                                     {grupa, "KontoID", "Konto:", PopisR, kKonta, "Konto", "Naziv"}};
    p.insert(p.end(), vlastita);
    return p;
}

// The kinds share one table and one required value and differ in class, title and fields; the rows
// of a kind are separated by the query the form builds.
masterdata::Sifarnik opisKnjiga(const char* klasa, const char* naslov, std::vector<masterdata::Polje> polja) {
    return masterdata::Sifarnik{.klasa = klasa,
                                .naslov = naslov,
                                .tablica = "PorezneKnjige",
                                .redoslijed = "Naziv",
                                .polja = std::move(polja),
                                .obavezna = {{"Naziv", "Niste upisali naziv knjige."}},
                                .stupciGrida = {{"Naziv", "Naziv"}}};
}

// Built at the first call and kept until the program ends, so references to its entries stay valid
// in open forms and registered factories. The key is more than a label: it is compared with
// OpisiPoreznihKnjiga.Naziv, both to filter the books and to mark a new one, so changing a key
// here would cut the screen off from its rows.
const std::map<QString, masterdata::Sifarnik>& opisiKnjiga() {
    static const std::map<QString, masterdata::Sifarnik> opisi{
        {QStringLiteral("KPI"), opisKnjiga("TfrmObrtniciMPKnjigePI", "Knjige primitaka i izdataka",
                                           poljaKnjige("Općenito|Knjiga PI:", {}))},
        {QStringLiteral("IRA"),
         opisKnjiga(
             "TfrmObrtniciKnjigeIRA", "Knjige IRA",
             poljaKnjige(
                 "Općenito|Knjiga IRA:",
                 {{"Općenito|Knjigovodstvo obrtnika:", "KnjigaEU", "Knjiga EU/Treće zemlje:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "KnjigaTPPO", "Knjiga Tuzemni PPO:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "DonosID", "Knjiga donosa:", PopisR,
                   "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                   "k.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY k.Naziv"},
                  {"Općenito|Knjigovodstvo obrtnika:", "NeUlaziUPDVObrazac",
                   "Ne ulazi u PDV obrazac:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "eIzvjestavanje", "eIzvještavanje:", KvacicaR}}))},
        {QStringLiteral("URA"),
         opisKnjiga(
             "TfrmObrtniciKnjigeURA", "Knjige URA",
             poljaKnjige(
                 "Općenito|Knjiga URA:",
                 {{"Općenito|Knjigovodstvo obrtnika:", "KnjigaEU", "Knjiga EU/Treće zemlje:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "KnjigaTPPO", "Knjiga Tuzemni PPO:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "KnjigaR2", "Knjiga R2 dobavljača:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "DonosID", "Knjiga donosa:", PopisR,
                   "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                   "k.OpisPorezneKnjigeID WHERE o.Naziv = 'URA' ORDER BY k.Naziv"},
                  {"Općenito|Knjigovodstvo obrtnika:", "NeUlaziUPDVObrazac",
                   "Ne ulazi u PDV obrazac:", KvacicaR},
                  {"Općenito|Knjigovodstvo obrtnika:", "InicijalnaEUKnjigaIRAID",
                   "Inicijalna EU knjiga IRA:", PopisR,
                   "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                   "k.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' AND k.KnjigaEU = 1 ORDER BY "
                   "k.Naziv"}}))},
        {QStringLiteral("GOT"), opisKnjiga("TfrmObrtniciKnjigeGOT", "Knjige gotovinskih računa",
                                           poljaKnjige("Općenito|Knjiga gotovinskih računa:",
                                                       {{"Općenito|Knjigovodstvo obrtnika:", "ObrazacURA",
                                                         "Obrazac URA:", KvacicaR}}))},
        {QStringLiteral("BLA"), opisKnjiga("TfrmObrtniciKnjigeBLA", "Knjige dnevnih prometa",
                                           poljaKnjige("Općenito|Knjiga dnevnih prometa:", {}))},
        {QStringLiteral("TEM"), opisKnjiga("TfrmObrtniciMPKnjigePE", "Pomoćne evidencije",
                                           poljaKnjige("Općenito|Pomoćna evidencija:", {}))}};
    return opisi;
}

// A null value comes out as an empty string, which the queries here turn back into NULL with
// NULLIF.
QString bezZagrada(const QVariant& v) {
    return Kljuc(v.toString());
}

// An account's VAT positions as the chart of every ledger checks them.
QString provjeraKonta(const masterdata::Zapis& z) {
    // The check runs on a copy of the record, so whatever it sets there does not reach z; the
    // message alone goes back.
    ledger::RedakKonta r = z;
    return ledger::ProvjeriKonto(r).poruka;
}

} // namespace

// An unknown kind is an error in the calling code, not in the data, hence the exception instead of
// an empty description.
const masterdata::Sifarnik& OpisKnjigaObrtnika(const QString& vrsta) {
    const auto it = opisiKnjiga().find(vrsta);
    if (it == opisiKnjiga().end())
        throw std::logic_error("unknown tax book kind");
    return it->second;
}

TfrmObrtniciKnjige::TfrmObrtniciKnjige(QWidget* owner, const QString& modul, const masterdata::Sifarnik& opis,
                                       const QString& vrsta)
    : TfrmSifarnik(owner, modul, opis), vrsta_(vrsta) {
    // OpisPorezneKnjigeID is not among the described fields but has to be selected, since
    // qMainAfterInsert writes the kind into it. For BLA, which adds no flags, the list is ID,
    // OpisPorezneKnjigeID, Naziv, DokumentKnjizenjaID, KontoID.
    QString stupci = QStringLiteral("ID, OpisPorezneKnjigeID");
    for (const masterdata::Polje& p : opis.polja)
        stupci += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    // Replaces the query text so that the screen lists the books of its own kind out of the shared
    // table. IN is used rather than =, so several descriptions with the same name would not break
    // the query.
    qMain->SQL.SetText(
        QStringLiteral("SELECT ") + stupci +
        QStringLiteral(", InsertTime, InsertUser, UpdateTime, UpdateUser FROM PorezneKnjige WHERE "
                       "OpisPorezneKnjigeID IN (SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = ") +
        rtl::QuotedStr(vrsta) + QStringLiteral(") ORDER BY Naziv"));
    // URA is the kind whose description has the initial EU book. The signal is clicked and not
    // toggled: it follows the user's click, while a box set by code when another record is shown
    // does not emit it and can't clear the field.
    if (vrsta_ == QLatin1String("URA"))
        for (const char* ime : {"chkKnjigaEU", "chkKnjigaTPPO", "chkKnjigaR2"})
            if (auto* c = findChild<QCheckBox*>(QString::fromLatin1(ime)))
                framework::On(c, &QCheckBox::clicked, this, [this] { zastaviceKnjigeURAClick(); });
}

// Keeps the initial EU book in step with the flags: it may hold a value while the EU or the TPPO
// box is checked. With EU off and TPPO on the edit stays enabled; with both off the value is
// emptied and the edit disabled.
void TfrmObrtniciKnjige::zastaviceKnjigeURAClick() {
    auto* inicijalna = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtInicijalnaEUKnjigaIRAID"));
    if (!inicijalna)
        return;
    // A box that isn't on the form counts as not checked.
    const auto kvacica = [this](const char* ime) {
        const auto* c = findChild<QCheckBox*>(QString::fromLatin1(ime));
        return c && c->isChecked();
    };
    const bool eu = kvacica("chkKnjigaEU") || kvacica("chkKnjigaTPPO");
    // Clearing writes into the record, which needs edit or insert state; in browse the stored
    // value is left as it is and the edit is merely disabled.
    if (!eu && ado::InEditModes(qMain->State())) {
        qMain->FieldByName(QStringLiteral("InicijalnaEUKnjigaIRAID")).Clear();
        inicijalna->clear();
    }
    inicijalna->setEnabled(eu);
}

// The list of EU books is read from PorezneKnjige, the table this screen changes, so it is read
// again after a save or a delete. On kinds without that edit findChild gives null and nothing
// happens; a list not yet open needs no refresh either.
void TfrmObrtniciKnjige::osvjeziEUKnjigeIRA() {
    auto* inicijalna = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtInicijalnaEUKnjigaIRAID"));
    auto* lista = inicijalna ? dynamic_cast<ado::TADOQuery*>(inicijalna->LookupDataSet) : nullptr;
    if (lista && lista->Active())
        lista->Requery();
}

void TfrmObrtniciKnjige::qMainAfterPost(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterPost(d);
    osvjeziEUKnjigeIRA();
}

void TfrmObrtniciKnjige::qMainAfterDelete(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterDelete(d);
    osvjeziEUKnjigeIRA();
}

void TfrmObrtniciKnjige::qMainAfterInsert(ado::TDataSet& d) {
    // The base handler goes first, then the new record gets the key of this screen's kind. Without
    // it the book would not match the WHERE of the screen's query and would be gone from the list
    // at the next reading. Should the name occur twice, the lowest ID is taken.
    TfrmSifarnik::qMainAfterInsert(d);
    d.FieldByName("OpisPorezneKnjigeID")
        .SetValue(framework::Skalar(*qMain->Connection(),
                                    QStringLiteral("SELECT ID FROM OpisiPoreznihKnjiga WHERE Naziv = :v "
                                                   "ORDER BY ID LIMIT 1"),
                                    {{QStringLiteral("v"), vrsta_}}));
}

const masterdata::Sifarnik& OpisKontnogPlanaObrtnika() {
    // The books of an account are missing from these fields because they are not columns of
    // ObrtniciKontniPlan: they live in ObrtniciKontniPlanVeze and are shown by the three combo
    // boxes TfrmObrtniciKontniPlan adds. The Konto and Naziv checks give the messages for empty
    // values, provjeraKonta the one for the VAT positions.
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmObrtniciKontniPlan",
        .naslov = "Kontni plan",
        .tablica = "ObrtniciKontniPlan",
        .redoslijed = "Konto",
        .polja =
            {{"Općenito|Konto:", "Konto", "Konto:", TekstR},
             {"Općenito|Konto:", "Naziv", "Naziv:", TekstR},
             {"Općenito|Konto:", "VrstaKontaID", "Vrsta:", PopisR,
              "SELECT ID, Naziv FROM VrsteKonta ORDER BY Naziv"},
             {"Općenito|Konto:", "TipKontaID", "Tip:", PopisR,
              "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
             {"Općenito|Konto:", "OpisKontaID", "Opis:", PopisR,
              "SELECT ID, Naziv FROM OpisiKonta ORDER BY Naziv"},
             {"Općenito|Konto:", "InitOpisKnjizenja", "Init opis knjiženja:", TekstR},
             {"Općenito|PDV pozicije:", "PDVPozicija_v201401", "PDV pozicija:", TekstR},
             {"Općenito|Knjiga primitaka i izdataka:", "KPI", "Ulazi u KPI:", KvacicaR},
             {"Općenito|Knjiga primitaka i izdataka:", "OpisKPIID", "Opis:", PopisR,
              "SELECT ID, Naziv FROM ObrtniciKPIOpisi ORDER BY Naziv"},
             {"Općenito|Knjiga primitaka i izdataka:", "TipKontaKPIID", "Tip:", PopisR,
              "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
             {"Općenito|Knjiga primitaka i izdataka:", "InitNulaPDVUKPI", "Ne inicijaliziraj PDV:", KvacicaR},
             {"Općenito|Pomoćne evidencije:", "PomocneEvidencije", "Ulazi u PE:", KvacicaR},
             {"Statistički izvještaji|Statistički izvještaji:", "AopOznakaPPPI",
              "AOP oznaka (P-PPI):", TekstR},
             {"Statistički izvještaji|Statistički izvještaji:", "KontoDugovniObrazacPPPI", "Dugovni",
              KvacicaR},
             {"Statistički izvještaji|Statistički izvještaji:", "KontoPotrazniObrazacPPPI", "Potražni",
              KvacicaR},
             {"Statistički izvještaji|Statistički izvještaji:", "KontoSaldoObrazacPPPI", "Saldo", KvacicaR},
             {"Statistički izvještaji|PDV pozicije:", "PDVPozicija", "PDV pozicija (do 30.6.2013):", TekstR},
             {"Statistički izvještaji|PDV pozicije:", "PDVPozicija_v201307",
              "PDV pozicija od 1.7.2013:", TekstR}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .provjera = provjeraKonta,
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

// Stores the three books of one account as a whole: an empty argument removes that book, it does
// not mean "leave unchanged". Keys may come with or without braces.
void SpremiKnjigeKonta(ado::TADOConnection& conn, const QString& kontoID, const QString& knjigaID,
                       const QString& kpiID, const QString& pomocneEvidencijeID) {
    const std::initializer_list<framework::Vrijednost> v{{QStringLiteral("k"), Kljuc(kontoID)},
                                                         {QStringLiteral("b"), Kljuc(knjigaID)},
                                                         {QStringLiteral("kpi"), Kljuc(kpiID)},
                                                         {QStringLiteral("pe"), Kljuc(pomocneEvidencijeID)}};
    if (Kljuc(knjigaID).isEmpty() && Kljuc(kpiID).isEmpty() && Kljuc(pomocneEvidencijeID).isEmpty()) {
        // An account without books keeps no row of them.
        framework::Izvrsi(
            conn, QStringLiteral("DELETE FROM ObrtniciKontniPlanVeze WHERE KontoID = CAST(:k AS uuid)"),
            {{QStringLiteral("k"), Kljuc(kontoID)}});
        return;
    }
    // One statement covers both a first row and a changed one; ON CONFLICT (KontoID) relies on a
    // unique KontoID, so an account has at most one row. With a tax book chosen and the other two
    // empty, the row becomes (account, book, NULL, NULL), and a KPI book stored earlier is
    // overwritten by NULL.
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO ObrtniciKontniPlanVeze (KontoID, KnjigaID, KPIID, "
                       "PomocneEvidencijeID) VALUES (CAST(:k AS uuid), CAST(NULLIF(:b, '') AS uuid), "
                       "CAST(NULLIF(:kpi, '') AS uuid), CAST(NULLIF(:pe, '') AS uuid)) ON CONFLICT "
                       "(KontoID) DO UPDATE SET KnjigaID = EXCLUDED.KnjigaID, KPIID = EXCLUDED.KPIID, "
                       "PomocneEvidencijeID = EXCLUDED.PomocneEvidencijeID"),
        v);
}

TfrmObrtniciKontniPlan::TfrmObrtniciKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, OpisKontnogPlanaObrtnika()) {
    // Builds one combo box of books and places it in the form layout of the general page. The
    // argument vrste goes into the IN list as it stands, so it must hold quoted literals separated
    // by commas.
    const auto knjige = [this](const char* ime, const QString& naslov, const QString& vrste) {
        auto* c = new QComboBox(tsOpcenito);
        c->setObjectName(QString::fromLatin1(ime));
        // The empty first entry means "no book". qMainAfterScroll relies on it being at index 0.
        c->addItem(QString(), QString());
        ado::TADOQuery q(nullptr, QStringLiteral("qKnjige"));
        q.SetConnection(qMain->Connection());
        q.SQL.SetText(
            QStringLiteral("SELECT k.ID::text, k.Naziv::text FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga "
                           "o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv IN (") +
            vrste + QStringLiteral(") ORDER BY k.Naziv"));
        q.Open();
        // The item's data is the key without braces, the same form qMainAfterScroll searches by;
        // with braces on one side the search would find nothing.
        for (; !q.Eof(); q.Next())
            c->addItem(q.Fields(1).AsString(), Kljuc(q.Fields(0).AsString()));
        // Without a form layout there is no place for a label, so the caption moves into the
        // tooltip.
        if (auto* l = qobject_cast<QFormLayout*>(tsOpcenito->layout()))
            l->addRow(naslov, c);
        else
            c->setToolTip(naslov);
        // A book chosen for a stored account is a change of the account, kept when it is saved.
        framework::On(c, &QComboBox::activated, this, [this] {
            // The signal activated comes from the user's choice and not from setCurrentIndex, so
            // showing another account does not start an edit. In edit or insert state there is
            // nothing to start, and on an empty list no record to change.
            framework::Guard([this] {
                if (qMain->Active() && !qMain->IsEmpty() && qMain->State() == ado::dsBrowse)
                    qMain->Edit();
            });
        });
        return c;
    };
    cmbKnjiga =
        knjige("cmbKnjiga", QStringLiteral("Knjiga URA/IRA:"), QStringLiteral("'URA', 'IRA', 'GOT', 'BLA'"));
    cmbKPI = knjige("cmbKPI", QStringLiteral("Knjiga:"), QStringLiteral("'KPI'"));
    cmbPomocneEvidencije = knjige("cmbPomocneEvidencije", QStringLiteral("Knjiga:"), QStringLiteral("'TEM'"));
}

void TfrmObrtniciKontniPlan::btnIspisiClick() {
    // The menu is built at the first click and reused afterwards; the form owns it. It opens
    // upwards: with a height of 30 its top lies 30 pixels above the button's top edge.
    if (!mnuIspis) {
        mnuIspis = new QMenu(this);
        mnuIspis->setObjectName(QStringLiteral("mnuIspis"));
        framework::On(mnuIspis->addAction(QStringLiteral("Ispis kontnog plana")), &QAction::triggered, this,
                      [this] { framework::Guard([this] { mnuIspisKontnogPlanaClick(); }); });
    }
    // Just above the button.
    mnuIspis->popup(btnIspisi->mapToGlobal(QPoint(0, -mnuIspis->sizeHint().height())));
}

void TfrmObrtniciKontniPlan::mnuIspisKontnogPlanaClick() {
    framework::FormArgs args;
    args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
    // The print form is asked for by name through the registry, so this screen needs no knowledge
    // of its class. A missing form is treated as a programming error.
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"), this, args);
    if (!w)
        throw std::logic_error("TfrmDijeljeniMaticniIspisKontnogPlana is not registered");
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
}

void TfrmObrtniciKontniPlan::FormCreate() {
    TfrmSifarnik::FormCreate();
    // The positions' captions explain what is written into them when clicked.
    const QString crte = QStringLiteral("\r\n---------------------------------------------------------\r\n");
    // The column name selects both the caption that gets the help and the text of that help, so
    // the two positions can't exchange their explanations.
    for (const char* polje : {"PDVPozicija_v201401", "PDVPozicija_v201307"})
        ledger::PomocNatpisa(*this, QString::fromLatin1(polje),
                             ledger::PomocPDVPozicije(QString::fromLatin1(polje)));
    ledger::PomocNatpisa(
        *this, QStringLiteral("AopOznakaPPPI"),
        QStringLiteral("AOP oznake (5.2.2016.)") + crte +
            QStringLiteral("AOP oznaku upisujete sukladno rednim brojevima rubrika u P-PPI obrascu.\r\n"
                           "I.1. = 101 ... I.3. = 103\r\nII.1. = 201 ... II.6. = 206\r\n"
                           "III.1. = 301 ... III.7. = 307\r\nV.1. = 501 ... V.2.5. = 525"));
}

void TfrmObrtniciKontniPlan::qMainAfterScroll(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterScroll(d);
    // The dataset may move before the constructor has made the combo boxes. One test covers all
    // three, as they are created together.
    if (!cmbKnjiga)
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qVeze"));
    q.SetConnection(qMain->Connection());
    q.SQL.SetText(QStringLiteral("SELECT KnjigaID::text, KPIID::text, PomocneEvidencijeID::text FROM "
                                 "ObrtniciKontniPlanVeze WHERE KontoID = CAST(NULLIF(:k, '') AS uuid)"));
    // A new account has no key yet: the empty text becomes NULL, no row matches, and the boxes
    // show "no book".
    q.Parameters.ParamByName("k").SetValue(bezZagrada(d.FieldByName("ID").Value()));
    q.Open();
    // The order must be that of the SELECT above, since the loop pairs box i with column i.
    const std::array<QComboBox*, 3> c{cmbKnjiga, cmbKPI, cmbPomocneEvidencije};
    // Index 0 is the answer for every gap: no row, a NULL column, or a key the box doesn't list,
    // where findData gives -1 and max raises it to 0. Without that, -1 would leave the box with no
    // entry selected.
    for (int i = 0; i < 3; ++i)
        c[static_cast<size_t>(i)]->setCurrentIndex(
            q.Eof() ? 0 : std::max(0, c[static_cast<size_t>(i)]->findData(Kljuc(q.Fields(i).AsString()))));
}

void TfrmObrtniciKontniPlan::qMainAfterPost(ado::TDataSet& d) {
    // The key is taken before the base handler runs, so a reload or a move made there can't change
    // which account the books are stored for.
    const QString id = bezZagrada(d.FieldByName("ID").Value());
    TfrmSifarnik::qMainAfterPost(d);
    // Written after the account itself has been posted, because the row of books refers to the
    // account by its key.
    SpremiKnjigeKonta(*qMain->Connection(), id, cmbKnjiga->currentData().toString(),
                      cmbKPI->currentData().toString(), cmbPomocneEvidencije->currentData().toString());
}

namespace {

// Ledger's description of the templates over this ledger, with this screen's columns: the headers
// list by document, account code and name, partner and side, the items' factors by their names.
const masterdata::Sifarnik& opisPredlozaka() {
    // The ledger's description is copied once and the copy adjusted, so the changed captions and
    // columns do not reach the ledger's own screen. The names are compared with qstrcmp because
    // they are C strings, where == would compare addresses.
    static const masterdata::Sifarnik opis = [] {
        masterdata::Sifarnik o = ledger::OpisPredlozaka(ledger::Obrtnici());
        for (masterdata::Polje& p : o.poljaStavki)
            if (qstrcmp(p.polje, "Dugovni") == 0)
                p.natpis = "Dugovni";
            else if (qstrcmp(p.polje, "Potrazni") == 0)
                p.natpis = "Potražni";
        // KontoBroj is no column of the table but the lookup field the constructor of
        // TfrmObrtniciPredlosci adds to qMain; the grid depends on that field having this exact
        // name.
        o.stupciGrida = {{"DokumentKnjizenjaID", "Dokument"},
                         {"KontoBroj", "Konto"},
                         {"KontoID", "Naziv konta"},
                         {"PoslovniPartnerID", "Poslovni partner"},
                         {"StranaID", "Strana"}};
        return o;
    }();
    return opis;
}

// Takes the chart's query from the description itself, so the added lookup fields and the account
// edit read the same accounts. Without a KontoID field the result is empty.
QString upitKonta(const masterdata::Sifarnik& opis) {
    for (const masterdata::Polje& p : opis.polja)
        if (qstrcmp(p.polje, "KontoID") == 0)
            return QString::fromUtf8(p.lookupSql);
    return {};
}

} // namespace

TfrmObrtniciPredlosci::TfrmObrtniciPredlosci(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, opisPredlozaka()), modul_(modul) {
    // The account's code beside its name in the headers list, and its name beside its code in the
    // items grid.
    konta_ = Query(QStringLiteral("qKontaPredlozaka"), upitKonta(opisPredlozaka()));
    // KontoBroj is computed, not stored: the record's KontoID is looked up among the IDs of konta_
    // and the matching Konto is shown.
    qMain
        ->AddLookupField(QStringLiteral("KontoBroj"), ado::ftString, QStringLiteral("KontoID"), konta_,
                         QStringLiteral("ID"), QStringLiteral("Konto"))
        .SetDisplayWidth(10);
    // The name has a chart of its own: typing a name filters it, not the chart the headers'
    // codes are read from.
    kontaNaziva_ = Query(QStringLiteral("qKontaNazivaPredlozaka"), upitKonta(opisPredlozaka()));
    if (qStavke) {
        ado::TField& naziv =
            qStavke->AddLookupField(QStringLiteral("KontoNaziv"), ado::ftString, QStringLiteral("KontoID"),
                                    kontaNaziva_, QStringLiteral("ID"), QStringLiteral("Naziv"));
        naziv.SetDisplayWidth(30);
        naziv.SetDisplayLabel(QStringLiteral("Naziv konta"));
    }
    // The items page is recognised by its caption. If no tab is called "Stavke", stranicaStavki_
    // stays null, the bar below is not built and NaStavke does nothing.
    for (int i = 0; i < pcUnos->count(); ++i)
        if (pcUnos->tabText(i) == QLatin1String("Stavke"))
            stranicaStavki_ = pcUnos->widget(i);
    if (auto* l = stranicaStavki_ ? qobject_cast<QFormLayout*>(stranicaStavki_->layout()) : nullptr) {
        auto* traka = new QWidget(stranicaStavki_);
        traka->setObjectName(QStringLiteral("pnlZaglavlje"));
        auto* h = new QHBoxLayout(traka);
        h->setContentsMargins(0, 0, 0, 0);
        // Makes one read-only edit of the bar, with a label unless the caption is empty. The width
        // serves twice, as the minimum and as the stretch factor, so extra room is shared in the
        // ratio 120 : 60 : 160 : 160. The event filter is what sends the focus on to the items.
        const auto polje = [&](const char* ime, const char* natpis, int sirina) {
            if (*natpis)
                h->addWidget(new QLabel(QString::fromUtf8(natpis), traka));
            auto* e = new QLineEdit(traka);
            e->setObjectName(QString::fromLatin1(ime));
            e->setReadOnly(true);
            e->setMinimumWidth(sirina);
            e->installEventFilter(this);
            h->addWidget(e, sirina);
            return e;
        };
        dbeDokumentKnjizenja = polje("dbeDokumentKnjizenja", "Dokument:", 120);
        dbeKonto = polje("dbeKonto", "Konto:", 60);
        dbeNazivKonta = polje("dbeNazivKonta", "", 160);
        dbePoslovniPartner = polje("dbePoslovniPartner", "Poslovni partner:", 160);
        l->insertRow(0, traka);
    }
    // Another page forgets the account typed into the items and lifts the charts' filter, which
    // would hide the other items' accounts; the items page shows its template and its last item.
    framework::On(pcUnos, &QTabWidget::currentChanged, this, [this] {
        if (grdStavke) {
            grdStavke->SetGridSearch(QString());
            for (const char* polje : {"Konto", "KontoNaziv"})
                if (ado::TField* f = qStavke->FindField(QString::fromLatin1(polje)); f && f->LookupDataSet)
                    f->LookupDataSet->SetFiltered(false);
        }
        // The clearing above runs for every page change, the rest when the items page is the one
        // now shown.
        if (pcUnos->currentWidget() != stranicaStavki_)
            return;
        prikaziTraku();
        // Moves in browse state alone, so an item that is still being typed is not left by a
        // change of page.
        if (qStavke->Active() && qStavke->State() == ado::dsBrowse)
            qStavke->Last();
    });
}

void TfrmObrtniciPredlosci::FormShow() {
    // Both charts are opened before the base shows the form, because the lookup fields in the
    // grids take their codes and names from them.
    konta_->Open();
    kontaNaziva_->Open();
    TfrmSifarnik::FormShow();
    // The caption is set again after the base FormShow so that this one stands last.
    if (qStavke && qStavke->Active())
        qStavke->FieldByName(QStringLiteral("KontoNaziv")).SetDisplayLabel(QStringLiteral("Naziv konta"));
}

void TfrmObrtniciPredlosci::FormCreate() {
    TfrmSifarnik::FormCreate();
    // The items' navigator is recognised by its data source; the navigator of the headers keeps
    // its own handler, dbnCommandBeforeAction.
    for (framework::TDBNavigator* n : findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == dsStavke)
            n->BeforeAction = [this](framework::TNavigateBtn b) { navStavkeBeforeAction(b); };
    // A new item: no factors yet, typed from its account on.
    qStavke->AfterInsert = [this, prije = qStavke->AfterInsert](ado::TDataSet& d) {
        // The handler set earlier is kept in prije and runs first; assigning a new one without
        // calling it would lose the base's work on a new item. The zeros come after it and give
        // BeforePost plain amounts to compare.
        if (prije)
            prije(d);
        d.FieldByName(QStringLiteral("Dugovni")).SetAsString(QStringLiteral("0"));
        d.FieldByName(QStringLiteral("Potrazni")).SetAsString(QStringLiteral("0"));
        if (grdStavke)
            for (int c = 0; c < grdStavke->ColumnCount(); ++c)
                if (grdStavke->ColumnField(c)->FieldName().compare(QLatin1String("Konto"),
                                                                   Qt::CaseInsensitive) == 0)
                    grdStavke->SetSelectedIndex(c);
        // The code typed for the previous item's account does not carry over.
        if (grdStavke)
            grdStavke->SetGridSearch(QString());
    };
    // An item without account: dropped when it has no factor either, else refused.
    qStavke->BeforePost = [prije = qStavke->BeforePost](ado::TDataSet& d) {
        // Two outcomes for an item without account. With factors 0 and 0 it is an untouched line
        // and disappears without a message; with a debit factor of 0.5 the user has typed
        // something, so the message is shown and the item stays open for correction.
        if (d.FieldByName(QStringLiteral("KontoID")).IsNull()) {
            if (IznosVrijednosti(d.FieldByName(QStringLiteral("Dugovni")).Value()) == rtl::Currency() &&
                IznosVrijednosti(d.FieldByName(QStringLiteral("Potrazni")).Value()) == rtl::Currency()) {
                // Cancel drops the line, and Abort then stops the save that is already under way;
                // without Abort the save would go on after its record was cancelled. The earlier
                // handler is reached by items with an account.
                d.Cancel();
                framework::Abort();
            }
            framework::ShowMessage(QStringLiteral("Niste upisali konto."));
            framework::Abort();
        }
        if (prije)
            prije(d);
    };
    // An item goes, whichever way it is deleted, only with the right and after the question; the
    // grid's own Ctrl+Delete, which knows neither, does nothing here.
    qStavke->BeforeDelete = [this, prije = qStavke->BeforeDelete](ado::TDataSet& d) {
        if (prije)
            prije(d);
        // The right is checked before the question, and || stops at the first refusal, so a user
        // without the right to delete is not asked. Abort leaves the item in place.
        if (!framework::ProvjeriPravoModula(modul_, QStringLiteral("Brisanje"), true) ||
            !framework::AskedYes(QStringLiteral("Želite obrisati odabranu stavku?")))
            framework::Abort();
    };
    if (grdStavke) {
        grdStavke->DisableKeyboardDelete = true;
        grdStavke->installEventFilter(this);
    }
    // The side is the header field from which Tab or Enter offers to go on to the items. The same
    // pointer is compared in eventFilter and FormKeyPress; if the edit isn't found, both skip that
    // step.
    edtStrana_ = findChild<QWidget*>(QStringLiteral("edtStranaID"));
    if (edtStrana_)
        edtStrana_->installEventFilter(this);
    // The remaining items of the template numbered again in their order.
    qStavke->AfterDelete = [this](ado::TDataSet&) {
        // After deleting 2 from items 1, 2, 3, row_number gives 1 and 2, and the update touches
        // the former 3 alone. IS DISTINCT FROM leaves rows with the right number unwritten and,
        // unlike <>, also catches a NULL number.
        framework::Izvrsi(
            *qMain->Connection(),
            QStringLiteral("UPDATE ObrtniciPredlozakStavke s SET RedniBroj = n.Broj FROM (SELECT ID, "
                           "row_number() OVER (ORDER BY RedniBroj, ID) AS Broj FROM "
                           "ObrtniciPredlozakStavke WHERE ZaglavljeID = CAST(:z AS uuid)) n WHERE s.ID "
                           "= n.ID AND s.RedniBroj IS DISTINCT FROM n.Broj"),
            {{QStringLiteral("z"), Kljuc(qMain->FieldByName(QStringLiteral("ID")).AsString())}});
        // The numbers were changed behind the dataset by a direct statement, so it has to be read
        // again to show them.
        qStavke->Requery();
        qStavke->Last();
    };
}

void TfrmObrtniciPredlosci::dbnCommandBeforeAction(framework::TNavigateBtn button) {
    const char* akcija = button == framework::nbInsert   ? "Dodavanje zaglavlja"
                         : button == framework::nbDelete ? "Brisanje zaglavlja"
                         : button == framework::nbEdit   ? "Ažuriranje zaglavlja"
                                                         : nullptr;
    // Buttons other than insert, delete and edit are neither logged nor held up.
    if (!akcija)
        return;
    ZapisiAktivnost(QString::fromUtf8(akcija), QString());
    // The record is appended here, at the end of the list, and Abort keeps the navigator from
    // doing its own insert as well. Callers must therefore expect an exception for insert even
    // when it succeeds.
    if (button == framework::nbInsert) {
        qMain->Append();
        framework::Abort();
    }
    if (button == framework::nbDelete && !framework::AskedYes(QStringLiteral("Želite obrisati zapis?")))
        framework::Abort();
}

void TfrmObrtniciPredlosci::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // The keys act as commands in browse state while the focus is in the record; otherwise they go
    // on to the base as typed characters.
    if (qMain->State() == ado::dsBrowse && !FokusIzvanZapisa()) {
        // Plus counts from either part of the keyboard and = from the main part, but * from the
        // keypad alone. The value nbRefresh stands for "none of these keys".
        const bool plus = key == Qt::Key_Plus || (key == Qt::Key_Equal && !(shift & Qt::KeypadModifier));
        const bool zvjezdica = key == Qt::Key_Asterisk && (shift & Qt::KeypadModifier);
        const framework::TNavigateBtn gumb = plus                   ? framework::nbInsert
                                             : zvjezdica            ? framework::nbEdit
                                             : key == Qt::Key_Minus ? framework::nbDelete
                                                                    : framework::nbRefresh;
        if (gumb != framework::nbRefresh) {
            // The key is consumed before anything else, so on an empty list edit and delete do
            // nothing and the key still goes no further.
            key = 0;
            if (gumb != framework::nbInsert && qMain->IsEmpty())
                return;
            // The navigator's own step: logged, asked, then done.
            dbnCommandBeforeAction(gumb);
            // Insert does not get this far: dbnCommandBeforeAction has already appended the record
            // and left by Abort. A declined delete leaves the same way, before the Delete below.
            if (gumb == framework::nbEdit)
                qMain->Edit();
            else if (gumb == framework::nbDelete)
                qMain->Delete();
            return;
        }
    }
    TfrmSifarnik::FormKeyUp(key, shift);
}

void TfrmObrtniciPredlosci::FormKeyPress(QChar& key) {
    // Enter on the side does what Tab does there, provided Enter is set to act as Tab.
    // Shift+Enter, and a record not being edited, fall through to the base.
    if (key == QChar('\r') && framework::EnterKaoTab() && edtStrana_ && focusWidget() == edtStrana_ &&
        !(KeyShift() & Qt::ShiftModifier) && ado::InEditModes(qMain->State())) {
        // The key is cleared first, so it is used up whether the question is accepted, declined or
        // ends in an exception.
        key = QChar();
        edtStranaTab();
        return;
    }
    TfrmSifarnik::FormKeyPress(key);
}

void TfrmObrtniciPredlosci::navStavkeBeforeAction(framework::TNavigateBtn button) {
    const char* akcija = button == framework::nbInsert   ? "Dodavanje stavke"
                         : button == framework::nbDelete ? "Brisanje stavke"
                         : button == framework::nbEdit   ? "Ažuriranje stavke"
                                                         : nullptr;
    if (!akcija)
        return;
    // Logs and nothing more. The question before a delete belongs to qStavke->BeforeDelete, which
    // covers every way of deleting, so asking here too would put it twice.
    ZapisiAktivnost(QString::fromUtf8(akcija), QString());
}

bool TfrmObrtniciPredlosci::eventFilter(QObject* watched, QEvent* e) {
    if (watched == edtStrana_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Shift+Tab goes backwards and Ctrl+Tab has other uses, so neither starts the step to the
        // items.
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
            ado::InEditModes(qMain->State())) {
            // A refused save leaves edtStranaTab as an exception, which must not travel through
            // Qt's event delivery; hence the Guard. Returning true uses up the Tab, otherwise Qt
            // would also move the focus.
            framework::Guard([this] { edtStranaTab(); });
            return true;
        }
    }
    // The account typed into the items: its code by digits, its name by any character; Backspace
    // forgets what was typed and leaves the account chosen, and in the code column any other
    // character does the same.
    if (watched == grdStavke && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        ado::TField* f = grdStavke->SelectedField();
        const bool sifra = f && f->FieldName() == QLatin1String("Konto");
        const bool naziv = f && f->FieldName() == QLatin1String("KontoNaziv");
        // Keys without text, such as the arrows, give a null character with code 0, which fails
        // the >= 32 test below and so leaves the search alone.
        const QChar znak = k->text().isEmpty() ? QChar() : k->text()[0];
        // In the code column "4" goes on to the grid's search while "a" forgets what was typed; in
        // the name column "a" goes on to the search and Backspace forgets.
        if ((sifra || naziv) &&
            (k->key() == Qt::Key_Backspace || (sifra && znak.unicode() >= 32 && !znak.isDigit()))) {
            if (f->LookupDataSet)
                f->LookupDataSet->SetFiltered(false);
            grdStavke->SetGridSearch(QString());
            return true;
        }
    }
    // The bar only shows the template: the focus goes on to its items.
    if (e->type() == QEvent::FocusIn && grdStavke &&
        (watched == dbeDokumentKnjizenja || watched == dbeKonto || watched == dbeNazivKonta ||
         watched == dbePoslovniPartner)) {
        // Queued, because the focus change is still in progress while this event is handled; the
        // grid takes the focus once it is complete. The event itself is passed on to the edit.
        QMetaObject::invokeMethod(
            this, [this] { grdStavke->setFocus(); }, Qt::QueuedConnection);
        return false;
    }
    return TfrmSifarnik::eventFilter(watched, e);
}

void TfrmObrtniciPredlosci::edtStranaTab() {
    if (!framework::AskedYes(QStringLiteral("Želite prijeći na unos stavaka?"))) {
        edtStrana_->setFocus();
        return;
    }
    // The answer is the question a save asks; a refused save asks it again next time.
    PostOk = true;
    // PostOk has to fall back to false on both ways out. Left true after a failed save, it would
    // let the next save through without its question; the exception itself goes on to the caller.
    try {
        qMain->Post();
    } catch (...) {
        PostOk = false;
        throw;
    }
    PostOk = false;
    // The items are opened when the header has really been saved, since they belong to it by its
    // key.
    if (qMain->State() == ado::dsBrowse)
        NaStavke();
}

void TfrmObrtniciPredlosci::NaStavke() {
    if (!qStavke || !stranicaStavki_)
        return;
    // Changing the page runs the currentChanged handler, which moves to the last item, so the Edit
    // below opens that one. If the page is already shown the signal doesn't come, and prikaziTraku
    // is called here for that case.
    pcUnos->setCurrentWidget(stranicaStavki_);
    prikaziTraku();
    if (qMain->State() == ado::dsBrowse)
        qMain->Edit();
    // A template without items gets its first one, with the zeros set by AfterInsert; otherwise
    // the current item is opened for change.
    if (qStavke->IsEmpty())
        qStavke->Insert();
    else
        qStavke->Edit();
    fokusNaKonto();
}

void TfrmObrtniciPredlosci::fokusNaKonto() {
    if (!grdStavke)
        return;
    // The account column is found by its field name, so the order of the grid's columns can change
    // without moving the entry point. The column is chosen before the focus arrives.
    for (int c = 0; c < grdStavke->ColumnCount(); ++c)
        if (grdStavke->ColumnField(c)->FieldName().compare(QLatin1String("Konto"), Qt::CaseInsensitive) == 0)
            grdStavke->SetSelectedIndex(c);
    grdStavke->setFocus();
}

void TfrmObrtniciPredlosci::prikaziTraku() {
    // The four edits are created together, so testing one is enough. Without the items page there
    // is no bar and nothing to fill.
    if (!dbeDokumentKnjizenja || !qMain->Active())
        return;
    // An empty list or a field that doesn't exist gives an empty text, which also wipes what the
    // previous template left in the bar.
    const auto tekst = [this](const char* polje) {
        ado::TField* f = qMain->IsEmpty() ? nullptr : qMain->FindField(QString::fromLatin1(polje));
        return f ? f->AsString() : QString();
    };
    dbeDokumentKnjizenja->setText(tekst("DokumentKnjizenjaIDNaziv"));
    dbeKonto->setText(tekst("KontoBroj"));
    dbeNazivKonta->setText(tekst("KontoIDNaziv"));
    dbePoslovniPartner->setText(tekst("PoslovniPartnerIDNaziv"));
}

void TfrmObrtniciPredlosci::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmSifarnik::qMainAfterScroll(dataSet);
    // The bar shows the header, so a scroll reported for another dataset leaves it alone.
    if (&dataSet == qMain)
        prikaziTraku();
}

void TfrmObrtniciPredlosci::qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e,
                                           ado::TDataAction& action) {
    // Only a duplicate key gets its own wording; other errors keep the base's handling.
    if (e.category() != ado::ErrorCategory::UniqueViolation) {
        TfrmSifarnik::qMainPostError(dataSet, e, action);
        return;
    }
    // The same handler serves both datasets. For an item the duplicate is the account within the
    // template, for a header the combination of document, account and partner.
    if (&dataSet == qStavke) {
        framework::ShowMessage(QStringLiteral("Već postoji predložak za taj konto."));
    } else {
        framework::ShowMessage(
            QStringLiteral("Već postoji predložak za taj dokument, konto i poslovnog partnera."));
        // Once the refused save has returned, which leaves the focus where the save came from.
        QMetaObject::invokeMethod(
            this, [this] { FokusNaPolje(QStringLiteral("PoslovniPartnerID")); }, Qt::QueuedConnection);
    }
    // The message has been shown, so the save is ended without a second one for the same error.
    action = ado::daAbort;
}

TfrmObrtniciDokumenti::TfrmObrtniciDokumenti(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, ledger::OpisDokumenata(ledger::Obrtnici())) {
    konta_ = Query(QStringLiteral("qPretpostavljenaKonta"), QString::fromLatin1(kKonta));
    // Two lookup fields go over the same stored key and the same chart and differ in the column
    // they show: one the code, the other the name of the default account.
    for (const auto& [polje, prikaz, natpis] :
         {std::tuple{"PretpostavljeniKonto", "Konto", "Pretpostavljeni konto"},
          std::tuple{"NazivPretpostavljenogKonta", "Naziv", "Naziv pretpostavljenog konta"}}) {
        ado::TField& f = qMain->AddLookupField(QString::fromLatin1(polje), ado::ftString,
                                               QStringLiteral("PretpostavljeniKontoID"), konta_,
                                               QStringLiteral("ID"), QString::fromLatin1(prikaz));
        f.SetDisplayWidth(30);
        f.SetDisplayLabel(QString::fromUtf8(natpis));
    }
}

void TfrmObrtniciDokumenti::FormShow() {
    // The chart must be open before the grid is shown, or the two lookup columns would have no
    // rows to read from.
    konta_->Open();
    TfrmSifarnik::FormShow();
    // Set after the base FormShow so that these three columns replace whatever it arranged.
    grdMain->SetColumns(
        {framework::TColumn{QStringLiteral("Naziv"), QStringLiteral("Naziv")},
         framework::TColumn{QStringLiteral("PretpostavljeniKonto"), QStringLiteral("Pretpostavljeni konto")},
         framework::TColumn{QStringLiteral("NazivPretpostavljenogKonta"),
                            QStringLiteral("Naziv pretpostavljenog konta")}});
}

void RegistrirajRegistre(framework::FormRegistry& registar) {
    registar.registerForm(QStringLiteral("TfrmObrtniciDokumenti"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              auto* f = new TfrmObrtniciDokumenti(owner, a.Modul);
                              f->RunCreate();
                              return f;
                          });
    // One class serves the six kinds of books, registered under the class name in each
    // description. The description is captured by reference, which is sound because the map is
    // static and outlives the registry's use of it, and the kind is copied into the factory.
    for (const auto& par : opisiKnjiga())
        registar.registerForm(QString::fromLatin1(par.second.klasa),
                              [&opis = par.second,
                               vrsta = par.first](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                                  auto* f = new TfrmObrtniciKnjige(owner, a.Modul, opis, vrsta);
                                  f->RunCreate();
                                  return f;
                              });
    registar.registerForm(QStringLiteral("TfrmObrtniciKontniPlan"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              auto* f = new TfrmObrtniciKontniPlan(owner, a.Modul);
                              f->RunCreate();
                              return f;
                          });
}

} // namespace crafts
