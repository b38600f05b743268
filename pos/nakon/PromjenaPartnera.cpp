/*
 * Lists an entity's receipts of today and gives one of them a new buyer. A change runs in a fixed
 * order: the receipt is read and checked, the old buyer's tax number is noted, the partner and
 * receipt rows are written inside one transaction call, and only then is the new tax number
 * compared and, if it differs, reported through the fiscal object. A refusal or failed save comes
 * back as text in the result, while a report that fails leaves the saved buyer in place.
 */
#include "pos/nakon/PromjenaPartnera.h"

#include "fiskal/TKWF.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/nakon/PripremaRacuna.h"
#include "pos/nakon/PromjenaNacinaPlacanja.h"
#include "pos/prodaja/Transakcija.h"

#include <QDate>

namespace pos::nakon {

namespace {

using funkcije::KljucLiteral;

// Which save failed, told with its table.
struct GreskaSpremanja {
    QString poruka;
};

// Gives empty text both for an empty key and for a partner without a number, so two such buyers
// compare as equal in Promijeni.
QString oibPartnera(ado::TADOConnection& conn, const QString& id) {
    const QString l = KljucLiteral(id);
    if (l.isEmpty())
        return {};
    return conn.ExecuteScalar("SELECT ISNULL(PorezniBroj, '') FROM PoslovniPartneri WHERE ID = " + l)
        .toString()
        .trimmed();
}

} // namespace

PromjenaPartnera::PromjenaPartnera(ado::TADOConnection& conn, fiskal::TKWF& kwf) : conn_(conn), kwf_(kwf) {}

QStringList PromjenaPartnera::DanasnjiRacuni(const QString& RadnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    // An entity without a key becomes a comparison with NULL, which no row meets, so the list
    // comes back empty. The day here is the database server's, while Promijeni judges the fiscal
    // issue time by this computer's clock, so a listed receipt can still be refused.
    q.SQL.SetText("SELECT ID FROM POSBlagajnaZaglavlja WHERE RadnaOrganizacijaID = " +
                  (ro.isEmpty() ? QStringLiteral("NULL") : ro) +
                  " AND CAST(Datum AS date) = CURRENT_DATE ORDER BY Datum DESC, Broj DESC");
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << funkcije::KljucTekst(q.FieldByName("ID").Value());
    return out;
}

IshodPromjenePartnera PromjenaPartnera::Promijeni(const QString& racunID, const QString& PoslovniPartnerID,
                                                  const std::optional<IzmjenePartnera>& izmjene) {
    IshodPromjenePartnera ishod;
    const QString id = KljucLiteral(racunID);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Without a key the query is never opened; the test below looks at the key first, so Eof is
    // not asked of a closed query.
    if (!id.isEmpty()) {
        q.SQL.SetText(
            "SELECT FisDatumVrijemeIzdavanja, ISNULL(FisIznosUkupno, 0) AS Ukupno, "
            "FisZastitniKodIzdavatelja, ISNULL(Gotovina, 0) AS Gotovina, ISNULL(Kartice, 0) AS Kartice, "
            "ISNULL(Cekovi, 0) AS Cekovi, ISNULL(Ostalo, 0) AS Ostalo, PoslovniPartnerID, "
            "PoslovnaJedinicaID FROM POSBlagajnaZaglavlja WHERE ID = " +
            id);
        q.Open();
    }
    if (id.isEmpty() || q.Eof()) {
        ishod.poruka = QStringLiteral("Ne možete nastaviti:\r\n- Ne postoje računi pod zadanim uvjetima.");
        return ishod;
    }
    QString linije;
    // A missing issue time becomes an invalid date and is refused just like a receipt of another
    // day.
    const QDateTime izdan = q.FieldByName("FisDatumVrijemeIzdavanja").IsNull()
                                ? QDateTime()
                                : q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
    if (!izdan.isValid() || izdan.date() != QDate::currentDate())
        linije += "\r\n" + QString::fromUtf8(kSamoTekuciDatum);
    if (funkcije::POSRacunStorniran(conn_, racunID))
        linije += "\r\n" + QString::fromUtf8(kStorniranRacun);
    const double ukupno = q.FieldByName("Ukupno").AsFloat();
    if (ukupno < 0)
        linije += "\r\n" + QString::fromUtf8(kRacunJeStorno);
    if (ukupno == 0)
        linije += "\r\n" + QString::fromUtf8(kNemaIznosaZaUplatu);
    if (q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed().isEmpty())
        linije += "\r\n" + QString::fromUtf8(kNemaZKI);
    if (!linije.isEmpty()) {
        ishod.poruka = QString::fromUtf8(kNeMozetePartnera) + linije;
        return ishod;
    }
    // The first amount above zero, in this order, gives the letter: 0 in cash and 30 on a card
    // gives K.
    QString slovo;
    if (q.FieldByName("Gotovina").AsFloat() > 0)
        slovo = "G";
    else if (q.FieldByName("Kartice").AsFloat() > 0)
        slovo = "K";
    else if (q.FieldByName("Cekovi").AsFloat() > 0)
        slovo = "T";
    else if (q.FieldByName("Ostalo").AsFloat() > 0)
        slovo = "O";
    if (slovo.isEmpty()) {
        ishod.poruka = QString::fromUtf8(kNemaNacina);
        return ishod;
    }
    // The buyer still on the receipt, noted before the write replaces it; the comparison after the
    // save needs this number.
    const QString prethodniOIB =
        oibPartnera(conn_, funkcije::KljucTekst(q.FieldByName("PoslovniPartnerID").Value()));
    const QString pj = funkcije::KljucTekst(q.FieldByName("PoslovnaJedinicaID").Value());
    const QString partner = KljucLiteral(PoslovniPartnerID);

    try {
        prodaja::UTransakciji(conn_, [&] {
            // Corrections need a partner row to go to, so they are ignored when the buyer is being
            // removed.
            if (izmjene && !partner.isEmpty()) {
                try {
                    conn_.Execute("UPDATE PoslovniPartneri SET Naziv1 = " + rtl::QuotedStr(izmjene->Naziv1) +
                                  ", Naziv2 = " + rtl::QuotedStr(izmjene->Naziv2) +
                                  ", Adresa = " + rtl::QuotedStr(izmjene->Adresa) +
                                  ", Mjesto = " + rtl::QuotedStr(izmjene->Mjesto) + ", OpisNaPOSRacunu = " +
                                  rtl::QuotedStr(izmjene->OpisNaPOSRacunu) + " WHERE ID = " + partner);
                } catch (const std::exception& e) {
                    // Leaving the lambda here keeps the receipt from being written after a failed
                    // partner save. Only this type is turned into a message below; an exception of
                    // another kind goes on to the caller.
                    throw GreskaSpremanja{
                        "[PoslovniPartneri] Nije uspjelo ažuriranje poslovnog partnera u bazi: " +
                        funkcije::TekstGreske(e)};
                }
            }
            try {
                // An empty partner key removes the buyer from the receipt.
                conn_.Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = " +
                              (partner.isEmpty() ? QStringLiteral("NULL") : partner) + " WHERE ID = " + id);
            } catch (const std::exception& e) {
                throw GreskaSpremanja{
                    "[POSBlagajnaZaglavlja] Nije uspjelo ažuriranje poslovnog partnera u bazi: " +
                    funkcije::TekstGreske(e)};
            }
            return 0;
        });
    } catch (const GreskaSpremanja& g) {
        ishod.poruka = g.poruka;
        return ishod;
    }
    ishod.promijenjen = true;
    const QString noviOIB = oibPartnera(conn_, PoslovniPartnerID);
    // No report goes out when the buyer was removed or the number is unchanged, as when only the
    // name or address was corrected.
    if (partner.isEmpty() || noviOIB == prethodniOIB)
        return ishod;
    // Without the certificate of the receipt's own business unit nothing is sent: promijenjen is
    // true and poslanaPromjena stays false.
    if (!funkcije::UcitajFiskalniCertifikatPJ(conn_, pj, kwf_))
        return ishod;
    // Set before the call, so it tells of an attempt; fiskalizirano holds the result. The same
    // letter goes in twice because the payment method does not change here.
    ishod.poslanaPromjena = true;
    ishod.fiskalizirano = funkcije::FiskalizirajPromjenuPodatakaRacuna(
        conn_, kwf_, QStringLiteral("POSBlagajna"), racunID, {slovo, slovo, noviOIB.left(11)}, false, false);
    return ishod;
}

} // namespace pos::nakon
