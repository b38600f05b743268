/*
 * Shows and saves the sales settings of the logged-in user. StranicePostavkiProdaje describes the
 * pages as data, the constructor has the framework turn them into editors, and the resulting field
 * list polja_ then drives both loading in FormShow and saving in btnPotvrdiClick. FormShow also
 * fixes redak_, the condition that picks the user's row, so it has to run before anything is
 * saved. The buttons change only the editors; the row is written on confirmation.
 */
#include "sales/TfrmFakturiranjePostavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales {

using framework::GrupaPostavki;
using framework::PoljePostavke;
using framework::StranicaPostavki;
using framework::VrstaPolja;

namespace {

// The choices for the side of an amount line, shared by all posting pages.
const char* const kStrane = "SELECT ID, Naziv FROM Strane ORDER BY Naziv";
// Only books whose description is 'IRA' are offered, on each of the posting pages.
const char* const kKnjigeIRAPostavki =
    "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
    "WHERE o.Naziv = 'IRA' ORDER BY k.Naziv";

// A posting-rule page: its document kinds, accounts and amount lines (caption, account
// column, side column), the description and the VAT book.
struct Knjiga {
    const char* stranica;
    const char* grupa;
    QStringList tablice; // the page needs these tables
    // dokumenti and konta are SQL texts whose rows (ID, text) fill the choices, while dokument,
    // opis and knjiga name columns of the settings row.
    const char* dokumenti;
    const char* konta;
    const char* dokument;
    std::vector<std::array<const char*, 3>> iznosi;
    const char* opis;
    const char* knjiga;
};

// Built once, on the first call; the order here is the order of the tabs. Column names are written
// out in full because their pattern differs between the pages (KontoUkupnoID in one, UkupnoKontoID
// in another), so they cannot be put together from a prefix.
const std::vector<Knjiga>& knjige() {
    static const std::vector<Knjiga> k = {
        {"Financijsko - knjiženje IRA",
         "Pravila knjiženja:",
         {"FinancijskoDokumentiKnjizenja", "KontniPlan"},
         "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID "
         "= "
         "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv",
         "SELECT ID, concat_ws(' - ', Konto, Naziv) FROM KontniPlan ORDER BY Konto",
         "PravilaKnjizenjaDokumentID",
         {{"Ukupan iznos:", "PravilaKnjizenjaKontoUkupnoID", "PravilaKnjizenjaKontoUkupnoStranaID"},
          {"Prihod:", "PravilaKnjizenjaKontoPrihodID", "PravilaKnjizenjaKontoPrihodStranaID"},
          // The older columns keep their names: PDV10 holds 13 %, PDV22 25 % and PDV23 5 %.
          {"PDV 13%:", "PravilaKnjizenjaKontoPDV10ID", "PravilaKnjizenjaKontoPDV10StranaID"},
          {"PDV 25%:", "PravilaKnjizenjaKontoPDV22ID", "PravilaKnjizenjaKontoPDV22StranaID"},
          {"PDV 5%:", "PravilaKnjizenjaKontoPDV23ID", "PravilaKnjizenjaKontoPDV23StranaID"}},
         "PravilaKnjizenjaOpis",
         "PravilaKnjizenjaKnjigaIRAID"},
        {"Neprofitno - knjiženje IRA",
         "Pravila knjiženja izlaznih računa:",
         {"NeprofitnoDokumentiKnjizenja", "NeprofitnoKontniPlan"},
         "SELECT d.ID, d.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
         "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('IRA', 'BLA') ORDER BY d.Naziv",
         "SELECT ID, concat_ws(' - ', Konto, Naziv) FROM NeprofitnoKontniPlan ORDER BY Konto",
         "NeprofitnoPravilaKnjizenjaDokumentID",
         {{"Ukupan iznos:", "NeprofitnoPravilaKnjizenjaUkupnoKontoID",
           "NeprofitnoPravilaKnjizenjaUkupnoStranaID"},
          {"Prihod:", "NeprofitnoPravilaKnjizenjaPrihodKontoID", "NeprofitnoPravilaKnjizenjaPrihodStranaID"},
          {"PDV 13%:", "NeprofitnoPravilaKnjizenjaPDV13KontoID", "NeprofitnoPravilaKnjizenjaPDV13StranaID"},
          {"PDV 25%:", "NeprofitnoPravilaKnjizenjaPDV25KontoID", "NeprofitnoPravilaKnjizenjaPDV25StranaID"},
          {"PDV 5%:", "NeprofitnoPravilaKnjizenjaPDV5KontoID", "NeprofitnoPravilaKnjizenjaPDV5StranaID"}},
         "NeprofitnoPravilaKnjizenjaOpis",
         "NeprofitnoPravilaKnjizenjaKnjigaIRAID"},
        {"Obrtnici - knjiženje IRA",
         "Pravila knjiženja izlaznih računa za obrtnike:",
         {"ObrtniciDokumentiKnjizenja", "ObrtniciKontniPlan"},
         "SELECT d.ID, d.Naziv FROM ObrtniciDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
         "d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv",
         "SELECT ID, concat_ws(' - ', Konto, Naziv) FROM ObrtniciKontniPlan ORDER BY Konto",
         "ObrtniciPravilaKnjizenjaDokumentID",
         {{"Ukupan iznos:", "ObrtniciPravilaKnjizenjaKontoUkupnoID",
           "ObrtniciPravilaKnjizenjaKontoUkupnoStranaID"}},
         "ObrtniciPravilaKnjizenjaOpis",
         "ObrtniciPravilaKnjizenjaKnjigaIRAID"},
    };
    return k;
}

// to_regclass answers NULL for an unknown table instead of raising an error, and NULL arrives here
// as an empty text. The name is put between the quotes as it stands, so it must be a plain table
// name like those in knjige().
bool imaTablicu(ado::TADOConnection& conn, const QString& tablica) {
    return !conn.ExecuteScalar("SELECT to_regclass(" + QStringLiteral("'%1'").arg(tablica.toLower()) + ")")
                .toString()
                .isEmpty();
}

} // namespace

// The general pages come first and are the same for every database; the posting pages follow as
// far as their tables exist. Each field gives its column, caption and kind, and a choice field
// also the query for its list. A column named here must exist in FakturiranjePostavke, since the
// same list is used to read and write the row.
QList<StranicaPostavki> StranicePostavkiProdaje(ado::TADOConnection& conn) {
    QList<StranicaPostavki> s = {
        {"Knjiženje",
         {{"Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
           {{"KnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
            {"KnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}},
          {"Razno:", {{"UnosMjestaTroska", "Obavezan unos mjesta troška:", VrstaPolja::DaNe}}}}},
        {"Pretpostavljeno",
         {{"",
           {{"DefValutaID", "Valuta:", VrstaPolja::Sifra,
             "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeValute ORDER BY Naziv"},
            {"DefNacinPlacanjaID", "Način plaćanja:", VrstaPolja::Sifra,
             "SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"},
            {"DefNacinPlacanja", "Opis plaćanja:", VrstaPolja::Tekst},
            {"DefFakturiraID", "Fakturira:", VrstaPolja::Sifra,
             "SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime"},
            {"InicijalniObracunPDVaID", "Način obračuna PDV-a:", VrstaPolja::Sifra,
             "SELECT ID, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeObracuniPDVa ORDER BY Oznaka"}}},
          {"Dokument koji se otvara pritiskom na gumb računi na alatnoj traci:",
           {{"DefaultDokumentRacunaID", "Dokument:", VrstaPolja::Sifra,
             "SELECT ID, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv"}}}}},
        {"Ispis",
         {{"Računi:",
           {{"BrojPrimjerakaRacuna", "Broj primjeraka računa:", VrstaPolja::Broj},
            {"BrojPrimjerakaGotovinskihRacuna", "Broj primjeraka gotovinskih računa:", VrstaPolja::Broj}}}}},
    };
    for (const Knjiga& k : knjige()) {
        bool ima = true;
        // One missing table is enough to drop the page, whose queries would otherwise fail on it.
        // After the first miss the && spares the remaining lookups.
        for (const QString& t : k.tablice)
            ima = ima && imaTablicu(conn, t);
        if (!ima)
            continue;
        // The document kind, two fields per amount line, then description and book: five amount
        // lines make 1 + 10 + 2 = 13 fields, the single line of the last page 1 + 2 + 2 = 5.
        QList<PoljePostavke> polja = {{k.dokument, "Dokument:", VrstaPolja::Sifra, k.dokumenti}};
        for (const auto& [natpis, konto, strana] : k.iznosi) {
            polja.append({konto, natpis, VrstaPolja::Sifra, k.konta});
            // No caption of its own: the side belongs to the account just above it.
            polja.append({strana, "", VrstaPolja::Gumbi, kStrane});
        }
        polja.append({k.opis, "Opis:", VrstaPolja::Tekst});
        polja.append({k.knjiga, "Knjga IRA:", VrstaPolja::Sifra, kKnjigeIRAPostavki});
        s.append({k.stranica, {{k.grupa, polja}}});
    }
    return s;
}

// Returns the condition that selects the user's settings row, such as "UserID = 7", and makes sure
// that the row exists. A user unknown to the database raises an error before anything is written.
QString RedakPostavkiProdaje(ado::TADOConnection& conn) {
    const int uid = framework::UidKorisnika(conn);
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    // The same text serves the NOT EXISTS test below and the caller, so both speak of the same
    // row. On later openings the INSERT finds the row and adds nothing.
    const QString redak = "UserID = " + QString::number(uid);
    // A user's first opening: the row with only its user (the key comes from the table).
    conn.Execute("INSERT INTO FakturiranjePostavke (UserID) SELECT " + QString::number(uid) +
                 " WHERE NOT EXISTS (SELECT 1 FROM FakturiranjePostavke WHERE " + redak + ")");
    return redak;
}

// Both ends of the period are included. Today's date is passed in, so the result depends on the
// arguments alone: on 1.1.2024 'J' gives 31.12.2023 for both ends.
std::pair<QDate, QDate> PeriodPostavki(QChar gumb, const QDate& danas, const QDate& spremljeniPocetak) {
    switch (gumb.unicode()) {
    case 'D':
        return {danas, danas};
    case 'J':
        return {danas.addDays(-1), danas.addDays(-1)};
    case 'G': {
        // The year of the stored start decides, not the current one: a start of 15.3.2022 gives
        // 1.1.2022 to 31.12.2022. With no stored start the current year is taken.
        const int godina = spremljeniPocetak.isValid() ? spremljeniPocetak.year() : danas.year();
        return {QDate(godina, 1, 1), QDate(godina, 12, 31)};
    }
    // 'T' lands here, as does any other letter: the whole current year.
    default:
        return {QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)};
    }
}

// Builds the editors and buttons but loads no values; those arrive in FormShow.
TfrmFakturiranjePostavke::TfrmFakturiranjePostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmFakturiranjePostavke"));
    SetCaption(QStringLiteral("Prodaja - Postavke"));
    auto* glavni = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    pcPostavke->setObjectName(QStringLiteral("pcPostavke"));
    glavni->addWidget(pcPostavke);
    // Has to come before the searches below, which find the editors by object names equal to their
    // columns.
    polja_ = framework::DodajStranice(pcPostavke, StranicePostavkiProdaje(conn_), &conn_);

    // "D", "J", "G" and "T" beside the start of the period; "?" beside the payment text.
    if (auto* od = findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma"))) {
        // Null when the editor does not sit in a form layout; the button row is then not added to
        // the page.
        auto* fl = qobject_cast<QFormLayout*>(od->parentWidget()->layout());
        auto* red = new QWidget;
        auto* rl = new QHBoxLayout(red);
        rl->setContentsMargins(0, 0, 0, 0);
        const struct {
            char slovo;
            const char* hint;
        } gumbi[] = {{'D', "Današnji datum"},
                     {'J', "Jučerašnji datum"},
                     {'G', "Cijela godina knjiženja"},
                     {'T', "Cijela tekuća godina"}};
        for (const auto& g : gumbi) {
            auto* b = new QPushButton(QString(QChar(g.slovo)), red);
            b->setObjectName(QStringLiteral("btnPeriod") + QChar(g.slovo));
            b->setToolTip(QString::fromUtf8(g.hint));
            b->setMaximumWidth(28);
            rl->addWidget(b);
            // The letter is copied for the handler, because g lives only as long as the loop and
            // the click comes later.
            const QChar slovo(g.slovo);
            framework::On(b, &QPushButton::clicked, this, [this, slovo] { postaviPeriod(slovo); });
        }
        rl->addStretch();
        // Appended as the last row of the form, with an empty label.
        if (fl)
            fl->addRow(QString(), red);
    }
    if (auto* opis = findChild<QLineEdit*>(QStringLiteral("DefNacinPlacanja"))) {
        auto* fl = qobject_cast<QFormLayout*>(opis->parentWidget()->layout());
        // Stays -1 when the editor has no place in the form; the exchange below is then skipped
        // and the editor remains where it is.
        int red = -1;
        QFormLayout::ItemRole uloga;
        if (fl)
            fl->getWidgetPosition(opis, &red, &uloga);
        auto* polje = new QWidget;
        auto* pl = new QHBoxLayout(polje);
        pl->setContentsMargins(0, 0, 0, 0);
        auto* upitnik = new QPushButton(QStringLiteral("?"), polje);
        upitnik->setObjectName(QStringLiteral("btnOpisPlacanja"));
        upitnik->setMaximumWidth(28);
        if (fl && red >= 0) {
            // The editor leaves its cell before the wrapper takes it, as a form cell holds one
            // widget. It goes into the wrapper together with the "?" button, and the wrapper
            // returns to the same row, so the caption still stands beside it. The editor keeps its
            // object name and stays inside the window, so later searches still find it.
            fl->removeWidget(opis);
            opis->setParent(polje);
            pl->addWidget(opis);
            pl->addWidget(upitnik);
            fl->setWidget(red, QFormLayout::FieldRole, polje);
        }
        framework::On(upitnik, &QPushButton::clicked, this, [this] { btnOpisPlacanjaClick(); });
    }

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // Closing without "&Potvrdi" leaves the row as it was.
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

// The row must exist before it is read, so RedakPostavkiProdaje comes first. Its condition stays
// in redak_ for the save.
void TfrmFakturiranjePostavke::FormShow() {
    TfrmInheritForm::FormShow();
    redak_ = RedakPostavkiProdaje(conn_);
    const QList<QVariant> vrijednosti =
        framework::UcitajPostavke(conn_, QStringLiteral("FakturiranjePostavke"), redak_, polja_);
    // Values come in the order of polja_, so one index serves both lists. The start is remembered
    // as stored, and "G" keeps to that year even after the user has changed the date in the
    // editor.
    for (int i = 0; i < polja_.size(); ++i)
        if (QByteArray(polja_[i].stupac) == "KnjizenjeOdDatuma")
            spremljeniPocetak_ = vrijednosti[i].toDate();
    framework::PostaviVrijednosti(this, polja_, vrijednosti);
    pcPostavke->setCurrentIndex(0);
    if (auto* od = findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma")))
        od->setFocus();
}

// Changes the two dates on screen only. The buttons that lead here are created only when the start
// editor was found, and the end editor belongs to the same group.
void TfrmFakturiranjePostavke::postaviPeriod(QChar gumb) {
    const auto [od, doDatuma] = PeriodPostavki(gumb, QDate::currentDate(), spremljeniPocetak_);
    findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma"))->setDate(od);
    findChild<QDateEdit*>(QStringLiteral("KnjizenjeDoDatuma"))->setDate(doDatuma);
}

// Lets the user pick a payment method and copies its name into the description as plain text. The
// chosen ID is not kept, so DefNacinPlacanjaID stays as it was.
void TfrmFakturiranjePostavke::btnOpisPlacanjaClick() {
    // Declared before the dialog, so it is destroyed after it: the dialog works on this dataset
    // for as long as it lives.
    ado::TADOQuery nacini;
    nacini.SetConnection(&conn_);
    nacini.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));
    nacini.Open();
    framework::LookupModul.clear();
    framework::TfrmLookup dijalog(this);
    dijalog.setWindowTitle(QStringLiteral("Načini plaćanja"));
    dijalog.SetLookupDataSet(&nacini);
    // Cancelling, or accepting an empty list, leaves the text as it was; without a row there would
    // be no Naziv to read.
    if (framework::ShowModal(dijalog) != QDialog::Accepted || nacini.IsEmpty())
        return;
    auto* opis = findChild<QLineEdit*>(QStringLiteral("DefNacinPlacanja"));
    // Read from the dataset the dialog was given, at the row it stands on after the choice.
    opis->setText(nacini.FieldByName("Naziv").AsString());
    focusNextChild();
}

// Writes all fields of polja_ at once, whether changed or not, to the row chosen in FormShow.
void TfrmFakturiranjePostavke::btnPotvrdiClick() {
    framework::SpremiPostavke(conn_, QStringLiteral("FakturiranjePostavke"), redak_, polja_,
                              framework::ProcitajVrijednosti(this, polja_));
    // Every window reads the settings from the open row: it shows the saved values at once.
    if (shell::dmFakturiranje && shell::dmFakturiranje->qPostavke.Active())
        shell::dmFakturiranje->qPostavke.Requery();
    // Reached only when the save raised no error; otherwise the window stays open with what was
    // entered.
    close();
}

} // namespace sales
