/*
 * Builds, fills, resets and drops the database tables that hold one work order while it is being
 * entered. The names are made first, then the tables, then the single header row; the later reset
 * updates that row in place and does not insert, so on an empty header table it changes nothing.
 * One NaziviTempTablica value carries the names through these steps and has to stay the same for
 * the life of the order. Building and header writes report failure as text, while emptying the
 * items has no handler, so a database error there reaches the caller.
 */
#include "pos/radninalozi/TabliceRadnogNaloga.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/RadneTablice.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <exception>

using namespace pos::prodaja;

namespace pos::radninalozi {

// Both the naming of new tables and the search for the next number go through this prefix, so the
// counting looks for names of the form that new tables get.
QString PrefiksRadnihNaloga(int oznakaBlagajne) {
    return funkcije::FormirajNazivTempTablice(oznakaBlagajne, true, false);
}

// The GUID keeps two orders of the same till from sharing tables. The header name is the only
// input of izZaglavlja, so the whole set can be named again later from the header name alone.
NaziviTempTablica NoviNaziviRadnogNaloga(int oznakaBlagajne) {
    return NaziviTempTablica::izZaglavlja(PrefiksRadnihNaloga(oznakaBlagajne) +
                                          funkcije::NoviGUIDBezCrtica());
}

QStringList NaredbeZaglavljaRadnogNaloga(const NaziviTempTablica& t) {
    return {funkcije::NaredbaRadneTablice(funkcije::izgled::RadniNalogZaglavlja, t.Zaglavlja)};
}

QStringList NaredbeStavkiRadnogNaloga(const NaziviTempTablica& t) {
    return {funkcije::NaredbaRadneTablice(funkcije::izgled::RadniNalogStavke, t.Stavke)};
}

// Works in up to four steps, each in its own UTransakciji call. A failure in the third step
// therefore leaves the first two tables in place; a new call with the same names drops them before
// it starts.
bool FormirajTabliceRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t, bool atributi,
                                 QString& greska) {
    greska.clear();
    // Tested before the drop below, which would otherwise run on whatever name came in. Both tests
    // must pass: the general form of a temp table name and the start "_RN_", in upper or lower
    // case.
    if (!funkcije::JeNazivTempTablice(t.Zaglavlja) || !t.Zaglavlja.startsWith("_RN_", Qt::CaseInsensitive)) {
        greska = "Neuspjelo formiranje tablice " + t.Zaglavlja + ".";
        return false;
    }
    // Removes a set left under the same names, for example by an attempt that stopped half way, so
    // that the creating statements do not meet existing tables.
    ObrisiTabliceRadnogNaloga(conn, t);
    struct Korak {
        QString naziv;
        QStringList naredbe;
        QString poruka;
        // False skips the step. Of the four steps only the attribute table leaves this to the
        // caller.
        bool trazen;
    };
    // The items come before the serial numbers and attributes that belong to them;
    // ObrisiTabliceRadnogNaloga goes the opposite way.
    const Korak koraci[] = {
        {t.Zaglavlja, NaredbeZaglavljaRadnogNaloga(t), "Neuspjelo formiranje tablice ", true},
        {t.Stavke, NaredbeStavkiRadnogNaloga(t), "Neuspjelo formiranje ", true},
        {t.StavkeSerijskiBrojevi, NaredbeSerijskihBrojeva(t), "Neuspjelo formiranje ", true},
        {t.StavkeAtributi, NaredbeAtributa(t), "Neuspjelo formiranje ", atributi},
    };
    for (const Korak& k : koraci) {
        if (!k.trazen)
            continue;
        // Declared outside the try because the handler reads it to choose between the two kinds of
        // message.
        bool kljuc = false;
        try {
            UTransakciji(conn, [&] {
                for (const QString& n : k.naredbe) {
                    // Set before the statement runs, so after an exception it describes the
                    // statement that failed and not the one before it.
                    kljuc = n.contains(funkcije::izgled::POSKljucStavke);
                    conn.Execute(n);
                }
                return 0;
            });
        } catch (const std::exception& e) {
            // A failed key statement gives "Neuspjelo formiranje CONSTRAINTA u ", the table name
            // and a full stop, then the database's message on a new line. The remaining tables are
            // not tried.
            greska = (kljuc ? QStringLiteral("Neuspjelo formiranje CONSTRAINTA u ") : k.poruka) + k.naziv +
                     "." + "\r\n" + ado::messageOf(e);
            return false;
        }
    }
    return true;
}

void ObrisiTabliceRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t) {
    for (const QString& n : {t.StavkeAtributi, t.StavkeSerijskiBrojevi, t.Stavke, t.Zaglavlja})
        funkcije::ObrisiTablicu(conn, n);
}

// The tables and the header row stay, because the window goes on to use the same set for its next
// order.
void IsprazniStavkeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t) {
    conn.Execute("DELETE FROM " + t.Stavke);
}

// The shift and the clerk play no part in the numbering, so a caller may leave those fields unset.
int BrojNovogRadnogNaloga(ado::TADOConnection& conn, const PodaciZaglavljaRadnogNaloga& p) {
    return BrojNovogTempZaglavlja(conn, PrefiksRadnihNaloga(p.oznakaBlagajne), p.DokumentFakturiranjaID,
                                  p.PoslovnaJedinicaID, p.PosBlagajnaBlagajnaID, p.Datum,
                                  p.RadnaOrganizacijaID);
}

// Meant to run once for each new set: later statements read the header with LIMIT 1 or update it
// without a WHERE, which is right only while there is one row.
QString UpisiZaglavljeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                   const PodaciZaglavljaRadnogNaloga& p) {
    try {
        UTransakciji(conn, [&] {
            // Taken inside the transaction of the insert that uses it, so that the number and the
            // row are handled as one unit.
            const int broj = BrojNovogRadnogNaloga(conn, p);
            conn.Execute(
                "INSERT INTO " + t.Zaglavlja +
                " (ID, Broj, Datum, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
                "PosBlagajnaBlagajnaID, PosBlagajnaSmjenaID, PosBlagajnaSmjenaOZNAKA, FakturiraID, "
                "FakturiraIME) VALUES (gen_random_uuid(), " +
                QString::number(broj) + ", " + funkcije::DatumLiteral(p.Datum) + ", " +
                KljucIliNull(p.RadnaOrganizacijaID) + ", " + KljucIliNull(p.PoslovnaJedinicaID) + ", " +
                KljucIliNull(p.DokumentFakturiranjaID) + ", " + KljucIliNull(p.PosBlagajnaBlagajnaID) + ", " +
                KljucIliNull(p.SmjenaID) + ", " + QString::number(p.SmjenaOznaka) + ", " +
                KljucIliNull(p.FakturiraID) + ", " + TekstIliNull(p.FakturiraIME) + ")");
            return 0;
        });
        return {};
    } catch (const std::exception& e) {
        return "Nije uspio insert podataka u tablicu qTempZaglavlja.\r\n" + ado::messageOf(e);
    }
}

// The row is rewritten in one transaction, so after a failed update the previous order's header is
// still there.
QString InicirajNovoZaglavljeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                          int oznakaBlagajne, bool noviBroj, const QString& FakturiraID,
                                          const QString& FakturiraIME, bool primka) {
    try {
        UTransakciji(conn, [&] {
            // Starts as the column's own name: SET Broj = Broj keeps the present number. With
            // noviBroj it becomes digits, for example SET Broj = 17.
            QString broj = QStringLiteral("Broj");
            if (noviBroj) {
                ado::TADOQuery q;
                q.SetConnection(&conn);
                q.SQL.SetText("SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
                              "PosBlagajnaBlagajnaID, Datum FROM " +
                              t.Zaglavlja + " LIMIT 1");
                q.Open();
                if (!q.Eof()) {
                    // The numbering needs the keys and date of the row itself, so they are read
                    // back; the fields it does not use keep their defaults.
                    PodaciZaglavljaRadnogNaloga p;
                    p.oznakaBlagajne = oznakaBlagajne;
                    p.RadnaOrganizacijaID = q.FieldByName("RadnaOrganizacijaID").AsString();
                    p.PoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
                    p.DokumentFakturiranjaID = q.FieldByName("DokumentFakturiranjaID").AsString();
                    p.PosBlagajnaBlagajnaID = q.FieldByName("PosBlagajnaBlagajnaID").AsString();
                    p.Datum = q.FieldByName("Datum").AsDateTime().date();
                    broj = QString::number(BrojNovogRadnogNaloga(conn, p));
                }
            }
            // Columns that are neither here nor in the UPDATE below carry over to the next order,
            // as the till, shift and Datum do. A new header column that belongs to one order has
            // to be added to this list.
            QStringList prazno;
            for (const char* k : {"PoslovniPartnerID",
                                  "PoslovniPartnerKontaktID",
                                  "StatusKnjizenjaID",
                                  "Opis",
                                  "Napomena",
                                  "Popust1",
                                  "Popust2",
                                  "Gotovina",
                                  "Cekovi",
                                  "IznosNaDokument",
                                  "Kartice",
                                  "Kredit",
                                  "Ostalo",
                                  "Uplata",
                                  "KarticaID",
                                  "IznosUkupnoPotrazuje",
                                  "Opis1",
                                  "Opis2",
                                  "Opis3",
                                  "Opis4",
                                  "Opis5",
                                  "RNProizvodID",
                                  "RNKolicina",
                                  "RNCijena",
                                  "RNIznos",
                                  "RNPorezNaDodanuVrijednostID",
                                  "RNPorezNaDodanuVrijednostPosto",
                                  "RNPorezNaPotrosnjuID",
                                  "RNPorezNaPotrosnjuPosto",
                                  "PovratnaNaknadaCijena",
                                  "PovratnaNaknadaIznos",
                                  "UlazniDokumentID",
                                  "UlazniDokumentBroj",
                                  "UlazniDokumentDatum",
                                  "URUkupniIznos"})
                prazno << QString::fromLatin1(k) + " = NULL";
            // With primka the posting date is copied from Datum of the same row; without it the
            // column is emptied like the others.
            conn.Execute("UPDATE " + t.Zaglavlja + " SET Broj = " + broj +
                         ", FakturiraID = " + KljucIliNull(FakturiraID) +
                         ", FakturiraIME = " + TekstIliNull(FakturiraIME) + ", " + prazno.join(", ") +
                         ", DatumKnjizenja = " + (primka ? QStringLiteral("Datum") : QStringLiteral("NULL")));
            return 0;
        });
        return {};
    } catch (const std::exception& e) {
        return "Nije uspio update podataka u tablici qTempZaglavlja.\r\n" + ado::messageOf(e);
    }
}

} // namespace pos::radninalozi
