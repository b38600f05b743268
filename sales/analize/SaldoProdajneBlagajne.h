#pragma once

// The day of a cash register of the sales module (a business unit and a cash-sale document
// kind): the payments and tips of the day's documents, the float and its kuna/euro parts, the
// card and VAT breakdowns, the documents with returned items, the unit's and entity's data;
// and the closing of the day, written whole in one transaction.

#include "funkcije/StatusBlagajne.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace sales::analize {

struct UvjetiBlagajne {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID;
    QDate Datum;
};

struct StopaSalda {
    rtl::Currency PDVPosto, Osnovica, Porez;
};

struct StorniraniRacunSalda {
    QString Broj, Djelatnik, DatumKnjizenja, Vrijeme;
    rtl::Currency IznosStorno, IznosRacuna;
};

struct PodaciSaldaProdaje {
    QString OdBroja, DoBroja; // empty for a day without documents
    rtl::Currency IznosGotovina, IznosKartice, IznosCekovi, IznosKredit, IznosOstalo, UkupnoPromet;
    rtl::Currency NagradaGotovina, NagradaKartice, NagradaCekovi, NagradaOstalo, UkupnoNagrada;
    rtl::Currency IznosPologa, IznosPologaHRK, IznosPologaEUR, IznosPologaNaKrajuHRK, IznosPologaNaKrajuEUR;
    rtl::Currency IznosGotovinaHRK, IznosGotovinaEUR;
    rtl::Currency GotovinaIPolog; // cash + float as read before the changeover step
    QList<QPair<QString, rtl::Currency>> Kartice;
    QList<StopaSalda> Porezi;
    rtl::Currency PovratnaNaknada, PNPOsnovica, PNPIznos;
    QList<StorniraniRacunSalda> Stornirani;
    // The register and its unit and entity.
    QString DokumentNaziv, FiskalnaOznakaBlagajne;
    QString PJOznaka, PJNaziv, PJUlicaIBroj, PJMjesto, PJTelefon;
    QString RONaziv1, RONaziv2, ROAdresa, ROPosta, ROOIB;
    QString Valuta;
    QDate Datum;
    QDateTime Vrijeme;
    QString DatumTekst() const { return Datum.toString(QStringLiteral("dd.MM.yyyy")); }
    bool fiskalna() const { return !FiskalnaOznakaBlagajne.trimmed().isEmpty(); }
};

enum class IshodZakljucka {
    Zakljucen,        // the day marked closed now
    VecZakljucen,     // closed before: nothing written
    OtvoreniDokumenti // a document of the day is not closed: nothing written
};

inline constexpr char kNisuZakljuceniRacuni[] =
    "Nisu zaključeni svi gotovinski računi!\r\nZaključak blagajne nije omogućen!";
inline constexpr char kVecZakljucena[] =
    "Blagajna je za izabrani datum već zaključena.\r\nZaključak blagajne nije ponovljen.";

class SaldoProdajneBlagajne {
public:
    explicit SaldoProdajneBlagajne(ado::TADOConnection& conn) : conn_(conn) {}

    // The sums of the day's documents in every status, the float of the day's status row (the
    // kind's default float without one) and its parts.
    PodaciSaldaProdaje Iznosi(const UvjetiBlagajne& u);
    // The printout's data: cards, VAT per rate, unit and entity, documents with returned items.
    void Razrade(const UvjetiBlagajne& u, PodaciSaldaProdaje& p, bool stornirani);
    // Documents of the day whose posting status is none of 'Z', 'K', 'S'.
    int BrojOtvorenihDokumenata(const UvjetiBlagajne& u);
    // The closing: under the day's lock, the open documents counted again, the status row marked
    // closed (created closed with the kind's float when the day has none), the changeover's cash
    // split stored. All in one transaction; a refusal writes nothing.
    IshodZakljucka Zakljuci(const UvjetiBlagajne& u,
                            const std::optional<funkcije::GotovinaBlagajne>& gotovina = std::nullopt);

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::analize
