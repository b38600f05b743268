#pragma once

// What the till's dialogs use of other parts of the program: the staff identification of the
// sales module, the product web service and the review of online orders. The composition root
// and the module's entry point set them; one called unset raises with its name.

#include "platform/rtl/Hook.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

class QWidget;

namespace pos::dijalozi {

// The identification's answer when the cashier chose to leave the till.
inline constexpr int kMrContinue = 11;

// The identification's answer: its modal result and the identified staff member's ID.
struct IdentifikacijaDjelatnika {
    int rezultat = 0;
    QString djelatnikID;
};

// What the online-order review is opened with.
struct PregledNarudzbi {
    QString zaglavlja, stavke;
    QString radnaOrganizacijaID, poslovnaJedinicaID, blagajnaID;
};

struct UslugeDijaloga {
    // "Identifikacija djelatnika" with the card reader on or off at start, among the staff who
    // may work at the entity's tills.
    rtl::Hook<IdentifikacijaDjelatnika(QWidget* owner, bool InicijalnoUkljuciMagnetniIdentifikator,
                                       const QString& radnaOrganizacijaID)>
        IdentificirajDjelatnika{"pos::dijalozi::UslugeDijaloga::IdentificirajDjelatnika"};
    // One operation of the product web service: the answer object, or none on failure.
    rtl::Hook<std::optional<QJsonObject>(const QString& operacija, const QString& metoda,
                                         const QMap<QString, QString>& parametri)>
        PozoviWebApi{"pos::dijalozi::UslugeDijaloga::PozoviWebApi"};
    // The review of online orders (TfrmPOSWelmoServiceProvjeraNarudzbi); the table number of the
    // accepted order (its FOutBrojStola), empty when none.
    rtl::Hook<QString(QWidget* owner, const PregledNarudzbi& p)> PregledajNarudzbe{
        "pos::dijalozi::UslugeDijaloga::PregledajNarudzbe"};
};

UslugeDijaloga& uslugeDijaloga();

} // namespace pos::dijalozi
