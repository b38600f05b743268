#pragma once

#include "fiskalmodul/RadnoVrijemeZahtjevi.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// What the check of a business unit's premises registration found.
struct ProvjeraPrijaveProstora {
    bool prijavljen = false; // no error and the working hours were found registered once
    // The service gave no answer (unreachable, or it raised): the registration is unknown, and
    // receipts are issued and fiscalized later as the law asks; an answer "not registered" is no
    // such case.
    bool nedostupan = false;
    QString greska;  // lines of "\r\n" + text
    QString potvrda; // the hours were found but not confirmed yet: the text asking for it
    // The service's error texts as one line (every "\r\n" removed) for the maker's web API notice
    // ("welmoobavjesti", parameter "Obavjest"); empty when the answer carried no error text.
    QString obavijest;
    fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor odgovor;
};

// The fetch of the premises' active working hours from the tax administration: the answer's
// text, empty when nothing came back (may raise).
using DohvatRadnogVremena =
    std::function<QString(const fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev&)>;

// Whether the premises of a business unit and their working hours are registered with the tax
// administration, asking the service only while the unit lacks either date
// (FisDatumVrijemeSlanja, FisDatumVrijemePrijaveNovogRadnogVremena). Found hours set the
// sending date when it is missing. The working hours must be confirmed by 30.09.2026.
ProvjeraPrijaveProstora
ProvjeriPrijavuPoslovnogProstora(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                 const QString& oib, const DohvatRadnogVremena& dohvati,
                                 const QDateTime& sada = QDateTime::currentDateTime());

// The refusal of receipts while the premises are not registered: its words, what the check found, and
// where the registration is made and confirmed.
QString PorukaNeprijavljenogProstora(const QString& greska);

// The check the cash bills' window opens with, for a bill of the unit written elsewhere: the refusal
// (above), with where the registration is made and confirmed, when the tax administration answers
// that the premises or their working hours are not registered; empty when they are, in the fiscal
// test mode, or when the service gives no answer (the receipts are then issued and fiscalized
// later).
QString ProvjeriPrijavuZaRacune(ado::TADOConnection& conn, const QString& poslovnaJedinicaID);

// What keeps a receipt of the unit from being confirmed once it is sent: the fiscalization service's
// certificate of the fiscal mode the cash bills' window works in ("fiskalcis.pem", in the test mode
// "fiskalcistest.pem"), with which its answer is checked, missing from the unit's certificate folder
// or no certificate. One line naming the unit, the folder and where the folder is set; empty when
// the certificate is there.
QString ProvjeriCertifikatServisa(ado::TADOConnection& conn, const QString& poslovnaJedinicaID);

// The confirmation the check asks for: the working hours it found, by weekday, under its text in
// the modal dialog "Radno vrijeme". Nothing when there is nothing to confirm.
void PrikaziPotvrduRadnogVremena(const ProvjeraPrijaveProstora& prijava, QWidget* owner);

} // namespace sales::dokumenti
