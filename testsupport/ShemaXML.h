#pragma once

#include <QString>

namespace testsupport {

// The messages of validating the XML file against the schema (an .xsd file); empty when the file
// is valid.
QString greskeSheme(const QString& datoteka, const QString& shema);

} // namespace testsupport
