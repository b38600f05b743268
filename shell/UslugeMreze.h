#pragma once

#include "platform/rtl/Hook.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

namespace shell {

// What the main window's start-up, timers and entity change use of the network module;
// its registration entry point sets them, and one called unset raises with its name.
struct UslugeMreze {
    // Set by the main window: the product web service was offered for this run (not
    // switched off at login), which the service's client asks before every call.
    rtl::Hook<bool()> WebServisPonudjen{"UslugeMreze::WebServisPonudjen"};
    // One operation of the product web service: the answer object, or none on failure.
    rtl::Hook<std::optional<QJsonObject>(const QString& operacija, const QString& metoda,
                                         const QMap<QString, QString>& parametri)>
        PozoviWebApi{"UslugeMreze::PozoviWebApi"};
    // Start-up repair of item lines without an item name (reported to the web service).
    rtl::Hook<bool()> ProvjeriNaziveRobeUStavkama{"UslugeMreze::ProvjeriNaziveRobeUStavkama"};
    // The last steps of start-up, once the user works on an entity: the weather widget, the
    // REST API server and the Socket.IO connections.
    rtl::Hook<void()> PokreniNaKrajuStarta{"UslugeMreze::PokreniNaKrajuStarta"};
    // After the user chose another business entity.
    rtl::Hook<void()> PromjenaRadneOrganizacije{"UslugeMreze::PromjenaRadneOrganizacije"};
};
UslugeMreze& uslugeMreze();

} // namespace shell
