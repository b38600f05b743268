#pragma once

#include "framework/Upit.h"

#include <QList>
#include <QString>

class QComboBox;

namespace ado {
class TADOConnection;
}
namespace framework {
class FormRegistry;
}

namespace sales::dokumenti {

class TfrmFakturiranjeKnjizenje;

// The document dialogs of the operations on whole documents ("StornirajDokument",
// "KopirajDokument", "StornirajIGenerirajDokumentProdaje", "RacunZaPredujam", "DokumentIzlazaIzXml",
// "PreracunZbogKorekcije"), registered for the header/items forms.
void registrirajOperacijeDokumenata(framework::FormRegistry& registar);

// Fills a lookup combo box from a query whose first column is the ID and second the text shown;
// selects `odabrano` when it is listed. Values go in as ":name" parameters.
void PopuniPadajuci(QComboBox* cmb, ado::TADOConnection& conn, const QString& sql,
                    const QString& odabrano = {}, const QList<framework::Vrijednost>& vrijednosti = {});
// The ID of the chosen entry, empty for none.
QString OdabraniID(const QComboBox* cmb);

// A column of the current business entity's row, as the document forms read it.
QString PodatakSubjekta(const QString& kolona);

} // namespace sales::dokumenti
