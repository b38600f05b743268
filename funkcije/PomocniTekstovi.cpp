/*
 * Supplies the registries and the till with ready texts and small checks: regional settings,
 * fiscalization help, the logo script, name clean-up, keyboard placement and a file's line count.
 * The regional part works as a chain: single items are read from the system locale, gathered into
 * one record, judged, turned into text and shown. The script and keyboard routines reach the rest
 * of the program through the framework's service and hook objects. No routine here keeps
 * changeable state of its own; the static tables are filled once and then just read.
 */
#include "funkcije/PomocniTekstovi.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Tipkovnice.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace funkcije {

namespace {

// Calling codes of the territories the program meets.
QString PozivniBroj(QLocale::Territory t) {
    static const QMap<QLocale::Territory, QString> kodovi = {
        {QLocale::Croatia, "385"},      {QLocale::Slovenia, "386"},   {QLocale::BosniaAndHerzegovina, "387"},
        {QLocale::Serbia, "381"},       {QLocale::Montenegro, "382"}, {QLocale::Hungary, "36"},
        {QLocale::Austria, "43"},       {QLocale::Germany, "49"},     {QLocale::Italy, "39"},
        {QLocale::UnitedKingdom, "44"}, {QLocale::UnitedStates, "1"}};
    // A territory missing from the table gives an empty code, which the later check treats as
    // wrong settings.
    return kodovi.value(t);
}

} // namespace

QString DohvatiRegionalnuPostavku(int stavka) {
    // The system locale is asked for anew on each call, so nothing is cached here between calls.
    const QLocale l = QLocale::system();
    switch (stavka) {
    case 5:
        return PozivniBroj(l.territory());
    case 4097:
        return QLocale::languageToString(l.language());
    case 4098:
        return QLocale::territoryToString(l.territory());
    case 14:
        return l.decimalPoint();
    case 31:
        return l.dateFormat(QLocale::ShortFormat);
    default:
        return {};
    }
}

recRegionalnePostavke DohvatiRegionalnePostavke() {
    // The values are assigned by position and must follow the field order of the record: language,
    // country, calling code, decimal separator, date format. All are strings, so the compiler
    // would not notice two that were swapped.
    return {DohvatiRegionalnuPostavku(4097), DohvatiRegionalnuPostavku(4098), DohvatiRegionalnuPostavku(5),
            DohvatiRegionalnuPostavku(14), DohvatiRegionalnuPostavku(31)};
}

bool RegionalnePostavkeIspravne(const recRegionalnePostavke& r) {
    // Language and date format are shown to the user but do not affect the verdict. A Croatian
    // territory with "." as decimal separator is wrong, while an English language name beside 385
    // and "," is right.
    return r.KodDrzave == "385" && r.DecimalniZnak == ",";
}

QString TekstRegionalnihPostavki(const recRegionalnePostavke& r) {
    // The list is built before the verdict because both texts end with it: the plain one and the
    // warning, where it follows the instructions.
    const QString popis = QString::fromUtf8("- Jezik:                  ") + r.Jezik + "\r\n" +
                          QString::fromUtf8("- Država:              ") + r.Drzava + "\r\n" +
                          QString::fromUtf8("- Kod države:       ") + r.KodDrzave + "\r\n" +
                          QString::fromUtf8("- Decimalni znak:  ") + r.DecimalniZnak + "\r\n" +
                          QString::fromUtf8("- Format datuma: ") + r.FormatDatuma;
    if (RegionalnePostavkeIspravne(r))
        return "\r\nREGIONALNE POSTAVKE:\r\n\r\n" + popis;
    return QString::fromUtf8("\r\nREGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!\r\n\r\n"
                             "- Windows XP:\r\n"
                             "    Control Panel -> Regional and language options -> Advanced\r\n"
                             "    -> Language for non Unicode programs: izabrati Croatian\r\n"
                             "- Windows 7/8/10:\r\n"
                             "    Control Panel -> Regional and Language -> Administrative\r\n"
                             "    -> Change system locale (za non Unicode): izabrati Croatian\r\n"
                             "- Decimalni separator mora biti zarez.\r\n\r\n"
                             "TRENUTNE POSTAVKE:\r\n\r\n") +
           popis;
}

void ProvjeriRegionalnePostavke(bool tihoAkoIspravno) {
    // Read once, so the values shown are the very ones that were judged.
    const recRegionalnePostavke r = DohvatiRegionalnePostavke();
    if (!RegionalnePostavkeIspravne(r))
        framework::WarningBox(TekstRegionalnihPostavki(r));
    else if (!tihoAkoIspravno)
        framework::ShowMessage(TekstRegionalnihPostavki(r));
}

QString DohvatiPomocZaFiskalizaciju() {
    return QString::fromUtf8(
        "Za ispravan rad fiskalizacije\r\ntreba podesiti ove "
        "postavke:\r\n------------------------------------\r\n\r\n"
        "- Program -> Opće postavke -> Fiskalizacija:\r\n  (SOAP serveri, adresa routera, timeouti)\r\n\r\n"
        "- Program -> Matični podaci -> Poslovni subjekti:\r\n  (datum primjene fiskalizacije)\r\n\r\n"
        "- [Robno] -> Matični podaci -> Poslovne jedinice:\r\n"
        "  (poslovni prostor, radno vrijeme, certifikat, datumi)\r\n\r\n"
        "- [Robno] -> Matični podaci -> Djelatnici:\r\n  (oznaka, OIB, identifikator i aktivnost "
        "djelatnika)\r\n\r\n"
        "- Prodaja -> Matični podaci -> Dokumenti prodaje:\r\n"
        "  (fiskalna oznaka blagajne - ako se fiskaliziraju računi krajnja potrošnja u Prodaji)\r\n\r\n"
        "- POS -> Matični podaci -> POS blagajne:\r\n"
        "  (fiskalna oznaka blagajne - ako se fiskaliziraju računi izdani u POS blagajni)\r\n\r\n"
        "* Prije početka fiskalizacije klijent preko e-porezne treba prijaviti\r\n"
        "   poslovni prostor i potom u programu potvrditi njegovu prijavu!");
}

QString FormirajSkriptuZaLogotip(const QString& LogoWidth, const QString& LogoHeight) {
    bool okW = false, okH = false;
    const double w = LogoWidth.trimmed().toDouble(&okW), h = LogoHeight.trimmed().toDouble(&okH);
    // The two sizes are accepted or replaced as a pair: a width of "120" with an empty height
    // gives 80 x 25, not 120 x 25.
    const bool zadano = okW && okH && w > 0 && h > 0;
    // The setting's own text goes into the script, not the converted number. Having passed the
    // C-locale test, its decimal point is also what JavaScript expects.
    const QString W = zadano ? LogoWidth.trimmed() : QStringLiteral("80");
    const QString H = zadano ? LogoHeight.trimmed() : QStringLiteral("25");
    // Just one side of an image is set, so that the browser derives the other and keeps the
    // proportions. For the box 80 x 25 (ratio 3.2), an image of 200 x 50 (ratio 4) gets a width of
    // 80 mm and becomes 20 mm high, while one of 100 x 50 (ratio 2) gets a height of 25 mm and
    // becomes 50 mm wide. The id prefixes are compared with exact case.
    return QStringLiteral(
               "function resizeImg(img, W, H, unit) {\r\n"
               "  if (img.height == null) { img.style.height = H + unit; }\r\n"
               "  else if (img.height > 0) {\r\n"
               "    if (W / H > img.width / img.height) { img.style.height = H + unit; }\r\n"
               "    else { img.style.width = W + unit; }\r\n"
               "  }\r\n"
               "  else { img.style.width = W + unit; }\r\n"
               "}\r\n"
               "function resizeAllLogo() {\r\n"
               "  var imgs = document.getElementsByTagName('img');\r\n"
               "  for (var i = 0; i < imgs.length; i++) {\r\n"
               "    var id = imgs[i].id || '';\r\n"
               "    if (id.indexOf('logo') == 0) { resizeImg(imgs[i], %1, %2, 'mm'); }\r\n"
               "    else if (id.indexOf('vrstaposla') == 0) { resizeImg(imgs[i], 400, 250, 'px'); }\r\n"
               "  }\r\n"
               "}\r\n")
        .arg(W, H);
}

QString FormirajSkriptuZaLogotip() {
    const framework::DokumentServisi& s = framework::dokumentServisi();
    return FormirajSkriptuZaLogotip(s.PodatakRadneOrganizacije("LogoWidth"),
                                    s.PodatakRadneOrganizacije("LogoHeight"));
}

QString NormalizirajNaziv(const QString& naziv, int maksimalnaDuljina) {
    QString n = naziv;
    // The name's own blanks are parked under another character while blanks are added around "&",
    // so the collapsing of double blanks below touches just the added ones. "A&&B" first becomes
    // "A &  & B" and then "A & & B". The parked blanks are restored last; restoring them earlier
    // would let the collapse shorten blanks the user typed.
    n.replace(' ', QChar(0x00A4));
    n.replace('&', " & ");
    n.replace("  ", " ");
    n.replace(QChar(0x00A4), ' ');
    // The cut comes after the blanks were added, so the limit holds for the finished text: "A&B"
    // needs five characters.
    return n.trimmed().left(maksimalnaDuljina);
}

bool JeSlovo(QChar znak) {
    static const QString slova =
        QString::fromUtf8("abcdefghijklmnopqrstuvxyzšđčćžABCDEFGHIJKLMNOPQRSTUVXYZŠĐČĆŽ");
    // The comparison is by single character, and each accented letter in the list is one QChar.
    return slova.contains(znak);
}

void PostaviTipkovnicuNaEkranu(QWidget* forma, const QString& vrsta) {
    framework::shellHooks().PostaviTipkovnicuNaEkranu(forma, vrsta);
}

void PrikaziTipkovnicuUzFormu(QWidget* forma, int pomakX, int pomakY) {
    // With on-screen keyboards off, the function leaves before touching the hooks, so a keyboard
    // already on screen is not hidden either.
    if (!framework::shellHooks().PrikaziTouchKeyBoard())
        return;
    framework::TipkovniceHooks& h = framework::tipkovnice();
    const QRect okvir = forma->frameGeometry();
    const int x = okvir.left() + pomakX;
    // A vertical offset of 0 stands for the lower edge, not the top: a frame at 100 with height
    // 600 gives 700, while an offset of 40 gives 140. The frame rectangle includes the title bar
    // and borders.
    const int y = pomakY == 0 ? okvir.top() + okvir.height() : okvir.top() + pomakY;
    h.SakrijTipkovnicuQWERTZ();
    h.PrikaziTipkovnicuQWERTZ(QPoint(x, y), 1.3);
}

int BrojRedakaDatoteke(const QString& putanja) {
    QFile f(putanja);
    // A file that exists but cannot be opened also gives -1, so 0 is left to mean an empty file.
    if (!QFileInfo::exists(putanja) || !f.open(QIODevice::ReadOnly))
        return -1;
    const QString tekst = QString::fromUtf8(f.readAll());
    if (tekst.isEmpty())
        return 0;
    // A string list counts a last line without its break, and no empty line after a final break.
    QStringList redci = tekst.split(QRegularExpression("\r\n|\n|\r"));
    // At most one empty piece is removed: "a\nb" and "a\nb\n" both give 2, and "a\n\n" gives 2
    // because its second line is really empty.
    if (redci.last().isEmpty())
        redci.removeLast();
    return static_cast<int>(redci.size());
}

} // namespace funkcije
