/*
 * Shows a small notice with an information icon and a fixed text, which accepts itself one second
 * after being shown.
 */
#include "framework/izvjestaj/TfrmIzvjestajInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace framework::izvjestaj {

TfrmIzvjestajInfo::TfrmIzvjestajInfo(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("IzvjestajInfo"));
    // Closing also deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Izvještaj"));
    auto* layout = new QHBoxLayout(this);
    auto* image = new QLabel(this);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(image);
    layout->addWidget(new QLabel(QStringLiteral("Izvještaj je poslan na pisač."), this));
}

void TfrmIzvjestajInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Dropped if the dialog is destroyed first.
    QTimer::singleShot(1000, this, &QDialog::accept);
}

} // namespace framework::izvjestaj
