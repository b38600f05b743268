/*
 * Lists the settings still missing before documents and receipts can be issued, each paired with
 * the place in the program where it is entered. The checks only read the database, and they go on
 * after a gap so that the whole list appears at once. ZaGotovinskiRacun builds on ZaBrojDokumenta,
 * which builds on oznakaVrste, while ZaPrveRacune surveys the whole setup of an entity on its own.
 * The lists then go to one of two message builders: PorukaKorisniku names only what is missing,
 * and ObavijestAdministratoru adds where to enter it.
 */
#include "funkcije/PreduvjetiIzdavanja.h"

#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QUuid>

namespace funkcije {

namespace {

// A key as the statements' uuid parameter; null (matching no row) when the text is no GUID.
QVariant kljucPreduvjeta(const QString& id) {
    // Surrounding blanks are dropped, and the text may come with or without braces. The all-zero
    // GUID counts as null too. A comparison with a null parameter is never true in SQL, so a bad
    // key finds no row instead of raising a cast error.
    const QUuid u = QUuid::fromString(id.trimmed());
    return u.isNull() ? QVariant() : QVariant(u.toString(QUuid::WithoutBraces));
}

// A text of blanks alone counts as missing, like null.
bool bezVrijednosti(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

const QString kSubjektFiskalizacija = QStringLiteral(
    "Program > Poslovni subjekti, stranica \"Fiskalizacija\", polje \"Datum kontrole fiskalizacije\"");
const QString kSubjektOdgovorna = QStringLiteral(
    "Program > Poslovni subjekti, stranica \"Prodaja\", polje \"Ime i prezime odgovorne osobe\"");
const QString kSubjektPDV = QStringLiteral("Program > Poslovni subjekti, stranica \"Pravnost i PDV\"");
const QString kSubjektNaziv1 =
    QStringLiteral("Program > Poslovni subjekti, stranica \"Općenito\", polje \"Naziv 1\"");
// Besides being shown, this text identifies the entries about a kind's mark: ZaGotovinskiRacun
// removes entries by comparing gdje with it. An entry about anything else must not use it, or it
// would vanish from that list.
const QString kVrstaOznaka =
    QStringLiteral("Prodaja > Dokumenti, stranica \"Fiskalizacija\", polje \"Fiskalna oznaka blagajne\"");
const QString kJedinicaOznaka = QStringLiteral(
    "Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", polje \"Oznaka posl. prostora\"");
const QString kJedinicaSlijednost = QStringLiteral(
    "Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", polje \"Oznaka slijednosti\" (P ili N)");
const QString kJedinicaCertifikat = QStringLiteral(
    "Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\": ponovno spremite certifikat i lozinku");
const QString kDjelatnici =
    QStringLiteral("Prodaja > Matični podaci > Djelatnici / Operateri, stranica \"Fiskalizacija\"");
const QString kOdlazakUMinus = QStringLiteral(
    "Program > Matični podaci > Korisnici, stranica \"Robno\", pravo \"Dozvoli odlazak robe u minus\" (ili "
    "Program > Poslovni subjekti, stranica \"Robno\", polje \"Ne provjeravaj odlazak robe u minus\")");
const QString kKPDUvoz =
    QStringLiteral("Prodaja > Klasifikacija prema djelatnostima, \"Uvoz iz datoteke...\"");
const QString kKPDSektor = QStringLiteral(
    "Prodaja > Artikli: Roba/Usluge, \"KPD izbornik\" > \"Skupine KPD\", stupac \"KoristiSe\"");

// Gives an empty text when the key is no GUID or matches no kind; oznakaVrste replaces that with
// words of its own.
QString nazivVrste(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID) {
    return framework::Skalar(conn, "SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = CAST(:d AS uuid)",
                             {{"d", kljucPreduvjeta(dokumentFakturiranjaID)}})
        .toString();
}

// Shared by the check of one chosen kind and the check of the usual kinds by name, so that both
// report the gap in the same words and with the same place.
NedostajuciPodatak oznakaVrsteNaziva(const QString& naziv) {
    return {QStringLiteral("fiskalna oznaka blagajne vrste dokumenta \"%1\"").arg(naziv), kVrstaOznaka};
}

} // namespace

// Gives a list of one entry or none, so that callers can append it directly. The name is read only
// once the mark is found missing; a kind that cannot be found has no mark either and is reported
// as not chosen.
QList<NedostajuciPodatak> PreduvjetiIzdavanja::oznakaVrste(const QString& dokumentFakturiranjaID) const {
    const QVariant oznaka = framework::Skalar(
        conn_, "SELECT FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti WHERE ID = CAST(:d AS uuid)",
        {{"d", kljucPreduvjeta(dokumentFakturiranjaID)}});
    if (!bezVrijednosti(oznaka))
        return {};
    const QString naziv = nazivVrste(conn_, dokumentFakturiranjaID);
    return {oznakaVrsteNaziva(naziv.isEmpty() ? QStringLiteral("(nije izabrana)") : naziv)};
}

QList<NedostajuciPodatak> PreduvjetiIzdavanja::ZaBrojDokumenta(const QString& poslovnaJedinicaID,
                                                               const QString& dokumentFakturiranjaID) const {
    QList<NedostajuciPodatak> n;
    // Mark and name come back in one text, so one query serves both the test and the message.
    // Without coalesce, a null in either column would make the whole text null and a filled mark
    // would look missing.
    const QVariant pj =
        framework::Skalar(conn_,
                          "SELECT coalesce(FiskalnaOznakaPJ, '') || '|' || coalesce(Naziv, '') "
                          "FROM FakturiranjePoslovneJedinice WHERE ID = CAST(:pj AS uuid)",
                          {{"pj", kljucPreduvjeta(poslovnaJedinicaID)}});
    // Only the part before the first bar is the mark, and the name is everything after it:
    // "PP1|Trgovina|Centar" gives the mark PP1 and the name "Trgovina|Centar". When no unit
    // matches, the mark is empty and is reported with an empty name.
    const QString oznakaPJ = pj.toString().section('|', 0, 0).trimmed();
    if (oznakaPJ.isEmpty())
        n << NedostajuciPodatak{QStringLiteral("oznaka poslovnog prostora poslovne jedinice \"%1\"")
                                    .arg(pj.toString().section('|', 1)),
                                kJedinicaOznaka};
    n << oznakaVrste(dokumentFakturiranjaID);
    return n;
}

QList<NedostajuciPodatak>
PreduvjetiIzdavanja::ZaGotovinskiRacun(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                       const QString& dokumentFakturiranjaID) const {
    QList<NedostajuciPodatak> n;
    // Null stands for an empty date and for an entity that was not found; both are reported as a
    // missing date.
    if (framework::Skalar(
            conn_, "SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)",
            {{"ro", kljucPreduvjeta(radnaOrganizacijaID)}})
            .isNull())
        n << NedostajuciPodatak{QStringLiteral("datum kontrole fiskalizacije poslovnog subjekta"),
                                kSubjektFiskalizacija};
    // Brings in the unit's mark and the kind's mark, which a cash receipt needs as any numbered
    // document does. The kind's entry is taken out again below when no kind was passed, since
    // oznakaVrste reports an empty ID as a gap.
    n << ZaBrojDokumenta(poslovnaJedinicaID, dokumentFakturiranjaID);
    // No kind chosen yet: what the entity and the unit need; the kind's mark is asked with the kind.
    if (dokumentFakturiranjaID.trimmed().isEmpty())
        n.removeIf([](const NedostajuciPodatak& p) { return p.gdje == kVrstaOznaka; });
    // The same layout as in ZaBrojDokumenta, with the sequence mark before the bar. A unit that
    // does not exist is therefore reported twice, once for each mark.
    const QVariant pj =
        framework::Skalar(conn_,
                          "SELECT coalesce(FisOznakaSlijednosti, '') || '|' || coalesce(Naziv, '') "
                          "FROM FakturiranjePoslovneJedinice WHERE ID = CAST(:pj AS uuid)",
                          {{"pj", kljucPreduvjeta(poslovnaJedinicaID)}});
    if (pj.toString().section('|', 0, 0).trimmed().isEmpty())
        n << NedostajuciPodatak{
            QStringLiteral("oznaka slijednosti poslovne jedinice \"%1\"").arg(pj.toString().section('|', 1)),
            kJedinicaSlijednost};
    return n;
}

// The entries stand in the order in which the checks run, and the administrator's notice keeps
// that order. Only the entity's own row, its VAT position and its selling units, together with its
// stock-check setting, depend on the ID. Document kinds, employees, user rights and the KPD tables
// are read for the whole database, so their gaps show for any entity.
QList<NedostajuciPodatak> PreduvjetiIzdavanja::ZaPrveRacune(const QString& radnaOrganizacijaID) const {
    QList<NedostajuciPodatak> n;
    // Converted once for the parameterised statements here. USustavuPDVaOdredenNaDan makes its own
    // literal and so gets the original text instead.
    const QVariant ro = kljucPreduvjeta(radnaOrganizacijaID);
    if (framework::Skalar(
            conn_, "SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)",
            {{"ro", ro}})
            .isNull())
        n << NedostajuciPodatak{QStringLiteral("datum kontrole fiskalizacije poslovnog subjekta"),
                                kSubjektFiskalizacija};
    // The helper is used instead of a plain null test because a name left as blanks is no name
    // either.
    if (bezVrijednosti(framework::Skalar(
            conn_, "SELECT ImeOdgovorneOsobe FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)",
            {{"ro", ro}})))
        n << NedostajuciPodatak{QStringLiteral("ime i prezime odgovorne osobe poslovnog subjekta"),
                                kSubjektOdgovorna};
    // The name an invoice prints is "Naziv 1": an entity made by the start-up's "Ažuriranje" and renamed
    // only in "Naziv" would issue its invoices as "NOVA".
    if (framework::Skalar(
            conn_,
            "SELECT trim(coalesce(Naziv1, '')) = 'NOVA' AND trim(coalesce(Naziv, '')) <> 'NOVA' "
            "FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)",
            {{"ro", ro}})
            .toBool())
        n << NedostajuciPodatak{
            QStringLiteral("naziv poslovnog subjekta na računima (\"Naziv 1\" je još \"NOVA\")"),
            kSubjektNaziv1};
    // Whether the entity is in the VAT system, which only the administrator can say (a period of
    // today or the entity's own mark): undetermined, cash receipts are refused for it.
    if (!USustavuPDVaOdredenNaDan(conn_, radnaOrganizacijaID, QDateTime::currentDateTime()))
        n << NedostajuciPodatak{
            QStringLiteral("razdoblje pravnosti i PDV-a poslovnog subjekta za današnji datum (je li u "
                           "sustavu PDV-a)"),
            kSubjektPDV};
    // Kinds are looked up by name, so a renamed or deleted one finds no row, max gives null and
    // its mark is reported as missing. Where several kinds share a name, one filled mark is
    // enough: of '' and '2' the maximum is '2'.
    for (const QString& naziv :
         {QStringLiteral("Računi"), QStringLiteral("Računi po otpremnicama"),
          QStringLiteral("Računi krajnja potrošnja"), QStringLiteral("Gotovinski računi")})
        if (bezVrijednosti(
                framework::Skalar(conn_,
                                  "SELECT max(trim(FiskalnaOznakaBlagajne::text)) FROM FakturiranjeDokumenti "
                                  "WHERE Naziv = :n",
                                  {{"n", naziv}})))
            n << oznakaVrsteNaziva(naziv);
    // The entity's selling units: the one it sells from by default first, every other by name.
    const QString jedinice =
        framework::Skalar(
            conn_,
            "SELECT string_agg(coalesce(FiskalnaOznakaPJ, '') || '|' || coalesce(FisOznakaSlijednosti, '') "
            "|| "
            "'|' || CASE WHEN trim(coalesce(FisCertifikatFile, '')) <> '' AND NOT FiskalniKljucPohranjen(ID) "
            "THEN 'bez' ELSE '' END || '|' || coalesce(Naziv, ''), E'\\n' ORDER BY Naziv) "
            "FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) "
            "AND coalesce(Prodaja, 0) = 1",
            {{"ro", ro}})
            .toString();
    // Aggregating no rows gives null, hence an empty text. Each unit contributes at least its
    // three bars, even with all its columns empty, so an empty text can only mean that no unit is
    // marked for sale; the loop below then has nothing to do.
    if (jedinice.isEmpty())
        n << NedostajuciPodatak{QStringLiteral("poslovna jedinica s označenom prodajom"),
                                QStringLiteral("Prodaja > Poslovne jedinice, polje \"Prodaja\"")};
    // One line is one unit, as mark, sequence mark, key state and name. The line
    // "PP1||bez|Trgovina" has its mark, lacks the sequence mark and lacks the stored key, so it
    // adds two entries for Trgovina.
    for (const QString& j : jedinice.split('\n', Qt::SkipEmptyParts)) {
        // The name stands last and is taken from the third bar to the end of the line, so a bar
        // within it does no harm.
        const QString naziv = j.section('|', 3);
        if (j.section('|', 0, 0).trimmed().isEmpty())
            n << NedostajuciPodatak{
                QStringLiteral("oznaka poslovnog prostora poslovne jedinice \"%1\"").arg(naziv),
                kJedinicaOznaka};
        if (j.section('|', 1, 1).trimmed().isEmpty())
            n << NedostajuciPodatak{QStringLiteral("oznaka slijednosti poslovne jedinice \"%1\"").arg(naziv),
                                    kJedinicaSlijednost};
        // The query writes this word only for a unit that has a certificate file but no stored
        // key. A unit without a certificate file gets no entry here.
        if (j.section('|', 2, 2) == QLatin1String("bez"))
            n << NedostajuciPodatak{
                QStringLiteral(
                    "ključ certifikata poslovne jedinice \"%1\" pohranjen za korisnike bez lozinke "
                    "certifikata")
                    .arg(naziv),
                kJedinicaCertifikat};
    }
    // An invoice names the employee who issues it ("Fakturira"), chosen from the active ones; a cash
    // receipt's employee signs in at the till with his mark, OIB and identifier.
    if (framework::Skalar(conn_,
                          "SELECT count(*) FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 "
                          "AND ISNULL(Oznaka, '') <> '' AND ISNULL(OIB, '') <> '' AND "
                          "ISNULL(Identifikator, '') <> ''")
            .toInt() == 0)
        n << NedostajuciPodatak{
            QStringLiteral("djelatnik koji izdaje račune, s oznakom, OIB-om i identifikatorom za prijavu"),
            kDjelatnici};
    // Goods sold beyond their stock are let go by a user who holds the right and authorizes the line;
    // the owner is not offered for that (he signs in apart), so a program user must hold it.
    if (!framework::Skalar(conn_,
                           "SELECT ISNULL(RobnoNeProvjeravajOdlazakRobeUMinus, 0) FROM RadneOrganizacije "
                           "WHERE ID = CAST(:ro AS uuid)",
                           {{"ro", ro}})
             .toBool() &&
        framework::Skalar(
            conn_, "SELECT count(*) FROM Prava INNER JOIN sysusers ON sysusers.uid = Prava.UserID "
                   "WHERE sysusers.name <> 'dbo' AND ISNULL(Prava.RobnoDozvoliOdlazakRobeUMinus, 0) = 1")
                .toInt() == 0)
        n << NedostajuciPodatak{
            QStringLiteral("korisnik s pravom \"Dozvoli odlazak robe u minus\" (odobrava prodaju robe "
                           "koje nema na zalihi)"),
            kOdlazakUMinus};
    // The sector is asked about only once the classification has rows, so an empty KPD table adds
    // one entry, the import, and not a second one that cannot be settled before it.
    if (framework::Skalar(conn_, "SELECT count(*) FROM KPD").toInt() == 0)
        n << NedostajuciPodatak{QStringLiteral("uvezena KPD klasifikacija"), kKPDUvoz};
    else if (framework::Skalar(conn_, "SELECT count(*) FROM KPDSektori WHERE coalesce(KoristiSe, 0) = 1")
                 .toInt() == 0)
        n << NedostajuciPodatak{QStringLiteral("KPD sektor koji se koristi"), kKPDSektor};
    return n;
}

// Leaves out p.gdje, since the closing sentence sends the user to the administrator. An empty list
// still gives the introduction and that sentence, so the caller has to test the list before
// showing the text.
QString PreduvjetiIzdavanja::PorukaKorisniku(const QString& uvod,
                                             const QList<NedostajuciPodatak>& nedostaje) {
    // Each item starts with its own line break, so this one leaves a blank line between the
    // introduction and the list.
    QString t = uvod + QStringLiteral("\r\n");
    for (const NedostajuciPodatak& p : nedostaje)
        t += QStringLiteral("\r\n- ") + p.podatak;
    return t + QStringLiteral("\r\n\r\nTe podatke postavlja administrator programa.");
}

QString PreduvjetiIzdavanja::ObavijestAdministratoru(const QList<NedostajuciPodatak>& nedostaje) {
    // An empty text tells the caller that there is nothing to announce.
    if (nedostaje.isEmpty())
        return {};
    QString t = QStringLiteral("Prije prvog računa i prvog gotovinskog računa postavite:\r\n");
    for (const NedostajuciPodatak& p : nedostaje)
        t += QStringLiteral("\r\n- ") + p.podatak + QStringLiteral(": ") + p.gdje;
    return t;
}

} // namespace funkcije
