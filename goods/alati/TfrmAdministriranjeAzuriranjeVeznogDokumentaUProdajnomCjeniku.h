#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::alati {

// "Ažuriranje veznog dokumenta u prodajnom cjeniku": each current line of a unit's valid sales
// list linked to the latest receipt line of the chosen kind at its price (AlatiArtikala).
class TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmAdministriranjeAzuriranjeVeznogDokumentaUProdajnomCjeniku(QWidget* owner);

    QComboBox* leDokument;
    QComboBox* lePoslovnaJedinica;

    bool btnPrikaziClick();
};

} // namespace goods::alati
