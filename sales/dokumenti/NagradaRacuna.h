#pragma once

// The tip on an issued and fiscalized receipt (of the till or a cash invoice): which receipts may
// take one, the checks of a confirmed tip, and its writing. The dialog TfrmPOSNagrada shows them.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// Amounts by how they were paid: cash, cards, cheque and other.
struct IznosiNagrade {
    rtl::Currency gotovina, kartice, cek, ostalo;

    bool nula() const;
    bool operator==(const IznosiNagrade& o) const = default;
    // Every amount to 2 decimals (half away from zero).
    IznosiNagrade zaokruzeno() const;
};

// What "&Potvrdi" of the tip found, in the order the checks run.
struct ProvjeraNagrade {
    QString poruke;  // refusals, each line beginning with "\r\n"
    QString fokus;   // the edit to focus on a refusal: "Gotovina", "Kartice", "Ostalo" or empty
    QString pitanje; // the payment-kind question (Yes/No); empty: not asked
    bool traziPotvrduIznosa = false; // an amount above 5: "Iznos nagrade je veći od 5 eura. ..."
    QString fokusIznosa;             // the first edit above 5 (cash, cards, other)
};

// The checks of a tip before it is saved. `odabran`: a receipt is selected; `unos`: the entered
// amounts (rounded here); `racun`: the receipt's own payment (cash, cards, -, other);
// `spremljeno` and `fiskalizirano`: the tip stored on the receipt and whether it was fiscalized.
ProvjeraNagrade ProvjeriNagradu(bool odabran, const IznosiNagrade& unos, const IznosiNagrade& racun,
                                const IznosiNagrade& spremljeno, bool fiskalizirano);

// One receipt that may take a tip.
struct RacunZaNagradu {
    QString id;
    int broj = 0;
    QDateTime izdan;
    rtl::Currency iznos;
    IznosiNagrade placanje; // Gotovina, Kartice, Cekovi, Ostalo of the receipt
    IznosiNagrade nagrada;
    QString djelatnikNagradeID, fakturiraID, poslovnaJedinicaID, generiraniDokumentID;
    bool fiskalizirano = false; // FisNagradaDatumVrijemeIzdavanja set
};

// The fiscalized receipts (with a JIR) of the family's header table ("POSBlagajna" or
// "Fakturiranje") of the entity and unit, of the document kind when given and of the register
// when given (till family), dated on or after the day before yesterday (`danas` - 2), newest
// first (date, then number).
QList<RacunZaNagradu> RacuniZaNagradu(ado::TADOConnection& conn, const QString& prefiksTablice,
                                      const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      const QString& dokumentFakturiranjaID, const QString& blagajnaID,
                                      const QDate& danas = QDate::currentDate());

// Whether receipts of the same choice and days as RacuniZaNagradu wait without a JIR (issued
// while the tax administration could not be reached or without a certificate): they take no tip
// until they are fiscalized, and the dialog says so when its list is empty.
bool ImaNefiskaliziranihZaNagradu(ado::TADOConnection& conn, const QString& prefiksTablice,
                                  const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                  const QString& dokumentFakturiranjaID, const QString& blagajnaID,
                                  const QDate& danas = QDate::currentDate());

// The active staff with a name, who may receive a tip, by name; and whether some card is still
// taken (the card tip is offered only then).
QString SqlDjelatnikaZaNagradu();
bool ImaAktivnihKartica(ado::TADOConnection& conn);

// Writes the tip (amounts and the member of staff who receives it) into the receipt by the
// database's routine of the tip entry (funkcije::UpisiNapojnicuRacuna), which checks the user's
// right and the receipt and records the change; for the till family without a member of staff it
// also moves the generated sales document's tip columns by the change (new - old, the receipt's
// tip as it stands now). One transaction; the database's refusal reaches the caller.
void SpremiNagradu(ado::TADOConnection& conn, const QString& prefiksTablice, const RacunZaNagradu& racun,
                   const IznosiNagrade& nova, const QString& djelatnikID);

// After a failed fiscalization of the tip: its fiscal time is cleared, so the tip counts as not
// fiscalized.
void PonistiFiskalizacijuNagrade(ado::TADOConnection& conn, const QString& prefiksTablice,
                                 const QString& racunID);

} // namespace sales::dokumenti
