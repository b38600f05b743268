/*
 * Keeps qIspravka on the row that belongs to the account current in qMain. Reading is done in
 * Prikazi alone, and the handlers call it before they edit or begin a row. Posting is left to the
 * caller.
 */
#include "ledger/RedakIspravkaKonta.h"

#include "framework/FormHelpers.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <utility>

namespace ledger {

RedakIspravkaKonta::RedakIspravkaKonta(ado::TADOQuery& qMain, ado::TADOQuery& qIspravka,
                                       std::function<QString(const QString&)> kljuc)
    : qMain(qMain), qIspravka(qIspravka), kljuc(std::move(kljuc)) {}

QString RedakIspravkaKonta::kljucKonta(const QString& id) const {
    return kljuc ? kljuc(id) : id;
}

void RedakIspravkaKonta::Prikazi() {
    if (!qIspravka.Connection())
        qIspravka.SetConnection(qMain.Connection());
    for (framework::TKWLookupEdit* e : polja)
        if (!e->LookupDataSet->Active()) {
            // The cast is unchecked, so the fields in polja must look up through a TADOQuery.
            static_cast<ado::TADOQuery*>(e->LookupDataSet)->SetConnection(qMain.Connection());
            e->LookupDataSet->Open();
        }
    qIspravka.Close();
    // An empty chart binds an empty key instead of reading an ID from a missing record.
    qIspravka.Parameters.ParamByName("K").SetValue(
        qMain.IsEmpty() ? QString() : kljucKonta(qMain.FieldByName("ID").AsString()));
    qIspravka.Open();
    for (framework::TKWLookupEdit* e : polja)
        e->PrikaziPolje();
}

void RedakIspravkaKonta::NakonPomaka() {
    if (!ado::InEditModes(qIspravka.State()))
        Prikazi();
}

void RedakIspravkaKonta::NakonIzmjene(ado::TDataSet& konto) {
    // Both keys go through kljuc, so two spellings of one key do not cause another read. A row
    // left from a different account is read again before it is edited.
    if (!qIspravka.Active() || qIspravka.IsEmpty() ||
        kljucKonta(qIspravka.FieldByName("KontoID").AsString()) !=
            kljucKonta(konto.FieldByName("ID").AsString()))
        Prikazi();
    if (qIspravka.IsEmpty())
        zapocniRedak();
    else
        qIspravka.Edit();
}

void RedakIspravkaKonta::NakonDodavanja() {
    Prikazi();
    zapocniRedak();
}

void RedakIspravkaKonta::PrijeOdustajanja() {
    if (ado::InEditModes(qIspravka.State()))
        qIspravka.Cancel();
}

void RedakIspravkaKonta::zapocniRedak() {
    qIspravka.Append();
    qIspravka.FieldByName("ID").SetAsString(framework::NoviGUID());
}

} // namespace ledger
