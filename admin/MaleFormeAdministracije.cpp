/*
 * Builds the administration dialogs in code and turns what the user enters into calls to the
 * functions that print reports, check data and update tables. The report screens share one
 * pattern: the click handler collects the choices, shows a message and returns false when one is
 * unusable, otherwise builds the report and ends it with RepEnd. The OIB dialog is the one that
 * keeps state between clicks: it loads the partners into a list, walks it with an index, stops at
 * a partner who needs the user and goes on when the user saves. Two small helpers build the
 * buttons and the "all or one" groups that several screens reuse.
 */
#include "admin/MaleFormeAdministracije.h"

#include "admin/AlatiPodataka.h"
#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ProvjeraOIB.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonForms.h"
#include "shell/PostavkeIni.h"
#include "shell/UslugeMreze.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace admin {

namespace {

// The button belongs to `w` while `l` only places it, so callers never delete it. It is returned
// so that the caller can connect its click at once, often without keeping a pointer.
QPushButton* gumbMaleForme(QWidget* w, QBoxLayout* l, const char* natpis) {
    auto* b = new QPushButton(QString::fromUtf8(natpis), w);
    l->addWidget(b);
    return b;
}

// A group "Svi" / one chosen from the list; typing or choosing in the list picks the second radio.
QGroupBox* grupaIzboraMaleForme(QWidget* w, const char* naslov, QRadioButton*& svi, QRadioButton*& jedan,
                                QComboBox*& lista, const QStringList& stavke) {
    // The three pointers are output parameters: the caller's members are filled here. Both radios
    // get the new group box as parent, which makes them exclusive among themselves and independent
    // of other groups on the same screen.
    auto* g = new QGroupBox(QString::fromUtf8(naslov), w);
    auto* l = new QHBoxLayout(g);
    svi = new QRadioButton("Svi", g);
    jedan = new QRadioButton(g);
    lista = new QComboBox(g);
    lista->setEditable(true);
    lista->addItems(stavke);
    // Filling an empty combo box makes its first row current, so the selection is cleared here to
    // start with no name in the field.
    lista->setCurrentIndex(-1);
    svi->setChecked(true);
    l->addWidget(svi);
    l->addWidget(jedan);
    l->addWidget(lista, 1);
    // The visibility test keeps a list that is filled after this connection, while the form is
    // still being built, from switching the choice away from "Svi". The empty-text test does the
    // same for a list that is being cleared.
    QObject::connect(lista, &QComboBox::currentTextChanged, jedan, [jedan, lista](const QString& t) {
        if (!t.isEmpty() && lista->isVisible())
            jedan->setChecked(true);
    });
    // Going back to "Svi" drops the chosen name. The clearing emits a text change with an empty
    // text, which the handler above ignores; otherwise the second radio would be switched on again
    // at once.
    QObject::connect(svi, &QRadioButton::toggled, lista, [lista](bool on) {
        if (on)
            lista->setCurrentIndex(-1);
    });
    return g;
}

QStringList popisMaleForme(ado::TADOConnection& conn, const QString& sql) {
    return prviStupac(conn, sql);
}

} // namespace

TfrmEvidencijaKoristenjaPrograma::TfrmEvidencijaKoristenjaPrograma(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption("Evidencija korištenja programa");
    auto* l = new QVBoxLayout(this);
    auto* period = new QGroupBox("&Period:", this);
    auto* pf = new QFormLayout(period);
    // The default period covers the whole current day, from 00:00:00 to 23:59:59. The time is
    // shown and can be edited, because the report takes full date-times and not just dates.
    dtOd = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0, 0)), period);
    dtDo = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(23, 59, 59)), period);
    for (QDateTimeEdit* d : {dtOd, dtDo}) {
        d->setDisplayFormat("dd.MM.yyyy. HH:mm:ss");
        d->setCalendarPopup(true);
    }
    pf->addRow("Od datuma:", dtOd);
    pf->addRow("Do datuma:", dtDo);
    l->addWidget(period);
    // User 1 is listed as 'sa' whatever name is stored for it, and the list is sorted by the text
    // shown, since ORDER BY 1 refers to the CASE result.
    l->addWidget(grupaIzboraMaleForme(
        this, "&Korisnik:", rbSviKorisnici, rbKorisnik, leKorisnik,
        popisMaleForme(conn_, "SELECT CASE WHEN UserID = 1 THEN 'sa' ELSE UserNAME END AS Naziv "
                              "FROM Prava ORDER BY 1")));
    l->addWidget(
        grupaIzboraMaleForme(this, "&Poslovni subjekt:", rbSviSubjekti, rbSubjekt, leSubjekt,
                             popisMaleForme(conn_, "SELECT Naziv FROM RadneOrganizacije ORDER BY Naziv")));
    auto* poredak = new QGroupBox("Poredak ispisa:", this);
    auto* pl = new QVBoxLayout(poredak);
    rbUzlazno = new QRadioButton("Od manjeg datuma prema većem", poredak);
    rbSilazno = new QRadioButton("Od većeg datuma prema manjem", poredak);
    // One of the two orders has to be set from the start, because the click handler reads only
    // this button and takes an unchecked one as ascending.
    rbSilazno->setChecked(true);
    pl->addWidget(rbUzlazno);
    pl->addWidget(rbSilazno);
    l->addWidget(poredak);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Prikaži"), &QPushButton::clicked, this,
            &TfrmEvidencijaKoristenjaPrograma::btnPrikaziClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
}

bool TfrmEvidencijaKoristenjaPrograma::btnPrikaziClick() {
    ParametriEvidencije p;
    p.od = dtOd->dateTime();
    p.do_ = dtDo->dateTime();
    // With "Svi" chosen the name is passed as an empty string, even if the list still holds some
    // text.
    p.korisnik = rbKorisnik->isChecked() ? leKorisnik->currentText().trimmed() : QString();
    p.poslovniSubjekt = rbSubjekt->isChecked() ? leSubjekt->currentText().trimmed() : QString();
    p.silazno = rbSilazno->isChecked();
    // The radio states go along with the parameters because an empty name alone is ambiguous: it
    // stands for all users as well as for one user who was not named.
    const QString greska = provjeriEvidenciju(p, rbKorisnik->isChecked(), rbSubjekt->isChecked());
    // The field to focus is worked out from the message and the state: a text starting with
    // "Period" leads to the start date, an empty name with the user radio on leads to the user
    // list, and whatever remains leads to the entity list. The wording in provjeriEvidenciju is
    // therefore tied to this test.
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        (greska.startsWith("Period")                       ? static_cast<QWidget*>(dtOd)
         : rbKorisnik->isChecked() && p.korisnik.isEmpty() ? leKorisnik
                                                           : leSubjekt)
            ->setFocus();
        return false;
    }
    ispisiEvidencijuKoristenja(conn_, p);
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

TfrmEvidencijaSlanjaMailova::TfrmEvidencijaSlanjaMailova(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption("Administriranje - Evidencija slanja e-pošte");
    auto* l = new QVBoxLayout(this);
    auto* period = new QGroupBox("&Period:", this);
    auto* pf = new QFormLayout(period);
    // Built from a date alone, and the handler reads only date(), so the time of day plays no part
    // in this period.
    dtOd = new QDateTimeEdit(QDate::currentDate(), period);
    dtDo = new QDateTimeEdit(QDate::currentDate(), period);
    pf->addRow("Od datuma:", dtOd);
    pf->addRow("Do datuma:", dtDo);
    l->addWidget(period);
    l->addWidget(
        grupaIzboraMaleForme(this, "&Korisnik:", rbSviKorisnici, rbKorisnik, leKorisnik,
                             popisMaleForme(conn_, "SELECT DISTINCT InsertUser FROM EvidencijaSlanjaMailova "
                                                   "WHERE InsertUser IS NOT NULL ORDER BY 1")));
    // The group starts with an empty list because its helper takes plain texts only, while these
    // rows also need a key as item data; they are added below.
    l->addWidget(grupaIzboraMaleForme(this, "&Poslovni subjekt:", rbSviSubjekti, rbSubjekt, leSubjekt, {}));
    // Each entity's row keeps its key: two entities of one name stay apart.
    ado::TADOQuery subjekti;
    subjekti.SetConnection(&conn_);
    // Only entities that occur in the mail log are offered. The key is read as text, so it can be
    // kept as item data and handed to the report unchanged.
    subjekti.SQL.SetText(
        "SELECT ID::text, Naziv FROM RadneOrganizacije WHERE ID IN (SELECT RadnaOrganizacijaID "
        "FROM EvidencijaSlanjaMailova) ORDER BY Naziv");
    subjekti.Open();
    for (; !subjekti.Eof(); subjekti.Next())
        leSubjekt->addItem(subjekti.Fields(1).AsString(), subjekti.Fields(0).AsString());
    // The first row added to the empty list became current, so the selection is cleared again
    // after the loop.
    leSubjekt->setCurrentIndex(-1);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Prikaži"), &QPushButton::clicked, this,
            &TfrmEvidencijaSlanjaMailova::btnPrikaziClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
    dtOd->setFocus();
}

bool TfrmEvidencijaSlanjaMailova::btnPrikaziClick() {
    const QString korisnik = rbKorisnik->isChecked() ? leKorisnik->currentText().trimmed() : QString();
    QString subjekt, ro;
    // The entity is the row chosen in the list (a name typed in full chooses its row); a text that
    // names no row of it chooses none.
    if (rbSubjekt->isChecked()) {
        int i = leSubjekt->currentIndex();
        // While the user types, the current index may still point to the row chosen before, so it
        // counts only if its text equals the field. Testing the index first matters for equal
        // names: with "A" in rows 0 and 1 and row 1 chosen, the index stays 1, while findText
        // would return 0 and with it the other entity's key.
        if (i < 0 || leSubjekt->itemText(i) != leSubjekt->currentText())
            i = leSubjekt->findText(leSubjekt->currentText());
        // With no matching row both `subjekt` and `ro` stay empty, and the check below refuses the
        // choice.
        if (i >= 0) {
            subjekt = leSubjekt->itemText(i);
            ro = leSubjekt->itemData(i).toString();
        }
    }
    // Each branch that sets a message also sets the field to focus, so `polje` is never null where
    // it is used. A new check has to set both. The first failed check wins.
    QWidget* polje = nullptr;
    QString greska;
    // Whole days are compared, so a period that starts and ends on the same day is accepted.
    if (dtDo->date() < dtOd->date()) {
        greska = "Period nije ispravno upisan.";
        polje = dtOd;
    } else if (rbKorisnik->isChecked() && korisnik.isEmpty()) {
        greska = "Niste odabrali korisnika.";
        // The key is tested, not the name: a typed name that matches no row has no key and is
        // refused instead of being reported as if all entities were meant.
        polje = leKorisnik;
    } else if (rbSubjekt->isChecked() && ro.isEmpty()) {
        greska = "Niste odabrali poslovni subjekt.";
        polje = leSubjekt;
    }
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        polje->setFocus();
        return false;
    }
    ispisiEvidencijuSlanjaMailova(conn_, dtOd->date(), dtDo->date(), korisnik, ro, subjekt);
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

TfrmRobnoAzuriranjeDatumaUZaglavljima::TfrmRobnoAzuriranjeDatumaUZaglavljima(QWidget* owner,
                                                                             ado::TADOConnection& conn,
                                                                             QString radnaOrganizacijaID)
    : TfrmInheritForm(owner), conn_(conn), ro_(std::move(radnaOrganizacijaID)) {
    SetCaption("Robno - Kontrola i ažuriranje neispravnih datuma u zaglavljima");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox("Provjera datuma:", this);
    auto* gl = new QVBoxLayout(g);
    rbProvjeriFZ = new QRadioButton("Provjeri ispravnost datuma u FakturiranjeZaglavlja", g);
    cbAzurirajFZ = new QCheckBox("Ažuriraj neispravne datume u FakturiranjeZaglavlja", g);
    rbProvjeriPBZ = new QRadioButton("Provjeri ispravnost datuma u POSBlagajnaZaglavlja", g);
    cbAzurirajPBZ = new QCheckBox("Ažuriraj neispravne datume u POSBlagajnaZaglavlja", g);
    // The element type is spelled out because the list mixes radio button and check box pointers,
    // from which no common type could be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{rbProvjeriFZ, cbAzurirajFZ, rbProvjeriPBZ, cbAzurirajPBZ})
        gl->addWidget(w);
    // Checked before the signals are connected, so no handler runs for the initial state: the
    // check of FakturiranjeZaglavlja, without updating.
    rbProvjeriFZ->setChecked(true);
    l->addWidget(g);
    connect(rbProvjeriFZ, &QRadioButton::toggled, this,
            &TfrmRobnoAzuriranjeDatumaUZaglavljima::rbProvjeriFZClick);
    connect(rbProvjeriPBZ, &QRadioButton::toggled, this,
            &TfrmRobnoAzuriranjeDatumaUZaglavljima::rbProvjeriPBZClick);
    connect(cbAzurirajFZ, &QCheckBox::toggled, this,
            &TfrmRobnoAzuriranjeDatumaUZaglavljima::cbAzurirajFZClick);
    connect(cbAzurirajPBZ, &QCheckBox::toggled, this,
            &TfrmRobnoAzuriranjeDatumaUZaglavljima::cbAzurirajPBZClick);
    auto* gumbi = new QHBoxLayout;
    connect(gumbMaleForme(this, gumbi, "?"), &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            "Provjera ispravnosti datuma u robnom knjigovodstvu\r\n(u FakturiranjeZaglavlja i "
            "POSBlagajnaZaglavlja).\r\n\r\nDatumi moraju biti upisani bez podatka o vremenu.\r\n"
            "Ako je podatak o vremenu upisan treba ga ukloniti.");
    });
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Pokreni"), &QPushButton::clicked, this,
            &TfrmRobnoAzuriranjeDatumaUZaglavljima::btnPokreniClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
}

// Only switching on matters here: the update box of the other table is cleared, so that an update
// is never left ticked for a table that is not the one being checked.
void TfrmRobnoAzuriranjeDatumaUZaglavljima::rbProvjeriFZClick(bool on) {
    if (on)
        cbAzurirajPBZ->setChecked(false);
}

void TfrmRobnoAzuriranjeDatumaUZaglavljima::rbProvjeriPBZClick(bool on) {
    if (on)
        cbAzurirajFZ->setChecked(false);
}

// Ticking the update box also selects its table, and clearing it deselects the table. Qt refuses
// to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted for the off
// case and restored afterwards. For `on` it stays in force, so the other radio goes off. Example:
// with the POS update ticked, ticking this box checks rbProvjeriFZ, whose handler clears
// cbAzurirajPBZ, whose handler in turn finds its radio already off, and the chain ends.
void TfrmRobnoAzuriranjeDatumaUZaglavljima::cbAzurirajFZClick(bool on) {
    rbProvjeriFZ->setAutoExclusive(on);
    rbProvjeriFZ->setChecked(on);
    rbProvjeriFZ->setAutoExclusive(true);
}

// Mirror of cbAzurirajFZClick for the other table; the two have to change together, as each relies
// on the radio handlers to clear the opposite box.
void TfrmRobnoAzuriranjeDatumaUZaglavljima::cbAzurirajPBZClick(bool on) {
    rbProvjeriPBZ->setAutoExclusive(on);
    rbProvjeriPBZ->setChecked(on);
    rbProvjeriPBZ->setAutoExclusive(true);
}

void TfrmRobnoAzuriranjeDatumaUZaglavljima::btnPokreniClick() {
    // Neither radio is checked after an update box has been ticked and cleared again, so there may
    // be no table to work on.
    if (!rbProvjeriFZ->isChecked() && !rbProvjeriPBZ->isChecked())
        return;
    const bool fz = rbProvjeriFZ->isChecked();
    const QString tablica = fz ? "FakturiranjeZaglavlja" : "POSBlagajnaZaglavlja";
    // Only the box that belongs to the chosen table decides whether the dates are corrected or
    // just checked.
    const bool azuriraj = fz ? cbAzurirajFZ->isChecked() : cbAzurirajPBZ->isChecked();
    QString rezultat;
    setWindowTitle("Provjera podataka");
    // The guard puts the caption back on every way out, including the return from the catch block.
    // It runs at the end of the method, so the result message still appears under the working
    // title. The text repeats the one in the constructor and has to stay equal to it.
    const auto vrati = qScopeGuard(
        [this] { setWindowTitle("Robno - Kontrola i ažuriranje neispravnih datuma u zaglavljima"); });
    try {
        rezultat = provjeriDatume(conn_, tablica, ro_, azuriraj);
    } catch (const std::exception& e) {
        framework::ErrorBox(ado::messageOf(e));
        return;
    }
    // Only a run that reports updated rows is written to the activity log; a plain check is just
    // shown. The decision rests on how the result text begins, so a change of wording in
    // provjeriDatume would silently stop the logging.
    if (rezultat.startsWith("- Broj ažuriranih"))
        framework::UpisiAktivnost("Posebne obrade", "Kontrola i ažuriranje neispravnih datuma u robnom",
                                  "Ažuriranje neispravnih datuma", rezultat);
    framework::ShowMessage("Rezultat obrade:\r\n\r\n" + rezultat);
}

TfrmAzuriranjeOIBaPoslovnihPartnera::TfrmAzuriranjeOIBaPoslovnihPartnera(QWidget* owner,
                                                                         ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setWindowTitle("Ažuriranje OIB-a poslovnih partnera putem BizNeta");
    otvoriStranicu = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    // Without a configured root `imenik` stays an empty function, and sljedeci tests for that
    // before calling it. The root is captured by value because the local variable is gone when the
    // lookup runs. Each lookup creates its own client, so no session carries over from one partner
    // to the next.
    if (const QString korijen = KorijenImenikaOIB(conn_); !korijen.isEmpty())
        imenik = [korijen](const QString& maticni) {
            netio::HttpClient http;
            return PitajImenikOIB(http, korijen, maticni);
        };
    auto* l = new QVBoxLayout(this);
    lblPozicija = new QLabel("0/0", this);
    lblNaziv = new QLabel(this);
    pbNapredak = new QProgressBar(this);
    l->addWidget(lblPozicija);
    l->addWidget(lblNaziv);
    l->addWidget(pbNapredak);
    auto* f = new QFormLayout;
    edtOIB = new QLineEdit(this);
    // An OIB has 11 digits.
    edtOIB->setMaxLength(11);
    f->addRow("OIB:", edtOIB);
    l->addLayout(f);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPokreni = gumbMaleForme(this, gumbi, "&Pokreni");
    btnSpremi = gumbMaleForme(this, gumbi, "&Spremi i dalje");
    // Saving is possible only while a partner is waiting for the user; sljedeci switches the
    // button on and off.
    btnSpremi->setEnabled(false);
    connect(btnPokreni, &QPushButton::clicked, this, &TfrmAzuriranjeOIBaPoslovnihPartnera::btnPrikaziClick);
    connect(btnSpremi, &QPushButton::clicked, this, &TfrmAzuriranjeOIBaPoslovnihPartnera::btnSpremiClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
}

void TfrmAzuriranjeOIBaPoslovnihPartnera::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    framework::UpisiAktivnost("Robno", "Ažuriranje OIB-a poslovnih partnera putem BizNeta", "Pristup", {});
}

// Start works once per dialog: the rows are appended to `partneri_` and the index is not reset, so
// a second run would list the partners twice. That is why the button is disabled first and not
// enabled again.
void TfrmAzuriranjeOIBaPoslovnihPartnera::btnPrikaziClick() {
    btnPokreni->setEnabled(false);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID::text AS ID, Naziv1, MaticniBroj, PorezniBroj FROM PoslovniPartneri ORDER BY Naziv1");
    q.Open();
    // All partners are copied into memory before the walk begins, so the query does not stay open
    // while the user looks up numbers.
    for (; !q.Eof(); q.Next())
        partneri_.append({q.FieldByName("ID").AsString(), q.FieldByName("Naziv1").AsString(),
                          q.FieldByName("MaticniBroj").AsString(), q.FieldByName("PorezniBroj").AsString()});
    pbNapredak->setMaximum(static_cast<int>(partneri_.size()));
    sljedeci();
}

// Moves to the next partner who needs the user and returns there; the walk resumes when
// btnSpremiClick calls it again. Partners settled by the directory, or without a usable number,
// are passed in the same loop.
void TfrmAzuriranjeOIBaPoslovnihPartnera::sljedeci() {
    edtOIB->clear();
    // The index starts at -1, so the first step lands on partner 0. After the last one it equals
    // the list size, a value btnSpremiClick recognises as "no current partner".
    while (++tekuci_ < partneri_.size()) {
        const Partner& p = partneri_[tekuci_];
        // Position and progress count every partner, also those that are skipped, so with 120
        // partners the display ends at 120/120.
        pbNapredak->setValue(tekuci_ + 1);
        lblPozicija->setText(QString::number(tekuci_ + 1) + "/" + QString::number(partneri_.size()));
        lblNaziv->setText(p.naziv + " " + p.maticni);
        // The stored number is measured as it stands, without trimming: "1234567" is looked up,
        // while an empty number or one of 6 characters is passed over.
        if (p.maticni.size() != 7 && p.maticni.size() != 8)
            continue;
        // True means the partner is settled. On false, or with no directory set up, control falls
        // through to the manual lookup below.
        if (imenik && izImenika(p.maticni))
            continue;
        btnSpremi->setEnabled(true);
        // The number is put on the clipboard before the page opens, ready to be pasted into its
        // search field.
        QGuiApplication::clipboard()->setText(p.maticni);
        otvoriStranicu(QUrl(shell::citajPostavku("OIB/Pretrazivanje", "https://oib.oib.hr/").toString()));
        edtOIB->setFocus();
        return;
    }
    // Reached only when the list is used up, also when it was empty from the start or nobody
    // needed the user.
    btnSpremi->setEnabled(false);
    framework::UpisiAktivnost("Robno", "Ažuriranje OIB-a poslovnih partnera putem BizNeta",
                              "Ažuriranje završeno", {});
    framework::ShowMessage("Ažuriranje je završeno.");
}

// The result tells sljedeci whether to go on: true for a saved OIB, one that equals the stored
// value, or a number without an answer; false when the lookup fails, the OIB is not valid or the
// database refuses it, which hands the partner to the user. It works on the partner at `tekuci_`,
// so `maticni` has to be that partner's number.
bool TfrmAzuriranjeOIBaPoslovnihPartnera::izImenika(const QString& maticni) {
    OdgovorImenika odgovor;
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Declared inside the try block so that an exception from the lookup restores the cursor
        // before the catch block runs.
        const auto kursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        odgovor = imenik(maticni);
    } catch (const std::exception&) {
        // The directory does not answer: the user looks this partner up.
        return false;
    }
    if (odgovor.nema || odgovor.oib.isEmpty())
        return true;
    const Partner& p = partneri_[tekuci_];
    // The stored value is trimmed for the comparison, so padding alone does not cause a write.
    if (odgovor.oib == p.oib.trimmed())
        return true;
    // What the page gives is no OIB: the user reads it himself.
    if (!funkcije::ProvjeriOIB(odgovor.oib, false))
        return false;
    return spremiOIB(odgovor.oib);
}

bool TfrmAzuriranjeOIBaPoslovnihPartnera::spremiOIB(const QString& oib) {
    Partner& p = partneri_[tekuci_];
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // Both values are bound as parameters; the key was read as text and is cast back to uuid
        // in the statement.
        q.SQL.SetText("UPDATE PoslovniPartneri SET PorezniBroj = :OIB WHERE ID = :ID::uuid");
        q.Parameters.ParamByName("OIB").SetValue(oib, ado::ftString);
        q.Parameters.ParamByName("ID").SetValue(p.id, ado::ftString);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // The database's refusal is shown; the partner stays current for another try.
        framework::ErrorBox(ado::messageOf(e));
        edtOIB->setFocus();
        return false;
    }
    // The copy in memory follows only after the update has succeeded, so later comparisons are
    // made against what the database holds.
    p.oib = oib;
    return true;
}

void TfrmAzuriranjeOIBaPoslovnihPartnera::btnSpremiClick() {
    // The index is outside the list before the start (-1) and after the end (the list size); both
    // are stopped here before the list is accessed.
    if (tekuci_ < 0 || tekuci_ >= partneri_.size())
        return;
    const QString oib = edtOIB->text().trimmed();
    Partner& p = partneri_[tekuci_];
    // An empty field or an unchanged OIB writes nothing and simply moves on, which is how the user
    // skips a partner. Each failure below returns before sljedeci, so the same partner stays
    // current and the typed text is kept.
    if (!oib.isEmpty() && oib != p.oib.trimmed()) {
        if (!funkcije::ProvjeriOIB(oib, true)) {
            edtOIB->setFocus();
            return;
        }
        if (!spremiOIB(oib))
            return;
    }
    sljedeci();
}

TfrmAzuriranjePoslovnihPartneraUZaglavljima::TfrmAzuriranjePoslovnihPartneraUZaglavljima(
    QWidget* owner, ado::TADOConnection& conn, QString radnaOrganizacijaID)
    : TfrmInheritForm(owner), conn_(conn), ro_(std::move(radnaOrganizacijaID)) {
    SetCaption("Ažuriranje zaglavlja u robnom knjigovodstvu");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox("Kriterij:", this);
    auto* gl = new QFormLayout(g);
    rbSvaZaglavlja = new QRadioButton("Sva zaglavlja", g);
    rbZaDatum = new QRadioButton("Za datum dokumenta:", g);
    rbSvaZaglavlja->setChecked(true);
    const int godina = QDate::currentDate().year();
    // The proposed range is the whole current calendar year, 1 January to 31 December.
    dtOd = new QDateTimeEdit(QDate(godina, 1, 1), g);
    dtDo = new QDateTimeEdit(QDate(godina, 12, 31), g);
    gl->addRow(rbSvaZaglavlja);
    gl->addRow(rbZaDatum);
    gl->addRow("Od datuma:", dtOd);
    gl->addRow("Do datuma:", dtDo);
    l->addWidget(g);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Pokreni"), &QPushButton::clicked, this,
            &TfrmAzuriranjePoslovnihPartneraUZaglavljima::btnPokreniClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
}

void TfrmAzuriranjePoslovnihPartneraUZaglavljima::btnPokreniClick() {
    if (dtDo->date() < dtOd->date()) {
        dtOd->setFocus();
        return;
    }
    framework::HourglassCursor();
    const QStringList greske =
        azurirajZaglavlja(conn_, ro_, rbSvaZaglavlja->isChecked(), dtOd->date(), dtDo->date());
    // The normal cursor comes back before the boxes open. The errors were collected during the run
    // and are shown one at a time, ahead of the closing message.
    framework::NormalCursor();
    for (const QString& g : greske)
        framework::ErrorBox(g);
    framework::ShowMessage("Ažuriranje je završeno.");
}

TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama::
    TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama(QWidget* owner, ado::TADOConnection& conn,
                                                                  const QString& radnaOrganizacijaID,
                                                                  const QString& defaultJedinicaID)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption("Administriranje - Pregled robe koje nema u cjeniku ili sastavnicama");
    auto* l = new QVBoxLayout(this);
    auto* gpj = new QGroupBox("Poslovna jedinica:", this);
    auto* lpj = new QHBoxLayout(gpj);
    lePoslovnaJedinica = new QComboBox(gpj);
    // The blank first row carries no item data and stands for "no unit chosen"; btnPrikaziClick
    // refuses it.
    lePoslovnaJedinica->addItem(QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID::text AS ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                  "RadnaOrganizacijaID = " +
                  rtl::QuotedStr(radnaOrganizacijaID) + " ORDER BY Naziv");
    q.Open();
    for (; !q.Eof(); q.Next())
        lePoslovnaJedinica->addItem(q.FieldByName("Oznaka").AsString() + " - " +
                                        q.FieldByName("Naziv").AsString(),
                                    q.FieldByName("ID").AsString());
    // findData returns -1 when the default unit is not among this entity's units, and std::max
    // turns that into row 0, the blank one. A unit found in row 3 is selected as 3.
    lePoslovnaJedinica->setCurrentIndex(std::max(0, lePoslovnaJedinica->findData(defaultJedinicaID)));
    lpj->addWidget(lePoslovnaJedinica, 1);
    l->addWidget(gpj);
    auto* gv = new QGroupBox("Vrsta pregleda:", this);
    auto* lv = new QVBoxLayout(gv);
    const char* const vrste[] = {"Prikaži artikle kojih nema u važećem prodajnom cjeniku",
                                 "Prikaži proizvode koji nemaju sastavnice proizvodnje",
                                 "Prikaži izvedene artikle koji nemaju sastavnice proizvodnje"};
    // The position in the array is also the kind number passed to the report, so the captions may
    // not be reordered without changing the report as well.
    for (int i = 0; i < 3; ++i)
        lv->addWidget(rbVrsta[i] = new QRadioButton(QString::fromUtf8(vrste[i]), gv));
    rbVrsta[0]->setChecked(true);
    l->addWidget(gv);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Prikaži"), &QPushButton::clicked, this,
            &TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama::btnPrikaziClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QWidget::close);
    l->addLayout(gumbi);
    lePoslovnaJedinica->setFocus();
}

bool TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama::btnPrikaziClick() {
    const QString jedinica = lePoslovnaJedinica->currentData().toString();
    if (jedinica.isEmpty()) {
        framework::WarningBox("Morate izabrati poslovnu jedinicu.");
        lePoslovnaJedinica->setFocus();
        return false;
    }
    // The loop has no upper bound of its own: it relies on one of the three radios being checked,
    // which holds because the constructor checks the first and the group is exclusive.
    int vrsta = 0;
    while (!rbVrsta[vrsta]->isChecked())
        ++vrsta;
    try {
        // The list shows "Oznaka - Naziv" and the report needs the name only. Taking everything
        // from section 1 keeps further separators in the name: "01 - Skladište - Sjever" gives
        // "Skladište - Sjever".
        ispisiRobuBezCjenikaIliSastavnica(conn_, jedinica,
                                          lePoslovnaJedinica->currentText().section(" - ", 1), vrsta);
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

TfrmAdministriranjePrikazLogPolja::TfrmAdministriranjePrikazLogPolja(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Prikaz log polja");
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        new QLabel("Uključivanjem ove opcije u tablicama će se pojaviti dodatne 4 kolone:\n"
                   "InsertTime - vrijeme dodavanja zapisa\nInsertUser - korisnik koji je dodao zapis\n"
                   "UpdateTime - vrijeme posljednje izmjene zapisa\n"
                   "UpdateUser - korisnik koji je posljednji izmijenio zapis",
                   this));
    cbPrikaz = new QCheckBox("Uključi prikaz LOG polja", this);
    // The box takes the current state before its signal is connected, so opening the dialog does
    // not log a change.
    cbPrikaz->setChecked(shell::PrikazLogPolja);
    l->addWidget(cbPrikaz);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QDialog::accept);
    l->addLayout(gumbi);
    // The shared flag changes, and the change is logged, as soon as the box is toggled; closing
    // the dialog has nothing left to apply.
    connect(cbPrikaz, &QCheckBox::toggled, this, [](bool on) {
        shell::PrikazLogPolja = on;
        framework::UpisiAktivnost("Administriranje", "Prikaz log polja",
                                  on ? "Prikaz uključen" : "Prikaz isključen", {});
    });
    framework::UpisiAktivnost("Administriranje", "Prikaz log polja", "Pristup", {});
}

TfrmTekstDijalog::TfrmTekstDijalog(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Tekst dijalog");
    auto* l = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(memo);
    auto* gumbi = new QHBoxLayout;
    // A flat button without a caption, so it hardly shows beside the close button, yet a click on
    // it still calls lblPozdravClick.
    auto* pozdrav = gumbMaleForme(this, gumbi, "");
    pozdrav->setFlat(true);
    gumbi->addStretch();
    connect(pozdrav, &QPushButton::clicked, this, &TfrmTekstDijalog::lblPozdravClick);
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QDialog::accept);
    l->addLayout(gumbi);
    memo->setFocus();
}

// The test for an empty memo protects text already written there: a second click changes nothing.
void TfrmTekstDijalog::lblPozdravClick() {
    if (memo->toPlainText().isEmpty())
        memo->setPlainText("Uspostavili ste udaljenu podršku s djelatnikom Dravika:\r\n"
                           "Molim vas da se predstavite svojim imenom...");
}

TfrmZahtjevZaKorisnickuPodrsku::TfrmZahtjevZaKorisnickuPodrsku(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Zahtjev za korisničkom podrškom");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox("Upit:", this);
    auto* gl = new QVBoxLayout(g);
    mUpit = new QPlainTextEdit(g);
    gl->addWidget(mUpit);
    l->addWidget(g);
    auto* f = new QFormLayout;
    edtDjelatnik = new QLineEdit(this);
    f->addRow("Djelatnik:", edtDjelatnik);
    l->addLayout(f);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    connect(gumbMaleForme(this, gumbi, "&Pošalji"), &QPushButton::clicked, this,
            &TfrmZahtjevZaKorisnickuPodrsku::btnPosaljiClick);
    // Closing rejects the dialog, while the send handler ends with accept, so a caller can tell
    // the two apart by the dialog's result.
    connect(gumbMaleForme(this, gumbi, "&Zatvori"), &QPushButton::clicked, this, &QDialog::reject);
    l->addLayout(gumbi);
    mUpit->setFocus();
}

void TfrmZahtjevZaKorisnickuPodrsku::btnPosaljiClick() {
    // Both texts are trimmed before the checks, so an entry of blanks or line breaks alone counts
    // as missing. The question is checked first, and each refusal keeps the dialog open with the
    // focus in the field concerned.
    const QString upit = mUpit->toPlainText().trimmed();
    const QString naziv = edtDjelatnik->text().trimmed();
    if (upit.isEmpty()) {
        framework::ShowMessage("Nedostaje upit.");
        mUpit->setFocus();
        return;
    }
    if (naziv.isEmpty()) {
        framework::ShowMessage("Nedostaje naziv djelatnika.");
        edtDjelatnik->setFocus();
        return;
    }
    try {
        shell::uslugeMreze().PozoviWebApi("welmoupiti", "POST", {{"Upit", upit}, {"NazivKorisnika", naziv}});
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    accept();
}

} // namespace admin
