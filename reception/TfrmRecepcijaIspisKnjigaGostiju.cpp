/*
 * Asks for a business unit and a period, fetches the guests and writes them out as an HTML report.
 * The constructor fills the unit list and settles the starting choice, first from the till's unit
 * and then from the workstation's own restriction, which has the last word. btnPrikaziClick()
 * checks the input, fetches all rows before the report is begun, and then passes them through the
 * report functions in a fixed order: begin, parameter table, header, rows, end. An empty unit ID
 * stands for all units along that path.
 */
#include "reception/TfrmRecepcijaIspisKnjigaGostiju.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Hook.h"
#include "reception/GumbiDatuma.h"
#include "reception/Izvjestaji.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/ProzorDohvata.h"
#include "reports/UslugeAnaliza.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reception {

// The order matters here: the unit query is filtered and opened before the picker and the
// preselection use it, and the period fields exist only after RazdobljeSmjestaja() has run.
TfrmRecepcijaIspisKnjigaGostiju::TfrmRecepcijaIspisKnjigaGostiju(QWidget* owner, ado::TADOConnection& conn,
                                                                 const QString& modul)
    : framework::TfrmInheritForm(owner), conn_(conn), modul_(modul) {
    SetCaption(modul + QStringLiteral(" - Knjiga gostiju"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    glavni->addWidget(kartice);
    auto* o = new QVBoxLayout(osnovno);

    auto* gJedinica = new QGroupBox(QStringLiteral("Poslovna jedinica:"), osnovno);
    auto* gj = new QHBoxLayout(gJedinica);
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gJedinica);
    rbPoslovnaJedinicaJedna = new QRadioButton(gJedinica);
    rbPoslovnaJedinicaSve->setObjectName(QStringLiteral("rbPoslovnaJedinicaSve"));
    rbPoslovnaJedinicaJedna->setObjectName(QStringLiteral("rbPoslovnaJedinicaJedna"));
    auto* izbor = new QButtonGroup(this);
    izbor->addButton(rbPoslovnaJedinicaSve);
    izbor->addButton(rbPoslovnaJedinicaJedna);
    rbPoslovnaJedinicaSve->setChecked(true);
    QString ro;
    // If the entity's ID can't be had, ro stays empty and the window still opens. The parameter is
    // then NULL, and IS NOT DISTINCT FROM, unlike =, treats two NULLs as equal, so the list holds
    // the units without an entity.
    try {
        ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    } catch (const std::exception&) {
    }
    qPoslovneJedinice = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)),
                                            QStringLiteral("qPoslovneJedinice"));
    qPoslovneJedinice->SetConnection(&conn_);
    qPoslovneJedinice->SQL.SetText(
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice "
                       "WHERE RadnaOrganizacijaID IS NOT DISTINCT FROM CAST(:ro AS uuid) ORDER BY Naziv"));
    qPoslovneJedinice->Parameters.ParamByName(QStringLiteral("ro"))
        .SetValue(ro.isEmpty() ? QVariant() : QVariant(ro));
    // A workstation bound to its unit sees only that one.
    const bool samoSvoja = funkcije::FiltrirajPoPoslovnojJedinici(funkcije::PravilaOveRadneStanice(conn_, ro),
                                                                  *qPoslovneJedinice);
    // Opened only after the parameter is set and the workstation's restriction has been applied to
    // the query, so that both take effect on the rows read.
    qPoslovneJedinice->Open();
    poslovnaJedinica =
        new OdabirOznakeINaziva(gJedinica, qPoslovneJedinice, QStringLiteral("PoslovnaJedinica"));
    gj->addWidget(rbPoslovnaJedinicaSve);
    gj->addWidget(rbPoslovnaJedinicaJedna);
    gj->addWidget(poslovnaJedinica->oznaka);
    gj->addWidget(poslovnaJedinica->naziv, 1);
    gj->addWidget(poslovnaJedinica->gumb);
    o->addWidget(gJedinica);
    // Picking a unit moves the choice to the single unit. setChecked() doesn't emit clicked, so
    // the handler below, which empties the picker, runs for the user's click on "Sve" and not for
    // choices made by code.
    poslovnaJedinica->promijenjen = [this] { rbPoslovnaJedinicaJedna->setChecked(true); };
    framework::On(rbPoslovnaJedinicaSve, &QRadioButton::clicked, this,
                  [this] { poslovnaJedinica->Isprazni(); });
    // The unit of the till chosen at the workstation's start, when it is one of the list's.
    QString blagajna;
    // A program without this hook set is an accepted case: blagajna stays empty and the search
    // below is skipped.
    try {
        blagajna = ado::text::normalizeGuid(reports::uslugeAnaliza().DefaultPOSPoslovnaJedinicaID());
    } catch (const rtl::EHookNotSet&) {
    }
    // Both IDs are normalized before they are compared, so a difference in spelling alone doesn't
    // hide a match, while Postavi() gets the ID as the query returned it. With no match the choice
    // stays on "Sve".
    if (!blagajna.isEmpty())
        for (qPoslovneJedinice->First(); !qPoslovneJedinice->Eof(); qPoslovneJedinice->Next())
            if (const QString id = qPoslovneJedinice->FieldByName(QStringLiteral("ID")).AsString();
                ado::text::normalizeGuid(id) == blagajna) {
                rbPoslovnaJedinicaJedna->setChecked(true);
                poslovnaJedinica->Postavi(id);
                break;
            }
    // Runs after the till's unit so that it overrides it: "Sve" is locked and the first row of the
    // narrowed list is chosen. If that list is empty, the single unit stays selected with no ID,
    // and btnPrikaziClick() stops with its message.
    if (samoSvoja) {
        rbPoslovnaJedinicaSve->setEnabled(false);
        rbPoslovnaJedinicaJedna->setChecked(true);
        qPoslovneJedinice->First();
        if (!qPoslovneJedinice->IsEmpty())
            poslovnaJedinica->Postavi(qPoslovneJedinice->FieldByName(QStringLiteral("ID")).AsString());
    }

    // This call sets meOdDatuma and meDoDatuma, which are passed as the members themselves;
    // btnPrikaziClick() relies on them.
    o->addWidget(RazdobljeSmjestaja(osnovno, conn_, meOdDatuma, meDoDatuma));
    cbVrijemeIzradeDokumenta =
        new QCheckBox(QStringLiteral("Uključi datum i vrijeme izrade dokumenta"), osnovno);
    cbVrijemeIzradeDokumenta->setChecked(true);
    o->addWidget(cbVrijemeIzradeDokumenta);
    o->addStretch();

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Leaves early, with a message and the focus moved, while the input is incomplete; nothing is
// fetched or written before both checks pass.
void TfrmRecepcijaIspisKnjigaGostiju::btnPrikaziClick() {
    const QVariant od = meOdDatuma->Date();
    const QVariant do_ = meDoDatuma->Date();
    // An empty field needs its own null test besides DateValid(), because the fetch below takes
    // two real days.
    if (!meOdDatuma->DateValid() || !meDoDatuma->DateValid() || od.isNull() || do_.isNull()) {
        framework::ShowMessage(QStringLiteral("Neispravno upisan datum."));
        meOdDatuma->setFocus();
        return;
    }
    const bool jedna = rbPoslovnaJedinicaJedna->isChecked();
    const QString jedinica = jedna ? poslovnaJedinica->ID() : QString();
    // Without this check a single unit with nothing entered would pass an empty ID on, the same
    // value "Sve" passes, and the report would cover all units.
    if (jedna && jedinica.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije upisana poslovna jedinica. "));
        poslovnaJedinica->oznaka->setFocus();
        return;
    }
    btnPrikazi->setEnabled(false);
    // The lambda limits the life of the fetch window: dohvat is destroyed when the rows are
    // returned, before the report begins.
    const QList<RedKnjigeGostiju> redovi = [&] {
        ProzorDohvata dohvat(QStringLiteral("Knjiga gostiju"));
        return RedoviKnjigeGostiju(conn_, od.toDate(), do_.toDate(), jedinica);
    }();
    // The count is the number of rows plus one: 40 guests give 41, and an empty list gives 1, not
    // 0.
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()) + 1, false);
    framework::izvjestaj::RepPocetakHTML(modul_ + QStringLiteral(" - Knjiga gostiju"));
    framework::izvjestaj::RepClear();
    // The value goes through HtmlTekst(), but naziv is put into the markup as it is, so pass only
    // fixed captions there.
    const auto parametar = [](const QString& naziv, const QString& vrijednost) {
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td><b>") + naziv + QStringLiteral("</b></td><td>") +
            framework::izvjestaj::HtmlTekst(vrijednost) + QStringLiteral("</td></tr>"));
    };
    // The parameter table is appended after RepClear() and finished before RepHeader(); the rows
    // follow with RepWrite(). Keep new parameters between the two table tags.
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    if (jedna)
        parametar(QStringLiteral("Poslovna jedinica:"), poslovnaJedinica->naziv->text().trimmed());
    parametar(QStringLiteral("Od datuma:"), od.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    parametar(QStringLiteral("Do datuma:"), do_.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (cbVrijemeIzradeDokumenta->isChecked())
        parametar(QStringLiteral("Dokument izrađen:"),
                  QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    framework::izvjestaj::RepAppend(QStringLiteral("</table><br>"));
    framework::izvjestaj::RepHeader(modul_, QStringLiteral("Knjiga gostiju"));
    for (const QString& red : HtmlKnjigeGostiju(redovi)) {
        framework::izvjestaj::RepWrite(red);
        framework::izvjestaj::RepStep();
    }
    // The document's closing tags are written by hand and have to come after the last row and
    // before RepEnd().
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
    btnPrikazi->setEnabled(true);
}

} // namespace reception
