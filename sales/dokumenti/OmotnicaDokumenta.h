#pragma once

#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// The four address lines of a document's envelope from its partner: Naziv1, Naziv2, Adresa, and
// the post office's number and name. No partner (or an unknown one): four empty lines.
QStringList AdresaOmotnice(ado::TADOConnection& conn, const QString& poslovniPartnerID);

} // namespace sales::dokumenti
