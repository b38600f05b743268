#include "einvoice/zapis/IznosiERacuna.h"

#include "funkcije/IznosiDokumenta.h"

#include <cmath>

namespace einvoice::zapis {

namespace {

using funkcije::IznosiDokumenta;

// Lines, discounts and charges of the same category, rate and reason share a row.
bool istiRed(const PoreznaKategorija& a, const PoreznaKategorija& b) {
    return a.id == b.id && a.idHR == b.idHR && a.oznaka == b.oznaka && a.stopa == b.stopa &&
           a.razlog == b.razlog && a.kodRazloga == b.kodRazloga && a.shemaHR == b.shemaHR;
}

// The index of the row of the category, a new one added when missing.
int red(QList<RedRaspodjele>& redovi, const PoreznaKategorija& k, bool en) {
    for (int i = 0; i < redovi.size(); ++i) {
        const PoreznaKategorija& r = redovi[i].kategorija;
        if (en ? r.id == k.id && r.stopa == k.stopa : istiRed(r, k))
            return i;
    }
    RedRaspodjele n;
    n.kategorija = k;
    redovi.append(n);
    return static_cast<int>(redovi.size()) - 1;
}

struct Skupina {
    double bruto = 0; // sum of gross line amounts (priced with VAT)
    double neto = 0;  // sum of net line amounts
    int prvaStavka = -1;
    bool imaPopust = false;
};

} // namespace

double IznosiERacuna::Zaokruzi(double v) {
    const double pomak = v < 0 ? -1e-10 : 1e-10;
    return std::round((v + pomak) * 100.0) / 100.0;
}

IznosiERacuna IznosiERacuna::Izracunaj(const ERacun& r) {
    IznosiERacuna iz;
    QList<Skupina> skupine;

    // Lines: net amounts, gross sums per row.
    for (int i = 0; i < r.stavke.size(); ++i) {
        const StavkaERacuna& s = r.stavke[i];
        const int k = red(iz.raspodjelaHR, s.kategorija, false);
        while (skupine.size() <= k)
            skupine.append(Skupina{});
        Skupina& sk = skupine[k];
        if (sk.prvaStavka < 0)
            sk.prvaStavka = i;
        const double iznos =
            static_cast<double>(IznosiDokumenta::IznosStavkeSPopustom(s.kolicina, s.cijena, s.popust));
        IznosStavke st;
        if (r.cijeneSPDV) {
            const double f = 1 + s.kategorija.stopa / 100;
            st.iznos = static_cast<double>(IznosiDokumenta::OsnovicaIzBruta(s.kategorija.stopa, iznos));
            st.cijena = s.cijena / f;
            st.popust = Zaokruzi(s.popust / f);
            st.osnovicaPopusta = Zaokruzi(s.kolicina * s.cijena / f);
            sk.bruto = Zaokruzi(sk.bruto + iznos);
        } else {
            st.iznos = iznos;
            st.cijena = s.cijena;
            st.popust = Zaokruzi(s.popust);
            st.osnovicaPopusta = Zaokruzi(s.kolicina * s.cijena);
        }
        sk.neto = Zaokruzi(sk.neto + st.iznos);
        iz.stavke.append(st);
    }

    // Priced with VAT: the base of a row comes from its gross sum, the first line takes the
    // difference to the rounded net lines.
    for (int k = 0; k < iz.raspodjelaHR.size(); ++k) {
        RedRaspodjele& rd = iz.raspodjelaHR[k];
        Skupina& sk = skupine[k];
        if (r.cijeneSPDV) {
            const double osnovica =
                static_cast<double>(IznosiDokumenta::OsnovicaIzBruta(rd.kategorija.stopa, sk.bruto));
            const double razlika = Zaokruzi(osnovica - sk.neto);
            if (razlika != 0) {
                IznosStavke& prva = iz.stavke[sk.prvaStavka];
                prva.iznos = Zaokruzi(prva.iznos + razlika);
            }
            rd.osnovica = osnovica;
        } else {
            rd.osnovica = sk.neto;
        }
        iz.zbrojStavki = Zaokruzi(iz.zbrojStavki + rd.osnovica);
        rd.oporezivo = rd.osnovica;
    }

    // Charges add to the row of their category, before the document discounts.
    for (const TrosakZaglavlja& t : r.troskovi) {
        const int k = red(iz.raspodjelaHR, t.kategorija, false);
        while (skupine.size() <= k)
            skupine.append(Skupina{});
        const double iznos = Zaokruzi(t.iznos);
        iz.raspodjelaHR[k].oporezivo = Zaokruzi(iz.raspodjelaHR[k].oporezivo + iznos);
        skupine[k].imaPopust = true;
        iz.troskoviUkupno = Zaokruzi(iz.troskoviUkupno + iznos);
    }

    // Document discounts on every row of the breakdown (exempt, margin-scheme, return-fee and
    // consumption-tax rows too, as the printed page discounts them), compounding in order, each
    // step rounded to the cent per row.
    for (int k = 0; k < iz.raspodjelaHR.size(); ++k) {
        RedRaspodjele& rd = iz.raspodjelaHR[k];
        for (const PostotniPopust& p : r.popusti) {
            if (p.postotak == 0)
                continue;
            PopustDokumenta pd;
            pd.razlog = p.razlog;
            pd.postotak = p.postotak;
            pd.osnovica = rd.oporezivo;
            pd.iznos = static_cast<double>(IznosiDokumenta::PopustNaRed(rd.oporezivo, p.postotak));
            pd.kategorija = rd.kategorija;
            rd.oporezivo = Zaokruzi(rd.oporezivo - pd.iznos);
            iz.popustiUkupno = Zaokruzi(iz.popustiUkupno + pd.iznos);
            iz.popusti.append(pd);
            skupine[k].imaPopust = true;
        }
    }

    // VAT per row; only the standard rate carries tax.
    for (int k = 0; k < iz.raspodjelaHR.size(); ++k) {
        RedRaspodjele& rd = iz.raspodjelaHR[k];
        if (rd.kategorija.id != QLatin1String("S")) {
            rd.porez = 0;
        } else if (r.cijeneSPDV && !skupine[k].imaPopust) {
            rd.porez = Zaokruzi(skupine[k].bruto - rd.osnovica);
        } else {
            rd.porez = static_cast<double>(IznosiDokumenta::PdvNaOsnovicu(rd.kategorija.stopa, rd.oporezivo));
        }
        iz.pdv = Zaokruzi(iz.pdv + rd.porez);
        if (rd.kategorija.izvanOsnovice())
            iz.izvanOsnovice = Zaokruzi(iz.izvanOsnovice + rd.oporezivo);

        // The EN breakdown joins the rows of one category and rate; rows with different
        // exemption reasons are stated as one total exemption.
        const qsizetype prije = iz.raspodjela.size();
        RedRaspodjele& en = iz.raspodjela[red(iz.raspodjela, rd.kategorija, true)];
        if (iz.raspodjela.size() == prije) {
            if (en.kategorija.razlog != rd.kategorija.razlog ||
                en.kategorija.kodRazloga != rd.kategorija.kodRazloga) {
                en.kategorija.razlog = QStringLiteral("Ukupno oslobođenje PDV-a");
                en.kategorija.kodRazloga.clear();
            }
            en.osnovica = Zaokruzi(en.osnovica + rd.osnovica);
            en.oporezivo = Zaokruzi(en.oporezivo + rd.oporezivo);
            en.porez = Zaokruzi(en.porez + rd.porez);
        } else {
            en.osnovica = rd.osnovica;
            en.oporezivo = rd.oporezivo;
            en.porez = rd.porez;
        }
    }

    iz.bezPDV = Zaokruzi(iz.zbrojStavki - iz.popustiUkupno + iz.troskoviUkupno);
    iz.sPDV = Zaokruzi(iz.bezPDV + iz.pdv);

    // Prepaid: the amounts of the referenced earlier invoices (storno ones left out), else
    // the header's own; an advance invoice is paid in full.
    double placeno = 0;
    for (const ReferencaPrethodnogRacuna& ref : r.reference)
        if (!ref.storniranje)
            placeno = Zaokruzi(placeno + ref.iznos);
    if (placeno == 0)
        placeno = Zaokruzi(r.placenoUnaprijed);
    if (r.racunZaPredujam) {
        iz.placenoUnaprijed = iz.sPDV;
        iz.zaPlatiti = 0;
    } else {
        iz.placenoUnaprijed = placeno;
        iz.zaPlatiti = Zaokruzi(iz.sPDV - placeno);
    }
    return iz;
}

} // namespace einvoice::zapis
