-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStanje (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    PoslovnaJedinicaID uuid,
    RobaID uuid,
    Godina integer,
    Stanje numeric(19,4),
    Ulaz numeric(19,4),
    Izlaz numeric(19,4),
    UpdateTime timestamp without time zone DEFAULT clock_timestamp()
);
ALTER TABLE FakturiranjeStanje ADD CONSTRAINT fakturiranjestanje_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStanje ADD CONSTRAINT konacni_718d8ca8a8a3 CHECK ((NOT (ARRAY[stanje, ulaz, izlaz] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE UNIQUE INDEX fakturiranjestanje_kljuc ON public.fakturiranjestanje USING btree (godina, radnaorganizacijaid, poslovnajedinicaid, robaid) NULLS NOT DISTINCT;
CREATE INDEX fakturiranjestanje_roba ON public.fakturiranjestanje USING btree (robaid, poslovnajedinicaid, godina, radnaorganizacijaid);
CREATE TRIGGER postoji_robaid_izmjena AFTER UPDATE OF robaid ON public.fakturiranjestanje FOR EACH ROW WHEN (((new.robaid IS NOT NULL) AND (new.robaid IS DISTINCT FROM old.robaid))) EXECUTE FUNCTION provjeripostojanjezapisa('robaid', 'fakturiranjeroba', 'Artikl');
CREATE TRIGGER postoji_robaid_upis AFTER INSERT ON public.fakturiranjestanje REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('robaid', 'fakturiranjeroba', 'Artikl');
