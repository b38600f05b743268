/*
 * Checks a filled form and gathers a Croatian message for each broken rule, one per line, together
 * with a flag that the balance sheet does not balance. ProvjeriObrazac drives it: the general data
 * are checked first, then the sums are computed, then the amounts are compared. Provjera carries
 * the growing text through both passes, while the free functions hold the comparisons that work on
 * each year's column. They return true when the rule holds, so callers report on a negated result.
 * The caller's data change on the way: a short registration number is padded and the sums are
 * filled in.
 */
#include "ledger/gfipod/Kontrole.h"

#include "ledger/gfipod/Punjenje.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace ledger::gfipod {

namespace {

// 'a' is the previous year and 'b' the current one; the comparison functions go through both and
// fail if either year fails.
constexpr char kStupci[] = {'a', 'b'};

// Looks for a minus sign anywhere in the text and not at the number, so "-0" counts as negative
// too.
bool negativno(const IznosiGfiPod& i, int n, char s) {
    return i.stupac(n, s).trimmed().contains(QLatin1Char('-'));
}

// One filled position in one year is enough; it does not tell which position or which year.
bool popunjenoIgdje(const IznosiGfiPod& i, std::initializer_list<int> pozicije) {
    return std::any_of(pozicije.begin(), pozicije.end(),
                       [&](int n) { return i.popunjeno(n, 'a') || i.popunjeno(n, 'b'); });
}

// Serves one check and is then thrown away: the messages are only ever appended, so a second run
// of a pass would repeat its lines. It keeps references, so the data and amounts must outlive it.
class Provjera {
public:
    Provjera(OpciPodaci& p, IznosiGfiPod& i) : p_(p), i_(i) {}

    // Gives the text as entered, spaces included, whereas duljina and prazno trim first. Exact
    // comparisons on this text therefore fail on a stray space.
    QString tekst(const char* kontrola) const { return p_.value(QString::fromLatin1(kontrola)); }
    int duljina(const char* kontrola) const { return int(tekst(kontrola).trimmed().length()); }
    bool prazno(const char* kontrola) const { return duljina(kontrola) == 0; }
    // Literals go through UTF-8 so that the Croatian letters survive; the overload below takes
    // messages already built as QString. Both close the line with CR LF.
    void redak(const char* poruka) { poruka_ += QString::fromUtf8(poruka) + QStringLiteral("\r\n"); }
    void redak(const QString& poruka) { poruka_ += poruka + QStringLiteral("\r\n"); }
    void akoPrazno(const char* kontrola, const char* poruka) {
        if (prazno(kontrola))
            redak(poruka);
    }
    // Two characters are needed for code 10, and removing the space brings "1 - ..." down to "1".
    QString statusKod() const { return tekst("cbStatusAutonomnosti").left(2).remove(QLatin1Char(' ')); }
    // Codes are compared whole, so "1" does not match status 10.
    bool statusJe(std::initializer_list<const char*> kodovi) const {
        const QString k = statusKod();
        return std::any_of(kodovi.begin(), kodovi.end(),
                           [&](const char* x) { return k == QLatin1String(x); });
    }
    // The tolerance of the comparisons in the statement's currency: 1 kuna before 2023, 1 euro from.
    QString odstupanje() const {
        // Affects only the wording of messages; the comparisons allow a difference of 1 in either
        // currency. A year that cannot be read falls back to kuna.
        const std::optional<int> g = GodinaObrasca(tekst("cbGodina"));
        return g && *g >= 2023 ? QStringLiteral("1 euro") : QStringLiteral("1 kn");
    }
    // This and nekonsolidiran are not opposites: with nothing chosen both are false. A rule
    // written as !konsolidiran() therefore also applies to a blank choice, while one written as
    // nekonsolidiran() waits for an explicit "NE". The same holds for msfi and hsfi below.
    bool konsolidiran() const { return tekst("cbKonsolidiraniIzvjestaj") == QLatin1String("DA"); }
    bool nekonsolidiran() const { return tekst("cbKonsolidiraniIzvjestaj") == QLatin1String("NE"); }
    bool msfi() const { return tekst("cbPrimjenaRacunovodstvenihStandarda") == QLatin1String("MSFI"); }
    bool hsfi() const { return tekst("cbPrimjenaRacunovodstvenihStandarda") == QLatin1String("HSFI"); }
    // Searches for the code anywhere in the chosen text, unlike statusJe, which compares the code
    // alone.
    bool vrstaSadrzi(std::initializer_list<const char*> kodovi) const {
        const QString v = tekst("cbVrstaIzvjestaja");
        return std::any_of(kodovi.begin(), kodovi.end(),
                           [&](const char* x) { return v.contains(QLatin1String(x)); });
    }
    // Compares the full wording of the choice, so a change to the texts offered in the form must
    // be repeated here.
    bool statistickaSvrha() const {
        const QString s = tekst("cbSifraSvrhePredaje");
        return s == QStringLiteral("1 - statističke potrebe") ||
               s == QStringLiteral("3 - statističke svrhe i javna objava");
    }

    void opciPodaci();
    void iznosi();
    // Meaningful only after both passes have run; before that the text and the flag are
    // incomplete.
    NalazKontrole nalaz() const { return {poruka_, bilanca_}; }

private:
    OpciPodaci& p_;
    IznosiGfiPod& i_;
    QString poruka_;
    // Set only by the two equality checks of assets against liabilities at the start of iznosi;
    // other failures add text and leave it false.
    bool bilanca_ = false;
};

// Goes through the general data roughly in the order of the form and appends a line per problem
// without stopping at the first. The only thing it changes is the registration number.
void Provjera::opciPodaci() {
    if (!GodinaObrasca(tekst("cbGodina")))
        redak("- Neispravno upisana godina na prvoj stranici");
    // The length is taken once, before padding. "1234567" has 7 characters, becomes "01234567" and
    // gives no message; 8 passes as it is and any other length is reported. The comparison with
    // the parent company's number further down already sees the padded value.
    const int mb = duljina("edtMaticniBroj");
    if (mb == 7)
        p_[QStringLiteral("edtMaticniBroj")] = QLatin1Char('0') + tekst("edtMaticniBroj");
    else if (mb <= 6 || mb >= 9)
        redak("- Neispravan Matični broj");
    akoPrazno("edtNaziv", "- Neupisan Naziv poduzetnika");
    akoPrazno("edtBrojPoste", "- Neupisan Poštanski broj");
    akoPrazno("edtNazivPoste", "- Neupisano Mjesto");
    akoPrazno("edtAdresa", "- Neupisana Adresa");
    if (duljina("edtSifraZupanije") != 2)
        redak("- Neispravna Oznaka županije");
    if (duljina("edtSifraOpcine") != 3)
        redak("- Neispravna Oznaka grada/općine");
    if (duljina("edtSifraNKD") != 4)
        redak("- Neispravna Šifra NKD");
    akoPrazno("cbPrimjenaRacunovodstvenihStandarda",
              "- Neispravna oznaka primjene računovodstvenih standarda MSFI/HSFI");
    akoPrazno("cbVrstaIzvjestaja", "- Neispravna vrsta izvještaja");
    akoPrazno("cbKonsolidiraniIzvjestaj", "- Neispravna oznaka konsolidacije");
    if (statistickaSvrha() && konsolidiran())
        redak("- Konsolidirani izvještaj se ne predaje za statističke potrebe, može imati samo šifru svrhe "
              "predaje 2");
    akoPrazno("cbSifraSvrhePredaje", "- Neispravna šifra svrhe predaje");
    if (prazno("edtOIB"))
        redak("- Neupisan OIB");
    else if (duljina("edtOIB") > 11)
        redak("- Neispravna duljina OIB-a");
    akoPrazno("edtEmail", "- Neupisana Adresa e-pošte ");
    akoPrazno("cbStatusAutonomnosti", "- Neupisana šifra Statusa autonomnosti");
    // The parent's country and the status must agree in both directions: codes 3 and 6 require a
    // country, and the other codes, or no code, forbid one.
    const bool inozemnaMatica = statusJe({"3", "6"});
    if (!inozemnaMatica && !prazno("edtZemljaSjedistaNMD"))
        redak("- Šifra zemlje sjedišta nadređenog društva može biti upisana samo kod šifre autonomnosti 3 "
              "ili 6");
    if (inozemnaMatica && prazno("edtZemljaSjedistaNMD"))
        redak("- Nije upisana šifra zemlje sjedišta nadređenog društva za ovisna društva pod kontrolom "
              "matice izvan RH (šifra autonomnosti 3 ili 6)");
    // Statuses 3 and 6 are in this list as well, so they need both the country and the parent's
    // number. A number shorter than two characters counts as not entered, so a lone "0" is
    // reported for status 2 and accepted for status 1.
    const bool ovisno = statusJe({"2", "3", "5", "6"});
    if (duljina("edtMBNadredenogMD") < 2 && ovisno)
        redak("- Prilikom upisa šifri autonomnosti 2, 3, 5 i 6 mora biti upisan Matični broj nadređenog "
              "društva");
    if (duljina("edtMBNadredenogMD") >= 2 && !ovisno)
        redak("- Matični broj nadređenog društva može biti upisan samo kod šifri autonomnosti 2, 3, 5 i 6");
    // The length tests keep two blank or one-character entries from being reported as equal
    // numbers.
    if (duljina("edtMBNadredenogMD") > 1 && duljina("edtMaticniBroj") > 1 &&
        tekst("edtMBNadredenogMD").trimmed() == tekst("edtMaticniBroj").trimmed())
        redak("- Matični broj nadređenog društva mora biti različit od matičnog broja poslovnog subjekta");
    if (konsolidiran() && !prazno("cbStatusAutonomnosti") && statusJe({"1", "2", "3", "9", "10"}))
        redak("- Upisana je oznaka autonomnosti uz koju se ne popunjava konsolidirani izvještaj (obveznik "
              "nije matično društvo u grupi)");
    akoPrazno("cbOznakaVelicine", "- Neupisana Oznaka veličine");
    akoPrazno("cbOznakaVlasnistva", "- Neupisana Oznaka vlasništva");
    // A blank share is reported alone; the number and total checks run only when both shares are
    // present. "40" and "60" pass, "40" and "50" fail the total, and "33.5" fails as not being a
    // whole number.
    if (prazno("edtPorijekloKapitalaDomaci") || prazno("edtPorijekloKapitalaStrani")) {
        redak("- Neupisan postotak domaćeg i stranog kapitala");
    } else {
        bool ok1 = false, ok2 = false;
        const int domaci = tekst("edtPorijekloKapitalaDomaci").toInt(&ok1);
        const int strani = tekst("edtPorijekloKapitalaStrani").toInt(&ok2);
        if (!ok1 || !ok2)
            redak("- Neispravno upisan postotak domaćeg i stranog kapitala (moraju biti upisani cijeli "
                  "brojevi)");
        else if (domaci + strani != 100)
            redak("- Neispravno upisan postotak domaćeg i stranog kapitala (zbrojno moraju dati 100)");
    }
    if (prazno("edtBrojMjeseciPoslovanjaPrethodneGodine") || prazno("edtBrojMjeseciPoslovanjaTekuceGodine"))
        redak("- Neupisan broj mjeseci poslovanja");
    akoPrazno("edtImeKontaktOsobeKnjigovodstvo", "- Neupisana Osoba za kontakt");
    akoPrazno("edtTelefonKontaktOsobeKnjigovodstvo", "- Neupisan Telefon");
    // The chain stops at the first problem, so the address yields one message at most. The trimmed
    // address is kept for the comparison with the company's own address below.
    const QString email = tekst("edtEmailKontaktOsobeKnjigovodstvo").trimmed();
    if (email.isEmpty())
        redak("- Neupisana adresa e-pošte osobe za kontakt");
    else if (email.length() < 6 || email.length() > 100)
        redak("- Neispravno upisana adresa e-pošte osobe za kontakt (mora imati između 6 i 100 znakova)");
    else if (!email.contains(QLatin1Char('@')))
        redak("- Neispravno upisana adresa e-pošte osobe za kontakt (adresa mora imati oznaku @)");
    else if (email.contains(QLatin1Char(' ')) || email.contains(QStringLiteral("č")) ||
             email.contains(QStringLiteral("ž")) || email.contains(QStringLiteral("š")) ||
             email.contains(QStringLiteral("đ")))
        redak("- Neispravno upisana adresa e-pošte osobe za kontakt (ne smije imati razmake, slova čžšđ, "
              "specijalne znakove)");
    if (!prazno("edtKnjigovodstveniServisMB") || !prazno("edtKnjigovodstveniServisNaziv")) {
        // The outer condition has already ruled out both fields being blank, so at most one of
        // these two messages can apply.
        if (prazno("edtKnjigovodstveniServisMB"))
            redak("- Neupisan Matični broj knjigovodstvenog servisa");
        else if (prazno("edtKnjigovodstveniServisNaziv"))
            redak("- Neupisan Naziv knjigovodstvenog servisa");
        if (tekst("edtEmail").trimmed() == email)
            redak(
                "- Ako postoji knjigovodstveni servis, adresa e-pošte obveznika i e-pošte za kontakt ne može "
                "biti ista");
    }
    akoPrazno("edtImeOdgovorneOsobe", "- Neupisani Ovlašteni zastupnik");
    akoPrazno("edtBilancaNaDan", "- Neupisan Datum u obrascu POD-BIL");
    akoPrazno("edtRacunOdDatuma", "- Neupisan Datum od u obrascu POD-RDG");
    akoPrazno("edtRacunDoDatuma", "- Neupisan Datum do u obrascu POD-RDG");
    akoPrazno("edtRacunPotpisMjesto", "- Neupisano Mjesto potpisa u obrascu POD-RDG");
    akoPrazno("edtRacunpotpisDatum", "- Neupisan Datum potpisa u obrascu POD-RDG");
    akoPrazno("edtRacunPotpisOsoba", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-RDG");
    akoPrazno("edtDodatnoOdDatuma", "- Neupisan Datum od u obrascu POD-DOP");
    akoPrazno("edtDodatnoDoDatuma", "- Neupisan Datum do u obrascu POD-DOP");
    akoPrazno("edtDodatnoPotpisMjesto", "- Neupisano Mjesto potpisa u obrascu POD-DOP");
    akoPrazno("edtDodatnoPotpisDatum", "- Neupisan Datum potpisa u obrascu POD-DOP");
    akoPrazno("edtDodatnoPotpisOsoba", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-DOP");
}

// Compares amounts within and between the parts of the form. It relies on the sums already being
// computed, since totals such as 65 and 123 are read here like any other position. Most rules
// stand alone, so one wrong amount can produce several lines.
void Provjera::iznosi() {
    // The const reference keeps this pass from altering the amounts, although the class holds them
    // as changeable.
    const IznosiGfiPod& i = i_;
    // A total of 1000 against 1001 passes as rounding; 1000 against 1002 is reported and sets the
    // flag.
    if (!ProvjeraJednakosti(i, 65, 123)) {
        redak(QString::fromUtf8("- Ukupno aktiva (AOP 065) i ukupno pasiva (AOP 123) moraju biti jednake uz "
                                "dopušteno odstupanje od ") +
              odstupanje());
        bilanca_ = true;
    }
    if (!ProvjeraJednakosti(i, 66, 124)) {
        redak(
            "- Izvanbilančni zapisi u aktivi (AOP 066) moraju biti jednaki izvanbilančnim zapisima u pasivi "
            "(AOP 124) u obje kolone podataka (dozvoljena razlika od 1)");
        bilanca_ = true;
    }
    // Profit and loss exclude each other only within the same year; a profit in one year and a
    // loss in the other are accepted.
    if ((i.popunjeno(85, 'a') && i.popunjeno(86, 'a')) || (i.popunjeno(85, 'b') && i.popunjeno(86, 'b')))
        redak(
            "- Dobit poslovne godine (AOP 085) i Gubitak poslovne godine (AOP 086) ne mogu biti istovremeno "
            "popunjene");
    // The balance sheet result must match the profit and loss account only when "NE" is chosen; a
    // blank choice skips this rule and the next.
    if (nekonsolidiran() && !ProvjeraJednakosti(i, 85, 184))
        redak("- Dobit poslovne godine (AOP 085) u Bilanci mora biti jednaka dobiti razdoblja (AOP 184) u "
              "Računu dobiti i gubitka");
    if (nekonsolidiran() && !ProvjeraJednakosti(i, 86, 185))
        redak("- Gubitak poslovne godine (AOP 086) u Bilanci mora biti jednak gubitku razdoblja (AOP 185) u "
              "Računu dobiti i gubitka");
    if (!konsolidiran() && popunjenoIgdje(i, {87}))
        redak("- AOP 087 se popunjava samo u konsolidiranom izvještaju");
    // Both years must be filled here, whereas the opposite rule above reports an entry in either
    // year.
    if (konsolidiran() && !(i.popunjeno(87, 'a') && i.popunjeno(87, 'b')))
        redak("- AOP 087 nije popunjen (samo u konsolidiranom izvještaju)");
    if (konsolidiran() && !vrstaSadrzi({"10", "11", "20", "30"}))
        redak("- Samo vrste izvještaja 10, 11, 20 i 30 mogu biti konsolidirane");
    if (tekst("cbStatusAutonomnosti").contains(QLatin1Char('1'))) {
        // Looks at the current year alone, unlike popunjenoIgdje, so amounts from the previous
        // year do not trigger these two rules.
        const auto uTekucoj = [&](std::initializer_list<int> p) {
            return std::any_of(p.begin(), p.end(), [&](int n) { return i.popunjeno(n, 'b'); });
        };
        if (uTekucoj({126, 129, 155, 157, 158, 159, 166, 167}))
            redak("- AOP oznake: 126, 129, 155, 157, 158, 159, 166 i 167 u koloni tekućeg razdoblja ne mogu "
                  "biti "
                  "popunjene ako je šifra autonomnosti 1");
        if (uTekucoj({230, 233, 251, 286}))
            redak(
                "- AOP oznake: 230, 233, 251 i 286 u koloni tekućeg razdoblja ne mogu biti popunjene ako je "
                "šifra autonomnosti 1");
    }
    const char* const zaposleni[] = {
        "edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", "edtBrojZaposlenihKrajemRazdobljaTekuceGodine",
        "edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", "edtBrojZaposlenihTemeljemSatiRadaTekuceGodine"};
    // With all four headcounts blank there is nothing to test.
    if (std::any_of(std::begin(zaposleni), std::end(zaposleni), [&](const char* k) { return !prazno(k); })) {
        for (const char* k : zaposleni) {
            bool ok = false;
            const int broj = tekst(k).toInt(&ok);
            if (!ok)
                break;
            // The limits themselves are allowed: 30000 passes and 30001 is reported unless the
            // statement is consolidated, where 65001 is the first to fail. Leaving the loop after
            // a message avoids repeating it for the other headcounts.
            if (broj > 30000 && !konsolidiran()) {
                redak("- Broj zaposlenih ne može biti veći od 30.000 (u konsolidaciji 65.000)");
                break;
            }
            if (broj > 65000 && konsolidiran()) {
                redak("- U konsolidaciji broj zaposlenih ne može biti veći od 65.000");
                break;
            }
        }
    }
    // The positions skipped here may be negative, 87 only under MSFI. The list is repeated in the
    // message text, so both have to be changed together.
    for (int n = 1; n <= 124; ++n) {
        if (n == 67 || n == 69 || n == 70 || (n >= 76 && n <= 81) || n == 84 || (n == 87 && msfi()))
            continue;
        // One line per position, even when both years are negative.
        if (negativno(i, n, 'a') || negativno(i, n, 'b'))
            redak(
                QStringLiteral("- Iznosi u Bilanci ne mogu biti negativni (AOP %1), osim AOP 067, 069, 070, "
                               "076 do 081, 084%2")
                    .arg(n)
                    .arg(msfi() ? QStringLiteral(" i 087") : QString()));
    }
    // Stops at 198 because 199 to 217 may all be negative, as the message says.
    for (int n = 125; n <= 198; ++n) {
        if (n == 132 || (n >= 143 && n <= 152) || n == 171 || n == 179 || n == 182 || n == 183 || n == 186 ||
            n == 189 || n == 192 || n == 195 || n == 196)
            continue;
        if (negativno(i, n, 'a') || negativno(i, n, 'b'))
            redak(
                QStringLiteral("- Iznosi u Računu dobiti i gubitka ne mogu biti negativni (AOP %1), osim AOP "
                               "132, 143 do 152, 171, 179, 182, 183, 186, 189, 192, 195, 196, 199 do 217")
                    .arg(n));
    }
    if (konsolidiran() && !ProvjeraJednakosti(i, 183, 199))
        redak(
            QString::fromUtf8(
                "- Na konsolidiranom izvještaju AOP 183 mora biti jednak AOP 199 (dopušteno odstupanje od ") +
            odstupanje() + ")");
    if (msfi() && !ProvjeraJednakosti(i, 183, 202))
        redak(QString::fromUtf8("- Kod obveznika primjene MSFI-a AOP 183 mora biti jednak AOP 202 (dopušteno "
                                "odstupanje od ") +
              odstupanje() + ")");
    if (msfi() && konsolidiran() && !ProvjeraJednakosti(i, 214, 215))
        redak(QString::fromUtf8("- U konsolidiranom izvještaju obveznika primjene MSFI-a AOP 214 mora bit "
                                "jednak AOP 215 (dopušteno odstupanje od ") +
              odstupanje() + ")");
    // Tests the value and not whether something was entered, so a typed 0 counts as missing, and
    // one such year is enough.
    const auto nulaIgdje = [&](int n) { return i.vrijednost(n, 'a') == 0 || i.vrijednost(n, 'b') == 0; };
    if (konsolidiran() && !msfi() && nulaIgdje(199))
        redak("- U konsolidiranom izvještaju svi obveznici moraju imati popunjen AOP 199");
    // The two rules split on msfi(), so at most one of them reports; under MSFI position 215 is
    // required as well.
    if (konsolidiran() && msfi() && (nulaIgdje(199) || nulaIgdje(215)))
        redak("- U konsolidiranom izvještaju i primjeni MSFI-a svi obveznici moraju imati popunjen AOP 199 i "
              "215");
    // The positions examined are 202 and 204 to 212; 203, 213 and 214 take no part in the two
    // rules below.
    const std::initializer_list<int> sveobuhvatna = {202, 204, 205, 206, 207, 208, 209, 210, 211, 212};
    // True as soon as one of these positions lacks an entry in one year, so MSFI demands all of
    // them in both years, while without MSFI a single entry is already reported.
    const bool nekaPrazna = std::any_of(sveobuhvatna.begin(), sveobuhvatna.end(),
                                        [&](int n) { return !i.popunjeno(n, 'a') || !i.popunjeno(n, 'b'); });
    if (msfi() && nekaPrazna)
        redak(
            "- Obveznici primjene MSFI-a moraju popuniti izvještaj o sveobuhvatnoj dobiti (AOP 202 do 214)");
    if (!msfi() && popunjenoIgdje(i, sveobuhvatna))
        redak(
            "- Obveznici primjene HSFI-a ne mogu popuniti izvještaj o sveobuhvatnoj dobiti (AOP 202 do 214)");
    if (tekst("cbOznakaVelicine").contains(QLatin1Char('4')) && hsfi() && nekonsolidiran())
        redak("- Veliki poduzetnici ne mogu odabrati primjenu HSFI-a osim ako je konsolidirani izvještaj");
    // Each filled position gets its own line, since the number is part of the message.
    if (hsfi())
        for (int n : {187, 188, 189})
            if (popunjenoIgdje(i, {n}))
                redak(QStringLiteral("- Obveznik primjene HSFI-a ne može popuniti AOP %1 ").arg(n));
    // No exceptions in this part: a minus in any position from 218 to the last is reported.
    for (int n = 218; n <= kBrojPozicija; ++n)
        if (negativno(i, n, 'a') || negativno(i, n, 'b'))
            redak(QStringLiteral("- Iznosi u dodatnim podacima ne mogu biti negativni (AOP %1)").arg(n));
    const QString manje = QStringLiteral("<=");
    if (!ProvjeraNejednakosti(i, 234, 232, manje))
        redak("- Prihod od posredništva (AOP 234) mora biti manji ili jednak prihodu od trgovine (AOP 232)");
    // Written out because the right side is a sum and a year counts only when all three positions
    // are filled. With 235 at 100 and 236 at 50, a 237 of 150 passes and 160 is reported; with 236
    // blank that year is not tested.
    for (const char s : kStupci)
        if (i.popunjeno(237, s) && i.popunjeno(235, s) && i.popunjeno(236, s) &&
            i.vrijednost(237, s) > i.vrijednost(235, s) + i.vrijednost(236, s))
            redak(s == 'a'
                      ? "- Prihod od građevinske djelatnosti kao podugovaratelj u prethodnoj godini moraju "
                        "biti manji ili jednaki zbroju AOP 235 + AOP 236"
                      : "- Prihod od građevinske djelatnosti kao podugovaratelj u tekućoj godini moraju biti "
                        "manji ili jednaki zbroju AOP 235 + AOP 236");
    // The empty last argument asks for exact equality, without the tolerance of 1.
    if (!ProvjeraNejednakostiOp(i, {231, 232, 235, 236, 238, 239, 240, 241}, {126, 127}, QStringLiteral("="),
                                QStringLiteral("+"), {}))
        redak(
            "- Zbroj prihoda po djelatnostima (AOP 231,232,235,236,238,239,240,241) mora biti jednak zbroju "
            "ukupnih prihoda od prodaje (AOP 126,127). U iznimnim slučajevima može biti različit.");
    // Tested only once 242 or 243 is filled, because blanks add up as 0 and would otherwise clash
    // with any sales. Here 1 is tolerated: 500 and 300 against a total of 799 passes.
    if (popunjenoIgdje(i, {242, 243}) &&
        !ProvjeraNejednakostiOp(i, {242, 243}, {126, 127}, QStringLiteral("="), QStringLiteral("+"),
                                QStringLiteral("1")))
        redak(QString::fromUtf8("- Zbroj AOP 242 i 243 mora biti jednak zbroju AOP 126 i 127 (uz dopušteno "
                                "odstupanje od ") +
              odstupanje() + ")");
    // Each row reads as: the first position must not exceed the second. A further rule of this
    // kind needs only another row, and the messages come out in table order.
    const std::tuple<int, int, const char*> parovi[] = {
        {248, 241, "- AOP 248 mora biti manji ili jednak od AOP 241"},
        {268, 267, "- AOP 268 mora biti manji ili jednak od AOP 267"},
        {230, 126, "- AOP 230 mora biti manji ili jednak od AOP 126"},
        {233, 232, "- AOP 233 mora biti manji ili jednak od AOP 232"},
        {233, 230, "- AOP 233 mora biti manji ili jednak od AOP 230"},
        {244, 128, "- AOP 244 mora biti manji ili jednak od AOP 128"},
        {245, 129, "- AOP 245 mora biti manji ili jednak od AOP 129"},
        {247, 246, "- AOP 247 mora biti manji ili jednak od AOP 246"},
        {251, 135, "- AOP 251 mora biti manji ili jednak od AOP 135"},
        {263, 262, "- AOP 263 mora biti manji ili jednak od AOP 262"},
        {274, 154, "- AOP 274 mora biti manji ili jednak od AOP 154"},
        {277, 165, "- AOP 277 mora biti manji ili jednak od AOP 165"},
        {284, 278, "- AOP 284 mora biti manji ili jednak od AOP 278"},
    };
    for (const auto& [x, y, poruka] : parovi)
        if (!ProvjeraNejednakosti(i, x, y, manje))
            redak(poruka);
    // Here blanks count as 0, unlike in the pairs above: 246 at 50 with 129 and 130 both blank is
    // reported.
    if (!ProvjeraNejednakostiOp(i, {246}, {129, 130}, manje, QStringLiteral("+"), {}))
        redak("- Prihodi od subvencija-ukupni (AOP 246) ne bi smjeli biti veći od zbroja AOP 129 + 130");
    if (!ProvjeraNejednakostiOp(i, {254}, {231, 235, 236, 238, 239, 240, 241}, manje, QStringLiteral("+"),
                                {}))
        redak("- AOP 254 mora biti manji ili jednak od zbroja AOP-a 231 + 235 + 236 + 238 + 239 + 240 + 241");
    if (!ProvjeraNejednakosti(i, 254, 135, manje))
        redak("- Troškovi robe i usluga nabavljenih za daljnju prodaju, a uključenih u vlastite proizvode "
              "i/ili "
              "usluge (AOP 254) trebali bi biti manji ili jednaki AOP 135");
    // Requires at least 1 in both years, so a blank or zero year brings the message.
    if (!ProvjeraAOPBroja(i, 264, 1))
        redak("- Porezi koji ne ovise o dobitku i pristojbe (AOP 264) trebali bi biti veći od nule");
    if (!ProvjeraNejednakosti(i, 285, 278, manje))
        redak("- AOP 285 mora biti manji ili jednak AOP oznaci 278 (osim u iznimnim situacijama)");
    if (!ProvjeraNejednakosti(i, 286, 278, manje))
        redak("- AOP 286 mora biti manji ili jednak AOP oznaci 278 (osim u iznimnim situacijama)");
    // Either position will do, and it may differ between years: 126 in the previous year and 129
    // in the current one satisfies the rule.
    const auto unutarGrupe = [&](char s) { return i.vrijednost(126, s) >= 1 || i.vrijednost(129, s) >= 1; };
    if (!prazno("cbStatusAutonomnosti") && statusJe({"2", "3", "5", "6", "7"}) &&
        !(unutarGrupe('a') && unutarGrupe('b')))
        redak("- Ako je status autonomnosti 2, 3, 5, 6 ili 7 poslovni subjekt (član grupe) trebao bi imati "
              "neki "
              "od poslovnih prihoda ostvaren unutar grupe (AOP 126 ili 129). Zanemarite, ako zaista nisu "
              "realizirani poslovni prihodi unutar grupe");
    const QString vece = QStringLiteral(">=");
    const QString plus = QStringLiteral("+");
    // The four rules from here on run only when the left side has some entry. Without that guard
    // an untouched left side would sum to 0 and be reported against any filled balance sheet.
    if (popunjenoIgdje(i, {219, 220, 221}) &&
        !ProvjeraNejednakostiOp(i, {219, 220, 221}, {23, 26, 28, 30, 56, 59, 61, 62}, vece, plus, {}))
        redak("- Zbroj AOP 219+220+221 trebao bi biti veći ili jednak zbroju AOP "
              "023+026+028+030+056+059+061+062");
    if (popunjenoIgdje(i, {222, 223, 224}) &&
        !ProvjeraNejednakostiOp(i, {222, 223, 224}, {31, 46, 48, 122}, vece, plus, {}))
        redak("- Zbroj AOP 222+223+224 trebao bi biti veći ili jednak zbroju AOP 031+046+048+122");
    if (popunjenoIgdje(i, {225, 226, 227}) &&
        !ProvjeraNejednakostiOp(i, {225, 226, 227}, {97, 99, 100, 101, 109, 111, 112, 113}, vece, plus, {}))
        redak("- Zbroj AOP oznaka 225+226+227 trebao bi biti veći ili jednak zbroju AOP "
              "097+099+100+101+109+111+112+113");
    if (popunjenoIgdje(i, {228, 229}) &&
        !ProvjeraNejednakostiOp(i, {228, 229}, {64, 102, 103, 114, 115}, vece, plus, {}))
        redak("- Zbroj AOP 228+229 trebao bi biti veći ili jednak zbroju AOP oznaka 064+102+103+114+115");
    bool dodatniPopunjeni = false;
    // Ends at the first amount that is not zero; typed zeros leave the part regarded as empty.
    for (int n = 218; n <= kBrojPozicija && !dodatniPopunjeni; ++n)
        dodatniPopunjeni = i.vrijednost(n, 'a') != 0 || i.vrijednost(n, 'b') != 0;
    // A report type outside the list brings this line by itself, even with no additional data. A
    // purpose other than 1 or 3 matters only when some additional amount is present.
    if (!vrstaSadrzi({"10", "11", "20", "30", "40"}) || (!statistickaSvrha() && dodatniPopunjeni))
        redak("-  Obrazac Dodatni podaci se popunjava ako se izvještaj predaje za statističke svrhe (šifra "
              "svrhe predaje 1 ili 3) i uz vrste izvještaja 10, 11, 20, 30 i 40");
}

} // namespace

// Both years must reach the limit; the limit itself is enough.
bool ProvjeraAOPBroja(const IznosiGfiPod& i, int aop, double n) {
    return i.vrijednost(aop, 'a') >= n && i.vrijednost(aop, 'b') >= n;
}

// Each year is compared by itself, so a difference in one is not offset by the other. The
// tolerance is fixed here: 1000 matches 999, 1000 and 1001.
bool ProvjeraJednakosti(const IznosiGfiPod& i, int prvi, int drugi) {
    for (const char s : kStupci) {
        const double x = i.vrijednost(prvi, s), y = i.vrijednost(drugi, s);
        if (!(x == y || x == y + 1 || x == y - 1))
            return false;
    }
    return true;
}

// Knows only "<="; any other sign returns true without comparing. A year in which either position
// is unfilled is skipped, so a missing amount is never reported by this check.
bool ProvjeraNejednakosti(const IznosiGfiPod& i, int prvi, int drugi, const QString& znak) {
    if (znak != QLatin1String("<="))
        return true;
    for (const char s : kStupci)
        if (i.popunjeno(prvi, s) && i.popunjeno(drugi, s) && i.vrijednost(prvi, s) > i.vrijednost(drugi, s))
            return false;
    return true;
}

// Compares two sums year by year, with unfilled positions counted as 0. Only "+" is carried out:
// with any other operation both sums stay 0 and every comparison holds.
bool ProvjeraNejednakostiOp(const IznosiGfiPod& i, std::initializer_list<int> AOPGlBr,
                            std::initializer_list<int> AOPBr, const QString& znak, const QString& oper,
                            const QString& odstupanje) {
    for (const char s : kStupci) {
        double s1 = 0, s2 = 0;
        if (oper == QLatin1String("+")) {
            for (int n : AOPGlBr)
                if (i.popunjeno(n, s))
                    s1 += i.vrijednost(n, s);
            for (int n : AOPBr)
                if (i.popunjeno(n, s))
                    s2 += i.vrijednost(n, s);
        }
        if (znak == QLatin1String("<=")) {
            if (s1 > s2)
                return false;
        } else if (znak == QLatin1String(">=")) {
            if (s1 < s2)
                return false;
        } else if (znak == QLatin1String("=")) {
            // Used for "=" only. Empty means exact, "1" allows 799 or 801 against 800, and any
            // other text works as a tolerance of 0.
            const double d = odstupanje == QLatin1String("1") ? 1 : 0;
            if (odstupanje.isEmpty() ? s1 != s2 : !(s1 == s2 || s1 == s2 + d || s1 == s2 - d))
                return false;
        }
    }
    return true;
}

// The order matters: the sums must be computed before the amounts are compared, or totals would be
// tested with old or empty values. Both arguments are changed, so the caller gets back the padded
// registration number and the computed sums along with the findings.
NalazKontrole ProvjeriObrazac(OpciPodaci& podaci, IznosiGfiPod& iznosi) {
    Provjera p(podaci, iznosi);
    p.opciPodaci();
    DajZbrojeve(iznosi);
    p.iznosi();
    return p.nalaz();
}

// Supplies only the wording; whether the post office is missing is for the caller to decide.
// Unlike the lines of the check, the text does not end with CR LF.
QString PorukaBezPoste() {
    return QStringLiteral("Poslovni subjekt nema odabranu poštu (polje \"HR PTT broj:\" u registru poslovnih "
                          "subjekata), pa \"Poštanski broj i mjesto:\" nije popunjeno.\r\nOdaberite poštu "
                          "poslovnog subjekta ili poštanski broj i mjesto upišite u obrazac.");
}

} // namespace ledger::gfipod
