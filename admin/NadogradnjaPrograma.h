#pragma once

// The program update: the package "ZadnjiWelmo.zip" is taken only from the configured download
// location over HTTPS (the program's HTTP client checks the server's certificate) and only when
// its SHA-256 equals the digest the same location publishes ("ZadnjiWelmo.zip.sha256") and the
// publisher's signed manifest names it, the published version and that digest; a package
// that fails is deleted before anything is unpacked. Its upgrade scripts then run on every
// database of the installation (each in one transaction), the new program file is unpacked into
// the update folder and put in place of the running one by a rename, which the file system does
// at once, and the new version is recorded in PostavkeOpce.VerzijaWelmoa. The update folder is
// shared by the workstations and whoever may write it could leave any file there: a program
// file is put in place only when its SHA-256 equals the digest the download location publishes
// for the program of the published version ("Welmo.exe.sha256") and the publisher's signed
// manifest names the version the file carries, on the quick path as on the full.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace admin {

struct MjestaNadogradnje {
    QString preuzimanja;    // download location, "https://.../preuzimanja/" ([Update] Preuzimanja)
    QString programskaMapa; // folder of the running program, with a trailing "/"
    QString nazivDatoteke;  // file name of the running program
    QString mapaUpdate;     // the shared update folder ([Update] ServerPath, else the program's "update/")

    // From the settings file and the running program.
    static MjestaNadogradnje izPostavki();
};

class NadogradnjaPrograma {
public:
    NadogradnjaPrograma(MjestaNadogradnje mjesta, ado::TADOConnection& conn);

    // The version published at the download location ("ZadnjaVerzijaWelmoa.txt"), trimmed;
    // empty when it cannot be read (`greska` says why).
    QString objavljenaVerzija(QString* greska = nullptr);
    // The version of the program file of our name in the update folder, "00.00.00.0000" when none.
    QString verzijaNaUpdate() const;

    // The module versions the product web service publishes ("welmoversion") and the moment
    // from which the update is mandatory; empty (and invalid) when the service does not answer.
    struct VerzijeModula {
        QString knjigovodstvo, robno, ugostiteljstvo;
        QDateTime obaveznoOd;
    };
    VerzijeModula verzijeNaWebServisu() const;
    // A module whose published version is above the one the database records (both known).
    static bool noviji(const QString& uBazi, const QString& naWebu);

    // What the start-up check decides: "" (nothing to do), "preuzmi" (a download is due: a
    // module is newer on the web service, or the database is newer than both this program and
    // the update folder's) or "nadogradi" (the update folder holds a program at least as new as
    // the database: the quick path). A version the database lacks is first set to this
    // program's. `preuzmiZaModul` tells which modules are newer (bookkeeping, goods, hospitality).
    QString ProvjeraNoveVerzijePrograma();
    bool preuzmiZaModul[3] = {false, false, false};
    QDateTime obaveznoOd; // from the last check

    // The steps of the version check and of the swap as the progress window shows them: the
    // position (1 to 12), the message and its second line.
    std::function<void(int pozicija, const QString& poruka, const QString& redak2)> napredak;
    // The scripts' run on each database as its progress window shows it: position 0 (of 12) when
    // the run of `baza` begins, one more at each step of the run, -1 when it ends.
    std::function<void(const QString& baza, int pozicija)> napredakBaze;
    // The download's received and total bytes (total 0 while unknown).
    std::function<void(qint64 primljeno, qint64 ukupno)> napredakPreuzimanja;
    // Asked after a failed download with its reason; true tries again. Unset: no retry.
    std::function<bool(const QString& greska)> ponoviPreuzimanje;

    // A line for the program log ("{now}{@15} NADOGRADNJA ...", the swap's steps and its error);
    // unset: the program log itself. `debug` adds the lines of the debug mode (the start-up
    // decision, the success and the tables without a primary key); it starts as the session's.
    std::function<void(const QString& linija)> dnevnik;
    bool debug = false;
    // Shown when the quick path finds no program file in the update folder, before it falls
    // back to the full update. Unset: nothing shown.
    std::function<void(const QString& poruka)> obavijest;
    // After a successful swap: the tables without a primary key ("- name" + CR LF each), empty
    // when there are none; the caller warns of them.
    QString tabliceBezKljuca;
    static QString upozorenjeBezKljuca();

    // Whether the download location can be reached: empty when it answers, else the reason as
    // the window's second title line ("jer nemate pristup internetu." without a way out of this
    // computer, "jer internet lokacija nije dostupna." when the location gives no answer in 1.5 s).
    QString nedostupnost() const;
    // The test of a way out of this computer (the system's default route unless replaced).
    static std::function<bool()>& internet();
    // The publisher's public key (Ed25519, PEM) that every downloaded package and program file
    // must be signed with before it is saved or run: the key built into the program unless
    // replaced.
    static QByteArray& javniKljucIzdavaca();
    // Whether the signature (base64, as a ".sig" file holds it) is the publisher's of the bytes.
    static bool potpisIzdavaca(const QByteArray& sadrzaj, const QByteArray& potpis);
    // Each downloaded file X is described by the publisher's manifest "X.manifest", three lines
    // "Naziv: X", "Verzija: V" and "SHA-256: H" (64 hex digits), signed beside it
    // ("X.manifest.sig"). A signature over the file's bytes alone would let a signed older file
    // be passed off under another name or as a newer version: a file is taken only when the
    // manifest's signature is the publisher's and it names that file, the version the file is
    // taken as and the file's SHA-256.
    struct OpisIzdavaca {
        QString naziv;
        QString verzija;
        QByteArray sazetak; // lower-case hex
    };
    // The manifest's lines when its signature is the publisher's and it has the three; else none.
    static std::optional<OpisIzdavaca> potpisaniOpis(const QByteArray& opis, const QByteArray& potpis);
    // Empty when the manifest names the file, the version and the bytes' SHA-256; else the reason.
    static QString neslaganjeOpisa(const OpisIzdavaca& opis, const QString& naziv, const QString& verzija,
                                   const QByteArray& sazetak);

    // Makes the archive, package and update folders; empty on success, else the whole message
    // ("Obustavljena je nadogradnja programa!" with the folder that failed).
    QString PostaviPutanje();

    // Each step returns empty on success, else the message to show.
    QString preuzmiPaket();
    QString raspakirajPaket();
    // The scripts on every database; the log "ScriptLift.log" in the program folder. Stops at the
    // first database that fails.
    QString nadogradiBaze();
    QString zamijeniProgram();

    // Why this login may not update the databases, in the words shown to the user; empty when it
    // may. The scripts change the tables themselves, which the database's owner (or the cluster's
    // superuser) may do and a program user may not: he is refused before anything is downloaded.
    QString zaprekaNadogradnji();

    // The whole update in order; true when the program file was replaced. `poruka` is the
    // closing message (success or the reason of the failure). A login that may not update the
    // databases (zaprekaNadogradnji) is refused first.
    bool pokreni(QString& poruka);
    // The quick path alone: the update folder's program put in place and the outcome recorded.
    // When the update folder holds no program file it says so (`obavijest`) and gives the full
    // update's outcome instead (once: not from within the full update).
    bool nadogradiProgram(QString& poruka);

    // The remote-support tool: its folder ("TeamViewer/" in the program folder), whether it is
    // due (that folder holds no tool, or one older than 6 September 2021), its package
    // "ZadnjiTeamViewerQS.zip" taken like the program's (HTTPS, the published SHA-256 checked
    // before it is kept), and its unpacking: the running tool ended first, "KWTeamViewerQS.exe"
    // unpacked into its folder and started again when a running one was ended.
    QString mapaPodrske() const { return mjesta_.programskaMapa + "TeamViewer/"; }
    bool podrskaZastarjela() const;
    QString PreuzmiSaFTPServeraTeamViewer();
    QString Raspakiraj_TeamViewerZIP();
    // The tool's download (tried again while `ponoviPreuzimanjePodrske` says so) and unpacking;
    // empty on success, else the message to show.
    QString pokreniPodrsku();
    std::function<bool(const QString& greska)> ponoviPreuzimanjePodrske;
    // Ending the processes of a name (true when one was ended) and starting a program; the
    // system's unless replaced.
    std::function<bool(const QString& ime)> ugasiProces;
    std::function<bool(const QString& ime)> ugasiProces2;
    std::function<bool(const QString& program)> pokreniProgram;

    // The file list chosen for the logged-in database (filled by nadogradiBaze).
    QStringList skripte;
    QString staraVerzija; // of the running program
    QString novaVerzija;  // of the program file put in place

private:
    QString paket() const { return mjesta_.programskaMapa + "ZadnjiWelmo.zip"; }
    // The update folder's program: the file the package unpacks ("Welmo.exe"), else the file of
    // the running program's name. Its version is checked and it is the one put in place.
    QString programNaUpdate() const;
    void prijaviGresku(const QString& kod);
    void korak(int pozicija, const QString& poruka, const QString& redak2 = {}) const {
        if (napredak)
            napredak(pozicija, poruka, redak2);
    }
    // Fetches `ime` from the download location and, when its SHA-256 equals the published one
    // (`ime` + ".sha256") and the publisher's signed manifest names it, the published version
    // and that SHA-256, writes it to `cilj`; empty on success, else the reason.
    QString preuzmiProvjereno(const QString& ime, const QString& cilj);
    // The publisher's manifest of `ime` checked against the file's version and SHA-256: empty
    // when it holds; `nepotpisan` tells a manifest missing or not signed by the publisher from
    // one that names something else (the reason given back).
    QString provjeriOpis(const QString& ime, const QString& verzija, const QByteArray& sazetak,
                         bool& nepotpisan) const;
    // The swap's steps; `kod` is the failure report to post ("" for none).
    QString zamijeni(QString& kod);
    // Empty when the file's SHA-256 is the one published for the program (given back in
    // `objavljeni`), else the reason.
    QString provjeriObjavljeniSazetak(const QString& datoteka, QByteArray& objavljeni);

    void zapisi(const QString& linija) const;

    MjestaNadogradnje mjesta_;
    ado::TADOConnection& conn_;
    bool uPunojNadogradnji_ = false;
};

} // namespace admin
