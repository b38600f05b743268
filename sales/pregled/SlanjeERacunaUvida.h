#pragma once

// The overview's e-invoice run: the norm and validation chosen for the entity's intermediary and
// the date, then every selected document handed in turn to the e-invoice engine, which the
// program installs (the engine lives in a module beside this one).

#include "platform/rtl/Hook.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace ado {
class TDataSet;
}

namespace sales::pregled {

struct NacinSlanjaERacuna {
    QString norma;      // "HR": Croatian rules; "EU": EN 16931 only
    QString validacija; // "HITNO": validated as urgent; "NE": not validated
};

// "EU" with urgent validation (none when "Validacija XML-a:" is off); "HR" for the ePoslovanje
// intermediary and for every document sent from 1 January 2026 on.
NacinSlanjaERacuna OdrediNacinSlanja(const QString& posrednik, bool validacija, const QDate& danas);

struct ZahtjevERacunaUvida {
    NacinSlanjaERacuna nacin;
    QString nazivVrsteDokumenta; // the row's document kind, for the printed copy
    bool grupiraniIspis = false; // the chosen kind's print grouped by goods and price
    bool pdfPrilog = false;
    bool slanje = true; // false: built, printed, backed up and closed only
    ado::TDataSet* zaglavlje = nullptr;
};

struct UslugeERacunaUvida {
    rtl::Hook<QString()> NazivPosrednika{"UslugeERacunaUvida::NazivPosrednika"};
    // One document to its buyer; the engine's message comes back (empty: nothing to say).
    rtl::Hook<QString(const ZahtjevERacunaUvida&)> NapraviIPosaljiERacun{
        "UslugeERacunaUvida::NapraviIPosaljiERacun"};
};
UslugeERacunaUvida& uslugeERacunaUvida();

// Every document of `izabrani` in that order: `pozicioniraj` stands the list on it and names
// its document kind (false: the row is gone and skipped), then the engine is called. Each
// non-blank message adds "\r\n- " and the message to the report that comes back.
QString PosaljiERacuneUvida(const QStringList& izabrani,
                            const std::function<bool(const QString& id, QString& nazivVrste)>& pozicioniraj,
                            const ZahtjevERacunaUvida& zahtjev);

} // namespace sales::pregled
