#pragma once

// "Skladišno - Ispis dokumenata": unit, document kinds of the stock classes (or all input or
// output kinds), the conditions page and a page per document, the period and the number range.
// The print is IspisSkladisnihDokumenata's.

#include "goods/izvjestaji/IspisSkladisnihDokumenata.h"
#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::izvjestaji {

class TfrmSkladisnoIspisDokumenata : public TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisDokumenata(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox *cbIspisUvjeta, *cbIspisDokumentaNaZasebnojStranici;
    ParametriIspisaDokumenata Parametri() const;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;
};

} // namespace goods::izvjestaji
