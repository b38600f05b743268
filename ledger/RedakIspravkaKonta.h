#pragma once

// The correction row on a chart's account card: the account's row of the chart's correction
// table follows the current account (read again on a scroll unless it is being edited), goes
// into edit with the account, or is begun with a new key when the account has none or is new,
// and is given up with the account. The general ledger's chart and the non-profit chart both
// keep it; the non-profit chart compares and binds the keys in its lower-case form.

#include <QList>
#include <QString>

#include <functional>

namespace ado {
class TADOQuery;
class TDataSet;
} // namespace ado

namespace framework {
class TKWLookupEdit;
}

namespace ledger {

class RedakIspravkaKonta {
public:
    // qMain: the chart's accounts; qIspravka: its correction row, with the parameter "K" for the
    // account's key; kljuc turns an account's key into the form the row is bound and compared by
    // (none: the key as it is).
    RedakIspravkaKonta(ado::TADOQuery& qMain, ado::TADOQuery& qIspravka,
                       std::function<QString(const QString&)> kljuc = {});

    // The card's correction-account fields, shown again after each read.
    QList<framework::TKWLookupEdit*> polja;

    // Reads the current account's correction row and shows it in the fields.
    void Prikazi();
    void NakonPomaka();
    void NakonIzmjene(ado::TDataSet& konto);
    void NakonDodavanja();
    void PrijeOdustajanja();

private:
    QString kljucKonta(const QString& id) const;
    void zapocniRedak();

    ado::TADOQuery& qMain;
    ado::TADOQuery& qIspravka;
    std::function<QString(const QString&)> kljuc;
};

} // namespace ledger
