/*
 * Runs the recalculation of purchase prices over a period, for one unit or for all, through
 * ObradaNabavneCijene. The constructor lays out the period, the unit and the two options, FormShow
 * presets the period and the unit, and btnPrikaziClick turns the fields into a UvjetiObradeNabavne
 * and starts the run. A finished run closes the form, while a stop or an error leaves it open. The
 * messages then say that no price was changed; this rests on ObradaNabavneCijene, as nothing is
 * rolled back here.
 */
#include "goods/alati/TfrmSkladisnoObradaNabavneCijene.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "goods/alati/ObradaNabavneCijene.h"
#include "goods/nabava/GumbiDatuma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <exception>

namespace goods::alati {

// The module name goes into the window title and to the base class. The rights check in
// btnPrikaziClick does not depend on it.
TfrmSkladisnoObradaNabavneCijene::TfrmSkladisnoObradaNabavneCijene(QWidget* owner, const QString& modul)
    : TfrmAlat(owner, QStringLiteral("frmSkladisnoObradaNabavneCijene"),
               modul + QStringLiteral(" - Obrada nabavne cijene na izlaznim dokumentima"), modul) {
    QGroupBox* gPeriod = grupa(QStringLiteral("&Period:"));
    dtpOdDatuma = datum(gPeriod, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(gPeriod, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    auto* red = new QHBoxLayout;
    // The callback widens the posting period to whole calendar years: 1.3.2024 to 30.6.2024
    // becomes 1.1.2024 to 31.12.2024. It reads the period when it is called, not while the form is
    // being built.
    goods::nabava::DodajGumbeDatuma(gPeriod, red, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DJGTPM"), [] {
        const auto p = funkcije::RazdobljeKnjizenja(veza(), funkcije::PostavkeModula::Skladisno);
        return std::pair<QDate, QDate>{QDate(p.first.year(), 1, 1), QDate(p.second.year(), 12, 31)};
    });
    qobject_cast<QFormLayout*>(gPeriod->layout())->addRow(red);
    QGroupBox* gJedinica = grupa(QStringLiteral("Poslovna jedinica:"));
    // The call returns the combo box and sets both radio button members through the pointers, so
    // they must not be used before it.
    lePoslovnaJedinica = izborJedinice(gJedinica, &rbPoslovnaJedinicaSve, &rbPoslovnaJedinicaJedna);
    QGroupBox* gDodatno = grupa(QStringLiteral("Dodatno"));
    cbObradaPoDrugojMetodi = new QCheckBox(QStringLiteral("Napravi obradu po novoj metodi"), gDodatno);
    cbObradaPoDrugojMetodi->setObjectName(QStringLiteral("cbObradaPoDrugojMetodi"));
    cbAzurirajStavke = new QCheckBox(
        QStringLiteral(
            "Obavi ažuriranje stavki koje su Repromaterijali, a zaduženi su ili razduženi kao trgovačka "
            "roba - uvjeti su PJ označena Po prodajnoj cijeni i Po nabavnoj, plus repromaterijali u "
            "Prijemnim listovima se knjiže samo sa nabavnim cijenama"),
        gDodatno);
    cbAzurirajStavke->setObjectName(QStringLiteral("cbAzurirajStavke"));
    gDodatno->layout()->addWidget(cbObradaPoDrugojMetodi);
    gDodatno->layout()->addWidget(cbAzurirajStavke);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Potvrdi"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmSkladisnoObradaNabavneCijene::FormShow() {
    TfrmAlat::FormShow();
    const auto p = funkcije::RazdobljeKnjizenja(veza(), funkcije::PostavkeModula::Skladisno);
    const int godina = QDate::currentDate().year();
    // Each end falls back on its own: with a start of 1.3.2024 and no valid end, the form opened
    // in 2024 shows 1.3.2024 to 31.12.2024. Valid ends are shown as they are, without the widening
    // used in the constructor's callback.
    dtpOdDatuma->SetDate(QDateTime(p.first.isValid() ? p.first : QDate(godina, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(p.second.isValid() ? p.second : QDate(godina, 12, 31), QTime(0, 0)));
    const QVariant pj =
        framework::Skalar(veza(),
                          QStringLiteral("SELECT SkladisnoDefaultPoslovnaJedinicaID FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{"ro", QUuid(radnaOrganizacija()).toString(QUuid::WithoutBraces)}});
    if (!pj.isNull()) {
        odaberi(lePoslovnaJedinica, pj.toString());
        // The one-unit button is set only if the default unit was really found in the list; with
        // the combo box at index 0, btnPrikaziClick would refuse to run for one unit.
        if (lePoslovnaJedinica->currentIndex() > 0)
            rbPoslovnaJedinicaJedna->setChecked(true);
    }
    dtpOdDatuma->setFocus();
}

bool TfrmSkladisnoObradaNabavneCijene::btnPrikaziClick() {
    auto& h = framework::shellHooks();
    // The right is checked for the stock module whatever module the form was opened from, and at
    // each click, so a right withdrawn while the form is open already counts.
    if (!h.ProvjeriPravoModula(QStringLiteral("Skladišno poslovanje"), QStringLiteral("Izmjena"), true))
        return false;
    const QDate od = dtpOdDatuma->Date().toDate(), doDatuma = dtpDoDatuma->Date().toDate();
    // Equal dates are a valid period of one day; a start after the end is refused.
    if (!od.isValid() || !doDatuma.isValid() || od > doDatuma) {
        framework::WarningBox(QStringLiteral("Neispravno upisan period."));
        dtpOdDatuma->setFocus();
        return false;
    }
    const bool jedna = rbPoslovnaJedinicaJedna->isChecked();
    if (jedna && lePoslovnaJedinica->currentIndex() <= 0)
        return false;
    // Index 0 stands for no choice, so a count of 1 leaves no unit to process. A chosen unit has
    // an index of at least 1 and so a count of at least 2, which means this message can come only
    // when all units are asked for.
    if (lePoslovnaJedinica->count() <= 1) {
        framework::ShowMessage(QStringLiteral("Nema definiranih poslovnih jedinica za obradu."));
        return false;
    }
    UvjetiObradeNabavne u;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    // The combo box counts only while the one-unit button is on; otherwise the ID stays empty and
    // the run covers all units.
    u.PoslovnaJedinicaID = jedna ? odabrano(lePoslovnaJedinica) : QString();
    u.Od = od;
    u.Do = doDatuma;
    u.DrugaMetoda = cbObradaPoDrugojMetodi->isChecked();
    u.AzurirajRepromaterijale = cbAzurirajStavke->isChecked();
    ObradaNabavneCijene obrada(veza(), u);
    RezultatObradeNabavne r;
    try {
        framework::HourglassCursor();
        // BrojUlaza gives the progress its total and the callback adds the input lines as they are
        // loaded: three counted lines make three steps. The object lives inside the try block, so
        // it is already destroyed when a catch opens its message box.
        NapredakAlata napredak(QStringLiteral("Obrada nabavne cijene"), QStringLiteral("Dohvat ulaza..."),
                               obrada.BrojUlaza());
        r = obrada.Pokreni(napredak.javi(), [&napredak](int n) { napredak.Koraci(n); });
        framework::NormalCursor();
    } catch (const Prekinuto&) {
        // A stop is caught ahead of the general handler, because handlers are tried in order and a
        // stop should be reported as such, not as an error.
        framework::NormalCursor();
        framework::ShowMessage(QStringLiteral("Obrada je prekinuta; nijedna cijena nije promijenjena."));
        return false;
    } catch (const std::exception& e) {
        framework::NormalCursor();
        framework::ErrorBox(QStringLiteral("Obrada nabavne cijene nije uspjela; nijedna cijena nije "
                                           "promijenjena.\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
    // Messages in Greske do not make the run a failure: each gets its own box, then the activity
    // is logged and the form closes as usual.
    for (const QString& g : r.Greske)
        framework::ErrorBox(g);
    framework::UpisiAktivnost(
        FModul, QStringLiteral("Obrada nabavne cijene na izlaznim dokumentima"),
        QStringLiteral("Obrada obavljena"),
        QStringLiteral("%1 - %2").arg(od.toString(QStringLiteral("dd.MM.yyyy.")),
                                      doDatuma.toString(QStringLiteral("dd.MM.yyyy."))));
    framework::ShowMessage(QStringLiteral("Obrada je završena."));
    close();
    return true;
}

} // namespace goods::alati
