/*
 * Checks registry rows as text values before they are saved and answers with a message, where
 * empty text means that the row passes. A row arrives as a Zapis of column name to text; Broj and
 * Dan turn its texts into numbers and days, and the checks build on them. ProvjeriPorez answers
 * with a decision as well, because it can also propose values. ProvjeriVrstuZarade gathers its
 * failures into one text, while the other row checks stop at the first. Showing the message and
 * stopping the save is left to the caller.
 */
#include "payroll/parametri/Pravila.h"

#include "funkcije/PlaceDatumi.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"

#include <QRegularExpression>
#include <QStringList>

namespace payroll::parametri {

namespace {

// Flags arrive as text and only "1" counts as set, so a missing column, an empty text and "0" all
// read as not set.
bool Da(const Zapis& z, const char* stupac) {
    return z.value(QString::fromLatin1(stupac)) == QLatin1String("1");
}

// Reads an empty, missing or unreadable amount as zero. A check that must tell a bad number from
// zero has to ask Broj first, as ProvjeriPorez does.
double Iznos(const Zapis& z, const char* stupac) {
    return Broj(z.value(QString::fromLatin1(stupac))).value_or(0.0);
}

} // namespace

std::optional<double> Broj(const QString& tekst) {
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A comma marks the user's notation, in which dots group thousands: "1.234,50" becomes
    // "1234.50". Without a comma the dot stays the decimal point, so "16.500000" reads as 16.5.
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QDate Dan(const QString& tekst) {
    // Cuts the time off both forms, "31.12.2024 10:15" at the space and "2024-12-31T10:15" at the
    // T. Text that fits neither format yields an invalid QDate, so callers test isValid().
    const QString t = tekst.trimmed().section(u' ', 0, 0).section(u'T', 0, 0);
    const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d : QDate::fromString(t, Qt::ISODate);
}

QString ProvjeriPostotak(const QString& natpis, const QString& vrijednost) {
    if (vrijednost.trimmed().isEmpty())
        return {};
    const std::optional<double> v = Broj(vrijednost);
    if (!v)
        return natpis + QStringLiteral(" mora biti broj.");
    // Both ends belong to the range: 0 and 100 pass, 100,5 is refused.
    if (*v < 0.0 || *v > 100.0)
        return natpis + QStringLiteral(" mora biti između 0 i 100 %.");
    return {};
}

QString ProvjeriPostotke(const Zapis& z, std::initializer_list<std::pair<const char*, const char*>> stupci) {
    // Captions are converted from UTF-8 because they hold Croatian letters. A column missing from
    // the row has empty text and passes.
    for (const auto& [stupac, natpis] : stupci) {
        const QString p = ProvjeriPostotak(QString::fromUtf8(natpis), z.value(QString::fromLatin1(stupac)));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

const char* const PitanjeTreceStope =
    "Morate ažurirati i treću poreznu stopu.\r\n\r\nAko ne postoji, upišite istu stopu kao kod druge "
    "stope\r\nte duplo veću granicu nego kod druge stope.\r\n\r\nŽelite upisati predloženu treću stopu?";

// The order of the checks matters. The amounts are proved readable before Iznos compares them,
// because Iznos would turn an unreadable one into zero, and the date is settled next because it
// decides which of the later rules apply.
ProvjeraPoreza ProvjeriPorez(const Zapis& z) {
    const QString stope = ProvjeriPostotke(z, {{"PrvaPoreznaStopa", "Prva porezna stopa"},
                                               {"DrugaPoreznaStopa", "Druga porezna stopa"},
                                               {"TrecaPoreznaStopa", "Treća porezna stopa"},
                                               {"PostoUmanjenjaPorezaZaMlade", "Umanjenje poreza za mlade"}});
    if (!stope.isEmpty())
        return {ProvjeraPoreza::Odbij, stope};
    for (const char* g : {"PrvaPoreznaGranica", "DrugaPoreznaGranica", "TrecaPoreznaGranica",
                          "NeoporezivaOsnovica", "NeoporezivaOsnovicaOsiguranja", "NeoporeziviOsobniOdbitak"})
        if (!z.value(QString::fromLatin1(g)).trimmed().isEmpty() && !Broj(z.value(QString::fromLatin1(g))))
            return {ProvjeraPoreza::Odbij, QStringLiteral("Iznosi poreza moraju biti brojevi.")};
    const QDate od = Dan(z.value("VaziOdDatuma"));
    if (!od.isValid())
        return {ProvjeraPoreza::Odbij, QStringLiteral("Niste upisali datum od kojeg porez vrijedi.")};
    // Rows that start before 2017 may leave the personal deduction empty or zero, but may not
    // carry an amount.
    if (od < QDate(2017, 1, 1) && Iznos(z, "NeoporeziviOsobniOdbitak") != 0.0)
        return {ProvjeraPoreza::Odbij,
                QStringLiteral("Osobni odbitak možete ažurirati od 1.1.2017. i dalje.")};
    // Rows that start before 2019 end here and skip the comparisons of rates and limits below.
    if (od < QDate(2019, 1, 1))
        return {};
    // An empty third rate reads as zero, so rates of 24 and 36 with no third lead to the proposal,
    // while 24, 36 and 36 pass.
    if (Iznos(z, "DrugaPoreznaStopa") > Iznos(z, "TrecaPoreznaStopa"))
        return {ProvjeraPoreza::PredloziTrecuStopu, QString::fromUtf8(PitanjeTreceStope)};
    // An empty limit counts as zero here: 30000, 60000 and an empty third are refused, because
    // 60000 is above 0.
    if (Iznos(z, "PrvaPoreznaGranica") > Iznos(z, "DrugaPoreznaGranica") ||
        Iznos(z, "DrugaPoreznaGranica") > Iznos(z, "TrecaPoreznaGranica"))
        return {ProvjeraPoreza::Odbij,
                QStringLiteral("Svaka sljedeća porezna granica mora biti veća od prethodne.")};
    return {};
}

// Works on its own copy, so the caller's row stays as it was until the result is written back. The
// rate is copied as text and the limit is written with a decimal point: a second limit of
// "60.000,00" gives "120000.00".
Zapis PredlozenaTrecaStopa(Zapis z) {
    z["TrecaPoreznaStopa"] = z.value("DrugaPoreznaStopa");
    z["TrecaPoreznaGranica"] = QString::number(2.0 * Iznos(z, "DrugaPoreznaGranica"), 'f', 2);
    return z;
}

QString ProvjeriPosebniPorez(const Zapis& z) {
    const QString stope = ProvjeriPostotke(z, {{"PrvaPoreznaStopa", "Prva porezna stopa"},
                                               {"DrugaPoreznaStopa", "Druga porezna stopa"},
                                               {"TrecaPoreznaStopa", "Treća porezna stopa"},
                                               {"CetvrtaPoreznaStopa", "Četvrta porezna stopa"}});
    if (!stope.isEmpty())
        return stope;
    // Starting from zero means that a negative first limit is refused as well.
    double prethodna = 0.0;
    for (const char* g :
         {"PrvaPoreznaGranica", "DrugaPoreznaGranica", "TrecaPoreznaGranica", "CetvrtaPoreznaGranica"}) {
        const QString t = z.value(QString::fromLatin1(g));
        // An empty limit is skipped and the last one given stays the bound: with 1000, empty and
        // 800, the 800 is still compared with 1000 and refused.
        if (t.trimmed().isEmpty())
            continue;
        const std::optional<double> v = Broj(t);
        if (!v)
            return QStringLiteral("Iznosi poreza moraju biti brojevi.");
        if (*v < prethodna)
            return QStringLiteral("Svaka sljedeća porezna granica mora biti veća od prethodne.");
        prethodna = *v;
    }
    return {};
}

QString ProvjeriRazdoblja(bool mjesec, bool godina, bool place) {
    if (mjesec && godina)
        return QStringLiteral("Ne mogu istovremeno biti označena oba razdoblja obračuna.");
    if (!place && !mjesec && !godina)
        return QStringLiteral("Morate označiti jedno razdoblje obračuna.");
    return {};
}

QString ProvjeriVrstuZarade(const Zapis& z, const JedinicaZarade& j, bool place) {
    QStringList opce;
    int vrsta = 0;
    // The number is needed, not just a yes or no: more than one kind is refused here, and the two
    // marks checked next need at least one.
    for (const char* v :
         {"RedovanRad", "GodisnjiOdmor", "Bolovanje", "PrekovremeniRad", "PravoNaNaknaduPlace"})
        vrsta += Da(z, v) ? 1 : 0;
    if (vrsta > 1)
        opce << QStringLiteral("- Možete označiti samo jednu od ponuđenih Vrsta.");
    if (Da(z, "UlaziUSatnicu") && vrsta == 0)
        opce << QStringLiteral(
            "- Ako je označeno \"Ulazi u satnicu\", mora biti označena jedna od ponuđenih Vrsta.");
    if (Da(z, "UlaziUProsjek") && vrsta == 0)
        opce << QStringLiteral(
            "- Ako je označeno \"Ulazi u prosjek\", mora biti označena jedna od ponuđenih Vrsta.");
    if (Da(z, "ZasticenoOdOvrhe") && !Da(z, "Naknada"))
        opce << QStringLiteral("- Ako je označeno \"Zaštićeno od ovrhe\" mora biti označeno i \"Naknada\".");
    if (Da(z, "Naknada") && (Da(z, "ObracunDoprinosa") || Da(z, "ObracunPoreza")))
        opce << QStringLiteral("- Ako je označeno \"Naknada\" ne može biti označeno \"Obračun doprinosa\" ni "
                               "\"Obračun poreza\".");
    // This also covers a wage kind without a wage unit, for which the caller passes a
    // JedinicaZarade with all three members false.
    if (!j.bruto && !j.sati && !j.prosjek) {
        const QString k = z.value("KoeficijentVrsteZarada").trimmed();
        // An empty coefficient passes, and "1,00" and "1.000000" both read as 1. Unreadable text
        // counts as 0 and is refused with the same message.
        if (!k.isEmpty() && Broj(k).value_or(0.0) != 1.0)
            opce << QStringLiteral(
                "- Samo vrste zarada koje se računaju u brutu mogu imati Koeficijent različit od 1.");
        if (Da(z, "ObracunRadnogStaza"))
            opce << QStringLiteral(
                "- Samo vrste zarada koje se računaju u brutu mogu imati označen \"Obračun radnog "
                "staža\".");
    }
    if (j.bruto && !Da(z, "ObracunDoprinosa"))
        opce << QStringLiteral(
            "- Vrste zarada koje se računaju u brutu moraju imati označen \"Obračun doprinosa\".");
    // ProvjeriPostotke stops at its first failure, so at most one line about the two expense
    // percentages joins the list.
    const QString izdatci = ProvjeriPostotke(
        z, {{"PriznatiIzdatakPostotak", "Priznati izdatak"}, {"DodatniIzdatakPostotak", "Dodatni izdatak"}});
    if (!izdatci.isEmpty())
        opce << "- " + izdatci;
    // A section is added only when it has a failure to report, and it ends with a line break so
    // that the next heading starts on its own line.
    QString poruka;
    if (!opce.isEmpty())
        poruka =
            QStringLiteral("[Općenito]\r\n") + opce.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString razdoblja =
        ProvjeriRazdoblja(Da(z, "RazdobljeObracunaMjesec"), Da(z, "RazdobljeObracunaGodina"), place);
    if (!razdoblja.isEmpty())
        poruka += QStringLiteral("[JOPPD obrazac]\r\n- ") + razdoblja + QStringLiteral("\r\n");
    // Required for salaries and other income alike; place plays no part here.
    if (z.value("NaloziVrstaOsobnogPrimanjaID").trimmed().isEmpty())
        poruka += QStringLiteral("[SEPA]\r\n- Morate izabrati Vrstu osobnog primanja.\r\n");
    return poruka;
}

// ProvjeriJedinicuZarade counts over this list, so a new basis column takes part in the check only
// once it is added here and the size is raised here and in the header.
const char* const OsnoviceJediniceZarade[6] = {"ObracunUBrutoIznosu",  "ObracunUNetoIznosu",
                                               "ObracunIsplataNaRuke", "ObracunUDanima",
                                               "ObracunUSatima",       "ObracunUProsjeku"};

QString ProvjeriJedinicuZarade(const Zapis& z) {
    int n = 0;
    for (const char* o : OsnoviceJediniceZarade)
        n += Da(z, o) ? 1 : 0;
    if (n != 1)
        return QStringLiteral("Morate označiti točno jedan osnov obračuna.");
    return {};
}

QString ProvjeriKreditora(const Zapis& z) {
    if (z.value("Naziv").trimmed().isEmpty())
        return QStringLiteral("Morate upisati naziv kreditora.");
    const QString racun = z.value("ZiroRacun").trimmed();
    if (!racun.isEmpty() && !masterdata::IspravanIBAN(racun))
        return QStringLiteral("Žiro račun kreditora nije ispravan IBAN (provjerite kontrolni broj).");
    return {};
}

QString ProvjeriObustavu(const Zapis& z) {
    if (z.value("Naziv").trimmed().isEmpty())
        return QStringLiteral("Morate upisati naziv obustave.");
    return ProvjeriPostotke(z, {{"PostotakNaNeto", "Postotak na neto"},
                                {"PostotakNaBruto", "Postotak na bruto"},
                                {"PostotakNaIsplatu", "Postotak na isplatu"}});
}

QString ProvjeriStavkuObustave(const Zapis& z, bool dozvoljenaKorekcija) {
    if (dozvoljenaKorekcija && z.value("Datum").trimmed().isEmpty())
        return QStringLiteral("Pošto je nad obustavom dozvoljena korekcija, morate upisati datum obustave.");
    // An empty amount passes and so does zero; the first bad amount ends the check.
    for (const char* iznos : {"UkupanIznos", "IznosPrveRate", "IznosOstaleRate", "DonosSaldaKredita"}) {
        const QString t = z.value(QString::fromLatin1(iznos));
        if (t.trimmed().isEmpty())
            continue;
        const std::optional<double> v = Broj(t);
        if (!v)
            return QStringLiteral("Iznosi obustave moraju biti brojevi.");
        if (*v < 0.0)
            return QStringLiteral("Iznosi obustave ne mogu biti negativni.");
    }
    return {};
}

std::optional<QString> IznosKorekcije(const QString& tekst) {
    QString t = tekst.trimmed();
    // Dots are dropped as thousands separators before the comma becomes the decimal point, so
    // "1.234,50" yields "1234.50". This differs from Broj, which keeps a dot when the text has no
    // comma.
    t.remove(u'.');
    t.replace(u',', u'.');
    // The whole text must be an optional minus, digits and an optional decimal part. A plus sign,
    // an exponent or a missing leading digit, as in ",50", gives nothing.
    static const QRegularExpression broj(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!broj.match(t).hasMatch())
        return std::nullopt;
    // Zero is refused in its longer spellings too, such as "-0" and "0,00".
    static const QRegularExpression nula(QStringLiteral("^-?0+(\\.0+)?$"));
    if (nula.match(t).hasMatch())
        return std::nullopt;
    return t;
}

QString PromjenaOznakeJOPPD(const QString& stara, const QDate& datumIsplate, QString& nova) {
    // Set before the early returns, so the caller gets the old mark back when the run has none or
    // the date is not valid.
    nova = stara;
    if (stara.trimmed().isEmpty() || !datumIsplate.isValid())
        return {};
    nova = funkcije::DajOznakuIzvjescaIzDatuma(datumIsplate);
    // Only a mark that really differs leads to the question; after a yes the caller stores nova
    // itself.
    if (nova == stara)
        return {};
    return QStringLiteral(
        "Promjenom datuma isplate mijenja se i oznaka obrasca JOPPD.\r\nTo može rezultirati "
        "neusklađenim podacima, npr. u virmanama.\r\n\r\nŽelite spremiti ove promjene?");
}

} // namespace payroll::parametri
