/*
 * Builds the fields of the payment code from a payment, and the model and reference number from
 * their loose parts. Free texts are bent to fit their field, while the currency, account, model,
 * reference and purpose are only normalised and then checked, because altering them could send
 * money elsewhere. The checks run in order and the first broken rule gives the message. The field
 * list is turned into the final content by a separate call.
 */
#include "funkcije/Hub3.h"

namespace funkcije {

namespace {

bool dopusten(QChar c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    static const QString ostali = QString::fromUtf8(" ,.:-+?'/()ŠĐČĆŽšđčćž");
    return ostali.contains(c);
}

bool sveZnamenke(const QString& t) {
    for (const QChar c : t)
        if (c < '0' || c > '9')
            return false;
    // An empty text does not count as digits.
    return !t.isEmpty();
}

bool velikaSlova(const QString& t, int duljina) {
    if (t.size() != duljina)
        return false;
    // Only A to Z pass, so Croatian capitals such as Š are refused here, though free texts may
    // hold them.
    for (const QChar c : t)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

// The mod-97 check of a Croatian IBAN already known to be "HR" and 19 digits.
bool kontrolniBrojIBAN(const QString& iban) {
    // The country code and check digits move behind the 17 account digits, with the letters
    // written as numbers, giving 23 digits.
    const QString preslozen = iban.mid(4) + QStringLiteral("1727") + iban.mid(2, 2); // H = 17, R = 27
    int ostatak = 0;
    // A number of 23 digits does not fit a 64-bit integer, so the remainder is carried digit by
    // digit and the working value never exceeds 969.
    for (const QChar c : preslozen)
        ostatak = (ostatak * 10 + (c.unicode() - u'0')) % 97;
    return ostatak == 1;
}

// Why a field cannot be coded; empty when every field keeps the rules.
QString greskaPolja(const QString& valuta, const QString& iban, const QString& model, const QString& poziv,
                    const QString& namjena, const Hub3Uplata& u) {
    if (!velikaSlova(valuta, 3))
        return "Oznaka valute \"" + u.Valuta + "\" nije ispravna.";
    if (iban.size() != 21 || !iban.startsWith(QStringLiteral("HR")) || !sveZnamenke(iban.mid(2)))
        return "Račun primatelja \"" + u.IBAN + "\" nije hrvatski IBAN (HR i 19 znamenaka).";
    // Must follow the test of form above, since the calculation takes each character for a digit.
    if (!kontrolniBrojIBAN(iban))
        return "Račun primatelja \"" + u.IBAN + "\" nije ispravan IBAN (kontrolni broj ne odgovara).";
    if (model.size() != 4 || !model.startsWith(QStringLiteral("HR")) || !sveZnamenke(model.mid(2)))
        return "Model plaćanja \"" + u.Model + "\" nije ispravan (HR i dvije znamenke).";
    bool pozivIspravan = poziv.size() <= 22;
    for (const QChar c : poziv)
        pozivIspravan = pozivIspravan && ((c >= '0' && c <= '9') || c == '-');
    if (!pozivIspravan)
        return "Poziv na broj \"" + u.PozivNaBroj +
               "\" smije imati najviše 22 znaka, samo znamenke i crtice.";
    // The reference is up to three parts of digits, each pair divided by a single hyphen.
    if (!poziv.isEmpty()) {
        // An empty part reveals a hyphen at either end or a doubled one: "12--3" splits into "12",
        // "" and "3" and is refused. "1-2-3-4" has too many parts.
        const QStringList dijelovi = poziv.split('-');
        bool dijeloviIspravni = dijelovi.size() <= 3;
        for (const QString& d : dijelovi)
            dijeloviIspravni = dijeloviIspravni && !d.isEmpty();
        if (!dijeloviIspravni)
            return "Poziv na broj \"" + u.PozivNaBroj +
                   "\" mora imati najviše tri dijela od znamenki, odvojena jednom crticom.";
    }
    if (model == QStringLiteral("HR99") && !poziv.isEmpty())
        return "Uz model HR99 poziv na broj mora biti prazan, a upisan je \"" + u.PozivNaBroj + "\".";
    if (!velikaSlova(namjena, 4))
        return "Šifra namjene \"" + u.SifraNamjene + "\" nije ispravna (četiri velika slova).";
    return {};
}

} // namespace

QString Hub3Tekst(const QString& tekst, int maxZnakova) {
    QString t;
    t.reserve(tekst.size());
    for (const QChar c : tekst) {
        if (dopusten(c)) {
            t += c;
            continue;
        }
        // Croatian letters were already accepted above, so only other marked letters get here: "é"
        // breaks up into "e" and an accent and gives "e". A character with no such plain base
        // becomes a blank.
        const QString rastav = c.decomposition();
        t += !rastav.isEmpty() && dopusten(rastav.at(0)) && rastav.at(0).unicode() < 128 ? rastav.at(0)
                                                                                         : QChar(' ');
    }
    // Blanks collapse before the cut so they do not use up the field's length. The cut may end on
    // a blank, hence the second trim: "Ana  Marija" cut to 4 gives "Ana".
    return t.simplified().left(maxZnakova).trimmed();
}

QStringList Hub3Linije(const Hub3Uplata& u, QString* greska) {
    if (greska)
        greska->clear();
    // A zero amount passes only with BezIznosa, a negative one never. The message was cleared
    // above, which lets the caller tell this case from a refused field.
    if (u.IznosCenti < 0 || (u.IznosCenti == 0 && !u.BezIznosa))
        return {};
    const QString iznos = QString::number(u.IznosCenti);
    const QString valuta = u.Valuta.trimmed().toUpper();
    const QString iban = QString(u.IBAN).remove(' ').toUpper();
    const QString model = u.Model.trimmed().toUpper();
    const QString poziv = u.PozivNaBroj.trimmed();
    const QString namjena = u.SifraNamjene.trimmed();
    // The length is tested here because the padding below does not shorten a longer number.
    const QString problem = iznos.size() > 15
                                ? QStringLiteral("Iznos za plaćanje je prevelik za kod za plaćanje.")
                                : greskaPolja(valuta, iban, model, poziv, namjena, u);
    if (!problem.isEmpty()) {
        if (greska)
            *greska = problem;
        return {};
    }
    // Readers know the fields by position alone, so the order must not change. The amount is in
    // cents without a separator: 12.50 is written as 000000000001250.
    return {QStringLiteral("HRVHUB30"),
            valuta,
            iznos.rightJustified(15, '0'),
            Hub3Tekst(u.PlatiteljNaziv, 30),
            Hub3Tekst(u.PlatiteljAdresa, 27),
            Hub3Tekst(u.PlatiteljMjesto, 27),
            Hub3Tekst(u.PrimateljNaziv, 25),
            Hub3Tekst(u.PrimateljAdresa, 25),
            Hub3Tekst(u.PrimateljMjesto, 27),
            iban,
            model,
            poziv,
            namjena,
            Hub3Tekst(u.Opis, 35)};
}

QString Hub3Sadrzaj(const QStringList& linije) {
    QString s;
    for (const QString& l : linije)
        s += l + '\n';
    return s;
}

QStringList ModelIPozivNaBroj(const QString& prefiksUlaz, const QString& brojUlaz,
                              const QString& sufiksUlaz) {
    QString p = prefiksUlaz.trimmed();
    const QString broj = brojUlaz.trimmed();
    QString s = sufiksUlaz.trimmed();
    if (!p.isEmpty()) {
        // The prefix is brought to the form "model, blank, rest" without HR: "HR01-77", "01-77"
        // and "0177" all become "01 77".
        if (p.startsWith(QLatin1String("HR")))
            p = p.mid(2).trimmed();
        if (p.startsWith(QLatin1Char('-')))
            p = p.mid(1).trimmed();
        if (p.size() > 2 && p[2] == QLatin1Char('-'))
            p[2] = QLatin1Char(' ');
        else if (p.size() >= 2)
            p = p.left(2) + QLatin1Char(' ') + p.mid(2).trimmed();
        // A hyphen is needed only when something follows the model: "01 77" becomes "01 77-",
        // while "00 " stays and the number comes straight after the blank.
        if (p.trimmed().size() > 3 && !p.endsWith(QLatin1Char('-')))
            p += QLatin1Char('-');
    }
    // One hyphen at each end of the suffix is dropped, as the joining hyphen is added below;
    // "-2025" gives "2025".
    if (s.startsWith(QLatin1Char('-')))
        s = s.mid(1);
    if (s.endsWith(QLatin1Char('-')))
        s.chop(1);
    s = s.trimmed();
    if (p.trimmed().isEmpty() || broj.isEmpty())
        return {};
    QString d = p + broj;
    if (!s.isEmpty())
        d += QLatin1Char('-') + s;
    if (!d.startsWith(QLatin1String("HR")))
        d = QStringLiteral("HR") + d;
    d = d.trimmed();
    // The first blank is the one placed after the model: "HR01 77-123-2025" splits into "HR01" and
    // "77-123-2025". A prefix of one character gets no blank, so "1" with number "123" gives
    // "HR1123" and an empty result.
    const qsizetype razmak = d.indexOf(QLatin1Char(' '));
    if (razmak < 0)
        return {};
    return {d.left(razmak).trimmed(), d.mid(razmak + 1).trimmed()};
}

} // namespace funkcije
