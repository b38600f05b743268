/*
 * Cleans a business entity's row before a save and builds the texts shown when a save, a tax
 * number or a delete meets an obstacle. The save check works on the caller's own map, changes it
 * in place and collects one entry per error line; PorukaSpremanja then turns that list into the
 * dialog text. The main account test and the same-OIB lookup read the database through the
 * connection held by reference, which must outlive the object. The OIB warning is not part of the
 * save check, so a caller asks for it separately.
 */
#include "masterdata/PravilaPoslovnogSubjekta.h"

#include "funkcije/EMail.h"
#include "funkcije/ProvjeraOIB.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/rtl/SqlLiteral.h"
#include "platform/rtl/TextClean.h"

#include <QRegularExpression>

namespace masterdata {

namespace {

constexpr int kSirinaNaziva = 50;

struct EMailPolje {
    const char* polje;
    const char* redak;
    const char* stranica;
};

// E-mail columns checked on save, each with its line and the page that shows it.
const EMailPolje kEMailPolja[] = {
    {"EMail", "- Neispravna e-mail adresa za kontakt [kartica Općenito].", "Općenito"},
    {"EmailKontaktOsobe", "- Neispravna e-mail adresa kontakta u firmi [Kartica Kontakt osobe].",
     "Kontakt osobe"},
    {"EmailKontaktOsobePlace", "- Neispravna e-mail adresa kontakta za plaće [Kartica Kontakt osobe].",
     "Kontakt osobe"},
    {"EmailKontaktOsobeKnjigovodstvo",
     "- Neispravna e-mail adresa kontakta za knjigovodstvo [Kartica Kontakt osobe].", "Kontakt osobe"},
};

// These are cut to kSirinaNaziva as well as cleaned, while the columns of kTrimani only lose their
// outer blanks.
const char* const kNazivi[] = {"Naziv", "Naziv1", "Naziv2", "SkraceniNaziv"};
const char* const kTrimani[] = {"PorezniBroj",
                                "Adresa",
                                "EMail",
                                "EmailKontaktOsobe",
                                "EmailKontaktOsobePlace",
                                "EmailKontaktOsobeKnjigovodstvo"};

// Compares with the ASCII digits, so digits of other scripts are refused. An empty text answers
// true, so the caller tests the length itself.
bool samoZnamenke(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// "A&B" becomes "A & B". The blanks are added before the cut, so they count towards the width, and
// the second trim removes a blank that the cut may leave at the end.
QString NormalizirajNaziv(const QString& naziv, int sirina) {
    QString s = naziv;
    s.replace(QRegularExpression(QStringLiteral("\\s*&\\s*")), QStringLiteral(" & "));
    s = s.simplified();
    return s.left(sirina).trimmed();
}

QList<Greska> PravilaPoslovnogSubjekta::ProvjeriSpremanje(Zapis& z) const {
    QList<Greska> g;
    // Tested on a trimmed copy, because the row's own value is trimmed only further down. An empty
    // number passes; otherwise just the length and the digits are tested, not the check digit.
    const QString oib = z.value("PorezniBroj").trimmed();
    if (!oib.isEmpty() && (oib.size() != 11 || !samoZnamenke(oib)))
        g.append({"- Neispravno upisan OIB. Predviđeno je 11 znamenki.", "Općenito", "PorezniBroj"});
    // A row without an ID has no stored accounts to look up yet.
    if (!z.value("ID").isEmpty() && ViseGlavnihRacuna(z.value("ID")))
        g.append({"- Postoji više računa označenih kao glavni. Samo jedan račun može biti glavni.",
                  "IBAN računi", QString()});
    if (!z.value("EPoreznaSufiksNazivaObrazaca").isEmpty())
        z["EPoreznaSufiksNazivaObrazaca"] =
            rtl::UkloniZnakoveNazivaDatoteke(z.value("EPoreznaSufiksNazivaObrazaca"));
    // The contains test keeps columns the caller did not supply out of the row, since operator[]
    // would insert them.
    for (const char* n : kNazivi)
        if (z.contains(n))
            z[n] = NormalizirajNaziv(z.value(n), kSirinaNaziva);
    for (const char* t : kTrimani)
        if (z.contains(t))
            z[t] = z.value(t).trimmed();
    // Must follow the normalising: a name of blanks alone is empty only by now.
    if (z.value("Naziv").isEmpty())
        g.append({"- Niste upisali naziv poslovnog subjekta.", "Općenito", "Naziv"});
    if (z.value("KnjigovodstvoVodiServis") == "1" ||
        z.value("KnjigovodstvoVodiServis").compare("true") == 0) {
        const bool naziv = !z.value("NazivKnjigovodstvenogServisa").trimmed().isEmpty();
        const bool ime = !z.value("ImeOsobeKnjigovodstvenogServisa").trimmed().isEmpty();
        const bool prezime = !z.value("PrezimeOsobeKnjigovodstvenogServisa").trimmed().isEmpty();
        // Either the service's name or both names of a person must stand, never a mix. A first
        // name alone ends here; a service name together with a surname ends in the branch below.
        if (!naziv && !(ime && prezime)) {
            // One sentence spread over two entries, since each entry becomes one line of the
            // dialog; their order matters.
            g.append({"- Ako knjigovodstvo vodi servis morate upisati", "Kontakt osobe", QString()});
            g.append({"   Naziv servisa ili Ime i prezime fizičke osobe.", "Kontakt osobe", QString()});
        } else if (naziv && (ime || prezime)) {
            g.append({"- Ako knjigovodstvo vodi servis koji je pravna osoba", "Kontakt osobe", QString()});
            g.append({"   morate upisati Naziv servisa a Ime i Prezime ostaviti prazno.", "Kontakt osobe",
                      QString()});
            g.append({"- Ako knjigovodstvo vodi fizička osoba, morate upisati", "Kontakt osobe", QString()});
            g.append(
                {"   Ime i Prezime te osobe a Naziv servisa ostaviti prazno.", "Kontakt osobe", QString()});
        }
    }
    // Runs after the trimming, so blanks around an address do not fail it. An empty address is
    // allowed.
    for (const EMailPolje& e : kEMailPolja) {
        const QString v = z.value(e.polje);
        if (!v.isEmpty() && !funkcije::ProvjeriEMailAdresu(v))
            g.append({QString::fromUtf8(e.redak), QString::fromUtf8(e.stranica), e.polje});
    }
    return g;
}

QString PravilaPoslovnogSubjekta::PorukaSpremanja(const QList<Greska>& greske) {
    if (greske.isEmpty())
        return {};
    QString s = QStringLiteral("Ne možete spremiti podatke iz ovih razloga:.\r\n\r\n");
    for (const Greska& g : greske)
        s += g.redak + "\r\n";
    return s;
}

bool PravilaPoslovnogSubjekta::ViseGlavnihRacuna(const QString& ROID) const {
    return RacuniPoslovnogSubjekta(conn_).ViseGlavnihRacuna(ROID, QString());
}

QString PravilaPoslovnogSubjekta::UpozorenjeIstiOIB(const QString& OIB, const QString& ID) const {
    if (OIB.trimmed().isEmpty())
        return {};
    const QString drugi = funkcije::DohvatiRadneOrganizacijeZaOIB(conn_, OIB.trimmed(), ID);
    if (drugi.trimmed().isEmpty())
        return {};
    return QStringLiteral("POZOR!\r\n\r\nVeć postoji radna organizacija s tim OIB-om:\r\n") + drugi;
}

QString PravilaPoslovnogSubjekta::ZabranaBrisanja(const QString& ID, const QString& trenutniID,
                                                  int brojSubjekata) {
    // The IDs are compared without regard to case, as the same identifier may be written in
    // either. An empty ID is never taken for the current entity.
    if (ID.isEmpty() || ID.compare(trenutniID, Qt::CaseInsensitive) != 0)
        return {};
    return QStringLiteral("Ne možete obrisati poslovni subjekt na kojem trenutno radite!\r\n") +
           (brojSubjekata < 2
                ? QStringLiteral("Pošto nema drugih poslovnih subjekata dovoljno je izmijeniti "
                                 "postojeće podatke.")
                : QStringLiteral("Prvo izaberite drugi poslovni subjekt pa onda pokrenite brisanje ovoga."));
}

} // namespace masterdata
