/*
 * Runs the entry form for payment orders: a filtered list of one entity's orders, the fields of
 * the current one, templates, printing and marking as paid. The work hangs on the dataset qMain:
 * the constructor gives it its SQL and hooks, the qMain* handlers fill, check and log each record,
 * and the button handlers read or set its fields. Changing the recipient or the purpose code
 * overwrites dependent fields, so code that fills an order must set those two before the fields
 * they bring. Sums are read from the database, so they are refreshed after each post, delete or
 * marking as paid.
 */
#include "ledger/nalozi/TfrmNaloziKnjizenje.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/nalozi/IspisNaloga.h"
#include "ledger/nalozi/PravilaNaloga.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace ledger::nalozi {

using framework::On;
using framework::ShowMessage;

namespace {

// Common head of the list query. It ends inside the WHERE clause, so whatever is appended must
// begin with AND or ORDER BY. The LEFT JOIN keeps orders that have no recipient, and the account
// numbers come from subselects, so a missing account gives a null and not a lost row.
const char* const kNaloziSelect =
    "SELECT n.ID, n.RedniBroj, n.Hitnost, n.Valuta, n.Iznos, n.RadnaOrganizacijaID, n.RORacunID, "
    "n.PoslovniPartnerID, n.PPRacunID, n.PPZiroRacun, n.ModelZaduzenja, n.PozivNaBrojZaduzenja, "
    "n.ModelOdobrenja, "
    "n.PozivNaBrojOdobrenja, n.Sifra, n.Opis, n.Datum, n.DatumRacuna, n.Placeno, n.Ispisano, "
    "n.NeIspisujZiroRacunRO, "
    "n.RONaziv1, n.RONaziv2, n.ROAdresa, n.ROPosta, n.PoslovniPartnerPlatiteljId, "
    "n.PoslovniPartnerPlatiteljZiro, "
    "p.Naziv1 AS Primatelj, (SELECT r.Broj FROM Racuni r WHERE r.ID = n.RORacunID) AS ROZiro, (SELECT r.Broj "
    "FROM "
    "Racuni r WHERE r.ID = n.PPRacunID) AS PPZiro, (SELECT pl.Naziv1 FROM PoslovniPartneri pl WHERE pl.ID = "
    "n.PoslovniPartnerPlatiteljId) AS PlatiteljNaziv1, n.InsertTime, n.InsertUser, n.UpdateTime, "
    "n.UpdateUser FROM Nalozi n LEFT JOIN "
    "PoslovniPartneri p ON p.ID = n.PoslovniPartnerID WHERE n.RadnaOrganizacijaID = CAST(:ro AS uuid)";

// Turns a key into an SQL literal for the filter. An empty key becomes NULL, and since a
// comparison with = NULL is not true for any row, such a condition would list nothing;
// btnPrikaziClick therefore returns before it gets here with an empty key.
QString kljucNaloga(const QString& id) {
    return id.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(id) + "::uuid";
}

} // namespace

// Builds the whole form in code: the dataset first, then the entry fields, the template tab, the
// filter above the list and the print options and sums below it. Values that depend on the user or
// on the day, such as the print settings and the due date, are left to FormShow.
TfrmNaloziKnjizenje::TfrmNaloziKnjizenje(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul),
      RadnaOrganizacijaID(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"))) {
    setObjectName(QStringLiteral("frmNaloziKnjizenje"));
    SetCaption(modul + QStringLiteral(" - Knjiženje"));
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The start condition matches the filter's initial state, where chkNeplaceni is ticked and
    // chkPlaceni is not. A null Placeno counts as unpaid, which is why it goes through ISNULL here
    // and in btnPrikaziClick.
    uvjet_ = QStringLiteral(" AND ISNULL(n.Placeno, 0) = 0 ORDER BY n.RedniBroj, n.Datum");
    qMain->SQL.SetText(QString::fromLatin1(kNaloziSelect) + uvjet_);
    // The entity is bound at each open and not once, so the query keeps its parameter when
    // btnPrikaziClick replaces the SQL text, and a change of RadnaOrganizacijaID before an open
    // takes effect.
    qMain->BeforeOpen = [this](ado::TDataSet&) {
        qMain->Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    };
    // Runs after each open to set the column captions, the amount format and the two change
    // handlers. The handlers capture the dataset by reference, which holds because they sit on
    // that dataset's own fields.
    qMain->AfterOpen = [](ado::TDataSet& d) {
        Columns(&d, {{"ID", ""},
                     {"RedniBroj", ""},
                     {"Hitnost", ""},
                     {"RadnaOrganizacijaID", ""},
                     {"RORacunID", ""},
                     {"PoslovniPartnerID", ""},
                     {"PPRacunID", ""},
                     {"PPZiroRacun", ""},
                     {"ModelZaduzenja", ""},
                     {"PozivNaBrojZaduzenja", ""},
                     {"ModelOdobrenja", "Model"},
                     {"PozivNaBrojOdobrenja", "Poziv na broj"},
                     {"Sifra", "Šifra"},
                     {"DatumRacuna", ""},
                     {"Placeno", "Plaćeno"},
                     {"Ispisano", "Ispis"},
                     {"NeIspisujZiroRacunRO", ""},
                     {"RONaziv1", ""},
                     {"RONaziv2", ""},
                     {"ROAdresa", ""},
                     {"ROPosta", ""},
                     {"PoslovniPartnerPlatiteljId", ""},
                     {"PoslovniPartnerPlatiteljZiro", ""},
                     {"ROZiro", ""},
                     {"PPZiro", ""},
                     {"PlatiteljNaziv1", ""},
                     {"InsertTime", ""},
                     {"InsertUser", ""},
                     {"UpdateTime", ""},
                     {"UpdateUser", ""}});
        // The 0 before the decimal point and the two after it are fixed places, so an amount of 0
        // still shows a zero with two decimals, while the # places stay blank when unused.
        d.FieldByName(QStringLiteral("Iznos")).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
        // The recipient brings its main account; a purpose code its description from the registry.
        d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [&d](ado::TField& f) {
            // The account marked Glavni sorts first, then the lowest number, so a partner without
            // a main account still brings one. With two accounts, neither marked, the one whose
            // Broj sorts first is taken.
            ado::TADOQuery q;
            q.SetConnection(framework::shellHooks().connMain);
            q.SQL.SetText(
                QStringLiteral("SELECT ID, Broj FROM Racuni WHERE PoslovniPartnerID = CAST(:p AS uuid) ORDER "
                               "BY ISNULL(Glavni, 0) DESC, Broj LIMIT 1"));
            // A cleared partner sends a null parameter, which matches no row; the two assignments
            // below then blank the account as well, so an order can't keep the account of a
            // recipient it no longer has.
            q.Parameters.ParamByName(QStringLiteral("p"))
                .SetValue(f.IsNull() ? QVariant() : QVariant(f.AsString()));
            q.Open();
            // The key and the number of the account are set as a pair from the same row. Any later
            // change of PoslovniPartnerID replaces both, including a number typed in by hand.
            d.FieldByName(QStringLiteral("PPRacunID"))
                .SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
            d.FieldByName(QStringLiteral("PPZiroRacun"))
                .SetValue(q.IsEmpty() ? QVariant() : q.Fields(1).Value());
        };
        d.FieldByName(QStringLiteral("Sifra")).OnChange = [&d](ado::TField& f) {
            const QVariant opis =
                framework::Skalar(*framework::shellHooks().connMain,
                                  QStringLiteral("SELECT Opis FROM NaloziOpisiPlacanja WHERE Sifra = "
                                                 ":s ORDER BY ID LIMIT 1"),
                                  {{QStringLiteral("s"), f.AsString()}});
            // An unknown code leaves the description as it was, so text typed for a code outside
            // the registry survives. A found description is cut to 50 characters before it goes
            // into the field, as in btnOpisiClick.
            if (opis.isValid())
                d.FieldByName(QStringLiteral("Opis")).SetAsString(opis.toString().left(50));
        };
    };
    Edit(tsOpcenito, dsMain, QStringLiteral("Hitnost"), QStringLiteral("Hitnost:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Valuta"), QStringLiteral("Valuta:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Iznos"), QStringLiteral("Iznos:"));
    // The payer is kept as text in the order itself and not read through a join. qMainAfterInsert
    // fills these fields, the user may change them, and a later change of the payer's master data
    // doesn't reach orders already saved.
    Edit(tsOpcenito, dsMain, QStringLiteral("RONaziv1"), QStringLiteral("Platitelj:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("RONaziv2"), QString());
    Edit(tsOpcenito, dsMain, QStringLiteral("ROAdresa"), QString());
    Edit(tsOpcenito, dsMain, QStringLiteral("ROPosta"), QString());
    Edit(tsOpcenito, dsMain, QStringLiteral("PoslovniPartnerPlatiteljZiro"),
         QStringLiteral("Račun platitelja:"));
    CheckBox(tsOpcenito, dsMain, QStringLiteral("NeIspisujZiroRacunRO"),
             QStringLiteral("Ne ispisuj račun platitelja"));
    Edit(tsOpcenito, dsMain, QStringLiteral("ModelZaduzenja"), QStringLiteral("Model zaduženja:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("PozivNaBrojZaduzenja"),
         QStringLiteral("Poziv na broj zaduženja:"));
    // Choosing a recipient here fires the OnChange handler set in AfterOpen, which fills
    // PPZiroRacun in the next row; that field remains editable for an account the partner doesn't
    // have yet.
    Lookup(tsOpcenito, dsMain, QStringLiteral("PoslovniPartnerID"), QStringLiteral("Primatelj:"),
           {QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"),
            QStringLiteral("Naziv1")});
    Edit(tsOpcenito, dsMain, QStringLiteral("PPZiroRacun"), QStringLiteral("Račun primatelja:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("ModelOdobrenja"), QStringLiteral("Model odobrenja:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("PozivNaBrojOdobrenja"),
         QStringLiteral("Poziv na broj odobrenja:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Sifra"), QStringLiteral("Šifra namjene:"));
    Edit(tsOpcenito, dsMain, QStringLiteral("Opis"), QStringLiteral("Opis plaćanja:"));
    DateEdit(tsOpcenito, dsMain, QStringLiteral("Datum"), QStringLiteral("Datum izvršenja:"));
    DateEdit(tsOpcenito, dsMain, QStringLiteral("DatumRacuna"), QStringLiteral("Datum računa:"));
    auto* pomoc = Row(tsOpcenito, new QWidget(tsOpcenito));
    auto* pl = new QHBoxLayout(pomoc);
    pl->setContentsMargins(0, 0, 0, 0);
    // These two are push buttons in spite of their prefix: a click explains which values the field
    // accepts. The other two open a pick list that writes into the current order.
    lblHitnost = new QPushButton(QStringLiteral("Hitnost:"), pomoc);
    lblValuta = new QPushButton(QStringLiteral("Valuta:"), pomoc);
    btnOpisi = new QPushButton(QStringLiteral("? Opisi"), pomoc);
    btnOpisi->setObjectName(QStringLiteral("btnOpisi"));
    btnZiroRacuni = new QPushButton(QStringLiteral("? Žiro računi"), pomoc);
    btnZiroRacuni->setObjectName(QStringLiteral("btnZiroRacuni"));
    for (QPushButton* b : {lblHitnost, lblValuta, btnOpisi, btnZiroRacuni})
        pl->addWidget(b);
    On(lblHitnost, &QPushButton::clicked, this, [] {
        ShowMessage(
            QStringLiteral("Hitnost može biti prazna ili označena šifrom:\r\n0 - redovno izvršenje\r\n1 - "
                           "hitno izvršenje"));
    });
    On(lblValuta, &QPushButton::clicked, this, [] {
        ShowMessage(QStringLiteral(
            "Troslovna oznaka valute prema ISO 4217.\r\n- za Kunu je HRK\r\n- za Euro je EUR"));
    });
    On(btnOpisi, &QPushButton::clicked, this, [this] { btnOpisiClick(); });
    On(btnZiroRacuni, &QPushButton::clicked, this, [this] { btnZiroRacuniClick(); });

    // The templates of orders.
    auto* predlosci = new QWidget(pcUnos);
    // The template tab works on the order in the entry tab: a click on a name copies the template
    // into it, and saving copies its current values out. Both directions use the column list
    // kStupciPredloska.
    predlosci->setObjectName(QStringLiteral("tsPredlosci"));
    auto* tl = new QVBoxLayout(predlosci);
    auto* ucitaj = new QGroupBox(QStringLiteral("Učitaj postojeći"), predlosci);
    auto* ul = new QVBoxLayout(ucitaj);
    lbPredlosci = new QListWidget(ucitaj);
    lbPredlosci->setObjectName(QStringLiteral("lbPredlosci"));
    btnObrisiPredlozak = new QPushButton(QStringLiteral("&Obriši"), ucitaj);
    ul->addWidget(lbPredlosci);
    ul->addWidget(btnObrisiPredlozak);
    tl->addWidget(ucitaj);
    auto* spremi = new QGroupBox(QStringLiteral("Spremi kao"), predlosci);
    auto* sk = new QFormLayout(spremi);
    edtNazivPredloska = new QLineEdit(spremi);
    edtNazivPredloska->setObjectName(QStringLiteral("edtNazivPredloska"));
    btnSpremiPredlozak = new QPushButton(QStringLiteral("&Potvrdi"), spremi);
    sk->addRow(QStringLiteral("Naziv:"), edtNazivPredloska);
    sk->addRow(btnSpremiPredlozak);
    tl->addWidget(spremi);
    pcUnos->addTab(predlosci, QStringLiteral("Predlošci"));
    On(lbPredlosci, &QListWidget::itemClicked, this, [this] { lbPredlosciClick(); });
    On(btnObrisiPredlozak, &QPushButton::clicked, this, [this] { btnObrisiPredlozakClick(); });
    On(btnSpremiPredlozak, &QPushButton::clicked, this, [this] { btnSpremiPredlozakClick(); });

    // The filter above the list.
    auto* filter = new QGroupBox(QStringLiteral("Filter:"), pnlLeft);
    filter->setObjectName(QStringLiteral("pnlFilter"));
    auto* ff = new QFormLayout(filter);
    auto* status = new QWidget(filter);
    auto* sl = new QHBoxLayout(status);
    sl->setContentsMargins(0, 0, 0, 0);
    chkPlaceni = new QCheckBox(QStringLiteral("Plaćeni"), status);
    chkNeplaceni = new QCheckBox(QStringLiteral("Neplaćeni"), status);
    // Must agree with the condition first put into uvjet_; otherwise the list shown at the start
    // would differ from what the filter claims.
    chkNeplaceni->setChecked(true);
    sl->addWidget(chkPlaceni);
    sl->addWidget(chkNeplaceni);
    ff->addRow(status);
    lePoslovniPartner = new QComboBox(filter);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    documents::NapuniIzbor(lePoslovniPartner, conn,
                           QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    // A QComboBox makes the first item added its current one. Without this reset the first partner
    // would count as chosen and the first click on btnPrikazi would narrow the list to it.
    lePoslovniPartner->setCurrentIndex(-1);
    ff->addRow(QStringLiteral("Poslovni partner:"), lePoslovniPartner);
    edtVeciOd = new QLineEdit(filter);
    edtManjiOd = new QLineEdit(filter);
    ff->addRow(QStringLiteral("Veći od:"), edtVeciOd);
    ff->addRow(QStringLiteral("Manji od:"), edtManjiOd);
    dtpOdDatuma = new framework::TKWDateEdit(filter);
    dtpDoDatuma = new framework::TKWDateEdit(filter);
    ff->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    ff->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), filter);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    ff->addRow(btnPrikazi);
    // Position 0 puts the filter above whatever the base form has already placed in the panel; the
    // print options and sums are appended with addWidget and so land below the list.
    if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout()))
        l->insertWidget(0, filter);
    // Unticking one of the two while the other is off ticks it again.
    for (QCheckBox* c : {chkPlaceni, chkNeplaceni})
        On(c, &QCheckBox::clicked, this, [this] {
            // With both boxes off it is chkNeplaceni that comes back, whichever was clicked:
            // unticking chkPlaceni as the last one switches the filter to unpaid orders.
            // btnPrikaziClick relies on at least one being ticked, as it reads equal states as no
            // condition on payment.
            if (!chkPlaceni->isChecked() && !chkNeplaceni->isChecked())
                chkNeplaceni->setChecked(true);
        });

    // The print options, the commands on the selected orders and the sums, below the list.
    auto* ispis = new QGroupBox(QStringLiteral("Ispis:"), pnlLeft);
    auto* il = new QGridLayout(ispis);
    // The three radio buttons share the parent ispis, and Qt makes radio buttons with one parent
    // exclusive. Moving one of them into another container would let two forms be chosen at once.
    rbHUB3 = new QRadioButton(QStringLiteral("&HUB 3"), ispis);
    rbHUB3A = new QRadioButton(QStringLiteral("H&UB 3A"), ispis);
    rbHUB311 = new QRadioButton(QStringLiteral("&HUB 3 1+1"), ispis);
    chkPDF = new QCheckBox(QStringLiteral("Formiraj PDF"), ispis);
    chkMaska = new QCheckBox(QStringLiteral("PDF s maskom"), ispis);
    chkBarkod = new QCheckBox(QStringLiteral("Ispisi 2D barkod"), ispis);
    il->addWidget(rbHUB3, 0, 0);
    il->addWidget(rbHUB3A, 0, 1);
    il->addWidget(rbHUB311, 0, 2);
    il->addWidget(chkPDF, 1, 0);
    il->addWidget(chkMaska, 1, 1);
    il->addWidget(chkBarkod, 1, 2);
    btnPregled = new QPushButton(QStringLiteral("Pregled"), ispis);
    btnPregled->setObjectName(QStringLiteral("btnPregled"));
    btnPlaceno = new QPushButton(QStringLiteral("Plaćeno!"), ispis);
    btnPlaceno->setObjectName(QStringLiteral("btnPlaceno"));
    btnInfoIspis = new QPushButton(QStringLiteral("?"), ispis);
    il->addWidget(btnPregled, 2, 0);
    il->addWidget(btnPlaceno, 2, 1);
    il->addWidget(btnInfoIspis, 2, 2);
    On(btnInfoIspis, &QPushButton::clicked, this, [] {
        ShowMessage(QStringLiteral("SLANJE NALOGA NA E-MAIL I ISPIS NA DRUGOM MJESTU\r\n\r\nOdaberite HUB "
                                   "3A, Formiraj PDF i po želji PDF s "
                                   "maskom i Ispisi 2D barkod. Nalozi se spremaju u PDF datoteku koju "
                                   "pregled izvještaja dodaje u privitak "
                                   "e-maila, a primatelj ih može ispisati na bilo kojem pisaču na praznom A4 "
                                   "papiru (s maskom) ili na "
                                   "obrascu HUB 3A (bez maske)."));
    });
    auto* sume = new QWidget(pnlLeft);
    auto* suml = new QFormLayout(sume);
    suml->setContentsMargins(0, 0, 0, 0);
    lblUkupno = new QLabel(sume);
    lblUkupno->setObjectName(QStringLiteral("lblUkupno"));
    lblDospjelo = new QLabel(sume);
    lblDospjelo->setObjectName(QStringLiteral("lblDospjelo"));
    dtpDospijeceDo = new framework::TKWDateEdit(sume);
    suml->addRow(QStringLiteral("Ukupan iznos dospjelih naloga:"), lblUkupno);
    suml->addRow(QStringLiteral("Iznos dospjelih naloga do datuma:"), dtpDospijeceDo);
    suml->addRow(QString(), lblDospjelo);
    if (auto* l = qobject_cast<QBoxLayout*>(pnlLeft->layout())) {
        l->addWidget(ispis);
        l->addWidget(sume);
    }
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows must be selected because OdabraniNalozi asks for selectedRows, and that reports a
    // row only if all its columns are selected.
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnPregled, &QPushButton::clicked, this, [this] { btnPregledClick(); });
    On(btnPlaceno, &QPushButton::clicked, this, [this] { btnPlacenoClick(); });
    // The due sum follows the date when the edit is finished, not at each key, so a half typed
    // date doesn't trigger the database queries.
    On(dtpDospijeceDo, &QLineEdit::editingFinished, this, [this] { OsvjeziSume(); });
}

// Loads the user's print settings, the sums and the templates, then enters a prepared order if the
// caller left one in PripremljeniNalog. That comes last because it puts the dataset into insert
// mode, with the form already set up around it.
void TfrmNaloziKnjizenje::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    dtpDospijeceDo->SetDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    const int uid = framework::UidKorisnika(conn);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(NaloziHUB1, 0) AS H1, ISNULL(NaloziHUB11, 0) AS H11, "
        "ISNULL(NaloziHUB3A_PDF_ispisSaMaskom, 0) AS Maska, ISNULL(NaloziNeIspisujBarkodNaHUB3A, "
        "0) AS BezKoda FROM Postavke WHERE UserID = :u ORDER BY ID LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(uid);
    q.Open();
    // NaloziHUB1 wins over NaloziHUB11, and with neither set, or no settings row for the user,
    // rbHUB311 is chosen. So 0 and 1 give rbHUB3A, while 1 and 1 give rbHUB3.
    const bool h1 = !q.IsEmpty() && q.FieldByName(QStringLiteral("H1")).AsInteger() == 1;
    const bool h11 = !q.IsEmpty() && q.FieldByName(QStringLiteral("H11")).AsInteger() == 1;
    (h1 ? rbHUB3 : h11 ? rbHUB3A : rbHUB311)->setChecked(true);
    const bool maska = !q.IsEmpty() && q.FieldByName(QStringLiteral("Maska")).AsInteger() == 1;
    // The three PDF options start ticked only together with rbHUB3A, and the single setting for
    // the mask turns on both the PDF and its mask. With H1 = 0, H11 = 1, Maska = 1 and BezKoda = 0
    // all three boxes are ticked; with H1 = 1 none is.
    chkPDF->setChecked(h11 && !h1 && maska);
    chkMaska->setChecked(h11 && !h1 && maska);
    // The stored setting is the negative one, barcode suppressed, so it is turned round here. A
    // missing settings row leaves the box clear, though h11 is already false in that case.
    chkBarkod->setChecked(h11 && !h1 &&
                          !(q.IsEmpty() || q.FieldByName(QStringLiteral("BezKoda")).AsInteger() == 1));
    OsvjeziSume();
    NapuniPredloske();
    if (!PripremljeniNalog.isEmpty())
        UnesiPripremljeniNalog();
}

// Starts a new order from values the caller prepared. Append first lets qMainAfterInsert set the
// number, the entity and the payer, and then the given values go on top. Nothing is posted: the
// order stays open for the user to check, save or cancel.
void TfrmNaloziKnjizenje::UnesiPripremljeniNalog() {
    const QVariantMap& n = PripremljeniNalog;
    qMain->Append();
    // A column that is missing or null in the map is skipped, not blanked, so the defaults from
    // qMainAfterInsert and the account brought by the partner stay in place.
    auto postavi = [this, &n](const char* ime) {
        const QString stupac = QString::fromLatin1(ime);
        if (n.contains(stupac) && !n.value(stupac).isNull())
            qMain->FieldByName(stupac).SetValue(n.value(stupac));
    };
    // The partner brings its main account; an account the caller names takes its place.
    postavi("PoslovniPartnerID");
    postavi("PPRacunID");
    postavi("PPZiroRacun");
    // The amount takes its own path to remain a Currency. The caller has to store it as
    // rtl::Currency, because QVariant::value yields a default constructed value for a type it
    // can't convert.
    if (n.contains(QStringLiteral("Iznos")))
        qMain->FieldByName(QStringLiteral("Iznos"))
            .SetAsCurrency(n.value(QStringLiteral("Iznos")).value<rtl::Currency>());
    for (const char* ime :
         {"PozivNaBrojZaduzenja", "ModelOdobrenja", "PozivNaBrojOdobrenja", "Opis", "Datum", "DatumRacuna"})
        postavi(ime);
}

// Gives the name of the chosen form as the option check and the print routine receive it. These
// texts are keys shared with both, not captions, so a change here has to be made there too.
QString TfrmNaloziKnjizenje::vrstaIspisa() const {
    return rbHUB3->isChecked()    ? QStringLiteral("HUB3")
           : rbHUB3A->isChecked() ? QStringLiteral("HUB3A")
                                  : QStringLiteral("HUB3 1+1");
}

// Shows two sums of the entity's unpaid orders, the first without a date limit and the second up
// to dtpDospijeceDo. Both are asked from the database for the whole entity, so the filter and the
// selection in the list don't affect them.
void TfrmNaloziKnjizenje::OsvjeziSume() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    lblUkupno->setText(shell::FormatirajIznos(IznosNeplacenihNaloga(conn, RadnaOrganizacijaID), 2));
    // An empty or invalid date falls back to today, the same day FormShow puts into the field.
    const QDate doDatuma =
        dtpDospijeceDo->DateValid() ? dtpDospijeceDo->Date().toDate() : QDate::currentDate();
    lblDospjelo->setText(
        shell::FormatirajIznos(IznosNeplacenihNaloga(conn, RadnaOrganizacijaID, doDatuma), 2));
}

// Fills a new order with its number, the entity, the entity's account and the payer. If the
// entity's row isn't found, it stops after the first two and leaves the payer for the user to
// type.
void TfrmNaloziKnjizenje::qMainAfterInsert(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterInsert(d);
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    d.FieldByName(QStringLiteral("RedniBroj")).SetAsInteger(SljedeciRedniBrojNaloga(conn));
    d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetAsString(RadnaOrganizacijaID);
    // The entity's main account, and the payer: the partner with the entity's tax number, else
    // the entity itself.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    // NULLIF turns an empty house number into null, which concat_ws skips together with its
    // separator: street Ilica with 10 and a gives "Ilica, 10 a", and without a number just
    // "Ilica". The lateral join picks one account of the entity itself, the main one first, and
    // being a LEFT JOIN it still returns the entity when there is none.
    ro.SQL.SetText(QStringLiteral(
        "SELECT r.Naziv, r.Naziv1, concat_ws(', ', r.Adresa, NULLIF(concat_ws(' ', r.Adresa_KucniBroj, "
        "r.Adresa_DodatakKucnomBroju), '')) AS Adresa, concat_ws(', ', po.Broj, po.Naziv) AS Posta, "
        "r.PorezniBroj AS OIB, "
        "ra.ID AS RacunID, ra.Broj AS Racun, ISNULL(ra.NeIspisujRacunPlatiteljaNaNalozimaZaPlacanje, 0) AS "
        "NeIspisuj FROM RadneOrganizacije r LEFT JOIN Poste po ON po.ID = r.PostaID LEFT JOIN LATERAL "
        "(SELECT * FROM "
        "Racuni x WHERE x.RadnaOrganizacijaID = r.ID AND x.PoslovniPartnerID IS NULL ORDER BY "
        "ISNULL(x.Glavni, 0) "
        "DESC, x.Broj LIMIT 1) ra ON true WHERE r.ID = CAST(:ro AS uuid)"));
    ro.Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    ro.Open();
    if (ro.IsEmpty())
        return;
    auto t = [&ro](const char* ime) { return ro.FieldByName(QString::fromLatin1(ime)).AsString(); };
    // Without an account the key field is left untouched and not set to an empty text, which is no
    // valid uuid.
    if (!t("RacunID").isEmpty())
        d.FieldByName(QStringLiteral("RORacunID")).SetAsString(t("RacunID"));
    d.FieldByName(QStringLiteral("NeIspisujZiroRacunRO"))
        .SetAsInteger(ro.FieldByName(QStringLiteral("NeIspisuj")).AsInteger());
    ado::TADOQuery pp;
    pp.SetConnection(&conn);
    // Partners with a blank tax number are excluded, so an entity that has no number itself
    // doesn't match one of them by accident and is entered as its own payer. If several partners
    // share the number, the first by name is taken.
    pp.SQL.SetText(QStringLiteral("SELECT p.ID, p.Naziv1, p.Naziv2, p.Adresa, concat_ws(', ', po.Broj, "
                                  "po.Naziv) AS Posta, (SELECT x.Broj FROM "
                                  "Racuni x WHERE x.PoslovniPartnerID = p.ID ORDER BY ISNULL(x.Glavni, 0) "
                                  "DESC, x.Broj LIMIT 1) AS Racun FROM "
                                  "PoslovniPartneri p LEFT JOIN Poste po ON po.ID = p.PostaID WHERE "
                                  "ISNULL(p.PorezniBroj, '') <> '' AND "
                                  "p.PorezniBroj = :oib ORDER BY p.Naziv1 LIMIT 1"));
    pp.Parameters.ParamByName(QStringLiteral("oib")).SetValue(t("OIB"));
    pp.Open();
    const bool partner = !pp.IsEmpty();
    auto p = [&pp](const char* ime) { return pp.FieldByName(QString::fromLatin1(ime)).AsString(); };
    if (partner)
        d.FieldByName(QStringLiteral("PoslovniPartnerPlatiteljId")).SetAsString(p("ID"));
    // The payer's data come from one source as a whole: once a partner is found, its blank fields
    // stay blank and are not filled from the entity. For the entity the two name lines are Naziv
    // and Naziv1, for a partner Naziv1 and Naziv2.
    d.FieldByName(QStringLiteral("RONaziv1")).SetAsString(partner ? p("Naziv1") : t("Naziv"));
    d.FieldByName(QStringLiteral("RONaziv2")).SetAsString(partner ? p("Naziv2") : t("Naziv1"));
    d.FieldByName(QStringLiteral("ROAdresa")).SetAsString(partner ? p("Adresa") : t("Adresa"));
    d.FieldByName(QStringLiteral("ROPosta")).SetAsString(partner ? p("Posta") : t("Posta"));
    // This is the account of whoever became the payer. With a partner found it is the partner's
    // account number, while RORacunID still points to the entity's own account.
    d.FieldByName(QStringLiteral("PoslovniPartnerPlatiteljZiro"))
        .SetAsString(partner ? p("Racun") : t("Racun"));
}

// Checks the order before it is saved and then brings the account and currency into their stored
// form. The lambda reads the fields anew at each call, so the lines after the check see what the
// base handler may have set.
void TfrmNaloziKnjizenje::qMainBeforePost(ado::TDataSet& d) {
    auto t = [&d](const char* ime) { return d.FieldByName(QString::fromLatin1(ime)).AsString(); };
    // The values are passed by position, so their order must follow the fields of the structure
    // ProvjeriNalog takes. The check sees the account and the currency as typed, since normalising
    // and the default currency come later.
    const QString greska =
        ProvjeriNalog({t("PPZiroRacun"), t("ModelOdobrenja"), t("PozivNaBrojOdobrenja"), t("ModelZaduzenja"),
                       t("PozivNaBrojZaduzenja"), t("Sifra"), t("Valuta")});
    // The message comes first and Abort then stops the post, so a rejected order is still
    // unchanged and open for correction.
    if (!greska.isEmpty()) {
        ShowMessage(greska);
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // Saved in the normalised form, which is also the form qMainAfterPost later compares with the
    // partner's accounts and may add to them.
    d.FieldByName(QStringLiteral("PPZiroRacun")).SetAsString(masterdata::NormaliziraniIBAN(t("PPZiroRacun")));
    // A blank currency becomes the domestic one valid on the order's date, not on the day of
    // entry; today counts only if the order has no date.
    if (t("Valuta").trimmed().isEmpty()) {
        const QVariant datum = d.FieldByName(QStringLiteral("Datum")).Value();
        d.FieldByName(QStringLiteral("Valuta"))
            .SetAsString(funkcije::OznakaDomaceValute(*framework::shellHooks().connMain,
                                                      datum.isNull() ? QDateTime::currentDateTime()
                                                                     : datum.toDateTime()));
    }
}

// Logs the saved order, offers to add an unknown account to the recipient and refreshes the sums.
// The offer follows edits as well as inserts, and after a No it returns at the next save of an
// order with that account.
void TfrmNaloziKnjizenje::qMainAfterPost(ado::TDataSet& d) {
    // State, key, partner and account are read before the inherited handler runs, so the rest
    // works with the order just posted whatever that handler does to the state or the dataset.
    const bool novi = qMainState == ado::dsInsert;
    const QString id = d.FieldByName(QStringLiteral("ID")).AsString();
    const QString partner = d.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();
    const QString racun = d.FieldByName(QStringLiteral("PPZiroRacun")).AsString().trimmed();
    TfrmInheritAzuriranje::qMainAfterPost(d);
    framework::UpisiAktivnost(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Knjiženje naloga"),
                              novi ? QStringLiteral("Dodavanje zapisa") : QStringLiteral("Ažuriranje zapisa"),
                              "ID: " + id);
    // A recipient's account typed in that the partner lacks may join its accounts (the main one
    // when it had none).
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (!partner.isEmpty() && !racun.isEmpty()) {
        // Counted before the insert, as the number decides whether the new account becomes the
        // main one: 0 existing accounts give Glavni = 1, two existing ones give 0.
        const int racuna =
            framework::Skalar(conn,
                              QStringLiteral("SELECT COUNT(*) FROM Racuni WHERE PoslovniPartnerID = "
                                             "CAST(:p AS uuid)"),
                              {{QStringLiteral("p"), partner}})
                .toInt();
        // The row itself is the answer: Skalar gives a valid value if the partner has an account
        // with exactly this text. The && below then keeps the question from appearing for a known
        // account.
        const bool ima =
            framework::Skalar(conn,
                              QStringLiteral("SELECT 1 FROM Racuni WHERE PoslovniPartnerID = CAST(:p AS "
                                             "uuid) AND Broj = :b"),
                              {{QStringLiteral("p"), partner}, {QStringLiteral("b"), racun}})
                .isValid();
        if (!ima && framework::AskYesNo(
                        QStringLiteral("Želite ovaj žiro-račun primatelja pridružiti uz ovog poslovnog "
                                       "partnera?")) == QMessageBox::Yes)
            framework::Izvrsi(
                conn,
                QStringLiteral("INSERT INTO Racuni (PoslovniPartnerID, Broj, Glavni) VALUES (CAST(:p AS "
                               "uuid), :b, :g)"),
                {{QStringLiteral("p"), partner},
                 {QStringLiteral("b"), racun},
                 {QStringLiteral("g"), racuna == 0 ? 1 : 0}});
    }
    OsvjeziSume();
}

// Refuses to delete while the record is being edited, then logs the deletion. The entry is written
// here and not after the delete because the ID can still be read from the record; it follows the
// inherited handler, so a delete stopped there leaves no entry.
void TfrmNaloziKnjizenje::qMainBeforeDelete(ado::TDataSet& d) {
    if (ado::InEditModes(d.State())) {
        ShowMessage(QStringLiteral("Prvo spremite promjene!"));
        framework::Abort();
    }
    TfrmInheritAzuriranje::qMainBeforeDelete(d);
    framework::UpisiAktivnost(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Knjiženje naloga"),
                              QStringLiteral("Brisanje zapisa"),
                              "ID: " + d.FieldByName(QStringLiteral("ID")).AsString());
}

// Lets the user pick a purpose code with its description. It does nothing unless the order is
// being edited, as the choice is written straight into its fields.
void TfrmNaloziKnjizenje::btnOpisiClick() {
    if (!ado::InEditModes(qMain->State()))
        return;
    ado::TADOQuery opisi;
    opisi.SetConnection(framework::shellHooks().connMain);
    opisi.SQL.SetText(QStringLiteral("SELECT Sifra, Opis FROM NaloziOpisiPlacanja ORDER BY Sifra"));
    opisi.Open();
    framework::LookupModul.clear();
    framework::TfrmLookup dijalog(this);
    dijalog.setWindowTitle(QStringLiteral("Opisi"));
    dijalog.SetLookupDataSet(&opisi);
    // The dialog works on the query itself, so the row it leaves current is the chosen one. An
    // empty registry can be accepted too, hence the second test before the fields are read.
    if (framework::ShowModal(dijalog) != QDialog::Accepted || opisi.IsEmpty())
        return;
    qMain->FieldByName(QStringLiteral("Sifra"))
        .SetAsString(opisi.FieldByName(QStringLiteral("Sifra")).AsString());
    // Setting Sifra has already fired its handler, which takes the description of the first row
    // with that code. Writing Opis afterwards makes the row actually picked count when several
    // rows share a code, so these two assignments must keep their order.
    qMain->FieldByName(QStringLiteral("Opis"))
        .SetAsString(opisi.FieldByName(QStringLiteral("Opis")).AsString().left(50));
    focusNextChild();
}

// Offers the accounts of the current recipient, the main one first. It needs an order in edit mode
// and a recipient, because the query is limited to that partner.
void TfrmNaloziKnjizenje::btnZiroRacuniClick() {
    if (!ado::InEditModes(qMain->State()) || qMain->FieldByName(QStringLiteral("PoslovniPartnerID")).IsNull())
        return;
    ado::TADOQuery racuni;
    racuni.SetConnection(framework::shellHooks().connMain);
    racuni.SQL.SetText(
        QStringLiteral("SELECT r.ID, r.Broj, b.Naziv AS Banka FROM Racuni r LEFT JOIN Banke b ON b.ID = "
                       "r.BankaID WHERE r.PoslovniPartnerID = CAST(:p AS uuid) ORDER BY ISNULL(r.Glavni, "
                       "0) DESC, b.Naziv, r.Broj"));
    racuni.Parameters.ParamByName(QStringLiteral("p"))
        .SetValue(qMain->FieldByName(QStringLiteral("PoslovniPartnerID")).AsString());
    racuni.Open();
    // Opens the dialog on the account the order already has. If there is none or it isn't found,
    // the result is ignored and the list opens all the same.
    racuni.Locate(QStringLiteral("ID"), qMain->FieldByName(QStringLiteral("PPRacunID")).AsString(), {});
    framework::LookupModul.clear();
    framework::TfrmLookup dijalog(this);
    dijalog.setWindowTitle(QStringLiteral("Žiro računi"));
    dijalog.SetLookupDataSet(&racuni);
    if (framework::ShowModal(dijalog) != QDialog::Accepted || racuni.IsEmpty())
        return;
    // The key and the number are replaced together so that they describe one account; the
    // recipient isn't touched, so its handler doesn't run and can't put the main account back.
    qMain->FieldByName(QStringLiteral("PPRacunID"))
        .SetAsString(racuni.FieldByName(QStringLiteral("ID")).AsString());
    qMain->FieldByName(QStringLiteral("PPZiroRacun"))
        .SetAsString(racuni.FieldByName(QStringLiteral("Broj")).AsString());
}

namespace {

// The order columns a template keeps.
const char* const kStupciPredloska[] = {"Hitnost",
                                        "Valuta",
                                        "Iznos",
                                        "RORacunID",
                                        "NeIspisujZiroRacunRO",
                                        "PoslovniPartnerID",
                                        "PPRacunID",
                                        "PPZiroRacun",
                                        "ModelZaduzenja",
                                        "PozivNaBrojZaduzenja",
                                        "ModelOdobrenja",
                                        "PozivNaBrojOdobrenja",
                                        "Sifra",
                                        "Opis",
                                        "Datum",
                                        "DatumRacuna"};

} // namespace

// Rebuilds the list from the table. Clearing deletes the old items, so a caller that needs the
// selected key must read it first, as btnObrisiPredlozakClick does.
void TfrmNaloziKnjizenje::NapuniPredloske() {
    lbPredlosci->clear();
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM NaloziPredlosci ORDER BY Naziv"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // The name, then the key behind 300 blanks: the key is read back as the last 38 characters.
        auto* i = new QListWidgetItem(q.FieldByName(QStringLiteral("Naziv")).AsString() + QString(300, ' ') +
                                      q.FieldByName(QStringLiteral("ID")).AsString());
        // addItem hands the item over to the list widget, which deletes it on clear or with the
        // form.
        lbPredlosci->addItem(i);
    }
}

// Copies the clicked template into the order being edited. Outside edit mode a click merely
// selects the template, which is enough to delete it.
void TfrmNaloziKnjizenje::lbPredlosciClick() {
    if (!ado::InEditModes(qMain->State()) || !lbPredlosci->currentItem())
        return;
    // Counting from the end finds the key whatever the length of the name, so the width here and
    // in btnObrisiPredlozakClick has to match how NapuniPredloske builds the text.
    const QString id = lbPredlosci->currentItem()->text().right(38);
    ado::TADOQuery p;
    p.SetConnection(framework::shellHooks().connMain);
    QStringList stupci;
    for (const char* c : kStupciPredloska)
        stupci << QString::fromLatin1(c);
    p.SQL.SetText("SELECT " + stupci.join(", ") + " FROM NaloziPredlosci WHERE ID = CAST(:id AS uuid)");
    p.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    p.Open();
    if (p.IsEmpty())
        return;
    // The order of kStupciPredloska matters here. PoslovniPartnerID stands before PPRacunID and
    // PPZiroRacun, and Sifra before Opis, so the values their handlers bring are overwritten by
    // those of the template. A null in the template is copied too and clears the field.
    for (const QString& c : stupci)
        qMain->FieldByName(c).SetValue(p.FieldByName(c).Value());
}

// The test for a selected item comes first, so without one the user isn't asked at all. Orders
// made from the template hold their own copies of its values and are not changed.
void TfrmNaloziKnjizenje::btnObrisiPredlozakClick() {
    if (!lbPredlosci->currentItem() ||
        framework::AskYesNo(QStringLiteral("Želite obrisati predložak?")) != QMessageBox::Yes)
        return;
    framework::Izvrsi(*framework::shellHooks().connMain,
                      QStringLiteral("DELETE FROM NaloziPredlosci WHERE ID = CAST(:id AS uuid)"),
                      {{QStringLiteral("id"), lbPredlosci->currentItem()->text().right(38)}});
    NapuniPredloske();
}

// Saves the current order's values as a new template under a name not yet used. It reads the
// fields as they stand, so an order still being edited needn't be posted first; an existing
// template is not overwritten.
void TfrmNaloziKnjizenje::btnSpremiPredlozakClick() {
    const QString naziv = edtNazivPredloska->text().trimmed();
    if (naziv.isEmpty()) {
        ShowMessage(QStringLiteral("Niste upisali naziv predloška."));
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (framework::Skalar(conn, QStringLiteral("SELECT 1 FROM NaloziPredlosci WHERE Naziv = :n"),
                          {{QStringLiteral("n"), naziv}})
            .isValid()) {
        ShowMessage(QStringLiteral("Već postoji predložak s tim nazivom."));
        return;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    QStringList stupci, parametri;
    // Column names and placeholders are built in one pass, so the two lists stay aligned: Hitnost
    // in the first goes with :Hitnost in the second. A new entry in kStupciPredloska is then saved
    // and loaded without further changes here, provided both tables have the column.
    for (const char* c : kStupciPredloska) {
        stupci << QString::fromLatin1(c);
        parametri << ":" + QString::fromLatin1(c);
    }
    q.SQL.SetText("INSERT INTO NaloziPredlosci (ID, Naziv, " + stupci.join(", ") +
                  ") VALUES (gen_random_uuid(), :Naziv, " + parametri.join(", ") + ")");
    q.Parameters.ParamByName(QStringLiteral("Naziv")).SetValue(naziv);
    for (const QString& c : stupci)
        q.Parameters.ParamByName(c).SetValue(qMain->FieldByName(c).Value());
    // A failed insert ends in a message and not in an exception leaving the click handler. The
    // typed name is cleared only after success, so the user can change it and try again.
    try {
        q.ExecSQL();
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Već postoji predložak s tim nazivom."));
        return;
    }
    edtNazivPredloska->clear();
    NapuniPredloske();
}

void TfrmNaloziKnjizenje::qMainAfterDelete(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterDelete(d);
    OsvjeziSume();
}

// Builds the condition from the filter and reopens the list. Each early return comes before the
// dataset is closed, so unusable input leaves the present list as it is.
void TfrmNaloziKnjizenje::btnPrikaziClick() {
    QString uvjet;
    if (!lePoslovniPartner->currentText().isEmpty()) {
        // Text in the box without a chosen key, such as a name that was typed but not picked,
        // stops the search; otherwise the partner condition would be dropped and all orders shown.
        const QString id = documents::Izabrano(lePoslovniPartner);
        if (id.isEmpty())
            return;
        uvjet += " AND n.PoslovniPartnerID = " + kljucNaloga(id);
    }
    for (const auto& [edit, znak] : {std::pair{edtVeciOd, ">="}, std::pair{edtManjiOd, "<="}}) {
        if (edit->text().trimmed().isEmpty())
            continue;
        // The text is parsed and the parsed amount, not the text itself, goes into the SQL. Both
        // bounds are included: 100 in edtVeciOd and 500 in edtManjiOd list orders of exactly 100
        // and exactly 500 as well.
        const std::optional<rtl::Currency> iznos =
            rtl::Currency::parse(shell::BrojZaSQL(edit->text().trimmed()));
        if (!iznos)
            return;
        uvjet += QStringLiteral(" AND n.Iznos %1 %2").arg(QString::fromLatin1(znak), iznos->toSqlString());
    }
    // Differing boxes mean that one kind is wanted; two ticked boxes need no condition. With
    // chkPlaceni alone ticked, Placeno must be 1, and a null isn't matched.
    if (chkPlaceni->isChecked() != chkNeplaceni->isChecked())
        uvjet += chkPlaceni->isChecked() ? QStringLiteral(" AND n.Placeno = 1")
                                         : QStringLiteral(" AND ISNULL(n.Placeno, 0) = 0");
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    // The period applies only with both dates valid. The upper bound is the day after, exclusive:
    // for a period up to the 30th the test is before the 31st, so an order carrying a time of day
    // on the 30th is still included.
    if (dtpOdDatuma->DateValid() && dtpDoDatuma->DateValid())
        uvjet += " AND n.Datum >= " + shell::SQLDatum(dtpOdDatuma->Date().toDate(), true) +
                 " AND n.Datum < " + shell::SQLDatum(dtpDoDatuma->Date().toDate().addDays(1), true);
    uvjet_ = uvjet + QStringLiteral(" ORDER BY n.Datum");
    // The new text is set while the dataset is closed. Opening runs the BeforeOpen and AfterOpen
    // hooks again, which bind the entity and restore the captions and field handlers.
    qMain->Close();
    qMain->SQL.SetText(QString::fromLatin1(kNaloziSelect) + uvjet_);
    qMain->Open();
}

// Gives the keys of the orders a command applies to, in list order: the selected rows, or the
// current record if fewer than two are selected. The result is empty when the dataset is closed or
// has no rows.
QStringList TfrmNaloziKnjizenje::OdabraniNalozi() {
    QList<int> redovi;
    if (grdMain->selectionModel())
        for (const QModelIndex& i : grdMain->selectionModel()->selectedRows())
            redovi << i.row();
    // The selection model doesn't promise the order of the list, so the rows are sorted to print
    // from top to bottom. They are plain numbers by now, so moving the cursor below can't change
    // what is walked.
    std::sort(redovi.begin(), redovi.end());
    QStringList ids;
    if (!qMain->Active() || qMain->IsEmpty())
        return ids;
    if (redovi.size() < 2)
        return {qMain->FieldByName(QStringLiteral("ID")).AsString()};
    // Reading the keys moves the dataset's cursor, so the bookmark brings the user back to the
    // record that was current.
    const ado::TBookmark b = qMain->GetBookmark();
    for (int r : redovi) {
        // Grid rows count from 0 and records from 1: row 4 is record 5.
        qMain->SetRecNo(r + 1);
        ids << qMain->FieldByName(QStringLiteral("ID")).AsString();
    }
    qMain->GotoBookmark(b);
    return ids;
}

// Prints the selected orders. The steps depend on each other: the right is checked, the keys
// collected, the options checked, the orders loaded and marked, the list refreshed and the report
// run at the end with the data loaded earlier.
void TfrmNaloziKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Pregled"),
                                        true))
        return;
    const QStringList ids = OdabraniNalozi();
    if (ids.isEmpty())
        return;
    const QString vrsta = vrstaIspisa();
    bool pdf = chkPDF->isChecked(), maska = chkMaska->isChecked(), barkod = chkBarkod->isChecked();
    // The check takes the options by reference and may correct them. They are written back to the
    // boxes before the problems are shown, so the user sees the options as they were judged.
    const QStringList problemi = ProvjeriOpcijeIspisaNaloga(ids.size(), vrsta, pdf, maska, barkod);
    chkPDF->setChecked(pdf);
    chkMaska->setChecked(maska);
    chkBarkod->setChecked(barkod);
    if (!problemi.isEmpty()) {
        ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + "\r\n" + problemi.join("\r\n"));
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const QList<TNalogZaPlacanje> nalozi = NaloziZaIspis(conn, ids);
    OznaciNaloge(conn, ids, QStringLiteral("Ispisano"));
    // Requery shows the new mark in the list but loses the position, so the key is read before it
    // and looked up after it.
    const QString id = qMain->FieldByName(QStringLiteral("ID")).AsString();
    qMain->Requery();
    qMain->Locate(QStringLiteral("ID"), id, {});
    // The PDF name doubles as the switch: without the PDF option an empty string is passed. The
    // orders come from the list loaded above, so the requery in between doesn't affect them.
    const RezultatIspisaNaloga r =
        IspisiNalogeZaPlacanje(conn, nalozi, static_cast<int>(nalozi.size()), this, vrsta,
                               pdf ? QStringLiteral("NaloziZaPlacanje") : QString(), maska, barkod);
    zadnjiPDF = r.pdf;
    zadnjiKodovi = r.kodovi;
    // Orders whose 2D code could not be made are printed without it; the user learns why.
    QStringList bezKoda;
    // Errors and orders are matched by position, so greske.at(2) belongs to nalozi.at(2). The loop
    // stops at the shorter list, and an empty text means that the order has no error to report.
    for (int i = 0; i < r.greske.size() && i < nalozi.size(); ++i)
        if (!r.greske.at(i).isEmpty())
            bezKoda << QStringLiteral("- ") + nalozi.at(i).Primatelj1 + QStringLiteral(", ") +
                           shell::FormatirajIznos(nalozi.at(i).Iznos, 2) + QStringLiteral(": ") +
                           r.greske.at(i);
    if (!bezKoda.isEmpty())
        ShowMessage(QStringLiteral("2D kod za plaćanje nije izrađen za ove naloge:") + "\r\n" +
                    bezKoda.join("\r\n"));
}

// Marks the selected orders as paid, for users with the right to change orders. The sums are
// refreshed because the marked orders no longer count as unpaid.
void TfrmNaloziKnjizenje::btnPlacenoClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Nalozi za plaćanje"), QStringLiteral("Izmjena"),
                                        true))
        return;
    const QStringList ids = OdabraniNalozi();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // The paid orders stay in the list until it is shown anew.
    OznaciNaloge(conn, ids, QStringLiteral("Placeno"));
    OsvjeziSume();
}

} // namespace ledger::nalozi
