/*
 * Turns a scanner's text file into one purchasing, stock-count or sales document. FormShow fills
 * the choice lists, then a picked file goes to UcitajDatoteku, which has DokumentIzTxtDatoteke
 * store its rows over the main connection. PodesiFilterNaqUvoz reads those rows back into the grid
 * under the condition that uvjet builds from the filter controls, and runs again when one of those
 * filters changes. btnPrikaziClick checks the input, counts rows under that same condition and
 * hands the chosen IDs to Generiraj. The flag ucitano_ joins the steps: while it is false, nothing
 * is shown and nothing can be generated.
 */
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/DokumentIzTxtDatoteke.h"
#include "goods/nabava/NapredakNabave.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace goods::nabava {

namespace {

// The methods below make a new DokumentIzTxtDatoteke each time they need one, and what passes
// between those objects is reached through this one connection. Using another connection in one of
// them would break the path from loading to generating. The pointer is dereferenced unchecked, so
// the shell has to set connMain before this window is used.
ado::TADOConnection& vezaTxt() {
    return *framework::shellHooks().connMain;
}

QString roTxt() {
    return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// A choice list of ID and text from a query; `oznaka` goes into the item's second role.
void napuniTxt(QComboBox* c, const QString& sql) {
    c->clear();
    // The blank entry at index 0 carries no data, so idTxt returns an empty string for it and
    // btnPrikaziClick reports the choice as missing.
    c->addItem(QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qIzbor"));
    q.SetConnection(&vezaTxt());
    q.SQL.SetText(sql);
    // Only some of the lists are limited to the current organisation, so the parameter is filled
    // just where the query names it.
    if (ado::TParameter* p = q.Parameters.FindParam(QStringLiteral("ro")))
        p->SetValue(roTxt());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // The query has to return the ID first and the text second. The ID becomes the item's main
        // data, which idTxt reads later.
        c->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
        // A third column is optional. For partners it is the code that the constructor's handler
        // copies into edtOznakaPJ.
        if (q.FieldCount() > 2)
            c->setItemData(c->count() - 1, q.Fields(2).AsString(), Qt::UserRole + 1);
    }
}

// Selects the entry whose data under the given role equals the ID, ignoring letter case, so that
// differently cased spellings of one ID still match. An empty ID or one that is not in the list
// leaves the selection as it was. The loop does not stop at a hit, so with duplicates the last one
// stays selected.
void odaberiTxt(QComboBox* c, const QString& id, int uloga = Qt::UserRole) {
    for (int i = 0; i < c->count(); ++i)
        if (!id.isEmpty() && c->itemData(i, uloga).toString().compare(id, Qt::CaseInsensitive) == 0)
            c->setCurrentIndex(i);
}

// Empty both for the blank entry and for a list with nothing selected, as the missing data
// converts to an empty string.
QString idTxt(const QComboBox* c) {
    return c->currentData().toString();
}

} // namespace

// Builds the two tabs and wires the controls; the choice lists stay empty until FormShow. An empty
// kind counts as "ulazni". Otherwise it has to be "ulazni", "inventura" or "izlazni", because
// btnPrikaziClick looks its messages up by exactly these words.
TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke(QWidget* owner,
                                                                                         const QString& vrsta)
    : TfrmInheritForm(owner), FVrstaDokumenta(vrsta.isEmpty() ? QStringLiteral("ulazni") : vrsta) {
    setObjectName(QStringLiteral("frmNabavaGeneriranjeDokumentaIzTxtDatoteke"));
    const QString naziv = FVrstaDokumenta == QLatin1String("izlazni")
                              ? QStringLiteral("Prodaja - Generiraje dokumenta izlaza iz TXT datoteke")
                          : FVrstaDokumenta == QLatin1String("inventura")
                              ? QStringLiteral("Nabava - Generiraje dokumenta inventure iz TXT datoteke")
                              : QStringLiteral("Nabava - Generiraje dokumenta ulaza iz TXT datoteke");
    SetCaption(naziv);
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    auto* gPartner = new QGroupBox(QStringLiteral("Poslovni partner:"), osnovno);
    auto* pf = new QFormLayout(gPartner);
    cbPoslovniPartner = new QComboBox(gPartner);
    edtOznakaPJ = new QLineEdit(gPartner);
    pf->addRow(cbPoslovniPartner);
    pf->addRow(QStringLiteral("Oznaka poslovne jedinice u TXT datoteci (oznaka posl. partnera):"),
               edtOznakaPJ);
    o->addWidget(gPartner);
    auto* gDokument = new QGroupBox(QStringLiteral("Podaci o dokumentu  koji će se generirati:"), osnovno);
    auto* df = new QFormLayout(gDokument);
    cbPoslovnaJedinica = new QComboBox(gDokument);
    dtpDatum = new framework::TKWDateEdit(gDokument);
    dtpDatumDospijeca = new framework::TKWDateEdit(gDokument);
    cbDokument = new QComboBox(gDokument);
    cbFakturira = new QComboBox(gDokument);
    cbNacinPlacanja = new QComboBox(gDokument);
    df->addRow(QStringLiteral("Poslovna jedinica:"), cbPoslovnaJedinica);
    df->addRow(QStringLiteral("Datum dokumenta:"), dtpDatum);
    df->addRow(QStringLiteral("Datum dospjeća:"), dtpDatumDospijeca);
    df->addRow(QStringLiteral("Dokument :"), cbDokument);
    df->addRow(QStringLiteral("Fakturira:"), cbFakturira);
    df->addRow(QStringLiteral("Način plaćanja:"), cbNacinPlacanja);
    o->addWidget(gDokument);
    auto* gDatoteka =
        new QGroupBox(QStringLiteral("Lokacija TXT datoteke iz koje će se učitati stavke:"), osnovno);
    auto* fl = new QHBoxLayout(gDatoteka);
    edtDatoteka = new QLineEdit(gDatoteka);
    // The path can't be typed, so it changes only through the file dialog or a call of
    // UcitajDatoteku.
    edtDatoteka->setReadOnly(true);
    btnPotrazi = new QPushButton(QStringLiteral("Potraži"), gDatoteka);
    btnHelp = new QPushButton(QStringLiteral("?"), gDatoteka);
    fl->addWidget(edtDatoteka);
    fl->addWidget(btnPotrazi);
    fl->addWidget(btnHelp);
    o->addWidget(gDatoteka);
    auto* izbori = new QHBoxLayout;
    auto* gFormat = new QGroupBox(QStringLiteral("Format datoteke:"), osnovno);
    auto* gl = new QVBoxLayout(gFormat);
    // Radio buttons with the same parent exclude each other. Format and identification therefore
    // need a group box each, or picking a format would clear the identification.
    rbDravik = new QRadioButton(QStringLiteral("Dravik"), gFormat);
    rbArgox = new QRadioButton(QStringLiteral("Argox PT-2011"), gFormat);
    gl->addWidget(rbDravik);
    gl->addWidget(rbArgox);
    auto* gId = new QGroupBox(QStringLiteral("Identifikacija robe:"), osnovno);
    auto* il = new QVBoxLayout(gId);
    rbOznaka = new QRadioButton(QStringLiteral("Oznaka"), gId);
    rbBarkod = new QRadioButton(QStringLiteral("Barkod"), gId);
    il->addWidget(rbOznaka);
    il->addWidget(rbBarkod);
    izbori->addWidget(gFormat);
    izbori->addWidget(gId);
    o->addLayout(izbori);
    rbDravik->setChecked(true);
    rbOznaka->setChecked(true);
    gbPodaci = new QGroupBox(QStringLiteral("Podaci u TXT datoteci:"), osnovno);
    auto* pl = new QVBoxLayout(gbPodaci);
    grid = new QTableWidget(gbPodaci);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(grid);
    o->addWidget(gbPodaci);
    // Hidden until a load succeeds and its rows can be read back.
    gbPodaci->hide();
    auto* dodatno = new QWidget(kartice);
    kartice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* dl = new QVBoxLayout(dodatno);
    auto* gUvjeti = new QGroupBox(QStringLiteral("Uvjeti dohvata podataka iz TXT datoteke:"), dodatno);
    auto* ul = new QVBoxLayout(gUvjeti);
    cbSamoSKolicinom = new QCheckBox(QStringLiteral("Učitaj samo robu s količinom <> 0"), gUvjeti);
    cbSamoSKolicinom->setChecked(true);
    ul->addWidget(cbSamoSKolicinom);
    dl->addWidget(gUvjeti);
    auto* gIdent = new QGroupBox(QStringLiteral("Uvjeti identifikatora: oznaka/bar kod:"), dodatno);
    auto* al = new QVBoxLayout(gIdent);
    rbSvaRoba = new QRadioButton(QStringLiteral("Učitaj svu robu"), gIdent);
    rbSIdentifikatorom = new QRadioButton(QStringLiteral("Učitaj samo robu sa identifikatorom"), gIdent);
    rbBezIdentifikatora = new QRadioButton(QStringLiteral("Učitaj samo robu bez identifikatora"), gIdent);
    for (QRadioButton* r : {rbSvaRoba, rbSIdentifikatorom, rbBezIdentifikatora})
        al->addWidget(r);
    rbSvaRoba->setChecked(true);
    dl->addWidget(gIdent);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    // The handlers are connected after the default setChecked calls above, so setting up the
    // defaults does not run them.
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    On(btnPotrazi, &QPushButton::clicked, this, [this] {
        gbPodaci->hide();
        const QString f =
            QFileDialog::getOpenFileName(this, QStringLiteral("Otvaranje TXT datoteke"), edtDatoteka->text(),
                                         QStringLiteral("TXT datoteke (*.txt *.TXT)"));
        // Cancelling gives an empty name and keeps the earlier path, so the file chosen before is
        // loaded again. With no earlier path nothing is loaded.
        if (!f.isEmpty())
            edtDatoteka->setText(f);
        if (!edtDatoteka->text().isEmpty())
            UcitajDatoteku(edtDatoteka->text());
    });
    // The two formats exclude each other, so listening to one button covers both directions.
    // Dravik switches the identification to Oznaka and Argox to Barkod. This is only a preset, and
    // the user can still pick the other one afterwards.
    On(rbDravik, &QRadioButton::toggled, this,
       [this] { (rbDravik->isChecked() ? rbOznaka : rbBarkod)->setChecked(true); });
    // Setting the text from code does not raise editingFinished, so the filter has to be run here
    // as well as in the handler of the edit itself.
    On(cbPoslovniPartner, &QComboBox::currentIndexChanged, this, [this] {
        edtOznakaPJ->setText(cbPoslovniPartner->currentData(Qt::UserRole + 1).toString());
        PodesiFilterNaqUvoz();
    });
    On(edtOznakaPJ, &QLineEdit::editingFinished, this, [this] { PodesiFilterNaqUvoz(); });
    On(cbSamoSKolicinom, &QCheckBox::toggled, this, [this] { PodesiFilterNaqUvoz(); });
    // Moving from one choice to another toggles two buttons, the one left and the one taken, so
    // the rows are read twice for one click.
    for (QRadioButton* r : {rbSvaRoba, rbSIdentifikatorom, rbBezIdentifikatora})
        On(r, &QRadioButton::toggled, this, [this] { PodesiFilterNaqUvoz(); });
    // A new document date replaces the due date, even one typed by hand: 20 March gives 4 April.
    // An invalid or blank date leaves the due date alone.
    On(dtpDatum, &QLineEdit::editingFinished, this, [this] {
        if (dtpDatum->Date().toDate().isValid())
            dtpDatumDospijeca->SetDate(dtpDatum->Date().toDate().addDays(15));
    });
}

// Fills the lists first and only then picks the defaults, since a default can be selected only
// among entries that already exist.
void TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::FormShow() {
    TfrmInheritForm::FormShow();
    const bool izlazni = FVrstaDokumenta == QLatin1String("izlazni");
    // Refilling the partner list raises currentIndexChanged, so edtOznakaPJ and the filter follow.
    // On the first showing ucitano_ is still false and the filter only resets the title.
    napuniTxt(cbPoslovniPartner, DokumentIzTxtDatoteke::SqlPartnera());
    napuniTxt(cbPoslovnaJedinica, DokumentIzTxtDatoteke::SqlJedinica());
    napuniTxt(cbDokument, DokumentIzTxtDatoteke::SqlVrsta(izlazni));
    napuniTxt(cbFakturira, DokumentIzTxtDatoteke::SqlDjelatnika());
    napuniTxt(cbNacinPlacanja, DokumentIzTxtDatoteke::SqlNacinaPlacanja());
    auto& s = framework::dokumentServisi();
    // Sales and purchasing have separate default units in the organisation's data. When no default
    // is set, the blank entry stays selected.
    odaberiTxt(cbPoslovnaJedinica,
               s.PodatakRadneOrganizacije(izlazni ? QStringLiteral("ProdajaDefaultPoslovnaJedinicaID")
                                                  : QStringLiteral("NabavaDefaultPoslovnaJedinicaID")));
    // The document is looked up by its name, so these words must match the list's text exactly.
    // For the incoming kind the search is for empty text, which finds the blank entry at index 0.
    const int d =
        cbDokument->findText(izlazni                                         ? QStringLiteral("Otpremnice")
                             : FVrstaDokumenta == QLatin1String("inventura") ? QStringLiteral("Inventura")
                                                                             : QString());
    // Skips both -1 for a name that was not found and 0 for the blank entry, so in those cases the
    // user has to choose.
    if (d > 0)
        cbDokument->setCurrentIndex(d);
    // SetDate is used for both fields, because the 15-day rule in the constructor runs only when
    // the user finishes editing the date.
    dtpDatum->SetDate(QDate::currentDate());
    dtpDatumDospijeca->SetDate(QDate::currentDate().addDays(15));
    cbPoslovniPartner->setFocus();
}

// The one place where the filter controls become an SQL condition. The grid and the count in
// btnPrikaziClick both use it, so the count speaks of the rows the user sees. With neither of the
// two identifier buttons checked, both flags are false, which stands for all goods.
QString TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::uvjet() const {
    return DokumentIzTxtDatoteke(vezaTxt(), FVrstaDokumenta)
        .UvjetRedova(edtOznakaPJ->text(), cbSamoSKolicinom->isChecked(), rbSIdentifikatorom->isChecked(),
                     rbBezIdentifikatora->isChecked());
}

// Loads the file with the format, identification and unit code set at this moment, then shows the
// rows. The panel and the flag are reset first, so a failed load does not leave the former rows
// looking current.
void TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::UcitajDatoteku(const QString& putanja) {
    edtDatoteka->setText(putanja);
    gbPodaci->hide();
    ucitano_ = false;
    DokumentIzTxtDatoteke d(vezaTxt(), FVrstaDokumenta);
    // Set by Ucitaj through a reference. It only leads to a notice below; the rows stay loaded.
    bool druga = false;
    try {
        // Declared inside the try block, so it is destroyed before the catch block shows its
        // message or the code after it goes on.
        const NapredakNabave napredak(QStringLiteral("Učitavanje podataka iz TXT datoteke"),
                                      QStringLiteral("Učitavanje u tijeku ..."));
        d.Ucitaj(putanja, rbArgox->isChecked() ? FormatTxtDatoteke::Argox : FormatTxtDatoteke::Dravik,
                 rbBarkod->isChecked(), edtOznakaPJ->text(), druga);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        // Rows read before the error are cleared out. The call is wrapped in Guard because the
        // clearing runs SQL work of its own on the same connection and may fail too.
        framework::Guard([&] { d.Isprazni(); });
        return;
    }
    if (druga)
        framework::ShowMessage(QStringLiteral(
            "Poslovne jedinice u datoteci nisu u skladu sa odabranom oznakom poslovne jedinice."));
    // Has to be set before the next call, which returns at once while it is false.
    ucitano_ = true;
    PodesiFilterNaqUvoz();
    // Checked again because PodesiFilterNaqUvoz sets it back to false when the rows can't be
    // opened.
    if (ucitano_)
        gbPodaci->show();
}

// Reads the rows again from the database for each change of filter instead of hiding rows in the
// grid, so the title's count is always the filtered one. Handlers may call it at any time, as
// without a load it only restores the plain title.
void TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::PodesiFilterNaqUvoz() {
    if (!ucitano_) {
        gbPodaci->setTitle(QStringLiteral("Podaci u TXT datoteci:"));
        return;
    }
    const QString w = uvjet();
    const bool argox = rbArgox->isChecked();
    ado::TADOQuery q(nullptr, QStringLiteral("qUvoz"));
    q.SetConnection(&vezaTxt());
    q.SQL.SetText(DokumentIzTxtDatoteke(vezaTxt(), FVrstaDokumenta).SqlRedova(w));
    try {
        q.Open();
    } catch (const std::exception& e) {
        // The rows stay in the work table, but none is shown nor made into a document until it opens.
        ucitano_ = false;
        gbPodaci->hide();
        framework::ShowMessage(QStringLiteral("Nije moguće otvoriti temp tablicu.\n") + ado::messageOf(e));
        return;
    }
    // Removes the header texts along with the cells, which is why the labels are set again on each
    // run.
    grid->clear();
    grid->setColumnCount(6);
    // The labels follow the order of the first six fields of SqlRedova, which the loop below
    // copies by position. A change in the query's columns has to be made here too.
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("PJ"), QStringLiteral("PJKom"),
         rbBarkod->isChecked() ? QStringLiteral("BARKOD") : QStringLiteral("OZNAKA"), QStringLiteral("Ima"),
         QStringLiteral("Naziv robe"), QStringLiteral("KOLIČINA")});
    // Column 1 is shown for the Argox format only. Hiding it rather than dropping it keeps the
    // positions the same for both formats.
    grid->setColumnHidden(1, !argox);
    grid->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        for (int c = 0; c < 6; ++c)
            grid->setItem(r, c, new QTableWidgetItem(q.Fields(c).AsString()));
    }
    // With 12 rows left by the filter, the title ends in "[stavki: 12]:".
    gbPodaci->setTitle(QStringLiteral("Podaci u TXT datoteci [stavki: %1]:").arg(grid->rowCount()));
}

void TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::btnHelpClick() {
    framework::ShowMessage(QStringLiteral(
        "Datoteka mora biti izlazna DATA.TXT iz barkod skenera.\n\nArgox PT-2011 (program PT20 Terminal):\n- "
        "promjena mape "
        "izlazne datoteke: Postavke -> Komunikacija -> Promjena mape\n- prijenos: uključite skener, spojite "
        "ga USB "
        "kabelom, izaberite Komunikacija -> USB Port i pokrenite prijenos tipkom START; podaci (oznaka "
        "poslovne "
        "jedinice, barkod robe i količina) spremaju se u DATA.TXT u toj mapi; ESC vraća natrag."));
}

// Collects the problems into one list, so the user sees them together rather than one per click,
// and generates only when the list is empty. A missing load is the exception: it stops at once,
// since the row checks need loaded data.
void TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke::btnPrikaziClick() {
    if (!ucitano_) {
        framework::ShowMessage(QStringLiteral("Niste učitali podatke iz TXT datoteke."));
        return;
    }
    DokumentIzTxtDatoteke d(vezaTxt(), FVrstaDokumenta);
    QStringList greske;
    if (edtDatoteka->text().isEmpty())
        greske << QStringLiteral("- Niste izabrali TXT datoteku za uvoz.");
    // Counts under the current filters, so a file with rows is refused too when the filters leave
    // none of them.
    if (d.BrojRedaka(uvjet()) == 0)
        greske << QStringLiteral("- U TXT datoteci ne postoje podaci.");
    // This setting is for looking at the unmatched rows in the grid. Goods that are not in the
    // database can't become document items, so generating from that view is refused.
    if (rbBezIdentifikatora->isChecked())
        greske << QStringLiteral("- Izabrali ste robu za koju ne postoji identifikator u bazi.");
    if (idTxt(cbPoslovniPartner).isEmpty())
        greske << QStringLiteral("- Niste izabrali poslovnog partnera.");
    if (idTxt(cbPoslovnaJedinica).isEmpty())
        greske << QStringLiteral("- Niste izabrali poslovnu jedinicu.");
    if (idTxt(cbDokument).isEmpty())
        greske << QStringLiteral("- Niste izabrali dokument.");
    if (!dtpDatum->Date().toDate().isValid())
        greske << QStringLiteral("- Niste upisali datum.");
    if (!dtpDatumDospijeca->Date().toDate().isValid())
        greske << QStringLiteral("- Niste upisali datum dospjeća.");
    if (idTxt(cbFakturira).isEmpty())
        greske << QStringLiteral("- Niste izabrali djelatnika.");
    if (idTxt(cbNacinPlacanja).isEmpty())
        greske << QStringLiteral("- Niste izabrali način plaćanja.");
    // This check has its own condition and ignores the filters: one row without an identifier
    // blocks the run even when the grid hides it. Null, empty text and the word NULL count as
    // missing.
    if (d.BrojRedaka(QStringLiteral("COALESCE(IdentifikatorRobe, '') IN ('', 'NULL')")) > 0)
        greske << QStringLiteral("- U TXT datoteci ne smiju postojati stavke bez barkoda!");
    // A notice only, which does not block. It appears before the list of errors, so the user may
    // see both messages.
    if (rbSvaRoba->isChecked() && d.ImaNeprepoznatih())
        framework::ShowMessage(
            QStringLiteral("Generiranje će se obaviti samo za robu koja ima oznaku ili barkod!"));
    if (!greske.isEmpty()) {
        framework::ShowMessage(QStringLiteral("GENERIRANJE NIJE MOGUĆE OBAVITI!\n") +
                               greske.join(QLatin1Char('\n')));
        return;
    }
    const bool izlazni = FVrstaDokumenta == QLatin1String("izlazni");
    // Held by pointer so that it can be closed before the result message, while the ID returned by
    // Generiraj stays in scope.
    auto napredak =
        std::make_unique<NapredakNabave>(QStringLiteral("Generiranje dokumenta ulaza iz TXT datoteke"),
                                         QStringLiteral("Generiranje u tijeku ..."));
    // The due date field is used for the outgoing kind only; the other kinds get the document date
    // plus 15 days. The last argument passes on the choice of skipping goods with zero quantity.
    const QString id =
        d.Generiraj(roTxt(), idTxt(cbPoslovnaJedinica), idTxt(cbDokument), idTxt(cbPoslovniPartner),
                    idTxt(cbFakturira), idTxt(cbNacinPlacanja), dtpDatum->Date().toDate(),
                    izlazni ? dtpDatumDospijeca->Date().toDate() : dtpDatum->Date().toDate().addDays(15),
                    cbSamoSKolicinom->isChecked());
    // The messages and the activity-log row of each kind.
    const struct {
        const char* vrsta;
        const char* uspjeh;
        const char* neuspjeh;
        const char* forma;
        const char* akcija;
    } poruke[] = {
        {"ulazni", "Generiranje dokumenta ulaza je obavljeno.", "Generiranje dokumenta ulaza NIJE USPJELO.",
         "Generiranje dokumenta ulaza iz TXT datoteke", "Dokument ulaza je generiran"},
        {"inventura", "Generiranje dokumenta ulaza je obavljeno.",
         "Generiranje dokumenta ulaza NIJE USPJELO.", "Generiranje dokumenta inventure iz TXT datoteke",
         "Dokument inventure je generiran"},
        {"izlazni", "Generiranje dokumenta izlaza je obavljeno.",
         "Generiranje dokumenta izlaza NIJE USPJELO.", "Generiranje dokumenta izlaza iz TXT datoteke",
         "Dokument izlaza je generiran"},
    };
    // Ends the progress display before a message box waits for the user.
    napredak.reset();
    // The result is dereferenced without a test for the end, so each kind the constructor is given
    // needs a row in the table above.
    const auto& p = *std::find_if(std::begin(poruke), std::end(poruke),
                                  [&](const auto& x) { return FVrstaDokumenta == QLatin1String(x.vrsta); });
    // An empty ID means that no document was made. The log entry below is written only after a
    // success.
    if (id.isEmpty()) {
        framework::ShowMessage(QString::fromUtf8(p.neuspjeh));
        return;
    }
    framework::ShowMessage(QString::fromUtf8(p.uspjeh));
    framework::UpisiAktivnost(izlazni ? QStringLiteral("Prodaja") : QStringLiteral("Nabava"),
                              QString::fromUtf8(p.forma), QString::fromUtf8(p.akcija), QString());
}

} // namespace goods::nabava
