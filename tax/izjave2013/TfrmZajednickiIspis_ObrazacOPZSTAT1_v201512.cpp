/*
 * Prints the OPZ-STAT-1 statement by buyers or by suppliers and, for buyers only, writes its XML
 * file. A chosen period fills seven date edits, and datumi() reads them back for the checks, the
 * header and the queries, so dates changed by hand count. A run fills Zaglavlje and then Podaci,
 * and both the HTML and the XML are built from these two members, which fixes the order of the
 * steps. Missing header or buyer data only brings up a message, but an invalid date ends the run.
 * PodaciDohvaceni records whether the retrieval succeeded and decides whether a file may be
 * written.
 */
#include "tax/izjave2013/TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/izjave2013/PanelEPorezne.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace tax::izjave2013 {

// FPrefiksTablice comes from the module name and may be empty; PodesiDatume then has no settings
// table to read.
TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512(QWidget* owner,
                                                                                         const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), FPrefiksTablice(PrefiksModula(modul)) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacOPZSTAT1_v201512"));
    SetCaption(FModul + QStringLiteral(" - Obrazac OPZ-STAT-1- v.2015.12"));
    auto* v = new QVBoxLayout(this);
    auto* stranice = new QTabWidget;
    auto* osnovno = new QWidget;
    auto* dodatno = new QWidget;
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    stranice->addTab(dodatno, QStringLiteral("Dodatno"));
    v->addWidget(stranice);
    auto* ov = new QVBoxLayout(osnovno);
    // Creates the buttons and stores each one through the address of its member, so natpisi needs
    // a caption for every entry of radio, in the same order. The layout inside the box is returned
    // so that a caller can add more to it, as is done with the book list.
    const auto grupa = [](const QString& naslov, QVBoxLayout* u, const std::vector<QRadioButton**>& radio,
                          const QStringList& natpisi) {
        auto* g = new QGroupBox(naslov);
        auto* gv = new QVBoxLayout(g);
        for (size_t k = 0; k < radio.size(); ++k) {
            *radio[k] = new QRadioButton(natpisi[static_cast<int>(k)]);
            gv->addWidget(*radio[k]);
        }
        u->addWidget(g);
        return gv;
    };
    grupa(QStringLiteral("Izvještajni period:"), ov,
          {&rbGodisnjiNaDan_31_12, &rbTekucaGodinaNaDan_31_12, &rbNaTekuciDatum},
          {QStringLiteral("valuta na dan 31.12. - neplaćeni do 31.12 - GODIŠNJI obrazac"),
           QStringLiteral("valuta na dan 31.12. - neplaćeni do 31.12 - tekuća godina"),
           QStringLiteral("valuta tekući mjesec - neplaćeni do tekućeg datuma")});
    auto* datumi = new QFormLayout;
    // The pointer is taken by reference, so the new edit lands in the form's own member.
    const auto datum = [datumi](framework::TKWDateEdit*& d, const QString& natpis) {
        d = new framework::TKWDateEdit;
        datumi->addRow(natpis, d);
    };
    datum(dtpIzvjestajOdDatuma, QStringLiteral("Od datuma:"));
    datum(dtpIzvjestajDoDatuma, QStringLiteral("Do datuma:"));
    auto* razdoblje = new QGroupBox(QStringLiteral("Razdoblje:"));
    auto* rf = new QFormLayout(razdoblje);
    datumi->addRow(razdoblje);
    const auto datumR = [rf](framework::TKWDateEdit*& d, const QString& natpis) {
        d = new framework::TKWDateEdit;
        rf->addRow(natpis, d);
    };
    datumR(dtpOdDatumaKnjizenja, QStringLiteral("Od datuma knjiženja:"));
    datumR(dtpDoDatumaKnjizenja, QStringLiteral("Do datuma knjiženja:"));
    datumR(dtpDospjeliOdDatuma, QStringLiteral("Valuta - dospjeli računi od datuma:"));
    datumR(dtpDospjeliDoDatuma, QStringLiteral("Valuta - dospjeli računi do datuma:"));
    datumR(dtpNenaplaceniDoDatuma, QStringLiteral("A koji nisu naplaćeni do datuma:"));
    ov->addLayout(datumi);
    grupa(QStringLiteral("Vrsta analize:"), ov, {&rbVrstaAnalizePoKupcima, &rbVrstaAnalizePoDobavljacima},
          {QStringLiteral("Po kupcima"), QStringLiteral("Po dobavljačima")});
    auto* kv = grupa(QStringLiteral("Poreza knjiga:"), ov, {&rbAnalizaPoSvimKnjigama, &rbAnalizaZaKnjigu},
                     {QStringLiteral("Analiza po svim knjigama"), QStringLiteral("Naziv:")});
    lePoreznaKnjigaNaziv = new QComboBox;
    lePoreznaKnjigaNaziv->setObjectName(QStringLiteral("lePoreznaKnjigaNaziv"));
    kv->addWidget(lePoreznaKnjigaNaziv);
    gbEPorezna = new PanelEPorezne(QStringLiteral("ObrazacOPZ-STAT-1"));
    ov->addWidget(gbEPorezna);
    auto* dv = new QVBoxLayout(dodatno);
    grupa(QStringLiteral("Izvještajni period za prethodne godine:"), dv,
          {&rbNaDan_31_12, &rbNaDan_31_03, &rbNaDan_30_06, &rbNaDan_30_09},
          {QStringLiteral("valuta na dan 31.12. - neplaćeni do 31.01 - dostava do 20.02."),
           QStringLiteral("valuta na dan 31.03. - neplaćeni do 30.04 - dostava do 20.05."),
           QStringLiteral("valuta na dan 30.06. - neplaćeni do 31.07 - dostava do 20.08."),
           QStringLiteral("valuta na dan 30.09. - neplaćeni do 30.10 - dostava do 20.11.")});
    dv->addStretch();
    // setChecked does not emit clicked, so no book list is loaded here; FormShow does that.
    rbVrstaAnalizePoKupcima->setChecked(true);
    pnlBottom = new QWidget;
    // The filter is set on this panel alone, so a double click on one of its buttons goes to the
    // button and does not toggle the SQL display.
    pnlBottom->installEventFilter(this);
    auto* dolje = new QVBoxLayout(pnlBottom);
    std::tie(btnPrikazi, btnZatvori) =
        framework::DodajPrikaziZatvori(this, dolje, QStringLiteral("&Prikaži"), QStringLiteral("&Zatvori"));
    v->addWidget(pnlBottom);
    // All seven choices share one handler, which finds out for itself what is checked. Being tied
    // to clicked, it does not run when FormShow checks a button from code.
    for (QRadioButton* r : {rbNaDan_31_03, rbNaDan_30_06, rbNaDan_30_09, rbNaDan_31_12, rbGodisnjiNaDan_31_12,
                            rbTekucaGodinaNaDan_31_12, rbNaTekuciDatum})
        connect(r, &QRadioButton::clicked, this,
                [this] { framework::Guard([this] { rbNaDan_31_12Click(); }); });
    connect(rbVrstaAnalizePoKupcima, &QRadioButton::clicked, this,
            [this] { framework::Guard([this] { rbVrstaAnalizePoKupcimaClick(); }); });
    connect(rbVrstaAnalizePoDobavljacima, &QRadioButton::clicked, this,
            [this] { framework::Guard([this] { rbVrstaAnalizePoDobavljacimaClick(); }); });
    connect(rbAnalizaPoSvimKnjigama, &QRadioButton::clicked, this,
            [this] { rbAnalizaPoSvimKnjigamaClick(); });
    connect(rbAnalizaZaKnjigu, &QRadioButton::clicked, this, [this] { rbAnalizaZaKnjiguClick(); });
    // activated is emitted only for a choice made by the user. Filling or clearing the list in
    // UcitajPorezneKnjige therefore does not switch the analysis to a single book.
    connect(lePoreznaKnjigaNaziv, &QComboBox::activated, this, [this] { lePoreznaKnjigaNazivChange(); });
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
}

// Any of the seven period choices: the file is asked for, over the dates of that choice.
void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::rbNaDan_31_12Click() {
    gbEPorezna->cbFormirajXmlDatoteku->setChecked(true);
    // Ticking the box from code does not emit clicked, so the panel's own handler does not run and
    // the file name row must be enabled here.
    gbEPorezna->pnlDatoteka->setEnabled(true);
    PodesiDatume();
}

// Buyers go with the IRA books and suppliers with the URA books. Changing the kind reloads the
// list, which also drops the chosen book and returns to all books.
void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::rbVrstaAnalizePoKupcimaClick() {
    UcitajPorezneKnjige(QStringLiteral("IRA"));
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::rbVrstaAnalizePoDobavljacimaClick() {
    UcitajPorezneKnjige(QStringLiteral("URA"));
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::rbAnalizaPoSvimKnjigamaClick() {
    // Index -1 leaves the list without a selection, so no book name stays visible while all books
    // are analysed.
    lePoreznaKnjigaNaziv->setCurrentIndex(-1);
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::rbAnalizaZaKnjiguClick() {
    // The choice may stay without a book for now; btnPrikaziClick refuses to run until one is
    // picked.
    lePoreznaKnjigaNaziv->setFocus();
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::lePoreznaKnjigaNazivChange() {
    // Picking a book implies the analysis of one book, so the user need not click the radio button
    // as well.
    rbAnalizaZaKnjigu->setChecked(true);
}

// A double click on the bottom panel makes the next run show its SQL, and a second one before that
// run cancels it. The event is still passed on to the base class.
bool TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlBottom && e->type() == QEvent::MouseButtonDblClick)
        sqlTextPrikazi = !sqlTextPrikazi;
    return TfrmInheritForm::eventFilter(o, e);
}

QString TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::DatotekaXml() const {
    return gbEPorezna->Datoteka();
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::UcitajPorezneKnjige(const QString& vrsta) {
    ado::TADOQuery q(nullptr, "qPorezneKnjige");
    q.SetConnection(framework::izvjestaj::reportConnection());
    q.SQL.SetText(
        QStringLiteral("SELECT PK.ID AS ID, PK.Naziv AS Naziv FROM PorezneKnjige PK LEFT JOIN "
                       "OpisiPoreznihKnjiga OPK ON PK.OpisPorezneKnjigeID = OPK.ID WHERE OPK.Naziv = :Vrsta "
                       "ORDER BY Naziv"));
    // The kind is bound as a parameter. Unlike the list of the EU statements, this one is not
    // limited to books with KnjigaEU = 1.
    q.Parameters.ParamByName("Vrsta").SetValue(vrsta);
    q.Open();
    lePoreznaKnjigaNaziv->clear();
    for (q.First(); !q.Eof(); q.Next())
        lePoreznaKnjigaNaziv->addItem(q.FieldByName("Naziv").AsString(), q.FieldByName("ID").AsString());
    // Qt selects the first item added to an empty list, so the selection is removed again to agree
    // with the choice of all books below.
    lePoreznaKnjigaNaziv->setCurrentIndex(-1);
    rbAnalizaPoSvimKnjigama->setChecked(true);
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::FormShow() {
    TfrmInheritForm::FormShow();
    UcitajPorezneKnjige(QStringLiteral("IRA"));
    // An entity with the suffix _A gets ObrazacOPZ_A.xml, and one without a suffix gets
    // ObrazacOPZ-STAT-1.xml.
    gbEPorezna->Pripremi(DohvatiMaticnePodatkePDV(*framework::izvjestaj::reportConnection(),
                                                  framework::izvjestaj::reportEntityId()),
                         QStringLiteral("ObrazacOPZ"), QStringLiteral("ObrazacOPZ-STAT-1"));
    // Must come before PodesiDatume, which takes the period from the checked button.
    rbGodisnjiNaDan_31_12->setChecked(true);
    PodesiDatume();
    dtpIzvjestajOdDatuma->setFocus();
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::PodesiDatume() {
    // The working year: that of the ledger's first posting date of the user, else this year's.
    int y = QDate::currentDate().year();
    if (!FPrefiksTablice.isEmpty()) {
        ado::TADOQuery q(nullptr, "qPostavke");
        q.SetConnection(framework::izvjestaj::reportConnection());
        // A table name cannot be a bound parameter, so the prefix is put into the text, while the
        // user's ID is bound.
        q.SQL.SetText(
            QStringLiteral("SELECT p.KnjizenjeOdDatuma FROM %1Postavke p WHERE p.UserID = :uid ORDER BY p.ID "
                           "LIMIT 1")
                .arg(FPrefiksTablice));
        q.Parameters.ParamByName("uid").SetValue(
            framework::UidKorisnika(*framework::izvjestaj::reportConnection()));
        q.Open();
        // With no row or an empty date y keeps the current year; a stored 1 January 2023 makes it
        // 2023.
        if (!q.Eof() && !q.FieldByName("KnjizenjeOdDatuma").IsNull())
            y = q.FieldByName("KnjizenjeOdDatuma").AsDateTime().date().year();
    }
    const std::pair<QRadioButton*, PeriodOPZ> redom[] = {
        {rbNaDan_31_03, PeriodOPZ::NaDan_31_03},      {rbNaDan_30_06, PeriodOPZ::NaDan_30_06},
        {rbNaDan_30_09, PeriodOPZ::NaDan_30_09},      {rbNaDan_31_12, PeriodOPZ::NaDan_31_12},
        {rbGodisnjiNaDan_31_12, PeriodOPZ::Godisnji}, {rbTekucaGodinaNaDan_31_12, PeriodOPZ::TekucaGodina},
        {rbNaTekuciDatum, PeriodOPZ::TekuciDatum}};
    for (const auto& [radio, period] : redom)
        if (radio->isChecked()) {
            // All seven edits are overwritten together, so dates typed by hand are lost when a
            // period is chosen. They can be edited again afterwards, since a run reads the edits
            // and not the period.
            const DatumiOPZ d = PodesiDatumeOPZ(period, y, QDate::currentDate());
            dtpIzvjestajOdDatuma->SetDate(d.izvjestajOd);
            dtpIzvjestajDoDatuma->SetDate(d.izvjestajDo);
            dtpOdDatumaKnjizenja->SetDate(d.knjizenjeOd);
            dtpDoDatumaKnjizenja->SetDate(d.knjizenjeDo);
            dtpDospjeliOdDatuma->SetDate(d.dospjeliOd);
            dtpDospjeliDoDatuma->SetDate(d.dospjeliDo);
            dtpNenaplaceniDoDatuma->SetDate(d.nenaplaceniDo);
            return;
        }
}

// An edit without a valid date yields an invalid QDate, which the callers test for. All seven
// values have the same type, so the compiler would not notice two of them swapped; their order
// must follow the fields of DatumiOPZ.
DatumiOPZ TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::datumi() const {
    const auto d = [](const framework::TKWDateEdit* e) { return e->Date().toDate(); };
    return {d(dtpIzvjestajOdDatuma),  d(dtpIzvjestajDoDatuma), d(dtpOdDatumaKnjizenja),
            d(dtpDoDatumaKnjizenja),  d(dtpDospjeliOdDatuma),  d(dtpDospjeliDoDatuma),
            d(dtpNenaplaceniDoDatuma)};
}

namespace {

// The three lines are shared by ProvjeriUpisaneDatume and btnPrikaziClick, so a pair of dates is
// named in the same words whichever of them finds it. They are read with fromUtf8, so the source
// has to stay UTF-8.
const char* const kIzvjestajniPeriod = "- Izvještajni period od-do datuma nije ispravno upisan.";
const char* const kDatumiKnjizenja = "- Datumi knjiženja u sekciji razdoblje nisu ispravno upisani.";
const char* const kDatumiDospjelih = "- Datumi dospjelih računa u sekciji razdoblje nisu ispravno upisani.";

} // namespace

// Checks the dates only when the file is asked for, and gathers the findings into one message.
// False does not stop the run, because btnPrikaziClick ignores the result and tests the dates
// itself; only the EAbort thrown inside does.
bool TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::ProvjeriUpisaneDatume() {
    if (!gbEPorezna->cbFormirajXmlDatoteku->isChecked())
        return true;
    const DatumiOPZ d = datumi();
    ado::TADOConnection& conn = *framework::izvjestaj::reportConnection();
    QString r;
    // A pair with an invalid date adds its line and skips the currency check, which needs two real
    // dates. A valid pair that fails the currency check throws EAbort, so the rest of
    // btnPrikaziClick is left at once.
    const auto par = [&](const QDate& od, const QDate& do_, const char* redak, bool valuta) {
        if (!od.isValid() || !do_.isValid())
            r += QString::fromUtf8(redak) + "\r\n";
        else if (valuta && !funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
            throw framework::EAbort();
    };
    par(d.izvjestajOd, d.izvjestajDo, kIzvjestajniPeriod, true);
    par(d.knjizenjeOd, d.knjizenjeDo, kDatumiKnjizenja, true);
    // The due dates are tested for validity only; the currency check covers the reporting and the
    // posting period.
    par(d.dospjeliOd, d.dospjeliDo, kDatumiDospjelih, false);
    // This takes the whole set, including nenaplaceniDo, which none of the pairs above covers.
    if (!DatumiUSkladuSaShemomOPZ(d))
        r += QStringLiteral(
            "- Datumi nisu u skladu s XML shemom.\r\n   Izvješće možete koristiti samo informativno!\r\n");
    if (r.isEmpty())
        return true;
    framework::ShowMessage(QStringLiteral("Neispravni parametri za ispis:\r\n\r\n") + r);
    dtpIzvjestajOdDatuma->setFocus();
    return false;
}

bool TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::DohvatiMetapodatkeIZaglavlje() {
    // Zaglavlje is filled even when something is missing, since the HTML and the XML use it either
    // way. The dates are copied into it here, so a later change in the edits does not reach the
    // header.
    Zaglavlje = ZaglavljeIzPodataka(DohvatiMaticnePodatkePDV(*framework::izvjestaj::reportConnection(),
                                                             framework::izvjestaj::reportEntityId()),
                                    datumi());
    const QString nedostaje = ProvjeriMetapodatkeIZaglavlje(Zaglavlje);
    if (nedostaje.isEmpty())
        return true;
    framework::ShowMessage(QStringLiteral("NEDOSTAJU OBVEZNI PODACI:\r\n\r\n") + nedostaje +
                           QStringLiteral("\r\n\r\nIzvješće možete koristiti samo informativno!"));
    return false;
}

bool TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::DohvatiPodatke() {
    const DatumiOPZ d = datumi();
    // The values are matched to the fields of UpitOPZ by position. The book ID is passed only for
    // the analysis of one book; otherwise the string is empty, even if an item is selected.
    const UpitOPZ u{FPrefiksTablice,
                    framework::izvjestaj::reportEntityId(),
                    rbAnalizaZaKnjigu->isChecked() ? lePoreznaKnjigaNaziv->currentData().toString()
                                                   : QString(),
                    rbVrstaAnalizePoKupcima->isChecked(),
                    d.knjizenjeOd,
                    d.knjizenjeDo,
                    d.dospjeliOd,
                    d.dospjeliDo,
                    d.nenaplaceniDo};
    // The flag is cleared before the message, so one double click shows the SQL for one run. Both
    // texts are built from the same u that the retrieval below uses.
    if (sqlTextPrikazi) {
        sqlTextPrikazi = false;
        framework::ShowMessage(QStringLiteral("-- qPlaceno:\r\n\r\n") + TekstUpitaVezaOPZ(u) +
                               QStringLiteral("\r\n\r\n\r\n\r\n-- qRacuni:\r\n\r\n") +
                               TekstUpitaRacunaOPZ(u) + QStringLiteral("\r\n\r\n"));
    }
    // The walk of the invoice rows shows its own progress window, a step per row.
    QPointer<framework::TfrmProgress> napredak;
    // Closes the progress window on every way out, including an exception. The window deletes
    // itself on closing, and QPointer then becomes null, so neither this nor a later step touches
    // a window that is gone.
    const auto zatvori = qScopeGuard([&napredak] {
        if (napredak)
            napredak->close();
    });
    // Step 0 opens the window and later steps move the bar. For 250 rows the range is 1 to 251, so
    // the value 250 still leaves the bar one short of its end.
    const auto korak = [&napredak](int redova, int n) {
        if (n == 0) {
            napredak = new framework::TfrmProgress(nullptr);
            napredak->setAttribute(Qt::WA_DeleteOnClose);
            napredak->setWindowTitle(QStringLiteral("Generiranje izvještaja"));
            napredak->btnOdustani->hide();
            napredak->Progress->setRange(1, redova + 1);
            napredak->Progress->setValue(0);
            napredak->show();
        } else if (napredak) {
            napredak->Progress->setValue(n);
        }
        // repaint draws at once, without waiting for the event loop, which does not get control
        // while the rows are being walked.
        if (napredak)
            napredak->repaint();
    };
    // Reset before the attempt, so that an exception not caught here also leaves it false and
    // success of an earlier run is not carried over.
    PodaciDohvaceni = false;
    try {
        Podaci = DohvatiPodatkeOPZ(*framework::izvjestaj::reportConnection(), u, korak);
        PodaciDohvaceni = true;
    } catch (const GreskaDohvataOPZ& e) {
        // The statement is then printed empty rather than from an earlier run's data.
        framework::ErrorBox(QStringLiteral("Došlo je do greške u dohvatu podataka (") + e.upit +
                            QStringLiteral("): \r\n") + QString::fromUtf8(e.what()));
        Podaci = {};
        return false;
    }
    // With warnings the result is false although the data is complete enough to print and file.
    // PodaciDohvaceni, not the return value, tells this case from a failed retrieval.
    if (Podaci.upozorenja.isEmpty())
        return true;
    framework::ShowMessage(QStringLiteral("NEDOSTAJU PODACI O KUPCIMA:\r\n\r\n") + Podaci.upozorenja +
                           QStringLiteral("\r\n\r\nIzvješće možete koristiti samo informativno!"));
    return false;
}

// Needs Zaglavlje and Podaci from the two steps before it. After a failed retrieval the list of
// buyers is empty, so RepBegin gets 0 and the statement is printed without rows.
void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::FormirajHTML() {
    framework::izvjestaj::RepBegin(static_cast<int>(Podaci.arrXmlKupac.size()), false);
    UpisiHtmlObrascaOPZ(FModul, rbVrstaAnalizePoKupcima->isChecked(), Zaglavlje, Podaci);
    framework::izvjestaj::RepEnd(this, false);
}

void TfrmZajednickiIspis_ObrazacOPZSTAT1_v201512::btnPrikaziClick() {
    // Tested before the button is disabled, because nothing has started yet. The index is below 0
    // after every reload of the list.
    if (rbAnalizaZaKnjigu->isChecked() && lePoreznaKnjigaNaziv->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral(
            "Izabrali ste analizu za poreznu knjigu\r\npa morate izabrati željenu poreznu knjigu."));
        return;
    }
    btnPrikazi->setEnabled(false);
    // Enables the button again also when the date check leaves through EAbort.
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    // Each step has told the user what it found; the statement is produced all the same.
    ProvjeriUpisaneDatume();
    const DatumiOPZ d = datumi();
    // The statement needs every date: a run with one left empty ends, naming what the date check
    // did not name already (everything when the file is not asked for, since no check ran).
    const bool provjereno = gbEPorezna->cbFormirajXmlDatoteku->isChecked();
    QString prazni;
    // Names a pair only if the date check did not run, so the user is not told twice. With the
    // file not asked for and dospjeliDo empty, the line about due dates appears here; with the
    // file asked for, it has appeared already.
    const auto par = [&](const QDate& od, const QDate& do_, const char* redak) {
        if (!provjereno && (!od.isValid() || !do_.isValid()))
            prazni += QString::fromUtf8(redak) + "\r\n";
    };
    par(d.izvjestajOd, d.izvjestajDo, kIzvjestajniPeriod);
    par(d.knjizenjeOd, d.knjizenjeDo, kDatumiKnjizenja);
    par(d.dospjeliOd, d.dospjeliDo, kDatumiDospjelih);
    // Asked whether or not the date check ran, because that check has no line of its own for this
    // date.
    if (!d.nenaplaceniDo.isValid())
        prazni += QStringLiteral("- Datum do kojeg računi nisu naplaćeni nije ispravno upisan.\r\n");
    if (!prazni.isEmpty())
        framework::ShowMessage(QStringLiteral("Neispravni parametri za ispis:\r\n\r\n") + prazni);
    // Ends the run at the first invalid date. The messages have been shown by now, so only the
    // focus is moved.
    for (const QDate& x : {d.izvjestajOd, d.izvjestajDo, d.knjizenjeOd, d.knjizenjeDo, d.dospjeliOd,
                           d.dospjeliDo, d.nenaplaceniDo})
        if (!x.isValid()) {
            dtpIzvjestajOdDatuma->setFocus();
            return;
        }
    // The results of these steps are not used: missing data has been reported, and the statement
    // is still printed for information. The header and the data must both be filled before the
    // HTML is written.
    DohvatiMetapodatkeIZaglavlje();
    DohvatiPodatke();
    FormirajHTML();
    // An analysis by suppliers ends with the printed statement, even when the file is ticked.
    if (rbVrstaAnalizePoKupcima->isChecked() && gbEPorezna->cbFormirajXmlDatoteku->isChecked()) {
        // A file written from a failed retrieval would file an empty list of buyers, and would
        // take the place of a good file of an earlier run.
        if (!PodaciDohvaceni) {
            framework::ShowMessage(
                QStringLiteral("XML datoteka NIJE formirana jer podaci nisu dohvaćeni.\r\nLokacija: ") +
                DatotekaXml());
            return;
        }
        // Takes the file name from the edits just before saving, so DatotekaXml() below points to
        // what is typed now. Its result is not needed, as the box was tested above.
        gbEPorezna->Pocetak();
        QString greska;
        const bool spremljeno =
            XmlObrascaOPZ(Zaglavlje, Podaci,
                          NoviMetapodaci(QStringLiteral("Obrazac OPZ"), QStringLiteral("Dravik"),
                                         QStringLiteral("ObrazacOPZ-v1-0")))
                .Spremi(DatotekaXml(), &greska);
        // The error text appears only after a failed save, and the note about the schema only
        // after a successful one; the location is given in both cases.
        framework::ShowMessage((spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                           : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska) +
                               QStringLiteral("\r\nLokacija: ") + DatotekaXml() +
                               (spremljeno ? NapomenaBezSluzbeneSheme(ImenskiProstorOPZ()) : QString()));
    }
}

} // namespace tax::izjave2013
