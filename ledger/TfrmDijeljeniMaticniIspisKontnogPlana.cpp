/*
 * Collects the columns and accounts to print and hands them to NapisiKontniPlan, for the ledger
 * that KnjigaModula finds from the module name. The constructor builds the controls and then wires
 * them. The two account fields, their name labels and the radio buttons keep in step through
 * signals, and Skip marks a change made by code so that it doesn't count as typing.
 * btnPrikaziClick reads the controls and goes on to the viewer only after a result other than 0.
 */
#include "ledger/TfrmDijeljeniMaticniIspisKontnogPlana.h"

#include "framework/Guard.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ledger {

TfrmDijeljeniMaticniIspisKontnogPlana::TfrmDijeljeniMaticniIspisKontnogPlana(QWidget* owner,
                                                                             ado::TADOConnection& conn,
                                                                             const QString& modul)
    : QDialog(owner), FModul(modul), knjiga(KnjigaModula(modul)), conn_(conn) {
    setObjectName(QStringLiteral("frmDijeljeniMaticniIspisKontnogPlana"));
    // The dialog deletes itself when closed, so it has to be created with new, and no pointer to
    // it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FModul + " - Dijeljeni matični podaci - Ispis kontnog plana");
    auto* main = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    main->addWidget(kartice);
    auto* osnovno = new QWidget;
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* l = new QVBoxLayout(osnovno);
    auto* kolone = new QGroupBox(QStringLiteral("Kolone za ispis"));
    auto* lk = new QVBoxLayout(kolone);
    // Columns start switched on, and the order of the calls below is their order from top to
    // bottom.
    auto kvacica = [&](const char* ime, const char* natpis) {
        auto* c = new QCheckBox(QString::fromUtf8(natpis));
        c->setObjectName(QString::fromLatin1(ime));
        c->setChecked(true);
        lk->addWidget(c);
        return c;
    };
    chkKonto = kvacica("chkKonto", "Konto");
    chkNaziv = kvacica("chkNaziv", "Naziv");
    chkVrsta = kvacica("chkVrsta", "Vrsta konta");
    chkTip = kvacica("chkTip", "Tip konta");
    chkPDVPozicija = kvacica("chkPDVPozicija", "PDV pozicija");
    chkOpis = kvacica("chkOpis", "Opis konta");
    l->addWidget(kolone);
    auto* konta = new QGroupBox(QStringLiteral("Koja konta da se ispišu:"));
    auto* f = new QFormLayout(konta);
    rbSva = new QRadioButton(QStringLiteral("Sva"));
    rbSva->setChecked(true);
    rbRaspon = new QRadioButton(QStringLiteral("Od - do"));
    f->addRow(rbSva);
    f->addRow(rbRaspon);
    edtOdKonta = new QLineEdit;
    edtOdKonta->setObjectName(QStringLiteral("edtOdKonta"));
    edtDoKonta = new QLineEdit;
    edtDoKonta->setObjectName(QStringLiteral("edtDoKonta"));
    lblOdNaziv = new QLabel;
    lblDoNaziv = new QLabel;
    auto par = [](QLineEdit* e, QLabel* n) {
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(n, 1);
        return h;
    };
    f->addRow(QStringLiteral("Od:"), par(edtOdKonta, lblOdNaziv));
    f->addRow(QStringLiteral("Do:"), par(edtDoKonta, lblDoNaziv));
    l->addWidget(konta);
    l->addStretch();
    auto* gumbi = new QHBoxLayout;
    main->addLayout(gumbi);
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);

    framework::On(edtOdKonta, &QLineEdit::textChanged, this, [this] { edtOdKontaChange(); });
    // Typing in "Do" alone also chooses the range. With Skip set the text came from another
    // handler, so only the name label is refreshed.
    framework::On(edtDoKonta, &QLineEdit::textChanged, this, [this] {
        lblDoNaziv->setText(nazivKonta(edtDoKonta->text()));
        if (!Skip)
            rbRaspon->setChecked(true);
    });
    // The clicked signal isn't sent by setChecked, so the handlers that choose a button in code
    // don't end up here. Skip is held around the clears because emptying "Do" would otherwise
    // choose "Od - do" again; the name labels still follow.
    framework::On(rbSva, &QRadioButton::clicked, this, [this] {
        Skip = true;
        edtOdKonta->clear();
        edtDoKonta->clear();
        Skip = false;
        rbSva->setChecked(true);
    });
    framework::On(rbRaspon, &QRadioButton::clicked, this, [this] { edtOdKonta->setFocus(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Runs on each change of an account field, so blank text returns early without a query. The table
// name comes from the ledger's description, while the typed account goes in as a parameter; the
// citext cast makes the comparison ignore case.
QString TfrmDijeljeniMaticniIspisKontnogPlana::nazivKonta(const QString& konto) const {
    if (konto.trimmed().isEmpty())
        return {};
    return framework::Skalar(conn_,
                             "SELECT Naziv FROM " + QString::fromLatin1(knjiga.kontniPlan) +
                                 " WHERE Konto = CAST(:K AS citext)",
                             {{"K", konto.trimmed()}})
        .toString();
}

// While 1200 is typed, "Do" follows through 1, 12, 120 and 1200, so a wider range is entered by
// filling "Do" last. An emptied "Od" empties "Do" as well but leaves the radio buttons alone.
void TfrmDijeljeniMaticniIspisKontnogPlana::edtOdKontaChange() {
    lblOdNaziv->setText(nazivKonta(edtOdKonta->text()));
    if (Skip)
        return;
    Skip = true;
    if (edtOdKonta->text().trimmed().isEmpty())
        edtDoKonta->clear();
    else {
        edtDoKonta->setText(edtOdKonta->text().trimmed());
        rbRaspon->setChecked(true);
    }
    Skip = false;
}

void TfrmDijeljeniMaticniIspisKontnogPlana::btnPrikaziClick() {
    const bool raspon = rbRaspon->isChecked();
    const QString od = edtOdKonta->text().trimmed(), do_ = edtDoKonta->text().trimmed();
    // A range needs both ends; with one of them blank the click does nothing and shows no message.
    if (raspon && (od.isEmpty() || do_.isEmpty()))
        return;
    StupciKontnogPlana s;
    s.Konto = chkKonto->isChecked();
    s.Naziv = chkNaziv->isChecked();
    s.Vrsta = chkVrsta->isChecked();
    s.Tip = chkTip->isChecked();
    s.PDVPozicija = chkPDVPozicija->isChecked();
    s.Opis = chkOpis->isChecked();
    // A result of 0 ends here, before RepEnd is asked for a viewer.
    if (NapisiKontniPlan(conn_, knjiga, s, raspon, od, do_, FModul) == 0)
        return;
    if (framework::izvjestaj::TfrmIzvjestaj* viewer = framework::izvjestaj::RepEnd(this, false)) {
        viewer->FHeader.clear();
        viewer->FFooter = QStringLiteral(" ");
    }
}

} // namespace ledger
