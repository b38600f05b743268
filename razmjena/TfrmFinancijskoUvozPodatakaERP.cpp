/*
 * Lets the user choose ERP export files and the posting settings for one run, then starts the
 * import and reports its result. The constructor builds the widgets from the column table of
 * PostavkeERP, FormShow loads the stored settings and fills the combo boxes, and the Potvrdi
 * button copies the choices back into postavke and hands them to UvozERPPodataka with the file
 * paths. Files reach the window through IzborDatoteka and DodajDatoteke, which keep datoteke and
 * the visible list in step row by row. FormShow has to run before an import, because it loads
 * postavke, which supplies the import folder and the values preselected in the boxes.
 */
#include "razmjena/TfrmFinancijskoUvozPodatakaERP.h"

#include "razmjena/ProzorNapretka.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace razmjena {

namespace {

// The list behind each kind of setting.
QString listaIzbora(const QString& stupac) {
    // The description goes into the SQL text as a literal, so pass only fixed words such as the
    // "URA" and "IRA" used below. Every query here must return the columns ID and Tekst, since
    // FormShow reads them by those names.
    const auto dokumenti = [](const char* opis) {
        return QStringLiteral(
                   "SELECT d.ID, d.Naziv AS Tekst FROM FinancijskoDokumentiKnjizenja d JOIN "
                   "OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = '") +
               QLatin1String(opis) + QStringLiteral("' ORDER BY d.Naziv");
    };
    const auto knjige = [](const char* opis) {
        return QStringLiteral(
                   "SELECT k.ID, k.Naziv AS Tekst FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID "
                   "= k.OpisPorezneKnjigeID WHERE o.Naziv = '") +
               QLatin1String(opis) + QStringLiteral("' ORDER BY k.Naziv");
    };
    if (stupac == QLatin1String("DefDokumentKnjizenjaID_URA"))
        return dokumenti("URA");
    if (stupac == QLatin1String("DefDokumentKnjizenjaID_IRA"))
        return dokumenti("IRA");
    if (stupac == QLatin1String("DefDokumentKnjizenjaID_DnevniPrometi"))
        return QStringLiteral("SELECT ID, Naziv AS Tekst FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv");
    if (stupac == QLatin1String("DefKnjigaID_URA"))
        return knjige("URA");
    // Catches every remaining column that begins with DefKnjiga. The exact test for
    // DefKnjigaID_URA has to stay ahead of it, or that column would get the IRA books.
    if (stupac.startsWith(QLatin1String("DefKnjiga")))
        return knjige("IRA");
    // All other columns are offered the chart of accounts. COALESCE is needed because joining text
    // with NULL gives NULL: account 1200 without a name would show an empty line instead of "1200
    // ".
    return QStringLiteral(
        "SELECT ID, Konto || ' ' || COALESCE(Naziv, '') AS Tekst FROM KontniPlan ORDER BY Konto");
}

} // namespace

// The connection is kept as a reference and used on every show and run, so it must outlive the
// window.
TfrmFinancijskoUvozPodatakaERP::TfrmFinancijskoUvozPodatakaERP(QWidget* owner, ado::TADOConnection& conn,
                                                               const QString& radnaOrganizacijaID,
                                                               const QString& programskaMapa)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(radnaOrganizacijaID), program_(programskaMapa) {
    SetCaption(QStringLiteral("Financijsko - uvoz podataka iz ERP sustava"));
    resize(1000, 700);
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno (Esculap)"));
    l->addWidget(stranice);
    auto* lo = new QHBoxLayout(osnovno);

    auto* gDatoteke = new QGroupBox(QStringLiteral("Datoteke za uvoz podataka:"), osnovno);
    auto* gd = new QVBoxLayout(gDatoteke);
    treeDatotekeZaUvoz = new QListWidget(gDatoteke);
    treeDatotekeZaUvoz->setObjectName("treeDatotekeZaUvoz");
    btnDodajDatotekuZaUvoz = new QPushButton(QStringLiteral("+"), gDatoteke);
    btnUkloniDatotekuZaUvoz = new QPushButton(QStringLiteral("-"), gDatoteke);
    btnUkloniDatotekuZaUvoz->setEnabled(false);
    auto* gumbiDatoteka = new QHBoxLayout;
    gumbiDatoteka->addWidget(btnDodajDatotekuZaUvoz);
    gumbiDatoteka->addWidget(btnUkloniDatotekuZaUvoz);
    gumbiDatoteka->addStretch();
    gd->addWidget(treeDatotekeZaUvoz);
    gd->addLayout(gumbiDatoteka);
    lo->addWidget(gDatoteke, 1);

    // The three groups of settings, described as data: the columns of each group in order.
    auto* postavkeStupac = new QVBoxLayout;
    // Adds the columns od up to, but not including, doStupca. The calls below use 0-3, 3-6 and
    // 6-18, so izbori receives 18 entries without gaps, in the order of the table; a column added
    // to the table needs these bounds moved.
    const auto grupa = [&](QGroupBox* g, int od, int doStupca) {
        auto* f = new QFormLayout(g);
        for (int i = od; i < doStupca; ++i) {
            const auto& [stupac, natpis] = PostavkeERP::Stupci()[i];
            auto* cb = new QComboBox(g);
            // The column name doubles as the object name, by which btnPrikaziClick finds the box
            // that should get the focus.
            cb->setObjectName(QLatin1String(stupac));
            f->addRow(QString::fromUtf8(natpis), cb);
            izbori.append({QLatin1String(stupac), cb});
        }
        postavkeStupac->addWidget(g);
    };
    grupa(new QGroupBox(QString::fromUtf8("Ulazni računi - inicijalno:"), osnovno), 0, 3);
    grupa(new QGroupBox(QString::fromUtf8("Izlazni računi - inicijalno:"), osnovno), 3, 6);
    auto* gPrometi = new QGroupBox(osnovno);
    cbKnjizenjeDnevnihPrometa = new QCheckBox(QStringLiteral("&Knjiženje dnevnih prometa"), gPrometi);
    cbKnjizenjeDnevnihPrometa->setObjectName("cbKnjizenjeDnevnihPrometa");
    // Placed in the column ahead of its group, so the check box stands above the twelve choices
    // instead of among them.
    postavkeStupac->addWidget(cbKnjizenjeDnevnihPrometa);
    grupa(gPrometi, 6, 18);
    lo->addLayout(postavkeStupac, 1);

    std::tie(btnPrikazi, btnZatvori) =
        framework::DodajPrikaziZatvori(this, l, QStringLiteral("&Potvrdi"), QStringLiteral("&Zatvori"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnDodajDatotekuZaUvoz, &QPushButton::clicked, this,
                  [this] { btnDodajDatotekuZaUvozClick(); });
    // The file choice of the window's opening, out of sight: only showing the window presses it.
    btnMapaLokalna = new QPushButton(QStringLiteral("..."), gDatoteke);
    btnMapaLokalna->setObjectName("btnMapaLokalna");
    btnMapaLokalna->hide();
    framework::On(btnMapaLokalna, &QPushButton::clicked, this, [this] { IzborDatoteka(); });
    framework::On(btnUkloniDatotekuZaUvoz, &QPushButton::clicked, this,
                  [this] { btnUkloniDatotekuZaUvozClick(); });
}

void TfrmFinancijskoUvozPodatakaERP::btnDodajDatotekuZaUvozClick() {
    IzborDatoteka();
    btnUkloniDatotekuZaUvoz->setEnabled(!datoteke.isEmpty());
}

// Reloads the settings row on each show, so choices made for an earlier run are replaced by the
// stored ones. Clearing the import folder of old files comes before the file choice, so that the
// dialog opens on what is left there.
void TfrmFinancijskoUvozPodatakaERP::FormShow() {
    framework::TfrmInheritForm::FormShow();
    resize(1000, 700);
    postavke = UcitajPostavkeERP(conn_);
    for (const auto& [stupac, cb] : izbori) {
        cb->clear();
        // The blank first entry means no choice; its empty data ends up as an empty string in
        // postavke when the run starts.
        cb->addItem(QString(), QString());
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(listaIzbora(stupac));
        q.Open();
        for (; !q.Eof(); q.Next())
            cb->addItem(q.FieldByName("Tekst").AsString(), q.FieldByName("ID").AsString());
        // findData gives -1 for a stored ID that the list does not hold, and max turns that into
        // 0, the blank entry. A stored ID in the third row gives 2 and is selected as it is.
        cb->setCurrentIndex(std::max(0, cb->findData(postavke.stupac(stupac))));
    }
    // The files already imported wait in the import folder's "Temp" (the ERP's "C" files; the
    // mask "C*.*" of the workstation's file system takes names without an extension too).
    const QString putanja = postavke.DefPutanjaZaUvoz.trimmed();
    // Without this condition an empty setting would be read by QDir as the current directory, and
    // files starting with C would be moved out of there.
    if (!putanja.isEmpty() && QFileInfo(putanja).isDir()) {
        const QString temp = QDir(putanja).filePath(QStringLiteral("Temp"));
        QDir().mkpath(temp);
        // The names are collected before the first move, so moving files does not disturb the
        // loop. QDir matches the mask without regard to case, so "c0105.txt" is taken as well as
        // "C0105.txt".
        for (const QString& ime :
             QDir(putanja).entryList({QStringLiteral("C*")}, QDir::Files | QDir::Hidden)) {
            // A file that cannot be moved is reported by itself and the loop goes on with the next
            // one.
            QString greska;
            if (!PremjestiUTemp(QDir(putanja).filePath(ime), temp, greska))
                framework::WarningBox(QString::fromUtf8("Nije moguće premjestiti datoteku: ") + ime +
                                      QString::fromUtf8("\r\nGreška: ") + greska);
        }
    }
    treeDatotekeZaUvoz->setEnabled(true);
    // click() does nothing on a disabled button, so this has to come before the press below.
    btnMapaLokalna->setEnabled(true);
    if (!bezIzboraPriOtvaranju)
        btnMapaLokalna->click();
}

void TfrmFinancijskoUvozPodatakaERP::DodajDatoteke(const QStringList& putevi) {
    for (const QString& p : putevi) {
        // Row i of the widget and element i of datoteke describe the same file, and removal relies
        // on that, so append to both or to neither. For "/uvoz/C0105.txt" the list shows
        // "C0105.txt" while the full path is kept for the run.
        datoteke.append({QFileInfo(p).fileName(), p, QString()});
        treeDatotekeZaUvoz->addItem(QFileInfo(p).fileName());
    }
    // Selects the last file, so "-" has a current row to work on at once.
    if (treeDatotekeZaUvoz->count() > 0)
        treeDatotekeZaUvoz->setCurrentRow(treeDatotekeZaUvoz->count() - 1);
    btnUkloniDatotekuZaUvoz->setEnabled(!datoteke.isEmpty());
}

// Returns true only when files were added; a cancelled dialog gives false without a message.
bool TfrmFinancijskoUvozPodatakaERP::IzborDatoteka() {
    QString mapa =
        postavke.DefPutanjaZaUvoz.trimmed().isEmpty() ? program_ : postavke.DefPutanjaZaUvoz.trimmed();
    // A folder that does not exist is replaced by an empty path, with which QFileDialog starts in
    // the current directory.
    if (!QFileInfo(mapa).isDir())
        mapa.clear();
    QStringList izabrane;
    try {
        QFileDialog d(this, QStringLiteral("Izbor datoteke"), mapa);
        d.setFileMode(QFileDialog::ExistingFiles);
        d.setOption(QFileDialog::DontUseNativeDialog);
        if (framework::ShowModal(d) == QDialog::Accepted)
            izabrane = d.selectedFiles();
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8("Izbor putanje nije uspio!\r\n\r\nPutanja: ") + mapa +
                            QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    DodajDatoteke(izabrane);
    return !izabrane.isEmpty();
}

void TfrmFinancijskoUvozPodatakaERP::btnUkloniDatotekuZaUvozClick() {
    const int i = treeDatotekeZaUvoz->currentRow();
    // currentRow is -1 when nothing is selected, and the press then changes nothing.
    if (i >= 0 && i < datoteke.size()) {
        datoteke.removeAt(i);
        // takeItem hands the item over to the caller, so it must be deleted here.
        delete treeDatotekeZaUvoz->takeItem(i);
    }
    btnUkloniDatotekuZaUvoz->setEnabled(!datoteke.isEmpty());
}

void TfrmFinancijskoUvozPodatakaERP::btnPrikaziClick() {
    // The window's choices hold for its own runs; the stored row stays as it is.
    for (const auto& [stupac, cb] : izbori)
        postavke.stupac(stupac) = cb->currentData().toString();
    QStringList putevi;
    for (const TDatotekeZaUvozRec& d : datoteke)
        putevi << d.FileLocation;
    // Created after the loop above, so the settings passed in already hold the window's choices.
    UvozERPPodataka uvoz(conn_, ro_, postavke);
    RezultatUvozaERP r;
    {
        // The run's twelve steps on the circular indicator, repainted at each; nothing else runs
        // until the run ends.
        QPointer<framework::TfrmProgressKruzni> prozor = new framework::TfrmProgressKruzni;
        prozor->setWindowTitle(QStringLiteral("Uvoz podataka iz ERP sustava"));
        prozor->labPoruka->setText(QStringLiteral("Uvoz podataka u tijeku..."));
        prozor->Indikator->setPosition(0);
        prozor->show();
        OsvjeziNapredak();
        // uvoz outlives this block, and with it the callback. The captured QPointer turns null
        // once the progress window is destroyed, so a late report is dropped instead of touching a
        // dead window.
        uvoz.Napredak = [prozor](const QString& poruka, int pozicija) {
            if (!prozor)
                return;
            prozor->labPoruka->setText(poruka);
            prozor->Indikator->setPosition(pozicija);
            OsvjeziNapredak();
        };
        // Closes the progress window when the block is left, also when the import throws, and so
        // before the messages below appear.
        const auto zatvori = qScopeGuard([&prozor] {
            if (prozor)
                prozor->close();
        });
        r = uvoz.UveziERPPodatke(putevi, cbKnjizenjeDnevnihPrometa->isChecked());
    }
    QString fokus;
    // Repeats the check of the entered data after the run just to learn which field to focus. If
    // the name matches no combo box, findChild gives null and the focus stays where it was.
    if (!ProvjeriUpisanePodatke(postavke, static_cast<int>(putevi.size()), &fokus).isEmpty()) {
        if (QWidget* w = fokus == QLatin1String("treeDatotekeZaUvoz")
                             ? static_cast<QWidget*>(treeDatotekeZaUvoz)
                             : findChild<QComboBox*>(fokus))
            w->setFocus();
    }
    // Told only when partners were left undetermined and a substitute is set; a substitute ID
    // without a row or name in PoslovniPartneri skips the message. It comes before the refusal
    // text, so one run can show both.
    if (r.neutvrdeni > 0 && !postavke.NeutvrdeniPoslovniPartnerID.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :id"));
        q.Parameters.ParamByName("id").SetValue(postavke.NeutvrdeniPoslovniPartnerID);
        q.Open();
        const QString naziv = q.IsEmpty() ? QString() : q.Fields(0).AsString();
        if (!naziv.isEmpty())
            framework::ShowMessage(
                QString::fromUtf8("Postoje neutvrđeni poslovni partneri. \r\n12 - Izlazni računi, "
                                  "13 - Ulazni računi                     \r\n") +
                QString(59, '-') + QString::fromUtf8(" \r\nBroj neutvrđenih poslovnih partnera: ") +
                QString::number(r.neutvrdeni) +
                QString::fromUtf8("\r\nNeutvrđene poslovne partnere zamjenjuje: ") + naziv + "\r\n ");
    }
    // A refused run is told as the program's other refusals are: a failed file as an error, a file
    // or setting that was passed over as a warning.
    if (!r.sazetak.isEmpty()) {
        if (r.greska)
            framework::ErrorBox(r.sazetak);
        else
            framework::WarningBox(r.sazetak);
        // Leaves the window open with its files and choices, so they can be corrected and the run
        // started again; only a run without a summary text reaches close().
        return;
    }
    framework::ShowMessage(QString::fromUtf8("Završen uvoz podataka. "));
    close();
}

} // namespace razmjena
