#pragma once

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QTime>

namespace sales::dokumenti {

// The retail kind "Računi krajnja potrošnja": a new receipt of the entity waits while one of its
// receipts of a kind of that name has no payment recorded (all five payment columns empty).
// Answers the refusal naming the first such receipt's number, or an empty text.
QString NeplaceniRacunKrajnjePotrosnje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);

// A header's delivery time against the control times of its delivery period: times of day, both
// bounds inclusive. A period without both control times, or a header without a time, passes.
bool DostavnoVrijemeUPeriodu(const QTime& od, const QTime& doVremena, const QTime& vrijeme);

} // namespace sales::dokumenti
