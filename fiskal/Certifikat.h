#pragma once

#include "fiskal/FiskalniZapisi.h"
#include "fiskal/Pkcs12Cache.h"

#include <QString>
#include <cstddef>
#include <memory>

namespace fiskal {

// Bytes as upper-case hexadecimal, two digits a byte.
QString toHexUpper(const unsigned char* data, std::size_t n);

// The private key and certificate of a PKCS#12 file (kept between calls). Each failure
// throws EFiskalizacija with the caller's message for it; msgNoKey null: a file without a
// private key is accepted.
std::shared_ptr<const Pkcs12Content> procitajPkcs12(const QString& path, const QString& password,
                                                    const char* msgStream, const char* msgRead,
                                                    const char* msgPkcs12, const char* msgParse,
                                                    const char* msgNoKey);

// The data of the certificate in a PKCS#12 file; on failure UspjesnaObrada is false and
// PorukaGreske tells why. Takes no lock.
TX509Podaci PodaciCertifikata(const QString& aPCKS12Datoteka, const QString& aPCKS12Lozinka);

} // namespace fiskal
