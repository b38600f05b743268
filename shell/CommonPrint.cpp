/*
 * Builds text and command bytes for receipt printers and sends files to them raw through
 * TWinRawPrinter. Printing goes by way of a file: OtvoriLadicu and IspisiTestQRKoda write their
 * bytes to disk, then pass the file name and a printer index to IspisiDatotekuNaPrinter. That
 * index is a position in the list from PopisPrintera, which is fetched anew for each print, so it
 * holds only while the list keeps its order. Failures are shown to the user here; a printer that
 * cannot be found or opened also raises ado::Abort, which neither of the two callers catches.
 */
#include "shell/CommonPrint.h"

#include "framework/DialogSeam.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/RazlogDatoteke.h"
#include "platform/rtl/WholeFile.h"
#include "shell/CommonMessage.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"
#include "shell/RawPrint.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace shell {

namespace {

const char16_t* const printQrTestAddress = u"https://www.welmo.hr";

// ERawPrinterException carries its own QString message, so it is asked first; other exceptions go
// through ado::messageOf.
QString printError(const std::exception& e) {
    if (const auto* r = dynamic_cast<const ERawPrinterException*>(&e))
        return r->message();
    return ado::messageOf(e);
}

// Appends one GS ( k command. The low length byte counts what follows the two length bytes: the
// '1', the function and the arguments, hence args + 2. For 'A' with {'2', 0} that is 4, and the
// high byte stays 0.
void appendQrCommand(QString& out, char16_t function, std::initializer_list<char16_t> args) {
    out += QChar(29);
    out += u'(';
    out += u'k';
    out += QChar(static_cast<char16_t>(args.size() + 2));
    out += QChar(0);
    out += u'1';
    out += QChar(function);
    for (char16_t a : args)
        out += QChar(a);
}

// A name the file system cannot hold (the whole path, or one folder or file name in it, over
// the system's limit): no file can be made under it, so it is refused before anything is written.
bool predugoIme(const QString& datoteka) {
    // The limits count encoded bytes, not characters: a name of 128 letters "š" takes 256 bytes in
    // UTF-8 and is over a NAME_MAX of 255.
    const QByteArray ime = QFile::encodeName(datoteka);
    // PATH_MAX includes the closing null byte, so a path of exactly that size is already too long;
    // NAME_MAX below does not include it, hence the plain "greater than" there.
    if (ime.size() >= PATH_MAX)
        return true;
    for (const QByteArray& dio : ime.split('/'))
        if (dio.size() > NAME_MAX)
            return true;
    return false;
}

} // namespace

// A width of 0 or less returns the text uncut. An alignment other than "L" or "R" still cuts to n
// but adds no blanks, so the result may then be shorter than n.
QString PoravnajTekst(const QString& tekst, int n, const QString& poravnanje) {
    if (n <= 0)
        return tekst;
    const QString t = tekst.left(n);
    if (poravnanje == u"L")
        return t.leftJustified(n, u' ');
    if (poravnanje == u"R")
        return t.rightJustified(n, u' ');
    return t;
}

// Each table is applied as a series of replacements over the whole text, so a later pair also sees
// the output of earlier ones. Letters with no pair pass unchanged. A code page not named here
// falls through to UkloniDijakritike, while "1250" returns the text as it came.
QString PretvoriZaKodnuStranicu(const QString& tekst, const QString& kodnaStranica) {
    struct Zamjena {
        char16_t slovo;
        char16_t zamjena;
    };
    static const Zamjena cp437[] = {{u'Ž', u'@'}, {u'Š', u'['}, {u'Đ', u'\\'}, {u'Ć', u']'}, {u'Č', u'^'},
                                    {u'ž', u'`'}, {u'š', u'{'}, {u'đ', u'|'},  {u'č', u'~'}, {u'ć', u'}'}};
    // The order of pairs matters: "ć" must be replaced before "Š" becomes "ć", and "Đ" before "đ"
    // becomes "Đ". With the first two swapped, "Š" would turn into "ć" and then into "†".
    static const Zamjena cp852[] = {{u'ć', u'†'}, {u'Ž', u'¦'}, {u'Š', u'ć'}, {u'Đ', u'Ń'}, {u'Ć', u'Ź'},
                                    {u'Č', u'¬'}, {u'ž', u'§'}, {u'š', u'ç'}, {u'đ', u'Đ'}, {u'č', u'ź'}};
    static const Zamjena utf8[] = {{u'Č', u'È'}, {u'č', u'è'}, {u'Ć', u'Æ'}, {u'ć', u'æ'}, {u'đ', u'ð'}};
    auto primijeni = [&tekst](const auto& tablica) {
        QString t = tekst;
        for (const Zamjena& z : tablica)
            t.replace(QChar(z.slovo), QChar(z.zamjena));
        return t;
    };
    if (kodnaStranica == u"437")
        return primijeni(cp437);
    if (kodnaStranica == u"852")
        return primijeni(cp852);
    if (kodnaStranica == u"UTF8")
        return primijeni(utf8);
    if (kodnaStranica == u"1250")
        return tekst;
    return UkloniDijakritike(tekst);
}

QString PretvoriZaPOSPrinter(ado::TADOConnection& conn, const QString& tekst, int oznakaPrintera) {
    // An empty code page matches no table, so such a printer gets text without diacritics.
    const QString kodna =
        conn.ExecuteScalar(QStringLiteral("SELECT KodnaStranica FROM POSPrinteri WHERE Oznaka = %1 LIMIT 1")
                               .arg(oznakaPrintera))
            .toString();
    return PretvoriZaKodnuStranicu(tekst, kodna);
}

int DohvatiIndeksPOSPrintera(const QString& nazivPrintera, const QString& vrsta, bool pitaj,
                             IzborPOSPrintera* izbor, ado::TADOConnection* conn) {
    // Keeps whatever was found before an exception: if the dialog has given a printer and the
    // query for its number then fails, the message is shown and the index is still returned.
    int indeks = -1;
    try {
        const QList<RawPrinter> popis = PopisPrintera();
        // Compares whole names, letter case included, and gives the position of the first match or
        // -1.
        auto trazi = [&popis](const QString& naziv) {
            for (int i = 0; i < popis.size(); ++i)
                if (popis[i].name == naziv)
                    return i;
            return -1;
        };
        indeks = trazi(nazivPrintera);
        // A name such as \\server\POS1 that is not listed in full is tried again as "POS1".
        if (indeks < 0 && nazivPrintera.startsWith(QStringLiteral("\\\\")))
            indeks = trazi(nazivPrintera.mid(nazivPrintera.lastIndexOf('\\') + 1));
        if (indeks < 0 && pitaj) {
            framework::izvjestaj::TfrmIzvjestajPrinter dlg(nullptr);
            dlg.setWindowTitle(QStringLiteral("Izbor POS printera ") + vrsta);
            dlg.grpPrinteri->setTitle(QStringLiteral("Izaberite POS printer ") + vrsta);
            dlg.btnIspisi->setText(QStringLiteral("&Prihvati"));
            // The chosen name is looked up in the list read at the start. `izbor` is filled even
            // when the name is not in it, so the caller must still check the index for -1. On
            // cancel `izbor` is left untouched.
            if (framework::dialogSeam().showModal(dlg) == QDialog::Accepted) {
                indeks = trazi(dlg.FDefaultPrinterNaziv);
                if (izbor) {
                    izbor->naziv = dlg.FDefaultPrinterNaziv;
                    izbor->oznaka =
                        conn ? conn->ExecuteScalar(
                                       QStringLiteral(
                                           "SELECT Oznaka FROM POSPrinteri WHERE NazivPrintera = %1 "
                                           "LIMIT 1")
                                           .arg(QuotedStr(dlg.FDefaultPrinterNaziv)))
                                   .toInt()
                             : 0;
                }
            }
        }
    } catch (const std::exception& e) {
        shell::detail::greska(QStringLiteral("Greška pri dohvatu indeksa printera.\n\n") + printError(e));
    }
    return indeks;
}

bool IspisiDatotekuNaPrinter(const QString& datoteka, int indeksPrintera) {
    const QString pomoc =
        QStringLiteral("Provjerite naziv i indeks printera u Administratorskim informacijama\n"
                       "i usporedite s podacima navedenim u parametrima poziva programa.");
    RawPrinter printer;
    const QList<RawPrinter> popis = PopisPrintera();
    // The index may come from settings or from an older list, so it is checked against the list
    // just read before it is used. This abort and the one after the constructor stand outside the
    // last try block, so they reach the caller instead of becoming a false result.
    if (indeksPrintera < 0 || indeksPrintera >= popis.size()) {
        shell::detail::greska(
            QStringLiteral("Greška u dohvatu podataka o izabranom printeru.\n\nIndeks printera: %1\n%2\n\n%3")
                .arg(indeksPrintera)
                .arg(pomoc, QStringLiteral("List index out of bounds (%1)").arg(indeksPrintera)));
        ado::Abort();
    }
    printer = popis[indeksPrintera];
    std::unique_ptr<TWinRawPrinter> pisac;
    try {
        pisac = std::make_unique<TWinRawPrinter>(printer.name, printer.port);
    } catch (const std::exception& e) {
        shell::detail::greska(
            QStringLiteral("Greška u inicijalizaciji printera [TWinRawPrinter.Create(%1, %2)].\n\n"
                           "Indeks printera: %2\n%3\n\n%4")
                .arg(printer.name)
                .arg(indeksPrintera)
                .arg(pomoc, printError(e)));
        ado::Abort();
    }
    try {
        QFile f(datoteka);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Datoteka \"%1\" ne može se otvoriti: %2.")
                                         .arg(datoteka, rtl::RazlogGreskeDatoteke(f))
                                         .toStdString());
        // lines end at CR LF, CR or LF; each is written with CR LF
        const QByteArray sadrzaj = f.readAll();
        qsizetype i = 0;
        // Splits by hand so that the three line endings can be mixed in one file. "A\r\nB" writes
        // "A", steps over the LF and goes on at 3 with "B". An empty line is still written, but an
        // ending at the very end of the file starts no further line.
        while (i < sadrzaj.size()) {
            qsizetype k = i;
            while (k < sadrzaj.size() && sadrzaj[k] != '\r' && sadrzaj[k] != '\n')
                ++k;
            pisac->WriteLn(sadrzaj.mid(i, k - i));
            if (k < sadrzaj.size() && sadrzaj[k] == '\r' && k + 1 < sadrzaj.size() && sadrzaj[k + 1] == '\n')
                ++k;
            i = k + 1;
        }
        // The print is logged only once Zavrsi has returned, so an exception while writing leaves
        // no activity row. The path is cut from the left to 50 characters, which keeps the end of
        // the file name.
        pisac->Zavrsi();
        framework::UpisiAktivnost(QStringLiteral("Ispis TXT datoteke"), datoteka.right(50),
                                  QStringLiteral("Indeks printera: %1").arg(indeksPrintera), QString());
    } catch (const std::exception& e) {
        shell::detail::greska(QStringLiteral("Greška pri ispisu TXT datoteke.\n\n") + printError(e));
        return false;
    }
    return true;
}

// The checks run from cheap to costly and each one returns before the file is touched: printer
// number, drawer code, file name. The number selects the row in POSPrinteri while the index
// selects the printer that gets the bytes, so the caller must pass two values that belong to the
// same printer.
void OtvoriLadicu(ado::TADOConnection& conn, int oznakaPosPrintera, int indexPosPrintera,
                  const QString& datoteka, const std::function<QByteArray(const QString&)>& prevedi) {
    if (oznakaPosPrintera <= 0)
        return;
    QString kod;
    try {
        kod = conn.ExecuteScalar(
                      QStringLiteral(
                          "SELECT COALESCE(EscKodLadice, '') FROM POSPrinteri WHERE Oznaka = %1 LIMIT 1")
                          .arg(oznakaPosPrintera))
                  .toString();
    } catch (const std::exception& e) {
        shell::detail::greska(
            QStringLiteral("Nije moguće otvoriti POSPrinteri za dohvat ESC koda ladice.\n") + printError(e));
        return;
    }
    if (kod.isEmpty())
        return;
    if (predugoIme(datoteka)) {
        shell::detail::greska(QStringLiteral("Nije moguće formirati datoteku %1.\r\n%2")
                                  .arg(datoteka, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
        return;
    }
    QString razlog;
    if (!rtl::writeWholeFile(datoteka, prevedi(kod), &razlog)) {
        shell::detail::greska(
            QStringLiteral("Nije moguće otvoriti za upis datoteku %1.\r\n%2").arg(datoteka, razlog));
        return;
    }
    // The result is not needed: a false has already been explained to the user by the called
    // function.
    IspisiDatotekuNaPrinter(datoteka, indexPosPrintera);
}

QString FormirajESCPosQRKod(const QString& tekst) {
    // The length byte also counts '1', 'P' and '0', so 252 characters give 255, the largest value
    // it can hold.
    if (tekst.size() > 252)
        throw std::invalid_argument("QR kod: podatak je dulji od 252 znaka");
    QString out;
    out.reserve(tekst.size() + 40);
    out += QChar(29);
    out += u'(';
    out += u'k';
    out += QChar(static_cast<char16_t>(tekst.size() + 3));
    out += QChar(0);
    out += u'1';
    out += u'P';
    out += u'0';
    out += tekst;
    // The data is stored in the printer first, then model, module size and error correction are
    // set. 'Q' prints the stored symbol and so has to come last.
    appendQrCommand(out, u'A', {u'2', 0});
    appendQrCommand(out, u'C', {5});
    appendQrCommand(out, u'E', {u'0'});
    appendQrCommand(out, u'Q', {u'0'});
    return out;
}

QByteArray FormirajESCPosQRKodSlika(const QString& tekst) {
    // The limit is checked after the conversion, because the length byte must match the bytes
    // really sent.
    const QByteArray podatak = rtl::toWindows1250(tekst);
    if (podatak.size() > 252)
        throw std::invalid_argument("QR kod: podatak je dulji od 252 znaka");
    QByteArray out;
    // Commands contain zero bytes, so each append gives its length; without it the text would end
    // at the first zero. Literals are split where a hex escape is followed by a character that is
    // itself a hex digit, as in "\x00" before "1P0", which would otherwise be read as one escape.
    out.append("\x1d"
               "L"
               "\x61"
               "\x00",
               4);
    out.append("\x1d(k", 3);
    out.append(static_cast<char>(podatak.size() + 3));
    out.append("\x00"
               "1P0",
               4);
    out.append(podatak);
    out.append("\x1d(k\x04\x00"
               "1A2\x00",
               9);
    out.append("\x1d(k\x03\x00"
               "1C\x05",
               8);
    out.append("\x1d(k\x03\x00"
               "1E0",
               8);
    out.append("\x1d(k\x03\x00"
               "1Q0",
               8);
    // Sets the left margin back to 0, otherwise what is printed next would stay indented.
    out.append("\x1d"
               "L"
               "\x00"
               "\x00",
               4);
    return out;
}

bool IspisiTestQRKoda(int indeksPrintera) {
    const QString datoteka = framework::izvjestaj::reportEnvironment().reportFile(true);
    const QString adresa = QString::fromUtf16(printQrTestAddress);
    QString tekst = QStringLiteral("Test QR koda:\r\n") + FormirajESCPosQRKod(adresa) + adresa;
    // The first of these line ends closes the address line, the other nine feed blank paper.
    for (int i = 0; i < 10; ++i)
        tekst += QStringLiteral("\r\n");
    QByteArray bajtovi;
    bajtovi.reserve(tekst.size());
    // Codes below 256 become the byte of the same value, which keeps the control and length bytes
    // of the QR commands intact; a wider character becomes '?'.
    for (QChar c : tekst)
        bajtovi.append(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
    QString razlog;
    if (!rtl::writeWholeFile(datoteka, bajtovi, &razlog)) {
        shell::detail::greska(
            QStringLiteral("Nije moguće otvoriti za upis datoteku %1.\r\n%2").arg(datoteka, razlog));
        return false;
    }
    return IspisiDatotekuNaPrinter(datoteka, indeksPrintera);
}

} // namespace shell
