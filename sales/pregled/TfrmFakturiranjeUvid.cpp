/*
 * Lists sales documents by a filter and works on the picked ones: opens or previews them, turns
 * them into an invoice, sends them as eRačun or by e-mail. The constructor builds the widgets and
 * queries, FormShow opens the lookups, and btnPrikaziClick turns the result of Filter into the SQL
 * and parameters of qMain, the query behind the grid. Selecting rows feeds izabrani_, the IDs in
 * the order of picking, which preview, invoicing and both ways of sending read instead of the
 * grid. Opening a document uses the current row of qMain. Reloading the list empties izabrani_, so
 * an action has to be done with it before it refreshes.
 */
#include "sales/pregled/TfrmFakturiranjeUvid.h"

#include "sales/pregled/SlanjeERacunaUvida.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/PregledDokumenta.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/ispis/IspisDokumentaProdaje.h"
#include "sales/pregled/RacunIzDokumenata.h"
#include "sales/pregled/SlanjeNaMail.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaZaduzenja.h"
#include "sales/pregled/TfrmFakturiranjeUvidNapraviRacun.h"
#include "shell/MdiRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::pregled {

namespace {

// A group of two radio buttons ("all" / one) with the choice beside the second.
QGroupBox* grupa(QWidget* roditelj, const QString& naslov, QRadioButton*& svi, const QString& sviNatpis,
                 QRadioButton*& jedan, QWidget* izbor) {
    // Qt makes radio buttons exclusive among those with the same parent. A group box of its own
    // for each pair keeps a click in one group from unchecking another group on the same tab. The
    // two buttons go back through the reference parameters, straight into the form's members.
    auto* g = new QGroupBox(naslov, roditelj);
    auto* l = new QHBoxLayout(g);
    svi = new QRadioButton(sviNatpis, g);
    jedan = new QRadioButton(g);
    l->addWidget(svi);
    l->addWidget(jedan);
    // The choice is built before its group exists, on the tab or with no parent at all, and is
    // handed over here; from then on the group box owns it.
    if (izbor) {
        izbor->setParent(g);
        l->addWidget(izbor, 1);
    }
    return g;
}

// A column name cannot be a bound parameter, so it is put into the SQL text; pass only names
// written in the code, as the invoice dialog does with DefFakturiraID and DefNacinPlacanjaID. The
// user's ID is bound. The cast to text lets one helper read columns of different types.
QString korisnikovaPostavka(ado::TADOConnection& conn, const QString& stupac) {
    return documents::ID(documents::Skalar(
        conn,
        QStringLiteral("SELECT CAST(p.%1 AS text) FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1")
            .arg(stupac),
        {{QStringLiteral("uid"), framework::UidKorisnika(conn)}}));
}

} // namespace

// Sets up everything that needs no data. The lookups get their SQL here but are opened in
// FormShow, and the list stays closed until the first btnPrikaziClick.
TfrmFakturiranjeUvid::TfrmFakturiranjeUvid(QWidget* owner, const QString& modul)
    : framework::TfrmInheritForm(owner), FModul(modul) {
    SetCaption(QStringLiteral("Uvid"));
    // Read once, so the form keeps working for the entity that was current when it was created.
    // The filter, the new invoice and the e-mails all use this value.
    ro_ = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // Has no SQL yet; btnPrikaziClick writes it. That is why the handlers test Active() before
    // they touch a field.
    qMain = AddQuery(QStringLiteral("qMain"));
    // More than a list of names: Filter, btnNapraviRacunClick and btnNapraviERacunClick later read
    // the flags off its current row. COALESCE turns a missing flag into 0, so those readers need
    // not deal with null. Kinds of classes that are not sales are left out.
    qFakturiranjeDokumenti = Query(
        QStringLiteral("qFakturiranjeDokumenti"),
        QStringLiteral(
            "SELECT d.ID, d.Naziv, k.Naziv AS Klasa, d.GeneriranjeDokumentaProdajeDefDokumentID, "
            "COALESCE(d.IspisGrupiranjePoStavkamaICijeni, 0) AS IspisGrupiranjePoStavkamaICijeni, "
            "COALESCE(d.NeInicijalizirajOpis, 0) AS NeInicijalizirajOpis, "
            "COALESCE(d.NeInicijalizirajNapomenu, "
            "0) AS NeInicijalizirajNapomenu, COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) AS "
            "NeKontrolirajPostavkeDokumenta, COALESCE(d.SlanjePDFPriloga, 0) AS SlanjePDFPriloga FROM "
            "FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Prodaja "
            "= 1 ORDER BY d.Naziv"));
    qPoslovniPartneri =
        Query(QStringLiteral("qPoslovniPartneri"),
              QStringLiteral("SELECT ID, Naziv1, Kupac, Dobavljac, NeSaljiERacune FROM PoslovniPartneri "
                             "ORDER BY Naziv1"));
    // Holds the contacts of all partners; choosing a partner does not narrow it.
    qPoslovniPartneriKontakti =
        Query(QStringLiteral("qPoslovniPartneriKontakti"),
              QStringLiteral("SELECT ID, OrganizacijskaJedinica FROM PoslovniPartneriKontakti "
                             "ORDER BY OrganizacijskaJedinica"));
    qStatusiDokumenata =
        Query(QStringLiteral("qStatusiDokumenata"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM StatusiKnjizenja ORDER BY Naziv"));
    // The parameter ro has no value yet, and FormShow must set it before opening the query. It is
    // handed over as text, hence the cast to uuid.
    qPoslovneJedinice =
        Query(QStringLiteral("qPoslovneJedinice"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                             "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv"));
    qNaciniDopreme = Query(QStringLiteral("qNaciniDopreme"),
                           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniDopreme ORDER BY Naziv"));

    auto* glavni = new QVBoxLayout(this);
    pcFilter = new QTabWidget(this);
    auto* osnovno = new QWidget(pcFilter);
    auto* dodatno = new QWidget(pcFilter);
    auto* poredak = new QWidget(pcFilter);
    pcFilter->addTab(osnovno, QStringLiteral("Osnovno"));
    pcFilter->addTab(dodatno, QStringLiteral("Dodatno"));
    pcFilter->addTab(poredak, QStringLiteral("Poredak"));

    // The third argument is the code column. Only the status and business unit choices have one;
    // the others pass an empty value, and povezi below copes with a choice that has no code field.
    FakturiranjeDokumenti =
        documents::NapraviIzbor(osnovno, qFakturiranjeDokumenti, {}, QStringLiteral("Naziv"));
    PoslovniPartner = documents::NapraviIzbor(osnovno, qPoslovniPartneri, {}, QStringLiteral("Naziv1"));
    PoslovniPartnerKontakt = documents::NapraviIzbor(osnovno, qPoslovniPartneriKontakti, {},
                                                     QStringLiteral("OrganizacijskaJedinica"));
    StatusDokumenata = documents::NapraviIzbor(osnovno, qStatusiDokumenata, QStringLiteral("Oznaka"),
                                               QStringLiteral("Naziv"));
    PoslovnaJedinica = documents::NapraviIzbor(dodatno, qPoslovneJedinice, QStringLiteral("Oznaka"),
                                               QStringLiteral("Naziv"));
    NacinDopreme = documents::NapraviIzbor(dodatno, qNaciniDopreme, {}, QStringLiteral("Naziv"));

    auto* lo = new QGridLayout(osnovno);
    lo->addWidget(grupa(osnovno, QStringLiteral("Dokumenti:"), rbDokumentSvi, QStringLiteral("Svi"),
                        rbDokumentJedan, FakturiranjeDokumenti.red),
                  0, 0);
    // Made without a parent on purpose: grupa puts it into the "Period:" group box, which then
    // owns it.
    auto* datumi = new QWidget;
    auto* dl = new QHBoxLayout(datumi);
    dl->setContentsMargins(0, 0, 0, 0);
    meOdDatuma = new framework::TKWDateEdit(datumi);
    meDoDatuma = new framework::TKWDateEdit(datumi);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), datumi));
    dl->addWidget(meOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), datumi));
    dl->addWidget(meDoDatuma);
    lo->addWidget(
        grupa(osnovno, QStringLiteral("Period:"), rbSviDatumi, QStringLiteral("&Svi"), rbPeriod, datumi), 0,
        1);
    lo->addWidget(grupa(osnovno, QStringLiteral("Poslovni partner:"), rbSviPoslovniPartneri,
                        QStringLiteral("&Svi"), rbJedanPoslovniPartner, PoslovniPartner.red),
                  1, 0);
    lo->addWidget(grupa(osnovno, QStringLiteral("Poslovni partner - Poslovna jedinica:"),
                        rbSviPoslovniPartnerKontakti, QStringLiteral("&Svi"), rbJedanPoslovniPartnerKontakt,
                        PoslovniPartnerKontakt.red),
                  1, 1);
    lo->addWidget(grupa(osnovno, QStringLiteral("Status dokumenata:"), rbSviStatusiDokumenata,
                        QStringLiteral("Svi"), rbJedanStatusDokumenata, StatusDokumenata.red),
                  2, 0);
    cbBezRacuna = new QCheckBox(QStringLiteral("Prikaži samo one dokumente koji nisu fakturirani"), osnovno);
    lo->addWidget(cbBezRacuna, 2, 1);

    auto* ld = new QGridLayout(dodatno);
    ld->addWidget(grupa(dodatno, QStringLiteral("Poslovna jedinica:"), rbSvePoslovneJedinice,
                        QStringLiteral("&Sve"), rbJednaPoslovnaJedinica, PoslovnaJedinica.red),
                  0, 0);
    ld->addWidget(grupa(dodatno, QStringLiteral("Način dopreme:"), rbSviNaciniDopreme, QStringLiteral("&Svi"),
                        rbJedanNacinDopreme, NacinDopreme.red),
                  0, 1);
    auto* eRacun = new QGroupBox(QStringLiteral("Slanje eRačuna:"), dodatno);
    auto* el = new QHBoxLayout(eRacun);
    cbValidacija = new QCheckBox(QStringLiteral("Validacija XML-a:"), eRacun);
    cbPDFPrilog = new QCheckBox(QStringLiteral("Slanje PDF priloga:"), eRacun);
    cbValidacija->setChecked(true);
    cbPDFPrilog->setChecked(true);
    el->addWidget(cbValidacija);
    el->addWidget(cbPDFPrilog);
    ld->addWidget(eRacun, 1, 0);

    auto* lp = new QVBoxLayout(poredak);
    auto* poDatumu = new QGroupBox(QStringLiteral("Po datumu:"), poredak);
    auto* pl = new QVBoxLayout(poDatumu);
    rbPoredakPoPoslovnomPartneru = new QRadioButton(QStringLiteral("&Po poslovnom partneru"), poDatumu);
    rbPoredakPoDatumuIsporuke = new QRadioButton(QStringLiteral("&Po datumu isporuke"), poDatumu);
    rbPoredakPoInternomBroju = new QRadioButton(QStringLiteral("&Po internom broju u godini"), poDatumu);
    pl->addWidget(rbPoredakPoPoslovnomPartneru);
    pl->addWidget(rbPoredakPoDatumuIsporuke);
    pl->addWidget(rbPoredakPoInternomBroju);
    lp->addWidget(poDatumu);
    lp->addStretch();

    // Starting state: the period limits the list and every other group stands on "all". The
    // handlers attached below listen to clicked, which setChecked does not emit, so defaults set
    // in code never clear a choice.
    rbDokumentSvi->setChecked(true);
    rbPeriod->setChecked(true);
    rbSviPoslovniPartneri->setChecked(true);
    rbSviPoslovniPartnerKontakti->setChecked(true);
    rbSviStatusiDokumenata->setChecked(true);
    rbSvePoslovneJedinice->setChecked(true);
    rbSviNaciniDopreme->setChecked(true);
    rbPoredakPoPoslovnomPartneru->setChecked(true);

    auto* vrh = new QHBoxLayout;
    vrh->addWidget(pcFilter, 1);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    vrh->addWidget(btnPrikazi, 0, Qt::AlignBottom);
    glavni->addLayout(vrh);

    grdMain = new framework::TDBGrid(this);
    grdMain->SetEditing(false);
    // Lets several rows be picked with Ctrl or Shift, which the invoice and the sending need; the
    // order of picking is kept in selekcijaPromijenjena.
    grdMain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMain->SetDataSource(AddDataSource(qMain));
    // The first name of each pair is a field of the query built by SQLUvida, so a field renamed
    // there has to be renamed here too.
    grdMain->SetColumns({{QStringLiteral("PoslovnaJedinica"), QStringLiteral("PJ")},
                         {QStringLiteral("StatusKnjizenja"), QStringLiteral("SK")},
                         {QStringLiteral("eStatus"), QStringLiteral("Status eRačuna")},
                         {QStringLiteral("Dokument"), QStringLiteral("Dokument")},
                         {QStringLiteral("Datum"), QStringLiteral("Datum")},
                         {QStringLiteral("Broj"), QStringLiteral("Broj")},
                         {QStringLiteral("PoslovniPartnerNaziv"), QStringLiteral("Poslovni partner")},
                         {QStringLiteral("PoslovniPartnerKontakt"), QStringLiteral("Poslovna jedinica")},
                         {QStringLiteral("NaTemelju"), QStringLiteral("Na temelju")},
                         {QStringLiteral("IznosUkupnoPotrazuje"), QStringLiteral("Iznos")}});
    glavni->addWidget(grdMain, 1);

    auto* oznaci = new QHBoxLayout;
    btnSelecAll = new QPushButton(QStringLiteral("Označi sve"), this);
    btnUnselectAll = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznaci->addWidget(btnSelecAll);
    oznaci->addWidget(btnUnselectAll);
    oznaci->addWidget(new QLabel(QStringLiteral("Ctrl + Klik - označi / odznači"), this));
    oznaci->addStretch();
    glavni->addLayout(oznaci);

    auto* dno = new QHBoxLayout;
    btnOtvoriDokument = new QPushButton(QStringLiteral("&Otvori dokument"), this);
    // Enter opens the current document, as a double click in the grid does.
    btnOtvoriDokument->setDefault(true);
    btnPregledajDokument = new QPushButton(QStringLiteral("&Pregledaj dokument"), this);
    btnNapraviRacun = new QPushButton(QStringLiteral("&Napravi račun"), this);
    btnNapraviERacun = new QPushButton(QStringLiteral("Slanje eRačuna"), this);
    btnNaEMail = new QPushButton(QStringLiteral("Slanje na e-mail"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    for (QPushButton* b :
         {btnOtvoriDokument, btnPregledajDokument, btnNapraviRacun, btnNapraviERacun, btnNaEMail})
        dno->addWidget(b);
    dno->addStretch();
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnSelecAll, &QPushButton::clicked, this, [this] { btnSelecAllClick(); });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { btnUnselectAllClick(); });
    framework::On(btnOtvoriDokument, &QPushButton::clicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(grdMain, &QAbstractItemView::doubleClicked, this, [this] { btnOtvoriDokumentClick(); });
    framework::On(btnPregledajDokument, &QPushButton::clicked, this, [this] { btnPregledajDokumentClick(); });
    framework::On(btnNapraviRacun, &QPushButton::clicked, this, [this] { btnNapraviRacunClick(); });
    framework::On(btnNaEMail, &QPushButton::clicked, this, [this] { btnNaEMailClick(); });
    framework::On(btnNapraviERacun, &QPushButton::clicked, this, [this] { btnNapraviERacunClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // A Qt view gets a new selection model whenever its model is replaced, and a connection to the
    // old one goes dead. This line therefore has to stay after the grid has been given its data
    // source.
    connect(grdMain->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selekcijaPromijenjena(); });

    // A typed or looked-up choice switches its group to the single choice; "all" empties it.
    const auto povezi = [this](documents::Izbor& izbor, QRadioButton* svi, QRadioButton* jedan) {
        // textEdited fires for typing only, not for text set by code, so filling a field from the
        // program does not switch the group by itself. A missing code field is null and is passed
        // over.
        for (QLineEdit* e : {static_cast<QLineEdit*>(izbor.naziv), static_cast<QLineEdit*>(izbor.oznaka)})
            if (e)
                framework::On(e, &QLineEdit::textEdited, this, [this, jedan] {
                    if (!Skip)
                        jedan->setChecked(true);
                });
        // pressed comes before clicked, so the group already stands on the single choice when
        // anything tied to the click runs.
        framework::On(izbor.gumb, &QPushButton::pressed, this, [jedan] { jedan->setChecked(true); });
        // The lambda holds its own copy of the choice, made now, and that copy points to the same
        // widgets. The focus goes to the code field if there is one, else to the name.
        framework::On(jedan, &QRadioButton::clicked, this, [izbor] {
            (izbor.oznaka ? static_cast<QWidget*>(izbor.oznaka) : izbor.naziv)->setFocus();
        });
        framework::On(svi, &QRadioButton::clicked, this, [this, izbor] {
            // Emptying the fields must not count as the user typing, which would check the single
            // choice again. The earlier value of Skip is put back instead of false, so this also
            // works while Skip is already set.
            const bool bio = Skip;
            Skip = true;
            izbor.Isprazni();
            Skip = bio;
        });
    };
    povezi(FakturiranjeDokumenti, rbDokumentSvi, rbDokumentJedan);
    povezi(PoslovniPartner, rbSviPoslovniPartneri, rbJedanPoslovniPartner);
    povezi(PoslovniPartnerKontakt, rbSviPoslovniPartnerKontakti, rbJedanPoslovniPartnerKontakt);
    povezi(StatusDokumenata, rbSviStatusiDokumenata, rbJedanStatusDokumenata);
    povezi(PoslovnaJedinica, rbSvePoslovneJedinice, rbJednaPoslovnaJedinica);
    povezi(NacinDopreme, rbSviNaciniDopreme, rbJedanNacinDopreme);
}

void TfrmFakturiranjeUvid::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Held until the end of the method so that filling the fields and opening the lookups does not
    // switch any group to its single choice.
    Skip = true;
    ado::TADOConnection& conn = *qMain->Connection();
    const QDate danas = QDate::currentDate();
    const int uid = framework::UidKorisnika(conn);
    // The period comes from the settings of the signed-in user; a user without a settings row, or
    // with an empty date, gets the defaults below.
    const QVariant od = documents::Skalar(
        conn,
        QStringLiteral(
            "SELECT p.KnjizenjeOdDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1"),
        {{QStringLiteral("uid"), uid}});
    const QVariant doD = documents::Skalar(
        conn,
        QStringLiteral(
            "SELECT p.KnjizenjeDoDatuma FROM FakturiranjePostavke p WHERE p.UserID = :uid LIMIT 1"),
        {{QStringLiteral("uid"), uid}});
    // Each end falls back separately. With a stored start of 1 April 2023, no stored end and today
    // in 2024, the period is 1 April 2023 to 31 December 2024.
    const QDate pocetak = od.isNull() ? QDate(danas.year(), 1, 1) : od.toDate();
    const QDate kraj = doD.isNull() ? QDate(danas.year(), 12, 31) : doD.toDate();
    meOdDatuma->SetDate(pocetak);
    // The end shown need not be the stored one: DoDatumaUvida works it out from today and both
    // ends of the period.
    meDoDatuma->SetDate(DoDatumaUvida(danas, pocetak, kraj));
    // Must come before the loop, which opens this query along with the others.
    qPoslovneJedinice->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    // A lookup that is already open is left alone, so showing the form again sets the dates anew
    // but does not reload these lists.
    for (ado::TADOQuery* q : {qFakturiranjeDokumenti, qPoslovniPartneri, qPoslovniPartneriKontakti,
                              qStatusiDokumenata, qPoslovneJedinice, qNaciniDopreme})
        if (!q->Active())
            q->Open();
    Skip = false;
}

// Returns nothing when a group stands on its single choice but that choice is empty, or when the
// dates do not hold; the caller then leaves the list as it is. An incomplete filter is not treated
// as "all", which would show more than was asked for. Wrong dates also get the focus.
std::optional<FilterUvida> TfrmFakturiranjeUvid::Filter() const {
    FilterUvida f;
    f.radnaOrganizacijaID = ro_;
    f.period = rbPeriod->isChecked();
    // The dates are checked and copied only when the period is in use, so a faulty date does not
    // get in the way when all dates are wanted.
    if (f.period) {
        if (!meOdDatuma->DateValid()) {
            meOdDatuma->setFocus();
            return std::nullopt;
        }
        if (!meDoDatuma->DateValid()) {
            meDoDatuma->setFocus();
            return std::nullopt;
        }
        f.odDatuma = meOdDatuma->Date().toDate();
        f.doDatuma = meDoDatuma->Date().toDate();
        // The same day at both ends is allowed and gives a list of one day.
        if (f.odDatuma > f.doDatuma) {
            meOdDatuma->setFocus();
            return std::nullopt;
        }
    }
    if (rbJednaPoslovnaJedinica->isChecked()) {
        if (PoslovnaJedinica.Prazan())
            return std::nullopt;
        f.poslovnaJedinicaID = PoslovnaJedinica.ID();
    }
    if (rbDokumentJedan->isChecked()) {
        if (FakturiranjeDokumenti.Prazan())
            return std::nullopt;
        // The kind is filtered by its name, not its ID. Name and flag are read from the lookup's
        // current row, so this relies on the choice keeping the query on the chosen kind.
        f.dokumentNaziv = qFakturiranjeDokumenti->FieldByName(QStringLiteral("Naziv")).AsString();
        f.dokumentNeKontrolira =
            qFakturiranjeDokumenti->FieldByName(QStringLiteral("NeKontrolirajPostavkeDokumenta"))
                .AsInteger() == 1;
    }
    if (rbJedanPoslovniPartner->isChecked()) {
        if (PoslovniPartner.Prazan())
            return std::nullopt;
        f.poslovniPartnerID = PoslovniPartner.ID();
    }
    if (rbJedanPoslovniPartnerKontakt->isChecked()) {
        // No check of its own: the contact lookup's current row counts.
        f.jedanKontakt = true;
        // jedanKontakt is set apart from the ID, so a single contact without an ID can still be
        // told from no contact filter at all.
        if (qPoslovniPartneriKontakti->Active() && !qPoslovniPartneriKontakti->IsEmpty())
            f.kontaktID = qPoslovniPartneriKontakti->FieldByName(QStringLiteral("ID")).AsString();
    }
    if (rbJedanStatusDokumenata->isChecked()) {
        if (StatusDokumenata.Prazan())
            return std::nullopt;
        f.statusID = StatusDokumenata.ID();
    }
    if (rbJedanNacinDopreme->isChecked()) {
        if (NacinDopreme.Prazan())
            return std::nullopt;
        f.nacinDopremeID = NacinDopreme.ID();
    }
    f.bezRacuna = cbBezRacuna->isChecked();
    // Ordering by partner is also the fallback when neither of the other two buttons is checked.
    f.poredak = rbPoredakPoDatumuIsporuke->isChecked()  ? PoredakUvida::PoDatumuIsporuke
                : rbPoredakPoInternomBroju->isChecked() ? PoredakUvida::PoInternomBroju
                                                        : PoredakUvida::PoPoslovnomPartneru;
    return f;
}

// Also serves as the refresh after invoicing and after sending eRačun, and reads the filter fields
// afresh each time, so a filter changed in the meantime takes effect then.
void TfrmFakturiranjeUvid::btnPrikaziClick() {
    const std::optional<FilterUvida> f = Filter();
    if (!f)
        return;
    const UpitUvida u = SQLUvida(*f);
    // The order is fixed: the query is closed before its text changes, and the parameters are
    // looked up by names that exist only once the new text is in place.
    qMain->Close();
    qMain->SQL.SetText(u.sql);
    for (const auto& [ime, v] : u.vrijednosti)
        qMain->Parameters.ParamByName(ime).SetValue(v);
    qMain->Open();
    // The format is set after Open, when the fields of the result are there, and has to be set
    // again at every reload. FindField gives null for a missing field, which simply skips the
    // format.
    if (ado::TField* iznos = qMain->FindField(QStringLiteral("IznosUkupnoPotrazuje")))
        iznos->SetDisplayFormat(QStringLiteral("#,##0.00"));
    // Emptied by hand because a Qt selection model that is reset emits no selectionChanged, so
    // selekcijaPromijenjena may not get to do it. Stale IDs would otherwise be invoiced or sent
    // although they are no longer selected.
    izabrani_.clear();
    grdMain->clearSelection();
}

// Merges the grid's selection into izabrani_ without losing the order of picking. Picking E, then
// B, gives E, B; adding C gives E, B, C; dropping E leaves B, C. The order counts: the invoice
// dialog proposes the partner of the last document.
void TfrmFakturiranjeUvid::selekcijaPromijenjena() {
    // The selection can also change while the query is closed, when there are no fields to read.
    if (!qMain->Active())
        return;
    // Values are read by row and field index, which leaves the current record of qMain where it
    // is.
    const int polje = qMain->FieldByName(QStringLiteral("ID")).Index();
    QStringList sada;
    for (const QModelIndex& i : grdMain->selectionModel()->selectedRows())
        sada << qMain->ValueAt(i.row(), polje).toString();
    // Rows keep the place they were picked in; newly picked ones go last.
    QStringList nova;
    for (const QString& id : izabrani_)
        if (sada.contains(id))
            nova << id;
    // selectedRows need not follow the order of clicking, so several rows added at once are taken
    // as it lists them. The test also keeps an ID from being entered twice.
    for (const QString& id : sada)
        if (!nova.contains(id))
            nova << id;
    izabrani_ = nova;
}

// Changes only the grid's selection; izabrani_ follows through selekcijaPromijenjena.
void TfrmFakturiranjeUvid::btnSelecAllClick() {
    if (qMain->Active() && !qMain->IsEmpty())
        grdMain->selectAll();
}

void TfrmFakturiranjeUvid::btnUnselectAllClick() {
    if (qMain->Active() && !qMain->IsEmpty())
        grdMain->clearSelection();
}

// Works on the current row, whatever is selected, and does nothing when the list is closed, past
// its end or without an ID.
void TfrmFakturiranjeUvid::btnOtvoriDokumentClick() {
    if (!qMain->Active() || qMain->Eof() || qMain->FieldByName(QStringLiteral("ID")).IsNull())
        return;
    OtvoriDokument(qMain->FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString(),
                   qMain->FieldByName(QStringLiteral("Dokument")).AsString(),
                   qMain->FieldByName(QStringLiteral("Klasa")).AsString(),
                   qMain->FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString(),
                   qMain->FieldByName(QStringLiteral("ID")).AsString());
}

// Shows a document in the entry form of its kind, reusing an open form where it can. Also called
// for the invoice just made. The business unit is accepted but not used, hence the parameter
// without a name.
void TfrmFakturiranjeUvid::OtvoriDokument(const QString& dokumentID, const QString& dokumentNaziv,
                                          const QString& klasa, const QString&, const QString& id) {
    // Cash sales have a form of their own; all other classes share one.
    const QString klasaForme = klasa == QStringLiteral("Gotovinski računi")
                                   ? QStringLiteral("TfrmFakturiranjeGotovinskiRacuni")
                                   : QStringLiteral("TfrmFakturiranjeKnjizenje");
    // An open form of the class on the kind comes to the front on the document.
    const QList<QWidget*> forme = framework::OtvoreneForme();
    // Searched from the end, so if several open forms match, the one latest in the list is taken.
    for (int i = forme.size() - 1; i >= 0; --i) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(forme[i]);
        // The meta-object's class name carries its namespaces, so only the ending is compared. The
        // class alone is not enough, since one class serves many kinds: the form's filter must
        // also stand on the wanted kind, and that field may be read only when the filter query is
        // open and has a row.
        if (!f || !QString::fromLatin1(f->metaObject()->className()).endsWith(klasaForme) ||
            !f->qFilter->Active() || f->qFilter->IsEmpty() ||
            f->qFilter->FieldByName(QStringLiteral("ID")).AsString() != dokumentID)
            continue;
        shell::AktivirajFormu(f);
        // The form may have loaded its list before the document existed, as with an invoice just
        // generated; without a new read Locate would not find it.
        f->qZaglavlja->Requery();
        f->qZaglavlja->Locate(QStringLiteral("ID"), id);
        return;
    }
    // Asked only when a new cash sales form has to be opened; a form already open is reached above
    // without it. A refusal opens nothing.
    if (klasa == QStringLiteral("Gotovinski računi")) {
        if (!dokumenti::IdentificirajBlagajnika(*qMain->Connection(), this))
            return;
    }
    framework::FormArgs args;
    args.Modul = QStringLiteral("Prodaja");
    // The new form is told its kind by name, while the search above compares the kind's ID.
    args.VrijednostFiltera = dokumentNaziv;
    QWidget* w = framework::FormRegistry::instance().create(
        klasaForme, framework::izvjestaj::reportEnvironment().mainWindow, args);
    // Casting a null pointer gives null again, so this one test covers both a form that was not
    // created and one of another type.
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
    if (!f)
        return;
    // The form is opened first and its header query tested afterwards; the document can be found
    // only once that query is active.
    shell::OtvoriMDIFormu(f);
    if (f->qZaglavlja->Active())
        f->qZaglavlja->Locate(QStringLiteral("ID"), id);
}

// The right is asked once for the whole batch, then each picked document is previewed in the order
// of picking. With rows in the list but none picked, nothing happens.
void TfrmFakturiranjeUvid::btnPregledajDokumentClick() {
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    for (const QString& id : izabrani_)
        funkcije::PregledajDokument(this, *qMain->Connection(), id);
}

// Runs in stages: checks the picked documents, proposes values in a dialog, collects the answers
// in NoviRacun, has the invoice made, then reports, opens it and refreshes the list. Every stage
// up to the making can still end the run.
void TfrmFakturiranjeUvid::btnNapraviRacunClick() {
    // Needs both a current row and picked documents: the documents are the sources of the invoice,
    // and the current row decides where the list stands after the refresh.
    if (!qMain->Active() || qMain->Eof() || qMain->FieldByName(QStringLiteral("ID")).IsNull() ||
        izabrani_.isEmpty())
        return;
    ado::TADOConnection& conn = *qMain->Connection();
    const QList<IzabraniDokument> izabrani = UcitajIzabrane(conn, izabrani_);
    // Lets ProvjeriIzbor ask questions without dealing with message boxes. Only "Yes" counts as
    // consent; closing the box is a refusal.
    const auto pitaj = [](const QString& tekst, bool upozorenje) {
        return framework::AskYesNo(tekst, upozorenje
                                              ? framework::MessageKind::Warning
                                              : framework::MessageKind::Information) == QMessageBox::Yes;
    };
    const ProvjeraIzbora pr = ProvjeriIzbor(conn, izabrani, pitaj);
    // A stop with an empty message ends quietly; one with a text is explained to the user.
    if (pr.prekid) {
        if (!pr.poruka.isEmpty())
            framework::ShowMessage(pr.poruka);
        return;
    }
    // The kind is passed on only when the filter really stands on one; otherwise an empty text
    // goes in and the proposal does not depend on the filter.
    const QString vrsta = PredlozenaVrsta(
        conn, rbDokumentJedan->isChecked() && !FakturiranjeDokumenti.Prazan() ? FakturiranjeDokumenti.ID()
                                                                              : QString());
    const QString jedinica = documents::ID(framework::dokumentServisi().PodatakRadneOrganizacije(
        QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")));
    if (jedinica.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral("Nije definirana inicijalna poslovna jedinica prodaje u poslovnim "
                           "subjektima - prekid generiranja računa!"));
        return;
    }
    TfrmFakturiranjeUvidNapraviRacun d(this, ro_);
    d.FNeKontrolirajPostavkeDokumenta = pr.neKontrolirajPostavke;
    d.postojiIzabranIzlazniDokument = pr.izlazniIzabran;
    d.postojiRobaNijeUslugaDokumentNijeIzlazni = pr.robaNijeUslugaNijeIzlazni;
    d.postojiRobaNijeUslugaDokumentNijeNiUlazniNiIzlazni = pr.robaNijeUslugaNiUlazniNiIzlazni;
    // The dialog's lookups are opened before the Postavi calls, which choose values in them.
    d.OtvoriUpite();
    d.dtpDatum->SetDate(meDoDatuma->Date());
    d.PoslovnaJedinica.Postavi(jedinica);
    // With sources of several partners, the partner of the document last in the list is proposed;
    // the user can still change it in the dialog.
    d.PoslovniPartner.Postavi(izabrani.last().poslovniPartnerID);
    d.Dokument.Postavi(vrsta);
    d.Djelatnik.Postavi(korisnikovaPostavka(conn, QStringLiteral("DefFakturiraID")));
    d.NacinPlacanja.Postavi(korisnikovaPostavka(conn, QStringLiteral("DefNacinPlacanjaID")));
    if (framework::ShowModal(d) != framework::mrOk)
        return;

    NoviRacun n;
    n.radnaOrganizacijaID = ro_;
    n.poslovnaJedinicaID = d.PoslovnaJedinica.ID();
    n.poslovniPartnerID = d.PoslovniPartner.ID();
    // The name is read from the lookup's current row, so it is taken only when a partner is
    // chosen; otherwise it would belong to whatever row the query stands on.
    n.poslovniPartner = d.PoslovniPartner.Prazan()
                            ? QString()
                            : d.qPoslovniPartneri->FieldByName(QStringLiteral("Naziv1")).AsString();
    n.dokumentID = d.Dokument.ID();
    const QString nazivVrste = d.qDokumentiFakturiranja->FieldByName(QStringLiteral("Naziv")).AsString();
    n.klasa = d.qDokumentiFakturiranja->FieldByName(QStringLiteral("Klasa")).AsString();
    // Text that is not a whole number becomes 0: " 125 " gives 125, while an empty field or "12a"
    // gives 0.
    n.broj = d.edtBroj->text().trimmed().toInt();
    n.datum = d.dtpDatum->Date().toDate();
    n.valuta = d.dtpRokPlacanjaDatum->Date().toDate();
    // The invoicing person is kept for invoices and cash sales, the payment method for invoices
    // only. For other classes both stay empty even if the dialog proposed them.
    if (n.klasa == QStringLiteral("Računi") || n.klasa == QStringLiteral("Gotovinski računi"))
        n.fakturiraID = d.Djelatnik.ID();
    if (n.klasa == QStringLiteral("Računi"))
        n.nacinPlacanjaID = d.NacinPlacanja.ID();
    // The list's period goes along together with the flag, because the date fields keep their
    // content when all dates are shown and do not tell whether they were in use.
    n.sviDatumi = rbSviDatumi->isChecked();
    n.odDatuma = meOdDatuma->Date().toDate();
    n.doDatuma = meDoDatuma->Date().toDate();
    // The description rules of the overview's current kind row.
    n.neInicijalizirajOpis =
        qFakturiranjeDokumenti->Active() && !qFakturiranjeDokumenti->IsEmpty() &&
        qFakturiranjeDokumenti->FieldByName(QStringLiteral("NeInicijalizirajOpis")).AsInteger() == 1;
    n.neInicijalizirajNapomenu =
        qFakturiranjeDokumenti->Active() && !qFakturiranjeDokumenti->IsEmpty() &&
        qFakturiranjeDokumenti->FieldByName(QStringLiteral("NeInicijalizirajNapomenu")).AsInteger() == 1;
    n.kontaktPostavljen = pr.kontaktPostavljen;
    // The partner in the filter comes before the one in the dialog. With the list filtered on A
    // and B chosen in the dialog, the charge document gets A; with all partners listed it gets B.
    n.partnerZaduzenjaID = rbJedanPoslovniPartner->isChecked() && !PoslovniPartner.Prazan()
                               ? PoslovniPartner.ID()
                               : n.poslovniPartnerID;
    n.korisnik = framework::dokumentServisi().Korisnik();
    // Asked only when the years differ, since the second condition is not evaluated otherwise. Any
    // answer but "Yes" ends the run, and the values entered in the dialog are gone.
    if (RazlicitaGodina(izabrani, n.datum) &&
        framework::AskYesNo(
            QStringLiteral("Izabrani dokumenti i dokument kojeg generirate\r\nnisu u istoj "
                           "knjigovodstvenoj godini - provjerite datume!\r\n\r\nŽelite nastaviti "
                           "generiranje dokumenta pod tim uvjetima?"),
            framework::MessageKind::Warning) != QMessageBox::Yes)
        return;
    // Declared outside the try block because the messages and the opening below still need it.
    RezultatRacuna r;
    try {
        r = NapraviRacun(conn, izabrani, n);
    } catch (const ERacunOdbijen& e) {
        // Another workstation invoiced some of the selection while the dialog was open, or the
        // kind does not suit the sources as they are now.
        framework::ShowMessage(e.poruka);
        return;
    } catch (const std::exception& e) {
        // Any other failure ends here with its text; the list is not reloaded, so the picked
        // documents stay picked and the run can be repeated.
        framework::ShowMessage(QStringLiteral("Došlo je do greške. Izrada računa se prekida.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // By now the invoice is made: goods without a purchase price are only reported and undo
    // nothing.
    for (const QString& roba : r.bezNabavneCijene)
        framework::ShowMessage(QStringLiteral("Za ") + roba + QStringLiteral(" nema nabavne cijene."));
    // An empty summary means there is nothing to report about charge documents, so neither the
    // activity entry nor the message is made.
    if (!r.sazetakZaduzenja.isEmpty()) {
        framework::UpisiAktivnost(QStringLiteral("Prodaja"), QStringLiteral("Fakturiranje - Uvid"),
                                  QStringLiteral("Generiranje dokumenta zaduženja"), r.sazetakZaduzenja);
        framework::ShowMessage(QStringLiteral("Formirani dokumenti zaduženja:\r\n") + r.sazetakZaduzenja);
    }
    // Guard covers the opening alone, so that trouble there is kept apart from the refresh that
    // follows.
    framework::Guard(
        [&] { OtvoriDokument(n.dokumentID, nazivVrste, n.klasa, n.poslovnaJedinicaID, r.racunID); });
    // Refresh, standing on the row after the current one.
    if (!qMain->Eof())
        qMain->Next();
    // Remembered by ID because the reload replaces the rows, and the invoiced ones may drop out
    // when only documents without an invoice are shown. If the current row was the last one, Next
    // reaches the end, the ID stays empty and no row is looked for.
    const QString tekuci = qMain->Eof() ? QString() : qMain->FieldByName(QStringLiteral("ID")).AsString();
    btnPrikaziClick();
    if (!tekuci.isEmpty())
        qMain->Locate(QStringLiteral("ID"), tekuci);
    // Finding the row may leave it selected; clearing makes sure nothing is picked for the next
    // action.
    grdMain->clearSelection();
}

// Collects the settings of one run and leaves the work to PosaljiERacuneUvida, which calls back
// for each document.
void TfrmFakturiranjeUvid::btnNapraviERacunClick() {
    if (!qMain->Active() || qMain->IsEmpty() || izabrani_.isEmpty())
        return;
    ZahtjevERacunaUvida z;
    // The way of sending depends on the intermediary's name, the validation box and today's date,
    // and is settled once for all the documents.
    z.nacin = OdrediNacinSlanja(uslugeERacunaUvida().NazivPosrednika(), cbValidacija->isChecked(),
                                QDate::currentDate());
    // The answer does not stop the run: "No" builds, prints and backs up without sending.
    z.slanje =
        framework::AskYesNo(QStringLiteral("Želite li poslati označene eRačun-e?")) == QMessageBox::Yes;
    z.pdfPrilog = cbPDFPrilog->isChecked();
    // Taken from the current row of the kind lookup, not from each document, so one setting holds
    // for the whole run.
    z.grupiraniIspis =
        qFakturiranjeDokumenti->Active() && !qFakturiranjeDokumenti->IsEmpty() &&
        qFakturiranjeDokumenti->FieldByName(QStringLiteral("IspisGrupiranjePoStavkamaICijeni")).AsBoolean();
    // The run gets the list query itself and reads the header off its current row, so the callback
    // below has to place the row first.
    z.zaglavlje = qMain;
    // A copy: standing the list on a row may change the selection while the run goes on.
    const QStringList izabrani = izabrani_;
    const QString izvjestaj = PosaljiERacuneUvida(
        izabrani,
        [this](const QString& id, QString& naziv) {
            // An ID no longer in the list gives false and leaves the name untouched. On success
            // the query stays on the document's row.
            if (!qMain->Locate(QStringLiteral("ID"), id))
                return false;
            naziv = qMain->FieldByName(QStringLiteral("FDNaziv")).AsString();
            return true;
        },
        z);
    // A blank report means there is nothing to tell; the list is then not reloaded and the
    // selection remains.
    if (izvjestaj.trimmed().isEmpty())
        return;
    framework::ShowMessage(izvjestaj.trimmed());
    // Reads the list again so that the eRačun status column is current; this also empties the
    // selection.
    btnPrikaziClick();
}

void TfrmFakturiranjeUvid::btnNaEMailClick() {
    // The question comes before the checks in SlanjeNaMail, so it appears even when nothing is
    // picked; that method then returns without a word.
    if (framework::AskYesNo(QStringLiteral("Da li želite poslati račune na e-mail?")) == QMessageBox::Yes)
        SlanjeNaMail();
}

void TfrmFakturiranjeUvid::SlanjeNaMail() {
    if (!qMain->Active() || qMain->IsEmpty() || izabrani_.isEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    // Has to run before the environment is read below, so that the folder and the user passed on
    // are the current ones.
    ispis::OsvjeziOkruzenjeIspisa();
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    SlanjeOkruzenje o;
    o.mapaIzvjestaja = env.reportFolder();
    o.korisnik = env.userName;
    o.userId = env.userId;
    // The picked documents go out in the order of picking. Unlike after eRačun, the list is not
    // reloaded, so the selection stays for another action.
    const QString izvjestaj = PosaljiDokumenteNaMail(*qMain->Connection(), ro_, izabrani_, o);
    if (!izvjestaj.trimmed().isEmpty())
        framework::ShowMessage(izvjestaj.trimmed());
}

} // namespace sales::pregled
