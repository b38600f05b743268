/*
 * Collects the conditions for generating a stock-taking document and runs the generation. The
 * constructor builds the fields, FormShow fills in the unit and the period, and btnPrikaziClick
 * copies the fields into UvjetiGeneriranjaInventure and hands them to a GeneriranjeInventure
 * object that lives only for that click. The click goes in a fixed order: check the input, make
 * sure the document kind exists, count the documents already there, ask about replacing them, run.
 * Any step that fails or is declined ends the click with false before the success entry and
 * message.
 */
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventure.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/inventura/GeneriranjeInventure.h"
#include "goods/inventura/Inventura.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::inventura {

// An empty modul falls back to "Nabava", both in the window title and in the last argument given
// to the base class.
TfrmNabavaGeneriranjeDokumentaInventure::TfrmNabavaGeneriranjeDokumentaInventure(QWidget* owner,
                                                                                 const QString& modul)
    : TfrmAlat(owner, QStringLiteral("frmNabavaGeneriranjeDokumentaInventure"),
               (modul.isEmpty() ? QStringLiteral("Nabava") : modul) +
                   QStringLiteral(" - Generiranje dokumenta inventure"),
               modul.isEmpty() ? QStringLiteral("Nabava") : modul) {
    QGroupBox* g = grupa(QStringLiteral("Poslovna jedinica:"));
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    lePoslovnaJedinica = izbor(g,
                               QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                              "RadnaOrganizacijaID = :ro ORDER BY Naziv"),
                               QStringLiteral("lePoslovnaJedinica"));
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    QGroupBox* d = grupa(QStringLiteral("Datum:"));
    dtpOdDatuma = datum(d, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(d, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    qobject_cast<QFormLayout*>(d->layout())
        ->addRow(QString(), new QLabel(QStringLiteral("[datum dokumenta inventure]"), d));
    QGroupBox* p = grupa(QStringLiteral("Poredak:"));
    // Qt makes radio buttons exclusive among those with the same parent. Creating each button with
    // its own group box as parent is what keeps the sort order and the data source two independent
    // choices.
    const auto radio = [](QGroupBox* g, const QString& t, const QString& ime) {
        auto* r = new QRadioButton(t, g);
        r->setObjectName(ime);
        qobject_cast<QFormLayout*>(g->layout())->addRow(r);
        return r;
    };
    rbSortKlasifikator =
        radio(p, QStringLiteral("po klasifikatoru i nazivu"), QStringLiteral("rbSortKlasifikator"));
    rbSortNaziv = radio(p, QStringLiteral("po nazivu"), QStringLiteral("rbSortNaziv"));
    rbSortOznaka = radio(p, QStringLiteral("po oznaci"), QStringLiteral("rbSortOznaka"));
    rbSortKataloskaOznaka =
        radio(p, QStringLiteral("po kataloškim oznakama"), QStringLiteral("rbSortKataloskaOznaka"));
    // This default is also the last branch of the choice of Poredak in btnPrikaziClick, so the two
    // belong together when an order is added.
    rbSortKlasifikator->setChecked(true);
    QGroupBox* h = grupa(QStringLiteral("Dohvat podataka:"));
    rbStavkeSaPrometom =
        radio(h, QStringLiteral("Stavke koje imaju promet"), QStringLiteral("rbStavkeSaPrometom"));
    rbStavkeSaCijenom =
        radio(h, QStringLiteral("Stavke koje imaju cijenu"), QStringLiteral("rbStavkeSaCijenom"));
    rbStavkeSaPrometom->setChecked(true);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Potvrdi"), true);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmNabavaGeneriranjeDokumentaInventure::FormShow() {
    TfrmAlat::FormShow();
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(radnaOrganizacija())}});
    // Without a default unit for the organisation the list keeps the selection it had.
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    const int godina = QDate::currentDate().year();
    // Index 0 counts as "nothing chosen". With no choice made, the first real unit (index 1)
    // serves only to work out the start date and is not selected in the list; the count check
    // keeps index 1 from being read in a list without units.
    const QString jedinica = lePoslovnaJedinica->currentIndex() > 0 ? odabrano(lePoslovnaJedinica)
                             : lePoslovnaJedinica->count() > 1 ? lePoslovnaJedinica->itemData(1).toString()
                                                               : QString();
    // With no unit at all the period starts on 1 January of the previous year, so opened in 2024
    // it would show 1 January 2023. Otherwise the start is the one PocetakKnjiznogStanja gives for
    // the unit and the current year.
    dtpOdDatuma->SetDate(Ponoc(jedinica.isEmpty()
                                   ? QDate(godina - 1, 1, 1)
                                   : PocetakKnjiznogStanja(veza(), radnaOrganizacija(), jedinica, godina)));
    dtpDoDatuma->SetDate(Ponoc(QDate::currentDate()));
}

bool TfrmNabavaGeneriranjeDokumentaInventure::btnPrikaziClick() {
    UvjetiGeneriranjaInventure u;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    u.OdDatuma = dtpOdDatuma->Date().toDate();
    u.DoDatuma = dtpDoDatuma->Date().toDate();
    // Validity is tested before the order of the dates. Equal dates pass, which gives a period of
    // one day.
    if (!u.OdDatuma.isValid() || !u.DoDatuma.isValid() || u.OdDatuma > u.DoDatuma) {
        framework::WarningBox(QStringLiteral("Neispravan datum."));
        dtpOdDatuma->setFocus();
        return false;
    }
    // No unit chosen gives an empty ID and ends the click before any query runs.
    if (u.PoslovnaJedinicaID.isEmpty())
        return false;
    u.SaCijenom = rbStavkeSaCijenom->isChecked();
    u.Poredak = rbSortNaziv->isChecked()             ? PoredakInventure::Naziv
                : rbSortOznaka->isChecked()          ? PoredakInventure::Oznaka
                : rbSortKataloskaOznaka->isChecked() ? PoredakInventure::KataloskaOznaka
                                                     : PoredakInventure::KlasifikatorNaziv;
    GeneriranjeInventure g(veza(), u);
    // The callback captures the dialog, which is fine because g is local and gone when the click
    // ends.
    g.UpitPrijeIzvodjenja = [this](const QString& sql) { PrikaziUpit(sql); };
    if (VrstaInventure(veza()).isEmpty()) {
        framework::WarningBox(QStringLiteral("Ne postoji dokument s nazivom Inventura."));
        return false;
    }
    // The user is asked only when documents exist. The same condition later tells Pokreni whether
    // it has to replace them, so reaching that call with postoji above 0 means the user agreed.
    const int postoji = g.PostojeciDokumenti();
    if (postoji > 0 && !framework::AskedYes(g.PitanjeZamjene(postoji)))
        return false;
    int stavki = 0;
    try {
        // The progress display lives inside the try block, so it is destroyed before the handler
        // or the final message opens a box.
        alati::NapredakAlata napredak(QStringLiteral("Generiranje dokumenta inventure"),
                                      QStringLiteral("Generiranje dokumenta inventure..."));
        framework::HourglassCursor();
        g.Pokreni(postoji > 0, &stavki);
        framework::NormalCursor();
    } catch (const std::exception& e) {
        // An exception skips the reset after Pokreni, so the cursor is restored here as well,
        // before the warning waits for the user.
        framework::NormalCursor();
        framework::WarningBox(QString::fromUtf8(e.what()));
        return false;
    }
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Generiranje dokumenta inventure"),
                              QStringLiteral("Dokument je generiran"), QString());
    framework::ShowMessage(QStringLiteral("Generiranje dokumenta Inventura je obavljeno."));
    return true;
}

} // namespace goods::inventura
