#pragma once

// "Knjiga prometa po karticama" of the modules "Prodaja", "Recepcija" and "POS blagajna": the
// period, the unit, the document class and kind and the card; the book is KnjigaPrometaPoKarticama's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/KnjigaPrometaPoKarticama.h"

namespace sales::analize {

class TfrmFakturiranjeIspisKnjigaPrometaPoKarticama : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisKnjigaPrometaPoKarticama(QWidget* owner, ado::TADOConnection& conn,
                                                  const QString& modul);

    reports::GrupaFiltera *grpKlasa, *grpDokumenti, *grpKartice;
    ParametriKnjigePoKarticama zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;
};

} // namespace sales::analize
