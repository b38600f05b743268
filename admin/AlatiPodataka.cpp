#include "admin/AlatiPodataka.h"

#include "framework/report/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QChar>

namespace admin {

namespace {

QString identAlata(const QString& ime) {
    return '"' + QString(ime).replace('"', "\"\"") + '"';
}

QString litAlata(const QString& s) {
    return rtl::QuotedStr(s);
}

QStringList stupciAlata(ado::TADOConnection& conn, const QString& sql) {
    QStringList r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

QString kljuceviAlata(const QStringList& id) {
    QStringList l;
    for (const QString& k : id)
        l << litAlata(k);
    return l.join(", ");
}

bool imaStupacAlata(ado::TADOConnection& conn, const QString& tablica, const QString& stupac) {
    return conn.ExecuteScalar("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public' "
                              "AND table_name = " +
                              litAlata(tablica.toLower()) +
                              " AND column_name = " + litAlata(stupac.toLower()))
               .toInt() > 0;
}

} // namespace

QStringList tabliceSPartnerom(ado::TADOConnection& conn) {
    return stupciAlata(
        conn, "SELECT c.table_name FROM information_schema.columns c JOIN information_schema.tables t "
              "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
              "WHERE c.table_schema = 'public' AND t.table_type = 'BASE TABLE' "
              "AND c.column_name = 'poslovnipartnerid' ORDER BY c.table_name");
}

QStringList pojavljivanjaPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    QStringList linije;
    qlonglong ukupno = 0;
    for (const QString& t : tabliceSPartnerom(conn)) {
        const qlonglong n = conn.ExecuteScalar("SELECT count(*) FROM " + identAlata(t) +
                                               " WHERE PoslovniPartnerID = " + litAlata(partnerID))
                                .toLongLong();
        ukupno += n;
        linije << t + ": " + QString::number(n);
    }
    linije.sort();
    linije << QString(38, '-') << "UKUPNO POJAVLJIVANJA: " + QString::number(ukupno);
    return linije;
}

QString spojiPartnere(ado::TADOConnection& conn, const QString& zadrzati, const QStringList& ostaliSvi,
                      bool obrisi) {
    QStringList ostali = ostaliSvi;
    ostali.removeAll(zadrzati);
    if (ostali.isEmpty())
        return {};
    const QStringList tablice = tabliceSPartnerom(conn);
    const QString popis = kljuceviAlata(ostali);
    // A partner on an issued document stays as it is: the document was reported with it.
    for (const QString& t : tablice) {
        if (!imaStupacAlata(conn, t, "FisJIR") && !imaStupacAlata(conn, t, "FisZastitniKodIzdavatelja"))
            continue;
        const QString naziv = conn.ExecuteScalar("SELECT p.Naziv1 FROM " + identAlata(t) +
                                                 " d JOIN PoslovniPartneri p ON p.ID = d.PoslovniPartnerID "
                                                 "WHERE d.PoslovniPartnerID IN (" +
                                                 popis + ") AND DokumentIzdan(to_jsonb(d)) LIMIT 1")
                                  .toString();
        if (!naziv.isEmpty())
            return "Poslovni partner " + naziv + " nalazi se na izdanom (fiskaliziranom) dokumentu (" + t +
                   ").\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.";
    }
    conn.BeginTrans();
    QString greska;
    const auto izvrsi = [&](const QString& sql, const QString& poruka) {
        if (!greska.isEmpty())
            return;
        try {
            conn.Execute(sql);
        } catch (const std::exception& e) {
            greska = poruka + "\r\n\r\n" + ado::messageOf(e);
        }
    };
    if (tablice.contains("financijskopredlozakzaglavlja"))
        izvrsi("DELETE FROM FinancijskoPredlozakZaglavlja WHERE PoslovniPartnerID IN (" + popis + ")",
               "Brisanje predložaka knjiženja nije uspjelo.");
    for (const QString& t : tablice)
        if (t != "poslovnipartneri")
            izvrsi("UPDATE " + identAlata(t) + " SET PoslovniPartnerID = " + litAlata(zadrzati) +
                       " WHERE PoslovniPartnerID IN (" + popis + ")",
                   "Zamjena u " + t + " nije uspjela.");
    if (obrisi)
        izvrsi("DELETE FROM PoslovniPartneri WHERE ID IN (" + popis + ")", "Brisanje nije uspjelo.");
    if (!greska.isEmpty()) {
        conn.RollbackTrans();
        return greska + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.";
    }
    try {
        conn.CommitTrans();
    } catch (const std::exception& e) {
        return "Spajanje nije obavljeno:\r\n\r\n" + ado::messageOf(e);
    }
    return {};
}

QList<QPair<QString, QString>> zamjeneSlova(int vrsta) {
    const auto parovi = [](std::initializer_list<std::pair<char16_t, const char*>> l) {
        QList<QPair<QString, QString>> r;
        for (const auto& [s, d] : l)
            r.append({QString(QChar(s)), QString::fromUtf8(d)});
        return r;
    };
    switch (vrsta) {
    case 1:
        return parovi({{0xC6, "Ć"}, {0xE6, "ć"}, {0xC8, "Č"}, {0xE8, "č"}, {0xF0, "đ"}});
    case 2:
        return parovi({{'[', "Š"},
                       {'{', "š"},
                       {']', "Ć"},
                       {'}', "ć"},
                       {'^', "Č"},
                       {'~', "č"},
                       {'@', "Ž"},
                       {'`', "ž"},
                       {'\\', "Đ"},
                       {'|', "đ"}});
    case 3:
        return parovi({{0x102, "Ć"},
                       {0x160, "ć"},
                       {0x255A, "Č"},
                       {0x154, "č"},
                       {0xC4, "Ž"},
                       {0xD7, "ž"},
                       {0x111, "Đ"},
                       {0xAD, "đ"},
                       {0x150, "Š"},
                       {0xDC, "š"}});
    case 4:
        return parovi({{0x110, "đ"},
                       {0x107, "Š"},
                       {0x2020, "ć"},
                       {0xA6, "Ž"},
                       {0x143, "Đ"},
                       {0x179, "Ć"},
                       {0xAC, "Č"},
                       {0xA7, "ž"},
                       {0xE7, "š"},
                       {0x17A, "č"}});
    case 5:
        // The pairs its caption shows to the user.
        return parovi({{'[', "Š"},
                       {'{', "š"},
                       {']', "Ć"},
                       {'}', "ć"},
                       {'^', "Č"},
                       {'~', "č"},
                       {0xA6, "Ž"},
                       {'`', "ž"},
                       {'\\', "Đ"},
                       {'|', "đ"}});
    case 6: {
        QList<QPair<QString, QString>> r;
        const std::pair<std::u16string, const char*> l[] = {
            {u"\u00C4\u2021", "ć"}, {u"\u00C4\u0164", "č"}, {u"\u0139\u02C7", "š"}, {u"\u0139\u013E", "ž"},
            {u"\u00C4\u2018", "đ"}, {u"\u00C4\u2020", "Ć"}, {u"\u00C4\u015A", "Č"}, {u"\u0139\u02DD", "Ž"},
            {u"\u0139\u00A0", "Š"}, {u"\u00C4", "Đ"}};
        for (const auto& [s, d] : l)
            r.append({QString::fromStdU16String(s), QString::fromUtf8(d)});
        return r;
    }
    default:
        return {};
    }
}

QString popraviSlova(int vrsta, const QString& vrijednost) {
    QString v = vrijednost;
    for (const auto& [los, dobar] : zamjeneSlova(vrsta))
        v.replace(los, dobar);
    return v;
}

namespace {

const char* const kTekstualniStupciAlata =
    "FROM information_schema.columns c JOIN information_schema.tables t "
    "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
    "WHERE c.table_schema = 'public' AND t.table_type = 'BASE TABLE' "
    "AND c.data_type IN ('text', 'character varying', 'character', 'USER-DEFINED') "
    "AND (c.data_type <> 'USER-DEFINED' OR c.udt_name = 'citext') "
    "AND c.column_name NOT IN ('insertuser', 'updateuser') AND c.table_name <> 'dtproperties' "
    "AND has_column_privilege(quote_ident(c.table_name), c.column_name, 'SELECT') "
    "AND has_column_privilege(quote_ident(c.table_name), c.column_name, 'UPDATE') "
    "AND c.table_name NOT LIKE 'x%' AND c.table_name NOT LIKE 'sys%' ";

} // namespace

QStringList tabliceZaKonverziju(ado::TADOConnection& conn) {
    return stupciAlata(conn,
                       QString("SELECT DISTINCT c.table_name ") + kTekstualniStupciAlata + "ORDER BY 1");
}

RezultatKonverzije konvertirajSlova(ado::TADOConnection& conn, int vrsta, const QStringList& tablice) {
    RezultatKonverzije r;
    const auto parovi = zamjeneSlova(vrsta);
    for (const QString& t : tablice) {
        const QStringList stupci = stupciAlata(
            conn, QString("SELECT c.column_name ") + kTekstualniStupciAlata +
                      "AND c.table_name = " + litAlata(t.toLower()) + " ORDER BY c.ordinal_position");
        bool tablicaBroji = false;
        for (const QString& s : stupci) {
            // text, not citext: the replacement is exact, letter case included.
            QString izraz = identAlata(s) + "::text";
            QStringList uvjeti;
            for (const auto& [los, dobar] : parovi) {
                izraz = "replace(" + izraz + ", " + litAlata(los) + ", " + litAlata(dobar) + ")";
                uvjeti << "strpos(" + identAlata(s) + "::text, " + litAlata(los) + ") > 0";
            }
            const int n = conn.Execute("UPDATE " + identAlata(t) + " SET " + identAlata(s) + " = " + izraz +
                                       " WHERE " + identAlata(s) + " IS NOT NULL AND btrim(left(" +
                                       identAlata(s) + "::text, 1)) <> '' AND (" + uvjeti.join(" OR ") +
                                       ") AND " + izraz + " IS DISTINCT FROM " + identAlata(s) + "::text");
            if (n > 0) {
                ++r.kolona;
                tablicaBroji = true;
            }
        }
        if (tablicaBroji)
            ++r.tablica;
    }
    r.poruka = r.tablica == 0 ? QStringLiteral("Nije bilo podataka za konverziju")
                              : "Konverzija je obavljena:\r\n\r\n- tablica: " + QString::number(r.tablica) +
                                    "\r\n- kolona: " + QString::number(r.kolona);
    return r;
}

QString opisKonverzije(int vrsta) {
    static const char* const opisi[] = {"UTF-8", "CP-437", "UNICODE", "CP-852", "CP Tip 1", "CP Tip 2"};
    return vrsta >= 1 && vrsta <= 6 ? "Obavljena konverzija iz " + QString::fromUtf8(opisi[vrsta - 1])
                                    : QString();
}

QString provjeriDatume(ado::TADOConnection& conn, const QString& tablica, const QString& radnaOrganizacijaID,
                       bool azuriraj) {
    if (tablica != "FakturiranjeZaglavlja" && tablica != "POSBlagajnaZaglavlja")
        return {};
    const QString uvjet = " WHERE RadnaOrganizacijaID = " + litAlata(radnaOrganizacijaID) +
                          " AND Datum IS NOT NULL AND Datum::time <> '00:00:00'";
    const int broj = conn.ExecuteScalar("SELECT count(*) FROM " + tablica + uvjet).toInt();
    if (broj == 0)
        return "- U tablici " + tablica + " nema neispravnih datuma.";
    if (!azuriraj)
        return "- Broj neispravnih datuma u tablici " + tablica + ": " + QString::number(broj) + ".";
    try {
        conn.Execute("UPDATE " + tablica + " SET Datum = date_trunc('day', Datum)" + uvjet);
    } catch (const std::exception& e) {
        return "Greška pri ažuriranju datuma u " + tablica + ":\r\n" + ado::messageOf(e);
    }
    return "- Broj ažuriranih datuma u tablici " + tablica + ": " + QString::number(broj) + ".";
}

QString provjeriEvidenciju(const ParametriEvidencije& p, bool jedanKorisnik, bool jedanSubjekt) {
    if (p.do_.date() < p.od.date() || p.do_.time() < p.od.time())
        return QStringLiteral("Period nije ispravno upisan.");
    if (jedanKorisnik && p.korisnik.isEmpty())
        return QStringLiteral("Niste odabrali korisnika.");
    if (jedanSubjekt && p.poslovniSubjekt.isEmpty())
        return QStringLiteral("Niste odabrali poslovni subjekt.");
    return {};
}

int ispisiEvidencijuKoristenja(ado::TADOConnection& conn, const ParametriEvidencije& p) {
    using namespace framework;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    QString sql = "SELECT to_char(Datum, 'DD.MM.YYYY') AS sDatum, to_char(Datum, 'HH24:MI:SS') AS sVrijeme, "
                  "Korisnik, RadnaOrganizacija, Modul, Forma, Akcija, Podatak FROM PregledAktivnosti "
                  "WHERE Datum BETWEEN " +
                  litAlata(p.od.toString("yyyy-MM-dd HH:mm:ss")) + " AND " +
                  litAlata(p.do_.toString("yyyy-MM-dd HH:mm:ss"));
    if (!p.korisnik.isEmpty())
        sql += " AND Korisnik = " + litAlata(p.korisnik);
    if (!p.poslovniSubjekt.isEmpty())
        sql += " AND RadnaOrganizacija = " + litAlata(p.poslovniSubjekt);
    sql += QString(" ORDER BY Korisnik, Datum ") + (p.silazno ? "DESC" : "ASC");
    q.SQL.SetText(sql);
    q.Open();
    RepBegin(q.RecordCount(), false);
    RepPocetakHTML("Administriranje - Evidencija korištenja programa");
    const auto parametar = [](const QString& naziv, const QString& vrijednost) {
        RepAppend("<tr><td><b>" + naziv + "</b></td><td>" + HtmlTekst(vrijednost) + "</td></tr>");
    };
    RepAppend("<table cellspacing=\"0\" cellpadding=\"0\">");
    parametar("Od datuma:", p.od.toString("dd.MM.yyyy. HH:mm:ss"));
    parametar("Do datuma:", p.do_.toString("dd.MM.yyyy. HH:mm:ss"));
    if (!p.korisnik.isEmpty())
        parametar("Korisnik:", p.korisnik);
    if (!p.poslovniSubjekt.isEmpty())
        parametar("Poslovni subjekt:", p.poslovniSubjekt);
    RepAppend("</table>");
    RepHeader("Administriranje", "Evidencija korištenja programa");
    QStringList stupci{"Datum", "Vrijeme"};
    QStringList polja{"sDatum", "sVrijeme"};
    if (p.korisnik.isEmpty())
        stupci << "Korisnik", polja << "Korisnik";
    if (p.poslovniSubjekt.isEmpty())
        stupci << "Poslovni subjekt", polja << "RadnaOrganizacija";
    stupci << "Modul"
           << "Forma"
           << "Akcija"
           << "Podatak";
    polja << "Modul"
          << "Forma"
          << "Akcija"
          << "Podatak";
    const QString stil =
        " style=\"text-align: left; border-bottom: 1px solid gray; border-right: 1px solid gray\"";
    RepWrite("<div>&nbsp;</div>");
    RepWrite("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><thead><tr>");
    for (const QString& s : stupci)
        RepWrite("<th class=\"cell\"" + stil + ">" + s + "</th>");
    RepWrite("</tr></thead>");
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        if (!RepStep())
            break;
        QString red = "<tr>";
        for (int i = 0; i < polja.size(); ++i) {
            QString v = HtmlTekst(q.FieldByName(polja[i]).AsString());
            v.replace("\r\n", "<br>").replace("\n", "<br>");
            red += "<td class=\"cell\" style=\"text-align: left; vertical-align: top\">" + v +
                   (i >= polja.size() - 4 ? "&nbsp;" : "") + "</td>";
        }
        RepWrite(red + "</tr>");
    }
    RepWrite("</table></body></html>");
    return n;
}

} // namespace admin
