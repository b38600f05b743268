/*
 * Updates the program and its databases: it compares versions, downloads a signed package, unpacks
 * it, runs the database scripts and finally swaps the executable. ProvjeraNoveVerzijePrograma only
 * decides; pokreni runs the whole chain and ends in nadogradiProgram, which can also be called
 * alone when the update folder already holds a new program. Most steps return a QString that is
 * empty on success and otherwise the message for the user, and the chain stops at the first
 * message. Databases come before the executable, so a failed script leaves the old program in
 * place. Optional callbacks replace logging, progress, retry questions and process control.
 */
#include "admin/NadogradnjaPrograma.h"

#include "admin/nadogradnja/SkripteNadogradnje.h"
#include "fiskal/ProgramLog.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/HttpKlijent.h"
#include "funkcije/HttpPomocne.h"
#include "funkcije/IntegritetBaze.h"
#include "funkcije/Okruzenje.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonFiles.h"
#include "shell/PostavkeIni.h"
#include "shell/UslugeMreze.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <zip.h>

namespace admin {

namespace {

// Stands in for the version when the update folder holds no program. Versions are compared as
// text, so this value sorts below a real one and leads the decision to a download.
const QString kBezVerzijeNaUpdate = QStringLiteral("00.00.00.0000");

// Entries of the package as the maker packs them: the folder part is not restored, names are
// matched regardless of letter case and of the folder separator.
struct UnosPaketa {
    // Path inside the archive, written with a backslash; normalizirajUnos makes it comparable with
    // either separator.
    const char* ime;
    // Heading put before the reason when this entry fails. It is a UTF-8 literal, so it is read
    // with fromUtf8.
    const char* poruka;
};
// The first entry is itself an archive that holds the program; raspakirajPaket opens it in a
// second pass. The others are used as they are, straight from the program folder.
constexpr UnosPaketa kUnosi[] = {
    {"Nadogradnja\\_Welmo.Zip", "- Raspakiranje _Welmo.Zip iz ZadnjiWelmo.zip nije uspjelo."},
    {"ScriptLift.SQL", "- Raspakiranje ScriptLift.SQL iz ZadnjiWelmo.zip nije uspjelo."},
    {"ScriptLift_N2.SQL", "- Raspakiranje ScriptLift_N2.SQL iz ZadnjiWelmo.zip nije uspjelo."},
    {"constantvalues.ini", "- Raspakiranje constantvalues.ini iz ZadnjiWelmo.zip nije uspjelo."},
    // The KPD classification that a new database's initial data loads from beside the file above.
    {"kpd-2025.csv", "- Raspakiranje kpd-2025.csv iz ZadnjiWelmo.zip nije uspjelo."},
    {"izvjestaji\\print.css", "- Raspakiranje print.css iz ZadnjiWelmo.zip nije uspjelo."},
    {"izvjestaji\\_HUB3AMask.bmp", "- Raspakiranje _HUB3AMask.bmp iz ZadnjiWelmo.zip nije uspjelo."},
};

// Makes "Nadogradnja\_Welmo.Zip" and "nadogradnja/_welmo.zip" equal: both become
// "nadogradnja/_welmo.zip". The argument is taken by value, so the caller's string stays
// unchanged.
QString normalizirajUnos(QString ime) {
    return ime.replace('\\', '/').toLower();
}

// Keeps the letter case, since the result names a file on disk. Without a separator lastIndexOf
// gives -1, so mid(0) returns the whole name.
QString goloImeUnosa(const QString& ime) {
    const QString n = QString(ime).replace('\\', '/');
    return n.mid(n.lastIndexOf('/') + 1);
}

// Writes the entry `ime` of the open archive into `mapa` under its bare name; a missing entry
// is no error. Empty on success, else the reason.
QString raspakirajUnos(zip_t* z, const QString& ime, const QString& mapa) {
    const zip_int64_t broj = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < broj; ++i) {
        const QString naziv = QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
        // An entry matches by its full path or by its bare name at the root of the archive. For
        // "izvjestaji\print.css" both "izvjestaji/Print.css" and "print.css" match, but
        // "drugo/print.css" does not. The first match ends the search.
        if (normalizirajUnos(naziv) != normalizirajUnos(ime) &&
            normalizirajUnos(naziv) != normalizirajUnos(goloImeUnosa(ime)))
            continue;
        zip_file_t* zf = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!zf)
            return QString::fromUtf8(zip_strerror(z));
        // QSaveFile writes to a temporary file and replaces the target at commit, so a return
        // before that leaves an existing file as it was.
        QSaveFile out(QDir(mapa).filePath(goloImeUnosa(ime)));
        if (!out.open(QIODevice::WriteOnly)) {
            zip_fclose(zf);
            return out.fileName() + ": " + out.errorString();
        }
        char buf[65536];
        zip_int64_t n = 0;
        // zip_fread returns 0 at the end of the entry and a negative value on a read or checksum
        // error, so the sign of n after the loop tells the two apart.
        while ((n = zip_fread(zf, buf, sizeof buf)) > 0)
            out.write(buf, n);
        zip_fclose(zf);
        if (n < 0)
            return QStringLiteral("Oštećena arhiva.");
        // A failed write in the loop is not tested there: QSaveFile remembers it and commit then
        // fails.
        if (!out.commit())
            return out.fileName() + ": " + out.errorString();
        return {};
    }
    // The archive has no such entry, which counts as success. Callers that cannot do without the
    // file must test for its existence afterwards.
    return {};
}

// Returns null and fills greska on failure. On success the caller owns the handle and must end it
// with zip_close, or with zip_discard if closing fails.
zip_t* otvoriZip(const QString& arhiva, QString& greska) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_RDONLY, &err);
    if (!z) {
        // There is no archive handle to ask for a text yet, so the bare error code is turned into
        // one through a temporary zip_error_t, which has to be released again.
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        greska = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
    }
    return z;
}

} // namespace

MjestaNadogradnje MjestaNadogradnje::izPostavki() {
    MjestaNadogradnje m;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The folder is stored with its closing slash because the paths in this class are built by
    // plain concatenation.
    m.programskaMapa = shell::DodajZavrsnuKosuCrtu(program.absolutePath());
    m.nazivDatoteke = program.fileName();
    m.preuzimanja = shell::citajPostavku("Update/Preuzimanja").toString().trimmed();
    const QString server = shell::citajPostavku("Update/ServerPath").toString().trimmed();
    // The configured update folder is taken only if it is a reachable directory at this moment. An
    // empty setting or an unmounted share falls back to "update/" under the program folder.
    m.mapaUpdate = !server.isEmpty() && QFileInfo(server).isDir() ? shell::DodajZavrsnuKosuCrtu(server)
                                                                  : m.programskaMapa + "update/";
    return m;
}

NadogradnjaPrograma::NadogradnjaPrograma(MjestaNadogradnje mjesta, ado::TADOConnection& conn)
    : mjesta_(std::move(mjesta)), conn_(conn) {
    // An empty location stays empty instead of becoming "/", and the HTTPS tests later refuse it.
    if (!mjesta_.preuzimanja.isEmpty() && !mjesta_.preuzimanja.endsWith('/'))
        mjesta_.preuzimanja += '/';
    // The version is read from the file on disk once, here. After the swap this field still holds
    // the old version, and the closing message relies on that.
    staraVerzija = shell::VerzijaDatoteke(mjesta_.programskaMapa + mjesta_.nazivDatoteke);
    debug = framework::izvjestaj::reportEnvironment().debugMode;
}

// A set callback replaces the program log; the line does not go to both.
void NadogradnjaPrograma::zapisi(const QString& linija) const {
    if (dnevnik)
        dnevnik(linija);
    else
        fiskal::ProgramLog::add(linija);
}

// The publisher's public key in PEM form, against which the manifests are verified. It is returned
// by reference, so an assignment to the result holds for the later checks of this process.
QByteArray& NadogradnjaPrograma::javniKljucIzdavaca() {
    static QByteArray kljuc("-----BEGIN PUBLIC KEY-----\n"
                            "MCowBQYDK2VwAyEA1sJ+b3EuSMWT+vyQa2m78ixzhwucutn7yD/XTOolBkM=\n"
                            "-----END PUBLIC KEY-----\n");
    return kljuc;
}

// Verifies a detached Ed25519 signature given as base64 over the exact bytes of the content. Even
// a changed line ending in the content makes it fail.
bool NadogradnjaPrograma::potpisIzdavaca(const QByteArray& sadrzaj, const QByteArray& potpis) {
    const QByteArray p = QByteArray::fromBase64(potpis.trimmed());
    const QByteArray& k = javniKljucIzdavaca();
    // The BIO reads from the key's own buffer without copying it, so the array must stay alive and
    // unchanged until the key is parsed.
    BIO* b = BIO_new_mem_buf(k.constData(), static_cast<int>(k.size()));
    EVP_PKEY* kljuc = b ? PEM_read_bio_PUBKEY(b, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(b);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The order matters: the null tests guard the calls after them. An Ed25519 signature has 64
    // bytes, and a PEM key of another kind is refused. No digest is named because the algorithm
    // hashes internally, which also requires the one-shot EVP_DigestVerify. Only 1 means success;
    // 0 and negative results both count as a refusal.
    const bool ispravan = kljuc && ctx && p.size() == 64 && EVP_PKEY_get_id(kljuc) == EVP_PKEY_ED25519 &&
                          EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, kljuc) == 1 &&
                          EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(p.constData()),
                                           static_cast<size_t>(p.size()),
                                           reinterpret_cast<const unsigned char*>(sadrzaj.constData()),
                                           static_cast<size_t>(sadrzaj.size())) == 1;
    // Both free functions accept null, so the failed branches above need no handling of their own.
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(kljuc);
    return ispravan;
}

std::optional<NadogradnjaPrograma::OpisIzdavaca>
NadogradnjaPrograma::potpisaniOpis(const QByteArray& opis, const QByteArray& potpis) {
    // The signature is checked over the raw bytes before a single line is interpreted.
    if (!potpisIzdavaca(opis, potpis))
        return std::nullopt;
    QMap<QString, QString> polja;
    for (const QByteArray& redak : opis.split('\n')) {
        const QString r = QString::fromUtf8(redak).trimmed();
        if (r.isEmpty())
            continue;
        // The first colon splits the line, so a value may contain more of them. With no colon the
        // index is -1 and with an empty name it is 0; the test below refuses both.
        const qsizetype dvotocka = r.indexOf(':');
        const QString kljuc = r.left(dvotocka).trimmed();
        // A line twice is no manifest: which of the two was signed for is not known.
        if (dvotocka <= 0 || polja.contains(kljuc))
            return std::nullopt;
        polja.insert(kljuc, r.mid(dvotocka + 1).trimmed());
    }
    // The digest is lowered because it is later compared with lowercase hex text.
    OpisIzdavaca o{polja.value("Naziv"), polja.value("Verzija"), polja.value("SHA-256").toLower().toLatin1()};
    // Exactly three fields are accepted, so an additional unknown field makes the size 4 and
    // rejects the manifest. A SHA-256 digest is 32 bytes, hence 64 hex characters.
    if (polja.size() != 3 || o.naziv.isEmpty() || o.verzija.isEmpty() || o.sazetak.size() != 64)
        return std::nullopt;
    return o;
}

// Ties a validly signed manifest to one file. Without the name test the manifest of another
// package would do, and without the version test so would that of an older release. The first
// difference found is returned as the message, and an empty result means agreement.
QString NadogradnjaPrograma::neslaganjeOpisa(const OpisIzdavaca& opis, const QString& naziv,
                                             const QString& verzija, const QByteArray& sazetak) {
    if (opis.naziv != naziv)
        return "Potpisani opis izdavača je opis datoteke " + opis.naziv + ", a ne " + naziv + ".";
    if (opis.verzija != verzija)
        return "Potpisani opis izdavača je opis verzije " + opis.verzija + ", a datoteka " + naziv +
               " preuzima se kao verzija " + verzija + ".";
    if (opis.sazetak != sazetak.toLower())
        return "SHA-256 datoteke " + naziv + " ne slaže se s potpisanim opisom izdavača.";
    return {};
}

// Two results come back: nepotpisan tells that there is no valid manifest, and the returned text
// tells what disagrees. The text is also empty in the unsigned case, so callers must look at
// nepotpisan first.
QString NadogradnjaPrograma::provjeriOpis(const QString& ime, const QString& verzija,
                                          const QByteArray& sazetak, bool& nepotpisan) const {
    // Set before the downloads, so that the early return below already reports the file as
    // unsigned.
    nepotpisan = true;
    const auto preuzmi = [this](const QString& datoteka) {
        funkcije::HttpZahtjev z;
        z.url = mjesta_.preuzimanja + datoteka;
        // A manifest and its signature are a few short lines, so the answer is bounded at 64 KiB.
        z.najveciOdgovor = 64 * 1024;
        const funkcije::HttpOdgovor o = funkcije::PosaljiHttp(z);
        // A manifest or a signature that cannot be had is none.
        return o.odgovoreno && o.kod < 400 ? o.tijelo : QByteArray();
    };
    const QByteArray opis = preuzmi(ime + ".manifest");
    // The signature is requested only when a manifest has arrived. A missing signature is an empty
    // array and fails the length test in potpisIzdavaca.
    const std::optional<OpisIzdavaca> o =
        opis.isEmpty() ? std::nullopt : potpisaniOpis(opis, preuzmi(ime + ".manifest.sig"));
    if (!o)
        return {};
    nepotpisan = false;
    return neslaganjeOpisa(*o, ime, verzija, sazetak);
}

// The connectivity test sits behind a replaceable function. The reference lets a caller put
// another one in its place for the whole process.
std::function<bool()>& NadogradnjaPrograma::internet() {
    static std::function<bool()> provjera = [] { return funkcije::PostojiInternetVeza(); };
    return provjera;
}

// Returns the end of a sentence that begins with "jer" (because), for the caller to append to its
// own text; empty means that the location answers. The general connection is tested first, so the
// user learns which of the two is missing.
QString NadogradnjaPrograma::nedostupnost() const {
    if (!internet()())
        return QStringLiteral("jer nemate pristup internetu.");
    QString status, greska;
    if (!funkcije::PosaljiHTTPZahtjev(mjesta_.preuzimanja + "ZadnjaVerzijaWelmoa.txt", "GET", {}, {}, 1500,
                                      status, greska))
        return QStringLiteral("jer internet lokacija nije dostupna.");
    return {};
}

QString NadogradnjaPrograma::upozorenjeBezKljuca() {
    return QStringLiteral("POZOR: \r\nPronađeni su mogući problemi s bazom.\r\nU bazi postoje tablice bez "
                          "Primary Key.\r\n\r\nOvo je samo informativna poruka.\r\nObavijestite o njoj "
                          "Dravik podršku.");
}

// Returns the published version text, or an empty string when it cannot be had, so callers test
// for empty instead of catching. The reason goes to greska if a pointer is given.
QString NadogradnjaPrograma::objavljenaVerzija(QString* greska) {
    try {
        // Thrown inside the try, so a location without HTTPS takes the same path as a failed
        // download and no request is sent.
        if (!mjesta_.preuzimanja.startsWith("https://", Qt::CaseInsensitive))
            throw std::runtime_error("Lokacija preuzimanja nije HTTPS adresa.");
        return QString::fromUtf8(
                   funkcije::PreuzmiIliBaci(mjesta_.preuzimanja + "ZadnjaVerzijaWelmoa.txt").tijelo)
            .trimmed();
    } catch (const std::exception& e) {
        if (greska)
            *greska = QString::fromUtf8(e.what());
        return {};
    }
}

NadogradnjaPrograma::VerzijeModula NadogradnjaPrograma::verzijeNaWebServisu() const {
    VerzijeModula v;
    std::optional<QJsonObject> o;
    try {
        o = shell::uslugeMreze().PozoviWebApi("welmoversion", "GET", {});
    } catch (const std::exception&) {
        // No web service in this run: nothing published is known.
    }
    if (!o)
        return v;
    // A member that is missing from the answer becomes an empty string, which noviji treats as
    // nothing published.
    const auto tekst = [&](const char* clan) { return o->value(clan).toVariant().toString().trimmed(); };
    v.knjigovodstvo = tekst("ZadnjaVerzijaKnjigovodstvo");
    v.robno = tekst("ZadnjaVerzijaRobno");
    v.ugostiteljstvo = tekst("ZadnjaVerzijaUgostiteljstvo");
    const QString datum = tekst("DatumObavezneNadogradnje");
    // The formats are tried in turn until one fits the whole text. "2024-05-01" fails the two with
    // a time and is read by the third as midnight of that day. If none fits, the date stays
    // invalid.
    for (const char* oblik : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-dd", "dd.MM.yyyy"})
        if (!v.obaveznoOd.isValid())
            v.obaveznoOd = QDateTime::fromString(datum, QString::fromLatin1(oblik));
    return v;
}

// Compares as text, which orders versions rightly when their parts are zero-padded to equal width:
// "01.02.00.0000" is below "01.10.00.0000". An unknown version on either side means not newer, so
// an unreachable service does not ask for an update.
bool NadogradnjaPrograma::noviji(const QString& uBazi, const QString& naWebu) {
    return !uBazi.isEmpty() && !naWebu.isEmpty() && uBazi < naWebu;
}

// Returns "preuzmi" when the package must be downloaded, "nadogradi" when the update folder
// already has a sufficient program, and an empty string when nothing is to be done. It also fills
// obaveznoOd and the flags in preuzmiZaModul.
QString NadogradnjaPrograma::ProvjeraNoveVerzijePrograma() {
    korak(1, "Provjera verzije programa u bazi...");
    // A version the database does not record yet is this program's.
    for (const char* stupac : {"VerzijaWelmoa", "VerzijaBaze"}) {
        // The try stands inside the loop, so a failure on one column does not keep the other from
        // being filled.
        try {
            conn_.Execute(QString("UPDATE PostavkeOpce SET %1 = %2 WHERE %1 IS NULL")
                              .arg(QLatin1String(stupac), rtl::QuotedStr(staraVerzija)));
        } catch (const std::exception&) {
            // A user who may not write the settings leaves them as they are.
        }
    }
    QStringList uBazi;
    QString baze;
    korak(1, "Provjera verzije u bazi...");
    try {
        uBazi
            << conn_.ExecuteScalar("SELECT trim(ZadnjaVerzijaWelmoaKnjigovodstvo) FROM PostavkeOpce LIMIT 1")
                   .toString()
            << conn_.ExecuteScalar("SELECT trim(ZadnjaVerzijaWelmoaRobno) FROM PostavkeOpce LIMIT 1")
                   .toString()
            << conn_.ExecuteScalar("SELECT trim(ZadnjaVerzijaWelmoaUgostiteljstvo) FROM PostavkeOpce LIMIT 1")
                   .toString();
        baze = conn_.ExecuteScalar("SELECT trim(VerzijaBaze) FROM PostavkeOpce LIMIT 1").toString();
    } catch (const std::exception&) {
        // If the recorded versions cannot be read, there is nothing to compare with, and the
        // answer is that no update is needed.
        return {};
    }
    korak(3, "Provjera verzije na web servisu...");
    const VerzijeModula web = verzijeNaWebServisu();
    obaveznoOd = web.obaveznoOd;
    korak(5, "Usporedba verzija...");
    const QString naWebu[3] = {web.knjigovodstvo, web.robno, web.ugostiteljstvo};
    bool modul = false;
    // The compound assignment does not short-circuit, so the flag of each of the three modules is
    // set even after the first one was found newer.
    for (int i = 0; i < 3; ++i)
        modul |= preuzmiZaModul[i] = noviji(uBazi[i], naWebu[i]);
    korak(7, "Provjera verzije exe lokalno...", "[" + mjesta_.programskaMapa + mjesta_.nazivDatoteke + "]");
    korak(9, "Provjera verzije exe na update...", "[" + programNaUpdate() + "]");
    const QString naUpdate = verzijaNaUpdate();
    korak(11, "Provjera verzije exe u bazi...");
    korak(12, "Provjera verzije baze...");
    // The order of the cases decides. A newer module forces a download whatever the program's
    // version. Otherwise, with the database at 02.00.00.0000, a local 02.00.00.0000 needs nothing.
    // A local 01.00.00.0000 gives "preuzmi" if the update folder is empty, as 00.00.00.0000 is
    // lower, and "nadogradi" if the folder holds 02.00.00.0000.
    const QString odluka = modul                  ? QStringLiteral("preuzmi")
                           : staraVerzija >= baze ? QString()
                           : naUpdate < baze      ? QStringLiteral("preuzmi")
                                                  : QStringLiteral("nadogradi");
    if (debug) {
        zapisi("{now}{@15} Referentna verzija: " + naUpdate + " Lokalna verzija: " + staraVerzija);
        zapisi(odluka.isEmpty() ? QStringLiteral("{now}{@15} Nije potrebna nadogradnja programa")
               : odluka == "nadogradi"
                   ? QStringLiteral("{now}{@15} Preporučena nadogradnja programa")
                   : QStringLiteral("{now}{@15} Preporučeno preuzimanje programa s FTP-a"));
    }
    return odluka;
}

// The program unpacked from the package takes precedence. Without it, a file named like the
// running program is used, which lets a folder filled by other means serve too.
QString NadogradnjaPrograma::programNaUpdate() const {
    const QString raspakirani = mjesta_.mapaUpdate + "Welmo.exe";
    return QFileInfo::exists(raspakirani) ? raspakirani : mjesta_.mapaUpdate + mjesta_.nazivDatoteke;
}

QString NadogradnjaPrograma::verzijaNaUpdate() const {
    const QString f = programNaUpdate();
    return QFileInfo::exists(f) ? shell::VerzijaDatoteke(f) : kBezVerzijeNaUpdate;
}

// Makes the folders for the archived old program, for the kept package and for the update. It
// stops at the first one that fails, and folders made before it remain.
QString NadogradnjaPrograma::PostaviPutanje() {
    struct Mapa {
        QString put;
        const char* nemoguce;  // the folder cannot be made
        const char* neuspjelo; // made, yet no folder is there
    };
    const Mapa mape[] = {
        {mjesta_.programskaMapa + "old_code/", "- Nije moguće formirati mapu za backup starog Welmoa:",
         "- Nije uspjelo formiranje mape za backup starog Welmoa:"},
        {mjesta_.programskaMapa + "Nadogradnja/", "- Nije moguće formirati mapu za backup novog Welmoa:",
         "- Nije uspjelo formiranje mape za backup novog Welmoa:"},
        {mjesta_.mapaUpdate,
         "- Nije moguće formirati mapu za Update:", "- Nije uspjelo formiranje mape za Update:"},
    };
    for (const Mapa& m : mape) {
        const QString& mapa = m.put;
        if (QFileInfo(mapa).isDir())
            continue;
        QString greska;
        // mkdir makes a single level, so the parent must exist. An ordinary file that bears the
        // folder's name also ends here, with the system's reason in the message.
        if (::mkdir(QFile::encodeName(mapa).constData(), 0755) != 0)
            greska = QString::fromUtf8(m.nemoguce) + " " + mapa + "\r\n* " +
                     QString::fromLocal8Bit(std::strerror(errno));
        else if (!QFileInfo(mapa).isDir())
            greska = QString::fromUtf8(m.neuspjelo) + " " + mapa;
        if (!greska.isEmpty())
            return "Obustavljena je nadogradnja programa!\r\n\r\nGreška u postavci putanja:\r\n" + greska;
    }
    return {};
}

// Downloads one file and writes it to cilj only after its digest, signature, name and version
// agree. The content is held in memory until then, so a rejected package does not reach the disk.
QString NadogradnjaPrograma::preuzmiProvjereno(const QString& ime, const QString& cilj) {
    // The earlier copy goes first: after a failure a later step must not find an old package and
    // take it for the new one.
    QFile::remove(cilj);
    if (!mjesta_.preuzimanja.startsWith("https://", Qt::CaseInsensitive))
        return QStringLiteral(
            "Lokacija preuzimanja nije postavljena kao HTTPS adresa ([Update] Preuzimanja).");
    QString greska;
    // Whatever is downloaded belongs to the version the location publishes.
    const QString verzija = objavljenaVerzija(&greska);
    if (verzija.isEmpty())
        return "Objavljena verzija programa nije dostupna.\r\n" + greska;
    QByteArray sadrzaj;
    QByteArray sazetak;
    try {
        funkcije::HttpZahtjev zahtjev;
        zahtjev.url = mjesta_.preuzimanja + ime;
        // The program's package is the one answer larger than a client's bound.
        zahtjev.najveciOdgovor = 512 * 1024 * 1024;
        zahtjev.napredak = [this](qint64 primljeno, qint64 ukupno) {
            if (napredakPreuzimanja)
                napredakPreuzimanja(primljeno, ukupno);
            return true;
        };
        const funkcije::HttpOdgovor o = funkcije::PosaljiHttp(zahtjev);
        // PosaljiHttp reports a failure in its result, so it is turned into an exception here to
        // share the handler with PreuzmiIliBaci, which throws.
        if (!o.odgovoreno || o.kod >= 400)
            throw std::runtime_error((o.odgovoreno ? o.statusRedak : o.greska).toStdString());
        sadrzaj = o.tijelo;
        // Taking the first 64 characters allows the usual checksum format, in which the file name
        // follows the digest. Lowercase matches the output of toHex.
        sazetak = funkcije::PreuzmiIliBaci(mjesta_.preuzimanja + ime + ".sha256")
                      .tijelo.trimmed()
                      .left(64)
                      .toLower();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // The length is tested first, so a short or empty answer, or one cut off, is refused before
    // anything is hashed.
    if (sazetak.size() != 64 ||
        QCryptographicHash::hash(sadrzaj, QCryptographicHash::Sha256).toHex() != sazetak)
        return QStringLiteral("Preuzeti paket nije ispravan (SHA-256 se ne slaže s objavljenim).\r\n"
                              "Paket je odbačen i ništa nije promijenjeno.");
    // The digest comes from the same place as the package: only the publisher's signed manifest,
    // checked with the key built into the program, tells that the package is his, of this name
    // and of the version published.
    bool nepotpisan = true;
    const QString neslaganje = provjeriOpis(ime, verzija, sazetak, nepotpisan);
    // Must come before the test of neslaganje, which is empty for an unsigned package as well.
    if (nepotpisan)
        return QStringLiteral("Preuzeti paket nije potpisan ključem izdavača programa.\r\n"
                              "Paket je odbačen i ništa nije promijenjeno.");
    if (!neslaganje.isEmpty())
        return "Preuzeti paket nije objavljeni paket izdavača.\r\n" + neslaganje +
               "\r\nPaket je odbačen i ništa nije promijenjeno.";
    QDir().mkpath(QFileInfo(cilj).absolutePath());
    // The target appears at commit, so an interrupted write does not leave half a package under
    // its name. A short write is treated as an error too.
    QSaveFile f(cilj);
    if (!f.open(QIODevice::WriteOnly) || f.write(sadrzaj) != sadrzaj.size() || !f.commit())
        return f.errorString();
    return {};
}

QString NadogradnjaPrograma::preuzmiPaket() {
    const QString r = preuzmiProvjereno("ZadnjiWelmo.zip", paket());
    // Messages that begin with these words are already complete sentences for the user; other
    // texts are raw transport or file errors and get a heading. The test depends on the wording in
    // preuzmiProvjereno, so a change of a first word there has to be repeated here and in the
    // download of the support tool.
    if (r.isEmpty() || r.startsWith("Lokacija") || r.startsWith("Preuzeti paket") ||
        r.startsWith("Objavljena"))
        return r;
    return "Preuzimanje nije uspjelo.\r\n" + r;
}

// A missing folder means that the tool is not used in this installation, so nothing is outdated. A
// folder without the tool counts as outdated.
bool NadogradnjaPrograma::podrskaZastarjela() const {
    if (!QFileInfo(mapaPodrske()).isDir())
        return false;
    // The file's modification date stands in for its version: a copy of 5 September 2021 is
    // renewed, one of 6 September 2021 is not.
    const QFileInfo alat(mapaPodrske() + "KWTeamViewerQS.exe");
    // A copy of that very day is current.
    return !alat.exists() || alat.lastModified().date() < QDate(2021, 9, 6);
}

QString NadogradnjaPrograma::PreuzmiSaFTPServeraTeamViewer() {
    const QString r = preuzmiProvjereno("ZadnjiTeamViewerQS.zip", mapaPodrske() + "ZadnjiTeamViewerQS.zip");
    if (r.isEmpty() || r.startsWith("Lokacija") || r.startsWith("Preuzeti paket") ||
        r.startsWith("Objavljena"))
        return r;
    return "Preuzimanje TV nije uspjelo.\r\n" + r;
}

// Ends the running tool, unpacks the new one over it and starts it again if it was running before.
// Returns an empty string on success, else the reason.
QString NadogradnjaPrograma::Raspakiraj_TeamViewerZIP() {
    const auto ugasi = [this](const QString& ime) {
        return ugasiProces ? ugasiProces(ime) : funkcije::UgasiProces(ime);
    };
    const QString ime = QStringLiteral("TeamViewer.exe");
    const bool bioPokrenut = ugasi(ime);
    // A second pass that still ends one: the last try, by the raw call.
    if (ugasi(ime)) {
        if (ugasiProces2)
            ugasiProces2(ime);
        else
            funkcije::UgasiProces2(ime);
    }
    QString poruka;
    QString greska;
    if (zip_t* z = otvoriZip(mapaPodrske() + "ZadnjiTeamViewerQS.zip", greska)) {
        QString r = raspakirajUnos(z, "KWTeamViewerQS.exe", mapaPodrske());
        // raspakirajUnos reports a missing entry as success, so the presence of the file is tested
        // separately.
        if (r.isEmpty() && !QFileInfo::exists(mapaPodrske() + "KWTeamViewerQS.exe"))
            r = QStringLiteral("U paketu nema datoteke KWTeamViewerQS.exe.");
        if (!r.isEmpty())
            poruka = "Raspakiranje KWTeamViewerQS.exe iz ZadnjiTeamViewerQS.Zip u mapu " +
                     mjesta_.programskaMapa + "TeamViewer nije uspjelo.\r\n" + r;
        // A failed zip_close leaves the handle open, so it must be released with zip_discard,
        // after its error text has been read. An earlier unpacking error is kept because it is
        // nearer to the cause.
        if (zip_close(z) != 0) {
            if (poruka.isEmpty())
                poruka = "Zatvaranje ZadnjiTeamViewerQS.Zip nije uspjelo.\r\n" +
                         QString::fromUtf8(zip_strerror(z));
            zip_discard(z);
        }
    } else {
        poruka = "Otvaranje ZadnjiTeamViewerQS.Zip nije uspjelo.\r\n" + greska;
    }
    const QString alat = mapaPodrske() + "KWTeamViewerQS.exe";
    // Depends on the file and not on the outcome above: after a failed unpacking the tool that was
    // there before is started again, so the user does not lose it.
    if (bioPokrenut && QFileInfo::exists(alat)) {
        // Unpacking writes the content without the archive's permissions, so the execute bit has
        // to be added before the start.
        QFile::setPermissions(alat, QFile::permissions(alat) | QFileDevice::ExeOwner);
        if (pokreniProgram)
            pokreniProgram(alat);
        else
            QProcess::startDetached(alat, {});
    }
    return poruka;
}

QString NadogradnjaPrograma::pokreniPodrsku() {
    QString poruka = PreuzmiSaFTPServeraTeamViewer();
    // The callback is asked after each failure and decides about another attempt. Without a
    // callback there is one attempt.
    while (!poruka.isEmpty() && ponoviPreuzimanjePodrske && ponoviPreuzimanjePodrske(poruka))
        poruka = PreuzmiSaFTPServeraTeamViewer();
    if (!poruka.isEmpty())
        return poruka;
    return Raspakiraj_TeamViewerZIP();
}

// Unpacks in two stages: the package into the program folder, then the program from the inner
// archive into the update folder. The executable in use is not touched here; zamijeni replaces it
// later.
QString NadogradnjaPrograma::raspakirajPaket() {
    QString sve;
    QString greska;
    zip_t* z = otvoriZip(paket(), greska);
    if (!z)
        return "Neuspjelo otvaranje arhive.\r\n- Otvaranje ZadnjiWelmo.zip nije uspjelo.\r\n  " + greska;
    // Failures are collected instead of stopping at the first, so the message lists the entries
    // that could not be written. Files already written stay.
    for (const UnosPaketa& u : kUnosi) {
        const QString r = raspakirajUnos(z, QString::fromUtf8(u.ime), mjesta_.programskaMapa);
        if (!r.isEmpty())
            sve += "\r\n" + QString::fromUtf8(u.poruka) + "\r\n  " + r;
    }
    if (zip_close(z) != 0) {
        sve += "\r\n- Zatvaranje ZadnjiWelmo.zip nije uspjelo.\r\n  " + QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
    }
    // The inner archive is not opened after a failure, since the one on disk may be a leftover of
    // an earlier package.
    if (!sve.isEmpty())
        return "Neuspjelo otvaranje arhive." + sve;
    const QString unutarnji = mjesta_.programskaMapa + "_Welmo.Zip";
    zip_t* u = otvoriZip(unutarnji, greska);
    if (!u)
        return "Otvaranje _Welmo.Zip nije uspjelo.\r\n" + greska;
    QDir().mkpath(mjesta_.mapaUpdate);
    const QString r = raspakirajUnos(u, "Welmo.exe", mjesta_.mapaUpdate);
    if (zip_close(u) != 0) {
        // The text is copied before zip_discard frees the archive that owns it. An error from
        // unpacking takes precedence and is reported below.
        const QString zatvaranje = QString::fromUtf8(zip_strerror(u));
        zip_discard(u);
        if (r.isEmpty())
            return "Zatvaranje _Welmo.Zip nije uspjelo.\r\n" + zatvaranje;
    }
    if (!r.isEmpty())
        return "Raspakiranje Welmo.exe iz _Welmo.Zip u update mapu nije uspjelo.\r\n" + r;
    // An inner archive without the program passes as success above, so the result is confirmed on
    // disk.
    if (!QFileInfo::exists(mjesta_.mapaUpdate + "Welmo.exe"))
        return "Raspakiranje Welmo.exe iz _Welmo.Zip u update mapu nije uspjelo.\r\nU paketu nema datoteke "
               "Welmo.exe.";
    return {};
}

// Runs the scripts over the installation's databases one after another and stops at the first
// failure. Databases finished before that remain upgraded, so a repeated run meets them again.
QString NadogradnjaPrograma::nadogradiBaze() {
    skripte = nadogradnja::datotekeZaBazu(conn_);
    nadogradnja::Dnevnik dnevnik;
    // The script log is opened before a database is touched: without a place to record the run,
    // the upgrade does not start.
    const QString gr = dnevnik.otvori(mjesta_.programskaMapa + nadogradnja::kDnevnik);
    if (!gr.isEmpty())
        return "Greška pri čitanju datoteke " + nadogradnja::kDnevnik + "\r\n\r\n" + gr +
               "\r\n[errSekcija: Rewrite(logf)]\r\n\r\nNadogradnja baze nije obavljena.\r\n"
               "Nastavljate raditi u dosadašnjoj verziji programa.";
    // Hides the member function of the same name within this method, so these lines go to the
    // script log and not to the program log.
    const auto zapisi = [&](const QString& r) { dnevnik.zapisi(r); };
    // The scripts are read once, before the loop, so an unreadable file stops the upgrade while
    // the databases are still unchanged.
    const nadogradnja::UcitaneSkripte u = nadogradnja::ucitajSkripte(mjesta_.programskaMapa, skripte);
    if (!u.uspjelo()) {
        zapisi(nadogradnja::vrijemeZapisa() + " -- NEUSPJELO UČITAVANJE " + skripte.last() + "\r\n" +
               u.greska);
        return u.greska + "\r\n\r\nNadogradnja baze nije obavljena.\r\nNastavljate raditi u dosadašnjoj "
                          "verziji programa.";
    }
    zapisi(nadogradnja::vrijemeZapisa() + " -- DATOTEKA " + skripte.last() + " JE UČITANA");
    for (const QString& baza : nadogradnja::bazeInstalacije(conn_)) {
        // Counts the progress calls per database. The listener receives 0 at the start, then 1, 2
        // and so on, and -1 at the end, whether the run succeeded or not.
        int pozicija = 0;
        const auto napredak = [&](int p) {
            if (napredakBaze)
                napredakBaze(baza, p);
        };
        napredak(pozicija);
        const nadogradnja::RezultatBaze r = nadogradnja::nadogradiBazuPrijave(
            conn_.Params(), baza, u.linije, zapisi, [&] { napredak(++pozicija); });
        napredak(-1);
        const QString akcija = "Nadogradnja baze " + baza;
        if (r.ishod == nadogradnja::IshodBaze::Obavljena) {
            framework::UpisiAktivnost("WELMO", "", akcija, "Nadogradnja baze je obavljena");
            continue;
        }
        // A failed commit is told apart from a failed script, so the log and the user see that the
        // statements ran but were not confirmed.
        if (r.ishod == nadogradnja::IshodBaze::NeuspjeliCommit) {
            framework::UpisiAktivnost("WELMO", "", akcija, "NEUSPJELA connNadogradnja.CommitTrans");
            return "NEUSPJELA connNadogradnja.CommitTrans! [" + baza + "]";
        }
        framework::UpisiAktivnost("WELMO", "", akcija, "Nadogradnja baze nije uspjela: " + r.greska);
        return "Nadogradnja baze " + baza + " nije uspjela:\r\n\r\n" + r.greska +
               "\r\n\r\nNastavljate raditi u dosadašnjoj verziji programa.";
    }
    return {};
}

namespace {

// Hashes the file as a stream, without loading it whole. A missing or unreadable file, or a
// published digest of the wrong length, gives false. It is used on the file in the update folder
// and again on its copy beside the program.
bool sazetakJe(const QString& datoteka, const QByteArray& objavljeni) {
    QFile f(datoteka);
    QCryptographicHash h(QCryptographicHash::Sha256);
    return objavljeni.size() == 64 && f.open(QIODevice::ReadOnly) && h.addData(&f) &&
           h.result().toHex() == objavljeni;
}

QString nijePotpisana(const QString& datoteka) {
    return "Datoteka " + datoteka + " nije potpisana ključem izdavača programa.\r\nProgram nije zamijenjen.";
}

QString nijeObjavljena(const QString& datoteka) {
    return "Datoteka " + datoteka +
           " nije objavljena verzija programa (SHA-256 se ne slaže s objavljenim).\r\nProgram nije "
           "zamijenjen.";
}

} // namespace

// Checks a program that lies in the update folder, which need not have come through
// preuzmiProvjereno on this machine. It downloads the digest and manifest, not the program, and
// leaves the digest in objavljeni so the caller can test its copy again.
QString NadogradnjaPrograma::provjeriObjavljeniSazetak(const QString& datoteka, QByteArray& objavljeni) {
    try {
        if (!mjesta_.preuzimanja.startsWith("https://", Qt::CaseInsensitive))
            throw std::runtime_error(
                "Lokacija preuzimanja nije postavljena kao HTTPS adresa ([Update] Preuzimanja).");
        objavljeni = funkcije::PreuzmiIliBaci(mjesta_.preuzimanja + "Welmo.exe.sha256")
                         .tijelo.trimmed()
                         .left(64)
                         .toLower();
        if (!sazetakJe(datoteka, objavljeni))
            return nijeObjavljena(datoteka);
        // The file is put in place as the version it carries: the manifest must name that one.
        bool nepotpisan = true;
        const QString neslaganje = provjeriOpis(QStringLiteral("Welmo.exe"), shell::VerzijaDatoteke(datoteka),
                                                objavljeni, nepotpisan);
        if (nepotpisan)
            return nijePotpisana(datoteka);
        if (!neslaganje.isEmpty())
            return "Datoteka " + datoteka + " nije objavljena datoteka izdavača.\r\n" + neslaganje +
                   "\r\nProgram nije zamijenjen.";
    } catch (const std::exception& e) {
        return "Nije moguće provjeriti datoteku " + datoteka + ":\r\n" + QString::fromUtf8(e.what());
    }
    return {};
}

QString NadogradnjaPrograma::zamijeniProgram() {
    zapisi("{now}{@15} NADOGRADNJA programa s verzije " + staraVerzija + " na verziju " + verzijaNaUpdate());
    // Code reported for a failure unless zamijeni sets another one. zamijeni clears it when the
    // update folder has no program, and such a case is neither logged as an error nor reported.
    QString kod = "003";
    const QString greska = zamijeni(kod);
    if (!greska.isEmpty() && !kod.isEmpty()) {
        zapisi("{now}{@15}<GREŠKA> • " + greska);
        prijaviGresku(kod);
    }
    return greska;
}

// Works in an order that keeps the old program usable up to the rename: check the new file, back
// up and archive the old one, copy the new one beside it, check the copy, then rename. Each return
// before the rename leaves the program's file as it was.
QString NadogradnjaPrograma::zamijeni(QString& kod) {
    const QString program = mjesta_.programskaMapa + mjesta_.nazivDatoteke;
    const QString nova = programNaUpdate();
    if (!QFileInfo::exists(nova)) {
        kod.clear();
        return "Update folder datoteke WELMO-a je nedostupan:\r\n[" + nova +
               "]\r\n - potvrdite punu nadogradnju!";
    }
    // Read before the swap and kept in a field, because the database record and the final message
    // need it after the update folder may have changed.
    novaVerzija = shell::VerzijaDatoteke(nova);
    QByteArray objavljeni;
    if (const QString r = provjeriObjavljeniSazetak(nova, objavljeni); !r.isEmpty())
        return r;
    korak(2, "Nadogradnja programa u tijeku...");
    // The backup lies in the same folder with an underscore before the name and is deleted after a
    // successful swap; the dated zip in old_code/ remains.
    const QString kopija = mjesta_.programskaMapa + "_" + mjesta_.nazivDatoteke;
    zapisi("{now}{@15} BACKUP: " + program + " -> " + kopija);
    try {
        shell::KopirajDatoteku(program, kopija);
    } catch (const std::exception&) {
        return "Greška pri kopiranju " + program + " u " + kopija;
    }
    korak(4, "Nadogradnja programa u tijeku...");
    const QString stari = mjesta_.programskaMapa + "old_code/";
    // The name is precise to the minute, for example WELMO_2024-03-05-14-07.zip, so updates at
    // different times keep separate archives.
    const QString arhiva =
        stari + "WELMO_" + QDateTime::currentDateTime().toString("yyyy-MM-dd-hh-mm") + ".zip";
    zapisi("{now}{@15} ZIP: " + program + " -> " + arhiva);
    if (!shell::KomprimirajDatoteke(program, arhiva, false))
        return "Greška u arhiviranju " + program + " u " + arhiva;
    if (!QFileInfo::exists(kopija)) {
        kod = "002";
        return "Nije stvorena kopija Welmoa " + kopija;
    }
    korak(6, "Nadogradnja programa u tijeku...");
    // The new file is written beside the old one and renamed over it: the program's name always
    // names a whole file, the old one or the new one.
    const QString privremena = program + ".novi";
    // exists follows a symbolic link and is false for a dangling one, hence the second test.
    // Removing the link itself keeps the copy from being written through it to another file.
    if ((QFileInfo::exists(privremena) || QFileInfo(privremena).isSymLink()) && !QFile::remove(privremena))
        return "Ne mogu obrisati " + privremena;
    zapisi("{now}{@15} COPY: " + nova + " -> " + privremena);
    try {
        shell::KopirajDatoteku(nova, privremena);
    } catch (const std::exception&) {
        return "Ne mogu kopirati " + nova + " u aktivnu radnu datoteku " + program;
    }
    // The shared update folder may have changed since its file was checked: the digest must be
    // that of the copy renamed into place.
    if (!sazetakJe(privremena, objavljeni)) {
        QFile::remove(privremena);
        return nijeObjavljena(nova);
    }
    // The copy takes over the permissions of the program it replaces. The owner's read and execute
    // bits are added because the result has to be startable.
    QFile::setPermissions(privremena,
                          QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    korak(8, "Nadogradnja programa u tijeku...");
    zapisi("{now}{@15} RENAME: " + privremena + " -> " + program);
    // QFile::rename refuses an existing target, while the system call replaces it in one step.
    // Both names lie in the same folder, so the rename does not cross file systems.
    if (std::rename(QFile::encodeName(privremena).constData(), QFile::encodeName(program).constData()) != 0) {
        QFile::remove(privremena);
        return "Ne mogu preimenovati " + privremena + " u " + program;
    }
    // From here on the new program is in place, so failures in the clean-up are not reported as a
    // failed update.
    QFile::remove(mjesta_.programskaMapa + "_Welmo.Zip");
    QFile::remove(kopija);
    korak(10, "Nadogradnja programa u tijeku...");
    const QString mapaPaketa = mjesta_.programskaMapa + "Nadogradnja/";
    // QFile::copy does not overwrite, so the previously kept package must go first. The downloaded
    // package is deleted only after it has been copied.
    QFile::remove(mapaPaketa + "ZadnjiWelmo.zip");
    if (QFile::copy(paket(), mapaPaketa + "ZadnjiWelmo.zip"))
        QFile::remove(paket());
    try {
        conn_.Execute("UPDATE PostavkeOpce SET VerzijaWelmoa = '" + novaVerzija + "'");
    } catch (const std::exception&) {
        // The recorded version is a note for the other workstations; the program is replaced.
    }
    korak(12, "Nadogradnja programa u tijeku...");
    return {};
}

// Sends the code with a fixed description; the detailed message stays in the local log.
void NadogradnjaPrograma::prijaviGresku(const QString& kod) {
    try {
        shell::uslugeMreze().PozoviWebApi(
            "errornadogradnjawelmoa", "POST",
            {{"L_CodeGreske", kod}, {"L_OpisGreske", QString::fromUtf8("Greška kod nadogradnje WELMO-a")}});
    } catch (const std::exception&) {
        // Reports are fire-and-forget.
    }
}

// Returns an empty string when the login may upgrade: it is a superuser or a member of the role
// that owns the current database. session_user is the role that logged in, even if SET ROLE was
// used since. The cast to int makes the answer 1 or 0, and a missing row converts to 0 and
// refuses.
QString NadogradnjaPrograma::zaprekaNadogradnji() {
    const QVariant smije = conn_.ExecuteScalar(
        "SELECT (r.rolsuper OR pg_catalog.pg_has_role(session_user, d.datdba, 'MEMBER'))::int FROM "
        "pg_catalog.pg_roles r, "
        "pg_catalog.pg_database d WHERE r.rolname = session_user AND d.datname = current_database()");
    if (smije.toInt() == 1)
        return {};
    return "Nadogradnju programa i baze pokreće administrator baze (vlasnik baze). Prijava " +
           conn_.Params().User + " to ne smije; zatražite od administratora da nadogradi program.";
}

bool NadogradnjaPrograma::pokreni(QString& poruka) {
    // The right is tested before folders are made or anything is downloaded, so a user who may not
    // upgrade causes no change.
    poruka = zaprekaNadogradnji();
    if (!poruka.isEmpty())
        return false;
    // Tells nadogradiProgram that it runs as the last step of the full update. The guard resets
    // the flag on each way out, exceptions included; a flag left set would block the fallback to
    // the full update later.
    uPunojNadogradnji_ = true;
    const auto kraj = qScopeGuard([this] { uPunojNadogradnji_ = false; });
    poruka = PostaviPutanje();
    if (!poruka.isEmpty())
        return false;
    // An outdated remote-support tool is renewed first; its failure is shown and does not stop
    // the update.
    if (podrskaZastarjela())
        if (const QString r = pokreniPodrsku(); !r.isEmpty() && obavijest)
            obavijest(r);
    // The steps share one signature, so they run in order through member pointers, and each relies
    // on the files left by the one before.
    for (auto k : {&NadogradnjaPrograma::preuzmiPaket, &NadogradnjaPrograma::raspakirajPaket,
                   &NadogradnjaPrograma::nadogradiBaze}) {
        poruka = (this->*k)();
        // A failed download (also a package that fails its digest) may be tried again.
        while (k == &NadogradnjaPrograma::preuzmiPaket && !poruka.isEmpty() && ponoviPreuzimanje &&
               ponoviPreuzimanje(poruka))
            poruka = preuzmiPaket();
        if (!poruka.isEmpty()) {
            // The package is removed so that the next attempt starts with a fresh download. Code
            // "001" marks a failure before the program's swap.
            QFile::remove(paket());
            prijaviGresku("001");
            framework::UpisiAktivnost("WELMO", "", "Nadogradnja programa",
                                      "Nadogradnja programa nije uspjela");
            return false;
        }
    }
    return nadogradiProgram(poruka);
}

// Swaps the program from the update folder. It serves both as a direct entry and as the end of
// pokreni, so it makes sure of the folders itself.
bool NadogradnjaPrograma::nadogradiProgram(QString& poruka) {
    poruka = PostaviPutanje();
    if (!poruka.isEmpty())
        return false;
    tabliceBezKljuca.clear();
    // The two methods call each other, and the flag prevents an endless loop: within a full update
    // a missing file is not answered with another full update but goes on to zamijeni, which
    // returns the error.
    if (!uPunojNadogradnji_ && !QFileInfo::exists(programNaUpdate())) {
        // Nothing to take in the update folder: the full update brings the program there.
        if (obavijest)
            obavijest("Update folder datoteke WELMO-a je nedostupan:\r\n[" + programNaUpdate() +
                      "]\r\n - potvrdite punu nadogradnju!");
        return pokreni(poruka);
    }
    const QString greska = zamijeniProgram();
    if (!greska.isEmpty()) {
        poruka = "Obustavljena je nadogradnja programa na verziju " + verzijaNaUpdate() + "\r\nGreška:\r\n" +
                 greska;
        framework::UpisiAktivnost("WELMO", "", "Nadogradnja programa", "Nadogradnja programa nije uspjela");
        return false;
    }
    // Done after the swap and for information only: tables without a primary key are logged and do
    // not change the result.
    funkcije::DohvatiTabliceBezPrimarnogKljuca(conn_, tabliceBezKljuca);
    const QString pozor = "POZOR: U bazi postoje tablice bez Primary Key:\r\n" + tabliceBezKljuca;
    if (debug) {
        zapisi("{now}{@15} Uspješno odrađena nadogradnja programa.");
        if (!tabliceBezKljuca.isEmpty())
            zapisi("{now}{@15} " + pozor);
    }
    framework::UpisiAktivnost("WELMO", "", "Nadogradnja programa",
                              "Nadogradnja programa je obavljena i program je ponovo učitan.");
    if (!tabliceBezKljuca.isEmpty())
        framework::UpisiAktivnost("WELMO", "", "Nadogradnja programa", pozor);
    // staraVerzija dates from the construction of the object and novaVerzija from zamijeni, so the
    // two differ here even though the file on disk is already the new one.
    poruka = "Nadogradnja programa je uspješno obavljena\r\ns verzije " + staraVerzija + " na verziju " +
             novaVerzija +
             ".\r\n\r\nStara verzija programa je arhivirana.\r\n\r\nPotvrdite ponovno pokretanje programa.";
    // True means that the executable on disk was replaced while this process still runs the old
    // code, which is why the message asks for a restart.
    return true;
}

} // namespace admin
