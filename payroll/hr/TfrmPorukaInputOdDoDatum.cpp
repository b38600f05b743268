/*
 * Asks for two dates as text and hands them to the caller as QDate values once they pass
 * ProvjeriDatumeKopije. The constructor prefills the fields, and btnPrihvatiClick parses, checks
 * and stores them before closing with accept(). After a cancel DatumZakljucenja and NoviOdDatum
 * are still invalid, so the caller should read them only on acceptance.
 */
#include "payroll/hr/TfrmPorukaInputOdDoDatum.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "payroll/hr/RadnaMjesta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace payroll::hr {

namespace {

QDate Procitaj(const QLineEdit* e) {
    // Reads 1.3.2026 as well as the prefilled form 01.03.2026. Empty text and an impossible date
    // such as 31.2.2026 both give an invalid QDate.
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

} // namespace

TfrmPorukaInputOdDoDatum::TfrmPorukaInputOdDoDatum(QWidget* owner, const QDate& min, const QDate& danas)
    : QDialog(owner), minDatum(min) {
    setObjectName(QStringLiteral("frmPorukaInputOdDoDatum"));
    setWindowTitle(QStringLiteral("Poruka"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* forma = new QFormLayout(this);
    edtDoDatuma = new QLineEdit(this);
    edtDoDatuma->setObjectName(QStringLiteral("edtDoDatuma"));
    edtOdDatuma = new QLineEdit(this);
    edtOdDatuma->setObjectName(QStringLiteral("edtOdDatuma"));
    forma->addRow(QStringLiteral("Datum zaključenja:"), edtDoDatuma);
    forma->addRow(QStringLiteral("Novi od datuma:"), edtOdDatuma);
    auto* gumbi = new QHBoxLayout;
    btnPrihvati = new QPushButton(QStringLiteral("Prihvati"), this);
    btnPrihvati->setObjectName(QStringLiteral("btnPrihvati"));
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    gumbi->addWidget(btnPrihvati);
    gumbi->addWidget(btnOdustani);
    forma->addRow(gumbi);
    // With danas 15.2.2026 the proposal is 31.12.2025 and 1.1.2026. Without a proposal the closing
    // date stays empty and the old from-date is only a starting point to type over.
    if (const auto p = PredlozeniDatumiKopije(danas)) {
        edtDoDatuma->setText(p->first.toString(QStringLiteral("dd.MM.yyyy")));
        edtOdDatuma->setText(p->second.toString(QStringLiteral("dd.MM.yyyy")));
    } else if (min.isValid()) {
        edtOdDatuma->setText(min.toString(QStringLiteral("dd.MM.yyyy")));
    }
    edtDoDatuma->setFocus();
    // Comes after all rows are added, because sizeHint() is computed from the layout's contents.
    setFixedSize(sizeHint());
    framework::On(btnPrihvati, &QPushButton::clicked, this, [this] { btnPrihvatiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmPorukaInputOdDoDatum::btnPrihvatiClick() {
    const QDate zakljucenje = Procitaj(edtDoDatuma);
    const QDate noviOd = Procitaj(edtOdDatuma);
    const QString poruka = ProvjeriDatumeKopije(zakljucenje, noviOd, minDatum);
    if (!poruka.isEmpty()) {
        // One text can carry several failures, separated by line breaks, and each is shown as its
        // own message.
        for (const QString& red : poruka.split(QStringLiteral("\r\n")))
            framework::ShowMessage(red);
        return;
    }
    DatumZakljucenja = zakljucenje;
    NoviOdDatum = noviOd;
    accept();
}

} // namespace payroll::hr
