#include "admin/TfrmBackupRestore.h"

#include "admin/SigurnosnaKopija.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <stdexcept>

namespace admin {

TfrmBackupRestore::TfrmBackupRestore(QWidget* owner, ado::TADOConnection& conn)
    : QDialog(owner), conn_(conn) {
    setObjectName("frmBackupRestore");
    setWindowTitle(QStringLiteral("Vraćanje sigurnosne kopije"));
    resize(560, 480);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Odaberite sigurnosnu kopiju:"), this));
    model_ = new QFileSystemModel(this);
    model_->setRootPath(QDir::rootPath());
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    stvMain = new QTreeView(this);
    stvMain->setObjectName("stvMain");
    stvMain->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        stvMain->hideColumn(c);
    stvMain->header()->hide();
    l->addWidget(stvMain, 1);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setObjectName("btnZatvori");
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBackupRestore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!prikazano_) {
        prikazano_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

void TfrmBackupRestore::odaberi(const QString& putanja) {
    const QModelIndex i = model_->index(putanja);
    stvMain->setCurrentIndex(i);
    stvMain->scrollTo(i);
}

QString TfrmBackupRestore::odabrano() const {
    return model_->filePath(stvMain->currentIndex());
}

// The default folder of the settings; its newest backup is selected.
void TfrmBackupRestore::FormShow() {
    const QString mapa =
        conn_.ExecuteScalar("SELECT isnull(BackupRestorePutanja, '') FROM PostavkeOpce LIMIT 1").toString();
    if (mapa.isEmpty())
        return;
    const QStringList kopije = QDir(mapa).entryList({"KWBaza*.bak", "KWBaza*.zip"}, QDir::Files, QDir::Name);
    odaberi(kopije.isEmpty() ? mapa : QDir(mapa).filePath(kopije.last()));
}

void TfrmBackupRestore::btnPotvrdiClick() {
    const QString put = odabrano();
    if (!JeDatotekaSigurnosneKopije(put)) {
        framework::ShowMessage(QStringLiteral("Odabrana datoteka nije sigurnosna kopija."));
        return;
    }
    if (!framework::AskedYes(
            QStringLiteral("Vraćanjem sigurnosne kopije izgubit ćete sve podatke koji su nastali "
                           "nakon izrade te sigurnosne kopije.\r\nŽelite vratiti sigurnosnu kopiju?")))
        return;
    const ado::ConnectionParams prijava = conn_.Params();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString poruka =
        QStringLiteral("Vraćanje zaštitne kopije je završeno.\r\nProgram će se ponovo pokrenuti.");
    try {
        conn_.Close();
        const QStringList napomene =
            SigurnosnaKopija(ParametriOdrzavanja(prijava)).VratiKopiju(prijava.Database, put);
        if (!napomene.isEmpty())
            poruka += "\r\n\r\n" + napomene.join("\r\n");
    } catch (const std::exception& e) {
        poruka = QStringLiteral(
                     "Greška! Vraćanje zaštitne kopije NIJE USPJELO.\r\nProgram će se ponovo pokrenuti.") +
                 "\r\n\r\n" + QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    framework::ShowMessage(poruka);
    accept();
    if (!ponovnoPokreni)
        throw std::logic_error("TfrmBackupRestore: no restart of the program is set");
    ponovnoPokreni();
}

} // namespace admin
