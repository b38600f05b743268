/*
 * Turns the general data and the positions of the form into a flat list of workbook cells and
 * passes that list to the template filler. CelijaAop places a position on its sheet and row,
 * OpciPodaciZaList pairs the general data with fixed cells, and CelijeGfiPod joins both, general
 * data first. SpremiXLS sends the result on and repacks the outcome. Nothing is checked or summed
 * on this path, so the data are written as they stand when the call is made.
 */
#include "ledger/gfipod/IzvozGfiPod.h"

#include "platform/excel/TemplateFiller.h"

namespace ledger::gfipod {

namespace {

// Drops one final dot after trimming, so " 31.12.2017. " becomes "31.12.2017"; text without a
// final dot is only trimmed.
QString bezTocke(QString t) {
    t = t.trimmed();
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

} // namespace

// Within a band the row is the number plus a fixed offset, and the offset moves where the sheet
// has rows that hold no position. For example 66 goes to row 74 and 67 to row 76, so row 75 is
// left alone. A wrong offset would put amounts beside another position's label.
std::optional<CelijaPozicije> CelijaAop(int n) {
    if (n >= 1 && n <= 66)
        return CelijaPozicije{QStringLiteral("Bilanca"), n + 8, true};
    if (n >= 67 && n <= 124)
        return CelijaPozicije{QStringLiteral("Bilanca"), n + 9, true};
    if (n >= 125 && n <= 185)
        return CelijaPozicije{QStringLiteral("RDG"), n - 117, true};
    if (n >= 186 && n <= 191)
        return CelijaPozicije{QStringLiteral("RDG"), n - 116, true};
    if (n >= 199 && n <= 201)
        return CelijaPozicije{QStringLiteral("RDG"), n - 114, true};
    if (n >= 202 && n <= 214)
        return CelijaPozicije{QStringLiteral("RDG"), n - 113, true};
    if (n >= 215 && n <= 217)
        return CelijaPozicije{QStringLiteral("RDG"), n - 112, true};
    // Rows start again from the top on this sheet (218 is row 9), and the false in each result
    // keeps CelijeGfiPod from writing a note to column H.
    const QString d = QStringLiteral("Dodatni");
    if (n >= 218 && n <= 224)
        return CelijaPozicije{d, n - 209, false};
    if (n >= 225 && n <= 229)
        return CelijaPozicije{d, n - 208, false};
    if (n == 230)
        return CelijaPozicije{d, 23, false};
    if (n >= 231 && n <= 241)
        return CelijaPozicije{d, n - 206, false};
    if (n >= 242 && n <= 243)
        return CelijaPozicije{d, n - 205, false};
    if (n == 244)
        return CelijaPozicije{d, 40, false};
    if (n >= 245 && n <= 250)
        return CelijaPozicije{d, n - 203, false};
    if (n >= 251 && n <= 273)
        return CelijaPozicije{d, n - 202, false};
    if (n >= 274 && n <= 277)
        return CelijaPozicije{d, n - 201, false};
    if (n == 278)
        return CelijaPozicije{d, 78, false}; // a sum: its amounts are left to the workbook
    if (n >= 279 && n <= 286)
        return CelijaPozicije{d, n - 200, false};
    if (n == kBrojPozicija)
        return CelijaPozicije{d, 88, false};
    return std::nullopt;
}

std::vector<std::pair<QString, QString>> OpciPodaciZaList(const OpciPodaci& p) {
    const auto t = [&](const char* k) { return p.value(QString::fromLatin1(k)).trimmed(); };
    // Only the exact text "1" gives "DA"; anything else, blank included, gives "NE", so these
    // cells are never left empty.
    const auto da = [&](const char* k) {
        return t(k) == QLatin1String("1") ? QStringLiteral("DA") : QStringLiteral("NE");
    };
    // Where left(n) is used, only the code at the start of the chosen text is written. The status
    // is trimmed again after the cut, because a one-digit code such as "1 - ..." leaves "1 " in
    // the first two characters.
    return {{"C4", bezTocke(t("edtRacunOdDatuma"))},
            {"F4", bezTocke(t("edtRacunDoDatuma"))},
            {"F12", t("cbGodina").left(4)},
            {"C17", t("cbVrstaIzvjestaja").left(2)},
            {"C19", t("cbSifraSvrhePredaje").left(1)},
            {"C21", t("cbKonsolidiraniIzvjestaj").left(2)},
            {"I21", t("cbObvezaRevizije").left(2)},
            {"C27", t("edtOIB")},
            {"H27", t("edtMaticniBroj")},
            {"M27", t("edtMBS")},
            {"C29", t("edtNaziv")},
            {"C31", t("edtBrojPoste")},
            {"F31", t("edtNazivPoste")},
            {"C33", t("edtAdresa")},
            {"C35", t("edtEmail")},
            {"C37", t("edtWeb")},
            {"C39", t("edtSifraOpcine")},
            {"C42", t("edtSifraNKD")},
            {"C44", t("cbStatusAutonomnosti").left(2).trimmed()},
            {"C46", t("edtZemljaSjedistaNMD").left(3)},
            {"M46", t("edtMBNadredenogMD")},
            {"C50", t("cbOznakaVelicine").left(1)},
            {"C52", t("cbOznakaVlasnistva").left(2)},
            {"C54", t("edtPorijekloKapitalaDomaci")},
            {"F54", t("edtPorijekloKapitalaStrani")},
            {"C56", t("edtBrojZaposlenihKrajemRazdobljaPrethodneGodine")},
            {"F56", t("edtBrojZaposlenihKrajemRazdobljaTekuceGodine")},
            {"C58", t("edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine")},
            {"F58", t("edtBrojZaposlenihTemeljemSatiRadaTekuceGodine")},
            {"C60", t("edtBrojMjeseciPoslovanjaPrethodneGodine")},
            {"F60", t("edtBrojMjeseciPoslovanjaTekuceGodine")},
            {"B64", t("edtKnjigovodstveniServisMB")},
            {"B66", t("edtKnjigovodstveniServisNaziv")},
            {"C68", t("edtImeKontaktOsobeKnjigovodstvo")},
            {"C70", t("edtTelefonKontaktOsobeKnjigovodstvo")},
            {"C72", t("edtEmailKontaktOsobeKnjigovodstvo")},
            {"A75", t("edtImeOdgovorneOsobe")},
            {"I56", da("cbPopis3")},
            {"I62", da("cbPopis6")},
            {"I64", da("cbPopis7")},
            {"I66", da("cbPopis8")},
            {"I68", da("cbPopis9")}};
}

QString RadnaKopija(const QString& izabrana) {
    return excel::filledCopyName(izabrana);
}

std::vector<excel::TemplateCell> CelijeGfiPod(const OpciPodaci& p, const IznosiGfiPod& iznosi) {
    std::vector<excel::TemplateCell> celije;
    for (const auto& [celija, vrijednost] : OpciPodaciZaList(p))
        celije.push_back({QStringLiteral("RefStr"), celija, vrijednost, false});
    for (int n = 1; n <= kBrojPozicija; ++n) {
        const auto c = CelijaAop(n);
        // Numbers without a cell are passed over, which leaves their amounts out of the workbook
        // without a message.
        if (!c)
            continue;
        const QString red = QString::number(c->red);
        // The note comes before the test for sums, so a sum row still gets its note while its
        // amounts are skipped.
        if (c->biljeska)
            celije.push_back({c->list, "H" + red, iznosi.biljeska[size_t(n)].trimmed(), true});
        if (JeZbroj(n))
            continue;
        // Position 1, for example, ends up as H9, I9 and J9 on "Bilanca".
        celije.push_back({c->list, "I" + red, iznosi.stupac(n, 'a').trimmed(), true});
        celije.push_back({c->list, "J" + red, iznosi.stupac(n, 'b').trimmed(), true});
    }
    return celije;
}

IshodIzvoza SpremiXLS(const QString& PNazivDatoteke, const OpciPodaci& p, const IznosiGfiPod& iznosi) {
    const excel::FillOutcome f =
        excel::fillTemplateCopy(PNazivDatoteke, CelijeGfiPod(p, iznosi), QStringLiteral("Naslovna"));
    // The values are matched to the members of IshodIzvoza by order alone. Swapping its two
    // strings or its two flags would still compile and mix up their meaning.
    return {f.written, f.message, f.file, f.failed};
}

} // namespace ledger::gfipod
