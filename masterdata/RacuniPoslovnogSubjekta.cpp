#include "masterdata/RacuniPoslovnogSubjekta.h"

#include "framework/Poruke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>

namespace masterdata {

namespace {

struct FormatIBAN {
    const char* drzava;
    const char* bban; // groups of a count, "!" and n (digits), a (capital letters) or c (both)
};

const FormatIBAN kRegistar[] = {
#include "masterdata/RegistarIBAN.inc"
};

// The BBAN against its country's format: every group of its length and kind, nothing over.
bool bbanPoFormatu(QStringView bban, const char* format) {
    qsizetype i = 0;
    for (const char* f = format; *f;) {
        int broj = 0;
        while (*f >= '0' && *f <= '9')
            broj = broj * 10 + (*f++ - '0');
        if (*f++ != '!')
            return false;
        const char vrsta = *f++;
        for (int k = 0; k < broj; ++k, ++i) {
            if (i >= bban.size())
                return false;
            const QChar c = bban[i];
            const bool znamenka = c >= u'0' && c <= u'9', slovo = c >= u'A' && c <= u'Z';
            if ((vrsta == 'n' && !znamenka) || (vrsta == 'a' && !slovo) ||
                (vrsta == 'c' && !znamenka && !slovo))
                return false;
        }
    }
    return i == bban.size();
}

int znamenka(QChar c) {
    return c.unicode() - u'0';
}

// The national check digits of the countries whose account numbers carry them inside the BBAN
// (already of the registry's format, so digits where these look): Spain's CCC (two digits over the
// bank and branch and over the account, weights 2^i mod 11), Norway's account number (MOD 11,
// weights 5 4 3 2 7 6 5 4 3 2, no digit for a remainder of 1) and Belgium's (MOD 97 of the first
// ten digits, 97 for 0). Other countries: true.
bool nacionalnaKontrola(QStringView drzava, QStringView bban) {
    if (drzava == u"ES") {
        static const int tezine[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
        const auto kontrola = [](QStringView dio) {
            int zbroj = 0;
            for (int i = 0; i < 10; ++i)
                zbroj += tezine[i] * znamenka(dio[i]);
            const int k = 11 - zbroj % 11;
            return k == 11 ? 0 : k == 10 ? 1 : k;
        };
        const QString banka = QStringLiteral("00") + bban.left(8).toString();
        return bban.size() == 20 && kontrola(banka) == znamenka(bban[8]) &&
               kontrola(bban.mid(10, 10)) == znamenka(bban[9]);
    }
    if (drzava == u"NO") {
        static const int tezine[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
        if (bban.size() != 11)
            return false;
        int zbroj = 0;
        for (int i = 0; i < 10; ++i)
            zbroj += tezine[i] * znamenka(bban[i]);
        const int k = (11 - zbroj % 11) % 11;
        return k != 10 && k == znamenka(bban[10]);
    }
    if (drzava == u"BE") {
        if (bban.size() != 12)
            return false;
        long long broj = 0;
        for (int i = 0; i < 10; ++i)
            broj = broj * 10 + znamenka(bban[i]);
        const int k = broj % 97 == 0 ? 97 : static_cast<int>(broj % 97);
        return k == znamenka(bban[10]) * 10 + znamenka(bban[11]);
    }
    return true;
}

} // namespace

QString NormaliziraniIBAN(const QString& iban) {
    QString s;
    s.reserve(iban.size());
    for (QChar c : iban) {
        // Any kind of blank, and the dashes a word processor puts for "-", group the same way.
        if (c.category() == QChar::Separator_Space)
            continue;
        // Invisible characters a copy from a web page or a PDF brings along.
        if (c.category() == QChar::Other_Format)
            continue;
        if (c == u'-' || c == u'.' || (c.unicode() >= 0x2010 && c.unicode() <= 0x2015) || c == QChar(0x2212))
            continue;
        s += c;
    }
    s = s.trimmed();
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    // The word in front of the number as it is often copied ("IBAN HR12...", "IBAN: HR12...").
    if (s.startsWith(QLatin1String("IBAN")) && s.size() > 6) {
        const QString ostatak = s.mid(s.at(4) == u':' ? 5 : 4);
        if (ostatak.size() >= 2 && ostatak.at(0).isLetter() && ostatak.at(1).isLetter())
            s = ostatak;
    }
    return s;
}

bool IspravanIBAN(const QString& iban) {
    const QString s = NormaliziraniIBAN(iban);
    if (s.size() < 5)
        return false;
    const FormatIBAN* format = nullptr;
    for (const FormatIBAN& f : kRegistar)
        if (s.startsWith(QLatin1String(f.drzava, 2)))
            format = &f;
    if (!format || !s[2].isDigit() || !s[3].isDigit() || !bbanPoFormatu(QStringView(s).mid(4), format->bban))
        return false;
    const QString preslozen = s.mid(4) + s.left(4);
    int ostatak = 0;
    for (QChar c : preslozen) {
        if (c >= u'0' && c <= u'9')
            ostatak = (ostatak * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            ostatak = (ostatak * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return ostatak == 1 && nacionalnaKontrola(QStringView(s).left(2), QStringView(s).mid(4));
}

bool RacuniPoslovnogSubjekta::ViseGlavnihRacuna(const QString& ROID, const QString& tekRacunID) const {
    try {
        QString sql = "SELECT count(*) FROM Racuni WHERE RadnaOrganizacijaID = " + rtl::QuotedStr(ROID) +
                      " AND Glavni = 1";
        if (!tekRacunID.isEmpty())
            sql += " AND ID <> " + rtl::QuotedStr(tekRacunID);
        const int broj = conn_.ExecuteScalar(sql).toInt();
        return tekRacunID.isEmpty() ? broj > 1 : broj > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspjela provjera glavnih računa.\r\n\r\n" + e.message());
        return false;
    }
}

QString RacuniPoslovnogSubjekta::ProvjeriRacun(const QString& ROID, const QString& racunID, bool glavni,
                                               const QString& broj) const {
    if (glavni && ViseGlavnihRacuna(ROID, racunID))
        return QStringLiteral("Već postoji račun označen kao Glavni.\r\nSamo jedan račun može biti glavni.");
    if (broj.trimmed().isEmpty())
        return QStringLiteral("Morate upisati broj računa.");
    // A number with letters is an IBAN and is checked as one; an old domestic account number is
    // digits (grouped by hyphens) alone.
    static const QRegularExpression slova(QStringLiteral("[A-Z]"));
    const QString n = NormaliziraniIBAN(broj);
    if (n.contains(slova) && !IspravanIBAN(broj))
        return QStringLiteral("Neispravan IBAN: ") + broj.trimmed() +
               QStringLiteral("\r\nProvjerite upisani broj računa.");
    static const QRegularExpression domaci(QStringLiteral("^[0-9]+(-[0-9]+)*$"));
    if (!n.contains(slova) && !domaci.match(broj.trimmed()).hasMatch())
        return QStringLiteral("Neispravan broj računa: ") + broj.trimmed() +
               QStringLiteral("\r\nUpišite IBAN (npr. HR1210010051863000160).");
    return {};
}

} // namespace masterdata
