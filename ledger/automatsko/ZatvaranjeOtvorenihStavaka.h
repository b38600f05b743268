#pragma once

// The rules of closing one open item against another on the open-items card: the proposed
// amounts, the allowed range of the amounts the user confirms, and the condition that picks the
// counter items of a matching mode. Xd, Xc are the open debit and credit of the item being
// closed, Yd, Yc those of the counter item; A closes the counter item's debit side, B its credit.

#include "platform/rtl/Currency.h"

#include <QString>

namespace ledger::automatsko {

struct OtvoreniIznosi {
    rtl::Currency Xd, Xc, Yd, Yc;
};

struct IznosiZatvaranja {
    rtl::Currency A, B;
};

enum class NacinZatvaranja { Jednak, Priblizan, Svi };

// The amounts proposed for the pairing.
IznosiZatvaranja PredloziIznoseZatvaranja(const OtvoreniIznosi& o);
// Empty when A and B are allowed for the pairing, else the message of the last rule they break.
QString ProvjeriIznoseZatvaranja(const OtvoreniIznosi& o, const IznosiZatvaranja& i);
// The SQL condition over the counter rows' DugovniOtvoren and PotrazniOtvoren for the item's open
// debit D and credit P and the tolerance T.
QString UvjetZatvaranja(NacinZatvaranja nacin, rtl::Currency D, rtl::Currency P, rtl::Currency T);

} // namespace ledger::automatsko
