#pragma once

#include "goods/nabava/DatotekaDBF.h"

#include <QDateTime>
#include <QVariantMap>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// Puts the rows of a file's table into a temporary table of the transaction (dropped at its
// end): `zapis` the record number, then one text column per file column (names in lower case),
// in one statement, so that the import's steps are set-based statements over it.
void UcitajUPrivremenu(ado::TADOConnection& conn, const QString& ime, const TablicaDatoteke& t);

// Runs a statement with ":name" parameters, binding those of `vrijednosti` it names; the number
// of rows it touched.
int IzvrsiSParametrima(ado::TADOConnection& conn, const QString& sql, const QVariantMap& vrijednosti);

// The headers an import wrote without a fiscal number, listed in the temporary table
// uvoz_nova_zaglavlja (ID uuid) of the transaction: per counter (kind and unit) its lock and last
// number, then the headers numbered on from it in the order of their dates and numbers, with
// `sada` as their issue time.
void DodijeliFiskalneBrojeve(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QDateTime& sada);

} // namespace goods::nabava
