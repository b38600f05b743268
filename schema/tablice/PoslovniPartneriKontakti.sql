-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PoslovniPartneriKontakti (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PoslovniPartnerID uuid,
    Ime citext,
    Prezime citext,
    SmjestajOdDatuma timestamp without time zone,
    SmjestajDoDatuma timestamp without time zone,
    BoravakDoDatuma timestamp without time zone,
    ImeIPrezime citext,
    OrganizacijskaJedinica citext,
    Odjel citext,
    Funkcija citext,
    Napomena citext,
    Telefon citext,
    Mobitel citext,
    EMail citext,
    MjesecniLimit numeric(19,4),
    DefPOSNaDokumentDokumentID uuid,
    OpisNaPOSRacunu citext,
    Oznaka citext,
    Prijavljen kwbit,
    ZaduzenjePoslovnaJedinicaID uuid,
    GLN_broj citext,
    PostalZoneID uuid,
    CountryID uuid,
    InsertTime timestamp without time zone DEFAULT LOCALTIMESTAMP,
    InsertUser citext DEFAULT SESSION_USER,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    OznakaMjestaTroska citext,
    BoravakOdDatuma timestamp without time zone,
    RacunSmjestajStavkaID uuid,
    PoslovnaJedinicaID uuid,
    SrednjeIme citext,
    Rezervacija citext,
    DatumRezervacije timestamp without time zone,
    BrojOsoba integer,
    VrstaUslugeID uuid,
    JedinicnaCijena numeric(19,4),
    PopustPosto numeric(19,4),
    Cijena numeric(19,4),
    CijenaUValuti numeric(19,4),
    CijenaValutaID uuid,
    CijenaTecajIznos numeric(19,6),
    PostotakZaCjenuSmjestaja numeric(19,4),
    IznosPredujma numeric(19,4),
    PredujamUValuti numeric(19,4),
    PredujamValutaID uuid,
    PredujamTecajIznos numeric(19,6),
    TuristickaAgencijaID uuid,
    SmjestajPlacaAgencija kwbit,
    RecepcijaOpis citext,
    RezervacijeBoja citext,
    RacunZaSmjestaj kwbit,
    Odjavljen kwbit,
    KnjigaGostijuDatum timestamp without time zone,
    KnjigaGostijuRedniBroj integer,
    eVisitorID uuid,
    eVisitorDatumVrijemePrijave timestamp without time zone,
    eVisitorDatumVrijemeOdjave timestamp without time zone,
    RazlogPonistenjaPrijave citext,
    RacunPristojbaStavkaID uuid,
    RacunPredujamStavkaID uuid,
    KontaktWebOznaka citext,
    KontaktWebOznakaGosta citext,
    OrganizacijaDolaskaID uuid,
    KategorijaBoravisnePristojbeID uuid,
    RentlCijena numeric(19,4),
    RentlCijenaUValuti numeric(19,4),
    RentlPopustPosto numeric(19,4)
);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_pkey PRIMARY KEY (id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_cijenavalutaid_fkey FOREIGN KEY (cijenavalutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_kategorijaboravisnepristojbeid_fkey FOREIGN KEY (kategorijaboravisnepristojbeid) REFERENCES kategorijeboravisnepristojbe(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_organizacijadolaskaid_fkey FOREIGN KEY (organizacijadolaskaid) REFERENCES turistorganizacijadolaska(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_poslovnajedinicaid_fkey FOREIGN KEY (poslovnajedinicaid) REFERENCES fakturiranjeposlovnejedinice(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id) ON DELETE CASCADE;
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_predujamvalutaid_fkey FOREIGN KEY (predujamvalutaid) REFERENCES fakturiranjevalute(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_turistickaagencijaid_fkey FOREIGN KEY (turistickaagencijaid) REFERENCES turistickeagencije(id);
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_vrstauslugeid_fkey FOREIGN KEY (vrstauslugeid) REFERENCES fakturiranjeroba(id) ON DELETE SET NULL;
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT konacni_eddb7d1f7a84 CHECK ((NOT (ARRAY[mjesecnilimit, jedinicnacijena, popustposto, cijena, cijenauvaluti, cijenatecajiznos, postotakzacjenusmjestaja, iznospredujma, predujamuvaluti, predujamtecajiznos, rentlcijena, rentlcijenauvaluti, rentlpopustposto] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE PoslovniPartneriKontakti ADD CONSTRAINT poslovnipartnerikontakti_nocenja EXCLUDE USING gist (poslovnipartnerid WITH =, lower((rezervacija)::text) WITH <>, tsrange(date_trunc('day'::text, smjestajoddatuma), date_trunc('day'::text, smjestajdodatuma), '[)'::text) WITH &&) WHERE (((rezervacija IS NOT NULL) AND (postotakzacjenusmjestaja > (0)::numeric) AND (smjestajoddatuma IS NOT NULL) AND (smjestajdodatuma IS NOT NULL) AND (smjestajdodatuma >= smjestajoddatuma)));
CREATE UNIQUE INDEX poslovnipartnerikontakti_knjigagostiju ON public.poslovnipartnerikontakti USING btree (((EXTRACT(year FROM knjigagostijudatum))::integer), knjigagostijurednibroj) WHERE (knjigagostijurednibroj IS NOT NULL);
CREATE INDEX poslovnipartnerikontakti_kontaktweboznaka ON public.poslovnipartnerikontakti USING btree (kontaktweboznaka, kontaktweboznakagosta) WHERE (kontaktweboznaka IS NOT NULL);
CREATE INDEX poslovnipartnerikontakti_partner ON public.poslovnipartnerikontakti USING btree (poslovnipartnerid);
CREATE INDEX poslovnipartnerikontakti_rezervacija ON public.poslovnipartnerikontakti USING btree (rezervacija);
CREATE INDEX poslovnipartnerikontakti_smjestaj ON public.poslovnipartnerikontakti USING btree (smjestajoddatuma, smjestajdodatuma);
CREATE TRIGGER poslovnipartnerikontakti_promjena BEFORE UPDATE ON public.poslovnipartnerikontakti FOR EACH ROW EXECUTE FUNCTION trgkontaktipodacipromjene();
