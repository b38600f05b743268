/*
 * Turns chosen payroll runs of one business entity into a JOPPD return: page A, the page B lines,
 * the sums and the XML file. Isplate lists the runs to choose from. Obradi then checks the choice,
 * fills page A, reads the page B source with one large query and has the lines built from it.
 * ZadrziZaIspravak may afterwards narrow the lines to marked ones for a correction or a
 * supplement. ZapisiXml writes the file, records the return and closes the runs. These steps share
 * izbor_, a_, sume_ and linije_, so Obradi has to succeed before the later ones are called.
 */
#include "payroll/obrasci/ObrazacJOPPD.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "masterdata/PravaKorisnika.h"
#include "payroll/obrasci/JoppdXml.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <utility>

namespace payroll::obrasci {

namespace {

// Gives one row per wage item; headers without items give none. DOP is grouped by header before
// joining, so several contributions do not multiply items. Its base is a max, not a sum, because
// each contribution row carries its own base. The lateral join takes one workplace, the earliest
// begun that overlaps the period, for the same reason. Missing period dates become the month's
// bounds: for 2/2024 that is 2024-02-01 to 2024-02-29. The ordering keeps a header's rows
// together. Percent signs are doubled here and halved in TekstIzvoraStraneB.
const char* const kIzvorStraneB = R"(
WITH Z AS (
    SELECT Z.*, O.DatumIsplate, O.DatumObracuna, O.GodinaObracuna, O.MjesecObracuna, O.VrstaZaradeID AS ZaradaIsplate,
           make_date(O.GodinaObracuna, O.MjesecObracuna, 1) AS PrviUMjesecu, VD.Naziv AS VrstaDohotka
      FROM PlacaZaglavlja Z
      JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID
      LEFT JOIN PlacaVrsteDohotka VD ON VD.ID = O.VrstaDohotkaID
     WHERE Z.ObracunID IN (%1)),
DOP AS (
    SELECT P.ZaglavljeID,
           coalesce(max(P.IznosOsnovice) FILTER (WHERE P.BrutoUmanjenjeDonjaGranica IS NULL), 0) AS Osnovica,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'izMIO1%%'), 0) AS IzMIO1,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'izMIO2%%'), 0) AS IzMIO2,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naZDRAVSTVENO%%'), 0) AS NaZdravstveno,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra = 'naOZLJEDE'), 0) AS NaOzljede,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naZAPOSLJAVANJE%%'), 0) AS NaZaposljavanje,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naMIO1%%' AND B.Sifra LIKE '%%_uvecan%%'), 0) AS NaMIO1Uvecan,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naMIO2%%' AND B.Sifra LIKE '%%_uvecan%%'), 0) AS NaMIO2Uvecan,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naZDRAVSTVENO_inozemstvo'), 0) AS NaZdravstvenoInozemstvo,
           coalesce(sum(P.IznosDoprinosa) FILTER (WHERE B.Sifra LIKE 'naZAPOSLJAVANJE_invalida'), 0) AS NaZaposljavanjeInvalida
      FROM PlacaDoprinosiPrometna P
      JOIN Z ON Z.ID = P.ZaglavljeID
      JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = P.OsnovniDoprinosiStavkeID
      JOIN PlacaOsnovniDoprinosi B ON B.ID = S.ZaglavljeID
     GROUP BY P.ZaglavljeID)
SELECT Z.VrstaDohotka, Z.ID::text AS ZaglavljeID, coalesce(D.Ime, '') AS Ime, coalesce(D.Prezime, '') AS Prezime,
       coalesce(D.OIB, '') AS OIB, coalesce(RM.SamostalniPoduzetnik, 0) AS SamostalniPoduzetnik,
       coalesce(OP.Sifra_5, '') AS SifraOpcinePrebivalista, coalesce(ORA.Sifra_5, '') AS SifraOpcineRada,
       coalesce(DR.OznakaZaJOPPD, '') AS SifraDrzaveRada,
       coalesce(V.UlaziUSatnicu, 0) AS UlaziUSatnicu, coalesce(V.IzdatakUplaceniMIO, 0) AS IzdatakUplaceniMIO,
       coalesce(V.NeodradjeniSatiRada, 0) AS NeodradjeniSatiRada,
       coalesce(W.Naziv, '') AS VrstaZarade, coalesce(W.RazdobljeObracunaMjesec, 0) AS RazdobljeObracunaMjesec,
       coalesce(W.RazdobljeObracunaGodina, 0) AS RazdobljeObracunaGodina,
       coalesce(SP.Oznaka, '0000') AS OznakaStjecatelja, coalesce(PO.Oznaka, '0000') AS OznakaObvezeDoprinosa,
       CASE WHEN SP.ID IS NULL OR PO.ID IS NULL THEN 1 ELSE 0 END AS BezOznakaJOPPD,
       coalesce(NP.Oznaka, '0') AS OznakaNeoporezivogPrimitka, NI.Oznaka AS OznakaNacinaIsplate,
       coalesce(BS.Sifra, '0') AS OznakaBenificiranogStaza, coalesce(PI.Oznaka, '0') AS OznakaInvaliditeta,
       CASE Z.OznakaNacinaUmanjenjaOsnoviceMIO1 WHEN '1' THEN '1' WHEN '2' THEN '2' WHEN '3' THEN '2' ELSE '0' END
           AS NacinUmanjenjaMIO1,
       coalesce(MO.Oznaka, '0') AS OznakaMjesecaUOsiguranju, coalesce(ORV.Oznaka, '0') AS OznakaRadnogVremena,
       coalesce(Z.BrutoUkupno, 0) AS zBruto, coalesce(Z.NetoUkupno, 0) AS zNeto,
       coalesce(Z.PriznatiIzdatakIznos, 0) AS zPriznati, coalesce(Z.DodatniIzdatakIznos, 0) AS zDodatni,
       coalesce(Z.IskoristenoOslobodjenjeIznos, 0) AS zOslobodjenje, coalesce(Z.PoreznaOsnovicaIznos, 0) AS zOsnovica,
       coalesce(Z.PorezIznos, 0) AS zPorez, coalesce(Z.PrirezIznos, 0) AS zPrirez,
       coalesce(Z.MIO1IznosUmanjenja, 0) AS zMIO1Umanjenje,
       coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0) AS korOslobodjenje,
       -coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0) AS korOsnovica,
       coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) AS korPorez, coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0) AS korPrirez,
       -(coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)) AS korIsplata,
       coalesce(S.BrojSati, 0) AS sBrojSati, coalesce(S.BrojDana, 0) AS sBrojDana,
       round(coalesce(S.NetoPlaca, 0), 2) AS sNeto,
       coalesce(S.OdDatuma::date, Z.PrviUMjesecu) AS sOdDatuma,
       coalesce(S.DoDatuma::date, (Z.PrviUMjesecu + interval '1 month' - interval '1 day')::date) AS sDoDatuma,
       Z.PrviUMjesecu, (Z.PrviUMjesecu + interval '1 month' - interval '1 day')::date AS ZadnjiUMjesecu,
       make_date(Z.GodinaObracuna, 1, 1) AS PrviUGodini, make_date(Z.GodinaObracuna, 12, 31) AS ZadnjiUGodini,
       coalesce(DOP.Osnovica, 0) AS dOsnovica, coalesce(DOP.IzMIO1, 0) AS dIzMIO1, coalesce(DOP.IzMIO2, 0) AS dIzMIO2,
       coalesce(DOP.NaZdravstveno, 0) AS dNaZdravstveno, coalesce(DOP.NaOzljede, 0) AS dNaOzljede,
       coalesce(DOP.NaZaposljavanje, 0) AS dNaZaposljavanje, coalesce(DOP.NaMIO1Uvecan, 0) AS dNaMIO1Uvecan,
       coalesce(DOP.NaMIO2Uvecan, 0) AS dNaMIO2Uvecan,
       coalesce(DOP.NaZdravstvenoInozemstvo, 0) AS dNaZdravstvenoInozemstvo,
       coalesce(DOP.NaZaposljavanjeInvalida, 0) AS dNaZaposljavanjeInvalida
  FROM Z
  JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID
  JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID
  JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID
  LEFT JOIN PlacaVrsteZarada W
         ON W.ID = CASE WHEN Z.VrstaDohotka = 'Drugi dohodak' THEN coalesce(Z.ZaradaIsplate, S.VrstaZaradeID)
                        ELSE S.VrstaZaradeID END
  LEFT JOIN LATERAL (
        SELECT R.* FROM KadrovskaDjelatniciRadnaMjesta R
         WHERE R.DjelatnikID = D.ID AND R.OdDatuma::date <= Z.DatumObracuna::date
           AND (R.DoDatuma IS NULL OR R.DoDatuma::date >= Z.PrviUMjesecu)
         ORDER BY R.OdDatuma LIMIT 1) RM ON true
  LEFT JOIN Opcine OP ON OP.ID = Z.OpcinaID
  LEFT JOIN Opcine ORA ON ORA.ID = RM.OpcinaRadaID
  LEFT JOIN KadrovskaBenificiraniStaz BS ON BS.ID = RM.BenificiraniStazID
  LEFT JOIN KadrovskaRadnaVremena RV ON RV.ID = RM.RadnoVrijemeID
  LEFT JOIN KadrovskaOznakeRadnihVremena ORV ON ORV.ID = RV.OznakaRadnogVremenaID
  LEFT JOIN PlacaPodnositeljiInvaliditet PI ON PI.ID = RM.PodnositeljInvaliditetID
  LEFT JOIN Drzave DR ON DR.ID = W.IzaslaniRadnikDrzavaID
  LEFT JOIN PlacaStjecateljiPrimitaka SP ON SP.ID = W.StjecateljPrimitakaID
  LEFT JOIN PlacaPrimici_ObvezeDoprinosa PO ON PO.ID = W.Primitak_ObvezaDoprinosaID
  LEFT JOIN PlacaNeoporeziviPrimici NP ON NP.ID = W.NeoporeziviPrimitakID
  LEFT JOIN PlacaNaciniIsplate NI
         ON NI.ID = CASE WHEN Z.VrstaDohotka = 'Drugi dohodak' THEN coalesce(Z.NacinIsplateID, W.NacinIsplateID, D.PlaceNacinIsplateID)
                         ELSE coalesce(S.NacinIsplateID, W.NacinIsplateID, D.PlaceNacinIsplateID) END
  LEFT JOIN PlacaOznakeMjesecaUOsiguranju MO ON MO.ID = coalesce(S.OznakaMjesecaUOsiguranjuID, V.OznakaMjesecaUOSiguranjuID)
  LEFT JOIN DOP ON DOP.ZaglavljeID = Z.ID
 ORDER BY Z.DatumIsplate, Z.DatumObracuna, Z.VrstaDohotka DESC, D.Prezime, D.Ime, D.OIB, Z.ID,
          coalesce(PO.Oznaka, '0000') DESC, S.RedniBroj)";

// Only the value 1 counts as true. The queries in this file turn a missing flag into 0 before it
// gets here, so null reads as false.
bool Bit(const ado::TField& f) {
    return f.AsInteger() == 1;
}

} // namespace

QString PorukaRazliciteIsplate() {
    return QStringLiteral(
        "Izabrani datumi isplata, vrste izvješća i podnositelji nisu isti.\n\rIzaberite isplate "
        "s istim datumom, vrstom izvješća i podnositeljem.");
}

// The connection is kept by reference and has to outlive this object.
ObrazacJOPPD::ObrazacJOPPD(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)) {
    // The module's name and the income kind's name differ in their last letter, so the name is
    // translated and not passed on. Any module other than "Plaće" is taken as the other income
    // kind.
    const QString naziv = modul == QStringLiteral("Plaće") ? QStringLiteral("Plaća") : kDrugiDohodak;
    // Looked up once here, because Isplate needs the ID each time it lists the runs of a single
    // income kind.
    vrstaDohotkaID_ = funkcije::TekstIliPrazno(
        conn_, "SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = " + rtl::QuotedStr(naziv) + " LIMIT 1");
}

// Serves both the list the user picks from and Obradi, which calls it for all income kinds to
// check the chosen IDs against the entity's own runs.
std::vector<IsplataJOPPD> ObrazacJOPPD::Isplate(bool sviDohoci, const QString& filter) const {
    // The limit to the entity is also what lets Obradi notice a run of another entity: such a run
    // is missing from the result.
    QString uvjet = "O.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_);
    // Every income kind: the runs that have one.
    uvjet += sviDohoci ? QStringLiteral(" AND O.VrstaDohotkaID IS NOT NULL")
                       : " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_);
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn_);
    // The newest payouts come first. NULLS LAST is needed because PostgreSQL puts nulls first in a
    // descending order, which would place the runs without a payout date on top.
    q.SQL.SetText("SELECT O.ID::text AS ID, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu, "
                  "O.DatumObracuna, "
                  "O.DatumIsplate, coalesce(VI.Oznaka, '') AS VrstaIzvjescaOznaka, coalesce(VI.Opis, '') AS "
                  "VrstaIzvjescaOpis, "
                  "coalesce(PI.Oznaka, '') AS PodnositeljOznaka, coalesce(PI.Opis, '') AS PodnositeljOpis, "
                  "coalesce(left(VD.Naziv, 1), '') AS VrstaDohotka, coalesce(O.GodisnjiObracunPlace, 0) AS "
                  "GodisnjiObracunPlace, "
                  "coalesce(O.PlacaObracunata, 0) AS PlacaObracunata FROM PlacaObracunParametri O "
                  "LEFT JOIN PlacaVrsteIzvjesca VI ON VI.ID = O.VrstaIzvjescaID "
                  "LEFT JOIN PlacaPodnositeljiIzvjesca PI ON PI.ID = O.PodnositeljIzvjescaID "
                  "LEFT JOIN PlacaVrsteDohotka VD ON VD.ID = O.VrstaDohotkaID WHERE " +
                  uvjet +
                  " ORDER BY O.DatumIsplate DESC NULLS LAST, O.GodinaObracuna DESC, O.MjesecObracuna DESC");
    q.Open();
    // Shortens a description to its first word, with the blank after it: code "1" and "Prvo
    // izvješće" give "1 - Prvo ". An empty description leaves "1 - ".
    const auto oznaka = [](const QString& o, const QString& opis) {
        const int blank = opis.indexOf(QLatin1Char(' '));
        return o + QStringLiteral(" - ") + (blank < 0 ? QString() : opis.left(blank + 1));
    };
    std::vector<IsplataJOPPD> r;
    for (q.First(); !q.Eof(); q.Next()) {
        IsplataJOPPD i;
        i.ID = q.FieldByName("ID").AsString();
        i.Godina = q.FieldByName("GodinaObracuna").AsInteger();
        i.Mjesec = q.FieldByName("MjesecObracuna").AsInteger();
        i.Broj = q.FieldByName("BrojObracunaUMjesecu").AsInteger();
        i.DatumObracuna = q.FieldByName("DatumObracuna").AsDate();
        // A null date leaves DatumIsplate invalid. Obradi tests exactly that and refuses the run,
        // so no substitute date may be put in here.
        if (!q.FieldByName("DatumIsplate").IsNull())
            i.DatumIsplate = q.FieldByName("DatumIsplate").AsDate();
        i.OznakaJOPPD = OznakaJOPPD(i.DatumIsplate);
        i.VrstaIzvjescaOznaka = q.FieldByName("VrstaIzvjescaOznaka").AsString();
        i.VrstaIzvjesca = oznaka(i.VrstaIzvjescaOznaka, q.FieldByName("VrstaIzvjescaOpis").AsString());
        i.PodnositeljOznaka = q.FieldByName("PodnositeljOznaka").AsString();
        i.Podnositelj = oznaka(i.PodnositeljOznaka, q.FieldByName("PodnositeljOpis").AsString());
        i.VrstaDohotka = q.FieldByName("VrstaDohotka").AsString();
        i.GodisnjiObracunPlace = Bit(q.FieldByName("GodisnjiObracunPlace"));
        i.Zakljucena = Bit(q.FieldByName("PlacaObracunata"));
        // The filter is applied here and not in SQL because the mark is computed from the payout
        // date after the row is read. It matches any part of the mark, and a blank filter keeps
        // every run.
        if (!filter.trimmed().isEmpty() && !i.OznakaJOPPD.contains(filter.trimmed()))
            continue;
        r.push_back(std::move(i));
    }
    return r;
}

// Reads izbor_, so it describes the selection given to the last Obradi. An empty selection would
// give "IN ()", which PostgreSQL rejects as a syntax error; Obradi turns an empty selection away
// before it builds any query with this list.
QString ObrazacJOPPD::ListaObracuna() const {
    QStringList l;
    for (const QString& id : izbor_.Obracuni)
        l << funkcije::GuidLiteral(id);
    return l.join(QStringLiteral(", "));
}

// QString::arg does not turn a doubled percent sign into a single one, so this is done by hand
// before the run list is put in for %1. A new LIKE pattern with a digit right after its percent
// sign could be taken for a place marker. Obradi also shows this text when the query fails, so the
// message carries the statement that was run.
QString ObrazacJOPPD::TekstIzvoraStraneB() const {
    return QString::fromUtf8(kIzvorStraneB)
        .replace(QLatin1String("%%"), QLatin1String("%"))
        .arg(ListaObracuna());
}

// Copies the query's rows in their order, one IzvorB per wage item. A database error is not caught
// here; Obradi catches it and turns it into a message.
std::vector<IzvorB> ObrazacJOPPD::IzvorStraneB() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStranicaB"));
    q.SetConnection(&conn_);
    q.SQL.SetText(TekstIzvoraStraneB());
    q.Open();
    std::vector<IzvorB> r;
    // The four short readers look up a column of the current row by its alias, so they make sense
    // only inside the loop below. Renaming an alias in the query means changing the name here too;
    // the compiler will not notice a mismatch.
    const auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    const auto b = [&q](const char* n) { return Bit(q.FieldByName(QString::fromLatin1(n))); };
    const auto d = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsDate(); };
    for (q.First(); !q.Eof(); q.Next()) {
        IzvorB s;
        s.VrstaDohotka = t("VrstaDohotka");
        s.ZaglavljeID = t("ZaglavljeID");
        s.Ime = t("Ime");
        s.Prezime = t("Prezime");
        s.OIB = t("OIB");
        s.SamostalniPoduzetnik = b("SamostalniPoduzetnik");
        s.SifraOpcinePrebivalista = t("SifraOpcinePrebivalista");
        s.SifraOpcineRada = t("SifraOpcineRada");
        s.SifraDrzaveRada = t("SifraDrzaveRada");
        // These three flags come from the wage kind of the item itself, joined as V.
        s.ZaradaUlaziUSatnicu = b("UlaziUSatnicu");
        s.IzdatakUplaceniMIO = b("IzdatakUplaceniMIO");
        s.NeodradjeniSatiRada = b("NeodradjeniSatiRada");
        // From here the name, the period flags and the marks of recipient and receipt come from
        // the wage kind joined as W. For "Drugi dohodak" that is the kind set on the run, if there
        // is one, and otherwise the item's. For other income it is the item's, the same as V.
        s.VrstaZarade = t("VrstaZarade");
        s.RazdobljeObracunaMjesec = b("RazdobljeObracunaMjesec");
        s.RazdobljeObracunaGodina = b("RazdobljeObracunaGodina");
        s.OznakaStjecatelja = t("OznakaStjecatelja");
        s.OznakaObvezeDoprinosa = t("OznakaObvezeDoprinosa");
        // Set when the wage kind lacks the recipient's mark or the receipt's. The query has by
        // then replaced the missing mark with "0000", so the flag is the only way to tell a
        // missing mark from a real "0000".
        s.BezOznakaJOPPD = b("BezOznakaJOPPD");
        s.OznakaNeoporezivogPrimitka = t("OznakaNeoporezivogPrimitka");
        s.OznakaNacinaIsplate = t("OznakaNacinaIsplate");
        s.OznakaBenificiranogStaza = t("OznakaBenificiranogStaza");
        s.OznakaInvaliditeta = t("OznakaInvaliditeta");
        s.NacinUmanjenjaMIO1 = t("NacinUmanjenjaMIO1");
        s.OznakaMjesecaUOsiguranju = t("OznakaMjesecaUOsiguranju");
        s.OznakaRadnogVremena = t("OznakaRadnogVremena");
        // The z amounts belong to the header and repeat on each of its items. A header with a
        // gross of 1000 and three items gives three rows of 1000, so adding the rows up would make
        // 3000. Whoever sums them has to count each ZaglavljeID once.
        s.zBruto = c("zBruto");
        s.zNeto = c("zNeto");
        s.zPriznatiIzdatak = c("zPriznati");
        s.zDodatniIzdatak = c("zDodatni");
        s.zOslobodjenje = c("zOslobodjenje");
        s.zPoreznaOsnovica = c("zOsnovica");
        s.zPorez = c("zPorez");
        s.zPrirez = c("zPrirez");
        s.zMIO1Umanjenje = c("zMIO1Umanjenje");
        // The yearly correction keeps one stored amount for two fields with opposite signs: a base
        // correction of -200 gives an allowance of -200 and a tax base of 200. The payout is the
        // negated sum of tax and surtax, so -30 and -5 give 35.
        s.korOslobodjenje = c("korOslobodjenje");
        s.korPoreznaOsnovica = c("korOsnovica");
        s.korPorez = c("korPorez");
        s.korPrirez = c("korPrirez");
        s.korIsplata = c("korIsplata");
        // The s values are the item's own and differ from row to row, unlike the header's amounts
        // around them.
        s.sBrojSati = c("sBrojSati");
        s.sBrojDana = c("sBrojDana");
        s.sNeto = c("sNeto");
        s.sOdDatuma = d("sOdDatuma");
        s.sDoDatuma = d("sDoDatuma");
        s.PrviUMjesecu = d("PrviUMjesecu");
        s.ZadnjiUMjesecu = d("ZadnjiUMjesecu");
        s.PrviUGodini = d("PrviUGodini");
        s.ZadnjiUGodini = d("ZadnjiUGodini");
        // The d values are sums per header and repeat on its items like the z amounts. They also
        // overlap: the health pattern matches by prefix, so dNaZdravstveno includes what
        // dNaZdravstvenoInozemstvo holds, and dNaZaposljavanje includes dNaZaposljavanjeInvalida
        // in the same way. A header without contributions has zeros.
        s.dOsnovica = c("dOsnovica");
        s.dIzMIO1 = c("dIzMIO1");
        s.dIzMIO2 = c("dIzMIO2");
        s.dNaZdravstveno = c("dNaZdravstveno");
        s.dNaOzljede = c("dNaOzljede");
        s.dNaZaposljavanje = c("dNaZaposljavanje");
        s.dNaMIO1Uvecan = c("dNaMIO1Uvecan");
        s.dNaMIO2Uvecan = c("dNaMIO2Uvecan");
        s.dNaZdravstvenoInozemstvo = c("dNaZdravstvenoInozemstvo");
        s.dNaZaposljavanjeInvalida = c("dNaZaposljavanjeInvalida");
        r.push_back(std::move(s));
    }
    return r;
}

// Collects all missing data in one text, a line for each, so that the user can mend them in one
// go; an empty text means nothing is missing. It reads a_, so page A has to be filled before the
// call.
QString ObrazacJOPPD::ProvjeriPodatke(const std::vector<IzvorB>& izvor) const {
    QString g;
    const auto red = [&g](bool uvjet, const QString& tekst) {
        if (uvjet)
            g += tekst + QStringLiteral("\r\n");
    };
    red(a_.VrstaIzvjesca.isEmpty(), QStringLiteral("- oznaka vrste izvješća"));
    // The filer's own data live in the entity's record, which the clerk may not know where to find.
    const qsizetype prijeSubjekta = g.size();
    red(a_.PodnositeljNaziv.isEmpty(), QStringLiteral("- naziv poslovnog subjekta"));
    red(a_.PodnositeljMjesto.isEmpty(), QStringLiteral("- mjesto poslovnog subjekta"));
    red(a_.PodnositeljUlica.isEmpty(), QStringLiteral("- adresa poslovnog subjekta"));
    red(a_.PodnositeljBroj.isEmpty(), QStringLiteral("- kućni broj poslovnog subjekta"));
    red(a_.PodnositeljEmail.isEmpty(), QStringLiteral("- e-mail adresa kontakt osobe za plaće"));
    // Only the length is tested, so a number of 11 characters with a wrong check digit gets
    // through. An empty one is caught by the same test.
    red(a_.PodnositeljOIB.size() != 11, QStringLiteral("- OIB poslovnog subjekta"));
    red(a_.SastavioIme.isEmpty(), QStringLiteral("- ime kontakt osobe za plaće"));
    red(a_.SastavioPrezime.isEmpty(), QStringLiteral("- prezime kontakt osobe za plaće"));
    // Where they are typed: a user who may not open the entities' register is told who may.
    if (g.size() != prijeSubjekta)
        red(true,
            masterdata::ImaPravo(conn_, QStringLiteral("RadneOrganizacije"))
                ? QStringLiteral("  (upišite ih u Program > Matični podaci > Poslovni subjekti; kontakt "
                                 "osobu za plaće na stranici \"Kontakt osobe\")")
                : QStringLiteral(
                      "  (te podatke upisuje korisnik s pravom \"Ažuriranje poslovnih subjekata\" u "
                      "Program > Matični podaci > Poslovni subjekti; kontakt osobu za plaće na "
                      "stranici \"Kontakt osobe\")"));
    // Stands after the hint on purpose. This mark comes from the run's parameters and not from the
    // entity's record, so its absence must not send the user to the entity's register.
    red(a_.PodnositeljOznaka.isEmpty(), QStringLiteral("- oznaka podnositelja izvješća"));
    // Holds the lines already reported. The source has a row per item, so without it an employee
    // with five items and no OIB would be listed five times. The key is the text itself, so two
    // employees with the same name share one line.
    QSet<QString> vec;
    for (const IzvorB& s : izvor) {
        const QString osoba = s.Ime + s.Prezime;
        const auto jednom = [&](bool uvjet, const QString& tekst) {
            if (uvjet && !vec.contains(tekst)) {
                vec.insert(tekst);
                red(true, tekst);
            }
        };
        // A missing municipality arrives from the query as an empty text, so the length test
        // covers both a missing code and one of the wrong length.
        jednom(s.SifraOpcinePrebivalista.size() != 5, QStringLiteral("- općina prebivališta za: ") + osoba);
        jednom(s.OznakaNacinaIsplate.isEmpty(), QStringLiteral("- način isplate za: ") + osoba);
        jednom(s.OIB.trimmed().size() != 11, QStringLiteral("- OIB za: ") + osoba);
        // The municipality of work is asked for only where the recipient's mark requires it, as
        // TrebaOpcinuRada decides.
        jednom(TrebaOpcinuRada(s.OznakaStjecatelja) && s.SifraOpcineRada.size() != 5,
               QStringLiteral("- općina rada za: ") + osoba);
        // A wage kind without its codes would go out as "0000", a receipt with neither tax nor
        // contributions.
        jednom(s.BezOznakaJOPPD,
               QStringLiteral("- oznake stjecatelja (6.1) i primitka (6.2) vrste zarade \"") + s.VrstaZarade +
                   QStringLiteral("\" za: ") + osoba +
                   QStringLiteral(" (Plaće > Matični podaci > Vrste zarada)"));
    }
    return g;
}

// On failure the reason is in poruka_ and the result is false. Everything from an earlier run is
// cleared first, so a refused choice leaves no old lines behind. izbor_ is set before the queries
// because ListaObracuna reads it. The cheap checks of the choice come before the database work.
bool ObrazacJOPPD::Obradi(const IzborJOPPD& izbor) {
    poruka_.clear();
    napomena_.clear();
    izbor_ = izbor;
    a_ = {};
    sume_ = {};
    linije_.clear();
    sveLinije_.clear();
    const bool invalidi = izbor.VrstaIzvjesca == kNaknadaZaInvalide;
    const bool dodatno = izbor.IX != Currency() || izbor.X1 != 0 || izbor.X2 != Currency();
    if (!invalidi && dodatno) {
        poruka_ = QStringLiteral("Dodatne podatke na stranici A moguće je dostaviti\r\nsamo na vrsti "
                                 "izvješća 4. Naknada za invalide:\r\n\r\n"
                                 "IX.  Ukupan iznos neoporezivih primitaka nerezidenata koje isplaćuju\r\n   "
                                 "     neprofitne organizacije "
                                 "do propisanog iznosa\r\nX.1. Broj osoba s invaliditetom koje je obveznik "
                                 "bio dužan zaposliti\r\nX.2. "
                                 "Iznos obračunane naknade");
        return false;
    }
    // For this kind either IX alone is enough or X1 and X2 together. With IX 0, X1 2 and X2 0 the
    // choice is refused; with IX 100 and the other two at zero it passes.
    if (invalidi && izbor.IX == Currency() && (izbor.X1 == 0 || izbor.X2 == Currency())) {
        poruka_ = QStringLiteral("Za vrstu izvješća 4. Naknada za invalide\r\nmorate popuniti dodatne "
                                 "podatke na stranici A:\r\n\r\nIX.  "
                                 "Ukupan iznos neoporezivih primitaka nerezidenata koje isplaćuju\r\n        "
                                 "neprofitne organizacije do "
                                 "propisanog iznosa\r\n\r\n... i/ili...\r\n\r\nX.1. Broj osoba s "
                                 "invaliditetom koje je obveznik bio "
                                 "dužan zaposliti\r\nX.2. Iznos obračunane naknade");
        return false;
    }
    if (izbor.Obracuni.isEmpty()) {
        poruka_ = QStringLiteral("Niste izabrali niti jednu isplatu.");
        return false;
    }
    // The selected payouts as the list shows them.
    const std::vector<IsplataJOPPD> sve = Isplate(true);
    // Built in the order of the selection, not of the list, so the first chosen run is in front.
    // The IDs are compared without regard to case because a GUID may be written either way.
    std::vector<IsplataJOPPD> izabrane;
    for (const QString& id : izbor.Obracuni)
        for (const IsplataJOPPD& i : sve)
            if (i.ID.compare(id, Qt::CaseInsensitive) == 0)
                izabrane.push_back(i);
    // Fewer matches than chosen IDs means that at least one run was not found among the entity's
    // runs.
    if (izabrane.size() != static_cast<size_t>(izbor.Obracuni.size())) {
        poruka_ = QStringLiteral("Izabrani obračun ne pripada poslovnom subjektu.");
        return false;
    }
    // Has to come before the comparison of the runs below: two runs without a date would count as
    // having the same one.
    for (const IsplataJOPPD& i : izabrane)
        if (!i.DatumIsplate.isValid()) {
            poruka_ =
                QStringLiteral("Obračun %1/%2 br. %3 nema upisan datum isplate.\r\nUpišite datum isplate u "
                               "parametrima obračuna.")
                    .arg(i.Mjesec)
                    .arg(i.Godina)
                    .arg(i.Broj);
            return false;
        }
    // Stands for all the chosen runs once the loop below has found them alike in date, report kind
    // and filer. It refers into izabrane, which must therefore stay unchanged to the end of the
    // method.
    const IsplataJOPPD& prva = izabrane.front();
    for (const IsplataJOPPD& i : izabrane)
        if (i.DatumIsplate != prva.DatumIsplate || i.VrstaIzvjescaOznaka != prva.VrstaIzvjescaOznaka ||
            i.PodnositeljOznaka != prva.PodnositeljOznaka) {
            poruka_ = PorukaRazliciteIsplate();
            return false;
        }
    const ObveznikPlacanja& o = izbor.Obveznik;
    if (!izbor.PodnositeljJeObveznik && (o.Naziv.isEmpty() || o.Mjesto.isEmpty() || o.Ulica.isEmpty() ||
                                         o.Broj.isEmpty() || o.Email.isEmpty() || o.OIB.isEmpty())) {
        poruka_ = QStringLiteral("Nisu popunjeni podaci o obvezniku plaćanja.");
        return false;
    }
    sume_.IX = izbor.IX;
    sume_.X1 = izbor.X1;
    sume_.X2 = izbor.X2;

    // Page A from the entity.
    ado::TADOQuery q(nullptr, QStringLiteral("qRadnaOrganizacija"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT trim(coalesce(Naziv, '')) AS Naziv, trim(coalesce(Mjesto, '')) AS Mjesto, "
        "trim(coalesce(Adresa, '')) AS AdresaUlica, trim(coalesce(Adresa_KucniBroj, '')) || "
        "trim(coalesce(Adresa_DodatakKucnomBroju, '')) AS Broj, trim(coalesce(EmailKontaktOsobePlace, '')) "
        "AS Email, trim(coalesce(PorezniBroj, '')) AS OIB, "
        "coalesce(ImeKontaktOsobePlace, '') AS Ime, coalesce(PrezimeKontaktOsobePlace, '') AS Prezime "
        "FROM RadneOrganizacije WHERE ID = " +
        funkcije::GuidLiteral(ro_));
    q.Open();
    a_.DatumIzvjesca = prva.DatumIsplate;
    a_.OznakaIzvjesca = prva.OznakaJOPPD;
    // The kind for disabled persons is chosen by the user and overrides the one on the run;
    // otherwise the run's own kind goes on page A.
    a_.VrstaIzvjesca = invalidi ? kNaknadaZaInvalide : prva.VrstaIzvjescaOznaka;
    // Without a row the filer's fields stay empty, and ProvjeriPodatke then reports them as
    // missing.
    if (!q.Eof()) {
        a_.PodnositeljNaziv = q.FieldByName("Naziv").AsString();
        a_.PodnositeljMjesto = q.FieldByName("Mjesto").AsString();
        a_.PodnositeljUlica = q.FieldByName("AdresaUlica").AsString();
        a_.PodnositeljBroj = q.FieldByName("Broj").AsString();
        a_.PodnositeljEmail = q.FieldByName("Email").AsString();
        a_.PodnositeljOIB = q.FieldByName("OIB").AsString();
        a_.SastavioIme = q.FieldByName("Ime").AsString();
        a_.SastavioPrezime = q.FieldByName("Prezime").AsString();
    }
    a_.PodnositeljOznaka = prva.PodnositeljOznaka;
    if (!izbor.PodnositeljJeObveznik) {
        a_.ObveznikNaziv = o.Naziv;
        a_.ObveznikMjesto = o.Mjesto;
        a_.ObveznikUlica = o.Ulica;
        a_.ObveznikBroj = o.Broj;
        a_.ObveznikEmail = o.Email;
        a_.ObveznikOIB = o.OIB;
    }
    // Counts employees, not headers, so someone paid in two of the chosen runs counts once.
    // SumirajZadrzane replaces the number when lines are dropped.
    a_.BrojOsoba =
        conn_
            .ExecuteScalar("SELECT count(DISTINCT DjelatnikID) FROM PlacaZaglavlja WHERE ObracunID IN (" +
                           ListaObracuna() + ")")
            .toInt();

    std::vector<IzvorB> izvor;
    try {
        izvor = IzvorStraneB();
    } catch (const ado::EDatabaseError& e) {
        poruka_ = QStringLiteral("Neuspio dohvat podataka za stranicu B.\r\n\r\n") +
                  QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + TekstIzvoraStraneB();
        return false;
    }
    if (!invalidi && izvor.empty()) {
        poruka_ = QStringLiteral("Izabrani obračun ne sadrži podatke o isplatama.");
        return false;
    }
    // The reverse of the check above: this kind goes out with page A alone, so a run with paid
    // items is refused.
    if (invalidi && !izvor.empty()) {
        poruka_ = QStringLiteral(
            "Ako ste izabrali vrstu izvješća 4. Naknada za invalide\r\n(ide samo stranica A s "
            "popunjenom rubrikom X.1. i X.2.)\r\ntada izabrani obračun ne može sadržavati "
            "podatke o isplatama\r\nveć samo parametre isplate bez stavki (koje poslije možete "
            "ukloniti)!");
        return false;
    }
    const QString greske = ProvjeriPodatke(izvor);
    if (!greske.isEmpty()) {
        poruka_ = QStringLiteral("Nisu ažurirani ovi podaci:\r\n\r\n") + greske;
        return false;
    }

    UvjetiStraneB u;
    u.DatumIsplate = prva.DatumIsplate;
    u.ClanUpraveOdricanje = izbor.ClanUpraveOdricanje;
    ado::TADOQuery k(nullptr, QStringLiteral("qGodisnjaKorekcijaPoreza"));
    k.SetConnection(&conn_);
    // Takes the marks for the yearly tax correction from the wage kind whose receipt mark is
    // '0406', the first by name if there are several. Without such a kind u.korekcija is left as
    // it was created.
    k.SQL.SetText(
        QStringLiteral("SELECT coalesce(SP.Oznaka, '0000') AS Stjecatelj, coalesce(MO.Oznaka, '') AS Mjesec, "
                       "coalesce(V.RazdobljeObracunaMjesec, 0) AS RazdobljeMjesec FROM PlacaVrsteZarada V "
                       "JOIN PlacaPrimici_ObvezeDoprinosa PO ON PO.ID = V.Primitak_ObvezaDoprinosaID "
                       "LEFT JOIN PlacaStjecateljiPrimitaka SP ON SP.ID = V.StjecateljPrimitakaID "
                       "LEFT JOIN PlacaOznakeMjesecaUOsiguranju MO ON MO.ID = V.OznakaMjesecaUOSiguranjuID "
                       "WHERE PO.Oznaka = '0406' ORDER BY V.Naziv LIMIT 1"));
    k.Open();
    if (!k.Eof()) {
        u.korekcija.postoji = true;
        u.korekcija.OznakaStjecatelja = k.FieldByName("Stjecatelj").AsString();
        u.korekcija.OznakaMjesecaUOsiguranju = k.FieldByName("Mjesec").AsString();
        u.korekcija.RazdobljeObracunaMjesec = Bit(k.FieldByName("RazdobljeMjesec"));
    }
    // sume_ already holds IX, X1 and X2 when it is passed on, so those have to be set before this
    // call.
    linije_ = IzgradiStranuB(izvor, u, sume_);
    a_.BrojRedaka = static_cast<int>(linije_.size());
    // The full set is kept apart so that each later choice for a correction starts from all the
    // lines and not from those left by the previous choice.
    sveLinije_ = linije_;
    // Only a reminder: the method still succeeds. It appears for a December payout when the first
    // chosen run is not marked as the yearly calculation.
    if ((izbor.VrstaIzvjesca == kPrvoIzvjesce || invalidi) && prva.DatumIsplate.month() == 12 &&
        !prva.GodisnjiObracunPlace)
        napomena_ = QStringLiteral("NAPOMENA!\r\n\r\nAko je ovo zadnja isplata u tekućoj godini\r\ndužni ste "
                                   "napraviti Godišnji obračun plaće.");
    return true;
}

// Works on the lines of the last successful Obradi. The kept lines are put in a local list first,
// so a refusal leaves linije_, page A and the sums as they were. Any kind other than a supplement
// becomes a correction.
bool ObrazacJOPPD::ZadrziZaIspravak(const std::vector<int>& oznaceni, bool fizickiBrojRedaka) {
    poruka_.clear();
    if (oznaceni.empty()) {
        poruka_ = QStringLiteral("Niste označili niti jednu stavku!");
        return false;
    }
    const bool dopuna = izbor_.VrstaIzvjesca == kDopuna;
    std::vector<LinijaB> zadrzane = ZadrziOznacene(sveLinije_, oznaceni, dopuna);
    if (dopuna) {
        // Only a supplement has its numbering checked; a correction may keep lines with gaps
        // between them.
        const QString s = ProvjeriSlijednost(zadrzane);
        if (!s.isEmpty()) {
            poruka_ = s;
            return false;
        }
    }
    linije_ = std::move(zadrzane);
    a_.VrstaIzvjesca = dopuna ? kDopuna : kIspravak;
    SumirajZadrzane(fizickiBrojRedaka);
    return true;
}

// Has to run after linije_ has been replaced, since the sums and both counts are taken from it.
void ObrazacJOPPD::SumirajZadrzane(bool fizickiBrojRedaka) {
    sume_ = SumeLinija(linije_, sume_);
    a_.BrojOsoba = BrojRazlicitihOIB(linije_);
    int zadnji = 0;
    for (const LinijaB& l : linije_)
        zadnji = std::max(zadnji, l.p1);
    a_.BrojRedaka = fizickiBrojRedaka ? static_cast<int>(linije_.size()) : zadnji;
}

// Writes the return's mark to all the chosen runs. It uses a_ and izbor_, so it needs a successful
// Obradi before it.
void ObrazacJOPPD::ZapisiOznaku() {
    conn_.Execute("UPDATE PlacaObracunParametri SET OznakaObrascaJOPPD = " +
                  rtl::QuotedStr(a_.OznakaIzvjesca) + " WHERE ID IN (" + ListaObracuna() + ")");
}

// The file is written first and the database follows, because a failed write must leave the runs
// open. The message is optional: poruka may be null.
bool ObrazacJOPPD::ZapisiXml(const QString& putanja, bool identifikatorIzObracuna, QString* poruka) {
    // The same metadata serve the file and the database record, so both carry one identifier. The
    // first chosen run's ID is handed over only when the caller asks for it; otherwise an empty
    // text is.
    const tax::Metapodaci m = MetapodaciJOPPD(
        identifikatorIzObracuna && !izbor_.Obracuni.isEmpty() ? izbor_.Obracuni.front() : QString());
    QString greska;
    const bool ok = XmlObrascaJOPPD(a_, sume_, linije_, m).Spremi(putanja, &greska);
    if (!ok) {
        // A file that is not written is not filed: the run stays open as it was.
        if (poruka)
            *poruka = QStringLiteral("XML datoteka NIJE formirana.\r\n") + greska +
                      QStringLiteral("\r\nLokacija: ") + putanja;
        return false;
    }
    QString tekst = QStringLiteral("XML datoteka je formirana.");
    // The return is recorded under its order of the day (the database's filing routine checks it
    // against its runs and numbers it) and the payouts closed in one go.
    conn_.BeginTrans();
    try {
        // The first arg call fills %1 to %4 in one pass, and the next two each take the lowest
        // marker left, %5 and then %6. Their order therefore has to follow the parameters of the
        // database function.
        redniBrojPredaje_ =
            conn_
                .ExecuteScalar(
                    QStringLiteral("SELECT welmo_putevi.ZapisiPredaniJOPPD(%1, %2, %3, %4, %5, %6)")
                        .arg(funkcije::GuidLiteral(ro_), rtl::QuotedStr(a_.OznakaIzvjesca),
                             rtl::QuotedStr(a_.VrstaIzvjesca), rtl::QuotedStr(m.identifikator))
                        .arg(a_.BrojRedaka)
                        .arg(rtl::QuotedStr(izbor_.Obracuni.join(QLatin1Char(',')))))
                .toInt();
        // This is the flag that Isplate reads back as Zakljucena. It is in the same transaction as
        // the record, so a run is not closed without its return being recorded.
        conn_.Execute("UPDATE PlacaObracunParametri SET PlacaObracunata = 1 WHERE ID IN (" + ListaObracuna() +
                      ")");
        conn_.CommitTrans();
    } catch (const std::exception& e) {
        // Undoes the record and the closing together, whichever of the two statements failed.
        conn_.RollbackTrans();
        // A return the database did not record is not filed: its file goes too, so that no one
        // sends a return the runs do not know of.
        QFile::remove(putanja);
        if (poruka)
            *poruka = QStringLiteral("Nije uspjelo zaključivanje obračuna!\r\n") +
                      QString::fromUtf8(e.what()) +
                      QStringLiteral("\r\nXML datoteka NIJE spremljena.\r\nLokacija: ") + putanja;
        return false;
    }
    if (poruka)
        *poruka = tekst + QStringLiteral("\r\nLokacija: ") + putanja;
    return true;
}

} // namespace payroll::obrasci
