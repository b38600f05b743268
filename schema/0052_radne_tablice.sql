-- Work tables the program makes while it runs: the till's receipt sets (headers, items, serial
-- numbers, attributes) and its work orders, which other workstations and the waiters' server
-- take over by name, the e-invoice box of the intermediary's documents and the till's
-- notifications. Program users may not create tables in public; they ask this schema's
-- routines, which belong to the database owner, to make a table of one of the fixed layouts
-- below under a name of that layout's form, or to drop one. The layouts and the names are the
-- owner's: a caller chooses only which layout and which name, never a statement.

CREATE SCHEMA IF NOT EXISTS welmo_radne;
REVOKE ALL ON SCHEMA welmo_radne FROM PUBLIC;

-- One row per layout: the form of the table's name (lower case), the form of the related
-- table's name where the layout needs one, and the statements, in which %1$I is the table,
-- %2$I the related table and %3$L the related table's name as text.
CREATE TABLE IF NOT EXISTS welmo_radne.Izgledi (
    Izgled text PRIMARY KEY,
    OblikNaziva text NOT NULL,
    OblikPovezane text,
    Naredbe text[] NOT NULL
);
REVOKE ALL ON TABLE welmo_radne.Izgledi FROM PUBLIC;

DELETE FROM welmo_radne.Izgledi;
INSERT INTO welmo_radne.Izgledi (Izgled, OblikNaziva, OblikPovezane, Naredbe) VALUES
    ('POSZaglavlja', '^_pos_[0-9]{1,9}_zaglavlja_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RadnaOrganizacijaID uuid NOT NULL, PoslovnaJedinicaID uuid NOT NULL, DokumentFakturiranjaID uuid NOT NULL, PosBlagajnaBlagajnaID uuid NOT NULL, Datum timestamp NOT NULL, FisDatumVrijemeIzdavanja timestamp NULL, Broj integer NOT NULL, PoslovniPartnerID uuid NULL, PoslovniPartnerKontaktID uuid NULL, MjestoTroskaID uuid NULL, StorniranoZaglavljeID uuid NULL, FakturiraID uuid NULL, FakturiraIME varchar(50) NULL, PosBlagajnaSmjenaID uuid NULL, PosBlagajnaSmjenaOZNAKA integer NULL, StatusKnjizenjaID uuid NULL, Opis citext NULL, Napomena citext NULL, Popust1 float8 NULL, Popust2 float8 NULL, Gotovina numeric(19,4) NULL, Cekovi numeric(19,4) NULL, IznosNaDokument numeric(19,4) NULL, Kartice numeric(19,4) NULL, Kredit numeric(19,4) NULL, Ostalo numeric(19,4) NULL, Odgoda numeric(19,4) NULL, Uplata numeric(19,4) NULL, IznosUkupnoPotrazuje numeric(19,4) NULL, FisIznosUkupno numeric(19,4) NULL, FisOznakaNaknadneDostave kwbit NULL, FisOznakaParagonRacuna varchar(100) NULL, KarticaID uuid NULL, GeneriranFakturiranjeZaglavljaID uuid NULL, Opis1 varchar(50) NULL, Opis2 varchar(50) NULL, Opis3 varchar(50) NULL, Opis4 varchar(50) NULL, Opis5 varchar(50) NULL, Opis6 varchar(50) NULL, Pozicija integer NULL)']),
    ('POSZaglavljaPozicija', '^_pos_pozicije_[0-9]{1,9}_zaglavlja_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RadnaOrganizacijaID uuid NOT NULL, PoslovnaJedinicaID uuid NOT NULL, DokumentFakturiranjaID uuid NOT NULL, PosBlagajnaBlagajnaID uuid NOT NULL, Datum timestamp NOT NULL, FisDatumVrijemeIzdavanja timestamp NULL, Broj integer NOT NULL, PoslovniPartnerID uuid NULL, PoslovniPartnerKontaktID uuid NULL, MjestoTroskaID uuid NULL, StorniranoZaglavljeID uuid NULL, FakturiraID uuid NULL, FakturiraIME varchar(50) NULL, PosBlagajnaSmjenaID uuid NULL, PosBlagajnaSmjenaOZNAKA integer NULL, StatusKnjizenjaID uuid NULL, Opis citext NULL, Napomena citext NULL, Popust1 float8 NULL, Popust2 float8 NULL, Gotovina numeric(19,4) NULL, Cekovi numeric(19,4) NULL, IznosNaDokument numeric(19,4) NULL, Kartice numeric(19,4) NULL, Kredit numeric(19,4) NULL, Ostalo numeric(19,4) NULL, Odgoda numeric(19,4) NULL, Uplata numeric(19,4) NULL, IznosUkupnoPotrazuje numeric(19,4) NULL, FisIznosUkupno numeric(19,4) NULL, FisOznakaNaknadneDostave kwbit NULL, FisOznakaParagonRacuna varchar(100) NULL, KarticaID uuid NULL, GeneriranFakturiranjeZaglavljaID uuid NULL, Opis1 varchar(50) NULL, Opis2 varchar(50) NULL, Opis3 varchar(50) NULL, Opis4 varchar(50) NULL, Opis5 varchar(50) NULL, Opis6 varchar(50) NULL, Aktivan kwbit NULL, Pozicija integer NULL, UpdateTime timestamp NULL DEFAULT getdate())']),
    ('POSStavke', '^_pos_[0-9]{1,9}_stavke_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RedniBroj integer NOT NULL, NamjenaID uuid NULL, RobaID uuid NOT NULL, Opis citext NULL, Napomena varchar(200) NULL, IzlaznaKolicina float8 NULL, IzlaznaCijena numeric(19,4) NULL, IzlazniIznos numeric(19,4) NULL, IzlazniRabatPosto float8 NULL, IzlazniRabatCijena float8 NULL, IzlazniRabatIznos numeric(19,4) NULL, IzlaznaNabavnaCijena numeric(19,4) NULL, IzlaznaNabavnaCijenaIznos numeric(19,4) NULL, PorezNaDodanuVrijednostID uuid NULL, PorezNaDodanuVrijednostPosto float8 NULL, PorezNaPotrosnjuID uuid NULL, PorezNaPotrosnjuPosto float8 NULL, PovratnaNaknadaCijena numeric(19,4) NULL, PovratnaNaknadaIznos numeric(19,4) NULL, IzlaznaCijenaCjenik numeric(19,4) NULL, IzlaznaOsnovnaCijena numeric(19,4) NULL, IzlaznaCijenaCjenikSPDVom numeric(19,4) NULL, IzlaznaOsnovnaCijenaSPDVom numeric(19,4) NULL, GeneriranFakturiranjeStavkeID uuid NULL, NarudzbaKuhinji kwbit NULL, PopustPostoNaStavku float8 NULL, Popust1PostoNaRacun float8 NULL, Popust2PostoNaRacun float8 NULL, Pozicija integer NULL, Slijed integer NULL, InsertTime timestamp NULL DEFAULT getdate())']),
    ('POSStavkePozicija', '^_pos_pozicije_[0-9]{1,9}_stavke_[0-9a-f]{32}$', '^_pos_pozicije_[0-9]{1,9}_zaglavlja_[0-9a-f]{32}$',
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RedniBroj integer NOT NULL, NamjenaID uuid NULL, RobaID uuid NOT NULL, Opis citext NULL, Napomena varchar(200) NULL, IzlaznaKolicina float8 NULL, IzlaznaCijena numeric(19,4) NULL, IzlazniIznos numeric(19,4) NULL, IzlazniRabatPosto float8 NULL, IzlazniRabatCijena float8 NULL, IzlazniRabatIznos numeric(19,4) NULL, IzlaznaNabavnaCijena numeric(19,4) NULL, IzlaznaNabavnaCijenaIznos numeric(19,4) NULL, PorezNaDodanuVrijednostID uuid NULL, PorezNaDodanuVrijednostPosto float8 NULL, PorezNaPotrosnjuID uuid NULL, PorezNaPotrosnjuPosto float8 NULL, PovratnaNaknadaCijena numeric(19,4) NULL, PovratnaNaknadaIznos numeric(19,4) NULL, IzlaznaCijenaCjenik numeric(19,4) NULL, IzlaznaOsnovnaCijena numeric(19,4) NULL, IzlaznaCijenaCjenikSPDVom numeric(19,4) NULL, IzlaznaOsnovnaCijenaSPDVom numeric(19,4) NULL, GeneriranFakturiranjeStavkeID uuid NULL, NarudzbaKuhinji kwbit NULL, PopustPostoNaStavku float8 NULL, Popust1PostoNaRacun float8 NULL, Popust2PostoNaRacun float8 NULL, Slijed integer NULL, Pozicija integer NULL, kw_order_narudzba kwbit NULL, InsertTime timestamp NULL DEFAULT getdate())',
           'CREATE TRIGGER trglogupdate%2$s AFTER INSERT OR UPDATE ON public.%1$I FOR EACH ROW EXECUTE FUNCTION public.POSTempStavkeUpdateTime(%3$L)',
           'CREATE TRIGGER trglogdelete%2$s AFTER DELETE ON public.%1$I FOR EACH ROW EXECUTE FUNCTION public.POSTempStavkeUpdateTime(%3$L)']),
    ('POSSerijskiBrojevi', '^_(pos|pos_pozicije|rn)_[0-9]{1,9}_stavkeserijskibrojevi_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, StavkaID uuid NOT NULL, SerijskiBroj varchar(50) NOT NULL, Kolicina integer NOT NULL, Opis varchar(100) NULL)']),
    ('POSAtributi', '^_(pos|pos_pozicije|rn)_[0-9]{1,9}_stavkeatributi_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, StavkaID uuid NOT NULL, AtributID uuid NOT NULL, AtributStavkaID uuid NOT NULL, Kolicina integer NULL, Opis varchar(100) NULL)']),
    ('POSKljucStavke', '^_(pos|pos_pozicije|rn)_[0-9]{1,9}_(stavkeserijskibrojevi|stavkeatributi)_[0-9a-f]{32}$', '^_(pos|pos_pozicije|rn)_[0-9]{1,9}_stavke_[0-9a-f]{32}$',
     ARRAY['ALTER TABLE public.%1$I ADD CONSTRAINT fk_%1$s_tempstavke FOREIGN KEY (StavkaID) REFERENCES public.%2$I (ID) ON UPDATE CASCADE ON DELETE CASCADE']),
    ('RadniNalogZaglavlja', '^_rn_[0-9]{1,9}_zaglavlja_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RadnaOrganizacijaID uuid NOT NULL, PoslovnaJedinicaID uuid NOT NULL, DokumentFakturiranjaID uuid NOT NULL, PosBlagajnaBlagajnaID uuid NOT NULL, Datum timestamp NOT NULL, Broj integer NOT NULL, PoslovniPartnerID uuid NULL, PoslovniPartnerKontaktID uuid NULL, FakturiraID uuid NULL, FakturiraIME varchar(50) NULL, PosBlagajnaSmjenaID uuid NULL, PosBlagajnaSmjenaOZNAKA integer NULL, StatusKnjizenjaID uuid NULL, Opis citext NULL, Napomena citext NULL, Popust1 float8 NULL, Popust2 float8 NULL, Gotovina numeric(19,4) NULL, Cekovi numeric(19,4) NULL, IznosNaDokument numeric(19,4) NULL, Kartice numeric(19,4) NULL, Kredit numeric(19,4) NULL, Ostalo numeric(19,4) NULL, Uplata numeric(19,4) NULL, IznosUkupnoPotrazuje numeric(19,4) NULL, KarticaID uuid NULL, GeneriranFakturiranjeZaglavljaID uuid NULL, Opis1 varchar(50) NULL, Opis2 varchar(50) NULL, Opis3 varchar(50) NULL, Opis4 varchar(50) NULL, Opis5 varchar(50) NULL, RNProizvodID uuid NULL, RNKolicina float8 NULL, RNCijena numeric(19,4) NULL, RNIznos numeric(19,4) NULL, RNPorezNaDodanuVrijednostID uuid NULL, RNPorezNaDodanuVrijednostPosto float8 NULL, RNPorezNaPotrosnjuID uuid NULL, RNPorezNaPotrosnjuPosto float8 NULL, PovratnaNaknadaCijena float8 NULL, PovratnaNaknadaIznos float8 NULL, DatumKnjizenja timestamp NULL, UlazniDokumentID uuid NULL, UlazniDokumentBroj varchar(50) NULL, UlazniDokumentDatum varchar(50) NULL, URUkupniIznos numeric(19,4) NULL)']),
    ('RadniNalogStavke', '^_rn_[0-9]{1,9}_stavke_[0-9a-f]{32}$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL PRIMARY KEY, RedniBroj integer NOT NULL, NamjenaID uuid NULL, RobaID uuid NOT NULL, Opis citext NULL, Napomena varchar(200) NULL, IzlaznaKolicina float8 NULL, IzlaznaCijena numeric(19,4) NULL, IzlazniIznos numeric(19,4) NULL, IzlazniRabatPosto float8 NULL, IzlazniRabatCijena float8 NULL, IzlazniRabatIznos numeric(19,4) NULL, PorezNaDodanuVrijednostID uuid NULL, PorezNaDodanuVrijednostPosto float8 NULL, PorezNaPotrosnjuID uuid NULL, PorezNaPotrosnjuPosto float8 NULL, PovratnaNaknadaCijena numeric(19,4) NULL, PovratnaNaknadaIznos numeric(19,4) NULL, IzlaznaCijenaCjenik numeric(19,4) NULL, IzlaznaOsnovnaCijena numeric(19,4) NULL, IzlaznaCijenaCjenikSPDVom numeric(19,4) NULL, IzlaznaOsnovnaCijenaSPDVom numeric(19,4) NULL, GeneriranFakturiranjeStavkeID uuid NULL, NarudzbaKuhinji kwbit NULL, ZadnjaUlaznaNabavnaCijena numeric(19,4) NULL, UlaznaKolicina float8 NULL, UlaznaNabavnaCijena numeric(19,4) NULL, UlaznaNabavnaCijenaIznos numeric(19,4) NULL, UlazniRabatPosto float8 NULL, UlazniRabatCijena numeric(19,4) NULL, UlazniRabatIznos numeric(19,4) NULL, UlaznaCijena numeric(19,4) NULL, ProdajnaCijenaSPDVom numeric(19,4) NULL, ProdajniIznosSPDVom numeric(19,4) NULL, ProdajnaCijenaBezPDVa numeric(19,4) NULL, ProdajniIznosBezPDVa numeric(19,4) NULL)']),
    ('PretinacERacuna', '^_temperacunpretinaczaglavlja$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL CONSTRAINT df_temperacunpretinaczaglavlja_id DEFAULT gen_random_uuid() CONSTRAINT pk_temperacunpretinaczaglavlja PRIMARY KEY, ElectronicId integer NOT NULL, DravikElectronicId varchar(24), Dohvacen kwbit, NazivDokumenta varchar(50), Status integer, StatusNaziv varchar(50), OibPosiljatelja varchar(50), NazivPosiljatelja varchar(180), DatumVrijemeSlanja timestamp, DatumVrijemeDostave timestamp, Likvidirano kwbit, DatumLikvidacije timestamp, Odbijeno kwbit, Napomena varchar(255), MjestoTroska varchar(50), Isporucen kwbit)']),
    ('ObavijestiBlagajne', '^_tempwelmonotifs$', NULL,
     ARRAY['CREATE TABLE public.%1$I (ID uuid NOT NULL DEFAULT gen_random_uuid() CONSTRAINT pk_tempwelmonotifs PRIMARY KEY, Naslov citext, Datum timestamp, ROID uuid)']);

\i radne/kreirajradnutablicu.sql

\i radne/obrisiradnutablicu.sql

REVOKE ALL ON FUNCTION welmo_radne.KreirajRadnuTablicu(text, text, text) FROM PUBLIC;
REVOKE ALL ON FUNCTION welmo_radne.ObrisiRadnuTablicu(text) FROM PUBLIC;
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'welmo_program') THEN
        GRANT USAGE ON SCHEMA welmo_radne TO welmo_program;
        GRANT EXECUTE ON FUNCTION welmo_radne.KreirajRadnuTablicu(text, text, text) TO welmo_program;
        GRANT EXECUTE ON FUNCTION welmo_radne.ObrisiRadnuTablicu(text) TO welmo_program;
    END IF;
END
$$;
