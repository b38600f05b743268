#pragma once

// The body of the HTML print of a production goods document (a delivery note of production, a
// production document, an order to production): the caller has opened the report and written the
// page head and <body>; this writes one or more copies of the document (the parameter block as the
// report header, the descriptions and the kind's texts, the items with the input or output columns
// and their totals, the pieces, goods codes, texts and LOT lines under an item, the signatures) and
// the caller closes the page. Texts from the database are escaped; their line breaks become <br>.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

void IspisiDokumentProizvodnje(ado::TADOConnection& conn, const QString& ZaglavljeID,
                               const QString& NazivDokumenta, int BrojKopija, bool Ulazni, bool Izlazni,
                               bool BezIznosa);

// The partner's e-mail of the document printed last (empty when it read no row), for the callers
// that open the report viewer with a default recipient.
QString EmailPartneraDokumentaProizvodnje();

} // namespace goods::proizvodnja
