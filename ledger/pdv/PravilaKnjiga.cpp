/*
 * Computes and checks the amounts of one VAT book row, for issued invoices (PravilaIRA) and
 * received ones (PravilaURA). The rate tables tie each rate label to its base and tax columns, and
 * the rules walk those tables, reading and writing the data set by column name. A typical path
 * splits a gross total into base and tax, empties the columns of the other book, then has Provjeri
 * compare the column sum with the total and the entered tax with the rate. The flags knjigaEU,
 * knjigaTPPO and PrijenosUEUKnjizi choose the columns that take part, so clearing and summing must
 * follow the same choice.
 */
#include "ledger/pdv/PravilaKnjiga.h"

#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

namespace ledger::pdv {

namespace {

using rtl::Currency;

// Multiplies before dividing, as posto / 100 in whole numbers would drop to zero. A posto of 25
// gives 0.25.
constexpr Currency stopaPosto(int posto) {
    return Currency::fromRaw(posto * Currency::kScale / 100);
}

Currency centi(Currency c) {
    return c.roundedTo(2);
}

// The tolerance of the rate check: more than ten cents apart.
constexpr Currency kDopustenoOdstupanje = Currency::fromRaw(Currency::kScale / 10);

Currency zbroj(const ado::TDataSet& red, const QStringList& stupci) {
    Currency s;
    for (const QString& c : stupci)
        s += Iznos(red, c);
    return s;
}

// Leaves the columns null rather than zero. Iznos reads both as zero, so the sums don't change.
void isprazni(ado::TDataSet& red, const QStringList& stupci) {
    for (const QString& c : stupci)
        red.FieldByName(c).Clear();
}

const QStringList& stupciEUIRA() {
    static const QStringList s{"IsporukaDobaraUDrugimClanicamaEU",
                               "IsporukaDobaraUnutarEU",
                               "ObavljeneUslugeUnutarEU",
                               "ObavljeneUslugeOsobamaIzvanHR",
                               "SastavljanjeDobaraUDrugojClaniciEU",
                               "IsporukeNPSuEU"};
    return s;
}

QStringList osnovice(const std::vector<StopaKnjige>& stope) {
    QStringList s;
    for (const StopaKnjige& st : stope)
        s << st.osnovica;
    return s;
}

// The flag picks the deductible column (porez) or the non-deductible one (porezNe). The
// issued-invoice slots have no porezNe column, so their callers pass true.
QStringList porezi(const std::vector<StopaKnjige>& stope, bool odbitni) {
    QStringList s;
    for (const StopaKnjige& st : stope)
        s << (odbitni ? st.porez : st.porezNe);
    return s;
}

QStringList sviStupciUsluga() {
    QStringList s;
    for (const StopaKnjige& st : StopeURAUsluge())
        s << st.osnovica << st.porez << st.porezNe;
    return s;
}

// Looks up by label, not by rate. An unknown label falls back to the first slot, 25. The reference
// points into a static table and stays valid.
const StopaKnjige& slotIRA(int oznaka) {
    for (const StopaKnjige& s : StopeIRA())
        if (s.oznaka == oznaka)
            return s;
    return StopeIRA().front();
}

const StopaKnjige& slotURA(int oznaka) {
    for (const StopaKnjige& s : StopeURA())
        if (s.oznaka == oznaka)
            return s;
    return StopeURA().front();
}

// The rate check of the slots 25, 13 and 5 (the columns so named), with its reasons.
struct ProvjeraStope {
    int nn;
    const char* porez;
    const char* pretporez;
};
constexpr ProvjeraStope kProvjereStopa[] = {
    {25, "- osnovica 25% ne odgovara upisanom porezu", "- osnovica 25% ne odgovara upisanom pretporezu"},
    {13, "- osnovica 13% ne odgovara upisanom porezu", "- osnovica 13% ne odgovara upisanom pretporezu"},
    {5, "- osnovica 5% ne odgovara upisanom porezu", "- osnovica 5% ne odgovara upisanom pretporezu"}};

QStringList razloziStopa(const ado::TDataSet& red, const std::vector<StopaKnjige>& stope, bool ura) {
    QStringList r;
    for (const ProvjeraStope& p : kProvjereStopa) {
        const int nn = p.nn;
        for (const StopaKnjige& s : stope) {
            if (s.oznaka != nn)
                continue;
            Currency upisano = centi(Iznos(red, s.porez));
            // Received invoices may split the tax between a deductible and a non-deductible
            // column, so their sum is what must match the rate.
            if (ura)
                upisano += centi(Iznos(red, s.porezNe));
            const Currency izracunato = centi(Iznos(red, s.osnovica) * stopaPosto(nn));
            Currency razlika = upisano - izracunato;
            if (razlika < Currency())
                razlika = -razlika;
            // Exactly ten cents still passes. For a base of 100.00 at 25 % the expected tax is
            // 25.00, so 25.10 is accepted and 25.11 adds a reason.
            if (razlika > kDopustenoOdstupanje)
                r << QString::fromUtf8(ura ? p.pretporez : p.porez) + QStringLiteral("\r\n");
        }
    }
    return r;
}

} // namespace

// The 25 % rate starts on 1 March 2012 itself, so 29 February is the last day that returns true.
// An invalid date counts as the later period.
bool PrijeStope25(const QDate& datum) {
    return datum.isValid() && datum < QDate(2012, 3, 1);
}

// Dividing a gross amount by this gives its base: 123.00 / 1.23 and 125.00 / 1.25 both give
// 100.00.
Currency DjeliteljBruta(const QDate& datum) {
    return PrijeStope25(datum) ? Currency::fromRaw(12300) : Currency::fromRaw(12500);
}

const std::vector<StopaKnjige>& StopeIRA() {
    static const std::vector<StopaKnjige> s = {
        {25, stopaPosto(25), "Osnovica25", "Porez25", {}}, {23, stopaPosto(23), "Osnovica23", "Porez23", {}},
        {22, stopaPosto(22), "Osnovica22", "Porez22", {}}, {13, stopaPosto(13), "Osnovica13", "Porez13", {}},
        {10, stopaPosto(10), "Osnovica10", "Porez10", {}}, {5, stopaPosto(5), "Osnovica5", "Porez5", {}}};
    return s;
}

const std::vector<StopaKnjige>& StopeURA() {
    static const std::vector<StopaKnjige> s = {
        {25, stopaPosto(25), "Osnovica25", "Pretporez25MSO", "Pretporez25NMSO"},
        {23, stopaPosto(23), "Osnovica23", "Pretporez23MSO", "Pretporez23NMSO"},
        {22, stopaPosto(22), "Osnovica22", "Pretporez22MSO", "Pretporez22NMSO"},
        {13, stopaPosto(13), "Osnovica13", "Pretporez13MSO", "Pretporez13NMSO"},
        // The slot named 10 holds the 13 % row of the EU page, and is computed at 13 % on
        // the domestic page as well.
        {10, stopaPosto(13), "Osnovica10", "Pretporez10MSO", "Pretporez10NMSO"},
        {5, stopaPosto(5), "Osnovica5", "Pretporez5MSO", "Pretporez5NMSO"}};
    return s;
}

const std::vector<StopaKnjige>& StopeURAUsluge() {
    static const std::vector<StopaKnjige> s = {
        {25, stopaPosto(25), "Osnovica25_Usluge", "Pretporez25MSO_Usluge", "Pretporez25NMSO_Usluge"},
        {10, stopaPosto(13), "Osnovica10_Usluge", "Pretporez10MSO_Usluge", "Pretporez10NMSO_Usluge"},
        {5, stopaPosto(5), "Osnovica5_Usluge", "Pretporez5MSO_Usluge", "Pretporez5NMSO_Usluge"}};
    return s;
}

// A null column counts as zero, which lets the sums run over rows that are only partly filled in.
Currency Iznos(const ado::TDataSet& red, const QString& stupac) {
    const ado::TField& f = red.FieldByName(stupac);
    return f.IsNull() ? Currency() : f.AsCurrency();
}

void PostaviIznos(ado::TDataSet& red, const QString& stupac, Currency iznos) {
    red.FieldByName(stupac).SetAsCurrency(iznos);
}

Currency PorezOsnovice(Currency osnovica, Currency stopa) {
    return centi(osnovica * stopa);
}

// Joins without a separator because each reason already ends with a line break. A mismatch of the
// total is reported through iznosOdgovara alone and adds no text here.
QString ProvjeraKnjige::poruka() const {
    return razlozi.isEmpty()
               ? QString()
               : QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n") + razlozi.join(QString());
}

// ---- issued invoices

void PravilaIRA::PorezIzOsnovice(ado::TDataSet& red, const StopaKnjige& s) const {
    PostaviIznos(red, s.porez, PorezOsnovice(Iznos(red, s.osnovica), s.stopa));
}

// Puts the whole gross total in the main rate's slot and zeroes the other slots, so a repeated
// call leaves no old split behind. A total of 125.00 dated after the change gives Osnovica25
// 100.00 and Porez25 25.00. Outside the VAT system all bases become zero and the total goes to
// NePodlijezeOporezivanju.
void PravilaIRA::OsnovicaIzUkupnog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const {
    const Currency ukupno = Iznos(red, "UkupanIznos");
    if (!knjigaEU && !knjigaTPPO) {
        const int glavna = PrijeStope25(datum) ? 23 : 25;
        for (const StopaKnjige& s : StopeIRA()) {
            const bool ovaj = uSustavuPDV && s.oznaka == glavna;
            PostaviIznos(red, s.osnovica, ovaj ? ukupno / DjeliteljBruta(datum) : Currency());
            PorezIzOsnovice(red, s);
        }
        if (!uSustavuPDV)
            PostaviIznos(red, "NePodlijezeOporezivanju", ukupno);
    }
    if (knjigaTPPO) {
        PostaviIznos(red, "TuzemniPrijenosPorezneObveze", ukupno);
        PostaviIznos(red, "Osnovica25", Currency());
    }
}

void PravilaIRA::OstatakOsnovice(ado::TDataSet& red, const QDate& datum) const {
    const Currency r = Iznos(red, "UkupanIznos") -
                       zbroj(red, {"PorezNaPotrosnju", "VrijednostIsporuke0", "NePodlijezeOporezivanju",
                                   "OslobodjenoIzvoz", "OslobodjenoTuzemstvo", "OslobodjenoOstalo"});
    const StopaKnjige& s = slotIRA(PrijeStope25(datum) ? 23 : 25);
    PostaviIznos(red, s.osnovica, r / DjeliteljBruta(datum));
    PorezIzOsnovice(red, s);
}

// PrijenosUEUKnjizi decides whether TuzemniPrijenosPorezneObveze or OslobodjenoIzvoz belongs to
// the EU book. The one that belongs there is kept in the EU book, and the other is cleared.
// UkupnoEU makes the same choice and has to stay in step.
void PravilaIRA::OcistiPoljaDrugeKnjige(ado::TDataSet& red) const {
    if (!knjigaEU) {
        QStringList eu = stupciEUIRA();
        if (PrijenosUEUKnjizi)
            eu << QStringLiteral("TuzemniPrijenosPorezneObveze");
        isprazni(red, eu);
        return;
    }
    QStringList s{"NePodlijezeOporezivanju", "PorezNaPotrosnju", "VrijednostIsporuke0",
                  "OslobodjenoTuzemstvo", "OslobodjenoOstalo"};
    if (PrijenosUEUKnjizi)
        s << QStringLiteral("OslobodjenoIzvoz");
    else
        s << QStringLiteral("TuzemniPrijenosPorezneObveze");
    s << osnovice(StopeIRA()) << porezi(StopeIRA(), true);
    isprazni(red, s);
}

Currency PravilaIRA::UkupnoEU(const ado::TDataSet& red) const {
    if (PrijenosUEUKnjizi)
        return zbroj(red, stupciEUIRA()) + Iznos(red, "TuzemniPrijenosPorezneObveze");
    return zbroj(red, stupciEUIRA()) + Iznos(red, "OslobodjenoIzvoz");
}

Currency PravilaIRA::UkupnoOsnovica(const ado::TDataSet& red) const {
    return zbroj(red, osnovice(StopeIRA())) + Iznos(red, "VrijednostIsporuke0");
}

Currency PravilaIRA::UkupnoPorez(const ado::TDataSet& red) const {
    return zbroj(red, porezi(StopeIRA(), true));
}

Currency PravilaIRA::UkupnoOslobodjeno(const ado::TDataSet& red) const {
    if (PrijenosUEUKnjizi)
        return zbroj(red, {"NePodlijezeOporezivanju", "OslobodjenoIzvoz", "OslobodjenoTuzemstvo",
                           "OslobodjenoOstalo"});
    return zbroj(red, {"OslobodjenoTuzemstvo", "OslobodjenoOstalo", "TuzemniPrijenosPorezneObveze"});
}

Currency PravilaIRA::UkupnoHR(const ado::TDataSet& red) const {
    if (PrijenosUEUKnjizi)
        return UkupnoOsnovica(red) + UkupnoPorez(red) + UkupnoOslobodjeno(red);
    return Iznos(red, "PorezNaPotrosnju") + UkupnoOsnovica(red) + UkupnoPorez(red) + UkupnoOslobodjeno(red) +
           Iznos(red, "NePodlijezeOporezivanju");
}

Currency PravilaIRA::ZbrojProvjere(const ado::TDataSet& red) const {
    if (knjigaEU)
        return UkupnoEU(red);
    // With PrijenosUEUKnjizi set, UkupnoOslobodjeno already contains OslobodjenoIzvoz, so adding
    // it again would count it twice.
    return PrijenosUEUKnjizi ? UkupnoHR(red) : UkupnoHR(red) + Iznos(red, "OslobodjenoIzvoz");
}

ProvjeraKnjige PravilaIRA::Provjeri(const ado::TDataSet& red) const {
    ProvjeraKnjige p;
    // Both sides are rounded to cents first, so a remainder in the further decimals, such as
    // 100.004 against 100.00, is no mismatch.
    p.iznosOdgovara = centi(Iznos(red, "UkupanIznos")) == centi(ZbrojProvjere(red));
    if (!knjigaEU)
        p.razlozi = razloziStopa(red, StopeIRA(), false);
    return p;
}

// ---- received invoices

void PravilaURA::PretporezIzOsnovice(ado::TDataSet& red, const StopaKnjige& s, bool uSustavuPDV) const {
    // The two sources differ for the slot labelled 10: a base of 100.00 gives 10.00 by column name
    // and 13.00 by the slot's own rate.
    const Currency stopa = StopaPoNazivuStupca ? stopaPosto(s.oznaka) : s.stopa;
    const Currency porez = PorezOsnovice(Iznos(red, s.osnovica), stopa);
    const bool neodbitni = !uSustavuPDV && NeodbitniPretporezIzvanSustava;
    // Both columns are written each time, so a change of VAT status moves the tax and leaves no
    // old amount in the other column. Outside the system, without NeodbitniPretporezIzvanSustava,
    // both become zero.
    PostaviIznos(red, s.porez, uSustavuPDV ? porez : Currency());
    PostaviIznos(red, s.porezNe, neodbitni ? porez : Currency());
}

void PravilaURA::OsnovicaIzUkupnog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const {
    const Currency ukupno = Iznos(red, "UkupniIznos");
    auto postavi = [&](int oznaka, Currency osnovica) {
        const StopaKnjige& s = slotURA(oznaka);
        PostaviIznos(red, s.osnovica, osnovica);
        PretporezIzOsnovice(red, s, uSustavuPDV);
    };
    if (knjigaEU) {
        // The fixed date selects the 1.25 divisor whatever the invoice date, to match the slot 25
        // being filled.
        postavi(25, ukupno / DjeliteljBruta(QDate(2012, 3, 1)));
        return;
    }
    if (PrijeStope25(datum)) {
        postavi(25, {});
        postavi(22, {});
        postavi(5, {});
        postavi(23, ukupno / DjeliteljBruta(datum));
        return;
    }
    // A buyer outside the VAT system gets a base and tax only if non-deductible tax is recorded.
    // Otherwise the full total is entered as Neoporezivo and slot 25 is zeroed.
    if (uSustavuPDV || NeodbitniPretporezIzvanSustava) {
        postavi(25, ukupno / DjeliteljBruta(datum));
    } else {
        PostaviIznos(red, "Neoporezivo", ukupno);
        postavi(25, {});
    }
    postavi(23, {});
    postavi(22, {});
    postavi(5, {});
}

void PravilaURA::OstatakNakonNeoporezivog(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const {
    const Currency r = Iznos(red, "UkupniIznos") - Iznos(red, "Neoporezivo") - Iznos(red, "Osnovica0");
    const StopaKnjige& s = slotURA(PrijeStope25(datum) ? 23 : 25);
    PostaviIznos(red, s.osnovica, r / DjeliteljBruta(datum));
    PretporezIzOsnovice(red, s, uSustavuPDV);
}

// Differs from OstatakNakonNeoporezivog for a later-period buyer outside the system who records no
// non-deductible tax: the whole total returns to Neoporezivo and the base is zeroed instead of
// receiving the remainder.
void PravilaURA::OstatakNakonIsporuka0(ado::TDataSet& red, const QDate& datum, bool uSustavuPDV) const {
    const Currency r = Iznos(red, "UkupniIznos") - Iznos(red, "Neoporezivo") - Iznos(red, "Osnovica0");
    const StopaKnjige& s = slotURA(PrijeStope25(datum) ? 23 : 25);
    if (PrijeStope25(datum) || uSustavuPDV || NeodbitniPretporezIzvanSustava) {
        PostaviIznos(red, s.osnovica, r / DjeliteljBruta(datum));
    } else {
        PostaviIznos(red, "Neoporezivo", Iznos(red, "UkupniIznos"));
        PostaviIznos(red, s.osnovica, Currency());
    }
    PretporezIzOsnovice(red, s, uSustavuPDV);
}

void PravilaURA::PodijeliPostotkom(ado::TDataSet& red, const StopaKnjige& s, bool naCente) const {
    const Currency postotak = Iznos(red, s.porezNe);
    const Currency odbitni = Iznos(red, s.porez);
    Currency ne = postotak / Currency::fromInt(100) * odbitni;
    if (naCente)
        ne = centi(ne);
    Currency ostatak = odbitni - ne;
    if (naCente)
        ostatak = centi(ostatak);
    PostaviIznos(red, s.porezNe, ne);
    PostaviIznos(red, s.porez, ostatak);
}

bool PravilaURA::OcistiPoljaDrugeKnjige(ado::TDataSet& red) const {
    bool usluge = false;
    // Has to run before the clearing below, which may empty these same columns. The result tells
    // the caller that a service column held a nonzero amount, and it stays false unless knjigaTPPO
    // is set.
    if (knjigaTPPO)
        for (const QString& c : sviStupciUsluga())
            usluge = usluge || Iznos(red, c) != Currency();
    if (knjigaEU)
        isprazni(red, {"Neoporezivo", "Osnovica0", "Osnovica22", "Osnovica23", "Pretporez22MSO",
                       "Pretporez23MSO", "Pretporez22NMSO", "Pretporez23NMSO"});
    else
        isprazni(red, sviStupciUsluga());
    return usluge;
}

Currency PravilaURA::ZbrojPretporeza(const ado::TDataSet& red, bool odbitni) const {
    return zbroj(red, porezi(StopeURA(), odbitni));
}

// For the EU and TPPO books the tax is taken off the total, in goods and service columns alike,
// deductible or not. A total of 1250.00 with 250.00 of tax leaves 1000.00 to pay.
Currency PravilaURA::IznosZaPlacanje(const ado::TDataSet& red) const {
    Currency iznos = Iznos(red, "UkupniIznos");
    if (knjigaEU || knjigaTPPO) {
        iznos -= UkupnoMSO(red) + UkupnoNMSO(red);
        for (const StopaKnjige& s : StopeURAUsluge())
            iznos -= Iznos(red, s.porez) + Iznos(red, s.porezNe);
    }
    return iznos;
}

Currency PravilaURA::UkupnoOsnovica(const ado::TDataSet& red) const {
    return zbroj(red, osnovice(StopeURA())) + Iznos(red, "Osnovica0");
}

Currency PravilaURA::UkupnoMSO(const ado::TDataSet& red) const {
    return ZbrojPretporeza(red, true);
}

Currency PravilaURA::UkupnoNMSO(const ado::TDataSet& red) const {
    return ZbrojPretporeza(red, false);
}

Currency PravilaURA::UkupnoHR(const ado::TDataSet& red) const {
    return UkupnoOsnovica(red) + UkupnoMSO(red) + UkupnoNMSO(red) + Iznos(red, "Neoporezivo");
}

Currency PravilaURA::UkupnoEU(const ado::TDataSet& red) const {
    Currency s = zbroj(red, sviStupciUsluga());
    // These are slot labels, not rates: 10 is the slot computed at 13 %. Slot 13 is left out here
    // and added by ZbrojProvjere, so that amounts entered there still count towards the total.
    for (int nn : {25, 10, 5}) {
        const StopaKnjige& st = slotURA(nn);
        s += zbroj(red, {st.osnovica, st.porez, st.porezNe});
    }
    return s;
}

Currency PravilaURA::ZbrojProvjere(const ado::TDataSet& red) const {
    if (!knjigaEU)
        return UkupnoHR(red);
    const StopaKnjige& s13 = slotURA(13);
    return UkupnoEU(red) + zbroj(red, {s13.osnovica, s13.porez, s13.porezNe});
}

ProvjeraKnjige PravilaURA::Provjeri(const ado::TDataSet& red) const {
    ProvjeraKnjige p;
    p.iznosOdgovara = centi(Iznos(red, "UkupniIznos")) == centi(ZbrojProvjere(red));
    // Unlike the issued-invoice check, the rate check also runs for the EU book. It covers the
    // goods slots 25, 13 and 5, not the service columns.
    p.razlozi = razloziStopa(red, StopeURA(), true);
    return p;
}

} // namespace ledger::pdv
