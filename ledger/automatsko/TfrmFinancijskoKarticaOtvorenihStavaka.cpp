/*
 * Builds a two-page window over three read-only queries: the open items of the chosen account and
 * partner, the one item picked from them, and the counter items that can close it. Changing either
 * combo box reloads the first query. Picking an item stores its ID, loads it, derives the counter
 * list from its open amounts and proposes amounts from the current counter row. Confirming checks
 * the amounts, closes through ledger::ZatvoriStavku and repeats the same reloads in that order, as
 * each step reads the result of the one before. The ledger fixed at construction supplies the
 * table names and switches wording, filters and the R2 posting.
 */
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/SqlPomocne.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/ZatvaranjeOtvorenihStavaka.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace ledger::automatsko {

namespace {

using rtl::Currency;

// An ID that gives no literal becomes a typed NULL. After "=" the condition then matches no row,
// so an empty choice gives an empty list and not a broken statement; after IS NOT DISTINCT FROM it
// matches the rows whose key is null.
QString KljucKartice(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}
// Reads the hidden "Tekst" twin of the column, so the amount is parsed from the database's own
// text and not from the formatted number. A closed or empty query counts as zero, which the
// callers rely on when the counter list has no row.
Currency Iznos(ado::TADOQuery* q, const char* polje) {
    if (!q->Active() || q->IsEmpty())
        return {};
    return Currency::parse(q->FieldByName(QString::fromLatin1(polje) + "Tekst").AsString())
        .value_or(Currency());
}
// The double is used for display only. 1234.5 becomes "1.234,50", the form that Unos reads back.
QString Prikaz(Currency c) {
    return QLocale(QLocale::Croatian).toString(c.roundedTo(2).toDouble(), 'f', 2);
}
// "1.234,50" -> 1234.50 (the thousands dots removed, the decimal comma).
Currency Unos(const QString& t) {
    QString s = t.trimmed();
    // The dots have to go before the comma is turned into one. In the other order "1.234,50" would
    // lose its decimal point too and end as 123450.
    s.remove('.');
    s.replace(',', '.');
    return Currency::parse(s.isEmpty() ? QStringLiteral("0") : s).value_or(Currency());
}
// The prefixes s, z and d are the aliases set in izvorStavaka, so the list works only with that
// FROM. The two ::text columns feed Iznos, and the keys at the end choose the counter items of the
// item being closed. StupciStavaka names the same columns in the same order.
const QString kStupci = QStringLiteral("s.ID, z.Datum, d.Naziv AS Dokument, z.Broj, s.Opis, s.Dugovni, "
                                       "s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren, "
                                       "s.DugovniOtvoren::text AS DugovniOtvorenTekst, "
                                       "s.PotrazniOtvoren::text AS PotrazniOtvorenTekst, s.KontoID, "
                                       "s.PoslovniPartnerID, s.MjestoTroskaID");

// The grids' columns: the amounts as "1.234,50", the keys and the exact open amounts hidden.
void StupciStavaka(ado::TADOQuery* q) {
    // The empty captions mark the hidden columns. Their fields are still read by name, by Iznos
    // and by the closing. Each Open of the three list queries is followed by this call.
    framework::TfrmInheritForm::Columns(q, {{"ID", ""},
                                            {"Datum", "Datum"},
                                            {"Dokument", "Dokument"},
                                            {"Broj", "Broj"},
                                            {"Opis", "Opis"},
                                            {"Dugovni", "Dugovni"},
                                            {"Potrazni", "Potražni"},
                                            {"DugovniOtvoren", "Dug. otv."},
                                            {"PotrazniOtvoren", "Pot. otv."},
                                            {"DugovniOtvorenTekst", ""},
                                            {"PotrazniOtvorenTekst", ""},
                                            {"KontoID", ""},
                                            {"PoslovniPartnerID", ""},
                                            {"MjestoTroskaID", ""}});
    for (const char* f : {"Dugovni", "Potrazni", "DugovniOtvoren", "PotrazniOtvoren"})
        q->FieldByName(f).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
}

} // namespace

// Knjiga_ is chosen once from the module name and kept by reference. The ledger branches compare
// its address with Obrtnici() and Financijsko(), so a copy of a ledger would fail all those tests.
// The constructor only builds the window and needs connMain to be set; FormShow fills the combo
// boxes and loads the first list.
TfrmFinancijskoKarticaOtvorenihStavaka::TfrmFinancijskoKarticaOtvorenihStavaka(QWidget* owner,
                                                                               const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), Knjiga_(KnjigaModula(modul)) {
    setObjectName("frm" + QString::fromLatin1(Knjiga_.prefiks) + "KarticaOtvorenihStavaka");
    SetCaption(modul + " - Kartica otvorenih stavaka");
    auto* glavni = new QVBoxLayout(this);
    auto* izbor = new QHBoxLayout;
    glavni->addLayout(izbor);
    izbor->addWidget(new QLabel(QStringLiteral("Poslovni partner:")));
    lePoslovniPartner = new QComboBox;
    lePoslovniPartner->setObjectName("lePoslovniPartner");
    lePoslovniPartner->setMinimumWidth(260);
    izbor->addWidget(lePoslovniPartner);
    btnPrethodni = new QPushButton(QStringLiteral("<"));
    btnSljedeci = new QPushButton(QStringLiteral(">"));
    izbor->addWidget(btnPrethodni);
    izbor->addWidget(btnSljedeci);
    izbor->addWidget(new QLabel(QStringLiteral("Konto:")));
    leKonto = new QComboBox;
    leKonto->setObjectName("leKonto");
    leKonto->setMinimumWidth(260);
    izbor->addWidget(leKonto);
    izbor->addStretch();

    pcMain = new QTabWidget;
    glavni->addWidget(pcMain);
    tsOtvoreneStavke = new QWidget;
    tsZatvaranje = new QWidget;
    pcMain->addTab(tsOtvoreneStavke, QStringLiteral("&Otvorene stavke"));
    // The craftsmen's books name the closing page and its choices in their own words.
    const bool obrtnici = &Knjiga_ == &Obrtnici();
    pcMain->addTab(tsZatvaranje,
                   obrtnici ? QStringLiteral("Zatvaranje stavke") : QStringLiteral("&Zatvaranje"));

    auto& c = *framework::shellHooks().connMain;
    qOtvoreneStavke = AddQuery("qOtvoreneStavke");
    qOtvoreneStavke->SetConnection(&c);
    qOtvoreneStavke->SetReadOnly(true);
    dsOtvoreneStavke = AddDataSource(qOtvoreneStavke);
    qZatvaranjeStavka = AddQuery("qZatvaranjeStavka");
    qZatvaranjeStavka->SetConnection(&c);
    qZatvaranjeStavka->SetReadOnly(true);
    dsZatvaranjeStavka = AddDataSource(qZatvaranjeStavka);
    qZatvaranje = AddQuery("qZatvaranje");
    qZatvaranje->SetConnection(&c);
    qZatvaranje->SetReadOnly(true);
    dsZatvaranje = AddDataSource(qZatvaranje);

    auto* otvorene = new QVBoxLayout(tsOtvoreneStavke);
    auto* lista = new QWidget;
    otvorene->addWidget(lista);
    grdOtvoreneStavke = Grid(lista, dsOtvoreneStavke, "grdOtvoreneStavke");
    grdOtvoreneStavke->SetEditing(false);
    btnZatvoriStavku = new QPushButton(QStringLiteral("Za&tvori stavku..."));
    btnTraziOtvorene = new QPushButton(QStringLiteral("&Traži"));
    auto* ispodOtvorenih = new QHBoxLayout;
    otvorene->addLayout(ispodOtvorenih);
    ispodOtvorenih->addWidget(btnTraziOtvorene);
    ispodOtvorenih->addStretch();
    ispodOtvorenih->addWidget(btnZatvoriStavku);

    auto* zatvaranje = new QVBoxLayout(tsZatvaranje);
    auto* stavka = new QWidget;
    zatvaranje->addWidget(stavka);
    Grid(stavka, dsZatvaranjeStavka, "grdZatvaranjeStavka")->SetEditing(false);
    stavka->setMaximumHeight(90);
    auto* nacin = new QHBoxLayout;
    zatvaranje->addLayout(nacin);
    rbJednako = new QRadioButton(obrtnici ? QStringLiteral("Jednako") : QStringLiteral("Jednak"));
    rbPriblizno = new QRadioButton(obrtnici ? QStringLiteral("Približno") : QStringLiteral("Približan"));
    rbSve = new QRadioButton(obrtnici ? QStringLiteral("Sve") : QStringLiteral("Svi"));
    rbJednako->setChecked(true);
    // The counter list is rebuilt first, because the proposal is computed from its current row.
    // The clicked signal is not sent by setChecked, so the preset choice above runs no query
    // before an item has been picked.
    for (QRadioButton* r : {rbJednako, rbPriblizno, rbSve}) {
        nacin->addWidget(r);
        framework::On(r, &QRadioButton::clicked, this, [this] {
            PostaviUvjetZatvaranja();
            PredloziIznoseZatvaranja();
        });
    }
    nacin->addStretch();
    auto* protu = new QWidget;
    zatvaranje->addWidget(protu);
    grdZatvaranje = Grid(protu, dsZatvaranje, "grdZatvaranje");
    grdZatvaranje->SetEditing(false);
    // The list is read-only: Delete does nothing in it.
    grdZatvaranje->installEventFilter(this);
    auto* trazenje = new QHBoxLayout;
    zatvaranje->addLayout(trazenje);
    btnTraziZatvaranje = new QPushButton(QStringLiteral("&Traži"));
    edtOpis = new QLineEdit;
    edtOpis->setObjectName(QStringLiteral("edtOpis"));
    edtOpis->installEventFilter(this);
    btnTraziOpis = new QPushButton(QStringLiteral("T&raži"));
    btnTraziSljedeci = new QPushButton(QStringLiteral("Traži &slijedećeg"));
    trazenje->addWidget(btnTraziZatvaranje);
    trazenje->addWidget(new QLabel(QStringLiteral("Opis:")));
    trazenje->addWidget(edtOpis);
    trazenje->addWidget(btnTraziOpis);
    trazenje->addWidget(btnTraziSljedeci);
    trazenje->addStretch();
    // F8 anywhere on the closing page: into the description.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), tsZatvaranje);
    // The shortcut answers only while the focus is on the closing page or in one of its children,
    // so F8 on the other page does not send the focus to a hidden field.
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    framework::On(f8, &QShortcut::activated, this, [this] { edtOpis->setFocus(); });
    auto* iznosi = new QHBoxLayout;
    zatvaranje->addLayout(iznosi);
    edtDugovni = new QLineEdit(QStringLiteral("0,00"));
    edtPotrazni = new QLineEdit(QStringLiteral("0,00"));
    iznosi->addWidget(
        new QLabel(obrtnici ? QStringLiteral("Dugovnu stranu sa:") : QStringLiteral("Dugovni:")));
    iznosi->addWidget(edtDugovni);
    iznosi->addWidget(
        new QLabel(obrtnici ? QStringLiteral("Potražnu stranu sa:") : QStringLiteral("Potražni:")));
    iznosi->addWidget(edtPotrazni);
    iznosi->addStretch();
    // Only in this ledger do the amount fields get the event filter, so the step in eventFilter
    // that turns a dot into a comma needs no test of the ledger.
    if (obrtnici)
        for (QLineEdit* e : {edtDugovni, edtPotrazni})
            e->installEventFilter(this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori stavku!"));
    btnPovratak = new QPushButton(QStringLiteral("&Povratak"));
    iznosi->addWidget(btnZatvori);
    iznosi->addWidget(btnPovratak);
    // This is the starting default button. eventFilter hands the role to btnTraziOpis and back as
    // the focus enters and leaves the description.
    btnZatvori->setDefault(true);

    framework::On(btnPrethodni, &QPushButton::clicked, this, [this] { btnPrethodniClick(); });
    framework::On(btnSljedeci, &QPushButton::clicked, this, [this] { btnSljedeciClick(); });
    framework::On(btnZatvoriStavku, &QPushButton::clicked, this, [this] { btnZatvoriStavkuClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    framework::On(btnPovratak, &QPushButton::clicked, this, [this] { btnPovratakClick(); });
    framework::On(btnTraziOtvorene, &QPushButton::clicked, this, [this] {
        framework::TfrmTrazenje dlg(this);
        dlg.AQuery = qOtvoreneStavke;
        framework::ShowModal(dlg);
    });
    framework::On(btnTraziZatvaranje, &QPushButton::clicked, this, [this] {
        framework::TfrmTrazenje dlg(this);
        dlg.AQuery = qZatvaranje;
        framework::ShowModal(dlg);
    });
    framework::On(btnTraziOpis, &QPushButton::clicked, this, [this] { btnTraziOpisClick(); });
    framework::On(btnTraziSljedeci, &QPushButton::clicked, this, [this] { btnTraziSljedeciClick(); });
    // A change of the index reloads the list at once, whether it comes from the user, the arrow
    // buttons or Odaberi. The loops behind the arrow buttons depend on this.
    framework::On(lePoslovniPartner, &QComboBox::currentIndexChanged, this,
                  [this] { OsvjeziOtvoreneStavke(); });
    framework::On(leKonto, &QComboBox::currentIndexChanged, this, [this] { OsvjeziOtvoreneStavke(); });
    // A notification without a field concerns the row and not a single value, so the proposal
    // follows the current counter row and replaces what was typed for the previous one. While the
    // page is hidden nothing is done here, which is why btnZatvoriStavkuClick asks for the
    // proposal itself.
    dsZatvaranje->OnDataChange = [this](ado::TDataSource&, ado::TField* polje) {
        if (!polje && tsZatvaranje->isVisible())
            PredloziIznoseZatvaranja();
    };
    resize(1100, 700);
}

// The LEFT JOIN keeps the items whose voucher has no document kind; an inner join would drop them
// from the card and from the counter items.
QString TfrmFinancijskoKarticaOtvorenihStavaka::izvorStavaka() const {
    return " FROM " + Knjiga_.Tablica("Stavke") + " s JOIN " + Knjiga_.Tablica("Zaglavlja") +
           " z ON z.ID = s.ZaglavljeID LEFT JOIN " + Knjiga_.Tablica("DokumentiKnjizenja") +
           " d ON d.ID = z.DokumentKnjizenjaID";
}

// Reads one column of the user's settings row as text, with a fresh query per call, so a changed
// setting counts from the next call on. The column name becomes part of the statement and cannot
// be a parameter: pass only names fixed in the code. No row gives an empty string, which the
// callers take as no limit, zero or switched off.
QString TfrmFinancijskoKarticaOtvorenihStavaka::Postavka(const QString& stupac) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qFinancijskoPostavke"));
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText("SELECT p." + stupac + "::text AS v FROM " + Knjiga_.Tablica("Postavke") +
                  " p WHERE p.UserID = :k LIMIT 1");
    q.Parameters.ParamByName("k").SetValue(framework::UidKorisnika(*framework::shellHooks().connMain));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("v").AsString();
}

// Builds the statement behind both the open items and the counter items. The further condition is
// appended as it stands, so it must be empty or begin with " AND ". An item is open when either
// side differs from zero, so negative amounts count too, and a null side counts as zero.
QString TfrmFinancijskoKarticaOtvorenihStavaka::Stavke(const QString& kontoID, const QString& partnerID,
                                                       const QString& uvjet) const {
    const QString od = Postavka("PrikazOdDatuma"), doD = Postavka("PrikazDoDatuma");
    QString sql = "SELECT " + kStupci + izvorStavaka() +
                  " WHERE "
                  "z.RadnaOrganizacijaID = " +
                  KljucKartice(framework::dokumentServisi().PodatakRadneOrganizacije("ID")) +
                  " AND s.KontoID = " + KljucKartice(kontoID) +
                  " AND s.PoslovniPartnerID = " + KljucKartice(partnerID) +
                  " AND (ISNULL(s.DugovniOtvoren, 0) <> 0 OR ISNULL(s.PotrazniOtvoren, 0) <> 0)";
    if (!od.isEmpty())
        sql += " AND z.Datum >= " + rtl::QuotedStr(od) + "::timestamp";
    // The last day counts in full: with a period ending on 31 March the condition is a date before
    // 1 April, so a voucher with a time of day on the 31st is still listed. An empty setting
    // leaves its end of the period open.
    if (!doD.isEmpty())
        sql += " AND z.Datum < " + rtl::QuotedStr(doD) + "::timestamp + interval '1 day'";
    // The craftsmen's card and its counter items hold the items of the posting year only.
    if (&Knjiga_ == &Obrtnici()) {
        // A missing year reads as 0 and sets no limit. For 2024 the range runs from 1 January 2024
        // up to, but not including, 1 January 2025, and it applies on top of the display period.
        const int godina = Postavka("KnjizenjeGodina").toInt();
        if (godina > 0)
            sql += QStringLiteral(" AND z.Datum >= make_date(%1, 1, 1) AND z.Datum < make_date(%2, 1, 1)")
                       .arg(godina)
                       .arg(godina + 1);
    }
    return sql + uvjet + " ORDER BY z.Datum, z.Broj";
}

// Each showing refills both boxes and goes back to their first entries, so a caller that wants a
// certain account, partner or item has to choose it afterwards.
void TfrmFinancijskoKarticaOtvorenihStavaka::FormShow() {
    TfrmInheritForm::FormShow();
    auto& c = *framework::shellHooks().connMain;
    // The blockers hold until the method ends. Without them the clearing and the first added entry
    // would change the current index and run the list query on half-filled boxes; the one explicit
    // OsvjeziOtvoreneStavke below replaces all that.
    const QSignalBlocker b1(lePoslovniPartner), b2(leKonto);
    // Partners are listed whether or not they have open items, so the arrow buttons have to step
    // over the empty ones. The ID travels as the entry's data, where OsvjeziOtvoreneStavke and
    // Odaberi read it.
    ado::TADOQuery p(nullptr, QStringLiteral("qPoslovniPartneri"));
    p.SetConnection(&c);
    p.SQL.SetText(QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    p.Open();
    lePoslovniPartner->clear();
    for (p.First(); !p.Eof(); p.Next())
        lePoslovniPartner->addItem(p.FieldByName("Naziv1").AsString(), p.FieldByName("ID").AsString());
    ado::TADOQuery k(nullptr, QStringLiteral("qKonta"));
    k.SetConnection(&c);
    k.SQL.SetText("SELECT ID, Konto, Naziv FROM " + QString::fromLatin1(Knjiga_.kontniPlan) +
                  " ORDER BY Konto");
    k.Open();
    leKonto->clear();
    for (k.First(); !k.Eof(); k.Next())
        leKonto->addItem(k.FieldByName("Konto").AsString() + " " + k.FieldByName("Naziv").AsString(),
                         k.FieldByName("ID").AsString());
    PrikaziStranicu(tsOtvoreneStavke);
    OsvjeziOtvoreneStavke();
    lePoslovniPartner->setFocus();
}

// With nothing to choose from in a box its ID is empty, and KljucKartice turns that into a
// condition without matches, so the list is opened but has no rows.
void TfrmFinancijskoKarticaOtvorenihStavaka::OsvjeziOtvoreneStavke() {
    qOtvoreneStavke->Close();
    qOtvoreneStavke->SQL.SetText(
        Stavke(leKonto->currentData().toString(), lePoslovniPartner->currentData().toString(), {}));
    qOtvoreneStavke->Open();
    StupciStavaka(qOtvoreneStavke);
}

// Compares the IDs as UUIDs, so letter case and braces do not matter. A new index triggers the
// reload of the open items; choosing the entry that is already current changes nothing and reloads
// nothing.
static bool Odaberi(QComboBox* c, const QString& id) {
    for (int i = 0; i < c->count(); ++i)
        if (QUuid::fromString(c->itemData(i).toString()) == QUuid::fromString(id)) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}
bool TfrmFinancijskoKarticaOtvorenihStavaka::OdaberiKonto(const QString& id) {
    return Odaberi(leKonto, id);
}
bool TfrmFinancijskoKarticaOtvorenihStavaka::OdaberiPartnera(const QString& id) {
    return Odaberi(lePoslovniPartner, id);
}
// Searches only the rows now loaded, so the account and the partner have to be chosen first.
bool TfrmFinancijskoKarticaOtvorenihStavaka::OdaberiStavku(const QString& id) {
    return qOtvoreneStavke->Active() && qOtvoreneStavke->Locate(QStringLiteral("ID"), id);
}

void TfrmFinancijskoKarticaOtvorenihStavaka::btnPrethodniClick() {
    // Back to the previous partner with open items on the account (each one passed is shown).
    while (lePoslovniPartner->currentIndex() > 0) {
        // The reload has run by the time this returns, so the test below already looks at the new
        // partner's items. From entry 5, with nothing open at 4 and 3 and items at 2, the loop
        // stops at 2; with none at all it ends at entry 0 on an empty list.
        lePoslovniPartner->setCurrentIndex(lePoslovniPartner->currentIndex() - 1);
        if (!qOtvoreneStavke->IsEmpty())
            break;
    }
}
void TfrmFinancijskoKarticaOtvorenihStavaka::btnSljedeciClick() {
    // Ends on the last entry even if that partner has nothing open. An empty box has index -1 and
    // count 0, so the loop is not entered.
    while (lePoslovniPartner->currentIndex() + 1 < lePoslovniPartner->count()) {
        lePoslovniPartner->setCurrentIndex(lePoslovniPartner->currentIndex() + 1);
        if (!qOtvoreneStavke->IsEmpty())
            break;
    }
}

// Only the requested tab is visible, so the user cannot click over to the closing page before
// btnZatvoriStavkuClick has loaded an item into it.
void TfrmFinancijskoKarticaOtvorenihStavaka::PrikaziStranicu(QWidget* stranica) {
    pcMain->setTabVisible(pcMain->indexOf(tsOtvoreneStavke), stranica == tsOtvoreneStavke);
    pcMain->setTabVisible(pcMain->indexOf(tsZatvaranje), stranica == tsZatvaranje);
    pcMain->setCurrentWidget(stranica);
}

void TfrmFinancijskoKarticaOtvorenihStavaka::btnZatvoriStavkuClick() {
    if (!qOtvoreneStavke->Active() || qOtvoreneStavke->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali niti jednu stavku."));
        return;
    }
    // The whole closing works with this stored ID and not with the current row of the first list,
    // which may change while the closing page is open.
    stavkaID_ = qOtvoreneStavke->FieldByName("ID").AsString();
    qZatvaranjeStavka->Close();
    // Loaded by ID alone, without the period or the test for an open part, so the item can still
    // be read once its open amounts have dropped to zero.
    qZatvaranjeStavka->SQL.SetText("SELECT " + kStupci + izvorStavaka() +
                                   " WHERE s.ID = " + KljucKartice(stavkaID_));
    qZatvaranjeStavka->Open();
    StupciStavaka(qZatvaranjeStavka);
    PostaviUvjetZatvaranja();
    PredloziIznoseZatvaranja();
    PrikaziStranicu(tsZatvaranje);
    // The craftsmen's closing is a window of its own in their books, and its opening is logged.
    if (&Knjiga_ == &Obrtnici())
        framework::UpisiAktivnost(QStringLiteral("Knjigovodstvo obrtnika"),
                                  QStringLiteral("Zatvaranje stavke"), QStringLiteral("Pristup"), QString());
}

// Rebuilds the counter list from the item's present open amounts, so it runs when an item is
// picked, when the way of matching changes and after each closing. The picked item must already be
// loaded. Without a tolerance in the settings T is 0, and the approximate way then finds the same
// items as the exact one.
void TfrmFinancijskoKarticaOtvorenihStavaka::PostaviUvjetZatvaranja() {
    const Currency D = Iznos(qZatvaranjeStavka, "DugovniOtvoren");
    const Currency P = Iznos(qZatvaranjeStavka, "PotrazniOtvoren");
    const Currency T = Currency::parse(Postavka("ZatvaranjeOdstupanje")).value_or(Currency());
    const NacinZatvaranja nacin = rbPriblizno->isChecked() ? NacinZatvaranja::Priblizan
                                  : rbSve->isChecked()     ? NacinZatvaranja::Svi
                                                           : NacinZatvaranja::Jednak;
    // An item with both sides open could otherwise be offered as its own counter item.
    QString uvjet = " AND s.ID <> " + KljucKartice(stavkaID_);
    // The general ledger's items match within their cost centre unless the settings say not to;
    // the non-profit ledger has no such setting and matches across profit centres.
    if (&Knjiga_ == &Financijsko() && Postavka("ZatvaranjeNeGledajMjestoTroska") != QLatin1String("1"))
        uvjet += " AND s.MjestoTroskaID IS NOT DISTINCT FROM " +
                 KljucKartice(qZatvaranjeStavka->FieldByName("MjestoTroskaID").AsString());
    QString c = UvjetZatvaranja(nacin, D, P, T);
    // UvjetZatvaranja writes bare column names. Here they get the alias of the items table, and
    // null becomes 0 so that the comparisons have a definite result. Neither name occurs in the
    // other's replacement, so nothing is rewritten twice.
    c.replace(QLatin1String("DugovniOtvoren"), QLatin1String("ISNULL(s.DugovniOtvoren, 0)"));
    c.replace(QLatin1String("PotrazniOtvoren"), QLatin1String("ISNULL(s.PotrazniOtvoren, 0)"));
    // The condition is a chain of ORs, so it is put in brackets below. Without them its later
    // alternatives would escape the limits of account, partner and period.
    qZatvaranje->Close();
    // The counter items are on the account and of the partner of the item being closed, whatever
    // is chosen above the pages meanwhile.
    qZatvaranje->SQL.SetText(Stavke(qZatvaranjeStavka->FieldByName("KontoID").AsString(),
                                    qZatvaranjeStavka->FieldByName("PoslovniPartnerID").AsString(),
                                    uvjet + " AND (" + c + ")"));
    qZatvaranje->Open();
    StupciStavaka(qZatvaranje);
}

// With no counter row its two amounts are read as zero, and both fields then show 0,00.
void TfrmFinancijskoKarticaOtvorenihStavaka::PredloziIznoseZatvaranja() {
    const OtvoreniIznosi o{Iznos(qZatvaranjeStavka, "DugovniOtvoren"),
                           Iznos(qZatvaranjeStavka, "PotrazniOtvoren"), Iznos(qZatvaranje, "DugovniOtvoren"),
                           Iznos(qZatvaranje, "PotrazniOtvoren")};
    // Inside the class the bare name means this method, which takes no arguments; the qualified
    // name reaches the calculation.
    const IznosiZatvaranja i = ledger::automatsko::PredloziIznoseZatvaranja(o);
    edtDugovni->setText(Prikaz(i.A));
    edtPotrazni->setText(Prikaz(i.B));
}

// Tests the right to edit, the presence of a counter row, that it is not the item itself, and the
// amounts, before any data changes. A refusal leaves the page and the typed amounts as they are.
void TfrmFinancijskoKarticaOtvorenihStavaka::btnZatvoriClick() {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(Knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qZatvaranje->Active() || qZatvaranje->IsEmpty()) {
        framework::ShowMessage(&Knjiga_ == &Obrtnici() ? QStringLiteral("Odaberite stavku s kojom zatvarate.")
                                                       : QStringLiteral("Niste odabrali niti jednu stavku."));
        return;
    }
    // Kept as text, because the reload after the closing can move the counter list to another row
    // or empty it, and the R2 posting still needs this ID.
    const QString protu = qZatvaranje->FieldByName("ID").AsString();
    if (QUuid::fromString(protu) == QUuid::fromString(stavkaID_)) {
        framework::ShowMessage(QStringLiteral("Stavka se ne može zatvoriti sama sa sobom."));
        return;
    }
    // These are the open amounts from before the closing. They limit what may be typed, and the R2
    // test further down needs them when the queries already hold the new values.
    const OtvoreniIznosi o{Iznos(qZatvaranjeStavka, "DugovniOtvoren"),
                           Iznos(qZatvaranjeStavka, "PotrazniOtvoren"), Iznos(qZatvaranje, "DugovniOtvoren"),
                           Iznos(qZatvaranje, "PotrazniOtvoren")};
    const IznosiZatvaranja i{Unos(edtDugovni->text()), Unos(edtPotrazni->text())};
    const QString greska = ProvjeriIznoseZatvaranja(o, i);
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        return;
    }
    auto& c = *framework::shellHooks().connMain;
    ledger::ZatvoriStavku(c, Knjiga_, stavkaID_, protu, i.A, i.B);
    // Reopened before PostaviUvjetZatvaranja, which derives the next counter list from the item's
    // new open amounts.
    qZatvaranjeStavka->Close();
    qZatvaranjeStavka->Open();
    StupciStavaka(qZatvaranjeStavka);
    PostaviUvjetZatvaranja();
    const bool zatvorena = Iznos(qZatvaranjeStavka, "DugovniOtvoren") == Currency() &&
                           Iznos(qZatvaranjeStavka, "PotrazniOtvoren") == Currency();
    // Only a debit closed against a credit, in either direction, leads to the posting; two debits
    // such as 600 and -200 do not. For a debit of 600 against a credit of 250 the proposal is A =
    // 0 and B = 250, so the sum passed on is 250.
    if (Postavka("AutomatskoKnjizenjeR2Racuna") == QLatin1String("1") &&
        ((o.Xd != Currency() && o.Yc != Currency()) || (o.Xc != Currency() && o.Yd != Currency()))) {
        // The general ledger posts through the shared service. The other ledgers get an
        // environment built for this one call, with messages shown at once and no progress
        // handler.
        if (&Knjiga_ != &Financijsko()) {
            OkruzenjeKnjizenja ok{.conn = c,
                                  .RadnaOrganizacijaID =
                                      framework::dokumentServisi().PodatakRadneOrganizacije("ID"),
                                  .Korisnik = framework::dokumentServisi().Korisnik(),
                                  .Danas = QDate::currentDate(),
                                  .Poruka = [](const QString& t) { framework::ShowMessage(t); },
                                  .Napredak = nullptr};
            ZatvaranjePlacenihRacuna z(ok);
            if (&Knjiga_ == &Obrtnici())
                z.KnjiziPlaceniR2RacunObrtnika(stavkaID_, protu, i.A + i.B);
            else
                z.KnjiziPlaceniR2Racun(stavkaID_, protu, i.A + i.B);
        } else {
            funkcije::knjizenjeUFinancijskoUsluge().ZatvoriR2Racun(stavkaID_, protu, i.A + i.B);
        }
    }
    // The page is done when the item has nothing open or the chosen way of matching finds no
    // further counter item. The window then closes for the two modules named here and otherwise
    // returns to the reloaded list. In the remaining case the page stays, with new amounts, for
    // the next partial closing.
    if (zatvorena || qZatvaranje->IsEmpty()) {
        if (FModul == QStringLiteral("Skladišno poslovanje") || FModul == QLatin1String("Nabava")) {
            close();
            return;
        }
        OsvjeziOtvoreneStavke();
        PrikaziStranicu(tsOtvoreneStavke);
    } else {
        PredloziIznoseZatvaranja();
    }
}

void TfrmFinancijskoKarticaOtvorenihStavaka::btnPovratakClick() {
    PrikaziStranicu(tsOtvoreneStavke);
}

bool TfrmFinancijskoKarticaOtvorenihStavaka::eventFilter(QObject* o, QEvent* e) {
    // There is no return in this branch, so the field still handles the focus event itself.
    if (o == edtOpis && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // In the description "T&raži" is the default button, elsewhere "&Zatvori stavku!".
        const bool uOpisu = e->type() == QEvent::FocusIn;
        btnTraziOpis->setDefault(uOpisu);
        btnZatvori->setDefault(!uOpisu);
    }
    // Enter in the description searches and goes no further: the default button it made is not
    // the closing any more once the search has moved the focus to the list.
    if (o == edtOpis && e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
         static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        framework::Guard([this] { btnTraziOpisClick(); });
        return true;
    }
    if (o == grdZatvaranje && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        return true;
    // The craftsmen's amounts take a typed "." as the decimal comma.
    if ((o == edtDugovni || o == edtPotrazni) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->text() == QLatin1String(".")) {
        // The comma goes in at the cursor and replaces any selected text, as typing would. Unos
        // drops dots as thousands separators, so "12.5" would be read as 125, while "12,5" is read
        // as 12.5.
        static_cast<QLineEdit*>(o)->insert(QStringLiteral(","));
        return true;
    }
    return framework::TfrmInheritForm::eventFilter(o, e);
}

// The counter list's rows whose description holds the text: the first one becomes current (the
// list keeps every row), or "Nema takvog podatka."; the description field is emptied.
void TfrmFinancijskoKarticaOtvorenihStavaka::btnTraziOpisClick() {
    const QString tekst = edtOpis->text();
    if (tekst.isEmpty())
        return;
    // Stored before the field is emptied below, so that btnTraziSljedeciClick can go on with the
    // same text.
    zadnjiOpis_ = tekst;
    bool nadjeno = false;
    if (qZatvaranje->Active() && !qZatvaranje->IsEmpty()) {
        // The filter text serves only the find call and is removed right after it. A hit moves the
        // current row, and the proposed amounts follow through OnDataChange.
        qZatvaranje->SetFilter(QStringLiteral("Opis LIKE ") + ado::QuotedFilterStr('%' + tekst + '%'));
        nadjeno = qZatvaranje->FindFirst();
        qZatvaranje->SetFilter(QString());
    }
    if (!nadjeno)
        framework::ShowMessage(QStringLiteral("Nema takvog podatka."));
    edtOpis->clear();
    // Taking the focus out of the description also makes btnZatvori the default button again,
    // through eventFilter.
    grdZatvaranje->setFocus();
}

// The next row after the current one whose description holds the last searched text.
void TfrmFinancijskoKarticaOtvorenihStavaka::btnTraziSljedeciClick() {
    // Text in the field goes before the last search. It is neither stored nor cleared here, so the
    // next click uses it again. With an empty field and no earlier search nothing is looked up and
    // the message appears.
    const QString tekst = edtOpis->text().isEmpty() ? zadnjiOpis_ : edtOpis->text();
    bool nadjeno = false;
    if (!tekst.isEmpty() && qZatvaranje->Active() && !qZatvaranje->IsEmpty()) {
        qZatvaranje->SetFilter(QStringLiteral("Opis LIKE ") + ado::QuotedFilterStr('%' + tekst + '%'));
        nadjeno = qZatvaranje->FindNext();
        qZatvaranje->SetFilter(QString());
    }
    if (!nadjeno)
        framework::ShowMessage(QStringLiteral("Nema takvog podatka."));
    grdZatvaranje->setFocus();
}

} // namespace ledger::automatsko
