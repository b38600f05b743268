/*
 * Prints the cash balance or cash closing of one unit, document kind and day, and for a closing
 * also records it. The choices are gathered by uvjeti, which feeds the count of unfiscalised
 * invoices, the fiscalisation started on first activation and the run itself. Izvrsi refuses bad
 * input, collects the amounts, asks for or reads the kuna and euro split where it applies, stores
 * the closing and only then calls ispisi. The amounts reach ispisi through zadnji, which must be
 * set first; it writes text for the POS printer or a page for the viewer.
 */
#include "sales/analize/TfrmFakturiranjeIspisSaldoZakljucakBlagajne.h"

#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstRacuna.h"
#include "platform/ado/TADOConnection.h"
#include "pos/zakljucak/RekapitulacijaGotovine.h"
#include "pos/zakljucak/TfrmSaldoZakljucakBlagajneDodatno.h"
#include "reports/UpitIzvjestaja.h"
#include "reports/UslugeAnaliza.h"
#include "sales/analize/IspisSaldaProdaje.h"
#include "shell/CommonPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace sales::analize {

TfrmFakturiranjeIspisSaldoZakljucakBlagajne::TfrmFakturiranjeIspisSaldoZakljucakBlagajne(
    QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(owner, conn, {}, QStringLiteral("Prodaja - Saldo / zaključak blagajne"), {},
                                  reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisSaldoZakljucakBlagajne"));
    // Unit and document kind must both be chosen: the groups have no "all".
    grpPoslovnaJedinica = DodajGrupu(
        tsOsnovno, QStringLiteral("Poslovna jedinica:"), QStringLiteral("Sve"),
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
            reports::KljucSql(RadnaOrganizacijaID()) + QStringLiteral(" AND Prodaja = 1 ORDER BY Naziv"),
        QStringLiteral("Nije izabrana poslovna jedinica."),
        {QStringLiteral("rbPoslovnaJedinicaSve"), QStringLiteral("rbPoslovnaJedinicaJedna"),
         QStringLiteral("lePoslovnaJedinicaNaziv"), QStringLiteral("lbPoslovnaJedinica"),
         QStringLiteral("qPoslovneJedinice")});
    grpDokument =
        DodajGrupu(tsOsnovno, QStringLiteral("Dokument:"), QStringLiteral("Svi"),
                   QStringLiteral("SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                                  "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                                  "('Prodaja', 'Računi', 'Gotovinski računi') ORDER BY d.Naziv"),
                   QStringLiteral("Nije izabran dokument."),
                   {QStringLiteral("rbDokumentSvi"), QStringLiteral("rbDokumentJedan"),
                    QStringLiteral("leFakturiranjeDokumenti"), QStringLiteral("lbFakturiranjeDokumenti"),
                    QStringLiteral("qFakturiranjeDokumenti")});
    QGridLayout* g = Grupa(tsOsnovno, QStringLiteral("Datum:"));
    dtpZaDatum = new framework::TKWDateEdit(this);
    dtpZaDatum->setObjectName(QStringLiteral("dtpZaDatum"));
    g->addWidget(new QLabel(QStringLiteral("Za datum:"), this), 0, 0);
    g->addWidget(dtpZaDatum, 0, 1);
    // The opening word of this text matters: btnNaknadnaFiskalizacijaClick compares it to decide
    // whether there is anything to fiscalise.
    labNefiskaliziranih = new QLabel(QStringLiteral("Nefiskaliziranih računa:"), this);
    labNefiskaliziranih->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    btnNaknadnaFiskalizacija = new QPushButton(QStringLiteral("&Fiskaliziraj račune"), this);
    btnNaknadnaFiskalizacija->setAutoDefault(false);
    g->addWidget(labNefiskaliziranih, 1, 0, 1, 2);
    g->addWidget(btnNaknadnaFiskalizacija, 1, 2);
    QGridLayout* v = Grupa(tsOsnovno, QStringLiteral("Vrsta izvještaja:"));
    rbNaslovSaldo = new QRadioButton(QStringLiteral("Saldo blagajne"), this);
    rbNaslovZakljucak = new QRadioButton(QStringLiteral("Zaključak blagajne"), this);
    rbNaslovSaldo->setChecked(true);
    btnPovratEura = new QPushButton(QStringLiteral("€ - Povrat eura / kuna"), this);
    btnPovratEura->setEnabled(false);
    btnPovratEura->setVisible(false);
    v->addWidget(rbNaslovSaldo, 0, 0);
    v->addWidget(rbNaslovZakljucak, 0, 1);
    QWidget* dodatno = Stranica(QStringLiteral("Dodatno"));
    QGridLayout* i = Grupa(dodatno, QStringLiteral("Ispis:"));
    cbIspisStorniranihRacuna = new QCheckBox(QStringLiteral("Ispis storniranih računa"), this);
    cbIspisDatumVrijemeZakljuckaBlagajne =
        new QCheckBox(QStringLiteral("Ispiši datum i vrijeme zaključka blagajne"), this);
    cbIspisSaldoZakljucakUTestModu = new QCheckBox(
        QStringLiteral("Ispiši saldo / zaključak u TEST MODU (za testiranje do 1.1.2023.)"), this);
    cbIspisStorniranihRacuna->setChecked(true);
    cbIspisDatumVrijemeZakljuckaBlagajne->setChecked(true);
    i->addWidget(cbIspisStorniranihRacuna, 0, 0);
    i->addWidget(cbIspisDatumVrijemeZakljuckaBlagajne, 1, 0);
    i->addWidget(cbIspisSaldoZakljucakUTestModu, 2, 0);
    connect(btnNaknadnaFiskalizacija, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnNaknadnaFiskalizacijaClick(); }); });
    // The count depends on the unit and the document kind, so a change of either one refreshes it.
    // The date has no such handler because the count is not limited to the chosen day. Changes
    // made while Skip is raised are ignored.
    for (QComboBox* c : {grpPoslovnaJedinica->le, grpDokument->le})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!Skip)
                framework::Guard([this] { PodesiLabNefiskalizirano(); });
        });
    for (reports::GrupaFiltera* grupa : {grpPoslovnaJedinica, grpDokument}) {
        grupa->rbSve->setVisible(false);
        grupa->rbJedna->setVisible(false);
        // The hidden buttons still carry the state of the group, so "one" has to be checked here
        // in code; the user has no way to do it.
        grupa->rbJedna->setChecked(true);
    }
}

void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::PostaviZadano() {
    dtpZaDatum->SetDate(QDate::currentDate());
    // The workstation's cash-sale kind, else "Računi krajnja potrošnja", else the first.
    QString naziv;
    const QString got = reports::uslugeAnaliza().DefaultGOTDokumentFakturiranjaID();
    // An empty ID means no default kind is set, and the lookup is skipped. If the lookup finds no
    // name, the fixed name below is used as well.
    if (!got.isEmpty())
        naziv = funkcije::DohvatiPodatakKolone(veza(), QStringLiteral("FakturiranjeDokumenti"),
                                               QStringLiteral("Naziv"), QStringLiteral("ID"), got);
    if (naziv.isEmpty())
        naziv = QStringLiteral("Računi krajnja potrošnja");
    const int d = grpDokument->le->findText(naziv);
    // If the name is missing from a list of three kinds, d is -1 and row 0 is selected; with an
    // empty list the index stays -1 and Izvrsi later refuses the run.
    grpDokument->le->setCurrentIndex(d >= 0 ? d : (grpDokument->le->count() > 0 ? 0 : -1));
    grpDokument->rbJedna->setChecked(true);
    grpPoslovnaJedinica->rbJedna->setChecked(true);
    // Called directly because Qt sends no currentIndexChanged when the index set above is already
    // the current one, and the label would then keep its constructor text.
    PodesiLabNefiskalizirano();
}

// Reads the controls without checking them: a list without a current row gives an empty ID, and
// the date is taken as it stands. Izvrsi does the refusing, while the counting methods use
// whatever is there.
UvjetiBlagajne TfrmFakturiranjeIspisSaldoZakljucakBlagajne::uvjeti() const {
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = RadnaOrganizacijaID();
    u.PoslovnaJedinicaID = grpPoslovnaJedinica->le->currentIndex() >= 0
                               ? grpPoslovnaJedinica->le->currentData().toString()
                               : QString();
    u.DokumentID =
        grpDokument->le->currentIndex() >= 0 ? grpDokument->le->currentData().toString() : QString();
    u.Datum = dtpZaDatum->Date().toDate();
    return u;
}

void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::FormActivate() {
    reports::TfrmDijalogAnalize::FormActivate();
    if (FormActivated)
        return;
    // Raised before the work below, so that another activation, such as the one after a window
    // opened from here closes, returns above and does not start the fiscalisation again.
    FormActivated = true;
    const UvjetiBlagajne u = uvjeti();
    if (funkcije::BrojNefiskaliziranihRacuna(veza(), u.RadnaOrganizacijaID, QStringLiteral("Fakturiranje"),
                                             u.PoslovnaJedinicaID, u.DokumentID, {}, 0) > 0) {
        // Starts without a click on the button when at least one invoice is waiting. The label is
        // counted again afterwards, since some or all of them may have been fiscalised.
        reports::uslugeAnaliza().PokreniNaknadnuFiskalizaciju(false, u.PoslovnaJedinicaID, u.DokumentID);
        PodesiLabNefiskalizirano();
    }
}

void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::PodesiLabNefiskalizirano() {
    // isVisibleTo asks whether the label would show once the form does, so the count also works
    // from PostaviZadano before the form is on screen, where isVisible would be false. A label
    // that is hidden itself costs no query.
    if (!labNefiskaliziranih->isVisibleTo(this))
        return;
    const UvjetiBlagajne u = uvjeti();
    const int n =
        funkcije::BrojNefiskaliziranihRacuna(veza(), u.RadnaOrganizacijaID, QStringLiteral("Fakturiranje"),
                                             u.PoslovnaJedinicaID, u.DokumentID, {}, 0);
    // With n = 0 the label turns green and the button disappears; with n = 3 it reads
    // "Nefiskaliziranih računa: 3" in maroon and the button returns. Both branches set colour,
    // text and button, because the label moves between the two states as the choices change.
    if (n < 1) {
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
        labNefiskaliziranih->setText(QStringLiteral("Svi računi su fiskalizirani."));
        btnNaknadnaFiskalizacija->setVisible(false);
    } else {
        labNefiskaliziranih->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
        labNefiskaliziranih->setText(QStringLiteral("Nefiskaliziranih računa: ") + QString::number(n));
        btnNaknadnaFiskalizacija->setVisible(true);
    }
}

void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::btnNaknadnaFiskalizacijaClick() {
    // The label text serves as the state: the "Svi računi" wording stops the click here. Whoever
    // rewords the label must change this prefix too, or the button will do nothing.
    if (!labNefiskaliziranih->text().startsWith(QLatin1String("Nefiskaliziranih")))
        return;
    // The right is checked only on this manual route; the start in FormActivate does not ask for
    // it.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true))
        return;
    const UvjetiBlagajne u = uvjeti();
    reports::uslugeAnaliza().PokreniNaknadnuFiskalizaciju(false, u.PoslovnaJedinicaID, u.DokumentID);
    PodesiLabNefiskalizirano();
}

// The order of steps matters: refusals first, then the amounts, the dialog, the closing and the
// printout, so that a refused or cancelled run stores nothing. The method relies on Odbij not
// returning, as nothing after its calls guards against the rejected value.
void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::Izvrsi() {
    const UvjetiBlagajne u = uvjeti();
    if (u.PoslovnaJedinicaID.isEmpty())
        Odbij(QStringLiteral("Nije izabrana poslovna jedinica."), grpPoslovnaJedinica->le);
    if (u.DokumentID.isEmpty())
        Odbij(QStringLiteral("Nije izabran dokument."), grpDokument->le);
    if (!dtpZaDatum->DateValid() || !u.Datum.isValid())
        Odbij(QStringLiteral("Neispravan datum."), dtpZaDatum);
    ado::TADOConnection& conn = veza();
    SaldoProdajneBlagajne saldo(conn);
    PodaciSaldaProdaje p = saldo.Iznosi(u);
    // Only a notice: the run continues, and the title gets a prefix, for example "REKAPITULACIJA
    // PRODAJE - Saldo blagajne".
    if (!p.fiskalna())
        framework::ShowMessage(QStringLiteral("Ovo nije saldo/zaključak blagajne u POS blagajni, već "
                                              "rekapitulacija prodaje u modulu Prodaja!"));
    const bool zakljucak = rbNaslovZakljucak->isChecked();
    // Read before Zakljuci, which would itself make the day closed. A balance needs it too, since
    // it decides below between asking for the kuna and euro amounts and loading the stored ones.
    const bool bioZakljucen =
        funkcije::GotovinskaBlagajnaZakljucena(conn, u.PoslovnaJedinicaID, u.DokumentID, u.Datum);
    // The captions of the radio buttons double as the printed title, so changing a caption changes
    // the report.
    QString naslov = (zakljucak ? rbNaslovZakljucak : rbNaslovSaldo)->text();
    if (!p.fiskalna())
        naslov = QStringLiteral("REKAPITULACIJA PRODAJE - ") + naslov;
    // These refusals apply to a closing only. A balance may be printed for a closed day and with
    // documents still open.
    if (zakljucak) {
        // A day is closed once; a day with a document still open is not closed at all.
        if (bioZakljucen)
            Odbij(QString::fromUtf8(kVecZakljucena));
        if (saldo.BrojOtvorenihDokumenata(u) > 0)
            Odbij(QString::fromUtf8(kNisuZakljuceniRacuni));
    }
    // Adds the breakdowns to the p that Iznosi began, and comes after the refusals so that a
    // rejected closing does not load them.
    saldo.Razrade(u, p, cbIspisStorniranihRacuna->isChecked());
    p.Vrijeme = QDateTime::currentDateTime();
    if (cbIspisSaldoZakljucakUTestModu->isChecked())
        naslov += QStringLiteral(" - TEST MOD!");
    // The changeover's kuna and euro: asked for a day not closed before, else as stored.
    std::optional<funkcije::GotovinaBlagajne> gotovina;
    // Test mode opens this branch for any date. Otherwise, outside the changeover period, the kuna
    // and euro fields keep what Iznosi and Razrade left in them.
    if (pos::zakljucak::RekapitulacijaGotovine::UPrijelaznomRazdoblju(u.Datum.year(), u.Datum.month(),
                                                                      u.Datum.day()) ||
        cbIspisSaldoZakljucakUTestModu->isChecked()) {
        if (!bioZakljucen) {
            // The dialog starts from the cash and deposit totals already calculated; the remaining
            // amounts start at zero.
            pos::zakljucak::TfrmSaldoZakljucakBlagajneDodatno dodatno(
                this, pos::zakljucak::RekapitulacijaGotovine(p.IznosGotovina.toDouble(),
                                                             p.IznosPologa.toDouble(), 0, 0, 0, 0));
            // Cancelling ends the whole run before anything is stored, so the day stays open and
            // nothing is printed.
            if (framework::ShowModal(dodatno) != QDialog::Accepted)
                return;
            // A failure while reading the dialog's amounts is told; the run goes on with what it has.
            try {
                using K = pos::zakljucak::RekapitulacijaGotovine;
                const auto iznos = [&](K::Kolona k) {
                    return rtl::Currency::fromDouble(
                        static_cast<double>(dodatno.rekapitulacija().vrijednost(k)));
                };
                // The total itself is taken back from the dialog along with its split, so the
                // printout shows the total as the dialog left it.
                p.IznosGotovina = iznos(K::Gotovina);
                p.IznosGotovinaHRK = iznos(K::GotovinaHRK);
                p.IznosGotovinaEUR = iznos(K::GotovinaEUR);
                p.IznosPologaHRK = iznos(K::IznosPologaHRK);
                p.IznosPologaEUR = iznos(K::IznosPologaEUR);
                p.IznosPologaNaKrajuHRK = iznos(K::IznosPologaNaKrajuHRK);
                p.IznosPologaNaKrajuEUR = iznos(K::IznosPologaNaKrajuEUR);
                // Only a closing stores the split, so for a balance gotovina stays empty. It is
                // filled after all the amounts have been read, which means a failure on any of
                // them leaves it empty for Zakljuci, while p keeps those already copied.
                if (zakljucak)
                    gotovina = funkcije::GotovinaBlagajne{p.IznosGotovinaHRK,      p.IznosGotovinaEUR,
                                                          p.IznosPologaHRK,        p.IznosPologaEUR,
                                                          p.IznosPologaNaKrajuHRK, p.IznosPologaNaKrajuEUR};
            } catch (const std::exception& e) {
                framework::ShowMessage(
                    QStringLiteral("Greška pri izlasku iz frmSaldoZakljucakBlagajneDodatno.\r\n") +
                    QString::fromUtf8(e.what()));
            }
        } else {
            // Reached only by a balance of a closed day, because a closing of such a day was
            // refused above. Each amount is fetched by its column name for the same unit, kind and
            // date; IznosGotovina stays as calculated.
            const auto iz = [&](const char* kolona) {
                return funkcije::DohvatiIznosIzStatusaBlagajne(conn, u.PoslovnaJedinicaID, u.DokumentID, {},
                                                               QString::fromLatin1(kolona), u.Datum);
            };
            p.IznosGotovinaHRK = iz("GotovinaHRK");
            p.IznosGotovinaEUR = iz("GotovinaEUR");
            p.IznosPologaHRK = iz("IznosPologaHRK");
            p.IznosPologaEUR = iz("IznosPologaEUR");
            p.IznosPologaNaKrajuHRK = iz("IznosPologaNaKrajuHRK");
            p.IznosPologaNaKrajuEUR = iz("IznosPologaNaKrajuEUR");
        }
    }
    if (zakljucak) {
        // Everything the printout needs is read: the closing is written whole now, or not at all.
        switch (saldo.Zakljuci(u, gotovina)) {
        // Zakljuci reports the same two obstacles that were tested above, because the state can
        // change in between, for instance while the dialog waits for the user. Either one stops
        // the run before the printout and before the backup is armed.
        case IshodZakljucka::VecZakljucen:
            Odbij(QString::fromUtf8(kVecZakljucena));
        case IshodZakljucka::OtvoreniDokumenti:
            Odbij(QString::fromUtf8(kNisuZakljuceniRacuni));
        case IshodZakljucka::Zakljucen:
            break;
        }
    }
    // From here the backup follows a closing however the printout ends.
    struct Backup {
        // True for a closing whose document kind does not have NeRadiBackup = 1; NULL counts as 0,
        // so the backup runs. For a balance the && skips the query altogether.
        bool pokreni;
        // A destructor runs on a normal return and also when ispisi throws. The Guard is there
        // because an exception leaving a destructor would end the program.
        ~Backup() {
            if (pokreni)
                framework::Guard([] { reports::uslugeAnaliza().PokreniBackupPoZakljuckuBlagajne(); });
        }
    } backup{zakljucak &&
             conn.ExecuteScalar(QStringLiteral("SELECT isnull(NeRadiBackup, 0) FROM FakturiranjeDokumenti "
                                               "WHERE ID = ") +
                                reports::KljucSql(u.DokumentID))
                     .toInt() != 1};
    // Must come before ispisi, which takes the conditions and title as arguments but the amounts
    // from this field.
    zadnji = p;
    ispisi(u, naslov);
}

// Chooses between two outputs. A POS printer index of 0 or more with IspisiHtmlNaPosPrinter other
// than 1 gives plain text sent straight to that printer; otherwise an HTML page is built, which is
// printed at once if there is a POS printer and just shown if there is none.
void TfrmFakturiranjeIspisSaldoZakljucakBlagajne::ispisi(const UvjetiBlagajne& u, const QString& naslov) {
    ado::TADOConnection& conn = veza();
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    OpcijeIspisaSaldaProdaje o;
    o.naslov = naslov;
    o.ispisVremena = cbIspisDatumVrijemeZakljuckaBlagajne->isChecked();
    o.ispisStorniranih = cbIspisStorniranihRacuna->isChecked();
    const bool htmlNaPos = conn.ExecuteScalar(QStringLiteral("SELECT isnull(IspisiHtmlNaPosPrinter, 0) FROM "
                                                             "FakturiranjeDokumenti WHERE ID = ") +
                                              reports::KljucSql(u.DokumentID))
                               .toInt() == 1;
    // Both are emptied first, so that after a run only the form actually produced has content and
    // nothing remains from an earlier print.
    zadnjiTekst.clear();
    zadnjiHtml.clear();
    if (env.indexPosPrintera >= 0 && !htmlNaPos) {
        const int oznaka = env.oznakaPosPrintera;
        // Text for the POS printer goes through this conversion, which depends on the printer's
        // mark. The HTML route leaves pretvori unset.
        o.pretvori = [&conn, oznaka](const QString& s) {
            return shell::PretvoriZaPOSPrinter(conn, s, oznaka);
        };
        zadnjiTekst = TekstSaldaProdaje(zadnji, o);
        framework::izvjestaj::RepBegin(1, true);
        // A print of its own: the printer is reset and set to its code page first.
        funkcije::IspisiZaglavljeSaldaBlagajne(conn, true);
        for (const QString& l : zadnjiTekst)
            framework::izvjestaj::RepWrite(l);
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
        framework::izvjestaj::RepEnd(this, true);
        // The file is sent only after RepEnd has finished the report, with the footer already
        // written.
        shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
        return;
    }
    zadnjiHtml = HtmlSaldaProdaje(zadnji, o);
    framework::izvjestaj::RepBegin(3, false);
    framework::izvjestaj::RepStep();
    reports::GlavaStranice(QStringLiteral("Prodaja - ") +
                           (zadnji.fiskalna() ? naslov : QStringLiteral("Rekapitulacija prodaje ")));
    for (const QString& l : zadnjiHtml)
        framework::izvjestaj::RepWrite(l);
    reports::KrajStranice();
    framework::izvjestaj::RepStep();
    // Set on every HTML run, to true or false, so a value from an earlier report does not carry
    // over; it is in place before RepEnd creates the viewer.
    env.ispisNaPosKaoHTML = env.indexPosPrintera >= 0;
    framework::izvjestaj::TfrmIzvjestaj* viewer = framework::izvjestaj::RepEnd(this, false);
    // RepEnd can give no viewer, and then there is nothing to set up or print.
    if (!viewer)
        return;
    viewer->FDefaultEmail.clear();
    // Without a POS printer the footer and margins are set for an ordinary page, and printing is
    // left to the user in the viewer.
    if (env.indexPosPrintera < 0) {
        viewer->FFooter = QStringLiteral("&b&b&p");
        viewer->FMarginTop = viewer->FMarginBottom = QStringLiteral("0.39370");
        return;
    }
    // Both settings must be in place before btnIspisiClick, which starts the print without waiting
    // for the user.
    viewer->FIspisNaDefPrinter = true;
    viewer->FNeVracajPostavke =
        funkcije::DajNeVracajPostavkePrintera(conn, QStringLiteral("POS"), env.oznakaPosPrintera);
    viewer->btnIspisiClick();
}

} // namespace sales::analize
