/*
 * Turns one working-hours set into a summary text, database rows and the service's request, and
 * rebuilds a set from a fetched answer. The same index 0 to 7 runs through the day names, the
 * arrays of the set and the column names, while the service uses that index plus one as its day
 * code. Redovno chooses between weekly hours and dated exceptions, and Vrsta then decides which
 * array or exception list is read. Nothing is kept between calls. The summary has to be made
 * before UpisiRadnoVrijeme and OznaciPotvrduJedinice, because both of them store it.
 */
#include "fiskalmodul/RadnoVrijeme.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

namespace fiskalmodul {

// Pieces of database column names, so they carry no diacritics (Cetvrtak) and must stay equal to
// the names in the table. The order fixes index 0 as day code 1 and index 7 as code 8.
const std::array<const char*, kBrojDana> kDaniStupci = {"Ponedjeljak", "Utorak", "Srijeda",  "Cetvrtak",
                                                        "Petak",       "Subota", "Nedjelja", "Praznik"};
const std::array<const char*, kBrojDana> kDaniNatpisi = {
    "Ponedjeljak", "Utorak", "Srijeda",  "Četvrtak",
    "Petak",       "Subota", "Nedjelja", "Državni praznici i blagdani"};
const std::array<const char*, kBrojDana> kDaniSazetak = {"Ponedjeljak", "Utorak", "Srijeda",  "Četvrtak",
                                                         "Petak",       "Subota", "Nedjelja", "Praznik"};

namespace {

QString dan(int i) {
    return QString::fromUtf8(kDaniStupci[static_cast<size_t>(i)]);
}

QString od(const PeriodDana& p) {
    return "od " + TekstVremena(p.od).trimmed() + " do " + TekstVremena(p.do_).trimmed();
}

// An invalid time becomes a null value and so NULL in the row. Midnight is a valid QTime, so a
// period left at its default is stored as 00:00 and not as NULL.
QVariant vrijednostVremena(const QTime& t) {
    return t.isValid() ? QVariant(t) : QVariant();
}

QTime vrijemeIznimke(const QString& t) {
    const QString hhnn = radnovrijeme::VrijemeHHNN(t);
    return hhnn.isEmpty() ? QTime() : QTime::fromString(hhnn, QStringLiteral("HH:mm"));
}

} // namespace

QString TekstVremena(const QTime& t) {
    return (t.isValid() ? t : QTime(0, 0)).toString(QStringLiteral("H:mm:ss"));
}

QString TekstDatuma(const QDate& d) {
    return d.toString(QStringLiteral("d.M.yyyy."));
}

// For the three kinds with fixed hours all eight days are listed, ticked or not, since the day
// ticks are not read here. Pieces are appended with a leading blank, and the final trim removes
// the first one.
QString getFisRadnoVrijeme(const PodaciRadnogVremena& n) {
    QString s;
    if (n.Redovno) {
        s += " Radno vrijeme: Redovno ";
        s += " Datum: " + TekstDatuma(n.OdDatuma).trimmed();
        switch (n.Vrsta) {
        case VrstaRadnogVremena::Jednokratno:
            s += " Vrsta radnog vremena: Jednokratno ";
            for (int i = 0; i < kBrojDana; ++i)
                s += " " + QString::fromUtf8(kDaniSazetak[size_t(i)]) + ": " + od(n.jednokratno[size_t(i)]);
            break;
        case VrstaRadnogVremena::Dvokratno:
            s += " Vrsta radnog vremena: Dvokratno ";
            for (int i = 0; i < kBrojDana; ++i)
                s += " " + QString::fromUtf8(kDaniSazetak[size_t(i)]) + ": " + od(n.dvokratno[size_t(i)][0]) +
                     " " + od(n.dvokratno[size_t(i)][1]);
            break;
        case VrstaRadnogVremena::ParniNeparni:
            s += " Vrsta radnog vremena: Parni/Neparni ";
            for (int i = 0; i < kBrojDana; ++i)
                s += " " + QString::fromUtf8(kDaniSazetak[size_t(i)]) + ": " +
                     od(n.parniNeparni[size_t(i)][0]) + " " + od(n.parniNeparni[size_t(i)][1]);
            break;
        case VrstaRadnogVremena::PoDogovoru:
            s += " Radno vrijeme po dogovoru: DA ";
            break;
        }
        // The note gets only the room the rest leaves. With 400 trimmed characters so far and a
        // label of 11, 589 characters of the note fit; with no room left the label is dropped too.
        const QString napomena = n.Napomena.trimmed();
        if (!napomena.isEmpty()) {
            const QString oznaka = QStringLiteral(" Napomena: ");
            const qsizetype mjesta = 1000 - s.trimmed().size() - oznaka.size();
            if (mjesta > 0)
                s += oznaka + napomena.left(mjesta);
        }
    } else {
        s += " Radno vrijeme iznimke: DA ";
    }
    // Still needed after the note was fitted: in the by-agreement case the text before the note
    // ends in a blank that the count above ignored, so a long note can bring the whole to 1001
    // characters.
    return s.trimmed().left(1000);
}

// Fills stupci and p in step and names each placeholder after its column, so the statement is
// built from one list. A blank entity or unit key returns an empty key before anything is written.
// The returned key is the one generated here, handed back after Potvrdi.
QString UpisiRadnoVrijeme(ado::TADOConnection& veza, const QString& roID, const QString& oib,
                          const QString& pjID, const PodaciRadnogVremena& k, const QString& sazetak) {
    if (roID.trimmed().isEmpty() || pjID.trimmed().isEmpty())
        return {};
    const QString id = NoviKljuc();
    QStringList stupci = {"ID",
                          "RadnaOrganizacijaID",
                          "PoslovnaJedinicaID",
                          "FisRadnoVrijeme",
                          "FisDatumPocetkaPrimjene",
                          "RedovnoOdDatuma",
                          "RedovnoNapomena",
                          "RedovnoPoDogovoru",
                          "OIBOperatera",
                          "RedovnoJednokratno",
                          "RedovnoDvokratno",
                          "RedovnoParniNeparni",
                          "Iznimke"};
    const auto b = [](bool v) { return QVariant(v ? 1 : 0); };
    const QDateTime odDatuma = k.OdDatuma.isValid() ? QDateTime(k.OdDatuma, QTime(0, 0)) : QDateTime();
    // The kind flags follow Vrsta even when Redovno is false: a set of split exceptions gets
    // Iznimke = 1 together with RedovnoDvokratno = 1. An invalid start date goes into both date
    // columns as NULL.
    Parametri p = {{"ID", id},
                   {"RadnaOrganizacijaID", roID},
                   {"PoslovnaJedinicaID", pjID},
                   {"FisRadnoVrijeme", sazetak},
                   {"FisDatumPocetkaPrimjene", odDatuma.isValid() ? QVariant(odDatuma) : QVariant()},
                   {"RedovnoOdDatuma", odDatuma.isValid() ? QVariant(odDatuma) : QVariant()},
                   {"RedovnoNapomena", k.Napomena.trimmed()},
                   {"RedovnoPoDogovoru", b(k.Vrsta == VrstaRadnogVremena::PoDogovoru)},
                   {"OIBOperatera", oib},
                   {"RedovnoJednokratno", b(k.Vrsta == VrstaRadnogVremena::Jednokratno)},
                   {"RedovnoDvokratno", b(k.Vrsta == VrstaRadnogVremena::Dvokratno)},
                   {"RedovnoParniNeparni", b(k.Vrsta == VrstaRadnogVremena::ParniNeparni)},
                   {"Iznimke", b(!k.Redovno)}};
    const auto dodaj = [&](const QString& stupac, const QTime& t) {
        stupci << stupac;
        p.append({stupac, vrijednostVremena(t)});
    };
    // Only the columns of the chosen kind join the insert: 13 base columns plus 16 for single
    // hours make 29, and plus 32 for the two-part kinds make 45. By-agreement and exception sets
    // stay at 13.
    if (k.Redovno && k.Vrsta != VrstaRadnogVremena::PoDogovoru) {
        for (int i = 0; i < kBrojDana; ++i) {
            const size_t d = size_t(i);
            switch (k.Vrsta) {
            case VrstaRadnogVremena::Jednokratno:
                dodaj("RedovnoJK" + dan(i) + "Od", k.jednokratno[d].od);
                dodaj("RedovnoJK" + dan(i) + "Do", k.jednokratno[d].do_);
                break;
            case VrstaRadnogVremena::Dvokratno:
                for (int dio = 0; dio < 2; ++dio) {
                    dodaj("RedovnoDK" + dan(i) + QString::number(dio + 1) + "Od",
                          k.dvokratno[d][size_t(dio)].od);
                    dodaj("RedovnoDK" + dan(i) + QString::number(dio + 1) + "Do",
                          k.dvokratno[d][size_t(dio)].do_);
                }
                break;
            case VrstaRadnogVremena::ParniNeparni:
                // Index 0 holds the even hours and index 1 the odd ones, the same order
                // ZahtjevPrijave sends as P and N.
                dodaj("RedovnoParni" + dan(i) + "Od", k.parniNeparni[d][0].od);
                dodaj("RedovnoParni" + dan(i) + "Do", k.parniNeparni[d][0].do_);
                dodaj("RedovnoNeparni" + dan(i) + "Od", k.parniNeparni[d][1].od);
                dodaj("RedovnoNeparni" + dan(i) + "Do", k.parniNeparni[d][1].do_);
                break;
            case VrstaRadnogVremena::PoDogovoru:
                break;
            }
        }
    }
    QStringList vrijednosti;
    for (const QString& s : stupci)
        vrijednosti << ":" + s;
    Transakcija t(veza);
    Izvrsi(veza,
           "INSERT INTO FakturiranjePrijaveRadnogVremena (" + stupci.join(", ") + ") VALUES (" +
               vrijednosti.join(", ") + ")",
           p);
    if (!k.Redovno) {
        const bool dvokratno = k.Vrsta == VrstaRadnogVremena::Dvokratno;
        const auto& redovi = dvokratno ? k.iznimkeDvokratno : k.iznimkeJednokratno;
        // The limit of 10 counts positions in the list, so blank lines before a filled one use it
        // up too.
        for (size_t i = 0; i < redovi.size() && i < 10; ++i) {
            const IznimkaRadnogVremena& r = redovi[i];
            if (r.prazna())
                continue;
            const QDate datum = QDate::fromString(r.datum.trimmed(), QStringLiteral("d.M.yyyy."));
            Parametri pi = {{"ID", NoviKljuc()},
                            {"Prijava", id},
                            {"Datum", datum.isValid() ? QVariant(QDateTime(datum, QTime(0, 0))) : QVariant()},
                            {"Od1", vrijednostVremena(vrijemeIznimke(r.od1))},
                            {"Do1", vrijednostVremena(vrijemeIznimke(r.do1))}};
            if (dvokratno) {
                pi.append({"Od2", vrijednostVremena(vrijemeIznimke(r.od2))});
                pi.append({"Do2", vrijednostVremena(vrijemeIznimke(r.do2))});
                Izvrsi(veza,
                       "INSERT INTO FakturiranjePrijaveRadnogVremenaIznimke (ID, "
                       "FakturiranjePrijaveRadnogVremenaID,"
                       " IznimkeDatum, IznimkeDK1Od, IznimkeDK1Do, IznimkeDK2Od, IznimkeDK2Do)"
                       " VALUES (:ID, :Prijava, :Datum, :Od1, :Do1, :Od2, :Do2)",
                       pi);
            } else {
                Izvrsi(veza,
                       "INSERT INTO FakturiranjePrijaveRadnogVremenaIznimke (ID, "
                       "FakturiranjePrijaveRadnogVremenaID,"
                       " IznimkeDatum, IznimkeJKOd, IznimkeJKDo) VALUES (:ID, :Prijava, :Datum, :Od1, :Do1)",
                       pi);
            }
        }
    }
    t.Potvrdi();
    return id;
}

// A blank key does nothing. Both timestamps come from the database server's clock, to whole
// seconds through localtimestamp(0), so the clock of the client has no say.
void OznaciPotvrduJedinice(ado::TADOConnection& veza, const QString& pjID, const QString& sazetak) {
    if (pjID.trimmed().isEmpty())
        return;
    Izvrsi(veza,
           "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemePrijaveNovogRadnogVremena = "
           "localtimestamp(0),"
           " FisDatumPocetkaPrimjene = localtimestamp(0), FisRadnoVrijeme = :Tekst WHERE ID = :ID",
           {{"Tekst", sazetak}, {"ID", pjID}});
}

// Builds the statement only and leaves opening it to the caller. It selects 15 plain columns and
// 16 + 32 + 32 times, 95 in all, and the time columns must be spelled exactly as UpisiRadnoVrijeme
// spells them.
QString qNovoRadnoVrijemeSQL(const QString& id) {
    QStringList stupci = {"ID",
                          "RadnaOrganizacijaID",
                          "PoslovnaJedinicaID",
                          "DatumVrijemeSlanja",
                          "DatumVrijemePrijaveNaPoreznu",
                          "FisDatumPocetkaPrimjene",
                          "FisDatumKrajaPrimjene",
                          "RedovnoOdDatuma",
                          "RedovnoNapomena",
                          "RedovnoPoDogovoru",
                          "OIBOperatera",
                          "RedovnoJednokratno",
                          "RedovnoDvokratno",
                          "RedovnoParniNeparni",
                          "Iznimke"};
    // The alias gives the formatted text its column name back, so fields are still found by that
    // name; a NULL time stays NULL.
    const auto hhmm = [&](const QString& c) { stupci << "to_char(" + c + ", 'HH24:MI') AS " + c; };
    for (int i = 0; i < kBrojDana; ++i) {
        hhmm("RedovnoJK" + dan(i) + "Od");
        hhmm("RedovnoJK" + dan(i) + "Do");
    }
    for (int i = 0; i < kBrojDana; ++i)
        for (const char* dio : {"1", "2"}) {
            hhmm("RedovnoDK" + dan(i) + dio + "Od");
            hhmm("RedovnoDK" + dan(i) + dio + "Do");
        }
    for (int i = 0; i < kBrojDana; ++i)
        for (const char* pn : {"Parni", "Neparni"}) {
            hhmm(QString("Redovno") + pn + dan(i) + "Od");
            hhmm(QString("Redovno") + pn + dan(i) + "Do");
        }
    // A blank key gives a condition that is false for every row, so the query still opens with all
    // its fields. Otherwise the key is quoted and cast, and PostgreSQL rejects text that is not a
    // UUID.
    const QString uvjet =
        id.trimmed().isEmpty()
            ? QStringLiteral("1=0")
            : "FakturiranjePrijaveRadnogVremena.ID = " + rtl::QuotedStr(id.trimmed()) + "::uuid";
    return "SELECT " + stupci.join(", ") + " FROM FakturiranjePrijaveRadnogVremena WHERE " + uvjet;
}

// Copies the set into the request as text and leaves the checking of times to the XML writer. The
// one oib fills both Oib and OibOper, and pjID travels along to pick the certificate without being
// written to the XML.
radnovrijeme::TPrijavaNovogRadnogVremenaZahtjev ZahtjevPrijave(const PodaciRadnogVremena& n,
                                                               const QString& oib, const QString& oznPosPr,
                                                               const QString& pjID) {
    radnovrijeme::TPrijavaNovogRadnogVremenaZahtjev z;
    z.PoslovniProstor.Oib = oib.left(11);
    z.PoslovniProstor.OibOper = oib.left(11);
    z.PoslovniProstor.OznPosPr = oznPosPr.trimmed();
    z.pjID = pjID;
    auto& r = z.PoslovniProstor.RadnoVrijeme.Redovno;
    if (n.Redovno) {
        r.DatumOd = n.OdDatuma;
        r.Napomena = n.Napomena.trimmed();
        for (int i = 0; i < kBrojDana; ++i) {
            const size_t d = size_t(i);
            const QString kod = QString::number(i + 1);
            switch (n.Vrsta) {
            case VrstaRadnogVremena::PoDogovoru:
                break;
            case VrstaRadnogVremena::Jednokratno:
                // An unticked day is left out of the request, although UpisiRadnoVrijeme still
                // stores its hours.
                if (n.chJednokratno[d])
                    r.Jednokratno.push_back(
                        {kod, TekstVremena(n.jednokratno[d].od), TekstVremena(n.jednokratno[d].do_)});
                break;
            case VrstaRadnogVremena::Dvokratno:
                if (n.chDvokratno[d])
                    for (int dio = 0; dio < 2; ++dio)
                        r.Dvokratno.push_back({kod, QString::number(dio + 1),
                                               TekstVremena(n.dvokratno[d][size_t(dio)].od),
                                               TekstVremena(n.dvokratno[d][size_t(dio)].do_)});
                break;
            case VrstaRadnogVremena::ParniNeparni:
                if (n.chParniNeparni[d])
                    for (int pn = 0; pn < 2; ++pn)
                        r.ParniNeparni.push_back({kod, pn == 0 ? "P" : "N",
                                                  TekstVremena(n.parniNeparni[d][size_t(pn)].od),
                                                  TekstVremena(n.parniNeparni[d][size_t(pn)].do_)});
                break;
            }
        }
        if (n.Vrsta == VrstaRadnogVremena::PoDogovoru)
            r.PoDogovoru = QStringLiteral("DA");
    } else {
        const bool dvokratno = n.Vrsta == VrstaRadnogVremena::Dvokratno;
        for (const IznimkaRadnogVremena& red : dvokratno ? n.iznimkeDvokratno : n.iznimkeJednokratno) {
            // Lines without a date are skipped. A date that cannot be parsed is still added as an
            // invalid one, and the XML writer passes over it.
            if (red.datum.trimmed().isEmpty())
                continue;
            radnovrijeme::TIznimke_PrijavaNovogRadnogVremena i;
            i.Datum = QDate::fromString(red.datum.trimmed(), QStringLiteral("d.M.yyyy."));
            if (dvokratno) {
                // The typed times go on unchanged; one that is not a time makes
                // XMLPrijaviRadnoVrijemeZahtjev give up the whole request.
                i.Dvokratno.push_back({"1", red.od1.trimmed(), red.do1.trimmed()});
                i.Dvokratno.push_back({"2", red.od2.trimmed(), red.do2.trimmed()});
            } else {
                i.Jednokratno.push_back({red.od1.trimmed(), red.do1.trimmed()});
            }
            z.PoslovniProstor.RadnoVrijeme.Iznimke.push_back(i);
        }
    }
    return z;
}

QTime VrijemeIzTeksta(const QString& tekst) {
    const QString t = tekst.trimmed();
    // QTime ends before 24:00, so an end of day written that way is taken as 23:59. The test comes
    // first because VrijemeHHNN would turn the text down.
    if (t.startsWith(QLatin1String("24")))
        return QTime(23, 59);
    const QString hhnn = radnovrijeme::VrijemeHHNN(t);
    return hhnn.isEmpty() ? QTime() : QTime::fromString(hhnn, QStringLiteral("HH:mm"));
}

// Fills k in place: days the answer does not mention keep what k already held, and after a false
// return k may be partly changed. A caller that wants only the answer's hours passes a fresh set.
bool SkupIzOdgovora(const radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor& o, PodaciRadnogVremena& k) {
    const auto& r = o.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno;
    // An answer without regular hours is no error: k stays untouched. 30 December 1899 is the zero
    // of Delphi-style dates and counts as no date.
    if (!r.DatumOd.isValid() || r.DatumOd == QDate(1899, 12, 30))
        return true;
    k.Redovno = true;
    k.OdDatuma = r.DatumOd;
    if (!r.Napomena.trimmed().isEmpty())
        k.Napomena = r.Napomena.trimmed();
    // Turns "1" to "8" into 0 to 7. Other codes give -1, which the loops below skip, so the index
    // never leaves the arrays.
    const auto indeks = [](const QString& kod) {
        bool ok = false;
        const int d = kod.trimmed().toInt(&ok);
        return ok && d >= 1 && d <= kBrojDana ? d - 1 : -1;
    };
    const auto citaj = [](const QString& a, const QString& b, PeriodDana& p) {
        p.od = VrijemeIzTeksta(a);
        p.do_ = VrijemeIzTeksta(b);
        return p.od.isValid() && p.do_.isValid();
    };
    // The blocks run in a fixed order and each non-empty one sets Vrsta again, so with several
    // kinds in one answer the last wins, and by-agreement beats them all.
    if (!r.Jednokratno.empty()) {
        k.Vrsta = VrstaRadnogVremena::Jednokratno;
        for (const auto& e : r.Jednokratno)
            if (const int d = indeks(e.DanUTjednu);
                d >= 0 && !citaj(e.RadnoVrijemeOd, e.RadnoVrijemeDo, k.jednokratno[size_t(d)]))
                return false;
    }
    if (!r.Dvokratno.empty()) {
        k.Vrsta = VrstaRadnogVremena::Dvokratno;
        for (const auto& e : r.Dvokratno) {
            const int d = indeks(e.DanUTjednu);
            const QString dio = e.DioDvokratnog.trimmed();
            // An entry with an unknown day or part is ignored, whereas a known one with an
            // unreadable time fails the whole set.
            if (d < 0 || (dio != "1" && dio != "2"))
                continue;
            if (!citaj(e.RadnoVrijemeOd, e.RadnoVrijemeDo, k.dvokratno[size_t(d)][dio == "1" ? 0 : 1]))
                return false;
        }
    }
    if (!r.ParniNeparni.empty()) {
        k.Vrsta = VrstaRadnogVremena::ParniNeparni;
        for (const auto& e : r.ParniNeparni) {
            const int d = indeks(e.DanUTjednu);
            const QString pn = e.ParNepar.trimmed();
            if (d < 0 || (pn != "P" && pn != "N"))
                continue;
            if (!citaj(e.RadnoVrijemeOd, e.RadnoVrijemeDo, k.parniNeparni[size_t(d)][pn == "P" ? 0 : 1]))
                return false;
        }
    }
    if (!r.PoDogovoru.trimmed().isEmpty())
        k.Vrsta = VrstaRadnogVremena::PoDogovoru;
    return true;
}

} // namespace fiskalmodul
