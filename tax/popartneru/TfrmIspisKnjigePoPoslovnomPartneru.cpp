/*
 * Builds the option form from the ledger's data and the kind of book, fills it from the user's
 * settings when shown, and turns its state into the options of one print. The constructor creates
 * the controls and sets the book list's SQL but runs no query; FormShow reads the settings and
 * opens the list. btnPrikaziClick checks the input, claims the shared report, fetches all the data
 * and only then writes it between RepBegin and RepEnd. The chosen book lives in the radio buttons,
 * the edit's text and the current row of qKnjige, which the handlers and the print bring into
 * line.
 */
#include "tax/popartneru/TfrmIspisKnjigePoPoslovnomPartneru.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/ura/IspisKnjigePDV.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tax::popartneru {

namespace {

// Becomes part of the form's object name and of the query's name, so a changed text renames both.
QString naziv(Vrsta v) {
    return v == Vrsta::URA ? QStringLiteral("URA") : QStringLiteral("IRA");
}

// The box is created without a parent; it gets one, and with it an owner, when the caller adds it
// to a layout.
QCheckBox* kvacica(const QString& natpis, const QString& ime, bool da) {
    auto* c = new QCheckBox(natpis);
    c->setObjectName(ime);
    c->setChecked(da);
    return c;
}

QDate datum(const framework::TKWDateEdit* e) {
    return e->Date().toDate();
}

// Both tests are needed: FormShow may leave an edit empty, and an empty QVariant turns into an
// invalid QDate.
bool ispravan(const framework::TKWDateEdit* e) {
    return e->DateValid() && datum(e).isValid();
}

// Lets IspisiPoPartneru write without knowing the report framework. It holds no report of its own
// and forwards to the framework's free functions, so it is used only between RepBegin and RepEnd.
class IzlazIzvjestaja : public IzlazPoPartneru {
public:
    explicit IzlazIzvjestaja(bool poruke) : poruke_(poruke) {}
    void Pisi(const QString& r) override { framework::izvjestaj::RepWrite(r, true); }
    void Parametar(const QString& t) override { framework::izvjestaj::RepAppend(t); }
    void Zaglavlje(const QString& v, const QString& n) override { framework::izvjestaj::RepHeader(v, n); }
    // Handling pending events lets a click on cancel arrive while the print loop holds the thread.
    // It also lets other clicks through, which is why btnPrikaziClick disables its button first.
    // Without poruke_ the step is still made and its answer still returned.
    bool Korak() override {
        if (poruke_)
            QCoreApplication::processEvents();
        return framework::izvjestaj::RepStep();
    }

private:
    bool poruke_;
};

} // namespace

TfrmIspisKnjigePoPoslovnomPartneru::TfrmIspisKnjigePoPoslovnomPartneru(QWidget* owner, const Knjigovodstvo& k,
                                                                       Vrsta v)
    : TfrmInheritForm(owner), k_(k), v_(v) {
    const QString n = naziv(v);
    setObjectName(QStringLiteral("frm%1IspisKnjiga%2PoPoslovnomPartneru").arg(k.prefiks, n));
    SetCaption(v == Vrsta::URA ? k.naslovURA : k.naslovIRA);
    qKnjige = AddQuery(QStringLiteral("qKnjige") + n);
    // The descriptions are the ledger's own constants.
    QStringList opisi;
    // Quotes each description for the IN list: two descriptions A and B become 'A', 'B'. Nothing
    // is escaped, so a description must not contain an apostrophe, and a ledger needs at least
    // one, as IN () is not valid SQL.
    for (const QString& o : v == Vrsta::URA ? k.opisiURA : k.opisiIRA)
        opisi << QLatin1Char('\'') + o + QLatin1Char('\'');
    // The condition on the description's name also drops books that have no description, since
    // NULL never matches IN, despite the LEFT JOIN.
    qKnjige->SQL.SetText(QStringLiteral("SELECT PorezneKnjige.ID AS ID, PorezneKnjige.Naziv AS Naziv,"
                                        " OpisiPoreznihKnjiga.Naziv AS Opis FROM PorezneKnjige LEFT JOIN"
                                        " OpisiPoreznihKnjiga ON PorezneKnjige.OpisPorezneKnjigeID ="
                                        " OpisiPoreznihKnjiga.ID WHERE OpisiPoreznihKnjiga.Naziv IN (%1)"
                                        " ORDER BY PorezneKnjige.Naziv")
                             .arg(opisi.join(", ")));

    auto* glavni = new QVBoxLayout(this);
    auto* pcMain = new QTabWidget;
    pcMain->setObjectName(QStringLiteral("pcMain"));
    glavni->addWidget(pcMain, 1);
    auto* tsOsnovno = new QWidget;
    tsOsnovno->setObjectName(QStringLiteral("tsOsnovno"));
    pcMain->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
    auto* os = new QVBoxLayout(tsOsnovno);

    auto* gPeriod = new QGroupBox(v == Vrsta::IRA ? k.grupaDatumaIRA : QStringLiteral("&Period:"));
    auto* gp = new QGridLayout(gPeriod);
    dtpOdDatuma = new framework::TKWDateEdit;
    dtpOdDatuma->setObjectName(QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = new framework::TKWDateEdit;
    dtpDoDatuma->setObjectName(QStringLiteral("dtpDoDatuma"));
    gp->addWidget(new QLabel(QStringLiteral("Od datuma:")), 0, 0);
    gp->addWidget(dtpOdDatuma, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Do datuma:")), 1, 0);
    gp->addWidget(dtpDoDatuma, 1, 1);
    // Runs a click handler inside framework::Guard. The inner lambda copies f, because the
    // handlers passed in are temporaries that are gone long before the first click.
    const auto na = [this](QAbstractButton* b, auto&& f) {
        connect(b, &QAbstractButton::clicked, this, [f] { framework::Guard(f); });
    };
    // Without gumbiDatuma the six button pointers stay null, so code outside this block must test
    // them before use.
    if (k.gumbiDatuma) {
        auto* gumbi = new QHBoxLayout;
        const auto gumb = [&](const char* ime, const char* natpis, const char* savjet) {
            auto* b = new QPushButton(QString::fromUtf8(natpis));
            b->setObjectName(QLatin1String(ime));
            b->setToolTip(QString::fromUtf8(savjet));
            // Without focus on click, the cursor stays in the field the user was editing.
            b->setFocusPolicy(Qt::NoFocus);
            b->setMaximumWidth(28);
            gumbi->addWidget(b);
            return b;
        };
        btnDatumDanasnji = gumb("btnDatumDanasnji", "D", "Današnji datum");
        btnDatumJucerasnji = gumb("btnDatumJucerasnji", "J", "Jučerašnji datum");
        btnDatumGodinaKnjizenja = gumb("btnDatumGodinaKnjizenja", "G", "Cijela godina knjiženja");
        btnDatumGodinaTekuca = gumb("btnDatumGodinaTekuca", "T", "Cijela tekuća godina");
        btnDatumProslaGodina = gumb("btnDatumProslaGodina", "P", "Prošla godina");
        btnDatumProsliMjesec = gumb("btnDatumProsliMjesec", "M", "Prošli mjesec");
        gumbi->addStretch();
        gp->addLayout(gumbi, 0, 2);
        na(btnDatumDanasnji, [this] { btnDatumDanasnjiClick(); });
        na(btnDatumJucerasnji, [this] { btnDatumJucerasnjiClick(); });
        na(btnDatumGodinaKnjizenja, [this] { btnDatumGodinaKnjizenjaClick(); });
        na(btnDatumGodinaTekuca, [this] { btnDatumGodinaTekucaClick(); });
        na(btnDatumProslaGodina, [this] { btnDatumProslaGodinaClick(); });
        na(btnDatumProsliMjesec, [this] { btnDatumProsliMjesecClick(); });
    }
    os->addWidget(gPeriod);

    auto* gKnjiga = new QGroupBox(v == Vrsta::URA ? QStringLiteral("&Knjiga:") : QStringLiteral("Knjiga:"));
    auto* gk = new QGridLayout(gKnjiga);
    // The group makes the two buttons exclusive, so the handlers only ever check one and rely on
    // the other being cleared.
    auto* grupa = new QButtonGroup(this);
    rbKnjigaSve = new QRadioButton(QStringLiteral("Sve"));
    rbKnjigaSve->setObjectName(QStringLiteral("rbKnjigaSve"));
    rbKnjigaJedna = new QRadioButton;
    rbKnjigaJedna->setObjectName(QStringLiteral("rbKnjigaJedna"));
    grupa->addButton(rbKnjigaSve);
    grupa->addButton(rbKnjigaJedna);
    rbKnjigaSve->setChecked(true);
    leKnjiga = new framework::TKWLookupEdit;
    leKnjiga->setObjectName(QStringLiteral("leKnjiga"));
    // The edit and the look-up button share one dataset and one result field. The print later
    // finds the book by this same name, so LookupResultField and the field in its Locate must stay
    // equal.
    leKnjiga->LookupDataSet = qKnjige;
    leKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga = new framework::TKWLookupButton;
    lbKnjiga->setObjectName(QStringLiteral("lbKnjiga"));
    lbKnjiga->setText(QStringLiteral("..."));
    lbKnjiga->setFocusPolicy(Qt::NoFocus);
    lbKnjiga->LookupDataSet = qKnjige;
    lbKnjiga->LookupResultField = QStringLiteral("Naziv");
    lbKnjiga->Edit1 = leKnjiga;
    gk->addWidget(rbKnjigaSve, 0, 0, 1, 3);
    gk->addWidget(rbKnjigaJedna, 1, 0);
    gk->addWidget(leKnjiga, 1, 1);
    gk->addWidget(lbKnjiga, 1, 2);
    os->addWidget(gKnjiga);

    auto* gIspis = new QGroupBox(v == Vrsta::URA ? QStringLiteral("Ispis:") : k.grupaIspisaIRA);
    auto* gi = new QVBoxLayout(gIspis);
    // One pointer serves both books, with a different caption and object name; either way the
    // print reads it as samoKolonePrometa.
    if (v == Vrsta::URA) {
        cbKolone = kvacica(QStringLiteral("Prikaži stupac PRETPOREZ samo za pretporeze različite od 0"),
                           QStringLiteral("cbIspisKolonaPoreza"), true);
        gi->addWidget(cbKolone);
    } else {
        cbKolone = kvacica(QStringLiteral("Prikaži stupac OPOREZIVO samo za poreze različite od 0"),
                           QStringLiteral("cbIspisiSamoKoloneSPrometom"), true);
        gi->addWidget(cbKolone);
        // These two boxes exist together or not at all. FormShow relies on that: it tests the
        // first pointer and then uses both.
        if (k.porezNaPotrosnju) {
            cbIspisKolonaPorezNaPotrosnju = kvacica(QStringLiteral("Ispiši kolonu porez na potrošnju"),
                                                    QStringLiteral("cbIspisKolonaPorezNaPotrosnju"), false);
            cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju =
                kvacica(QStringLiteral("Prikaži ukupan iznos umanjen za porez na potrošnju"),
                        QStringLiteral("cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju"), false);
            gi->addWidget(cbIspisKolonaPorezNaPotrosnju);
            gi->addWidget(cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju);
        }
    }
    cbIspisiSamoUkupnoZaPP = kvacica(QStringLiteral("Ispiši samo ukupno za poslovnog partnera"),
                                     QStringLiteral("cbIspisiSamoUkupnoZaPP"), false);
    gi->addWidget(cbIspisiSamoUkupnoZaPP);
    os->addWidget(gIspis);
    os->addStretch();

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnPrikazi->setObjectName(QStringLiteral("btnPrikazi"));
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    // The signals are connected last, so filling the controls above cannot run a handler on a
    // half-built form.
    na(btnPrikazi, [this] { btnPrikaziClick(); });
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    na(rbKnjigaSve, [this] { rbKnjigaSveClick(); });
    na(rbKnjigaJedna, [this] { rbKnjigaJednaClick(); });
    connect(leKnjiga, &QLineEdit::textChanged, this, [this] { leKnjigaChange(); });
    // setChecked does not emit clicked, so rbKnjigaJednaClick does not run here and the focus is
    // not moved to the edit.
    connect(lbKnjiga, &QPushButton::clicked, this, [this] { rbKnjigaJedna->setChecked(true); });
}

// The period starts at the new year and is not today alone: on 15 May 2024 it is 1 January to 15
// May 2024.
void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumDanasnjiClick() {
    postaviPeriod(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate());
}

void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumJucerasnjiClick() {
    postaviPeriod(QDate(QDate::currentDate().year(), 1, 1), QDate::currentDate().addDays(-1));
}

// Widens the posting period to whole calendar years. A period from 1 April 2023 to 31 March 2024
// gives 1 January 2023 to 31 December 2024. A missing start falls back to the current year, a
// missing end to the start's year.
void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumGodinaKnjizenjaClick() {
    const int od = knjizenjeOd_.isValid() ? knjizenjeOd_.year() : QDate::currentDate().year();
    const int do_ = knjizenjeDo_.isValid() ? knjizenjeDo_.year() : od;
    postaviPeriod(QDate(od, 1, 1), QDate(do_, 12, 31));
}

void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumGodinaTekucaClick() {
    const int g = QDate::currentDate().year();
    postaviPeriod(QDate(g, 1, 1), QDate(g, 12, 31));
}

void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumProslaGodinaClick() {
    const int g = QDate::currentDate().year() - 1;
    postaviPeriod(QDate(g, 1, 1), QDate(g, 12, 31));
}

void TfrmIspisKnjigePoPoslovnomPartneru::btnDatumProsliMjesecClick() {
    const QDate d = QDate::currentDate();
    // Going to the first of the month before stepping back avoids month lengths. On 31 March 2024
    // this gives 1 February, and the end is 1 March less a day, 29 February; in January it moves
    // to December of the previous year.
    const QDate od = QDate(d.year(), d.month(), 1).addMonths(-1);
    postaviPeriod(od, od.addMonths(1).addDays(-1));
}

// Runs on every change of the text, typed or set by code, so writing to the edit always selects
// the single book.
void TfrmIspisKnjigePoPoslovnomPartneru::leKnjigaChange() {
    rbKnjigaJedna->setChecked(true);
}

void TfrmIspisKnjigePoPoslovnomPartneru::rbKnjigaJednaClick() {
    leKnjiga->setFocus();
}

void TfrmIspisKnjigePoPoslovnomPartneru::rbKnjigaSveClick() {
    // Emptying the edit chooses one book; then "Sve" again. The book list keeps its row.
    leKnjiga->clear();
    rbKnjigaSve->setChecked(true);
    rbKnjigaSve->setFocus();
}

// Changes only the two edits; pocetak_ keeps the start read from the settings.
void TfrmIspisKnjigePoPoslovnomPartneru::postaviPeriod(const QDate& od, const QDate& do_) {
    dtpOdDatuma->SetDate(od);
    dtpDoDatuma->SetDate(do_);
}

void TfrmIspisKnjigePoPoslovnomPartneru::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    ado::TADOQuery p(nullptr, "qPostavke");
    p.SetConnection(&conn);
    // A table name cannot be a bound parameter, so the ledger's prefix goes into the text through
    // framework::Identifikator, while the user is bound as :uid. The default book IDs are cast to
    // text because Locate below searches with a string.
    p.SQL.SetText(
        QStringLiteral("SELECT PrikazOdDatuma, PrikazDoDatuma, KnjizenjeOdDatuma, KnjizenjeDoDatuma,"
                       " DefKnjigaURAID::text AS DefURA, DefKnjigaIRAID::text AS DefIRA FROM %1Postavke"
                       " WHERE UserID = :uid LIMIT 1")
            .arg(framework::Identifikator(k_.prefiks)));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    p.Open();
    // A missing settings row and a NULL column both give an invalid QDate, which the code below
    // treats as "not set".
    const auto d = [&p](const char* polje) {
        if (p.IsEmpty())
            return QDate();
        const ado::TField& f = p.FieldByName(QLatin1String(polje));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    };
    knjizenjeOd_ = d("KnjizenjeOdDatuma");
    knjizenjeDo_ = d("KnjizenjeDoDatuma");
    const QDate od = k_.prikazniPeriod ? d("PrikazOdDatuma") : knjizenjeOd_;
    const QDate kraj = k_.prikazniPeriod ? d("PrikazDoDatuma") : knjizenjeDo_;
    // Kept apart from the edit, so the carry-forward still begins at the settings' start when the
    // user picks a later date. With a start of 1 January and a print from 1 April, it covers 1
    // January to 31 March.
    pocetak_ = od;
    const QDate danas = QDate::currentDate();
    dtpOdDatuma->SetDate(od.isValid() ? QVariant(od) : QVariant());
    // Proposes today if it lies within the settings' period, otherwise the period's end, otherwise
    // nothing. For the year 2023, opening on 10 March 2023 proposes that day, and opening on 10
    // March 2024 proposes 31 December 2023. Without a start, today is never proposed.
    dtpDoDatuma->SetDate(od.isValid() && od <= danas && (!kraj.isValid() || danas <= kraj)
                             ? QVariant(danas)
                             : (kraj.isValid() ? QVariant(kraj) : QVariant()));
    const QString zadana =
        p.IsEmpty() ? QString()
                    : p.FieldByName(v_ == Vrsta::URA ? QStringLiteral("DefURA") : QStringLiteral("DefIRA"))
                          .AsString();
    // Closing first makes each showing read the books again, including those added since the last
    // one.
    qKnjige->Close();
    qKnjige->Open();
    if (!qKnjige->IsEmpty()) {
        // Falls back to the first book by name when no default is set or the default is not among
        // this ledger's books.
        if (zadana.isEmpty() || !qKnjige->Locate(QStringLiteral("ID"), zadana, 0))
            qKnjige->First();
        // Setting a new text fires leKnjigaChange, so the form then opens with the single book
        // chosen, not "Sve".
        leKnjiga->setText(qKnjige->FieldByName("Naziv").AsString());
    }
    if (cbIspisKolonaPorezNaPotrosnju) {
        ado::TADOQuery ro(nullptr, "qRadnaOrganizacija");
        ro.SetConnection(&conn);
        ro.SQL.SetText(QStringLiteral(
            "SELECT coalesce(PorezNaPotrosnju, 0) AS P FROM RadneOrganizacije WHERE ID = CAST(:RO AS uuid)"));
        ro.Parameters.ParamByName("RO").SetValue(framework::izvjestaj::reportEntityId());
        ro.Open();
        // A missing organisation row counts as no consumption tax; the user can still change both
        // boxes before printing.
        const bool pnp = !ro.IsEmpty() && ro.FieldByName("P").AsInteger() != 0;
        cbIspisKolonaPorezNaPotrosnju->setChecked(pnp);
        cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->setChecked(pnp);
    }
    dtpOdDatuma->setFocus();
}

void TfrmIspisKnjigePoPoslovnomPartneru::btnPrikaziClick() {
    if (!ispravan(dtpOdDatuma) || !ispravan(dtpDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    const QDate od = datum(dtpOdDatuma), do_ = datum(dtpDoDatuma);
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    // A null QTime beside a valid date means midnight, so both ends are passed as the start of
    // their day. A false result ends the print with no message from this method.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    // Both Locate and the field reads below need an open list.
    if (!qKnjige->Active())
        qKnjige->Open();
    // One book: the book named in the edit, never another the list happens to stand on.
    if (rbKnjigaJedna->isChecked() &&
        (leKnjiga->text().trimmed().isEmpty() ||
         !qKnjige->Locate(QStringLiteral("Naziv"), leKnjiga->text().trimmed(), ado::loCaseInsensitive))) {
        framework::ShowMessage(v_ == Vrsta::URA ? QStringLiteral("Niste odabrali knjigu URA.")
                                                : QStringLiteral("Niste odabrali knjigu IRA."));
        leKnjiga->setFocus();
        return;
    }
    // Every VAT book writes the one report file: one print at a time.
    const tax::ura::IspisKnjigePDV ispis(
        QStringLiteral("Izvještaj se upravo ispisuje u drugom prozoru.\r\nPričekajte da "
                       "ispis završi pa ponovite."));
    // The object lives until the method returns, so it spans the fetch, the writing and RepEnd.
    // Making it a temporary would end it before the print began.
    if (!ispis.Zauzet())
        return;
    btnPrikazi->setEnabled(false);
    // Enables the button again on every way out, the return after a failed query and an exception
    // included.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });

    OpcijePoPartneru o;
    o.radnaOrganizacijaID = framework::izvjestaj::reportEntityId();
    o.pocetak = pocetak_;
    o.od = od;
    o.do_ = do_;
    // An empty knjigaID is what means all books. The name below is filled in either case from the
    // row the list stands on, so it cannot be used to tell the two apart.
    if (rbKnjigaJedna->isChecked())
        o.knjigaID = qKnjige->FieldByName("ID").AsString();
    o.nazivKnjige = qKnjige->IsEmpty() ? QString() : qKnjige->FieldByName("Naziv").AsString();
    // The currency follows the last day of the period, not today's date.
    o.valuta = funkcije::OznakaDomaceValute(conn, QDateTime(do_, QTime()));
    o.samoKolonePrometa = cbKolone->isChecked();
    o.samoUkupnoZaPP = cbIspisiSamoUkupnoZaPP->isChecked();
    // The pointer is tested first because the box is missing in the received book and in ledgers
    // without this tax; the option is then false.
    o.kolonaPorezNaPotrosnju = cbIspisKolonaPorezNaPotrosnju && cbIspisKolonaPorezNaPotrosnju->isChecked();
    o.umanjenoZaPorezNaPotrosnju =
        cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju && cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju->isChecked();
    PodaciPoPartneru podaci;
    try {
        // All the data is read before RepBegin, so a failed query leaves no report begun. Only
        // GreskaPoPartneru is handled here; other exceptions pass on to the Guard around the
        // click.
        podaci = DohvatiPoPartneru(conn, k_, v_, o);
    } catch (const GreskaPoPartneru& g) {
        framework::ErrorBox(g.Poruka());
        return;
    }
    framework::izvjestaj::RepBegin(static_cast<int>(podaci.redovi.size()), false);
    IzlazIzvjestaja izlaz(k_.odustajanje);
    // The result is not used: RepEnd also follows a print the user cancelled, and the pointer it
    // returns is tested before use.
    IspisiPoPartneru(podaci, k_, v_, o, izlaz);
    framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false);
    // Applies only to ledgers with marginePreglednika, and only after RepEnd, since the viewer is
    // not available earlier. The margins are text with a decimal point.
    if (pregled && k_.marginePreglednika) {
        pregled->FHeader.clear();
        pregled->FFooter.clear();
        pregled->FMarginLeft = pregled->FMarginRight = QStringLiteral("0.39370");
        pregled->FMarginTop = pregled->FMarginBottom = QStringLiteral("0.19685");
    }
}

} // namespace tax::popartneru
