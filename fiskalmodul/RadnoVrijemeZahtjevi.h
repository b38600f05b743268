#pragma once

// The two signed SOAP messages about the working hours of business premises: the fetch of
// the active hours (DohvatiRadnoVrijemeZahtjev) and the registration of new hours
// (PrijaviRadnoVrijemeZahtjev). Built, signed with the business unit's certificate (the
// test certificate in test mode), stored in the request folder and posted on the caller's
// thread; the answers are read into records. One exchange at a time: the module keeps the
// last request and answer of each kind.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace fiskal {
class TKWF;
} // namespace fiskal

namespace fiskalmodul {

namespace radnovrijeme {

struct TZaglavlje {
    QString IdPoruke; // at most 36
    QDateTime DatumVrijeme;
};
struct TGreska {
    QString SifraGreske;
    QString PorukaGreske;
};
struct TPorukaOdgovora {
    QString SifraPoruke;
    QString Poruka;
};

// Working hours as the service returns them.
struct TRadnoVrijemeJednokratno {
    QString DanUTjednu, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRadnoVrijemeDvokratno {
    QString DanUTjednu, DioDvokratnog, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRadnoVrijemeParniNeparni {
    QString DanUTjednu, ParNepar, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRadnoVrijemeIznimke {
    QDate Datum;
    QString Vrsta;
    std::vector<TRadnoVrijemeJednokratno> Jednokratno;
    std::vector<TRadnoVrijemeDvokratno> Dvokratno;
};
struct TRadnoVrijemeRedovno {
    QDate DatumOd; // invalid: not set
    QString Napomena;
    QString PoDogovoru;
    std::vector<TRadnoVrijemeJednokratno> Jednokratno;
    std::vector<TRadnoVrijemeDvokratno> Dvokratno;
    std::vector<TRadnoVrijemeParniNeparni> ParniNeparni;
};
struct TRadnoVrijeme {
    TRadnoVrijemeRedovno Redovno;
    std::vector<TRadnoVrijemeIznimke> Iznimke;
};
struct TPoslovniProstorRadnoVrijeme {
    QString Oib; // at most 11
    QString OznPosPr;
    TRadnoVrijeme RadnoVrijeme;
};

// Working hours as the registration sends them.
struct TRedovnoJednokratno_PrijavaNovogRadnogVremena {
    QString DanUTjednu, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRedovnoDvokratno_PrijavaNovogRadnogVremena {
    QString DanUTjednu, DioDvokratnog, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRedovnoParniNeparni_PrijavaNovogRadnogVremena {
    QString DanUTjednu, ParNepar, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TIznimkeJednokratno_PrijavaNovogRadnogVremena {
    QString RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TIznimkeDvokratno_PrijavaNovogRadnogVremena {
    QString DioDvokratnog, RadnoVrijemeOd, RadnoVrijemeDo;
};
struct TRedovno_PrijavaNovogRadnogVremena {
    QDate DatumOd; // invalid: no regular hours are sent
    QString Napomena;
    QString PoDogovoru;
    std::vector<TRedovnoJednokratno_PrijavaNovogRadnogVremena> Jednokratno;
    std::vector<TRedovnoDvokratno_PrijavaNovogRadnogVremena> Dvokratno;
    std::vector<TRedovnoParniNeparni_PrijavaNovogRadnogVremena> ParniNeparni;
};
struct TIznimke_PrijavaNovogRadnogVremena {
    QDate Datum;
    std::vector<TIznimkeJednokratno_PrijavaNovogRadnogVremena> Jednokratno;
    std::vector<TIznimkeDvokratno_PrijavaNovogRadnogVremena> Dvokratno;
};
struct TRadnoVrijeme_PrijavaNovogRadnogVremena {
    TRedovno_PrijavaNovogRadnogVremena Redovno;
    std::vector<TIznimke_PrijavaNovogRadnogVremena> Iznimke;
};
struct TPoslovniProstor_PrijavaNovogRadnogVremena {
    QString Oib;
    QString OznPosPr;
    QString OibOper;
    TRadnoVrijeme_PrijavaNovogRadnogVremena RadnoVrijeme;
};

struct TDohvatAktivnihRadnihVremenaPPZahtjev {
    TZaglavlje Zaglavlje;
    QString Oib;
    QString OznPosPr;
    QString VrstaRadnogVremena;
    QString OibOper;
    QString pjID; // the unit whose certificate signs (not sent)
};
struct TDohvatAktivnihRadnihVremenaPPOdgovor {
    TZaglavlje Zaglavlje;
    TPoslovniProstorRadnoVrijeme PoslovniProstorRadnoVrijeme;
    std::vector<TGreska> Greske;
};
struct TPrijavaNovogRadnogVremenaZahtjev {
    TZaglavlje Zaglavlje;
    TPoslovniProstor_PrijavaNovogRadnogVremena PoslovniProstor;
    QString pjID;
};
struct TPrijavaNovogRadnogVremenaOdgovor {
    TZaglavlje Zaglavlje;
    TPoslovniProstorRadnoVrijeme PoslovniProstorRadnoVrijeme;
    std::vector<TPorukaOdgovora> PorukaOdgovora;
    std::vector<TGreska> Greske;
};

// When on, each stage's XML is shown to the user (a support aid).
extern bool KopirajXMLuClipboard;

// The connection on which the business unit's certificate is looked up (the program sets
// connMain at start-up; a test its own).
void PostaviVezu(ado::TADOConnection* veza);

// The answer body, trimmed; empty when nothing could be built, signed or sent.
QString DohvatiRadnoVrijemePoslovnogProstora(fiskal::TKWF* kwf,
                                             const TDohvatAktivnihRadnihVremenaPPZahtjev& z);
QString PrijaviRadnoVrijemePoslovnogProstora(fiskal::TKWF* kwf, const TPrijavaNovogRadnogVremenaZahtjev& z);
void ProcitajOdgovorRadnogVremena(const QByteArray& utf8, TDohvatAktivnihRadnihVremenaPPOdgovor& odgovor);
void ProcitajOdgovorPrijaveRadnogVremena(const QByteArray& utf8, TPrijavaNovogRadnogVremenaOdgovor& odgovor);
void OcistiGreskeRadnogVremena();
void OcistiGreskePrijaveRadnogVremena();

// Envelopes as they are signed (exposed for the checks of their shape); empty on a
// build failure, such as a time that is not a time of day.
QByteArray XMLDohvatiRadnoVrijemeZahtjev(const fiskal::TKWF& kwf,
                                         const TDohvatAktivnihRadnihVremenaPPZahtjev& z);
QByteArray XMLPrijaviRadnoVrijemeZahtjev(const fiskal::TKWF& kwf, const TPrijavaNovogRadnogVremenaZahtjev& z);
// A time text of the regional format ("7:00:00", "08:05") as "hh:nn"; empty when it is no
// time of day.
QString VrijemeHHNN(const QString& tekst);
// The last request of each kind as sent (with its header).
const TDohvatAktivnihRadnihVremenaPPZahtjev& ZadnjiZahtjevDohvata();
const TPrijavaNovogRadnogVremenaZahtjev& ZadnjiZahtjevPrijave();

} // namespace radnovrijeme
} // namespace fiskalmodul
