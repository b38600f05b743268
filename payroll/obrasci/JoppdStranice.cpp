/*
 * Turns payroll items into the numbered lines of page B and sums those lines into the totals of
 * page A. IzgradiStranuB walks the items header by header and gives each header up to one main
 * line, then a line for each item coded 0000, then a yearly correction if there is one. Items of a
 * header must therefore stand together, with the 0000 items last. The 6.1 code, read as a number
 * and tested against ranges, decides both which fields a line keeps and which total it feeds. Once
 * lines have been filtered or changed, SumeLinija builds the totals anew.
 */
#include "payroll/obrasci/JoppdStranice.h"

#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace payroll::obrasci {

namespace {

// A code read as a number; a code that is no number counts as 0.
int Broj(const QString& oznaka) {
    bool ok = false;
    // Read in base 10, so leading zeros do not matter: "0041" gives 41. The ranges in use start at
    // 1 or higher, so the 0 for an unreadable code matches none of them.
    const int n = oznaka.trimmed().toInt(&ok);
    return ok ? n : 0;
}

using Rasponi = std::initializer_list<std::pair<int, int>>;

// Both ends belong to the range, so {6, 6} stands for the single code 6.
bool U(int k, Rasponi rasponi) {
    return std::any_of(rasponi.begin(), rasponi.end(),
                       [k](const std::pair<int, int>& r) { return k >= r.first && k <= r.second; });
}

// Codes 5 and 11 are left out on purpose of the ranges: SifraRada gives them the state code
// instead of the municipality.
bool OpcinaRada(int k) {
    return U(k, {{1, 4}, {6, 6}, {8, 10}, {12, 19}, {21, 29}, {31, 39}, {41, 47}, {5701, 5799}});
}
bool RadnoVrijeme(int k) {
    return U(k, {{1, 19}, {21, 29}, {31, 39}, {41, 47}, {5701, 5799}});
}
bool Sati(int k) {
    return U(k, {{1, 19}, {21, 29}, {31, 39}, {41, 47}, {5201, 5299}, {5701, 5799}});
}
// Codes whose time is counted in days. They all lie within Sati too, so GlavnaLinija can test Sati
// first and then choose between sBrojDana and sBrojSati.
bool Dani(int k) {
    return U(k, {{6, 6}, {31, 39}, {41, 47}});
}

QString SifraRada(const IzvorB& r, int k) {
    if (OpcinaRada(k))
        return r.SifraOpcineRada;
    if (k == 5 || k == 11)
        return r.SifraDrzaveRada;
    return QStringLiteral("00000");
}

bool DrugiDohodak(const IzvorB& r) {
    return r.VrstaDohotka == kDrugiDohodak;
}

// Fills the period from the month if that flag is set, else from the year, else from the item's
// own dates. Afterwards the item's dates win for the listed p8 codes. Other income is exempt from
// that: its p8 is set to "0", which is in the list, and would otherwise lose its month or year. p8
// must be known before the call.
void Razdoblje(const IzvorB& r, const QString& p8, LinijaB& l) {
    if (r.RazdobljeObracunaMjesec) {
        l.p101 = r.PrviUMjesecu;
        l.p102 = r.ZadnjiUMjesecu;
    } else if (r.RazdobljeObracunaGodina) {
        l.p101 = r.PrviUGodini;
        l.p102 = r.ZadnjiUGodini;
    } else {
        l.p101 = r.sOdDatuma;
        l.p102 = r.sDoDatuma;
    }
    static const QSet<QString> poDatumimaStavke{"0", "1", "2", "4", "5"};
    if (!DrugiDohodak(r) && poDatumimaStavke.contains(p8)) {
        l.p101 = r.sOdDatuma;
        l.p102 = r.sDoDatuma;
    }
}

void Osoba(const IzvorB& r, LinijaB& l) {
    l.p0_VrstaDohotka = r.VrstaDohotka;
    l.p0_VrstaZarade = r.VrstaZarade;
    l.p0_ZaradaUlaziUSatnicu = r.ZaradaUlaziUSatnicu;
    l.p0_NeodradjeniSatiRada = r.NeodradjeniSatiRada;
    l.p61 = r.OznakaStjecatelja;
    l.p62 = r.OznakaObvezeDoprinosa;
    l.p2 = r.SifraOpcinePrebivalista;
    l.p3 = SifraRada(r, Broj(l.p61));
    l.p4 = r.OIB;
    l.p5 = r.Ime + QLatin1Char(' ') + r.Prezime;
}

const Currency kNula;

// The main line of a header from its items whose 6.2 code is not "0000" (the first one leads).
LinijaB GlavnaLinija(const std::vector<IzvorB>& izvor, size_t prvi, size_t kraj, const UvjetiStraneB& u) {
    // Codes and amounts come from this first item alone; the others up to kraj add only hours or
    // days and the two p0 flags.
    const IzvorB& r = izvor[prvi];
    LinijaB l;
    Osoba(r, l);
    const int k = Broj(l.p61);
    l.p71 = r.OznakaBenificiranogStaza;
    const bool od2024 = u.DatumIsplate >= QDate(2024, 1, 1);
    l.p72 = od2024 ? r.NacinUmanjenjaMIO1 : r.OznakaInvaliditeta;
    l.p129 = od2024 ? r.zMIO1Umanjenje : r.dNaZaposljavanjeInvalida;
    const bool dd = DrugiDohodak(r);
    l.p8 = dd ? QStringLiteral("0") : r.OznakaMjesecaUOsiguranju;
    l.p9 = RadnoVrijeme(k) ? r.OznakaRadnogVremena : QStringLiteral("0");
    Razdoblje(r, l.p8, l);
    l.p11 = r.zBruto;
    l.p12 = r.dOsnovica;
    l.p121 = r.dIzMIO1;
    l.p122 = r.dIzMIO2;
    l.p123 = r.dNaZdravstveno;
    l.p124 = r.dNaOzljede;
    l.p125 = r.dNaZaposljavanje;
    l.p126 = r.dNaMIO1Uvecan;
    l.p127 = r.dNaMIO2Uvecan;
    l.p128 = r.dNaZdravstvenoInozemstvo;
    l.p131 = r.zPriznatiIzdatak + r.zDodatniIzdatak;
    l.p132 = r.IzdatakUplaceniMIO ? kNula : l.p121 + l.p122;
    l.p133 = r.zNeto;
    l.p134 = r.zOslobodjenje;
    l.p135 = r.zPoreznaOsnovica;
    l.p141 = r.zPorez;
    l.p142 = r.zPrirez;
    l.p151 = r.OznakaNeoporezivogPrimitka;
    l.p161 = r.OznakaNacinaIsplate;
    // The payout adds the recognised expense back: 1000 net, 100 tax, 10 surtax and 50 expense
    // give 940. It is worked out before the corrections below, which may still clear it.
    l.p162 = r.zNeto - r.zPorez - r.zPrirez + l.p131;

    if (!dd) {
        for (size_t i = prvi; i < kraj; ++i) {
            const IzvorB& s = izvor[i];
            if (Sati(k)) {
                if (s.ZaradaUlaziUSatnicu)
                    l.p10 += Dani(k) ? s.sBrojDana : s.sBrojSati;
                if (s.NeodradjeniSatiRada)
                    l.p100 += s.sBrojSati;
            }
            // Overwritten on each pass, so the flags set by Osoba from the first item end up as
            // those of the last one.
            l.p0_ZaradaUlaziUSatnicu = s.ZaradaUlaziUSatnicu;
            l.p0_NeodradjeniSatiRada = s.NeodradjeniSatiRada;
        }
        // For these codes the unworked days come from the 0000 items of the same header and OIB.
        // They lie beyond kraj, hence the search through the whole of izvor and the reset of what
        // the loop above collected.
        if (r.SamostalniPoduzetnik && (Dani(k) || U(k, {{5201, 5299}}))) {
            l.p100 = kNula;
            for (const IzvorB& s : izvor)
                if (s.ZaglavljeID == r.ZaglavljeID && s.OIB == r.OIB && s.OznakaObvezeDoprinosa == "0000")
                    l.p100 += s.sBrojDana;
        }
    }

    // The corrections from here on work on finished fields, and their order matters: p17 depends
    // on the p10 summed above, and later blocks may clear what earlier ones set.
    const auto nuliraj = [](std::initializer_list<Currency*> polja) {
        for (Currency* p : polja)
            *p = kNula;
    };
    const int k62 = Broj(l.p62);
    if (dd) {
        nuliraj({&l.p10, &l.p100, &l.p17});
    } else {
        l.p17 = (l.p10 > kNula || l.p62 == QLatin1String("0001")) ? r.zBruto : kNula;
        if (k == 6 || U(k, {{41, 47}})) {
            nuliraj(
                {&l.p11, &l.p131, &l.p132, &l.p133, &l.p134, &l.p135, &l.p141, &l.p142, &l.p152, &l.p162});
            l.p151 = l.p161 = QStringLiteral("0");
            if (l.p62 == QLatin1String("0013"))
                nuliraj({&l.p11, &l.p133, &l.p162, &l.p17});
        }
        if (Dani(k))
            l.p17 = kNula;
    }
    if (k == 5701 || k == 5702)
        nuliraj({&l.p11, &l.p132, &l.p17});
    if (U(k62, {{41, 47}}) || k62 == 103 || k62 == 6) {
        nuliraj({&l.p131, &l.p152, &l.p162});
        l.p151 = l.p161 = QStringLiteral("0");
        if ((k62 == 103 || k62 == 6) && !u.ClanUpraveOdricanje)
            l.p17 = kNula;
    }
    if (k62 == 45)
        nuliraj({&l.p11, &l.p132, &l.p17});
    if (U(k62, {{51, 53}})) {
        nuliraj({&l.p10, &l.p100, &l.p12, &l.p121, &l.p122, &l.p123, &l.p124, &l.p125, &l.p126, &l.p127,
                 &l.p128, &l.p129, &l.p17});
        if (l.p151 == QLatin1String("59")) {
            // The sum must be taken before the two fields are cleared: tax 120 and surtax 12
            // become 132 in p152, and p141 and p142 then drop to zero.
            l.p152 = l.p141 + l.p142;
            nuliraj({&l.p134, &l.p135, &l.p141, &l.p142});
        }
    }
    return l;
}

// The line of an item with 6.2 code "0000" (a non-taxable receipt of its own).
LinijaB LinijaBezObveze(const IzvorB& r) {
    LinijaB l;
    Osoba(r, l);
    const int k = Broj(l.p61);
    l.p71 = l.p72 = QStringLiteral("0");
    const bool samostalniDani = r.SamostalniPoduzetnik && (Dani(k) || U(k, {{5201, 5299}}));
    if (DrugiDohodak(r)) {
        l.p8 = QStringLiteral("0");
    } else {
        l.p8 = r.OznakaMjesecaUOsiguranju;
        if (Sati(k)) {
            // For the self-employed with these codes the quantity is days, as in the recount of
            // p100 in GlavnaLinija.
            const Currency sati = samostalniDani ? r.sBrojDana : r.sBrojSati;
            if (r.ZaradaUlaziUSatnicu)
                l.p10 = sati;
            if (r.NeodradjeniSatiRada)
                l.p100 = sati;
        }
    }
    l.p9 = U(k, {{1, 19}, {21, 29}, {31, 39}, {5701, 5799}}) ? r.OznakaRadnogVremena : QStringLiteral("0");
    Razdoblje(r, l.p8, l);
    l.p152 = l.p162 = DrugiDohodak(r) ? r.zNeto : r.sNeto;
    l.p151 = r.OznakaNeoporezivogPrimitka;
    l.p161 = r.OznakaNacinaIsplate;
    // Such a line keeps only its days; the amount and both payment codes are cleared.
    if (r.SamostalniPoduzetnik && Dani(k)) {
        l.p151 = l.p161 = QStringLiteral("0");
        l.p152 = l.p162 = kNula;
    }
    return l;
}

// The annual tax reconciliation's line after the header's last item.
LinijaB LinijaGodisnjeKorekcije(const IzvorB& r, const GodisnjaKorekcija& g) {
    LinijaB l;
    l.p0_VrstaDohotka = r.VrstaDohotka;
    l.p0_ZaradaUlaziUSatnicu = r.ZaradaUlaziUSatnicu;
    l.p0_NeodradjeniSatiRada = r.NeodradjeniSatiRada;
    l.p0_VrstaZarade = QStringLiteral("Godišnji obračun poreza i prireza");
    l.p62 = QStringLiteral("0406");
    // With a correction record the line takes its code and period from there, and its month mark
    // falls back to the item's when empty. Without one, fixed codes and the whole year apply.
    if (g.postoji) {
        l.p61 = g.OznakaStjecatelja;
        l.p8 = g.OznakaMjesecaUOsiguranju.isEmpty() ? r.OznakaMjesecaUOsiguranju : g.OznakaMjesecaUOsiguranju;
        l.p161 = r.OznakaNacinaIsplate;
        l.p101 = g.RazdobljeObracunaMjesec ? r.PrviUMjesecu : r.PrviUGodini;
        l.p102 = g.RazdobljeObracunaMjesec ? r.ZadnjiUMjesecu : r.ZadnjiUGodini;
    } else {
        l.p61 = QStringLiteral("0001");
        l.p8 = r.OznakaMjesecaUOsiguranju;
        l.p161 = QStringLiteral("1");
        l.p101 = r.PrviUGodini;
        l.p102 = r.ZadnjiUGodini;
    }
    l.p2 = r.SifraOpcinePrebivalista;
    l.p3 = SifraRada(r, Broj(l.p61));
    l.p4 = r.OIB;
    l.p5 = r.Ime + QLatin1Char(' ') + r.Prezime;
    l.p71 = l.p72 = QStringLiteral("0");
    l.p9 = r.OznakaRadnogVremena;
    l.p134 = r.korOslobodjenje;
    l.p135 = r.korPoreznaOsnovica;
    l.p141 = r.korPorez;
    l.p142 = r.korPrirez;
    l.p151 = QStringLiteral("0");
    l.p162 = r.korIsplata;
    return l;
}

} // namespace

bool TrebaOpcinuRada(const QString& oznakaStjecatelja) {
    return OpcinaRada(Broj(oznakaStjecatelja));
}

// Two digits of the year and three of the day in the year: 5 March 2024 is day 65 and gives 24065.
// An invalid date gives an empty text.
QString OznakaJOPPD(const QDate& datumIsplate) {
    if (!datumIsplate.isValid())
        return {};
    return QStringLiteral("%1%2")
        .arg(datumIsplate.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(datumIsplate.dayOfYear(), 3, 10, QLatin1Char('0'));
}

// Adds to s without clearing it, so the caller supplies the starting totals. V1 is not touched
// here; callers set it after the last line.
void SumirajZaStranicuA(const LinijaB& l, SumeStraneA& s) {
    const int k = Broj(l.p61);
    const Currency porez = l.p141 + l.p142;
    if (U(k, {{1, 39}, {201, 201}, {5403, 5403}}))
        s.V11 += porez;
    else if (U(k, {{101, 119}, {121, 121}}))
        s.V12 += porez;
    else if (U(k, {{1001, 1009}}))
        s.V2 += porez;
    else if (U(k, {{2001, 2009}}))
        s.V3 += porez;
    else if (U(k, {{3001, 3009}}))
        s.V4 += porez;
    else if (U(k, {{4001, 4009}, {5501, 5501}}))
        s.V5 += porez;
    else if (U(k, {{1101, 1104}}))
        s.V6 += porez;

    if (U(k, {{1, 3}, {5, 19}, {21, 29}, {5701, 5799}}))
        s.VI1[0] += l.p121;
    else if (U(k, {{201, 201}, {4001, 4002}}))
        s.VI1[1] += l.p121;
    else if (U(k, {{31, 39}}))
        s.VI1[2] += l.p121;
    else if (U(k, {{5401, 5403}, {5608, 5608}}))
        s.VI1[3] += l.p121;
    else if (U(k, {{5302, 5302}, {5501, 5501}, {5604, 5604}, {5606, 5607}}))
        s.VI1[4] += l.p121;
    else if (U(k, {{41, 49}}))
        s.VI1[6] += l.p121;
    s.VI1[5] += l.p126;

    if (U(k, {{1, 3}, {5, 19}, {21, 29}, {5701, 5799}}))
        s.VI2[0] += l.p122;
    else if (U(k, {{201, 201}, {4001, 4002}}))
        s.VI2[1] += l.p122;
    else if (U(k, {{31, 39}}))
        s.VI2[2] += l.p122;
    else if (U(k, {{5101, 5103}, {5201, 5299}, {5301, 5301}, {5401, 5403}, {5608, 5608}}))
        s.VI2[3] += l.p122;
    else if (U(k, {{41, 49}}))
        s.VI2[5] += l.p122;
    s.VI2[4] += l.p127;

    // These are separate tests, not a chain, because one code may feed several totals: 5401 adds
    // p123 to VI3[7] and p124 to VI3[8].
    if (U(k, {{1, 1}, {5, 5}, {8, 9}, {21, 29}, {5701, 5799}})) {
        s.VI3[0] += l.p123;
        s.VI3[1] += l.p124;
    }
    if (U(k, {{31, 39}})) {
        s.VI3[2] += l.p123;
        s.VI3[3] += l.p124;
    }
    if (U(k, {{201, 201}, {4001, 4002}}))
        s.VI3[4] += l.p123;
    if (U(k, {{1, 39}, {5001, 5009}, {5402, 5402}}))
        s.VI3[5] += l.p128;
    if (U(k, {{101, 119}}))
        s.VI3[6] += l.p123;
    if (U(k, {{5401, 5401}, {5403, 5403}, {5601, 5603}, {5605, 5605}, {5608, 5608}}))
        s.VI3[7] += l.p123;
    if (U(k, {{5401, 5401}, {5403, 5403}, {5608, 5608}}))
        s.VI3[8] += l.p124;
    if (U(k, {{5302, 5302}, {5501, 5501}, {5604, 5604}, {5606, 5607}}))
        s.VI3[9] += l.p124;
    if (U(k, {{41, 49}})) {
        s.VI3[10] += l.p123;
        s.VI3[11] += l.p124;
    }

    // The closing else takes every other code, even an unreadable one, so no p125 is left out of
    // section VI.4.
    if (U(k, {{31, 39}}))
        s.VI4[2] += l.p125;
    else if (U(k, {{41, 49}}))
        s.VI4[3] += l.p125;
    else
        s.VI4[0] += l.p125;

    s.VII += l.p152;
    if (l.p62 == QLatin1String("5721"))
        s.VIII += l.p122;
}

std::vector<LinijaB> IzgradiStranuB(const std::vector<IzvorB>& izvor, const UvjetiStraneB& u,
                                    SumeStraneA& sume) {
    std::vector<LinijaB> linije;
    size_t i = 0;
    while (i < izvor.size()) {
        // The first item always matches itself, so kraj ends beyond i and the outer loop moves on.
        size_t kraj = i;
        while (kraj < izvor.size() && izvor[kraj].ZaglavljeID == izvor[i].ZaglavljeID)
            ++kraj;
        // Decided by the header's first item and applied to all its lines: they are numbered and
        // listed, but not summed.
        const bool bezSuma = izvor[i].OznakaObvezeDoprinosa == QLatin1String("0013");
        const auto dodaj = [&](LinijaB l) {
            l.p1 = static_cast<int>(linije.size()) + 1;
            if (!bezSuma)
                SumirajZaStranicuA(l, sume);
            linije.push_back(std::move(l));
        };
        size_t glavniKraj = i;
        while (glavniKraj < kraj && izvor[glavniKraj].OznakaObvezeDoprinosa != QLatin1String("0000"))
            ++glavniKraj;
        if (glavniKraj > i)
            dodaj(GlavnaLinija(izvor, i, glavniKraj, u));
        for (size_t j = i; j < kraj; ++j)
            if (izvor[j].OznakaObvezeDoprinosa == QLatin1String("0000"))
                dodaj(LinijaBezObveze(izvor[j]));
        // Only the header's last item is asked for a correction, and only its tax decides; a zero
        // there gives no line.
        if (izvor[kraj - 1].korPorez != kNula)
            dodaj(LinijaGodisnjeKorekcije(izvor[kraj - 1], u.korekcija));
        i = kraj;
    }
    sume.V1 = sume.V11 + sume.V12;
    return linije;
}

// Starts from fresh totals, so repeated calls do not add up twice. IX, X1 and X2 cannot be worked
// out from lines and are carried over; lines with 6.2 code 0013 are passed over.
SumeStraneA SumeLinija(const std::vector<LinijaB>& linije, const SumeStraneA& dodatno) {
    SumeStraneA s;
    s.IX = dodatno.IX;
    s.X1 = dodatno.X1;
    s.X2 = dodatno.X2;
    for (const LinijaB& l : linije)
        if (l.p62 != QLatin1String("0013"))
            SumirajZaStranicuA(l, s);
    s.V1 = s.V11 + s.V12;
    return s;
}

// Works on copies and leaves sve as it is. Numbers in oznaceni that match no line are ignored, and
// repeated ones do not repeat a line.
std::vector<LinijaB> ZadrziOznacene(const std::vector<LinijaB>& sve, const std::vector<int>& oznaceni,
                                    bool dopuna) {
    std::vector<LinijaB> zadrzane;
    for (const LinijaB& l : sve)
        if (std::find(oznaceni.begin(), oznaceni.end(), l.p1) != oznaceni.end())
            zadrzane.push_back(l);
    std::sort(zadrzane.begin(), zadrzane.end(),
              [](const LinijaB& a, const LinijaB& b) { return a.p1 < b.p1; });
    if (dopuna) {
        const int n = static_cast<int>(sve.size());
        const int k = static_cast<int>(zadrzane.size());
        // The kept lines take the last numbers of the full list: 3 kept out of 10 become 8, 9 and
        // 10. Without dopuna they keep their old numbers, gaps included.
        for (int j = 0; j < k; ++j)
            zadrzane[static_cast<size_t>(j)].p1 = n - k + 1 + j;
    }
    return zadrzane;
}

// The person, the codes up to column 9 and the period dates stay. Page A totals are not adjusted
// here, so they have to be summed again afterwards.
void NulirajKolone10do17(LinijaB& l) {
    for (Currency* p : {&l.p10,  &l.p100, &l.p11,  &l.p12,  &l.p121, &l.p122, &l.p123, &l.p124,
                        &l.p125, &l.p126, &l.p127, &l.p128, &l.p129, &l.p131, &l.p132, &l.p133,
                        &l.p134, &l.p135, &l.p141, &l.p142, &l.p152, &l.p162, &l.p17})
        *p = kNula;
    l.p151 = l.p161 = QStringLiteral("0");
}

// Compares neighbours and reports only a jump upwards: 1, 2, 4 gives the message, while a start
// other than 1 passes. Fewer than two lines give an empty text, meaning no objection.
QString ProvjeriSlijednost(const std::vector<LinijaB>& linije) {
    for (size_t i = 1; i < linije.size(); ++i)
        if (linije[i].p1 > linije[i - 1].p1 + 1)
            return QStringLiteral("Ne postoji slijednost rednih brojeva.");
    return {};
}

// Lines without an OIB share one empty value and so count together as one person.
int BrojRazlicitihOIB(const std::vector<LinijaB>& linije) {
    QSet<QString> oib;
    for (const LinijaB& l : linije)
        oib.insert(l.p4);
    return static_cast<int>(oib.size());
}

} // namespace payroll::obrasci
