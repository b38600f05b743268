// The shared return of 2013.07, 2014.01 and 2015.01 in the frame of the old returns: its
// header and footer, the master data, the fill dispatch by ledger, layout and line 870, the
// help texts and "&Prikaži" (totals, the ObrazacPDV or ObrazacPDVK file, the print).

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/MaticniPodaciPDV.h"
#include "tax/PunjenjePDV.h"
#include "tax/XmlEPorezne.h"
#include "tax/ZbrojeviPDV.h"
#include "tax/stari/IspisObrascaPDVStari.h"
#include "tax/stari/PunjenjeObrascaPDVStari.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <stdexcept>

namespace tax::stari {

namespace {

// Shared by the fill and "&Prikaži", so both refuse an early period with the same words. It is a
// narrow literal with Croatian letters, which is why both callers pass it through
// QString::fromUtf8.
const char* const kPrije2015 = "Ovu verziju Obrasca PDV ne možete koristiti za periode prije 1.1.2015.\r\n"
                               "Za prethodne periode koristite neku od prethodnih verzija obrasca.";

// Hands out the report connection as a reference, so callers need no null test of their own.
// Without a connection it throws std::logic_error instead of letting a query start on a null
// pointer.
ado::TADOConnection& vezaZajednickog() {
    ado::TADOConnection* c = framework::izvjestaj::reportConnection();
    if (!c)
        throw std::logic_error("the VAT return needs the program's connection");
    return *c;
}

// Header edits are created disabled because their content comes from the entity's master data, not
// from typing. The edit has no parent here; adding it to the grid layout gives it one.
framework::TKWEdit* zaglavlje(const char* naziv) {
    auto* e = new framework::TKWEdit;
    e->setObjectName(QLatin1String(naziv));
    e->setEnabled(false);
    return e;
}

QLabel* natpis(const QString& t, bool podebljano = false) {
    auto* l = new QLabel(t);
    if (podebljano)
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

// Only the exact text "PDV-K" selects an annual layout; any other kind keeps the monthly one. With
// "PDV-K", v201307 becomes K201307 and every other monthly layout becomes K201401.
Izgled izgledObrasca(Izgled mjesecni, const QString& obrazac) {
    if (obrazac != QLatin1String("PDV-K"))
        return mjesecni;
    return mjesecni == Izgled::v201307 ? Izgled::K201307 : Izgled::K201401;
}

// The callers pass the monthly layout even for the annual return, so the version in the caption is
// that of the monthly layout, while the kind before it says "PDV" or "PDV-K".
QString naslov(const QString& modul, const QString& obrazac, Izgled i) {
    return modul + " - Obrazac " + obrazac + " (" + OznakaVerzijeObrasca(i) + ")";
}

} // namespace

// Finds the ledger by comparing the caption with that of each ledger, letter for letter. An
// unknown caption throws, and since the constructors call this for a base class argument, no
// window is then built.
Knjigovodstvo KnjigovodstvoModula(const QString& modul) {
    for (Knjigovodstvo k : {Knjigovodstvo::Financijsko, Knjigovodstvo::Neprofitno, Knjigovodstvo::Obrtnici})
        if (ModulKnjigovodstva(k) == modul)
            return k;
    throw std::invalid_argument("the VAT return serves no module " + modul.toStdString());
}

// The third macro argument is pasted as an expression and may use the constructor's parameter
// obrazac, so that parameter's name must stay. The UTF-8 bytes of the caption live only until the
// base constructor returns. FObrazac is assigned after that, so while the base constructor runs it
// still holds its default "PDV".
#define WELMO_ZAJEDNICKI_OBRAZAC(Klasa, mjesecni, obrazacZadani)                                             \
    Klasa::Klasa(QWidget* owner, const QString& modul, const QString& obrazac)                               \
        : TfrmIspisObrazacPDVStari(owner, KnjigovodstvoModula(modul),                                        \
                                   izgledObrasca(mjesecni, obrazacZadani), #Klasa,                           \
                                   naslov(modul, obrazacZadani, mjesecni).toUtf8().constData()) {            \
        FObrazac = obrazacZadani;                                                                            \
    }

// 2015.01 ignores the form kind it is given and is built as "PDV", because it has no separate
// annual return. The other two accept "PDV-K" and turn any other text into "PDV".
WELMO_ZAJEDNICKI_OBRAZAC(TfrmZajednickiIspis_ObrazacPDV_v201501, Izgled::v201501, QStringLiteral("PDV"))
WELMO_ZAJEDNICKI_OBRAZAC(TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401, Izgled::v201401,
                         obrazac == QLatin1String("PDV-K") ? obrazac : QStringLiteral("PDV"))
WELMO_ZAJEDNICKI_OBRAZAC(TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307, Izgled::v201307,
                         obrazac == QLatin1String("PDV-K") ? obrazac : QStringLiteral("PDV"))

#undef WELMO_ZAJEDNICKI_OBRAZAC

QWidget* TfrmIspisObrazacPDVStari::izgradiZaglavljeZajednickog() {
    // Builds a grid of four columns: the taxpayer's captions and edits in columns 0 and 1, the tax
    // representative's in 2 and 3. The tax office takes rows 0 and 1, the headings row 2, the five
    // data rows 3 to 7, and the period row 8 across the full width.
    auto* pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnlZaglavlje"));
    auto* g = new QGridLayout(pnl);
    edtPorIspostavaNaziv = zaglavlje("edtPorIspostavaNaziv");
    edtPorIspostavaBroj = zaglavlje("edtPorIspostavaBroj");
    g->addWidget(natpis(QStringLiteral("NADLEŽNA ISPOSTAVA POREZNE UPRAVE"), true), 0, 0, 1, 2);
    g->addWidget(edtPorIspostavaNaziv, 1, 0);
    g->addWidget(natpis(QStringLiteral("broj")), 1, 2);
    g->addWidget(edtPorIspostavaBroj, 1, 3);
    const char* const redovi[] = {"Naziv:", "Mjesto:", "Ulica:", "Kućni br.:", "OIB:"};
    const char* const obveznik[] = {"edtPorObveznik_Naziv", "edtPorObveznik_Mjesto", "edtPorObveznik_Ulica",
                                    "edtPorObveznik_KucniBroj", "edtPorObveznik_OIB"};
    const char* const zastupnik[] = {"edtPorZastupnik_Naziv", "edtPorZastupnik_Mjesto",
                                     "edtPorZastupnik_Ulica", "edtPorZastupnik_KucniBroj",
                                     "edtPorZastupnik_OIB"};
    // Addresses of the member pointers, so that the loop below can create an edit and store it in
    // its member in one step. These two arrays, the two name arrays and the captions are read with
    // the same index, so their order and their length of five must agree.
    framework::TKWEdit** o[] = {&edtPorObveznik_Naziv, &edtPorObveznik_Mjesto, &edtPorObveznik_Ulica,
                                &edtPorObveznik_KucniBroj, &edtPorObveznik_OIB};
    framework::TKWEdit** z[] = {&edtPorZastupnik_Naziv, &edtPorZastupnik_Mjesto, &edtPorZastupnik_Ulica,
                                &edtPorZastupnik_KucniBroj, &edtPorZastupnik_OIB};
    g->addWidget(natpis(QStringLiteral("POREZNI OBVEZNIK"), true), 2, 0, 1, 2);
    g->addWidget(natpis(QStringLiteral("POREZNI ZASTUPNIK"), true), 2, 2, 1, 2);
    // Row n of the data lands in grid row 3 + n: n = 0 puts "Naziv:" in row 3, n = 4 puts "OIB:"
    // in row 7, just above the period. Another data row would need the period moved down.
    for (int n = 0; n < 5; ++n) {
        *o[n] = zaglavlje(obveznik[n]);
        *z[n] = zaglavlje(zastupnik[n]);
        g->addWidget(natpis(QString::fromUtf8(redovi[n])), 3 + n, 0);
        g->addWidget(*o[n], 3 + n, 1);
        g->addWidget(natpis(QString::fromUtf8(redovi[n])), 3 + n, 2);
        g->addWidget(*z[n], 3 + n, 3);
    }
    // Unlike the header edits these two stay enabled: the user may change the proposed period, and
    // the fill and the print read it from here.
    dtpDatumOd = new framework::TKWDateEdit;
    dtpDatumOd->setObjectName(QStringLiteral("dtpDatumOd"));
    dtpDatumDo = new framework::TKWDateEdit;
    dtpDatumDo->setObjectName(QStringLiteral("dtpDatumDo"));
    auto* razdoblje = new QHBoxLayout;
    razdoblje->addWidget(natpis(QStringLiteral("PRIJAVA POREZA NA DODANU VRIJEDNOST ZA RAZDOBLJE"), true));
    razdoblje->addWidget(natpis(QStringLiteral("od")));
    razdoblje->addWidget(dtpDatumOd);
    razdoblje->addWidget(natpis(QStringLiteral("do")));
    razdoblje->addWidget(dtpDatumDo);
    razdoblje->addStretch();
    auto* labNazivObrasca = natpis("Obrazac " + FObrazac, true);
    labNazivObrasca->setObjectName(QStringLiteral("labNazivObrasca"));
    razdoblje->addWidget(labNazivObrasca);
    if (izgled == Izgled::v201501)
        razdoblje->addWidget(natpis(QStringLiteral("[v.2015.01]")));
    g->addLayout(razdoblje, 8, 0, 1, 4);
    return pnl;
}

QWidget* TfrmIspisObrazacPDVStari::izgradiPodnozjeZajednickog() {
    auto* pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnlPodnozje"));
    auto* g = new QGridLayout(pnl);
    // A width of 0 leaves the size to the layout; only the narrow mark edits ask for a fixed one.
    // In contrast to zaglavlje() these edits are open for typing.
    const auto edit = [](const char* naziv, int sirina = 0) {
        auto* e = new framework::TKWEdit;
        e->setObjectName(QLatin1String(naziv));
        if (sirina)
            e->setFixedWidth(sirina);
        return e;
    };
    // The object names differ from the member names here: edtPovratA is called "edtPovratOznaka"
    // and edtPovrat "edtPovratIznos". A lookup by object name has to use the former style.
    edtPovratA = edit("edtPovratOznaka", 24);
    edtPovrat = edit("edtPovratIznos");
    edtPredujamA = edit("edtPredujamOznaka", 24);
    edtPredujam = edit("edtPredujamIznos");
    edtUstupA = edit("edtUstupOznaka", 24);
    edtUstup = edit("edtUstupIznos");
    int stupac = 0;
    // The tuples copy the pointers, so the six edits must exist before this loop. Each pair of
    // mark and amount takes the next column of row 0, which fills columns 0 to 2 and leaves column
    // 3 to the caption "Obračun sastavio:".
    for (const auto& [oznaka, iznos, tekst] :
         {std::tuple{edtPovratA, edtPovrat, "Povrat"}, std::tuple{edtPredujamA, edtPredujam, "Predujam"},
          std::tuple{edtUstupA, edtUstup, "Ustup povrata"}}) {
        iznos->SetAlignment(Qt::AlignRight);
        auto* h = new QHBoxLayout;
        h->addWidget(natpis(QString::fromUtf8(tekst)));
        h->addWidget(oznaka);
        h->addWidget(iznos);
        h->addWidget(natpis(QStringLiteral("kn")));
        g->addLayout(h, 0, stupac++);
    }
    edtKontakt_Ime = edit("edtKontakt_Ime");
    edtKontakt_Prezime = edit("edtKontakt_Prezime");
    edtKontakt_Telefon = edit("edtKontakt_Telefon");
    edtKontakt_Email = edit("edtKontakt_Email");
    // The underlined captions explain where the contact comes from.
    const auto pomoc = [this](const char* naziv, const QString& tekst, const QString& poruka) {
        auto* l = new QLabel("<a href=\"#\">" + tekst + "</a>");
        l->setObjectName(QLatin1String(naziv));
        connect(l, &QLabel::linkActivated, this, [poruka] { framework::ShowMessage(poruka); });
        return l;
    };
    g->addWidget(
        pomoc("labObracunSastavio", QStringLiteral("Obračun sastavio:"),
              // Only 2015.01 marks amounts typed by hand.
              izgled == Izgled::v201501
                  ? QStringLiteral("OBRAČUN SASTAVIO\r\n-----------------------------\r\nIme i prezime "
                                   "kontakt osobe za knjigovodstvo.\r\n\r\nAžurirati u Poslovni subjekti -> "
                                   "Kontakt osobe.\r\n\r\nPOZOR:\r\nAko su iznosi popunjavani ručnim "
                                   "upisom\r\nna obrascu će pisati: OBRAČUN SASTAVIO [ručni upis]")
                  : QStringLiteral("OBRAČUN SASTAVIO\r\n-----------------------------\r\nIme i prezime "
                                   "kontakt osobe za knjigovodstvo.\r\n\r\n[Poslovni subjekti - Kontakt "
                                   "osobe]")),
        0, 3);
    g->addWidget(natpis(QStringLiteral("- Ime:")), 1, 0);
    g->addWidget(edtKontakt_Ime, 1, 1);
    g->addWidget(natpis(QStringLiteral("- Prezime:")), 2, 0);
    g->addWidget(edtKontakt_Prezime, 2, 1);
    g->addWidget(
        pomoc("labKontaktTelefon", QStringLiteral("Kontakt telefon:"),
              QStringLiteral("KONTAKT TELEFON\r\n-----------------------------\r\nKontakt telefon osobe za "
                             "knjigovodstvo.\r\n\r\n[Poslovni subjekti - Kontakt osobe]")),
        3, 0);
    g->addWidget(edtKontakt_Telefon, 3, 1);
    g->addWidget(
        pomoc("labKontaktEmail", QStringLiteral("Kontakt e-mail:"),
              QStringLiteral("KONTAKT E-MAIL\r\n-----------------------------\r\nKontakt e-mail osobe za "
                             "knjigovodstvo.\r\n\r\n[Poslovni subjekti - Kontakt osobe]")),
        4, 0);
    g->addWidget(edtKontakt_Email, 4, 1);
    // This has to come before the next two lines, which use the check box and the file name edit
    // of the e-filing group. The group stands beside the contact data, over rows 1 to 4 of column
    // 2.
    g->addWidget(izgradiEPoreznu(), 1, 2, 4, 1);
    cbFormirajXmlDatoteku->setChecked(true);
    // A provisional name without a suffix; DohvatiMaticnePodatke() replaces it once the entity's
    // data are read.
    edtDatotekaNaziv->setText("Obrazac" + FObrazac);
    return pnl;
}

void TfrmIspisObrazacPDVStari::DohvatiMaticnePodatke() {
    // The previous month, in January December of the previous year; the annual return the
    // previous year.
    const QDate danas = QDate::currentDate();
    // In March 2023 this gives 1.2.2023; in January 2024 the month before would be 0, so the first
    // branch gives 1.12.2023.
    QDate od =
        danas.month() == 1 ? QDate(danas.year() - 1, 12, 1) : QDate(danas.year(), danas.month() - 1, 1);
    // One month on and one day back gives the last day of the month whatever its length: 1.2.2024
    // becomes 1.3.2024 and then 29.2.2024.
    QDate do_ = od.addMonths(1).addDays(-1);
    if (Godisnji(izgled)) {
        od = QDate(danas.year() - 1, 1, 1);
        do_ = QDate(danas.year() - 1, 12, 31);
    }
    dtpDatumOd->SetDate(od);
    dtpDatumDo->SetDate(do_);
    const MaticniPodaciPDV p =
        DohvatiMaticnePodatkePDV(vezaZajednickog(), framework::izvjestaj::reportEntityId());
    edtPorIspostavaBroj->setText(p.ispostavaBroj);
    edtPorIspostavaNaziv->setText(p.ispostavaNaziv);
    edtPorObveznik_Naziv->setText(p.naziv);
    edtPorObveznik_Mjesto->setText(p.mjesto);
    edtPorObveznik_Ulica->setText(p.adresaUlica);
    // Number and addition are joined without a space, so "12" and "a" show as "12a". When both are
    // blank, "bb" stands in their place, so the edit does not stay empty.
    const QString broj = p.adresaBroj.trimmed() + p.adresaDodatak.trimmed();
    edtPorObveznik_KucniBroj->setText(broj.isEmpty() ? QStringLiteral("bb") : broj);
    edtPorObveznik_OIB->setText(p.oib);
    // The representative's edits are filled only when vodiServis is set. Otherwise they are
    // emptied explicitly, so nothing from an earlier read can remain in them.
    edtPorZastupnik_Naziv->setText(p.vodiServis ? p.servisNaziv : QString());
    edtPorZastupnik_Mjesto->setText(p.vodiServis ? p.servisMjesto : QString());
    edtPorZastupnik_Ulica->setText(p.vodiServis ? p.servisUlica : QString());
    // Three outcomes: empty without a representative, "bb" for a representative without a number,
    // otherwise the number itself.
    edtPorZastupnik_KucniBroj->setText(
        p.vodiServis ? (p.servisBroj.isEmpty() ? QStringLiteral("bb") : p.servisBroj) : QString());
    edtPorZastupnik_OIB->setText(p.vodiServis ? p.servisOIB : QString());
    edtKontakt_Ime->setText(p.kontaktIme);
    edtKontakt_Prezime->setText(p.kontaktPrezime);
    edtKontakt_Email->setText(p.kontaktEmail);
    edtKontakt_Telefon->setText(NormalizirajTelefon(p.kontaktTelefon));
    edtDatotekaNaziv->setText("Obrazac" + FObrazac + (p.imaSufiks ? p.sufiksObrazaca : QString()));
    // Both functions return references to values shared by the windows of the class, so these
    // assignments also change the folder and file name for any other open window of it.
    PutanjaDoXmlDatoteke() = MapaEPorezne(p, framework::izvjestaj::reportEnvironment().xmlFolder());
    NazivXmlDatoteke() = edtDatotekaNaziv->text() + "." + edtDatotekaEXT->text();
    PodesiZaObracunPremaNaplacenimNaknadama();
}

void TfrmIspisObrazacPDVStari::PodesiZaObracunPremaNaplacenimNaknadama() {
    if (!cb870)
        return;
    const QDate do_ = dtpDatumDo->Date().toDate();
    // With its signals blocked, the box can be set by the program without notifying handlers as if
    // the user had changed it.
    const QSignalBlocker blok(cb870);
    // An invalid end date unticks the box without a query. The empty QTime makes the moment asked
    // about midnight at the start of that day.
    cb870->setChecked(do_.isValid() && funkcije::ObracunPremaNaplacenimNaknadamaNaDan(
                                           vezaZajednickog(), framework::izvjestaj::reportEntityId(),
                                           QDateTime(do_, QTime())));
}

void TfrmIspisObrazacPDVStari::dtpDatumDoExit() {
    PodesiZaObracunPremaNaplacenimNaknadama();
    if (framework::AskYesNo(QStringLiteral("Želite popuniti obrazac?")) != QMessageBox::Yes)
        return;
    if (izgled == Izgled::v201501)
        btnPopuniObrazacClick();
    else
        DohvatiIznoseIzBaze();
}

// The fill reads the box as the user left it. The entity's setting is not looked up again here, as
// that would undo the click.
void TfrmIspisObrazacPDVStari::cb870Click() {
    if (framework::AskYesNo(QStringLiteral("Želite popuniti obrazac?")) == QMessageBox::Yes)
        DohvatiIznoseIzBaze();
}

void TfrmIspisObrazacPDVStari::btnPopuniObrazacClick() {
    // 2015.01 first warns of bank statements dated before the one numbered before them.
    const QDate od = dtpDatumOd->Date().toDate();
    // The check needs the year of the start date, so an invalid date skips it; the fill called
    // below then reports the date. The warning covers only the year in which the period starts and
    // does not stop the fill.
    if (izgled == Izgled::v201501 && od.isValid()) {
        const QString izvodi = ProvjeriBankovneIzvode(vezaZajednickog(), PrefiksTablica(knjigovodstvo),
                                                      framework::izvjestaj::reportEntityId(), od.year());
        if (!izvodi.isEmpty())
            framework::ShowMessage(izvodi);
    }
    DohvatiIznoseIzBaze();
}

// Works in stages: check the period, choose the way of counting, fetch all amounts into a map, and
// only then write the edits and totals. A failure before the writing stage leaves the amounts on
// screen as they were.
void TfrmIspisObrazacPDVStari::DohvatiIznoseIzBaze() {
    const QDate od = dtpDatumOd->Date().toDate(), do_ = dtpDatumDo->Date().toDate();
    if (izgled == Izgled::v201501 && (!od.isValid() || od < QDate(2015, 1, 1))) {
        framework::ShowMessage(QString::fromUtf8(kPrije2015));
        framework::Abort();
    }
    // A period of a single day passes, as only an end before the start is refused. In 2015.01 an
    // invalid start date has already been caught above with the other message.
    if (!od.isValid() || !do_.isValid() || do_ < od) {
        framework::ShowMessage(QStringLiteral("Upišite ispravno razdoblje obrasca (od - do)."));
        framework::Abort();
    }
    // The way of counting: the general ledger under cash accounting by line 870 (2015.01); the
    // craftsmen by their books before the date from which they report by invoices (2013.07
    // always by their books).
    NacinPunjenja nacin = NacinPunjenja::PoRacunima;
    // Only the general ledger looks at the box, and the pointer is tested first because the
    // layouts before 2015.01 do not have it.
    if (knjigovodstvo == Knjigovodstvo::Financijsko && cb870 && cb870->isChecked())
        nacin = NacinPunjenja::NaplaceneNaknade;
    if (knjigovodstvo == Knjigovodstvo::Obrtnici) {
        // Comparing the monthly counterpart lets "PDV" and "PDV-K" of 2013.07 take the same
        // branch.
        if (MjesecniIzgled(izgled) == Izgled::v201307)
            nacin = NacinPunjenja::Obrtnici;
        else {
            ado::TADOQuery q(nullptr, QStringLiteral("qPostavkeOpce"));
            q.SetConnection(&vezaZajednickog());
            q.SQL.SetText(
                QStringLiteral("SELECT ObrtniciDatumPDVPoIzdanimPrimljenimRacunima FROM PostavkeOpce"));
            q.Open();
            // Without a settings row the date stays invalid, and the craftsmen are then counted by
            // invoices.
            const QDate od2 =
                q.Eof() ? QDate()
                        : q.FieldByName("ObrtniciDatumPDVPoIzdanimPrimljenimRacunima").AsDateTime().date();
            // Only the start of the period decides, and the date itself already counts as by
            // invoices. With 1.7.2014 in the settings, a period from 1.6.2014 goes wholly by the
            // books, even if it ends later, and one from 1.7.2014 by invoices.
            if (od2.isValid() && od < od2)
                nacin = NacinPunjenja::Obrtnici;
        }
    }
    // The window has no parent and deletes itself when closed, so the pointer must not be used
    // after the block below ends. Its cancel button is hidden because the fetch has no way to be
    // stopped halfway.
    auto* napredak = new framework::TfrmProgress(nullptr);
    napredak->setAttribute(Qt::WA_DeleteOnClose);
    napredak->setWindowTitle(nacin == NacinPunjenja::PoRacunima ? "Obrazac " + FObrazac
                                                                : QStringLiteral("PDV obrazac"));
    napredak->Label1->setText(QStringLiteral("Dohvat podataka..."));
    napredak->btnOdustani->hide();
    napredak->show();
    QMap<QString, QString> iznosi;
    QString greska;
    {
        // Closes the progress window on every way out of the block, also for exceptions the catch
        // below does not take. The error box comes after the block, so it does not appear beside a
        // progress window still in use.
        const auto zatvori = qScopeGuard([napredak] { napredak->close(); });
        try {
            // There is room for 25 steps, one per reported text. QProgressBar ignores a value
            // above its maximum, so further reports change only the label.
            napredak->Progress->setRange(1, 25);
            // The last argument is null unless the query switch is on; with it on, the fetch
            // receives the text in which the queries are collected.
            iznosi = NapuniZajednickiObrazac(
                vezaZajednickog(), izgled, knjigovodstvo, nacin,
                {framework::izvjestaj::reportEntityId(), od, do_},
                [napredak](const QString& tekst) {
                    napredak->Label1->setText(tekst);
                    napredak->Progress->setValue(napredak->Progress->value() + 1);
                    // The fetch runs inside this call and does not return to the event loop
                    // between steps, so the window is painted at once instead of waiting for a
                    // later paint event.
                    napredak->repaint();
                },
                sqlTextPrikazi ? &sqlTextSadrzaj : nullptr);
        } catch (const GreskaDohvataPDV& e) {
            // Only the text is kept here; showing it waits until the progress window has been
            // closed.
            greska = e.poruka;
        }
    }
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        framework::Abort();
    }
    // Marks the writes that follow as the fill's own, not the user's typing. The guard takes the
    // mark away on every exit, so an exception cannot leave it set.
    upisIzBaze = true;
    const auto kraj = qScopeGuard([this] { upisIzBaze = false; });
    // Each key of the map must be the name of an amount edit, since the result of Polje() is used
    // without a test.
    for (auto i = iznosi.cbegin(); i != iznosi.cend(); ++i)
        Polje(i.key())->setText(i.value());
    // Section VIII is typed: a fill shows its amounts and counts formatted.
    for (const QString& n : PoljaVIII(izgled))
        Polje(n)->setText(shell::FormatirajIznos(DajBroj(Polje(n)->text()), 2));
    // Counts are shown without decimals, the amounts above with two. Both are read back from the
    // edits and only reformatted, so what the user typed in this section survives a new fill.
    for (const QString& n : BrojeviVIII(izgled))
        Polje(n)->setText(shell::FormatirajIznos2(DajBroj(Polje(n)->text()), 0));
    // The totals come after all rows are written, and still under the fill's mark, because they
    // build on the new amounts.
    DajZbrojeve();
    // Cleared last, so that the form counts as untouched by hand from this point, whatever the
    // writes above have set.
    rucnoMijenjano = false;
}

void TfrmIspisObrazacPDVStari::btnPomocClick() {
    // The form kind picks the text first; only for "PDV-K" does the layout matter, and there the
    // two texts differ just by a blank line under the heading.
    QString t =
        FObrazac == QLatin1String("PDV")
            ? QStringLiteral(
                  "OBRAZAC PDV\r\n---------------------\r\nDostavlja se mjesečno i kvartalno, do "
                  "20. u mjesecu za prethodni mjesec.\r\nKvartalna dostava za periode:\r\n- 01.01. - "
                  "31.03.\r\n- 01.04. - 30.06.\r\n- 01.07. - 30.09.\r\n- 01.10. - 31.12.")
        : MjesecniIzgled(izgled) == Izgled::v201307
            ? QStringLiteral("OBRAZAC PDV-K\r\n---------------------\r\nDostavlja se godišnje za period 1.1. "
                             "do 31.12.\r\nDostavlja se do kraja veljače za prethodnu godinu.")
            : QStringLiteral("OBRAZAC PDV-K\r\n\r\n---------------------\r\nDostavlja se godišnje za period "
                             "1.1. do 31.12.\r\nDostavlja se do kraja veljače za prethodnu godinu.");
    // The layouts before 2015 do not yet say that PDV-K is gone.
    if (izgled == Izgled::v201501)
        t += QStringLiteral("\r\n\r\nPOZOR: od 1.1.2015 godine nema PDV-K već je PDV kombinacija oba.");
    t += QStringLiteral(
        "\r\n\r\nZa dohvat "
        "podataka i popunjavanje obrasca iznosima\r\nkliknite na dugme \"Popuni obrazac\".\r\n\r\n"
        "Svakim klikom na to dugme poništavate postojeći upis\r\ni ponovo učitavate podatke.\r\n\r\n"
        "Za izračun suma prikazanih iznosa kliknite na \"Izračunaj sume\".");
    framework::ShowMessage(t);
}

void TfrmIspisObrazacPDVStari::prikaziZajednicki() {
    // 2014.01 first shows the queries its fills collected while the switch was on.
    if (sqlTextPrikazi)
        framework::ShowMessage(ModulKnjigovodstva(knjigovodstvo) + QStringLiteral("\r\n\r\n") +
                               sqlTextSadrzaj);
    // Emptied even when the switch is off, so queries collected earlier do not turn up in a later
    // print. This happens before the period check, so a refused period also ends the collecting.
    sqlTextSadrzaj.clear();
    sqlTextPrikazi = false;
    const QDate od = dtpDatumOd->Date().toDate();
    // Checked again although the fill does the same, because the dates can be changed after a fill
    // or the return printed without one.
    if (izgled == Izgled::v201501 && (!od.isValid() || od < QDate(2015, 1, 1))) {
        framework::ShowMessage(QString::fromUtf8(kPrije2015));
        framework::Abort();
    }
    // Greyed until the method ends, so a second click cannot start another print meanwhile. The
    // guard enables it again on an abort or exception too.
    btnPrikazi->setEnabled(false);
    const auto ukljuci = qScopeGuard([this] { btnPrikazi->setEnabled(true); });
    // The totals are recomputed before the content is collected, so that the file and the print
    // carry sums matching the amounts on screen.
    DajZbrojeve();
    SadrzajObrasca s = Sadrzaj();
    s.od = od;
    s.do_ = dtpDatumDo->Date().toDate();
    if (cbFormirajXmlDatoteku->isChecked()) {
        // Only the last part of the typed name is used: "mapa/ObrazacPDV" becomes "ObrazacPDV".
        // The file thus stays in the class's folder, whose closing separator lets the path be
        // formed by plain joining.
        NazivXmlDatoteke() = QFileInfo(edtDatotekaNaziv->text()).fileName() + "." + edtDatotekaEXT->text();
        const QString putanja = PutanjaDoXmlDatoteke() + NazivXmlDatoteke();
        // Faults in the header do not prevent the file from being written; they are gathered here
        // and added to the message after the save.
        QString greske = ProvjeriZaglavljeZajednickog(s);
        if (!greske.isEmpty())
            greske = QStringLiteral("Pronađeni su neispravni podaci za obrazac e-porezne:\r\n\r\n") + greske;
        QString greska;
        const bool spremljeno = XmlZajednickogObrasca(s, MetapodaciObrasca(izgled)).Spremi(putanja, &greska);
        QString poruka = spremljeno ? QStringLiteral("XML datoteka je formirana.")
                                    : QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska;
        // greske already starts with its own heading. 2013.07 adds only a line break before it,
        // the later layouts one more introductory line.
        if (!greske.isEmpty())
            poruka += MjesecniIzgled(izgled) == Izgled::v201307
                          ? QStringLiteral("\r\n") + greske
                          : QStringLiteral("\r\nPronađeni su neispravni podaci:\r\n\r\n") + greske;
        // With faults in the header the copy controls stay off even though the file may have been
        // written. Correcting the data and running "&Prikaži" again turns them on.
        pnlDatoteka->setEnabled(greske.isEmpty());
        btnKopirajDatoteku->setEnabled(greske.isEmpty());
        // The note about the schema is added only when a file was really saved.
        framework::ShowMessage(
            poruka + QStringLiteral("\r\nLokacija: ") + putanja +
            (spremljeno ? NapomenaBezSluzbeneSheme(ImenskiProstorZajednickogObrasca(izgled)) : QString()));
    }
    // The print follows whether or not the file was asked for or could be saved. The content must
    // be written between RepBegin and RepEnd.
    framework::izvjestaj::RepBegin(0, false);
    UpisiHtmlObrasca(s);
    // RepEnd may return null, and then there is no preview whose header and footer could be set.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
    }
}

} // namespace tax::stari
