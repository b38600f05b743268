#pragma once

// The rules of the quick add of a goods or service item from a document: the proposed code,
// the uniqueness of code, catalogue code and bar code, the KPD code and the VAT rate, and the
// KPD levels shown when a code is chosen.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace masterdata {

struct NovaRoba {
    QString ID, Oznaka, KataloskaOznaka, BarCode;
    QString PorezNaDodanuVrijednostID;
    QString KpdOznaka; // the text of the KPD code edit
};

// The duplicate messages against the first other goods item that shares a non-empty code,
// catalogue code or bar code with the new one: one message per value equal in both.
QStringList ProvjeriJedinstvenostRobe(ado::TADOConnection& conn, const NovaRoba& r);

// The checks of the "Potvrdi" button in their order: duplicates, then the KPD code (empty or
// the 8 characters of a six-digit code), then the VAT rate. Empty: the item may be saved.
QStringList ProvjeriNovuRobu(ado::TADOConnection& conn, const NovaRoba& r);

// The code prefix of the entity for a new item: the raw-material prefix for raw material, the
// new-goods prefix otherwise; empty when not set.
QString PrefiksOznakeRobe(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, bool repromaterijal);

// The proposed code: the first free number (prvaSlobodna) or the one after the highest, with
// the prefix; restricted to the goods of a classifier when one is given (then without prefix).
QString PredloziOznakuRobe(ado::TADOConnection& conn, const QString& prefiks, bool prvaSlobodna,
                           const QString& klasifikatorID = {});

// "Odabrali ste KPD: " with the six levels of an 8-character code and their names; empty for a
// code of another length.
QString OpisKPD(ado::TADOConnection& conn, const QString& oznaka);

// The KPD code the lookup starts on for an entity's activity code: a 5-character value as it
// is, a 4-character one as "NN.NN"; empty otherwise.
QString KPDIzSifreDjelatnosti(const QString& sifraDjelatnosti);

} // namespace masterdata
