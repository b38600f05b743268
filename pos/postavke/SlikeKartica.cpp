/*
 * Puts a row with a load button, a remove button and a small preview on the form for each card
 * picture field it finds there. The buttons change only the column of qMain, which holds a bare
 * file name, while the picture itself lies in the icon folder. The preview is not told of a click:
 * its FieldLink calls prikazi, which reads the column again and loads the file. Nothing here posts
 * the row, so a chosen or removed picture stays a pending edit.
 */
#include "pos/postavke/SlikeKartica.h"

#include "framework/FieldLink.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace pos::postavke {

namespace {

// The two parts are joined as they stand, so programFolder has to end with a separator.
QString mapaIkona() {
    return framework::izvjestaj::reportEnvironment().programFolder + kMapaIkonaKartica;
}

// The picture a column names in "Ikone/", shown again whenever the row or the value changes; a
// name that is no plain file name, or a file that cannot be read, shows nothing.
class SlikaKartice : public QLabel {
public:
    SlikaKartice(const QString& stupac, ado::TDataSource* ds) : link_({.refresh = [this] { prikazi(); }}) {
        setObjectName("img" + stupac);
        if (stupac == QLatin1String("SlikaMala"))
            setFixedSize(32, 32);
        else
            setFixedSize(120, 60);
        // The fixed size has to be set before the link first refreshes, because prikazi scales the
        // picture to size().
        setFrameShape(QFrame::Box);
        link_.SetDataSource(ds);
        link_.SetDataField(stupac);
    }

private:
    void prikazi() {
        const ado::TField* f = link_.Field();
        const QString naziv = f ? f->AsString().trimmed() : QString();
        QPixmap slika;
        // The name is tested before load runs, so "../a.bmp" or "C:\a.bmp" is never opened, while
        // "visa.bmp" is. A picture that loads keeps its proportions: 240 x 240 in the 120 x 60
        // label is drawn 60 x 60.
        if (naziv.isEmpty() || naziv.contains('/') || naziv.contains('\\') || naziv.startsWith('.') ||
            !slika.load(mapaIkona() + naziv))
            clear();
        else
            setPixmap(slika.scaled(size(), Qt::KeepAspectRatio));
    }

    framework::FieldLink link_;
};

} // namespace

void UcitajSlikuKartice(TfrmRegistarPOS& forma, const QString& stupac,
                        const std::function<QString(const QString& mapa)>& odaberi) {
    const QString mapa = mapaIkona();
    const QString datoteka = odaberi(mapa);
    // A cancelled file dialog answers an empty string, which fails this test too, so the row is
    // not put into edit mode.
    if (!datoteka.endsWith(QLatin1String(".bmp")))
        return;
    const QString naziv = QFileInfo(datoteka).fileName();
    const QString cilj = mapa + naziv;
    QPixmap provjera;
    // A file already in the folder wins over the chosen one: picking another folder's visa.bmp
    // when the folder has its own visa.bmp copies nothing, and the older picture is shown. The
    // final load makes kopirano true only for a target that can be read as a picture.
    const bool kopirano =
        (QFile::exists(cilj) || (QDir(mapa).exists() && QFile::copy(datoteka, cilj))) && provjera.load(cilj);
    if (!ado::InEditModes(forma.qMain->State()))
        forma.qMain->Edit();
    forma.qMain->FieldByName(stupac).SetAsString(naziv);
    if (!kopirano)
        framework::ShowMessage("Provjerite da li postoji mapa " + mapa + "\r\nAko ne postoji formirajte je.");
}

void UkloniSlikuKartice(TfrmRegistarPOS& forma, const QString& stupac) {
    if (!ado::InEditModes(forma.qMain->State()))
        forma.qMain->Edit();
    // Only the column is emptied; the file stays in the folder, where other rows may name it too.
    forma.qMain->FieldByName(stupac).Clear();
}

void SlikeKarticaDodaci(TfrmRegistarPOS& forma) {
    TfrmRegistarPOS* f = &forma;
    for (const char* ime : {"SlikaMala", "KeksPaySlika"}) {
        const QString stupac = QString::fromLatin1(ime);
        auto* polje = f->findChild<QWidget*>("edt" + stupac);
        if (!polje || !polje->parentWidget())
            continue;
        auto* red = new QWidget;
        auto* l = new QHBoxLayout(red);
        l->setContentsMargins(0, 0, 0, 0);
        auto* ucitaj = new QPushButton(QStringLiteral("..."));
        ucitaj->setObjectName("btnUcitaj" + stupac);
        auto* ukloni = new QPushButton(QStringLiteral("X"));
        ukloni->setObjectName("btnUkloni" + stupac);
        l->addWidget(ucitaj);
        l->addWidget(ukloni);
        l->addWidget(new SlikaKartice(stupac, f->dsMain));
        l->addStretch();
        f->Row(polje->parentWidget(), red);
        // The form is the context object, so the connection ends with it, and stupac is copied
        // because the lambda outlives the loop pass.
        QObject::connect(ucitaj, &QPushButton::clicked, f, [f, stupac] {
            framework::Guard([f, stupac] {
                UcitajSlikuKartice(*f, stupac, [f](const QString& mapa) {
                    return QFileDialog::getOpenFileName(f, QString(), mapa,
                                                        QStringLiteral("bmp slika (*.bmp)"));
                });
            });
        });
        QObject::connect(ukloni, &QPushButton::clicked, f,
                         [f, stupac] { framework::Guard([f, stupac] { UkloniSlikuKartice(*f, stupac); }); });
    }
}

} // namespace pos::postavke
