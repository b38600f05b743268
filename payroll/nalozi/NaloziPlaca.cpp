/*
 * Turns the results of a payroll or other-income run into payment orders, each holding the data of
 * a printed slip beside the data of a SEPA transaction. OdaberiObracune must come first: it stores
 * the run, the several-runs switch and the JOPPD label from which filtar builds the condition
 * shared by the list and order queries, except that of the crisis tax. Lista then offers the items
 * to check, and Nalozi takes their identifiers back, reads payer and run, and hands over to one
 * method per kind of order. Each of these starts its orders with novi and fills in the payee.
 * Nothing here writes to the database or to a file.
 */
#include "payroll/nalozi/NaloziPlaca.h"

#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QHash>
#include <QSet>

namespace payroll::nalozi {

namespace {

// Gives the key as an SQL literal that can be joined into a statement. When KljucLiteral returns
// nothing, the text becomes NULL::uuid, so the statement stays valid and a comparison such as ID =
// NULL::uuid matches no row instead of breaking the syntax.
QString K(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

// Reads a column of the current row by its name in the SELECT, so the aliases in the queries below
// and the names passed here must be changed together.
QString T(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString();
}

// An amount of an order, in whole cents: the columns keep four decimals, while a slip and a
// SEPA line carry two, and the file's control sum must be the sum of its lines.
rtl::Currency C(ado::TADOQuery& q, const char* polje) {
    // The rounding is applied to the sum the query returns, not to the rows behind it: two rows of
    // 10.0040 add up to 20.0080 and are paid as 20.01, while rounding each row first would give
    // 20.00.
    return q.FieldByName(QString::fromLatin1(polje)).AsCurrency().roundedTo(2);
}

// Brings a key to one spelling, without braces and in lower case, so that an identifier from the
// form equals the same one read from the database: {AB12} and ab12 both become ab12. Both sides of
// a comparison must pass through here.
QString Bez(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

// The payee's model of a SEPA transaction: the stored one, else HR99 without a reference and
// HR00 with one.
QString ModelXML(const QString& model, const QString& poziv) {
    // A model of blanks alone counts as none. With the model "  ", the reference "5-1" gives HR00
    // and an empty reference gives HR99. The reference itself is not trimmed here, so callers that
    // need that do it beforehand.
    if (!model.trimmed().isEmpty())
        return model.trimmed();
    return poziv.isEmpty() ? QStringLiteral("HR99") : QStringLiteral("HR00");
}

// A payment code of personal receipts: its name and the purpose code its transfers carry.
struct VrstaPrimanja {
    QString naziv, sifra;
};

// Reads the whole code table once, so that the loop over employees needs no query per row. The key
// is the trimmed code; if two rows share a code, the one read later replaces the earlier. Looking
// up an unknown code with value() gives an empty name and an empty purpose code.
QHash<QString, VrstaPrimanja> VrsteOsobnihPrimanja(ado::TADOConnection& c) {
    QHash<QString, VrstaPrimanja> r;
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(
        "SELECT trim(coalesce(Oznaka::text, '')) AS Oznaka, trim(coalesce(Naziv::text, '')) AS Naziv, "
        "trim(coalesce(SifraOpisaPlacanja::text, '')) AS Sifra FROM NaloziVrsteOsobnihPrimanja");
    for (q.Open(); !q.Eof(); q.Next())
        r.insert(T(q, "Oznaka"), {T(q, "Naziv"), T(q, "Sifra")});
    return r;
}

// The receipts paid without the payer's reference (HR99 and no reference of the payer).
const QSet<QString> kBezPozivaPlatitelja = {"180", "190", "200", "210", "220", "240", "250", "260", "270",
                                            "280", "290", "300", "310", "320", "399", "500", "510", "599"};

// The header data of one run, used for descriptions and references. The defaults also stand for a
// run that was not found: month and year 0, empty texts and invalid dates.
struct Obracun {
    int mjesec = 0, godina = 0, brojUGodini = 0;
    QString oznaka, identifikator, vrstaZarade, vrstaPrimanja;
    QDate isplata, obracun;
    bool poduzetnicka = false;
};

Obracun CitajObracun(ado::TADOConnection& c, const QString& id) {
    Obracun o;
    ado::TADOQuery q;
    q.SetConnection(&c);
    // The three lookup tables are joined with LEFT JOIN and their texts wrapped in coalesce, so a
    // run without a payment identifier or an earnings type still returns its row, with empty texts
    // in those places. Callers test these texts with isEmpty().
    q.SQL.SetText(
        "SELECT O.MjesecObracuna, O.GodinaObracuna, O.BrojObracunaUGodini, coalesce(O.OznakaObrascaJOPPD, "
        "'') AS Oznaka, O.DatumIsplate, O.DatumObracuna, coalesce(O.Poduzetnicka, 0) AS Poduzetnicka, "
        "coalesce(I.Oznaka, '') AS Identifikator, coalesce(W.Naziv::text, '') AS VrstaZarade, "
        "trim(coalesce(NV.Oznaka::text, '') || ' ' || "
        "coalesce(NV.Naziv::text, '')) AS VrstaPrimanja FROM PlacaObracunParametri O LEFT JOIN "
        "PlacaIdentifikatoriIsplate I ON I.ID = O.PlacaIdentifikatorIsplateID LEFT JOIN PlacaVrsteZarada W "
        "ON "
        "W.ID = O.VrstaZaradeID LEFT JOIN NaloziVrsteOsobnihPrimanja NV ON NV.ID = "
        "W.NaloziVrstaOsobnogPrimanjaID "
        "WHERE O.ID = " +
        K(id));
    q.Open();
    if (q.Eof())
        return o;
    o.mjesec = q.FieldByName("MjesecObracuna").AsInteger();
    o.godina = q.FieldByName("GodinaObracuna").AsInteger();
    o.brojUGodini = q.FieldByName("BrojObracunaUGodini").AsInteger();
    o.oznaka = T(q, "Oznaka").trimmed();
    o.identifikator = T(q, "Identifikator").trimmed();
    o.vrstaZarade = T(q, "VrstaZarade").trimmed();
    o.vrstaPrimanja = T(q, "VrstaPrimanja");
    o.isplata = q.FieldByName("DatumIsplate").AsDateTime().date();
    o.obracun = q.FieldByName("DatumObracuna").AsDateTime().date();
    o.poduzetnicka = q.FieldByName("Poduzetnicka").AsBoolean();
    return o;
}

} // namespace

// Only the exact module name "Plaće" selects payroll; any other text selects other income. The
// flag place_ later picks the bank and account columns, the date rules and the treatment of
// negative amounts, so it is settled here once for the life of the object.
NaloziPlaca::NaloziPlaca(ado::TADOConnection& conn, const QString& ro, const QString& modul)
    : conn_(conn), ro_(ro), modul_(modul), place_(modul == QStringLiteral("Plaće")) {
    // The income type is found by its name in the database, so renaming that row there breaks the
    // link. If the key stays empty, K turns it into NULL and filtar then matches no run at all.
    vrstaDohotkaID_ = conn_
                          .ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " +
                                         rtl::QuotedStr(place_ ? QStringLiteral("Plaća")
                                                               : QStringLiteral("Drugi dohodak")) +
                                         " LIMIT 1")
                          .toString();
}

// Reads the organisation with its post office. The address comes in two forms: joined for the
// slip, where street "Ilica", number "10" and addition "a" give "Ilica 10a", and apart as Ulica
// "Ilica" and Broj "10a". When the organisation is not found, a default Platitelj is returned and
// no error is raised.
Platitelj NaloziPlaca::CitajPlatitelja() const {
    Platitelj p;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT RO.ID::text AS ID, coalesce(trim(RO.Naziv::text), '') AS Naziv, "
        "coalesce(trim(RO.Naziv1::text), '') "
        "AS Naziv1, coalesce(trim(RO.Naziv2::text), '') AS Naziv2, coalesce(trim(RO.Adresa::text), '') || "
        "coalesce(' ' || nullif(trim(RO.Adresa_KucniBroj::text), ''), '') || "
        "coalesce(trim(RO.Adresa_DodatakKucnomBroju::text), '') AS Adresa, coalesce(trim(RO.Adresa::text), "
        "'') AS "
        "Ulica, coalesce(trim(RO.Adresa_KucniBroj::text), '') || "
        "coalesce(trim(RO.Adresa_DodatakKucnomBroju::text), "
        "'') AS Broj, coalesce(trim(P.Broj::text), '') AS BrojPoste, coalesce(trim(P.Naziv::text), '') AS "
        "NazivPoste, coalesce(trim(RO.PorezniBroj::text), '') AS OIB, coalesce(trim(RO.MaticniBroj::text), "
        "'') AS "
        "MaticniBroj, coalesce(RO.EPoreznaPutanjaDoObrazaca::text, '') AS Putanja, "
        "coalesce(RO.EPoreznaSufiksNazivaObrazaca::text, '') AS Sufiks, coalesce(RO.PravnaOsoba, 0) AS "
        "PravnaOsoba, coalesce(RO.NaloziZaPlacanjeInicijaliziratiDatume, 0) AS Datumi FROM RadneOrganizacije "
        "RO "
        "LEFT JOIN Poste P ON P.ID = RO.PostaID WHERE RO.ID = " +
        K(ro_));
    q.Open();
    if (q.Eof())
        return p;
    p.ID = T(q, "ID");
    p.Naziv = T(q, "Naziv");
    p.Naziv1 = T(q, "Naziv1");
    p.Naziv2 = T(q, "Naziv2");
    p.Adresa = T(q, "Adresa");
    p.Ulica = T(q, "Ulica");
    p.Broj = T(q, "Broj");
    p.BrojPoste = T(q, "BrojPoste");
    p.NazivPoste = T(q, "NazivPoste");
    p.OIB = T(q, "OIB");
    p.MaticniBroj = T(q, "MaticniBroj");
    p.PutanjaObrazaca = T(q, "Putanja");
    p.SufiksObrazaca = T(q, "Sufiks");
    p.PravnaOsoba = q.FieldByName("PravnaOsoba").AsBoolean();
    p.InicijaliziratiDatume = q.FieldByName("Datumi").AsBoolean();
    return p;
}

// Lists the payer's accounts in order of entry. The BIC is the first non-empty of the account's
// own, that of the bank chosen with it, and that of the bank whose VBDI equals characters 5 to 11
// of the IBAN: from HR12 3456789 followed by the account number, the code compared is 3456789. A
// chosen bank whose BIC is an empty text, not NULL, ends this search with an empty BIC.
QList<RacunPlatitelja> NaloziPlaca::Racuni() const {
    QList<RacunPlatitelja> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // An account typed without its bank's BIC takes the BIC of its bank from the banks' register:
    // the bank chosen with it, else the Croatian bank whose code the IBAN carries.
    q.SQL.SetText(
        "SELECT R.ID::text AS ID, coalesce(trim(R.Broj::text), '') AS Broj, "
        "coalesce(nullif(trim(R.SWIFT::text), ''), (SELECT trim(B.SWIFT::text) FROM Banke B WHERE B.ID = "
        "R.BankaID), (SELECT trim(B.SWIFT::text) FROM Banke B WHERE upper(trim(R.Broj::text)) LIKE 'HR%' "
        "AND trim(B.VBDI::text) = substr(trim(R.Broj::text), 5, 7) AND coalesce(trim(B.SWIFT::text), '') <> "
        "'' "
        "ORDER BY B.Naziv LIMIT 1), '') AS SWIFT, coalesce(R.Glavni, 0) AS Glavni FROM Racuni R WHERE "
        "R.RadnaOrganizacijaID = " +
        K(ro_) + " ORDER BY R.InsertTime, R.Broj");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << RacunPlatitelja{T(q, "ID"), T(q, "Broj"), T(q, "SWIFT"), q.FieldByName("Glavni").AsBoolean()};
    return r;
}

// Stores the state that filtar reads. The JOPPD label is read once and kept, so after a change of
// the run's label in the database this has to be called again. An empty tekuci leaves no run
// selected, and Lista, SkupneBanke and Nalozi then return empty lists.
void NaloziPlaca::OdaberiObracune(const QString& tekuci, bool viseOznacenih) {
    tekuci_ = tekuci;
    vise_ = viseOznacenih;
    oznakaJOPPD_ = CitajObracun(conn_, tekuci).oznaka;
}

// Builds the condition that decides which runs count. It refers to PlacaObracunParametri by the
// alias O, so a query that uses it must join that table under this name. Organisation and income
// type are part of it in both forms, which keeps payroll and other income apart even under one
// JOPPD label.
QString NaloziPlaca::filtar() const {
    QString f = "O.RadnaOrganizacijaID = " + K(ro_) + " AND O.VrstaDohotkaID = " + K(vrstaDohotkaID_);
    // With several runs chosen, all runs carrying the current run's label are taken together.
    // Without a label the condition falls back to the single run, because comparing with an empty
    // label would gather unrelated runs that have none.
    if (vise_ && !oznakaJOPPD_.isEmpty())
        return f + " AND O.OznakaObrascaJOPPD = " + rtl::QuotedStr(oznakaJOPPD_);
    return f + " AND O.ID = " + K(tekuci_);
}

namespace {

// Each form's texts: the message without payments, the reason without a checked item, the
// payment identifier of its SEPA file and the word of its file name.
struct TekstoviVrste {
    const char *poruka, *razlog, *oznaka, *rijec;
};

// The row is picked by the numeric value of the kind, so the rows must stand in the order of
// VrstaNaloga's values, and a new kind needs its row at the matching place. The crisis tax has no
// checklist, so its message and its reason are empty.
const TekstoviVrste& Tekstovi(VrstaNaloga v) {
    static const TekstoviVrste t[] = {
        {"Za izabrani obračun ne postoje uplate doprinosa.", "- Niste odabrali niti jedan doprinos.",
         "uplata doprinosa", "_Dopr"},
        {"Za izabrani obračun ne postoje uplate poreza i prireza.", "- Niste odabrali niti jednu općinu.",
         "uplata poreza i prireza općinama", "_Pore"},
        {"Za izabrani obračun ne postoje uplate kredita.", "- Niste odabrali niti jedan kredit.",
         "uplata kredita", "_Kred"},
        {"Za izabrani obračun ne postoje uplate obustava.", "- Niste odabrali niti jednu obustavu.",
         "uplata obustava na plaće", "_Obus"},
        {"Za izabrani obračun ne postoje isplate neto plaće.", "- Niste odabrali niti jedan nalog.",
         "isplata neto plaće", "_Neto"},
        {"", "", "uplata kriznog poreza", "_Kriz"},
    };
    return t[static_cast<int>(v)];
}

} // namespace

// Opens a list or order query after showing its text to the PrikaziUpit callback, if one is set.
// The callback runs before Open, so it receives the statement even when opening it fails. The flag
// lista tells a checklist query from one that reads amounts.
void NaloziPlaca::otvori(ado::TADOQuery& q, VrstaNaloga v, bool lista) const {
    if (PrikaziUpit)
        PrikaziUpit(v, lista, q.SQL.Text());
    q.Open();
}

// Lists the employees of the chosen runs who are paid through the given bank. An empty bankaID
// drops the bank condition, so the employees of all banks are returned, including those without
// one.
QList<StavkaListe> NaloziPlaca::DjelatniciBanke(const QString& bankaID) const {
    QList<StavkaListe> r;
    // The employee record keeps one bank for payroll and another for other income, so the column
    // follows the module. The name is joined into the SQL as it is and must therefore come from
    // fixed text, never from input.
    const QString stupac = place_ ? QStringLiteral("PlaceBankaID") : QStringLiteral("DrugiDohociBankaID");
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT DJ.ID::text AS ID, (DJ.Prezime || ', ' || DJ.Ime)::text AS Naziv FROM KadrovskaDjelatnici DJ "
        "JOIN PlacaZaglavlja Z ON Z.DjelatnikID = DJ.ID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
        "WHERE " +
        filtar() + (bankaID.isEmpty() ? QString() : " AND DJ." + stupac + " = " + K(bankaID)) +
        " ORDER BY 2");
    otvori(q, VrstaNaloga::NetoPlaca, true);
    for (; !q.Eof(); q.Next())
        r << StavkaListe{T(q, "ID"), T(q, "Naziv")};
    return r;
}

QStringList NaloziPlaca::BezBanke(const QStringList& djelatnici) const {
    QStringList kljucevi, r;
    for (const QString& d : djelatnici)
        kljucevi << K(d);
    // Without employees the list would end up as IN (), which is not valid SQL, so the method
    // returns before building the statement.
    if (kljucevi.isEmpty())
        return r;
    const QString stupac = place_ ? QStringLiteral("PlaceBankaID") : QStringLiteral("DrugiDohociBankaID");
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The LEFT JOIN keeps employees whose bank key is missing or points to no bank; their bank
    // name is then NULL and becomes an empty text. A bank entered without a name is reported in
    // the same way.
    q.SQL.SetText(
        "SELECT (DJ.Ime || ' ' || DJ.Prezime)::text AS Ime FROM KadrovskaDjelatnici DJ LEFT JOIN Banke B ON "
        "B.ID = DJ." +
        stupac + " WHERE DJ.ID IN (" + kljucevi.join(", ") +
        ") AND coalesce(B.Naziv::text, '') = '' ORDER BY DJ.Prezime, DJ.Ime");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << T(q, "Ime");
    return r;
}

QList<StavkaListe> NaloziPlaca::Banke() const {
    QList<StavkaListe> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT ID::text AS ID, coalesce(Naziv::text, '') AS Naziv FROM Banke ORDER BY Naziv"));
    q.Open();
    for (; !q.Eof(); q.Next())
        r << StavkaListe{T(q, "ID"), T(q, "Naziv")};
    return r;
}

QString NaloziPlaca::PorukaBezPodataka(VrstaNaloga v) {
    return QString::fromUtf8(Tekstovi(v).poruka);
}

// Looks for fixed fragments in the reasons already put together and adds the hint on where the
// payer's account is entered. The match is on the wording, so a change in the text of those
// reasons must be repeated in these fragments or the hint no longer appears. Other reasons give an
// empty text.
QString NaloziPlaca::UputaRacunaPlatitelja(const QString& razlozi) {
    static const char* const kRacun[] = {"- Niste odabrali račun", "žiro-računa poslovnog subjekta",
                                         "BIC/SWIFT banke poslovnog subjekta"};
    for (const char* r : kRacun)
        if (razlozi.contains(QString::fromUtf8(r)))
            return QStringLiteral("  (račun platitelja s BIC-om banke upisuje korisnik s pravom \"Ažuriranje "
                                  "poslovnih subjekata\" u Program > Matični podaci > Poslovni subjekti, "
                                  "stranica \"IBAN računi\")");
    return {};
}

QString NaloziPlaca::RazlogBezStavki(VrstaNaloga v) {
    return QString::fromUtf8(Tekstovi(v).razlog);
}

QString NaloziPlaca::OznakaPlacanja(VrstaNaloga v) {
    return QString::fromUtf8(Tekstovi(v).oznaka);
}

QString NaloziPlaca::RijecDatoteke(VrstaNaloga v) {
    return QString::fromUtf8(Tekstovi(v).rijec);
}

// Builds the checklist of one kind. The identifiers returned come back in OpcijeNaloga::oznaceni
// and are compared with the keys of the order query, so both queries must use the same key for an
// item: the contribution, the municipality, the loan instalment, the deduction, the employee or
// the bank.
QList<StavkaListe> NaloziPlaca::Lista(VrstaNaloga v, bool odvojeniPorezi,
                                      const QStringList& skupneBanke) const {
    QList<StavkaListe> r;
    if (tekuci_.isEmpty())
        return r;
    const Obracun ob = CitajObracun(conn_, tekuci_);
    QString sql;
    switch (v) {
    case VrstaNaloga::Doprinosi:
        // DISTINCT reduces the rows of all employees and payee lines to one entry per
        // contribution. Checking that entry therefore pays every payee line of the contribution,
        // as naloziDoprinosa compares only the contribution's key.
        sql = "SELECT DISTINCT D.ID::text AS ID, D.Naziv::text AS Naziv FROM PlacaOsnovniDoprinosiStavke S "
              "JOIN "
              "PlacaOsnovniDoprinosi D ON D.ID = S.ZaglavljeID JOIN PlacaDoprinosiPrometna P ON "
              "P.OsnovniDoprinosiStavkeID = S.ID JOIN PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN "
              "PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " +
              filtar() + " ORDER BY 2";
        break;
    case VrstaNaloga::Porezi: {
        // The municipality is the one where the employee lived on this date: the payment date for
        // payroll, the calculation date for other income. Both ends of a residence count as part
        // of it, and an open end means it still holds. If March pay is paid on 10 April and the
        // employee moved on 1 April, the new municipality is listed. naloziPoreza must use the
        // same date, or the checked items would not match its rows.
        const QString d = funkcije::DatumLiteral(place_ ? ob.isplata : ob.obracun);
        sql = "SELECT DISTINCT Op.ID::text AS ID, Op.Naziv::text AS Naziv FROM PlacaZaglavlja Z JOIN "
              "KadrovskaDjelatniciPrebivalista R ON R.DjelatnikID = Z.DjelatnikID AND R.OdDatuma <= " +
              d + " AND (R.DoDatuma IS NULL OR R.DoDatuma >= " + d +
              ") JOIN Opcine Op ON Op.ID = R.OpcinaID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
              "WHERE " +
              filtar() + " ORDER BY 2";
        break;
    }
    case VrstaNaloga::Krediti:
        sql = "SELECT DISTINCT KP.ID::text AS ID, (DJ.Prezime || ', ' || DJ.Ime)::text AS Naziv FROM "
              "PlacaKreditiPrometna KP JOIN PlacaKrediti L ON L.ID = KP.KreditID JOIN PlacaZaglavlja Z ON "
              "Z.ID = "
              "KP.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN KadrovskaDjelatnici DJ "
              "ON "
              "DJ.ID = Z.DjelatnikID WHERE " +
              filtar() + " ORDER BY 2, 1";
        break;
    case VrstaNaloga::Obustave:
        // Deductions come in two shapes. One without the collective flag is listed per employee
        // under the key of his own record; one with SkupniVirman = 1 is listed once, under the
        // creditor's name and the key of the deduction. The helper column is 1 for collective
        // entries and 0 or -1 for the others, so descending order puts the collective ones first.
        sql =
            "SELECT ID, Naziv FROM (SELECT DISTINCT DOB.ID::text AS ID, (DJ.Prezime || ', ' || DJ.Ime)::text "
            "AS "
            "Naziv, coalesce(PO.SkupniVirman, -1) AS Skupni FROM PlacaObustavePrometna OP JOIN "
            "PlacaDjelatnikObustave DOB ON DOB.ID = OP.DjelatnikObustaveID JOIN PlacaObustave PO ON PO.ID = "
            "DOB.ZaglavljeID AND coalesce(PO.SkupniVirman, 0) = 0 JOIN KadrovskaDjelatnici DJ ON DJ.ID = "
            "DOB.DjelatnikID JOIN PlacaZaglavlja Z ON Z.ID = OP.ZaglavljeID JOIN PlacaObracunParametri O ON "
            "O.ID "
            "= Z.ObracunID WHERE " +
            filtar() +
            " UNION SELECT DISTINCT PO.ID::text, KR.Naziv::text, 1 FROM PlacaObustavePrometna OP JOIN "
            "PlacaDjelatnikObustave DOB ON DOB.ID = OP.DjelatnikObustaveID JOIN PlacaObustave PO ON PO.ID = "
            "DOB.ZaglavljeID AND PO.SkupniVirman = 1 JOIN PlacaKreditori KR ON KR.ID = PO.KreditorID JOIN "
            "PlacaZaglavlja Z ON Z.ID = OP.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
            "WHERE " +
            filtar() + ") X ORDER BY Skupni DESC, Naziv";
        break;
    case VrstaNaloga::NetoPlaca: {
        QStringList b;
        for (const QString& s : skupneBanke)
            b << K(s);
        // The list goes into both NOT IN and IN, and an empty pair of brackets would be invalid
        // SQL, so a placeholder key fills it when no bank is chosen for an aggregate order.
        const QString u =
            b.isEmpty() ? QStringLiteral("'00000000-0000-0000-0000-000000000000'::uuid") : b.join(',');
        const QString stupac = place_ ? QStringLiteral("PlaceBankaID") : QStringLiteral("DrugiDohociBankaID");
        // Employees of the banks not chosen are listed one by one, while each chosen bank stands
        // as a single entry marked with "> " in place of its employees. The two halves use the
        // same bank list, once excluded and once required, so nobody is offered both alone and
        // within his bank's total.
        sql = "SELECT ID, Naziv FROM (SELECT DISTINCT DJ.ID::text AS ID, (DJ.Prezime || ', ' || "
              "DJ.Ime)::text AS "
              "Naziv FROM KadrovskaDjelatnici DJ JOIN Banke B ON B.ID = DJ." +
              stupac + " AND B.ID NOT IN (" + u +
              ") JOIN PlacaZaglavlja Z ON Z.DjelatnikID = DJ.ID JOIN PlacaObracunParametri O ON O.ID = "
              "Z.ObracunID "
              "WHERE " +
              filtar() +
              " UNION SELECT DISTINCT B.ID::text, ('> ' || B.Naziv)::text FROM Banke B JOIN "
              "KadrovskaDjelatnici DJ ON DJ." +
              stupac +
              " = B.ID JOIN PlacaZaglavlja Z ON Z.DjelatnikID = DJ.ID JOIN PlacaObracunParametri O ON O.ID "
              "= Z.ObracunID WHERE B.ID IN (" +
              u + ") AND " + filtar() + ") X ORDER BY Naziv";
        break;
    }
    case VrstaNaloga::KrizniPorez:
        // The crisis tax has nothing to choose from, so the method leaves before the query is
        // opened with an empty text.
        return r;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    otvori(q, v, true);
    QList<StavkaListe> porezi, prirezi;
    for (; !q.Eof(); q.Next()) {
        // With separate taxes, a municipality gives two entries whose keys carry the kind before a
        // bar: "Porez|" or "Prirez|" and then its identifier. naloziPoreza splits the key at the
        // bar again, so these words belong to the agreement between the two methods and are not
        // just display text.
        if (v == VrstaNaloga::Porezi && odvojeniPorezi) {
            porezi << StavkaListe{"Porez|" + T(q, "ID"), "Porez: " + T(q, "Naziv")};
            // From 2024 there is no surtax to pay.
            if (ob.godina < 2024)
                prirezi << StavkaListe{"Prirez|" + T(q, "ID"), "Prirez: " + T(q, "Naziv")};
        } else {
            r << StavkaListe{T(q, "ID"), T(q, "Naziv")};
        }
    }
    // The two kinds are collected apart and joined only here, so that all the taxes come before
    // all the surtaxes, each group in the order of the municipalities' names.
    if (v == VrstaNaloga::Porezi && odvojeniPorezi)
        r = porezi + prirezi;
    return r;
}

// Returns the banks through which employees of the chosen runs are paid, each with its own setting
// for aggregate orders. The setting is kept apart for payroll and for other income, so one bank
// may show different values in the two modules.
QList<StavkaListe> NaloziPlaca::SkupneBanke() const {
    QList<StavkaListe> r;
    if (tekuci_.isEmpty())
        return r;
    const QString stupac = place_ ? QStringLiteral("PlaceBankaID") : QStringLiteral("DrugiDohociBankaID");
    const QString skupni =
        place_ ? QStringLiteral("PlaceSkupniVirman") : QStringLiteral("DrugiDohociSkupniVirman");
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT DISTINCT B.ID::text AS ID, B.Naziv::text AS Naziv, coalesce(B." + skupni +
        ", 0) AS Skupni FROM Banke B JOIN KadrovskaDjelatnici DJ ON DJ." + stupac +
        " = B.ID JOIN PlacaZaglavlja Z ON Z.DjelatnikID = DJ.ID JOIN PlacaObracunParametri O ON O.ID = "
        "Z.ObracunID WHERE " +
        filtar() + " ORDER BY 2");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << StavkaListe{T(q, "ID"), T(q, "Naziv"), q.FieldByName("Skupni").AsBoolean()};
    return r;
}

// Makes the part of an order that does not depend on the payee: amount, currency, payer and
// account, in the slip and, where the transaction has the field, in the file data too. The methods
// of the single kinds then add the payee, so a change here reaches all of them.
Nalog NaloziPlaca::novi(const OpcijeNaloga& o, rtl::Currency iznos, const Platitelj& p) const {
    Nalog n;
    ledger::nalozi::TNalogZaPlacanje& s = n.slip;
    // The domestic currency depends on the date, so it is looked up for the execution date, or for
    // today when none is given.
    const QDate d = o.datumIzvrsenja.isValid() ? o.datumIzvrsenja : QDate::currentDate();
    s.NazivDatotekeBarKoda = Bez(funkcije::NoviGUID());
    s.Valuta = funkcije::OznakaDomaceValute(conn_, QDateTime(d, QTime()));
    s.Iznos = iznos;
    s.Platitelj1 = p.Naziv.isEmpty() ? p.Naziv1 : p.Naziv;
    // Avoids printing one name twice. With Naziv empty, the first line already shows Naziv1, so
    // the second line takes Naziv2; with Naziv "A" and Naziv1 "B" the lines are "A" and "B".
    s.Platitelj2 = p.Naziv1 != s.Platitelj1 ? p.Naziv1 : p.Naziv2;
    s.Platitelj3 = p.Adresa;
    s.Platitelj4 = (p.BrojPoste + " " + p.NazivPoste).trimmed();
    s.PlatiteljZiroRacun = o.racun;
    // HR99 with an empty reference is the starting state for the payer. Among the methods below
    // only naloziNetoPlace replaces it, in the slip and in the file data alike.
    s.PlatiteljModel = QStringLiteral("HR99");
    // The date is set only when the form asks for it to be printed and it is valid. Otherwise it
    // stays invalid, and several of the methods below recognise that state and put in today's
    // date.
    if (o.ispisDatuma && o.datumIzvrsenja.isValid())
        s.Datum = o.datumIzvrsenja;
    n.xml.PlatiteljModel = QStringLiteral("HR99");
    n.xml.Valuta = s.Valuta;
    n.xml.Iznos = iznos;
    return n;
}

// What the orders of every kind share: the form's options, the payer, the run and the items
// checked on the form's list.
struct NaloziPlaca::Kontekst {
    // The options are held by reference and the message by pointer, so this object must not
    // outlive the Nalozi call that builds it. Its values are given there in the order of the
    // fields; moving a field means changing that line as well.
    VrstaNaloga v;
    const OpcijeNaloga& o;
    QString* poruka;
    Platitelj p;
    Obracun ob;
    QSet<QString> oznaceni;
    bool place;

    // Compares in the spelling of Bez, the same one in which Nalozi filled the set, so braces and
    // letter case in the query's key do not matter.
    bool oznacen(const QString& id) const { return oznaceni.contains(Bez(id)); }
    // A payroll form pays amounts above zero; the other-income forms any amount but zero.
    bool placa(rtl::Currency iznos) const { return place ? iznos.raw() > 0 : iznos.raw() != 0; }
    // A query without rows: the selection has no such payments, the form's message says so.
    bool prazno(ado::TADOQuery& q) const {
        if (q.Eof() && poruka)
            *poruka = PorukaBezPodataka(v);
        return q.Eof();
    }
};

// The single entry point for orders of all kinds. The message is emptied first, so after the call
// it holds text only if the kind's query found no rows. An empty result with an empty message
// means that rows existed but none was checked or payable, or that no run was chosen.
QList<Nalog> NaloziPlaca::Nalozi(VrstaNaloga v, const OpcijeNaloga& o, QString* poruka) const {
    if (poruka)
        poruka->clear();
    if (tekuci_.isEmpty())
        return {};
    Kontekst k{v, o, poruka, CitajPlatitelja(), CitajObracun(conn_, tekuci_), {}, place_};
    // The tax entries with a kind before the bar go into this set as whole texts and would not
    // match a bare municipality key. That is why naloziPoreza reads the option list itself and
    // does not call oznacen.
    for (const QString& id : o.oznaceni)
        k.oznaceni.insert(Bez(id));
    switch (v) {
    case VrstaNaloga::Doprinosi:
        return naloziDoprinosa(k);
    case VrstaNaloga::Porezi:
        return naloziPoreza(k);
    case VrstaNaloga::Krediti:
    case VrstaNaloga::Obustave:
        return naloziVjerovnicima(k);
    case VrstaNaloga::NetoPlaca:
        return naloziNetoPlace(k);
    case VrstaNaloga::KrizniPorez:
        return nalogKriznogPoreza(k);
    }
    return {};
}

// The contributions: one order per payee line of each contribution.
QList<Nalog> NaloziPlaca::naloziDoprinosa(const Kontekst& k) const {
    const OpcijeNaloga& o = k.o;
    const Platitelj& p = k.p;
    const Obracun& ob = k.ob;
    QList<Nalog> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The amounts are summed per payee line in the inner query, and the payee's data are joined
    // only afterwards. The joins outside go by key to single rows, so they cannot multiply an
    // amount.
    q.SQL.SetText(
        "SELECT D.ID::text AS DoprinosID, D.Naziv::text AS Naziv, "
        "coalesce(S.VirmanPrimateljNaziv1Red::text, '') AS P1, "
        "coalesce(S.VirmanPrimateljNaziv2Red::text, "
        "'') AS P2, coalesce(S.VirmanPrimateljModelPravneOsobe::text, '') AS ModelPravne, "
        "coalesce(S.VirmanPrimateljModelFizickeOsobe::text, '') AS ModelFizicke, "
        "coalesce(S.VirmanPrimateljPozivNaBrojPravneOsobe::text, '') AS PozivPravne, "
        "coalesce(S.VirmanPrimateljPozivNaBrojFizickeOsobe::text, '') AS PozivFizicke, "
        "coalesce(S.VirmanBrojRacunaPrimatelja::text, '') AS Racun, "
        "coalesce(S.VirmanPrimateljMjesto::text, "
        "'') AS Mjesto, coalesce(N.Sifra::text, '') AS Namjena, X.Iznos FROM (SELECT "
        "P.OsnovniDoprinosiStavkeID, sum(P.IznosDoprinosa) AS Iznos FROM PlacaDoprinosiPrometna P JOIN "
        "PlacaZaglavlja Z ON Z.ID = P.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID "
        "WHERE " +
        filtar() +
        " GROUP BY P.OsnovniDoprinosiStavkeID) X JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = "
        "X.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi D ON D.ID = S.ZaglavljeID LEFT JOIN "
        "NaloziSifreNamjena N ON N.ID = S.VirmanPrimateljSifraNamjeneID ORDER BY D.Naziv, S.RedniBroj");
    otvori(q, k.v, false);
    if (k.prazno(q))
        return r;
    for (; !q.Eof(); q.Next()) {
        const rtl::Currency iznos = C(q, "Iznos");
        // The row belongs to a payee line, but the check is made on the contribution, so all lines
        // of a checked contribution pass. Payroll also drops amounts of zero or less.
        if (!k.oznacen(T(q, "DoprinosID")) || (place_ && iznos.raw() <= 0))
            continue;
        Nalog n = novi(o, iznos, p);
        const QString model = T(q, p.PravnaOsoba ? "ModelPravne" : "ModelFizicke").trimmed();
        // The reference is the stored beginning, the payer's identifier and the run's JOPPD label,
        // joined by hyphens: "1234", "X" and "24015" give "1234-X-24015". Because of the hyphens
        // it is never empty, so ModelXML falls back to HR00 here and never to HR99.
        const QString poziv = T(q, p.PravnaOsoba ? "PozivPravne" : "PozivFizicke").trimmed() + "-" +
                              p.Identifikator() + "-" + ob.oznaka;
        const QString opis = QStringLiteral("%1 %2/%3").arg(T(q, "Naziv")).arg(ob.mjesec).arg(ob.godina);
        n.slip.Primatelj1 = T(q, "P1");
        n.slip.Primatelj2 = T(q, "P2");
        n.slip.Primatelj4 = T(q, "Mjesto").trimmed();
        n.slip.SpojiPrimatelj1i2 = true;
        n.slip.PrimateljRacun = T(q, "Racun");
        n.slip.PrimateljModel = model;
        n.slip.PrimateljPozivNaBroj = poziv;
        n.slip.PrimateljSifra = T(q, "Namjena");
        n.slip.PrimateljOpis = opis;
        // The two name lines are joined without anything between them, so a space needed between
        // the words has to be part of the stored text.
        n.xml.PrimateljIme = T(q, "P1") + T(q, "P2");
        n.xml.PrimateljAdresa = n.xml.PrimateljMjesto = T(q, "Mjesto");
        n.xml.PrimateljRacun = T(q, "Racun");
        n.xml.PrimateljModel = ModelXML(model, poziv);
        n.xml.PrimateljPozivNaBroj = poziv;
        n.xml.CtgyPurp_CD = o.sifraNamjene ? T(q, "Namjena") : QString();
        n.xml.PrimateljOpis = opis;
        r << n;
    }
    return r;
}

// The income tax (and before 2024 the surtax) to each municipality of residence.
QList<Nalog> NaloziPlaca::naloziPoreza(const Kontekst& k) const {
    const OpcijeNaloga& o = k.o;
    const Platitelj& p = k.p;
    const Obracun& ob = k.ob;
    QList<Nalog> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const QString d = funkcije::DatumLiteral(place_ ? ob.isplata : ob.obracun);
    // Opcine keeps separate payee columns for other income, entrepreneur's pay and ordinary
    // payroll, and this prefix chooses among them. The entrepreneur flag of the run matters only
    // in payroll. For VirmanPlacaPrimatelj the first name column becomes
    // VirmanPlacaPrimateljNaziv1Red.
    const QString skup = !place_           ? QStringLiteral("VirmanHonorarPrimatelj")
                         : ob.poduzetnicka ? QStringLiteral("VirmanPoduzetnikPrimatelj")
                                           : QStringLiteral("VirmanPlacaPrimatelj");
    // The third name line is read only in payroll; for other income a constant empty text takes
    // its place, so the column P3 exists in both cases.
    const QString treci = place_ ? "coalesce(Op." + skup + "Naziv3Red::text, '')" : QStringLiteral("''");
    q.SQL.SetText(
        "SELECT Op.ID::text AS OpcinaID, Op.Naziv::text AS Naziv, coalesce(Op." + skup +
        "Naziv1Red::text, '') AS P1, coalesce(Op." + skup + "Naziv2Red::text, '') AS P2, " + treci +
        " AS P3, coalesce(Op." + skup + "ModelPravneOsobe::text, '') AS ModelPravne, coalesce(Op." + skup +
        "ModelFizickeOsobe::text, '') AS ModelFizicke, coalesce(Op." + skup +
        "PozivNaBrojPravneOsobe::text, '') AS PozivPravne, coalesce(Op." + skup +
        "PozivNaBrojFizickeOsobe::text, '') AS PozivFizicke, "
        "coalesce(Op.VirmanBrojRacunaPrimatelja::text, "
        "'') AS Racun, coalesce(N.Sifra::text, '') AS Namjena, X.IznosPoreza, X.IznosPrireza FROM "
        "(SELECT R.OpcinaID, sum(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0)) "
        "AS IznosPoreza, sum(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)) "
        "AS "
        "IznosPrireza FROM PlacaZaglavlja Z JOIN KadrovskaDjelatniciPrebivalista R ON R.DjelatnikID = "
        "Z.DjelatnikID AND R.OdDatuma <= " +
        d + " AND (R.DoDatuma IS NULL OR R.DoDatuma >= " + d +
        ") JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " + filtar() +
        " GROUP BY R.OpcinaID) X JOIN Opcine Op ON Op.ID = X.OpcinaID LEFT JOIN NaloziSifreNamjena N ON "
        "N.ID = Op.VirmanPrimateljSifraNamjeneID ORDER BY Op.Naziv");
    otvori(q, k.v, false);
    if (k.prazno(q))
        return r;
    QHash<QString, QStringList> stavke; // municipality -> the visible texts of its checked items
    for (const QString& id : o.oznaceni) {
        const int i = id.indexOf('|');
        // Undoes the keys made by Lista: "Porez|{AB12}" is stored under ab12 with the text
        // "Porez", and a plain "{AB12}" under ab12 with an empty text. If both kinds of one
        // municipality are checked, its list holds both words.
        stavke[Bez(i < 0 ? id : id.mid(i + 1))] << (i < 0 ? QString() : id.left(i));
    }
    for (; !q.Eof(); q.Next()) {
        const QString opcina = Bez(T(q, "OpcinaID"));
        if (!stavke.contains(opcina))
            continue;
        const QStringList& tekst = stavke[opcina];
        const bool porez = tekst.contains(QStringLiteral("Porez")),
                   prirez = tekst.contains(QStringLiteral("Prirez"));
        const rtl::Currency p1 = C(q, "IznosPoreza"), p2 = C(q, "IznosPrireza");
        QList<QPair<QString, rtl::Currency>> vrste;
        // Since 2024 the surtax is abolished: the municipality gets its tax alone.
        const bool bezPrireza = ob.godina >= 2024;
        // An entry without a kind pays everything in one order. For 2023, with tax 100.00 and
        // surtax 12.00, it gives one order of 112.00, while both separate entries give two orders
        // of 100.00 and 12.00. From 2024 it gives 100.00 as "Porez", and a "Prirez" entry by
        // itself gives no order.
        if (!porez && !prirez)
            vrste << qMakePair(bezPrireza ? QStringLiteral("Porez") : QStringLiteral("Porez i prirez"),
                               bezPrireza ? p1 : p1 + p2);
        if (porez)
            vrste << qMakePair(QStringLiteral("Porez"), p1);
        if (prirez && !bezPrireza)
            vrste << qMakePair(QStringLiteral("Prirez"), p2);
        for (const auto& [vrsta, iznos] : vrste) {
            if (!k.placa(iznos))
                continue;
            Nalog n = novi(o, iznos, p);
            const QString model = T(q, p.PravnaOsoba ? "ModelPravne" : "ModelFizicke").trimmed();
            const QString poziv = T(q, p.PravnaOsoba ? "PozivPravne" : "PozivFizicke").trimmed() + "-" +
                                  p.Identifikator() + "-" + ob.oznaka;
            const QString opis =
                QStringLiteral("%1 %2-%3 %4").arg(vrsta).arg(ob.mjesec).arg(ob.godina).arg(T(q, "Naziv"));
            n.slip.Primatelj1 = T(q, "P1");
            n.slip.Primatelj2 = T(q, "P2");
            n.slip.Primatelj3 = T(q, "P3");
            n.slip.Primatelj4 = T(q, "Naziv");
            n.slip.SpojiPrimatelj1i2 = true;
            n.slip.PrimateljRacun = T(q, "Racun");
            n.slip.PrimateljModel = model;
            n.slip.PrimateljPozivNaBroj = poziv;
            n.slip.PrimateljSifra = T(q, "Namjena");
            n.slip.PrimateljOpis = opis;
            // In payroll a tax slip always carries a date, today's if the form set none; for other
            // income it stays without one.
            if (place_ && !n.slip.Datum.isValid())
                n.slip.Datum = QDate::currentDate();
            n.xml.PrimateljIme = vrsta + " za općinu";
            n.xml.PrimateljAdresa = n.xml.PrimateljMjesto = T(q, "Naziv");
            n.xml.PrimateljRacun = T(q, "Racun");
            n.xml.PrimateljModel = ModelXML(model, poziv);
            n.xml.PrimateljPozivNaBroj = poziv;
            n.xml.CtgyPurp_CD = o.sifraNamjene ? T(q, "Namjena") : QString();
            n.xml.PrimateljOpis = opis;
            r << n;
        }
    }
    return r;
}

// The loan instalments and the deductions, each to its creditor.
QList<Nalog> NaloziPlaca::naloziVjerovnicima(const Kontekst& k) const {
    const OpcijeNaloga& o = k.o;
    const Platitelj& p = k.p;
    QList<Nalog> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const QString posta = QStringLiteral("(PS.Broj || ' ' || PS.Naziv)::text");
    if (k.v == VrstaNaloga::Krediti) {
        // The numbers in GROUP BY and ORDER BY are positions in the SELECT list: 9 is the
        // description and 1 the item's key. A column added before the description shifts them.
        // Grouping by the instalment's own key keeps each instalment a separate order, even when
        // several go to one creditor.
        q.SQL.SetText(
            "SELECT KP.ID::text AS StavkaID, KR.Naziv::text AS P1, KR.Mjesto::text AS P2, " + posta +
            " AS P3, KR.ZiroRacun::text AS Racun, KR.SifraOpisaPlacanja::text AS Sifra, L.Model::text AS "
            "Model, L.BrojPartijeKredita::text AS Poziv, (L.Naziv || ', ' || DJ.Ime || ' ' || "
            "DJ.Prezime)::text AS Opis, sum(KP.IznosKredita) AS Iznos FROM PlacaKreditiPrometna KP JOIN "
            "PlacaKrediti L ON L.ID = KP.KreditID JOIN PlacaKreditori KR ON KR.ID = L.KreditorID JOIN "
            "PlacaZaglavlja Z ON Z.ID = KP.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = "
            "Z.ObracunID JOIN KadrovskaDjelatnici DJ ON DJ.ID = L.DjelatnikID LEFT JOIN Poste PS ON "
            "PS.ID = KR.PostaID WHERE " +
            filtar() + " GROUP BY KP.ID, KR.Naziv, KR.Mjesto, " + posta +
            ", KR.ZiroRacun, KR.SifraOpisaPlacanja, L.Model, L.BrojPartijeKredita, 9 ORDER BY 9, 1");
    } else {
        // The joins shared by both halves of the deductions query. The place %1 takes the
        // condition that separates individual deductions from collective ones, so both halves read
        // the same runs and differ only in that flag.
        const QString spoj =
            "FROM PlacaObustavePrometna OP JOIN PlacaDjelatnikObustave DOB ON DOB.ID = "
            "OP.DjelatnikObustaveID JOIN PlacaObustave PO ON PO.ID = DOB.ZaglavljeID %1 JOIN "
            "PlacaKreditori KR ON KR.ID = PO.KreditorID JOIN PlacaZaglavlja Z ON Z.ID = "
            "OP.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID JOIN "
            "KadrovskaDjelatnici DJ ON DJ.ID = DOB.DjelatnikID LEFT JOIN Poste PS ON PS.ID = "
            "KR.PostaID WHERE " +
            filtar();
        // Individual deductions are summed per employee's record, collective ones per deduction:
        // three employees with 50.00 each under a collective deduction give one order of 150.00
        // with the deduction's own model and reference. No record meets both conditions, so UNION
        // ALL can neither pay one twice nor merge two equal rows. The keys must stay the same as
        // in Lista.
        q.SQL.SetText(
            "SELECT DOB.ID::text AS StavkaID, KR.Naziv::text AS P1, KR.Mjesto::text AS P2, " + posta +
            " AS P3, KR.ZiroRacun::text AS Racun, ''::text AS Sifra, DOB.Model::text AS Model, "
            "DOB.PozivNaBroj::text AS Poziv, (PO.Naziv || ', ' || DJ.Ime || ' ' || DJ.Prezime)::text AS "
            "Opis, "
            "sum(OP.Iznos) AS Iznos " +
            spoj.arg(QStringLiteral("AND coalesce(PO.SkupniVirman, 0) = 0")) +
            " GROUP BY DOB.ID, KR.Naziv, KR.Mjesto, " + posta +
            ", KR.ZiroRacun, DOB.Model, DOB.PozivNaBroj, 9 UNION ALL SELECT PO.ID::text, KR.Naziv::text, "
            "KR.Mjesto::text, " +
            posta +
            ", KR.ZiroRacun::text, ''::text, PO.Model::text, PO.PozivNaBroj::text, PO.Naziv::text, "
            "sum(OP.Iznos) " +
            spoj.arg(QStringLiteral("AND PO.SkupniVirman = 1")) + " GROUP BY PO.ID, KR.Naziv, KR.Mjesto, " +
            posta + ", KR.ZiroRacun, PO.Model, PO.PozivNaBroj, PO.Naziv ORDER BY 9, 1");
    }
    otvori(q, k.v, false);
    if (k.prazno(q))
        return r;
    for (; !q.Eof(); q.Next()) {
        const rtl::Currency iznos = C(q, "Iznos");
        // Deductions of other income are the exception among these orders: a negative amount is
        // kept, and the slip is not given today's date when the form set none. Loans, and the
        // deductions of payroll, accept only amounts above zero.
        const bool drugiDohodakObustava = k.v == VrstaNaloga::Obustave && !place_;
        if (iznos.raw() == 0 || !k.oznacen(T(q, "StavkaID")) || (!drugiDohodakObustava && iznos.raw() < 0))
            continue;
        Nalog n = novi(o, iznos, p);
        const QString model = T(q, "Model").trimmed(), poziv = T(q, "Poziv").trimmed();
        n.slip.Primatelj1 = T(q, "P1");
        n.slip.Primatelj2 = T(q, "P2");
        n.slip.Primatelj3 = T(q, "P3");
        n.slip.PrimateljRacun = T(q, "Racun");
        n.slip.PrimateljModel = model;
        n.slip.PrimateljPozivNaBroj = poziv;
        n.slip.PrimateljSifra = T(q, "Sifra");
        n.slip.PrimateljOpis = T(q, "Opis");
        if (!n.slip.Datum.isValid() && !drugiDohodakObustava)
            n.slip.Datum = QDate::currentDate();
        n.xml.PrimateljIme = T(q, "P1");
        n.xml.PrimateljAdresa = T(q, "P2");
        n.xml.PrimateljMjesto = T(q, "P3");
        n.xml.PrimateljRacun = T(q, "Racun");
        n.xml.PrimateljModel = ModelXML(model, poziv);
        n.xml.PrimateljPozivNaBroj = poziv;
        n.xml.PrimateljOpis = T(q, "Opis");
        // The category purpose comes from the form's own code, as the creditors' query returns
        // none; contributions and taxes take it from the payee's record instead.
        n.xml.CtgyPurp_CD = o.sifraNamjene ? o.kodNamjene.trimmed() : QString();
        r << n;
    }
    return r;
}

// The net pay: to each employee's account, or one aggregate order to a bank that takes them.
QList<Nalog> NaloziPlaca::naloziNetoPlace(const Kontekst& k) const {
    const OpcijeNaloga& o = k.o;
    const Platitelj& p = k.p;
    const Obracun& ob = k.ob;
    QList<Nalog> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const QString pr = place_ ? QStringLiteral("Place") : QStringLiteral("DrugiDohoci");
    QStringList b;
    for (const QString& s : o.skupneBanke)
        b << K(s);
    const QString u =
        b.isEmpty() ? QStringLiteral("'00000000-0000-0000-0000-000000000000'::uuid") : b.join(',');
    // The net amount of one payslip: the payout less the yearly corrections of tax and surtax,
    // less the deductions. A payout of 1000.00 with corrections of 20.00 and deductions of 100.00
    // gives 880.00; a negative correction raises the amount. Paid per employee, payroll also
    // subtracts IznosNemaIznosaZaIsplatu. Other income takes the corrections into account only
    // when paid per employee.
    const QString iznos =
        place_ ? QStringLiteral(
                     "(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
                     "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0))) - coalesce(Z.IznosObustava, 0)") +
                     (o.netoPoDjelatniku ? QStringLiteral(" - coalesce(Z.IznosNemaIznosaZaIsplatu, 0)")
                                         : QString())
        : o.netoPoDjelatniku
            ? QStringLiteral(
                  "(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
                  "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0))) - coalesce(Z.IznosObustava, 0)")
            : QStringLiteral("coalesce(Z.IznosIsplataNaRuke, 0) - coalesce(Z.IznosObustava, 0)");
    // Other income has no protected account, so the constant 0 sends its rows into the unsplit
    // branch at the end of the loop.
    const QString zasticeni =
        place_ ? QStringLiteral("coalesce(DJ.PlaceZasticeniRacunJeAktivan, 0)") : QStringLiteral("0");
    // The first half gives one row per employee, the second one per chosen bank. UNION ALL matches
    // the columns by position, and the grouping and sorting use positions too, so a new column has
    // to go into both halves and the numbers be checked. Bank rows have no employee name and are
    // sorted first. An employee with payslips in several chosen runs gets one sum, and the
    // smallest payslip key stands for all of them when the payment code is looked up.
    q.SQL.SetText(
        "SELECT DJ.ID::text AS ID, B.Naziv::text AS Banka, (DJ.Prezime || ', ' || DJ.Ime)::text AS "
        "Djelatnik, "
        "(DJ.Ime || ' ' || DJ.Prezime)::text AS Ime, " +
        zasticeni +
        " AS Zasticeni, coalesce(DJ.PlaceBrojZasticenogRacuna::text, '') AS ZasticeniRacun, "
        "sum(coalesce(Z.IznosNetoIsplateNaZasticeniRacun, 0)) AS ZasticeniIznos, "
        "max(coalesce(Z.PostotakNetoIsplateNaZasticeniRacun, 0)) AS ZasticeniPostotak, "
        "coalesce(DJ.PlaceModelZaZasticeniRacun::text, '') AS ZasticeniModel, "
        "coalesce(DJ.PlacePozivNaBrojZaZasticeniRacun::text, '') AS ZasticeniPoziv, sum(" +
        iznos + ") AS Iznos, coalesce(B." + pr +
        "VirmanZaduzenjeModel::text, '') AS ModelZaduzenja, coalesce(B." + pr +
        "VirmanSifraOpisaPlacanja::text, '') AS SifraOpisa, coalesce(DJ." + pr +
        "Model::text, '') AS Model, coalesce(DJ." + pr +
        "PozivNaBroj::text, '') AS PozivNaBroj, coalesce(DJ." + pr +
        "BrojTekucegRacuna::text, '') AS Racun, coalesce(R.Mjesto, '') AS Mjesto, "
        "coalesce(R.Adresa::text, '') AS Adresa, min(Z.ID::text) AS ZaglavljeID FROM KadrovskaDjelatnici "
        "DJ " +
        // Paid to each employee, one without a bank is paid too (the forms have warned).
        (o.netoPoDjelatniku ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN")) +
        " Banke B ON B.ID = DJ." + pr + "BankaID AND B.ID NOT IN (" + u +
        ") JOIN PlacaZaglavlja Z ON Z.DjelatnikID = DJ.ID JOIN PlacaObracunParametri O ON O.ID = "
        "Z.ObracunID "
        // The payee's place is the post office of his latest residence (its number and name);
        // a residence saved before the post office was asked for keeps its typed place.
        "LEFT JOIN LATERAL (SELECT coalesce(nullif(trim(coalesce(PO.Broj::text, '') || ' ' || "
        "coalesce(PO.Naziv::text, '')), ''), P.Mjesto::text) AS Mjesto, P.Adresa FROM "
        "KadrovskaDjelatniciPrebivalista P LEFT JOIN Poste PO ON PO.ID = P.PostaID WHERE "
        "P.DjelatnikID = DJ.ID ORDER BY P.OdDatuma DESC LIMIT 1) R ON true WHERE " +
        filtar() +
        " GROUP BY DJ.ID, B.Naziv, DJ.Prezime, DJ.Ime, 5, 6, 9, 10, 12, 13, 14, 15, 16, 17, 18 "
        "UNION ALL "
        "SELECT B.ID::text, B.Naziv::text, NULL, B.Naziv::text, 0, '', 0, 0, '', '', X.Iznos, "
        "coalesce(B." +
        pr + "VirmanZaduzenjeModel::text, ''), coalesce(B." + pr +
        "VirmanSifraOpisaPlacanja::text, ''), coalesce(B." + pr +
        "VirmanPrimateljModel::text, ''), coalesce(B." + pr +
        "VirmanPrimateljPozivNaBroj::text, ''), coalesce(B." + pr +
        "VirmanBrojRacunaPrimatelja::text, ''), '', '', NULL FROM Banke B JOIN (SELECT DJ." + pr +
        "BankaID AS ID, sum(" + iznos +
        ") AS Iznos FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici DJ ON DJ.ID = Z.DjelatnikID JOIN "
        "PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " +
        filtar() + " GROUP BY DJ." + pr + "BankaID) X ON X.ID = B.ID WHERE B.ID IN (" + u +
        ") ORDER BY 3 NULLS FIRST, 1");
    otvori(q, k.v, false);
    if (k.prazno(q))
        return r;
    const QHash<QString, VrstaPrimanja> vrste =
        o.netoPoDjelatniku ? VrsteOsobnihPrimanja(conn_) : QHash<QString, VrstaPrimanja>();
    const QString ustega = (o.ustegaOznaka.trimmed() + " " + o.ustegaNaziv.trimmed()).trimmed();
    for (; !q.Eof(); q.Next()) {
        const rtl::Currency iznos = C(q, "Iznos");
        // A row whose whole amount is zero is skipped before any split. Paid per employee, a
        // negative amount is skipped as well.
        if (!k.oznacen(T(q, "ID")) || iznos.raw() == 0 || (o.netoPoDjelatniku && iznos.raw() < 0))
            continue;
        // One order: to the regular or the protected account, with the payment code kod (net pay
        // per employee); a part of a split pay names its code, never the garnishment. The printed
        // slip's purpose, description and the payer's reference keep the payroll's own code
        // (vlastiti): a split changes only the slip's amount, model and reference.
        const auto napuni = [&](rtl::Currency i, bool zasticeni, const QString& kod, const QString& vlastiti,
                                bool dio) {
            // The lambda reads the payee from the query's current row, so it must be called before
            // q.Next(). The amount and the account type come as arguments because one row can give
            // two orders.
            Nalog n = novi(o, i, p);
            n.zasticeni = zasticeni;
            const VrstaPrimanja vrsta = vrste.value(kod), svoja = vrste.value(vlastiti);
            const QString opisKoda = (kod + " " + vrsta.naziv).trimmed(),
                          opisVlastitog = (vlastiti + " " + svoja.naziv).trimmed();
            // The payer's reference is chosen by the payroll's own code, not by the code of a
            // split, so both parts of a split pay carry the same one. Codes in the list get HR99
            // without a reference. Otherwise, if the run has a payment identifier, the bank's
            // debit model is used with the OIB, the JOPPD label and that identifier joined by
            // hyphens. Without an identifier, the HR99 from novi remains.
            if (o.netoPoDjelatniku && kBezPozivaPlatitelja.contains(vlastiti)) {
                n.slip.PlatiteljModel = QStringLiteral("HR99");
            } else if (!ob.identifikator.isEmpty()) {
                n.slip.PlatiteljModel = T(q, "ModelZaduzenja");
                n.slip.PlatiteljPozivNaBroj = p.OIB + "-" + ob.oznaka + "-" + ob.identifikator;
            }
            n.xml.PlatiteljModel = n.slip.PlatiteljModel;
            n.xml.PlatiteljPozivNaBroj = n.slip.PlatiteljPozivNaBroj;
            n.slip.Primatelj1 = T(q, "Banka");
            n.slip.Primatelj2 = T(q, "Djelatnik");
            const QString racun = T(q, zasticeni ? "ZasticeniRacun" : "Racun"),
                          model = T(q, zasticeni ? "ZasticeniModel" : "Model"),
                          poziv = T(q, zasticeni ? "ZasticeniPoziv" : "PozivNaBroj");
            n.slip.PrimateljRacun = racun;
            n.slip.PrimateljModel = model;
            n.slip.PrimateljPozivNaBroj = poziv;
            n.slip.PrimateljSifra = T(q, "SifraOpisa");
            // The first choice that applies wins: the earnings type, the receipt type, then the
            // form's own text. For March 2024 an empty text in payroll gives "Plaća za 3/2024",
            // and the text "Regres" gives "Regres 3/2024".
            n.slip.PrimateljOpis =
                o.opisVrstaZarade     ? ob.vrstaZarade
                : o.opisVrstaPrimanja ? (o.netoPoDjelatniku ? opisVlastitog : ob.vrstaPrimanja)
                : o.opisPlace.isEmpty()
                    ? QStringLiteral("%1 za %2/%3")
                          .arg(place_ ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak"))
                          .arg(ob.mjesec)
                          .arg(ob.godina)
                    : QStringLiteral("%1 %2/%3").arg(o.opisPlace).arg(ob.mjesec).arg(ob.godina);
            n.xml.PrimateljIme = T(q, "Ime");
            n.xml.PrimateljAdresa = T(q, "Adresa");
            n.xml.PrimateljMjesto = T(q, "Mjesto");
            n.xml.PrimateljRacun = racun;
            n.xml.PrimateljModel = ModelXML(model, poziv);
            n.xml.PrimateljPozivNaBroj = poziv;
            n.xml.CtgyPurp_CD = o.sifraNamjene ? o.kodNamjene.trimmed() : QString();
            if (o.netoPoDjelatniku) {
                // The payment code decides the payee's reference suffix, the purpose code and
                // the description; a garnishment run names its kind in the file instead.
                const bool poUstezi = o.ustega && !dio;
                n.slip.PrimateljModel = ModelXML(model, poziv);
                // The payment code is added to a stored reference: "123" with code "100" becomes
                // "123-100". In a garnishment run the file gets the garnishment's code here while
                // the slip keeps the payment code. An empty reference stays empty, in keeping with
                // the HR99 that ModelXML has chosen for it.
                if (!poziv.isEmpty()) {
                    n.slip.PrimateljPozivNaBroj = poziv + "-" + kod;
                    n.xml.PrimateljPozivNaBroj = poziv + "-" + (poUstezi ? o.ustegaOznaka.trimmed() : kod);
                }
                n.slip.PrimateljSifra = svoja.sifra;
                if (o.opisIzVrste)
                    n.slip.PrimateljOpis = o.ustega ? ustega : opisVlastitog;
                n.xml.PrimateljIme = n.xml.PrimateljIme.remove(',').trimmed();
                n.xml.PrimateljOpis = poUstezi ? ustega : opisKoda;
                // With a total debit (ukupno) the single transactions carry neither a category nor
                // a purpose code. Otherwise the category is SALA, and the purpose comes from the
                // payment code, or is SALA too in a garnishment run. This replaces the category
                // set from the form above.
                n.xml.CtgyPurp_CD = o.ukupno ? QString() : QStringLiteral("SALA");
                n.xml.PrimateljSifra = o.ukupno ? QString() : poUstezi ? QStringLiteral("SALA") : vrsta.sifra;
                // This must follow the general description because it overwrites it: in a total
                // debit, the protected part is described by its own sentence and not by the
                // payment code.
                if (zasticeni && o.ukupno)
                    n.xml.PrimateljOpis = QStringLiteral("Isplata zaštićenog dijela dohotka za %1/%2")
                                              .arg(ob.mjesec)
                                              .arg(ob.godina);
            } else {
                n.xml.PrimateljOpis = n.slip.PrimateljOpis;
                // This layout replaces the category chosen by the form with SALA and takes the
                // purpose from the bank's code on the slip; with a total debit both stay empty.
                // Without it, the purpose in the file data stays unset in this branch.
                if (o.izgled2016) {
                    n.xml.CtgyPurp_CD = o.ukupno ? QString() : QStringLiteral("SALA");
                    n.xml.PrimateljSifra = o.ukupno ? QString() : n.slip.PrimateljSifra;
                }
            }
            if (!n.slip.Datum.isValid() && place_)
                n.slip.Datum = QDate::currentDate();
            // In payroll the account may have been entered in the reference field. If the account
            // is empty, the reference moves into its place and is cleared, so that it is not
            // printed twice on the slip.
            if (place_ && n.slip.PrimateljRacun.isEmpty()) {
                n.slip.PrimateljRacun = n.slip.PrimateljPozivNaBroj;
                n.slip.PrimateljPozivNaBroj.clear();
            }
            // This has to come after the step above, so that the file gets the account even when
            // it was taken from the reference. Paid per employee, the file keeps the account
            // exactly as it is stored.
            if (!o.netoPoDjelatniku)
                n.xml.PrimateljRacun = n.slip.PrimateljRacun;
            return n;
        };
        // Payroll's code decides among its items' codes with the form's initial code; other
        // income takes the first of its items' codes, with none when an item has none.
        const auto kodDjelatnika = [&] {
            // Orders not made per employee use no payment code, so the lookup in the database is
            // skipped. Bank rows have no payslip key that such a lookup could use.
            if (!o.netoPoDjelatniku)
                return QString();
            return (place_ ? funkcije::DajOznakuVrsteOsobnogPrimanja(conn_, T(q, "ZaglavljeID"),
                                                                     o.oznakaPrimanja)
                           : funkcije::DajPrvuOznakuVrsteOsobnogPrimanja(conn_, T(q, "ZaglavljeID")))
                .trimmed();
        };
        const rtl::Currency zasticeno = C(q, "ZasticeniIznos");
        // The pay is split only if the protected account is active and its percentage is not zero.
        // From 1000.00 with 250.00 protected, 750.00 goes to the regular account and 250.00 to the
        // protected one, with the codes 120 and 110 if the form asks for them, else with the
        // employee's own code. The two parts add up to the net amount, since the regular part is
        // the difference.
        if (q.FieldByName("Zasticeni").AsBoolean() && q.FieldByName("ZasticeniPostotak").AsFloat() != 0) {
            const QString kod = kodDjelatnika();
            // If the protected part takes the whole amount, payment per employee writes no order
            // for the regular account, only the one that follows.
            if (!o.netoPoDjelatniku || (iznos - zasticeno).raw() > 0)
                r << napuni(iznos - zasticeno, false, o.sifra120 ? QStringLiteral("120") : kod, kod, true);
            if (zasticeno.raw() != 0)
                r << napuni(zasticeno, true, o.sifra110 ? QStringLiteral("110") : kod, kod, true);
        } else {
            const QString kod = kodDjelatnika();
            r << napuni(iznos, false, kod, kod, false);
        }
    }
    return r;
}

// The crisis tax of one run: its sum to the account of the parameters its rows name.
QList<Nalog> NaloziPlaca::nalogKriznogPoreza(const Kontekst& k) const {
    const OpcijeNaloga& o = k.o;
    const Platitelj& p = k.p;
    const Obracun& ob = k.ob;
    QList<Nalog> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The sum and the payee's data are read apart. The payee is the crisis tax record of the first
    // payslip, by its number, that names one; the outer join to a single constant row ensures that
    // a row comes back even without such a payslip, with empty texts and the sum 0. It covers only
    // the current run, not all runs of the JOPPD label.
    q.SQL.SetText(
        "SELECT coalesce((SELECT sum(Z.KrizniPorezIznos) FROM PlacaZaglavlja Z WHERE Z.ObracunID = " +
        K(tekuci_) +
        "), 0) AS Iznos, coalesce(K.VirmanPrimateljNaziv1Red::text, '') AS P1, "
        "coalesce(K.VirmanPrimateljNaziv2Red::text, '') AS P2, "
        "coalesce(K.VirmanPrimateljModelPravneOsobe::text, '') AS ModelPravne, "
        "coalesce(K.VirmanPrimateljModelFizickeOsobe::text, '') AS ModelFizicke, "
        "coalesce(K.VirmanPrimateljPozivNaBrojPravneOsobe::text, '') AS PozivPravne, "
        "coalesce(K.VirmanPrimateljPozivNaBrojFizickeOsobe::text, '') AS PozivFizicke, "
        "coalesce(K.VirmanBrojRacunaPrimatelja::text, '') AS Racun, "
        "coalesce(K.VirmanSifraOpisaPlacanja::text, '') AS Sifra FROM (SELECT 1) J LEFT JOIN LATERAL "
        "(SELECT K.* FROM PlacaZaglavlja Z JOIN PlacaKrizniPorezi K ON K.ID = Z.KrizniPorezID WHERE "
        "Z.ObracunID = " +
        K(tekuci_) + " ORDER BY Z.RedniBroj LIMIT 1) K ON true");
    otvori(q, k.v, false);
    // Neither the checked items nor an empty query is tested here, as the query always returns its
    // one row. The result is therefore one order even when the sum is 0.
    Nalog n = novi(o, C(q, "Iznos"), p);
    // The reference ends with the run's number within the year, padded to four digits, and not
    // with the JOPPD label: run 7 gives "0007". A number longer than four digits is not cut.
    const QString broj = QStringLiteral("%1").arg(ob.brojUGodini, 4, 10, QChar('0'));
    n.slip.Primatelj1 = T(q, "P1");
    n.slip.Primatelj2 = T(q, "P2");
    n.slip.PrimateljModel = T(q, p.PravnaOsoba ? "ModelPravne" : "ModelFizicke");
    n.slip.PrimateljPozivNaBroj =
        T(q, p.PravnaOsoba ? "PozivPravne" : "PozivFizicke") + "-" + p.Identifikator() + "-" + broj;
    n.slip.PrimateljRacun = T(q, "Racun");
    n.slip.PrimateljSifra = T(q, "Sifra");
    n.slip.PrimateljOpis = QStringLiteral("Krizni porez %1/%2").arg(ob.mjesec).arg(ob.godina);
    if (!n.slip.Datum.isValid())
        n.slip.Datum = QDate::currentDate();
    r << n;
    return r;
}

} // namespace payroll::nalozi
