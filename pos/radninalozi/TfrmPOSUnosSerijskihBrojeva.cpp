/*
 * Keeps a grid of serial numbers in step with the database for one item. Each cell edit sends its
 * whole row through spremiRed to brojevi_, and the row's database ID is kept as hidden data in
 * column 0, where empty means not yet written. punjenje_ mutes that path while code, not the user,
 * changes the grid. Closing first finishes any open cell, then compares the stored count with the
 * quantity.
 */
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"

#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace pos::radninalozi {

namespace {
// This pair labels the activity entries, and the form name is also part of the window title, so
// changing it changes both.
const QString kModulSerijskih = QStringLiteral("POS blagajna");
const QString kFormaSerijskih = QStringLiteral("Unos serijskih brojeva");
} // namespace

TfrmPOSUnosSerijskihBrojeva::TfrmPOSUnosSerijskihBrojeva(QWidget* owner, ado::TADOConnection& conn,
                                                         bool radniNalog,
                                                         const QString& nazivTabliceSerijskihBrojeva,
                                                         const QString& stavka, const QString& robaNaziv,
                                                         double kolicina)
    : TModalDialog(owner), FRadniNalog(radniNalog),
      FNazivTabliceSerijskihBrojeva(nazivTabliceSerijskihBrojeva), stavkaID(stavka), kolicina_(kolicina) {
    setObjectName(QStringLiteral("frmPOSUnosSerijskihBrojeva"));
    setWindowTitle("POS blagajna - " + kFormaSerijskih);
    auto* l = new QVBoxLayout(this);
    labRoba = new QLabel(robaNaziv, this);
    QFont f = labRoba->font();
    f.setBold(true);
    labRoba->setFont(f);
    labKolicina = new QLabel(
        QString::fromUtf8("Količina: ") + QString::number(kolicina, 'g', 15).replace('.', ','), this);
    l->addWidget(labRoba);
    l->addWidget(labKolicina);
    // The column order (number, quantity, description) is relied on by index in ucitaj, spremiRed
    // and Dodaj.
    grdUnos = new QTableWidget(0, 3, this);
    grdUnos->setObjectName(QStringLiteral("grdUnos"));
    grdUnos->setHorizontalHeaderLabels(
        {QStringLiteral("Serijski broj"), QString::fromUtf8("Količina"), QStringLiteral("Opis")});
    grdUnos->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grdUnos);
    auto* gumbi = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QString::fromUtf8("Obriši"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnDodaj);
    gumbi->addWidget(btnObrisi);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    connect(btnDodaj, &QPushButton::clicked, this, [this] { Dodaj(); });
    connect(btnObrisi, &QPushButton::clicked, this, [this] { Obrisi(); });
    connect(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    // cellChanged also fires for changes made by code, hence the flag. The column is ignored
    // because the whole row is written each time.
    connect(grdUnos, &QTableWidget::cellChanged, this, [this](int red, int) {
        if (!punjenje_)
            spremiRed(red);
    });
    // If creating the store throws, brojevi_ stays null and the dialog still opens after the
    // message. That is why spremiRed, Obrisi and DajBrojUpisanih test it.
    try {
        brojevi_ = std::make_unique<SerijskiBrojeviStavke>(conn, nazivTabliceSerijskihBrojeva, stavkaID);
        ucitaj();
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8("Greška u prikazu forme:\r\n") + QString::fromUtf8(e.what()));
    }
    grdUnos->setFocus();
    framework::UpisiAktivnost(kModulSerijskih, kFormaSerijskih, QStringLiteral("Pristup"), QString());
}

// Rebuilds the grid from the database. It uses brojevi_ without a test, so the store must exist
// before the call.
void TfrmPOSUnosSerijskihBrojeva::ucitaj() {
    punjenje_ = true;
    grdUnos->setRowCount(0);
    for (const SerijskiBroj& s : brojevi_->Ucitaj()) {
        const int r = grdUnos->rowCount();
        grdUnos->insertRow(r);
        auto* sb = new QTableWidgetItem(s.SerijskiBroj);
        // This ID later tells spremiRed and Obrisi that the row is already in the database.
        sb->setData(Qt::UserRole, s.ID);
        grdUnos->setItem(r, 0, sb);
        grdUnos->setItem(r, 1, new QTableWidgetItem(QString::number(s.Kolicina)));
        grdUnos->setItem(r, 2, new QTableWidgetItem(s.Opis));
    }
    punjenje_ = false;
}

// Typing "A1" into a fresh row sends an empty ID, "A1", quantity 1 and no description. The
// returned ID is stored in the row, so a later edit of the description goes out with that ID and
// not as a new row.
void TfrmPOSUnosSerijskihBrojeva::spremiRed(int red) {
    QTableWidgetItem* sb = grdUnos->item(red, 0);
    if (!sb || !brojevi_)
        return;
    SerijskiBroj s;
    s.ID = sb->data(Qt::UserRole).toString();
    s.SerijskiBroj = sb->text();
    // A missing cell counts as 1, the same as the default in Dodaj; text that is not a whole
    // number gives 0.
    s.Kolicina = grdUnos->item(red, 1) ? grdUnos->item(red, 1)->text().toInt() : 1;
    s.Opis = grdUnos->item(red, 2) ? grdUnos->item(red, 2)->text() : QString();
    // A row without a serial number is not written and a changed row that cannot be written
    // stays as it is, both without a message; a new row the database refuses is reported.
    try {
        const QString id = brojevi_->Spremi(s);
        // Only a first write takes over the returned ID and is logged as an addition.
        if (!id.isEmpty() && s.ID.isEmpty()) {
            // Setting item data fires cellChanged as well; without the flag the row would be
            // written again from inside its own save.
            punjenje_ = true;
            sb->setData(Qt::UserRole, id);
            punjenje_ = false;
            framework::UpisiAktivnost(kModulSerijskih, kFormaSerijskih, QStringLiteral("Dodavanje zapisa"),
                                      "ID: " + id);
        }
    } catch (const std::exception& e) {
        // Cleared here too, so that an exception cannot leave later edits ignored.
        punjenje_ = false;
        if (s.ID.isEmpty())
            framework::ErrorBox(QString::fromUtf8("Greška pri insertu:\r\n") + QString::fromUtf8(e.what()));
    }
}

// The row exists only in the grid at first, with no ID. Filling it under the flag avoids a save
// for each cell; the first real edit triggers the write.
void TfrmPOSUnosSerijskihBrojeva::Dodaj() {
    punjenje_ = true;
    const int r = grdUnos->rowCount();
    grdUnos->insertRow(r);
    grdUnos->setItem(r, 0, new QTableWidgetItem(QString()));
    grdUnos->setItem(r, 1, new QTableWidgetItem(QStringLiteral("1")));
    grdUnos->setItem(r, 2, new QTableWidgetItem(QString()));
    punjenje_ = false;
    grdUnos->setCurrentCell(r, 0);
    // Opens the editor at once, so the number can be typed without another click.
    grdUnos->editItem(grdUnos->item(r, 0));
}

void TfrmPOSUnosSerijskihBrojeva::Obrisi() {
    const int r = grdUnos->currentRow();
    // Nothing happens when no row is current or the store could not be created.
    if (r < 0 || !brojevi_)
        return;
    const QString id = grdUnos->item(r, 0) ? grdUnos->item(r, 0)->data(Qt::UserRole).toString() : QString();
    // A row without an ID was never stored and is just removed from the grid. For a stored one the
    // database delete comes first, and the grid row goes only after it returns.
    if (!id.isEmpty()) {
        framework::UpisiAktivnost(kModulSerijskih, kFormaSerijskih, QStringLiteral("Brisanje zapisa"),
                                  "ID: " + id);
        brojevi_->Obrisi(id);
    }
    punjenje_ = true;
    grdUnos->removeRow(r);
    punjenje_ = false;
}

// Counts what is stored, not the rows on screen, so an unwritten row does not add to it.
int TfrmPOSUnosSerijskihBrojeva::DajBrojUpisanih() const {
    return brojevi_ ? brojevi_->DajBrojUpisanih() : 0;
}

void TfrmPOSUnosSerijskihBrojeva::btnZatvoriClick() {
    // A cell still being typed into is taken; an empty serial number is never written.
    if (QWidget* w = grdUnos->focusWidget())
        w->clearFocus();
    // Leaving the current cell commits an open editor, which runs spremiRed. This must come before
    // the count, or the last number typed would be missed.
    grdUnos->setCurrentItem(nullptr);
    int upisano = 0;
    QString greska;
    try {
        // On failure the count stays 0 and the error text is kept, because the question below is
        // worked out from both.
        upisano = DajBrojUpisanih();
    } catch (const std::exception& e) {
        greska = QString::fromUtf8(e.what());
    }
    const std::optional<QString> pitanje = PitanjeSerijskihBrojeva(upisano, kolicina_, greska);
    if (!greska.isEmpty())
        framework::ErrorBox(QString::fromUtf8("Greška pri zatvaranju:\r\n") + greska);
    // Without a question the dialog closes at once; with one, any answer but Yes keeps it open.
    // Rows already written stay written either way.
    if (pitanje && framework::AskYesNo(*pitanje) != QMessageBox::Yes)
        return;
    done(framework::mrOk);
}

} // namespace pos::radninalozi
