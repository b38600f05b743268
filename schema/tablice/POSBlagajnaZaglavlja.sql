-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PoslovniPartnerKontaktID uuid,
    MjestoTroskaID uuid,
    PosBlagajnaSmjenaID uuid,
    Opis citext,
    Napomena citext,
    Popust1 numeric(19,4),
    Popust2 numeric(19,4),
    FisOznakaNaknadneDostave kwbit,
    FisOznakaParagonRacuna citext,
    FisZastitniKodJeBezPotpisa kwbit,
    FisDatumVrijemeSlanja timestamp without time zone,
    FisSpecificnaNamjena citext,
    Opis1 citext,
    Opis2 citext,
    Opis3 citext,
    Opis5 citext,
    Opis6 citext,
    PotvrdiZapis kwbit,
    PotvrdiObradu kwbit,
    NagradaGotovina numeric(19,4),
    NagradaKartice numeric(19,4),
    NagradaDjelatnikID uuid,
    FisNagradaDatumVrijemeIzdavanja timestamp without time zone,
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    DokumentFakturiranjaID uuid,
    PosBlagajnaBlagajnaID uuid,
    Datum timestamp without time zone,
    Broj integer,
    BrojPratecegDokumenta integer,
    StatusKnjizenjaID uuid,
    FisDatumVrijemeIzdavanja timestamp without time zone,
    FisZastitniKodIzdavatelja citext,
    FisJIR citext,
    FitoPotrebnaPrijavaProdaje kwbit,
    FitoPotvrdaPrijaveProdaje kwbit,
    Gotovina numeric(19,4),
    Cekovi numeric(19,4),
    Kartice numeric(19,4),
    Kredit numeric(19,4),
    Odgoda numeric(19,4),
    Ostalo numeric(19,4),
    IznosNaDokument numeric(19,4),
    RNProizvodID uuid,
    StorniranoZaglavljeID uuid,
    UpdateTime timestamp without time zone,
    NagradaCek numeric(19,4),
    FisIznosUkupno numeric(19,4),
    Pozicija citext,
    KarticaID uuid,
    Uplata numeric(19,4),
    IznosUkupnoPotrazuje numeric(19,4),
    FisPrethodniNacinPlacanja citext,
    NagradaOstalo numeric(19,4),
    GeneriranFakturiranjeZaglavljaID uuid,
    StatusPlaceno kwbit,
    IskljuciProvjeru kwbit,
    Opis4 citext,
    FitoDatumVrijemePrijaveProdaje timestamp without time zone,
    PoslovniPartnerID uuid,
    FakturiraID uuid,
    SmjenaID uuid,
    BrojNarudzbe integer,
    RNKolicina numeric(19,4),
    RNCijena numeric(19,6),
    InsertTime timestamp without time zone,
    IzdanUTransakciji bigint
);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_dokumentfakturiranjaid_fkey FOREIGN KEY (dokumentfakturiranjaid) REFERENCES fakturiranjedokumenti(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_generiranfakturiranjezaglavljaid_fkey FOREIGN KEY (generiranfakturiranjezaglavljaid) REFERENCES fakturiranjezaglavlja(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_karticaid_fkey FOREIGN KEY (karticaid) REFERENCES fakturiranjekartice(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT posblagajnazaglavlja_statusknjizenjaid_fkey FOREIGN KEY (statusknjizenjaid) REFERENCES statusiknjizenja(id);
ALTER TABLE POSBlagajnaZaglavlja ADD CONSTRAINT konacni_edbadb5f5f1d CHECK ((NOT (ARRAY[popust1, popust2, nagradagotovina, nagradakartice, gotovina, cekovi, kartice, kredit, odgoda, ostalo, iznosnadokument, nagradacek, fisiznosukupno, uplata, iznosukupnopotrazuje, nagradaostalo, rnkolicina, rncijena] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX posblagajnazaglavlja_brojenje ON public.posblagajnazaglavlja USING btree (radnaorganizacijaid, poslovnajedinicaid, posblagajnablagajnaid, datum);
CREATE INDEX posblagajnazaglavlja_evidencija ON public.posblagajnazaglavlja USING btree (radnaorganizacijaid, dokumentfakturiranjaid, date_part('year'::text, datum), broj, id);
CREATE INDEX posblagajnazaglavlja_rodatum ON public.posblagajnazaglavlja USING btree (radnaorganizacijaid, datum);
CREATE INDEX posblagajnazaglavlja_storno ON public.posblagajnazaglavlja USING btree (storniranozaglavljeid);
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.posblagajnazaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.posblagajnazaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_rnproizvodid_izmjena AFTER UPDATE OF rnproizvodid ON public.posblagajnazaglavlja FOR EACH ROW WHEN (((new.rnproizvodid IS NOT NULL) AND (new.rnproizvodid IS DISTINCT FROM old.rnproizvodid))) EXECUTE FUNCTION provjeripostojanjezapisa('rnproizvodid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_rnproizvodid_upis AFTER INSERT ON public.posblagajnazaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('rnproizvodid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER trgposracunizdan BEFORE INSERT OR DELETE OR UPDATE ON public.posblagajnazaglavlja FOR EACH ROW EXECUTE FUNCTION trgposracunizdan();
