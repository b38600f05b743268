/*
 * Opens a partner's card in a ledger from a selection the user makes in a modal dialog. The
 * constructor builds the widgets, connects the buttons and calls FormShow, which proposes the
 * period and fills the lists. The radio button handlers keep the selection consistent while the
 * user clicks. btnPrikaziClick then reads the widgets, turns down an incomplete selection with a
 * message and passes a complete one to OtvoriKarticu as a single OdabirKartice. What is peculiar
 * to the craftsmen's books depends on comparing the ledger's address with that of Obrtnici().
 */
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/zakljucak/OtvaranjeKartice.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ledger::zakljucak {

namespace {

// Appends an empty entry and then one entry per row of sql: the second column is the text shown,
// the first the key kept as item data. The empty entry at index 0 stands for no choice, and its
// empty key is what btnPrikaziClick tests for. The list is not cleared first, so filling the same
// box twice would double its entries.
void napuniPopisKartice(QComboBox* c, const QString& sql) {
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(sql);
    q.Open();
    c->addItem(QString(), QString());
    for (; !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
}

} // namespace

// The ledger is held by reference and has to outlive the dialog. It must also be the very object
// Obrtnici() returns to count as the craftsmen's books, since a copy has another address.
TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera(
    QWidget* owner, const Knjiga& knjiga)
    : TModalDialog(owner), knjiga_(knjiga) {
    setObjectName(QStringLiteral("frmFinancijskoOtvaranjeKarticePoslovnogPartnera"));
    setWindowTitle(QStringLiteral("Otvaranje kartice poslovnog partnera"));
    auto* l = new QVBoxLayout(this);
    auto* period = new QGroupBox(QStringLiteral("&Period:"), this);
    auto* pf = new QFormLayout(period);
    dtpOdDatuma = new framework::TKWDateEdit(period);
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit(period);
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    pf->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    pf->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    l->addWidget(period);
    auto* konta = new QGroupBox(QStringLiteral("Konta:"), this);
    auto* kf = new QFormLayout(konta);
    // Both radio buttons have konta as their parent, which is what makes Qt treat them as one
    // exclusive pair; the layouts they sit in play no part. With different parents both could be
    // checked at once.
    rbSvi = new QRadioButton(QStringLiteral("Sva"), konta);
    rbSvi->setObjectName(QStringLiteral("rbSvi"));
    rbSvi->setChecked(true);
    rbOdDo = new QRadioButton(konta);
    rbOdDo->setObjectName(QStringLiteral("rbOdDo"));
    leOdKonta = new QComboBox(konta);
    leOdKonta->setObjectName(QStringLiteral("leOdKonta"));
    leDoKonta = new QComboBox(konta);
    leDoKonta->setObjectName(QStringLiteral("leDoKonta"));
    kf->addRow(rbSvi);
    auto* raspon = new QHBoxLayout;
    raspon->addWidget(rbOdDo);
    raspon->addWidget(new QLabel(QStringLiteral("Od:"), konta));
    raspon->addWidget(leOdKonta, 1);
    raspon->addWidget(new QLabel(QStringLiteral("Do:"), konta));
    raspon->addWidget(leDoKonta, 1);
    kf->addRow(raspon);
    l->addWidget(konta);
    auto* partner = new QGroupBox(QStringLiteral("Poslovni partner:"), this);
    auto* ppl = new QHBoxLayout(partner);
    rbPoslovniPartnerSvi = new QRadioButton(QStringLiteral("Svi"), partner);
    rbPoslovniPartnerSvi->setObjectName(QStringLiteral("rbPoslovniPartnerSvi"));
    rbPoslovniPartnerJedan = new QRadioButton(partner);
    rbPoslovniPartnerJedan->setObjectName(QStringLiteral("rbPoslovniPartnerJedan"));
    // One partner is the starting state, so choosing all of them takes a click, and that click
    // runs the check in rbPoslovniPartnerSviClick.
    rbPoslovniPartnerJedan->setChecked(true);
    lePoslovniPartner = new QComboBox(partner);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    ppl->addWidget(rbPoslovniPartnerSvi);
    ppl->addWidget(rbPoslovniPartnerJedan);
    ppl->addWidget(lePoslovniPartner, 1);
    l->addWidget(partner);
    auto* nacin = new QGroupBox(QStringLiteral("Način otvaranja:"), this);
    auto* nl = new QVBoxLayout(nacin);
    rbOtvoriPojedinacne = new QRadioButton(
        QStringLiteral("Otvori pojedinačne stavke (ispravno radi kod korektnih zatvaranja)"), nacin);
    rbOtvoriPojedinacne->setObjectName(QStringLiteral("rbOtvoriPojedinacne"));
    rbOtvoriPojedinacne->setChecked(true);
    rbObrisiVeze = new QRadioButton(QStringLiteral("Obriši sve veze, inicijaliziraj otvorene iznose"), nacin);
    rbObrisiVeze->setObjectName(QStringLiteral("rbObrisiVeze"));
    nl->addWidget(rbOtvoriPojedinacne);
    nl->addWidget(rbObrisiVeze);
    l->addWidget(nacin);
    // btnPrikaziClick tests the ledger again before it reads rbObrisiVeze, so the hidden group has
    // no effect in other ledgers.
    nacin->setVisible(&knjiga == &Obrtnici());
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::On(rbSvi, &QRadioButton::clicked, this, [this] { rbSviClick(); });
    connect(rbOdDo, &QRadioButton::clicked, this, [this] { rbOdDoClick(); });
    connect(rbPoslovniPartnerJedan, &QRadioButton::clicked, this, [this] { rbPoslovniPartnerJedanClick(); });
    framework::On(rbPoslovniPartnerSvi, &QRadioButton::clicked, this,
                  [this] { rbPoslovniPartnerSviClick(); });
    // Comes last because it writes into the widgets created above. For the craftsmen's books the
    // warning therefore appears during construction, before the dialog itself is shown.
    FormShow();
}

void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::FormShow() {
    const knjizenje::PostavkeKnjizenja p =
        knjizenje::UcitajPostavke(*framework::shellHooks().connMain, knjiga_);
    const QDate danas = QDate::currentDate();
    // The craftsmen's books warn first and propose their posting period.
    const bool obrtnici = &knjiga_ == &Obrtnici();
    if (obrtnici)
        framework::ShowMessage(QStringLiteral(
            "Pozor!\r\nOtvaranjem kartice poslovnih partnera brišete veze između knjige ulaznih/izlaznih "
            "računa i knjige primitaka i izdataka.\r\nU slučaju da to tražite za period u kojem su predani "
            "porezni podaci upozoravamo vas da nakon ponovnog zatvaranja kartica otvorenih stavaka može doći "
            "do razlike u poreznim evidencijama."));
    const QDate od = obrtnici ? p.KnjizenjeOdDatuma : p.PrikazOdDatuma;
    const QDate do_ = obrtnici ? p.KnjizenjeDoDatuma : p.PrikazDoDatuma;
    dtpOdDatuma->SetDate(od);
    // Today is proposed as the end when it lies within the period, both ends included, otherwise
    // the period's last day. With 1 January to 31 December 2024, 15 March 2024 gives 15 March,
    // while 10 January 2025 gives 31 December 2024.
    dtpDoDatuma->SetDate(danas >= od && danas <= do_ ? danas : do_);
    // The key is the account number itself, not an ID, because the selection is a range of
    // numbers. COALESCE keeps the label of an account without a name: in SQL, text joined to NULL
    // would become NULL as a whole.
    const QString konta = NaKnjigu(
        QStringLiteral("SELECT Konto, Konto || ' ' || COALESCE(Naziv, '') FROM KontniPlan ORDER BY Konto"),
        knjiga_);
    napuniPopisKartice(leOdKonta, konta);
    napuniPopisKartice(leDoKonta, konta);
    // The key is the partner's ID as upper-case text in braces, and it goes into PoslovniPartnerID
    // in that form. This query does not pass through NaKnjigu, so the ledger has no influence on
    // the list.
    napuniPopisKartice(
        lePoslovniPartner,
        QStringLiteral("SELECT '{' || upper(ID::text) || '}', Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    dtpOdDatuma->setFocus();
}

// Returns both boxes to the empty entry, so that no earlier range stays on display beside "Sva".
// setChecked does not emit clicked, hence the handler does not trigger itself.
void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::rbSviClick() {
    leOdKonta->setCurrentIndex(0);
    leDoKonta->setCurrentIndex(0);
    rbSvi->setChecked(true);
}

void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::rbOdDoClick() {
    leOdKonta->setFocus();
}

void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::rbPoslovniPartnerJedanClick() {
    lePoslovniPartner->setFocus();
}

void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::rbPoslovniPartnerSviClick() {
    // Only the database's owner ("dbo", uid 1) sees every partner's card at once.
    if (framework::UidKorisnika(*framework::shellHooks().connMain) == 1) {
        lePoslovniPartner->setCurrentIndex(0);
        rbPoslovniPartnerSvi->setChecked(true);
        rbPoslovniPartnerSvi->setFocus();
        return;
    }
    framework::ShowMessage(
        QStringLiteral("Niste ovlašteni, tu opciju može uključiti samo djelatnik Dravika."));
    // Qt has already checked rbPoslovniPartnerSvi when clicked arrives, so a refusal must move the
    // choice back. The partner picked earlier is still in the box, as its index is reset only in
    // the branch above.
    rbPoslovniPartnerJedan->setChecked(true);
}

// The checks run in the order right, dates, currency, accounts, partner. The first one that fails
// ends the method before anything is opened, and the dialog keeps its entries for correction.
void TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera::btnPrikaziClick() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!dtpOdDatuma->DateValid() || dtpOdDatuma->Date().isNull() || !dtpDoDatuma->DateValid() ||
        dtpDoDatuma->Date().isNull()) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    OdabirKartice o;
    o.Knjiga_ = &knjiga_;
    o.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    o.OdDatuma = dtpOdDatuma->Date().toDate();
    o.DoDatuma = dtpDoDatuma->Date().toDate();
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(o.OdDatuma, QTime(0, 0)),
                                    QDateTime(o.DoDatuma, QTime(0, 0))))
        return;
    // The two boxes count only while rbOdDo is checked. A range needs both ends: 1200 under "Od:"
    // with "Do:" left empty is refused.
    if (rbOdDo->isChecked()) {
        o.OdKonta = leOdKonta->currentData().toString();
        o.DoKonta = leDoKonta->currentData().toString();
        if (o.OdKonta.isEmpty() || o.DoKonta.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste odabrali konto."));
            leOdKonta->setFocus();
            return;
        }
    }
    if (rbPoslovniPartnerJedan->isChecked()) {
        o.PoslovniPartnerID = lePoslovniPartner->currentData().toString();
        if (o.PoslovniPartnerID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Niste odabrali poslovnog partnera."));
            lePoslovniPartner->setFocus();
            return;
        }
    }
    // Asked after the checks, so the answer refers to a complete selection.
    if (!framework::AskedYes(QStringLiteral("Želite otvoriti ovu karticu?")))
        return;
    framework::HourglassCursor();
    // The destructor restores the cursor on every way out from here, including an exception from
    // OtvoriKarticu.
    struct Vrati {
        ~Vrati() { framework::NormalCursor(); }
    } vrati;
    o.ObrisiVeze = &knjiga_ == &Obrtnici() && rbObrisiVeze->isChecked();
    QString zadnja;
    // Fills zadnja, which the activity entry below quotes. An exception here skips both that entry
    // and the closing message, so neither reports an opening that did not finish.
    OtvoriKarticu(conn, o, &zadnja);
    if (&knjiga_ == &Obrtnici())
        framework::UpisiAktivnost(
            QString::fromUtf8(knjiga_.modul), QStringLiteral("Otvaranje kartice poslovnog partnera"),
            QStringLiteral("Obavljeno otvaranje"), QStringLiteral("ObrtniciStavke.ID: ") + zadnja);
    framework::ShowMessage(QStringLiteral("Otvaranje je završeno."));
}

} // namespace ledger::zakljucak
