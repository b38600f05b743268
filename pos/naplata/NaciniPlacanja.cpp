/*
 * Splits a receipt total over the payment amounts in PlacanjaZaglavlja, which the caller owns and
 * these functions change in place. One static table lists the methods, and the loops that clear or
 * add up amounts walk it, while Iznos maps a method to its field. A new method therefore needs
 * both a table row and a case in Iznos, or it is left out of the sums or lands in Cekovi.
 */
#include "pos/naplata/NaciniPlacanja.h"

namespace pos::naplata {

const std::array<OpisNacinaPlacanja, 7>& NaciniPlacanja() {
    static const std::array<OpisNacinaPlacanja, 7> n{{
        {NacinPlacanja::Gotovina, "Gotovina", "Gotovina:", "dbeGotovina", "btnDodajNaGotovina",
         "btnNulirajGotovina"},
        {NacinPlacanja::Kartice, "Kartice", "&Kartice:", "dbeKartice", "btnDodajNaKartice",
         "btnNulirajKartice"},
        {NacinPlacanja::NaDokument, "IznosNaDokument", "Na &dokument:", "dbeIznosNaDokument",
         "btnDodajNaDokument", "btnNulirajDokument"},
        {NacinPlacanja::Kredit, "Kredit", "Kredi&t:", "dbeKredit", "btnDodajNaKredit", "btnNulirajKredit"},
        {NacinPlacanja::Odgoda, "Odgoda", "Na odgod&u:", "dbeOdgoda", "btnDodajNaOdgodu", "btnNulirajOdgodu"},
        {NacinPlacanja::Ostalo, "Ostalo", "Ostalo:", "dbeOstalo", "btnDodajNaOstalo", "btnNulirajOstalo"},
        {NacinPlacanja::Transakcijski, "Cekovi", "Transakcijski:", "dbeTransakcijski",
         "btnDodajNaTransakcijski", "btnNulirajTransakcijski"},
    }};
    return n;
}

rtl::Currency& Iznos(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n) {
    switch (n) {
    case NacinPlacanja::Gotovina:
        return p.Gotovina;
    case NacinPlacanja::Kartice:
        return p.Kartice;
    case NacinPlacanja::NaDokument:
        return p.IznosNaDokument;
    case NacinPlacanja::Kredit:
        return p.Kredit;
    case NacinPlacanja::Odgoda:
        return p.Odgoda;
    case NacinPlacanja::Ostalo:
        return p.Ostalo;
    case NacinPlacanja::Transakcijski:
        // Transakcijski has no field of its own name: it leaves the switch and shares the Cekovi
        // amount, matching its column in the table.
        break;
    }
    return p.Cekovi;
}

rtl::Currency Iznos(const prodaja::PlacanjaZaglavlja& p, NacinPlacanja n) {
    // The const is cast away only to reuse the switch above; the amount is returned as a copy and
    // p is not written.
    return Iznos(const_cast<prodaja::PlacanjaZaglavlja&>(p), n);
}

void PocetnaRaspodjela(prodaja::PlacanjaZaglavlja& p, bool izborKartice) {
    for (const OpisNacinaPlacanja& o : NaciniPlacanja())
        Iznos(p, o.nacin) = {};
    if (izborKartice) {
        p.Kartice = p.IznosUkupnoPotrazuje;
        p.Uplata = {};
    } else {
        p.Gotovina = p.IznosUkupnoPotrazuje;
        p.Uplata = p.IznosUkupnoPotrazuje;
    }
}

void DodajNa(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n) {
    const rtl::Currency ukupno = p.IznosUkupnoPotrazuje;
    bool netkoImaSve = false, netkoImaNesto = false;
    rtl::Currency ostali;
    for (const OpisNacinaPlacanja& o : NaciniPlacanja()) {
        // The method's own amount is left out, so pressing its button again gives the same
        // remainder instead of adding to it.
        if (o.nacin == n)
            continue;
        const rtl::Currency v = Iznos(p, o.nacin);
        netkoImaSve = netkoImaSve || v == ukupno;
        netkoImaNesto = netkoImaNesto || v != rtl::Currency();
        ostali += v;
    }
    const bool ostatak = !netkoImaSve && netkoImaNesto;
    if (ostatak) {
        // With a total of 100 and 30 on Ostalo, adding cash gives 70; had Ostalo held 100, it
        // would be cleared and cash would get 100.
        Iznos(p, n) = ukupno - ostali;
    } else {
        for (const OpisNacinaPlacanja& o : NaciniPlacanja())
            Iznos(p, o.nacin) = {};
        Iznos(p, n) = ukupno;
    }
    // A remainder put on a non-cash method leaves Uplata alone, because the cash amount has not
    // changed.
    if (n == NacinPlacanja::Gotovina)
        p.Uplata = ostatak ? p.Gotovina : ukupno;
    else if (!ostatak)
        p.Uplata = {};
    if (n == NacinPlacanja::NaDokument)
        p.Kartice = {};
    if (n == NacinPlacanja::Kartice)
        p.IznosNaDokument = {};
}

void Nuliraj(prodaja::PlacanjaZaglavlja& p, NacinPlacanja n) {
    // Uplata stays as it was, even when cash is zeroed.
    Iznos(p, n) = {};
}

QString ProvjeraUplate(const prodaja::PlacanjaZaglavlja& p) {
    // A storno carries its cash and amount paid negated: the amount paid covers the cash by its
    // size either way, as the check at the issue weighs it.
    const rtl::Currency nula;
    // Cash of -50 with -40 paid gives the message, -50 with -50 passes, and zero cash accepts any
    // Uplata.
    if (p.Gotovina != nula && (p.Gotovina > nula ? p.Gotovina > p.Uplata : p.Gotovina < p.Uplata))
        return QString::fromUtf8(kUplataManjaOdGotovine);
    return {};
}

} // namespace pos::naplata
