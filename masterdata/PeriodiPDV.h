#pragma once

// Legal-form and VAT periods of a business entity (RadneOrganizacijePravnostIPDV): the date
// rules of dated period tables, and the warning when an older period is edited.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace masterdata {

inline const QString kNijeZadnji = QStringLiteral("Pozor! Mijenjate zapis koji nije zadnji.");
inline const QString kIzjavaNijeUPDV = QStringLiteral(
    "Poslovni subjekt nije u sustavu PDV-a pa prema čl.90. st.2 Zakona o PDV-u PDV nije obračunat.");

class PeriodiPDV {
public:
    explicit PeriodiPDV(ado::TADOConnection& conn) : conn_(conn) {}
    // The same rules over another dated period table and its key column.
    PeriodiPDV(ado::TADOConnection& conn, const QString& tablica, const QString& kljuc)
        : conn_(conn), tablica_(tablica), kljuc_(kljuc) {}

    // Why the period cannot be saved ("Neispravno upisan datum:" and the rule's lines); empty
    // when it can. novi: the row is being inserted; an invalid date counts as not given.
    QString ProvjeriPeriod(bool novi, const QString& ID, const QString& ROID, const QDate& od,
                           const QDate& doDatuma) const;
    // The warning shown when an edit starts on a period other than the newest (RecNo of
    // RecordCount, 1-based); empty for the newest.
    static QString UpozorenjeIzmjene(int recNo, int recordCount);

private:
    ado::TADOConnection& conn_;
    QString tablica_ = QStringLiteral("RadneOrganizacijePravnostIPDV");
    QString kljuc_ = QStringLiteral("RadnaOrganizacijaID");
};

} // namespace masterdata
