#include "einvoice/eizvjestavanje/PrijavaNaplata.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "framework/Upit.h"
#include "funkcije/TAES.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"
#include "shell/PostavkeIni.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

namespace einvoice::eizvjestavanje {

namespace {

QString datumNaplata(const QDate& d) {
    return rtl::QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd")));
}

// The filters over a list's output columns; iznos is the column the amount filter reads.
QString uvjetiNaplata(const FilterNaplata& f, const QString& iznos, bool odveze) {
    QString w = QStringLiteral(" WHERE 1 = 1");
    if (!odveze && !f.partnerID.trimmed().isEmpty())
        w += QStringLiteral(" AND PoslovniPartnerID = ") + rtl::QuotedStr(f.partnerID.trimmed());
    if (odveze && !f.partnerOib.trimmed().isEmpty())
        w += QStringLiteral(" AND OibPrimatelja = ") + rtl::QuotedStr(f.partnerOib.trimmed());
    auto period = [&w](const char* stupac, const std::optional<QDate>& od, const std::optional<QDate>& doD) {
        if (od && od->isValid())
            w += QStringLiteral(" AND %1 >= %2").arg(QLatin1String(stupac), datumNaplata(*od));
        if (doD && doD->isValid())
            w += QStringLiteral(" AND %1 <= %2").arg(QLatin1String(stupac), datumNaplata(*doD));
    };
    period("DatumIzdavanja", f.racunOd, f.racunDo);
    if (!odveze)
        period("DatumKnjizenja", f.knjizenjeOd, f.knjizenjeDo);
    period("DatumNaplate", f.naplataOd, f.naplataDo);
    if (f.status == FilterNaplata::Status::Prijavljeno)
        w += QStringLiteral(" AND StatusPrijave = ") + rtl::QuotedStr(kPrijavljenUPU);
    else if (f.status == FilterNaplata::Status::NijePrijavljeno)
        w += QStringLiteral(" AND ISNULL(StatusPrijave, '') <> ") + rtl::QuotedStr(kPrijavljenUPU);
    if (f.veciOd)
        w += QStringLiteral(" AND %1 >= '%2'").arg(iznos, QString::number(*f.veciOd, 'f', 2));
    if (f.manjiOd)
        w += QStringLiteral(" AND %1 <= '%2'").arg(iznos, QString::number(*f.manjiOd, 'f', 2));
    return w;
}

const QString kRedoslijedNaplata = QStringLiteral(" ORDER BY DatumNaplate, NaplaceniIznos DESC");

// An item's e-reporting invoice row (IRA of an e-reporting book), as a lateral sub-select.
QString iraStavke(const QString& p, const QString& stavka, const QString& alias) {
    return QStringLiteral(" LEFT JOIN LATERAL (SELECT i.BrojIzlaznogRacuna, i.DatumDokumenta,"
                          " coalesce(nullif(i.eVrstaDokumenta, ''), '380') AS Vrsta FROM %1IRA i"
                          " JOIN PorezneKnjige k ON k.ID = i.KnjigaID WHERE i.StavkaID = %2"
                          " AND ISNULL(k.eIzvjestavanje, 0) = 1 ORDER BY i.ID LIMIT 1) %3 ON true")
        .arg(p, stavka, alias);
}

// -1 for a credit-note type (CreditNote set and Invoice not), else 1.
QString predznakVrste(const QString& vrsta) {
    return QStringLiteral(
               "(CASE WHEN EXISTS (SELECT 1 FROM eRacunVrsteDokumenata d WHERE d.Oznaka = %1"
               " AND ISNULL(d.CreditNote, 0) = 1 AND ISNULL(d.Invoice, 0) <> 1) THEN -1 ELSE 1 END)")
        .arg(vrsta);
}

QString nazivDokumenta(const QString& p, const QString& zaglavlje) {
    return QStringLiteral("(SELECT d.Naziv FROM %1DokumentiKnjizenja d WHERE d.ID = %2.DokumentKnjizenjaID)")
        .arg(p, zaglavlje);
}

QString opisDokumenta(const QString& p, const QString& zaglavlje) {
    return QStringLiteral("(SELECT o.Naziv FROM %1DokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON"
                          " o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = %2.DokumentKnjizenjaID)")
        .arg(p, zaglavlje);
}

QString nazivTablice(const QString& prefiks, const char* rijec) {
    return framework::Identifikator(prefiks == QLatin1String("Obrtnici") ? QStringLiteral("Obrtnici")
                                                                         : QStringLiteral("Financijsko")) +
           QLatin1String(rijec);
}

} // namespace

QString PrefiksEIzvjestavanja(const QString& modul) {
    return modul.trimmed() == QLatin1String("Knjigovodstvo obrtnika") ? QStringLiteral("Obrtnici")
                                                                      : QStringLiteral("Financijsko");
}

QString UpitVeza(const QString& prefiks, const FilterNaplata& f, const QString& ro) {
    const QString p = nazivTablice(prefiks, "");
    const QString broj =
        p == QLatin1String("Obrtnici") ? QStringLiteral("sR.Opis") : QStringLiteral("iR.BrojIzlaznogRacuna");
    const QString sql =
        QStringLiteral("SELECT * FROM (SELECT v.ID AS VezaID, ") + nazivDokumenta(p, "zR") +
        QStringLiteral(" AS NazivDokIRA, zR.Datum AS DatumKnjizenja, zR.Broj AS BrojDokIRA, ") + broj +
        QStringLiteral(
            " AS BrojDokumenta, iR.DatumDokumenta AS DatumIzdavanja, pp.ID AS PoslovniPartnerID,"
            " pp.PorezniBroj AS OibPrimatelja, pp.Naziv1 AS NazivPrimatelja, zN.Datum AS DatumNaplate,"
            " (v.Iznos1 + v.Iznos2) * ") +
        predznakVrste(QStringLiteral("iR.Vrsta")) + QStringLiteral(" AS NaplaceniIznos, CASE WHEN ") +
        opisDokumenta(p, "zR") + QStringLiteral(" = 'BI' OR ") + opisDokumenta(p, "zN") +
        QStringLiteral(" = 'BI' THEN 'T' ELSE 'O' END AS NacinPlacanja, ") + nazivDokumenta(p, "zN") +
        QStringLiteral(
            " AS NazivDokPlacanja, zN.Broj AS BrojDokPlacanja, v.Iznos1, v.Iznos2,"
            " v.Iznos1 + v.Iznos2 AS IznosVeze, v.Iks, ISNULL(v.StatusPrijave, '') AS StatusPrijave,"
            " v.PrijavaID, v.DatumPrijave FROM %1Veze v")
            .arg(p) +
        iraStavke(p, QStringLiteral("v.Stavka1ID"), QStringLiteral("i1")) +
        QStringLiteral(
            " CROSS JOIN LATERAL (SELECT CASE WHEN i1.DatumDokumenta IS NOT NULL THEN v.Stavka1ID ELSE"
            " v.Stavka2ID END AS RacunID, CASE WHEN i1.DatumDokumenta IS NOT NULL THEN v.Stavka2ID ELSE"
            " v.Stavka1ID END AS NaplataID) s") +
        iraStavke(p, QStringLiteral("s.RacunID"), QStringLiteral("iR")) +
        QStringLiteral(
            " JOIN %1Stavke sR ON sR.ID = s.RacunID JOIN %1Zaglavlja zR ON zR.ID = sR.ZaglavljeID"
            " JOIN %1Stavke sN ON sN.ID = s.NaplataID JOIN %1Zaglavlja zN ON zN.ID = sN.ZaglavljeID"
            " LEFT JOIN PoslovniPartneri pp ON pp.ID = sR.PoslovniPartnerID"
            " WHERE ISNULL(v.Iks, 0) = 1 AND v.Iznos1 + v.Iznos2 <> 0 AND iR.DatumDokumenta >= '2026-01-01'"
            " AND zR.RadnaOrganizacijaID = %2 AND zN.RadnaOrganizacijaID = %2) x")
            .arg(p, rtl::QuotedStr(ro));
    return sql + uvjetiNaplata(f, QStringLiteral("IznosVeze"), false) + kRedoslijedNaplata;
}

QString UpitVezaIks(const QString& prefiks, const FilterNaplata& f, const QString& ro) {
    const QString p = nazivTablice(prefiks, "");
    auto izbor = [&](bool prvi) {
        const QString s = prvi ? QStringLiteral("s1") : QStringLiteral("s2");
        const QString z = prvi ? QStringLiteral("z1") : QStringLiteral("z2");
        const QString i = prvi ? QStringLiteral("i1") : QStringLiteral("i2");
        const QString broj = p == QLatin1String("Obrtnici") ? s + QStringLiteral(".Opis")
                                                            : i + QStringLiteral(".BrojIzlaznogRacuna");
        const QString iznos =
            prvi ? QStringLiteral("-(v.Iznos1 + v.Iznos2)") : QStringLiteral("(v.Iznos1 + v.Iznos2)");
        const QString suff = prvi ? QString() : QStringLiteral("Iks");
        return QStringLiteral("SELECT * FROM (SELECT v.ID AS VezaID, ") + nazivDokumenta(p, z) +
               QStringLiteral(" AS NazivDokIRA, %1.Datum AS DatumKnjizenja, %1.Broj AS BrojDokIRA, ").arg(z) +
               broj +
               QStringLiteral(
                   " AS BrojDokumenta, %1.DatumDokumenta AS DatumIzdavanja, pp.ID AS PoslovniPartnerID,"
                   " pp.PorezniBroj AS OibPrimatelja, pp.Naziv1 AS NazivPrimatelja,"
                   " CASE WHEN v.Iznos1 + v.Iznos2 >= 0 THEN z1.Datum ELSE z2.Datum END AS DatumNaplate, ")
                   .arg(i) +
               iznos + QStringLiteral(" * ") + predznakVrste(i + QStringLiteral(".Vrsta")) +
               QStringLiteral(" AS NaplaceniIznos, 'T' AS NacinPlacanja, v.Iznos1, v.Iznos2, %1 AS "
                              "IznosVeze, %2 AS Prvi,"
                              " ISNULL(v.StatusPrijave%3, '') AS StatusPrijave, v.PrijavaID%3 AS PrijavaID,"
                              " v.DatumPrijave%3 AS DatumPrijave FROM %4Veze v")
                   .arg(iznos, prvi ? QStringLiteral("1") : QStringLiteral("0"), suff, p) +
               iraStavke(p, QStringLiteral("v.Stavka1ID"), QStringLiteral("i1")) +
               iraStavke(p, QStringLiteral("v.Stavka2ID"), QStringLiteral("i2")) +
               QStringLiteral(
                   " JOIN %1Stavke s1 ON s1.ID = v.Stavka1ID JOIN %1Zaglavlja z1 ON z1.ID = s1.ZaglavljeID"
                   " JOIN %1Stavke s2 ON s2.ID = v.Stavka2ID JOIN %1Zaglavlja z2 ON z2.ID = s2.ZaglavljeID"
                   " LEFT JOIN PoslovniPartneri pp ON pp.ID = s1.PoslovniPartnerID"
                   " WHERE ISNULL(v.Iks, 0) = 0 AND v.Iznos1 + v.Iznos2 <> 0 AND i1.DatumDokumenta IS NOT "
                   "NULL"
                   " AND i2.DatumDokumenta IS NOT NULL AND %2.DatumDokumenta >= '2026-01-01'"
                   " AND z1.RadnaOrganizacijaID = %3 AND z2.RadnaOrganizacijaID = %3) x")
                   .arg(p, i, rtl::QuotedStr(ro)) +
               uvjetiNaplata(f, QStringLiteral("IznosVeze"), false);
    };
    return QStringLiteral("SELECT * FROM (") + izbor(true) + QStringLiteral(" UNION ALL ") + izbor(false) +
           QStringLiteral(") u") + kRedoslijedNaplata;
}

QString UpitOtvorenihStavki(const QString& prefiks, const QString& knjiga, const QString& ro,
                            const QDate& doDana) {
    const QString p = nazivTablice(prefiks, "");
    const bool ura = knjiga == QLatin1String("URA");
    const QString strana = ura ? QStringLiteral("Dugovni") : QStringLiteral("Potrazni");
    const QString kontniPlan =
        p == QLatin1String("Obrtnici") ? QStringLiteral("ObrtniciKontniPlan") : QStringLiteral("KontniPlan");
    return QStringLiteral("SELECT s.ID, s.%1Otvoren AS OtvoreniIznos, ").arg(strana) +
           nazivDokumenta(p, "z") +
           QStringLiteral(
               " AS NazivDokumenta, z.Broj AS BrojDokumenta, z.Datum AS DatumDokumenta, s.RedniBroj AS "
               "BrojStavke, s.Opis, pp.Naziv1 AS PoslovniPartner FROM %1Stavke s"
               " JOIN %1Zaglavlja z ON z.ID = s.ZaglavljeID JOIN %2 k ON k.ID = s.KontoID"
               " JOIN OpisiKonta ok ON ok.ID = k.OpisKontaID"
               " LEFT JOIN PoslovniPartneri pp ON pp.ID = s.PoslovniPartnerID"
               " WHERE z.RadnaOrganizacijaID = %3 AND z.Datum >= '2026-01-01' AND z.Datum < %4"
               " AND ok.Naziv = %5 AND ISNULL(s.%6, 0) <> 0 AND ISNULL(s.%6Otvoren, 0) <> 0"
               " ORDER BY z.Datum, z.Broj, s.RedniBroj")
               .arg(p, kontniPlan, rtl::QuotedStr(ro),
                    rtl::QuotedStr(doDana.addDays(1).toString(Qt::ISODate)), rtl::QuotedStr(knjiga), strana);
}

QString UpitOdveza(const QString& prefiks, const FilterNaplata& f, const QString& oib) {
    const QString p = nazivTablice(prefiks, "");
    return QStringLiteral(
               "SELECT * FROM (SELECT o.ID AS OdvezeID, o.BrojDokumenta, o.DatumIzdavanja, o.OibIzdavatelja,"
               " o.OibPrimatelja, o.DatumNaplate, o.NaplaceniIznos, o.NacinPlacanja, o.NazivDokumenta1,"
               " o.BrojDokumenta1, o.DatumDokumenta1, o.NazivDokumenta2, o.BrojDokumenta2, o.DatumDokumenta2,"
               " o.Iznos1, o.Iznos2, ISNULL(o.NoviStatusPrijave, '') AS StatusPrijave,"
               " o.NoviDatumPrijave AS DatumPrijave, o.NoviPrijavaID AS PrijavaID, (SELECT pp.Naziv1 FROM"
               " PoslovniPartneri pp WHERE pp.PorezniBroj = o.OibPrimatelja ORDER BY pp.ID LIMIT 1) AS"
               " NazivPrimatelja FROM %1Odveze o WHERE o.OibIzdavatelja = %2) x")
               .arg(p, rtl::QuotedStr(oib)) +
           uvjetiNaplata(f, QStringLiteral("NaplaceniIznos"), true) + kRedoslijedNaplata;
}

QString IznosNaplate(double iznos) {
    // Two decimals, point, no grouping, minus in front (the SQL number helper would put a
    // negative amount in brackets, which the service's schema refuses).
    return QString::number(static_cast<double>(shell::ZaokruziNa(2, iznos)), 'f', 2);
}

QString PrikaziGreskuNeuspjehaPrijave(const QString& kod) {
    static const QMap<QString, QString> tekstovi = {
        {"S001", ": Sistemska greška prilikom obrade zahtjeva"},
        {"S002", ": Lokacija potpisa nije ispravna"},
        {"S003",
         ": Certifikat nije izdan od davatelja usluga s Pouzdanog potpisa, ili je istekao ili je ukinut"},
        {"S004", ": Neispravan potpis zahtjeva"},
        {"S005", ": Poruka nije u skladu s XML shemom"},
        {"S006", ": Pristupna tocka nije ovlaštena za dostavu podataka"},
        {"S007", ": OIB iz zahtjeva nije formalno ispravan"},
        {"S008", ": Već postoji zabilježen eRačun s istim identifikatorom"},
        {"S009", ": Ne postoji zabilježen eRačun"},
        {"S010", ": Već postoji zabilježen status odbijanja eRačuna s istim identifikatorom"},
        {"S012", ": Ne postoji evidentiran originalni eRačun za koji je dostavljen ispravljeni eRačun"},
    };
    return kod + tekstovi.value(kod, QStringLiteral(": Nepoznata greška"));
}

QString& adresaEIzvjestavanja() {
    static QString a;
    return a;
}

QString& prefiksKljucaEIzvjestavanja() {
    static QString p =
        shell::citajPostavku(QStringLiteral("eRacun/EIzvjestavanjePrefiks")).toString().trimmed();
    return p;
}

QByteArray ZahtjevPrijaveNaplate(const recNaplata& n, const QString& oibSubjekta, qint64 vrijemeMs,
                                 const QString& prefiks) {
    if (prefiks.isEmpty())
        return {};
    const nlohmann::ordered_json unutra{
        {"brojDokumenta", n.brojDokumenta.toStdString()},
        {"datumIzdavanja", n.datumIzdavanja.toStdString()},
        {"oibPorezniBrojIzdavatelja", n.oibPorezniBrojIzdavatelja.toStdString()},
        {"oibPorezniBrojPrimatelja", n.oibPorezniBrojPrimatelja.toStdString()},
        {"datumNaplate", n.datumNaplate.toStdString()},
        {"naplaceniIznos", n.naplaceniIznos.toStdString()},
        {"nacinPlacanja", n.nacinPlacanja.toStdString()}};
    const QString vrijeme = QString::number(vrijemeMs);
    const QByteArray tekst = (prefiks + vrijeme).toUtf8();
    const QByteArray sifrirano =
        funkcije::TAES::Encrypt(QByteArray::fromStdString(unutra.dump()), tekst.left(16), 128, tekst,
                                funkcije::cmCBC, funkcije::pmPKCS7);
    QByteArray b64 = sifrirano.toBase64();
    b64.replace("\r", "").replace("\n", "");
    const nlohmann::ordered_json van{{"data", b64.toStdString()},
                                     {"x-timestamp", vrijeme.toStdString()},
                                     {"x-oib", oibSubjekta.toStdString()}};
    return QByteArray::fromStdString(van.dump());
}

QString PrijaviNaplatu(ado::TADOConnection& c, const QString& prefiksTablice, const NaplataZaPrijavu& p,
                       const QString& oibSubjekta) {
    const recNaplata& n = p.naplata;
    const QString oznaka =
        QStringLiteral("[") + n.brojDokumenta + QStringLiteral("] - ") + n.datumNaplate + QStringLiteral(" ");
    const bool odveza = p.vrsta == QLatin1String("Odveza");
    const bool druga = p.vrsta == QLatin1String("Veza2");
    const QString pocetak = odveza ? QStringLiteral("Novi") : QString();
    const QString kraj = druga ? QStringLiteral("Iks") : QString();
    try {
        const QString tablica = nazivTablice(prefiksTablice, odveza ? "Odveze" : "Veze");
        const QByteArray tijelo = ZahtjevPrijaveNaplate(n, oibSubjekta, QDateTime::currentMSecsSinceEpoch(),
                                                        prefiksKljucaEIzvjestavanja());
        if (tijelo.isEmpty())
            return oznaka + QStringLiteral("U postavkama programa nije zadan ključ eIzvještavanja ([eRacun] "
                                           "EIzvjestavanjePrefiks).");
        QString adresa = adresaEIzvjestavanja().trimmed();
        if (adresa.isEmpty()) {
            adresa = razmjena::korijenDravikServisa().trimmed();
            if (!adresa.endsWith(QLatin1Char('/')))
                adresa += QLatin1Char('/');
            adresa += QStringLiteral("api/eIzvjestavanje/prijaviNaplatu");
        }
        QString unos;
        // The row stays locked from the reading of its stored status until the answer is written:
        // a second workstation sending the same payment, or a ledger removing the link, waits for
        // the answer and then finds the payment reported. A send that fails writes nothing.
        framework::UTransakciji(c, [&] {
            ado::TADOQuery q(nullptr, QStringLiteral("qPrijavaNaplate"));
            q.SetConnection(&c);
            q.SQL.SetText(
                QStringLiteral("SELECT ISNULL(%2StatusPrijave%3, '') AS Status FROM %1 WHERE ID = :id"
                               " FOR UPDATE")
                    .arg(tablica, pocetak, kraj));
            q.Parameters.ParamByName(QStringLiteral("id")).SetValue(p.id);
            q.Open();
            if (q.IsEmpty()) {
                unos = posrednici::kCRLF + oznaka + QStringLiteral("Naplata više ne postoji u knjigama.");
                return;
            }
            if (q.FieldByName(QStringLiteral("Status")).AsString() == kPrijavljenUPU) {
                unos = posrednici::kCRLF + oznaka +
                       QStringLiteral("Naplata je već prijavljena na eIzvještavanje.");
                return;
            }
            netio::HttpClient h;
            h.AllowCookies = false;
            h.ReadTimeout = 15000;
            h.HandleRedirects = true;
            h.ContentType = "application/json";
            h.AcceptCharset = "utf-8";
            h.Accept = "application/json";
            h.CaFile = posrednici::postavkePosrednika().caDatoteka;
            h.Resolve = posrednici::postavkePosrednika().resolve;
            h.MaxResponseBytes = 1024 * 1024;
            const auto r = h.Post(adresa, tijelo);
            if (r.isError()) {
                unos = oznaka + QStringLiteral("HTTP ") + QString::number(r.status) + QStringLiteral(" ") +
                       QString::fromUtf8(r.body.left(500));
                return;
            }
            const auto j =
                nlohmann::json::parse(r.body.constData(), r.body.constData() + r.body.size(), nullptr, false);
            if (j.is_discarded() || !j.is_object()) {
                unos = oznaka + QStringLiteral("Odgovor nije JSON objekt.");
                return;
            }
            auto tekstJ = [&j](const char* k) {
                if (!j.contains(k))
                    return QString();
                return j[k].is_string() ? QString::fromStdString(j[k].get<std::string>())
                                        : QString::fromStdString(j[k].dump());
            };
            const bool ok = tekstJ("message") == QLatin1String("ok");
            unos = ok ? QString() : posrednici::kCRLF + oznaka + tekstJ("GreskaOpis");
            // The date is the answer's time: the transaction began before the send.
            framework::Izvrsi(
                c,
                QStringLiteral(
                    "UPDATE %1 SET %2PosrednikID = (SELECT p.ID FROM PosredniciZaERacune p WHERE p.Naziv ="
                    " 'Dravik' ORDER BY p.ID LIMIT 1), %2PrijavaID%3 = :prijava,"
                    " %2DatumPrijave%3 = CAST(clock_timestamp() AS timestamp), %2StatusPrijave%3 = :status"
                    " WHERE ID = :id")
                    .arg(tablica, pocetak, kraj),
                {{QStringLiteral("prijava"), tekstJ("PrijavaID")},
                 {QStringLiteral("status"),
                  ok ? kPrijavljenUPU : QStringLiteral("NEUSPJEH ") + tekstJ("GreskaKod")},
                 {QStringLiteral("id"), p.id}});
        });
        return unos;
    } catch (const netio::ENetError& e) {
        return oznaka + e.message();
    } catch (const std::exception& e) {
        return oznaka + QString::fromUtf8(e.what());
    }
}

QString PrijaviOznacene(ado::TADOConnection& c, const QString& prefiksTablice,
                        const QList<NaplataZaPrijavu>& retci, const QString& oibSubjekta) {
    QString greske;
    for (const NaplataZaPrijavu& p : retci) {
        if (p.status == kPrijavljenUPU) {
            greske += QStringLiteral("\r\n[") + p.naplata.brojDokumenta + QStringLiteral("] - ") +
                      p.naplata.datumNaplate +
                      QStringLiteral(" Naplata je već prijavljena na eIzvještavanje.");
            continue;
        }
        greske += PrijaviNaplatu(c, prefiksTablice, p, oibSubjekta);
    }
    if (!greske.trimmed().isEmpty())
        return QStringLiteral("Došlo je do greške kod nekih prijava naplata: \r\n\r\n") + greske;
    return QStringLiteral("Sve naplate su uspješno prijavljene u poreznu upravu");
}

QString PrijaviOznacene(const QString& prefiksTablice, const QList<NaplataZaPrijavu>& retci,
                        const QString& oibSubjekta) {
    return PrijaviOznacene(posrednici::vezaPosrednika(), prefiksTablice, retci, oibSubjekta);
}

} // namespace einvoice::eizvjestavanje
