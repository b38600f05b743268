#pragma once

// "Kopiraj datoteku" of the e-filing forms: a save dialog titled "Kopiranje XML datoteke" in the
// file's folder with its name preset (the extension xml added when none is typed), then the
// written file copied to the chosen name, "Datoteka je uspješno kopirana!" or the failure with the
// system's text.

#include <QString>

class QWidget;

namespace tax {

void KopirajXmlDatoteku(QWidget* owner, const QString& mapa, const QString& datoteka);

} // namespace tax
