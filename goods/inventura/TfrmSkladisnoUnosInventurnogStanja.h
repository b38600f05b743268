#pragma once

#include "goods/purchasing/TfrmNabavaKnjizenje.h"

namespace goods::inventura {

// "Unos inventurnog stanja": the stock-taking documents (kind "Inventura") on the purchase-document
// form, opened by the stock module; the kind is always "Inventura", a line takes its counted
// quantity and its prices come from the unit's price list.
class TfrmSkladisnoUnosInventurnogStanja : public purchasing::TfrmNabavaKnjizenje {
    Q_OBJECT
public:
    TfrmSkladisnoUnosInventurnogStanja(QWidget* owner, const QString& modul);

    void FormShow() override;
    // Moves the header list to the document; false when the form does not list it.
    bool PrikaziDokument(const QString& zaglavljeID);
    // "Ažuriraj nabavne cijene" of the current document (AzurirajNabavneCijene); false when
    // nothing was done (the header in edit, no lines).
    bool mnuAzurirajNabavneCijeneClick();

    QAction* mnuAzurirajNabavneCijene;
};

} // namespace goods::inventura
