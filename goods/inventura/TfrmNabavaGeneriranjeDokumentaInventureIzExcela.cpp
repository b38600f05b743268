/*
 * Imports a stock-taking document from a sheet of an Excel workbook, with a preview of its rows.
 * Choosing a file or clicking the quantity condition reads the sheet into the grid through
 * OsvjeziPregled. The confirm click does not use the preview: it reads the sheet again with the
 * current fields, asks about replacing documents of the same unit, kind and day, and passes the
 * rows it read to UvozInventure::Pokreni. Reading comes before the question and the question
 * before the writing, so an unreadable sheet or a refusal changes nothing.
 */
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventureIzExcela.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/inventura/GeneriranjeInventure.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/UvozInventure.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace goods::inventura {

// Builds the fields and connects them. Only the file button and the quantity condition refresh the
// preview; a changed sheet name takes effect at the next refresh or at the confirm click.
TfrmNabavaGeneriranjeDokumentaInventureIzExcela::TfrmNabavaGeneriranjeDokumentaInventureIzExcela(
    QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmNabavaGeneriranjeDokumentaInventureIzExcela"),
               QStringLiteral("Nabava - Generiraje dokumenta inventure iz Excela"),
               QStringLiteral("Nabava")) {
    QGroupBox* g = grupa(QStringLiteral("Podaci o dokumentu inventure koji će se generirati:"));
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    lePoslovnaJedinica = izbor(g,
                               QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                              "RadnaOrganizacijaID = :ro ORDER BY Naziv"),
                               QStringLiteral("lePoslovnaJedinica"));
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    dtpDatum = datum(g, QStringLiteral("Datum dokumenta:"), QStringLiteral("dtpDatum"));
    // The list offers only kinds named exactly 'Inventura'. When there is none it has no real
    // entry, and btnPrikaziClick refuses with its message about the document.
    leDokument = izbor(
        g,
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti WHERE Naziv = 'Inventura' ORDER BY ID"),
        QStringLiteral("leDokument"));
    l->addRow(QStringLiteral("Dokument :"), leDokument);
    QGroupBox* f = grupa(QStringLiteral("Lokacija Excel XLS datoteke iz koje će se učitati stavke:"));
    auto* red = new QHBoxLayout;
    edtNazivDatoteke = new QLineEdit(f);
    edtNazivDatoteke->setObjectName(QStringLiteral("edtNazivDatoteke"));
    // The path can come only from the file dialog, so each change of it goes through
    // btnPotraziDatotekuClick and is followed by a new preview.
    edtNazivDatoteke->setReadOnly(true);
    btnPotraziDatoteku = new QPushButton(QStringLiteral("Potraži"), f);
    btnPotraziDatoteku->setObjectName(QStringLiteral("btnPotraziDatoteku"));
    red->addWidget(edtNazivDatoteke);
    red->addWidget(btnPotraziDatoteku);
    qobject_cast<QFormLayout*>(f->layout())->addRow(red);
    QGroupBox* t = grupa(QStringLiteral("Naziv tablice u XLS datoteci iz koje će se učitati stavke:"));
    auto* red2 = new QHBoxLayout;
    edtNazivTablice = new QLineEdit(QStringLiteral("Uvoz"), t);
    edtNazivTablice->setObjectName(QStringLiteral("edtNazivTablice"));
    btnHelp = new QPushButton(QStringLiteral("?"), t);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    red2->addWidget(edtNazivTablice);
    red2->addWidget(btnHelp);
    qobject_cast<QFormLayout*>(t->layout())->addRow(red2);
    QGroupBox* u = grupa(QStringLiteral("Uvjeti dohvata podataka iz XLS datoteke:"));
    rbUvjetKolicina = new QCheckBox(QStringLiteral("Učitaj samo robu s količinom <> 0"), u);
    rbUvjetKolicina->setObjectName(QStringLiteral("rbUvjetKolicina"));
    rbUvjetKolicina->setChecked(true);
    qobject_cast<QFormLayout*>(u->layout())->addRow(rbUvjetKolicina);
    gbGrid = grupa(QStringLiteral("Podaci u XLS datoteci:"));
    // The five columns follow the order of the values that OsvjeziPregled puts in its list v; a
    // column added here needs its value there.
    dbgridExcel = new QTableWidget(0, 5, gbGrid);
    dbgridExcel->setObjectName(QStringLiteral("dbgridExcel"));
    dbgridExcel->setHorizontalHeaderLabels({QStringLiteral("Oznaka"), QStringLiteral("Naziv"),
                                            QStringLiteral("Cijena"), QStringLiteral("Stanje"),
                                            QStringLiteral("Kolicina")});
    dbgridExcel->setColumnWidth(1, 150);
    dbgridExcel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    qobject_cast<QFormLayout*>(gbGrid->layout())->addRow(dbgridExcel);
    gbGrid->hide();
    gumbi(QStringLiteral("&Potvrdi"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnPotraziDatoteku, &QPushButton::clicked, this, [this] { btnPotraziDatotekuClick(); });
    framework::On(btnHelp, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(UvozInventure::Pomoc()); });
    // The clicked signal answers the user's clicks only, so the setChecked call above does not
    // start a read.
    framework::On(rbUvjetKolicina, &QCheckBox::clicked, this, [this] { OsvjeziPregled(); });
}

// Sets the starting values on each show: the organisation's default unit if it has one, today's
// date and the first document kind.
void TfrmNabavaGeneriranjeDokumentaInventureIzExcela::FormShow() {
    TfrmAlat::FormShow();
    const QVariant pj = framework::Skalar(
        veza(),
        QStringLiteral("SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
        {{"ro", Kljuc(radnaOrganizacija())}});
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    dtpDatum->SetDate(Ponoc(QDate::currentDate()));
    // Index 0 stands for no choice, so index 1 is the first kind by ID, and it exists only when
    // the count is above 1.
    if (leDokument->count() > 1)
        leDokument->setCurrentIndex(1);
    lePoslovnaJedinica->setFocus();
}

void TfrmNabavaGeneriranjeDokumentaInventureIzExcela::btnPotraziDatotekuClick() {
    const QString put =
        QFileDialog::getOpenFileName(this, QStringLiteral("Otvaranje XLS datoteke"), QString(),
                                     QStringLiteral("XLS datoteke (*.xls *.xlsx)"));
    // A cancelled dialog returns an empty path; the earlier file and its preview then stay as they
    // are.
    if (put.isEmpty())
        return;
    edtNazivDatoteke->setText(put);
    OsvjeziPregled();
}

// The grid is hidden and emptied first and shown again only after the last row is in. A missing
// file or sheet name, or an exception while reading, therefore leaves no rows of an earlier file
// on the screen.
void TfrmNabavaGeneriranjeDokumentaInventureIzExcela::OsvjeziPregled() {
    gbGrid->hide();
    dbgridExcel->setRowCount(0);
    if (edtNazivDatoteke->text().isEmpty() || edtNazivTablice->text().trimmed().isEmpty())
        return;
    // Only the file, the sheet and the quantity condition are set. Unit, document kind and date
    // keep their defaults, so the preview works before the user has chosen them.
    UvjetiUvozaInventure u;
    u.Datoteka = edtNazivDatoteke->text();
    u.Tablica = edtNazivTablice->text();
    u.SamoSKolicinom = rbUvjetKolicina->isChecked();
    try {
        const QList<RedUvoza> redovi = UvozInventure(veza(), u).Procitaj();
        // The rows must exist before setItem is called, because QTableWidget takes items only at
        // positions inside its row count.
        dbgridExcel->setRowCount(static_cast<int>(redovi.size()));
        for (int i = 0; i < redovi.size(); ++i) {
            // The price and the counted quantity are shown with a decimal comma, so "12.5" becomes
            // "12,5". The value for Stanje is shown just as it was read.
            const auto zarez = [](QString broj) { return broj.replace(QLatin1Char('.'), QLatin1Char(',')); };
            const QStringList v{redovi[i].oznaka, redovi[i].naziv, zarez(redovi[i].cijena), redovi[i].stanje,
                                zarez(redovi[i].kolicina)};
            for (int c = 0; c < v.size(); ++c)
                dbgridExcel->setItem(i, c, new QTableWidgetItem(v[c]));
        }
        gbGrid->show();
    } catch (const std::exception& e) {
        framework::WarningBox(QString::fromUtf8(e.what()));
    }
}

// Returns true only when the document was generated. Each refusal, failed read, declined question
// or failed write gives false and leaves the dialog's fields as the user set them.
bool TfrmNabavaGeneriranjeDokumentaInventureIzExcela::btnPrikaziClick() {
    UvjetiUvozaInventure u;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    u.DokumentID = odabrano(leDokument);
    u.Datum = dtpDatum->Date().toDate();
    u.Datoteka = edtNazivDatoteke->text();
    u.Tablica = edtNazivTablice->text();
    u.SamoSKolicinom = rbUvjetKolicina->isChecked();
    // Shows the message, moves the focus to the field to be corrected and returns false, so that
    // each check below is a single return. For a missing file the focus goes to the button, since
    // the path field is read-only.
    const auto odbij = [](const QString& poruka, QWidget* fokus) {
        framework::WarningBox(poruka);
        fokus->setFocus();
        return false;
    };
    if (u.PoslovnaJedinicaID.isEmpty())
        return odbij(QStringLiteral("Niste izabrali poslovnu jedinicu."), lePoslovnaJedinica);
    if (u.DokumentID.isEmpty())
        return odbij(QStringLiteral("Niste izabrali dokument."), leDokument);
    if (!u.Datum.isValid())
        return odbij(QStringLiteral("Niste upisali datum."), dtpDatum);
    if (u.Datoteka.isEmpty())
        return odbij(QStringLiteral("Niste izabrali XLS datoteku za uvoz."), btnPotraziDatoteku);
    if (u.Tablica.trimmed().isEmpty())
        return odbij(QStringLiteral("Niste upisali naziv XLS tablice za uvoz."), edtNazivTablice);
    // One object does both the reading and the writing, so both work under the same conditions u.
    // The rows are declared outside the try block because the question and the write come after
    // it.
    UvozInventure uvoz(veza(), u);
    QList<RedUvoza> redovi;
    try {
        framework::HourglassCursor();
        redovi = uvoz.Procitaj();
        framework::NormalCursor();
    } catch (const std::exception& e) {
        // The cursor is restored on this path too, as an exception skips the call above.
        framework::NormalCursor();
        framework::WarningBox(QString::fromUtf8(e.what()));
        return false;
    }
    // Counts the documents of this unit and kind on the chosen day. The question's wording is
    // shared with the other generating dialog through a temporary GeneriranjeInventure with empty
    // conditions, and the count is all that is passed to it.
    const int postoji = BrojInventuraNaDan(veza(), u.PoslovnaJedinicaID, u.DokumentID, u.Datum);
    if (postoji > 0 && !framework::AskedYes(GeneriranjeInventure(veza(), {}).PitanjeZamjene(postoji)))
        return false;
    try {
        // Destroyed at the end of the try block, also when an exception leaves it, so the progress
        // display is gone before a message opens.
        alati::NapredakAlata napredak(QStringLiteral("Generiranje dokumenta inventure iz Excela"),
                                      QStringLiteral("Generiranje u tijeku ..."));
        // The second argument is true only if documents exist and the user agreed to replace them.
        uvoz.Pokreni(redovi, postoji > 0);
    } catch (const std::exception& e) {
        framework::WarningBox(QStringLiteral("Generiranje dokumenta Inventura NIJE USPJELO.\r\n\r\n") +
                              QString::fromUtf8(e.what()));
        return false;
    }
    framework::UpisiAktivnost(QStringLiteral("Nabava"),
                              QStringLiteral("Generiranje dokumenta inventure iz Excela"),
                              QStringLiteral("Dokument je generiran"), QString());
    framework::ShowMessage(QStringLiteral("Generiranje dokumenta Inventura je obavljeno."));
    return true;
}

} // namespace goods::inventura
