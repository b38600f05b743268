/*
 * Lets the user pick one receipt document kind and one unit, then has AzurirajVezniDokumentCjenika
 * relink the lines of that unit's sales price list. The constructor fills the two pick lists and
 * wires the confirm button to btnPrikaziClick. That method checks both choices, runs the update
 * while NapredakAlata reports its progress, and turns the two counts that come back into a message
 * and, when lines changed, an activity entry.
 */
#include "goods/alati/TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "goods/alati/AlatiArtikala.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace goods::alati {

TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku::
    TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku"),
               QStringLiteral("Ažuriranje veznog dokumenta u prodajnom cjeniku")) {
    QGroupBox* gD = grupa(QStringLiteral("Dokument:"));
    // The inner join drops kinds without a class, and the class is matched by its exact name:
    // renaming 'Prijemni list' in FakturiranjeKlaseDokumenata would leave no kinds to choose from.
    leDokument =
        izbor(gD,
              QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                             "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv = 'Prijemni "
                             "list' AND k.Nabava = 1 ORDER BY d.Naziv"),
              QStringLiteral("leDokument"));
    gD->layout()->addWidget(leDokument);
    QGroupBox* gJ = grupa(QStringLiteral("Poslovna jedinica:"));
    QRadioButton* jedna = nullptr;
    // Passing nullptr asks for no "all units" button. The one that remains has nothing to
    // alternate with, so it is hidden, and btnPrikaziClick insists on a chosen unit.
    lePoslovnaJedinica = izborJedinice(gJ, nullptr, &jedna);
    jedna->hide();
    QGroupBox* gN = grupa(QStringLiteral("NAPOMENA:"));
    auto* t = new QPlainTextEdit(gN);
    t->setReadOnly(true);
    t->setPlainText(
        QStringLiteral("Program ažurira vezni dokument u tablici\nFakturiranjeProdajniCjenikStavke "
                       "\ntemeljem zadnjeg unešenog dokumenta u \nNabavaKnjiženje.\n\nAžuriranje je "
                       "potrebno kod uvoza podataka iz DBF-a."));
    gN->layout()->addWidget(t);
    gumbi(QStringLiteral("&Potvrdi"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

bool TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku::btnPrikaziClick() {
    if (lePoslovnaJedinica->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Niste izabrali poslovnu jedinicu."));
        return false;
    }
    if (leDokument->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Niste izabrali dokument."));
        return false;
    }
    VezaCjenika r;
    try {
        // napredak lives only inside the try block, so it is destroyed before any of the boxes
        // below opens, after a failure as well as after a success.
        NapredakAlata napredak(QStringLiteral("Ažuriranje veznog dokumenta u prodajnom cjeniku"),
                               QStringLiteral("Dohvat podataka ..."));
        r = AzurirajVezniDokumentCjenika(veza(), odabrano(lePoslovnaJedinica), odabrano(leDokument),
                                         napredak.javi());
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    if (r.Stavki == 0) {
        framework::ShowMessage(
            QStringLiteral("U prodajnom cjeniku ne postoje stavke za ažuriranje pod zadanim uvjetima."));
        return false;
    }
    // Zero Stavki has already returned above. With Stavki 40 and Azurirano 0 no activity is
    // written, yet the closing message reports 0 and the method returns true.
    if (r.Azurirano > 0)
        framework::UpisiAktivnost(QStringLiteral("Administriranje"),
                                  QStringLiteral("Ažuriranje veznog dokumenta u prodajnom cjeniku"),
                                  QStringLiteral("Ukupno ažurirano stavki: %1").arg(r.Azurirano), {});
    framework::ShowMessage(
        QStringLiteral("Ažuriranje veznog dokumenta u prodajnom cjeniku je završeno.\r\n\r\nUkupno "
                       "ažuriranih stavki u prodajnom cjeniku: %1.")
            .arg(r.Azurirano));
    return true;
}

} // namespace goods::alati
