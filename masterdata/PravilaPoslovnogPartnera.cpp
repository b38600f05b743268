/*
 * Checks a business partner's row before it is saved, words the warnings about a repeated OIB, and
 * says why a partner or one of its contacts cannot be deleted. It also totals the partner's
 * turnover for the question about the credit limit and holds the help texts of the fields.
 * ProvjeriSpremanje blocks a save, while the texts about a repeated OIB only inform or ask, so the
 * caller has to request them separately. An empty string from the text methods means there is
 * nothing to report.
 */
#include "masterdata/PravilaPoslovnogPartnera.h"

#include "funkcije/EMail.h"
#include "funkcije/Numeracija.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/Upiti.h"
#include "shell/CommonSql.h"

namespace masterdata {

// A partner without a country counts as Croatian, so its OIB is checked. Only the full name is
// recognised, in any case and with spaces around it: " Hrvatska " matches, "HR" does not.
bool PravilaPoslovnogPartnera::HrvatskiPartner(const QString& nazivDrzave) {
    const QString d = nazivDrzave.trimmed().toUpper();
    return d.isEmpty() || d == QStringLiteral("HRVATSKA");
}

// Returns the first problem found, with the page and column to go to. The country comes as a
// separate argument because it decides whether the tax number is checked as an OIB.
Greska PravilaPoslovnogPartnera::ProvjeriSpremanje(Zapis& z, const QString& nazivDrzave) const {
    if (z.value("Naziv1").trimmed().isEmpty())
        return {"Morate upisati Naziv 1 poslovnog partnera.", "Osnovno", "Naziv1"};
    for (const char* n : {"Naziv1", "Naziv2", "SkraceniNaziv"})
        if (z.contains(n))
            z[n] = NormalizirajNaziv(z.value(n), 50);
    const QString oib = z.value("PorezniBroj").trimmed();
    // The tax number is optional, and a foreign partner's number is accepted as it is, because the
    // OIB rules apply to Croatian numbers.
    if (!oib.isEmpty() && HrvatskiPartner(nazivDrzave)) {
        const QString greske = funkcije::GreskeOIB(oib);
        if (!greske.isEmpty())
            return {"Neispravan OIB:\r\n" + greske, "Osnovno", "PorezniBroj"};
    }
    // Both e-mail addresses are optional and are checked only when something other than spaces is
    // entered. The contact address comes first, so its message is the one shown when both are
    // wrong.
    if (!z.value("EMail").trimmed().isEmpty() && !funkcije::ProvjeriEMailAdresu(z.value("EMail")))
        return {"Neispravna e-mail adresa za kontakt [kartica Osnovno]", "Osnovno", "EMail"};
    if (!z.value("eRacunKontaktEmail").trimmed().isEmpty() &&
        !funkcije::ProvjeriEMailAdresu(z.value("eRacunKontaktEmail")))
        return {"Neispravna e-mail adresa za eRačun [kartica eRačuni]", "eRačuni", "eRacunKontaktEmail"};
    return {};
}

// Asks whether to save anyway, so the caller must wait for an answer. A repeated OIB does not
// forbid the save. The list of partners is fetched only once the first query has found one.
QString PravilaPoslovnogPartnera::UpozorenjeIstiOIB(const QString& OIB, const QString& ID) const {
    const QString oib = OIB.trimmed();
    if (oib.isEmpty() || !funkcije::PostojiPoslovniPartnerSOIB(conn_, oib, ID))
        return {};
    return "POZOR!\r\n\r\nVeć postoji poslovni partner s tim OIB-om:\r\n" +
           funkcije::DohvatiPoslovnePartnereZaOIB(conn_, oib, ID) + "\r\n" +
           "Želite ipak spremiti podatke za ovog poslovnog partnera?";
}

// The same finding as in UpozorenjeIstiOIB but without the closing question, for a place where the
// user has nothing to decide.
QString PravilaPoslovnogPartnera::ObavijestIstiOIB(const QString& OIB, const QString& ID) const {
    const QString oib = OIB.trimmed();
    if (oib.isEmpty() || !funkcije::PostojiPoslovniPartnerSOIB(conn_, oib, ID))
        return {};
    return "POZOR!\r\n\r\nVeć postoji poslovni partner s tim OIB-om:\r\n" +
           funkcije::DohvatiPoslovnePartnereZaOIB(conn_, oib, ID);
}

// Gives the e-invoice column that matches a contact column. Case is ignored, so "email" also gives
// "eRacunKontaktEmail". An empty answer means the column has no such counterpart.
QString PravilaPoslovnogPartnera::ERacunKopija(const QString& stupac) {
    if (stupac.compare("KontaktOsoba", Qt::CaseInsensitive) == 0)
        return QStringLiteral("eRacunKontaktOsoba");
    if (stupac.compare("EMail", Qt::CaseInsensitive) == 0)
        return QStringLiteral("eRacunKontaktEmail");
    if (stupac.compare("Telefon", Qt::CaseInsensitive) == 0)
        return QStringLiteral("eRacunKontaktTelefon");
    return {};
}

// Two checks in order: the partner's contacts, which have their own instruction, then a database
// function that looks for records referring to the partner. That function's text goes into the
// message, and an empty or NULL result means the delete is not refused.
QString PravilaPoslovnogPartnera::ZabranaBrisanja(const QString& ID) const {
    const int uk =
        conn_
            .ExecuteScalar("SELECT COUNT(*) AS UK FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " +
                           funkcije::GuidLiteral(ID))
            .toInt();
    if (uk > 0)
        return QStringLiteral(
            "Prvo ažurirajte matični podatak u Poslovnim jedinicama (sekcija Poslovni partner).");
    const QString zapis = conn_
                              .ExecuteScalar("SELECT ZapisKojiNavodiZapis('poslovnipartneri', " +
                                             funkcije::GuidLiteral(ID) + ")")
                              .toString();
    if (zapis.isEmpty())
        return {};
    return "Poslovnog partnera nije moguće obrisati jer ga još navode zapisi (" + zapis +
           ").\r\nSpojite ga s drugim partnerom ili prvo obrišite te zapise.";
}

QString PravilaPoslovnogPartnera::ZabranaBrisanjaKontakta(const QString& partnerID,
                                                          const QString& kontaktID) const {
    // Without both identifiers there is nothing to look up, and the delete is not refused.
    if (partnerID.isEmpty() || kontaktID.isEmpty())
        return {};
    // The two conditions are joined with OR. A unit that has this partner is enough to refuse the
    // delete, even when the unit names another contact or none.
    const int uk =
        conn_
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjePoslovneJedinice WHERE PoslovniPartnerID = " +
                           funkcije::GuidLiteral(partnerID) +
                           " OR PoslovniPartnerKontaktID = " + funkcije::GuidLiteral(kontaktID))
            .toInt();
    return uk > 0
               ? QStringLiteral(
                     "Prvo ažurirajte matični podatak u Poslovnim jedinicama\r\n(sekcija Poslovni partner).")
               : QString();
}

// Adds up the amounts only from documents whose type has Potrazni = 1. SUM over no rows gives
// NULL, which ISNULL turns into 0, so a partner without such documents has a turnover of 0.
double PravilaPoslovnogPartnera::UkupanPromet(const QString& ID) const {
    return conn_
        .ExecuteScalar(
            "SELECT   ISNULL(SUM(IznosUkupnoPotrazuje), 0) AS UK FROM   FakturiranjeZaglavlja INNER JOIN "
            "FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
            "FakturiranjeDokumenti.ID WHERE   FakturiranjeDokumenti.Potrazni = 1 AND   PoslovniPartnerID = " +
            funkcije::GuidLiteral(ID))
        .toDouble();
}

// Only builds the question. The amount is formatted with two decimals, and the caller supplies the
// currency mark and the word for the kind of limit, then acts on the answer.
QString PravilaPoslovnogPartnera::PitanjeLimita(double promet, const QString& kratica,
                                                const QString& rijec) const {
    return "Ukupan promet za poslovnog partnera iznosi " +
           shell::FormatirajIznos(static_cast<long double>(promet), 2) + " " + kratica +
           ".\r\n\r\nŽelita taj iznos upisati u odobreni limit za prodaju na " + rijec + "?";
}

// The texts are built on the first call and kept until the program ends, so the returned reference
// stays valid. Each pair is a column name and its help text, and a new entry must use the exact
// column name for a lookup to find it.
const QList<QPair<QString, QString>>& PravilaPoslovnogPartnera::PomociPolja() {
    // Shared by both limit fields, each of which puts its own heading in front. A change here
    // shows in both.
    static const QString limit =
        "\r\n\r\nPrije određivanja prvog iznosa limita prvo zbrojite dosadašnji promet za "
        "tog poslovnog partnera.\r\n\r\nAko taj zbroj prometa zatvarate sa Do datuma, prije "
        "otvaranja novog limita opet zbrojite promet.";
    static const QString dokument =
        "Upotrebljava se uz poslovnog partnera kod ispisa POS računa\r\n(npr. potvrda br., "
        "iskaznica br., ovlaštenje br. ...).";
    static const QString krediti =
        "NAPOMENA:\r\n\r\nIste inicijalne postavke postoje i u postavkama Financijskog "
        "poslovanja\r\ns tim da prioritet imaju ove u matičnim podacima Poslovnih partnera.";
    static const QList<QPair<QString, QString>> p = {
        {"PorezniBroj", "Kod EU poslovnih partnera unosi se samo broj bez oznake države"},
        {"EMail", "eMail adresa:\r\n" + QString(42, '-') +
                      "\r\nMožete unesti više eMail adresa, koje moraju biti odvojene sa ;\r\nNpr: "
                      "prodaja@tvrtka.hr; racunovodstvo@tvrtka.hr"},
        {"PoslovniPartnerNazivDokumenta", dokument},
        {"PoslovniPartnerOznakaDokumenta", dokument},
        {"InitIznosLimita",
         "Inicijalni iznos limita je dodatni iznos limita/kredita\r\nkoji nam koristi kod prodaje na "
         "dokument u POS blagajni\r\ni kod davanja limita kupcima."},
        {"MIBPG", "Matični identifikacijski broj poljoprivrednog gospodarstva."},
        {"KnjizenjeIRANaKupcaID", "Polje se može koristiti i kod inicijalizacije dokumenata zaduženja za "
                                  "inicijalizaciju poslovnog partnera."},
        {"PostaID",
         "HR PTT broj:\r\n------------------------------------------\r\nPretpostavka je da su to brojevi "
         "poštanskog ureda u Hrvatskoj\r\nAko trebate unesti PTT broj od mjesta izvan Hrvatske tada unesite "
         "u podatku Mjesto\r\nNpr: Mjesto: 80331 Munchen ili Munchen, 80331 Munchen"},
        {"RobnoOtvoreneStavkeZaPPKontoID",
         "Konto otvorenih stavki provjerava se samo ako je u Poslovnim subjektima\r\nuključeno \"Provjeravaj "
         "otvorene "
         "stavke posl. partnera u prodaji i POS-u\".\r\n\r\nKonto otvorenih stavki naveden ovdje ima "
         "prednost u "
         "odnosu\r\nna konto otvorenih stavki naveden u Poslovnim subjektima."},
        {"KreditiMinimalniIznosMjesecneRate", krediti},
        {"KreditiMaksimalniBrojRata", krediti},
        {"OdobreniLimit", "ODOBRENI LIMIT ZA PLAĆANJE NA ODGODU:" + limit},
        {"OdobreniLimitNaDokument", "ODOBRENI LIMIT ZA PLAĆANJE NA DOKUMENT:" + limit},
        {"OdobreniBrojNeplacenihRacunaNaDokument",
         "MAKSIMALAN BROJ NEPLAĆENIH RAČUNA ZA PLAĆANJE NA DOKUMENT:\r\n\r\n"
         "Kombinira se sa odobrenim limitom za plaćanje na dokument."},
    };
    return p;
}

QString PravilaPoslovnogPartnera::SljedecaOznaka() const {
    return funkcije::DajSljedeciBrojOznake(conn_, "PoslovniPartneri", "Oznaka", QString(), QString(), 2,
                                           QString());
}

} // namespace masterdata
