/*
 * Builds the RS file as fixed-width text records in windows-1250. SadrzajRS lists the fields of
 * each record with position and width, ZapisRS checks and places them, and IznosRS writes the
 * amounts. The records follow in the order 0, 3, one 5 for each insured person, 7 and 9. The first
 * value that does not fit stops the work with a message, and the caller's content is then left
 * unchanged. Sha1RS takes the finished bytes, so it comes last.
 */
#include "payroll/obrasci/RsDatoteka.h"

#include "shell/KWFunctions.h"

#include "framework/izvjestaj/Cp1250.h"

namespace payroll::obrasci {

namespace {

// The line end is not counted: with CR LF a record takes 252 bytes in the file.
constexpr int kDuljinaZapisa = 250;

} // namespace

// Pads on the right and never shortens: text that is too long comes back whole, so ZapisRS checks
// the width before calling this.
QString DopuniRS(const QString& tekst, int sirina) {
    return tekst.size() >= sirina ? tekst : tekst + QString(sirina - tekst.size(), QLatin1Char(' '));
}

// Positions count from 1, as in the field lists below. On failure the message is set and the
// record is not; on success it is the other way round.
bool ZapisRS(QChar tip, const std::vector<PoljeRS>& polja, QString* zapis, QString* greska) {
    QString z(kDuljinaZapisa, QLatin1Char(' '));
    for (const PoljeRS& p : polja) {
        if (p.vrijednost.size() > p.sirina) {
            *greska = QStringLiteral("RS datoteka nije formirana: podatak \"%1\" zapisa %2 ima %3 znakova, a "
                                     "najviše ih može imati %4 [%5].")
                          .arg(QString::fromUtf8(p.naziv), QString(tip))
                          .arg(p.vrijednost.size())
                          .arg(p.sirina)
                          .arg(p.vrijednost);
            return false;
        }
        // The file is written in windows-1250: a character it lacks would become "?" unseen.
        for (const QChar c : p.vrijednost)
            if (framework::izvjestaj::fromCp1250(framework::izvjestaj::toCp1250(QStringView(&c, 1))) !=
                QString(c)) {
                *greska = QStringLiteral("RS datoteka nije formirana: podatak \"%1\" zapisa %2 sadrži znak "
                                         "\"%3\" koji se ne može zapisati u kodnoj stranici windows-1250 "
                                         "[%4].")
                              .arg(QString::fromUtf8(p.naziv), QString(tip), QString(c), p.vrijednost);
                return false;
            }
        // The padded value has exactly the width it replaces, so the record stays 250 characters
        // long. Position 13 with width 13 covers indexes 12 to 24.
        z.replace(p.pozicija - 1, p.sirina, DopuniRS(p.vrijednost, p.sirina));
    }
    // The type goes into the last character after the fields, so a field must end at position 249
    // or earlier or lose its end here.
    z[kDuljinaZapisa - 1] = tip;
    *zapis = z;
    return true;
}

// Gives a sign and 14 digits, the 15 characters of the amount fields, with the last two digits for
// cents and no decimal point: 1234.56 has the raw value 12345600, becomes 123456 cents and is
// written "+00000000123456".
QString IznosRS(const Currency& iznos) {
    const qint64 stotinke = iznos.roundedTo(2).raw() / 100;
    // The sign is taken off first so that the zeros stand between it and the digits: -0.05 gives
    // "-00000000000005".
    const qint64 a = stotinke < 0 ? -stotinke : stotinke;
    const QString znamenke = QString::number(a);
    if (znamenke.size() >= 14)
        return QStringLiteral("+") + QString(14, QLatin1Char('0'));
    return (stotinke < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           znamenke.rightJustified(14, QLatin1Char('0'));
}

bool SadrzajRS(const ZaglavljeRS& z, const std::vector<LinijaRS>& linije, QByteArray* sadrzaj,
               QString* greska) {
    QStringList zapisi;
    // Adds a record only when it was formed; otherwise the message is already in greska and the
    // caller just returns false.
    const auto dodaj = [&](QChar tip, const std::vector<PoljeRS>& polja) {
        QString r;
        if (!ZapisRS(tip, polja, &r, greska))
            return false;
        zapisi << r;
        return true;
    };
    if (!dodaj(QLatin1Char('0'), {{13, 13, z.podnositeljID, "identifikacija podnositelja"},
                                  {26, 50, z.podnositeljNaziv, "naziv podnositelja"},
                                  {76, 50, z.podnositeljAdresa, "adresa podnositelja"},
                                  {126, 50, z.kontakt, "kontakt osoba"},
                                  {176, 10, z.telefon, "kontakt telefon"},
                                  {186, 30, z.email, "kontakt e-mail"},
                                  {216, 8, z.datum, "datum"},
                                  {224, 5, QStringLiteral("RM500"), "oznaka"}}))
        return false;
    // The totals and the number of insured persons come from the header as given and are not
    // summed from the lines, so the caller must keep the two in agreement.
    if (!dodaj(QLatin1Char('3'), {{13, 13, z.obveznikID, "identifikacija obveznika"},
                                  {26, 4, z.identifikator, "identifikator obrasca"},
                                  {30, 50, z.obveznikNaziv, "naziv obveznika"},
                                  {80, 50, z.obveznikAdresa, "adresa obveznika"},
                                  {130, 2, z.vrstaObveznika, "vrsta obveznika"},
                                  {132, 2, z.mjesecObracuna, "mjesec obračuna"},
                                  {134, 4, z.godinaObracuna, "godina obračuna"},
                                  {138, 2, z.vrstaObracuna, "vrsta obračuna"},
                                  {140, 5, z.brojOsiguranika, "broj osiguranika"},
                                  {145, 15, IznosRS(z.bruto), "iznos plaće"},
                                  {160, 15, IznosRS(z.osnovica), "osnovica"},
                                  {175, 15, IznosRS(z.prviStup), "doprinos za I. stup"},
                                  {190, 15, IznosRS(z.drugiStup), "doprinos za II. stup"},
                                  {205, 15, IznosRS(z.isplaceno), "isplaćeni iznos"},
                                  {220, 4, z.godinaIsplate, "godina isplate"},
                                  {224, 2, z.mjesecIsplate, "mjesec isplate"}}))
        return false;
    // The ordinal is filled with zeros, 7 becoming "00007". A number above 99999 has six digits
    // and is refused by the width check.
    for (const LinijaRS& l : linije)
        if (!dodaj(QLatin1Char('5'),
                   {{1, 5, QStringLiteral("%1").arg(l.redniBroj, 5, 10, QLatin1Char('0')), "redni broj"},
                    {6, 13, l.identifikacija, "identifikacija osiguranika"},
                    {19, 30, l.prezimeIme, "prezime i ime osiguranika"},
                    {49, 4, l.sifraOpcine, "šifra općine rada"},
                    {53, 2, l.osnova, "osnova osiguranja"},
                    {55, 1, l.beneficirani, "šifra staža"},
                    {56, 2, l.od, "od dana"},
                    {58, 2, l.doDana, "do dana"},
                    {60, 15, IznosRS(l.bruto), "iznos plaće"},
                    {75, 15, IznosRS(l.osnovica), "osnovica"},
                    {90, 15, IznosRS(l.prviStup), "doprinos za I. stup"},
                    {105, 15, IznosRS(l.drugiStup), "doprinos za II. stup"},
                    {120, 15, IznosRS(l.isplaceno), "isplaćeni iznos"}}))
            return false;
    // Here the count is taken from the lines themselves, unlike the number of insured persons in
    // record 3.
    if (!dodaj(QLatin1Char('7'),
               {{13, 13, z.obveznikID, "identifikacija obveznika"},
                {26, 4, z.identifikator, "identifikator obrasca"},
                {30, 5, QStringLiteral("%1").arg(static_cast<int>(linije.size()), 5, 10, QLatin1Char('0')),
                 "broj zapisa"},
                {35, 8, z.datum, "datum"}}))
        return false;
    // The number of forms is fixed at one, since a single record 3 is written above.
    if (!dodaj(QLatin1Char('9'), {{13, 13, z.podnositeljID, "identifikacija podnositelja"},
                                  {26, 8, z.datum, "datum"},
                                  {34, 6, QStringLiteral("000001"), "broj obrazaca"}}))
        return false;
    // Encoding starts once every record has passed its checks. The last record gets its CR LF too.
    QByteArray b;
    for (const QString& r : zapisi) {
        b += framework::izvjestaj::toCp1250(r);
        b += "\r\n";
    }
    *sadrzaj = b;
    return true;
}

// Works on the encoded bytes, so the code page and the line ends affect the result. Pass exactly
// the bytes that are written to the file.
QString Sha1RS(const QByteArray& sadrzaj) {
    return shell::IzracunajHashHex(sadrzaj).toUpper();
}

} // namespace payroll::obrasci
