/*
 * Shows the parameter dialogs for printing production orders, work orders, issue notes, delivery
 * notes and booked documents, and turns their inputs into one report. A constructor builds the
 * controls, FormShow proposes values, and btnPrikaziClick checks the inputs and leaves without
 * opening a report when a required one is missing. Otherwise it opens the report with RepBegin,
 * lets a print function write into it and closes it through zavrsi. The flag given to RepBegin is
 * repeated to zavrsi: true for the reports written through uIzvjestaj, false for the documents
 * framed as HTML. The chosen keys are kept in the current row of qParametri, which the lookups and
 * the ID methods share.
 */
#include "goods/planiranje/TfrmIspisiPlaniranja.h"

#include "documents/Zajednicko.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/planiranje/IspisiPlaniranja.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "goods/proizvodnja/PostavkeProizvodnje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::planiranje {

namespace {

// A value that does not convert to a date gives an invalid QDate rather than an error, so callers
// that need a date test isValid() on the result.
QDate datumIspisa(framework::TKWDateEdit* e) {
    return e->Date().toDateTime().date();
}
// The time is set to midnight, so a proposed date carries no time of day into the queries that
// take the editor's value.
void postaviDatumIspisa(framework::TKWDateEdit* e, const QDate& d) {
    e->SetDate(QDateTime(d, QTime(0, 0)));
}
// Joins the class names into the IN list: "Prodaja" and "Računi" become IN ('Prodaja', 'Računi').
// The names enter the statement as plain text, not as parameters, so they have to be constants of
// the program and never typed input.
QString vrste(const QStringList& klase) {
    return QStringLiteral(
               "SELECT d.ID, d.Naziv, d.Ulazni, d.Izlazni FROM FakturiranjeDokumenti d JOIN "
               "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN ('%1') ORDER BY d.Naziv")
        .arg(klase.join(QStringLiteral("', '")));
}
// Adapter between the print functions, which only know a Pisac, and the global report. It captures
// nothing, and its text goes to the report that RepBegin has opened, so it is passed on only after
// that call.
Pisac uIzvjestaj() {
    return [](const QString& t, bool noviRed) { framework::izvjestaj::RepWrite(t, noviRed); };
}
// The kind of the list named so, when it is there.
void postaviVrstu(framework::TKWLookupEdit* e, ado::TADOQuery* parametri, const QString& naziv) {
    // An editor without a list has nothing to search, and the current choice stays as it is.
    if (!e->LookupDataSet)
        return;
    // Locate needs an open list, and this can run before the user has dropped the list down.
    e->LookupDataSet->Open();
    if (e->LookupDataSet->Locate(QStringLiteral("Naziv"), naziv)) {
        // The key is written straight into the parameter row, where DokumentID() finds it, and the
        // editor is then told to show it. A name that is not in the list leaves both untouched.
        parametri->FieldByName(QStringLiteral("DokumentID"))
            .SetValue(e->LookupDataSet->FieldByName(QStringLiteral("ID")).Value());
        e->PrikaziPolje();
    }
}

} // namespace

// Builds one check box per pair of object name and caption. A leading '+' in the caption means
// ticked at the start and is not shown: "+Sumarna izdatnica" gives a ticked box labelled "Sumarna
// izdatnica". The order of the pairs matters, because oznacen addresses the boxes by position.
void TfrmIspisPlaniranja::dodajIzbore(const QList<std::pair<const char*, QString>>& izbor) {
    auto* g = new QGroupBox(QStringLiteral("Ispis:"), this);
    auto* l = new QVBoxLayout(g);
    glavni->addWidget(g);
    // The pair is taken by value because the caption is shortened below, while the list itself is
    // const.
    for (auto [ime, n] : izbor) {
        const bool oznaci = n.startsWith(QLatin1Char('+'));
        if (oznaci)
            n.remove(0, 1);
        auto* c = new QCheckBox(n, g);
        c->setObjectName(QString::fromLatin1(ime));
        c->setChecked(oznaci);
        l->addWidget(c);
        // The position in izbori is the index for oznacen, so a pair inserted in the middle of a
        // list shifts the numbers used in that form's btnPrikaziClick.
        izbori << c;
    }
}

// True only when "one unit" is chosen and no unit is named. With "all" chosen, or in a form where
// the radio button pointer is null, the answer is false and the print is not held up.
bool TfrmIspisPlaniranja::jedinicaNijeOdabrana() const {
    return rbPoslovnaJedinicaJedna && rbPoslovnaJedinicaJedna->isChecked() &&
           lePoslovnaJedinicaNaziv->text().trimmed().isEmpty();
}

// The index counts from 0 in the order given to dodajIzbore and is not checked, so it must be
// below the number of boxes of that form.
bool TfrmIspisPlaniranja::oznacen(int i) const {
    return izbori[i]->isChecked();
}

// Ends the report begun with RepBegin and sets up the viewer, if RepEnd returns one; without a
// viewer there is nothing to set. The flag must be the one RepBegin was given.
void TfrmIspisPlaniranja::zavrsi(bool tekst) {
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, tekst)) {
        v->FFooter = QStringLiteral(" ");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        // Only the document print proposes an e-mail address. It is asked for here, after the
        // documents have been written.
        if (!tekst)
            v->FDefaultEmail = proizvodnja::EmailPartneraDokumentaProizvodnje();
    }
}

TfrmProizvodnjaIspisNarudzbenice::TfrmProizvodnjaIspisNarudzbenice(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisNarudzbenice"),
                          QStringLiteral("Proizvodnja - Ispis narudžbenice")) {
    // Forms with a single date keep it in dtpOdDatuma as well, though the control's object name is
    // dtpZaDatum. Code that looks controls up by name has to use the latter.
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    dodajDokument(this, QStringLiteral("Dokument:"),
                  vrste({QString::fromUtf8(kKlasaDnevnih), QString::fromUtf8(kKlasaGeneralnih)}));
    dodajJedinicu(this, false, true);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisNarudzbenice::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    // Orders are proposed for the next day: opened on the 5th, the form shows the 6th.
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
    postaviVrstu(leDokument, qParametri, QString::fromUtf8("Narudžbenica proizvodnji"));
}

void TfrmProizvodnjaIspisNarudzbenice::btnPrikaziClick() {
    // All checks stand before RepBegin, because from there on a report is open and has to be ended
    // by zavrsi or RepClose. An empty unit passes when all units are chosen; only "one" without a
    // name stops the print.
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        DokumentID().isEmpty() || jedinicaNijeOdabrana())
        return;
    framework::izvjestaj::RepBegin(1, true);
    // A failed read must not leave a half-written report open. The handler closes it first, then
    // shows the database message and returns, so zavrsi is not reached.
    try {
        IspisiNarudzbenice(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                           DokumentID(), leDokument->text(), datumIspisa(dtpOdDatuma), uIzvjestaj());
    } catch (const std::exception& e) {
        framework::izvjestaj::RepClose(this, true);
        framework::ShowMessage(QStringLiteral("Dohvat podataka iz zaglavlja nije uspio!\r\n\r\n") +
                               ado::messageOf(e));
        return;
    }
    zavrsi(true);
}

TfrmProizvodnjaIspisRadnogNaloga::TfrmProizvodnjaIspisRadnogNaloga(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisRadnogNaloga"),
                          QStringLiteral("Proizvodnja - Ispis radnog naloga")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = dodajDatum(this, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    // These positions are what btnPrikaziClick tests: 0 is the summary order, 1 the order by work
    // periods, 2 the workers' form. Only the first starts ticked.
    dodajIzbore({{"cbIspisSumarni", QStringLiteral("+Sumarni radni nalog")},
                 {"cbIspisPoSmjenama", QStringLiteral("Radni nalog po periodima rada")},
                 {"cbIspisObrazacZaDjelatnike", QStringLiteral("Obrazac za djelatnike")}});
    dodajJedinicu(this);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisRadnogNaloga::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate());
    postaviDatumIspisa(dtpDoDatuma, QDate::currentDate());
}

void TfrmProizvodnjaIspisRadnogNaloga::btnPrikaziClick() {
    // Unlike the order print, this one needs a unit in any case, and at least one box ticked. The
    // period is checked first.
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma) || PoslovnaJedinicaID().isEmpty() ||
        !(oznacen(0) || oznacen(1) || oznacen(2)))
        return;
    framework::izvjestaj::RepBegin(1, true);
    // The work orders by work period and the workers' form have no page of their own.
    if (oznacen(0))
        IspisiRadniNalog(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                         datumIspisa(dtpOdDatuma), datumIspisa(dtpDoDatuma), uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala(
    QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisPripremaIzdatniceRepromaterijala"),
                          QStringLiteral("Proizvodnja - Ispis pripreme izdatnice repromaterijala")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    dodajJedinicu(this);
    // Both boxes start ticked, so the proposed print contains the summary and the issue note by
    // work periods.
    dodajIzbore({{"cbIspisSumarni", QStringLiteral("+Sumarna izdatnica")},
                 {"cbIspisPoSmjenama", QStringLiteral("+Izdatnica po periodima rada")}});
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
}

void TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala::btnPrikaziClick() {
    // With neither box ticked there would be nothing to print, so the report is not opened.
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        PoslovnaJedinicaID().isEmpty() || !(oznacen(0) || oznacen(1)))
        return;
    framework::izvjestaj::RepBegin(1, true);
    // One call serves both boxes; the two flags tell it which parts to write, in the order of the
    // pairs in the constructor.
    IspisiPripremuIzdatnice(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                            datumIspisa(dtpOdDatuma), oznacen(0), oznacen(1), uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisIzdatnicaPoPlanuDostave"),
                          QStringLiteral("Proizvodnja - Ispis izdatnice proizvodnje po planu dostave")) {
    dtpOdDatuma = dodajDatum(this, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    // Four independent boxes, of which the second and fourth start ticked. Their order is repeated
    // in the flag list of btnPrikaziClick, so the two have to be changed together.
    dodajIzbore({{"cbIspisSumarniPoSmjenama", QStringLiteral("Sumarna izdatnica po smjenama")},
                 {"cbIspisSumarniPoDostavi", QStringLiteral("+Sumarna izdatnica po planu dostave")},
                 {"cbIspisSumarniPoRadnimMjestima", QStringLiteral("Sumarna izdatnica po radnim mjestima")},
                 {"cbIspisSumarniPoRadnimMjestimaISmjenama",
                  QStringLiteral("+Sumarna izdatnica po radnim mjestima i smjenama")}});
    dodajJedinicu(this);
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
}

void TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        PoslovnaJedinicaID().isEmpty() || !(oznacen(0) || oznacen(1) || oznacen(2) || oznacen(3)))
        return;
    framework::izvjestaj::RepBegin(1, true);
    // The flags go over in box order. The last argument gives the print function a way to show a
    // message to the user while the report is being written, so it needs no form of its own.
    IspisiIzdatnicePoPlanuDostave(*qParametri->Connection(), RadnaOrganizacijaID(), PoslovnaJedinicaID(),
                                  datumIspisa(dtpOdDatuma), {oznacen(0), oznacen(1), oznacen(2), oznacen(3)},
                                  uIzvjestaj(), [](const QString& t) { framework::ShowMessage(t); });
    zavrsi(true);
}

TfrmProizvodnjaIspisDostavniceOtpremnice::TfrmProizvodnjaIspisDostavniceOtpremnice(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisDostavniceOtpremnice"),
                          QStringLiteral("Proizvodnja - Ispis dostavnice / otpremnice")) {
    // Adds a partner column to the parameter row, so that the partner lookup below has a field to
    // bind to. This must happen before the query is opened. The cast gives the empty column its
    // type, and the appended text continues the select list of the inherited statement.
    qParametri->SQL.SetText(qParametri->SQL.Text() +
                            QStringLiteral(", CAST(NULL AS uuid) AS PoslovniPartnerID"));
    auto* g = new QGroupBox(QStringLiteral("Datum i dan:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dtpOdDatuma = dodajDatum(g, QStringLiteral("Za datum:"), QStringLiteral("dtpZaDatum"));
    auto* red = new QWidget(g);
    g->layout()->addWidget(red);
    auto* f = new QFormLayout(red);
    cbDan = new QComboBox(red);
    // The item index serves as the weekday number: DanUTjednu chooses the item by it and
    // btnPrikaziClick passes it on. The items must therefore stay in the order of DaniProizvodnje,
    // without a blank entry in front.
    for (const DanProizvodnje& d : DaniProizvodnje())
        cbDan->addItem(QString::fromUtf8(d.naziv));
    f->addRow(QStringLiteral("Inicijaliziraj narudžbu za dan:"), cbDan);
    // The list holds at most the kinds named "Otpremnice", the same name FormShow looks for.
    dodajDokument(this, QStringLiteral("Dokument:"),
                  QStringLiteral("SELECT ID, Naziv, Ulazni, Izlazni, TekstZaglavlja, TekstPodnozja FROM "
                                 "FakturiranjeDokumenti WHERE Naziv = 'Otpremnice' ORDER BY Naziv"));
    dodajJedinicu(this, false, true);
    // The delivery period and the partner: all, or the one chosen.
    const auto grupa = [this](const QString& naslov, QRadioButton*& svi, QRadioButton*& jedan,
                              const char* imeSvi, const char* imeJedan) {
        // Both buttons get the same parent, which makes them exclude each other without affecting
        // the other groups. They are handed back through the reference parameters. The "one"
        // button has no caption because its lookup is placed under it by the caller.
        auto* gr = new QGroupBox(naslov, this);
        new QVBoxLayout(gr);
        glavni->addWidget(gr);
        svi = new QRadioButton(QStringLiteral("Svi"), gr);
        svi->setObjectName(QString::fromLatin1(imeSvi));
        jedan = new QRadioButton(gr);
        jedan->setObjectName(QString::fromLatin1(imeJedan));
        svi->setChecked(true);
        gr->layout()->addWidget(svi);
        gr->layout()->addWidget(jedan);
        return gr;
    };
    QGroupBox* gp = grupa(QStringLiteral("Period dostave:"), rbPeriodDostaveSvi, rbPeriodDostaveJedan,
                          "rbPeriodDostaveSvi", "rbPeriodDostaveJedan");
    // The period editors have to exist before IzborJednog is given them on the next step.
    dodajPeriodDostave(gp, {});
    IzborJednog(rbPeriodDostaveSvi, rbPeriodDostaveJedan, {lePeriodDostaveOznaka, lePeriodDostaveNaziv},
                QStringLiteral("PeriodDostaveID"));
    QGroupBox* gk = grupa(QStringLiteral("Poslovni partner:"), rbPoslovniPartnerSvi, rbPoslovniPartnerJedan,
                          "rbPoslovniPartnerSvi", "rbPoslovniPartnerJedan");
    auto* pp = new QWidget(gk);
    gk->layout()->addWidget(pp);
    // Bound to the PoslovniPartnerID column appended to the parameter query above;
    // PoslovniPartner() reads the choice from there.
    lePoslovniPartner = Lookup(
        pp, dsParametri, QStringLiteral("PoslovniPartnerID"), {},
        {QStringLiteral("SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, Telefon, "
                        "KontaktOsoba, InternaOrganizacijskaJedinica FROM PoslovniPartneri ORDER BY Naziv1"),
         QStringLiteral("Naziv1")});
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    IzborJednog(rbPoslovniPartnerSvi, rbPoslovniPartnerJedan, {lePoslovniPartner},
                QStringLiteral("PoslovniPartnerID"));
    auto* brojevi = new QGroupBox(QStringLiteral("Broj dokumenta:"), this);
    auto* fb = new QFormLayout(brojevi);
    glavni->addWidget(brojevi);
    rbBrojSvi = new QRadioButton(QStringLiteral("Svi"), brojevi);
    rbBrojSvi->setObjectName(QStringLiteral("rbBrojSvi"));
    rbBrojOdDo = new QRadioButton(QStringLiteral("Od broja:"), brojevi);
    rbBrojOdDo->setObjectName(QStringLiteral("rbBrojOdDo"));
    rbBrojSvi->setChecked(true);
    edtOdBroja = new QLineEdit(brojevi);
    edtDoBroja = new QLineEdit(brojevi);
    fb->addRow(rbBrojSvi);
    fb->addRow(rbBrojOdDo, edtOdBroja);
    fb->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    // The signal is clicked, so setting the button from code does not clear the numbers; only the
    // user's choice does.
    framework::On(rbBrojSvi, &QRadioButton::clicked, this, [this] {
        edtOdBroja->clear();
        edtDoBroja->clear();
    });
    // The button is already checked when clicked arrives, which DohvatiMaxBroj requires before it
    // fills in the proposed range.
    framework::On(rbBrojOdDo, &QRadioButton::clicked, this, [this] {
        DohvatiMaxBroj();
        edtOdBroja->setFocus();
    });
    // Leaving the date chooses the weekday of the day after it.
    framework::On(dtpOdDatuma, &QLineEdit::editingFinished, this, [this] {
        const QDate d = datumIspisa(dtpOdDatuma);
        // For a Friday the list moves to Saturday. An invalid date leaves the chosen weekday
        // alone.
        if (d.isValid())
            cbDan->setCurrentIndex(DanUTjednu(d.addDays(1)));
    });
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisDostavniceOtpremnice::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    postaviDatumIspisa(dtpOdDatuma, QDate::currentDate().addDays(1));
    // Setting the date from code does not raise editingFinished, so the weekday is set here by the
    // same rule, the day after the proposed date. Opened on a Monday, the form shows Tuesday's
    // date and Wednesday in the list.
    cbDan->setCurrentIndex(DanUTjednu(QDate::currentDate().addDays(2)));
    postaviVrstu(leDokument, qParametri, QStringLiteral("Otpremnice"));
}

// An empty result stands for all periods, whatever the parameter row holds while "all" is chosen.
QString TfrmProizvodnjaIspisDostavniceOtpremnice::PeriodDostave() const {
    return rbPeriodDostaveJedan->isChecked() ? PeriodDostaveID() : QString();
}

QString TfrmProizvodnjaIspisDostavniceOtpremnice::PoslovniPartner() const {
    // The text is tested besides the field, so an emptied editor counts as no partner even if the
    // row holds a key. A closed query is not read.
    if (!rbPoslovniPartnerJedan->isChecked() || lePoslovniPartner->text().trimmed().isEmpty() ||
        !qParametri->Active())
        return {};
    const ado::TField& p = qParametri->FieldByName(QStringLiteral("PoslovniPartnerID"));
    return p.IsNull() ? QString() : p.AsString();
}

// Proposes the lowest and highest number of the documents that match the current choices, and does
// nothing unless the number range is chosen. It runs when that button is clicked, so a later
// change of date, unit or partner does not refresh the numbers.
void TfrmProizvodnjaIspisDostavniceOtpremnice::DohvatiMaxBroj() {
    if (!rbBrojOdDo->isChecked() || !qParametri->Active())
        return;
    const QDate d = datumIspisa(dtpOdDatuma);
    // An empty key becomes a null parameter. For the unit, period and partner, null switches the
    // condition off and means all; for the document kind, compared without such an exception, null
    // matches nothing.
    const auto kljuc = [](const QString& id) { return id.isEmpty() ? QVariant() : QVariant(id); };
    const auto r = Redovi(
        *qParametri->Connection(),
        QStringLiteral(
            "SELECT ISNULL(min(z.Broj), 0) AS Od, ISNULL(max(z.Broj), 0) AS Do FROM FakturiranjeZaglavlja z "
            "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentFakturiranjaID = CAST(:dok AS "
            "uuid) AND CAST(z.Datum AS date) = CAST(:datum AS date) AND (CAST(:pj AS uuid) IS NULL OR "
            "z.PoslovnaJedinicaID = CAST(:pj AS uuid)) AND (CAST(:pd AS uuid) IS NULL OR z.PeriodDostaveID = "
            "CAST(:pd AS uuid)) AND (CAST(:pp AS uuid) IS NULL OR z.PoslovniPartnerID = CAST(:pp AS uuid))"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID()},
         {QStringLiteral("dok"), kljuc(DokumentID())},
         {QStringLiteral("datum"), d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant()},
         {QStringLiteral("pj"), kljuc(PoslovnaJedinicaID())},
         {QStringLiteral("pd"), kljuc(PeriodDostave())},
         {QStringLiteral("pp"), kljuc(PoslovniPartner())}});
    // Without matching documents min and max are null and ISNULL turns them into 0, so the range
    // reads 0 to 0 and btnPrikaziClick refuses it. The column named Od is read as "od", since the
    // rows are keyed in lower case.
    edtOdBroja->setText(r.isEmpty() ? QStringLiteral("0") : r[0].value(QStringLiteral("od")).toString());
    edtDoBroja->setText(r.isEmpty() ? QStringLiteral("0") : r[0].value(QStringLiteral("do")).toString());
}

void TfrmProizvodnjaIspisDostavniceOtpremnice::btnPrikaziClick() {
    if (!shell::ProvjeriDatumKontrole(dtpOdDatuma) || !datumIspisa(dtpOdDatuma).isValid() ||
        DokumentID().isEmpty())
        return;
    // A chosen "one" needs its choice.
    if (jedinicaNijeOdabrana() ||
        (rbPoslovniPartnerJedan->isChecked() && lePoslovniPartner->text().trimmed().isEmpty()) ||
        (rbPeriodDostaveJedan->isChecked() && lePeriodDostaveNaziv->text().trimmed().isEmpty()))
        return;
    // With all numbers chosen, both limits are passed as 0. Text that is not a number also gives
    // 0, which the check below rejects when a range is chosen.
    const int od = rbBrojOdDo->isChecked() ? edtOdBroja->text().trimmed().toInt() : 0;
    const int doBroja = rbBrojOdDo->isChecked() ? edtDoBroja->text().trimmed().toInt() : 0;
    // A range of 5 to 5 prints one number, while 5 to 3 or a start of 0 prints nothing.
    if (rbBrojOdDo->isChecked() && (od <= 0 || doBroja < od))
        return;
    framework::izvjestaj::RepBegin(1, true);
    // The values are matched to the parameter structure by position, so their order must not
    // change. PeriodDostave() and PoslovniPartner() give empty keys for "all".
    IspisiDostavnice(*qParametri->Connection(),
                     {RadnaOrganizacijaID(), DokumentID(), leDokument->text(), PoslovnaJedinicaID(),
                      PeriodDostave(), PoslovniPartner(), datumIspisa(dtpOdDatuma), od, doBroja,
                      cbDan->currentIndex()},
                     uIzvjestaj());
    zavrsi(true);
}

TfrmProizvodnjaIspisDokumenata::TfrmProizvodnjaIspisDokumenata(QWidget* owner)
    : TfrmIspisPlaniranja(owner, QStringLiteral("frmProizvodnjaIspisDokumenata"),
                          QStringLiteral("Proizvodnja - Ispis dokumenata")) {
    dodajDokument(this, QStringLiteral("Dokument:"),
                  vrste({QStringLiteral("Primke proizvodnje"), QStringLiteral("Izdatnice proizvodnje"),
                         QStringLiteral("Prodaja"), QStringLiteral("Računi")}));
    dodajJedinicu(this, true, true);
    auto* g = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    new QVBoxLayout(g);
    glavni->addWidget(g);
    dtpOdDatuma = dodajDatum(g, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = dodajDatum(g, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    auto* brojevi = new QGroupBox(QStringLiteral("Broj dokumenta:"), this);
    auto* fb = new QFormLayout(brojevi);
    glavni->addWidget(brojevi);
    edtOdBroja = new QLineEdit(brojevi);
    edtDoBroja = new QLineEdit(brojevi);
    fb->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    fb->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    // Both number fields are proposed anew on a change of the kind's text, which overwrites a
    // range typed before it.
    framework::On(leDokument, &QLineEdit::textChanged, this, [this] { PodesiMaxBroj(); });
    // Another kind chosen in the list: "Do broja:" takes that kind's highest number.
    leDokument->LookupDataSet->AfterScroll = [this](ado::TDataSet& d) {
        // The list can move while it is being opened or searched, at a time when the parameter row
        // is not there yet.
        if (!qParametri->Active() || !d.Active())
            return;
        const QString naziv = d.FieldByName(QStringLiteral("Naziv")).AsString();
        // A kind without documents in the period has no row in the grouped result, so 0 remains.
        QString max = QStringLiteral("0");
        for (const RedUpita& r : MaxBrojevi())
            if (r.value(QStringLiteral("naziv")).toString() == naziv)
                max = r.value(QStringLiteral("broj")).toString();
        edtDoBroja->setText(max);
    };
    dodajGumbe(QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
}

void TfrmProizvodnjaIspisDokumenata::FormShow() {
    TfrmIspisPlaniranja::FormShow();
    // The posting period comes from the production settings. Each end is replaced separately if it
    // is not a valid date: in 2024 a missing start becomes 1 January 2024 and a missing end 31
    // December 2024.
    const QDate od =
        proizvodnja::PostavkaProizvodnje(QStringLiteral("KnjizenjeOdDatuma")).toDateTime().date();
    const QDate doDatuma =
        proizvodnja::PostavkaProizvodnje(QStringLiteral("KnjizenjeDoDatuma")).toDateTime().date();
    const int g = QDate::currentDate().year();
    postaviDatumIspisa(dtpOdDatuma, od.isValid() ? od : QDate(g, 1, 1));
    postaviDatumIspisa(dtpDoDatuma, doDatuma.isValid() ? doDatuma : QDate(g, 12, 31));
    // The dates are set first because choosing the kind changes the editor's text, and the numbers
    // proposed in answer are counted within those dates.
    postaviVrstu(leDokument, qParametri, QStringLiteral("Primke proizvodnje"));
    // An unchanged text raises no signal, for instance when the form is shown again with the same
    // kind, so the numbers are also refreshed explicitly.
    PodesiMaxBroj();
}

// Gives the highest number per document kind within the dates and the unit, one row per kind that
// has documents. A null unit or kind switches its condition off.
QList<RedUpita> TfrmProizvodnjaIspisDokumenata::MaxBrojevi(bool samoVrsta) const {
    // The kind narrows the query only when the editor shows a text and a key is set, so a key left
    // behind an emptied editor has no effect.
    const bool vrsta = samoVrsta && !leDokument->text().trimmed().isEmpty() && !DokumentID().isEmpty();
    return Redovi(
        *qParametri->Connection(),
        QStringLiteral(
            "SELECT d.Naziv, max(z.Broj) AS Broj FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d "
            "ON d.ID = z.DokumentFakturiranjaID WHERE z.RadnaOrganizacijaID = :ro AND CAST(z.Datum AS date) "
            "BETWEEN CAST(:od AS date) AND CAST(:do AS date) AND (CAST(:pj AS uuid) IS NULL OR "
            "z.PoslovnaJedinicaID = CAST(:pj AS uuid)) AND (CAST(:dok AS uuid) IS NULL OR "
            "z.DokumentFakturiranjaID = CAST(:dok AS uuid)) GROUP BY d.Naziv ORDER BY d.Naziv"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID()},
         {QStringLiteral("od"), dtpOdDatuma->Date()},
         {QStringLiteral("do"), dtpDoDatuma->Date()},
         {QStringLiteral("pj"), PoslovnaJedinicaID().isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID())},
         {QStringLiteral("dok"), vrsta ? QVariant(DokumentID()) : QVariant()}});
}

// Proposes 1 up to the highest number of the chosen kind: with 37 as the highest, the range is 1
// to 37. Without documents both fields get 0, which btnPrikaziClick does not accept.
void TfrmProizvodnjaIspisDokumenata::PodesiMaxBroj() {
    if (!qParametri->Active())
        return;
    const QList<RedUpita> r = MaxBrojevi(true);
    edtOdBroja->setText(r.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    edtDoBroja->setText(r.isEmpty() ? QStringLiteral("0") : r[0].value(QStringLiteral("broj")).toString());
}

void TfrmProizvodnjaIspisDokumenata::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    // The documents of one print are in one home currency (the check shows its own message).
    if (!funkcije::RazdobljeUKunama(*qParametri->Connection(),
                                    QDateTime(datumIspisa(dtpOdDatuma), QTime(0, 0)),
                                    QDateTime(datumIspisa(dtpDoDatuma), QTime(0, 0))) ||
        jedinicaNijeOdabrana() || DokumentID().isEmpty())
        return;
    // Text that is not a whole number counts as 0. The values are written back so that the user
    // sees what was read: "12a" turns into 0 and the print stops below.
    const int od = edtOdBroja->text().trimmed().toInt(), doBroja = edtDoBroja->text().trimmed().toInt();
    edtOdBroja->setText(QString::number(od));
    edtDoBroja->setText(QString::number(doBroja));
    if (od == 0 || doBroja == 0 || doBroja < od)
        return;
    ado::TADOConnection& conn = *qParametri->Connection();
    // The documents are read before the report is opened because RepBegin takes their number.
    // Casting to date makes both ends of the period inclusive whatever the time of a document. A
    // missing direction flag counts as 0. Sorting is by date first, so the numbers need not rise
    // through the print.
    const auto dokumenti = Redovi(
        conn,
        QStringLiteral(
            "SELECT z.ID, z.Broj, z.Datum, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS Izlazni "
            "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.DokumentFakturiranjaID = CAST(:dok AS "
            "uuid) AND CAST(z.Datum AS date) BETWEEN CAST(:od AS date) AND CAST(:do AS date) AND z.Broj "
            "BETWEEN :b1 AND :b2 AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pj AS uuid)) "
            "ORDER BY z.Datum, z.Broj"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID()},
         {QStringLiteral("dok"), DokumentID()},
         {QStringLiteral("od"), dtpOdDatuma->Date()},
         {QStringLiteral("do"), dtpDoDatuma->Date()},
         {QStringLiteral("b1"), od},
         {QStringLiteral("b2"), doBroja},
         {QStringLiteral("pj"),
          PoslovnaJedinicaID().isEmpty() ? QVariant() : QVariant(PoslovnaJedinicaID())}});
    framework::izvjestaj::RepBegin(static_cast<int>(dokumenti.size()), false);
    // The page frame is written once, here and after the loop, and the documents go between as
    // parts of one body. With no matching document only the frame is written.
    for (const char* l :
         {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", "<html>", "<head>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
          "<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">", "<title>Proizvodnja</title>",
          "<style>th { padding: 0.5mm; background: #E4E4E4; } td { padding: 0.5mm; } td.sum { padding: "
          "0.5mm; }</style>",
          "</head>", "<body>"})
        framework::izvjestaj::RepWrite(QString::fromUtf8(l));
    for (int i = 0; i < dokumenti.size(); ++i) {
        const RedUpita& d = dokumenti[i];
        // The direction of the document kind travels with each row and is passed as two flags,
        // each true only for the value 1.
        proizvodnja::IspisiDokumentProizvodnje(conn, documents::ID(d.value(QStringLiteral("id"))),
                                               leDokument->text(), 1,
                                               d.value(QStringLiteral("ulazni")).toInt() == 1,
                                               d.value(QStringLiteral("izlazni")).toInt() == 1, false);
        // A page break goes between documents but not after the last: three documents get two
        // breaks, which avoids an empty page at the end.
        if (i + 1 < dokumenti.size())
            framework::izvjestaj::RepWrite(QStringLiteral("<br style=\"page-break-after: always\">"));
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    zavrsi(false);
}

} // namespace goods::planiranje
