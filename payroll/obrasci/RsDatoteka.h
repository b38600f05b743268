#pragma once

// The RS file of the R-Sm breakdown for the insured persons' registry: fixed-width records
// of 250 characters, each ended by CR LF, the last character the record's type ("0" submitter,
// "3" page A, "5" one line of pages B, "7" end of the form, "9" end of the file). Every field
// sits at its column with its width; a value longer than its field is refused, never cut, and so
// is a character the file's code page (windows-1250) cannot hold.

#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace payroll::obrasci {

using rtl::Currency;

// One field of a record: its first column (from 1), its width and its value as written.
struct PoljeRS {
    int pozicija;
    int sirina;
    QString vrijednost;
    const char* naziv; // the field's name in a refusal
};

// A record of 250 characters from its fields; the gaps are blanks, the last character the type.
// False with the refusal in *greska when a value is longer than its field or holds a character
// that windows-1250 lacks.
bool ZapisRS(QChar tip, const std::vector<PoljeRS>& polja, QString* zapis, QString* greska);

// An amount field of 15 characters: "-" or "+" and the amount in hundredths padded with zeros
// to 14 digits; "+" and 14 zeros when the hundredths need 14 digits or more.
QString IznosRS(const Currency& iznos);

// A text padded with blanks on the right to the width (never cut).
QString DopuniRS(const QString& tekst, int sirina);

struct ZaglavljeRS {
    QString podnositeljID, podnositeljNaziv, podnositeljAdresa;            // 13, 50, 50
    QString kontakt, telefon, email;                                       // 50, 10, 30
    QString obveznikID, identifikator, obveznikNaziv, obveznikAdresa;      // 13, 4, 50, 50
    QString vrstaObveznika, mjesecObracuna, godinaObracuna, vrstaObracuna; // 2, 2, 4, 2
    QString brojOsiguranika;                                               // 5
    Currency bruto, osnovica, prviStup, drugiStup, isplaceno;
    QString godinaIsplate, mjesecIsplate; // 4, 2
    QString datum;                        // DDMMYYYY
};

struct LinijaRS {
    int redniBroj = 0;
    QString identifikacija, prezimeIme, sifraOpcine, osnova, beneficirani, od,
        doDana; // 13, 30, 4, 2, 1, 2, 2
    Currency bruto, osnovica, prviStup, drugiStup, isplaceno;
};

// The whole file in the records' order; false with the refusal (which field of which record)
// when a value does not fit.
bool SadrzajRS(const ZaglavljeRS& z, const std::vector<LinijaRS>& linije, QByteArray* sadrzaj,
               QString* greska);

// The SHA-1 digest of the file's bytes as 40 hexadecimal characters in upper case.
QString Sha1RS(const QByteArray& sadrzaj);

} // namespace payroll::obrasci
