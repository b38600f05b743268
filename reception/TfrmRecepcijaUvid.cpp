/*
 * Shows reception stays and sales documents on six pages read through one set of filters, and
 * starts the work on them: reservations, check-ins, check-outs, eVisitor and Rentl.io runs, and
 * bills or offers. btnPrikaziClick is the centre: it refills the filter lists and reopens the
 * pages, and the actions that write call it again so that the grids show the new state. The tab
 * index ties everything together, since Upit, Grid, Selektiraj and OdabraniKljucevi take it to
 * find the page's query, grid and marked rows. A bill gathers the marked rows of the
 * accommodation, check-out and extras pages, whichever page is in front. Opening the window or
 * FiltrirajNaBoravak loads twice: first to fill the lists a choice is looked up in, then to read
 * the pages with that choice.
 */
#include "reception/TfrmRecepcijaUvid.h"

#include "reception/ApiEVisitorThread.h"
#include "reception/ApiEVisitorThreadNovo.h"
#include "reception/ApiRentlThread.h"
#include "reception/Prijave.h"
#include "reception/Racuni.h"
#include "reception/RecepcijaRentlPostavke.h"
#include "reception/Rezervacije.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/StatusKupcaUsluge.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/PregledDokumenta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "reception/TfrmRecepcijaUvidIspis.h"
#include "reception/TfrmRecepcijaUvidNapraviRacun.h"
#include "reception/TfrmRecepcijaUvidOdjava.h"
#include "reception/TfrmRecepcijaUvidPrijave.h"
#include "reception/TfrmRecepcijaUvidRezervacija.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "shell/MdiRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reception {

namespace {

// The first entry of every filter list carries an empty string as its data, so an empty result
// here means "no condition"; otvori tests for exactly that before it adds a WHERE term.
QString odabraniFilter(const QComboBox* cb) {
    return cb->currentData().toString();
}

// The columns of a stay page: the business unit's code and the room and guest names.
const QString kStupciBoravka = QStringLiteral(
    "SELECT CAST(k.ID AS text) AS ID, pj.Oznaka AS PJ, k.DatumRezervacije, k.Rezervacija, p.Naziv1 AS Soba,"
    " k.OrganizacijskaJedinica AS Turist, k.SmjestajOdDatuma, k.SmjestajDoDatuma, k.BrojOsoba, r.Naziv AS "
    "Usluga,"
    " k.CijenaUValuti, k.Cijena, k.PopustPosto, k.PostotakZaCjenuSmjestaja, k.BoravakOdDatuma, "
    "k.BoravakDoDatuma,"
    " k.eVisitorDatumVrijemePrijave, k.eVisitorDatumVrijemeOdjave, CAST(k.eVisitorID AS text) AS eVisitorID,"
    " k.Odjavljen, k.IznosPredujma, CAST(k.RacunSmjestajStavkaID AS text) AS RacunSmjestajStavkaID,"
    " CAST(k.RacunPristojbaStavkaID AS text) AS RacunPristojbaStavkaID,"
    " CAST(k.RacunPredujamStavkaID AS text) AS RacunPredujamStavkaID, CAST(k.PoslovniPartnerID AS text) AS "
    "SobaID"
    " FROM PoslovniPartneriKontakti k JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID"
    " LEFT JOIN FakturiranjeRoba r ON r.ID = k.VrstaUslugeID"
    " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = k.PoslovnaJedinicaID");

// The ID is cast to text because the window passes keys around as strings and binds them back
// through CAST(... AS uuid). The guest is a LEFT JOIN, yet otvori also demands that the document
// has both a room and a guest, so sales documents made without a stay do not appear here.
const QString kStupciDokumenata = QStringLiteral(
    "SELECT CAST(z.ID AS text) AS ID, pj.Oznaka AS PJ, sk.Oznaka AS SK, d.Naziv AS Dokument, z.Datum, z.Broj,"
    " p.Naziv1 AS Soba, g.OrganizacijskaJedinica AS Turist, z.NaTemelju, z.IznosUkupnoPotrazuje"
    " FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
    " JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID"
    " JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID"
    " JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID"
    " LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID"
    " LEFT JOIN PoslovniPartneriKontakti g ON g.ID = z.PoslovniPartnerKontaktID");

// Builds a read-only grid that marks whole rows and allows several at once. The marked rows are
// what the bill, the print and the eVisitor runs work on, so all six pages must be created through
// this helper to behave alike.
framework::TDBGrid* noviGrid(QWidget* roditelj, ado::TDataSource* ds,
                             const QList<framework::TColumn>& stupci) {
    auto* g = new framework::TDBGrid(roditelj);
    g->SetEditing(false);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A page's choice is the rows the receptionist marked: a page never touched chooses nothing.
    g->OznaciTekuciRed = false;
    // The grid reads through the data source, so reopening the query behind it is enough to change
    // what the page shows; btnPrikaziClick relies on this and does not touch the grids.
    g->SetDataSource(ds);
    g->SetColumns(stupci);
    return g;
}

} // namespace

// Creates the queries, filters, pages and buttons and connects them, but reads no page yet: the
// first load happens in FormShow, when the dates are set and the lists can be filled.
TfrmRecepcijaUvid::TfrmRecepcijaUvid(QWidget* owner, ado::TADOConnection& conn, const QString& modul)
    : framework::TfrmInheritForm(owner), FModul(modul), conn_(conn) {
    setObjectName(QStringLiteral("frmRecepcijaUvid"));
    SetCaption(QStringLiteral("Recepcija uvid"));
    // A failed lookup leaves ro_ empty and the window still opens. An empty ro_ is later bound as
    // NULL, and since nothing equals NULL in SQL, the list of business units and both document
    // pages then stay empty, while the stay pages, which do not filter on it, still fill.
    try {
        ro_ = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    } catch (const std::exception&) {
    }
    qRezervacije = AddQuery(QStringLiteral("qRezervacije"));
    qPrijava = AddQuery(QStringLiteral("qPrijava"));
    qOdjava = AddQuery(QStringLiteral("qOdjava"));
    qSmjestaj = AddQuery(QStringLiteral("qSmjestaj"));
    qDodatno = AddQuery(QStringLiteral("qDodatno"));
    qRacuni = AddQuery(QStringLiteral("qRacuni"));
    // The six queries share the window's connection. Their SQL is not set here: otvori composes it
    // anew on each load, because the conditions depend on the filters and the page.
    for (ado::TADOQuery* q : {qRezervacije, qPrijava, qOdjava, qSmjestaj, qDodatno, qRacuni})
        q->SetConnection(&conn_);

    auto* glavni = new QVBoxLayout(this);
    auto* filteri = new QGroupBox(this);
    auto* fl = new QGridLayout(filteri);
    rbSviDatumi = new QRadioButton(QStringLiteral("Svi"), filteri);
    rbPeriod = new QRadioButton(QStringLiteral("Od datuma"), filteri);
    meOdDatuma = new framework::TKWDateEdit(filteri);
    meDoDatuma = new framework::TKWDateEdit(filteri);
    auto* period = new QHBoxLayout;
    period->addWidget(rbSviDatumi);
    period->addWidget(rbPeriod);
    period->addWidget(meOdDatuma);
    period->addWidget(new QLabel(QStringLiteral("Do datuma"), filteri));
    period->addWidget(meDoDatuma);
    fl->addLayout(period, 0, 0, 1, 2);
    lePoslovniPartner = new QComboBox(filteri);
    lePoslovniPartnerKontakt = new QComboBox(filteri);
    edtRezervacija = new QLineEdit(filteri);
    lePoslovnaJedinica = new QComboBox(filteri);
    leDokumenti = new QComboBox(filteri);
    leStatusDokumenata = new QComboBox(filteri);
    cbSamoNefakturirani =
        new QCheckBox(QStringLiteral("Prikaži samo one dokumente koji nisu fakturirani"), filteri);
    // On from the start, so what is already billed is left out. It affects the check-out page (no
    // tourist tax item yet), the accommodation page (no accommodation item yet) and the extras
    // page (no document based on it yet); the reservations, check-ins and bills ignore it.
    cbSamoNefakturirani->setChecked(true);
    // Puts a caption and its field into one grid cell, with the field taking the spare width. It
    // captures by reference, which is fine because it is called only inside this constructor.
    const auto red = [&](int r, int c, const QString& natpis, QWidget* w) {
        auto* l = new QHBoxLayout;
        l->addWidget(new QLabel(natpis, filteri));
        l->addWidget(w, 1);
        fl->addLayout(l, r, c);
    };
    red(1, 0, QStringLiteral("Smještajna jedinica:"), lePoslovniPartner);
    red(1, 1, QStringLiteral("Turist / Gost:"), lePoslovniPartnerKontakt);
    red(2, 0, QStringLiteral("Rezervacija:"), edtRezervacija);
    red(2, 1, QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    red(3, 0, QStringLiteral("Dokumenti:"), leDokumenti);
    red(3, 1, QStringLiteral("Status dokumenata:"), leStatusDokumenata);
    fl->addWidget(cbSamoNefakturirani, 4, 0, 1, 2);
    auto* vrh = new QHBoxLayout;
    vrh->addWidget(filteri, 1);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    vrh->addWidget(btnPrikazi, 0, Qt::AlignBottom);
    glavni->addLayout(vrh);

    pcUnos = new QTabWidget(this);
    // The columns shared by the first three pages. Each page copies this list and appends its own,
    // so a column added here appears on reservations, check-ins and check-outs at once, and its
    // field must exist in kStupciBoravka.
    const QList<framework::TColumn> boravak{
        {QStringLiteral("PJ"), QStringLiteral("PJ")},
        {QStringLiteral("DatumRezervacije"), QStringLiteral("Datum")},
        {QStringLiteral("Rezervacija"), QStringLiteral("Rezervacija")},
        {QStringLiteral("Soba"), QStringLiteral("Soba / Apartman")},
        {QStringLiteral("Turist"), QStringLiteral("Turist / Gost")},
        {QStringLiteral("SmjestajOdDatuma"), QStringLiteral("Od datuma")},
        {QStringLiteral("SmjestajDoDatuma"), QStringLiteral("Do datuma")}};
    auto rez = boravak;
    rez << framework::TColumn{QStringLiteral("BrojOsoba"), QStringLiteral("Broj osoba")}
        << framework::TColumn{QStringLiteral("Usluga"), QStringLiteral("Usluga")}
        << framework::TColumn{QStringLiteral("Cijena"), QStringLiteral("Cijena")};
    auto prijava = boravak;
    prijava << framework::TColumn{QStringLiteral("BoravakOdDatuma"), QStringLiteral("Datum prijave")}
            << framework::TColumn{QStringLiteral("PostotakZaCjenuSmjestaja"), QStringLiteral("Plaća %")}
            << framework::TColumn{QStringLiteral("eVisitorDatumVrijemePrijave"),
                                  QStringLiteral("Datum prijave na eVisitor")};
    auto odjava = boravak;
    odjava << framework::TColumn{QStringLiteral("BoravakOdDatuma"), QStringLiteral("Prijava")}
           << framework::TColumn{QStringLiteral("BoravakDoDatuma"), QStringLiteral("Odjava")}
           << framework::TColumn{QStringLiteral("eVisitorDatumVrijemeOdjave"),
                                 QStringLiteral("Datum odjave na eVisitor")};
    const QList<framework::TColumn> smjestaj{
        {QStringLiteral("PJ"), QStringLiteral("PJ")},
        {QStringLiteral("Soba"), QStringLiteral("Soba / Apartman")},
        {QStringLiteral("Turist"), QStringLiteral("Turist / Gost")},
        {QStringLiteral("SmjestajOdDatuma"), QStringLiteral("Od datuma")},
        {QStringLiteral("SmjestajDoDatuma"), QStringLiteral("Do datuma")},
        {QStringLiteral("PostotakZaCjenuSmjestaja"), QStringLiteral("Plaća %")},
        {QStringLiteral("BrojOsoba"), QStringLiteral("Broj osoba")},
        {QStringLiteral("Usluga"), QStringLiteral("Usluga")}};
    // Used for both the extras and the bills. The field names are the aliases of
    // kStupciDokumenata, so an alias renamed there must be renamed here too.
    const QList<framework::TColumn> dokumenti{
        {QStringLiteral("PJ"), QStringLiteral("PJ")},
        {QStringLiteral("SK"), QStringLiteral("SK")},
        {QStringLiteral("Dokument"), QStringLiteral("Dokument")},
        {QStringLiteral("Datum"), QStringLiteral("Datum")},
        {QStringLiteral("Broj"), QStringLiteral("Broj")},
        {QStringLiteral("Soba"), QStringLiteral("Soba / Apartman")},
        {QStringLiteral("Turist"), QStringLiteral("Turist / Gost")},
        {QStringLiteral("NaTemelju"), QStringLiteral("Na temelju")},
        {QStringLiteral("IznosUkupnoPotrazuje"), QStringLiteral("Iznos")}};
    // Each grid is bound to the query of its own page. The pairing has to agree with the arrays in
    // Upit and Grid, or the rows marked in one grid would be read from another page's query.
    grdRezervacije = noviGrid(pcUnos, AddDataSource(qRezervacije), rez);
    grdPrijava = noviGrid(pcUnos, AddDataSource(qPrijava), prijava);
    grdOdjava = noviGrid(pcUnos, AddDataSource(qOdjava), odjava);
    grdSmjestaj = noviGrid(pcUnos, AddDataSource(qSmjestaj), smjestaj);
    grdDodatno = noviGrid(pcUnos, AddDataSource(qDodatno), dokumenti);
    grdRacuni = noviGrid(pcUnos, AddDataSource(qRacuni), dokumenti);
    // The order of the tabs is part of the logic: the tab's index is compared with the ts
    // constants and used as the index into the arrays of Upit and Grid. A page added or moved here
    // needs the same change there.
    pcUnos->addTab(grdRezervacije, QStringLiteral("Rezervacije"));
    pcUnos->addTab(grdPrijava, QStringLiteral("Prijava"));
    pcUnos->addTab(grdOdjava, QStringLiteral("Odjava"));
    pcUnos->addTab(grdSmjestaj, QStringLiteral("Smještaj"));
    pcUnos->addTab(grdDodatno, QStringLiteral("Dodatne usluge"));
    pcUnos->addTab(grdRacuni, QStringLiteral("Računi"));
    glavni->addWidget(pcUnos, 1);

    auto* oznaci = new QHBoxLayout;
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), this);
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznaci->addWidget(btnSelecAll);
    oznaci->addWidget(btnUnselectAll);
    oznaci->addWidget(new QLabel(QStringLiteral("Ctrl + Klik - označi / odznači sve"), this));
    oznaci->addStretch();
    glavni->addLayout(oznaci);
    auto* dno = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Nova rezervacija"), this);
    btnPromjeni = new QPushButton(QStringLiteral("Izmjena rezervacije"), this);
    btnIspis = new QPushButton(QStringLiteral("Pregled"), this);
    btnOtvoriDokument = new QPushButton(QStringLiteral("Otvori dokument"), this);
    btnPregledajDokument = new QPushButton(QStringLiteral("Pregledaj dokument"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    btnPrijavaOdjava = new QPushButton(QStringLiteral("Prijava"), this);
    btnNapraviRacun = new QPushButton(QStringLiteral("Napravi račun"), this);
    btnEVisitor = new QPushButton(QStringLiteral("eVisitor"), this);
    btnRentl = new QPushButton(QStringLiteral("Rentl.io"), this);
    for (QPushButton* b : {btnDodaj, btnPromjeni, btnPrijavaOdjava, btnEVisitor, btnIspis, btnOtvoriDokument,
                           btnPregledajDokument, btnNapraviRacun, btnRentl})
        dno->addWidget(b);
    dno->addStretch();
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    // The signals are connected after the tabs are added. QTabWidget emits currentChanged when its
    // first tab goes in, and with an earlier connection pcUnosChange would run before the buttons
    // it changes exist.
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(pcUnos, &QTabWidget::currentChanged, this, [this] { pcUnosChange(); });
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    framework::On(btnPromjeni, &QPushButton::clicked, this, [this] { btnPromjeniClick(); });
    framework::On(btnIspis, &QPushButton::clicked, this, [this] { btnIspisClick(); });
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(btnPregledajDokument, &QPushButton::clicked, this, [this] { btnPregledajDokumentClick(); });
    // Marks the page that is in front at the moment of the click, as the index is read inside the
    // handler and not when connecting.
    framework::On(btnSelecAll, &QPushButton::clicked, this,
                  [this] { Selektiraj(pcUnos->currentIndex(), true); });
    framework::On(btnUnselectAll, &QPushButton::clicked, this,
                  [this] { Selektiraj(pcUnos->currentIndex(), false); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnPrijavaOdjava, &QPushButton::clicked, this, [this] { btnPrijavaOdjavaClick(); });
    framework::On(btnNapraviRacun, &QPushButton::clicked, this, [this] { btnNapraviRacunClick(); });
    framework::On(btnEVisitor, &QPushButton::clicked, this, [this] { btnEVisitorClick(); });
    framework::On(btnRentl, &QPushButton::clicked, this, [this] { btnRentlClick(); });
    // The reservations' menu: a bill or an offer of the selection.
    grdRezervacije->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdRezervacije, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        QAction* racun = m.addAction(QStringLiteral("Napravi račun"));
        QAction* ponuda = m.addAction(QStringLiteral("Napravi ponudu"));
        QAction* izbor = m.exec(grdRezervacije->viewport()->mapToGlobal(p));
        // Closing the menu without a choice returns no action, and nothing is started.
        if (!izbor)
            return;
        FPonuda = izbor == ponuda;
        (void)racun;
        // This handler is connected directly and not through framework::On, so the action is
        // passed to Guard by hand; Qt does not support exceptions that leave a slot.
        framework::Guard([this] { btnNapraviRacunClick(); });
    });
    for (framework::TDBGrid* g : {grdRezervacije, grdPrijava, grdSmjestaj, grdDodatno, grdRacuni})
        framework::On(g, &QAbstractItemView::doubleClicked, this, [this] { btnPromjeniClick(); });
    // QComboBox emits activated for a choice made by the user and not for setCurrentIndex, so
    // refilling the list or restoring its entry in napuniPopis does not overwrite the reservation
    // typed in the filter.
    framework::On(lePoslovniPartnerKontakt, &QComboBox::activated, this,
                  [this] { RezervacijaKodPromjeneGosta(); });
}

// Refills a filter list from a query whose first column is the key and second the shown text, and
// puts the earlier choice back. A third column, if the query has one, is kept beside the entry;
// the guest list uses it for the reservation's mark.
void TfrmRecepcijaUvid::napuniPopis(QComboBox* cb, const QString& sql, const QString& prazno) {
    // Read before clear(), which would lose it. On the first fill the list has no current entry,
    // the data converts to an empty string and the "all" entry is found again below.
    const QString prije = cb->currentData().toString();
    cb->clear();
    cb->addItem(prazno, QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    // Only the business units are limited to the organisation, so the parameter is set only where
    // the text has it. An empty ro_ goes in as NULL because an empty string cannot be cast to uuid
    // and would make the query fail.
    if (sql.contains(QLatin1String(":ro")))
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_.isEmpty() ? QVariant() : QVariant(ro_));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cb->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
        // Kept under the role after Qt::UserRole, as Qt::UserRole itself holds the key that
        // currentData() and findData() work with.
        if (q.FieldCount() > 2)
            cb->setItemData(cb->count() - 1, q.Fields(2).AsString(), Qt::UserRole + 1);
    }
    const int i = cb->findData(prije);
    // An entry that is no longer in the list falls back to index 0, which means no filter, and not
    // to index -1 with a blank field.
    cb->setCurrentIndex(i < 0 ? 0 : i);
}

// Sets the starting period and the default document kind, then loads the pages. The date and
// settings lookups may fail without keeping the window shut.
void TfrmRecepcijaUvid::FormShow() {
    TfrmInheritForm::FormShow();
    // While Skip is set, RezervacijaKodPromjeneGosta returns at once, so the preparation of the
    // filters cannot change the reservation field. It must be cleared before the user gets the
    // window.
    Skip = true;
    rbPeriod->setChecked(true);
    const QDate danas = QDate::currentDate();
    meOdDatuma->SetDate(QDate(danas.year(), danas.month(), 1));
    // The last day of the month comes from the first day of the next one minus a day, which
    // handles months of any length and the turn of the year: in February 2024 it gives 1 March
    // less one day, so 29 February; in December it gives 31 December.
    meDoDatuma->SetDate(QDate(danas.year(), danas.month(), 1).addMonths(1).addDays(-1));
    try {
        const int uid = framework::UidKorisnika(conn_);
        const QVariant od = framework::Skalar(
            conn_,
            QStringLiteral(
                "SELECT p.KnjizenjeOdDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1"),
            {{QStringLiteral("uid"), uid}});
        const QVariant do_ = framework::Skalar(
            conn_,
            QStringLiteral(
                "SELECT p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1"),
            {{QStringLiteral("uid"), uid}});
        // The user's own posting period replaces the current month only when both ends are set.
        // With one end missing, or if the lookup fails before this point, the month set above
        // stays, so the two fields are not mixed from different sources.
        if (!od.isNull() && !do_.isNull()) {
            meOdDatuma->SetDate(od.toDate());
            meDoDatuma->SetDate(do_.toDate());
        }
    } catch (const std::exception&) {
    }
    try {
        const QString zadani =
            framework::Skalar(conn_, QStringLiteral("SELECT CAST(DefDokumentUvidRecepcijaID AS text)"
                                                    " FROM PostavkeOpce LIMIT 1"))
                .toString();
        // Needed before the lookup below: the document kinds are put into the list by
        // btnPrikaziClick, so without this call findData would have nothing to find.
        btnPrikaziClick();
        const int i = leDokumenti->findData(zadani);
        // A setting that is empty, or names a kind not in the list (the list holds kinds of sales
        // classes only), leaves "Svi" chosen.
        if (!zadani.isEmpty() && i >= 0)
            leDokumenti->setCurrentIndex(i);
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Greška u dohvatu parametara fiskalizacije iz općih postavki.") + kCRLF + kCRLF +
            ado::messageOf(e));
    }
    Skip = false;
    pcUnos->setCurrentIndex(tsRezervacije);
    // Called explicitly because setCurrentIndex emits no signal when the first page is already in
    // front, and the buttons would then keep the state in which they were created.
    pcUnosChange();
    btnPrikazi->setFocus();
    // The second load: the first one ran before the default document kind was chosen, so the
    // extras page has to be read again with it.
    btnPrikaziClick();
}

// Reloads the filter lists and the six pages. Everything that changes data in this window ends
// here, so the marked rows and the cursor of the pages must be taken before the call or set again
// after it.
void TfrmRecepcijaUvid::btnPrikaziClick() {
    const bool period = rbPeriod->isChecked();
    if (period) {
        const QVariant od = meOdDatuma->Date();
        const QVariant do_ = meDoDatuma->Date();
        // A missing date or a start after the end leaves the window as it was: no message is shown
        // and neither the lists nor the pages are touched. Equal dates pass and give a period of
        // one day.
        if (od.isNull() || do_.isNull() || od.toDate() > do_.toDate())
            return;
    }
    napuniPopis(
        lePoslovnaJedinica,
        QStringLiteral("SELECT CAST(ID AS text), Oznaka || ' - ' || Naziv FROM FakturiranjePoslovneJedinice"
                       " WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv"),
        QStringLiteral("Sve"));
    napuniPopis(lePoslovniPartner,
                QStringLiteral(
                    "SELECT CAST(ID AS text), Naziv1 FROM PoslovniPartneri ORDER BY SmjestajnaJedinica DESC,"
                    " Naziv1"),
                QStringLiteral("Sve"));
    // The third column brings the guest's reservation mark along, from which
    // RezervacijaKodPromjeneGosta fills the reservation filter without another query.
    napuniPopis(
        lePoslovniPartnerKontakt,
        QStringLiteral(
            "SELECT CAST(ID AS text), OrganizacijskaJedinica, Rezervacija FROM PoslovniPartneriKontakti"
            " WHERE OrganizacijskaJedinica IS NOT NULL ORDER BY OrganizacijskaJedinica"),
        QStringLiteral("Svi"));
    napuniPopis(
        leDokumenti,
        QStringLiteral(
            "SELECT CAST(d.ID AS text), d.Naziv FROM FakturiranjeDokumenti d"
            " JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Prodaja = 1 ORDER BY d.Naziv"),
        QStringLiteral("Svi"));
    napuniPopis(leStatusDokumenata,
                QStringLiteral("SELECT CAST(ID AS text), Naziv FROM StatusiKnjizenja ORDER BY Naziv"),
                QStringLiteral("Svi"));
    Otvori_qRezervacije();
    Otvori_qPrijava();
    Otvori_qOdjava();
    Otvori_qSmjestaj();
    Otvori_qDodatno();
    Otvori_qRacuni();
    // With a reservation typed in, its rows on the three pages a bill is made from are marked at
    // once, so "Napravi račun" can follow directly. This has to come after the pages are open,
    // since Selektiraj skips a closed or empty one.
    if (!edtRezervacija->text().trimmed().isEmpty()) {
        for (int s : {tsOdjava, tsSmjestaj, tsDodatno})
            Selektiraj(s, true);
    }
}

// Composes the page's SQL from its column list, the conditions the filters ask for and a sort
// order, then binds the values and opens the query. Pages up to tsSmjestaj read stays; the two
// after it read sales documents. User input enters as parameters, not as text joined into the
// statement.
void TfrmRecepcijaUvid::otvori(int stranica) {
    ado::TADOQuery* q = Upit(stranica);
    const bool period = rbPeriod->isChecked();
    const QDate od = meOdDatuma->Date().toDate();
    const QDate do_ = meDoDatuma->Date().toDate();
    const QString soba = odabraniFilter(lePoslovniPartner);
    const QString gost = odabraniFilter(lePoslovniPartnerKontakt);
    const QString rezervacija = edtRezervacija->text().trimmed();
    QStringList uvjeti;
    QString sql;
    // The comparison depends on the order of the ts constants: the four stay pages come first,
    // then extras and bills. The aliases in the conditions follow from it, k for a stay and z, g,
    // kl and d for a document.
    if (stranica <= tsSmjestaj) {
        sql = kStupciBoravka;
        // Reservations are rows that carry a reservation mark and pay more than 0 percent of the
        // price. A guest of the reservation who pays 0 percent is therefore not listed here, but
        // can appear among the check-ins and check-outs.
        if (stranica == tsRezervacije)
            uvjeti << QStringLiteral("k.Rezervacija IS NOT NULL AND k.PostotakZaCjenuSmjestaja > 0");
        if (stranica == tsSmjestaj)
            uvjeti << QStringLiteral("k.PostotakZaCjenuSmjestaja > 0");
        // The period's days whole: a check-out at 10:00 on its last day lies within it.
        if (period)
            uvjeti << (stranica == tsRezervacije || stranica == tsSmjestaj
                           ? QStringLiteral("k.SmjestajOdDatuma >= CAST(:od AS date) AND k.SmjestajDoDatuma "
                                            "< CAST(:do AS date) + 1")
                           : QStringLiteral("k.BoravakOdDatuma >= CAST(:od AS date) AND k.BoravakDoDatuma "
                                            "< CAST(:do AS date) + 1"));
        if (!soba.isEmpty())
            uvjeti << QStringLiteral("k.PoslovniPartnerID = CAST(:soba AS uuid)");
        // A reservation is wider than one guest: when it is given, the guest filter gives way so
        // that the other guests of the same reservation are listed too. Choosing a guest fills in
        // the reservation, so both conditions together would shrink the page back to that one
        // person.
        if (!gost.isEmpty() && rezervacija.isEmpty())
            uvjeti << QStringLiteral("k.ID = CAST(:gost AS uuid)");
        if (!rezervacija.isEmpty())
            uvjeti << QStringLiteral("k.Rezervacija = :rezervacija");
        // The two pages look at different items of the same row: the check-out page at the tourist
        // tax, the accommodation page at the stay itself. A stay billed without the tax thus
        // leaves the accommodation page and remains among the check-outs.
        if (cbSamoNefakturirani->isChecked() && stranica == tsOdjava)
            uvjeti << QStringLiteral("k.RacunPristojbaStavkaID IS NULL");
        if (cbSamoNefakturirani->isChecked() && stranica == tsSmjestaj)
            uvjeti << QStringLiteral("k.RacunSmjestajStavkaID IS NULL");
    } else {
        sql = kStupciDokumenata;
        const bool dodatno = stranica == tsDodatno;
        // Together with the condition v.ID IS NULL further down this keeps the documents no other
        // document is based on. Both halves hang on the same test: the join without the condition
        // would repeat a document once for every link it has.
        if (dodatno && cbSamoNefakturirani->isChecked())
            sql += QStringLiteral(" LEFT JOIN FakturiranjeVeze v ON v.NaTemeljuID = z.ID");
        // The class of the document splits the two pages: bills and cash bills go to the last one,
        // the rest to the extras, so a document cannot be on both.
        uvjeti << QStringLiteral("z.RadnaOrganizacijaID = CAST(:ro AS uuid)")
               << QStringLiteral("z.PoslovniPartnerID IS NOT NULL AND z.PoslovniPartnerKontaktID IS NOT NULL")
               << (dodatno ? QStringLiteral("kl.Naziv NOT IN ('Računi', 'Gotovinski računi')")
                           : QStringLiteral("kl.Naziv IN ('Računi', 'Gotovinski računi')"));
        if (period)
            uvjeti << QStringLiteral("z.Datum::date BETWEEN :od AND :do");
        if (!soba.isEmpty())
            uvjeti << QStringLiteral("z.PoslovniPartnerID = CAST(:soba AS uuid)");
        // On the extras a typed reservation again takes the place of the guest. The bills page has
        // no reservation condition, so there the guest filter stays in force.
        if (!gost.isEmpty() && (!dodatno || rezervacija.isEmpty()))
            uvjeti << (dodatno ? QStringLiteral("g.ID = CAST(:gost AS uuid)")
                               : QStringLiteral("z.PoslovniPartnerKontaktID = CAST(:gost AS uuid)"));
        if (dodatno && !rezervacija.isEmpty())
            uvjeti << QStringLiteral("g.Rezervacija = :rezervacija");
        if (!odabraniFilter(lePoslovnaJedinica).isEmpty())
            uvjeti << QStringLiteral("z.PoslovnaJedinicaID = CAST(:pj AS uuid)");
        // A chosen document kind replaces the condition on sales classes instead of joining it, as
        // the list offers kinds of sales classes only. The bills page does not look at this
        // filter.
        if (dodatno)
            uvjeti << (odabraniFilter(leDokumenti).isEmpty()
                           ? QStringLiteral("kl.Prodaja = 1")
                           : QStringLiteral("d.ID = CAST(:dokument AS uuid)"));
        if (!odabraniFilter(leStatusDokumenata).isEmpty())
            uvjeti << QStringLiteral("z.StatusKnjizenjaID = CAST(:status AS uuid)");
        if (dodatno && cbSamoNefakturirani->isChecked())
            uvjeti << QStringLiteral("v.ID IS NULL");
    }
    // "Svi" with no other filter leaves a page without conditions.
    if (!uvjeti.isEmpty())
        sql += QStringLiteral(" WHERE ") + uvjeti.join(QStringLiteral(" AND "));
    // The order fixes the row numbers that OdabraniKljucevi later reads. For a bill this matters:
    // its room and guest come from the first marked row, so from the earliest stay among those
    // marked.
    sql += stranica <= tsSmjestaj ? QStringLiteral(" ORDER BY k.SmjestajOdDatuma, p.Naziv1, k.InsertTime")
                                  : QStringLiteral(" ORDER BY p.Naziv1, z.Datum, pj.Naziv, d.Naziv, z.Broj");
    // The query is closed before its text is replaced, since it may still be open from the
    // previous load with other conditions and parameters.
    q->Close();
    q->SQL.SetText(sql);
    const auto p = [q](const QString& ime, const QVariant& v) {
        if (q->SQL.Text().contains(QLatin1Char(':') + ime))
            q->Parameters.ParamByName(ime).SetValue(v);
    };
    p(QStringLiteral("od"), od);
    p(QStringLiteral("do"), do_);
    p(QStringLiteral("soba"), soba);
    p(QStringLiteral("gost"), gost);
    p(QStringLiteral("rezervacija"), rezervacija);
    p(QStringLiteral("ro"), ro_.isEmpty() ? QVariant() : QVariant(ro_));
    p(QStringLiteral("pj"), odabraniFilter(lePoslovnaJedinica));
    p(QStringLiteral("dokument"), odabraniFilter(leDokumenti));
    p(QStringLiteral("status"), odabraniFilter(leStatusDokumenata));
    q->Open();
}

// The order of the array is the order of the tabs. The clamp keeps an index outside 0 to 5 within
// the array: -1, which QTabWidget returns when no page is current, gives the reservations.
ado::TADOQuery* TfrmRecepcijaUvid::Upit(int stranica) const {
    ado::TADOQuery* const upiti[] = {qRezervacije, qPrijava, qOdjava, qSmjestaj, qDodatno, qRacuni};
    return upiti[std::clamp(stranica, 0, 5)];
}

// The counterpart of Upit: for the same index the two must return the grid and the query of the
// same page, as OdabraniKljucevi takes row numbers from one and values from the other.
framework::TDBGrid* TfrmRecepcijaUvid::Grid(int stranica) const {
    framework::TDBGrid* const gridovi[] = {grdRezervacije, grdPrijava, grdOdjava,
                                           grdSmjestaj,    grdDodatno, grdRacuni};
    return gridovi[std::clamp(stranica, 0, 5)];
}

// Adapts the buttons to the page in front. It first returns them to a common state and then
// changes what the page needs, so what one page hid or disabled does not carry over to the next.
void TfrmRecepcijaUvid::pcUnosChange() {
    const int s = pcUnos->currentIndex();
    btnOtvoriDokument->hide();
    btnPregledajDokument->hide();
    btnIspis->hide();
    for (QPushButton* b : {btnDodaj, btnPromjeni, btnPrijavaOdjava}) {
        b->setEnabled(true);
        b->show();
    }
    // The eVisitor button starts hidden and disabled and is brought back only for check-ins and
    // check-outs, where btnEVisitorClick sends an arrival or a departure.
    btnEVisitor->setText(QStringLiteral("eVisitor"));
    btnEVisitor->setEnabled(false);
    btnEVisitor->hide();
    switch (s) {
    case tsRezervacije:
        btnDodaj->setText(QStringLiteral("Nova rezervacija"));
        btnPromjeni->setText(QStringLiteral("Izmjena rezervacije"));
        btnPrijavaOdjava->setText(QStringLiteral("Prijava"));
        btnIspis->show();
        break;
    case tsPrijava:
        btnDodaj->setText(QStringLiteral("Nova prijava"));
        btnPromjeni->setText(QStringLiteral("Izmjena prijave"));
        btnPrijavaOdjava->setText(QStringLiteral("Daljnja prijava"));
        btnEVisitor->setText(QStringLiteral("eVisitor prijava"));
        btnEVisitor->setEnabled(true);
        btnEVisitor->show();
        break;
    case tsOdjava:
        btnDodaj->setText(QStringLiteral("Novo"));
        btnPromjeni->setText(QStringLiteral("Izmjena"));
        btnPrijavaOdjava->setText(QStringLiteral("Odjava"));
        // A check-out is made from an existing stay, so nothing is added or edited here; the two
        // buttons stay visible but grey, and the third opens the check-out of the current row.
        btnDodaj->setEnabled(false);
        btnPromjeni->setEnabled(false);
        btnEVisitor->setText(QStringLiteral("eVisitor odjava"));
        btnEVisitor->setEnabled(true);
        btnEVisitor->show();
        break;
    case tsSmjestaj:
        btnDodaj->setText(QStringLiteral("Novi smještaj"));
        btnPromjeni->setText(QStringLiteral("Izmjena smještaja"));
        btnDodaj->hide();
        btnPromjeni->hide();
        btnPrijavaOdjava->hide();
        break;
    // Covers the extras and the bills. Their rows are documents, which are opened or viewed and
    // not edited as stays, so the stay buttons are replaced by the two document buttons.
    default:
        btnDodaj->setText(QStringLiteral("+ Dodaj"));
        btnPromjeni->setText(QStringLiteral("Izmjeni"));
        btnDodaj->hide();
        btnPromjeni->hide();
        btnPrijavaOdjava->hide();
        btnOtvoriDokument->show();
        btnPregledajDokument->show();
        break;
    }
}

// Opens the reservation dialog, for a new reservation when id is empty. Returns true only after
// the dialog was confirmed and the pages were read again; a cancel returns false and leaves the
// pages as they are, and an error is shown here and also returns false.
bool TfrmRecepcijaUvid::UvidRezervacija(const QString& id) {
    try {
        TfrmRecepcijaUvidRezervacija f(this, conn_);
        f.TRezervacijaID = id;
        if (framework::ShowModal(f) != framework::mrOk)
            return false;
        btnPrikaziClick();
        if (id.isEmpty())
            qRezervacije->Last();
        else
            qRezervacije->Locate(QStringLiteral("ID"),
                                 id.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')),
                                 ado::loCaseInsensitive);
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za rezervaciju smještaja!") +
                               kCRLF + kCRLF + ado::messageOf(e));
        return false;
    }
}

// Adds a reservation or a check-in, depending on the page. Empty values for the id, reservation
// and room mean a guest who is not tied to any reservation.
void TfrmRecepcijaUvid::btnDodajClick() {
    if (pcUnos->currentIndex() == tsRezervacije)
        UvidRezervacija({});
    else if (pcUnos->currentIndex() == tsPrijava)
        UvidPrijava({}, {}, QStringLiteral("Nova prijava"), {});
}

// Edits the row the cursor is on, not the marked rows. Pages other than reservations and check-ins
// fall through without effect.
void TfrmRecepcijaUvid::btnPromjeniClick() {
    if (pcUnos->currentIndex() == tsRezervacije && qRezervacije->Active() && !qRezervacije->IsEmpty())
        UvidRezervacija(qRezervacije->FieldByName(QStringLiteral("ID")).AsString());
    else if (pcUnos->currentIndex() == tsPrijava && qPrijava->Active() && !qPrijava->IsEmpty())
        UvidPrijava(qPrijava->FieldByName(QStringLiteral("ID")).AsString(),
                    qPrijava->FieldByName(QStringLiteral("Rezervacija")).AsString(),
                    QStringLiteral("Izmjeni prijavu"),
                    qPrijava->FieldByName(QStringLiteral("SobaID")).AsString());
}

// Opens the check-in dialog; akcija tells it the purpose, such as a new check-in, a change or a
// further guest. The result is true only if the dialog was confirmed, and btnPrijavaOdjavaClick
// uses that to decide on the automatic eVisitor run.
bool TfrmRecepcijaUvid::UvidPrijava(const QString& id, const QString& rezervacija, const QString& akcija,
                                    const QString& soba) {
    try {
        // The number of check-ins still missing makes sense only for a reservation. A guest
        // without one gets 0, and the count is not asked for.
        const int nedostaje =
            rezervacija.trimmed().isEmpty() ? 0 : BrojPrijavaKojeNedostaju(conn_, rezervacija, soba);
        TfrmRecepcijaUvidPrijave f(this, conn_, FModul, id, akcija, nedostaje, soba);
        if (framework::ShowModal(f) != framework::mrOk)
            return false;
        btnPrikaziClick();
        // A new check-in gets its ID while it is saved, so the ID the dialog reports comes first
        // and the given one serves when it reports none.
        QString kljuc = f.SpremljeniID.isEmpty() ? id : f.SpremljeniID;
        kljuc.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        // Reopening the queries lost their position, so the cursor is put back on the saved row in
        // both. If the filters keep the row off a page, the last row of that page becomes the
        // current one.
        for (ado::TADOQuery* q : {qRezervacije, qPrijava})
            if (q->Active() && !q->Locate(QStringLiteral("ID"), kljuc, ado::loCaseInsensitive))
                q->Last();
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za prijavu.") + kCRLF + kCRLF +
                               ado::messageOf(e));
        return false;
    }
}

// Opens the check-out dialog for one stay. After a confirmed check-out the pages are read again
// and the cursor returns to the stay on the check-in and check-out pages, or to the last row where
// the stay is no longer listed, for instance outside the period.
bool TfrmRecepcijaUvid::UvidOdjava(const QString& id) {
    try {
        TfrmRecepcijaUvidOdjava f(this, conn_, id);
        if (framework::ShowModal(f) != framework::mrOk)
            return false;
        btnPrikaziClick();
        for (ado::TADOQuery* q : {qPrijava, qOdjava})
            if (q->Active() && !q->Locate(QStringLiteral("ID"), id, ado::loCaseInsensitive))
                q->Last();
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za odjavu!") + kCRLF + kCRLF +
                               ado::messageOf(e));
        return false;
    }
}

// The two texts differ because the way on differs: on the reservations a reservation has to be
// picked, while on the check-ins a guest without a reservation is entered with another button.
QString TfrmRecepcijaUvid::PorukaBezRezervacijeZaPrijavu(bool naRezervacijama) {
    if (naRezervacijama)
        return QStringLiteral("Nije odabrana rezervacija: na stranici \"Rezervacije\" odaberite rezervaciju "
                              "(s oznakom rezervacije i sobom) čijeg gosta prijavljujete.");
    return QStringLiteral(
        "Nije odabrana prijava rezervacije: daljnjeg gosta prijavite na prijavi rezervacije "
        "(s oznakom rezervacije i sobom), a gosta bez rezervacije gumbom \"Nova prijava\".");
}

// On the check-out page it checks the current stay out. On the reservations it opens the
// reservation's own row as the first check-in and then, if guests are still missing, a second
// dialog for the next one. On the check-ins it goes straight to the missing guest.
void TfrmRecepcijaUvid::btnPrijavaOdjavaClick() {
    const int s = pcUnos->currentIndex();
    if (s == tsOdjava) {
        if (qOdjava->Active() && !qOdjava->IsEmpty())
            UvidOdjava(qOdjava->FieldByName(QStringLiteral("ID")).AsString());
        return;
    }
    if (s != tsRezervacije && s != tsPrijava)
        return;
    ado::TADOQuery* q = s == tsRezervacije ? qRezervacije : qPrijava;
    // Without a reservation there is no one to check in: the receptionist is told what to choose.
    if (!q->Active() || q->IsEmpty()) {
        framework::ShowMessage(PorukaBezRezervacijeZaPrijavu(s == tsRezervacije));
        return;
    }
    // Copied into strings before any dialog opens: a confirmed dialog reloads the pages, and the
    // cursor may then stand on another row, so reading the fields later could mix two
    // reservations.
    const QString id = q->FieldByName(QStringLiteral("ID")).AsString().trimmed();
    const QString rezervacija = q->FieldByName(QStringLiteral("Rezervacija")).AsString().trimmed();
    const QString soba = q->FieldByName(QStringLiteral("SobaID")).AsString().trimmed();
    if (id.isEmpty() || rezervacija.isEmpty() || soba.isEmpty()) {
        framework::ShowMessage(PorukaBezRezervacijeZaPrijavu(s == tsRezervacije));
        return;
    }
    // From the reservations the reservation's own row becomes the first guest's check-in.
    bool otvoreno = false;
    bool potvrdjeno = false;
    if (s == tsRezervacije) {
        potvrdjeno = UvidPrijava(id, rezervacija, QStringLiteral("Izmjeni prijavu"), soba);
        otvoreno = true;
    }
    // Counted after the first dialog, so a check-in just saved is taken into account. If one guest
    // is still missing at this point, one more dialog opens; further guests need another click.
    const bool nedostaje = BrojPrijavaKojeNedostaju(conn_, rezervacija, soba) > 0;
    if (nedostaje) {
        // The result replaces that of the first dialog, so the automatic eVisitor run below
        // depends on the dialog opened last.
        potvrdjeno = UvidPrijava(id, rezervacija, QStringLiteral("Dopuna prijave"), soba);
        otvoreno = true;
    }
    // The run needs a dialog that was opened and confirmed and the setting switched on. The
    // check-in page is brought to the front and marked whole, because btnEVisitorClick works on
    // the marked rows; it then passes over guests who already have an eVisitorID, so the others
    // listed on the page are sent together.
    if (otvoreno && potvrdjeno && AutomatskaPrijavaNaEVisitor()) {
        framework::ShowMessage(QStringLiteral("Prijava na eVisitor... "));
        pcUnos->setCurrentIndex(tsPrijava);
        Selektiraj(tsPrijava, true);
        btnEVisitorClick();
        return;
    }
    // The count is the one taken before the second dialog. The message therefore appears when no
    // further guest was asked for, and not directly after the last one was entered.
    if (!nedostaje)
        framework::ShowMessage(QStringLiteral("Dodane su sve prijave!"));
}

// Returns true only when the setting is exactly 1. The max with coalesce gives 0 for an empty
// table, and a failed query also counts as switched off, so a check-in itself is not stopped by
// it.
bool TfrmRecepcijaUvid::AutomatskaPrijavaNaEVisitor() {
    try {
        return framework::Skalar(
                   conn_, QStringLiteral("SELECT coalesce(max(AutoeVisitorPrijava), 0) FROM PostavkeOpce"))
                   .toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// Sends the marked check-ins or check-outs to eVisitor. The check-in branch receives an answer,
// shows it and reloads the pages; the check-out branch starts its run and returns without reading
// an answer or reloading.
void TfrmRecepcijaUvid::btnEVisitorClick() {
    const int s = pcUnos->currentIndex();
    if (s == tsRezervacije || s == tsPrijava) {
        if (!qPrijava->Active() || grdPrijava->selectionModel()->selectedRows().isEmpty())
            return;
        QStringList kljucevi;
        const int id = qPrijava->FieldByName(QStringLiteral("ID")).Index();
        const int ev = qPrijava->FieldByName(QStringLiteral("eVisitorID")).Index();
        QList<int> redovi;
        for (const QModelIndex& i : grdPrijava->selectionModel()->selectedRows())
            redovi << i.row();
        // The selection model returns rows in the order they were marked. Sorting sends the guests
        // in the order they are listed on the page.
        std::sort(redovi.begin(), redovi.end());
        for (int r : redovi)
            if (qPrijava->ValueAt(r, ev).toString().trimmed().isEmpty())
                kljucevi << qPrijava->ValueAt(r, id).toString();
        if (kljucevi.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Turist je već prijavljen."));
            return;
        }
        const QString odgovor = IzvrsiEVisitorOperaciju(conn_, QStringLiteral("PrijavaTurista"),
                                                        QStringLiteral("Prijava turista"), kljucevi);
        if (!odgovor.trimmed().isEmpty())
            framework::ShowMessage(odgovor);
        // Reloaded whatever the answer says, so that eVisitor data written to some of the rows
        // becomes visible even when others failed.
        btnPrikaziClick();
        return;
    }
    if (s == tsOdjava) {
        const QStringList kljucevi = OdabraniKljucevi(tsOdjava);
        if (!kljucevi.isEmpty())
            PokreniEVisitorThread(conn_, QStringLiteral("OdjavaTurista"), QStringLiteral("Odjava turista"),
                                  kljucevi);
    }
}

void TfrmRecepcijaUvid::btnRentlClick() {
    OpenRentlPostavke(QString());
}

// Opens the Rentl.io dialog and then imports the reservations whose numbers it returns. A
// cancelled dialog, or Pripremi returning false, ends it before any import.
void TfrmRecepcijaUvid::OpenRentlPostavke(const QString& akcija) {
    QStringList brojevi;
    try {
        TfrmRecepcijaRentlPostavke f(this, conn_, akcija);
        if (!f.Pripremi())
            return;
        if (framework::ShowModal(f) != framework::mrOk)
            return;
        // Copied out of the dialog because f is destroyed at the end of the try block, while the
        // import runs after it. Errors of the import are not caught here and go on to the caller.
        brojevi = f.brojeviRezervacijaList;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju Rentl forme.") + kCRLF + kCRLF +
                               ado::messageOf(e));
        return;
    }
    for (const QString& broj : std::as_const(brojevi)) {
        if (broj.trimmed().isEmpty())
            continue;
        framework::ShowMessage(QStringLiteral("Uvoz za broj rezervacije: ") + broj);
        rentl::TURIParamFilter p;
        p.URIParams.insert(QStringLiteral("getReservationDetailsId"), broj.trimmed());
        // One run per reservation number, handed to PricekajRentlRun before the loop takes the
        // next number. The number travels as a URI parameter, so the list of keys is empty.
        rentl::TApiRentlThread* t = rentl::PokreniRentlThread(conn_, QStringLiteral("getReservationDetails"),
                                                              QStringLiteral("Rentl"), QStringList(), p);
        rentl::PricekajRentlRun(t);
    }
}

// Makes one bill or offer from the marked rows of three pages. The order is checks, questions,
// header dialog, checks again, then writing; a return on the way leaves no bill. Two kinds of
// obstacle are kept apart: reasons that stop the run, and warnings the receptionist may accept.
void TfrmRecepcijaUvid::btnNapraviRacunClick() {
    ZahtjevRacuna z;
    // Read from the three pages regardless of which one is in front. The marks on the reservations
    // page are not used, even when the action is started from that page's menu.
    z.smjestaji = OdabraniKljucevi(tsSmjestaj);
    z.odjave = OdabraniKljucevi(tsOdjava);
    z.dodatno = OdabraniKljucevi(tsDodatno);
    z.ponuda = FPonuda;
    if (z.smjestaji.isEmpty() && z.odjave.isEmpty() && z.dodatno.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema označenih stavki ili je račun napravljen."));
        return;
    }
    // The kind proposed to the buyer's status: with a cash-bill kind the bill is a cash bill unless
    // the receptionist chooses otherwise.
    fiskal::StatusKupcaUsluge& status = fiskal::statusKupcaUsluge();
    QString predlozena;
    try {
        predlozena = status.DohvatiDokumentZaStatusKupca();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Način plaćanja] Greška: ") + ado::messageOf(e));
        return;
    }
    // What the bill needs is asked for before the first dialog and again before anything is written.
    try {
        // The check works on a copy: the unit and the cash flag set here are assumptions made
        // before the dialog, and z must keep only what was marked until Popuni adds the confirmed
        // header.
        ZahtjevRacuna provjera = z;
        provjera.poslovnaJedinicaID = JedinicaRacuna(z);
        provjera.mozeGotovinski = predlozena.trimmed() == QStringLiteral("Gotovinski račun");
        if (const QString preduvjeti =
                PreduvjetiRacuna(conn_, ro_, provjera, TrenutakPreduvjeta::PrijeDijaloga);
            !preduvjeti.isEmpty()) {
            framework::WarningBox(preduvjeti);
            return;
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške. Izrada računa se prekida.") + kCRLF +
                               kCRLF + ado::messageOf(e));
        return;
    }
    // The buyer's status and the payment kind, as every sales document made from another asks
    // them; a cancelled choice ends the run.
    fiskal::OdabirKupca kupac;
    try {
        // The current row of the bills page, if there is one, is offered to the choice of the
        // buyer's status; with the page closed or empty the ID is an empty string.
        ado::TADOQuery* racuni = Upit(tsRacuni);
        const QString racun = racuni && racuni->Active() && !racuni->IsEmpty()
                                  ? racuni->FieldByName(QStringLiteral("ID")).AsString()
                                  : QString();
        kupac = status.OdaberiStatusKupca(z.ponuda, predlozena, racun);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("[Način plaćanja] Greška: ") + ado::messageOf(e));
        return;
    }
    if (kupac.vrsta.trimmed().isEmpty())
        return;
    try {
        // A check-out without its moment is checked out now, whatever is answered below.
        OdjaviNeodjavljene(conn_, z.odjave);
        // These reasons cannot be overridden, so they are tested before the warnings. It runs
        // after the check-outs are stamped and therefore sees them as done.
        const QString protiv = RazloziProtivRacuna(conn_, z);
        if (!protiv.isEmpty()) {
            framework::WarningBox(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + protiv);
            return;
        }
        const QString upozorenja = UpozorenjaRacuna(conn_, z);
        if (!upozorenja.isEmpty() &&
            !framework::AskedYes(QStringLiteral("PROVJERITE OVE PODATKE:") + kCRLF + upozorenja + kCRLF +
                                 QStringLiteral("Želite sve staviti na zajednički račun?")))
            return;
        // An empty summary asks nothing and the run goes on; otherwise the receptionist must
        // confirm it. The question's wording depends on whether an offer or a bill is made.
        const QString sazetak = SazetakRacuna(conn_, z);
        if (!sazetak.isEmpty() && !framework::AskedYes(PitanjeRacuna(sazetak, z.ponuda)))
            return;
        // The room and the guest of the first stay, check-out or extra.
        QString soba, gost;
        // Stays come before check-outs, so the first marked stay decides when there is one. Such a
        // row is itself the guest, which is why its ID becomes the guest and its PoslovniPartnerID
        // the room; a document stores both as separate fields and has to be asked for each.
        const QStringList redovi = z.smjestaji + OdjaveZaPristojbu(conn_, z.odjave);
        if (!redovi.isEmpty()) {
            gost = redovi.first();
            soba = framework::Skalar(conn_,
                                     QStringLiteral("SELECT CAST(PoslovniPartnerID AS text) FROM "
                                                    "PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)"),
                                     {{QStringLiteral("id"), gost}})
                       .toString();
        } else {
            soba = framework::Skalar(
                       conn_,
                       QStringLiteral("SELECT CAST(PoslovniPartnerID AS text) FROM FakturiranjeZaglavlja "
                                      "WHERE ID = CAST(:id AS uuid)"),
                       {{QStringLiteral("id"), z.dodatno.first()}})
                       .toString();
            gost = framework::Skalar(conn_,
                                     QStringLiteral("SELECT CAST(PoslovniPartnerKontaktID AS text) FROM "
                                                    "FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)"),
                                     {{QStringLiteral("id"), z.dodatno.first()}})
                       .toString();
        }
        KupacRacuna k;
        k.ponuda = z.ponuda;
        k.gradanin = kupac.gradanin;
        k.vrstaPlacanja = kupac.vrsta;
        k.filterDokumenta = odabraniFilter(leDokumenti);
        const bool gotovinski = k.gotovinski();
        // The kind is sought with the buyer's status, the payment kind and the document filter of
        // the window, so a kind chosen in that filter takes part in the proposal.
        const QString vrsta = PrvaVrstaRacuna(conn_, k);
        const QString jedinica = JedinicaRacuna(z);
        // Reasons are gathered and shown together, so a receptionist missing both the document
        // kind and the unit learns of both in one message.
        QString razlozi;
        if (vrsta.isEmpty())
            razlozi +=
                (z.ponuda
                     ? QStringLiteral("- Nije definiran dokument prodaje a ne postoji dokument \"Ponude\".")
                     : QStringLiteral(
                           "- Nije definiran dokument prodaje a ne postoji dokument \"Računi\".")) +
                kCRLF;
        if (jedinica.isEmpty())
            razlozi +=
                QStringLiteral("- Nije definirana poslovna jedinica prodaje u poslovnim subjektima.") + kCRLF;
        // With both the run's number must be found; the bill takes its own under the counter's lock.
        if (!vrsta.isEmpty() && !jedinica.isEmpty()) {
            // Zero stands for "not found": an exception leaves it unchanged, and the test below
            // turns that into a reason like any other number below 1.
            int broj = 0;
            try {
                broj = documents::PravilaZaglavljaProdaje(conn_).IduciBroj(
                    {vrsta, ro_, jedinica, QDate::currentDate()});
            } catch (const std::exception&) {
            }
            if (broj < 1)
                razlozi += QStringLiteral("- Nije uspjelo utvrđivanje novog broja dokumenta.") + kCRLF;
        }
        if (!razlozi.isEmpty()) {
            framework::WarningBox(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + razlozi);
            return;
        }
        TfrmRecepcijaUvidNapraviRacun d(this, conn_, ro_);
        if (z.ponuda)
            d.FCaption = QStringLiteral("Recepcija - Napravi ponudu");
        if (!d.FCaption.isEmpty())
            d.setWindowTitle(d.FCaption);
        // The proposals are entered from the general to the dependent: date and unit, then the
        // kinds allowed for this buyer, then the kind itself. FiltrirajDokumente goes before the
        // choice of the kind so that the choice is made in the narrowed list.
        d.dtpDatum->SetDate(QDate::currentDate());
        TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbPoslovnaJedinica, jedinica);
        d.FiltrirajDokumente(UvjetVrstaRacuna(k));
        TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbDokument, VrstaRacunaDijaloga(conn_, k, vrsta));
        TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbSoba, soba);
        TfrmRecepcijaUvidNapraviRacun::Odaberi(d.cbGost, gost);
        // The clerk of the user's sales settings (the dialog asks for one on every bill).
        try {
            TfrmRecepcijaUvidNapraviRacun::Odaberi(
                d.cbFakturira,
                framework::Skalar(conn_,
                                  QStringLiteral("SELECT CAST(p.DefFakturiraID AS text) FROM "
                                                 "FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1"),
                                  {{QStringLiteral("uid"), framework::UidKorisnika(conn_)}})
                    .toString());
        } catch (const std::exception&) {
        }
        // Proposed only for a bill that is not a cash one; an offer and a cash bill keep the
        // dialog's own payment method. If the list has no entry of this name, nothing changes.
        if (!gotovinski && !z.ponuda)
            if (const int i = d.cbNacinPlacanja->findText(QStringLiteral("Transakcijski račun")); i >= 0)
                d.cbNacinPlacanja->setCurrentIndex(i);
        // These calls follow the choices above because they work from them; a number depends on
        // the document kind, organisation, unit and date, as the check with IduciBroj also shows.
        d.PodesiRokPlacanja();
        d.PodesiPrikazNacinaPlacanja();
        d.InicijalizirajBroj();
        framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Napravi račun"),
                                  QStringLiteral("Pristup"), QString());
        if (framework::ShowModal(d) != framework::mrOk)
            return;
        // Only here does z receive what was confirmed in the dialog, so the second check and
        // NapraviRacun both work with the final header and not with the proposals.
        d.Popuni(z);
        // The header as confirmed: a cash bill of its kind and unit, the premises asked of the tax
        // administration again.
        if (const QString preduvjeti = PreduvjetiRacuna(conn_, ro_, z, TrenutakPreduvjeta::PoDijalogu);
            !preduvjeti.isEmpty()) {
            framework::WarningBox(preduvjeti);
            btnPrikaziClick();
            return;
        }
        // The database login of this session, taken from the server itself and recorded with the
        // request before the bill is written.
        z.korisnik = framework::Skalar(conn_, QStringLiteral("SELECT CAST(session_user AS text)")).toString();
        const NapravljeniRacunRecepcije r = NapraviRacun(conn_, z);
        // The remarks come after the bill is made and do not undo it: differences, goods without a
        // purchase price and a text on charges are shown one after another, and then the bill is
        // opened.
        for (const QString& razlika : r.razlike)
            framework::ShowMessage(razlika);
        for (const QString& roba : r.bezNabavneCijene)
            framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
        if (!r.zaduzenja.isEmpty())
            framework::ShowMessage(r.zaduzenja);
        btnPrikaziClick();
        OtvoriDokumentProdaje(r.id);
    } catch (const ERacunRecepcije& e) {
        framework::WarningBox(e.poruka());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške. Izrada računa se prekida.") + kCRLF +
                               kCRLF + ado::messageOf(e));
    }
}

// Finds the business unit of the bill: the organisation's default sales unit, or else the unit of
// the first marked stay or check-out. The result is empty when neither exists, for instance with
// only extras marked and no default; btnNapraviRacunClick then reports it as a reason.
QString TfrmRecepcijaUvid::JedinicaRacuna(const ZahtjevRacuna& z) const {
    QString jedinica;
    // A failed lookup is treated like a missing default, and the unit of the stay is tried
    // instead.
    try {
        jedinica = framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    } catch (const std::exception&) {
    }
    // Without the entity's default sales unit the bill takes the unit of the stay it starts from.
    const QStringList redovi = z.smjestaji + OdjaveZaPristojbu(conn_, z.odjave);
    if (jedinica.isEmpty() && !redovi.isEmpty())
        jedinica = framework::Skalar(conn_,
                                     QStringLiteral("SELECT CAST(PoslovnaJedinicaID AS text) FROM "
                                                    "PoslovniPartneriKontakti WHERE ID = CAST(:id AS uuid)"),
                                     {{QStringLiteral("id"), redovi.first()}})
                       .toString();
    return jedinica;
}

// Returns the IDs of the rows marked on a page, in the order they are listed; an unopened page
// gives an empty list. Rows marked in the order 9, 2, 5 come back as 2, 5, 9, which matters
// because the bill takes its room and guest from the first of them.
QStringList TfrmRecepcijaUvid::OdabraniKljucevi(int stranica) const {
    QStringList kljucevi;
    ado::TADOQuery* q = Upit(stranica);
    if (!q->Active())
        return kljucevi;
    const int polje = q->FieldByName(QStringLiteral("ID")).Index();
    QList<int> redovi;
    for (const QModelIndex& i : Grid(stranica)->selectionModel()->selectedRows())
        redovi << i.row();
    std::sort(redovi.begin(), redovi.end());
    for (int r : redovi)
        kljucevi << q->ValueAt(r, polje).toString();
    return kljucevi;
}

// Marks or clears a whole page, not necessarily the one in front. A closed or empty page is left
// alone, so callers need not check it.
void TfrmRecepcijaUvid::Selektiraj(int stranica, bool oznaci) {
    framework::TDBGrid* g = Grid(stranica);
    ado::TADOQuery* q = Upit(stranica);
    if (!q->Active() || q->IsEmpty())
        return;
    if (oznaci)
        g->selectAll();
    else
        g->clearSelection();
}

// Opens the print window for the marked reservations, or with an empty list when none is marked.
// It is created on the heap with this window as parent because it is an MDI window that outlives
// this method, unlike the modal dialogs above; RunCreate must come before it is handed over.
void TfrmRecepcijaUvid::btnIspisClick() {
    auto* f =
        new TfrmRecepcijaUvidIspis(this, conn_, QStringLiteral("Recepcija"), OdabraniKljucevi(tsRezervacije));
    f->RunCreate();
    shell::OtvoriMDIFormu(f);
}

// Opens the document under the cursor, not the marked ones. The check on the page is needed
// because the rows of the stay pages hold the ID of a stay and not of a document.
void TfrmRecepcijaUvid::btnOtvoriDokumentClick() {
    const int s = pcUnos->currentIndex();
    if (s != tsDodatno && s != tsRacuni)
        return;
    ado::TADOQuery* q = Upit(s);
    if (!q->Active() || q->IsEmpty())
        return;
    OtvoriDokumentProdaje(q->FieldByName(QStringLiteral("ID")).AsString());
}

// Shared by the button and by the end of the billing run. The error is handled here, so a bill
// that was made but cannot be opened is not reported as a failed billing.
void TfrmRecepcijaUvid::OtvoriDokumentProdaje(const QString& id) {
    try {
        sales::dokumenti::OtvoriDokumentProdaje(conn_, id.trimmed());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje dokumenta.") + kCRLF + ado::messageOf(e));
    }
}

// Fills the reservation filter from the chosen guest. The entry "Svi" at index 0 clears it, and a
// guest without a reservation leaves it empty, in which case otvori filters on the guest. The
// pages are not reloaded until "Prikaži" is pressed.
void TfrmRecepcijaUvid::RezervacijaKodPromjeneGosta() {
    if (Skip)
        return;
    const QString rezervacija = lePoslovniPartnerKontakt->currentData(Qt::UserRole + 1).toString();
    edtRezervacija->setText(lePoslovniPartnerKontakt->currentIndex() > 0 ? rezervacija : QString());
}

// Shows every marked document in turn, unlike btnOtvoriDokumentClick, which takes the current row.
// The right to view sales documents is asked for last, after it is certain that the page has
// documents.
void TfrmRecepcijaUvid::btnPregledajDokumentClick() {
    const int s = pcUnos->currentIndex();
    if (s != tsDodatno && s != tsRacuni)
        return;
    ado::TADOQuery* q = Upit(s);
    if (!q->Active() || q->IsEmpty() ||
        !framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    for (const QString& id : OdabraniKljucevi(s))
        funkcije::PregledajDokument(this, conn_, id);
}

// Sets the window to one stay for a caller that knows its dates, room, guest and reservation, and
// brings the reservations to the front. It looks the room and the guest up by their shown names,
// since it is given no IDs.
void TfrmRecepcijaUvid::FiltrirajNaBoravak(const QDate& od, const QDate& do_, const QString& soba,
                                           const QString& gost, const QString& rezervacija) {
    Skip = true;
    rbPeriod->setChecked(true);
    meOdDatuma->SetDate(od);
    meDoDatuma->SetDate(do_);
    // Fills the lists so that the names can be found in them; the filters are set only afterwards,
    // and the call at the end reads the pages with them.
    btnPrikaziClick();
    const int s = lePoslovniPartner->findText(soba);
    lePoslovniPartner->setCurrentIndex(s < 0 ? 0 : s);
    const int g = lePoslovniPartnerKontakt->findText(gost);
    // findText returns the first entry with that name, and a name not in the list means no filter.
    // With a reservation given, the stay pages go by the reservation and not by the guest found
    // here.
    lePoslovniPartnerKontakt->setCurrentIndex(g < 0 ? 0 : g);
    edtRezervacija->setText(rezervacija);
    Skip = false;
    btnPrikaziClick();
    pcUnos->setCurrentIndex(tsRezervacije);
}

} // namespace reception
