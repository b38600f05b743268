/*
 * Lets the user narrow the guest book's stays and prints the result as an HTML report. The
 * constructor opens the room and service lists and ties each picker to its radio buttons, so that
 * picking a value also selects the matching choice. On "&Prikaži" the controls are read once by
 * Uvjeti() into a single value. That value is checked by ProvjeriPregledKnjige(), drives the fetch
 * and supplies most of the report's heading, so what the heading says and what was fetched come
 * from the same reading.
 */
#include "reception/TfrmRecepcijaIspisPregledKnjigeGostiju.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Izvjestaji.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/ProzorDohvata.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reception {

// The three list queries are opened here without a catch, so a database error leaves the
// constructor and the window isn't created.
TfrmRecepcijaIspisPregledKnjigeGostiju::TfrmRecepcijaIspisPregledKnjigeGostiju(QWidget* owner,
                                                                               ado::TADOConnection& conn)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(QStringLiteral("Recepcija - Pregled knjige gostiju"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    // Builds one row of a check box and two dates. The pointers are taken by reference because the
    // helper creates the controls and stores them in the members passed to it. Both dates start as
    // today, so a period newly ticked covers a single day.
    const auto datumi = [&](QCheckBox*& cb, const char* naziv, framework::TKWDateEdit*& od,
                            framework::TKWDateEdit*& do_) {
        cb = new QCheckBox(QString::fromUtf8(naziv), this);
        od = new framework::TKWDateEdit(this);
        do_ = new framework::TKWDateEdit(this);
        od->SetDate(QDate::currentDate());
        do_->SetDate(QDate::currentDate());
        auto* red = new QHBoxLayout;
        red->addWidget(od);
        red->addWidget(do_);
        f->addRow(cb, red);
    };
    datumi(cbSmjestajOdDoDatumaDolaska, "Smještaj od-do datuma dolaska",
           dtpSmjestajOdDoDatumaDolaska_OdDatuma, dtpSmjestajOdDoDatumaDolaska_DoDatuma);
    datumi(cbSmjestajOdDoDatumaOdlaska, "Smještaj od-do datuma odlaska",
           dtpSmjestajOdDoDatumaOdlaska_OdDatuma, dtpSmjestajOdDoDatumaOdlaska_DoDatuma);
    // With the arrival period ticked and both its dates on today, the window starts out asking for
    // today's arrivals.
    cbSmjestajOdDoDatumaDolaska->setChecked(true);
    rbSmjestajnaJedinicaSve = new QRadioButton(QStringLiteral("Sve smještajne jedinice"), this);
    rbSmjestajnaJedinicaOdDo = new QRadioButton(QStringLiteral("Od:"), this);
    rbSmjestajnaJedinicaSve->setChecked(true);
    // The query is returned already open, ready for the picker that will use it. The name given to
    // Own() differs for each of the three.
    const auto upit = [this](const char* ime, const QString& sql) {
        auto* q = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)),
                                      QString::fromLatin1(ime));
        q->SetConnection(&conn_);
        q->SQL.SetText(sql);
        q->Open();
        return q;
    };
    const QString sqlSoba = QStringLiteral(
        "SELECT ID, Naziv1 FROM PoslovniPartneri WHERE SmjestajnaJedinica = 1 ORDER BY Naziv1");
    // The same list is opened twice so that the two room pickers have a query, and with it a
    // current row, of their own; moving through one list leaves the other where it was.
    qSmjestajneJediniceOd = upit("qSmjestajneJediniceOd", sqlSoba);
    qSmjestajneJediniceDo = upit("qSmjestajneJediniceDo", sqlSoba);
    qUsluge = upit("qUsluge",
                   QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba WHERE Usluga = 1 ORDER BY Naziv"));
    smjestajnaJedinicaOd =
        new OdabirNaziva(this, qSmjestajneJediniceOd, QStringLiteral("Naziv1"),
                         QStringLiteral("leSmjestajnaJedinicaOd"), QStringLiteral("lbSmjestajnaJedinicaOd"));
    smjestajnaJedinicaDo =
        new OdabirNaziva(this, qSmjestajneJediniceDo, QStringLiteral("Naziv1"),
                         QStringLiteral("leSmjestajnaJedinicaDo"), QStringLiteral("lbSmjestajnaJedinicaDo"));
    usluga = new OdabirNaziva(this, qUsluge, QStringLiteral("Naziv"), QStringLiteral("leUsluga"),
                              QStringLiteral("lbUsluga"));
    // These members are second names for the edits inside the pickers, not further controls. They
    // have to be set after the pickers are created.
    leSmjestajnaJedinicaOd = smjestajnaJedinicaOd->naziv;
    leSmjestajnaJedinicaDo = smjestajnaJedinicaDo->naziv;
    leUsluga = usluga->naziv;
    // Places a picker's edit and its button side by side, with the stretch going to the edit.
    const auto red = [](OdabirNaziva* o) {
        auto* r = new QHBoxLayout;
        r->addWidget(o->naziv, 1);
        r->addWidget(o->gumb);
        return r;
    };
    f->addRow(rbSmjestajnaJedinicaSve);
    f->addRow(rbSmjestajnaJedinicaOdDo, red(smjestajnaJedinicaOd));
    f->addRow(QStringLiteral("Do:"), red(smjestajnaJedinicaDo));
    rbUslugaSve = new QRadioButton(QStringLiteral("Sve usluge"), this);
    rbUslugaJedna = new QRadioButton(QStringLiteral("Usluga:"), this);
    rbUslugaSve->setChecked(true);
    // The four radio buttons share one parent, and Qt treats such buttons as one exclusive set
    // unless they are grouped. The two groups keep the choice of rooms and the choice of service
    // independent of each other.
    auto* sobe = new QButtonGroup(this);
    sobe->addButton(rbSmjestajnaJedinicaSve);
    sobe->addButton(rbSmjestajnaJedinicaOdDo);
    auto* usluge = new QButtonGroup(this);
    usluge->addButton(rbUslugaSve);
    usluge->addButton(rbUslugaJedna);
    f->addRow(rbUslugaSve);
    f->addRow(rbUslugaJedna, red(usluga));
    // A room or service typed or chosen selects its choice; "Sve" empties the edits.
    smjestajnaJedinicaOd->promijenjen =
        smjestajnaJedinicaDo->promijenjen = [this] { rbSmjestajnaJedinicaOdDo->setChecked(true); };
    // Selecting the choice by setChecked() emits no clicked signal, so it can't set off the
    // handlers below that empty the pickers.
    usluga->promijenjen = [this] { rbUslugaJedna->setChecked(true); };
    // Both ends of the range are emptied together, so no old room name is left behind when the
    // user goes back to all rooms.
    framework::On(rbSmjestajnaJedinicaSve, &QRadioButton::clicked, this, [this] {
        smjestajnaJedinicaOd->Isprazni();
        smjestajnaJedinicaDo->Isprazni();
    });
    framework::On(rbUslugaSve, &QRadioButton::clicked, this, [this] { usluga->Isprazni(); });
    auto* statusi = new QHBoxLayout;
    cbStatusPrijavljen = new QCheckBox(QStringLiteral("Prijavljen"), this);
    cbStatusOdjavljen = new QCheckBox(QStringLiteral("Odjavljen"), this);
    cbStatusNijePrijavljen = new QCheckBox(QStringLiteral("Nije prijavljen"), this);
    for (QCheckBox* cb : {cbStatusPrijavljen, cbStatusOdjavljen, cbStatusNijePrijavljen})
        statusi->addWidget(cb);
    f->addRow(QStringLiteral("Statusi prijave: "), statusi);
    auto* evisitor = new QHBoxLayout;
    cbEVisitor_Prijavljen = new QCheckBox(QStringLiteral("Prijavljen"), this);
    cbEVisitor_NijePrijavljen = new QCheckBox(QStringLiteral("Nije prijavljen"), this);
    evisitor->addWidget(cbEVisitor_Prijavljen);
    evisitor->addWidget(cbEVisitor_NijePrijavljen);
    f->addRow(QStringLiteral("Statusi eVisitor: "), evisitor);
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* dno = new QHBoxLayout(pnlBottom);
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), pnlBottom);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlBottom);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addStretch();
    glavni->addWidget(pnlBottom);
    // Created after pnlBottom because it is attached to that panel; btnPrikaziClick() hands it the
    // query's text.
    prikazUpita = new framework::PrikazUpita(pnlBottom, true);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    dtpSmjestajOdDoDatumaDolaska_OdDatuma->setFocus();
}

// Copies the controls without judging them; the checks are left to ProvjeriPregledKnjige().
UvjetiPregledaKnjige TfrmRecepcijaIspisPregledKnjigeGostiju::Uvjeti() {
    UvjetiPregledaKnjige u;
    // An unreadable date becomes an invalid QDate, and so does an empty one, since a null QVariant
    // converts to an invalid date.
    const auto dan = [](const framework::TKWDateEdit* e) {
        return e->DateValid() ? e->Date().toDate() : QDate();
    };
    // The four dates are read even when their check box is clear, so whoever uses the value must
    // look at poDolasku and poOdlasku before using them.
    u.poDolasku = cbSmjestajOdDoDatumaDolaska->isChecked();
    u.poOdlasku = cbSmjestajOdDoDatumaOdlaska->isChecked();
    u.dolazakOd = dan(dtpSmjestajOdDoDatumaDolaska_OdDatuma);
    u.dolazakDo = dan(dtpSmjestajOdDoDatumaDolaska_DoDatuma);
    u.odlazakOd = dan(dtpSmjestajOdDoDatumaOdlaska_OdDatuma);
    u.odlazakDo = dan(dtpSmjestajOdDoDatumaOdlaska_DoDatuma);
    u.rasponSoba = rbSmjestajnaJedinicaOdDo->isChecked();
    // The rooms go in by name and the service by ID: the range is given by the texts of the two
    // edits, while a service is one particular record.
    u.odSobe = smjestajnaJedinicaOd->Tekst();
    u.doSobe = smjestajnaJedinicaDo->Tekst();
    u.jednaUsluga = rbUslugaJedna->isChecked();
    u.uslugaID = usluga->ID();
    u.prijavljen = cbStatusPrijavljen->isChecked();
    u.odjavljen = cbStatusOdjavljen->isChecked();
    u.nijePrijavljen = cbStatusNijePrijavljen->isChecked();
    u.eVisitorPrijavljen = cbEVisitor_Prijavljen->isChecked();
    u.eVisitorNijePrijavljen = cbEVisitor_NijePrijavljen->isChecked();
    return u;
}

// Prints the stays for the current choices. The row fetch and the heading use the same u, taken
// once at the start.
void TfrmRecepcijaIspisPregledKnjigeGostiju::btnPrikaziClick() {
    const UvjetiPregledaKnjige u = Uvjeti();
    // The returned text serves as both answer and message: empty means the conditions can be used,
    // anything else is shown and nothing is fetched.
    if (const QString razlozi = ProvjeriPregledKnjige(u); !razlozi.isEmpty()) {
        framework::ShowMessage(razlozi);
        return;
    }
    btnPrikazi->setEnabled(false);
    // The fetch window lives only inside this lambda, so it is gone before the report begins. The
    // callback gives the SQL text to prikazUpita while the rows are being fetched.
    const QList<RedPregledaKnjige> redovi = [&] {
        ProzorDohvata dohvat(QStringLiteral("Knjiga gostiju"));
        return RedoviPregledaKnjige(conn_, u, [this](const QString& sql) { prikazUpita->Prikazi(sql); });
    }();
    // One more than the number of rows: 25 stays give 26, and with no stays the count is still 1.
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()) + 1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Recepcija - Pregled knjige gostiju"));
    framework::izvjestaj::RepClear();
    // Only the value passes through HtmlTekst(); the caption is inserted as markup and must stay a
    // fixed text.
    const auto parametar = [](const QString& naziv, const QString& vrijednost) {
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td><b>") + naziv + QStringLiteral("</b></td><td>") +
            framework::izvjestaj::HtmlTekst(vrijednost) + QStringLiteral("</td></tr>"));
    };
    const auto raspon = [](const QDate& a, const QDate& b) {
        return a.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" do ") +
               b.toString(QStringLiteral("dd.MM.yyyy"));
    };
    // The heading lists a condition only when its choice is on, so with neither period ticked it
    // has no date row. The check-in and eVisitor states get no row; a new condition needs a line
    // of its own here to be seen on the printout.
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    if (u.poDolasku)
        parametar(QStringLiteral("Datum dolaska:"), raspon(u.dolazakOd, u.dolazakDo));
    if (u.poOdlasku)
        parametar(QStringLiteral("Datum odlaska:"), raspon(u.odlazakOd, u.odlazakDo));
    // An empty upper room is printed as the lower one: "101" with nothing in the second field
    // gives "101 do 101".
    if (u.rasponSoba)
        parametar(QStringLiteral("Smještajna jedinica:"),
                  u.odSobe + QStringLiteral(" do ") + (u.doSobe.trimmed().isEmpty() ? u.odSobe : u.doSobe));
    // The name is read from the picker because u carries only the service's ID.
    if (u.jednaUsluga)
        parametar(QStringLiteral("Vrsta usluge:"), usluga->Tekst());
    framework::izvjestaj::RepAppend(QStringLiteral("</table><br>"));
    framework::izvjestaj::RepHeader(QStringLiteral("Recepcija"), QStringLiteral("Pregled knjige gostiju"));
    // The rows are written after RepHeader(), with one RepStep() for each piece of HTML that
    // HtmlPregledaKnjige() returns.
    for (const QString& red : HtmlPregledaKnjige(redovi)) {
        framework::izvjestaj::RepWrite(red);
        framework::izvjestaj::RepStep();
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // Ends the report begun by RepBegin() above, so it must stay behind the closing tags, which
    // are the last text written.
    framework::izvjestaj::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace reception
