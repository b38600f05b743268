/*
 * Lets the user gather files from disk and imports them one after another, keeping the outcome of
 * each. Choosing a folder in the tree refills the file list, adding puts the selected paths under
 * one root item, and confirming hands each of those paths to the import. The root item is the
 * shared state: its children carry name, path and outcome as item data, which the details box and
 * the index helpers read back. FormShow makes the root, at the first show or earlier if adding or
 * confirming comes first. The e-invoice dialog supplies the confirming and its own start folder.
 */
#include "einvoice/registri/UvozXMLERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "framework/Upit.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace einvoice::registri {

namespace {

// Data roles kept on column 0 of the tree items. They start at Qt::UserRole so that they cannot
// collide with the roles Qt itself uses, such as the display text.
enum UlogaDatoteke { kNazivDatoteke = Qt::UserRole, kLokacijaDatoteke, kInfoDatoteke };

} // namespace

// Nothing here may depend on the subclass: virtual calls made during construction stay in this
// class, and the subclass's fields do not exist yet. The root item and the start folder therefore
// wait for FormShow, while the confirm button calls btnPotvrdiClick only when clicked and so
// reaches the override.
TfrmUvozDatotekaERacuna::TfrmUvozDatotekaERacuna(QWidget* owner, const QString& naslov,
                                                 const QString& korijen, const QString& ekstenzija)
    : TModalDialog(owner), korijenNaziv_(korijen), ekstenzija_(ekstenzija) {
    setWindowTitle(naslov);
    auto* glavni = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    auto* l = new QHBoxLayout(osnovno);

    auto* gPutanja = new QGroupBox(QStringLiteral("Putanja do xml datoteka:"), osnovno);
    auto* lp = new QVBoxLayout(gPutanja);
    mape_ = new QFileSystemModel(this);
    mape_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    mape_->setRootPath(QDir::rootPath());
    tvMape = new QTreeView(gPutanja);
    tvMape->setModel(mape_);
    for (int i = 1; i < mape_->columnCount(); ++i)
        tvMape->hideColumn(i);
    datoteke_ = new QFileSystemModel(this);
    // AllDirs exempts folders from the name filter, so subfolders are listed too;
    // DodajXmlDatotekuZaUvoz drops them if they are selected.
    datoteke_->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    // Only the exact lower-case extension counts.
    datoteke_->setNameFilters({QStringLiteral("*") + ekstenzija_});
    // Files that fail the filter are hidden; by default they would be shown greyed out.
    datoteke_->setNameFilterDisables(false);
    datoteke_->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    lvDatoteke = new QListView(gPutanja);
    lvDatoteke->setModel(datoteke_);
    lvDatoteke->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnDodaj = new QPushButton(QStringLiteral("+ Dodaj"), gPutanja);
    lp->addWidget(tvMape, 1);
    lp->addWidget(lvDatoteke, 1);
    lp->addWidget(btnDodaj, 0, Qt::AlignRight);
    // The selection model comes with setModel, so this must follow it. An index is valid only in
    // the model that made it, so the folder passes from one model to the other as a path.
    connect(tvMape->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                lvDatoteke->setRootIndex(datoteke_->setRootPath(mape_->filePath(i)));
            });

    auto* gUvoz = new QGroupBox(QStringLiteral("Datoteke za uvoz:"), osnovno);
    auto* lu = new QVBoxLayout(gUvoz);
    DatotekeZaUvozTreeView = new QTreeWidget(gUvoz);
    DatotekeZaUvozTreeView->setObjectName(QStringLiteral("DatotekeZaUvozTreeView"));
    DatotekeZaUvozTreeView->setHeaderHidden(true);
    memDetalji = new QPlainTextEdit(gUvoz);
    memDetalji->setReadOnly(true);
    btnUkloni = new QPushButton(QStringLiteral("- Ukloni"), gUvoz);
    lu->addWidget(DatotekeZaUvozTreeView, 2);
    lu->addWidget(memDetalji, 1);
    lu->addWidget(btnUkloni, 0, Qt::AlignRight);
    l->addWidget(gPutanja, 1);
    l->addWidget(gUvoz, 1);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    glavni->addWidget(stranice);

    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    resize(900, 600);

    framework::On(btnDodaj, &QPushButton::clicked, this, [this] {
        QStringList putanje;
        for (const QModelIndex& i : lvDatoteke->selectionModel()->selectedIndexes())
            putanje << datoteke_->filePath(i);
        DodajXmlDatotekuZaUvoz(putanje);
    });
    framework::On(btnUkloni, &QPushButton::clicked, this, [this] { UkloniXmlDatotekuZaUvoz(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    connect(DatotekeZaUvozTreeView, &QTreeWidget::currentItemChanged, this, [this] { PrikaziDetalje(); });
}

// A dialog can get several show events. Only the first one prepares the form, and the flag is set
// before the call, so a nested event does not enter again and a failed preparation is not
// repeated.
void TfrmUvozDatotekaERacuna::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

// May run more than once: adding or confirming before the first show calls it, and the show then
// calls it again. The root is made only once, so files already listed survive the second run.
void TfrmUvozDatotekaERacuna::FormShow() {
    memDetalji->clear();
    if (!korijen_) {
        korijen_ = new QTreeWidgetItem(DatotekeZaUvozTreeView, {korijenNaziv_});
        korijen_->setData(0, kNazivDatoteke, korijenNaziv_);
        korijen_->setExpanded(true);
    }
    const QString mapa = PocetnaMapa();
    if (!mapa.isEmpty()) {
        const QModelIndex i = mape_->index(mapa);
        // Making the folder current also fires the handler that fills the file list.
        tvMape->setCurrentIndex(i);
        tvMape->scrollTo(i);
    }
}

// The folder name is appended without a separator, so the data path has to end with one. An empty
// result leaves the tree with no folder chosen.
QString TfrmUvozDatotekaERacuna::PocetnaMapa() const {
    const QString izvjestaji = shell::PutanjaPodataka() + QStringLiteral("izvjestaji");
    return QDir(izvjestaji).exists() ? izvjestaji : QString();
}

// Full paths in tree order, empty while the root does not exist. The position in this list is the
// index that PostaviInfo and NazivDatoteke expect.
QStringList TfrmUvozDatotekaERacuna::Datoteke() const {
    QStringList r;
    for (int i = 0; korijen_ && i < korijen_->childCount(); ++i)
        r << korijen_->child(i)->data(0, kLokacijaDatoteke).toString();
    return r;
}

// Needs an existing root and an index from 0 to one less than the number of files, since the child
// is used unchecked. The details box is not refreshed by this.
void TfrmUvozDatotekaERacuna::PostaviInfo(int i, const QString& info) {
    korijen_->child(i)->setData(0, kInfoDatoteke, info);
}

QString TfrmUvozDatotekaERacuna::NazivDatoteke(int i) const {
    return korijen_->child(i)->data(0, kNazivDatoteke).toString();
}

TfrmNabavaUvozPodatakaIzERacuna::TfrmNabavaUvozPodatakaIzERacuna(QWidget* owner, const QString& tablicaZaUvoz)
    : TfrmUvozDatotekaERacuna(owner, QStringLiteral("Nabava - Uvoz podataka iz eRačuna"),
                              QStringLiteral("eRačuni"), QStringLiteral(".xml")),
      FTablicaZaUvoz(tablicaZaUvoz) {
    setObjectName(QStringLiteral("TfrmNabavaUvozPodatakaIzERacuna"));
}

// Takes the entity's folder for outgoing e-invoices when the register is
// FinancijskoIzlazniERacuni, and the one for incoming for any other name. An unset or vanished
// folder, or a failed query, falls back to the base class's choice.
QString TfrmNabavaUvozPodatakaIzERacuna::PocetnaMapa() const {
    try {
        const QString stupac = FTablicaZaUvoz == QLatin1String("FinancijskoIzlazniERacuni")
                                   ? QStringLiteral("ERacunPutanjaDoIRA")
                                   : QStringLiteral("ERacunPutanjaDoURA");
        // A column name cannot be bound as a parameter, so it is put into the text; it is one of
        // the two literals above.
        QString mapa =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = :id").arg(stupac),
                              {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
                .toString()
                .trimmed();
        // The empty check is needed because QDir of an empty string means the current folder,
        // which would pass as existing.
        if (!mapa.isEmpty() && QDir(mapa).exists())
            return mapa;
    } catch (const std::exception&) {
        // The start folder is a convenience: without it the tree starts at the program's.
    }
    return TfrmUvozDatotekaERacuna::PocetnaMapa();
}

// Duplicates are judged by absolute path, not by name: /a/x.xml given twice is listed once, while
// /a/x.xml and /b/x.xml give two entries both shown as x.xml. If an exception stops the loop, the
// files added before it stay listed.
void TfrmUvozDatotekaERacuna::DodajXmlDatotekuZaUvoz(const QStringList& putanje) {
    try {
        if (!korijen_)
            FormShow();
        for (const QString& p : putanje) {
            const QFileInfo fi(p);
            // The model's name filter ignores case unless QDir::CaseSensitive is set, so X.XML can
            // appear in the file list; this check is what keeps it out of the import.
            if (!fi.isFile() || !fi.fileName().endsWith(ekstenzija_, Qt::CaseSensitive))
                continue;
            const QString puna = fi.absoluteFilePath();
            bool ima = false;
            for (int i = 0; i < korijen_->childCount() && !ima; ++i)
                ima = korijen_->child(i)->data(0, kLokacijaDatoteke).toString() == puna;
            if (ima)
                continue;
            auto* n = new QTreeWidgetItem(korijen_, {fi.fileName()});
            n->setData(0, kNazivDatoteke, fi.fileName());
            n->setData(0, kLokacijaDatoteke, puna);
            n->setData(0, kInfoDatoteke, QString());
            // Comes after the data is set, because changing the current item makes PrikaziDetalje
            // read it at once.
            DatotekeZaUvozTreeView->setCurrentItem(n);
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije uspjelo dodavanje datoteka za uvoz.") +
                               posrednici::kCRLF + QString::fromUtf8(e.what()));
    }
}

// The root stays, since korijen_ keeps pointing to it. Deleting an item also takes it out of the
// tree.
void TfrmUvozDatotekaERacuna::UkloniXmlDatotekuZaUvoz() {
    QTreeWidgetItem* n = DatotekeZaUvozTreeView->currentItem();
    if (n && n != korijen_)
        delete n;
}

void TfrmUvozDatotekaERacuna::PrikaziDetalje() {
    QTreeWidgetItem* n = DatotekeZaUvozTreeView->currentItem();
    if (!n)
        return;
    QString t = n->data(0, kNazivDatoteke).toString() + posrednici::kCRLF;
    const QString info = n->data(0, kInfoDatoteke).toString();
    if (!info.isEmpty())
        t += posrednici::kCRLF + QStringLiteral("-----------------------------------------------------") +
             posrednici::kCRLF + info;
    memDetalji->setPlainText(t);
}

// The report decides the ending: empty means success and closes the dialog with mrOk, anything
// else is shown and leaves it open. With three files of which the second fails, the report has one
// block, the other two are marked as imported, and the dialog stays.
void TfrmNabavaUvozPodatakaIzERacuna::btnPotvrdiClick() {
    if (!korijen_)
        FormShow();
    auto zauzeto = std::make_unique<framework::TfrmProgressKruzni>();
    zauzeto->setWindowTitle(QStringLiteral("Uvoz eRačuna"));
    zauzeto->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
    QString izvjestaj;
    if (korijen_->childCount() == 0) {
        izvjestaj = QStringLiteral("Dodajte datoteku za uvoz. ");
    } else {
        const QString oib =
            framework::Skalar(posrednici::vezaPosrednika(),
                              QStringLiteral("SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :id"),
                              {{QStringLiteral("id"), posrednici::radnaOrganizacijaPosrednika()}})
                .toString();
        posrednici::recObradaERacunDatoteke obrada;
        for (int i = 0; i < korijen_->childCount(); ++i) {
            QTreeWidgetItem* n = korijen_->child(i);
            zauzeto->labPoruka2->setText(QString::number(i + 1) + QStringLiteral("/") +
                                         QString::number(korijen_->childCount()));
            // The import runs on this thread, so the new counter is painted only if pending events
            // are handled here.
            QCoreApplication::processEvents();
            // One record serves all files, so these fields are emptied before each; otherwise a
            // partner or ID from one file would still be there for the next.
            obrada.FFinancijskoUlazniERacuniID.clear();
            obrada.FFinancijskoIzlazniERacuniID.clear();
            obrada.FPoslovniPartner = posrednici::recPoslovniPartner();
            obrada.FMjestoTroska.clear();
            obrada.FNacinPlacanja.clear();
            const QString odgovor =
                razmjena::UveziERacunUKnjige(obrada, oib, QString(), QDateTime(), {FTablicaZaUvoz},
                                             FTablicaZaUvoz, n->data(0, kLokacijaDatoteke).toString(),
                                             QString(), false, false, false)
                    .trimmed();
            // An empty reply stands for success; as it was trimmed, a reply of blanks counts as
            // empty too.
            if (odgovor.isEmpty()) {
                n->setData(0, kInfoDatoteke, QStringLiteral("Datoteka je uvezena! "));
            } else {
                n->setData(0, kInfoDatoteke, odgovor);
                izvjestaj += posrednici::kCRLF + posrednici::kCRLF + QStringLiteral("[") +
                             n->data(0, kNazivDatoteke).toString() + QStringLiteral("] ") +
                             posrednici::kCRLF + odgovor + QStringLiteral(" ");
            }
        }
    }
    // The progress window goes away before a message is shown.
    zauzeto.reset();
    // Changing an item's data does not change the current item, so the details must be refreshed
    // by hand.
    PrikaziDetalje();
    if (!izvjestaj.isEmpty()) {
        framework::ShowMessage(izvjestaj);
        return;
    }
    framework::ShowMessage(QStringLiteral("Završen uvoz podataka. "));
    done(framework::mrOk);
}

} // namespace einvoice::registri
