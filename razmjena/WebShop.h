#pragma once

// The web-shop interface of a business entity: its settings row (WebAPI), the signed requests
// to a Marker or Nivago shop, the goods, prices and stock sent to it in batches of a "Catalog"
// document, the Nivago reference tables and the FTP upload of the catalogue file. The rules take
// a connection and the settings as they stand when a transfer starts; the forms and the export
// run call them.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace razmjena {

enum class VrstaWebShopa { Nema, Marker, Nivago, Dravik };

// The entity's WebAPI row as the transfers read it (the FTP password unscrambled).
struct WebApiPostavke {
    bool postoji = false;
    QString ID, RadnaOrganizacijaID, RadnaOrganizacija;
    VrstaWebShopa vrsta = VrstaWebShopa::Nema;
    bool PrijenosPrekoFTP = false;
    QString WebApiAccessCode, WebApiUserCode;
    QString WebApiURLImport, WebApiURLImportB2B, WebApiURLExportNarudzbe, WebApiURLExportNarudzbeB2B;
    int WebApiImportMaksimalnoStavki = 0;
    int WebApiZadnjiBrojNarudzbe = 0;
    QDateTime WebApiZadnjiPostNaWeb;
    QString ftpUpload_URL, ftpUpload_User, ftpUpload_Pass;
    int ftpUpload_Port = 0;
    bool ftpUpload_Passive = false, ftpUpload_Autologin = false;
    bool RobnoStanjeIZaPrethodnuGodinu = false;
};

// The row's columns for a SELECT list, the FTP password only for a user who may read it.
QString StupciWebApi(ado::TADOConnection& conn);
WebApiPostavke UcitajWebApiPostavke(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The stored form of the FTP password: its 8-bit text in the code page (windows-1250), scrambled,
// as text of the code page again (a zero byte as U+2400, the symbol for null); empty stays empty.
// Back from the stored form likewise; a row stored as Latin-1 text of the scrambled bytes reads the
// same.
QString SifrirajLozinkuFtp(const QString& lozinka);
QString DesifrirajLozinkuFtp(const QString& pohranjeno);

// The request code of a moment: "yyyymmddhhnnsszzz" (17 digits).
QString KodZahtjeva(const QDateTime& trenutak);
// The signature of access code + request code + user code: SHA-1 of the 8-bit text for Marker,
// SHA-512 of the UTF-8 bytes for Nivago, lowercase hexadecimal; empty for other kinds.
QString PotpisZahtjeva(VrstaWebShopa vrsta, const QString& accessCode, const QString& kod,
                       const QString& userCode);
using PoljaZahtjeva = QList<QPair<QString, QString>>;
// application/x-www-form-urlencoded body of the fields, values from UTF-8.
QByteArray TijeloObrasca(const PoljaZahtjeva& polja);

// The folder of the request and answer files ("izvjestaji" of the data folder); set by the
// composition root, a test's own folder in the tests.
QString& MapaIzvjestajaWeba();
// Writes UTF-8 with a byte-order mark and CR LF line ends.
void ZapisiTekstWeba(const QString& datoteka, const QString& tekst);

// The order filter of the download form.
struct FilterNarudzbi {
    enum Vrsta { Sve, VeceOdBroja, ZadnjihSati, Broj, DoDatuma } vrsta = DoDatuma;
    QString tekstBroja = QStringLiteral("0"); // the box as typed
    QString tekstSati = QStringLiteral("24");
    QString tekstJednog = QStringLiteral("1");
    QDate datum;
};
struct ZahtjevNarudzbi {
    bool salje = false; // false: the kind has no order interface
    QString url;
    PoljaZahtjeva polja;
};
// The signed order request of the chosen customer kind, filter and moment.
ZahtjevNarudzbi SastaviZahtjevNarudzbi(const WebApiPostavke& p, const FilterNarudzbi& f, bool zaB2C,
                                       const QDateTime& trenutak = QDateTime::currentDateTime());
// The longest answer a shop may give; a longer one is refused as a failed request.
inline constexpr qint64 kNajveciOdgovorWeba = 16 * 1024 * 1024;
// Posts the order request; the answer text, or throws netio::ENetError / std::runtime_error
// ("Greška: ..." for an HTTP error status).
QByteArray PosaljiZahtjevNarudzbi(const ZahtjevNarudzbi& z);

// One data text to the import address (end or business customers): the trimmed answer, an
// error text beginning with "Greška: ", or empty when the kind has no HTTP interface.
QString PosaljiPodatkeNaWeb(const WebApiPostavke& p, const QString& data, bool zaB2C);

// Set when the program ends: a transfer under way stops at its next byte and sends no more batches.
std::atomic<bool>& PrekidPrijenosaNaWeb();

// The goods SQL text of the kind for goods changed after the moment; empty for other kinds.
QString DohvatiRobaSqlText(ado::TADOConnection& conn, const WebApiPostavke& p, const QDateTime& moment);
// The merge and delete "Catalog" documents of the open goods rows with Rbr in [od, do].
QString FormirajXmlRobe(ado::TADOQuery& qRoba, VrstaWebShopa vrsta, int od, int doRbr);
QString FormirajXmlBrisanjaRobe(ado::TADOQuery& qRoba, int od, int doRbr);

// What a transfer hands to the main thread: progress and the success moment.
struct TijekPrijenosa {
    std::function<void(int korak, int ukupno)> napredak;
    std::function<void(const QDateTime&)> uspjeh; // a fully successful send
};
// One activity row of a transfer, on the transfer's connection; a failure is swallowed.
void UpisiAktivnostWeba(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& modul,
                        const QString& forma, const QString& akcija, const QString& podatak);
// Sends the open goods query in batches and returns the report.
QString PosaljiRobuNaWeb(ado::TADOQuery& qRoba, const WebApiPostavke& p, const QString& akcija, bool zaB2C,
                         const TijekPrijenosa& tijek);
// Sends one Nivago reference table as an ADO XML recordset; its report (empty for an unknown
// name or an empty table).
QString PosaljiTablicuNaWeb(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& naziv,
                            bool zaB2C, const TijekPrijenosa& tijek);
const QStringList& ReferentneTabliceNivago();

// Puts the file on the settings' FTP server; on success the last-send moment becomes now and an
// activity row is written. Answers whether it succeeded (the error in `greska`).
bool UploadNaFtp(ado::TADOConnection& conn, const WebApiPostavke& p, const QString& aMapa,
                 const QString& aDatoteka, QString* greska = nullptr);

} // namespace razmjena
