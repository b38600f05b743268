-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FakturiranjeStavkeSerijskiBrojevi (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    StavkaID uuid,
    SerijskiBroj citext,
    Kolicina numeric(19,4),
    Opis citext
);
ALTER TABLE FakturiranjeStavkeSerijskiBrojevi ADD CONSTRAINT fakturiranjestavkeserijskibrojevi_pkey PRIMARY KEY (id);
ALTER TABLE FakturiranjeStavkeSerijskiBrojevi ADD CONSTRAINT konacni_d29fa349654f CHECK ((NOT (ARRAY[kolicina] && '{NaN,Infinity,-Infinity}'::numeric[])));
CREATE INDEX fakturiranjestavkeserijskibrojevi_stavkaid ON public.fakturiranjestavkeserijskibrojevi USING btree (stavkaid);
CREATE TRIGGER fakturiranjestavkeserijskibrojevi_jedinstven BEFORE INSERT OR UPDATE OF serijskibroj, stavkaid ON public.fakturiranjestavkeserijskibrojevi FOR EACH ROW EXECUTE FUNCTION provjeriserijskibrojrobe();
