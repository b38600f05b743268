/*
 * Builds the R-Sm return of one payroll run: reads it from the database, checks it, and turns it
 * into the RS file and the printed HTML. Obradi drives the work: stranicaA fills the header,
 * stranicaB adds the lines and the totals, and Zavrsi then settles the counts and the payment
 * date, which depend on both. They share one RezultatRSm, where fatalne and informacije gather
 * messages without stopping the work, while an entry in odbijeno makes ZapisiRS refuse the file.
 * ZapisiRS and Html take a finished result, so Obradi has to run before them, and Html can print
 * the hash that ZapisiRS hands back.
 */
#include "payroll/obrasci/ObrazacRSm.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QFile>
#include <QSaveFile>
#include <utility>

namespace payroll::obrasci {

namespace {

// Pads with leading zeros to the given width, so 7 in width 4 gives 0007. A number with more
// digits than the width is not cut: 12345 in width 4 stays 12345.
QString Znamenke(int n, int sirina) {
    return QStringLiteral("%1").arg(n, sirina, 10, QLatin1Char('0'));
}

// Text that is not a whole number counts as 0, the same value the queries give for a missing kind,
// so callers need just one test for both.
int BrojRSm(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A text of a fixed width: empty gives blanks and the message; a longer one stays as it is
// with its message, so that the file refuses it.
QString Polje50(const QString& t, const char* prazno, const char* predugo, QString& fatalne,
                int sirina = 50) {
    // The blanks keep the field at its full width although a message was added, so the later
    // fields of the record keep their places.
    if (t.isEmpty()) {
        fatalne += QString::fromUtf8(prazno) + QStringLiteral("\r\n");
        return QString(sirina, QLatin1Char(' '));
    }
    if (t.size() > sirina) {
        fatalne += QString::fromUtf8(predugo) + QStringLiteral("\r\n");
        return t;
    }
    return DopuniRS(t, sirina);
}

QString HtmlRSm(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// A line of pages B in the fields of the file, each wrong or missing one named among the fatal
// messages.
void PoljaLinije(LinijaRS& l, const QString& ime, int osobaBroj, int od, int doDana, RezultatRSm* r) {
    // A failed check adds its message and the work goes on, so one run reports the faults of all
    // the lines together. ime serves the messages only; the line itself carries prezimeIme.
    QString& fat = r->fatalne;
    l.identifikacija = l.identifikacija.trimmed();
    // The field is 13 characters wide. An 11-character number gets two leading blanks and a
    // 13-character one goes in as it is; another length is replaced by 13 zeros and also noted in
    // odbijeno, which stops the file.
    if (l.identifikacija.size() == 11)
        l.identifikacija = QStringLiteral("  ") + l.identifikacija;
    else if (l.identifikacija.size() != 13) {
        fat += QStringLiteral("[FAT] - Neispravan JMBG / OIB [%1]\r\n").arg(ime);
        r->odbijeno << QStringLiteral("- Nije upisan ili je neispravan OIB osiguranika [%1]").arg(ime);
        l.identifikacija = QStringLiteral("0000000000000");
    }
    l.prezimeIme = l.prezimeIme.trimmed();
    if (l.prezimeIme.isEmpty()) {
        fat +=
            QStringLiteral("[FAT] - Naziv osiguranika pod rednim brojem [%1] nije upisan\r\n").arg(osobaBroj);
        // Thirty dashes stand in for a missing name, so the column keeps its width and the gap is
        // visible on the printed page.
        l.prezimeIme = QString(30, QLatin1Char('-'));
    } else if (l.prezimeIme.size() > 30) {
        fat += QStringLiteral("[FAT] - Prezime i ime osiguranika [%1 ] preko 30 znakova\r\n").arg(ime);
    } else {
        l.prezimeIme = DopuniRS(l.prezimeIme, 30);
    }
    l.sifraOpcine = l.sifraOpcine.trimmed();
    if (l.sifraOpcine.isEmpty()) {
        fat += QStringLiteral("[FAT] - Šifra općine rada za osiguranika [%1 ] nije upisana\r\n").arg(ime);
        l.sifraOpcine = QStringLiteral("0000");
    } else if (l.sifraOpcine.size() > 4) {
        fat += QStringLiteral("[FAT] - Šifra općine rada za osiguranika [%1 ] neispravna [%2 ]\r\n")
                   .arg(ime, l.sifraOpcine);
    } else {
        // Shorter codes are filled from the left, so 133 becomes 0133. A code that is not a number
        // turns into 0000 here without a message, as BrojRSm gives 0 for it.
        l.sifraOpcine = Znamenke(BrojRSm(l.sifraOpcine), 4);
    }
    l.osnova = l.osnova.trimmed();
    if (l.osnova.isEmpty() || l.osnova.size() > 2) {
        fat += l.osnova.isEmpty()
                   ? QStringLiteral("[FAT] - Osnov osiguranja za osiguranika [%1 ] nije upisan\r\n").arg(ime)
                   : QStringLiteral("[FAT] - Osnov osiguranja za osiguranika [%1 ] neispravan [%2 ]\r\n")
                         .arg(ime, l.osnova);
        // After the message a missing or too long basis is replaced by 01, so the printed line
        // shows 01 and not what was recorded. A one-digit code is padded instead: 5 becomes 05.
        l.osnova = QStringLiteral("01");
    } else {
        l.osnova = Znamenke(BrojRSm(l.osnova), 2);
    }
    l.beneficirani = l.beneficirani.trimmed();
    if (l.beneficirani.isEmpty() || l.beneficirani.size() > 1) {
        fat += l.beneficirani.isEmpty()
                   ? QStringLiteral("[FAT] - Šifra staža za osiguranika [%1 ] nije upisana\r\n").arg(ime)
                   : QStringLiteral("[FAT] - Šifra staža za osiguranika [%1 ] neispravna [%2 ]\r\n")
                         .arg(ime, l.beneficirani);
        l.beneficirani = QStringLiteral("0");
    }
    // These are the days of the item that opens the line. stranicaB may later move the end, or
    // fill in a start of 00, when the next items continue the same basis.
    l.od = Znamenke(od, 2);
    l.doDana = Znamenke(doDana, 2);
}

// The checks of the whole form: the number of insured persons and of pages B, and the payment
// month and year where the kind of run or the totals leave them blank.
void Zavrsi(RezultatRSm* r, int osiguranika, int vrstaObracuna, int vrstaObveznika, bool dostavaNaMediju) {
    // Has to run after stranicaB, since it reads the finished lines and the totals that stranicaB
    // puts into the header.
    QString& fat = r->fatalne;
    QString& inf = r->informacije;
    ZaglavljeRS& z = r->zaglavlje;
    // The tests are ordered by precedence: run kind 88 sets the number to 0 even for a taxpayer
    // kind that would otherwise force 1, and the paper limit of 24 applies just when neither rule
    // replaced the count.
    if (vrstaObracuna == 88) {
        osiguranika = 0;
        inf += QStringLiteral("[INF] - Za vrstu obračuna [88] broj osiguranika je [00000]\r\n");
    } else if (QList<int>{20, 21, 30, 31}.contains(vrstaObveznika)) {
        osiguranika = 1;
        inf += QStringLiteral("[INF] - Za vrstu obveznika [%1] broj osiguranika je [00001]\r\n")
                   .arg(z.vrstaObveznika);
    } else if (!dostavaNaMediju && osiguranika > 24) {
        fat += QStringLiteral("[FAT] - Previše osiguranika [%1] za dostavu u papirnom obliku (max = 24)\r\n")
                   .arg(Znamenke(osiguranika, 5));
    }
    z.brojOsiguranika = Znamenke(osiguranika, 5);
    // Rounds up to whole pages of 12 lines: 24 lines give (24 + 11) / 12 = 2 pages, 25 lines give
    // 3, and no lines give 0.
    r->brojStranicaB = static_cast<int>((r->linije.size() + 11) / 12);
    // With delivery on a medium no paper pages B are attached, so page A states 0. On paper the
    // number is held at 9 after the message, as page A has a single box for it.
    if (dostavaNaMediju) {
        r->brojStranicaB = 0;
    } else if (r->brojStranicaB > 9) {
        fat += QStringLiteral("[FAT] - Previše stranica B [%1] za dostavu u papirnom obliku (max = 9)\r\n")
                   .arg(r->brojStranicaB);
        r->brojStranicaB = 9;
    }
    // The payment month and year become zeros in two cases: all five totals are zero, or there is
    // a basis and a first-pillar contribution but neither gross nor payment. For example, gross 0,
    // basis 500, first pillar 75 and paid 0 gives year 0000 and month 00.
    const Currency nula;
    if ((z.bruto == nula && z.osnovica == nula && z.prviStup == nula && z.drugiStup == nula &&
         z.isplaceno == nula) ||
        (z.bruto == nula && z.osnovica > nula && z.prviStup > nula && z.isplaceno == nula)) {
        z.godinaIsplate = QStringLiteral("0000");
        z.mjesecIsplate = QStringLiteral("00");
    }
    // Comes last on purpose of order: run kind 0 has its payments zeroed in stranicaB, so the
    // zeros above may just have been written, and for this kind blanks must win over them.
    if (vrstaObracuna == 0) {
        z.godinaIsplate = QStringLiteral("    ");
        z.mjesecIsplate = QStringLiteral("  ");
    }
}

} // namespace

// The income kind is looked up once from modul_, not from the parameter, which has already been
// moved from. This relies on modul_ being declared before vrstaDohotkaID_ in the class, because
// members are initialised in the order of declaration.
ObrazacRSm::ObrazacRSm(ado::TADOConnection& conn, QString radnaOrganizacijaID, QString modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), modul_(std::move(modul)),
      vrstaDohotkaID_(VrstaDohotkaModula(conn, modul_)) {}

// Lists the entity's runs of the module's income kind, newest first by year, month and number. The
// left join keeps a run without a kind, with an empty text for it, and a run without a payment
// date shows payment year 0.
std::vector<ObracunRSm> ObrazacRSm::Obracuni() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qObracuni"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT O.ID::text AS ID, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUGodini, "
        "O.DatumObracuna, "
        "coalesce(EXTRACT(YEAR FROM O.DatumIsplate)::int, 0) AS GodinaIsplate, coalesce(V.Sifra || ' - ' || "
        "V.Naziv, '') AS VrstaObracuna FROM PlacaObracunParametri O LEFT JOIN PlacaVrsteObracuna V ON V.ID = "
        "O.VrstaObracunaID WHERE O.RadnaOrganizacijaID = " +
        funkcije::GuidLiteral(ro_) + " AND O.VrstaDohotkaID = " + funkcije::GuidLiteral(vrstaDohotkaID_) +
        " ORDER BY O.GodinaObracuna DESC, O.MjesecObracuna DESC, O.BrojObracunaUGodini DESC");
    q.Open();
    std::vector<ObracunRSm> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("GodinaObracuna").AsInteger(),
                     q.FieldByName("MjesecObracuna").AsInteger(),
                     q.FieldByName("BrojObracunaUGodini").AsInteger(),
                     q.FieldByName("GodinaIsplate").AsInteger(), q.FieldByName("DatumObracuna").AsDate(),
                     q.FieldByName("VrstaObracuna").AsString()});
    return r;
}

// Returns false when the run is not found, with the reason in poruka_. Failed checks do not make
// it false: they are left in the result, so a caller has to look at fatalne and odbijeno as well
// before treating the return as correct.
bool ObrazacRSm::Obradi(const QString& obracunID, bool dostavaNaMediju, const QDate& danas,
                        RezultatRSm* r) const {
    poruka_.clear();
    *r = RezultatRSm();
    int vrstaObracuna = 0, vrstaObveznika = 0;
    // The two kinds come back through references, because stranicaA may replace the taxpayer kind
    // and the later steps have to work with the replaced one.
    if (!stranicaA(obracunID, dostavaNaMediju, danas, r, vrstaObracuna, vrstaObveznika))
        return false;
    const int osiguranika = stranicaB(obracunID, vrstaObracuna, r);
    Zavrsi(r, osiguranika, vrstaObracuna, vrstaObveznika, dostavaNaMediju);
    return true;
}

// Page A: the run, the taxpayer and whoever files for him, with the checks of their fields; the
// kinds of run and of taxpayer as the pages B and the totals need them.
bool ObrazacRSm::stranicaA(const QString& obracunID, bool dostavaNaMediju, const QDate& danas, RezultatRSm* r,
                           int& vrstaObracuna, int& vrstaObveznika) const {
    *r = RezultatRSm();
    // The left joins in this query keep the run's row even when its kind, taxpayer kind, entity or
    // post office is missing; coalesce then supplies 0 or an empty text, which the checks below
    // report. An empty answer therefore means that the run itself does not exist.
    Javi(QStringLiteral("Dohvat osnovnih podataka za stranicu A"));
    ado::TADOQuery q(nullptr, QStringLiteral("qStranicaA"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(O.GodinaObracuna, 0) AS GodinaObracuna, coalesce(O.MjesecObracuna, 0) AS "
        "MjesecObracuna, "
        "coalesce(O.BrojObracunaUGodini, 0) AS BrojObracuna, coalesce(EXTRACT(YEAR FROM "
        "O.DatumIsplate)::int, 0) AS "
        "GodinaIsplate, coalesce(EXTRACT(MONTH FROM O.DatumIsplate)::int, 0) AS MjesecIsplate, "
        "coalesce(VO.Sifra, '0') "
        "AS VrstaObracuna, coalesce(VB.Sifra, '0') AS VrstaObveznika, coalesce(R.PravnaOsoba, 0) AS "
        "PravnaOsoba, "
        "coalesce(R.MaticniBroj, '') AS MaticniBroj, coalesce(R.PorezniBroj, '') AS OIB, coalesce(R.Naziv, "
        "'') AS "
        "Naziv, coalesce(R.Adresa, '') || coalesce(' ' || R.Adresa_KucniBroj, '') || "
        "coalesce(R.Adresa_DodatakKucnomBroju, '') AS Adresa, coalesce(P.Broj::text, '') AS PostaBroj, "
        "coalesce(P.Naziv, '') AS PostaNaziv, coalesce(R.KnjigovodstvoVodiServis, 0) AS Servis, "
        "coalesce(R.MaticniBrojKnjigovodstvenogServisa, '') AS ServisOIB, "
        "coalesce(R.NazivKnjigovodstvenogServisa, "
        "'') AS ServisNaziv, coalesce(R.AdresaKnjigovodstvenogServisa, '') AS ServisAdresa, "
        "coalesce(R.PrezimeKontaktOsobePlace, '') || ' ' || coalesce(R.ImeKontaktOsobePlace, '') AS Kontakt, "
        "coalesce(R.EmailKontaktOsobePlace, '') AS Email, coalesce(R.TelefonKontaktOsobePlace, '') AS "
        "Telefon "
        "FROM PlacaObracunParametri O LEFT JOIN PlacaVrsteObracuna VO ON VO.ID = O.VrstaObracunaID LEFT JOIN "
        "PlacaVrsteObveznika VB ON VB.ID = O.VrstaObveznikaID LEFT JOIN RadneOrganizacije R ON R.ID = "
        "O.RadnaOrganizacijaID LEFT JOIN Poste P ON P.ID = R.PostaID WHERE O.ID = " +
        funkcije::GuidLiteral(obracunID));
    q.Open();
    if (q.Eof()) {
        poruka_ = QStringLiteral("Ne postoje evidentirane isplate za izabranu organizacijsku jedinicu.");
        return false;
    }
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    QString& fat = r->fatalne;
    QString& inf = r->informacije;
    ZaglavljeRS& z = r->zaglavlje;
    // The kinds are stored as text codes. A missing or non-numeric one becomes 0, which for the
    // run means no payment and for the taxpayer is a fatal message.
    vrstaObracuna = BrojRSm(t("VrstaObracuna"));
    vrstaObveznika = BrojRSm(t("VrstaObveznika"));
    z.vrstaObracuna = Znamenke(vrstaObracuna, 2);
    if (vrstaObracuna == 0)
        inf += QStringLiteral("[INF] - Provjerite vrstu obračuna [00 - nema isplate]\r\n");
    if (vrstaObveznika == 0)
        fat += QStringLiteral("[FAT] - Neispravna vrsta obveznika [00]\r\n");
    // The checks against the legal form use the taxpayer kind as recorded, before the run kind may
    // replace it further down. A kind found in neither list, such as 40, suits both legal forms.
    const bool pravna = q.FieldByName("PravnaOsoba").AsInteger() == 1;
    const QList<int> samoFizicke{2, 12, 13, 20, 21, 30, 31}, samoPravne{1, 3, 4, 5, 6, 7};
    if (pravna && samoFizicke.contains(vrstaObveznika))
        fat += QStringLiteral("[FAT] - Pravna osoba ne može imati vrstu obveznika [%1]\r\n")
                   .arg(Znamenke(vrstaObveznika, 2));
    if (!pravna && samoPravne.contains(vrstaObveznika))
        fat += QStringLiteral("[FAT] - Fizička osoba ne može imati vrstu obveznika [%1]\r\n")
                   .arg(Znamenke(vrstaObveznika, 2));
    // Some run kinds dictate the taxpayer kind: 10, 11 and 21 require 40, and 12 requires 7; -1
    // means no such rule. A run of kind 12 recorded with taxpayer kind 1 is thus filed as 07, with
    // an information message, and the tests that follow see 7.
    const int prisilna = QList<int>{10, 11, 21}.contains(vrstaObracuna) ? 40 : vrstaObracuna == 12 ? 7 : -1;
    if (prisilna >= 0 && prisilna != vrstaObveznika) {
        vrstaObveznika = prisilna;
        inf += QStringLiteral("[INF] - Za vrstu obračuna [%1] vrsta obveznika je [%2]\r\n")
                   .arg(z.vrstaObracuna, Znamenke(prisilna, 2));
    }
    z.vrstaObveznika = Znamenke(vrstaObveznika, 2);
    // The identifier is the run's number within its year, written in four digits: run 12 gives
    // 0012. Numbers outside 1 to 999 get a fatal message but are still written, so the printed
    // form shows the value in question.
    const int identifikator = q.FieldByName("BrojObracuna").AsInteger();
    z.identifikator = Znamenke(identifikator, 4);
    if (identifikator < 1 || identifikator > 999)
        fat += QStringLiteral("[FAT] - Neispravan broj identifikatora [%1]\r\n").arg(z.identifikator);
    // A recorded OIB takes precedence: once it is not blank, the registration number is not looked
    // at, even if the OIB has the wrong length. Both ways fill 13 characters, with two blanks
    // before an 11-character OIB, and an unusable number becomes 13 blanks.
    const QString oib = t("OIB").trimmed();
    if (!oib.isEmpty()) {
        z.obveznikID = oib.size() == 11 ? QStringLiteral("  ") + oib : QString(13, QLatin1Char(' '));
        if (oib.size() != 11) {
            fat += QStringLiteral("[FAT] - Neispravan OIB obveznika [%1]\r\n").arg(oib);
            r->odbijeno << QStringLiteral("- Neispravan OIB obveznika [%1]").arg(oib);
        }
    } else {
        const QString mb = t("MaticniBroj").trimmed();
        // An 8-character registration number is prefixed with MBROJ, which makes 5 + 8 = 13
        // characters, and one of 13 characters is used as it is. Html takes the prefix off again
        // for printing.
        z.obveznikID = mb.size() == 8    ? QStringLiteral("MBROJ") + mb
                       : mb.size() == 13 ? mb
                                         : QString(13, ' ');
        if (mb.size() != 8 && mb.size() != 13) {
            fat += QStringLiteral("[FAT] - Neispravan matični broj obveznika [%1]\r\n").arg(mb);
            r->odbijeno << QStringLiteral("- Nije upisan OIB obveznika");
        }
    }
    // The upper limit is tested on the recorded month, before certain kinds set it to 0. A run of
    // kind 3 for May is written with month 00, while a run of kind 1 without a month gets the
    // fatal message.
    int mjesec = q.FieldByName("MjesecObracuna").AsInteger();
    if (mjesec > 12)
        fat += QStringLiteral("[FAT] - Neispravan mjesec obračuna [%1]\r\n").arg(Znamenke(mjesec, 2));
    if (QList<int>{3, 6, 8}.contains(vrstaObracuna) || vrstaObveznika == 31)
        mjesec = 0;
    if ((vrstaObracuna == 0 || vrstaObracuna == 1 || vrstaObveznika == 30) && mjesec < 1)
        fat += QStringLiteral("[FAT] - Mjesec obračuna mora biti između [01] i [12]\r\n");
    z.mjesecObracuna = Znamenke(mjesec, 2);
    const int godina = q.FieldByName("GodinaObracuna").AsInteger();
    z.godinaObracuna = Znamenke(godina, 4);
    // A missing year arrives from the query as 0 and fails this test too.
    if (godina < 2005)
        fat += QStringLiteral("[FAT] - Neispravna godina obračuna [%1]\r\n").arg(z.godinaObracuna);
    z.mjesecIsplate = Znamenke(q.FieldByName("MjesecIsplate").AsInteger(), 2);
    // For run kind 8 the payment month and year are replaced by blanks of the same width, two and
    // four characters. Zavrsi may replace both fields again once the totals are known.
    if (vrstaObracuna == 8) {
        z.mjesecIsplate = QStringLiteral("  ");
        inf += QStringLiteral("[INF] - Za vrstu obracuna [%1] mjesec isplate se ne upisuje\r\n")
                   .arg(z.vrstaObracuna);
    }
    const int godinaIsplate = q.FieldByName("GodinaIsplate").AsInteger();
    z.godinaIsplate = Znamenke(godinaIsplate, 4);
    if (godinaIsplate < 2005)
        fat += QStringLiteral("[FAT] - Neispravna godina isplate [%1]\r\n").arg(z.godinaIsplate);
    if (vrstaObracuna == 8) {
        z.godinaIsplate = QStringLiteral("    ");
        inf += QStringLiteral("[INF] - Za vrstu obracuna [%1] godina isplate se ne upisuje\r\n")
                   .arg(z.vrstaObracuna);
    }
    // The date is supplied by the caller, so the same run can be produced again for a given day. 5
    // March 2024 is written as 05032024.
    z.datum = danas.toString(QStringLiteral("ddMMyyyy"));
    z.obveznikNaziv = Polje50(t("Naziv").trimmed(), "[FAT] - Naziv obveznika nije upisan",
                              "[FAT] - Naziv obveznika preko 50 znakova", fat);
    z.obveznikAdresa =
        Polje50(t("Adresa") + ", " + t("PostaBroj") + " " + t("PostaNaziv"),
                "[FAT] - Adresa obveznika nije upisana", "[FAT] - Adresa obveznika preko 50 znakova", fat);
    // The taxpayer files for himself unless a bookkeeping service is recorded. The copies have to
    // follow the taxpayer's own fields, as they take over the finished, padded texts, and the
    // block below overwrites all three for a service.
    z.podnositeljID = z.obveznikID;
    z.podnositeljNaziv = z.obveznikNaziv;
    z.podnositeljAdresa = z.obveznikAdresa;
    if (q.FieldByName("Servis").AsInteger() == 1) {
        const QString so = t("ServisOIB").trimmed();
        // The service is identified by its OIB alone, with no fallback to a registration number. A
        // wrong length leaves 13 blanks and, as with the taxpayer, puts an entry into odbijeno
        // that blocks the file.
        z.podnositeljID = so.size() == 11 ? QStringLiteral("  ") + so : QString(13, QLatin1Char(' '));
        if (so.size() != 11) {
            fat += QStringLiteral("[FAT] - Neispravan OIB knjigovodstvenog servisa [%1]\r\n").arg(so);
            r->odbijeno << QStringLiteral("- Neispravan OIB knjigovodstvenog servisa [%1]").arg(so);
        }
        z.podnositeljNaziv =
            Polje50(t("ServisNaziv").trimmed(), "[FAT] - Naziv knjigovodstvenog servisa nije upisan",
                    "[FAT] - Naziv knjigovodstvenog servisa preko 50 znakova", fat);
        z.podnositeljAdresa =
            Polje50(t("ServisAdresa").trimmed(), "[FAT] - Adresa knjigovodstvenog servisa nije upisana",
                    "[FAT] - Adresa knjigovodstvenog servisa preko 50 znakova", fat);
    }
    z.kontakt = Polje50(t("Kontakt"), "[FAT] - Kontakt osoba nije upisana",
                        "[FAT] - Kontakt osoba preko 50 znakova", fat);
    // Separators are dropped before the length is measured, so 01/234-567 counts as the 8
    // characters 01234567 and fits into 10. Problems with the number are information messages
    // here, not fatal ones.
    QString tel = t("Telefon");
    tel.remove(QLatin1Char('/')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (tel.isEmpty())
        inf += QStringLiteral("[INF] - Kontakt telefon nije upisan\r\n");
    else if (tel.size() > 10)
        inf += QStringLiteral("[INF] - Kontakt telefon preko 10 znakova\r\n");
    // A number or an address too long for its field stays whole, so that the file refuses it.
    z.telefon = DopuniRS(tel, 10);
    const QString email = t("Email");
    // The e-mail is checked for delivery on a medium alone, yet the field is filled either way, so
    // the header has the same shape for both kinds of delivery.
    if (dostavaNaMediju && email.isEmpty())
        inf += QStringLiteral("[INF] - Kontakt e-mail nije upisan\r\n");
    if (dostavaNaMediju && email.size() > 30)
        inf += QStringLiteral("[INF] - Kontakt e-mail preko 30 znakova\r\n");
    z.email = DopuniRS(email, 30);
    // True means that the run was found and the header filled, even if fatal messages were
    // collected on the way.
    return true;
}

// Pages B: the items of the run with a basis of insurance, by person and item; the totals go
// into page A. Gives the number of persons.
int ObrazacRSm::stranicaB(const QString& obracunID, int vrstaObracuna, RezultatRSm* r) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStranicaB"));
    q.SetConnection(&conn_);
    const auto t = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    QString& inf = r->informacije;
    ZaglavljeRS& z = r->zaglavlje;
    Javi(QStringLiteral("Dohvat podataka za stranicu B"));
    const QString run = funkcije::GuidLiteral(obracunID);
    // A payroll header counts when it has gross, net or hours. The test on RS.Sifra also drops
    // headers without items and items whose earning kind has no basis of insurance, although the
    // tables are joined with left joins.
    QString uvjet = "Z.ObracunID = " + run +
                    " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR "
                    "coalesce(Z.SatiUkupno, 0) > 0) AND RS.Sifra IS NOT NULL";
    // Outside the Plaće module something must remain of the gross after both expenses and the net.
    // Gross 100 with expenses 30 and net 56 leaves 14 and is taken; with net 70 nothing is left
    // and the header is skipped.
    if (modul_ != QStringLiteral("Plaće"))
        uvjet += " AND coalesce(Z.BrutoUkupno, 0) - coalesce(Z.PriznatiIzdatakIznos, 0) - "
                 "coalesce(Z.DodatniIzdatakIznos, 0) - coalesce(Z.NetoUkupno, 0) > 0";
    // The municipality and the kind of service come from a job that began by the calculation date
    // and had not ended before the first of the run's month. If several qualify, the latest end
    // wins, an open job ranking as if it ended on the calculation date. The loop below recognises
    // a new person by a change of DjelatnikID, so it depends on the ordering by person and then by
    // item number.
    q.SQL.SetText(
        "SELECT Z.ID::text AS ZaglavljeID, Z.DjelatnikID::text AS DjelatnikID, coalesce(S.OdDana, 0) AS "
        "OdDana, "
        "coalesce(S.DoDana, 0) AS DoDana, RS.Sifra, coalesce(D.Prezime, '') AS Prezime, coalesce(D.Ime, '') "
        "AS Ime, "
        "coalesce(D.JMBG, '') AS JMBG, coalesce(D.OIB, '') AS OIB, coalesce((SELECT Op.SifraOpcineREGOS FROM "
        "KadrovskaDjelatniciRadnaMjesta M JOIN Opcine Op ON Op.ID = M.OpcinaRadaID WHERE M.DjelatnikID = "
        "Z.DjelatnikID "
        "AND M.OdDatuma <= O.DatumObracuna AND (M.DoDatuma IS NULL OR M.DoDatuma >= "
        "make_date(O.GodinaObracuna, "
        "O.MjesecObracuna, 1)) ORDER BY coalesce(M.DoDatuma, O.DatumObracuna) DESC LIMIT 1), '') AS "
        "SifraOpcine, "
        "coalesce((SELECT B.Sifra FROM KadrovskaDjelatniciRadnaMjesta M JOIN KadrovskaBenificiraniStaz B ON "
        "B.ID = "
        "M.BenificiraniStazID WHERE M.DjelatnikID = Z.DjelatnikID AND M.OdDatuma <= O.DatumObracuna AND "
        "(M.DoDatuma IS "
        "NULL OR M.DoDatuma >= make_date(O.GodinaObracuna, O.MjesecObracuna, 1)) ORDER BY "
        "coalesce(M.DoDatuma, "
        "O.DatumObracuna) DESC LIMIT 1), '') AS Beneficirani, coalesce(Z.PorezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) AS Porez, coalesce(Z.PrirezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0) AS Prirez FROM PlacaZaglavlja Z JOIN "
        "PlacaObracunParametri O ON "
        "O.ID = Z.ObracunID LEFT JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID LEFT JOIN PlacaVrsteZarada V ON "
        "V.ID = "
        "S.VrstaZaradeID LEFT JOIN PlacaOsnovRSOsiguranja RS ON RS.ID = V.OsnovRSOsiguranjaID LEFT JOIN "
        "KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE " +
        uvjet + " ORDER BY D.Prezime, D.Ime, D.OIB, S.RedniBroj");
    q.Open();
    struct Grupa {
        Currency bruto, neto;
        bool volonter = false, bolovanje = false;
    };
    // Adds up all items of one payroll header with one code, wherever they stand among the rows.
    // Each item is rounded before the sum, so 10.004 twice gives 20.00 and not 20.01. The flags
    // are maxima: one volunteer or sick-leave item marks the whole group. A sum without grouping
    // returns a row even for no items, hence no test for an empty answer.
    const auto grupa = [this, &run](const QString& zaglavlje, const QString& sifra) {
        Grupa g;
        ado::TADOQuery u(nullptr, QStringLiteral("qUkupnoZaSifru"));
        u.SetConnection(&conn_);
        u.SQL.SetText(
            "SELECT coalesce(sum(round(coalesce(S.BrutoPlaca, 0), 2)), 0) AS Bruto, "
            "coalesce(sum(round(coalesce(S.NetoPlaca, 0), 2)), 0) AS Neto, coalesce(max(V.Volonter), 0) AS "
            "Volonter, coalesce(max(V.Bolovanje), 0) AS Bolovanje FROM PlacaStavke S JOIN PlacaVrsteZarada V "
            "ON V.ID = S.VrstaZaradeID JOIN PlacaOsnovRSOsiguranja RS ON RS.ID = V.OsnovRSOsiguranjaID JOIN "
            "PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID WHERE Z.ObracunID = " +
            run + " AND S.ZaglavljeID = " + funkcije::GuidLiteral(zaglavlje) +
            " AND RS.Sifra = " + rtl::QuotedStr(sifra));
        u.Open();
        g.bruto = u.FieldByName("Bruto").AsCurrency();
        g.neto = u.FieldByName("Neto").AsCurrency();
        g.volonter = u.FieldByName("Volonter").AsInteger() == 1;
        g.bolovanje = u.FieldByName("Bolovanje").AsInteger() == 1;
        return g;
    };
    // Takes the basis or the amount of the first contribution whose code begins with the given
    // text, or zero when there is none. The three values go in through a single arg call, so the
    // percent sign inside the pattern is not mistaken for a placeholder. The amount travels as
    // text and is parsed into Currency, without passing through a floating-point number.
    const auto doprinos = [this](const QString& zaglavlje, const char* uzorak, bool osnovica) {
        return Currency::parse(
                   conn_
                       .ExecuteScalar(
                           QStringLiteral(
                               "SELECT coalesce((SELECT round(%1, 2) FROM PlacaDoprinosiPrometna P "
                               "JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = "
                               "P.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi B ON B.ID = "
                               "S.ZaglavljeID WHERE P.ZaglavljeID = %2 AND B.Sifra LIKE '%3' "
                               "ORDER BY P.ID LIMIT 1), 0)::text")
                               .arg(osnovica ? "P.IznosOsnovice" : "P.IznosDoprinosa",
                                    funkcije::GuidLiteral(zaglavlje), QString::fromLatin1(uzorak)))
                       .toString())
            .value_or(Currency());
    };
    // State carried from row to row: trenutna is the code last summed, zbrojene the codes already
    // summed for this person, each followed by a comma, and prethodna with the two days describes
    // the row before. Forgetting to reset one of them at a new person would mix two people's
    // amounts or periods.
    QString osoba, trenutna, zbrojene, prethodna;
    int osobaBroj = 0, prethodniOd = 0, prethodniDo = 0;
    bool doprinosiPrikazani = false, porezUzet = false;
    Currency osnovica, prvi, drugi;
    Currency uBruto, uOsnovica, uPrvi, uDrugi, uIsplaceno;
    Javi(QStringLiteral("Obrada podataka za stranicu B"));
    for (q.First(); !q.Eof(); q.Next()) {
        const QString djelatnik = t("DjelatnikID"), zaglavlje = t("ZaglavljeID"), sifra = t("Sifra");
        const int od = q.FieldByName("OdDana").AsInteger(), doDana = q.FieldByName("DoDana").AsInteger();
        if (djelatnik != osoba) {
            osoba = djelatnik;
            prethodna.clear();
            prethodniOd = prethodniDo = 0;
            ++osobaBroj;
            // XX is a marker that differs from the code of the person's first item, so that item
            // opens a new group.
            trenutna = QStringLiteral("XX");
            zbrojene.clear();
            doprinosiPrikazani = porezUzet = false;
            // Contributions belong to the payroll header, not to an item, so they are read once
            // per person and kept until a group may show them. Each pillar is the sum of the part
            // from the salary and the part on top of it, izMIO and naMIO.
            osnovica = doprinos(zaglavlje, "izMIO1%", true);
            prvi = doprinos(zaglavlje, "izMIO1%", false) + doprinos(zaglavlje, "naMIO1%", false);
            // An item that starts on or before the last known end day overlaps it: after 1 to 15,
            // a start on 10 is reported and a start on 16 is not. Items without a start day are
            // not compared.
            drugi = doprinos(zaglavlje, "izMIO2%", false) + doprinos(zaglavlje, "naMIO2%", false);
        } else if (od > 0 && od <= prethodniDo) {
            inf += QStringLiteral("[INF] - Preklapanje razdoblja obračuna [Rbr: %1.]\r\n").arg(osobaBroj);
        }
        const QString ime = (t("Prezime") + " " + t("Ime")).trimmed();
        LinijaRS l;
        l.redniBroj = osobaBroj;
        l.identifikacija = t("OIB").isEmpty() ? t("JMBG") : t("OIB");
        l.prezimeIme = t("Prezime") + " " + t("Ime");
        l.sifraOpcine = t("SifraOpcine");
        l.osnova = sifra;
        l.beneficirani = t("Beneficirani");
        bool nova = true;
        // The first item of a code carries the amounts of the whole code. The list is split and
        // compared entry by entry, since a plain text search would find code 1 inside 10.
        if (sifra != trenutna && !zbrojene.split(QLatin1Char(',')).contains(sifra)) {
            trenutna = sifra;
            zbrojene += sifra + QLatin1Char(',');
            Grupa g = grupa(zaglavlje, sifra);
            Currency isplaceno = g.neto;
            // Tax and surtax are known per payroll header, so they are deducted once, from the
            // first group that has gross and is not sick leave. With net 900, tax 50 and surtax 5
            // that group shows 845 as paid, and later groups show their net unchanged.
            if (g.bruto > Currency() && !porezUzet && !g.bolovanje) {
                isplaceno = g.neto - shell::ZaokruziNa(2, q.FieldByName("Porez").AsCurrency()) -
                            shell::ZaokruziNa(2, q.FieldByName("Prirez").AsCurrency());
                porezUzet = true;
            }
            if (vrstaObracuna == 0)
                isplaceno = Currency();
            // Comes after the paid amount is worked out, because that step looks at the gross
            // being cleared here. Run kind 77 keeps the payment but has no gross and no
            // contributions; with the gross at zero the contribution block below is skipped as
            // well.
            if (vrstaObracuna == 77) {
                g.bruto = Currency();
                osnovica = prvi = drugi = Currency();
            }
            uIsplaceno += isplaceno;
            // A volunteer group's gross is left out of both the total and the line, so the two
            // agree. The contribution block still tests the real gross, so its contributions are
            // shown.
            if (!g.volonter)
                uBruto += g.bruto;
            l.bruto = g.volonter ? Currency() : g.bruto;
            // Contributions are entered once per person, on the first group with gross that is not
            // sick leave. Repeating them on each code would multiply the totals on page A.
            if (g.bruto > Currency() && !doprinosiPrikazani && !g.bolovanje) {
                uOsnovica += osnovica;
                uPrvi += prvi;
                uDrugi += drugi;
                l.osnovica = osnovica;
                l.prviStup = prvi;
                l.drugiStup = drugi;
                doprinosiPrikazani = true;
            }
            l.isplaceno = isplaceno;
        } else if (sifra == prethodna && !r->linije.empty()) {
            // An item with the same code as the row before continues its line instead of opening a
            // new one: 1 to 10 followed by 11 to 20 becomes 01 to 20. A line that began without a
            // start day takes it from this item, and an item without an end day leaves the last
            // known end in place.
            LinijaRS& p = r->linije.back();
            if (prethodniOd == 0 && doDana > 0)
                p.od = Znamenke(od, 2);
            p.doDana = Znamenke(doDana > 0 ? doDana : prethodniDo, 2);
            nova = false;
        } else if (od == 0) {
            // The code was summed earlier but another code came in between. Without a start day
            // there is nothing to show. With one, the item gets its own line with zero amounts:
            // code 05 for 1 to 10, code 10 for 11 to 15 and code 05 for 16 to 30 make three lines,
            // the money for 05 all on the first.
            nova = false;
        }
        prethodna = sifra;
        prethodniOd = od;
        // An item without an end day does not erase the known end, so overlaps and continuations
        // are still measured from the last real day.
        if (!(prethodniDo > 0 && doDana == 0))
            prethodniDo = doDana;
        // Rows merged into an earlier line stop here, so a line's fields are checked once and its
        // messages are not repeated for each item.
        if (!nova)
            continue;
        PoljaLinije(l, ime, osobaBroj, od, doDana, r);
        Javi(QStringLiteral("Formiranje stranice B - %1. %2, %3")
                 .arg(r->linije.size() + 1)
                 .arg(t("Prezime"), t("Ime")));
        r->linije.push_back(l);
    }
    Javi(QStringLiteral("Dodatna provjera podataka..."));
    // The totals are the sums of what was put on the lines. They have to be in the header before
    // Zavrsi runs, which decides on the payment date from them.
    z.bruto = uBruto;
    z.osnovica = uOsnovica;
    z.prviStup = uPrvi;
    z.drugiStup = uDrugi;
    z.isplaceno = uIsplaceno;
    // Counts people, not lines: someone with three lines adds 1.
    return osobaBroj;
}

bool ObrazacRSm::ZapisiRS(const RezultatRSm& r, const QString& putanja, QString* sha1) const {
    poruka_.clear();
    Javi(QStringLiteral("Obrada podataka za magnetni medij..."));
    QByteArray b;
    // Entries in odbijeno stop the file before its content is built. A file already at the path is
    // deleted, so one left from an earlier run cannot be taken for the result of this one.
    if (!r.odbijeno.isEmpty()) {
        QFile::remove(putanja);
        poruka_ = QStringLiteral("RS datoteka nije formirana, ispravite podatke:\r\n\r\n") +
                  r.odbijeno.join(QStringLiteral("\r\n"));
        return false;
    }
    // SadrzajRS has the last word on the content and puts its reason into poruka_. Over-long
    // fields were left whole by the earlier steps and reach it that way.
    if (!SadrzajRS(r.zaglavlje, r.linije, &b, &poruka_)) {
        QFile::remove(putanja);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target at commit. If opening, writing
    // or committing fails, an existing file at the path therefore stays as it was, unlike in the
    // refusals above. The hash is computed from the very bytes written, and sha1 is left untouched
    // when the method returns false.
    QSaveFile f(putanja);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit()) {
        poruka_ = QStringLiteral("RS datoteka nije formirana: ") + f.errorString();
        return false;
    }
    *sha1 = Sha1RS(b);
    poruka_ = QStringLiteral("RS datoteka za magnetni medij je formirana.\r\n[Lokacija: ") + putanja + "]";
    return true;
}

// Builds one HTML document with the requested copies of page A and, if asked, pages B. It formats
// what the result holds and adds no check messages, so a result with fatal messages can be printed
// too.
QString ObrazacRSm::Html(const RezultatRSm& r, int primjerakaA, bool straniceB, const QString& sha1) const {
    Javi(QStringLiteral("Formiranje stranice A..."));
    const ZaglavljeRS& z = r.zaglavlje;
    // The printed number goes without the filling of the file field: MBROJ01234567 becomes
    // 01234567, and an OIB loses its two leading blanks.
    const QString id = QString(z.obveznikID).remove(QStringLiteral("MBROJ")).trimmed();
    // Gives each character a box of its own. Blanks become non-breaking spaces, as a browser could
    // otherwise collapse the empty cell.
    const auto kvadrati = [](const QString& t) {
        QString h;
        for (QChar c : t)
            h += QStringLiteral("<td class=\"RSAkvadrat\">%1</td>")
                     .arg(c == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : HtmlRSm(QString(c)));
        return h;
    };
    // The amount fills 12 boxes from the right, with an equals sign in front and no thousands
    // separators: 1.234,56 becomes =1234,56 after four empty boxes. Text over 12 characters would
    // add boxes and break the table, so the boxes are left empty but for the decimal comma.
    const auto iznosA = [&kvadrati](const Currency& c) {
        QString t = QStringLiteral("=") + shell::FormatirajIznos(c, 2).remove(QLatin1Char('.'));
        if (t.size() > 12)
            t = QStringLiteral("         ,  ");
        return kvadrati(t.rightJustified(12, QLatin1Char(' ')));
    };
    QString h = HtmlGlava(modul_ + QStringLiteral(" - OBRAZAC R-Sm"));
    // Each copy after the first starts with a page break. With 0 copies page A is left out, which
    // the page break before pages B takes into account.
    for (int k = 0; k < primjerakaA; ++k) {
        if (k > 0)
            h += QStringLiteral("<p style=\"page-break-before: always\"></p>\r\n");
        h += QStringLiteral(
            "<table width=\"95%\"><tr><td class=\"RSAzaglavlje\">REGOS - Središnji registar "
            "osiguranika</td><td class=\"RSAzaglavlje1\" align=\"right\">OBRAZAC R-Sm<br>Stranica "
            "A</td></tr><tr><td class=\"RSAnaslov\" colspan=\"2\" align=\"center\">SPECIFIKACIJA PO "
            "OSIGURANICIMA<br>O OBRAČUNANIM DOPRINOSIMA ZA OBVEZNA MIROVINSKA OSIGURANJA</td></tr>"
            "</table>\r\n");
        h +=
            QStringLiteral(
                "<table width=\"95%\"><tr><td class=\"RSAstavka1\" colspan=\"20\">I. OSNOVNI PODACI</td></tr>"
                "\r\n<tr><td class=\"RSAstavka2\">1. Identifikator obrasca</td>%1</tr>\r\n<tr><td "
                "class=\"RSAstavka2\">2. Podaci za Mjesec</td>%2<td "
                "class=\"RSAstavka2\">Godinu</td>%3</tr>\r\n"
                "<tr><td class=\"RSAstavka2\">3. Vrsta obračuna/ispravka</td>%4</tr>\r\n<tr><td "
                "class=\"RSAstavka2\">4. Broj osiguranika za koje se podnosi obrazac "
                "R-Sm</td>%5</tr>\r\n<tr><td "
                "class=\"RSAstavka2\">5. Broj stranica B koje se prilažu stranici A </td><td "
                "class=\"RSAkvadrat\">%6</td></tr>\r\n")
                .arg(kvadrati(z.identifikator), kvadrati(z.mjesecObracuna), kvadrati(z.godinaObracuna),
                     kvadrati(z.vrstaObracuna), kvadrati(z.brojOsiguranika))
                .arg(r.brojStranicaB);
        h += QStringLiteral(
                 "<tr><td class=\"RSAstavka1\" colspan=\"20\">II. PODACI O OBVEZNIKU PODNOŠENJA PODATAKA</td>"
                 "</tr>\r\n<tr><td class=\"RSAstavka2\">1. Identifikacijski broj obveznika</td><td "
                 "class=\"RSAstavka3\" colspan=\"19\">%1</td></tr>\r\n<tr><td class=\"RSAstavka2\">2. "
                 "Naziv/prezime i ime obveznika</td><td class=\"RSAstavka3\" colspan=\"19\">%2</td></tr>\r\n"
                 "<tr><td class=\"RSAstavka2\">3. Adresa obveznika</td><td class=\"RSAstavka3\" "
                 "colspan=\"19\">%3</td></tr>\r\n<tr><td class=\"RSAstavka2\">4. Vrsta "
                 "obveznika</td>%4</tr>\r\n")
                 .arg(HtmlRSm(id), HtmlRSm(z.obveznikNaziv.trimmed()), HtmlRSm(z.obveznikAdresa.trimmed()),
                      kvadrati(z.vrstaObveznika));
        h += QStringLiteral(
            "<tr><td class=\"RSAstavka1\" colspan=\"20\">III. KONTROLNI PODACI PO OBVEZNIKU PODNOŠENJA "
            "PODATAKA</td></tr>\r\n");
        // The five totals in the order of the form; each amount passes through the same 12 boxes,
        // so the rows line up.
        const std::pair<const char*, Currency> kontrolni[] = {
            {"1. Iznos obračunane plaće/naknade/drugog dohotka", z.bruto},
            {"2. Iznos osnovice za obračun doprinosa", z.osnovica},
            {"3. Iznos obračunanog doprinosa za I. stup", z.prviStup},
            {"4. Iznos obračunanog doprinosa za II. stup", z.drugiStup},
            {"5. Iznos isplaćene plaće/naknade/drugog dohotka", z.isplaceno}};
        for (const auto& [naziv, iznos] : kontrolni)
            h += QStringLiteral("<tr><td class=\"RSAstavka2\">%1</td>%2</tr>\r\n")
                     .arg(HtmlRSm(QString::fromUtf8(naziv)), iznosA(iznos));
        h += QStringLiteral(
                 "<tr><td class=\"RSAstavka2\">6. Godina i mjesec isplate plaće/naknade/drugog dohotka</td>%1"
                 "<td class=\"RSAkvadrat\">.</td>%2</tr>\r\n</table>\r\n")
                 .arg(kvadrati(z.godinaIsplate), kvadrati(z.mjesecIsplate));
        // The hash goes on the first copy alone, and only when it has the 40 characters of a SHA-1
        // in hexadecimal. In other cases 40 blanks are used, so the loop below can index 40
        // characters whatever was passed in.
        QString hash = k == 0 && sha1.size() == 40 ? sha1 : QString(40, QLatin1Char(' '));
        h += QStringLiteral("<table width=\"95%\"><tr>");
        for (int i = 0; i < 40; ++i) {
            // Puts a dash before characters 11, 21 and 31, which gives four groups of ten boxes.
            if (i > 0 && i % 10 == 0)
                h += QStringLiteral("<td>-</td>");
            h += QStringLiteral("<td class=\"RSAkvadrat\" width=\"2%\">%1</td>")
                     .arg(hash[i] == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : QString(hash[i]));
        }
        h += QStringLiteral(
            "</tr></table>\r\n<table width=\"95%\"><tr><td class=\"RSApotpis\">(potpis ovlaštene osobe "
            "obveznika podnošenja podataka)</td><td class=\"RSAovjera\">POPUNJAVA REGOS<br>Datum "
            "zaprimanja<br>Pečat i potpis službene osobe</td></tr><tr><td>M.P.</td></tr></table>\r\n");
    }
    if (straniceB) {
        for (size_t i = 0; i < r.linije.size(); ++i) {
            // A new page starts every 12 lines, the same number Zavrsi uses to count pages;
            // changing one requires changing the other. Here all the lines are printed, whereas
            // brojStranicaB is 0 for a medium and at most 9 on paper.
            if (i % 12 == 0) {
                if (i > 0)
                    h += QStringLiteral("</table>\r\n");
                // The first page B needs a break just when a page A stands before it; otherwise
                // the document would begin with an empty sheet.
                if (primjerakaA > 0 || i > 0)
                    h += QStringLiteral("<p style=\"page-break-before: always\"></p>\r\n");
                h +=
                    QStringLiteral(
                        "<table width=\"95%\"><tr><td class=\"RSBzaglavlje\">REGOS<br>Središnji registar "
                        "osiguranika</td><td class=\"RSBzaglavlje1\">Identifikacijski broj obveznika: "
                        "%1<br>Identifikator obrasca: %2<br>Godina: %3</td><td class=\"RSBnaslov\">OBRAZAC "
                        "R-Sm<br>Stranica B<br>Broj stranice: %4</td></tr></table>\r\n<table width=\"95%\">"
                        "<tr><td class=\"RSBopisi\" colspan=\"13\">Iznosi u valuti obračuna<br>IV. PODACI PO "
                        "OSIGURANICIMA</td></tr>\r\n<tr><td class=\"RSBopisi1\">Red.<br>broj</td><td "
                        "class=\"RSBopisi1\">Identifikacijski<br>broj<br>osiguranika</td><td "
                        "class=\"RSBopisi1\">Prezime i ime<br>osiguranika</td><td class=\"RSBopisi1\">Šifra"
                        "<br>općine<br>/grada<br>rada</td><td class=\"RSBopisi1\" colspan=\"2\">Osnova<br>"
                        "obračuna<br>OO B</td><td class=\"RSBopisi1\" colspan=\"2\">Razdoblje<br>s istom<br>"
                        "osnovom<br>obračuna<br>OD DO</td><td class=\"RSBopisi1\">Iznos<br>obračunane<br>"
                        "plaće/nakn/<br>drugog doh.</td><td class=\"RSBopisi1\">Iznos<br>osnovice<br>za "
                        "obrač.<br>doprinosa</td><td class=\"RSBopisi1\">Iznos<br>obračunan.<br>doprinosa<br>"
                        "za I.stup</td><td class=\"RSBopisi1\">Iznos<br>obračunan.<br>doprinosa<br>za "
                        "II.stup</td><td class=\"RSBopisi1\">Iznos<br>isplaćene<br>plaće/nakn/<br>drugog "
                        "doh.</td></tr>\r\n")
                        .arg(HtmlRSm(id), z.identifikator, z.godinaObracuna)
                        .arg(i / 12 + 1);
            }
            // The number printed is that of the person, so it repeats on each of that person's
            // lines and does not count rows.
            const LinijaRS& l = r.linije[i];
            h += QStringLiteral("<tr><td class=\"RSBstavka\">%1.</td><td class=\"RSBstavka\">%2</td><td "
                                "class=\"RSBstavka\">%3</td><td class=\"RSBstavkaC\">%4</td><td "
                                "class=\"RSBstavkaC\">%5</td><td class=\"RSBstavkaC\">%6</td><td "
                                "class=\"RSBstavkaC\">%7</td><td class=\"RSBstavkaC\">%8</td>")
                     .arg(l.redniBroj)
                     .arg(HtmlRSm(l.identifikacija.trimmed()), HtmlRSm(l.prezimeIme.trimmed()), l.sifraOpcine,
                          l.osnova, l.beneficirani, l.od, l.doDana);
            for (const Currency& c : {l.bruto, l.osnovica, l.prviStup, l.drugiStup, l.isplaceno})
                h += QStringLiteral("<td class=\"RSBstavkaR\">%1</td>").arg(shell::FormatirajIznos(c, 2));
            h += QStringLiteral("</tr>\r\n");
        }
        // Closes the table of the last page and adds the place for the signature. Without lines no
        // table was opened, so there is nothing to close.
        if (!r.linije.empty())
            h += QStringLiteral(
                "</table>\r\n<table width=\"95%\"><tr><td class=\"RSBstavka1\">M.P.</td><td "
                "class=\"RSBstavka1\">(potpis ovlaštene osobe obveznika podnošenja podataka)</td></tr>"
                "</table>\r\n");
    }
    // Closes the document that HtmlGlava began, whichever pages were asked for.
    h += QStringLiteral("</body>\r\n</html>\r\n");
    return h;
}

} // namespace payroll::obrasci
