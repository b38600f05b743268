/*
 * Checks payment orders before they are saved, numbers them, turns chosen ones into slip records,
 * marks them in Nalozi and sums the unpaid. The functions share no state: each works from its
 * arguments, and those that read or write orders use the caller's connection. Refusals come back
 * as Croatian text instead of being shown here, so the calling form decides what to do with them.
 * A blank currency counts as EUR both in the check and in the slip record, which keeps the two in
 * agreement.
 */
#include "ledger/nalozi/PravilaNaloga.h"

#include "framework/Upit.h"
#include "funkcije/Hub3.h"
#include "funkcije/SqlPomocne.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QUuid>

namespace ledger::nalozi {

// Works from the cheapest test to the fullest and returns at the first refusal, so the user sees
// one problem at a time. The account is tested in its normalised form, while the message quotes it
// as the user typed it.
QString ProvjeriNalog(const ProvjeraNaloga& n) {
    const QString iban = masterdata::NormaliziraniIBAN(n.PPZiroRacun);
    if (iban.isEmpty())
        return QStringLiteral("Niste upisali račun primatelja.");
    if (!masterdata::IspravanIBAN(iban))
        return "Račun primatelja \"" + n.PPZiroRacun + "\" nije ispravan IBAN (kontrolni broj ne odgovara).";
    // The recipient's part as the payment code carries it; then the payer's model and reference
    // when given, by the same rules.
    funkcije::Hub3Uplata u;
    // The defaults for currency and purpose live in this trial record alone; the order itself is
    // not changed. A currency of blanks is checked as EUR, a given one goes in untrimmed.
    u.Valuta = n.Valuta.trimmed().isEmpty() ? QStringLiteral("EUR") : n.Valuta;
    // ProvjeraNaloga carries no amount, so one cent fills the field and the outcome depends on the
    // other fields.
    u.IznosCenti = 1;
    u.IBAN = iban;
    u.Model = n.ModelOdobrenja;
    u.PozivNaBroj = n.PozivNaBrojOdobrenja;
    u.SifraNamjene = n.Sifra.trimmed().isEmpty() ? QStringLiteral("OTHR") : n.Sifra;
    QString greska;
    // Called for its error text; the lines it builds are dropped.
    funkcije::Hub3Linije(u, &greska);
    if (!greska.isEmpty())
        return greska;
    // Either field is enough to start the payer's check, so a model without a reference is tested
    // too. With both blank the payer's side is skipped.
    if (!n.ModelZaduzenja.trimmed().isEmpty() || !n.PozivNaBrojZaduzenja.trimmed().isEmpty()) {
        u.Model = n.ModelZaduzenja;
        u.PozivNaBroj = n.PozivNaBrojZaduzenja;
        // The same record is used again with the recipient's IBAN, currency and purpose, which
        // have just passed. A refusal now comes from the payer's pair, hence the prefix that tells
        // the user which side to correct.
        funkcije::Hub3Linije(u, &greska);
        if (!greska.isEmpty())
            return "Platitelj: " + greska;
    }
    return {};
}

int SljedeciRedniBrojNaloga(ado::TADOConnection& conn) {
    // The query gives the number that follows the highest one stored: 41 gives 42, and an empty
    // table gives 1 because ISNULL turns the missing maximum into 0.
    return static_cast<int>(
        funkcije::SljedeciBroj(conn, QStringLiteral("nalozi.rednibroj"),
                               QStringLiteral("SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM Nalozi")));
}

// Runs one prepared query per ID, which is what keeps the caller's order. An ID without a row is
// left out, so the result can be shorter than the list; a repeated ID gives two records with
// different image names.
QList<TNalogZaPlacanje> NaloziZaIspis(ado::TADOConnection& conn, const QStringList& IDs) {
    QList<TNalogZaPlacanje> r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep an order whose partner or post office is missing, with those lines
    // empty. The payer's account is blanked when the order's NeIspisujZiroRacunRO is 1, and
    // concat_ws leaves no stray separator when the post number or place is null.
    q.SQL.SetText(QStringLiteral(
        "SELECT n.Hitnost, n.Valuta, n.Iznos, n.RONaziv1, n.RONaziv2, n.ROAdresa, n.ROPosta, "
        "CASE WHEN ISNULL(n.NeIspisujZiroRacunRO, 0) = 1 THEN '' ELSE n.PoslovniPartnerPlatiteljZiro END AS "
        "PlatiteljZiro, n.ModelZaduzenja, n.PozivNaBrojZaduzenja, p.Naziv1 AS PP1, p.Adresa AS PP2, "
        "concat_ws('  ', po.Broj, po.Naziv) AS PP3, p.Naziv2 AS PP4, n.PPZiroRacun, n.ModelOdobrenja, "
        "n.PozivNaBrojOdobrenja, n.Sifra, n.Opis, n.Datum, n.DatumRacuna FROM Nalozi n LEFT JOIN "
        "PoslovniPartneri p ON p.ID = n.PoslovniPartnerID LEFT JOIN Poste po ON po.ID = p.PostaID WHERE n.ID "
        "= "
        "CAST(:id AS uuid)"));
    for (const QString& id : IDs) {
        // The query object is shared by all rounds, so the previous result is closed before the
        // next ID is set and opened.
        q.Close();
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        if (q.IsEmpty())
            continue;
        auto t = [&q](const char* ime) { return q.FieldByName(QString::fromLatin1(ime)).AsString(); };
        TNalogZaPlacanje n;
        n.NazivDatotekeBarKoda = QUuid::createUuid().toString(QUuid::WithoutBraces);
        n.Hitnost = t("Hitnost");
        n.Valuta = t("Valuta").trimmed().isEmpty() ? QStringLiteral("EUR") : t("Valuta").trimmed();
        n.Iznos = q.FieldByName(QStringLiteral("Iznos")).AsCurrency();
        n.Platitelj1 = t("RONaziv1");
        n.Platitelj2 = t("RONaziv2");
        n.Platitelj3 = t("ROAdresa");
        n.Platitelj4 = t("ROPosta");
        n.PlatiteljZiroRacun = t("PlatiteljZiro");
        n.PlatiteljModel = t("ModelZaduzenja");
        n.PlatiteljPozivNaBroj = t("PozivNaBrojZaduzenja");
        n.Primatelj1 = t("PP1");
        n.Primatelj2 = t("PP2");
        n.Primatelj3 = t("PP3");
        // PP4 is the partner's second name: it goes on the fourth line, after street and place, as
        // TNalogZaPlacanje orders the recipient's lines.
        n.Primatelj4 = t("PP4");
        n.PrimateljRacun = t("PPZiroRacun");
        n.PrimateljModel = t("ModelOdobrenja");
        n.PrimateljPozivNaBroj = t("PozivNaBrojOdobrenja");
        n.PrimateljSifra = t("Sifra");
        n.PrimateljOpis = t("Opis");
        // A null date stays an invalid QDate, which the slip record reads as no execution date;
        // the invoice date likewise stays an empty string.
        if (!q.FieldByName(QStringLiteral("Datum")).IsNull())
            n.Datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
        if (!q.FieldByName(QStringLiteral("DatumRacuna")).IsNull())
            n.DatumRacunaZaOpis = q.FieldByName(QStringLiteral("DatumRacuna"))
                                      .AsDateTime()
                                      .date()
                                      .toString(QStringLiteral("dd.MM.yyyy"));
        r << n;
    }
    return r;
}

// The column name and the keys become part of the SQL text, so the name passes through
// Identifikator and each key through KljucLiteral; an ID that yields an empty literal is left out
// of the list.
void OznaciNaloge(ado::TADOConnection& conn, const QStringList& IDs, const QString& stupac) {
    if (IDs.isEmpty())
        return;
    QStringList kljucevi;
    for (const QString& id : IDs)
        if (const QString k = funkcije::KljucLiteral(id); !k.isEmpty())
            kljucevi << k;
    framework::Izvrsi(conn, "UPDATE Nalozi SET " + framework::Identifikator(stupac) + " = 1 WHERE ID IN (" +
                                kljucevi.join(", ") + ")");
}

rtl::Currency IznosNeplacenihNaloga(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                    const QDate& doDatuma) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // An order whose Placeno is null counts as unpaid. Without a date limit undated orders are
    // summed too; with one they drop out, because a null Datum fails the comparison. The outer
    // ISNULL gives 0 when no order matches.
    q.SQL.SetText(
        QStringLiteral("SELECT ISNULL(SUM(Iznos), 0) AS Iznos FROM Nalozi WHERE RadnaOrganizacijaID = "
                       "CAST(:ro AS uuid) AND ISNULL(Placeno, 0) = 0 AND (CAST(:do1 AS timestamp) IS NULL "
                       "OR Datum < :do1)"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    // The limit is the midnight after the last day: for 31.03. the test is Datum < 01.04. 00:00,
    // so an order with a time of day on 31.03. still counts. An invalid date is sent as null,
    // which lifts the limit.
    q.Parameters.ParamByName(QStringLiteral("do1"))
        .SetValue(doDatuma.isValid() ? QVariant(QDateTime(doDatuma.addDays(1), QTime(0, 0))) : QVariant());
    q.Open();
    return q.FieldByName(QStringLiteral("Iznos")).AsCurrency();
}

// Collects all problems instead of stopping at the first, and also switches off the options that
// cannot apply, so the caller's three flags may change. Exactly 100 orders pass.
QStringList ProvjeriOpcijeIspisaNaloga(int brojNaloga, const QString& vrsta, bool& pdf, bool& maska,
                                       bool& barkod) {
    QStringList r;
    const bool hub3a = vrsta == QStringLiteral("HUB3A");
    if (brojNaloga > 100)
        r << QStringLiteral("- Ne možete ispisivati više od 100 naloga za plaćanje od jednom.");
    if (barkod && !hub3a) {
        r << QStringLiteral("- Ispis 2D barkoda je moguć samo na HUB 3A.");
        barkod = false;
    }
    if (pdf && !hub3a) {
        r << QStringLiteral("- Formiranje PDF-a je moguće samo za HUB 3A.");
        pdf = false;
    }
    // Must follow the PDF test, because it reads the flag that test may just have cleared. For
    // "HUB3" with PDF and mask ticked, pdf becomes false first, then the mask is refused too: two
    // messages, both flags off.
    if (maska && !pdf) {
        r << QStringLiteral("- Formiranje PDF-a s maskom je moguće samo ako je čekirano Formiraj PDF.");
        maska = false;
    }
    return r;
}

} // namespace ledger::nalozi
