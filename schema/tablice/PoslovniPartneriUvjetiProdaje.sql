-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PoslovniPartneriUvjetiProdaje (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    PoslovniPartnerID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    OdobreniLimit numeric(19,4),
    OdobreniLimitNaDokument numeric(19,4),
    OdobreniBrojNeplacenihRacunaNaDokument integer,
    RabatnaSkupinaID uuid,
    Oznaka citext,
    DospijecePlacanjaID uuid,
    DatumLimita timestamp without time zone,
    RokPlacanja integer,
    PotrebnaDostava kwbit,
    TekstNaRacunu citext,
    GodisnjaIzjava kwbit,
    DatumGodisnjeIzjave timestamp without time zone,
    ObracunKamata kwbit,
    KamatnaStopaID uuid,
    BrojNarudzbenice citext,
    BrojUgovora citext,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE PoslovniPartneriUvjetiProdaje ADD CONSTRAINT poslovnipartneriuvjetiprodaje_pkey PRIMARY KEY (id);
ALTER TABLE PoslovniPartneriUvjetiProdaje ADD CONSTRAINT poslovnipartneriuvjetiprodaje_dospijeceplacanjaid_fkey FOREIGN KEY (dospijeceplacanjaid) REFERENCES fakturiranjedospijecaplacanja(id);
ALTER TABLE PoslovniPartneriUvjetiProdaje ADD CONSTRAINT poslovnipartneriuvjetiprodaje_poslovnipartnerid_fkey FOREIGN KEY (poslovnipartnerid) REFERENCES poslovnipartneri(id) ON DELETE CASCADE;
ALTER TABLE PoslovniPartneriUvjetiProdaje ADD CONSTRAINT poslovnipartneriuvjetiprodaje_rabatnaskupinaid_fkey FOREIGN KEY (rabatnaskupinaid) REFERENCES fakturiranjerabatneskupinezaglavlja(id);
ALTER TABLE PoslovniPartneriUvjetiProdaje ADD CONSTRAINT konacni_edcfb3e9e1fc CHECK ((NOT (ARRAY[odobrenilimit, odobrenilimitnadokument] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX poslovnipartneriuvjetiprodaje_partner ON public.poslovnipartneriuvjetiprodaje USING btree (poslovnipartnerid, oddatuma);
