#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The messages of validating the XML file against the schema (an .xsd file); empty when the file
// is valid.
QString greskeSheme(const QString& datoteka, const QString& shema);

// The failed rules (not warnings) of the file under a Schematron rule set compiled to XSLT (run
// by Saxon-HE), each as "id: text"; empty when it passes, one line with the reason when the
// rules could not be run.
QStringList pogreskePravila(const QString& datoteka, const QString& xslt);

} // namespace testsupport
