/*
 * Drives the upgrade dialog for the program, or for the remote support tool when built with that
 * flag. The constructor asks the upgrade object for a decision and hooks its callbacks to progress
 * windows and questions; that decision then steers the start-up check and the choice between
 * download and plain replacement. Postponing is tied to the mandatory moment and may itself end in
 * an upgrade. A successful program upgrade warns about tables, reports, and finally calls the
 * restart callback if one is set.
 */
#include "admin/TfrmPreuzimanjeNoveVerzije.h"

#include "framework/DialogSeam.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "funkcije/IntegritetBaze.h"
#include "shell/UslugeMreze.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <climits>

namespace admin {

// Building the dialog already runs the version check for the program, so ProvjeraPriPokretanju can
// use the decision without showing anything. For the tool the check and the database reads are
// skipped.
TfrmPreuzimanjeNoveVerzije::TfrmPreuzimanjeNoveVerzije(QWidget* owner, ado::TADOConnection& conn,
                                                       MjestaNadogradnje mjesta, bool alat)
    : QDialog(owner), preuzimanjeTV(alat), nadogradnja_(std::move(mjesta), conn), conn_(conn) {
    setWindowTitle("Nadogradnja Welmoa");
    auto* l = new QVBoxLayout(this);
    QFont masno = font();
    masno.setBold(true);
    lblNaslov1 = new QLabel("Dostupna je nova verzija WELMO-a", this);
    lblNaslov2 = new QLabel("Želite pokrenuti nadogradnju programa?", this);
    for (QLabel* n : {lblNaslov1, lblNaslov2}) {
        n->setFont(masno);
        n->setAlignment(Qt::AlignCenter);
        l->addWidget(n);
    }
    if (preuzimanjeTV) {
        lblNaslov1->setText("Dostupna je nova verzija korisničke podrške");
        lblNaslov2->setText("Želite preuzeti novu verziju?");
        for (QLabel*& v : lblVerzije) {
            v = new QLabel(this);
            l->addWidget(v);
        }
    }
    // The decision fills the module flags and the mandatory moment, under the circular progress
    // window.
    QString objavljena;
    if (!preuzimanjeTV) {
        framework::TfrmProgressKruzni provjera(owner);
        provjera.setWindowTitle("PROVJERA NOVE VERZIJE");
        provjera.labPoruka->setText("Provjera nove verzije...");
        // The callback holds a reference to the local progress window, so it must be cleared
        // before this block ends; a later call would otherwise reach a destroyed window.
        nadogradnja_.napredak = [&provjera](int pozicija, const QString& poruka, const QString& redak2) {
            provjera.Indikator->setPosition(pozicija);
            provjera.labPoruka->setText(poruka);
            provjera.labPoruka2->setText(redak2);
            provjera.repaint();
        };
        odluka_ = nadogradnja_.ProvjeraNoveVerzijePrograma();
        nadogradnja_.napredak(12, "Provjera verzije na FTP-u...", {});
        objavljena = nadogradnja_.objavljenaVerzija();
        nadogradnja_.napredak = nullptr;
    }
    QString uBazi, baze;
    bool potrebna = true;
    if (!preuzimanjeTV) {
        // Both reads share one try: if the first fails, neither value is filled; if the second
        // fails, the program version is still shown.
        try {
            uBazi = conn.ExecuteScalar("SELECT trim(VerzijaWelmoa) FROM PostavkeOpce LIMIT 1").toString();
            baze = conn.ExecuteScalar("SELECT trim(VerzijaBaze) FROM PostavkeOpce LIMIT 1").toString();
        } catch (const std::exception&) {
            // The lines show their captions without values.
        }
        const QString naUpdate = nadogradnja_.verzijaNaUpdate();
        const QString tekstovi[5] = {
            "Verzija Welmoa na WEB servisu / FTP: " +
                (objavljena.isEmpty() ? "[Verzija] Neuspjela provjera na web servisu." : objavljena),
            "Tekuća verzija Welmoa: " + nadogradnja_.staraVerzija,
            "Verzija Welmoa na update mapi: " +
                (naUpdate == "00.00.00.0000" ? QString("[Welmo nije u mapi]") : naUpdate),
            "Verzija Welmoa u bazi: " + uBazi,
            "Verzija baze: " + baze,
        };
        for (int i = 0; i < 5; ++i) {
            lblVerzije[i] = new QLabel(tekstovi[i], this);
            l->addWidget(lblVerzije[i]);
        }
        // A module flagged by the decision outranks the version comparison below. With no flag and
        // no published version, the headings set at the top stay as they are.
        const bool modul = nadogradnja_.preuzmiZaModul[0] || nadogradnja_.preuzmiZaModul[1] ||
                           nadogradnja_.preuzmiZaModul[2];
        if (modul)
            lblNaslov1->setText("Na WEB servisu je nova verzija WELMO-a");
        else if (!objavljena.isEmpty() && objavljena > naUpdate)
            lblNaslov1->setText("Na FTP je novija verzija nego na Update.");
        else if (!objavljena.isEmpty()) {
            lblNaslov1->setText("Na FTP ne postoji novija verzija WELMO-a.");
            lblNaslov2->setText("Nema potrebe za nadogradnjom programa.");
            potrebna = false;
        }
    }
    pnlPreuzimanje = new QWidget(this);
    auto* lp = new QVBoxLayout(pnlPreuzimanje);
    lp->addWidget(new QLabel("PREUZIMANJE S FTP-a", pnlPreuzimanje));
    pbPreuzimanje = new QProgressBar(pnlPreuzimanje);
    pbPreuzimanje->setTextVisible(false);
    lp->addWidget(pbPreuzimanje);
    auto* lv = new QHBoxLayout;
    lblVelicina = new QLabel("0 KB / 0 KB", pnlPreuzimanje);
    lblPostotak = new QLabel("0%", pnlPreuzimanje);
    lv->addWidget(lblVelicina);
    lv->addStretch();
    lv->addWidget(lblPostotak);
    lp->addLayout(lv);
    pnlPreuzimanje->hide();
    l->addWidget(pnlPreuzimanje);
    nadogradnja_.napredakPreuzimanja = [this](qint64 primljeno, qint64 ukupno) {
        URL_OnDownloadProgress(primljeno, ukupno);
    };
    // A negative position closes the window. The first other position creates it with the database
    // name as title, and later ones just move the indicator.
    nadogradnja_.napredakBaze = [this](const QString& baza, int pozicija) {
        if (pozicija < 0) {
            delete progresBaze_;
            return;
        }
        if (!progresBaze_) {
            progresBaze_ = new framework::TfrmProgressKruzni(this);
            progresBaze_->setWindowTitle(baza);
            progresBaze_->labPoruka->setText("Nadogradnja baze u tijeku...");
            if (const QScreen* ekran = QGuiApplication::primaryScreen())
                progresBaze_->move(ekran->availableGeometry().center() - progresBaze_->rect().center());
        }
        progresBaze_->Indikator->setPosition(pozicija);
        progresBaze_->repaint();
    };
    nadogradnja_.obavijest = [](const QString& poruka) { framework::ShowMessage(poruka); };
    // The answer decides whether the download is tried again: Yes returns true. The text handed in
    // is not shown.
    nadogradnja_.ponoviPreuzimanje = [](const QString&) {
        return framework::AskYesNo("Preuzimanje nije uspjelo.\r\nŽelite pokušati ponovo?") ==
               QMessageBox::Yes;
    };
    nadogradnja_.ponoviPreuzimanjePodrske = [](const QString&) {
        return framework::AskYesNo("Preuzimanje TV nije uspjelo.\r\nŽelite pokušati ponovo?") ==
               QMessageBox::Yes;
    };
    auto* gumbi = new QHBoxLayout;
    btnPokreni = new QPushButton(preuzimanjeTV ? "Preuzmi novu verziju" : "&Pokreni nadogradnju", this);
    btnOdgodi = new QPushButton(preuzimanjeTV ? "Odgodi preuzimanje" : "&Odgodi nadogradnju", this);
    btnPokreni->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnOdgodi);
    l->addLayout(gumbi);
    connect(btnPokreni, &QPushButton::clicked, this, &TfrmPreuzimanjeNoveVerzije::PokreniNadogradnju);
    // When OdgodiNadogradnju returns false the upgrade was started instead, so the window is not
    // rejected here; after a failed download it stays open for another try.
    connect(btnOdgodi, &QPushButton::clicked, this, [this] {
        // The tool has no mandatory date: postponing it only closes the window.
        if (this->preuzimanjeTV || OdgodiNadogradnju())
            reject();
    });
    // Key events go to the widget with the focus, so F7 is watched on the buttons themselves.
    for (QPushButton* b : {btnPokreni, btnOdgodi})
        b->installEventFilter(this);
    // With nothing newer to fetch, the focus starts on postponing; the upgrade button stays
    // enabled.
    if (!potrebna)
        btnOdgodi->setFocus();
}

// Only remembers that F7 was released; the event still travels on. OdgodiNadogradnju reads the
// flag later, and the next showing clears it.
bool TfrmPreuzimanjeNoveVerzije::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F7)
        f7 = true;
    return QDialog::eventFilter(o, e);
}

void TfrmPreuzimanjeNoveVerzije::showEvent(QShowEvent* e) {
    f7 = false;
    QDialog::showEvent(e);
    // Asked only when the window is shown: the start-up check that shows nothing asks nothing.
    if (preuzimanjeTV)
        return;
    const QString nedostupnost = nadogradnja_.nedostupnost();
    if (nedostupnost.isEmpty())
        return;
    // The result of the check can't be relied on without a connection, so the headings give the
    // reason and the version lines are emptied. The buttons remain, and PokreniNadogradnju asks
    // about availability again.
    lblNaslov1->setText("Nije moguće provjeriti novu verziju");
    lblNaslov2->setText(nedostupnost);
    for (QLabel* l : lblVerzije)
        l->clear();
    framework::WarningBox("Nije moguće provjeriti novu verziju\r\n" + nedostupnost);
}

// Works in whole kilobytes: 1572864 of 3145728 bytes gives "1.536 od 3.072 KB" and 50%. Calls that
// leave this text unchanged return early, which spares repainting for small steps.
void TfrmPreuzimanjeNoveVerzije::URL_OnDownloadProgress(qint64 primljeno, qint64 ukupno) {
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    const QString velicina = hr.toString(primljeno / 1024) + " od " + hr.toString(ukupno / 1024) + " KB";
    if (velicina == lblVelicina->text())
        return;
    // QProgressBar takes int, so the kilobyte counts are capped at INT_MAX. A total of 0 or -1
    // makes the range 0 to 0, which Qt draws as a busy indicator.
    pbPreuzimanje->setMaximum(static_cast<int>(qMin<qint64>(ukupno / 1024, INT_MAX)));
    pbPreuzimanje->setValue(static_cast<int>(qMin<qint64>(primljeno / 1024, INT_MAX)));
    lblVelicina->setText(velicina);
    // Avoids dividing by zero; with no known total the percentage keeps its last text.
    if (ukupno > 0)
        lblPostotak->setText(QString::number(primljeno * 100 / ukupno) + "%");
    // repaint draws at once, so the numbers move even if the download doesn't return to the event
    // loop.
    lblVelicina->repaint();
    lblPostotak->repaint();
}

// accept, reject and closing the window all end here, so the index check runs at each of these
// exits. The base call stands outside the try, so the dialog still closes when the check or the
// notice throws a std::exception.
void TfrmPreuzimanjeNoveVerzije::done(int r) {
    try {
        if (shell::uslugeMreze().WebServisPonudjen()) {
            QString tekst;
            if (funkcije::DohvatiObjectIDIndeksa(conn_, "POSBlagajnaZaglavlja",
                                                 "IX_POSBlagajnaZaglavlja_RO_PJ_BLA_Dok_God_Broj", tekst)
                    .isEmpty())
                shell::uslugeMreze().PozoviWebApi(
                    "welmoobavjesti", "POST",
                    {{"Obavjest", "Nije dodan constrain "
                                  "POSBlagajnaZaglavlja.IX_POSBlagajnaZaglavlja_RO_PJ_BLA_Dok_God_Broj."}});
        }
    } catch (const std::exception&) {
        // A notice to the maker only; its failure changes nothing here.
    }
    QDialog::done(r);
}

// Carries out the upgrade by the decision: "nadogradi" replaces the program directly under a
// progress window, while any other decision goes through PokreniNadogradnju and its download.
void TfrmPreuzimanjeNoveVerzije::nadogradi() {
    if (odluka_ != "nadogradi") {
        PokreniNadogradnju();
        return;
    }
    QString poruka;
    bool uspjelo = false;
    {
        framework::TfrmProgressKruzni zamjena(this);
        zamjena.setWindowTitle("Nadogradnja programa");
        zamjena.labPoruka->setText("Nadogradnja programa u tijeku...");
        nadogradnja_.napredak = [&zamjena](int pozicija, const QString&, const QString&) {
            zamjena.Indikator->setPosition(pozicija);
            zamjena.repaint();
        };
        uspjelo = nadogradnja_.nadogradiProgram(poruka);
        // Cleared while the progress window still exists, since the callback refers to it. The
        // block then closes that window before the result boxes appear.
        nadogradnja_.napredak = nullptr;
    }
    if (!uspjelo) {
        framework::ErrorBox(poruka);
        framework::WarningBox("Nadogradnja programa nije uspjela.");
        return;
    }
    // The table warning comes before the restart callback, which may end this run of the program.
    upozoriNaTablice();
    framework::ShowMessage(poruka);
    if (ponovnoPokreni)
        ponovnoPokreni();
}

void TfrmPreuzimanjeNoveVerzije::upozoriNaTablice() {
    if (!nadogradnja_.tabliceBezKljuca.isEmpty())
        framework::WarningBox(NadogradnjaPrograma::upozorenjeBezKljuca());
}

// Returns true when the upgrade is postponed, false when it was started from here, whether or not
// it succeeded. Without a valid mandatory moment there is no question and postponing is free.
bool TfrmPreuzimanjeNoveVerzije::OdgodiNadogradnju() {
    const QDateTime obavezno = nadogradnja_.obaveznoOd;
    if (!obavezno.isValid())
        return true;
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Information;
    r.customButtons = {"Nadogradi"};
    // The comparison is strict: with the moment at 08:00, at 08:00 sharp the box still offers
    // "Odgodi", and later it has "Nadogradi" alone, plus Close if F7 was released.
    if (QDateTime::currentDateTime() > obavezno) {
        r.text = "Zbog zakonskih promjena ili nadogradnje programa ova nadogradnja je obavezna!";
        r.buttons = f7 ? QMessageBox::Close : QMessageBox::StandardButtons{};
    } else {
        r.text = "Nadogradnju možete odgoditi do " + QLocale().toString(obavezno, QLocale::ShortFormat);
        r.buttons = {};
        r.customButtons << "Odgodi";
    }
    // The number of custom buttons tells the two cases apart: one means mandatory, two means
    // "Odgodi" was offered.
    const int odgovor = framework::dialogSeam().message(r);
    // Past the mandatory moment only the close button that F7 gave the box postpones.
    const bool obavezna = r.customButtons.size() == 1;
    // kCustomButtonBase is the answer for the first button, "Nadogradi". Before the moment, any
    // other answer postpones; after it, any answer but Close with F7 starts the upgrade.
    if (odgovor != framework::kCustomButtonBase && (!obavezna || (f7 && odgovor == QMessageBox::Close)))
        return true;
    nadogradi();
    return false;
}

// Acts on the decision made in the constructor: "preuzmi" opens this dialog, "nadogradi" asks a
// plain question without opening it, and anything else passes silently.
void TfrmPreuzimanjeNoveVerzije::ProvjeraPriPokretanju() {
    if (odluka_ == "preuzmi") {
        framework::ShowModal(*this);
        return;
    }
    if (odluka_ != "nadogradi")
        return;
    if (framework::AskYesNo("Dostupna je nova verzija programa na Update.\r\n"
                            "Preporučljivo je prihvatiti ovu nadogradnju.\r\n\r\n"
                            "Želite pokrenuti nadogradnju programa?") != QMessageBox::Yes) {
        // The result is not needed: if postponing is refused, OdgodiNadogradnju has already
        // started the upgrade itself.
        OdgodiNadogradnju();
        return;
    }
    nadogradi();
}

// Checks come before any download: first the obstacles, for the program only, then the
// availability of the network. Either one stops the run with a warning and leaves the dialog open.
void TfrmPreuzimanjeNoveVerzije::PokreniNadogradnju() {
    if (!preuzimanjeTV)
        if (const QString zapreka = nadogradnja_.zaprekaNadogradnji(); !zapreka.isEmpty()) {
            framework::WarningBox(zapreka);
            return;
        }
    if (const QString razlog = nadogradnja_.nedostupnost(); !razlog.isEmpty()) {
        // Matches the exact text returned by nedostupnost, so rewording it there would switch this
        // to the other message.
        framework::WarningBox(razlog == "jer nemate pristup internetu." ? "Nemate pristup internetu."
                                                                        : "Internet lokacija nije dostupna.");
        return;
    }
    if (preuzimanjeTV) {
        pnlPreuzimanje->show();
        const QString greska = nadogradnja_.pokreniPodrsku();
        pnlPreuzimanje->hide();
        if (!greska.isEmpty())
            framework::ErrorBox(greska);
        // The tool's window closes even after an error; repeating a failed download is offered
        // earlier, through ponoviPreuzimanjePodrske.
        accept();
        return;
    }
    // Keeps a second click from starting another run meanwhile. Only failure enables the button
    // again, because success closes the window.
    btnPokreni->setEnabled(false);
    QString poruka;
    pnlPreuzimanje->show();
    const bool uspjelo = nadogradnja_.pokreni(poruka);
    pnlPreuzimanje->hide();
    if (!uspjelo) {
        framework::ErrorBox(poruka);
        framework::WarningBox("Nadogradnja programa nije uspjela.");
        btnPokreni->setEnabled(true);
        return;
    }
    upozoriNaTablice();
    framework::ShowMessage(poruka);
    // The dialog is closed, including the index check in done, before the restart callback runs.
    accept();
    if (ponovnoPokreni)
        ponovnoPokreni();
}

} // namespace admin
