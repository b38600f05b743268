/*
 * Gathers a period, a document kind, an account, a code and a date, has PredloziKredite turn them
 * into credit proposals, and hands the proposals to ZapisiKredite once the user has adjusted them.
 * The vector prijedlozi is the shared state: Prikazi draws grid row i from element i, and
 * PromjenaCelije writes an edited cell back to the same element and redraws. FormShow has to run
 * first, because it fills the two lists and switches on the handling of cell edits. After the
 * credits are written the vector and the grid are emptied together.
 */
#include "ledger/planovi/TfrmFinancijskoInicijalizacijaKredita.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Podaci.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger::planovi {

namespace {

// An empty picker gives an invalid QDate, which btnPrikaziClick then catches with isValid().
QDate datumIz(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return v.isNull() ? QDate() : v.toDateTime().date();
}

void postavi(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(QDateTime(d, QTime()));
}

// Reads an amount in local notation: dots are dropped as thousands marks and the comma becomes the
// decimal point, so "1.234,50" is parsed as 1234.50 and "12.50" as 1250. Text that does not parse
// counts as zero, with no message.
rtl::Currency iznos(const QString& t) {
    QString s = t;
    s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return rtl::Currency::parse(s.trimmed()).value_or(rtl::Currency());
}

} // namespace

// Only builds the controls and connects them. No query runs here; the lists and the defaults wait
// for FormShow.
TfrmFinancijskoInicijalizacijaKredita::TfrmFinancijskoInicijalizacijaKredita(QWidget* owner,
                                                                             ado::TADOConnection& conn,
                                                                             QString ro)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(std::move(ro)) {
    setObjectName(QStringLiteral("frmFinancijskoInicijalizacijaKredita"));
    SetCaption(QStringLiteral("Financijsko - Inicijalizacija kredita"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto datum = [](const char* ime) {
        auto* e = new framework::TKWDateEdit;
        e->setObjectName(QString::fromLatin1(ime));
        return e;
    };
    dtpOdDatuma = datum("dtpOdDatuma");
    dtpDoDatuma = datum("dtpDoDatuma");
    dtpNaDatum = datum("dtpNaDatum");
    Dokument.edit = new QComboBox;
    Dokument.edit->setEditable(true);
    Dokument.edit->setObjectName(QStringLiteral("leDokument"));
    Konto.edit = new QComboBox;
    Konto.edit->setEditable(true);
    Konto.edit->setObjectName(QStringLiteral("leKontoOznaka"));
    Konto.par = new QLineEdit;
    Konto.par->setReadOnly(true);
    Konto.par->setObjectName(QStringLiteral("leKontoNaziv"));
    edtOznaka = new QLineEdit;
    edtOznaka->setObjectName(QStringLiteral("edtOznaka"));
    g->addWidget(new QLabel(QStringLiteral("Od datuma:")), 0, 0);
    g->addWidget(dtpOdDatuma, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do datuma:")), 0, 2);
    g->addWidget(dtpDoDatuma, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Dokument:")), 1, 0);
    g->addWidget(Dokument.edit, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Konto:")), 2, 0);
    g->addWidget(Konto.edit, 2, 1);
    g->addWidget(Konto.par, 2, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Oznaka:")), 3, 0);
    g->addWidget(edtOznaka, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Na datum:")), 3, 2);
    g->addWidget(dtpNaDatum, 3, 3);
    v->addLayout(g);
    grdMain = new QTableWidget(0, 8);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setHorizontalHeaderLabels({QStringLiteral("Kupac"), QStringLiteral("Mjesto troška"),
                                        QStringLiteral("Ukupan iznos"), QStringLiteral("Broj rata"),
                                        QStringLiteral("Iznos rate"), QStringLiteral("Zadnja rata"),
                                        QStringLiteral("Period otplate"), QStringLiteral("Početak otplate")});
    grdMain->verticalHeader()->hide();
    v->addWidget(grdMain, 1);
    auto* b = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži kredite"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPotvrdi = new QPushButton(QStringLiteral("Obradi &kredite"));
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    // Enter therefore triggers the writing of the credits; before any proposals exist,
    // btnPotvrdiClick returns at once.
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    b->addWidget(btnPrikazi);
    b->addStretch();
    b->addWidget(btnPotvrdi);
    b->addWidget(btnZatvori);
    v->addLayout(b);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(Konto.edit, &QComboBox::currentIndexChanged, this,
                  [this] { Konto.par->setText(Konto.drugi()); });
    // cellChanged fires for items set by the program as well as for typing, so Prikazi has to
    // silence the grid while it fills it.
    QObject::connect(grdMain, &QTableWidget::cellChanged, this,
                     [this](int r, int c) { framework::Guard([&] { PromjenaCelije(r, c); }); });
}

void TfrmFinancijskoInicijalizacijaKredita::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Both lists are loaded before the user's defaults are applied further down, since those are
    // handed to postavi as a name and an account code to be selected, not as IDs.
    Dokument.napuni(conn_,
                    QStringLiteral("SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"));
    Konto.napuni(conn_, QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Naziv"));
    const auto [od, do_] = PrethodniMjesec(QDate::currentDate());
    postavi(dtpOdDatuma, od);
    postavi(dtpDoDatuma, do_);
    postavi(dtpNaDatum, QDate::currentDate());
    // The code is derived from the first day of the default period only once; changing the dates
    // afterwards does not renew it.
    edtOznaka->setText(OznakaRazdoblja(od));
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The LEFT JOINs keep the settings row even if one of the two defaults is missing, so the
    // other can still be applied. Without a row for this user neither default is set.
    q.SQL.SetText(QStringLiteral(
        "SELECT d.Naziv AS Dokument, k.Konto FROM FinancijskoPostavke s LEFT JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = s.KreditiDefDokumentID LEFT JOIN KontniPlan k ON "
        "k.ID = s.KreditiDefKontoID WHERE s.UserID = :u LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(UidKorisnika(conn_));
    q.Open();
    if (!q.IsEmpty()) {
        Dokument.postavi(q.FieldByName(QStringLiteral("Dokument")).AsString());
        if (Konto.postavi(q.FieldByName(QStringLiteral("Konto")).AsString()))
            Konto.par->setText(Konto.drugi());
    }
    // Until this point PromjenaCelije ignores every change, so nothing done while the form is
    // being prepared can count as a user's edit.
    zaglavljaRateChange = true;
    dtpOdDatuma->setFocus();
}

// The checks run in order and the first one that fails ends the call before PredloziKredite,
// leaving earlier proposals and the grid as they were. Equal dates are accepted, so a period of
// one day is valid.
void TfrmFinancijskoInicijalizacijaKredita::btnPrikaziClick() {
    const QDate od = datumIz(dtpOdDatuma), do_ = datumIz(dtpDoDatuma), naDatum = datumIz(dtpNaDatum);
    if (!od.isValid() || !do_.isValid() || od > do_) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    // A period across a change of the home currency is refused (the routine tells why).
    if (!funkcije::RazdobljeUKunama(conn_, QDateTime(od, QTime(0, 0)), QDateTime(do_, QTime(0, 0))))
        return;
    if (Dokument.id().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate odabrati dokument."));
        return;
    }
    if (Konto.id().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate odabrati konto."));
        return;
    }
    if (!naDatum.isValid()) {
        framework::ShowMessage(QStringLiteral("Datum nije ispravno upisan."));
        return;
    }
    UvjetiInicijalizacije u;
    u.RadnaOrganizacijaID = ro_;
    u.DokumentID = Dokument.id();
    u.KontoID = Konto.id();
    u.Od = od;
    u.Do = do_;
    u.NaDatum = naDatum;
    u.Oznaka = edtOznaka->text();
    QString poruka;
    prijedlozi = PredloziKredite(conn_, u, poruka);
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        return;
    }
    Prikazi();
    ZapisiAktivnost(QStringLiteral("Prikaz kredita"), QString());
}

// Rebuilds all rows from prijedlozi, so the grid holds no values of its own. The table owns its
// items, and setItem deletes the one it replaces.
void TfrmFinancijskoInicijalizacijaKredita::Prikazi() {
    // Without the blocker each setItem below would raise cellChanged and be taken for an edit.
    const QSignalBlocker b(grdMain);
    grdMain->setRowCount(static_cast<int>(prijedlozi.size()));
    for (int i = 0; i < grdMain->rowCount(); ++i) {
        const PrijedlogKredita& k = prijedlozi[static_cast<size_t>(i)];
        const QStringList c{k.KupacNaziv1,
                            k.MjestoTroskaNaziv,
                            izvjestaji::Iznos(k.Iznosi.UkupanIznos),
                            QString::number(k.Iznosi.BrojRata),
                            izvjestaji::Iznos(k.Iznosi.IznosRate),
                            izvjestaji::Iznos(k.Iznosi.IznosZadnjeRate),
                            k.PeriodOtplateNaziv,
                            izvjestaji::DatumTekst(k.DatumPocetkaOtplate)};
        for (int j = 0; j < c.size(); ++j) {
            auto* it = new QTableWidgetItem(c[j]);
            // Columns 2 to 5 stay editable, the same range that PromjenaCelije accepts; the
            // customer, the cost centre, the repayment period and the start are read-only.
            if (j < 2 || j > 5)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdMain->setItem(i, j, it);
        }
    }
}

// Puts the typed value into a copy of the row's amounts, lets AzurirajIznoseRata work out the rest
// from the name of the changed field, stores the result and redraws. A count that is not a whole
// number is passed on as 0, because toInt returns 0 for it.
void TfrmFinancijskoInicijalizacijaKredita::PromjenaCelije(int red, int stupac) {
    // The bounds also protect the two lookups below: the row indexes prijedlozi, and the column
    // less 2 indexes the four names, so column 4 gives kolone[2], "IznosRate".
    if (!zaglavljaRateChange || red < 0 || red >= static_cast<int>(prijedlozi.size()) || stupac < 2 ||
        stupac > 5)
        return;
    IznosiRata& i = prijedlozi[static_cast<size_t>(red)].Iznosi;
    const QString tekst = grdMain->item(red, stupac)->text();
    static const char* const kolone[] = {"UkupanIznos", "BrojRata", "IznosRate", "IznosZadnjeRate"};
    const QString kolona = QString::fromLatin1(kolone[stupac - 2]);
    IznosiRata u = i;
    if (stupac == 2)
        u.UkupanIznos = iznos(tekst);
    else if (stupac == 3)
        u.BrojRata = tekst.toInt();
    else if (stupac == 4) {
        // The last instalment is zeroed so that its old value is not passed on beside the new
        // rate. Typing 150 here sends IznosRate 150 and IznosZadnjeRate 0, with total and count
        // unchanged.
        u.IznosRate = iznos(tekst);
        u.IznosZadnjeRate = rtl::Currency();
    } else {
        // The mirror case: the typed last instalment stands and the regular rate is zeroed.
        u.IznosZadnjeRate = iznos(tekst);
        u.IznosRate = rtl::Currency();
    }
    // A total set to 0 leaves one instalment of 0.
    if (stupac == 2 && u.UkupanIznos == rtl::Currency()) {
        // Unreadable text in the total column also ends here, since iznos returns zero for it.
        u.BrojRata = 1;
        u.IznosRate = u.IznosZadnjeRate = rtl::Currency();
    }
    i = AzurirajIznoseRata(kolona, u);
    // The flag keeps the redraw from re-entering this method, in addition to the signal blocker in
    // Prikazi. The redraw also replaces the item that raised the signal, which is why its text was
    // copied beforehand.
    zaglavljaRateChange = false;
    Prikazi();
    zaglavljaRateChange = true;
}

// Writes all proposals in one call, shows the messages collected on the way and then the closing
// one. An exception from ZapisiKredite skips the clearing at the end, so the proposals stay in
// place.
void TfrmFinancijskoInicijalizacijaKredita::btnPotvrdiClick() {
    if (prijedlozi.empty())
        return;
    QStringList poruke;
    const int broj = ZapisiKredite(conn_, ro_, prijedlozi, poruke);
    for (const QString& p : poruke)
        framework::ShowMessage(p);
    const QString kraj = PorukaInicijalizacije(broj);
    // The activity is recorded only if at least one credit was written.
    if (broj > 0)
        ZapisiAktivnost(QStringLiteral("Ažuriranje"), kraj);
    framework::ShowMessage(kraj);
    // The list is emptied even when the count is 0, so a second press cannot write the same
    // proposals again.
    prijedlozi.clear();
    grdMain->setRowCount(0);
}

} // namespace ledger::planovi
