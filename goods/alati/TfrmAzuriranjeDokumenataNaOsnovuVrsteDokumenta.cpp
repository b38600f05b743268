/*
 * Checks the direction flags of all document kinds, or clears from one kind's lines the values
 * that its flags exclude. The check only shows the text from ProvjeraOznakaVrsta and needs no
 * chosen kind. The clean-up goes through btnPrikaziClick: PrebrojiCiscenje counts, the user
 * confirms, OcistiVrstu changes the lines, and the result is logged and reported. Both functions
 * come from PopravciDokumenata, and the form passes them nothing but the connection, the kind's ID
 * and a progress callback.
 */
#include "goods/alati/TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "goods/alati/PopravciDokumenata.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace goods::alati {

TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta::TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmAzuriranjeDokumenataNaOsnovuVrsteDokumenta"),
               QStringLiteral("Ažuriranje dokumenata robnog knjigovodstva na osnovu vrste dokumenta")) {
    QGroupBox* g = grupa(QStringLiteral("Dokument:"));
    // Only kinds with a class and at least one flag equal to 1 are offered, since the clean-up
    // steps are chosen by these flags. A NULL flag does not satisfy "= 1", so a kind with all four
    // NULL is left out too.
    leDokument =
        izbor(g,
              QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE KlasaID IS NOT NULL AND "
                             "(Ulazni = 1 OR Izlazni = 1 OR Dugovni = 1 OR Potrazni = 1) ORDER BY Naziv"),
              QStringLiteral("leDokument"));
    g->layout()->addWidget(leDokument);
    btnProvjeri = new QPushButton(QStringLiteral("Provjeri korektnost dokumenata"), g);
    btnProvjeri->setObjectName(QStringLiteral("btnProvjeri"));
    g->layout()->addWidget(btnProvjeri);
    QGroupBox* n = grupa(QStringLiteral("NAPOMENA:"));
    auto* t = new QPlainTextEdit(n);
    t->setReadOnly(true);
    t->setPlainText(
        QStringLiteral("Program ažurira dokumente robnog knjigovodstva\nna osnovu vrste dokumenta.\n\nZa "
                       "ulazne dokumente IzlaznaKolicina.\nZa izlazne dokumente UlaznaKolicina.\nZa "
                       "dugovne dokumente:\n- IzlaznaCijena\n- IzlazniIznos.\nZa potražne dokumente: \n- "
                       "ProdajniIznosSPDVom\n- ProdajnaCijenaSPDVom\n- ProdajniIznosBezPDVa\n- "
                       "ProdajnaCijenaBezPDVa."));
    n->layout()->addWidget(t);
    gumbi(QStringLiteral("&Potvrdi"));
    framework::On(btnProvjeri, &QPushButton::clicked, this, [this] { btnProvjeriClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta::btnProvjeriClick() {
    try {
        framework::ShowMessage(ProvjeraOznakaVrsta(veza()));
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Dohvat podataka nije uspio.\r\n") + QString::fromUtf8(e.what()));
    }
}

// Returns true only after a finished clean-up; a missing choice, a refusal, a break and an error
// all give false. The kind's ID is read once, so the count shown and the change that follows
// concern the same kind.
bool TfrmAzuriranjeDokumenataNaOsnovuVrsteDokumenta::btnPrikaziClick() {
    if (leDokument->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Niste odabrali dokument."));
        return false;
    }
    const QString dok = odabrano(leDokument);
    try {
        // What the four steps will touch, asked before anything changes.
        const CiscenjeVrste n = PrebrojiCiscenje(veza(), dok);
        // The question comes up even when all four counts are 0.
        const QString popis =
            QStringLiteral(
                "Dokument: %1\r\n\r\n- izlazna količina za ulazne dokumente: %2 stavki\r\n- ulazna količina "
                "za izlazne dokumente: %3 stavki\r\n- izlazni iznos i cijena za dugovne dokumente: %4 "
                "stavki\r\n- prodajni iznos i cijena za potražne dokumente: %5 stavki\r\n\r\nŽelite "
                "obaviti ažuriranje?")
                .arg(leDokument->currentText())
                .arg(n.IzlaznaKolicina)
                .arg(n.UlaznaKolicina)
                .arg(n.Dugovni)
                .arg(n.Potrazni);
        if (!framework::AskedYes(popis))
            return false;
        // Created only after the question is answered, with the first step's text as its opening
        // message; the later texts arrive through javi().
        NapredakAlata napredak(
            QStringLiteral("Ažuriranje dokumenata robnog knjigovodstva na osnovu vrste dokumenta"),
            QStringLiteral("Ažuriranje izlazne količine za ulazne dokumente..."));
        // The four steps share one transaction, so an exception from here leaves none of them
        // applied.
        const CiscenjeVrste r = OcistiVrstu(veza(), dok, napredak.javi());
        const QString poruka = QStringLiteral(
            "Ažuriranje dokumenata robnog knjigovodstva na osnovu vrste dokumenta je obavljeno.");
        // The entry uses the counts returned by the clean-up, not those from the question.
        // Ukupno() adds the steps: 3 for output quantity and 2 for the debit step give 5, and a
        // line changed in both steps counts twice.
        framework::UpisiAktivnost(
            QStringLiteral("Robno"), QStringLiteral("Ažuriranje dokumenata na osnovu vrste dokumenta"),
            QStringLiteral("Ažuriranje"),
            QStringLiteral("%1: %2 stavki").arg(leDokument->currentText()).arg(r.Ukupno()));
        framework::ShowMessage(poruka);
        return true;
    } catch (const Prekinuto&) {
        // Prekinuto ends the run quietly, with neither the error box nor the closing message.
        return false;
    } catch (const std::exception& e) {
        framework::ErrorBox(
            QStringLiteral("Ažuriranje dokumenata robnog knjigovodstva na osnovu vrste dokumenta nije "
                           "obavljeno; ništa nije promijenjeno:\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace goods::alati
