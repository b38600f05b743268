#pragma once

// The internal receipt of a production issue document: the issued goods taken into another unit
// of the entity by an input document of the chosen kind. Each received item keeps the issue value
// of its source item (gross amount, VAT removed after the return fee) and takes the purchase price
// of the goods' newest priced item in the issuing unit; the header is the source's copy with the
// chosen date, number, unit, kind and partner, marked as an "Interna primka" of the source's number
// and date, born "A". One transaction: the header, its items, the link and the source's "O", or
// nothing. The stock form's internal receipt (`goods::skladiste::GeneriranjeIzSkladisnog`) prices otherwise.

#include "goods/skladiste/GeneriranjeIzSkladisnog.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

// The units a production internal receipt may go to: the entity's purchasing units, by name.
QString UpitJedinicaInternePrimke();

// The input-document kind "Interna primka" ("INT-PRIM"), added when missing.
QString IDInternePrimke(ado::TADOConnection& conn);

class InternaPrimkaProizvodnje {
public:
    InternaPrimkaProizvodnje(ado::TADOConnection& conn, QString izvorID);

    // Refused (EGeneriranjeOdbijeno) when the source is gone, no output document or already has a
    // document made from it; a failed write throws EDokumentNijeGeneriran and leaves nothing.
    skladiste::GeneriraniDokumenti Generiraj(const skladiste::NoviDokumentIzSkladisnog& primka);

private:
    ado::TADOConnection& conn_;
    QString izvorID_;
};

} // namespace goods::proizvodnja
