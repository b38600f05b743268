/*
 * Gathers a unit, three dates, an optional classifier range and the document kinds for surplus and
 * shortage, then starts the stock-taking run with them. The constructor lays out the controls and
 * links them, showing the form fills in the defaults, and a change of unit reads the dates again.
 * Confirming copies the controls into an UvjetiObradeInventure, stops at the first missing or
 * invalid value and only then runs ObradaInventure. A run that throws leaves the form open with
 * its input intact; a finished one is logged, reported and closes the form.
 */
#include "goods/inventura/TfrmSkladisnoObradaInventure.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/ObradaInventure.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace goods::inventura {

TfrmSkladisnoObradaInventure::TfrmSkladisnoObradaInventure(QWidget* owner, const QString& modul)
    : TfrmAlat(owner, QStringLiteral("frmSkladisnoObradaInventure"),
               (modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul) +
                   QStringLiteral(" - Obrada inventure"),
               modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul) {
    QGroupBox* g = grupa(QStringLiteral("Poslovna jedinica i datum:"));
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    // The name of a flag column, put into the statement with arg() because a column name cannot be
    // a bound parameter; both possible names are literals. "Nabava" gives "Prodaja = 1", any other
    // module "Skladisno = 1".
    const QString filter =
        FModul == QLatin1String("Nabava") ? QStringLiteral("Prodaja") : QStringLiteral("Skladisno");
    lePoslovnaJedinica = izbor(g,
                               QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                              "RadnaOrganizacijaID = :ro AND %1 = 1 ORDER BY Naziv")
                                   .arg(filter),
                               QStringLiteral("lePoslovnaJedinica"));
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    dtpNaDatum = datum(g, QStringLiteral("Datum inventure:"), QStringLiteral("dtpNaDatum"));
    dtpOdDatuma = datum(g, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDatumKnjizenja = datum(g, QStringLiteral("Datum knjiženja:"), QStringLiteral("dtpDatumKnjizenja"));
    QGroupBox* k = grupa(QStringLiteral("Klasifikatori:"));
    auto* kl = qobject_cast<QFormLayout*>(k->layout());
    rbKlasifikatorSvi = new QRadioButton(QStringLiteral("Svi"), k);
    rbKlasifikatorSvi->setObjectName(QStringLiteral("rbKlasifikatorSvi"));
    rbKlasifikatorSvi->setChecked(true);
    rbKlasifikatorOdDo = new QRadioButton(QStringLiteral("Od - do"), k);
    rbKlasifikatorOdDo->setObjectName(QStringLiteral("rbKlasifikatorOdDo"));
    kl->addRow(rbKlasifikatorSvi, rbKlasifikatorOdDo);
    // Oznaka is selected as the ID, so the range is made of classifier codes and not of row keys.
    // The coalesce keeps a classifier without a name in the list with its code alone, as || with a
    // null would give a null text.
    const QString klasifikatori = QStringLiteral("SELECT Oznaka AS ID, Oznaka || ' ' || coalesce(Naziv, '') "
                                                 "AS Naziv FROM FakturiranjeKlasifikatori WHERE "
                                                 "coalesce(Oznaka, '') <> '' ORDER BY Oznaka");
    leOdKlasifikatora = izbor(k, klasifikatori, QStringLiteral("leOdKlasifikatora"));
    leDoKlasifikatora = izbor(k, klasifikatori, QStringLiteral("leDoKlasifikatora"));
    kl->addRow(QStringLiteral("Od:"), leOdKlasifikatora);
    kl->addRow(QStringLiteral("Do:"), leDoKlasifikatora);
    QGroupBox* d = grupa(QStringLiteral("Inventurni dokumenti:"));
    // The inner join leaves out the document kinds without a class. Both boxes offer this same
    // list.
    const QString vrste =
        QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                       "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID ORDER BY d.Naziv");
    leDokumentVisak = izbor(d, vrste, QStringLiteral("leDokumentVisak"));
    leDokumentManjak = izbor(d, vrste, QStringLiteral("leDokumentManjak"));
    qobject_cast<QFormLayout*>(d->layout())->addRow(QStringLiteral("Dokument viška:"), leDokumentVisak);
    qobject_cast<QFormLayout*>(d->layout())->addRow(QStringLiteral("Dokument manjka:"), leDokumentManjak);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Potvrdi"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(lePoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] { InicirajDatum(); });
    // Choosing the lower bound copies it to the upper one, so a single classifier takes one choice
    // and a wider range a second one in "Do". Copying the index works because both boxes are
    // filled by the same statement. Index 0 stands for no choice; the test also keeps the reset
    // done by "Svi" from switching back to "Od - do".
    framework::On(leOdKlasifikatora, &QComboBox::currentIndexChanged, this, [this] {
        if (leOdKlasifikatora->currentIndex() > 0) {
            leDoKlasifikatora->setCurrentIndex(leOdKlasifikatora->currentIndex());
            rbKlasifikatorOdDo->setChecked(true);
        }
    });
    framework::On(leDoKlasifikatora, &QComboBox::currentIndexChanged, this, [this] {
        if (leDoKlasifikatora->currentIndex() > 0)
            rbKlasifikatorOdDo->setChecked(true);
    });
    // clicked comes from the user and not from setChecked, so checking the button again at the end
    // does not start this handler anew.
    framework::On(rbKlasifikatorSvi, &QRadioButton::clicked, this, [this] {
        leOdKlasifikatora->setCurrentIndex(0);
        leDoKlasifikatora->setCurrentIndex(0);
        rbKlasifikatorSvi->setChecked(true);
    });
}

void TfrmSkladisnoObradaInventure::FormShow() {
    TfrmAlat::FormShow();
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT SkladisnoDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(radnaOrganizacija())}});
    // With no default unit set for the organisation the box stays as it was.
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    const int v = leDokumentVisak->findText(QStringLiteral("Inventurni višak"));
    // findText gives -1 when no kind has exactly this name, and index 0 is no choice; in both
    // cases the user has to pick the document before confirming.
    if (v > 0)
        leDokumentVisak->setCurrentIndex(v);
    const int m = leDokumentManjak->findText(QStringLiteral("Inventurni manjak"));
    if (m > 0)
        leDokumentManjak->setCurrentIndex(m);
    // Called directly as well, because currentIndexChanged does not fire when the unit above was
    // not changed, and the dates would then stay unset.
    InicirajDatum();
    lePoslovnaJedinica->setFocus();
}

void TfrmSkladisnoObradaInventure::InicirajDatum() {
    const QString pj = odabrano(lePoslovnaJedinica);
    if (pj.isEmpty()) {
        for (framework::TKWDateEdit* d : {dtpNaDatum, dtpOdDatuma, dtpDatumKnjizenja})
            d->SetDate(QVariant());
        return;
    }
    // An invalid date here leaves the stock-taking and the posting date empty, and btnPrikaziClick
    // then refuses to run until both are filled in. The start date does not depend on it: it is
    // taken for the current calendar year.
    const QDate dan = ZadnjiDatumInventure(veza(), radnaOrganizacija(), pj);
    dtpNaDatum->SetDate(dan.isValid() ? QVariant(Ponoc(dan)) : QVariant());
    dtpOdDatuma->SetDate(
        Ponoc(PocetakKnjiznogStanja(veza(), radnaOrganizacija(), pj, QDate::currentDate().year())));
    dtpDatumKnjizenja->SetDate(dan.isValid() ? QVariant(Ponoc(dan)) : QVariant());
}

// Returns true only after a finished run. The checks go in the order of the controls, and each
// refusal shows its message and puts the focus on the field to be corrected.
bool TfrmSkladisnoObradaInventure::btnPrikaziClick() {
    const auto odbij = [](const QString& poruka, QWidget* fokus) {
        framework::WarningBox(poruka);
        fokus->setFocus();
        return false;
    };
    UvjetiObradeInventure u;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    u.DatumInventure = dtpNaDatum->Date().toDate();
    u.OdDatuma = dtpOdDatuma->Date().toDate();
    u.DatumKnjizenja = dtpDatumKnjizenja->Date().toDate();
    if (u.PoslovnaJedinicaID.isEmpty())
        return odbij(QStringLiteral("Niste izabrali poslovnu jedinicu."), lePoslovnaJedinica);
    // An empty field gives an invalid date too, so this one check covers both a missing and a
    // malformed date.
    for (framework::TKWDateEdit* d : {dtpNaDatum, dtpOdDatuma, dtpDatumKnjizenja})
        if (!d->Date().toDate().isValid())
            return odbij(QStringLiteral("Neispravan datum."), d);
    // With "Svi" chosen the two bounds are not filled in at all; with "Od - do" both are required.
    if (rbKlasifikatorOdDo->isChecked()) {
        u.OdKlasifikatora = odabrano(leOdKlasifikatora);
        u.DoKlasifikatora = odabrano(leDoKlasifikatora);
        if (u.OdKlasifikatora.isEmpty())
            return odbij(QStringLiteral("Niste izabrali Od klasifikatora."), leOdKlasifikatora);
        if (u.DoKlasifikatora.isEmpty())
            return odbij(QStringLiteral("Niste izabrali Do klasifikatora."), leDoKlasifikatora);
    }
    u.DokumentVisakID = odabrano(leDokumentVisak);
    u.DokumentManjakID = odabrano(leDokumentManjak);
    if (u.DokumentVisakID.isEmpty())
        return odbij(QStringLiteral("Niste izabrali dokument inventurnog viška."), leDokumentVisak);
    if (u.DokumentManjakID.isEmpty())
        return odbij(QStringLiteral("Niste izabrali dokument inventurnog manjka."), leDokumentManjak);
    RezultatObradeInventure r;
    // The progress window lives inside the try block, so it is gone before the warning or the
    // closing message appears. The cursor is set back on both paths, in the catch before the
    // warning box opens.
    try {
        alati::NapredakAlata napredak(QStringLiteral("Obrada inventure"),
                                      QStringLiteral("Obrada inventure..."));
        framework::HourglassCursor();
        r = ObradaInventure(veza(), u).Pokreni();
        framework::NormalCursor();
    } catch (const std::exception& e) {
        framework::NormalCursor();
        framework::WarningBox(QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only when the run did not throw, so a failed run leaves no activity entry from here.
    framework::UpisiAktivnost(FModul, QStringLiteral("Obrada inventure"),
                              QStringLiteral("Obrada je obavljena"), lePoslovnaJedinica->currentText());
    framework::ShowMessage(r.Poruka());
    close();
    return true;
}

} // namespace goods::inventura
