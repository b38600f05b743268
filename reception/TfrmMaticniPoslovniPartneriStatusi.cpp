/*
 * Edits the partner statuses and the picture that belongs to each. The record's Ikona field holds
 * only a file name; the picture itself is copied into the Ikone folder under the program's path
 * and loaded from there. No bound control shows it, so prikaziSliku redraws it after each scroll
 * and after a new choice. Both picture buttons change the field in the open record and leave
 * posting to the user's save.
 */
#include "reception/TfrmMaticniPoslovniPartneriStatusi.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/CommonText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace reception {

// On success the message is empty and the name is filled; on failure it is the other way round, so
// callers test poruka first.
SlikaStatusa PreuzmiSlikuStatusa(const QString& datoteka, const QString& mapaIkona) {
    QString naziv = datoteka;
    naziv.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // C:\Slike\vip.png gives vip.png; with no slash lastIndexOf returns -1 and the whole text is
    // kept.
    naziv = naziv.mid(naziv.lastIndexOf(QLatin1Char('/')) + 1);
    if (shell::SadrziDijakritike(naziv))
        return {{}, QStringLiteral("Naziv datoteke ne može sadržavati HR dijakritike.")};
    // The result needs no test: if the folder cannot be made, the copy below fails and its message
    // is returned.
    QDir().mkpath(mapaIkona);
    const QString cilj = QDir(mapaIkona).filePath(naziv);
    // QFile::copy refuses to overwrite, so a file of that name already in the folder is kept and
    // used as it is.
    if (!QFileInfo::exists(cilj) && !QFile::copy(datoteka, cilj))
        return {{},
                QStringLiteral("Slika nije kopirana u mapu ") + QDir::toNativeSeparators(mapaIkona) +
                    QLatin1Char('.')};
    return {naziv, {}};
}

QString TfrmMaticniPoslovniPartneriStatusi::MapaIkona() {
    // The closing slash matters, because prikaziSliku appends the file name directly.
    return shell::PutanjaPrograma() + QStringLiteral("Ikone/");
}

TfrmMaticniPoslovniPartneriStatusi::TfrmMaticniPoslovniPartneriStatusi(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul) {
    SetCaption(modul + QStringLiteral(" - Statusi"));
    qMain->SQL.SetText(QStringLiteral("SELECT * FROM PoslovniPartneriStatusi ORDER BY Naziv"));
    auto* statusi = new QGroupBox(QStringLiteral("Statusi:"), tsOpcenito);
    Edit(statusi, dsMain, QStringLiteral("Oznaka"), QStringLiteral("Oznaka:"));
    Edit(statusi, dsMain, QStringLiteral("Naziv"), QStringLiteral("Naziv:"));
    CheckBox(statusi, dsMain, QStringLiteral("UpdateStatusNakonPrijave"),
             QStringLiteral("Promjena statusa nakon prijave"));
    CheckBox(statusi, dsMain, QStringLiteral("UpdateStatusNakonOdjave"),
             QStringLiteral("Promjena statusa nakon odjave"));
    auto* slika = new QGroupBox(QStringLiteral("Slika:"), tsOpcenito);
    auto* sl = new QHBoxLayout(slika);
    imgSlika = new QLabel(slika);
    imgSlika->setFixedSize(64, 64);
    imgSlika->setAlignment(Qt::AlignCenter);
    btnOdaberi = new QPushButton(QStringLiteral("Odaberi..."), slika);
    btnUkloni = new QPushButton(QStringLiteral("Ukloni"), slika);
    sl->addWidget(imgSlika);
    sl->addWidget(btnOdaberi);
    sl->addWidget(btnUkloni);
    sl->addStretch();
    auto* ciscenje = new QGroupBox(QStringLiteral("Status za čišćenje:"), tsOpcenito);
    Edit(ciscenje, dsMain, QStringLiteral("OpisStatusaZaCiscenje"), QStringLiteral("Naziv:"));
    CheckBox(ciscenje, dsMain, QStringLiteral("StatusZaCiscenje"), QStringLiteral("Status za čišćenje"));
    // A widget holds one layout, so one the page already has is reused.
    QLayout* l = tsOpcenito->layout() ? tsOpcenito->layout() : new QVBoxLayout(tsOpcenito);
    l->addWidget(statusi);
    l->addWidget(slika);
    l->addWidget(ciscenje);
    OdaberiDatoteku = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Slike (*.png *.bmp *.ico *.jpg *.gif)"));
    };
    framework::On(btnOdaberi, &QPushButton::clicked, this, [this] { btnOdaberiClick(); });
    framework::On(btnUkloni, &QPushButton::clicked, this, [this] { btnUkloniClick(); });
}

void TfrmMaticniPoslovniPartneriStatusi::qMainAfterScroll(ado::TDataSet& dataSet) {
    TfrmInheritAzuriranje::qMainAfterScroll(dataSet);
    prikaziSliku();
}

void TfrmMaticniPoslovniPartneriStatusi::prikaziSliku() {
    // Cleared first, so a record with no icon, or one whose file does not load, does not keep the
    // previous record's picture.
    imgSlika->clear();
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const QString ikona = qMain->FieldByName(QStringLiteral("Ikona")).AsString().trimmed();
    QPixmap p;
    // Scaled to fit the 64 by 64 label: a 128 by 64 picture is drawn at 64 by 32.
    if (!ikona.isEmpty() && p.load(MapaIkona() + ikona))
        imgSlika->setPixmap(p.scaled(imgSlika->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmMaticniPoslovniPartneriStatusi::btnOdaberiClick() {
    const QString datoteka = OdaberiDatoteku ? OdaberiDatoteku() : QString();
    if (datoteka.isEmpty())
        return;
    // The file is fetched before the record is touched, so a failure leaves the record as it was.
    const SlikaStatusa s = PreuzmiSlikuStatusa(datoteka, MapaIkona());
    if (!s.poruka.isEmpty()) {
        framework::ShowMessage(s.poruka);
        return;
    }
    // A field can be written only in an edit or insert state; a record already being edited or
    // inserted stays in its state.
    if (qMain->State() == ado::dsBrowse)
        qMain->Edit();
    qMain->FieldByName(QStringLiteral("Ikona")).SetAsString(s.naziv);
    prikaziSliku();
}

void TfrmMaticniPoslovniPartneriStatusi::btnUkloniClick() {
    if (qMain->State() == ado::dsBrowse)
        qMain->Edit();
    // An empty QVariant clears the field; the file stays in the folder, where other statuses may
    // use it.
    qMain->FieldByName(QStringLiteral("Ikona")).SetValue(QVariant());
    imgSlika->clear();
}

} // namespace reception
