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

// What the user reads after the message that a statutory file was written when the program holds
// no official schema of its form ("ObrazacURA 1.0"): it was checked for form only and nothing of
// it is recorded as filed (two line ends first, as it follows the file's location).
inline QString napomenaBezSheme(const QString& obrazac) {
    return QString::fromUtf8("\r\n\r\nDatoteka je provjerena samo na ispravnost oblika XML-a: program nema "
                             "službenu XML shemu obrasca ") +
           obrazac +
           QString::fromUtf8(
               " pa datoteka nije provjerena prema njoj.\r\nObrazac zato NIJE zapisan kao predan.");
}

} // namespace testsupport
