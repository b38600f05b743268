/*
 * Builds the form that asks for a period and for all rooms or a range of them by name, then prints
 * their occupancy as an HTML report. The constructor lays out the inputs and opens two room
 * queries, one for each end of the range. The radio buttons and the two pickers are kept in step:
 * a change in a picker selects the range, and a click on "Sve" empties both. btnPrikaziClick reads
 * this state, gets the figures from PopunjenostSmjestaja and writes the page between RepBegin and
 * RepEnd.
 */
#include "reception/TfrmRecepcijaIspisPregledSmjestaja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/GumbiDatuma.h"
#include "reception/Izvjestaji.h"
#include "reception/OdabirOznakeINaziva.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reception {

TfrmRecepcijaIspisPregledSmjestaja::TfrmRecepcijaIspisPregledSmjestaja(QWidget* owner,
                                                                       ado::TADOConnection& conn,
                                                                       const QString& modul)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(modul + QStringLiteral(" - pregled smještaja"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    // meOdDatuma and meDoDatuma are handed over here, and no other line of the constructor assigns
    // them, so this row has to be built before anything reads the two dates.
    f->addRow(RazdobljeSmjestaja(this, conn_, meOdDatuma, meDoDatuma));
    // Both radio buttons have the form as parent, so Qt treats them as one exclusive group:
    // checking one unchecks the other.
    rbSmjestajnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), this);
    rbSmjestajnaJedinicaJedna = new QRadioButton(QStringLiteral("Od:"), this);
    rbSmjestajnaJedinicaSve->setChecked(true);
    // Opens the same room list under the given object name. The inner join to
    // PoslovniPartneriKontakti drops rooms without a row there, and GROUP BY folds a room with
    // several such rows into one: a room with three rows is listed once. The left join keeps rooms
    // that have no status.
    const auto upit = [this](const char* ime) {
        auto* q = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)),
                                      QString::fromLatin1(ime));
        q->SetConnection(&conn_);
        q->SQL.SetText(QStringLiteral(
            "SELECT k.PoslovniPartnerID AS ID, ISNULL(p.Naziv1, '') AS Soba, s.Oznaka AS OznakaStatusa FROM "
            "PoslovniPartneriKontakti k JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID LEFT JOIN "
            "PoslovniPartneriStatusi s ON s.ID = p.PoslovniPartneriStatusiID WHERE p.SmjestajnaJedinica = 1 "
            "GROUP BY k.PoslovniPartnerID, p.Naziv1, s.Oznaka ORDER BY p.Naziv1"));
        q->Open();
        return q;
    };
    // Each end has a query of its own, so that moving through the rooms in one picker leaves the
    // position of the other alone.
    qOdSmjestajneJedinice = upit("qOdSmjestajneJedinice");
    qDoSmjestajneJedinice = upit("qDoSmjestajneJedinice");
    odSmjestajneJedinice = new OdabirNaziva(this, qOdSmjestajneJedinice, QStringLiteral("Soba"),
                                            QStringLiteral("leOdSmjestajneJediniceNaziv"),
                                            QStringLiteral("lbOdSmjestajneJedinice"));
    doSmjestajneJedinice = new OdabirNaziva(this, qDoSmjestajneJedinice, QStringLiteral("Soba"),
                                            QStringLiteral("leDoSmjestajneJediniceNaziv"),
                                            QStringLiteral("lbDoSmjestajneJedinice"));
    // These point at the edits inside the pickers, for setting the focus later; they are not
    // separate controls.
    leOdSmjestajneJediniceNaziv = odSmjestajneJedinice->naziv;
    leDoSmjestajneJediniceNaziv = doSmjestajneJedinice->naziv;
    const auto red = [](OdabirNaziva* o) {
        auto* r = new QHBoxLayout;
        r->addWidget(o->naziv, 1);
        r->addWidget(o->gumb);
        return r;
    };
    f->addRow(rbSmjestajnaJedinicaSve);
    f->addRow(rbSmjestajnaJedinicaJedna, red(odSmjestajneJedinice));
    f->addRow(QStringLiteral("Do:"), red(doSmjestajneJedinice));
    // A room typed or chosen selects the range; "Sve" empties both.
    odSmjestajneJedinice->promijenjen =
        doSmjestajneJedinice->promijenjen = [this] { rbSmjestajnaJedinicaJedna->setChecked(true); };
    // The signal is clicked, which Qt emits for the user's action but not for setChecked. Checking
    // a radio button from code therefore does not empty the pickers.
    framework::On(rbSmjestajnaJedinicaSve, &QRadioButton::clicked, this, [this] {
        odSmjestajneJedinice->Isprazni();
        doSmjestajneJedinice->Isprazni();
    });
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addStretch();
    glavni->addLayout(dno);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Checks the range, fetches the data, and only then starts the report, so a refused input leaves
// no report begun.
void TfrmRecepcijaIspisPregledSmjestaja::btnPrikaziClick() {
    const bool raspon = rbSmjestajnaJedinicaJedna->isChecked();
    // The two ends are required only when the range is selected; with "Sve" their texts are not
    // looked at.
    if (raspon && odSmjestajneJedinice->Tekst().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Unesite od smještajne jedinice."));
        leOdSmjestajneJediniceNaziv->setFocus();
        return;
    }
    if (raspon && doSmjestajneJedinice->Tekst().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Unesite do smještajne jedinice."));
        leDoSmjestajneJediniceNaziv->setFocus();
        return;
    }
    const QDate od = meOdDatuma->Date().toDate();
    const QDate do_ = meDoDatuma->Date().toDate();
    // With "Sve" both room names go as null strings, so text left in a picker cannot narrow the
    // result.
    const Popunjenost p =
        PopunjenostSmjestaja(conn_, od, do_, raspon ? odSmjestajneJedinice->Tekst() : QString(),
                             raspon ? doSmjestajneJedinice->Tekst() : QString());
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepWrite(
        QStringLiteral("<html><head><title>Pregled smještaja</title><style type=\"text/css\">td { "
                       "padding-left: 2mm; padding-top: 2px; padding-right: 1mm; padding-bottom: 2px; "
                       "}</style></head><body>"));
    // The heading names only the ends of the period that are valid dates. For 1 to 15 March 2024
    // it ends in "OD 01.03.2024 DO 15.03.2024 "; with no end date the "DO" part is left out.
    QString naslov = QStringLiteral("<b>Pregled smještaja</b> ");
    if (od.isValid())
        naslov += QStringLiteral("OD ") + od.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ');
    if (do_.isValid())
        naslov += QStringLiteral("DO ") + do_.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ');
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\"><tr><td "
                       "class=\"fontVeliki\" style=\"text-align: center\">") +
        naslov + QStringLiteral("</td></tr></table>"));
    // HtmlPopunjenosti returns the grid as a list of pieces, written in list order after the
    // heading table and before the closing tags.
    for (const QString& red : HtmlPopunjenosti(p))
        framework::izvjestaj::RepWrite(red);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // The grid is printed without a page header or footer, 5 mm from the top and the bottom.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FHeader.clear();
        pregled->FFooter = QStringLiteral(" ");
        // The margins are texts in inches: 5 mm / 25.4 = 0.19685. They are set only if RepEnd
        // returned a form.
        pregled->FMarginTop = pregled->FMarginBottom = QStringLiteral("0.19685");
    }
}

} // namespace reception
