/*
 * Turns one release request into a list of database calls and runs them. TrebaAutorizacija and
 * RazloziProtivOslobadjanja answer questions about the request and touch no data,
 * PoziviOslobadjanja expands it into calls, and OslobodiPozicijeZahtjeva is the function that uses
 * the connection. PoziviOslobadjanja does not check the typed text, so the reasons have to be
 * asked for first: text that is no number would go on as position 0.
 */
#include "pos/radninalozi/OslobadjanjePozicija.h"

#include "funkcije/PrekinutiRacuni.h"

namespace pos::radninalozi {

int PozicijaOslobadjanja(const ZahtjevOslobadjanja& z) {
    if (z.izbor == IzborOslobadjanja::Storno)
        return -1;
    // The flag tells a typed 0 from text that is no number, though both end as 0: " 12 " gives 12,
    // "12a" and an empty text give 0.
    bool ok = false;
    const int n = z.brojPozicije.trimmed().toInt(&ok);
    return ok ? n : 0;
}

AutorizacijaOslobadjanja TrebaAutorizacija(const ZahtjevOslobadjanja& z, bool pravoPristupa,
                                           bool POSNeDozvoliPonistiUnos,
                                           bool POSOmoguciBrisanjeStavkeNarudzbe,
                                           const QString& korisnikBaze) {
    AutorizacijaOslobadjanja a;
    // The three flags must agree, or the database user alone is enough; "SA" matches as well as
    // "sa". The result then keeps its defaults: not needed, with empty texts.
    if ((pravoPristupa && !POSNeDozvoliPonistiUnos && POSOmoguciBrisanjeStavkeNarudzbe) ||
        korisnikBaze.compare(QLatin1String("sa"), Qt::CaseInsensitive) == 0)
        return a;
    a.potrebna = true;
    // Storno arrives here as -1 and asks for the right without a user filter. The other choices
    // use the typed text, so the default "0" leads to the second branch, which also limits who may
    // authorise.
    if (PozicijaOslobadjanja(z) < 0) {
        a.naslov = QStringLiteral("Autorizacija korisnika za brisanje jedne pozicije");
        a.pravo = QString::fromUtf8("Pravo brisanja pozicija manjih od 0.");
    } else {
        a.naslov = QString::fromUtf8("Autorizacija korisnika za brisanje računa");
        a.pravo = QString::fromUtf8("Pravo brisanja pozicija za koje su otišle narudžbenice kuhinji");
        a.filterKorisnika =
            QStringLiteral("POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1");
    }
    return a;
}

QString RazloziProtivOslobadjanja(const ZahtjevOslobadjanja& z) {
    if (z.izbor != IzborOslobadjanja::PodUvjetom)
        return {};
    QString razlozi;
    bool ok = false;
    // The flag alone matters here, so a typed 0 is accepted as a number.
    z.brojPozicije.trimmed().toInt(&ok);
    if (!ok)
        razlozi += QStringLiteral("- Pod Broj pozicije niste upisali broj.\r\n");
    if (z.jednaBlagajna && z.blagajnaNaziv.trimmed().isEmpty())
        razlozi += QString::fromUtf8("- Niste izabrali POS blagajnu.\r\n");
    return razlozi.isEmpty() ? QString()
                             : QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n") + razlozi;
}

QList<PozivOslobadjanja> PoziviOslobadjanja(const ZahtjevOslobadjanja& z, const QStringList& blagajne) {
    QList<PozivOslobadjanja> jedan;
    switch (z.izbor) {
    case IzborOslobadjanja::SvePozicije:
        // The fields are till, position and storno; the table family is left at its default and
        // set in the loop below.
        jedan.append({QString(), 0, false});
        break;
    case IzborOslobadjanja::Storno:
        jedan.append({QString(), -1, true});
        break;
    case IzborOslobadjanja::PodUvjetom:
        // For all tills the list comes from `blagajne`; when that is empty, no call results and
        // the run later answers false.
        if (z.jednaBlagajna)
            jedan.append({z.blagajnaID, PozicijaOslobadjanja(z), false});
        else
            for (const QString& b : blagajne)
                jedan.append({b, PozicijaOslobadjanja(z), false});
        break;
    }
    QList<PozivOslobadjanja> out;
    for (const PozivOslobadjanja& p : jedan)
        for (bool pozicije : {true, false}) {
            PozivOslobadjanja q = p;
            q.pozicije = pozicije;
            out.append(q);
        }
    return out;
}

bool OslobodiPozicijeZahtjeva(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QList<PozivOslobadjanja>& pozivi) {
    bool obavljeno = false;
    // The call stands left of || so that it runs for each entry; with the operands swapped, the
    // first true answer would stop the remaining releases.
    for (const PozivOslobadjanja& p : pozivi)
        obavljeno = funkcije::OslobodiPozicije(conn, RadnaOrganizacijaID, p.blagajnaID, p.pozicija, p.storno,
                                               p.pozicije) ||
                    obavljeno;
    return obavljeno;
}

} // namespace pos::radninalozi
