#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "fiskal/KWFKonstante.h"

namespace fiskal {

// A text of at most N characters: a longer value is cut to N when assigned.
template <int N> class FixedText {
public:
    FixedText() = default;
    FixedText(const QString& s) : v_(s.left(N)) {}
    FixedText(const char* s) : v_(QString::fromUtf8(s).left(N)) {}
    FixedText& operator=(const QString& s) {
        v_ = s.left(N);
        return *this;
    }
    FixedText& operator=(const char* s) { return *this = QString::fromUtf8(s); }
    operator const QString&() const { return v_; }
    const QString& str() const { return v_; }
    bool isEmpty() const { return v_.isEmpty(); }
    bool operator==(const FixedText& o) const { return v_ == o.v_; }
    bool operator==(const QString& o) const { return v_ == o; }

private:
    QString v_;
};

// Building blocks of the fiscal messages. Amounts and rates are doubles, date-times
// QDateTime (an invalid one is the empty date).

struct TZaglavlje {
    FixedText<36> IdPoruke;
    QDateTime DatumVrijeme;
};

struct TPorukaOdgovora {
    FixedText<10> SifraPoruke;
    QString Poruka;
};

struct TBrRac {
    QString BrOznRac;
    QString OznPosPr;
    QString OznNapUr;
};

struct TPorez {
    double Stopa = 0;
    double Osnovica = 0;
    double Iznos = 0;
};

struct TPorezOstalo {
    QString Naziv;
    double Stopa = 0;
    double Osnovica = 0;
    double Iznos = 0;
};

struct TNaknade {
    QString NazivN;
    double IznosN = 0;
};

struct TGreska {
    FixedText<4> SifraGreske;
    QString PorukaGreske;
};

struct TBrPratecegDokumenta {
    QString BrOznPD;
    QString OznPosPr;
    QString OznNapUr;
};

struct TAdresniPodatak {
    QString Ulica;
    QString KucniBroj;
    QString KucniBrojDodatak;
    QString BrojPoste;
    QString Naselje;
    QString Opcina;
    QString OstaliTipoviPP;
};

// The fields every receipt-like document shares, from Oib to SpecNamj.
struct TRacunOsnova {
    QString Oib;
    bool USustPdv = false;
    QDateTime DatVrijeme;
    FixedText<1> OznSlijed;
    TBrRac BrRac;
    std::vector<TPorez> Pdv;
    std::vector<TPorez> PNP;
    std::vector<TPorezOstalo> OstaliPor;
    double IznosOslobPdv = 0;
    double IznosMarza = 0;
    double IznosNePodlOpor = 0;
    std::vector<TNaknade> Naknade;
    double IznosUkupno = 0;
    FixedText<1> NacinPlac;
    FixedText<11> OibOper;
};

struct TRacun : TRacunOsnova {
    FixedText<32> ZastKod;
    bool NakDost = false;
    QString ParagonBrRac;
    QString SpecNamj;
    FixedText<11> OibPrimateljaRacuna;
    bool ZastKodBezDsig = false;
    // Set by a caller that has already made (and stored) the protective code from this
    // record: the worker sends ZastKod as it stands instead of signing its input again.
    bool ZastKodIzracunat = false;
    bool ZastKodIzracunatBezPotpisa = false; // that code was made without a signature
};

struct TNagradaDokument : TRacunOsnova {
    FixedText<32> ZastKod;
    bool NakDost = false;
    QString ParagonBrRac;
    QString SpecNamj;
    double IznosNagrade = 0;
    FixedText<1> NacinPlacanjaNagrade;
    bool ZastKodBezDsig = false;
};

struct TRacunPNP : TRacunOsnova {
    FixedText<11> OibKupca;
    FixedText<32> ZastKod;
    bool NakDost = false;
    QString ParagonBrRac;
    QString SpecNamj;
    FixedText<11> OibPrimateljaRacuna;
    QString JirPD;
    QString ZkiPD;
    bool ZastKodBezDsig = false;
    FixedText<1> PromijenjeniNacinPlac;
};

struct TRacunPPR : TRacunPNP {
    FixedText<11> PromijenjeniOibPrim;
};

struct TPrateciDokument {
    QString Oib;
    QDateTime DatVrijeme;
    TBrPratecegDokumenta BrPratecegDokumenta;
    double IznosUkupno = 0;
    FixedText<32> ZastKodPD;
    bool NakDost = false;
    bool ZastKodBezDsig = false;
    // As for TRacun: ZastKodPD already made and stored by the caller.
    bool ZastKodIzracunat = false;
    bool ZastKodIzracunatBezPotpisa = false;
};

struct TPoslovniProstor {
    FixedText<11> Oib;
    QString OznPoslProstora;
    TAdresniPodatak AdresniPodatak;
    QString RadnoVrijeme;
    QDate DatumPocetkaPrimjene;
    FixedText<1> OznakaZatvaranja;
    QString SpecNamj;
};

// Requests and answers.

struct TRacunZahtjev {
    TZaglavlje Zaglavlje;
    TRacun Racun;
};
struct TRacunOdgovor {
    TZaglavlje Zaglavlje;
    QString JIR;
    FixedText<32> ZastKod;
    bool ZastKodBezDsig = false;
    std::vector<TGreska> Greske;
};

struct TNagradaZahtjev {
    TZaglavlje Zaglavlje;
    TNagradaDokument Racun;
};
struct TNagradaOdgovor {
    TZaglavlje Zaglavlje;
    TPorukaOdgovora PorukaOdgovora;
    QString JIR;
    FixedText<32> ZastKod;
    bool ZastKodBezDsig = false;
    std::vector<TGreska> Greske;
};

struct TRacunZahtjevPNP {
    TZaglavlje Zaglavlje;
    TRacunPNP RacunPNP;
};
struct TRacunOdgovorPNP {
    TZaglavlje Zaglavlje;
    bool Odobreno = false;
    std::vector<TGreska> Greske;
};

struct TRacunZahtjevPPR {
    TZaglavlje Zaglavlje;
    TRacunPPR RacunPPR;
};
struct TRacunOdgovorPPR {
    TZaglavlje Zaglavlje;
    bool Odobreno = false;
    std::vector<TGreska> Greske;
};

struct TPrateciDokumentiZahtjev {
    TZaglavlje Zaglavlje;
    TPrateciDokument PrateciDokument;
};
struct TPrateciDokumentiOdgovor {
    TZaglavlje Zaglavlje;
    QString JIR;
    FixedText<32> ZastKodPD;
    bool ZastKodBezDsig = false;
    std::vector<TGreska> Greske;
};

struct TPoslovniProstorZahtjev {
    TZaglavlje Zaglavlje;
    TPoslovniProstor PoslovniProstor;
};
struct TPoslovniProstorOdgovor {
    TZaglavlje Zaglavlje;
    std::vector<TGreska> Greske;
};

// Result of a protective-code computation.
struct TGenZastitniKodResult {
    FixedText<32> ZastitniKod;
    bool IzracunBezPotpisa = false;
};

// Data read from a PKCS#12 certificate file.
struct TX509Podaci {
    QString filename;
    QString x509_serialnumber;
    QString x509_issuer;
    QDateTime x509_notbefore;
    QDateTime x509_notafter;
    FixedText<2048> x509_subject;
    QString x509_sub_Country;
    QString x509_sub_Organization;
    FixedText<11> x509_sub_OIB;
    QString x509_sub_location;
    QString x509_sub_type;
    bool UspjesnaObrada = false;
    QString PorukaGreske;
};

// Event types. Sender is the fiscal worker thread (or null); answers are passed by
// reference and belong to the sender, so a handler copies what it keeps.
class TFiskalProcesor;
using TFiskalizatorEvent =
    std::function<void(TFiskalProcesor* Sender, const QString& transakcija, Tstatus, Ttijekstatusa)>;
using TPProstorOdgovorEvent = std::function<void(TFiskalProcesor*, TPoslovniProstorOdgovor&)>;
using TRacunOdgovorEvent = std::function<void(TFiskalProcesor*, TRacunOdgovor&)>;
using TNagradaOdgovorEvent = std::function<void(TFiskalProcesor*, TNagradaOdgovor&)>;
using TRacunOdgovorPNPEvent = std::function<void(TFiskalProcesor*, TRacunOdgovorPNP&)>;
using TRacunOdgovorPPREvent = std::function<void(TFiskalProcesor*, TRacunOdgovorPPR&)>;
using TPrateciDokumentiOdgovorEvent = std::function<void(TFiskalProcesor*, TPrateciDokumentiOdgovor&)>;

} // namespace fiskal
