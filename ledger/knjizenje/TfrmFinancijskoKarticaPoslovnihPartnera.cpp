/*
 * Shows a partner's ledger items on one account, lets the user look at and undo the links that
 * close an item, and in a second window corrects open amounts over a period. In the first window a
 * change of account or partner runs Osvjezi(), which rebuilds the item list. The closure overview
 * is a second page for the item remembered in odabrana_, and opening links there reloads the item
 * list as well. The second window previews the items of a period before the correction can be
 * confirmed. Both windows pass the book and the organisation's ID to the shared query and update
 * functions.
 */
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmTrazenje.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/knjizenje/KarticaPartnera.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace ledger::knjizenje {

using framework::On;
using framework::ShowMessage;

namespace {
// Gives IDs one form, without braces, for combo data, remembered items and query arguments. Text
// that is not a GUID, the empty string included, comes back unchanged.
QString bezZagradeKartice(const QString& id) {
    const QUuid u(id);
    return u.isNull() ? id : u.toString(QUuid::WithoutBraces);
}
// The parent widget p owns the button, so the returned pointer is only for keeping and connecting.
// The click handler is left to the caller.
QPushButton* gumbKartice(QLayout* l, QWidget* p, const char* ime, const QString& natpis) {
    auto* b = new QPushButton(natpis, p);
    b->setObjectName(QString::fromLatin1(ime));
    l->addWidget(b);
    return b;
}
// The query must return the ID in its first column and the text to show in its second. Entries are
// appended without clearing the combo, so this is meant for a combo that is still empty.
void napuniPopis(QComboBox* c, ado::TADOConnection& conn, const QString& sql) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPopis"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), bezZagradeKartice(q.Fields(0).AsString()));
}
// The item list has no link column; the closure overview has one.
void stupciKartice(ado::TDataSet* d) {
    framework::TfrmInheritForm::Columns(d, {{"ID", ""},
                                            {"Potrazni", "Potražni"},
                                            {"DugovniOtvoren", "Dug. otv."},
                                            {"PotrazniOtvoren", "Pot. otv."}});
    // Only the column is hidden. btnOtvoriJednuStavkuClick() still reads VezaID from the current
    // row to know which link to open.
    if (ado::TField* veza = d->FindField(QStringLiteral("VezaID")))
        veza->SetVisible(false);
}
} // namespace

// The order matters here: the queries come first because they supply the connection, then the
// settings that give the period, then the widgets, and the first load comes last.
TfrmFinancijskoKarticaPoslovnihPartnera::TfrmFinancijskoKarticaPoslovnihPartnera(QWidget* owner,
                                                                                 const QString& modul,
                                                                                 const Knjiga& knjiga)
    : TfrmInheritForm(owner), knjiga_(knjiga),
      ro_(bezZagradeKartice(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))) {
    setObjectName(QStringLiteral("frmFinancijskoKarticaPoslovnihPartnera"));
    SetCaption((modul.isEmpty() ? QString() : modul + QStringLiteral(" - ")) +
               QStringLiteral("Kartica poslovnih partnera"));
    qStavke = AddQuery(QStringLiteral("qStavke"));
    qOdabrana = AddQuery(QStringLiteral("qOdabrana"));
    qPregled = AddQuery(QStringLiteral("qPregled"));
    ado::TADOConnection& conn = *qStavke->Connection();
    const PostavkeKnjizenja p = UcitajPostavke(conn, knjiga_);
    // A missing limit in the settings is replaced by a far date, so the item query gets two valid
    // dates whatever the settings hold.
    od_ = p.PrikazOdDatuma.isValid() ? p.PrikazOdDatuma : QDate(1900, 1, 1);
    do_ = p.PrikazDoDatuma.isValid() ? p.PrikazDoDatuma : QDate(9999, 12, 30);
    // The craftsmen's card lists the items of the posting year only.
    if (&knjiga_ == &Obrtnici() && p.KnjizenjeGodina > 0) {
        // The period is narrowed to the year, never widened. With a display period from 1 June
        // 2023 to 30 June 2024 and posting year 2024, the start becomes 1 January 2024 and the end
        // stays 30 June. The book is recognised by its address, so a copy of the same book would
        // not get this limit.
        od_ = qMax(od_, QDate(p.KnjizenjeGodina, 1, 1));
        do_ = qMin(do_, QDate(p.KnjizenjeGodina, 12, 31));
    }

    auto* l = new QVBoxLayout(this);
    pcStranice = new QStackedWidget(this);
    l->addWidget(pcStranice);
    // The pages are made without a parent because the stacked widget takes ownership when they are
    // added. The first one added is the page shown at the start.
    tsStavke = new QWidget;
    tsPregled = new QWidget;
    pcStranice->addWidget(tsStavke);
    pcStranice->addWidget(tsPregled);

    auto* ls = new QVBoxLayout(tsStavke);
    auto* vrh = new QHBoxLayout;
    ls->addLayout(vrh);
    vrh->addWidget(new QLabel(QStringLiteral("Poslovni partner:"), tsStavke));
    cmbPartner = new QComboBox(tsStavke);
    cmbPartner->setObjectName(QStringLiteral("cmbPartner"));
    vrh->addWidget(cmbPartner, 1);
    btnPrethodni = gumbKartice(vrh, tsStavke, "btnPrethodni", QStringLiteral("<"));
    btnSljedeci = gumbKartice(vrh, tsStavke, "btnSljedeci", QStringLiteral(">"));
    vrh->addWidget(new QLabel(QStringLiteral("Konto:"), tsStavke));
    cmbKonto = new QComboBox(tsStavke);
    cmbKonto->setObjectName(QStringLiteral("cmbKonto"));
    vrh->addWidget(cmbKonto, 1);
    auto* g = new framework::TDBGrid(tsStavke);
    g->setObjectName(QStringLiteral("grdStavke"));
    g->SetDataSource(AddDataSource(qStavke));
    g->SetEditing(false);
    ls->addWidget(g, 1);
    auto* dno = new QHBoxLayout;
    ls->addLayout(dno);
    btnTraziStavke = gumbKartice(dno, tsStavke, "btnTraziStavke", QStringLiteral("&Traži"));
    btnPregledZatvorenosti =
        gumbKartice(dno, tsStavke, "btnPregledZatvorenosti", QStringLiteral("&Pregled zatvorenosti"));

    auto* lp = new QVBoxLayout(tsPregled);
    auto* go = new framework::TDBGrid(tsPregled);
    go->setObjectName(QStringLiteral("grdOdabrana"));
    go->SetDataSource(AddDataSource(qOdabrana));
    go->SetEditing(false);
    // This grid holds just the item whose closures are listed below it, so the remaining height
    // goes to the overview.
    go->setMaximumHeight(60);
    lp->addWidget(go);
    auto* gp = new framework::TDBGrid(tsPregled);
    gp->setObjectName(QStringLiteral("grdPregled"));
    gp->SetDataSource(AddDataSource(qPregled));
    gp->SetEditing(false);
    lp->addWidget(gp, 1);
    auto* dnoP = new QHBoxLayout;
    lp->addLayout(dnoP);
    btnTraziPregled = gumbKartice(dnoP, tsPregled, "btnTraziPregled", QStringLiteral("&Traži"));
    btnOtvoriJednuStavku =
        gumbKartice(dnoP, tsPregled, "btnOtvoriJednuStavku", QStringLiteral("&Otvori jednu stavku"));
    btnOtvoriSveStavke =
        gumbKartice(dnoP, tsPregled, "btnOtvoriSveStavke", QStringLiteral("&Otvori sve stavke"));
    btnPovratak = gumbKartice(dnoP, tsPregled, "btnPovratak", QStringLiteral("&Povratak"));

    // Both lists are filled before their signals are connected. The first entry added to an empty
    // combo becomes current and emits the signal, which would otherwise run Osvjezi() while the
    // partner list is still empty.
    napuniPopis(cmbKonto, conn, SqlKontaKartice(knjiga_));
    napuniPopis(cmbPartner, conn, SqlPartneriKartice());
    On(cmbKonto, &QComboBox::currentIndexChanged, this, [this] { Osvjezi(); });
    On(cmbPartner, &QComboBox::currentIndexChanged, this, [this] { Osvjezi(); });
    On(btnPrethodni, &QPushButton::clicked, this, [this] { PomakniPartnera(-1); });
    On(btnSljedeci, &QPushButton::clicked, this, [this] { PomakniPartnera(1); });
    On(btnPregledZatvorenosti, &QPushButton::clicked, this, [this] { btnPregledZatvorenostiClick(); });
    On(btnOtvoriJednuStavku, &QPushButton::clicked, this, [this] { btnOtvoriJednuStavkuClick(); });
    On(btnOtvoriSveStavke, &QPushButton::clicked, this, [this] { btnOtvoriSveStavkeClick(); });
    On(btnPovratak, &QPushButton::clicked, this, [this] { btnPovratakClick(); });
    // The search dialog over the item list and over the overview.
    for (const auto& par : {std::pair{btnTraziStavke, qStavke}, std::pair{btnTraziPregled, qPregled}})
        On(par.first, &QPushButton::clicked, this, [this, popis = par.second] {
            // The lambda holds its own copy of the query pointer, since the loop variable is gone
            // by the time the button is clicked.
            framework::TfrmTrazenje dlg(this, QStringLiteral("Opis"));
            dlg.AQuery = popis;
            framework::ShowModal(dlg);
        });
    // The first load is made by hand, as no signal has fired yet. It also opens qStavke, which
    // PomakniPartnera() reads without checking that it is active.
    Osvjezi();
}

// Reloads the items for the chosen account and partner and tries to keep the user on the same
// item. The ID has to be read before the query is closed, and with no current item there is
// nothing to look for afterwards.
void TfrmFinancijskoKarticaPoslovnihPartnera::Osvjezi() {
    const QString id =
        qStavke->Active() && !qStavke->IsEmpty() ? qStavke->FieldByName("ID").AsString() : QString();
    qStavke->Close();
    PostaviKarticuPartnera(*qStavke, ro_, cmbKonto->currentData().toString(),
                           cmbPartner->currentData().toString(), od_, do_, knjiga_);
    qStavke->Open();
    stupciKartice(qStavke);
    if (!id.isEmpty())
        qStavke->Locate("ID", id, {});
}

// Steps to the nearest partner with items on the chosen account, skipping those without. Each
// setCurrentIndex() runs Osvjezi() through the combo's signal, so qStavke already holds the new
// partner's items when it is tested. From index 1, with partners 2 and 3 empty and 4 not, it loads
// three times and stops at 4. If none has items it ends on the last one in that direction, with an
// empty list. smjer must be 1 or -1, as 0 would never leave an empty partner.
void TfrmFinancijskoKarticaPoslovnihPartnera::PomakniPartnera(int smjer) {
    int i = cmbPartner->currentIndex();
    while (i + smjer >= 0 && i + smjer < cmbPartner->count()) {
        i += smjer;
        cmbPartner->setCurrentIndex(i);
        if (!qStavke->IsEmpty())
            break;
    }
}

void TfrmFinancijskoKarticaPoslovnihPartnera::btnPregledZatvorenostiClick() {
    if (!qStavke->Active() || qStavke->IsEmpty()) {
        ShowMessage(QStringLiteral("Niste odabrali niti jednu stavku."));
        return;
    }
    // Remembered apart from the grid's cursor, because both opening handlers need this item again
    // after the list has been reloaded.
    odabrana_ = bezZagradeKartice(qStavke->FieldByName("ID").AsString());
    qOdabrana->Close();
    PostaviOdabranuStavku(*qOdabrana, odabrana_, knjiga_);
    qOdabrana->Open();
    stupciKartice(qOdabrana);
    qOdabrana->FieldByName("DokumentKnjizenjaID").SetVisible(false);
    qPregled->Close();
    PostaviPregledZatvorenosti(*qPregled, odabrana_, true, knjiga_);
    qPregled->Open();
    stupciKartice(qPregled);
    // The page is switched only after both queries are open, so an error while loading leaves the
    // user on the item list.
    pcStranice->setCurrentWidget(tsPregled);
    // The craftsmen's closure overview is a window of its own in their books, and its opening is
    // logged.
    if (&knjiga_ == &Obrtnici())
        framework::UpisiAktivnost(QStringLiteral("Knjigovodstvo obrtnika"),
                                  QStringLiteral("Pregled zatvorenosti"), QStringLiteral("Pristup"),
                                  QString());
}

// Changes only the page. The handlers that open links call Osvjezi() first, so the list shown here
// already has the new amounts.
void TfrmFinancijskoKarticaPoslovnihPartnera::btnPovratakClick() {
    pcStranice->setCurrentWidget(tsStavke);
}

// Opens the one link on the current row of the overview, then refreshes the selected item, the
// overview and the item list. The user stays on the overview while links remain and the item is
// still partly closed.
void TfrmFinancijskoKarticaPoslovnihPartnera::btnOtvoriJednuStavkuClick() {
    // The right to make changes is checked before anything else, so without it no data is touched.
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka za otvaranje."));
        return;
    }
    OtvoriJednuVezu(*qStavke->Connection(), ro_,
                    bezZagradeKartice(qPregled->FieldByName("VezaID").AsString()), knjiga_);
    qOdabrana->Requery();
    ProcitajNaSljedecemRetku(*qPregled, QStringLiteral("VezaID"), [this] { qPregled->Requery(); });
    Osvjezi();
    // Osvjezi() returns to the row that was current in the list, but the comparison below reads
    // the current row, so the cursor has to be on the selected item.
    qStavke->Locate("ID", odabrana_, {});
    // An item is fully open when both open amounts equal the full ones. With a debit of 100 and
    // 100 open, and a credit of 0 and 0 open, it is; with only 40 of the 100 open it is not.
    const bool otvorena = qStavke->FieldByName("Dugovni").AsCurrency().raw() ==
                              qStavke->FieldByName("DugovniOtvoren").AsCurrency().raw() &&
                          qStavke->FieldByName("Potrazni").AsCurrency().raw() ==
                              qStavke->FieldByName("PotrazniOtvoren").AsCurrency().raw();
    if (qPregled->IsEmpty() || otvorena)
        btnPovratakClick();
}

// Works on the remembered item, not on the overview's current row, and always goes back to the
// item list. The overview query keeps its old rows until btnPregledZatvorenostiClick() closes and
// fills it again.
void TfrmFinancijskoKarticaPoslovnihPartnera::btnOtvoriSveStavkeClick() {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qPregled->Active() || qPregled->IsEmpty()) {
        ShowMessage(QStringLiteral("Stavka nije zatvorena niti jednom drugom stavkom."));
        return;
    }
    OtvoriSveVeze(*qStavke->Connection(), ro_, odabrana_, knjiga_);
    Osvjezi();
    qStavke->Locate("ID", odabrana_, {});
    btnPovratakClick();
}

TfrmFinancijskoIspravakOtvorenihIznosa::TfrmFinancijskoIspravakOtvorenihIznosa(QWidget* owner,
                                                                               const QString& modul,
                                                                               const Knjiga& knjiga)
    : TfrmInheritForm(owner),
      ro_(bezZagradeKartice(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")))),
      knjiga_(knjiga) {
    setObjectName(QStringLiteral("frmFinancijskoIspravakOtvorenihIznosa"));
    SetCaption((modul.isEmpty() ? QString() : modul + QStringLiteral(" - ")) +
               QStringLiteral("Ispravak otvorenih iznosa"));
    qStavke = AddQuery(QStringLiteral("qStavke"));
    const PostavkeKnjizenja p = UcitajPostavke(*qStavke->Connection());
    const QDate danas = QDate::currentDate();
    // The end date offered is today, unless today lies outside a complete display period. For the
    // period 1 January to 31 December 2023, 10 May 2023 is offered as it is, while 15 March 2024
    // gives 31 December 2023. If either limit is missing, today is used.
    const QDate doDatuma = (p.PrikazOdDatuma.isValid() && p.PrikazDoDatuma.isValid() &&
                            (danas < p.PrikazOdDatuma || danas > p.PrikazDoDatuma))
                               ? p.PrikazDoDatuma
                               : danas;
    auto* l = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    l->addLayout(vrh);
    vrh->addWidget(new QLabel(QStringLiteral("Od datuma:"), this));
    // Without a start date in the settings this text is empty, and period() refuses it until the
    // user types one.
    edtOdDatuma = new QLineEdit(p.PrikazOdDatuma.toString(QStringLiteral("dd.MM.yyyy")), this);
    edtOdDatuma->setObjectName(QStringLiteral("edtOdDatuma"));
    vrh->addWidget(edtOdDatuma);
    vrh->addWidget(new QLabel(QStringLiteral("Do datuma:"), this));
    edtDoDatuma = new QLineEdit(doDatuma.toString(QStringLiteral("dd.MM.yyyy")), this);
    edtDoDatuma->setObjectName(QStringLiteral("edtDoDatuma"));
    vrh->addWidget(edtDoDatuma);
    btnPrikazi = gumbKartice(vrh, this, "btnPrikazi", QStringLiteral("&Prikaži"));
    l->addWidget(
        new QLabel(QStringLiteral("Za svaku stavku s analitičkim kontom traži vezu i ako je nema postavlja "
                                  "dugovni otvoren na dugovni i potražni otvoren na potražni."),
                   this));
    auto* g = new framework::TDBGrid(this);
    g->setObjectName(QStringLiteral("grdStavke"));
    g->SetDataSource(AddDataSource(qStavke));
    g->SetEditing(false);
    l->addWidget(g, 1);
    auto* dno = new QHBoxLayout;
    l->addLayout(dno);
    btnPotvrdi = gumbKartice(dno, this, "btnPotvrdi", QStringLiteral("&Potvrdi"));
    btnZatvori = gumbKartice(dno, this, "btnZatvori", QStringLiteral("&Zatvori"));
    // The correction can be confirmed only after btnPrikaziClick() has shown the items of a
    // period.
    btnPotvrdi->setEnabled(false);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Reads both dates and returns true only if they can be used, so callers must stop on false and
// not use the values. The pattern also takes single digits, as in 5.3.2024. The user has already
// been told about an unreadable date when this returns.
bool TfrmFinancijskoIspravakOtvorenihIznosa::period(QDate& od, QDate& do_) {
    od = QDate::fromString(edtOdDatuma->text().trimmed(), QStringLiteral("d.M.yyyy"));
    do_ = QDate::fromString(edtDoDatuma->text().trimmed(), QStringLiteral("d.M.yyyy"));
    if (!od.isValid() || !do_.isValid()) {
        ShowMessage(QStringLiteral("Niste ispravno upisali period."));
        edtOdDatuma->setFocus();
        return false;
    }
    // One home currency over the whole period, else the check says which and stops.
    return funkcije::RazdobljeUKunama(*qStavke->Connection(), QDateTime(od, QTime(0, 0)),
                                      QDateTime(do_, QTime(0, 0)));
}

void TfrmFinancijskoIspravakOtvorenihIznosa::btnPrikaziClick() {
    QDate od, do_;
    // Checked before the query is closed, so a refused period leaves the previous list on screen.
    if (!period(od, do_))
        return;
    qStavke->Close();
    PostaviIspravakOtvorenih(*qStavke, ro_, od, do_, knjiga_);
    qStavke->Open();
    Columns(qStavke, {{"ID", ""}});
    btnPotvrdi->setEnabled(true);
}

void TfrmFinancijskoIspravakOtvorenihIznosa::btnPotvrdiClick() {
    if (!framework::ProvjeriPravoModula(QString::fromLatin1(knjiga_.modul), QStringLiteral("Izmjena"), true))
        return;
    QDate od, do_;
    // The period is read and checked again from the fields, since the correction takes its dates
    // from there and not from the rows shown in the grid.
    if (!period(od, do_))
        return;
    IspraviOtvoreneIznose(*qStavke->Connection(), ro_, od, do_, knjiga_);
    // Logged after the correction has returned, so one that ends in an exception leaves no entry
    // saying it was done.
    framework::UpisiAktivnost(QString::fromLatin1(knjiga_.modul), QStringLiteral("Ispravak otvorenih iznosa"),
                              QStringLiteral("Obavljen ispravak"), {});
    ShowMessage(QStringLiteral("Završeno."));
    close();
}

} // namespace ledger::knjizenje
