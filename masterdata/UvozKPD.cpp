/*
 * Adds an import button to the register's form and handles its click: the chosen file is read
 * whole, handed to UveziKPD on the connection of the register's own query, and the outcome is
 * shown in a message.
 */
#include "masterdata/UvozKPD.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"

#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QPushButton>
#include <stdexcept>

namespace masterdata {

void KPDDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    auto* uvoz = new QPushButton(QStringLiteral("Uvoz iz datoteke..."), f);
    uvoz->setObjectName(QStringLiteral("btnUvozKPD"));
    uvoz->setToolTip(QStringLiteral("Klasifikacija proizvoda po djelatnostima (KPD 2025) Državnog zavoda za "
                                    "statistiku: CSV datoteka sa stupcima \"Šifra\" i \"Naziv\""));
    // The button is already a child of the form, which deletes it; the layout only gives it its
    // place, so a navigator without a parent or layout is passed over.
    if (QLayout* l = f->dbnCommand->parentWidget() ? f->dbnCommand->parentWidget()->layout() : nullptr)
        l->addWidget(uvoz);
    framework::On(uvoz, &QPushButton::clicked, f, [f] {
        const QString put = QFileDialog::getOpenFileName(f, QStringLiteral("Uvoz KPD 2025"), QString(),
                                                         QStringLiteral("CSV (*.csv);;Sve datoteke (*)"));
        // An empty path means the user cancelled the dialog.
        if (put.isEmpty())
            return;
        QFile d(put);
        if (!d.open(QIODevice::ReadOnly)) {
            framework::ShowMessage(QStringLiteral("Datoteku nije moguće otvoriti: ") + put);
            return;
        }
        try {
            const UvezeniKPD u = UveziKPD(*f->qMain->Connection(), d.readAll());
            // The import writes past the open query, so the list shows the new codes only after it
            // is read again.
            f->qMain->Requery();
            framework::ShowMessage(
                QStringLiteral("Uvezeno je %1 šifara KPD-a, od toga %2 područja (sektora).")
                    .arg(u.sifre)
                    .arg(u.sektori));
        } catch (const std::runtime_error& e) {
            framework::ShowMessage(QStringLiteral("KPD nije uvezen.\r\n\r\n") + QString::fromUtf8(e.what()));
        }
    });
}

} // namespace masterdata
