/*
 * Counts the users of libxml2, libxslt, xmlsec and OpenSSL in the process, initializing on the
 * first start and cleaning up on the last stop. gMutex guards the counter and the ownership flag,
 * while a second mutex guards the list of release callbacks. The last stop runs those callbacks
 * under the engine's lock before it shuts xmlsec down.
 */
#include "fiskal/KriptoBiblioteke.h"

#include "fiskal/EFiskalizacija.h"
#include "fiskal/ProgramLog.h"

#include <libxml/parser.h>
#include <libxslt/xslt.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <xmlsec/crypto.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmlsec.h>

#include <vector>

namespace fiskal {

namespace {

std::mutex gMutex;
int gCount = 0;
// Started by someone else in the process (a test double, another library): not ours to stop.
bool gExternal = false;
std::mutex gOslobadjanjaMutex;
std::vector<void (*)()> gOslobadjanja;

} // namespace

std::recursive_mutex& FiskalnaKriticnaSekcija() {
    // A function-local static is built on first use, so the lock is ready even for code that runs
    // during static initialization.
    static std::recursive_mutex m;
    return m;
}

namespace KriptoBiblioteke {

bool pokreni() {
    std::lock_guard lock(gMutex);
    if (gCount > 0) {
        ++gCount;
        return true;
    }
    try {
        xmlInitParser();
        xmlIndentTreeOutput = 1;
        xmlThrDefIndentTreeOutput(1);
        // Identifiers are registered explicitly where a signature needs them; outside
        // documents are never allowed to load external DTDs or entities.
        if (xmlSecPtrListIsValid(xmlSecTransformIdsGet()) &&
            xmlSecPtrListGetSize(xmlSecTransformIdsGet()) > 0) {
            // A filled transform list means xmlsec is already running; initializing it again is
            // skipped and zaustavi leaves it running.
            gExternal = true;
        } else {
            gExternal = false;
            if (xmlSecInit() < 0)
                throw EFiskalizacija(" Ne mogu inicializirati XML engine");
            if (xmlSecCheckVersionExt(1, 2, 18, xmlSecCheckVersionABICompatible) != 1)
                throw EFiskalizacija(" Neispravna verzija libxmlsec.dll");
            if (xmlSecCryptoAppInit(nullptr) < 0)
                throw EFiskalizacija(" Ne mogu inicializirati crypto api");
            if (xmlSecCryptoInit() < 0)
                throw EFiskalizacija(" Ne mogu pokrenuti crypto api");
        }
        OpenSSL_add_all_algorithms();
        ERR_load_crypto_strings();
        // Reached only when each step succeeded, so a failed start leaves the count at 0 and needs
        // no stop.
        ++gCount;
        return true;
    } catch (const EFiskalizacija& e) {
        ProgramLog::addException(e);
        return false;
    }
}

void zaustavi() {
    std::lock_guard lock(gMutex);
    // A stop without a start is ignored and cannot drive the count negative. With two users the
    // first stop takes 2 to 1 and returns; the second goes on.
    if (gCount == 0 || --gCount > 0)
        return;
    std::vector<void (*)()> oslobadjanja;
    {
        // The list is copied so that its mutex is free while the callbacks run. It is not emptied,
        // so they run again after a later restart.
        std::lock_guard listLock(gOslobadjanjaMutex);
        oslobadjanja = gOslobadjanja;
    }
    {
        std::lock_guard keyLock(FiskalnaKriticnaSekcija());
        for (auto* oslobodi : oslobadjanja)
            oslobodi();
    }
    if (!gExternal) {
        xmlSecCryptoShutdown();
        xmlSecCryptoAppShutdown();
        xmlSecShutdown();
    }
    xsltCleanupGlobals();
}

void priZaustavljanju(void (*oslobodi)()) {
    std::lock_guard lock(gOslobadjanjaMutex);
    for (auto* f : gOslobadjanja)
        if (f == oslobodi)
            return;
    gOslobadjanja.push_back(oslobodi);
}

} // namespace KriptoBiblioteke

} // namespace fiskal
