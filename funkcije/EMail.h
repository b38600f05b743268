#pragma once

// E-mail from the workstation through the SMTP server of the general settings (the report
// output's client), the check of typed addresses, and files to and from Base64 text.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace funkcije {

// Sends one message with one attached file. The sender is the user's EMail_From, else the
// company's EMailAdresa, else the entity's EMail. Nothing is sent (false) when a setting,
// the recipients, subject, body or the file is missing, or a secure server lacks a login.
// Never shows a message and never raises; a failure is written through `dnevnik` when the
// caller passes one (the program passes the log of its debug mode).
bool PosaljiEMail(ado::TADOConnection& conn, int userId, const QString& RadnaOrganizacijaID,
                  const QString& primatelji, const QString& privitak, const QString& naslov,
                  const QString& tijelo, const std::function<void(const QString&)>& dnevnik = {});

// One address or several separated by ";" (blanks and one trailing ";" are ignored); true
// when every one is valid, also in the form "Name <address>".
bool ProvjeriEMailAdresu(const QString& adrese);
// True when the Perl-compatible regular expression finds a match in the text.
bool OdgovaraRegularnomIzrazu(const QString& tekst, const QString& izraz);

// The file's bytes in MIME Base64 (lines of 76 characters separated by CR LF); empty and a
// message on failure.
QByteArray KodirajDatotekuUBase64(const QString& putanja);
// Decodes the text (line breaks ignored) into the file, created anew; false and a message
// on failure.
bool DekodirajBase64UDatoteku(const QString& putanja, const QByteArray& base64);

} // namespace funkcije
