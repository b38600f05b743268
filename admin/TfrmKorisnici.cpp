/*
 * Edits program users: their login, password, general rights, rights per module and access to
 * stored secrets. The constructor builds the pages from the lists OpcaPrava and OperacijeModula
 * and from the database, then OsvjeziPopis fills the user list. Selecting a row loads that user
 * through UcitajKorisnika, and btnSpremiClick writes the whole form back through
 * AdministracijaKorisnika. The flag novi_ separates a user being added from a listed one and
 * steers the list, the save and the closing check. Stored passwords are not displayed: a
 * placeholder stands in the field, and only a different text is written.
 */
#include "admin/TfrmKorisnici.h"

#include "admin/AdministracijaKorisnika.h"
#include "admin/PomocPostavki.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Djelatnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

// The order matters: the rights pages and the grid rows must exist before the list is connected
// and filled, because filling it selects a row and at once loads a user into them.
TfrmKorisnici::TfrmKorisnici(QWidget* owner, ado::TADOConnection& conn) : QWidget(owner), conn_(conn) {
    setObjectName("frmKorisnici");
    setWindowTitle(QStringLiteral("Korisnici"));
    resize(900, 560);
    auto* l = new QHBoxLayout(this);
    lstKorisnici = new QListWidget;
    lstKorisnici->setObjectName("lstKorisnici");
    lstKorisnici->setMaximumWidth(220);
    l->addWidget(lstKorisnici);
    auto* desno = new QVBoxLayout;
    auto* stranice = new QTabWidget;
    desno->addWidget(stranice, 1);
    l->addLayout(desno, 1);

    auto* opcenito = new QWidget;
    auto* fo = new QFormLayout(opcenito);
    edtIme = new QLineEdit;
    edtIme->setObjectName("edtIme");
    edtLozinka = new QLineEdit;
    edtLozinka->setObjectName("edtLozinka");
    edtLozinka->setEchoMode(QLineEdit::Password);
    fo->addRow(QStringLiteral("Ime:"), edtIme);
    fo->addRow(QStringLiteral("Lozinka:"), edtLozinka);
    lblUserID = new QLabel;
    lblUserID->setObjectName("lblUserID");
    auto* uid = new QHBoxLayout;
    uid->addWidget(lblUserID, 1);
    uid->addWidget(GumbPomoci(PomocKorisnika(), "btnPomocKorisnik"));
    fo->addRow(QStringLiteral("UserID:"), uid);
    cbPristupTajnama = new QCheckBox(
        QStringLiteral("Pristup pohranjenim lozinkama (fiskalni certifikat, e-mail, web servisi)"));
    cbPristupTajnama->setObjectName("cbPristupTajnama");
    cbPristupTajnama->setToolTip(QStringLiteral("Potrebno korisnicima koji fiskaliziraju račune."));
    fo->addRow(QString(), cbPristupTajnama);
    stranice->addTab(opcenito, QStringLiteral("Općenito"));

    // One column for the module's caption and one for each operation, so operation i of
    // OperacijeModula stands in column i + 1.
    grdModuli = new QTableWidget(0, OperacijeModula().size() + 1);
    grdModuli->setObjectName("grdModuli");
    grdModuli->setHorizontalHeaderLabels(QStringList{"Modul"} + OperacijeModula());
    grdModuli->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdModuli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stranice->addTab(grdModuli, QStringLiteral("Moduli"));
    // A double-click on an operation's header ticks the whole column, or clears it when all are ticked.
    connect(grdModuli->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int stupac) {
        QList<int> stupci;
        // The header of the caption column stands for all operations, so a double-click on it
        // works on the whole grid.
        if (stupac == 0)
            for (int c = 1; c < grdModuli->columnCount(); ++c)
                stupci << c;
        else
            stupci << stupac;
        // One unticked cell is enough to make this false. With three modules of which two are
        // ticked, the first double-click ticks all three and the second clears them.
        bool sve = true;
        for (int r = 0; r < grdModuli->rowCount(); ++r)
            for (int c : stupci)
                sve = sve && grdModuli->item(r, c)->checkState() == Qt::Checked;
        for (int r = 0; r < grdModuli->rowCount(); ++r)
            for (int c : stupci)
                grdModuli->item(r, c)->setCheckState(sve ? Qt::Unchecked : Qt::Checked);
    });

    // A double-click on a module's caption ticks its five rights, or clears them when all are ticked.
    connect(grdModuli, &QTableWidget::cellDoubleClicked, this, [this](int red, int stupac) {
        if (stupac == 0)
            OznaciRedModula(red);
    });

    // One page per group of rights, in the order of the list.
    QHash<QString, QVBoxLayout*> stranicePrava;
    for (const OpcePravo& p : OpcaPrava()) {
        const QString naziv = QString::fromUtf8(p.stranica);
        // The page is made when its first right turns up; later rights of the same name join it,
        // even if the list does not keep them together.
        if (!stranicePrava.contains(naziv)) {
            auto* stranica = new QWidget;
            stranicePrava[naziv] = new QVBoxLayout(stranica);
            stranice->addTab(stranica, naziv);
        }
        auto* cb = new QCheckBox(QString::fromUtf8(p.natpis));
        // The object name is the right's column in Prava. Loading reads the field by it, saving
        // passes it to PostaviPravo, and findChild looks boxes up by it, so it must match the
        // column exactly.
        cb->setObjectName(QString::fromLatin1(p.stupac));
        cbPrava << cb;
        stranicePrava[naziv]->addWidget(cb);
    }
    // value() gives null when no right belongs to this page, and the rearranging is then skipped.
    if (QVBoxLayout* prava = stranicePrava.value(QStringLiteral("Prava"))) {
        QCheckBox* log = findChild<QCheckBox*>("PrikazLogPolja");
        // Read before the box is taken out, since afterwards the layout no longer knows its
        // position; the new row with the help button goes in at the same place.
        const int mjesto = prava->indexOf(log);
        prava->removeWidget(log);
        auto* red = new QHBoxLayout;
        red->addWidget(log);
        red->addWidget(GumbPomoci(PomocLogPolja(), "btnPomocLogPolja"));
        red->addStretch();
        prava->insertLayout(mjesto, red);
    }
    // The access level, the status password and the acceptance box are created only in this
    // branch, which is why the other methods test their pointers before use.
    if (QVBoxLayout* ovlasti = stranicePrava.value(QStringLiteral("Ovlasti"))) {
        auto* pristup = new QGroupBox(QStringLiteral("Pristup informacijama:"));
        auto* pl = new QFormLayout(pristup);
        lePristupInformacijama = new QComboBox;
        lePristupInformacijama->setObjectName("lePristupInformacijama");
        // The blank entry stays at index 0 and means no level; loading and btnNoviClick fall back
        // on it.
        lePristupInformacijama->addItem(QString(), QString());
        ado::TADOQuery r;
        r.SetConnection(&conn_);
        r.SQL.SetText(
            "SELECT ID::text AS ID, Naziv, Razina FROM UredskoPristupiInformacijama ORDER BY Naziv");
        r.Open();
        // The text joins level and name, so level 3 named X reads "3 - X", while the ID travels as
        // item data and is what gets saved.
        for (; !r.Eof(); r.Next())
            lePristupInformacijama->addItem(r.FieldByName("Razina").AsString() + QStringLiteral(" - ") +
                                                r.FieldByName("Naziv").AsString(),
                                            r.FieldByName("ID").AsString());
        pl->addRow(QStringLiteral("Razina i naziv:"), lePristupInformacijama);
        ovlasti->insertWidget(0, pristup);
        QCheckBox* dodatna = findChild<QCheckBox*>("DodatnaKontrolaStatusaDokumenata");
        // Taken out of the page's layout first, then placed in the new group, which becomes its
        // parent; findChild still finds it there by name.
        ovlasti->removeWidget(dodatna);
        auto* kontrola = new QGroupBox(QStringLiteral("Dodatna kontrola statusa:"));
        auto* kl = new QVBoxLayout(kontrola);
        kl->addWidget(dodatna);
        auto* lozinka = new QHBoxLayout;
        lozinka->addWidget(new QLabel(QStringLiteral("Lozinka:")));
        edtIdentifikacija = new QLineEdit;
        edtIdentifikacija->setObjectName("edtIdentifikacija");
        edtIdentifikacija->setEchoMode(QLineEdit::Password);
        edtIdentifikacija->setMaxLength(15);
        lozinka->addWidget(edtIdentifikacija);
        lozinka->addStretch();
        kl->addLayout(lozinka);
        ovlasti->addWidget(kontrola);
        // The facsimile switch sits in its own group with the terms the user has to accept.
        QCheckBox* faksimil = findChild<QCheckBox*>("Faksimil_Ukljuci");
        ovlasti->removeWidget(faksimil);
        auto* grupa = new QGroupBox(QStringLiteral("Ispis faksimila na dokumentima:"));
        auto* gl = new QVBoxLayout(grupa);
        auto* prvi = new QHBoxLayout;
        prvi->addWidget(faksimil);
        prvi->addWidget(GumbPomoci(funkcije::DohvatiPomocZaFaksimil(), "btnPomocFaksimil"));
        prvi->addStretch();
        gl->addLayout(prvi);
        auto* uvjeti = new QLabel(QStringLiteral(
            "Ispis faksimila znači ispis skeniranog pečata i skeniranog potpisa na dokumentima. Dravik "
            "d.o.o. "
            "ne snosi nikakve pravne posljedice, odgovornost ni štetu koja iz toga proizlazi. Potvrdom "
            "korisnik izjavljuje da je pročitao i prihvatio ove uvjete."));
        uvjeti->setWordWrap(true);
        gl->addWidget(uvjeti);
        cbPrihvacamFaksimil =
            new QCheckBox(QStringLiteral("Prihvaćam uvjete ispisa faksimila na dokumentima"));
        cbPrihvacamFaksimil->setObjectName("cbPrihvacamFaksimil");
        gl->addWidget(cbPrihvacamFaksimil);
        ovlasti->addWidget(grupa);
    }
    // Added last, so the stretch lies below the groups inserted above and keeps the boxes at the
    // top of the page.
    for (QVBoxLayout* l : stranicePrava)
        l->addStretch();

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    // Each pair joins a caption with the method it runs. The lambda copies the method pointer,
    // because the loop's own variable is gone by the time of a click.
    for (auto [natpis, radnja] : {std::pair{"&Novi", &TfrmKorisnici::btnNoviClick},
                                  std::pair{"&Spremi", &TfrmKorisnici::btnSpremiClick},
                                  std::pair{"O&briši", &TfrmKorisnici::btnObrisiClick}}) {
        auto* b = new QPushButton(QString::fromUtf8(natpis));
        connect(b, &QPushButton::clicked, this,
                [this, radnja = radnja] { framework::Guard([&] { (this->*radnja)(); }); });
        gumbi->addWidget(b);
    }
    desno->addLayout(gumbi);

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT Naziv FROM Moduli ORDER BY RedniBroj, Naziv");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int r = grdModuli->rowCount();
        grdModuli->insertRow(r);
        grdModuli->setItem(
            r, 0, new QTableWidgetItem(QString::number(r + 1) + ". " + q.FieldByName("Naziv").AsString()));
        // The caption carries a running number, as in "1. X"; the bare name is kept here, and the
        // rights are loaded and saved by it.
        grdModuli->item(r, 0)->setData(Qt::UserRole, q.FieldByName("Naziv").AsString());
        // Every cell gets its item here, so the rest of the class uses item(r, c) without a null
        // test.
        for (int c = 1; c < grdModuli->columnCount(); ++c) {
            auto* it = new QTableWidgetItem;
            // The flags allow ticking, while the grid's NoEditTriggers rules out only typing into
            // the cells.
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
            grdModuli->setItem(r, c, it);
        }
    }
    connect(lstKorisnici, &QListWidget::currentRowChanged, this, [this](int red) {
        // A new user not yet saved keeps the list where it was.
        if (novi_) {
            // Without the blocker, putting the row back would call this same handler again, and
            // the message would repeat.
            const QSignalBlocker b(lstKorisnici);
            lstKorisnici->setCurrentRow(tekuciRed_);
            framework::ShowMessage(QStringLiteral("Prvo spremite izmjene."));
            return;
        }
        // Remembers the last row that was let through, the one to return to while a new user is
        // being typed.
        tekuciRed_ = red;
        framework::Guard([this] { UcitajKorisnika(); });
    });
    // Selects a row, and the handler connected above then loads the first user.
    OsvjeziPopis();
}

// Turns a partly ticked row into a full one and only a full one into an empty one: with three of
// five rights ticked, all five become ticked, and the next call clears them.
void TfrmKorisnici::OznaciRedModula(int red) {
    bool sve = true;
    for (int c = 1; c < grdModuli->columnCount(); ++c)
        sve = sve && grdModuli->item(red, c)->checkState() == Qt::Checked;
    for (int c = 1; c < grdModuli->columnCount(); ++c)
        grdModuli->item(red, c)->setCheckState(sve ? Qt::Unchecked : Qt::Checked);
}

void TfrmKorisnici::OsvjeziPopis() {
    // Copied as text before clear(), which destroys the items.
    const QString tekuci = lstKorisnici->currentItem() ? lstKorisnici->currentItem()->text() : QString();
    lstKorisnici->clear();
    // The inner join lists only database users that have a row in Prava.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Each user is listed by the login he signs in with; the database's owner, whose database user
    // is "dbo", too. The item keeps the database user's name, which the user administration takes.
    q.SQL.SetText("SELECT sysusers.name, sysusers.login FROM Prava INNER JOIN sysusers ON sysusers.uid = "
                  "Prava.UserID ORDER BY sysusers.login");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        auto* stavka = new QListWidgetItem(q.FieldByName("login").AsString());
        stavka->setData(Qt::UserRole, q.FieldByName("name").AsString());
        lstKorisnici->addItem(stavka);
    }
    // Finds the earlier user by his login in the rebuilt list. If he is gone, as after a deletion,
    // the first row is taken; an empty list is left without a current row.
    const auto nadjeni = lstKorisnici->findItems(tekuci, Qt::MatchExactly);
    lstKorisnici->setCurrentRow(nadjeni.isEmpty() ? 0 : lstKorisnici->row(nadjeni.first()));
}

// Fills the form from the database for the selected row. Without a selection it stops after
// locking the name and emptying the password. The name stays locked because a listed user cannot
// be renamed.
void TfrmKorisnici::UcitajKorisnika() {
    novi_ = false;
    edtIme->setEnabled(false);
    edtLozinka->clear();
    if (!lstKorisnici->currentItem())
        return;
    // Stands for the unchanged password: only another text typed over it is set.
    edtLozinka->setText(NepromijenjenaLozinka());
    edtIme->setText(lstKorisnici->currentItem()->text());
    // The name shown is the login, but the lookups need the database user's name kept in the item,
    // "dbo" for the owner.
    const QString ime = korisnikBaze();
    const int uid = AdministracijaKorisnika(conn_).UidKorisnika(ime);
    ado::TADOQuery p;
    p.SetConnection(&conn_);
    p.SQL.SetText("SELECT * FROM Prava WHERE UserID = " + QString::number(uid));
    p.Open();
    lblUserID->setText(uid ? QString::number(uid) : QString());
    // Only the value 1 ticks a box; a user without a row in Prava gets all of them clear.
    for (QCheckBox* cb : cbPrava)
        cb->setChecked(!p.Eof() && p.FieldByName(cb->objectName()).AsInteger() == 1);
    // findData returns -1 for a level that is not in the list, and qMax turns that into 0, the
    // blank entry.
    if (lePristupInformacijama)
        lePristupInformacijama->setCurrentIndex(
            qMax(0, lePristupInformacijama->findData(AdministracijaKorisnika(conn_).RazinaPristupa(uid))));
    // Shows only whether a status password exists: the placeholder if so, an empty field if not.
    if (edtIdentifikacija)
        edtIdentifikacija->setText(AdministracijaKorisnika(conn_).ImaIdentifikacijuStatusa(uid)
                                       ? NepromijenjenaLozinka()
                                       : QString());
    // The acceptance is not read from the database: it follows the facsimile right, so a user who
    // already has it can be saved without ticking the terms again.
    if (cbPrihvacamFaksimil)
        cbPrihvacamFaksimil->setChecked(findChild<QCheckBox*>("Faksimil_Ukljuci")->isChecked());
    // For the database's owner the access to secrets is shown but cannot be changed.
    const bool vlasnik = ime.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0;
    cbPristupTajnama->setChecked(AdministracijaKorisnika(conn_).PristupTajnama(ime));
    cbPristupTajnama->setEnabled(!vlasnik);
    UcitajPravaModula(uid);
}

// The five rights of every module of the grid for the user; a module without a rights row
// reads as all clear.
void TfrmKorisnici::UcitajPravaModula(int uid) {
    ado::TADOQuery m;
    m.SetConnection(&conn_);
    // The user is matched in the join condition and not in a WHERE, which would drop the modules
    // that have no rights row for him.
    m.SQL.SetText(
        "SELECT Moduli.Naziv, PravaModuli.* FROM Moduli LEFT JOIN PravaModuli ON PravaModuli.ModulID = "
        "Moduli.ID AND PravaModuli.UserID = " +
        QString::number(uid));
    m.Open();
    // Rights by module name, each list in the order of OperacijeModula, which is also the order of
    // the grid's columns.
    QHash<QString, QList<bool>> prava;
    for (; !m.Eof(); m.Next()) {
        const QString modul = m.FieldByName("Naziv").AsString();
        if (prava.contains(modul)) {
            // A module's rights row doubled for the user: the grid is not filled from it.
            framework::ShowMessage(QStringLiteral("Greška u dohvatu modula za korisnika!\r\nMoguće da su "
                                                  "moduli za korisnika duplirani.\r\n\r\n") +
                                   modul);
            return;
        }
        for (const QString& op : OperacijeModula())
            prava[modul] << (m.FieldByName(op).AsInteger() == 1);
    }
    for (int r = 0; r < grdModuli->rowCount(); ++r) {
        // A module that is not in the hash gives an empty list, and value(c - 1) past its end
        // gives false, so its cells become clear.
        const QList<bool> red = prava.value(grdModuli->item(r, 0)->data(Qt::UserRole).toString());
        for (int c = 1; c < grdModuli->columnCount(); ++c)
            grdModuli->item(r, c)->setCheckState(red.value(c - 1) ? Qt::Checked : Qt::Unchecked);
    }
}

// Writes nothing to the database: it empties the form and sets novi_, which unlocks the name,
// holds the list on its row and makes the next save add a user.
void TfrmKorisnici::btnNoviClick() {
    // Only the administrator makes logins: anyone else is told so before he types a user.
    if (!AdministracijaKorisnika(conn_).DodajeKorisnike()) {
        framework::WarningBox(SamoVlasnikDodajeKorisnike());
        return;
    }
    novi_ = true;
    edtIme->setEnabled(true);
    edtIme->clear();
    // A new user has no ID until he is saved: the previous user's stays no longer.
    lblUserID->clear();
    // Left empty and not set to the placeholder, so that whatever stands here at saving is taken
    // as the new user's password.
    edtLozinka->clear();
    for (QCheckBox* cb : cbPrava)
        cb->setChecked(false);
    if (edtIdentifikacija)
        edtIdentifikacija->clear();
    if (lePristupInformacijama)
        lePristupInformacijama->setCurrentIndex(0);
    if (cbPrihvacamFaksimil)
        cbPrihvacamFaksimil->setChecked(false);
    cbPristupTajnama->setChecked(false);
    // The box may still be disabled from showing the database's owner.
    cbPristupTajnama->setEnabled(true);
    for (int r = 0; r < grdModuli->rowCount(); ++r)
        for (int c = 1; c < grdModuli->columnCount(); ++c)
            grdModuli->item(r, c)->setCheckState(Qt::Unchecked);
    edtIme->setFocus();
}

// Checks the form first, then creates the user or finds him, and only with his uid writes the
// rights, the access level, the status password and the module grid. Access to secrets comes last,
// and the list is then rebuilt. Each early return leaves novi_ as it was, so the user can correct
// the form and save again.
void TfrmKorisnici::btnSpremiClick() {
    AdministracijaKorisnika a(conn_);
    const QString ime = edtIme->text().trimmed();
    QCheckBox* faksimil = findChild<QCheckBox*>("Faksimil_Ukljuci");
    if (faksimil && faksimil->isChecked() && cbPrihvacamFaksimil && !cbPrihvacamFaksimil->isChecked()) {
        framework::ShowMessage(
            QStringLiteral("Za uključenje ispisa faksimila morate prihvatiti navedene uvjete."));
        return;
    }
    // A changed name would no longer fit the user whose data is about to be written, so it is
    // refused and the old one put back. A new user has no old name to compare with.
    if (!novi_ && lstKorisnici->currentItem() && ime != lstKorisnici->currentItem()->text()) {
        framework::ShowMessage(
            QStringLiteral("Naziv korisnika nije moguće mijenjati.\r\n\r\nAko imate takvu potrebu "
                           "onda tog korisnika\r\nprvo obrišite pa ga ponovo formirajte."));
        edtIme->setText(lstKorisnici->currentItem()->text());
        return;
    }
    // For a listed user the typed name is only the login; the administration calls need the
    // database name from the item.
    const QString korisnik = novi_ ? ime : korisnikBaze();
    int uid = 0;
    try {
        uid = novi_ ? a.DodajKorisnika(ime, edtLozinka->text()) : a.UidKorisnika(korisnik);
        // The placeholder means the password was not touched. After a change it is put back, so
        // that a second save does not set the password again.
        if (uid != 0 && !novi_ && edtLozinka->text() != NepromijenjenaLozinka()) {
            a.PromijeniLozinku(korisnik, edtLozinka->text());
            edtLozinka->setText(NepromijenjenaLozinka());
        }
    } catch (const std::runtime_error& e) {
        framework::WarningBox(QString::fromUtf8(e.what()));
        return;
    }
    // No user to attach the rights to, so nothing further is written.
    if (uid == 0)
        return;
    // Kept aside because novi_ is cleared before the log entry is written.
    const bool dodan = novi_;
    for (QCheckBox* cb : cbPrava)
        a.PostaviPravo(uid, cb->objectName(), cb->isChecked());
    if (lePristupInformacijama)
        a.PostaviRazinuPristupa(uid, lePristupInformacijama->currentData().toString());
    // An emptied field differs from the placeholder and is passed on as an empty text; the
    // placeholder returns only when a text was set.
    if (edtIdentifikacija && edtIdentifikacija->text() != NepromijenjenaLozinka()) {
        a.PostaviIdentifikacijuStatusa(uid, edtIdentifikacija->text());
        if (!edtIdentifikacija->text().isEmpty())
            edtIdentifikacija->setText(NepromijenjenaLozinka());
    }
    // Every cell is written, ticked or not. Column c belongs to operation c - 1, so column 1 saves
    // the first entry of OperacijeModula.
    for (int r = 0; r < grdModuli->rowCount(); ++r)
        for (int c = 1; c < grdModuli->columnCount(); ++c)
            a.PostaviPravoModula(uid, grdModuli->item(r, 0)->data(Qt::UserRole).toString(),
                                 OperacijeModula()[c - 1],
                                 grdModuli->item(r, c)->checkState() == Qt::Checked);
    // A module's settings made after the user was: his row there, as a new user gets it.
    if (!dodan)
        a.UpisiPostavke(uid);
    // A failure here does not undo the rights written above: the reason is shown, the box returns
    // to the state that holds in the database, and the save goes on to its end.
    try {
        a.PostaviPristupTajnama(korisnik, cbPristupTajnama->isChecked());
    } catch (const std::runtime_error& e) {
        framework::WarningBox(QString::fromUtf8(e.what()));
        cbPristupTajnama->setChecked(a.PristupTajnama(korisnik));
    }
    // Must come before the list is touched, or the selection handler would take the user for
    // unsaved and jump back to the old row.
    novi_ = false;
    zapisiAktivnost(dodan ? QStringLiteral("Dodan zapis") : QStringLiteral("Ažuriranje zapisa"), ime, uid);
    // A temporary item that makes the saved user current, so that OsvjeziPopis picks up his name
    // and selects him again in the list it rebuilds; the item itself disappears there.
    auto* tekuci = new QListWidgetItem(ime);
    tekuci->setData(Qt::UserRole, korisnik);
    lstKorisnici->addItem(tekuci);
    lstKorisnici->setCurrentItem(tekuci);
    OsvjeziPopis();
}

void TfrmKorisnici::btnObrisiClick() {
    if (!lstKorisnici->currentItem())
        return;
    // A user's rows, rights and login go at once: only when the administrator confirms it.
    if (!framework::AskedYes(QStringLiteral("Želite obrisati zapis?")))
        return;
    // Name and uid are taken before the deletion: afterwards the uid can no longer be looked up,
    // and the log entry needs both.
    const QString ime = lstKorisnici->currentItem()->text();
    const QString korisnik = korisnikBaze();
    AdministracijaKorisnika a(conn_);
    const int uid = a.UidKorisnika(korisnik);
    try {
        // Reports failure by an exception, so the log entry below the block is reached only after
        // a complete deletion.
        a.ObrisiKorisnika(korisnik);
    } catch (const std::runtime_error& e) {
        // The rows may be gone while the login stayed: the log says what was done.
        if (a.UidKorisnika(korisnik) == 0 ||
            conn_.ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = " + QString::number(uid))
                    .toInt() == 0)
            zapisiAktivnost(QStringLiteral("Brisanje zapisa"), ime, uid);
        framework::WarningBox(QString::fromUtf8(e.what()));
        // The list is read again after a failure too, since part of the user's data may already be
        // gone.
        OsvjeziPopis();
        return;
    }
    zapisiAktivnost(QStringLiteral("Brisanje zapisa"), ime, uid);
    OsvjeziPopis();
}

// For a new user any typed name or password counts. For a listed one it is a password field that
// differs from the placeholder; with nobody selected there is nothing to save.
bool TfrmKorisnici::ImaNespremljenihPromjena() const {
    if (novi_)
        return !edtIme->text().trimmed().isEmpty() || !edtLozinka->text().isEmpty();
    return lstKorisnici->currentItem() && edtLozinka->text() != NepromijenjenaLozinka();
}

// Answering no closes the form without saving. After a yes the check runs again: a save that was
// refused or failed leaves the changes in place, and the window then stays open so they are not
// lost.
void TfrmKorisnici::closeEvent(QCloseEvent* e) {
    if (ImaNespremljenihPromjena()) {
        if (framework::AskYesNo(QStringLiteral("Želite spremiti promjene?")) == QMessageBox::Yes) {
            framework::Guard([this] { btnSpremiClick(); });
            if (ImaNespremljenihPromjena()) {
                e->ignore();
                return;
            }
        }
    }
    QWidget::closeEvent(e);
}

// The database user's name behind the selected row, or an empty string when no row is selected.
QString TfrmKorisnici::korisnikBaze() const {
    const QListWidgetItem* stavka = lstKorisnici->currentItem();
    return stavka ? stavka->data(Qt::UserRole).toString() : QString();
}

// Six bullets that stand for a stored password. The whole text is compared, so any difference,
// even an emptied field, counts as a new password.
QString TfrmKorisnici::NepromijenjenaLozinka() {
    return QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022");
}

// Writes one activity entry whose details read, for user ana with uid 7, "Naziv: ana UserID: 7".
void TfrmKorisnici::zapisiAktivnost(const QString& akcija, const QString& ime, int uid) const {
    framework::UpisiAktivnost(QStringLiteral("Program"), QStringLiteral("Korisnici"), akcija,
                              "Naziv: " + ime + " UserID: " + QString::number(uid));
}

} // namespace admin
