/*
 * Runs the window that shows a till's balance for a day or closes that day. The constructor fills
 * the lists and picks till, unit and date; a later change of till or unit goes through
 * promjenaBlagajne, which sets the date and the count of unfiscalized receipts again.
 * btnPrikaziClick turns the controls into UvjetiSalda, asks its questions, gathers the figures
 * through SaldoBlagajne and writes a closing through ZakljucakBlagajne. After that it keeps the
 * figures in zadnji, from which ispisi prints text or HTML. The KeksPay page works apart from this
 * and ends in a message with a summary.
 */
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/EMail.h"
#include "funkcije/FormeIUpiti.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/zakljucak/IzvjestajSalda.h"
#include "pos/zakljucak/KeksPaySalda.h"
#include "pos/zakljucak/RekapitulacijaGotovine.h"
#include "pos/zakljucak/TfrmSaldoZakljucakBlagajneDodatno.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/UslugeMreze.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QUuid>
#include <QVBoxLayout>

#include <optional>

namespace pos::zakljucak {

// One instance for the whole program, created at the first call and returned by reference, so that
// a hook assigned by one caller is seen by the others. btnPrikaziClick tests the backup hook
// before calling it, so it may stay unset.
UslugeZakljucka& uslugeZakljucka() {
    static UslugeZakljucka u;
    return u;
}

namespace {

// Fills a list from a query that must return the columns ID, Oznaka and Naziv; the item's text is
// "Oznaka Naziv" and its data is the key. btnPrikaziClick relies on this text form when it cuts
// the code off the unit's name.
void napuniSaldo(ado::TADOConnection& conn, QComboBox* cb, const QString& sql, bool prazan) {
    // The blank entry carries an empty key, which kljucSalda passes on as empty and UvjetiSalda
    // reads as "every clerk" or "every shift".
    if (prazan)
        cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    // The key goes through KljucLiteral and mid(1, 36) drops the first character and keeps the
    // next 36, the length of a GUID without braces. The default till is cut the same way in the
    // constructor, so findData can match the two.
    for (q.First(); !q.Eof(); q.Next())
        cb->addItem(q.FieldByName("Oznaka").AsString() + " " + q.FieldByName("Naziv").AsString(),
                    funkcije::KljucLiteral(q.FieldByName("ID").AsString()).mid(1, 36));
}

// Gives the chosen key in upper case and in braces. With the blank entry, or with nothing chosen,
// currentData() yields an empty string, and the result stays empty instead of becoming "{}".
QString kljucSalda(const QComboBox* cb) {
    const QString id = cb->currentData().toString();
    return id.isEmpty() ? QString() : "{" + id.toUpper() + "}";
}

} // namespace

// The order matters here: the controls are built first, then the lists are filled and the till,
// unit and date chosen, and the signals that query the database on a change are connected last.
TfrmPOSIspisSaldoZakljucakBlagajne::TfrmPOSIspisSaldoZakljucakBlagajne(QWidget* owner,
                                                                       ado::TADOConnection& conn,
                                                                       const QString& RadnaOrganizacijaID,
                                                                       const QString& DefaultPOSBlagajnaID,
                                                                       int IndexPosPrintera)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(RadnaOrganizacijaID),
      indexPosPrintera_(IndexPosPrintera) {
    setObjectName(QStringLiteral("frmPOSIspisSaldoZakljucakBlagajne"));
    SetCaption(QStringLiteral("POS - Saldo / zaključak blagajne"));
    // The organization as an SQL value, used by the list queries for units and tills below.
    const QString ro = prodaja::KljucIliNull(ro_);
    auto* g = new QGridLayout;
    cbPoslovnaJedinica = new QComboBox(this);
    cbPOSBlagajna = new QComboBox(this);
    dtpZaDatum = new QDateEdit(QDate::currentDate(), this);
    dtpZaDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtpZaDatum->setCalendarPopup(true);
    labNefiskaliziranih = new QLabel(this);
    btnNaknadnaFiskalizacija = new QPushButton(QStringLiteral("&Fiskaliziraj račune"), this);
    btnNaknadnaFiskalizacija->setObjectName(QStringLiteral("btnNaknadnaFiskalizacija"));
    btnNaknadnaFiskalizacija->hide();
    rbNaslovSaldo = new QRadioButton(QStringLiteral("Saldo blagajne"), this);
    rbNaslovZakljucak = new QRadioButton(QStringLiteral("Zaključak blagajne"), this);
    rbNaslovSaldo->setChecked(true);
    rbDjelatnikSvi = new QRadioButton(QStringLiteral("Svi"), this);
    rbDjelatnikJedan = new QRadioButton(this);
    rbDjelatnikSvi->setChecked(true);
    cbDjelatnik = new QComboBox(this);
    rbSmjenaSve = new QRadioButton(QStringLiteral("Sve"), this);
    rbSmjenaJedna = new QRadioButton(this);
    // Three choices of one parent: each pair is its own group, so that choosing one never
    // clears another (a closing with "Svi" and "Sve" chosen).
    for (const auto& [a, b] :
         {std::pair{rbNaslovSaldo, rbNaslovZakljucak}, std::pair{rbDjelatnikSvi, rbDjelatnikJedan},
          std::pair{rbSmjenaSve, rbSmjenaJedna}}) {
        auto* grupa = new QButtonGroup(this);
        // Membership of a group replaces Qt's default rule, by which radio buttons with the same
        // parent exclude one another.
        grupa->addButton(a);
        grupa->addButton(b);
    }
    // The choices are made again because the earlier setChecked calls ran before the groups
    // existed: checking "Svi" then cleared "Saldo blagajne", as both were plain siblings of one
    // parent.
    rbNaslovSaldo->setChecked(true);
    rbDjelatnikSvi->setChecked(true);
    rbSmjenaSve->setChecked(true);
    cbSmjena = new QComboBox(this);
    cbIspisStorniranihRacuna = new QCheckBox(QStringLiteral("Ispis storniranih računa"), this);
    cbIspisDatumVrijemeZakljuckaBlagajne =
        new QCheckBox(QStringLiteral("Ispiši datum i vrijeme zaključka blagajne"), this);
    cbIspisSaldoZakljucakUTestModu = new QCheckBox(
        QStringLiteral("Ispiši saldo / zaključak u TEST MODU (za testiranje do 1.1.2023.)"), this);
    cbProvjeriKeksPay = new QCheckBox(QStringLiteral("Provjeri KeksPay"), this);
    // Checked unless the setting is 1. MAX with COALESCE returns one row even from an empty table,
    // so a missing setting counts as 0 and leaves the box checked.
    cbIspisStorniranihRacuna->setChecked(
        conn_
            .ExecuteScalar("SELECT COALESCE(MAX(POSDefIskljuciPrikazStorniranihRacuna), 0) FROM PostavkeOpce")
            .toInt() != 1);
    cbIspisDatumVrijemeZakljuckaBlagajne->setChecked(true);
    gbSamoZaSaldoBlagajne = new QGroupBox(QStringLiteral("Samo za saldo blagajne"), this);
    // This pair has the group box as its own parent, so it is exclusive by itself and needs no
    // button group.
    rbSviBrojeviRacuna = new QRadioButton(QStringLiteral("Svi brojevi računa"), gbSamoZaSaldoBlagajne);
    rbOdDoBrojaRacuna = new QRadioButton(QStringLiteral("Od-do broja računa"), gbSamoZaSaldoBlagajne);
    rbSviBrojeviRacuna->setChecked(true);
    // Two queries for the same SQL, because both lists are open at once and each needs its own
    // current record.
    qOdBrojaRacuna = Own<ado::TADOQuery>();
    qDoBrojaRacuna = Own<ado::TADOQuery>();
    auto* gr = new QGridLayout(gbSamoZaSaldoBlagajne);
    gr->addWidget(rbSviBrojeviRacuna, 0, 0);
    gr->addWidget(rbOdDoBrojaRacuna, 0, 1);
    // Builds one row of the range: label, number field with its list, and the button that opens
    // the list. The button comes back through the reference gumb, so the member must be passed in,
    // not a copy.
    const auto popis = [&](ado::TADOQuery* q, const char* natpis, int redak, QPushButton*& gumb) {
        q->SetConnection(&conn_);
        auto* e = new framework::TKWLookupEdit(gbSamoZaSaldoBlagajne);
        e->LookupDataSet = q;
        e->LookupResultField = QStringLiteral("Broj");
        e->ColumnWidths = QStringLiteral("60, 80, 70, 70, 70, 70, 120, 50");
        auto* l = new QLabel(QString::fromUtf8(natpis), gbSamoZaSaldoBlagajne);
        l->setBuddy(e);
        gumb = new QPushButton(QStringLiteral("..."), gbSamoZaSaldoBlagajne);
        // In a dialog an auto-default button can take the Enter key; this one should open the list
        // on a click.
        gumb->setAutoDefault(false);
        // The handler outlives this lambda, so it captures the field by value; the field is also
        // the connection's context, which ends the connection when the field is destroyed.
        connect(gumb, &QPushButton::clicked, e, [e] {
            e->setFocus();
            e->GumbPopisa()->trigger();
        });
        gr->addWidget(l, redak, 0);
        gr->addWidget(e, redak, 1);
        gr->addWidget(gumb, redak, 2);
        return e;
    };
    leOdBrojaRacuna = popis(qOdBrojaRacuna, "Od broja računa:", 1, lbOdBrojaRacuna);
    leDoBrojaRacuna = popis(qDoBrojaRacuna, "Do broja računa: ", 2, lbDoBrojaRacuna);

    // The grid's current row. It is increased in the call that places a row's last widget, so
    // widgets sharing a row use it unchanged until then.
    int red = 0;
    g->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), this), red, 0);
    g->addWidget(cbPoslovnaJedinica, red++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("POS blagajna:"), this), red, 0);
    g->addWidget(cbPOSBlagajna, red++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Za datum:"), this), red, 0);
    g->addWidget(dtpZaDatum, red++, 1);
    g->addWidget(labNefiskaliziranih, red, 0, 1, 2);
    g->addWidget(btnNaknadnaFiskalizacija, red++, 2);
    g->addWidget(rbNaslovSaldo, red, 0);
    g->addWidget(rbNaslovZakljucak, red++, 1);
    g->addWidget(new QLabel(QStringLiteral("Djelatnik (samo za saldo blagajne):"), this), red++, 0, 1, 3);
    g->addWidget(rbDjelatnikSvi, red, 0);
    g->addWidget(rbDjelatnikJedan, red, 1);
    g->addWidget(cbDjelatnik, red++, 2);
    g->addWidget(new QLabel(QStringLiteral("Smjena (samo za saldo blagajne):"), this), red++, 0, 1, 3);
    g->addWidget(rbSmjenaSve, red, 0);
    g->addWidget(rbSmjenaJedna, red, 1);
    g->addWidget(cbSmjena, red++, 2);
    for (QCheckBox* c : {cbIspisStorniranihRacuna, cbIspisDatumVrijemeZakljuckaBlagajne,
                         cbIspisSaldoZakljucakUTestModu, cbProvjeriKeksPay})
        g->addWidget(c, red++, 0, 1, 3);
    g->addWidget(gbSamoZaSaldoBlagajne, red++, 0, 1, 3);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    // The controls were created with the form as parent; installing the grid moves them under this
    // page. The button groups stay with the form and keep their members.
    osnovno->setLayout(g);
    stranice->addTab(osnovno, QStringLiteral("Osnovno"));
    auto* dodatno = new QWidget(stranice);
    auto* keks = new QGroupBox(QStringLiteral("KeksPay provjera - za SVE blagajne:"), dodatno);
    auto* gk = new QGridLayout(keks);
    // A date field that can look empty. At its minimum, 1 January 1900, QDateEdit shows the
    // special text instead of a date, so the minimum date stands for "no date" and
    // btnProvjeriKeksPayClick tests for it.
    const auto dan = [](QWidget* r) {
        auto* d = new QDateEdit(QDate::currentDate(), r);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral("  .  .    ."));
        return d;
    };
    dtpKeksProvjeraOdDatuma = dan(keks);
    dtpKeksProvjeraDoDatuma = dan(keks);
    dtpKeksProvjeraOdVrijeme = new QTimeEdit(QTime(0, 0), keks);
    // The milliseconds are not displayed but belong to the value, so the default range reaches the
    // last instant of the day.
    dtpKeksProvjeraDoVrijeme = new QTimeEdit(QTime(23, 59, 59, 999), keks);
    for (QTimeEdit* t : {dtpKeksProvjeraOdVrijeme, dtpKeksProvjeraDoVrijeme})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    const auto gumb = [keks](const QString& natpis, const QString& savjet) {
        auto* b = new QPushButton(natpis, keks);
        b->setToolTip(savjet);
        return b;
    };
    btnTrenutnoVrijemeKeksPayProvjeraOd = gumb(QStringLiteral("<"), QStringLiteral("Trenutno vrijeme"));
    btnPonistiKeksPayProvjeraOdDatuma = gumb(QStringLiteral("X"), {});
    btnTrenutnoVrijemeKeksPayProvjeraDo = gumb(QStringLiteral("<"), QStringLiteral("Trenutno vrijeme"));
    btnPonistiKeksPayProvjeraDoDatuma = gumb(QStringLiteral("X"), {});
    btnProvjeriKeksPay = gumb(QStringLiteral("Provjeri KeksPay"), {});
    gk->addWidget(new QLabel(QStringLiteral("Od datuma: "), keks), 0, 0);
    gk->addWidget(dtpKeksProvjeraOdDatuma, 0, 1);
    gk->addWidget(btnPonistiKeksPayProvjeraOdDatuma, 0, 2);
    gk->addWidget(new QLabel(QStringLiteral("Od vremena:"), keks), 0, 3);
    gk->addWidget(dtpKeksProvjeraOdVrijeme, 0, 4);
    gk->addWidget(btnTrenutnoVrijemeKeksPayProvjeraOd, 0, 5);
    gk->addWidget(new QLabel(QStringLiteral("Do datuma: "), keks), 1, 0);
    gk->addWidget(dtpKeksProvjeraDoDatuma, 1, 1);
    gk->addWidget(btnPonistiKeksPayProvjeraDoDatuma, 1, 2);
    gk->addWidget(new QLabel(QStringLiteral("Do vremena:"), keks), 1, 3);
    gk->addWidget(dtpKeksProvjeraDoVrijeme, 1, 4);
    gk->addWidget(btnTrenutnoVrijemeKeksPayProvjeraDo, 1, 5);
    gk->addWidget(btnProvjeriKeksPay, 2, 4, 1, 2);
    auto* vd = new QVBoxLayout(dodatno);
    vd->addWidget(keks);
    vd->addStretch();
    stranice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(stranice);
    v->addLayout(gumbi);
    connect(btnTrenutnoVrijemeKeksPayProvjeraOd, &QPushButton::clicked, this,
            [this] { dtpKeksProvjeraOdVrijeme->setTime(QTime::currentTime()); });
    connect(btnTrenutnoVrijemeKeksPayProvjeraDo, &QPushButton::clicked, this,
            [this] { dtpKeksProvjeraDoVrijeme->setTime(QTime::currentTime()); });
    // Clearing means going to the minimum date, which the field shows as blank; the check is then
    // refused until a date is entered.
    connect(btnPonistiKeksPayProvjeraOdDatuma, &QPushButton::clicked, this, [this] {
        dtpKeksProvjeraOdVrijeme->setTime(QTime(0, 0));
        dtpKeksProvjeraOdDatuma->setDate(dtpKeksProvjeraOdDatuma->minimumDate());
    });
    connect(btnPonistiKeksPayProvjeraDoDatuma, &QPushButton::clicked, this, [this] {
        dtpKeksProvjeraDoVrijeme->setTime(QTime(0, 0));
        dtpKeksProvjeraDoDatuma->setDate(dtpKeksProvjeraDoDatuma->minimumDate());
    });
    connect(btnProvjeriKeksPay, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnProvjeriKeksPayClick(); }); });

    // Only units marked for sale are offered, and without a blank entry, so a filled list leads to
    // a concrete unit.
    napuniSaldo(conn_, cbPoslovnaJedinica,
                "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                    ro + " AND Prodaja = 1 ORDER BY Naziv",
                false);
    napuniSaldo(conn_, cbPOSBlagajna,
                "SELECT ID, Oznaka, Naziv FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = " + ro +
                    " ORDER BY Oznaka, Naziv",
                false);
    // Ime is renamed to Naziv because napuniSaldo reads that column name. Clerks without a code
    // are left out, and the blank entry comes first.
    napuniSaldo(
        conn_, cbDjelatnik,
        "SELECT ID, Oznaka, Ime AS Naziv FROM FakturiranjeDjelatnici WHERE COALESCE(Oznaka, '') <> '' "
        "ORDER BY Ime",
        true);
    napuniSaldo(conn_, cbSmjena, "SELECT ID, Oznaka, Naziv FROM POSBlagajnaSmjene ORDER BY Oznaka", true);
    // The workstation's till (else the first) and its unit; the date is the till's latest day.
    const QString blagajna = funkcije::KljucLiteral(DefaultPOSBlagajnaID).mid(1, 36);
    // findData returns -1 when the workstation's till is not in the list, for example because it
    // belongs to another organization; the first till is taken then.
    const int i = cbPOSBlagajna->findData(blagajna);
    cbPOSBlagajna->setCurrentIndex(i >= 0 ? i : 0);
    const QString pj = conn_
                           .ExecuteScalar("SELECT PoslovnaJedinicaID FROM POSBlagajnaBlagajne WHERE ID = " +
                                          prodaja::KljucIliNull(kljucSalda(cbPOSBlagajna)))
                           .toString();
    // A unit that is not in the list, such as one not marked for sale, gives index -1 and leaves
    // the list without a choice. kljucSalda then returns an empty key.
    cbPoslovnaJedinica->setCurrentIndex(cbPoslovnaJedinica->findData(pj));
    // A remote workstation bound to one unit (without insight into the others) lists that unit
    // alone, and it is the one chosen; none left, none is chosen.
    const funkcije::PravilaRadneStanice pravila = funkcije::PravilaOveRadneStanice(conn_, ro_);
    if (!pravila.IUDPoslovnaJedinicaID.isEmpty() && !pravila.UvidUOstalePoslovneJedinice) {
        // Goes from the last entry to the first, because removeItem shifts the entries behind the
        // removed one and a forward loop would skip some. The keys are compared as QUuid, so
        // braces and letter case make no difference.
        for (int j = cbPoslovnaJedinica->count() - 1; j >= 0; --j)
            if (QUuid(cbPoslovnaJedinica->itemData(j).toString()) != QUuid(pravila.IUDPoslovnaJedinicaID))
                cbPoslovnaJedinica->removeItem(j);
        cbPoslovnaJedinica->setCurrentIndex(cbPoslovnaJedinica->count() > 0 ? 0 : -1);
    }
    // Called once by hand, since the signals are not connected yet. Connected earlier, they would
    // have run its queries for each index set during the setup above.
    promjenaBlagajne();

    connect(cbPOSBlagajna, &QComboBox::currentIndexChanged, this, [this] { promjenaBlagajne(); });
    connect(cbPoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] { promjenaBlagajne(); });
    // Needs no first call: the group box starts enabled and the balance is already chosen.
    const auto samoSaldo = [this] { gbSamoZaSaldoBlagajne->setEnabled(rbNaslovSaldo->isChecked()); };
    connect(rbNaslovSaldo, &QRadioButton::toggled, this, samoSaldo);
    const auto raspon = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{leOdBrojaRacuna, leDoBrojaRacuna, lbOdBrojaRacuna,
                                                          lbDoBrojaRacuna})
            w->setEnabled(rbOdDoBrojaRacuna->isChecked());
    };
    connect(rbOdDoBrojaRacuna, &QRadioButton::toggled, this, raspon);
    // editingFinished comes when the user confirms or leaves the field, so the receipt lists are
    // not queried again for each typed digit.
    connect(dtpZaDatum, &QDateEdit::editingFinished, this,
            [this] { framework::Guard([this] { PodesiOdDoBrojaRacuna(); }); });
    // The first load is made directly, because the date was set before this signal was connected.
    PodesiOdDoBrojaRacuna();
    // "Svi brojevi računa" is already checked and no toggle will follow, so the fields of the
    // range are disabled by this call.
    raspon();
    // activated is raised by the user's own choice and not by setCurrentIndex, so picking a clerk
    // switches from "Svi" to the single clerk, while filling the list does not.
    connect(cbDjelatnik, &QComboBox::activated, this, [this] { rbDjelatnikJedan->setChecked(true); });
    connect(cbSmjena, &QComboBox::activated, this, [this] { rbSmjenaJedna->setChecked(true); });
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    connect(btnNaknadnaFiskalizacija, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnNaknadnaFiskalizacijaClick(); }); });
}

// Reloads the receipts offered for the range after a change of date. The typed numbers belong to
// the earlier list, so they are cleared and the choice returns to all numbers.
void TfrmPOSIspisSaldoZakljucakBlagajne::PodesiOdDoBrojaRacuna() {
    leOdBrojaRacuna->clear();
    leDoBrojaRacuna->clear();
    qOdBrojaRacuna->Close();
    qDoBrojaRacuna->Close();
    rbSviBrojeviRacuna->setChecked(true);
    // Just the organization, unit, till and day are filled in: the offered receipts do not depend
    // on the clerk or the shift.
    UvjetiSalda u;
    u.RadnaOrganizacijaID = ro_;
    u.PoslovnaJedinicaID = kljucSalda(cbPoslovnaJedinica);
    u.BlagajnaID = kljucSalda(cbPOSBlagajna);
    u.Datum = dtpZaDatum->date();
    // The error is shown and goes no further, because the constructor calls this method too and
    // the window should still open. A query left closed is handled by BrojIzPopisa.
    try {
        const QString sql = SaldoBlagajne(conn_).SqlRacunaZaRaspon(u);
        for (ado::TADOQuery* q : {qOdBrojaRacuna, qDoBrojaRacuna}) {
            q->SQL.SetText(sql);
            q->Open();
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8("Od-Do broja računa!\r\n\r\nGreška: \r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

// Gives the number for one end of the range: the typed text without outer spaces, so " 12 " gives
// "12", or else the number in the first row of that field's own query. Reading that row moves the
// query's current record.
QString TfrmPOSIspisSaldoZakljucakBlagajne::BrojIzPopisa(const framework::TKWLookupEdit* e,
                                                         ado::TADOQuery* q) const {
    if (!e->text().trimmed().isEmpty())
        return e->text().trimmed();
    // The query is closed after a failed load and empty on a day without receipts. Both give an
    // empty string, which uvjeti turns into 0 and btnPrikaziClick hands to ProvjeriOpcijeSalda as
    // it is.
    if (!q->Active() || q->IsEmpty())
        return {};
    q->First();
    return q->FieldByName("Broj").AsString();
}

void TfrmPOSIspisSaldoZakljucakBlagajne::btnProvjeriKeksPayClick() {
    // The minimum date means a cleared field, so both ends must hold a real date before anything
    // is compared.
    if (dtpKeksProvjeraOdDatuma->date() == dtpKeksProvjeraOdDatuma->minimumDate() ||
        dtpKeksProvjeraDoDatuma->date() == dtpKeksProvjeraDoDatuma->minimumDate()) {
        framework::ShowMessage(QStringLiteral("Provjerite unesene datume. "));
        dtpKeksProvjeraOdDatuma->setFocus();
        return;
    }
    // With false the check runs whatever the state of the box "Provjeri KeksPay", as the user
    // asked for it with the button.
    ProvjeriKeksPay(QDateTime(dtpKeksProvjeraOdDatuma->date(), dtpKeksProvjeraOdVrijeme->time()),
                    QDateTime(dtpKeksProvjeraDoDatuma->date(), dtpKeksProvjeraDoVrijeme->time()), false);
}

// Sets the KeksPay total of the receipts beside that of the service and shows both in one summary.
// With ukluciProvjeru the call does nothing unless the box "Provjeri KeksPay" is checked.
void TfrmPOSIspisSaldoZakljucakBlagajne::ProvjeriKeksPay(const QDateTime& DatumVrijemeOd,
                                                         const QDateTime& DatumVrijemeDo,
                                                         bool ukluciProvjeru) {
    if (ukluciProvjeru && !cbProvjeriKeksPay->isChecked())
        return;
    UvjetiSalda u = uvjeti();
    // uvjeti leaves clerk and shift empty when a closing is chosen. This check is not tied to
    // balance or closing, so it reads both from their own radio buttons again.
    if (rbDjelatnikJedan->isChecked())
        u.FakturiraID = kljucSalda(cbDjelatnik);
    if (rbSmjenaJedna->isChecked())
        u.SmjenaID = kljucSalda(cbSmjena);
    // The receipts are asked for by date alone, while the service below gets the times as well.
    const ProgramKeksPay program =
        ProgramskiKeksPay(conn_, u, DatumVrijemeOd.date(), DatumVrijemeDo.date(), false);
    const ServisKeksPay servis = ServisniKeksPay(conn_, u.PoslovnaJedinicaID, DatumVrijemeOd, DatumVrijemeDo);
    if (!servis.poruke.isEmpty())
        framework::ShowMessage(servis.poruke);
    // The names depend on the keys and not on the radio buttons: with a single clerk chosen but
    // the blank entry selected there is no filter, and the summary names no clerk.
    framework::ShowMessage(SazetakKeksPay(
        DatumVrijemeOd, DatumVrijemeDo, u.FakturiraID.isEmpty() ? QString() : cbDjelatnik->currentText(),
        u.SmjenaID.isEmpty() ? QString() : cbSmjena->currentText(), servis, program));
}

// Brings the window in line with the chosen till and unit: the KeksPay box, the date and the count
// of unfiscalized receipts. It is called for a change in either list.
void TfrmPOSIspisSaldoZakljucakBlagajne::promjenaBlagajne() {
    // Checked when the unit has a KeksPayTid that is not blank. A missing unit gives no value,
    // which reads as an empty string and leaves the box unchecked.
    cbProvjeriKeksPay->setChecked(!conn_
                                       .ExecuteScalar("SELECT TRIM(COALESCE(KeksPayTid, '')) FROM "
                                                      "FakturiranjePoslovneJedinice WHERE ID = " +
                                                      prodaja::KljucIliNull(kljucSalda(cbPoslovnaJedinica)))
                                       .toString()
                                       .isEmpty());
    try {
        dtpZaDatum->setDate(ZadnjiDatumUStatusimaBlagajne());
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Nije uspio dohvat zadnjeg datuma u statusima blagajne.\r\n") +
            QString::fromUtf8(e.what()));
        // After a failure the earlier date stays, and the count of unfiscalized receipts is not
        // refreshed.
        return;
    }
    PodesiLabNefiskalizirano();
}

// The latest day in the till's status rows, or today when unit or till is not chosen.
QDate TfrmPOSIspisSaldoZakljucakBlagajne::ZadnjiDatumUStatusimaBlagajne() const {
    const QString pj = kljucSalda(cbPoslovnaJedinica), blag = kljucSalda(cbPOSBlagajna);
    if (pj.isEmpty() || blag.isEmpty())
        return QDate::currentDate();
    // MAX over no rows is NULL, so a till without status rows gets today's date from COALESCE. The
    // cast makes that value a timestamp, which is then read back as a date and time.
    const QVariant d = conn_.ExecuteScalar(
        "SELECT COALESCE(MAX(Datum), CAST(CURRENT_DATE AS timestamp)) FROM POSBlagajnaStatusiBlagajne WHERE "
        "PoslovnaJedinicaID = " +
        prodaja::KljucIliNull(pj) + " AND POSBlagajnaID = " + prodaja::KljucIliNull(blag));
    return d.toDateTime().date();
}

// Shows the count for the chosen unit and till and offers the button when it is at least 1. The
// text is more than display: btnNaknadnaFiskalizacijaClick and FormActivate recognize open
// receipts by its beginning "Nefiskaliziranih", so a change of wording must be made there too.
void TfrmPOSIspisSaldoZakljucakBlagajne::PodesiLabNefiskalizirano() {
    const int n = funkcije::BrojNefiskaliziranihRacuna(conn_, ro_, QStringLiteral("POSBlagajna"),
                                                       kljucSalda(cbPoslovnaJedinica),
                                                       kljucSalda(cbPOSBlagajna), {}, 0);
    if (n < 1) {
        labNefiskaliziranih->setText(QStringLiteral("Svi računi su fiskalizirani."));
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: green;"));
        btnNaknadnaFiskalizacija->hide();
    } else {
        labNefiskaliziranih->setText(QStringLiteral("Nefiskaliziranih računa: ") + QString::number(n));
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: maroon;"));
        btnNaknadnaFiskalizacija->show();
    }
}

void TfrmPOSIspisSaldoZakljucakBlagajne::btnNaknadnaFiskalizacijaClick() {
    if (!labNefiskaliziranih->text().startsWith(QStringLiteral("Nefiskaliziranih")))
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
        return;
    prodaja::uslugeProdaje().NaknadnaFiskalizacija(kljucSalda(cbPoslovnaJedinica), kljucSalda(cbPOSBlagajna),
                                                   true);
    // Counted again, because the run may have fiscalized all, some or none of the receipts.
    PodesiLabNefiskalizirano();
}

// Unfiscalized receipts found at opening are offered for fiscalization at once, the first time
// the window comes forward.
void TfrmPOSIspisSaldoZakljucakBlagajne::FormActivate() {
    TfrmInheritForm::FormActivate();
    if (aktiviran_)
        return;
    // Set before the offer is made: windows opened by it can bring this form forward again, and
    // the second activation must not start another run.
    aktiviran_ = true;
    if (labNefiskaliziranih->text().startsWith(QStringLiteral("Nefiskaliziranih")) &&
        framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true))
        prodaja::uslugeProdaje().NaknadnaFiskalizacija(kljucSalda(cbPoslovnaJedinica),
                                                       kljucSalda(cbPOSBlagajna), true);
}

// The till's windows of this workstation: the classic screen and the work-order till ("POS: …")
// and the touch screen ("POS Izdavanje računa - POS: …"), each closed as its close button would.
bool TfrmPOSIspisSaldoZakljucakBlagajne::ZatvoriProzoreBlagajne() {
    // Becomes false as soon as one window refuses to close and stays false. The loop still goes on
    // and asks the remaining windows.
    bool zatvoreni = true;
    for (QWidget* w : framework::OtvoreneForme()) {
        // The windows are recognized by the beginning of their titles, so a sale screen with
        // another kind of title would not be closed here.
        const QString naslov = w->windowTitle();
        if (w == this || !(naslov.startsWith(QStringLiteral("POS:")) ||
                           naslov.startsWith(QStringLiteral("POS Izdavanje računa"))))
            continue;
        // A form inside the work area sits in an MDI frame, and the frame is what has to be
        // closed. close() stands to the left of && on purpose: with the operands swapped, one
        // refusal would keep the later windows from being asked.
        if (auto* okvir = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            zatvoreni = okvir->close() && zatvoreni;
        else
            zatvoreni = w->close() && zatvoreni;
    }
    return zatvoreni;
}

// Turns the controls into the conditions of a run. Unit, till, day and cancelled receipts are read
// for both kinds of run.
UvjetiSalda TfrmPOSIspisSaldoZakljucakBlagajne::uvjeti() const {
    UvjetiSalda u;
    u.RadnaOrganizacijaID = ro_;
    u.PoslovnaJedinicaID = kljucSalda(cbPoslovnaJedinica);
    u.BlagajnaID = kljucSalda(cbPOSBlagajna);
    u.Datum = dtpZaDatum->date();
    u.zakljucak = rbNaslovZakljucak->isChecked();
    // A closing covers the whole day of the till, so a clerk, shift or range still chosen in the
    // window is ignored and those fields keep their defaults.
    if (!u.zakljucak) {
        if (rbDjelatnikJedan->isChecked())
            u.FakturiraID = kljucSalda(cbDjelatnik);
        if (rbSmjenaJedna->isChecked())
            u.SmjenaID = kljucSalda(cbSmjena);
        u.rasponBrojeva = rbOdDoBrojaRacuna->isChecked();
        // toInt gives 0 for an empty or non-numeric text. The numbers are filled in even when no
        // range is asked for; rasponBrojeva says whether they count.
        u.OdBroja = BrojIzPopisa(leOdBrojaRacuna, qOdBrojaRacuna).toInt();
        u.DoBroja = BrojIzPopisa(leDoBrojaRacuna, qDoBrojaRacuna).toInt();
    }
    u.ispisStorniranih = cbIspisStorniranihRacuna->isChecked();
    return u;
}

// Everything that can refuse the run comes first, then the figures are read, then a closing is
// written, and the report is printed last. A new question belongs before the call of Zakljuci,
// because after it the day is already closed.
void TfrmPOSIspisSaldoZakljucakBlagajne::btnPrikaziClick() {
    OpcijeSalda o;
    o.PoslovnaJedinicaNaziv = cbPoslovnaJedinica->currentText();
    o.BlagajnaOznaka = cbPOSBlagajna->currentText();
    o.datumIspravan = dtpZaDatum->date().isValid();
    o.zakljucak = rbNaslovZakljucak->isChecked();
    o.jedanDjelatnik = rbDjelatnikJedan->isChecked();
    o.jednaSmjena = rbSmjenaJedna->isChecked();
    o.DjelatnikOznaka = cbDjelatnik->currentText();
    o.SmjenaOznaka = cbSmjena->currentText();
    o.rasponBrojeva = rbOdDoBrojaRacuna->isChecked();
    // The numbers are passed as text, so the check sees what was typed and not the 0 that toInt
    // makes of an invalid entry.
    o.OdBroja = BrojIzPopisa(leOdBrojaRacuna, qOdBrojaRacuna);
    o.DoBroja = BrojIzPopisa(leDoBrojaRacuna, qDoBrojaRacuna);
    if (const QString odbijeno = ProvjeriOpcijeSalda(o); !odbijeno.isEmpty()) {
        framework::ShowMessage(odbijeno);
        return;
    }
    // Read once, after the options are accepted, and constant from here on: the questions, the
    // closing, the report and the final step all work with the same till and day.
    const UvjetiSalda u = uvjeti();
    // The count of receipts without a position below takes the till's code, while the other calls
    // take its key.
    const int oznakaBlagajne = conn_
                                   .ExecuteScalar("SELECT Oznaka FROM POSBlagajnaBlagajne WHERE ID = " +
                                                  prodaja::KljucIliNull(u.BlagajnaID))
                                   .toInt();
    if (u.zakljucak) {
        auto otvorenaBlagajna = [] {
            return funkcije::BrojOtvorenihPOSFormi() > 0 || funkcije::BrojOtvorenihPOSFormiRadnihNaloga() > 0;
        };
        // Windows of the ordinary till and of the work-order till both count, since a receipt can
        // be entered in either.
        if (otvorenaBlagajna()) {
            const bool izadji = framework::AskedYes(
                QStringLiteral("POZOR!\r\n\r\nPrije zaključka blagajne morate izaći iz POS "
                               "blagajne.\r\n\r\nŽelite izaći iz POS blagajne?"));
            // A sale screen that stays open (its cashier kept a receipt being entered) keeps the
            // day open. A closed one is gone from the work area only when the event loop frees
            // it, so what counts is whether each one closed.
            if (!izadji || !ZatvoriProzoreBlagajne()) {
                framework::ShowMessage(
                    QStringLiteral("Zaključak blagajne nije moguć dok ne izađete iz POS blagajne."));
                return;
            }
        }
        // Empty interrupted receipts of the day are removed before prekinuti is counted further
        // down, so that they do not stand in the way of the closing.
        funkcije::ObrisiPraznePrekinuteRacune(conn_, u.BlagajnaID, false, u.Datum);
        funkcije::ObrisiPraznePrekinuteRacune(conn_, u.BlagajnaID, true, u.Datum);
        // Refusing this question ends the run before the day is touched and before the final step
        // is set up, so neither mail nor backup follows.
        if (funkcije::BrojPrekinutihRacunaBezPozicije(conn_, oznakaBlagajne, true) > 0) {
            if (!framework::AskedYes(
                    QStringLiteral("Za izabranu POS blagajnu postoje računi\r\nkoji su u fazi "
                                   "storniranja ili nepotrebni.\r\n\r\nDa li želite ukloniti te "
                                   "stavke s pozicija za storniranje?")))
                return;
            funkcije::OslobodiPozicije(conn_, ro_, u.BlagajnaID, -1, true, true);
        }
    }
    // The test mode adds its mark to the title and opens the changeover dialog for any day not
    // closed before. It does not turn off the writing of a closing.
    const QString naslov =
        (u.zakljucak ? rbNaslovZakljucak : rbNaslovSaldo)->text() +
        (cbIspisSaldoZakljucakUTestModu->isChecked() ? QStringLiteral(" - TEST MOD!") : QString());
    // The two calls differ in one flag and their results are added. For a closing the sum goes to
    // ProvjeriRacuneZaZakljucak, which can refuse it; for a balance it leads to a question and to
    // a mark in the report.
    const int prekinuti = funkcije::BrojPrekinutihPOSRacuna(conn_, u.BlagajnaID, false, false, u.Datum) +
                          funkcije::BrojPrekinutihPOSRacuna(conn_, u.BlagajnaID, false, true, u.Datum);
    if (u.zakljucak) {
        if (const QString odbijeno = ProvjeriRacuneZaZakljucak(conn_, u, prekinuti); !odbijeno.isEmpty()) {
            framework::ShowMessage(odbijeno);
            return;
        }
    } else if (prekinuti > 0 && !framework::AskedYes(QStringLiteral(
                                    "Za izabranu POS blagajnu i datum postoje nezavršeni računi\r\nšto "
                                    "može rezultirati netočnim saldom blagajne. \r\n\r\nŽelite "
                                    "nastaviti s prikazom izvješća?"))) {
        return;
    }
    // Read before anything is written. A day already closed is not confirmed again and gets no
    // changeover dialog, and Zakljuci is told of it.
    const bool bioZakljucen =
        funkcije::POSBlagajnaZakljucena(conn_, u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum);
    if (u.zakljucak && !bioZakljucen &&
        framework::AskYesNo(QStringLiteral("ŽELITE ZAKLJUČITI POS BLAGAJNU?\r\n"),
                            framework::MessageKind::Confirmation,
                            QStringLiteral("ZAKLJUČAK POS BLAGAJNE")) != QMessageBox::Yes)
        return;
    // From here on the run always ends with its final step (mail, backup), however it ends.
    struct ZavrsniKorak {
        std::function<void()> f;
        ~ZavrsniKorak() {
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program. The failure is therefore caught here and shown.
            try {
                f();
            } catch (const std::exception& e) {
                framework::ErrorBox(
                    QString::fromUtf8("Završni korak zaključka (e-mail, sigurnosna kopija) nije "
                                      "uspio.\r\n\r\n") +
                    funkcije::TekstGreske(e));
            }
        }
    } zavrsni{[&] {
        // Runs when btnPrikaziClick is left, after the report was printed or a question was
        // refused. It uses u and naslov by reference, which is sound because both are declared
        // before zavrsni and so are destroyed after it.
        const QString adresa =
            conn_
                .ExecuteScalar("SELECT COALESCE(MAX(POSBlagajnaEmailZaSaldoZakljucak), '') FROM PostavkeOpce")
                .toString();
        // The column name is one of two fixed texts, so joining it into the SQL below brings in no
        // entered value.
        const QString zastavica =
            u.zakljucak ? "POSBlagajnaZakljucakSaljiNaEmail" : "POSBlagajnaSaldoSaljiNaEmail";
        if (!adresa.trimmed().isEmpty() &&
            conn_.ExecuteScalar("SELECT COALESCE(MAX(" + zastavica + "), 0) FROM PostavkeOpce").toInt() ==
                1) {
            // The attached file is the text report when zadnjiTekst has lines and the HTML report
            // otherwise.
            const framework::izvjestaj::ReportEnvironment& r = framework::izvjestaj::reportEnvironment();
            // The list shows "Oznaka Naziv", and section(' ', 1) drops the part up to the first
            // space: "01 Centar grada" gives "Centar grada", and the subject of a balance becomes
            // "Saldo blagajne - Centar grada".
            const QString pj = cbPoslovnaJedinica->currentText().section(' ', 1).trimmed();
            funkcije::PosaljiEMail(conn_, r.userId, ro_, adresa, r.reportFile(!zadnjiTekst.isEmpty()),
                                   naslov + (pj.isEmpty() ? QString() : " - " + pj),
                                   QStringLiteral("Datoteka je u privitku."));
        }
        // A backup follows a closing run, not a balance, unless the till has NeRadiBackup set to 1
        // or no hook was assigned.
        if (u.zakljucak &&
            conn_.ExecuteScalar("SELECT COALESCE(NeRadiBackup, 0) FROM POSBlagajnaBlagajne WHERE ID = " +
                                prodaja::KljucIliNull(u.BlagajnaID))
                    .toInt() != 1 &&
            uslugeZakljucka().PokreniBackupPoZakljuckuBlagajne)
            uslugeZakljucka().PokreniBackupPoZakljuckuBlagajne();
    }};
    // Both are emptied before the run because ispisi fills just one of them, and the final step
    // tells the kind of report by whether zadnjiTekst is empty.
    zadnjiTekst.clear();
    zadnjiHtml.clear();
    SaldoBlagajne saldo(conn_);
    PodaciSalda p = saldo.Iznosi(u);
    // A copy from before the KEKS Pay move. After the closing it is compared with a fresh result
    // of Iznosi, which has not been through that move either.
    const PodaciSalda procitano = p;
    if (cbProvjeriKeksPay->isChecked()) {
        const ProgramKeksPay program = ProgramskiKeksPay(conn_, u, u.Datum, u.Datum, false);
        // The service is asked for the time between the first and the last entry found in the
        // program. Without entries both ends are midnight at the start of the day.
        const QDateTime od = program.prviUnos.isValid() ? program.prviUnos : QDateTime(u.Datum, QTime(0, 0));
        const QDateTime doV =
            program.zadnjiUnos.isValid() ? program.zadnjiUnos : QDateTime(u.Datum, QTime(0, 0));
        const ServisKeksPay servis = ServisniKeksPay(conn_, u.PoslovnaJedinicaID, od, doV);
        // The service's amount is rounded to two decimals before the comparison, so 10.001 against
        // 10.00 is no difference.
        if (servis.iznos.roundedTo(2) != program.iznos) {
            const QString s = shell::FormatirajIznos(servis.iznos, 2),
                          pr = shell::FormatirajIznos(program.iznos, 2);
            framework::ShowMessage(QString::fromUtf8(kKeksPayRazlika) + "\r\n\r\nUkupno KeksPay servis: " +
                                   s + "\r\nUkupno KeksPay računi: " + pr + "\r\n");
            // A difference is shown and reported, but it does not stop the balance or the closing.
            shell::uslugeMreze().PozoviWebApi(
                QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                {{QStringLiteral("Obavjest"),
                  "[KeksPay iznos] Datum: " + u.Datum.toString(QStringLiteral("dd.MM.yyyy")) +
                      "Ukupno KeksPay servis: " + s + ". Ukupno KeksPay računi: " + pr}});
        }
        // The move is made in p alone; procitano keeps the amounts as they were read.
        SaldoBlagajne::PremjestiKeksPay(p, ProgramskiKeksPay(conn_, u, u.Datum, u.Datum, true).iznos);
    }
    if (u.zakljucak) {
        const funkcije::recDnevniPrometPOSBlagajne promet =
            funkcije::DajDnevniPrometPOSBlagajne(conn_, ro_, u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum);
        // The difference is a warning: the user may close the day all the same. Refusing returns
        // before Zakljuci, so no closing is written.
        if (promet.RazlikaPrometa) {
            const QString valuta = funkcije::KraticaDomaceValute(conn_, QDateTime(u.Datum, QTime(0, 0)));
            if (!framework::AskedYes(
                    "ZBROJ UKUPNOG PROMETA SE RAZLIKUJE OD ZBROJA IZNOSA U STAVKAMA.\r\n- Zbroj ukupnog "
                    "prometa:  " +
                    shell::FormatirajIznos(p.UkupnoPromet, 2) + " " + valuta +
                    ".\r\n- Zbroj iznosa u stavkama: " +
                    shell::FormatirajIznos(static_cast<long double>(promet.PrometStavki), 2) + " " + valuta +
                    ".\r\n\r\nBlagajnu možete zaključiti ali o tome obavijestite službu "
                    "podrške!\r\n\r\nŽelite "
                    "zaključiti blagajnu?"))
                return;
        }
    }
    // Must come before the changeover dialog, which starts from the float that is read here.
    saldo.Razrade(u, p);
    p.vrijemeIspisa = QDateTime::currentDateTime();
    p.prekinutiRacuni = !u.zakljucak && prekinuti > 0;
    // The changeover's kuna and euro: asked for a day not closed before, else as stored.
    std::optional<funkcije::GotovinaBlagajne> gotovina;
    const QDate d = u.Datum;
    if (RekapitulacijaGotovine::UPrijelaznomRazdoblju(d.year(), d.month(), d.day()) ||
        cbIspisSaldoZakljucakUTestModu->isChecked()) {
        // For a day closed before, the dialog is skipped and p keeps the kuna and euro amounts as
        // Razrade left them.
        if (!bioZakljucen) {
            TfrmSaldoZakljucakBlagajneDodatno dodatno(
                this, RekapitulacijaGotovine(p.IznosGotovina.toDouble(), p.Polog.toDouble(),
                                             p.PologHRK.toDouble(), p.PologEUR.toDouble(),
                                             p.PologNaKrajuHRK.toDouble(), p.PologNaKrajuEUR.toDouble()));
            // Cancelling ends the run with nothing written and nothing printed.
            if (framework::ShowModal(dodatno) != QDialog::Accepted)
                return;
            using K = RekapitulacijaGotovine;
            // Reads one amount from the dialog's recapitulation and turns it back into the exact
            // type used by the report.
            const auto iznos = [&](K::Kolona k) {
                return rtl::Currency::fromDouble(static_cast<double>(dodatno.rekapitulacija().vrijednost(k)));
            };
            // The confirmed amounts replace those read from the database, so the report and the
            // closing show the same cash.
            p.IznosGotovina = iznos(K::Gotovina);
            p.GotovinaHRK = iznos(K::GotovinaHRK);
            p.GotovinaEUR = iznos(K::GotovinaEUR);
            p.PologHRK = iznos(K::IznosPologaHRK);
            p.PologEUR = iznos(K::IznosPologaEUR);
            p.PologNaKrajuHRK = iznos(K::IznosPologaNaKrajuHRK);
            p.PologNaKrajuEUR = iznos(K::IznosPologaNaKrajuEUR);
            // gotovina is filled for a closing alone. When it is empty, Zakljuci gets no counted
            // cash, and the check after the closing may gather the figures again.
            if (u.zakljucak)
                gotovina = funkcije::GotovinaBlagajne{p.GotovinaHRK, p.GotovinaEUR,     p.PologHRK,
                                                      p.PologEUR,    p.PologNaKrajuHRK, p.PologNaKrajuEUR};
        }
    } else {
        // Outside the changeover there is no kuna part: the whole cash amount is euro, for example
        // 150.00 of cash gives 0 in kuna and 150.00 in euro.
        p.GotovinaHRK = rtl::Currency();
        p.GotovinaEUR = p.IznosGotovina;
    }
    if (u.zakljucak) {
        // Everything the report needs is read: the closing is written whole now, or not at all.
        const IshodZakljucka ishod = ZakljucakBlagajne(conn_).Zakljuci(u, bioZakljucen, gotovina);
        // The day was closed elsewhere while this run asked its questions. The run stops without a
        // report of its own; the final step still follows.
        if (ishod == IshodZakljucka::ZakljucioDrugi) {
            framework::ShowMessage(QString::fromUtf8(kZakljucioDrugi));
            return;
        }
        // A receipt written while the closing asked its questions (another workstation of the
        // register, the waiters' server) is in the day just closed: the report is gathered again
        // now that no receipt can join the day. Outside the changeover only, whose counted cash
        // was confirmed in its own dialog.
        if (ishod == IshodZakljucka::Zakljucen && !gotovina) {
            PodaciSalda sada = saldo.Iznosi(u);
            // Five values serve as the sign of a new receipt: total, range text, cash, cards and
            // tips. If the total was 500.00 when first read and is 520.00 now, the report is
            // rebuilt; if all five agree, p is kept.
            if (sada.UkupnoPromet != procitano.UkupnoPromet || sada.RasponRacuna != procitano.RasponRacuna ||
                sada.IznosGotovina != procitano.IznosGotovina ||
                sada.IznosKartice != procitano.IznosKartice ||
                sada.UkupnoNagrada != procitano.UkupnoNagrada) {
                // sada comes straight from the database, so the KEKS Pay move made in p has to be
                // repeated before the breakdowns are read.
                if (cbProvjeriKeksPay->isChecked())
                    SaldoBlagajne::PremjestiKeksPay(
                        sada, ProgramskiKeksPay(conn_, u, u.Datum, u.Datum, true).iznos);
                saldo.Razrade(u, sada);
                // The time of printing and the mark for interrupted receipts are set in this
                // method, so they are carried over from the first set of figures.
                sada.vrijemeIspisa = p.vrijemeIspisa;
                sada.prekinutiRacuni = p.prekinutiRacuni;
                sada.GotovinaHRK = rtl::Currency();
                sada.GotovinaEUR = sada.IznosGotovina;
                p = sada;
            }
        }
    }
    // ispisi reads its figures from this member, so it must be set before the call.
    zadnji = p;
    ispisi(u, naslov);
}

void TfrmPOSIspisSaldoZakljucakBlagajne::ispisi(const UvjetiSalda& u, const QString& naslov) {
    OpcijeIspisaSalda o;
    o.naslov = naslov;
    o.ispisVremena = cbIspisDatumVrijemeZakljuckaBlagajne->isChecked();
    // HTML is used when no receipt printer is configured (a negative index) or when the till asks
    // for it. With a negative index the query is not run at all.
    const bool kaoHtml =
        indexPosPrintera_ < 0 ||
        conn_.ExecuteScalar("SELECT COALESCE(POSRacunIspisiKaoHTML, 0) FROM POSBlagajnaBlagajne WHERE "
                            "ID = " +
                            prodaja::KljucIliNull(u.BlagajnaID))
                .toInt() == 1;
    if (!kaoHtml) {
        const int oznaka = framework::izvjestaj::reportEnvironment().oznakaPosPrintera;
        // Every text handed to this function is converted for the receipt printer. The printer's
        // code is captured by value, so the conversion does not read the shared environment again.
        o.pretvori = [this, oznaka](const QString& s) {
            return shell::PretvoriZaPOSPrinter(conn_, s, oznaka);
        };
        zadnjiTekst = TekstSalda(zadnji, o);
        // Opens the report in text form. Header, lines and footer go in between this call and
        // RepEnd, in the order in which they are to appear on paper.
        framework::izvjestaj::RepBegin(0, true);
        // The balance is a print of its own: the printer is reset and set to its code page first.
        funkcije::IspisiZaglavljeSaldaBlagajne(conn_, true);
        framework::izvjestaj::RepWrite(QStringLiteral(" "));
        for (const QString& l : zadnjiTekst)
            framework::izvjestaj::RepWrite(l);
        funkcije::IspisiPodnozjeSaldaBlagajne(conn_);
        framework::izvjestaj::RepEnd(this, true);
        const framework::izvjestaj::ReportEnvironment& r = framework::izvjestaj::reportEnvironment();
        // The file is sent to the printer after RepEnd, when the footer has been written too.
        shell::IspisiDatotekuNaPrinter(r.reportFile(true), indexPosPrintera_);
        return;
    }
    // On this path zadnjiTekst stays empty, which makes the final step attach the HTML file to the
    // mail.
    zadnjiHtml = HtmlSalda(zadnji, o);
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepPocetakHTML("POS blagajna - " + naslov);
    for (const QString& l : zadnjiHtml)
        framework::izvjestaj::RepWrite(l);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // Set in the shared report environment before RepEnd, so that it is already in place when the
    // report is finished.
    framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML = true;
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace pos::zakljucak
