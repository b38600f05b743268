/*
 * Checks and cleans a business unit's row before it is saved, explains why a unit cannot be
 * deleted or changed, and prepares its premises data, working-hours confirmation and certificate
 * key. A save goes through ProvjeriSpremanje, which rewrites the row and asks the database about
 * the other units and about invoices already closed. The rights texts come from the server's own
 * privilege functions, asked over the same connection. The certificate methods turn the stored
 * password into clear text and leave the reading of the file, and the storing or deleting of the
 * key, to the fiskal functions. Refusals and notices come back as values for the caller to show.
 */
#include "masterdata/PravilaPoslovneJedinice.h"

#include "fiskal/Certifikat.h"
#include "fiskal/Potpisnik.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/Upiti.h"
#include "masterdata/ERacunRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace masterdata {

namespace {

// The pattern accepts the empty string, so a unit without a mark passes here. Only the plain
// letters A-Z in either case and digits match: "PP1" passes, "PP-1" and "Č1" do not.
bool samoSlovaIBrojke(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]*$"));
    return re.match(s).hasMatch();
}

QString guid(const QString& id) {
    return funkcije::GuidLiteral(id);
}

} // namespace

QString PravilaPoslovneJedinice::PorukaOznakeNacinaPlacanja() {
    return QStringLiteral(
        "Krivo unesena fiskalna oznaka načina plaćanja za ostalo.\r\nOznaka može biti: G / C / K / O / T");
}

// Works on the caller's string, which is trimmed and upper-cased even when the answer is true: " g
// " comes back as "G". An empty value is accepted, since the mark is optional.
bool PravilaPoslovneJedinice::ProvjeraOznakeNacinaPlacanjaOstalo(QString& oznaka) {
    oznaka = oznaka.trimmed().toUpper();
    if (!oznaka.isEmpty() && !QStringList{"G", "C", "K", "O", "T"}.contains(oznaka)) {
        oznaka.clear();
        return false;
    }
    return true;
}

// The first failed check returns at once, so their order decides which message is seen. Changes
// made to the row up to that point stay in it after a refusal, while the steps further down have
// not run yet.
Greska PravilaPoslovneJedinice::ProvjeriSpremanje(Zapis& z) const {
    // The contact and the restriction flag have a meaning only together with a partner, so they
    // are emptied with it and cannot stay behind pointing to the partner that was removed.
    if (z.value("PoslovniPartnerID").isEmpty()) {
        z["PoslovniPartnerKontaktID"].clear();
        z["PoslovniPartnerStrogoOgranici"].clear();
    }
    const QString id = z.value("ID");
    const QString ro = z.value("RadnaOrganizacijaID");
    // Tells whether another unit of the same entity meets a condition. The condition is pasted
    // into the SQL as it is, so a caller must quote the values in it. IS DISTINCT FROM keeps the
    // unit's own row out of the count and, unlike <>, still gives true or false when one side is
    // NULL.
    auto daljnja = [&](const QString& uvjet) {
        return conn_
                   .ExecuteScalar(
                       "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                       guid(ro) + " AND ID IS DISTINCT FROM " + guid(id) + " AND " + uvjet)
                   .toInt() > 0;
    };
    // The query runs only when the box is ticked on this unit. The rule holds within one entity,
    // so units of two entities may each be the main warehouse.
    if (z.value("WebGlavnoSkladiste") == "1" && daljnja("WebGlavnoSkladiste = 1"))
        return {"Samo jedna poslovna jedinica može biti označena kao glavno skladište.", "Općenito",
                "WebGlavnoSkladiste"};
    QString placanje = z.value("FisNacinPlacanjaZaOstalo");
    const bool placanjeOk = ProvjeraOznakeNacinaPlacanjaOstalo(placanje);
    // Written back before the result is tested, so a wrong mark is already emptied in the row when
    // the refusal is returned.
    z["FisNacinPlacanjaZaOstalo"] = placanje;
    if (!placanjeOk)
        return {PorukaOznakeNacinaPlacanja(), "Ostalo", "FisNacinPlacanjaZaOstalo"};
    // The pair "\r\n" has to be replaced first: "a\r\nb" then becomes "a b", while replacing the
    // single characters first would leave two spaces.
    for (const char* memo : {"FisRadnoVrijeme", "FisSpecificnaNamjena", "FisOstaliTipPoslovnogProstora"})
        z[memo] = z.value(memo).replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    QString izvoz = z.value("OznakaDatotekeIzvoza");
    // Removes the characters Windows does not allow in file names. This is done without a message:
    // "a/b:1" is saved as "ab1".
    izvoz.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    z["OznakaDatotekeIzvoza"] = izvoz;
    if (z.value("PovratnaNaknada") == "1" && z.value("PorezNaPotrosnju") == "1")
        return {"Istovremeno ne mogu biti označene Povratna naknada i Porez na potrošnju.", "Općenito",
                "PovratnaNaknada"};
    const QString oznaka = z.value("FiskalnaOznakaPJ").trimmed();
    z["FiskalnaOznakaPJ"] = oznaka;
    // Asked before the checks of the mark's form, so a unit with closed invoices gets this reason
    // even when the new mark is also too long or has a wrong character.
    if (IzdaniSDrugomOznakom(oznaka, id))
        return {"Oznaka poslovnog prostora ne može se promijeniti: s postojećom oznakom već su izdani računi "
                "ove poslovne jedinice, a broj izdanog računa se ne mijenja.",
                "Fiskalizacija", "FiskalnaOznakaPJ"};
    if (!samoSlovaIBrojke(oznaka))
        return {"Fiskalna oznaka poslovnog prostora može sadržavati samo slova slova (A-Z) i brojeve (0-9).",
                "Fiskalizacija", "FiskalnaOznakaPJ"};
    // Six characters pass and seven are refused. The check above has already limited the mark to
    // plain letters and digits, so the size is the number of characters.
    if (oznaka.size() > 6)
        return {"Fiskalna oznaka može biti duljine do 6 znakova.", "Fiskalizacija", "FiskalnaOznakaPJ"};
    // An empty mark is not compared, so more than one unit may be without one. The comparison
    // stays within the entity, and the same mark may exist under another.
    if (!oznaka.isEmpty() && daljnja("FiskalnaOznakaPJ = " + rtl::QuotedStr(oznaka)))
        return {kPostojiFiskalnaOznaka, "Fiskalizacija", "FiskalnaOznakaPJ"};
    z["FisOznakaZatvaranja"] = z.value("FisOznakaZatvaranja").trimmed().toUpper();
    if (!z.value("FisOznakaZatvaranja").isEmpty() && z.value("FisOznakaZatvaranja") != "Z")
        return {"Neispravno upisana Oznaka zatvaranja.", "Fiskalizacija", "FisOznakaZatvaranja"};
    z["FisOznakaSlijednosti"] = z.value("FisOznakaSlijednosti").trimmed().toUpper();
    if (!QStringList{"", "P", "N"}.contains(z.value("FisOznakaSlijednosti")))
        return {"Neispravno upisana Oznaka slijednosti.", "Fiskalizacija", "FisOznakaSlijednosti"};
    // The names are normalised last, so a row refused by a check above keeps them as they were
    // typed.
    for (const char* n : {"Naziv", "Oznaka"})
        z[n] = NormalizirajNaziv(z.value(n), 50);
    return {};
}

// The stored mark is read from the database, not from the row being edited, because only the table
// still holds the old value. With "PP1" stored and a closed invoice, "PP2" gives a count of 1 and
// "PP1" gives 0. An empty stored mark is in the NOT IN list, so a first mark can still be given
// later. Emptying a mark that is in use counts as a change too.
bool PravilaPoslovneJedinice::IzdaniSDrugomOznakom(const QString& oznaka, const QString& id) const {
    return conn_
               .ExecuteScalar(
                   "SELECT count(*) FROM FakturiranjePoslovneJedinice pj WHERE pj.ID = " + guid(id) +
                   " AND coalesce(trim(pj.FiskalnaOznakaPJ::text), '') NOT IN ('', " +
                   rtl::QuotedStr(oznaka) +
                   ") AND EXISTS (SELECT 1 FROM FakturiranjeZaglavlja z WHERE z.PoslovnaJedinicaID = "
                   "pj.ID AND ISNULL(z.Zakljucen, 0) = 1)")
               .toInt() > 0;
}

// One count decides whether the delete is refused. The names for the message are read only when
// there is something to refuse.
QString PravilaPoslovneJedinice::ZabranaBrisanja(const QString& ID) const {
    const int kontakti =
        conn_
            .ExecuteScalar(
                "SELECT count(*) FROM PoslovniPartneriKontakti WHERE ZaduzenjePoslovnaJedinicaID = " +
                guid(ID))
            .toInt();
    if (kontakti == 0)
        return {};
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The LEFT JOIN keeps the unit's row when it has no partner set, so the unit's name can still
    // be shown.
    q.SQL.SetText("SELECT pj.Naziv, pp.Naziv1 FROM FakturiranjePoslovneJedinice pj "
                  "LEFT JOIN PoslovniPartneri pp ON pp.ID = pj.PoslovniPartnerID WHERE pj.ID = :id");
    q.Parameters.ParamByName("id").SetValue(ID);
    q.Open();
    return "Prvo uklonite matični podataka u Poslovnim partnerima\r\n- PP: " +
           q.FieldByName("Naziv1").AsString() +
           "\r\n(sekcija Kontakti - PJ zaduženja: " + q.FieldByName("Naziv").AsString() + ").";
}

QString PravilaPoslovneJedinice::ZabranaPrava(const QString& radnja,
                                              const QList<QPair<QString, QString>>& natpisi) const {
    const QString tablica = QStringLiteral("'fakturiranjeposlovnejedinice'");
    // A unit's writes are granted column by column where its stored credentials are held: a new
    // unit may be written when any column may (asked before the insert); an update is asked only
    // after the server refused one, and a delete is granted on the table alone.
    const QString provjera = radnja == QLatin1String("INSERT") ? QStringLiteral("has_any_column_privilege")
                                                               : QStringLiteral("has_table_privilege");
    // The cast turns the server's boolean into 1 or 0, which toInt can compare. Anything but 1
    // goes on to the explanation.
    if (conn_.ExecuteScalar("SELECT " + provjera + "(" + tablica + ", " + rtl::QuotedStr(radnja) + ")::int")
            .toInt() == 1)
        return {};
    QStringList moduli;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT Modul FROM ModuliTablice WHERE lower(Tablica::text) = "
                                 "'fakturiranjeposlovnejedinice' AND Modul <> '' ORDER BY Modul"));
    q.Open();
    for (; !q.Eof(); q.Next())
        moduli << "\"" + q.FieldByName("Modul").AsString() + "\"";
    // The ending shared by the three refusals. With modules A and B it reads: korisnik s pravima
    // modula "A", "B", followed by who grants the rights. When no module is listed for the table,
    // the administrator is named instead.
    const QString tko = (moduli.isEmpty() ? QStringLiteral("administrator")
                                          : QStringLiteral("korisnik s pravima modula ") +
                                                moduli.join(QStringLiteral(", "))) +
                        QStringLiteral("; prava daje administrator u prozoru \"Korisnici\".");
    if (radnja == QLatin1String("INSERT"))
        return QStringLiteral("Nemate pravo dodati poslovnu jedinicu: nove poslovne jedinice upisuje ") + tko;
    if (radnja == QLatin1String("DELETE"))
        return QStringLiteral("Nemate pravo obrisati poslovnu jedinicu: poslovne jedinice briše ") + tko;
    // Reached for an update. Each column in natpisi costs one query, and its name is lower-cased
    // because has_column_privilege takes the name literally while PostgreSQL folds unquoted names
    // to lower case. The function raises an error for a column that does not exist, so natpisi
    // must hold real columns of this table.
    QStringList smije;
    for (const auto& [stupac, natpis] : natpisi)
        if (conn_
                .ExecuteScalar("SELECT has_column_privilege(" + tablica + ", " +
                               rtl::QuotedStr(stupac.toLower()) + ", 'UPDATE')::int")
                .toInt() == 1)
            smije << natpis.trimmed();
    QString poruka =
        QStringLiteral("Nemate pravo mijenjati ove podatke poslovne jedinice: mijenja ih ") + tko;
    // With no column left to the user, the message ends with who may make the change, and the
    // advice to save again is omitted.
    if (!smije.isEmpty())
        poruka += QStringLiteral("\r\nSami možete mijenjati: ") + smije.join(QStringLiteral(", ")) +
                  QStringLiteral(". Odustanite od ostalih izmjena i spremite ponovno.");
    return poruka;
}

QString PravilaPoslovneJedinice::PohranaLozinkeCertifikata(const QString& upisano,
                                                           const QString& fiskalnaOznaka) {
    // The mask is what the box shows for a password already stored. Without this test, saving an
    // untouched box would store six asterisks as the password. The three cases give the same empty
    // answer, so the caller cannot tell them apart.
    if (upisano.isEmpty() || upisano == kMaska || fiskalnaOznaka.trimmed().isEmpty())
        return {};
    return SakrijTajnu(upisano);
}

QString PravilaPoslovneJedinice::LozinkaCertifikata(const QString& pohranjeno, bool noviNacin) {
    return funkcije::LozinkaCertifikataPJ(pohranjeno, noviNacin);
}

// The flag chooses which set of data is required, and the other set is not looked at. Values made
// only of spaces count as missing. The address refusal names the street column whichever of the
// five is blank, and the house number suffix is not asked for.
Greska PravilaPoslovneJedinice::ProvjeriProstor(const Zapis& z, bool bezFizickeAdrese) {
    if (bezFizickeAdrese) {
        if (z.value("FisOstaliTipPoslovnogProstora").trimmed().isEmpty())
            return {"Ako je poslovni prostor bez fizičke adrese onda morate popuniti podatak Ostali tipovi "
                    "poslovnog prostora.",
                    "Fiskalizacija", "FisOstaliTipPoslovnogProstora"};
        return {};
    }
    for (const char* c : {"FisAdresaUlica", "FisAdresaKucniBroj", "FisAdresaBrojPoste", "FisAdresaNaselje",
                          "FisAdresaOpcina"})
        if (z.value(c).trimmed().isEmpty())
            return {"Morate popuniti podatke o adresi poslovnog prostora.\r\n\r\n- Ulica, kućni broj (ili "
                    "bb), broj "
                    "pošte, naselje i općina su obavezni.\r\n- Dodatak kućnom broju nije obavezan i upisuje "
                    "se samo "
                    "ako postoji.",
                    "Fiskalizacija", "FisAdresaUlica"};
    return {};
}

fiskal::TPoslovniProstorZahtjev
PravilaPoslovneJedinice::ZahtjevPoslovnogProstora(const Zapis& z, const QDate& pocetakPrimjene,
                                                  const QString& oib, bool bezFizickeAdrese) {
    // Copies the values without judging them. ProvjeriProstor with the same flag tells whether
    // they are complete. Just one side of the address part is filled, the other-type text or the
    // address, and the other side keeps its initial state.
    fiskal::TPoslovniProstorZahtjev r;
    fiskal::TPoslovniProstor& pp = r.PoslovniProstor;
    pp.Oib = oib;
    pp.OznPoslProstora = z.value("FiskalnaOznakaPJ");
    fiskal::TAdresniPodatak& a = pp.AdresniPodatak;
    if (bezFizickeAdrese) {
        a.OstaliTipoviPP = z.value("FisOstaliTipPoslovnogProstora");
    } else {
        a.Ulica = z.value("FisAdresaUlica");
        a.KucniBroj = z.value("FisAdresaKucniBroj");
        a.KucniBrojDodatak = z.value("FisAdresaDodatakKucnomBroju");
        a.BrojPoste = z.value("FisAdresaBrojPoste");
        a.Naselje = z.value("FisAdresaNaselje");
        a.Opcina = z.value("FisAdresaOpcina");
    }
    pp.RadnoVrijeme = z.value("FisRadnoVrijeme");
    pp.DatumPocetkaPrimjene = pocetakPrimjene;
    // The comparison is exact and relies on the save having trimmed and upper-cased the mark.
    // Anything other than "Z" is sent as no closing mark.
    pp.OznakaZatvaranja =
        z.value("FisOznakaZatvaranja") == QLatin1String("Z") ? QStringLiteral("Z") : QString();
    return r;
}

QString PravilaPoslovneJedinice::NapomenaDatumaKontrole() {
    return QStringLiteral(
        "Za prijavu/izmjenu poslovnog prostora ili radnog vremena nije neophodno ali\r\nza daljnji "
        "rad morate upisati datum kontrole fiskalizacije za poslovni subjekt.\r\n[Program -> "
        "Matični podaci -> Poslovni subjekti -> Fiskalizacija ...]");
}

QString PravilaPoslovneJedinice::PotvrdiRadnoVrijeme(const QString& ID) const {
    if (ID.trimmed().isEmpty())
        return {};
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT FisDatumVrijemePrijaveNovogRadnogVremena FROM FakturiranjePoslovneJedinice WHERE ID = :id");
    q.Parameters.ParamByName("id").SetValue(ID);
    q.Open();
    // A confirmation already recorded is only reported back. A second call therefore leaves the
    // first time and the start date untouched.
    if (!q.IsEmpty() && !q.Fields(0).IsNull())
        return "Radno vrijeme je potvrđeno " + q.Fields(0).AsDateTime().toString("dd.MM.yyyy. HH:mm:ss") +
               ". ";
    // One reading of the server's clock for both columns: the confirmation and the start of the
    // new hours are the same moment.
    conn_.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemePrijaveNovogRadnogVremena = t.sada, "
        "FisDatumPocetkaPrimjene = t.sada FROM (SELECT getdate() AS sada) t WHERE ID = " +
        guid(ID));
    return QStringLiteral("Radno vrijeme je potvrđeno.");
}

QString PravilaPoslovneJedinice::PodaciCertifikataTekst(const fiskal::TX509Podaci& p, const QString& datoteka,
                                                        const QDateTime& sada) {
    // The file is looked for only after the reading has failed, to tell a missing file from one
    // that could not be opened.
    if (!p.UspjesnaObrada) {
        if (!QFileInfo::exists(datoteka))
            return "Datoteka certifikata ne postoji:\r\n" + datoteka;
        return "Certifikat nije moguće pročitati. Provjerite lozinku certifikata.\r\n\r\n" + p.PorukaGreske;
    }
    const QString fmt = QStringLiteral("dd.MM.yyyy. HH:mm:ss");
    QString s = "Podaci iz certifikata\r\n\r\nDatoteka: " + p.filename +
                "\r\nSubjekt: " + QString(p.x509_subject) + "\r\nOrganizacija: " + p.x509_sub_Organization +
                "\r\nOIB: " + QString(p.x509_sub_OIB) + "\r\nSerijski broj: " + p.x509_serialnumber +
                "\r\nIzdavatelj: " + p.x509_issuer + "\r\nVrijedi od: " + p.x509_notbefore.toString(fmt) +
                "\r\nVrijedi do: " + p.x509_notafter.toString(fmt);
    // Both limits are compared with the moment passed in, not with the clock, and both are
    // inclusive: a certificate that ends exactly at sada is not yet reported as expired. The data
    // above are shown in either case, with the warning after them.
    if (p.x509_notafter < sada)
        s += "\r\n\r\nCertifikat je istekao " + p.x509_notafter.toString(fmt) +
             ". Obnovu certifikata obavite u Registracijskom uredu FINA-e.";
    else if (p.x509_notbefore > sada)
        s += "\r\n\r\nCertifikat još ne vrijedi.";
    return s;
}

QString PravilaPoslovneJedinice::NapraviMapu(const QString& mapaPodataka, const QString& ime) {
    const QString put = QDir(mapaPodataka).filePath(ime);
    // mkpath also creates missing parent folders and answers true when the folder already exists,
    // so only a real failure gives the empty path.
    if (!QDir().mkpath(put))
        return {};
    return QDir::toNativeSeparators(put) + QDir::separator();
}

// The list has three entries in this order even when a folder could not be made. The empty string
// keeps its place, so the caller can read the entries by position.
QStringList PravilaPoslovneJedinice::ZadaneMapeCertifikata(const QString& mapaPodataka) {
    QStringList mape;
    for (const char* ime : {"certifikati", "zahtjevi", "odgovori"})
        mape << NapraviMapu(mapaPodataka, ime);
    return mape;
}

QString PravilaPoslovneJedinice::ProvjeriCertifikat(const QString& mapa, const QString& datoteka,
                                                    const QString& pohranjenaLozinka, const QDateTime& sada) {
    // The same path goes to the reader and to the text, so a message about a missing file names
    // the one that was tried. QDir::filePath returns an absolute file name unchanged, without the
    // folder.
    const QString put = QDir(mapa).filePath(datoteka);
    return PodaciCertifikataTekst(fiskal::PodaciCertifikata(put, LozinkaCertifikata(pohranjenaLozinka, true)),
                                  put, sada);
}

QString PravilaPoslovneJedinice::PohraniKljucCertifikata(const QString& ID, const QString& mapa,
                                                         const QString& datoteka,
                                                         const QString& pohranjenaLozinka) const {
    return fiskal::PohraniKljucJedinice(conn_, ID, QDir(mapa).filePath(datoteka),
                                        LozinkaCertifikata(pohranjenaLozinka, true));
}

QString PravilaPoslovneJedinice::UskladiKljucCertifikata(const QString& ID, const QString& mapa,
                                                         const QString& datoteka,
                                                         const QString& pohranjenaLozinka) const {
    // A missing file name or a missing password is treated as a certificate that was taken away.
    // The user is told only when a key was really deleted, so saving a unit that never had one
    // stays silent.
    if (datoteka.trimmed().isEmpty() || pohranjenaLozinka.isEmpty()) {
        if (!fiskal::ObrisiKljucJedinice(conn_, ID))
            return {};
        return QStringLiteral(
            "Certifikat poslovne jedinice nije postavljen pa je obrisan ključ certifikata pohranjen za "
            "korisnike "
            "bez lozinke certifikata: njihovi računi ostaju bez zaštitnog koda dok ne spremite certifikat.");
    }
    const QString greska = PohraniKljucCertifikata(ID, mapa, datoteka.trimmed(), pohranjenaLozinka);
    if (greska.isEmpty())
        return {};
    // The old key is deleted only after the new one could not be stored. The text mentions the
    // deletion only if there was a key to delete. The reason is joined after arg() has filled %1,
    // so a percent sign inside it is left as it is.
    const bool obrisan = fiskal::ObrisiKljucJedinice(conn_, ID);
    return QStringLiteral("Ključ certifikata nije pohranjen za korisnike bez lozinke certifikata (%1njihovi "
                          "računi ostaju bez zaštitnog koda dok ga ne pohranite).\r\n\r\n")
               .arg(obrisan ? QStringLiteral("prijašnji ključ je obrisan pa ") : QString()) +
           greska;
}

} // namespace masterdata
