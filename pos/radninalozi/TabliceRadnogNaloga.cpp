#include "pos/radninalozi/TabliceRadnogNaloga.h"

#include "pos/sale/SqlVrijednosti.h"
#include "pos/sale/Transakcija.h"

#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <exception>

namespace pos {

namespace {

struct KolonaNaloga {
    const char* naziv;
    const char* tip;
};

const KolonaNaloga kZaglavljeNaloga[] = {
    {"ID", "uuid NOT NULL PRIMARY KEY"},
    {"RadnaOrganizacijaID", "uuid NOT NULL"},
    {"PoslovnaJedinicaID", "uuid NOT NULL"},
    {"DokumentFakturiranjaID", "uuid NOT NULL"},
    {"PosBlagajnaBlagajnaID", "uuid NOT NULL"},
    {"Datum", "timestamp NOT NULL"},
    {"Broj", "integer NOT NULL"},
    {"PoslovniPartnerID", "uuid NULL"},
    {"PoslovniPartnerKontaktID", "uuid NULL"},
    {"FakturiraID", "uuid NULL"},
    {"FakturiraIME", "varchar(50) NULL"},
    {"PosBlagajnaSmjenaID", "uuid NULL"},
    {"PosBlagajnaSmjenaOZNAKA", "integer NULL"},
    {"StatusKnjizenjaID", "uuid NULL"},
    {"Opis", "citext NULL"},
    {"Napomena", "citext NULL"},
    {"Popust1", "float8 NULL"},
    {"Popust2", "float8 NULL"},
    {"Gotovina", "numeric(19,4) NULL"},
    {"Cekovi", "numeric(19,4) NULL"},
    {"IznosNaDokument", "numeric(19,4) NULL"},
    {"Kartice", "numeric(19,4) NULL"},
    {"Kredit", "numeric(19,4) NULL"},
    {"Ostalo", "numeric(19,4) NULL"},
    {"Uplata", "numeric(19,4) NULL"},
    {"IznosUkupnoPotrazuje", "numeric(19,4) NULL"},
    {"KarticaID", "uuid NULL"},
    {"GeneriranFakturiranjeZaglavljaID", "uuid NULL"},
    {"Opis1", "varchar(50) NULL"},
    {"Opis2", "varchar(50) NULL"},
    {"Opis3", "varchar(50) NULL"},
    {"Opis4", "varchar(50) NULL"},
    {"Opis5", "varchar(50) NULL"},
    {"RNProizvodID", "uuid NULL"},
    {"RNKolicina", "float8 NULL"},
    {"RNCijena", "numeric(19,4) NULL"},
    {"RNIznos", "numeric(19,4) NULL"},
    {"RNPorezNaDodanuVrijednostID", "uuid NULL"},
    {"RNPorezNaDodanuVrijednostPosto", "float8 NULL"},
    {"RNPorezNaPotrosnjuID", "uuid NULL"},
    {"RNPorezNaPotrosnjuPosto", "float8 NULL"},
    {"PovratnaNaknadaCijena", "float8 NULL"},
    {"PovratnaNaknadaIznos", "float8 NULL"},
    {"DatumKnjizenja", "timestamp NULL"},
    {"UlazniDokumentID", "uuid NULL"},
    {"UlazniDokumentBroj", "varchar(50) NULL"},
    {"UlazniDokumentDatum", "varchar(50) NULL"},
    {"URUkupniIznos", "numeric(19,4) NULL"},
};

const KolonaNaloga kStavkeNaloga[] = {
    {"ID", "uuid NOT NULL PRIMARY KEY"},
    {"RedniBroj", "integer NOT NULL"},
    {"NamjenaID", "uuid NULL"},
    {"RobaID", "uuid NOT NULL"},
    {"Opis", "citext NULL"},
    {"Napomena", "varchar(200) NULL"},
    {"IzlaznaKolicina", "float8 NULL"},
    {"IzlaznaCijena", "numeric(19,4) NULL"},
    {"IzlazniIznos", "numeric(19,4) NULL"},
    {"IzlazniRabatPosto", "float8 NULL"},
    {"IzlazniRabatCijena", "float8 NULL"},
    {"IzlazniRabatIznos", "numeric(19,4) NULL"},
    {"PorezNaDodanuVrijednostID", "uuid NULL"},
    {"PorezNaDodanuVrijednostPosto", "float8 NULL"},
    {"PorezNaPotrosnjuID", "uuid NULL"},
    {"PorezNaPotrosnjuPosto", "float8 NULL"},
    {"PovratnaNaknadaCijena", "numeric(19,4) NULL"},
    {"PovratnaNaknadaIznos", "numeric(19,4) NULL"},
    {"IzlaznaCijenaCjenik", "numeric(19,4) NULL"},
    {"IzlaznaOsnovnaCijena", "numeric(19,4) NULL"},
    {"IzlaznaCijenaCjenikSPDVom", "numeric(19,4) NULL"},
    {"IzlaznaOsnovnaCijenaSPDVom", "numeric(19,4) NULL"},
    {"GeneriranFakturiranjeStavkeID", "uuid NULL"},
    {"NarudzbaKuhinji", "kwbit NULL"},
    {"ZadnjaUlaznaNabavnaCijena", "numeric(19,4) NULL"},
    {"UlaznaKolicina", "float8 NULL"},
    {"UlaznaNabavnaCijena", "numeric(19,4) NULL"},
    {"UlaznaNabavnaCijenaIznos", "numeric(19,4) NULL"},
    {"UlazniRabatPosto", "float8 NULL"},
    {"UlazniRabatCijena", "numeric(19,4) NULL"},
    {"UlazniRabatIznos", "numeric(19,4) NULL"},
    {"UlaznaCijena", "numeric(19,4) NULL"},
    {"ProdajnaCijenaSPDVom", "numeric(19,4) NULL"},
    {"ProdajniIznosSPDVom", "numeric(19,4) NULL"},
    {"ProdajnaCijenaBezPDVa", "numeric(19,4) NULL"},
    {"ProdajniIznosBezPDVa", "numeric(19,4) NULL"},
};

template <std::size_t N> QString tablicaNaloga(const QString& naziv, const KolonaNaloga (&k)[N]) {
    QStringList s;
    for (const KolonaNaloga& c : k)
        s << QString::fromLatin1(c.naziv) + " " + QString::fromLatin1(c.tip);
    return "CREATE TABLE " + naziv + " (" + s.join(", ") + ")";
}

} // namespace

QString PrefiksRadnihNaloga(int oznakaBlagajne) {
    return funkcije::FormirajNazivTempTablice(oznakaBlagajne, true, false);
}

NaziviTempTablica NoviNaziviRadnogNaloga(int oznakaBlagajne) {
    return NaziviTempTablica::izZaglavlja(PrefiksRadnihNaloga(oznakaBlagajne) +
                                          funkcije::NoviGUIDBezCrtica());
}

QStringList NaredbeZaglavljaRadnogNaloga(const NaziviTempTablica& t) {
    return {tablicaNaloga(t.Zaglavlja, kZaglavljeNaloga)};
}

QStringList NaredbeStavkiRadnogNaloga(const NaziviTempTablica& t) {
    return {tablicaNaloga(t.Stavke, kStavkeNaloga)};
}

bool FormirajTabliceRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t, bool atributi,
                                 QString& greska) {
    greska.clear();
    if (!funkcije::JeNazivTempTablice(t.Zaglavlja) || !t.Zaglavlja.startsWith("_RN_", Qt::CaseInsensitive)) {
        greska = "Neuspjelo formiranje tablice " + t.Zaglavlja + ".";
        return false;
    }
    ObrisiTabliceRadnogNaloga(conn, t);
    struct Korak {
        QString naziv;
        QStringList naredbe;
        QString poruka;
        bool trazen;
    };
    const Korak koraci[] = {
        {t.Zaglavlja, NaredbeZaglavljaRadnogNaloga(t), "Neuspjelo formiranje tablice ", true},
        {t.Stavke, NaredbeStavkiRadnogNaloga(t), "Neuspjelo formiranje ", true},
        {t.StavkeSerijskiBrojevi, NaredbeSerijskihBrojeva(t), "Neuspjelo formiranje ", true},
        {t.StavkeAtributi, NaredbeAtributa(t), "Neuspjelo formiranje ", atributi},
    };
    for (const Korak& k : koraci) {
        if (!k.trazen)
            continue;
        bool kljuc = false;
        try {
            UTransakciji(conn, [&] {
                for (const QString& n : k.naredbe) {
                    kljuc = n.contains("FOREIGN KEY");
                    conn.Execute(n);
                }
                return 0;
            });
        } catch (const std::exception& e) {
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

void IsprazniStavkeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t) {
    conn.Execute("DELETE FROM " + t.Stavke);
}

int BrojNovogRadnogNaloga(ado::TADOConnection& conn, const PodaciZaglavljaRadnogNaloga& p) {
    return BrojNovogTempZaglavlja(conn, PrefiksRadnihNaloga(p.oznakaBlagajne), p.DokumentFakturiranjaID,
                                  p.PoslovnaJedinicaID, p.PosBlagajnaBlagajnaID, p.Datum,
                                  p.RadnaOrganizacijaID);
}

QString UpisiZaglavljeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                   const PodaciZaglavljaRadnogNaloga& p) {
    try {
        UTransakciji(conn, [&] {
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

QString InicirajNovoZaglavljeRadnogNaloga(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                          int oznakaBlagajne, bool noviBroj, const QString& FakturiraID,
                                          const QString& FakturiraIME, bool primka) {
    try {
        UTransakciji(conn, [&] {
            QString broj = QStringLiteral("Broj");
            if (noviBroj) {
                ado::TADOQuery q;
                q.SetConnection(&conn);
                q.SQL.SetText("SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
                              "PosBlagajnaBlagajnaID, Datum FROM " +
                              t.Zaglavlja + " LIMIT 1");
                q.Open();
                if (!q.Eof()) {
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

} // namespace pos
