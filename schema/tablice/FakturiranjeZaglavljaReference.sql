-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeZaglavljaReference (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    TemeljniDokumentID uuid,
    RacunID uuid,
    IdentifikatorPrethodnogDokumenta citext,
    DatumPrethodnogDokumenta timestamp without time zone,
    OpisPrethodnogDokumenta citext,
    IznosPrethodnogDokumenta numeric(19,4),
    Storniranje kwbit,
    PovratPredujma kwbit,
    Iznos numeric(19,4)
);
ALTER TABLE FakturiranjeZaglavljaReference ADD CONSTRAINT fakturiranjezaglavljareference_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeZaglavljaReference ADD CONSTRAINT fakturiranjezaglavljareference_racunid_fkey FOREIGN KEY (racunid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeZaglavljaReference ADD CONSTRAINT fakturiranjezaglavljareference_temeljnidokumentid_fkey FOREIGN KEY (temeljnidokumentid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
ALTER TABLE FakturiranjeZaglavljaReference ADD CONSTRAINT konacni_aabdb903fff4 CHECK ((NOT (ARRAY[iznosprethodnogdokumenta, iznos] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjezaglavljareference_racun ON public.fakturiranjezaglavljareference USING btree (racunid);
CREATE INDEX fakturiranjezaglavljareference_temeljni ON public.fakturiranjezaglavljareference USING btree (temeljnidokumentid);
CREATE TRIGGER trgfakturiranjezaglavljareferencestorno BEFORE DELETE OR UPDATE ON public.fakturiranjezaglavljareference FOR EACH ROW EXECUTE FUNCTION trgfakturiranjezaglavljareferencestorno();
