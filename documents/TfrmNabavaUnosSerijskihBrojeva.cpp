/*
 * Edits the serial numbers of one document item in a grid and saves them when the window closes.
 * The constructor reads the item from the owner form's qStavke and loads its numbers; closing
 * counts the pieces, asks where the count calls for it, and hands the whole grid to
 * SpremiSerijskeBrojeve over the same connection. OtvoriUnosSerijskihBrojeva guards the entry,
 * since the constructor relies on a current item that is not being edited.
 */
#include "documents/TfrmNabavaUnosSerijskihBrojeva.h"

#include "documents/SerijskiBrojeviStavke.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/TADOQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace documents {

TfrmNabavaUnosSerijskihBrojeva::TfrmNabavaUnosSerijskihBrojeva(
    framework::TfrmInheritZaglavljaStavkeOsnova& owner)
    : framework::TModalDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmNabavaUnosSerijskihBrojeva"));
    const QString modul = owner.FModul;
    const QString prefiks = modul == QLatin1String("Nabava") ? "Nabava - "
                            : modul == QLatin1String("Prodaja") || modul == QLatin1String("Recepcija")
                                ? "Prodaja - "
                            : modul == QLatin1String("POS blagajna") ? "POS blagajna - "
                                                                     : "";
    setWindowTitle(prefiks + QStringLiteral("Unos serijskih brojeva"));
    auto* l = new QVBoxLayout(this);
    auto* gore = new QFormLayout;
    edtRoba = new QLineEdit(this);
    edtKolicina = new QLineEdit(this);
    for (QLineEdit* e : {edtRoba, edtKolicina})
        e->setReadOnly(true);
    gore->addRow(QStringLiteral("Roba:"), edtRoba);
    gore->addRow(QStringLiteral("Količina:"), edtKolicina);
    l->addLayout(gore);
    grdUnos = new QTableWidget(0, 3, this);
    grdUnos->setHorizontalHeaderLabels({"Serijski broj", "Količina", "Opis"});
    grdUnos->verticalHeader()->hide();
    grdUnos->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grdUnos);
    auto* gumbi = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnDodaj);
    gumbi->addWidget(btnObrisi);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    resize(520, 400);
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] {
        if (grdUnos->currentRow() >= 0)
            grdUnos->removeRow(grdUnos->currentRow());
    });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });

    // The item and its rows.
    try {
        // Prefix and item ID are kept in members because the save needs the same pair later. The
        // column names depend on the module, so they are looked up before the item is read.
        prefiksTablice = PrefiksSerijskihBrojeva(modul);
        ado::TADOQuery* s = owner.qStavke;
        stavkaID = s->FieldByName(QStringLiteral("ID")).AsString();
        const QString roba = KolonaStavkeZaSerijskeBrojeve(modul, QStringLiteral("Roba"));
        const QString kolicina = KolonaStavkeZaSerijskeBrojeve(modul, QStringLiteral("Kolicina"));
        if (roba.isEmpty() || kolicina.isEmpty())
            throw std::runtime_error(("no item columns for the module " + modul).toStdString());
        edtRoba->setText(s->FieldByName(roba).AsString());
        edtKolicina->setText(s->FieldByName(kolicina).AsString());
        const QList<SerijskiBroj> brojevi = SerijskiBrojeviStavke(*s->Connection(), prefiksTablice, stavkaID);
        grdUnos->setRowCount(static_cast<int>(brojevi.size()));
        for (int i = 0; i < brojevi.size(); ++i) {
            grdUnos->setItem(i, 0, new QTableWidgetItem(brojevi[i].serijskiBroj));
            grdUnos->setItem(i, 1, new QTableWidgetItem(QString::number(brojevi[i].kolicina)));
            grdUnos->setItem(i, 2, new QTableWidgetItem(brojevi[i].opis));
        }
    } catch (const std::exception& e) {
        // The constructor still completes, so the window opens with a locked grid. btnZatvoriClick
        // takes the lock as the sign to write nothing, which keeps a partly loaded list from being
        // saved.
        framework::ShowMessage(QStringLiteral("Greška\r\n") + QString::fromUtf8(e.what()));
        grdUnos->setEnabled(false);
    }
}

// Sums the pieces, not the rows: number A with 2 and number B with 1 give 3, while a row with a
// blank number adds nothing. Pieces that are not a whole number count as 0.
int TfrmNabavaUnosSerijskihBrojeva::DajBrojUpisanih() const {
    int n = 0;
    for (int i = 0; i < grdUnos->rowCount(); ++i)
        if (grdUnos->item(i, 0) && !grdUnos->item(i, 0)->text().trimmed().isEmpty())
            n += grdUnos->item(i, 1) ? grdUnos->item(i, 1)->text().toInt() : 0;
    return n;
}

// A new row starts at one piece, so typing the number is enough for it to count.
void TfrmNabavaUnosSerijskihBrojeva::btnDodajClick() {
    const int r = grdUnos->rowCount();
    grdUnos->insertRow(r);
    grdUnos->setItem(r, 0, new QTableWidgetItem());
    grdUnos->setItem(r, 1, new QTableWidgetItem(QStringLiteral("1")));
    grdUnos->setItem(r, 2, new QTableWidgetItem());
    grdUnos->setCurrentCell(r, 0);
    grdUnos->editItem(grdUnos->item(r, 0));
}

// QDialog sends Escape and the close button here. btnZatvoriClick leaves through done, not reject,
// so the two do not call each other in a loop.
void TfrmNabavaUnosSerijskihBrojeva::reject() {
    btnZatvoriClick();
}

void TfrmNabavaUnosSerijskihBrojeva::btnZatvoriClick() {
    if (!grdUnos->isEnabled()) {
        done(framework::mrCancel);
        return;
    }
    const int n = DajBrojUpisanih();
    // The quantity is display text, so a decimal comma becomes a point before parsing: "2,5" gives
    // 2.5, which lround turns into 3.
    const double q = QString(edtKolicina->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // An empty question means that no confirmation is needed; an answer other than Yes returns to
    // the grid with nothing saved.
    const QString pitanje = PitanjeZaSerijskeBrojeve(n, static_cast<int>(std::lround(q)));
    if (!pitanje.isEmpty() && framework::AskYesNo(pitanje) != QMessageBox::Yes)
        return;
    QList<SerijskiBroj> brojevi;
    for (int i = 0; i < grdUnos->rowCount(); ++i) {
        const auto tekst = [this, i](int c) {
            return grdUnos->item(i, c) ? grdUnos->item(i, c)->text() : QString();
        };
        brojevi << SerijskiBroj{tekst(0), tekst(1).toInt(), tekst(2)};
    }
    try {
        SpremiSerijskeBrojeve(*owner_.qStavke->Connection(), prefiksTablice, stavkaID, brojevi);
    } catch (const std::exception& e) {
        // A failed save keeps the window and its rows, so the clerk can try again.
        framework::ShowMessage(QStringLiteral("Greška:\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    done(framework::mrOk);
}

// True means the numbers were saved; no current item, an item in edit and a failed load all give
// false.
bool OtvoriUnosSerijskihBrojeva(framework::TfrmInheritZaglavljaStavkeOsnova& forma) {
    if (!forma.qStavke || !forma.qStavke->Active() || forma.qStavke->IsEmpty())
        return false;
    if (ado::InEditModes(forma.qStavke->State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return false;
    }
    TfrmNabavaUnosSerijskihBrojeva d(forma);
    return framework::ShowModal(d) == framework::mrOk;
}

} // namespace documents
