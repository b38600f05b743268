/*
 * Adds picture handling to register windows: a picture column's edit field gets a load button, a
 * remove button and a preview. Loading puts the chosen file into the column's folder under the
 * program folder and stores just the bare file name in the row; the preview joins folder and name
 * again to find the picture. The two Dodaci functions attach this to a form whose edit fields
 * already exist. File choice reaches the loading functions as a callback, so they open no file
 * dialog themselves. Nothing here posts the row: it stays in edit mode for the user to save or
 * cancel.
 */
#include "masterdata/SlikeKlasifikatora.h"

#include "framework/FieldLink.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace masterdata {

namespace {

bool jeMala(const QString& stupac) {
    return stupac == QLatin1String("SlikaMala");
}

bool jeVrstaPosla(const QString& stupac) {
    return stupac == QLatin1String("PutanjaDoSlike");
}

QString porukaMape(const QString& mapa) {
    return "Provjerite da li postoji mapa " + mapa + "\r\nAko ne postoji formirajte je.";
}

// Any column that is neither PutanjaDoSlike nor SlikaMala falls through to the symbol folder, for
// example SimbolRobe03. UcitajSlikuVrstePosla appends the file name straight to the result, so the
// folder constants must end with a separator.
QString mapaStupca(const QString& stupac) {
    return framework::izvjestaj::reportEnvironment().programFolder + (jeVrstaPosla(stupac) ? kMapaRobe
                                                                      : jeMala(stupac)     ? kMapaIkona
                                                                                           : kMapaSimbola);
}

// The picture of a column beside its field: the file the column names in its folder, shown
// again whenever the row or the column's value changes; nothing when it cannot be shown.
class PregledSlike : public QLabel {
public:
    PregledSlike(const QString& stupac, ado::TDataSource* ds)
        : stupac_(stupac), link_({.refresh = [this] { prikazi(); }}) {
        setObjectName("img" + stupac);
        // The size is fixed before the link is connected, because prikazi scales to size() and may
        // run as soon as a data source is set.
        if (jeVrstaPosla(stupac))
            setFixedSize(160, 100);
        else {
            const int a = jeMala(stupac) ? 32 : 60;
            setFixedSize(a, a);
        }
        setFrameShape(QFrame::Box);
        link_.SetDataSource(ds);
        link_.SetDataField(stupac);
    }

private:
    // A missing field, a name that DatotekaSlike turns down and a file that does not load all end
    // in clear(), so the previous row's picture does not linger. Scaling keeps proportions: a 64 x
    // 32 picture in the 32 x 32 box is drawn 32 x 16.
    void prikazi() {
        const ado::TField* f = link_.Field();
        const QString put = f ? DatotekaSlike(mapaStupca(stupac_), f->AsString()) : QString();
        QPixmap slika;
        if (put.isEmpty() || !slika.load(put))
            clear();
        else
            setPixmap(slika.scaled(size(), Qt::KeepAspectRatio));
    }

    // Declared ahead of link_, so the name exists before the link and outlives it; the link's
    // refresh callback reads it.
    QString stupac_;
    framework::FieldLink link_;
};

} // namespace

// Judges by the ending alone, matched case-sensitively; the file's content is not read.
bool JeBmpSlika(const QString& datoteka) {
    return datoteka.endsWith(QLatin1String(".bmp"));
}

// Accepts a bare file name only, so the path stays directly inside mapa. Surrounding spaces are
// dropped: " a.bmp " gives a.bmp in the folder. An empty name, one holding a slash or backslash,
// "." and ".." give an empty string, which the preview treats as no picture.
QString DatotekaSlike(const QString& mapa, const QString& naziv) {
    const QString n = naziv.trimmed();
    if (n.isEmpty() || n.contains('/') || n.contains('\\') || n == QLatin1String(".") ||
        n == QLatin1String(".."))
        return {};
    return QDir(mapa).filePath(n);
}

// The extension counts towards the limit: 46 characters plus ".bmp" make 50 and pass, one more is
// refused. An empty result means the name is accepted.
QString ProvjeriNazivSimbola(const QString& naziv) {
    return naziv.size() > 50 ? "Naziv datoteke može biti do 50 znakova!\r\n[" + naziv + "]" : QString();
}

QString PomocBrzogPristupa() {
    return QStringLiteral(
        "Oznaka za brzi pristup\r\n\r\n----------------------------------\r\nKoristi se u POS "
        "blagajni za brzi pristup klasifikatoru.\r\nNe može biti broj.");
}

QString PomocAutomatskogZaduzenja(bool repromaterijal) {
    if (repromaterijal)
        return QStringLiteral(
            "Automatsko zaduženje "
            "skl.repromaterijala\r\n---------------------------------------------------------"
            "\r\nAko je uključena ova opcija, prilikom prodaje\r\nće se generirati dokumenti automatskog "
            "zaduženja "
            "skl. repromaterijala \r\ndefinirani u Poslovnim jedinicama ili uz samu robu.\r\nDokument "
            "automatskog "
            "zaduženja u robi ima prioritet!");
    return QStringLiteral(
        "Automatsko zaduženje\r\n---------------------------------------------------------\r\nAko "
        "je uključena ova opcija, prilikom prodaje\r\nće se generirati dokumenti automatskog "
        "zaduženja \r\ndefinirani u Poslovnim jedinicama ili uz samu robu.\r\nDokument automatskog "
        "zaduženja u robi ima prioritet!");
}

QString PomocNarudzbeProizvodnji() {
    return QStringLiteral(
        "Narudžba proizvodnji\r\n---------------------------------------------------------\r\nAko "
        "je uključena ova opcija, prilikom prodaje\r\nu POS-u program će ispisati narudžbu na "
        "printer\r\nza kuhinju koji mora biti definiran u pozivu programa.");
}

void UcitajSimbolRobe(TfrmSifarnik& forma, const QString& stupac,
                      const std::function<QString(const QString& filter, const QString& mapa)>& odaberi) {
    const bool mala = jeMala(stupac);
    const QString mapa =
        framework::izvjestaj::reportEnvironment().programFolder + (mala ? kMapaIkona : kMapaSimbola);
    const QString datoteka = odaberi(mala ? "bmp slika|*.bmp" : "bmp simbol|*.bmp", mapa);
    if (datoteka.isEmpty() || !JeBmpSlika(datoteka))
        return;
    const QString naziv = QFileInfo(datoteka).fileName();
    if (!mala) {
        const QString odbij = ProvjeriNazivSimbola(naziv);
        if (!odbij.isEmpty()) {
            framework::ShowMessage(odbij);
            return;
        }
    }
    const QString cilj = mapa + naziv;
    // A file picked from the target folder itself counts as copied already. Without this test the
    // icon branch below would remove the very file the user chose before trying to copy it.
    bool kopirano = QFileInfo(datoteka).absoluteFilePath() == QFileInfo(cilj).absoluteFilePath();
    if (!kopirano && QDir(mapa).exists()) {
        // QFile::copy does not overwrite, so an existing icon is removed first and thereby
        // replaced. A symbol is not: if a.bmp is already in the folder, the copy fails, the
        // existing file stays and the row simply refers to it.
        if (mala)
            QFile::remove(cilj);
        kopirano = QFile::copy(datoteka, cilj) || (!mala && QFile::exists(cilj));
    }
    // Edit is called just when the row is not yet being edited or inserted, so a change in
    // progress carries on.
    if (!ado::InEditModes(forma.qMain->State()))
        forma.qMain->Edit();
    forma.qMain->FieldByName(stupac).SetAsString(naziv);
    // The name is stored even when the copy did not succeed; the message then asks the user to
    // check the folder, and the preview stays empty until a file of that name is there.
    if (!kopirano)
        framework::ShowMessage(porukaMape(mapa));
}

// Empties the column alone; the picture file stays in its folder, where other rows may name it
// too. It works for any picture column, and SlikaVrstePoslaDodaci uses it for PutanjaDoSlike.
void UkloniSimbolRobe(TfrmSifarnik& forma, const QString& stupac) {
    if (!ado::InEditModes(forma.qMain->State()))
        forma.qMain->Edit();
    forma.qMain->FieldByName(stupac).Clear();
}

void SlikeKlasifikatoraDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    QStringList stupci = {"SlikaMala"};
    // Yields SimbolRobe01 to SimbolRobe05. The column name also forms the control names, so
    // SimbolRobe03 is looked up as edtSimbolRobe03 and its load button becomes
    // btnUcitajSimbolRobe03.
    for (int i = 1; i <= 5; ++i)
        stupci << QStringLiteral("SimbolRobe0%1").arg(i);
    for (const QString& stupac : stupci) {
        QWidget* polje = f->findChild<QWidget*>("edt" + stupac);
        // A register that lacks one of these columns is skipped for that column, and the others
        // are still fitted.
        if (!polje)
            continue;
        QPushButton* ucitaj = GumbUzPolje(polje, "...", "btnUcitaj" + stupac);
        QPushButton* ukloni = GumbUzPolje(polje, "X", "btnUkloni" + stupac);
        // The preview is created without a parent; addWidget hands it to the widget that owns the
        // row, which later deletes it. Where the field does not sit in a horizontal layout, it
        // gets its buttons but no preview.
        if (auto* red = qobject_cast<QHBoxLayout*>(polje->parentWidget()->layout()))
            red->addWidget(new PregledSlike(stupac, f->dsMain));
        // The column name is captured by value because the loop variable is gone by the time the
        // button is clicked.
        framework::On(ucitaj, &QPushButton::clicked, f, [f, stupac] {
            UcitajSimbolRobe(*f, stupac, [f](const QString& filter, const QString& mapa) {
                // Turns the filter into Qt's form: "bmp slika|*.bmp" becomes "bmp slika (*.bmp"
                // and the closing bracket completes it.
                return QFileDialog::getOpenFileName(f, QString(), mapa,
                                                    QString(filter).replace('|', " (") + ")");
            });
        });
        framework::On(ukloni, &QPushButton::clicked, f, [f, stupac] { UkloniSimbolRobe(*f, stupac); });
        const bool mala = jeMala(stupac);
        PomocNatpisa(
            polje, QString(mala ? "Mala slika (BMP, 32 x 32 pixela)" : "Simbol robe (BMP, 60 x 60 pixela)") +
                       "\r\n\r\nSlika mora biti u BMP formatu, veličine " + (mala ? "32 x 32" : "60 x 60") +
                       " pixela.\r\n" +
                       (mala ? "Prikazuje se na gumbu klasifikatora u POS blagajni."
                             : "Ispisuje se na etiketama i deklaracijama robe.") +
                       "\r\nOdabrana datoteka premješta se u mapu " +
                       QString(mala ? kMapaIkona : kMapaSimbola).replace('/', '\\') +
                       " u mapi programa, koja mora postojati.");
    }
    PomocNatpisa(f->findChild<QWidget*>("edtBrziPristup"), PomocBrzogPristupa());
    PomocNatpisa(f->findChild<QWidget*>("chkDefProizvodnjaAutomatskoZaduzenje"),
                 PomocAutomatskogZaduzenja(false));
    PomocNatpisa(f->findChild<QWidget*>("chkDefProizvodnjaAutomatskoZaduzenjeSklRepro"),
                 PomocAutomatskogZaduzenja(true));
    PomocNatpisa(f->findChild<QWidget*>("chkNarudzbaProizvodnji"), PomocNarudzbeProizvodnji());
}

// Unlike UcitajSimbolRobe, this checks neither the ending nor the length of the name. Testing for
// the target first also covers a picture picked from the folder itself, where source and target
// are one file and QFile::copy would fail. As there, the name is stored even if the copy fails,
// and the message follows.
void UcitajSlikuVrstePosla(TfrmSifarnik& forma, const std::function<QString(const QString& mapa)>& odaberi) {
    const QString mapa = mapaStupca(QStringLiteral("PutanjaDoSlike"));
    const QString datoteka = odaberi(mapa);
    if (datoteka.isEmpty())
        return;
    const QString naziv = QFileInfo(datoteka).fileName();
    const QString cilj = mapa + naziv;
    // A file of that name already in the folder stays as it is.
    const bool kopirano = QFile::exists(cilj) || (QDir(mapa).exists() && QFile::copy(datoteka, cilj));
    if (!ado::InEditModes(forma.qMain->State()))
        forma.qMain->Edit();
    forma.qMain->FieldByName("PutanjaDoSlike").SetAsString(naziv);
    if (!kopirano)
        framework::ShowMessage(porukaMape(mapa));
}

// Does for the single column PutanjaDoSlike what SlikeKlasifikatoraDodaci does for its list; a
// form without that edit field is left unchanged.
void SlikaVrstePoslaDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    QWidget* polje = f->findChild<QWidget*>(QStringLiteral("edtPutanjaDoSlike"));
    if (!polje)
        return;
    QPushButton* ucitaj = GumbUzPolje(polje, "...", "btnUcitajPutanjaDoSlike");
    QPushButton* ukloni = GumbUzPolje(polje, "X", "btnUkloniPutanjaDoSlike");
    if (auto* red = qobject_cast<QHBoxLayout*>(polje->parentWidget()->layout()))
        red->addWidget(new PregledSlike(QStringLiteral("PutanjaDoSlike"), f->dsMain));
    framework::On(ucitaj, &QPushButton::clicked, f, [f] {
        UcitajSlikuVrstePosla(*f, [f](const QString& mapa) {
            return QFileDialog::getOpenFileName(f, QString(), mapa,
                                                QStringLiteral("Slike (*.bmp *.jpg *.jpeg *.png *.gif)"));
        });
    });
    framework::On(ukloni, &QPushButton::clicked, f,
                  [f] { UkloniSimbolRobe(*f, QStringLiteral("PutanjaDoSlike")); });
    PomocNatpisa(polje,
                 QStringLiteral("Slika\r\n---------------------------------------------------------\r\n"
                                "Slika može biti veličine do 400 x 250 pixela.\r\n"
                                "Izabrana slika premješta se u mapu ROBA na disku s kojeg se pokreće "
                                "program;\r\nmapa mora postojati.\r\nKnjiženje i ispis traže sliku "
                                "samo u toj mapi."));
}

} // namespace masterdata
