/*
 * Collects the conditions of a block deletion of goods-document headers, shows how many headers
 * and lines they cover, and deletes them after a question. uvjeti() turns the controls into one
 * UvjetiBrisanja, and the count, the highest-number lookup and the deletion all start from it, so
 * they share the same reading of the form. Nearly every change of a condition runs PodesiMaxBroj,
 * which refills the number range to match. The SQL for counting and deleting sits in
 * PopravciDokumenata; this form validates, asks and shows the progress text.
 */
#include "goods/alati/TfrmAdministriranjeRobnoBrisanjeZaglavlja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/RazdobljeIzvjestaja.h"
#include "goods/alati/PopravciDokumenata.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <cmath>
#include <exception>

namespace goods::alati {

TfrmAdministriranjeRobnoBrisanjeZaglavlja::TfrmAdministriranjeRobnoBrisanjeZaglavlja(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmAdministriranjeRobnoBrisanjeZaglavlja"),
               QStringLiteral("Robno - Brisanje zaglavlja")) {
    QGroupBox* gJ = grupa(QStringLiteral("Poslovna jedinica:"));
    lePoslovnaJedinica = izborJedinice(gJ, &rbPoslovnaJedinicaSve, &rbPoslovnaJedinicaJedna);
    QGroupBox* gP = grupa(QStringLiteral("Period knjiženja:"));
    // The casts here and below rely on grupa() giving its box a QFormLayout. With another layout
    // type they would yield null, and the addRow calls would dereference it.
    auto* lP = qobject_cast<QFormLayout*>(gP->layout());
    // Radio buttons exclude each other among siblings of one parent, so gP as parent makes period
    // and year alternatives without touching the unit and kind buttons.
    rbPeriod = new QRadioButton(QStringLiteral("Od - do:"), gP);
    rbPeriod->setChecked(true);
    lP->addRow(rbPeriod);
    dtpOdDatuma = datum(gP, QStringLiteral("Od datuma:"), QStringLiteral("dtpOdDatuma"));
    dtpDoDatuma = datum(gP, QStringLiteral("Do datuma:"), QStringLiteral("dtpDoDatuma"));
    rbGodina = new QRadioButton(QStringLiteral("Za godinu:"), gP);
    edtGodina = new QLineEdit(gP);
    edtGodina->setObjectName(QStringLiteral("edtGodina"));
    lP->addRow(rbGodina, edtGodina);
    QGroupBox* gB = grupa(QStringLiteral("Broj dokumenta:"));
    auto* lB = qobject_cast<QFormLayout*>(gB->layout());
    cbBrojDokumenta = new QCheckBox(QStringLiteral("Uključi raspon brojeva"), gB);
    lB->addRow(cbBrojDokumenta);
    edtOdBroja = new QLineEdit(gB);
    edtDoBroja = new QLineEdit(gB);
    edtOdBroja->setAlignment(Qt::AlignRight);
    edtDoBroja->setAlignment(Qt::AlignRight);
    lB->addRow(QStringLiteral("Od broja:"), edtOdBroja);
    lB->addRow(QStringLiteral("Do broja:"), edtDoBroja);
    QGroupBox* gD = grupa(QStringLiteral("Dokumenti:"));
    auto* lD = qobject_cast<QFormLayout*>(gD->layout());
    rbDokumentiSvi = new QRadioButton(QStringLiteral("Svi"), gD);
    rbDokumentiSvi->setChecked(true);
    lD->addRow(rbDokumentiSvi);
    rbDokumentJedan = new QRadioButton(QStringLiteral("Dokument:"), gD);
    leDokument = izbor(gD, QStringLiteral("SELECT ID, Naziv FROM FakturiranjeDokumenti ORDER BY Naziv"),
                       QStringLiteral("leDokument"));
    lD->addRow(rbDokumentJedan, leDokument);
    QGroupBox* gI = grupa(QStringLiteral("Info:"));
    lblBaza = new QLabel(gI);
    mmoInfo = new QPlainTextEdit(gI);
    mmoInfo->setReadOnly(true);
    mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
    btnProvjeri = new QPushButton(QStringLiteral("Provjeri broj zaglavlja i stavki"), gI);
    gI->layout()->addWidget(lblBaza);
    gI->layout()->addWidget(mmoInfo);
    gI->layout()->addWidget(btnProvjeri);
    gumbi(QStringLiteral("&Obriši"));

    // Choosing a real kind also switches the radio button to it. Index 0 or below counts as no
    // choice and leaves the button alone, which lets the "Svi" handler below reset the list
    // without being switched back.
    framework::On(leDokument, &QComboBox::currentIndexChanged, this, [this] {
        if (leDokument->currentIndex() > 0)
            rbDokumentJedan->setChecked(true);
        PodesiMaxBroj();
    });
    framework::On(rbDokumentiSvi, &QRadioButton::clicked, this, [this] {
        leDokument->setCurrentIndex(0);
        PodesiMaxBroj();
    });
    framework::On(lePoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] { PodesiMaxBroj(); });
    // clicked is sent for user clicks and not for setChecked, so the handlers that check a button
    // from code do not come back through here. rbDokumentiSvi is absent because it has its own
    // handler above.
    for (QRadioButton* r :
         {rbPoslovnaJedinicaSve, rbPoslovnaJedinicaJedna, rbPeriod, rbGodina, rbDokumentJedan})
        framework::On(r, &QRadioButton::clicked, this, [this] { PodesiMaxBroj(); });
    // The element type is spelled out because the list mixes TKWDateEdit and QLineEdit pointers,
    // from which no common type can be deduced.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{dtpOdDatuma, dtpDoDatuma, edtGodina})
        framework::On(e, &QLineEdit::editingFinished, this, [this] { PodesiMaxBroj(); });
    framework::On(btnProvjeri, &QPushButton::clicked, this, [this] { btnProvjeriClick(); });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// Fills the defaults on showing: the booking period, the entity's default sales unit and the kind
// "Računi". The number range comes last because PodesiMaxBroj reads all the other conditions.
void TfrmAdministriranjeRobnoBrisanjeZaglavlja::FormShow() {
    TfrmAlat::FormShow();
    const auto p = funkcije::RazdobljeKnjizenja(veza());
    const int godina = QDate::currentDate().year();
    // Each end of the period falls back separately: a missing start becomes 1 January and a
    // missing end 31 December of the current year. The year field follows the end date, so a
    // period from 1.7.2023 to 30.6.2024 gives 2024.
    dtpOdDatuma->SetDate(QDateTime(p.first.isValid() ? p.first : QDate(godina, 1, 1), QTime(0, 0)));
    dtpDoDatuma->SetDate(QDateTime(p.second.isValid() ? p.second : QDate(godina, 12, 31), QTime(0, 0)));
    edtGodina->setText(QString::number(p.second.isValid() ? p.second.year() : godina));
    const QVariant pj =
        framework::Skalar(veza(),
                          QStringLiteral("SELECT ProdajaDefaultPoslovnaJedinicaID FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{"ro", QUuid(radnaOrganizacija()).toString(QUuid::WithoutBraces)}});
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    // findText gives -1 when no such kind exists, and the list then stays as it is. Otherwise the
    // index change runs the handler that checks rbDokumentJedan, so the form opens limited to this
    // one kind.
    const int racuni = leDokument->findText(QStringLiteral("Računi"));
    if (racuni > 0)
        leDokument->setCurrentIndex(racuni);
    // The label is also put into the question before deletion, so the user confirms against a
    // named server and database.
    lblBaza->setText(framework::Skalar(veza(), QStringLiteral("SELECT inet_server_addr()::text || '\\' || "
                                                              "current_database()"))
                         .toString());
    PodesiMaxBroj();
}

// Fills u from the controls and returns false at the first invalid one, leaving u half filled, so
// callers must not use it then. An empty unit or kind ID stands for "all"; a radio button set to
// one with nothing chosen in its list is refused rather than widened to all.
bool TfrmAdministriranjeRobnoBrisanjeZaglavlja::uvjeti(UvjetiBrisanja& u) const {
    u.RadnaOrganizacijaID = radnaOrganizacija();
    if (rbPoslovnaJedinicaJedna->isChecked()) {
        if (lePoslovnaJedinica->currentIndex() <= 0)
            return false;
        u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    }
    if (rbDokumentJedan->isChecked()) {
        if (leDokument->currentIndex() <= 0)
            return false;
        u.DokumentID = odabrano(leDokument);
    }
    // Only one of the two time conditions is filled: with a year Od and Do stay invalid, with a
    // period Godina stays 0. ZaGodinu tells which one applies.
    u.ZaGodinu = rbGodina->isChecked();
    if (u.ZaGodinu) {
        bool ok = false;
        u.Godina = edtGodina->text().trimmed().toInt(&ok);
        if (!ok || u.Godina == 0)
            return false;
    } else {
        // An empty date edit would give no bound: both dates are required.
        u.Od = dtpOdDatuma->Date().toDate();
        u.Do = dtpDoDatuma->Date().toDate();
        if (!u.Od.isValid() || !u.Do.isValid())
            return false;
    }
    u.PoBroju = cbBrojDokumenta->isChecked();
    // Both ends are inclusive of equality in this check: 5 to 5 passes, 10 to 5 is refused, and so
    // is an empty field, because toInt then reports failure.
    if (u.PoBroju) {
        bool a = false, b = false;
        u.OdBroja = edtOdBroja->text().trimmed().toInt(&a);
        u.DoBroja = edtDoBroja->text().trimmed().toInt(&b);
        if (!a || !b || u.OdBroja == 0 || u.DoBroja == 0 || u.DoBroja < u.OdBroja)
            return false;
    }
    return true;
}

// Sets the range to 1 up to the highest number under the other conditions. The range box is
// unchecked while uvjeti() runs, since old or empty numbers would otherwise make it fail and the
// range could never be refilled. Its signals are blocked meanwhile, and its state is restored
// before any return. Invalid conditions leave the fields unchanged.
void TfrmAdministriranjeRobnoBrisanjeZaglavlja::PodesiMaxBroj() {
    UvjetiBrisanja u;
    const bool broj = cbBrojDokumenta->isChecked();
    cbBrojDokumenta->blockSignals(true);
    cbBrojDokumenta->setChecked(false);
    const bool ok = uvjeti(u);
    cbBrojDokumenta->setChecked(broj);
    cbBrojDokumenta->blockSignals(false);
    if (!ok)
        return;
    edtOdBroja->setText(QStringLiteral("1"));
    // najveci stays 0 when no header matches or the lookup fails inside Guard. The range 1 to 0 is
    // then refused by uvjeti() once the range box is checked.
    int najveci = 0;
    framework::Guard([&] { najveci = NajveciBroj(veza(), u); });
    edtDoBroja->setText(QString::number(najveci));
}

bool TfrmAdministriranjeRobnoBrisanjeZaglavlja::btnProvjeriClick() {
    UvjetiBrisanja u;
    if (!uvjeti(u)) {
        framework::WarningBox(QStringLiteral("Neispravno upisani podaci!"));
        return false;
    }
    const BrojZaglavlja b = PrebrojiZaBrisanje(veza(), u);
    // The 1000.0 keeps the division from truncating. For 5000 headers this gives 5 * 144 / 60 = 12
    // minutes, shown below also as 0.2 h.
    const double minute = b.Zaglavlja / 1000.0 * 144.0 / 60.0;
    const QString crta(62, QLatin1Char('-'));
    mmoInfo->setPlainText(crta + QStringLiteral("\nUkupno zaglavlja: ") + QString::number(b.Zaglavlja) +
                          QStringLiteral("\nUkupno stavki:    ") + QString::number(b.Stavke) +
                          QStringLiteral("\n\nPribližno potrebno ") + QString::number(std::llround(minute)) +
                          QStringLiteral(" minuta (") +
                          QLocale().toString(std::round(minute / 60.0 * 10) / 10, 'f', 1) +
                          QStringLiteral(" h)\n") + crta);
    return true;
}

// The conditions are read once, so the counts in the question and the deletion itself use the same
// u.
bool TfrmAdministriranjeRobnoBrisanjeZaglavlja::btnPrikaziClick() {
    UvjetiBrisanja u;
    if (!uvjeti(u)) {
        framework::WarningBox(QStringLiteral("Neispravno upisani podaci!"));
        return false;
    }
    const BrojZaglavlja b = PrebrojiZaBrisanje(veza(), u);
    if (!framework::AskedYes(
            QStringLiteral("U bazi %1 bit će obrisano %2 zaglavlja sa %3 stavki i svi zapisi koji na "
                           "njih upućuju (veze računa i otpremnica, veze dokumenata, veze zapisnika i "
                           "izdatnica, financijske veze, nabavne cijene).\r\n\r\nŽelite obrisati?")
                .arg(lblBaza->text())
                .arg(b.Zaglavlja)
                .arg(b.Stavke)))
        return false;
    mmoInfo->clear();
    btnPrikazi->setEnabled(false);
    bool uspjeh = true;
    try {
        // The deletion runs on the interface thread, so events are processed after each text to
        // let the memo repaint. User input is held back, which keeps a click or key from starting
        // other work on this form in the middle of the transaction.
        ObrisiZaglavlja(veza(), u, [this](const QString& t) {
            mmoInfo->appendPlainText(t);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception& e) {
        uspjeh = false;
        mmoInfo->appendPlainText(QString::fromUtf8(e.what()));
    }
    // The highest number may have dropped with the deleted headers, so the range is worked out
    // again.
    PodesiMaxBroj();
    btnPrikazi->setEnabled(true);
    framework::UpisiAktivnost(QStringLiteral("Administriranje - Robno"), QStringLiteral("Brisanje zaglavlja"),
                              QStringLiteral("Brisanje obavljeno"), {});
    return uspjeh;
}

} // namespace goods::alati
