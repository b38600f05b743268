/*
 * Asks for a target through a save dialog, copies the XML file there and reports the outcome in a
 * message.
 */
#include "tax/KopiranjeXmlDatoteke.h"

#include "framework/Poruke.h"
#include "shell/CommonFiles.h"

#include <QFileDialog>
#include <exception>

namespace tax {

void KopirajXmlDatoteku(QWidget* owner, const QString& mapa, const QString& datoteka) {
    QFileDialog dlg(owner, QStringLiteral("Kopiranje XML datoteke"), mapa,
                    shell::FilterDijaloga(QStringLiteral("XML datoteke|*.xml")));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("xml"));
    dlg.selectFile(datoteka);
    // Cancelling ends quietly, with no copy and no message.
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    // A failed copy skips the success message, and its exception becomes an error box instead of
    // reaching the caller.
    try {
        shell::KopirajDatoteku(datoteka, dlg.selectedFiles().first());
        framework::ShowMessage(QStringLiteral("Datoteka je uspješno kopirana!"));
    } catch (const std::exception& e) {
        framework::ErrorBox(QStringLiteral("Kopiranje datoteke nije uspjelo!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
    }
}

} // namespace tax
