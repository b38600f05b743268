/*
 * Extends the generic code-list window to edit the chart of accounts of the general ledger. Opis()
 * gives the base class the fields as data, and the constructor adds what data can't express: the
 * correction account, the picker from the framework chart and two more tabs, whose queries are
 * opened when the tab is chosen. The correction account is a row of its own in qIspravka, which
 * redakIspravka keeps beside the current row of qMain as the dataset events arrive. Checks run
 * before a post or delete and abort it with a message; the correction row is posted right after
 * its account.
 */
#include "ledger/TfrmFinancijskoKontniPlan.h"

#include "framework/EAbort.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Podaci.h"
#include "ledger/TfrmFinancijskoKontniPlanKontoIspravka.h"
#include "masterdata/Polja.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

namespace ledger {

namespace {

constexpr masterdata::Vrsta TekstK = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisK = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaK = masterdata::Vrsta::Zastavica;

// The constructor looks for this group as "grpKonto", the part after the bar without its colon. A
// changed text here needs the same change there, or the row of the framework chart isn't added.
const char* const kKonto = "Općenito|Konto:";

const char* const kPomocOpisa =
    "Opis\r\n---------------------------------------------------------\r\nURA - pri potražnom knjiženju "
    "temeljnice "
    "s opisom URA automatski se otvara knjiga URA\r\nIRA - pri dugovnom knjiženju temeljnice s opisom IRA "
    "automatski se otvara knjiga IRA\r\nIRA - pri dugovnom knjiženju temeljnice s opisom BLA automatski se "
    "otvara "
    "knjiga IRA-Dnevnih prometa\r\nBLA - pri potražnom knjiženju temeljnice s opisom BLA automatski se "
    "otvara knjiga "
    "IRA-Dnevnih prometa\r\n         ovaj slučaj koristimo kod unosa podataka u knjigu IRA-dnevnih prometa "
    "na "
    "osnovu porezne osnovice\r\nPDV - Kontrola PDV-a";

// Every account with the sums of the entity's items in the user's posting year, in one pass
// over the year's items.
const char* const kPregled =
    "SELECT kp.ID, kp.Konto, kp.Naziv, kp.KontoDugovni, kp.KontoPotrazni, kp.KontoSaldo, "
    "kp.AopOznakaGfiPodBil,"
    " kp.AopOznakaGfiPodRdg, kp.AopOznakaGfiPodDop, ki.Konto AS Ispravak, kp.NijeOsnovniKonto, s.Dugovni, "
    "s.Potrazni,"
    " GREATEST(COALESCE(s.Dugovni, 0) - COALESCE(s.Potrazni, 0), 0) AS DugovniSaldo,"
    " GREATEST(COALESCE(s.Potrazni, 0) - COALESCE(s.Dugovni, 0), 0) AS PotrazniSaldo"
    " FROM KontniPlan kp"
    " LEFT JOIN KontniPlanKontaIspravka i ON i.KontoID = kp.ID LEFT JOIN KontniPlan ki ON ki.ID = "
    "i.KontoIspravkaID"
    " LEFT JOIN (SELECT st.KontoID, sum(st.Dugovni) AS Dugovni, sum(st.Potrazni) AS Potrazni"
    "   FROM FinancijskoStavke st JOIN FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID"
    "  WHERE z.RadnaOrganizacijaID = CAST(NULLIF(:RO, '') AS uuid)"
    "    AND z.Godina = (SELECT KnjizenjeGodina FROM FinancijskoPostavke WHERE UserID = :U LIMIT 1)"
    "  GROUP BY st.KontoID) s ON s.KontoID = kp.ID"
    " ORDER BY kp.Konto";
// Its group is looked up as "grpStatističkiizvještaji", with the space and the colon left out; the
// correction account is added to that group.
const char* const kStatistika = "Općenito|Statistički izvještaji:";

// The caption of a control in its form layout.
QLabel* natpisPolja(QWidget* polje) {
    // Null when the control wasn't found, has no parent, isn't in a form layout or has no QLabel
    // beside it. Callers pass findChild results straight in and test only what comes back.
    if (!polje || !polje->parentWidget())
        return nullptr;
    auto* l = qobject_cast<QFormLayout*>(polje->parentWidget()->layout());
    return l ? qobject_cast<QLabel*>(l->labelForField(polje)) : nullptr;
}

// A click on a label shows its help text.
class KlikNaNatpis : public QObject {
public:
    // The label is the parent, so the filter is deleted with it and nobody has to keep the
    // pointer.
    KlikNaNatpis(QLabel* natpis, QString tekst) : QObject(natpis), tekst_(std::move(tekst)) {
        natpis->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            framework::Guard([this] { framework::ShowMessage(tekst_); });
        // False lets the event go on to the label as usual; the filter only listens.
        return false;
    }

private:
    QString tekst_;
};

} // namespace

// Built on the first call and kept until the program ends, so the base class can be given a
// reference before this object is constructed. qMainBeforePost walks the same field list, so a
// field added here is also read, checked and written back there.
const masterdata::Sifarnik& TfrmFinancijskoKontniPlan::Opis() {
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoKontniPlan",
        .naslov = "Kontni plan (financijsko knjigovodstvo)",
        .tablica = "KontniPlan",
        .redoslijed = "Konto",
        .polja =
            {{kKonto, "Konto", "Konto:", TekstK},
             {kKonto, "KontoStari", "Konto stari (do 31.12.2015.):", TekstK},
             {kKonto, "Naziv", "Naziv:", TekstK},
             {kKonto, "VrstaKontaID", "Vrsta:", PopisK, "SELECT ID, Naziv FROM VrsteKonta ORDER BY Naziv"},
             {kKonto, "TipKontaID", "Tip:", PopisK, "SELECT ID, Naziv FROM TipoviKonta ORDER BY Naziv"},
             {kKonto, "NijeOsnovniKonto", "Nije osnovni konto:", KvacicaK},
             {kKonto, "OpisKontaID", "Opis:", PopisK, "SELECT ID, Naziv FROM OpisiKonta ORDER BY Naziv"},
             {kKonto, "KnjigaID", "Knjiga:", PopisK, "SELECT ID, Naziv FROM PorezneKnjige ORDER BY Naziv"},
             {kStatistika, "PDVPozicija_v201401", "PDV pozicija: (v.2014.01)", TekstK},
             {kStatistika, "AopOznakaTromjesecna", "AOP oznaka TSI-POD:", TekstK},
             {kStatistika, "AopOznakaGfiPodBil", "AOP oznaka GFI-POD-BIL:", TekstK},
             {kStatistika, "AopOznakaGfiPodRdg", "AOP oznaka GFI-POD-RDG:", TekstK},
             {kStatistika, "AopOznakaGfiPodDop", "AOP oznaka GFI-POD-DOP:", TekstK},
             {kStatistika, "KontoDugovni", "Način obračuna: Dugovni", KvacicaK},
             {kStatistika, "KontoPotrazni", "Potražni", KvacicaK},
             {kStatistika, "KontoSaldo", "Saldo", KvacicaK},
             {"Ugovori|Inicijalni dokument i knjiga ugovora:", "UgovoriDefDokumentFinancijskogZaduzenjaID",
              "Dokument financijskog zaduženja:", PopisK,
              "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv"}},
        .obavezna = {{"Konto", "Niste upisali konto."}, {"Naziv", "Niste upisali naziv konta."}},
        .stupciGrida = {{"Konto", "Konto"}, {"Naziv", "Naziv"}}};
    return opis;
}

// The base constructor has to run first, because the body finds the generated controls by name,
// "edt" plus the field. Each findChild result is tested, so a field or group taken out of Opis()
// only drops the addition tied to it. The entity is read once here and stays the same for as long
// as the window is open.
TfrmFinancijskoKontniPlan::TfrmFinancijskoKontniPlan(QWidget* owner, const QString& modul)
    : TfrmSifarnik(owner, modul, Opis()), RadnaOrganizacijaID(TrenutnaRadnaOrganizacija()) {
    if (auto* opis = findChild<QWidget*>(QStringLiteral("edtOpisKontaID")))
        opis->setToolTip(QString::fromUtf8(kPomocOpisa));
    // NULLIF turns an empty key into NULL, which matches no row; casting an empty string to uuid
    // would be an error in the database.
    qIspravka = Query(QStringLiteral("qIspravka"),
                      QStringLiteral("SELECT ID, KontoID, KontoIspravkaID FROM KontniPlanKontaIspravka "
                                     "WHERE KontoID = CAST(NULLIF(:K, '') AS uuid)"));
    // Without this group edtKontoIspravkaID isn't created, which is why later code tests it before
    // use.
    if (auto* grupa = findChild<QWidget*>(QString::fromUtf8("grpStatističkiizvještaji"))) {
        edtKontoIspravkaID = Lookup(grupa, AddDataSource(qIspravka), QStringLiteral("KontoIspravkaID"),
                                    QStringLiteral("Konto ispravka:"),
                                    {QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto"),
                                     QStringLiteral("Konto"), QStringLiteral("Naziv")});
        auto* naziv = new QLineEdit(grupa);
        naziv->setObjectName(QStringLiteral("edtKontoIspravkaNaziv"));
        naziv->setReadOnly(true);
        edtKontoIspravkaID->Pair = naziv;
        if (auto* l = qobject_cast<QFormLayout*>(grupa->layout()))
            l->addRow(QString(), naziv);
    }
    // Needs qIspravka, so it comes after that query. The qMain handlers below use redakIspravka
    // without a test, so it must exist before qMain is opened or moved.
    redakIspravka = std::make_unique<RedakIspravkaKonta>(*qMain, *qIspravka);
    if (edtKontoIspravkaID)
        redakIspravka->polja << edtKontoIspravkaID;
    if (QLabel* pdv = natpisPolja(findChild<QWidget*>(QStringLiteral("edtPDVPozicija_v201401")))) {
        pdv->setToolTip(PomocPDVPozicije());
        pdv->setCursor(Qt::PointingHandCursor);
        new KlikNaNatpis(pdv, PomocPDVPozicije());
    }
    // The row for copying an account from the framework chart. The combo box is filled in
    // FormShow, with the number as the item's text and the name as its data.
    if (auto* grupa = findChild<QWidget*>(QStringLiteral("grpKonto"))) {
        auto* red = new QWidget(grupa);
        auto* h = new QHBoxLayout(red);
        h->setContentsMargins(0, 0, 0, 0);
        cmbOkvirniKonto = new QComboBox(red);
        cmbOkvirniKonto->setObjectName(QStringLiteral("cmbOkvirniKonto"));
        cmbOkvirniKonto->setEditable(true);
        edtOkvirniNaziv = new QLineEdit(red);
        edtOkvirniNaziv->setObjectName(QStringLiteral("edtOkvirniNaziv"));
        edtOkvirniNaziv->setReadOnly(true);
        btnAzurirajIzOkvirnogKP = new QPushButton(QStringLiteral("<< UPIŠI"), red);
        btnAzurirajIzOkvirnogKP->setObjectName(QStringLiteral("btnAzurirajIzOkvirnogKP"));
        btnAzurirajIzOkvirnogKP->setToolTip(
            QString::fromUtf8("Ažurira tekući konto izabranim kontom iz okvirnog kontnog plana"));
        // In a dialog, Enter in another field can press an auto-default button, and this one
        // overwrites the number and name of the account.
        btnAzurirajIzOkvirnogKP->setAutoDefault(false);
        h->addWidget(btnAzurirajIzOkvirnogKP);
        h->addWidget(cmbOkvirniKonto);
        h->addWidget(edtOkvirniNaziv, 1);
        if (auto* l = qobject_cast<QFormLayout*>(grupa->layout()))
            l->addRow(QString::fromUtf8("Okvirni kontni plan:"), red);
        // Index -1 means that nothing is chosen, and the name is emptied so that it can't stay
        // behind from an earlier choice.
        framework::On(cmbOkvirniKonto, &QComboBox::currentIndexChanged, this, [this] {
            const int i = cmbOkvirniKonto->currentIndex();
            edtOkvirniNaziv->setText(i < 0 ? QString() : cmbOkvirniKonto->itemData(i).toString());
        });
        framework::On(btnAzurirajIzOkvirnogKP, &QPushButton::clicked, this,
                      [this] { btnAzurirajIzOkvirnogKPClick(); });
    }
    auto* pregled = new QWidget;
    auto* lp = new QVBoxLayout(pregled);
    cbPrometna = new QCheckBox(QStringLiteral("Prikaz samo prometnih konta"));
    cbPrometna->setObjectName(QStringLiteral("cbPrometna"));
    lp->addWidget(cbPrometna);
    // Its parameters are set in OtvoriPregled, which also opens it, so the sums aren't calculated
    // until the user asks for the tab.
    qPregled = Query(QStringLiteral("qPregled"), QString::fromUtf8(kPregled));
    auto* grid = new QWidget;
    auto* lg = new QVBoxLayout(grid);
    lg->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(grid, 1);
    grdPregled = Grid(grid, AddDataSource(qPregled), QStringLiteral("grdPregled"));
    pcUnos->addTab(pregled, QStringLiteral("Pregled"));
    auto* okvirni = new QWidget;
    auto* lo = new QVBoxLayout(okvirni);
    qOkvirni = Query(QStringLiteral("qOkvirni"),
                     QStringLiteral("SELECT ID, Konto, Naziv FROM KontniPlanOkvirni ORDER BY Konto"));
    grdOkvirni = Grid(okvirni, AddDataSource(qOkvirni), QStringLiteral("grdOkvirni"));
    lo->addWidget(grdOkvirni);
    pcUnos->addTab(okvirni, QStringLiteral("Okvirni kontni plan"));
    // The grid reports a click on any cell; only the "Ispravak" column leads to the correction
    // dialog.
    framework::On(grdPregled, &QAbstractItemView::clicked, this, [this] {
        if (ado::TField* f = grdPregled->SelectedField(); f && f->FieldName() == QLatin1String("Ispravak"))
            OtvoriIspravak();
    });
    framework::On(cbPrometna, &QCheckBox::clicked, this, [this] { cbPrometnaClick(); });
    // Connected after both tabs are in place, so adding them can't start a query.
    framework::On(pcUnos, &QTabWidget::currentChanged, this,
                  [this] { stranicaPromijenjena(pcUnos->currentIndex()); });
}

// The number is the part of the form times 100 plus the row: II.15. gives 2 * 100 + 15 = 215.
QString TfrmFinancijskoKontniPlan::PomocPDVPozicije() {
    return QString::fromUtf8("PDV pozicija se upisuje prema rednim brojevima obrasca PDV:\r\n"
                             "I.1.-I.10. = 101-110\r\nII.1.-II.15. = 201-215\r\nIII.1.-III.15. = 301-315");
}

void TfrmFinancijskoKontniPlan::FormShow() {
    TfrmSifarnik::FormShow();
    ado::TADOConnection& c = *qMain->Connection();
    // The old chart was valid up to the day before the new one took effect: an activation date of
    // 01.01.2016. gives "Konto stari (do 31.12.2015.):". With no date stored, the caption from
    // Opis() stays.
    if (QLabel* stari = natpisPolja(findChild<QWidget*>(QStringLiteral("edtKontoStari")))) {
        const QVariant datum =
            framework::Skalar(c, "SELECT DatumAktiviranjaNovogKontnogPlana FROM PostavkeOpce "
                                 "WHERE DatumAktiviranjaNovogKontnogPlana IS NOT NULL LIMIT 1");
        if (!datum.isNull())
            stari->setText(QStringLiteral("Konto stari (do ") +
                           datum.toDateTime().date().addDays(-1).toString(QStringLiteral("dd.MM.yyyy.")) +
                           QStringLiteral("):"));
    }
    if (cmbOkvirniKonto) {
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText(QStringLiteral("SELECT Konto, Naziv FROM KontniPlanOkvirni ORDER BY Konto"));
        q.Open();
        // A combo box selects its first item by itself when it is filled, which would put that
        // account's name in the field. Signals are therefore blocked while it is filled, and since
        // the handler doesn't run for index -1 either, the name is cleared by hand below.
        const QSignalBlocker b(cmbOkvirniKonto);
        // The window can be shown more than once; without this the accounts would be added again
        // each time.
        cmbOkvirniKonto->clear();
        for (; !q.Eof(); q.Next())
            cmbOkvirniKonto->addItem(q.FieldByName("Konto").AsString(), q.FieldByName("Naziv").AsString());
        cmbOkvirniKonto->setCurrentIndex(-1);
        edtOkvirniNaziv->clear();
    }
}

// Copies the chosen number and name into the current row of qMain and saves nothing; the checks of
// qMainBeforePost follow when the row is posted. Without a chosen item, a number and a name it
// does nothing, so neither field is ever overwritten with an empty value.
void TfrmFinancijskoKontniPlan::btnAzurirajIzOkvirnogKPClick() {
    const QString broj = cmbOkvirniKonto->currentText().trimmed();
    const QString naziv = edtOkvirniNaziv->text();
    if (cmbOkvirniKonto->currentIndex() < 0 || broj.isEmpty() || naziv.isEmpty())
        return;
    qMain->FieldByName("Konto").SetAsString(broj);
    qMain->FieldByName("Naziv").SetAsString(naziv);
}

// Tabs are recognised by their text, not by their index, so the texts must stay equal to those
// given to addTab in the constructor. Tabs of the base class fall through without any action.
void TfrmFinancijskoKontniPlan::stranicaPromijenjena(int indeks) {
    const QString stranica = pcUnos->tabText(indeks);
    if (stranica == QLatin1String("Pregled"))
        OtvoriPregled();
    else if (stranica == QLatin1String("Okvirni kontni plan")) {
        // Read again on each visit, so rows changed in the meantime show up.
        qOkvirni->Active() ? qOkvirni->Requery() : qOkvirni->Open();
        grdOkvirni->setFocus();
    }
}

// Closes and reopens the overview on each visit, so the sums follow new postings and a changed
// posting year. An account without items is still listed, with null sums and both balances 0. With
// 500 debit and 200 credit, DugovniSaldo is 300 and PotrazniSaldo is 0, as a negative difference
// is raised to 0. An empty entity ID becomes NULL and matches no voucher headers, so the sums are
// then all null.
void TfrmFinancijskoKontniPlan::OtvoriPregled() {
    // Override cursors are stacked, so each path out has to restore exactly once; the catch does
    // it for a failed query and passes the error on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        qPregled->Close();
        qPregled->Parameters.ParamByName("RO").SetValue(RadnaOrganizacijaID);
        qPregled->Parameters.ParamByName("U").SetValue(UidKorisnika(*qMain->Connection()));
        qPregled->Open();
        // ID has an empty caption, yet the query must keep it: OtvoriIspravak takes the account
        // from it.
        Columns(qPregled, {{"ID", ""},
                           {"Konto", "Konto"},
                           {"Naziv", "Naziv"},
                           {"Dugovni", "Dugovni"},
                           {"Potrazni", "Potražni"},
                           {"DugovniSaldo", "Dug. saldo"},
                           {"PotrazniSaldo", "Pot. saldo"},
                           {"KontoDugovni", "NO: Dugovni"},
                           {"KontoPotrazni", "NO: Potražni"},
                           {"KontoSaldo", "NO: Saldo"},
                           {"AopOznakaGfiPodBil", "GFI-POD-BIL"},
                           {"AopOznakaGfiPodRdg", "GFI-POD-RDG"},
                           {"AopOznakaGfiPodDop", "GFI-POD-DOP"},
                           {"NijeOsnovniKonto", "Nije osnovni konto"},
                           {"Ispravak", "Ispravak"}});
        // Applies the state of the check box to the newly opened rows.
        cbPrometnaClick();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Opens the correction dialog for the current row of the overview and returns at once, since
// show() doesn't wait for the dialog to close. Returns null when the overview is closed or has no
// rows.
TfrmFinancijskoKontniPlanKontoIspravka* TfrmFinancijskoKontniPlan::OtvoriIspravak() {
    if (!qPregled->Active() || qPregled->IsEmpty())
        return nullptr;
    const QString id = qPregled->FieldByName("ID").AsString();
    auto* d = new TfrmFinancijskoKontniPlanKontoIspravka(this, *qMain->Connection(), id, {}, qPregled);
    d->Pripremi();
    // Must be set before show(); Qt doesn't apply a new modality to a window that is already
    // visible.
    d->setWindowModality(Qt::WindowModal);
    d->show();
    return d;
}

// Here and in the next three handlers the base class goes first and redakIspravka is told
// afterwards, so it works from the state that the base has already settled. A new override for
// qMain should keep this order.
void TfrmFinancijskoKontniPlan::qMainAfterScroll(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterScroll(d);
    redakIspravka->NakonPomaka();
}

void TfrmFinancijskoKontniPlan::qMainAfterEdit(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterEdit(d);
    redakIspravka->NakonIzmjene(d);
}

void TfrmFinancijskoKontniPlan::qMainAfterInsert(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterInsert(d);
    redakIspravka->NakonDodavanja();
}

// Takes place before the cancel and not after it, while the account is still being edited and the
// pending correction row can be dealt with together with it.
void TfrmFinancijskoKontniPlan::qMainBeforeCancel(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforeCancel(d);
    redakIspravka->PrijeOdustajanja();
}

// The one qMain handler here that does its own work before calling the base class.
void TfrmFinancijskoKontniPlan::qMainAfterPost(ado::TDataSet& d) {
    // Saved inside the account's transaction, before the base commits it; a row without a
    // correction account is not written.
    if (ado::InEditModes(qIspravka->State())) {
        if (qIspravka->FieldByName("KontoIspravkaID").IsNull())
            qIspravka->Cancel();
        else {
            // The account's ID is taken now, from the row just posted, so that a new account and
            // its correction row are tied together.
            qIspravka->FieldByName("KontoID").SetAsString(d.FieldByName("ID").AsString());
            qIspravka->Post();
        }
    }
    TfrmSifarnik::qMainAfterPost(d);
    // The lookup lists the same KontniPlan table, so it is read again to offer an account just
    // added or renamed. The cast relies on Lookup having created a TADOQuery.
    if (edtKontoIspravkaID && edtKontoIspravkaID->LookupDataSet->Active())
        static_cast<ado::TADOQuery*>(edtKontoIspravkaID->LookupDataSet)->Requery();
    redakIspravka->Prikazi();
}

// Called by the check box and by OtvoriPregled. The filter looks at turnover, not at the balance:
// an account with 100 debit and 100 credit stays visible although both its balances are 0. It does
// nothing while the overview is closed, and OtvoriPregled applies the check box later.
void TfrmFinancijskoKontniPlan::cbPrometnaClick() {
    if (!qPregled->Active())
        return;
    qPregled->SetFilter(QStringLiteral("Dugovni <> 0 OR Potrazni <> 0"));
    qPregled->SetFiltered(cbPrometna->isChecked());
}

// Checks the account in two steps, first its fields with ProvjeriKonto and then its number against
// the database with PravilaKonta. In both an empty message means that the row passes; otherwise
// the field gets the focus, the message is shown and Abort stops the post.
void TfrmFinancijskoKontniPlan::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    QStringList stupci{"ID"};
    for (const masterdata::Polje& p : Opis().polja)
        stupci << p.polje;
    RedakKonta r = masterdata::Procitaj(d, stupci);
    // Two copies are needed: provjera also carries KontoIspravkaID, which belongs to qIspravka and
    // isn't a field of this table, so only r may go to Upisi.
    RedakKonta provjera = r;
    if (qIspravka->Active() && !qIspravka->IsEmpty())
        provjera.insert("KontoIspravkaID", qIspravka->FieldByName("KontoIspravkaID").AsString());
    const OdbijanjeKonta o = ProvjeriKonto(provjera);
    // Only the VAT position is taken back from the checked copy. Opis() lists v201401 and not
    // v201307, hence the test with contains.
    for (const char* k : {"PDVPozicija_v201401", "PDVPozicija_v201307"})
        if (r.contains(k))
            r[k] = provjera.value(k);
    if (!o.poruka.isEmpty()) {
        FokusNaPolje(o.polje);
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    masterdata::Upisi(d, r);
    // Comes after Upisi because it reads the number back from the dataset, in the form in which it
    // will be saved. The row's own ID goes with it.
    const QString broj = PravilaKonta(*qMain->Connection(), Financijsko())
                             .ProvjeriBroj(d.FieldByName("Konto").AsString(), d.FieldByName("ID").AsString());
    if (!broj.isEmpty()) {
        FokusNaPolje(QStringLiteral("Konto"));
        framework::ShowMessage(broj);
        framework::Abort();
    }
}

// Asks PravilaKonta before the row is removed; any message it returns is shown and the delete is
// aborted, so the account stays.
void TfrmFinancijskoKontniPlan::qMainBeforeDelete(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforeDelete(d);
    const QString poruka =
        PravilaKonta(*qMain->Connection(), Financijsko()).ProvjeriBrisanje(d.FieldByName("ID").AsString());
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        framework::Abort();
    }
}

// The print dialog is created through the registry by its class name. The module name has to come
// from Financijsko(), because the dialog chooses its ledger by that name.
void TfrmFinancijskoKontniPlan::btnIspisiClick() {
    framework::FormArgs args;
    args.Modul = QString::fromUtf8(Financijsko().modul);
    QWidget* w = framework::FormRegistry::instance().create(
        QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"), nullptr, args);
    // A missing registration is a mistake in the program and not something the user can correct,
    // so it is raised as a logic_error instead of being passed over.
    if (!w)
        throw std::logic_error("TfrmDijeljeniMaticniIspisKontnogPlana is not registered");
    framework::izvjestaj::reportEnvironment().openMdiForm(w);
}

} // namespace ledger
