/*
 * Builds the form that lists rooms with their statuses and prints the ticked ones. The status
 * picker, its radio buttons and the cleaning box decide which rooms StatusiSmjestajnihJedinica
 * returns, and each change by the user reloads the list through NapuniSobe. btnPrikaziClick runs
 * the same function again, now with the IDs of the ticked rooms, and writes the rows as an HTML
 * report. The room ID stored in each list entry links the two runs.
 */
#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/PrikazUpita.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Izvjestaji.h"
#include "reception/OdabirOznakeINaziva.h"
#include "reception/ProzorDohvata.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace reception {

TfrmRecepcijaIspisStatusiSmjestajnihJedinica::TfrmRecepcijaIspisStatusiSmjestajnihJedinica(
    QWidget* owner, ado::TADOConnection& conn)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    SetCaption(QStringLiteral("Recepcija - Statusi smještajnih jedinica"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    rbStatusiSvi = new QRadioButton(QStringLiteral("Svi statusi"), this);
    rbStatusiJedan = new QRadioButton(QStringLiteral("Status:"), this);
    rbStatusiSvi->setChecked(true);
    // The status query is set up and opened before the picker that is built on it.
    qPoslovniPartneriStatusi = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)),
                                                   QStringLiteral("qPoslovniPartneriStatusi"));
    qPoslovniPartneriStatusi->SetConnection(&conn_);
    qPoslovniPartneriStatusi->SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, Oznaka, StatusZaCiscenje, OpisStatusaZaCiscenje FROM "
                       "PoslovniPartneriStatusi ORDER BY Naziv"));
    qPoslovniPartneriStatusi->Open();
    status =
        new OdabirOznakeINaziva(this, qPoslovniPartneriStatusi, QStringLiteral("PoslovniPartneriStatusi"));
    auto* izborStatusa = new QHBoxLayout;
    izborStatusa->addWidget(status->oznaka);
    izborStatusa->addWidget(status->naziv, 1);
    izborStatusa->addWidget(status->gumb);
    f->addRow(rbStatusiSvi);
    f->addRow(rbStatusiJedan, izborStatusa);
    cbStatusZaCiscenje = new QCheckBox(QStringLiteral("Sobe za čišćenje"), this);
    // Ticked before its handler is connected further down, so setting the initial state does not
    // reload the list.
    cbStatusZaCiscenje->setChecked(true);
    f->addRow(cbStatusZaCiscenje);
    chklbStatusiSmjestajnihJedinica = new QListWidget(this);
    f->addRow(chklbStatusiSmjestajnihJedinica);
    auto* oznake = new QHBoxLayout;
    btnStatusiOznaciSveStatuse = new QPushButton(QStringLiteral("Označi sve"), this);
    btnStatusiOdznaciSveStatuse = new QPushButton(QStringLiteral("Odznači sve"), this);
    oznake->addWidget(btnStatusiOznaciSveStatuse);
    oznake->addWidget(btnStatusiOdznaciSveStatuse);
    f->addRow(oznake);
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* dno = new QHBoxLayout(pnlBottom);
    dno->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), pnlBottom);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), pnlBottom);
    dno->addWidget(btnPrikazi);
    dno->addWidget(btnZatvori);
    glavni->addWidget(pnlBottom);
    // Attached to the button panel, whose double click works the switch; btnPrikaziClick hands it
    // the SQL text of the run.
    prikazUpita = new framework::PrikazUpita(pnlBottom, true);
    // Sets every entry to one check state and leaves the entries themselves in place. The handlers
    // below hold copies of this lambda, because the local one ends with the constructor.
    const auto oznaci = [this](Qt::CheckState s) {
        for (int i = 0; i < chklbStatusiSmjestajnihJedinica->count(); ++i)
            chklbStatusiSmjestajnihJedinica->item(i)->setCheckState(s);
    };
    framework::On(btnStatusiOznaciSveStatuse, &QPushButton::clicked, this, [oznaci] { oznaci(Qt::Checked); });
    framework::On(btnStatusiOdznaciSveStatuse, &QPushButton::clicked, this,
                  [oznaci] { oznaci(Qt::Unchecked); });
    framework::On(cbStatusZaCiscenje, &QCheckBox::clicked, this, [this] { NapuniSobe(); });
    // The radio button has to be checked before NapuniSobe runs: odabraniStatus reads it and would
    // return an empty ID while "Svi statusi" was still selected.
    status->promijenjen = [this] {
        rbStatusiJedan->setChecked(true);
        NapuniSobe();
    };
    // By the time clicked arrives, this button is already checked, so NapuniSobe sees no chosen
    // status and loads the rooms of all of them.
    framework::On(rbStatusiSvi, &QRadioButton::clicked, this, [this] {
        status->Isprazni();
        NapuniSobe();
    });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // On opening the list holds the rooms of every status.
    const QList<StatusSmjestajneJedinice> sve = StatusiSmjestajnihJedinica(conn_, {}, false);
    // This first fill does not go through NapuniSobe and passes false for the cleaning mark, so
    // the ticked box does not narrow the list until the first reload.
    for (const StatusSmjestajneJedinice& s : sve) {
        // Passing the list to the constructor of the entry also inserts the entry and makes the
        // list its owner, so no separate add or delete is needed.
        auto* e = new QListWidgetItem(s.Soba, chklbStatusiSmjestajnihJedinica);
        e->setData(Qt::UserRole, s.ID);
        e->setCheckState(Qt::Checked);
    }
}

// An empty result has two meanings: all statuses are wanted, or one is wanted but none is chosen
// yet. btnPrikaziClick tells them apart by looking at rbStatusiJedan as well.
QString TfrmRecepcijaIspisStatusiSmjestajnihJedinica::odabraniStatus() {
    return rbStatusiJedan->isChecked() ? status->ID() : QString();
}

// The entries are deleted and made anew, so ticks the user had removed are lost: if 3 of 10 rooms
// were unticked, a reload with the same choice shows all 10 ticked again.
void TfrmRecepcijaIspisStatusiSmjestajnihJedinica::NapuniSobe() {
    chklbStatusiSmjestajnihJedinica->clear();
    for (const StatusSmjestajneJedinice& s :
         StatusiSmjestajnihJedinica(conn_, odabraniStatus(), cbStatusZaCiscenje->isChecked())) {
        auto* e = new QListWidgetItem(s.Soba, chklbStatusiSmjestajnihJedinica);
        // The ID is kept beside the visible name, since btnPrikaziClick selects rooms by ID and
        // not by their text.
        e->setData(Qt::UserRole, s.ID);
        e->setCheckState(Qt::Checked);
    }
}

// Goes on only with a usable status choice, collects the ticked rooms, queries them, and begins
// the report once there is at least one row.
void TfrmRecepcijaIspisStatusiSmjestajnihJedinica::btnPrikaziClick() {
    if (rbStatusiJedan->isChecked() && odabraniStatus().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije izabran status. "));
        status->oznaka->setFocus();
        return;
    }
    // Holds the IDs of the ticked rooms in list order; unticked entries are simply left out.
    QStringList sobe;
    for (int i = 0; i < chklbStatusiSmjestajnihJedinica->count(); ++i)
        if (chklbStatusiSmjestajnihJedinica->item(i)->checkState() == Qt::Checked)
            sobe << chklbStatusiSmjestajnihJedinica->item(i)->data(Qt::UserRole).toString();
    // The mark is read once, so the query, the report heading and the table layout all follow the
    // same value.
    const bool ciscenje = cbStatusZaCiscenje->isChecked();
    const QString odabrani = odabraniStatus();
    // "&Prikaži" is given back however the run ends, a failing query included.
    btnPrikazi->setEnabled(false);
    // The pointer does not own the button: its deleter only enables it again. It runs on each way
    // out of the method, at the early return for no rows, at the end, and when an exception passes
    // through.
    const std::unique_ptr<QPushButton, void (*)(QPushButton*)> omoguci(
        btnPrikazi, [](QPushButton* b) { b->setEnabled(true); });
    // The query runs inside a lambda called on the spot, so that the progress window is destroyed
    // as soon as the rows are back, before a message or the report appears.
    const QList<StatusSmjestajneJedinice> redovi = [&] {
        ProzorDohvata dohvat(QStringLiteral("Ispis statusa smještajnih jedinica"));
        return StatusiSmjestajnihJedinica(conn_, odabrani, ciscenje, sobe,
                                          [this](const QString& sql) { prikazUpita->Prikazi(sql); });
    }();
    if (redovi.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral("Nisu pronađeni statusi smještajnih jedinica pod zadanim uvjetima."));
        return;
    }
    // The report is begun with the number of rows, which is at least 1 here because the empty case
    // has already returned.
    framework::izvjestaj::RepBegin(static_cast<int>(redovi.size()), false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Recepcija - Pregled statusa smještajnih jedinica"));
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    // The status line appears only when one status was chosen. Its name goes through HtmlTekst
    // because it is data placed inside markup.
    if (rbStatusiJedan->isChecked())
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td><b>Status smještajne jedinice:</b></td><td>") +
            framework::izvjestaj::HtmlTekst(status->naziv->text().trimmed()) + QStringLiteral("</td></tr>"));
    framework::izvjestaj::RepAppend(QStringLiteral("</table><br>"));
    framework::izvjestaj::RepHeader(QStringLiteral("Recepcija"),
                                    ciscenje ? QStringLiteral("SOBE ZA ČIŠĆENJE")
                                             : QStringLiteral("Statusi smještajnih jedinica"));
    // The same cleaning flag that filtered the query goes to the table builder, so the rows and
    // their layout belong together.
    for (const QString& red : HtmlStatusaSmjestajnihJedinica(redovi, ciscenje))
        framework::izvjestaj::RepWrite(red);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // Printed with the page number at the right of the footer, 1 cm from the top and the bottom;
    // e-mailed by default to the recipient of the sales document printed last.
    if (framework::izvjestaj::TfrmIzvjestaj* pregled = framework::izvjestaj::RepEnd(this, false)) {
        pregled->FFooter = QStringLiteral("&b&b&p");
        // The margins are texts in inches: 10 mm / 25.4 = 0.39370.
        pregled->FMarginTop = pregled->FMarginBottom = QStringLiteral("0.39370");
        pregled->FDefaultEmail = sales::ispis::emailZadano().Email;
    }
}

} // namespace reception
