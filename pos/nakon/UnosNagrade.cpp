/*
 * Works on one receipt at a time in the table family chosen by okvir_, with the four tip kinds
 * handled by loops over kVrste. The same SQL condition selects the receipts offered and rechecks
 * the chosen one. Spremi() runs Provjeri() again and stops at any refusal, then writes the tip in
 * a transaction and fiscalizes it only after that. A saved tip can therefore remain unfiscalized,
 * and the two flags of IshodNagrade report the steps separately.
 */
#include "pos/nakon/UnosNagrade.h"

#include "fiskal/TKWF.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/sale/Transakcija.h"
#include "shell/CommonSql.h"

#include <stdexcept>
#include <utility>

namespace pos {

namespace {

using funkcije::KljucLiteral;

// Serves both as the SQL literal (always a decimal point, 1.5 gives 1.50) and as the form in which
// amounts are compared, so that binary fractions below a cent do not count as a change.
QString iznosNagrade(double v) {
    return QString::number(v, 'f', 2);
}

// One row per tip kind. The member pointer picks the matching amount in whichever IznosiNagrade is
// at hand, the entered or the rounded one.
struct VrstaNagrade {
    const char* stupac;   // tip column
    const char* placanje; // the receipt's payment column of that kind
    const char* negativna;
    const char* pitanje;
    double IznosiNagrade::*iznos;
};
// The order of the rows is the order of the messages. A row with a question must also name a
// payment column, since Provjeri() tests only the question before reading that column; the cheque
// row has neither.
const VrstaNagrade kVrste[] = {
    {"NagradaGotovina", "Gotovina", "- Iznos nagrade gotovina je manji od 0.",
     "Račun nije na gotovinu. Želite unos nagrade kao gotovina?", &IznosiNagrade::gotovina},
    {"NagradaKartice", "Kartice", "- Iznos nagrade kartice je manji od 0.",
     "Račun nije na karticu. Želite unos nagrade kao kartice?", &IznosiNagrade::kartice},
    {"NagradaCek", nullptr, "- Iznos nagrade ček je manji od 0.", nullptr, &IznosiNagrade::cek},
    {"NagradaOstalo", "Ostalo", "- Iznos nagrade ostalo je manji od 0.",
     "Račun nije na ostalo. Želite unos nagrade kao ostalo?", &IznosiNagrade::ostalo},
};

} // namespace

UnosNagrade::UnosNagrade(ado::TADOConnection& conn, fiskal::TKWF& kwf, OkvirNagrade okvir)
    : conn_(conn), kwf_(kwf), okvir_(std::move(okvir)) {}

// The name is joined into SQL as plain text, so only these two families are accepted and anything
// else throws.
QString UnosNagrade::tablica() const {
    if (okvir_.prefiksTablice == QLatin1String("POSBlagajna"))
        return QStringLiteral("POSBlagajnaZaglavlja");
    if (okvir_.prefiksTablice == QLatin1String("Fakturiranje"))
        return QStringLiteral("FakturiranjeZaglavlja");
    throw std::invalid_argument("UnosNagrade: unknown table family");
}

// A missing entity, unit or till becomes "= NULL", which is true for no row, so an incomplete
// frame finds nothing instead of everything. A missing document kind, by contrast, just drops that
// filter. On the 10th the date limit admits receipts from the 8th on.
QString UnosNagrade::uvjetRacuna() const {
    auto kljuc = [](const QString& id) {
        const QString l = KljucLiteral(id);
        return l.isEmpty() ? QStringLiteral("NULL") : l;
    };
    QString u = "RadnaOrganizacijaID = " + kljuc(okvir_.RadnaOrganizacijaID) +
                " AND PoslovnaJedinicaID = " + kljuc(okvir_.PoslovnaJedinicaID) +
                " AND FisJIR IS NOT NULL AND Datum >= CURRENT_DATE - 2";
    if (!KljucLiteral(okvir_.DokumentID).isEmpty())
        u += " AND DokumentFakturiranjaID = " + KljucLiteral(okvir_.DokumentID);
    if (okvir_.prefiksTablice == QLatin1String("POSBlagajna"))
        u += " AND PosBlagajnaBlagajnaID = " + kljuc(okvir_.BlagajnaID);
    return u;
}

QStringList UnosNagrade::DohvatiRacune() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID FROM " + tablica() + " WHERE " + uvjetRacuna() +
                  " ORDER BY Datum DESC, Broj DESC");
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << funkcije::KljucTekst(q.FieldByName("ID").Value());
    return out;
}

ProvjeraNagrade UnosNagrade::Provjeri(const QString& racunID, const IznosiNagrade& unos) {
    ProvjeraNagrade p;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const QString id = KljucLiteral(racunID);
    if (!id.isEmpty()) {
        // The shared condition is applied again because a receipt may have left the date limit
        // since it was listed.
        q.SQL.SetText(
            "SELECT ISNULL(Gotovina, 0) AS Gotovina, ISNULL(Kartice, 0) AS Kartice, ISNULL(Ostalo, 0) AS "
            "Ostalo, ISNULL(NagradaGotovina, 0) AS NagradaGotovina, ISNULL(NagradaKartice, 0) AS "
            "NagradaKartice, ISNULL(NagradaCek, 0) AS NagradaCek, ISNULL(NagradaOstalo, 0) AS "
            "NagradaOstalo, FisNagradaDatumVrijemeIzdavanja FROM " +
            tablica() + " WHERE ID = " + id + " AND " + uvjetRacuna());
        q.Open();
    }
    // The query is not opened for an empty ID, so the ID must be tested before Eof().
    const bool odabran = !id.isEmpty() && !q.Eof();
    if (!odabran)
        p.greske += QStringLiteral("\r\n- Nije označen ni jedan račun.");
    // Rounding comes before the checks: an entry of 0.004 becomes 0.00 and is refused as no
    // amount.
    for (const VrstaNagrade& k : kVrste)
        p.iznosi.*k.iznos = double(shell::ZaokruziNa(2, static_cast<long double>(unos.*k.iznos)));
    bool nula = true;
    for (const VrstaNagrade& k : kVrste)
        nula = nula && p.iznosi.*k.iznos == 0;
    if (nula)
        p.greske += QStringLiteral("\r\n- Nije upisan ni jedan iznos nagrade.");
    // Testing greske inside the loop lets only the first negative kind be reported, and none after
    // an earlier refusal.
    for (const VrstaNagrade& k : kVrste)
        if (p.greske.isEmpty() && p.iznosi.*k.iznos < 0)
            p.greske += "\r\n" + QString::fromUtf8(k.negativna);
    // Everything below reads the receipt's row, which does not exist here.
    if (!odabran)
        return p;
    // A card tip of 2.00 on a receipt whose Kartice is 0 adds the card question. Questions stay
    // out of greske, so Spremi() does not stop at them.
    for (const VrstaNagrade& k : kVrste)
        if (k.pitanje && p.iznosi.*k.iznos != 0 && q.FieldByName(k.placanje).AsFloat() == 0)
            p.pitanjeNacina += (p.pitanjeNacina.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                               QString::fromUtf8(k.pitanje);
    // Refused only when the confirmation time is set and all four amounts match. With 2.00
    // confirmed in cash, 3.00 passes as a change; an unconfirmed 2.00 passes again, which allows
    // another attempt at fiscalization.
    bool isti = !q.FieldByName("FisNagradaDatumVrijemeIzdavanja").IsNull();
    for (const VrstaNagrade& k : kVrste)
        isti = isti && iznosNagrade(q.FieldByName(k.stupac).AsFloat()) == iznosNagrade(p.iznosi.*k.iznos);
    if (isti)
        p.greske += QStringLiteral("\r\n- Nagrada je već fiskalizirana.");
    // Each kind is compared on its own: 5.00 does not ask, 5.01 does.
    for (const VrstaNagrade& k : kVrste)
        p.potvrdaIznosa = p.potvrdaIznosa || p.iznosi.*k.iznos > 5;
    return p;
}

IshodNagrade UnosNagrade::Spremi(const QString& racunID, const IznosiNagrade& unos,
                                 const QString& DjelatnikID) {
    IshodNagrade ishod;
    const ProvjeraNagrade p = Provjeri(racunID, unos);
    if (!p.greske.isEmpty()) {
        ishod.poruka = p.greske;
        return ishod;
    }
    const QString id = KljucLiteral(racunID);
    const QString djelatnik = KljucLiteral(DjelatnikID);
    QString pj;
    try {
        UTransakciji(conn_, [&] {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            // The row lock keeps the old amounts valid until the update, so two saves at once
            // cannot both compute their difference from the same old tip.
            q.SQL.SetText("SELECT * FROM " + tablica() + " WHERE ID = " + id + " FOR UPDATE");
            q.Open();
            pj = funkcije::KljucTekst(q.FieldByName("PoslovnaJedinicaID").Value());
            QStringList postavi, dokument;
            bool promijenjena = false;
            for (const VrstaNagrade& k : kVrste) {
                const QString nova = iznosNagrade(p.iznosi.*k.iznos);
                const QString stara = iznosNagrade(q.FieldByName(k.stupac).AsFloat());
                promijenjena = promijenjena || nova != stara;
                postavi << QString::fromLatin1(k.stupac) + " = " + nova;
                // The document's column is moved by the difference, which keeps whatever else it
                // contains: 10.00 with an old tip of 2.00 and a new one of 3.00 becomes 11.00.
                dokument << QStringLiteral("%1 = ISNULL(%1, 0) - %2 + %3")
                                .arg(QLatin1String(k.stupac), stara, nova);
            }
            // No staff member writes NULL, clearing one saved earlier.
            postavi << "NagradaDjelatnikID = " + (djelatnik.isEmpty() ? QStringLiteral("NULL") : djelatnik);
            // A changed tip is not the one the tax administration confirmed.
            if (promijenjena)
                postavi << QStringLiteral("FisNagradaDatumVrijemeIzdavanja = NULL");
            conn_.Execute("UPDATE " + tablica() + " SET " + postavi.join(", ") + " WHERE ID = " + id);
            // The sales document booked from a till receipt follows the change, unless the tip
            // is a staff member's own.
            const QString generiran =
                KljucLiteral(funkcije::KljucTekst(q.FieldByName("GeneriranFakturiranjeZaglavljaID").Value()));
            if (okvir_.prefiksTablice == QLatin1String("POSBlagajna") && djelatnik.isEmpty() &&
                !generiran.isEmpty())
                conn_.Execute("UPDATE FakturiranjeZaglavlja SET " + dokument.join(", ") +
                              " WHERE ID = " + generiran);
            return 0;
        });
    } catch (const std::exception& e) {
        ishod.poruka = "\r\n- Greška: " + funkcije::TekstGreske(e).trimmed();
        return ishod;
    }
    // Set before the certificate is loaded: without a certificate the caller learns that the tip
    // was saved but not fiscalized.
    ishod.spremljena = true;
    if (!funkcije::UcitajFiskalniCertifikatPJ(conn_, pj, kwf_))
        return ishod;
    ishod.fiskalizirana =
        funkcije::FiskalizirajNagradu(conn_, kwf_, okvir_.prefiksTablice, racunID, false, false);
    // With the time cleared, Provjeri() does not take the same amounts for already fiscalized, and
    // the tip can be sent again.
    if (!ishod.fiskalizirana)
        conn_.Execute("UPDATE " + tablica() + " SET FisNagradaDatumVrijemeIzdavanja = NULL WHERE ID = " + id);
    return ishod;
}

} // namespace pos
