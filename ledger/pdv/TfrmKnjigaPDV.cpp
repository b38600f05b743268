/*
 * Runs the common life of a VAT book entry: it opens the book row of one journal item, or starts a
 * new one, and then validates, saves or deletes it. Otvori loads the item, otvoriUpite opens the
 * queries and attaches the change handlers, and FormShow finally switches the rules on for a
 * stored row. The derived dialogs supply the amount rules through PoveziPravila, PopuniNoviRed,
 * OcistiPoljaDrugeKnjige and ProvjeriRed. Three pieces of state steer the handlers: bezPravila_
 * mutes them, InitOk marks a dialog already shown, and Skip breaks the loop between the days box
 * and the due date. Saving and deleting both take the item's lock inside a transaction before
 * deciding anything.
 */
#include "ledger/pdv/TfrmKnjigaPDV.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "ledger/pdv/Okruzenje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonForms.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace ledger::pdv {

namespace {

// Finds the name a message uses for a field: its form label without the colon ("Iznos:" gives
// "Iznos"), else the tooltip, which PoljeIznosa sets to the column name, else the object name
// without its three-letter "edt" prefix. Fields on the grid pages have no form label and take the
// later ways.
QString natpisPoljaKnjige(QWidget* polje) {
    auto* forma = polje->parentWidget();
    if (!forma)
        return polje->objectName();
    if (auto* l = qobject_cast<QFormLayout*>(forma->layout()))
        if (auto* natpis = qobject_cast<QLabel*>(l->labelForField(polje)))
            return natpis->text().remove(':').trimmed();
    return polje->toolTip().isEmpty() ? polje->objectName().mid(3) : polje->toolTip();
}

// IznosUValuti times the rate, to the four places of an amount (the rate has six).
rtl::Currency umnozakTecaja(rtl::Currency iznos, double tecaj) {
    // The rate becomes whole millionths first, so binary noise in the double does not reach the
    // amount. For 100.0000 at 7.5345 the raw value 1000000 times 7534500, divided by a million, is
    // 7534500, that is 753.4500.
    const long double mikro = std::llround(tecaj * 1000000.0);
    return rtl::Currency::fromRaw(std::llroundl(static_cast<long double>(iznos.raw()) * mikro / 1000000.0L));
}

} // namespace

// opis is moved into opis_, so the body must read opis_ alone. The queries get their text here but
// stay closed until otvoriUpite.
TfrmKnjigaPDV::TfrmKnjigaPDV(QWidget* owner, OpisKnjige opis)
    : TfrmInheritForm(owner), opis_(std::move(opis)) {
    setObjectName("frm" + opis_.prefiks + opis_.vrsta);
    SetCaption(opis_.naslov);
    setModal(true);
    qMain = AddQuery("qMain");
    // The row is looked up by the journal item, not by its own ID: an empty result is what tells
    // Otvori to start a new row.
    qMain->SQL.SetText("SELECT * FROM " + opis_.tablica + " WHERE StavkaID = :StavkaID");
    dsMain = AddDataSource(qMain);
    qKnjige = AddQuery("qKnjige");
    // The flags are coalesced so that a null reads as 0. The two Donos columns name the carry-over
    // books that Otvori uses for an opening voucher.
    qKnjige->SQL.SetText(
        "SELECT k.ID, k.DonosID, k.DonosPremaNaplacenojNaknadiID, k.Naziv, COALESCE(k.KnjigaEU, 0) AS "
        "KnjigaEU, "
        "COALESCE(k.KnjigaTPPO, 0) AS KnjigaTPPO, COALESCE(k.NeUlaziUPDVObrazac, 0) AS NeUlaziUPDVObrazac, "
        "k.InicijalnaEUKnjigaIRAID FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
        "k.OpisPorezneKnjigeID WHERE o.Naziv = :Vrsta ORDER BY k.Naziv");
    qKnjige->Parameters.ParamByName("Vrsta").SetValue(opis_.vrsta);
    qValute = AddQuery("qValute");
    qValute->SQL.SetText("SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv");
    qVrsteDokumenata = AddQuery("qVrsteDokumenata");
    qVrsteDokumenata->SQL.SetText("SELECT ID, Oznaka, Opis FROM eRacunVrsteDokumenata ORDER BY Oznaka");

    auto* glavni = new QVBoxLayout(this);
    izgradiVrh();
    pcKnjiga = new QTabWidget(this);
    pcKnjiga->setObjectName("pcKnjiga");
    // The user does not switch pages; PrikaziStranicuKnjige picks one by the chosen book.
    pcKnjiga->tabBar()->hide();
    tsHR = new QWidget(pcKnjiga);
    tsHR->setObjectName("tsHR");
    tsEU = new QWidget(pcKnjiga);
    tsEU->setObjectName("tsEU");
    // The pages keep their names; the tabs show none.
    pcKnjiga->addTab(tsHR, opis_.stranicaHR);
    pcKnjiga->addTab(tsEU, opis_.stranicaEU);
    // Found by the name izgradiVrh gave it, so that call has to come first and the name must not
    // change in one place alone.
    glavni->addWidget(findChild<QWidget*>("pnlVrh"));
    glavni->addWidget(pcKnjiga, 1);

    auto* gumbi = new QHBoxLayout;
    btnObrisi = new QPushButton("O&briši", this);
    btnObrisi->setObjectName("btnObrisi");
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnOdustani = new QPushButton("&Odustani", this);
    btnOdustani->setObjectName("btnOdustani");
    gumbi->addWidget(btnObrisi);
    gumbi->addStretch(1);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnOdustaniClick(); }); });
    connect(btnObrisi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnObrisiClick(); }); });
}

TfrmKnjigaPDV::~TfrmKnjigaPDV() = default;

void TfrmKnjigaPDV::izgradiVrh() {
    auto* vrh = new QWidget(this);
    vrh->setObjectName("pnlVrh");
    auto* l = new QFormLayout(vrh);
    cmbKnjiga = new QComboBox(vrh);
    cmbKnjiga->setObjectName("cmbKnjiga");
    l->addRow(opis_.natpisKnjige, cmbKnjiga);
    edtDatumDokumenta = DateEdit(vrh, dsMain, "DatumDokumenta", opis_.natpisDatuma);
    auto* dani = new QWidget(vrh);
    auto* dl = new QHBoxLayout(dani);
    dl->setContentsMargins(0, 0, 0, 0);
    // The days box is not bound to a column. Its number is derived from the document and due dates
    // when a row is opened, and typing in it moves the due date.
    edtDani = new QLineEdit(dani);
    edtDani->setObjectName("edtDani");
    edtDani->setMaximumWidth(60);
    edtDatumValute = new framework::TKWDateEdit(dani);
    edtDatumValute->setObjectName("edtDatumValute");
    edtDatumValute->SetDataSet(qMain);
    edtDatumValute->SetFieldName("DatumValute");
    dl->addWidget(edtDani);
    dl->addWidget(edtDatumValute, 1);
    l->addRow(opis_.natpisDospijeca, dani);
    edtDatumIsporuke = DateEdit(vrh, dsMain, "DatumIsporuke", "Datum isporuke:");
    edtBrojRacuna = Edit(vrh, dsMain, opis_.brojRacuna, opis_.natpisBroja);
    edtBrojRacuna->setMaxLength(25);
    edtUkupno = Edit(vrh, dsMain, opis_.ukupno, "Iznos:");
    poljaIznosa_ << edtUkupno;
    edtVrstaDokumenta = new QLineEdit(vrh);
    edtVrstaDokumenta->setObjectName("edtVrstaDokumenta");
    edtVrstaDokumenta->setMaxLength(10);
    l->addRow("Vrsta dokumenta:", edtVrstaDokumenta);
    edtRbr = Edit(vrh, dsMain, opis_.rbr, "Rbr. knjige:");
    edtRbr->setReadOnly(true);
    // activated fires for a choice by the user and not for setCurrentIndex, so
    // ProcitajZastaviceKnjige can move the selection without writing to the row. Setting the field
    // then runs the KnjigaID handler, which does the rest of the switch.
    connect(cmbKnjiga, &QComboBox::activated, this, [this](int i) {
        framework::Guard([this, i] {
            if (!UIzmjeni())
                return;
            qMain->FieldByName("KnjigaID").SetValue(cmbKnjiga->itemData(i));
        });
    });
    // Made here without a place in the layout, as a child of the dialog; the derived page decides
    // where it goes or hides it.
    cmbValuta = new QComboBox(this);
    cmbValuta->setObjectName("cmbValuta");
    connect(cmbValuta, &QComboBox::activated, this, [this](int i) {
        framework::Guard([this, i] {
            if (UIzmjeni())
                qMain->FieldByName("ValutaID").SetValue(cmbValuta->itemData(i));
        });
    });
    // textChanged fires for setText as well. Otvori uses this to turn its default days into a due
    // date, while code that merely shows the days sets Skip around the call.
    connect(edtDani, &QLineEdit::textChanged, this,
            [this] { framework::Guard([this] { danaPromijenjeno(); }); });
}

// Adding the field to poljaIznosa_ is what puts its text under the number check before saving. The
// object name is "edt" plus the column, so a second field for the same column on another page
// needs renaming by the caller.
framework::TDBEdit* TfrmKnjigaPDV::PoljeIznosa(QWidget* parent, const QString& stupac) {
    auto* e = new framework::TDBEdit(parent);
    e->setObjectName("edt" + stupac);
    e->SetDataSource(dsMain);
    e->SetDataField(stupac);
    e->setAlignment(Qt::AlignRight);
    e->setToolTip(stupac);
    poljaIznosa_ << e;
    return e;
}

QLabel* TfrmKnjigaPDV::Ukupno(QWidget* parent, const QString& ime) {
    auto* l = new QLabel("0,00", parent);
    l->setObjectName("lblUkupno" + ime);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ukupno_.insert(ime, l);
    return l;
}

// A name without a label is ignored, which lets a derived dialog compute the same totals for
// layouts that do not show all of them.
void TfrmKnjigaPDV::PostaviUkupno(const QString& ime, rtl::Currency iznos) {
    if (QLabel* l = ukupno_.value(ime))
        l->setText(shell::FormatirajIznos(iznos, 2));
}

QString TfrmKnjigaPDV::TekstUkupno(const QString& ime) const {
    QLabel* l = ukupno_.value(ime);
    return l ? l->text() : QString();
}

// Deriving amounts is allowed for a new row at once, but for a stored row only after FormShow has
// set InitOk. Opening an existing entry therefore does not recompute the amounts saved in it.
bool TfrmKnjigaPDV::PravilaAktivna() const {
    return bezPravila_ == 0 && (qMain->State() == ado::dsInsert || InitOk);
}

bool TfrmKnjigaPDV::UIzmjeni() const {
    return ado::InEditModes(qMain->State());
}

// Assigns the field's one handler, so a later call for the same column replaces the earlier rule.
// The mute is tested when the change happens, not when the rule is attached.
void TfrmKnjigaPDV::NaPromjenu(const QString& stupac, std::function<void()> pravilo) {
    qMain->FieldByName(stupac).OnChange = [this, pravilo = std::move(pravilo)](ado::TField&) {
        if (bezPravila_ == 0)
            pravilo();
    };
}

// A counter and not a flag, so that nested calls stay muted until the outermost one ends. The
// count is restored on an exception too; otherwise the rules would stay off for the rest of the
// dialog's life.
void TfrmKnjigaPDV::BezPravila(const std::function<void()>& posao) {
    ++bezPravila_;
    try {
        posao();
    } catch (...) {
        --bezPravila_;
        throw;
    }
    --bezPravila_;
}

// A null date comes back as an invalid QDate, which the date handlers test with isValid before
// they calculate.
QDate TfrmKnjigaPDV::DatumDokumenta() const {
    const ado::TField& f = qMain->FieldByName("DatumDokumenta");
    return f.IsNull() ? QDate() : f.AsDate();
}

void TfrmKnjigaPDV::ProcijeniSustavPDV() {
    roUSustavuPDV = stavka && funkcije::USustavuPDVaNaDan(veza(), stavka->RadnaOrganizacijaID,
                                                          QDateTime(DatumDokumenta(), QTime(0, 0)));
}

// Outside "Financijsko", "25%:" becomes "Stopa poreza 25%:".
QString TfrmKnjigaPDV::NatpisStope(const char* stopa) const {
    const QString s = QString::fromLatin1(stopa);
    return opis_.prefiks == "Financijsko" ? s : "Stopa poreza " + s;
}

// A chosen book found in the list gives its flags. With no book chosen, the row on which qKnjige
// stands gives them, and with a book that is not in the list the flags keep their earlier values.
// Locate moves the cursor of qKnjige, which callers reading it afterwards must reckon with.
void TfrmKnjigaPDV::ProcitajZastaviceKnjige() {
    const QVariant k = qMain->Active() ? qMain->FieldByName("KnjigaID").Value() : QVariant();
    if (!k.isNull() && qKnjige->Locate("ID", k)) {
        knjigaEU = qKnjige->FieldByName("KnjigaEU").AsInteger() == 1;
        knjigaTPPO = qKnjige->FieldByName("KnjigaTPPO").AsInteger() == 1;
    } else if (k.isNull() && !qKnjige->IsEmpty()) {
        knjigaEU = qKnjige->FieldByName("KnjigaEU").AsInteger() == 1;
        knjigaTPPO = qKnjige->FieldByName("KnjigaTPPO").AsInteger() == 1;
    }
    const int i = cmbKnjiga->findData(k);
    if (i >= 0)
        cmbKnjiga->setCurrentIndex(i);
}

void TfrmKnjigaPDV::PrikaziStranicuKnjige() {
    pcKnjiga->setTabVisible(0, !knjigaEU);
    pcKnjiga->setTabVisible(1, knjigaEU);
    pcKnjiga->setCurrentWidget(knjigaEU ? tsEU : tsHR);
}

QString TfrmKnjigaPDV::PitanjeIznosa() const {
    return opis_.pitanjeIznosa;
}

// The ID goes into each item's data, where the handlers and findData look for it. qKnjige is put
// back on its first row because the loop leaves it past the end. The blank currency at index 0
// stands for a null ValutaID and is the fallback when a currency is not found.
void TfrmKnjigaPDV::popuniKnjige() {
    cmbKnjiga->clear();
    for (qKnjige->First(); !qKnjige->Eof(); qKnjige->Next())
        cmbKnjiga->addItem(qKnjige->FieldByName("Naziv").AsString(), qKnjige->FieldByName("ID").Value());
    qKnjige->First();
    cmbValuta->clear();
    cmbValuta->addItem(QString(), QVariant());
    for (qValute->First(); !qValute->Eof(); qValute->Next())
        cmbValuta->addItem(qValute->FieldByName("Oznaka").AsString() + " - " +
                               qValute->FieldByName("Naziv").AsString(),
                           qValute->FieldByName("ID").Value());
}

// The order matters: the parameter is set while qMain is closed, formats and handlers need the
// fields of the open dataset, and the lists need the opened queries. stavka must be loaded before
// the call, since PoveziPravila may read it.
void TfrmKnjigaPDV::otvoriUpite(const QString& stavkaID) {
    qMain->Close();
    qMain->Parameters.ParamByName("StavkaID").SetValue(stavkaID);
    qMain->Open();
    qKnjige->Close();
    qKnjige->Open();
    qValute->Close();
    qValute->Open();
    qVrsteDokumenata->Close();
    qVrsteDokumenata->Open();
    for (const auto& polje : qMain->FieldList()) {
        ado::TField* f = polje.get();
        if (f->DataType() != ado::ftCurrency && f->DataType() != ado::ftBCD)
            continue;
        // The foreign-currency amount, its rate and the product are shown to four places, the
        // other amounts to two.
        const bool cetiri = f->FieldName() == "IznosUValuti" || f->FieldName() == "IznosUKunama" ||
                            f->FieldName() == "IznosTecaja";
        f->SetDisplayFormat(cetiri ? "###,###,###,##0.0000" : "###,###,###,##0.00");
        f->SetEditFormat(cetiri ? "##0.0000" : "##0.00");
    }
    popuniKnjige();
    poveziZajednicko();
    PoveziPravila();
}

void TfrmKnjigaPDV::poveziZajednicko() {
    // The flags come first, because both the page shown and the columns cleared depend on them.
    // Clearing is muted so that each emptied column does not start its own rule, and the totals
    // are then refreshed once.
    NaPromjenu("KnjigaID", [this] {
        ProcitajZastaviceKnjige();
        PrikaziStranicuKnjige();
        BezPravila([this] { OcistiPoljaDrugeKnjige(); });
        IzracunajUkupneIznose();
    });
    // Keeps the number of days and moves the due date: 10 January with 15 days gives 25 January.
    // Text that is not a whole number leaves the due date as it was.
    NaPromjenu("DatumDokumenta", [this] {
        if (!UIzmjeni())
            return;
        bool ok = false;
        const int n = edtDani->text().trimmed().toInt(&ok);
        if (ok && DatumDokumenta().isValid())
            qMain->FieldByName("DatumValute").SetAsDate(DatumDokumenta().addDays(n));
    });
    // The opposite direction: a changed due date rewrites the days box. Without Skip, setText
    // would call danaPromijenjeno, which would write the due date again from within its own
    // change.
    NaPromjenu("DatumValute", [this] {
        if (!UIzmjeni())
            return;
        const ado::TField& v = qMain->FieldByName("DatumValute");
        Skip = true;
        if (!v.IsNull() && DatumDokumenta().isValid())
            edtDani->setText(QString::number(std::abs(DatumDokumenta().daysTo(v.AsDate()))));
        Skip = false;
    });
    // The rate is taken for the due date, and it is 0 when the currency or that date is missing. A
    // value missing from the combo selects its blank first entry.
    NaPromjenu("ValutaID", [this] {
        if (!UIzmjeni())
            return;
        const ado::TField& v = qMain->FieldByName("ValutaID");
        const ado::TField& d = qMain->FieldByName("DatumValute");
        const double tecaj =
            v.IsNull() || d.IsNull() ? 0.0 : funkcije::DajTecajValute(veza(), v.AsString(), d.AsDateTime());
        qMain->FieldByName("IznosTecaja").SetAsFloat(tecaj);
        const int i = cmbValuta->findData(v.Value());
        cmbValuta->setCurrentIndex(i < 0 ? 0 : i);
    });
    // Shared by the amount and the rate, so a change of either renews the product; a null rate
    // counts as 0.
    auto uKunama = [this] {
        const ado::TField& t = qMain->FieldByName("IznosTecaja");
        PostaviIznos(*qMain, "IznosUKunama",
                     umnozakTecaja(Iznos(*qMain, "IznosUValuti"), t.IsNull() ? 0.0 : t.AsFloat()));
    };
    NaPromjenu("IznosUValuti", uKunama);
    NaPromjenu("IznosTecaja", uKunama);
}

void TfrmKnjigaPDV::danaPromijenjeno() {
    if (Skip || !UIzmjeni() || !DatumDokumenta().isValid())
        return;
    bool ok = false;
    const int n = edtDani->text().trimmed().toInt(&ok);
    if (ok)
        qMain->FieldByName("DatumValute").SetAsDate(DatumDokumenta().addDays(n));
}

// An empty or unknown ID falls back to the first book, so false means just that the list is empty.
// The flags are read explicitly, so they are right even when the KnjigaID handler is muted.
bool TfrmKnjigaPDV::PostaviKnjigu(const QString& knjigaID) {
    if (qKnjige->IsEmpty())
        return false;
    if (knjigaID.isEmpty() || !qKnjige->Locate("ID", knjigaID))
        qKnjige->First();
    qMain->FieldByName("KnjigaID").SetValue(qKnjige->FieldByName("ID").Value());
    ProcitajZastaviceKnjige();
    return true;
}

// Starts a row with nothing but its ID and item; unlike Otvori it sets no book, dates or amounts,
// and it appends even when the query found a row. The caller has to fill the rest.
bool TfrmKnjigaPDV::OtvoriPrazno(const QString& stavkaID) {
    stavka = StavkaKnjige::Ucitaj(veza(), stavkaID, opis_.prefiks);
    if (!stavka) {
        framework::WarningBox(QStringLiteral("Nije odabrana niti jedna stavka."));
        return false;
    }
    otvoriUpite(stavkaID);
    if (qKnjige->IsEmpty()) {
        framework::WarningBox(opis_.nemaKnjiga);
        return false;
    }
    qMain->Append();
    qMain->FieldByName("ID").SetValue(framework::NoviGUID());
    qMain->FieldByName("StavkaID").SetValue(stavka->ID);
    SetCaption(opis_.naslovDodavanje);
    return true;
}

bool TfrmKnjigaPDV::Otvori(const QString& stavkaID) {
    stavka = StavkaKnjige::Ucitaj(veza(), stavkaID, opis_.prefiks);
    if (!stavka) {
        framework::WarningBox(QStringLiteral("Nije odabrana niti jedna stavka."));
        return false;
    }
    otvoriUpite(stavkaID);
    if (qKnjige->IsEmpty()) {
        framework::WarningBox(opis_.nemaKnjiga);
        return false;
    }
    // A stored row goes into edit and just has its unbound controls filled: the days box under
    // Skip, the document kind by its mark, the currency by its ID. The rules stay inactive
    // meanwhile, as InitOk is not yet set.
    if (!qMain->IsEmpty()) {
        qMain->Edit();
        ProcitajZastaviceKnjige();
        const ado::TField& v = qMain->FieldByName("DatumValute");
        if (!v.IsNull() && DatumDokumenta().isValid()) {
            Skip = true;
            edtDani->setText(QString::number(std::abs(DatumDokumenta().daysTo(v.AsDate()))));
            Skip = false;
        }
        const ado::TField& vr = qMain->FieldByName("eVrstaDokumentaID");
        if (!vr.IsNull() && qVrsteDokumenata->Locate("ID", vr.Value()))
            edtVrstaDokumenta->setText(qVrsteDokumenata->FieldByName("Oznaka").AsString());
        const int i = cmbValuta->findData(qMain->FieldByName("ValutaID").Value());
        cmbValuta->setCurrentIndex(i < 0 ? 0 : i);
        SetCaption(opis_.naslovIzmjena);
    } else {
        qMain->Append();
        SetCaption(opis_.naslovDodavanje);
        qMain->FieldByName("ID").SetValue(framework::NoviGUID());
        // The account's book, else the user's default; a book of another kind counts as none.
        const QString zadana =
            PostavkaKnjizenja(veza(), okruzenje().KorisnikID(), opis_.postavkaKnjige, opis_.prefiks)
                .toString();
        // Besides answering, this leaves qKnjige on the book it found; the carry-over lookup below
        // depends on that.
        auto uPopisu = [this](const QString& id) { return !id.isEmpty() && qKnjige->Locate("ID", id); };
        QString knjiga =
            uPopisu(stavka->KnjigaKontaID) ? stavka->KnjigaKontaID : (uPopisu(zadana) ? zadana : QString());
        // For an opening voucher ("PST") the default book is replaced by its carry-over book.
        // uPopisu(zadana) stands last in the condition so that the cursor is on the default book
        // when its Donos column is read, even if the account's book was found before.
        if (!knjiga.isEmpty() && stavka->OpisDokumenta.compare("PST", Qt::CaseInsensitive) == 0 &&
            uPopisu(zadana)) {
            // The basis of accounting is asked for the day before the item: a voucher dated 1
            // January goes by the rule in force on 31 December.
            const bool poNaplati = funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                veza(), stavka->RadnaOrganizacijaID, QDateTime(stavka->Datum.addDays(-1), QTime(0, 0)));
            // A default book without its carry-over book leaves none: the first book of the list.
            knjiga = qKnjige->FieldByName(poNaplati ? "DonosPremaNaplacenojNaknadiID" : "DonosID").AsString();
        }
        PostaviKnjigu(knjiga);
        qMain->FieldByName("StavkaID").SetValue(stavka->ID);
        qMain->FieldByName("DatumDokumenta").SetAsDate(stavka->Datum);
        if (qMain->FieldByName("DatumIsporuke").IsNull())
            qMain->FieldByName("DatumIsporuke").SetAsDate(stavka->Datum);
        // Fires danaPromijenjeno, which sets the due date to the document date plus 15, so 1 March
        // gives 16 March. DatumDokumenta must already be set, or nothing would be written.
        edtDani->setText("15");
        qMain->FieldByName(opis_.brojRacuna).SetAsString(stavka->Opis.left(25));
        // Last, because the derived dialogs work from the book flags and the document date set
        // above.
        PopuniNoviRed(*stavka);
    }
    SetCaption(Caption() + " - " + QString::number(stavka->Broj) + " / " +
               QString::number(stavka->RedniBroj));
    return true;
}

// InitOk is set after the page and totals are ready, so for a stored row the deriving rules begin
// with the user's first change. Neobradjeno marks the row as unfinished until it is saved, deleted
// or given up. When Enter acts as Tab, the confirm button must not be the default, or Enter would
// save.
void TfrmKnjigaPDV::FormShow() {
    TfrmInheritForm::FormShow();
    const bool enterKaoTab = framework::EnterKaoTab();
    btnPotvrdi->setDefault(!enterKaoTab);
    btnPotvrdi->setAutoDefault(!enterKaoTab);
    edtDatumDokumenta->setFocus();
    Neobradjeno = true;
    ProcitajZastaviceKnjige();
    PrikaziStranicuKnjige();
    PriPrikazu();
    IzracunajUkupneIznose();
    InitOk = true;
    framework::UpisiAktivnost(ModulKnjige(opis_.prefiks), opis_.forma, "Pristup", QString());
    if (!qMain->FieldByName(opis_.rbr).IsNull())
        framework::ShowMessage(opis_.porukaRbr);
}

void TfrmKnjigaPDV::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyDown(key, shift);
    if (key == Qt::Key_F12 || key == Qt::Key_PageDown) {
        // Zeroing the key marks it as used up, so it is not handled further as an ordinary key.
        key = 0;
        framework::Guard([this] { btnPotvrdiClick(); });
    }
}

void TfrmKnjigaPDV::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    // Covers a close that went through none of the buttons: the pending insert or edit is dropped.
    // The buttons clear Neobradjeno beforehand, so a saved row is not touched.
    if (Neobradjeno && qMain->Active() && UIzmjeni())
        qMain->Cancel();
    Neobradjeno = false;
}

// Tests all amount texts before any is written to the row, so one bad number leaves the row as it
// was. Empty texts pass. Then each bound editor writes its text to its field, which matters for
// F12, where the focus has not left the last field. The rate is tested after that, on the value
// just written.
bool TfrmKnjigaPDV::provjeriBrojeve() {
    for (framework::TDBEdit* e : poljaIznosa_) {
        const QString t = e->text().trimmed();
        if (t.isEmpty())
            continue;
        if (!ado::text::parseCurrency(t)) {
            framework::WarningBox("Niste ispravno upisali iznos: " + natpisPoljaKnjige(e) + " (" + t + ").");
            e->setFocus();
            return false;
        }
    }
    for (framework::TDBEdit* e : findChildren<framework::TDBEdit*>())
        e->UpdateRecord();
    const ado::TField& tecaj = qMain->FieldByName("IznosTecaja");
    if (!tecaj.IsNull() && tecaj.AsFloat() < 0) {
        framework::WarningBox(QStringLiteral("Tečaj ne može biti negativan."));
        return false;
    }
    return true;
}

void TfrmKnjigaPDV::btnPotvrdiClick() {
    if (!UIzmjeni())
        return;
    if (!provjeriBrojeve())
        return;
    // Cleared first, so an empty or unknown mark is saved as null and not as the kind the row had
    // before.
    qMain->FieldByName("eVrstaDokumentaID").Clear();
    const QString oznaka = edtVrstaDokumenta->text().trimmed();
    if (!oznaka.isEmpty() && qVrsteDokumenata->Locate("Oznaka", oznaka))
        qMain->FieldByName("eVrstaDokumentaID").SetValue(qVrsteDokumenata->FieldByName("ID").Value());
    if (!shell::ProvjeriRazdobljeDatuma(edtDatumDokumenta, edtDatumValute))
        return;
    // Must come before ProvjeriRed, so that the check and the save see the row without amounts
    // belonging to the other kind of book.
    BezPravila([this] { OcistiPoljaDrugeKnjige(); });
    // Only a book of this kind takes the row.
    const QVariant knjiga = qMain->FieldByName("KnjigaID").Value();
    if (knjiga.isNull() || !qKnjige->Locate("ID", knjiga)) {
        framework::WarningBox(opis_.knjigaKonta);
        cmbKnjiga->setFocus();
        return;
    }
    // A total that does not match is a question the user may answer with yes; the listed reasons
    // refuse the save outright.
    const ProvjeraKnjige p = ProvjeriRed();
    if (!p.iznosOdgovara && framework::AskYesNo(PitanjeIznosa()) != QMessageBox::Yes)
        return;
    if (!p.razlozi.isEmpty()) {
        framework::WarningBox(p.poruka());
        return;
    }
    // Where the ledger keeps an update log, the attempt is recorded whether the save succeeds, is
    // refused or throws; the exception then goes on to the caller.
    bool spremljeno = false;
    try {
        spremljeno = spremiRed();
    } catch (...) {
        if (opis_.dnevnikAzuriranja)
            framework::UpisiAktivnost(ModulKnjige(opis_.prefiks), opis_.forma, "Ažuriranje", QString());
        throw;
    }
    if (opis_.dnevnikAzuriranja)
        framework::UpisiAktivnost(ModulKnjige(opis_.prefiks), opis_.forma, "Ažuriranje", QString());
    if (!spremljeno)
        return;
    // Cleared before accept, so that closing the dialog does not treat the row as unfinished.
    Neobradjeno = false;
    NakonSpremanja();
    accept();
}

// The lock every write of the dialogs takes on the book row of their item, so that a new row
// and a delete are decided on what the table holds, not on what the dialog read.
QString TfrmKnjigaPDV::kljucStavke() const {
    return opis_.tablica + "/" + qMain->FieldByName("StavkaID").AsString();
}

// The lock is taken before the table is asked, so two dialogs cannot both find the item without a
// row and both insert one. An edited row skips that question, as its own row would answer it.
// Messages wait until the transaction has ended, so no lock is held while a box is open.
bool TfrmKnjigaPDV::spremiRed() {
    ado::TADOConnection& conn = veza();
    bool vecUpisan = false;
    QString odbijeno;
    framework::UTransakciji(conn, [&] {
        framework::Zakljucaj(conn, kljucStavke());
        // Another workstation may have added the item's row since this one was opened.
        if (qMain->State() == ado::dsInsert)
            vecUpisan =
                !framework::Skalar(conn, "SELECT 1 FROM " + opis_.tablica + " WHERE StavkaID = :Stavka",
                                   {{"Stavka", qMain->FieldByName("StavkaID").Value()}})
                     .isNull();
        if (!vecUpisan)
            odbijeno = UpisiRed();
    });
    if (vecUpisan)
        framework::WarningBox("Za ovu stavku je u međuvremenu upisan zapis u knjizi " + opis_.vrsta +
                              ". Odustanite i otvorite knjigu ponovno.");
    if (!odbijeno.isEmpty())
        framework::WarningBox(odbijeno);
    return !vecUpisan && odbijeno.isEmpty();
}

// Runs inside the transaction and under the lock of spremiRed. An empty result means the row was
// written; any other text is shown as the refusal and keeps the dialog open.
QString TfrmKnjigaPDV::UpisiRed() {
    qMain->Post();
    return {};
}

void TfrmKnjigaPDV::btnOdustaniClick() {
    if (qMain->Active() && UIzmjeni())
        qMain->Cancel();
    Neobradjeno = false;
    reject();
}

void TfrmKnjigaPDV::btnObrisiClick() {
    if (!qMain->FieldByName(opis_.rbr).IsNull()) {
        framework::WarningBox(opis_.brisanjeRbr);
        return;
    }
    if (framework::AskYesNo(opis_.pitanjeBrisanja) != QMessageBox::Yes)
        return;
    ado::TADOConnection& conn = veza();
    // Remembered now, because Cancel below ends the insert state and the later tests still need to
    // know.
    const bool novi = qMain->State() == ado::dsInsert;
    bool numeriran = false;
    framework::UTransakciji(conn, [&] {
        framework::Zakljucaj(conn, kljucStavke());
        // The number may have been given since the dialog read the row: the row as it stands,
        // held until the delete, decides. A row another workstation removed is gone already.
        QVariant rbr;
        // The query has three answers: null when the row no longer exists, an empty text when it
        // exists without a number, and the number as text, say "17", when it has one. The coalesce
        // is what keeps the first two apart, and just the last one stops the delete.
        if (!novi)
            rbr = framework::Skalar(conn,
                                    "SELECT COALESCE(CAST(" + opis_.rbr + " AS text), '') FROM " +
                                        opis_.tablica + " WHERE ID = :ID FOR UPDATE",
                                    {{"ID", qMain->FieldByName("ID").Value()}});
        numeriran = !rbr.toString().isEmpty();
        if (numeriran)
            return;
        // Leaves insert or edit before deleting. For a new row this is all there is to do, since
        // nothing was stored.
        qMain->Cancel();
        if (!novi && !rbr.isNull() && !qMain->IsEmpty())
            qMain->Delete();
    });
    if (numeriran) {
        framework::WarningBox(opis_.brisanjeRbr);
        return;
    }
    // Also reached when another workstation had already removed the row: the dialog then closes as
    // after an ordinary delete.
    Neobradjeno = false;
    accept();
}

} // namespace ledger::pdv
