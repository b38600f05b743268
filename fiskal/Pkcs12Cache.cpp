#include "fiskal/Pkcs12Cache.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace fiskal {

namespace {

// What identifies the content of a file: its device, inode, size, modification and change
// times (a change of mode or owner changes the last) and a hash of the password.
struct StanjeDatoteke {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    QByteArray passwordHash;

    StanjeDatoteke() = default;
    StanjeDatoteke(const struct stat& st, QByteArray hash)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim), changed(st.st_ctim),
          passwordHash(std::move(hash)) {}
    bool operator==(const StanjeDatoteke& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec &&
               passwordHash == o.passwordHash;
    }
};

struct Key {
    QString path; // canonical
    StanjeDatoteke stanje;

    bool samePlace(const Key& o) const { return path == o.path; }
};

class Cache {
public:
    // OpenSSL's own clean-up at exit is registered before this object exists, so the keys
    // held here are freed before it runs.
    Cache() { OPENSSL_init_crypto(0, nullptr); }

    // The content kept for a file in that state, under whatever path it was read.
    std::shared_ptr<const Pkcs12Content> find(const StanjeDatoteke& stanje) {
        std::lock_guard lock(m_);
        for (const auto& e : entries_)
            if (e.first.stanje == stanje)
                return e.second;
        return nullptr;
    }

    // One entry per file: a newer content or password replaces the one before it.
    void put(const Key& key, std::shared_ptr<const Pkcs12Content> content) {
        std::lock_guard lock(m_);
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [&](const auto& e) { return e.first.samePlace(key); }),
                       entries_.end());
        if (entries_.size() >= kMaxEntries)
            entries_.erase(entries_.begin());
        entries_.emplace_back(key, std::move(content));
    }

private:
    static constexpr std::size_t kMaxEntries = 8;
    std::mutex m_;
    std::vector<std::pair<Key, std::shared_ptr<const Pkcs12Content>>> entries_;
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

Pkcs12Content::~Pkcs12Content() {
    EVP_PKEY_free(key);
    X509_free(cert);
    sk_X509_pop_free(chain, X509_free);
}

Pkcs12Result loadPkcs12(const QString& path, const QString& password) {
    QByteArray pass = password.toLocal8Bit();
    const QByteArray passwordHash = QCryptographicHash::hash(pass, QCryptographicHash::Sha256);
    // A file in the state of a kept entry is not opened again: the content read is the one kept.
    struct stat now {};
    if (stat(QFile::encodeName(path).constData(), &now) == 0 && S_ISREG(now.st_mode)) {
        if (auto hit = cache().find(StanjeDatoteke(now, passwordHash))) {
            OPENSSL_cleanse(pass.data(), static_cast<std::size_t>(pass.size()));
            return {std::move(hit), Pkcs12Failure::None};
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        OPENSSL_cleanse(pass.data(), static_cast<std::size_t>(pass.size()));
        return {nullptr, f.exists() ? Pkcs12Failure::Unreadable : Pkcs12Failure::Missing};
    }
    // The state of the opened file itself, so that the key describes the content read.
    struct stat st {};
    const bool cacheable = fstat(f.handle(), &st) == 0;
    Key key;
    if (cacheable) {
        key.path = QFileInfo(path).canonicalFilePath();
        key.stanje = StanjeDatoteke(st, passwordHash);
    }
    const QByteArray bytes = f.readAll();
    f.close();
    Pkcs12Result result;
    if (bytes.isEmpty()) {
        result.failure = Pkcs12Failure::Empty;
    } else if (BIO* bio = BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())); !bio) {
        result.failure = Pkcs12Failure::NoMemory;
    } else {
        PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
        BIO_free_all(bio);
        if (!p12) {
            ERR_clear_error();
            result.failure = Pkcs12Failure::NotPkcs12;
        } else {
            auto content = std::make_shared<Pkcs12Content>();
            const int ok =
                PKCS12_parse(p12, pass.constData(), &content->key, &content->cert, &content->chain);
            PKCS12_free(p12);
            if (!ok) {
                ERR_clear_error();
                result.failure = Pkcs12Failure::WrongPassword;
            } else {
                result.content = content;
                if (cacheable && !key.path.isEmpty())
                    cache().put(key, std::move(content));
            }
        }
    }
    OPENSSL_cleanse(pass.data(), static_cast<std::size_t>(pass.size()));
    return result;
}

} // namespace fiskal
