#pragma once

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/Hook.h"

#include <QDate>
#include <QString>

namespace shell {

// What the main window asks of the fiscal routines of the shared functions; their
// registration entry point sets them, and one called unset raises with its name.
struct UslugeFiskalizacije {
    // Receipts of the business entity still without a JIR (till and sales), for the warning
    // after a change of business entity.
    rtl::Hook<int(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID)> BrojNefiskaliziranihRacuna{
        "UslugeFiskalizacije::BrojNefiskaliziranihRacuna"};
};
UslugeFiskalizacije& uslugeFiskalizacije();

// The refusal of cash and POS receipts while fiscalization is not in force, with the start
// date, or where to enter it when there is none; every opener of receipts and the reception's
// bill refuse in these words.
QString PorukaFiskalizacijaNijeAktivna(const QDate& pocetak);

} // namespace shell
