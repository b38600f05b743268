/*
 * Runs the form that books fixed assets: cards on top of their booking lines, for one book and one
 * entity at a time. A static descriptor gives the base form its fields, and the constructor then
 * reworks the resulting edits, which it finds by object name. The card query gets its real text in
 * OsvjeziZaglavlja, run when the form is shown and whenever the book or the filter box changes.
 * New cards and lines receive proposed values through the datasets' insert events, and a line is
 * checked just before it is saved. The two print commands build HTML from the current record's key
 * and hand it to the report writer.
 */
#include "assets/TfrmOsnovnaKnjizenje.h"

#include "assets/Izvjestaji.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace assets {

namespace {

constexpr masterdata::Vrsta TekstK = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisK = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaK = masterdata::Vrsta::Zastavica;
constexpr masterdata::Vrsta DatumK = masterdata::Vrsta::Datum;

// Shared by the account lookups of the card and of the line. Both Konto and Naziv are selected
// because KontoSNazivom shows the same list once by number and once by name.
constexpr const char* kKonta = "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto";
// Used in the constructor's first statement and again in OsvjeziZaglavlja, so the dataset has the
// same fields under either text. RadnaOrganizacijaID and KnjigaID have no edit on the form but
// must stay in the list, because qMainAfterInsert fills them.
constexpr const char* kStupciKartice =
    "ID, Naziv, InventurniBroj, InventurnaOznaka, VijekTrajanja, DatumNabave, DatumRasknjizenja, "
    "ObracunAmortizacije, "
    "AmortizacijskaSkupinaID, KontoNabaveID, KontoIspravkaID, Opis, NamjenaID, RadnaOrganizacijaID, KnjigaID";

const QString kPomocIdentifikatora =
    QStringLiteral("Identifikator je vezna oznaka kojom vežemo istovjetne podatke koji sudjeluju u obračunu "
                   "amortizacije. Npr. kod "
                   "nabave je identifikator 1 i on se veže na amortizaciju. No ako imamo nadogradnju "
                   "identifikator bi trebao biti 2, "
                   "tako da program može ispravno napraviti amortizaciju za različite identifikatore");

const QString kPorukaNadogradnje = QStringLiteral("Identifikator je vezna oznaka kojom vežemo istovjetne "
                                                  "podatke koji sudjeluju u obračunu amortizacije. Npr. kod "
                                                  "nabave je inicijalni identifikator 1 i on se veže sve "
                                                  "svoje stavke (amortizaciju, prodaju i sl.). No, za svaku "
                                                  "novu nadogradnju identifikator bi trebao biti novi (npr. "
                                                  "2), tako da program može ispravno napraviti amortizaciju "
                                                  "za različite identifikatore");

} // namespace

// The descriptor is a local static, built on the first call, so the returned reference stays valid
// for the life of the program. The :RO in some list queries is a placeholder that the constructor
// replaces with the entity's key. Field names matter beyond the database: the form looks its edits
// up as "edt" or "chk" plus the field name, so renaming a field here also means changing those
// lookups.
const masterdata::Sifarnik& OpisKnjizenja() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmOsnovnaKnjizenje",
        .naslov = "Knjiženje",
        .tablica = "OsnovnaZaglavlja",
        .redoslijed = "Naziv",
        .polja = {{"Općenito", "Naziv", "Naziv:", TekstK},
                  {"Općenito", "InventurniBroj", "Inv. broj:", TekstK},
                  {"Općenito", "InventurnaOznaka", "Inv. oznaka:", TekstK},
                  {"Općenito", "VijekTrajanja", "Vijek trajanja:", TekstK},
                  {"Općenito", "DatumNabave", "Datum nabave:", DatumK},
                  {"Općenito", "DatumRasknjizenja", "Datum rasknjiženja:", DatumK},
                  {"Općenito", "ObracunAmortizacije", "Obračun amortizacije:", KvacicaK},
                  {"Općenito", "AmortizacijskaSkupinaID", "Amort. skupina:", PopisK,
                   "SELECT ID, Naziv || ' (' || COALESCE(Stopa, 0)::float8::text || '%)' AS Naziv FROM "
                   "OsnovnaAmortizacijskeSkupine ORDER BY Naziv"},
                  {"Općenito", "KontoNabaveID", "Konto nabave:", PopisK, kKonta, "Konto", "Naziv"},
                  {"Općenito", "KontoIspravkaID", "Konto ispravka:", PopisK, kKonta, "Konto", "Naziv"},
                  {"Općenito", "Opis", "Opis (ulazni rn. broj):", TekstK},
                  {"Općenito", "NamjenaID", "Namjena:", PopisK,
                   "SELECT ID, Naziv FROM OsnovnaNamjene ORDER BY Naziv"}},
        .tablicaStavki = "OsnovnaStavke",
        .redoslijedStavki = "VeznaOznaka, Datum, RedniBroj",
        .poljaStavki =
            {{"Stavke", "VeznaOznaka", "Identifikator:", TekstK},
             {"Stavke", "Datum", "Datum:", DatumK},
             {"Stavke", "OpisKnjizenja", "Opis knjiženja:", TekstK},
             {"Stavke", "OsnovnoSredstvoID", "Osnovno sredstvo:", PopisK,
              "SELECT ID, Naziv FROM OsnovnaZaglavlja WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
             {"Stavke", "DokumentID", "Dokum. osn. sred.:", PopisK,
              "SELECT ID, Naziv FROM OsnovnaDokumenti ORDER BY Naziv"},
             {"Stavke", "PoslovniPartnerID", "Poslovni partner:", PopisK,
              "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
             {"Stavke", "Opis", "Opis:", TekstK},
             {"Stavke", "Kolicina", "Količina:", TekstK},
             {"Stavke", "PostotakAmortizacije", "Amortizacija: (%)", TekstK},
             {"Stavke", "MjestoTroskaID", "Mjesto troška:", PopisK,
              "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
             {"Stavke", "NosiocTroskaID", "Nosioc troška:", PopisK,
              "SELECT ID, Naziv FROM OsnovnaNosiociTroska WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv"},
             {"Stavke", "KontoID", "Konto:", PopisK, kKonta, "Konto", "Naziv"},
             {"Stavke", "NabavniDugovniIznos", "Nabavni dugovni iznos:", TekstK},
             {"Stavke", "NabavniPotrazniIznos", "Nabavni potražni iznos:", TekstK},
             {"Stavke", "IspravakDugovniIznos", "Ispravak dugovni iznos:", TekstK},
             {"Stavke", "IspravakPotrazniIznos", "Ispravak potražni iznos:", TekstK},
             {"Stavke", "RedniBroj", "Redni broj:", TekstK}},
        .obavezna = {{"Naziv", "Niste upisali naziv osnovnog sredstva."}},
        .stupciGrida = {{"Naziv", "Naziv"},
                        {"InventurniBroj", "Inv. br."},
                        {"DatumNabave", "Datum nabave"},
                        {"InventurnaOznaka", "Inv. ozn."},
                        {"ObracunAmortizacije", "Obr. amort"},
                        {"AmortizacijskaSkupinaID", "Amort. skupina"},
                        {"VijekTrajanja", "Vijek traj."},
                        {"NamjenaID", "Namjena"},
                        {"Opis", "Opis"},
                        {"KontoNabaveID:Konto", "Konto nab."},
                        {"KontoNabaveID", "Naziv konta nab."},
                        {"KontoIspravkaID:Konto", "Konto ispr."},
                        {"KontoIspravkaID", "Naziv konta ispr."}}};
    return opis;
}

// Collects the failed checks into one text, so the user sees them together; an empty result means
// the line may be saved. An invalid date skips both date checks, and a currency other than HRK or
// EUR has no date limit.
QString ProvjeriStavku(const QString& oznaka, const QDate& datum, bool imaIznos, bool negativnaStopa) {
    QString r;
    if (!imaIznos)
        r += QStringLiteral("- Ne možete proknjižiti stavku bez iznosa.\r\n");
    if (negativnaStopa)
        r += QStringLiteral("- Postotak amortizacije ne može biti negativan.\r\n");
    // The last day accepted for kuna is 31.12.2022: a line dated 1.1.2023 is refused.
    if (oznaka == QLatin1String("HRK") && datum.isValid() && datum > QDate(2022, 12, 31))
        r += QStringLiteral("- Za kunsku knjigu datum mora biti manji od 1.1.2023.\r\n");
    // The first day accepted for euro is also 31.12.2022, while 30.12.2022 is refused. That one
    // day is therefore valid in both currencies, so closing and opening lines can both carry it.
    if (oznaka == QLatin1String("EUR") && datum.isValid() && datum < QDate(2022, 12, 31))
        r += QStringLiteral("- Za euro knjigu datum mora biti veći od 30.12.2022.\r\n");
    return r;
}

// Finds the value-adjustment account linked to an acquisition account. If several are linked, the
// one with the lowest key is taken, so repeated calls agree; with no account given or no link the
// result is empty, which predloziKontoIspravka reads as "nothing to propose".
QString KontoIspravkaZaKonto(ado::TADOConnection& conn, const QString& kontoID) {
    if (kontoID.isEmpty())
        return {};
    return conn
        .ExecuteScalar("SELECT KontoIspravkaID FROM KontniPlanKontaIspravka WHERE KontoID = " +
                       funkcije::KljucLiteral(kontoID) +
                       " AND KontoIspravkaID IS NOT NULL ORDER BY KontoIspravkaID LIMIT 1")
        .toString();
}

namespace {

// Brings a key to one form for comparison only, as braces and letter case may differ: "{AB12}" and
// "ab12" both become "ab12". Empty stays empty.
QString IstiKljuc(const QString& id) {
    return QString(id).remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

// An account field by number and by name: beside the number's lookup edit a second one over
// the same chart and key, either found by its own column and filling the other.
void KontoSNazivom(framework::TKWLookupEdit* broj) {
    QWidget* panel = broj->parentWidget();
    auto* forma = qobject_cast<QFormLayout*>(panel->layout());
    if (!forma)
        return;
    int redak = -1;
    QFormLayout::ItemRole uloga = QFormLayout::FieldRole;
    forma->getWidgetPosition(broj, &redak, &uloga);
    // The row stays -1 when the edit is not in this form layout; the field is then left as a
    // single edit.
    if (redak < 0)
        return;
    auto* oba = new QWidget(panel);
    auto* l = new QHBoxLayout(oba);
    l->setContentsMargins(0, 0, 0, 0);
    auto* naziv = new framework::TKWLookupEdit(oba);
    naziv->setObjectName(broj->objectName() + QStringLiteral("Naziv"));
    // The new edit shares the number edit's list, dataset and field, so both show and write the
    // same key. They differ only in which column they display and which they take as the second
    // one.
    naziv->LookupDataSet = broj->LookupDataSet;
    naziv->LookupResultField = QStringLiteral("Naziv");
    naziv->LookupResultField2 = QStringLiteral("Konto");
    naziv->SetDataSet(broj->DataSet());
    naziv->SetFieldName(broj->FieldName());
    broj->LookupResultField2 = QStringLiteral("Naziv");
    // The link is set in both directions, since the user may choose from either edit and the other
    // has to follow.
    broj->Pair = naziv;
    naziv->Pair = broj;
    broj->setMaximumWidth(110);
    // The cell must be emptied before the container goes in, because QFormLayout does not accept a
    // widget for an occupied cell. The label stays in its row, whose field from now on is the
    // container and no longer the number edit.
    forma->removeWidget(broj);
    l->addWidget(broj);
    l->addWidget(naziv, 1);
    forma->setWidget(redak, QFormLayout::FieldRole, oba);
}

// A value the form proposes for the user to overwrite (a new card's inventory number) is selected
// whenever the user enters its edit, by a click as by the keyboard, so that what he types takes
// its place; a click that drags a selection of its own keeps it.
class OznaciPrijedlog : public QObject {
public:
    // The edit is the parent, so the filter is destroyed with it and the caller need not keep the
    // pointer. The predicate is asked again at each event, because the text stops being a proposal
    // once the user changes it.
    OznaciPrijedlog(QLineEdit* edit, std::function<bool()> jePrijedlog)
        : QObject(edit), edit_(edit), jePrijedlog_(std::move(jePrijedlog)) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && jePrijedlog_()) {
            // On a click the focus arrives before the mouse press is handled, and the press would
            // place the cursor and drop a selection made now. The click is only noted here and the
            // selection is made when the button is released.
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                klikom_ = true;
            else
                QTimer::singleShot(0, edit_, [e = QPointer<QLineEdit>(edit_)] {
                    if (e && e->hasFocus())
                        e->selectAll();
                });
        } else if (e->type() == QEvent::MouseButtonRelease && klikom_) {
            klikom_ = false;
            // Text already selected at release comes from the user's own drag and is kept.
            if (!edit_->hasSelectedText() && jePrijedlog_())
                edit_->selectAll();
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the edit cancels a noted click, so a later release is not taken for the one
            // that brought the focus.
            klikom_ = false;
        }
        // The filter only watches; returning true would keep the event from the edit.
        return false;
    }

private:
    QLineEdit* edit_;
    std::function<bool()> jePrijedlog_;
    bool klikom_ = false;
};

} // namespace

// Order matters here: the combo is filled and the filter box checked before their signals are
// connected near the end, so building the form does not reload the cards. The first load is left
// to FormShow.
TfrmOsnovnaKnjizenje::TfrmOsnovnaKnjizenje(QWidget* owner, const QString& modul, const QString& ro)
    : TfrmSifarnik(owner, modul, OpisKnjizenja()), ro_(ro) {
    auto* vrh = new QWidget(pnlLeft);
    auto* f = new QFormLayout(vrh);
    f->setContentsMargins(0, 0, 0, 0);
    cbKnjiga = new QComboBox(vrh);
    cbKnjiga->setObjectName(QStringLiteral("cbKnjiga"));
    f->addRow(QStringLiteral("Knjiga:"), cbKnjiga);
    cbNerasknjizene = new QCheckBox(QStringLiteral(" prikaži samo nerasknjižene stavke"), vrh);
    cbNerasknjizene->setObjectName(QStringLiteral("cbNerasknjizene"));
    cbNerasknjizene->setChecked(true);
    f->addRow(cbNerasknjizene);
    if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout()))
        l->insertWidget(0, vrh);
    ado::TADOQuery knjige;
    knjige.SetConnection(qMain->Connection());
    // The left joins keep a book that has no type or no currency in the list. Each item's data
    // holds three texts read elsewhere by position: 0 is the key, 1 the type and 2 the currency
    // code, so their order must not change.
    knjige.SQL.SetText(
        QStringLiteral("SELECT K.ID, K.Naziv, V.Naziv AS Vrsta, VA.TroslovnaOznaka AS Valuta FROM "
                       "OsnovnaKnjige K LEFT JOIN OsnovnaVrsteKnjiga V ON V.ID = K.VrstaKnjigeID LEFT "
                       "JOIN Valute VA ON VA.ID = K.ValutaID ORDER BY K.Naziv"));
    knjige.Open();
    for (; !knjige.Eof(); knjige.Next())
        cbKnjiga->addItem(knjige.FieldByName(QStringLiteral("Naziv")).AsString(),
                          QStringList{knjige.FieldByName(QStringLiteral("ID")).AsString(),
                                      knjige.FieldByName(QStringLiteral("Vrsta")).AsString(),
                                      knjige.FieldByName(QStringLiteral("Valuta")).AsString()});
    // If no book has this name, findText gives -1 and the combo keeps the selection it already
    // has.
    const int zadana = cbKnjiga->findText(QStringLiteral("Osnovna sredstva u upotrebi"));
    if (zadana >= 0)
        cbKnjiga->setCurrentIndex(zadana);
    // A starting statement limited to cards without a book; it stands until OsvjeziZaglavlja puts
    // in the one for the chosen book and entity.
    qMain->SQL.SetText(QStringLiteral("SELECT ") + QLatin1String(kStupciKartice) +
                       QStringLiteral(" FROM OsnovnaZaglavlja WHERE KnjigaID IS NULL"));
    // The entity's lists: its cards of every book, its cost centres and cost bearers.
    for (const char* ime : {"edtOsnovnoSredstvoID", "edtMjestoTroskaID", "edtNosiocTroskaID"})
        if (auto* e = findChild<framework::TKWLookupEdit*>(QString::fromLatin1(ime)))
            if (auto* q = dynamic_cast<ado::TADOQuery*>(e->LookupDataSet)) {
                QString t = q->SQL.Text();
                // The placeholder is replaced as plain text and not bound as a parameter, so the
                // key has to go in as a finished SQL literal.
                t.replace(QLatin1String(":RO"), funkcije::KljucLiteral(ro_));
                q->SQL.SetText(t);
            }
    // The card's acquisition and value-adjustment accounts and the line's account by number and name.
    for (const char* ime : {"edtKontoNabaveID", "edtKontoIspravkaID", "edtKontoID"})
        if (auto* e = findChild<framework::TKWLookupEdit*>(QString::fromLatin1(ime)))
            KontoSNazivom(e);
    if (qStavke) {
        qStavke->AfterInsert = [this](ado::TDataSet& d) { framework::Guard([&] { stavkaNakonUnosa(d); }); };
        // Unlike the insert handler this one is not wrapped in Guard: the abort raised for a bad
        // line has to reach the post that called it in order to stop it.
        qStavke->BeforePost = [this](ado::TDataSet& d) { stavkaPrijeSpremanja(d); };
        qStavke->AfterScroll = [this](ado::TDataSet&) { prilagodiStopu(); };
        if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtVeznaOznaka")))
            e->setToolTip(kPomocIdentifikatora);
    }
    if (auto* broj = findChild<QLineEdit*>(QStringLiteral("edtInventurniBroj")))
        new OznaciPrijedlog(broj, [this, broj] {
            // The number counts as a proposal only on a card being inserted and while the edit
            // still shows it. With 42 proposed, entering the edit selects it; once the user has
            // typed 57 the text is his and is no longer selected.
            return qMain->State() == ado::dsInsert && predlozeniBroj_ > 0 &&
                   broj->text() == QString::number(predlozeniBroj_);
        });
    connect(cbKnjiga, &QComboBox::currentIndexChanged, this,
            [this] { framework::Guard([this] { OsvjeziZaglavlja(); }); });
    connect(cbNerasknjizene, &QCheckBox::toggled, this,
            [this] { framework::Guard([this] { OsvjeziZaglavlja(); }); });
    btnIspisi->setText(QStringLiteral("Pregled"));
    // The right mouse button on the lines prints the current line's sheet.
    if (auto* g = findChild<QWidget*>(QStringLiteral("grdStavke"))) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& tocka) {
            QMenu izbornik(this);
            izbornik.addAction(QStringLiteral("Pregled"), this,
                               [this] { framework::Guard([this] { IspisStavke(); }); });
            izbornik.exec(g->mapToGlobal(tocka));
        });
    }
}

// Does nothing without a current line. The report calls go in a fixed order, begin, write, end,
// and the page is built first, so a failure while building it leaves no report begun.
void TfrmOsnovnaKnjizenje::IspisStavke() {
    if (!qStavke || !qStavke->Active() || qStavke->IsEmpty())
        return;
    const QString h =
        HtmlListaStavke(*qMain->Connection(), qStavke->FieldByName(QStringLiteral("ID")).AsString());
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepWrite(h);
    framework::izvjestaj::RepEnd(this, false);
}

// Key of the chosen book, or an empty string when no book is chosen.
QString TfrmOsnovnaKnjizenje::KnjigaID() const {
    const QStringList d = cbKnjiga->currentData().toStringList();
    return d.isEmpty() ? QString() : d.first();
}

void TfrmOsnovnaKnjizenje::FormShow() {
    TfrmSifarnik::FormShow();
    // The base class shows the form first, then the cards are loaded. The field hooks below come
    // after that, because they are attached to the datasets' field objects.
    OsvjeziZaglavlja();
    if (ado::TField* f = qMain->FindField(QStringLiteral("KontoNabaveID")))
        f->OnChange = [this](ado::TField& k) { framework::Guard([&] { predloziKontoIspravka(k); }); };
    if (qStavke && qStavke->Active()) {
        // Moving between lines already adjusts the form through AfterScroll; this hook covers a
        // change of document within the same line.
        if (ado::TField* f = qStavke->FindField(QStringLiteral("DokumentID")))
            f->OnChange = [this](ado::TField&) { framework::Guard([this] { prilagodiStopu(); }); };
        // The lines' grid names its columns as the card's sheet does.
        const std::pair<const char*, const char*> naslovi[] = {{"VeznaOznaka", "Ident"},
                                                               {"OpisKnjizenja", "Opis knjiž."},
                                                               {"OsnovnoSredstvoID", "Osn. sred."},
                                                               {"Kolicina", "Količina"},
                                                               {"NabavniDugovniIznos", "Nab. dugovni"},
                                                               {"NabavniPotrazniIznos", "Nab. potraž."},
                                                               {"PostotakAmortizacije", "% amort."},
                                                               {"IspravakDugovniIznos", "Ispr. dugovni"},
                                                               {"IspravakPotrazniIznos", "Ispr. potraž."},
                                                               {"Datum", "Datum"}};
        for (const auto& [polje, naslov] : naslovi)
            if (ado::TField* f = qStavke->FindField(QString::fromLatin1(polje)))
                f->SetDisplayLabel(QString::fromUtf8(naslov));
    }
}

// Rebuilds the card query from the chosen book, the entity and the filter box, then shows or hides
// the edits that depend on the book.
void TfrmOsnovnaKnjizenje::OsvjeziZaglavlja() {
    QString sql = QStringLiteral("SELECT ") + QLatin1String(kStupciKartice) +
                  QStringLiteral(" FROM OsnovnaZaglavlja WHERE KnjigaID = ") +
                  funkcije::KljucLiteral(KnjigaID()) + QStringLiteral(" AND RadnaOrganizacijaID = ") +
                  funkcije::KljucLiteral(ro_);
    // With the box checked, a card that has been given a write-off date drops out of the list at
    // the next reload.
    if (cbNerasknjizene->isChecked())
        sql += QStringLiteral(" AND (OsnovnaZaglavlja.DatumRasknjizenja IS NULL) ");
    sql += QStringLiteral(" ORDER BY Naziv");
    // Changing the book or the filter in the middle of an entry discards the unsaved card; it is
    // cancelled before the dataset is closed.
    if (ado::InEditModes(qMain->State()))
        qMain->Cancel();
    qMain->Close();
    qMain->SQL.SetText(sql);
    qMain->Open();
    const QStringList d = cbKnjiga->currentData().toStringList();
    // This test goes by the book's name, while the one for the line's asset field below goes by
    // the book's type from the item data. Renaming a book can thus change the first but not the
    // second.
    const bool sitan = cbKnjiga->currentText() == QLatin1String("Sitan inventar");
    for (const char* ime : {"chkObracunAmortizacije", "edtAmortizacijskaSkupinaID"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(ime)))
            w->setVisible(!sitan);
    const bool osnovna = d.size() > 1 && d[1] == QLatin1String("Osnovno sredstvo");
    if (auto* w = findChild<QWidget*>(QStringLiteral("edtOsnovnoSredstvoID")))
        w->setVisible(!osnovna);
}

void TfrmOsnovnaKnjizenje::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    // The entity and the book have no edit on the form, yet OsvjeziZaglavlja filters by both;
    // without them a saved card would be missing from the list after a reload.
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(ro_);
    d.FieldByName(QStringLiteral("KnjigaID")).SetAsString(KnjigaID());
    d.FieldByName(QStringLiteral("DatumNabave")).SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    d.FieldByName(QStringLiteral("ObracunAmortizacije")).SetAsBoolean(true);
    predlozeniIspravak_.clear();
    DohvatiIduciInventurniBroj();
}

// The adjustment account proposed belongs to the card it was proposed on: another card, a saved
// one or one opened for editing starts without it, so an account the user chose stays his.
void TfrmOsnovnaKnjizenje::qMainAfterEdit(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterEdit(d);
    predlozeniIspravak_.clear();
}

void TfrmOsnovnaKnjizenje::qMainAfterPost(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterPost(d);
    predlozeniIspravak_.clear();
}

void TfrmOsnovnaKnjizenje::qMainAfterScroll(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterScroll(d);
    predlozeniIspravak_.clear();
}

// Keeps the value-adjustment account in step with the acquisition account without overwriting the
// user's choice. Say account A is linked to X and B to Y: choosing A on a new card fills in X, and
// changing to B replaces it with Y. If the user then picks Z himself, a further change of the
// acquisition account leaves Z alone.
void TfrmOsnovnaKnjizenje::predloziKontoIspravka(ado::TField& kontoNabave) {
    if (!ado::InEditModes(qMain->State()))
        return;
    ado::TADOConnection& c = *qMain->Connection();
    const QString novi = KontoIspravkaZaKonto(c, kontoNabave.AsString());
    ado::TField& ispravak = qMain->FieldByName(QStringLiteral("KontoIspravkaID"));
    const QString sada = IstiKljuc(ispravak.AsString());
    // The current account may be replaced if it is empty, if it is the last proposal, or if, on a
    // stored card, it is the one linked to the acquisition account held before the change. The
    // last case is needed because opening a card for editing clears the remembered proposal: a
    // card stored with A and X still moves to Y when A becomes B.
    const bool predlozen = sada.isEmpty() || sada == IstiKljuc(predlozeniIspravak_) ||
                           (qMain->State() == ado::dsEdit &&
                            sada == IstiKljuc(KontoIspravkaZaKonto(c, kontoNabave.OldValue().toString())));
    if (!predlozen)
        return;
    // An acquisition account with no linked one takes the previous proposal away, so that no
    // value-adjustment account of another account is saved unseen.
    if (novi.isEmpty()) {
        if (!sada.isEmpty())
            ispravak.Clear();
        predlozeniIspravak_.clear();
        return;
    }
    ispravak.SetAsString(novi);
    predlozeniIspravak_ = novi;
}

// Proposes the highest number found for the entity and book plus one, so 41 gives 42. The number
// is also remembered, since the edit's filter compares the text with it to tell a proposal from a
// typed value.
void TfrmOsnovnaKnjizenje::DohvatiIduciInventurniBroj() {
    if (!ado::InEditModes(qMain->State()))
        return;
    predlozeniBroj_ = NajveciInventurniBroj(*qMain->Connection(), ro_, KnjigaID()) + 1;
    qMain->FieldByName(QStringLiteral("InventurniBroj")).SetAsInteger(predlozeniBroj_);
}

void TfrmOsnovnaKnjizenje::stavkaNakonUnosa(ado::TDataSet& d) {
    d.FieldByName(QStringLiteral("ZaglavljeID"))
        .SetAsString(qMain->FieldByName(QStringLiteral("ID")).AsString());
    d.FieldByName(QStringLiteral("Datum")).SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    d.FieldByName(QStringLiteral("VeznaOznaka")).SetAsInteger(1);
    ado::TADOConnection& c = *qMain->Connection();
    const QString kartica = funkcije::KljucLiteral(qMain->FieldByName(QStringLiteral("ID")).AsString());
    // One above the highest number among the card's stored lines: the first line gets 0 + 1 = 1,
    // and after 1, 2 and 5 comes 6, so gaps are not filled.
    d.FieldByName(QStringLiteral("RedniBroj"))
        .SetAsInteger(
            c.ExecuteScalar("SELECT COALESCE(MAX(RedniBroj), 0) + 1 FROM OsnovnaStavke WHERE ZaglavljeID = " +
                            kartica)
                .toInt());
    // Only a card with no stored line gets quantity 1 and the document "Upotreba". If there is no
    // document of that name, the field is left for the user.
    if (c.ExecuteScalar("SELECT count(*) FROM OsnovnaStavke WHERE ZaglavljeID = " + kartica).toInt() == 0) {
        d.FieldByName(QStringLiteral("Kolicina")).SetAsInteger(1);
        const QString upotreba =
            c.ExecuteScalar(
                 QStringLiteral("SELECT ID FROM OsnovnaDokumenti WHERE Naziv = 'Upotreba' LIMIT 1"))
                .toString();
        if (!upotreba.isEmpty())
            d.FieldByName(QStringLiteral("DokumentID")).SetAsString(upotreba);
    }
    // Later lines get no document here, so the hook on DokumentID does not run for them; this call
    // adjusts the form for them too.
    prilagodiStopu();
}

// Fits the line's edits to its document. It runs on moving between lines, on a change of document
// and after an insert, so it must tolerate datasets that are not open yet and a line without a
// document.
void TfrmOsnovnaKnjizenje::prilagodiStopu() {
    if (!qStavke || !qStavke->Active() || !qMain->Active())
        return;
    const QString dokument = qStavke->FieldByName(QStringLiteral("DokumentID")).AsString();
    const QString naziv = dokument.isEmpty()
                              ? QString()
                              : qMain->Connection()
                                    ->ExecuteScalar("SELECT Naziv FROM OsnovnaDokumenti WHERE ID = " +
                                                    funkcije::KljucLiteral(dokument))
                                    .toString();
    // The rate can be entered for any document except "Upotreba", and also while no document is
    // chosen.
    if (auto* w = findChild<QWidget*>(QStringLiteral("edtPostotakAmortizacije")))
        w->setEnabled(naziv != QLatin1String("Upotreba"));
    // The date of a card's first line is the date of putting into use.
    const QString kartica = funkcije::KljucLiteral(qMain->FieldByName(QStringLiteral("ID")).AsString());
    // The label is reached through the form layout that holds the date edit. The count sees stored
    // lines only, so "Datum upotrebe:" stands while the card's first line is being entered and
    // "Datum:" when the card already has one.
    if (auto* e = kartica.isEmpty() ? nullptr : findChild<QWidget*>(QStringLiteral("edtDatum")))
        if (auto* l = qobject_cast<QFormLayout*>(e->parentWidget() ? e->parentWidget()->layout() : nullptr))
            if (auto* natpis = qobject_cast<QLabel*>(l->labelForField(e)))
                natpis->setText(
                    qMain->Connection()
                                ->ExecuteScalar("SELECT count(*) FROM OsnovnaStavke WHERE ZaglavljeID = " +
                                                kartica)
                                .toInt() > 0
                        ? QStringLiteral("Datum:")
                        : QStringLiteral("Datum upotrebe:"));
    // The explanation appears only while a line is being entered or changed; browsing through
    // stored upgrade lines stays silent.
    if (naziv == QLatin1String("Nadogradnja") && qStavke->State() != ado::dsBrowse)
        framework::ShowMessage(kPorukaNadogradnje);
}

// Gathers what ProvjeriStavku needs and stops the save if it reports anything. One amount other
// than zero among the four is enough, so 0, 0, 0 and 125.50 pass, and a negative amount counts as
// well.
void TfrmOsnovnaKnjizenje::stavkaPrijeSpremanja(ado::TDataSet& d) {
    bool imaIznos = false;
    for (const char* p :
         {"NabavniDugovniIznos", "NabavniPotrazniIznos", "IspravakDugovniIznos", "IspravakPotrazniIznos"})
        if (d.FieldByName(QString::fromLatin1(p)).AsCurrency() != rtl::Currency())
            imaIznos = true;
    const QStringList k = cbKnjiga->currentData().toStringList();
    const QVariant datum = d.FieldByName(QStringLiteral("Datum")).Value();
    // A book without currency data passes an empty code and a missing date passes an invalid one;
    // in either case the date limits do not apply.
    const QString poruka = ProvjeriStavku(
        k.size() > 2 ? k[2] : QString(), datum.isNull() ? QDate() : datum.toDateTime().date(), imaIznos,
        d.FieldByName(QStringLiteral("PostotakAmortizacije")).AsCurrency() < rtl::Currency());
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        // The message alone would let the post go on; the abort is what keeps the line from being
        // written.
        framework::Abort();
    }
}

// Prints the inventory card sheet as of today. KarticeIstogBroja picks the cards to print starting
// from the current card's key, so an empty list is turned away first, before a report is begun.
void TfrmOsnovnaKnjizenje::btnIspisiClick() {
    if (qMain->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema stavki za ispis"));
        return;
    }
    ado::TADOConnection& c = *qMain->Connection();
    const QString h = HtmlInventarneKartice(
        c, ro_, KarticeIstogBroja(c, ro_, qMain->FieldByName(QStringLiteral("ID")).AsString()),
        QDate::currentDate(), QDate(), QString());
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepWrite(h);
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace assets
